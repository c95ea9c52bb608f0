#include "purchases/grilla_renglones_compra.h"

#include "core/traspaso.h"
#include "core/traspaso_compras.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/formularios.h"
#include "purchases/modelo_renglones_compra.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace morvel {

namespace {

class DelegadoRenglonesCompra : public DelegadoCeldas {
public:
    using DelegadoCeldas::DelegadoCeldas;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QWidget* w = DelegadoCeldas::createEditor(padre, o, i);
        if (auto* c = qobject_cast<QComboBox*>(w); c && i.column() + 1 != ModeloRenglonesCompra::TipoIVA) {
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
        }
        return w;
    }
    // After the value of a cell is stored by Enter and its editor closed: the form moves on.
    std::function<void(const QModelIndex&)> tras_enter;

protected:
    // Enter in a cell stores its value and the cursor moves on; an open drop-down list keeps its
    // own Enter.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* editor = qobject_cast<QWidget*>(objeto);
        auto* vista = qobject_cast<QAbstractItemView*>(parent());
        if (editor && vista && tras_enter && evento->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(evento);
            auto* lista = qobject_cast<QComboBox*>(editor);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(lista && lista->view()->isVisible())) {
                const QPersistentModelIndex i(vista->currentIndex());
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                if (i.isValid()) tras_enter(i);
                return true;
            }
        }
        return DelegadoCeldas::eventFilter(objeto, evento);
    }
};

}  // namespace

bool es_fin_de_renglones(const ModeloRenglonesCompra& modelo, int fila) {
    const int filas = modelo.rowCount();
    return fila >= 0 && fila + 1 == filas && !modelo.renglon(fila).codart.isEmpty();
}

void abrir_renglon_siguiente(QTableView* grilla, ModeloRenglonesCompra& modelo, int fila) {
    modelo.agregar_fila_vacia();
    if (fila + 1 < modelo.rowCount()) grilla->setCurrentIndex(modelo.index(fila + 1, 0));
}

void usar_delegado_renglones_compra(QTableView* grilla, ModeloRenglonesCompra* modelo) {
    auto* delegado = new DelegadoRenglonesCompra(grilla);
    for (const int c : {ModeloRenglonesCompra::Cantidad, ModeloRenglonesCompra::Precio, ModeloRenglonesCompra::Total,
                        ModeloRenglonesCompra::CantidadReal})
        delegado->fijar_rango_columna(c - 1, -1e12, 1e12);
    grilla->setItemDelegate(delegado);
    delegado->tras_enter = [grilla, modelo](const QModelIndex& i) {
        // once the editor has gone: a code is entered (its article looked up), the total of the
        // last line opens the next line at its code, any other cell hands the cursor to the next
        // cell of the row
        const int fila = i.row(), columna = i.column();
        QTimer::singleShot(0, grilla, [grilla, modelo, fila, columna] {
            if (columna + 1 == ModeloRenglonesCompra::Codigo && modelo->entrar_articulo(fila) && !modelo->seguir_tras_codigo()) return;
            if (columna + 1 == ModeloRenglonesCompra::Total && es_fin_de_renglones(*modelo, fila)) {
                abrir_renglon_siguiente(grilla, *modelo, fila);
                return;
            }
            for (int c = columna + 1; c < modelo->columnCount(); ++c) {
                const QModelIndex siguiente = modelo->index(fila, c);
                if (grilla->isColumnHidden(c) || !(modelo->flags(siguiente) & Qt::ItemIsEditable)) continue;
                grilla->setCurrentIndex(siguiente);
                return;
            }
        });
    };
    // A row's other cells wait for its code: leaving an empty code cell, for any other cell,
    // puts the cursor back on it.
    QObject::connect(grilla->selectionModel(), &QItemSelectionModel::currentChanged, grilla,
                     [grilla, modelo](const QModelIndex& actual, const QModelIndex& anterior) {
                         if (!anterior.isValid() || !actual.isValid() || anterior.column() + 1 != ModeloRenglonesCompra::Codigo ||
                             actual == anterior)
                             return;
                         if (anterior.row() >= modelo->rowCount() || !modelo->renglon(anterior.row()).codart.trimmed().isEmpty()) return;
                         const QPersistentModelIndex volver(anterior);
                         QMetaObject::invokeMethod(
                             grilla, [grilla, volver] {
                                 if (volver.isValid()) grilla->setCurrentIndex(volver);
                             },
                             Qt::QueuedConnection);
                     });
}

bool tecla_renglones_compra(QTableView* grilla, ModeloRenglonesCompra& modelo, int tecla, const std::function<void(int)>& eliminar) {
    const QModelIndex actual = grilla->currentIndex();
    const int fila = actual.isValid() ? actual.row() : -1;
    const int columna = actual.isValid() ? actual.column() + 1 : 0;
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Enter or Down on the total of the last line goes to the code of a blank row below it.
        if (columna == ModeloRenglonesCompra::Total && es_fin_de_renglones(modelo, fila)) {
            abrir_renglon_siguiente(grilla, modelo, fila);
            return true;
        }
        return false;
    case Qt::Key_Up:
        // Up on an empty last row takes it away; a row with an article stays.
        if (fila >= 1 && fila + 1 == modelo.rowCount() && modelo.quitar_ultima_vacia()) {
            grilla->setCurrentIndex(modelo.index(fila - 1, std::max(0, columna - 1)));
            return true;
        }
        return false;
    case Qt::Key_Delete: eliminar(fila); return true;
    default: return false;
    }
}

void precio_venta_renglon_compra(ModeloRenglonesCompra& modelo, int fila) {
    if (fila < 0 || fila >= modelo.rowCount()) return;
    const RenglonCompra& r = modelo.renglon(fila);
    traspaso().articulo_codigo = r.codart;
    traspaso().costo_renglon = r.precio;
    TraspasoCompras& tc = traspaso_compras();
    tc.costo_renglon2 = r.mid_porc_vta;
    tc.precio_venta_renglon = r.mid_precio_vta;
    mostrar_formulario_por_nombre(QStringLiteral("FrmActCosto"));
    RenglonCompra& l = modelo.renglon(fila);
    l.mid_porc_vta = tc.costo_renglon2;
    l.mid_precio_vta = tc.precio_venta_renglon;
    modelo.renglon_cambiado(fila);
}

void presentacion_renglon_compra(ModeloRenglonesCompra& modelo, int fila) {
    if (fila < 0 || fila >= modelo.rowCount()) return;
    Traspaso& t = traspaso();
    const RenglonCompra& r = modelo.renglon(fila);
    t.articulo_codigo = r.codart;
    t.presentacion_renglon = r.cod_pre;
    t.cantidad_presentacion_renglon = r.cant_pre;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmPresen"), QStringLiteral("Presentación"))) return;
    RenglonCompra& l = modelo.renglon(fila);
    l.cod_pre = t.presentacion_renglon;
    l.cant_pre = t.cantidad_presentacion_renglon;
    modelo.renglon_cambiado(fila);
}

}  // namespace morvel
