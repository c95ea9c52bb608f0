// The fiscal sales form's save, payment, printing and annulment, the load of a stored document,
// its conversions, the credit and debit notes and the pre-invoice.
#include "fiscal/frm_vtas_d.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/valores.h"
#include "fiscal/anulacion_venta_fiscal.h"
#include "fiscal/frm_vtas_d_internos.h"
#include "inventory/almacenes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace morvel {

using namespace frm_vtas_d_internos;

// ---------------------------------------------------------------------------------------------
// Save, payment, print

void FrmVtasD::guardar_documento_fiscal()
{
    VentaFiscal v = documento();
    RevisionVentaFiscal r;
    const bool sigue = revisar_venta_fiscal(v, r, this);
    // the "IVA B" question may have changed letters
    modelo_->fijar_renglones(v.renglones);
    if (!sigue) {
        if (r.numero != 0 && !documento_cargado_)
            txtNrofact->setText(QString::number(r.numero));
        return;
    }
    const ResultadoGuardarVenta res = escribir_venta_fiscal(v, r);
    if (!res.guardado)
        return;
    txtNrofact->setText(v.numero_texto);
    txtnrocontrol->setText(v.control_texto);
    tipo_doc_origen_ = v.tipo_doc_origen;
    numero_origen_ = v.numero_origen;
    renglones_eliminados_.clear();
    const TotalesVentaFiscal t = totales_venta_fiscal(v);
    despues_de_guardar_venta_fiscal(v, r, t.total_general, a_numero(txtTotalIgtf->text()));
    cancelar_proceso(0);
}

void FrmVtasD::registrar_pago()
{
    VentaFiscal v = documento();
    const PagoVentaResultado r = registrar_pago_venta_fiscal(v, a_numero(txtTotalIgtf->text()));
    tasa_dolar_ = v.tasa_dolar;
    // the payment form's collection shows on the document read again
    if (r == PagoVentaResultado::Pagos)
        cargar_documento_guardado(v.tipo(), v.numero_texto);
}

void FrmVtasD::imprimir_documento_guardado()
{
    const VentaFiscal v = documento();
    imprimir_venta_fiscal(v);
    // what the printer gave the stored document (a second print of it is then refused)
    if (!documento_cargado_ || v.tipo().isEmpty() || v.numero() == 0)
        return;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT impreso, nro_fact_z FROM encventa WHERE tipo_doc = ? AND numero = ?"), {v.tipo(), v.numero()});
    if (rs.eof())
        return;
    documento_impreso_ = a_entero(rs.campo(QStringLiteral("impreso"))) != 0;
    lblFiscal->setText(rs.texto(QStringLiteral("nro_fact_z")));
}

void FrmVtasD::reimprimir_documento_fiscal() { reimprimir_venta_fiscal(documento()); }

void FrmVtasD::cargar_inventario(int confirmacion) { cargar_inventario_venta_fiscal(documento(), confirmacion == 1); }

void FrmVtasD::anular_documento()
{
    const VentaFiscal v = documento();
    AnulacionVentaFiscal a;
    a.tipo = v.tipo();
    a.numero = v.numero();
    a.cliente_tipo = v.cliente_tipo;
    a.cliente = v.cliente;
    a.fecha = v.fecha;
    a.caption = windowTitle();
    // the type and number shown, whatever they are: a number that is no whole number fails after
    // the rights and closing checks
    v.numero_texto.trimmed().toInt(&a.numero_valido);
    const bool solo_lectura = tiene_permiso_accion(0) != 0;
    // once the rights pass, the annulment leaves "Incluir" on and "Guardar" off, whatever follows
    if (!solo_lectura && permiso_eliminar_)
        alternar_botones_toolbar(Toolbar1, true);
    if (anular_documento_guardado(a, solo_lectura, permiso_eliminar_)) {
        cancelar_proceso(0);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading, conversions, notes, pre-invoice

void frm_vtas_d_internos::mostrar_id_en_lista(QComboBox* c, const QString& tabla, const QString& columna, const QVariant& id)
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(columna, tabla), {id});
        if (rs.eof())
            return;
        const int i = c->findData(a_entero(id));
        if (i >= 0)
            c->setCurrentIndex(i);
        else
            mostrar_advertencia(QString(), kValorNoValido);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVtasD::mostrar_documento(const VentaFiscal& v)
{
    documento_cargado_ = true;
    documento_impreso_ = v.impreso;
    alternar_botones_toolbar(Toolbar1, false);
    habilitar_secciones_documento(true);
    habilitar_encabezado_documento(false);
    // a type the list does not hold is not added to it
    const int i = cmbtipodoc->findText(v.item_tipo);
    if (i >= 0)
        cmbtipodoc->setCurrentIndex(i);
    else
        mostrar_advertencia(QString(), kValorNoValido);
    txtNrofact->setText(v.numero_texto);
    tipo_doc_origen_ = v.tipo_doc_origen;
    numero_origen_ = v.numero_origen;
    txtTipo->setText(v.cliente_tipo);
    txtcodcli->setText(v.cliente);
    txtNomcli->setText(v.nombre);
    txtnrocontrol->setText(v.control_texto);
    lblStatus->setText(v.status);
    txtDir->setText(v.direccion);
    txtComentarios->setText(v.comentarios);
    if (v.vendedor >= 0)
        mostrar_id_en_lista(cmbVendedor, QStringLiteral("trabajador"), QStringLiteral("id_trabajador"), v.vendedor);
    lblFiscal->setText(v.fiscal);
    txtDias->setText(QString::number(v.dias));
    txtpdcto->setText(monto(v.porcentaje_descuento));
    txtDescuento->setText(monto(v.monto_descuento));
    if (v.ret_islr > 0)
        mostrar_id_en_lista(cmbISLR, QStringLiteral("ret_islr"), QStringLiteral("ret_id"), v.ret_islr);
    if (v.ret_islr2 > 0)
        mostrar_id_en_lista(cmbISLR2, QStringLiteral("ret_islr"), QStringLiteral("ret_id"), v.ret_islr2);
    if (v.ret_iva > 0)
        mostrar_id_en_lista(cmbIVA, QStringLiteral("ret_iva"), QStringLiteral("ret_id"), v.ret_iva);
    fecha_declaracion_ = v.fecha_declaracion;
    txtNroComp->setText(a_texto(v.comp_islr));
    txtNroCompI->setText(a_texto(v.comp_iva));
    txtNroComp2->setText(a_texto(v.comp_islr2));
    txtporcISLR2->setText(monto(v.porc_ret_islr2));
    txtporcISLR->setText(monto(v.porc_ret_islr));
    txtporcIVA->setText(monto(v.porc_ret_iva));
    txtTotalISLR2->setText(monto(v.total_islr2));
    // the first ISLR and the IVA withheld, from the stored base and IVA
    txtTotalISLR->setText(monto(v.subtotal_guardado * v.porc_ret_islr / 100));
    txtTotalIVA->setText(monto(v.tiva_guardado * v.porc_ret_iva / 100));
    if (v.fecha_islr.isValid())
        DTPFechaISLR->setDate(v.fecha_islr);
    if (v.fecha_islr2.isValid())
        DTPFechaISLR2->setDate(v.fecha_islr2);
    if (v.fecha_iva.isValid())
        DTPFechaIVA->setDate(v.fecha_iva);
    DTPFecha->setDate(v.fecha);
    // a stored warehouse, 0 included, refills the list with it alone and locks it
    if (v.almacen.isNull()) {
        cmbAlmacen->setCurrentIndex(cmbAlmacen->count() > 0 ? 0 : -1);
    } else {
        llenar_combo_almacen_usuario(cmbAlmacen, QString(), a_entero(v.almacen));
        const int k = cmbAlmacen->findData(a_entero(v.almacen));
        if (k >= 0)
            cmbAlmacen->setCurrentIndex(k);
        cmbAlmacen->setEnabled(false);
    }
    if (v.instalador >= 0)
        mostrar_id_en_lista(cmbInstalador, QStringLiteral("trabajador"), QStringLiteral("id_trabajador"), v.instalador);
    tasa_dolar_ = v.tasa_dolar;
    cmbModalidad->setCurrentIndex(v.modalidad >= 0 && v.modalidad < cmbModalidad->count() ? v.modalidad : 0);
}

void FrmVtasD::cargar_documento_guardado(const QString& tipo, const QString& numero)
{
    VentaFiscal v;
    const QString codigo = codigo_item_tipo_documento(tipo);
    const bool hallado = leer_venta_fiscal(codigo, numero, v);
    if (hallado)
        mostrar_documento(v);
    modelo_->fijar_renglones(v.renglones);
    renglones_eliminados_.clear();
    validar_descuento_cliente();
}

void FrmVtasD::Cerrar_Documento()
{
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    const QString numero = txtNrofact->text();
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = numero;
    t.fecha_reporte = DTPFecha->date();
    t.fecha_reporte_hasta = DTPFecha->date().addDays(a_entero(txtDias->text()));
    if (tipo_doc_origen_ != tipo) {
        mostrar_advertencia(QStringLiteral("Este documento ya fue procesado"));
        return;
    }
    if (es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    t.documento_proveedor = txtTipo->text() + QStringLiteral(" ") + txtcodcli->text();
    t.cierre_documento_tipo = 0;
    t.cierre_documento_modo = 1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCerrarDoc"));
    if (t.documento_tipo != tipo && t.documento_numero != numero)
        cargar_documento_guardado(t.documento_tipo, t.documento_numero);
}

void FrmVtasD::Generar_NC()
{
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = txtNrofact->text();
    if (tipo_doc_origen_ == tipo) {
        if (!es_tipo_doc_fiscal(tipo)) {
            mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
            return;
        }
    } else if (ui().pregunta(sesion().titulo_decision, QStringLiteral("Ya Este Documento fue procesado,¿Desea Continuar?"), false,
                             false) != Respuesta::Si)
        return;
    t.nota_credito_devolucion = true;
    mostrar_formulario_por_nombre(QStringLiteral("FrmGenNC"));
}

void FrmVtasD::Generar_ND()
{
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = txtNrofact->text();
    t.nota_credito_devolucion = false;
    if (tipo_doc_origen_ == tipo) {
        if (!es_tipo_doc_fiscal(tipo)) {
            mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
            return;
        }
    } else if (ui().pregunta(sesion().titulo_decision, QStringLiteral("Ya Este Documento fue procesado,¿Desea Continuar?"), false,
                             false) != Respuesta::Si)
        return;
    mostrar_formulario_por_nombre(QStringLiteral("FrmGenNC"));
}

void FrmVtasD::cargar_prefactura()
{
    Traspaso& t = traspaso();
    // every control cleared (dated today, no warehouse, no discount until one is chosen)
    limpiar_formulario(this);
    preparar_grilla_ventas();
    habilitar_secciones_documento(true);
    documento_cargado_ = false;
    alternar_botones_toolbar(Toolbar1, false);
    txtNrofact->setText(kNuevo);
    // the last type of the family: a list position or (as this form stores it) the type's item
    const QString ultima = a_texto(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"), QString()));
    bool es_numero = false;
    const int posicion = ultima.trimmed().toInt(&es_numero);
    const int i = es_numero ? (posicion != -1 ? posicion : -1) : cmbtipodoc->findText(ultima);
    if (i >= 0 && i < cmbtipodoc->count()) {
        cmbtipodoc->setCurrentIndex(i);
        tipo_doc_origen_ = cmbtipodoc->currentText();
    }
    txtTipo->setText(t.documento_tipo_pago);
    txtcodcli->setText(t.documento_cliente);
    txtNomcli->setText(t.documento_dato4);
    txtDir->setText(t.documento_serie);
    std::vector<RenglonVentaFiscal> lineas;
    for (const RenglonDocumento& d : t.renglones_documento) {
        const QString codigo = a_texto(d.articulo);
        if (codigo.trimmed().isEmpty())
            continue;
        RenglonVentaFiscal r;
        r.codigo = r.codigo_articulo = codigo;
        r.descripcion = a_texto(d.descripcion);
        r.cantidad = r.cantidad_almacen = d.cantidad;
        r.precio = d.precio;
        r.letra = a_texto(d.tipo_iva);
        r.porc_iva = d.porc_iva;
        r.unidad_articulo = d.cod_uni;
        r.unidad_venta = d.cod_aux;
        if (!d.cod_aux.trimmed().isEmpty()) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT uni_des FROM unidad WHERE uni_id = ?"), {a_entero(d.cod_aux)});
            if (!rs.eof())
                r.unidad = rs.texto(QStringLiteral("uni_des"));
        }
        Recordset ta;
        ta.abrir(QStringLiteral("SELECT tipoart FROM articulos WHERE codigo = ?"), {codigo});
        r.tipo_articulo = ta.eof() ? QString() : ta.texto(QStringLiteral("tipoart"));
        lineas.push_back(r);
    }
    modelo_->fijar_renglones(lineas);
    calcular_totales_documento();
}

}  // namespace morvel
