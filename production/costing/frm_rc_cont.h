// "Re-Ajustar Costo Contable": the month's labour and overhead balances spread over the accounts
// the month's stock movements touch, shown in a sheet and posted as one journal entry.
#pragma once

#include "production/costing/reajuste_contable.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmRCCont : public QDialog {
    Q_OBJECT
public:
    explicit FrmRCCont(QWidget* padre = nullptr);
    ~FrmRCCont() override;

    QComboBox* cmbMes;
    QComboBox* cmbAno;
    QLineEdit* txtMo;
    QLineEdit* TxtCf;
    QLineEdit* txtMMO;
    QLineEdit* txtMCF;
    QLabel* pLogo;  // the company logo
    VistaHoja* fpReporte;
    QPushButton* cmdVer;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    Hoja& hoja() { return *hoja_; }
    const Reajuste& reajuste() const { return reajuste_; }

public slots:
    void ver();
    void procesar();

private:
    std::unique_ptr<Hoja> hoja_;
    Reajuste reajuste_;
};

}  // namespace morvel
