// The direct payment of a counter sale: how the cashier says the sale was paid (cash, mobile
// payment, cards, transfer, dollar kinds, other), the totals the dialog shows, and the receipts
// written for it, one income movement per kind used, with the card commission lines.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

// One kind of payment of the dialog, in its row order.
struct FormaPagoDirecto {
    QString nombre;  // "Efectivo", ...
    QString codigo;  // "EF", ...
    bool dolares = false;
};
const std::vector<FormaPagoDirecto>& formas_pago_directo();

// A row as the cashier typed it. An empty `fecha` keeps the date of the rows above.
struct RenglonPagoDirecto {
    QString codigo;
    double monto = 0;
    QString nro_mov;
    QDate fecha;
};

struct TotalesPagoDirecto {
    double documento = 0;
    double documento_dolares = 0;  // documento ÷ rate (1 when the rate is 0), 8 decimals
    double cobrado = 0;            // rows in local currency, dollar rows converted
    double cambio = 0;
    double saldo = 0;
};

// documento ÷ tasa (1 when the rate is 0), rounded to 8 decimals.
double monto_documento_en_dolares(double documento, double tasa);
// What the dialog shows below the rows.
TotalesPagoDirecto calcular_totales_pago(double documento, double tasa, const std::vector<RenglonPagoDirecto>& renglones);

// The cash boxes and bank accounts offered: only the company's cash box when the setting
// `caja` names one, else every account. Pairs of code and description.
struct CuentaPagoDirecto {
    QString codigo;
    QString descripcion;
};
std::vector<CuentaPagoDirecto> cajas_bancos_pago_directo(const QString& caja_empresa);

struct PagoDirecto {
    QString documento_tipo;
    int documento_numero = 0;
    QString cliente_tipo;  // the client's type letter
    QString cliente;       // the client's code
    double tasa = 0;       // the document's exchange rate
    QString beneficiario;
    QString caja_banco;    // account code
    QDate fecha;
    double monto_documento = 0;
    std::vector<RenglonPagoDirecto> renglones;
    // Above 0: the movements are recorded as reconciled on their date.
    short pago_modo = 0;
};

struct ResultadoPagoDirecto {
    std::vector<int> movimientos;  // id_mov written, in row order
    QString ultimo_comprobante;    // the last income-voucher number taken ("" when the counter is off)
    bool pagado = false;           // the sale was marked "PAGADO"
};

// Writes the receipts of the rows with an amount above 0 and recomputes the sale's payment
// status, all in one transaction on `c`: a failure leaves nothing and reaches the caller
// (ErrorBD). Movement ids and voucher numbers are taken inside that transaction.
ResultadoPagoDirecto registrar_pago_directo(Conexion& c, const PagoDirecto& p);

// The payment of a saved counter sale as the fiscal-printer sales form takes it.
struct PagoVentaMostrada {
    QString tipo;            // type code
    QString numero;          // number text
    QString cliente_tipo, cliente, nombre;
    int dias = 0;            // credit days
    QDate fecha;
    double total_igtf = 0;   // the total with the IGTF of the document
    double tasa_dolar = 0;   // the document's rate (0: the newest rate)
};
enum class PagoVentaResultado {
    NoAplica,    // the type takes no payment
    Consultado,  // nothing owed: the receivables form was shown
    Pagos,       // no fiscal printer: the payment form was shown (the caller reloads the document)
    Directo,     // the direct payment was shown
    Cancelado,   // the cashier cancelled the sale in the direct payment (its print is skipped)
};
// Sets the hand-over values (precio_articulo_elegido, documento_tipo_pago, documento_cliente,
// documento_tipo, tipo_doc_seleccionado, documento_numero, valida_abono, fecha_reporte) and shows
// "FrmCxC" when nothing is owed, "FrmPagos" without a fiscal printer, else the direct payment for
// the total with IGTF less what is collected. A rate of 0 becomes the newest dollar rate, left in
// `v.tasa_dolar`. Database errors reach the caller.
PagoVentaResultado registrar_pago_venta(PagoVentaMostrada& v);

}  // namespace morvel
