// Table definitions: CREATE TABLE, its columns, indexes and foreign keys, and a new company's
// tables with the foreign keys of the key list folded in.

#include "schema/traduccion_sqlite_piezas.h"

#include "core/db/cotejo.h"
#include "schema/columnas_ampliadas.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace morvel::traduccion {

using namespace mysql;

namespace {

QString tipo_sqlite(const Columna& c)
{
    switch (clase_tipo(c.tipo)) {
    case ClaseTipo::Entero: return QStringLiteral("INTEGER");
    case ClaseTipo::Real:
        // the server's precision and scale kept in the declared type (REAL affinity all the same),
        // so that the check of written values (core/db/columnas.h) refuses on this file the
        // numbers the server's column refuses
        if (c.args.size() == 2)
            return QStringLiteral("REAL(%1,%2)").arg(c.args[0].trimmed(), c.args[1].trimmed());
        if (c.tipo == QLatin1String("decimal") || c.tipo == QLatin1String("dec") || c.tipo == QLatin1String("numeric") ||
            c.tipo == QLatin1String("fixed"))  // DECIMAL(p) is DECIMAL(p,0), DECIMAL DECIMAL(10,0)
            return QStringLiteral("REAL(%1,0)").arg(c.args.isEmpty() ? QStringLiteral("10") : c.args[0].trimmed());
        return QStringLiteral("REAL");
    case ClaseTipo::Fecha: return QStringLiteral("DATE");
    case ClaseTipo::FechaHora: return QStringLiteral("DATETIME");
    case ClaseTipo::Hora: return QStringLiteral("TIME");
    case ClaseTipo::Binario: return QStringLiteral("BLOB");
    case ClaseTipo::Texto:
        if (!c.args.isEmpty() && (c.tipo == QLatin1String("varchar") || c.tipo == QLatin1String("nvarchar")))
            return QStringLiteral("VARCHAR(%1)").arg(c.args[0]);
        if (!c.args.isEmpty() && (c.tipo == QLatin1String("char") || c.tipo == QLatin1String("nchar")))
            return QStringLiteral("CHAR(%1)").arg(c.args[0]);
        // the server's text types by their names, which keep their widths (TINYTEXT 255, TEXT
        // 65535, MEDIUMTEXT 16777215 characters: core/db/columnas.h) and SQLite's TEXT affinity
        if (c.tipo == QLatin1String("tinytext") || c.tipo == QLatin1String("mediumtext") || c.tipo == QLatin1String("longtext"))
            return c.tipo.toUpper();
        // TEXT(n) is the smallest of them that holds n characters (of the tables' latin1)
        if (c.tipo == QLatin1String("text") && !c.args.isEmpty()) {
            const qint64 n = c.args[0].trimmed().toLongLong();
            return n <= 255 ? QStringLiteral("TINYTEXT") : n <= 65535 ? QStringLiteral("TEXT") : n <= 16777215 ? QStringLiteral("MEDIUMTEXT") : QStringLiteral("LONGTEXT");
        }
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

// MySQL names an index without a name after its first column, adding _2, _3 ... when that is taken.
QString nombre_libre(const QString& base, QSet<QString>* usados)
{
    QString nombre = base;
    for (int n = 2; usados->contains(nombre.toLower()); ++n)
        nombre = base + u'_' + QString::number(n);
    usados->insert(nombre.toLower());
    return nombre;
}

}  // namespace

// The column in the wider form when it is one of the widened columns.
Columna ampliar(const QString& tabla, const Columna& c)
{
    const ColumnaAmpliada* a = buscar_columna_ampliada(tabla, c.nombre);
    if (!a)
        return c;
    // a number column declared wider already keeps its declaration, as on the server
    // (ampliar_columnas), where a plain DOUBLE has 22 digits, a FLOAT 12 and a DECIMAL 10
    if (clase_tipo(c.tipo) == ClaseTipo::Real) {
        const QString tipo = c.tipo == QLatin1String("real") ? QStringLiteral("double") : c.tipo;
        const int digitos = !c.args.isEmpty() ? c.args[0].toInt()
                            : tipo == QLatin1String("double") ? 22
                            : tipo == QLatin1String("float")  ? 12
                                                              : 10;
        const int decimales = c.args.size() > 1 ? c.args[1].toInt() : tipo == QLatin1String("decimal") ? 0 : -1;
        if (numero_basta(tipo, digitos, decimales, a->definicion))
            return c;
    }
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
        s += binario ? QStringLiteral(" COLLATE BINARY") : QStringLiteral(" COLLATE ") + QLatin1String(kCotejoSqlite);
    }
    return s;
}

QString crear_indice(const QString& tabla, const QString& nombre, const QStringList& columnas, bool unico, bool si_no_existe)
{
    return QStringLiteral("CREATE ") + (unico ? QStringLiteral("UNIQUE ") : QString()) + QStringLiteral("INDEX ") +
           (si_no_existe ? QStringLiteral("IF NOT EXISTS ") : QString()) + nombre_sql(nombre_indice_sqlite(tabla, nombre)) +
           QStringLiteral(" ON ") + nombre_sql(tabla) + QStringLiteral(" (") + lista_nombres(columnas) + u')';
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

}  // namespace morvel::traduccion

namespace morvel {

using namespace mysql;
using namespace traduccion;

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
