// IVA rates and the dollar rate at a date, withholding concepts and the book's transaction type.
#pragma once

#include <QDate>
#include <QString>

class QComboBox;

namespace morvel {

// Percentage of the tax letter valid at the date (0 for "E", none, or a failure, which shows
// the warning box). Of two rates valid from the same day, the later entered (greater Id) wins.
double porcentaje_iva_vigente(const QString& letra, const QDate& fecha);
// The same, a failed read reaching the caller with no box.
double leer_porcentaje_iva(const QString& letra, const QDate& fecha);
// Dollar rate valid at the date, rounded to four decimals; 01/01/1900 asks for the newest.
double tasa_dolar_vigente(const QDate& fecha);

// Withholding concepts: tipo 1 ISLR (ret_islr), any other IVA (ret_iva). Not found: 0 / "".
// A Null value of a found concept, and database errors, reach the caller.
double porcentaje_retencion(int id, int tipo);
double monto_minimo_retencion(int id, int tipo);
QString descripcion_retencion(int id, int tipo);
QString cuenta_contable_retencion(int id, int tipo, int lado);
// Empties the description and id combos and fills them in parallel, each from an empty item
// (tipo 1 ISLR, 0 IVA; others: nothing); neither selects an item. A form that keeps the concept
// it had chosen chooses it again itself.
void cargar_conceptos_retencion(QComboBox* descripciones, QComboBox* ids, int tipo);
// Fills the combo with the concepts of ret_islr or ret_iva, each with its ret_id as data.
void cargar_retenciones_por_tabla(QComboBox* combo, const QString& tabla);
QString descripcion_concepto_retencion(int id, const QString& tabla);

// "04 -Anul" annulled, "01 -Reg" ordinary, "02 -Comp" debit note, "03 -Ajus" credit note.
QString tipo_transaccion_libro(const QString& estatus, bool nota_credito, bool nota_debito);

}  // namespace morvel
