// "Comprobante Persona Natural": a worker's ISLR withholding certificate for the month of the
// handed date, or the year up to it.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmCompPN : public QDialog {
    Q_OBJECT
public:
    explicit FrmCompPN(QWidget* padre = nullptr);
    ~FrmCompPN() override;

    QCheckBox* ChkTodos;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    void inicializar_datos();

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
