// The document types (`tipo_doc`) as the type editor keeps them: reading every type, the
// save, the deletion and the copy of the types of another
// company database.
#pragma once

#include <QString>
#include <vector>

namespace morvel {

class Conexion;

struct TipoDoc {
    QString tipo;          // td_tipo
    QString desc;          // td_desc
    QString aplica;        // td_aplica
    bool venta = false;    // td_venta
    bool fiscal = false;   // td_fiscal
    int nro_control = 0;   // td_nro_control
    bool nro_control_nulo = false;  // td_nro_control is Null: listed as an empty cell
    bool inventario = false;
    QString cc_iva_v;
    QString cc_iva_c;
    bool nc = false;
    bool nd = false;
    bool automatico = false;
    int tamano = 0;        // td_tamano
    bool pago = false;
    bool ne = false;
    QString mask_control;
    QString mask_factura;
    bool uci = false;
    QString cc_iva_p;
    QString cc_iva_nd;
    bool op = false;
    bool nci = false;
    bool di = false;
    int ml = 0;            // td_ml
    bool com = true;       // td_com
    int campus = 0;
};

// Every row of `tipo_doc` on c, in the order the database gives them. Columns that an
// older company lacks take their defaults. Throws ErrorBD.
std::vector<TipoDoc> leer_tipos_doc(Conexion& c);

// Updates the type with that code, or inserts it when no row matched. Returns true when it
// inserted. Writes nothing else. Throws ErrorBD.
bool guardar_tipo_doc(const TipoDoc& t);

// Deletes the type. A type still named by a document or a print layout is refused by the
// database (ErrorBD).
void eliminar_tipo_doc(const QString& tipo);

}  // namespace morvel
