#include "schema/alteraciones_sqlite.h"

#include "core/db/conexion.h"
#include "core/db/definicion_sqlite.h"
#include "core/db/recordset.h"
#include "schema/analisis_mysql.h"
#include "schema/traduccion_sqlite.h"
#include "schema/traduccion_sqlite_piezas.h"

#include <QRegularExpression>
#include <QSet>

namespace morvel {

namespace {

// A step the server would refuse, refused here with the server's code and text (the structure
// update recognises a step already applied by it) and the program's message for the user.
ErrorBD como_el_servidor(int codigo, const QString& texto, const QString& sql)
{
    const FallaTraducida t = traducir_falla(Backend::MySQL, QString::number(codigo), texto, sql);
    return ErrorBD(t.falla, t.mensaje, texto, sql);
}

using mysql::Token;

using traduccion::lista_nombres;
using traduccion::nombre_sql;

bool mismo_nombre(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// SQLite's column affinity of a declared type.
QString afinidad(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t.contains(QLatin1String("INT")))
        return QStringLiteral("INTEGER");
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return QStringLiteral("TEXT");
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return QStringLiteral("BLOB");
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

// The collation a column element names (upper case; BINARY when it names none).
QString cotejo_de(const QString& elemento)
{
    static const QRegularExpression re(QStringLiteral("\\bCOLLATE\\s+\"?(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(elemento);
    return m.hasMatch() ? m.captured(1).toUpper() : QStringLiteral("BINARY");
}

bool no_nulo(const QString& elemento)
{
    static const QRegularExpression cadenas(QStringLiteral("'[^']*'|\"[^\"]*\""));
    static const QRegularExpression re(QStringLiteral("\\bNOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
    QString sin_cadenas = elemento;
    sin_cadenas.replace(cadenas, QStringLiteral("''"));
    return re.match(sin_cadenas).hasMatch();
}

struct TablaSqlite {
    QString nombre;  // as stored
    QString sql;
};

TablaSqlite leer_tabla(Conexion& c, const QString& tabla, const QString& sql_mysql)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"), {tabla});
    if (rs.eof())
        throw como_el_servidor(1146, QStringLiteral("no such table: %1").arg(tabla), sql_mysql);
    return {rs.texto(QStringLiteral("name")), rs.texto(QStringLiteral("sql"))};
}

// Rewrites a table's definition in the schema; the caller holds a transaction.
void reescribir_tabla(Conexion& c, const TablaSqlite& t, const QString& sql)
{
    Recordset v;
    v.abrir(c, QStringLiteral("PRAGMA schema_version"));
    const int version = v.campo(0).toInt();
    v.cerrar();
    c.ejecutar(QStringLiteral("PRAGMA writable_schema = ON"));
    try {
        c.ejecutar(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE type = 'table' AND name = ?"), {sql, t.nombre});
        c.ejecutar(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    } catch (const ErrorBD&) {
        c.intentar(QStringLiteral("PRAGMA writable_schema = OFF"));
        throw;
    }
    c.ejecutar(QStringLiteral("PRAGMA writable_schema = OFF"));
}

// Declared type of each column (lower-case name -> type), and the primary key's columns in order.
QHash<QString, QString> columnas_de(Conexion& c, const QString& tabla, QStringList* clave_primaria = nullptr)
{
    QHash<QString, QString> r;
    QMap<int, QString> pk;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {tabla});
    for (; !rs.eof(); rs.siguiente()) {
        r.insert(rs.texto(QStringLiteral("name")).toLower(), rs.texto(QStringLiteral("type")));
        if (rs.entero(QStringLiteral("pk")) > 0)
            pk.insert(rs.entero(QStringLiteral("pk")), rs.texto(QStringLiteral("name")).toLower());
    }
    if (clave_primaria)
        *clave_primaria = pk.values();
    return r;
}

struct IndiceSqlite {
    QString nombre;
    QStringList columnas;  // lower case
    bool unico = false;
};

QList<IndiceSqlite> indices_de(Conexion& c, const QString& tabla)
{
    QList<IndiceSqlite> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?)"), {tabla});
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.texto(QStringLiteral("name")), {}, rs.entero(QStringLiteral("unique")) != 0});
    rs.cerrar();
    for (auto& i : r) {
        rs.abrir(c, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {i.nombre});
        for (; !rs.eof(); rs.siguiente())
            i.columnas.append(rs.texto(QStringLiteral("name")).toLower());
        rs.cerrar();
    }
    return r;
}

QStringList en_minusculas(const QStringList& l)
{
    QStringList r;
    for (const auto& s : l)
        r.append(s.toLower());
    return r;
}

bool empieza_con(const QStringList& indice, const QStringList& columnas)
{
    return indice.size() >= columnas.size() && indice.mid(0, columnas.size()) == columnas;
}

// The foreign keys of a table, by their columns (lower case).
QList<QStringList> claves_de(Conexion& c, const QString& tabla)
{
    QMap<int, QStringList> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT id, \"from\" FROM pragma_foreign_key_list(?) ORDER BY id, seq"), {tabla});
    for (; !rs.eof(); rs.siguiente())
        r[rs.entero(QStringLiteral("id"))].append(rs.texto(QStringLiteral("from")).toLower());
    return r.values();
}

struct Clausula {
    QString columna;
    QList<Token> definicion;  // type and attributes, without the name
};

// The CHANGE-to-itself and MODIFY clauses of an ALTER TABLE; empty when there are none.
QList<Clausula> clausulas_de_cambio(const QList<Token>& t, QString* tabla)
{
    QList<Clausula> r;
    if (t.size() < 4 || !t[0].es("ALTER") || !t[1].es("TABLE") || !t[2].es_nombre())
        return r;
    *tabla = t[2].valor;
    for (const auto& c : mysql::separar_por_comas(t, 3, t.size() - 1)) {
        if (c.isEmpty() || !(c[0].es("CHANGE") || c[0].es("MODIFY")))
            continue;
        qsizetype i = 1;
        if (i < c.size() && c[i].es("COLUMN"))
            ++i;
        if (c[0].es("CHANGE")) {
            if (i + 1 < c.size() && c[i].es_nombre() && c[i + 1].es_nombre() && mismo_nombre(c[i].valor, c[i + 1].valor))
                r.append({c[i].valor, c.mid(i + 2)});
        } else if (i < c.size() && c[i].es_nombre()) {
            r.append({c[i].valor, c.mid(i + 1)});
        }
    }
    return r;
}

QList<mysql::ClaveForanea> claves_de_alter(const QString& sql, QString* tabla)
{
    const QList<Token> t = mysql::leer_tokens(sql);
    if (t.size() < 5 || !t[0].es("ALTER") || !t[1].es("TABLE") || !t[2].es_nombre())
        return {};
    QList<mysql::ClaveForanea> r;
    for (const auto& c : mysql::separar_por_comas(t, 3, t.size() - 1)) {
        mysql::Indice indice;
        mysql::ClaveForanea clave;
        bool es_clave = false;
        QString error;
        if (c.size() < 2 || !c[0].es("ADD") || !mysql::leer_definicion_clave(c.mid(1), &indice, &clave, &es_clave, &error) ||
            !es_clave || !error.isEmpty())
            return {};
        r.append(clave);
    }
    if (tabla)
        *tabla = t[2].valor;
    return r;
}

}  // namespace

bool es_cambio_de_columnas(const QString& sql_mysql)
{
    QString tabla;
    return !clausulas_de_cambio(mysql::leer_tokens(sql_mysql), &tabla).isEmpty();
}

CambioColumnasSqlite cambiar_columnas_sqlite(Conexion& c, const QString& sql_mysql)
{
    CambioColumnasSqlite r;
    QString tabla;
    const QList<Clausula> clausulas = clausulas_de_cambio(mysql::leer_tokens(sql_mysql), &tabla);
    if (clausulas.isEmpty())
        return r;
    const TablaSqlite actual = leer_tabla(c, tabla, sql_mysql);
    QString sql = actual.sql;
    static const QRegularExpression prefijo(QStringLiteral("^ALTER TABLE \\S+ ADD COLUMN "), QRegularExpression::CaseInsensitiveOption);
    bool reordenar = false;
    for (const Clausula& cl : clausulas) {
        // the SQLite definition of the new column, as the translation writes an added column
        const QString agregar = QStringLiteral("ALTER TABLE `%1` ADD COLUMN `%2` ").arg(tabla, cl.columna) +
                                mysql::escribir_tokens(cl.definicion).trimmed();
        const TraduccionSqlite t = traducir_mysql_a_sqlite(agregar);
        const auto m = t.sentencias.size() == 1 ? prefijo.match(t.sentencias.first()) : QRegularExpressionMatch();
        if (!m.hasMatch()) {
            r.omitidos.append(QStringLiteral("%1: definición no traducible").arg(cl.columna));
            continue;
        }
        const QString nueva = t.sentencias.first().mid(m.capturedEnd());
        qsizetype desde = -1, hasta = -1;
        for (const auto& [a, b] : elementos_create(sql))
            if (mismo_nombre(primer_nombre(sql.mid(a, b - a)), cl.columna)) {
                desde = a;
                hasta = b;
                break;
            }
        if (desde < 0)
            throw como_el_servidor(1054, QStringLiteral("no such column: %1").arg(cl.columna), sql_mysql);
        const QString vieja = sql.mid(desde, hasta - desde);
        if (vieja.contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive)) {
            r.omitidos.append(QStringLiteral("%1: columna de la clave primaria").arg(cl.columna));
            continue;
        }
        if (afinidad(tipo_de_elemento(vieja)) != afinidad(tipo_de_elemento(nueva))) {
            r.omitidos.append(QStringLiteral("%1: SQLite no cambia la afinidad de una columna").arg(cl.columna));
            continue;
        }
        if (no_nulo(nueva) && !no_nulo(vieja)) {
            r.omitidos.append(QStringLiteral("%1: SQLite no agrega NOT NULL a una columna existente").arg(cl.columna));
            continue;
        }
        reordenar = reordenar || cotejo_de(vieja) != cotejo_de(nueva);
        sql.replace(desde, hasta - desde, vieja.left(vieja.indexOf(vieja.trimmed())) + nueva);
        ++r.aplicados;
    }
    if (r.aplicados > 0) {
        Transaccion tx(c);
        reescribir_tabla(c, actual, sql);
        // a column compared otherwise: its indexes ordered again (a unique key the new comparison
        // breaks refuses the change, as on the server)
        if (reordenar)
            c.ejecutar(QStringLiteral("REINDEX ") + nombre_sql(actual.nombre));
        tx.confirmar();
    }
    return r;
}

bool es_alta_de_claves_foraneas(const QString& sql_mysql, QString* tabla)
{
    return !claves_de_alter(sql_mysql, tabla).isEmpty();
}

void agregar_claves_foraneas_sqlite(Conexion& c, const QString& sql_mysql)
{
    QString tabla;
    const QList<mysql::ClaveForanea> claves = claves_de_alter(sql_mysql, &tabla);
    if (claves.isEmpty())
        return;
    const TablaSqlite actual = leer_tabla(c, tabla, sql_mysql);
    const QHash<QString, QString> columnas = columnas_de(c, actual.nombre);
    auto rechazar = [&](const QString& por) {
        throw como_el_servidor(1005, QStringLiteral("Can't create table `%1` (errno: 150 \"Foreign key constraint is incorrectly formed\"): %2")
                          .arg(actual.nombre, por),
                      sql_mysql);
    };
    QStringList clausulas;
    QSet<QString> nombres;
    for (const auto& fk : claves) {
        if (fk.columnas.isEmpty() || fk.columnas.size() != fk.columnas_ref.size())
            rechazar(QStringLiteral("columnas"));
        QStringList pk_ref;
        Recordset existe;
        existe.abrir(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"), {fk.tabla_ref});
        if (existe.eof())
            rechazar(QStringLiteral("la tabla %1 no existe").arg(fk.tabla_ref));
        const QString tabla_ref = existe.texto(QStringLiteral("name"));
        existe.cerrar();
        const QHash<QString, QString> referidas = columnas_de(c, tabla_ref, &pk_ref);
        for (int i = 0; i < fk.columnas.size(); ++i) {
            const QString propia = fk.columnas[i].toLower(), ajena = fk.columnas_ref[i].toLower();
            if (!columnas.contains(propia) || !referidas.contains(ajena))
                rechazar(QStringLiteral("la columna %1 o %2 no existe").arg(propia, ajena));
            if (afinidad(columnas.value(propia)) != afinidad(referidas.value(ajena)))
                rechazar(QStringLiteral("%1 y %2 son de clases distintas").arg(propia, ajena));
        }
        // SQLite checks a key against a unique index of the referenced columns (or the primary key)
        const QStringList ref = en_minusculas(fk.columnas_ref);
        bool unica = QSet<QString>(pk_ref.begin(), pk_ref.end()) == QSet<QString>(ref.begin(), ref.end());
        for (const auto& i : indices_de(c, tabla_ref))
            unica = unica || (i.unico && QSet<QString>(i.columnas.begin(), i.columnas.end()) == QSet<QString>(ref.begin(), ref.end()));
        if (!unica)
            rechazar(QStringLiteral("las columnas referidas de %1 no tienen un índice único").arg(tabla_ref));
        if (!fk.nombre.isEmpty()) {
            // constraint names are unique in the database
            Recordset usado;
            usado.abrir(c, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND instr(lower(sql), lower(?)) > 0"),
                        {QStringLiteral("CONSTRAINT ") + nombre_sql(fk.nombre) + u' '});
            if (!usado.eof() || nombres.contains(fk.nombre.toLower()))
                throw como_el_servidor(1826, QStringLiteral("Duplicate foreign key constraint name '%1'").arg(fk.nombre), sql_mysql);
            nombres.insert(fk.nombre.toLower());
        }
        QString s = fk.nombre.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + nombre_sql(fk.nombre) + u' ';
        s += QStringLiteral("FOREIGN KEY (") + lista_nombres(fk.columnas) + QStringLiteral(") REFERENCES ") + nombre_sql(fk.tabla_ref) +
             QStringLiteral(" (") + lista_nombres(fk.columnas_ref) + u')';
        if (!fk.acciones.isEmpty())
            s += u' ' + fk.acciones;
        clausulas.append(s);
    }
    const auto elementos = elementos_create(actual.sql);
    if (elementos.isEmpty())
        rechazar(QStringLiteral("definición de la tabla"));
    const qsizetype cierre = elementos.last().second;
    const QString sql = actual.sql.left(cierre).trimmed() + QStringLiteral(",\n  ") + clausulas.join(QStringLiteral(",\n  ")) +
                        QStringLiteral("\n") + actual.sql.mid(cierre);

    Transaccion tx(c);
    reescribir_tabla(c, actual, sql);
    // the server gives each key an index on its columns when no index begins with them
    QStringList pk;
    columnas_de(c, actual.nombre, &pk);
    QList<QStringList> con_indice{pk};
    QSet<QString> usados;
    for (const auto& i : indices_de(c, actual.nombre)) {
        con_indice.append(i.columnas);
        usados.insert(i.nombre.toLower());
    }
    for (const auto& fk : claves) {
        const QStringList cols = en_minusculas(fk.columnas);
        bool tiene = false;
        for (const auto& i : con_indice)
            tiene = tiene || empieza_con(i, cols);
        if (tiene)
            continue;
        const QString base = fk.nombre.isEmpty() ? fk.columnas.first() : fk.nombre;
        QString nombre = base;
        for (int n = 2; usados.contains(nombre_indice_sqlite(actual.nombre, nombre)); ++n)
            nombre = base + u'_' + QString::number(n);
        usados.insert(nombre_indice_sqlite(actual.nombre, nombre));
        c.ejecutar(QStringLiteral("CREATE INDEX ") + nombre_sql(nombre_indice_sqlite(actual.nombre, nombre)) + QStringLiteral(" ON ") +
                   nombre_sql(actual.nombre) + QStringLiteral(" (") + lista_nombres(fk.columnas) + u')');
        con_indice.append(cols);
    }
    // rows that break the new keys make the server refuse them
    Recordset malas;
    malas.abrir(c, QStringLiteral("SELECT 1 FROM pragma_foreign_key_check(?) LIMIT 1"), {actual.nombre});
    if (!malas.eof())
        throw como_el_servidor(1452, QStringLiteral("Cannot add or update a child row: a foreign key constraint fails (`%1`)").arg(actual.nombre),
                      sql_mysql);
    malas.cerrar();
    tx.confirmar();
}

void comprobar_baja_de_indice_sqlite(Conexion& c, const QString& sql_mysql)
{
    const QList<Token> t = mysql::leer_tokens(sql_mysql);
    if (t.size() < 6 || !t[0].es("ALTER") || !t[1].es("TABLE") || !t[2].es_nombre() || !t[3].es("DROP") ||
        !(t[4].es("INDEX") || t[4].es("KEY")) || !t[5].es_nombre())
        return;
    const QString tabla = t[2].valor;
    const QString quitado = nombre_indice_sqlite(tabla, t[5].valor);
    QStringList pk;
    columnas_de(c, tabla, &pk);
    QList<QStringList> quedan{pk};
    for (const auto& i : indices_de(c, tabla))
        if (!mismo_nombre(i.nombre, quitado))
            quedan.append(i.columnas);
    for (const QStringList& fk : claves_de(c, tabla)) {
        bool tiene = false;
        for (const auto& i : quedan)
            tiene = tiene || empieza_con(i, fk);
        if (!tiene)
            throw como_el_servidor(1553, QStringLiteral("Cannot drop index '%1': needed in a foreign key constraint").arg(t[5].valor), sql_mysql);
    }
}

}  // namespace morvel

namespace morvel {

namespace {

QStringList elementos_de(const QString& sql)
{
    QStringList r;
    for (const auto& [a, b] : elementos_create(sql))
        r.append(sql.mid(a, b - a).trimmed());
    return r;
}

QString texto_create(const QString& tabla, const QStringList& elementos)
{
    return QStringLiteral("CREATE TABLE ") + nombre_sql(tabla) + QStringLiteral(" (\n  ") + elementos.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\n)");
}

QList<QList<Token>> clausulas_alter(const QString& sql, QString* tabla)
{
    const QList<Token> t = mysql::leer_tokens(sql);
    if (t.size() < 5 || !t[0].es("ALTER") || !t[1].es("TABLE") || !t[2].es_nombre())
        return {};
    *tabla = t[2].valor;
    return mysql::separar_por_comas(t, 3, t.size() - 1);
}

// ADD [COLUMN] name ... without key words first
bool es_columna_agregada(const QList<Token>& c, qsizetype* inicio)
{
    if (c.size() < 3 || !c[0].es("ADD"))
        return false;
    qsizetype i = 1;
    if (c[i].es("COLUMN"))
        ++i;
    if (c[i].es("PRIMARY") || c[i].es("KEY") || c[i].es("INDEX") || c[i].es("UNIQUE") || c[i].es("CONSTRAINT") ||
        c[i].es("FOREIGN") || c[i].es("FULLTEXT") || c[i].es("CHECK") || !c[i].es_nombre())
        return false;
    *inicio = i;
    return true;
}

bool es_drop_pk(const QList<Token>& c)
{
    return c.size() == 3 && c[0].es("DROP") && c[1].es("PRIMARY") && c[2].es("KEY");
}

bool es_add_pk(const QList<Token>& c, QStringList* columnas)
{
    if (c.size() < 4 || !c[0].es("ADD") || !c[1].es("PRIMARY") || !c[2].es("KEY"))
        return false;
    mysql::Indice indice;
    mysql::ClaveForanea clave;
    bool es_clave = false;
    QString error;
    if (!mysql::leer_definicion_clave(c.mid(1), &indice, &clave, &es_clave, &error) || !indice.primario)
        return false;
    *columnas = indice.columnas;
    return true;
}

}  // namespace

bool es_baja_de_claves_foraneas(const QString& sql_mysql)
{
    QString tabla;
    const auto clausulas = clausulas_alter(sql_mysql, &tabla);
    if (clausulas.isEmpty())
        return false;
    for (const auto& c : clausulas)
        if (c.size() != 4 || !c[0].es("DROP") || !c[1].es("FOREIGN") || !c[2].es("KEY") || !c[3].es_nombre())
            return false;
    return true;
}

void quitar_claves_foraneas_sqlite(Conexion& c, const QString& sql_mysql)
{
    QString tabla;
    const auto clausulas = clausulas_alter(sql_mysql, &tabla);
    const TablaSqlite actual = leer_tabla(c, tabla, sql_mysql);
    QStringList elementos = elementos_de(actual.sql);
    for (const auto& cl : clausulas) {
        const QString buscada = QStringLiteral("CONSTRAINT ") + nombre_sql(cl[3].valor) + u' ';
        const qsizetype antes = elementos.size();
        elementos.removeIf([&](const QString& e) { return e.startsWith(buscada, Qt::CaseInsensitive) &&
                                                          e.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive); });
        if (elementos.size() == antes)
            throw como_el_servidor(1091, QStringLiteral("Can't DROP FOREIGN KEY `%1`; check that it exists").arg(cl[3].valor), sql_mysql);
    }
    Transaccion tx(c);
    reescribir_tabla(c, actual, texto_create(actual.nombre, elementos));
    tx.confirmar();
}

namespace {

// The copy and its table of CREATE TABLE [IF NOT EXISTS] t [AS] SELECT * FROM s; empty names when
// the statement is of another form.
struct CopiaTabla {
    QString copia, origen;
    bool si_no_existe = false;
};

CopiaTabla copia_de_tabla(const QString& sql_mysql)
{
    const QList<Token> t = mysql::leer_tokens(sql_mysql);
    qsizetype i = 2;
    CopiaTabla r;
    if (t.size() < 7 || !t[0].es("CREATE") || !t[1].es("TABLE"))
        return {};
    if (i + 2 < t.size() && t[i].es("IF") && t[i + 1].es("NOT") && t[i + 2].es("EXISTS")) {
        i += 3;
        r.si_no_existe = true;
    }
    if (i >= t.size() || !t[i].es_nombre())
        return {};
    const QString copia = t[i++].valor;
    if (i < t.size() && t[i].es("AS"))
        ++i;
    qsizetype n = t.size();  // without the end and a closing ";"
    if (n > 0 && t[n - 1].tipo == mysql::TipoToken::Fin)
        --n;
    if (n > 0 && t[n - 1].es_simbolo(";"))
        --n;
    if (i + 4 != n)
        return {};
    if (!t[i].es("SELECT") || !t[i + 1].es_simbolo("*") || !t[i + 2].es("FROM") || !t[i + 3].es_nombre())
        return {};
    r.copia = copia;
    r.origen = t[i + 3].valor;
    return r;
}

}  // namespace

bool es_copia_de_tabla(const QString& sql_mysql)
{
    return !copia_de_tabla(sql_mysql).copia.isEmpty();
}

void copiar_tabla_sqlite(Conexion& c, const QString& sql_mysql)
{
    const CopiaTabla copia = copia_de_tabla(sql_mysql);
    const TablaSqlite origen = leer_tabla(c, copia.origen, sql_mysql);
    Recordset existe;
    existe.abrir(c, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"), {copia.copia});
    if (!existe.eof()) {
        if (copia.si_no_existe)
            return;
        throw como_el_servidor(1050, QStringLiteral("table %1 already exists").arg(copia.copia), sql_mysql);
    }
    existe.cerrar();
    QHash<QString, QString> cotejos;  // column in lower case -> the collation its element names
    for (const QString& e : elementos_de(origen.sql))
        if (!es_restriccion(e) && e.contains(QLatin1String("COLLATE"), Qt::CaseInsensitive))
            cotejos.insert(primer_nombre(e).toLower(), cotejo_de(e));
    QStringList columnas, definiciones;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) ORDER BY cid"), {origen.nombre});
    for (; !rs.eof(); rs.siguiente()) {
        const QString nombre = rs.texto(QStringLiteral("name"));
        QString d = nombre_sql(nombre);
        if (const QString tipo = rs.texto(QStringLiteral("type")); !tipo.isEmpty())
            d += u' ' + tipo;
        if (rs.entero(QStringLiteral("notnull")))
            d += QStringLiteral(" NOT NULL");
        if (!rs.nulo(QStringLiteral("dflt_value"))) {
            // (a constant as written; an expression in its parentheses, which PRAGMA table_info drops)
            static const QRegularExpression constante(QStringLiteral("^('.*'|-?[0-9.]+|NULL)$"),
                                                      QRegularExpression::CaseInsensitiveOption |
                                                          QRegularExpression::DotMatchesEverythingOption);
            const QString defecto = rs.texto(QStringLiteral("dflt_value"));
            d += QStringLiteral(" DEFAULT ") + (constante.match(defecto).hasMatch() ? defecto : u'(' + defecto + u')');
        }
        if (const QString cotejo = cotejos.value(nombre.toLower()); !cotejo.isEmpty())
            d += QStringLiteral(" COLLATE ") + cotejo;
        columnas.append(nombre);
        definiciones.append(d);
    }
    rs.cerrar();
    Transaccion tx(c);
    c.ejecutar(texto_create(copia.copia, definiciones));
    c.ejecutar(QStringLiteral("INSERT INTO ") + nombre_sql(copia.copia) + QStringLiteral(" (") + lista_nombres(columnas) +
               QStringLiteral(") SELECT ") + lista_nombres(columnas) + QStringLiteral(" FROM ") + nombre_sql(origen.nombre));
    tx.confirmar();
}

bool es_cambio_de_clave_primaria(const QString& sql_mysql)
{
    QString tabla;
    const auto clausulas = clausulas_alter(sql_mysql, &tabla);
    bool toca_clave = false;
    for (const auto& c : clausulas) {
        QStringList cols;
        qsizetype inicio = 0;
        if (es_drop_pk(c) || es_add_pk(c, &cols)) {
            toca_clave = true;
        } else if (es_columna_agregada(c, &inicio)) {
            for (qsizetype i = inicio; i < c.size(); ++i)
                toca_clave = toca_clave || c[i].es("AUTO_INCREMENT") || (c[i].es("PRIMARY") && i + 1 < c.size() && c[i + 1].es("KEY"));
        } else {
            return false;
        }
    }
    return toca_clave;
}

bool cambiar_clave_primaria_sqlite(Conexion& c, const QString& sql_mysql)
{
    if (c.en_transaccion())
        return false;
    QString tabla;
    const auto clausulas = clausulas_alter(sql_mysql, &tabla);
    const TablaSqlite actual = leer_tabla(c, tabla, sql_mysql);
    QStringList elementos = elementos_de(actual.sql);
    auto columna = [&](const QString& nombre) -> qsizetype {
        for (qsizetype i = 0; i < elementos.size(); ++i)
            if (!es_restriccion(elementos[i]) && mismo_nombre(primer_nombre(elementos[i]), nombre))
                return i;
        return -1;
    };
    auto clave_actual = [&]() -> qsizetype {  // the element that holds the key, or -1
        for (qsizetype i = 0; i < elementos.size(); ++i)
            if (elementos[i].startsWith(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive) ||
                (!es_restriccion(elementos[i]) && elementos[i].contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive)))
                return i;
        return -1;
    };
    // a column added with AUTO_INCREMENT must become the key in the same statement
    QString autonumerica;
    QStringList nueva_clave;
    for (const auto& cl : clausulas) {
        QStringList cols;
        qsizetype inicio = 0;
        if (es_add_pk(cl, &cols))
            nueva_clave = cols;
        else if (es_columna_agregada(cl, &inicio))
            for (qsizetype i = inicio; i < cl.size(); ++i) {
                if (cl[i].es("AUTO_INCREMENT"))
                    autonumerica = cl[inicio].valor;
                if (cl[i].es("PRIMARY") && i + 1 < cl.size() && cl[i + 1].es("KEY"))
                    nueva_clave = {cl[inicio].valor};
            }
    }
    if (!autonumerica.isEmpty() && !(nueva_clave.size() == 1 && mismo_nombre(nueva_clave.first(), autonumerica)))
        throw como_el_servidor(1075, QStringLiteral("Incorrect table definition; there can be only one auto column and it must be defined as a key"),
                      sql_mysql);
    static const QRegularExpression prefijo(QStringLiteral("^ALTER TABLE \\S+ ADD COLUMN "), QRegularExpression::CaseInsensitiveOption);
    for (const auto& cl : clausulas) {
        QStringList cols;
        qsizetype inicio = 0;
        if (es_drop_pk(cl)) {
            const qsizetype i = clave_actual();
            if (i < 0)
                throw como_el_servidor(1091, QStringLiteral("Can't DROP INDEX `PRIMARY`; check that it exists"), sql_mysql);
            if (elementos[i].contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
                throw como_el_servidor(1075, QStringLiteral("Incorrect table definition; there can be only one auto column and it must be defined as a key"),
                              sql_mysql);
            elementos.removeAt(i);
        } else if (es_add_pk(cl, &cols)) {
            if (cols.size() == 1 && mismo_nombre(cols.first(), autonumerica))
                continue;  // the added column carries the key
            if (clave_actual() >= 0)
                throw como_el_servidor(1068, QStringLiteral("Multiple primary key defined"), sql_mysql);
            for (const QString& col : cols) {
                const qsizetype i = columna(col);
                if (i < 0)
                    throw como_el_servidor(1072, QStringLiteral("Key column '%1' doesn't exist in table").arg(col), sql_mysql);
                if (!no_nulo(elementos[i]))
                    elementos[i] += QStringLiteral(" NOT NULL");
            }
            elementos.append(QStringLiteral("PRIMARY KEY (") + lista_nombres(cols) + u')');
        } else if (es_columna_agregada(cl, &inicio)) {
            const QString nombre = cl[inicio].valor;
            if (columna(nombre) >= 0)
                throw como_el_servidor(1060, QStringLiteral("Duplicate column name '%1'").arg(nombre), sql_mysql);
            if (mismo_nombre(nombre, autonumerica)) {
                if (clave_actual() >= 0)
                    throw como_el_servidor(1068, QStringLiteral("Multiple primary key defined"), sql_mysql);
                elementos.append(nombre_sql(nombre) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT"));
                continue;
            }
            QList<Token> def = cl.mid(inicio);
            const TraduccionSqlite t = traducir_mysql_a_sqlite(QStringLiteral("ALTER TABLE `%1` ADD COLUMN ").arg(tabla) +
                                                               mysql::escribir_tokens(def).trimmed());
            const auto m = t.sentencias.isEmpty() ? QRegularExpressionMatch() : prefijo.match(t.sentencias.first());
            if (!m.hasMatch())
                throw ErrorBD(QStringLiteral("definición de columna no traducible: %1").arg(nombre), sql_mysql);
            elementos.append(t.sentencias.first().mid(m.capturedEnd()));
        }
    }
    // columns first, then the table's constraints, as the translation writes a table
    QStringList ordenados;
    for (const auto& e : elementos)
        if (!es_restriccion(e))
            ordenados.append(e);
    for (const auto& e : elementos)
        if (es_restriccion(e))
            ordenados.append(e);

    const QString temporal = actual.nombre + QStringLiteral("__reconstruida");
    c.ejecutar(QStringLiteral("PRAGMA foreign_keys = OFF"));
    try {
        Transaccion tx(c);
        QStringList indices;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"),
                 {actual.nombre});
        for (; !rs.eof(); rs.siguiente())
            indices.append(rs.texto(QStringLiteral("sql")));
        rs.cerrar();
        const QHash<QString, QString> antes = columnas_de(c, actual.nombre);
        c.ejecutar(texto_create(temporal, ordenados));
        QStringList comunes;
        Recordset nuevas;
        nuevas.abrir(c, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {temporal});
        for (; !nuevas.eof(); nuevas.siguiente())
            if (antes.contains(nuevas.texto(QStringLiteral("name")).toLower()))
                comunes.append(nuevas.texto(QStringLiteral("name")));
        nuevas.cerrar();
        c.ejecutar(QStringLiteral("INSERT INTO ") + nombre_sql(temporal) + QStringLiteral(" (") + lista_nombres(comunes) +
                   QStringLiteral(") SELECT ") + lista_nombres(comunes) + QStringLiteral(" FROM ") + nombre_sql(actual.nombre));
        c.ejecutar(QStringLiteral("DROP TABLE ") + nombre_sql(actual.nombre));
        c.ejecutar(QStringLiteral("ALTER TABLE ") + nombre_sql(temporal) + QStringLiteral(" RENAME TO ") + nombre_sql(actual.nombre));
        for (const QString& i : indices)
            c.ejecutar(i);
        Recordset malas;
        malas.abrir(c, QStringLiteral("SELECT 1 FROM pragma_foreign_key_check(?) LIMIT 1"), {actual.nombre});
        if (!malas.eof())
            throw como_el_servidor(1452, QStringLiteral("Cannot add or update a child row: a foreign key constraint fails (`%1`)").arg(actual.nombre),
                          sql_mysql);
        malas.cerrar();
        tx.confirmar();
    } catch (const ErrorBD&) {
        c.intentar(QStringLiteral("PRAGMA foreign_keys = ON"));
        throw;
    }
    c.ejecutar(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

}  // namespace morvel
