// The fiscal sales form's keys and closing, and the dialogs its boxes and lines open (line
// detail, municipal taxes, withholdings, customer, warehouse and seller).
#include "fiscal/frm_vtas_d.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/frm_vtas_d_internos.h"
#include "inventory/almacenes.h"
#include "sales/acciones_venta.h"
#include "sales/correcciones_venta.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include <cmath>

namespace morvel {

using namespace frm_vtas_d_internos;

// ---------------------------------------------------------------------------------------------
// Keys and closing

bool FrmVtasD::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Label1_4) {
            ejecutar([this] { clic_rif(); });
        } else if (o == lblActISLR || o == lblActIslr2 || o == lblActIVA) {
            const int k = o == lblActISLR ? 0 : o == lblActIslr2 ? 1 : 2;
            ejecutar([this, k] { actualizar_retencion(k); });
        } else if (o == Label5)
            ejecutar([this] { clic_almacen(); });
        else if (o == Label8)
            ejecutar([this] { clic_vendedor(); });
    } else if (e->type() == QEvent::Enter && (o == cmdArt || o == cmdReimprimir)) {
        Barra->showMessage(o == cmdArt ? QStringLiteral("Consulta de precios") : QStringLiteral("Reimprime un documento fiscal ya generado"));
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == GridVentas) {
            // the grid would take F2 as its edit key: the form's keys act from the lines too
            if (tecla_funcion(k->key()))
                return true;
            const QModelIndex i = GridVentas->currentIndex();
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && i.isValid()) {
                enter_en_grilla(i.row(), i.column(), false);
                return true;
            }
            if (k->key() == Qt::Key_F1 && i.isValid()) {
                ejecutar([this, i] { detalle_renglon(i.row()); });
                return true;
            }
            if (k->key() == Qt::Key_Delete && i.isValid()) {
                ejecutar([this, i] { eliminar_renglon(i.row()); });
                return true;
            }
            if (k->key() == Qt::Key_F5 && i.isValid() && i.column() == kVfCodigo) {
                ejecutar([this, i] {
                    Traspaso& t = traspaso();
                    t.busqueda_codigo.clear();
                    t.busqueda_texto = modelo_->renglon(i.row()).codigo;
                    t.lote_renglon.clear();
                    empresa().empresa_almacen = cmbAlmacen->currentIndex() >= 0 ? a_entero(cmbAlmacen->currentData()) : 0;
                    mostrar_formulario_por_nombre(QStringLiteral("FrmbArtUnico"));
                    empresa().empresa_almacen = almacen_inicial_;
                    if (!t.busqueda_codigo.isEmpty())
                        modelo_->renglon(i.row()).lote_existencia = t.lote_renglon;
                    if (!t.busqueda_codigo.isEmpty() && llenar_renglon_articulo(modelo_->renglon(i.row()), t.busqueda_codigo,
                                                                                 contexto_renglon(), true)) {
                        // the cursor leaves the code for the description
                        RenglonVentaFiscal& r = modelo_->renglon(i.row());
                        if (r.cantidad_almacen == 0)
                            r.cantidad_almacen = r.cantidad;
                        modelo_->renglon_cambiado(i.row());
                        // leaving the code: the totals and the document discount's check
                        validar_descuento_cliente();
                        mover_celda(i.row(), kVfDescripcion);
                    }
                });
                return true;
            }
        } else if (o == txtcodcli && k->key() == Qt::Key_F4) {
            ejecutar([this] {
                Traspaso& t = traspaso();
                t.busqueda_codigo.clear();
                t.busqueda_valor2.clear();
                t.busqueda_texto = txtcodcli->text();
                t.busqueda_tipo = 2;
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                tomar_cliente_elegido();
            });
            return true;
        } else if (o == txtcodcli && k->key() == Qt::Key_F7) {
            ejecutar([this] {
                Traspaso& t = traspaso();
                t.busqueda_codigo.clear();
                t.busqueda_valor2.clear();
                contexto_menu().refrescar_al_volver = false;
                mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
                tomar_cliente_elegido();
            });
            return true;
        } else if (o == txtcodcli && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            ejecutar([this] {
                Traspaso& t = traspaso();
                t.busqueda_texto = txtcodcli->text();
                t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), t.busqueda_texto, 0, 0);
                if (t.busqueda_codigo.isEmpty()) {
                    t.busqueda_tipo = 2;
                    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                }
                if (!t.busqueda_codigo.isEmpty()) {
                    txtcodcli->setText(t.busqueda_codigo);
                    cargar_cliente_documento();
                    txtComentarios->setFocus();
                }
            });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmVtasD::detalle_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    Traspaso& t = traspaso();
    const RenglonVentaFiscal& r = modelo_->renglon(fila);
    t.articulo_codigo = r.codigo;
    t.lote_renglon = r.lote;
    t.vencimiento_renglon = r.vencimiento.typeId() == QMetaType::QDate || r.vencimiento.typeId() == QMetaType::QDateTime
                                ? a_fecha(r.vencimiento).toString(QStringLiteral("dd/MM/yyyy"))
                                : a_texto(r.vencimiento);
    t.recordatorio_renglon = r.alerta;
    t.requisicion_renglon = r.requisicion;
    t.comision_trabajador = r.trabajador;
    t.comision_porcentaje = r.porc_comision;
    t.comision_descontar = r.dcto_costo;
    t.dolar_referencia_renglon = QString::number(r.precio_dolar, 'g', 15);
    mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"));
    RenglonVentaFiscal& l = modelo_->renglon(fila);
    l.lote = l.lote_existencia = t.lote_renglon;
    l.vencimiento = t.vencimiento_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.vencimiento_renglon);
    l.alerta = t.recordatorio_renglon;
    l.requisicion = t.requisicion_renglon;
    l.trabajador = a_entero(t.comision_trabajador);
    l.porc_comision = a_doble(t.comision_porcentaje);
    l.dcto_costo = a_doble(t.comision_descontar);
    l.precio_dolar = a_numero(t.dolar_referencia_renglon);
    modelo_->renglon_cambiado(fila);
}

void FrmVtasD::abrir_impuestos_municipales()
{
    DocumentoMostrado d;
    d.tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    d.numero = txtNrofact->text().trimmed();
    d.subtotal_lineas = a_numero(txtSubtotalI->text());
    Traspaso& t = traspaso();
    const QString tipo_antes = t.documento_tipo;
    const short modo_antes = contexto_menu().modo_consulta;
    ::morvel::abrir_impuestos_municipales(d);
    contexto_menu().modo_consulta = modo_antes;
    t.documento_tipo = tipo_antes;
}

void FrmVtasD::calcular_retencion(int clase)
{
    QComboBox* cb = clase == 0 ? cmbISLR : clase == 1 ? cmbISLR2 : cmbIVA;
    const int id = std::max(0, id_combo(cb));
    const double porcentaje = id > 0 ? porcentaje_retencion(id, clase == 2 ? 0 : 1) : 0;
    if (clase == 2) {
        txtporcIVA->setText(monto(porcentaje));
        txtTotalIVA->setText(monto(a_numero(txtIva->text()) * porcentaje / 100));
        return;
    }
    const double base = a_numero(txtSubtotal->text());
    // plain numbers in the regional form (decimal comma, no thousands separator)
    (clase == 0 ? txtporcISLR : txtporcISLR2)->setText(numero_editable(porcentaje));
    (clase == 0 ? txtTotalISLR : txtTotalISLR2)->setText(numero_editable(base * porcentaje / 100));
}

void FrmVtasD::actualizar_retencion(int clase)
{
    DocumentoMostrado d;
    d.tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    d.numero = txtNrofact->text();
    d.cliente_tipo = txtTipo->text();
    d.cliente_codigo = txtcodcli->text();
    d.cliente_nombre = txtNomcli->text();
    d.status = lblStatus->text();
    d.fecha = DTPFecha->date();
    d.caption = windowTitle();
    QComboBox* cb = clase == 0 ? cmbISLR : clase == 1 ? cmbISLR2 : cmbIVA;
    DatosRetencion v;
    const int id = id_combo(cb);
    // no concept: Null for an ISLR withholding, 0 for the IVA one
    v.concepto = id > 0 ? QString::number(id) : clase == 2 ? QStringLiteral("0") : QString();
    v.porcentaje = a_numero((clase == 0 ? txtporcISLR : clase == 1 ? txtporcISLR2 : txtporcIVA)->text());
    v.monto = a_numero((clase == 0 ? txtTotalISLR : clase == 1 ? txtTotalISLR2 : txtTotalIVA)->text());
    v.fecha = (clase == 0 ? DTPFechaISLR : clase == 1 ? DTPFechaISLR2 : DTPFechaIVA)->date();
    v.comprobante = (clase == 0 ? txtNroComp : clase == 1 ? txtNroComp2 : txtNroCompI)->text();
    v.auditar = false;
    corregir_retencion_venta(d, clase == 0 ? Retencion::Islr : clase == 1 ? Retencion::Islr2 : Retencion::Iva, v);
}

void FrmVtasD::tomar_cliente_elegido()
{
    const Traspaso& t = traspaso();
    if (t.busqueda_valor2.isEmpty())
        return;
    txtTipo->setText(t.busqueda_valor2);
    txtcodcli->setText(t.busqueda_codigo);
    cargar_cliente_documento();
    txtComentarios->setFocus();
}

void FrmVtasD::clic_rif()
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = 2;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty())
        return;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma modificar el cliente ") + txtNomcli->text().trimmed() +
                                                    QStringLiteral(" ?"),
                      false, false) != Respuesta::Si)
        return;
    // the document takes the new client when it is saved again
    txtTipo->setText(t.busqueda_valor2);
    txtcodcli->setText(t.busqueda_codigo);
    cargar_cliente_documento();
}

void FrmVtasD::clic_almacen()
{
    Traspaso& t = traspaso();
    t.valor_seleccionado = QVariant();
    t.lista_seleccion_modo = 15;
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    if (es_numerico(t.valor_seleccionado)) {
        const int id = a_entero(t.valor_seleccionado);
        llenar_combo_almacen_usuario(cmbAlmacen, QString(), id);
        const int i = cmbAlmacen->findData(id);
        if (i >= 0)
            cmbAlmacen->setCurrentIndex(i);
    }
}

void FrmVtasD::clic_vendedor()
{
    Traspaso& t = traspaso();
    t.lista_seleccion_modo = 11;
    const int actual = id_combo(cmbVendedor);
    t.valor_seleccionado = actual >= 0 ? QVariant(actual) : QVariant();
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    if (t.valor_seleccionado.isNull() || a_entero(t.valor_seleccionado) == actual)
        return;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma actualizar el vendedor?"), false, false) != Respuesta::Si)
        return;
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET vendedor = ? WHERE tipo_doc = ? AND numero = ?"),
                        {a_entero(t.valor_seleccionado), codigo_item_tipo_documento(cmbtipodoc->currentText()),
                         a_entero(txtNrofact->text())});
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
    cancelar_proceso(0);
}

bool FrmVtasD::tecla_funcion(int tecla)
{
    switch (tecla) {
    case Qt::Key_F8: ejecutar([this] { iniciar_documento_nuevo(); }); return true;
    case Qt::Key_F2: ejecutar([this] { guardar_documento_fiscal(); }); return true;
    case Qt::Key_F3: ejecutar([this] { buscar_documento_guardado(); }); return true;
    case Qt::Key_F6: ejecutar([this] { imprimir_documento_guardado(); }); return true;
    case Qt::Key_F11: ejecutar([this] { anular_documento(); }); return true;
    case Qt::Key_F12: ejecutar([this] { cancelar_proceso(1); }); return true;
    default: return false;
    }
}

void FrmVtasD::keyPressEvent(QKeyEvent* e)
{
    if (tecla_funcion(e->key()))
        return;
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() != GridVentas && focusWidget() != txtcodcli) {
            focusNextChild();
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

bool FrmVtasD::salir_formulario()
{
    if (permiso_eliminar_ && empresa().empresa_cajero == 0)
        return true;
    const QString nombre = autorizar_con_clave_supervisor(true);
    if (nombre.isEmpty())
        return false;
    traspaso().clave_supervisor = nombre;
    registrar_auditoria(QStringLiteral("Permitió salir del sistema ") + nombre + QStringLiteral(" al usuario ") + sesion().usuario_nombre,
                        this);
    return true;
}

void FrmVtasD::closeEvent(QCloseEvent* e)
{
    bool salir = true;
    try {
        salir = salir_formulario();
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
        salir = false;
    }
    if (salir)
        e->accept();
    else
        e->ignore();
}

}  // namespace morvel
