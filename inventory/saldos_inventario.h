// Monthly stock balances: the movements of each month summed per article, warehouse, location,
// lot and confirmation (saldo_inv), for the months listed in saldo_inv_periodo. The stock, the
// stock value and the average entry cost at a date add the balances of the months before the
// date's month to the movements since, so a company with years of movements is not read line by
// line.
//
// The balances stay current through triggers on the movement lines and headers (see
// crear_disparadores_saldos in core/db/mantenimiento.h): any change of a movement of a month
// removes that month from saldo_inv_periodo, and it is built again the next time a date after it
// is asked. Without those triggers no balance is used.
#pragma once

#include <QDate>

namespace morvel {

// The months whose balances a query may use: [inicio, corte), `meses` of them (0: none).
struct CoberturaSaldos {
    QDate inicio;
    QDate corte;
    int meses = 0;
    // No movement header at all when the cover was looked for: every stock at any date is then 0
    // and every grouped figure empty, with nothing to read.
    bool sin_movimientos = false;
};

// Makes sure the balances of every month from the first movement's month to the month before the
// day after `fecha` are built, building the missing ones (each in its own transaction), and tells
// which months the query may use. Inside an open transaction nothing is built, and any missing
// month means no balance is used. Errors give an empty cover (the stock is then read from the
// movements). With `mirar_disparadores` false the balance triggers are taken as present, not
// looked up (the caller has just seen them, and its read over the cover checks them again).
CoberturaSaldos preparar_saldos_inventario(const QDate& fecha, bool mirar_disparadores = true);

// The months of that cover already built, building none: from the first movement's month up to
// the first month not built (its cut), the whole cover of preparar_saldos_inventario when none is
// missing. Empty when the first month is not built, and as preparar_saldos_inventario (no
// triggers, no movement, errors). With `mirar_disparadores` false the triggers are not looked up
// (on MariaDB the look costs more than the rest): the caller checks them in the first statement it
// reads over the cover, as over a cover kept from an earlier read.
CoberturaSaldos saldos_inventario_construidos(const QDate& fecha, bool mirar_disparadores = true);

// The cover of an earlier date `fecha` inside the cover `mayor` that preparar_saldos_inventario
// gave for a later date: the months of `mayor` before the month after `fecha`'s day, as
// preparar_saldos_inventario(fecha) would give them without asking the database again (empty when
// `mayor` is, or when `fecha` falls before its first month).
CoberturaSaldos cobertura_anterior(const CoberturaSaldos& mayor, const QDate& fecha);

// Builds the balances of the month that begins on `desde` (its first day). False when it could not
// (another workstation building it, a database user without write rights).
bool construir_saldo_mes(const QDate& desde);

// Drops every balance, so they are built again from the movements (the stock repair).
void descartar_saldos_inventario();

// For a routine that has just written many movements (a batch posting, a file load, a repair of
// costs), after its unit of work: builds every month not built from the first movement's month
// through the latest movement's month (today's at the latest), so the first stock query after it
// reads built balances instead of paying for them. Nothing inside an open transaction or without
// the balance triggers; a month that cannot be built is left to the first query that needs it.
void completar_saldos_inventario();

}  // namespace morvel
