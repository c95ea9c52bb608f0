#include "sales/inventario_venta.h"
#include "sales/documento_venta.h"
#include "sales/documento_mostrado.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/contabilidad.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ajustes_empresa.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/almacenes.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"
#include "inventory/movimientos.h"

#include <QSet>

namespace morvel {

namespace {

void inventario_cirugia(const DocumentoInventarioVenta& d)
{
    if (empresa().empresa_medico == 0 && empresa().empresa_clinica == 0)
        return;
    // The applied document's surgery lines: a posting of their own (a failure is shown).
    registrar_inventario_cirugia(d.tipo_doca, d.numeroa, d.clave_cliente(), true, d.fecha, false, true, QVariant(),
                                 QStringLiteral("Asociado a la factura ") + d.tipo_doc + QStringLiteral(" ") + d.numero +
                                     QStringLiteral(" de fecha: ") + QStringLiteral(" ") + fecha_dma(d.fecha));
}

// The stock movements of the sale, its driver and vehicle and (`auditoria`) the audit row, as
// one unit of work: all are written or none. Errors reach the caller.
void escribir_stock_venta(const DocumentoInventarioVenta& d, const QDate& fecha, const QString& auditoria = {})
{
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        registrar_inventario_documento(d.tipo_doc, d.numero, d.clave_cliente(), true, fecha, false, false, QVariant());
        guardar_chofer_movimiento(d);
        if (!auditoria.isEmpty())
            registrar_auditoria(c, sesion().usuario_nombre, auditoria, QStringLiteral("Movimientos"));
    });
}

// The same, a failure shown here. False then.
bool registrar_stock_venta(const DocumentoInventarioVenta& d, const QDate& fecha, const QString& auditoria = {})
{
    try {
        escribir_stock_venta(d, fecha, auditoria);
        return true;
    } catch (const RechazoInventario& e) {
        mostrar_advertencia(e.mensaje());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return false;
}

// The stock step after a save of the document, and where it can be done later.
PasoTrasGuardado paso_inventario(const DocumentoInventarioVenta& d, bool ya_registrado)
{
    if (ya_registrado)
        return {d.tipo_doc + u' ' + d.numero, QStringLiteral("la actualización de su movimiento de inventario"),
                QStringLiteral("Puede hacerla luego con «Re-Calcular» de Ventas Diarias.")};
    return {d.tipo_doc + u' ' + d.numero, QStringLiteral("su registro en inventario"),
            QStringLiteral("Puede registrarlo luego con «Inventariar» del documento o con «Procesar» de Ventas Diarias.")};
}

}  // namespace

bool cargar_inventario_venta(const DocumentoInventarioVenta& d, bool pedido)
{
    if (d.status.toUpper() == QLatin1String("ANULADO")) {
        mostrar_advertencia(QStringLiteral("Documento Anulado no se puede registrar en inventario"));
        return false;
    }
    if (d.tipo_doca != d.tipo_doc && !es_tipo_doc_nota_credito(d.tipo_doc) &&
        documento_ya_inventariado(d.tipo_doca, d.numeroa, d.clave_cliente(), true)) {
        mostrar_advertencia(QStringLiteral("El documento ") + d.tipo_doca + QStringLiteral(" ") + d.numeroa +
                            QStringLiteral(" ya se encuentra registrado en inventario"));
        return false;
    }
    const QDate inicio = traspaso().fecha_inicio_inventario;
    if (d.fecha < inicio) {
        mostrar_advertencia(QStringLiteral("El documento no puede ser inventariado ya que la fecha es menor a ") + fecha_dma(inicio) +
                            QStringLiteral(" fecha donde se registro el primer inventario "));
        return false;
    }
    if (es_tipo_doc_orden_produccion(d.tipo_doc))
        return false;
    if (d.numero == QLatin1String("(Nuevo)") || d.tipo_doc.isEmpty() || d.numero.trimmed().isEmpty())
        return false;
    if (!tiene_articulos_inventario_documento(d.tipo_doc, d.numero, QString())) {
        mostrar_advertencia(QStringLiteral("No hay movimientos que inventariar"));
        return false;
    }
    if (documento_ya_inventariado(d.tipo_doc, d.numero, d.clave_cliente(), true)) {
        mostrar_advertencia(QStringLiteral("El documento ya se encuentra inventariado"));
        return false;
    }
    if (!pedido) {
        if (!tipo_doc_mueve_inventario(d.tipo_doc)) {
            mostrar_advertencia(QStringLiteral("La serie seleccionada no mueve inventario no se puede inventariar"));
            return false;
        }
        if (ui().pregunta(sesion().titulo_decision,
                          QStringLiteral("¿Confirma descargar a Inventario el Documento ") + d.tipo_doc + QStringLiteral(" ") +
                              d.numero + QStringLiteral("?"),
                          false, false) != Respuesta::Si)
            return false;
    }
    if (hay_articulos_sin_almacen(d.tipo_doc, d.numero, QString())) {
        ui().mensaje(TipoMensaje::Sencillo, QString::fromLatin1(kTituloPrograma),
                     QStringLiteral("Existen artículos sin almacén no se pueden inventariar"));
        return false;
    }
    const QString auditoria = pedido ? QStringLiteral("Registró ") + d.titulo_formulario +
                                           QStringLiteral(" Movimientos en almacenes documento ") + d.tipo_doc +
                                           QStringLiteral(" ") + d.numero
                                     : QString();
    if (!registrar_stock_venta(d, pedido ? hoy() : d.fecha, auditoria))
        return false;
    if (pedido)
        traspaso().auditoria_accion = QStringLiteral("Registró");
    inventario_cirugia(d);
    return true;
}

ResultadoPaso ofrecer_inventario_tras_guardar(const DocumentoInventarioVenta& d)
{
    enum class Paso { Ninguno, Rehacer, Registrar } paso = Paso::Ninguno;
    // (the checks read the database too: a failure of theirs is the stock step's)
    ResultadoPaso r = ejecutar_tras_guardado(paso_inventario(d, false), [&] {
        if (es_tipo_doc_orden_produccion(d.tipo_doc) || !leer_opcion_empresa(QStringLiteral("val_inv")))
            return;
        if (!tiene_articulos_inventario_documento(d.tipo_doc, d.numero, QString()))
            return;
        if (hay_articulos_sin_almacen(d.tipo_doc, d.numero, QString()))
            return;
        if (!(d.tipo_doca == d.tipo_doc || !tipo_doc_mueve_inventario(d.tipo_doca)) || !tipo_doc_mueve_inventario(d.tipo_doc))
            return;
        if (documento_ya_inventariado(d.tipo_doc, d.numero, d.clave_cliente(), true)) {
            paso = Paso::Rehacer;
            return;
        }
        if (falla_tras_guardado() ||
            ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea Registrar la factura a inventario?"), false, false) !=
                Respuesta::Si)
            return;
        const QDate inicio = traspaso().fecha_inicio_inventario;
        if (d.fecha < inicio) {
            mostrar_advertencia(QStringLiteral("El documento no puede ser inventariado ya que la fecha es menor a ") + fecha_dma(inicio) +
                                QStringLiteral(" fecha donde se registro el primer inventario "));
            return;
        }
        paso = Paso::Registrar;
    });
    if (r != ResultadoPaso::Hecho || paso == Paso::Ninguno)
        return r;
    if (paso == Paso::Rehacer)
        return ejecutar_tras_guardado(paso_inventario(d, true), [&] { rehacer_lineas_inventario_venta(d.tipo_doc, d.numero, d.fecha); });
    r = ejecutar_tras_guardado(paso_inventario(d, false), [&] { escribir_stock_venta(d, d.fecha); });
    if (r != ResultadoPaso::Hecho)
        return r;
    return ejecutar_tras_guardado({d.tipo_doc + u' ' + d.numero, QStringLiteral("el registro en inventario de su cirugía"), {}},
                                  [&] { inventario_cirugia(d); });
}

void guardar_chofer_movimiento(const DocumentoInventarioVenta& d)
{
    const Traspaso& t = traspaso();
    if (t.almacen_actual < 1 || t.movimiento_inventario_id < 1)
        return;
    Conexion& c = conexion();
    if (leer_opcion_empresa(QStringLiteral("licores"))) {
        if (d.instalador >= 0)
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_chofer = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                       {d.instalador, t.movimiento_inventario_id, t.almacen_actual});
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT veh_id FROM vehiculo WHERE veh_pla = ?"), {d.dirigido});
        if (!rs.eof() && rs.entero(QStringLiteral("veh_id")) >= 1)
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_veh = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                       {rs.entero(QStringLiteral("veh_id")), t.movimiento_inventario_id, t.almacen_actual});
        return;
    }
    if (d.chofer.trimmed().isEmpty())
        return;
    const QStringList partes = d.chofer.trimmed().split(QLatin1Char('/'));
    auto parte = [&](int i) { return i < partes.size() ? partes[i] : QStringLiteral(""); };
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_ced_cho = ?, mi_nom_cho = ?, mi_pla_cho = ?, mi_veh_cho = ? "
                              "WHERE mi_id = ? AND mi_cod_alm = ?"),
               {parte(0), parte(1), parte(3), parte(2), t.movimiento_inventario_id, t.almacen_actual});
}

void rehacer_lineas_inventario_venta(const QString& tipo_doc, const QString& numero, const QDate& fecha)
{
    Conexion& c = conexion();
    Traspaso& t = traspaso();
    unidad_de_trabajo(c, [&] {
        struct Mov {
            int id, almacen, signo;
        };
        std::vector<Mov> movimientos;
        {
            Recordset rs;
            // (a client's return of the goods is an entry of its own, not the document's movement)
            rs.abrir(QStringLiteral("SELECT ") + movimientos_de_documento(true, false) + QStringLiteral(" AND ") + sin_devolucion_cliente() +
                         QStringLiteral(" ORDER BY mi_cod_alm, mi_id"),
                     {tipo_doc, numero});
            for (; !rs.eof(); rs.siguiente())
                movimientos.push_back({rs.entero(QStringLiteral("mi_id")), rs.entero(QStringLiteral("mi_cod_alm")),
                                       rs.entero(QStringLiteral("mi_tipo_mov"))});
        }
        const bool nota_credito = es_tipo_doc_nota_credito(tipo_doc);
        QSet<QString> anteriores, nuevos;
        for (const Mov& m : movimientos) {
            if (m.id <= 0 || m.almacen <= 0)
                continue;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT DISTINCT mid_cod_art FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? "
                                        "AND mid_tipo_mov = ?"),
                         {m.id, m.almacen, m.signo});
                for (; !rs.eof(); rs.siguiente())
                    anteriores.insert(rs.texto(QStringLiteral("mid_cod_art")));
            }
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                       {m.id, m.almacen, m.signo});
            t.movimiento_inventario_id = m.id;
            t.almacen_actual = m.almacen;
            t.movimiento_signo = m.signo;
            std::vector<RenglonMovimiento> lineas;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT renventa.* FROM renventa INNER JOIN articulos ON renventa.codart = articulos.codigo "
                                        "WHERE renventa.tipo_doc = ? AND renventa.numero = ? AND renventa.id_cod_alm = ? "
                                        "AND articulos.tipoart = 'Inventario' ORDER BY renventa.id_renglon"),
                         {tipo_doc, numero, m.almacen});
                for (; !rs.eof(); rs.siguiente()) {
                    RenglonMovimiento r;
                    r.mid_cod_art = rs.texto(QStringLiteral("codart"));
                    r.mid_desc_art = rs.texto(QStringLiteral("desc_art"));
                    r.descripcion_centro_costo = rs.nulo(QStringLiteral("id_cc")) ? QString()
                                                                                  : buscar_descripcion_centro_costo(rs.campo(QStringLiteral("id_cc")));
                    r.cantidad = rs.doble(QStringLiteral("cantidad"));
                    r.precio = rs.doble(QStringLiteral("precio"));
                    // a line without location goes to the warehouse's sale location, as the posting put it;
                    // in a warehouse without one it is refused, naming article and warehouse (it would
                    // never count in the stock)
                    r.id_ubicacion = rs.entero(QStringLiteral("id_ubicacion"));
                    if (r.id_ubicacion <= 0)
                        r.id_ubicacion = ubicacion_de_uso(m.almacen, UsoUbicacion::Venta);
                    if (r.id_ubicacion > 0)
                        r.descripcion_ubicacion = descripcion_de_ubicacion(r.id_ubicacion);
                    r.exigir_ubicacion = true;
                    r.mid_nro_lote = rs.texto(QStringLiteral("nro_lote"));
                    r.mid_fecha_vcto = rs.campo(QStringLiteral("fecha_vcto"));
                    r.mid_alerta = rs.entero(QStringLiteral("alerta"));
                    r.fecha = fecha;
                    r.mid_cod_pre = rs.campo(QStringLiteral("cod_pre"));
                    r.mid_cant_pre = rs.doble(QStringLiteral("cant_pre"));
                    r.usar_costo_anterior = nota_credito;
                    r.tipo_doc = tipo_doc;
                    r.mid_tipo_mov = m.signo;
                    lineas.push_back(r);
                }
            }
            for (const RenglonMovimiento& r : lineas) {
                guardar_renglon_movimiento(r);
                nuevos.insert(r.mid_cod_art);
            }
        }
        // Articles that left the movements: their stored stock follows.
        for (const QString& codigo : anteriores) {
            if (nuevos.contains(codigo))
                continue;
            actualizar_existencia_articulo(codigo);
        }
    });
}

DocumentoInventarioVenta documento_inventario_de(const DocumentoMostrado& d) {
    DocumentoInventarioVenta v;
    v.status = d.status;
    v.tipo_doc = d.tipo;
    v.numero = d.numero;
    v.tipo_doca = d.tipo_doca;
    v.numeroa = d.numeroa;
    v.cliente_tipo = d.cliente_tipo;
    v.cliente_codigo = d.cliente_codigo;
    v.fecha = d.fecha;
    v.instalador = d.instalador;
    v.chofer = d.chofer;
    v.dirigido = d.dirigido;
    if (!d.caption.isEmpty()) v.titulo_formulario = d.caption;
    return v;
}

DocumentoInventarioVenta documento_inventario_de(const EncabezadoVenta& e, int numero) {
    DocumentoInventarioVenta d;
    d.tipo_doc = e.tipo_doc;
    d.numero = QString::number(numero);
    d.tipo_doca = e.tipo_doca;
    d.numeroa = QString::number(e.numeroa);
    d.cliente_tipo = e.tipo;
    d.cliente_codigo = e.codcli;
    d.fecha = e.fecha_emision;
    return d;
}

}  // namespace morvel
