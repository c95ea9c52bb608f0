// The test fixture's complete company: each test gets its own copy of a company built by the
// creation lists, with its rows, keys and automatic numbering.
#include "core/db/recordset.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {
QString valor(Conexion& c, const QString& sql)
{
    Recordset rs;
    rs.abrir(c, sql);
    return rs.eof() ? QString() : rs.campo(0).toString();
}
}  // namespace

class PruebaEmpresaCompleta : public QObject {
    Q_OBJECT
private slots:
    void copias_independientes()
    {
        QString primera;
        {
            EmpresaPrueba e(Esquema::Completa);
            Conexion& c = e.conexion();
            primera = e.nombre();
            QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM trab_conceptos")), QStringLiteral("89"));
            QCOMPARE(valor(c, QStringLiteral("SELECT id_login FROM vendedores")), QStringLiteral("CONTABLE"));
            // the copy keeps the keys and the automatic numbering of the original
            QVERIFY(!c.intentar(QStringLiteral("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (99, 'X', 99)")));
            c.ejecutar(QStringLiteral("INSERT INTO bancos (descripcion) VALUES ('OTRO')"));
            QCOMPARE(valor(c, QStringLiteral("SELECT MAX(id_banco) FROM bancos")), QStringLiteral("7"));
            c.ejecutar(QStringLiteral("DELETE FROM parentesco"));
        }
        for (int i = 0; i < 3; ++i) {
            EmpresaPrueba e(Esquema::Completa);
            QVERIFY(e.nombre() != primera);
            QCOMPARE(valor(e.conexion(), QStringLiteral("SELECT COUNT(*) FROM parentesco")), QStringLiteral("23"));
            QCOMPARE(valor(e.conexion(), QStringLiteral("SELECT COUNT(*) FROM bancos")), QStringLiteral("1"));
        }
    }
};

MORVEL_TEST_DB(PruebaEmpresaCompleta)

#include "prueba_empresa_completa.moc"
