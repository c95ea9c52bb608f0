// "Solicitudes realizadas a proveedores": the supplier requisitions with what was solicited and
// what purchase documents made from them bought; each listing stores the derived status. The
// hidden sheet of their lines is what "Imprimir" and "Exportar" take.
#pragma once

#include "purchases/requisicion_proveedor.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class VistaHoja;

class FrmDetSolProv : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetSolProv(QWidget* parent = nullptr);
    ~FrmDetSolProv() override;

    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QPushButton* cmdDA;
    QComboBox* cmbStatus;
    QTreeWidget* Lista;
    VistaHoja* fpReporte;
    Hoja& reporte() { return *reporte_; }
    FiltrosReqProveedor filtros() const;

public slots:
    void VerReporte();
    void abrir_requisicion(int fila);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Hoja> reporte_;
    bool abierto_ = false;
};

}  // namespace morvel
