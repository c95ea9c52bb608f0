// Corrections of a stored client or supplier made outside the form's save: the identity (type
// letter and number), a client's internal code, address, payment mode and credit days. None asks a
// right or a supervisor key; each runs in one transaction, and the client's identity change leaves
// an audit row. Each asks its confirmation through the user-interface seam and reports; a false
// result means nothing was written.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace morvel {

// The identity typed in a correction: the first character is the type letter, the rest, trimmed,
// the number; a "V" number shorter than nine characters gets leading zeros. False for a text that
// is empty after trimming.
bool separar_identidad(const QString& texto, QString& tipo, QString& codigo);

// Identity of a client: `entrada` is the text typed in the input box. Refuses an identity another
// client has. Rewrites the client, the patient columns of its sales documents, the payments received
// and paid, and the client key of the documents that name it. `al_terminar`, when given, runs once
// the change is stored and before its message (the form empties itself there).
bool cambiar_identidad_cliente(const QString& tipo, const QString& codigo, const QString& entrada,
                               const QString& razon, const QString& titulo, const QObject* formulario,
                               const std::function<void()>& al_terminar = {});
// Identity of the suppliers that hold the identity `tipo` and `codigo` (no key holds it: several
// may), and of the purchase documents that carry it.
bool cambiar_identidad_proveedor(const QString& tipo, const QString& codigo, const QString& entrada);
// Internal code of a client: refused with "Código del cliente ya existe " when another client holds it.
bool cambiar_codigo_cliente(const QString& tipo, const QString& codigo, const QString& nuevo);
// Address of a client, carried into every sales document of the client.
bool cambiar_direccion_cliente(const QString& tipo, const QString& codigo, const QString& nueva);
// Payment mode (position in formas_pago_cliente()), carried into every sales document of the client.
bool cambiar_forma_pago_cliente(const QString& tipo, const QString& codigo, int posicion);
// Credit days (above 0): the due date of the client's pending and approved sales documents moves to
// their issue date plus those days.
bool cambiar_credito_cliente(const QString& tipo, const QString& codigo, int dias);

}  // namespace morvel
