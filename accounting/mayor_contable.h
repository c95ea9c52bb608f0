// Routines shared by the ledger and financial-statement reports: the level list of the chart,
// the subtotal of a parent account over the detail accounts listed, one row of four figures on
// the report sheet, and an account's amount taken from the rows the statements load.
#pragma once

#include <QList>
#include <QString>

class QComboBox;

namespace morvel {

class Conexion;
class Hoja;

// Fills the combo: item 0 "0" (all levels), then one item per level of the chart; each item is
// the level number, 500 blanks and the level's code length (callers read the last 10
// characters, trimmed). Returns the code length of each level, shortest first.
QList<int> llenar_combo_niveles_cuenta(Conexion& c, QComboBox* combo);

// One detail account the ledger has listed.
struct SaldoMayor {
    QString cuenta;
    double anterior = 0;
    double debe = 0;
    double haber = 0;
};
// Sums of the accounts whose code begins with `cuenta` (trimmed).
SaldoMayor totalizar_cuenta_en_arreglo_saldos(const QList<SaldoMayor>& cuentas, const QString& cuenta);

// Row `fila` (from 0) of figures from column offset + 1: balance before (its absolute value when
// it rounds to 0.00), debit, credit and the resulting balance; bold, with a top rule up to the
// next-to-last column, when `total`; font size 8 when `pequena`.
void escribir_fila_mayor(Hoja& h, int fila, bool total, int desplazamiento, bool pequena, double anterior, double debe,
                         double haber);

// A row of the statements' arrays: the account code and an amount (a line's amount, or an
// account's balance before the period, 0 when Null).
struct MontoCuenta {
    QString cuenta;
    double monto = 0;
};
// The amount of the account over the rows: with `detalle` the rows of exactly that code, else the
// rows whose code begins with it; each multiplied ("*") or divided by the term's number.
double sumar_cuenta_en_movimientos_periodo(const QString& cuenta, bool detalle, const QList<MontoCuenta>& filas,
                                           const QString& factor);
double sumar_cuenta_en_movimientos_acumulados(const QString& cuenta, bool detalle, const QList<MontoCuenta>& filas,
                                              const QString& factor);

}  // namespace morvel
