#include "group/pedidos_corporativos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"

namespace morvel {

bool revertir_pedido_factura_corporativa(const QString& tipo_factura, int numero_factura) {
    Conexion& c = conexion();
    if (!c.es_mysql()) return true;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT emp_ped, td_ped, nro_ped FROM corporativo.pedidos_facturas WHERE td_fac = ? AND nro_fac = ?"),
                 {tipo_factura, numero_factura});
        if (rs.eof()) return true;
        const QString base = rs.texto(QStringLiteral("emp_ped"));
        const QString td = rs.texto(QStringLiteral("td_ped"));
        const QVariant nro = rs.campo(QStringLiteral("nro_ped"));
        rs.cerrar();
        c.ejecutar(QStringLiteral("UPDATE %1.encventa SET status = 'APROBADO', tipo_doca = tipo_doc, numeroa = numero "
                                  "WHERE tipo_doc = ? AND numero = ?")
                       .arg(identificador(base, Backend::MySQL)),
                   {td, nro});
        c.ejecutar(QStringLiteral("DELETE FROM corporativo.pedidos_facturas WHERE td_fac = ? AND nro_fac = ?"),
                   {tipo_factura, numero_factura});
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace morvel
