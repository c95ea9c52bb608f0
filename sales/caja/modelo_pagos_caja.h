// The payment grid of the cash-desk collection: one row per payment type, the columns of the
// collection grid (A to M). The cashier types the amount (B), a reference (C) and the rate (D);
// the model recomputes the line against the pending amount and tells the totals.
#pragma once

#include "sales/caja/cobro_caja.h"

#include <QAbstractTableModel>

namespace morvel {

class ModeloPagosCaja : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columna { A, B, C, D, E, F, G, H, I, J, K, L, M, Columnas };

    explicit ModeloPagosCaja(QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& i, const QVariant& valor, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    void fijar_lineas(std::vector<LineaPagoCaja> lineas);
    // Clears B, C, D, H, I and K of every line (the refresh after a collection).
    void limpiar();
    void fijar_pendiente(double p) { pendiente_ = p; }
    double pendiente() const { return pendiente_; }
    const std::vector<LineaPagoCaja>& lineas() const { return lineas_; }
    TotalesCobroCaja totales() const { return totales_cobro_caja(lineas_, pendiente_); }

signals:
    void totales_cambiados();

private:
    std::vector<LineaPagoCaja> lineas_;
    double pendiente_ = 0;
};

}  // namespace morvel
