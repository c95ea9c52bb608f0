// A fresh company database for one test, on the back end of the run. It opens the session's
// connection on it (with the dialect pieces of the back end) and removes it at the end.
#pragma once

#include "core/db/conexion.h"

#include <QString>
#include <functional>

namespace morvel::prueba {

enum class Esquema {
    Vacia,     // an empty database
    Completa,  // a whole new company, as company creation leaves it
    Iniciada,  // a new company after its first start (the start-up upgrade has run)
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
    // When set, this process asks for a started company wherever it asks for a complete one. On
    // MariaDB the templates are shared by the processes of an executable: a process that wants a
    // started company under the name Completa must not take (or build) the plain one.
    static bool& completa_es_iniciada();

private:
    Backend backend_;
    QString nombre_;
    QString carpeta_;
};

// Parameters of the private MariaDB server of the test run (root, no password).
ParametrosMysql servidor_prueba();

// Forgets the complete-company templates of this test process (the runner calls it at the end).
void limpiar_plantillas();

}  // namespace morvel::prueba
