// Orders of a company of the group invoiced in another company's database, and the link rows
// kept in the group's database `corporativo` (table pedidos_facturas). A link row names both
// sides by type, number and database (emp_ped holds the order, emp_fac the invoice), so that
// companies sharing a type and number never see each other's links.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace morvel {

// The link of an order of the current company.
struct EnlacePedidoFactura {
    QString td_ped;
    int nro_ped = 0;
    QString td_fac;
    int nro_fac = 0;
    QString emp_ped;
    QString emp_fac;
    QDate fecha;
    QString usuario;
};

// The link row of the order (type, number) of the current company; none when it has none and on
// SQLite. Errors reach the caller (ErrorBD).
std::optional<EnlacePedidoFactura> leer_enlace_pedido_corporativo(const QString& tipo_pedido, int numero_pedido);

// "Existe" when the order of the current company was invoiced in another company of the
// group; the empty text otherwise (also on an error, without a message).
QString consultar_pedido_facturado_corporativo(const QString& tipo_pedido, int numero_pedido);

// Writes the link row inside the caller's transaction. Errors reach the caller.
void insertar_enlace_pedido_corporativo(const EnlacePedidoFactura& e);

// When the group's link table records an order invoiced by this invoice of the current company,
// that order goes back to "APROBADO", pointing to itself, in its company database, and the link
// row is deleted, both in one transaction. False on an error, which it does not show (a company
// without the group's database has no link to undo). Nothing to do on SQLite.
bool revertir_pedido_factura_corporativa(const QString& tipo_factura, int numero_factura);

}  // namespace morvel
