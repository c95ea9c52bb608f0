// Movements written by the console's batch loads of client payments and advances, and the
// client lookup by internal code that those loads use.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

class Conexion;

// The client whose internal code `codcli` is `codigo_interno`: its type letter, a blank and its
// code ("V 12345678"); an empty text when no client has that code. Database errors reach the caller.
QString buscar_rif(const QString& codigo_interno);

// The writers' first step: an empty client key (no client has the line's internal code) is
// refused (ErrorBD) before anything is written.
void exigir_cliente_lote(const QString& cliente);

// One bank egress movement (an enc_cxp header and one ren_cxp line) for a client advance of a
// batch load, with the next free id_mov; returns that id. `cliente` is the client key of
// buscar_rif; an empty key is refused (exigir_cliente_lote). A voucher "N/A" is stored as no
// voucher. Runs inside the caller's transaction; failures reach the caller (ErrorBD), nothing of
// the movement is left.
int insertar_movimiento_anticipo_lote(const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                      const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                      short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                      const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                      double monto, const QString& cuenta);

// Its twin on the income side for a client payment of a batch load: an enc_cxc header and one
// ren_cxc line naming the paid document (`tipo_doc`, `numero`). Same rules as above.
int insertar_movimiento_pago_lote(const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                  const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                  short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                  const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                  double monto, const QString& cuenta, const QString& tipo_doc, int numero);

// One client payment of a batch load, as insertar_movimiento_pago_lote takes it from the payments
// file (a client beneficiary; no supplier, worker or other payee).
struct PagoLoteCarga {
    QString banco;
    QDate fecha;
    QString tipo_mov, numero_mov, concepto, beneficiario;
    QString cliente;  // the client key of buscar_rif
    QString comprobante, cuenta, tipo_doc;
    int numero = 0;
    double monto = 0;
};

// Writes the payments' movements, in their order, as insertar_movimiento_pago_lote writes each
// one, with the ids that follow the highest id_mov (read once, locked), the headers and the lines
// many to a statement. It makes no balance check: the caller checked each amount under the
// documents' locks. Only for a company without amounts in other currencies (their rows are written
// by each movement's own writer). Runs inside the caller's transaction; a failure (ErrorBD) may
// leave some of the rows written: the caller goes back (a savepoint) before writing them otherwise.
void escribir_pagos_lote(Conexion& c, const std::vector<PagoLoteCarga>& pagos);

}  // namespace morvel
