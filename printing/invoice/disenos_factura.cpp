// The invoice sheets, one table each.
#include "printing/invoice/diseno_factura.h"

#include "printing/invoice/disenos_factura_internos.h"

namespace morvel {

using namespace disenos_factura_internos;

namespace {

const std::vector<DisenoFactura>& disenos() {
    static const std::vector<DisenoFactura> todos = {estandar(), cajas(), bs_usd(), tasa_bcv(), igtf_leyenda(), igtf_orden(), percepcion_igtf(), unidades_recibi(), envio_cheque(), sencilla_arial(), comentarios(), cuentas_arial(), original_notas(), vendedor(), mayusculas(), domicilio_times(), domicilio_notas(), domicilio_ajustes(), zonas(), clinica(), pacientes()};
    return todos;
}

}  // namespace

const DisenoFactura& diseno_factura(const QString& palabra) {
    for (const DisenoFactura& d : disenos())
        if (d.palabra == palabra) return d;
    return disenos().front();
}

bool existe_diseno_factura(const QString& palabra) {
    for (const DisenoFactura& d : disenos())
        if (d.palabra == palabra) return true;
    return false;
}

}  // namespace morvel
