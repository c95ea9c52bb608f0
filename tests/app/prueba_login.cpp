#include "app/login.h"
#include "core/db/claves_servidor.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "schema/crear_empresa.h"
#include "schema/frm_crear_empresa.h"
#include "schema/frm_db.h"
#include "tests/app/tablas_inicio.h"
#include "tests/support/morvel_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>

#include <sys/stat.h>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The boxes of a company that does not open: its error, then the look-up's and its test's,
// then the unknown-user warning.
void esperar_empresa_que_no_abre(const QString& error) {
    guion()
        .esperar_mensaje(error)
        .esperar_mensaje(kHaSucedidoError)
        .esperar_mensaje(kHaSucedidoError + kObjetoCerrado)
        .esperar_mensaje(kUsuarioNoExiste);
}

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
        // The steps go on after the company's failure: the look-up and its test fail in turn,
        // each with its box, and the unknown-user warning ends the login.
        esperar_empresa_que_no_abre(kHaSucedidoError);
        QCOMPARE(iniciar_sesion("", "PVNNOEXISTE", "ana", "x"), ResultadoLogin::EmpresaNoAbre);
        guion().verificar();
        QVERIFY(sesion().conexion.abierta());
        // a server that cannot be reached is named with its port, in the program's words
        esperar_empresa_que_no_abre(kHaSucedidoError + QStringLiteral("No se pudo conectar con el servidor de base de datos 127.0.0.1 "
                                                                      "en el puerto 1. Verifique que el servidor esté en marcha"));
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
        // A user row that cannot give one of its values (no name): that value's error is shown,
        // it keeps what it held, and the login goes on to company A with the other values.
        {
            Conexion otra;
            a.abrir_otra(otra);
            otra.ejecutar("UPDATE vendedores SET nombre = NULL WHERE codigo = '0020'");
        }
        guion().esperar_mensaje(kHaSucedidoError + QStringLiteral("Uso no válido de Null (nombre)"));
        QCOMPARE(iniciar_sesion("", dsn_a, "pedro", "clave2"), ResultadoLogin::Correcto);
        guion().verificar();
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Ana de B"));
        QCOMPARE(sesion().usuario_login, QStringLiteral("pedro"));
        QCOMPARE(sesion().cadena_conexion, "DSN=" + dsn_a);
        QCOMPARE(sesion().conexion.base_datos(), a.nombre());
    }
};

MORVEL_TEST_DB(PruebaLogin)

namespace {

// The lines the program writes to its log while a test runs.
QStringList& lineas_registro() {
    static QStringList l;
    return l;
}
QtMessageHandler manejador_anterior = nullptr;
void registrar_linea(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    lineas_registro() << texto;
    if (manejador_anterior) manejador_anterior(tipo, contexto, texto);
}

// Readable and writable by its owner only.
bool solo_del_dueno(const QString& ruta) {
    struct stat st {};
    return stat(QFile::encodeName(ruta).constData(), &st) == 0 && (st.st_mode & 0777) == 0600;
}

QByteArray contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A company made with "Crear" on a server whose user has a password opens through its data source:
// on this station with the password given at creation, on a second station (a data folder and data
// sources of its own, the same data source) once the password is typed at the prompt, and a
// station whose kept password the server refuses asks again and keeps the one the server accepts.
// The password is in the station's file (its owner's only), never in a data source, a log line or
// a message.
class PruebaClaveServidor : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        sesion().conexion.cerrar();
    }

    void empresa_creada_abre_por_su_origen_de_datos() {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        const QString usuario = QStringLiteral("morvel") + pid;
        const QString clave = QStringLiteral("Cl4ve;De=Prueba") + pid;
        const QString nombre = QStringLiteral("CLAVE") + pid;
        const QString fuente = QStringLiteral("PVN ") + nombre;
        const ParametrosMysql raiz_p = servidor_prueba();
        Conexion raiz;
        raiz.abrir_mysql(raiz_p);
        raiz.ejecutar(QStringLiteral("DROP USER IF EXISTS ?@'%'"), {usuario});
        raiz.ejecutar(QStringLiteral("CREATE USER ?@'%' IDENTIFIED BY ?"), {usuario, clave});
        raiz.ejecutar(QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO ?@'%'"), {usuario});
        manejador_anterior = qInstallMessageHandler(registrar_linea);
        lineas_registro().clear();
        const QByteArray odbcini = qgetenv("ODBCINI"), datos = qgetenv("MORVEL_HOME");
        const auto deshacer = qScopeGuard([&] {
            qInstallMessageHandler(manejador_anterior);
            qputenv("ODBCINI", odbcini);
            qputenv("MORVEL_HOME", datos);
            sesion().conexion.cerrar();
            raiz.intentar(QStringLiteral("DROP DATABASE IF EXISTS `PVN%1`").arg(nombre));
            raiz.intentar(QStringLiteral("DROP USER IF EXISTS ?@'%'"), {usuario});
        });
        // the masked prompt of the login, answered with `respuesta` (nullopt: cancelled); after a
        // password given to the server it says the server refused the user or the password, else
        // it only asks for it
        QStringList avisos_errados;  // prompts that did not say what they should
        const auto pedira = [&](std::optional<QString> respuesta, bool rechazada = true) {
            guion().responder_modal(
                [=, errados = &avisos_errados](QDialog& d) {
                    auto& entrada = static_cast<QInputDialog&>(d);
                    const QString texto = entrada.labelText();
                    const bool dice = rechazada ? texto.startsWith(QStringLiteral("El servidor de base de datos ")) &&
                                                      texto.endsWith(QStringLiteral(" no aceptó el usuario %1 o su clave.\n"
                                                                                    "Introduzca la Clave")
                                                                         .arg(usuario))
                                                : texto == QStringLiteral("Introduzca la Clave");
                    if (entrada.textEchoMode() != QLineEdit::Password || !dice)
                        *errados << texto;
                    if (!respuesta)
                        return int(QDialog::Rejected);
                    entrada.setTextValue(*respuesta);
                    return int(QDialog::Accepted);
                },
                QStringLiteral("InputClave"));
        };
        // every box of the test, before the script forgets it: none holds the password
        const auto verificar = [&] {
            for (const Caja& c : guion().cajas()) QVERIFY2(!c.texto.contains(clave), qPrintable(c.texto));
            QVERIFY2(avisos_errados.isEmpty(), qPrintable(avisos_errados.join(u'|')));
            guion().verificar();
        };
        const auto entrar = [&] { return iniciar_sesion(QString(), fuente, QStringLiteral("CONTABLE"), clave_inicial_empresa()); };

        // "Crear" on the server, with the user and the password
        {
            FrmDb db;
            db.Option2->setChecked(true);
            FrmCrearEmpresa f(&db);
            f.txtNombre->setText(nombre);
            guion()
                .responder_entrada(raiz_p.servidor, QStringLiteral("Introduzca el nombre del Servidor"))
                .responder_entrada(usuario, QStringLiteral("Introduzca el Usuario"))
                .responder_modal(
                    [&](QDialog& d) {
                        static_cast<QInputDialog&>(d).setTextValue(clave);
                        return int(QDialog::Accepted);
                    },
                    QStringLiteral("InputClave"));
            guion().esperar_mensaje(QStringLiteral("El DSN de usuario se ha creado correctamente."));
            guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito "));
            f.cmdCrear->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
            verificar();
        }
        const QMap<QString, QString> atributos = atributos_fuente_odbc(fuente);
        QCOMPARE(atributos.value(QStringLiteral("User")), usuario);
        QVERIFY(!contenido(archivo_fuentes_usuario()).contains(clave.toUtf8()));
        QVERIFY(contenido(ruta_claves_servidores()).contains(clave.toUtf8()));
        QVERIFY(solo_del_dueno(ruta_claves_servidores()));

        // this station: through the data source, nothing asked
        QCOMPARE(entrar(), ResultadoLogin::Correcto);
        verificar();
        QCOMPARE(sesion().conexion.parametros_mysql().usuario, usuario);
        QCOMPARE(sesion().conexion.base_datos().toUpper(), QStringLiteral("PVN") + nombre);

        // a second station: its own data folder and data sources, the same data source; keeping no
        // password for the server, it asks for it without a word of a refusal (a wrong one is asked
        // again, saying the server refused it), then keeps it
        const QString estacion = QDir(carpeta_temporal()).filePath(QStringLiteral("estacion2"));
        QDir().mkpath(estacion);
        qputenv("MORVEL_HOME", QFile::encodeName(estacion + QStringLiteral("/datos")));
        qputenv("ODBCINI", QFile::encodeName(estacion + QStringLiteral("/odbc.ini")));
        QMap<QString, QString> copia = atributos;
        copia.remove(QStringLiteral("Driver"));
        QVERIFY(registrar_fuente_odbc(fuente, QString::fromLatin1(kControladorMysql), copia));
        QVERIFY(!QFile::exists(ruta_claves_servidores()));
        pedira(QStringLiteral("otra"), false);
        pedira(clave);
        QCOMPARE(entrar(), ResultadoLogin::Correcto);
        verificar();
        QVERIFY(contenido(ruta_claves_servidores()).contains(clave.toUtf8()));
        QVERIFY(solo_del_dueno(ruta_claves_servidores()));
        QCOMPARE(entrar(), ResultadoLogin::Correcto);  // kept: nothing asked
        verificar();

        // a kept password the server refuses: asked again, the new one kept; cancelled, the login
        // says the server refused it
        ParametrosMysql cuenta;
        cuenta.servidor = atributos.value(QStringLiteral("Server"));
        cuenta.usuario = usuario;
        cuenta.clave = QStringLiteral("vieja");
        QVERIFY(guardar_clave_servidor(cuenta));
        pedira(std::nullopt);
        esperar_empresa_que_no_abre(kHaSucedidoError + QStringLiteral("El servidor de base de datos"));
        QCOMPARE(entrar(), ResultadoLogin::EmpresaNoAbre);
        verificar();
        pedira(clave);
        QCOMPARE(entrar(), ResultadoLogin::Correcto);
        verificar();
        QCOMPARE(clave_guardada_servidor(cuenta), std::optional<QString>(clave));
        QVERIFY(solo_del_dueno(ruta_claves_servidores()));

        // the first station still opens with the one given at creation
        qputenv("MORVEL_HOME", datos);
        qputenv("ODBCINI", odbcini);
        QCOMPARE(entrar(), ResultadoLogin::Correcto);
        verificar();

        // the refusals are in the log, the password nowhere in it
        QVERIFY(std::any_of(lineas_registro().cbegin(), lineas_registro().cend(),
                            [](const QString& l) { return l.contains(QStringLiteral("[1045]")); }));
        for (const QString& l : lineas_registro()) QVERIFY2(!l.contains(clave), qPrintable(l));
    }
};

MORVEL_TEST_MARIADB(PruebaClaveServidor)

#include "prueba_login.moc"
