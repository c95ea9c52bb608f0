// The return by client form (FrmDevCte, "Devolución por Clientes"), opened from the document
// actions menu on the document in documento_tipo / documento_numero.
#pragma once

#include "sales/devolucion_cliente.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmDevCte : public QDialog {
    Q_OBJECT
public:
    explicit FrmDevCte(QWidget* padre = nullptr);

    QComboBox* cmbActividad;
    QLabel* lblAccion;
    QTableWidget* GridVentas;
    QLineEdit* txtItems;
    QLineEdit* txtDoc;
    QLineEdit* txtPagado;
    QLineEdit* txtSaldo;
    QLineEdit* txtSubtotalI;
    QLineEdit* txtpdcto;
    QLineEdit* txtDescuento;
    QLineEdit* txtExcenta;
    QLineEdit* txtSubtotal;
    QLineEdit* txtIva;
    QLineEdit* txtTotal;
    QList<QLabel*> Label6;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void cargar();
    void recalcular();
    void guardar();
    // The return as the grid holds it (quantities, prices and discounts typed).
    DevolucionCliente devolucion() const;
    const ResultadoDevolucion& resultado() const { return resultado_; }

protected:
    // A click on any caption of the totals recalculates them.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void accion_elegida(int indice);
    void celda_editada(int fila, int columna);
    void escribir_calculadas(int fila, const RenglonDevolucion& r);
    DevolucionCliente documento_;
    ResultadoDevolucion resultado_;
    bool llenando_ = false;
};

}  // namespace morvel
