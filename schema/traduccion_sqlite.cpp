#include "schema/traduccion_sqlite.h"

#include "schema/analisis_mysql.h"
#include "schema/columnas_ampliadas.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <utility>

namespace morvel {

using namespace mysql;

namespace {

QString nombre_sql(const QString& nombre)
{
    QString s = nombre;
    s.replace(u'"', QLatin1String("\"\""));
    return u'"' + s + u'"';
}

QString cadena_sql(const QString& valor)
{
    QString s = valor;
    s.replace(u'\'', QLatin1String("''"));
    return u'\'' + s + u'\'';
}

QString lista_nombres(const QStringList& nombres)
{
    QStringList q;
    for (const auto& n : nombres)
        q.append(nombre_sql(n));
    return q.join(QLatin1String(", "));
}

bool mismas_columnas(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

bool empieza_con(const QStringList& columnas, const QStringList& prefijo)
{
    return columnas.size() >= prefijo.size() && mismas_columnas(columnas.mid(0, prefijo.size()), prefijo);
}

TraduccionSqlite omitir(const QString& motivo)
{
    TraduccionSqlite t;
    t.omitida = true;
    t.motivo = motivo;
    return t;
}

TraduccionSqlite una(const QString& sentencia, const QString& motivo = QString())
{
    TraduccionSqlite t;
    t.sentencias.append(sentencia);
    t.motivo = motivo;
    return t;
}

// ---------------------------------------------------------------------------------------------
// Expressions and plain statements: token by token.

// CAST(... AS <type>): the SQLite type for a MySQL one.
const struct {
    const char* mysql;
    const char* sqlite;
} tipos_cast[] = {
    {"SIGNED", "INTEGER"}, {"UNSIGNED", "INTEGER"}, {"INTEGER", "INTEGER"}, {"INT", "INTEGER"},
    {"CHAR", "TEXT"},      {"NCHAR", "TEXT"},       {"VARCHAR", "TEXT"},    {"DECIMAL", "REAL"},
    {"DOUBLE", "REAL"},    {"FLOAT", "REAL"},       {"DATE", "TEXT"},       {"DATETIME", "TEXT"},
    {"TIME", "TEXT"},      {"BINARY", "BLOB"},
};

// Words of the MySQL text that are dropped on SQLite (statement options with no SQLite meaning).
const char* const palabras_sobrantes[] = {"SQL_CALC_FOUND_ROWS", "SQL_NO_CACHE", "SQL_CACHE", "HIGH_PRIORITY",
                                          "LOW_PRIORITY", "DELAYED", "QUICK", "SQL_SMALL_RESULT", "SQL_BIG_RESULT",
                                          "SQL_BUFFER_RESULT"};

// Function names that differ.
const struct {
    const char* mysql;
    const char* sqlite;
} funciones[] = {
    {"LAST_INSERT_ID", "last_insert_rowid"},
};

// Rewrites the tokens of an expression or a plain statement: string literals in SQLite form
// (MySQL takes double quotes and backslash escapes), || and && as OR and AND, CAST types,
// CONVERT(... USING ...), a few function names and statement options.
QList<Token> reescribir_expresion(QList<Token> t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        Token& k = t[i];
        if (k.tipo == TipoToken::Cadena) {
            k.texto = cadena_sql(k.valor);
        } else if (k.es_simbolo("||")) {
            k.tipo = TipoToken::Palabra;
            k.texto = QStringLiteral("OR");
            if (k.espacio.isEmpty())
                k.espacio = QStringLiteral(" ");
        } else if (k.es_simbolo("&&")) {
            k.tipo = TipoToken::Palabra;
            k.texto = QStringLiteral("AND");
            if (k.espacio.isEmpty())
                k.espacio = QStringLiteral(" ");
        } else if (k.es_simbolo("<=>")) {
            k.tipo = TipoToken::Palabra;
            k.texto = QStringLiteral("IS");
            k.espacio = QStringLiteral(" ");
        } else if (k.tipo == TipoToken::Palabra) {
            bool quitar = false;
            for (const char* p : palabras_sobrantes)
                quitar = quitar || k.es(p);
            if (quitar && i > 0) {
                t.removeAt(i--);
                continue;
            }
            if (i + 1 < t.size() && t[i + 1].es_simbolo("(")) {
                for (const auto& f : funciones)
                    if (k.es(f.mysql) && i + 2 < t.size() && t[i + 2].es_simbolo(")"))
                        k.texto = QLatin1String(f.sqlite);
                if (k.es("CAST")) {
                    const qsizetype cierre = cierre_parentesis(t, i + 1);
                    int nivel = 0;
                    for (qsizetype j = i + 1; cierre > 0 && j < cierre; ++j) {
                        if (t[j].es_simbolo("("))
                            ++nivel;
                        else if (t[j].es_simbolo(")"))
                            --nivel;
                        else if (nivel == 1 && t[j].es("AS") && j + 1 < cierre) {
                            for (const auto& tc : tipos_cast) {
                                if (!t[j + 1].es(tc.mysql))
                                    continue;
                                t[j + 1].texto = QLatin1String(tc.sqlite);
                                // drop "(n)" / "(p,s)" and a following INTEGER after SIGNED
                                qsizetype hasta = j + 2;
                                if (hasta < cierre && t[hasta].es("INTEGER"))
                                    ++hasta;
                                if (hasta < cierre && t[hasta].es_simbolo("(")) {
                                    const qsizetype c2 = cierre_parentesis(t, hasta);
                                    if (c2 > 0)
                                        hasta = c2 + 1;
                                }
                                t.remove(j + 2, hasta - (j + 2));
                                break;
                            }
                            break;
                        }
                    }
                } else if (k.es("CONVERT")) {
                    const qsizetype cierre = cierre_parentesis(t, i + 1);
                    for (qsizetype j = i + 2; cierre > 0 && j < cierre; ++j) {
                        if (t[j].es("USING") && j + 2 == cierre) {  // CONVERT(x USING cs) -> (x)
                            t.remove(j, 2);
                            k.texto.clear();
                            break;
                        }
                    }
                }
            }
        }
    }
    return t;
}

QString escribir(const QList<Token>& t)
{
    return escribir_tokens(t).trimmed();
}

// Index of the first token at parenthesis level 0 (from `desde`) that is the word `palabra`.
qsizetype buscar_palabra(const QList<Token>& t, const char* palabra, qsizetype desde = 0, qsizetype hasta = -1)
{
    if (hasta < 0)
        hasta = t.size();
    int nivel = 0;
    for (qsizetype i = desde; i < hasta; ++i) {
        if (t[i].es_simbolo("("))
            ++nivel;
        else if (t[i].es_simbolo(")"))
            --nivel;
        else if (nivel == 0 && t[i].es(palabra))
            return i;
    }
    return -1;
}

QList<Token> tramo(const QList<Token>& t, qsizetype desde, qsizetype hasta)
{
    if (hasta < 0)
        hasta = t.size();
    return t.mid(desde, hasta - desde);
}

Token palabra(const char* texto, const char* espacio = " ")
{
    Token k;
    k.tipo = TipoToken::Palabra;
    k.texto = k.valor = QLatin1String(texto);
    k.espacio = QLatin1String(espacio);
    return k;
}

bool es_palabra_union(const Token& k)
{
    return k.es("JOIN") || k.es("INNER") || k.es("CROSS") || k.es("LEFT") || k.es("RIGHT") || k.es("STRAIGHT_JOIN") ||
           k.es("NATURAL") || k.es("OUTER");
}

// Without the last Fin token.
QList<Token> sin_fin(QList<Token> t)
{
    while (!t.isEmpty() && t.last().tipo == TipoToken::Fin)
        t.removeLast();
    return t;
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

// ---------------------------------------------------------------------------------------------
// Table definitions.

QString tipo_sqlite(const Columna& c)
{
    switch (clase_tipo(c.tipo)) {
    case ClaseTipo::Entero: return QStringLiteral("INTEGER");
    case ClaseTipo::Real: return QStringLiteral("REAL");
    case ClaseTipo::Fecha: return QStringLiteral("DATE");
    case ClaseTipo::FechaHora: return QStringLiteral("DATETIME");
    case ClaseTipo::Hora: return QStringLiteral("TIME");
    case ClaseTipo::Binario: return QStringLiteral("BLOB");
    case ClaseTipo::Texto:
        if (!c.args.isEmpty() && (c.tipo == QLatin1String("varchar") || c.tipo == QLatin1String("nvarchar")))
            return QStringLiteral("VARCHAR(%1)").arg(c.args[0]);
        if (!c.args.isEmpty() && (c.tipo == QLatin1String("char") || c.tipo == QLatin1String("nchar")))
            return QStringLiteral("CHAR(%1)").arg(c.args[0]);
        return QStringLiteral("TEXT");
    case ClaseTipo::Otro: break;
    }
    return QStringLiteral("TEXT");
}

// The value a MySQL server without strict checking gives a NOT NULL column that has no default.
QString defecto_implicito(const Columna& c)
{
    switch (clase_tipo(c.tipo)) {
    case ClaseTipo::Entero:
    case ClaseTipo::Real: return QStringLiteral("0");
    case ClaseTipo::Fecha: return QStringLiteral("'0000-00-00'");
    case ClaseTipo::FechaHora: return QStringLiteral("'0000-00-00 00:00:00'");
    case ClaseTipo::Hora: return QStringLiteral("'00:00:00'");
    case ClaseTipo::Binario: return QStringLiteral("X''");
    case ClaseTipo::Texto:
        if (c.tipo == QLatin1String("enum") && !c.args.isEmpty())
            return cadena_sql(c.args[0]);
        return QStringLiteral("''");
    case ClaseTipo::Otro: break;
    }
    return QStringLiteral("''");
}

// The DEFAULT of a column in SQLite text; `constante` is false for the clock functions.
QString defecto_sqlite(const Columna& c, bool* constante)
{
    *constante = true;
    const Token& d = *c.defecto;
    if (d.tipo == TipoToken::Cadena)
        return cadena_sql(d.valor);
    if (d.tipo == TipoToken::Numero)
        return (c.defecto_negativo ? QStringLiteral("-") : QString()) + d.texto;
    if (d.es("NULL"))
        return QStringLiteral("NULL");
    if (d.es("TRUE"))
        return QStringLiteral("1");
    if (d.es("FALSE"))
        return QStringLiteral("0");
    if (d.es("CURRENT_TIMESTAMP") || d.es("NOW") || d.es("LOCALTIME") || d.es("LOCALTIMESTAMP")) {
        *constante = false;
        return clase_tipo(c.tipo) == ClaseTipo::Fecha ? QStringLiteral("(date('now','localtime'))")
                                                      : QStringLiteral("(datetime('now','localtime'))");
    }
    if (d.es("CURRENT_DATE") || d.es("CURDATE")) {
        *constante = false;
        return QStringLiteral("(date('now','localtime'))");
    }
    if (d.es("CURRENT_TIME") || d.es("CURTIME")) {
        *constante = false;
        return QStringLiteral("(time('now','localtime'))");
    }
    return cadena_sql(d.texto);
}

bool cotejamiento_binario(const QString& cotejamiento)
{
    return cotejamiento.endsWith(QLatin1String("_bin")) || cotejamiento == QLatin1String("binary");
}

// The column in the wider form when it is one of the widened columns.
Columna ampliar(const QString& tabla, const Columna& c)
{
    const ColumnaAmpliada* a = buscar_columna_ampliada(tabla, c.nombre);
    if (!a)
        return c;
    QString error;
    auto ancha = leer_columna(leer_tokens(QStringLiteral("`x` ") + QLatin1String(a->definicion)), &error);
    if (!ancha)
        return c;
    ancha->nombre = c.nombre;
    ancha->clave_primaria = c.clave_primaria;
    ancha->unica = c.unica;
    ancha->posicion = c.posicion;
    return *ancha;
}

struct OpcionesColumna {
    bool clave_autonumerica = false;  // INTEGER PRIMARY KEY AUTOINCREMENT
    bool forzar_no_nulo = false;      // a primary key column
    QString cotejamiento_tabla;
    bool agregar = false;             // ALTER TABLE ADD COLUMN: the default must be a constant
};

QString definicion_columna(const Columna& c, const OpcionesColumna& o, QStringList* avisos)
{
    if (o.clave_autonumerica)
        return nombre_sql(c.nombre) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    QString s = nombre_sql(c.nombre) + u' ' + tipo_sqlite(c);
    const bool no_nulo = c.no_nulo || o.forzar_no_nulo;
    if (no_nulo)
        s += QStringLiteral(" NOT NULL");
    QString defecto;
    if (c.defecto && !(no_nulo && c.defecto->es("NULL"))) {
        bool constante = true;
        defecto = defecto_sqlite(c, &constante);
        if (!constante && o.agregar) {
            avisos->append(QStringLiteral("la columna %1 se agrega sin el valor por defecto de la fecha actual").arg(c.nombre));
            defecto = no_nulo ? defecto_implicito(c) : QString();
        }
    } else if (no_nulo) {
        defecto = defecto_implicito(c);
    }
    if (!defecto.isEmpty())
        s += QStringLiteral(" DEFAULT ") + defecto;
    if (clase_tipo(c.tipo) == ClaseTipo::Texto) {
        const bool binario = !c.cotejamiento.isEmpty() ? cotejamiento_binario(c.cotejamiento)
                                                        : cotejamiento_binario(o.cotejamiento_tabla);
        s += binario ? QStringLiteral(" COLLATE BINARY") : QStringLiteral(" COLLATE NOCASE");
    }
    return s;
}

QString clausula_clave_foranea(const ClaveForanea& fk)
{
    QString s;
    if (!fk.nombre.isEmpty())
        s = QStringLiteral("CONSTRAINT ") + nombre_sql(fk.nombre) + u' ';
    s += QStringLiteral("FOREIGN KEY (") + lista_nombres(fk.columnas) + QStringLiteral(") REFERENCES ") +
         nombre_sql(fk.tabla_ref) + QStringLiteral(" (") + lista_nombres(fk.columnas_ref) + u')';
    if (!fk.acciones.isEmpty())
        s += u' ' + fk.acciones;
    return s;
}

QString crear_indice(const QString& tabla, const QString& nombre, const QStringList& columnas, bool unico, bool si_no_existe)
{
    return QStringLiteral("CREATE ") + (unico ? QStringLiteral("UNIQUE ") : QString()) + QStringLiteral("INDEX ") +
           (si_no_existe ? QStringLiteral("IF NOT EXISTS ") : QString()) + nombre_sql(nombre_indice_sqlite(tabla, nombre)) +
           QStringLiteral(" ON ") + nombre_sql(tabla) + QStringLiteral(" (") + lista_nombres(columnas) + u')';
}

// MySQL names an index without a name after its first column, adding _2, _3 ... when that is taken.
QString nombre_libre(const QString& base, QSet<QString>* usados)
{
    QString nombre = base;
    for (int n = 2; usados->contains(nombre.toLower()); ++n)
        nombre = base + u'_' + QString::number(n);
    usados->insert(nombre.toLower());
    return nombre;
}

TraduccionSqlite crear_tabla(Tabla tabla, const QList<ClaveForanea>& claves_extra)
{
    TraduccionSqlite r;
    QStringList avisos;
    // keys written on the columns become table keys
    for (auto& c : tabla.columnas) {
        c = ampliar(tabla.nombre, c);
        if (c.clave_primaria)
            tabla.indices.prepend(Indice{QString(), {c.nombre}, true, true});
        if (c.unica)
            tabla.indices.append(Indice{c.nombre, {c.nombre}, true, false});
    }
    const Indice* pk = tabla.clave_primaria();
    const QStringList columnas_pk = pk ? pk->columnas : QStringList();
    const int ai = tabla.columna_autoincremento();

    QStringList definiciones;
    for (int i = 0; i < tabla.columnas.size(); ++i) {
        const Columna& c = tabla.columnas[i];
        OpcionesColumna o;
        o.clave_autonumerica = i == ai;
        o.forzar_no_nulo = columnas_pk.contains(c.nombre, Qt::CaseInsensitive);
        o.cotejamiento_tabla = tabla.cotejamiento;
        definiciones.append(definicion_columna(c, o, &avisos));
    }
    if (pk) {
        if (ai < 0)
            definiciones.append(QStringLiteral("PRIMARY KEY (") + lista_nombres(pk->columnas) + u')');
        else if (!mismas_columnas(pk->columnas, {tabla.columnas[ai].nombre}))
            // the numbered column is SQLite's key; the declared key stays unique
            definiciones.append(QStringLiteral("UNIQUE (") + lista_nombres(pk->columnas) + u')');
    }
    QList<ClaveForanea> claves = tabla.claves + claves_extra;
    for (const auto& fk : claves)
        definiciones.append(clausula_clave_foranea(fk));

    QString texto = QStringLiteral("CREATE TABLE ") + (tabla.si_no_existe ? QStringLiteral("IF NOT EXISTS ") : QString()) +
                    nombre_sql(tabla.nombre) + QStringLiteral(" (\n  ") + definiciones.join(QLatin1String(",\n  ")) +
                    QStringLiteral("\n)");
    r.sentencias.append(texto);

    // indexes: every one "IF NOT EXISTS", so that CREATE TABLE IF NOT EXISTS on an existing table changes nothing
    QSet<QString> usados;
    for (const auto& ind : tabla.indices)
        if (!ind.primario && !ind.nombre.isEmpty())
            usados.insert(ind.nombre.toLower());
    QList<QStringList> con_indice;
    if (pk)
        con_indice.append(pk->columnas);
    if (ai >= 0)
        con_indice.append(QStringList{tabla.columnas[ai].nombre});
    for (const auto& ind : tabla.indices) {
        if (ind.primario)
            continue;
        const QString nombre = ind.nombre.isEmpty() ? nombre_libre(ind.columnas.value(0), &usados) : ind.nombre;
        r.sentencias.append(crear_indice(tabla.nombre, nombre, ind.columnas, ind.unico, true));
        con_indice.append(ind.columnas);
    }
    // The server gives every foreign key an index on its columns when no index begins with them.
    // A key added later to the table (ALTER TABLE) whose columns have only such a generated index
    // gets a generated index of its own, and the server drops the older one that it makes redundant.
    struct Generado {
        QString nombre;
        QStringList columnas;
    };
    QList<Generado> generados;
    for (qsizetype k = 0; k < claves.size(); ++k) {
        const ClaveForanea& fk = claves[k];
        const bool agregada = k >= tabla.claves.size();
        bool tiene = false;
        for (const auto& cols : con_indice)
            tiene = tiene || empieza_con(cols, fk.columnas);
        for (const auto& g : generados)
            tiene = tiene || (agregada ? empieza_con(g.columnas, fk.columnas) && g.columnas.size() > fk.columnas.size()
                                       : empieza_con(g.columnas, fk.columnas));
        if (tiene)
            continue;
        generados.removeIf([&](const Generado& g) { return empieza_con(fk.columnas, g.columnas); });
        generados.append({nombre_libre(fk.nombre.isEmpty() ? fk.columnas.value(0) : fk.nombre, &usados), fk.columnas});
    }
    for (const auto& g : generados)
        r.sentencias.append(crear_indice(tabla.nombre, g.nombre, g.columnas, false, true));
    // AUTO_INCREMENT=n: the first number given is n, also after rows inserted with lower numbers
    if (tabla.auto_incremento_inicial > 1 && ai >= 0) {
        const QString n = QString::number(tabla.auto_incremento_inicial - 1);
        const QString nombre = cadena_sql(tabla.nombre);
        r.sentencias.append(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ") + nombre + QStringLiteral(", ") + n +
                            QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ") + nombre +
                            QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM ") + nombre_sql(tabla.nombre) + u')');
    }
    r.motivo = avisos.join(QLatin1String("; "));
    return r;
}

TraduccionSqlite traducir_create_table(const QList<Token>& t)
{
    QString error;
    if (auto tabla = leer_create_table(t, &error))
        return crear_tabla(*tabla, {});
    // CREATE TABLE t [AS] SELECT ...
    qsizetype i = 2;
    bool si_no_existe = false;
    if (i + 2 < t.size() && t[i].es("IF") && t[i + 1].es("NOT") && t[i + 2].es("EXISTS")) {
        i += 3;
        si_no_existe = true;
    }
    if (i < t.size() && t[i].es_nombre()) {
        const QString nombre = t[i].valor;
        qsizetype j = i + 1;
        if (j < t.size() && t[j].es("AS"))
            ++j;
        if (j < t.size() && (t[j].es("SELECT") || t[j].es_simbolo("("))) {
            const TraduccionSqlite consulta = traducir_select(tramo(t, j, -1));
            return una(QStringLiteral("CREATE TABLE ") + (si_no_existe ? QStringLiteral("IF NOT EXISTS ") : QString()) +
                       nombre_sql(nombre) + QStringLiteral(" AS ") + consulta.sentencias.value(0));
        }
    }
    return omitir(QStringLiteral("CREATE TABLE no traducible: ") + error);
}

// ---------------------------------------------------------------------------------------------
// ALTER TABLE, one clause at a time.

struct ClausulaAlter {
    QStringList sentencias;
    QString omitida;  // why the clause was left out
};

using TraductorClausula = std::function<ClausulaAlter(const QString& tabla, const QList<Token>& clausula)>;

ClausulaAlter dejar(const QString& motivo)
{
    return {{}, motivo};
}

ClausulaAlter agregar_columna(const QString& tabla, const QList<Token>& def)
{
    QString error;
    auto col = leer_columna(def, &error);
    if (!col)
        return dejar(QStringLiteral("columna no reconocida: ") + error);
    ClausulaAlter r;
    QStringList avisos;
    Columna c = ampliar(tabla, *col);
    if (c.auto_incremento) {
        avisos.append(QStringLiteral("la columna %1 se agrega sin numeración automática").arg(c.nombre));
        c.auto_incremento = false;
    }
    if (c.clave_primaria)
        avisos.append(QStringLiteral("SQLite no agrega una clave primaria a una tabla existente"));
    OpcionesColumna o;
    o.agregar = true;
    r.sentencias.append(QStringLiteral("ALTER TABLE ") + nombre_sql(tabla) + QStringLiteral(" ADD COLUMN ") +
                        definicion_columna(c, o, &avisos));
    if (c.unica)
        r.sentencias.append(crear_indice(tabla, c.nombre, {c.nombre}, true, false));
    r.omitida = avisos.join(QLatin1String("; "));
    return r;
}

ClausulaAlter clausula_add(const QString& tabla, const QList<Token>& c)
{
    QList<Token> resto = tramo(c, 1, -1);
    if (resto.isEmpty())
        return dejar(QStringLiteral("ADD vacío"));
    if (resto[0].es("COLUMN")) {
        resto.removeFirst();
    } else {
        Indice ind;
        ClaveForanea fk;
        bool es_fk = false;
        QString error;
        if (leer_definicion_clave(resto, &ind, &fk, &es_fk, &error)) {
            if (!error.isEmpty())
                return dejar(QStringLiteral("clave no reconocida: ") + error);
            if (es_fk)
                return dejar(QStringLiteral("SQLite no agrega claves foráneas a una tabla existente"));
            if (ind.primario)
                return dejar(QStringLiteral("SQLite no agrega una clave primaria a una tabla existente"));
            if (ind.nombre.isEmpty())  // the server would pick a free name after the first column
                return {{crear_indice(tabla, ind.columnas.value(0), ind.columnas, ind.unico, true)}, {}};
            return {{crear_indice(tabla, ind.nombre, ind.columnas, ind.unico, false)}, {}};
        }
        if (resto[0].es("CHECK") || (resto[0].es("CONSTRAINT") && buscar_palabra(resto, "CHECK") >= 0))
            return dejar(QStringLiteral("SQLite no agrega restricciones CHECK a una tabla existente"));
        if (resto[0].es("PARTITION"))
            return dejar(QStringLiteral("particiones"));
    }
    // ADD [COLUMN] (a ..., b ...)
    if (!resto.isEmpty() && resto[0].es_simbolo("(")) {
        const qsizetype cierre = cierre_parentesis(resto, 0);
        ClausulaAlter r;
        QStringList avisos;
        for (const auto& def : separar_por_comas(resto, 1, cierre < 0 ? resto.size() : cierre)) {
            ClausulaAlter una_col = agregar_columna(tabla, def);
            if (una_col.sentencias.isEmpty())
                return una_col;
            r.sentencias += una_col.sentencias;
            if (!una_col.omitida.isEmpty())
                avisos.append(una_col.omitida);
        }
        r.omitida = avisos.join(QLatin1String("; "));
        return r;
    }
    return agregar_columna(tabla, resto);
}

ClausulaAlter clausula_change(const QString& tabla, const QList<Token>& c)
{
    qsizetype i = 1;
    if (i < c.size() && c[i].es("COLUMN"))
        ++i;
    if (i + 1 >= c.size() || !c[i].es_nombre() || !c[i + 1].es_nombre())
        return dejar(QStringLiteral("CHANGE no reconocido"));
    const QString viejo = c[i].valor;
    const QString nuevo = c[i + 1].valor;
    if (viejo.compare(nuevo, Qt::CaseInsensitive) == 0)
        return dejar(QStringLiteral("SQLite no cambia el tipo de una columna (%1)").arg(viejo));
    return {{QStringLiteral("ALTER TABLE ") + nombre_sql(tabla) + QStringLiteral(" RENAME COLUMN ") + nombre_sql(viejo) +
             QStringLiteral(" TO ") + nombre_sql(nuevo)},
            {}};
}

ClausulaAlter clausula_drop(const QString& tabla, const QList<Token>& c)
{
    if (c.size() >= 3 && c[1].es("PRIMARY") && c[2].es("KEY"))
        return dejar(QStringLiteral("SQLite no quita la clave primaria de una tabla"));
    if (c.size() >= 3 && c[1].es("FOREIGN") && c[2].es("KEY"))
        return dejar(QStringLiteral("SQLite no quita claves foráneas de una tabla"));
    if (c.size() >= 3 && (c[1].es("INDEX") || c[1].es("KEY")) && c[2].es_nombre())
        return {{QStringLiteral("DROP INDEX ") + nombre_sql(nombre_indice_sqlite(tabla, c[2].valor))}, {}};
    if (c.size() >= 3 && (c[1].es("CHECK") || c[1].es("CONSTRAINT")))
        return dejar(QStringLiteral("SQLite no quita restricciones de una tabla"));
    qsizetype i = 1;
    if (i < c.size() && c[i].es("COLUMN"))
        ++i;
    if (i < c.size() && c[i].es_nombre())
        return {{QStringLiteral("ALTER TABLE ") + nombre_sql(tabla) + QStringLiteral(" DROP COLUMN ") + nombre_sql(c[i].valor)},
                {}};
    return dejar(QStringLiteral("DROP no reconocido"));
}

ClausulaAlter clausula_rename(const QString& tabla, const QList<Token>& c)
{
    qsizetype i = 1;
    if (i < c.size() && c[i].es("COLUMN")) {
        if (i + 3 < c.size() && c[i + 2].es("TO"))
            return {{QStringLiteral("ALTER TABLE ") + nombre_sql(tabla) + QStringLiteral(" RENAME COLUMN ") +
                     nombre_sql(c[i + 1].valor) + QStringLiteral(" TO ") + nombre_sql(c[i + 3].valor)},
                    {}};
        return dejar(QStringLiteral("RENAME COLUMN no reconocido"));
    }
    if (i < c.size() && (c[i].es("INDEX") || c[i].es("KEY")))
        return dejar(QStringLiteral("SQLite no cambia el nombre de un índice"));
    if (i < c.size() && (c[i].es("TO") || c[i].es("AS")))
        ++i;
    if (i < c.size() && c[i].es_nombre())
        return {{QStringLiteral("ALTER TABLE ") + nombre_sql(tabla) + QStringLiteral(" RENAME TO ") + nombre_sql(c[i].valor)}, {}};
    return dejar(QStringLiteral("RENAME no reconocido"));
}

// First word(s) of an ALTER TABLE clause -> how SQLite takes it.
const struct {
    const char* palabra;
    TraductorClausula traductor;
} clausulas_alter[] = {
    {"ADD", clausula_add},
    {"CHANGE", clausula_change},
    {"DROP", clausula_drop},
    {"RENAME", clausula_rename},
    {"MODIFY", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("SQLite no cambia la definición de una columna (MODIFY)")); }},
    {"ALTER", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("SQLite no cambia el valor por defecto de una columna")); }},
    {"ENGINE", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("motor de tabla, sin sentido en SQLite")); }},
    {"TYPE", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("motor de tabla, sin sentido en SQLite")); }},
    {"CONVERT", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("juego de caracteres, sin sentido en SQLite")); }},
    {"DEFAULT", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("juego de caracteres, sin sentido en SQLite")); }},
    {"CHARACTER", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("juego de caracteres, sin sentido en SQLite")); }},
    {"CHARSET", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("juego de caracteres, sin sentido en SQLite")); }},
    {"COLLATE", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("cotejamiento de tabla, sin sentido en SQLite")); }},
    {"COMMENT", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("comentario de tabla, sin sentido en SQLite")); }},
    {"AUTO_INCREMENT", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("contador de la tabla")); }},
    {"ROW_FORMAT", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("formato de filas, sin sentido en SQLite")); }},
    {"ORDER", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("orden físico, sin sentido en SQLite")); }},
    {"FORCE", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("reconstrucción, sin sentido en SQLite")); }},
    {"DISABLE", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("índices, sin sentido en SQLite")); }},
    {"ENABLE", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("índices, sin sentido en SQLite")); }},
    {"ALGORITHM", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("opción del servidor")); }},
    {"LOCK", [](const QString&, const QList<Token>&) { return dejar(QStringLiteral("opción del servidor")); }},
};

TraduccionSqlite traducir_alter_table(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    while (i < t.size() && (t[i].es("ONLINE") || t[i].es("IGNORE")))
        ++i;
    if (i >= t.size() || !t[i].es("TABLE"))
        return omitir(QStringLiteral("ALTER no reconocido"));
    ++i;
    if (i >= t.size() || !t[i].es_nombre())
        return omitir(QStringLiteral("ALTER TABLE sin tabla"));
    const QString tabla = t[i].valor;
    ++i;
    TraduccionSqlite r;
    QStringList dejadas;
    for (const auto& clausula : separar_por_comas(t, i, t.size())) {
        if (clausula.isEmpty())
            continue;
        bool conocida = false;
        for (const auto& regla : clausulas_alter) {
            if (!clausula[0].es(regla.palabra))
                continue;
            conocida = true;
            const ClausulaAlter c = regla.traductor(tabla, clausula);
            r.sentencias += c.sentencias;
            if (!c.omitida.isEmpty())
                dejadas.append(c.omitida);
            break;
        }
        if (!conocida) {
            if (clausula[0].es_nombre() && clausula.size() >= 2 && clausula[1].es_simbolo("="))
                dejadas.append(QStringLiteral("opción de tabla %1, sin sentido en SQLite").arg(clausula[0].texto));
            else
                dejadas.append(QStringLiteral("cláusula no reconocida: ") + escribir(clausula));
        }
    }
    dejadas.removeDuplicates();
    r.motivo = dejadas.join(QLatin1String("; "));
    r.omitida = r.sentencias.isEmpty();
    return r;
}

// ---------------------------------------------------------------------------------------------
// Other statements.

TraduccionSqlite traducir_create_index(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    bool unico = false;
    if (t[i].es("UNIQUE")) {
        unico = true;
        ++i;
    } else if (t[i].es("FULLTEXT") || t[i].es("SPATIAL")) {
        ++i;
    }
    if (i + 3 >= t.size() || !t[i].es("INDEX") || !t[i + 1].es_nombre() || !t[i + 2].es("ON") || !t[i + 3].es_nombre())
        return omitir(QStringLiteral("CREATE INDEX no reconocido"));
    const QString nombre = t[i + 1].valor;
    const QString tabla = t[i + 3].valor;
    i += 4;
    if (i >= t.size() || !t[i].es_simbolo("("))
        return omitir(QStringLiteral("CREATE INDEX sin columnas"));
    const qsizetype cierre = cierre_parentesis(t, i);
    QStringList columnas;
    for (const auto& parte : separar_por_comas(t, i + 1, cierre < 0 ? t.size() : cierre))
        if (!parte.isEmpty() && parte[0].es_nombre())
            columnas.append(parte[0].valor);
    return una(crear_indice(tabla, nombre, columnas, unico, false));
}

TraduccionSqlite traducir_drop_index(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    // DROP INDEX name ON table
    if (t.size() >= 5 && t[2].es_nombre() && t[3].es("ON") && t[4].es_nombre())
        return una(QStringLiteral("DROP INDEX ") + nombre_sql(nombre_indice_sqlite(t[4].valor, t[2].valor)));
    return omitir(QStringLiteral("DROP INDEX sin tabla"));
}

TraduccionSqlite traducir_drop_table(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    if (t[i].es("TEMPORARY"))
        ++i;
    ++i;  // TABLE
    bool si_existe = false;
    if (i + 1 < t.size() && t[i].es("IF") && t[i + 1].es("EXISTS")) {
        si_existe = true;
        i += 2;
    }
    TraduccionSqlite r;
    for (const auto& parte : separar_por_comas(t, i, t.size())) {
        if (parte.isEmpty() || !parte[0].es_nombre() || parte[0].es("CASCADE") || parte[0].es("RESTRICT"))
            continue;
        r.sentencias.append(QStringLiteral("DROP TABLE ") + (si_existe ? QStringLiteral("IF EXISTS ") : QString()) +
                            nombre_sql(parte[0].valor));
    }
    r.omitida = r.sentencias.isEmpty();
    return r;
}

TraduccionSqlite traducir_rename_table(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    TraduccionSqlite r;
    for (const auto& parte : separar_por_comas(t, 2, t.size())) {
        if (parte.size() != 3 || !parte[1].es("TO"))
            return omitir(QStringLiteral("RENAME TABLE no reconocido"));
        r.sentencias.append(QStringLiteral("ALTER TABLE ") + nombre_sql(parte[0].valor) + QStringLiteral(" RENAME TO ") +
                            nombre_sql(parte[2].valor));
    }
    return r;
}

TraduccionSqlite traducir_truncate(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    if (i < t.size() && t[i].es("TABLE"))
        ++i;
    if (i >= t.size() || !t[i].es_nombre())
        return omitir(QStringLiteral("TRUNCATE sin tabla"));
    TraduccionSqlite r;
    r.sentencias.append(QStringLiteral("DELETE FROM ") + nombre_sql(t[i].valor));
    // TRUNCATE starts the automatic numbering again
    r.sentencias.append(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ") + cadena_sql(t[i].valor));
    return r;
}

TraduccionSqlite traducir_set(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    if (t.size() == 4 && t[1].es("FOREIGN_KEY_CHECKS") && t[2].es_simbolo("=") && t[3].tipo == TipoToken::Numero)
        return una(QStringLiteral("PRAGMA foreign_keys = ") + (t[3].texto == QLatin1String("0") ? QStringLiteral("OFF")
                                                                                                 : QStringLiteral("ON")));
    return omitir(QStringLiteral("variable de sesión del servidor"));
}

TraduccionSqlite traducir_create_view(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    const qsizetype vista = buscar_palabra(t, "VIEW");
    const qsizetype as = buscar_palabra(t, "AS", vista);
    if (vista < 0 || as < 0 || vista + 1 >= t.size())
        return omitir(QStringLiteral("CREATE VIEW no reconocido"));
    const bool reemplaza = buscar_palabra(t, "REPLACE") >= 0 && buscar_palabra(t, "REPLACE") < vista;
    TraduccionSqlite r;
    const QString nombre = nombre_sql(t[vista + 1].valor);
    if (reemplaza)
        r.sentencias.append(QStringLiteral("DROP VIEW IF EXISTS ") + nombre);
    r.sentencias.append(QStringLiteral("CREATE VIEW ") + nombre + escribir_tokens(tramo(t, vista + 2, as)) + QStringLiteral(" AS ") +
                        traducir_select(tramo(t, as + 1, -1)).sentencias.value(0));
    return r;
}

using Traductor = std::function<TraduccionSqlite(const QList<Token>&)>;

Traductor omitida_por(const char* motivo)
{
    return [m = QString::fromUtf8(motivo)](const QList<Token>&) { return omitir(m); };
}

Traductor tal_cual()
{
    return [](const QList<Token>& t) { return una(escribir(reescribir_expresion(sin_fin(t)))); };
}

// The kinds of statement, by their first words.
const struct {
    const char* palabras[4];
    Traductor traductor;
} sentencias[] = {
    {{"CREATE", "TABLE"}, traducir_create_table},
    {{"CREATE", "TEMPORARY", "TABLE"}, traducir_create_table},
    {{"CREATE", "INDEX"}, traducir_create_index},
    {{"CREATE", "UNIQUE", "INDEX"}, traducir_create_index},
    {{"CREATE", "FULLTEXT", "INDEX"}, traducir_create_index},
    {{"CREATE", "VIEW"}, traducir_create_view},
    {{"CREATE", "OR", "REPLACE", "VIEW"}, traducir_create_view},
    {{"CREATE", "PROCEDURE"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"CREATE", "FUNCTION"}, omitida_por("función del servidor: en SQLite lo hace el programa")},
    {{"CREATE", "DEFINER"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"CREATE", "TRIGGER"}, omitida_por("disparador del servidor")},
    {{"CREATE", "DATABASE"}, omitida_por("base de datos del servidor")},
    {{"CREATE", "SCHEMA"}, omitida_por("base de datos del servidor")},
    {{"DROP", "PROCEDURE"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"DROP", "FUNCTION"}, omitida_por("función del servidor: en SQLite lo hace el programa")},
    {{"DROP", "TRIGGER"}, omitida_por("disparador del servidor")},
    {{"DROP", "DATABASE"}, omitida_por("base de datos del servidor")},
    {{"DROP", "SCHEMA"}, omitida_por("base de datos del servidor")},
    {{"DROP", "TABLE"}, traducir_drop_table},
    {{"DROP", "TEMPORARY", "TABLE"}, traducir_drop_table},
    {{"DROP", "INDEX"}, traducir_drop_index},
    {{"DROP", "VIEW"}, tal_cual()},
    {{"ALTER", "TABLE"}, traducir_alter_table},
    {{"ALTER", "IGNORE", "TABLE"}, traducir_alter_table},
    {{"ALTER", "ONLINE", "TABLE"}, traducir_alter_table},
    {{"RENAME", "TABLE"}, traducir_rename_table},
    {{"TRUNCATE"}, traducir_truncate},
    {{"INSERT"}, traducir_insert},
    {{"REPLACE"}, traducir_insert},
    {{"UPDATE"}, traducir_update},
    {{"DELETE"}, traducir_delete},
    {{"SELECT"}, traducir_select},
    {{"WITH"}, traducir_select},
    {{"SET"}, traducir_set},
    {{"CALL"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"DELIMITER"}, omitida_por("separador del cliente de MySQL")},
    {{"USE"}, omitida_por("base de datos del servidor")},
    {{"SHOW"}, omitida_por("consulta del catálogo del servidor")},
    {{"DESCRIBE"}, omitida_por("consulta del catálogo del servidor")},
    {{"DESC"}, omitida_por("consulta del catálogo del servidor")},
    {{"LOCK"}, omitida_por("bloqueo de tablas del servidor")},
    {{"UNLOCK"}, omitida_por("bloqueo de tablas del servidor")},
    {{"OPTIMIZE"}, omitida_por("mantenimiento del servidor")},
    {{"ANALYZE"}, omitida_por("mantenimiento del servidor")},
    {{"REPAIR"}, omitida_por("mantenimiento del servidor")},
    {{"CHECK"}, omitida_por("mantenimiento del servidor")},
    {{"FLUSH"}, omitida_por("mantenimiento del servidor")},
    {{"GRANT"}, omitida_por("permisos del servidor")},
    {{"REVOKE"}, omitida_por("permisos del servidor")},
};

}  // namespace

QString nombre_indice_sqlite(const QString& tabla, const QString& indice)
{
    return tabla.toLower() + QLatin1String("__") + indice.toLower();
}

TraduccionSqlite traducir_mysql_a_sqlite(const QString& sentencia_mysql)
{
    QString texto = sentencia_mysql.trimmed();
    while (texto.endsWith(u';'))
        texto = texto.chopped(1).trimmed();
    const QList<Token> t = leer_tokens(texto);
    if (t.size() <= 1)
        return omitir(QStringLiteral("sentencia vacía"));
    for (const auto& k : t)
        if (k.es_nombre() && k.valor.compare(QLatin1String("information_schema"), Qt::CaseInsensitive) == 0)
            return omitir(QStringLiteral("consulta del catálogo del servidor (information_schema)"));
    for (const auto& regla : sentencias) {
        qsizetype i = 0;
        bool coincide = true;
        for (const char* p : regla.palabras) {
            if (!p)
                break;
            if (i >= t.size() || !t[i].es(p)) {
                coincide = false;
                break;
            }
            ++i;
        }
        if (coincide)
            return regla.traductor(t);
    }
    if (t[0].es_simbolo("("))
        return traducir_select(t);
    return tal_cual()(t);
}

CreacionSqlite traducir_tablas_con_claves(const QStringList& tablas_mysql, const QStringList& claves_mysql)
{
    CreacionSqlite r;
    QList<std::optional<Tabla>> tablas;
    QHash<QString, qsizetype> por_nombre;  // table in lower case -> first statement that creates it
    for (const auto& sql : tablas_mysql) {
        QString error;
        auto tabla = leer_create_table(leer_tokens(sql), &error);
        if (tabla && !por_nombre.contains(tabla->nombre.toLower()))
            por_nombre.insert(tabla->nombre.toLower(), tablas.size());
        tablas.append(tabla);
    }
    // constraint names of the database (the server keeps them unique across tables)
    QSet<QString> nombres;
    for (const auto& tabla : tablas)
        if (tabla)
            for (const auto& fk : tabla->claves)
                if (!fk.nombre.isEmpty())
                    nombres.insert(fk.nombre.toLower());

    QHash<qsizetype, QList<ClaveForanea>> extra;
    auto existe_columnas = [&](const QString& tabla, const QStringList& columnas) {
        auto it = por_nombre.find(tabla.toLower());
        if (it == por_nombre.end())
            return false;
        for (const auto& c : columnas)
            if (!tablas[*it]->columna(c))
                return false;
        return true;
    };
    for (const auto& sql : claves_mysql) {
        const QList<Token> t = sin_fin(leer_tokens(sql));
        auto no = [&](const QString& motivo) { r.claves.append(omitir(motivo)); };
        if (t.size() < 4 || !t[0].es("ALTER") || !t[1].es("TABLE") || !t[2].es_nombre()) {
            no(QStringLiteral("no es ALTER TABLE"));
            continue;
        }
        const QString tabla = t[2].valor;
        QList<ClaveForanea> nuevas;
        QString problema;
        QSet<QString> nombres_sentencia;
        for (const auto& clausula : separar_por_comas(t, 3, t.size())) {
            Indice ind;
            ClaveForanea fk;
            bool es_fk = false;
            QString error;
            if (clausula.isEmpty() || !clausula[0].es("ADD") ||
                !leer_definicion_clave(tramo(clausula, 1, -1), &ind, &fk, &es_fk, &error) || !es_fk || !error.isEmpty()) {
                problema = QStringLiteral("cláusula que no es ADD CONSTRAINT ... FOREIGN KEY");
                break;
            }
            if (!existe_columnas(tabla, fk.columnas)) {
                problema = QStringLiteral("la tabla %1 o sus columnas no existen").arg(tabla);
                break;
            }
            if (!existe_columnas(fk.tabla_ref, fk.columnas_ref)) {
                problema = QStringLiteral("la tabla referida %1 o sus columnas no existen").arg(fk.tabla_ref);
                break;
            }
            if (!fk.nombre.isEmpty() &&
                (nombres.contains(fk.nombre.toLower()) || nombres_sentencia.contains(fk.nombre.toLower()))) {
                problema = QStringLiteral("el nombre de restricción %1 ya existe").arg(fk.nombre);
                break;
            }
            nombres_sentencia.insert(fk.nombre.toLower());
            nuevas.append(fk);
        }
        if (!problema.isEmpty()) {
            no(QStringLiteral("no aplicada, el servidor la rechazaría: ") + problema);
            continue;
        }
        for (const auto& n : std::as_const(nombres_sentencia))
            nombres.insert(n);
        extra[por_nombre.value(tabla.toLower())] += nuevas;
        ++r.claves_plegadas;
        no(QStringLiteral("incluida en la creación de la tabla %1").arg(tabla));
    }
    for (qsizetype i = 0; i < tablas.size(); ++i) {
        if (!tablas[i]) {
            r.tablas.append(traducir_mysql_a_sqlite(tablas_mysql[i]));
            continue;
        }
        // a table created twice gets its keys in the first statement only
        const bool primera = por_nombre.value(tablas[i]->nombre.toLower()) == i;
        r.tablas.append(crear_tabla(*tablas[i], primera ? extra.value(i) : QList<ClaveForanea>()));
    }
    return r;
}

}  // namespace morvel
