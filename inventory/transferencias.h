// Transfers between warehouses ("Transferencias"): a list of articles moved out of one
// warehouse and location into another on one date, saved as two confirmed stock movements
// (an exit and an entry, class 4) that name each other, and the kit components shown while a
// transfer is entered.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

struct LineaTransferencia {
    QString codigo;
    QString descripcion;
    QString centro_costo;  // the cost centre's description
    double cantidad = 0;
    double existencia = 0;  // stock in the exit warehouse, shown only
    double costo = 0;
    bool costo_bloqueado = false;  // the unit cost came from the average cost
    QString cuenta_compra;         // the article's purchase account (cost-centre choices)
    double total() const { return cantidad * costo; }
};

struct TransferenciaInventario {
    int almacen_salida = 0;
    QString ubicacion_salida;  // location descriptions of each warehouse
    int almacen_entrada = 0;
    QString ubicacion_entrada;
    QDate fecha;
    int trabajador = 0;
    QString comentario;
    bool devolucion = false;
    std::vector<LineaTransferencia> lineas;
};

struct ResultadoTransferencia {
    int salida = 0;  // number of the exit movement (in almacen_salida)
    int entrada = 0; // number of the entry movement (in almacen_entrada)
};

// Saves the transfer in one transaction: the exit header and its lines, the entry header and
// its lines, and the link of each header to the other. Refuses (RechazoInventario) a transfer
// without an exit location, and a line that would not count in stock (its warehouse has no
// location by the description given: "El artículo X no tiene ubicación en el almacén Y; ..."),
// and (CodigoNoValido) one without an exit or entry warehouse (0) or without a worker. Leaves almacen_actual on the exit warehouse and
// movimiento_signo -1. Failures reach the caller with nothing written.
ResultadoTransferencia guardar_transferencia(const TransferenciaInventario& t);

// One component of a kit listed for a transfer line.
struct ComponenteKit {
    QString codigo;
    QString descripcion;
    double cantidad = 0;  // for the line's quantity, in the component's own unit
    QString kit;          // the code of the kit of the line
};
// The components of the article for `cantidad` kits, and the components of each component
// (two levels), each converted from the kit line's unit to the component's own unit. Components
// whose default warehouse is not a warehouse are left out. Errors reach the caller.
std::vector<ComponenteKit> componentes_kit(const QString& codigo, double cantidad);

}  // namespace morvel
