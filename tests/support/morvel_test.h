// Test registration. Declare each test class on a line of its own at file scope:
//   MORVEL_TEST(Clase)      runs once
//   MORVEL_TEST_DB(Clase)   runs once per back end (CTest passes "sqlite" or "mariadb")
//   MORVEL_TEST_MARIADB(Clase)  runs on the private MariaDB server only
#pragma once

#include "core/db/conexion.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/guion_ui.h"

#include <QObject>
#include <QTest>

namespace morvel::prueba {

using Fabrica = QObject* (*)();
int registrar(const char* nombre, Fabrica fabrica);

// The back end of this run (SQLite when the test is not a database test).
Backend backend();
bool es_mariadb();
// A folder of this test process, removed at its end.
QString carpeta_temporal();

}  // namespace morvel::prueba

#define MORVEL_TEST(Clase)                                                                       \
    static const int morvel_registro_##Clase [[maybe_unused]] =                                  \
        ::morvel::prueba::registrar(#Clase, []() -> QObject* { return new Clase; });
#define MORVEL_TEST_DB(Clase) MORVEL_TEST(Clase)
#define MORVEL_TEST_MARIADB(Clase) MORVEL_TEST(Clase)
