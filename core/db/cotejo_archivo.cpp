#include "core/db/cotejo_archivo.h"

#include "core/db/conexion.h"
#include "core/db/cotejo.h"
#include "core/db/definicion_sqlite.h"
#include "core/db/fallas.h"
#include "core/db/funciones_sqlite.h"
#include "core/db/mantenimiento.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

namespace morvel {

namespace {

// How long the conversion waits for another workstation's write (another program converting the
// same file, or saving): longer than a save's wait, as the conversion runs once.
constexpr int kEsperaConversionMs = 60000;

const QString kPrefijo = QStringLiteral("La base de datos de la empresa no se pudo preparar para esta versión del programa: ");

// A failure of the SQLite library while the file is converted, and the table whose indexes were
// then being built.
struct FallaSqlite {
    int codigo = 0;
    QString texto;
    QString sql;
    QString tabla;
};

QString nombre_sql(const QString& n)
{
    return identificador(n, Backend::SQLite);
}

// One statement on the conversion's own handle.
class Sentencia {
public:
    Sentencia(sqlite3* db, const QString& sql, const QVariantList& valores = {}) : db_(db), sql_(sql)
    {
        if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(char16_t)), &s_, nullptr) != SQLITE_OK)
            fallar(sqlite3_extended_errcode(db));
        for (int i = 0; i < valores.size(); ++i)
            enlazar(i + 1, valores[i]);
    }
    ~Sentencia() { sqlite3_finalize(s_); }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    // The next row; false at the end.
    bool fila()
    {
        if (!s_)
            return false;
        const int r = sqlite3_step(s_);
        if (r == SQLITE_ROW)
            return true;
        if (r != SQLITE_DONE)
            fallar(r);
        return false;
    }
    int columnas() const { return sqlite3_column_count(s_); }
    bool nulo(int i) const { return sqlite3_column_type(s_, i) == SQLITE_NULL; }
    qint64 entero(int i) const { return sqlite3_column_int64(s_, i); }
    QString texto(int i) const
    {
        const auto* t = static_cast<const char16_t*>(sqlite3_column_text16(s_, i));
        return t ? QString::fromUtf16(t, sqlite3_column_bytes16(s_, i) / qsizetype(sizeof(char16_t))) : QString();
    }
    QVariant valor(int i) const
    {
        switch (sqlite3_column_type(s_, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return entero(i);
        case SQLITE_FLOAT:
            return sqlite3_column_double(s_, i);
        default:
            return texto(i);
        }
    }

private:
    void enlazar(int i, const QVariant& v)
    {
        int r = SQLITE_OK;
        if (v.isNull())
            r = sqlite3_bind_null(s_, i);
        else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            r = sqlite3_bind_int64(s_, i, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            r = sqlite3_bind_double(s_, i, v.toDouble());
        else {
            const QString t = v.toString();
            r = sqlite3_bind_text16(s_, i, t.utf16(), int(t.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        }
        if (r != SQLITE_OK)
            fallar(r);
    }
    [[noreturn]] void fallar(int codigo) const
    {
        throw FallaSqlite{codigo, QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(db_))), sql_, {}};
    }

    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
    QString sql_;
};

void ejecutar(sqlite3* db, const QString& sql, const QVariantList& valores = {})
{
    Sentencia s(db, sql, valores);
    while (s.fila()) {
    }
}

// The first column of the first row (Null when there is none).
QVariant valor(sqlite3* db, const QString& sql, const QVariantList& valores = {})
{
    Sentencia s(db, sql, valores);
    return s.fila() ? s.valor(0) : QVariant();
}

// The conversion's own connection to the file, closed at its end.
class Manejador {
public:
    explicit Manejador(const QString& archivo)
    {
        const int r = sqlite3_open_v2(QDir::toNativeSeparators(archivo).toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        if (r != SQLITE_OK) {
            FallaSqlite f{r, db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString(), {}, {}};
            sqlite3_close_v2(db_);
            throw f;
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kEsperaConversionMs);
    }
    ~Manejador() { sqlite3_close_v2(db_); }
    Manejador(const Manejador&) = delete;
    Manejador& operator=(const Manejador&) = delete;
    operator sqlite3*() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// An entry of the file's schema.
struct Objeto {
    QString tipo;  // table, index, trigger, view
    QString nombre;
    QString tabla;
    QString sql;
};

QList<Objeto> esquema(sqlite3* db)
{
    QList<Objeto> r;
    Sentencia s(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND "
                                   "substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid"));
    while (s.fila())
        r.append({s.texto(0), s.texto(1), s.texto(2), s.texto(3)});
    return r;
}

ErrorBD de_un_programa_mas_nuevo(const QString& archivo, int marca)
{
    return ErrorBD(FallaBD::Programa,
                   QStringLiteral("La base de datos de la empresa %1 fue preparada por una versión más reciente del programa, que "
                                  "compara los textos de otra forma. Instale esa versión en esta estación para abrirla.")
                       .arg(QDir::toNativeSeparators(archivo)),
                   QStringLiteral("user_version %1").arg(marca));
}

// The rows that break a foreign key, counted by their table, the table they name and the key.
QHash<QString, qint64> claves_rotas(sqlite3* db)
{
    QHash<QString, qint64> r;
    Sentencia s(db, QStringLiteral("PRAGMA foreign_key_check"));
    while (s.fila())
        ++r[s.texto(0) + QChar(0x1F) + s.texto(2) + QChar(0x1F) + QString::number(s.entero(3))];
    return r;
}

// The indexes of `tabla` (its keys' own included) on a column that the rule's collation compares,
// and those of a part of its rows (which rows they hold may depend on how texts compare).
QStringList indices_del_cotejo(sqlite3* db, const QString& tabla)
{
    QStringList r;
    Sentencia s(db,
                QStringLiteral("SELECT DISTINCT l.name FROM pragma_index_list(?1) l, pragma_index_xinfo(l.name) x WHERE l.partial OR "
                               "(x.key AND upper(x.coll) = ?2) ORDER BY l.seq"),
                {tabla, QString::fromLatin1(kCotejoSqlite)});
    while (s.fila())
        r.append(s.texto(0));
    return r;
}

QString valor_mostrado(const QVariant& v)
{
    return v.typeId() == QMetaType::QString ? u'"' + v.toString() + u'"' : v.toString();
}

// The program's message for a unique key of `tabla` that holds two values the rule takes as equal,
// read on the file as it was; empty when none is found.
QString clave_repetida(sqlite3* db, const QString& tabla)
{
    struct Indice {
        QString nombre, origen;
    };
    QList<Indice> unicos;
    {
        Sentencia s(db, QStringLiteral("SELECT name, origin FROM pragma_index_list(?) WHERE \"unique\" ORDER BY origin <> 'pk', seq"),
                    {tabla});
        while (s.fila())
            unicos.append({s.texto(0), s.texto(1)});
    }
    for (const Indice& i : unicos) {
        QStringList columnas, comparadas;
        bool con_texto = false, de_columnas = true;
        Sentencia s(db, QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?) WHERE key ORDER BY seqno"), {i.nombre});
        while (s.fila()) {
            if (s.nulo(0)) {
                de_columnas = false;
                break;
            }
            const bool nocase = s.texto(1).compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0;
            con_texto = con_texto || nocase;
            columnas.append(nombre_sql(s.texto(0)));
            comparadas.append(nombre_sql(s.texto(0)) + QStringLiteral(" COLLATE ") +
                              (nocase ? QString::fromLatin1(kCotejoSqlite) : nombre_sql(s.texto(1))));
        }
        if (!de_columnas || !con_texto)
            continue;
        QStringList no_nulas, iguales;
        for (int k = 0; k < columnas.size(); ++k) {
            no_nulas.append(columnas[k] + QStringLiteral(" IS NOT NULL"));
            iguales.append(QStringLiteral("%1 = ?%2").arg(comparadas[k]).arg(k + 1));
        }
        QVariantList clave;
        {
            Sentencia g(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 GROUP BY %4 HAVING COUNT(*) > 1 LIMIT 1")
                                .arg(columnas.join(u','), nombre_sql(tabla), no_nulas.join(QStringLiteral(" AND ")),
                                     comparadas.join(u',')));
            if (!g.fila())
                continue;
            for (int k = 0; k < g.columnas(); ++k)
                clave.append(g.valor(k));
        }
        QStringList valores, orden;
        for (const QString& c : columnas)
            orden.append(c + QStringLiteral(" COLLATE BINARY"));
        Sentencia v(db,
                    QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 10")
                        .arg(columnas.join(u','), nombre_sql(tabla), iguales.join(QStringLiteral(" AND ")), orden.join(u',')),
                    clave);
        while (v.fila()) {
            QStringList fila;
            for (int k = 0; k < v.columnas(); ++k)
                fila.append(valor_mostrado(v.valor(k)));
            valores.append(fila.size() == 1 ? fila.first() : u'(' + fila.join(QStringLiteral(", ")) + u')');
        }
        if (valores.isEmpty())
            continue;
        QStringList nombres;
        for (const QString& c : columnas)
            nombres.append(c.mid(1, c.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
        const QString prefijo_indice = tabla.toLower() + QStringLiteral("__");
        // (an index of the schema's is named after its table and key)
        const QString indice = i.nombre.startsWith(prefijo_indice) ? i.nombre.mid(prefijo_indice.size()) : i.nombre;
        const QString clave_de = i.origen == QLatin1String("pk")  ? QStringLiteral("la clave primaria")
                                 : i.origen == QLatin1String("u") ? QStringLiteral("la clave única")
                                                                  : QStringLiteral("la clave %1").arg(indice);
        const QString ultimo = valores.takeLast();
        const QString lista = valores.isEmpty() ? ultimo : valores.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultimo;
        return kPrefijo + QStringLiteral("en la tabla %1, %2 (%3) tiene valores que el programa toma como iguales: %4. Deje uno solo de "
                                         "esos registros (cambie o elimine los demás) y entre de nuevo a la empresa; la base de datos "
                                         "no se modificó.")
                              .arg(tabla, clave_de, nombres.join(QStringLiteral(", ")), lista);
    }
    return {};
}

// ---- the columns' declared types (mark 3) ----------------------------------------------------

QMutex cerrojo_declaraciones;
std::function<DeclaracionesArchivo()>& dar_declaraciones()
{
    static std::function<DeclaracionesArchivo()> f;
    return f;
}

bool hay_declaraciones()
{
    QMutexLocker l(&cerrojo_declaraciones);
    return bool(dar_declaraciones());
}

// The mark a converted file gets: 3 once the declared types can be learnt.
int marca_alcanzable()
{
    return hay_declaraciones() ? kMarcaCotejoArchivo : 2;
}

// A declared type as compared: its words in upper case, without blanks.
QString tipo_comparado(const QString& tipo)
{
    QString r = tipo.toUpper();
    r.remove(u' ');
    return r;
}

// A table whose columns declare other types than a new company's, and the types they take.
struct TablaADeclarar {
    QString nombre;
    QHash<QString, QString> tipos;  // column as the table names it -> the new company's type
};

// The columns of `tabla`: name, declared type, place in the primary key.
struct ColumnaArchivo {
    QString nombre, tipo;
    int clave = 0;
};

QList<ColumnaArchivo> columnas_archivo(sqlite3* db, const QString& tabla)
{
    QList<ColumnaArchivo> r;
    Sentencia s(db, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {tabla});
    while (s.fila())
        r.append({s.texto(0), s.texto(1), int(s.entero(2))});
    return r;
}

// The column that is the table's row id (the only column of its key, declared INTEGER); empty when
// none is.
QString columna_rowid(const QList<ColumnaArchivo>& columnas)
{
    const ColumnaArchivo* clave = nullptr;
    for (const ColumnaArchivo& c : columnas)
        if (c.clave > 0) {
            if (clave)
                return {};
            clave = &c;
        }
    return clave && tipo_comparado(clave->tipo) == QLatin1String("INTEGER") ? clave->nombre : QString();
}

// The tables of the file (virtual tables aside) with a column whose declared type differs from the
// new company's. The sole column of a primary key is left as it is when either type makes it the
// table's row id (a change would change what the row id is).
QList<TablaADeclarar> tablas_a_declarar(sqlite3* db, const DeclaracionesArchivo& actuales)
{
    QList<TablaADeclarar> r;
    for (const Objeto& o : esquema(db)) {
        if (o.tipo != QLatin1String("table") || !o.sql.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
            continue;
        const auto t = actuales.constFind(o.nombre.toLower());
        if (t == actuales.cend())
            continue;
        const QList<ColumnaArchivo> columnas = columnas_archivo(db, o.nombre);
        const QString rowid = columna_rowid(columnas);
        int claves = 0;
        for (const ColumnaArchivo& c : columnas)
            claves += c.clave > 0 ? 1 : 0;
        TablaADeclarar d{o.nombre, {}};
        for (const ColumnaArchivo& c : columnas) {
            const auto tipo = t->constFind(c.nombre.toLower());
            if (tipo == t->cend() || tipo_comparado(*tipo) == tipo_comparado(c.tipo))
                continue;
            if (!rowid.isEmpty() && c.nombre == rowid)
                continue;
            if (claves == 1 && c.clave > 0 && tipo_comparado(*tipo) == QLatin1String("INTEGER"))
                continue;
            d.tipos.insert(c.nombre, *tipo);
        }
        if (!d.tipos.isEmpty())
            r.append(d);
    }
    return r;
}

// A table being rebuilt: its copy, the definition it gets, and what it gets back after.
struct Reconstruccion {
    QString nombre, temporal, sql;
    QStringList otros;  // its indexes and triggers, in the order the schema keeps them
    bool con_secuencia = false;
    QVariant secuencia;
    QList<QVariantList> estadisticas;
};

// The first part of the rebuild of `d.nombre` with its columns declaring `d.tipos` (the caller's
// transaction, with foreign keys off): a copy made with the table's own definition but those
// types, under another name, receives every row by column name with its row id, and the table
// is dropped. What the table had beside its rows is kept in the result.
Reconstruccion copiar_tabla(sqlite3* db, const TablaADeclarar& d)
{
    Reconstruccion r;
    r.nombre = d.nombre;
    const QString sql = valor(db, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?"), {d.nombre}).toString();
    const auto elementos = elementos_create(sql);
    if (elementos.isEmpty())
        throw FallaSqlite{SQLITE_ERROR, QStringLiteral("malformed table definition"), sql, d.nombre};
    QHash<QString, QString> tipos;  // by column in lower case
    for (auto i = d.tipos.cbegin(); i != d.tipos.cend(); ++i)
        tipos.insert(i.key().toLower(), i.value());
    r.sql = sql;
    for (auto e = elementos.crbegin(); e != elementos.crend(); ++e) {
        const QString elemento = sql.mid(e->first, e->second - e->first);
        if (es_restriccion(elemento))
            continue;
        const auto tipo = tipos.constFind(primer_nombre(elemento).toLower());
        if (tipo == tipos.cend())
            continue;
        // (the blanks around the element kept, so that the definition reads as it was written)
        qsizetype inicio = 0, fin = elemento.size();
        while (inicio < fin && elemento[inicio].isSpace())
            ++inicio;
        while (fin > inicio && elemento[fin - 1].isSpace())
            --fin;
        r.sql.replace(e->first, e->second - e->first, elemento.left(inicio) + con_tipo_de_elemento(elemento, *tipo) + elemento.mid(fin));
    }
    r.temporal = d.nombre + QStringLiteral("__declarada");
    while (!valor(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE lower(name) = lower(?)"), {r.temporal}).isNull())
        r.temporal += u'_';

    const QList<ColumnaArchivo> columnas = columnas_archivo(db, d.nombre);
    static const QRegularExpression sin_rowid(QStringLiteral("\\bWITHOUT\\s+ROWID\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QStringList nombres;
    if (columna_rowid(columnas).isEmpty() && !sin_rowid.match(sql).hasMatch())
        nombres.append(QStringLiteral("rowid"));
    for (const ColumnaArchivo& c : columnas)
        nombres.append(nombre_sql(c.nombre));
    {
        Sentencia s(db, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type IN ('index', 'trigger') AND tbl_name = ? AND sql IS NOT "
                                       "NULL ORDER BY rowid"),
                    {d.nombre});
        while (s.fila())
            r.otros.append(s.texto(0));
    }
    r.con_secuencia = !valor(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'")).isNull();
    if (r.con_secuencia)
        r.secuencia = valor(db, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {d.nombre});
    if (!valor(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_stat1'")).isNull()) {
        Sentencia s(db, QStringLiteral("SELECT idx, stat FROM sqlite_stat1 WHERE tbl = ? ORDER BY rowid"), {d.nombre});
        while (s.fila())
            r.estadisticas.append({d.nombre, s.valor(0), s.valor(1)});
    }

    const QString lista = nombres.join(QStringLiteral(", "));
    ejecutar(db, QStringLiteral("CREATE TABLE ") + nombre_sql(r.temporal) + u' ' + r.sql.mid(elementos.first().first - 1));
    ejecutar(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(nombre_sql(r.temporal), lista, nombre_sql(d.nombre)));
    ejecutar(db, QStringLiteral("DROP TABLE ") + nombre_sql(d.nombre));
    return r;
}

// The rest of the rebuild of every table of `hechas`: each copy takes its table's name (in the
// schema itself, as SQLite's rename of a table reads the whole schema again each time: once for
// all of them), then gets back its table's indexes, triggers, sequence and planner statistics.
void terminar_tablas(sqlite3* db, const QList<Reconstruccion>& hechas)
{
    if (hechas.isEmpty())
        return;
    const int version = valor(db, QStringLiteral("PRAGMA schema_version")).toInt();
    ejecutar(db, QStringLiteral("PRAGMA writable_schema = ON"));
    for (const Reconstruccion& r : hechas) {
        ejecutar(db, QStringLiteral("UPDATE sqlite_schema SET name = ?1, tbl_name = ?1, sql = ?2 WHERE type = 'table' AND name = ?3"),
                 {r.nombre, r.sql, r.temporal});
        // (the indexes of its keys are named after the table)
        ejecutar(db, QStringLiteral("UPDATE sqlite_schema SET name = 'sqlite_autoindex_' || ?1 || substr(name, length(?2) + 18), tbl_name = ?1 "
                                    "WHERE type = 'index' AND tbl_name = ?2"),
                 {r.nombre, r.temporal});
    }
    ejecutar(db, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    ejecutar(db, QStringLiteral("PRAGMA writable_schema = RESET"));
    for (const Reconstruccion& r : hechas) {
        for (const QString& o : r.otros)
            ejecutar(db, o);
        if (r.con_secuencia) {
            ejecutar(db, QStringLiteral("DELETE FROM sqlite_sequence WHERE name IN (?, ?)"), {r.nombre, r.temporal});
            if (!r.secuencia.isNull())
                ejecutar(db, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {r.nombre, r.secuencia});
        }
        if (!r.estadisticas.isEmpty()) {
            ejecutar(db, QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = ?"), {r.nombre});
            for (const QVariantList& e : r.estadisticas)
                ejecutar(db, QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"), e);
        }
    }
}

// The whole conversion, in one transaction: nothing of it stays when it fails.
void convertir(const QString& archivo)
{
    Manejador db(archivo);
    registrar_funciones_mysql(db);
    registrar_cotejo_sqlite(db);
    ejecutar(db, QStringLiteral("PRAGMA cache_size = -%1").arg(qint64(cache_sqlite_mb()) * 1024));
    // (a table is rebuilt with the foreign keys off, set outside the transaction)
    ejecutar(db, QStringLiteral("PRAGMA foreign_keys = OFF"));
    const int meta = marca_alcanzable();
    // the new company's declarations, learnt before the file is locked (they take a while the first
    // time), for a file that has tables
    DeclaracionesArchivo actuales;
    if (meta == kMarcaCotejoArchivo && valor(db, QStringLiteral("PRAGMA user_version")).toInt() < kMarcaCotejoArchivo &&
        !valor(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' LIMIT 1")).isNull()) {
        std::function<DeclaracionesArchivo()> dar;
        {
            QMutexLocker l(&cerrojo_declaraciones);
            dar = dar_declaraciones();
        }
        try {
            actuales = dar();
        } catch (const ErrorBD& e) {
            throw ErrorBD(e.falla(), kPrefijo + e.mensaje(), e.texto_original(), e.sql());
        }
    }
    ejecutar(db, QStringLiteral("BEGIN IMMEDIATE"));
    QString tabla_en_obra;
    try {
        // (read under the write lock: another workstation may have converted it meanwhile)
        const int marca = valor(db, QStringLiteral("PRAGMA user_version")).toInt();
        if (marca > kMarcaCotejoArchivo)
            throw de_un_programa_mas_nuevo(archivo, marca);
        if (marca >= meta) {
            ejecutar(db, QStringLiteral("ROLLBACK"));
            return;
        }
        // the comparison the file's NOCASE indexes were ordered by
        if (marca == 1)
            registrar_cotejo_sqlite_como(db, "NOCASE");
        // Every text of the schema that names NOCASE written again (a table's rows do not depend on
        // how its texts compare), read back at once; then every index on a column of the rule's,
        // its keys' own included, built again from the rows.
        QList<Objeto> cambiados;
        QStringList a_ordenar;
        for (const Objeto& o : esquema(db)) {
            if (marca >= 2 || con_cotejo_propio(o.sql) == o.sql)
                continue;
            cambiados.append(o);
            if ((o.tipo == QLatin1String("table") || o.tipo == QLatin1String("index")) && !a_ordenar.contains(o.tabla, Qt::CaseInsensitive))
                a_ordenar.append(o.tabla);
        }
        // the tables whose columns declare other types than a new company's
        const QList<TablaADeclarar> a_declarar = actuales.isEmpty() ? QList<TablaADeclarar>() : tablas_a_declarar(db, actuales);
        const bool cambia = !a_ordenar.isEmpty() || !a_declarar.isEmpty();
        const QHash<QString, qint64> rotas_antes = cambia ? claves_rotas(db) : QHash<QString, qint64>();
        if (!cambiados.isEmpty()) {
            const int version = valor(db, QStringLiteral("PRAGMA schema_version")).toInt();
            ejecutar(db, QStringLiteral("PRAGMA writable_schema = ON"));
            for (const Objeto& o : cambiados)
                ejecutar(db, QStringLiteral("UPDATE sqlite_schema SET sql = ? WHERE type = ? AND name = ?"),
                         {con_cotejo_propio(o.sql), o.tipo, o.nombre});
            ejecutar(db, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
            ejecutar(db, QStringLiteral("PRAGMA writable_schema = RESET"));
        }
        for (const QString& t : a_ordenar) {
            tabla_en_obra = t;
            for (const QString& i : indices_del_cotejo(db, t))
                ejecutar(db, QStringLiteral("REINDEX %1").arg(nombre_sql(i)));
        }
        tabla_en_obra.clear();
        QList<Reconstruccion> hechas;
        for (const TablaADeclarar& d : a_declarar)
            hechas.append(copiar_tabla(db, d));
        terminar_tablas(db, hechas);
        // no row may lose the row its foreign key names
        if (cambia) {
            const QHash<QString, qint64> rotas = claves_rotas(db);
            for (auto i = rotas.cbegin(); i != rotas.cend(); ++i)
                if (i.value() > rotas_antes.value(i.key())) {
                    const QStringList partes = i.key().split(QChar(0x1F));
                    throw ErrorBD(FallaBD::Programa,
                                  kPrefijo + QStringLiteral("la conversión dejaría registros de la tabla %1 sin el registro de la tabla %2 "
                                                            "al que se refieren; la base de datos no se modificó.")
                                                 .arg(partes.value(0), partes.value(1)),
                                  QStringLiteral("foreign key check"));
                }
        }
        ejecutar(db, QStringLiteral("PRAGMA user_version = %1").arg(meta));
        ejecutar(db, QStringLiteral("COMMIT"));
    } catch (FallaSqlite& f) {
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        f.tabla = tabla_en_obra;
        throw;
    } catch (...) {
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The doubled key's message for a unique key that failed while `tabla` was rebuilt, read on a
// handle of its own (the file is as it was); empty when it cannot be told.
QString mensaje_clave_repetida(const QString& archivo, const QString& tabla)
{
    try {
        Manejador db(archivo);
        registrar_cotejo_sqlite(db);
        return clave_repetida(db, tabla);
    } catch (const FallaSqlite&) {
        return {};
    }
}

}  // namespace

void fijar_declaraciones_actuales(std::function<DeclaracionesArchivo()> dar)
{
    QMutexLocker l(&cerrojo_declaraciones);
    dar_declaraciones() = std::move(dar);
}

QString con_cotejo_propio(const QString& sql)
{
    QString r;
    r.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    const auto de_palabra = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    // the end of a quoted text or name starting at `i` (a doubled quote stands for itself)
    const auto cierre = [&](qsizetype i, QChar q) {
        for (qsizetype j = i + 1; j < n; ++j)
            if (sql[j] == q) {
                if (j + 1 < n && sql[j + 1] == q && q != u']')
                    ++j;
                else
                    return j + 1;
            }
        return n;
    };
    bool tras_collate = false;
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        qsizetype fin = i + 1;
        if (c.isSpace()) {
            r += c;
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            fin = sql.indexOf(u'\n', i);
            fin = fin < 0 ? n : fin;
            r += QStringView(sql).mid(i, fin - i);
            i = fin;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            fin = sql.indexOf(QLatin1String("*/"), i + 2);
            fin = fin < 0 ? n : fin + 2;
            r += QStringView(sql).mid(i, fin - i);
            i = fin;
            continue;
        }
        QString nombre;  // a name or key word, unquoted
        bool palabra = false;
        if (c == u'"' || c == u'`' || c == u'[') {
            fin = cierre(i, c == u'[' ? QChar(u']') : c);
            nombre = sql.mid(i + 1, fin - i - 2);
        } else if (c == u'\'') {
            fin = cierre(i, c);
        } else if (de_palabra(c)) {
            while (fin < n && de_palabra(sql[fin]))
                ++fin;
            nombre = sql.mid(i, fin - i);
            palabra = true;
        }
        if (tras_collate && nombre.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0)
            r += QLatin1String(kCotejoSqlite);
        else
            r += QStringView(sql).mid(i, fin - i);
        tras_collate = palabra && nombre.compare(QLatin1String("COLLATE"), Qt::CaseInsensitive) == 0;
        i = fin;
    }
    return r;
}

void preparar_cotejo_archivo(sqlite3* db, const QString& archivo)
{
    int marca = 0;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        marca = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    if (marca > kMarcaCotejoArchivo)
        throw de_un_programa_mas_nuevo(archivo, marca);
    if (marca >= marca_alcanzable())
        return;
    try {
        convertir(archivo);
    } catch (const FallaSqlite& f) {
        registrar_falla(Backend::SQLite, QString::number(f.codigo), f.texto, f.sql);
        const int primario = f.codigo & 0xFF;
        if (primario == SQLITE_CONSTRAINT && !f.tabla.isEmpty())
            if (const QString m = mensaje_clave_repetida(archivo, f.tabla); !m.isEmpty())
                throw ErrorBD(FallaBD::ClaveDuplicada, m, f.texto, f.sql);
        const FallaTraducida t = traducir_falla(Backend::SQLite, QString::number(f.codigo), f.texto, f.sql, DestinoBD{{}, 0, archivo});
        throw ErrorBD(t.falla, kPrefijo + t.mensaje, f.texto, f.sql);
    }
}

}  // namespace morvel
