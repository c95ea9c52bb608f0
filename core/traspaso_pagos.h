// Hand-over values of the document payment windows: what a document form sets before it opens
// the payment dialog, and what the receivables and payables windows hand to the windows that pay
// several documents at once.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace morvel {

struct TraspasoPagos {
    // The purchase's second ISLR withholding (amount 0 when none, concept name and id) and the
    // text its payment concept and line description end with (the purchase's comments).
    double islr_monto = 0;
    QString islr_concepto;
    int islr_concepto_id = 0;
    QString islr_concepto_nombre;
    // Documents handed over: type code and a ";"-separated data text (the number, then amounts
    // or dates as the opener chooses); always one empty closing entry.
    std::vector<std::pair<QString, QString>> pagos_seleccionados;
    // The amount of the row chosen in the advance list (its cash box goes in traspaso().banco_cuenta).
    double presupuesto_total = 0;
    // The surplus dialog FrmOiAnt: false when it opens, true once the user accepted a choice
    // (closing it any other way leaves it false, and the opener then saves nothing); the cash
    // box of an accepted advance goes in traspaso().banco_cuenta.
    bool sobrante_elegido = false;
};

TraspasoPagos& traspaso_pagos();

}  // namespace morvel
