#include "config/formularios_config.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

namespace morvel {

bool leer_numero_texto(const QString& texto, double* valor) {
    QString t = texto.trimmed();
    static const QRegularExpression regional(QStringLiteral("^[-+]?[0-9.]*,[0-9]*$"));
    static const QRegularExpression simple(QStringLiteral("^[-+]?[0-9]*\\.?[0-9]*$"));
    if (t.isEmpty() || !t.contains(QRegularExpression(QStringLiteral("[0-9]")))) return false;
    if (regional.match(t).hasMatch()) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (!simple.match(t).hasMatch()) {
        // Thousands dots without decimals ("1.234.567").
        static const QRegularExpression miles(QStringLiteral("^[-+]?[0-9]{1,3}(\\.[0-9]{3})+$"));
        if (!miles.match(t).hasMatch()) return false;
        t.remove(QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && valor) *valor = v;
    return ok;
}

QTreeWidget* crear_lista(QWidget* padre, const QString& nombre, const QStringList& columnas) {
    auto* l = new QTreeWidget(padre);
    l->setObjectName(nombre);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(columnas);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    return l;
}

QPushButton* crear_boton(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

}  // namespace morvel
