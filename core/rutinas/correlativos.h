// Counters of cy_correlativos, next codes after the highest code of a table, and the last
// integer keys of the movement and relation headers.
//
// Two workstations must never take the same number. The readers below only propose a
// number; a caller that stores one uses reservar_correlativo (counters: the counter is
// advanced with a compare-and-set update, so a second workstation moves on to the next
// value) or insertar_con_numero_libre (codes and keys: the row is inserted with the proposed
// number and, when the table's key rejects it as taken, the next one is proposed again).
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace morvel {

class Conexion;
class ErrorBD;

// ---- counters of cy_correlativos
// Next value of a counter keeping its width, or the counter's default start when it is Null
// or "N/A" ("000001" codart, "000000001" codpro, "0000000001" numcompra/numventa, "N/A"
// comping, "" otherwise). Database errors reach the caller.
QString siguiente_correlativo(const QString& columna);
// Stores the value used; a failure shows the warning box with the error's description.
void guardar_correlativo(const QString& columna, const QString& valor);
// Takes the next value of a voucher or deposit counter (comping, compegr, corefec) and stores
// it in one step, safe against another workstation doing the same. The successor is that of
// siguiente_correlativo, which is returned as it gives it (a stored "0000043" gives
// "0000044"; the caller formats it to its own width); the counter keeps the plain number
// taken, without leading zeros ("44"). "N/A" for a counter that is off (comping) is returned
// and the counter left unchanged; "" when the counter gives no number (Null or "N/A" of
// compegr or corefec), and the counter then holds "0". Call it inside the saving
// transaction. Throws ErrorBD.
QString reservar_correlativo(const QString& columna);

// ---- code successors
// Increments the numeric tail of texto keeping the width `ancho` (see the developers' guide).
// Throws ErrorBD ("Desbordamiento") when the tail exceeds the 32-bit range, as every caller
// traps the program's failures.
QString incrementar_correlativo(const QString& texto, int ancho);
int largo_prefijo_no_numerico(const QString& texto, int n);
QString incrementar_codigo_alfanumerico(const QString& codigo);
QString incrementar_codigo_con_prefijo(const QString& codigo, const QString& plantilla);
QString valor_numerico_codigo(const QString& codigo);

// ---- next codes from the highest code of a table (as text, without padding)
QString siguiente_codigo_cliente(const QString& base = {});
QString siguiente_codigo_proveedor();
QString siguiente_codigo_proveedor_prefijo(const QString& plantilla);
QString siguiente_codigo_articulo(const QString& grupo, const QString& plantilla);
QString siguiente_comprobante_egreso(const QString& forma, const QString& banco);
int siguiente_codigo_activo_fijo();
// Next cash receipt number of the account traspaso().banco_cuenta; 0 on any failure.
int siguiente_nro_mov_efectivo();

// ---- last integer keys (0 for an empty table); the caller adds 1
int ultimo_id_relacion_materiales();
int ultimo_id_compromiso();
int ultimo_id_relacion_gastos();
int ultimo_id_centro_costo();
int buscar_ultimo_id_mov_inv();
int buscar_ultimo_id_mov_cxp();
int buscar_ultimo_id_mov_cxc();

// ---- taking a number safely
// True when the error is a key violation (the number or code is taken already).
bool es_clave_duplicada(const ErrorBD& e);
// Proposes a number with `siguiente`, inserts the row with `insertar` and, when the table's
// key rejects the number as taken by another workstation, proposes again (up to `intentos`
// times). Returns the number stored; other errors, and the last rejection, reach the caller.
QString insertar_con_numero_libre(const std::function<QString()>& siguiente,
                                  const std::function<void(const QString&)>& insertar, int intentos = 10);

// ---- series locks: a numbered save takes its series' lock first, before it reads the highest
// number, so that two workstations saving at once queue instead of deadlocking. Order when one
// save takes both: the document type first, then the movements. Each holds until the
// transaction ends (and does nothing outside one).
// The row of the document type in `tipo_doc`.
void bloquear_serie_documento(const QString& tipo_doc);
// The company's counters row (`cy_correlativos`), which serialises the stock movement numbers.
void bloquear_serie_movimientos();

}  // namespace morvel
