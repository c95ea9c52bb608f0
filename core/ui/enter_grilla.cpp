#include "core/ui/enter_grilla.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace morvel {

void mover_a_siguiente_celda(QAbstractItemView* grilla)
{
    if (!grilla || !grilla->model())
        return;
    const QModelIndex actual = grilla->currentIndex();
    if (!actual.isValid())
        return;
    const auto* tabla = qobject_cast<QTableView*>(grilla);
    const auto oculta = [tabla](int c) { return tabla && tabla->isColumnHidden(c); };
    const int columnas = grilla->model()->columnCount();
    int fila = actual.row();
    int col = actual.column() + 1;
    while (col < columnas && oculta(col))
        ++col;
    if (col >= columnas) {
        if (fila + 1 >= grilla->model()->rowCount())
            return;
        ++fila;
        col = 0;
        while (col < columnas && oculta(col))
            ++col;
        if (col >= columnas)
            return;
    }
    grilla->setCurrentIndex(grilla->model()->index(fila, col));
}

void al_terminar_celda_con_enter(QAbstractItemView* grilla, QObject* contexto, std::function<void()> f)
{
    if (!grilla || !grilla->itemDelegate())
        return;
    // a delegate closes its editor with this hint on Enter (Tab and Backtab move on by themselves)
    QObject::connect(grilla->itemDelegate(), &QAbstractItemDelegate::closeEditor, contexto,
                     [f = std::move(f)](QWidget*, QAbstractItemDelegate::EndEditHint pista) {
                         if (pista == QAbstractItemDelegate::SubmitModelCache)
                             f();
                     });
}

}  // namespace morvel
