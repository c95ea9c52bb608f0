// Monthly stock balances: the movements of each month summed per article, warehouse, location,
// lot and confirmation (saldo_inv), for the months listed in saldo_inv_periodo. The stock, the
// stock value and the average entry cost at a date add the balances of the months before the
// date's month to the movements since, so a company with years of movements is not read line by
// line.
//
// The balances stay current through triggers on the movement lines and headers (see
// crear_disparadores_saldos in core/db/mantenimiento.h): a new movement line is added to its
// month's balances (a month no line had is listed by its first one), so movements written by any
// routine, a load of years among them, leave their months built; any other change of a movement of
// a month removes that month from saldo_inv_periodo, and it is built again the next time a date
// after it is asked. Without those triggers no balance is used.
#pragma once

#include <QDate>
#include <QElapsedTimer>

namespace morvel {

class Conexion;

// The months whose balances a query may use: [inicio, corte), `meses` of them (0: none).
struct CoberturaSaldos {
    QDate inicio;
    QDate corte;
    int meses = 0;
    // The cut of the date the cover was found for (the first day of the month of the day after
    // it) when the cover is that date's whole cover; invalid for a part of it (one that stops at
    // a month not built). `corte` is that cut, or the month after the latest movement's month
    // when that comes first: the months between hold no movement, and the lines since the cut
    // read their days (none, or those written since), so no such month is built by a read.
    QDate corte_pedido;
    // No movement header at all when the cover was looked for: every stock at any date is then 0
    // and every grouped figure empty, with nothing to read.
    bool sin_movimientos = false;
};

// Makes sure the balances of every month from the first movement's month to the month before the
// day after `fecha` are built, building the missing ones (each in its own transaction), and tells
// which months the query may use; the months after the latest movement's month are left out of
// the cover (see corte_pedido). Inside an open transaction nothing is built, and any missing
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

// The cover preparar_saldos_inventario gave last with months, on the connection and database now
// open, when it is the cover of `fecha` (the same cut); empty otherwise. Kept for the asks of one
// article after another (a list, a report, the lines of a document, the figures shown after a
// load): finding the first movement and the built months again costs more than an article's own
// figure. A read over it counts its months and triggers again, so it never gives another figure;
// one that finds a month or a trigger missing forgets it.
CoberturaSaldos cobertura_preparada(const QDate& fecha);
void olvidar_cobertura_preparada();

// The last look at the balance triggers that found them all, kept for the reads that follow:
// looking them up costs more than an article's own figure on MariaDB (its catalogue of triggers
// is read from the tables' definitions) and a good part of it on SQLite. A change of the schema
// through the same connection makes them be looked up again. On SQLite every statement over the
// balances also reads the schema's version, which moves with any change of the schema by any
// connection (a trigger dropped by another workstation too): the triggers are looked up again,
// in the same statement as the figure, when it moved. MariaDB has no such number: there the
// triggers are looked up again, in the statement of the figure, once kVigenciaDisparadoresMs have
// passed since the last look, so a trigger dropped by another workstation sends the reads back
// to the lines within that time.
constexpr qint64 kVigenciaDisparadoresMs = 200;
struct DisparadoresVistos {
    quint64 marca = 0;     // Conexion::marca_esquema() of the connection they were seen through
    qint64 version = -1;   // the schema's version then (SQLite)
    QElapsedTimer visto;   // since when (MariaDB)
};
DisparadoresVistos& disparadores_saldos_vistos();
// Whether the last look still holds for `c` (else the next read looks at them).
bool disparadores_saldos_vigentes(const Conexion& c);

// Builds the balances of the month that begins on `desde` (its first day). False when it could not
// (another workstation building it, a database user without write rights).
bool construir_saldo_mes(const QDate& desde);

// Drops every balance, so they are built again from the movements (the stock repair).
void descartar_saldos_inventario();

// For a routine that has just written many movements (a batch posting, a file load, a repair of
// costs), after its unit of work: builds every month not built from the first movement's month
// through the latest movement's month (today's at the latest) or, when that month ended before
// today's began, through the month before today's, so the first stock query after it reads built
// balances instead of paying for them (the month still running is built only when it holds the
// latest movement and today is its last day). Nothing inside an open transaction or without
// the balance triggers; a month that cannot be built is left to the first query that needs it.
void completar_saldos_inventario();

}  // namespace morvel
