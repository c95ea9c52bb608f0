// FrmPagoNomina ("Procesar Pago"): choose a payroll run, review it per worker and concept or
// per account ("Ver"), and pay the checked rows in one batch from a bank or cash account
// ("Procesar"), or one cheque per worker ("Secuencia").
#pragma once

#include "payroll/pagos_nomina.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmPagoNomina : public QDialog {
    Q_OBJECT
public:
    explicit FrmPagoNomina(QWidget* padre = nullptr);

    QComboBox *cmbProceso, *cmbNomina, *cmbProCan, *cmbCBT, *cmbBanco, *cmbidcb, *cmbFp;
    QDateEdit *DTPDesde, *DTPHasta, *dtpFecha;
    QCheckBox *ChkTodos, *ChkResumen, *chkrecargo;
    QPushButton *cmdVer, *cmdSec, *cmdProcesar;
    QLineEdit *txtNroDepCh, *txtcodBenef, *txtDescBenef, *txtTotal;
    QTreeWidget* Lista;
    QLabel* lblProcesando;

    // "Ver": the list and the total of the chosen run.
    void ver();
    // "Procesar": the checks, then the batch payment.
    void procesar();
    // "Secuencia": one cheque per worker of the checked detail rows.
    void secuencia();
    void agregar_renglon_pago(const RenglonPago& r);
    // True when a checked row names the worker without a single payroll line.
    bool validar_trabajador(int id_trabajador) const;
    // Appends the code of every bank account to the paying-account combo.
    void actualizar_bancos();
    // The rows of the list as the payment reads them.
    std::vector<RenglonPago> renglones() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cargar_periodos();
    void buscar_beneficiario();
    SeleccionNomina seleccion() const;
    void reiniciar_pago();

    double total_ = 0;
    SeleccionNomina ultima_;  // the run and filter of the last "Ver"
};

}  // namespace morvel
