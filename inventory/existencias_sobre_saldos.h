// The stock of several articles at one or two dates with each one's latest priced entry, the
// stock of one article before a movement in a warehouse, and the whole stock of several articles:
// read over the monthly balances built and the lines since where those give the very figures of
// the pass over every line, else in one pass over the articles' lines.
#pragma once

#include "inventory/existencia_fecha.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace morvel {

// The stock by day of several articles (as existencias_totales_por_dia_articulos up to `hasta`)
// and each one's latest priced entry on or before `fecha` (the first the cost lookup finds: latest
// movement date, then highest line id), in one pass over their movements (a server's statement;
// not for SQLite). The days are given only when every line the stock counts holds a whole
// quantity and the whole stock moved stays far below 2^53: each day's sum, and the stock summed
// from the days in any order, is then exact, the very figure of the grouped read. Otherwise
// `exactas` is false and the caller reads the days with existencias_totales_por_dia_articulos.
// Errors reach the caller (ErrorBD).
struct UltimaEntradaArticulo {
    QString codigo;  // the line's own code
    int mid_id = 0;
    double precio_prom = 0;
    QVariant fecha;  // the movement's date as stored
    int mi_id = 0;
};
struct ExistenciasYEntradas {
    bool exactas = false;
    std::vector<ExistenciaDiaArticulo> dias;  // when exactas
    std::vector<UltimaEntradaArticulo> entradas;
    QStringList fraccionarios;  // the codes (as stored) of counted lines that are not whole
};
ExistenciasYEntradas existencias_y_ultimas_entradas(const QStringList& codigos, const QDate& hasta, const QDate& fecha);
// The same pass for a caller that asks the stock at two dates only: each article's whole stock
// (as existencia_total_articulo_a_fecha) at `fecha` and at `otra`, grouped by article instead of
// by day, and its latest priced entry on or before `fecha` (as above). The stocks are given only
// when every line the stock counts up to the later date holds a whole quantity and the whole stock
// moved stays far below 2^53: each is then exact, the very figure of any order of addition of the
// lines or of the days (`exactas`; otherwise the caller reads the days apart). A server's
// statement; not for SQLite. Errors reach the caller (ErrorBD).
struct ExistenciaDosFechas {
    QString codigo;  // as stored (one spelling of each code, as the database groups them)
    double en_fecha = 0, en_otra = 0;
};
struct ExistenciasDosFechasYEntradas {
    bool exactas = false;
    std::vector<ExistenciaDosFechas> existencias;  // when exactas
    std::vector<UltimaEntradaArticulo> entradas;
    QStringList fraccionarios;  // the codes (as stored) of counted lines that are not whole
};
ExistenciasDosFechasYEntradas existencias_a_dos_fechas_y_ultimas_entradas(const QStringList& codigos, const QDate& fecha,
                                                                          const QDate& otra);
// The figures of existencias_a_dos_fechas_y_ultimas_entradas (given exact) read over the monthly
// balances built: the articles' balances of the months before the earlier date's month and their
// lines since, on either back end, so that one document's read does not grow with the articles'
// history. nullopt when the balances cannot give the very figures of the pass over every line (no
// month built before the date, a balance or line not known whole, a month or trigger missing
// meanwhile, a code a server's list may not reach): the caller then reads the lines.
std::optional<ExistenciasDosFechasYEntradas> existencias_a_dos_fechas_sobre_saldos(const QStringList& codigos, const QDate& fecha,
                                                                                 const QDate& otra);
// The average cost calcular_costo_promedio_anterior(codigo, fecha, ..., mi_id) takes from the
// article's latest priced entry on or before the date, read over the monthly balances and the lines
// since (dos_fechas_sobre_saldos' latest entry): given only when those tell it exactly and it is
// not under header number `mi_id` nor 0 (the lookup would then pass over it); nullopt otherwise
// (the caller asks the lookup).
std::optional<double> promedio_ultima_entrada_sobre_saldos(const QString& codigo, const QDate& fecha, int mi_id);
// The stock of one article in warehouse `almacen` (in every warehouse when it is not above 0) up
// to the day `fecha`, as a production movement counts it (every line whose header's confirmation
// is not 0 and whose location exists; no warehouse table, no branch), less what the lines of that day under headers numbered above `mi_id` move:
// the balances of the months built before the date's month and the lines of the months among them
// not built (changed by a backdated movement since, up to 12 runs of them) and of those since the
// last one built, in one statement, read through the headers of those days. Given only when it is the very
// figure of the sums over every line: each counted balance knows its lines' wholeness, every
// counted line is whole and all of them move far below 2^53, no movement lies before the first
// month, the months are still built and the balance triggers are there. `otra`, when given, is a
// SELECT of one value (its values in `valores_otra`) read in the same statement, into `leida`.
// nullopt otherwise (the caller reads the lines); a failed statement gives nullopt too.
std::optional<double> existencia_almacen_antes_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int mi_id,
                                                          const QString& otra = {}, const QVariantList& valores_otra = {},
                                                          QVariant* leida = nullptr);
// The stock by day of several articles up to `hasta` (as existencias_totales_por_dia_articulos)
// and every priced entry of each (as the cost lookup finds them, of any date), in one pass over
// their lines with the sums made here (SQLite: each article by its own index). A day's sum is the
// database's only when every line it counts is whole and the article's lines move far below 2^53
// in all (every partial sum is then exact, whatever the order of addition): `movido` tells, by
// stored code, what its counted lines move in all, NaN when one of them is not whole; the caller
// reads the days of any other article with existencias_totales_por_dia_articulos. Errors reach the
// caller (ErrorBD).
struct ExistenciasYEntradasLineas {
    std::vector<ExistenciaDiaArticulo> dias;  // by stored code and day; a day invalid when a stored date is not a plain date
    QHash<QString, double> movido;
    std::vector<UltimaEntradaArticulo> entradas;
};
ExistenciasYEntradasLineas existencias_por_dia_y_entradas(const QStringList& codigos, const QDate& hasta);
// The whole stock at `fecha` (the figure stored in articulos.existencia) of several articles read
// over the monthly balances and the lines since (existencias_a_dos_fechas_sobre_saldos), given only
// when those tell it exactly (whole quantities far below 2^53: any order of addition gives the
// figure of the article's own sum) and it is not 0. Keyed by clave_codigo_existencia(codigo);
// empty when the codes asked, or a code stored, are not claves_exactas_en_lista. The caller sees
// to it that no other workstation's lines of those articles can be missed (a transaction that
// writes on SQLite, or that locked their rows on a server).
QHash<QString, double> existencias_totales_sobre_saldos(const QStringList& codigos, const QDate& fecha);
// The whole stock at `fecha` (as existencia_total_articulo_a_fecha, the figure stored in
// articulos.existencia) of several articles in one grouped read (a server's statement; not for
// SQLite), given only for the articles whose counted lines all hold whole quantities and move
// the stock less than 10^15 in all: every partial sum is then exact, so the grouped sum is the
// figure of the article's own query whatever order the server adds its lines in. An article
// without counted lines has 0; one whose lines are all of quantity 0 is left out (a sum of
// zeros may keep the sign of the first). Keyed by clave_codigo_existencia(codigo); empty
// when the codes asked, or a code stored, are not claves_exactas_en_lista. Those
// left out are summed by their own query. The lines are read locked, as the stock's own UPDATE
// reads them: the latest committed, after waiting for another transaction's. Errors reach the
// caller (ErrorBD).
QHash<QString, double> existencias_totales_enteras(const QStringList& codigos, const QDate& fecha);

}  // namespace morvel
