#include "core/ui/teclas_formulario.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace morvel {

namespace {

class TeclasAntesQueControles : public QObject {
public:
    TeclasAntesQueControles(QWidget* formulario, std::initializer_list<int> teclas)
        : QObject(formulario), formulario_(formulario), teclas_(teclas) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyRelease || !o->isWidgetType() || o == formulario_ || !formulario_) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!teclas_.contains(k->key()) || !formulario_->isAncestorOf(static_cast<QWidget*>(o))) return false;
        QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
        QCoreApplication::sendEvent(formulario_, &copia);
        return true;
    }

private:
    QPointer<QWidget> formulario_;
    QList<int> teclas_;
};

}  // namespace

void teclas_antes_que_controles(QWidget* formulario, std::initializer_list<int> teclas) {
    if (formulario && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(new TeclasAntesQueControles(formulario, teclas));
}

}  // namespace morvel
