// The header fields that the voucher form FrmIngEgr and the transfer form FrmTransferencia share:
// the account pairs (names and, in a hidden twin, codes), the payment forms, the beneficiary
// kinds and the works list.
#pragma once

#include <QString>

class QComboBox;

namespace morvel {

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
