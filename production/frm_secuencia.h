// "Posibles Secuencias": the formulas that must run, branch by branch, before the formula of the
// main order (produccion_batch) can run.
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmSecuencia : public QDialog {
    Q_OBJECT
public:
    explicit FrmSecuencia(QWidget* padre = nullptr);
    ~FrmSecuencia() override;

    VistaHoja* fpBatch;
    QPushButton* cmdSalir;
    Hoja& lista() { return *hoja_; }

public slots:
    void cargar_secuencias();

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
