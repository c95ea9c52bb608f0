// Advance balances of clients and suppliers: the advances (movements whose party is the
// client or supplier, in cash-type accounts) less the lines that applied them, never below 0.
//
// Each routine leaves the movement type and number, and the date, of the newest advance it met
// in traspaso().anticipo_ultimo_movimiento / anticipo_ultima_fecha (unchanged when it meets
// none). `cuenta` restricts to one account when not empty; `hasta`, when valid, is the cut-off
// day. Nothing is written; database errors reach the caller.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <utility>

namespace morvel {

// `cliente`: the client's type letter, then (after an optional blank) its code.
double saldo_anticipos_cliente(const QString& cliente, const QString& cuenta = {}, const QDate& hasta = {});
// The same balance of every client that has advance movements (up to `hasta` when valid), in one
// query, by clave_saldo_anticipos(type letter, code); a client without any has none. With
// `ultimos`, also each client's newest positive movement ("tipo_mov nro_mov") and its date
// ("DD/MM/YYYY"), which the one-client call leaves in traspaso().
QHash<QString, double> saldos_anticipos_clientes(const QDate& hasta = {}, QHash<QString, std::pair<QString, QString>>* ultimos = nullptr);
QString clave_saldo_anticipos(const QString& tipo, const QString& codigo);
// The client's advances in the reference currency. When the advances box (empresa_caja_ant) is
// set and is the given account: exactly saldo_anticipos_cliente. Otherwise the advance lines
// marked `rant` of every cash-type account, each monto divided by its preferential rate when
// that is above 0, less one sum of the client's `rant` income lines whose movement is not linked
// to another (`id_rel` Null). The cash desk's balance is saldo_anticipos_cliente_referencia
// (anticipos_cliente.h), a rule of its own.
double saldo_anticipos_cliente_moneda(const QString& cliente, const QString& cuenta = {}, const QDate& hasta = {});
// The part of the client's advances recorded as deferred.
double saldo_anticipos_cliente_diferidos(const QString& cliente, const QString& cuenta = {}, const QDate& hasta = {});
// A supplier's available advances (`proveedor` is its codprov).
double saldo_anticipos_proveedor(const QString& proveedor, const QString& cuenta = {}, const QDate& hasta = {});

}  // namespace morvel
