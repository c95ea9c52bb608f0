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

// Triggers that keep the monthly stock balances current: a change of a movement line or header
// removes the month of its date (old and new) from saldo_inv_periodo, so that month is read from
// the movements again until it is rebuilt. Every writer is covered, whatever routine it goes
// through. An update that leaves every column the balances are built from as it was (a posting's
// entry number, a status, a line's stored stock or account) keeps the month.
struct Disparador {
    const char* nombre;
    const char* tabla;
    const char* evento;     // INSERT, UPDATE or DELETE
    const char* condicion;  // the WHERE of the removal, in terms of NEW / OLD
    // (an update's columns the balances read, blank-separated; the texts are compared byte by byte)
    const char* columnas = "";
    const char* textos = "";
};

#define MORVEL_FECHA_ENC(fila) "(SELECT e.mi_fecha FROM enc_mov_inv e WHERE e.mi_id = " fila ".mid_id_mov AND e.mi_cod_alm = " fila ".mid_cod_alm)"
#define MORVEL_MES(fecha) "(sip_desde <= " fecha " AND sip_hasta > " fecha ")"

const Disparador disparadores[] = {
    {"tr_det_mov_inv_saldo_ai", "det_mov_inv", "INSERT", MORVEL_MES(MORVEL_FECHA_ENC("NEW"))},
    {"tr_det_mov_inv_saldo_au", "det_mov_inv", "UPDATE",
     "(" MORVEL_MES(MORVEL_FECHA_ENC("OLD")) " OR " MORVEL_MES(MORVEL_FECHA_ENC("NEW")) ")",
     "mid_id mid_id_mov mid_cod_alm mid_tipo_mov mid_cantidad mid_precio mid_precio_prom mid_id_ubicacion", "mid_cod_art mid_nro_lote"},
    {"tr_det_mov_inv_saldo_ad", "det_mov_inv", "DELETE", MORVEL_MES(MORVEL_FECHA_ENC("OLD"))},
    {"tr_enc_mov_inv_saldo_ai", "enc_mov_inv", "INSERT", MORVEL_MES("NEW.mi_fecha")},
    {"tr_enc_mov_inv_saldo_au", "enc_mov_inv", "UPDATE", "(" MORVEL_MES("OLD.mi_fecha") " OR " MORVEL_MES("NEW.mi_fecha") ")",
     "mi_id mi_cod_alm mi_tipo_mov mi_fecha mi_confirmado mi_id_rel mi_prod"},
    {"tr_enc_mov_inv_saldo_ad", "enc_mov_inv", "DELETE", MORVEL_MES("OLD.mi_fecha")},
};

#undef MORVEL_FECHA_ENC
#undef MORVEL_MES

// The statement of a trigger: the removal of the months it touches, after an update only when a
// column the balances read changed (NULL against a value counts as a change).
QString borrado_disparador(const Disparador& d, bool sqlite) {
    QStringList iguales;
    const auto igual = [&](const QString& c, bool texto) {
        if (sqlite)
            iguales << (texto ? QStringLiteral("OLD.%1 IS NEW.%1 COLLATE BINARY") : QStringLiteral("OLD.%1 IS NEW.%1")).arg(c);
        else
            iguales << (texto ? QStringLiteral("CAST(OLD.%1 AS BINARY) <=> CAST(NEW.%1 AS BINARY)") : QStringLiteral("OLD.%1 <=> NEW.%1")).arg(c);
    };
    for (const QString& col : QString::fromLatin1(d.columnas).split(QLatin1Char(' '), Qt::SkipEmptyParts)) igual(col, false);
    for (const QString& col : QString::fromLatin1(d.textos).split(QLatin1Char(' '), Qt::SkipEmptyParts)) igual(col, true);
    QString borrar = QStringLiteral("DELETE FROM saldo_inv_periodo WHERE ");
    if (!iguales.isEmpty()) borrar += QStringLiteral("NOT (") + iguales.join(QStringLiteral(" AND ")) + QStringLiteral(") AND ");
    return borrar + QLatin1String(d.condicion);
}

QString creacion_disparador(const Disparador& d, bool sqlite) {
    return sqlite ? QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW BEGIN %4; END")
                        .arg(QLatin1String(d.nombre), QLatin1String(d.evento), QLatin1String(d.tabla), borrado_disparador(d, true))
                  : QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW %4")
                        .arg(QLatin1String(d.nombre), QLatin1String(d.evento), QLatin1String(d.tabla), borrado_disparador(d, false));
}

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

namespace {

// The text the database keeps of a trigger: the whole statement on SQLite, its body on MariaDB
// (empty when it cannot be read).
QString definicion_disparador(Conexion& c, const Disparador& d) {
    try {
        Recordset rs;
        if (c.es_sqlite())
            rs.abrir(c, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {QLatin1String(d.nombre)});
        else
            rs.abrir(c, QStringLiteral("SELECT ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = DATABASE() "
                                       "AND EVENT_OBJECT_TABLE = ? AND TRIGGER_NAME = ?"),
                     {QLatin1String(d.tabla), QLatin1String(d.nombre)});
        return rs.eof() ? QString() : rs.campo(0).toString();
    } catch (const ErrorBD&) {
        return {};
    }
}

}  // namespace

void crear_disparadores_saldos(Conexion& c) {
    const bool sqlite = c.es_sqlite();
    if (disparadores_saldos_presentes(c)) {
        // Every trigger in place: one written another way (an earlier version's) is replaced in a
        // single step, so no change of a movement goes unseen and the balances stay good.
        for (const auto& d : disparadores) {
            const QString creacion = creacion_disparador(d, sqlite);
            const QString actual = definicion_disparador(c, d);
            if (actual.isEmpty() || actual == (sqlite ? creacion : borrado_disparador(d, false))) continue;
            if (sqlite) {
                try {
                    c.iniciar_transaccion();
                    c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(d.nombre)));
                    c.ejecutar(creacion);
                    c.confirmar();
                } catch (const ErrorBD&) {
                    if (c.en_transaccion()) c.deshacer();
                }
            } else {
                c.intentar(QStringLiteral("CREATE OR REPLACE") + creacion.mid(int(qstrlen("CREATE"))));
            }
        }
        return;
    }
    // Some trigger was missing (a new database, or a table rebuilt without them): movements may have
    // changed unseen, so every balance is dropped and built again when asked for.
    c.intentar(QStringLiteral("DELETE FROM saldo_inv_periodo"));
    c.intentar(QStringLiteral("DELETE FROM saldo_inv"));
    for (const auto& d : disparadores) {
        c.intentar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(d.nombre)));
        c.intentar(creacion_disparador(d, sqlite));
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
