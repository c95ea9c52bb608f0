// Batch payroll payment: "Ver" (the review list and its total) and "Procesar" (the payment with
// the marking of the paid lines) of a run of 1,000 workers by 25 concepts, per worker and
// concept and per account.
//   bench_pagos_nomina [workers]   (default 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 adds odd rows: workers with Null, empty, accented, mixed-case and
//   repeated names, one without lines; concepts with ties in the order, Null or empty texts,
//   loans, advances, severance, additional accounts, contributions and quantities; departments'
//   and employee types' cost centres; zero, negative and inexact amounts; lines of other periods
//   and of departments that do not exist.
//   MORVEL_BENCH_VOLCADO=FOLDER writes the lists (with the total) and the rows each payment
//   wrote, value by value, to compare two builds.
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "payroll/pagos_nomina.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <algorithm>

using namespace morvel;

namespace {

constexpr int kConceptos = 25;

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// Inserts the rows in statements of up to 500 rows.
void insertar_lotes(Conexion& c, const QString& cabeza, const QStringList& filas)
{
    for (qsizetype i = 0; i < filas.size(); i += 500)
        c.ejecutar(cabeza + filas.mid(i, 500).join(QLatin1Char(',')));
}

void cargar(Conexion& c, int trabajadores)
{
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO trab_tipo_nomina (id_tipo_nomina, descripcion, prestamo, vacacion, prestacion) "
                              "VALUES (7, 'Quincenal', 0, 0, 0)"));
    QStringList conceptos;
    for (int k = 1; k <= kConceptos; ++k)
        conceptos << QStringLiteral("(7, 'C%1', 'Concepto %1', '%2', 'Total', 0, 0, 0, %1, 0, 0, 0, %3, 0, '2.1.%4', 0, 0)")
                         .arg(k)
                         .arg(k % 5 == 0 ? QStringLiteral("Deducción") : QStringLiteral("Asignación"))
                         .arg(1000 + k)
                         .arg(k % 10, 2, 10, QLatin1Char('0'));
    insertar_lotes(c, QStringLiteral("INSERT INTO trab_conceptos (Id_tipo_nomina, id_concepto, descripcion, tipo_concepto, "
                                     "tipo_movimiento, valor_manual, sueldo_integral, recibo, prioridad, prestamo, prestaciones, "
                                     "vacaciones, id_concepto_nomina, aportes, cc_pasivo, anticipo, islr) VALUES "),
                   conceptos);
    QStringList filas, lineas;
    for (int t = 1; t <= trabajadores; ++t) {
        filas << QStringLiteral("(%1, '%1', 'Nombre %1', 'Apellido %1', 0, 0, 0, 0, '', 1, 'CA', 1, '1.3.01')").arg(t);
        for (int k = 1; k <= kConceptos; ++k)
            lineas << QStringLiteral("(7, 1, %1, %2, '2025-03-01 00:00:00', '2025-03-15 00:00:00', %3, 3, 2025)")
                          .arg(t)
                          .arg(1000 + k)
                          .arg(k % 5 == 0 ? -10.5 : 100.25 + k);
    }
    insertar_lotes(c, QStringLiteral("INSERT INTO trabajador (Id_trabajador, Cedula, Nombre, Apellido, vendedor, instalador, "
                                     "cobrador, zurdo, foto, tipotrabajador, tipo_cb, id_banco, cc_pre) VALUES "),
                   filas);
    insertar_lotes(c, QStringLiteral("INSERT INTO trab_nomina (id_proceso, id_nomina, id_trabajador, id_concepto, fecha_inicio, "
                                     "fecha_fin, monto, periodo, anio) VALUES "),
                   lineas);
    banco::refrescar_estadisticas(c, {"trabajador", "trab_conceptos", "trab_nomina", "trab_tipo_nomina"});
}

bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

// The odd rows of MORVEL_BENCH_VARIADAS, beside the `trabajadores` of cargar (ids above theirs).
void cargar_variadas(Conexion& c, int trabajadores)
{
    const int t0 = trabajadores;
    c.ejecutar(QStringLiteral("INSERT INTO trab_tipo_nomina (id_tipo_nomina, descripcion, prestamo, vacacion, prestacion) "
                              "VALUES (8, 'Prestaciones', 0, 0, -1)"));
    c.ejecutar(QStringLiteral("UPDATE trab_tipo_empleado SET id_cc = 7 WHERE id_tipo_e = 1"));
    c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (91, 'CON CENTRO', ' 12 '), (92, 'CERO', '0'), "
                              "(93, 'SIN CENTRO', NULL), (94, 'VACIO', '')"));
    c.ejecutar(QStringLiteral("INSERT INTO cta_adicional (cta_id, cta_des) VALUES (1, 'EXTRA')"));
    for (const char* cuenta : {"2.1.50", "2.1.60"}) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = ?"), {QString::fromLatin1(cuenta)});
        const bool hay = rs.entero_largo(rs.nombre_campo(0)) > 0;
        rs.cerrar();
        if (!hay)
            c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES (?, 'EXTRA')"), {QString::fromLatin1(cuenta)});
    }
    // id, type, concept, description, kind, movement, priority, loan, contribution, liability, advance, additional account
    struct Concepto {
        int tipo, id;
        QVariant descripcion;
        const char* movimiento;
        int prioridad, prestamo, aportes;
        QVariant pasivo;
        int anticipo, adicional;
    };
    const QVariant nulo;
    const std::vector<Concepto> conceptos{
        {7, 2001, QStringLiteral("  Préstamo Vivienda "), "Total", 3, -1, 0, QStringLiteral(""), 0, 0},
        {7, 2002, QStringLiteral("ANTICIPO"), "Total", 3, 0, 0, nulo, -1, 0},
        {8, 2003, QStringLiteral("Prestación"), "Total", 4, 0, 0, QStringLiteral("2.1.90"), 0, 0},
        {7, 2004, QStringLiteral("Bono ñ"), "Total", 4, 0, 0, QStringLiteral(""), 0, 1},
        {7, 2005, nulo, "Total", 4, 0, 0, nulo, 0, 0},
        {7, 2006, QStringLiteral(""), "Total", 2, 0, 0, QStringLiteral("2.1.07"), 0, 0},
        {7, 2007, QStringLiteral("APORTE"), "Total", 5, 0, -1, QStringLiteral("2.1.08"), 0, 0},
        {7, 2008, QStringLiteral("DÍAS"), "Cantidad", 5, 0, 0, QStringLiteral("2.1.01"), 0, 0},
        {7, 2009, QStringLiteral("descuento"), "Total", 2, 0, 0, QStringLiteral("2.1.09"), 0, 1},
    };
    for (const Concepto& k : conceptos)
        c.ejecutar(QStringLiteral("INSERT INTO trab_conceptos (Id_tipo_nomina, id_concepto, descripcion, tipo_concepto, "
                                  "tipo_movimiento, valor_manual, sueldo_integral, recibo, prioridad, prestamo, prestaciones, "
                                  "vacaciones, id_concepto_nomina, aportes, cc_pasivo, anticipo, islr, cta_adic) "
                                  "VALUES (?, ?, ?, 'Asignación', ?, 0, 0, 0, ?, ?, 0, 0, ?, ?, ?, ?, 0, ?)"),
                   {k.tipo, QStringLiteral("V%1").arg(k.id), k.descripcion, QLatin1String(k.movimiento), k.prioridad, k.prestamo,
                    k.id, k.aportes, k.pasivo, k.anticipo, k.adicional});
    // id, name, surname, employee type, loan / advance / severance accounts
    struct Trabajador {
        int id;
        QVariant nombre, apellido;
        int tipo;
        QVariant pre, ant, pso;
    };
    const std::vector<Trabajador> trabajadores_raros{
        {t0 + 1, nulo, QStringLiteral(""), 1, QStringLiteral("1.3.02"), QStringLiteral("1.3.03"), QStringLiteral("1.3.04")},
        {t0 + 2, QStringLiteral(" José "), QStringLiteral("Núñez"), 1, nulo, nulo, nulo},
        {t0 + 3, QStringLiteral("josé"), QStringLiteral("NÚÑEZ"), 2, QStringLiteral(""), QStringLiteral("1.3.03"), QStringLiteral("")},
        {t0 + 4, QStringLiteral("Ana"), QStringLiteral("Álvarez"), 2, QStringLiteral("1.3.02"), nulo, QStringLiteral("1.3.04")},
        {t0 + 5, QStringLiteral("Ana"), QStringLiteral("Álvarez"), 1, QStringLiteral("1.3.02"), nulo, QStringLiteral("1.3.04")},
        {t0 + 6, QStringLiteral("Sin"), QStringLiteral("Pagos"), 1, nulo, nulo, nulo},
        {t0 + 7, QStringLiteral("Zoe"), QStringLiteral("Apellido 1"), 1, nulo, nulo, nulo},
    };
    for (const Trabajador& t : trabajadores_raros)
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (Id_trabajador, Cedula, Nombre, Apellido, vendedor, instalador, cobrador, zurdo, "
                                  "foto, tipotrabajador, tipo_cb, id_banco, cc_pre, cc_ant, cc_pso) "
                                  "VALUES (?, ?, ?, ?, 0, 0, 0, 0, '', ?, 'CA', 1, ?, ?, ?)"),
                   {t.id, QString::number(t.id), t.nombre, t.apellido, t.tipo, t.pre, t.ant, t.pso});
    c.ejecutar(QStringLiteral("INSERT INTO trab_cta (trc_trab, trc_cta, trc_cble) VALUES (?, 1, '2.1.50'), (?, 1, '2.1.60'), "
                              "(?, 1, '9.9.99'), (1, 1, '2.1.50')"),
               {t0 + 1, t0 + 2, t0 + 3});
    // the run's lines: worker, concept, amount, department, start and end
    const QDate d(2025, 3, 1), h(2025, 3, 15);
    QStringList lineas;
    QVariantList v;
    auto linea = [&](int t, int k, const QVariant& monto, const QVariant& dpto, const QDate& desde, const QDate& hasta) {
        lineas << QStringLiteral("(7, 1, ?, ?, ?, ?, ?, 3, 2025, ?)");
        v << t << k << QDateTime(desde, QTime(0, 0)) << QDateTime(hasta, QTime(0, 0)) << monto << dpto;
    };
    const std::vector<QVariant> montos{0.1, 1234.567, -0.3, 1e-5, -2.675, 1000000.01, 0.0, 33.333};
    const std::vector<int> ks{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 1001, 1005};
    const std::vector<QVariant> dptos{91, 92, 93, 94, nulo, 999};
    int i = 0;
    for (int t = t0 + 1; t <= t0 + 7; ++t) {
        if (t == t0 + 6)
            continue;  // a worker without lines
        for (int k : ks) {
            linea(t, k, montos[size_t(i) % montos.size()], dptos[size_t(i) % dptos.size()], d, h);
            ++i;
        }
    }
    for (int t = 1; t <= std::min(trabajadores, 3); ++t)
        for (int k : {2001, 2004, 2009})
            linea(t, k, -12.34 * t, dptos[size_t(t) % dptos.size()], d, h);
    linea(t0 + 2, 2004, 7.77, 91, QDate(2025, 3, 5), h);   // within the dates, not the exact period
    linea(t0 + 2, 1001, 8.88, nulo, QDate(2025, 2, 15), QDate(2025, 2, 28));  // another period
    linea(t0 + 2, 1002, 9.99, nulo, d, QDate(2025, 3, 31));  // ends after the dates
    for (qsizetype j = 0; j < lineas.size(); j += 50) {
        const qsizetype n = std::min<qsizetype>(50, lineas.size() - j);
        c.ejecutar(QStringLiteral("INSERT INTO trab_nomina (id_proceso, id_nomina, id_trabajador, id_concepto, fecha_inicio, "
                                  "fecha_fin, monto, periodo, anio, dpto) VALUES ") + lineas.mid(j, n).join(QLatin1Char(',')),
                   v.mid(j * 6, n * 6));
    }
    banco::refrescar_estadisticas(c, {"trabajador", "trab_conceptos", "trab_nomina", "trab_tipo_nomina", "trab_cta", "dpto"});
}

// Every value of every row that `sql` reads, a row a line (doubles by their bits), but for the
// time of day the row was written at (column hr).
void volcar_filas(QFile& f, Conexion& c, const QString& sql)
{
    f.write((sql + QLatin1Char('\n')).toUtf8());
    Recordset rs;
    rs.abrir(c, sql);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList valores;
        for (int i = 0; i < rs.cantidad_campos(); ++i) {
            if (rs.nombre_campo(i).compare(QLatin1String("hr"), Qt::CaseInsensitive) == 0)
                continue;
            const QVariant v = rs.campo(i);
            if (v.isNull())
                valores << QStringLiteral("<null>");
            else if (v.typeId() == QMetaType::Double)
                valores << banco::bits_doble(v.toDouble());
            else if (v.typeId() == QMetaType::QDateTime)
                valores << v.toDateTime().toString(Qt::ISODate);
            else
                valores << v.toString();
        }
        f.write((valores.join(u'|') + QLatin1Char('\n')).toUtf8());
    }
}

// The unpaid total of the run's exact period.
void suelo_total(Conexion& c, const SeleccionNomina& s)
{
    banco::leer_filas(c, QStringLiteral("SELECT SUM(n.monto) FROM trab_nomina n INNER JOIN trabajador b ON b.Id_trabajador = n.id_trabajador "
                                        "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                                        "INNER JOIN trab_tipo_nomina p ON p.id_tipo_nomina = k.Id_tipo_nomina "
                                        "WHERE k.aportes = 0 AND k.tipo_movimiento = 'Total' AND n.fecha_inicio >= ? AND n.fecha_inicio < ? "
                                        "AND n.fecha_fin >= ? AND n.fecha_fin < ? AND n.id_proceso = ? AND n.id_nomina = ? AND n.fecha_pago IS NULL"),
                      {s.desde, s.desde.addDays(1), s.hasta, s.hasta.addDays(1), s.proceso, s.modo});
}

// The raw floor of "Ver": the unpaid total of the run's exact period, and the run's lines with
// their workers, concepts, payroll types, departments' and employee types' cost centres and the
// workers' additional accounts, as the list shows them.
void suelo_ver(Conexion& c, const SeleccionNomina& s)
{
    suelo_total(c, s);
    banco::leer_filas(c, QStringLiteral("SELECT n.Id_principal, n.monto, n.id_par, b.Id_trabajador, b.Nombre, b.Apellido, b.cc_ant, b.cc_pre, "
                                        "b.cc_pso, k.descripcion, k.prestamo, k.anticipo, k.cta_adic, k.cc_pasivo, p.prestacion, d.dpt_cc, "
                                        "te.id_cc, t.trc_cble, pc.codigo "
                                        "FROM trab_nomina n INNER JOIN trabajador b ON b.Id_trabajador = n.id_trabajador "
                                        "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                                        "INNER JOIN trab_tipo_nomina p ON p.id_tipo_nomina = k.Id_tipo_nomina "
                                        "LEFT JOIN dpto d ON d.dpt_id = n.dpto LEFT JOIN trab_tipo_empleado te ON te.id_tipo_e = b.tipotrabajador "
                                        "LEFT JOIN trab_cta t ON t.trc_trab = b.Id_trabajador AND t.trc_cta = k.cta_adic "
                                        "LEFT JOIN plan_cuentas pc ON pc.codigo = t.trc_cble "
                                        "WHERE k.tipo_movimiento = 'Total' AND n.monto <> 0 AND k.aportes = 0 AND n.id_proceso = ? "
                                        "AND n.id_nomina = ? AND n.fecha_inicio >= ? AND n.fecha_fin < ? AND n.fecha_pago IS NULL "
                                        "ORDER BY b.Apellido, b.Nombre, b.Id_trabajador, b.Cedula, k.prioridad, n.fecha_inicio, n.fecha_fin, "
                                        "n.monto, n.Id_principal"),
                      {s.proceso, s.modo, s.desde, s.hasta.addDays(1)});
}

// The raw floor of "Ver" by account: the unpaid total of the run's exact period, and the run's
// unpaid lines summed as the summary sums them, each sum a grouped SELECT with the summary's
// conditions: by the concepts' own liability account, by the workers' additional accounts, the
// loans and advances by worker (those of a positive sum, then the loans of a negative one); the
// loan concepts read first, as the summary finds their lines through them.
void suelo_ver_cuentas(Conexion& c, const SeleccionNomina& s)
{
    suelo_total(c, s);
    const QString desde = QStringLiteral(
        " FROM trab_nomina n INNER JOIN trabajador b ON b.Id_trabajador = n.id_trabajador INNER JOIN trab_conceptos k "
        "ON k.id_concepto_nomina = n.id_concepto INNER JOIN trab_tipo_nomina p ON p.id_tipo_nomina = k.Id_tipo_nomina ");
    const QString corrida = QStringLiteral(" WHERE k.tipo_movimiento = 'Total' AND n.id_proceso = ? AND n.id_nomina = ? AND n.fecha_inicio >= ? "
                                           "AND n.fecha_fin < ? AND n.fecha_pago IS NULL");
    const QVariantList v{s.proceso, s.modo, s.desde, s.hasta.addDays(1)};
    const auto suma = [&](const QString& columnas, const QString& uniones, const QString& condiciones, const QString& grupo,
                          const QString& resto, const QString& de_conceptos = {}) {
        QString por_concepto;
        QVariantList conceptos;
        if (!de_conceptos.isEmpty()) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT DISTINCT k.id_concepto_nomina FROM trab_conceptos k WHERE k.tipo_movimiento = 'Total'") +
                            de_conceptos);
            for (; !rs.eof(); rs.siguiente()) conceptos << rs.campo(0);
            if (conceptos.isEmpty()) return;
            por_concepto = QStringLiteral(" AND n.id_concepto IN (") + QStringList(int(conceptos.size()), QStringLiteral("?")).join(u',') + u')';
        }
        banco::leer_filas_valores(c, QStringLiteral("SELECT ") + columnas + QStringLiteral(", SUM(n.monto), n.id_par") + desde + uniones +
                                         corrida + condiciones + por_concepto + QStringLiteral(" GROUP BY ") + grupo +
                                         QStringLiteral(", n.id_par") + resto,
                                  v + conceptos);
    };
    suma(QStringLiteral("k.cc_pasivo, k.descripcion"), {},
         QStringLiteral(" AND k.aportes = 0 AND k.anticipo = 0 AND k.prestamo = 0 AND p.prestacion = 0 AND k.cc_pasivo IS NOT NULL "
                        "AND k.cc_pasivo <> ''"),
         QStringLiteral("k.cc_pasivo, k.descripcion"), QStringLiteral(" ORDER BY k.cc_pasivo DESC"));
    suma(QStringLiteral("t.trc_cble, k.descripcion"),
         QStringLiteral("INNER JOIN trab_cta t ON t.trc_trab = b.Id_trabajador AND t.trc_cta = k.cta_adic INNER JOIN cta_adicional ca "
                        "ON ca.cta_id = t.trc_cta INNER JOIN plan_cuentas pc ON pc.codigo = t.trc_cble "),
         QStringLiteral(" AND (k.cc_pasivo IS NULL OR k.cc_pasivo = '') AND k.cta_adic > 0 AND k.aportes = 0 AND p.prestacion = 0"),
         QStringLiteral("k.descripcion, t.trc_cble"), {},
         QStringLiteral(" AND (k.cc_pasivo IS NULL OR k.cc_pasivo = '') AND k.cta_adic > 0 AND k.aportes = 0"));
    const QString sin_adicional = QStringLiteral(" AND (k.cta_adic IS NULL OR k.cta_adic = 0)");
    const QString prestamos = QStringLiteral(" AND (k.interes <> 0 OR k.prestamo <> 0 OR k.anticipo <> 0)") + sin_adicional;
    suma(QStringLiteral("b.cc_pre, k.cc_pasivo, k.descripcion, b.Id_trabajador"), {}, prestamos,
         QStringLiteral("b.cc_pre, k.cc_pasivo, k.descripcion, b.Id_trabajador"), QStringLiteral(" HAVING SUM(n.monto) > 0"), prestamos);
    const QString negativos = QStringLiteral(" AND k.prestamo <> 0 AND k.cc_pasivo IS NOT NULL") + sin_adicional;
    suma(QStringLiteral("b.cc_pre, k.descripcion, b.Id_trabajador"), {}, negativos, QStringLiteral("b.cc_pre, k.descripcion, b.Id_trabajador"),
         QStringLiteral(" HAVING SUM(n.monto) < 0 ORDER BY SUM(n.monto) DESC"), negativos);
}

// The former floor of "Ver": the lines alone, without the total, the cost centres and the
// additional accounts.
void suelo_ver_lineas(Conexion& c, const SeleccionNomina& s)
{
    banco::leer_filas(c, QStringLiteral("SELECT n.Id_principal, n.monto, n.id_par, b.Id_trabajador, b.Nombre, b.Apellido, b.cc_ant, b.cc_pre, "
                                        "b.cc_pso, k.descripcion, k.prestamo, k.anticipo, k.cta_adic, k.cc_pasivo, p.prestacion "
                                        "FROM trab_nomina n INNER JOIN trabajador b ON b.Id_trabajador = n.id_trabajador "
                                        "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                                        "INNER JOIN trab_tipo_nomina p ON p.id_tipo_nomina = k.Id_tipo_nomina "
                                        "WHERE k.tipo_movimiento = 'Total' AND n.id_proceso = ? AND n.fecha_inicio >= ? AND n.fecha_inicio < ? "
                                        "AND n.fecha_pago IS NULL ORDER BY b.Apellido, b.Nombre, b.Id_trabajador, k.prioridad"),
                      {s.proceso, s.desde, s.hasta.addDays(1)});
}

// The raw floor of "Procesar": the payment's header, its lines written 200 to a statement and the
// paid lines marked 500 to a statement (of the lines as listed; by the run in summary mode).
void suelo_procesar(Conexion& c, const std::vector<RenglonPago>& filas, const QDate& fecha)
{
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) "
                              "VALUES (999999, '', 'B1', ?, 'NOMINA', 'TR', '2', 'PROCESADO', 'PAGO NOMINA')"),
               {fecha});
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, descripcion, monto, fecha, cc_mov, id_cc, id_trab) VALUES "), 7);
        for (const RenglonPago& f : filas)
            l.agregar({999999, f.nombre + QLatin1Char('/') + f.concepto, f.monto, fecha, f.cuenta,
                       f.id_cc.isEmpty() ? QVariant() : QVariant(f.id_cc.toInt()), f.id_row > 0 ? QVariant(f.codigo.toInt()) : QVariant(f.id_row)});
    }
    for (size_t i = 0; i < filas.size(); i += 500) {
        QStringList marcas;
        QVariantList v{999999, QDateTime(fecha.addDays(1), QTime(0, 0))};
        for (size_t j = i; j < std::min(filas.size(), i + 500); ++j) {
            marcas << QStringLiteral("?");
            v << filas[j].id_row;
        }
        // (the resumed rows name no line: the run's lines are marked by the run)
        if (filas[i].id_row > 0)
            c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = ?, fecha_pago = ? WHERE Id_principal IN (") + marcas.join(u',') + u')', v);
        else
            c.ejecutar(QStringLiteral("UPDATE trab_nomina SET id_mov = ?, fecha_pago = ? WHERE id_proceso = 7"), v.mid(0, 2));
    }
    t.confirmar();
}

void medir(Conexion& c, const char* nombre, int trabajadores)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    empresa().empresa_porc_igtf = 0;
    cargar(c, trabajadores);
    if (variadas())
        cargar_variadas(c, trabajadores);
    SeleccionNomina s;
    s.proceso = 7;
    s.modo = 1;
    s.desde = QDate(2025, 3, 1);
    s.hasta = QDate(2025, 3, 15);
    PagoLote p;
    p.cuenta = QStringLiteral("B1");
    p.forma = QStringLiteral("TR");
    p.fecha = QDate(2025, 3, 20);
    p.numero = QStringLiteral("1");
    p.codigo_benef = QStringLiteral("1");
    p.nombre_benef = QStringLiteral("NOMINA");
    p.proceso_texto = QStringLiteral("Quincenal");
    p.nomina_texto = QStringLiteral("EMPLEADOS");
    for (bool resumen : {false, true}) {
        const char* modo = resumen ? "por cuenta" : "por trabajador y concepto";
        const QString volcado = QStringLiteral("%1.%2.%3").arg(QLatin1String(nombre), resumen ? QStringLiteral("cuenta") : QStringLiteral("detalle")).arg(trabajadores);
        std::vector<RenglonPago> filas;
        const auto ver = [&] {
            p.total = total_nomina_pendiente(s);
            filas = resumen ? listar_resumen_nomina(c, s) : listar_detalle_nomina(c, s);
        };
        banco::imprimir(nombre, qPrintable(QStringLiteral("Ver %1").arg(QLatin1String(modo))), banco::medir_ms(ver));
        banco::imprimir_sentencias(c, nombre, ver);
        std::printf("%-8s   %zu renglones, total %.17g\n", nombre, filas.size(), p.total);
        if (resumen) {
            banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_ver_cuentas(c, s); }));
            banco::imprimir(nombre, "  SQL simple, suelo anterior: las líneas del detalle sin sumar", banco::medir_ms([&] { suelo_ver(c, s); }));
        } else {
            banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_ver(c, s); }));
        }
        banco::imprimir(nombre, "  SQL simple, suelo anterior sin total ni centros", banco::medir_ms([&] { suelo_ver_lineas(c, s); }));
        if (QFile f; banco::abrir_volcado(f, volcado + QStringLiteral(".lista"))) {
            f.write(QStringLiteral("total %1\n").arg(banco::bits_doble(p.total)).toUtf8());
            for (const RenglonPago& r : filas)
                f.write(QStringLiteral("%1|%2|%3|%4|%5|%6|%7\n")
                            .arg(r.codigo, r.nombre, r.concepto, banco::bits_doble(r.monto), r.cuenta, r.id_cc)
                            .arg(r.id_row)
                            .toUtf8());
        }
        for (RenglonPago& f : filas)
            f.marcado = true;
        p.resumen = resumen;
        banco::vaciar_registro(c);
        banco::esperar_purga(c);
        banco::imprimir_sentencias(c, nombre, [&] {
            banco::imprimir(nombre, qPrintable(QStringLiteral("Procesar %1").arg(QLatin1String(modo))),
                            banco::medir_ms([&] { pagar_nomina_lote(c, s, filas, p); }));
        });
        Recordset rs;
        // (the odd rows hold lines outside the run and of workers of another employee type)
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE fecha_pago IS NULL"));
        if (!variadas() && rs.entero_largo(rs.nombre_campo(0)) != 0)
            std::printf("%-8s quedaron líneas sin pagar\n", nombre);
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SELECT COUNT(*), SUM(monto) FROM ren_cxp"));
        std::printf("%-8s   %lld renglones del pago, %.17g\n", nombre, rs.entero_largo(rs.nombre_campo(0)), rs.doble(rs.nombre_campo(1)));
        rs.cerrar();
        if (QFile f; banco::abrir_volcado(f, volcado + QStringLiteral(".pago"))) {
            volcar_filas(f, c, QStringLiteral("SELECT * FROM enc_cxp ORDER BY id_mov"));
            volcar_filas(f, c, QStringLiteral("SELECT * FROM ren_cxp ORDER BY id_registro"));
            volcar_filas(f, c, QStringLiteral("SELECT * FROM trab_nomina ORDER BY Id_principal"));
        }
        // The floor marks the run's lines from the state the payment found them in, unpaid: a line
        // marked already (as the former floor found them, after the payment) is written over in
        // place, at a fraction of the cost of its first marking.
        const auto deshacer_suelo = [&] {
            c.ejecutar(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = 999999"));
            c.ejecutar(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = 999999"));
            c.ejecutar(QStringLiteral("UPDATE trab_nomina SET fecha_pago = NULL, id_mov = NULL"));
        };
        banco::vaciar_registro(c);
        const double anterior = banco::medir_ms([&] { suelo_procesar(c, filas, p.fecha); });
        deshacer_suelo();
        // On MariaDB the floor starts, as the payment does, once the server has purged the rows the
        // writes before it changed (the payment's marks and the floors' undoing); the former floor
        // started at once and shared the machine with that purge. (Its rows take no ids: the
        // program's next payment writes the ids it wrote before.)
        const double sin_purga = c.es_sqlite() ? 0 : banco::sin_gastar_ids(c, "ren_cxp", [&] {
            const double ms = banco::medir_ms([&] { suelo_procesar(c, filas, p.fecha); });
            deshacer_suelo();
            return ms;
        });
        banco::vaciar_registro(c);
        banco::esperar_purga(c);
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_procesar(c, filas, p.fecha); }));
        banco::imprimir(nombre, "  SQL simple, suelo anterior (líneas ya marcadas)", anterior);
        if (!c.es_sqlite())
            banco::imprimir(nombre, "  SQL simple, suelo anterior: sin esperar la purga de lo escrito antes", sin_purga);
        c.ejecutar(QStringLiteral("UPDATE trab_nomina SET fecha_pago = NULL, id_mov = NULL"));
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxp"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_cxp"));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int trabajadores = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer workers first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("pagos_nomina"),
                            [&](const char* nombre) { medir(conexion(), nombre, std::max(1, trabajadores / parte)); });
    return 0;
}
