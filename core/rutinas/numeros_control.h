// Control numbers of sales documents, withholding voucher numbers and cheques.
#pragma once

#include <QString>

namespace morvel {

// Last control number of the type's running counter (0 when none). When the type shares the
// numbering of another (td_aplica), that type is read and `tipo` receives it. A type without a
// row in tipo_doc reads 0; with `exigir_tipo` it fails instead (ErrorBD: no current record), for
// a caller whose rule is that a series must exist.
int nro_control_actual_tipo_doc(QString& tipo, bool exigir_tipo = false);
// Lowest free control number of the series' pool (0 when none is left). A type without a
// series of its own is replaced by traspaso().documento_tipo, also in `serie`.
int buscar_nro_control_libre_serie(QString& serie);
// Whether the pool holds any control number (used or not) for traspaso().documento_tipo.
bool existe_serie_nro_control_actual();

// Taking a control number safely against another workstation, inside the saving
// transaction. Pool: marks the lowest free number of `serie` as used by `numero_documento`
// and returns it (0 when none is left). Counter: advances td_nro_control of the type (or the
// type it shares) and returns the new number.
int tomar_nro_control_serie(const QString& serie, const QString& numero_documento);
int tomar_nro_control_tipo_doc(QString& tipo);
// The same when the caller has read the type's td_aplica already (`aplica_leida`, as stored):
// the first attempt does not read it again.
int tomar_nro_control_tipo_doc(QString& tipo, const QString& aplica_leida);
// The same when the caller has also read the type's td_nro_control (`contador_leido`, Null as
// 0) in its transaction, with the row locked: a type keeping its own counter does not read it
// again on the first attempt.
int tomar_nro_control_tipo_doc(QString& tipo, const QString& aplica_leida, int contador_leido);

// Next voucher number: 0 ISLR (10 digits), 1 IVA sequence (8 digits, the caller puts the
// "YYYYMM" period in front), 2 municipal (5 digits); "" on failure or another kind.
QString siguiente_nro_comprobante_retencion(int tipo);
// The same reading, for a caller inside its saving transaction: errors reach the caller.
QString leer_siguiente_nro_comprobante_retencion(int tipo);

// Lowest unused cheque of the account (0 when none).
int buscar_siguiente_cheque_libre(const QString& cuenta);
// True when the number is already recorded on the account (the warning with the existing
// movement has then been shown). A failed check answers false, with no message.
bool existe_cheque_registrado(const QString& numero, const QString& cuenta, const QString& tipo_mov);

}  // namespace morvel
