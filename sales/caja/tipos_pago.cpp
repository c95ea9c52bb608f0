#include "sales/caja/tipos_pago.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"

namespace morvel {

std::vector<TipoPago> leer_tipos_pago(Conexion& c, bool ordenados)
{
    std::vector<TipoPago> v;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tp_id, tp_descripcion, tp_efectivo, tp_aumento, tp_descuento FROM tipo_pago") +
                    (ordenados ? QStringLiteral(" ORDER BY tp_id") : QString()));
    for (; !rs.eof(); rs.siguiente()) {
        TipoPago t;
        t.id = rs.entero(QStringLiteral("tp_id"));
        t.descripcion = rs.texto(QStringLiteral("tp_descripcion"));
        t.efectivo = rs.entero(QStringLiteral("tp_efectivo"));
        t.aumento = rs.doble(QStringLiteral("tp_aumento"));
        t.descuento = rs.doble(QStringLiteral("tp_descuento"));
        v.push_back(t);
    }
    return v;
}

void guardar_tipo_pago(Conexion& c, const TipoPago& t)
{
    if (t.id != 0)
        c.ejecutar(QStringLiteral("UPDATE tipo_pago SET tp_descripcion = ?, tp_efectivo = ?, tp_aumento = ?, tp_descuento = ? "
                                  "WHERE tp_id = ?"),
                   {t.descripcion, t.efectivo, t.aumento, t.descuento, t.id});
    else
        c.ejecutar(QStringLiteral("INSERT INTO tipo_pago (tp_descripcion, tp_efectivo, tp_aumento, tp_descuento) VALUES (?, ?, ?, ?)"),
                   {t.descripcion, t.efectivo, t.aumento, t.descuento});
}

void actualizar_porcentajes_tipos_pago(Conexion& c, double aumento, double descuento)
{
    c.ejecutar(QStringLiteral("UPDATE tipo_pago SET tp_aumento = ?, tp_descuento = ? WHERE tp_aumento > 0 AND tp_descuento > 0"),
               {aumento, descuento});
}

}  // namespace morvel
