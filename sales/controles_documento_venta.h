// Building the sales document forms (the sales form and the fiscal-printer sales form): their
// boxes, lists, captions, date pickers and buttons, each with its objectName; the totals boxes
// both forms show; the toolbar's buttons from a table, and the rows of a header laid out in a grid.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QAction;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;

namespace morvel::controles_venta {

QLineEdit* caja(QWidget* padre, const char* nombre, bool solo_lectura = false);
QComboBox* lista(QWidget* padre, const char* nombre);
QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto);
// A date picker with its calendar, the day/month/year form and today's date.
QDateEdit* fecha_picker(QWidget* padre, const char* nombre);
// A button that Enter in a box never presses.
QPushButton* boton_simple(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda = {});

// The totals boxes of a sales document form: the lines' subtotal, the document discount as a
// percentage and as an amount, the exempt amount, the taxable base, the IVA, the total and the
// total with IGTF, and the button that assigns the IGTF. Each form lays them out its own way.
struct CajasTotalesVenta {
    QLineEdit* txtSubtotalI = nullptr;
    QLineEdit* txtpdcto = nullptr;
    QLineEdit* txtDescuento = nullptr;
    QLineEdit* txtExcenta = nullptr;
    QLineEdit* txtSubtotal = nullptr;
    QLineEdit* txtIva = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtTotalIgtf = nullptr;
    QPushButton* CmdIgtf = nullptr;
};
// Creates them under `padre`: every box read-only but the discount percentage and, with
// `descuento_editable`, the discount amount; the IGTF button captioned `titulo_igtf`.
void crear_cajas_totales(QWidget* padre, CajasTotalesVenta& c, bool descuento_editable, const QString& titulo_igtf);

// A toolbar button: its caption, its key (the action's objectName) and its tooltip.
struct BotonBarra {
    const char* titulo;
    const char* clave;
    const char* ayuda;
};
void agregar_botones(QToolBar* barra, std::initializer_list<BotonBarra> botones);
// The toolbar's action of that key; none when there is no such button.
QAction* boton_de_barra(const QToolBar* barra, const QString& clave);

// Lays a header out row by row: each call fills the next row of the grid with its widgets, each
// spanning its number of columns.
class FilasRejilla {
public:
    explicit FilasRejilla(QGridLayout* rejilla) : rejilla_(rejilla) {}
    void operator()(std::initializer_list<std::pair<QWidget*, int>> widgets);
    // The row the next call fills.
    int siguiente() const { return fila_; }

private:
    QGridLayout* rejilla_;
    int fila_ = 0;
};

}  // namespace morvel::controles_venta
