// The projection of balances by due date that the receivables and payables summaries share: a
// row a client or supplier with its balance spread over the overdue ranges, and the totals row.
#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

class Hoja;

// The day range of the projection and the payment schedule for the days a document is overdue:
// 0 "Período" (0 or less), 1 "1-7 Días", 2 "8-15 Días", 3 "16-30 Días", 4 "30-45 Días",
// 5 "45-60 Días", 6 ">60 Días".
int rango_vencimiento(int dias_vencidos);
extern const char* const kRangosVencimiento[7];

// Fills the projection sheet: columns A (key) and B (name), the seven ranges in C to I and their
// sum in J. The documents come grouped by their key; a key whose ranges add up to zero writes
// no row.
class ProyeccionVencimientos {
public:
    // Clears the sheet and writes the column titles in row 6 (`rangos` the seven range
    // titles, `total` the last column's) and the report heading `titulo`.
    ProyeccionVencimientos(Hoja& h, const QString& titulo, const QStringList& rangos, const QString& total);
    // The documents that follow belong to `clave`: a new key writes the row of the one before.
    void cambiar(const QString& clave, const QString& nombre);
    // Adds a document's balance to the range of its overdue days.
    void sumar(int dias_vencidos, double saldo);
    // Writes the last key's row and the bold totals row ("Totales " + `simbolo`).
    void terminar(const QString& simbolo);
    // The rows written and the sum of their balances.
    int filas() const { return filas_; }
    double saldo() const { return saldo_; }

private:
    void escribir_fila();

    Hoja& h_;
    QString clave_, nombre_;
    double rangos_[7] = {};
    int filas_ = 0;
    double saldo_ = 0;
};

}  // namespace morvel
