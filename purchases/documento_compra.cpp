#include "purchases/documento_compra.h"

#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/negocio/declaracion_iva.h"

#include <cmath>
#include <stdexcept>

namespace morvel {

double tasa_modalidad(double tasa, int modalidad, double subtotal_menos_exento)
{
    if (modalidad != 1) return tasa;
    return tasa - (std::fabs(subtotal_menos_exento) > 2000000 ? 5 : 3);
}

TotalesCompra calcular_totales_compra(const std::vector<RenglonCompra>& renglones, const std::vector<CargoAduana>& cargos,
                                      const EntradaTotalesCompra& en)
{
    TotalesCompra t;
    double gravados = 0, exentos = 0;
    for (const CargoAduana& c : cargos) (c.exento() ? exentos : gravados) += c.monto;
    double total = 0;
    for (const RenglonCompra& r : renglones) {
        if (r.codart.trimmed().isEmpty() && r.cantidad == 0 && r.precio == 0) continue;
        const double sub = r.subtotal();
        t.subtotal += sub;
        double tasa = r.porc_iva;
        if (en.modalidad == 1 && r.tipo_iva == QLatin1String("A")) {
            tasa = en.tasa_a_emision;
            if (en.subtotal_previo_numero)
                tasa = tasa_modalidad(tasa, 1, en.subtotal_previo - en.exento_previo);
        }
        total += r.total();
        if (r.tipo_iva == QLatin1String("E")) t.exento = redondear(t.exento + sub, 2);
        t.iva += sub * tasa / 100;
    }
    if (en.cargos_exentos_en_exento) t.exento += exentos;
    t.subtotal += gravados + exentos;
    t.iva += gravados * en.tasa_general_declaracion / 100;
    total += gravados * (1 + en.tasa_general_declaracion / 100) + exentos;
    t.iva_adicional = (t.subtotal - t.exento) * en.porc_iva_adicional / 100;
    // (worked on the IVA as its box shows it)
    t.iva_retenido = retencion_iva(redondear_lejos_de_cero(t.iva, en.decimales), en.porc_ret_iva);
    // The total is cut to the decimals the company's mask shows, as the box reads it back.
    t.total = redondear_lejos_de_cero(total, en.decimales) + t.iva_adicional;
    t.total_igtf = t.total + en.igtf;
    return t;
}

bool validar_iva(const std::vector<RenglonCompra>& renglones)
{
    for (const RenglonCompra& r : renglones)
        if (r.porc_iva > 0) return true;
    return false;
}

void recalcular_iva_modalidad(std::vector<RenglonCompra>& renglones, const QDate& fecha_emision, int modalidad,
                              double subtotal_menos_exento)
{
    for (RenglonCompra& r : renglones) {
        if (r.codart.trimmed().isEmpty()) continue;
        double tasa = porcentaje_iva_vigente(r.tipo_iva, fecha_emision);
        if (r.tipo_iva == QLatin1String("A")) tasa = tasa_modalidad(tasa, modalidad, subtotal_menos_exento);
        r.porc_iva = tasa;
    }
}

CifrasIvaCompra cifras_iva_compra(const std::vector<RenglonCompra>& renglones, const QDate& fecha_emision, int modalidad,
                                  double subtotal, double exento, double tasa_apertura)
{
    CifrasIvaCompra c;
    if (validar_iva(renglones))
        c.piva = tasa_modalidad(porcentaje_iva_vigente(QStringLiteral("A"), fecha_emision), modalidad, subtotal - exento);
    for (const RenglonCompra& r : renglones) {
        if (r.codart.trimmed().isEmpty()) continue;
        const QString& l = r.tipo_iva;
        const double monto = r.subtotal();
        if (l == QLatin1String("A") || l == QLatin1String("E")) continue;
        if (l == QLatin1String("C")) {
            c.piva_adi = porcentaje_iva_vigente(l, fecha_emision);
            c.biva_adi += monto;
            c.tiva_adi += c.piva_adi * monto / 100;
            continue;
        }
        c.piva_red = porcentaje_iva_vigente(l, fecha_emision);
        if (c.piva_red < tasa_apertura) {
            c.biva_red += monto;
            c.tiva_red += c.piva_red * monto / 100;
        }
    }
    if (c.tiva_red == 0) c.piva_red = 0;
    return c;
}

RetencionIslr calcular_retencion_islr(double base, double porcentaje, double minimo, double sustraendo, bool segunda)
{
    RetencionIslr r;
    r.base = base;
    r.porcentaje = porcentaje;
    r.monto = base * porcentaje / 100;
    const bool alcanza = segunda ? base > minimo : std::fabs(base) > minimo;
    if (alcanza) {
        r.sustraendo = sustraendo;
        r.neto = r.monto - sustraendo;
        return r;
    }
    RetencionIslr nada;
    if (segunda) nada.porcentaje = porcentaje;
    return nada;
}

RetencionIslr retencion_islr_concepto(int concepto, double base, bool segunda)
{
    if (concepto <= 0) return {};
    return calcular_retencion_islr(base, porcentaje_retencion(concepto, 1), monto_minimo_retencion(concepto, 1),
                                   sustraendo_concepto_retencion(concepto, 1), segunda);
}

double retencion_iva(double iva, double porcentaje) { return redondear(porcentaje / 100 * iva, 2); }

double cuota_aduana_renglon(double monto, double subtotal, double gravados, double exentos)
{
    if (gravados + exentos <= 0) return 0;
    double base = subtotal - exentos - gravados;
    if (base == 0) base = gravados;
    if (base == 0) throw std::domain_error("las líneas no suman nada y los cargos de aduana son exentos");
    return monto / base * (gravados + exentos);
}

double costo_ultimo_renglon(double precio, double subtotal, double exento, double gravados, double exentos)
{
    if (gravados + exentos <= 0) return precio;
    double base = subtotal - exento - gravados;
    if (base == 0) base = gravados + exentos;
    return precio * (1 + (gravados + exentos) / base);
}

}  // namespace morvel
