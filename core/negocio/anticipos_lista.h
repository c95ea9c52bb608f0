// The advances of a client or supplier held in cash boxes, with the movements that used them, and
// the fiscal credit notes of a party that are still to become advances.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

// One row of the advance list: an advance (positive) or a use of advances (negative), with the
// running balance after it.
struct RenglonAnticipo {
    QDate fecha;
    QString descripcion;
    QString caja;
    double monto = 0;
    double saldo = 0;
    QString modulo;  // "Egresos" or "Ingresos": the kind of movement the row comes from
    int id_mov = 0;  // its movement (the highest of a supplier's grouped advances)
};
// Client mode (`cliente` true, `parte` = type letter, one blank, code): the expense movements in
// the client's favour on cash boxes (one row per movement, migrated ones left out) and the income
// lines from the client there (not 0, not of an expense relation). Supplier mode (`parte` =
// codprov): the income movements charged to the supplier on cash boxes, grouped, and the expense
// lines paid to the supplier there (those of an expense relation only when `incluir_relaciones`).
// In date order. Errors reach the caller.
std::vector<RenglonAnticipo> listar_anticipos(bool cliente, const QString& parte, bool incluir_relaciones);

// One fiscal credit note of a party and the movement that turned it into an advance (0 none).
struct NotaCreditoAnticipo {
    QString tipo_doc;
    QString numero;
    QString aplicado_a;  // type and number of the document it applies to
    QDate fecha;
    double total = 0;
    int id_mov = 0;
};
// The party's fiscal credit notes that are not annulled, newest first, once per movement that
// names the note (client mode: expense movements by type and number; supplier mode: income
// movements by type, number and supplier). Errors reach the caller.
std::vector<NotaCreditoAnticipo> notas_credito_anticipo(bool cliente, const QString& parte);

}  // namespace morvel
