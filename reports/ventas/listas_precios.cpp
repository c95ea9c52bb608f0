#include "reports/ventas/listas_precios.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "inventory/existencia_fecha.h"
#include "reports/hoja_tabla.h"

#include <QColor>

namespace morvel {

std::array<QString, 4> cargar_alias_precios(Conexion& c) {
    std::array<QString, 4> n;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT pvp1, pvp2, pvp3, pvp4 FROM empresa"));
    if (!rs.eof())
        for (int i = 0; i < 4; ++i) n[i] = rs.campo(i).toString().trimmed();
    return n;
}

namespace {

// The article filters of the options, with their values.
QString filtro_articulos(const OpcionesListaPrecios& o, QVariantList& v) {
    QString q;
    if (!o.gruart.isEmpty()) {
        q += QStringLiteral(" AND a.gruart = ?");
        v << o.gruart;
    }
    if (!o.presentacion.isEmpty()) {
        q += QStringLiteral(" AND a.cod_pre = ?");
        v << o.presentacion.toLongLong();
    }
    if (!o.marca.trimmed().isEmpty()) {
        q += QStringLiteral(" AND a.marca = ?");
        v << o.marca.trimmed();
    }
    if (!o.clasificacion.isEmpty()) {
        q += QStringLiteral(" AND a.cla_id = ?");
        v << o.clasificacion.toLongLong();
    }
    return q;
}

}  // namespace

std::vector<ArticuloListaPrecios> articulos_lista_precios(Conexion& c, const OpcionesListaPrecios& o, const QString& gruart,
                                                          const QString& presentacion) {
    QVariantList v;
    QString q = QStringLiteral(
                    "SELECT a.codigo, a.descripcion, a.tipoiva, a.precio2, a.precio3, a.precio4, a.marca, p.pre_can, p.pre_des "
                    "FROM articulos a LEFT JOIN presentacion p ON p.pre_id = a.cod_pre WHERE 1 = 1") +
                filtro_articulos(o, v);
    if (!gruart.isEmpty()) {
        q += QStringLiteral(" AND a.gruart = ?");
        v << gruart;
    }
    if (!presentacion.isEmpty()) {
        q += QStringLiteral(" AND a.cod_pre = ?");
        v << presentacion.toLongLong();
    }
    q += o.resumida || o.por_descripcion ? QStringLiteral(" ORDER BY a.descripcion, a.codigo") : QStringLiteral(" ORDER BY a.codigo");
    const LadoPrecios lado(true);  // a price list is priced on the sales side
    std::vector<ArticuloListaPrecios> r;
    Recordset rs;
    rs.abrir(c, q, v);
    for (; !rs.eof(); rs.siguiente()) {
        ArticuloListaPrecios a;
        a.codigo = rs.texto(QStringLiteral("codigo"));
        a.existencia = existencia_articulo_a_fecha(a.codigo, o.fecha, o.almacen);
        // (at the five decimals a line's quantity holds: lines that bring the stock back to 0 leave
        // a residue in its last bits, of either sign)
        if (o.solo_existencia && redondear(a.existencia, 5) <= 0) continue;
        a.descripcion = rs.texto(QStringLiteral("descripcion"));
        a.tipoiva = rs.texto(QStringLiteral("tipoiva"));
        a.marca = rs.texto(QStringLiteral("marca"));
        a.presentacion = rs.texto(QStringLiteral("pre_des"));
        const double iva = !o.resumida && o.con_iva ? 1 + porcentaje_iva_vigente(a.tipoiva, o.fecha) / 100.0 : 1.0;
        const double unidades = rs.doble(QStringLiteral("pre_can")) > 0 ? rs.doble(QStringLiteral("pre_can")) : 1.0;
        const quint8 nivel = quint8(o.resumida ? 1 : qBound(1, o.nivel, 4));
        a.precio = precio_venta_articulo_lista(a.codigo, 0, QString(), QString(), o.fecha, nivel, QString(), QString()) * iva;
        a.precio2 = rs.doble(QStringLiteral("precio2")) * iva;
        a.precio3 = rs.doble(QStringLiteral("precio3")) * iva;
        a.precio4 = rs.doble(QStringLiteral("precio4")) * iva;
        if (!o.resumida)
            a.total = (o.almacen > 0 ? precio_venta_articulo_lista(a.codigo, o.almacen, QString(), QString(), o.fecha, nivel, QString(), QString()) * iva
                                     : a.precio) *
                      unidades;
        r.push_back(a);
    }
    return r;
}

void plantilla_lista_precios(Hoja& h, bool resumida, const std::array<QString, 4>& nombres_niveles) {
    const int cols = resumida ? 9 : 10;
    dimensionar_hoja_reporte(h, 6, cols);
    // a level the company names takes its name
    auto nivel = [&](int i, const QString& defecto) { return nombres_niveles[i].isEmpty() ? defecto : nombres_niveles[i]; };
    QStringList titulos;
    if (resumida) {
        titulos = {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Tamaño"), QStringLiteral("Marca")};
        for (int i = 0; i < 4; ++i) titulos << nivel(i, QStringLiteral("Precio Venta"));
        titulos << QStringLiteral("Existencia");
    } else {
        titulos = {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("IVA")};
        for (int i = 0; i < 4; ++i) titulos << nivel(i, QStringLiteral("Precio unitario"));
        titulos << QStringLiteral("Presentación") << QStringLiteral("Total") << QStringLiteral("Existencia");
    }
    const double anchos_resumida[9] = {9.75, 35, 14.75, 14.75, 11.16, 11.16, 11.16, 11.16, 8.83};
    const double anchos_clasica[10] = {9.75, 35.75, 5.12, 12.5, 12.5, 12.5, 12.5, 12.25, 9.83, 9.83};
    for (int i = 0; i < cols; ++i) {
        h.escribir_texto(i + 1, 6, titulos[i]);
        h.modificar_estilo(i + 1, 6, [](EstiloCelda& e) { e.color_fondo = QColor(209, 209, 209); });
        h.set_ancho_columna(i + 1, resumida ? anchos_resumida[i] : anchos_clasica[i]);
    }
    // a named level 2, 3 or 4 starts hidden
    const int primera_precio = resumida ? 5 : 4;
    for (int i = 1; i < 4; ++i)
        if (!nombres_niveles[i].isEmpty()) h.set_ancho_columna(primera_precio + i, 0);
}

int generar_lista_precios(Conexion& c, Hoja& h, const OpcionesListaPrecios& o) {
    const int cols = o.resumida ? 9 : 10;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, cols);
    const QString fecha = fecha_hoja(o.fecha);
    if (o.resumida) {
        preparar_encabezado_reporte(h, QStringLiteral("Listado General de Artículos al ") + fecha, 1, false, 0, 0, 0, 0, false, 2);
    } else {
        preparar_encabezado_reporte(h, empresa().empresa_telefonos, 1, false, 0, 0, 0, 0, false, 2);
        escribir_celda_texto(h, 1, 5, QStringLiteral("Listado General de Artículos ") + o.nivel_texto + QStringLiteral(" al ") + fecha, true, 8,
                             true, false, false, false);
    }
    plantilla_lista_precios(h, o.resumida, o.nombres_niveles);
    // the levels not checked and the stock when not shown keep their cells at zero width
    const int primera_precio = o.resumida ? 5 : 4;
    for (int i = 0; i < 4; ++i) h.set_ancho_columna(primera_precio + i, o.niveles_visibles[i] ? 20 : 0);
    h.set_ancho_columna(cols, o.mostrar_inventario ? 12 : 0);

    int filas = 0;
    auto renglon = [&](const ArticuloListaPrecios& a) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        h.escribir_texto(1, f, a.codigo);
        h.escribir_texto(2, f, a.descripcion);
        int col = 3;
        if (o.resumida) {
            escribir_celda_texto(h, col++, f, a.presentacion, false, 9, true, false, true, false);
            escribir_celda_texto(h, col++, f, a.marca, false, 9, true, false, true, false);
        } else {
            escribir_celda_texto(h, col++, f, a.tipoiva, false, 9, true, false, true, false);
        }
        for (double p : {a.precio, a.precio2, a.precio3, a.precio4}) escribir_monto(h, col++, f, p);
        if (!o.resumida) {
            escribir_celda_texto(h, col++, f, a.presentacion, false, 9, true, false, true, false);
            escribir_monto(h, col++, f, a.total);
        }
        if (a.existencia > 0) {
            escribir_monto(h, col, f, a.existencia);
        } else {
            h.escribir_texto(col, f, QStringLiteral("AGOTADO"));
            h.modificar_estilo(col, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        }
        for (int k = 1; k <= cols; ++k)
            h.modificar_estilo(k, f, [](EstiloCelda& e) {
                const Borde b{EstiloBorde::Fino, QColor(227, 227, 227)};
                e.arriba = e.abajo = e.izquierda = e.derecha = b;
            });
        ++filas;
    };

    if (o.agrupado == AgrupacionListaPrecios::Listado) {
        for (const ArticuloListaPrecios& a : articulos_lista_precios(c, o)) renglon(a);
    } else {
        const bool por_grupo = o.agrupado == AgrupacionListaPrecios::GrupoArticulos;
        QVariantList v;
        const QString filtro = filtro_articulos(o, v);
        const QString q = por_grupo ? QStringLiteral("SELECT codigo, descripcion FROM tipoart WHERE codigo IN (SELECT DISTINCT a.gruart FROM "
                                                     "articulos a WHERE 1 = 1%1) ORDER BY descripcion")
                                          .arg(filtro)
                                    : QStringLiteral("SELECT pre_id AS codigo, pre_des AS descripcion FROM presentacion WHERE pre_id IN "
                                                     "(SELECT DISTINCT a.cod_pre FROM articulos a WHERE 1 = 1%1) ORDER BY pre_des")
                                          .arg(filtro);
        std::vector<std::pair<QString, QString>> grupos;
        {
            Recordset rs;
            rs.abrir(c, q, v);
            for (; !rs.eof(); rs.siguiente()) grupos.emplace_back(rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")));
        }
        for (const auto& [codigo, descripcion] : grupos) {
            const std::vector<ArticuloListaPrecios> arts =
                por_grupo ? articulos_lista_precios(c, o, codigo) : articulos_lista_precios(c, o, {}, codigo);
            if (arts.empty()) continue;  // a group without listed articles leaves no title
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, h.filas(), descripcion, true, 9, true, false, true, false);
            h.unir(1, h.filas(), cols, 1);
            for (const ArticuloListaPrecios& a : arts) renglon(a);
        }
    }
    bloquear_hoja_reporte(h);
    return filas;
}

}  // namespace morvel
