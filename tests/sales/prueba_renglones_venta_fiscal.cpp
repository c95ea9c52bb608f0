// The lines of the fiscal-printer sales form: the two line formulas, a typed amount turned back
// into a price, the locks, loading more than 50 lines, and the document totals.

#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "inventory/existencia_fecha.h"
#include "sales/renglones_venta_fiscal.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

RenglonVentaFiscal renglon(double cantidad, double precio, double descuento, const QString& letra, double porc_iva)
{
    RenglonVentaFiscal r;
    r.codigo = r.codigo_articulo = QStringLiteral("A1");
    r.cantidad = cantidad;
    r.precio = precio;
    r.descuento = descuento;
    r.letra = letra;
    r.porc_iva = porc_iva;
    return r;
}

}  // namespace

class PruebaRenglonesVentaFiscal : public QObject {
    Q_OBJECT
private slots:
    void formulas_y_bloqueos() {
        ModeloRenglonesVentaFiscal m;
        QCOMPARE(m.rowCount(), 50);
        QCOMPARE(m.columnCount(), 24);
        m.renglon(0) = renglon(2, 50, 10, QStringLiteral("A"), 16);
        QCOMPARE(m.data(m.index(0, kVfNeto)).toDouble(), 90.0);
        QCOMPARE(m.data(m.index(0, kVfTotal)).toDouble(), 104.4);
        // the formulas follow D, E, F and J
        QVERIFY(m.setData(m.index(0, kVfCantidad), 4));
        QCOMPARE(m.data(m.index(0, kVfNeto)).toDouble(), 180.0);
        QVERIFY(m.setData(m.index(0, kVfPorcIva), 8));
        QCOMPARE(m.data(m.index(0, kVfTotal)).toDouble(), 194.4);
        // a typed amount with IVA becomes the unit price
        m.renglon(1) = renglon(2, 0, 0, QStringLiteral("A"), 16);
        QVERIFY(m.setData(m.index(1, kVfTotal), 116));
        QCOMPARE(m.renglon(1).precio, 50.0);
        QCOMPARE(precio_desde_total_con_iva(-116, 0, 0, 16), 100.0);  // no quantity counts as 1, the sign dropped
        QCOMPARE(precio_desde_total_con_iva(10, 1, 100, 16), 0.0);

        // locks
        const auto editables = [&](int fila) {
            QString s;
            for (int c = 0; c < 8; ++c)
                s += m.flags(m.index(fila, c)).testFlag(Qt::ItemIsEditable) ? u'1' : u'0';
            return s;
        };
        QCOMPARE(editables(0), QStringLiteral("10010000"));
        m.fijar_permisos(true, false);
        QCOMPARE(editables(0), QStringLiteral("10011011"));
        QCOMPARE(editables(1), QStringLiteral("10011111"));
        m.fijar_permisos(false, true);
        QCOMPARE(editables(0), QStringLiteral("10010100"));
        QVERIFY(!m.flags(m.index(0, kVfLetra)).testFlag(Qt::ItemIsEditable));

        // a document of more than 50 lines loads whole; removing a line keeps 50 rows
        m.fijar_renglones(std::vector<RenglonVentaFiscal>(73, renglon(1, 1, 0, QStringLiteral("E"), 0)));
        QCOMPARE(m.rowCount(), 73);
        m.fijar_renglones({renglon(1, 1, 0, QStringLiteral("E"), 0)});
        QCOMPARE(m.rowCount(), 50);
        m.quitar_renglon(0);
        QCOMPARE(m.rowCount(), 50);
        QVERIFY(m.renglon(0).vacio());
    }

    void totales_del_documento_data() {
        QTest::addColumn<QList<double>>("cantidades");
        QTest::addColumn<QList<double>>("precios");
        QTest::addColumn<QList<double>>("descuentos");
        QTest::addColumn<QStringList>("letras");
        QTest::addColumn<QList<double>>("tasas");
        QTest::addColumn<double>("descuento_doc");
        // subtotal, base, exempt, IVA, total, base B, IVA B, % B
        QTest::addColumn<QList<double>>("esperado");
        QTest::newRow("sin renglones") << QList<double>{} << QList<double>{} << QList<double>{} << QStringList{}
                                       << QList<double>{} << 0.0 << QList<double>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("gravado y exento con descuento del documento")
            << QList<double>{1, 1} << QList<double>{100, 50} << QList<double>{0, 0} << QStringList{"A", "E"}
            << QList<double>{16, 0} << 10.0 << QList<double>{150, 90, 45, 14.4, 149.4, 0, 0, 0};
        QTest::newRow("descuento de renglón y letra B")
            << QList<double>{2, 1} << QList<double>{100, 200} << QList<double>{50, 0} << QStringList{"B", "A"}
            << QList<double>{8, 16} << 0.0 << QList<double>{300, 300, 0, 40, 340, 100, 8, 8};
        QTest::newRow("tasa del decreto (D) y una b minúscula que no es B")
            << QList<double>{1, 1} << QList<double>{100, 100} << QList<double>{0, 0} << QStringList{"D", "b"}
            << QList<double>{10, 8} << 0.0 << QList<double>{200, 100, 0, 18, 118, 0, 0, 0};
    }
    void totales_del_documento() {
        EmpresaPrueba e(Esquema::Completa);
        e.conexion().ejecutar(QStringLiteral("DELETE FROM iva"));
        e.conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('B', ?, 9), ('B', ?, 8)"),
                              {QDate(2020, 1, 1), QDate(2025, 1, 1)});
        QFETCH(QList<double>, cantidades);
        QFETCH(QList<double>, precios);
        QFETCH(QList<double>, descuentos);
        QFETCH(QStringList, letras);
        QFETCH(QList<double>, tasas);
        QFETCH(double, descuento_doc);
        QFETCH(QList<double>, esperado);
        std::vector<RenglonVentaFiscal> lineas(50);  // empty lines count nothing
        for (int i = 0; i < cantidades.size(); ++i)
            lineas[size_t(i)] = renglon(cantidades[i], precios[i], descuentos[i], letras[i], tasas[i]);
        const TotalesVentaFiscal t = calcular_totales_documento(lineas, descuento_doc, QDate(2025, 3, 10));
        const QList<double> obtenido{t.subtotal_renglones, t.base_imponible, t.total_exento, t.total_iva,
                                     t.total_general, t.base_letra_b, t.iva_letra_b, t.porcentaje_iva_b};
        for (int i = 0; i < obtenido.size(); ++i)
            QVERIFY2(qFuzzyCompare(1 + obtenido[i], 1 + esperado[i]),
                     qPrintable(QStringLiteral("%1: %2 <> %3").arg(i).arg(obtenido[i]).arg(esperado[i])));
    }

    void item_del_tipo_de_documento() {
        // a long code is never cut, whatever part of the form reads it
        const QString item = item_tipo_documento_fiscal(QStringLiteral("FACTURAS DE MOSTRADOR 2026"), true);
        QCOMPARE(codigo_item_tipo_documento(item), QStringLiteral("FACTURAS DE MOSTRADOR 2026"));
        QVERIFY(numeracion_automatica_item(item));
        const QString manual = item_tipo_documento_fiscal(QStringLiteral("FC"), false);
        QCOMPARE(codigo_item_tipo_documento(manual), QStringLiteral("FC"));
        QVERIFY(!numeracion_automatica_item(manual));
        QCOMPARE(codigo_item_tipo_documento(QStringLiteral("NE")), QStringLiteral("NE"));
        QVERIFY(!numeracion_automatica_item(QStringLiteral("NE")));
    }

    void descuento_del_cliente() {
        bool excedido = false;
        QCOMPARE(limitar_descuento_cliente(15, 10, &excedido), 10.0);
        QVERIFY(excedido);
        QCOMPARE(limitar_descuento_cliente(15, 0, &excedido), 15.0);  // no maximum: anything goes
        QVERIFY(!excedido);
        double p = -1;
        QVERIFY(porcentaje_desde_monto_descuento(10, 30, p));
        QCOMPARE(p, 33.33);
        QVERIFY(!porcentaje_desde_monto_descuento(10, 0, p));
    }

    void articulo_y_precio() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET codigo_barra = '7590001', caracteristica = 'Harina 1 kg', dcto = 5, "
                                  "factor = 2, factor2 = 3, factor3 = 4, factor4 = 5, sel_precio = 2 WHERE codigo = 'A1'"));
        ArticuloPrecioFiscal a;
        QVERIFY(!buscar_articulo_precio(QStringLiteral("NADA"), 1, 1, false, 40, 0, kHoy, a));
        QVERIFY(buscar_articulo_precio(QStringLiteral("7590001"), 1, 1, false, 40, 0, kHoy, a));
        QCOMPARE(a.descripcion, QStringLiteral("Harina 1 kg"));
        QCOMPARE(a.precio, 100.0);
        QCOMPARE(a.descuento, 5.0);
        QCOMPARE(a.letra, QStringLiteral("A"));
        QCOMPARE(a.porc_iva, 16.0);
        // prices by factor: the client's level first, else the article's own column
        QVERIFY(buscar_articulo_precio(QStringLiteral("A1"), 1, 1, true, 40, 0, kHoy, a));
        QCOMPARE(a.precio, 120.0);
        QVERIFY(buscar_articulo_precio(QStringLiteral("A1"), 1, 4, true, 40, 0, kHoy, a));
        QCOMPARE(a.precio, 200.0);
        c.ejecutar(QStringLiteral("UPDATE articulos SET sel_precio = 7 WHERE codigo = 'A1'"));
        QVERIFY(buscar_articulo_precio(QStringLiteral("A1"), 1, 1, true, 40, 33, kHoy, a));
        QCOMPARE(a.precio, 33.0);
        QCOMPARE(columna_factor_precio(3, 1), 3);
        QCOMPARE(columna_factor_precio(9, 4), 4);
        QCOMPARE(columna_factor_precio(1, 0), 0);
    }

    void documento_guardado_se_carga_entero() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (7, 'CAJA')"));
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, status) "
                                  "VALUES ('FC', 3, 'J', '301234567', ?, 0, 'PENDIENTE')"),
                   {kHoy});
        for (int i = 73; i >= 1; --i)
            c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, dcto, tipo_iva, "
                                      "porc_iva, cod_uni, cod_aux, cant_alm, id_renglon, nro_lote, alerta, requisicion, comision, "
                                      "descontar, dolar_ref) VALUES ('FC', 3, ?, 'Línea', ?, 10, 5, 'A', 16, 1, ?, ?, ?, 'L-1', 1, "
                                      "'R-9', 2, 0, 0.25)"),
                       {i == 1 ? QStringLiteral("S1") : QStringLiteral("A1"), i, i == 1 ? QVariant(7) : QVariant(), i * 12, i});
        const std::vector<RenglonVentaFiscal> r = leer_renglones_venta_fiscal(QStringLiteral("FC"), 3);
        QCOMPARE(r.size(), size_t(73));
        QCOMPARE(r[0].codigo, QStringLiteral("S1"));
        QCOMPARE(r[0].codigo_articulo, QStringLiteral("S1"));
        QCOMPARE(r[0].tipo_articulo, QStringLiteral("Servicio"));
        QCOMPARE(r[0].unidad, QStringLiteral("CAJA"));
        QCOMPARE(r[0].cantidad_almacen, 12.0);
        QCOMPARE(r[0].lote, QStringLiteral("L-1"));
        QCOMPARE(r[0].precio_dolar, 0.25);
        QCOMPARE(r[72].id_renglon, 73);
        QCOMPARE(r[72].unidad, QString());
        QCOMPARE(r[72].neto(), 73 * 10 * 0.95);
        ModeloRenglonesVentaFiscal m;
        m.fijar_renglones(r);
        QCOMPARE(m.rowCount(), 73);

        // a line whose article was deleted since (a company without the key) still comes back, so
        // the next save's totals keep it
        const bool sqlite = c.es_sqlite();
        c.ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        c.ejecutar(QStringLiteral("UPDATE renventa SET codart = 'BORRADO' WHERE tipo_doc = 'FC' AND numero = 3 AND id_renglon = 2"));
        c.ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        const std::vector<RenglonVentaFiscal> sin_articulo = leer_renglones_venta_fiscal(QStringLiteral("FC"), 3);
        QCOMPARE(sin_articulo.size(), size_t(73));
        QCOMPARE(sin_articulo[1].codigo, QStringLiteral("BORRADO"));
        QCOMPARE(sin_articulo[1].tipo_articulo, QString());
        QCOMPARE(sin_articulo[1].neto(), 2 * 10 * 0.95);
    }

    void existencias_unidades_y_kits() {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();  // A1: 10 in Principal; B1: 10 in Sucursal only; S1 a service
        Conexion& c = e.conexion();
        // the cap
        QCOMPARE(validar_cantidad(QStringLiteral("A1"), 15, d.almacen, {}, false), 10.0);
        QCOMPARE(validar_cantidad(QStringLiteral("A1"), 4, d.almacen, {}, false), 4.0);
        QCOMPARE(validar_cantidad(QStringLiteral("B1"), 4, d.almacen, {}, false), 0.0);
        QCOMPARE(validar_cantidad(QStringLiteral("S1"), 15, d.almacen, {}, false), 15.0);
        QCOMPARE(validar_cantidad(QStringLiteral("NO-EXISTE"), 15, d.almacen, {}, false), 15.0);
        QCOMPARE(validar_cantidad(QStringLiteral("A1"), 15, d.almacen, {}, true), 15.0);
        QCOMPARE(limitar_cantidad_existencia(5, -2), 0.0);
        QCOMPARE(limitar_cantidad_existencia(5, 3), 3.0);

        // a box of 12 sold: the stock unit holds 24
        c.ejecutar(QStringLiteral("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES ('A1', 1, 2, 12, 'Multiplica')"));
        QCOMPARE(cantidad_en_unidad_articulo(QStringLiteral("A1"), 2, QStringLiteral("1"), 2), 24.0);
        QCOMPARE(cantidad_en_unidad_articulo(QStringLiteral("A1"), 2, QStringLiteral("1"), 1), 2.0);
        QCOMPARE(cantidad_en_unidad_articulo(QStringLiteral("A1"), 2, QStringLiteral(""), 2), 2.0);

        // a kit of 2 × A1 and 1 × B1, 3 sold from Principal: B1 is short by 3
        articulo_ventas(QStringLiteral("K1"), QStringLiteral("Inventario"), 90, QStringLiteral("A"), d.almacen);
        c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('K1', 'A1', 2), ('K1', 'B1', 1)"));
        RenglonVentaFiscal kit = renglon(3, 90, 0, QStringLiteral("A"), 16);
        kit.codigo = QStringLiteral("K1");
        kit.descripcion = QStringLiteral("Combo");
        const std::vector<FaltanteSubarticulo> f = validar_existencia_subarticulos({kit, RenglonVentaFiscal{}}, d.almacen);
        QCOMPARE(f.size(), size_t(1));
        QCOMPARE(f[0].renglon, QStringLiteral("Combo"));
        QCOMPARE(f[0].codigo, QStringLiteral("B1"));
        QCOMPARE(f[0].descripcion, QStringLiteral("Artículo B1"));
        QCOMPARE(f[0].existencia, -3.0);
        kit.cantidad = 6;  // 12 of A1 now short too
        QCOMPARE(validar_existencia_subarticulos({kit}, d.almacen).size(), size_t(2));
        QVERIFY(validar_existencia_subarticulos({kit}, d.almacen2).size() == 1);  // B1 there, A1 not
        kit.precio = 0;  // a line without price is not examined
        QVERIFY(validar_existencia_subarticulos({kit}, d.almacen).empty());
        QVERIFY(!validar_precio_renglones({kit}));
        QVERIFY(validar_precio_renglones({RenglonVentaFiscal{}}));
        QVERIFY(!tiene_letra_b({kit}));
        kit.letra = QStringLiteral("B");
        QVERIFY(tiene_letra_b({kit}));
    }

    // A stock read as a residue of fractional lines (4,95 summed as 4,9499999999999993, 0 as
    // ±2e-16) is taken at the five decimals of a quantity: the quantity it shows is not cut, and
    // 0,00001 more is still cut to the stock as read.
    void existencia_con_residuo_data() {
        QTest::addColumn<double>("existencia");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<double>("permitida");
        const double bajo = 0.1 + 2.05 + 2.8;  // 4,9499999999999993
        QTest::newRow("4,95 bajo") << bajo << 4.95 << 4.95;
        QTest::newRow("4,95 sobre") << std::nextafter(4.95, 5.0) << 4.95 << 4.95;
        QTest::newRow("4,95001 bajo") << bajo << 4.95001 << bajo;
        QTest::newRow("0 bajo") << -2e-16 << 0.0 << 0.0;
        QTest::newRow("0,00001 sobre 0 bajo") << -2e-16 << 0.00001 << 0.0;
        QTest::newRow("0,00001 sobre 0 alto") << 2e-16 << 0.00001 << 2e-16;
        QTest::newRow("negativa") << -1.5 << 1.0 << 0.0;
    }
    void existencia_con_residuo() {
        QFETCH(double, existencia);
        QFETCH(double, cantidad);
        QFETCH(double, permitida);
        // to the bit (QCOMPARE takes doubles a few units apart for equal)
        QCOMPARE(QString::number(limitar_cantidad_existencia(cantidad, existencia), 'g', 17), QString::number(permitida, 'g', 17));
        QCOMPARE(cantidad_excede_existencia(cantidad, existencia), permitida != cantidad);
    }

    // The components of a kit against their stock summed from fractional lines.
    void subarticulos_con_existencia_fraccionaria() {
        EmpresaPrueba e(Esquema::Iniciada);
        const DatosVentas d = preparar_ventas();
        for (double q : {0.1, 2.05, 2.8}) entrada_ventas(d.almacen, QStringLiteral("B1"), q, 30);
        articulo_ventas(QStringLiteral("K1"), QStringLiteral("Inventario"), 90, QStringLiteral("A"), d.almacen);
        e.conexion().ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('K1', 'B1', 1)"));
        RenglonVentaFiscal kit = renglon(4.95, 90, 0, QStringLiteral("A"), 16);
        kit.codigo = QStringLiteral("K1");
        kit.descripcion = QStringLiteral("Combo");
        QVERIFY(validar_existencia_subarticulos({kit}, d.almacen).empty());
        QCOMPARE(validar_cantidad(QStringLiteral("B1"), 4.95, d.almacen, {}, false), 4.95);
        kit.cantidad = 4.95001;
        const std::vector<FaltanteSubarticulo> f = validar_existencia_subarticulos({kit}, d.almacen);
        QCOMPARE(f.size(), size_t(1));
        QCOMPARE(formatear_decimales(f[0].existencia, 5), QStringLiteral("-0,00001"));
    }
};

MORVEL_TEST_DB(PruebaRenglonesVentaFiscal)
#include "prueba_renglones_venta_fiscal.moc"
