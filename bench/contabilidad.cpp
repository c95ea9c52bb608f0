// Journal: the balance queries and the year-end closing over a journal of many lines, and the
// save of one long entry through the journal writer. Each query runs first with the indexes the
// company has (ren_asiento by entry and by account), then again after an index of enc_asiento
// by date, to show what that index gives. Each figure is printed beside the raw SQL of the same
// rows (grouped bare SELECTs; the closing's and the entry's writes as batched INSERTs, rolled
// back), at the size asked and at ten times fewer lines.
//   bench_contabilidad [lines [lines per entry [accounts]]]   (default 200000 10 300)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes the queries' figures to the bit, per size, to
//   FOLDER/contabilidad-LINES.txt.
//   MORVEL_BENCH_HUELLA=1 prints an md5 of the closing entry's header and lines, to compare two builds.
#include "accounting/asientos_manuales.h"
#include "accounting/cierres_contables.h"
#include "accounting/diario.h"
#include "banco.h"
#include "volcado.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/contabilidad.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>

using namespace morvel;

namespace {

struct Medida {
    int lineas = 200000;
    int por_asiento = 10;
    int cuentas = 300;
};

const QDate kInicio(2023, 1, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// Income accounts 4xxxxx, expense 5xxxxx, balance-sheet 1xxxxx, under grouping accounts 1, 4, 5.
QString cuenta(int i) {
    const int grupo = i % 3 == 0 ? 1 : (i % 3 == 1 ? 4 : 5);
    return QString::number(grupo) + QStringLiteral("1%1").arg(i, 4, 10, QLatin1Char('0'));
}

void preparar(Conexion& c, const Medida& m) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    c.ejecutar(QStringLiteral("UPDATE empresa SET cc_resul = '310001', cc_deficit = '310002'"));
    Transaccion t(c);
    for (const char* g : {"1", "3", "4", "5"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                  "banco_caja, aju_inf, depreciable) VALUES (?, 'Grupo', 0, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(g)});
    for (const char* k : {"310001", "310002"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                  "banco_caja, aju_inf, depreciable) VALUES (?, 'Resultado', -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(k)});
    for (int i = 0; i < m.cuentas; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                  "banco_caja, aju_inf, depreciable) VALUES (?, ?, -1, ?, ?, 0, 0, 0, 0)"),
                   {cuenta(i), QStringLiteral("Cuenta %1").arg(i), i % 3 == 0 ? 0 : -1, i % 3 == 0 ? -1 : 0});
    // The journal, written many rows at a time (the writer itself is measured below).
    const int asientos = std::max(1, m.lineas / m.por_asiento);
    QVariantList enc, ren;
    int n_enc = 0, n_ren = 0;
    auto vaciar = [&] {
        if (n_enc)
            c.ejecutar(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, "
                                      "as_cierre) VALUES ") +
                           QStringList(n_enc, QStringLiteral("(?, ?, 'x', ?, 'Contabilidad', ?, 0)")).join(u','),
                       enc);
        if (n_ren)
            c.ejecutar(QStringLiteral("INSERT INTO ren_asiento (das_id, das_cc_asi, das_debe, das_haber, das_fecha) VALUES ") +
                           QStringList(n_ren, QStringLiteral("(?, ?, ?, ?, ?)")).join(u','),
                       ren);
        enc.clear();
        ren.clear();
        n_enc = n_ren = 0;
    };
    for (int a = 1; a <= asientos; ++a) {
        const QDate f = kInicio.addDays(a % 730);
        enc << a << formatear_numero_asiento(f, a) << f << a;
        ++n_enc;
        for (int l = 0; l < m.por_asiento; ++l) {
            const double monto = 10 + (a * 7 + l) % 90;
            ren << a << cuenta((a * 13 + l * 31) % m.cuentas) << (l % 2 ? 0.0 : monto) << (l % 2 ? monto : 0.0) << f;
            ++n_ren;
        }
        if (n_enc >= 50) vaciar();
    }
    vaciar();
    t.confirmar();
}

// The journal's lines that `condicion` (over ren_asiento r and enc_asiento a) chooses, summed per
// account.
QString sumas_por_cuenta(const QString& condicion) {
    return QStringLiteral("SELECT r.das_cc_asi, SUM(r.das_debe), SUM(r.das_haber) FROM ren_asiento r INNER JOIN enc_asiento a "
                          "ON a.as_id = r.das_id WHERE ") +
           condicion + QStringLiteral(" GROUP BY r.das_cc_asi");
}

// The balances (debit less credit) of the journal's lines that `condicion` chooses, per account
// (`por_cuenta`) or in one sum, as the balance before a date reads them.
QString saldos_lineas(const QString& condicion, bool por_cuenta) {
    return QStringLiteral("SELECT %1SUM(r.das_debe - r.das_haber) FROM ren_asiento r INNER JOIN enc_asiento a ON a.as_id = r.das_id WHERE ")
               .arg(por_cuenta ? QStringLiteral("r.das_cc_asi, ") : QString()) +
           condicion + (por_cuenta ? QStringLiteral(" GROUP BY r.das_cc_asi") : QString());
}

// With MORVEL_BENCH_VOLCADO set, consultas writes its figures to `volcado`.
QFile volcado;
bool volcar = false;

void consultas(Conexion& c, const char* be, const char* etiqueta) {
    const QDate desde(2024, 1, 1), hasta(2024, 12, 31);
    auto nombre = [&](const char* que) { return QStringLiteral("%1 (%2)").arg(QLatin1String(que), QLatin1String(etiqueta)); };
    QVariantList veinte;
    for (int i = 0; i < 20; ++i) veinte << cuenta(i);
    const QString en_veinte = QStringLiteral(" AND r.das_cc_asi IN (") + QStringList(20, QStringLiteral("?")).join(u',') + u')';
    banco::imprimir(be, qPrintable(nombre("saldo anterior, 20 cuentas exactas")), banco::medir_ms([&] {
        for (int i = 0; i < 20; ++i) saldo_anterior_cuenta_moneda(cuenta(i), true, desde, true, 1, 0, QStringLiteral("*1"));
    }));
    // (each account's balance, as the twenty reads give it)
    const auto suelo_veinte = [&] {
        return banco::medir_ms([&] {
            banco::leer_filas_suelo(c, saldos_lineas(QStringLiteral("a.as_fecha < ?") + en_veinte, true), QVariantList{desde} + veinte);
        });
    };
    banco::imprimir_suelo(be, suelo_veinte());
    banco::imprimir_suelo_sin_valores(be, suelo_veinte);
    banco::imprimir(be, "    suelo anterior: debe y haber por cuenta, sin leer sus valores", banco::medir_ms([&] {
        banco::leer_filas(c, sumas_por_cuenta(QStringLiteral("a.as_fecha < ?") + en_veinte), QVariantList{desde} + veinte);
    }));
    banco::imprimir(be, qPrintable(nombre("saldo anterior, grupo 4 (prefijo)")), banco::medir_ms([&] {
        saldo_anterior_cuenta_moneda(QStringLiteral("4"), false, desde, true, 1, 0, QStringLiteral("*1"));
    }));
    // (the group's one balance, as the program reads it)
    const auto suelo_grupo = [&] {
        return banco::medir_ms([&] {
            banco::leer_filas_suelo(c, saldos_lineas(QStringLiteral("a.as_fecha < ? AND r.das_cc_asi LIKE '4%'"), false), {desde});
        });
    };
    banco::imprimir_suelo(be, suelo_grupo());
    banco::imprimir_suelo_sin_valores(be, suelo_grupo);
    banco::imprimir(be, "    suelo anterior: debe y haber de cada cuenta del grupo, sin leer sus valores", banco::medir_ms([&] {
        banco::leer_filas(c, sumas_por_cuenta(QStringLiteral("a.as_fecha < ? AND r.das_cc_asi LIKE '4%'")), {desde});
    }));
    // Several accounts' debits and credits are read as the program reads them, in one grouped
    // read; the two reads per account it replaces are timed after its floor.
    QStringList lista;
    for (const QVariant& k : veinte) lista << k.toString();
    std::vector<TotalesCuentaPeriodo> totales;
    banco::imprimir(be, qPrintable(nombre("debe y haber del periodo, 20 cuentas")), banco::medir_ms([&] {
        totales = totales_cuentas_periodo(lista, desde, hasta, false, 0, 0, QStringLiteral("*1"));
    }));
    const auto suelo_periodo = [&] {
        return banco::medir_ms([&] {
            banco::leer_filas_suelo(c, sumas_por_cuenta(QStringLiteral("a.as_fecha >= ? AND a.as_fecha < ?") + en_veinte),
                                    QVariantList{desde, hasta.addDays(1)} + veinte);
        });
    };
    banco::imprimir_suelo(be, suelo_periodo());
    banco::imprimir_suelo_sin_valores(be, suelo_periodo);
    std::vector<TotalesCuentaPeriodo> una_a_una(20);
    banco::imprimir(be, qPrintable(nombre("debe y haber, 20 cuentas, 40 lecturas (antes)")), banco::medir_ms([&] {
        for (int i = 0; i < 20; ++i) {
            una_a_una[size_t(i)].debe = total_debe_cuenta_periodo(cuenta(i), true, desde, hasta, false, 0, {}, 0, QStringLiteral("*1"));
            una_a_una[size_t(i)].haber = total_haber_cuenta_periodo(cuenta(i), true, desde, hasta, false, 0, {}, 0, QStringLiteral("*1"));
        }
    }));
    QStringList saldos;
    banco::imprimir(be, qPrintable(nombre("saldos por cuenta (todo el plan)")), banco::medir_ms([&] {
        ConsultaContable q = armar_sql_saldos_cuentas(desde, hasta, 0, 1, QStringLiteral("*1"), 0);
        q.sql += QStringLiteral(" GROUP BY p.codigo, p.descripcion, p.movimiento ORDER BY p.codigo");
        Recordset rs;
        rs.abrir(c, q.sql, q.valores);
        for (; !rs.eof(); rs.siguiente()) {
            if (!volcar) continue;
            QString f = rs.texto(QStringLiteral("codigo")) + u'|' + rs.texto(QStringLiteral("descripcion")) + u'|' +
                        QString::number(rs.entero(QStringLiteral("movimiento")));
            for (const char* k : {"msi", "mdebe", "mhaber"})
                f += u'|' + (rs.nulo(QLatin1String(k)) ? QStringLiteral("Null") : banco::bits_doble(rs.doble(QLatin1String(k))));
            saldos << f;
        }
    }));
    // The chart, and the journal summed per account before the period and in it (stepped through,
    // as the rows above are when no dump is asked).
    banco::imprimir_suelo(be, banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT codigo, descripcion, movimiento FROM plan_cuentas"));
        banco::leer_filas(c, sumas_por_cuenta(QStringLiteral("a.as_fecha < ?")), {desde});
        banco::leer_filas(c, sumas_por_cuenta(QStringLiteral("a.as_fecha >= ? AND a.as_fecha < ?")), {desde, hasta.addDays(1)});
    }));
    banco::imprimir(be, qPrintable(nombre("movimientos del periodo")), banco::medir_ms([&] {
        ConsultaContable q = armar_sql_movimientos_cuentas(desde, hasta, false, 0, {}, 0, QStringLiteral("*1"));
        Recordset rs;
        rs.abrir(c, q.sql, q.valores);
        for (; !rs.eof(); rs.siguiente()) {
        }
    }));
    // its floor: the period's lines of entries that are no closing or readjustment, each one's
    // account and amount (debit less credit, times the factor), stepped through as the step does
    banco::imprimir_suelo(be, banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT r.das_cc_asi, (r.das_debe - r.das_haber) * 1 FROM ren_asiento r INNER JOIN enc_asiento a "
                                            "ON a.as_id = r.das_id WHERE a.as_fecha >= ? AND a.as_fecha < ? AND a.as_cierre = 0 "
                                            "AND a.as_reajuste = 0"),
                          {desde, hasta.addDays(1)});
    }));
    banco::imprimir(be, "    suelo anterior: las sumas del período por cuenta", banco::medir_ms([&] {
        banco::leer_filas(c, sumas_por_cuenta(QStringLiteral("a.as_fecha >= ? AND a.as_fecha < ?")), {desde, hasta.addDays(1)});
    }));
    if (!volcar) return;
    // Every figure to the bit: the balances before, the period's debits and credits read both
    // ways, and the balances per account of the chart.
    QTextStream s(&volcado);
    s << "== " << be << ' ' << etiqueta << '\n';
    for (int i = 0; i < 20; ++i)
        s << cuenta(i) << " anterior " << banco::bits_doble(saldo_anterior_cuenta_moneda(cuenta(i), true, desde, true, 1, 0, QStringLiteral("*1")))
          << " debe " << banco::bits_doble(totales[size_t(i)].debe) << ' ' << banco::bits_doble(una_a_una[size_t(i)].debe) << " haber "
          << banco::bits_doble(totales[size_t(i)].haber) << ' ' << banco::bits_doble(una_a_una[size_t(i)].haber) << '\n';
    s << "grupo 4 " << banco::bits_doble(saldo_anterior_cuenta_moneda(QStringLiteral("4"), false, desde, true, 1, 0, QStringLiteral("*1")))
      << '\n';
    for (const QString& f : saldos) s << f << '\n';
}

// An entry of `lineas` lines written as batched INSERTs above the journal's ids, after the reads
// `leer`, in a transaction committed as the program commits its entry; the rows are deleted
// afterwards, outside the time.
double suelo_asiento(Conexion& c, int lineas, int cuentas, const std::function<void()>& leer = {}) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT MAX(as_id) FROM enc_asiento"));
    const int id = (rs.eof() ? 0 : rs.campo(0).toInt()) + 1000;
    rs.cerrar();
    c.iniciar_transaccion();
    const double ms = banco::medir_ms([&] {
        if (leer) leer();
        c.ejecutar(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, as_cierre) "
                                  "VALUES (?, 'PISO', 'Piso', ?, 'Contabilidad', 1, 0)"),
                   {id, QDate(2025, 6, 1)});
        banco::Lote ren(c, QStringLiteral("INSERT INTO ren_asiento (das_id, das_cc_asi, das_descripcion, das_debe, das_haber, das_fecha) VALUES "),
                        QStringLiteral("(?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < lineas; ++i)
            ren.agregar({id, cuenta(i % cuentas), QStringLiteral("Linea %1").arg(i), i % 2 ? 0.0 : 12.5, i % 2 ? 12.5 : 0.0, QDate(2025, 6, 1)});
        ren.vaciar();
        c.confirmar();
    });
    c.iniciar_transaccion();
    c.ejecutar(QStringLiteral("DELETE FROM ren_asiento WHERE das_id = ?"), {id});
    c.ejecutar(QStringLiteral("DELETE FROM enc_asiento WHERE as_id = ?"), {id});
    c.confirmar();
    return ms;
}

void medir(Conexion& c, const char* be, const Medida& m) {
    banco::imprimir(be, "empresa y diario de prueba", banco::medir_ms([&] { preparar(c, m); }));
    banco::refrescar_estadisticas(c, {"enc_asiento", "ren_asiento", "plan_cuentas"});
    consultas(c, be, "sin indice de fecha");
    c.ejecutar(QStringLiteral("CREATE INDEX enc_asiento_fecha ON enc_asiento (as_fecha)"));
    consultas(c, be, "con indice de fecha");
    banco::imprimir_sentencias(c, be, [&] {
        banco::imprimir(be, "cierre del ejercicio 2024", banco::medir_ms([&] {
            generar_cierre_ejercicio(c, QDate(2024, 1, 1), QDate(2024, 12, 31));
        }));
    });
    banco::imprimir_huellas(c, be,
                            {"SELECT a.as_id, a.as_numero, a.as_descripcion, a.as_fecha, a.as_modulo, a.as_dia_asi, a.as_cierre, r.das_registro, "
                             "r.das_cc_asi, r.das_descripcion, r.das_debe, r.das_haber, r.das_id, r.das_documento, r.das_tipo, r.das_codigo, "
                             "r.das_codprov, r.das_id_cc, r.das_cc_banco, r.das_id_trab, r.das_id_ben, r.das_fecha FROM enc_asiento a "
                             "INNER JOIN ren_asiento r ON r.das_id = a.as_id WHERE a.as_cierre <> 0 ORDER BY r.das_registro"});
    {
        // The year's result accounts' balances with their names in the order of their codes, as the
        // closing reads them, and the closing entry's lines written.
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM ren_asiento r INNER JOIN enc_asiento a ON a.as_id = r.das_id WHERE a.as_cierre <> 0"));
        const int lineas = rs.eof() ? 0 : rs.campo(0).toInt();
        rs.cerrar();
        const auto suelo_cierre = [&] {
            return suelo_asiento(c, lineas, m.cuentas, [&] {
                banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, p.descripcion, SUM(r.das_debe - r.das_haber) FROM ren_asiento r "
                                                          "INNER JOIN enc_asiento a ON a.as_id = r.das_id INNER JOIN plan_cuentas p "
                                                          "ON p.codigo = r.das_cc_asi WHERE a.as_fecha >= ? AND a.as_fecha < ? AND a.as_cierre = 0 "
                                                          "AND p.edo_resul <> 0 GROUP BY r.das_cc_asi, p.descripcion ORDER BY r.das_cc_asi"),
                                        {QDate(2024, 1, 1), QDate(2025, 1, 1)});
            });
        };
        banco::imprimir_suelo(be, suelo_cierre());
        banco::imprimir_suelo_sin_valores(be, suelo_cierre);
    }
    AsientoManual a;
    a.numero = kAsientoNuevo;
    a.fecha = QDate(2025, 6, 1);
    a.modulo = QStringLiteral("Contabilidad");
    a.descripcion = QStringLiteral("Asiento largo");
    for (int i = 0; i < 500; ++i) {
        LineaAsientoManual l;
        l.cuenta = cuenta(i % m.cuentas);
        l.descripcion = QStringLiteral("Linea %1").arg(i);
        l.debe = i % 2 ? 0 : 12.5;
        l.haber = i % 2 ? 12.5 : 0;
        a.lineas.push_back(l);
    }
    banco::imprimir_sentencias(c, be, [&] {
        banco::imprimir(be, "guardar un asiento de 500 renglones", banco::medir_ms([&] { guardar_asiento_manual(c, a); }));
    });
    banco::imprimir_suelo(be, suelo_asiento(c, 500, m.cuentas));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    Medida m;
    if (argc > 1) m.lineas = std::max(10, std::atoi(argv[1]));
    if (argc > 2) m.por_asiento = std::clamp(std::atoi(argv[2]), 2, 100);
    if (argc > 3) m.cuentas = std::max(10, std::atoi(argv[3]));
    // At ten times fewer lines first, so that a cost growing faster than the work shows.
    Medida menor = m;
    menor.lineas = std::max(10, m.lineas / 10);
    for (const Medida& x : {menor, m}) {
        std::printf("%d líneas, %d por asiento, %d cuentas\n", x.lineas, x.por_asiento, x.cuentas);
        if (volcado.isOpen()) volcado.close();
        volcar = banco::abrir_volcado(volcado, QStringLiteral("contabilidad-%1").arg(x.lineas));
        QTemporaryDir dir;
        {
            Conexion& c = sesion().conexion;
            c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
            medir(c, "sqlite", x);
            c.cerrar();
        }
        banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_contabilidad"),
                               [&] { medir(sesion().conexion, "mariadb", x); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
