// Accounting reports over a chart of five levels: the trial balance, the statement of financial
// position by level, the general ledger by month of a level's accounts and the cash movements
// from the journal, in the company's currency.
//   bench_reportes_contables [journal lines]   (default 100000; about 1,000 accounts)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
// The figures come from one grouped pass over ren_asiento joined to enc_asiento by its primary
// key (as_id); the cash movements add the bank and cash balances (ren_asiento's key on
// das_cc_asi, plan_cuentasren_asiento, through the chart's bank and cash accounts).
#include "banco.h"
#include "volcado.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/contabilidad/balance_comprobacion.h"
#include "reports/contabilidad/estados_financieros.h"
#include "reports/contabilidad/mayor_general.h"
#include "reports/contabilidad/movimientos_efectivo.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>

using namespace morvel;

namespace {

const QDate kInicio(2025, 1, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// Levels of 1, 2, 4, 6 and 8 characters: 5 + 25 + 100 + 300 + 600 accounts; the last level
// takes the lines.
QStringList cargar(Conexion& c, int lineas) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    QStringList nivel{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    QStringList todas = nivel, movimiento;
    const int hijos[] = {5, 4, 3, 2};
    for (int n = 0; n < 4; ++n) {
        QStringList siguiente;
        for (const QString& p : nivel)
            for (int h = 1; h <= hijos[n]; ++h) siguiente << p + (n == 0 ? QString::number(h) : QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
        todas << siguiente;
        nivel = siguiente;
    }
    movimiento = nivel;
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO flujo_efectivo (fe_id, fe_descripcion, fe_monto_inverso, fe_transf) VALUES "
                              "(1, 'Ingresos', 0, 0), (2, 'Gastos', 0, 0), (3, 'Transferencias', 0, 1)"));
    {
        banco::Lote plan(c, QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                           "banco_caja, aju_inf, depreciable, id_fe) VALUES "),
                         10);
        for (const QString& k : todas) {
            const bool mov = k.size() == 8;
            const bool resultado = k[0] == QLatin1Char('4') || k[0] == QLatin1Char('5');
            const QVariant linea = k.size() == 4 && resultado ? QVariant(k[0] == QLatin1Char('4') ? 1 : 2) : QVariant();
            plan.agregar({k, QStringLiteral("Cuenta ") + k, mov ? -1 : 0, resultado ? -1 : 0, resultado ? 0 : -1, 0,
                          mov && k.startsWith(QStringLiteral("11")) ? sesion().dialecto_verdadero : QVariant(0), 0, 0, linea});
        }
    }
    const int asientos = lineas / 4;
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_fecha, as_descripcion, as_modulo, as_cierre, "
                                      "as_reajuste) VALUES "),
                    7);
    banco::Lote ren(c, QStringLiteral("INSERT INTO ren_asiento (das_id, das_cc_asi, das_descripcion, das_debe, das_haber, das_documento, "
                                      "das_fecha) VALUES "),
                    7);
    auto dia_de = [&](int a) { return kInicio.addDays((a * 365LL) / (asientos + 1)); };
    for (int a = 1; a <= asientos; ++a) {
        const QDate dia = dia_de(a);
        // some entries at a time of day, so that a day sums entries of several times
        const QVariant fecha = a % 53 == 0 ? QVariant(QDateTime(dia, QTime(23, 59, 59))) : QVariant(dia);
        enc.agregar({a, QStringLiteral("%1-%2").arg(dia.toString(QStringLiteral("yyyyMMdd"))).arg(a, 5, 10, QLatin1Char('0')), fecha,
                     QStringLiteral("Asiento %1").arg(a), QStringLiteral("Contabilidad"), 0, 0});
    }
    enc.vaciar();
    const int n = int(movimiento.size());
    for (int a = 1; a <= asientos; ++a)
        for (int l = 0; l < 4; ++l) {
            const QString& k = movimiento[(a * 7 + l * 131) % n];
            const double m = 100 + (a % 50);
            ren.agregar({a, k, QStringLiteral("linea"), l < 2 ? m : 0.0, l < 2 ? 0.0 : m, QStringLiteral("FC %1").arg(a), dia_de(a)});
        }
    // odd lines: Null and negative amounts, inexact ones whose sums depend on their order, and
    // lines without an account (which no account's figures take)
    for (int a = 1; a <= asientos; ++a) {
        const QString& k = movimiento[(a * 11) % n];
        if (a % 97 == 0)
            ren.agregar({a, k, QStringLiteral("nula"), QVariant(), -12.5, QStringLiteral("NC %1").arg(a), dia_de(a)});
        if (a % 83 == 0)
            ren.agregar({a, QVariant(QMetaType(QMetaType::QString)), QStringLiteral("sin cuenta"), 3.3, a % 2 ? QVariant() : QVariant(0.7),
                         QStringLiteral("SC %1").arg(a), dia_de(a)});
        if (a % 89 == 0)
            for (const double x : {0.1, 0.2, 0.3, -0.7, 1e-5})
                ren.agregar({a, k, QStringLiteral("fraccion"), x, x < 0 ? QVariant() : QVariant(x / 3), QStringLiteral("ND %1").arg(a), dia_de(a)});
    }
    ren.vaciar();
    t.confirmar();
    return todas;
}

// The raw floor of the reports that sum the journal by account (the trial balance, the financial
// statements, the cash flow): the chart's accounts (for the cash flow its lines, the accounts
// linked to them and the bank and cash accounts' balance before the period), and one pass over the journal's entries that are no readjustment up to the
// period's end summed by account, the balance before the period and the period's debits and
// credits apart (for the cash flow, which shows the period's movements only, the period's lines
// alone); for the statements, the accounts that have lines too. Every value read, as the reports
// read them.
enum class SueloSumas { balance, estado, efectivo };
void suelo_sumas(Conexion& c, const QDate& desde, const QDate& hasta, SueloSumas que) {
    if (que == SueloSumas::efectivo) {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT fe_id, fe_descripcion, fe_monto_inverso, fe_transf FROM flujo_efectivo ORDER BY fe_id"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion, movimiento, id_fe FROM plan_cuentas WHERE id_fe IS NOT NULL "
                                                  "ORDER BY codigo"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r INNER JOIN plan_cuentas p "
                                                  "ON p.codigo = r.das_cc_asi INNER JOIN enc_asiento a ON a.as_id = r.das_id "
                                                  "WHERE p.banco_caja = ? AND a.as_fecha < ?"),
                                {sesion().dialecto_verdadero, desde});
    } else {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion, movimiento, bal_gen, edo_resul, haber FROM plan_cuentas"));
    }
    if (que == SueloSumas::estado)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT das_cc_asi FROM ren_asiento WHERE das_cc_asi IS NOT NULL"));
    const bool anterior = que != SueloSumas::efectivo;
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, SUM(CASE WHEN e.as_fecha < ? THEN COALESCE(r.das_debe, 0) - "
                                              "COALESCE(r.das_haber, 0) ELSE 0 END), SUM(CASE WHEN e.as_fecha >= ? THEN COALESCE(r.das_debe, 0) "
                                              "ELSE 0 END), SUM(CASE WHEN e.as_fecha >= ? THEN COALESCE(r.das_haber, 0) ELSE 0 END) "
                                              "FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id WHERE e.as_fecha < ? "
                                              "AND r.das_cc_asi IS NOT NULL AND e.as_reajuste = 0%1 GROUP BY r.das_cc_asi")
                                       .arg(anterior ? QString() : QStringLiteral(" AND e.as_fecha >= ?")),
                            anterior ? QVariantList{desde, desde, desde, hasta.addDays(1)}
                                     : QVariantList{desde, desde, desde, hasta.addDays(1), desde});
}

void medir(Conexion& c, const char* nombre, int lineas) {
    QStringList todas;
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 líneas").arg(lineas)), banco::medir_ms([&] { todas = cargar(c, lineas); }));
    std::printf("%-8s   %lld cuentas\n", nombre, static_cast<long long>(todas.size()));
    banco::refrescar_estadisticas(c, {"enc_asiento", "ren_asiento", "plan_cuentas"});
    Hoja h;
    OpcionesBalance b;
    b.desde = QDate(2025, 7, 1);
    b.hasta = QDate(2025, 7, 31);
    b.conversion.simbolo = QStringLiteral("Bs");
    banco::imprimir(nombre, "balance de comprobación, todos los niveles", banco::medir_ms([&] { generar_balance_comprobacion(c, h, b); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    const auto suelo_balance = [&] { return banco::medir_ms([&] { suelo_sumas(c, b.desde, b.hasta, SueloSumas::balance); }); };
    banco::imprimir_suelo(nombre, suelo_balance());
    banco::imprimir_suelo_sin_valores(nombre, suelo_balance);
    banco::imprimir(nombre, "  the period's lines ungrouped (old floor, not the floor)", banco::medir_ms([&] { banco::suelo_diario(c, b.desde, b.hasta); }));
    OpcionesEstado e;
    e.estado = EstadoFinanciero::Situacion;
    e.titulo = QStringLiteral("Estado de Situación Financiera");
    e.desde = kInicio;
    e.hasta = QDate(2025, 12, 31);
    e.longitud_nivel = 4;
    e.conversion.simbolo = QStringLiteral("Bs");
    CifrasEstado cifras;
    banco::imprimir(nombre, "situación financiera, nivel 3", banco::medir_ms([&] {
                        encabezado_estado(h, e);
                        generar_estado_financiero(c, h, e, cifras);
                    }));
    banco::volcar_hoja(h, QStringLiteral("%1.situacion%2").arg(QLatin1String(nombre)).arg(lineas));
    const auto suelo_estado = [&] { return banco::medir_ms([&] { suelo_sumas(c, e.desde, e.hasta, SueloSumas::estado); }); };
    banco::imprimir_suelo(nombre, suelo_estado());
    banco::imprimir_suelo_sin_valores(nombre, suelo_estado);
    banco::imprimir(nombre, "  the period's lines ungrouped (old floor, not the floor)", banco::medir_ms([&] { banco::suelo_diario(c, e.desde, e.hasta); }));
    banco::imprimir(nombre, "situación financiera a terceros, nivel 3",
                    banco::medir_ms([&] { generar_estado_terceros(c, h, e, 3, {1, 2, 4, 6, 8}, cifras); }));
    banco::volcar_hoja(h, QStringLiteral("%1.situacion_terceros%2").arg(QLatin1String(nombre)).arg(lineas));
    banco::imprimir_suelo(nombre, suelo_estado());
    banco::imprimir_suelo_sin_valores(nombre, suelo_estado);
    banco::imprimir(nombre, "  the period's lines ungrouped (old floor, not the floor)", banco::medir_ms([&] { banco::suelo_diario(c, e.desde, e.hasta); }));
    OpcionesMayorMensual m;
    m.desde = kInicio;
    m.hasta = QDate(2025, 12, 31);
    m.longitud_nivel = 4;
    m.conversion.simbolo = QStringLiteral("Bs");
    banco::imprimir(nombre, "mayor por mes, 100 cuentas del nivel 3", banco::medir_ms([&] { generar_mayor_mensual(c, h, m); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1.mayor_mensual%2").arg(QLatin1String(nombre)).arg(lineas));
    // The ledger's result is summed per account and month: its floor reads the period's lines
    // summed per account and day (months are whole days), the chart and the balances before it.
    const auto suelo_mayor = [&] {
        return banco::medir_ms([&] {
            banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas"));
            // (on a server each day as a date and each sum as its text, as the ledger reads them: the
            // driver reads a date-time through the local time zone)
            const bool texto = c.es_mysql();
            banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, %1, %2, %3 FROM ren_asiento r INNER JOIN enc_asiento e "
                                                      "ON e.as_id = r.das_id WHERE e.as_fecha >= ? AND e.as_fecha < ? "
                                                      "GROUP BY r.das_cc_asi, e.as_fecha")
                                               .arg(texto ? QStringLiteral("DATE(e.as_fecha)") : QStringLiteral("e.as_fecha"),
                                                    texto ? QStringLiteral("CAST(SUM(r.das_debe) AS CHAR)") : QStringLiteral("SUM(r.das_debe)"),
                                                    texto ? QStringLiteral("CAST(SUM(r.das_haber) AS CHAR)") : QStringLiteral("SUM(r.das_haber)")),
                                    {m.desde, m.hasta.addDays(1)});
            banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, SUM(r.das_debe), SUM(r.das_haber) FROM enc_asiento e "
                                                      "INNER JOIN ren_asiento r ON r.das_id = e.as_id WHERE e.as_fecha < ? "
                                                      "GROUP BY r.das_cc_asi"),
                                    {m.desde});
        });
    };
    banco::imprimir_suelo(nombre, suelo_mayor());
    banco::imprimir_suelo_sin_valores(nombre, suelo_mayor);
    banco::imprimir(nombre, "  the period's lines ungrouped (old floor, not the floor)",
                    banco::medir_ms([&] { banco::suelo_diario(c, m.desde, m.hasta); }));
    OpcionesEfectivo f;
    f.desde = QDate(2025, 7, 1);
    f.hasta = QDate(2025, 7, 31);
    f.administrativo = false;
    f.simbolo = QStringLiteral("Bs");
    // (the old floor: the period's lines and the balance of the bank and cash accounts before it)
    const auto suelo_efectivo_anterior = [&] {
        banco::suelo_diario(c, f.desde, f.hasta, false);
        banco::leer_filas(c, QStringLiteral("SELECT r.das_cc_asi, SUM(r.das_debe), SUM(r.das_haber) FROM ren_asiento r "
                                            "INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi INNER JOIN enc_asiento a "
                                            "ON a.as_id = r.das_id WHERE p.banco_caja = ? AND a.as_fecha < ? GROUP BY r.das_cc_asi"),
                          {sesion().dialecto_verdadero, f.desde});
    };
    const auto suelo_efectivo = [&] { return banco::medir_ms([&] { suelo_sumas(c, f.desde, f.hasta, SueloSumas::efectivo); }); };
    for (const bool resumido : {true, false}) {
        f.resumido = resumido;
        banco::imprimir(nombre, resumido ? "movimientos de efectivo del diario, resumido" : "movimientos de efectivo del diario, detallado",
                        banco::medir_ms([&] { generar_movimientos_efectivo(c, h, f); }));
        banco::imprimir_suelo(nombre, suelo_efectivo());
        banco::imprimir_suelo_sin_valores(nombre, suelo_efectivo);
        banco::imprimir(nombre, "  the period's lines and the cash accounts' balances (old floor, not the floor)",
                        banco::medir_ms(suelo_efectivo_anterior));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lineas = argc > 1 ? std::max(4, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer lines first, so a cost that grows faster than the work shows
    for (const int n : {std::max(4, lineas / 10), lineas})
        banco::en_cada_base(conexion(), QStringLiteral("reportes_contables"), [&](const char* nombre) { medir(conexion(), nombre, n); });
    instalar_interfaz(nullptr);
    return 0;
}
