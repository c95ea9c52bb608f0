#include "core/ui/estilo.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/controles.h"

#include <QAbstractItemView>
#include <QAction>
#include <QIcon>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <QTableWidget>

namespace morvel {

QColor color_azul_casa() { return QColor(159, 207, 255); }
QColor color_gris_antiguo() { return QColor(192, 192, 192); }
QColor color_amarillo_antiguo() { return QColor(255, 255, 128); }

namespace {

QMainWindow* ventana_principal() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->objectName() == QLatin1String("MdiPrincipal")) return m;
    return nullptr;
}

bool es_lista(const QWidget* w) {
    return qobject_cast<const QListView*>(w) || qobject_cast<const QTreeView*>(w);
}

void cambiar_color(QWidget* w, QPalette::ColorRole rol, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(rol, c);
    w->setPalette(p);
}

// The drop-down of a combo shown at the width of its items' visible parts: the text before a run
// of blanks (the padding in front of a hidden code), with room for the scroll bar.
class AnchoListaCombo : public QObject {
public:
    explicit AnchoListaCombo(QComboBox* combo) : QObject(combo), combo_(combo) { setObjectName(QStringLiteral("AnchoListaCombo")); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* lista = static_cast<QWidget*>(o);
        const QFontMetrics fm(combo_->view()->font());
        const QString relleno(10, QLatin1Char(' '));
        int ancho = 0;
        for (int i = 0; i < combo_->count(); ++i) {
            QString t = combo_->itemText(i);
            const qsizetype corte = t.indexOf(relleno);
            if (corte >= 0) t.truncate(corte);
            ancho = std::max(ancho, fm.horizontalAdvance(t));
        }
        ancho += 4 * fm.averageCharWidth() + combo_->view()->verticalScrollBar()->sizeHint().width();
        ancho = std::max(ancho, combo_->width());
        if (ancho >= lista->width()) return false;
        // Qt placed the list for its first width, screen-wide items at the screen's left edge: it
        // goes back under its box (its left edge on the box's, or its right edge on the box's in
        // a right-to-left form), within the screen
        int x = combo_->mapToGlobal(QPoint(0, 0)).x();
        if (combo_->layoutDirection() == Qt::RightToLeft) x += combo_->width() - ancho;
        if (const QScreen* pantalla = combo_->screen()) {
            const QRect area = pantalla->availableGeometry();
            x = std::max(area.left(), std::min(x, area.right() + 1 - ancho));
        }
        lista->setGeometry(x, lista->y(), ancho, lista->height());
        return false;
    }

private:
    QComboBox* combo_;
};

}  // namespace

void ajustar_lista_combo(QComboBox* combo) {
    if (!combo || combo->findChild<AnchoListaCombo*>(QStringLiteral("AnchoListaCombo"), Qt::FindDirectChildrenOnly)) return;
    QWidget* contenedor = combo->view()->parentWidget();
    if (!contenedor) return;
    contenedor->installEventFilter(new AnchoListaCombo(combo));
}

void aplicar_estilo_formulario(QWidget* f) {
    if (!f) return;
    if (QMainWindow* m = ventana_principal(); m && m != f) f->setWindowIcon(m->windowIcon());
    const QColor luz = QApplication::palette().color(QPalette::Light);
    const auto controles = f->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        // Legacy design colours become house blue (list views keep theirs).
        if (!es_lista(w) && w->testAttribute(Qt::WA_SetPalette)) {
            for (auto rol : {QPalette::Window, QPalette::Base, QPalette::Button}) {
                const QColor c = w->palette().color(rol);
                if (c == color_gris_antiguo() || c == color_amarillo_antiguo()) cambiar_color(w, rol, color_azul_casa());
            }
        }
        if (auto* sb = qobject_cast<QStatusBar*>(w)) {
            auto* panel = sb->findChild<QLabel*>(QStringLiteral("panel2"));
            if (!panel) {
                panel = new QLabel(sb);
                panel->setObjectName(QStringLiteral("panel2"));
                sb->addPermanentWidget(panel);
            }
            panel->setText(empresa().empresa_razon_social);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setAutoFillBackground(false);
        } else if (es_lista(w)) {
            auto* v = static_cast<QAbstractItemView*>(w);
            v->setFrameShape(QFrame::NoFrame);
            if (auto* t = qobject_cast<QTreeView*>(w)) t->setRootIsDecorated(false);
            v->setFont(QFont(QStringLiteral("Century Gothic"), 9));
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setFont(QFont(QStringLiteral("Century Gothic"), 8));
            ajustar_lista_combo(cb);
        } else if (qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            cambiar_color(w, QPalette::Window, luz);
        } else if (auto* t = qobject_cast<QTableView*>(w)) {
            t->setFrameShape(QFrame::NoFrame);
        } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
            // a picker left empty (at its lowest date) opens its calendar on today's month
            abrir_calendario_en_hoy(d);
            if (QCalendarWidget* cal = d->calendarWidget()) {
                QPalette p = cal->palette();
                p.setColor(QPalette::Highlight, QApplication::palette().color(QPalette::Highlight));
                p.setColor(QPalette::HighlightedText, QApplication::palette().color(QPalette::HighlightedText));
                cal->setPalette(p);
            }
        }
    }
    cambiar_color(f, QPalette::Window, luz);
    const QString sede = sesion().usuario_sede_nombre;
    if (!sede.trimmed().isEmpty()) f->setWindowTitle(f->windowTitle() + QStringLiteral(" / ") + sede);
}

namespace {

// The header's usual left edge: 70 % of the form's width.
int borde_encabezado(const QWidget* f) { return f->width() * 70 / 100; }

// The company header's left edge at `x` (borde_encabezado), as wide as its text; a text too
// long for the room to the right is cut at the form's edge (its beginning shown, the label kept
// inside the form).
void colocar_encabezado(QWidget* f, QLabel* l, int x) {
    const QSize texto = l->sizeHint();
    const int ancho = qMin(texto.width(), qMax(0, f->width() - x));
    l->setAlignment((ancho < texto.width() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    l->setGeometry(x, 3, ancho, texto.height());
}

// Keeps the header at 70 % of the width the form has (the layout gives the form its size only
// after it is loaded), or, placed once, at the left edge it got then, showing as much of its
// text as the form's width leaves room for.
class SeguirEncabezado : public QObject {
public:
    SeguirEncabezado(QLabel* l, bool seguir_ancho) : QObject(l), etiqueta_(l), seguir_(seguir_ancho), x_(l->x()) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            auto* f = static_cast<QWidget*>(o);
            colocar_encabezado(f, etiqueta_, seguir_ ? borde_encabezado(f) : x_);
        }
        return false;
    }

private:
    QLabel* etiqueta_;
    bool seguir_;
    int x_;
};

}  // namespace

void agregar_encabezado_empresa(QWidget* f, bool seguir_ancho) {
    if (!f) return;
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("lblDinamic"), Qt::FindDirectChildrenOnly)) {
        if (seguir_ancho) colocar_encabezado(f, l, borde_encabezado(f));
        return;
    }
    auto* l = new QLabel(f);
    l->setObjectName(QStringLiteral("lblDinamic"));
    l->setText(empresa().empresa_rif.trimmed() + QLatin1Char(' ') + empresa().empresa_razon_social.trimmed());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fuente = l->font();
    fuente.setBold(true);
    fuente.setUnderline(true);
    l->setFont(fuente);
    cambiar_color(l, QPalette::WindowText, QApplication::palette().color(QPalette::Dark));
    colocar_encabezado(f, l, borde_encabezado(f));
    f->installEventFilter(new SeguirEncabezado(l, seguir_ancho));
    l->show();
    // The form's controls start below the label, which would otherwise cover those at its top.
    if (QLayout* capa = f->layout()) {
        QMargins m = capa->contentsMargins();
        const int bajo = l->y() + l->height() + 4;
        if (m.top() < bajo) {
            m.setTop(bajo);
            capa->setContentsMargins(m);
        }
    }
}

void limpiar_formulario(QWidget* f) {
    if (!f) return;
    const auto controles = f->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QDateEdit*>(w->parentWidget())) e->clear();
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            t->clear();
        } else if (auto* pt = qobject_cast<QPlainTextEdit*>(w)) {
            pt->clear();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->isEditable()) cb->setEditText(QString());
            cb->setCurrentIndex(-1);
        } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
            // a picker that may hold no date (preparar_fecha_opcional) ends without one; any
            // other shows the current date
            d->setDateTime(ahora());
            if (!d->specialValueText().isEmpty()) d->setDateTime(d->minimumDateTime());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setChecked(false);
        } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
            lw->clear();
        } else if (auto* tw = qobject_cast<QTreeWidget*>(w)) {
            tw->clear();
        }
    }
}

void seleccionar_texto_al_entrar(QLineEdit* caja) {
    if (!caja) return;
    const QString t = caja->text().trimmed();
    if (t.isEmpty()) return;
    // A text that reads as no number (a stray comma: "1,2,3") counts as zero, without the
    // warning box of a_numero: the box only places its caret.
    double valor = 0;
    if (!leer_numero_regional(t, valor) && !t.contains(QLatin1Char(','))) valor = a_numero(t);
    if (valor != 0)
        caja->setSelection(t.size(), 0);
    else
        caja->setSelection(0, t.size());
}

QIcon imagen_cv(int posicion) {
    static const QStyle::StandardPixmap imagenes[] = {
        QStyle::SP_FileIcon,               QStyle::SP_DialogSaveButton,       QStyle::SP_FileDialogContentsView,
        QStyle::SP_TrashIcon,              QStyle::SP_DialogCancelButton,     QStyle::SP_DialogCloseButton,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_ArrowRight,             QStyle::SP_ArrowLeft,
        QStyle::SP_BrowserReload,          QStyle::SP_DialogApplyButton,      QStyle::SP_DialogOpenButton,
        QStyle::SP_DirIcon,                QStyle::SP_MessageBoxInformation,  QStyle::SP_ComputerIcon,
        QStyle::SP_DialogHelpButton,
    };
    if (posicion < 1 || posicion > 16) return {};
    return QApplication::style()->standardIcon(imagenes[posicion - 1]);
}

namespace {
// The toolbar's buttons (its actions without the separators), in order.
QList<QAction*> botones_de(QToolBar* barra) {
    QList<QAction*> l;
    for (QAction* a : barra->actions())
        if (!a->isSeparator()) l << a;
    return l;
}
}  // namespace

QIcon imagen_blue(int posicion) {
    static const QStyle::StandardPixmap imagenes[] = {
        QStyle::SP_DirOpenIcon,       QStyle::SP_FileDialogContentsView, QStyle::SP_BrowserReload,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogInfoView, QStyle::SP_DialogCloseButton,
        QStyle::SP_FileIcon,          QStyle::SP_DialogSaveButton,       QStyle::SP_ArrowBack,
        QStyle::SP_ArrowForward,      QStyle::SP_DialogCancelButton,     QStyle::SP_TrashIcon,
    };
    if (posicion < 1 || posicion > 12) return {};
    return QApplication::style()->standardIcon(imagenes[posicion - 1]);
}

void asignar_imagenes_blue(QToolBar* barra, std::initializer_list<int> posiciones) {
    if (!barra) return;
    const QList<QAction*> b = botones_de(barra);
    int i = 0;
    for (int p : posiciones) {
        if (i >= b.size()) break;
        b[i++]->setIcon(imagen_blue(p));
    }
}

void asignar_imagenes_barra(QToolBar* barra) {
    if (!barra) return;
    const QList<QAction*> b = botones_de(barra);
    static const int imagen[] = {1, 2, 3, 4, 5, 6, 6, 8};
    for (int i = 0; i < b.size() && i < 8; ++i) b[i]->setIcon(imagen_cv(imagen[i]));
}

bool asignar_imagenes_toolbar(QToolBar* barra, int tipo) {
    if (!barra) return false;
    QList<int> imagenes = {1, 2, 3, 4, 5, 7};
    if (tipo == 1) imagenes << 8 << 9 << 10 << 6;
    else if (tipo == 2) imagenes << 7 << 8 << 7 << 9 << 10 << 6;
    else if (tipo == 3) imagenes << 8 << 6;
    const QList<QAction*> b = botones_de(barra);
    for (int i = 0; i < imagenes.size() && i < b.size(); ++i) b[i]->setIcon(imagen_cv(imagenes[i]));
    return b.size() >= imagenes.size();
}

void asignar_iconos_lista(QAbstractItemView* lista) {
    if (lista) lista->setIconSize(QSize(16, 16));
}

}  // namespace morvel
