#include "app/valores_login.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaValoresLogin : public QObject {
    Q_OBJECT
private slots:
    void piezas_por_backend()
    {
        fijar_piezas_dialecto(Backend::MySQL);
        const Sesion& s = sesion();
        QVERIFY(s.dialecto_top_1.isEmpty());
        QCOMPARE(s.primera_fila(QStringLiteral("x FROM t")), QStringLiteral("SELECT  x FROM t Limit 1"));
        QCOMPARE(s.concatenar(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("Concat(a,' ',b)"));
        QCOMPARE(s.condicional(QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("0")), QStringLiteral("IF(c,1,0)"));
        QCOMPARE(s.fecha_sql(QDate(2024, 3, 5)), QStringLiteral("'2024-03-05'"));
        QCOMPARE(s.dialecto_verdadero, short(-1));
        fijar_piezas_dialecto(Backend::SQLite);
        QCOMPARE(s.dialecto_mascara_anio_mes, QStringLiteral("'%Y/%m'"));
        QCOMPARE(s.dialecto_limit_1, QStringLiteral("Limit 1"));
    }

    void valores_del_usuario()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE campus (cam_id int NOT NULL PRIMARY KEY, cam_des varchar(50))"));
        c.ejecutar(QStringLiteral("INSERT INTO campus VALUES (2, 'Sede Valencia')"));
        c.ejecutar(QStringLiteral(
            "CREATE TABLE vendedores (tipo varchar(1), codigo varchar(10), nombre varchar(50), cajero int, "
            "id_login varchar(50), alerta_inv int, id_clave varchar(50), campus int, dpto int, id_alm int, tipou int)"));
        c.ejecutar(QStringLiteral("INSERT INTO vendedores VALUES ('V','0012','ANA',-1,'ana',0,NULL,2,5,3,1)"));
        c.ejecutar(QStringLiteral("INSERT INTO vendedores VALUES ('V','0013','LUIS',0,'luis',-1,'k',3,NULL,NULL,2)"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM vendedores WHERE id_login = ?"), {QStringLiteral("ana")});
        fijar_valores_login(rs);
        rs.cerrar();
        const Sesion& s = sesion();
        QCOMPARE(s.usuario_tipo_codigo, QStringLiteral("V;0012"));
        QCOMPARE(s.usuario_nombre, QStringLiteral("ANA"));
        QCOMPARE(s.usuario_cajero, short(-1));
        QCOMPARE(s.usuario_clave_autorizacion, QString());
        QCOMPARE(s.usuario_sede, 2);
        QCOMPARE(s.usuario_sede_nombre, QStringLiteral("Sede Valencia"));
        QCOMPARE(s.usuario_departamento, 5);
        QCOMPARE(s.usuario_almacen, 3);
        // A second login: Null department and warehouse give 0; a branch with no row, no name.
        rs.abrir(QStringLiteral("SELECT * FROM vendedores WHERE id_login = ?"), {QStringLiteral("luis")});
        fijar_valores_login(rs);
        rs.cerrar();
        QCOMPARE(s.usuario_departamento, 0);
        QCOMPARE(s.usuario_almacen, 0);
        QCOMPARE(s.usuario_sede, 3);
        QCOMPARE(s.usuario_sede_nombre, QString());
        QCOMPARE(s.usuario_tipo, 2);
        // A table without the branch column: branch 0, no message.
        c.ejecutar(QStringLiteral("CREATE TABLE vend2 AS SELECT tipo, codigo, nombre, cajero, id_login, alerta_inv, "
                                  "id_clave, dpto, id_alm, tipou FROM vendedores"));
        rs.abrir(QStringLiteral("SELECT * FROM vend2 WHERE id_login = 'ana'"));
        fijar_valores_login(rs);
        QCOMPARE(s.usuario_sede, 0);
        QCOMPARE(s.usuario_sede_nombre, QString());
        rs.cerrar();
    }

    // A Null value fails its step, told with its error, and keeps what it held; the other
    // steps still run.
    void valores_que_fallan()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE vendedores (tipo varchar(1), codigo varchar(10), nombre varchar(50), cajero int, "
                                  "id_login varchar(50), alerta_inv int, id_clave varchar(50), dpto int, id_alm int)"));
        c.ejecutar(QStringLiteral("INSERT INTO vendedores VALUES ('V','0012','ANA',NULL,'ana',-1,'k',4,NULL)"));
        Sesion& s = sesion();
        s.usuario_cajero = 7;
        s.usuario_tipo = 9;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM vendedores"));
        QStringList fallos;
        fijar_valores_login(rs, [&](const QString& m) { fallos << m; });
        // (a column the start-up upgrade adds, tipou, is not there yet: 0, without a message)
        QCOMPARE(fallos, QStringList{QStringLiteral("Uso no válido de Null (cajero)")});
        QCOMPARE(s.usuario_cajero, short(7));
        QCOMPARE(s.usuario_tipo, 0);
        QCOMPARE(s.usuario_nombre, QStringLiteral("ANA"));
        QCOMPARE(s.usuario_alerta_inventario, short(-1));
        QCOMPARE(s.usuario_clave_autorizacion, QStringLiteral("k"));
        QCOMPARE(s.usuario_departamento, 4);
        QCOMPARE(s.usuario_almacen, 0);
        QCOMPARE(s.usuario_sede, 0);
    }
};
MORVEL_TEST_DB(PruebaValoresLogin)

#include "prueba_valores_login.moc"
