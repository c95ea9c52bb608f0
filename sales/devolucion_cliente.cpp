#include "sales/devolucion_cliente.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/cobros.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"

#include <QHash>

#include "sales/guardar_venta.h"

namespace morvel {

namespace {

QString numero_texto(double v) { return QString::number(v, 'g', 15); }

}  // namespace

QString tipo_nota_credito_devolucion(const QString& tipo_documento) {
    const QString v = QString::number(sesion().dialecto_verdadero);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_nc = %1 AND td_venta = %1 AND td_aplica = ? ORDER BY td_tipo").arg(v),
             {tipo_documento});
    if (!rs.eof()) return rs.texto(QStringLiteral("td_tipo"));
    rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_nc = %1 AND td_venta = %1 ORDER BY td_tipo").arg(v));
    return rs.eof() ? QString() : rs.texto(QStringLiteral("td_tipo"));
}

DevolucionCliente cargar_devolucion_cliente(const QString& tipo, int numero) {
    DevolucionCliente d;
    d.tipo = tipo;
    d.numero = numero;
    // What earlier credit notes against the document (not annulled) gave back, by article; a
    // price adjustment (dnc 0: it takes no quantity from the document) gave nothing back.
    QHash<QString, double> devuelto;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.codart, SUM(ABS(r.cantidad)) AS cantidad FROM renventa r "
                                "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                "WHERE t.td_nc = ? AND e.tipo_doca = ? AND e.numeroa = ? AND (e.status IS NULL OR e.status <> 'ANULADO') AND e.dnc <> 0 "
                                "GROUP BY r.codart"),
                 {sesion().dialecto_verdadero, tipo, numero});
        for (; !rs.eof(); rs.siguiente()) devuelto[rs.texto(QStringLiteral("codart"))] = rs.doble(QStringLiteral("cantidad"));
    }
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.*, e.total AS total_documento, e.tipo AS cliente_tipo, e.codcli AS cliente_codigo FROM renventa r "
                            "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon"),
             {tipo, numero});
    for (; !rs.eof(); rs.siguiente()) {
        d.total_documento = rs.doble(QStringLiteral("total_documento"));
        d.cliente_tipo = rs.texto(QStringLiteral("cliente_tipo"));
        d.cliente_codigo = rs.texto(QStringLiteral("cliente_codigo"));
        RenglonDevolucion r;
        r.articulo = rs.texto(QStringLiteral("codart"));
        r.descripcion = rs.texto(QStringLiteral("desc_art"));
        r.vendido = rs.doble(QStringLiteral("cantidad"));
        r.precio = rs.doble(QStringLiteral("precio"));
        r.descuento = rs.doble(QStringLiteral("dcto"));
        r.porc_iva = rs.doble(QStringLiteral("porc_iva"));
        r.almacen = rs.campo(QStringLiteral("id_cod_alm"));
        r.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        r.tipo_iva = rs.texto(QStringLiteral("tipo_iva"));
        r.id_cc = rs.campo(QStringLiteral("id_cc"));
        r.cod_uni = rs.campo(QStringLiteral("cod_uni"));
        r.cod_aux = rs.campo(QStringLiteral("cod_aux"));
        r.nro_lote = rs.texto(QStringLiteral("nro_lote"));
        r.fecha_vcto = rs.campo(QStringLiteral("fecha_vcto"));
        // Earlier returns of the article are taken from its lines in order.
        double& queda = devuelto[r.articulo];
        r.devuelto_antes = std::min(std::max(r.vendido, 0.0), queda);
        queda -= r.devuelto_antes;
        d.renglones.push_back(r);
    }
    d.cobrado = total_cobrado_documento(tipo, numero);
    return d;
}

TotalesDevolucion calcular_totales_devolucion(const std::vector<RenglonDevolucion>& renglones, double d) {
    TotalesDevolucion t;
    double subtotal = 0, iva = 0, exento = 0;
    for (const RenglonDevolucion& r : renglones) {
        const double i = r.neto();
        const double j = r.iva();
        subtotal += i;
        iva += j;
        if (j == 0) exento += i;
        if (r.devolver > 0) ++t.items;
    }
    const double f = 1 - d / 100.0;
    t.subtotal = subtotal;
    t.descuento = subtotal * d / 100.0;
    t.exento = exento * f;
    t.base = (subtotal - exento) * f;
    t.iva = iva * f;
    t.total = (subtotal + iva) * f;
    return t;
}

QString validar_devolucion(const std::vector<RenglonDevolucion>& renglones, double porcentaje_descuento) {
    if (porcentaje_descuento < 0 || porcentaje_descuento > 100)
        return QStringLiteral("El porcentaje de descuento debe estar entre 0 y 100");
    for (const RenglonDevolucion& r : renglones) {
        if (r.devolver < 0 || r.precio < 0 || r.descuento < 0 || r.descuento > 100)
            return QStringLiteral("El artículo ") + r.articulo + QStringLiteral(" tiene cantidad, precio o descuento no válido");
        if (r.devolver > r.maximo() + 1e-9)
            return QStringLiteral("El artículo ") + r.articulo + QStringLiteral(" solo admite devolver ") + numero_texto(std::max(r.maximo(), 0.0)) +
                   QStringLiteral(" (vendido ") + numero_texto(r.vendido) + QStringLiteral(", devuelto antes ") + numero_texto(r.devuelto_antes) +
                   QStringLiteral(")");
    }
    return {};
}

ResultadoDevolucion registrar_devolucion_cliente(const DevolucionCliente& d, OpcionDevolucion opcion, double pdcto) {
    if (opcion == OpcionDevolucion::Ninguna) throw ErrorBD(QStringLiteral("Debe seleccionar una opción a procesar"));
    const QString error = validar_devolucion(d.renglones, pdcto);
    if (!error.isEmpty()) throw ErrorBD(error);
    const TotalesDevolucion tot = calcular_totales_devolucion(d.renglones, pdcto);
    ResultadoDevolucion resultado;
    if (tot.items == 0) return resultado;
    const QString nc = tipo_nota_credito_devolucion(d.tipo);
    if (nc.isEmpty()) throw ErrorBD(QStringLiteral("No existe un tipo de documento de nota de crédito para registrar la devolución"));
    Conexion& c = conexion();
    Traspaso& t = traspaso();
    return unidad_de_trabajo(c, [&] {
        const int numero = static_cast<int>(ultimo_numero_documento(nc, 1)) + 1;
        // The note's control number: its own series or the pool of the document's series, else the
        // counter of the document's series plus one.
        int control = 0;
        {
            const QString antes = t.documento_tipo;
            t.documento_tipo = d.tipo;
            if (es_tipo_doc_control_independiente(nc) || existe_serie_nro_control_actual()) {
                QString serie = nc;
                control = buscar_nro_control_libre_serie(serie);
            } else {
                QString serie = d.tipo;
                control = nro_control_actual_tipo_doc(serie) + 1;
            }
            t.documento_tipo = antes;
        }
        if (control == 0)
            throw ErrorBD(QStringLiteral("Ya no existen números de controles para esta serie") + QStringLiteral("\r\n") +
                          QStringLiteral("Vaya al menú configuraciones => tipo de documentos y asignelos"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = ? AND numero = ?"), {d.tipo, d.numero});
        if (rs.eof()) throw ErrorBD(QStringLiteral("El documento ") + d.tipo + QLatin1Char(' ') + QString::number(d.numero) + QStringLiteral(" no existe"));
        const QDate fecha = hoy();
        EncabezadoVenta e;
        e.tipo_doc = nc;
        e.numero = numero;
        e.tipo = rs.texto(QStringLiteral("tipo"));
        e.codcli = rs.texto(QStringLiteral("codcli"));
        e.numcontrol = control;
        e.fecha_emision = fecha;
        e.fecha_vence = fecha;
        // A credit note stores its amounts negative.
        e.subtotal = -redondear(tot.base, 2);
        e.total = -redondear(tot.total, 2);
        e.tiva = -redondear(tot.iva, 2);
        e.texcenta = -redondear(tot.exento, 2);
        e.descuento = -redondear(tot.descuento, 2);
        e.porc_dcto = pdcto;
        e.direccion = rs.texto(QStringLiteral("direccion"));
        e.comentarios = QStringLiteral("Devolución de cliente del documento ") + d.tipo + QLatin1Char(' ') + QString::number(d.numero);
        e.contado = a_bandera(rs.campo(QStringLiteral("contado")));
        e.piva = rs.doble(QStringLiteral("piva"));
        e.piva_red = rs.doble(QStringLiteral("piva_red"));
        e.tipo_doca = d.tipo;
        e.numeroa = d.numero;
        e.td_pre = d.tipo;
        e.nro_pre = QString::number(d.numero);
        auto persona = [&](const char* col) {
            const QVariant v = rs.campo(QString::fromLatin1(col));
            return a_texto(v).isEmpty() ? -1 : a_entero(v);
        };
        e.vendedor = persona("vendedor");
        e.instalador = persona("instalador");
        e.cobrador = persona("cobrador");
        e.medico = a_entero(rs.campo(QStringLiteral("medico")));
        e.nro_fact_z = rs.texto(QStringLiteral("nro_fact_z"));
        e.nro_maquina = rs.texto(QStringLiteral("nro_maquina"));
        e.tipo_ctto = rs.texto(QStringLiteral("tipo_ctto"));
        e.nro_ctto = rs.texto(QStringLiteral("nro_ctto"));
        e.fecha_iva = fecha;
        e.fecha_islr = fecha;
        e.fecha_islr2 = fecha;
        e.modo_contador = 0;
        e.sel_precio = 1;
        rs.cerrar();
        guardar_encabezado_venta(e, true);
        // A price adjustment brings no goods back: its quantities are not taken from the document.
        if (opcion == OpcionDevolucion::AjustePrecios)
            c.ejecutar(QStringLiteral("UPDATE encventa SET dnc = 0 WHERE tipo_doc = ? AND numero = ?"), {nc, numero});
        for (const RenglonDevolucion& r : d.renglones) {
            if (r.devolver <= 0) continue;
            FilaRenventa f;
            f.tipo_doc = nc;
            f.numero = numero;
            f.codart = r.articulo;
            f.desc_art = r.descripcion;
            f.tipo_iva = r.tipo_iva;
            f.cantidad = -r.devolver;
            f.precio = r.precio;
            f.porc_iva = r.porc_iva;
            f.fecha = fecha;
            f.id_cod_alm = r.almacen;
            f.es_nuevo = true;
            f.dcto = r.descuento;
            f.id_cc = r.id_cc;
            f.cod_uni = r.cod_uni;
            f.cod_aux = r.cod_aux;
            f.cant_alm = -r.devolver;
            f.nro_lote = r.nro_lote;
            f.fecha_vcto = r.fecha_vcto;
            guardar_renglon_venta(f);
        }
        // The document points to its note, with the status of its new balance.
        const double saldo = (calcular_deuda_venta(d.tipo, d.numero) + sumar_notas_debito_venta(d.tipo, d.numero)) -
                             (total_cobrado_documento(d.tipo, d.numero) - sumar_notas_credito_venta(d.tipo, d.numero));
        c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ?, status = ? WHERE tipo_doc = ? AND numero = ?"),
                   {nc, numero, saldo <= 0 ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE"), d.tipo, d.numero});
        resultado.tipo_nota = nc;
        resultado.numero_nota = numero;
        // The goods enter the warehouse of the first line that has one.
        if (opcion == OpcionDevolucion::Productos || opcion == OpcionDevolucion::ProductosYAjuste) {
            int almacen = 0;
            for (const RenglonDevolucion& r : d.renglones)
                if (a_entero(r.almacen) > 0) {
                    almacen = a_entero(r.almacen);
                    break;
                }
            if (almacen > 0) {
                t.movimiento_inventario_id = 0;
                registrar_inventario_documento(nc, QString::number(numero), e.tipo + QLatin1Char(' ') + e.codcli, true, fecha, false, false, almacen);
                resultado.movimiento = t.movimiento_inventario_id;
            }
        } else {
            t.movimiento_inventario_id = 0;
        }
        return resultado;
    });
}

}  // namespace morvel
