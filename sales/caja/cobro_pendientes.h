// One collection over several pending sales documents of a client: the documents that still
// owe, the amount and prompt-payment discount of each, the save (one cash income movement, a
// payment line and a discount line per document, the paid marks and the surplus as a client
// advance, in one transaction) and the payment voucher.
#pragma once

#include "sales/caja/cobro_caja.h"

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

struct DocumentoPendiente {
    QString tipo_doc;
    int numero = 0;
    QDate fecha;
    double total = 0;
    double saldo = 0;        // "Saldo Doc."
    double abono = 0;        // in local currency when a rate is given
    double saldo_nuevo = 0;  // "Saldo Nvo": negative is a surplus
    double descuento = 0;

    QString numero_texto() const { return QStringLiteral("%1").arg(numero, 10, 10, QLatin1Char('0')); }
};

// The client's documents of types that take payments (not credit notes, not annulled, not
// migrated) whose total, to the cent, exceeds what their receipts paid. Database errors reach
// the caller.
std::vector<DocumentoPendiente> documentos_pendientes_cliente(Conexion& c, const QString& tipo, const QString& codigo);

// The row's new balance and discount for its typed Abono. With a rate the amount is local money
// and earns no discount. Covering the balance less the type's discount grants that discount. A
// partial payment of a type with a surcharge earns the surcharge on the amount as its discount,
// never more than what is left of the balance; the discount percentage alone gives nothing on
// a partial payment. "Descuento" is always a discount and "Saldo Nvo" what the document owes.
void recalcular_documento_pendiente(DocumentoPendiente& d, double tasa, double aumento, double descuento);

struct TotalesPendientes {
    double total = 0, saldo = 0, abono = 0, saldo_nuevo = 0, descuento = 0;
};
// The sum of the negative new balances: the surplus of the payment (0 or negative).
double saldo_negativo(const std::vector<DocumentoPendiente>& filas);

struct CobroPendientes {
    QString cliente_tipo, cliente_codigo, cliente_nombre;
    QString caja, caja_anticipos;
    QDate fecha;
    QString concepto;
    QString numero;  // the payment number typed by the cashier
    int tp_id = 0;
    double tasa = 0;
    bool anticipo = false;  // the amounts come from the client's advance
    std::vector<DocumentoPendiente> filas;
};

// The cash box the income goes to: the advances' box when paid from the advance and that box
// is set, else the cash box.
QString caja_cobro_pendientes(const CobroPendientes& cobro);

// Writes the collection in one unit of work. A row that takes more than its document owes now
// (read again with the documents locked; a row's surplus becomes the advance) throws
// SaldoExcedido. Throws ErrorBD; nothing is stored then.
ResultadoCobroCaja guardar_cobro_pendientes(Conexion& c, const CobroPendientes& cobro);

// The payment voucher: header with the movement id, the payment type and the client; one line
// per document paid (divided by the rate when there is one) and its discount; the rate and
// "Saldo doc afectados". `monto_abono` gets the sum of the new balances of the paid documents.
ReciboCaja recibo_cobro_pendientes(const CobroPendientes& cobro, int id_mov, const QString& forma_pago, double& monto_abono);

}  // namespace morvel
