// Legal accounting books: the detailed journal, its account summary and the standard general
// ledger over a year of journal lines, in the company's currency and by each entry's stored rate.
//   bench_libros_contables [journal lines] [accounts]   (default 100000 500)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "volcado.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/contabilidad/libro_diario.h"
#include "reports/contabilidad/libro_mayor.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kInicio(2025, 1, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

void cargar(Conexion& c, int lineas, int cuentas) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    {
        banco::Lote plan(c, QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                           "banco_caja, aju_inf, depreciable) VALUES "),
                         9);
        for (int i = 0; i < cuentas; ++i)
            plan.agregar({QStringLiteral("1%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Cuenta %1").arg(i), -1, 0, -1, 0, 0, 0, 0});
    }
    const int asientos = lineas / 4;
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_fecha, as_descripcion, as_modulo, as_cierre, "
                                      "as_reajuste) VALUES "),
                    7);
    banco::Lote ren(c, QStringLiteral("INSERT INTO ren_asiento (das_id, das_cc_asi, das_descripcion, das_debe, das_haber, das_documento, "
                                      "das_fecha) VALUES "),
                    7);
    banco::Lote mm(c, QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, fecha, mm_con, mm_fac, mm_valor) VALUES "), 7);
    auto dia_de = [&](int a) { return kInicio.addDays((a * 365LL) / (asientos + 1)); };
    for (int a = 1; a <= asientos; ++a) {
        const QDate dia = dia_de(a);
        enc.agregar({a, QStringLiteral("%1-%2").arg(dia.toString(QStringLiteral("yyyyMMdd"))).arg(a, 5, 10, QLatin1Char('0')), dia,
                     QStringLiteral("Asiento %1").arg(a), a % 2 ? QStringLiteral("Ventas") : QStringLiteral("Compras"), 0, 0});
        mm.agregar({QStringLiteral("m%1").arg(a), QStringLiteral("Contabilidad"), a, dia, 2, QStringLiteral("Divide"), 35.0 + a % 7});
    }
    enc.vaciar();
    for (int a = 1; a <= asientos; ++a)
        for (int l = 0; l < 4; ++l) {
            const int k = (a * 7 + l * 131) % cuentas;
            const double m = 100 + (a % 50);
            ren.agregar({a, QStringLiteral("1%1").arg(k, 4, 10, QLatin1Char('0')), QStringLiteral("linea"), l < 2 ? m : 0.0,
                         l < 2 ? 0.0 : m, QStringLiteral("FC %1").arg(a), dia_de(a)});
        }
    ren.vaciar();
    mm.vaciar();
    t.confirmar();
}

// An amount of a journal line as the books read it: in stored-rate mode converted by its entry's
// rate (`moneda` > 0: the currency whose rates are joined as m).
QString monto(const QString& columna, int moneda) {
    const QString x = QStringLiteral("COALESCE(%1, 0)").arg(columna);
    return moneda > 0 ? monto_por_tasa_sql(x) : x;
}

// The journal lines with their entries and accounts (and, with `moneda`, the entry's stored rate
// of that currency, its value first in `valores`).
QString origen(int moneda, QVariantList& valores) {
    QString s = QStringLiteral(" FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id INNER JOIN plan_cuentas p "
                               "ON p.codigo = r.das_cc_asi");
    if (moneda > 0) {
        s += QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.as_id AND m.modulo = 'Contabilidad' AND m.mm_con = ?");
        valores << moneda;
    }
    return s;
}

// The floor of the detailed journal: the period's lines with their accounts (amounts converted
// as the book converts them and read as it reads them: on MariaDB the server's text), and the
// period's entries in the book's order with their dates read alike. The book sorts each entry's
// lines itself, so its lines come unordered here too.
void suelo_diario(Conexion& c, const QDate& desde, const QDate& hasta, int moneda) {
    const bool texto = c.es_mysql();
    QVariantList v;
    const QString de = origen(moneda, v);
    v << desde << hasta.addDays(1);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_id, r.das_registro, r.das_cc_asi, r.das_descripcion, r.das_documento, r.das_tipo, "
                                              "r.das_codigo, r.das_codprov, r.das_id_cc, %1, %2%3")
                                       .arg(columna_leida(monto(QStringLiteral("r.das_debe"), moneda), QStringLiteral("debe"), texto),
                                            columna_leida(monto(QStringLiteral("r.das_haber"), moneda), QStringLiteral("haber"), texto),
                                            moneda > 0 ? QStringLiteral(", ") + columna_leida(QStringLiteral("COALESCE(r.das_haber, 0)"),
                                                                                            QStringLiteral("orden_haber"), texto)
                                                       : QString()) +
                                   de + QStringLiteral(" WHERE e.as_fecha >= ? AND e.as_fecha < ? AND e.as_reajuste = 0"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.as_id, e.as_numero, %1, e.as_descripcion, e.as_modulo FROM enc_asiento e "
                                              "WHERE e.as_fecha >= ? AND e.as_fecha < ? AND e.as_reajuste = 0 ORDER BY e.as_fecha, "
                                              "e.as_numero, e.as_id")
                                   .arg(columna_leida(QStringLiteral("e.as_fecha"), QStringLiteral("as_fecha"), texto)),
                            {desde, hasta.addDays(1)});
}

// The floor of the journal's summary: the period's lines summed by account (converted as the
// book converts them) with the account's name, in the summary's order.
void suelo_resumido(Conexion& c, const QDate& desde, const QDate& hasta, int moneda) {
    QVariantList v;
    const QString de = origen(moneda, v);
    v << desde << hasta.addDays(1);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, p.descripcion, SUM(%1), SUM(%2)")
                                       .arg(monto(QStringLiteral("r.das_debe"), moneda), monto(QStringLiteral("r.das_haber"), moneda)) +
                                   de +
                                   QStringLiteral(" WHERE e.as_fecha >= ? AND e.as_fecha < ? AND e.as_reajuste = 0 GROUP BY r.das_cc_asi, "
                                                  "p.descripcion ORDER BY r.das_cc_asi, p.descripcion"),
                            v);
}

// The floor of the general ledger: the accounts' balances before the period, and the period's
// lines with their entries and accounts in the ledger's order (dates and amounts read as the
// ledger reads them), closing and readjustment entries left out.
void suelo_mayor(Conexion& c, const QDate& desde, const QDate& hasta, int moneda) {
    const bool texto = c.es_mysql();
    const QString condiciones = QStringLiteral(" AND e.as_cierre = 0 AND e.as_reajuste = 0");
    QVariantList v;
    QString de = origen(moneda, v);
    v << desde;
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, SUM(%1 - %2)")
                                       .arg(monto(QStringLiteral("r.das_debe"), moneda), monto(QStringLiteral("r.das_haber"), moneda)) +
                                   de + QStringLiteral(" WHERE e.as_fecha < ?") + condiciones + QStringLiteral(" GROUP BY r.das_cc_asi"),
                            v);
    v.clear();
    de = origen(moneda, v);
    v << desde << hasta.addDays(1);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, %1, %2, e.as_numero, e.as_id, e.as_modulo, r.das_descripcion, "
                                              "r.das_documento, r.das_tipo, r.das_codigo, r.das_codprov, %3, %4, p.descripcion, p.movimiento")
                                       .arg(columna_leida(QStringLiteral("r.das_fecha"), QStringLiteral("das_fecha"), texto),
                                            columna_leida(QStringLiteral("e.as_fecha"), QStringLiteral("as_fecha"), texto),
                                            columna_leida(monto(QStringLiteral("r.das_debe"), moneda), QStringLiteral("debe"), texto),
                                            columna_leida(monto(QStringLiteral("r.das_haber"), moneda), QStringLiteral("haber"), texto)) +
                                   de + QStringLiteral(" WHERE e.as_fecha >= ? AND e.as_fecha < ?") + condiciones +
                                   QStringLiteral(" ORDER BY r.das_cc_asi, COALESCE(r.das_fecha, e.as_fecha), COALESCE(r.das_debe, 0) DESC, "
                                                  "e.as_numero, r.das_registro"),
                            v);
}

// A book's former floor: the journal lines of the period with their entries and accounts (and the
// balances before it) in the order the book lists them, their values typed by the driver, and the
// stored rates when the book converts by them.
const char* const kOrdenDiario = " ORDER BY a.as_fecha, a.as_numero, a.as_id, r.das_haber, r.das_registro";
const char* const kOrdenMayor =
    " ORDER BY r.das_cc_asi, COALESCE(r.das_fecha, a.as_fecha), COALESCE(r.das_debe, 0) DESC, a.as_numero, r.das_registro";

void suelo_anterior(Conexion& c, const QDate& desde, const QDate& hasta, bool saldos, bool tasas, const char* orden) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.as_id, a.as_numero, a.as_fecha, a.as_descripcion, r.das_cc_asi, r.das_descripcion, "
                                              "r.das_debe, r.das_haber, r.das_documento, p.descripcion FROM enc_asiento a INNER JOIN "
                                              "ren_asiento r ON r.das_id = a.as_id INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi "
                                              "WHERE a.as_fecha >= ? AND a.as_fecha < ?") +
                                   QLatin1String(orden),
                            {desde, hasta.addDays(1)});
    if (saldos)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, SUM(r.das_debe), SUM(r.das_haber) FROM enc_asiento a INNER JOIN "
                                                  "ren_asiento r ON r.das_id = a.as_id WHERE a.as_fecha < ? GROUP BY r.das_cc_asi"),
                                {desde});
    if (tasas) banco::leer_filas_suelo(c, QStringLiteral("SELECT id_mov, fecha, mm_fac, mm_valor FROM multimonedas"));
}

// The floor's line and the former floor's below it.
void suelos(const char* nombre, const std::function<void()>& suelo, const std::function<void()>& anterior) {
    banco::imprimir_suelo(nombre, banco::medir_ms(suelo));
    banco::imprimir(nombre, "    suelo anterior: otras filas, valores tipados por el controlador", banco::medir_ms(anterior));
}

void medir(Conexion& c, const char* nombre, int lineas, int cuentas) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 líneas en %2 cuentas").arg(lineas).arg(cuentas)),
                    banco::medir_ms([&] { cargar(c, lineas, cuentas); }));
    banco::refrescar_estadisticas(c, {"enc_asiento", "ren_asiento", "plan_cuentas", "multimonedas"});
    OpcionesLibroDiario d;
    d.desde = kInicio;
    d.hasta = QDate(2025, 12, 31);
    d.conversion.simbolo = QStringLiteral("Bs");
    Hoja h;
    banco::imprimir(nombre, "diario detallado del año", banco::medir_ms([&] { generar_libro_diario(c, h, d); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    // the book is its sheet: the floor writes the same cells bare besides reading the rows
    const banco::ValoresHoja celdas = banco::valores_de_hoja(h);
    banco::imprimir_suelo_con_celdas(nombre, banco::medir_ms([&] { suelo_diario(c, d.desde, d.hasta, 0); }),
                                     banco::medir_ms([&] { banco::llenar_valores(celdas); }),
                                     banco::medir_ms([&] { banco::llenar_valores(celdas, true); }));
    banco::imprimir(nombre, "    suelo anterior: otras filas, valores tipados por el controlador",
                    banco::medir_ms([&] { suelo_anterior(c, d.desde, d.hasta, false, false, kOrdenDiario); }));
    banco::volcar_hoja(h, QStringLiteral("%1_%2_diario").arg(QLatin1String(nombre)).arg(lineas));
    d.conversion.modo = ConversionContable::Modo::Tasas;
    d.conversion.moneda = 2;
    banco::imprimir(nombre, "diario detallado por tasas guardadas", banco::medir_ms([&] { generar_libro_diario(c, h, d); }));
    suelos(nombre, [&] { suelo_diario(c, d.desde, d.hasta, d.conversion.moneda); },
           [&] { suelo_anterior(c, d.desde, d.hasta, false, true, kOrdenDiario); });
    banco::volcar_hoja(h, QStringLiteral("%1_%2_diario_tasas").arg(QLatin1String(nombre)).arg(lineas));
    d.listado = ListadoDiario::Resumido;
    banco::imprimir(nombre, "diario resumido por tasas guardadas", banco::medir_ms([&] { generar_libro_diario(c, h, d); }));
    suelos(nombre, [&] { suelo_resumido(c, d.desde, d.hasta, d.conversion.moneda); }, [&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, p.descripcion, SUM(r.das_debe), SUM(r.das_haber) FROM ren_asiento r "
                                                  "INNER JOIN enc_asiento a ON a.as_id = r.das_id INNER JOIN plan_cuentas p "
                                                  "ON p.codigo = r.das_cc_asi WHERE a.as_fecha >= ? AND a.as_fecha < ? "
                                                  "GROUP BY r.das_cc_asi, p.descripcion ORDER BY r.das_cc_asi, p.descripcion"),
                                {d.desde, d.hasta.addDays(1)});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT id_mov, fecha, mm_fac, mm_valor FROM multimonedas"));
    });
    banco::volcar_hoja(h, QStringLiteral("%1_%2_diario_resumido").arg(QLatin1String(nombre)).arg(lineas));
    OpcionesLibroMayor m;
    m.desde = QDate(2025, 7, 1);
    m.hasta = QDate(2025, 12, 31);
    m.conversion.simbolo = QStringLiteral("Bs");
    banco::imprimir(nombre, "mayor del semestre", banco::medir_ms([&] { generar_libro_mayor(c, h, m); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    suelos(nombre, [&] { suelo_mayor(c, m.desde, m.hasta, 0); }, [&] { suelo_anterior(c, m.desde, m.hasta, true, false, kOrdenMayor); });
    banco::volcar_hoja(h, QStringLiteral("%1_%2_mayor").arg(QLatin1String(nombre)).arg(lineas));
    m.conversion = d.conversion;
    banco::imprimir(nombre, "mayor del semestre por tasas guardadas", banco::medir_ms([&] { generar_libro_mayor(c, h, m); }));
    suelos(nombre, [&] { suelo_mayor(c, m.desde, m.hasta, m.conversion.moneda); },
           [&] { suelo_anterior(c, m.desde, m.hasta, true, true, kOrdenMayor); });
    banco::volcar_hoja(h, QStringLiteral("%1_%2_mayor_tasas").arg(QLatin1String(nombre)).arg(lineas));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lineas = argc > 1 ? std::max(4, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    const int cuentas = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 500;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer lines first, so a cost that grows faster than the work shows
    for (const int n : {std::max(4, lineas / 10), lineas})
        banco::en_cada_base(conexion(), QStringLiteral("libros_contables"), [&](const char* nombre) { medir(conexion(), nombre, n, cuentas); });
    instalar_interfaz(nullptr);
    return 0;
}
