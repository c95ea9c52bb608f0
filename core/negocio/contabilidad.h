// Ledger balances, the result of a period, account lookups, and the translation between ids
// and descriptions of cost centres and works.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace morvel {

class Hoja;

// Debit minus credit of the account and its sub-accounts (codes that begin with it, present in
// plan_cuentas) over the entries dated before the day. Errors reach the caller.
double saldo_anterior_cuenta(const QString& cuenta, const QDate& fecha);
// Debit minus credit of exactly this account over the entries dated up to the day.
double saldo_cuenta_a_fecha(const QString& cuenta, const QDate& fecha);
// Result of the period over the income-statement accounts. `factor` is an operator ("*" or "/")
// and a number with a decimal point, applied to the sum; with "*1" and a currency above 0 the
// lines are converted to that currency instead. A result from −0.5 to 0.5 gives exactly 0.
// A failure shows the warning box and gives 0.
double resultado_ejercicio_periodo(const QDate& desde, const QDate& hasta, bool con_cierre, bool con_reajuste,
                                   int moneda, const QString& factor);

// A failure shows the warning box and gives false.
bool existe_cuenta_contable(const QString& cuenta);
// "NO ESPECIFICADA" when the account does not exist. Errors reach the caller.
QString buscar_descripcion_cuenta_contable(const QString& cuenta);
QString cuenta_cxc_serie_contrato(const QString& serie);
QString cuenta_contable_trabajador(int clase, int id_trabajador);
// The journal text of a receipt (kind 0) or payment (kind 1): party name, a blank and the
// line's description; empty text when none or on any failure (no message).
QString concepto_movimiento_pago(int id_mov, quint8 clase);

// Cost centres and works by id and description; empty text or 0 when none. A failure shows the
// warning box and gives the empty value.
QString buscar_descripcion_centro_costo(const QVariant& id);
int buscar_id_centro_costo(const QVariant& descripcion);
int buscar_id_obra(const QVariant& descripcion);
QString buscar_descripcion_obra(const QVariant& id);
// The worker's cost centre (its department's, else its employee type's when above 0), also left
// in traspaso().obra_id (Null when none).
QString buscar_centro_costo_trabajador(int id_trabajador);

// Drop-down list of a sheet cell: the cost centres linked to the account (every linked one
// when `todos`), or the works of a cost centre (every works when it is not a number above 0).
void cargar_lista_centros_costo_celda(const QString& cuenta, int fila, int columna, Hoja& grilla, bool todos);
void cargar_lista_obras_celda(int fila, int columna, Hoja& grilla, const QVariant& centro_costo);

}  // namespace morvel
