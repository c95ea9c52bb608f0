// Derived production by yield percentages: each raw-material row leaves its warehouse in one exit
// and is split into the derived products of its catalogue (table derivados), each entering its
// warehouse in an entry linked to the exit; every movement carries the production number.
// The movements are written by the one writer of derived movements (produccion_derivada.h).
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

namespace morvel {

// One derived product of a raw material (the catalogue's or a saved entry's).
struct DerivadoPor {
    int rd_mov = 0;      // the saved entry; 0 until saved
    int rd_renglon = 0;  // its line
    QString rd_codigo_padre;
    QString rd_codigo;
    QString rd_descripcion;
    double rd_producido = 0;  // units; 0: the same as rd_cantidad
    double rd_cantidad = 0;   // kilograms: what moves stock
    int rd_almacen = 0;
    double rd_porcentaje = 0;
};

// One raw-material row.
struct RenglonPor {
    QString codigo;
    QString descripcion;
    int almacen = 0;
    double cantidad = 0;  // units (mid_producido)
    double kg = 0;        // kilograms (mid_cantidad)
    double costo = 0;     // unit cost
    int mid_id = 0;       // the saved exit line; 0 for a new row
    int mi_id = 0;        // the saved exit
    bool con_almacen = false;  // filled from an article whose default warehouse is a number
};

struct ProduccionPor {
    int nro_op = 0;  // the production number, or for a new one the production order it belongs to (0: none)
    bool guardada = false;
    bool numero_valido = true;  // the number box held a whole number
    QString lote;
    int maquina = 0;
    int trabajador = 0;
    bool trabajador_numerico = true;  // the worker box held a number (0 is one)
    int dpto = 0;
    int tarea = 0;
    QString observacion;
    QDate fecha;
    QTime hora_inicio;
    QTime hora_fin;
    QDate fecha_fin;
    double horas_descanso = 0;
    std::vector<RenglonPor> renglones;
    std::vector<DerivadoPor> derivados;
    // the exit whose header the load read (0 for a new production): the one whose posting to
    // accounting keeps the production from being saved again
    int mi_id_cargado = 0;
    int almacen_cargado = 0;
};

// Loads the saved production `nro_op`: the header from its first exit, the rows from its exits
// and the derived products from their entries. False when it has no exit.
bool cargar_produccion_por(int nro_op, ProduccionPor& p);
// Appends the catalogue's derived products of the raw material (yield x kilograms / 100), once
// per raw-material code. Returns how many were added.
int agregar_derivados_catalogo(ProduccionPor& p, const QString& codigo, double kg);
// A raw-material row filled from the article: description, default warehouse, the latest
// purchase price up to the date and, when the row has no kilograms, the stock held there.
bool llenar_renglon_por(RenglonPor& r, const QString& codigo, const QDate& fecha);
// The checks before the save, in order; "" when they pass. `inventario`: the company asks for
// the stock of a production whose number is 0 to be checked. `incluir` and `modificar`: the
// user's rights to add, and to change a saved production, each refused at its place in the order.
QString validar_produccion_por(const ProduccionPor& p, bool inventario, bool incluir = true, bool modificar = true);
// Saves the production in one unit of work and returns its number: for a new one the order's
// real end date, the next free number when none was given; per row with a code, its exit and
// the entries of its derived products, each valued at its share of the raw material's value
// (cost x kilograms x yield / 100 / its kilograms). A failure leaves nothing written.
int guardar_produccion_por(ProduccionPor& p);
// Removes a saved raw-material row: its exit and the derived entries linked to it, together, and
// rewrites the stock of the articles touched. The elements of `derivados` whose entries were
// removed lose their ids (they are new again); the others keep theirs.
void eliminar_renglon_por(int mi_id, int almacen, std::vector<DerivadoPor>* derivados = nullptr);

// A derived production of the list: number, date, raw-material units and kilograms.
struct FilaListaPor {
    int nro_op = 0;
    QDate fecha;
    QString comentario;
    double cantidad = 0;
    double kg = 0;
};
std::vector<FilaListaPor> listar_produccion_por(const QDate& desde, const QDate& hasta);

}  // namespace morvel
