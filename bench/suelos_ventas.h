// The raw floors shared by the benchmarks of the sales reports.
#pragma once

#include "banco.h"

namespace morvel::banco {

// The lines of the documents of a period with their header, article and type; with `textos` 1
// also the client's name, with 2 the listing's texts too (account, seller, state, address).
inline void suelo_lineas_venta(Conexion& c, const QDate& desde, const QDate& hasta, int textos) {
    QString columnas, uniones;
    if (textos >= 1) {
        columnas = QStringLiteral(", c.razonsocial, c.tipo, c.codigo");
        uniones = QStringLiteral(" LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli");
    }
    if (textos >= 2) {
        columnas += QStringLiteral(", a.cc_venta, p.descripcion, e.vendedor, w.nombre, w.apellido, s.est_des, e.direccion");
        uniones += QStringLiteral(" LEFT JOIN plan_cuentas p ON p.codigo = a.cc_venta LEFT JOIN trabajador w ON w.id_trabajador = e.vendedor "
                                  "LEFT JOIN estado s ON s.est_id = c.cod_edo");
    }
    banco::leer_filas(c, QStringLiteral("SELECT r.codart, a.descripcion, a.gruart, r.desc_art, e.tipo_doc, e.numero, e.num_fact, e.fecha_emision, "
                                        "e.status, e.dolar, r.precio, r.cantidad, r.porc_iva, t.td_nc, t.td_ne, t.td_fiscal%1 "
                                        "FROM renventa r JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                        "JOIN articulos a ON a.codigo = r.codart JOIN tipo_doc t ON t.td_tipo = e.tipo_doc%2 "
                                        "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?")
                             .arg(columnas, uniones),
                      {desde, hasta.addDays(1)});
}

}  // namespace morvel::banco
