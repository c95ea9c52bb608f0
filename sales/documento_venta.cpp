#include "sales/documento_venta.h"

#include "core/numeros.h"
#include "core/rutinas/tasas.h"

#include <QMap>
#include <cmath>

namespace morvel {

QString titulo_columna_venta(int columna, bool centro_costo_en_ventas)
{
    static const char* const titulos[] = {"",          "Código",    "Descripción", "Almacén",   "Unidad",       "Cantidad",
                                          "Precio",    "TipoIVA",   "% Dcto",      "Sub Total", "IVA",          "Total",
                                          "TipoIVA",   "Iva",       "Ubicación",   "Id_Renglon", "Nota",        "Iva U",
                                          "Cod Aux",   "Nro Lote",  "Fecha Vcto",  "Alerta",    "Presentacion", "Cajas",
                                          "Requisición", "Prestador", "Comisión",  "Descontar", "Dolar",        "Multiplo"};
    if (columna < 1 || columna > col_venta::Cantidad_columnas)
        return QString();
    if (columna == col_venta::Unidad && centro_costo_en_ventas)
        return QStringLiteral("Centro Costo");
    return QString::fromUtf8(titulos[columna]);
}

void calcular_renglon(RenglonVenta& r, bool precios_exactos)
{
    r.subtotal = r.cantidad * (r.precio - (r.precio * r.descuento) / 100);
    if (precios_exactos) {
        // (the grid's ROUND: halves away from zero)
        r.total = redondear_lejos_de_cero(r.cantidad * (r.iva_unidad + r.precio), 0);
        r.iva = r.total - r.subtotal;
    } else {
        r.iva = (r.subtotal * r.porc_iva) / 100;
        r.total = r.subtotal + r.iva;
    }
}

QString formula_renglon(int columna, int fila, bool precios_exactos)
{
    const QString n = QString::number(fila);
    switch (columna) {
    case col_venta::Subtotal:
        return QStringLiteral("E%1*(F%1-(F%1*H%1)/100)").arg(n);
    case col_venta::Iva:
        return precios_exactos ? QStringLiteral("(K%1-I%1)").arg(n) : QStringLiteral("(I%1*M%1)/100").arg(n);
    case col_venta::Total:
        return precios_exactos ? QStringLiteral("ROUND(E%1*(Q%1+F%1),0)").arg(n) : QStringLiteral("I%1+J%1").arg(n);
    default:
        return QString();
    }
}

double iva_unidad_renglon(double precio, double porcentaje, int decimales)
{
    return redondear(std::fabs(precio) * porcentaje / 100, decimales);
}

void TasasIva::fijar_fecha(const QDate& fecha)
{
    if (fecha != fecha_) {
        fecha_ = fecha;
        cache_.clear();
    }
}

double TasasIva::tasa(const QString& letra)
{
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("E"))
        return 0;
    auto it = cache_.constFind(l);
    if (it != cache_.constEnd())
        return *it;
    const double t = porcentaje_iva_vigente(l, fecha_);
    cache_.insert(l, t);
    return t;
}

double tasa_con_decreto(const QString& letra, double tasa, int modalidad, double base_anterior, bool base_numerica)
{
    if (letra.trimmed().toUpper() == QLatin1String("A") && modalidad == 1 && base_numerica)
        return std::fabs(base_anterior) > 2000000 ? tasa - 5 : tasa - 3;
    return tasa;
}

namespace {

// The IVA of a line with two company decimals: the amount to three decimals (as the mask
// "###,###.000" shows it), its third decimal dropped.
double iva_linea_dos_decimales(double monto)
{
    const double tres = redondear_lejos_de_cero(monto, 3);
    return std::trunc(tres * 100 + (tres >= 0 ? 1e-7 : -1e-7)) / 100;
}

}  // namespace

TotalesVenta calcular_totales_venta(const std::vector<RenglonVenta>& renglones, const EntradaTotales& e, TasasIva& tasas)
{
    const int m = e.decimales_mascara;
    auto mascara = [m](double v) { return redondear_lejos_de_cero(v, m); };

    TotalesVenta t;
    double bruto = 0, base = 0, exento = 0, iva = 0, total_exactos = 0;
    QMap<double, double> base_por_tasa;
    for (const RenglonVenta& r : renglones) {
        if (e.precios_exactos)
            total_exactos += r.total;
        const QString letra = r.tipo_iva.trimmed().toUpper();
        double iva_renglon = 0;
        const double bruto_renglon = (1 - r.descuento / 100) * r.precio * r.cantidad;
        bruto += e.bruto_por_renglon ? redondear(bruto_renglon, 2) : bruto_renglon;
        const double monto = e.decimales_renglon < 0 ? r.subtotal : redondear_lejos_de_cero(r.subtotal, e.decimales_renglon);
        if (letra != QLatin1String("E")) {
            const double tasa = tasa_con_decreto(letra, tasas.tasa(letra), e.modalidad, e.base_anterior, e.base_anterior_numerica);
            t.porcentaje_iva_calculo = tasa;
            base += monto;
            base_por_tasa[tasa] += monto;
            if (e.decimales_empresa != 2)
                iva_renglon = r.porc_iva * monto / 100;
            else if (e.precios_exactos)
                iva_renglon = r.iva;
            else
                iva_renglon = iva_linea_dos_decimales(r.porc_iva * monto / 100);
        } else {
            exento = redondear(exento + monto, 2);
        }
        iva += iva_renglon;
    }
    t.bruto = mascara(redondear(bruto, 2));
    t.base = mascara(redondear(base, 2));
    t.exento = mascara(redondear(exento, 2));
    t.iva = mascara(redondear(iva, 2));
    t.total = e.precios_exactos ? mascara(total_exactos) : mascara(redondear(base + iva, 2));

    // The document discount.
    const double pct = e.porcentaje_descuento;
    const double factor = 1 - std::fabs(pct) / 100;
    t.descuento = mascara(pct * (t.exento + t.base) / 100);
    t.exento = mascara(t.exento - t.exento * std::fabs(pct) / 100);
    t.base = mascara(t.base - t.base * std::fabs(pct) / 100);
    if (!e.precios_exactos) {
        if (base_por_tasa.size() <= 1) {
            t.iva = mascara(t.base * t.porcentaje_iva_calculo / 100);
        } else {
            double suma = 0;
            for (auto it = base_por_tasa.cbegin(); it != base_por_tasa.cend(); ++it)
                suma += mascara(it.value() * factor) * it.key() / 100;
            t.iva = mascara(suma);
        }
    }
    t.total = mascara(t.exento + t.base + t.iva);
    t.retencion_iva = redondear(e.porcentaje_retencion_iva / 100 * t.iva, 2);
    t.total_igtf = mascara(t.total + e.igtf_adicional);
    return t;
}

ResumenReducido resumen_iva_reducido(const std::vector<RenglonVenta>& renglones, double porcentaje_general, TasasIva& tasas)
{
    ResumenReducido s;
    for (const RenglonVenta& r : renglones) {
        const QString letra = r.tipo_iva.trimmed().toUpper();
        if (letra == QLatin1String("A") || letra == QLatin1String("E"))
            continue;
        const double monto = r.cantidad * r.precio;
        s.porcentaje = tasas.tasa(letra);
        if (s.porcentaje < porcentaje_general) {
            s.base += monto;
            s.iva += monto * s.porcentaje / 100;
        }
    }
    if (s.iva == 0)
        s.porcentaje = 0;
    return s;
}

ResumenReducido resumen_iva_adicional(const std::vector<RenglonVenta>& renglones, double porcentaje_general,
                                      double porcentaje_descuento, TasasIva& tasas)
{
    ResumenReducido s;
    for (const RenglonVenta& r : renglones) {
        const QString letra = r.tipo_iva.trimmed().toUpper();
        if (letra == QLatin1String("A") || letra == QLatin1String("E"))
            continue;
        const double tasa = tasas.tasa(letra);
        if (tasa > porcentaje_general) {
            s.porcentaje = tasa;
            s.base += r.subtotal;
        }
    }
    // as the totals panel rounds its amounts
    s.base = redondear_lejos_de_cero(s.base * (1 - std::fabs(porcentaje_descuento) / 100), 2);
    s.iva = redondear_lejos_de_cero(s.base * s.porcentaje / 100, 2);
    if (s.iva == 0)
        s.porcentaje = 0;
    return s;
}

bool articulos_duplicados(const std::vector<RenglonVenta>& renglones)
{
    QHash<QString, bool> vistos;
    for (const RenglonVenta& r : renglones) {
        if (r.codigo.isEmpty())
            continue;
        if (vistos.contains(r.codigo))
            return true;
        vistos.insert(r.codigo, true);
    }
    return false;
}

QString articulos_fuera_de_multiplo(const std::vector<RenglonVenta>& renglones)
{
    QString texto;
    for (const RenglonVenta& r : renglones) {
        if (r.multiplo <= 0)
            continue;
        const double multiplo = redondear(r.multiplo, 0);
        const double cantidad = redondear(r.cantidad, 0);
        if (multiplo == 0)
            continue;
        if (std::fmod(cantidad, multiplo) != 0)
            texto += r.codigo + QStringLiteral(" ") + r.descripcion + QStringLiteral(" la cantidad (") +
                     numero_editable(r.cantidad) + QStringLiteral(") no es multiplo de (") + numero_editable(r.multiplo) +
                     QStringLiteral(")\n");
    }
    return texto;
}

QString articulos_monto_cero(const std::vector<RenglonVenta>& renglones)
{
    QString texto;
    for (const RenglonVenta& r : renglones)
        if (r.cantidad == 0 || r.precio == 0)
            texto += r.descripcion + QStringLiteral("\n");
    return texto;
}

void quitar_lineas_vacias(std::vector<RenglonVenta>& renglones, bool sin_total_cero)
{
    for (size_t i = renglones.size(); i-- > 0;) {
        const RenglonVenta& r = renglones[i];
        if (r.sin_codigo() || (sin_total_cero && r.total == 0))
            renglones.erase(renglones.begin() + std::ptrdiff_t(i));
    }
}

bool tiene_iva_d(const std::vector<RenglonVenta>& renglones)
{
    for (const RenglonVenta& r : renglones)
        if (r.tipo_iva.trimmed().toUpper() == QLatin1String("D"))
            return true;
    return false;
}

double cantidad_permitida(double cantidad, double existencia, bool permite_negativo)
{
    if (existencia >= cantidad || permite_negativo)
        return cantidad;
    return existencia > 0 ? existencia : 0;
}

double descuento_permitido(double descuento, double descuento_cliente)
{
    if (descuento_cliente > 0 && descuento > descuento_cliente)
        return descuento_cliente;
    return descuento;
}

double precio_desde_total(double total, double porcentaje_iva, double descuento, double cantidad)
{
    const double subtotal = total / (porcentaje_iva / 100 + 1);
    const double precio = subtotal / (1 - descuento / 100) / (cantidad > 0 ? cantidad : 1);
    return std::fabs(precio);
}

}  // namespace morvel
