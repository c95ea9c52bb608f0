// Bank reconciliation: opening the ledger of an account with 50,000 movements (the query, and the
// ledger window showing every movement), reading and matching a statement of 3,000 lines against
// it, reconciling the ticked lines and building the reconciliation report of that day.
//   bench_conciliacion [movements] [statement lines]   (default 50000 3000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/bancos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "finance/cuentas_banco.h"
#include "finance/estado_cuenta_banco.h"
#include "finance/frm_mov_bancos.h"
#include "finance/rep_conciliacion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

#include <QTextStream>

#include <algorithm>
#include <cstring>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

const QString kCuenta = QStringLiteral("01340000000000000001");
const QDate kInicio(2024, 1, 1);

// Movements alternate income and expense over two years, written in blocks of 500 rows.
void poblar(Conexion& c, int cantidad)
{
    unidad_de_trabajo(c, [&] {
        for (const char* lado : {"cxc", "cxp"}) {
            const int n = cantidad / 2;
            for (int desde = 1; desde <= n; desde += 500) {
                QStringList enc, ren;
                QVariantList ve, vr;
                for (int i = desde; i < desde + 500 && i <= n; ++i) {
                    enc << QStringLiteral("(?, ?, ?, 'DP', ?, ?, 'Cliente', 'PENDIENTE')");
                    ve << i << kCuenta << kInicio.addDays(i % 700) << QString::number(100000 + i) << QStringLiteral("Movimiento %1").arg(i);
                    ren << QStringLiteral("(?, 'linea', ?, ?)");
                    vr << i << double(100 + (i % 997)) + 0.25 << kInicio.addDays(i % 700);
                }
                c.ejecutar(QStringLiteral("INSERT INTO enc_%1 (id_mov, banco, fecha, tipo_mov, nro_mov, concepto, beneficiario, status) "
                                          "VALUES ")
                               .arg(QLatin1String(lado)) + enc.join(u','),
                           ve);
                c.ejecutar(QStringLiteral("INSERT INTO ren_%1 (id_mov, descripcion, monto, fecha) VALUES ").arg(QLatin1String(lado)) +
                               ren.join(u','),
                           vr);
            }
        }
    });
}

// A movement in a hundred of each kind besides: annulled ones, reconciled ones, some with a
// negative or a Null line, some that add up to zero, long payees (rows that grow), the other
// party's bank, transfers whose other account exists, and pairs that tie on date, hour, type and
// number. Their numbers and amounts (",75") match no statement line.
void poblar_raros(Conexion& c, int cantidad)
{
    const int n = cantidad / 2, raros = std::max(4, cantidad / 100);
    unidad_de_trabajo(c, [&] {
        for (const char* lado : {"cxc", "cxp"}) {
            const bool cxc = std::strcmp(lado, "cxc") == 0;
            QStringList enc, ren;
            QVariantList ve, vr;
            for (int k = 1; k <= raros; ++k) {
                const int id = n + k;
                const QDate fecha = kInicio.addDays((k / 2) % 700);
                const QDateTime hr(fecha, QTime(9, k % 3 == 0 ? 0 : k % 60));
                QString benef = QStringLiteral("Raro %1").arg(k);
                if (k % 11 == 0)
                    benef += QStringLiteral(" con un nombre de beneficiario largo que pasa de una línea de la columna");
                enc << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
                ve << id << kCuenta << fecha << hr << (k % 5 == 0 ? QStringLiteral("CH") : QStringLiteral("DP"))
                   << (k % 3 == 0 ? QStringLiteral("T%1").arg(k / 6) : QStringLiteral("R%1").arg(k))
                   << QStringLiteral("Concepto raro %1").arg(k) << (k % 13 == 0 ? QVariant() : QVariant(benef))
                   << (k % 7 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("PENDIENTE"))
                   << (k % 4 == 0 ? QVariant(fecha.addDays(3)) : QVariant()) << (k % 6 == 0 ? QVariant(k % 12 == 0 ? 999 : 1 + k % 5) : QVariant())
                   << (k % 9 == 0 ? QVariant(kCuenta) : k % 10 == 0 ? QVariant(QStringLiteral("99999")) : QVariant())
                   << (k % 9 == 0 ? QVariant(k) : QVariant());
                const double monto = (k % 8 == 0 ? -1 : 1) * (double(50 + k % 300) + 0.75);
                ren << QStringLiteral("(?, 'linea', ?, ?)") << QStringLiteral("(?, 'otra', ?, ?)");
                vr << id << monto << fecha;
                vr << id << (k % 12 == 0 ? QVariant(-monto) : k % 5 == 0 ? QVariant() : QVariant(double(k % 17) / 3)) << fecha;
            }
            c.ejecutar(QStringLiteral("INSERT INTO enc_%1 (id_mov, banco, fecha, hr, tipo_mov, nro_mov, concepto, beneficiario, status, "
                                      "f_conciliacion, banco_mov, %2, %3) VALUES ")
                               .arg(QLatin1String(lado), cxc ? QStringLiteral("banco_egr") : QStringLiteral("banco_ing"),
                                    cxc ? QStringLiteral("id_mov_be") : QStringLiteral("id_mov_bi")) +
                           enc.join(u','),
                       ve);
            c.ejecutar(QStringLiteral("INSERT INTO ren_%1 (id_mov, descripcion, monto, fecha) VALUES ").arg(QLatin1String(lado)) +
                           ren.join(u','),
                       vr);
        }
    });
}

// The raw floor of the ledger as the window and the query give it: both kinds of movement of the
// account up to the day with their totals, the other party's bank and whether the other account
// exists, in one statement ordered as the ledger shows them.
void suelo_libro_ordenado(Conexion& c, const QDate& hasta)
{
    QStringList partes;
    for (const char* lado : {"cxc", "cxp"}) {
        const bool cxc = std::strcmp(lado, "cxc") == 0;
        partes << QStringLiteral("SELECT e.id_mov, e.concepto, e.beneficiario, e.status, e.fecha, e.hr, e.tipo_mov, e.nro_mov, "
                                 "e.f_conciliacion, e.nro_asi, e.%2 AS pareja, o.codigo, b.descripcion, SUM(r.monto) AS total "
                                 "FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov LEFT JOIN bancos b ON b.id_banco = e.banco_mov "
                                 "LEFT JOIN cuentas_bancarias o ON o.codigo = e.%3 WHERE e.banco = ? AND e.fecha < ? AND r.monto <> 0 "
                                 "GROUP BY e.id_mov, e.concepto, e.beneficiario, e.status, e.fecha, e.hr, e.tipo_mov, e.nro_mov, "
                                 "e.f_conciliacion, e.nro_asi, e.%2, o.codigo, b.descripcion")
                      .arg(QLatin1String(lado), cxc ? QStringLiteral("id_mov_be") : QStringLiteral("id_mov_bi"),
                           cxc ? QStringLiteral("banco_egr") : QStringLiteral("banco_ing"));
    }
    banco::leer_filas_suelo(c, QStringLiteral("SELECT * FROM (") + partes.join(QStringLiteral(" UNION ALL ")) +
                                   QStringLiteral(") m ORDER BY fecha DESC, hr DESC, tipo_mov, nro_mov"),
                            {kCuenta, hasta.addDays(1), kCuenta, hasta.addDays(1)});
}

// The totals the ledger window shows below its rows, as bare SELECTs: each side's movements of the
// account summed under the four conditions in one pass, the ledger account's balance in the
// journal and the statement's balance of the day.
void suelo_totales(Conexion& c, const QDate& hasta, const QString& cuenta_contable)
{
    const QDate fin_mes(hasta.year(), hasta.month(), hasta.daysInMonth()), inicio(hasta.year(), hasta.month(), 1);
    for (const char* lado : {"cxc", "cxp"})
        banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(CASE WHEN e.fecha < ? AND (e.f_conciliacion IS NULL OR e.f_conciliacion >= ?) "
                                                  "THEN r.monto END), SUM(CASE WHEN e.fecha < ? THEN r.monto END), SUM(CASE WHEN e.fecha >= ? "
                                                  "AND e.fecha < ? AND e.f_conciliacion IS NOT NULL THEN r.monto END), SUM(CASE WHEN "
                                                  "e.f_conciliacion < ? THEN r.monto END) FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = "
                                                  "e.id_mov WHERE e.banco = ?")
                                       .arg(QLatin1String(lado)),
                                {hasta.addDays(1), hasta.addDays(1), fin_mes.addDays(1), inicio, inicio.addMonths(1), fin_mes.addDays(1),
                                 kCuenta});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r INNER JOIN enc_asiento a ON "
                                              "a.as_id = r.das_id WHERE r.das_cc_asi = ? AND a.as_fecha < ?"),
                            {cuenta_contable, hasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT monto FROM cuentas_bancarias_edo_cta WHERE banco = ? AND fecha >= ? AND fecha < ?"),
                            {kCuenta, hasta, hasta.addDays(1)});
}

// The ledger's rows (amounts by their bits) and the window's cells, written when
// MORVEL_BENCH_VOLCADO is set.
void volcar_libro(const std::vector<MovimientoLibroBanco>& filas, const QString& nombre)
{
    QFile f;
    if (!banco::abrir_volcado(f, nombre))
        return;
    QTextStream s(&f);
    for (const MovimientoLibroBanco& m : filas)
        s << m.id_mov << '|' << m.tipo() << '|' << m.descripcion << '|' << m.fecha.toString(Qt::ISODate) << '|' << m.tipo_mov << '|'
          << m.nro_mov << '|' << m.banco << '|' << banco::bits_doble(m.monto) << '|' << m.f_conciliacion.toString(Qt::ISODate) << '|'
          << m.comprobante << '|' << m.pareja << '\n';
}

void volcar_ventana(const FrmMovBancos& v, const QString& nombre)
{
    QFile f;
    if (!banco::abrir_volcado(f, nombre))
        return;
    QTextStream s(&f);
    const QTableWidget* t = v.fpLista;
    for (int r = 0; r < t->rowCount(); ++r) {
        s << r << " h" << t->rowHeight(r);
        for (int col = 0; col < t->columnCount(); ++col) {
            const QTableWidgetItem* it = t->item(r, col);
            if (!it) {
                s << " |-";
                continue;
            }
            s << " |" << it->text() << '~' << int(it->flags()) << '~' << it->data(Qt::CheckStateRole).toInt() << '~'
              << it->data(Qt::CheckStateRole).isValid() << '~' << it->foreground().color().name() << '~' << int(it->foreground().style())
              << '~' << it->data(Qt::TextAlignmentRole).toInt();
        }
        s << '\n';
    }
    for (const QLineEdit* e : {v.txtSaldoLM, v.txtIngresoSC, v.txtEgresoSC, v.txtBanco, v.txtSaldoRB, v.txtSaldoA, v.txtSaldo, v.txtTotalSel})
        s << e->objectName() << '=' << e->text() << '\n';
}

// The raw floor of the ledger and of the matching: the account's movements of both kinds up to the
// day with their totals, grouped by movement. With `anterior` (the ledger's former floor), its rows
// stepped through without reading their values.
void suelo_libro(Conexion& c, const QDate& hasta, bool anterior = false)
{
    const banco::LectorSuelo leer{c, !anterior};
    for (const char* lado : {"cxc", "cxp"})
        leer(QStringLiteral("SELECT e.id_mov, e.concepto, e.beneficiario, e.status, e.fecha, e.hr, e.tipo_mov, e.nro_mov, "
                               "e.f_conciliacion, e.nro_asi, e.banco_mov, SUM(r.monto) FROM enc_%1 e INNER JOIN ren_%1 r "
                               "ON r.id_mov = e.id_mov WHERE e.banco = ? AND e.fecha < ? GROUP BY e.id_mov, e.concepto, "
                               "e.beneficiario, e.status, e.fecha, e.hr, e.tipo_mov, e.nro_mov, e.f_conciliacion, e.nro_asi, "
                               "e.banco_mov ORDER BY e.fecha, e.id_mov")
                    .arg(QLatin1String(lado)),
             {kCuenta, hasta.addDays(1)});
}

// The raw floor of the reconciliation: the ticked movements stamped 500 to a statement and their
// audit rows 200 to a statement; rolled back, as the program has already written them.
void suelo_conciliar(Conexion& c, const std::vector<LineaEstadoCuenta>& estado, const QDate& dia)
{
    Transaccion t(c);
    QVariantList ids[2];
    QStringList acciones;
    for (const LineaEstadoCuenta& l : estado) {
        if (!l.marcada)
            continue;
        if (l.id_mov != 0)
            ids[l.clase() == ClaseMovimiento::Ingreso ? 0 : 1] << l.id_mov;
        acciones << QStringLiteral("Concilió el movimiento %1 %2 del banco %3").arg(l.id_mov).arg(l.descripcion, kCuenta);
    }
    for (int k = 0; k < 2; ++k)
        for (qsizetype i = 0; i < ids[k].size(); i += 500) {
            const QVariantList parte = ids[k].mid(i, 500);
            c.ejecutar(QStringLiteral("UPDATE enc_%1 SET f_conciliacion = ? WHERE id_mov IN (").arg(QLatin1String(k == 0 ? "cxc" : "cxp")) +
                           QStringList(int(parte.size()), QStringLiteral("?")).join(u',') + u')',
                       QVariantList{dia.addDays(1)} + parte);
        }
    banco::Lote a(c, QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) VALUES "), 6);
    for (const QString& x : acciones)
        a.agregar({QStringLiteral("TESORERO"), QStringLiteral("127.0.0.1"), x, QStringLiteral("Bancos"), dia, QDateTime(dia, QTime(10, 0))});
}

// The raw floor of the summary: the statement's balance of the day, the payments in transit at the
// day (of an amount) grouped by payee, type, number, concept and date in its order, the bank
// account's ledger account and its balance in the journal at the month's end.
void suelo_resumen(Conexion& c, const QDate& dia)
{
    banco::leer_filas_suelo(c, QStringLiteral("SELECT monto FROM cuentas_bancarias_edo_cta WHERE banco = ? AND fecha >= ? AND fecha < ?"),
                            {kCuenta, dia, dia.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.beneficiario, e.concepto, e.tipo_mov, e.nro_mov, e.fecha, -SUM(r.monto) FROM enc_cxp e "
                                              "INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE e.banco = ? AND e.fecha < ? AND "
                                              "(e.f_conciliacion IS NULL OR e.f_conciliacion >= ?) AND r.monto <> 0 GROUP BY e.beneficiario, "
                                              "e.tipo_mov, e.nro_mov, e.concepto, e.fecha ORDER BY e.fecha, e.nro_mov"),
                            {kCuenta, dia.addDays(1), dia.addDays(1)});
    QVariant contable;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT id_banco, cc_banco FROM cuentas_bancarias WHERE codigo = ?"), {kCuenta});
        if (!rs.eof()) contable = rs.campo(1);
    }
    banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r INNER JOIN enc_asiento a "
                                              "ON a.as_id = r.das_id WHERE r.das_cc_asi = ? AND a.as_fecha < ?"),
                            {contable.toString(), QDate(dia.year(), dia.month(), dia.daysInMonth()).addDays(1)});
}

// The raw floor of the report: the movements reconciled on the day, grouped, and the reconciled
// sums before it; with `resumen`, the former floor of the summary: the movements of both sides in
// transit at the day, grouped, and the reconciled sums before it.
void suelo_reporte(Conexion& c, const QDate& dia, bool resumen)
{
    for (const char* lado : {"cxc", "cxp"}) {
        if (resumen)
            banco::leer_filas_suelo(c, QStringLiteral("SELECT e.beneficiario, e.concepto, e.tipo_mov, e.nro_mov, e.fecha, SUM(r.monto) FROM enc_%1 e "
                                                      "INNER JOIN ren_%1 r ON r.id_mov = e.id_mov WHERE e.banco = ? AND e.fecha < ? AND "
                                                      "(e.f_conciliacion IS NULL OR e.f_conciliacion >= ?) GROUP BY e.beneficiario, e.tipo_mov, "
                                                      "e.nro_mov, e.concepto, e.fecha")
                                           .arg(QLatin1String(lado)),
                                    {kCuenta, dia.addDays(1), dia.addDays(1)});
        else
            banco::leer_filas_suelo(c, QStringLiteral("SELECT e.concepto, e.tipo_mov, e.nro_mov, e.fecha, e.id_mov, e.f_conciliacion, e.banco_mov, "
                                                      "SUM(r.monto) FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov WHERE e.banco = ? "
                                                      "AND e.f_conciliacion >= ? AND e.f_conciliacion < ? GROUP BY e.concepto, e.tipo_mov, "
                                                      "e.nro_mov, e.fecha, e.id_mov, e.f_conciliacion, e.banco_mov")
                                           .arg(QLatin1String(lado)),
                                    {kCuenta, dia, dia.addDays(1)});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(r.monto) FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov WHERE e.banco = ? "
                                                  "AND e.f_conciliacion IS NOT NULL AND e.f_conciliacion < ?")
                                       .arg(QLatin1String(lado)),
                                {kCuenta, dia});
    }
    banco::leer_filas_suelo(c, QStringLiteral("SELECT id_banco, descripcion FROM bancos"));
}

// The sum of the sheet's number cells, to see that a change leaves the report as it was.
double suma_hoja(const Hoja& h)
{
    double s = 0;
    for (int f = 1; f <= h.filas(); ++f)
        for (int col = 1; col <= h.columnas(); ++col)
            s += h.numero(col, f);
    return s;
}

void medir(Conexion& c, const char* nombre, int cantidad, int lineas)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES (?, 'Banco', 0, 1)"), {kCuenta});
    poblar(c, cantidad);
    poblar_raros(c, cantidad);
    const QDate hasta = kInicio.addDays(800);
    const QString sufijo = QStringLiteral("_%1_%2").arg(QLatin1String(nombre)).arg(cantidad);

    FiltroLibroBanco f;
    f.hasta = hasta;
    f.ver_todos_conciliados = true;
    std::vector<MovimientoLibroBanco> libro_filas;
    const double consulta = banco::medir_ms([&] { libro_filas = movimientos_libro_banco(c, kCuenta, f); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("consulta del libro (%1 movimientos)").arg(libro_filas.size())), consulta);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_libro_ordenado(c, hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_libro_ordenado(c, hasta); }); });
    banco::imprimir(nombre, "    (suelo anterior: sin bancos, cuentas ni orden)", banco::medir_ms([&] { suelo_libro(c, hasta, true); }));
    volcar_libro(libro_filas, QStringLiteral("libro") + sufijo);
    for (const bool incluir_cero : {false, true})
        for (const int ver : {1, 2}) {
            FiltroLibroBanco otro;
            otro.hasta = hasta;
            otro.incluir_cero = incluir_cero;
            otro.ver = ver;
            otro.solo_conciliados_mes = ver == 2;
            otro.mes_impresion = incluir_cero;
            volcar_libro(movimientos_libro_banco(c, kCuenta, otro), QStringLiteral("libro_%1_%2").arg(int(incluir_cero)).arg(ver) + sufijo);
        }

    traspaso().banco_cuenta = kCuenta;
    auto* libro = new FrmMovBancos;
    libro->DTPHasta->setDate(hasta);
    libro->chkVerTodos->setChecked(true);
    const double ventana = banco::medir_ms([&] { libro->VerReporte(); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("abrir el libro en la ventana (%1 filas)").arg(libro->fpLista->rowCount())), ventana);
    // the window shows the rows and, below them, the totals of the account at the date
    const QString cuenta_contable = buscar_datos_cuenta_bancaria(kCuenta, false);
    const double suelo_filas = banco::medir_ms([&] { suelo_libro_ordenado(c, hasta); });
    banco::imprimir_suelo(nombre, suelo_filas + banco::medir_ms([&] { suelo_totales(c, hasta, cuenta_contable); }));
    double filas_sin_valores = 0;
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        filas_sin_valores = banco::medir_ms([&] { suelo_libro_ordenado(c, hasta); });
        return filas_sin_valores + banco::medir_ms([&] { suelo_totales(c, hasta, cuenta_contable); });
    });
    banco::imprimir(nombre, "      (suelo anterior: las filas sin los totales)", filas_sin_valores);
    banco::imprimir(nombre, "    de ello, los totales de la ventana (totales_conciliacion)",
                    banco::medir_ms([&] { totales_conciliacion(kCuenta, hasta); }));
    banco::imprimir(nombre, "    (suelo anterior: sin bancos, cuentas ni orden)", banco::medir_ms([&] { suelo_libro(c, hasta, true); }));
    volcar_ventana(*libro, QStringLiteral("ventana") + sufijo);
    // again on the shown window, with zero movements and the pending ones only
    libro->show();
    libro->chkCero->setChecked(true);
    libro->chkVerTodos->setChecked(false);
    libro->VerReporte();
    volcar_ventana(*libro, QStringLiteral("ventana_pendientes") + sufijo);
    delete libro;

    // a statement: every third line is a deposit of a known movement, the others amounts only
    QStringList texto;
    for (int i = 1; i <= lineas; ++i) {
        const int id = i * 7;
        const QString monto = QString::number(100 + (id % 997)) + QStringLiteral(",25");
        texto << QStringLiteral("%1;%2;DEPOSITO;%3")
                     .arg(kInicio.addDays(id % 700).toString(QStringLiteral("dd/MM/yyyy")),
                          i % 3 == 0 ? QString::number(100000 + id) : QString::number(900000 + i), monto);
    }
    std::vector<LineaEstadoCuenta> estado;
    const double leer = banco::medir_ms([&] { estado = leer_lineas_estado_cuenta(texto, kCuenta).lineas; });
    banco::imprimir(nombre, qPrintable(QStringLiteral("leer un estado de cuenta de %1 líneas").arg(lineas)), leer);
    const double coincidir = banco::medir_ms([&] { buscar_coincidencias(c, kCuenta, hasta, estado); });
    int marcadas = 0;
    for (const LineaEstadoCuenta& l : estado)
        marcadas += l.marcada ? 1 : 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("buscar coincidencias (%1 marcadas)").arg(marcadas)), coincidir);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_libro(c, hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_libro(c, hasta); }); });
    const double montos = banco::medir_ms([&] { verificar_montos(c, kCuenta, hasta, estado); });
    banco::imprimir(nombre, "verificar solo montos", montos);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_libro(c, hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_libro(c, hasta); }); });
    int hechos = 0;
    const double conciliar = banco::medir_ms([&] { hechos = conciliar_lineas_estado(c, kCuenta, estado, hasta); });
    banco::imprimir(nombre, "conciliar las líneas marcadas", conciliar);
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_modulo = 'Bancos'"));
        std::printf("%-8s   %d conciliados, %lld filas de auditoría\n", nombre, hechos, rs.entero_largo(rs.nombre_campo(0)));
    }
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_conciliar(c, estado, hasta); }));

    Hoja h;
    const double reporte = banco::medir_ms([&] {
        const double anterior = conciliado_anterior(c, kCuenta, hasta);
        generar_detalle_conciliacion(h, c, kCuenta, hasta, QStringLiteral("Conciliación"), anterior);
    });
    banco::imprimir(nombre, qPrintable(QStringLiteral("reporte de conciliación (%1 filas)").arg(h.filas())), reporte);
    std::printf("%-8s   suma de la hoja %.17g\n", nombre, suma_hoja(h));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_reporte(c, hasta, false); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_reporte(c, hasta, false); }); });
    Hoja r;
    const double resumen = banco::medir_ms([&] { generar_resumen_conciliacion(r, c, kCuenta, hasta, QStringLiteral("Conciliación")); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("resumen de conciliación (%1 filas)").arg(r.filas())), resumen);
    std::printf("%-8s   suma de la hoja %.17g\n", nombre, suma_hoja(r));
    banco::volcar_hoja(r, QStringLiteral("resumen") + sufijo);
    const banco::ValoresHoja celdas = banco::valores_de_hoja(r);
    banco::imprimir_suelo_con_celdas(nombre, banco::medir_ms([&] { suelo_resumen(c, hasta); }),
                                     banco::medir_ms([&] { banco::llenar_valores(celdas); }),
                                     banco::medir_ms([&] { banco::llenar_valores(celdas, true); }));
    banco::imprimir(nombre, "    suelo anterior: los movimientos en tránsito de ambos lados y las sumas conciliadas",
                    banco::medir_ms([&] { suelo_reporte(c, hasta, true); }));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer movements and statement lines first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("conciliacion"),
                            [&](const char* nombre) { medir(conexion(), nombre, std::max(2, cantidad / parte), std::max(1, lineas / parte)); });
    return 0;
}
