// The sales form's keys: the form's shortcuts and the keys of its boxes and lines grid.
#include "sales/frm_ventas.h"

#include "core/contexto_menu.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/formulario_sin_recarga.h"
#include "sales/modelo_renglones_venta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>

#include <initializer_list>

namespace morvel {


void FrmVentas::keyPressEvent(QKeyEvent* e)
{
    auto activo = [this](const char* k) { return boton(QString::fromLatin1(k))->isEnabled(); };
    switch (e->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F8:
        if (activo("Incluir"))
            preparar_documento_nuevo();
        return;
    case Qt::Key_F2:
        // the save after its question, without the toolbar button's own checks and preparation
        if (activo("Guardar") &&
            ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma guardar el Documento?"), false, false) == Respuesta::Si)
            guardar_documento_venta(false);
        return;
    case Qt::Key_F3:
        if (activo("Buscar"))
            buscar_documento_venta();
        return;
    case Qt::Key_F11:
        if (activo("Eliminar"))
            accion(acciones_ventas().anular, QStringLiteral("Anular"));
        return;
    case Qt::Key_F12:
        if (activo("Cancelar"))
            restablecer_formulario_ventas();
        return;
    case Qt::Key_F6:
        if (activo("Imprimir"))
            accion(acciones_ventas().imprimir, QStringLiteral("Imprimir"));
        return;
    case Qt::Key_F7:
        if (activo("Cxc"))
            accion([](FrmVentas& f) { f.registrar_pago(); }, QStringLiteral("CxC"));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves on to the next field from the type, the dates, the address, the comments,
        // the seller and installer lists, the withholding concepts and their voucher numbers;
        // elsewhere it does nothing
        if (QWidget* w = focusWidget()) {
            for (QWidget* campo : std::initializer_list<QWidget*>{cmbtipodoc, DTPFecha, DTPVence, txtDir, txtComentarios, cmbVendedor,
                                                                  cmbInstalador, cmbIVA, cmbISLR, cmbISLR2, txtNroCompI, txtNroComp,
                                                                  txtNroComp2})
                if (w == campo || campo->isAncestorOf(w)) {
                    focusNextChild();
                    return;
                }
        }
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

bool FrmVentas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == GridVentas->viewport() && evento->type() == QEvent::ToolTip) {
        const QModelIndex i = GridVentas->indexAt(static_cast<QHelpEvent*>(evento)->pos());
        if (i.isValid() && i.column() + 1 == col_venta::Descripcion)
            Barra->showMessage(QStringLiteral("Especifique la descripción del producto"));
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == Label5 && evento->type() == QEvent::MouseButtonPress) {
        accion(acciones_ventas().informacion_adicional, QStringLiteral("Información"));
        return true;
    }
    if (objeto == txtcodcli) {
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4 || k == Qt::Key_F5) {
                tecla_cliente(k);
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == txtComentarios && evento->type() == QEvent::KeyRelease) {
        autocompletar_combo(txtComentarios, static_cast<QKeyEvent*>(evento)->key());
        return QDialog::eventFilter(objeto, evento);
    }
    if ((objeto == txtPac || objeto == txtMedId) && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (objeto == txtMedId && enter) {
            tecla_medico();
            return true;
        }
        if (objeto == txtPac && (enter || k == Qt::Key_F4 || k == Qt::Key_F5)) {
            tecla_paciente(k);
            return true;
        }
    }
    if (objeto == GridVentas && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)) {
        // every key pressed or released in the grid first empties the description of a row
        // without code
        const int activa = GridVentas->currentIndex().row();
        if (activa >= 0 && activa < modelo_->rowCount()) {
            RenglonVenta& r = modelo_->renglon(activa);
            if (r.sin_codigo() && !r.descripcion.isEmpty()) {
                r.descripcion.clear();
                modelo_->renglon_cambiado(activa);
            }
        }
    }
    if (objeto == GridVentas && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QModelIndex i = GridVentas->currentIndex();
        const int fila = i.row();
        const int columna = i.column() + 1;
        const int ultima_columna = modo_cajas_ ? col_venta::Cajas : col_venta::Total;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (columna == col_venta::Codigo && fila >= 0) {
                enter_en_codigo(fila);
                return true;
            }
            [[fallthrough]];
        case Qt::Key_Down:
            if (columna == ultima_columna && fila == modelo_->rowCount() - 1 && !modelo_->renglon(fila).sin_codigo()) {
                GridVentas_Coltotal(col_venta::Total, fila);
                agregar_renglon();
                return true;
            }
            break;
        case Qt::Key_Delete:
            eliminar_renglon(fila);
            return true;
        case Qt::Key_Up:
            if (modelo_->rowCount() > 1 && fila >= 0 && modelo_->renglon(fila).sin_codigo()) {
                modelo_->quitar_renglon(modelo_->rowCount() - 1);
                return false;
            }
            break;
        case Qt::Key_F2:
        case Qt::Key_F3:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
        case Qt::Key_F11:
        case Qt::Key_F12:
        case Qt::Key_Escape:
            // the form's keys act in the grid too (F2 is the save, not the cell editor)
            keyPressEvent(k);
            return true;
        case Qt::Key_F5:
            mostrar_formulario_sin_recarga(QStringLiteral("FrmArt"));
            return true;
        case Qt::Key_F1:
            if (fila >= 0)
                detalle_avanzado_renglon(fila);
            return true;
        case Qt::Key_F9:
            if (fila >= 0)
                mostrar_existencia_articulo(modelo_->renglon(fila).codigo, DTPFecha->date());
            return true;
        case Qt::Key_F10:
            if (fila >= 0) {
                traspaso().texto_pasado = modelo_->renglon(fila).nota;
                if (QWidget* f = formulario(QStringLiteral("FrmConcAdi")))
                    mostrar_formulario_modal(f);
                modelo_->renglon(fila).nota = traspaso().texto_pasado;
                modelo_->renglon_cambiado(fila);
            }
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
