// The lines of a saved movement reworked one by one ("Movimiento de Inventarios", advanced):
// location, cost centre, quantity, lot, expiry, alert days and works of each line.
#pragma once

#include <QDate>
#include <QVariant>
#include <functional>
#include <vector>

#include "inventory/movimientos_manuales.h"

class QObject;

namespace morvel {

// A line with the stored values the window does not show, which a rewrite keeps.
struct LineaAvanzada : LineaMovimiento {
    int signo = 0;  // the line's direction
    QVariant cod_pre;
    double cant_pre = 0, producido = 0, porc_vta = 0, precio_vta = 0, ajuste = 0, existencia_guardada = 0, porc = 0;
    short merma = 0;
};

// The lines of movement `mi_id` of the warehouse whose article exists, each with the article's
// stock in the warehouse at the date (lines with a location). Errors reach the caller.
std::vector<LineaAvanzada> leer_lineas_avanzadas(int mi_id, int almacen, const QDate& fecha);
// The same, each line handed to `cada` with its stock as it is read (a read that fails part way
// has handed on the lines before the failure, which it then throws).
void leer_lineas_avanzadas(int mi_id, int almacen, const QDate& fecha, const std::function<void(const LineaAvanzada&)>& cada);

// Rewrites every line through the stock engine (a line with id 0 is added with direction
// `signo_nuevo`) in one transaction, with one audit row; a row without article code is skipped
// and an article that does not exist is refused (RechazoInventario).
// A failure leaves every line as it was and reaches the caller.
// The audit row names `titulo`, the caption of the window that saves (`formulario`, its module).
void guardar_lineas_avanzadas(int mi_id, int almacen, int signo_nuevo, const QDate& fecha, const std::vector<LineaAvanzada>& lineas,
                              const QString& titulo = QStringLiteral("Movimiento de Inventarios"),
                              const QObject* formulario = nullptr);

}  // namespace morvel
