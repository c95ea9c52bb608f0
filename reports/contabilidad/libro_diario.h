// The journal ("Libro Diario"): the entries of a period entry by entry, as account summaries or
// as numbered folios with carried totals, in the company's currency or converted. The amount
// cells hold the amount followed by the conversion factor as a formula, so the sheet does the
// conversion and the stored amount stays in the cell.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;
struct MonedaReporte;

// How the amounts of the accounting books are converted.
struct ConversionContable {
    enum class Modo { Ninguna, Tasas, Valor };
    Modo modo = Modo::Ninguna;
    int moneda = 0;                      // currency of the stored rates (mm_con)
    QString factor = QStringLiteral("*1");  // follows every amount in its formula
    QString simbolo;                     // symbol of the amount headings
    double valor = 1;                    // the typed value (fixed-value mode)
    bool multiplica = true;              // its operation
    // A figure the sheet shows without the factor (a balance) brought to the report currency.
    double aplicar(double monto) const;
};
// The conversion of a currency box and a value box: with no currency chosen nothing converts;
// with one chosen, a value of 0 uses each entry's stored rate, a value above 0 multiplies or
// divides by it (the currency's word) and a negative one converts nothing. `valor` is normalised
// as the box shows it: a text that is not a number becomes "0", a "," becomes ".".
ConversionContable conversion_contable(const MonedaReporte& moneda, bool elegida, QString& valor);
// The formula of an amount: the amount with a point as decimal sign, then the factor.
QString formula_monto(double monto, const QString& factor);
void escribir_monto_contable(Hoja& h, int columna, int fila, double monto, const ConversionContable& c, bool negrita = false);

enum class ListadoDiario { Detallado, Resumido, CargosAbonos, FolioCargosAbonos, FolioResumido };

struct OpcionesLibroDiario {
    QDate desde, hasta;
    QString modulo;          // empty: every module
    bool reajuste = false;   // readjustment entries included
    ListadoDiario listado = ListadoDiario::Detallado;
    ConversionContable conversion;
};

// Writes an entry's header block from row `fila` (with `bloque`) and the column-heading row
// (row fila + 3, or `fila` without the block); freezes `fijas` rows. Returns the heading row.
int escribir_encabezado_asiento(Hoja& h, const QString& numero, const QString& descripcion, const QDate& fecha, int fila,
                                bool bloque, int fijas, const ConversionContable& c);
// A line row of the standard listings on row `fila` (the sheet ends there): account, concept,
// cost centre (its description), document, debit, credit, then the hidden party key and module.
void escribir_renglon_diario(Hoja& h, const QString& cuenta, const QString& concepto, const QString& documento, double debe,
                             double haber, int fila, const QString& clave, const QString& modulo, const QVariant& centro_costo,
                             const ConversionContable& c);

// The standard listings (detailed, "Resumido", "Resumido cargos y abonos") and the folio listings
// ("Folio cargos y abonos", "Folio Resumidos"). `avanzar` is called per row written; false stops.
void generar_libro_diario(Conexion& c, Hoja& h, const OpcionesLibroDiario& o, const std::function<bool()>& avanzar = {});
void generar_folio_diario(Conexion& c, Hoja& h, const OpcionesLibroDiario& o, const std::function<bool()>& avanzar = {});

// Data rows of one folio before the carried-forward row.
inline constexpr int kFilasFolioDiario = 36;

}  // namespace morvel
