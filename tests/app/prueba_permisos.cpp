#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "tests/app/tablas_inicio.h"
#include "tests/support/morvel_test.h"

#include <QWidget>

using namespace morvel;
using namespace morvel::prueba;

class PruebaPermisos : public QObject {
    Q_OBJECT
private slots:
    void derechos_por_codigo() {
        EmpresaPrueba e;
        crear_tablas_inicio(e.conexion());
        crear_usuario(e.conexion(), "V", "0012", "Ana", "ana", "x");
        crear_usuario(e.conexion(), "V", "0013", "Ana", "ana2", "x");  // same name, other key
        conceder(e.conexion(), "V", "0012", {"06.010"});
        e.conexion().ejecutar("UPDATE permisologia SET lectura = -1 WHERE men_id = '06.010'");
        e.conexion().ejecutar("UPDATE vendedores SET pagos = -1 WHERE codigo = '0012'");

        sesion().usuario_tipo_codigo = "V;0012";
        QVERIFY(tiene_permiso("06.010"));
        QCOMPARE(menu_codigo_actual(), QStringLiteral("06.010"));
        QCOMPARE(tiene_permiso_accion(0), short(-1));  // read only
        QCOMPARE(tiene_permiso_accion(1), short(-1));
        QCOMPARE(tiene_permiso_accion(6), short(-1));  // "pagos" of the user's own row
        QCOMPARE(tiene_permiso_accion(12), short(0));
        QVERIFY(!tiene_permiso("06.011"));
        QCOMPARE(tiene_permiso_accion(1), short(0));  // no row for the code tested last
        // the write right on a form's own code: the read-only mark refuses it unless the caller
        // leaves that mark out; no row refuses it either way
        QVERIFY(!permiso_escritura("06.010", 1));
        QVERIFY(permiso_escritura("06.010", 1, false));
        QVERIFY(!permiso_escritura("06.011", 1, false));

        // The rights follow the user's key, not the name shared with another user.
        sesion().usuario_tipo_codigo = "V;0013";
        QVERIFY(!tiene_permiso("06.010"));
        QCOMPARE(tiene_permiso_accion(6), short(0));
        sesion().usuario_tipo_codigo = "V0012";  // a key without ";" is refused everything
        QVERIFY(!tiene_permiso("06.010"));
    }

    void conteo_de_usos() {
        EmpresaPrueba e;
        crear_tablas_inicio(e.conexion());
        guardar_ajuste("Corvina", "RegDsn", "Usr", "ana");
        contar_uso_formulario("FrmCtaCont", "Plan de Cuentas", 1, "Administrativo");
        contar_uso_formulario("FrmCtaCont", "Plan de Cuentas", 1, "Administrativo");
        contar_uso_formulario("FrmDetAsi", "Asientos", 0, "Personal");
        Recordset rs;
        rs.abrir("SELECT id_login, formulario, nombre, modal, uso, sistema FROM mas_usados ORDER BY formulario");
        QCOMPARE(rs.texto("formulario"), QStringLiteral("FrmCtaCont"));
        QCOMPARE(rs.texto("nombre"), QStringLiteral("Plan de Cuentas"));
        QCOMPARE(rs.entero("modal"), 1);
        QCOMPARE(rs.entero("uso"), 2);
        QCOMPARE(rs.texto("sistema"), QStringLiteral("Administrativo"));
        rs.siguiente();
        QCOMPARE(rs.entero("uso"), 1);
        rs.siguiente();
        QVERIFY(rs.eof());
    }

    void filas_de_auditoria_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("modulo");
        QTest::newRow("con cero") << "10" << "Movimientos";
        QTest::newRow("nombre") << "Ventas" << "Ventas";
        QTest::newRow("vacio") << "" << "";
    }
    void filas_de_auditoria() {
        QFETCH(QString, tag);
        QFETCH(QString, modulo);
        EmpresaPrueba e;
        crear_tablas_inicio(e.conexion());
        sesion().usuario_nombre = "Ana";
        fijar_direccion_estacion(QStringLiteral("10.0.0.7"));
        fijar_reloj(QDateTime(QDate(2024, 3, 5), QTime(14, 15, 40)));
        QWidget f;
        f.setProperty("Tag", tag);
        registrar_auditoria("Registró la factura 42", &f);
        fijar_reloj(std::nullopt);
        fijar_direccion_estacion(std::nullopt);
        Recordset rs;
        rs.abrir("SELECT * FROM trab_auditoria");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto("ta_usuario"), QStringLiteral("Ana"));
        QCOMPARE(rs.texto("ta_maquina"), QStringLiteral("10.0.0.7"));
        QCOMPARE(rs.texto("ta_accion"), QStringLiteral("Registró la factura 42"));
        QCOMPARE(rs.texto("ta_modulo"), modulo);
        QCOMPARE(rs.fecha("ta_fecha"), QDate(2024, 3, 5));
        QCOMPARE(rs.fecha_hora("ta_hora").time().toString("HH:mm"), QStringLiteral("14:15"));
        QCOMPARE(auditoria_modulo(), modulo);
    }

    void clave_de_supervisor() {
        EmpresaPrueba e;
        crear_tablas_inicio(e.conexion());
        crear_usuario(e.conexion(), "V", "1", "Luis", "luis", "x", cifrar_secreto("4321"));
        crear_usuario(e.conexion(), "V", "2", "Rosa", "rosa", "x", "9999");  // key from before hashing
        QCOMPARE(nombre_vendedor_por_clave("4321"), QStringLiteral("Luis"));
        QCOMPARE(nombre_vendedor_por_clave("1234"), QString());
        QCOMPARE(nombre_vendedor_por_clave(""), QString());
        QCOMPARE(nombre_vendedor_por_clave("   "), QString());
        QCOMPARE(nombre_vendedor_por_clave("9999"), QStringLiteral("Rosa"));
        // The clear-text key is now kept as a hash and still works.
        Recordset rs;
        rs.abrir("SELECT id_clave FROM vendedores WHERE codigo = '2'");
        QVERIFY(es_secreto_cifrado(rs.texto("id_clave")));
        rs.cerrar();
        QCOMPARE(nombre_vendedor_por_clave("9999"), QStringLiteral("Rosa"));
    }
};

MORVEL_TEST_DB(PruebaPermisos)

#include "prueba_permisos.moc"
