#include "purchases/nucleo_formulario_compra.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/db/recordset.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "inventory/consultas_costo.h"
#include "inventory/inventario_documentos.h"
#include "purchases/acciones_compra.h"
#include "purchases/caja_proveedor.h"
#include "purchases/cargar_compra.h"
#include "purchases/documento_compra.h"
#include "purchases/guardar_compra.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace morvel {

double valor_caja(const QLineEdit* caja) {
    double v = 0;
    return leer_numero_regional(caja->text().trimmed(), v) ? v : 0;
}

int id_combo(const QComboBox* ids, const QComboBox* descripciones) {
    const int i = descripciones->currentIndex();
    return i > 0 && i < ids->count() ? ids->itemText(i).trimmed().toInt() : 0;
}

void elegir_id(QComboBox* descripciones, QComboBox* ids, int id) {
    const int i = id > 0 ? ids->findText(QString::number(id)) : -1;
    descripciones->setCurrentIndex(i);
    ids->setCurrentIndex(i);
}

void conceptos_del_proveedor(const ControlesCompra& c, int id_iva, int id_islr, const std::function<void()>& retencion_iva,
                             const std::function<void()>& retencion_islr, bool cada_paso_aparte) {
    const auto fiscal = [&] { return es_tipo_doc_fiscal(c.cmbtipodoc->currentText().trimmed()); };
    const auto paso = [&](QComboBox* descripciones, QComboBox* ids, int id, const std::function<void()>& retencion) {
        if (descripciones->currentIndex() > 0) return;
        elegir_id(descripciones, ids, id);
        retencion();
    };
    if (!cada_paso_aparte) {
        if (!fiscal()) return;
        paso(c.cmbIVA, c.cmbIVAID, id_iva, retencion_iva);
        paso(c.cmbISLR, c.cmbISLRID, id_islr, retencion_islr);
        return;
    }
    try {
        if (c.cmbIVA->currentIndex() <= 0 && fiscal()) paso(c.cmbIVA, c.cmbIVAID, id_iva, retencion_iva);
    } catch (const ErrorBD&) {
    }
    try {
        if (c.cmbISLR->currentIndex() <= 0 && fiscal()) paso(c.cmbISLR, c.cmbISLRID, id_islr, retencion_islr);
    } catch (const ErrorBD&) {
    }
}

QDateEdit* caja_fecha_compra(QWidget* padre, const char* nombre) {
    auto* d = control<CajaFecha>(padre, QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QString monto_compra(double v) { return formatear_numero(v, empresa().formato_numero); }

void conectar_botones_compra(QObject* ventana, const std::function<void()>& antes,
                             std::initializer_list<std::pair<QAction*, std::function<void()>>> botones) {
    for (const auto& [boton, accion] : botones)
        QObject::connect(boton, &QAction::triggered, ventana, [antes, accion] {
            antes();
            accion();
        });
}

void leer_encabezado_compra(const ControlesCompra& c, EncabezadoCompra& e, bool numero_tal_cual) {
    e.tipo_doc = c.cmbtipodoc->currentText().trimmed();
    e.numero = numero_tal_cual ? c.txtNrofact->text() : c.txtNrofact->text().trimmed();
    e.codprov = c.txtcodprov->text().trimmed();
    e.tipo = c.txtTipo->text(), e.codcli = c.txtcodcli->text(), e.direccion = c.txtDir->text(), e.nombre = c.txtNomcli->text();
    e.fecha_emision = c.DTPFecha->date(), e.fecha_vence = c.DTPVence->date(), e.fecha_declaracion = c.DTPDeclaracion->date();
    e.comentarios = c.txtComentarios->text();
    e.status = c.lblStatus->text();
    e.tipo_doca = c.cmbtipodoca->currentText().trimmed(), e.numeroa = c.txtNroFactA->text().trimmed();
    e.subtotal = valor_caja(c.txtSubtotal), e.total = valor_caja(c.txtTotal), e.tiva = valor_caja(c.txtIva);
    e.total_excento = valor_caja(c.txtexcento);
    e.ret_iva = id_combo(c.cmbIVAID, c.cmbIVA), e.ret_islr = id_combo(c.cmbISLRID, c.cmbISLR);
    e.ret_islr2 = id_combo(c.cmbISLRID2, c.cmbISLR2);
    e.porc_ret_iva = valor_caja(c.txtporcIVA), e.porc_ret_islr = valor_caja(c.txtporcISLR), e.porc_ret_islr2 = valor_caja(c.txtporcISLR2);
    e.fecha_iva = c.DTPFechaIVA->date(), e.fecha_islr = c.DTPFechaISLR->date(), e.fecha_islr2 = c.DTPFechaISLR2->date();
    e.nro_comp_iva = c.txtNroCompI->text().trimmed(), e.nro_comp_islr = c.txtNroComp->text().trimmed();
    e.nro_comp_islr2 = c.txtNroComp2->text().trimmed();
    e.total_islr = valor_caja(c.txtISLRM), e.ret_stndo = valor_caja(c.txtStndo);
    e.total_islr2 = valor_caja(c.txtISLRM2), e.ret_stndo2 = valor_caja(c.txtStndo2);
    e.cod_expor = c.txtImportacion->text(), e.cod_exped = c.txtExpediente->text();
}

void mostrar_encabezado_compra(const ControlesCompra& c, const EncabezadoCompra& e) {
    c.txtNrofact->setText(e.numero);
    c.txtnrocontrol->setText(e.numcontrol);
    c.txtcodprov->setText(e.codprov);
    c.txtNomcli->setText(e.nombre);
    c.txtTipo->setText(e.tipo), c.txtcodcli->setText(e.codcli), c.txtDir->setText(e.direccion);
    c.DTPFecha->setDate(e.fecha_emision), c.DTPVence->setDate(e.fecha_vence), c.DTPDeclaracion->setDate(e.fecha_declaracion);
    if (c.cmbtipodoca->findText(e.tipo_doca) < 0) c.cmbtipodoca->addItem(e.tipo_doca);
    c.cmbtipodoca->setCurrentText(e.tipo_doca);
    c.txtNroFactA->setText(e.numeroa);
    c.txtComentarios->setText(e.comentarios);
    c.lblStatus->setText(e.status);
}

bool abrir_con_documento_compra(const ControlesCompra& c, const QString& nombre, const QString& titulo) {
    copiar_clave_compra(c);
    contexto_menu().modo_consulta = 0;
    return mostrar_formulario_por_nombre(nombre, titulo);
}

void copiar_clave_compra(const ControlesCompra& c) {
    Traspaso& t = traspaso();
    t.documento_tipo = c.cmbtipodoc->currentText().trimmed();
    t.documento_numero = c.txtNrofact->text().trimmed();
    t.documento_proveedor = c.txtcodprov->text().trimmed();
}

void pagar_documento_compra(const ControlesCompra& c, const std::function<void(double)>& abrir_pagos,
                            const std::function<void(const QString&, const QString&, const QString&)>& recargar) {
    try {
        if (permite_pago_tipo_doc(c.cmbtipodoc->currentText().trimmed()) != sesion().dialecto_verdadero) return;
        copiar_clave_compra(c);
        const Traspaso& t = traspaso();
        const double debe = calcular_deuda_compra_actual() + calcular_nota_credito_compra_actual();
        const double pagado = total_pagado_proveedor(t.documento_tipo, t.documento_numero, t.documento_proveedor);
        if (debe - pagado <= 0) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmCXP"));
            return;
        }
        if (!preguntar(QStringLiteral("¿Desea agregarle un pago al documento?"))) return;
        abrir_pagos(debe - pagado);
        recargar(t.documento_tipo, t.documento_numero, t.documento_proveedor);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void abrir_pagos_compra(const ControlesCompra& c, double saldo) {
    // The document's second ISLR withholding travels with the payment, after a save as from the toolbar.
    entregar_islr2_pago(id_combo(c.cmbISLRID2, c.cmbISLR2), c.cmbISLR2->currentText(), c.txtTISLR3->text());
    Traspaso& t = traspaso();
    t.fecha_reporte = c.DTPFecha->date();
    t.documento_total = saldo;
    traspaso_pagos().islr_concepto_nombre = c.txtComentarios->text();
    contexto_menu().modo_consulta = 0;
    QWidget* f = formulario_registrado(QStringLiteral("FrmPagos")) ? formulario(QStringLiteral("FrmPagos")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Pagos")));
        return;
    }
    const QString texto_saldo = monto_compra(saldo);
    const std::pair<const char*, QString> cajas[] = {
        {"txtBeneficiario", c.txtNomcli->text()}, {"txtSaldo", texto_saldo}, {"txtMonto", texto_saldo}};
    for (const auto& [nombre, texto] : cajas)
        if (auto* caja = f->findChild<QLineEdit*>(QString::fromLatin1(nombre))) caja->setText(texto);
    mostrar_formulario_modal(f);
}

void inventariar_documento_compra(const ControlesCompra& c, bool revisar_anulado_y_aplicado) {
    const QString tipo = c.cmbtipodoc->currentText().trimmed(), numero = c.txtNrofact->text().trimmed(),
                  proveedor = c.txtcodprov->text().trimmed();
    try {
        if (revisar_anulado_y_aplicado && c.lblStatus->text().trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0) {
            mostrar_advertencia(QStringLiteral("Documento Anulado no se puede registrar en inventario"));
            return;
        }
        cargar_fecha_primer_inventario();
        const QDate inicio = traspaso().fecha_inicio_inventario;
        if (c.DTPFecha->date() < inicio) {
            mostrar_advertencia(QStringLiteral("El documento no puede ser inventariado ya que la fecha es menor a ") +
                                inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                                QStringLiteral(" fecha donde se registro el primer inventario "));
            return;
        }
        if (numero.isEmpty() || numero == QLatin1String(kNumeroNuevoCompra) || tipo.isEmpty()) {
            mostrar_advertencia(QStringLiteral("No hay movimientos que inventariar"));
            return;
        }
        if (!tipo_doc_mueve_inventario(tipo)) {
            mostrar_advertencia(QStringLiteral("La serie seleccionada no mueve inventario no se puede inventariar"));
            return;
        }
        if (!tiene_articulos_inventario_documento(tipo, numero, proveedor)) {
            mostrar_advertencia(QStringLiteral("No hay movimientos que inventariar"));
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma descargar a Inventario el Documento ") + tipo + QLatin1Char(' ') + numero +
                       QLatin1Char('?')))
            return;
        if (revisar_anulado_y_aplicado) {
            const QString tipoa = c.cmbtipodoca->currentText().trimmed(), numeroa = c.txtNroFactA->text().trimmed();
            // The applied document is the document itself when it applies to no other: posted once.
            if (documento_ya_inventariado(tipoa, numeroa, proveedor, false) && !es_tipo_doc_nota_credito(tipo)) {
                mostrar_advertencia(QStringLiteral("Ya el Documento ") + tipoa + QLatin1Char(' ') + numeroa +
                                    QStringLiteral(" se encuentra inventariado!!!"));
                return;
            }
        }
        if (hay_articulos_sin_almacen(tipo, numero, proveedor)) {
            mostrar_advertencia(QStringLiteral("Existen artículos sin almacén no se pueden inventariar"));
            return;
        }
        registrar_inventario_documento(tipo, numero, proveedor, false, c.DTPFecha->date(), false, true);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void declarar_islr_compra(const ClaveCompra& k, int& marca) {
    const Sesion& s = sesion();
    const bool marcar = marca == 0;
    if (ui().pregunta(s.titulo_informacion, QStringLiteral("¿Confirma ") + (marcar ? QStringLiteral("Marcar") : QStringLiteral("Liberar")) +
                                                QStringLiteral(" Documento para la declaración ISLR?")) != Respuesta::Si)
        return;
    // a key never saved matches no row: nothing changes and the document is reported processed
    marcar_declaracion_islr(k, marcar);
    marca = marcar ? s.dialecto_verdadero : 0;
    mostrar_informacion(QStringLiteral("El documento ha sido procesado con Éxito!!"));
}

void asociar_relacion_gastos_compra(const ClaveCompra& k, QVariant& relacion) {
    if (relacion.isNull()) relacion = 0;
    const std::optional<QString> r = ui().entrada(QStringLiteral("Compras"), QStringLiteral("Introduzca el nro de relación que desea asociar"),
                                                  QString::number(a_entero(relacion)));
    bool numero = false;
    const double n = r ? r->trimmed().toDouble(&numero) : 0;
    if (!numero) return;
    asociar_relacion_gastos(k, int(n));
    mostrar_informacion(QStringLiteral("Cambio de relación procesado con Éxito!!"));
    relacion = int(n);
}

std::optional<QString> pedir_numero_corregido(const ControlesCompra& c, int indice, const QString& titulo, const QString& salto) {
    const QString tipo = c.cmbtipodoc->currentText().trimmed(), numero = c.txtNrofact->text().trimmed();
    const QString prompt = indice == 0   ? QStringLiteral("Introduzca el nuevo número de control")
                           : indice == 2 ? QStringLiteral("Introduzca el nuevo número de documento")
                                         : QStringLiteral("Introduzca el nuevo número de documento aplica");
    const QString viejo = indice == 0   ? c.txtnrocontrol->text()
                          : indice == 2 ? tipo + QLatin1Char(' ') + numero
                                        : c.cmbtipodoca->currentText().trimmed() + QLatin1Char(' ') + c.txtNroFactA->text().trimmed();
    const std::optional<QString> r = ui().entrada(titulo, prompt, viejo);
    if (!r || r->isEmpty()) return std::nullopt;
    const QString inicio = indice == 0   ? QStringLiteral("¿Confirma actualizar el nro de control ")
                           : indice == 2 ? QStringLiteral("¿Confirma actualizar la factura ")
                                         : QStringLiteral("¿Confirma actualizar el documento aplica ");
    if (!preguntar(inicio + viejo + QStringLiteral(" del proveedor ") + c.txtNomcli->text() + salto + QStringLiteral("por ") + *r +
                   QLatin1Char('?')))
        return std::nullopt;
    return r;
}

QDateEdit* fecha_corregida(const ControlesCompra& c, int indice) {
    return indice == 1 ? c.DTPFecha : indice == 3 ? c.DTPVence : c.DTPDeclaracion;
}

std::optional<QDate> pedir_fecha_corregida(const ControlesCompra& c, int indice, const QString& titulo) {
    QDateEdit* campo = fecha_corregida(c, indice);
    const QString prompt = indice == 1   ? QStringLiteral("Introduzca la fecha de emisión ")
                           : indice == 3 ? QStringLiteral("Introduzca la fecha vencimiento ")
                                         : QStringLiteral("Introduzca la fecha de declaración ");
    const QString pregunta = indice == 1   ? QStringLiteral("¿Desea actualizar la fecha de emisión ")
                             : indice == 3 ? QStringLiteral("¿Desea actualizar la fecha vencimiento ")
                                           : QStringLiteral("¿Desea actualizar la fecha de declaración ");
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const std::optional<QString> r = ui().entrada(titulo, prompt, campo->date().toString(formato));
    // a day and a month of one digit are read too ("5/4/2025")
    const QDate nueva = r ? QDate::fromString(r->trimmed(), QStringLiteral("d/M/yyyy")) : QDate();
    if (!nueva.isValid()) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());  // the conversion error, Cancel included
        return std::nullopt;
    }
    if (!preguntar(pregunta + campo->date().toString(formato) + QStringLiteral(" a ") + nueva.toString(formato) + QLatin1Char('?')))
        return std::nullopt;
    return nueva;
}

QString auditoria_correccion_compra(const ControlesCompra& c, const QWidget* formulario, const ClaveCompra& k, const QString& inicio) {
    return inicio + c.txtNomcli->text() + QLatin1Char(' ') + formulario->windowTitle() + QLatin1Char(' ') + k.tipo + QLatin1Char(' ') + k.numero;
}

bool escribir_numero_corregido(const ControlesCompra& c, const QWidget* formulario, const ClaveCompra& k, int indice, const QString& nuevo,
                               bool auditar) {
    const QString nuevo_tipo = nuevo.left(2).trimmed(), nuevo_numero = nuevo.mid(2).trimmed();
    const auto auditoria = [&](const QString& inicio) { return auditar ? auditoria_correccion_compra(c, formulario, k, inicio) : QString(); };
    if (indice == 0)
        return corregir_columnas_compra(k, QStringLiteral("numcontrol = ?"), {nuevo}, auditoria(QStringLiteral("Modificó la número de control ")),
                                        formulario);
    if (indice == 2)
        return corregir_clave_compra(k, nuevo_tipo, nuevo_numero, auditoria(QStringLiteral("Modificó la número de factura Proveedor ")),
                                     formulario);
    return corregir_columnas_compra(k, QStringLiteral("tipo_doca = ?, numeroa = ?"), {nuevo_tipo, nuevo_numero},
                                    auditoria(QStringLiteral("Modificó el documento aplica Proveedor ")), formulario);
}

bool escribir_fecha_corregida(const ClaveCompra& k, int indice, const QDate& nueva, const QString& auditoria, const QWidget* formulario) {
    const QString columna = indice == 1   ? QStringLiteral("fecha_emision")
                            : indice == 3 ? QStringLiteral("fecha_vence")
                                          : QStringLiteral("fecha_declaracion");
    return corregir_columnas_compra(k, columna + QStringLiteral(" = ?"), {nueva}, auditoria, formulario);
}

void imprimir_documento_compra(const ControlesCompra& c, const QString& titulo_recibo) {
    // The receipt reads the purchase side, whatever a form opened from this one left there.
    if (leer_opcion_empresa(QStringLiteral("orden_compra")))
        abrir_con_documento_compra(c, QStringLiteral("FrmOc"), QStringLiteral("Orden de Compra"));
    else
        abrir_con_documento_compra(c, QStringLiteral("FrmRecibo"), titulo_recibo);
}

void mostrar_comprobantes_compra(const ControlesCompra& c, const EncabezadoCompra& e) {
    c.txtNroCompI->setText(e.nro_comp_iva), c.txtNroComp->setText(e.nro_comp_islr), c.txtNroComp2->setText(e.nro_comp_islr2);
    if (e.fecha_iva.isValid()) c.DTPFechaIVA->setDate(e.fecha_iva);
    if (e.fecha_islr.isValid()) c.DTPFechaISLR->setDate(e.fecha_islr);
    if (e.fecha_islr2.isValid()) c.DTPFechaISLR2->setDate(e.fecha_islr2);
}

void opciones_guardar_formulario(const ControlesCompra& c, const QWidget* formulario, OpcionesGuardarCompra& op) {
    op.status = c.lblStatus->text();
    op.iva_retenido = valor_caja(c.txtTotalIVA);
    op.concepto_iva = c.cmbIVA->currentIndex() > 0;
    op.concepto_islr = c.cmbISLR->currentIndex() > 0;
    op.concepto_islr2 = c.cmbISLR2->currentIndex() > 0;
    op.formulario = formulario;
    op.titulo_formulario = formulario->windowTitle();
    op.indice_tipo_doc = c.cmbtipodoc->currentIndex();
}

void ofrecer_comprobantes_guardados(const ResultadoGuardarCompra& r, const QString& islr, const QString& iva, const QString& islr2,
                                    const std::function<void()>& imprimir_islr, const std::function<void()>& imprimir_iva,
                                    const std::function<void()>& imprimir_islr2) {
    if (r.nro_comp_islr.trimmed() != islr && preguntar(QStringLiteral("¿Confirma imprimir la Retención de Islr?"))) imprimir_islr();
    if (r.nro_comp_iva.trimmed() != iva && preguntar(QStringLiteral("¿Confirma imprimir la Retención de IVA?"))) imprimir_iva();
    if (r.nro_comp_islr2.trimmed() != islr2 && preguntar(QStringLiteral("¿Confirma imprimir la Retención de Islr2?"))) imprimir_islr2();
}

namespace {

bool paso_compra(const QString& documento, const QString& que, const QString& despues, const std::function<void()>& f) {
    return ejecutar_tras_guardado({documento, que, despues}, f) != ResultadoPaso::Fallado;
}

}  // namespace

bool PasoCompra::comprobantes(const std::function<void()>& f) const {
    return paso_compra(documento, QStringLiteral("la impresión de sus comprobantes de retención"),
                       QStringLiteral("Puede imprimirlos luego con «ISLR» e «IVA» del documento."), f);
}

bool PasoCompra::reverso(const std::function<void()>& f) const {
    return paso_compra(documento, QStringLiteral("su reverso en banco"), {}, f);
}

bool PasoCompra::pago(const std::function<void(double)>& abrir_pagos) const {
    return paso_compra(documento, QStringLiteral("su pago"), QStringLiteral("Puede registrarlo luego con «CxP» del documento."), [&] {
        const Traspaso& t = traspaso();
        if (permite_pago_tipo_doc(t.documento_tipo) != sesion().dialecto_verdadero) return;
        const double debe = calcular_deuda_compra_actual() + calcular_nota_credito_compra_actual();
        const double pagado = total_pagado_proveedor(t.documento_tipo, t.documento_numero, t.documento_proveedor);
        if (debe - pagado > 0 && !falla_tras_guardado() && preguntar(QStringLiteral("¿Desea agregarle un pago al documento?")))
            abrir_pagos(debe - pagado);
    });
}

TipoDocRecordado indice_tipo_doc_recordado(const QComboBox* tipos) {
    const QString texto =
        leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"), QStringLiteral("-1")).toString().trimmed();
    bool numero = false;
    const int indice = texto.toInt(&numero);
    if (!numero) return {-1, QStringLiteral("No coinciden los tipos")};
    if (indice < -1 || indice >= tipos->count()) return {-1, kValorNoValido};
    return {indice, {}};
}

void concluir_guardado_compra(const std::function<void()>& despues) {
    try {
        despues();
    } catch (const ErrorBD& ex) {
        // The document is committed: a failure here ends the sequence with its description.
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

ClaveCompra clave_compra_mostrada(const ControlesCompra& c) {
    return {c.cmbtipodoc->currentText().trimmed(), c.txtNrofact->text().trimmed(), c.txtcodprov->text().trimmed()};
}

QString resolver_articulo_compra(const QString& texto, bool nuevo) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    const QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0, nuevo ? 0 : 1);
    if (!codigo.isEmpty()) return codigo;
    // No single article: the article search with the typed text answers ("" when cancelled).
    t.busqueda_texto = texto;
    t.busqueda_tipo = 1;
    t.busqueda_codigo.clear();
    if (QWidget* f = formulario(QStringLiteral("frmbArt"))) mostrar_formulario_modal(f);
    return t.busqueda_codigo;
}

void buscar_documento_compra(const std::function<void(const QString&, const QString&, const QString&)>& cargar) {
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    t.documento_numero = QStringLiteral("0");
    t.movimiento_es_entrada = 1;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmBuscar"))) return;
    if (!t.documento_tipo.isEmpty()) cargar(t.documento_tipo, t.documento_numero, t.documento_proveedor);
}

}  // namespace morvel
