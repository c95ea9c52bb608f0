// The MySQL-to-SQLite translation: the text it gives for each kind of statement of the schema
// lists, and the same statements run on both back ends with the same results.
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "schema/ejecucion.h"
#include "schema/traduccion_sqlite.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

QString consultar(Conexion& c, const QString& sql)
{
    Recordset rs;
    rs.abrir(c, sql);
    QStringList filas;
    for (; !rs.eof(); rs.siguiente()) {
        QStringList campos;
        for (int i = 0; i < rs.cantidad_campos(); ++i)
            campos.append(rs.campo(i).isNull() ? QStringLiteral("NULL") : rs.campo(i).toString());
        filas.append(campos.join(u','));
    }
    return filas.join(u'|');
}

void ejecutar(Conexion& c, const QString& sql)
{
    ejecutar_sentencia_esquema(c, sql);
}

}  // namespace

class PruebaTraduccionSqlite : public QObject {
    Q_OBJECT
private slots:
    void texto_data()
    {
        QTest::addColumn<QString>("mysql");
        QTest::addColumn<QString>("sqlite");  // statements joined by "\n;\n"; empty when omitted
        QTest::addColumn<QString>("motivo");  // part of the reason, when one is expected

        QTest::newRow("tabla con clave automática, índices y opciones")
            << "CREATE TABLE IF NOT EXISTS `t` (\n `id` int(10) unsigned NOT NULL AUTO_INCREMENT,\n"
               " `nom` varchar(50) CHARACTER SET latin1 NOT NULL COMMENT 'nombre',\n `monto` float(10,2) DEFAULT '0.00',\n"
               " `foto` longblob NOT NULL,\n PRIMARY KEY (`id`),\n KEY `por_nom` (`nom`),\n INDEX (`monto`,`nom`)\n"
               ") ENGINE=InnoDB AUTO_INCREMENT=7 DEFAULT CHARSET=latin1"
            << "CREATE TABLE IF NOT EXISTS \"t\" (\n  \"id\" INTEGER PRIMARY KEY AUTOINCREMENT,\n"
               "  \"nom\" VARCHAR(50) NOT NULL DEFAULT '' COLLATE MORVEL_CI,\n  \"monto\" REAL(10,2) DEFAULT '0.00',\n"
               "  \"foto\" BLOB NOT NULL DEFAULT X''\n)\n;\n"
               "CREATE INDEX IF NOT EXISTS \"t__por_nom\" ON \"t\" (\"nom\")\n;\n"
               "CREATE INDEX IF NOT EXISTS \"t__monto\" ON \"t\" (\"monto\", \"nom\")\n;\n"
               "INSERT INTO sqlite_sequence (name, seq) SELECT 't', 6 WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence "
               "WHERE name = 't') AND NOT EXISTS (SELECT 1 FROM \"t\")"
            << "";
        QTest::newRow("numerada con otra clave primaria")
            << "CREATE TABLE c (a int(10) NOT NULL, b varchar(5) NOT NULL, n int(10) NOT NULL AUTO_INCREMENT, "
               "PRIMARY KEY (a,b), UNIQUE INDEX n (n)) ENGINE=InnoDB"
            << "CREATE TABLE \"c\" (\n  \"a\" INTEGER NOT NULL DEFAULT 0,\n  \"b\" VARCHAR(5) NOT NULL DEFAULT '' COLLATE MORVEL_CI,\n"
               "  \"n\" INTEGER PRIMARY KEY AUTOINCREMENT,\n  UNIQUE (\"a\", \"b\")\n)\n;\n"
               "CREATE UNIQUE INDEX IF NOT EXISTS \"c__n\" ON \"c\" (\"n\")"
            << "";
        QTest::newRow("columna ampliada y cotejamiento binario")
            << "CREATE TABLE vendedores (tipo char(1) NOT NULL, id_password varchar(50) DEFAULT NULL, "
               "s varchar(9) COLLATE latin1_bin NOT NULL DEFAULT 'PENDIENTE', PRIMARY KEY (tipo))"
            << "CREATE TABLE \"vendedores\" (\n  \"tipo\" CHAR(1) NOT NULL DEFAULT '' COLLATE MORVEL_CI,\n"
               "  \"id_password\" VARCHAR(255) DEFAULT NULL COLLATE MORVEL_CI,\n"
               "  \"s\" VARCHAR(9) NOT NULL DEFAULT 'PENDIENTE' COLLATE BINARY,\n  PRIMARY KEY (\"tipo\")\n)"
            << "";
        QTest::newRow("tabla desde una consulta")
            << "CREATE TABLE `log_clientes` SELECT * FROM `clientes`"
            << "CREATE TABLE \"log_clientes\" AS SELECT * FROM `clientes`" << "";
        QTest::newRow("agregar columnas")
            << "ALTER TABLE `empresa` ADD `pvp1` varchar(50) NOT NULL DEFAULT 'Precio Venta 1' AFTER `rif`, "
               "ADD COLUMN `n` int(1) NOT NULL, ADD `f` date NULL, ADD INDEX (`n`)"
            << "ALTER TABLE \"empresa\" ADD COLUMN \"pvp1\" VARCHAR(50) NOT NULL DEFAULT 'Precio Venta 1' COLLATE MORVEL_CI\n;\n"
               "ALTER TABLE \"empresa\" ADD COLUMN \"n\" INTEGER NOT NULL DEFAULT 0\n;\n"
               "ALTER TABLE \"empresa\" ADD COLUMN \"f\" DATE\n;\n"
               "CREATE INDEX IF NOT EXISTS \"empresa__n\" ON \"empresa\" (\"n\")"
            << "";
        QTest::newRow("agregar índice único con nombre")
            << "ALTER TABLE multimonedas ADD UNIQUE KEY `ix` (`modulo`, `id_mov`(10))"
            << "CREATE UNIQUE INDEX \"multimonedas__ix\" ON \"multimonedas\" (\"modulo\", \"id_mov\")" << "";
        QTest::newRow("cambiar nombre de columna")
            << "ALTER TABLE mano_obra CHANGE `mo_id_alm` `mo_id_mov` int(10) NOT NULL"
            << "ALTER TABLE \"mano_obra\" RENAME COLUMN \"mo_id_alm\" TO \"mo_id_mov\"" << "";
        QTest::newRow("cambiar solo el tipo")
            << "ALTER TABLE enccompra CHANGE `piva_adi` `piva_adi` double(15,5) NOT NULL DEFAULT '0.00'" << ""
            << "tipo";
        QTest::newRow("modify") << "ALTER TABLE encventa MODIFY COLUMN codven INT(10)" << "" << "MODIFY";
        QTest::newRow("quitar clave foránea") << "ALTER TABLE sub_articulos DROP FOREIGN KEY fk_sa_art" << ""
                                              << "claves foráneas";
        QTest::newRow("agregar clave foránea")
            << "ALTER TABLE mano_obra ADD CONSTRAINT fk_moart FOREIGN KEY (mo_art) REFERENCES articulos (codigo)" << ""
            << "claves foráneas";
        QTest::newRow("motor") << "ALTER TABLE t ENGINE=InnoDB" << "" << "motor";
        QTest::newRow("convertir juego de caracteres") << "ALTER TABLE t CONVERT TO CHARACTER SET utf8" << ""
                                                       << "juego de caracteres";
        QTest::newRow("columna numerada y clave primaria")
            << "ALTER TABLE sub_articulos ADD sa_id int(10) NOT NULL AUTO_INCREMENT, ADD PRIMARY KEY (sa_id)"
            << "ALTER TABLE \"sub_articulos\" ADD COLUMN \"sa_id\" INTEGER NOT NULL DEFAULT 0" << "clave primaria";
        QTest::newRow("quitar índice") << "ALTER TABLE trab_ppto_mes DROP INDEX fk_tppmppt"
                                       << "DROP INDEX \"trab_ppto_mes__fk_tppmppt\"" << "";
        QTest::newRow("procedimiento") << "CREATE PROCEDURE p(IN a INT) BEGIN SELECT a; END" << "" << "procedimiento";
        QTest::newRow("quitar procedimiento") << "DROP PROCEDURE IF EXISTS consultarMMValor" << "" << "procedimiento";
        QTest::newRow("catálogo del servidor")
            << "select DATA_TYPE from information_schema.Columns where TABLE_NAME='encventa'" << ""
            << "information_schema";
        QTest::newRow("insert ignore y cadenas de MySQL")
            << "INSERT IGNORE INTO x (a, b) VALUES ('it\\'s', \"dice \"\"hola\"\"\")"
            << "INSERT OR IGNORE INTO x (a, b) VALUES ('it''s', 'dice \"hola\"')" << "";
        QTest::newRow("insert set") << "INSERT INTO cod_imp SET cod_id = '101', cod_des = 'Efectivo'"
                                    << "INSERT INTO \"cod_imp\" (\"cod_id\", \"cod_des\") VALUES ('101', 'Efectivo')" << "";
        QTest::newRow("update con join")
            << "UPDATE permisologia INNER JOIN vendedores ON permisologia.codigo = vendedores.codigo "
               "SET permisologia.incluir = vendedores.incluir WHERE vendedores.activo = -1"
            << "UPDATE permisologia SET incluir = vendedores.incluir FROM vendedores "
               "WHERE (permisologia.codigo = vendedores.codigo) AND (vendedores.activo = -1)"
            << "";
        QTest::newRow("delete con join")
            << "DELETE a FROM menu a INNER JOIN x ON a.codigo = x.c WHERE x.y = 1"
            << "DELETE FROM \"menu\" WHERE rowid IN (SELECT \"a\".rowid FROM menu a INNER JOIN x ON a.codigo = x.c "
               "WHERE x.y = 1)"
            << "";
        QTest::newRow("select con operadores de MySQL")
            << "SELECT a || b, CAST(x AS SIGNED), CONVERT(y USING utf8) FROM t WHERE z = \"q\" FOR UPDATE"
            << "SELECT a OR b, CAST(x AS INTEGER), (y) FROM t WHERE z = 'q'" << "";
        QTest::newRow("parámetro") << "INSERT INTO v (a, b) VALUES ('V', ?)" << "INSERT INTO v (a, b) VALUES ('V', ?)" << "";
    }

    void texto()
    {
        QFETCH(QString, mysql);
        QFETCH(QString, sqlite);
        QFETCH(QString, motivo);
        const TraduccionSqlite t = traducir_mysql_a_sqlite(mysql + QStringLiteral(";"));
        QCOMPARE(t.sentencias.join(QLatin1String("\n;\n")), sqlite);
        QCOMPARE(t.omitida, sqlite.isEmpty());
        if (motivo.isEmpty())
            QCOMPARE(t.motivo, QString());
        else
            QVERIFY2(t.motivo.contains(motivo), qPrintable(t.motivo));
    }
};

// The same statements on both back ends give the same results.
class PruebaTraduccionResultados : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }

    void valores_implicitos_y_numeracion()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        ejecutar(c, QStringLiteral("CREATE TABLE IF NOT EXISTS `bancos` (`id_banco` int(10) NOT NULL AUTO_INCREMENT, "
                                   "`descripcion` varchar(50) DEFAULT NULL, `n` int(1) NOT NULL, `t` varchar(5) NOT NULL, "
                                   "`f` datetime NOT NULL, `d` float(10,2) NOT NULL DEFAULT '0.00', PRIMARY KEY (`id_banco`)) "
                                   "ENGINE=InnoDB AUTO_INCREMENT=7 DEFAULT CHARSET=latin1"));
        // a NOT NULL column left out takes the implicit value of a server without strict checking
        ejecutar(c, QStringLiteral("INSERT INTO `bancos` (`id_banco`,`descripcion`) VALUES ('1','CAJA')"));
        ejecutar(c, QStringLiteral("INSERT INTO bancos (descripcion) VALUES ('OTRO')"));
        QCOMPARE(consultar(c, QStringLiteral("SELECT id_banco, descripcion, n, t, d FROM bancos ORDER BY id_banco")),
                 QStringLiteral("1,CAJA,0,,0|7,OTRO,0,,0"));
        // a second run of CREATE TABLE IF NOT EXISTS changes nothing
        ejecutar(c, QStringLiteral("CREATE TABLE IF NOT EXISTS `bancos` (`id_banco` int(10) NOT NULL AUTO_INCREMENT, "
                                   "PRIMARY KEY (`id_banco`)) ENGINE=InnoDB AUTO_INCREMENT=7"));
        ejecutar(c, QStringLiteral("INSERT INTO bancos (descripcion) VALUES ('TERCERO')"));
        QCOMPARE(consultar(c, QStringLiteral("SELECT MAX(id_banco) FROM bancos")), QStringLiteral("8"));
        // text compares without letter case
        QCOMPARE(consultar(c, QStringLiteral("SELECT COUNT(*) FROM bancos WHERE descripcion = 'caja'")), QStringLiteral("1"));
    }

    void cambios_de_tabla_enteros_o_nada()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        ejecutar(c, QStringLiteral("CREATE TABLE t (a int(10) NOT NULL, PRIMARY KEY (a))"));
        ejecutar(c, QStringLiteral("INSERT INTO t (a) VALUES (1)"));
        // one of the columns exists: the whole statement fails and adds neither
        QVERIFY_THROWS_EXCEPTION(ErrorBD, ejecutar(c, QStringLiteral("ALTER TABLE t ADD b int(1) NOT NULL DEFAULT '5', ADD a int(1)")));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, consultar(c, QStringLiteral("SELECT b FROM t")));
        ejecutar(c, QStringLiteral("ALTER TABLE t ADD b int(1) NOT NULL DEFAULT '5' AFTER a, ADD s varchar(3) NOT NULL"));
        ejecutar(c, QStringLiteral("ALTER TABLE t CHANGE b bb int(1) NOT NULL DEFAULT '5'"));
        QCOMPARE(consultar(c, QStringLiteral("SELECT a, bb, s FROM t")), QStringLiteral("1,5,"));
        // a repeated unnamed index is allowed; a repeated named one fails
        ejecutar(c, QStringLiteral("ALTER TABLE t ADD INDEX (bb)"));
        ejecutar(c, QStringLiteral("ALTER TABLE t ADD INDEX (bb)"));
        ejecutar(c, QStringLiteral("ALTER TABLE t ADD INDEX ix (s)"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, ejecutar(c, QStringLiteral("ALTER TABLE t ADD INDEX ix (s)")));
        ejecutar(c, QStringLiteral("ALTER TABLE t DROP INDEX ix"));
    }

    void actualizar_y_borrar_con_join()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        ejecutar(c, QStringLiteral("CREATE TABLE p (codigo varchar(10) NOT NULL, incluir int(1) NOT NULL DEFAULT '0', PRIMARY KEY (codigo))"));
        ejecutar(c, QStringLiteral("CREATE TABLE v (codigo varchar(10) NOT NULL, incluir int(1) NOT NULL, activo int(1) NOT NULL, PRIMARY KEY (codigo))"));
        ejecutar(c, QStringLiteral("INSERT INTO p (codigo) VALUES ('a'), ('b'), ('c')"));
        ejecutar(c, QStringLiteral("INSERT INTO v VALUES ('A', -1, -1), ('b', -1, 0)"));
        ejecutar(c, QStringLiteral("UPDATE p INNER JOIN v ON p.codigo = v.codigo SET p.incluir = v.incluir WHERE v.activo = -1"));
        QCOMPARE(consultar(c, QStringLiteral("SELECT codigo, incluir FROM p ORDER BY codigo")), QStringLiteral("a,-1|b,0|c,0"));
        ejecutar(c, QStringLiteral("DELETE x FROM p x INNER JOIN v ON x.codigo = v.codigo WHERE v.activo = 0"));
        QCOMPARE(consultar(c, QStringLiteral("SELECT codigo FROM p ORDER BY codigo")), QStringLiteral("a|c"));
        ejecutar(c, QStringLiteral("INSERT IGNORE INTO p (codigo) VALUES ('a'), ('d')"));
        QCOMPARE(consultar(c, QStringLiteral("SELECT COUNT(*) FROM p")), QStringLiteral("3"));
    }
};

MORVEL_TEST(PruebaTraduccionSqlite)
MORVEL_TEST_DB(PruebaTraduccionResultados)

#include "prueba_traduccion.moc"
