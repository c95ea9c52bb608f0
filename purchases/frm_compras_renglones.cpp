// The purchases form's lines: a line's detail, machine, sale price and presentation, a removed
// line, and the keys of the lines grid.
#include "purchases/frm_compras.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/formulario_sin_recarga.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "purchases/grilla_renglones_compra.h"
#include "purchases/modelo_renglones_compra.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace morvel {

void FrmCompras::detalle_renglon(int fila) {
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    Traspaso& t = traspaso();
    const RenglonCompra& r = modelo_->renglon(fila);
    t.articulo_codigo = r.codart;
    t.centro_costo_valor = r.subtotal();
    t.lote_renglon = a_texto(r.nro_lote);
    t.vencimiento_renglon = r.fecha_vcto.typeId() == QMetaType::QDate || r.fecha_vcto.typeId() == QMetaType::QDateTime
                                ? a_fecha(r.fecha_vcto).toString(QStringLiteral("dd/MM/yyyy"))
                                : a_texto(r.fecha_vcto);
    t.recordatorio_renglon = r.alerta;
    t.cuenta_renglon = r.cc_art;
    t.obra_renglon = r.id_obr;
    t.cantidad_real_renglon = QString::number(r.cant_prod, 'g', 15);
    copiar_clave();
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"))) return;
    RenglonCompra& l = modelo_->renglon(fila);
    l.nro_lote = t.lote_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.lote_renglon);
    l.fecha_vcto = t.vencimiento_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.vencimiento_renglon);
    l.alerta = t.recordatorio_renglon;
    l.cc_art = t.cuenta_renglon;
    l.id_obr = a_entero(t.obra_renglon);
    l.cant_prod = a_numero(t.cantidad_real_renglon);
    modelo_->renglon_cambiado(fila);
}

void FrmCompras::maquina_renglon(int fila) {
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    Traspaso& t = traspaso();
    t.lista_seleccion_modo = -1;  // the machines
    t.valor_seleccionado = modelo_->renglon(fila).maq_id;
    QWidget* f = formulario(QStringLiteral("FrmvMaq"));
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("FrmvMaq")));
        return;
    }
    mostrar_formulario_modal(f);
    modelo_->renglon(fila).maq_id = t.valor_seleccionado;
    modelo_->renglon_cambiado(fila);
}

void FrmCompras::precio_venta_renglon(int fila) { precio_venta_renglon_compra(*modelo_, fila); }

void FrmCompras::presentacion_renglon(int fila) { presentacion_renglon_compra(*modelo_, fila); }

void FrmCompras::eliminar_renglon(int fila) {
    if (modelo_->rowCount() <= 1 || fila < 0 || fila >= modelo_->rowCount()) return;
    try {
        const short v = sesion().dialecto_verdadero;
        if (tiene_permiso_accion(0) == v || tiene_permiso_accion(3) == 0) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        const QString status = lblStatus->text().trimmed();
        if (!status.isEmpty() && status != QLatin1String("PENDIENTE")) {
            mostrar_advertencia(QStringLiteral("El documento tiene status ") + status);
            return;
        }
        traspaso().documento_tipo = cmbtipodoc->currentText().trimmed();
        traspaso().documento_numero = txtNrofact->text().trimmed();
        if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) return;
        // A posted document keeps every row, a line not saved yet included.
        QString numero = txtNrofact->text().trimmed();
        if (tiene_asiento_contable_documento(cmbtipodoc->currentText().trimmed(), numero, 2, txtcodprov->text().trimmed(), false,
                                             DTPFecha->date())) {
            mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
            return;
        }
        // A stored line is deleted by the next save, in its transaction with the header's totals.
        if (const int id = modelo_->quitar_fila(fila)) eliminados_.push_back(id);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

bool FrmCompras::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != GridCompras) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                focusNextChild();
                return true;  // the key is consumed
            }
        }
        return QWidget::eventFilter(objeto, evento);
    }
    const int fila = GridCompras->currentIndex().isValid() ? GridCompras->currentIndex().row() : -1;
    if (evento->type() == QEvent::KeyPress)
        return tecla_renglones_compra(GridCompras, *modelo_, static_cast<QKeyEvent*>(evento)->key(),
                                      [this](int f) { eliminar_renglon(f); });
    if (evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(evento);
        switch (k->key()) {
        case Qt::Key_F1: detalle_renglon(fila); return true;
        case Qt::Key_F5: {
            mostrar_formulario_sin_recarga(QStringLiteral("FrmArt"));
            return true;
        }
        case Qt::Key_F6: maquina_renglon(fila); return true;
        case Qt::Key_F7: precio_venta_renglon(fila); return true;
        default: return false;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace morvel
