// Upkeep of a company database that the program does on its own: the SQLite page cache and
// memory map of a connection, and the planner statistics the stock queries rely on.
#pragma once

#include <QString>

namespace morvel {

class Conexion;

// The SQLite page cache and memory map of a new connection, in MB: the settings `Corvina` →
// `BaseDatos` → `CacheSQLiteMB` (256) and `MapaSQLiteMB` (1024; 0 reads the file without a map).
// A company file of a few years is read from memory after its first use.
int cache_sqlite_mb();
int mapa_sqlite_mb();
// Applies them to an open SQLite connection.
void ajustar_memoria_sqlite(Conexion& c);

// Keeps the planner's statistics current on SQLite (nothing on MariaDB, whose InnoDB keeps its
// own). At start-up (`inicio`), after the upgrade, a file that has never been analysed is
// analysed; otherwise, and at close, `PRAGMA optimize` analyses the tables whose size changed
// much since. An analysis reads every index whole (a few seconds for a million movement lines):
// statistics from a sample misjudge the size of the movement indexes and lead the stock queries
// away from their covering index. Failures are passed over: statistics only make queries faster.
void optimizar_sqlite(Conexion& c, bool inicio);

// The triggers that keep the monthly stock balances (saldo_inv, saldo_inv_periodo) current: true
// when all of them exist. Without them the balances are not used (the stock is read from the
// movements alone).
bool disparadores_saldos_presentes(Conexion& c);
// The statement (one row, one column) that counts those triggers, to be read within another
// statement, and the count meaning all of them exist.
QString consulta_disparadores_saldos(Conexion& c);
int cantidad_disparadores_saldos();
// Creates them when one is missing (dropping every balance, which may then be stale). A database
// user without the right to create triggers leaves them missing.
void crear_disparadores_saldos(Conexion& c);
// Whether the table `tabla` (a name of the program's, never a user's) can be read on `c`.
bool existe_tabla(Conexion& c, const QString& tabla);
// Drops every balance and takes every month off the list, in one unit of work, so each is built
// again from the movements when asked for; `avisar` throws the database's failure, else it is passed over.
void descartar_saldos(Conexion& c, bool avisar);
// The columns a month's balance adds up of a movement line (`linea`: its alias, or NEW) joined to
// its header e, named art, alm, ubic, lote, conf (its group), q, cant, vs, vp, vx, qe, ve, fecha,
// id, prom and cp (1 for a priced entry, the kind the latest entry is taken from): the builder's
// derived table and the trigger on a new line read the same figures.
QString columnas_linea_saldo(const Conexion& c, const QString& linea);
// The condition that the line `linea` of header e is a priced entry.
QString entrada_con_precio_saldo(const QString& linea);

// The article search text (articulos_texto: each article's code, description, characteristic and
// references in one narrow row, kept by triggers on articulos): the searches that look for a text
// inside those columns read this small table instead of every article row. True when its
// triggers exist; without them the table may be stale and the searches read the articles.
bool indice_texto_articulos_presente(Conexion& c);
// Creates the triggers when one is missing and fills the table from the articles. A database
// user without the right to create triggers leaves them missing.
void crear_indice_texto_articulos(Conexion& c);

}  // namespace morvel
