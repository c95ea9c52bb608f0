#include "core/rutinas/busqueda_codigo.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/rutinas/sql_comun.h"
#include "core/valores.h"

namespace morvel {

QString buscar_codigo_unico(const QString& tabla, const QString& columna, const QString& texto, int modo, int prefijo,
                            int exacto) {
    const QString t = tabla.toLower();
    const QString contiene = QLatin1Char('%') + texto + QLatin1Char('%');
    QString condicion;
    QVariantList valores;
    if (prefijo != 0) {
        const QString p = t.left(3);
        condicion = QStringLiteral("%1_des LIKE ?").arg(p);
        valores << contiene;
        if (es_numerico(texto)) {
            condicion += QStringLiteral(" OR %1_id LIKE ?").arg(p);
            valores << contiene;
        }
    } else if (modo == 0) {
        if (t == QLatin1String("plan_cuentas")) {
            condicion = QStringLiteral("%1 LIKE ? OR descripcion LIKE ?").arg(columna);
            valores << contiene << contiene;
        } else {
            condicion = QStringLiteral("%1 LIKE ? OR razonsocial LIKE ? OR codcli LIKE ?").arg(columna);
            valores << contiene << contiene << contiene;
        }
    } else if (t == QLatin1String("articulos")) {
        if (exacto != 0) {
            condicion = QStringLiteral("%1 = ? OR descripcion = ? OR codigo_barra = ?").arg(columna);
            valores << texto << texto << texto;
        } else {
            condicion = QStringLiteral("%1 LIKE ? OR descripcion LIKE ? OR caracteristica LIKE ? OR codigo_barra = ?").arg(columna);
            valores << contiene << contiene << contiene << texto;
        }
    } else {
        condicion = QStringLiteral("%1 LIKE ? OR nombre LIKE ?").arg(columna);
        valores << contiene << contiene;
    }
    QString donde = QStringLiteral(" WHERE (") + condicion + QLatin1Char(')');
    if (t == QLatin1String("clientes") || t == QLatin1String("articulos")) donde += QStringLiteral(" AND inactivo = 0");

    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) AS total FROM ") + tabla + donde, valores);
    const int total = rs.eof() ? 0 : a_entero(rs.campo(QStringLiteral("total")));
    rs.cerrar();
    if (total != 1) return QString();
    rs.abrir(QStringLiteral("SELECT %1 FROM %2").arg(columna, tabla) + donde, valores);
    if (rs.eof()) return QString();
    const QVariant codigo = rs.campo(0);
    if (codigo.isNull()) throw ErrorBD(QStringLiteral("Uso no válido de Null"));
    return codigo.toString();
}

}  // namespace morvel
