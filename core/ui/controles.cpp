#include "core/ui/controles.h"

#include <QPushButton>

namespace morvel {

QPushButton* boton_nombre(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* b = control<QPushButton>(padre, nombre);
    b->setText(texto);
    b->setAutoDefault(false);
    return b;
}

}  // namespace morvel
