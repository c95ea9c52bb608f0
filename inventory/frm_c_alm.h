// The warehouse record "Almacén": creates, edits and deletes one warehouse (alm_art). It works on
// traspaso().almacen_actual (0: a new warehouse, whose id is left there after the save).
#pragma once

#include <QDialog>
#include <QLabel>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvel {

// A label that acts on a click ("Avanzado>>").
class EtiquetaBoton : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void pulsada();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class FrmcAlm : public QDialog {
    Q_OBJECT
public:
    explicit FrmcAlm(QWidget* padre = nullptr);

    QLineEdit* txtDescrip;
    QLineEdit* txtUbicacion;
    QComboBox* cmbTipo;
    QLineEdit* txtCC;
    QLabel* lblccCxc;
    QComboBox* cmbSucursal;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdUbicacion;
    QPushButton* cmdSalir;
    EtiquetaBoton* Label4;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cargar();
    void guardar();
    void eliminar();
    void buscar_cuenta();
    void mostrar_cuenta();
};

}  // namespace morvel
