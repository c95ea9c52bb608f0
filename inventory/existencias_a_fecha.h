// Stock, value and average cost at a date of a set of articles (a list, a group, every article),
// each figure in one grouped query that follows the rules of the one article's routines of
// existencia_fecha.h, over the monthly balances where they are built.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace morvel {

struct CoberturaSaldos;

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

}  // namespace morvel
