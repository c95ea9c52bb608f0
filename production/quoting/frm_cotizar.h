// "Cotizar - Productos": an article's dimensions and formula, the formula evaluated into a
// result, and a grid of quoted lines (GridVentas) totalled in "Costo Total:". Nothing of a quote
// is stored but the article's dimensions and formula.
#pragma once

#include "production/quoting/formula_cotizacion.h"

#include <QAction>
#include <QDialog>
#include <QToolBar>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QComboBox;

namespace morvel {

class FrmCotizar : public QDialog {
    Q_OBJECT
public:
    explicit FrmCotizar(QWidget* padre = nullptr);

    QLineEdit* txtcodart;
    QLineEdit* txtdescArt;
    QTableWidget* fpCalculos;
    QPlainTextEdit* txtFormula;
    QPushButton* cmdFormula;
    QLabel* Label2;
    QLineEdit* txtResultado;
    QTableWidget* GridVentas;
    QLineEdit* txtSubtotalI;
    QToolBar* Toolbar1;    // the sales documents' ten buttons, of which two act
    QAction* cmdGuardar;   // the toolbar's "Guardar (F2)"
    QAction* cmdSalir;     // the toolbar's "Salir (ESC)"

    DimensionesArticulo dimensiones() const;
    void set_dimensiones(const DimensionesArticulo& d);

public slots:
    void cargar_articulo();
    void evaluar_formula();
    void editar_formula();
    void guardar_formula_articulo();
    // The quoted lines: the article typed in column 1 of a line, the line's subtotal and the total.
    void cargar_articulo_renglon(int fila);
    void calcular_costo_total();
    void eliminar_renglon(int fila);
    // Leaving the quantity with stock validation on: a warning when the warehouse's stock of the
    // article (not a service) is below it.
    void verificar_existencia(int fila);
    // Leaving a line's quantity, changed or not: the stock warning (stock validation on), then a
    // new line's price from the article's quantity range; the total follows.
    void cantidad_dejada(int fila);
    // F1: the line's lot, expiry and alert through the article details window.
    void detalles_renglon(int fila);
    // F9: the stock of the line's article.
    void existencia_renglon(int fila);
    // The price worked back from the line's total (tax and discount taken out), as the line is
    // left from its subtotal to add another: a line without quantity gets price 0.
    void precio_desde_total(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparar_renglon(int fila);
    void renglon_cambiado(int fila, int columna);
    bool llenando_ = false;
    bool reducido_ = false;  // the company's several-tax-rates switch
};

// "Formulas": the formula editor; takes and gives back the text in traspaso().campo_presupuesto.
class FrmFormulas : public QDialog {
    Q_OBJECT
public:
    explicit FrmFormulas(QWidget* padre = nullptr);
    QPlainTextEdit* txtFormula;
    QComboBox* cmbCampos;
    QPushButton* cmdAgregar;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;
public slots:
    void agregar();
    void guardar();
};

}  // namespace morvel
