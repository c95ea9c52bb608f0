// The dollar rates: dated rows of `iva` under the type "$" ("Tasa 1" in valor, "Tasa 2" in
// valor2), listed, added, corrected and deleted by the form "Dólar $".
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace morvel {

class Conexion;

struct TasaDolar {
    int id = 0;
    QDate fecha;
    double valor = 0;
    double valor2 = 0;
};

// Newest first: by date, then by id, both descending.
QList<TasaDolar> listar_tasas_dolar(Conexion& c);

// Corrects the row `id` (its rates and date; fechah stays), or, when no row has that id, adds a
// new rate: the open rows (fechah Null) are closed with the present moment and the new row is
// inserted, both in one transaction. Writes the audit row "Modificó el dólar con valor " /
// "Registró el dólar con valor " followed by `texto_tasa1`. Returns true for a correction.
// Database errors reach the caller; a failure leaves nothing written.
bool guardar_tasa_dolar(Conexion& c, int id, const QDate& fecha, double valor, double valor2, const QString& texto_tasa1);

// Deletes the row `id` (no other row changes) and writes the audit row.
void eliminar_tasa_dolar(Conexion& c, int id, const QString& texto_tasa1, const QDate& fecha);

}  // namespace morvel
