#include "core/db/mantenimiento.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"

#include <QStringList>

#include <iterator>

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

namespace {

// Triggers that keep the monthly stock balances current: any change of a movement line or header
// removes the month of its date (old and new) from saldo_inv_periodo, so that month is read from
// the movements again until it is rebuilt. Every writer is covered, whatever routine it goes through.
struct Disparador {
    const char* nombre;
    const char* tabla;
    const char* evento;     // INSERT, UPDATE or DELETE
    const char* condicion;  // the WHERE of the removal, in terms of NEW / OLD
};

#define MORVEL_FECHA_ENC(fila) "(SELECT e.mi_fecha FROM enc_mov_inv e WHERE e.mi_id = " fila ".mid_id_mov AND e.mi_cod_alm = " fila ".mid_cod_alm)"
#define MORVEL_MES(fecha) "(sip_desde <= " fecha " AND sip_hasta > " fecha ")"

const Disparador disparadores[] = {
    {"tr_det_mov_inv_saldo_ai", "det_mov_inv", "INSERT", MORVEL_MES(MORVEL_FECHA_ENC("NEW"))},
    {"tr_det_mov_inv_saldo_au", "det_mov_inv", "UPDATE",
     MORVEL_MES(MORVEL_FECHA_ENC("OLD")) " OR " MORVEL_MES(MORVEL_FECHA_ENC("NEW"))},
    {"tr_det_mov_inv_saldo_ad", "det_mov_inv", "DELETE", MORVEL_MES(MORVEL_FECHA_ENC("OLD"))},
    {"tr_enc_mov_inv_saldo_ai", "enc_mov_inv", "INSERT", MORVEL_MES("NEW.mi_fecha")},
    {"tr_enc_mov_inv_saldo_au", "enc_mov_inv", "UPDATE", MORVEL_MES("OLD.mi_fecha") " OR " MORVEL_MES("NEW.mi_fecha")},
    {"tr_enc_mov_inv_saldo_ad", "enc_mov_inv", "DELETE", MORVEL_MES("OLD.mi_fecha")},
};

#undef MORVEL_FECHA_ENC
#undef MORVEL_MES

}  // namespace

bool disparadores_saldos_presentes(Conexion& c) {
    QStringList nombres;
    for (const auto& d : disparadores) nombres << QStringLiteral("'%1'").arg(QLatin1String(d.nombre));
    const QString sql = c.es_sqlite()
                            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (%1)")
                            : QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE() "
                                             "AND TRIGGER_NAME IN (%1)");
    try {
        Recordset rs;
        rs.abrir(c, sql.arg(nombres.join(QStringLiteral(", "))));
        return !rs.eof() && rs.campo(0).toInt() == static_cast<int>(std::size(disparadores));
    } catch (const ErrorBD&) {
        return false;
    }
}

void crear_disparadores_saldos(Conexion& c) {
    if (disparadores_saldos_presentes(c)) return;
    // Some trigger was missing (a new database, or a table rebuilt without them): movements may have
    // changed unseen, so every balance is dropped and built again when asked for.
    c.intentar(QStringLiteral("DELETE FROM saldo_inv_periodo"));
    c.intentar(QStringLiteral("DELETE FROM saldo_inv"));
    for (const auto& d : disparadores) {
        const QString borrar = QStringLiteral("DELETE FROM saldo_inv_periodo WHERE ") + QLatin1String(d.condicion);
        if (c.es_sqlite()) {
            c.intentar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER %2 ON %3 FOR EACH ROW BEGIN %4; END")
                           .arg(QLatin1String(d.nombre), QLatin1String(d.evento), QLatin1String(d.tabla), borrar));
        } else {
            c.intentar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(d.nombre)));
            c.intentar(QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW %4")
                           .arg(QLatin1String(d.nombre), QLatin1String(d.evento), QLatin1String(d.tabla), borrar));
        }
    }
}

}  // namespace morvel
