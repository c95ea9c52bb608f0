#include "core/ui/campo_en_pantalla.h"

#include "core/numeros.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QTreeView>

#include <cmath>
#include <optional>

namespace morvel {

namespace {

QString limpiar_caption(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'&') {
            if (i + 1 < texto.size() && texto.at(i + 1) == u'&')
                r += texto.at(++i);
            continue;
        }
        r += texto.at(i);
    }
    r = r.simplified();
    while (r.endsWith(u':'))
        r = r.chopped(1).trimmed();
    return r;
}

// The caption a layout item gives: a label with a text, or the last such label of a layout.
QString caption_de_item(QLayoutItem* item)
{
    if (!item)
        return {};
    if (auto* l = qobject_cast<QLabel*>(item->widget()); l && !l->isHidden())
        return limpiar_caption(l->text());
    if (QLayout* sub = item->layout())
        for (int i = sub->count() - 1; i >= 0; --i)
            if (QString t = caption_de_item(sub->itemAt(i)); !t.isEmpty())
                return t;
    return {};
}

// An item that is another box of the same field (a code and its name side by side): the search
// for the caption goes on past it.
bool es_caja(QLayoutItem* item)
{
    QWidget* w = item ? item->widget() : nullptr;
    return w && !qobject_cast<QLabel*>(w);
}

// The layout that holds `objetivo` (a widget or a layout) directly, within `l`, and its index.
bool buscar_item(QLayout* l, const void* objetivo, QLayout*& padre, int& indice)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (static_cast<const void*>(item->widget()) == objetivo || static_cast<const void*>(item->layout()) == objetivo) {
            padre = l;
            indice = i;
            return true;
        }
        if (item->layout() && buscar_item(item->layout(), objetivo, padre, indice))
            return true;
    }
    return false;
}

// The caption in front of the item `indice` of `padre`.
QString caption_en(QLayout* raiz, QLayout* padre, int indice)
{
    if (auto* f = qobject_cast<QFormLayout*>(padre)) {
        int fila = -1;
        QFormLayout::ItemRole papel;
        f->getItemPosition(indice, &fila, &papel);
        return fila >= 0 && papel == QFormLayout::FieldRole ? caption_de_item(f->itemAt(fila, QFormLayout::LabelRole)) : QString();
    }
    if (auto* g = qobject_cast<QGridLayout*>(padre)) {
        int fila, columna, filas, columnas;
        g->getItemPosition(indice, &fila, &columna, &filas, &columnas);
        for (int c = columna - 1; c >= 0; --c) {
            QLayoutItem* item = g->itemAtPosition(fila, c);
            if (!item)
                continue;
            if (QString t = caption_de_item(item); !t.isEmpty())
                return t;
            if (!es_caja(item) && !item->layout())
                break;
        }
        return {};
    }
    auto* b = qobject_cast<QBoxLayout*>(padre);
    if (!b)
        return {};
    const bool fila = b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft;
    for (int i = indice - 1; i >= 0; --i) {
        QLayoutItem* item = b->itemAt(i);
        if (item->spacerItem())
            continue;
        if (QString t = caption_de_item(item); !t.isEmpty())
            return t;
        // a column of boxes takes the label right above a box only
        if (!fila || !es_caja(item))
            break;
    }
    // a row of boxes without a label of its own takes the caption in front of the row
    QLayout* arriba = nullptr;
    int donde = -1;
    if (padre != raiz && buscar_item(raiz, padre, arriba, donde))
        return caption_en(raiz, arriba, donde);
    return {};
}

bool dentro_de_lista(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// A widget the user sees in its window, or would see on another page of a tab or stack.
bool a_la_vista(const QWidget* w, const QWidget* raiz)
{
    for (const QWidget* p = w; p && p != raiz; p = p->parentWidget()) {
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
        if (p->isWindow())
            return false;
    }
    return true;
}

// How closely a shown text or number is the value; nothing when it is not.
struct Cercania {
    int grado = 0;      // 3 the value itself, 2 the text holds the value, 1 the value holds the text
    qsizetype resto = 0;  // characters that one has and the other not (fewer: closer)
    bool mejor_que(const Cercania& o) const { return grado != o.grado ? grado > o.grado : resto < o.resto; }
};

class Busqueda {
public:
    explicit Busqueda(const QVariant& valor)
    {
        if (es_tipo_numero(valor)) {
            numero_ = valor.toDouble();
        } else {
            texto_ = valor.toString().trimmed();
        }
    }

    std::optional<Cercania> cerca(const QString& mostrado) const
    {
        if (numero_) {
            double n = 0;
            if (!leer_numero_regional(mostrado, n))
                return std::nullopt;
            const double d = std::fabs(n - *numero_);
            // a box shows a figure rounded to its decimals
            if (d > 0.5)
                return std::nullopt;
            return Cercania{d == 0 ? 3 : 2, 0};
        }
        const QString t = mostrado.trimmed();
        if (t.isEmpty() || texto_.isEmpty())
            return std::nullopt;
        if (t.compare(texto_, Qt::CaseInsensitive) == 0)
            return Cercania{3, 0};
        if (t.contains(texto_, Qt::CaseInsensitive))
            return Cercania{2, t.size() - texto_.size()};
        // (what the save adds to a typed text is the smaller part)
        if (t.size() >= 3 && t.size() * 2 >= texto_.size() && texto_.contains(t, Qt::CaseInsensitive))
            return Cercania{1, texto_.size() - t.size()};
        return std::nullopt;
    }

    std::optional<Cercania> cerca_celda(const QVariant& edicion, const QVariant& mostrada) const
    {
        if (numero_ && es_tipo_numero(edicion)) {
            const double d = std::fabs(edicion.toDouble() - *numero_);
            if (d <= 0.5)
                return Cercania{d == 0 ? 3 : 2, 0};
        }
        return cerca(mostrada.toString());
    }

    bool valida() const { return numero_ || !texto_.isEmpty(); }

    // The caption of the box or column of `raiz` that shows the value most closely; nothing when no
    // box of it shows it.
    std::optional<QString> en(QWidget* raiz) const
    {
        std::optional<Cercania> mejor;
        QString caption;
        const auto ofrecer = [&](const std::optional<Cercania>& c, const auto& titulo) {
            if (c && (!mejor || c->mejor_que(*mejor))) {
                mejor = c;
                caption = titulo();
            }
        };
        const QList<QWidget*> hijos = raiz->findChildren<QWidget*>();
        for (QWidget* w : hijos) {
            if (!a_la_vista(w, raiz))
                continue;
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                // the text box of an editable list or of a date or number box stands for it
                QWidget* caja = qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget())
                                    ? e->parentWidget()
                                    : e;
                if (e->echoMode() == QLineEdit::Normal)
                    ofrecer(cerca(e->text()), [caja] { return caption_de_caja(caja); });
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                ofrecer(cerca(p->toPlainText()), [p] { return caption_de_caja(p); });
            } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
                ofrecer(cerca(t->toPlainText()), [t] { return caption_de_caja(t); });
            } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model() && !dentro_de_lista(v)) {
                en_celdas(v, ofrecer);
            }
        }
        if (!mejor)
            return std::nullopt;
        return caption;
    }

private:
    template <class Ofrecer> void en_celdas(QAbstractItemView* v, Ofrecer& ofrecer) const
    {
        const QAbstractItemModel* m = v->model();
        auto* tabla = qobject_cast<QTableView*>(v);
        auto* arbol = qobject_cast<QTreeView*>(v);
        if (!tabla && !arbol)
            return;
        const int filas = std::min(m->rowCount(), 5000);
        const int columnas = m->columnCount();
        for (int c = 0; c < columnas; ++c) {
            if ((tabla && tabla->isColumnHidden(c)) || (arbol && arbol->isColumnHidden(c)))
                continue;
            const auto titulo = [m, c] { return limpiar_caption(m->headerData(c, Qt::Horizontal).toString()); };
            for (int f = 0; f < filas; ++f) {
                if (tabla && tabla->isRowHidden(f))
                    continue;
                const QModelIndex i = m->index(f, c);
                ofrecer(cerca_celda(i.data(Qt::EditRole), i.data(Qt::DisplayRole)), titulo);
            }
        }
    }

    std::optional<double> numero_;
    QString texto_;
};

// The form a widget belongs to: its window, or the window of the main area it stands in.
QWidget* formulario_de(QWidget* w)
{
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

}  // namespace

QString caption_de_caja(const QWidget* caja)
{
    if (!caja)
        return {};
    if (const QWidget* ventana = caja->window())
        for (const QLabel* l : ventana->findChildren<QLabel*>())
            if (l->buddy() == caja && !l->text().trimmed().isEmpty())
                return limpiar_caption(l->text());
    for (const QWidget* p = caja->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        QLayout* raiz = p->layout();
        QLayout* padre = nullptr;
        int indice = -1;
        if (raiz && buscar_item(raiz, caja, padre, indice))
            return caption_en(raiz, padre, indice);
    }
    return {};
}

QString campo_en_pantalla(const QVariant& valor)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return {};
    const Busqueda b(valor);
    if (!b.valida())
        return {};
    QList<QWidget*> raices;
    const auto agregar = [&raices](QWidget* w) {
        if (w && w->isVisible() && !raices.contains(w))
            raices << w;
    };
    agregar(formulario_de(QApplication::focusWidget()));
    agregar(QApplication::activeModalWidget());
    agregar(QApplication::activeWindow());
    for (QWidget* w : QApplication::topLevelWidgets())
        agregar(w);
    for (QWidget* r : raices)
        if (const std::optional<QString> c = b.en(r))
            return *c;
    return {};
}

}  // namespace morvel
