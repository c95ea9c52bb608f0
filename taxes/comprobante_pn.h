// The ISLR withholding certificate of a worker (natural person): the sheet and its figures.
#pragma once

#include <QDate>

namespace morvel {

class Conexion;
class Hoja;

struct DatosComprobantePN {
    int trabajador = 0;
    QDate fecha;          // the withholding date: the last day covered and the payment date
    double monto = 0;     // the amount and percentage on the opener's screen (month mode)
    double porcentaje = 0;
    bool anual = false;   // the year up to the date, else its month
};

// Lays out the designed sheet (texts, fonts, boxes, widths): 5 columns, 51 rows.
void disenar_comprobante_pn(Hoja& h);
// Fills the company, the worker and the month rows (29 January .. 40 December) with the amount,
// the tax, and their accumulations; the month groups are read in date order. Returns the first
// day covered. Throws ErrorBD.
QDate llenar_comprobante_pn(Conexion& c, Hoja& h, const DatosComprobantePN& d);

}  // namespace morvel
