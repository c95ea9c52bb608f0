// The routines with which report forms size, head, grow and lock their report sheet.
#pragma once

#include <QString>

class QWidget;

namespace morvel {

class Hoja;

// Sets the sheet's row and column counts (rows and columns beyond them are dropped).
void dimensionar_hoja_reporte(Hoja& hoja, int filas, int columnas);
// Writes the heading of a report: row 2 the company's RIF and name, row 3 its fiscal address
// (spanned over `columnas_direccion` and wrapped when `ajustar_direccion`), row 4 the title,
// all bold and locked, from column 1 or, with a logo, from the column after the logo's
// columns; numbers of the sheet shown with `decimales` decimals. Failing steps are skipped.
void preparar_encabezado_reporte(Hoja& hoja, const QString& titulo, int columnas_direccion, QWidget* formulario, bool con_logo,
                                 int columna_logo, int columnas_logo, int fila_logo, int filas_logo, bool ajustar_direccion,
                                 int decimales);
// Appends one row and makes it the current row; returns its number.
int agregar_fila_hoja(Hoja& hoja);
// Locks every cell of the sheet.
void bloquear_hoja_reporte(Hoja& hoja);

}  // namespace morvel
