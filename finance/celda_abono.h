// The "Abono" column of the grids that spread an amount over documents (payment out of an
// advance, payment distribution): a number cell shown and edited the regional way through the
// grid's cell editor, which takes amounts from 0 up to the row's balance.
#pragma once

class QTableWidget;

namespace morvel {

// Gives the grid the program's cell editor with `columna` as a number column, and holds every
// amount typed there between 0 and its row's balance.
void preparar_columna_abono(QTableWidget* grilla, int columna);
// Puts the cell of row `fila` holding `monto` (held between 0 and `saldo`, the row's balance).
void poner_celda_abono(QTableWidget* grilla, int fila, int columna, double saldo, double monto);
// Sets the amount of an existing cell, held between 0 and its balance.
void fijar_monto_abono(QTableWidget* grilla, int fila, int columna, double monto);
// The amount of the cell; 0 when the row has none.
double monto_abono(const QTableWidget* grilla, int fila, int columna);

}  // namespace morvel
