#include "core/ui/delegado_celdas.h"

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/ui/interfaz.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace morvel {

namespace {

bool es_entero(const QVariant& v) { return es_tipo_numero(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float; }

const char* const kTextoInicial = "morvel_texto_inicial";

}  // namespace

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
    QStyledItemDelegate::setEditorData(editor, i);
}

void DelegadoCeldas::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const {
    if (auto* c = qobject_cast<QComboBox*>(editor)) {
        m->setData(i, c->currentText());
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
        m->setData(i, n, Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, m, i);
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

}  // namespace morvel
