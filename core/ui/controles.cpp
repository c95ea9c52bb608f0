#include "core/ui/controles.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace morvel {

QPushButton* boton_nombre(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* b = control<QPushButton>(padre, nombre);
    b->setText(texto);
    b->setAutoDefault(false);
    return b;
}

void preparar_grilla_renglones(QTableView* g, int filas_minimas) {
    if (!g) return;
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    QHeaderView* h = g->horizontalHeader();
    g->setMinimumHeight(h->sizeHint().height() + filas_minimas * g->verticalHeader()->defaultSectionSize() +
                        2 * g->frameWidth() + g->horizontalScrollBar()->sizeHint().height());
    if (!g->model()) return;
    for (int c = 0; c < g->model()->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        const int titulo = h->fontMetrics().horizontalAdvance(g->model()->headerData(c, Qt::Horizontal).toString()) + 16;
        if (h->sectionSize(c) < titulo) h->resizeSection(c, titulo);
    }
}

}  // namespace morvel
