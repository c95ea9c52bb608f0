// The SQLite company file names the program's own collation for its text columns: a client of the
// SQLite library that lacks it refuses what would read or write their indexes, and a file of an
// earlier version (columns naming NOCASE) is converted once when it is opened, whole or not at all.
#include "core/db/cotejo.h"
#include "core/db/cotejo_archivo.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "integration/reparaciones_consola.h"
#include "schema/actualizacion.h"
#include "schema/alteraciones_sqlite.h"
#include "schema/tablas_migracion.h"
#include "tests/schema/empresa_antigua.h"
#include "tests/support/archivo_antiguo.h"
#include "tests/support/morvel_test.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <sqlite3.h>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QVariant valor(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

// A connection of the SQLite library alone, as any other client of the file has.
class Ajena {
public:
    explicit Ajena(const QString& archivo)
    {
        if (sqlite3_open_v2(archivo.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("no se abrió %s", qPrintable(archivo));
    }
    ~Ajena() { sqlite3_close(db_); }
    operator sqlite3*() const { return db_; }
    // The library's message when `sql` fails, empty when it runs.
    QString falla(const QString& sql) const
    {
        char* error = nullptr;
        const int r = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
        const QString m = r == SQLITE_OK ? QString() : QString::fromUtf8(error ? error : "error");
        sqlite3_free(error);
        return m;
    }
    QString texto(const QString& sql) const
    {
        sqlite3_stmt* s = nullptr;
        QString r;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return r;
    }

private:
    sqlite3* db_ = nullptr;
};

// Every stored row of every table of the file (row ids, the sequences and the planner statistics
// included), as a digest by table.
QMap<QString, QByteArray> filas_del_archivo(const QString& archivo)
{
    Ajena db(archivo);
    registrar_cotejo_sqlite(db);
    QStringList tablas;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            tablas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    QMap<QString, QByteArray> r;
    for (const QString& t : tablas) {
        const QString sql = t == QLatin1String("sqlite_stat1")      ? QStringLiteral("SELECT * FROM sqlite_stat1 ORDER BY tbl, idx")
                            : t == QLatin1String("sqlite_sequence") ? QStringLiteral("SELECT * FROM sqlite_sequence ORDER BY name")
                                                                    : QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(t);
        QCryptographicHash h(QCryptographicHash::Md5);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(db));
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                h.addData(QByteArray::number(sqlite3_column_type(s, i)));
                h.addData(QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i)));
                h.addData("|");
            }
            h.addData("\n");
        }
        sqlite3_finalize(s);
        r.insert(t, h.result().toHex());
    }
    return r;
}

// The file's schema: each table, index, trigger and view with its text.
QSet<QString> esquema_del_archivo(const QString& archivo)
{
    Ajena db(archivo);
    QSet<QString> r;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT type || '|' || name || '|' || tbl_name || '|' || ifnull(sql, '') FROM sqlite_schema", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return r;
}

QByteArray md5_del_archivo(const QString& archivo)
{
    QFile f(archivo);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
}

int cantidad_nocase(const QString& archivo)
{
    return Ajena(archivo).texto(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE instr(upper(sql), 'NOCASE') > 0")).toInt();
}

// The declared type of every column of every table of the file: "tabla.columna" -> type.
QMap<QString, QString> declaraciones_del_archivo(const QString& archivo)
{
    Ajena db(archivo);
    QMap<QString, QString> r;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT m.name || '.' || p.name, p.type FROM sqlite_schema m, pragma_table_info(m.name) p WHERE m.type = 'table'",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        r.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))),
                 QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
    sqlite3_finalize(s);
    return r;
}

// The entries of the schema that are not the change logs' tables (which an earlier version made
// otherwise).
QSet<QString> esquema_sin_registros(const QString& archivo)
{
    QSet<QString> r = esquema_del_archivo(archivo);
    r.removeIf([](const QString& e) { return e.startsWith(QLatin1String("table|log_")); });
    return r;
}

// The message the program gives when `sql` is refused; empty when it runs.
QString rechazo(Conexion& c, const QString& sql, const QVariantList& valores)
{
    try {
        c.ejecutar(sql, valores);
        return {};
    } catch (const ErrorBD& e) {
        return e.mensaje();
    }
}

// The rows of a company the program wrote with codes whose spellings the rule takes as equal, a
// sequence past its last row and row ids with a gap.
void escribir_filas(Conexion& c)
{
    c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES (?, 'Tubérculos')"), {QStringLiteral("ÑAME")});
    c.ejecutar(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, gruart) VALUES (1, ?, 'Ave', 'name')"), {QStringLiteral("PINGÜINO")});
    // (and codes that SQLite's NOCASE and the rule sort apart: "_" after the letters, Ñ as N)
    for (const char* codigo : {"JOSÉ", "BORRADO", "PEÑA", "A_", "AB", "ÑU", "NZ"})
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', ?, 'Cliente')"), {QString::fromUtf8(codigo)});
    c.ejecutar(QStringLiteral("DELETE FROM clientes WHERE codigo = 'BORRADO'"));
    c.ejecutar(QStringLiteral("INSERT INTO zonas (zon_cod, zon_des) VALUES ('CENTRO', 'Centro'), ('ÚLTIMA', 'Borrada')"));
    c.ejecutar(QStringLiteral("DELETE FROM zonas WHERE zon_cod = 'ultima'"));
    c.ejecutar(QStringLiteral("ANALYZE"));
}

}  // namespace

class PruebaCotejoArchivo : public QObject {
    Q_OBJECT

private slots:
    void init() { guion().reiniciar(); }

    void nocase_cambiado_solo_donde_es_cotejo_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        const QString propio = QLatin1String(kCotejoSqlite);
        QTest::newRow("columna") << QStringLiteral("CREATE TABLE t (a VARCHAR(5) COLLATE NOCASE, b INT)")
                                 << QStringLiteral("CREATE TABLE t (a VARCHAR(5) COLLATE %1, b INT)").arg(propio);
        QTest::newRow("minúsculas y comillas") << QStringLiteral("create table t (a text collate \"nocase\", b text COLLATE\n\tNoCase)")
                                               << QStringLiteral("create table t (a text collate %1, b text COLLATE\n\t%1)").arg(propio);
        QTest::newRow("vista") << QStringLiteral("CREATE VIEW v AS SELECT a FROM t ORDER BY a COLLATE NOCASE")
                               << QStringLiteral("CREATE VIEW v AS SELECT a FROM t ORDER BY a COLLATE %1").arg(propio);
        QTest::newRow("textos y nombres quedan")
            << QStringLiteral("CREATE TABLE \"COLLATE NOCASE\" (nocase TEXT DEFAULT 'COLLATE NOCASE', b TEXT COLLATE BINARY, c TEXT "
                              "COLLATE NOCASE2) -- COLLATE NOCASE")
            << QStringLiteral("CREATE TABLE \"COLLATE NOCASE\" (nocase TEXT DEFAULT 'COLLATE NOCASE', b TEXT COLLATE BINARY, c TEXT "
                              "COLLATE NOCASE2) -- COLLATE NOCASE");
        QTest::newRow("comillas dobladas") << QStringLiteral("CREATE TABLE t (d TEXT DEFAULT 'it''s COLLATE NOCASE', e TEXT /* x */ COLLATE NOCASE)")
                                           << QStringLiteral("CREATE TABLE t (d TEXT DEFAULT 'it''s COLLATE NOCASE', e TEXT /* x */ COLLATE %1)")
                                                  .arg(propio);
    }
    void nocase_cambiado_solo_donde_es_cotejo()
    {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        QCOMPARE(con_cotejo_propio(sql), esperado);
    }

    // A file the program wrote, then a client without its collation: whatever would read or write a
    // text index is refused, and the program's lookups and unique keys stay right.
    void cliente_sin_la_regla()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        escribir_filas(e.conexion());
        const QString archivo = e.nombre();
        e.conexion().cerrar();
        {
            Ajena ajena(archivo);
            for (const char* sql : {"INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', 'JOSE', 'Otro')",
                                    "UPDATE articulos SET codigo = 'PINGYINO' WHERE rowid = 1", "DELETE FROM clientes WHERE codigo = 'PEÑA'",
                                    "VACUUM", "REINDEX", "REINDEX clientes", "PRAGMA integrity_check",
                                    "SELECT * FROM clientes WHERE codigo = 'pena'"})
                QCOMPARE(ajena.falla(QString::fromUtf8(sql)), QStringLiteral("no such collation sequence: %1").arg(QLatin1String(kCotejoSqlite)));
            // (a column no index holds, by its row id, is left to it)
            QCOMPARE(ajena.falla(QStringLiteral("UPDATE clientes SET nombre = 'Cambiado' WHERE rowid = 1")), QString());
        }
        Conexion& c = e.conexion();
        c.abrir_sqlite(archivo);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(valor(c, QStringLiteral("SELECT nombre FROM clientes INDEXED BY sqlite_autoindex_clientes_1 WHERE tipo = 'v' AND "
                                         "codigo = 'jose'"))
                     .toString(),
                 QStringLiteral("Cambiado"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM clientes WHERE codigo IN ('JOSE', 'pena')")).toInt(), 2);
        try {
            c.ejecutar(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (2, 'pingyino', 'Otra')"));
            QFAIL("la clave repetida entró");
        } catch (const ErrorBD& error) {
            QCOMPARE(error.falla(), FallaBD::ClaveDuplicada);
        }
    }

    // The stock SQLite tool on a company the program made: without the program's extension it
    // cannot check or read the file; with `.load` of it, it checks, reads by the rule (a key by
    // another spelling, LIKE), writes (a unique key by the rule, a stock line whose triggers call
    // the program's function), vacuums, and the program opens the file after.
    void herramienta_sqlite_con_la_extension()
    {
        const QString herramienta = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        QVERIFY2(!herramienta.isEmpty(), "falta la herramienta sqlite3 (scripts/dependencias.sh la instala)");
        const QString extension = QCoreApplication::applicationDirPath() + QStringLiteral("/../main/morvel_sqlite");
        QVERIFY2(QFile::exists(extension + QStringLiteral(".so")), qPrintable(extension));
        EmpresaPrueba e(Esquema::Iniciada);
        escribir_filas(e.conexion());
        const QString archivo = e.nombre();
        e.conexion().cerrar();
        const auto correr = [&](const QString& guion, QString& error) {
            QProcess p;
            p.start(herramienta, {QStringLiteral("-batch"), archivo});
            p.write(guion.toUtf8());
            p.closeWriteChannel();
            if (!p.waitForFinished(60000))
                qFatal("la herramienta sqlite3 no terminó");
            error = QString::fromUtf8(p.readAllStandardError()).trimmed();
            return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        };
        QString error;
        correr(QStringLiteral("PRAGMA integrity_check;\n"), error);
        QVERIFY2(error.contains(QStringLiteral("no such collation sequence: MORVEL_CI")), qPrintable(error));
        const QString salida = correr(QStringLiteral(".bail on\n"
                                                     ".load '%1'\n"
                                                     "PRAGMA integrity_check;\n"
                                                     "SELECT codigo || ' ' || nombre FROM clientes WHERE tipo = 'v' AND codigo = 'pena  ';\n"
                                                     "SELECT group_concat(codigo, ' ') FROM (SELECT codigo FROM clientes WHERE codigo LIKE "
                                                     "'%%n%%' ORDER BY codigo);\n"
                                                     "INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', 'NUEVO', 'Desde la herramienta');\n"
                                                     "INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) "
                                                     "VALUES (900, 1, 1, '2024-03-05', 1);\n"
                                                     "INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_cantidad, mid_precio, "
                                                     "mid_tipo_mov) VALUES (900, 1, 'pingüino', 3, 1.5, 1);\n"
                                                     "VACUUM;\n"
                                                     "PRAGMA quick_check;\n")
                                          .arg(extension),
                                      error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(salida.split(u'\n'), QStringList({QStringLiteral("ok"), QStringLiteral("PEÑA Cliente"), QStringLiteral("ÑU NZ PEÑA"),
                                                   QStringLiteral("ok")}));
        // a unique key by the rule: another spelling of a code is the same code
        correr(QStringLiteral(".load '%1'\nINSERT INTO clientes (tipo, codigo, nombre) VALUES ('v', 'jose', 'Otro');\n").arg(extension), error);
        QVERIFY2(error.contains(QStringLiteral("UNIQUE constraint failed")), qPrintable(error));
        Conexion& c = e.conexion();
        c.abrir_sqlite(archivo);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(valor(c, QStringLiteral("SELECT nombre FROM clientes WHERE tipo = 'V' AND codigo = 'nuevo'")).toString(),
                 QStringLiteral("Desde la herramienta"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM clientes WHERE codigo = 'JOSE'")).toInt(), 1);
        QCOMPARE(valor(c, QStringLiteral("SELECT mid_cantidad * mid_precio FROM det_mov_inv WHERE mid_id_mov = 900 AND mid_cod_art = "
                                         "'PINGYINO'"))
                     .toDouble(),
                 4.5);
    }

    // A file of an earlier version is converted at its first opening: the same rows, row ids,
    // sequences, statistics and schema (the program's own), its keys, foreign keys and triggers
    // working by the rule.
    void archivo_antiguo_convertido_data()
    {
        QTest::addColumn<int>("marca");
        QTest::newRow("ordenado por NOCASE") << 0;
        QTest::newRow("ordenado por la regla bajo NOCASE") << 1;
    }
    void archivo_antiguo_convertido()
    {
        QFETCH(int, marca);
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        escribir_filas(c);
        const QString archivo = e.nombre();
        c.cerrar();
        const QSet<QString> esquema = esquema_del_archivo(archivo);
        volver_archivo_antiguo(archivo, marca);
        QVERIFY(cantidad_nocase(archivo) > 200);
        const QMap<QString, QByteArray> filas = filas_del_archivo(archivo);
        c.abrir_sqlite(archivo);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA user_version")).toInt(), kMarcaCotejoArchivo);
        const QMap<QString, QByteArray> despues = filas_del_archivo(archivo);
        for (auto i = filas.cbegin(); i != filas.cend(); ++i)
            QVERIFY2(despues.value(i.key()) == i.value(), qPrintable(i.key()));
        QCOMPARE(despues.keys(), filas.keys());
        const QSet<QString> esquema_despues = esquema_del_archivo(archivo);
        QVERIFY2(esquema_despues == esquema, qPrintable(QStringList((esquema_despues - esquema).values()).join(u'\n') + QStringLiteral("\n----\n") +
                                                         QStringList((esquema - esquema_despues).values()).join(u'\n')));
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(valor(c, QStringLiteral("PRAGMA foreign_key_check")).isNull());
        // keys by either spelling, through their indexes
        QCOMPARE(valor(c, QStringLiteral("SELECT codigo FROM clientes INDEXED BY sqlite_autoindex_clientes_1 WHERE tipo = 'V' AND "
                                         "codigo = 'pena  '"))
                     .toString(),
                 QStringLiteral("PEÑA"));
        QCOMPARE(valor(c, QStringLiteral("SELECT group_concat(codigo, ' ') FROM (SELECT codigo FROM clientes INDEXED BY "
                                         "sqlite_autoindex_clientes_1 WHERE tipo = 'V' AND codigo > 'A' ORDER BY tipo, codigo)"))
                     .toString(),
                 QStringLiteral("AB A_ JOSÉ ÑU NZ PEÑA"));
        QCOMPARE(valor(c, QStringLiteral("SELECT texto FROM articulos_texto WHERE codigo = 'pingyino'")).toString().left(8), QStringLiteral("PINGÜINO"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo) VALUES ('v', 'jose')")));
        // a foreign key by the rule, refusing a code that is not there
        c.ejecutar(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, gruart) VALUES (2, 'YUCA', 'Raíz', 'ñame')"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(QStringLiteral("INSERT INTO articulos (id, codigo, gruart) VALUES (3, 'OCUMO', 'NADA')")));
        // the triggers: a new article is searched, the sequence goes on past its deleted row
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM articulos_texto WHERE codigo = 'yuca'")).toInt(), 1);
        c.ejecutar(QStringLiteral("INSERT INTO zonas (zon_cod, zon_des) VALUES ('OESTE', 'Oeste')"));
        QCOMPARE(valor(c, QStringLiteral("SELECT zon_id - (SELECT zon_id FROM zonas WHERE zon_cod = 'centro') FROM zonas WHERE "
                                         "zon_cod = 'oeste'"))
                     .toInt(),
                 2);
        // once: the next opening finds the file as the first left it
        c.cerrar();
        const QByteArray convertido = md5_del_archivo(archivo);
        c.abrir_sqlite(archivo);
        c.cerrar();
        QCOMPARE(md5_del_archivo(archivo), convertido);
    }

    // What the company's own tables do not hold, in a small file of an earlier version: a table
    // without row ids (its rows ordered by its key), an index, a trigger and a view that name NOCASE
    // themselves.
    void tabla_sin_filas_vista_y_disparador()
    {
        const QString archivo = carpeta_temporal() + QStringLiteral("/pequena.db");
        QFile::remove(archivo);
        {
            sqlite3* db = nullptr;
            sqlite3_open(archivo.toUtf8().constData(), &db);
            for (const char* sql :
                 {"CREATE TABLE cod (codigo varchar(20) COLLATE NOCASE NOT NULL PRIMARY KEY, n int) WITHOUT ROWID",
                  "CREATE TABLE ref (id INTEGER PRIMARY KEY, codigo varchar(20) REFERENCES cod (codigo), nota text)",
                  "CREATE UNIQUE INDEX ref_nota ON ref (nota COLLATE NOCASE)",
                  "CREATE INDEX ref_marcadas ON ref (id) WHERE nota = 'MARCA' COLLATE NOCASE", "CREATE TABLE bitacora (t text)",
                  "CREATE TRIGGER cod_ai AFTER INSERT ON cod BEGIN INSERT INTO bitacora VALUES (NEW.codigo); END",
                  "CREATE TRIGGER ref_ai AFTER INSERT ON ref WHEN NEW.codigo = 'ÑU' COLLATE NOCASE BEGIN INSERT INTO bitacora "
                  "VALUES ('ñu'); END",
                  "CREATE VIEW orden AS SELECT codigo FROM cod ORDER BY codigo COLLATE NOCASE",
                  "INSERT INTO cod VALUES ('AB', 1), ('A_', 2), ('ÑU', 3), ('NZ', 4), ('JOSÉ', 5), ('Zeta', 6)",
                  "INSERT INTO ref (codigo, nota) VALUES ('NZ', 'Peña'), ('JOSÉ', NULL), ('AB', 'marcá')", "DELETE FROM bitacora"})
                sql_ajeno(db, sql);
            sqlite3_close(db);
        }
        Conexion c;
        c.abrir_sqlite(archivo);
        QCOMPARE(cantidad_nocase(archivo), 0);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(valor(c, QStringLiteral("PRAGMA foreign_key_check")).isNull());
        QCOMPARE(valor(c, QStringLiteral("SELECT group_concat(codigo, ' ') FROM orden")).toString(), QStringLiteral("AB A_ JOSÉ ÑU NZ Zeta"));
        for (const auto& [buscado, n] : {std::pair{"a_", 2}, {"nu", 3}, {"jose  ", 5}, {"ZETA", 6}})
            QCOMPARE(valor(c, QStringLiteral("SELECT n FROM cod WHERE codigo = ?"), {QString::fromUtf8(buscado)}).toInt(), n);
        c.ejecutar(QStringLiteral("INSERT INTO cod VALUES ('PEÑA', 7)"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(QStringLiteral("INSERT INTO cod VALUES ('pena', 8)")));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(QStringLiteral("INSERT INTO ref (codigo, nota) VALUES ('zeta', 'PENA')")));
        // (a part of the rows that the rule's comparison decides: "marcá" is "MARCA" to it)
        QCOMPARE(valor(c, QStringLiteral("SELECT codigo FROM ref INDEXED BY ref_marcadas WHERE nota = 'MARCA' COLLATE %1")
                              .arg(QLatin1String(kCotejoSqlite)))
                     .toString(),
                 QStringLiteral("AB"));
        c.ejecutar(QStringLiteral("INSERT INTO ref (codigo, nota) VALUES ('nu', 'otra')"));
        QCOMPARE(valor(c, QStringLiteral("SELECT group_concat(t, ' ') FROM bitacora")).toString(), QStringLiteral("PEÑA ñu"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(QStringLiteral("INSERT INTO ref (codigo, nota) VALUES ('NADA', 'tercera')")));
    }

    // A unique key that the rule finds doubled is named with its values, and the file stays as it was.
    void clave_repetida_sin_cambios()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        escribir_filas(c);
        const QString archivo = e.nombre();
        c.cerrar();
        volver_archivo_antiguo(archivo, 0);
        {
            // (SQLite's NOCASE takes them as two codes)
            Ajena ajena(archivo);
            QCOMPARE(ajena.falla(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', 'jose', 'Repetido')")), QString());
            QCOMPARE(ajena.falla(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), QString());
        }
        const QByteArray antes = md5_del_archivo(archivo);
        const QMap<QString, QByteArray> filas = filas_del_archivo(archivo);
        for (int vez = 0; vez < 2; ++vez) {
            try {
                c.abrir_sqlite(archivo);
                QFAIL("el archivo se abrió");
            } catch (const ErrorBD& error) {
                QCOMPARE(error.falla(), FallaBD::ClaveDuplicada);
                QCOMPARE(error.mensaje(),
                         QStringLiteral("La base de datos de la empresa no se pudo preparar para esta versión del programa: en la tabla "
                                        "clientes, la clave primaria (tipo, codigo) tiene valores que el programa toma como iguales: "
                                        "(\"V\", \"JOSÉ\") y (\"V\", \"jose\"). Deje uno solo de esos registros (cambie o elimine los "
                                        "demás) y entre de nuevo a la empresa; la base de datos no se modificó."));
            }
            QVERIFY(!c.abierta());
        }
        QCOMPARE(md5_del_archivo(archivo), antes);
        QCOMPARE(filas_del_archivo(archivo), filas);
        QCOMPARE(Ajena(archivo).texto(QStringLiteral("PRAGMA user_version")), QStringLiteral("0"));
        QCOMPARE(Ajena(archivo).texto(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // A file made before the columns declared the server's digits and widths (plain REAL, TEXT, the
    // change logs copied with SQLite's affinities alone) gets, at its first opening, every column's
    // type a new company declares: each such table rebuilt with its rows as they were (row ids,
    // sequences and statistics too), its indexes and triggers; then the data layer refuses on it an
    // 11-digit price and a 256-character note as on a new company and on the server.
    void declaraciones_antiguas_convertidas()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        escribir_filas(c);
        c.ejecutar(QStringLiteral("UPDATE articulos SET precio = 1234567890.12345, precio2 = 0.1, existencia = 1.125 WHERE id = 1"));
        c.ejecutar(QStringLiteral("UPDATE clientes SET notas = ? WHERE codigo = 'PEÑA'"), {QString(255, u'n')});
        c.ejecutar(QStringLiteral("INSERT INTO log_articulos SELECT *, 'CONTABLE', 'CAJA1', '2025-03-10 08:00:00' FROM articulos WHERE id = 1"));
        c.ejecutar(QStringLiteral("INSERT INTO log_clientes (tipo, codigo, nombre, notas) VALUES ('V', 'JOSÉ', 'Cliente', 'Nota')"));
        // (a column a new company lacks stays as it was)
        c.ejecutar(QStringLiteral("ALTER TABLE articulos ADD COLUMN columna_vieja REAL"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET columna_vieja = 123456789012.5"));
        c.ejecutar(QStringLiteral("ANALYZE"));
        const QString archivo = e.nombre();
        c.cerrar();
        const QMap<QString, QString> nuevas = declaraciones_del_archivo(archivo);
        const QSet<QString> esquema = esquema_sin_registros(archivo);
        volver_declaraciones_antiguas(archivo);
        const QMap<QString, QString> antiguas = declaraciones_del_archivo(archivo);
        QCOMPARE(antiguas.value(QStringLiteral("articulos.precio")), QStringLiteral("REAL"));
        QCOMPARE(antiguas.value(QStringLiteral("clientes.notas")), QStringLiteral("TEXT"));
        QCOMPARE(antiguas.value(QStringLiteral("encventa.codven")), QStringLiteral("VARCHAR(10)"));
        QCOMPARE(antiguas.value(QStringLiteral("log_articulos.precio")), QStringLiteral("REAL"));
        QCOMPARE(antiguas.value(QStringLiteral("log_articulos.codigo")), QStringLiteral("TEXT"));
        QCOMPARE(nuevas.value(QStringLiteral("log_articulos.codigo")), QStringLiteral("VARCHAR(30)"));
        QCOMPARE(antiguas.keys(), nuevas.keys());
        QCOMPARE(nuevas.value(QStringLiteral("articulos.columna_vieja")), QStringLiteral("REAL"));
        const QMap<QString, QByteArray> filas = filas_del_archivo(archivo);

        c.abrir_sqlite(archivo);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA user_version")).toInt(), kMarcaCotejoArchivo);
        // every column of every table declares what a new company's does; the other tables,
        // indexes, triggers and views as they were, to the letter
        const QMap<QString, QString> despues = declaraciones_del_archivo(archivo);
        QStringList distintas;
        for (auto i = nuevas.cbegin(); i != nuevas.cend(); ++i)
            if (despues.value(i.key()) != i.value())
                distintas << i.key() + u' ' + despues.value(i.key()) + u'/' + i.value();
        QVERIFY2(distintas.isEmpty(), qPrintable(distintas.join(u'\n')));
        const QSet<QString> esquema_despues = esquema_sin_registros(archivo);
        QVERIFY2(esquema_despues == esquema, qPrintable(QStringList((esquema_despues - esquema).values()).join(u'\n') + QStringLiteral("\n----\n") +
                                                         QStringList((esquema - esquema_despues).values()).join(u'\n')));
        // every row of every table as it was stored, row ids, sequences and statistics included
        const QMap<QString, QByteArray> filas_despues = filas_del_archivo(archivo);
        QCOMPARE(filas_despues.keys(), filas.keys());
        for (auto i = filas.cbegin(); i != filas.cend(); ++i)
            QVERIFY2(filas_despues.value(i.key()) == i.value(), qPrintable(i.key()));
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(valor(c, QStringLiteral("PRAGMA foreign_key_check")).isNull());
        QCOMPARE(valor(c, QStringLiteral("SELECT codigo FROM clientes INDEXED BY sqlite_autoindex_clientes_1 WHERE tipo = 'V' AND "
                                         "codigo = 'pena'"))
                     .toString(),
                 QStringLiteral("PEÑA"));
        QCOMPARE(valor(c, QStringLiteral("SELECT precio FROM articulos WHERE id = 1")).toDouble(), 1234567890.12345);
        // the checks of a new company's columns
        QCOMPARE(rechazo(c, QStringLiteral("UPDATE articulos SET precio = ? WHERE id = 1"), {12345678901.0}),
                 QStringLiteral("El campo Precio admite 10 dígitos enteros"));
        QCOMPARE(rechazo(c, QStringLiteral("UPDATE log_articulos SET precio = ? WHERE id = 1"), {12345678901.0}),
                 QStringLiteral("El campo Precio admite 10 dígitos enteros"));
        QCOMPARE(rechazo(c, QStringLiteral("UPDATE clientes SET notas = ? WHERE codigo = 'PEÑA'"), {QString(256, u'n')}),
                 QStringLiteral("El campo notas admite 255 caracteres"));
        QCOMPARE(valor(c, QStringLiteral("SELECT precio FROM articulos WHERE id = 1")).toDouble(), 1234567890.12345);
        // the triggers: a new article is searched
        c.ejecutar(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, gruart, precio) VALUES (2, 'YUCA', 'Raíz', 'ñame', 9999999999.5)"));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM articulos_texto WHERE codigo = 'yuca'")).toInt(), 1);
        // once: the next opening finds the file as the first left it
        c.cerrar();
        const QByteArray convertido = md5_del_archivo(archivo);
        c.abrir_sqlite(archivo);
        c.cerrar();
        QCOMPARE(md5_del_archivo(archivo), convertido);
    }

    // A rebuild that fails half-way (here an index that its table's rows break, as another tool
    // may have left it) leaves the file as it was, the tables rebuilt before it included, and says
    // so; the next opening tries again.
    void declaraciones_sin_convertir_si_falla()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO log_articulos (codigo, descripcion) VALUES ('A1', 'Uno'), ('A1', 'Otro')"));
        c.ejecutar(QStringLiteral("CREATE INDEX log_articulos_codigo ON log_articulos (codigo)"));
        const QString archivo = e.nombre();
        c.cerrar();
        volver_declaraciones_antiguas(archivo);
        {
            Ajena ajena(archivo);
            registrar_cotejo_sqlite(ajena);
            QCOMPARE(ajena.falla(QStringLiteral("CREATE INDEX log_articulos_codigo ON log_articulos (codigo)")), QString());
            QCOMPARE(ajena.falla(QStringLiteral("PRAGMA writable_schema = ON")), QString());
            QCOMPARE(ajena.falla(QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, 'CREATE INDEX', 'CREATE UNIQUE INDEX') WHERE "
                                                "name = 'log_articulos_codigo'")),
                     QString());
            QCOMPARE(ajena.falla(QStringLiteral("PRAGMA writable_schema = OFF")), QString());
            QCOMPARE(ajena.falla(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), QString());
        }
        const QByteArray antes = md5_del_archivo(archivo);
        const QMap<QString, QString> declaraciones = declaraciones_del_archivo(archivo);
        for (int vez = 0; vez < 2; ++vez) {
            try {
                c.abrir_sqlite(archivo);
                QFAIL("el archivo se abrió");
            } catch (const ErrorBD& error) {
                QCOMPARE(error.mensaje(), QStringLiteral("La base de datos de la empresa no se pudo preparar para esta versión del "
                                                         "programa: Ya existe un registro con la misma clave de la tabla log_articulos "
                                                         "(campo codigo). No se guardó ningún cambio."));
            }
            QVERIFY(!c.abierta());
        }
        QCOMPARE(md5_del_archivo(archivo), antes);
        QCOMPARE(declaraciones_del_archivo(archivo), declaraciones);
        QCOMPARE(Ajena(archivo).texto(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    }

    // A file of a newer program, which may compare texts otherwise, is not opened.
    void archivo_de_un_programa_mas_nuevo()
    {
        EmpresaPrueba e(Esquema::Vacia);
        const QString archivo = e.nombre();
        e.conexion().cerrar();
        QCOMPARE(Ajena(archivo).falla(QStringLiteral("PRAGMA user_version = %1").arg(kMarcaCotejoArchivo + 1)), QString());
        QVERIFY_THROWS_EXCEPTION(ErrorBD, e.conexion().abrir_sqlite(archivo));
        try {
            e.conexion().abrir_sqlite(archivo);
        } catch (const ErrorBD& error) {
            QVERIFY2(error.mensaje().contains(QStringLiteral("fue preparada por una versión más reciente del programa")),
                     qPrintable(error.mensaje()));
        }
        QCOMPARE(Ajena(archivo).texto(QStringLiteral("PRAGMA user_version")), QString::number(kMarcaCotejoArchivo + 1));
    }

    // A column the upgrade gives another collation has its indexes ordered again; the change is
    // refused when the new comparison would take two keys as one.
    void columna_cambiada_de_cotejo()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE k (codigo VARCHAR(10) NOT NULL DEFAULT '' COLLATE %1, n INTEGER, PRIMARY KEY (codigo))")
                       .arg(QLatin1String(kCotejoSqlite)));
        c.ejecutar(QStringLiteral("INSERT INTO k VALUES ('a', 1), ('B', 2), ('_', 3)"));
        QCOMPARE(cambiar_columnas_sqlite(c, QStringLiteral("ALTER TABLE k MODIFY codigo varchar(10) COLLATE latin1_bin NOT NULL DEFAULT ''"))
                     .aplicados,
                 1);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        c.ejecutar(QStringLiteral("INSERT INTO k VALUES ('A', 4)"));
        QCOMPARE(valor(c, QStringLiteral("SELECT group_concat(codigo, ' ') FROM (SELECT codigo FROM k ORDER BY codigo)")).toString(),
                 QStringLiteral("A B _ a"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, cambiar_columnas_sqlite(c, QStringLiteral("ALTER TABLE k MODIFY codigo varchar(10) NOT NULL DEFAULT ''")));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM k WHERE codigo = 'a'")).toInt(), 1);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // An old company converted, then the support console's update, its start and the console's table builder
    // and repairs: every table they make or change names the rule, and the file checks whole.
    void actualizacion_y_consola_tras_la_conversion()
    {
        EmpresaPrueba e(Esquema::Vacia);
        Conexion& c = e.conexion();
        crear_empresa_antigua(c);
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', ?, 'Cliente')"), {QStringLiteral("PINGÜINO")});
        const QString archivo = e.nombre();
        c.cerrar();
        volver_archivo_antiguo(archivo, 0);
        c.abrir_sqlite(archivo);
        QCOMPARE(cantidad_nocase(archivo), 0);
        QVERIFY(actualizar_estructura_empresa(c).completa);
        QVERIFY(actualizar_esquema_inicio(c).completa);
        crear_tablas_faltantes(c);
        QVERIFY(corregir_status_movimientos().isEmpty());
        reaplicar_claves_foraneas();
        QCOMPARE(cantidad_nocase(archivo), 0);
        QCOMPARE(valor(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(valor(c, QStringLiteral("PRAGMA foreign_key_check")).isNull());
        QCOMPARE(valor(c, QStringLiteral("SELECT codigo FROM clientes WHERE codigo = 'PINGYINO'")).toString(), QStringLiteral("PINGÜINO"));
        QCOMPARE(Ajena(archivo).falla(QStringLiteral("VACUUM")), QStringLiteral("no such collation sequence: %1").arg(QLatin1String(kCotejoSqlite)));
    }
};

MORVEL_TEST(PruebaCotejoArchivo)

#include "prueba_cotejo_archivo.moc"
