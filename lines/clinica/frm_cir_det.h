// "Detalles de la Cirugia": the articles that make up one line (its main article) of a clinic's
// sales document, with their totals; handed back to the opener in the document's line array.
#pragma once

#include "lines/clinica/detalle_cirugia.h"
#include "sales/entrada_venta.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <memory>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace morvel {

class ModeloRenglonesVenta;

class FrmCirDet : public QDialog {
    Q_OBJECT
public:
    explicit FrmCirDet(QWidget* padre = nullptr);
    ~FrmCirDet() override;

    QLabel* lblArt;
    QLabel* lblPaciente;
    QLabel* pLogo;
    QTableView* GridVentas;
    QLineEdit* txtSubtotalI;
    QLineEdit* txtpdcto;
    QLineEdit* txtDescuento;
    QLineEdit* txtExcenta;
    QLineEdit* txtSubtotal;
    QLineEdit* txtIva;
    QLineEdit* txtTotal;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    ModeloRenglonesVenta* modelo() const { return modelo_; }
    // The code typed in a row (Enter in column 1): the article lookup.
    void buscar_articulo_renglon(int fila, const QString& texto);
    // A cell of a row left (columns from 1).
    void GridVentas_Coltotal(int columna, int fila);
    void totalizar_detalle();
    // The Delete key on a row.
    void eliminar_renglon(int fila);
    // "Guardar".
    void guardar();
    // F1 (batch, expiry date and alert), F2 (the line's note), F5 (article master) and F9
    // (stock by machine) on a row.
    void tecla_renglon(int tecla, int fila);
    // The active cell on the description of a row that has an article (Enter in the code cell).
    void ir_a_descripcion(int fila);
    // The cell the user leaves (columns from 1): the code cell of a row without article is taken
    // back to; another cell's recalculation runs unless typing into it just ran it.
    void dejar_celda(int columna, int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ContextoLinea contexto() const;
    // The active cell moved by the form itself, which leaves no cell as the user does.
    void ir_a_celda(int fila, int columna);

    ModeloRenglonesVenta* modelo_;
    std::unique_ptr<TasasIva> tasas_;
    QString principal_;
    QString letra_principal_;
    std::vector<RenglonDocumento> apartados_;
    QHash<QString, QStringList> centros_cuenta_;  // the cost centres of each sales account shown
    std::pair<int, int> paso_de_celda_{-1, -1};   // the row and column whose typing last ran its step
    int moviendo_celda_ = 0;
};

}  // namespace morvel
