// The collection of one sales document at the cash desk by payment types: the arithmetic of
// each payment line, the totals, the surplus distribution over the lines, the save (one income
// movement of the cash box, the surplus as a client advance and the document's paid mark, all
// in one transaction), the use of the client's advances and the collection receipt.
//
// Amounts of the document and of the totals are in the reference currency; a line's amount is
// in the currency it was paid in: with a rate above 0 it is local money, converted by dividing
// by the rate.
#pragma once

#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/movimientos_dinero.h"
#include "printing/tickets.h"

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

// One payment line of the collection grid (the letters are the grid's columns).
struct LineaPagoCaja {
    int tp_id = 0;            // E
    QString tipo;             // A: the payment type's name
    double aumento = 0;       // G: surcharge percentage of the type
    double porc_descuento = 0;// J: discount percentage of the type
    double monto = 0;         // B: amount received, in the currency of the payment
    QString referencia;       // C: free reference (not stored)
    double tasa = 0;          // D: rate of the payment, 0 for the reference currency
    double descuento = 0;     // H: prompt-payment discount of the line
    double valor1 = 0;        // I: amount plus surcharge
    double total = 0;         // K: what the line credits to the document
    double saldo = 0;         // L: pending amount left after this line (surplus distribution)
    double sobrante = 0;      // M: surplus carried by this line (surplus distribution)

    // F: the amount in the reference currency.
    double convertido() const { return tasa > 0 ? monto / tasa : monto; }
};

// Recomputes H, I and K of a line against the pending amount of the document.
void calcular_linea_pago(LineaPagoCaja& l, double pendiente);

struct TotalesCobroCaja {
    double pendiente = 0;
    double cobrado = 0;    // sum of K
    double descuento = 0;  // sum of H
    double sobrante = 0;
    double saldo = 0;
};
TotalesCobroCaja totales_cobro_caja(const std::vector<LineaPagoCaja>& lineas, double pendiente);
// The prompt-payment discount of the typed lines: H of the lines whose type has a surcharge.
double descuento_pronto_pago(const std::vector<LineaPagoCaja>& lineas);

// Spreads the pending amount over the lines in order, writing L and M of each, and rebuilds
// anticipos_seleccionados with one entry per line that carries surplus (its amount in the
// line's own currency).
void distribuir_sobrantes(std::vector<LineaPagoCaja>& lineas, double pendiente);

// The document being collected and its client.
struct DocumentoCaja {
    QString tipo;
    int numero = 0;
    double total = 0;
    QString cliente_tipo;    // the client's type letter
    QString cliente_codigo;
    QString cliente_nombre;
};
// The document and client a cash-desk form was handed in traspaso().
DocumentoCaja documento_caja_traspaso();

// What the document's payments add up to: the lines of ren_cxc naming it, each as monto /
// preferencial when the rate is above 0. Database errors reach the caller.
double pagado_documento_caja(Conexion& c, const QString& tipo, int numero);

// The header of the cash-desk income movement that collects the document `d` in the cash box
// `banco` ("EF", pending, the client as beneficiary, `concepto` also as its remark), marked as a
// client advance when `anticipo`.
ColumnasMovimiento encabezado_cobro(const DocumentoCaja& d, const QString& banco, const QDate& fecha, const QString& nro_mov,
                                    const QString& concepto, bool anticipo);

struct CobroCaja {
    DocumentoCaja documento;
    QString caja;            // empresa_caja
    QString caja_anticipos;  // empresa_caja_ant (the cash box when empty)
    QDate fecha;
    double pendiente = 0;    // Total Pendiente when the lines were typed
    std::vector<LineaPagoCaja> lineas;
    // Collection of the whole pending amount with one type (tp_unico above 0): the lines are
    // not used.
    int tp_unico = 0;
    QString tipo_unico;
    double monto_unico = 0;
    double descuento_unico = 0;
    // The cashier agreed to record the surplus as a client advance.
    bool anticipo_sobrante = false;
    QString texto_auditoria;  // the audit row's text (none when empty)
    QString modulo_auditoria;
};

struct ResultadoCobroCaja {
    int id_mov = 0;
    int id_anticipo = 0;      // 0 when no advance was written
    double sobrante = 0;      // the surplus recorded as an advance, else 0
    double saldo_documento = 0;  // what the document owes after the collection
};

// The surplus of the typed lines (0 for a collection with one type), rounded to 2 decimals.
double sobrante_cobro_caja(const CobroCaja& cobro);

// Writes the collection in one unit of work: the income movement of the cash box ("EF", number
// the date as yyyyMMdd) and its lines, the surplus as a client advance when asked, the paid
// mark of the document and the audit row. What it takes from the document (the pending amount
// at most) above what the document owes now, read again with it locked, throws SaldoExcedido.
// Throws ErrorBD; nothing is stored then.
ResultadoCobroCaja guardar_cobro_caja(Conexion& c, const CobroCaja& cobro);

// The use of the client's advances (the selected entries of the list) against what the document
// still owes (`saldo`).
struct AsociacionAnticipos {
    DocumentoCaja documento;
    QString caja;
    QString caja_anticipos;
    QDate fecha;
    double saldo = 0;
    std::vector<AnticipoDisponible> anticipos;
    QString texto_auditoria;
    QString modulo_auditoria;
};
struct ResultadoAsociacion {
    int id_mov = 0;           // 0: nothing owed, nothing written
    double porcentaje = 0;    // amount applied from advances of types with a surcharge
    double completo = 0;      // amount applied in full
    double descuento = 0;     // discount of the last advance of a type with a surcharge
    double saldo = 0;         // what is still owed
};
// Writes one income movement of the advances box (header, one application line per advance
// used and a discount line after each one of a type with a surcharge) in one unit of work.
ResultadoAsociacion asociar_anticipos_documento(Conexion& c, const AsociacionAnticipos& a);

// ---- the collection receipt ("COMPROBANTE DE PAGO")
struct ReciboCaja {
    ListaImpresion encabezado = nueva_lista_impresion();
    ListaImpresion detalle = nueva_lista_impresion();
    // The rows the preview shows under the header: text and amount (NaN: no amount).
    std::vector<std::pair<QString, double>> vista;
};

// A new receipt: the single-payment amount `unico` (with `descripcion_pago`), the discount and
// the amount of advances applied in full; with no single amount, one group per typed line. The
// preview mirrors the typed lines only.
ReciboCaja recibo_cobro_nuevo(const DocumentoCaja& d, int id_mov, const QDate& fecha, const QString& descripcion_pago,
                              double unico, double descuento, double completo, const std::vector<LineaPagoCaja>& lineas);
// The receipt of a recorded movement into `r`, closed by what the document owes now. Database
// errors reach the caller, `r` holding what was built so far.
void recibo_cobro_registrado(Conexion& c, const DocumentoCaja& d, int id_mov, const QDate& fecha, double saldo_pendiente,
                             ReciboCaja& r);

}  // namespace morvel
