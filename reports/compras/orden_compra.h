// "Orden de Compra": one saved purchase document laid out as an order sheet (company heading or
// logo, supplier and document data, the lines, the documents generated from it, the totals with
// the amount in words and, on request, the signature boxes).
#pragma once

#include <QString>

namespace morvel {

class Hoja;

struct OpcionesOrdenCompra {
    bool solo_logo = false;  // "Solo Logo": the logo alone above the sheet, no heading texts
    bool detalles = false;   // "Incluir Detalles": the signature boxes at the end
};

// The fixed rows of the sheet: 8 columns and 13 rows, the labels of the supplier and document
// blocks and the column headings of the lines in row 13.
void plantilla_orden_compra(Hoja& h);
// Builds the whole sheet of the document (type, number, supplier). The sheet is cut back to its
// 13 template rows first. A document with no line throws; what was written stays.
void llenar_orden_compra(Hoja& h, const QString& tipo, const QString& numero, const QString& proveedor,
                         const OpcionesOrdenCompra& o);
// Appends the block "Despacho" / "Documentos": the documents that name this one as their source
// (with a type and a number of their own) or as their order, with the quantity of their lines.
// Returns how many were listed; a failing query lists none.
int listar_documentos_derivados(Hoja& h, const QString& tipo, const QString& numero, const QString& proveedor);
// Lays the heading area out again for the "Solo Logo" option; the rest of the sheet stays.
void cambiar_solo_logo_orden_compra(Hoja& h, bool solo_logo);
// Whether the value, cut to a whole number, fits in a signed 32-bit integer.
bool esentero(double valor);

}  // namespace morvel
