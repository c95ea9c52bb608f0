// "Impuestos Municipales": the municipal tax lines of the document handed over (documento_tipo,
// documento_numero and, for a purchase, documento_proveedor; modo_consulta -1 for a sale).
#pragma once

#include "taxes/impuesto_municipal.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmImpMun : public QDialog {
    Q_OBJECT
public:
    explicit FrmImpMun(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* Frame1;
    QComboBox* cmbISLR;
    QLineEdit* txtSubtotalI;
    QLineEdit* txtporcISLR;
    QLineEdit* txtstrndo;
    QLineEdit* txtTotalISLR;
    QDateEdit* DTPFechaISLR;
    QLineEdit* txtNroComp;
    QLineEdit* txtAsiento;
    QLineEdit* txtId;
    QCheckBox* chkReb;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdImp;
    QPushButton* cmdSalir;

    void cargar_impuestos_documento();
    void elegir_fila(QTreeWidgetItem* fila);
    void elegir_concepto();
    void calcular_total_impuesto();
    void guardar();
    void eliminar();
    void imprimir();

private:
    void mostrar_impuesto(const LineaImpuestoMunicipal& l);
    void limpiar();
    LineaImpuestoMunicipal linea_mostrada() const;

    DocumentoImpuestoMunicipal doc_;
    std::vector<LineaImpuestoMunicipal> lineas_;
};

}  // namespace morvel
