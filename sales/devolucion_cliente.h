// Return by client: the goods a client gives back from a stored sales document, or a lower price
// granted after the sale. The return enters the goods into stock, credits the client with an
// advance in the company's cash box, or both, in one unit of work; the sales document itself is
// left as it is.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace morvel {

struct RenglonDevolucion {
    QString articulo;        // A
    QString descripcion;     // B
    double vendido = 0;      // D
    double devolver = 0;     // E
    double precio = 0;       // G
    double descuento = 0;    // H: percent
    double porc_iva = 0;     // L
    QString almacen;         // M: the line's warehouse as text
    int id_renglon = 0;      // N

    double queda() const { return vendido - devolver; }                            // F
    double neto() const { return devolver * (precio - (precio * descuento) / 100.0); }  // I
    double iva() const { return neto() * (porc_iva / 100.0); }                     // J
    double total() const { return neto() + iva(); }                                // K
};

struct DevolucionCliente {
    QString tipo;
    int numero = 0;
    QString cliente_tipo;    // of the document's header
    QString cliente_codigo;
    double total_documento = 0;
    double cobrado = 0;
    std::vector<RenglonDevolucion> renglones;
};

// The document's lines, its total and what was collected. Errors reach the caller.
DevolucionCliente cargar_devolucion_cliente(const QString& tipo, int numero);

struct TotalesDevolucion {
    int items = 0;
    double subtotal = 0;   // txtSubtotalI
    double descuento = 0;  // txtDescuento
    double exento = 0;     // txtExcenta
    double base = 0;       // txtSubtotal
    double iva = 0;        // txtIva
    double total = 0;      // txtTotal
};
TotalesDevolucion calcular_totales_devolucion(const std::vector<RenglonDevolucion>& renglones, double porcentaje_descuento);

// The options of cmbActividad: 1 products given back (stock entry), 2 price adjustment (client
// advance), 3 both.
enum class OpcionDevolucion { Ninguna = 0, Productos = 1, AjustePrecios = 2, ProductosYAjuste = 3 };
QString texto_opcion_devolucion(OpcionDevolucion opcion);

// The client the advance is written to (the opener's hand-over values).
struct ClienteAnticipo {
    QString tipo;
    QString codigo;
    QString nombre;
};

// The warehouse every returned article enters: the number in M of the first line that holds one;
// 0 when none does.
int almacen_devolucion(const std::vector<RenglonDevolucion>& renglones);

struct ResultadoDevolucion {
    int movimiento = 0;  // the stock entry's movement (0: none)
    int anticipo = 0;    // the advance's enc_cxp id (0: none)
};

// What the form shows as the user confirms the return: the items given back (txtItems) and the
// total (txtTotal).
struct DevolucionMostrada {
    int items = 0;
    double total = 0;
};

// Records the return in one unit of work: for options 1 and 3, when a line gives something back
// and a warehouse is known, one stock entry of the lines given back into that warehouse, valued at
// each article's average cost before it; for options 2 and 3 the client advance in the cash box
// `caja` for the absolute total. With `mostrada` the items and the total are those the form
// shows, taken as they are; otherwise they are worked out from the lines and the discount.
// Throws ErrorBD (leaving nothing) without an option, without a cash box ("No existe una caja
// para registrar la información") or on a failure.
ResultadoDevolucion registrar_devolucion_cliente(const DevolucionCliente& d, OpcionDevolucion opcion, double porcentaje_descuento,
                                                 const ClienteAnticipo& cliente, const QString& caja,
                                                 const std::optional<DevolucionMostrada>& mostrada = std::nullopt);

}  // namespace morvel
