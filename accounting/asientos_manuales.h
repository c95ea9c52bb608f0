// Saving and deleting a journal entry entered by hand (the entry form FrmAsientos), under the
// closing rules, through the journal writer.
#pragma once

#include "accounting/diario.h"

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

inline const QString kAsientoNuevo = QStringLiteral("(Nuevo)");

struct LineaAsientoManual {
    QString cuenta;
    QString descripcion;
    QDate fecha;           // null: the entry date
    QString centro_costo;  // description; a cost centre that none has is saved as none
    QString documento;
    double debe = 0;
    double haber = 0;
    int registro = 0;      // das_registro of a stored line; 0 for a new one
};

struct AsientoManual {
    QString numero;  // kAsientoNuevo for a new entry
    int id = 0;
    QDate fecha;
    QString modulo;
    QString descripcion;
    bool cierre = false;
    bool plantilla = false;
    bool reajuste = false;
    std::vector<LineaAsientoManual> lineas;
    QString titulo = QStringLiteral("Asientos");  // the form's caption, named by the audit row
};

// The date tests of a save or a deletion: empty when the date may be written, else the message
// to show. `informacion` tells the closing refusal (an information box) from the others.
struct ControlFechaAsiento {
    QString mensaje;
    bool informacion = false;
    bool ok() const { return mensaje.isEmpty(); }
};
// The last closing (the date must be later than it), the administrative period and the
// accounting month. With `solo_periodos` the closing test is skipped.
ControlFechaAsiento controlar_fecha_asiento(const QDate& fecha, bool solo_periodos = false);

// Saves the entry in one unit of work with its audit row: a new one is numbered by the
// journal writer; a stored one keeps its number and day sequence. Returns its numbering.
// A line without an account or with one the chart does not hold is refused first
// (CodigoNoValido: "La cuenta contable "X" del renglón 2 no existe"). Errors reach the caller and
// leave nothing written.
NumeroAsiento guardar_asiento_manual(Conexion& c, const AsientoManual& a);
// Deletes the entry with id `id` and releases its documents, in one unit of work with its
// audit row (naming `titulo`, the form's caption). False when no entry has that id.
bool eliminar_asiento_manual(Conexion& c, int id, const QString& titulo = QStringLiteral("Asientos"));
// The grid's Delete key: the stored line `registro` of the entry `id` deleted at once, on its own
// (a row not yet saved, key 0, names no line).
void eliminar_renglon_asiento(Conexion& c, int id, int registro);

}  // namespace morvel
