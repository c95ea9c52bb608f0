// The stock alert shown at start and from the menu: lots in stock close to their expiry (service
// companies) or articles below or near their minimum stock; it can be silenced until the next day.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace morvel {

// The alert stays silent while the date kept under Pavlond/RegInv/Re is after today.
bool alerta_silenciada(const QDate& hoy);
// "Recordar Nuevamente": unchecked keeps one day from now, checked keeps now.
void recordar_alerta(bool recordar, const QDateTime& ahora);

struct LoteVencer {
    QString articulo;  // description
    QString almacen;
    QString lote;
    QDate vence;
    double cantidad = 0;
};
// The lots with stock (confirmed lines with a lot and a location, warehouses of kind 2 left out),
// per warehouse, article, location and lot, whose expiry date is on or before now plus their
// alert days. Lots without an expiry date are not listed. Errors reach the caller.
std::vector<LoteVencer> lotes_por_vencer(const QDateTime& ahora);
// The same, each lot handed to `cada` as it is read (a read that fails part way has handed on the
// lots before the failure, which it then throws).
void lotes_por_vencer(const QDateTime& ahora, const std::function<void(const LoteVencer&)>& cada);

struct ArticuloMinimo {
    QString codigo;
    QString descripcion;
    double stock_min = 0;
    double existencia = 0;
    QString estado;
};
struct GrupoMinimo {
    QString titulo;  // "Materia Prima", "Consumo Interno"
    std::vector<ArticuloMinimo> articulos;
};
// The status of an article with its minimum and stock: "Necesitas Comprar" below the minimum,
// the near-minimum text below the minimum plus 5, empty otherwise (not listed).
QString estado_stock_minimo(double stock_min, double existencia, const QString& texto_cercano);
// Articles with a minimum that leave stock: those consumed by production first, then the others
// (each article judged once). A group is given whenever it has candidates, even when none is
// listed. Stock is today's (existencia_articulo_a_fecha). Errors reach the caller.
std::vector<GrupoMinimo> articulos_stock_minimo(const QDate& hoy);
// The same, handed on as it is worked out: `grupo` with each group's title once its candidates
// are read, then `articulo` with each of its listed articles once its stock is read (a failure
// part way has handed on what came before it, and is then thrown).
void articulos_stock_minimo(const QDate& hoy, const std::function<void(const QString&)>& grupo,
                            const std::function<void(const ArticuloMinimo&)>& articulo);

}  // namespace morvel
