// The header fields that the voucher form FrmIngEgr and the transfer form FrmTransferencia share:
// the account pairs (names and, in a hidden twin, codes), the payment forms, the beneficiary
// kinds and the works list.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStatusBar;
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
    // A chart-of-accounts code with its description in the label: a look-up aid, never stored.
    QLineEdit* txtCC = nullptr;
    QLabel* lblDescripcc = nullptr;
    QStatusBar* Barra = nullptr;
    // 7 while txtcodBenef has the focus, 0 once another header field has gained it (the
    // transfer form's Enter handling reads it).
    int campo_con_foco = 0;
    // The proposed cheque number is written with eight digits (the transfer form) rather than
    // plainly (the voucher form).
    bool cheque_con_ceros = false;
};

// When the "No Endosable" box writes the user's choice to the registry: on each click, with its
// new value (the voucher form), or each time the user moves into it, with the value it has then, so
// that a change is written on the next visit (the transfer form).
enum class GuardarNoEndosable { AlMarcar, AlEntrar };
// Creates the block in the form (the code twins hidden, the date today and unticked, the payment
// forms with "TF" when `con_igtf`).
void crear_campos_movimiento(QWidget* formulario, CamposMovimiento& c, bool con_igtf,
                             GuardarNoEndosable no_endosable = GuardarNoEndosable::AlMarcar);
// With payment form "CH", the paying account's list shown (an expense) and an empty movement
// number, proposes the paying account's lowest free cheque, 0 when none is left: plain digits,
// or eight digits with leading zeros (c.cheque_con_ceros).
void proponer_cheque(CamposMovimiento& c);
// The check of a cheque's number: with payment form "CH", an empty number shows "Debe especificar
// un número de movimiento" and a number the paying account has already issued shows the
// existing movement (existe_cheque_registrado); false in both cases. Other forms pass.
bool numero_cheque_aceptable(const CamposMovimiento& c);
// Runs that check whenever the user leaves txtNroDepCh while `es_nuevo` answers true (a new
// expense movement), and puts the focus back on the box when it fails.
void vigilar_numero_cheque(CamposMovimiento& c, std::function<bool()> es_nuevo);
// On leaving the payment form: with "EF" and an empty movement number, the next cash number
// (counter corefec, taken at once so that two workstations never share it; the counter keeps the
// number's value without its leading zeros, and starts at 0 when it held none).
void proponer_numero_efectivo(CamposMovimiento& c);
// The beneficiary's name by the classification's position (0 clients "V 123", 1 suppliers,
// 2 workers, 3 other payees) and the code as typed. Empty when nothing has that code; no value
// when the code cannot be used (a client text shorter than two characters, a worker or payee
// code that is not a number), so that the name is left as it was.
std::optional<QString> nombre_beneficiario_clasificado(int clasificacion, const QString& codigo);
// On leaving txtcodBenef with a code: the name of the beneficiary into txtDescBenef.
void completar_nombre_beneficiario(CamposMovimiento& c);
// The catalogue search of the beneficiary (FrmBusAsi, by the classification); the answer goes
// into txtcodBenef ("V 123" for clients); a search closed without a choice leaves it empty
// (a client's type letter alone when the search kept one).
// The search kind in use before is restored.
void buscar_beneficiario(CamposMovimiento& c);
// The catalogue search of an account of the chart that takes movements, started with the box's
// text; the chosen code (empty for an abandoned search) goes into the box.
void buscar_cuenta_contable(QLineEdit* caja);
// Wires the shared header's keys and focus: the beneficiary hint, Enter/F4 search and F5 payee
// master, the name on leaving the code; txtCC's search and description; the cash number, then
// the cheque number, on leaving the payment form. After a search the focus goes to `despues_beneficiario` /
// `despues_cuenta`. `activo` answers whether the form is ready (its load finished).
void atender_campos_movimiento(CamposMovimiento& c, QWidget* despues_beneficiario, QWidget* despues_cuenta,
                               std::function<bool()> activo);
// The observation and second beneficiary of the movement (click on the concept's caption): after
// a supervisor key, the audit row of the entry and the dialog FrmIConf; "Aceptar" leaves the
// edit in `id_benef2`, `beneficiario2` and traspaso().texto_pasado for the next save.
void editar_informacion_adicional(QWidget* formulario, int id_mov, const QString& concepto, const QString& beneficiario,
                                  QString& id_benef2, QString& beneficiario2);
// A number typed by the user written back plainly: no grouping, decimal comma, "0" for an
// empty or unreadable text.
QString numero_plano_caja(const QString& texto);

// The currency values of the movement (click on the amount's caption): the amount, the module
// ("Ingresos" / "Egresos") and the stored movement's id handed to the currency dialog FrmMM, shown
// modally. Without a date, `aviso_sin_fecha` is shown instead.
void mostrar_monedas_movimiento(CamposMovimiento& c, const QString& modulo, int id_mov, const QString& aviso_sin_fecha);

// Fills both account pairs and the works list, only the open works or all of them (database
// errors reach the caller).
void llenar_listas_movimiento(CamposMovimiento& c, bool obras_abiertas = true);

// The payment forms in their order; the transfer's list leaves out "TF" (the IGTF expense).
void llenar_formas_pago(QComboBox* combo, bool con_igtf);
// "Clientes", "Proveedores", "Trabajador", "Otros" (the position is tipo_benef).
void llenar_clasificacion_beneficiario(QComboBox* combo);
// The bank accounts and cash boxes in both combos of a pair, an empty entry first; the names
// combo moves the codes combo along.
void llenar_cuentas(QComboBox* nombres, QComboBox* codigos);
// Selects the account code in the pair.
void elegir_cuenta(QComboBox* nombres, QComboBox* codigos, const QString& codigo);
// "(Seleccione)" and the open works (or every works), each with its obr_id 500 blanks to the right.
void llenar_obras(QComboBox* combo, bool solo_abiertas = true);
// The obr_id of the chosen works, 0 for "(Seleccione)".
int obra_elegida(const QComboBox* combo);
// Selects the works of the id (the first entry for 0); a works the list does not hold (one
// finished since) is added to it, so that the movement keeps it when it is saved again.
void elegir_obra(QComboBox* combo, int id);

}  // namespace morvel
