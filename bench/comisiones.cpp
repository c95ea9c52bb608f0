// Commission reports over a month of invoices with their collections, and the bulk price update
// over many articles with quantity brackets (its window's list, "Vista Previa", the import of a
// price file and the writing of the prices).
//   bench_comisiones [invoices] [sellers] [articles] [times]   (default 20000, 50, 10000 and 5)
//   Each figure is printed beside its raw SQL floor, at the size asked and at ten times fewer rows;
//   each but the price writes is the median of `times` runs, the program's and the floors' in turns.
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of the price list's sheets to FOLDER, with the
//   widths the window fitted and what the sheet measures for each column and row.
//   MORVEL_BENCH_VARIADAS=1 adds odd rows (documents; articles with Null and empty letters, odd prices,
//   codes of other letters in the articles, their brackets and the imported file).
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/tasa_iva_fecha.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/comisiones/esquemas_comision.h"
#include "sales/comisiones/reporte_comision.h"
#include "sales/comisiones/reportes_comision_ventas.h"
#include "sales/precios/ajuste_precios.h"
#include "sales/precios/frm_act_precio.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QCryptographicHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <functional>
#include <memory>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
    QString abrir_archivo(const QString&, const QString&, const QString&) override { return archivo; }
    QString archivo;  // the file every "open" chooses
};
InterfazBanco* interfaz_banco = nullptr;

// The runs each figure but the price writes is the median of.
int veces = 5;

// Prints the median of `veces` runs of `programa` under `que`, then that of each of `suelos`, the
// first the raw floor, the others under their own labels, all run in turns. With `sin_valores`
// the floor (read through leer_filas_suelo) is followed by the former floor's line, its rows
// without their values.
void medianas(const char* nombre, const QString& que, const std::function<void()>& programa,
              const std::vector<std::pair<const char*, std::function<void()>>>& suelos = {}, bool sin_valores = false) {
    std::vector<std::function<void()>> f{programa};
    for (const auto& s : suelos) f.push_back(s.second);
    const std::vector<double> t = banco::medianas_ms(veces, f);
    banco::imprimir(nombre, qPrintable(que), t[0]);
    for (size_t i = 0; i < suelos.size(); ++i) {
        if (i == 0) {
            banco::imprimir_suelo(nombre, t[1]);
            if (sin_valores) banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medianas_ms(veces, {suelos[0].second})[0]; });
        } else
            banco::imprimir(nombre, suelos[i].first, t[i + 1]);
    }
}

const QDate kMes(2025, 3, 1);

void preparar(Conexion& c, int facturas, int vendedores, int articulos) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, nombre) VALUES ('J', '1', 'Cliente', 'Cliente')"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 16)"), {c.valor_para_enlazar(QDate(2020, 1, 1))});
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador, porc_con, id_sup, socio) VALUES "), 8);
        for (int v = 1; v <= vendedores; ++v)
            l.agregar({v, QStringLiteral("Vendedor"), QString::number(v), -1, -1, 2, v <= 5 ? QVariant() : QVariant(1 + v % 5), v % 2 ? -1 : 0});
    }
    {
        banco::Lote a(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, precio2, venta, inactivo, consulta, id) VALUES "), 9);
        for (int i = 1; i <= articulos; ++i) {
            const QString cod = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
            // besides rate "A": exempt, another rate, a letter without a rate, "A" in small letters;
            // prices with cents, negative and 0; articles not for sale
            const char* const letras[] = {"A", "A", "A", "E", "G", "Z", "a"};
            double precio2 = 12 + i % 90;
            if (i % 7 == 0) precio2 += 0.345;
            if (i % 101 == 0) precio2 = -precio2;
            if (i % 103 == 0) precio2 = 0;
            a.agregar({cod, QStringLiteral("Artículo ") + cod, QLatin1String(letras[i % 13 < 6 ? 0 : i % 7]), 10 + i % 90, precio2,
                       i % 59 == 0 ? 0 : -1, 0, i <= 20 ? 1 + i % 2 : 0, i});
        }
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // odd articles for the price list: Null and empty letters, inexact, tied, tiny and long
        // prices, a Null, an empty and a long description (some among the first rows, which the
        // window's widths are fitted on), and brackets with a negative limit or none wide
        c.ejecutar(QStringLiteral("UPDATE articulos SET tipoiva = NULL WHERE id % 97 = 0 OR id = 4"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET tipoiva = '' WHERE id % 89 = 0 OR id = 5"));
        const struct {
            int cada, id;
            double precio;
        } precios[] = {{79, 2, 2.675}, {73, 3, 1234567.995}, {71, 8, -0.004}, {67, 9, 0.1 + 0.2}, {0, 10, 1e9 + 0.5}, {0, 11, -987654321.125},
                       {0, 12, 0.005}, {0, 13, 0.00001}, {83, 6, 999.995}};
        for (const auto& p : precios)
            c.ejecutar(QStringLiteral("UPDATE articulos SET precio2 = ? WHERE id = ? OR (? > 0 AND id % ? = 0)"), {p.precio, p.id, p.cada, std::max(1, p.cada)});
        c.ejecutar(QStringLiteral("UPDATE articulos SET descripcion = '' WHERE id = 14"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET descripcion = NULL WHERE id = 18 OR id % 53 = 0"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET descripcion = 'Artículo de descripción mucho más larga que las demás, ñandú «x»' WHERE id = 15 OR id % 61 = 0"));
        c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('A000016', 0, 5, 4.5), ('A000016', -2, 0, 1e9), "
                                  "('A000017', 3, 3, 2.675), ('A000017', 1e9, 9e12, -0.01)"));
        // codes of other letters: articles whose codes are not plain ASCII, and brackets whose
        // codes are the database's own choice of article (MariaDB takes "á000019" for "A000019"
        // and "AB-7" for "ÁB-7"; SQLite relates none of them but to the code itself)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, precio2, venta, inactivo, consulta, id) VALUES "
                                  "('Ñandú 1', 'Ñandú', 'A', 5, 6.5, -1, 0, 0, ?), ('ÁB-7', 'Con acento', 'G', 7, 8.25, -1, 0, 0, ?)"),
                   {articulos + 1, articulos + 2});
        const struct {
            const char* codart;
            double desde, hasta, precio;
        } rangos[] = {{"Ñandú 1", 1, 3, 6},    {"ñandú 1", 4, 9, 5.5}, {"AB-7", 1, 2, 8},    {"ÁB-7", 3, 5, 7.75},
                      {"á000019", 2, 4, 7.5}, {"A000019", 2, 4, 7.25}, {"Á000019 ", 0, 1, 9}};
        for (const auto& r : rangos)
            c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) SELECT ?, ?, ?, ? FROM articulos WHERE codigo = ?"),
                       {QString::fromUtf8(r.codart), r.desde, r.hasta, r.precio, QString::fromUtf8(r.codart)});
    }
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('G', ?, 8), ('G', ?, 12.5)"),
               {c.valor_para_enlazar(QDate(2020, 1, 1)), c.valor_para_enlazar(QDate(2024, 6, 1))});
    {
        banco::Lote p(c, QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES "), 4);
        for (int i = 1; i <= articulos; ++i) {
            const QString cod = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
            p.agregar({cod, 1, 10, 9 + i % 90});
            p.agregar({cod, 11, 100, 8 + i % 90});
            // brackets with fractional limits, listed before the others, and a negative price
            if (i % 11 == 0) p.agregar({cod, 0.5, 0.75, i % 2 ? -3.25 : 7.1});
        }
    }
    {
        banco::Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, texcenta, "
                                 "tiva, total, total_islr, total_islr2, porc_ret_iva, status, vendedor, tipo_doca, numeroa, com_dcto) VALUES "), 19);
        banco::Lote r(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, porc_iva, id_comi, comision) VALUES "), 9);
        banco::Lote m(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov) VALUES "), 6);
        banco::Lote b(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES "), 5);
        int mov = 0;
        for (int i = 1; i <= facturas; ++i) {
            const QVariant emision = c.valor_para_enlazar(kMes.addDays(i % 28));
            const QVariant vence = c.valor_para_enlazar(kMes.addDays(i % 28 + 15));
            const double sub = 100 + i % 900;
            const int vendedor = 1 + i % vendedores;
            e.agregar({QStringLiteral("FV"), i, QStringLiteral("J"), QStringLiteral("1"), i, emision, vence, sub, 0, sub * 0.16, sub * 1.16, 0, 0,
                       0, QStringLiteral("PENDIENTE"), vendedor, QStringLiteral("FV"), i, 0});
            const QString cod = QStringLiteral("A%1").arg(1 + i % std::min(20, articulos), 6, 10, QLatin1Char('0'));
            r.agregar({QStringLiteral("FV"), i, cod, QStringLiteral("Servicio"), 1 + i % 3, sub / (1 + i % 3), 16, vendedor, 5});
            // most invoices are collected in full, some in two payments, a few not at all
            if (i % 10 == 0) continue;
            const int pagos = i % 4 == 0 ? 2 : 1;
            for (int k = 0; k < pagos; ++k) {
                m.agregar({++mov, QStringLiteral("J"), QStringLiteral("1"), c.valor_para_enlazar(kMes.addDays(i % 28 + k)), 0,
                           k ? QStringLiteral("TF") : QStringLiteral("EF")});
                b.agregar({mov, QStringLiteral("FV"), i, sub * 1.16 / pagos, c.valor_para_enlazar(kMes.addDays(i % 28 + k))});
            }
        }
        // the rows left, headers before the lines that name them (the batches' own order of
        // destruction is the other way round)
        e.vaciar();
        r.vaciar();
        m.vaciar();
        b.vaciar();
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // odd rows: a seller without a worker row, a worker without a name (supervised), credit
        // notes stored either sign, an annulled invoice, and a document paid in three lines on
        // one day whose sum depends on the order they are added in
        const int sin_nombre = vendedores + 1;
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, vendedor, cobrador, porc_con, id_sup, socio) VALUES (?, -1, -1, 3, 2, 0)"),
                   {sin_nombre});
        const QVariant dia = c.valor_para_enlazar(kMes.addDays(5));
        const QVariant vence = c.valor_para_enlazar(kMes.addDays(20));
        const struct {
            const char* tipo;
            int numero, vendedor;
            double sub;
            const char* status;
            int aplica;
        } docs[] = {{"FV", facturas + 1, 9999, 250, "PENDIENTE", 0},  {"FV", facturas + 2, sin_nombre, 500.5, "PENDIENTE", 0},
                    {"FV", facturas + 3, 3, 120, "ANULADO", 0},       {"NC", facturas + 4, 3, 40, "PENDIENTE", 7},
                    {"NC", facturas + 5, 4, -30, "PENDIENTE", 8},     {"FV", facturas + 6, sin_nombre, 0.1 + 0.2 + 0.3, "PENDIENTE", 0}};
        int mov = 1000000;
        for (const auto& d : docs) {
            const QString tipo = QLatin1String(d.tipo);
            c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, texcenta, "
                                      "tiva, total, total_islr, total_islr2, porc_ret_iva, status, vendedor, tipo_doca, numeroa, com_dcto) "
                                      "VALUES (?, ?, 'J', '1', ?, ?, ?, ?, 0, ?, ?, 0, 0, 0, ?, ?, ?, ?, 0)"),
                       {tipo, d.numero, d.numero, dia, vence, d.sub, d.sub * 0.16, d.sub * 1.16, QLatin1String(d.status), d.vendedor,
                        d.aplica ? QStringLiteral("FV") : tipo, d.aplica ? d.aplica : d.numero});
            c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, porc_iva, id_comi, comision) "
                                      "VALUES (?, ?, 'A000001', 'Servicio', 1, ?, 16, ?, 5)"),
                       {tipo, d.numero, d.sub, d.vendedor});
            if (tipo != QLatin1String("FV")) continue;
            const std::vector<double> partes = d.numero == facturas + 6 ? std::vector<double>{0.3 * 1.16, 0.2 * 1.16, 0.1 * 1.16}
                                                                        : std::vector<double>{d.sub * 1.16};
            for (double monto : partes) {
                c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov) VALUES (?, 'J', '1', ?, 0, 'EF')"),
                           {++mov, dia});
                c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES (?, 'FV', ?, ?, ?)"),
                           {mov, d.numero, monto, dia});
            }
        }
    }
    c.ejecutar(QStringLiteral("INSERT INTO comision (com_tipo, com_ini, com_con, com_est) VALUES (-1, ?, 20, 10), (0, ?, 30, 15)"),
               {c.valor_para_enlazar(QDate(2025, 1, 1)), c.valor_para_enlazar(QDate(2025, 1, 1))});
    t.confirmar();
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "enc_cxc", "ren_cxc", "articulos", "lista_precio", "trabajador"});
}

int esquema_banco(Conexion& c, const QString& descripcion, int tipo) {
    EsquemaEditado e;
    e.descripcion = descripcion;
    e.tipo = tipo;
    e.base = kBaseMontos;
    e.filas = {{0, 0, 300, 1}, {0, 300.01, 700, 2}, {0, 700.01, 99999, 3}};
    return guardar_esquema_comision(c, e);
}

// The raw floors: the rows each report needs, read as bare SELECTs, every value of each row read
// (a server's driver makes a row's values only when they are read, as the reports read them;
// through leer_filas_suelo, so that the same rows stepped through unread print beside).
// The reports read their documents, collections and notes grouped as their cells show them: the
// floors read the same groups. With `agrupado` false the floors printed before: the same tables'
// rows ungrouped and their values not read (not the floor: on a server the ungrouped rows, their
// values read, cost more than the reports, which read the groups).

// The notes (credit and debit, not annulled) applied to the documents that `documentos` joins as
// `a` (bound with `v`), each document's net sums by kind of note, the municipal tax withheld on
// each credit note deducted.
void suelo_notas(Conexion& c, const QString& documentos, const QVariantList& v) {
    banco::leer_filas_suelo(
        c,
        QStringLiteral("SELECT n.tipo_doca, n.numeroa, t.td_nc, t.td_nd, SUM(n.total - n.total_islr - n.total_islr2 - n.tiva * n.porc_ret_iva / 100 "
                       "- COALESCE(m.municipal, 0)) FROM encventa n JOIN tipo_doc t ON t.td_tipo = n.tipo_doc LEFT JOIN (SELECT imp_td, imp_nro, "
                       "SUM(imp_base * imp_porc / 100 - imp_stndo) AS municipal FROM imp_mun GROUP BY imp_td, imp_nro) m ON m.imp_td = n.tipo_doc "
                       "AND m.imp_nro = n.numero ") +
            documentos.arg(QStringLiteral("n.tipo_doca"), QStringLiteral("n.numeroa")) +
            QStringLiteral(" AND (t.td_nc <> 0 OR (t.td_nd <> 0 AND t.td_pago = 0)) AND (n.status IS NULL OR n.status <> 'ANULADO') "
                           "GROUP BY n.tipo_doca, n.numeroa, t.td_nc, t.td_nd"),
        v);
}

// Every collection of the documents that `documentos` joins (bound with `v`), summed by document.
void suelo_cobrado(Conexion& c, const QString& documentos, const QVariantList& v) {
    banco::leer_filas_suelo(c,
                            QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM ren_cxc r JOIN enc_cxc e ON e.id_mov = r.id_mov ") +
                                documentos.arg(QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero")) +
                                QStringLiteral(" GROUP BY r.tipo_doc, r.numero"),
                            v);
}

// The sales branch: the documents of the period (not annulled, of a type that pays or is fiscal)
// with their type and seller and their lines' quantities summed, and with `cifras` their
// collections and the notes applied to them, each summed by document. With `vendedores` the
// summaries' reads instead: the same documents' sums by seller, and each seller's collections of
// the period.
void suelo_ventas(Conexion& c, const QDate& desde, const QDate& hasta, bool cifras, bool vendedores, bool agrupado = true) {
    const QVariantList v{desde, hasta.addDays(1)};
    if (!agrupado) {
        const QString periodo = QStringLiteral(" WHERE a.fecha_emision >= ? AND a.fecha_emision < ?");
        banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.numcontrol, a.vendedor, a.status, a.subtotal, a.texcenta, a.tiva, "
                                            "a.porc_ret_iva, b.td_nc, b.td_pago, b.td_fiscal, w.porc_con, w.id_sup FROM encventa a "
                                            "JOIN tipo_doc b ON b.td_tipo = a.tipo_doc JOIN trabajador w ON w.id_trabajador = a.vendedor") +
                                 periodo,
                          v);
        banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.cantidad FROM renventa r JOIN encventa a ON a.tipo_doc = r.tipo_doc "
                                            "AND a.numero = r.numero") +
                                 periodo,
                          v);
        if (!cifras) return;
        banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.monto, r.preferencial, r.cc_mov FROM ren_cxc r JOIN enc_cxc e "
                                            "ON e.id_mov = r.id_mov JOIN encventa a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero") +
                                 periodo,
                          v);
        banco::leer_filas(c, QStringLiteral("SELECT n.tipo_doca, n.numeroa, n.total, n.total_islr, n.total_islr2, n.tiva, n.porc_ret_iva, n.status "
                                            "FROM encventa n JOIN encventa a ON a.tipo_doc = n.tipo_doca AND a.numero = n.numeroa") +
                                 periodo,
                          v);
        return;
    }
    const QString documentos = QStringLiteral(" FROM encventa a JOIN tipo_doc b ON b.td_tipo = a.tipo_doc JOIN trabajador w ON w.id_trabajador = a.vendedor");
    const QString periodo = QStringLiteral(" WHERE a.fecha_emision >= ? AND a.fecha_emision < ? AND (a.status IS NULL OR a.status <> 'ANULADO') "
                                           "AND (b.td_pago <> 0 OR b.td_fiscal <> 0)");
    if (vendedores) {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT w.id_sup, a.vendedor, w.porc_con, b.td_nc, SUM(a.subtotal), SUM(a.texcenta), SUM(a.tiva), "
                                                  "SUM(a.tiva * a.porc_ret_iva / 100)") +
                                       documentos + periodo + QStringLiteral(" GROUP BY w.id_sup, a.vendedor, w.porc_con, b.td_nc"),
                                v);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT w.id_sup, a.vendedor, b.td_nc, SUM(r.cantidad)") + documentos +
                                       QStringLiteral(" JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero") + periodo +
                                       QStringLiteral(" GROUP BY w.id_sup, a.vendedor, b.td_nc"),
                                v);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT c.vendedor, SUM(b.monto) FROM ren_cxc b JOIN enc_cxc a ON a.id_mov = b.id_mov "
                                                  "JOIN encventa c ON c.tipo_doc = b.tipo_doc AND c.numero = b.numero "
                                                  "WHERE a.fecha >= ? AND a.fecha < ? GROUP BY c.vendedor"),
                                v);
        return;
    }
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.vendedor, a.numcontrol, a.tipo_doc, a.numero, b.td_nc, a.status, SUM(r.cantidad), a.subtotal, "
                                              "a.texcenta, a.tiva, a.tiva * a.porc_ret_iva / 100, w.porc_con") +
                                   documentos + QStringLiteral(" LEFT JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero") + periodo +
                                   QStringLiteral(" GROUP BY a.vendedor, a.numcontrol, a.tipo_doc, a.numero, b.td_nc, a.status, a.subtotal, a.texcenta, "
                                                  "a.tiva, a.porc_ret_iva, w.porc_con"),
                            v);
    if (!cifras) return;
    const QString de_documentos = QStringLiteral("JOIN encventa a ON a.tipo_doc = %1 AND a.numero = %2 JOIN tipo_doc b ON b.td_tipo = a.tipo_doc") + periodo;
    suelo_cobrado(c, de_documentos, v);
    suelo_notas(c, de_documentos, v);
}

// The collection branch: the collections of the period summed by document and day with their
// document, seller and client (with `mensual` of a positive amount, with the document's
// commission remark, without the client); with `cifras` also the notes applied to those documents
// and all their collections, each summed by document. With `vendedores` the summary's reads
// instead: the collections of the period summed by seller, and by seller, document and day.
void suelo_cobranza(Conexion& c, const QDate& desde, const QDate& hasta, bool cifras, bool vendedores, bool mensual, bool agrupado = true) {
    const QVariantList v{desde, hasta.addDays(1)};
    const QString uniones = QStringLiteral(" FROM ren_cxc b JOIN enc_cxc a ON a.id_mov = b.id_mov JOIN encventa c ON c.tipo_doc = b.tipo_doc "
                                           "AND c.numero = b.numero");
    const QString periodo = QStringLiteral(" WHERE a.fecha >= ? AND a.fecha < ?");
    if (!agrupado) {
        banco::leer_filas(c, QStringLiteral("SELECT b.tipo_doc, b.numero, b.monto, a.fecha, c.fecha_emision, c.fecha_vence, c.subtotal, c.texcenta, "
                                            "c.tiva, c.porc_ret_iva, c.status, c.com_dcto, c.com_nota, d.porc_con, d.id_sup, k.nombre") +
                                 uniones +
                                 QStringLiteral(" JOIN trabajador d ON d.id_trabajador = c.vendedor JOIN clientes k ON k.tipo = c.tipo "
                                                "AND k.codigo = c.codcli") +
                                 periodo,
                          v);
        if (!cifras) return;
        const QString cobrados = QStringLiteral(" JOIN (SELECT DISTINCT b.tipo_doc, b.numero") + uniones + periodo +
                                 QStringLiteral(") x ON x.tipo_doc = %1 AND x.numero = %2");
        banco::leer_filas(c, QStringLiteral("SELECT n.tipo_doca, n.numeroa, n.total, n.total_islr, n.total_islr2, n.tiva, n.porc_ret_iva, n.status "
                                            "FROM encventa n") +
                                 cobrados.arg(QStringLiteral("n.tipo_doca"), QStringLiteral("n.numeroa")),
                          v);
        banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.monto, r.preferencial, r.cc_mov FROM ren_cxc r") +
                                 cobrados.arg(QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero")),
                          v);
        return;
    }
    const QString vigentes = periodo + QStringLiteral(" AND (c.status IS NULL OR c.status <> 'ANULADO')");
    if (vendedores) {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT c.vendedor, d.porc_con, SUM(b.monto)") + uniones +
                                       QStringLiteral(" JOIN trabajador d ON d.id_trabajador = c.vendedor") + vigentes +
                                       QStringLiteral(" GROUP BY c.vendedor, d.porc_con"),
                                v);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT c.vendedor, SUM(b.monto)") + uniones + vigentes +
                                       QStringLiteral(" GROUP BY c.vendedor, b.tipo_doc, b.numero, a.fecha"),
                                v);
        return;
    }
    // the monthly summary: the document's commission remark instead of the client, positive amounts only
    const QString propias = mensual ? QStringLiteral("c.com_dcto, c.com_nota") : QStringLiteral("k.nombre");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT c.vendedor, b.tipo_doc, b.numero, a.fecha, SUM(b.monto), c.fecha_vence, c.subtotal, "
                                              "c.texcenta, c.tiva, c.tiva * c.porc_ret_iva / 100, d.porc_con, ") +
                                   propias + uniones + QStringLiteral(" JOIN trabajador d ON d.id_trabajador = c.vendedor") +
                                   (mensual ? QString() : QStringLiteral(" JOIN clientes k ON k.tipo = c.tipo AND k.codigo = c.codcli")) + vigentes +
                                   (mensual ? QStringLiteral(" AND b.monto > 0") : QString()) +
                                   QStringLiteral(" GROUP BY c.vendedor, b.tipo_doc, b.numero, a.fecha, c.fecha_vence, c.subtotal, c.texcenta, "
                                                  "c.tiva, c.porc_ret_iva, d.porc_con, ") +
                                   propias,
                            v);
    if (!cifras) return;
    const QString cobrados = QStringLiteral("JOIN (SELECT DISTINCT b.tipo_doc, b.numero") + uniones + vigentes +
                             QStringLiteral(") x ON x.tipo_doc = %1 AND x.numero = %2 WHERE 1 = 1");
    suelo_cobrado(c, cobrados, v);
    suelo_notas(c, cobrados, v);
}

// The floors of the commission reports: the statements each report runs, as it runs them (the
// same texts, conditions, groups and order, its documents' collections and notes chosen by the
// same subquery, the workers' names read by id), every value of each row read as the report reads
// it, and no sheet written. Through leer_filas_suelo, so that the same rows stepped through unread
// print beside.
struct SueloComision {
    Conexion& c;
    int esquema;
    QDate desde, hasta;

    QVariantList periodo() const { return {desde, hasta.addDays(1)}; }

    // the scheme with its brackets
    void esquema_leido() const {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT enc_id, enc_des, enc_com, enc_base, enc_act FROM enccomision WHERE enc_id = ?"), {esquema});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT ren_id, ren_desde, ren_hasta, ren_porc FROM rencomision WHERE ren_com = ? ORDER BY ren_desde, ren_id"),
                                {esquema});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codart, a.ren_id, a.ren_desde, a.ren_hasta, a.ren_porc FROM art_rencomision a "
                                                  "INNER JOIN rencomision r ON r.ren_id = a.ren_id WHERE r.ren_com = ? ORDER BY a.codart, a.ren_id"),
                                {esquema});
    }

    // The ids of the first column of `sql`'s rows (its other values read too).
    std::vector<int> ids(const QString& sql, const QVariantList& v) const {
        std::vector<int> r;
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            for (int i = 1; i < rs.cantidad_campos(); ++i) (void)rs.campo(i);
            r.push_back(rs.campo(0).toInt());
        }
        return r;
    }

    // the names of the workers `ids`, up to 500 to a statement
    void nombres(const std::vector<int>& ids) const {
        QVariantList lista;
        for (int id : ids) lista << id;
        for (qsizetype i = 0; i < lista.size(); i += 500) {
            const QVariantList parte = lista.mid(i, 500);
            banco::leer_filas_suelo(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador IN (%1)")
                                           .arg(QStringList(parte.size(), QStringLiteral("?")).join(u',')),
                                    parte);
        }
    }

    // The collections (less the company's own accounts), the credit notes with the municipal tax
    // withheld on each and the debit notes of the documents `documentos` (bound with `v`) selects.
    void cifras(const QString& documentos, const QVariantList& v) const {
        const QString de = QStringLiteral(" AND (%1, %2) IN (") + documentos + u')';
        QString cuentas;
        QVariantList valores;
        const AjustesEmpresa& emp = empresa();
        for (const QString& cuenta : {emp.empresa_cc_td, emp.empresa_cc_tc, emp.empresa_cc_islr}) {
            if (cuenta.isEmpty()) continue;
            cuentas += QStringLiteral(" AND (r.cc_mov IS NULL OR r.cc_mov <> ?)");
            valores << cuenta;
        }
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                                  "WHERE r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL") +
                                       cuentas + de.arg(QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero")) +
                                       QStringLiteral(" GROUP BY r.tipo_doc, r.numero"),
                                valores + v);
        const QVariantList verdadero{sesion().dialecto_verdadero};
        banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total, v.total_islr, v.total_islr2, v.tiva, v.porc_ret_iva, m.municipal "
                                                  "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo LEFT JOIN (SELECT imp_td, imp_nro, "
                                                  "SUM(imp_base * imp_porc / 100 - imp_stndo) AS municipal FROM imp_mun GROUP BY imp_td, imp_nro) m "
                                                  "ON m.imp_td = v.tipo_doc AND m.imp_nro = v.numero WHERE t.td_nc = ? AND v.tipo_doca IS NOT NULL "
                                                  "AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')") +
                                       de.arg(QStringLiteral("v.tipo_doca"), QStringLiteral("v.numeroa")),
                                verdadero + v);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 "
                                                  "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo WHERE t.td_pago = 0 AND t.td_nd = ? "
                                                  "AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')") +
                                       de.arg(QStringLiteral("v.tipo_doca"), QStringLiteral("v.numeroa")),
                                verdadero + v);
    }

    // ---- sales: the documents of the period, not annulled
    static QString ventas() {
        return QStringLiteral("(a.status IS NULL OR a.status <> 'ANULADO') AND a.fecha_emision >= ? AND a.fecha_emision < ?");
    }

    // The detail (and the monthly summary): the sellers, the documents' figures, the names, and
    // every seller's documents with their lines' quantities (on SQLite summed by a subquery, on a
    // server joined and grouped), by seller and in each seller's order.
    void ventas_detalle() const {
        esquema_leido();
        const std::vector<int> vendedores =
            ids(QStringLiteral("SELECT DISTINCT a.vendedor AS mVend FROM encventa a WHERE ") + ventas() +
                    QStringLiteral(" AND a.vendedor IS NOT NULL ORDER BY a.vendedor"),
                periodo());
        const QString filtro = ventas() + QStringLiteral(" AND (b.td_pago <> 0 OR b.td_fiscal <> 0) AND a.vendedor IS NOT NULL");
        cifras(QStringLiteral("SELECT DISTINCT a.tipo_doc AS tipo_doc, a.numero AS numero FROM encventa a "
                              "INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc WHERE ") +
                   filtro,
               periodo());
        nombres(vendedores);
        const bool agrupar = !c.es_sqlite();
        banco::leer_filas_suelo(
            c,
            QStringLiteral("SELECT a.vendedor, a.tipo_doc, a.numero, b.td_nc, a.status, ") +
                (agrupar ? QStringLiteral("SUM(r.cantidad)")
                         : QStringLiteral("(SELECT SUM(r.cantidad) FROM renventa r WHERE r.tipo_doc = a.tipo_doc AND r.numero = a.numero)")) +
                QStringLiteral(" AS cantidad, a.subtotal, a.texcenta, a.tiva, a.tiva * a.porc_ret_iva / 100 AS retenciones, c.porc_con "
                               "FROM encventa a INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc INNER JOIN trabajador c ON c.id_trabajador = a.vendedor") +
                (agrupar ? QStringLiteral(" LEFT JOIN renventa r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero") : QString()) +
                QStringLiteral(" WHERE ") + filtro +
                (agrupar ? QStringLiteral(" GROUP BY a.vendedor, a.numcontrol, a.tipo_doc, a.numero, b.td_nc, a.status, a.subtotal, a.texcenta, "
                                          "a.tiva, a.porc_ret_iva, c.porc_con")
                         : QString()) +
                QStringLiteral(" ORDER BY a.vendedor, a.numcontrol, a.tipo_doc, a.numero"),
            periodo());
    }

    // The supervisors' summary: the supervisors, their names and those of the sellers of the
    // period, each seller's collections of the period (a subquery for each), and each
    // supervisor's sellers' sums (a credit note's amounts negative, the lines' quantities by a
    // subquery for each document).
    void ventas_supervisores() const {
        esquema_leido();
        const std::vector<int> supervisores =
            ids(QStringLiteral("SELECT DISTINCT b.id_sup, s.porc_con FROM encventa a INNER JOIN trabajador b ON b.id_trabajador = a.vendedor "
                               "LEFT JOIN trabajador s ON s.id_trabajador = b.id_sup WHERE ") +
                    ventas() + QStringLiteral(" AND b.id_sup IS NOT NULL ORDER BY b.id_sup"),
                periodo());
        nombres(supervisores);
        const QString de_periodo = QStringLiteral("SELECT a.vendedor FROM encventa a WHERE ") + ventas();
        banco::leer_filas_suelo(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador IN (") + de_periodo + u')',
                                periodo());
        banco::leer_filas_suelo(c,
                                QStringLiteral("SELECT t.id_trabajador, (SELECT SUM(b.monto) AS total FROM ren_cxc b INNER JOIN enc_cxc a ON a.id_mov = b.id_mov "
                                               "INNER JOIN encventa c ON c.tipo_doc = b.tipo_doc AND c.numero = b.numero "
                                               "WHERE c.vendedor = t.id_trabajador AND a.fecha >= ? AND a.fecha < ?) AS total FROM trabajador t "
                                               "WHERE t.id_trabajador IN (") +
                                    de_periodo + u')',
                                periodo() + periodo());
        const auto s = [](const QString& x) { return QStringLiteral("SUM(CASE WHEN b.td_nc <> 0 THEN -ABS(%1) ELSE %1 END)").arg(x); };
        const QString sumas =
            s(QStringLiteral("(SELECT COALESCE(SUM(r.cantidad), 0) FROM renventa r WHERE r.tipo_doc = a.tipo_doc AND r.numero = a.numero)")) +
            QStringLiteral(" AS cantidad, ") + s(QStringLiteral("COALESCE(a.subtotal, 0)")) + QStringLiteral(" AS subtotal, ") +
            s(QStringLiteral("COALESCE(a.texcenta, 0)")) + QStringLiteral(" AS texcenta, ") + s(QStringLiteral("COALESCE(a.tiva, 0)")) +
            QStringLiteral(" AS tiva, ") + s(QStringLiteral("COALESCE(a.tiva * a.porc_ret_iva / 100, 0)")) + QStringLiteral(" AS retenciones");
        for (int sup : supervisores)
            banco::leer_filas_suelo(c,
                                    QStringLiteral("SELECT a.vendedor, ") + sumas +
                                        QStringLiteral(" FROM encventa a INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc INNER JOIN trabajador c "
                                                       "ON c.id_trabajador = a.vendedor WHERE ") +
                                        ventas() + QStringLiteral(" AND (b.td_pago <> 0 OR b.td_fiscal <> 0) AND c.id_sup = ? GROUP BY a.vendedor ORDER BY a.vendedor"),
                                    periodo() + QVariantList{sup});
    }

    // ---- collections: the payments of the period on documents not annulled
    static QString cobros() {
        return QStringLiteral(" FROM ren_cxc b INNER JOIN enc_cxc a ON a.id_mov = b.id_mov INNER JOIN encventa c ON "
                              "c.tipo_doc = b.tipo_doc AND c.numero = b.numero ");
    }
    static QString de_cobros() { return QStringLiteral("(c.status IS NULL OR c.status <> 'ANULADO') AND a.fecha >= ? AND a.fecha < ?"); }

    // The sellers paid in the period, the figures of the documents paid, and the names.
    void cobrados() const {
        esquema_leido();
        const std::vector<int> vendedores =
            ids(QStringLiteral("SELECT DISTINCT c.vendedor AS codigo") + cobros() + QStringLiteral("WHERE ") + de_cobros() +
                    QStringLiteral(" AND c.vendedor IS NOT NULL ORDER BY 1"),
                periodo());
        cifras(QStringLiteral("SELECT DISTINCT b.tipo_doc AS tipo_doc, b.numero AS numero") + cobros() + QStringLiteral("WHERE ") + de_cobros(), periodo());
        nombres(vendedores);
    }

    // The detail: every seller's payments summed by document and day, with the document, the
    // seller's percentage and the client's name, in each seller's order.
    void cobranza_detalle() const {
        cobrados();
        banco::leer_filas_suelo(c,
                                QStringLiteral("SELECT c.vendedor AS grupo, SUM(b.monto) AS cobrado, a.fecha, b.tipo_doc, b.numero, c.fecha_vence AS fecha_vence, "
                                               "c.subtotal, c.texcenta, c.tiva, c.tiva * c.porc_ret_iva / 100 AS retenciones, d.porc_con, k.nombre AS nombre") +
                                    cobros() +
                                    QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor INNER JOIN clientes k ON k.tipo = c.tipo "
                                                   "AND k.codigo = c.codcli WHERE ") +
                                    de_cobros() +
                                    QStringLiteral(" AND c.vendedor IS NOT NULL GROUP BY c.vendedor, b.tipo_doc, b.numero, a.fecha, c.fecha_vence, k.nombre, "
                                                   "c.subtotal, c.texcenta, c.tiva, c.porc_ret_iva, d.porc_con ORDER BY c.vendedor, b.tipo_doc, b.numero, "
                                                   "a.fecha DESC"),
                                periodo());
    }

    // The summary: each seller's payments with his percentage, the names, and (brackets on the
    // amounts) each seller's payments summed by document and day, in each seller's order.
    void cobranza_resumen() const {
        esquema_leido();
        const std::vector<int> vendedores =
            ids(QStringLiteral("SELECT c.vendedor AS mVend, d.porc_con AS porc_con, SUM(b.monto) AS cobrado") + cobros() +
                    QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor WHERE ") + de_cobros() +
                    QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2"),
                periodo());
        nombres(vendedores);
        banco::leer_filas_suelo(c,
                                QStringLiteral("SELECT c.vendedor AS grupo, SUM(b.monto) AS cobrado") + cobros() + QStringLiteral("WHERE ") + de_cobros() +
                                    QStringLiteral(" AND c.vendedor IS NOT NULL GROUP BY c.vendedor, b.tipo_doc, b.numero, a.fecha "
                                                   "ORDER BY c.vendedor, b.tipo_doc, b.numero, a.fecha"),
                                periodo());
    }

    // The monthly summary: every seller's positive payments summed by document and day, with the
    // document, the seller's percentage and the document's commission remark, in each seller's order.
    void cobranza_mes() const {
        cobrados();
        banco::leer_filas_suelo(c,
                                QStringLiteral("SELECT c.vendedor AS grupo, SUM(b.monto) AS cobrado, a.fecha, b.tipo_doc, b.numero, c.fecha_vence, c.subtotal, "
                                               "c.texcenta, c.tiva, c.tiva * c.porc_ret_iva / 100 AS retenciones, d.porc_con, c.com_dcto, c.com_nota") +
                                    cobros() + QStringLiteral("INNER JOIN trabajador d ON d.id_trabajador = c.vendedor WHERE ") + de_cobros() +
                                    QStringLiteral(" AND b.monto > 0 AND c.vendedor IS NOT NULL GROUP BY c.vendedor, b.tipo_doc, b.numero, a.fecha, "
                                                   "c.fecha_vence, c.subtotal, c.texcenta, c.tiva, c.porc_ret_iva, d.porc_con, c.com_dcto, c.com_nota "
                                                   "ORDER BY c.vendedor, b.tipo_doc, b.numero, a.fecha DESC"),
                                periodo());
    }
};

// The cash count of the consultations, as the rows its cells show: the lines of the period (not
// annulled, of a consultation) summed by service and doctor in the order of the services'
// description; the kinds of payment of the period; the payments on the documents of the period
// that hold a line of an article, summed by kind and doctor and by kind; and the consultations'
// and studies' amounts by class, doctor, day and kind of partner, and by class, day and partner.
// With `agrupado` false the old reads: the lines and the payments ungrouped, without the
// documents' lines check (not the floor: the report's cells are those groups' sums).
void suelo_cuadre(Conexion& c, const QDate& desde, const QDate& hasta, bool agrupado = true) {
    const QVariantList v{desde, hasta.addDays(1)};
    if (!agrupado) {
        banco::leer_filas(c, QStringLiteral("SELECT a.codigo, a.descripcion, a.consulta, e.tipo_doc, e.numero, e.fecha_emision, e.vendedor, e.status, "
                                            "w.nombre, w.apellido, w.socio, r.cantidad, r.precio, r.porc_iva FROM renventa r "
                                            "JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero JOIN articulos a ON a.codigo = r.codart "
                                            "JOIN trabajador w ON w.id_trabajador = e.vendedor WHERE e.fecha_emision >= ? AND e.fecha_emision < ?"),
                          v);
        banco::leer_filas(c, QStringLiteral("SELECT m.tipo_mov, b.monto, e.tipo_doc, e.numero, e.vendedor FROM enc_cxc m JOIN ren_cxc b "
                                            "ON b.id_mov = m.id_mov JOIN encventa e ON e.tipo_doc = b.tipo_doc AND e.numero = b.numero "
                                            "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?"),
                          v);
        return;
    }
    const QString lineas = QStringLiteral(" FROM renventa r JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                          "JOIN articulos a ON a.codigo = r.codart JOIN tipo_doc t ON t.td_tipo = r.tipo_doc "
                                          "JOIN trabajador w ON w.id_trabajador = e.vendedor WHERE e.fecha_emision >= ? AND e.fecha_emision < ? "
                                          "AND (e.status IS NULL OR e.status <> 'ANULADO')");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codigo, a.descripcion, w.id_trabajador, w.nombre, w.apellido, SUM(r.cantidad), "
                                              "SUM(r.cantidad * r.precio * (1 + r.porc_iva / 100))") +
                                   lineas +
                                   QStringLiteral(" AND a.consulta <> 0 GROUP BY a.codigo, a.descripcion, w.id_trabajador, w.nombre, w.apellido "
                                                  "ORDER BY a.descripcion, a.codigo, w.id_trabajador"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT tipo_mov FROM enc_cxc WHERE fecha >= ? AND fecha < ?"), v);
    const QString pagos = QStringLiteral(" FROM enc_cxc m JOIN ren_cxc b ON b.id_mov = m.id_mov JOIN encventa e ON e.tipo_doc = b.tipo_doc "
                                         "AND e.numero = b.numero WHERE e.fecha_emision >= ? AND e.fecha_emision < ? AND e.vendedor IS NOT NULL AND e.vendedor <> 0 "
                                         "AND EXISTS (SELECT 1 FROM renventa r JOIN articulos a ON a.codigo = r.codart "
                                         "WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero)");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT m.tipo_mov, e.vendedor, SUM(b.monto)") + pagos + QStringLiteral(" GROUP BY m.tipo_mov, e.vendedor"), v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT m.tipo_mov, SUM(b.monto)") + pagos + QStringLiteral(" GROUP BY m.tipo_mov"), v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.consulta, e.vendedor, DATE(e.fecha_emision), w.socio, SUM(r.precio * r.cantidad)") + lineas +
                                   QStringLiteral(" AND a.consulta IN (1, 2) GROUP BY a.consulta, e.vendedor, DATE(e.fecha_emision), w.socio"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.consulta, DATE(e.fecha_emision), w.socio, SUM(r.precio * r.cantidad)") + lineas +
                                   QStringLiteral(" AND a.consulta IN (1, 2) GROUP BY a.consulta, DATE(e.fecha_emision), w.socio"),
                            v);
}

// The writing floor of the price update: as many rows as prices, inserted many to a statement
// into a table of their own inside one transaction.
void suelo_escribir_precios(Conexion& c, const std::vector<PrecioNuevo>& precios) {
    c.ejecutar(QStringLiteral("CREATE TABLE suelo_precios (codigo varchar(30), desde double, hasta double, precio double)"));
    {
        Transaccion t(c);
        banco::Lote l(c, QStringLiteral("INSERT INTO suelo_precios (codigo, desde, hasta, precio) VALUES "), 4);
        for (const PrecioNuevo& p : precios) l.agregar({p.codigo, p.desde, p.hasta, p.precio});
        l.vaciar();
        t.confirmar();
    }
    c.ejecutar(QStringLiteral("DROP TABLE suelo_precios"));
}

// On SQLite, the writes themselves in the most direct form: the prices the program writes (every
// one but a zero) to their rows, in the same order, by the program's two UPDATEs prepared once on
// the database's own handle, each value bound by its position (the code as UTF-16, as the
// connection binds a text) and the statement stepped and reset, inside one transaction that
// commits. Each price rewrites a row of the wide articles table or of the brackets, which the
// INSERT floor below does not.
void suelo_actualizar_precios(Conexion& c, const QString& columna, const std::vector<PrecioNuevo>& precios) {
    sqlite3* h = *static_cast<sqlite3* const*>(c.db().driver()->handle().constData());
    const auto preparar = [&](const QString& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(char16_t)), &s, nullptr) != SQLITE_OK)
            throw ErrorBD(QString::fromUtf8(sqlite3_errmsg(h)), sql);
        return std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>(s, sqlite3_finalize);
    };
    Transaccion t(c);
    const auto articulo = preparar(QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?").arg(columna));
    const auto rango = preparar(QStringLiteral("UPDATE lista_precio SET precio = ? WHERE codart = ? AND desde = ? AND hasta = ?"));
    for (const PrecioNuevo& p : precios) {
        if (p.precio == 0) continue;
        sqlite3_stmt* s = p.rango ? rango.get() : articulo.get();
        sqlite3_bind_double(s, 1, p.precio);
        sqlite3_bind_text16(s, 2, p.codigo.utf16(), int(p.codigo.size() * sizeof(char16_t)), SQLITE_STATIC);
        if (p.rango) {
            sqlite3_bind_double(s, 3, p.desde);
            sqlite3_bind_double(s, 4, p.hasta);
        }
        if (sqlite3_step(s) != SQLITE_DONE) throw ErrorBD(QString::fromUtf8(sqlite3_errmsg(h)));
        sqlite3_reset(s);
    }
    t.confirmar();
}

// The floor printed before: the same UPDATEs through the SQL module's query objects (each value
// bound under a name the module makes for it), a zero price written too.
void suelo_actualizar_precios_modulo(Conexion& c, const QString& columna, const std::vector<PrecioNuevo>& precios) {
    Transaccion t(c);
    QSqlQuery articulo(c.db()), rango(c.db());
    articulo.prepare(QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?").arg(columna));
    rango.prepare(QStringLiteral("UPDATE lista_precio SET precio = ? WHERE codart = ? AND desde = ? AND hasta = ?"));
    for (const PrecioNuevo& p : precios) {
        QSqlQuery& q = p.rango ? rango : articulo;
        q.bindValue(0, p.precio);
        q.bindValue(1, p.codigo);
        if (p.rango) {
            q.bindValue(2, p.desde);
            q.bindValue(3, p.hasta);
        }
        if (!q.exec()) throw ErrorBD(q.lastError().text());
    }
    t.confirmar();
}

// On a server, the writes themselves: the same prices written to their rows inside one
// transaction by bare UPDATEs joined to a table of the new values, 500 rows to a statement (a
// statement per row costs a round trip each): the articles' column by code, the brackets by code
// and limits; a code that is not plain ASCII (which the server refuses to join to the column) by
// an UPDATE of its own.
void suelo_actualizar_precios_servidor(Conexion& c, const QString& columna, const std::vector<PrecioNuevo>& precios) {
    Transaccion t(c);
    for (const bool rango : {false, true}) {
        std::vector<const PrecioNuevo*> lista;
        for (const PrecioNuevo& p : precios) {
            if (p.rango != rango || p.precio == 0) continue;
            if (claves_exactas_en_lista({p.codigo}))
                lista.push_back(&p);
            else if (rango)
                c.ejecutar(QStringLiteral("UPDATE lista_precio SET precio = ? WHERE codart = ? AND desde = ? AND hasta = ?"),
                           {p.precio, p.codigo, p.desde, p.hasta});
            else
                c.ejecutar(QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?").arg(columna), {p.precio, p.codigo});
        }
        const QStringList columnas = rango ? QStringList{QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("h"), QStringLiteral("p")}
                                           : QStringList{QStringLiteral("c"), QStringLiteral("p")};
        for (std::size_t i = 0; i < lista.size(); i += 500) {
            const std::size_t n = std::min<std::size_t>(500, lista.size() - i);
            QVariantList v;
            for (std::size_t k = i; k < i + n; ++k) {
                v << lista[k]->codigo;
                if (rango) v << lista[k]->desde << lista[k]->hasta;
                v << lista[k]->precio;
            }
            const QString valores = tabla_de_valores(columnas, qsizetype(n));
            c.ejecutar(rango ? QStringLiteral("UPDATE lista_precio t INNER JOIN (%1) s ON t.codart = s.c AND t.desde = s.d AND t.hasta = s.h "
                                              "SET t.precio = s.p")
                                   .arg(valores)
                             : QStringLiteral("UPDATE articulos t INNER JOIN (%1) s ON t.codigo = s.c SET t.%2 = s.p").arg(valores, columna),
                       v);
        }
    }
    t.confirmar();
}

// A price column as the floors read it: with `valores` as the list's own SELECT reads it (on
// MariaDB as the server's text, which the driver does not convert), otherwise as stored.
QString columna_suelo(Conexion& c, const QString& columna, bool valores) {
    return valores ? columna_leida(columna, columna, !c.es_sqlite()) : columna;
}

// The raw floor of the price list: the articles for sale with a code, in the order of their code,
// every bracket and, with `tasas`, the rates of the day; with `valores` every value read, as the
// list reads each column it selects (without: the floor printed before, which on MariaDB makes
// none of the rows' values).
void suelo_lista_precios(Conexion& c, bool tasas, bool valores) {
    const auto leer = valores ? banco::leer_filas_valores : banco::leer_filas;
    const auto col = [&](const char* nombre) { return columna_suelo(c, QLatin1String(nombre), valores); };
    leer(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, %1 FROM articulos WHERE codigo <> '' AND codigo IS NOT NULL AND venta <> 0 "
                           "ORDER BY codigo")
                .arg(col("precio2")),
         {});
    leer(c, QStringLiteral("SELECT codart, %1, %2, %3 FROM lista_precio").arg(col("desde"), col("hasta"), col("precio")), {});
    if (tasas) leer(c, QStringLiteral("SELECT tipoiva, fechad, id, valor FROM iva"), {});
}

// The widths the window fitted to its columns and what the sheet measures for them (on the first
// 3,000 rows and on every row, with and without texts), and the height each row needs, as bits.
void volcar_medidas(FrmActPrecio& w, const QString& nombre) {
    QFile f;
    if (!banco::abrir_volcado(f, nombre)) return;
    QTextStream s(&f);
    const Hoja& h = w.hoja();
    for (int c = 1; c <= h.columnas(); ++c) {
        const Hoja::AnchosColumna a = h.anchos_columna(c), t = h.anchos_columna(c, h.filas());
        s << "columna " << c << " vista " << w.fpReporte->columnWidth(c - 1) << " necesario " << banco::bits_doble(h.ancho_necesario_columna(c))
          << ' ' << banco::bits_doble(a.sin_textos) << ' ' << banco::bits_doble(a.todos) << ' ' << banco::bits_doble(a.mayor_texto) << " todas "
          << banco::bits_doble(t.sin_textos) << ' ' << banco::bits_doble(t.todos) << ' ' << banco::bits_doble(t.mayor_texto) << '\n';
    }
    for (int r = 1; r <= h.filas(); ++r) s << "fila " << r << ' ' << banco::bits_doble(h.alto_necesario_fila(r)) << '\n';
}

// "Importar Archivo" of a file of half as many lines as articles: codes of articles for sale and
// not, in other capitals, with a trailing blank, and codes no article has; prices with cents.
void medir_importar_precios(Conexion& c, const char* nombre, int articulos, FrmActPrecio& w) {
    const int lineas = std::max(1, articulos / 2);
    const QString ruta = QDir::temp().filePath(QStringLiteral("morvel_bench_precios_%1.csv").arg(QCoreApplication::applicationPid()));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly)) throw ErrorBD(QStringLiteral("No se pudo escribir ") + ruta);
        QByteArray texto;
        for (int i = 1; i <= lineas; ++i) {
            const int n = 2 * i - 1;
            QString codigo = QStringLiteral("A%1").arg(n, 6, 10, QLatin1Char('0'));
            if (i % 13 == 0) codigo[0] = QLatin1Char('X');  // no such article
            if (i % 7 == 0) codigo = codigo.toLower();
            if (i % 17 == 0) codigo += QLatin1Char(' ');
            texto += codigo.toUtf8() + ';' + QByteArray::number(10 + i % 90) + ',' + QByteArray::number(i % 100) + '\n';
        }
        // codes of other letters: an article's own, one the server takes for another article's,
        // and one no article has
        if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"))
            texto += QStringLiteral("ñandú 1;3,5\nÁB-7;9,25\ná000036;4\nÓ99;1\n").toUtf8();
        f.write(texto);
    }
    interfaz_banco->archivo = ruta;
    w.cmbPrecio->setCurrentIndex(1);
    // the file's lines, the articles they name (as many to a statement as the program's reads)
    // and the rates of the day, each value read (without: the floor printed before)
    const auto suelo = [&](bool valores) {
        const auto leer = valores ? banco::leer_filas_valores : banco::leer_filas;
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return;
        QVariantList codigos;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) codigos << QString::fromUtf8(l.left(l.indexOf(';')));
        for (qsizetype i = 0; i < codigos.size(); i += 500) {
            const QVariantList parte = codigos.mid(i, 500);
            leer(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, %1 FROM articulos WHERE codigo IN (%2)")
                        .arg(columna_suelo(c, QStringLiteral("precio2"), valores), QStringList(parte.size(), QStringLiteral("?")).join(u',')),
                 parte);
        }
        leer(c, QStringLiteral("SELECT tipoiva, fechad, id, valor FROM iva"), {});
    };
    medianas(nombre, QStringLiteral("Ajustar Precios: Importar Archivo de %1 líneas").arg(lineas), [&] { w.importar_archivo(); },
             {{"", [&] { suelo(true); }},
              {"  the same rows, their values not read (old floor, not the floor)", [&] { suelo(false); }},
              {"  one read of an article and of a rate per line (old way, not the floor)", [&] {
                   (void)leer_codigos_numeros(ruta, QStringLiteral("Precio"), [&](const QStringList& codigos) {
                       std::vector<bool> son;
                       for (const QString& codigo : codigos) {
                           FilaPrecio a;
                           son.push_back(leer_precio_articulo(c, codigo, QStringLiteral("precio2"), a));
                           if (son.back()) (void)leer_porcentaje_iva(a.tipoiva, hoy());
                       }
                       return son;
                   });
               }}});
    banco::volcar_hoja(w.hoja(), QStringLiteral("%1.precios_importados%2").arg(QLatin1String(nombre)).arg(articulos));
    volcar_medidas(w, QStringLiteral("%1.medidas_importados%2").arg(QLatin1String(nombre)).arg(articulos));
    QFile::remove(ruta);
}

void medir(Conexion& c, const char* nombre, int facturas, int vendedores, int articulos) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa, %1 facturas, %2 vendedores, %3 artículos").arg(facturas).arg(vendedores).arg(articulos)),
                    banco::medir_ms([&] { preparar(c, facturas, vendedores, articulos); }));
    const int ventas = esquema_banco(c, QStringLiteral("Ventas"), kComisionVentas);
    const int cobranza = esquema_banco(c, QStringLiteral("Cobranza"), kComisionCobranza);
    Hoja h;
    OpcionesComision o;
    o.desde = kMes;
    o.hasta = kMes.addMonths(1).addDays(-1);
    o.titulo_periodo = QStringLiteral("Marzo / 2025");
    const auto correr = [&](const char* que, int esquema, bool resumen, bool supervisor, bool mensual) {
        o.esquema = esquema;
        o.resumen = resumen;
        o.por_supervisor = supervisor;
        o.solo_supervisores = supervisor;
        // the detail and the monthly summaries read the notes and collections of their documents
        const bool cifras = !resumen || mensual;
        const SueloComision s{c, esquema, o.desde, o.hasta};
        const auto suelo = [&] {
            if (esquema == ventas)
                supervisor ? s.ventas_supervisores() : s.ventas_detalle();
            else if (mensual)
                s.cobranza_mes();
            else
                resumen ? s.cobranza_resumen() : s.cobranza_detalle();
        };
        // the floors printed before: the same tables' rows grouped otherwise, without the
        // report's order, conditions and subqueries, and before them the rows ungrouped
        const auto anterior = [&](bool agrupado) {
            if (esquema == ventas) {
                suelo_ventas(c, o.desde, o.hasta, cifras, resumen && !mensual, agrupado);
                // the old floor added each seller's collections of the period ungrouped
                if (!agrupado && resumen) suelo_cobranza(c, o.desde, o.hasta, false, false, false, false);
            } else {
                suelo_cobranza(c, o.desde, o.hasta, cifras, resumen && !mensual, mensual, agrupado);
            }
        };
        medianas(nombre, QString::fromUtf8(que), [&] { mensual ? resumen_comision_mes(c, h, o) : reporte_comision(c, h, o); },
                 {{"", suelo},
                  {"    (suelo anterior: otras lecturas agrupadas de las mismas tablas)", [&] { anterior(true); }},
                  {"    (suelo anterior: esas lecturas sin leer sus valores)", [&] {
                       banco::suelo_lee_valores() = false;
                       anterior(true);
                       banco::suelo_lee_valores() = true;
                   }},
                  {"  the same tables' rows ungrouped, their values not read (old floor, not the floor)", [&] { anterior(false); }}});
        banco::volcar_hoja(h, QStringLiteral("%1.%2.%3").arg(QString::fromUtf8(que)).arg(QLatin1String(nombre)).arg(facturas));
    };
    correr("Reporte de Comisión: ventas, detalle", ventas, false, false, false);
    correr("Reporte de Comisión: ventas, resumen supervisores", ventas, true, true, false);
    correr("Reporte de Comisión: cobranza, detalle", cobranza, false, false, false);
    correr("Reporte de Comisión: cobranza, resumen", cobranza, true, false, false);
    correr("Resumida: ventas del mes", ventas, false, false, true);
    correr("Resumida: cobranza del mes", cobranza, false, false, true);
    OpcionesCuadreConsultas k;
    k.desde = o.desde;
    k.hasta = o.hasta;
    medianas(nombre, QStringLiteral("Cuadre de Caja (consultas)"), [&] { reporte_cuadre_consultas(c, h, k); },
             {{"", [&] { suelo_cuadre(c, k.desde, k.hasta); }},
              {"  the lines and payments ungrouped (old floor, not the floor)", [&] { suelo_cuadre(c, k.desde, k.hasta, false); }}},
             true);
    std::vector<FilaPrecio> filas;
    // the listing holds the articles for sale with a code, in the order of their code
    medianas(nombre, QStringLiteral("Ajustar Precios: listar %1 artículos con rangos").arg(articulos),
             [&] { filas = listar_precios(c, FiltrosArticulos{}, QStringLiteral("precio2")); },
             {{"", [&] { suelo_lista_precios(c, false, true); }},
              {"  the same rows, their values not read (old floor, not the floor)", [&] { suelo_lista_precios(c, false, false); }},
              {"  every article unordered (old floor, not the floor)", [&] {
                   banco::leer_filas(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, precio2 FROM articulos"));
                   banco::leer_filas(c, QStringLiteral("SELECT codart, desde, hasta, precio FROM lista_precio"));
               }}});
    {
        // the same list on the window's sheet, as "Ver" shows it: each row with its rate's price,
        // the adjusted price's formula and the bracket limits; then "Vista Previa" of 10,5 %
        FrmActPrecio w;
        w.cmbPrecio->setCurrentIndex(1);
        // the rows of the list and the rates of the day
        medianas(nombre, QStringLiteral("Ajustar Precios: la lista en la ventana (%1 artículos)").arg(articulos), [&] { w.VerReporte(); },
                 {{"", [&] { suelo_lista_precios(c, true, true); }},
                  {"  the same rows, their values not read (old floor, not the floor)", [&] { suelo_lista_precios(c, true, false); }}});
        banco::volcar_hoja(w.hoja(), QStringLiteral("%1.precios%2").arg(QLatin1String(nombre)).arg(articulos));
        volcar_medidas(w, QStringLiteral("%1.medidas%2").arg(QLatin1String(nombre)).arg(articulos));
        w.txtporc->setText(QStringLiteral("10,5"));
        banco::imprimir(nombre, "Ajustar Precios: Vista Previa de la lista", banco::medir_ms([&] { w.vista_previa(); }));
        banco::volcar_hoja(w.hoja(), QStringLiteral("%1.precios_vista%2").arg(QLatin1String(nombre)).arg(articulos));
        volcar_medidas(w, QStringLiteral("%1.medidas_vista%2").arg(QLatin1String(nombre)).arg(articulos));
        medir_importar_precios(c, nombre, articulos, w);
    }
    if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_HUELLA")) {
        QCryptographicHash m(QCryptographicHash::Md5);
        for (const FilaPrecio& f : filas)
            m.addData(QStringLiteral("%1|%2|%3|%4|%5|%6|%7\n")
                          .arg(f.codigo, f.descripcion, f.tipoiva, QString::number(f.precio, 'g', 17), QString::number(int(f.rango)),
                               QString::number(f.desde, 'g', 17), QString::number(f.hasta, 'g', 17))
                          .toUtf8());
        std::printf("%-8s huella %s  Ajustar Precios (%d filas)\n", nombre, m.result().toHex().constData(), int(filas.size()));
    }
    std::vector<PrecioNuevo> nuevos;
    for (const FilaPrecio& f : filas) nuevos.push_back({f.codigo, f.precio * 1.1, f.rango, f.desde, f.hasta});
    // The program's write beside its floor, the bare UPDATEs of the same rows (on a server joined
    // to the new values, many to a statement), and the former floors, run in turns with
    // MORVEL_BENCH_REPETIR=N (medians); the write-ahead log copied before each run, as the first
    // commit timed would otherwise pay the load's. The INSERT into a narrow new table rewrites
    // none of the rows. On a server a row whose values do not change is left unwritten: its
    // floor writes other prices to the same rows, and each run in turn changes every row again.
    std::vector<PrecioNuevo> otros = nuevos;
    for (PrecioNuevo& p : otros) p.precio *= 1.1;
    const QString columna = QStringLiteral("precio2");
    std::vector<std::function<void()>> pasos = {[&] { escribir_precios(c, columna, nuevos); }};
    if (c.es_sqlite()) {
        pasos.push_back([&] { suelo_actualizar_precios(c, columna, nuevos); });
        pasos.push_back([&] { suelo_actualizar_precios_modulo(c, columna, nuevos); });
    } else {
        pasos.push_back([&] { suelo_actualizar_precios_servidor(c, columna, otros); });
    }
    pasos.push_back([&] { suelo_escribir_precios(c, nuevos); });
    const std::vector<double> t = banco::medianas_ms(banco::repeticiones(), pasos, [&] { banco::vaciar_registro(c); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("Ajustar Precios: procesar %1 precios").arg(nuevos.size())), t[0]);
    banco::imprimir_suelo(nombre, t[1]);
    if (c.es_sqlite()) banco::imprimir(nombre, "  the same UPDATEs through the SQL module's queries (suelo anterior, not the floor)", t[2]);
    banco::imprimir(nombre, "  INSERT into a new table (old floor, not the floor)", t.back());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int facturas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int vendedores = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50;
    const int articulos = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 10000;
    veces = argc > 4 ? std::max(1, QString::fromLocal8Bit(argv[4]).toInt()) : 5;
    InterfazBanco interfaz;
    interfaz_banco = &interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 4, 2), QTime(10, 0)));
    // at ten times fewer invoices and articles first, so a cost that grows faster than the work shows
    for (const int k : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("comisiones"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, facturas / k), vendedores, std::max(1, articulos / k));
        });
    return 0;
}
