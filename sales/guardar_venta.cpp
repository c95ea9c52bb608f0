// The save of a sales document: one transaction for its header, lines, stock and money.
#include "sales/guardar_venta.h"

#include "core/ajustes_empresa.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/igtf.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "sales/guardar_venta_interno.h"

namespace morvel {

using namespace venta_interna;

namespace {

// A refusal found inside the save's transaction: its message is shown as it is.
class RechazoGuardado : public ErrorBD {
public:
    explicit RechazoGuardado(const QString& m) : ErrorBD(m) {}
};

}  // namespace

namespace venta_interna {

// The texts a sale's check and save write are checked against their columns: the descriptions of
// the tables they write read at once (on a server, the first save of a connection would read each
// apart).
void leer_limites_venta(Conexion& c)
{
    leer_limites_tablas(c, {QStringLiteral("tipo_doc"), QStringLiteral("encventa"), QStringLiteral("renventa"),
                            QStringLiteral("trab_auditoria")});
}

}  // namespace venta_interna

int aplicar_anticipos_documento(const EncabezadoVenta& e, const QString& nombre_cliente, const QString& titulo_formulario)
{
    const double saldo = redondear(saldo_anticipos_cliente_referencia(e.tipo, e.codcli), 2);
    if (!(saldo > 0))
        return 0;
    cargar_anticipos_cliente_por_pago(e.tipo, e.codcli);
    const QString caja = empresa().empresa_caja_ant;
    if (caja.trimmed().isEmpty())
        return 0;
    const QString documento = e.tipo_doc + QStringLiteral(" ") + QString::number(e.numero);
    traspaso().texto_pasado = QStringLiteral("Anticipo a Doc ") + documento;
    const QString nro_mov = hoy().toString(QStringLiteral("ddMMyyyy"));
    Conexion& c = conexion();
    MovimientoDinero m;
    m.clase = ClaseMovimiento::Ingreso;
    m.encabezado = {{QStringLiteral("banco"), caja},
                    {QStringLiteral("fecha"), e.fecha_emision},
                    {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                    {QStringLiteral("nro_mov"), nro_mov},
                    {QStringLiteral("banco_mov"), QVariant()},
                    {QStringLiteral("banco_egr"), QStringLiteral("")},
                    {QStringLiteral("concepto"), QStringLiteral("ANTICIPO AUTOMÁTICO")},
                    {QStringLiteral("beneficiario"), texto(nombre_cliente)},
                    {QStringLiteral("tipo_benef"), 0},
                    {QStringLiteral("codprov"), QVariant()},
                    {QStringLiteral("id_trabajador"), QVariant()},
                    {QStringLiteral("tipo"), e.tipo},
                    {QStringLiteral("codcli"), e.codcli},
                    {QStringLiteral("id_benef"), QVariant()},
                    {QStringLiteral("status"), QStringLiteral("PROCESADO")},
                    {QStringLiteral("usuario"), texto(sesion().usuario_nombre)},
                    {QStringLiteral("comp_ing"), QStringLiteral("N/A")},
                    {QStringLiteral("observacion"), QStringLiteral("ANTICIPO AUTOMÁTICO")},
                    {QStringLiteral("hr"), ahora().time().addSecs(1)},
                    {QStringLiteral("anticipo"), sesion().dialecto_verdadero}};
    const int id_mov = escribir_movimiento_dinero(c, m);
    auto linea = [&](const QString& descripcion, double monto_linea, int tp_id, bool rant) {
        agregar_renglones_movimiento(c, ClaseMovimiento::Ingreso, id_mov,
                                     {{{QStringLiteral("tipo_doc"), e.tipo_doc},
                                       {QStringLiteral("numero"), e.numero},
                                       {QStringLiteral("descripcion"), descripcion},
                                       {QStringLiteral("monto"), monto_linea},
                                       {QStringLiteral("fecha"), hoy()},
                                       {QStringLiteral("cc_mov"), QStringLiteral("")},
                                       {QStringLiteral("tp_id"), tp_id},
                                       {QStringLiteral("nro_mov"), nro_mov},
                                       {QStringLiteral("preferencial"), 0},
                                       {QStringLiteral("rant"), rant ? int(sesion().dialecto_verdadero) : 0}}});
    };
    double resta = e.total;
    int lineas = 0;
    const auto& lista = anticipos_seleccionados();
    for (size_t i = 0; i + 1 < lista.size(); ++i) {
        if (!(resta > 0))
            continue;
        const AnticipoDisponible& a = lista[i];
        const double disponible = a.saldo;
        if (a.porc_aumento == 0) {
            double aplicado;
            if (resta >= disponible) {
                aplicado = disponible;
                resta -= disponible;
            } else {
                aplicado = resta;
                resta = 0;
            }
            linea(QStringLiteral("Anticipo a Doc ") + documento, aplicado, a.tp_id, true);
            ++lineas;
            traspaso().auditoria_accion = QStringLiteral("Registró");
            registrar_auditoria(conexion(), sesion().usuario_nombre,
                                QStringLiteral("Registró ") + titulo_formulario + QStringLiteral(" cuenta ") + caja +
                                    QStringLiteral(" documento asociado ") + documento,
                                QStringLiteral("Movimientos"));
        } else {
            const double objetivo = redondear(resta - resta * a.porc_descuento / 100, 2);
            double descuento, aplicado;
            if (objetivo < disponible) {
                descuento = redondear(resta * a.porc_descuento / 100, 2);
                aplicado = resta - descuento;
                resta = 0;
            } else {
                descuento = redondear(disponible * a.porc_aumento / 100, 2);
                aplicado = disponible;
                resta = resta - disponible - descuento;
            }
            linea(QStringLiteral("Anticipo a Doc ") + documento, aplicado, a.tp_id, true);
            linea(QStringLiteral("DESCUENTO PRONTO PAGO  Doc ") + documento, descuento, 0, false);
            lineas += 2;
        }
    }
    return lineas;
}

ResultadoGuardarVenta guardar_documento_venta(DocumentoVenta& doc, const OpcionesGuardarVenta& op)
{
    ResultadoGuardarVenta res;
    EncabezadoVenta& e = doc.encabezado;
    const EncabezadoVenta original = e;
    Conexion& c = conexion();
    const bool centro_costo = empresa().empresa_unidad != 0;
    std::vector<int> ids_renglones;
    for (const auto& r : doc.renglones)
        ids_renglones.push_back(r.id_renglon);
    const QString accion_antes = traspaso().auditoria_accion;
    QString accion;
    leer_limites_venta(c);
    try {
        // A missing or unknown code is refused before anything is written, whoever saves.
        if (const CodigoRechazado r = revisar_codigos_venta(doc))
            throw RechazoGuardado(r.mensaje);
        unidad_de_trabajo(c, [&] {
            // A new attempt starts from the document as the form handed it over.
            e = original;
            // The client's advances that the sale draws on are held from the start, so that what
            // they hold is read as it is now and another workstation does not draw on it meanwhile.
            if (op.nuevo && op.abono) {
                AnticipoSaldo anticipo = anticipo_cliente(e.tipo, e.codcli, empresa().empresa_caja_ant);
                bloquear_anticipos(c, anticipo);
            }
            for (size_t i = 0; i < doc.renglones.size() && i < ids_renglones.size(); ++i)
                doc.renglones[i].id_renglon = ids_renglones[i];
            traspaso().auditoria_accion = accion_antes;
            res.registrado = false;
            // what the registration of a new header wrote already: the figures of
            // columnas_complemento and the control number (its value), and whether the number can
            // have no IGTF rows stored
            bool complemento_registrado = false;
            int control_registrado = 0;
            bool sin_igtf_guardado = false;
            if (op.nuevo) {
                // What the save needs of the document type, read once here, inside the unit of
                // work (another workstation may change the type between saves); the read takes
                // the series lock too, before the highest number is read.
                const HechosTipoVenta h = hechos_tipo_venta(e.tipo_doc, true, true);
                // The control number: the lowest free one of the type's pool (the pool of the
                // document's own type), or the next of its counter, marked used in this transaction.
                // A pool row records the document's number, so it is taken once the header is in;
                // a counter's number is taken first and registered with the header.
                traspaso().documento_tipo = e.tipo_doc;
                const bool pool = h.leidos_registro ? h.con_pool : existe_serie_nro_control_actual();
                QString contador;  // the type whose counter gave the number
                int control = 0;
                // (until the header is in, a failure leaves the document without one)
                e.numcontrol = 0;
                if (!pool) {
                    // of the document's own type, the series it shares is known already
                    contador = e.tipo_doca;
                    // (the type's own counter was read with its row, which the save holds locked)
                    control = e.tipo_doca == e.tipo_doc ? tomar_nro_control_tipo_doc(contador, h.aplica_leida, h.nro_control)
                                                        : tomar_nro_control_tipo_doc(contador);
                }
                // The figures written after the registration go into the row itself unless the
                // client's advances, applied in between, are drawn on first.
                complemento_registrado = !op.abono;
                // The number: the highest stored + 1, inserted at once; a number another workstation
                // took in between is refused by the key and the next one is tried.
                insertar_con_numero_libre(
                    [&] { return QString::number(ultimo_numero_documento(e.tipo_doc, 1, true) + 1); },
                    [&](const QString& n) {
                        e.numero = n.toInt();
                        if (original.numeroa == 0)
                            e.numeroa = e.numero;
                        e.numcontrol = control;
                        try {
                            QStringList adicional;
                            QVariantList valores_adicional;
                            if (complemento_registrado && op.tasa_adicional)
                                columnas_tasa_adicional(e, adicional, valores_adicional);
                            insertar_encabezado(e, h, complemento_registrado, adicional, valores_adicional);
                        } catch (const ErrorBD&) {
                            e.numcontrol = 0;
                            throw;
                        }
                    });
                control_registrado = control;
                traspaso().auditoria_accion = QStringLiteral("Registró");
                res.registrado = true;
                if (pool)
                    e.numcontrol = tomar_nro_control_serie(e.tipo_doc, QString::number(e.numero));
                if (e.numcontrol == 0)
                    throw RechazoGuardado(QStringLiteral("Ya no existen números de controles para esta serie\n"
                                                         "Vaya al menú configuraciones => tipo de documentos y asignelos"));
                // IGTF rows of the new number can only be left over from an earlier document of
                // it: none when the type had none above its highest number as the row was read
                // (another workstation numbers after this save's series lock).
                sin_igtf_guardado = h.leidos_registro && !h.igtf_sobre_ultimo && e.numero > h.ultimo_numero;
                completar_registro(e, h.orden_produccion);
                marcar_nro_control(e, h, pool ? QString() : e.tipo_doc, contador);
            } else {
                res.registrado = guardar_encabezado_venta(e);
            }
            accion = traspaso().auditoria_accion;
            if (e.cod_obra > 0)
                c.ejecutar(QStringLiteral("UPDATE encventa SET cod_obra = ? WHERE tipo_doc = ? AND numero = ?"),
                           {e.cod_obra, e.tipo_doc, e.numero});
            if (op.nuevo && op.abono)
                aplicar_anticipos_documento(e, op.nombre_cliente, op.titulo_formulario);
            if (!complemento_registrado) {
                QStringList columnas;
                QVariantList valores;
                if (op.nuevo) {
                    columnas << QStringLiteral("numcontrol");
                    valores << e.numcontrol;
                }
                columnas_complemento(e, columnas, valores);
                if (op.tasa_adicional)
                    columnas_tasa_adicional(e, columnas, valores);
                c.ejecutar(QStringLiteral("UPDATE encventa SET ") + columnas.join(QStringLiteral(" = ?, ")) +
                               QStringLiteral(" = ? WHERE tipo_doc = ? AND numero = ?"),
                           valores + QVariantList{e.tipo_doc, e.numero});
            } else if (e.numcontrol != control_registrado) {
                c.ejecutar(QStringLiteral("UPDATE encventa SET numcontrol = ? WHERE tipo_doc = ? AND numero = ?"),
                           {e.numcontrol, e.tipo_doc, e.numero});
            }
            guardar_igtf_venta(e.tipo_doc, e.numero, QString(), QString(), sin_igtf_guardado);
            for (int id : op.renglones_eliminados)
                if (id > 0)
                    c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = ? AND numero = ? AND id_renglon = ?"),
                               {e.tipo_doc, e.numero, id});
            std::vector<FilaRenventa> filas;
            filas.reserve(doc.renglones.size());
            for (size_t i = 0; i < doc.renglones.size(); ++i) {
                if (op.antes_de_renglon)
                    op.antes_de_renglon(int(i));
                filas.push_back(fila_renventa(e.tipo_doc, e.numero, doc.renglones[i], e.fecha_emision, centro_costo));
                if (op.ajustar_renglon)
                    op.ajustar_renglon(int(i), filas.back());
            }
            const std::vector<int> ids = escribir_renglones_venta(filas);
            for (size_t i = 0; i < doc.renglones.size(); ++i)
                doc.renglones[i].id_renglon = ids[i];
            for (size_t i = 0; i + 1 < op.renglones_cirugia.size(); ++i) {
                const RenglonDocumento& r = op.renglones_cirugia[i];
                if (r.id_renglon != 0)
                    continue;
                FilaRenventa f;
                f.tipo_doc = e.tipo_doc;
                f.numero = e.numero;
                f.codart = a_texto(r.articulo);
                f.desc_art = a_texto(r.descripcion);
                f.tipo_iva = a_texto(r.tipo_iva);
                f.cantidad = r.cantidad;
                f.precio = r.precio;
                f.porc_iva = r.porc_iva;
                f.fecha_hora = ahora();  // the current date and time
                f.fecha = f.fecha_hora.date();
                f.id_cod_alm = a_entero(r.almacen) == 0 ? QVariant() : r.almacen;
                f.id_ubicacion = r.ubicacion;
                f.dcto = r.descuento;
                f.id_cc = r.centro_costo;
                f.nro_lote = r.lote;
                f.fecha_vcto = r.vencimiento;
                f.alerta = r.alerta;
                f.codpri = r.articulo_principal;
                guardar_renglon_cirugia(f);
            }
            for (const auto& [tipo, numero] : op.documentos_cerrados) {
                if (tipo.trimmed().isEmpty() || !es_numerico(numero))
                    continue;
                c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO', status = 'CANCELADO', tipo_doca = ?, numeroa = ? "
                                          "WHERE tipo_doc = ? AND numero = ?"),
                           {e.tipo_doc, e.numero, tipo, a_entero(numero)});
            }
            // The audit row goes with the document: both are stored or neither.
            if (op.auditar)
                registrar_auditoria(c, sesion().usuario_nombre,
                                    accion + QStringLiteral(" ") + op.titulo_formulario + QStringLiteral(" ") + e.tipo_doc +
                                        QStringLiteral(" ") + QString::number(e.numero),
                                    QStringLiteral("Movimientos"));
        });
        traspaso().auditoria_accion = accion;
    } catch (const ErrorBD& err) {
        // the form keeps the document as it was: a new one is still unnumbered
        const int control = e.numcontrol;
        e = original;
        // lines written in the rolled-back transaction are not stored: they keep their old ids
        for (size_t i = 0; i < doc.renglones.size() && i < ids_renglones.size(); ++i)
            doc.renglones[i].id_renglon = ids_renglones[i];
        if (op.nuevo)
            e.numcontrol = control;
        res.mensaje = err.mensaje();
        if (dynamic_cast<const RechazoGuardado*>(&err))
            mostrar_advertencia(res.mensaje);
        else
            mostrar_advertencia(QString(), res.mensaje);
        return res;
    }
    res.guardado = true;
    res.numero = e.numero;
    res.numcontrol = e.numcontrol;
    const QString clave = op.documento_mov == QLatin1String("PS")   ? QStringLiteral("NroP")
                          : op.documento_mov == QLatin1String("NE") ? QStringLiteral("NroN")
                          : op.documento_mov == QLatin1String("FI") ? QStringLiteral("NroF")
                                                                    : QString();
    if (!clave.isEmpty())
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), clave, e.tipo_doc);
    return res;
}

}  // namespace morvel
