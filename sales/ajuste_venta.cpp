#include "sales/ajuste_venta.h"

#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "sales/guardar_venta.h"

#include <cmath>

namespace morvel {

QString generar_venta_ajuste(const std::vector<FilaAjuste>& filas, const DocumentosAjuste& d) {
    Conexion& c = conexion();
    bloquear_fila(c, QStringLiteral("tipo_doc"), QStringLiteral("td_tipo"), d.tipo_venta);
    const QDate hoy = d.fecha;
    const double general = porcentaje_iva_vigente(QStringLiteral("A"), hoy);
    EncabezadoVenta e;
    e.tipo_doc = d.tipo_venta;
    e.numero = static_cast<int>(ultimo_numero_documento(d.tipo_venta, 1)) + 1;
    QString serie = d.tipo_venta;
    e.numcontrol = nro_control_actual_tipo_doc(serie) + 1;
    e.tipo = d.cliente_tipo;
    e.codcli = d.cliente;
    e.fecha_emision = hoy;
    e.fecha_vence = hoy.addDays(1);
    e.direccion = d.cliente_direccion;
    e.piva = general;
    e.numeroa = e.numero;
    e.fecha_islr = hoy;
    e.fecha_iva = hoy;
    double subtotal = 0, exento = 0, iva = 0, biva_red = 0, tiva_red = 0, piva_red = 0;
    for (const FilaAjuste& f : filas) {
        if (f.ajuste >= 0) continue;
        const double base = std::abs(f.ajuste * f.precio);
        const QString letra = f.tipo_iva.toUpper();
        const double tasa = porcentaje_iva_vigente(f.tipo_iva, hoy);
        subtotal += base;
        if (letra == QLatin1String("E")) exento += base;
        if (letra != QLatin1String("E") && letra != QLatin1String("A") && tasa < general) {
            piva_red = tasa;
            biva_red += base;
            tiva_red += base * tasa / 100;
        }
        iva += base * tasa / 100;
    }
    // (the sales header's figures are stored unrounded)
    e.subtotal = subtotal;
    e.texcenta = exento;
    e.tiva = iva;
    e.total = subtotal + iva;
    e.biva_red = biva_red;
    e.tiva_red = tiva_red;
    e.piva_red = e.tiva_red == 0 ? 0 : piva_red;
    guardar_encabezado_venta(e, true);
    for (const FilaAjuste& f : filas) {
        if (f.ajuste >= 0) continue;
        FilaRenventa r;
        r.tipo_doc = e.tipo_doc;
        r.numero = e.numero;
        r.codart = f.codigo;
        r.desc_art = f.descripcion.trimmed();
        r.tipo_iva = f.tipo_iva;
        r.cantidad = std::abs(f.ajuste);
        r.precio = std::abs(f.precio);
        r.porc_iva = porcentaje_iva_vigente(f.tipo_iva, hoy);
        r.fecha = hoy;
        r.es_nuevo = true;
        guardar_renglon_venta(r);
    }
    return QString::number(e.numero);
}

}  // namespace morvel
