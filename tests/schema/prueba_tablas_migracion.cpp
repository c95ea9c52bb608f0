#include "core/db/recordset.h"
#include "core/sesion.h"
#include "schema/tablas_migracion.h"
#include "tests/support/morvel_test.h"

#include <QSet>
#include <QSqlRecord>

using namespace morvel;
using namespace morvel::prueba;

namespace {
QStringList columnas(Conexion& c, const QString& tabla)
{
    QStringList r;
    const QSqlRecord rec = c.db().record(tabla);
    for (int i = 0; i < rec.count(); ++i)
        r << rec.fieldName(i).toLower();
    return r;
}

QSet<QString> tablas(Conexion& c)
{
    QSet<QString> r;
    for (const QString& t : c.db().tables())
        r.insert(t.toLower());
    return r;
}

const SentenciaLista* sentencia(const QString& tabla)
{
    for (const SentenciaLista& s : lista_tablas_migracion())
        if (s.tabla.compare(tabla, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}
}  // namespace

class PruebaTablasMigracion : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The list: the base tables but three, each once, with the converted databases' shapes.
    void lista()
    {
        const auto& l = lista_tablas_migracion();
        QCOMPARE(l.size(), 131);
        QCOMPARE(l.first().tabla, QStringLiteral("consolidado"));
        QCOMPARE(l.last().tabla, QStringLiteral("poliza"));
        for (const char* fuera : {"maquinaria", "obras", "clasificacion"})
            QVERIFY(!sentencia(fuera));
        int latin1 = 0, simples = 0;
        for (const SentenciaLista& s : l) {
            latin1 += s.sql.contains("DEFAULT CHARSET=latin1") ? 1 : 0;
            simples += s.sql.startsWith("CREATE TABLE IF NOT EXISTS") ? 0 : 1;
        }
        QCOMPARE(latin1, 7);
        QCOMPARE(simples, 40);
        QVERIFY(sentencia("trab_tipo_nomina")->sql.contains("DEFAULT CHARSET=latin1"));
        QVERIFY(sentencia("bancos")->sql.contains("AUTO_INCREMENT=7"));
        QVERIFY(sentencia("cy_correlativos")->sql.contains("`compegr` varchar(10) DEFAULT NULL,\n  `comping`"));
        QVERIFY(sentencia("encventa")->sql.contains("`tipo_doc` varchar(50) NOT NULL"));
    }

    // On a database that lacks every table: each one is created with the converted shapes;
    // the three tables out of the list stay missing; a second run changes nothing.
    void crea_las_que_faltan()
    {
        EmpresaPrueba e(Esquema::Vacia);
        Conexion& c = e.conexion();
        // A table already there keeps its own columns, and their defaults.
        c.ejecutar("CREATE TABLE empresa (rif varchar(15) NOT NULL, nit varchar(15))");
        const ResultadoTablasMigracion r = crear_tablas_faltantes(c);
        QVERIFY2(r.rechazadas.isEmpty(), qPrintable(texto_resultado_tablas(r)));
        QCOMPARE(r.creadas.size(), 130);
        QCOMPARE(r.presentes, QStringList{"empresa"});
        const QSet<QString> hay = tablas(c);
        for (const char* fuera : {"maquinaria", "obras", "clasificacion"})
            QVERIFY(!hay.contains(fuera));
        QCOMPARE(columnas(c, "empresa"), (QStringList{"rif", "nit"}));
        QCOMPARE(columnas(c, "trab_tipo_nomina"),
                 (QStringList{"id_tipo_nomina", "descripcion", "periodicidad", "dias", "prestamo", "vacacion"}));
        QVERIFY(columnas(c, "cy_correlativos").contains("comping"));
        QVERIFY(!columnas(c, "tipo_doc").contains("td_ne"));
        QVERIFY(!columnas(c, "vendedores").contains("alerta_inv"));
        QCOMPARE(columnas(c, "ren_asiento").last(), QStringLiteral("das_cc_banco"));
        if (c.es_mysql()) {
            // The tables made take the server's implicit defaults; the one that was there does not.
            const auto defecto = [&](const char* tabla, const char* columna) {
                Recordset d;
                d.abrir(c, "SELECT COLUMN_DEFAULT FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                           "AND TABLE_NAME = ? AND COLUMN_NAME = ?",
                        {tabla, columna});
                return d.campo(0);
            };
            QVERIFY(defecto("empresa", "rif").isNull());
            QCOMPARE(defecto("trab_tipo_nomina", "prestamo").toString(), QStringLiteral("0"));
        }
        // The wider document type of sales headers is there: a 3-letter type is stored whole.
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero) VALUES ('FVX', 1)");
        Recordset rs;
        rs.abrir(c, "SELECT tipo_doc FROM encventa");
        QCOMPARE(rs.texto("tipo_doc"), QStringLiteral("FVX"));
        rs.cerrar();
        QCOMPARE(texto_resultado_tablas(r), QStringLiteral("listo"));

        const ResultadoTablasMigracion otra = crear_tablas_faltantes(c);
        QVERIFY(otra.creadas.isEmpty());
        QVERIFY(otra.rechazadas.isEmpty());
        QCOMPARE(otra.presentes.size(), 131);
        QCOMPARE(texto_resultado_tablas(otra), QStringLiteral("listo"));
    }

    // A statement the database refuses is kept by table, and the others still run; the message
    // is "listo" all the same.
    void rechazo_informado()
    {
        EmpresaPrueba e(Esquema::Vacia);
        Conexion& c = e.conexion();
        // A view of the name of a table: the table's statement is refused.
        c.ejecutar("CREATE VIEW poliza AS SELECT 1 AS x");
        const ResultadoTablasMigracion r = crear_tablas_faltantes(c);
        QCOMPARE(r.rechazadas.size(), 1);
        QCOMPARE(r.rechazadas.first().tabla, QStringLiteral("poliza"));
        QCOMPARE(r.creadas.size(), 130);
        QVERIFY(tablas(c).contains("comision"));
        QCOMPARE(texto_resultado_tablas(r), QStringLiteral("listo"));
    }
};

MORVEL_TEST_DB(PruebaTablasMigracion)

#include "prueba_tablas_migracion.moc"
