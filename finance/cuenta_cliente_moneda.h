// The client account listing seen in another currency.
#pragma once

#include "core/negocio/cuenta_cliente.h"

#include <QDate>

namespace morvel {

class Conexion;

// Converts the listed documents into currency `moneda` (mon_id, above 0): each document at the
// rate stored with it for that currency (else that currency's rate of `fecha`, else of today);
// a document that yields no rate keeps the rate of the one before it. Amounts, the balance
// (rounded to cents, counted only when above 0) and the listed status (on the converted balance
// without debit notes and IGTF) follow; a document that is annulled stays so. The advance balance
// is converted at the currency's current rate (`tasa_actual`, `operacion_actual`), which is left
// in force in mm_tasa and mm_operacion. The stored statuses were written on the base amounts by
// the listing and are not touched. Errors reach the caller.
void convertir_cuenta_cliente_moneda(Conexion& c, CuentaCliente& cuenta, int moneda, const QDate& fecha, double tasa_actual,
                                     const QString& operacion_actual);

}  // namespace morvel
