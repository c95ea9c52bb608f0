#include "production/trabajador_produccion.h"

#include "core/db/recordset.h"
#include "inventory/movimientos_manuales.h"

namespace morvel {

TrabajadorProduccion buscar_trabajador_produccion(const QString& texto) {
    TrabajadorProduccion t;
    if (texto.trimmed().isEmpty()) return t;
    const int id = validar_trabajador(texto.trimmed());
    if (id <= 0) return t;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT nombre, apellido FROM trabajador WHERE id_trabajador = ?"), {id});
    if (rs.eof()) return t;
    t.id = id;
    t.nombre = rs.texto(QStringLiteral("nombre")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")).trimmed();
    return t;
}

}  // namespace morvel
