#pragma once
// Creating a company database: on a MariaDB server (a new database) or as an SQLite company
// (the folder "PVN <name>" in the data folder holding dbempresa.db). Both get the same lists:
// the base tables, their foreign keys, the default rows and the structure update list.

#include <QString>

#include <functional>

class QDate;

namespace morvel {

class Conexion;

// Progress: the list that runs ("T" base tables, "K" foreign keys, "D" default rows, "A" the
// structure update), the statements done and the list's size. Called before each statement (of
// the structure update, before each step that shows its text); a callback that throws ErrorBD
// stops the creation as a failing statement would.
using AvanceCreacion = std::function<void(const QString& lista, int hecho, int total)>;

// Milliseconds taken by each list, and the statements with no SQLite meaning that were skipped.
struct TiemposCreacion {
    qint64 tablas = 0;
    qint64 claves = 0;
    qint64 datos = 0;
    qint64 actualizacion = 0;
    int omitidas = 0;
};

// The initial password of the default user of a new company: a setting (application "Corvina",
// section "CrearEmpresa", key "ClaveInicial"), "R4MPLOT9" unless it has been changed. It is
// stored in the company only as a salted hash.
QString clave_inicial_empresa();
void fijar_clave_inicial_empresa(const QString& clave);

// Whether a typed name may be (part of) a database or company folder name: not empty (unless
// `vacio_admitido`), letters, digits and the characters _ $ - (the name becomes a database
// identifier, a folder, a data-source name and a value of the connection texts, which other
// characters would break). `mensaje` gets the text shown to the user.
bool nombre_empresa_valido(const QString& nombre, QString* mensaje = nullptr, bool vacio_admitido = false);

// Gives the new, empty database that `c` is open on the whole company structure and its default
// rows. The base tables and the default rows stop at their first failing statement (ErrorBD);
// failing foreign keys are passed over. On SQLite the base tables (with their foreign keys) and
// the default rows are made in one transaction.
TiemposCreacion crear_estructura_empresa(Conexion& c, const AvanceCreacion& avance = {});

// What the structure lists leave out for a new company's first day, run at the end of
// crear_estructura_empresa: its single (default) user gets every menu code and the right to
// move stock, and the IVA rates in force ("A" 16 %, "B" 8 %, "C" 31 %) start on 01/09/2018,
// when the general rate became 16 %, the lists' open 2009 rates ending the day before (the
// right and the rates in one unit of work).
void preparar_primer_dia(Conexion& c);

// Creates the database `nombre_base` on the server that `servidor` is open on (with no database
// selected), builds it through sesion().conexion2 and closes conexion2. On a failure after the
// database was made, it is dropped again (only the one this call made, never one that existed
// before); the ErrorBD carries the database's own message. `servidor` stays open.
TiemposCreacion crear_base_datos_empresa(Conexion& servidor, const QString& nombre_base,
                                         const AvanceCreacion& avance = {});
// The same on the server that sesion().conexion is open on.
TiemposCreacion crear_base_datos_empresa(const QString& nombre_base, const AvanceCreacion& avance = {});

// Creates the SQLite company `nombre_carpeta` ("PVN ALFA"): the folder in the data folder and its
// dbempresa.db. Refuses a folder that already holds dbempresa.db. On a failure it removes the
// folder when this call made it (or else only the files it made). Gives the database file.
QString crear_empresa_sqlite(const QString& nombre_carpeta, const AvanceCreacion& avance = {},
                             TiemposCreacion* tiempos = nullptr);

// The ODBC data source of a new company (a user data source of unixODBC); no password is ever
// written into it. False, with the reason in `error`, when the driver manager refuses it or a
// data source of that name opens another company (it is left as it is). On a server, the
// password `clave` that the server accepted for `usuario` is kept by the station
// (core/db/claves_servidor.h), whatever becomes of the data source (one it cannot keep is asked
// for at the login).
bool registrar_fuente_empresa_mysql(const QString& nombre_fuente, const QString& servidor, const QString& usuario,
                                    const QString& clave, const QString& base_datos, QString* error = nullptr);
bool registrar_fuente_empresa_sqlite(const QString& nombre_fuente, const QString& archivo, QString* error = nullptr);

}  // namespace morvel
