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

namespace {

// True when every trigger named exists in the database. On MariaDB the triggers are looked up by
// the tables they belong to (the catalogue's key), so the server reads only those tables' triggers
// instead of every table of every database it holds.
QString consulta_disparadores(Conexion& c, const QStringList& nombres, const QStringList& tablas) {
    const auto citar = [](const QStringList& l) {
        QStringList r;
        for (const QString& n : l) r << QLatin1Char('\'') + n + QLatin1Char('\'');
        return r.join(QStringLiteral(", "));
    };
    return c.es_sqlite() ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (%1)").arg(citar(nombres))
                         : QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = DATABASE() "
                                          "AND EVENT_OBJECT_TABLE IN (%1) AND TRIGGER_NAME IN (%2)")
                               .arg(citar(tablas), citar(nombres));
}

bool disparadores_presentes(Conexion& c, const QStringList& nombres, const QStringList& tablas) {
    const QString sql = consulta_disparadores(c, nombres, tablas);
    try {
        Recordset rs;
        rs.abrir(c, sql);
        return !rs.eof() && rs.campo(0).toInt() == nombres.size();
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace

namespace {

void nombres_disparadores_saldos(QStringList& nombres, QStringList& tablas) {
    for (const auto& d : disparadores) {
        nombres << QLatin1String(d.nombre);
        if (!tablas.contains(QLatin1String(d.tabla))) tablas << QLatin1String(d.tabla);
    }
}

}  // namespace

bool disparadores_saldos_presentes(Conexion& c) {
    QStringList nombres, tablas;
    nombres_disparadores_saldos(nombres, tablas);
    return disparadores_presentes(c, nombres, tablas);
}

QString consulta_disparadores_saldos(Conexion& c) {
    QStringList nombres, tablas;
    nombres_disparadores_saldos(nombres, tablas);
    return consulta_disparadores(c, nombres, tablas);
}

int cantidad_disparadores_saldos() { return int(std::size(disparadores)); }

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

namespace {

// The searched text of an article in articulos_texto: its code, description, characteristic and
// references, one blank apart, as the triggers write it (`f` is NEW, or the table's alias).
QString texto_articulo_sqlite(const QString& f) {
    return QStringLiteral("%1.codigo || ' ' || COALESCE(%1.descripcion, '') || ' ' || COALESCE(%1.caracteristica, '') || ' ' || "
                          "COALESCE(%1.referencias, '')")
        .arg(f);
}

QString texto_articulo_mysql(const QString& f) {
    return QStringLiteral("LEFT(CONCAT_WS(' ', %1.codigo, %1.descripcion, %1.caracteristica, %1.referencias), 1000)").arg(f);
}

const char* const disparadores_texto[] = {"tr_articulos_texto_ai", "tr_articulos_texto_au", "tr_articulos_texto_ad"};

}  // namespace

bool indice_texto_articulos_presente(Conexion& c) {
    QStringList nombres;
    for (const char* n : disparadores_texto) nombres << QLatin1String(n);
    return disparadores_presentes(c, nombres, {QStringLiteral("articulos")});
}

void crear_indice_texto_articulos(Conexion& c) {
    if (indice_texto_articulos_presente(c)) return;
    const bool lite = c.es_sqlite();
    const QString nuevo = lite ? texto_articulo_sqlite(QStringLiteral("NEW")) : texto_articulo_mysql(QStringLiteral("NEW"));
    const QString poner = (lite ? QStringLiteral("INSERT OR REPLACE") : QStringLiteral("REPLACE")) +
                          QStringLiteral(" INTO articulos_texto (codigo, texto) VALUES (NEW.codigo, %1)").arg(nuevo);
    const QString quitar_viejo = QStringLiteral("DELETE FROM articulos_texto WHERE codigo = OLD.codigo");
    if (lite) {
        c.intentar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_articulos_texto_ai AFTER INSERT ON articulos "
                                  "FOR EACH ROW BEGIN %1; END").arg(poner));
        c.intentar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_articulos_texto_au AFTER UPDATE OF codigo, descripcion, "
                                  "caracteristica, referencias ON articulos FOR EACH ROW BEGIN %1; %2; END")
                       .arg(quitar_viejo, poner));
        c.intentar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_articulos_texto_ad AFTER DELETE ON articulos "
                                  "FOR EACH ROW BEGIN %1; END").arg(quitar_viejo));
    } else {
        for (const char* n : disparadores_texto) c.intentar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n)));
        c.intentar(QStringLiteral("CREATE TRIGGER tr_articulos_texto_ai AFTER INSERT ON articulos FOR EACH ROW %1").arg(poner));
        // Only a change of the searched columns rewrites the row (the stock and prices change often).
        c.intentar(QStringLiteral("CREATE TRIGGER tr_articulos_texto_au AFTER UPDATE ON articulos FOR EACH ROW "
                                  "IF NOT (OLD.codigo <=> NEW.codigo AND OLD.descripcion <=> NEW.descripcion AND "
                                  "OLD.caracteristica <=> NEW.caracteristica AND OLD.referencias <=> NEW.referencias) THEN "
                                  "BEGIN %1; %2; END; END IF")
                       .arg(quitar_viejo, poner));
        c.intentar(QStringLiteral("CREATE TRIGGER tr_articulos_texto_ad AFTER DELETE ON articulos FOR EACH ROW %1").arg(quitar_viejo));
    }
    // Filled after the triggers exist, so an article saved meanwhile by another workstation is
    // not left out.
    try {
        Transaccion t(c);
        c.ejecutar(QStringLiteral("DELETE FROM articulos_texto"));
        c.ejecutar(QStringLiteral("INSERT INTO articulos_texto (codigo, texto) SELECT a.codigo, %1 FROM articulos a")
                       .arg(lite ? texto_articulo_sqlite(QStringLiteral("a")) : texto_articulo_mysql(QStringLiteral("a"))));
        t.confirmar();
    } catch (const ErrorBD&) {
        // Without the table filled the searches must not use it.
        for (const char* n : disparadores_texto) c.intentar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n)));
    }
}

}  // namespace morvel
