// "Estado de Cuenta": a client's or a supplier's account statement. The documents that accept
// payments are charges (what the party owes, or what is owed to the supplier); the credit notes,
// the IVA and ISLR withheld on each document and the collections received or payments made are
// credits; annulled documents and movements are left out. A period shows the balance brought
// forward and a running balance; the advances the party still holds at its end close it.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesEstadoCuenta {
    QString tipo, codigo;  // the client (type and code); a supplier: codigo = codprov, tipo empty
    QDate desde;           // invalid: from the first movement
    QDate hasta;
};

struct MovimientoEstadoCuenta {
    QDate fecha;
    QString documento;
    QString concepto;
    double cargo = 0;
    double abono = 0;
};

struct EstadoCuenta {
    double anterior = 0;  // balance before the period
    std::vector<MovimientoEstadoCuenta> movimientos;
    double cargos = 0, abonos = 0;
    double saldo = 0;     // anterior + cargos - abonos
    double anticipos = 0; // advances the party holds at the end of the period, not yet applied
};

EstadoCuenta estado_cuenta_cliente(Conexion& c, const OpcionesEstadoCuenta& o);
// A supplier's: purchases in their currency (× `dolar` when above 0, as the payables count
// them), IVA and ISLR withheld by the company, the supplier's credit notes and the payments.
EstadoCuenta estado_cuenta_proveedor(Conexion& c, const OpcionesEstadoCuenta& o);
// The sheet: heading with the party, "Saldo Anterior", the movements with their running
// balance, "Totales".
void escribir_estado_cuenta(Hoja& h, const EstadoCuenta& e, const OpcionesEstadoCuenta& o, const QString& nombre);

}  // namespace morvel
