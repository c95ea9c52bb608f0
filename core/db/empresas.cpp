#include "core/db/empresas.h"

#include "core/db/claves_servidor.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace morvel {

QString ruta_login_txt()
{
    return ruta_en_datos(QStringLiteral("login.txt"));
}

std::optional<LineaLogin> leer_login_txt(const QString& ruta)
{
    QFile f(ruta);
    if (!f.exists()) {
        mostrar_advertencia(QStringLiteral("No se ha encontrado el archivo ") + QDir::toNativeSeparators(ruta));
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        mostrar_advertencia(f.errorString());
        return std::nullopt;
    }
    LineaLogin l;
    bool alguna = false;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        l.campos = linea.split(QLatin1Char(';'));
        alguna = true;
    }
    // A line without its three fields (or no line at all) has no server, user or password to
    // take: the failure of taking them; an empty server is left to the connection, like any
    // other server it may not reach.
    if (!alguna || l.campos.size() < 3) {
        mostrar_advertencia(QString(), texto_subindice_fuera_del_intervalo());
        return std::nullopt;
    }
    return l;
}

bool guardar_login_txt(const QStringList& campos, const QString& ruta)
{
    return escribir_archivo_privado(ruta, campos.join(QLatin1Char(';')).toLocal8Bit() + "\r\n");
}

QStringList GetDSNsAndDrivers()
{
    QStringList r{kNinguno};
    for (const QString& n : fuentes_odbc()) {
        if (n.trimmed().isEmpty())
            continue;
        if (n.left(3) == QLatin1String("PVN"))
            r << n;
    }
    return r;
}

QStringList ShowFolderList(const QString& carpeta)
{
    QStringList r{kNinguno};
    const QDir d(carpeta);
    const QStringList subcarpetas = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : subcarpetas)
        if (n.left(3) == QLatin1String("PVN"))
            r << n;
    return r;
}

QStringList ShowDBMySql(LineaLogin* linea_usada)
{
    QStringList r{kNinguno};
    QString filtro = QStringLiteral("PVN");
    const std::optional<LineaLogin> linea = leer_login_txt();
    if (!linea)
        return r;
    if (linea_usada)
        *linea_usada = *linea;
    const bool con_filtro = linea->filtro().has_value();
    if (con_filtro)
        filtro = *linea->filtro();
    sesion().ruta_aplicacion =
        linea->carpeta_datos().isEmpty() ? carpeta_datos() : linea->carpeta_datos().toUpper();
    try {
        for (const QString& d : bases_servidor_login(*linea))
            if (con_filtro ? filtro.contains(d) : d.left(3) == QLatin1String("PVN"))
                r << d;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return r;
}

QStringList bases_servidor_login(const LineaLogin& linea)
{
    QStringList bases;
    Conexion propia;
    ParametrosMysql p;
    p.servidor = linea.servidor();
    p.usuario = linea.usuario();
    p.clave = linea.clave();
    propia.abrir_mysql(p);
    Recordset rs;
    rs.abrir(propia, QStringLiteral("SHOW DATABASES"));
    for (; !rs.eof(); rs.siguiente())
        bases << a_texto(rs.campo(0)).toUpper();
    return bases;
}

bool palabra_valida(const QString& palabra)
{
    return palabra.isEmpty() || palabra == QLatin1String("MySql") || palabra == QLatin1String("PVNA") ||
           palabra == QLatin1String("PVNM");
}

QStringList listar_empresas(const QString& palabra, LineaLogin* linea)
{
    if (palabra == QLatin1String("PVNA"))
        return ShowFolderList(carpeta_datos());
    if (palabra.isEmpty() || palabra == QLatin1String("MySql"))
        return GetDSNsAndDrivers();
    if (palabra == QLatin1String("PVNM"))
        return ShowDBMySql(linea);
    return {};
}

QString cadena_conexion_empresa(const QString& palabra, const QString& nombre, const LineaLogin& linea)
{
    if (palabra.isEmpty() || palabra == QLatin1String("MySql"))
        return QStringLiteral("DSN=") + nombre;
    if (palabra == QLatin1String("PVNA"))
        return QStringLiteral("Provider=SQLite;Data Source=") + QDir(carpeta_datos()).filePath(nombre) +
               QStringLiteral("/dbempresa.db");
    if (palabra == QLatin1String("PVNM"))
        return kControladorMysqlOdbc +
               armar_cadena_conexion_mysql(linea.servidor(), nombre, linea.usuario(), linea.clave());
    return {};
}

}  // namespace morvel
