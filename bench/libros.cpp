// Legal IVA books: the sales book and the national purchase book in both orders, the IVA
// withholding summary and the RETIVA file over a month of sales invoices and multi-rate purchases.
// Each purchase carries an IVA withholding. Each figure is printed beside the bare SELECTs of its rows
// (the RETIVA file's floor also writes its bytes forced to disk, as the program must), at ten times
// fewer documents and then at the sizes asked; each book also beside the cost of writing
// as many plain numbers into a sheet as it has cells (a separate line, not part of the floor).
//   bench_libros [sales] [purchases]   (default 20000 5000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each sheet to compare two builds.
//   MORVEL_BENCH_REPETIR=N prints the median of N runs of each figure.
//   MORVEL_BENCH_VARIADAS=1 adds odd sales (invoice numbers with blanks, letters and signs, Null and
//   empty ones, a type whose masks are not of zeros, annulled documents and credit notes).
#include "banco.h"
#include "suelos_ventas.h"
#include "volcado.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/libros_fiscales.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "taxes/archivo_retenciones_iva.h"
#include "taxes/libro_compras.h"
#include "taxes/libro_ventas.h"
#include "taxes/resumen_retenciones_iva.h"

#include <QApplication>
#include <QSaveFile>

#include <iterator>
#include <memory>
#include <vector>

using namespace morvel;

namespace {

const QDate kDesde(2025, 3, 1), kHasta(2025, 3, 31);

void tipo(Conexion& c, const char* codigo, int venta, int nc) {
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, "
                              "td_automatico, td_pago, td_ne) VALUES (?, ?, ?, -1, 0, ?, 0, 0, 0, 0)"),
               {QString::fromLatin1(codigo), QString::fromLatin1(codigo), venta, nc});
}

void preparar(Conexion& c, int ventas, int compras) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    for (const auto& [letra, valor] : {std::pair{"A", 16.0}, std::pair{"B", 8.0}})
        c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES (?, ?, ?)"),
                   {QString::fromLatin1(letra), QDate(2020, 1, 1), valor});
    // the IVA withholding every purchase of the month carries
    c.ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc) VALUES (1, 'Retención IVA 75%', 75)"));
    tipo(c, "BV", -1, 0);
    tipo(c, "BN", -1, -1);
    tipo(c, "BC", 0, 0);
    tipo(c, "BD", 0, -1);  // a purchase credit note
    for (int i = 0; i < 500; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('J', ?, ?)"),
                   {QString::number(10000 + i), QStringLiteral("Cliente %1").arg(i)});
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, 'J', ?, ?)"),
                   {QStringLiteral("P%1").arg(i), QString::number(30000 + i),
                    // names in mixed letter case
                    (i % 3 == 1 ? QStringLiteral("PROVEEDOR %1") : i % 3 == 2 ? QStringLiteral("proveedor %1") : QStringLiteral("Proveedor %1")).arg(i)});
    }
    for (int i = 0; i < ventas; ++i) {
        const QDate dia(2025, 3, 1 + i % 31);
        const bool nota = i % 50 == 0;
        // some documents of February withheld in March (the book's adjustment part)
        const bool anterior = i % 60 == 7;
        const bool retenida = i % 4 == 0 || anterior;
        const QDate emision = anterior ? QDate(2025, 2, 1 + i % 28) : dia;
        // some amounts stored negative, some Null, some documents with an additional-rate part, some
        // control numbers shared with the document 31 before (the same day)
        const double signo = i % 23 == 6 ? -1 : 1;
        const bool nulos = i % 29 == 8;
        const bool adicional = i % 17 == 4;
        const int control = i >= 31 && i % 13 == 0 ? i - 30 : i + 1;
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, num_fact, numcontrol, "
                                  "subtotal, texcenta, tiva, piva, total, porc_ret_iva, porc_ret_islr, fecha_iva, nro_comp_iva, "
                                  "fecha_dec_iva, biva_red, piva_red, tiva_red, numeroa, tipo_doca, status, descuento, factor, "
                                  "fecha_islr2, var_iva, contado, inicial, biva_adi, piva_adi, tiva_adi) "
                                  "VALUES (?, ?, 'J', ?, ?, ?, ?, ?, ?, ?, 16, ?, ?, 0, ?, ?, ?, ?, ?, 0, 0, '', ?, ?, 1, ?, "
                                  "0, 0, 0, ?, ?, ?)"),
                   {nota ? QStringLiteral("BN") : QStringLiteral("BV"), i + 1, QString::number(10000 + i % 500), emision,
                    QString::number(i + 1), QString::number(control), signo * 100, nulos ? QVariant() : QVariant(signo * 10),
                    signo * 16, signo * 126, retenida ? 75 : 0, retenida ? QVariant(dia) : QVariant(),
                    retenida ? QVariant(QStringLiteral("C%1").arg(i)) : QVariant(), dia, nulos ? QVariant() : QVariant(0.0),
                    nulos ? QVariant() : QVariant(0.0), i % 97 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("PROCESADA"),
                    nulos ? QVariant() : QVariant(0.0), emision, adicional ? 40.0 : 0.0, adicional ? 15.0 : 0.0,
                    adicional ? 6.0 : 0.0});
        // IGTF rows of some sales: inexact amounts whose sum depends on their order, a negative one,
        // one of another month
        if (i % 7 == 3)
            for (const auto& [adic, fecha] : {std::pair{0.1, dia}, std::pair{0.7, dia}, std::pair{1e7 + 0.3, dia},
                                              std::pair{-0.2, dia}, std::pair{5.0, dia.addMonths(1)}})
                c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic, "
                                          "fi_fecha) VALUES (?, ?, '', '', 1, 0, 3, ?, ?)"),
                           {nota ? QStringLiteral("BN") : QStringLiteral("BV"), i + 1, adic, fecha});
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // odd sales of one day, tied on it and on their control numbers with the others: a type whose
        // masks are not of zeros (the invoice's with blanks around it), invoice numbers with blanks,
        // letters, signs, an exponent, Null and empty; Null and zero control numbers; annulled ones
        // (one in lower case, one with a Null status), credit notes, one of an earlier month withheld
        // in this one
        tipo(c, "BX", -1, 0);
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET mask_factura = ' 0000 ', mask_control = '#,##0' WHERE td_tipo = 'BX'"));
        const QVariant nulo;
        const std::vector<QVariant> numeros = banco::numeros_factura_raros();
        const char* tipos[] = {"BV", "BN", "BX"};
        for (int k = 0; k < int(numeros.size()); ++k) {
            const QDate dia(2025, 3, 10), emision = k == 5 ? QDate(2025, 2, 27) : dia;
            const QVariant estado = banco::estado_venta_raro(k, QVariant(QStringLiteral("PROCESADA")));
            c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, num_fact, numcontrol, "
                                      "subtotal, texcenta, tiva, piva, total, porc_ret_iva, porc_ret_islr, fecha_iva, nro_comp_iva, "
                                      "fecha_dec_iva, biva_red, piva_red, tiva_red, numeroa, tipo_doca, status, descuento, factor, "
                                      "fecha_islr2, var_iva, contado, inicial, biva_adi, piva_adi, tiva_adi) "
                                      "VALUES (?, ?, 'J', ?, ?, ?, ?, 100, 0, 16, 16, 116, 75, 0, ?, ?, ?, 0, 0, 0, ?, ?, ?, 0, 1, ?, "
                                      "0, 0, 0, 0, 0, 0)"),
                       {QLatin1String(tipos[k % 3]), 900000 + k, QString::number(10000 + k), emision, numeros[k],
                        k % 5 == 0 ? nulo : QVariant(k == 3 ? 0 : 10 + k), dia, k == 4 ? QVariant(QString("")) : QVariant(QStringLiteral("X%1").arg(k)),
                        dia, k % 3 == 1 ? QVariant(k) : nulo, k % 3 == 1 ? QVariant(QStringLiteral("BV")) : QVariant(QString("")), estado, emision});
        }
    }
    for (int i = 0; i < compras; ++i) {
        const QDate dia(2025, 3, 1 + i % 31);
        // some numbers and control numbers shared with the document 31 before (the same day, another
        // supplier), some annulled documents and some credit notes
        const QString numero = QStringLiteral("F%1").arg(i >= 31 && i % 13 == 0 ? i - 30 : i + 1);
        const QString prov = QStringLiteral("P%1").arg(i % 500);
        const QString control = QStringLiteral("00-%1").arg(i >= 31 && i % 7 == 0 ? i - 30 : i + 1);
        const QString tipo_compra = i % 45 == 2 ? QStringLiteral("BD") : QStringLiteral("BC");
        const QString estado = i % 37 == 5 ? QStringLiteral("ANULADO") : QStringLiteral("PROCESADO");
        // some documents with an additional-rate part (the one the book shows the IGTF on), some with a
        // Null exempt amount, some stored negative
        const bool adicional = i % 17 == 4;
        const double signo = i % 23 == 6 ? -1 : 1;
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, "
                                  "fecha_declaracion, subtotal, total_excento, tiva, piva, total, porc_ret_iva, porc_ret_islr, "
                                  "fecha_iva, nro_comp_iva, biva_red, piva_red, tiva_red, ncre, dpro, factor, status, biva_adi, "
                                  "piva_adi, tiva_adi, fecha_islr2, ret_iva) "
                                  "VALUES (?, ?, ?, 'J', ?, ?, ?, ?, ?, ?, ?, 16, ?, 75, 0, ?, ?, 300, 8, 24, 0, 0, 1, "
                                  "?, ?, ?, ?, ?, 1)"),
                   {tipo_compra, numero, prov, prov, control, dia, dia, signo * 1300, i % 29 == 8 ? QVariant() : QVariant(0.0),
                    signo * 184, signo * 1484, dia, QStringLiteral("R%1").arg(i), estado, adicional ? 200.5 : 0.0,
                    adicional ? 15.0 : 0.0, adicional ? 30.075 : 0.0, dia});
        // IGTF rows of some documents: inexact amounts whose sum depends on their order, a negative one,
        // one of another month, one whose number differs in letter case
        if (i % 6 == 4 || adicional)
            for (const auto& [adic, fecha, doc] : {std::tuple{0.1, dia, numero}, std::tuple{0.7, dia, numero},
                                                   std::tuple{1e7 + 0.3, dia, numero}, std::tuple{-0.2, dia, numero},
                                                   std::tuple{5.0, dia.addMonths(1), numero}, std::tuple{0.3, dia, numero.toLower()}})
                c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic, "
                                          "fi_fecha) VALUES (?, 0, ?, ?, 1, 0, 3, ?, ?)"),
                           {tipo_compra, doc, prov, adic, fecha});
        for (const auto& [letra, precio, porc] : {std::tuple{"A", 1000.0, 16.0}, std::tuple{"B", 300.0, 8.0}})
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                                      "VALUES (?, ?, ?, NULL, ?, 1, ?, ?)"),
                       {tipo_compra, numero, prov, QString::fromLatin1(letra), precio, porc});
        // some documents with more lines at one rate, whose sums depend on their order
        if (i % 10 == 3)
            for (const auto& [letra, precio] : {std::pair{"A", 0.1}, std::pair{"A", 0.7}, std::pair{"A", 1e7 + 0.3}, std::pair{"C", 0.3}})
                c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                                          "VALUES (?, ?, ?, NULL, ?, 3, ?, 16)"),
                           {tipo_compra, numero, prov, QString::fromLatin1(letra), precio});
    }
    t.confirmar();
}

// The former floors, printed below the floors: bare SELECTs of the books' rows whose values the
// driver types. The month's sales documents with their clients and document types and the earlier
// documents withheld in the month, in the book's order, and the month's IGTF rows.
void suelo_ventas(Conexion& c) {
    const QString columnas = QStringLiteral(
        "SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.fecha_emision, a.num_fact, a.numcontrol, a.factor, a.total, "
        "a.subtotal, a.tiva, a.texcenta, a.piva, a.tipo_doca, a.numeroa, a.status, a.porc_ret_iva, a.descuento, a.fecha_iva, "
        "a.fecha_dec_iva, a.nro_comp_iva, a.biva_red, a.piva_red, a.biva_adi, a.piva_adi, a.tiva_adi, k.razonsocial, t.td_nc, "
        "t.td_nd, t.mask_factura, t.mask_control FROM encventa a INNER JOIN clientes k ON k.tipo = a.tipo AND k.codigo = a.codcli "
        "INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc");
    const QString orden = QStringLiteral(
        " ORDER BY a.fecha_emision, a.numcontrol, a.factor, a.tipo, a.codcli, a.tipo_doc, a.num_fact, a.total, a.subtotal, "
        "a.tiva, a.texcenta, a.piva, a.tipo_doca, a.numeroa, a.numero");
    banco::leer_filas_suelo(c, columnas + QStringLiteral(" WHERE a.fecha_emision < ? AND a.fecha_iva >= ? AND a.fecha_iva < ? "
                                                         "AND a.porc_ret_iva > 0") + orden,
                            {kDesde, kDesde, kHasta.addDays(1)});
    banco::leer_filas_suelo(c, columnas + QStringLiteral(" WHERE a.fecha_emision >= ? AND a.fecha_emision < ?") + orden,
                            {kDesde, kHasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT fi_td, fi_nro, fi_adic FROM factura_igtf WHERE fi_fecha >= ? AND fi_fecha < ?"),
                            {kDesde, kHasta.addDays(1)});
}

// The floors of the IVA withholding summary and of the RETIVA file: the lines of the purchases
// withheld in the month with the columns each result shows or counts, read in the order it
// lists them (by document and rate; the summary with its supplier, IVA supplier and withholding,
// and the month's annulled vouchers). The summary's last sort, by voucher, is the program's.
void suelo_lineas_retenidas(Conexion& c, const char* columnas, const char* uniones = "") {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT %1 FROM enccompra a INNER JOIN rencompra d ON d.tipo_doc = a.tipo_doc AND "
                                              "d.numero = a.numero AND d.codprov = a.codprov %2 LEFT JOIN proveedor e ON e.codprov = a.proviva "
                                              "WHERE d.porc_iva <> 0 AND a.porc_ret_iva <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? "
                                              "ORDER BY a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva")
                             .arg(QLatin1String(columnas), QLatin1String(uniones)),
                            {kDesde, kHasta.addDays(1)});
}

void suelo_resumen_retenciones(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo = 0 AND ra_fecha >= ? AND ra_fecha < ?"),
                            {kDesde, kHasta.addDays(1)});
    suelo_lineas_retenidas(c,
                           "a.tipo_doc, a.numero, a.codprov, p.tipo, p.codigo, a.numcontrol, p.nombre, a.porc_ret_iva, b.ret_descripcion, "
                           "a.fecha_emision, a.fecha_iva, a.nro_comp_iva, a.piva_adi, a.tiva_adi, a.status, d.porc_iva, d.tipo_iva, "
                           "d.precio, d.cantidad, e.tipo, e.codigo, e.nombre",
                           "INNER JOIN ret_iva b ON b.ret_id = a.ret_iva INNER JOIN proveedor p ON p.codprov = a.codprov");
}

void suelo_archivo_retenciones(Conexion& c) {
    suelo_lineas_retenidas(c, "a.tipo_doc, a.numero, a.codprov, a.fecha_emision, a.tipo, a.codcli, a.numcontrol, a.numeroa, "
                              "a.nro_comp_iva, a.total_excento, a.porc_ret_iva, a.piva_adi, a.tiva_adi, e.codprov, e.tipo, e.codigo, "
                              "d.porc_iva, d.tipo_iva, d.precio, d.cantidad");
}

// The purchases declared in the month with the columns the book by document shows or counts, their
// suppliers and document types, in the book's order (on MariaDB its ties follow type and supplier),
// and the month's IGTF summed by document.
void suelo_compras_documentos(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.factor, a.fecha_emision, p.tipo, p.codigo, p.nombre, a.tipo_doc, a.numero, a.numcontrol, "
                                              "a.total, a.total_excento, a.subtotal, a.tiva, a.piva, a.numeroa, a.nro_comp_iva, a.porc_ret_iva, "
                                              "a.piva_red, a.biva_red, a.tiva_red, a.biva_adi, a.piva_adi, a.tiva_adi, a.cod_exped, a.ncre, "
                                              "a.fecha_iva, a.status, t.td_nc, t.td_nd FROM enccompra a INNER JOIN proveedor p ON p.codprov = a.codprov "
                                              "INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                                              "ORDER BY a.fecha_emision, a.numcontrol, a.numero") +
                             (!c.es_sqlite() ? QStringLiteral(", a.tipo_doc, a.codprov") : QString()),
                            {kDesde, kHasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT fi_cpr, fi_td, fi_doc, SUM(fi_adic) FROM factura_igtf WHERE fi_fecha >= ? "
                                              "AND fi_fecha < ? GROUP BY fi_cpr, fi_td, fi_doc"),
                            {kDesde, kHasta.addDays(1)});
}

// The withholdings of the book by withholding voucher: one row per document and line rate with the
// IVA of its lines summed and the columns the row shows, in the book's order, and the month's
// annulled vouchers. With the documents of the book by document, what that book reads.
void suelo_compras_comprobantes(Conexion& c) {
    suelo_compras_documentos(c);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.numcontrol, a.numeroa, a.fecha_iva, a.nro_comp_iva, "
                                              "a.porc_ret_iva, a.piva_adi, a.tiva_adi, a.tiva_red, a.ncre, a.factor, a.status, p.tipo, p.codigo, "
                                              "p.nombre, d.porc_iva, SUM(d.precio * d.cantidad * d.porc_iva / 100) FROM enccompra a "
                                              "INNER JOIN rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero AND d.codprov = a.codprov "
                                              "INNER JOIN proveedor p ON p.codprov = a.codprov INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                                              "WHERE d.porc_iva <> 0 AND a.porc_ret_iva <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? "
                                              "GROUP BY a.tipo_doc, a.numero, a.codprov, a.numcontrol, a.numeroa, a.fecha_iva, a.nro_comp_iva, a.porc_ret_iva, "
                                              "a.piva_adi, a.tiva_adi, a.tiva_red, a.ncre, a.factor, a.status, p.tipo, p.codigo, p.nombre, d.porc_iva "
                                              "ORDER BY a.nro_comp_iva, d.porc_iva, a.tipo_doc, a.numero, a.codprov"),
                            {kDesde, kHasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo = 0 AND ra_fecha >= ? AND ra_fecha < ?"),
                            {kDesde, kHasta.addDays(1)});
}

// The floors: the statements each book sends, as it builds them (the same tables, conditions, order
// and, on MariaDB, the dates and amounts as the server's texts), every value of their rows read.
// The sales book (by document and by voucher): its two parts, the earlier documents withheld in
// the month and the month's documents, each with its IGTF.
void suelo_libro_ventas(Conexion& c) {
    for (const QString& sql : armar_sql_partes_libro_ventas(QString(), kDesde, kHasta, QString())) banco::leer_filas_suelo(c, sql);
}

// The purchases declared in the month as the purchase books read them: with `declaracion` the day
// declared among their figures (the book by document), without it (by voucher) left out.
void suelo_documentos_compras(Conexion& c, bool declaracion) {
    const Sesion& s = sesion();
    const QString condicion = QStringLiteral(" AND enccompra.fecha_declaracion >= %1 AND enccompra.fecha_declaracion < %2")
                                  .arg(s.fecha_sql(kDesde), s.fecha_sql(kHasta.addDays(1)));
    if (c.es_sqlite()) {
        banco::leer_filas_suelo(c, armar_sql_libro_compras(QString(), condicion, kDesde, kHasta));
        return;
    }
    QStringList cifras;
    for (const char* n : {"factor", "fecha_emision", "total", "total_excento", "subtotal", "tiva", "piva", "porc_ret_iva", "piva_red",
                          "biva_red", "tiva_red", "biva_adi", "piva_adi", "tiva_adi", "fecha_iva"})
        cifras << QStringLiteral("enccompra.") + QLatin1String(n);
    if (declaracion) cifras << QStringLiteral("enccompra.fecha_declaracion");
    cifras << igtf_sql_libro_compras(kDesde, kHasta);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT proveedor.tipo, proveedor.codigo, proveedor.nombre AS razonsocial, enccompra.tipo_doc, "
                                              "enccompra.numero AS num_fact, enccompra.numcontrol, enccompra.numeroa, enccompra.nro_comp_iva, "
                                              "enccompra.cod_exped, enccompra.status, tipo_doc.td_nc, tipo_doc.td_nd, enccompra.ncre, ") +
                                   cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras") +
                                   desde_sql_libro_compras(QString(), condicion, kDesde, kHasta));
}

// The month's annulled IVA withholding vouchers.
void suelo_vouchers_anulados(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo = 0 AND ra_fecha >= ? AND ra_fecha < ?"),
                            {kDesde, kHasta.addDays(1)});
}

// The purchase book by withholding voucher: its documents, one row per withheld document and line
// rate with the IVA of its lines summed, and the annulled vouchers.
void suelo_libro_compras_comprobantes(Conexion& c) {
    suelo_documentos_compras(c, false);
    const Sesion& s = sesion();
    const QString resto =
        QStringLiteral(" FROM ((enccompra a %1 rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero AND d.codprov = a.codprov) "
                       "%1 proveedor b ON b.codprov = a.codprov) %1 tipo_doc c ON c.td_tipo = a.tipo_doc WHERE d.porc_iva <> 0 "
                       "AND a.porc_ret_iva <> 0 AND a.fecha_iva >= %2 AND a.fecha_iva < %3 GROUP BY a.tipo_doc, a.numero, a.codprov, "
                       "a.numcontrol, a.numeroa, a.fecha_iva, a.nro_comp_iva, a.porc_ret_iva, a.piva_adi, a.tiva_adi, a.biva_adi, "
                       "a.tiva_red, a.ncre, a.factor, a.status, b.tipo, b.codigo, b.nombre, d.porc_iva")
            .arg(c.es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN"), s.fecha_sql(kDesde),
                 s.fecha_sql(kHasta.addDays(1)));
    banco::leer_filas_suelo(
        c, consulta_agrupada_cifras_texto(
               c,
               QStringList{"a.tipo_doc", "a.numero", "a.codprov", "a.numcontrol", "a.numeroa", "a.fecha_iva", "a.nro_comp_iva",
                           "a.porc_ret_iva", "a.piva_adi", "a.tiva_adi", "a.biva_adi", "a.tiva_red", "a.ncre", "a.factor", "a.status",
                           "b.tipo", "b.codigo", "b.nombre", "d.porc_iva",
                           columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad * d.porc_iva / 100)"), 9) +
                               QStringLiteral(" AS iva_tasa")},
               resto,
               QStringList{"fecha_iva", "porc_ret_iva", "piva_adi", "tiva_adi", "biva_adi", "tiva_red", "ncre", "factor", "porc_iva",
                           "iva_tasa"},
               QStringLiteral("a.nro_comp_iva, d.porc_iva, a.tipo_doc, a.numero, a.codprov")));
    suelo_vouchers_anulados(c);
}

// The document types that are credit notes and debit notes.
void suelo_tipos_notas(Conexion& c) {
    for (const char* columna : {"td_nc", "td_nd"})
        banco::leer_filas_suelo(c, QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE %1 = ?").arg(QLatin1String(columna)), {-1});
}

// The IVA withholding summary of the purchases: the credit-note types, the annulled vouchers and
// one row per withheld document and (rate, letter) with its withholding summed.
void suelo_resumen_iva(Conexion& c) {
    suelo_tipos_notas(c);
    suelo_vouchers_anulados(c);
    banco::leer_filas_suelo(
        c,
        consulta_agrupada_cifras_texto(
            c,
            QStringList{"a.tipo_doc", "a.numero", "a.codprov", "c.tipo", "c.codigo", "a.numcontrol", "c.nombre", "a.porc_ret_iva",
                        "b.ret_descripcion", "a.fecha_emision", "a.fecha_iva", "a.nro_comp_iva", "a.piva_adi", "a.tiva_adi", "a.status",
                        "a.biva_adi", "d.porc_iva", "d.tipo_iva", "e.tipo AS etipo", "e.codigo AS ecodigo", "e.nombre AS enombre",
                        columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad * d.porc_iva / 100 * a.porc_ret_iva / 100)"), 13) +
                            QStringLiteral(" AS retenido")},
            QStringLiteral(" FROM enccompra a INNER JOIN rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero AND d.codprov = a.codprov "
                           "INNER JOIN ret_iva b ON a.ret_iva = b.ret_id INNER JOIN proveedor c ON a.codprov = c.codprov "
                           "LEFT JOIN proveedor e ON e.codprov = a.proviva WHERE d.porc_iva <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? "
                           "AND a.porc_ret_iva <> 0 GROUP BY a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva"),
            QStringList{"porc_ret_iva", "fecha_emision", "fecha_iva", "piva_adi", "tiva_adi", "biva_adi", "porc_iva", "retenido"},
            QStringLiteral("a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva")),
        {kDesde, kHasta.addDays(1)});
}

// The RETIVA file's reads: the note types and one row per withheld document and (rate, letter)
// with its base, IVA and total summed.
void suelo_retiva(Conexion& c) {
    suelo_tipos_notas(c);
    banco::leer_filas_suelo(
        c,
        consulta_agrupada_cifras_texto(
            c,
            QStringList{"a.tipo_doc", "a.numero", "a.codprov", "a.fecha_emision", "a.tipo", "a.codcli", "a.numcontrol", "a.numeroa",
                        "a.nro_comp_iva", "a.total_excento", "a.porc_ret_iva", "a.piva_adi", "a.tiva_adi", "a.biva_adi",
                        "e.codprov AS eprov", "e.tipo AS etipo", "e.codigo AS ecodigo", "d.porc_iva", "d.tipo_iva",
                        columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad)"), 5) + QStringLiteral(" AS base"),
                        columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad * d.porc_iva / 100)"), 9) + QStringLiteral(" AS iva"),
                        columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad * (1 + d.porc_iva / 100))"), 9) +
                            QStringLiteral(" AS total")},
            QStringLiteral(" FROM enccompra a %1 rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero AND d.codprov = a.codprov "
                           "LEFT JOIN proveedor e ON e.codprov = a.proviva WHERE d.porc_iva <> 0 AND a.porc_ret_iva <> 0 "
                           "AND a.fecha_iva >= ? AND a.fecha_iva < ? GROUP BY a.fecha_emision, a.tipo_doc, a.numero, a.codprov, "
                           "d.porc_iva, d.tipo_iva")
                .arg(c.es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN")),
            QStringList{"fecha_emision", "total_excento", "porc_ret_iva", "piva_adi", "tiva_adi", "biva_adi", "porc_iva", "base", "iva",
                        "total"},
            QStringLiteral("a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva")),
        {kDesde, kHasta.addDays(1)});
}

// The former floor's line: other rows, their values typed by the driver.
void imprimir_anterior(const char* backend, const std::function<void()>& suelo) {
    banco::imprimir(backend, "    suelo anterior: otras filas, valores tipados por el controlador", banco::medir_mediana_ms(suelo));
}

// Apart from the floor: as many plain numbers written into a sheet as the book has cells in its
// rows (rows times columns), with no format, style or height: the least a sheet costs.
void valores_en_hoja(const char* backend, int filas, int columnas) {
    Hoja h;
    banco::imprimir(backend, "  plain values into a sheet (not the floor)", banco::medir_mediana_ms([&] {
                        for (int f = 1; f <= filas; ++f)
                            for (int c = 1; c <= columnas; ++c) h.escribir_numero(c, f, f + c);
                    }));
}

void medir(Conexion& c, const char* backend, int ventas, int compras) {
    preparar(c, ventas, compras);
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "ret_iva", "proveedor", "encventa", "renventa", "clientes"});
    OpcionesLibroVentas v;
    v.desde = kDesde;
    v.hasta = kHasta;
    v.van_vienen = true;
    OpcionesLibroCompras p;
    p.desde = kDesde;
    p.hasta = kHasta;
    int lineas = 0;
    // each run of a book on a new sheet, as the window fills its own (the sheets dropped after the runs)
    std::vector<std::unique_ptr<Hoja>> hojas;
    const auto nueva = [&]() -> Hoja& { return *hojas.emplace_back(std::make_unique<Hoja>()); };
    {
        hojas.clear();
        banco::imprimir(backend, "sales book by document", banco::medir_mediana_ms([&] {
                            preparar_resumen_libro_ventas();
                            lineas = llenar_libro_ventas(nueva(), v);
                        }));
        std::printf("%-8s %-50s %10d\n", backend, "  lines", lineas);
        const Hoja& h = *hojas.back();
        banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_libro_ventas(c); }));
        imprimir_anterior(backend, [&] { suelo_ventas(c); });
        valores_en_hoja(backend, h.filas(), 21);
        banco::volcar_hoja(h, QStringLiteral("%1_%2_ventas_documento").arg(QLatin1String(backend)).arg(ventas));
    }
    {
        hojas.clear();
        banco::imprimir(backend, "sales book by withholding voucher", banco::medir_mediana_ms([&] {
                            preparar_resumen_libro_ventas();
                            lineas = llenar_libro_ventas_por_comprobante(nueva(), v);
                        }));
        std::printf("%-8s %-50s %10d\n", backend, "  lines", lineas);
        const Hoja& h = *hojas.back();
        banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_libro_ventas(c); }));
        imprimir_anterior(backend, [&] { suelo_ventas(c); });
        valores_en_hoja(backend, h.filas(), 21);
        banco::volcar_hoja(h, QStringLiteral("%1_%2_ventas_comprobante").arg(QLatin1String(backend)).arg(ventas));
    }
    {
        hojas.clear();
        banco::imprimir(backend, "purchase book by document with its summary", banco::medir_mediana_ms([&] {
                            preparar_resumen_libro_compras();
                            lineas = llenar_libro_compras(nueva(), p);
                            acumular_resumen_desde_grilla(*hojas.back(), false);
                            agregar_resumen_libro_iva(*hojas.back(), 6, QStringLiteral("COMPRAS"));
                        }));
        std::printf("%-8s %-50s %10d\n", backend, "  documents", lineas);
        const Hoja& h = *hojas.back();
        banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_documentos_compras(c, true); }));
        imprimir_anterior(backend, [&] { suelo_compras_documentos(c); });
        valores_en_hoja(backend, h.filas(), 25);
        banco::volcar_hoja(h, QStringLiteral("%1_%2_compras_documento").arg(QLatin1String(backend)).arg(ventas));
    }
    {
        hojas.clear();
        banco::imprimir(backend, "purchase book by withholding voucher", banco::medir_mediana_ms([&] {
                            preparar_resumen_libro_compras();
                            lineas = llenar_libro_compras_por_comprobante(nueva(), p);
                            acumular_resumen_desde_grilla(*hojas.back(), false);
                        }));
        std::printf("%-8s %-50s %10d\n", backend, "  lines", lineas);
        const Hoja& h = *hojas.back();
        banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_libro_compras_comprobantes(c); }));
        imprimir_anterior(backend, [&] { suelo_compras_comprobantes(c); });
        valores_en_hoja(backend, h.filas(), 25);
        banco::volcar_hoja(h, QStringLiteral("%1_%2_compras_comprobante").arg(QLatin1String(backend)).arg(ventas));
    }
    FiltroResumenIva f;
    f.compras = true;
    f.desde = kDesde;
    f.hasta = kHasta;
    ResumenIva resumen;
    banco::imprimir(backend, "IVA withholding summary of the purchases", banco::medir_mediana_ms([&] {
                        resumen = leer_resumen_retenciones_iva(c, f);
                    }));
    const size_t filas = resumen.filas.size();
    if (QFile v; banco::abrir_volcado(v, QStringLiteral("%1_%2_resumen_retenciones").arg(QLatin1String(backend)).arg(ventas))) {
        QTextStream s(&v);
        for (const FilaResumenIva& x : resumen.filas)
            s << x.fecha_documento.toString(Qt::ISODate) << '|' << x.fecha_iva.toString(Qt::ISODate) << '|' << x.tipo_doc << '|'
              << x.numero << '|' << x.control << '|' << x.rif << '|' << x.nombre << '|' << x.retencion << '|'
              << banco::bits_doble(x.porc_retencion) << '|' << banco::bits_doble(x.porc_iva) << '|' << banco::bits_doble(x.retenido)
              << '|' << x.comprobante << '|' << x.proveedor << '|' << x.voucher_anulado << '\n';
        s << banco::bits_doble(resumen.total) << '\n';
    }
    std::printf("%-8s %-50s %10d\n", backend, "  rows", int(filas));
    banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_resumen_iva(c); }));
    imprimir_anterior(backend, [&] { suelo_resumen_retenciones(c); });
    QTemporaryDir dir;
    int documentos = 0;
    banco::imprimir(backend, "RETIVA file of the month", banco::medir_mediana_ms([&] {
                        documentos = escribir_archivo_retenciones_iva(c, kDesde, kHasta, dir.path(),
                                                                      QStringLiteral("J-12345678-9"))
                                         .documentos;
                    }));
    std::printf("%-8s %-50s %10d\n", backend, "  documents", documentos);
    // the floor also writes the file's bytes as the program must: to a temporary file forced to
    // disk before it takes the name (the sync is most of the cost at a small size)
    QByteArray bytes;
    if (QFile archivo(nombre_archivo_retenciones_iva(dir.path(), kHasta)); archivo.open(QIODevice::ReadOnly)) bytes = archivo.readAll();
    const auto escribir = [&] {
        QSaveFile f(dir.filePath(QStringLiteral("suelo.txt")));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        f.commit();
    };
    banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] {
                              suelo_retiva(c);
                              escribir();
                          }));
    imprimir_anterior(backend, [&] {
        suelo_archivo_retenciones(c);
        escribir();
    });
    // the file's bytes as written
    if (QFile v; banco::abrir_volcado(v, QStringLiteral("%1_%2_retiva").arg(QLatin1String(backend)).arg(ventas))) {
        QFile archivo(nombre_archivo_retenciones_iva(dir.path(), kHasta));
        if (archivo.open(QIODevice::ReadOnly)) v.write(archivo.readAll());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int ventas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int compras = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int d : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("libros"),
                            [&](const char* base) { medir(conexion(), base, std::max(1, ventas / d), std::max(1, compras / d)); });
    return 0;
}
