// The cash desk's payment types (`tipo_pago`): each with its surcharge and discount percentages
// and its cash flag.
#pragma once

#include <QString>
#include <vector>

namespace morvel {

class Conexion;

struct TipoPago {
    int id = 0;
    QString descripcion;
    int efectivo = 0;  // the stored flag: -1 cash, 0 not
    double aumento = 0;
    double descuento = 0;
};

// Every payment type, in the order of tp_id when `ordenados`, else in the table's own order.
// Database errors reach the caller.
std::vector<TipoPago> leer_tipos_pago(Conexion& c, bool ordenados = true);

// Stores a type: a new row when t.id is 0 (the database gives its id), else the row of that id.
// Database errors reach the caller.
void guardar_tipo_pago(Conexion& c, const TipoPago& t);

// Sets both percentages on every type whose surcharge and discount are both above 0.
void actualizar_porcentajes_tipos_pago(Conexion& c, double aumento, double descuento);

}  // namespace morvel
