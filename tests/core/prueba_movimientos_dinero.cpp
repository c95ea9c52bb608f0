// The money-movement writer: ids, defaults, lines, failures and the party columns.

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/sesion.h"
#include "tests/support/morvel_test.h"

#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

MovimientoDinero ingreso(const QString& banco, double monto)
{
    MovimientoDinero m;
    m.clase = ClaseMovimiento::Ingreso;
    m.encabezado = {{QStringLiteral("banco"), banco},
                    {QStringLiteral("fecha"), QDate(2026, 3, 2)},
                    {QStringLiteral("tipo_mov"), QStringLiteral("DP")},
                    {QStringLiteral("concepto"), QStringLiteral("COBRO FV 10")}};
    m.encabezado.insert(m.encabezado.end(), {{QStringLiteral("tipo_benef"), 0}});
    const ColumnasMovimiento cliente = columnas_beneficiario_movimiento(0, QStringLiteral("V-000123"));
    m.encabezado.insert(m.encabezado.end(), cliente.begin(), cliente.end());
    m.lineas = {{{QStringLiteral("tipo_doc"), QStringLiteral("FV")},
                 {QStringLiteral("numero"), 10},
                 {QStringLiteral("descripcion"), QStringLiteral("Abono")},
                 {QStringLiteral("monto"), monto}},
                {{QStringLiteral("descripcion"), QStringLiteral("Comisión")},
                 {QStringLiteral("monto"), -1.5},
                 {QStringLiteral("fecha"), QDate(2026, 3, 5)}}};
    return m;
}

void cuentas(Conexion& c)
{
    for (const char* codigo : {"B1", "B2", "OTRA"})
        c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion) VALUES (?, ?)"),
                   {QString::fromLatin1(codigo), QStringLiteral("Cuenta ") + QString::fromLatin1(codigo)});
}

}  // namespace

class PruebaMovimientosDinero : public QObject {
    Q_OBJECT
private slots:
    void escribe_encabezado_y_renglones() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cuentas(c);
        sesion().usuario_nombre = QStringLiteral("cajera");
        const int primero = unidad_de_trabajo(c, [&] { return escribir_movimiento_dinero(c, ingreso(QStringLiteral("B1"), 100)); });
        const int segundo = unidad_de_trabajo(c, [&] { return escribir_movimiento_dinero(c, ingreso(QStringLiteral("B2"), 40)); });
        QCOMPARE(primero, 1);
        QCOMPARE(segundo, 2);

        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT banco, status, usuario, tipo, codcli, codprov, id_benef, tipo_benef "
                                   "FROM enc_cxc WHERE id_mov = 1"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("banco")), QStringLiteral("B1"));
        QCOMPARE(rs.texto(QStringLiteral("status")), QStringLiteral("PENDIENTE"));
        QCOMPARE(rs.texto(QStringLiteral("usuario")), QStringLiteral("cajera"));
        QCOMPARE(rs.texto(QStringLiteral("tipo")), QStringLiteral("V"));
        QCOMPARE(rs.texto(QStringLiteral("codcli")), QStringLiteral("000123"));
        QVERIFY(rs.nulo(QStringLiteral("codprov")));
        QVERIFY(rs.nulo(QStringLiteral("id_benef")));
        QCOMPARE(rs.entero(QStringLiteral("tipo_benef")), 0);
        rs.cerrar();

        // lines: the header's date unless the line has its own; the amount is the sum with signs
        rs.abrir(c, QStringLiteral("SELECT descripcion, monto, fecha FROM ren_cxc WHERE id_mov = 1 ORDER BY id_registro"));
        QCOMPARE(rs.texto(QStringLiteral("descripcion")), QStringLiteral("Abono"));
        QCOMPARE(rs.campo(QStringLiteral("fecha")).toDate(), QDate(2026, 3, 2));
        rs.siguiente();
        QCOMPARE(rs.doble(QStringLiteral("monto")), -1.5);
        QCOMPARE(rs.campo(QStringLiteral("fecha")).toDate(), QDate(2026, 3, 5));
        rs.cerrar();
        QCOMPARE(valor_consulta(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = 2")).toDouble(), 38.5);

        // lines added and replaced on a stored movement take its date
        unidad_de_trabajo(c, [&] {
            reemplazar_renglones_movimiento(c, ClaseMovimiento::Ingreso, 2,
                                            {{{QStringLiteral("descripcion"), QStringLiteral("Nuevo")},
                                              {QStringLiteral("monto"), 55}}});
        });
        rs.abrir(c, QStringLiteral("SELECT descripcion, monto, fecha FROM ren_cxc WHERE id_mov = 2"));
        QCOMPARE(rs.texto(QStringLiteral("descripcion")), QStringLiteral("Nuevo"));
        QCOMPARE(rs.campo(QStringLiteral("fecha")).toDate(), QDate(2026, 3, 2));
        rs.siguiente();
        QVERIFY(rs.eof());
    }

    // An advance written after its income takes the income's stored time plus one second,
    // not the clock's: a save slowed past a second boundary still sorts them one second apart.
    void hora_tras_su_ingreso_data() {
        QTest::addColumn<QString>("hora_ingreso");
        QTest::addColumn<QString>("anticipo");
        QTest::newRow("in the day") << QStringLiteral("10:00:00") << QStringLiteral("10:00:01");
        QTest::newRow("at midnight") << QStringLiteral("23:59:59") << QStringLiteral("00:00:00");
    }
    void hora_tras_su_ingreso() {
        QFETCH(QString, hora_ingreso);
        QFETCH(QString, anticipo);
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cuentas(c);
        const int id = unidad_de_trabajo(c, [&] {
            const int i = escribir_movimiento_dinero(c, ingreso(QStringLiteral("B1"), 100));
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET hr = ? WHERE id_mov = ?"), {hora_ingreso, i});
            MovimientoDinero a;
            a.clase = ClaseMovimiento::Egreso;
            a.hora_tras_ingreso = i;
            a.encabezado = {{QStringLiteral("banco"), QStringLiteral("B2")}, {QStringLiteral("fecha"), QDate(2026, 3, 2)}};
            a.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("Anticipo")}, {QStringLiteral("monto"), 5}}};
            return escribir_movimiento_dinero(c, a);
        });
        QCOMPARE(valor_consulta(QStringLiteral("SELECT hr FROM enc_cxp WHERE id_mov = ?"), {id}).toString().left(8), anticipo);
    }

    void id_tomado_por_otra_estacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cuentas(c);
        Conexion otra;
        e.abrir_otra(otra);
        MovimientoDinero m = ingreso(QStringLiteral("B1"), 10);
        m.clase = ClaseMovimiento::Egreso;
        m.lineas.resize(1);
        m.lineas[0] = {{QStringLiteral("descripcion"), QStringLiteral("Pago")}, {QStringLiteral("monto"), 10}};
        // another workstation has just stored id 1
        otra.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, anticipo) VALUES (1, 'OTRA', 0)"));
        const int id = unidad_de_trabajo(c, [&] { return escribir_movimiento_dinero(c, m); });
        QCOMPARE(id, 2);
        QCOMPARE(valor_consulta(QStringLiteral("SELECT banco FROM enc_cxp WHERE id_mov = 1")).toString(), QStringLiteral("OTRA"));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = 2")).toInt(), 1);
        otra.cerrar();
    }

    void un_fallo_no_deja_nada() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cuentas(c);
        MovimientoDinero m = ingreso(QStringLiteral("B1"), 10);
        m.lineas.push_back({{QStringLiteral("no_existe"), 1}});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, unidad_de_trabajo(c, [&] { return escribir_movimiento_dinero(c, m); }));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 0);
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM ren_cxc")).toInt(), 0);
        // a column name that is not the program's own never reaches the SQL
        MovimientoDinero malo = ingreso(QStringLiteral("B1"), 10);
        malo.encabezado.emplace_back(QStringLiteral("banco) VALUES (1); --"), 1);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, escribir_movimiento_dinero(c, malo));
    }

    // A column name that is not a plain lower-case name is refused wherever it comes, in the
    // header or in any line (a later line naming other columns too), and nothing is written.
    void nombres_de_columna_rechazados_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("donde");  // 0 header, 1 first line, 2 last line
        const QStringList nombres = {QStringLiteral("1monto"), QStringLiteral("Monto"), QStringLiteral("monto\n"), QString(),
                                     QStringLiteral("monto x"), QStringLiteral("montó"), QStringLiteral("banco) VALUES (1); --")};
        for (int donde = 0; donde < 3; ++donde)
            for (const QString& n : nombres)
                QTest::addRow("%d %s", donde, qPrintable(QString(n).replace(u'\n', QStringLiteral("\\n")))) << n << donde;
    }
    void nombres_de_columna_rechazados() {
        QFETCH(QString, nombre);
        QFETCH(int, donde);
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        cuentas(c);
        MovimientoDinero m = ingreso(QStringLiteral("B1"), 10);
        if (donde == 0)
            m.encabezado.emplace_back(nombre, 1);
        else
            (donde == 1 ? m.lineas.front() : m.lineas.back()).emplace_back(nombre, 1);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, unidad_de_trabajo(c, [&] { return escribir_movimiento_dinero(c, m); }));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 0);
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM ren_cxc")).toInt(), 0);
    }

    void columnas_por_tipo_de_beneficiario_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("cliente") << 0 << "J-401234567" << "codcli" << QVariant(QStringLiteral("401234567"));
        QTest::newRow("proveedor") << 1 << "PRV01" << "codprov" << QVariant(QStringLiteral("PRV01"));
        QTest::newRow("trabajador") << 2 << "17" << "id_trabajador" << QVariant(17);
        QTest::newRow("otro") << 3 << " 4 " << "id_benef" << QVariant(4);
    }
    void columnas_por_tipo_de_beneficiario() {
        QFETCH(int, tipo);
        QFETCH(QString, clave);
        QFETCH(QString, columna);
        QFETCH(QVariant, valor);
        int llenas = 0;
        for (const auto& [nombre, v] : columnas_beneficiario_movimiento(static_cast<short>(tipo), clave)) {
            if (v.isNull())
                continue;
            ++llenas;
            if (nombre == QLatin1String("tipo"))
                QCOMPARE(v.toString(), clave.left(1));
            else {
                QCOMPARE(nombre, columna);
                QCOMPARE(v, valor);
            }
        }
        QCOMPARE(llenas, tipo == 0 ? 2 : 1);
        if (tipo >= 2)
            QVERIFY_THROWS_EXCEPTION(ErrorBD, columnas_beneficiario_movimiento(static_cast<short>(tipo), QStringLiteral("x")));
    }

    void islr_de_tarjeta_sobre_la_base_dada() {
        // 1,000.00 collected by card with ISLR 1 %: on the whole amount, or on the amount without IVA 16 %
        QCOMPARE(comision_islr_tarjeta(1000, 1), 10.0);
        QCOMPARE(qRound64(comision_islr_tarjeta(1000 / 1.16, 1) * 100), qint64(862));
        QCOMPARE(comision_islr_tarjeta(1000, 0), 0.0);
    }
};

MORVEL_TEST_DB(PruebaMovimientosDinero)
#include "prueba_movimientos_dinero.moc"
