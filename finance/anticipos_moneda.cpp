#include "finance/anticipos_moneda.h"

#include "config/servicio_monedas.h"

namespace morvel {

void convertir_anticipos_moneda(Conexion& c, std::vector<RenglonAnticipo>& renglones, int moneda)
{
    EstadoMonedas& s = estado_monedas();
    double saldo = 0;
    // Every row is looked up at the date the opener's listing left (a lookup that falls back on
    // another date does not change it for the next rows).
    const QDate fecha = s.mm_moneda;
    // A movement without one stored value of the currency keeps the conversion in force: the
    // previous row's, or for the first rows the one the opener's listing left.
    for (RenglonAnticipo& r : renglones) {
        s.mm_modulo = r.modulo;
        s.mm_id_asiento = r.id_mov;
        consultar_valores_multimonedas(c, s.mm_modulo, s.mm_tipo_doc, s.mm_numero, s.mm_proveedor, s.mm_id_mov, s.mm_id_asiento,
                                       s.mm_monto, moneda, fecha.isValid() ? fecha : r.fecha);
        if (s.mm_tasas_movimiento.size() == 1) {
            s.mm_operacion = s.mm_tasas_movimiento.first().mm_fac;
            s.mm_moneda_actual.sim_mm = s.mm_tasas_movimiento.first().mon_sim;
            s.mm_tasa = s.mm_tasas_movimiento.first().mm_valor;
        }
        r.monto = convertir_monto_moneda(s.mm_tasa, s.mm_operacion, r.monto);
        saldo += r.monto;
        r.saldo = saldo;
    }
}

}  // namespace morvel
