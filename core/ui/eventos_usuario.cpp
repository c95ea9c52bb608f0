#include "core/ui/eventos_usuario.h"

#include "core/ui/caja_fecha.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace morvel {

namespace {

class AlSalir : public QObject {
public:
    AlSalir(QWidget* control, std::function<void()> paso) : QObject(control), paso_(std::move(paso)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusOut && foco_movido_por_usuario(evento)) {
            // a date still being typed is read first (a click elsewhere ends the typing only
            // after the box has seen its focus go)
            if (auto* fecha = qobject_cast<CajaFecha*>(objeto))
                fecha->terminar_escritura();
            paso_();
        }
        return false;
    }

private:
    std::function<void()> paso_;
};

class AlEntrar : public QObject {
public:
    AlEntrar(QWidget* control, std::function<void()> paso) : QObject(control), paso_(std::move(paso)) {}

    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn && foco_movido_por_usuario(evento))
            paso_();
        return false;
    }

private:
    std::function<void()> paso_;
};

class AlPulsar : public QObject {
public:
    AlPulsar(QWidget* control, std::function<void()> paso) : QObject(control), paso_(std::move(paso)) {}

    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
            paso_();
        return false;
    }

private:
    std::function<void()> paso_;
};

class AlActivar : public QObject {
public:
    AlActivar(QWidget* ventana, std::function<void()> paso) : QObject(ventana), ventana_(ventana), paso_(std::move(paso)) {}

    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
        case QEvent::ParentChange:
            enganchar();
            break;
        case QEvent::WindowActivate: {
            // the main window activated: the sub-window active in its area becomes active again
            auto* sub = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget());
            if (!sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub)
                paso_();
            break;
        }
        default:
            break;
        }
        return false;
    }

    // Follows the area of the sub-window that holds the window (once it is in one).
    void enganchar()
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget());
        if (!sub || sub == sub_ || !sub->mdiArea())
            return;
        sub_ = sub;
        QPointer<QMdiSubWindow> s(sub);
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, s](QMdiSubWindow* activa) {
            if (s && activa == s)
                paso_();
        });
    }

private:
    QWidget* ventana_;
    std::function<void()> paso_;
    QMdiSubWindow* sub_ = nullptr;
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

void al_entrar(QWidget* control, std::function<void()> paso)
{
    control->installEventFilter(new AlEntrar(control, std::move(paso)));
}

void al_activar_ventana(QWidget* ventana, std::function<void()> paso)
{
    auto* filtro = new AlActivar(ventana, std::move(paso));
    ventana->installEventFilter(filtro);
    filtro->enganchar();
}

void al_pulsar_fecha(QDateEdit* fecha, std::function<void()> paso)
{
    // the box's text is a line edit of its own, which takes the clicks on it
    auto* filtro = new AlPulsar(fecha, paso);
    fecha->installEventFilter(filtro);
    if (QLineEdit* texto = fecha->findChild<QLineEdit*>())
        texto->installEventFilter(filtro);
    if (QCalendarWidget* calendario = fecha->calendarPopup() ? fecha->calendarWidget() : nullptr) {
        QPointer<QDateEdit> f(fecha);
        QObject::connect(calendario, &QCalendarWidget::clicked, fecha, [f, paso = std::move(paso)](QDate dia) {
            if (!f || !dia.isValid())
                return;
            f->setDate(dia);
            paso();
        });
    }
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
