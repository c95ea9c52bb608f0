// The purchase form's drop-down actions that write a stored document's header: the ISLR
// declaration mark, the expense relation and the manual closing. Each answers whether the
// document was there to change (a key typed but never saved changes nothing and is not reported
// as done); errors reach the caller (ErrorBD).
#pragma once

#include <QDate>
#include <QString>

class QObject;

namespace morvel {

struct ClaveCompra {
    QString tipo, numero, proveedor;
};

// dislr := the SQL true value when `marcar`, else 0.
bool marcar_declaracion_islr(const ClaveCompra& k, bool marcar);
// id_rel := the relation when above 0, else Null.
bool asociar_relacion_gastos(const ClaveCompra& k, int relacion);
// status "CERRADO" with its date and reason, and the audit row naming who authorised it, in one
// transaction.
bool cerrar_compra_manual(const ClaveCompra& k, const QDate& fecha, const QString& motivo, const QString& autorizado,
                          const QObject* formulario);

}  // namespace morvel
