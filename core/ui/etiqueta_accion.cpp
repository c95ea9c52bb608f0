#include "core/ui/etiqueta_accion.h"

namespace morvel {

EtiquetaAccion::EtiquetaAccion(const QString& nombre, const QString& texto, QWidget* padre) : QLabel(texto, padre)
{
    setObjectName(nombre);
    setCursor(Qt::PointingHandCursor);
}

void EtiquetaAccion::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit clicked();
}

}  // namespace morvel
