#include "schema/estructura_actual.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <optional>

namespace morvel {

DeclaracionesArchivo declaraciones_empresa_nueva()
{
    static QMutex cerrojo;
    static std::optional<DeclaracionesArchivo> hechas;
    QMutexLocker l(&cerrojo);
    if (hechas)
        return *hechas;
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/morvel-estructura-XXXXXX"));
    if (!carpeta.isValid())
        throw ErrorBD(QStringLiteral("No se pudo crear la carpeta temporal %1: %2").arg(QDir::tempPath(), carpeta.errorString()));
    DeclaracionesArchivo r;
    {
        Conexion c;
        c.abrir_sqlite(carpeta.filePath(QStringLiteral("dbempresa.db")), true);
        crear_estructura_empresa(c);
        actualizar_esquema_inicio(c);
        actualizar_esquema_inicio(c);
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_schema m, pragma_table_info(m.name) p WHERE m.type = "
                                   "'table' AND substr(m.name, 1, 7) <> 'sqlite_'"));
        for (; !rs.eof(); rs.siguiente())
            r[rs.campo(0).toString().toLower()].insert(rs.campo(1).toString().toLower(), rs.campo(2).toString());
    }
    hechas = r;
    return r;
}

void registrar_estructura_actual()
{
    fijar_declaraciones_actuales(&declaraciones_empresa_nueva);
}

}  // namespace morvel
