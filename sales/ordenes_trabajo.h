// Work orders made from a saved sales document: the order already linked to a document, the
// creation of a new one with its log row and its link, and the lookup of an order by the unique
// identifier it was inserted with.
#pragma once

#include <QString>

namespace morvel {

// The work order linked to the sales document tipo/numero (its `id_ot`) when that order still
// exists in `enc_ot`; 0 otherwise, and 0 when the lookup fails.
qlonglong buscar_orden_trabajo_documento(const QString& tipo, const QString& numero);

// The `eot_id` of the order inserted with the identifier vid; 0 when none or on failure.
qlonglong buscar_orden_trabajo_por_vid(const QString& vid);

struct OrdenTrabajoCreada {
    qlonglong id = 0;
    QString error;  // empty on success, else why nothing was written
};

// Creates, in one transaction, the order "PENDIENTE" for the client of the document (proveedor is
// the client's type letter, "|" and the client's code), its log row and the document's link.
// Any failure, and a new order that cannot be found again, rolls everything back.
OrdenTrabajoCreada crear_orden_trabajo_desde_documento(const QString& tipo, const QString& numero,
                                                       const QString& proveedor, const QString& usuario);

}  // namespace morvel
