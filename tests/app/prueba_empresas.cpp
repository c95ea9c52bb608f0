#include "core/db/empresas.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace morvel;
using namespace morvel::prueba;

namespace {
void escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}
}  // namespace

class PruebaListasEmpresas : public QObject {
    Q_OBJECT
private slots:
    void carpetas_pvn()
    {
        const QString base = carpeta_datos();
        for (const char* n : {"PVN01", "PVN02", "Backup", "pvnminus"})
            QDir(base).mkpath(QString::fromLatin1(n));
        QCOMPARE(listar_empresas(QStringLiteral("PVNA")),
                 (QStringList{kNinguno, QStringLiteral("PVN01"), QStringLiteral("PVN02")}));
        QCOMPARE(cadena_conexion_empresa(QStringLiteral("PVNA"), QStringLiteral("PVN01")),
                 QStringLiteral("Provider=SQLite;Data Source=") + base + QStringLiteral("/PVN01/dbempresa.db"));
        QCOMPARE(listar_empresas(QStringLiteral("otra cosa")), QStringList());
        QVERIFY(!palabra_valida(QStringLiteral("mysql")));  // the word is compared exactly
    }

    void fuentes_odbc()
    {
        const QString archivo = QDir(carpeta_temporal()).filePath(QStringLiteral("uno.db"));
        {
            Conexion c;
            c.abrir_sqlite(archivo, true);
            c.ejecutar(QStringLiteral("CREATE TABLE t (x int)"));
        }
        QVERIFY(registrar_fuente_odbc(QStringLiteral("PVNUNO"), QString::fromLatin1(kControladorSqlite),
                                      {{QStringLiteral("Database"), archivo},
                                       {QStringLiteral("Password"), QStringLiteral("secreta")}}));
        QVERIFY(registrar_fuente_odbc(QStringLiteral("pvnMinus"), QString::fromLatin1(kControladorSqlite), {}));
        QVERIFY(registrar_fuente_odbc(QStringLiteral("OTRA"), QString::fromLatin1(kControladorSqlite), {}));
        const QStringList lista = listar_empresas(QString());
        QCOMPARE(lista, (QStringList{kNinguno, QStringLiteral("PVNUNO")}));
        QCOMPARE(listar_empresas(QStringLiteral("MySql")), lista);
        // No password is written into a data source.
        QVERIFY(!atributos_fuente_odbc(QStringLiteral("PVNUNO")).contains(QStringLiteral("Password")));
        QFile ini(qEnvironmentVariable("ODBCINI"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("secreta"));

        Conexion c;
        abrir_cadena_conexion(c, cadena_conexion_empresa(QString(), QStringLiteral("PVNUNO")));
        QVERIFY(c.es_sqlite());
        QCOMPARE(c.base_datos(), archivo);
    }

    // unixODBC's user file: $ODBCINI when set, else $HOME/.odbc.ini (not the home of the account's
    // entry). A data source of that name that opens another company is never pointed elsewhere:
    // refused with the reason, the file unchanged; one that opens the same company is written again.
    void archivo_de_usuario_y_fuente_existente()
    {
        const QByteArray odbcini = qgetenv("ODBCINI"), home = qgetenv("HOME");
        const QString casa = QDir(carpeta_temporal()).filePath(QStringLiteral("otra_casa"));
        QDir().mkpath(casa);
        qunsetenv("ODBCINI");
        qputenv("HOME", casa.toLocal8Bit());
        const QString ini = QDir(casa).filePath(QStringLiteral(".odbc.ini"));
        QCOMPARE(archivo_fuentes_usuario(), ini);
        const QString uno = QDir(casa).filePath(QStringLiteral("uno/dbempresa.db"));
        const QString otro = QDir(casa).filePath(QStringLiteral("otro/dbempresa.db"));
        const bool escrita = registrar_fuente_odbc(QStringLiteral("PVN Casa"), QString::fromLatin1(kControladorSqlite),
                                                   {{QStringLiteral("Database"), uno}});
        QString error;
        const bool repuesta = registrar_fuente_odbc(QStringLiteral("PVN Casa"), QString::fromLatin1(kControladorSqlite),
                                                    {{QStringLiteral("Database"), uno}});
        const bool desviada = registrar_fuente_odbc(QStringLiteral("PVN Casa"), QString::fromLatin1(kControladorSqlite),
                                                    {{QStringLiteral("Database"), otro}}, &error);
        const QString base = atributos_fuente_odbc(QStringLiteral("PVN Casa")).value(QStringLiteral("Database"));
        const bool listada = morvel::fuentes_odbc().contains(QStringLiteral("PVN Casa"));
        qputenv("ODBCINI", odbcini);
        qputenv("HOME", home);
        QVERIFY(escrita);
        QVERIFY(repuesta);
        QVERIFY(!desviada);
        QCOMPARE(error, QStringLiteral("Ya existe el origen de datos PVN Casa y apunta a %1; no se ha cambiado.").arg(uno));
        QCOMPARE(base, uno);
        QVERIFY(listada);
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("[PVN Casa]"));
        // the file of the run is another one: the source is not there
        QVERIFY(!atributos_fuente_odbc(QStringLiteral("PVN Casa")).contains(QStringLiteral("Database")));
    }

    // The company folders' list holds the folders only: a company on a server made with "Crear"
    // is listed through its data source with no word, not here.
    void carpetas_sin_fuentes_de_otras_empresas()
    {
        const QString base = carpeta_datos();
        QDir(base).mkpath(QStringLiteral("PVN Tienda"));
        QVERIFY(registrar_fuente_odbc(QStringLiteral("PVN Tienda"), QString::fromLatin1(kControladorSqlite),
                                      {{QStringLiteral("Database"), QDir(base).filePath(QStringLiteral("PVN Tienda/dbempresa.db"))}}));
        QVERIFY(registrar_fuente_odbc(QStringLiteral("PVN SERVIDOR"), QString::fromLatin1(kControladorMysql),
                                      {{QStringLiteral("Server"), QStringLiteral("127.0.0.1")},
                                       {QStringLiteral("Database"), QStringLiteral("PVNSERVIDOR")}}));
        const QStringList lista = listar_empresas(QStringLiteral("PVNA"));
        QVERIFY2(lista.count(QStringLiteral("PVN Tienda")) == 1, qPrintable(lista.join(u'|')));
        QVERIFY2(!lista.contains(QStringLiteral("PVN SERVIDOR")), qPrintable(lista.join(u'|')));
        QVERIFY(listar_empresas(QString()).contains(QStringLiteral("PVN SERVIDOR")));
        QCOMPARE(cadena_conexion_empresa(QStringLiteral("PVNA"), QStringLiteral("PVN Tienda")),
                 QStringLiteral("Provider=SQLite;Data Source=") + base + QStringLiteral("/PVN Tienda/dbempresa.db"));
        QVERIFY(eliminar_fuente_odbc(QStringLiteral("PVN SERVIDOR")));
        QVERIFY(eliminar_fuente_odbc(QStringLiteral("PVN Tienda")));
    }

    void archivo_login()
    {
        const QString ruta = ruta_login_txt();
        QFile::remove(ruta);
        guion().esperar_mensaje(QStringLiteral("No se ha encontrado el archivo "));
        // without the file the list holds "(Ninguno)" alone
        QCOMPARE(listar_empresas(QStringLiteral("PVNM")), QStringList{kNinguno});
        guion().verificar();

        escribir(ruta, "viejo;u1;c1\r\nservidor;usuario;clave\r\n");
        auto l = leer_login_txt();
        QVERIFY(l);
        QCOMPARE(l->servidor(), QStringLiteral("servidor"));
        QCOMPARE(l->clave(), QStringLiteral("clave"));
        QVERIFY(!l->filtro());
        QCOMPARE(l->carpeta_datos(), QString());

        escribir(ruta, "s;u;c;;PVNALFA,PVNBETA\n");
        l = leer_login_txt();
        QCOMPARE(*l->filtro(), QStringLiteral("PVNALFA,PVNBETA"));
        escribir(ruta, "s;u;c;/datos;PVNALFA;x\n");
        l = leer_login_txt();
        QVERIFY(!l->filtro());
        QCOMPARE(l->carpeta_datos(), QStringLiteral("/datos"));

        // a last line of fewer than three fields, or no line: the failure's own description
        for (const char* contenido : {"solo-un-campo\n", "s;u;c\r\ns;u\r\n", ""}) {
            guion().esperar_mensaje(QStringLiteral("Subíndice fuera del intervalo"));
            escribir(ruta, contenido);
            QVERIFY(!leer_login_txt());
            guion().verificar();
        }

        QVERIFY(guardar_login_txt({QStringLiteral("h"), QStringLiteral("u"), QStringLiteral("p")}));
        QCOMPARE(QFileInfo(ruta).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QCOMPARE(leer_login_txt()->usuario(), QStringLiteral("u"));
    }
};
MORVEL_TEST(PruebaListasEmpresas)

// The company databases of the server named in login.txt.
class PruebaListaServidor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        servidor_.abrir_mysql(servidor_prueba());
        for (const char* n : {"pvnalfa", "PVNBETA", "otra_base", "pvna"})
            servidor_.ejecutar(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + QString::fromLatin1(n));
    }
    void cleanupTestCase()
    {
        for (const char* n : {"pvnalfa", "PVNBETA", "otra_base", "pvna"})
            servidor_.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + QString::fromLatin1(n));
    }
    void por_prefijo_y_por_filtro()
    {
        const ParametrosMysql p = servidor_prueba();
        QVERIFY(guardar_login_txt({p.servidor, p.usuario, QString()}));
        LineaLogin linea;
        QStringList l = listar_empresas(QStringLiteral("PVNM"), &linea);
        QCOMPARE(l.first(), kNinguno);
        QVERIFY(l.contains(QStringLiteral("PVNALFA")));
        QVERIFY(l.contains(QStringLiteral("PVNBETA")));
        QVERIFY(l.contains(QStringLiteral("PVNA")));
        QVERIFY(!l.contains(QStringLiteral("OTRA_BASE")));
        QCOMPARE(sesion().ruta_aplicacion, carpeta_datos());

        QVERIFY(guardar_login_txt({p.servidor, p.usuario, QString(), QString(), QStringLiteral("pvnalfa,pvnbeta")}));
        l = listar_empresas(QStringLiteral("PVNM"), &linea);
        l.sort();
        QCOMPARE(l, (QStringList{kNinguno, QStringLiteral("PVNA"), QStringLiteral("PVNALFA"), QStringLiteral("PVNBETA")}));

        QVERIFY(guardar_login_txt({p.servidor, p.usuario, QString(), QString(), QString()}));
        QCOMPARE(listar_empresas(QStringLiteral("PVNM")), QStringList{kNinguno});

        // The connection text of a listed company opens it.
        Conexion c;
        abrir_cadena_conexion(c, cadena_conexion_empresa(QStringLiteral("PVNM"), QStringLiteral("PVNALFA"), linea));
        QVERIFY(c.es_mysql());
        c.ejecutar(QStringLiteral("CREATE TABLE t (x int)"));
    }
    void servidor_que_rechaza()
    {
        const ParametrosMysql p = servidor_prueba();
        QVERIFY(guardar_login_txt({p.servidor, QStringLiteral("nadie"), QStringLiteral("mala")}));
        guion().esperar_mensaje(QStringLiteral("nadie"));
        QCOMPARE(listar_empresas(QStringLiteral("PVNM")), QStringList{kNinguno});
        guion().verificar();
    }

private:
    Conexion servidor_;
};
MORVEL_TEST_MARIADB(PruebaListaServidor)

#include "prueba_empresas.moc"
