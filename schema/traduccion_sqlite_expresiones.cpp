// Quoting for SQLite and the rewriting of expressions token by token.

#include "schema/traduccion_sqlite_piezas.h"

namespace morvel::traduccion {

using namespace mysql;

namespace {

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

}  // namespace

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

TraduccionSqlite una(const QString& sentencia, const QString& motivo)
{
    TraduccionSqlite t;
    t.sentencias.append(sentencia);
    t.motivo = motivo;
    return t;
}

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
qsizetype buscar_palabra(const QList<Token>& t, const char* palabra, qsizetype desde, qsizetype hasta)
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

Token palabra(const char* texto, const char* espacio)
{
    Token k;
    k.tipo = TipoToken::Palabra;
    k.texto = k.valor = QLatin1String(texto);
    k.espacio = QLatin1String(espacio);
    return k;
}

// Without the last Fin token.
QList<Token> sin_fin(QList<Token> t)
{
    while (!t.isEmpty() && t.last().tipo == TipoToken::Fin)
        t.removeLast();
    return t;
}

}  // namespace morvel::traduccion
