// What producing a quantity of a product from one of its bills of materials costs, and whether a
// warehouse holds its components: the two layouts of the production cost sheet.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace morvel {

class Hoja;

// One component as the cost sheet reads it: the bill's lines whose article and the article's
// default warehouse exist.
struct ComponenteCosto {
    QString codigo;
    QString descripcion;
    double cantidad = 0;   // ren_cant: quantity per bill
    int unidad = 0;        // ren_uni
    double base = 0;       // enc_cant: what one bill yields
    double requerida = 0;  // cantidad x (quantity to produce / base)
    std::optional<QString> medida;  // the unit's description, when the read found it
};

// The components of the bill with their required quantity for `a_producir` (0 where the bill's
// base quantity is 0: the sheet fails with "División por cero" when it comes to such a row).
std::vector<ComponenteCosto> componentes_costo(int enc_id, double a_producir);

struct PeticionCosto {
    int enc_id = 0;
    QString codigo;       // the text shown for the bill (its number)
    QString descripcion;  // describir_formula_produccion of the bill
    double a_producir = 0;
    int almacen = 0;      // 0: the cost layout; a warehouse: the stock-check layout
    QDate fecha;          // today
};

// Builds the sheet: heading rows 1 to 5, the bill in row 6, column headings in row 7 and one row
// per component from row 8. The cost layout (9 columns) adds the totals row and the product's last
// sale price; the stock-check layout (7 columns) shows the stock in the warehouse, the difference
// and "Aprobado" or "Verificar" (yellow when short). Errors reach the caller; the rows written
// stay.
void llenar_costo_produccion(Hoja& hoja, const PeticionCosto& p);

}  // namespace morvel
