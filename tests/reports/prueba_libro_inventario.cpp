// The legal inventory book of a month: opening stock, entries, the three classes of exits and
// the closing stock per article, an article with stock but no movement in the month, the
// totals row, both models alike, "(Meses)" refused, and the double click.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/traspaso.h"
#include "inventory/frm_costo_prom.h"
#include "inventory/registro.h"
#include "inventory/existencia_fecha.h"
#include "reports/inventario/frm_libro_seniat.h"
#include "reports/inventario/libro_inventario.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/vistas_prueba.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int almacen_ = 0, ubicacion_ = 0, movimiento_ = 900;

void movimiento(int signo, int clase, const QDate& dia, const QString& art, double cantidad, double precio) {
    const int id = ++movimiento_;
    sql(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_mov) VALUES (?, ?, ?, ?, -1, ?)"),
        {id, almacen_, signo, dia, clase});
    sql(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, mid_precio_prom, "
                       "mid_id_ubicacion) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, almacen_, signo, art, cantidad, precio, precio, ubicacion_});
}

FiltrosLibroInventario filtros(bool modelo2 = false) {
    FiltrosLibroInventario f;
    f.mes = 3;
    f.anio = QStringLiteral("2025");
    f.mes_texto = QStringLiteral("Marzo");
    f.modelo2 = modelo2;
    return f;
}

}  // namespace

class PruebaLibroInventario : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        instalar_motor_inventario();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Libro', 0)"));
        almacen_ = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
                   {almacen_});
        ubicacion_ = int(c.ultimo_id());
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (901, 'B1', 'Bolsa'), (902, 'B2', 'Caja'), (903, 'B3', 'Tapa')"));
        movimiento(1, 0, QDate(2025, 2, 3), QStringLiteral("B1"), 10, 5);
        movimiento(1, 0, QDate(2025, 3, 5), QStringLiteral("B1"), 4, 8);
        movimiento(-1, 1, QDate(2025, 3, 10), QStringLiteral("B1"), 3, 5);
        movimiento(-1, 2, QDate(2025, 3, 12), QStringLiteral("B1"), 1, 5);
        movimiento(-1, 3, QDate(2025, 3, 15), QStringLiteral("B1"), 2, 5);
        movimiento(1, 0, QDate(2025, 2, 4), QStringLiteral("B2"), 3, 2);   // stock, no movement in March
        movimiento(1, 0, QDate(2025, 1, 4), QStringLiteral("B3"), 2, 2);   // nothing left and no movement
        movimiento(-1, 1, QDate(2025, 1, 9), QStringLiteral("B3"), 2, 2);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void libro_del_mes() {
        Hoja h;
        const ResultadoLibroInventario r = generar_libro_inventario(conexion(), h, filtros());
        QCOMPARE(h.texto(1, 4), QStringLiteral("LIBRO DE INVENTARIO PERÍODO Marzo/2025 COSTO PROMEDIO"));
        QCOMPARE(r.articulos, 2);
        QCOMPARE(h.texto(1, 7), QStringLiteral("B1"));
        struct Celda {
            int col;
            double valor;
        };
        for (const Celda& c : {Celda{3, 10}, Celda{6, 4}, Celda{8, 32}, Celda{7, 8}, Celda{9, -3}, Celda{12, -1}, Celda{15, -2}, Celda{18, 8}})
            QCOMPARE(h.numero(c.col, 7), c.valor);
        QCOMPARE(h.numero(11, 7), -3 * h.numero(10, 7));
        QCOMPARE(h.texto(1, 8), QStringLiteral("B2"));
        QCOMPARE(h.numero(3, 8), 3.0);
        QCOMPARE(h.numero(18, 8), 3.0);
        QCOMPARE(h.numero(6, 8), 0.0);
        QCOMPARE(h.texto(1, 9), QStringLiteral("TOTALES: "));
        QCOMPARE(h.numero(3, 9), 13.0);
        QCOMPARE(h.numero(18, 9), 11.0);
        QCOMPARE(h.texto(4, 9), QString());  // no total of unit costs
        // the totals are the sheet's sums of the article rows, and the workbook keeps them so
        QCOMPARE(h.formula(3, 9), QStringLiteral("=SUM(C7:C8)"));
        QCOMPARE(h.formula(21, 9), QStringLiteral("=SUM(U7:U8)"));
        {
            QTemporaryDir dir;
            const QString ruta = dir.filePath(QStringLiteral("libro.xlsx"));
            QVERIFY(exportar_hoja_xlsx(h, ruta, OpcionesXlsx{QStringLiteral("Libro"), true}, nullptr));
            const QHash<QString, CeldaXlsx> x = celdas_xlsx(ruta);
            QCOMPARE(x.value(QStringLiteral("R9")).formula, QStringLiteral("SUM(R7:R8)"));
            QCOMPARE(x.value(QStringLiteral("R9")).valor.toDouble(), 11.0);
            QVERIFY(x.value(QStringLiteral("C7")).es_numero());
            QCOMPARE(x.value(QStringLiteral("C7")).formato, QStringLiteral("#,##0.00"));
        }

        // both models give the same cells; the first hides the entry and exit unit costs
        Hoja m2;
        generar_libro_inventario(conexion(), m2, filtros(true));
        for (int fila = 7; fila <= 9; ++fila)
            for (int col = 1; col <= 20; ++col) QCOMPARE(m2.texto(col, fila), h.texto(col, fila));

        // a line under the last article row, across every column
        for (int col : {1, 4, 21}) QCOMPARE(h.estilo(col, 8).abajo.estilo, EstiloBorde::Fino);

        // "(Meses)" is month 0: December of the year before, under the item's own text
        FiltrosLibroInventario meses = filtros();
        meses.mes = 0;
        meses.mes_texto = QStringLiteral("(Meses)");
        meses.anio = QStringLiteral("2026");
        Hoja diciembre;
        const ResultadoLibroInventario d = generar_libro_inventario(conexion(), diciembre, meses);
        QCOMPARE(d.desde, QDate(2025, 12, 1));
        QCOMPARE(d.hasta, QDate(2025, 12, 31));
        QCOMPARE(diciembre.texto(1, 4), QStringLiteral("LIBRO DE INVENTARIO PERÍODO (Meses)/2026 COSTO PROMEDIO"));
        QCOMPARE(d.articulos, 2);
        QCOMPARE(diciembre.numero(3, 7), 8.0);  // B1's stock at the start of that December
    }

    void ventana() {
        auto* w = new FrmLibroSeniat(true);
        // the form opens on its heading: the title of the month shown and the column captions
        QCOMPARE(w->hoja().texto(1, 4), QStringLiteral("LIBRO DE INVENTARIO PERÍODO ") + w->cmbMov->currentText() + QLatin1Char('/') +
                                            w->txtAnio->text() + QStringLiteral(" COSTO PROMEDIO"));
        QCOMPARE(w->hoja().texto(3, 5), QStringLiteral("INV. INICIAL"));
        QCOMPARE(w->hoja().texto(2, 6), QStringLiteral("DESCRIPCIÓN DEL PRODUCTO"));
        QCOMPARE(w->hoja().filas(), 6);
        w->cmbMov->setCurrentIndex(3);
        w->txtAnio->setText(QStringLiteral("2025"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->resultado().articulos, 2);
        QCOMPARE(traspaso().fecha_reporte_hasta, QDate(2025, 3, 31));
        // the real cost history stops at the book's last day, not at a date another report left
        registrar_formularios_inventario();
        movimiento(1, 0, QDate(2025, 4, 2), QStringLiteral("B2"), 1, 2);  // after the book's month
        traspaso().fecha_hasta_reporte = QDate(2025, 1, 31);
        int lineas = -1;
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmCostoProm"), [&] { w->abrir_celda(2, 8); },
                                        [&](QWidget& f) { lineas = int(static_cast<FrmCostoProm&>(f).filas().size()); }));
        QCOMPARE(traspaso().articulo_codigo, QStringLiteral("B2"));
        QCOMPARE(lineas, 1);
        QCOMPARE(traspaso().movimiento_inventario_id, 902);  // the first movement of March
        // the end date is the one a build last set out (as a build of April that failed would
        // have left it), read at the click
        traspaso().fecha_reporte_hasta = QDate(2025, 4, 30);
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmCostoProm"), [&] { w->abrir_celda(2, 8); },
                                        [&](QWidget& f) { lineas = int(static_cast<FrmCostoProm&>(f).filas().size()); }));
        QCOMPARE(lineas, 2);
        QCOMPARE(traspaso().fecha_reporte_hasta, QDate(2025, 4, 30));
        // the totals row opens the history too, with that row's column 21
        const int totales = w->resultado().fila_totales;
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmCostoProm"), [&] { w->abrir_celda(2, totales); }, [](QWidget&) {}));
        QCOMPARE(traspaso().articulo_codigo, w->hoja().texto(21, totales));
        // a heading row opens nothing, but the first movement follows the month the filters show
        w->cmbMov->setCurrentIndex(1);
        traspaso().articulo_codigo = QStringLiteral("B2");
        w->abrir_celda(1, 3);
        QCOMPARE(traspaso().movimiento_inventario_id, 907);
        QCOMPARE(traspaso().articulo_codigo, QStringLiteral("B2"));
        w->cmbMov->setCurrentIndex(0);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(traspaso().fecha_reporte_hasta, QDate(2024, 12, 31));
        // a year empty or no number fails as a type error before the sheet is touched, and the
        // double click says the same and opens nothing
        const int filas = w->hoja().filas();
        const QString titulo = w->hoja().texto(1, 4);
        for (const char* anio : {"", "20x5"}) {
            w->txtAnio->setText(QString::fromLatin1(anio));
            guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            QCOMPARE(w->construir(), ResultadoReporte::Fallido);
            guion().verificar();
            QCOMPARE(w->hoja().filas(), filas);
            QCOMPARE(w->hoja().texto(1, 4), titulo);
            QCOMPARE(traspaso().fecha_reporte_hasta, QDate(2024, 12, 31));
            traspaso().articulo_codigo.clear();
            guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            w->abrir_celda(2, 8);
            guion().verificar();
            QVERIFY(traspaso().articulo_codigo.isEmpty());
        }
        delete w;
    }
};

MORVEL_TEST_DB(PruebaLibroInventario)
#include "prueba_libro_inventario.moc"
