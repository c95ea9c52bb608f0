// "Orden de Pago": the payment order window, and its document picker FrmDocOP.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/orden_pago.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmOrdenPago : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmOrdenPago(QWidget* padre = nullptr);
    QComboBox* cmbFiltro = nullptr;
    QComboBox* cmbTM = nullptr;
    QComboBox* cmbClas = nullptr;
    QPushButton* cmdAdd = nullptr;
    const ResultadoOrdenPago& resultado() const { return resultado_; }
    // "Agregar": the picker, then the documents it hands back appended as a block.
    void agregar();

private:
    void llenar(Hoja& h);
    ResultadoOrdenPago resultado_;
};

// The picker of "Agregar": the supplier's documents (documento_proveedor) of a type that the
// order's own query never lists; the ticked ones go back in renglones_documento.
class FrmDocOP : public QDialog {
    Q_OBJECT
public:
    explicit FrmDocOP(QWidget* padre = nullptr);
    QComboBox* cmbTD = nullptr;
    QTreeWidget* ListOP = nullptr;
    QPushButton* cmdAdd = nullptr;
    void refrescar_lista_documentos();
    void agregar();
};

}  // namespace morvel
