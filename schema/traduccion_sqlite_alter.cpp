// ALTER TABLE, one clause at a time.

#include "schema/traduccion_sqlite_piezas.h"

#include <functional>

namespace morvel::traduccion {

using namespace mysql;

namespace {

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

}  // namespace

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

}  // namespace morvel::traduccion
