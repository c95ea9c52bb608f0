// Sorting a list by a click on a column heading: a click on another heading sorts by it
// ascending, a second click on the same heading reverses it (a list that only sorts ascending
// sorts again), and the heading shows the order.
// The list keeps the order itself: a real click on a heading that already shows its indicator
// flips the indicator before the handlers run, so the indicator cannot tell the next order.
#pragma once

#include <QObject>

#include <functional>

class QHeaderView;

namespace morvel {

class OrdenEncabezado : public QObject {
public:
    // `ordenable(seccion)`: whether the heading sorts; `ordenar(seccion, descendente)` sorts the
    // rows the list's own way (a fixed first row, the ticks that follow their rows). Without
    // `alternar` every click sorts ascending. The object belongs to the heading.
    OrdenEncabezado(QHeaderView* encabezado, std::function<bool(int seccion)> ordenable,
                    std::function<void(int seccion, bool descendente)> ordenar, bool alternar = true);

    // The list read again in its own order: no heading shows an order, the next click sorts
    // ascending.
    void olvidar();

    int seccion() const { return seccion_; }  // -1: the list is in its own order
    bool descendente() const { return descendente_; }

private:
    void pulsar(int seccion);

    QHeaderView* encabezado_;
    std::function<bool(int)> ordenable_;
    std::function<void(int, bool)> ordenar_;
    bool alternar_;
    int seccion_ = -1;
    bool descendente_ = false;
};

}  // namespace morvel
