// The foreign keys of a new company: document lines follow their header, masters in use cannot
// be deleted and a changed code is carried into the rows that use it, on both back ends.
#include "core/negocio/consultas.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

QString valor(Conexion& c, const QString& sql) { return valor_consulta(c, sql).toString(); }

// A client, a supplier, an article, a kit component, and one sales, purchase and contract
// document with a line of that article each.
void documentos(Conexion& c)
{
    for (const char* sql : {
             "INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', '1', 'CLIENTE')",
             "INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'PROVEEDOR')",
             "INSERT INTO articulos (codigo, descripcion, foto, id) VALUES ('A1', 'ARTICULO', '', 1)",
             "INSERT INTO articulos (codigo, descripcion, foto, id) VALUES ('K1', 'COMBO', '', 2)",
             "INSERT INTO sub_articulos (cod_art, cod_det) VALUES ('A1', 'K1')",
             "INSERT INTO encventa (tipo_doc, numero, tipo, codcli) VALUES ('FV', 1, 'V', '1')",
             "INSERT INTO renventa (tipo_doc, numero, codart) VALUES ('FV', 1, 'A1')",
             "INSERT INTO enccompra (tipo_doc, numero, codprov) VALUES ('FC', '10', 'P1')",
             "INSERT INTO rencompra (tipo_doc, numero, codprov, codart) VALUES ('FC', '10', 'P1', 'A1')",
             "INSERT INTO enccontrato (tipo_doc, numero, tipo, codcli) VALUES ('CT', 5, 'V', '1')",
             "INSERT INTO rencontrato (tipo_doc, numero, cod_art) VALUES ('CT', 5, 'A1')",
             "INSERT INTO zonas (zon_id, zon_cod, zon_des, zon_ciu) VALUES (1, 'Z1', 'CENTRO', 7)",
         })
        c.ejecutar(QString::fromLatin1(sql));
}

}  // namespace

class PruebaClavesForaneas : public QObject {
    Q_OBJECT
private slots:
    void reglas_data()
    {
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<bool>("aceptada");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        // the lines go with their header
        QTest::newRow("venta borrada") << "DELETE FROM encventa WHERE numero = 1" << true
                                       << "SELECT COUNT(*) FROM renventa" << "0";
        QTest::newRow("compra borrada") << "DELETE FROM enccompra WHERE numero = '10'" << true
                                        << "SELECT COUNT(*) FROM rencompra" << "0";
        // a line must name its header
        QTest::newRow("renglon sin venta") << "INSERT INTO renventa (tipo_doc, numero, codart) VALUES ('FV', 2, 'A1')"
                                           << false << "SELECT COUNT(*) FROM renventa" << "1";
        // a master in use is kept
        QTest::newRow("ciudad en uso") << "DELETE FROM ciudad WHERE ciu_id = 7" << false
                                       << "SELECT COUNT(*) FROM ciudad WHERE ciu_id = 7" << "1";
        QTest::newRow("modulo otorgado") << "DELETE FROM proceso WHERE pro_id = 1" << false
                                         << "SELECT COUNT(*) FROM proceso WHERE pro_id = 1" << "1";
        QTest::newRow("usuario con modulos") << "DELETE FROM vendedores" << false
                                             << "SELECT COUNT(*) FROM vendedores" << "1";
        // a changed code is carried into the rows that use it
        QTest::newRow("codigo de articulo") << "UPDATE articulos SET codigo = 'A2' WHERE codigo = 'A1'" << true
                                            << "SELECT CONCAT((SELECT codart FROM renventa), (SELECT codart FROM rencompra), "
                                               "(SELECT cod_art FROM rencontrato), (SELECT cod_art FROM sub_articulos))"
                                            << "A2A2A2A2";
        QTest::newRow("codigo de ciudad") << "UPDATE ciudad SET ciu_id = 70 WHERE ciu_id = 7" << true
                                          << "SELECT zon_ciu FROM zonas" << "70";
    }

    void reglas()
    {
        QFETCH(QString, sentencia);
        QFETCH(bool, aceptada);
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        documentos(c);
        QCOMPARE(c.intentar(sentencia), aceptada);
        QCOMPARE(valor(c, consulta), esperado);
    }

    // An article that a sales line uses cannot be deleted.
    void articulo_vendido_no_se_borra()
    {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        documentos(c);
        c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
        c.ejecutar(QStringLiteral("DELETE FROM rencontrato"));
        c.ejecutar(QStringLiteral("DELETE FROM sub_articulos"));
        QVERIFY(!c.intentar(QStringLiteral("DELETE FROM articulos WHERE codigo = 'A1'")));
        QCOMPARE(valor(c, QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = 'A1'")), QStringLiteral("1"));
    }
};

MORVEL_TEST_DB(PruebaClavesForaneas)

#include "prueba_claves_foraneas.moc"
