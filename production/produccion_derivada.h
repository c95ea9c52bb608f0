// Derived production: a main (raw) article leaves a warehouse and the articles derived from it
// enter theirs. One exit movement of the main article carries its linked entries: each entry
// points to the exit and the exit to the last entry written.
//
// guardar_salida_derivada writes one such group with the stock engine's writers (they throw and
// join the caller's transaction); it serves every form that records derived production, each
// with its own layout (one exit per derived article, or one exit per raw article with all its
// derived articles). guardar_produccion_derivados is the derived run of the daily production.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace morvel {

struct ProduccionDiaria;

// What every movement of the group carries.
struct DatosDerivados {
    QDate fecha;  // start date: the date of every movement and line
    QTime hora_inicio;
    QTime hora_fin;
    QDate fecha_fin;  // null: none
    double horas_descanso = 0;
    int maquina = 0;     // 0: none
    int trabajador = 0;  // mi_id_trab
    int nro_op = 0;      // mi_nro_op
    int dpto = 0;        // 0: none
    int tarea = 0;       // 0: none
    int batch = 0;       // mi_batch; 0: none
    QString comentario_salida;
    QString comentario_entrada;
    QString lote;        // mid_nro_lote of every line
    bool receta = false;   // mi_receta
    bool derivado = false; // mi_der
    QString uuid;          // mi_uuid and mid_uuid of every movement and line written new
    short mov_salida = 5;  // mi_mov of the exit
    short mov_entrada = 3; // mi_mov of the entries
    bool horas_en_salida = true;  // the exit also gets the times, machine and end date
    bool salida_ubicacion_venta = false;  // the exit line takes the sale location first
    // The warehouses' first sale location and first purchase-or-production one (0: none), when
    // read already (ubicaciones_de_uso); a warehouse missing here is looked up.
    std::map<int, std::pair<int, int>> ubicaciones;
    // When given, the movements (number, warehouse, direction) whose times are to be written are
    // added here, for the caller to write them together, instead of written one by one.
    std::vector<std::array<int, 3>>* horas_pendientes = nullptr;
};

// One derived article entering its warehouse.
struct EntradaDerivada {
    int mi_id = 0;   // the entry; 0 for a new one (the number it receives is written back)
    int mid_id = 0;  // its line; 0 inserts (written back)
    int almacen = 0;
    QString codigo;
    QString descripcion;
    double cantidad = 0;    // mid_cantidad
    double producido = 0;   // mid_producido
    double precio = 0;      // unit price of the line
    double porcentaje = 0;  // mid_porc
};

// The exit of the main article with the entries derived from it.
struct SalidaDerivada {
    int mi_id = 0;   // 0 for a new exit (written back)
    int mid_id = 0;  // its line; 0 inserts (written back)
    int almacen = 0;
    QString codigo;
    QString descripcion;
    double cantidad = 0;   // mid_cantidad (stored as its absolute value)
    double producido = 0;  // mid_producido
    double precio = 0;     // unit price
    QVariant cod_pre;      // mid_cod_pre; null: none
    std::vector<EntradaDerivada> entradas;
};

// Writes the exit header and line, then each entry's header (related to the exit) and line, with
// the times of Datos on the entries (and the exit when asked). Lines land on the purchase or
// production location of their warehouse, else its sale location (the exit, when asked, the
// other way round); a warehouse without either refuses the line. Must run inside a unit of work:
// a failure throws ErrorBD and the caller's transaction rolls everything back.
void guardar_salida_derivada(const DatosDerivados& d, SalidaDerivada& s);
// Reads at once the locations of these warehouses into d.ubicaciones, for the lines of several
// groups.
void leer_ubicaciones_derivadas(DatosDerivados& d, const QList<int>& almacenes);
// Writes the times of `d` into these movements (number, warehouse, direction) in one statement,
// as guardar_salida_derivada writes them one by one (DatosDerivados::horas_pendientes).
void escribir_horas_derivadas(const DatosDerivados& d, const std::vector<std::array<int, 3>>& movimientos);

// The quantity checks of a derived run, in order ("" when they pass): the derived quantities
// add up to more than 0, the consumed quantity (producido) is above 0, and the main article's
// stock in the discharge warehouse at the start date covers it. `anterior` is what a saved run
// consumed from there already (its exits are written again), 0 for a new run. The stock
// message quotes the produced-quantity box (producido_texto), the main article's code, the
// formula's description and the stock as a plain number.
QString validar_cantidades_derivados(const ProduccionDiaria& p, double anterior);

// What a saved run consumed of the main article (its exits' quantities); 0 for none.
double consumo_derivados(const QString& uuid);

// Saves a derived daily run in one unit of work. p.codigo is the main article, p.almacen the
// warehouse it leaves, p.producido the quantity consumed; p.materiales are the derived rows
// (quantity, warehouse, and for a saved row its entry and line). A new run takes a new
// identifier in p.uuid; a saved one has its exits deleted and written again, its entries
// rewritten in place. Each row with a quantity gets its entry and an exit of its share of the
// main article (shares rounded to 2 decimals, the last taking the remainder so that they add up
// to the quantity consumed), valued at the main article's average; the entry is valued at that
// share's cost plus its indirect costs. The operators are kept on the first entry.
void guardar_produccion_derivados(ProduccionDiaria& p);

// Loads the derived run `uuid`: the main article and quantity from its exits, the derived rows
// from its entries, the header values and operators from its first entry. False when none.
bool cargar_produccion_derivada(const QString& uuid, ProduccionDiaria& p);

}  // namespace morvel
