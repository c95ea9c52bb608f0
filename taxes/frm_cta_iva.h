// "Cuentas Contables para IVA": the six accounts of the monthly IVA closing entry.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmCtaIva : public QDialog {
    Q_OBJECT
public:
    explicit FrmCtaIva(QWidget* padre = nullptr);

    QLineEdit* txtDF;
    QLineEdit* TxtCf;
    QLineEdit* TxtIr;
    QLineEdit* txtIp;
    QLineEdit* TxtEf;
    QLineEdit* txtRa;
    QLabel* lblC1[6];
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

    void cargar_cuentas_iva();
    void guardar_cuentas_iva();
    // The account search for a box; the focus then moves to the next one.
    void buscar_cuenta(int indice);
    void mostrar_descripcion(int indice);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* cajas_[6] = {};
};

}  // namespace morvel
