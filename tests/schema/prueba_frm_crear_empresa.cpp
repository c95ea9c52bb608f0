// The company-creation forms: their controls, checks and prompts, and the creation they run.
#include "core/db/cadena_conexion.h"
#include "core/db/odbc.h"
#include "core/db/empresas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "schema/crear_empresa.h"
#include "schema/frm_crear_empresa.h"
#include "schema/frm_db.h"
#include "schema/listas.h"
#include "tests/support/morvel_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QString nombre_unico(const char* base)
{
    static int n = 0;
    return QStringLiteral("%1%2X%3").arg(QLatin1String(base)).arg(QCoreApplication::applicationPid()).arg(++n);
}

// The server prompts of a MariaDB creation: server, account and the masked password.
void responder_servidor(const QString& clave = {})
{
    const ParametrosMysql p = servidor_prueba();
    guion()
        .responder_entrada(p.servidor, QStringLiteral("Introduzca el nombre del Servidor"))
        .responder_entrada(p.usuario, QStringLiteral("Introduzca el Usuario"))
        .responder_modal(
            [clave](QDialog& d) {
                auto& entrada = static_cast<QInputDialog&>(d);
                if (entrada.labelText() != QLatin1String("Introduzca la Clave") ||
                    entrada.textEchoMode() != QLineEdit::Password)
                    return int(QDialog::Rejected);
                entrada.setTextValue(clave);
                return int(QDialog::Accepted);
            },
            QStringLiteral("InputClave"));
}

bool existe_base(const QString& nombre)
{
    Conexion servidor;
    servidor.abrir_mysql(servidor_prueba());
    Recordset rs;
    rs.abrir(servidor, QStringLiteral("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), {nombre.toLower()});
    return !rs.eof();
}

}  // namespace

class PruebaFrmCrearEmpresa : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void controles()
    {
        FrmDb db;
        QCOMPARE(db.windowTitle(), QStringLiteral("Crear Base De Datos"));
        QCOMPARE(db.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Seleccione"));
        QCOMPARE(db.findChild<QRadioButton*>(QStringLiteral("Option1"))->text(), QStringLiteral("SQLite"));
        QCOMPARE(db.findChild<QRadioButton*>(QStringLiteral("Option2"))->text(), QStringLiteral("MySql"));
        QVERIFY(!db.Option1->isChecked() && !db.Option2->isChecked());
        QCOMPARE(db.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->text(), QStringLiteral("Proceder"));
        QCOMPARE(db.findChild<QPushButton*>(QStringLiteral("cmdAalir"))->text(), QStringLiteral("Salir"));

        FrmCrearEmpresa f(&db);
        QCOMPARE(f.windowTitle(), QStringLiteral("Crear Empresa"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Empresa:"));
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtPvn"))->text(), QStringLiteral("PVN"));
        QVERIFY(!f.txtPvn->isEnabled());
        QCOMPARE(f.findChild<QPushButton*>(QStringLiteral("cmdCrear"))->text(), QStringLiteral("Crear"));
        QCOMPARE(f.findChild<QPushButton*>(QStringLiteral("cmdSalir"))->text(), QStringLiteral("Salir"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblproceso"))->text(), QStringLiteral("Espere Procesando..."));
        f.show();
        QVERIFY(f.lblproceso->isHidden());
        // a typed blank is discarded
        QTest::keyClicks(f.txtNombre, QStringLiteral("AL FA "));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("ALFA"));
        // with no kind chosen "Crear" does nothing
        f.cmdCrear->click();
        QVERIFY(guion().cajas().isEmpty());
    }

    // "Proceder" opens the creation form modally and then closes the dialog.
    void proceder()
    {
        FrmDb db;
        db.Option1->setChecked(true);
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmCrearEmpresa"));
        db.cmdAceptar->click();
        QCOMPARE(db.result(), int(QDialog::Accepted));
    }

    void nombre_vacio_o_no_valido_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("servidor");
        // (only the server's kind asks for a name)
        QTest::newRow("vacío") << QString() << QStringLiteral("Debe especificar un nombre") << true;
        QTest::newRow("caracteres") << QStringLiteral("A;B") << QStringLiteral("solo puede tener letras") << es_mariadb();
    }

    // Nothing is asked and nothing is made.
    void nombre_vacio_o_no_valido()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        QFETCH(bool, servidor);
        FrmDb db;
        (servidor ? db.Option2 : db.Option1)->setChecked(true);
        FrmCrearEmpresa f(&db);
        f.txtNombre->setText(nombre);
        const QStringList antes = QDir(carpeta_datos()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        guion().esperar_mensaje(mensaje);
        f.cmdCrear->click();
        QCOMPARE(guion().cajas().size(), 1);
        QCOMPARE(QDir(carpeta_datos()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), antes);
        QVERIFY(f.result() != QDialog::Accepted);
    }

    // The whole creation from the form, with its data source; a second one with the same name
    // shows the database's or file system's message and leaves the first as it was.
    void crear_y_repetir()
    {
        FrmDb db;
        (es_mariadb() ? db.Option2 : db.Option1)->setChecked(true);
        const QString nombre = nombre_unico("F");
        const QString fuente = QStringLiteral("PVN ") + nombre;
        {
            FrmCrearEmpresa f(&db);
            f.txtNombre->setText(nombre);
            if (es_mariadb())
                responder_servidor();
            guion().esperar_mensaje(QStringLiteral("El DSN de usuario se ha creado correctamente."));
            if (es_mariadb())
                guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito "));
            // the window handles events while it works: closing it then is refused, and the
            // progress bar moves through the structure update too, up to its end
            QSignalSpy cerrada(&f, &QDialog::rejected);
            QList<int> valores;
            connect(f.prgAvance, &QProgressBar::valueChanged, &f, [&](int v) {
                if (valores.size() == 3)
                    f.reject();
                valores.append(v);
            });
            f.cmdCrear->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(cerrada.count(), 0);
            QCOMPARE(valores.last(), f.prgAvance->maximum());
            const int inicio_actualizacion =
                lista_tablas_base().size() + lista_claves_foraneas().size() + lista_datos_iniciales().size();
            QVERIFY(std::count_if(valores.begin(), valores.end(), [&](int v) { return v > inicio_actualizacion; }) > 100);
        }
        const auto atributos = atributos_fuente_odbc(fuente);
        QVERIFY(!atributos.isEmpty());
        QVERIFY(!atributos.contains(QStringLiteral("Password")));
        if (es_mariadb()) {
            QVERIFY(existe_base(QStringLiteral("PVN") + nombre));
            QCOMPARE(atributos.value(QStringLiteral("Database")), QStringLiteral("PVN") + nombre);
            QCOMPARE(atributos.value(QStringLiteral("Server")), servidor_prueba().servidor);
            QVERIFY(!sesion().conexion.abierta() && !sesion().conexion2.abierta());
        } else {
            const QString archivo = QDir(ruta_en_datos(fuente)).filePath(QStringLiteral("dbempresa.db"));
            QVERIFY(QFileInfo::exists(archivo));
            QCOMPARE(atributos.value(QStringLiteral("Database")), archivo);
        }
        // it is in the login list of the data sources at once; the company folders' list holds
        // the SQLite one's folder
        QVERIFY(listar_empresas(QString()).contains(fuente));
        QCOMPARE(listar_empresas(QStringLiteral("PVNA")).contains(fuente), !es_mariadb());
        // the company opens through its data source
        Conexion c;
        abrir_cadena_conexion(c, QStringLiteral("DSN=") + fuente);
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT id_login FROM vendedores"));
        QCOMPARE(rs.texto(QStringLiteral("id_login")), QStringLiteral("CONTABLE"));
        rs.cerrar();
        c.cerrar();

        FrmCrearEmpresa f(&db);
        f.txtNombre->setText(nombre);
        if (es_mariadb()) {
            responder_servidor();
            guion().esperar_mensaje(QStringLiteral("ya existe en el servidor"));
            f.cmdCrear->click();
            QVERIFY(f.result() != QDialog::Accepted);
            QVERIFY(f.lblproceso->isHidden() && f.cmdCrear->isEnabled());
            QVERIFY(existe_base(QStringLiteral("PVN") + nombre));
            return;
        }
        // The SQLite company file stays as it is (a user added meanwhile is still there) and its
        // data source is registered again.
        const QString archivo = QDir(ruta_en_datos(fuente)).filePath(QStringLiteral("dbempresa.db"));
        {
            Conexion otra;
            otra.abrir_sqlite(archivo);
            otra.ejecutar(QStringLiteral("UPDATE vendedores SET nombre = 'SIGUE' WHERE id_login = 'CONTABLE'"));
        }
        guion().esperar_mensaje(QStringLiteral("El DSN de usuario se ha creado correctamente."));
        f.cmdCrear->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        Conexion otra;
        otra.abrir_sqlite(archivo);
        Recordset sigue;
        sigue.abrir(otra, QStringLiteral("SELECT nombre FROM vendedores WHERE id_login = 'CONTABLE'"));
        QCOMPARE(sigue.texto(QStringLiteral("nombre")), QStringLiteral("SIGUE"));
        QCOMPARE(atributos_fuente_odbc(fuente).value(QStringLiteral("Database")), archivo);
    }

    // No length is asked of a name: a SQLite company of a long name is made (a name this long
    // makes no data source: the driver manager's names are shorter); the server refuses a
    // database name longer than its own limit with its message, and nothing is made.
    void nombre_largo()
    {
        const QString largo = QStringLiteral("L") + QString(69, u'x') + QString::number(QCoreApplication::applicationPid());
        QVERIFY(nombre_empresa_valido(largo));
        FrmDb db;
        (es_mariadb() ? db.Option2 : db.Option1)->setChecked(true);
        FrmCrearEmpresa f(&db);
        f.txtNombre->setText(largo);
        if (es_mariadb()) {
            responder_servidor();
            guion().esperar_mensaje();
            f.cmdCrear->click();
            QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Advertencia);
            guion().verificar();
            QVERIFY(f.result() != QDialog::Accepted);
            QVERIFY(!existe_base(QStringLiteral("PVN") + largo));
            return;
        }
        guion().esperar_mensaje(QStringLiteral("No se ha podido crear el DSN de usuario especificado."));
        f.cmdCrear->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(QFileInfo::exists(QDir(ruta_en_datos(QStringLiteral("PVN ") + largo)).filePath(QStringLiteral("dbempresa.db"))));
    }

    // The SQLite kind checks no name: an empty one makes the folder and the data source of the
    // prefix followed by a blank.
    void nombre_vacio_en_sqlite()
    {
        if (es_mariadb())
            QSKIP("the SQLite kind");
        FrmDb db;
        db.Option1->setChecked(true);
        FrmCrearEmpresa f(&db);
        guion().esperar_mensaje(QStringLiteral("El DSN de usuario se ha creado correctamente."));
        f.cmdCrear->click();
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);  // OK alone, no icon
        guion().verificar();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        const QString archivo = QDir(ruta_en_datos(QStringLiteral("PVN "))).filePath(QStringLiteral("dbempresa.db"));
        QVERIFY(QFileInfo::exists(archivo));
        // (the driver manager keeps the data source's name without the blank, with its file)
        QCOMPARE(fuentes_odbc().count(QStringLiteral("PVN")), 1);
        QCOMPARE(atributos_fuente_odbc(QStringLiteral("PVN")).value(QStringLiteral("Database")), archivo);
    }

    // Creating a company on a server from the login window of a working session leaves the
    // session's connection open on the company it was working on.
    void conexion_de_la_sesion_intacta()
    {
        if (!es_mariadb())
            QSKIP("solo con un servidor");
        EmpresaPrueba e;
        FrmDb db;
        db.Option2->setChecked(true);
        FrmCrearEmpresa f(&db);
        const QString nombre = nombre_unico("S");
        f.txtNombre->setText(nombre);
        responder_servidor();
        guion().esperar_mensaje(QStringLiteral("El DSN de usuario se ha creado correctamente."));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito "));
        f.cmdCrear->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(existe_base(QStringLiteral("PVN") + nombre));
        QVERIFY(sesion().conexion.abierta());
        Recordset rs;
        rs.abrir(sesion().conexion, QStringLiteral("SELECT DATABASE() AS base"));
        QCOMPARE(rs.texto(QStringLiteral("base")).toLower(), e.nombre().toLower());
        rs.cerrar();
        Conexion servidor;
        servidor.abrir_mysql(servidor_prueba());
        servidor.ejecutar(QStringLiteral("DROP DATABASE `PVN%1`").arg(nombre));
    }

    void servidor_que_no_responde_o_clave_mala_data()
    {
        QTest::addColumn<bool>("servidor_malo");
        QTest::newRow("servidor") << true;
        QTest::newRow("clave") << false;
    }

    void servidor_que_no_responde_o_clave_mala()
    {
        if (!es_mariadb())
            QSKIP("solo con un servidor");
        QFETCH(bool, servidor_malo);
        FrmDb db;
        db.Option2->setChecked(true);
        FrmCrearEmpresa f(&db);
        const QString nombre = nombre_unico("M");
        f.txtNombre->setText(nombre);
        if (servidor_malo) {
            guion()
                .responder_entrada(QStringLiteral("127.0.0.1:1"))
                .responder_entrada(QStringLiteral("root"))
                .responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("InputClave"));
            guion().esperar_mensaje(QStringLiteral("No se pudo conectar con el servidor de base de datos 127.0.0.1 en el puerto 1."));
        } else {
            responder_servidor(QStringLiteral("mala"));
            guion().esperar_mensaje(QStringLiteral("no aceptó el usuario root o su clave"));
        }
        f.cmdCrear->click();
        QVERIFY(f.result() != QDialog::Accepted);
        QVERIFY(!sesion().conexion.abierta());
        QVERIFY(!existe_base(QStringLiteral("PVN") + nombre));
        QVERIFY(atributos_fuente_odbc(QStringLiteral("PVN ") + nombre).isEmpty());
    }
};

MORVEL_TEST_DB(PruebaFrmCrearEmpresa)

#include "prueba_frm_crear_empresa.moc"
