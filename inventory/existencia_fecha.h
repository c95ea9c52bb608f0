// Stock, value and average cost of one article at a date, read from the stock movements, and
// the moving average that every writer of entries uses.
//
// A movement line counts in the stock when its header is confirmed (mi_confirmado -1), dated on
// or before the date, and when its location and its header's warehouse exist. The queries reach
// the article's lines through the index on det_mov_inv.mid_cod_art and each header through the
// primary key of enc_mov_inv (mi_id, mi_cod_alm); the date is tested on the header.
//
// Routines ending in _corporativo do the same in another company database of the group (on the
// same server and connection), naming every table by that database.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace morvel {

struct CoberturaSaldos;

// ---- SQL pieces of the engine
// A table name, qualified by a database name when one is given (another company of the group).
QString tabla_base(const QString& base, const QString& tabla);
// The movement join with the given aliases (line, header, warehouse, location): the line joins
// its header on number, warehouse and direction, the header its warehouse, the line its
// location, all inner joins. `base` as in tabla_base.
QString movimiento_join(const QString& linea, const QString& encabezado, const QString& almacen, const QString& ubicacion,
                        const QString& base = {});

// A text to bind as a text: a null QString binds as NULL, so it becomes the empty text.
inline QString texto_sql(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
// One mark for each code, its text bound in `v` (texto_sql): the list of an IN ( ).
QString marcas_de(const QStringList& codigos, QVariantList& v);

// ---- the moving average
// How a stock below zero enters the average.
enum class ExistenciaNegativa {
    ComoCero,           // counts as 0: the new average is then the entering price (stock engine)
    Cuenta,             // counts; when stock + quantity is not above 0 the result is the entering price
    CuentaDivisorUno,   // counts; when stock + quantity is not above 0 the divisor is 1
};
// The weighted mean of the stock held, valued at its average, and the goods entering, valued at
// their unit price: (costo_anterior x existencia + |cantidad| x precio) / (existencia + |cantidad|).
// A zero quantity leaves the average as it was (costo_anterior).
double promedio_movil(double costo_anterior, double existencia, double cantidad, double precio,
                      ExistenciaNegativa regla = ExistenciaNegativa::ComoCero);

// ---- stock at a date
// The stock of the article at the date: optionally in one warehouse, location, lot (empty, or
// "NULL" in any letter case, for all) and production order (each 0 for all); with mi_id > 0 the
// stock that movement found (entries numbered below it and every exit but its own).
// `columna_cantidad` is "mid_cantidad" or "mid_producido". When the user has a branch
// (usuario_sede > 0) only the warehouses of that branch count. A failure shows the warning box
// and gives 0.
double existencia_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm = 0,
                                   int mid_id_ubicacion = 0, const QString& mid_nro_lote = {}, int mi_nro_op = 0,
                                   int mi_id = 0, const QString& columna_cantidad = QStringLiteral("mid_cantidad"));
// Whether `cantidad` is more than `existencia`, a stock read by these routines, both taken at the
// five decimals a line's quantity holds (double(15,5)): a stock summed from fractional lines comes
// with a residue in its last bits (4,9499999999999993 for lines adding up to 4,95), of a sign that
// depends on the order the database adds them in, and must not refuse the very quantity it shows.
// For the decision only: the figures shown or stored stay as read.
bool cantidad_excede_existencia(double cantidad, double existencia);
// The stock of each line's article as existencia_articulo_a_fecha(article, fecha, 0, 0, {},
// mi_nro_op) gives it, for every line of `renglones` (a table of the program's own code with the
// alias r, e.g. "ren_op r") meeting `condicion` (on r, with its values), in one grouped read: the
// line's key `id` (a column of r) with its stock; a line whose article has no movement counts 0.
// The database compares each line's article `articulo` (a column of r) with the movement lines'
// codes itself. A failure shows the warning box once and gives nothing.
std::map<int, double> existencias_de_renglones(const QString& renglones, const QString& id, const QString& articulo,
                                               const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                               int mi_nro_op);
// The figures of existencias_de_renglones for one production order (mi_nro_op > 0), the order's
// movement lines reached from its headers through the index by order instead of every line of
// each article, when that gives the very same sums: every line each sum adds is whole and moves
// far below 2^53 (any order of addition then gives the figure of the read by article). Otherwise,
// and when that read fails, existencias_de_renglones.
std::map<int, double> existencias_de_renglones_de_orden(const QString& renglones, const QString& id, const QString& articulo,
                                                       const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                                       int mi_nro_op);
// The company's whole stock of the article at the date, whatever the user's branch: the figure
// that is stored in articulos.existencia and from which averages are computed. Errors reach the
// caller (ErrorBD).
double existencia_total_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha);
// The query of that figure (a SELECT of one sum, possibly Null), for use inside a statement;
// appends its values. With `base`, in that company of the group (as the _corporativo stock).
QString consulta_existencia_total(const QString& mid_cod_art, const QDate& fecha, QVariantList& valores,
                                  const QString& base = {});

// What the company's whole stock of the article (as existencia_total_articulo_a_fecha) moves on
// each day up to `hasta`, read in one pass over its movements: the stock at a day on or before
// `hasta` is the sum of the days up to it, to the last bit. nullopt when a stored date is not a
// plain date the query compares by its text, or when a line moves a quantity whose sums depend on
// the order in which they are added (not a whole number of 1/32, or far too much in all): the
// days' sums then need not add up to the database's sum of the lines. Errors reach the caller
// (ErrorBD).
std::optional<std::map<QDate, double>> existencias_totales_por_dia(const QString& mid_cod_art, const QDate& hasta);
// The same of several articles in one read: a row for each stored spelling of a code (as the
// database groups them) and day, its day invalid when that stored date is not a plain date.
struct ExistenciaDiaArticulo {
    QString codigo;
    QDate dia;
    double cantidad = 0;
    // (existencias_totales_por_dia_articulos) every line of the day moves a whole number of 1/32,
    // far below 2^53: the article's days, all such, add up to the database's sum of its lines
    bool exacta = true;
};
std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos(const QStringList& codigos, const QDate& hasta);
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
// Writes the stored stock (articulos.existencia, as of today) of the articles of the lines of one
// movement in one statement, each the figure its own sum (actualizar_existencia_articulo) stores.
void actualizar_existencias_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov);
// What the lines of one movement add to that stock on each day up to `hasta`, by article, as the
// stock by day counts them (a day invalid when that stored date is not a plain date).
std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov, const QDate& hasta);
// The same of several movements (number, warehouse, direction) in one statement: the rows of
// each movement read exactly as its own read gives them, with the movement's place in the list.
struct ExistenciaDiaMovimiento {
    int movimiento = 0;
    ExistenciaDiaArticulo fila;
};
std::vector<ExistenciaDiaMovimiento> existencias_totales_por_dia_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                            const QDate& hasta);
// Every line of several movements (number, warehouse, direction) in one read by their numbers,
// with its movement's date and, when the stock counts it up to `hasta` (as the stock by day of
// the movement counts its lines), what it adds there: the rows of each movement, in no set
// order, with the movement's place in the list; nullopt when a line of those numbers holds a
// warehouse or direction that is not a plain whole number. Errors reach the caller (ErrorBD).
struct LineaDeMovimiento {
    int movimiento = 0;
    int mid_id = 0;
    QString codigo;     // as stored
    double cantidad = 0;  // mid_cantidad
    QVariant fecha;       // the movement's date as stored (Null without its header)
    std::optional<double> contada;  // what it adds to the stock, when counted
};
std::optional<std::vector<LineaDeMovimiento>> lineas_de_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                    const QDate& hasta);
// The day of a stored movement date as the stock queries' day comparisons take it; invalid when
// the stored text is not a date written year first (it compares by its characters).
QDate dia_de_movimiento_comparable(const QVariant& fecha);

// ---- cost before a movement
// The article's average cost before the date (costo_promedio_anterior, declared with the shared
// stock routines in core/negocio/existencias.h, calls it once instalar_motor_inventario has run):
// the stored average (or, with usar_precio_unitario, the unit price) of its latest priced entry
// on or before the date, in one warehouse when mi_cod_alm > 0, leaving movement mi_id out; when
// that is 0 the average rebuilt from the priced lines since that entry; `precio` when nothing
// gives a value. Errors reach the caller.
double calcular_costo_promedio_anterior(const QString& mid_cod_art, const QDate& fecha, double existencia_previa,
                                        double precio, int mi_id, bool usar_precio_unitario, int mi_cod_alm);
// On SQLite, the cost calcular_costo_promedio_anterior(codigo, fecha, 0, 0, 0, false, 0) gives each
// of these articles when the stored average of its latest priced entry tells it, read at once;
// an article left out (none on MariaDB, whose comparison of codes this read does not follow) is
// asked of that routine. Errors reach the caller.
QHash<QString, double> costos_de_ultimas_entradas(const QStringList& codigos, const QDate& fecha);
// Makes costo_promedio_anterior answer with calcular_costo_promedio_anterior (done when the
// program starts; see registrar_formularios_inventario).
void instalar_motor_inventario();

// ---- value and monthly figures
// Value of the stock at the date (entries at their unit price, exits at their average), in one
// warehouse when mi_cod_alm >= 1. Failures give 0 silently.
double valor_inventario_articulo_a_fecha(const QString& mid_cod_art, int mi_cod_alm, const QDate& fecha);
// The month's manual adjustment figure (`columna_ajuste`: mid_cajuste, mid_eajuste or
// mid_sajuste) of the article: the value of one non-zero line of that month; 0 when none.
// Errors reach the caller.
double suma_mensual_movimientos_articulo(const QString& mid_cod_art, const QDate& fecha, const QString& columna_ajuste);

// ---- many articles at once
// Whose stock existencias_a_fecha sums.
enum class ReglasExistencia {
    Usuario,  // as existencia_articulo_a_fecha: the warehouses of the user's branch (all without one)
    Empresa,  // as calcular_saldo_articulo_fecha: every branch, warehouses of kind 2 (tipo_alm) left out
};
// The set of articles and the figures that existencias_a_fecha gives.
struct FiltroExistencias {
    QDate fecha;
    QStringList articulos;     // these articles only (empty: every article)
    QString grupo;             // the articles of this group (articulos.gruart) only; empty for all
    int almacen = 0;           // one warehouse (0: all)
    int ubicacion = 0;         // one location (0: all); the stock only
    QString lote;              // one lot (empty, or "NULL" in any letter case: all); the stock only
    bool por_almacen = false;  // one figure per article and warehouse
    bool existencia = true;    // the stock; without it every row's stock is 0 and the rows are those of the other figures
    ReglasExistencia reglas = ReglasExistencia::Usuario;
    bool valor = false;        // also the value (as valor_inventario_articulo_a_fecha)
    bool costo = false;        // also the average cost at the date (as calcular_costo_promedio_anterior, price 0)
};

struct ExistenciaFecha {
    QString codigo;
    int almacen = 0;  // the warehouse with por_almacen, else the filter's (0: all)
    double existencia = 0;
    double valor = 0;
    double costo_promedio = 0;
};

// The key under which a code is found as the database compares codes (clave_cotejo, the same
// on both back ends).
QString clave_codigo_existencia(const QString& codigo);

// The figures of existencias_a_fecha, in article (and warehouse) order. Codes are found as the
// database compares them (without letter case; MariaDB also ignores trailing spaces).
class ExistenciasFecha {
public:
    const std::vector<ExistenciaFecha>& filas() const { return filas_; }
    // The row of the article (and warehouse, with por_almacen); nullptr when it has no movement.
    const ExistenciaFecha* buscar(const QString& codigo, int almacen = 0) const;
    double existencia(const QString& codigo, int almacen = 0) const;

private:
    friend ExistenciasFecha existencias_sobre_cobertura(const FiltroExistencias&, const CoberturaSaldos&);
    friend std::pair<ExistenciasFecha, ExistenciasFecha> existencias_y_valor_a_fechas(const FiltroExistencias&, const QDate&);
    friend ExistenciasFecha existencias_de_articulos_a_fecha(const FiltroExistencias&, const FiltroExistencias&);
    friend std::pair<ExistenciasFecha, ExistenciasFecha> existencias_a_fecha(const FiltroExistencias&, const FiltroExistencias&);
    // The row of the article (and warehouse), added when missing.
    ExistenciaFecha& fila(const QString& codigo, int almacen);
    // Puts the rows in article (and warehouse) order and indexes them.
    void ordenar();
    std::vector<ExistenciaFecha> filas_;
    QHash<QString, qsizetype> indice_;
    bool mysql_ = false;
    bool por_almacen_ = false;
};

// Stock, value and average cost at a date of a set of articles, each figure in one grouped
// query, following exactly the rules of the per-article routines: the stock those of
// existencia_articulo_a_fecha (confirmed headers dated on or before the date, an existing
// warehouse and location, the user's branch) or, with ReglasExistencia::Empresa, those of
// calcular_saldo_articulo_fecha, the value those of valor_inventario_articulo_a_fecha, the cost
// those of calcular_costo_promedio_anterior (an article whose latest entry carries no average is
// asked of that routine). Articles without any movement have no row; without the stock, an article
// has a row when it has a value or cost row, or when the cost routine was asked of it. Errors
// reach the caller (ErrorBD).
ExistenciasFecha existencias_a_fecha(const FiltroExistencias& f);
// The figures of existencias_a_fecha(a) and existencias_a_fecha(b), the monthly balances made ready
// (and their triggers looked up) once for both when both filters ask the same date. The stock
// alone of two lists of a few articles each (a document's lines) is read in the statements of one.
std::pair<ExistenciasFecha, ExistenciasFecha> existencias_a_fecha(const FiltroExistencias& a, const FiltroExistencias& b);
// The most articles of one statement's list: of existencias_de_articulos_a_fecha, and of one IN ( )
// of the grouped queries on SQLite.
inline constexpr qsizetype kArticulosPorLista = 500;
// The stock alone of a list of a few articles (at most one statement's), as existencias_a_fecha(f)
// gives it, for a check that asks it once in a while (the production cost by warehouse, the
// requisition analysis), without building the monthly balances that every other article's lines
// would need: unless the balances of the date are kept from a read before or all built (then
// read over them as existencias_a_fecha does), the months already built are added to the
// articles' lines since (all of them without any month built), read through the articles' index,
// and taken when every sum is exact (every line a whole number of 1/32: halves, quarters..., far
// below 2^53 of them in all: the very figure that the whole balances give, whatever order and
// grouping the lines are added in) and the stored spellings of each code share its key: on
// SQLite, which compares codes as clave_codigo_existencia does (ASCII letters without case), any
// number of them; on MariaDB, whose collation also folds accents (Á as A, Ñ as N), at most two in
// each of the server's groups, of codes of printable ASCII or Latin-1 characters (not µ, ß or ÿ).
// The row then carries one of them, not always the balances' (it is found by any of them).
// Otherwise, and for any other filter, existencias_a_fecha(f). Errors reach the caller (ErrorBD).
ExistenciasFecha existencias_de_articulos_a_fecha(const FiltroExistencias& f);
// The same, with existencias_a_fecha(si_no) (and the read over the balances all built, of si_no)
// in place of existencias_a_fecha(f): `si_no` the same filter with more articles, or all of them,
// which give the same figures for those of f (a grouped read of every article over the balances
// costs less than that of a list that is a good part of them).
ExistenciasFecha existencias_de_articulos_a_fecha(const FiltroExistencias& f, const FiltroExistencias& si_no);
// For tests: when set, called on MariaDB between the read of a list's stock over the balances whose
// sums since their cut were not all exact and the read of the whole statement again, so that
// another connection can write there.
extern void (*entre_lecturas_existencias)();
// For tests: when set, called between the statement of the stock and that of the values of
// existencias_y_valor_a_fechas over the balances, so that another connection can write there.
extern void (*entre_existencia_y_valor)();
// existencias_a_fecha(f) over the balances of `cobertura` (preparar_saldos_inventario(f.fecha)).
ExistenciasFecha existencias_sobre_cobertura(const FiltroExistencias& f, const CoberturaSaldos& cobertura);
// The figures of existencias_a_fecha(f) and, with the same filter, the value alone at the later
// date `cierre` (existencias_a_fecha without the stock at that date), the same rows and figures,
// with the monthly balances of both dates and the lines before them read in one pass when the
// balances cover both (the stock and value asked, not the cost, every article of the filter).
// Errors reach the caller (ErrorBD).
std::pair<ExistenciasFecha, ExistenciasFecha> existencias_y_valor_a_fechas(const FiltroExistencias& f, const QDate& cierre);

// ---- in another company database of the group
// Stock there: no branch filter and no warehouse table. A lot "NULL" empties the caller's lot.
// A failure shows the warning box and gives 0.
double existencia_articulo_a_fecha_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha,
                                               int mi_cod_alm, int mid_id_ubicacion, QString& mid_nro_lote, int mi_nro_op,
                                               int mi_id, const QString& columna_cantidad = QStringLiteral("mid_cantidad"));
double costo_promedio_anterior_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha,
                                           double existencia_previa, double precio, int mi_id, bool usar_precio_unitario,
                                           int mi_cod_alm);
double sumar_movimientos_articulo_tipo_corporativo(const QString& base, const QString& mid_cod_art, const QString& condicion,
                                                   int signo, const QVariantList& valores = {});
double costo_promedio_articulo_corporativo(const QString& base, const QString& mid_cod_art);

// ---- the counted lines of articles, one by one
// A line the whole stock of its article counts (consulta_existencia_total): its id, its
// movement (number, warehouse, direction), its day (invalid when the stored date is not a plain
// date, dia_de_movimiento_comparable) and what it adds to the stock (the stock's own product of
// direction and quantity).
struct LineaContadaArticulo {
    QString codigo;  // as stored
    int mid_id = 0;
    std::array<int, 3> movimiento{};
    QDate dia;
    double cantidad = 0;
    // its location, quantity, price and average as stored
    QVariant ubicacion, cantidad_guardada, precio, promedio;
};
// The lines the whole stock up to `hasta` counts of each article (its own condition on the code),
// of ids above `desde` (every one when 0), each article's in line id order (SQLite; the lines of
// articles of several spellings the database takes for one come under each). Errors reach the
// caller (ErrorBD).
std::vector<LineaContadaArticulo> lineas_contadas_de_articulos(const QStringList& codigos, const QDate& hasta, int desde);
// The highest movement line id stored (0 without lines).
int ultimo_id_linea_movimiento();

// The rows of existencias_totales_por_dia_articulos on the given days and on those from `desde`
// on alone, on a server: the same statement with the days as one more condition. Each day's row
// is the server's sum of that day's lines, as the whole read gives it (the server may add them
// in another order under another plan; the sum of `double(15,5)` quantities comes as its text to
// five decimals, which that order does not move). Errors reach the caller (ErrorBD).
std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos_en_dias(const QStringList& codigos, const QDate& hasta,
                                                                                 const QList<QDate>& dias, const QDate& desde);

// The rows of lineas_contadas_de_articulos, in its order and to the bit, read on SQLite without
// its grouping by line, which costs SQLite more than the read (each line joins one header,
// warehouse and location by their keys, so a line's group is its one row; the grouped read
// answers when a line comes twice). On a server it is lineas_contadas_de_articulos. Errors reach
// the caller (ErrorBD).
std::vector<LineaContadaArticulo> lineas_contadas_de_articulos_sin_agrupar(const QStringList& codigos, const QDate& hasta, int desde);

}  // namespace morvel
