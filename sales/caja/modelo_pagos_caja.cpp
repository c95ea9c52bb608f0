#include "sales/caja/modelo_pagos_caja.h"

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/ui/delegado_celdas.h"

namespace morvel {

ModeloPagosCaja::ModeloPagosCaja(QObject* padre) : QAbstractTableModel(padre) {}

int ModeloPagosCaja::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(lineas_.size()); }
int ModeloPagosCaja::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : Columnas; }

QVariant ModeloPagosCaja::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (o != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    static const char* const t[] = {"Movimiento", "Monto", "Nro. Mov", "Tasa del día $", "", "", "% Valor1",
                                    "% Valor2", "Valor1", "% Dcto", "Total", "Saldo", "Sobrante"};
    return seccion >= 0 && seccion < Columnas ? QString::fromUtf8(t[seccion]) : QVariant();
}

QVariant ModeloPagosCaja::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || i.row() >= int(lineas_.size()))
        return {};
    const LineaPagoCaja& l = lineas_[size_t(i.row())];
    if (rol == Qt::EditRole) {
        switch (i.column()) {
        case B: return l.monto;
        case C: return l.referencia;
        case D: return l.tasa;
        default: break;
        }
    }
    if (rol == kRolBotonCelda)
        return i.column() == A;  // the payment type's flat button
    if (rol == Qt::TextAlignmentRole)
        return i.column() == A || i.column() == C ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole && rol != Qt::EditRole)
        return {};
    const int dec = int(empresa().empresa_decimales);
    auto n = [dec](double v) { return formatear_decimales(v, dec); };
    switch (i.column()) {
    case A: return l.tipo;
    case B: return n(l.monto);
    case C: return l.referencia;
    case D: return n(l.tasa);
    case E: return l.tp_id;
    case F: return n(l.convertido());
    case G: return n(l.aumento);
    case H: return n(l.descuento);
    case I: return n(l.valor1);
    case J: return n(l.porc_descuento);
    case K: return n(l.total);
    case L: return n(l.saldo);
    case M: return n(l.sobrante);
    default: return {};
    }
}

bool ModeloPagosCaja::setData(const QModelIndex& i, const QVariant& valor, int rol)
{
    if (!i.isValid() || rol != Qt::EditRole || i.row() >= int(lineas_.size()))
        return false;
    LineaPagoCaja& l = lineas_[size_t(i.row())];
    if (i.column() == C) {
        l.referencia = valor.toString();
    } else if (i.column() == B || i.column() == D) {
        const double v = valor.typeId() == QMetaType::QString ? a_numero(valor) : valor.toDouble();
        (i.column() == B ? l.monto : l.tasa) = v;
        calcular_linea_pago(l, pendiente_);
    } else {
        return false;
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), Columnas - 1));
    emit totales_cambiados();
    return true;
}

Qt::ItemFlags ModeloPagosCaja::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.column() == B || i.column() == C || i.column() == D)
        f |= Qt::ItemIsEditable;
    return f;
}

void ModeloPagosCaja::fijar_lineas(std::vector<LineaPagoCaja> lineas)
{
    beginResetModel();
    lineas_ = std::move(lineas);
    endResetModel();
    emit totales_cambiados();
}

void ModeloPagosCaja::limpiar()
{
    for (LineaPagoCaja& l : lineas_) {
        l.monto = 0;
        l.referencia.clear();
        l.tasa = 0;
        l.descuento = 0;
        l.valor1 = 0;
        l.total = 0;
    }
    if (!lineas_.empty())
        emit dataChanged(index(0, 0), index(int(lineas_.size()) - 1, Columnas - 1));
    emit totales_cambiados();
}

}  // namespace morvel
