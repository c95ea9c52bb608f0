// The header fields that the voucher form FrmIngEgr and the transfer form FrmTransferencia share:
// the account pairs (names and, in a hidden twin, codes), the payment forms, the beneficiary
// kinds and the works list.
#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

namespace morvel {

// The shared controls, each named as the forms name it. A form derives from this block and
// creates its controls with crear_campos_movimiento.
struct CamposMovimiento {
    QComboBox *cmbBancoE = nullptr, *cmbBancoEID = nullptr, *cmbBancoI = nullptr, *cmbBancoIID = nullptr;
    QComboBox *cmbFp = nullptr, *cmbClasificacion = nullptr, *cmbObras = nullptr;
    QCheckBox* chkDTPFecha = nullptr;  // the date picker's box: unticked means no date
    QDateEdit* DTPFecha = nullptr;
    QLineEdit *txtNroDepCh = nullptr, *txtcodBenef = nullptr, *txtDescBenef = nullptr, *txtconcepto = nullptr;
    QLineEdit *txtMonto = nullptr, *txtcompEgr = nullptr;
    QCheckBox *chkrecargo = nullptr, *chkDiferido = nullptr, *ChkEndosable = nullptr;
};

// Creates the block in the form (the code twins hidden, the date today and unticked, the payment
// forms with "TF" when `con_igtf`).
void crear_campos_movimiento(QWidget* formulario, CamposMovimiento& c, bool con_igtf);
// With payment form "CH", an empty movement number and a paying account chosen, proposes that
// account's lowest free cheque: plain digits, or eight digits with leading zeros (`con_ceros`).
void proponer_cheque(CamposMovimiento& c, bool con_ceros);
// The check of a cheque's number: with payment form "CH", an empty number shows "Debe especificar
// un número de movimiento" and a number the paying account has already issued shows the
// existing movement (existe_cheque_registrado); false in both cases. Other forms pass.
bool numero_cheque_aceptable(const CamposMovimiento& c);
// Runs that check whenever the user leaves txtNroDepCh while `es_nuevo` answers true (a new
// expense movement), and puts the focus back on the box when it fails.
void vigilar_numero_cheque(CamposMovimiento& c, std::function<bool()> es_nuevo);
// Fills both account pairs and the works list (database errors reach the caller).
void llenar_listas_movimiento(CamposMovimiento& c);

// The payment forms in their order; the transfer's list leaves out "TF" (the IGTF expense).
void llenar_formas_pago(QComboBox* combo, bool con_igtf);
// "Clientes", "Proveedores", "Trabajador", "Otros" (the position is tipo_benef).
void llenar_clasificacion_beneficiario(QComboBox* combo);
// The bank accounts and cash boxes in both combos of a pair, an empty entry first; the names
// combo moves the codes combo along.
void llenar_cuentas(QComboBox* nombres, QComboBox* codigos);
// Selects the account code in the pair.
void elegir_cuenta(QComboBox* nombres, QComboBox* codigos, const QString& codigo);
// "(Seleccione)" and the open works, each with its obr_id 500 blanks to the right.
void llenar_obras(QComboBox* combo);
// The obr_id of the chosen works, 0 for "(Seleccione)".
int obra_elegida(const QComboBox* combo);
// Selects the works of the id (the first entry for 0).
void elegir_obra(QComboBox* combo, int id);

}  // namespace morvel
