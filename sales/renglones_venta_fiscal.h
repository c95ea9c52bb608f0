// The lines of the fiscal-printer sales form: 24 columns named by the letters A to X, the two
// line formulas (net amount G = D × E × (1 − F / 100), amount with IVA H = G × (1 + J / 100))
// computed by a table model, and the document totals read from the lines.
#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

class QWidget;

namespace morvel {

// Columns of the grid, from 0 (A) to 23 (X).
enum ColumnaVentaFiscal {
    kVfCodigo,            // A code typed, then the article's code
    kVfDescripcion,       // B
    kVfUnidad,            // C unit description
    kVfCantidad,          // D
    kVfPrecio,            // E unit price
    kVfDescuento,         // F line discount %
    kVfNeto,              // G formula
    kVfTotal,             // H formula
    kVfLetra,             // I IVA letter
    kVfPorcIva,           // J IVA % at the document date
    kVfUnidadArticulo,    // K
    kVfUnidadVenta,       // L
    kVfCantidadAlmacen,   // M quantity in the stock unit
    kVfIdRenglon,         // N stored line id (0 new)
    kVfCodigoArticulo,    // O article code of a filled line
    kVfTipoArticulo,      // P
    kVfLote,              // Q
    kVfVencimiento,       // R
    kVfAlerta,            // S
    kVfRequisicion,       // T
    kVfTrabajador,        // U commission worker
    kVfPorcComision,      // V
    kVfDctoCosto,         // W
    kVfPrecioDolar,       // X
    kVfColumnas
};

struct RenglonVentaFiscal {
    QString codigo, descripcion, unidad;
    double cantidad = 0, precio = 0, descuento = 0;
    QString letra;
    double porc_iva = 0;
    QVariant unidad_articulo, unidad_venta;
    double cantidad_almacen = 0;
    int id_renglon = 0;
    QString codigo_articulo, tipo_articulo, lote;
    // the lot the line's quantity is checked against (empty: every lot): the one chosen for it in
    // the product search, or the one the line detail left; not stored
    QString lote_existencia;
    QVariant vencimiento;
    int alerta = 0;
    QString requisicion;
    QVariant trabajador;
    double porc_comision = 0, dcto_costo = 0, precio_dolar = 0;
    // the code cell takes no typing once an article filled it for a user without the delete right
    bool codigo_fijo = false;

    double neto() const { return cantidad * precio * (1 - descuento / 100.0); }
    double total() const { return neto() * (1 + porc_iva / 100.0); }
    bool vacio() const { return codigo_articulo.isEmpty() && codigo.trimmed().isEmpty(); }
};

// The unit price that gives a typed amount with IVA: |H| / (1 + J/100) / (1 − F/100) / D, D taken
// as 1 when it is not above 0. 0 when the discount is 100 %.
double precio_desde_total_con_iva(double total, double cantidad, double descuento, double porc_iva);

struct TotalesVentaFiscal {
    double subtotal_renglones = 0;  // sum of G, before the document discount
    double porcentaje_descuento = 0;
    double base_imponible = 0;      // letters A, B, C (and D, the decree's reduced letter) × factor
    double total_exento = 0;        // letter E × factor
    double total_iva = 0;
    double total_general = 0;
    double base_letra_b = 0;
    double porcentaje_iva_b = 0;    // IVA % of letter B at the document date; 0 with no B line
    double iva_letra_b = 0;
};

// The totals of the lines with the document discount %; `fecha` dates letter B's rate (looked up
// only when a line has letter B). Letters are compared exactly ("b" is not "B").
TotalesVentaFiscal calcular_totales_documento(const std::vector<RenglonVentaFiscal>& renglones, double porcentaje_descuento,
                                              const QDate& fecha);

// The document discount % checked against the client's maximum: above a positive maximum it
// becomes the maximum (`excedido` true).
double limitar_descuento_cliente(double porcentaje, double maximo_cliente, bool* excedido = nullptr);
// The discount % of a typed discount amount, 2 decimals (halves to even); false when the subtotal
// is 0.
bool porcentaje_desde_monto_descuento(double monto, double subtotal, double& porcentaje);

// ---- the document-type list: each item holds the type code, 500 blanks and the type's
// automatic-numbering flag. The code is always read whole, the same way everywhere.
QString item_tipo_documento_fiscal(const QString& tipo, bool automatico);
QString codigo_item_tipo_documento(const QString& item);
bool numeracion_automatica_item(const QString& item);

// ---- the article of a line
struct ArticuloPrecioFiscal {
    QString descripcion;        // `caracteristica` when not blank, else `descripcion`
    QString unidad_descripcion;
    double precio = 0;
    double descuento = 0;       // the article's line discount %
    QString letra;
    double porc_iva = 0;        // of the letter at the document date
    QVariant unidad;
    QString tipo;
};
// The factor column that prices an article when prices go by factor: by the client's level
// (2 to 4), else by the article's own `sel_precio` (1 to 4); 0 when none applies.
int columna_factor_precio(int nivel_precio, int sel_precio_articulo);
// Looks an article up by code or bar code (the first row found). Without prices by factor the
// price is the quantity range price (else the article's); with them `tasa_dolar` × the factor
// column, and an article with no applicable column keeps `precio_actual`. False when there is no
// such article (nothing filled). Database errors reach the caller.
bool buscar_articulo_precio(const QString& codigo, double cantidad, int nivel_precio, bool precio_por_factor,
                            double tasa_dolar, double precio_actual, const QDate& fecha, ArticuloPrecioFiscal& a);

// ---- a stored document's lines
// The lines of the stored sales document as the grid shows them, in line order, every line however
// many (a line whose article no longer exists is kept, with no article type): column C the description of the unit in
// `cod_aux` when it names one, O the article code again, P the article's type. Database errors
// reach the caller.
std::vector<RenglonVentaFiscal> leer_renglones_venta_fiscal(const QString& tipo, int numero);

// ---- line checks
// The quantity that may be sold: `cantidad` for a service, an unknown article or when negative
// stock is allowed; else capped at the stock (0 when the stock is negative) when it exceeds it
// at the five decimals of a quantity (cantidad_excede_existencia).
double limitar_cantidad_existencia(double cantidad, double existencia);
// The same against the stock of the article today in the warehouse's sale location (one lot when
// `lote` is not empty). `permite_negativo` is the company option `negativo`.
double validar_cantidad(const QString& codigo, double cantidad, int almacen, const QString& lote, bool permite_negativo);
// The quantity in the article's own unit: converted when the selling unit differs from it.
double cantidad_en_unidad_articulo(const QString& codigo, double cantidad, const QVariant& unidad_articulo,
                                   const QVariant& unidad_venta);

// A kit component that the sale would leave short.
struct FaltanteSubarticulo {
    QString renglon;       // the line's description
    QString codigo;        // the component
    QString descripcion;
    double existencia = 0;  // the component's stock less the quantity needed (negative)
};
// The components short for the lines with code, description, quantity and price (the warehouse's
// sale location, today, all lots). Database errors reach the caller.
std::vector<FaltanteSubarticulo> validar_existencia_subarticulos(const std::vector<RenglonVentaFiscal>& renglones,
                                                                 int almacen);
// Shows the kit-component dialog (FrmSubArt) with the warning over `faltantes` (nothing when empty) and answers whether the user
// authorised the sale; clave_supervisor holds "Si" after "Autorizar", "" otherwise.
bool autorizar_faltantes_subarticulos(const std::vector<FaltanteSubarticulo>& faltantes, QWidget* padre = nullptr);
// False when a line with code and description has price 0.
bool validar_precio_renglones(const std::vector<RenglonVentaFiscal>& renglones);
// True when a line has the IVA letter "B".
bool tiene_letra_b(const std::vector<RenglonVentaFiscal>& renglones);

// The grid's lines as a table model: 50 empty lines after reiniciar(); G and H are computed,
// never stored; a typed H (when prices may be changed) is turned back into the unit price.
class ModeloRenglonesVentaFiscal : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloRenglonesVentaFiscal(QObject* padre = nullptr);

    static constexpr int kLineas = 50;

    // Locks: without `modificar_precio` only A and D take typing; with it also E, G and H, and F
    // from the second line; `modificar_descuento` opens F on every line.
    void fijar_permisos(bool modificar_precio, bool modificar_descuento);
    // 50 empty lines.
    void reiniciar();
    // Replaces the lines (a loaded document), padded to at least 50 lines, never cut.
    void fijar_renglones(std::vector<RenglonVentaFiscal> renglones);
    void quitar_renglon(int fila);

    const std::vector<RenglonVentaFiscal>& renglones() const { return renglones_; }
    RenglonVentaFiscal& renglon(int fila) { return renglones_[size_t(fila)]; }
    void renglon_cambiado(int fila);
    bool celda_editable(int columna, int fila) const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& valor, int rol = Qt::EditRole) override;

private:
    std::vector<RenglonVentaFiscal> renglones_;
    bool modificar_precio_ = false;
    bool modificar_descuento_ = false;
};

}  // namespace morvel
