// "Requisición": one requisition in five views (its lines, or its pending request lines by
// department, cost centre, article group or worker); the quantities to request are stored, the
// requisition annulled, and its articles handed to the supplier forms.
#pragma once

#include "purchases/requisiciones.h"

#include <QDate>
#include <QDialog>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolBar;

namespace morvel {

class VistaHoja;

class FrmRequisicion : public QDialog {
    Q_OBJECT
public:
    explicit FrmRequisicion(QWidget* parent = nullptr);
    ~FrmRequisicion() override;

    QComboBox* cmbVista;
    QComboBox* cmbFiltro;
    QComboBox* cmbPedido;
    QLineEdit* txtComen;
    QLabel* lblAnulado;
    QFrame* Frame1;
    QToolBar* Toolbar1;
    VistaHoja* fpLista;
    Hoja& hoja() { return *hoja_; }
    bool anulado() const { return anulado_; }
    QDate fecha_requisicion() const { return fecha_; }

public slots:
    void mostrar_requisicion();
    void imprimir_requisicion();
    void guardar_cantidades_solicitadas();
    void anular_requisicion();
    void proveedor_directo();
    void proveedor_personalizado();
    void abrir_articulo(int fila);

private:
    void cambiar_vista();
    int requisicion() const;
    VistaRequisicion vista() const;
    std::unique_ptr<Hoja> hoja_;
    QDate fecha_;
    bool anulado_ = false;
};

}  // namespace morvel
