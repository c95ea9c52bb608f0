#include "app/consulta_impresion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "tests/support/morvel_test.h"

#include <QSqlRecord>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The tables the print query reads, with the columns it uses.
void crear_tablas_ventas(Conexion& c) {
    const QStringList sql = {
        "CREATE TABLE encventa (tipo_doc VARCHAR(2), numero INT, tipo VARCHAR(1), codcli VARCHAR(10), "
        "fecha_emision DATETIME, fecha_vence DATETIME, subtotal DOUBLE, texcenta DOUBLE, descuento DOUBLE, tiva DOUBLE, "
        "total DOUBLE, piva DOUBLE, piva_red DOUBLE, biva_red DOUBLE, factor DOUBLE, dolar DOUBLE, tipo_doca VARCHAR(2), "
        "numeroa INT, vendedor INT, cobrador INT, instalador INT, tipo_ctto VARCHAR(2), nro_ctto INT, cho_id INT, "
        "medico INT, tipo_pac VARCHAR(1), cod_pac VARCHAR(10), condicion VARCHAR(50))",
        "CREATE TABLE clientes (tipo VARCHAR(1), codigo VARCHAR(10), razonsocial VARCHAR(150), direccion VARCHAR(250), "
        "tel1 VARCHAR(20), tel2 VARCHAR(20), observacion VARCHAR(250), codcli VARCHAR(10), licencia VARCHAR(20), "
        "registro VARCHAR(20), cod_zona INT)",
        "CREATE TABLE chofer (cho_id INT, cho_cod VARCHAR(10), cho_des VARCHAR(50), cho_pla VARCHAR(10), cho_veh "
        "VARCHAR(50))",
        "CREATE TABLE trabajador (id_trabajador INT, nombre VARCHAR(50), apellido VARCHAR(50), venezolano VARCHAR(1), "
        "cedula VARCHAR(10))",
        "CREATE TABLE enccontrato (tipo_doc VARCHAR(2), numero INT, dir_cobro VARCHAR(250), cod_zona INT)",
        "CREATE TABLE zonas (zon_id INT, zon_cod VARCHAR(10), zon_ciu INT)",
        "CREATE TABLE ciudad (ciu_id INT, ciu_des VARCHAR(50), ciu_edo INT)",
        "CREATE TABLE estado (est_id INT, est_des VARCHAR(50))",
        "CREATE TABLE renventa (tipo_doc VARCHAR(2), numero INT, codart VARCHAR(30), cantidad DOUBLE, precio DOUBLE, "
        "dcto DOUBLE, tipo_iva VARCHAR(1), porc_iva DOUBLE, id_cod_alm INT)",
        "CREATE TABLE articulos (codigo VARCHAR(30), botella DOUBLE, capacidad DOUBLE, peso DOUBLE)",
        "CREATE TABLE vehiculo (veh_pla VARCHAR(10), veh_chofer INT)",
        "CREATE TABLE medico (med_id INT, med_des VARCHAR(50))",
        "CREATE TABLE alm_art (id_alm INT, desc_alm VARCHAR(50))",
        "CREATE TABLE factura_igtf (fi_id INT, fi_td VARCHAR(2), fi_nro INT, fi_doc VARCHAR(20), fi_porc DOUBLE, "
        "fi_monto DOUBLE, fi_adic DOUBLE)",
    };
    for (const QString& s : sql) c.ejecutar(s);
}

void documento(Conexion& c, int numero, double factor, double total, double piva, double piva_red, double subtotal,
               double tiva, double dolar, const QVariant& numeroa = {}) {
    c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, subtotal, texcenta, "
               "descuento, tiva, total, piva, piva_red, biva_red, factor, dolar, tipo_doca, numeroa, vendedor, instalador, "
               "cho_id, condicion) VALUES ('FA', ?, 'V', '1', ?, ?, ?, 0, 0, ?, ?, ?, ?, 0, ?, ?, 'FA', ?, 7, 7, 1, 'Contado')",
               {numero, QDate(2024, 3, 5), QDate(2024, 3, 5), subtotal, tiva, total, piva, piva_red, factor, dolar,
                numeroa});
}

}  // namespace

class PruebaConsultaImpresion : public QObject {
    Q_OBJECT
private slots:
    void columnas() {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas_ventas(c);
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, codcli, cod_zona) VALUES ('V', '1', 'Juan', 'C1', 4)");
        c.ejecutar("INSERT INTO zonas (zon_id, zon_cod, zon_ciu) VALUES (4, 'Z4', 8)");
        c.ejecutar("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (8, 'Maracay', 2)");
        c.ejecutar("INSERT INTO estado (est_id, est_des) VALUES (2, 'Aragua')");
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) VALUES (7, 'Rosa', 'Paz', "
                   "'V', '123')");
        c.ejecutar("INSERT INTO chofer (cho_id, cho_cod, cho_des, cho_pla, cho_veh) VALUES (1, 'CH1', 'Pedro', 'AB1', 'Camión')");
        c.ejecutar("INSERT INTO vehiculo (veh_pla, veh_chofer) VALUES ('XY9', 7)");
        c.ejecutar("INSERT INTO alm_art (id_alm, desc_alm) VALUES (1, 'Principal')");
        c.ejecutar("INSERT INTO articulos (codigo, botella, capacidad, peso) VALUES ('A', 2, 0.5, 1.5)");
        // 42: factor 0, two lines (one exempt), IGTF 3 at 3 %; 43: factor 40; 44: piva 9, no lines; 45: 2750.124.
        documento(c, 42, 0, 100, 16, 0, 80, 12.8, 0, 42);
        documento(c, 43, 40, 10, 16, 0, 10, 0, 0);
        documento(c, 44, 0, 110, 9, 0, 100, 9, 0);
        documento(c, 45, 0, 2750.124, 16, 0, 0, 0, 0);
        c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, dcto, tipo_iva, porc_iva, id_cod_alm) "
                   "VALUES ('FA', 42, 'A', 2, 50, 10, 'G', 16, 1), ('FA', 42, 'A', 1, 20, 0, 'E', 0, 1)");
        c.ejecutar("INSERT INTO factura_igtf (fi_id, fi_td, fi_nro, fi_porc, fi_monto, fi_adic) VALUES (2, 'FA', 42, 3, "
                   "100, 3), (1, 'FA', 42, 5, 10, 0)");

        const Sesion& s = sesion();
        const QString q = construir_consulta_impresion_ventas({s.dialecto_top_1, s.dialecto_limit_1, s.dialecto_concat_abre,
                                                                s.dialecto_concat_separador, s.dialecto_concat_cierra,
                                                                s.dialecto_funcion_si});
        Recordset rs;
        rs.abrir("SELECT " + q + " WHERE encventa.tipo_doc = 'FA' ORDER BY encventa.tipo_doc, encventa.numero");

        // 42
        QCOMPARE(rs.entero("numero"), 42);
        QCOMPARE(rs.texto("total_en_letras"), QString());
        QCOMPARE(rs.texto("r1"), QStringLiteral("V"));
        QCOMPARE(rs.texto("condicion"), QStringLiteral("Contado"));  // the first of the two
        QCOMPARE(rs.texto("nombre_vendedor"), QStringLiteral("Rosa Paz"));
        QCOMPARE(rs.texto("cedula_chofer"), QStringLiteral("V 123"));
        QCOMPARE(rs.texto("destino"), QStringLiteral("Maracay Aragua"));
        QCOMPARE(rs.texto("cod_zona"), QString());  // the contract's zone: no contract
        QCOMPARE(rs.texto("moneda"), QStringLiteral("BS."));
        QCOMPARE(rs.doble("total_dl"), 0.0);
        QCOMPARE(rs.doble("total_bs"), 100.0);
        QCOMPARE(rs.doble("tcajas"), 3.0);
        QCOMPARE(rs.doble("tbotellas"), 6.0);
        QCOMPARE(rs.doble("tpeso"), 4.5);
        QCOMPARE(rs.doble("item_dcto"), 10.0);
        QCOMPARE(rs.doble("subtotal_item_dcto"), 120.0);
        QCOMPARE(rs.doble("base_item_dcto"), 90.0);
        QCOMPARE(rs.doble("exec_item_dcto"), 20.0);
        QCOMPARE(rs.doble("iva_item_dcto"), 14.4);
        QCOMPARE(rs.doble("total_item_dcto"), 124.4);
        QCOMPARE(rs.texto("almacen_principal"), QStringLiteral("Principal"));
        QCOMPARE(rs.texto("placa2"), QStringLiteral("XY9"));
        QCOMPARE(rs.texto("nombre_medico"), QString());
        QCOMPARE(rs.doble("monto_igtf"), 3.0);
        QCOMPARE(rs.doble("pagado_igtf"), 110.0);
        QCOMPARE(rs.doble("total_igtf"), 103.0);
        QCOMPARE(rs.doble("porc_igtf"), 3.0);
        QCOMPARE(rs.texto("fecha_personal"), QStringLiteral("00042"));
        QCOMPARE(rs.texto("numeroa2"), QStringLiteral("0000000042"));
        QCOMPARE(rs.texto("num_doca"), QStringLiteral("000042"));
        QCOMPARE(rs.doble("total_doca"), 100.0);
        QCOMPARE(rs.entero("dia_mes"), 3);

        rs.siguiente();  // 43: factor 40
        QCOMPARE(rs.texto("moneda"), QStringLiteral("USD"));
        QCOMPARE(rs.texto("moneda_st_bs"), QStringLiteral("BS."));
        QCOMPARE(rs.doble("total_bs"), 400.0);
        QCOMPARE(rs.doble("total_dl"), 0.25);

        rs.siguiente();  // 44: piva 9, no reduced rate, no lines
        QCOMPARE(rs.doble("Iva_doc"), 12.0);
        QCOMPARE(rs.doble("piva_dscto"), 3.0);
        QCOMPARE(rs.doble("tiva_tmp"), 12.0);
        QCOMPARE(rs.doble("tiva_dscto"), -(12.0 - 9.0));
        QVERIFY(rs.nulo("tcajas"));
        QCOMPARE(rs.doble("total_cantidad"), 0.0);
        QCOMPARE(rs.texto("almacen_principal"), QStringLiteral("Sin Almacén"));

        rs.siguiente();  // 45
        QCOMPARE(rs.doble("total_dolar"), 2750.12);
        rs.siguiente();
        QVERIFY(rs.eof());
    }
};

MORVEL_TEST_DB(PruebaConsultaImpresion)

#include "prueba_consulta_impresion.moc"
