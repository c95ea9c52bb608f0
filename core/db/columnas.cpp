#include "core/db/columnas.h"

#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/ui/campo_en_pantalla.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <memory>

namespace morvel {

namespace {

// The limits of a table's columns, by column name in lower case.
struct Tabla {
    QHash<QString, LimiteTexto> textos;
    QHash<QString, LimiteNumero> numeros;  // the number columns that declare precision and scale
};

QMutex cerrojo;
// "<schema mark>|<table>" in lower case: each connection reads a table's description once per
// version of the schema it sees (Conexion::marca_esquema changes when it opens and with each
// change of tables through it). A table without text columns is kept too.
QHash<QString, Tabla> tablas;

// The width of a type the SQLite file declares: VARCHAR(n) and CHAR(n); TEXT stands for every
// text type of the server, whose common form holds 65535 characters in latin1.
int ancho_declarado_sqlite(const QString& tipo)
{
    static const QRegularExpression con_ancho(QStringLiteral("^\\s*n?(var)?char\\s*\\(\\s*(\\d+)\\s*\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const auto m = con_ancho.match(tipo);
    if (m.hasMatch())
        return m.captured(2).toInt();
    // the server's text types by their declared names: TINYTEXT 255, TEXT 65535, MEDIUMTEXT
    // 16777215 characters in latin1; LONGTEXT sets no limit that a form can reach
    const QString t = tipo.trimmed().toLower();
    if (t.startsWith(QLatin1String("tinytext")))
        return 255;
    if (t.startsWith(QLatin1String("mediumtext")))
        return 16777215;
    if (t.startsWith(QLatin1String("longtext")))
        return -1;
    if (t.contains(QLatin1String("text")))
        return 65535;
    return -1;
}

// The whole digits and decimals of a number type the SQLite file declares: REAL(p,s), written
// from the server's DOUBLE(p,s), FLOAT(p,s) or DECIMAL(p,s); none for a plain REAL.
LimiteNumero numero_declarado_sqlite(const QString& tipo)
{
    static const QRegularExpression con_escala(
        QStringLiteral("^\\s*(?:real|double|float|decimal|numeric)\\s*\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = con_escala.match(tipo);
    if (!m.hasMatch())
        return {};
    const int precision = m.captured(1).toInt();
    const int escala = m.captured(2).toInt();
    return escala <= precision ? LimiteNumero{precision - escala, escala} : LimiteNumero{};
}

// The limit of a server's number column from its catalogue row (type, precision, scale): the
// server's mark for a column without a fixed scale is Null or 31 decimals.
LimiteNumero limite_numero_servidor(const QString& tipo, const QVariant& precision, const QVariant& escala)
{
    const QString t = tipo.toLower();
    if (t != QLatin1String("double") && t != QLatin1String("float") && t != QLatin1String("decimal"))
        return {};
    if (precision.isNull() || escala.isNull() || escala.toInt() >= 31 || escala.toInt() > precision.toInt())
        return {};
    return {precision.toInt() - escala.toInt(), escala.toInt()};
}

// The limit of a server's text column from its catalogue row (width, character set).
LimiteTexto limite_servidor(const QVariant& ancho_leido, const QVariant& juego_leido)
{
    LimiteTexto l;
    const qlonglong ancho = ancho_leido.toLongLong();
    l.ancho = ancho > 0 && ancho < (1LL << 31) ? static_cast<int>(ancho) : -1;
    const QString juego = juego_leido.toString().toLower();
    l.juego = juego == QLatin1String("utf8mb4")                                           ? JuegoCaracteres::Utf8mb4
              : juego.startsWith(QLatin1String("utf8")) || juego == QLatin1String("ucs2") ? JuegoCaracteres::Utf8
                                                                                        : JuegoCaracteres::Latin1;
    return l;
}

// The text and number columns of each of `nombres` (in lower case) into `leidas` by name; false
// when the descriptions could not be read. On MariaDB one statement for all of them, its values in
// its text (one round trip); on SQLite the declared types of each.
bool leer_tablas(Conexion& c, const QStringList& nombres, QHash<QString, Tabla>& leidas)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (c.es_mysql()) {
        QVariantList valores;
        for (const QString& n : nombres)
            valores << n;
        const QString marcas = QStringList(nombres.size(), QStringLiteral("?")).join(u',');
        const QString sql = c.con_valores(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH, CHARACTER_SET_NAME, "
                                                         "DATA_TYPE, NUMERIC_PRECISION, NUMERIC_SCALE "
                                                         "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                                                         "TABLE_NAME IN (") +
                                              marcas + u')',
                                          valores);
        EnvioServidor envio = c.enviar();
        const bool leidas_bien = q.exec(sql);
        envio.terminar();
        if (!leidas_bien)
            return false;
        for (const QString& n : nombres)
            leidas.insert(n, {});
        while (q.next()) {
            const auto t = leidas.find(q.value(0).toString().toLower());
            if (t == leidas.end())
                continue;
            const QString columna = q.value(1).toString().toLower();
            if (q.value(2).isNull()) {
                const LimiteNumero n = limite_numero_servidor(q.value(4).toString(), q.value(5), q.value(6));
                if (n.enteros >= 0)
                    t->numeros.insert(columna, n);
                continue;
            }
            // binary columns (no character set) hold bytes, not text
            if (!q.value(3).isNull())
                t->textos.insert(columna, limite_servidor(q.value(2), q.value(3)));
        }
        // (a description cut short by an error is not one)
        return !q.lastError().isValid();
    }
    if (!c.es_sqlite())
        return false;
    for (const QString& n : nombres) {
        Tabla t;
        if (!q.exec(QStringLiteral("PRAGMA table_info(") + identificador(n, Backend::SQLite) + u')'))
            return false;
        while (q.next()) {
            const QString tipo = q.value(2).toString();
            const int ancho = ancho_declarado_sqlite(tipo);
            if (ancho > 0) {
                t.textos.insert(q.value(1).toString().toLower(), LimiteTexto{ancho, JuegoCaracteres::Latin1});
            } else if (const LimiteNumero n = numero_declarado_sqlite(tipo); n.enteros >= 0) {
                t.numeros.insert(q.value(1).toString().toLower(), n);
            }
        }
        // (SQLite steps as the rows are read: a description cut short by an error is not one)
        if (q.lastError().isValid())
            return false;
        leidas.insert(n, t);
    }
    return true;
}

bool cabe_en_juego(char32_t caracter, JuegoCaracteres juego)
{
    switch (juego) {
    case JuegoCaracteres::Latin1: return cabe_en_1252(caracter);
    case JuegoCaracteres::Utf8: return caracter <= 0xFFFF;
    case JuegoCaracteres::Utf8mb4: return true;
    }
    return true;
}

}  // namespace

namespace {

QString clave_tabla(Conexion& c, const QString& tabla) { return QString::number(c.marca_esquema()) + u'|' + tabla; }

// Reads the descriptions of those of `nombres` (in lower case) not kept for the connection's
// schema yet, and keeps them (and gives them in `leidas`); false when they could not be read
// (nothing is kept then).
bool leer_pendientes(Conexion& c, const QStringList& nombres, QHash<QString, Tabla>& leidas)
{
    QStringList pendientes;
    {
        QMutexLocker l(&cerrojo);
        for (const QString& n : nombres)
            if (!tablas.contains(clave_tabla(c, n)) && !pendientes.contains(n))
                pendientes << n;
    }
    if (pendientes.isEmpty())
        return true;
    if (!leer_tablas(c, pendientes, leidas))
        return false;
    QMutexLocker l(&cerrojo);
    if (tablas.size() + leidas.size() > 4000)  // descriptions of schema versions gone by
        tablas.clear();
    for (auto t = leidas.cbegin(); t != leidas.cend(); ++t)
        tablas.insert(clave_tabla(c, t.key()), *t);
    return true;
}

// The limits of every text and number column of the table, read once; `leida` false when the description
// could not be read (nothing is kept then).
Tabla limites_tabla(Conexion& c, const QString& tabla, bool& leida)
{
    const QString nombre = tabla.toLower();
    const QString clave = clave_tabla(c, nombre);
    {
        QMutexLocker l(&cerrojo);
        const auto it = tablas.constFind(clave);
        if (it != tablas.constEnd()) {
            leida = true;
            return *it;
        }
    }
    QHash<QString, Tabla> leidas;
    leida = leer_pendientes(c, {nombre}, leidas);
    if (const auto t = leidas.constFind(nombre); t != leidas.cend())
        return *t;
    QMutexLocker l(&cerrojo);  // read meanwhile through another thread
    return tablas.value(clave);
}

Tabla limites_tabla(Conexion& c, const QString& tabla)
{
    bool leida;
    return limites_tabla(c, tabla, leida);
}

void olvidar_planes();

}  // namespace

void leer_limites_tablas(Conexion& c, const QStringList& tablas_)
{
    QStringList nombres;
    for (const QString& t : tablas_)
        nombres << t.toLower();
    QHash<QString, Tabla> leidas;
    leer_pendientes(c, nombres, leidas);
}

LimiteTexto limite_columna(Conexion& c, const QString& tabla, const QString& columna)
{
    return limites_tabla(c, tabla).textos.value(columna.toLower(), LimiteTexto{-1, JuegoCaracteres::Utf8mb4});
}

LimiteNumero limite_numero(Conexion& c, const QString& tabla, const QString& columna)
{
    return limites_tabla(c, tabla).numeros.value(columna.toLower());
}

void olvidar_columnas()
{
    {
        QMutexLocker l(&cerrojo);
        tablas.clear();
    }
    olvidar_planes();
}

QString revisar_texto(const QString& valor, const QString& etiqueta, const LimiteTexto& limite)
{
    qsizetype caracteres = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        char32_t u = valor.at(i).unicode();
        const qsizetype desde = i;
        if (QChar::isHighSurrogate(u) && i + 1 < valor.size() && valor.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(valor.at(i), valor.at(++i));
        if (u >= 0x80 && !cabe_en_juego(u, limite.juego))  // every set holds ASCII
            return QStringLiteral("El campo %1 no admite el carácter \"%2\"")
                .arg(etiqueta, valor.mid(desde, i - desde + 1));
        ++caracteres;
    }
    // blanks at the end count as any other character: the server would cut them without a word
    // where SQLite keeps them
    if (limite.ancho >= 0 && caracteres > limite.ancho)
        return QStringLiteral("El campo %1 admite %2 caracteres").arg(etiqueta).arg(limite.ancho);
    return {};
}

QString revisar_numero(double valor, const QString& etiqueta, const LimiteNumero& limite)
{
    // (a value far from the limit needs no rounding: rounding moves it by half a unit at most)
    if (limite.enteros < 0 || std::fabs(valor) + 1 < std::pow(10.0, limite.enteros))
        return {};
    // the server rounds it to the column's decimals first: 9999999999.999996 is 10000000000 in a
    // DOUBLE(15,5)
    if (numero_mostrable(como_columna(valor, limite.decimales), limite.enteros))
        return {};
    return mensaje_digitos_enteros(etiqueta, limite.enteros);
}

QString revisar_fila(Conexion& c, const QString& tabla, const QStringList& columnas, const QVariantList& valores,
                     const QHash<QString, QString>& etiquetas)
{
    QList<TextoColumna> textos;
    for (qsizetype i = 0; i < columnas.size() && i < valores.size(); ++i)
        textos.append({columnas[i], valores[i], etiquetas.value(columnas[i].toLower())});
    return revisar_textos(c, tabla, textos);
}

QString nombre_del_campo(const QString& columna, const QVariant& valor)
{
    if (QString c = campo_en_pantalla(valor); !c.isEmpty())
        return c;
    return etiqueta_columna(columna);
}

QString revisar_textos(Conexion& c, const QString& tabla, const QList<TextoColumna>& valores)
{
    for (const TextoColumna& v : valores) {
        if (v.valor.isNull())
            continue;
        // (the field is looked for only for the message: most values fit)
        const auto revisar = [&](const QString& etiqueta) {
            if (v.valor.typeId() == QMetaType::QString)
                return revisar_texto(v.valor.toString(), etiqueta, limite_columna(c, tabla, v.columna));
            if (es_tipo_numero(v.valor))
                return revisar_numero(v.valor.toDouble(), etiqueta, limite_numero(c, tabla, v.columna));
            return QString();
        };
        if (QString m = revisar(v.etiqueta); !m.isEmpty())
            return v.etiqueta.isEmpty() ? revisar(nombre_del_campo(v.columna, v.valor)) : m;
    }
    return {};
}


namespace {

// Where the bound values of one statement go: the table and, for each "?" in order, the column it
// is written to ("" for a value inside an expression or a condition). No table: not checked.
struct DestinoSentencia {
    QString tabla;
    QStringList columnas;
};

}  // namespace

QString sql_sin_textos(const QString& sql)
{
    QString m = sql;
    const qsizetype n = m.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = m.at(i);
        if (ch == u'\'') {
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (m.at(j) == u'\\' && j + 1 < n) {
                    m[j] = u' ';
                    m[++j] = u' ';
                } else if (m.at(j) == u'\'') {
                    if (j + 1 < n && m.at(j + 1) == u'\'') {
                        m[j] = u' ';
                        m[++j] = u' ';
                    } else {
                        break;
                    }
                } else {
                    m[j] = u' ';
                }
            }
            i = j;
        } else if (ch == u'-' && i + 1 < n && m.at(i + 1) == u'-') {
            for (; i < n && m.at(i) != u'\n'; ++i)
                m[i] = u' ';
        } else if (ch == u'/' && i + 1 < n && m.at(i + 1) == u'*') {
            const qsizetype fin = m.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype hasta = fin < 0 ? n : fin + 2;
            for (; i < hasta; ++i)
                m[i] = u' ';
            --i;
        }
    }
    return m;
}

namespace {

// The position of the parenthesis that closes the one at `abre`; -1 when none does.
qsizetype cierre(const QString& m, qsizetype abre)
{
    int nivel = 0;
    for (qsizetype i = abre; i < m.size(); ++i) {
        if (m.at(i) == u'(')
            ++nivel;
        else if (m.at(i) == u')' && --nivel == 0)
            return i;
    }
    return -1;
}

// The pieces of m[desde, hasta) between the commas outside parentheses, as [start, end) ranges.
QList<std::pair<qsizetype, qsizetype>> partes(const QString& m, qsizetype desde, qsizetype hasta)
{
    QList<std::pair<qsizetype, qsizetype>> r;
    int nivel = 0;
    qsizetype inicio = desde;
    for (qsizetype i = desde; i < hasta; ++i) {
        const QChar ch = m.at(i);
        if (ch == u'(')
            ++nivel;
        else if (ch == u')')
            --nivel;
        else if (ch == u',' && nivel == 0) {
            r.append({inicio, i});
            inicio = i + 1;
        }
    }
    r.append({inicio, hasta});
    return r;
}

// A column or table name as written: backquotes or double quotes taken off, lower case; empty when
// it is not one plain name.
QString nombre_simple(QString t)
{
    t = t.trimmed();
    if (t.size() >= 2 && ((t.front() == u'`' && t.back() == u'`') || (t.front() == u'"' && t.back() == u'"')))
        t = t.mid(1, t.size() - 2);
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return valido.match(t).hasMatch() ? t.toLower() : QString();
}

DestinoSentencia leer_destino(const QString& sql)
{
    DestinoSentencia d;
    const QString m = sql_sin_textos(sql);
    QList<qsizetype> marcas;  // the "?" of the statement
    for (qsizetype i = 0; i < m.size(); ++i)
        if (m.at(i) == u'?')
            marcas.append(i);
    QStringList columna_de(marcas.size());  // the column of each "?", in their order
    const auto poner = [&](qsizetype q, const QString& columna) {
        const auto it = std::lower_bound(marcas.cbegin(), marcas.cend(), q);
        if (it != marcas.cend() && *it == q)
            columna_de[it - marcas.cbegin()] = columna;
    };
    static const QRegularExpression insercion(
        QStringLiteral("^\\s*(?:INSERT|REPLACE)\\s+(?:IGNORE\\s+)?INTO\\s+([`\"]?[A-Za-z_][A-Za-z0-9_]*[`\"]?)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression actualizacion(
        QStringLiteral("^\\s*UPDATE\\s+([`\"]?[A-Za-z_][A-Za-z0-9_]*[`\"]?)\\s+(?:(?:AS\\s+)?[A-Za-z_][A-Za-z0-9_]*\\s+)?SET\\s"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression valores_(QStringLiteral("^\\s*VALUES\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asignacion(
        QStringLiteral("^\\s*(?:[A-Za-z_][A-Za-z0-9_]*\\.)?([`\"]?[A-Za-z_][A-Za-z0-9_]*[`\"]?)\\s*=\\s*\\?\\s*$"));
    static const QRegularExpression donde(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    const auto es_marca = [&](qsizetype a, qsizetype b) -> qsizetype {
        const QStringView t = QStringView(m).sliced(a, b - a).trimmed();
        return t.size() == 1 && t.front() == u'?' ? t.data() - m.constData() : -1;
    };
    if (const auto i = insercion.match(m); i.hasMatch()) {
        d.tabla = nombre_simple(i.captured(1));
        const qsizetype abre = i.capturedEnd(0) - 1;
        const qsizetype cierra = cierre(m, abre);
        if (d.tabla.isEmpty() || cierra < 0)
            return {};
        QStringList columnas;
        for (const auto& [a, b] : partes(m, abre + 1, cierra))
            columnas << nombre_simple(m.mid(a, b - a));
        qsizetype pos = cierra + 1;
        const auto v = valores_.match(m.mid(pos));
        if (v.hasMatch()) {
            qsizetype abre_fila = pos + v.capturedEnd(0) - 1;
            while (abre_fila >= 0) {
                const qsizetype cierra_fila = cierre(m, abre_fila);
                if (cierra_fila < 0)
                    break;
                const auto items = partes(m, abre_fila + 1, cierra_fila);
                for (qsizetype k = 0; k < items.size() && k < columnas.size(); ++k)
                    if (const qsizetype q = es_marca(items[k].first, items[k].second); q >= 0)
                        poner(q, columnas[k]);
                // the next row of a multi-row VALUES
                qsizetype j = cierra_fila + 1;
                while (j < m.size() && m.at(j).isSpace())
                    ++j;
                if (j < m.size() && m.at(j) == u',') {
                    ++j;
                    while (j < m.size() && m.at(j).isSpace())
                        ++j;
                    abre_fila = j < m.size() && m.at(j) == u'(' ? j : -1;
                } else {
                    abre_fila = -1;
                }
            }
        }
    } else if (const auto u = actualizacion.match(m); u.hasMatch()) {
        d.tabla = nombre_simple(u.captured(1));
        if (d.tabla.isEmpty())
            return {};
        const qsizetype desde = u.capturedEnd(0);
        // the assignments end at the WHERE outside parentheses
        qsizetype hasta = m.size();
        for (auto it = donde.globalMatch(m, desde); it.hasNext();) {
            const auto w = it.next();
            int nivel = 0;
            for (qsizetype k = desde; k < w.capturedStart(0); ++k)
                nivel += m.at(k) == u'(' ? 1 : m.at(k) == u')' ? -1 : 0;
            if (nivel == 0) {
                hasta = w.capturedStart(0);
                break;
            }
        }
        for (const auto& [a, b] : partes(m, desde, hasta)) {
            const auto x = asignacion.match(m.mid(a, b - a));
            if (x.hasMatch())
                poner(m.indexOf(u'?', a), nombre_simple(x.captured(1)));
        }
    } else {
        return {};
    }
    d.columnas = columna_de;
    return d;
}

QMutex cerrojo_sentencias;
QHash<QString, DestinoSentencia> sentencias;

// What the check of one statement text works out for the connection and version of the schema
// that `marca` names (Conexion::marca_esquema, unique to both): the bound positions written to a
// text column of the table, in order, with that column and its limit, and those written to a
// number column that declares its digits, so that each run of the statement checks its values
// against them without looking a column up.
struct PlanSentencia {
    quint64 marca = 0;
    qsizetype valores = -1;  // the values the statement binds; -1: it is not checked
    QList<qsizetype> posiciones;
    QStringList columnas;
    QList<LimiteTexto> limites;
    QList<qsizetype> posiciones_numero;
    QStringList columnas_numero;
    QList<LimiteNumero> limites_numero;
};

QMutex cerrojo_planes;
QHash<QString, std::shared_ptr<const PlanSentencia>> planes;  // statement text -> its last plan
quint64 planes_olvidados = 0;  // a plan worked out while they were forgotten is not kept

void olvidar_planes()
{
    QMutexLocker l(&cerrojo_planes);
    planes.clear();
    ++planes_olvidados;
}

DestinoSentencia destino(const QString& sql)
{
    {
        QMutexLocker l(&cerrojo_sentencias);
        const auto it = sentencias.constFind(sql);
        if (it != sentencias.constEnd())
            return *it;
    }
    DestinoSentencia d = leer_destino(sql);
    QMutexLocker l(&cerrojo_sentencias);
    if (sentencias.size() > 4000)  // statements written with their values in the text
        sentencias.clear();
    sentencias.insert(sql, d);
    return d;
}

}  // namespace

QString etiqueta_columna(const QString& columna)
{
    static const QHash<QString, QString> comunes{
        {QStringLiteral("descripcion"), QStringLiteral("Descripción")},
        {QStringLiteral("concepto"), QStringLiteral("Concepto")},
        {QStringLiteral("beneficiario"), QStringLiteral("Beneficiario")},
        {QStringLiteral("observacion"), QStringLiteral("Observación")},
        {QStringLiteral("observaciones"), QStringLiteral("Observaciones")},
        {QStringLiteral("comentario"), QStringLiteral("Comentario")},
        {QStringLiteral("comentarios"), QStringLiteral("Comentarios")},
        {QStringLiteral("nombre"), QStringLiteral("Nombre")},
        {QStringLiteral("razonsocial"), QStringLiteral("Razón Social")},
        {QStringLiteral("direccion"), QStringLiteral("Dirección")},
        {QStringLiteral("telefono"), QStringLiteral("Teléfono")},
        {QStringLiteral("email"), QStringLiteral("Correo")},
        {QStringLiteral("codigo"), QStringLiteral("Código")},
        {QStringLiteral("referencia"), QStringLiteral("Referencia")},
        {QStringLiteral("nro_mov"), QStringLiteral("Número")},
        {QStringLiteral("cantidad"), QStringLiteral("Cantidad")},
        {QStringLiteral("precio"), QStringLiteral("Precio")},
        {QStringLiteral("costo"), QStringLiteral("Costo")},
        {QStringLiteral("monto"), QStringLiteral("Monto")},
        {QStringLiteral("total"), QStringLiteral("Total")},
        {QStringLiteral("descuento"), QStringLiteral("Descuento")},
    };
    const QString c = columna.toLower();
    if (const auto it = comunes.constFind(c); it != comunes.constEnd())
        return *it;
    // the description of the code tables: a three-letter prefix and "_des"
    if (c.endsWith(QLatin1String("_des")) || c.endsWith(QLatin1String("_desc")) || c.endsWith(QLatin1String("_descripcion")))
        return QStringLiteral("Descripción");
    return columna;
}

namespace {

// The plan of `sql` for the connection as its schema is now, worked out once.
std::shared_ptr<const PlanSentencia> plan_sentencia(Conexion& c, const QString& sql)
{
    const quint64 marca = c.marca_esquema();
    quint64 olvidados;
    {
        QMutexLocker l(&cerrojo_planes);
        const auto it = planes.constFind(sql);
        if (it != planes.constEnd() && (*it)->marca == marca)
            return *it;
        olvidados = planes_olvidados;
    }
    auto p = std::make_shared<PlanSentencia>();
    p->marca = marca;
    const DestinoSentencia d = destino(sql);
    // a statement that binds no value to a column of its table checks nothing: its table's
    // description is not needed
    const bool con_columnas = std::any_of(d.columnas.cbegin(), d.columnas.cend(), [](const QString& col) { return !col.isEmpty(); });
    if (!d.tabla.isEmpty() && con_columnas) {
        bool leida;
        const Tabla limites = limites_tabla(c, d.tabla, leida);
        for (qsizetype i = 0; i < d.columnas.size(); ++i) {
            if (d.columnas[i].isEmpty())
                continue;
            if (const auto limite = limites.textos.constFind(d.columnas[i]); limite != limites.textos.constEnd()) {
                p->posiciones.append(i);
                p->columnas.append(d.columnas[i]);
                p->limites.append(*limite);
            } else if (const auto numero = limites.numeros.constFind(d.columnas[i]); numero != limites.numeros.constEnd()) {
                p->posiciones_numero.append(i);
                p->columnas_numero.append(d.columnas[i]);
                p->limites_numero.append(*numero);
            }
        }
        p->valores = d.columnas.size();
        // a description that could not be read is asked for again by the next run
        if (!leida)
            return p;
    }
    QMutexLocker l(&cerrojo_planes);
    if (olvidados != planes_olvidados)
        return p;
    if (planes.size() > 4000)  // statements written with their values in the text
        planes.clear();
    planes.insert(sql, p);
    return p;
}

}  // namespace

QString revisar_sentencia(Conexion& c, const QString& sql, const QVariantList& valores)
{
    // (a statement that binds no text and no number checks nothing)
    bool hay_valor = false;
    for (const QVariant& v : valores)
        if (v.typeId() == QMetaType::QString ? !v.isNull() && !v.toString().isEmpty() : es_tipo_numero(v)) {
            hay_valor = true;
            break;
        }
    if (!hay_valor)
        return {};
    const std::shared_ptr<const PlanSentencia> p = plan_sentencia(c, sql);
    if (p->valores != valores.size())
        return {};
    for (qsizetype k = 0; k < p->posiciones.size(); ++k) {
        const QVariant& v = valores[p->posiciones[k]];
        if (v.isNull() || v.typeId() != QMetaType::QString)
            continue;
        // the column's label only for the message: most texts fit
        const QString texto = v.toString();
        if (!revisar_texto(texto, p->columnas[k], p->limites[k]).isEmpty())
            return revisar_texto(texto, nombre_del_campo(p->columnas[k], v), p->limites[k]);
    }
    for (qsizetype k = 0; k < p->posiciones_numero.size(); ++k) {
        const QVariant& v = valores[p->posiciones_numero[k]];
        if (v.isNull() || !es_tipo_numero(v))
            continue;
        if (const double n = v.toDouble(); !revisar_numero(n, {}, p->limites_numero[k]).isEmpty())
            return revisar_numero(n, nombre_del_campo(p->columnas_numero[k], v), p->limites_numero[k]);
    }
    return {};
}

}  // namespace morvel
