// "Servicios Aduanales": the customs services of one purchase document, edited over the shared
// customs-charge array. The opener sets the document key, the taxable subtotal
// (traspaso().subtotal_documento) and the array; "Registrar" rebuilds the array stamped with the
// key, "Salir" leaves it as it was.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmFacAdu : public QDialog {
    Q_OBJECT
public:
    explicit FrmFacAdu(QWidget* parent = nullptr);

    QTableWidget* Grid;          // Id, Servicio, IVA, %IVA, (Porc%), Monto
    QLineEdit* txtSubtotal;      // "Base Imponible:"
    QLineEdit* txtBaseImponible; // "Base Imponible+Aduana:"
    QLineEdit* txtexenta;        // "Exento Aduana:"
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    // Leaving a cell (column and row from 1): the rate of a chosen letter, the amount of a row
    // with a percentage, then the bases.
    void salir_celda(int columna, int fila);
    void calcular_bases_aduana();

public slots:
    void registrar();

private:
    void cargar_grid_servicios();
    double numero(int fila, int columna) const;
    double monto_flete_seguro_ = 0;
    double subtotal_ = 0;
};

}  // namespace morvel
