// The stored procedures of a company database: on MariaDB the procedures the start-up list
// creates, on SQLite the program's own routines; the same results on both.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "schema/actualizacion.h"
#include "core/db/procedimientos.h"
#include "tests/schema/apoyo_estructura.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <memory>

using namespace morvel;

namespace {

int entero(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? -1 : rs.campo(0).toInt();
}

QString texto(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? QString() : rs.campo(0).toString();
}

ClaveMultimoneda venta(int numero)
{
    return {QStringLiteral("Ventas"), QStringLiteral("FV"), QString(), numero, QString(), QVariant()};
}

// The currency database of the server (MariaDB) or attached as "monedas" (SQLite), with two
// currencies. The conversion function is the server's; this one follows the program's rule.
void preparar_monedas(Conexion& c)
{
    if (c.es_sqlite()) {
        c.ejecutar(QStringLiteral("ATTACH DATABASE ? AS monedas"), {QDir(prueba::carpeta_temporal()).filePath(QStringLiteral("monedas.db"))});
        c.ejecutar(QStringLiteral("CREATE TABLE IF NOT EXISTS monedas.moneda (mon_id INTEGER PRIMARY KEY, mon_des TEXT, mon_sim TEXT)"));
        c.ejecutar(QStringLiteral("INSERT OR REPLACE INTO monedas.moneda VALUES (2, 'Dólar', '$'), (3, 'Euro', '€')"));
        return;
    }
    c.ejecutar(QStringLiteral("CREATE DATABASE IF NOT EXISTS monedas"));
    c.ejecutar(QStringLiteral("CREATE TABLE IF NOT EXISTS monedas.moneda (mon_id int(10) NOT NULL PRIMARY KEY, "
                              "mon_des varchar(50) NOT NULL, mon_sim varchar(5) NOT NULL) DEFAULT CHARSET=utf8mb4"));
    c.ejecutar(QStringLiteral("REPLACE INTO monedas.moneda (mon_id, mon_des, mon_sim) VALUES (2, 'Dólar', '$'), (3, 'Euro', '€')"));
    c.intentar(QStringLiteral(
        "CREATE FUNCTION IF NOT EXISTS monedas.fMultimoneda(tasa double, palabra varchar(10), monto double) RETURNS double "
        "DETERMINISTIC RETURN IF(tasa > 0, IF(BINARY palabra = 'Multiplica', monto * tasa, monto / tasa), monto)"));
}

}  // namespace

class PruebaProcedimientos : public QObject {
    Q_OBJECT
    std::unique_ptr<prueba::EmpresaPrueba> empresa_;
    Conexion& c() { return empresa_->conexion(); }

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<prueba::EmpresaPrueba>();
        prueba::crear_empresa_antigua(c());
        QVERIFY(actualizar_estructura_empresa(c()).completa);
        QVERIFY(actualizar_esquema_inicio(c()).completa);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void tasas_por_documento()
    {
        const QDate hoy(2024, 3, 1);
        registrar_multimonedas(c(), venta(10), hoy, 2, QStringLiteral("Multiplica"), 36.5);
        const QString id = texto(c(), QStringLiteral("SELECT id FROM multimonedas WHERE nro_fv = 10 AND mm_con = 2"));
        QCOMPARE(id.size(), 36);
        // the same keys and currency again: one row, with a new id
        registrar_multimonedas(c(), venta(10), hoy, 2, QStringLiteral("Multiplica"), 37);
        QCOMPARE(entero(c(), QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE nro_fv = 10")), 1);
        QVERIFY(texto(c(), QStringLiteral("SELECT id FROM multimonedas WHERE nro_fv = 10")) != id);
        QCOMPARE(texto(c(), QStringLiteral("SELECT mm_valor FROM multimonedas WHERE nro_fv = 10")).toDouble(), 37.0);
        registrar_multimonedas(c(), venta(10), hoy, 3, QStringLiteral("Divide"), 0.5);
        registrar_multimonedas(c(), venta(11), hoy, 2, QStringLiteral("Multiplica"), 36);
        QCOMPARE(entero(c(), QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE nro_fv = 10")), 2);
        // currency 0 replaces the rows of every currency of that document only
        registrar_multimonedas(c(), venta(10), hoy, 0, QStringLiteral("Multiplica"), 1);
        QCOMPARE(entero(c(), QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE nro_fv = 10")), 1);
        QCOMPARE(entero(c(), QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE nro_fv = 11")), 1);

        // other modules by movement id; a negative currency deletes nothing
        const ClaveMultimoneda dep{QStringLiteral("Depreciacion"), QStringLiteral("DP"), QStringLiteral("7"), QVariant(), QString(), 70};
        registrar_multimonedas(c(), dep, hoy, 2, QStringLiteral("Multiplica"), 40);
        eliminar_multimonedas(c(), dep, hoy, -1);
        QCOMPARE(entero(c(), QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE modulo = 'Depreciacion'")), 1);
        ClaveMultimoneda otro = dep;
        otro.id_mov = 71;
        eliminar_multimonedas(c(), otro, hoy, 0);
        QCOMPARE(entero(c(), QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE modulo = 'Depreciacion'")), 1);
        eliminar_multimonedas(c(), dep, hoy, 0);
        QCOMPARE(entero(c(), QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE modulo = 'Depreciacion'")), 0);
    }

    void valores_en_cada_moneda()
    {
        preparar_monedas(c());
        const QDate hoy(2024, 3, 1);
        registrar_multimonedas(c(), venta(20), hoy, 2, QStringLiteral("Multiplica"), 36.5);
        registrar_multimonedas(c(), venta(20), hoy, 3, QStringLiteral("Divide"), 0.5);
        QList<ValorMultimoneda> v = consultarMMValor(c(), venta(20), 100, 0);
        QCOMPARE(v.size(), 2);
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.mon_id < b.mon_id; });
        QCOMPARE(v[0].mon_sim, QStringLiteral("$"));
        QCOMPARE(v[0].mon_des, QStringLiteral("Dólar"));
        QCOMPARE(v[0].valor, 3650.0);
        QCOMPARE(v[1].valor, 200.0);
        QCOMPARE(consultarMMValor(c(), venta(20), 100, 3).size(), 1);
        QVERIFY(consultarMMValor(c(), venta(21), 100, 0).isEmpty());
        // "Depreciacion" rows are read by type and number
        const ClaveMultimoneda dep{QStringLiteral("Depreciacion"), QStringLiteral("DP"), QStringLiteral("8"), QVariant(), QString(), 80};
        registrar_multimonedas(c(), dep, hoy, 2, QStringLiteral("Multiplica"), 10);
        ClaveMultimoneda por_documento = dep;
        por_documento.id_mov = 999;
        QCOMPARE(consultarMMValor(c(), por_documento, 5, 0).size(), 1);
        QCOMPARE(convertir_multimoneda(0, QStringLiteral("Multiplica"), 5), 5.0);
    }

    void niveles_de_recalculo()
    {
        QVERIFY(trae_recalculo(c(), 0).isEmpty());
        crear_recalculo(c(), 0, QStringLiteral("Mayor"), 2);
        crear_recalculo(c(), 0, QStringLiteral("Detal"), 1);
        QList<NivelRecalculo> n = trae_recalculo(c(), 0);
        QCOMPARE(n.size(), 2);
        QCOMPARE(n[0].rec_desc, QStringLiteral("Detal"));
        const int mayor = n[1].rec_id;
        crear_recalculo(c(), mayor, QStringLiteral("Mayorista"), 3);
        crear_recalculo(c(), 999, QStringLiteral("Nada"), 9);
        n = trae_recalculo(c(), mayor);
        QCOMPARE(n.size(), 1);
        QCOMPARE(n[0].rec_desc, QStringLiteral("Mayorista"));
        QCOMPARE(n[0].rec_nivel, 3);
        QCOMPARE(trae_recalculo(c(), 0).size(), 2);
    }

    void beneficiario_de_un_movimiento()
    {
        c().ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, beneficiario, tipo, codcli) VALUES (7, 'P1', 'VIEJO', 'V', '1')"));
        c().ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, id_mov_be, beneficiario, tipo, codcli) VALUES (8, 7, 'VIEJO', 'V', '1')"));
        c().ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, beneficiario) VALUES (9, 'P9', 'OTRO')"));
        actualizar_beneficiario(c(), 7, 1, QStringLiteral("J"), QStringLiteral("123"), QStringLiteral("J123"), 0, 0, QStringLiteral("NUEVO"));
        for (const char* sql : {"SELECT CONCAT(tipo_benef, '|', tipo, '|', codcli, '|', codprov, '|', beneficiario) FROM enc_cxp WHERE id_mov = 7",
                                "SELECT CONCAT(tipo_benef, '|', tipo, '|', codcli, '|', codprov, '|', beneficiario) FROM enc_cxc WHERE id_mov = 8"})
            QCOMPARE(texto(c(), QString::fromLatin1(sql)), QStringLiteral("1|||J123|NUEVO"));
        QCOMPARE(texto(c(), QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = 9")), QStringLiteral("OTRO"));
        // a payee class outside 0 to 3 is refused and changes nothing
        QVERIFY_THROWS_EXCEPTION(ErrorBD, actualizar_beneficiario(c(), 7, 5, QString(), QString(), QString(), 0, 0, QStringLiteral("X")));
        QCOMPARE(texto(c(), QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = 7")), QStringLiteral("NUEVO"));
        actualizar_beneficiario(c(), 7, 2, QString(), QString(), QString(), 44, 0, QStringLiteral("TRABAJADOR"));
        QCOMPARE(entero(c(), QStringLiteral("SELECT id_trabajador FROM enc_cxc WHERE id_mov = 8")), 44);
    }

    void ventas_con_retencion_de_un_cliente()
    {
        QCOMPARE(sp_esConsolidado(c(), QStringLiteral("J"), QStringLiteral("500")), 0);
        c().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, porc_ret_iva) VALUES "
                                    "('FV', 500, 'J', '500', 75), ('FV', 501, 'J', '500', 0), ('FV', 502, 'V', '500', 100)"));
        QCOMPARE(sp_esConsolidado(c(), QStringLiteral("J"), QStringLiteral("500")), 1);
    }

    // The monthly VAT summaries exist on the server only (no routine of the program calls them).
    void resumenes_mensuales_del_servidor()
    {
        if (c().es_sqlite())
            QSKIP("server procedures only");
        c().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_fiscal, td_ne) VALUES ('FX', 'Factura', -1, 0)"));
        c().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_iva, descuento, porc_ret_iva) "
                                    "VALUES ('FX', 900, 'V', '1', '2024-05-10 10:00:00', '2024-05-12', 0, 75)"));
        c().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, porc_iva, dcto) VALUES "
                                    "('FX', 900, 'A', 2, 50, 16, 0), ('FX', 900, 'B', 1, 30, 0, 0)"));
        Recordset rs;
        rs.abrir(c(), QStringLiteral("CALL IVA_MENSUAL_VTAS('2024-05-01', '2024-05-31', 'FX')"));
        QStringList filas;
        for (; !rs.eof(); rs.siguiente())
            filas.append(QStringLiteral("%1|%2|%3|%4").arg(rs.texto(QStringLiteral("texto"))).arg(rs.doble(QStringLiteral("base")))
                             .arg(rs.doble(QStringLiteral("iva"))).arg(rs.doble(QStringLiteral("retencion"))));
        rs.cerrar();
        filas.sort();
        QCOMPARE(filas, (QStringList{QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:|30|0|0"),
                                     QStringLiteral("Ventas interna afectadas solo por alicuota general 16.00%|100|16|12")}));
        rs.abrir(c(), QStringLiteral("CALL IVA_MENSUAL_CPRAS('2024-05-01', '2024-05-31', '')"));
        QVERIFY(rs.eof());
    }

    void hueco_en_las_facturas()
    {
        c().ejecutar(QStringLiteral("DELETE FROM encventa"));
        c().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli) VALUES "
                                    "('FV', 1, 'V', '1'), ('FV', 2, 'V', '1'), ('FV', 3, 'V', '1'), ('NE', 2, 'V', '1')"));
        c().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero) VALUES (1, 'FV', 2), (1, 'NE', 2)"));
        c().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_doc, mi_nro_fv) VALUES (1, 1, 'FV', 3)"));
        ActualizarFactura(c(), 10);
        QCOMPARE(entero(c(), QStringLiteral("SELECT SUM(numero) FROM encventa WHERE tipo_doc = 'FV'")), 6);
        ActualizarFactura(c(), 2);
        QCOMPARE(entero(c(), QStringLiteral("SELECT SUM(numero) FROM encventa WHERE tipo_doc = 'FV'")), 1 + 3 + 4);
        QCOMPARE(entero(c(), QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'NE'")), 2);
        QCOMPARE(entero(c(), QStringLiteral("SELECT numero FROM ren_cxc WHERE tipo_doc = 'FV'")), 3);
        QCOMPARE(entero(c(), QStringLiteral("SELECT numero FROM ren_cxc WHERE tipo_doc = 'NE'")), 2);
        QCOMPARE(entero(c(), QStringLiteral("SELECT mi_nro_fv FROM enc_mov_inv")), 4);
    }
};

MORVEL_TEST_DB(PruebaProcedimientos)
#include "prueba_procedimientos.moc"
