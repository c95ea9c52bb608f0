// INSERT, REPLACE, UPDATE, DELETE and SELECT in SQLite form.

#include "schema/traduccion_sqlite_piezas.h"

namespace morvel::traduccion {

using namespace mysql;

namespace {

bool es_palabra_union(const Token& k)
{
    return k.es("JOIN") || k.es("INNER") || k.es("CROSS") || k.es("LEFT") || k.es("RIGHT") || k.es("STRAIGHT_JOIN") ||
           k.es("NATURAL") || k.es("OUTER");
}

// "ORDER BY ... LIMIT n" of UPDATE and DELETE: SQLite takes them in a rowid sub-query.
struct OrdenLimite {
    QList<Token> antes;  // the statement without ORDER BY / LIMIT
    QList<Token> orden_limite;
};

OrdenLimite separar_orden_limite(const QList<Token>& t)
{
    qsizetype corte = buscar_palabra(t, "ORDER");
    if (corte < 0 || !(corte + 1 < t.size() && t[corte + 1].es("BY")))
        corte = buscar_palabra(t, "LIMIT");
    if (corte < 0)
        return {t, {}};
    return {tramo(t, 0, corte), tramo(t, corte, -1)};
}

// Target columns of "SET a.x = ..., y = ..." without their table prefix.
QList<Token> asignaciones_sin_prefijo(const QList<Token>& t)
{
    QList<Token> salida;
    const auto partes = separar_por_comas(t, 0, t.size());
    for (qsizetype p = 0; p < partes.size(); ++p) {
        QList<Token> a = partes[p];
        if (a.size() >= 4 && a[0].es_nombre() && a[1].es_simbolo(".") && a[2].es_nombre()) {
            a[2].espacio = a[0].espacio;
            a.remove(0, 2);
        }
        if (p > 0) {
            Token coma;
            coma.tipo = TipoToken::Simbolo;
            coma.texto = QStringLiteral(",");
            salida.append(coma);
        }
        salida.append(a);
    }
    return salida;
}

}  // namespace

TraduccionSqlite traducir_insert(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    bool ignorar = false;
    const bool reemplazar = t[0].es("REPLACE");
    while (i < t.size() && (t[i].es("LOW_PRIORITY") || t[i].es("DELAYED") || t[i].es("HIGH_PRIORITY") || t[i].es("IGNORE"))) {
        ignorar = ignorar || t[i].es("IGNORE");
        ++i;
    }
    if (i < t.size() && t[i].es("INTO"))
        ++i;
    if (i >= t.size() || !t[i].es_nombre())
        return omitir(QStringLiteral("INSERT sin tabla"));
    QString cabeza = reemplazar ? QStringLiteral("REPLACE INTO ") : (ignorar ? QStringLiteral("INSERT OR IGNORE INTO ")
                                                                              : QStringLiteral("INSERT INTO "));
    const qsizetype tabla = i;
    ++i;
    if (i + 1 < t.size() && t[i].es_simbolo(".")) {
        i += 2;  // database.table
    }
    QList<Token> resto = tramo(t, i, -1);
    // INSERT ... SET a = 1, b = 2
    if (!resto.isEmpty() && resto[0].es("SET")) {
        qsizetype fin = buscar_palabra(resto, "ON");
        QStringList columnas, valores;
        for (const auto& asignacion : separar_por_comas(resto, 1, fin < 0 ? resto.size() : fin)) {
            if (asignacion.size() < 3 || !asignacion[0].es_nombre() || !asignacion[1].es_simbolo("="))
                return omitir(QStringLiteral("INSERT ... SET no reconocido"));
            columnas.append(asignacion[0].valor);
            valores.append(escribir(reescribir_expresion(asignacion.mid(2))));
        }
        QList<Token> cola = fin < 0 ? QList<Token>() : tramo(resto, fin, -1);
        QString texto = cabeza + nombre_sql(t[tabla].valor) + QStringLiteral(" (") + lista_nombres(columnas) +
                        QStringLiteral(") VALUES (") + valores.join(QLatin1String(", ")) + u')';
        resto = cola;
        if (resto.isEmpty())
            return una(texto);
        cabeza = texto;
    } else {
        cabeza += escribir_tokens(t, tabla, tabla + 1).trimmed();
    }
    // ON DUPLICATE KEY UPDATE a = VALUES(a)
    const qsizetype on = buscar_palabra(resto, "ON");
    if (on >= 0 && on + 3 < resto.size() && resto[on + 1].es("DUPLICATE") && resto[on + 2].es("KEY") &&
        resto[on + 3].es("UPDATE")) {
        QList<Token> asign = reescribir_expresion(tramo(resto, on + 4, -1));
        for (qsizetype j = 0; j + 3 < asign.size(); ++j) {
            if (asign[j].es("VALUES") && asign[j + 1].es_simbolo("(") && asign[j + 2].es_nombre() &&
                asign[j + 3].es_simbolo(")")) {
                const QString col = asign[j + 2].valor;
                const QString esp = asign[j].espacio;
                asign.remove(j, 4);
                Token k = palabra("", "");
                k.texto = QStringLiteral("excluded.") + nombre_sql(col);
                k.espacio = esp;
                asign.insert(j, k);
            }
        }
        QString principio = cabeza + escribir_tokens(reescribir_expresion(tramo(resto, 0, on)));
        return una(principio.trimmed() + QStringLiteral(" ON CONFLICT DO UPDATE SET") + escribir_tokens(asign));
    }
    return una((cabeza + escribir_tokens(reescribir_expresion(resto))).trimmed());
}

TraduccionSqlite traducir_update(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    bool ignorar = false;
    while (i < t.size() && (t[i].es("LOW_PRIORITY") || t[i].es("IGNORE"))) {
        ignorar = ignorar || t[i].es("IGNORE");
        ++i;
    }
    const qsizetype set = buscar_palabra(t, "SET", i);
    if (set < 0)
        return omitir(QStringLiteral("UPDATE sin SET"));
    const QList<Token> refs = tramo(t, i, set);
    OrdenLimite ol = separar_orden_limite(tramo(t, set + 1, -1));
    QList<Token> cuerpo = ol.antes;  // assignments [WHERE ...]
    const qsizetype where_c = buscar_palabra(cuerpo, "WHERE");
    QList<Token> asignaciones = tramo(cuerpo, 0, where_c < 0 ? cuerpo.size() : where_c);
    QList<Token> condicion = where_c < 0 ? QList<Token>() : tramo(cuerpo, where_c + 1, -1);
    const QString cabeza = ignorar ? QStringLiteral("UPDATE OR IGNORE ") : QStringLiteral("UPDATE ");

    // the tables: one, or a join
    qsizetype union_en = -1;
    int nivel = 0;
    for (qsizetype j = 0; j < refs.size(); ++j) {
        if (refs[j].es_simbolo("("))
            ++nivel;
        else if (refs[j].es_simbolo(")"))
            --nivel;
        else if (nivel == 0 && (refs[j].es_simbolo(",") || es_palabra_union(refs[j]))) {
            union_en = j;
            break;
        }
    }
    if (union_en < 0) {
        QList<Token> tabla = refs;
        if (tabla.size() == 2 && tabla[0].es_nombre() && tabla[1].es_nombre())  // "t a" -> "t AS a"
            tabla.insert(1, palabra("AS"));
        const QString base = cabeza + escribir(tabla) + QStringLiteral(" SET") +
                             escribir_tokens(reescribir_expresion(asignaciones_sin_prefijo(asignaciones)));
        if (ol.orden_limite.isEmpty())
            return una((base + (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE") +
                                                                   escribir_tokens(reescribir_expresion(condicion))))
                           .trimmed());
        const QString nombre_tabla = escribir(tabla);
        return una(base.trimmed() + QStringLiteral(" WHERE rowid IN (SELECT rowid FROM ") + nombre_tabla +
                   (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE") + escribir_tokens(reescribir_expresion(condicion))) +
                   escribir_tokens(reescribir_expresion(ol.orden_limite)) + u')');
    }
    if (!ol.orden_limite.isEmpty())
        return omitir(QStringLiteral("UPDATE de varias tablas con ORDER BY o LIMIT"));
    // UPDATE a JOIN b ON c SET ... WHERE w  ->  UPDATE a SET ... FROM b WHERE c AND (w)
    QList<Token> primera = tramo(refs, 0, union_en);
    if (primera.size() == 2 && primera[0].es_nombre() && primera[1].es_nombre())
        primera.insert(1, palabra("AS"));
    QList<Token> resto = tramo(refs, union_en, -1);
    QList<Token> condicion_union;
    if (resto[0].es_simbolo(",")) {
        resto.removeFirst();
    } else {
        qsizetype j = 0;
        if (resto[j].es("LEFT") || resto[j].es("RIGHT") || resto[j].es("NATURAL"))
            return omitir(QStringLiteral("UPDATE con LEFT/RIGHT JOIN"));
        while (j < resto.size() && (resto[j].es("INNER") || resto[j].es("CROSS") || resto[j].es("JOIN") ||
                                    resto[j].es("STRAIGHT_JOIN")))
            ++j;
        resto = tramo(resto, j, -1);
        const qsizetype on = buscar_palabra(resto, "ON");
        if (on >= 0) {
            qsizetype fin = resto.size();
            int niv = 0;
            for (qsizetype k = on + 1; k < resto.size(); ++k) {
                if (resto[k].es_simbolo("("))
                    ++niv;
                else if (resto[k].es_simbolo(")"))
                    --niv;
                else if (niv == 0 && es_palabra_union(resto[k])) {
                    fin = k;
                    break;
                }
            }
            condicion_union = tramo(resto, on + 1, fin);
            resto = tramo(resto, 0, on) + tramo(resto, fin, -1);
        }
    }
    QString texto = cabeza + escribir(primera) + QStringLiteral(" SET") +
                    escribir_tokens(reescribir_expresion(asignaciones_sin_prefijo(asignaciones))) + QStringLiteral(" FROM ") +
                    escribir(reescribir_expresion(resto));
    QStringList condiciones;
    if (!condicion_union.isEmpty())
        condiciones.append(u'(' + escribir(reescribir_expresion(condicion_union)) + u')');
    if (!condicion.isEmpty())
        condiciones.append(u'(' + escribir(reescribir_expresion(condicion)) + u')');
    if (!condiciones.isEmpty())
        texto += QStringLiteral(" WHERE ") + condiciones.join(QLatin1String(" AND "));
    return una(texto);
}

TraduccionSqlite traducir_delete(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    while (i < t.size() && (t[i].es("LOW_PRIORITY") || t[i].es("QUICK") || t[i].es("IGNORE")))
        ++i;
    const qsizetype from = buscar_palabra(t, "FROM", i);
    if (from < 0)
        return omitir(QStringLiteral("DELETE sin FROM"));
    QList<Token> objetivos = tramo(t, i, from);
    QList<Token> despues = tramo(t, from + 1, -1);
    const qsizetype using_ = buscar_palabra(despues, "USING");
    if (objetivos.isEmpty() && using_ >= 0) {  // DELETE FROM a USING a JOIN b ...
        objetivos = tramo(despues, 0, using_);
        despues = tramo(despues, using_ + 1, -1);
    }
    OrdenLimite ol = separar_orden_limite(despues);
    const qsizetype where = buscar_palabra(ol.antes, "WHERE");
    QList<Token> refs = tramo(ol.antes, 0, where < 0 ? ol.antes.size() : where);
    QList<Token> condicion = where < 0 ? QList<Token>() : tramo(ol.antes, where + 1, -1);
    const QString cond = condicion.isEmpty() ? QString() : QStringLiteral(" WHERE") + escribir_tokens(reescribir_expresion(condicion));
    if (objetivos.isEmpty()) {
        if (ol.orden_limite.isEmpty())
            return una((QStringLiteral("DELETE FROM ") + escribir(refs) + cond).trimmed());
        return una(QStringLiteral("DELETE FROM ") + escribir(refs) + QStringLiteral(" WHERE rowid IN (SELECT rowid FROM ") +
                   escribir(refs) + cond + escribir_tokens(reescribir_expresion(ol.orden_limite)) + u')');
    }
    // DELETE a FROM a JOIN b ON ... WHERE ...
    const auto lista = separar_por_comas(objetivos, 0, objetivos.size());
    if (lista.size() != 1 || lista[0].isEmpty() || !lista[0][0].es_nombre())
        return omitir(QStringLiteral("DELETE de varias tablas a la vez"));
    const QString objetivo = lista[0][0].valor;
    QString tabla_real = objetivo;
    for (qsizetype j = 1; j < refs.size(); ++j) {
        if (refs[j].es_nombre() && refs[j].valor.compare(objetivo, Qt::CaseInsensitive) == 0) {
            qsizetype k = j - 1;
            if (k >= 0 && refs[k].es("AS"))
                --k;
            if (k >= 0 && refs[k].es_nombre() && !refs[k].es("JOIN") && !refs[k].es("ON"))
                tabla_real = refs[k].valor;
            break;
        }
    }
    return una(QStringLiteral("DELETE FROM ") + nombre_sql(tabla_real) + QStringLiteral(" WHERE rowid IN (SELECT ") +
               nombre_sql(objetivo) + QStringLiteral(".rowid FROM ") + escribir(reescribir_expresion(refs)) + cond +
               escribir_tokens(reescribir_expresion(ol.orden_limite)) + u')');
}

TraduccionSqlite traducir_select(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    // FOR UPDATE / LOCK IN SHARE MODE at the end
    const qsizetype para = buscar_palabra(t, "FOR");
    if (para >= 0 && para + 1 < t.size() && t[para + 1].es("UPDATE"))
        t = tramo(t, 0, para);
    const qsizetype bloqueo = buscar_palabra(t, "LOCK");
    if (bloqueo >= 0 && bloqueo + 1 < t.size() && t[bloqueo + 1].es("IN"))
        t = tramo(t, 0, bloqueo);
    return una(escribir(reescribir_expresion(t)));
}

}  // namespace morvel::traduccion
