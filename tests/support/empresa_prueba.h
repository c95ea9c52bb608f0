// A fresh company database for one test, on the back end of the run. It opens the session's
// connection on it (with the dialect pieces of the back end) and removes it at the end.
#pragma once

#include <QStringList>

#include "core/db/conexion.h"

#include <QString>
#include <functional>

namespace morvel::prueba {

enum class Esquema {
    Vacia,     // an empty database
    Completa,  // a whole new company, as company creation leaves it
    Iniciada,  // a new company that has been started (the start-up upgrade has run and passed)
};

class EmpresaPrueba {
public:
    explicit EmpresaPrueba(Esquema esquema = Esquema::Vacia);
    ~EmpresaPrueba();
    EmpresaPrueba(const EmpresaPrueba&) = delete;
    EmpresaPrueba& operator=(const EmpresaPrueba&) = delete;

    Conexion& conexion();
    Backend backend() const { return backend_; }
    // SQLite: the file; MariaDB: the database name.
    QString nombre() const { return nombre_; }
    // Opens another connection on the same database (a second workstation).
    void abrir_otra(Conexion& otra) const;

    // How a complete company is built on an empty database: company creation's lists. It runs once
    // (per test process on SQLite, per test executable and run on MariaDB); each test gets a copy.
    static std::function<void(Conexion&)>& constructor_completa();
    // How a started company is built (a complete one, then the start-up upgrade).
    static std::function<void(Conexion&)>& constructor_iniciada();
    // When set, this process's tests that ask for a complete company get a started one. The
    // started company has a template of its own, so the processes of one executable that do
    // and do not set it never share a template built the other way.
    static bool& completa_como_iniciada();

private:
    Backend backend_;
    QString nombre_;
    QString carpeta_;
};

// Parameters of the private MariaDB server of the test run (root, no password).
ParametrosMysql servidor_prueba();

// An injected failure: a trigger named `nombre` that refuses every INSERT, UPDATE or DELETE
// (`evento`) on `tabla`, or only the rows for which `condicion` (SQL over NEW, or OLD for a
// DELETE) holds, with the message "falla inyectada". The same on both back ends.
void crear_disparador_falla(Conexion& c, const QString& nombre, const QString& evento, const QString& tabla,
                            const QString& condicion = {});

// A read that fails part way: the table `tabla` is renamed `<tabla>_filas` and a view of its name
// gives its rows, failing at each row for which `condicion` (SQL over the table's columns) holds.
// SQLite steps a read as its rows are read, so the rows before that row are read first; MariaDB
// reads the whole result as the statement runs, so there the read fails before its first row.
// Only reads are left to the table; texto_lectura_fallida gives the driver's text of the failure.
void crear_lectura_fallida(Conexion& c, const QString& tabla, const QString& condicion);
QString texto_lectura_fallida(const Conexion& c);

// The movement lines of the headers not annulled, in their order, each as
// "document|place|article|quantity|price|average": the document from the header's column
// `documento` (mi_nro_fc, mi_nro_fv), the place counted from the first such line's id, and the
// three figures as their doubles' bits in hex, so that two runs compare to the last bit.
QStringList lineas_movimiento_vigentes(const QString& documento);
// Every article as "code|stock|cost", the figures as their doubles' bits in hex, by code.
QStringList existencias_articulos();

// Forgets the complete-company templates of this test process (the runner calls it at the end).
void limpiar_plantillas();

}  // namespace morvel::prueba
