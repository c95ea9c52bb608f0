// The line grid of the purchase form (GridCompras): 29 columns named by their headings over
// the document's lines. The model works out the IVA, sub total and total columns, turns a typed
// total into a price, and fills a line from the article when its code is typed.
#pragma once

#include "purchases/documento_compra.h"

#include <QAbstractTableModel>
#include <QDate>
#include <optional>
#include <vector>

namespace morvel {

// An article as a purchase line takes it.
struct ArticuloCompra {
    QString codigo, descripcion, tipo_iva;
    double costo = 0;
    QVariant almacen, unidad;
};
// The article of the code, or nullopt. Errors reach the caller.
std::optional<ArticuloCompra> buscar_articulo_compra(const QString& codigo);

class ModeloRenglonesCompra : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns, numbered from 1 as the form's rules name them.
    enum Columna {
        Codigo = 1, Descripcion, Unidad, Almacen, CentroCosto, Cantidad, Precio, TipoIVA, IVA, SubTotal, Total, Proveedor,
        IdRenglon, IdUbicacion, CodUni, CodAux, CantAlm, Maquinaria, CodReal, NroLote, FechaVence, Dias, Presentacion,
        CantPresen, PorcVenta, PrecioVenta, CCPersonalizada, Obras, CantidadReal
    };
    static constexpr int kColumnas = 29;
    static QString encabezado(int columna);

    explicit ModeloRenglonesCompra(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The lines, with one blank row kept at the end for typing.
    void fijar_renglones(const std::vector<RenglonCompra>& renglones);
    // The filled lines (the blank row left out).
    std::vector<RenglonCompra> renglones() const;
    // Removes a row; returns the stored line id it had (0 when none).
    int quitar_fila(int fila);
    void fijar_proveedor(const QString& codprov);
    // The date at which a changed IVA letter takes its rate.
    void fijar_fecha(const QDate& fecha) { fecha_ = fecha; }

signals:
    void totales_cambiados();

private:
    void asegurar_fila_vacia();
    std::vector<RenglonCompra> filas_;
    std::vector<QString> codreal_;
    QString proveedor_;
    QDate fecha_;
};

}  // namespace morvel
