// Reading a stored sales document back: its header with its client, and its lines as the
// sales form's grid shows them.
#pragma once

#include "sales/documento_venta.h"

#include <QString>

namespace morvel {

// Reads the document (type, number) into `doc`. The header is found only together with its
// client (by client type and code); the lines are read whatever the header (ascending line id),
// each with its article's sales account and sales multiple, the descriptions of its warehouse and
// of its unit or cost centre, and its formulas computed. Returns true when the header was found.
// Database errors reach the caller.
// (`con_renglones` false: the header alone, the lines left empty.)
bool leer_documento_venta(const QString& tipo_doc, const QString& numero, DocumentoVenta& doc, bool con_renglones = true);

// Whether a stored document of that number shows its lines at exact prices ("Precios exactos"):
// only at an installation whose tax number is among those of the setting Corvina → Ventas →
// RifPreciosExactos (none by default), and only for numbers up to 765.
bool precios_exactos_documento(const QString& numero);

// Only the lines (the same as leer_documento_venta fills).
void leer_renglones_venta(const QString& tipo_doc, int numero, const QDate& fecha, std::vector<RenglonVenta>& renglones);

}  // namespace morvel
