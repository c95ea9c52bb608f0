// The account listing of a client in the receivables window: the sales documents that accept
// payments, with what each is worth net of withholdings, what it still owes and its payment
// status, the total owed and the client's advance balance. Listing a document also writes its
// payment status back to the document (each write on its own, outside any transaction).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

struct FiltroCuentaCliente {
    QString tipo;          // the client's type letter
    QString codigo;        // the client's code
    bool cancelados = false;  // "Ver Cancelados"
    bool anulados = false;    // "Ver Anulados"
    QDate desde, hasta;       // issue dates, when valid
    bool dolar = false;       // only documents with a dollar factor
    bool bs = false;          // only documents without one
    QString serie;            // one document type, when not empty
    int sucursal = 0;         // the type's branch, when above 0
    int id_mov_recibo = 0;    // also the documents that this receipt pays (any client, status or type)
};

struct DocumentoCuentaCliente {
    QString tipo_doc;
    int numero = 0;
    QString status;           // as stored before the listing
    QString status_listado;   // "ANULADO", "CANCELADO" or "PENDIENTE" as the list shows it
    QDate emision, vence;
    double neto = 0;          // "Monto a Cobrar"
    double saldo = 0;         // what it still owes, 0 when paid or overpaid
    double neto_menos_aplicado = 0;  // the same before it is rounded and cut at 0 (the currency view converts it)
    double saldo_estado = 0;  // what decides "Status": the balance without debit notes and IGTF
    double ret_islr = 0;
    double ret_iva = 0;
    bool inventario = false;
    QString tipo_ctto, nro_ctto;
};

struct CuentaCliente {
    std::vector<DocumentoCuentaCliente> documentos;
    double saldo_total = 0;
    double anticipo = 0;
};

// Lists the client's documents in issue-date, type and number order and writes back their
// payment status, every write-back in one unit of work. Errors reach the caller (a failed
// write-back leaves every status as it was).
CuentaCliente listar_cuenta_cliente(const FiltroCuentaCliente& f);

}  // namespace morvel
