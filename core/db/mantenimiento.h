// Upkeep of a company database that the program does on its own: the SQLite page cache and
// memory map of a connection, and the planner statistics the stock queries rely on.
#pragma once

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
// Creates them when one is missing (dropping every balance, which may then be stale). A database
// user without the right to create triggers leaves them missing.
void crear_disparadores_saldos(Conexion& c);

}  // namespace morvel
