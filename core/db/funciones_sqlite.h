// MySQL functions used by shared SQL, registered on SQLite connections.
#pragma once

struct sqlite3;

namespace morvel {
void registrar_funciones_mysql(sqlite3* db);
}
