#include "core/ui/orden_encabezado.h"

#include <QHeaderView>

namespace morvel {

OrdenEncabezado::OrdenEncabezado(QHeaderView* encabezado, std::function<bool(int)> ordenable, std::function<void(int, bool)> ordenar,
                                 bool alternar)
    : QObject(encabezado), encabezado_(encabezado), ordenable_(std::move(ordenable)), ordenar_(std::move(ordenar)), alternar_(alternar) {
    connect(encabezado, &QHeaderView::sectionClicked, this, &OrdenEncabezado::pulsar);
}

void OrdenEncabezado::pulsar(int seccion) {
    if (ordenable_ && !ordenable_(seccion)) {
        // a heading that does not sort leaves the order shown as it was
        encabezado_->setSortIndicator(seccion_, descendente_ ? Qt::DescendingOrder : Qt::AscendingOrder);
        return;
    }
    descendente_ = alternar_ && seccion == seccion_ && !descendente_;
    seccion_ = seccion;
    ordenar_(seccion, descendente_);
    encabezado_->setSortIndicatorShown(true);
    encabezado_->setSortIndicator(seccion, descendente_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void OrdenEncabezado::olvidar() {
    seccion_ = -1;
    descendente_ = false;
    encabezado_->setSortIndicatorShown(false);
}

}  // namespace morvel
