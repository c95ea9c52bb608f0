// Collections entered in the receivables window: one receipt (enc_cxc / ren_cxc) applied to the
// ticked documents of a client in list order, each up to what it still owes; card commission
// lines; the surplus kept as other income or as a client advance held in a cash box (a pending
// enc_cxp movement linked both ways to the receipt); and the receipt's annulment.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

class Conexion;

// A ticked document row of the account listing.
struct DocumentoMarcado {
    QString tipo_doc;
    int numero = 0;
    QDate emision;
    double monto_cobrar = 0;  // "Monto a Cobrar" (debit notes included)
    QString tipo_ctto, nro_ctto;
};

struct EntradaCobroMarcados {
    QString cliente_tipo, cliente_codigo, cliente_nombre;
    QString forma;        // "EF", "CH", "DP", "TR", "TC", "TD", "DL", "BA", "ZE"
    QString cuenta;       // the receiving account or cash box
    QVariant banco_mov;   // the payer's bank id; Null or blank for none
    QString nro_mov;
    QDate fecha;
    double monto = 0;           // the amount received
    double notas_credito = 0;   // credit-note amount of the selection (taken off the amount)
    QString concepto;
    QString recibo;
    bool diferido = false;
    int id_mov = 0;             // the receipt edited; 0 for a new one
    std::vector<DocumentoMarcado> documentos;  // in list order
    // The surplus (monto above what the documents owe) the user chose how to record before the
    // save (sobrante_cobro_marcados): kept as a client advance in this cash box when not empty,
    // else as other income. A larger surplus found inside the save is not recorded.
    QString caja_anticipo;
    double sobrante_elegido = 0;
};

struct ResultadoCobroMarcados {
    int id_mov = 0;
    bool contabilizado = false;  // the edited receipt has a journal entry: nothing written
    double sobrante = 0;
    int id_anticipo = 0;         // the advance movement written for the surplus (0 none)
};

// What a ticked document still owes: monto_cobrar + its credit notes − collected, rounded to 2
// decimals; the lines of `excluir_mov` (the receipt being edited) count as not collected.
double pendiente_documento_marcado(const DocumentoMarcado& d, int excluir_mov = 0);
// The surplus of a collection: the amount less what the ticked documents owe, when above 0.
double sobrante_cobro_marcados(const EntradaCobroMarcados& e);

// Writes the receipt in one unit of work. The ticked documents are locked and what each owes
// is read again inside it, so a document collected meanwhile from another workstation takes
// nothing more; when the amount then leaves a surplus above sobrante_elegido the save throws
// SobranteNoElegido (core/negocio/saldo_documento.h). Throws ErrorBD (nothing written).
ResultadoCobroMarcados guardar_cobro_marcados(Conexion& c, const EntradaCobroMarcados& e);

enum class AnulacionCobro { Anulado, AnticipoUsado };
// Annuls the receipt: status "ANULADO", lines at 0, the documents it paid back to "PENDIENTE"
// (unless annulled) and its surplus advance deleted. The caller tests the journal entry before
// it asks. Refused, with nothing changed, when its surplus advance has been drawn on (the
// client's advances left in that cash box are less than it). Throws ErrorBD (nothing changed).
AnulacionCobro anular_cobro_cliente(Conexion& c, int id_mov);

// ---- paying documents out of an advance held in a cash box

// One document offered to the advance payment, and the amount applied to it.
struct DocumentoAnticipo {
    QString tipo_doc;
    QString numero;   // as shown
    QString total;    // as shown
    double saldo = 0;
    double abono = 0;
};
// Spreads `monto` over the documents in order: each takes the smaller of what is left and its
// balance; once nothing is left the rest take 0.
void repartir_abonos_anticipo(std::vector<DocumentoAnticipo>& documentos, double monto);

struct EntradaPagoAnticipo {
    bool cliente = true;       // a client's sales documents (income movement) or a supplier's purchases
    QString cliente_tipo, cliente_codigo;  // client mode
    QString proveedor;                     // supplier mode
    QString beneficiario;
    QString caja;
    QDate fecha;
    std::vector<DocumentoAnticipo> documentos;
};
// Writes the movement that pays the documents whose amount is above 0 out of the advance in the
// cash box (client: enc_cxc "TF" with the next income voucher; supplier: enc_cxp "TR"), one
// unit of work. Returns its id_mov. An amount above what its document owes now (read again with
// the documents locked) throws SaldoExcedido. Throws ErrorBD (nothing written).
int guardar_pago_anticipo(Conexion& c, const EntradaPagoAnticipo& e);

// ---- one payment spread by hand over several documents

struct DocumentoAbono {
    QString tipo_doc;
    QString numero;   // as shown
    double saldo = 0;
    double abono = 0;
    QDate fecha;      // the document's date
};
struct EntradaAbonos {
    bool cliente = true;
    QString parte;         // client: type letter, one blank, code; supplier: codprov
    QString beneficiario;
    QString cuenta;
    QString forma;
    QString nro_mov;
    QString concepto;      // client mode: the stored concept when not blank
    QDate fecha;
    std::vector<DocumentoAbono> documentos;
};
struct ResultadoAbonos {
    int id_mov = 0;
    QString comprobante;   // income voucher (client) or egress voucher (supplier) number; "" none
};
// One movement (client: enc_cxc with the next income voucher; supplier: enc_cxp with its egress
// voucher and, for a cheque, the cheque marked used) with one line per document whose amount is
// above 0. One unit of work. An amount above what its document owes now (read again with the
// documents locked) throws SaldoExcedido. Throws ErrorBD (nothing written).
ResultadoAbonos guardar_abonos(Conexion& c, const EntradaAbonos& e);

}  // namespace morvel
