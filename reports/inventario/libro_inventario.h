// The legal inventory book of a month in the tax authority's layout: per article its opening
// stock, entries, exits in three classes (sales, withdrawals, self-consumption) and closing
// stock, each as quantity, unit cost and value at moving average cost, and the totals row. Two
// models share it: the second shows the unit costs of the entries and exits.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosLibroInventario {
    int mes = 0;              // 1 to 12; 0 ("(Meses)") is December of the year before
    QString anio;             // as typed
    QString mes_texto;        // the month's item, for the title
    QString grupo;            // article type code; empty: every one
    int almacen = 0;          // 0: every warehouse
    int clasificacion = 0;    // 0: every one
    QString clasificacion_texto;
    bool por_descripcion = false;  // order by description, else by code
    bool transferencias = false;   // "Incluir Transferencia entre almacenes"
    bool modelo2 = false;          // the entry and exit unit costs shown
};

struct ResultadoLibroInventario {
    QDate desde, hasta;
    int articulos = 0;
    int fila_totales = 0;
    double totales[22] = {};  // by column (index 1 to 21; the codes of column 21 add nothing)
};

// The month of the book; refuses a month outside 0 to 12 (std::invalid_argument); a year that is
// not a number fails with ErrorBD(texto_tipos_no_coinciden()).
void periodo_libro_inventario(const FiltrosLibroInventario& f, QDate& desde, QDate& hasta);

// The book's six heading rows alone (the form writes them when it opens).
void encabezar_libro_inventario(Hoja& h, const FiltrosLibroInventario& f);
ResultadoLibroInventario generar_libro_inventario(Conexion& c, Hoja& h, const FiltrosLibroInventario& f);

}  // namespace morvel
