// What a payment, collection or application may still take from one document, read inside the
// save's unit of work with the document's header row locked, so that two workstations paying or
// collecting the same document at the same moment never take it below zero.
//
// Every save that applies money to a document's balance does, first in its unit of work:
//   bloquear_documentos(c, {...});              // or saldo_documento(), which locks too
//   ... reads the balance again ...
//   exigir_saldo_documento(doc, monto, saldo);   // refuses an amount above it
// A surplus that the save itself turns into an advance, change or a payment difference is not
// an amount applied to the document and is not checked here.
#pragma once

#include "core/db/conexion.h"

#include <QString>
#include <vector>

namespace morvel {

// A sales document (encventa: type and number) or a purchase document (enccompra: type, number
// and supplier).
struct DocumentoSaldo {
    bool compra = false;
    QString tipo;
    QString numero;
    QString proveedor;
    // "FV 12", the way messages name it.
    QString texto() const;
};
DocumentoSaldo documento_venta(const QString& tipo, int numero);
DocumentoSaldo documento_compra(const QString& tipo, const QString& numero, const QString& proveedor);

// Locks the header rows of the documents until the unit of work ends, each once and in one fixed
// order (two workstations locking the same documents never wait on each other in a circle; a
// deadlock the server still reports runs the unit again). Call it before the unit reads anything
// else: on MariaDB the plain reads that follow a locking read see what other workstations
// committed before it. On SQLite the unit already holds the database's write lock (BEGIN
// IMMEDIATE), so the reads that follow are current. Throws ErrorBD outside a transaction.
void bloquear_documentos(Conexion& c, std::vector<DocumentoSaldo> documentos);

// Locks the document and reads what it owes now, as the payment dialog shows it: a sale,
// calcular_deuda_venta + its credit and debit notes − what was collected; a purchase,
// calcular_deuda_compra + its credit notes − what was paid. The lines of `excluir_mov` (the
// movement being corrected) count as not paid.
double saldo_documento(Conexion& c, const DocumentoSaldo& d, int excluir_mov = 0);

// The refusal of an amount above a document's balance: nothing was saved; the message names the
// document and its balance.
class SaldoExcedido : public ErrorBD {
public:
    SaldoExcedido(const DocumentoSaldo& d, double monto, double saldo);
    DocumentoSaldo documento;
    double monto = 0;
    double saldo = 0;
};

// The refusal of a collection or payment whose amount, with the documents' balances read again
// inside the save, leaves a surplus above the one the user chose how to record (another
// workstation collected or paid the documents meanwhile): nothing was saved; the message names
// the documents, what they owe now and the surplus.
class SobranteNoElegido : public ErrorBD {
public:
    SobranteNoElegido(const std::vector<DocumentoSaldo>& documentos, double saldo, double sobrante, double elegido);
    double sobrante = 0;
    double elegido = 0;
};

// Throws SobranteNoElegido when `sobrante` is above `elegido` by a cent or more.
void exigir_sobrante_elegido(const std::vector<DocumentoSaldo>& documentos, double saldo, double sobrante, double elegido);

// Throws SaldoExcedido when `monto` is above `saldo` by a cent or more (amounts are compared
// rounded to cents: a balance left at 0.004 counts as paid).
void exigir_saldo_documento(const DocumentoSaldo& d, double monto, double saldo);

// ---- what a save may still draw from a client's or supplier's advances
//
// A save that draws on the advances of a client or supplier (or takes one away) does, first in
// its unit of work and before bloquear_documentos:
//   bloquear_anticipos(c, a);                    // or saldo_anticipo(), which locks too
//   ... locks its documents, reads the advances left again ...
//   exigir_saldo_anticipo(a, monto, saldo);      // refuses an amount above them

// The advances of one client (type letter and code) or one supplier (codprov) held in one cash
// box (every cash box when `caja` is empty).
struct AnticipoSaldo {
    bool cliente = true;
    QString tipo, codigo;  // the client
    QString proveedor;     // the supplier
    QString caja;
    QString detalle;       // which of the party's advances, for messages ("" all of them)
    QString nombre;        // the party's name, read by bloquear_anticipos
    // "del cliente V 123 (CLIENTE UNO) en la caja CJ", the way messages name it.
    QString texto() const;
};
AnticipoSaldo anticipo_cliente(const QString& tipo, const QString& codigo, const QString& caja = {});
AnticipoSaldo anticipo_proveedor(const QString& proveedor, const QString& caja = {});

// Locks the party's row (clientes / proveedor) until the unit of work ends, so that two
// workstations drawing on the same advances take turns, and reads its name into a.nombre. Call it
// before the unit reads anything else (see bloquear_documentos). Throws ErrorBD outside a
// transaction.
void bloquear_anticipos(Conexion& c, AnticipoSaldo& a);

// Locks the party and reads what its advances in the cash box hold now: saldo_anticipos_cliente
// or saldo_anticipos_proveedor (core/negocio/anticipos.h) of that box.
double saldo_anticipo(Conexion& c, AnticipoSaldo& a);

// The refusal of an amount above what the advances hold: nothing was saved; the message names the
// client or supplier, the cash box and the balance.
class AnticipoExcedido : public ErrorBD {
public:
    AnticipoExcedido(const AnticipoSaldo& a, double monto, double saldo);
    AnticipoSaldo anticipo;
    double monto = 0;
    double saldo = 0;
};

// Throws AnticipoExcedido when `monto` is above `saldo` by a cent or more.
void exigir_saldo_anticipo(const AnticipoSaldo& a, double monto, double saldo);
// The same check for a save that draws on the advances by the lines it writes (the cash desk's
// payments from an advance, a stored movement corrected included): `antes` and `despues` what the
// advances hold, not limited to 0, read under the lock before and after the lines. Throws
// AnticipoExcedido when the save left them below zero by a cent or more and lower than before.
void exigir_anticipo_tras_lineas(const AnticipoSaldo& a, double antes, double despues);

}  // namespace morvel
