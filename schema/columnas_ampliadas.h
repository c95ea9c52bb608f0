#pragma once

#include <QStringList>
// Columns that are declared too narrow for what the program stores in them. Both back ends use
// the wider declaration: on MariaDB `ampliar_columnas` changes an existing column, on SQLite the
// translated CREATE TABLE / ADD COLUMN declares the wider type from the start.

#include <QString>

#include <span>

namespace morvel {

struct ColumnaAmpliada {
    const char* tabla;
    const char* columna;
    const char* definicion;  // the whole MySQL column definition after the name
    const char* motivo;
};

std::span<const ColumnaAmpliada> columnas_ampliadas();

// The wider definition of a column when it is listed (table and column compared without case).
const ColumnaAmpliada* buscar_columna_ampliada(const QString& tabla, const QString& columna);

// True when a number column of type `tipo` (the server's name: "double", "float", "decimal") with
// `digitos` digits and `decimales` decimals (-1: it keeps every decimal its value has) holds what
// the column definition `definicion` declares: the same type, as many digits and as many decimals.
// Such a column keeps its own declaration on both back ends.
bool numero_basta(const QString& tipo, int digitos, int decimales, const char* definicion);

class Conexion;
// Gives the listed columns that are narrower their wider definition (MariaDB; SQLite columns are
// declared wide when they are created): one look-up of the listed tables' columns, then one ALTER
// TABLE per table that has any to change. Missing tables and columns are passed over; a failing
// ALTER TABLE throws ErrorBD.
void ampliar_columnas(Conexion& c);

// Indexes the lists do not create and the program's look-ups need. Names are unique in the whole
// database (SQLite keeps index names per database, not per table).
struct IndiceAgregado {
    const char* tabla;
    const char* nombre;
    const char* columnas;  // "col" or "col1, col2"
    const char* motivo;
    bool unico = false;    // a unique key (empty values are stored as NULL, which it allows more than once)
    bool solo_sqlite = false;  // SQLite's planner needs it; the server reads those rows otherwise
    // SQLite: the index holds only the rows this condition is true of (a partial index), so that
    // its planner never reads through it the rows it leaves out (for "col IS NULL": its statistics
    // keep one average of rows per value, which takes the many rows of no value for a few)
    const char* solo_filas_sqlite = nullptr;
    bool solo_servidor = false;  // the server's reads need it; on SQLite a wider index took its place (dropped there)
};

// The indexes crear_indices_agregados creates, in its order.
std::span<const IndiceAgregado> indices_agregados();

// Columns the lists never create that other modules read (a gap of the lists), added with
// their definition on both back ends.
struct ColumnaAgregada {
    const char* tabla;
    const char* columna;
    const char* definicion;  // MySQL column definition after the name
    const char* motivo;
};

// Tables the lists never create that a form of the program keeps (a gap of the lists), created
// with their MySQL statement (translated on SQLite) when missing.
struct TablaAgregada {
    const char* tabla;
    const char* creacion;  // CREATE TABLE IF NOT EXISTS ..., as MySQL text
    const char* motivo;
};

// MariaDB: a NOT NULL column that declares no default gets, as its declared default, the value the
// server's lenient mode gave an omitted column (0, '', the zero date, the first value of an enum).
// The statements of the program and of the lists leave such columns out of their INSERTs; SQLite
// declares the same defaults when it translates the lists, and the server's strict mode would
// otherwise refuse the row. A change of declared default only (no table rebuild). With `tablas`,
// only the columns of those tables (names compared without letter case); without, every table's.
void declarar_defectos_implicitos(Conexion& c, const QStringList& tablas = {});
// Creates the listed tables that are missing, adds the listed columns that are missing, widens the
// listed columns still narrow (a company whose lists ran before a column was listed), creates the
// listed indexes that are missing, then declares the implicit defaults.
// Run at the end of company creation and of every start-up upgrade.
void completar_estructura_agregada(Conexion& c);
// Creates the listed indexes that are missing (both back ends). A table or column that does not
// exist is passed over, and so is a unique key that the stored rows already break (the program's
// own checks still refuse a repeated value).
void crear_indices_agregados(Conexion& c);

}  // namespace morvel
