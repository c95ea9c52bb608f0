#include "schema/analisis_mysql.h"

namespace morvel::mysql {

bool Token::es(const char* palabra) const
{
    return tipo == TipoToken::Palabra && texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
}

bool Token::es_simbolo(const char* s) const
{
    return tipo == TipoToken::Simbolo && texto == QLatin1String(s);
}

namespace {

bool es_letra_nombre(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

QChar escape_mysql(QChar c)
{
    switch (c.unicode()) {
    case u'0': return QChar(0);
    case u'b': return QChar(8);
    case u'n': return QChar(u'\n');
    case u'r': return QChar(u'\r');
    case u't': return QChar(u'\t');
    case u'Z': return QChar(0x1a);
    default: return c;
    }
}

}  // namespace

QList<Token> leer_tokens(const QString& sql)
{
    QList<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    QString espacio;
    while (true) {
        // blanks and comments
        while (i < n) {
            const QChar c = sql[i];
            if (c.isSpace()) {
                espacio += c;
                ++i;
            } else if (c == u'#' || (c == u'-' && i + 2 <= n && sql.mid(i, 2) == QLatin1String("--") &&
                                     (i + 2 == n || sql[i + 2].isSpace()))) {
                const qsizetype fin = sql.indexOf(u'\n', i);
                const qsizetype hasta = fin < 0 ? n : fin;
                espacio += sql.mid(i, hasta - i);
                i = hasta;
            } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
                const qsizetype fin = sql.indexOf(QLatin1String("*/"), i + 2);
                const qsizetype hasta = fin < 0 ? n : fin + 2;
                espacio += sql.mid(i, hasta - i);
                i = hasta;
            } else {
                break;
            }
        }
        Token t;
        t.espacio = espacio;
        espacio.clear();
        if (i >= n) {
            t.tipo = TipoToken::Fin;
            tokens.append(t);
            return tokens;
        }
        const qsizetype inicio = i;
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            t.tipo = TipoToken::Cadena;
            t.comilla = c;
            ++i;
            while (i < n) {
                const QChar d = sql[i];
                if (d == u'\\' && i + 1 < n) {
                    const QChar e = sql[i + 1];
                    if (e == u'%' || e == u'_')
                        t.valor += d;  // kept with the backslash, as LIKE patterns use them
                    t.valor += escape_mysql(e);
                    i += 2;
                } else if (d == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        t.valor += c;
                        i += 2;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    t.valor += d;
                    ++i;
                }
            }
        } else if (c == u'`') {
            t.tipo = TipoToken::Identificador;
            ++i;
            while (i < n) {
                if (sql[i] == u'`') {
                    if (i + 1 < n && sql[i + 1] == u'`') {
                        t.valor += u'`';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.valor += sql[i++];
            }
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            t.tipo = TipoToken::Numero;
            while (i < n && (sql[i].isDigit() || sql[i] == u'.'))
                ++i;
            if (i < n && (sql[i] == u'e' || sql[i] == u'E') && i + 1 < n &&
                (sql[i + 1].isDigit() || ((sql[i + 1] == u'+' || sql[i + 1] == u'-') && i + 2 < n && sql[i + 2].isDigit()))) {
                i += 2;
                while (i < n && sql[i].isDigit())
                    ++i;
            }
            if (i < n && es_letra_nombre(sql[i])) {  // a name that begins with digits
                t.tipo = TipoToken::Palabra;
                while (i < n && es_letra_nombre(sql[i]))
                    ++i;
            }
        } else if (es_letra_nombre(c) || c == u'@') {
            t.tipo = TipoToken::Palabra;
            ++i;
            while (i < n && (es_letra_nombre(sql[i]) || sql[i] == u'@'))
                ++i;
        } else if (c == u'?') {
            t.tipo = TipoToken::Parametro;
            ++i;
        } else {
            t.tipo = TipoToken::Simbolo;
            static const char* const dobles[] = {"<=>", "<=", ">=", "<>", "!=", "||", "&&", ":=", "<<", ">>"};
            qsizetype largo = 1;
            for (const char* d : dobles) {
                const QLatin1String s(d);
                if (sql.mid(i, s.size()) == s) {
                    largo = s.size();
                    break;
                }
            }
            i += largo;
        }
        t.texto = sql.mid(inicio, i - inicio);
        if (t.tipo != TipoToken::Cadena && t.tipo != TipoToken::Identificador)
            t.valor = t.texto;
        tokens.append(t);
    }
}

QString escribir_tokens(const QList<Token>& tokens, qsizetype desde, qsizetype hasta)
{
    if (hasta < 0 || hasta > tokens.size())
        hasta = tokens.size();
    QString s;
    for (qsizetype i = desde; i < hasta; ++i)
        s += tokens[i].espacio + tokens[i].texto;
    return s;
}

qsizetype cierre_parentesis(const QList<Token>& tokens, qsizetype abre)
{
    int nivel = 0;
    for (qsizetype i = abre; i < tokens.size(); ++i) {
        if (tokens[i].es_simbolo("("))
            ++nivel;
        else if (tokens[i].es_simbolo(")") && --nivel == 0)
            return i;
    }
    return -1;
}

QList<QList<Token>> separar_por_comas(const QList<Token>& tokens, qsizetype desde, qsizetype hasta)
{
    QList<QList<Token>> partes;
    QList<Token> actual;
    int nivel = 0;
    for (qsizetype i = desde; i < hasta; ++i) {
        const Token& t = tokens[i];
        if (t.es_simbolo("("))
            ++nivel;
        else if (t.es_simbolo(")"))
            --nivel;
        if (nivel == 0 && t.es_simbolo(",")) {
            partes.append(actual);
            actual.clear();
            continue;
        }
        actual.append(t);
    }
    if (!actual.isEmpty())
        partes.append(actual);
    return partes;
}

ClaseTipo clase_tipo(const QString& tipo)
{
    static const struct {
        const char* nombre;
        ClaseTipo clase;
    } tabla[] = {
        {"tinyint", ClaseTipo::Entero},    {"smallint", ClaseTipo::Entero},   {"mediumint", ClaseTipo::Entero},
        {"int", ClaseTipo::Entero},        {"integer", ClaseTipo::Entero},    {"bigint", ClaseTipo::Entero},
        {"bit", ClaseTipo::Entero},        {"bool", ClaseTipo::Entero},       {"boolean", ClaseTipo::Entero},
        {"year", ClaseTipo::Entero},       {"serial", ClaseTipo::Entero},     {"float", ClaseTipo::Real},
        {"double", ClaseTipo::Real},       {"real", ClaseTipo::Real},         {"decimal", ClaseTipo::Real},
        {"dec", ClaseTipo::Real},          {"numeric", ClaseTipo::Real},      {"fixed", ClaseTipo::Real},
        {"char", ClaseTipo::Texto},        {"varchar", ClaseTipo::Texto},     {"nchar", ClaseTipo::Texto},
        {"nvarchar", ClaseTipo::Texto},    {"tinytext", ClaseTipo::Texto},    {"text", ClaseTipo::Texto},
        {"mediumtext", ClaseTipo::Texto},  {"longtext", ClaseTipo::Texto},    {"enum", ClaseTipo::Texto},
        {"set", ClaseTipo::Texto},         {"json", ClaseTipo::Texto},        {"date", ClaseTipo::Fecha},
        {"datetime", ClaseTipo::FechaHora}, {"timestamp", ClaseTipo::FechaHora}, {"time", ClaseTipo::Hora},
        {"tinyblob", ClaseTipo::Binario},  {"blob", ClaseTipo::Binario},      {"mediumblob", ClaseTipo::Binario},
        {"longblob", ClaseTipo::Binario},  {"binary", ClaseTipo::Binario},    {"varbinary", ClaseTipo::Binario},
    };
    for (const auto& r : tabla)
        if (tipo == QLatin1String(r.nombre))
            return r.clase;
    return ClaseTipo::Otro;
}

namespace {

// A small cursor over a token list.
struct Cursor {
    const QList<Token>& t;
    qsizetype i = 0;
    qsizetype fin;
    Cursor(const QList<Token>& tokens, qsizetype desde = 0, qsizetype hasta = -1)
        : t(tokens), i(desde), fin(hasta < 0 ? tokens.size() : hasta)
    {
        while (fin > i && t[fin - 1].tipo == TipoToken::Fin)
            --fin;
    }
    bool al_final() const { return i >= fin; }
    const Token& actual() const
    {
        static const Token vacio;
        return i < fin ? t[i] : vacio;
    }
    const Token& mirar(qsizetype k) const
    {
        static const Token vacio;
        return i + k < fin ? t[i + k] : vacio;
    }
    bool es(const char* p) const { return actual().es(p); }
    bool es_simbolo(const char* s) const { return actual().es_simbolo(s); }
    bool tomar(const char* p)
    {
        if (es(p)) {
            ++i;
            return true;
        }
        return false;
    }
    bool tomar_simbolo(const char* s)
    {
        if (es_simbolo(s)) {
            ++i;
            return true;
        }
        return false;
    }
    std::optional<QString> nombre()
    {
        if (!actual().es_nombre())
            return std::nullopt;
        return t[i++].valor;
    }
    // Skips "=" after a table option name.
    void igual() { tomar_simbolo("="); }
};

// "(a, b(10) DESC, c)": the column names.
std::optional<QStringList> leer_columnas_indice(Cursor& c)
{
    if (!c.es_simbolo("("))
        return std::nullopt;
    const qsizetype cierre = cierre_parentesis(c.t, c.i);
    if (cierre < 0 || cierre >= c.fin)
        return std::nullopt;
    QStringList columnas;
    for (const auto& parte : separar_por_comas(c.t, c.i + 1, cierre)) {
        if (parte.isEmpty() || !parte[0].es_nombre())
            return std::nullopt;
        columnas.append(parte[0].valor);
    }
    c.i = cierre + 1;
    return columnas;
}

void saltar_opciones_indice(Cursor& c)
{
    while (!c.al_final()) {
        if (c.tomar("USING")) {
            c.nombre();
        } else if (c.es("COMMENT") && c.mirar(1).tipo == TipoToken::Cadena) {
            c.i += 2;
        } else if (c.tomar("KEY_BLOCK_SIZE")) {
            c.igual();
            ++c.i;
        } else {
            break;
        }
    }
}

}  // namespace

std::optional<Columna> leer_columna(const QList<Token>& tokens, QString* error)
{
    Cursor c(tokens);
    Columna col;
    auto falla = [&](const QString& que) -> std::optional<Columna> {
        if (error)
            *error = que;
        return std::nullopt;
    };
    auto nombre = c.nombre();
    if (!nombre)
        return falla(QStringLiteral("columna sin nombre"));
    col.nombre = *nombre;
    if (c.actual().tipo != TipoToken::Palabra)
        return falla(QStringLiteral("columna %1 sin tipo").arg(col.nombre));
    col.tipo = c.actual().texto.toLower();
    ++c.i;
    if (col.tipo == QLatin1String("national")) {  // NATIONAL CHAR / NATIONAL VARCHAR
        if (c.actual().tipo != TipoToken::Palabra)
            return falla(QStringLiteral("tipo de %1").arg(col.nombre));
        col.tipo = QLatin1String("n") + c.actual().texto.toLower();
        ++c.i;
    } else if (col.tipo == QLatin1String("double") && c.es("PRECISION")) {
        ++c.i;
    } else if ((col.tipo == QLatin1String("char") || col.tipo == QLatin1String("character")) && c.es("VARYING")) {
        col.tipo = QStringLiteral("varchar");
        ++c.i;
    }
    if (col.tipo == QLatin1String("character"))
        col.tipo = QStringLiteral("char");
    if (clase_tipo(col.tipo) == ClaseTipo::Otro)
        return falla(QStringLiteral("tipo desconocido %1 de %2").arg(col.tipo, col.nombre));
    if (c.es_simbolo("(")) {
        const qsizetype cierre = cierre_parentesis(tokens, c.i);
        if (cierre < 0)
            return falla(QStringLiteral("paréntesis sin cerrar en %1").arg(col.nombre));
        for (const auto& parte : separar_por_comas(tokens, c.i + 1, cierre))
            if (!parte.isEmpty())
                col.args.append(parte[0].valor);
        c.i = cierre + 1;
    }
    while (!c.al_final()) {
        if (c.tomar("UNSIGNED") || c.tomar("SIGNED") || c.tomar("ZEROFILL") || c.tomar("BINARY") || c.tomar("ASCII") ||
            c.tomar("UNICODE")) {
            continue;
        }
        if (c.es("CHARACTER") && c.mirar(1).es("SET")) {
            c.i += 2;
            c.nombre();
            continue;
        }
        if (c.tomar("CHARSET")) {
            c.nombre();
            continue;
        }
        if (c.tomar("COLLATE")) {
            if (auto n = c.nombre())
                col.cotejamiento = n->toLower();
            continue;
        }
        if (c.es("NOT") && c.mirar(1).es("NULL")) {
            c.i += 2;
            col.no_nulo = true;
            continue;
        }
        if (c.tomar("NULL")) {
            col.nulo_explicito = true;
            continue;
        }
        if (c.tomar("DEFAULT")) {
            if (c.tomar_simbolo("-")) {
                if (c.actual().tipo != TipoToken::Numero)
                    return falla(QStringLiteral("valor por defecto de %1").arg(col.nombre));
                col.defecto_negativo = true;
            } else {
                c.tomar_simbolo("+");
            }
            if (c.es_simbolo("("))
                return falla(QStringLiteral("expresión por defecto de %1").arg(col.nombre));
            if (c.al_final())
                return falla(QStringLiteral("valor por defecto de %1").arg(col.nombre));
            col.defecto = c.actual();
            ++c.i;
            if (c.es_simbolo("(") && c.mirar(1).es_simbolo(")"))  // CURRENT_TIMESTAMP()
                c.i += 2;
            continue;
        }
        if (c.tomar("AUTO_INCREMENT")) {
            col.auto_incremento = true;
            continue;
        }
        if (c.es("PRIMARY") && c.mirar(1).es("KEY")) {
            c.i += 2;
            col.clave_primaria = true;
            continue;
        }
        if (c.tomar("KEY")) {
            col.clave_primaria = true;
            continue;
        }
        if (c.tomar("UNIQUE")) {
            c.tomar("KEY");
            col.unica = true;
            continue;
        }
        if (c.tomar("COMMENT")) {
            if (c.actual().tipo != TipoToken::Cadena)
                return falla(QStringLiteral("comentario de %1").arg(col.nombre));
            col.comentario = c.actual().valor;
            ++c.i;
            continue;
        }
        if (c.es("ON") && c.mirar(1).es("UPDATE")) {
            c.i += 3;
            if (c.es_simbolo("(") && c.mirar(1).es_simbolo(")"))
                c.i += 2;
            continue;
        }
        if (c.tomar("REFERENCES")) {  // a column REFERENCES clause: the server ignores it
            c.nombre();
            if (c.es_simbolo("(")) {
                const qsizetype cierre = cierre_parentesis(tokens, c.i);
                c.i = cierre < 0 ? c.fin : cierre + 1;
            }
            while (c.es("ON") || c.es("MATCH") || c.es("CASCADE") || c.es("RESTRICT") || c.es("SET") || c.es("NO") ||
                   c.es("ACTION") || c.es("DELETE") || c.es("UPDATE") || c.es("NULL") || c.es("DEFAULT") ||
                   c.es("FULL") || c.es("PARTIAL") || c.es("SIMPLE"))
                ++c.i;
            continue;
        }
        if (c.tomar("FIRST")) {
            col.posicion = QStringLiteral("FIRST");
            continue;
        }
        if (c.tomar("AFTER")) {
            auto n = c.nombre();
            if (!n)
                return falla(QStringLiteral("AFTER sin columna en %1").arg(col.nombre));
            col.posicion = QStringLiteral("AFTER ") + *n;
            continue;
        }
        if (c.tomar("INVISIBLE") || c.tomar("VISIBLE"))
            continue;
        return falla(QStringLiteral("texto desconocido '%1' en la columna %2").arg(c.actual().texto, col.nombre));
    }
    return col;
}

bool leer_definicion_clave(const QList<Token>& tokens, Indice* indice, ClaveForanea* clave, bool* es_clave_foranea,
                           QString* error)
{
    Cursor c(tokens);
    *es_clave_foranea = false;
    QString nombre_restriccion;
    if (c.tomar("CONSTRAINT")) {
        if (c.actual().es_nombre() && !c.es("PRIMARY") && !c.es("UNIQUE") && !c.es("FOREIGN") && !c.es("CHECK"))
            nombre_restriccion = *c.nombre();
    }
    auto falla = [&](const QString& que) {
        if (error)
            *error = que;
        return true;  // it is a key definition, but an unreadable one
    };
    if (c.es("PRIMARY") && c.mirar(1).es("KEY")) {
        c.i += 2;
        saltar_opciones_indice(c);
        auto cols = leer_columnas_indice(c);
        if (!cols)
            return falla(QStringLiteral("columnas de la clave primaria"));
        *indice = Indice{QString(), *cols, true, true};
        return true;
    }
    const bool unico = c.tomar("UNIQUE");
    const bool texto = !unico && (c.tomar("FULLTEXT") || c.tomar("SPATIAL"));
    if (c.es("FOREIGN") && c.mirar(1).es("KEY")) {
        c.i += 2;
        *es_clave_foranea = true;
        ClaveForanea fk;
        fk.nombre = nombre_restriccion;
        if (c.actual().es_nombre() && !c.es_simbolo("("))
            fk.nombre = *c.nombre();  // FOREIGN KEY name (cols): the index name, used when no CONSTRAINT name
        auto cols = leer_columnas_indice(c);
        if (!cols || !c.tomar("REFERENCES"))
            return falla(QStringLiteral("clave foránea"));
        auto ref = c.nombre();
        auto cols_ref = ref ? leer_columnas_indice(c) : std::nullopt;
        if (!cols_ref)
            return falla(QStringLiteral("tabla referida de la clave foránea"));
        fk.columnas = *cols;
        fk.tabla_ref = *ref;
        fk.columnas_ref = *cols_ref;
        QStringList acciones;
        while (!c.al_final())
            acciones.append(c.t[c.i++].texto.toUpper());
        fk.acciones = acciones.join(u' ');
        *clave = fk;
        return true;
    }
    const bool palabra_indice = c.tomar("KEY") || c.tomar("INDEX");
    if (!unico && !texto && !palabra_indice)
        return false;
    Indice ind;
    ind.unico = unico;
    ind.nombre = nombre_restriccion;
    if (c.actual().es_nombre() && !c.es("USING"))
        ind.nombre = *c.nombre();
    saltar_opciones_indice(c);
    auto cols = leer_columnas_indice(c);
    if (!cols)
        return falla(QStringLiteral("columnas del índice"));
    saltar_opciones_indice(c);
    ind.columnas = *cols;
    *indice = ind;
    return true;
}

int Tabla::columna_autoincremento() const
{
    for (int i = 0; i < columnas.size(); ++i)
        if (columnas[i].auto_incremento)
            return i;
    return -1;
}

const Indice* Tabla::clave_primaria() const
{
    for (const auto& ind : indices)
        if (ind.primario)
            return &ind;
    return nullptr;
}

const Columna* Tabla::columna(const QString& nombre) const
{
    for (const auto& col : columnas)
        if (col.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return &col;
    return nullptr;
}

std::optional<Tabla> leer_create_table(const QList<Token>& tokens, QString* error)
{
    Cursor c(tokens);
    auto falla = [&](const QString& que) -> std::optional<Tabla> {
        if (error)
            *error = que;
        return std::nullopt;
    };
    if (!c.tomar("CREATE"))
        return falla(QStringLiteral("no es CREATE"));
    c.tomar("TEMPORARY");
    if (!c.tomar("TABLE"))
        return falla(QStringLiteral("no es CREATE TABLE"));
    Tabla tabla;
    if (c.es("IF") && c.mirar(1).es("NOT") && c.mirar(2).es("EXISTS")) {
        c.i += 3;
        tabla.si_no_existe = true;
    }
    auto nombre = c.nombre();
    if (!nombre)
        return falla(QStringLiteral("tabla sin nombre"));
    if (c.tomar_simbolo(".")) {  // database.table: the table alone
        nombre = c.nombre();
        if (!nombre)
            return falla(QStringLiteral("tabla sin nombre"));
    }
    tabla.nombre = *nombre;
    if (!c.es_simbolo("("))
        return falla(QStringLiteral("CREATE TABLE sin lista de columnas"));
    const qsizetype cierre = cierre_parentesis(tokens, c.i);
    if (cierre < 0)
        return falla(QStringLiteral("paréntesis sin cerrar"));
    if (c.mirar(1).es("LIKE"))
        return falla(QStringLiteral("CREATE TABLE ... LIKE"));
    for (const auto& def : separar_por_comas(tokens, c.i + 1, cierre)) {
        if (def.isEmpty())
            continue;
        Indice ind;
        ClaveForanea fk;
        bool es_fk = false;
        QString err;
        const bool es_clave = def[0].tipo == TipoToken::Palabra &&
                              leer_definicion_clave(def, &ind, &fk, &es_fk, &err);
        if (es_clave) {
            if (!err.isEmpty())
                return falla(err);
            if (es_fk)
                tabla.claves.append(fk);
            else
                tabla.indices.append(ind);
            continue;
        }
        if (def[0].es("CHECK"))
            continue;  // checks are left to the program
        auto col = leer_columna(def, &err);
        if (!col)
            return falla(err);
        tabla.columnas.append(*col);
    }
    c.i = cierre + 1;
    // table options
    while (!c.al_final()) {
        if (c.tomar_simbolo(","))
            continue;
        c.tomar("DEFAULT");
        if (c.tomar("AUTO_INCREMENT")) {
            c.igual();
            if (c.actual().tipo != TipoToken::Numero)
                return falla(QStringLiteral("AUTO_INCREMENT de la tabla"));
            tabla.auto_incremento_inicial = c.actual().texto.toLongLong();
            ++c.i;
            continue;
        }
        if (c.tomar("COLLATE")) {
            c.igual();
            if (auto n = c.nombre())
                tabla.cotejamiento = n->toLower();
            continue;
        }
        if (c.es("CHARACTER") && c.mirar(1).es("SET")) {
            c.i += 2;
            c.igual();
            c.nombre();
            continue;
        }
        if (c.es("AS") || c.es("SELECT") || c.es("IGNORE") || c.es("REPLACE"))
            return falla(QStringLiteral("CREATE TABLE con SELECT"));
        if (c.actual().tipo == TipoToken::Palabra) {  // ENGINE, CHARSET, COMMENT, ROW_FORMAT ...
            ++c.i;
            c.igual();
            if (!c.al_final())
                ++c.i;
            continue;
        }
        return falla(QStringLiteral("opción de tabla desconocida '%1'").arg(c.actual().texto));
    }
    return tabla;
}

}  // namespace morvel::mysql
