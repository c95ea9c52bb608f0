#include "core/rutinas/busqueda_codigo.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/numeros.h"

namespace morvel {

QString buscar_codigo_unico(const QString& tabla, const QString& columna, const QString& texto, int modo, int prefijo,
                            int exacto) {
    const QString t = tabla.toLower();
    const QVariant contiene = patron_contiene(texto);
    const QVariant igual = valor_comparable(texto);
    QString condicion;
    QVariantList valores;
    QString desde = tabla;
    QString columna_leida = columna;
    bool de_articulos = false;
    if (prefijo != 0) {
        const QString p = t.left(3);
        condicion = condicion_like(QStringLiteral("%1_des").arg(p));
        valores << contiene;
        if (es_numerico(texto)) {
            condicion += QStringLiteral(" OR ") + condicion_like(QStringLiteral("%1_id").arg(p));
            valores << contiene;
        }
    } else if (modo == 0) {
        if (t == QLatin1String("plan_cuentas")) {
            condicion = condicion_like({columna, QStringLiteral("descripcion")}, contiene, valores);
        } else {
            condicion = condicion_like({columna, QStringLiteral("razonsocial"), QStringLiteral("codcli")}, contiene, valores);
        }
    } else if (t == QLatin1String("articulos")) {
        if (exacto != 0) {
            desde = QStringLiteral("articulos a");
            condicion = QStringLiteral("a.%1 = ? OR a.descripcion = ? OR a.codigo_barra = ?").arg(columna);
            valores << igual << igual << igual;
        } else {
            desde = origen_busqueda_articulos(sesion().conexion, texto, true, valores);
            condicion = condicion_like({QStringLiteral("a.") + columna, QStringLiteral("a.descripcion"),
                                        QStringLiteral("a.caracteristica")},
                                       contiene, valores) +
                        QStringLiteral(" OR a.codigo_barra = ?");
            valores << igual;
        }
        columna_leida = QStringLiteral("a.") + columna;
        de_articulos = true;
    } else {
        condicion = condicion_like({columna, QStringLiteral("nombre")}, contiene, valores);
    }
    QString donde = QStringLiteral(" WHERE (") + condicion + QLatin1Char(')');
    if (t == QLatin1String("clientes")) donde += QStringLiteral(" AND inactivo = 0");
    if (de_articulos) donde += QStringLiteral(" AND a.inactivo = 0");

    // One reading answers both questions: is there exactly one, and which.
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM %2").arg(columna_leida, desde) + donde, valores);
    if (rs.eof()) return QString();
    const QVariant codigo = rs.campo(0);
    rs.siguiente();
    if (!rs.eof()) return QString();
    if (codigo.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return codigo.toString();
}

QString origen_busqueda_articulos(Conexion& c, const QString& texto, bool con_barra, QVariantList& valores,
                                  const QString& alias) {
    if (texto.isEmpty() || !indice_texto_articulos_presente(c)) return QStringLiteral("articulos ") + alias;
    // Trailing blanks are left out of the pattern: a barcode equal to the text but for them
    // (MariaDB compares padded) is still found, and fewer blanks only find more.
    QString t = texto;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    QString candidatos = QStringLiteral("SELECT codigo FROM articulos_texto WHERE ") + condicion_like(QStringLiteral("texto"));
    valores << patron_contiene(t);
    if (con_barra) {
        candidatos += QStringLiteral(" UNION SELECT codigo FROM articulos WHERE codigo_barra = ?");
        valores << valor_comparable(texto);
    }
    // The candidates are read first and each article by its key: both planners are told the order
    // (SQLite by CROSS JOIN, MariaDB by STRAIGHT_JOIN), since neither can tell how few rows a
    // pattern leaves.
    return QStringLiteral("(%1) bq_%2 %3 articulos %2 ON %2.codigo = bq_%2.codigo")
        .arg(candidatos, alias, c.es_sqlite() ? QStringLiteral("CROSS JOIN") : QStringLiteral("STRAIGHT_JOIN"));
}

}  // namespace morvel
