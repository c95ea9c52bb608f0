// Values handed between the quote printouts, the web quote and its send dialog.
#pragma once

#include <QString>

namespace morvel {

struct TraspasoPresupuestos {
    double presupuesto_total = 0;   // advance paid against the printed quote (0 or less)
    // The e-mail of a web quote: recipients, subject and message, and whether the user confirmed.
    QString presupuesto_email;
    QString presupuesto_texto;
    QString presupuesto_lista;
    bool presupuesto_marca = false;
    // The four closing texts of the web quote on screen.
    QString cotizacion_nota;
    QString cotizacion_entrega;
    QString cotizacion_capacitacion;
    QString cotizacion_condicion;
};

inline TraspasoPresupuestos& traspaso_presupuestos()
{
    static TraspasoPresupuestos t;
    return t;
}

}  // namespace morvel
