// Bulk changes of the articles' sale prices and factors (by filters and a percentage, or from a
// text file), the import of cavities and average costs, the sale price worked out from a cost
// and the article's percentages, and the prices rebuilt from the average cost with the
// company's percentages.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// The article filters of the bulk forms ("" or 0: no condition).
struct FiltrosArticulos {
    QString grupo;
    int presentacion = 0;
    int unidad = 0;
    int clasificacion = 0;
    QString marca;
    bool por_descripcion = false;  // order by description instead of code
};

// The price column of list 1..4 ("precio", "precio2", "precio3", "precio4"); "" for another index.
QString columna_precio_lista(int indice);

// A listed price: the article's own row (no bracket) or one of its quantity brackets.
struct FilaPrecio {
    QString codigo;
    QString descripcion;
    QString tipoiva;
    double precio = 0;
    bool rango = false;
    double desde = 0, hasta = 0;
};
// The articles for sale under the filters, each followed by its quantity brackets. A read that
// fails, even part way, throws ErrorBD.
std::vector<FilaPrecio> listar_precios(Conexion& c, const FiltrosArticulos& f, const QString& columna);
// The article's row for an imported price (false when no article has that code).
bool leer_precio_articulo(Conexion& c, const QString& codigo, const QString& columna, FilaPrecio& fila);

// The IVA rates of the letters of a price list at a date, each worked out once as
// leer_porcentaje_iva gives it: many rows share a few letters. The rates of every letter of plain
// ASCII come from one read of the day's rates, each letter taking the first of its rows as the
// database orders them (on MariaDB only while no rate has a letter of other characters, which the
// server may take for a plain one); a letter of other characters, the Null letter (kept apart
// from the empty one) and "$" are read by themselves.
class TasasIvaLista {
public:
    struct Tasa {
        double porcentaje = 0;
        QString formula;  // "*(1+rate/100)", the rate as a sheet's formula writes it
    };
    explicit TasasIvaLista(const QDate& fecha) : fecha_(fecha) {}
    TasasIvaLista(const TasasIvaLista&) = delete;
    TasasIvaLista& operator=(const TasasIvaLista&) = delete;
    // The letter's rate (the reference holds until the next call). A read that fails throws
    // ErrorBD and is tried again at the next call for that letter.
    const Tasa& tasa(const QString& letra);

private:
    using Letra = std::pair<bool, QString>;  // (Null, letter)
    double porcentaje(const QString& letra);
    QDate fecha_;
    // the day's rates by their letter's key (clave_codigo), once read; with `una_por_una_` each
    // letter is read by itself
    bool leidas_ = false, una_por_una_ = false;
    QHash<QString, double> del_dia_;
    QHash<Letra, Tasa> tasas_;
    QHash<Letra, Tasa>::const_iterator ultima_ = tasas_.cend();  // lists come by code: letters repeat in runs
};

// The text of the adjusted price's formula after "=ROUND(C<row>": the percentage and the
// decimals as typed ("*(1+10.5/100),2)").
QString formula_ajuste_precio(double porcentaje, const QString& decimales);
// The price list on the price adjustment's sheet, a row for each price listed (listar_precios)
// after the sheet's last: code, description, the price, the price with its letter's IVA rate at
// `fecha`, the adjusted price ("=ROUND(C<row>" + `ajuste`), the adjusted price with the rate and
// the bracket's limits, the amounts as "#,##0.00" from column 3 to the sheet's last. A letter
// whose rate does not read is reported and counted at 0 on that row, and read again at its next
// row. `avanzar` is asked after each row: false stops the list there. A read that fails throws
// ErrorBD; the rows written before it stay on the sheet.
void llenar_lista_precios(Conexion& c, Hoja& h, const FiltrosArticulos& f, const QString& columna, const QString& ajuste,
                          const QDate& fecha, const std::function<bool()>& avanzar);
// The adjusted price's formula ("=ROUND(C<row>" + `ajuste`) written again on rows `primera` to
// the sheet's last.
void ajustar_lista_precios(Hoja& h, int primera, const QString& ajuste);

// The articles of a file of codes and new prices (leer_codigos_numeros, "Precio"), in the file's
// order, each line with its article's row as leer_precio_articulo reads it; the lines whose code
// no article has are left out, and a code given twice gives two rows.
struct PrecioImportado {
    FilaPrecio articulo;
    double nuevo = 0;
};
std::vector<PrecioImportado> leer_precios_importados(Conexion& c, const QString& ruta, const QString& columna);
// The imported prices on the price adjustment's sheet after its last row: code, description, the
// price, the price with its letter's IVA rate at `fecha`, the new price and its price with the
// rate ("=E<row>*(1+rate/100)"), the amounts as "#,##0.00". A letter whose rate does not read is
// reported and counted at 0 on that row.
void llenar_precios_importados(Hoja& h, const std::vector<PrecioImportado>& precios, const QDate& fecha);

// A new price to write: the article's column when `rango` is false, else the bracket's price.
struct PrecioNuevo {
    QString codigo;
    double precio = 0;
    bool rango = false;
    double desde = 0, hasta = 0;
};
// Writes every price that is not 0, in one unit of work; returns the rows written.
int escribir_precios(Conexion& c, const QString& columna, const std::vector<PrecioNuevo>& precios);

// The lines of a file of article codes and new values (code, as written; regional number named
// `nombre`; further fields ignored; no title line), read whole, in the file's order. `articulos`
// is given the code of every line at once and answers, for each, whether it names an article:
// only the lines whose code does are kept (a heading line, whose first field is no code, passes
// over), and only those need their second field. A blank line, or a line of an article without
// its second field or with a number that does not read, throws ErrorBD naming the line and field
// before any line is kept. A code given again gives its line again.
struct LineaCodigoNumero {
    double numero = 0;
    std::size_t indice = 0;  // the code's place in the list given to `articulos`
};
std::vector<LineaCodigoNumero> leer_codigos_numeros(const QString& ruta, const QString& nombre,
                                                    const std::function<std::vector<bool>(const QStringList&)>& articulos);
// Sets `columna` ("cavidad" or "pro_costo") of each article named in the file's lines (article
// code, as written; value; further fields ignored; the first line skipped when `titulo`), in
// the file's order and in one unit of work: a code given again writes its value again, and a code
// that is no article changes nothing; a file without data lines changes nothing. The whole file
// is checked first: a line without its second field (a blank one too, the last ones included),
// or a line of an article whose cost is not a regional number or whose cavity is longer than its
// column throws ErrorBD naming the line and field, and nothing is written. Returns the rows
// changed.
int importar_columna_articulos(Conexion& c, const QString& columna, const QString& ruta, bool titulo);

// ---- sale price from a cost
// Base sale price: cost x (1 + administrative / 100) x (1 + profit / 100), or with `inversos`
// the profit taken as a share of the price: cost / ((100 - profit) / 100). False when the
// inverse form has no price (profit of 100 % or more).
bool monto_base_desde_costo(double costo, double administrativo, double ganancia, bool inversos, double& base);
// Rounds a base to a whole number (halves to even), or the sale price with IVA and the base
// back from it, as the options say.
double redondear_monto_base(double base, double porcentaje_iva, bool redondear_base, bool redondear_precio);
struct ArticuloCosto {
    QString codigo, descripcion, tipoiva;
    double precio = 0, ult_costo = 0, comision = 0, administrativo = 0, factor = 0;
};
bool leer_articulo_costo(Conexion& c, const QString& codigo, ArticuloCosto& a);
// Stores the new base price, percentages and factor of the article; false when no article has
// that code.
bool actualizar_precio_costo(Conexion& c, const QString& codigo, double precio, double ganancia, double administrativo,
                             double factor);

// ---- prices from the average cost and the company's percentages
struct FilaCostoPrecio {
    QString codigo, descripcion;
    double existencia = 0, costo = 0, ultimo_precio = 0, precio_nuevo = 0;
};
// The articles for sale, each row handed to `fila` as it is worked out (false stops the list): a
// failure part way leaves the rows handed before it.
void listar_costos_precios(Conexion& c, const QDate& fecha, double administrativo, double ganancia,
                           const std::function<bool(const FilaCostoPrecio&)>& fila);
std::vector<FilaCostoPrecio> listar_costos_precios(Conexion& c, const QDate& fecha, double administrativo, double ganancia);
// Stores the company's percentages and switch and each article's percentages and price, in
// one unit of work.
void guardar_precios_costo(Conexion& c, double administrativo, double ganancia, bool al_facturar,
                           const std::vector<std::pair<QString, double>>& precios);

// ---- price factors
struct FilaFactor {
    QString codigo, descripcion, tipoiva;
    double factor = 0;
};
// The articles under the filters, each row handed to `fila` as it is read (false stops the list):
// a failure part way leaves the rows handed before it.
void listar_factores(Conexion& c, const FiltrosArticulos& f, const std::function<bool(const FilaFactor&)>& fila);
bool leer_factor_articulo(Conexion& c, const QString& codigo, FilaFactor& fila);
// The articles of a file of codes and new factors (leer_codigos_numeros, "Factor"), in the
// file's order, each with its new factor; the lines whose code no article has are left out.
std::vector<std::pair<FilaFactor, double>> leer_factores_importados(Conexion& c, const QString& ruta);
// Writes every factor that is not 0, in one unit of work; returns the rows written.
int escribir_factores(Conexion& c, const std::vector<std::pair<QString, double>>& factores);

}  // namespace morvel
