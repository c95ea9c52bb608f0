#include "production/costing/cif.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/negocio/numeracion.h"
#include "core/sesion.h"

namespace morvel {

std::vector<FilaCif> cargar_cif() {
    std::vector<FilaCif> filas;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT c.cif_id, c.cif_alm, w.desc_alm, c.cif_art, a.descripcion, c.cif_monto, c.cif_rart "
                            "FROM cif c INNER JOIN articulos a ON a.codigo = c.cif_art "
                            "INNER JOIN alm_art w ON w.id_alm = c.cif_alm ORDER BY w.desc_alm, c.cif_id"));
    for (; !rs.eof(); rs.siguiente()) {
        FilaCif f;
        f.cif_id = rs.entero(QStringLiteral("cif_id"));
        f.cif_alm = rs.entero(QStringLiteral("cif_alm"));
        f.almacen = rs.texto(QStringLiteral("desc_alm"));
        f.cif_art = rs.texto(QStringLiteral("cif_art"));
        f.descripcion = rs.texto(QStringLiteral("descripcion"));
        f.cif_monto = rs.doble(QStringLiteral("cif_monto"));
        f.cif_rart = rs.texto(QStringLiteral("cif_rart"));
        filas.push_back(f);
    }
    rs.cerrar();
    for (FilaCif& f : filas)
        if (!f.cif_rart.trimmed().isEmpty()) f.descripcion_producto = descripcion_articulo(f.cif_rart.trimmed());
    return filas;
}

int guardar_cif(const FilaCif& f) {
    Conexion& c = conexion();
    if (f.cif_id > 0) {
        c.ejecutar(QStringLiteral("UPDATE cif SET cif_alm = ?, cif_art = ?, cif_monto = ?, cif_rart = ? WHERE cif_id = ?"),
                   {f.cif_alm, texto_columna(f.cif_art), f.cif_monto, texto_columna(f.cif_rart), f.cif_id});
        return f.cif_id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO cif (cif_alm, cif_art, cif_monto, cif_rart) VALUES (?, ?, ?, ?)"),
               {f.cif_alm, texto_columna(f.cif_art), f.cif_monto, texto_columna(f.cif_rart)});
    return int(c.ultimo_id());
}

void eliminar_cif(int cif_id) { conexion().ejecutar(QStringLiteral("DELETE FROM cif WHERE cif_id = ?"), {cif_id}); }

}  // namespace morvel
