// "Retención Municipal": the municipal withholding voucher of a supplier, previewed, printed,
// exported or doubled on its sheet.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmISLR2 : public QDialog {
    Q_OBJECT
public:
    explicit FrmISLR2(QWidget* padre = nullptr);
    ~FrmISLR2() override;

    QCheckBox* chkcopiar;
    QPushButton* cmdVp;
    QPushButton* cmdExcel;
    QPushButton* cmdSalir;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    int lineas() const { return lineas_; }

private:
    void cargar();
    std::unique_ptr<Hoja> hoja_;
    int lineas_ = 0;
};

}  // namespace morvel
