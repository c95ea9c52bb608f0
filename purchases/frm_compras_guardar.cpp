// The purchases form's new document, the load of a stored one, the save and what follows it,
// cancel and delete, the payment and the withholding vouchers.
#include "purchases/frm_compras.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/numeros.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "purchases/cargar_compra.h"
#include "purchases/modelo_renglones_compra.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace morvel {

namespace {

// Opens a withholding voucher form modally; meanwhile its print preview shows the page numbers
// without the date and the user's name (the footer value mostrar_vista_previa at 0), and the
// value is put back however the form ends.
void mostrar_comprobante_retencion(const QString& nombre, const QString& titulo) {
    struct Pie {
        short antes = empresa().pie_con_fecha_usuario;
        Pie() { empresa().pie_con_fecha_usuario = 0; }
        ~Pie() { empresa().pie_con_fecha_usuario = antes; }
    } pie;
    mostrar_formulario_por_nombre(nombre, titulo);
}

}  // namespace

void FrmCompras::nueva_compra() {
    try {
        const short v = sesion().dialecto_verdadero;
        if (tiene_permiso_accion(0) == v || tiene_permiso_accion(1) == 0) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    // The list is filled before the form is cleared: no series is chosen until the remembered one
    // (or the user) chooses it.
    cargarTipoDocumento(traspaso().documento_mov);
    limpiar_formulario(this);
    lblDoc->setProperty("ruta", QString());
    documento_cargado_ = false;
    base_islr_fija_ = false;
    declarar_islr_ = 0;
    relacion_gastos_ = QVariant();
    Label7->setEnabled(true);
    Label8->setEnabled(true);
    eliminados_.clear();
    origenes_.clear();
    try {
        cargos_ = cargar_cargos_aduana(QString(), QString(), QString());
    } catch (const ErrorBD&) {
        cargos_.clear();
    }
    modelo_->fijar_renglones({});
    // the clearing leaves every date on today and the boxes empty
    const QDate d = hoy();
    for (QDateEdit* x : {DTPFecha, DTPVence, DTPDeclaracion, DTPFechaISLR, DTPFechaIVA, DTPFechaISLR2}) x->setDate(d);
    cmbModalidad->setCurrentIndex(0);
    ofrecer_obras_abiertas();
    lblStatus->clear();
    // The IGTF lines start from the rate list with no amounts.
    try {
        cargar_igtf_documento(QString(), 0, QString(), QStringLiteral("@"));
    } catch (const ErrorBD&) {
        pagos_igtf().assign(1, PagoIgtf{});
    }
    // The type last saved is offered again (a remembered place the list does not hold is passed over).
    if (const TipoDocRecordado recordado = indice_tipo_doc_recordado(cmbtipodoc); recordado.indice >= 0)
        cmbtipodoc->setCurrentIndex(recordado.indice);
    habilitar_marcos_compra(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txtcodprov, cmbtipodoc, txtNrofact, txtnrocontrol, cmbtipodoca, txtNroFactA})
        w->setEnabled(true);
    alternar_botones(false);
    txtcodprov->setFocus();
}

void FrmCompras::abrir_con_renglones() {
    const Traspaso& t = traspaso();
    nueva_compra();
    txtcodprov->setText(t.documento_proveedor);
    txtNomcli->setText(t.documento_dato4);
    txtTipo->setText(t.documento_tipo_pago);
    txtcodcli->setText(t.documento_cliente);
    txtDir->setText(t.documento_serie);
    txtFactor->setText(QStringLiteral("0"));
    cargar_renglones_entregados();
}

bool FrmCompras::hay_renglones_entregados() {
    // The array keeps one empty element after the last line: the lines are all the others.
    return traspaso().renglones_documento.size() > 1;
}

void FrmCompras::cargar_renglones_entregados() {
    // The lines and source documents handed over stay until the document is saved (or the form
    // closes): the grid is built from them again, and the save marks those sources.
    const Traspaso& t = traspaso();
    modelo_->fijar_proveedor(t.documento_proveedor);
    std::vector<RenglonCompra> renglones;
    for (size_t i = 0; i + 1 < t.renglones_documento.size(); ++i) {
        const RenglonDocumento& r = t.renglones_documento[i];
        RenglonCompra c;
        c.codart = a_texto(r.articulo);
        c.desc_art = a_texto(r.descripcion);
        c.cantidad = r.cantidad, c.precio = r.precio;
        c.tipo_iva = a_texto(r.tipo_iva);
        c.porc_iva = r.porc_iva;
        c.id_cod_alm = r.almacen, c.id_cc = r.centro_costo;
        // (the article's purchase account handed with the line is not the line's own account)
        c.cod_uni = r.cod_uni.isEmpty() ? QVariant() : QVariant(r.cod_uni);
        c.cod_aux = r.cod_aux.isEmpty() ? QVariant() : QVariant(r.cod_aux);
        c.cant_alm = r.cantidad;
        c.codprov = t.documento_proveedor;
        renglones.push_back(c);
    }
    origenes_.clear();
    for (const QVariantMap& m : contexto_menu().retenciones_documento)
        if (!m.value(QStringLiteral("tipo")).toString().isEmpty())
            origenes_.emplace_back(m.value(QStringLiteral("tipo")).toString(), m.value(QStringLiteral("numero")).toString());
    eliminados_.clear();
    // (the model totals the new lines)
    modelo_->fijar_renglones(renglones);
}

void FrmCompras::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (!e->isAccepted()) return;
    // Lines handed over to a document left unsaved are not handed to the next form that opens.
    if (hay_renglones_entregados()) {
        traspaso().renglones_documento.assign(1, RenglonDocumento{});
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
    }
}

bool FrmCompras::cargar_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    // Each step that fails is skipped without a message and the load goes on with the next one; a
    // lost connection ends the load where it is. A key that names no stored document leaves the
    // header as typed and the form goes on as a new document.
    bool cortada = false;
    const auto paso = [&cortada](const std::function<void()>& f) {
        if (!cortada) paso_carga(FallaPaso::Callar, f, &cortada);
        return !cortada;
    };
    const QScopedValueRollback<bool> cargando(cargando_, true);
    paso([&] { cargos_ = cargar_cargos_aduana(tipo, numero, proveedor); });
    paso([&] {
        const bool fiscal = es_tipo_doc_fiscal(tipo);
        fRetencion->setVisible(fiscal);
        fOc->setVisible(!fiscal);
    });
    std::optional<EncabezadoCompra> e;
    if (!paso([&] { e = leer_encabezado_compra_guardada(tipo, numero, proveedor); })) return false;
    if (e) mostrar_compra_guardada(tipo, *e);
    modelo_->fijar_renglones({});
    paso([&] {
        modelo_->fijar_proveedor(proveedor);
        modelo_->fijar_renglones(leer_renglones_compra_guardada(tipo, numero, proveedor));
    });
    // The document's IGTF rows, for the "Total General IGTF" box and the IGTF form (the rate
    // list with no amounts when it has none).
    if (paso([&] { cargar_igtf_documento(tipo, 0, numero, proveedor); }))
        txtTotalIgtf->setText(numero_mostrado(valor_caja(txtTotal) + sumar_igtf_adicional()));
    if (valor_caja(txtAp) > 0) paso([&] { lblPagos->setText(primer_pago_compra(tipo, numero, proveedor)); });
    // The withholding corrections of a paid document are kept for users with the advanced right
    // when the company locks paid withholdings.
    if (!cortada) {
        Label7->setEnabled(true);
        Label8->setEnabled(true);
    }
    paso([&] {
        const bool bloqueadas = lblStatus->text() == QLatin1String("CANCELADO") && leer_opcion_empresa(QStringLiteral("val_ret")) &&
                                tiene_permiso_accion(7) != sesion().dialecto_verdadero;
        Label7->setEnabled(!bloqueadas);
        Label8->setEnabled(!bloqueadas);
    });
    return e.has_value();
}

void FrmCompras::mostrar_compra_guardada(const QString& tipo, const EncabezadoCompra& e) {
    // Nothing of the document shown before (an additional rate typed, a discount) stays behind.
    limpiar_formulario(this);
    habilitar_marcos_compra(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txtNrofact, txtcodprov, cmbtipodoc, cmbtipodoca, txtNroFactA}) w->setEnabled(false);
    documento_cargado_ = true;
    base_islr_fija_ = true;
    declarar_islr_ = e.dislr;
    relacion_gastos_ = e.id_rel;
    eliminados_.clear();
    origenes_.clear();
    if (cmbtipodoc->findText(tipo) < 0) cmbtipodoc->addItem(tipo);
    cmbtipodoc->setCurrentText(tipo);
    mostrar_encabezado_compra(*this, e);
    // the dollar factor and the freight as stored, not in the amount mask
    txtFactor->setText(numero_editable(e.factor));
    chkCre->setChecked(e.ncre), ChkPro->setChecked(e.dpro);
    txtExpediente->setText(e.cod_exped), txtImportacion->setText(e.cod_expor);
    DtpFImp->setDate(e.fecha_imp.isValid() ? e.fecha_imp : e.fecha_emision);
    // A document charged to a works shows only that works, fixed (finished works included, so a
    // later save keeps it); otherwise the open works are offered.
    if (e.cod_obra > 0) {
        fijar_obra_en_combo(CmbObras, e.cod_obra);
        obras_fijas_ = true;
    } else {
        ofrecer_obras_abiertas();
    }
    if (!e.nro_asi.trimmed().isEmpty()) lblComp->setText(QStringLiteral("Comprobante nro. ") + e.nro_asi);
    lblDoc->setProperty("ruta", e.digital);
    txtReqId->setText(QString::number(e.req_id));
    txtFobs->setText(e.flete_obs), txtFlete->setText(numero_editable(e.fletes)), txtAp->setText(numero_mostrado(e.anticipo));
    if (e.aprobado != 0) {
        txtAp->setEnabled(false);
        QFont f = lblAprobado->font();
        f.setBold(true);
        lblAprobado->setFont(f);
        lblAprobado->setText(QStringLiteral("Aprobado por ") + e.user_apr + QStringLiteral("\nFecha ") +
                             e.fecha_apr.toString(QStringLiteral("dd/MM/yyyy")));
    }
    cmbModalidad->setCurrentIndex(e.var_iva);
    elegir_id(cmbIVA, cmbIVAID, e.ret_iva);
    elegir_id(cmbISLR, cmbISLRID, e.ret_islr);
    elegir_id(cmbISLR2, cmbISLRID2, e.ret_islr2);
    mostrar_comprobantes_compra(*this, e);
    mostrar_cifras_guardadas(e);
    alternar_botones(false);
    traspaso().documento_tipo = tipo;
    traspaso().documento_numero = e.numero;
    traspaso().documento_proveedor = e.codprov;
}

void FrmCompras::mostrar_cifras_guardadas(const EncabezadoCompra& e) {
    // A stored document shows its totals and withholdings as they were saved, not as its lines
    // and today's concepts would give them; the next change recomputes them.
    txtSubtotal->setText(numero_mostrado(e.subtotal));
    txtIva->setText(numero_mostrado(e.tiva));
    txtTotal->setText(numero_mostrado(e.total));
    txtexcento->setText(numero_mostrado(e.total_excento));
    txtporcIVA->setText(numero_mostrado(e.porc_ret_iva));
    txtTotalIVA->setText(numero_mostrado(e.porc_ret_iva / 100 * e.tiva));
    const double islr = e.porc_ret_islr / 100 * e.total_islr, islr2 = e.porc_ret_islr2 / 100 * e.total_islr2;
    txtporcISLR->setText(numero_mostrado(e.porc_ret_islr));
    txtISLRM->setText(numero_mostrado(e.total_islr));
    txtTotalISLR->setText(numero_mostrado(islr));
    txtStndo->setText(numero_mostrado(e.ret_stndo));
    txtTISLR2->setText(numero_mostrado(islr - e.ret_stndo));
    txtporcISLR2->setText(numero_mostrado(e.porc_ret_islr2));
    txtISLRM2->setText(numero_mostrado(e.total_islr2));
    txtTotalISLR2->setText(numero_mostrado(islr2));
    txtStndo2->setText(numero_mostrado(e.ret_stndo2));
    txtTISLR3->setText(numero_mostrado(islr2 - e.ret_stndo2));
    // the additional IVA rate and amount as stored
    txtpaIva->setText(numero_mostrado(e.piva_adi));
    txtIvaA->setText(numero_mostrado(e.tiva_adi));
}

bool FrmCompras::guardar_compra(bool confirmar) {
    if (confirmar && !preguntar(QStringLiteral("¿Confirma guardar el Documento?"))) return false;
    // Boxes that hold no number are saved, and shown, as 0.
    if (txtReqId->text().trimmed().toInt() == 0) txtReqId->setText(QStringLiteral("0"));
    for (QLineEdit* caja : {txtAp, txtFlete, txtFactor}) {
        double n = 0;
        if (!leer_numero_regional(caja->text().trimmed(), n)) caja->setText(QStringLiteral("0"));
    }
    // The totals as the boxes show them (a loaded document's stored ones until a change).
    DocumentoCompra d = documento();
    OpcionesGuardarCompra op;
    op.documento_cargado = documento_cargado_;
    // a grid whose first row has no article holds no products, whatever the rows below hold
    op.primera_fila_vacia = modelo_->rowCount() > 0 && modelo_->renglon(0).codart.trimmed().isEmpty();
    op.modalidad_visible = cmbModalidad->isVisible();
    op.tasa_iva_general_apertura = tasa_apertura_;
    opciones_guardar_formulario(*this, this, op);
    // the document's IGTF lines, as the IGTF form left them, are rewritten with it
    op.con_igtf = true;
    op.renglones_eliminados = eliminados_;
    op.documentos_origen = origenes_;
    op.numeracion_automatica = tipo_automatico_;
    // The line rates the decree's modality gave go to the grid and the totals are worked out
    // again before the header is written (they stay, also when a later check stops the save).
    const auto tasas_en_grilla = [this](const DocumentoCompra& doc) {
        for (int fila = 0, i = 0; fila < modelo_->rowCount() && size_t(i) < doc.renglones.size(); ++fila) {
            RenglonCompra& rc = modelo_->renglon(fila);
            if (rc.codart.trimmed().isEmpty()) continue;
            if (rc.porc_iva != doc.renglones[size_t(i)].porc_iva) {
                rc.porc_iva = doc.renglones[size_t(i)].porc_iva;
                modelo_->renglon_cambiado(fila);
            }
            ++i;
        }
    };
    op.totalizar_tras_modalidad = [this, tasas_en_grilla](DocumentoCompra& doc) {
        tasas_en_grilla(doc);
        totalizar_compra();
        doc.e.subtotal = valor_caja(txtSubtotal), doc.e.total = valor_caja(txtTotal), doc.e.tiva = valor_caja(txtIva);
        doc.e.total_excento = valor_caja(txtexcento);
    };
    const QString islr = txtNroComp->text().trimmed(), iva = txtNroCompI->text().trimmed(), islr2 = txtNroComp2->text().trimmed();
    const ResultadoGuardarCompra r = morvel::guardar_compra(d, op);
    if (!r.guardado) return false;
    if (r.numeracion_automatica) tipo_automatico_ = *r.numeracion_automatica;
    eliminados_.clear();
    origenes_.clear();
    concluir_guardado_compra([&] { despues_de_guardar(r, islr, iva, islr2); });
    return true;
}

void FrmCompras::despues_de_guardar(const ResultadoGuardarCompra& r, const QString& islr, const QString& iva, const QString& islr2) {
    const QString tipo = cmbtipodoc->currentText().trimmed(), proveedor = txtcodprov->text().trimmed();
    txtNroComp->setText(r.nro_comp_islr), txtNroCompI->setText(r.nro_comp_iva), txtNroComp2->setText(r.nro_comp_islr2);
    if (txtNrofact->text().trimmed() == QLatin1String(kNumeroNuevoCompra)) {
        txtNrofact->setText(r.numero);
        txtnrocontrol->setText(r.numcontrol);
    }
    // Each step: a failure says the document stays saved and what was not done, and the steps
    // after it still run.
    const PasoCompra paso(tipo + u' ' + r.numero);
    // 1. The vouchers this save numbered.
    paso.comprobantes([&] {
        ofrecer_comprobantes_guardados(
            r, islr, iva, islr2, [this] { mostrar_comprobante_islr(); }, [this] { mostrar_comprobante_iva(); },
            [this] { mostrar_comprobante_islr2(); });
    });
    // 2. Stock posting, when the company validates stock and the document is not posted yet.
    ofrecer_inventario_compra(tipo, r.numero, proveedor, DTPFecha->date());
    // 3. The audit row was written with the document, in its transaction.
    // 5. The shared keys name the saved document; the lines and sources handed over are used up.
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = txtNrofact->text().trimmed();
    t.documento_proveedor = proveedor;
    t.renglones_documento.assign(1, RenglonDocumento{});
    contexto_menu().retenciones_documento.assign(1, QVariantMap{});
    // 6. An internal document offers its bank reversal.
    paso.reverso([&] {
        if (es_tipo_doc_interno(tipo) && !falla_tras_guardado()) registrar_reverso_banco();
    });
    // 7. What is still owed may be paid now.
    paso.pago([this](double saldo) { abrir_pagos(saldo); });
    // 8 and 9.
    mostrar_informacion(QStringLiteral("Proceso Completado"));
    cancelar_compra();
}

void FrmCompras::abrir_pagos(double saldo) {
    traspaso().valida_abono = DTPVence->date() == DTPFecha->date();
    abrir_pagos_compra(*this, saldo);
}

void FrmCompras::cancelar_compra() {
    limpiar_formulario(this);
    cargos_.clear();
    declarar_islr_ = 0;
    lblDoc->setProperty("ruta", QString());
    modelo_->fijar_renglones({});
    documento_cargado_ = false;
    habilitar_marcos_compra(false);
    alternar_botones(true);
}

void FrmCompras::eliminar_compra() {
    OpcionesEliminarCompra op;
    op.titulo_formulario = windowTitle();
    op.concepto_islr = cmbISLR->currentText();
    op.concepto_iva = cmbIVA->currentText();
    op.formulario = this;
    CompraMostrada m;
    m.status = lblStatus->text(), m.nombre = txtNomcli->text(), m.total = valor_caja(txtTotal);
    m.nro_comp_islr = txtNroComp->text(), m.nro_comp_iva = txtNroCompI->text(), m.fecha_declaracion = DTPDeclaracion->date();
    op.mostrada = m;
    if (!morvel::eliminar_compra(cmbtipodoc->currentText().trimmed(), txtNrofact->text().trimmed(),
                                 txtcodprov->text().trimmed(), op))
        return;
    cancelar_compra();
}

void FrmCompras::copiar_clave() { copiar_clave_compra(*this); }

void FrmCompras::registrar_pago() {
    // The key handed over is always the one shown: without a supplier there is none.
    if (txtcodprov->text().trimmed().isEmpty()) return;
    pagar_documento_compra(
        *this, [this](double saldo) { abrir_pagos(saldo); },
        [this](const QString& tipo, const QString& numero, const QString& proveedor) { cargar_compra(tipo, numero, proveedor); });
}

void FrmCompras::cargar_inventario() { inventariar_documento_compra(*this, true); }

void FrmCompras::mostrar_comprobante_islr() {
    // a blank number opens the voucher with no document listed
    copiar_clave();
    if (!modalidad_elegida()) return;
    traspaso().retencion_porcentaje = txtNroComp->text().trimmed();
    mostrar_comprobante_retencion(QStringLiteral("FrmIslr"), QStringLiteral("Retención ISLR"));
}

void FrmCompras::mostrar_comprobante_iva() {
    // a blank number opens the voucher with no document listed
    copiar_clave();
    if (!modalidad_elegida()) return;
    traspaso().retencion_porcentaje = txtNroCompI->text().trimmed();
    mostrar_comprobante_retencion(QStringLiteral("FrmRetIVa"), QStringLiteral("Retención Iva"));
}

void FrmCompras::mostrar_comprobante_islr2() {
    copiar_clave();
    if (!modalidad_elegida()) return;
    traspaso().retencion_porcentaje = txtNroComp2->text().trimmed();
    mostrar_comprobante_retencion(QStringLiteral("FrmISLR2"), QStringLiteral("Retención Municipal"));
}

bool FrmCompras::modalidad_elegida() {
    // Under the decree's modality the voucher needs the stored document's modality.
    if (!cmbModalidad->isVisibleTo(this) || iva_variable_compra() != 0) return true;
    mostrar_advertencia(QStringLiteral("Debe seleccionar una modalidad para continuar"));
    return false;
}

}  // namespace morvel
