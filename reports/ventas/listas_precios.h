// "Lista de Precios": the company's article price list with stock at a date, classic (the
// chosen price level in the chosen warehouse, the four levels, presentation, total by the
// presentation's units, optionally with IVA) or summarised (size, brand, the four levels); as
// one list or grouped by article group or presentation; only the articles in stock or all,
// those out of stock marked "AGOTADO".
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

enum class AgrupacionListaPrecios { Listado = 0, GrupoArticulos, Presentacion };

struct OpcionesListaPrecios {
    bool resumida = false;  // the summarised list
    QDate fecha = QDate::currentDate();
    int nivel = 1;          // classic: the price level of "Precio de Venta:" (1 to 4)
    QString nivel_texto;    // its name, for the title
    bool con_iva = false;   // classic: prices times 1 + the rate of the article's IVA letter
    bool por_descripcion = false;  // classic: ordered by description (the summarised list always is)
    int almacen = 0;        // 0: every warehouse
    // Filters; empty: none.
    QString gruart, presentacion, marca, clasificacion;
    bool solo_existencia = true;  // "Solo con Existencia"
    AgrupacionListaPrecios agrupado = AgrupacionListaPrecios::GrupoArticulos;
    std::array<bool, 4> niveles_visibles{true, false, false, false};
    bool mostrar_inventario = true;
    std::array<QString, 4> nombres_niveles;  // the company's names of the levels (empty: the default title)
};

struct ArticuloListaPrecios {
    QString codigo, descripcion, tipoiva, presentacion, marca;
    double precio = 0;   // the chosen level (summarised: level 1), from the price service
    double precio2 = 0, precio3 = 0, precio4 = 0;
    double total = 0;    // classic: the level's price in the warehouse × the presentation's units
    double existencia = 0;
};

// The company's names of the four price levels (pvp1 to pvp4), trimmed; empty ones stay empty.
std::array<QString, 4> cargar_alias_precios(Conexion& c);

// The listed articles of one group (a group code or presentation id; both empty: no group).
std::vector<ArticuloListaPrecios> articulos_lista_precios(Conexion& c, const OpcionesListaPrecios& o, const QString& gruart = {},
                                                          const QString& presentacion = {});

// The sheet as the window first shows it: six rows, the column titles in the last of them (the
// company's names of the levels in theirs, a named level 2 to 4 hidden), the columns' widths.
void plantilla_lista_precios(Hoja& h, bool resumida, const std::array<QString, 4>& nombres_niveles);

// Fills the sheet; gives the number of article rows.
int generar_lista_precios(Conexion& c, Hoja& h, const OpcionesListaPrecios& o);

}  // namespace morvel
