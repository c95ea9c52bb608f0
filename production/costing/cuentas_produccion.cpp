#include "production/costing/cuentas_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"

namespace morvel {

std::vector<std::pair<QString, QString>> cargar_cuentas_produccion(const QString& principal) {
    std::vector<std::pair<QString, QString>> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT c.cta_mov, p.descripcion FROM cta_prod c INNER JOIN plan_cuentas p ON p.codigo = c.cta_mov "
                            "WHERE c.cta_prin = ? ORDER BY c.cta_mov"),
             {principal});
    for (; !rs.eof(); rs.siguiente()) r.emplace_back(rs.texto(QStringLiteral("cta_mov")), rs.texto(QStringLiteral("descripcion")));
    return r;
}

void guardar_cuenta_produccion(const QString& principal, const QString& movimiento) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM cta_prod WHERE cta_mov = ?"), {movimiento});
        c.ejecutar(QStringLiteral("INSERT INTO cta_prod (cta_prin, cta_mov) VALUES (?, ?)"), {principal, movimiento});
    });
}

void eliminar_cuenta_produccion(const QString& principal, const QString& movimiento) {
    conexion().ejecutar(QStringLiteral("DELETE FROM cta_prod WHERE cta_mov = ? AND cta_prin = ?"), {movimiento, principal});
}

}  // namespace morvel
