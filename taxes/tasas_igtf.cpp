#include "taxes/tasas_igtf.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"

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
    // a rate is kept with two decimals on either back end (the column's own on MariaDB)
    const double porc = como_columna(t.porc, 2);
    if (t.id != 0) {
        c.ejecutar(QStringLiteral("UPDATE igtf SET porc = ?, descripcion = ?, codfiscal = ? WHERE id = ?"),
                   {porc, t.descripcion, t.codfiscal, t.id});
        return t.id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES (?, ?, ?)"),
               {t.descripcion, t.codfiscal, porc});
    return int(c.ultimo_id());
}

void eliminar_tasa_igtf(Conexion& c, int id) { c.ejecutar(QStringLiteral("DELETE FROM igtf WHERE id = ?"), {id}); }

}  // namespace morvel
