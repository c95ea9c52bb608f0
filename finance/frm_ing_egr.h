// FrmIngEgr ("Ingreso/Egreso"): the bank and cash voucher. The opener sets the shared values
// (traspaso().banco_desde_asiento: income side when not 0; pago_desde_asiento not 0: show the
// stored movement contexto_menu().banco_movimiento; banco_cuenta: the account; the lines in
// contexto_menu().retenciones_documento) and shows it modally. After a new voucher is saved
// banco_movimiento holds its id; it stays 0 when nothing was saved.
#pragma once

#include "finance/campos_banco.h"
#include "finance/comprobantes_banco.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmIngEgr : public QDialog, public CamposMovimiento {
    Q_OBJECT
public:
    explicit FrmIngEgr(QWidget* padre = nullptr);

    QLabel *Label1, *Label2, *Label8, *Label11, *lblid;
    QLabel* lblCC;  // "Comprobante # " and the journal entry of a posted stored movement
    QLineEdit *txtCodigo, *txtDescrip, *txtDebe;
    // Hidden: the keys of the line taken for editing (stored line, movement, document type and
    // number, supplier, worker).
    QLineEdit *txtidReg, *txtIdMov, *txtTd, *txtNumdoc, *txtcodprov, *txtidtrab;
    QCheckBox* ChkValidar;  // fills the payroll lines' accounts from their workers
    QComboBox* cmbCC;  // the line's cost centre: an empty first entry, then the ids as item data
    QPushButton* cmdaddl;
    QTreeWidget* Lista;
    QToolBar* Toolbar1;

    // The toolbar's actions.
    void guardar_comprobante();
    void anular_movimiento_banco();
    void eliminar_movimiento_banco();
    void reimprimir_comprobante();
    void ver_igtf_movimiento();
    // Corrections of the stored movement by its captions: the account (Label1 expense, Label2
    // income), the beneficiary as the fields hold it (Label8), the expense voucher number (Label11).
    void corregir_cuenta(bool de_egreso);
    void corregir_beneficiario();
    void corregir_comprobante();
    // The observation and second beneficiary (Label7), after a supervisor key; saved with the voucher.
    void informacion_adicional();

    bool ingreso() const { return ingreso_; }
    // The voucher as the form holds it.
    Comprobante comprobante() const;
    // Fills cmbCC with the cost centres (an empty first entry, selected).
    void combo_cc();
    void agregar_linea(const QString& cuenta, const QString& descripcion, double monto, const QString& tipo_doc = {},
                       const QString& numero = {}, const QString& codprov = {}, const QVariant& centro_costo = {});

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool event(QEvent* evento) override;
    // the opener's menu code is back in place when the form closes
    void done(int resultado) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void cargar();
    // The line entry: "+" adds the line or writes back the one taken by a double click; Delete
    // on the list removes the selected one after a question; leaving the account code fills the
    // description; the payroll validation gives lines "worker name/concept" their account.
    void tomar_linea(QTreeWidgetItem* item);
    void quitar_linea();
    void describir_linea();
    void validar_nomina();
    bool puede_corregir();
    ClaseMovimiento clase() const;
    void mostrar_movimiento(int id_mov);
    void recalcular_total();
    void deshacer(bool eliminar);
    void agregar_desde_campos();
    // The printout of the shown expense: the cheque for "CH", else the printable voucher. A
    // reprint pays another payee by its registered name; a new voucher pays the name typed.
    void imprimir(double total, bool reimpresion);

    QString menu_opener_;  // menu_codigo_actual() when the form opened
    bool ingreso_ = false;
    int id_mov_ = 0;
    QString documento_origen_tipo_, documento_origen_numero_;
    QString id_benef2_, beneficiario2_;
    bool cargado_ = false;
    int renglon_en_edicion_ = 0;  // 1-based position of the line taken for editing, 0 for a new one
    PasoAlGuardar paso_;  // the opener's step saved with a new expense (paso_al_guardar_egreso)
};

}  // namespace morvel
