// Numbers in use in the document series, and small lookups of one value by its key that
// the document, stock, contract, bank and works forms call.
#pragma once

#include <QString>
#include <QVariant>

namespace morvel {

// The highest number in use of a series: kind 1 `numero` of the sales documents of type
// `serie`; 2 `numero` of the purchase documents of that type, read as whole numbers
// ("00012" is 12); 3 the invoice number `num_fact` of the sales documents of that type, read
// as whole numbers; 4 the highest note id of `cnotas` (the series is not used). 0 when no
// document matches, and for any other kind. Database errors reach the caller. With
// `serie_bloqueada` the caller holds the series' lock already (it read the type's row for update
// in this transaction) and it is not taken again.
qlonglong ultimo_numero_documento(const QString& serie, int tipo, bool serie_bloqueada = false);

// The article's description, empty when there is no such article. When it exists its IVA
// letter is left in traspaso().campo_presupuesto.
QString descripcion_articulo(const QString& codigo);

// The cost-centre account of a department; Null when there is no such department.
QVariant centro_costo_departamento(int departamento);

// The fees of the additional persons of a contract that have no service rendered yet: for
// each, the fee of the smallest age bracket of the contract that covers the person's age.
// A failure shows the warning box and gives 0.
double total_adicionales_contrato(const QString& tipo_contrato, const QString& numero_contrato);

// The worker named by a typed text: a number is a worker id; any other text is searched
// (its first word) in the workers' names and surnames. Leaves the worker's id in
// traspaso().trabajador_id, or 0 when none or several match.
void buscar_trabajador_por_texto(const QVariant& texto);

// True when the receipt number is already used on the bank or cash-box account and the user
// chose not to go on (the save must stop). When the check itself fails the result is false,
// without a message.
bool verificar_movimiento_ingreso_repetido(const QString& numero, const QString& cuenta,
                                           const QString& concepto = {});

// E-mail addresses; empty when there is none.
QString email_cliente(const QString& tipo, const QString& codigo);
QString email_proveedor(const QString& codprov);
QString email_vendedor();  // of the logged-in user

// The receipts booked to a works project; 0 when none, for an id of 0 or less, and on failure.
double total_abonado_obra(int obra);

}  // namespace morvel
