#include "finance/celda_abono.h"

#include "core/numeros.h"
#include "core/ui/delegado_celdas.h"

#include <QTableWidget>

#include <algorithm>

namespace morvel {

namespace {

constexpr int kRolSaldo = Qt::UserRole + 20;

double acotar(const QTableWidgetItem* it, double monto) {
    return std::clamp(monto, 0.0, std::max(0.0, it->data(kRolSaldo).toDouble()));
}

}  // namespace

void preparar_columna_abono(QTableWidget* grilla, int columna) {
    usar_delegado_celdas(grilla, {columna});
    QObject::connect(grilla, &QTableWidget::itemChanged, grilla, [columna](QTableWidgetItem* it) {
        if (it->column() != columna || !it->data(kRolSaldo).isValid()) return;
        const QVariant v = it->data(Qt::EditRole);
        const double monto = acotar(it, a_numero(v));
        if (v.typeId() != QMetaType::Double || v.toDouble() != monto) it->setData(Qt::EditRole, monto);
    });
}

void poner_celda_abono(QTableWidget* grilla, int fila, int columna, double saldo, double monto) {
    auto* it = new QTableWidgetItem;
    it->setData(kRolSaldo, saldo);
    it->setData(Qt::EditRole, acotar(it, monto));
    grilla->setItem(fila, columna, it);
}

void fijar_monto_abono(QTableWidget* grilla, int fila, int columna, double monto) {
    if (QTableWidgetItem* it = grilla->item(fila, columna)) it->setData(Qt::EditRole, acotar(it, monto));
}

double monto_abono(const QTableWidget* grilla, int fila, int columna) {
    const QTableWidgetItem* it = grilla->item(fila, columna);
    return it ? a_numero(it->data(Qt::EditRole)) : 0;
}

}  // namespace morvel
