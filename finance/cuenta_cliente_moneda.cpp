#include "finance/cuenta_cliente_moneda.h"

#include "config/servicio_monedas.h"
#include "core/numeros.h"

namespace morvel {

void convertir_cuenta_cliente_moneda(Conexion& c, CuentaCliente& cuenta, int moneda, const QDate& fecha, double tasa_actual,
                                     const QString& operacion_actual)
{
    EstadoMonedas& s = estado_monedas();
    s.mm_modulo = QStringLiteral("Ventas");
    s.mm_id = moneda;
    double tasa = 0;
    QString operacion;
    double total = 0;
    for (DocumentoCuentaCliente& d : cuenta.documentos) {
        s.mm_tipo_doc = d.tipo_doc;
        s.mm_id_mov = d.numero;
        consultar_valores_multimonedas(c, s.mm_modulo, s.mm_tipo_doc, s.mm_numero, s.mm_proveedor, s.mm_id_mov, s.mm_id_asiento,
                                       s.mm_monto, moneda, fecha);
        // without stored values the service gives every currency's rate of the date: take the
        // chosen currency's, never another's
        int encontradas = 0;
        for (const ValorMonedaMovimiento& v : s.mm_tasas_movimiento) {
            if (v.mon_id != moneda)
                continue;
            ++encontradas;
            operacion = v.mm_fac;
            tasa = v.mm_valor;
        }
        if (encontradas > 1) {
            tasa = 0;
            operacion.clear();
        }
        const auto convertir = [&](double x) { return convertir_monto_moneda(tasa, operacion, x); };
        d.neto = convertir(d.neto);
        // the converted value of (net − applied), rounded to two decimals only then
        d.saldo = redondear(convertir(d.neto_menos_aplicado), 2);
        if (d.saldo <= 0)
            d.saldo = 0;
        total += d.saldo;
        // the status follows the converted balance without debit notes and IGTF, as in the base view
        if (d.status_listado != QLatin1String("ANULADO"))
            d.status_listado = redondear(convertir(d.saldo_estado), 2) > 0 ? QStringLiteral("PENDIENTE") : QStringLiteral("CANCELADO");
        d.ret_islr = convertir(d.ret_islr);
        d.ret_iva = convertir(d.ret_iva);
    }
    cuenta.saldo_total = total;
    cuenta.anticipo = convertir_monto_moneda(tasa_actual, operacion_actual, cuenta.anticipo);
    // the conversion left in force is the currency's current one (the advances list starts from it)
    s.mm_operacion = operacion_actual;
    s.mm_tasa = tasa_actual;
}

}  // namespace morvel
