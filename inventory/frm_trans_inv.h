// The transfer form "Transferencias": articles moved out of one warehouse and location into
// another on one date, in the name of a worker; the main window's toolbar saves it (Guardar)
// as two linked stock movements.
#pragma once

#include <QWidget>

#include "inventory/transferencias.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;
class QTableWidget;

namespace morvel {

class ModeloGridTransferencia;

// A transfer line for the article: quantity 1, the average cost at the date over all
// warehouses (fallback pro_costo; the cost is then locked) and the stock in the exit warehouse
// (all warehouses when 0). False when no such article exists. Errors reach the caller.
bool linea_transferencia_de_articulo(const QString& codigo, const QDate& fecha, int almacen_salida, LineaTransferencia& l);

class FrmTransInv : public QWidget {
    Q_OBJECT
public:
    explicit FrmTransInv(QWidget* padre = nullptr);

    QComboBox* cmbAlmSal;
    QComboBox* cmbUbiSal;
    QComboBox* cmbAlmEnt;
    QComboBox* cmbUbiEnt;
    QCheckBox* chkDev;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QLineEdit* txtComentarios;
    QDateEdit* DTPFecha;
    QTableView* GridInventario;
    QTableWidget* fpDetalles;

    ModeloGridTransferencia& modelo() { return *modelo_; }
    void entrar_celda(int fila, int columna);
    void salir_cantidad(int fila);
    void tecla_grid(int tecla, int fila, int columna);
    void cargar_componentes_transferencia();

public slots:
    void Guardar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ModeloGridTransferencia* modelo_;
    bool valida_inventario_ = false;
};

}  // namespace morvel
