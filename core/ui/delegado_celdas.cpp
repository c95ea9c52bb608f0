#include "core/ui/delegado_celdas.h"

#include <QPainter>

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/interfaz.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <algorithm>

namespace morvel {

namespace {

bool es_entero(const QVariant& v) { return es_tipo_numero(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float; }

const char* const kTextoInicial = "morvel_texto_inicial";
// The property of a box of several lines: the most characters it takes.
const char* const kMaximoVariasLineas = "morvel_maximo_varias_lineas";

// The editors Qt gives to the cells, with the program's date box for date cells.
class FabricaEditores : public QItemEditorFactory {
public:
    explicit FabricaEditores(const QItemEditorFactory* qt) : qt_(qt) {}
    QWidget* createEditor(int tipo, QWidget* padre) const override {
        if (tipo != QMetaType::QDate) return qt_->createEditor(tipo, padre);
        auto* e = new CajaFecha(padre);
        e->setFrame(false);
        return e;
    }
    QByteArray valuePropertyName(int tipo) const override {
        return tipo == QMetaType::QDate ? QByteArrayLiteral("date") : qt_->valuePropertyName(tipo);
    }

private:
    const QItemEditorFactory* qt_;
};

// The grid and the cell's editor (or the widget it keeps in the cell) that hold `w`, if any: the
// editor is a child of the grid's viewport in the same window (a drop-down's popup is not).
bool editor_de_celda(QWidget* w, QAbstractItemView*& grilla, QWidget*& editor) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        QWidget* visor = p->parentWidget();
        auto* g = visor ? qobject_cast<QAbstractItemView*>(visor->parentWidget()) : nullptr;
        if (g && visor == g->viewport()) {
            grilla = g;
            editor = p;
            return true;
        }
    }
    return false;
}

// The grid property of cerrar_ventana_con_escape.
constexpr const char* kEscapeCierra = "morvel_escape_cierra_ventana";

class EscapeEnCeldas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride) return false;
        if (!o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        QWidget* ventana = static_cast<QWidget*>(o)->window();
        if (t == QEvent::KeyRelease) {
            // a key released in another window than the one it was pressed in (which closed on
            // the press) is not a key for this one
            if (!k->isAutoRepeat()) {
                const auto p = pulsadas_.find(k->key());
                if (p != pulsadas_.end()) {
                    const QPointer<QWidget> donde = p.value();
                    pulsadas_.erase(p);
                    if (donde != ventana) {
                        k->accept();
                        return true;
                    }
                }
            }
            if (k->key() != Qt::Key_Escape || !soltar_) return false;
            if (!k->isAutoRepeat()) soltar_ = false;
            k->accept();
            return true;
        }
        if (t == QEvent::KeyPress && !k->isAutoRepeat()) pulsadas_.insert(k->key(), ventana);
        if (k->key() != Qt::Key_Escape) return false;
        QAbstractItemView* grilla = nullptr;
        QWidget* editor = nullptr;
        if (!editor_de_celda(static_cast<QWidget*>(o), grilla, editor)) return false;
        k->accept();
        // a shortcut of the window on Escape does not take the key from the editor
        if (t == QEvent::ShortcutOverride) return true;
        QModelIndex i = grilla->currentIndex();
        if (grilla->indexWidget(i) != editor) i = grilla->indexAt(editor->geometry().center());
        // as the grid's own delegate does on Escape: the editor closes without handing its value
        // over (an editor the grid keeps open only gives the focus back)
        if (auto* fecha = qobject_cast<CajaFecha*>(editor)) fecha->descartar_escritura();
        if (grilla->indexWidget(i) == editor) {
            if (QAbstractItemDelegate* d = grilla->itemDelegateForIndex(i))
                emit d->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        }
        if (grilla->isAncestorOf(QApplication::focusWidget()) || !QApplication::focusWidget()) grilla->setFocus();
        soltar_ = true;
        if (auto* formulario = qobject_cast<QWidget*>(grilla->property(kEscapeCierra).value<QObject*>())) {
            // once the editor has gone
            const QPointer<QWidget> cerrar(formulario);
            QMetaObject::invokeMethod(
                grilla, [cerrar] {
                    if (cerrar) cerrar->close();
                },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    bool soltar_ = false;
    QHash<int, QPointer<QWidget>> pulsadas_;
};

}  // namespace

QString campo_de_celda(const QModelIndex& i) {
    const QString titulo = i.model() ? i.model()->headerData(i.column(), Qt::Horizontal).toString().simplified() : QString();
    return titulo.isEmpty() ? QStringLiteral("Número") : titulo;
}

void DelegadoCeldas::fijar_columna_numero(int columna, int decimales) { columnas_numero_.insert(columna, decimales); }

bool DelegadoCeldas::es_celda_numero(const QModelIndex& i) const {
    if (!i.isValid() || !i.data(kRolListaCelda).toStringList().isEmpty()) return false;
    return columnas_numero_.contains(i.column()) || i.data(kRolDecimalesCelda).isValid() || es_tipo_numero(i.data(Qt::EditRole));
}

// The cell's own decimals, else its column's, else the company's for a fractional value and
// plain digits for a whole-number one (counters, days, ids); -1 for plain digits.
int DelegadoCeldas::decimales(const QModelIndex& i, const QVariant& valor) const {
    const QVariant propios = i.data(kRolDecimalesCelda);
    if (propios.isValid()) return std::clamp(propios.toInt(), 0, 10);
    const int columna = columnas_numero_.value(i.column(), -2);
    if (columna >= 0) return std::min(columna, 10);
    if (columna == -2 && es_entero(valor)) return -1;
    return std::clamp(int(empresa().empresa_decimales), 0, 10);
}

QString DelegadoCeldas::texto_numero(const QModelIndex& i) const {
    const QVariant v = i.data(Qt::DisplayRole);
    if (!v.isValid() || v.isNull()) return QString();
    double n = 0;
    if (es_tipo_numero(v)) n = v.toDouble();
    // a text the model wrote itself stays; a text in a number column is shown as the form reads it
    else if ((!columnas_numero_.contains(i.column()) && !i.data(kRolDecimalesCelda).isValid()) || !leer_numero_regional(v.toString(), n))
        return v.toString();
    const int d = decimales(i, v);
    return d < 0 ? QString::number(v.toLongLong()) : formatear_decimales(n, d);
}

QWidget* DelegadoCeldas::createEditor(QWidget* padre, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const QStringList lista = i.data(kRolListaCelda).toStringList();
    if (!lista.isEmpty()) {
        auto* c = new QComboBox(padre);
        c->addItems(lista);
        return c;
    }
    if (es_celda_numero(i)) {
        auto* e = new QLineEdit(padre);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFrame(false);
        return e;
    }
    if (const auto m = columnas_varias_lineas_.constFind(i.column()); m != columnas_varias_lineas_.cend()) {
        auto* e = new QPlainTextEdit(padre);
        e->setFrameShape(QFrame::NoFrame);
        e->setTabChangesFocus(true);
        const int maximo = *m;
        e->setProperty(kMaximoVariasLineas, maximo);
        // what goes past the most characters, typed or pasted at the cursor, is taken out again
        connect(e, &QPlainTextEdit::textChanged, e, [e, maximo] {
            const int largo = int(e->toPlainText().size());
            if (largo <= maximo) return;
            const int sobra = largo - maximo;
            QTextCursor c = e->textCursor();
            const int desde = std::max(0, c.position() - sobra);
            c.setPosition(desde);
            c.setPosition(std::min(largo, desde + sobra), QTextCursor::KeepAnchor);
            c.removeSelectedText();
            e->setTextCursor(c);
        });
        return e;
    }
    return QStyledItemDelegate::createEditor(padre, o, i);
}

void DelegadoCeldas::setEditorData(QWidget* editor, const QModelIndex& i) const {
    if (auto* c = qobject_cast<QComboBox*>(editor)) {
        const QString actual = i.data(Qt::EditRole).toString();
        const int k = c->findText(actual);
        if (k >= 0 || !c->isEditable()) c->setCurrentIndex(std::max(0, k));
        else c->setEditText(actual);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(editor); e && es_celda_numero(i)) {
        const QString t = texto_numero(i);
        e->setText(t);
        e->setProperty(kTextoInicial, t);
        e->selectAll();
        return;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(editor); e && e->property(kMaximoVariasLineas).isValid()) {
        e->setPlainText(i.data(Qt::EditRole).toString());
        e->moveCursor(QTextCursor::End);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, i);
}

void DelegadoCeldas::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const {
    if (auto* c = qobject_cast<QComboBox*>(editor)) {
        m->setData(i, c->currentText());
        return;
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(editor); t && t->property(kMaximoVariasLineas).isValid()) {
        const QString texto = t->toPlainText().left(t->property(kMaximoVariasLineas).toInt());
        if (texto != i.data(Qt::EditRole).toString()) m->setData(i, texto);
        return;
    }
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (e && e->property(kTextoInicial).isValid()) {
        const QString t = e->text().trimmed();
        if (t == e->property(kTextoInicial).toString().trimmed()) return;
        double n = 0;
        if (!t.isEmpty() && !leer_numero_regional(t, n)) {
            mostrar_advertencia(QStringLiteral("\"%1\" no es un número. Escriba el número con coma decimal, por ejemplo 1.234,56").arg(t));
            return;
        }
        if (!t.isEmpty() && !numero_mostrable(n)) {
            mostrar_advertencia(mensaje_digitos_enteros(campo_de_celda(i)));
            return;
        }
        const auto rango = rangos_.constFind(i.column());
        if (!t.isEmpty() && rango != rangos_.cend() && (n < rango->first || n > rango->second)) return;
        m->setData(i, n, Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, m, i);
}

void DelegadoCeldas::fijar_rango_columna(int columna, double minimo, double maximo) {
    rangos_.insert(columna, {minimo, maximo});
}

void DelegadoCeldas::fijar_columna_varias_lineas(int columna, int maximo) { columnas_varias_lineas_.insert(columna, std::max(0, maximo)); }

bool DelegadoCeldas::eventFilter(QObject* o, QEvent* e) {
    auto* t = qobject_cast<QPlainTextEdit*>(o);
    if (t && t->property(kMaximoVariasLineas).isValid() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
                t->insertPlainText(QStringLiteral("\n"));
            } else {
                emit commitData(t);
                emit closeEditor(t, QAbstractItemDelegate::SubmitModelCache);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(o, e);
}

void DelegadoCeldas::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    if (!i.data(kRolBotonCelda).toBool()) {
        QStyledItemDelegate::paint(p, o, i);
        return;
    }
    // a flat button: white face, a border with its shading, no shadow
    const QRect r = o.rect.adjusted(1, 1, -1, -1);
    p->save();
    p->fillRect(r, Qt::white);
    p->setPen(o.palette.color(QPalette::Mid));
    p->drawRect(r.adjusted(0, 0, -1, -1));
    p->setPen(o.palette.color(QPalette::Light));
    p->drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p->setPen(o.palette.color(QPalette::ButtonText));
    p->setFont(o.font);
    p->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine, i.data(Qt::DisplayRole).toString());
    p->restore();
}

void DelegadoCeldas::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const {
    QStyledItemDelegate::initStyleOption(o, i);
    if (es_celda_numero(i)) o->text = texto_numero(i);
}

DelegadoCeldas* usar_delegado_celdas(QAbstractItemView* grilla, std::initializer_list<int> columnas_numero, int decimales) {
    if (!grilla) return nullptr;
    auto* d = qobject_cast<DelegadoCeldas*>(grilla->itemDelegate());
    if (!d) {
        d = new DelegadoCeldas(grilla);
        grilla->setItemDelegate(d);
    }
    for (int c : columnas_numero) d->fijar_columna_numero(c, decimales);
    return d;
}

void cerrar_ventana_con_escape(QAbstractItemView* grilla, QWidget* formulario) {
    if (grilla) grilla->setProperty(kEscapeCierra, QVariant::fromValue<QObject*>(formulario));
}

void instalar_editores_celdas() {
    static bool hecho = false;
    if (hecho || !qApp) return;
    hecho = true;
    // the factory Qt has before this one: every other kind of cell keeps Qt's editor
    QItemEditorFactory::setDefaultFactory(new FabricaEditores(QItemEditorFactory::defaultFactory()));
    qApp->installEventFilter(new EscapeEnCeldas(qApp));
}

}  // namespace morvel
