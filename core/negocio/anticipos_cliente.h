// A client's advances as the cash desk and the sales form offer them (balances in the
// reference currency), the advance left by an overpaying credit note, and the charges of a
// bank account on transfers to other banks.
//
// An advance is a money-paid movement (`enc_cxp` / `ren_cxp`) naming the client; what the
// client drew from it, a money-received movement (`enc_cxc` / `ren_cxc`) naming the client.
// Amounts count in the reference currency: `monto` / `preferencial` when the line's rate is
// above 0, else `monto`.
#pragma once

#include <QString>
#include <vector>

namespace morvel {

class Conexion;

// One available advance of the list the user picks from.
struct AnticipoDisponible {
    int tp_id = 0;  // payment type; 0 for the balance of the advances before the cut-off day
    QString descripcion;
    double saldo = 0;
    double tasa_dolar = 0;
    double porc_aumento = 0;
    double porc_descuento = 0;
    bool seleccionado = false;
};

// The list of available advances; its last element is always an empty one.
std::vector<AnticipoDisponible>& anticipos_seleccionados();
// Makes the list a single empty element.
void vaciar_lista_anticipos();
// Fills the last (empty) element, balance and rate rounded to 2 decimals and selected, and
// adds a new empty element behind it.
void agregar_anticipo_lista(int tp_id, const QString& descripcion, double saldo, double tasa_dolar, double porc_aumento,
                            double porc_descuento);

// After a note against a sales document: when the document is now overpaid (or the note is
// not a credit note) prepares the posting line of the surplus as an advance of the client
// (contexto_menu().retenciones_documento, keys "cuenta", "descripcion", "monto" and
// "documento", then one empty record) and shows the bank voucher form FrmIngEgr modally as a
// new expense voucher for the client (traspaso().documento_proveedor, the caller's client key).
// Leaves the document key (documento_tipo, documento_numero) on the noted document. Database
// errors reach the caller.
void generar_anticipo_nota_credito(const QString& cliente, const QString& nota_numero, const QString& nota_tipo,
                                   const QString& documento_tipo, const QString& documento_numero);

// The client's open advance balance in the reference currency, never below 0: the client's
// paid lines less its received lines, each monto / preferencial (monto when the rate is not
// above 0); with an advances box (empresa_caja_ant) the client's movements of that box, without
// one the lines marked `rant` of movements marked `anticipo` that are not migrated. 0 on
// failure, without a message.
double saldo_anticipos_cliente_referencia(const QString& tipo, const QString& codigo);
// The same balance read on `c` and not limited to 0 (below 0 when more was drawn than paid in);
// database errors reach the caller. A save that draws on the advances reads it before and after
// its lines, inside its unit of work.
double neto_anticipos_cliente_referencia(Conexion& c, const QString& tipo, const QString& codigo);

// Rebuilds the list of available advances from the client's movements in the advances box:
// first one balance ("-", payment type 0) of the advances up to the cut-off day
// (empresa_fecha_corte_anticipos; receipts with no payment type count there whatever their
// date), then one per payment type of the later advances, each net of the receipts of that
// type. Only positive balances are added. A failure ends the filling without a message.
void cargar_anticipos_cliente_por_pago(const QString& tipo, const QString& codigo);
// The same balances as a list of their own (no empty element behind them; the shared list is not
// touched). Database errors reach the caller.
std::vector<AnticipoDisponible> anticipos_cliente_por_pago(const QString& tipo, const QString& codigo);

// Leaves in traspaso() the charges of the bank account (a cash box, or an unknown code,
// gives 0): alto_valor_umbral = min_ob, alto_valor_recargo = min_bs, alto_valor_porcentaje =
// porc_ob / 100. A failure is shown in the warning box.
void cargar_recargo_otros_bancos(const QString& cuenta);

}  // namespace morvel
