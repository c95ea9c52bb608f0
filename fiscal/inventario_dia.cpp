#include "fiscal/inventario_dia.h"

#include "core/db/unidad_trabajo.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"

#include <QSet>

namespace morvel {

std::vector<RenglonSinInventario> renglones_sin_inventario(const QString& tipo, const QDate& dia) {
    std::vector<RenglonSinInventario> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codart, a.desc_art, a.precio, a.cantidad, b.tipo, b.codcli, c.directo "
                            "FROM renventa a INNER JOIN encventa b ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero "
                            "INNER JOIN articulos c ON c.codigo = a.codart WHERE a.tipo_doc = ? AND b.fecha_emision >= ? "
                            "AND b.fecha_emision < ? ORDER BY a.id_renglon"),
             {tipo, dia, dia.addDays(1)}, true);
    QHash<QString, bool> inventariado;
    for (; !rs.eof(); rs.siguiente()) {
        RenglonSinInventario l;
        l.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        l.numero = rs.texto(QStringLiteral("numero"));
        l.cliente = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        const QString clave = l.tipo_doc + QLatin1Char('|') + l.numero;
        if (!inventariado.contains(clave)) inventariado.insert(clave, documento_ya_inventariado(l.tipo_doc, l.numero, l.cliente, true));
        if (inventariado.value(clave)) continue;
        l.codart = rs.texto(QStringLiteral("codart"));
        l.desc_art = rs.texto(QStringLiteral("desc_art"));
        l.cantidad = rs.doble(QStringLiteral("cantidad"));
        l.precio = rs.doble(QStringLiteral("precio"));
        l.directo = rs.entero(QStringLiteral("directo")) != 0;
        r.push_back(l);
    }
    return r;
}

int registrar_inventario_dia(const std::vector<RenglonSinInventario>& marcados, int almacen, const QDate& dia) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        QSet<QString> hechos;
        Traspaso& t = traspaso();
        int registrados = 0;
        for (const RenglonSinInventario& l : marcados) {
            const QString clave = l.tipo_doc + QLatin1Char('|') + l.numero;
            if (hechos.contains(clave)) continue;
            hechos.insert(clave);
            t.documento_proveedor = l.cliente;
            t.documento_tipo = l.tipo_doc;
            t.documento_numero = l.numero;
            c.ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = ? WHERE tipo_doc = ? AND numero = ? AND id_cod_alm IS NULL"),
                       {almacen, l.tipo_doc, l.numero});
            if (registrar_inventario_documento(l.tipo_doc, l.numero, l.cliente, true, dia, false, false, QVariant())) ++registrados;
        }
        return registrados;
    });
}

}  // namespace morvel
