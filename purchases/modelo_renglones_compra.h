// The line grid of the purchase form (GridCompras): 29 columns named by their headings over
// the document's lines. The model works out the IVA, sub total and total columns, turns a typed
// total into a price, and fills a line from the article when its code is typed.
#pragma once

#include "purchases/documento_compra.h"

#include <QAbstractTableModel>
#include <QDate>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace morvel {

// An article as a purchase line takes it.
struct ArticuloCompra {
    QString codigo, descripcion, tipo_iva;
    QString descripcion_propia;  // the article's description, whatever "ucec"
    double costo = 0;
    double precio = 0;   // the article's own price (articulos.precio)
    QString cuenta_compra;  // the article's purchase account (cc_compra)
    QVariant almacen, unidad, ubicacion, presentacion;
};
// The article of the code as a line of a document of `tipo_doc` issued on `emision` takes it, or
// nullopt: the characteristic as description when the company buys by characteristic ("ucec");
// letter "E" for a type that takes payment and is not fiscal; the price of its latest purchase,
// or its average cost up to the issue date for a type that keeps the last cost. The warehouse is
// the article's, which becomes the current one (traspaso().almacen_actual); an article without
// one takes the current warehouse. The location is the article's, else the first location for
// purchases of that warehouse. Errors reach the caller.
std::optional<ArticuloCompra> buscar_articulo_compra(const QString& codigo, const QString& tipo_doc = {},
                                                     const QDate& emision = {});
// The quantity in the article's own unit of `cantidad` bought in `unidad_compra` (the article's
// conversion; unchanged when the units are equal, not both above 0 or have no conversion).
double cantidad_almacen_compra(const QString& articulo, double cantidad, const QVariant& unidad_propia,
                               const QVariant& unidad_compra);

// The widths of the 29 grid columns in the grid's character units (0: hidden): the description
// takes the room of the unit and warehouse columns when stock is not validated and of the cost
// centre when cost centres are off, so the visible width is the same in every configuration.
std::vector<double> anchos_columnas_compra(bool valida_inventario, bool centros_costo);
// The same for the import purchase form, whose lines show no IVA letter, rate nor subtotal.
std::vector<double> anchos_columnas_importacion(bool valida_inventario, bool centros_costo);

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
    // The decimals a number column shows (given under kRolDecimalesCelda too): the company's
    // for the quantity and the amounts, 3 for the real quantity, up to 2 for the IVA rate; -1 for
    // the other columns.
    static int decimales_columna(int columna);

    explicit ModeloRenglonesCompra(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The lines, one row each (no line: one blank row). `sin_unidad`: their unit cell shows
    // empty, whatever unit they carry, until a unit is chosen or the code fills the line anew
    // (the lines of a file).
    void fijar_renglones(const std::vector<RenglonCompra>& renglones, bool sin_unidad = false);
    // The filled lines (rows without a code left out).
    std::vector<RenglonCompra> renglones() const;
    // Removes a row; returns the stored line id it had (0 when none).
    int quitar_fila(int fila);
    void fijar_proveedor(const QString& codprov);
    // The date at which a changed IVA letter takes its rate.
    void fijar_fecha(const QDate& fecha) { fecha_ = fecha; }
    // The document type a looked-up article is priced and taxed for.
    void fijar_tipo(const QString& tipo) { tipo_ = tipo; }
    // Lines of an import purchase: an article enters exempt (letter "E", rate 0) at its own price
    // with its own description, and "E" is the only letter a line takes; a typed code stays as
    // typed when it finds no article; the price, sub total and total cells show "$" before the
    // amount.
    void fijar_importacion(bool si) { importacion_ = si; }
    // The cost-centre list of a line: the cost centres linked to its article's purchase account
    // (true), or every cost centre linked to some account (false, the default).
    void fijar_centros_por_cuenta(bool si) { centros_por_cuenta_ = si; }
    // Turns a typed text into one article code ("" leaves the row unchanged); by default the
    // code of the one article the text identifies. `nuevo`: a line not stored yet.
    void fijar_resolutor(std::function<QString(const QString& texto, bool nuevo)> f) { resolutor_ = std::move(f); }
    // Enter on the code cell of the row (storing a code only keeps it as typed): the article the
    // typed text names fills the row (the search dialog when it names no single article; the row
    // as it was when it is the article the row was filled from and has a description). A text
    // that finds nothing stays as typed on an import's line and gives the purchase form's row back
    // the code it was filled from. False when the code cell is empty.
    bool entrar_articulo(int fila);
    // Whether the cursor goes on past the code cell after entrar_articulo: only when the article
    // filled the line (a text that finds nothing, a search given up, or the article already in
    // the row with its description keeps the cursor on the code).
    bool seguir_tras_codigo() const { return renglon_llenado_; }
    // Every row after the first whose code is empty is removed; returns the stored line ids
    // removed. The totals are brought up to date afterwards; with siempre_totales false only when
    // a removed row held an amount (removing blank rows leaves the totals and what the user typed
    // beside them as they are).
    std::vector<int> quitar_renglones_vacios(bool siempre_totales = true);
    RenglonCompra& renglon(int fila) { return filas_[size_t(fila)]; }
    const RenglonCompra& renglon(int fila) const { return filas_[size_t(fila)]; }
    // Tells the views a row's values changed (after a dialog rewrote them).
    void renglon_cambiado(int fila);
    // The Up key on the last row: when it has no code and is not the only row it is removed.
    // True when removed.
    bool quitar_ultima_vacia();
    // Appends a blank row for the next line (when the last row has a code): a line is finished
    // with Enter or Down on its total; typing in the last row adds no row.
    void agregar_fila_vacia();
    // The choices of a drop-down cell (unit, warehouse, cost centre, IVA letter) of the row, also
    // given by data() under kRolListaCelda; empty for the other columns. Read once per model (the
    // cost centres of an article's account once per account).
    QStringList lista_celda(int columna, int fila = -1) const;

signals:
    void totales_cambiados();

private:
    void poner_fila_vacia();
    // Fills row `f` from the article that the text names; false when it names none.
    bool llenar_desde_articulo(size_t f, const QString& texto);
    QString descripcion_unidad(const QVariant& id) const;
    QString texto_unidad(size_t fila) const;  // what the unit cell of the row shows
    QString descripcion_almacen(const QVariant& id) const;
    QString descripcion_centro(const QVariant& id) const;
    std::vector<RenglonCompra> filas_;
    mutable std::map<int, QStringList> listas_;
    // per row: the code it was last filled from, and the text its unit cell keeps whatever unit
    // the line carries (none: the line's unit's description)
    struct Marca {
        QString codreal;
        std::optional<QString> unidad_fija;
    };
    std::vector<Marca> marcas_;
    QString proveedor_, tipo_;
    QDate fecha_;
    bool importacion_ = false;
    bool renglon_llenado_ = false;  // the last entrar_articulo filled its line from an article
    bool centros_por_cuenta_ = false;
    mutable std::map<QString, QString> cuentas_articulo_;
    mutable std::map<QString, QStringList> centros_cuenta_;
    std::function<QString(const QString&, bool)> resolutor_;
    mutable std::map<int, QString> unidades_, almacenes_, centros_;
};

}  // namespace morvel
