// What the windows of the article reports of a period have in common: their frame (dates with
// month and today buttons, the article box kept between reports, the audit row on entry and the
// print margins) and the choices of "Filtro:" for the article group or presentation chosen.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/articulos_periodo.h"

class QComboBox;

namespace morvel {

// The frame of an article report window named `nombre` with caption `titulo`; the caller adds
// what is its own.
VarianteReporte variante_reporte_articulos(const QString& nombre, const QString& titulo);

// The frame of the article report engine's windows: the above with the initial sheet of the
// article summary.
VarianteReporte variante_resumen_articulos(const QString& nombre, const QString& titulo);

// "Seleccione:" with the four presentations ("(Ninguno)", "Grupo Artículo", "Listado General",
// "Presentación"), then "Filtro:" (object name `nombre_filtro`), added to the filters of `m`.
void agregar_presentacion_y_filtro(MarcoReporte& m, QComboBox*& grupo, QComboBox*& filtro, const QString& nombre_filtro);

// `filtro` emptied and, for the article group or the presentation, filled with their choices
// ("(Todos)" first); any other grouping leaves it empty.
void cargar_filtro_grupo_articulos(QComboBox* filtro, GrupoArticulos grupo);

}  // namespace morvel
