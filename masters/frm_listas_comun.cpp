#include "masters/frm_listas_comun.h"

#include "core/hoja/hoja_vista.h"
#include "core/ui/formularios.h"

#include <QHeaderView>

#include <exception>

namespace morvel {

VistaHoja* crear_grilla_lista(Hoja& hoja, QWidget* padre, const QString& nombre, const QString& tooltip) {
    auto* v = new VistaHoja(hoja, padre);
    v->setObjectName(nombre);
    v->setToolTip(tooltip);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return v;
}

bool tecla_reporte_lista(QWidget* formulario, int tecla, const std::function<void()>& ver) {
    if (tecla != Qt::Key_F5 && tecla != Qt::Key_F6 && tecla != Qt::Key_F7) return false;
    try {
        if (tecla == Qt::Key_F5) ver();
        else if (tecla == Qt::Key_F6) imprimir_reporte_formulario(formulario);
        else exportar_reporte_formulario(formulario);
    } catch (const std::exception&) {
    }
    return true;
}

}  // namespace morvel
