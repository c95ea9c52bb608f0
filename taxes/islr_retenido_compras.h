// The ISLR withheld on the purchases of a year, or of one of its months, as the report of the
// import purchases browser lists it: each purchase with a first ISLR withholding dated in the
// period, by withholding date; or, for every purchase, each one declared in the month, by
// declaration date, with or without a withholding concept.
//
// A withholding on a credit note shows and counts negative and one on an annulled document zero,
// whatever the sign of the stored amounts. Database errors reach the caller.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace morvel {

struct FilaIslrRetenido {
    QDate fecha_declaracion, fecha_islr;
    QString rif, nombre, documento;  // rif: identification letter and number; documento: type and number
    double total = 0, porcentaje = 0;
    QString concepto;                // empty for a purchase without a withholding concept
    double base = 0, retenido = 0;   // retenido: base × percentage / 100 less the subtrahend
};

// `mes` 1 to 12, or 0 for the whole year (with `todas_las_compras`, a month 0 matches nothing).
std::vector<FilaIslrRetenido> leer_islr_retenido_compras(int anio, int mes, bool todas_las_compras);

}  // namespace morvel
