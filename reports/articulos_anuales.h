// A year of sales (or purchases) laid out as articles against months: for each article moved in
// the year its net amount, IVA and total in each of the twelve months and for the whole year,
// and a "Total General:" row of sum formulas; every year on record one below the other when no
// year is chosen. Sales count by issue date, purchases by declaration date; only fiscal types
// (purchases: fiscal or payment types on request) that are not delivery notes; an annulled
// document counts zero and a credit note subtracts.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace morvel {

class Conexion;
class Hoja;

enum class LadoAnual { Ventas, Compras };

struct OpcionesAnuales {
    LadoAnual lado = LadoAnual::Ventas;
    std::optional<int> anio;  // one year; none: every year of `anios`
    QList<int> anios;         // the years of the list, newest first; empty: those on record
    QString titulo;           // the report's title (row 4)
    // Each line valued at its document's dollar rate (`dolar`) when that is above 0.
    bool aplicar_dolar = false;
    // Purchases: false also counts the payment types (td_pago) that are not fiscal.
    bool solo_fiscales = true;
    // Purchases: the article type, purchase account and its description shown (columns 3 to 5).
    bool mostrar_cuenta = false;
    // Every year asked and a single year on record: the column titles of rows 6 and 7 stay above
    // an empty row and the year's own titles (its articles from row 11); else the year's titles
    // take rows 6 and 7.
    bool titulos_sobre_un_anio = false;
};

// The years of the documents of the side (sales: issue date; purchases: declaration date),
// newest first.
QList<int> anios_documentos(Conexion& c, LadoAnual lado);

// Columns of the article (1 for sales: code and description; 5 for purchases: code, description,
// type, account and its description) and of the whole sheet.
int columnas_articulo_anual(LadoAnual lado);
int columnas_hoja_anual(LadoAnual lado);

// The sheet of the purchases window before its first build: the column titles of a year in
// rows 6 and 7 under the empty heading rows.
void plantilla_reporte_anual(Hoja& h, LadoAnual lado);

// Builds the report into `h` (emptied first). `avanzar` is called for each row written and stops
// the build when it returns false.
void generar_reporte_anual(Conexion& c, Hoja& h, const OpcionesAnuales& o, const std::function<bool()>& avanzar = {});

}  // namespace morvel
