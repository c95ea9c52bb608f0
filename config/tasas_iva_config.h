// The IVA rate periods of `iva` as the IVA window keeps them. The same table holds the dated
// dollar rates (letter "$"), which belong to the dollar-rate window: nothing here writes or
// changes a "$" row (the window may still delete one, as any other row).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace morvel {

class Conexion;

struct TasaIva {
    int id = 0;
    QString letra;               // Tipoiva
    QDate desde;                 // fechad
    std::optional<QDate> hasta;  // fechah; none: open-ended
    double valor = 0;
};

// The letters the IVA window offers, in this order.
const QStringList& letras_iva();

// Every row of `iva` ordered by id, "$" rows included. Throws ErrorBD.
std::vector<TasaIva> leer_tasas_iva(Conexion& c);

// Checks of a save, in order; empty when it may go on: no letter ("Debe especificar un tipo
// de IVA"), a letter the window does not offer, and a chosen row that is a dollar rate.
QString validar_tasa_iva(int id, const QString& letra);

// Inserts the period (id 0) or updates the row with that id. Returns the id saved. Run
// validar_tasa_iva first. Writes no audit row. Throws ErrorBD.
int guardar_tasa_iva(const TasaIva& t);

// Deletes the row. Writes no audit row. Throws ErrorBD.
void eliminar_tasa_iva(int id);

}  // namespace morvel
