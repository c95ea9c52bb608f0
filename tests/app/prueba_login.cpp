#include "app/login.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "tests/app/tablas_inicio.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

// Registers a data source "PVN..." for the test company and gives the company its users.
QString preparar_empresa_login(EmpresaPrueba& e, const QString& dsn, const QString& nombre_usuario) {
    Conexion& c = e.conexion();
    crear_tablas_inicio(c);
    crear_usuario(c, "V", "0012", nombre_usuario, "ana", "secreta", QString(), 0);
    c.ejecutar("UPDATE vendedores SET campus = 3, dpto = 5, id_alm = 2, tipou = 4, alerta_inv = -1 WHERE codigo = '0012'");
    c.ejecutar("INSERT INTO campus (cam_id, cam_des) VALUES (3, 'Centro')");
    crear_usuario(c, "V", "0020", "Pedro", "pedro", cifrar_secreto("clave2"));
    // a data source of that name made by an earlier test names another company
    eliminar_fuente_odbc(dsn);
    QMap<QString, QString> a;
    if (e.backend() == Backend::SQLite) {
        a.insert("Database", e.nombre());
        registrar_fuente_odbc(dsn, kControladorSqlite, a);
    } else {
        const ParametrosMysql p = servidor_prueba();
        a.insert("Server", p.servidor);
        a.insert("Database", e.nombre());
        a.insert("User", p.usuario);
        registrar_fuente_odbc(dsn, kControladorMysql, a);
    }
    return dsn;
}

}  // namespace

class PruebaLogin : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }

    void entrada_correcta() {
        EmpresaPrueba e;
        const QString dsn = preparar_empresa_login(e, "PVNLOGIN1", "Ana");
        QCOMPARE(iniciar_sesion("", dsn, "ana", "secreta"), ResultadoLogin::Correcto);
        guion().verificar();
        const Sesion& s = sesion();
        QCOMPARE(s.usuario_nombre, QStringLiteral("Ana"));
        QCOMPARE(s.usuario_login, QStringLiteral("ana"));
        QCOMPARE(s.usuario_tipo_codigo, QStringLiteral("V;0012"));
        QCOMPARE(s.usuario_sede, 3);
        QCOMPARE(s.usuario_sede_nombre, QStringLiteral("Centro"));
        QCOMPARE(s.usuario_departamento, 5);
        QCOMPARE(s.usuario_almacen, 2);
        QCOMPARE(s.usuario_tipo, 4);
        QCOMPARE(s.usuario_alerta_inventario, short(-1));
        QCOMPARE(s.cadena_conexion, "DSN=" + dsn);
        QCOMPARE(s.nombre_empresa_elegida, dsn);
        QVERIFY(s.conexion.abierta());
        QVERIFY(s.consulta_impresion_ventas.startsWith("encventa.*"));
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "Dsn").toString(), dsn);
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "Usr").toString(), QStringLiteral("ana"));
        // The password kept in clear text is now a hash, and still lets the user in.
        Recordset rs;
        rs.abrir("SELECT id_password FROM vendedores WHERE codigo = '0012'");
        QVERIFY(es_secreto_cifrado(rs.texto("id_password")));
        rs.cerrar();
        QCOMPARE(iniciar_sesion("", dsn, "ana", "secreta"), ResultadoLogin::Correcto);
    }

    // A wrong password and an unknown login read the same; nothing of the session changes.
    void usuario_invalido_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("clave");
        QTest::newRow("clave errada") << "pedro" << "clave3";
        QTest::newRow("clave de otro") << "pedro" << "secreta";
        QTest::newRow("login desconocido") << "nadie" << "clave2";
        QTest::newRow("clave vacia") << "pedro" << "";
    }
    void usuario_invalido() {
        QFETCH(QString, login);
        QFETCH(QString, clave);
        EmpresaPrueba e;
        const QString dsn = preparar_empresa_login(e, "PVNLOGIN2", "Ana");
        QCOMPARE(iniciar_sesion("", dsn, "ana", "secreta"), ResultadoLogin::Correcto);
        guion().esperar_mensaje(kUsuarioNoExiste);
        QCOMPARE(iniciar_sesion("", dsn, login, clave), ResultadoLogin::UsuarioInvalido);
        guion().verificar();
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Ana"));
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "Usr").toString(), QStringLiteral("ana"));
        QVERIFY(sesion().conexion.abierta());
    }

    void sin_empresa_o_empresa_que_no_abre() {
        EmpresaPrueba e;
        crear_tablas_inicio(e.conexion());
        guion().esperar_mensaje(kDebeSeleccionarEmpresa);
        QCOMPARE(iniciar_sesion("", "  ", "ana", "x"), ResultadoLogin::SinEmpresa);
        QCOMPARE(iniciar_sesion("", kNinguno, "ana", "x"), ResultadoLogin::Ninguno);  // silently
        guion().esperar_mensaje(kHaSucedidoError);
        QCOMPARE(iniciar_sesion("", "PVNNOEXISTE", "ana", "x"), ResultadoLogin::EmpresaNoAbre);
        guion().verificar();  // one box: the login stopped there
        QVERIFY(sesion().conexion.abierta());
        // a server that cannot be reached is named with its port, in the program's words
        guion().esperar_mensaje(kHaSucedidoError + QStringLiteral("No se pudo conectar con el servidor de base de datos 127.0.0.1 en "
                                                                  "el puerto 1. Verifique que el servidor esté en marcha"));
        QCOMPARE(iniciar_sesion("PVNM", "PVNX", "ana", "x", LineaLogin{{QStringLiteral("127.0.0.1:1"), QStringLiteral("root"), QString()}}),
                 ResultadoLogin::EmpresaNoAbre);
        guion().verificar();
        QVERIFY(sesion().conexion.abierta());
    }

    // A second login to another company of the same back end moves the session to it.
    void cambio_de_empresa() {
        EmpresaPrueba a;
        const QString dsn_a = preparar_empresa_login(a, "PVNLOGINA", "Ana");
        EmpresaPrueba b;
        const QString dsn_b = preparar_empresa_login(b, "PVNLOGINB", "Ana de B");
        QCOMPARE(iniciar_sesion("", dsn_a, "ana", "secreta"), ResultadoLogin::Correcto);
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Ana"));
        QCOMPARE(iniciar_sesion("", dsn_b, "ana", "secreta"), ResultadoLogin::Correcto);
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Ana de B"));
        QCOMPARE(sesion().nombre_empresa_elegida, dsn_b);
        QCOMPARE(sesion().conexion.base_datos(), b.nombre());
        // A failed attempt on company A leaves the session on B.
        guion().esperar_mensaje(kUsuarioNoExiste);
        QCOMPARE(iniciar_sesion("", dsn_a, "ana", "mala"), ResultadoLogin::UsuarioInvalido);
        guion().verificar();
        QCOMPARE(sesion().conexion.base_datos(), b.nombre());
        QCOMPARE(sesion().nombre_empresa_elegida, dsn_b);
        // A user row that cannot give its values (no name): the earlier session is put back.
        {
            Conexion otra;
            a.abrir_otra(otra);
            otra.ejecutar("UPDATE vendedores SET nombre = NULL WHERE codigo = '0020'");
        }
        guion().esperar_mensaje(kHaSucedidoError);
        QCOMPARE(iniciar_sesion("", dsn_a, "pedro", "clave2"), ResultadoLogin::Error);
        guion().verificar();
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Ana de B"));
        QCOMPARE(sesion().cadena_conexion, "DSN=" + dsn_b);
        QVERIFY(sesion().conexion.abierta());
        QCOMPARE(sesion().conexion.base_datos(), b.nombre());
    }
};

MORVEL_TEST_DB(PruebaLogin)

#include "prueba_login.moc"
