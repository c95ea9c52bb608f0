#include "core/db/mantenimiento.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"

namespace morvel {

namespace {

int ajuste_mb(const char* clave, int por_defecto)
{
    bool ok = false;
    const int mb = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QLatin1String(clave), por_defecto).toInt(&ok);
    return ok && mb >= 0 ? mb : por_defecto;
}

}  // namespace

int cache_sqlite_mb()
{
    return ajuste_mb("CacheSQLiteMB", 256);
}

int mapa_sqlite_mb()
{
    return ajuste_mb("MapaSQLiteMB", 1024);
}

void ajustar_memoria_sqlite(Conexion& c)
{
    if (!c.es_sqlite())
        return;
    // A negative cache size is in KiB.
    c.intentar(QStringLiteral("PRAGMA cache_size = -%1").arg(qint64(cache_sqlite_mb()) * 1024));
    c.intentar(QStringLiteral("PRAGMA mmap_size = %1").arg(qint64(mapa_sqlite_mb()) * 1024 * 1024));
}

void optimizar_sqlite(Conexion& c, bool inicio)
{
    if (!c.es_sqlite() || !c.abierta())
        return;
    bool analizada = true;
    if (inicio) {
        try {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_stat1'"));
            analizada = rs.campo(0).toInt() > 0;
            rs.cerrar();
            if (analizada) {
                rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'det_mov_inv'"));
                analizada = rs.campo(0).toInt() > 0;
            }
        } catch (const ErrorBD&) {
            analizada = false;
        }
    }
    c.intentar(analizada ? QStringLiteral("PRAGMA optimize") : QStringLiteral("ANALYZE"));
}

}  // namespace morvel
