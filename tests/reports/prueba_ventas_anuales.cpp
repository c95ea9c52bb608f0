// Yearly sales and purchases by article and month: the months and year columns of each article,
// credit notes subtracting, annulled, delivery-note and non-fiscal documents left out, the
// "Total General:" formulas, every year one below the other, the purchase dollar rate, and the window.
#include "core/db/conexion.h"
#include "core/db/suma_columna.h"
#include "reports/ventas/frm_vta_anuales.h"
#include "reports/registro_reportes.h"
#include "reports/articulos_anuales.h"
#include "tests/reports/apoyo_ventas.h"

#include <QComboBox>
#include <QScopeGuard>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void compra(const QString& tipo, int numero, const QDate& declaracion, double dolar, const QString& art, double cantidad, double precio,
            const QString& status = QStringLiteral("PENDIENTE")) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                       "subtotal, total, tiva, status, porc_ret_iva, total_islr, porc_ret_islr, ret_stndo, fecha_islr2, dolar, "
                       "tipo_doca, numeroa) VALUES (?, ?, 'P1', 'J', '111', ?, ?, ?, 0, 0, 0, ?, 0, 0, 0, 0, ?, ?, ?, ?)"),
        {tipo, numero, declaracion, declaracion, declaracion, status, declaracion, dolar, tipo, numero});
    sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                       "VALUES (?, ?, 'P1', ?, ?, 'G', ?, ?, 16)"),
        {tipo, numero, art, art, cantidad, precio});
}

// Column of a month's net amount on the sales sheet.
int col(int mes) { return 3 * mes - 1; }

}  // namespace

class PruebaVentasAnuales : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        tipos_venta();
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, cc_compra) VALUES (1, 'A1', 'Arroz', 'I', '5.1'), "
                           "(2, 'A2', 'Harina', 'I', NULL), (3, 'A3', 'Sal', 'I', NULL), (4, 'A4', 'Azucar', 'I', NULL)"));
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('5.1', 'Compras de mercancia')"));
        const auto doc = [](const char* tipo, int n, QDate d, const char* status = "PENDIENTE") {
            Venta v;
            v.tipo_doc = QString::fromLatin1(tipo);
            v.numero = n;
            v.emision = d;
            v.status = QString::fromLatin1(status);
            venta(v);
        };
        doc("X1", 1, QDate(2025, 1, 10));
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 2, 100);        // 200 + 32
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A2"), 1, 50, 0);      // 50
        doc("X1", 2, QDate(2025, 3, 5));
        renglon(QStringLiteral("X1"), 2, QStringLiteral("A1"), 1, 100);        // 100 + 16
        doc("X2", 3, QDate(2025, 3, 20));
        renglon(QStringLiteral("X2"), 3, QStringLiteral("A1"), 1, 40);         // a credit note stored positive: -40 - 6.4
        doc("X1", 4, QDate(2025, 3, 21), "ANULADO");
        renglon(QStringLiteral("X1"), 4, QStringLiteral("A3"), 5, 10);         // only annulled: a row of zeros
        doc("X3", 5, QDate(2025, 3, 22));
        renglon(QStringLiteral("X3"), 5, QStringLiteral("A4"), 1, 999);        // delivery note: never
        doc("X4", 6, QDate(2025, 3, 22));
        renglon(QStringLiteral("X4"), 6, QStringLiteral("A1"), 1, 999);        // non-fiscal: never
        doc("X1", 7, QDate(2024, 12, 31));
        renglon(QStringLiteral("X1"), 7, QStringLiteral("A2"), 3, 10);         // 30 + 4.8
    }
    void cleanupTestCase() { empresa_.reset(); }

    void un_anio() {
        OpcionesAnuales o;
        o.anio = 2025;
        o.titulo = QStringLiteral("Resumen de Ventas Anuales 2025");
        Hoja h;
        generar_reporte_anual(conexion(), h, o);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Resumen de Ventas Anuales 2025"));
        QCOMPARE(h.columnas(), 40);
        QCOMPARE(h.texto(2, 6), QStringLiteral("ENERO"));
        QCOMPARE(h.texto(5, 6), QStringLiteral("FEBRERO\n"));  // its title breaks after the name
        QCOMPARE(h.texto(8, 6), QStringLiteral("MARZO"));
        QCOMPARE(h.texto(38, 6), QStringLiteral("RESUMEN VENTAS"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Artículo / Servicio"));
        QCOMPARE(h.texto(40, 7), QStringLiteral("TOTAL"));
        QVERIFY(h.texto(1, 6).isEmpty());
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1 Arroz"));
        QCOMPARE_MONTO(h.numero(col(1), 8), 200);
        QCOMPARE_MONTO(h.numero(col(1) + 1, 8), 32);
        QCOMPARE_MONTO(h.numero(col(1) + 2, 8), 232);
        QCOMPARE_MONTO(h.numero(col(3), 8), 60);      // 100 - 40
        QCOMPARE_MONTO(h.numero(col(3) + 1, 8), 9.6);  // 16 - 6.4
        QCOMPARE(h.tipo(col(2), 8), TipoCelda::Numero);
        QCOMPARE_MONTO(h.numero(col(2), 8), 0);
        QCOMPARE_MONTO(h.numero(38, 8), 260);
        QCOMPARE_MONTO(h.numero(39, 8), 41.6);
        QCOMPARE_MONTO(h.numero(40, 8), 301.6);
        QCOMPARE(h.texto(1, 9), QStringLiteral("A2 Harina"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("A3 Sal"));
        QCOMPARE_MONTO(h.numero(40, 10), 0);
        QCOMPARE(h.texto(1, 11), QStringLiteral("Total General:"));  // no A4: delivery notes do not count
        QCOMPARE(h.formula(40, 11), QStringLiteral("=SUM(AN8:AN10)"));
        QCOMPARE_MONTO(h.numero(40, 11), 351.6);
        QVERIFY(h.estilo(40, 11).negrita);
        QCOMPARE(h.filas(), 11);
    }

    void todos_los_anios() {
        OpcionesAnuales o;
        Hoja h;
        generar_reporte_anual(conexion(), h, o);
        QCOMPARE(h.texto(1, 6), QStringLiteral("2025"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Artículo / Servicio"));
        QCOMPARE(h.texto(1, 11), QStringLiteral("Total General:"));
        QVERIFY(h.texto(1, 12).isEmpty());
        QCOMPARE(h.texto(1, 13), QStringLiteral("2024"));
        QCOMPARE(h.texto(11, 13), QStringLiteral("ABRIL"));
        QCOMPARE(h.texto(1, 15), QStringLiteral("A2 Harina"));
        QCOMPARE_MONTO(h.numero(col(12) + 2, 15), 34.8);
        QCOMPARE(h.formula(2, 16), QStringLiteral("=SUM(B15:B15)"));
        QCOMPARE(h.filas(), 16);
    }

    // Every year asked with a single year on the list: the sales window keeps the column titles
    // of rows 6 and 7 above an empty row and the year's own titles; the purchase side need not.
    void un_solo_anio_en_la_lista() {
        OpcionesAnuales o;
        o.anios = {2025};
        o.titulos_sobre_un_anio = true;
        Hoja h;
        generar_reporte_anual(conexion(), h, o);
        QVERIFY(h.texto(1, 6).isEmpty());
        QCOMPARE(h.texto(2, 6), QStringLiteral("ENERO"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Artículo / Servicio"));
        QVERIFY(h.texto(2, 8).isEmpty());
        QCOMPARE(h.texto(1, 9), QStringLiteral("2025"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("Artículo / Servicio"));
        QCOMPARE(h.texto(1, 11), QStringLiteral("A1 Arroz"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("Total General:"));
        QCOMPARE(h.formula(40, 14), QStringLiteral("=SUM(AN11:AN13)"));
        QCOMPARE_MONTO(h.numero(40, 14), 351.6);
        o.titulos_sobre_un_anio = false;
        generar_reporte_anual(conexion(), h, o);
        QCOMPARE(h.texto(1, 6), QStringLiteral("2025"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1 Arroz"));
    }

    // The purchase side: declaration date, lines of the same supplier's document, the dollar rate,
    // the account columns.
    void compras() {
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('Y1', 'Factura Compra', 0, -1, -1, 0, 0, 0, 0, 0), "
                           "('Y2', 'Gasto', 0, 0, 0, 0, 0, 0, -1, 0)"));
        compra(QStringLiteral("Y1"), 1, QDate(2025, 2, 3), 2, QStringLiteral("A1"), 1, 10);   // 20 at the rate 2
        compra(QStringLiteral("Y1"), 2, QDate(2025, 2, 4), 0, QStringLiteral("A1"), 1, 10);   // no rate: 10
        compra(QStringLiteral("Y2"), 3, QDate(2025, 2, 5), 0, QStringLiteral("A1"), 1, 100);  // a payment type
        compra(QStringLiteral("Y1"), 4, QDate(2025, 2, 6), 0, QStringLiteral("A1"), 1, 500, QStringLiteral("ANULADO"));
        QCOMPARE(anios_documentos(conexion(), LadoAnual::Compras), QList<int>{2025});
        OpcionesAnuales o;
        o.lado = LadoAnual::Compras;
        o.anio = 2025;
        o.aplicar_dolar = true;
        o.mostrar_cuenta = true;
        Hoja h;
        generar_reporte_anual(conexion(), h, o);
        QCOMPARE(h.columnas(), 44);
        QCOMPARE(h.texto(42, 6), QStringLiteral("RESUMEN COMPRAS"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Cta Contable"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("Compras de mercancia"));
        QCOMPARE_MONTO(h.numero(9, 8), 30);
        QCOMPARE_MONTO(h.numero(11, 8), 34.8);
        QVERIFY(!h.columna_oculta(4));
        o.solo_fiscales = false;
        o.mostrar_cuenta = false;
        generar_reporte_anual(conexion(), h, o);
        QCOMPARE_MONTO(h.numero(9, 8), 130);
        QVERIFY(h.columna_oculta(4));
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total General:"));
    }

    void ventana() {
        auto* w = new FrmVtaAnuales;
        // the month titles before the first build, on grey
        QCOMPARE(w->hoja().filas(), 7);
        QCOMPARE(w->hoja().columnas(), 40);
        const struct { int columna, fila; const char* texto; } titulos[] = {
            {2, 6, "ENERO"}, {5, 6, "FEBRERO\n"}, {35, 6, "DICIEMBRE"}, {38, 6, "RESUMEN VENTAS"},
            {1, 7, "Artículo / Servicio"}, {2, 7, "SUBTOTAL"}, {39, 7, "IVA"}, {40, 7, "TOTAL"}};
        for (const auto& t : titulos) {
            QCOMPARE(w->hoja().texto(t.columna, t.fila), QString::fromUtf8(t.texto));
            QCOMPARE(w->hoja().estilo(t.columna, t.fila).color_fondo, QColor(192, 192, 192));
        }
        QCOMPARE(w->cmbAnio->count(), 3);
        QCOMPARE(w->cmbAnio->itemText(1), QStringLiteral("2025"));
        w->cmbAnio->setCurrentIndex(2);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->hoja().texto(1, 4), QStringLiteral("Resumen de Ventas Anuales 2024"));
        QCOMPARE(w->hoja().texto(1, 8), QStringLiteral("A2 Harina"));
        QVERIFY(!w->hoja().protegida() || !w->hoja().bloqueada(2, 8));  // the sheet stays editable
        delete w;
    }

    // Fractional amounts of one article's month whose sums carry noise in double precision (a
    // credit note subtracting in the same sum): the month's net, IVA (a quotient of the columns)
    // and total cells and the year's, as the columns' decimals give them on every back end.
    void sumas_de_cifras_fraccionarias_data() { piezas_con_ruido(); }
    void sumas_de_cifras_fraccionarias() {
        QFETCH(QList<double>, piezas);
        QFETCH(double, suma);
        // (gone whatever the outcome: other tests read the same tables)
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM renventa WHERE numero >= 9000"));
            sql(QStringLiteral("DELETE FROM encventa WHERE numero >= 9000"));
            sql(QStringLiteral("DELETE FROM articulos WHERE codigo = 'A6'"));
        });
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart) VALUES (6, 'A6', 'Maiz', 'I')"));
        int n = 9000;
        for (const double x : piezas) {
            Venta v;
            v.tipo_doc = x < 0 ? QStringLiteral("X2") : QStringLiteral("X1");
            v.numero = n++;
            v.emision = QDate(2032, 7, 9);
            venta(v);
            renglon(v.tipo_doc, v.numero, QStringLiteral("A6"), 1, std::abs(x), 100);  // IVA equal to the net amount
        }
        OpcionesAnuales o;
        o.anio = 2032;
        Hoja h;
        generar_reporte_anual(conexion(), h, o);
        const int f = buscar_fila(h, 1, QStringLiteral("A6 Maiz"));
        QVERIFY(f > 0);
        QFETCH(int, decimales);
        QCOMPARE(exacta(h.numero(col(7), f)), exacta(suma));
        QCOMPARE(exacta(h.numero(38, f)), exacta(suma));
        if (decimales >= 9) {  // the IVA, a quotient: nine decimals
            QCOMPARE(exacta(h.numero(col(7) + 1, f)), exacta(suma));
            QCOMPARE(exacta(h.numero(col(7) + 2, f)), exacta(2 * suma));
            QCOMPARE(exacta(h.numero(40, f)), exacta(2 * suma));
        }
    }

    // Each month holds the lines of its own dates (the last day of a month, with a time of day on
    // SQLite, and the first of the next), with the figure, to the last bit, that a read of that
    // month alone sums (taken at the columns' decimals): SQLite reads the whole year in one statement, and these inexact amounts
    // (a credit note stored negative, documents annulled in either case) add to other figures
    // in another order.
    void meses_como_sus_propias_lecturas() {
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart) VALUES (5, 'A5', 'Avena', 'I')"));
        struct Linea {
            const char* tipo;
            int numero;
            QDate dia;
            const char* status;
            double cantidad, precio;
        };
        const Linea lineas[] = {{"X1", 901, QDate(2023, 1, 31), "PENDIENTE", 1, 0.1},   {"X1", 902, QDate(2023, 1, 31), "PENDIENTE", 3, 0.2},
                                {"X2", 903, QDate(2023, 1, 15), "PENDIENTE", 1, -0.3},  {"X1", 904, QDate(2023, 2, 1), "PENDIENTE", 1, 1234.11},
                                {"X1", 905, QDate(2023, 2, 28), "anulado", 2, 0.07},    {"X1", 906, QDate(2023, 2, 28), "PENDIENTE", 1, 0.13},
                                {"X2", 907, QDate(2023, 12, 1), "PENDIENTE", 1, 0.7},   {"X1", 908, QDate(2023, 12, 31), "PENDIENTE", 1, 99999.99},
                                {"X1", 909, QDate(2023, 6, 10), "ANULADO", 1, 5},      {"X1", 910, QDate(2023, 2, 14), "PENDIENTE", 7, 0.01}};
        for (const Linea& l : lineas) {
            Venta v;
            v.tipo_doc = QString::fromLatin1(l.tipo);
            v.numero = l.numero;
            v.emision = l.dia;
            v.status = QString::fromLatin1(l.status);
            venta(v);
            renglon(v.tipo_doc, l.numero, QStringLiteral("A5"), l.cantidad, l.precio);
            renglon(v.tipo_doc, l.numero, QStringLiteral("A5"), 1, l.precio / 3, 12);
        }
        if (conexion().es_sqlite())
            sql(QStringLiteral("UPDATE encventa SET fecha_emision = '2023-02-28 23:59:59' WHERE tipo_doc = 'X1' AND numero = 906"));
        OpcionesAnuales o;
        o.anio = 2023;
        Hoja h;
        generar_reporte_anual(conexion(), h, o);
        const int f = buscar_fila(h, 1, QStringLiteral("A5 Avena"));
        QVERIFY(f > 0);
        const QString suma = QStringLiteral(
            "SELECT SUM(CASE WHEN (a.status IS NULL OR a.status <> 'ANULADO') THEN %1 ELSE 0 END) FROM encventa a "
            "JOIN renventa b ON b.tipo_doc = a.tipo_doc AND b.numero = a.numero JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
            "WHERE c.td_fiscal <> 0 AND COALESCE(c.td_ne, 0) = 0 AND b.codart = 'A5' AND a.fecha_emision >= ? AND a.fecha_emision < ?");
        const QString neto = QStringLiteral("(CASE WHEN COALESCE(c.td_nc, 0) <> 0 THEN -ABS(b.precio * b.cantidad) ELSE ABS(b.precio * b.cantidad) END)");
        const auto exacto = [](double v) { return QString::number(v, 'g', 17); };
        for (int m = 1; m <= 12; ++m) {
            const QVariantList mes{QDate(2023, m, 1), QDate(2023, m, 1).addMonths(1)};
            QCOMPARE(exacto(h.numero(col(m), f)), exacto(suma_de_columna(conexion(), valor(suma.arg(neto), mes), 5)));
            QCOMPARE(exacto(h.numero(col(m) + 1, f)),
                     exacto(suma_de_columna(conexion(), valor(suma.arg(neto + QStringLiteral(" * b.porc_iva / 100")), mes), 9)));
        }
        QCOMPARE_MONTO(h.numero(col(1), f), 0.1 + 0.6 - 0.3 + (0.1 + 0.2 - 0.3) / 3);  // the 1st of February is not January's
        QCOMPARE_MONTO(h.numero(col(6), f), 0);                                         // annulled
        QCOMPARE_MONTO(h.numero(col(12), f), 99999.99 - 0.7 + (99999.99 - 0.7) / 3);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero BETWEEN 901 AND 910"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero BETWEEN 901 AND 910"));
        sql(QStringLiteral("DELETE FROM articulos WHERE codigo = 'A5'"));
    }

    // Lines that spell an article's code in small letters are that article's: one row, every
    // month's figures in it.
    void codigo_escrito_de_otra_forma() {
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, fecha_emision, fecha_vence, subtotal, texcenta, "
                           "tiva, total, dolar, status) VALUES ('X1', 920, '920', 'J', 'C1', '2022-05-02', '2022-05-02', 0, 0, 0, 0, 0, "
                           "'PENDIENTE'), ('X1', 921, '921', 'J', 'C1', '2022-06-02', '2022-06-02', 0, 0, 0, 0, 0, 'PENDIENTE')"));
        renglon(QStringLiteral("X1"), 920, QStringLiteral("a1"), 1, 10, 0);
        renglon(QStringLiteral("X1"), 921, QStringLiteral("A1"), 1, 20, 0);
        OpcionesAnuales o;
        o.anio = 2022;
        Hoja h;
        generar_reporte_anual(conexion(), h, o);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (920, 921)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (920, 921)"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1 Arroz"));
        QCOMPARE_MONTO(h.numero(col(5), 8), 10);
        QCOMPARE_MONTO(h.numero(col(6), 8), 20);
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total General:"));
    }
};

MORVEL_TEST_DB(PruebaVentasAnuales)
#include "prueba_ventas_anuales.moc"
