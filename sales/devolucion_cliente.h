// Return by client: the goods a client gives back from a stored sales document, or a lower price
// granted after the sale. A return is recorded as a credit note against the document (through
// the sales writers), with the stock entry of the goods when they come back; the quantity given
// back is capped at the quantity sold less what earlier credit notes already gave back (a price
// adjustment gives nothing back).
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

struct RenglonDevolucion {
    QString articulo;        // A
    QString descripcion;     // B
    double vendido = 0;      // D
    double devuelto_antes = 0;  // given back by earlier credit notes
    double devolver = 0;     // E
    double precio = 0;       // G
    double descuento = 0;    // H: percent
    double porc_iva = 0;     // L
    QVariant almacen;        // M
    int id_renglon = 0;      // N
    QString tipo_iva;
    QVariant id_cc;
    QVariant cod_uni;
    QVariant cod_aux;
    QString nro_lote;
    QVariant fecha_vcto;

    double maximo() const { return vendido - devuelto_antes; }
    double queda() const { return vendido - devolver; }                            // F
    double neto() const { return devolver * (precio - (precio * descuento) / 100.0); }  // I
    double iva() const { return neto() * (porc_iva / 100.0); }                     // J
    double total() const { return neto() + iva(); }                                // K
};

struct DevolucionCliente {
    QString tipo;
    int numero = 0;
    QString cliente_tipo;
    QString cliente_codigo;
    double total_documento = 0;
    double cobrado = 0;
    std::vector<RenglonDevolucion> renglones;
};

// The document's lines (with what earlier credit notes gave back of each article), its total and
// what was collected. Errors reach the caller.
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

// The options of cmbActividad: 1 products given back (stock entry), 2 price adjustment (no goods
// come back), 3 both.
enum class OpcionDevolucion { Ninguna = 0, Productos = 1, AjustePrecios = 2, ProductosYAjuste = 3 };

// A line the return refuses: a quantity above what is left to give back, a negative quantity,
// price or discount, or a discount above 100 %. Empty when every line is acceptable; else the
// message to show.
QString validar_devolucion(const std::vector<RenglonDevolucion>& renglones, double porcentaje_descuento);

struct ResultadoDevolucion {
    QString tipo_nota;
    int numero_nota = 0;
    int movimiento = 0;  // the stock entry's movement (0: none)
};

// Records the return in one transaction: the credit note against the document (lines with a
// quantity given back; its amounts, stored negative, from the totals), the document pointing to
// the note with its status from its new balance, and for options 1 and 3 the note's stock entry
// into the warehouse of the first line that has one. Throws ErrorBD (after the rollback) on a
// failure, a refused line or a credit-note type / control number that cannot be had.
ResultadoDevolucion registrar_devolucion_cliente(const DevolucionCliente& d, OpcionDevolucion opcion, double porcentaje_descuento);

// The credit-note type of the document's returns: a sales credit-note type that applies to the
// document's type (td_aplica), else the first sales credit-note type; empty when none.
QString tipo_nota_credito_devolucion(const QString& tipo_documento);

}  // namespace morvel
