#include "core/rutinas/sql_comun.h"

#include "core/db/cotejo.h"
#include "core/numeros.h"
#include "core/sesion.h"

#include <QRegularExpression>

namespace morvel {

QString bloqueo_lectura() {
    Conexion& c = conexion();
    return c.es_mysql() && c.en_transaccion() ? QStringLiteral(" FOR UPDATE") : QString();
}

QString primera_fila(const QString& resto) { return sesion().primera_fila(resto); }

bool es_numerico(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return false;
    if (es_tipo_numero(v)) return true;
    static const QRegularExpression punto(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    static const QRegularExpression coma(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})*(,\\d*)?$|^[+-]?\\d+(,\\d*)?$|^[+-]?,\\d+$"));
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return false;
    return punto.match(t).hasMatch() || coma.match(t).hasMatch();
}

bool es_marca_asiento(const QVariant& nro_asi) {
    if (nro_asi.isNull()) return false;
    const QString t = nro_asi.toString();
    if (t.left(7) == QLatin1String("Contado")) return false;
    return !t.isEmpty() && t[0].unicode() >= '0' && t[0].unicode() <= '9';
}

QString cifra_contada_sql(const QString& expresion, const QString& estado, const QString& nota_credito) {
    return QStringLiteral("(CASE WHEN %2 = 'ANULADO' THEN 0 WHEN %3 <> 0 THEN -ABS(%1) ELSE (%1) END)")
        .arg(expresion, estado, nota_credito);
}

QString orden_por_bytes(const QString& columna, bool sqlite) {
    return sqlite ? columna + QStringLiteral(" COLLATE BINARY") : QStringLiteral("CAST(CONVERT(%1 USING utf8mb4) AS BINARY)").arg(columna);
}

QString orden_por_cotejo(const QString& columna, bool sqlite) {
    return (sqlite ? columna + QStringLiteral(" COLLATE ") + QLatin1String(kCotejoSqlite) : columna) + QStringLiteral(", ") + orden_por_bytes(columna, sqlite);
}

}  // namespace morvel
