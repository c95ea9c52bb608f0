// The pre-dispatch sheet of an exit movement (header values, lines, kit components left out,
// totals and signatures) and the driver's data drawn at the warehouse's print positions.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/rutinas/reportes.h"
#include "inventory/frm_pre_despacho.h"
#include "inventory/pre_despacho.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// Dark pixels of the image inside the rectangle (cm at 100 pixels per cm).
int oscuros(const QImage& img, double x_cm, double y_cm) {
    int n = 0;
    for (int x = int(x_cm * 100); x < int(x_cm * 100) + 150; ++x)
        for (int y = int(y_cm * 100) - 40; y < int(y_cm * 100) + 5; ++y)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

}  // namespace

class PruebaPreDespacho : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }
    void cleanup() {
        impresora_actual().setOutputFileName(QString());
        guion().verificar();
    }

    void hoja_de_pre_despacho() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        for (const char* c : {"A", "K", "C"}) articulo(QString::fromLatin1(c));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET peso = 2.5 WHERE codigo = 'A'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('K', 'C', 1)"));
        for (const char* c : {"A", "K", "C"}) movimiento(alm, 1, QDate(2025, 3, 1), QString::fromLatin1(c), 10, 4);
        const int mov = movimiento(alm, -1, QDate(2025, 3, 2), QStringLiteral("A"), 4, 4);
        conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                           "mid_cantidad, mid_precio, mid_id_ubicacion) SELECT mid_id_mov, mid_cod_alm, -1, 'C', "
                                           "'Componente', 3, 4, mid_id_ubicacion FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? "
                                           "AND mid_tipo_mov = -1"),
                            {mov, alm});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_tipo_doc = 'FV', mi_nro_fv = 12, mi_nro_fc = 'C-7', "
                                           "mi_comentario = 'Carga' WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = -1"),
                            {mov, alm});
        // a long description wraps in its cell and its row grows to fit it
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_desc_art = ? WHERE mid_cod_art = 'C' AND mid_id_mov = ?"),
                            {QStringLiteral("Componente de repuesto ").repeated(6), mov});
        struct Caso {
            bool principales;
            int lineas;
            double cantidad, peso;
        };
        for (const Caso& c : {Caso{true, 1, 4, 10}, Caso{false, 2, 7, 10}}) {
            Hoja h;
            plantilla_pre_despacho(h);
            QCOMPARE(llenar_pre_despacho(h, mov, alm, c.principales), c.lineas);
            QCOMPARE(h.texto(2, 7), QStringLiteral("Principal"));
            QCOMPARE(h.texto(1, 9), QStringLiteral("Carga"));
            QCOMPARE(h.texto(7, 9), QStringLiteral("Salida"));
            QCOMPARE(h.texto(7, 10), QStringLiteral("FV C-7"));
            QCOMPARE(h.texto(1, 14), QStringLiteral("A"));
            QCOMPARE(h.numero(4, 14), 10.0);
            const int total = 16 + c.lineas;
            QCOMPARE(h.texto(2, total), QStringLiteral("Totales"));
            QCOMPARE(h.numero(3, total), c.cantidad);
            QCOMPARE(h.numero(4, total), c.peso);
            QCOMPARE(h.texto(7, total + 5), QStringLiteral("CONDUCTOR"));
            QCOMPARE(h.filas(), 23 + c.lineas);
            QVERIFY(h.alto_fila_fijado(14));
            if (c.lineas == 2) QVERIFY2(h.alto_fila(15) > 2 * h.alto_fila(14), qPrintable(QString::number(h.alto_fila(15))));
        }
        // Not an exit of the warehouse: no header values, two zero totals on row 16.
        Hoja h;
        plantilla_pre_despacho(h);
        QCOMPARE(llenar_pre_despacho(h, mov + 100, alm, true), 0);
        QCOMPARE(h.texto(2, 7), QString());
        QCOMPARE(h.texto(2, 16), QStringLiteral("Totales"));
        QCOMPARE(h.numero(3, 16), 0.0);
        duplicar_hoja(h);
        QCOMPARE(h.filas(), 46);
        QCOMPARE(h.texto(2, 39), QStringLiteral("Totales"));
    }

    // The positions show as stored, every decimal kept, so opening and saving again changes none.
    void posiciones_abiertas_y_guardadas() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        PosicionesAlmacen p;
        QVERIFY(leer_posiciones_almacen(alm, p));
        p.x[0] = 12.34567;
        p.y[0] = 3;
        p.x[1] = 1234.5;
        guardar_posiciones_almacen(alm, p);
        traspaso().almacen_actual = alm;
        auto* f = new FrmAlmPer;
        QCOMPARE(f->txtposx[0]->text(), QStringLiteral("12,34567"));
        QCOMPARE(f->txtposy[0]->text(), QStringLiteral("3"));
        QCOMPARE(f->txtposx[1]->text(), QStringLiteral("1234,5"));
        f->guardar();
        PosicionesAlmacen q;
        QVERIFY(leer_posiciones_almacen(alm, q));
        QCOMPARE(q.x[0], 12.34567);
        QCOMPARE(q.y[0], 3.0);
        QCOMPARE(q.x[1], 1234.5);
        QCOMPARE(q.x[2], p.x[2]);
        // A box without a number: the type-mismatch warning, nothing saved.
        f->txtposx[0]->setText(QStringLiteral("7"));
        f->txtposy[2]->setText(QStringLiteral("siete"));
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f->guardar();
        guion().verificar();
        QVERIFY(leer_posiciones_almacen(alm, q));
        QCOMPARE(q.x[0], 12.34567);
    }

    // Each value lands at its own position; positions are kept per warehouse.
    void datos_del_chofer_en_la_factura() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        PosicionesAlmacen p;
        QVERIFY(leer_posiciones_almacen(alm, p));
        QCOMPARE(p.x[2], 24.3);
        p.x[0] = 2;
        p.y[0] = 3;
        p.x[1] = 2;
        p.y[1] = 6;
        p.x[2] = 10;
        p.y[2] = 3;
        p.x[3] = 10;
        p.y[3] = 6;
        guardar_posiciones_almacen(alm, p);
        Traspaso& t = traspaso();
        t.despacho_dato1 = QStringLiteral("V 12345678");
        t.despacho_dato2 = QStringLiteral("JOSE PEREZ");
        t.despacho_dato3 = QStringLiteral("AB123CD");
        t.despacho_dato4 = QStringLiteral("CAMION");
        QImage img(2000, 1000, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setDotsPerMeterX(10000);  // 254 dpi: 100 pixels a centimetre
        img.setDotsPerMeterY(10000);
        {
            QPainter pintor(&img);
            QVERIFY(imprimir_datos_chofer(pintor, alm));
            // in the printer's font, size 8
            QCOMPARE(pintor.font().family(), QStringLiteral("Roman 12cpi"));
            QCOMPARE(pintor.font().pointSizeF(), 8.0);
        }
        for (const auto& [x, y] : {std::pair{2.0, 3.0}, {2.0, 6.0}, {10.0, 3.0}, {10.0, 6.0}}) QVERIFY(oscuros(img, x, y) > 20);
        QCOMPARE(oscuros(img, 15, 8), 0);
        // A warehouse without a row prints nothing.
        QImage vacia(100, 100, QImage::Format_RGB32);
        QPainter otro(&vacia);
        QVERIFY(!imprimir_datos_chofer(otro, alm + 50));
        otro.end();
        // On a PDF page as on a printer.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("factura.pdf"));
        {
            QPdfWriter w(pdf);
            QPainter pintor(&w);
            QVERIFY(imprimir_datos_chofer(pintor, alm));
        }
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
    }

    // "Imprimir en Factura" from the window: a page with the driver's data for a warehouse with its
    // positions; for one without its row, the question and the printer set-up, then no page at all.
    void imprimir_en_factura_desde_la_ventana() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        Traspaso& t = traspaso();
        t.despacho_dato2 = QStringLiteral("JOSE PEREZ");
        QTemporaryDir dir;
        for (const int almacen_ventana : {alm, alm + 50}) {
            const QString pdf = dir.filePath(QStringLiteral("factura%1.pdf").arg(almacen_ventana));
            impresora_actual().setOutputFormat(QPrinter::PdfFormat);
            impresora_actual().setOutputFileName(pdf);
            t.movimiento_inventario_id = 0;
            t.almacen_actual = almacen_ventana;
            FrmPreDespacho f;
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma imprimir los datos del chofer en la factura?"))
                .responder_impresora(true);
            f.imprimir_en_factura();
            guion().verificar();
            QCOMPARE(QFileInfo::exists(pdf), almacen_ventana == alm);
        }
    }
};

MORVEL_TEST_DB(PruebaPreDespacho)
#include "prueba_pre_despacho.moc"
