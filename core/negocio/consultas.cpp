#include "core/negocio/consultas.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/valores.h"
#include "core/numeros.h"

namespace morvel {

QVariant valor_consulta(const QString& sql, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

double doble_consulta(const QString& sql, const QVariantList& valores) { return a_doble(valor_consulta(sql, valores)); }

QVariant valor_consulta(Conexion& c, const QString& sql, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

double doble_consulta(Conexion& c, const QString& sql, const QVariantList& valores) { return a_doble(valor_consulta(c, sql, valores)); }

double exigir_numero(const QVariant& v) {
    if (v.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return a_doble(v);
}

QString exigir_texto(const QVariant& v) {
    if (v.isNull()) throw ErrorBD(texto_uso_no_valido_null());
    return a_texto(v);
}

QString condicion_dia(const QString& columna, const QString& operador, const QDate& dia, QVariantList& valores) {
    const QString op = operador.trimmed();
    if (op == QLatin1String("<")) {
        valores << dia;
        return columna + QStringLiteral(" < ?");
    }
    if (op == QLatin1String("<=")) {
        valores << dia_siguiente(dia);
        return columna + QStringLiteral(" < ?");
    }
    if (op == QLatin1String(">")) {
        valores << dia_siguiente(dia);
        return columna + QStringLiteral(" >= ?");
    }
    if (op == QLatin1String(">=")) {
        valores << dia;
        return columna + QStringLiteral(" >= ?");
    }
    if (op == QLatin1String("=")) {
        valores << dia << dia_siguiente(dia);
        return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(columna);
    }
    if (op == QLatin1String("<>")) {
        valores << dia << dia_siguiente(dia);
        return QStringLiteral("(%1 < ? OR %1 >= ?)").arg(columna);
    }
    throw ErrorBD(QStringLiteral("Operador de fecha no válido: ") + operador);
}

QVariant numero_como_valor(const QString& numero) {
    bool ok = false;
    const qlonglong n = numero.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(numero);
}

QString patron_comienza_con(const QString& prefijo) {
    return escapar_like_literal(prefijo) + QLatin1Char('%');
}

QString fecha_dd_mm_aaaa(const QVariant& v) {
    if (v.isNull()) return {};
    return fecha_dma(a_fecha(v));
}

QString columna_leida(const QString& expresion, const QString& nombre, bool como_texto) {
    // The length is given: without it, a UNION or a GROUP BY keeps the text in a column as wide as
    // the source column's display width, which cuts digits off a large amount.
    if (como_texto) return QStringLiteral("CAST(%1 AS CHAR(64)) AS %2").arg(expresion, nombre);
    if (expresion == QStringLiteral("a.") + nombre) return expresion;
    return QStringLiteral("%1 AS %2").arg(expresion, nombre);
}

QString columna_fecha_leida(const QString& expresion, const QString& nombre, bool como_texto) {
    if (como_texto) return QStringLiteral("CONCAT(%1) AS %2").arg(expresion, nombre);
    return columna_leida(expresion, nombre, false);
}

}  // namespace morvel
