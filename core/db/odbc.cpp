#include "core/db/odbc.h"

#include <sql.h>
#include <sqlext.h>
#include <odbcinst.h>

#include <cstring>

namespace morvel {

QStringList fuentes_odbc()
{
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
    QMap<QString, QString> r;
    const QByteArray dsn = nombre.toLocal8Bit();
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
    const QByteArray dsn = nombre.toLocal8Bit();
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
    SQLSetConfigMode(ODBC_USER_DSN);
    const bool ok = SQLRemoveDSNFromIni(nombre.toLocal8Bit().constData());
    SQLSetConfigMode(ODBC_BOTH_DSN);
    return ok;
}

}  // namespace morvel
