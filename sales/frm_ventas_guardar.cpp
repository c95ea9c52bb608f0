// The sales form's save: the cost check, the document read from the controls, the save and
// what follows it, and the payments of the saved document.
#include "sales/frm_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/negocio/cobros.h"
#include "core/negocio/existencias.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "sales/frm_ventas_internos.h"
#include "sales/guardar_venta.h"
#include "sales/inventario_venta.h"
#include "sales/modelo_renglones_venta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include <cmath>

namespace morvel {

using namespace frm_ventas_internos;

QString FrmVentas::validar_costo()
{
    QString lista;
    for (const RenglonVenta& r : modelo_->renglones()) {
        if (r.sin_codigo())
            continue;
        traspaso().articulo_codigo = r.codigo;
        double costo = ultimo_precio_compra(r.codigo);
        if (costo == 0)
            costo = costo_promedio_anterior(r.codigo, DTPFecha->date(), r.cantidad, r.precio, 0, false, 0);
        if (r.precio < costo)
            lista += r.descripcion + QStringLiteral(" (") + formatear_numero(costo, empresa().formato_numero) + QStringLiteral(")\n");
    }
    if (!lista.isEmpty())
        mostrar_advertencia(QStringLiteral("Los siguientes productos están por debajo del último costo:\n") + lista +
                            QStringLiteral("Por favor verifique"));
    return lista;
}

void FrmVentas::guardar_desde_toolbar()
{
    if (!boton(QStringLiteral("Guardar"))->isEnabled())
        return;
    try {
        if (!cmbModalidad->isHidden()) {
            if (cmbModalidad->currentIndex() == 0) {
                mostrar_advertencia(QStringLiteral("Debe seleccionar una modalidad por el ") + lblMod->text());
                return;
            }
            if (cmbModalidad->currentIndex() >= 1 && numero_caja(txtSubtotal) != 0)
                aplicar_modalidad_decreto(numero_caja(txtSubtotal));
        }
        if (es_tipo_doc_fiscal(cmbtipodoc->currentText()) && leer_opcion_empresa(QStringLiteral("vcosto")) && !validar_costo().isEmpty())
            return;
        quitar_lineas_vacias();
        if (modelo_->rowCount() == 0) {
            mostrar_advertencia(QStringLiteral("No hay información que registrar"));
            inicializar_grid();
            return;
        }
        if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma guardar el Documento?"), false, false) != Respuesta::Si)
            return;
        guardar_documento_venta(false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::modificacionEspecial()
{
    if (!leer_opcion_empresa(QStringLiteral("abono"))) {
        mostrar_advertencia(QStringLiteral("Opción no permitida, no puede realizar la operación"));
        return;
    }
    guardar_documento_venta(true);
}

DocumentoVenta FrmVentas::documento() const
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = cmbtipodoc->currentText().trimmed();
    e.numero = es_numerico(txtNrofact->text()) ? txtNrofact->text().trimmed().toInt() : 0;
    e.tipo = txtTipo->text().trimmed();
    e.codcli = txtcodcli->text().trimmed();
    e.numcontrol = int(std::lround(a_numero(txtnrocontrol->text())));
    e.fecha_emision = DTPFecha->date();
    e.subtotal = numero_caja(txtSubtotal);
    e.total = numero_caja(txtTotal);
    e.tiva = numero_caja(txtIva);
    e.texcenta = numero_caja(txtExcenta);
    e.descuento = numero_caja(txtDescuento);
    e.direccion = txtDir->text();
    e.fecha_vence = chkVence->isChecked() ? DTPVence->date() : QDate();
    e.comentarios = txtComentarios->currentText();
    e.contado = chkPago->isChecked();
    e.tipo_doca = cmbtipodoca->currentText().trimmed();
    e.numeroa = txtNroFactA->text().trimmed().toInt();
    e.ret_iva = int(std::lround(a_numero(cmbIVAID->currentText())));
    e.ret_islr = int(std::lround(a_numero(cmbISLRID->currentText())));
    e.ret_islr2 = int(std::lround(a_numero(cmbISLRID2->currentText())));
    e.porc_ret_iva = numero_caja(txtporcIVA);
    e.porc_ret_islr = numero_caja(txtporcISLR);
    e.porc_ret_islr2 = numero_caja(txtporcISLR2);
    e.fecha_islr = DTPFechaISLR->date();
    e.fecha_iva = DTPFechaIVA->date();
    e.fecha_islr2 = DTPFechaISLR2->date();
    auto nulo_vacio = [](const QLineEdit* c) { return c->text().isEmpty() ? QVariant() : QVariant(c->text()); };
    e.nro_comp_islr = nulo_vacio(txtNroComp);
    e.nro_comp_iva = nulo_vacio(txtNroCompI);
    e.nro_comp_islr2 = nulo_vacio(txtNroComp2);
    e.total_islr = es_numerico(txtTotalISLR->text()) ? numero_caja(txtTotalISLR) : 0;
    e.total_islr2 = es_numerico(txtTotalISLR2->text()) ? numero_caja(txtTotalISLR2) : 0;
    e.fecha_dec_iva = fecha_declaracion_;
    const int persona = id_combo(cmbInstalador);
    if (traspaso().empresa_flag_servicio != 0)
        e.cobrador = persona;
    else
        e.instalador = persona;
    e.vendedor = id_combo(cmbVendedor);
    e.porc_dcto = es_numerico(txtpdcto->text()) ? numero_caja(txtpdcto) : 0;
    e.inicial = cmbInicial->currentIndex();  // -1: no payment form chosen
    e.sel_precio = modo_cajas_ ? cmbInicial->currentIndex() + 1 : 1;
    e.medico = es_numerico(txtMedId->text()) ? txtMedId->text().trimmed().toInt() : 0;
    e.paciente = txtPac->text().trimmed().isEmpty() ? QVariant() : QVariant(txtPac->text());
    e.nro_orden = txtOC->text();
    e.condicion = info_adicional.condicion;
    e.entrega = info_adicional.entrega;
    e.vigencia = info_adicional.vigencia;
    e.dirigido = info_adicional.dirigido;
    e.direnvio = info_adicional.direnvio;
    e.consignacion = info_adicional.consignacion;
    e.codven = info_adicional.codven;
    e.dolar = es_numerico(txtDolar->text()) ? numero_caja(txtDolar) : 0;
    e.factor = es_numerico(txtFactor->text()) ? numero_caja(txtFactor) : 0;
    e.var_iva = std::max(0, cmbModalidad->currentIndex());
    e.precinto = txtPrecinto->text();
    e.cho_id = cmbChofer->currentIndex() > 0 ? cmbChofer->currentData().toInt() : 0;
    e.cod_obra = CmbObras->currentIndex() > 0 ? a_entero(valor_oculto_combo(CmbObras->currentText())) : 0;
    e.status = lblStatus->text();
    d.renglones = modelo_->renglones();
    return d;
}

bool FrmVentas::guardar_documento_venta(bool modificacion_especial)
{
    menu_codigo_actual() = kMenuVentas;
    DocumentoVenta doc = documento();
    OpcionesGuardarVenta op;
    op.nuevo = es_nuevo();
    op.modificacion_especial = modificacion_especial;
    op.abono = leer_opcion_empresa(QStringLiteral("abono"));
    op.titulo_formulario = windowTitle();
    op.documento_mov = documento_mov_;
    op.nombre_cliente = txtNomcli->text();
    op.renglones_eliminados = renglones_eliminados_;
    op.documentos_cerrados = documentos_cerrados_;
    op.renglones_cirugia = traspaso().renglones_documento;
    ContextoValidacionVenta c;
    c.status = lblStatus->text();
    c.vendedor_elegido = cmbVendedor->currentIndex() >= 0;
    c.vendedor_obligatorio = vendedor_obligatorio_;
    c.abono_especial = abono_especial_;
    c.total_igtf = numero_caja(txtTotalIgtf);
    c.porcentaje_iva_general = porcentaje_iva_general_;
    c.modalidad = cmbModalidad->isHidden() ? 0 : cmbModalidad->currentIndex();
    c.base_mostrada = numero_caja(txtSubtotal);
    c.fecha_vence_vacia = !chkVence->isChecked();
    c.numero_texto = txtNrofact->text();
    c.nro_control_texto = txtnrocontrol->text();
    c.numero_aplica_texto = txtNroFactA->text();
    c.formulario = this;
    try {
        if (!validar_documento_venta(doc, c, op))
            return false;
        // The boxes that feed numbers show what the save stores of them, whether it ends stored
        // or fails.
        for (QLineEdit* caja : {txtTotalISLR, txtTotalISLR2, txtDolar, txtFactor})
            if (!es_numerico(caja->text()))
                caja->setText(QStringLiteral("0"));
        if (op.nuevo && txtNroFactA->text().trimmed().isEmpty())
            cmbtipodoca->setCurrentText(cmbtipodoc->currentText());
        const ResultadoGuardarVenta res = morvel::guardar_documento_venta(doc, op);
        if (!res.guardado) {
            if (op.nuevo && doc.encabezado.numcontrol > 0)
                txtnrocontrol->setText(QString::number(doc.encabezado.numcontrol));
            return false;
        }
        renglones_eliminados_.clear();
        documentos_cerrados_.clear();
        traspaso().renglones_documento.assign(1, RenglonDocumento{});
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        alternar_botones_toolbar(Toolbar1, true);
        if (op.nuevo) {
            txtNrofact->setText(QString::number(res.numero));
            txtnrocontrol->setText(QString::number(res.numcontrol));
            if (txtNroFactA->text().trimmed().isEmpty())
                txtNroFactA->setText(QString::number(res.numero));
        }
        despues_de_guardar(doc, modificacion_especial);
        return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

void FrmVentas::despues_de_guardar(const DocumentoVenta& doc, bool especial)
{
    const EncabezadoVenta& e = doc.encabezado;
    Traspaso& t = traspaso();
    t.documento_tipo = e.tipo_doc;
    t.documento_numero = QString::number(e.numero);
    // Each step after the save: a failure says the document stays saved and what was not done;
    // a database failure ends the steps with the document still on the form.
    const QString documento = e.tipo_doc + QStringLiteral(" ") + QString::number(e.numero);
    const auto paso = [&](const QString& que, const QString& despues, const std::function<void()>& f) {
        return ejecutar_tras_guardado({documento, que, despues}, f) != ResultadoPaso::Fallado;
    };
    if (acciones_ventas().imprimir &&
        ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea Imprimir el Documento ") + documento + QStringLiteral("?"),
                      false, false) == Respuesta::Si &&
        !paso(QStringLiteral("su impresión"), QStringLiteral("Puede imprimirlo luego con «Imprimir» del documento."),
              [&] { acciones_ventas().imprimir(*this); }))
        return;
    t.documento_tipo_pago = e.tipo;
    t.documento_cliente = e.codcli;
    if (e.tipo_doc == QLatin1String("CD")) {
        const auto it = acciones_ventas().avanzado.find(QStringLiteral("mn_egr"));
        if (it != acciones_ventas().avanzado.end() &&
            !paso(QStringLiteral("su reverso en banco"), QStringLiteral("Puede hacerlo luego con «Reversar en Banco» del documento."),
                  [&] { it->second(*this); }))
            return;
    }
    // (the collection form is a save of its own, which says its own failures)
    double pendiente = 0;
    bool cobrar = false;
    if (!paso(QStringLiteral("su cobro"), QStringLiteral("Puede registrarlo luego con «CxC» del documento."), [&] {
            if (permite_pago_tipo_doc(e.tipo_doc) == 0 || !formulario_registrado(QStringLiteral("FrmPagos")))
                return;
            pendiente = calcular_deuda_venta_actual() + sumar_notas_credito_venta(e.tipo_doc, e.numero) +
                        sumar_notas_debito_venta(e.tipo_doc, e.numero) - total_cobrado_documento(e.tipo_doc, e.numero, QDate());
            cobrar = pendiente > 0 && !falla_tras_guardado() &&
                     ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea agregarle pago al documento?"), false, false) ==
                         Respuesta::Si;
        }))
        return;
    if (cobrar)
        abrir_pagos(pendiente);
    if (!especial) {
        DocumentoInventarioVenta d = documento_inventario_de(e, e.numero);
        d.instalador = e.instalador >= 0 ? e.instalador : e.cobrador;
        d.chofer = cmbChofer->currentIndex() > 0 ? cmbChofer->currentText() : QString();
        d.dirigido = info_adicional.dirigido;
        d.titulo_formulario = windowTitle();
        if (ofrecer_inventario_tras_guardar(d) == ResultadoPaso::Fallado)
            return;
    }
    habilitar_edicion_documento(false);
    inicializar_grid();
    limpiar();
}

bool FrmVentas::abrir_pagos(double saldo)
{
    Traspaso& t = traspaso();
    t.valida_abono = chkVence->isChecked() && DTPVence->date() == DTPFecha->date();
    t.fecha_reporte = DTPFecha->date();
    QWidget* f = formulario_registrado(QStringLiteral("FrmPagos")) ? formulario(QStringLiteral("FrmPagos")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Pagos")));
        return false;
    }
    const QString texto_saldo = formatear_numero(saldo, empresa().formato_numero);
    const std::pair<const char*, QString> cajas[] = {
        {"txtBeneficiario", txtNomcli->text()}, {"txtSaldo", texto_saldo}, {"txtMonto", texto_saldo}};
    for (const auto& [nombre, texto] : cajas)
        if (auto* c = f->findChild<QLineEdit*>(QString::fromLatin1(nombre)))
            c->setText(texto);
    QApplication::processEvents();
    mostrar_formulario_modal(f);
    return true;
}

void FrmVentas::registrar_pago()
{
    Traspaso& t = traspaso();
    const QString tipo = cmbtipodoc->currentText();
    t.documento_tipo_pago = txtTipo->text();
    t.documento_cliente = txtcodcli->text();
    t.documento_tipo = tipo;
    t.tipo_doc_seleccionado = tipo;
    if (permite_pago_tipo_doc(tipo) == 0)
        return;
    t.documento_numero = txtNrofact->text();
    // (the number as a whole number: a document not saved yet, "(Nuevo)", fails here)
    const int numero = entero_estricto(txtNrofact->text());
    const double pendiente = calcular_deuda_venta_actual() + sumar_notas_credito_venta(tipo, numero) +
                             sumar_notas_debito_venta(tipo, numero) - total_cobrado_documento(tipo, numero, QDate());
    const bool abono = leer_opcion_empresa(QStringLiteral("abono"));
    if (!(pendiente > 0)) {
        // Nothing owed: the client's receivables.
        mostrar_formulario_por_nombre(abono ? QStringLiteral("FrmCxcAbono") : QStringLiteral("FrmCxC"));
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea agregarle pago al documento?"), false, false) != Respuesta::Si)
        return;
    if (abono) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmCxcAbono"));
        return;
    }
    if (abrir_pagos(pendiente)) {
        cargar_documento_venta(t.tipo_doc_seleccionado, t.documento_numero);
        recalcular_totales_venta();
    }
}

}  // namespace morvel
