// Small pieces the tabular reports of this library share: dates as the sheets show them, money
// cells, the grey title row with its column widths, and a bold label.
#pragma once

#include "core/hoja/hoja.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>

namespace morvel {

// "DD/MM/YYYY"; empty for an invalid date.
QString fecha_hoja(const QDate& d);
// A right-aligned amount with two decimals.
void escribir_monto(Hoja& h, int col, int fila, double v, bool negrita = false);
void escribir_monto(Hoja::EscritorFila& w, int col, double v, bool negrita = false);
// A right-aligned figure written as text in the company's amount mask (`formato_numero`), as the
// sheets that show amounts, quantities and shares as static text have them.
void escribir_monto_texto(Hoja& h, int col, int fila, double v, bool negrita = false);
// An amount cell holding the sum of its column from row `desde` to row `hasta` as the formula
// "SUM(X<desde>:X<hasta>)" (0 when `hasta` is above no row), in the style of escribir_monto.
void escribir_suma_monto(Hoja& h, int col, int fila, int desde, int hasta, bool negrita = true);
// How the column titles are written: bold, locked, centred and in type size 9; or bold in the
// sheet's own type size and alignment, locked only with the rest of the sheet when the report
// locks it (a later titulos_a_la_derecha still applies).
enum class EstiloTitulos { centrados_en_9, de_la_hoja };
// The column titles on grey at `fila` (the sheet's fixed rows end there), with their widths (a
// column whose width is below 0 keeps the width it has); on the system's 3-D light colour with
// `luz_3d`. The first title goes to column `primera` (a row's titles written in two calls).
void escribir_titulos_tabla(Hoja& h, int fila, std::initializer_list<std::pair<const char*, double>> columnas, bool luz_3d = false,
                            EstiloTitulos estilo = EstiloTitulos::centrados_en_9, int primera = 1);
// The column titles of the amounts (columns `desde` to `hasta` of `fila`) stand right-aligned
// over their figures.
void titulos_a_la_derecha(Hoja& h, int fila, int desde, int hasta);
// A wrapped text of up to 1000 characters in the cell's own font and alignment, its row as
// high as the text needs. `altos`, when given, keeps the height measured for each text, so a
// text that comes again is not measured again.
void escribir_texto_ajustado(Hoja& h, int col, int fila, const QString& texto, QHash<QString, double>* altos = nullptr);
// A bold text cell.
void escribir_etiqueta(Hoja& h, int col, int fila, const QString& texto);
// A bold text in the cell's own type size, with the rest of its style kept.
void escribir_texto_negrita(Hoja& h, int col, int fila, const QString& texto);
// The top border of the total cells of a row.
void subrayar_totales(Hoja& h, int fila, int desde_col, int hasta_col);
// The row of a document listing's column titles: after the group title `titulo` (bold, on a row
// of its own added with a further row), or, with no title, row 6 of the sheet sized to 6 rows
// of `columnas` columns.
int fila_titulos_listado(Hoja& h, const QString& titulo, int columnas);

}  // namespace morvel
