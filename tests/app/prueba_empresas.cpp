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

    void archivo_login()
    {
        const QString ruta = ruta_login_txt();
        QFile::remove(ruta);
        guion().esperar_mensaje(QStringLiteral("No se ha encontrado el archivo "));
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

        guion().esperar_mensaje(QStringLiteral("servidor;usuario;clave"));
        escribir(ruta, "solo-un-campo\n");
        QVERIFY(!leer_login_txt());
        guion().verificar();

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
