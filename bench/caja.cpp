// The cash desk: the closing of a day with many collections (by payment type, summary and
// detailed) and the pending documents of a client with many documents.
//   bench_caja [collections] [documents]   (default 5000 and 2000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_REPETIR=N times each closing and its floor as the median of N runs in turns.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each closing's sheet to compare two builds.
//   MORVEL_BENCH_VARIADAS=1 adds odd collections and the box's egress (see agregar_variadas).
#include "banco.h"
#include "core/negocio/monto_tasa.h"
#include "volcado.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/caja/cierre_caja.h"
#include "sales/caja/cobro_pendientes.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;

namespace {

const QDate kDia(2025, 3, 10);

bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

// Odd rows about the day's collections: a box named in other letters, accented, empty and long
// beneficiaries, fractional amounts and rates, lines without a payment type, lines of another day
// under the day's headers and the other way round, migrated movements and advances, a second
// line of a receipt, documents in other letters and collected twice; and the box's egress of the
// day to a receiving account (in other letters too), to none, and without a payment type.
void agregar_variadas(Conexion& c, int cobros)
{
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CA', 'Caja Anticipos Ñandú', -1)"));
    const QVariant dia = c.valor_para_enlazar(kDia);
    const QVariant antes = c.valor_para_enlazar(kDia.addDays(-1)), despues = c.valor_para_enlazar(kDia.addDays(1));
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET banco = 'cj' WHERE id_mov % 9 = 0"));
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET beneficiario = CONCAT('JOSÉ PEÑA ÁVILA ', id_mov) WHERE id_mov % 7 = 0"));
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET beneficiario = NULL WHERE id_mov % 11 = 0"));
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET beneficiario = ? WHERE id_mov % 50 = 0"),
               {QStringLiteral("INVERSIONES Y REPRESENTACIONES DEL CENTRO OCCIDENTE, COMPAÑÍA ANÓNIMA, SUCURSAL "
                               "BARQUISIMETO, ESTADO LARA, VENEZUELA")});
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET mig = 1 WHERE id_mov % 13 = 0"));
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET anticipo = 1 WHERE id_mov % 17 = 0"));
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET fecha = ? WHERE id_mov % 23 = 0"), {antes});
    c.ejecutar(QStringLiteral("UPDATE ren_cxc SET fecha = ? WHERE id_mov % 19 = 0"), {despues});
    c.ejecutar(QStringLiteral("UPDATE ren_cxc SET tp_id = 0 WHERE id_mov % 29 = 0"));
    c.ejecutar(QStringLiteral("UPDATE ren_cxc SET monto = monto + 0.005 * (id_mov % 3), preferencial = CASE WHEN id_mov % 8 = 3 "
                              "THEN 7.25 ELSE preferencial END WHERE id_mov % 3 <> 0"));
    c.ejecutar(QStringLiteral("UPDATE ren_cxc SET tipo_doc = 'fv' WHERE id_mov % 6 = 0"));
    c.ejecutar(QStringLiteral("UPDATE ren_cxc SET numero = numero - 1 WHERE id_mov % 10 = 0"));
    banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, descripcion, monto, fecha, tp_id, preferencial) VALUES "), 8);
    for (int i = 4; i <= cobros; i += 4)
        r.agregar({i, QStringLiteral("FV"), 100000 + i, QStringLiteral("Abono"), 2.5 + i % 7, dia, 1 + (i + 1) % 4, 0.0});
    r.vaciar();
    banco::Lote e(c, QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, banco_ing, fecha, tipo_mov, nro_mov, concepto, beneficiario, status, "
                                    "usuario, anticipo, mig) VALUES "),
                  12);
    banco::Lote l(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, descripcion, monto, fecha, tp_id) VALUES "), 5);
    const QVariant ninguna;
    for (int i = 1; i <= std::max(1, cobros / 10); ++i) {
        const QVariant receptora = i % 5 == 0 ? QVariant(QStringLiteral("ca")) : i % 5 == 1 ? ninguna : i % 5 == 2 ? QVariant(QString()) : QVariant(QStringLiteral("CA"));
        e.agregar({i, i % 6 == 0 ? QStringLiteral("cj") : QStringLiteral("CJ"), receptora, i % 9 == 0 ? despues : dia,
                   i % 2 ? QStringLiteral("TR") : QStringLiteral("CH"), QString::number(i), QStringLiteral("Traspaso"),
                   i % 4 == 0 ? QStringLiteral("TRASPASO A CAJA ÑANDÚ %1").arg(i) : QStringLiteral("TRASPASO"), QStringLiteral("ACTIVO"),
                   QStringLiteral("CAJERO"), i % 11 == 0 ? 1 : 0, i % 13 == 0 ? 1 : 0});
        l.agregar({i, QStringLiteral("Traspaso"), 20 + i % 9 + 0.25 * (i % 2), i % 9 == 0 ? despues : dia, i % 3 == 0 ? 0 : 1 + i % 4});
        if (i % 4 == 0)
            l.agregar({i, QStringLiteral("Traspaso"), 3.125, dia, 2});
    }
}

void preparar(Conexion& c, int cobros, int documentos)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CAJERO");
    // the odd rows name the box in other letters than its account's code: loaded without the key checks
    if (variadas())
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '1', 'Cliente')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CJ', 'Caja', -1)"));
    c.ejecutar(QStringLiteral("INSERT INTO tipo_pago (tp_descripcion) VALUES ('EFECTIVO'), ('DEBITO'), ('BOLIVARES'), ('ZELLE')"));
    const QVariant dia = c.valor_para_enlazar(kDia);
    for (int i = 1; i <= cobros; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, banco, fecha, tipo_mov, nro_mov, concepto, beneficiario, tipo_benef, "
                                  "tipo, codcli, status, usuario, anticipo) VALUES (?, 'CJ', ?, 'EF', '20250310', 'Pago', ?, 0, "
                                  "'V', '1', 'PENDIENTE', 'CAJERO', 0)"),
                   {i, dia, QStringLiteral("CLIENTE %1").arg(i % 97)});
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, descripcion, monto, fecha, tp_id, preferencial) "
                                  "VALUES (?, 'FV', ?, 'Abono', ?, ?, ?, ?)"),
                   {i, 100000 + i, 10 + i % 50, dia, 1 + i % 4, (i % 4 == 2) ? 36.5 : 0.0});
    }
    for (int i = 1; i <= documentos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, "
                                  "texcenta, porc_ret_iva, total_islr, total_islr2, porc_dcto, status, sta_pago, mig) "
                                  "VALUES ('FV', ?, 'V', '1', ?, 100, 100, 0, 0, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE', 0)"),
                   {i, c.valor_para_enlazar(kDia.addDays(-(i % 300)))});
    if (variadas())
        agregar_variadas(c, cobros);
    t.confirmar();
    if (variadas())
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    banco::refrescar_estadisticas(c, {"enc_cxc", "ren_cxc", "enc_cxp", "ren_cxp", "encventa"});
}

// The raw floor of the closings by payment and by movement type: the day's collection lines of
// the cash account with their receipts and payment types (the detailed closing's former floor).
void suelo_cierre(Conexion& c)
{
    banco::leer_filas(c, QStringLiteral("SELECT e.id_mov, e.tipo_mov, e.nro_mov, e.concepto, e.beneficiario, e.status, e.usuario, r.tipo_doc, "
                                        "r.numero, r.monto, r.preferencial, t.tp_descripcion FROM enc_cxc e INNER JOIN ren_cxc r "
                                        "ON r.id_mov = e.id_mov LEFT JOIN tipo_pago t ON t.tp_id = r.tp_id WHERE e.banco = ? AND e.fecha >= ? "
                                        "AND e.fecha < ?"),
                      {QStringLiteral("CJ"), kDia, kDia.addDays(1)});
}

// The raw floors of the closings by payment type and by movement type, as they read the day's
// lines of the box: by payment type the collections summed by payment type and rate (at their
// rates) and the egress summed by payment type, migrated movements and advances left out, the
// lines by their own date; by movement type the collections' and egress' lines by their headers'
// date, in their order, with what groups them. Every value read.
void suelo_cierre_pago(Conexion& c)
{
    const QVariantList v{QStringLiteral("CJ"), kDia, kDia.addDays(1)};
    const QString donde = QStringLiteral(" WHERE e.banco = ? AND r.fecha >= ? AND r.fecha < ? AND COALESCE(e.mig, 0) = 0 "
                                         "AND COALESCE(e.anticipo, 0) = 0");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tp_id, r.preferencial, MAX(t.tp_descripcion), SUM(%1) FROM (ren_cxc r INNER JOIN enc_cxc e "
                                              "ON e.id_mov = r.id_mov) INNER JOIN tipo_pago t ON t.tp_id = r.tp_id%2 GROUP BY r.tp_id, "
                                              "r.preferencial ORDER BY r.tp_id, r.preferencial")
                                   .arg(monto_a_su_tasa(), donde),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tp_id, MAX(t.tp_descripcion), SUM(r.monto), MAX(e.banco_ing) FROM (ren_cxp r INNER JOIN "
                                              "enc_cxp e ON e.id_mov = r.id_mov) LEFT JOIN tipo_pago t ON t.tp_id = r.tp_id") +
                                   donde + QStringLiteral(" GROUP BY r.tp_id ORDER BY r.tp_id"),
                            v);
}

void suelo_cierre_movimiento(Conexion& c)
{
    const QVariantList v{QStringLiteral("CJ"), kDia, kDia.addDays(1)};
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_mov, r.monto, r.preferencial FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov "
                                              "WHERE e.banco = ? AND e.fecha >= ? AND e.fecha < ? ORDER BY e.id_mov, r.id_registro"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_mov, e.banco_ing, r.monto FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov "
                                              "WHERE e.banco = ? AND e.fecha >= ? AND e.fecha < ? ORDER BY e.id_mov, r.id_registro"),
                            v);
}

// The raw floor of the detailed closing: what it shows of each of the day's lines of the box in
// its order, the collections with their receipts' beneficiaries, payment types and amounts at
// their rates, the egress with their types of payment or movement, leaving out migrated
// movements and advances as the closing does; every value read.
void suelo_cierre_detallado(Conexion& c)
{
    const QVariantList v{QStringLiteral("CJ"), kDia, kDia.addDays(1)};
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.beneficiario, r.tipo_doc, r.numero, t.tp_descripcion, CASE WHEN r.preferencial > 0 "
                                              "THEN r.monto / r.preferencial ELSE r.monto END "
                                              "FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov INNER JOIN tipo_pago t "
                                              "ON t.tp_id = r.tp_id WHERE e.banco = ? AND r.fecha >= ? AND r.fecha < ? AND e.mig = 0 "
                                              "AND e.anticipo = 0 ORDER BY r.tipo_doc, r.numero, r.id_registro"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.beneficiario, t.tp_descripcion, e.tipo_mov, r.monto FROM ren_cxp r "
                                              "INNER JOIN enc_cxp e ON e.id_mov = r.id_mov LEFT JOIN tipo_pago t ON t.tp_id = r.tp_id "
                                              "WHERE e.banco = ? AND r.fecha >= ? AND r.fecha < ? AND e.mig = 0 AND e.anticipo = 0 "
                                              "ORDER BY e.id_mov, r.id_registro"),
                            v);
}

// The raw floor of the pending documents: the client's documents that take payments, not credit
// notes, annulled or migrated, in their order, each with what was collected on it at its rate
// summed, in the one read the list makes; every value read.
void suelo_pendientes(Conexion& c)
{
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.total, p.pagado FROM (encventa e INNER JOIN "
                                              "tipo_doc t ON e.tipo_doc = t.td_tipo) LEFT JOIN (SELECT r.tipo_doc AS tipo_doc, r.numero AS "
                                              "numero, SUM(%1) AS pagado FROM ren_cxc r INNER JOIN encventa v ON v.tipo_doc = r.tipo_doc AND "
                                              "v.numero = r.numero WHERE v.tipo = ? AND v.codcli = ? GROUP BY r.tipo_doc, r.numero) p "
                                              "ON p.tipo_doc = e.tipo_doc AND p.numero = e.numero WHERE e.tipo = ? AND e.codcli = ? "
                                              "AND t.td_pago = ? AND t.td_nc = 0 AND e.status <> 'ANULADO' AND e.mig = 0 "
                                              "ORDER BY e.fecha_emision, e.tipo_doc, e.numero")
                                   .arg(monto_a_su_tasa()),
                            {QStringLiteral("V"), QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("1"), sesion().dialecto_verdadero});
}

// The former floor of a client's pending documents: the pending ones and their collections
// summed, in two reads, their values unread.
void suelo_pendientes_anterior(Conexion& c)
{
    banco::leer_filas(c, QStringLiteral("SELECT tipo_doc, numero, fecha_emision, total, subtotal, tiva, texcenta, porc_ret_iva, total_islr, "
                                        "total_islr2, porc_dcto, status FROM encventa WHERE tipo = ? AND codcli = ? AND status = 'PENDIENTE'"),
                      {QStringLiteral("V"), QStringLiteral("1")});
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov "
                                        "WHERE e.tipo = ? AND e.codcli = ? GROUP BY r.tipo_doc, r.numero"),
                      {QStringLiteral("V"), QStringLiteral("1")});
}

// The closing of `f` and its floor timed in turns (medians of MORVEL_BENCH_REPETIR runs), the
// statements it sends and its sheet written to MORVEL_BENCH_VOLCADO.
void medir_cierre(Conexion& c, const char* nombre, const QString& que, const FiltroCierreCaja& f, int cobros,
                  const std::function<void()>& suelo)
{
    Hoja h;
    const std::vector<double> t =
        banco::medianas_ms(banco::repeticiones(), {[&] { escribir_cierre_caja(c, h, f); }, [&] { suelo(); }});
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 de %2 cobros").arg(que).arg(cobros)), t[0]);
    banco::imprimir_sentencias(c, nombre, [&] { escribir_cierre_caja(c, h, f); });
    banco::volcar_hoja(h, QStringLiteral("%1.%2.%3").arg(QLatin1String(nombre), QString(que).replace(u' ', u'_')).arg(cobros));
    banco::imprimir_suelo(nombre, t[1]);
}

void medir(Conexion& c, const char* nombre, int cobros, int documentos)
{
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa, %1 cobros y %2 facturas").arg(cobros).arg(documentos)),
                    banco::medir_ms([&] { preparar(c, cobros, documentos); }));
    FiltroCierreCaja f;
    f.caja = QStringLiteral("CJ");
    f.caja_descripcion = QStringLiteral("Caja");
    f.fecha = kDia;
    f.abono = true;
    medir_cierre(c, nombre, QStringLiteral("cierre por tipo de pago"), f, cobros, [&] { suelo_cierre_pago(c); });
    banco::imprimir(nombre, "    (suelo anterior: las líneas del día sin sumar ni leer)",
                    banco::medianas_ms(banco::repeticiones(), {[&] { suelo_cierre(c); }})[0]);
    f.detallado = true;
    medir_cierre(c, nombre, QStringLiteral("cierre detallado"), f, cobros, [&] { suelo_cierre_detallado(c); });
    banco::imprimir(nombre, "    (suelo anterior: sin orden, egresos ni valores)",
                    banco::medianas_ms(banco::repeticiones(), {[&] { suelo_cierre(c); }})[0]);
    f.abono = false;
    f.detallado = false;
    medir_cierre(c, nombre, QStringLiteral("cierre por tipo de movimiento"), f, cobros, [&] { suelo_cierre_movimiento(c); });
    banco::imprimir(nombre, "    (suelo anterior: las líneas del día sin orden ni leer)",
                    banco::medianas_ms(banco::repeticiones(), {[&] { suelo_cierre(c); }})[0]);
    size_t n = 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("documentos pendientes de un cliente de %1").arg(documentos)),
                    banco::medir_ms([&] { n = documentos_pendientes_cliente(c, QStringLiteral("V"), QStringLiteral("1")).size(); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_pendientes(c); }));
    banco::imprimir(nombre, "    (suelo anterior: los pendientes y sus cobros aparte, sin leer)",
                    banco::medir_ms([&] { suelo_pendientes_anterior(c); }));
    if (int(n) != documentos)
        std::fprintf(stderr, "se esperaban %d documentos, hay %zu\n", documentos, n);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cobros = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int documentos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer collections and documents first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("caja"),
                            [&](const char* nombre) { medir(conexion(), nombre, std::max(1, cobros / parte), std::max(1, documentos / parte)); });
    return 0;
}
