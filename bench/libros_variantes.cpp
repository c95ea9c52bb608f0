// The sales book for invoicing on behalf of third parties over a month of 20,000 sales invoices,
// and the import purchase book in both orders over a month of 5,000 purchases with several rates
// and some credit notes of earlier months. Each figure is printed beside the bare SELECTs of its
// rows, at ten times fewer documents and then at the sizes asked.
//   bench_libros_variantes [sales] [purchases]   (default 20000 5000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each sheet to compare two builds.
//   MORVEL_BENCH_REPETIR=N prints the median of N runs of each figure.
//   MORVEL_BENCH_VARIADAS=1 adds odd purchases (Null, empty and accented texts, texts with ":", "|" and
//   "-", annulled documents and credit notes) and odd sales (invoice numbers with blanks, letters
//   and signs, Null and empty ones), and shows the sales' control numbers under a mask that is not
//   of zeros.
#include "banco.h"
#include "suelos_ventas.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/textos_unidos.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas_terceros.h"

#include <QApplication>

#include <iterator>
#include <utility>

using namespace morvel;

namespace {

void preparar(Conexion& c, int ventas, int compras) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_descripcion, ret_porc) VALUES ('General', 75)"));
    const int clase = int(c.ultimo_id());
    for (int i = 0; i < 200; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', ?, ?)"),
                   {QString::number(1000 + i), QStringLiteral("Cliente %1").arg(i)});
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, 'J', ?, ?)"),
                   {QStringLiteral("P%1").arg(i), QString::number(2000 + i),
                    // names in mixed letter case
                    (i % 3 == 1 ? QStringLiteral("PROVEEDOR %1") : i % 3 == 2 ? QStringLiteral("proveedor %1") : QStringLiteral("Proveedor %1")).arg(i)});
    }
    for (int i = 0; i < ventas; ++i) {
        const QDate dia(2025, 3, 1 + i % 28);
        const bool nc = i % 50 == 0;
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, contado, inicial, status, fecha_emision, "
                                  "num_fact, numcontrol, numeroa, subtotal, texcenta, tiva, piva, total, biva_red, piva_red, "
                                  "porc_ret_iva, fecha_iva, fecha_dec_iva, nro_comp_iva, fecha_islr2) "
                                  "VALUES (?, ?, 'V', ?, ?, 0, ?, ?, ?, ?, 0, 1000, 0, 160, 16, 1160, 0, 0, ?, ?, ?, ?, ?)"),
                   {nc ? QStringLiteral("NC") : QStringLiteral("FV"), i + 1, QString::number(1000 + i % 200), i % 3 == 0 ? 1 : 0,
                    i % 97 == 0 ? QStringLiteral("ANULADO") : QString(), dia, QString::number(i + 1), i + 1,
                    i % 4 == 0 ? 75 : 0, dia, dia, QStringLiteral("2025030%1").arg(i), dia});
    }
    for (int i = 0; i < compras; ++i) {
        const QDate dia(2025, 3, 1 + i % 28);
        const bool nc = i % 40 == 0;
        const QDate emision = nc ? QDate(2025, 2, 1 + i % 28) : dia;
        const QString numero = QStringLiteral("C%1").arg(i);
        const QString prov = QStringLiteral("P%1").arg(i % 200);
        // some annulled documents, and ties on the day with the control number and with the voucher of
        // the document 28 before (the same day)
        const QString estado = i % 37 == 5 ? QStringLiteral("ANULADO") : i % 53 == 7 ? QStringLiteral("anulado") : QStringLiteral("");
        const QString control = i >= 28 && i % 9 == 0 ? QStringLiteral("C%1").arg(i - 28) : numero;
        const int voucher = i >= 28 && i % 11 == 0 ? i - 28 : i;
        // some documents stored negative, some with a Null exempt amount, some with an additional rate
        const double signo = i % 23 == 6 ? -1 : 1;
        const bool adicional = i % 17 == 4;
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, status, fecha_emision, fecha_declaracion, "
                                  "subtotal, total, total_excento, tiva, piva, biva_red, piva_red, tiva_red, ncre, dpro, numcontrol, "
                                  "cod_expor, ret_iva, porc_ret_iva, fecha_iva, nro_comp_iva, fecha_islr2, biva_adi, piva_adi, tiva_adi) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 16, 200, 8, 16, 0, 0, ?, ?, ?, 75, ?, ?, ?, ?, ?, ?)"),
                   {nc ? QStringLiteral("DC") : QStringLiteral("FC"), numero, prov, estado, emision, dia, signo * 1000, signo * 1144,
                    i % 29 == 8 ? QVariant() : QVariant(0.0), signo * 144, control,
                    i % 10 == 0 ? QStringLiteral("DUA-%1").arg(i) : QString(), clase, dia,
                    QStringLiteral("2025030%1").arg(voucher, 6, 10, QLatin1Char('0')), dia, adicional ? 200.5 : 0.0,
                    adicional ? 15.0 : 0.0, adicional ? 30.075 : 0.0});
        for (const auto& [letra, porc, precio] : {std::tuple{"A", 16.0, 800.0}, std::tuple{"B", 8.0, 200.0}})
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, tipo_iva, porc_iva, precio, cantidad) "
                                      "VALUES (?, ?, ?, ?, ?, ?, 1)"),
                       {nc ? QStringLiteral("DC") : QStringLiteral("FC"), numero, prov, QLatin1String(letra), porc, precio});
        // some documents with more lines at one rate, one of them under another letter
        if (i % 10 == 3)
            for (const auto& [letra, precio] : {std::pair{"A", 0.1}, std::pair{"A", 0.7}, std::pair{"C", 0.3}})
                c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, tipo_iva, porc_iva, precio, cantidad) "
                                          "VALUES (?, ?, ?, ?, 16, ?, 3)"),
                           {nc ? QStringLiteral("DC") : QStringLiteral("FC"), numero, prov, QLatin1String(letra), precio});
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // odd suppliers: Null and empty texts, accented and mixed-case codes, names with the
        // characters ":", "|" and "-" and digits in them
        const QVariant nulo;
        const QList<QVariantList> proveedores{
            {QStringLiteral("PÑ1"), nulo, nulo, nulo},
            {QStringLiteral("pñ2"), QString(""), QString(""), QString("")},
            {QStringLiteral("P:3"), QStringLiteral("V"), QStringLiteral("1-2:3"), QStringLiteral("José Peña | 12:34 - ñandú")},
        };
        for (const QVariantList& v : proveedores)
            c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, ?, ?, ?)"), v);
        // purchases of the month with odd texts (Null, empty, accented, "-" or digits and ":" first),
        // annulled ones and credit notes, one of them issued in an earlier month; each withheld
        struct Rara {
            const char* tipo;
            QString numero, prov;
            QDate emision, dia;
            QVariant status, control, numeroa, exped, expor, comprobante, fecha_imp;
        };
        const QDate f(2025, 2, 20), m(2025, 3, 5), u(2025, 3, 31);
        const QList<Rara> raras{
            {"FC", QStringLiteral("Ñ-001"), QStringLiteral("PÑ1"), m, m, nulo, nulo, nulo, nulo, nulo, nulo, nulo},
            {"FC", QStringLiteral("é:2"), QStringLiteral("pñ2"), m, m, QString(""), QString(""), QString(""), QString(""), QString(""),
             QString(""), nulo},
            {"DC", QStringLiteral("NC-ñ"), QStringLiteral("P:3"), f, m, QStringLiteral("ANULADO"), QStringLiteral("3:abc"),
             QStringLiteral("FC-Ñ"), QStringLiteral("EXP-ñ"), QStringLiteral("DUA:ü|9"), QStringLiteral("2025030TT"), QDate(2025, 3, 2)},
            {"DC", QStringLiteral("12"), QStringLiteral("P:3"), m, m, QStringLiteral("Anulado"), QStringLiteral("-"), QStringLiteral("-1"),
             nulo, QStringLiteral("DUA-é"), QStringLiteral("20250300009999"), QDate(2025, 3, 3)},
            {"FC", QStringLiteral("10:"), QStringLiteral("P:3"), u, u, QStringLiteral("pendiente"), QStringLiteral("10:"),
             QStringLiteral("2:ab"), QStringLiteral("ñ"), nulo, QStringLiteral("Ñ"), nulo},
            {"DC", QStringLiteral("Ü"), QStringLiteral("pñ2"), f, u, nulo, QString(""), nulo, QString(""), nulo, nulo, nulo},
        };
        for (const Rara& r : raras) {
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, status, fecha_emision, fecha_declaracion, subtotal, "
                                      "total, total_excento, tiva, piva, biva_red, piva_red, tiva_red, ncre, dpro, numcontrol, numeroa, "
                                      "cod_exped, cod_expor, fecha_imp, ret_iva, porc_ret_iva, fecha_iva, nro_comp_iva, fecha_islr2) "
                                      "VALUES (?, ?, ?, ?, ?, ?, 1000, 1160, 0, 160, 16, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, 75, ?, ?, ?)"),
                       {QLatin1String(r.tipo), r.numero, r.prov, r.status, r.emision, r.dia, r.control, r.numeroa, r.exped, r.expor,
                        r.fecha_imp, clase, r.dia, r.comprobante, r.dia});
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, tipo_iva, porc_iva, precio, cantidad) "
                                      "VALUES (?, ?, ?, 'A', 16, 1000, 1)"),
                       {QLatin1String(r.tipo), r.numero, r.prov});
        }
        // odd sales of one day (tied on it with the others): invoice numbers with blanks, letters,
        // signs, an exponent, Null and empty; Null and zero control numbers; annulled ones (one in
        // lower case, one with a Null status), credit notes, one of an earlier month withheld in
        // this one
        const std::vector<QVariant> numeros = banco::numeros_factura_raros();
        const int n = int(numeros.size());
        for (int k = 0; k < n; ++k) {
            const QDate dia = k == 5 ? QDate(2025, 2, 27) : QDate(2025, 3, 10);
            const QVariant estado = banco::estado_venta_raro(k, QVariant(QString("")));
            c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, contado, inicial, status, fecha_emision, "
                                      "num_fact, numcontrol, numeroa, subtotal, texcenta, tiva, piva, total, biva_red, piva_red, "
                                      "porc_ret_iva, fecha_iva, fecha_dec_iva, nro_comp_iva, fecha_islr2) "
                                      "VALUES (?, ?, 'V', ?, ?, 0, ?, ?, ?, ?, ?, 1000, 0, 160, 16, 1160, 0, 0, 75, ?, ?, ?, ?)"),
                       {k % 3 == 1 ? QStringLiteral("NC") : QStringLiteral("FV"), 900000 + k, QString::number(1000 + k), k % 2,
                        estado, dia, numeros[k], k % 5 == 0 ? nulo : QVariant(k == 3 ? 0 : 7 + k), k % 3 == 1 ? QVariant(k) : nulo,
                        QDate(2025, 3, 10), QDate(2025, 3, 10), k == 4 ? QVariant(QString("")) : QVariant(QStringLiteral("R%1").arg(k)),
                        dia});
        }
    }
    t.confirmar();
}

const QDate kDesde(2025, 3, 1), kHasta(2025, 3, 31);

// The raw floors, as bare SELECTs: the month's sales documents and the earlier ones withheld in it,
// with their clients and document types; the purchases declared in the month with their suppliers
// and types; and for the voucher order also the withholdings of the month grouped by voucher,
// document and rate. Each in the order the book lists them.
// The third-party book lists both parts together by issue date and control number, its ties by
// type and number, and reads every value of its rows: its floor (`Suelo::completo`) reads them so.
// The floors it had before, each reading less than the book needs: the same rows with their values
// unread (a server's driver makes them only when they are read), then also with their ties
// unordered, and before that the two parts apart and unordered.
// On MariaDB the book reads each part by a statement of its own, its documents leading the joins,
// its texts as one column of the server's texts and its dates and numbers as another: its floor
// (`Suelo::completo`) reads them so (the parts as bare SELECTs through the driver are printed
// beside it, `Suelo::por_driver`).
enum class Suelo { completo, por_driver, valores_sin_leer, empates_sin_orden, sin_orden };
void suelo_terceros(Conexion& c, Suelo suelo = Suelo::completo) {
    if (suelo == Suelo::completo && c.es_mysql()) {
        const QStringList textos{"a.tipo", "a.codcli", "b.nombre", "a.tipo_doc", "a.num_fact", "a.status", "a.nro_comp_iva"};
        const QStringList datos{"a.fecha_emision", "a.total",    "a.subtotal", "a.texcenta", "a.tiva",     "a.piva",     "a.biva_red",
                                "a.piva_red",      "a.porc_ret_iva", "a.fecha_iva", "a.fecha_dec_iva", "a.biva_adi", "a.piva_adi",
                                "a.tiva_adi",      "a.contado",  "a.numero",   "a.numcontrol", "a.numeroa", "c.td_nc",    "c.td_nd",
                                "c.td_ne",         "a.tiva_red"};
        const QString parte = QStringLiteral("SELECT ") + textos_unidos_sql(textos) + QStringLiteral(" AS textos, ") + cifras_unidas_sql(datos) +
                              QStringLiteral(" AS cifras FROM encventa a STRAIGHT_JOIN clientes b ON b.codigo = a.codcli AND b.tipo = a.tipo "
                                             "STRAIGHT_JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE c.td_fiscal <> 0 %1"
                                             "ORDER BY a.fecha_emision, a.numcontrol, a.tipo_doc, a.numero");
        banco::leer_filas_valores(c, parte.arg(QStringLiteral("AND a.fecha_emision < ? AND a.fecha_iva >= ? AND a.fecha_iva < ? "
                                                              "AND a.porc_ret_iva > 0 ")),
                                  {kDesde, kDesde, kHasta.addDays(1)});
        banco::leer_filas_valores(c, parte.arg(QStringLiteral("AND a.fecha_emision >= ? AND a.fecha_emision < ? ")), {kDesde, kHasta.addDays(1)});
        return;
    }
    const QString columnas = QStringLiteral(
        "SELECT a.contado, a.fecha_emision, a.tipo, a.codcli, b.nombre, a.tipo_doc, a.numero, a.num_fact, a.numcontrol, "
        "a.numeroa, a.total, a.subtotal, a.texcenta, a.tiva, a.piva, a.biva_red, a.piva_red, a.status, a.porc_ret_iva, "
        "a.fecha_iva, a.fecha_dec_iva, a.nro_comp_iva, c.td_nc, c.td_nd, c.td_ne, a.biva_adi, a.piva_adi, a.tiva_adi "
        "FROM encventa a INNER JOIN clientes b ON b.codigo = a.codcli AND b.tipo = a.tipo "
        "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc");
    if (suelo == Suelo::sin_orden) {
        banco::suelo_ventas_libro(c, columnas, kDesde, kHasta);
        return;
    }
    const auto leer = suelo == Suelo::completo || suelo == Suelo::por_driver ? banco::leer_filas_valores : banco::leer_filas;
    leer(c, columnas + QStringLiteral(" WHERE a.fecha_emision < ? AND a.fecha_iva >= ? AND a.fecha_iva < ? AND a.porc_ret_iva > 0 UNION ALL ") +
                columnas + QStringLiteral(" WHERE a.fecha_emision >= ? AND a.fecha_emision < ? ORDER BY 2, 9") +
                (suelo == Suelo::empates_sin_orden ? QString() : QStringLiteral(", 6, 7")),
         {kDesde, kDesde, kHasta.addDays(1), kDesde, kHasta.addDays(1)});
}

// The withholdings of the book by IVA voucher: one row per voucher, document and line rate with
// the IVA of its lines summed and the columns the row shows, in the book's order (`agrupadas`).
// Ungrouped, the lines of the withheld purchases: the floor it had before. With `valores` every
// value of each row read, as the book reads them (a server's driver makes them only when read).
// A SELECT list of `columnas` ("expression" and whether it is a date or an amount): on MariaDB with
// `unidos` as the book reads it, its texts in one column of the server's texts (textos_unidos_sql)
// and its dates and amounts in another (cifras_unidas_sql); else the columns themselves.
QString lista_leida(const std::vector<std::pair<QString, bool>>& columnas, bool unidos) {
    QStringList todas, textos, cifras;
    for (const auto& [expresion, dato] : columnas) {
        todas << expresion;
        (dato ? cifras : textos) << expresion;
    }
    return unidos ? textos_unidos_sql(textos) + QStringLiteral(" AS textos, ") + cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras")
                  : todas.join(QStringLiteral(", "));
}

void suelo_retenciones_importacion(Conexion& c, bool agrupadas, bool valores = true) {
    const auto leer = valores ? banco::leer_filas_valores : banco::leer_filas;
    if (agrupadas && valores && c.es_mysql()) {
        // the grouped rows through an outer statement that sends them as the book reads them
        std::vector<std::pair<QString, bool>> u;
        for (const auto& [n, dato] : std::initializer_list<std::pair<const char*, bool>>{
                 {"tipo_doc", false},  {"numero", false},  {"codprov", false},    {"fecha_iva", true},    {"tipo", false},
                 {"codigo", false},    {"nombre", false},  {"numcontrol", false}, {"numeroa", false},     {"tipo_iva", false},
                 {"porc_iva", true},   {"piva_adi", true}, {"tiva_adi", true},    {"porc_ret_iva", true}, {"nro_comp_iva", false},
                 {"ncre", true},       {"cod_exped", false}, {"cod_expor", false}, {"fecha_imp", true},  {"td_nc", true},
                 {"td_nd", true},      {"status", false},  {"biva_adi", true},    {"iva", true}})
            u.emplace_back(QStringLiteral("u.") + QLatin1String(n), dato);
        leer(c, QStringLiteral("SELECT ") + lista_leida(u, true) +
                    QStringLiteral(" FROM (SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_iva, b.tipo, b.codigo, b.nombre, a.numcontrol, "
                                   "a.numeroa, l.tipo_iva, l.porc_iva, a.piva_adi, a.tiva_adi, a.porc_ret_iva, a.nro_comp_iva, a.ncre, "
                                   "a.cod_exped, a.cod_expor, a.fecha_imp, c.td_nc, c.td_nd, a.status, a.biva_adi, "
                                   "SUM(COALESCE(l.precio, 0) * COALESCE(l.cantidad, 0) * l.porc_iva / 100) AS iva FROM enccompra a "
                                   "STRAIGHT_JOIN ret_iva r ON r.ret_id = a.ret_iva STRAIGHT_JOIN rencompra l ON l.tipo_doc = a.tipo_doc "
                                   "AND l.numero = a.numero AND l.codprov = a.codprov STRAIGHT_JOIN proveedor b ON b.codprov = a.codprov "
                                   "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE COALESCE(l.porc_iva, 0) <> 0 AND a.fecha_iva >= ? "
                                   "AND a.fecha_iva < ? AND COALESCE(a.porc_ret_iva, 0) <> 0 GROUP BY a.nro_comp_iva, a.tipo_doc, a.numero, "
                                   "a.codprov, l.porc_iva, l.tipo_iva ORDER BY NULL) u ORDER BY u.nro_comp_iva, u.tipo_doc, u.numero, "
                                   "u.codprov, u.porc_iva DESC, u.tipo_iva"),
             {kDesde, kHasta.addDays(1)});
        return;
    }
    const QString desde = QStringLiteral(
        " FROM enccompra a INNER JOIN ret_iva r ON r.ret_id = a.ret_iva INNER JOIN rencompra l "
        "ON l.tipo_doc = a.tipo_doc AND l.numero = a.numero AND l.codprov = a.codprov ");
    if (agrupadas)
        leer(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_iva, b.tipo, b.codigo, b.nombre, "
                                            "a.numcontrol, a.numeroa, l.tipo_iva, l.porc_iva, a.piva_adi, a.tiva_adi, "
                                            "a.porc_ret_iva, a.nro_comp_iva, a.ncre, a.cod_exped, a.cod_expor, a.fecha_imp, "
                                            "c.td_nc, c.td_nd, a.status, ") +
                     columna_a_decimales_sql(c, QStringLiteral("SUM(l.precio * l.cantidad * l.porc_iva / 100)"), 9) +
                                 desde + QStringLiteral(
                                            "INNER JOIN proveedor b ON b.codprov = a.codprov INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                            "WHERE l.porc_iva <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? AND a.porc_ret_iva <> 0 "
                                            "GROUP BY a.nro_comp_iva, a.tipo_doc, a.numero, a.codprov, l.porc_iva, l.tipo_iva "
                                            "ORDER BY a.nro_comp_iva, a.tipo_doc, a.numero, a.codprov, l.porc_iva DESC, l.tipo_iva"),
                          {kDesde, kHasta.addDays(1)});
    else
        leer(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_iva, a.nro_comp_iva, a.porc_ret_iva, "
                                            "l.tipo_iva, l.porc_iva, l.precio, l.cantidad") +
                                 desde + QStringLiteral(
                                            "WHERE a.fecha_iva >= ? AND a.fecha_iva < ? "
                                            "ORDER BY a.nro_comp_iva, a.tipo_doc, a.numero, a.codprov, l.porc_iva DESC"),
                          {kDesde, kHasta.addDays(1)});
}

// The declared purchases in the book's order (on MariaDB its ties follow the document's key; without
// `desempate` they do not: the floor it had before), and the rates of letter "A" the book shows by
// the documents' dates; in the order by voucher also the month's annulled vouchers, listed among
// the withholdings (without `tasas`, neither: the floor it had before). With `valores` every value
// of each row read, as the book shows them; without it none: the floors before, which on a server
// left the rows' values unmade.
void suelo_importacion(Conexion& c, bool comprobantes, bool desempate = true, bool tasas = true, bool valores = true) {
    const auto leer = valores ? banco::leer_filas_valores : banco::leer_filas;
    if (tasas) {
        leer(c, QStringLiteral("SELECT fechad, valor FROM iva WHERE Tipoiva = 'A' ORDER BY fechad DESC, Id DESC"), {});
        if (comprobantes)
            leer(c, QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo = 0 AND ra_fecha >= ? "
                                                "AND ra_fecha < ?"),
                              {kDesde, kHasta.addDays(1)});
    }
    // (on MariaDB, with `valores`, as the book reads them: texts and figures each as one column of the
    // server's texts)
    std::vector<std::pair<QString, bool>> columnas;
    for (const auto& [e, dato] : std::initializer_list<std::pair<const char*, bool>>{
             {"a.tipo_doc", false},  {"a.fecha_emision", true}, {"b.tipo", false},    {"b.codigo", false},      {"b.nombre", false},
             {"a.numero", false},    {"a.numcontrol", false},   {"a.numeroa", false}, {"a.total", true},        {"a.total_excento", true},
             {"a.subtotal", true},   {"a.biva_red", true},      {"a.piva", true},     {"a.piva_adi", true},     {"a.tiva", true},
             {"a.tiva_adi", true},   {"a.tiva_red", true},      {"a.cod_exped", false}, {"a.porc_ret_iva", true}, {"a.nro_comp_iva", false},
             {"c.td_nc", true},      {"c.td_nd", true},         {"a.piva_red", true}, {"a.cod_expor", false},   {"a.fecha_imp", true},
             {"a.ncre", true},       {"a.status", false}})
        columnas.emplace_back(QLatin1String(e), dato);
    if (valores && desempate && tasas && c.es_mysql()) columnas.emplace_back(QStringLiteral("a.biva_adi"), true);
    leer(c, QStringLiteral("SELECT ") + lista_leida(columnas, valores && desempate && tasas && c.es_mysql()) + QStringLiteral(" FROM enccompra a "
                                        "INNER JOIN proveedor b ON b.codprov = a.codprov INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                        "WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ? ORDER BY a.fecha_emision, a.numcontrol") +
                             // on MariaDB the book's ties follow the document's key
                             (c.es_sqlite() || !desempate ? QString() : QStringLiteral(", a.tipo_doc, a.numero, a.codprov")),
                      {kDesde, kHasta.addDays(1)});
    if (comprobantes) suelo_retenciones_importacion(c, true, valores);
}

void medir(Conexion& c, const char* backend, int ventas, int compras) {
    preparar(c, ventas, compras);
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "ret_iva", "proveedor", "encventa", "clientes"});
    // with the odd rows, the control numbers under a mask that is not of zeros
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) empresa().empresa_mask_control = QStringLiteral("#,##0");
    const QDate desde = kDesde, hasta = kHasta;
    Hoja h;
    ResultadoLibroTerceros r;
    const auto terceros = [&] {
        escribir_encabezado_libro_ventas_terceros(h);
        r = listar_libro_ventas_terceros(h, desde, hasta, QString());
    };
    banco::imprimir(backend, "third-party sales book of March", banco::medir_mediana_ms(terceros));
    std::printf("%-8s %-50s %10d\n", backend, "  rows", r.documentos);
    banco::imprimir_sentencias(c, backend, terceros);
    banco::volcar_hoja(h, QStringLiteral("%1_%2_terceros").arg(QLatin1String(backend)).arg(ventas));
    banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_terceros(c); }));
    if (c.es_mysql())
        banco::imprimir(backend, "  both parts united, values typed by the driver (old floor, not the floor)",
                        banco::medir_mediana_ms([&] { suelo_terceros(c, Suelo::por_driver); }));
    for (const auto& [suelo, nombre] : {std::pair{Suelo::valores_sin_leer, "  values unread (old floor, not the floor)"},
                                        std::pair{Suelo::empates_sin_orden, "  values unread, ties unordered (older floor, not the floor)"},
                                        std::pair{Suelo::sin_orden, "  values unread, unordered (older floor, not the floor)"}})
        banco::imprimir(backend, nombre, banco::medir_mediana_ms([&, suelo = suelo] { suelo_terceros(c, suelo); }));
    Hoja i;
    int filas = 0;
    const auto por_defecto = [&] {
        escribir_encabezado_libro_compras_imp(i);
        AjustesLibroComprasImp ajustes;  // as the window lists them
        filas = listar_libro_compras_imp(i, desde, hasta, QString(), true, &ajustes);
        filas += listar_ajustes_libro_compras_imp(i, desde, hasta, QString(), true, &ajustes);
    };
    banco::imprimir(backend, "import purchase book, default order", banco::medir_mediana_ms(por_defecto));
    std::printf("%-8s %-50s %10d\n", backend, "  rows", filas);
    banco::imprimir_sentencias(c, backend, por_defecto);
    banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_importacion(c, false); }));
    banco::imprimir(backend, "  values unread (old floor, not the floor)",
                    banco::medir_mediana_ms([&] { suelo_importacion(c, false, true, true, false); }));
    banco::imprimir(backend, "  values unread, without the rates (older floor, not the floor)",
                    banco::medir_mediana_ms([&] { suelo_importacion(c, false, true, false, false); }));
    banco::imprimir(backend, "  values unread, ties unordered (older floor, not the floor)",
                    banco::medir_mediana_ms([&] { suelo_importacion(c, false, false, false, false); }));
    banco::volcar_hoja(i, QStringLiteral("%1_%2_importacion").arg(QLatin1String(backend)).arg(ventas));
    const auto por_comprobante = [&] {
        escribir_encabezado_libro_compras_imp(i);
        AjustesLibroComprasImp ajustes;  // as the window lists them
        filas = listar_libro_compras_imp_por_comprobante(i, desde, hasta, QString(), &ajustes);
        filas += listar_ajustes_libro_compras_imp(i, desde, hasta, QString(), false, &ajustes);
    };
    banco::imprimir(backend, "import purchase book, by IVA voucher", banco::medir_mediana_ms(por_comprobante));
    std::printf("%-8s %-50s %10d\n", backend, "  rows", filas);
    banco::imprimir_sentencias(c, backend, por_comprobante);
    banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_importacion(c, true); }));
    banco::imprimir(backend, "  values unread (old floor, not the floor)",
                    banco::medir_mediana_ms([&] { suelo_importacion(c, true, true, true, false); }));
    banco::imprimir(backend, "  values unread, without rates and annulled vouchers (older floor, not the floor)",
                    banco::medir_mediana_ms([&] { suelo_importacion(c, true, true, false, false); }));
    banco::imprimir(backend, "  values unread, lines ungrouped (older floor, not the floor)", banco::medir_mediana_ms([&] {
                        suelo_importacion(c, false, true, true, false);
                        suelo_retenciones_importacion(c, false, false);
                    }));
    banco::volcar_hoja(i, QStringLiteral("%1_%2_importacion_comprobante").arg(QLatin1String(backend)).arg(ventas));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int ventas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int compras = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int d : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("libros_variantes"), [&](const char* base) {
            medir(conexion(), base, std::max(1, ventas / d), std::max(1, compras / d));
        });
    return 0;
}
