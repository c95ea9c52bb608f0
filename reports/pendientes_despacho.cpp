#include "reports/pendientes_despacho.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "inventory/inventario_documentos.h"
#include "reports/hoja_tabla.h"

#include <QColor>

namespace morvel {

TotalesDespacho listado_pendientes_despacho(Conexion& c, Hoja& h, const FiltrosDespacho& f) {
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
        "w.apellido, k.razonsocial, r.cantidad, r.dolar_ref, r.codart, r.desc_art, COALESCE(ci.ciu_des, '') AS ciudad "
        "FROM encventa a INNER JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero INNER JOIN clientes k "
        "ON a.tipo = k.tipo AND a.codcli = k.codigo INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo LEFT JOIN trabajador w "
        "ON a.vendedor = w.id_trabajador LEFT JOIN ciudad ci ON k.cod_ciu = ci.ciu_id "
        "WHERE a.fecha_emision >= ? AND a.fecha_emision < ? AND r.cantidad * r.dolar_ref <> 0");
    QVariantList v{f.desde, f.hasta.addDays(1)};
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
    if (f.tipo_doc == QLatin1String("NE")) {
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
        const QString tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        const QString codart = rs.texto(QStringLiteral("codart"));
        tr.documento_tipo = tipo_doc;
        tr.documento_numero = rs.texto(QStringLiteral("numero"));
        const double despachado = cantidad_procesada_pedido(codart, true);
        const double solicitado = rs.doble(QStringLiteral("cantidad"));
        // a line of the chosen type is listed while something of it is pending
        if (tipo_doc == f.tipo_doc && !(solicitado > despachado)) continue;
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
        t.solicitado += solicitado;
        t.despachado += despachado;
        t.pendiente += pendiente;
        t.por_facturar += por_facturar;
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

}  // namespace morvel
