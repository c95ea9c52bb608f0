// "Resumen ISLR": the ISLR withholdings of a period on sales or purchases (with the payroll on
// request), their liquidation into an expense voucher and the month's declaration file.
#pragma once

#include "core/ui/marco_reporte.h"
#include "taxes/resumen_islr.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;

class FrmRepIslr : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepIslr(QWidget* padre = nullptr);

    QComboBox* cmbModulo;
    QComboBox* cmbRet;
    QCheckBox* chkTodos;
    QDateEdit* DtpF1;
    QDateEdit* dtpF2;
    QCheckBox* chkGrupo;
    QPushButton* cmdAnuladas;
    QLineEdit* txtRuta;
    QPushButton* cmddir;
    QPushButton* cmdXmlRet;
    QPushButton* cmdLiquidar;

    // The filters as the controls show them now.
    FiltroResumenIslr filtro_actual() const;
    // "Liquidar": the purchases of this form's last build (its current filters when it has not
    // been built), the payroll of the range shown now; opens the expense voucher.
    void liquidar();
    // Opens the ISLR voucher of a purchase row.
    void abrir_fila(int fila);

private:
    void llenar(Hoja& h);
    void elegir_carpeta();
    std::optional<FiltroResumenIslr> ultimo_filtro_;
};

}  // namespace morvel
