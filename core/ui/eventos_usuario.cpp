#include "core/ui/eventos_usuario.h"

#include "core/ui/caja_fecha.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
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

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The window's own boxes (message, question, input, file dialog: dialogs that are children
        // of its top-level window) are followed: the top-level window given back by one of them is
        // no activation, neither the top-level window's nor its workspace's.
        if (objeto == superior_) {
            if (evento->type() == QEvent::ChildPolished) {
                if (auto* caja = qobject_cast<QDialog*>(static_cast<QChildEvent*>(evento)->child()))
                    caja->installEventFilter(this);
            } else if (evento->type() == QEvent::WindowDeactivate) {
                en_caja_ = es_caja(QApplication::activeWindow());
            } else if (evento->type() == QEvent::WindowActivate && en_caja_ && !tras_caja_) {
                // the activation is passed on from here, so that its end is known
                en_caja_ = false;
                tras_caja_ = true;
                const QPointer<AlActivar> vivo(this);
                QCoreApplication::sendEvent(objeto, evento);
                if (vivo)
                    tras_caja_ = false;
                return true;
            }
        }
        if (objeto != ventana_) {
            // a box handing the screen to another window than the top-level one (another box, or
            // a form); a box that closes leaves none active until the top-level window is given back
            QWidget* activa = QApplication::activeWindow();
            if (evento->type() == QEvent::WindowDeactivate && es_caja(objeto) && activa && activa != superior_)
                en_caja_ = es_caja(activa);
            return false;
        }
        switch (evento->type()) {
        case QEvent::Show:
        case QEvent::ParentChange:
            enganchar();
            break;
        case QEvent::WindowActivate: {
            // the main window activated: the sub-window active in its area becomes active again
            auto* sub = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget());
            if (!tras_caja_ && (!sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub))
                paso_();
            break;
        }
        default:
            break;
        }
        return false;
    }

    // Follows the top-level window that holds the window, and the area of the sub-window that
    // holds it (once it is in one).
    void enganchar()
    {
        QWidget* superior = ventana_->window();
        if (superior != superior_) {
            if (superior_ && superior_ != ventana_)
                superior_->removeEventFilter(this);
            superior_ = superior;
            if (superior != ventana_)
                superior->installEventFilter(this);
        }
        auto* sub = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget());
        if (!sub || sub == sub_ || !sub->mdiArea())
            return;
        sub_ = sub;
        QPointer<QMdiSubWindow> s(sub);
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, s](QMdiSubWindow* activa) {
            if (s && activa == s && !tras_caja_)
                paso_();
        });
    }

private:
    bool es_caja(QObject* w) const { return w && superior_ && qobject_cast<QDialog*>(w) && w->parent() == superior_; }

    QWidget* ventana_;
    std::function<void()> paso_;
    QMdiSubWindow* sub_ = nullptr;
    QPointer<QWidget> superior_;  // the top-level window followed for its boxes
    bool en_caja_ = false;    // the top-level window left for one of its boxes, which holds the screen
    bool tras_caja_ = false;  // the top-level window being given back by such a box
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
