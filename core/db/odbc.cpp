#include "core/db/odbc.h"

#include <sql.h>
#include <sqlext.h>
#include <odbcinst.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace morvel {

namespace {

// unixODBC finds the user data sources in $ODBCINI, else in the home folder of the account's
// password entry, which is not $HOME when HOME points elsewhere. Each call here names the file
// the way the driver manager's own rules read: $ODBCINI when set, else $HOME/.odbc.ini.
class ArchivoUsuario {
public:
    ArchivoUsuario()
    {
        if (!qEnvironmentVariableIsEmpty("ODBCINI") || qEnvironmentVariableIsEmpty("HOME"))
            return;
        puesto_ = qputenv("ODBCINI", QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral(".odbc.ini")).toLocal8Bit());
    }
    ~ArchivoUsuario()
    {
        if (puesto_)
            qunsetenv("ODBCINI");
    }
    ArchivoUsuario(const ArchivoUsuario&) = delete;
    ArchivoUsuario& operator=(const ArchivoUsuario&) = delete;

private:
    bool puesto_ = false;
};

// What names the company a data source opens: its database (file or server database) and server.
bool mismo_destino(const QMap<QString, QString>& a, const QMap<QString, QString>& b)
{
    const auto valor = [](const QMap<QString, QString>& m, const char* clave) {
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            if (it.key().compare(QLatin1String(clave), Qt::CaseInsensitive) == 0)
                return it.value().trimmed();
        return QString();
    };
    const QString base_a = valor(a, "Database"), base_b = valor(b, "Database");
    const bool archivos = base_a.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
    const bool misma_base = archivos ? QFileInfo(base_a).absoluteFilePath() == QFileInfo(base_b).absoluteFilePath()
                                     : base_a.compare(base_b, Qt::CaseInsensitive) == 0;
    return misma_base && valor(a, "Server").compare(valor(b, "Server"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString archivo_fuentes_usuario()
{
    if (!qEnvironmentVariableIsEmpty("ODBCINI"))
        return qEnvironmentVariable("ODBCINI");
    return QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral(".odbc.ini"));
}

QStringList fuentes_odbc()
{
    const ArchivoUsuario archivo;
    QStringList r;
    SQLHENV env = nullptr;
    if (SQLAllocEnv(&env) == SQL_ERROR)
        return r;
    SQLCHAR nombre[1024];
    SQLCHAR descripcion[1024];
    SQLSMALLINT largo_nombre = 0, largo_desc = 0;
    SQLUSMALLINT direccion = SQL_FETCH_FIRST;
    while (SQLDataSources(env, direccion, nombre, sizeof nombre, &largo_nombre, descripcion, sizeof descripcion,
                          &largo_desc) == SQL_SUCCESS) {
        r << QString::fromLocal8Bit(reinterpret_cast<const char*>(nombre), largo_nombre);
        direccion = SQL_FETCH_NEXT;
    }
    SQLFreeEnv(env);
    return r;
}

QMap<QString, QString> atributos_fuente_odbc(const QString& nombre)
{
    const ArchivoUsuario archivo;
    QMap<QString, QString> r;
    const QByteArray dsn = nombre.trimmed().toLocal8Bit();
    char claves[4096] = {};
    SQLSetConfigMode(ODBC_BOTH_DSN);
    const int n = SQLGetPrivateProfileString(dsn.constData(), nullptr, "", claves, sizeof claves, "odbc.ini");
    if (n <= 0)
        return r;
    // The key list is a sequence of NUL-terminated names ended by an empty one.
    for (const char* k = claves; *k && k < claves + sizeof claves; k += std::strlen(k) + 1) {
        char valor[2048] = {};
        SQLGetPrivateProfileString(dsn.constData(), k, "", valor, sizeof valor, "odbc.ini");
        r.insert(QString::fromLocal8Bit(k), QString::fromLocal8Bit(valor));
    }
    return r;
}

bool registrar_fuente_odbc(const QString& nombre, const QString& controlador,
                           const QMap<QString, QString>& atributos, QString* error)
{
    const ArchivoUsuario archivo;
    const QMap<QString, QString> existente = atributos_fuente_odbc(nombre);
    if (!existente.isEmpty() && !mismo_destino(existente, atributos)) {
        if (error)
            *error = QStringLiteral("Ya existe el origen de datos %1 y apunta a %2; no se ha cambiado.")
                         .arg(nombre, QDir::toNativeSeparators(existente.value(QStringLiteral("Database"),
                                                                                existente.value(QStringLiteral("Server")))));
        return false;
    }
    const QByteArray dsn = nombre.trimmed().toLocal8Bit();
    SQLSetConfigMode(ODBC_USER_DSN);
    bool ok = SQLWriteDSNToIni(dsn.constData(), controlador.toLocal8Bit().constData());
    for (auto it = atributos.cbegin(); ok && it != atributos.cend(); ++it) {
        if (it.key().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0 ||
            it.key().compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0)
            continue;
        ok = SQLWritePrivateProfileString(dsn.constData(), it.key().toLocal8Bit().constData(),
                                          it.value().toLocal8Bit().constData(), "odbc.ini");
    }
    SQLSetConfigMode(ODBC_BOTH_DSN);
    if (!ok && error) {
        DWORD codigo = 0;
        char mensaje[SQL_MAX_MESSAGE_LENGTH] = {};
        WORD largo = 0;
        SQLInstallerError(1, &codigo, mensaje, sizeof mensaje, &largo);
        *error = QString::fromLocal8Bit(mensaje, largo);
        if (error->isEmpty())
            *error = QStringLiteral("No se pudo registrar el origen de datos %1").arg(nombre);
    }
    return ok;
}

bool eliminar_fuente_odbc(const QString& nombre)
{
    const ArchivoUsuario archivo;
    SQLSetConfigMode(ODBC_USER_DSN);
    const bool ok = SQLRemoveDSNFromIni(nombre.trimmed().toLocal8Bit().constData());
    SQLSetConfigMode(ODBC_BOTH_DSN);
    return ok;
}

}  // namespace morvel
