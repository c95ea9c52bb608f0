// Reading a report sheet's cells in tests as the user reads them.
#pragma once

#include "core/hoja/hoja.h"
#include "core/numeros.h"

namespace morvel::prueba {

// The figure a cell shows, whether a number cell or a figure written as text in the company's
// amount mask (the regional form); -1e9 when the cell shows no figure.
inline double cifra(const Hoja& h, int col, int r) {
    if (h.tipo(col, r) == TipoCelda::Numero) return h.numero(col, r);
    double v = 0;
    return leer_numero_regional(h.texto(col, r), v) ? v : -1e9;
}

}  // namespace morvel::prueba
