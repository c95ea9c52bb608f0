// The report frame of the fiscal books: the period with "<", ">" and "H", the "Entró" row when
// the form loads, its print margins each time it becomes active, and after each build the row
// "Seleccionó " + caption (as the house style leaves it) + " Período " + the two dates in the
// workstation's short form.
#pragma once

#include "core/ui/marco_reporte.h"

namespace morvel {

VarianteReporte variante_libro_fiscal(const char* nombre, const QString& titulo, const MargenesImpresion& margenes,
                                      FechaInicial hasta = FechaInicial::Hoy);

}  // namespace morvel
