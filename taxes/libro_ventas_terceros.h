// The sales book of a company that also invoices on behalf of third parties: its own sales and
// the sales for third parties (`contado` not 0) in separate column groups, and the documents of
// earlier months whose IVA withholding falls in the period as withholding rows.
#pragma once

#include "taxes/libro_compras_importacion.h"

#include <QDate>
#include <QString>

namespace morvel {

class Hoja;

struct ResultadoLibroTerceros {
    int documentos = 0;            // rows listed
    int fila_totales = 0;          // the "TOTALES:" row
    TotalesLibroTerceros totales;  // read back from the totals row, plus the two withholding totals
};

// The fixed column headings in rows 6 to 8, their spans and widths; column 20 (the document
// type) hidden. The sheet gets 22 columns.
void escribir_encabezado_libro_ventas_terceros(Hoja& hoja);

// Lists the book from row 9: the fiscal sales documents issued in the period and, first, those
// issued earlier whose IVA was withheld in the period (rows with no amount but the withheld
// IVA), ordered by issue date and control number; `tipo_doc` not empty keeps that type only.
// Amounts are shown as the book counts them: an annulled document with zeros, a credit note
// negative, whatever sign they were stored with. Then the "TOTALES:" row. The sheet is cut to
// its 8 heading rows first. Database errors reach the caller; rows already written stay.
ResultadoLibroTerceros listar_libro_ventas_terceros(Hoja& hoja, const QDate& desde, const QDate& hasta,
                                                    const QString& tipo_doc);

}  // namespace morvel
