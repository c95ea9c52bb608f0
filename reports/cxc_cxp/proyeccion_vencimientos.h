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
// The ranges' names, as column titles.
QStringList titulos_vencimiento();

// How the projection stands on its sheet.
struct FormatoProyeccion {
    // Empty: the projection is the whole sheet, its column titles in row 6 kept in view.
    // Otherwise it is a section of a longer sheet under this bold heading, and its totals add
    // from the titles row down.
    QString seccion;
    // A section that starts the sheet (cleared, with the report heading); otherwise it goes
    // below what the sheet holds.
    bool hoja_nueva = true;
    // An 11th column, of width 0, with the code each row was given (`cambiar`).
    bool columna_codigo = false;
};

// Fills the projection sheet: columns A (key) and B (name), the seven ranges in C to I and their
// sum in J. The documents come grouped by their key; a key whose ranges add up to zero writes
// no row.
class ProyeccionVencimientos {
public:
    // Writes the column titles (`rangos` the seven range titles, `total` the last column's) and,
    // on a new sheet, clears it first and writes the report heading `titulo`.
    ProyeccionVencimientos(Hoja& h, const QString& titulo, const QStringList& rangos, const QString& total,
                           const FormatoProyeccion& formato = {});
    // The documents that follow belong to `clave`: a new key writes the row of the one before.
    // `codigo` goes in the code column.
    void cambiar(const QString& clave, const QString& nombre, const QString& codigo = {});
    // Adds a document's balance to the range of its overdue days.
    void sumar(int dias_vencidos, double saldo);
    // Writes the last key's row and the bold totals row, `etiqueta` in column B.
    void terminar(const QString& etiqueta);
    // The rows written and the sum of their balances.
    int filas() const { return filas_; }
    double saldo() const { return saldo_; }

private:
    void escribir_fila();

    Hoja& h_;
    FormatoProyeccion formato_;
    int fila_titulos_ = 0;
    QString clave_, nombre_, codigo_;
    double rangos_[7] = {};
    int filas_ = 0;
    double saldo_ = 0;
};

}  // namespace morvel
