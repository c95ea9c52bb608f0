// The cheque of an expense movement with its payment voucher, printed at the positions (in
// millimetres) kept for the paying account in cuentas_bancarias.
#pragma once

#include <QDate>
#include <QString>

class QPagedPaintDevice;

class QWidget;

namespace morvel {

struct DatosCheque {
    QString cuenta;         // the paying account's code: selects the layout
    double monto = 0;
    QString beneficiario;   // the payee on the cheque
    QDate fecha;
    int id_mov = 0;         // the expense movement whose lines are printed
    QString numero;         // cheque number
    QString texto_cuenta;   // the account as the caller's list shows it
    QString comprobante;    // voucher number
    bool no_endosable = false;
    QString concepto;
    QString codigo_benef;
    QString pagado_a;       // the paid-to name
};

// Paints the cheque and its voucher on the device (a printer, a PDF). False, with nothing
// painted, when the account has no layout row. Throws ErrorBD on a database failure.
bool imprimir_cheque_comprobante(QPagedPaintDevice& destino, const DatosCheque& d);

// Prints on the printer chosen for documents (impresora_actual()) once for every copy its
// settings ask for, each copy a job of its own; gives the copies printed. A failure is reported
// in the warning box and ends the copies (the movement stays saved).
int imprimir_cheque_comprobante(const DatosCheque& d);

// A payment's cheque with its voucher: the printer set-up for no document type (the shared
// document type is put back to `tipo_documento` afterwards), "Impresión Cancelada" when the user
// cancels it, else the copies printed with the supplier's name as the paid-to name.
void imprimir_cheque_pago(QWidget* formulario, DatosCheque d, const QString& tipo_documento);

// The lines of a description as the voucher prints it, in upper case: a long one wrapped at
// most 45 characters a line, broken at the last blank.
QStringList partir_descripcion_cheque(const QString& descripcion);

}  // namespace morvel
