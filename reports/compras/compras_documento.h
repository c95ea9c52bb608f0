// "Articulos en Compras por Período": the purchase documents declared in a period, one row per
// document (exempt, taxable base, IVA and total, with its products and comments on request) or
// one row per line (article, purchase account, quantity, price, subtotal, IVA and total), each
// layout closed by a bold row of totals. Annulled documents are left out and credit notes
// subtract.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosComprasDocumento {
    std::optional<QDate> desde, hasta;  // declaration date; an empty end leaves that side open
    QString status;                     // "" every status
    QString tipo_doc;                   // "" every fiscal or payment type of the purchase side
    bool resumido = true;
    bool productos = false;    // summary: the column "Productos"
    bool comentarios = false;  // summary: the column "Comentarios"
};

struct TotalesComprasDocumento {
    int filas = 0;  // documents (summary) or lines (detail) listed
    double exento = 0, base = 0, iva = 0, total = 0;  // summary
    double cantidad = 0, precio = 0, subtotal = 0;     // detail (with iva and total)
};

// Builds the whole sheet: heading (rows 1 to 5), column titles (row 6, frozen), one row per
// document or line, the totals row.
TotalesComprasDocumento llenar_compras_documento(Conexion& c, Hoja& h, const FiltrosComprasDocumento& f);

}  // namespace morvel
