// The editable line grids of the stock forms: the 14 columns of a stock movement's lines and
// the 7 columns of a transfer's lines. The models hold the lines, compute each line's total
// (quantity times unit cost) and hold the drop-down choices of the location and cost-centre
// cells; the forms show them in a QTableView with the grids' cell editor (DelegadoCeldas).
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "core/ui/delegado_celdas.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/transferencias.h"

namespace morvel {

// Columns of the movement grid (0-based in the model).
namespace columna_mov {
enum : int { Codigo, Descripcion, Ubicacion, CentroCosto, Cantidad, Existencia, Costo, Total, Id, Lote, Vencimiento, Alerta,
             Solicitud, Obra };
}

class ModeloGridInventario : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloGridInventario(QObject* padre = nullptr);

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int s, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    const std::vector<LineaMovimiento>& lineas() const { return lineas_; }
    const LineaMovimiento& linea(int fila) const { return lineas_.at(size_t(fila)); }
    void set_linea(int fila, const LineaMovimiento& l);
    // One empty line (the grid after limpiar_grid).
    void limpiar();
    // Adds an empty line at the end (inicializar_renglon); returns its row.
    int agregar_fila();
    void quitar_fila(int fila);
    // Removes every line after the first whose article code is empty.
    void quitar_renglones_vacios();
    // True when every line names a location.
    bool validar_ubicacion() const;
    // The drop-down choices of a line's location and cost-centre cells.
    void set_ubicaciones(int fila, const QStringList& lista);
    void set_centros(int fila, const QStringList& lista);
    // Stock check of an exit (signo -1): a quantity above the stock becomes the stock. True when capped.
    bool limitar_a_existencia(int fila, int signo);

private:
    std::vector<LineaMovimiento> lineas_;
    std::vector<QStringList> ubicaciones_, centros_;
};

namespace columna_trans {
enum : int { Codigo, Descripcion, CentroCosto, Cantidad, Existencia, Costo, Total };
}

class ModeloGridTransferencia : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloGridTransferencia(QObject* padre = nullptr);

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int s, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    const std::vector<LineaTransferencia>& lineas() const { return lineas_; }
    const LineaTransferencia& linea(int fila) const { return lineas_.at(size_t(fila)); }
    void set_linea(int fila, const LineaTransferencia& l);
    void limpiar();
    int agregar_fila();
    void quitar_fila(int fila);
    void quitar_renglones_vacios();
    // True when every line's unit cost is above 0 (validar_costo).
    bool validar_costo() const;
    void set_centros(int fila, const QStringList& lista);
    // With the stock check on, a quantity above the stock becomes the stock. True when capped.
    bool limitar_a_existencia(int fila);

private:
    std::vector<LineaTransferencia> lineas_;
    std::vector<QStringList> centros_;
};


// The stock as the company's number mask shows it (the value the stock cells hold).
double existencia_mostrada(double existencia);

// The article a code cell's text names: the one article that the text identifies, else the one
// the user picks in the article search it opens (busqueda_tipo tells that search the caller);
// empty when none is picked. Database errors reach the caller.
QString articulo_de_celda(const QString& texto, int busqueda_tipo);

}  // namespace morvel
