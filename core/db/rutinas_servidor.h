#pragma once
// Stored procedures kept as one statement each: created on MariaDB under their names and called
// there; on SQLite the program runs the same statement itself with the values bound. The
// statement names an argument as ":name" (p_name inside the procedure). Empty texts travel as
// empty texts, never as NULL. Database errors reach the caller as ErrorBD.

#include <QStringList>
#include <QVariantList>

namespace morvel {

class Conexion;
class Recordset;

struct RutinaServidor {
    const char* nombre;
    const char* argumentos;  // "desde VARCHAR(10), hasta VARCHAR(10)", in call order
    const char* cuerpo;
    // When given, the first argument is a row id: 0 runs this statement, any other id the body.
    const char* cuerpo_nuevo = nullptr;
};

// MariaDB: drops and creates each procedure (false when one could not be created); SQLite:
// nothing to create.
bool crear_rutinas_servidor(Conexion& c, const RutinaServidor* desde, const RutinaServidor* hasta);

// Opens the rows the routine returns on `rs`.
// `desplazable` as in Recordset::abrir.
void abrir_rutina_servidor(Recordset& rs, Conexion& c, const RutinaServidor& r, const QVariantList& valores = {},
                           bool desplazable = false);
// Runs a routine that returns no rows.
void ejecutar_rutina_servidor(Conexion& c, const RutinaServidor& r, const QVariantList& valores);

// The values with every null text made an empty text.
QVariantList valores_sin_nulos(QVariantList valores);

// The CREATE PROCEDURE text of the routine.
QString texto_rutina_servidor(const RutinaServidor& r);

}  // namespace morvel
