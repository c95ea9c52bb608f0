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
#include "core/ui/interfaz.h"
#include "reports/articulos_compras_periodo.h"
#include "reports/articulos_periodo.h"
#include "reports/compras_documento.h"
#include "reports/compras_proveedor.h"
#include "reports/ventas_anuales.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// The raw floors: the period's purchase documents with their suppliers and types, and (for the
// reports of lines) their lines with their articles, groups and presentations; the freight of
// the period for the articles' report.
void suelo_documentos(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, p.nombre, a.numcontrol, a.fecha_emision, a.fecha_vence, a.subtotal, "
                                        "a.total, a.tiva, a.status, a.dolar, a.descuento, t.td_nc FROM enccompra a INNER JOIN proveedor p "
                                        "ON p.codprov = a.codprov INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                                        "WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      {desde, hasta.addDays(1)});
}
// The report per supplier: its groups (supplier and identification) and the documents of the
// period with the columns it shows, in its order.
void suelo_proveedor(Conexion& c, const QDate& desde, const QDate& hasta) {
    const QString tablas = QStringLiteral(
        " FROM tipo_doc t INNER JOIN enccompra e ON t.td_tipo = e.tipo_doc INNER JOIN proveedor p ON p.codprov = e.codprov "
        "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? AND t.td_fiscal <> 0 AND (e.status IS NULL OR e.status <> 'ANULADO')");
    banco::leer_filas(c, QStringLiteral("SELECT DISTINCT e.tipo, e.codcli, p.nombre, p.codprov") + tablas +
                             QStringLiteral(" ORDER BY e.tipo, e.codcli, p.nombre, p.codprov"),
                      {desde, hasta.addDays(1)});
    banco::leer_filas(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov, e.tipo, e.codcli, e.fecha_emision, e.fecha_vence, e.numcontrol, "
                                        "e.subtotal, e.total, e.dolar, e.descuento, e.tiva, e.tiva_adi, e.status, e.porc_ret_islr, e.total_islr, "
                                        "e.ret_stndo, e.porc_ret_islr2, e.total_islr2, e.ret_stndo2, e.porc_ret_iva, t.td_nc, p.nombre") +
                             tablas + QStringLiteral(" ORDER BY e.tipo, e.codcli, e.fecha_declaracion, e.fecha_emision, e.numero"),
                      {desde, hasta.addDays(1)});
}
// The summary per document: the documents of the period with the columns it shows, in its order,
// each value read as the summary reads it.
void suelo_documento_resumido(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codprov, e.tipo, e.codigo, e.nombre, a.subtotal, a.total, a.tiva, a.fecha_emision, a.status, "
                                              "a.numero, a.tipo_doc, a.total_excento, a.comentarios, d.td_nc FROM enccompra a "
                                              "INNER JOIN tipo_doc d ON d.td_tipo = a.tipo_doc INNER JOIN proveedor e ON e.codprov = a.codprov "
                                              "WHERE (a.status IS NULL OR a.status <> 'ANULADO') AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                                              "AND d.td_venta = 0 AND (d.td_fiscal <> 0 OR d.td_pago <> 0) "
                                              "ORDER BY a.fecha_emision, a.tipo_doc, a.numero"),
                            {desde, hasta.addDays(1)});
}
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
// freight assigned to the documents of the period with the documents they come from.
void suelo_articulos_fletes(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT fl.fl_td, fl.fl_numero, fl.fl_td2, fl.fl_numero2, fl.fl_codprov2, fl.fl_monto, fl.fl_porc, "
                                        "fl.fl_ajuste, p.nombre, e.fecha_emision FROM fletes fl INNER JOIN proveedor p ON p.codprov = fl.fl_codprov "
                                        "INNER JOIN enccompra e ON e.tipo_doc = fl.fl_td2 AND e.numero = fl.fl_numero2 AND e.codprov = fl.fl_codprov2 "
                                        "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? ORDER BY fl.fl_id"),
                      {desde, hasta.addDays(1)});
    banco::leer_filas(c, QStringLiteral("SELECT r.codart, a.descripcion, r.desc_art, r.cantidad, r.precio, r.porc_iva, r.total_aduana, e.tipo_doc, "
                                        "e.numero, e.codprov, e.fecha_emision, p.tipo, p.codigo, p.nombre, a.cc_compra, pc.descripcion, u.uni_des, "
                                        "t.td_nc FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart "
                                        "INNER JOIN enccompra e ON e.numero = r.numero AND e.tipo_doc = r.tipo_doc AND e.codprov = r.codprov "
                                        "INNER JOIN tipo_doc t ON t.td_tipo = r.tipo_doc INNER JOIN proveedor p ON p.codprov = e.codprov "
                                        "LEFT JOIN plan_cuentas pc ON pc.codigo = a.cc_compra LEFT JOIN unidad u ON u.uni_id = a.cod_uni "
                                        "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? AND t.td_venta = 0 "
                                        "AND (t.td_fiscal <> 0 OR t.td_pago <> 0) AND (e.status IS NULL OR e.status <> 'ANULADO') "
                                        "ORDER BY r.codart, a.descripcion, e.fecha_emision, e.numero, r.id_renglon"),
                      {desde, hasta.addDays(1)});
}
// The lines per document: the lines of the period with the columns shown, in the report's order.
void suelo_documento_detalle(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT e.tipo, e.codigo, e.nombre, c.desc_art, c.precio, c.cantidad, c.porc_iva, a.fecha_emision, "
                                        "a.status, a.numero, a.tipo_doc, b.cc_compra, c.codart, p.descripcion, d.td_nc "
                                        "FROM rencompra c INNER JOIN articulos b ON b.codigo = c.codart "
                                        "INNER JOIN enccompra a ON a.numero = c.numero AND a.tipo_doc = c.tipo_doc AND a.codprov = c.codprov "
                                        "INNER JOIN tipo_doc d ON d.td_tipo = c.tipo_doc INNER JOIN proveedor e ON e.codprov = a.codprov "
                                        "LEFT JOIN plan_cuentas p ON p.codigo = b.cc_compra WHERE (a.status IS NULL OR a.status <> 'ANULADO') "
                                        "AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? AND d.td_venta = 0 "
                                        "AND (d.td_fiscal <> 0 OR d.td_pago <> 0) ORDER BY a.fecha_emision, a.tipo_doc, a.numero, c.id_renglon"),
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
    FiltrosComprasProveedor p{desde, hasta, true, false, false, QString()};
    banco::imprimir(nombre, "compras por proveedor detalladas", banco::medir_mediana_ms([&] { generar_compras_proveedor(c, h, p); }));
    volcado("proveedor_detalladas");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_proveedor(c, desde, hasta); }));
    banco::imprimir(nombre, "  SQL simple, suelo anterior (menos columnas, sin orden)", banco::medir_mediana_ms([&] { suelo_documentos(c, desde, hasta); }));
    p.productos = true;
    p.todos = true;
    banco::imprimir(nombre, "compras por proveedor, productos, todos", banco::medir_mediana_ms([&] { generar_compras_proveedor(c, h, p); }));
    volcado("proveedor_productos");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    FiltrosArticulosPeriodo a;
    a.ventas = false;
    a.desde = desde;
    a.hasta = hasta;
    a.todos = false;
    a.tasa_documento = true;
    a.listado_sin_impuesto = true;
    banco::imprimir(nombre, "compras por artículo resumido", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("articulo_resumido");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.resumido = false;
    banco::imprimir(nombre, "compras por artículo detalle", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("articulo_detalle");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.tasa_documento = false;
    a.grupo = GrupoArticulos::GrupoArticulo;
    banco::imprimir(nombre, "compras por grupo detallado", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("grupo_detallado");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.resumido = true;
    a.grupo = GrupoArticulos::Presentacion;
    banco::imprimir(nombre, "compras por presentación resumido", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("presentacion_resumido");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.todos = true;
    a.grupo = GrupoArticulos::ListadoGeneral;
    banco::imprimir(nombre, "compras listado general", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, a); }));
    volcado("listado_general");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    FiltrosArticulosComprasPeriodo f;
    f.desde = desde;
    f.hasta = hasta;
    banco::imprimir(nombre, "artículos en el período con fletes", banco::medir_mediana_ms([&] { generar_articulos_compras_periodo(c, h, f); }));
    volcado("articulos_fletes");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_articulos_fletes(c, desde, hasta); }));
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sin orden ni las columnas del reporte)",
                    banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta, true); }));
    FiltrosComprasDocumento cd;
    cd.desde = desde;
    cd.hasta = hasta;
    banco::imprimir(nombre, "compras por documento resumido", banco::medir_mediana_ms([&] { llenar_compras_documento(c, h, cd); }));
    volcado("documento_resumido");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_documento_resumido(c, desde, hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_documento_resumido(c, desde, hasta); }); });
    banco::imprimir(nombre, "  SQL simple, suelo anterior (menos columnas, sin orden)", banco::medir_mediana_ms([&] { suelo_documentos(c, desde, hasta); }));
    cd.productos = true;
    cd.comentarios = true;
    banco::imprimir(nombre, "compras por documento, productos y comentarios", banco::medir_mediana_ms([&] { llenar_compras_documento(c, h, cd); }));
    volcado("documento_productos");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    cd.resumido = false;
    banco::imprimir(nombre, "compras por documento detalle", banco::medir_mediana_ms([&] { llenar_compras_documento(c, h, cd); }));
    volcado("documento_detalle");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_documento_detalle(c, desde, hasta); }));
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sin orden ni las columnas del reporte)",
                    banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    OpcionesAnuales o;
    o.lado = LadoAnual::Compras;
    o.anio = d.inicio.year();
    o.titulo = QStringLiteral("Resumen de Compras Anuales %1").arg(d.inicio.year());
    o.aplicar_dolar = true;
    banco::imprimir(nombre, "compras anuales", banco::medir_mediana_ms([&] { generar_reporte_anual(c, h, o); }));
    volcado("anuales");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
    o.solo_fiscales = false;
    o.mostrar_cuenta = true;
    banco::imprimir(nombre, "compras anuales, pagos y cuenta contable", banco::medir_mediana_ms([&] { generar_reporte_anual(c, h, o); }));
    volcado("anuales_cuenta");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_lineas(c, desde, hasta); }));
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
