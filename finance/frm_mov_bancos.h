// FrmMovBancos ("Movimientos Bancarios"): the ledger of one bank or cash account (its Tag), with
// filters, search, the lines of the chosen movement, reconciliation by hand or from the
// statement file, the statement balance and the totals; the main window's popup menu annuls,
// deletes and unreconciles movements through the invokable slots.
#pragma once

#include "finance/cuentas_banco.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class FrmMovBancos : public QWidget {
    Q_OBJECT
public:
    explicit FrmMovBancos(QWidget* padre = nullptr);

    // Grid columns (from 0): mark, description, date, type, number, bank, amount, id, kind,
    // reconciled, journal entry, paired movement.
    enum Columna { CMarca, CDescripcion, CFecha, CTipoMov, CNumero, CBanco, CMonto, CId, CTipo, CConciliado, CAsiento, CPareja };

    QDateEdit *DTPHasta, *DTPConciliacion;
    QCheckBox *chkCero, *chkVerTodos, *chkConciliados, *chkAut, *ChkMarcar;
    QPushButton *cmdIng, *cmdEgr, *cmdBuscar, *cmdConciliar, *cmdDesconciliar, *cmdImprimir, *CmdArchivo;
    QRadioButton *OptTodos, *OptIng, *OptEgr;
    QComboBox *cmbClasificacion, *cboCol;
    QLineEdit *txtcodBenef, *txtDescBenef, *txtBuscar, *txtTotalSel;
    QLineEdit *txtSaldoLM, *txtIngresoSC, *txtEgresoSC, *txtBanco, *txtSaldoRB, *txtSaldoA, *txtSaldo;
    QLabel* lblProcesar;
    QTableWidget* fpLista;
    QTreeWidget* Listadet;

    QString cuenta() const;
    void calcular_total_seleccionado();
    void guardar_saldo_estado_cuenta();
    void conciliar();
    void desconciliar();
    void buscar();

public slots:
    void VerReporte();
    void imprimir();
    void mn_anular_Click(long id, QString tipo);
    void mn_eli_Click(long id, QString tipo);
    void mn_desc_Click(long id, QString tipo);
    void mn_eli_saldoini_Click(long id, QString tipo);

protected:
    bool event(QEvent* e) override;
    void activar();
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cargar_movimientos();
    void elegir_fila(int fila);
    // The row becomes the chosen movement (its id, kind and origin handed over); returns its kind.
    QString fijar_movimiento_elegido(int fila);
    void abrir_fila(int fila);
    void nuevo_comprobante(bool ingreso);
    void deshacer(long id, const QString& tipo, bool eliminar);
    void buscar_beneficiario();
    void nombre_beneficiario_codigo();
    void recalcular_diferencia();
    std::vector<MovimientoMarcado> marcados() const;

    int ultimo_encontrado_ = -1;  // the row last found by the search; -1 none
    bool cargando_ = false;
    bool mostrado_ = false;
    bool activando_ = false;
    bool en_carga_ = false;    // the list is loading
    bool otra_carga_ = false;  // a load asked for during the load, to follow it
};

}  // namespace morvel
