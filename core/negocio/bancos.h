// Bank and cash-account figures (receipts minus payments) and the lookups of banks, accounts
// and payees. Nothing is written.
#pragma once

#include <QDate>
#include <QString>

class QComboBox;

namespace morvel {

// Book balance of the account: movements dated up to the day. Errors reach the caller.
double saldo_banco_a_fecha(const QString& cuenta, const QDate& fecha);
// Reconciled balance: movements reconciled up to the day.
double saldo_conciliado_banco(const QString& cuenta, const QDate& fecha);
// Reconciled net of the month of the date: movements dated in that month and reconciled.
double neto_conciliado_banco_mes(const QString& cuenta, const QDate& fecha);
// Movements dated up to the day and not reconciled by then: kind 1 the receipts (positive),
// kind 0 the payments (negative).
double transito_no_conciliado_banco(const QString& cuenta, quint8 clase, const QDate& fecha);
// The statement balance of traspaso().banco_cuenta for the day; 0 when none. A failure shows the
// warning box and gives 0.
double saldo_estado_cuenta_banco(const QDate& fecha);
// Balance of the cash and bank accounts of the chart before the day (hasta 0) or up to it
// (hasta 1), of one bank account when `cuenta` is not empty, converted to a currency when
// `moneda` is above 0 (entries without a conversion row for it left out).
double saldo_cuentas_banco_caja(const QDate& fecha, quint8 hasta, const QString& cuenta, int moneda);

// Lookups; empty text when there is no row. Errors reach the caller.
QString nombre_beneficiario(int id);
QString buscar_nombre_banco(int id);
QString descripcion_cuenta_bancaria(const QString& cuenta);
// `cual` true: the account's id_banco; false: its ledger account cc_banco.
QString buscar_datos_cuenta_bancaria(const QString& cuenta, bool cual);

// Fills two combos kept in step (names and ids): kind 0 the banks, kind 1 the bank and cash
// accounts, after a first item "(Todos)"/"0" (con_todos) or an empty one; nothing is selected.
// A failure shows the warning box and leaves the combos as far as they were filled.
void cargar_combos_bancos(QComboBox* nombres, QComboBox* ids, quint8 clase, bool con_todos);

}  // namespace morvel
