// "Asientos Automáticos": the pending records of a module and month, ticked and posted to the
// journal through the posting engine (accounting/contabilizacion.h).
#pragma once

#include "accounting/contabilizacion.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmAsiAut : public QWidget {
    Q_OBJECT
public:
    explicit FrmAsiAut(QWidget* padre = nullptr);

    QComboBox* cmbModulo = nullptr;
    QComboBox* cmbMov = nullptr;
    QLineEdit* txtAnio = nullptr;
    QComboBox* cmbCB = nullptr;
    QComboBox* cmbidcb = nullptr;  // hidden: the bank-account codes, in step with cmbCB
    QCheckBox* chkRet = nullptr;
    QCheckBox* ChkNR = nullptr;
    QCheckBox* chkCuentas = nullptr;
    QCheckBox* chkDiario = nullptr;
    QCheckBox* chkTodos = nullptr;
    QPushButton* cmdProcesar = nullptr;
    QPushButton* cmdReajuste = nullptr;
    QTreeWidget* Lista = nullptr;
    // The readjustment's walk of the last line it readjusted (shown with "Almacenes").
    QTableWidget* fpLista = nullptr;
    QLabel* lblNroMov = nullptr;
    QLabel* lblError = nullptr;
    QLabel* lblProcesando = nullptr;
    QLabel* pLogo = nullptr;

public slots:
    // Lists the chosen module and period again (also the main window's "Ver (F5)").
    void VerReporte();

public:
    // The click of "Procesar": the checks, then the posting of the ticked rows.
    void procesar();
    // Posts the ticked rows of the list with the module and period of the last listing.
    void procesar_asientos_modulo();
    bool procesando() const { return procesando_; }
    // "ReAjustar": the average costs of every listed stock movement rebuilt, then listed again.
    void reajustar();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void cambio_modulo();
    // Whether the list on display was made for the module, month and year now in the boxes.
    bool lista_al_dia() const;
    void abrir_documento(QTreeWidgetItem* item);
    // Double-click of a contribution row: its new amount, asked, checked and stored.
    void cambiar_monto_aporte(const FilaPendiente& f);
    void limpiar_lista();
    void mostrar_reajuste(const EstadoReajuste& e);

    bool listado_ = false;
    int modulo_listado_ = 0;
    int mes_listado_ = 0;
    QString anio_listado_;
    QString modulo_texto_;
    PeriodoContable periodo_;
    std::vector<FilaPendiente> filas_;
    bool procesando_ = false;
};

}  // namespace morvel
