#include "config/esquema_monedas.h"

#include "core/db/conexion.h"
#include "core/db/cotejo.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"

#include <QStringList>

namespace morvel::monedas {

namespace {

const char* const kEsquemaMariaDB[] = {
    "CREATE DATABASE IF NOT EXISTS monedas DEFAULT CHARACTER SET utf8mb4",
    "CREATE TABLE IF NOT EXISTS monedas.moneda (mon_id int(10) NOT NULL AUTO_INCREMENT, "
    "mon_des varchar(50) NOT NULL DEFAULT '', mon_sim varchar(10) NOT NULL DEFAULT '', PRIMARY KEY (mon_id)) "
    "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4",
    "CREATE TABLE IF NOT EXISTS monedas.moneda_codigo (mon_id int(10) NOT NULL, mon_cod varchar(10) NOT NULL DEFAULT '', "
    "PRIMARY KEY (mon_id)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4",
    "CREATE TABLE IF NOT EXISTS monedas.moneda_uso (mm_pri int(10) NOT NULL AUTO_INCREMENT, mm_con int(10) NOT NULL, "
    "mm_fac varchar(10) NOT NULL DEFAULT 'Multiplica', PRIMARY KEY (mm_pri), UNIQUE KEY ux_moneda_uso (mm_con)) "
    "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4",
    "CREATE TABLE IF NOT EXISTS monedas.moneda_valor (mmv_id int(10) NOT NULL AUTO_INCREMENT, mmv_con int(10) NOT NULL, "
    "mmv_fec date NOT NULL, mmv_valor double(30,5) NOT NULL DEFAULT 0, PRIMARY KEY (mmv_id), "
    "KEY ix_moneda_valor (mmv_con, mmv_fec)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4",
    "CREATE FUNCTION IF NOT EXISTS monedas.fMultimoneda(tasa double, palabra varchar(10), monto double) RETURNS double "
    "DETERMINISTIC RETURN IF(tasa > 0, IF(BINARY palabra = 'Multiplica', monto * tasa, monto / tasa), monto)",
    "CREATE FUNCTION IF NOT EXISTS monedas.fValorMoneda(_mon_id int, _fecha date) RETURNS double READS SQL DATA "
    "RETURN COALESCE((SELECT mmv_valor FROM monedas.moneda_valor WHERE mmv_con = _mon_id AND mmv_fec <= _fecha "
    "ORDER BY mmv_fec DESC, mmv_id DESC LIMIT 1), (SELECT mmv_valor FROM monedas.moneda_valor WHERE mmv_con = _mon_id "
    "AND mmv_fec > _fecha ORDER BY mmv_fec, mmv_id DESC LIMIT 1))",
    "CREATE PROCEDURE IF NOT EXISTS monedas.consultarMonedas(IN _id int) "
    "SELECT m.mon_id AS id, COALESCE(k.mon_cod, '') AS codigo, m.mon_des AS descripcion, m.mon_sim AS simbolo "
    "FROM monedas.moneda m LEFT JOIN monedas.moneda_codigo k ON k.mon_id = m.mon_id "
    "WHERE _id = 0 OR m.mon_id = _id ORDER BY m.mon_id",
    "CREATE PROCEDURE IF NOT EXISTS monedas.actualizarMoneda(IN _id int, IN _codigo varchar(10) CHARACTER SET utf8mb4, "
    "IN _descripcion varchar(50) CHARACTER SET utf8mb4, IN _simbolo varchar(10) CHARACTER SET utf8mb4) "
    "BEGIN "
    "DECLARE n int DEFAULT _id; "
    "IF _id = 0 THEN "
    "SET n = (SELECT COALESCE(MAX(mon_id), 0) + 1 FROM monedas.moneda); "
    "INSERT INTO monedas.moneda (mon_id, mon_des, mon_sim) VALUES (n, _descripcion, _simbolo); "
    "ELSE UPDATE monedas.moneda SET mon_des = _descripcion, mon_sim = _simbolo WHERE mon_id = _id; "
    "END IF; "
    "INSERT INTO monedas.moneda_codigo (mon_id, mon_cod) VALUES (n, _codigo) ON DUPLICATE KEY UPDATE mon_cod = VALUES(mon_cod); "
    "END",
    "CREATE PROCEDURE IF NOT EXISTS monedas.eliminarMoneda(IN _id int) "
    "BEGIN "
    "IF EXISTS (SELECT 1 FROM monedas.moneda_uso WHERE mm_con = _id) THEN "
    "SELECT 0 AS resultado, 'La moneda está asignada como moneda a utilizar y no puede eliminarse' AS mensaje; "
    "ELSEIF EXISTS (SELECT 1 FROM monedas.moneda_valor WHERE mmv_con = _id) THEN "
    "SELECT 0 AS resultado, 'La moneda tiene valores registrados y no puede eliminarse' AS mensaje; "
    "ELSE DELETE FROM monedas.moneda WHERE mon_id = _id; DELETE FROM monedas.moneda_codigo WHERE mon_id = _id; "
    "SELECT 1 AS resultado, 'Moneda eliminada' AS mensaje; "
    "END IF; "
    "END",
    "CREATE PROCEDURE IF NOT EXISTS monedas.consultarMultiMonedas(IN _id int) "
    "SELECT u.mm_pri, u.mm_con, m.mon_des, u.mm_fac FROM monedas.moneda_uso u "
    "INNER JOIN monedas.moneda m ON m.mon_id = u.mm_con WHERE _id = 0 OR u.mm_pri = _id ORDER BY u.mm_pri",
    "CREATE PROCEDURE IF NOT EXISTS monedas.actualizarMultiMoneda(IN _id int, IN _moneda int, "
    "IN _conversion varchar(10) CHARACTER SET utf8mb4) "
    "BEGIN "
    "IF _id = 0 THEN "
    "INSERT INTO monedas.moneda_uso (mm_con, mm_fac) VALUES (_moneda, _conversion) "
    "ON DUPLICATE KEY UPDATE mm_fac = VALUES(mm_fac); "
    "ELSE UPDATE monedas.moneda_uso SET mm_con = _moneda, mm_fac = _conversion WHERE mm_pri = _id; "
    "END IF; "
    "END",
    "CREATE PROCEDURE IF NOT EXISTS monedas.eliminarMultiMoneda(IN _moneda int) "
    "DELETE FROM monedas.moneda_uso WHERE mm_con = _moneda",
    "CREATE PROCEDURE IF NOT EXISTS monedas.consultarMMValor(IN _moneda int) "
    "SELECT mmv_id, mmv_fec, mmv_valor FROM monedas.moneda_valor WHERE mmv_con = _moneda "
    "ORDER BY mmv_fec DESC, mmv_id DESC",
    "CREATE PROCEDURE IF NOT EXISTS monedas.actualizarMMvalor(IN _id int, IN _moneda int, IN _fecha date, IN _valor double) "
    "BEGIN "
    "IF _id = 0 THEN INSERT INTO monedas.moneda_valor (mmv_con, mmv_fec, mmv_valor) VALUES (_moneda, _fecha, _valor); "
    "ELSE UPDATE monedas.moneda_valor SET mmv_fec = _fecha, mmv_valor = _valor WHERE mmv_id = _id; "
    "END IF; "
    "END",
    "CREATE PROCEDURE IF NOT EXISTS monedas.eliminarMMValor(IN _id int) "
    "DELETE FROM monedas.moneda_valor WHERE mmv_id = _id",
    "CREATE PROCEDURE IF NOT EXISTS monedas.consultarMMActual(IN _moneda int, IN _fecha date) "
    "SELECT * FROM (SELECT u.mm_pri, u.mm_con, m.mon_des, u.mm_fac, m.mon_sim AS sim_mm, "
    "monedas.fValorMoneda(u.mm_con, _fecha) AS valor FROM monedas.moneda_uso u "
    "INNER JOIN monedas.moneda m ON m.mon_id = u.mm_con WHERE _moneda = 0 OR u.mm_con = _moneda) v "
    "WHERE v.valor IS NOT NULL ORDER BY v.mm_pri",
};

// (%1: the collation of the text columns)
const char* const kEsquemaSQLite[] = {
    "CREATE TABLE IF NOT EXISTS moneda (mon_id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "mon_des VARCHAR(50) NOT NULL DEFAULT '' COLLATE %1, mon_sim VARCHAR(10) NOT NULL DEFAULT '' COLLATE %1)",
    "CREATE TABLE IF NOT EXISTS moneda_codigo (mon_id INTEGER NOT NULL PRIMARY KEY, "
    "mon_cod VARCHAR(10) NOT NULL DEFAULT '' COLLATE %1)",
    "CREATE TABLE IF NOT EXISTS moneda_uso (mm_pri INTEGER PRIMARY KEY AUTOINCREMENT, mm_con INTEGER NOT NULL, "
    "mm_fac VARCHAR(10) NOT NULL DEFAULT 'Multiplica' COLLATE %1)",
    "CREATE UNIQUE INDEX IF NOT EXISTS ux_moneda_uso ON moneda_uso (mm_con)",
    "CREATE TABLE IF NOT EXISTS moneda_valor (mmv_id INTEGER PRIMARY KEY AUTOINCREMENT, mmv_con INTEGER NOT NULL, "
    "mmv_fec DATE NOT NULL, mmv_valor DOUBLE NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS ix_moneda_valor ON moneda_valor (mmv_con, mmv_fec)",
};

// The currencies in use with their values; on SQLite the same query as the server's procedure
// (the qualifier "monedas." is dropped there).
const char* const kActualSql =
    "SELECT * FROM (SELECT u.mm_pri, u.mm_con, m.mon_des, u.mm_fac, m.mon_sim AS sim_mm, "
    "monedas.fValorMoneda(u.mm_con, ?) AS valor FROM monedas.moneda_uso u "
    "INNER JOIN monedas.moneda m ON m.mon_id = u.mm_con WHERE ? = 0 OR u.mm_con = ?) v "
    "WHERE v.valor IS NOT NULL ORDER BY v.mm_pri";

bool consultar_existe(Conexion& c, const QString& sql, int id) {
    Recordset rs;
    rs.abrir(c, sql, {id});
    return !rs.eof();
}

// The message of the server's answer: its second column.
QString a_texto_campo(const Recordset& rs) {
    return rs.cantidad_campos() > 1 ? rs.campo(1).toString() : QString();
}

}  // namespace

bool preparar_esquema_monedas(Conexion& c) {
    bool todo = true;
    if (c.es_mysql()) {
        for (const char* s : kEsquemaMariaDB) todo = c.intentar(QString::fromUtf8(s)) && todo;
        return todo;
    }
    for (const char* s : kEsquemaSQLite) todo = c.intentar(QString::fromUtf8(s).replace(QStringLiteral("%1"), QLatin1String(kCotejoSqlite))) && todo;
    return todo;
}

QList<Moneda> consultarMonedas(Conexion& c, int id) {
    Recordset rs;
    if (c.es_mysql())
        rs.abrir(c, QStringLiteral("CALL monedas.consultarMonedas(?)"), {id});
    else
        rs.abrir(c, QStringLiteral("SELECT m.mon_id AS id, COALESCE(k.mon_cod, '') AS codigo, m.mon_des AS descripcion, "
                                   "m.mon_sim AS simbolo FROM moneda m LEFT JOIN moneda_codigo k ON k.mon_id = m.mon_id "
                                   "WHERE ? = 0 OR m.mon_id = ? ORDER BY m.mon_id"),
                 {id, id});
    QList<Moneda> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.entero(QStringLiteral("id")), rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")),
                  rs.texto(QStringLiteral("simbolo"))});
    return r;
}

void actualizarMoneda(Conexion& c, int id, const QString& codigo, const QString& descripcion, const QString& simbolo) {
    if (c.es_mysql()) {
        c.ejecutar(QStringLiteral("CALL monedas.actualizarMoneda(?, ?, ?, ?)"), {id, codigo, descripcion, simbolo});
        return;
    }
    unidad_de_trabajo(c, [&] {
        int n = id;
        if (id == 0) {
            c.ejecutar(QStringLiteral("INSERT INTO moneda (mon_des, mon_sim) VALUES (?, ?)"), {descripcion, simbolo});
            n = static_cast<int>(c.ultimo_id());
        } else {
            c.ejecutar(QStringLiteral("UPDATE moneda SET mon_des = ?, mon_sim = ? WHERE mon_id = ?"), {descripcion, simbolo, id});
        }
        c.ejecutar(QStringLiteral("INSERT INTO moneda_codigo (mon_id, mon_cod) VALUES (?, ?) "
                                  "ON CONFLICT (mon_id) DO UPDATE SET mon_cod = excluded.mon_cod"),
                   {n, codigo});
    });
}

QString eliminarMoneda(Conexion& c, int id) {
    if (c.es_mysql()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("CALL monedas.eliminarMoneda(?)"), {id});
        return rs.eof() ? QString() : a_texto_campo(rs);
    }
    if (consultar_existe(c, QStringLiteral("SELECT 1 FROM moneda_uso WHERE mm_con = ?"), id))
        return QStringLiteral("La moneda está asignada como moneda a utilizar y no puede eliminarse");
    if (consultar_existe(c, QStringLiteral("SELECT 1 FROM moneda_valor WHERE mmv_con = ?"), id))
        return QStringLiteral("La moneda tiene valores registrados y no puede eliminarse");
    return unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM moneda WHERE mon_id = ?"), {id});
        c.ejecutar(QStringLiteral("DELETE FROM moneda_codigo WHERE mon_id = ?"), {id});
        return QStringLiteral("Moneda eliminada");
    });
}

QList<MonedaUso> consultarMultiMonedas(Conexion& c, int id) {
    Recordset rs;
    if (c.es_mysql())
        rs.abrir(c, QStringLiteral("CALL monedas.consultarMultiMonedas(?)"), {id});
    else
        rs.abrir(c, QStringLiteral("SELECT u.mm_pri, u.mm_con, m.mon_des, u.mm_fac FROM moneda_uso u INNER JOIN moneda m "
                                   "ON m.mon_id = u.mm_con WHERE ? = 0 OR u.mm_pri = ? ORDER BY u.mm_pri"),
                 {id, id});
    QList<MonedaUso> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.entero(QStringLiteral("mm_pri")), rs.entero(QStringLiteral("mm_con")), rs.texto(QStringLiteral("mon_des")),
                  rs.texto(QStringLiteral("mm_fac"))});
    return r;
}

void actualizarMultiMoneda(Conexion& c, int id, int moneda, const QString& conversion) {
    if (c.es_mysql())
        c.ejecutar(QStringLiteral("CALL monedas.actualizarMultiMoneda(?, ?, ?)"), {id, moneda, conversion});
    else if (id == 0)
        c.ejecutar(QStringLiteral("INSERT INTO moneda_uso (mm_con, mm_fac) VALUES (?, ?) "
                                  "ON CONFLICT (mm_con) DO UPDATE SET mm_fac = excluded.mm_fac"),
                   {moneda, conversion});
    else
        c.ejecutar(QStringLiteral("UPDATE moneda_uso SET mm_con = ?, mm_fac = ? WHERE mm_pri = ?"), {moneda, conversion, id});
}

void eliminarMultiMoneda(Conexion& c, int moneda) {
    if (c.es_mysql())
        c.ejecutar(QStringLiteral("CALL monedas.eliminarMultiMoneda(?)"), {moneda});
    else
        c.ejecutar(QStringLiteral("DELETE FROM moneda_uso WHERE mm_con = ?"), {moneda});
}

QList<ValorFecha> consultarMMValor(Conexion& c, int moneda) {
    Recordset rs;
    if (c.es_mysql())
        rs.abrir(c, QStringLiteral("CALL monedas.consultarMMValor(?)"), {moneda});
    else
        rs.abrir(c, QStringLiteral("SELECT mmv_id, mmv_fec, mmv_valor FROM moneda_valor WHERE mmv_con = ? "
                                   "ORDER BY mmv_fec DESC, mmv_id DESC"),
                 {moneda});
    QList<ValorFecha> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.entero(QStringLiteral("mmv_id")), rs.fecha(QStringLiteral("mmv_fec")), rs.doble(QStringLiteral("mmv_valor"))});
    return r;
}

void actualizarMMvalor(Conexion& c, int id, int moneda, const QDate& fecha, double valor) {
    if (c.es_mysql())
        c.ejecutar(QStringLiteral("CALL monedas.actualizarMMvalor(?, ?, ?, ?)"), {id, moneda, fecha, valor});
    else if (id == 0)
        c.ejecutar(QStringLiteral("INSERT INTO moneda_valor (mmv_con, mmv_fec, mmv_valor) VALUES (?, ?, ?)"),
                   {moneda, fecha, valor});
    else
        c.ejecutar(QStringLiteral("UPDATE moneda_valor SET mmv_fec = ?, mmv_valor = ? WHERE mmv_id = ?"), {fecha, valor, id});
}

void eliminarMMValor(Conexion& c, int id) {
    if (c.es_mysql())
        c.ejecutar(QStringLiteral("CALL monedas.eliminarMMValor(?)"), {id});
    else
        c.ejecutar(QStringLiteral("DELETE FROM moneda_valor WHERE mmv_id = ?"), {id});
}

QList<MonedaActual> consultarMMActual(Conexion& c, int moneda, const QDate& fecha) {
    Recordset rs;
    if (c.es_mysql())
        rs.abrir(c, QStringLiteral("CALL monedas.consultarMMActual(?, ?)"), {moneda, fecha});
    else
        rs.abrir(c, QString::fromUtf8(kActualSql), {fecha, moneda, moneda});
    QList<MonedaActual> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.texto(QStringLiteral("mm_pri")), rs.entero(QStringLiteral("mm_con")), rs.texto(QStringLiteral("mon_des")),
                  rs.texto(QStringLiteral("mm_fac")), rs.texto(QStringLiteral("sim_mm")), rs.doble(QStringLiteral("valor"))});
    return r;
}

QVariant fValorMoneda(Conexion& c, int moneda, const QDate& fecha) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT monedas.fValorMoneda(?, ?) AS valor"), {moneda, fecha});
    return rs.eof() ? QVariant() : rs.campo(QStringLiteral("valor"));
}

}  // namespace morvel::monedas
