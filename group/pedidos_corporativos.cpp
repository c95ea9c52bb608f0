#include "group/pedidos_corporativos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "group/empresas_grupo.h"

namespace morvel {

std::optional<EnlacePedidoFactura> leer_enlace_pedido_corporativo(const QString& tipo_pedido, int numero_pedido)
{
    if (!conexion().es_mysql())
        return std::nullopt;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_ped, nro_ped, td_fac, nro_fac, emp_ped, emp_fac, fecha, usuario "
                            "FROM corporativo.pedidos_facturas WHERE td_ped = ? AND nro_ped = ? AND emp_ped = ? "
                            "ORDER BY id DESC"),
             {tipo_pedido, numero_pedido, base_empresa_actual()});
    if (rs.eof())
        return std::nullopt;
    EnlacePedidoFactura e;
    e.td_ped = rs.texto(QStringLiteral("td_ped"));
    e.nro_ped = rs.entero(QStringLiteral("nro_ped"));
    e.td_fac = rs.texto(QStringLiteral("td_fac"));
    e.nro_fac = rs.entero(QStringLiteral("nro_fac"));
    e.emp_ped = rs.texto(QStringLiteral("emp_ped"));
    e.emp_fac = rs.texto(QStringLiteral("emp_fac"));
    e.fecha = rs.fecha(QStringLiteral("fecha"));
    e.usuario = rs.texto(QStringLiteral("usuario"));
    return e;
}

QString consultar_pedido_facturado_corporativo(const QString& tipo_pedido, int numero_pedido)
{
    try {
        return leer_enlace_pedido_corporativo(tipo_pedido, numero_pedido) ? QStringLiteral("Existe") : QString();
    } catch (const ErrorBD&) {
        return {};
    }
}

void insertar_enlace_pedido_corporativo(const EnlacePedidoFactura& e)
{
    conexion().ejecutar(QStringLiteral("INSERT INTO corporativo.pedidos_facturas "
                                       "(td_ped, nro_ped, td_fac, nro_fac, emp_ped, emp_fac, fecha, usuario) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {e.td_ped, e.nro_ped, e.td_fac, e.nro_fac, e.emp_ped, e.emp_fac, e.fecha,
                         e.usuario.isNull() ? QStringLiteral("") : e.usuario});
}

bool revertir_pedido_factura_corporativa(const QString& tipo_factura, int numero_factura)
{
    Conexion& c = conexion();
    if (!c.es_mysql())
        return true;
    try {
        unidad_de_trabajo(c, [&] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT id, emp_ped, td_ped, nro_ped FROM corporativo.pedidos_facturas "
                                    "WHERE td_fac = ? AND nro_fac = ? AND emp_fac = ? FOR UPDATE"),
                     {tipo_factura, numero_factura, base_empresa_actual()});
            if (rs.eof())
                return;
            const QVariant id = rs.campo(QStringLiteral("id"));
            const QString base = rs.texto(QStringLiteral("emp_ped"));
            const QString td = rs.texto(QStringLiteral("td_ped"));
            const QVariant nro = rs.campo(QStringLiteral("nro_ped"));
            rs.cerrar();
            c.ejecutar(QStringLiteral("UPDATE %1 SET status = 'APROBADO', tipo_doca = tipo_doc, numeroa = numero "
                                      "WHERE tipo_doc = ? AND numero = ?")
                           .arg(tabla_empresa(base, QStringLiteral("encventa"))),
                       {td, nro});
            c.ejecutar(QStringLiteral("DELETE FROM corporativo.pedidos_facturas WHERE id = ?"), {id});
        });
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace morvel
