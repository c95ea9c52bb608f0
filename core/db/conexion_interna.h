#pragma once
// What the source files of Conexion share among themselves; its users include conexion.h only.

#include <QAtomicInteger>
#include <QtGlobal>

class QDate;
class QSqlDatabase;
class QSqlError;
class QString;
struct sqlite3;

namespace morvel::conexion_interna {

// The program's count of schema changes: each connection marks the schema it knows with it.
extern QAtomicInteger<quint64> contador_marcas_esquema;

// Whether a date's year has four digits (written straight, without QDate::toString).
bool anio_de_cuatro_cifras(const QDate& d);

// The SQLite library's handle of a QSQLITE connection.
sqlite3* manejador_sqlite(const QSqlDatabase& db);

// The most telling text of an error: the server's, else the driver's, else the whole text.
QString texto_error(const QSqlError& e);

// Drops the statements and reads an SQLite connection keeps prepared (before it closes).
void olvidar_sentencias(const QString& conexion);

// Ends the reads still open on an SQLite connection's handle.
void finalizar_lecturas_sqlite(sqlite3* h);

}  // namespace morvel::conexion_interna
