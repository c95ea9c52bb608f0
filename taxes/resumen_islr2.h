// The summaries of the second ISLR withholding and of the municipal taxes of a period, on the
// sales or on the purchase documents: one sheet line per document or tax line and a totals row.
//
// A line of an annulled document counts zero and one of a credit note reduces the totals,
// whatever sign its stored amounts have. Each summary applies its own conditions only.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Hoja;

struct FiltroResumenRetencion {
    bool compras = false;
    QDate desde, hasta;
    QString tipo, codigo;  // one client (type letter and code) or supplier (code); empty: all
    int concepto = 0;      // ret_islr id; 0: every concept
};

struct FilaResumenRetencion {
    QDate fecha;            // document date (declaration date on the declaration rows)
    QDate fecha_retencion;
    QString rif, nombre, documento;
    double total = 0;       // the document's total, as counted
    QString concepto;
    double base = 0, porcentaje = 0, sustraendo = 0;  // base as counted
    QString comprobante;
    double retenido = 0;    // base × rate / 100 − subtrahend, as counted
};

// The second ISLR withholdings of the period (by their date), then, on purchases, the
// declaration rows: purchases without an ordinary ISLR withholding marked to declare.
std::vector<FilaResumenRetencion> filas_resumen_islr2(const FiltroResumenRetencion& f);
// The municipal tax lines of the period (by their date); on purchases, the declaration rows too.
std::vector<FilaResumenRetencion> filas_resumen_impuestos_municipales(const FiltroResumenRetencion& f);

// Leaves the run's conditions (the period, the client or supplier and the concept; the
// municipal ones as a tax line of the document) in the shared withholding filter
// (traspaso().retencion_filtro and its values), over a document header `a` and its client or
// supplier `b`, replacing what an earlier run left there.
void dejar_filtro_retencion(const FiltroResumenRetencion& f, bool municipal);

// The column headings of the sheet in rows 5 and 6 (`municipal` selects the headings and widths
// of the municipal summary); 10 columns.
void escribir_encabezado_resumen_retencion(Hoja& hoja, bool municipal);
// The lines from row 7 and the totals row "TOTAL GENERAL:" with the base and withheld sums; the
// sheet is cut to its 6 heading rows first. Returns the totals row.
int escribir_resumen_retencion(Hoja& hoja, const std::vector<FilaResumenRetencion>& filas);

}  // namespace morvel
