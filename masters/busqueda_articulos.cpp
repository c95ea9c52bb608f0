#include "masters/busqueda_articulos.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/negocio/precios.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"

#include <QVariantList>

namespace morvel {

namespace {

QString v_()
{
    return QString::number(sesion().dialecto_verdadero);
}

// The search condition on the article `a`: code, description, characteristic or references
// contain the text, or the barcode equals it.
QString condicion_articulo(const QString& texto, QVariantList& valores, const QString& alias = QStringLiteral("a"))
{
    const QString c = condicion_like({alias + QStringLiteral(".codigo"), alias + QStringLiteral(".descripcion"),
                                      alias + QStringLiteral(".caracteristica"), alias + QStringLiteral(".referencias")},
                                     patron_contiene(texto), valores);
    valores << valor_comparable(texto);
    return c.chopped(1) + QStringLiteral(" OR %1.codigo_barra = ?)").arg(alias);
}

// Movement lines joined to their header (number, warehouse, direction), to their location and to
// the header's warehouse: lines without an existing location or warehouse do not count.
const QString kLineas = QStringLiteral(
    "det_mov_inv dmi INNER JOIN enc_mov_inv mi ON mi.mi_id = dmi.mid_id_mov AND mi.mi_cod_alm = dmi.mid_cod_alm "
    "AND mi.mi_tipo_mov = dmi.mid_tipo_mov INNER JOIN ubicacion u ON u.id_ubicacion = dmi.mid_id_ubicacion "
    "INNER JOIN alm_art al ON al.id_alm = mi.mi_cod_alm");

// Confirmed stock at a date (movements dated on or before it), of the user's branch when one is set.
QString condicion_existencia(const QDate& fecha, int sede, QVariantList& valores)
{
    QString c = QStringLiteral("mi.mi_fecha < ? AND mi.mi_confirmado = ") + v_();
    valores << fecha.addDays(1);
    if (sede > 0) {
        c += QStringLiteral(" AND al.campus = ?");
        valores << sede;
    }
    return c;
}

}  // namespace

namespace {

QString referencias(const QString& r)
{
    QString s = r;
    return s.replace(QLatin1Char(';'), QLatin1Char('|'));
}

QString texto_fecha(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDate d = a_fecha(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : a_texto(v);
}

}  // namespace

QString formatear_existencia(double valor)
{
    const QString mascara = QStringLiteral("###,##0.00");
    if (redondear_lejos_de_cero(valor, 2) < 0)
        return QLatin1Char('(') + formatear_numero(-valor, mascara) + QLatin1Char(')');
    return formatear_numero(valor, mascara);
}

void listar_articulos(const OpcionesListado& o, const ReceptorFila& fila)
{
    if (o.texto.isEmpty())
        return;
    // The values are bound in the order of their "?": the stock condition comes first.
    QVariantList v;
    const QString existencia = condicion_existencia(o.fecha, o.sede, v);
    const QString articulos = origen_busqueda_articulos(conexion(), o.texto, true, v);
    const QString articulo = condicion_articulo(o.texto, v);
    QString sql = QStringLiteral(
                      "SELECT a.codigo, a.descripcion, p.pre_des, a.marca, a.directo, a.indirecto, a.precio, "
                      "a.referencias, a.sel_precio, a.factor, a.factor2, a.factor3, a.factor4, "
                      "(SELECT SUM(mi.mi_tipo_mov * dmi.mid_cantidad) FROM ") +
                  kLineas + QStringLiteral(" WHERE dmi.mid_cod_art = a.codigo AND ") + existencia +
                  QStringLiteral(") AS existencia FROM ") + articulos +
                  QStringLiteral(" LEFT JOIN presentacion p ON a.cod_pre = p.pre_id WHERE ") +
                  articulo;
    if (!o.todos)
        sql += QStringLiteral(" AND a.inactivo = 0");
    if (o.ventas)
        sql += QStringLiteral(" AND a.venta = ") + v_();
    sql += QStringLiteral(" ORDER BY a.codigo");

    const int verdadero = sesion().dialecto_verdadero;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaArticulo f;
        f.codigo = rs.texto(QStringLiteral("codigo"));
        f.existencia = rs.doble(QStringLiteral("existencia"));
        QString etiqueta;
        if (rs.entero(QStringLiteral("directo")) == verdadero)
            etiqueta = QStringLiteral("**DIRECTO**");
        else if (rs.entero(QStringLiteral("indirecto")) == verdadero)
            etiqueta = QStringLiteral("**INDIRECTO**");
        QString d = etiqueta + QLatin1Char(' ') + rs.texto(QStringLiteral("descripcion"));
        const QString marca = rs.texto(QStringLiteral("marca")).trimmed();
        if (!marca.isEmpty())
            d += QStringLiteral(" / ") + rs.texto(QStringLiteral("marca"));
        f.descripcion = d.trimmed();
        f.almacen = rs.texto(QStringLiteral("pre_des"));
        f.disp = f.existencia > 0 ? QStringLiteral("S") : QStringLiteral("N");
        f.lote = o.lotes ? QString() : referencias(rs.texto(QStringLiteral("referencias")));
        if (!o.precio_factor) {
            f.precio = rs.doble(QStringLiteral("precio"));
        } else {
            static const char* const factores[] = {"factor", "factor2", "factor3", "factor4"};
            const int sel = rs.entero(QStringLiteral("sel_precio"));
            // a level outside 1 to 4 has no factor: its price is 0
            f.precio = sel >= 1 && sel <= 4 ? rs.doble(QString::fromLatin1(factores[sel - 1])) * o.presupuesto_monto : 0.0;
        }
        f.total = f.existencia;
        f.rojo = redondear(f.existencia, 2) <= 0;
        fila(f);
    }
}

void listar_existencias(const OpcionesListado& o, const ReceptorFila& fila)
{
    // The price column follows the side of the document that opened the search.
    const LadoPrecios lado(o.ventas);
    const QString total = QStringLiteral("SUM(mi.mi_tipo_mov * dmi.mid_cantidad)");
    // The prices' columns of each row's article come with the rows (the article is one of the
    // groups' keys), after the listing's own columns.
    QStringList columnas_precio = PreciosVentaLista::kColumnas.split(QStringLiteral(", "));
    for (QString& c : columnas_precio) c = QStringLiteral("MAX(") + c + u')';
    const QString precios_agrupados = columnas_precio.join(QStringLiteral(", "));
    QVariantList v;
    // The matching articles are found first and their lines read through the articles' index:
    // a planner left to itself reads every movement line of the company. SQLite is led there by
    // the codes asked for as a list; MariaDB, whose planner may still start from the headers, is
    // told the order of the first join.
    // The values are bound in the order of their "?" in the statement.
    const bool mysql = !conexion().es_sqlite();
    const QString desde =
        mysql ? origen_busqueda_articulos(conexion(), o.texto, true, v) +
                    QStringLiteral(" STRAIGHT_JOIN det_mov_inv dmi ON dmi.mid_cod_art = a.codigo INNER JOIN enc_mov_inv mi "
                               "ON mi.mi_id = dmi.mid_id_mov AND mi.mi_cod_alm = dmi.mid_cod_alm AND mi.mi_tipo_mov = dmi.mid_tipo_mov "
                               "INNER JOIN ubicacion u ON u.id_ubicacion = dmi.mid_id_ubicacion INNER JOIN alm_art al ON al.id_alm = mi.mi_cod_alm")
              : kLineas + QStringLiteral(" INNER JOIN articulos a ON a.codigo = dmi.mid_cod_art");
    const QString articulo1 = condicion_articulo(o.texto, v);
    QString articulos_buscados;
    if (!mysql) {
        articulos_buscados = QStringLiteral(" AND dmi.mid_cod_art IN (SELECT a2.codigo FROM ") +
                             origen_busqueda_articulos(conexion(), o.texto, true, v, QStringLiteral("a2"));
        articulos_buscados += QStringLiteral(" WHERE ") + condicion_articulo(o.texto, v, QStringLiteral("a2")) + QLatin1Char(')');
    }
    QString sql = QStringLiteral("SELECT ") + total +
                  QStringLiteral(" AS total, dmi.mid_cod_alm, al.desc_alm, a.codigo, a.descripcion, "
                                 "u.descripcion AS ubicacion, u.id_ubicacion, ") +
                  (o.lotes ? QStringLiteral("dmi.mid_nro_lote, dmi.mid_fecha_vcto, ")
                           : QStringLiteral("NULL AS mid_nro_lote, NULL AS mid_fecha_vcto, ")) +
                  QStringLiteral("MAX(a.referencias) AS referencias, ") + precios_agrupados + QStringLiteral(" FROM ") + desde + QStringLiteral(" WHERE ") + articulo1 +
                  articulos_buscados + QStringLiteral(" AND al.tipo_alm <> 2");
    const bool amplia = o.todos_movimientos.value_or(o.negativa);
    if (!amplia)
        sql += QStringLiteral(" AND mi.mi_confirmado = ") + v_();
    if (!o.todos)
        sql += QStringLiteral(" AND a.inactivo = 0");
    if (!amplia) {
        if (o.ventas)
            sql += QStringLiteral(" AND u.venta = ") + v_() + QStringLiteral(" AND a.venta = ") + v_();
        else
            sql += QStringLiteral(" AND u.compra = ") + v_();
    }
    if (o.sede > 0) {
        sql += QStringLiteral(" AND al.campus = ?");
        v << o.sede;
    }
    if (o.almacen > 0) {
        sql += QStringLiteral(" AND dmi.mid_cod_alm = ?");
        v << o.almacen;
    }
    sql += QStringLiteral(" GROUP BY dmi.mid_cod_alm, al.desc_alm, a.codigo, a.descripcion, u.descripcion, "
                          "u.id_ubicacion");
    if (o.lotes)
        sql += QStringLiteral(", dmi.mid_nro_lote, dmi.mid_fecha_vcto");
    sql += QStringLiteral(" HAVING ") + total + QStringLiteral(" <> 0");

    // Articles listed without stock: the negative-stock variant's own rows and the kits.
    auto sin_almacen = [&](const QString& desde, QVariantList& valores) {
        const QString condicion = condicion_articulo(o.texto, valores);
        QString s = QStringLiteral("SELECT DISTINCT 0 AS total, 0 AS mid_cod_alm, 'Sin Almacen' AS desc_alm, a.codigo, "
                                   "a.descripcion, '' AS ubicacion, 0 AS id_ubicacion, 'N/A' AS mid_nro_lote, "
                                   "NULL AS mid_fecha_vcto, a.referencias, ") +
                    PreciosVentaLista::kColumnas + QStringLiteral(" FROM ") +
                    desde + QStringLiteral(" WHERE ") + condicion;
        if (!o.todos)
            s += QStringLiteral(" AND a.inactivo = 0");
        if (o.ventas)
            s += QStringLiteral(" AND a.venta = ") + v_();
        return s;
    };
    // The union removes its duplicates: SQLite gives its rows sorted by every column, from the
    // first, where a server gives them as they come; sorted so by their columns up to the lot and
    // expiry (no two rows share those), a listing comes in one order on both back ends.
    if (o.negativa && !o.todos_movimientos)
        sql += QStringLiteral(" UNION ") + sin_almacen(QStringLiteral("articulos a"), v) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9");

    // The rows are read first and priced afterwards, all of their articles' prices read together.
    struct Pendiente {
        FilaArticulo f;
        int almacen;
        QString lote;  // the lot the price looks for (none for a Null one)
    };
    // (the price columns of the rows' articles, on the side that prices them)
    QHash<QString, PreciosVentaLista::FilaPrecio> filas_precio;
    constexpr int kPrimeraDePrecio = 10;
    auto leer = [&](const Recordset& rs, bool kit) {
        Pendiente p;
        FilaArticulo& f = p.f;
        f.kit = kit;
        f.codigo = rs.texto(QStringLiteral("codigo"));
        if (o.ventas && !filas_precio.contains(f.codigo)) filas_precio.insert(f.codigo, PreciosVentaLista::FilaPrecio(rs, kPrimeraDePrecio));
        f.descripcion = rs.texto(QStringLiteral("descripcion")).trimmed();
        f.total = rs.doble(QStringLiteral("total"));
        f.almacen = rs.texto(QStringLiteral("desc_alm"));
        p.almacen = rs.entero(QStringLiteral("mid_cod_alm"));
        f.disp = QString::number(p.almacen);
        f.ubicacion = rs.texto(QStringLiteral("ubicacion"));
        f.id_ubicacion = QString::number(rs.entero(QStringLiteral("id_ubicacion")));
        const QVariant lote = rs.campo(QStringLiteral("mid_nro_lote"));
        const QString lote_texto = lote.isNull() ? QString() : a_texto(lote);
        if (o.lotes)
            f.lote = lote.isNull() ? QStringLiteral("Null") : lote_texto;
        else
            f.lote = referencias(rs.texto(QStringLiteral("referencias")));
        f.vence = texto_fecha(rs.campo(QStringLiteral("mid_fecha_vcto")));
        if (!kit && o.lotes)
            f.existencia = existencia_articulo_a_fecha(f.codigo, o.fecha, p.almacen, 0, lote_texto);
        else
            f.existencia = kit ? 0 : f.total;
        p.lote = lote_texto;
        f.rojo = !kit && f.total <= 0;
        return p;
    };
    PreciosVentaLista precios(o.fecha, 1, QString(), QString());
    auto dar = [&](std::vector<Pendiente>& filas) {
        QStringList codigos;
        for (const Pendiente& p : filas) codigos << p.f.codigo;
        precios.leer(codigos, &filas_precio);
        for (Pendiente& p : filas) {
            p.f.precio = precios.precio(p.f.codigo, p.almacen, p.lote, p.f.vence);
            fila(p.f);
        }
    };

    {
        std::vector<Pendiente> filas;
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            if (!o.negativa && rs.doble(QStringLiteral("total")) <= 0)
                continue;
            filas.push_back(leer(rs, false));
        }
        rs.cerrar();
        dar(filas);
    }
    QVariantList vk;
    const QString kits = sin_almacen(QStringLiteral("articulos a INNER JOIN sub_articulos s ON s.cod_art = a.codigo"), vk);
    std::vector<Pendiente> filas;
    Recordset rs;
    rs.abrir(kits, vk);
    for (; !rs.eof(); rs.siguiente())
        filas.push_back(leer(rs, true));
    rs.cerrar();
    dar(filas);
}

std::vector<FilaArticulo> listar_articulos(const OpcionesListado& o)
{
    std::vector<FilaArticulo> r;
    listar_articulos(o, [&](const FilaArticulo& f) { r.push_back(f); });
    return r;
}

std::vector<FilaArticulo> listar_existencias(const OpcionesListado& o)
{
    std::vector<FilaArticulo> r;
    listar_existencias(o, [&](const FilaArticulo& f) { r.push_back(f); });
    return r;
}

}  // namespace morvel
