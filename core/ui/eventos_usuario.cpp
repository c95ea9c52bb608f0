#include "core/ui/eventos_usuario.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace morvel {

namespace {

class AlSalir : public QObject {
public:
    AlSalir(QWidget* control, std::function<void()> paso) : QObject(control), paso_(std::move(paso)) {}

    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusOut && foco_movido_por_usuario(evento))
            paso_();
        return false;
    }

private:
    std::function<void()> paso_;
};

void seguir(QComboBox* nombres, QComboBox* codigos)
{
    const int i = nombres->currentIndex();
    if (i < codigos->count())
        codigos->setCurrentIndex(i);
}

}  // namespace

bool foco_movido_por_usuario(QEvent* e)
{
    switch (static_cast<QFocusEvent*>(e)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

void al_salir(QWidget* control, std::function<void()> paso)
{
    control->installEventFilter(new AlSalir(control, std::move(paso)));
}

void emparejar_listas(QComboBox* nombres, QComboBox* codigos)
{
    QPointer<QComboBox> c(codigos);
    QObject::connect(nombres, qOverload<int>(&QComboBox::currentIndexChanged), codigos, [nombres, c] { seguir(nombres, c); });
    al_salir(nombres, [nombres, c] {
        if (c)
            seguir(nombres, c);
    });
}

}  // namespace morvel
