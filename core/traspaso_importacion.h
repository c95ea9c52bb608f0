// Hand-over values of the import purchases: the additional IVA between the import purchase form
// and its dialog (percentage and amount), and the period the import purchases browser hands to
// the report of ISLR withheld (year, and month 1 to 12 or 0 for the whole year).
#pragma once

namespace morvel {

struct TraspasoImportacion {
    double porcentaje_iva_adicional = 0;
    double iva_adicional_monto = 0;
    int anio_reporte_islr = 0;
    int mes_reporte_islr = 0;
};

inline TraspasoImportacion& traspaso_importacion() {
    static TraspasoImportacion t;
    return t;
}

}  // namespace morvel
