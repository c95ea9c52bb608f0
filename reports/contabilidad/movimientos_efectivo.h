// "Movimientos de Efectivo": the money that moved through the bank and cash accounts in a
// period, arranged by the cash-flow lines of flujo_efectivo, between the opening and closing
// balance of banks and cash boxes. The amounts come from the bank and cash movements
// ("Administrativo") or from the journal; summarised (one row per linked account or per
// counter account) or detailed.
#pragma once

#include "core/rutinas/reportes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesEfectivo {
    QDate desde, hasta;
    QString banco;  // one bank account or cash box; empty: every bank account
    bool administrativo = true;
    bool resumido = true;
    bool conceptos = false;  // movements no ordinary line covers, grouped by concept
    int moneda = 0;          // report currency (0: none)
    QString simbolo;         // its symbol, or the company's currency
};

// A cash-flow line written: its description and its total.
struct TotalLineaEfectivo {
    QString texto;
    double monto = 0;
};

// The earliest movement date (payments and receipts) of the account (all when empty); `fecha`
// when it is earlier or there is none.
QDate primera_fecha_movimiento(Conexion& c, const QString& cuenta, const QDate& fecha);
// Transfers of the period: direction 1 into the account (positive, read on the payer's
// payments), 2 out of it (negative, read on the receiver's receipts); without an account the
// transfers of every bank account that is no cash box. Movements without a rate of the currency
// are left out when one is given.
double total_transferencia(Conexion& c, const QDate& desde, const QDate& hasta, const QString& cuenta, int direccion, int moneda);
// Receipts minus payments of the movements of the period whose counter account is the code
// (exactly with `movimiento`, else every code beginning with it; all when empty), of the bank
// account (every bank account that is no cash box when empty). Side 0 both, 1 the payments
// only, 2 the receipts only.
double debe_haber_admin(Conexion& c, const QString& cuenta, bool movimiento, const QDate& desde, const QDate& hasta,
                        const QString& banco, int lado, int moneda);

// Writes the report in the variant the options choose. Returns the lines' totals. `paso` is
// told "Calculando Saldo Inicial..." before the opening balance and "Procesando Información..."
// before the lines.
QList<TotalLineaEfectivo> generar_movimientos_efectivo(Conexion& c, Hoja& h, const OpcionesEfectivo& o,
                                                       const std::function<bool()>& avanzar = {}, const PasoReporte& paso = {});

}  // namespace morvel
