// The rules of a sales document without the database or the window: the cell formulas of a
// line, the totals with exempt and taxed lines and a document discount (IVA per rate), the
// decree rate, the stock cut and discount ceiling of line entry, the line checks, and the lines
// model (one line recomputed per edit, locks, column widths).
#include "sales/documento_venta.h"
#include "sales/modelo_renglones_venta.h"
#include "tests/support/morvel_test.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

using namespace morvel;

class PruebaReglasVenta : public QObject {
    Q_OBJECT
private slots:
    void formulas_renglon_data()
    {
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<double>("precio");
        QTest::addColumn<double>("descuento");
        QTest::addColumn<double>("tasa");
        QTest::addColumn<bool>("exactos");
        QTest::addColumn<double>("iva_unidad");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("iva");
        QTest::addColumn<double>("total");
        QTest::newRow("gravada con descuento") << 2.0 << 100.0 << 10.0 << 16.0 << false << 0.0 << 180.0 << 28.8 << 208.8;
        QTest::newRow("exenta") << 3.0 << 10.0 << 0.0 << 0.0 << false << 0.0 << 30.0 << 0.0 << 30.0;
        QTest::newRow("tasa reducida") << 1.5 << 20.0 << 0.0 << 8.0 << false << 0.0 << 30.0 << 2.4 << 32.4;
        QTest::newRow("precios exactos") << 3.0 << 10.40 << 0.0 << 16.0 << true << 1.66 << 31.2 << 4.8 << 36.0;
        QTest::newRow("exactos con descuento") << 3.0 << 10.40 << 10.0 << 16.0 << true << 1.66 << 28.08 << 7.92 << 36.0;
        // the grid's ROUND: a half goes away from zero
        QTest::newRow("exactos media unidad") << 1.0 << 2.0 << 0.0 << 25.0 << true << 0.5 << 2.0 << 1.0 << 3.0;
        QTest::newRow("exactos media unidad negativa") << -1.0 << 2.0 << 0.0 << 25.0 << true << 0.5 << -2.0 << -1.0 << -3.0;
    }
    void formulas_renglon()
    {
        QFETCH(double, cantidad);
        QFETCH(double, precio);
        QFETCH(double, descuento);
        QFETCH(double, tasa);
        QFETCH(bool, exactos);
        QFETCH(double, iva_unidad);
        QFETCH(double, subtotal);
        QFETCH(double, iva);
        QFETCH(double, total);
        RenglonVenta r;
        r.cantidad = cantidad;
        r.precio = precio;
        r.descuento = descuento;
        r.porc_iva = tasa;
        r.iva_unidad = iva_unidad;
        calcular_renglon(r, exactos);
        QCOMPARE(qRound64(r.subtotal * 1e6), qRound64(subtotal * 1e6));
        QCOMPARE(qRound64(r.iva * 1e6), qRound64(iva * 1e6));
        QCOMPARE(qRound64(r.total * 1e6), qRound64(total * 1e6));
    }

    void textos_e_iva_unidad()
    {
        QCOMPARE(formula_renglon(col_venta::Subtotal, 7, false), QStringLiteral("E7*(F7-(F7*H7)/100)"));
        QCOMPARE(formula_renglon(col_venta::Iva, 7, false), QStringLiteral("(I7*M7)/100"));
        QCOMPARE(formula_renglon(col_venta::Total, 7, false), QStringLiteral("I7+J7"));
        QCOMPARE(formula_renglon(col_venta::Iva, 7, true), QStringLiteral("(K7-I7)"));
        QCOMPARE(formula_renglon(col_venta::Total, 7, true), QStringLiteral("ROUND(E7*(Q7+F7),0)"));
        // column 17 rounds halves to the even digit
        QCOMPARE(iva_unidad_renglon(1.25, 10, 2), 0.12);
        QCOMPARE(iva_unidad_renglon(3.75, 10, 2), 0.38);
        QCOMPARE(iva_unidad_renglon(-3.75, 10, 2), 0.38);
    }

    void totales_con_descuento()
    {
        TasasIva tasas;
        tasas.fijar(QStringLiteral("A"), 16);
        tasas.fijar(QStringLiteral("B"), 8);
        auto l = [](double q, double p, const QString& letra, double t) {
            RenglonVenta r;
            r.cantidad = q;
            r.precio = p;
            r.tipo_iva = letra;
            r.porc_iva = t;
            calcular_renglon(r, false);
            return r;
        };
        const std::vector<RenglonVenta> lineas{l(1, 100, "A", 16), l(2, 50, "B", 8), l(1, 30, "E", 0)};
        EntradaTotales e;
        TotalesVenta t = calcular_totales_venta(lineas, e, tasas);
        QCOMPARE(t.bruto, 230.0);
        QCOMPARE(t.base, 200.0);
        QCOMPARE(t.exento, 30.0);
        QCOMPARE(t.total, 254.0);
        QCOMPARE(t.descuento, 0.0);
        // Two rates: the IVA of each on its own base.
        QCOMPARE(t.iva, 24.0);

        // 10 %: exempt and base reduced; the IVA of each rate on its own discounted base
        // (90 × 16 % + 90 × 8 %), not the whole base at the last line's rate.
        e.porcentaje_descuento = 10;
        e.porcentaje_retencion_iva = 75;
        e.igtf_adicional = 3.5;
        t = calcular_totales_venta(lineas, e, tasas);
        QCOMPARE(t.descuento, 23.0);
        QCOMPARE(t.exento, 27.0);
        QCOMPARE(t.base, 180.0);
        QCOMPARE(t.iva, 21.6);
        QCOMPARE(t.total, 228.6);
        QCOMPARE(t.retencion_iva, 16.2);
        QCOMPARE(t.total_igtf, 232.1);

        // All exempt: base and IVA 0, total the discounted exempt amount.
        t = calcular_totales_venta({l(1, 30, "E", 0)}, e, tasas);
        QCOMPARE(t.base, 0.0);
        QCOMPARE(t.iva, 0.0);
        QCOMPARE(t.total, 27.0);

        // Exact prices: the IVA of the pass (sum of the lines' IVA cells) stays after a discount.
        RenglonVenta x;
        x.cantidad = 3;
        x.precio = 10.40;
        x.tipo_iva = "A";
        x.porc_iva = 16;
        x.iva_unidad = 1.66;
        calcular_renglon(x, true);
        EntradaTotales ex;
        ex.precios_exactos = true;
        ex.porcentaje_descuento = 10;
        t = calcular_totales_venta({x}, ex, tasas);
        QCOMPARE(t.iva, 4.8);
        QCOMPARE(t.base, 28.08);
        QCOMPARE(t.total, 32.88);

        // The sales form takes each line amount as its grid shows it: three lines of 0,335 show
        // 0,34 each, a base of 1,02 (exempt too); taken as computed (the surgery detail) the base's
        // sum of 1,005 is rounded once.
        for (const char* letra : {"A", "E"}) {
            const RenglonVenta c = l(1, 0.335, QString::fromLatin1(letra), letra[0] == 'A' ? 16 : 0);
            const std::vector<RenglonVenta> tres{c, c, c};
            EntradaTotales mostrado;
            mostrado.decimales_renglon = 2;
            const TotalesVenta s = calcular_totales_venta(tres, mostrado, tasas);
            QCOMPARE(letra[0] == 'A' ? s.base : s.exento, 1.02);
            QCOMPARE(s.total, letra[0] == 'A' ? 1.18 : 1.02);
            if (letra[0] == 'A')
                QVERIFY(calcular_totales_venta(tres, EntradaTotales{}, tasas).base < 1.02);
        }
    }

    void decreto_y_reducido()
    {
        QCOMPARE(tasa_con_decreto("A", 16, 1, 2000000, true), 13.0);
        QCOMPARE(tasa_con_decreto("A", 16, 1, 2000000.01, true), 11.0);
        QCOMPARE(tasa_con_decreto("A", 16, 1, -2500000, true), 11.0);
        QCOMPARE(tasa_con_decreto("A", 16, 2, 2500000, true), 16.0);
        QCOMPARE(tasa_con_decreto("B", 8, 1, 2500000, true), 8.0);
        TasasIva tasas;
        tasas.fijar("A", 16);
        tasas.fijar("B", 8);
        tasas.fijar("C", 27);
        RenglonVenta b;
        b.cantidad = 2;
        b.precio = 50;
        b.tipo_iva = "B";
        RenglonVenta c = b;
        c.tipo_iva = "C";
        const ResumenReducido r = resumen_iva_reducido({b, c}, 16, tasas);
        QCOMPARE(r.base, 100.0);
        QCOMPARE(r.iva, 8.0);
        QCOMPARE(r.porcentaje, 27.0);  // the last such line's rate, as stored
        QCOMPARE(resumen_iva_reducido({c}, 16, tasas).porcentaje, 0.0);
    }

    void entrada_de_linea()
    {
        QCOMPARE(cantidad_permitida(5, 3, false), 3.0);
        QCOMPARE(cantidad_permitida(5, -2, false), 0.0);
        QCOMPARE(cantidad_permitida(5, 3, true), 5.0);
        QCOMPARE(cantidad_permitida(3, 3, false), 3.0);
        QCOMPARE(descuento_permitido(15, 10), 10.0);
        QCOMPARE(descuento_permitido(15, 0), 15.0);
        QCOMPARE(descuento_permitido(10, 10), 10.0);
        QCOMPARE(precio_desde_total(116, 16, 0, 2), 50.0);
        QCOMPARE(precio_desde_total(116, 16, 0, 0), 100.0);
    }

    void chequeos_de_lineas()
    {
        RenglonVenta a;
        a.codigo = "X";
        a.descripcion = "Caja";
        a.cantidad = 13;
        a.precio = 1;
        a.multiplo = 6;
        RenglonVenta b = a;
        b.codigo = "Y";
        b.cantidad = 12;
        RenglonVenta c = a;
        c.codigo = "Z";
        c.cantidad = 2.5;
        c.multiplo = 2;
        QCOMPARE(articulos_fuera_de_multiplo({a, b, c}), QStringLiteral("X Caja la cantidad (13) no es multiplo de (6)\n"));
        RenglonVenta sin;
        QVERIFY(!articulos_duplicados({a, sin, sin, b}));
        QVERIFY(articulos_duplicados({a, b, a}));
        RenglonVenta cero = b;
        cero.precio = 0;
        cero.descripcion = "Gratis";
        QCOMPARE(articulos_monto_cero({a, cero, cero}), QStringLiteral("Gratis\nGratis\n"));
        std::vector<RenglonVenta> v{a, sin, b};
        v[0].total = 13;
        v[2].total = 0;
        quitar_lineas_vacias(v, false);
        QCOMPARE(v.size(), size_t(2));
        quitar_lineas_vacias(v, true);
        QCOMPARE(v.size(), size_t(1));
    }

    void modelo_de_la_grilla()
    {
        ModeloRenglonesVenta m;
        DisenoGrillaVenta d;
        m.fijar_diseno(d);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(ancho_columna_venta(col_venta::Descripcion, d), 45.5);
        for (int c : {col_venta::Almacen, col_venta::Unidad, col_venta::TipoIva, col_venta::Cajas})
            QCOMPARE(ancho_columna_venta(c, d), 0.0);
        DisenoGrillaVenta todo;
        todo.valida_inventario = todo.centro_costo = todo.reducido = todo.modo_cajas = true;
        QCOMPARE(ancho_columna_venta(col_venta::Descripcion, todo), 25.5);
        QCOMPARE(ancho_columna_venta(col_venta::Almacen, todo), 10.0);
        QCOMPARE(ancho_columna_venta(col_venta::Cajas, todo), 5.0);

        RenglonVenta r;
        r.codigo = "A1";
        r.cantidad = 1;
        r.precio = 100;
        r.porc_iva = 16;
        r.id_renglon = 57;
        m.fijar_renglon(0, r);
        m.agregar_renglon();
        RenglonVenta otro = r;
        otro.id_renglon = 0;
        m.fijar_renglon(1, otro);
        QSignalSpy editada(&m, &ModeloRenglonesVenta::celda_editada);
        QSignalSpy cambios(&m, &QAbstractItemModel::dataChanged);
        QVERIFY(m.setData(m.index(1, col_venta::Cantidad - 1), QStringLiteral("2,5")));
        QCOMPARE(m.renglon(1).subtotal, 250.0);
        QCOMPARE(m.renglon(1).total, 290.0);
        QCOMPARE(m.texto(col_venta::Total, 1), QStringLiteral("290,00"));
        QCOMPARE(editada.size(), 1);
        QCOMPARE(editada.first().at(0).toInt(), int(col_venta::Cantidad));
        // only that line changed
        QCOMPARE(cambios.size(), 1);
        QCOMPARE(cambios.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(m.renglon(0).total, 116.0);

        // a refilled row keeps its stored line id
        RenglonVenta nuevo;
        nuevo.codigo = "B1";
        m.fijar_renglon(0, nuevo);
        QCOMPARE(m.renglon(0).id_renglon, 57);

        // locks: read-only columns, quantities of a posted document, exact prices
        QVERIFY(!(m.flags(m.index(0, col_venta::Subtotal - 1)) & Qt::ItemIsEditable));
        QVERIFY(m.flags(m.index(0, col_venta::Cantidad - 1)) & Qt::ItemIsEditable);
        m.bloquear_cantidades(true);
        QVERIFY(!(m.flags(m.index(0, col_venta::Cantidad - 1)) & Qt::ItemIsEditable));
        QVERIFY(!m.setData(m.index(0, col_venta::Cantidad - 1), 9.0));
        DisenoGrillaVenta exactos;
        exactos.precios_exactos = true;
        m.fijar_diseno(exactos);
        QVERIFY(!(m.flags(m.index(0, col_venta::Precio - 1)) & Qt::ItemIsEditable));
        QVERIFY(!(m.flags(m.index(0, col_venta::Total - 1)) & Qt::ItemIsEditable));
        QCOMPARE(m.headerData(col_venta::Unidad - 1, Qt::Horizontal).toString(), QStringLiteral("Unidad"));

        // the locked price cell: light grey in the locked exact-prices column, the light 3-D colour
        // under the client's classification, its own background when only blocked for the user
        const auto fondo = [&m](const DisenoGrillaVenta& d) {
            m.fijar_diseno(d);
            return m.data(m.index(0, col_venta::Precio - 1), Qt::BackgroundRole).value<QBrush>().color();
        };
        DisenoGrillaVenta clasificacion, bloqueados;
        clasificacion.precio_clasificacion = true;
        bloqueados.precios_bloqueados = true;
        QCOMPARE(fondo(exactos), QColor(192, 192, 192));
        QCOMPARE(fondo(clasificacion), QGuiApplication::palette().color(QPalette::Midlight));
        m.fijar_diseno(bloqueados);
        QVERIFY(!m.data(m.index(0, col_venta::Precio - 1), Qt::BackgroundRole).isValid());
        QVERIFY(!(m.flags(m.index(0, col_venta::Precio - 1)) & Qt::ItemIsEditable));
    }
};

MORVEL_TEST(PruebaReglasVenta)

#include "prueba_reglas_venta.moc"
