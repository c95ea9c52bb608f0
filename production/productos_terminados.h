// Finished products registered by an operator: the accepted units move from an origin warehouse
// to a destination warehouse (an entry of the destination paired with an exit of the origin), and
// the deviated (defective) units enter a warehouse of their own (the defective entry, named from
// the registration's entry by mi_id_des / mi_alm_des). The exit carries the accepted plus the
// deviated units, so that everything registered leaves the origin.
//
// The entry and the defective entry are valued at the product's average cost before the
// movement, so moving a product's own units leaves its average cost as it was. Every action that
// writes runs in one transaction and rewrites the stored stock of the product; a failure (ErrorBD)
// leaves nothing of it.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

class QObject;

namespace morvel {

// The caption of the registration form.
inline const char* const kTituloProductosTerminados = "Registrar Productos Terminados";

struct ProductosTerminados {
    int mi_id = 0;             // the entry (0: a new registration)
    int almacen_destino = 0;   // the entry's warehouse
    int almacen_origen = 0;    // the exit's warehouse
    int salida_id = 0;         // the linked exit (0 while there is none)
    int salida_almacen = 0;
    QString codigo;
    QString descripcion;
    QDate fecha;      // start date (mi_fecha)
    QDate fecha_fin;  // invalid: no end date
    QTime hora_inicio;
    QTime hora_fin;
    int trabajador = 0;
    bool trabajador_numerico = true;  // whether the operator's box holds a number
    int dpto = 0;
    int tarea = 0;  // a classification of kind 2
    QString tipo_doc;
    QString pedido;
    QString observacion;
    double cantidad = 0;  // accepted units
    QString cantidad_texto;  // the accepted quantity as the form shows it (the audit rows give it)
    QString estado;       // mi_status of the entry
    // The deviated units.
    double desviada = 0;
    int desviada_id = 0;       // the defective entry (0 while there is none)
    int almacen_desviada = 0;  // its warehouse
    QString observacion_desviada;
    QString desviada_texto;  // the deviated quantity as the form shows it
};

// The registration whose entry is (mi_id, almacen): an entry of no production with an operator.
// False when there is none (r keeps only the key).
bool cargar_productos_terminados(int mi_id, int almacen, ProductosTerminados& r);

// The checks of the first tab, in order; the message to show, or "". `hay_existencia` tells
// whether a stock is shown for the origin (`existencia`), `cantidad_numerica` whether the
// quantity box holds a number. `guardado` is the registration as stored (mi_id 0 for a new one):
// a saved registration keeps its warehouses.
QString validar_productos_terminados(const ProductosTerminados& r, bool hay_existencia, double existencia,
                                     bool cantidad_numerica, const ProductosTerminados& guardado);

// The audit rows of the actions below name the form's caption `titulo` and have the form's
// module (registrar_auditoria); the quantities are the texts the form shows (cantidad_texto,
// desviada_texto).

// Writes the entry and the exit (accepted plus the deviated units of the stored defective entry)
// with the audit row "Registró ... Mov <exit>"; sets r.mi_id, r.salida_id, r.salida_almacen and
// returns the exit's id.
int guardar_productos_terminados(ProductosTerminados& r, const QString& nombre_destino, const QString& titulo,
                                 const QObject* formulario);

// The checks of the second tab; the message to show, or "".
QString validar_productos_desviados(const ProductosTerminados& r);
// Writes (or rewrites) the defective entry, links it from the registration's entry and rewrites
// the exit with the accepted plus the deviated units; audit row. Sets r.desviada_id.
void guardar_productos_desviados(ProductosTerminados& r, const QString& nombre_desviada, const QString& titulo,
                                 const QObject* formulario);

// A new deviated quantity for a saved defective entry: its line and the exit's line follow; the
// stored stock is rewritten. No audit row.
void corregir_cantidad_desviada(ProductosTerminados& r, double nueva);

// Annuls the registration: the entry, its exit and its defective entry (when there is one), each
// "ANULADO" with today's date and its lines' quantity and produced quantity 0; one audit row
// ("Anuló ", the caption, " Mov ", the entry, the destination, " Cantidad ", the quantity); the
// product's stored stock follows. One unit of work.
void anular_productos_terminados(const ProductosTerminados& r, const QString& nombre_destino, const QString& titulo,
                                 const QObject* formulario);
// Annuls only the defective entry (as above, one audit row naming it): it is unlinked from the
// registration and the exit loses the deviated units. r.desviada_id becomes 0.
void anular_productos_desviados(ProductosTerminados& r, const QString& nombre_desviada, const QString& titulo,
                                const QObject* formulario);

// ---- the list of registrations ("Productos Terminados")
struct FiltroTerminados {
    std::optional<int> trabajador;  // none: every worker
    QString articulo;    // "": every article
    QDate desde;         // invalid: no lower bound
    QDate hasta;         // invalid: no upper bound
    QString estado;      // "": every status
    int almacen = 0;     // 0: every warehouse
};

struct FilaTerminados {
    int mi_id = 0;
    int almacen = 0;
    QString nombre_almacen;
    QString trabajador;  // nombre, a blank, apellido
    QString producto;    // code, a blank, description
    QString estado;
    QDate fecha;
    double cantidad = 0;
};

// The lines of the registrations (entries of no production naming a worker) under the filter,
// by movement and warehouse.
std::vector<FilaTerminados> leer_productos_terminados(const FiltroTerminados& f);

}  // namespace morvel
