// Hand-over values between the purchase form and the dialogs it opens for a line or for the
// document: the sale price of a purchased article (margin and price, beside the line's cost in
// traspaso().costo_renglon). The document total handed to the IGTF dialog is core/traspaso_igtf.h.
#pragma once

namespace morvel {

struct TraspasoCompras {
    double costo_renglon2 = 0;        // margin percentage of the sale price
    double precio_venta_renglon = 0;  // sale price to give the article
};

inline TraspasoCompras& traspaso_compras() {
    static TraspasoCompras t;
    return t;
}

}  // namespace morvel
