// The shared helpers of the report sheets: sizing and growing, the per-worker rows, the two text
// searches of the document printers and the number mask of a document type.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaHojaReporte : public QObject {
    Q_OBJECT
private slots:
    void init() { empresa().formato_numero = QStringLiteral("###,###.00"); }

    void busquedas_data() {
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<int>("ultima");
        QTest::addColumn<int>("corte");
        // blanks at 4 and 8
        QTest::newRow("ultimo blanco") << 1 << 5 << "abc def gh" << " " << 8 << 8;
        QTest::newRow("sin blancos") << 1 << 5 << "abcdefghij" << " " << 0 << 0;
        // blanks at 3, 6 and 9: the first beyond the limit, else the last one
        QTest::newRow("corte pasado el limite") << 1 << 5 << "ab cd ef gh" << " " << 9 << 6;
        QTest::newRow("ninguno pasado el limite") << 1 << 10 << "ab cd ef gh" << " " << 9 << 9;
        QTest::newRow("desde el inicio") << 10 << 0 << "ab cd ef gh" << " " << 0 << 0;
        QTest::newRow("inicio sobre la ocurrencia") << 9 << 0 << "ab cd ef gh" << " " << 9 << 9;
        QTest::newRow("distingue mayusculas") << 1 << 0 << "ABCabc" << "bc" << 5 << 5;
        QTest::newRow("solapadas") << 1 << 0 << "aaaa" << "aa" << 3 << 1;
        QTest::newRow("buscado vacio") << 1 << 0 << "abc" << "" << 0 << 0;
    }
    void busquedas() {
        QFETCH(int, inicio);
        QFETCH(int, limite);
        QFETCH(QString, texto);
        QFETCH(QString, buscado);
        QFETCH(int, ultima);
        QFETCH(int, corte);
        QCOMPARE(buscar_ultima_posicion(inicio, 40, texto, buscado), ultima);
        QCOMPARE(buscar_posicion_corte(inicio, limite, texto, buscado), corte);
    }

    // Sizing, growing without losing what was written, and locking.
    void dimensionar_y_crecer() {
        Hoja h;
        h.impresion().imprimir_borde = true;
        dimensionar_hoja_reporte(h, 5, 8);
        QCOMPARE(h.filas(), 5);
        QCOMPARE(h.columnas(), 8);
        QVERIFY(!h.impresion().imprimir_borde);
        h.escribir_texto(2, 5, QStringLiteral("x"));
        h.escribir_formula(3, 5, QStringLiteral("=1+1"));
        agregar_fila_hoja(h);
        QCOMPARE(h.filas(), 6);
        QCOMPARE(h.fila_actual(), 6);
        QCOMPARE(h.texto(2, 5), QStringLiteral("x"));
        QVERIFY(h.es_formula(3, 5));
        QCOMPARE(h.numero(3, 5), 2.0);
        bloquear_hoja_reporte(h);
        QVERIFY(h.protegida());
        QVERIFY(!h.editable(8, 6));
        QVERIFY(!h.editable(1, 1));
    }

    // The per-worker heading and rows: detail rows with and without the date, a total row, and
    // a row written above the last one, which cuts the sheet there.
    void filas_trabajador() {
        Hoja h;
        dimensionar_hoja_reporte(h, 5, 8);
        escribir_encabezado_reporte_trabajador(h, {"Fecha", "Documento", "Cliente", "Vendedor", "Cantidad", "Precio",
                                                   "Subtotal", "Total"}, 6);
        QCOMPARE(h.filas(), 6);
        QCOMPARE(h.texto(4, 6), QStringLiteral("Vendedor"));
        QCOMPARE(h.texto(8, 6), QStringLiteral("Total"));
        QVERIFY(h.estilo(1, 6).negrita);
        QCOMPARE(h.estilo(1, 6).alineacion_h, AlineacionH::General);
        QCOMPARE(h.estilo(5, 6).alineacion_h, AlineacionH::Derecha);
        QVERIFY(h.estilo(8, 6).color_fondo.isValid());

        const QDate dia(2030, 3, 9);
        escribir_fila_reporte_trabajador(h, dia, "FV 12", "Ana", "Luis", 2, 1234.5, 2469, 2864.04, false, -1, 7);
        escribir_fila_reporte_trabajador(h, dia, "FV 13", "Eva", "Luis", 1, 0, 0.5, 0, false, 1, 8);
        escribir_fila_reporte_trabajador(h, dia, "", "", "luis pérez", 3, 1234.5, 2469.5, 2864.04, true, 0, 9);
        QCOMPARE(h.filas(), 9);
        QCOMPARE(h.fila_actual(), 9);
        // detail rows
        QCOMPARE(h.tipo(1, 7), TipoCelda::Fecha);
        QCOMPARE(h.dato(1, 7).toDate(), dia);
        QCOMPARE(h.texto(1, 8), QString());  // the flag is -1 only
        const QStringList fila7 = {"FV 12", "Ana", "Luis", "2,00", "1.234,50", "2.469,00", "2.864,04"};
        for (int c = 2; c <= 8; ++c) QCOMPARE(h.texto(c, 7), fila7[c - 2]);
        QCOMPARE(h.tipo(6, 7), TipoCelda::Texto);
        QCOMPARE(h.estilo(6, 7).alineacion_h, AlineacionH::Derecha);
        QVERIFY(!h.estilo(6, 7).negrita);
        QCOMPARE(h.texto(7, 8), QStringLiteral(",50"));
        // total row
        QCOMPARE(h.texto(3, 9), QStringLiteral("TOTAL GENERAL LUIS PÉREZ"));
        QVERIFY(h.union_en(4, 9) && h.union_en(4, 9)->columna1 == 3);
        QCOMPARE(h.estilo(3, 9).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.texto(1, 9), QString());
        QCOMPARE(h.texto(2, 9), QString());
        QCOMPARE(h.texto(8, 9), QStringLiteral("2.864,04"));
        QVERIFY(h.estilo(8, 9).negrita);
        QCOMPARE(h.estilo(8, 9).arriba.estilo, EstiloBorde::Fino);
        QCOMPARE(h.estilo(8, 8).arriba.estilo, EstiloBorde::Ninguno);

        // a row written at 7 drops rows 8 and 9
        escribir_fila_reporte_trabajador(h, dia, "FV 20", "Ivo", "Luis", 1, 1, 1, 1, false, -1, 7);
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(2, 7), QStringLiteral("FV 20"));
        QCOMPARE(h.texto(2, 8), QString());
    }
};

// The number mask of a document type: as stored, blank, missing.
class PruebaMascaraFactura : public QObject {
    Q_OBJECT
private slots:
    void mascara() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET mask_factura = ? WHERE td_tipo = 'FV'"), {QStringLiteral(" 0000000")});
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET mask_factura = ? WHERE td_tipo = 'OC'"), {QStringLiteral("   ")});
        QCOMPARE(obtener_mascara_factura(QStringLiteral("FV")), QStringLiteral(" 0000000"));  // untrimmed
        QCOMPARE(obtener_mascara_factura(QStringLiteral("OC")), QString());
        QCOMPARE(obtener_mascara_factura(QStringLiteral("ZZ")), QString());
        QCOMPARE(obtener_mascara_factura(QStringLiteral("' OR 1=1 --")), QString());
    }
};

MORVEL_TEST(PruebaHojaReporte)
MORVEL_TEST_DB(PruebaMascaraFactura)

#include "prueba_hoja_reporte.moc"
