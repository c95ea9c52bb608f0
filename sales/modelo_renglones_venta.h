// The lines grid of the sales form as a Qt table model: one row per line, the 29 columns of
// the grid, the cell formulas of each line computed on every change of that line only, the
// locks (read-only columns, exact prices, blocked prices, a document already in stock) and the
// drop-down lists of the warehouse and unit columns.
#pragma once

#include "sales/documento_venta.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <vector>

namespace morvel {

// The company settings that shape the grid (read when the form opens).
struct DisenoGrillaVenta {
    bool valida_inventario = false;   // `val_inv`: column 3
    bool centro_costo = false;        // `centro_costo`: column 4
    bool centro_costo_en_ventas = false;  // `unidad`: column 4 lists cost centres
    bool reducido = false;            // `reducido`: column 7 as the letter list
    bool modo_cajas = false;          // `cajas`: column 23, wider description
    bool precios_exactos = false;     // `lista`: columns 6 and 11 locked
    bool precio_clasificacion = false;  // `pre_cla`: every price cell locked
    bool precios_bloqueados = false;  // `bloquear` (off for users who may change prices)
    int decimales = 2;                // decimals of the price column
    // `pev` or `adv` on: the quantity, discount and rate cells show the company's decimals too
    // (else 3 for quantities and 2 for percentages)
    int decimales_numeros = -1;
};

// Column widths in the grid's units (0: hidden).
double ancho_columna_venta(int columna, const DisenoGrillaVenta& d);

class ModeloRenglonesVenta : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloRenglonesVenta(QObject* padre = nullptr);

    void fijar_diseno(const DisenoGrillaVenta& d);
    // A heading of its own for a column (numbered from 1), in place of the sales grid's.
    void fijar_titulo_columna(int columna, const QString& titulo);
    // "Precios exactos" for the lines set next (fijar_renglones): their formulas and locks.
    void fijar_precios_exactos(bool b) { diseno_.precios_exactos = b; }
    const DisenoGrillaVenta& diseno() const { return diseno_; }

    // Rows and lines (rows numbered from 0 here; the grid's row n is index n - 1).
    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& valor, int rol = Qt::EditRole) override;

    const std::vector<RenglonVenta>& renglones() const { return renglones_; }
    RenglonVenta& renglon(int fila) { return renglones_[size_t(fila)]; }
    const RenglonVenta& renglon(int fila) const { return renglones_[size_t(fila)]; }
    // Replaces every line (a loaded document); the formulas are computed.
    void fijar_renglones(std::vector<RenglonVenta> renglones);
    // One empty row (the grid set-up).
    void reiniciar();
    // Appends an empty line and returns its index.
    int agregar_renglon();
    void quitar_renglon(int fila);
    // Writes a whole line at `fila` (its stored line id is kept when the row holds one).
    void fijar_renglon(int fila, const RenglonVenta& r);
    // Tells the views that the line changed (after a step changed it in place).
    void renglon_cambiado(int fila);

    // Locks.
    void bloquear_cantidades(bool b);
    bool cantidades_bloqueadas() const { return cantidades_bloqueadas_; }
    bool celda_editable(int columna, int fila) const;

    // The drop-down items of columns 3 and 4 (column 7: "E", "A", "B", "C", "D").
    void fijar_listas(const QStringList& almacenes, const QStringList& unidades);
    QStringList lista_columna(int columna) const;
    // Ids of the items of columns 3 and 4 (same order as the lists).
    void fijar_ids_listas(const QList<int>& almacenes, const QList<int>& unidades);

    // Grids edited through the shared cell editor (delegado_celdas.h): columns 3 and 4 give
    // their drop-down items under kRolListaCelda, column 3 the items of fijar_listas, column 4
    // those `centros` gives for the line (the cost centres of its sales account); an item chosen
    // in column 4 is stored as the id `id_centro` gives for it (Null for the empty item).
    void listas_por_renglon(std::function<QStringList(const RenglonVenta&)> centros,
                            std::function<QVariant(const QString&)> id_centro);

    // The text a cell shows.
    QString texto(int columna, int fila) const;

signals:
    // A cell was edited by the user (columns from 1, rows from 0): the form runs the column step.
    void celda_editada(int columna, int fila);

private:
    DisenoGrillaVenta diseno_;
    std::vector<RenglonVenta> renglones_;
    bool cantidades_bloqueadas_ = false;
    QStringList almacenes_, unidades_;
    QList<int> ids_almacenes_, ids_unidades_;
    std::function<QStringList(const RenglonVenta&)> centros_renglon_;
    std::function<QVariant(const QString&)> id_centro_;
    QStringList titulos_;  // by column from 1; an empty one keeps the sales grid's heading
};

}  // namespace morvel
