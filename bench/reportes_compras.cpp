// The purchase reports over a year of purchases: per supplier (with and without the products),
// by article in its modes, the articles of the period with their freight, per document (summary,
// with products and comments, and line by line) and the year by month.
//   bench_reportes_compras [lines] [suppliers] [articles]   (default 100000 1000 2000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of the reports' sheets to compare two builds; the
//   data then also has a few odd documents (Null and negative amounts, ties, a positive credit note,
//   accented codes and names, Null and empty texts).
//   MORVEL_BENCH_REPETIR=N prints the median of N runs of each report and floor.
#include "banco.h"
#include "datos_reportes_compras.h"
#include "volcado.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/signo_documento.h"
#include "core/ui/interfaz.h"
#include "reports/compras/articulos_compras_periodo.h"
#include "reports/articulos_periodo.h"
#include "reports/compras/compras_documento.h"
#include "reports/compras/compras_proveedor.h"
#include "reports/articulos_anuales.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// The raw floors: the rows each report reads, as bare SELECTs, every value read (through
// leer_filas_suelo). The floors printed before (suelo_documentos, suelo_lineas) stepped through
// the period's documents and lines unread, whatever the report.
// The period's purchase documents with their suppliers and types (the floor printed before).
void suelo_documentos(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, p.nombre, a.numcontrol, a.fecha_emision, a.fecha_vence, a.subtotal, "
                                        "a.total, a.tiva, a.status, a.dolar, a.descuento, t.td_nc FROM enccompra a INNER JOIN proveedor p "
                                        "ON p.codprov = a.codprov INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                                        "WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      {desde, hasta.addDays(1)});
}
// The descriptions of the lines of the documents `documentos` selects (their type, number and
// supplier), by document in the order of their lines, as the reports' "Productos" column joins them.
void suelo_productos(Conexion& c, const QString& documentos, const QVariantList& v) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT k.tipo_doc, k.numero, k.codprov, r.desc_art FROM rencompra r INNER JOIN (") + documentos +
                                   QStringLiteral(") k ON r.tipo_doc = k.tipo_doc AND r.numero = k.numero AND r.codprov = k.codprov "
                                                  "ORDER BY k.tipo_doc, k.numero, k.codprov, r.id_renglon"),
                            v);
}
// The report per supplier: its groups (supplier and identification) and the documents of the
// period with the columns it shows, in its order (of fiscal types unless `todos`); with
// `productos` also the descriptions of those documents' lines.
void suelo_proveedor(Conexion& c, const QDate& desde, const QDate& hasta, bool todos = false, bool productos = false) {
    const QString tablas = QStringLiteral(
        " FROM tipo_doc t INNER JOIN enccompra e ON t.td_tipo = e.tipo_doc INNER JOIN proveedor p ON p.codprov = e.codprov "
        "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ?%1 AND (e.status IS NULL OR e.status <> 'ANULADO')")
                               .arg(todos ? QString() : QStringLiteral(" AND t.td_fiscal <> 0"));
    const QVariantList v{desde, hasta.addDays(1)};
    banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT e.tipo, e.codcli, p.nombre, p.codprov") + tablas +
                                   QStringLiteral(" ORDER BY e.tipo, e.codcli, p.nombre, p.codprov"),
                            v);
    // (on MariaDB the dates and figures as the server's texts, which the report reads joined)
    const bool texto = !c.es_sqlite();
    QStringList cifras;
    for (const char* fecha : {"e.fecha_emision", "e.fecha_vence"})
        cifras << columna_fecha_leida(QLatin1String(fecha), QLatin1String(fecha).mid(2), texto);
    for (const char* cifra : {"e.subtotal", "e.total", "e.dolar", "e.descuento", "e.tiva", "e.tiva_adi", "e.porc_ret_islr", "e.total_islr",
                              "e.ret_stndo", "e.porc_ret_islr2", "e.total_islr2", "e.ret_stndo2", "e.porc_ret_iva", "t.td_nc"})
        cifras << columna_leida(QLatin1String(cifra), QLatin1String(cifra).mid(2), texto);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov, e.tipo, e.codcli, e.numcontrol, e.status, p.nombre, ") +
                                   cifras.join(QStringLiteral(", ")) + tablas +
                                   QStringLiteral(" ORDER BY e.tipo, e.codcli, e.fecha_declaracion, e.fecha_emision, e.numero"),
                            v);
    if (productos) suelo_productos(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov") + tablas, v);
}
// The documents the reports per document list: of the period (declared), not annulled, of a
// purchase type that is fiscal or pays.
const QString kDocumentosListados = QStringLiteral(
    " FROM enccompra a INNER JOIN tipo_doc d ON d.td_tipo = a.tipo_doc INNER JOIN proveedor e ON e.codprov = a.codprov "
    "WHERE (a.status IS NULL OR a.status <> 'ANULADO') AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
    "AND d.td_venta = 0 AND (d.td_fiscal <> 0 OR d.td_pago <> 0)");
// The summary per document: the documents of the period with the columns it shows, in its order
// (on MariaDB the amounts and the date as the server's texts, as the summary reads them); with
// `productos` also the descriptions of their lines.
void suelo_documento_resumido(Conexion& c, const QDate& desde, const QDate& hasta, bool productos = false) {
    const bool texto = !c.es_sqlite();
    const auto leida = [&](const char* columna) { return columna_leida(QStringLiteral("a.") + QLatin1String(columna), QLatin1String(columna), texto); };
    const QVariantList v{desde, hasta.addDays(1)};
    if (productos) suelo_productos(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov") + kDocumentosListados, v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codprov, e.tipo, e.codigo, e.nombre, %1, %2, %3, %4, a.status, a.numero, a.tipo_doc, %5, "
                                              "a.comentarios, d.td_nc")
                                       .arg(leida("subtotal"), leida("total"), leida("tiva"), leida("fecha_emision"), leida("total_excento")) +
                                   kDocumentosListados + QStringLiteral(" ORDER BY a.fecha_emision, a.tipo_doc, a.numero"),
                            v);
}
// The period's documents and their lines with their articles, groups and presentations (the
// floor printed before for the reports of lines), stepped through unread.
void suelo_lineas(Conexion& c, const QDate& desde, const QDate& hasta, bool fletes = false) {
    suelo_documentos(c, desde, hasta);
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, r.codart, r.desc_art, r.cantidad, r.precio, r.porc_iva, "
                                        "r.total_aduana, x.gruart, x.cod_pre, x.tipoart, g.descripcion, s.pre_des FROM rencompra r "
                                        "INNER JOIN enccompra a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero AND a.codprov = r.codprov "
                                        "INNER JOIN articulos x ON x.codigo = r.codart LEFT JOIN tipoart g ON g.codigo = x.gruart "
                                        "LEFT JOIN presentacion s ON s.pre_id = x.cod_pre WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      {desde, hasta.addDays(1)});
    if (fletes)
        banco::leer_filas(c, QStringLiteral("SELECT fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_monto, fl_porc, fl_ajuste FROM fletes"));
}

// What a purchase report by article reads of each line besides its figures, as its presentation
// writes them: the line's text, the supplier's name (and its identification), the article's
// description and the listing's account.
struct TextosArticulo {
    bool documento = false, proveedor = false, descripcion = false, cuenta = false, identificacion = false;
};

// The purchases by article: the articles' codes in their order, the lines of the period (declared)
// with their documents, types and articles and the columns the presentation reads (`grupo`: the
// article's column that groups them), not annulled and of fiscal types that are not delivery
// notes unless `excluidas` (the groups read those and count them apart) or `todos`; and the
// groups' names (`grupos`, for the groups by kind of article or by presentation).
void suelo_articulos(Conexion& c, const QDate& desde, const QDate& hasta, const char* grupo, TextosArticulo t, bool excluidas, bool todos,
                     const char* grupos = nullptr) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo FROM articulos ORDER BY codigo, descripcion"));
    // (on MariaDB the type's marks, the date and the figures as the server's texts, which the
    // report reads joined)
    const bool texto = !c.es_sqlite();
    QString columnas = QStringLiteral("r.codart, a.codigo, e.tipo_doc, e.numero, e.status, ") +
                       columna_fecha_leida(QStringLiteral("e.fecha_emision"), QStringLiteral("fecha_emision"), texto);
    for (const char* cifra : {"t.td_inventario", "t.td_nc", "t.td_ne", "t.td_fiscal", "r.precio", "r.cantidad", "r.porc_iva"})
        columnas += QStringLiteral(", ") + columna_leida(QLatin1String(cifra), QLatin1String(cifra).mid(2), texto);
    columnas += QStringLiteral(", CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END, ") + QLatin1String(grupo);
    if (t.descripcion) columnas += QStringLiteral(", a.descripcion");
    if (t.documento) columnas += QStringLiteral(", r.desc_art");
    if (t.proveedor) columnas += QStringLiteral(", v.nombre");
    if (t.proveedor && t.identificacion) columnas += QStringLiteral(", v.tipo, v.codigo");
    if (t.cuenta) columnas += QStringLiteral(", a.cc_compra, p.descripcion");
    QString sql = QStringLiteral("SELECT ") + columnas +
                  QStringLiteral(" FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                 "AND e.codprov = r.codprov INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t "
                                 "ON t.td_tipo = r.tipo_doc LEFT JOIN proveedor v ON v.codprov = e.codprov LEFT JOIN plan_cuentas p "
                                 "ON p.codigo = a.cc_compra WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ?");
    if (!excluidas) {
        sql += QStringLiteral(" AND (e.status IS NULL OR e.status <> 'ANULADO')");
        if (!todos) sql += QStringLiteral(" AND t.td_ne = 0 AND t.td_fiscal <> 0");
    }
    banco::leer_filas_suelo(c, sql, {desde, hasta.addDays(1)});
    if (grupos) banco::leer_filas_suelo(c, QString::fromLatin1(grupos));
}

// The purchases of the year by article and month: the year's lines (declared, of fiscal types, or
// with `pagos` also of types that pay; not delivery notes) summed by article and month at the
// documents' dollar rate, a credit note's lines subtracted (annulled documents count zero), and
// the articles' texts with their purchase account's name.
void suelo_anuales(Conexion& c, const QDate& desde, const QDate& hasta, bool pagos) {
    const QString mes = c.es_sqlite() ? QStringLiteral("strftime('%m', a.fecha_declaracion)") : QStringLiteral("MONTH(a.fecha_declaracion)");
    const QString cuenta = QStringLiteral("CASE WHEN (a.status IS NULL OR a.status <> 'ANULADO') THEN %1 ELSE 0 END");
    const QString neto = cifra_con_signo_sql(QStringLiteral("b.precio * b.cantidad * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)"),
                                             QStringLiteral("t.td_nc"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT b.codart, %1, SUM(%2), SUM(%3) FROM enccompra a JOIN rencompra b ON b.tipo_doc = a.tipo_doc "
                                              "AND b.numero = a.numero AND b.codprov = a.codprov JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                                              "WHERE %4 AND COALESCE(t.td_ne, 0) = 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                                              "GROUP BY b.codart, %1")
                                       .arg(mes, cuenta.arg(neto), cuenta.arg(neto + QStringLiteral(" * b.porc_iva / 100")),
                                            pagos ? QStringLiteral("(t.td_fiscal <> 0 OR t.td_pago <> 0)") : QStringLiteral("t.td_fiscal <> 0")),
                            {desde, hasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codigo, a.descripcion, a.tipoart, a.cc_compra, p.descripcion FROM articulos a "
                                              "LEFT JOIN plan_cuentas p ON p.codigo = a.cc_compra"));
}

// A few odd documents for comparing two builds: Null and negative amounts, a credit note stored
// positive and one negative, two documents of one supplier and day with the same number, an
// annulled one written in lower case; a supplier with an accented code and name whose documents
// have a Null and an empty control number and tie on the report's order (an invoice and a
// credit note of one day and number), with lines of accented, empty and Null texts.
void documentos_raros(Conexion& c, const QDate& dia) {
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('PÑ-001', 'V', 'Ñ-9', 'Proveedor Ñandú Álvarez'), "
                              "('pñ-002', 'V', 'ñ-9', '')"));
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, fecha_declaracion, "
                              "fecha_vence, subtotal, total, tiva, status, descuento, dolar, comentarios) VALUES "
                              "('C1', 'Ñ7', 'PÑ-001', 'V', 'Ñ-9', NULL, ?, ?, ?, 20, 23.2, 3.2, 'PENDIENTE', 0, 0, 'acentuado'), "
                              "('C2', 'Ñ7', 'PÑ-001', 'V', 'Ñ-9', '', ?, ?, ?, 5, 5.8, 0.8, 'PENDIENTE', 0, 0, ''), "
                              "('C1', 'Ñ7', 'pñ-002', 'V', 'ñ-9', 'Ñ7', ?, ?, ?, 7.5, 8.7, 1.2, 'PENDIENTE', 0.25, 1.5, NULL)"),
               {dia, dia, dia, dia, dia, dia.addDays(1), dia, dia, dia});
    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                              "total_aduana) VALUES ('C1', 'Ñ7', 'PÑ-001', ?, 'línea ñandú', 'G', 2, 10, 16, 0), "
                              "('C1', 'Ñ7', 'PÑ-001', ?, '', 'G', 0.5, 0, 16, 0), ('C2', 'Ñ7', 'PÑ-001', ?, NULL, 'G', 1, 5, 16, 0), "
                              "('C1', 'Ñ7', 'pñ-002', ?, 'Línea', 'G', 1.5, 5, 16, 0)"),
               {banco::articulo_banco(5), banco::articulo_banco(6), banco::articulo_banco(5), banco::articulo_banco(5)});
    const QString enc = QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, "
                                       "fecha_declaracion, fecha_vence, subtotal, total, tiva, status, descuento, dolar, comentarios) VALUES ");
    const QString ren = QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, "
                                       "porc_iva, total_aduana) VALUES ");
    const QVariant nulo;
    const QList<QVariantList> documentos = {
        {"C1", "R1", banco::proveedor_banco(1), "J", "100002", "R1", dia, dia, dia, nulo, nulo, nulo, "PENDIENTE", nulo, 0.0, nulo},
        {"C1", "R2", banco::proveedor_banco(1), "J", "100002", "R2", dia, dia, dia, -50.0, -58.0, -8.0, "PENDIENTE", -1.5, 0.0, "negativa"},
        {"C2", "R3", banco::proveedor_banco(2), "J", "100003", "R3", dia, dia, dia.addDays(5), 40.0, 46.4, 6.4, "PENDIENTE", 0.0, 0.0, nulo},
        {"C2", "R4", banco::proveedor_banco(2), "J", "100003", "R4", dia, dia, dia, -40.0, -46.4, -6.4, nulo, 0.0, 2.0, "nc negativa"},
        {"C1", "R5", banco::proveedor_banco(3), "J", "100004", "R5", dia, dia, dia, 10.0, 11.6, 1.6, "anulado", 0.0, 0.0, nulo},
        {"C1", "R5", banco::proveedor_banco(4), "J", "100004", "R5", dia, dia, dia, 10.0, 11.6, 1.6, "PENDIENTE", 0.0, 0.0, "empate"},
        {"C1", "R6", banco::proveedor_banco(4), "J", "100004", "R6", dia, dia, dia, 10.0, 11.6, 1.6, "PENDIENTE", 0.0, 0.0, "empate"},
    };
    for (const QVariantList& v : documentos) c.ejecutar(enc + QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), v);
    const QList<QVariantList> renglones = {
        {"C1", "R1", banco::proveedor_banco(1), banco::articulo_banco(1), nulo, "G", nulo, nulo, nulo, 0.0},
        {"C1", "R2", banco::proveedor_banco(1), banco::articulo_banco(1), "negativo", "G", -2.0, 5.0, 16.0, -1.0},
        {"C1", "R2", banco::proveedor_banco(1), banco::articulo_banco(1), "negativo", "G", 2.0, -5.0, 16.0, 0.0},
        {"C2", "R3", banco::proveedor_banco(2), banco::articulo_banco(2), "nc", "G", 4.0, 10.0, 16.0, 1.0},
        {"C2", "R4", banco::proveedor_banco(2), banco::articulo_banco(2), "nc", "G", -4.0, -10.0, 16.0, -1.0},
        {"C1", "R5", banco::proveedor_banco(3), banco::articulo_banco(3), "anulado", "G", 1.0, 10.0, 16.0, 0.0},
        {"C1", "R5", banco::proveedor_banco(4), banco::articulo_banco(3), "empate", "G", 1.0, 10.0, 16.0, 0.0},
        {"C1", "R6", banco::proveedor_banco(4), banco::articulo_banco(3), "empate", "G", 1.0, 10.0, 16.0, 0.0},
    };
    for (const QVariantList& v : renglones) c.ejecutar(ren + QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), v);
    c.ejecutar(QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_monto, fl_porc, "
                              "fl_ajuste) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {"C1", "R6", banco::proveedor_banco(4), "C1", "R5", banco::proveedor_banco(4), 0.0, 0.5, 0.0});
}

// The articles of the period: their lines with the columns shown, by article and date, and the
// freight assigned to the documents of the period with the documents they come from (on MariaDB
// the lines' figures and date as the server's texts, as the report reads them).
void suelo_articulos_fletes(Conexion& c, const QDate& desde, const QDate& hasta) {
    const bool texto = !c.es_sqlite();
    const auto leida = [&](const char* columna) { return columna_leida(QLatin1String(columna), QLatin1String(columna).mid(2), texto); };
    banco::leer_filas_suelo(c, QStringLiteral("SELECT fl.fl_td, fl.fl_numero, fl.fl_td2, fl.fl_numero2, fl.fl_codprov2, fl.fl_monto, fl.fl_porc, "
                                              "fl.fl_ajuste, p.nombre, e.fecha_emision FROM fletes fl INNER JOIN proveedor p ON p.codprov = fl.fl_codprov "
                                              "INNER JOIN enccompra e ON e.tipo_doc = fl.fl_td2 AND e.numero = fl.fl_numero2 AND e.codprov = fl.fl_codprov2 "
                                              "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? ORDER BY fl.fl_id"),
                            {desde, hasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.codart, a.descripcion, r.desc_art, %1, %2, %3, r.total_aduana, e.tipo_doc, "
                                              "e.numero, e.codprov, %4, p.tipo, p.codigo, p.nombre, a.cc_compra, pc.descripcion, u.uni_des, "
                                              "t.td_nc FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart "
                                              "INNER JOIN enccompra e ON e.numero = r.numero AND e.tipo_doc = r.tipo_doc AND e.codprov = r.codprov "
                                              "INNER JOIN tipo_doc t ON t.td_tipo = r.tipo_doc INNER JOIN proveedor p ON p.codprov = e.codprov "
                                              "LEFT JOIN plan_cuentas pc ON pc.codigo = a.cc_compra LEFT JOIN unidad u ON u.uni_id = a.cod_uni "
                                              "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? AND t.td_venta = 0 "
                                              "AND (t.td_fiscal <> 0 OR t.td_pago <> 0) AND (e.status IS NULL OR e.status <> 'ANULADO') "
                                              "ORDER BY r.codart, a.descripcion, e.fecha_emision, e.numero, r.id_renglon")
                                       .arg(leida("r.cantidad"), leida("r.precio"), leida("r.porc_iva"), leida("e.fecha_emision")),
                            {desde, hasta.addDays(1)});
}
// The lines per document: the lines of the period with the columns shown, in the report's order
// (on MariaDB the figures and the date as the server's texts, as the report reads them).
void suelo_documento_detalle(Conexion& c, const QDate& desde, const QDate& hasta) {
    const bool texto = !c.es_sqlite();
    const auto leida = [&](const char* columna) { return columna_leida(QLatin1String(columna), QLatin1String(columna).mid(2), texto); };
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo, e.codigo, e.nombre, c.desc_art, %1, %2, %3, %4, a.status, a.numero, a.tipo_doc, "
                                              "b.cc_compra, c.codart, p.descripcion, d.td_nc FROM rencompra c INNER JOIN articulos b "
                                              "ON b.codigo = c.codart INNER JOIN enccompra a ON a.numero = c.numero AND a.tipo_doc = c.tipo_doc "
                                              "AND a.codprov = c.codprov INNER JOIN tipo_doc d ON d.td_tipo = c.tipo_doc INNER JOIN proveedor e "
                                              "ON e.codprov = a.codprov LEFT JOIN plan_cuentas p ON p.codigo = b.cc_compra "
                                              "WHERE (a.status IS NULL OR a.status <> 'ANULADO') AND a.fecha_declaracion >= ? "
                                              "AND a.fecha_declaracion < ? AND d.td_venta = 0 AND (d.td_fiscal <> 0 OR d.td_pago <> 0) "
                                              "ORDER BY a.fecha_emision, a.tipo_doc, a.numero, c.id_renglon")
                                       .arg(leida("c.precio"), leida("c.cantidad"), leida("c.porc_iva"), leida("a.fecha_emision")),
                            {desde, hasta.addDays(1)});
}

void medir(Conexion& c, const char* nombre, banco::DatosReportesCompras d) {
    const bool volcar = !qEnvironmentVariable("MORVEL_BENCH_VOLCADO").isEmpty();
    if (volcar) d.extra = [&](Conexion& x) { documentos_raros(x, d.inicio.addDays(100)); };
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 líneas de compra").arg(d.lineas)),
                    banco::medir_ms([&] { banco::cargar_datos_reportes_compras(c, d); }));

    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "articulos", "proveedor", "fletes", "tipo_doc"});
    const QDate desde = d.inicio, hasta = d.inicio.addDays(364);
    Hoja h;
    const auto volcado = [&](const char* que) {
        if (volcar) banco::volcar_hoja(h, QStringLiteral("%1.%2.%3").arg(QLatin1String(nombre), QLatin1String(que)).arg(d.lineas));
    };
    // each floor, the same floor with its rows stepped through unread, and the floor printed before
    const auto suelos = [&](const std::function<void()>& suelo, const char* anterior, const std::function<void()>& suelo_anterior) {
        banco::imprimir_suelo(nombre, banco::medir_mediana_ms(suelo));
        banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms(suelo); });
        banco::imprimir(nombre, anterior, banco::medir_mediana_ms(suelo_anterior));
    };
    const char* const kMenos = "  SQL simple, suelo anterior (menos columnas, sin orden)";
    const char* const kLineas = "  SQL simple, suelo anterior (los documentos y sus líneas sin leer)";
    const auto lineas = [&] { suelo_lineas(c, desde, hasta); };
    FiltrosComprasProveedor p{desde, hasta, true, false, false, QString()};
    banco::imprimir(nombre, "compras por proveedor detalladas", banco::medir_mediana_ms([&] { generar_compras_proveedor(c, h, p); }));
    volcado("proveedor_detalladas");
    suelos([&] { suelo_proveedor(c, desde, hasta); }, kMenos, [&] { suelo_documentos(c, desde, hasta); });
    p.productos = true;
    p.todos = true;
    banco::imprimir(nombre, "compras por proveedor, productos, todos", banco::medir_mediana_ms([&] { generar_compras_proveedor(c, h, p); }));
    volcado("proveedor_productos");
    suelos([&] { suelo_proveedor(c, desde, hasta, true, true); }, kLineas, lineas);
    FiltrosArticulosPeriodo a;
    a.ventas = false;
    a.desde = desde;
    a.hasta = hasta;
    a.todos = false;
    a.tasa_documento = true;
    a.listado_sin_impuesto = true;
    // (the texts each presentation writes: the line's text, the supplier, the article's
    // description, the listing's account, the supplier's identification)
    banco::imprimir(nombre, "compras por artículo resumido", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("articulo_resumido");
    suelos([&] { suelo_articulos(c, desde, hasta, "a.tipoart", {false, false, true, false, true}, false, false); }, kLineas, lineas);
    a.resumido = false;
    banco::imprimir(nombre, "compras por artículo detalle", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("articulo_detalle");
    suelos([&] { suelo_articulos(c, desde, hasta, "a.tipoart", {true, true, true, false, true}, false, false); }, kLineas, lineas);
    a.tasa_documento = false;
    a.grupo = GrupoArticulos::GrupoArticulo;
    banco::imprimir(nombre, "compras por grupo detallado", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("grupo_detallado");
    suelos([&] {
        suelo_articulos(c, desde, hasta, "a.gruart", {true, false, false, false, true}, true, false, "SELECT codigo, descripcion FROM tipoart");
    }, kLineas, lineas);
    a.resumido = true;
    a.grupo = GrupoArticulos::Presentacion;
    banco::imprimir(nombre, "compras por presentación resumido", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("presentacion_resumido");
    suelos([&] {
        suelo_articulos(c, desde, hasta, "a.cod_pre", {false, false, false, false, true}, true, false, "SELECT pre_id, pre_des FROM presentacion");
    }, kLineas, lineas);
    a.todos = true;
    a.grupo = GrupoArticulos::ListadoGeneral;
    banco::imprimir(nombre, "compras listado general", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("listado_general");
    suelos([&] { suelo_articulos(c, desde, hasta, "a.tipoart", {true, true, true, true, false}, false, true); }, kLineas, lineas);
    FiltrosArticulosComprasPeriodo f;
    f.desde = desde;
    f.hasta = hasta;
    banco::imprimir(nombre, "artículos en el período con fletes", banco::medir_mediana_ms([&] { generar_articulos_compras_periodo(c, h, f); }));
    volcado("articulos_fletes");
    suelos([&] { suelo_articulos_fletes(c, desde, hasta); }, "  SQL simple, suelo anterior (sin orden ni las columnas del reporte)",
           [&] { suelo_lineas(c, desde, hasta, true); });
    FiltrosComprasDocumento cd;
    cd.desde = desde;
    cd.hasta = hasta;
    banco::imprimir(nombre, "compras por documento resumido", banco::medir_mediana_ms([&] { llenar_compras_documento(c, h, cd); }));
    volcado("documento_resumido");
    suelos([&] { suelo_documento_resumido(c, desde, hasta); }, kMenos, [&] { suelo_documentos(c, desde, hasta); });
    cd.productos = true;
    cd.comentarios = true;
    banco::imprimir(nombre, "compras por documento, productos y comentarios", banco::medir_mediana_ms([&] { llenar_compras_documento(c, h, cd); }));
    volcado("documento_productos");
    suelos([&] { suelo_documento_resumido(c, desde, hasta, true); }, kLineas, lineas);
    cd.resumido = false;
    banco::imprimir(nombre, "compras por documento detalle", banco::medir_mediana_ms([&] { llenar_compras_documento(c, h, cd); }));
    volcado("documento_detalle");
    suelos([&] { suelo_documento_detalle(c, desde, hasta); }, "  SQL simple, suelo anterior (sin orden ni las columnas del reporte)", lineas);
    OpcionesAnuales o;
    o.lado = LadoAnual::Compras;
    o.anio = d.inicio.year();
    o.titulo = QStringLiteral("Resumen de Compras Anuales %1").arg(d.inicio.year());
    o.aplicar_dolar = true;
    banco::imprimir(nombre, "compras anuales", banco::medir_mediana_ms([&] { generar_reporte_anual(c, h, o); }));
    volcado("anuales");
    const QDate inicio_anio(d.inicio.year(), 1, 1), fin_anio(d.inicio.year(), 12, 31);
    suelos([&] { suelo_anuales(c, inicio_anio, fin_anio, false); }, kLineas, lineas);
    o.solo_fiscales = false;
    o.mostrar_cuenta = true;
    banco::imprimir(nombre, "compras anuales, pagos y cuenta contable", banco::medir_mediana_ms([&] { generar_reporte_anual(c, h, o); }));
    volcado("anuales_cuenta");
    suelos([&] { suelo_anuales(c, inicio_anio, fin_anio, true); }, kLineas, lineas);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto arg = [&](int i, int porDefecto) { return argc > i ? std::max(1, QString::fromLocal8Bit(argv[i]).toInt()) : porDefecto; };
    banco::DatosReportesCompras d;
    d.lineas = arg(1, 100000);
    d.proveedores = arg(2, 1000);
    d.articulos = arg(3, 2000);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer lines, suppliers and articles first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1}) {
        banco::DatosReportesCompras x = d;
        x.lineas = std::max(1, d.lineas / parte);
        x.proveedores = std::max(1, d.proveedores / parte);
        x.articulos = std::max(1, d.articulos / parte);
        banco::en_cada_base(conexion(), QStringLiteral("reportes_compras"), [&](const char* nombre) { medir(conexion(), nombre, x); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
