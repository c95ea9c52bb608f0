#include "taxes/clases_lae.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"

namespace morvel {

std::vector<ClaseLae> leer_clases_lae(Conexion& c) {
    std::vector<ClaseLae> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT lae_id, lae_des, lae_por, lae_mut, lae_aut, lae_reb FROM lae ORDER BY lae_id"));
    for (; !rs.eof(); rs.siguiente())
        r.push_back(ClaseLae{rs.texto(QStringLiteral("lae_id")), rs.texto(QStringLiteral("lae_des")),
                             rs.doble(QStringLiteral("lae_por")), rs.doble(QStringLiteral("lae_mut")),
                             rs.doble(QStringLiteral("lae_aut")), rs.doble(QStringLiteral("lae_reb"))});
    return r;
}

void guardar_clase_lae(Conexion& c, const ClaseLae& x) {
    unidad_de_trabajo(c, [&] {
        const int filas = c.ejecutar(QStringLiteral("UPDATE lae SET lae_des = ?, lae_por = ?, lae_mut = ?, lae_aut = ?, lae_reb = ? "
                                                    "WHERE lae_id = ?"),
                                     {x.lae_des, x.lae_por, x.lae_mut, x.lae_aut, x.lae_reb, x.lae_id});
        if (filas == 0)
            c.ejecutar(QStringLiteral("INSERT INTO lae (lae_id, lae_des, lae_por, lae_mut, lae_aut, lae_reb) VALUES (?, ?, ?, ?, ?, ?)"),
                       {x.lae_id, x.lae_des, x.lae_por, x.lae_mut, x.lae_aut, x.lae_reb});
    });
}

void eliminar_clase_lae(Conexion& c, const QString& lae_id) {
    c.ejecutar(QStringLiteral("DELETE FROM lae WHERE lae_id = ?"), {lae_id});
}

}  // namespace morvel
