#include "taxes/tasas_igtf.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"

namespace morvel {

std::vector<TasaIgtf> leer_tasas_igtf(Conexion& c) {
    std::vector<TasaIgtf> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT id, descripcion, codfiscal, porc FROM igtf ORDER BY id"));
    for (; !rs.eof(); rs.siguiente())
        r.push_back(TasaIgtf{rs.entero(QStringLiteral("id")), rs.texto(QStringLiteral("descripcion")),
                             rs.texto(QStringLiteral("codfiscal")), rs.doble(QStringLiteral("porc"))});
    return r;
}

int guardar_tasa_igtf(Conexion& c, const TasaIgtf& t) {
    if (t.id != 0) {
        c.ejecutar(QStringLiteral("UPDATE igtf SET porc = ?, descripcion = ?, codfiscal = ? WHERE id = ?"),
                   {t.porc, t.descripcion, t.codfiscal, t.id});
        return t.id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES (?, ?, ?)"),
               {t.descripcion, t.codfiscal, t.porc});
    return int(c.ultimo_id());
}

int cargos_igtf_de_modalidad(Conexion& c, int id) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) AS n FROM factura_igtf WHERE fi_igtf = ?"), {id});
    return rs.eof() ? 0 : rs.entero(QStringLiteral("n"));
}

ResultadoEliminarIgtf eliminar_tasa_igtf(Conexion& c, int id) {
    return unidad_de_trabajo(c, [&] {
        if (cargos_igtf_de_modalidad(c, id) > 0) return ResultadoEliminarIgtf::EnUso;
        c.ejecutar(QStringLiteral("DELETE FROM igtf WHERE id = ?"), {id});
        return ResultadoEliminarIgtf::Eliminada;
    });
}

}  // namespace morvel
