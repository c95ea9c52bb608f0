// Hand-over values of the fixed-asset and maintenance forms: the asset group chosen in the
// groups form, the request (or payment commitment) chosen in a list, the logins a maintenance
// plan notifies, and what the extra-months form needs of the asset's schedule.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

struct TraspasoActivos {
    int activo_fijo_modo = 0;          // act_id of the chosen group (0 none)
    QString mantenimiento_notificar;   // ";"-joined logins
    // The extra months of an asset: its code, latest instalment, its amount and the start day.
    QString articulo_codigo;
    QDate codigo_movimiento;
    int mes_movimiento = 0;
    double activo_fijo_valor = 0;
    int dia_movimiento = 0;
};

inline TraspasoActivos& traspaso_activos() {
    static TraspasoActivos t;
    return t;
}

// The maintenance request chosen in the request list (0: a new one); the payment-commitment list
// hands its commitment the same way.
inline int& mantenimiento_id() {
    static int id = 0;
    return id;
}

}  // namespace morvel
