#include "reports/ventas/pendientes_despacho.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/traspaso.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "reports/hoja_tabla.h"

#include <QColor>

#include <algorithm>
#include <map>
#include <set>

namespace morvel {

namespace {

// The seller, customer and article chosen, added to the selection `sql` with their values.
void filtrar_vendedor_cliente_articulo(const FiltrosDespacho& f, QString& sql, QVariantList& v) {
    if (f.vendedor > 0) {
        sql += QStringLiteral(" AND a.vendedor = ?");
        v << f.vendedor;
    }
    if (!f.codigo.isEmpty()) {
        sql += QStringLiteral(" AND a.tipo = ? AND a.codcli = ?");
        v << f.tipo << f.codigo;
    }
    if (!f.codart.isEmpty()) {
        sql += QStringLiteral(" AND r.codart = ?");
        v << f.codart;
    }
}

}  // namespace

TotalesDespacho listado_pendientes_despacho(Conexion& c, Hoja& h, const FiltrosDespacho& f, const std::function<bool()>& avanzar) {
    TotalesDespacho t;
    h.set_filas(0);
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 15);
    QString titulo = QStringLiteral("Movimientos pendientes por despachar ") + fecha_hoja(f.desde.isValid() ? f.desde : QDate::currentDate());
    if (f.vendedor > 0) titulo += QStringLiteral(" Vendedor: ") + f.nombre_vendedor.left(200).trimmed();
    preparar_encabezado_reporte(h, titulo, 7, false, 1, 1, 2, 3, false, 2);
    agregar_fila_hoja(h);
    const int ft = h.filas();
    static const std::pair<const char*, double> kColumnas[15] = {
        {"Doc", 5},          {"Número", 10},     {"Fecha", 9},    {"Cliente", 9},    {"Nombre", 20},
        {"Código", 9},       {"Descripción", 20}, {"CodVen", 9},   {"Vendedor", 20},  {"Ciudad", 9},
        {"Dirección", 20},   {"Solicitado", 9},  {"Despachado", 9}, {"Pendiente", 9}, {"Por Facturar", 12}};
    for (int col = 1; col <= 15; ++col) {
        h.escribir_texto(col, ft, QString::fromUtf8(kColumnas[col - 1].first));
        h.set_ancho_columna(col, kColumnas[col - 1].second);
        h.modificar_estilo(col, ft, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
        });
    }
    h.set_filas_fijas(ft);

    QString sql = QStringLiteral(
        "SELECT DISTINCT a.tipo_doc, a.numero, a.fecha_emision, a.tipo, a.codcli, a.vendedor AS cod_ven, a.direccion, w.nombre, "
        "w.apellido, k.razonsocial, r.cantidad, r.dolar_ref, r.codart, r.desc_art, COALESCE(ci.ciu_des, '') AS ciudad, b.td_nc, a.status "
        "FROM encventa a INNER JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero INNER JOIN clientes k "
        "ON a.tipo = k.tipo AND a.codcli = k.codigo INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo LEFT JOIN trabajador w "
        "ON a.vendedor = w.id_trabajador LEFT JOIN ciudad ci ON k.cod_ciu = ci.ciu_id "
        "WHERE a.fecha_emision >= ? AND a.fecha_emision < ? AND r.cantidad * r.dolar_ref <> 0");
    QVariantList v{f.desde, f.hasta.addDays(1)};
    filtrar_vendedor_cliente_articulo(f, sql, v);
    if (f.tipo_doc == QLatin1String("NE")) {
        // the returns of delivery notes come along whatever their status
        sql += QStringLiteral(" AND ((a.tipo_doc = 'NE' AND a.status = ?) OR (b.td_nc <> 0 AND b.td_fiscal = 0 AND b.td_inventario = 0))");
        v << f.status;
    } else {
        sql += QStringLiteral(" AND a.status = ? AND a.tipo_doc = ?");
        v << f.status << f.tipo_doc;
    }
    sql += QStringLiteral(" ORDER BY a.fecha_emision, a.tipo_doc, a.numero");
    Recordset rs;
    rs.abrir(c, sql, v);
    Traspaso& tr = traspaso();
    for (; !rs.eof(); rs.siguiente()) {
        if (avanzar && !avanzar()) return t;
        const QString tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        const QString codart = rs.texto(QStringLiteral("codart"));
        tr.documento_tipo = tipo_doc;
        tr.documento_numero = rs.texto(QStringLiteral("numero"));
        contexto_menu().modo_consulta = -1;  // the sales side, left so after the run
        const double despachado = cantidad_procesada_pedido(codart, contexto_menu().modo_consulta != 0);
        const double solicitado = rs.doble(QStringLiteral("cantidad"));
        // a line of the chosen type is listed while something of it is pending
        if (tipo_doc == f.tipo_doc && !(solicitado > despachado)) continue;
        // the row shows the figures as they come; in the totals a credit note's figures reduce,
        // whatever the sign they were stored with, and an annulled one's count 0
        const bool nota = rs.entero(QStringLiteral("td_nc")) != 0;
        const bool anulado = documento_anulado(rs.texto(QStringLiteral("status")));
        const auto cifra = [&](double valor) { return cifra_contada(valor, anulado, nota); };
        const double pendiente = solicitado - despachado;
        const double por_facturar = pendiente * rs.doble(QStringLiteral("dolar_ref"));
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, tipo_doc);
        h.escribir_texto(2, r, rs.texto(QStringLiteral("numero")));
        h.escribir_fecha(3, r, rs.fecha(QStringLiteral("fecha_emision")));
        h.escribir_texto(4, r, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")));
        h.escribir_texto(5, r, rs.texto(QStringLiteral("razonsocial")));
        h.escribir_texto(6, r, codart);
        h.escribir_texto(7, r, rs.texto(QStringLiteral("desc_art")));
        h.escribir_texto(8, r, rs.texto(QStringLiteral("cod_ven")));
        h.modificar_estilo(8, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        h.escribir_texto(9, r, rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
        h.escribir_texto(10, r, rs.texto(QStringLiteral("ciudad")));
        h.escribir_texto(11, r, rs.texto(QStringLiteral("direccion")));
        escribir_monto(h, 12, r, solicitado);
        escribir_monto(h, 13, r, despachado);
        escribir_monto(h, 14, r, pendiente);
        escribir_monto(h, 15, r, por_facturar);
        t.solicitado += cifra(solicitado);
        t.despachado += cifra(despachado);
        t.pendiente += cifra(pendiente);
        t.por_facturar += cifra(por_facturar);
        ++t.renglones;
    }
    agregar_fila_hoja(h);
    const int tr_fila = h.filas();
    h.escribir_texto(11, tr_fila, QStringLiteral("TOTAL"));
    const double totales[] = {t.solicitado, t.despachado, t.pendiente, t.por_facturar};
    for (int i = 0; i < 4; ++i) escribir_monto(h, 12 + i, tr_fila, totales[i]);
    for (int col = 1; col <= 15; ++col) h.modificar_estilo(col, tr_fila, [](EstiloCelda& e) { e.negrita = true; });
    return t;
}


namespace {

QString titulo_despacho(const FiltrosDespacho& f) {
    QString titulo = QStringLiteral("Movimientos pendientes por despachar ") + fecha_hoja(f.desde.isValid() ? f.desde : QDate::currentDate());
    if (f.vendedor > 0) titulo += QStringLiteral(" Vendedor: ") + f.nombre_vendedor.left(200).trimmed();
    return titulo;
}

// The common selection with the plain type and status rule and a positive line value.
QString seleccion(const FiltrosDespacho& f, QVariantList& v) {
    QString sql = QStringLiteral(" WHERE a.fecha_emision >= ? AND a.fecha_emision < ? AND r.cantidad * r.dolar_ref > 0 "
                                 "AND a.tipo_doc = ? AND a.status = ?");
    v << f.desde << f.hasta.addDays(1) << f.tipo_doc << f.status;
    filtrar_vendedor_cliente_articulo(f, sql, v);
    return sql;
}

const QString kUniones = QStringLiteral(
    "FROM encventa a INNER JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero INNER JOIN clientes k "
    "ON a.tipo = k.tipo AND a.codcli = k.codigo INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo LEFT JOIN trabajador w "
    "ON a.vendedor = w.id_trabajador ");

void fila_total(Hoja& h, int col, const QString& texto, const double (&v)[4]) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(col, r, texto);
    for (int i = 0; i < 4; ++i) escribir_monto(h, col + 1 + i, r, v[i]);
    for (int c = 1; c <= col + 4; ++c) h.modificar_estilo(c, r, [](EstiloCelda& e) { e.negrita = true; });
}

}  // namespace

TotalesDespacho pendientes_agrupados(Conexion& c, Hoja& h, const FiltrosDespacho& f, bool por_cliente,
                                     const std::function<bool()>& avanzar) {
    TotalesDespacho t;
    h.set_filas(0);
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 13);
    preparar_encabezado_reporte(h, titulo_despacho(f), 7, false, 1, 1, 2, 3, false, 2);
    struct Grupo {
        QString a, b, titulo;
    };
    std::vector<Grupo> grupos;
    {
        QVariantList v;
        const QString cols = por_cliente ? QStringLiteral("SELECT DISTINCT a.tipo, a.codcli, k.razonsocial ")
                                         : QStringLiteral("SELECT DISTINCT r.codart, r.desc_art ");
        const QString sql = cols + kUniones + seleccion(f, v) +
                            (por_cliente ? QStringLiteral(" ORDER BY a.tipo, a.codcli, k.razonsocial") : QStringLiteral(" ORDER BY r.codart, r.desc_art"));
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            if (por_cliente)
                grupos.push_back({rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")),
                                  rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")) + QLatin1Char(' ') +
                                      rs.texto(QStringLiteral("razonsocial"))});
            else
                grupos.push_back({rs.texto(QStringLiteral("codart")), QString(),
                                  rs.texto(QStringLiteral("codart")) + QLatin1Char(' ') + rs.texto(QStringLiteral("desc_art"))});
        }
    }
    double general[4] = {};
    Traspaso& tr = traspaso();
    for (const Grupo& g : grupos) {
        agregar_fila_hoja(h);
        escribir_texto_negrita(h, 1, h.filas(), g.titulo);
        agregar_fila_hoja(h);
        const int ft = h.filas();
        const QString titulos[13] = {QStringLiteral("Doc"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Código"),
                                     por_cliente ? QStringLiteral("Descripción") : QStringLiteral("Nombre"), QStringLiteral("CodVen"),
                                     QStringLiteral("Vendedor"), QStringLiteral("Ciudad"), QStringLiteral("Dirección"), QStringLiteral("Cantidad"),
                                     QStringLiteral("Despachado"), QStringLiteral("Pendiente"), QStringLiteral("Por Facturar")};
        const double anchos[13] = {5, 0, 0, 0, 25, 9, 20, 9, 20, 9, 9, 9, 12};
        for (int col = 1; col <= 13; ++col) {
            h.escribir_texto(col, ft, titulos[col - 1]);
            if (anchos[col - 1] > 0) h.set_ancho_columna(col, anchos[col - 1]);
            h.modificar_estilo(col, ft, [](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = QColor(227, 227, 227);
            });
        }
        h.set_filas_fijas(5);
        QVariantList v;
        QString sql = QStringLiteral(
                          "SELECT DISTINCT a.tipo_doc, a.numero, a.fecha_emision, a.tipo, a.codcli, a.vendedor AS cod_ven, a.direccion, "
                          "w.nombre, w.apellido, k.razonsocial, r.cantidad, r.dolar_ref, r.codart, r.desc_art, "
                          "COALESCE(ci.ciu_des, '') AS ciudad ") +
                      kUniones + QStringLiteral("LEFT JOIN ciudad ci ON k.cod_ciu = ci.ciu_id") + seleccion(f, v);
        if (por_cliente) {
            sql += QStringLiteral(" AND a.tipo = ? AND a.codcli = ?");
            v << g.a << g.b;
        } else {
            sql += QStringLiteral(" AND r.codart = ?");
            v << g.a;
        }
        sql += QStringLiteral(" ORDER BY a.fecha_emision, a.numero");
        double grupo[4] = {};
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            if (avanzar && !avanzar()) return t;
            tr.documento_tipo = rs.texto(QStringLiteral("tipo_doc"));
            tr.documento_numero = rs.texto(QStringLiteral("numero"));
            contexto_menu().modo_consulta = -1;  // the sales side, left so after the run
            const double despachado = cantidad_procesada_pedido(rs.texto(QStringLiteral("codart")), contexto_menu().modo_consulta != 0);
            const double solicitado = rs.doble(QStringLiteral("cantidad"));
            if (!(solicitado > despachado)) continue;
            const double pendiente = solicitado - despachado;
            const double fig[4] = {solicitado, despachado, pendiente, pendiente * rs.doble(QStringLiteral("dolar_ref"))};
            agregar_fila_hoja(h);
            const int r = h.filas();
            h.escribir_texto(1, r, tr.documento_tipo);
            h.escribir_texto(2, r, tr.documento_numero);
            h.escribir_fecha(3, r, rs.fecha(QStringLiteral("fecha_emision")));
            if (por_cliente) {
                h.escribir_texto(4, r, rs.texto(QStringLiteral("codart")));
                h.escribir_texto(5, r, rs.texto(QStringLiteral("desc_art")));
            } else {
                h.escribir_texto(4, r, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")));
                h.escribir_texto(5, r, rs.texto(QStringLiteral("razonsocial")));
            }
            h.escribir_texto(6, r, rs.texto(QStringLiteral("cod_ven")));
            h.escribir_texto(7, r, rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
            h.escribir_texto(8, r, rs.texto(QStringLiteral("ciudad")));
            h.escribir_texto(9, r, rs.texto(QStringLiteral("direccion")));
            for (int i = 0; i < 4; ++i) {
                escribir_monto(h, 10 + i, r, fig[i]);
                grupo[i] += fig[i];
                general[i] += fig[i];
            }
            ++t.renglones;
        }
        fila_total(h, 9, QStringLiteral("TOTAL"), grupo);
    }
    fila_total(h, 9, QStringLiteral("TOTAL GENERAL"), general);
    t.solicitado = general[0];
    t.despachado = general[1];
    t.pendiente = general[2];
    t.por_facturar = general[3];
    return t;
}

TotalesDespacho resumen_pendientes_por_articulo(Conexion& c, Hoja& h, const FiltrosDespacho& f, const std::function<bool()>& avanzar) {
    TotalesDespacho t;
    h.set_filas(0);
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 5);
    preparar_encabezado_reporte(h, titulo_despacho(f), 7, false, 1, 1, 2, 3, false, 2);
    agregar_fila_hoja(h);
    const int ft = h.filas();
    const std::pair<const char*, double> columnas[5] = {{"Artículo", 15}, {"Descripción", 45}, {"Cantidad", 12}, {"Existencia", 12},
                                                        {"Déficit", 12}};
    for (int col = 1; col <= 5; ++col) {
        h.escribir_texto(col, ft, QString::fromUtf8(columnas[col - 1].first));
        h.set_ancho_columna(col, columnas[col - 1].second);
        h.modificar_estilo(col, ft, [col](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
            if (col >= 3) e.alineacion_h = AlineacionH::Derecha;
        });
    }
    h.set_filas_fijas(7);
    // each article with its ordered quantity and the orders it is on
    struct Articulo {
        QString descripcion;
        double solicitado = 0;
        std::set<std::pair<QString, int>> pedidos;
    };
    std::map<QString, Articulo> articulos;
    {
        QVariantList v;
        const QString sql = QStringLiteral("SELECT s.codigo, s.descripcion, a.tipo_doc, a.numero, r.cantidad FROM encventa a INNER JOIN "
                                           "renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero INNER JOIN articulos s "
                                           "ON s.codigo = r.codart INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo INNER JOIN clientes k "
                                           "ON a.tipo = k.tipo AND a.codcli = k.codigo") +
                            seleccion(f, v);
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            Articulo& a = articulos[rs.texto(QStringLiteral("codigo"))];
            a.descripcion = rs.texto(QStringLiteral("descripcion"));
            a.solicitado += rs.doble(QStringLiteral("cantidad"));
            a.pedidos.insert({rs.texto(QStringLiteral("tipo_doc")), int(rs.doble(QStringLiteral("numero")))});
        }
    }
    auto renglon = [&](const QString& codigo, const QString& descripcion, double pendiente, double existencia, double deficit, bool negrita) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        escribir_celda_texto(h, 1, r, codigo, negrita, 8, true, false, false, false);
        escribir_celda_texto(h, 2, r, descripcion, negrita, 8, true, false, false, false);
        // the closing row's caption stands against the figures
        if (negrita) h.modificar_estilo(2, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        escribir_celda_numero(h, 3, r, pendiente, negrita, 8, true, false);
        escribir_celda_numero(h, 4, r, existencia, negrita, 8, true, false);
        escribir_celda_numero(h, 5, r, deficit, negrita, 8, true, false);
    };
    for (const auto& [codigo, a] : articulos) {
        if (avanzar && !avanzar()) return t;
        // taken by later documents of the order that move stock
        double despachado = 0;
        for (const auto& [tipo, numero] : a.pedidos) {
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT SUM(ABS(r.cantidad)) FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                                    "AND e.numero = r.numero INNER JOIN tipo_doc td ON td.td_tipo = e.tipo_doc WHERE r.codart = ? "
                                    "AND ((e.tipo_doca = ? AND e.numeroa = ? AND e.tipo_doc <> e.tipo_doca) OR (e.td_pre = ? AND e.nro_pre = ?)) "
                                    "AND e.status <> 'ANULADO' AND e.status <> 'PROCESADO' AND td.td_inventario <> 0"),
                     {codigo, tipo, numero, tipo, numero});
            if (!rs.eof()) despachado += rs.campo(0).toDouble();
        }
        const double pendiente = a.solicitado - despachado;
        if (!(pendiente > 0)) continue;
        const double existencia = existencia_articulo_a_fecha(codigo, f.hasta);
        const double deficit = std::max(0.0, pendiente - existencia);
        renglon(codigo, a.descripcion, pendiente, existencia, deficit, false);
        t.solicitado += pendiente;
        t.despachado += existencia;
        t.pendiente += deficit;
        ++t.renglones;
    }
    renglon(QString(), QStringLiteral("TOTALES:"), t.solicitado, t.despachado, t.pendiente, true);
    return t;
}

}  // namespace morvel
