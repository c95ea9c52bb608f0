// Counters, code successors, next codes and numbers taken by two workstations.

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "tests/core/tablas_rutinas.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaSucesores : public QObject {
    Q_OBJECT
private slots:
    void correlativo_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("041") << "041" << 3 << "042";
        QTest::newRow("41") << "41" << 2 << "42";
        QTest::newRow("99 crece") << "99" << 2 << "100";
        QTest::newRow("A-099") << "A-099" << 5 << "A-100";
        QTest::newRow("A99") << "A99" << 3 << "A100";
        QTest::newRow("12B no es número") << "12B" << 3 << "121";
        QTest::newRow("ceros") << "0000000" << 7 << "0000001";
    }
    void correlativo() {
        QFETCH(QString, texto);
        QFETCH(int, ancho);
        QFETCH(QString, esperado);
        QCOMPARE(incrementar_correlativo(texto, ancho), esperado);
    }
    // A tail beyond the 32-bit range is the program's failure, which every caller traps.
    void correlativo_fuera_de_rango() {
        for (const char* texto : {"99999999999", "2147483648", "A2147483648"}) {
            try {
                incrementar_correlativo(QString::fromLatin1(texto), int(qstrlen(texto)));
                QFAIL(texto);
            } catch (const ErrorBD& e) {
                QCOMPARE(e.mensaje(), QStringLiteral("Desbordamiento"));
            }
        }
        QCOMPARE(incrementar_correlativo(QStringLiteral("2147483646"), 10), QStringLiteral("2147483647"));
    }
    void alfanumerico_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("C009") << "C009" << "C010";
        QTest::newRow("ABC-99") << "ABC-99" << "ABC-100";
        QTest::newRow("99") << "99" << "100";
        QTest::newRow("V-1-2") << "V-1-2" << "V-012";
        QTest::newRow("ABC") << "ABC" << "ABC0";
        QTest::newRow("blancos") << "  C009 " << "C010";
    }
    void alfanumerico() {
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        QCOMPARE(incrementar_codigo_alfanumerico(codigo), esperado);
    }
    void con_prefijo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("PRV012") << "PRV012" << "PRV000" << "PRV013";
        QTest::newRow("PRV999") << "PRV999" << "PRV000" << "PRV1000";
        QTest::newRow("P-09") << "P-09" << "P-00" << "P-10";
        QTest::newRow("P-99") << "P-99" << "P-00" << "P-100";
        QTest::newRow("numérico") << "12" << "PRV000" << "13";
    }
    void con_prefijo() {
        QFETCH(QString, codigo);
        QFETCH(QString, plantilla);
        QFETCH(QString, esperado);
        QCOMPARE(incrementar_codigo_con_prefijo(codigo, plantilla), esperado);
    }
    void ayudantes() {
        QCOMPARE(valor_numerico_codigo(QStringLiteral("J-30-7")), QStringLiteral("307"));
        QCOMPARE(valor_numerico_codigo(QStringLiteral("ABC")), QStringLiteral("0"));
        QCOMPARE(largo_prefijo_no_numerico(QStringLiteral("AB12"), 4), 2);
        QCOMPARE(largo_prefijo_no_numerico(QStringLiteral("12AB"), 4), 0);
        QCOMPARE(largo_prefijo_no_numerico(QStringLiteral("ABCD"), 4), 0);
    }
};

namespace {
QVariant contador(const QString& columna) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM cy_correlativos").arg(columna));
    return rs.campo(0).isNull() ? QVariant() : QVariant(rs.texto(columna));
}
}  // namespace

class PruebaCorrelativosBD : public QObject {
    Q_OBJECT
private slots:
    void contadores() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        QCOMPARE(siguiente_correlativo(QStringLiteral("compegr")), QStringLiteral("0000001"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("tipoart")), QStringLiteral("002"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("comping")), QStringLiteral("N/A"));
        e.conexion().ejecutar(QStringLiteral("UPDATE cy_correlativos SET codart = NULL, numventa = NULL, corefec = NULL"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("codart")), QStringLiteral("000001"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("numventa")), QStringLiteral("0000000001"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("corefec")), QString());
        guardar_correlativo(QStringLiteral("compegr"), QStringLiteral("41"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("compegr")), QStringLiteral("42"));
        guardar_correlativo(QStringLiteral("compegr"), QStringLiteral("99"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("compegr")), QStringLiteral("100"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, siguiente_correlativo(QStringLiteral("no_existe")));
        guion().esperar_mensaje();
        guardar_correlativo(QStringLiteral("no_existe"), QStringLiteral("1"));
        guion().verificar();
        // a counter beyond the 32-bit range: the failure reaches the caller, the counter stays
        guardar_correlativo(QStringLiteral("corefec"), QStringLiteral("9999999999"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, siguiente_correlativo(QStringLiteral("corefec")));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, unidad_de_trabajo(e.conexion(), [] { reservar_correlativo(QStringLiteral("corefec")); }));
        QCOMPARE(contador(QStringLiteral("corefec")), QVariant(QStringLiteral("9999999999")));
    }

    void contador_tomado_por_dos_estaciones() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        // the number taken keeps the stored width; the counter keeps its plain value
        QCOMPARE(reservar_correlativo(QStringLiteral("compegr")), QStringLiteral("0000001"));
        QCOMPARE(contador(QStringLiteral("compegr")), QVariant(QStringLiteral("1")));
        // another workstation takes the next ones; this one moves on past them
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("UPDATE cy_correlativos SET compegr = '5'"));
        QCOMPARE(reservar_correlativo(QStringLiteral("compegr")), QStringLiteral("6"));
        QCOMPARE(reservar_correlativo(QStringLiteral("compegr")), QStringLiteral("7"));
        otra.cerrar();
    }

    // The voucher and deposit counters keep the number taken as its plain value, as their
    // savers store it; a counter stored with its width before goes on from its number.
    void contador_guardado_como_numero_data() {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QVariant>("antes");
        QTest::addColumn<QString>("tomado");
        QTest::addColumn<QVariant>("despues");
        const QVariant nulo;
        QTest::newRow("comping con ancho") << "comping" << QVariant("0000043") << "0000044" << QVariant("44");
        QTest::newRow("comping número") << "comping" << QVariant("123") << "124" << QVariant("124");
        QTest::newRow("comping apagado") << "comping" << QVariant("N/A") << "N/A" << QVariant("N/A");
        QTest::newRow("compegr con ancho") << "compegr" << QVariant("0000043") << "0000044" << QVariant("44");
        QTest::newRow("compegr 99") << "compegr" << QVariant("99") << "100" << QVariant("100");
        QTest::newRow("compegr nulo") << "compegr" << nulo << "" << QVariant("0");
        QTest::newRow("compegr N/A") << "compegr" << QVariant("N/A") << "" << QVariant("0");
        QTest::newRow("corefec con ancho") << "corefec" << QVariant("0000000005") << "0000000006" << QVariant("6");
        QTest::newRow("corefec nulo") << "corefec" << nulo << "" << QVariant("0");
    }
    void contador_guardado_como_numero() {
        QFETCH(QString, columna);
        QFETCH(QVariant, antes);
        QFETCH(QString, tomado);
        QFETCH(QVariant, despues);
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        if (columna != QLatin1String("comping") || !antes.isNull())
            e.conexion().ejecutar(QStringLiteral("UPDATE cy_correlativos SET %1 = ?").arg(columna), {antes});
        QCOMPARE(reservar_correlativo(columna), tomado);
        QCOMPARE(contador(columna), despues);
    }

    void siguientes_codigos() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion& c = e.conexion();
        QCOMPARE(siguiente_codigo_cliente(), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_articulo(QString(), QString()), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_proveedor(), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_activo_fijo(), 1);
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, codcli) VALUES ('V','1','0000007'), ('V','2','0000012')"));
        QCOMPARE(siguiente_codigo_cliente(), QStringLiteral("13"));
        // text codes compared as numbers: 10 ranks above 9
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, id, gruart) VALUES ('9', 1, 'G1'), ('10', 2, 'G1'), "
                                  "('PRV009', 3, 'G2'), ('PRV010', 4, 'G2'), ('PRV9', 5, 'G3'), ('PRV10', 6, 'G3')"));
        QCOMPARE(siguiente_codigo_articulo(QStringLiteral("G1"), QString()), QStringLiteral("11"));
        QCOMPARE(siguiente_codigo_articulo(QStringLiteral("G2"), QStringLiteral("PRV000")), QStringLiteral("PRV011"));
        QCOMPARE(siguiente_codigo_articulo(QStringLiteral("G3"), QString()), QStringLiteral("PRV11"));
        QCOMPARE(siguiente_codigo_articulo(QString(), QString()), QStringLiteral("7"));
        // a numeric maximum is taken as the next number and then through the template: two above it
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov) VALUES ('12'), ('9')"));
        QCOMPARE(siguiente_codigo_proveedor_prefijo(QStringLiteral("PRV000")), QStringLiteral("14"));
        QCOMPARE(siguiente_codigo_proveedor(), QStringLiteral("13"));
        c.ejecutar(QStringLiteral("DELETE FROM proveedor"));
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov) VALUES ('PRV012'), ('PRV009')"));
        QCOMPARE(siguiente_codigo_proveedor_prefijo(QStringLiteral("PRV000")), QStringLiteral("PRV013"));
        // vouchers of one account, receipts compared as numbers
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, comp_egr) VALUES (1,'B1','0000000041'), (2,'B2','0000000090')"));
        QCOMPARE(siguiente_comprobante_egreso(QString(), QStringLiteral("B1")), QStringLiteral("42"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo_mov, banco, nro_mov) VALUES (1,'EF','C1','9'), (2,'EF','C1','10'), "
                                  "(3,'TR','C1','500'), (4,'EF','C2','700')"));
        traspaso().banco_cuenta = QStringLiteral("C1");
        QCOMPARE(siguiente_nro_mov_efectivo(), 11);
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_art) VALUES ('15'), ('0003')"));
        QCOMPARE(siguiente_codigo_activo_fijo(), 16);
    }

    void ultimos_identificadores() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        QCOMPARE(ultimo_id_relacion_materiales(), 0);
        QCOMPARE(ultimo_id_compromiso(), 0);
        QCOMPARE(ultimo_id_relacion_gastos(), 0);
        QCOMPARE(ultimo_id_centro_costo(), 0);
        QCOMPARE(buscar_ultimo_id_mov_inv(), 0);
        QCOMPARE(buscar_ultimo_id_mov_cxp(), 0);
        QCOMPARE(buscar_ultimo_id_mov_cxc(), 0);
        e.conexion().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm) VALUES (7, 1), (31, 2)"));
        QCOMPARE(buscar_ultimo_id_mov_inv(), 31);
    }

    void codigo_tomado_por_otra_estacion() {
        EmpresaPrueba e;
        crear_tablas_rutinas(e.conexion());
        Conexion otra;
        e.abrir_otra(otra);
        // both workstations propose the same code; the second to insert is rejected by the key
        // and takes the next one
        const QString propuesto = siguiente_codigo_proveedor();
        otra.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES (?, 'otra estación')"), {propuesto});
        int intentos = 0;
        const QString tomado = insertar_con_numero_libre(
            [&] { return intentos++ == 0 ? propuesto : siguiente_codigo_proveedor(); },
            [&](const QString& codigo) {
                conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES (?, 'esta estación')"), {codigo});
            });
        QCOMPARE(propuesto, QStringLiteral("1"));
        QCOMPARE(tomado, QStringLiteral("2"));
        QCOMPARE(intentos, 2);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = '1'"));
        QCOMPARE(rs.texto(QStringLiteral("nombre")), QStringLiteral("otra estación"));
        rs.cerrar();
        // an error that is not a taken key is not retried
        QVERIFY_THROWS_EXCEPTION(ErrorBD, insertar_con_numero_libre([] { return QStringLiteral("3"); }, [](const QString&) {
            conexion().ejecutar(QStringLiteral("INSERT INTO no_existe VALUES (1)"));
        }));
        otra.cerrar();
    }
};

// The routines on a company as company creation leaves it.
class PruebaEmpresaNueva : public QObject {
    Q_OBJECT
private slots:
    void contadores_y_codigos() {
        EmpresaPrueba e(Esquema::Completa);
        QCOMPARE(siguiente_correlativo(QStringLiteral("compegr")), QStringLiteral("0000001"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("tipoart")), QStringLiteral("002"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("codart")), QStringLiteral("0000001"));
        QCOMPARE(reservar_correlativo(QStringLiteral("compegr")), QStringLiteral("0000001"));
        QCOMPARE(siguiente_correlativo(QStringLiteral("compegr")), QStringLiteral("2"));
        QCOMPARE(siguiente_codigo_cliente(), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_proveedor(), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_proveedor_prefijo(QStringLiteral("PRV000")), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_articulo(QString(), QString()), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_articulo(QStringLiteral("G1"), QStringLiteral("G0000")), QStringLiteral("1"));
        QCOMPARE(siguiente_comprobante_egreso(QString(), QStringLiteral("B1")), QStringLiteral("1"));
        QCOMPARE(siguiente_codigo_activo_fijo(), 1);
        traspaso().banco_cuenta = QStringLiteral("C1");
        QCOMPARE(siguiente_nro_mov_efectivo(), 1);
        QCOMPARE(ultimo_id_relacion_gastos(), 0);
        QCOMPARE(ultimo_id_centro_costo(), 0);
        QCOMPARE(buscar_ultimo_id_mov_inv(), 0);
        QCOMPARE(buscar_ultimo_id_mov_cxp(), 0);
        QCOMPARE(buscar_ultimo_id_mov_cxc(), 0);
    }
};

MORVEL_TEST(PruebaSucesores)
MORVEL_TEST_DB(PruebaEmpresaNueva)
MORVEL_TEST_DB(PruebaCorrelativosBD)
#include "prueba_correlativos.moc"
