// The article list "Artículos" (FrmDetArt): the articles filtered by kind, group, presentation,
// unit, classification, movements, state, photo and text, each with its sale price and its stock
// today in one warehouse or all; and the price file "articulos.csv".
//
// The list sheet: row 1 holds the column heads, row 2 "(Nuevo)", the articles follow from row 3.
#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

class Hoja;

inline const QString kNuevoArticulo = QStringLiteral("(Nuevo)");
inline const QString kProductoInactivo = QStringLiteral("**PRODUCTO INACTIVO**");

// The sheet rows of the list.
constexpr int kFilaTitulosArticulos = 1;
constexpr int kFilaNuevoArticulo = 2;
constexpr int kPrimeraFilaArticulos = 3;

struct FiltroListaArticulos {
    QString tipo;           // tipoart ("Inventario", "Servicio"); empty: every kind
    QString grupo;          // gruart; empty: every group
    int presentacion = 0;   // cod_pre; 0: every presentation
    int unidad = 0;         // cod_uni; 0: every unit
    int clasificacion = 0;  // cla_id2; 0: every classification
    int almacen = 0;        // warehouse of the stock column (0: all); the price file lists its articles (cod_alm)
    QString texto;          // searched in code, name, characteristic (and references in the list)
    bool sin_fotos = false;
    bool cuentas = false;   // the two account columns
    bool costo = false;     // the average-cost column
    bool cavidad = false;   // column 4 shows the cavity instead of the unit
    // 0 none, 1 bought, 2 sold, 3 bought without purchase account, 4 sold without sales account.
    int movimiento = 0;
    int orden = 0;          // 0 by code, 1 by name
    int estado = 0;         // 0 all, 1 active, 2 inactive
    int existencia = 0;     // 0 all, 1 with stock above 0, 2 with stock 0 or below
};

// Empties the sheet to the heads and the "(Nuevo)" row and locks it.
void preparar_lista_articulos(Hoja& hoja, const FiltroListaArticulos& f);
// Rebuilds the list: heads (8 columns, 10 with the accounts, one more with the cost), "(Nuevo)",
// then one row per article that passes the filters, every cell locked. Returns the number of
// articles listed. Database errors reach the caller (the rows filled so far stay).
int llenar_lista_articulos(Hoja& hoja, const FiltroListaArticulos& f);

// The lines of the price file: code; price; tax; price with tax; today's date ("DD/MM/YYYY"),
// amounts in the company's number mask; the state, photo and stock filters play no part. Database
// errors reach the caller.
QStringList lineas_precios_articulos(const FiltroListaArticulos& f);
// The price file "articulos.csv" in the folder.
QString ruta_archivo_precios(const QString& carpeta);
// Writes the price file (Windows-1252, CR LF; a file already there is replaced only once the new
// one is complete). False, with the file and the reason in `error`, when it cannot be written.
bool generar_csv_articulos(const QString& carpeta, const FiltroListaArticulos& f, QString* error = nullptr);

}  // namespace morvel
