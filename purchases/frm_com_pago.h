// Payment commitments: FrmComPago ("Compromisos de Pagos") shows one commitment with its
// schedule, FrmDetCom lists them by type and period, FrmReaPag ("Realizar Pagos") pays unpaid
// instalments through an expense voucher.
#pragma once

#include "purchases/compromisos.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmComPago : public QDialog {
    Q_OBJECT
public:
    explicit FrmComPago(QWidget* padre = nullptr);

    QLineEdit *txtId, *txtDes, *txtPrecio, *txtinicial, *txtGAA, *txtMeses, *txtporc1, *txtint1, *txtIMes, *txtIMonto;
    QLineEdit *txtccDebe, *txtCCHaber, *txtccInt, *txtTotal, *txtMens;
    QComboBox *cmbclas, *cmbmod;
    QCheckBox *ChkCf, *chkPer;
    QLabel* blbInteres;
    QDateEdit* DTPDesde;
    QTreeWidget* lista;
    QMenu* menu;
    QPushButton *cmdtA, *cmdAceptar, *cmdEli, *cmdAmortiza, *cmdImportar, *cmdDep, *CmdSalir;

    int validar_renglon();
    std::vector<CuotaCompromiso> cuotas() const;

public slots:
    void aceptar();
    void eliminar();
    void reajustar();
    void importar();
    void asociar_cuota();
    void liberar_cuota_seleccionada();
    void recalcular();  // leaving a figure box
    void elegir_centro_costo();  // click on "C.C Intereses"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Enter or F4 in "C.C. Debe" / "C.C Intereses": the account from the chart's search; the
    // focus then moves on ("C.C Intereses", then "Aceptar").
    void buscar_cuenta(QLineEdit* caja);

private:
    void cargar_compromiso(int id);
    void cargar_tipos_compromiso();
    void mostrar_cuotas(const std::vector<CuotaCompromiso>& c);
    bool puede_modificar();
    int numero() const;
    double numero_caja(QLineEdit* c, bool cero_si_no = false) const;
    void calcular_cuota_fija_form();
    void generar_capital_fijo_form();
};

class FrmDetCom : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetCom(QWidget* padre = nullptr);

    QComboBox* CmbClas;
    QDateEdit *DTPDesde, *DTPHasta;
    QPushButton *cmdDA, *cmdMA, *cmdMS;
    QTreeWidget* Lista;

    void inicializarLista();

public slots:
    void VerReporte();
    void abrir();
};

class FrmReaPag : public QDialog {
    Q_OBJECT
public:
    explicit FrmReaPag(QWidget* padre = nullptr);

    QComboBox* cmbCompromiso;
    QTreeWidget* lista;
    QPushButton *cmdPagar, *cmdSalir;

public slots:
    void cargar_cuotas_pendientes();
    void pagar();

private:
    std::vector<CuotaPendiente> cuotas_;
};

}  // namespace morvel
