#include "core/db/cadena_conexion.h"

#include "core/db/claves_servidor.h"
#include "core/db/odbc.h"

#include <QMap>

namespace morvel {

namespace {

// "KEY=value;KEY2=value2" with keys compared without letter case.
QMap<QString, QString> pares(const QString& cadena)
{
    QMap<QString, QString> r;
    const QStringList partes = cadena.split(QLatin1Char(';'));
    for (const QString& p : partes) {
        const int igual = p.indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        r.insert(p.left(igual).trimmed().toUpper(), p.mid(igual + 1));
    }
    return r;
}

QString valor(const QMap<QString, QString>& m, std::initializer_list<const char*> claves)
{
    for (const char* k : claves) {
        const auto it = m.constFind(QString::fromLatin1(k).toUpper());
        if (it != m.cend())
            return it.value();
    }
    return {};
}

}  // namespace

QString armar_cadena_conexion_mysql(const QString& servidor, const QString& base_datos, const QString& usuario,
                                    const QString& clave)
{
    return QStringLiteral("SERVER=") + servidor + QStringLiteral(";PORT=3306;DATABASE=") + base_datos +
           QStringLiteral(";USER=") + usuario + QStringLiteral(";PASSWORD=") + clave + QStringLiteral("; OPTION=3; ");
}

DestinoConexion interpretar_cadena_conexion(const QString& cadena, const QString& clave)
{
    DestinoConexion d;
    const QMap<QString, QString> m = pares(cadena);
    if (m.contains(QStringLiteral("DSN"))) {
        const QString dsn = m.value(QStringLiteral("DSN")).trimmed();
        QMap<QString, QString> a;
        const auto atributos = atributos_fuente_odbc(dsn);
        for (auto it = atributos.cbegin(); it != atributos.cend(); ++it)
            a.insert(it.key().toUpper(), it.value());
        if (a.isEmpty())
            throw ErrorBD(QStringLiteral("No se encontró el nombre del origen de datos %1").arg(dsn));
        const QString controlador = valor(a, {"DRIVER"});
        const QString base = valor(a, {"DATABASE", "DBQ"});
        if (controlador.contains(QLatin1String("sqlite"), Qt::CaseInsensitive) ||
            base.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) {
            d.backend = Backend::SQLite;
            d.archivo_sqlite = base;
        } else {
            d.backend = Backend::MySQL;
            d.mysql.servidor = valor(a, {"SERVER", "SERVERNAME"});
            const QString socket = valor(a, {"SOCKET"});
            if (!socket.isEmpty())
                d.mysql.servidor = socket;
            d.mysql.puerto = valor(a, {"PORT"}).toInt() > 0 ? valor(a, {"PORT"}).toInt() : 3306;
            d.mysql.base_datos = base;
            d.mysql.usuario = valor(a, {"USER", "UID"});
            d.mysql.clave = clave_guardada_servidor(d.mysql).value_or(clave);
            d.fuente_odbc = true;
        }
        return d;
    }
    const QString fuente = valor(m, {"DATA SOURCE"});
    if (!fuente.isEmpty()) {
        d.backend = Backend::SQLite;
        d.archivo_sqlite = fuente;
        return d;
    }
    if (m.contains(QStringLiteral("SERVER"))) {
        d.backend = Backend::MySQL;
        d.mysql.servidor = valor(m, {"SERVER"});
        d.mysql.puerto = valor(m, {"PORT"}).toInt() > 0 ? valor(m, {"PORT"}).toInt() : 3306;
        d.mysql.base_datos = valor(m, {"DATABASE"});
        d.mysql.usuario = valor(m, {"USER", "UID"});
        d.mysql.clave = valor(m, {"PASSWORD", "PWD"});
        return d;
    }
    throw ErrorBD(QStringLiteral("No se reconoce la cadena de conexión"));
}

void abrir_cadena_conexion(Conexion& c, const QString& cadena, const QString& clave)
{
    const DestinoConexion d = interpretar_cadena_conexion(cadena, clave);
    if (d.backend == Backend::SQLite)
        c.abrir_sqlite(d.archivo_sqlite);
    else if (d.fuente_odbc)
        abrir_mysql_con_clave_guardada(c, d.mysql);
    else
        c.abrir_mysql(d.mysql);
}

}  // namespace morvel
