// The production orders in progress: the filter shared by their list and its printout, the rows
// with the quantity produced and the balance, and the printout sheet.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace morvel {

class Hoja;

// The filter of the order list: a period and a status ("" for "(Seleccione)": the period, or any
// pending order whatever its date). With "PROCESADO" the period applies to the real end date.
struct FiltroOrdenes {
    QDate desde;
    QDate hasta;
    QString estado;
};

struct FilaOrden {
    int op_id = 0;
    int op_seg = 0;
    int op_batch = 0;
    QString op_art;
    QString descripcion;  // the product's description
    QString op_status;
    QDate op_fecha;
    double op_cant = 0;
    double producido = 0;
    double saldo = 0;  // op_cant - producido
    QString trabajador;  // Nombre, a blank, Apellido
    QString op_obser;
};

// The orders of the filter that are not batch orders and head their own chain, whose bill,
// product and worker exist, by op_id. The produced quantities come from one grouped query.
std::vector<FilaOrden> leer_ordenes_produccion(const FiltroOrdenes& f);
// The same, each order handed to `cada` with its produced quantity; a read of the orders that
// fails part way hands on the orders before the failure, which it then throws.
void leer_ordenes_produccion(const FiltroOrdenes& f, const std::function<void(const FilaOrden&)>& cada);

// The printout "Reporte de Producción": heading rows 2 to 4, the column titles in row 6, one row
// per order from row 7 and the totals row whose sums are sheet formulas.
void llenar_impresion_ordenes(Hoja& hoja, const FiltroOrdenes& f, const std::vector<FilaOrden>& filas);

}  // namespace morvel
