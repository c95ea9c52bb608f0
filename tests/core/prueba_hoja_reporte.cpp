// The shared helpers of the report sheets: sizing and growing, the per-worker rows, the two text
// searches of the document printers and the number mask of a document type.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "tests/support/celdas_prueba.h"
#include "tests/support/morvel_test.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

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

    // Beyond the last row and column the view of a report sheet shows the colour of the form it is
    // on; a sheet the heading did not prepare shows the view's own base there.
    void area_fuera_de_la_hoja() {
        for (const bool encabezado : {true, false}) {
            Hoja h;
            dimensionar_hoja_reporte(h, 2, 2);
            if (encabezado) preparar_encabezado_reporte(h, QStringLiteral("T"), 2, false, 1, 1, 2, 3, false, 2);
            QWidget forma;
            QPalette p = forma.palette();
            p.setColor(QPalette::Window, QColor(10, 200, 30));
            p.setColor(QPalette::Base, QColor(250, 250, 250));
            forma.setPalette(p);
            forma.resize(600, 400);
            auto* v = new VistaHoja(h, &forma);
            v->setGeometry(0, 0, 600, 400);
            v->aplicar_estructura();
            forma.show();
            QVERIFY(QTest::qWaitForWindowExposed(&forma));
            const QImage img = v->viewport()->grab().toImage();
            const QColor esquina = img.pixelColor(img.width() - 5, img.height() - 5);
            QCOMPARE(esquina, encabezado ? QColor(10, 200, 30) : QColor(250, 250, 250));
            // the cells themselves keep their own background
            QVERIFY(img.pixelColor(3, 3) != QColor(10, 200, 30));
        }
    }

    // The heading gives the whole sheet its number form: a number without a format of its own (a
    // stored one or a formula's) shows the given decimals and the thousands, on the sheet and in
    // the exported workbook; a cell's own format and a whole number stay as they are, and so does
    // a text of digits. A sheet the heading did not prepare keeps the general form.
    void forma_de_numeros_del_encabezado_data() {
        QTest::addColumn<bool>("encabezado");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QStringList>("esperadas");
        const QString propia = QStringLiteral("B6 #,##0.0000 1234.5678 1,234.5678");
        const QString entero = QStringLiteral("C6 0 1234 1234");
        const QString texto = QStringLiteral("E6  12 12");
        QTest::newRow("dos decimales") << true << 2
                                       << QStringList{"A6 #,##0.00 1234.57 1,234.57", propia, entero, "D6 #,##0.00 2469.13 2,469.13", texto};
        QTest::newRow("tres decimales") << true << 3
                                        << QStringList{"A6 #,##0.000 1234.567 1,234.567", propia, entero,
                                                       "D6 #,##0.000 2469.134 2,469.134", texto};
        QTest::newRow("sin decimales") << true << 0 << QStringList{"A6 #,##0 1235 1,235", propia, entero, "D6 #,##0 2469 2,469", texto};
        QTest::newRow("sin encabezado") << false << 2
                                        << QStringList{"A6  1234.567 1234,567", "B6 #,##0.0000 1234.5678 1.234,5678", entero,
                                                       "D6  2469.134 2469,134", texto};
    }
    void forma_de_numeros_del_encabezado() {
        QFETCH(bool, encabezado);
        QFETCH(int, decimales);
        QFETCH(QStringList, esperadas);
        Hoja h;
        dimensionar_hoja_reporte(h, 6, 5);
        h.escribir_numero(1, 6, 1234.567);
        h.escribir_numero(2, 6, 1234.5678);
        h.set_formato(2, 6, QStringLiteral("#,##0.0000"));
        h.escribir_numero_entero(3, 6, 1234);
        h.escribir_formula(4, 6, QStringLiteral("=A6*2"));
        h.escribir_texto(5, 6, QStringLiteral("12"));
        if (encabezado) preparar_encabezado_reporte(h, QStringLiteral("T"), 2, false, 1, 1, 2, 3, false, decimales);
        QCOMPARE(celdas_exportadas(h, {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}), esperadas);
        QCOMPARE(h.tipo(5, 6), TipoCelda::Texto);
    }

    // Locking a report, bordering blocks and the house cell writers work each style change out
    // once per sheet: the result must be what the change gives cell by cell. Two sheets are filled
    // alike; one is locked and bordered by the routines, the other cell by cell.
    void estilos_como_celda_por_celda() {
        const auto llenar = [](Hoja& h) {
            dimensionar_hoja_reporte(h, 3, 6);
            escribir_celda_texto(h, 1, 1, QStringLiteral("Título"), true, 12, false, false, true, true);
            escribir_celda_texto(h, 2, 1, QStringLiteral("Ya bloqueada"), false, 9, true, false, false, false);
            escribir_celda_texto(h, 3, 1, QStringLiteral("Varias\nlíneas"), true, 9, true, true, false, false);
            escribir_celda_numero(h, 4, 1, 1234.5, true, 10, false, true);
            escribir_celda_numero(h, 5, 1, 1e20, false, 8, true, false);
            h.set_filas(9);  // rows 4 to 9 hold no cell yet
            for (int f = 4; f <= 7; ++f) {
                escribir_celda_texto(h, 1, f, QStringLiteral("T%1").arg(f), f % 2 == 0, 9 + f % 2, f == 5, false, false, f == 6);
                escribir_celda_numero(h, 2, f, f * 1.5, f == 4, 9, false, f == 7);
                h.escribir_formula(3, f, QStringLiteral("=B%1*2").arg(f));
            }
            h.unir(4, 5, 2, 2);
            h.set_estilo(6, 8, EstiloCelda{});
            h.modificar_estilo(6, 8, [](EstiloCelda& e) { e.bloqueada = true; });
        };
        Hoja rutina, celdas;
        llenar(rutina);
        llenar(celdas);
        const QColor gris(227, 227, 227), rojo = QColor::fromHsv(0, 255, 255);
        rutina.set_bordes(Rango{1, 1, 6, 4}, EstiloBorde::Fino, false, gris);
        rutina.set_bordes(Rango{1, 4, 3, 7}, EstiloBorde::Fino, true, gris);
        rutina.set_bordes(Rango{2, 2, 5, 6}, EstiloBorde::Medio, false, QColor(Qt::black));
        rutina.set_bordes(Rango{1, 6, 2, 9}, EstiloBorde::Doble, true, rojo);
        rutina.set_bordes(Rango{1, 1, 6, 4}, EstiloBorde::Fino, false, gris);
        bloquear_hoja_reporte(rutina);
        const auto bordear = [&](const Rango& r, EstiloBorde b, bool rejilla, const QColor& color) {
            for (int f = r.fila1; f <= r.fila2; ++f)
                for (int c = r.columna1; c <= r.columna2; ++c)
                    celdas.modificar_estilo(c, f, [&](EstiloCelda& e) {
                        const Borde borde{b, color};
                        if (rejilla || c == r.columna1) e.izquierda = borde;
                        if (rejilla || c == r.columna2) e.derecha = borde;
                        if (rejilla || f == r.fila1) e.arriba = borde;
                        if (rejilla || f == r.fila2) e.abajo = borde;
                    });
        };
        bordear(Rango{1, 1, 6, 4}, EstiloBorde::Fino, false, gris);
        bordear(Rango{1, 4, 3, 7}, EstiloBorde::Fino, true, gris);
        bordear(Rango{2, 2, 5, 6}, EstiloBorde::Medio, false, QColor(Qt::black));
        bordear(Rango{1, 6, 2, 9}, EstiloBorde::Doble, true, rojo);
        bordear(Rango{1, 1, 6, 4}, EstiloBorde::Fino, false, gris);
        for (int f = 1; f <= celdas.filas(); ++f)
            for (int c = 1; c <= celdas.columnas(); ++c) celdas.set_bloqueada(c, f, true);
        QCOMPARE(rutina.cantidad_estilos(), celdas.cantidad_estilos());
        for (int f = 1; f <= 9; ++f)
            for (int c = 1; c <= 6; ++c) {
                QVERIFY2(rutina.indice_estilo(c, f) == celdas.indice_estilo(c, f), qPrintable(nombre_celda(c, f)));
                QVERIFY(rutina.estilo(c, f).bloqueada);
            }
        QCOMPARE(rutina.estilo(1, 7).izquierda.color, rojo);
        QCOMPARE(rutina.estilo(1, 4).izquierda.color, gris);
        QCOMPARE(rutina.numero(3, 7), 21.0);
        // locking again changes nothing
        const int estilos = rutina.cantidad_estilos();
        bloquear_hoja_reporte(rutina);
        QCOMPARE(rutina.cantidad_estilos(), estilos);
        QCOMPARE(rutina.indice_estilo(3, 1), celdas.indice_estilo(3, 1));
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
