// The SQLite extension of the program's rules: another SQLite client that loads it (the stock
// tool: `sqlite3 dbempresa.db`, then `.load <folder of the program>/morvel_sqlite`) compares the
// company file's texts with the collation its text columns name, and runs the function its
// triggers call, as the program does, so it can check, read, write and vacuum the file.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "core/db/registro_reglas_sqlite.h"

extern "C" {

int sqlite3_morvelsqlite_init(sqlite3* db, char** error, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    int r = morvel::registro_sqlite::registrar_cotejo(db);
    if (r == SQLITE_OK)
        r = morvel::registro_sqlite::registrar_como_columna(db);
    if (r != SQLITE_OK && error)
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(db));
    return r;
}

}
