// The sales form's load of a stored document: its header, the document search, the previous and
// next document and the stock posting of the shown document.
#include "sales/frm_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "group/pedidos_corporativos.h"
#include "inventory/almacenes.h"
#include "inventory/inventario_documentos.h"
#include "masters/busqueda_catalogo.h"
#include "sales/acciones_frm_ventas.h"
#include "sales/cargar_venta.h"
#include "sales/frm_ventas_internos.h"
#include "sales/inventario_venta.h"
#include "sales/modelo_renglones_venta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include <functional>

namespace morvel {

using namespace frm_ventas_internos;

void FrmVentas::llenar_encabezado(const EncabezadoVenta& e)
{
    const QString mascara = empresa().formato_numero;
    fecha_declaracion_ = e.fecha_dec_iva;
    txtTipo->setText(e.tipo);
    txtcodcli->setText(e.codcli);
    txtNomcli->setText(e.razonsocial);
    txtDir->setText(e.direccion);
    txtComentarios->setEditText(e.comentarios);
    if (e.fecha_emision.isValid())
        DTPFecha->setDate(e.fecha_emision);
    if (e.fecha_vence.isValid()) {
        DTPVence->setDate(e.fecha_vence);
        chkVence->setChecked(true);
    }
    txtDescuento->setText(formatear_numero(e.descuento, mascara));
    // (the two numbers shown as texts: a Null leaves the box empty)
    txtnrocontrol->setText(e.numcontrol_nulo ? QString() : QString::number(e.numcontrol));
    lblStatus->setText(e.status);
    txtSubtotal->setText(formatear_numero(e.subtotal, mascara));
    txtExcenta->setText(formatear_numero(e.texcenta, mascara));
    txtpdcto->setText(numero_editable(redondear(e.porc_dcto, 2)));
    txtIva->setText(formatear_numero(e.tiva, mascara));
    txtTotal->setText(formatear_numero(e.total, mascara));
    cmbtipodoca->setCurrentText(e.tipo_doca);
    txtNroFactA->setText(e.numeroa_nulo ? QString() : QString::number(e.numeroa));
    auto por_id = [](QComboBox* ids, QComboBox* nombres, int id) {
        const int k = ids->findText(QString::number(id));
        if (k >= 0)
            nombres->setCurrentIndex(k);
    };
    por_id(cmbISLRID, cmbISLR, e.ret_islr);
    por_id(cmbISLRID2, cmbISLR2, e.ret_islr2);
    por_id(cmbIVAID, cmbIVA, e.ret_iva);
    if (e.inicial >= 0 && e.inicial < cmbInicial->count())
        cmbInicial->setCurrentIndex(e.inicial);
    cmbVendedor->setCurrentIndex(cmbVendedor->findData(e.vendedor));
    txtOC->setText(e.nro_orden);
    info_adicional.condicion = e.condicion;
    info_adicional.entrega = e.entrega;
    info_adicional.vigencia = e.vigencia;
    info_adicional.dirigido = e.dirigido;
    info_adicional.direnvio = e.direnvio;
    info_adicional.consignacion = e.consignacion;
    info_adicional.codven = e.codven;
    if (e.cod_obra > 0) {
        cargar_combo(QString(), CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_id = ") + QString::number(e.cod_obra));
        CmbObras->setCurrentIndex(0);
        CmbObras->setEnabled(false);
    }
    if (e.cho_id > 0) {
        cargar_choferes(e.cho_id);
        cmbChofer->setCurrentIndex(cmbChofer->findData(e.cho_id));
    }
    cmbInstalador->setCurrentIndex(cmbInstalador->findData(traspaso().empresa_flag_servicio != 0 ? e.cobrador : e.instalador));
    txtNroComp->setText(a_texto(e.nro_comp_islr));
    txtNroCompI->setText(a_texto(e.nro_comp_iva));
    txtNroComp2->setText(a_texto(e.nro_comp_islr2));
    txtporcISLR2->setText(formatear_numero(e.porc_ret_islr2, mascara));
    txtporcISLR->setText(formatear_numero(e.porc_ret_islr, mascara));
    txtporcIVA->setText(formatear_numero(e.porc_ret_iva, mascara));
    txtTotalISLR->setText(formatear_numero(e.total_islr, mascara));
    txtTotalISLR2->setText(formatear_numero(e.total_islr2, mascara));
    txtTotalIVA->setText(formatear_numero(e.tiva * e.porc_ret_iva / 100, mascara));
    txtIslrD1->setText(formatear_numero(e.porc_ret_islr * e.total_islr / 100, mascara));
    txtIslrD2->setText(formatear_numero(e.porc_ret_islr2 * e.total_islr2 / 100, mascara));
    if (e.fecha_islr.isValid())
        DTPFechaISLR->setDate(e.fecha_islr);
    if (e.fecha_islr2.isValid())
        DTPFechaISLR2->setDate(e.fecha_islr2);
    if (e.fecha_iva.isValid())
        DTPFechaIVA->setDate(e.fecha_iva);
    chkPago->setChecked(e.contado);
    // the contract of a service company: its type and number
    txtCtto->setText(e.tipo_ctto.isEmpty() && e.nro_ctto.isEmpty() ? QString() : e.tipo_ctto + QLatin1Char(' ') + e.nro_ctto);
    txtInformacion->setText(e.observacion);
    try {
        // A funeral service of the document: the deceased in place of the client's observation.
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo_dif, cod_dif, nom_dif FROM serv_diarios WHERE tipo_doc = ? AND numero = ?"),
                 {e.tipo_doc, e.numero});
        if (!rs.eof())
            txtInformacion->setText(QStringLiteral("Cédula: ") + rs.texto(QStringLiteral("tipo_dif")) + QLatin1Char(' ') +
                                    rs.texto(QStringLiteral("cod_dif")) + QStringLiteral(" Nombre: ") +
                                    rs.texto(QStringLiteral("nom_dif")));
    } catch (const ErrorBD&) {
    }
    txtSubtotalI->setText(numero_editable(e.subtotal + e.texcenta));
    QString comp;
    if (!e.nro_asi.isNull())
        comp = QStringLiteral("Contabilizado con el comprobante nro. ") + a_texto(e.nro_asi) + QStringLiteral(" ");
    if (!e.nro_asi_islr.isNull())
        comp += QStringLiteral("Contabilizado islr nro. ") + a_texto(e.nro_asi_islr) + QStringLiteral(" ");
    if (!e.nro_asi_iva.isNull())
        comp += QStringLiteral("Contabilizado iva nro. ") + a_texto(e.nro_asi_iva) + QStringLiteral(" ");
    lblComp->setText(comp);
    if (e.medico != 0) {
        txtMedId->setText(QString::number(e.medico));
        txtMedDes->setText(buscar_descripcion_por_id(e.medico, QStringLiteral("medico")));
    }
    cmbModalidad->setCurrentIndex(e.var_iva);
    if (!e.paciente.isNull()) {
        txtPac->setText(a_texto(e.paciente));
        const QString p = a_texto(e.paciente);
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT razonsocial FROM clientes WHERE tipo = ? AND codigo = ?"), {p.left(1), p.mid(2)});
            txtdesPac->setText(rs.eof() ? QString()
                                        : (rs.nulo(QStringLiteral("razonsocial")) ? QStringLiteral("NO TIENE NOMBRE")
                                                                                  : rs.texto(QStringLiteral("razonsocial"))));
        } catch (const ErrorBD&) {
        }
    }
    txtDolar->setText(formatear_numero(e.dolar, mascara));
    txtPrecinto->setText(e.precinto);
    txtFactor->setText(numero_editable(e.factor));
    if (modo_cajas_) {
        cmbInicial->setCurrentIndex(e.sel_precio - 1);
        cmbInicial->setEnabled(false);
    }
}

void FrmVentas::cargar_documento_venta(const QString& tipo, const QString& numero)
{
    // Each step that fails is passed over and the load goes on with the next one; the controls it
    // would have filled keep what the clearing gave them (neighbours that show their own warning
    // on a failed query still show it).
    const auto paso = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ErrorBD&) {
        }
    };
    cerrar_recordsets_formulario();
    paso([&] { fRetencion->setVisible(es_tipo_doc_fiscal(tipo)); });
    paso([&] { maximo_lineas_ = maximo_lineas_tipo_doc(tipo); });
    // "Precios exactos" for this document only (the lines' formulas and locks follow it)
    empresa().empresa_lista = 0;
    paso([&] { empresa().empresa_lista = precios_exactos_documento(numero) ? -1 : 0; });
    modelo_->fijar_precios_exactos(empresa().empresa_lista != 0);
    limpiar();
    renglones_eliminados_.clear();
    documentos_cerrados_.clear();
    cmbModalidad->setCurrentIndex(0);
    cmbtipodoc->setCurrentText(tipo);
    txtNrofact->setText(numero);
    cmbtipodoca->setCurrentText(tipo);
    DocumentoVenta doc;
    bool encontrado = false;
    paso([&] { encontrado = leer_documento_venta(tipo, numero, doc, false); });
    if (encontrado) {
        lblvendedor->setEnabled(true);
        cmbVendedor->setEnabled(!vendedor_bloqueado_);
        for (QWidget* w : {static_cast<QWidget*>(cmbtipodoc), static_cast<QWidget*>(cmbtipodoca), static_cast<QWidget*>(txtNroFactA),
                           static_cast<QWidget*>(txtcodcli), static_cast<QWidget*>(txtPac), static_cast<QWidget*>(txtMedId)})
            w->setEnabled(false);
        habilitar_edicion_documento(doc.encabezado.status != QLatin1String("ANULADO"));
        paso([&] { descuento_cliente_ = buscar_descuento_cliente(doc.encabezado.tipo, doc.encabezado.codcli); });
        llenar_encabezado(doc.encabezado);
        alternar_botones_toolbar(Toolbar1, false);
    }
    paso([&] { cargar_igtf_documento(tipo, numero.toInt(), QString(), QString()); });
    // (the unit IVA at the date the form shows)
    paso([&] { leer_renglones_venta(tipo, numero.trimmed().toInt(), DTPFecha->date(), doc.renglones); });
    modelo_->fijar_renglones(std::move(doc.renglones));
    traspaso().ubicacion_actual = 0;
    cmdVer->setVisible(false);
    paso([&] { cmdVer->setVisible(consultar_pedido_facturado_corporativo(tipo, numero.toInt()) == QLatin1String("Existe")); });
    for (QLabel* l : {lblActISLR, lblActIVA, lblActIslr2})
        l->setEnabled(true);
    paso([&] {
        modelo_->bloquear_cantidades(
            documento_ya_inventariado(tipo, numero, txtTipo->text() + QStringLiteral(" ") + txtcodcli->text(), true));
    });
    paso([&] {
        if (leer_opcion_empresa(QStringLiteral("val_ret")) && lblStatus->text() == QLatin1String("CANCELADO")) {
            const bool puede = tiene_permiso_accion(7) != 0;
            for (QLabel* l : {lblActISLR, lblActIVA, lblActIslr2})
                l->setEnabled(puede);
        }
    });
    DTPFecha->setFocus();
}

void FrmVentas::buscar_documento_venta()
{
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    t.documento_numero = QStringLiteral("0");
    t.movimiento_es_entrada = 0;
    if (QWidget* f = formulario(QStringLiteral("FrmBuscar")))
        mostrar_formulario_modal(f);
    if (!t.documento_tipo.isEmpty()) {
        cargar_documento_venta(t.documento_tipo, t.documento_numero);
        recalcular_totales_venta();
    }
}

void FrmVentas::documento_anterior_siguiente(int paso)
{
    if (es_nuevo() || txtNrofact->text().trimmed().isEmpty())
        return;
    const int n = txtNrofact->text().trimmed().toInt() + paso;
    // (the type of the document last opened or found, as the shared value holds it)
    cargar_documento_venta(traspaso().documento_tipo, QString::number(n));
    recalcular_totales_venta();
}

void FrmVentas::cargar_inventario()
{
    try {
        cargar_inventario_venta(documento_inventario_de(documento_mostrado(*this)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
