// Grouped article sales: the groups by kind, presentation, article group and unit with their
// titles ("No Definido" for none), one row per line, the total row with the sum of the prices;
// credit notes subtracting, annulled documents listed at 0, delivery notes left out unless the
// type is chosen, a Null attribute's group without lines, the value filter, and the window.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "reports/ventas/articulos_agrupados.h"
#include "reports/ventas/frm_art_x_gru.h"
#include "reports/registro_reportes.h"
#include "tests/reports/apoyo_ventas.h"

#include <QComboBox>
#include <QDateEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void doc(const char* tipo, int numero, const char* status = "PENDIENTE") {
    Venta v;
    v.tipo_doc = QString::fromLatin1(tipo);
    v.numero = numero;
    v.emision = QDate(2025, 3, numero);
    v.status = QString::fromLatin1(status);
    venta(v);
}

}  // namespace

class PruebaArticulosAgrupados : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        tipos_venta();
        sql(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (1, 'Caja'), (2, 'Bulto')"));
        sql(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG'), (2, 'UND')"));
        sql(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G1', 'Granos')"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, cod_pre, gruart, cod_uni) VALUES "
                           "(1, 'A1', 'Arroz', 'Inventario', 1, 'G1', 1), (2, 'A2', 'Flete', 'Servicio', NULL, 'G1', 2), "
                           "(3, 'A3', 'Sal', 'Inventario', 2, 'G1', 1)"));
        doc("X1", 1);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 2, 10);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A2"), 1, 5, 0);
        doc("X2", 2);  // a credit note stored positive
        renglon(QStringLiteral("X2"), 2, QStringLiteral("A1"), 1, 10);
        doc("X1", 3, "ANULADO");
        renglon(QStringLiteral("X1"), 3, QStringLiteral("A3"), 9, 9);
        doc("X3", 4);  // a delivery note
        renglon(QStringLiteral("X3"), 4, QStringLiteral("A3"), 1, 100, 0);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void por_tipo() {
        FiltrosArticulosAgrupados f;
        Hoja h;
        const TotalesArticulosAgrupados t = generar_articulos_agrupados(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Reporte por Tipo de Artículos"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("Inventario"));
        QCOMPARE(h.texto(5, 7), QStringLiteral("Precio Prom."));
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1 Arroz"));
        // the article wrapped in the sheet's font, its row as high as the text needs
        QVERIFY(h.estilo(1, 8).ajustar);
        QCOMPARE(h.estilo(1, 8).tamano, 10.0);
        QCOMPARE(h.estilo(1, 8).alineacion_v, AlineacionV::Abajo);
        QCOMPARE(h.alto_fila(8), h.alto_necesario_fila(8));
        QCOMPARE(h.texto(2, 8), QStringLiteral("01/03/2025"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("X1 1"));
        QCOMPARE(h.tipo(8, 8), TipoCelda::Texto);  // figures as text in the company's mask
        QCOMPARE(h.texto(8, 8), QStringLiteral("23,20"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("X2 2"));
        QCOMPARE(h.texto(4, 9), QStringLiteral("-1,00"));
        QCOMPARE(h.texto(6, 9), QStringLiteral("-10,00"));
        // the annulled document's line, with nothing
        QCOMPARE(h.texto(3, 10), QStringLiteral("X1 3"));
        QCOMPARE(h.texto(4, 10), formatear_numero(0, empresa().formato_numero));
        QCOMPARE(h.texto(8, 10), formatear_numero(0, empresa().formato_numero));
        QCOMPARE(h.texto(3, 11), QStringLiteral("TOTAL:"));
        // bold in the sheet's own type, open to editing as the sheet is left
        QVERIFY(h.estilo(3, 11).negrita);
        QCOMPARE(h.estilo(3, 11).tamano, 10.0);
        QCOMPARE(h.estilo(3, 11).alineacion_v, AlineacionV::Abajo);
        QVERIFY(!h.estilo(3, 11).bloqueada);
        // the price column adds the listed prices like every other column
        const char* total[] = {"1,00", "20,00", "10,00", "1,60", "11,60"};
        for (int i = 0; i < 5; ++i) QCOMPARE(h.texto(4 + i, 11), QString::fromLatin1(total[i]));
        QCOMPARE(h.texto(1, 12), QStringLiteral("Servicio"));
        QCOMPARE(h.texto(8, 14), QStringLiteral("5,00"));
        QCOMPARE(h.filas(), 15);
        QCOMPARE(t.lineas, 4);
        // a company that works with three decimals sees them
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###.000");
        Hoja h3;
        generar_articulos_agrupados(conexion(), h3, f);
        empresa().formato_numero = mascara;
        QCOMPARE(h3.texto(8, 8), QStringLiteral("23,200"));
    }

    void agrupaciones_data() {
        QTest::addColumn<int>("agrupacion");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<double>("total");
        // the flete has no presentation: its group lists no line
        QTest::newRow("presentacion") << 1 << QString() << QString() << QStringList{"No Definido", "Caja", "Bulto"} << 11.6;
        QTest::newRow("grupo") << 2 << QString() << QString() << QStringList{"Granos"} << 16.6;
        QTest::newRow("unidad") << 3 << QString() << QString() << QStringList{"KG", "UND"} << 16.6;
        QTest::newRow("un valor") << 0 << QStringLiteral("Servicio") << QString() << QStringList{"Servicio"} << 5.0;
        QTest::newRow("nota de entrega elegida") << 0 << QString() << QStringLiteral("X3") << QStringList{"Inventario"} << 100.0;
    }
    void agrupaciones() {
        QFETCH(int, agrupacion);
        QFETCH(QString, filtro);
        QFETCH(QString, tipo);
        QFETCH(QStringList, titulos);
        QFETCH(double, total);
        FiltrosArticulosAgrupados f;
        f.agrupacion = AgrupacionArticulos(agrupacion);
        f.filtro = filtro;
        f.tipo_doc = tipo;
        Hoja h;
        const TotalesArticulosAgrupados t = generar_articulos_agrupados(conexion(), h, f);
        QCOMPARE(t.grupos, int(titulos.size()));
        QCOMPARE(h.texto(1, 6), titulos.first());
        if (titulos.size() > 1) QVERIFY(buscar_fila(h, 1, titulos.last()) > 6);
        QCOMPARE_MONTO(t.total, total);
    }

    void valores_en_otra_caja() {
        // an article whose kind and group are spelt in small letters belongs to the same groups
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, cod_pre, gruart, cod_uni) VALUES "
                           "(4, 'A4', 'Avena', 'inventario', 1, 'g1', 1)"));
        doc("X1", 5);
        renglon(QStringLiteral("X1"), 5, QStringLiteral("A4"), 1, 7, 0);
        struct Caso {
            AgrupacionArticulos agrupacion;
            QString filtro;
            int grupos;
        };
        QList<TotalesArticulosAgrupados> totales;
        for (const Caso& c : {Caso{AgrupacionArticulos::Grupo, {}, 1}, Caso{AgrupacionArticulos::Tipo, {}, 2},
                              Caso{AgrupacionArticulos::Tipo, QStringLiteral("Inventario"), 1}}) {
            FiltrosArticulosAgrupados f;
            f.agrupacion = c.agrupacion;
            f.filtro = c.filtro;
            Hoja h;
            totales << generar_articulos_agrupados(conexion(), h, f);
            QCOMPARE(totales.last().grupos, c.grupos);
        }
        sql(QStringLiteral("DELETE FROM renventa WHERE numero = 5"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero = 5"));
        sql(QStringLiteral("DELETE FROM articulos WHERE codigo = 'A4'"));
        QCOMPARE_MONTO(totales[0].total, 16.6 + 7);
        QCOMPARE(totales[2].lineas, 4);  // A1 twice, the annulled A3 and A4
    }

    void serie_elegida_sola() {
        // choosing the delivery notes "NE" lists them alone, not the credit notes that are not fiscal
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('XN', 'Devolución', -1, 0, 1, -1, 0, 0, 0, 0)"));
        doc("NE", 6);
        renglon(QStringLiteral("NE"), 6, QStringLiteral("A1"), 1, 3, 0);
        doc("XN", 7);
        renglon(QStringLiteral("XN"), 7, QStringLiteral("A1"), 1, 50, 0);
        FiltrosArticulosAgrupados f;
        f.tipo_doc = QStringLiteral("NE");
        Hoja h;
        const TotalesArticulosAgrupados t = generar_articulos_agrupados(conexion(), h, f);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (6, 7)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (6, 7)"));
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'XN'"));
        QCOMPARE(t.lineas, 1);
        QCOMPARE_MONTO(t.total, 3);
    }

    void ventana() {
        auto* w = new FrmArtXGru;
        QCOMPARE(w->cmbFiltro->count(), 3);
        w->cmbGrupo->setCurrentIndex(3);  // the program's own change refills the values too
        QCOMPARE(w->cmbFiltro->itemText(0), QStringLiteral("(Todos)"));
        QCOMPARE(w->cmbFiltro->count(), 3);
        QVERIFY(w->cmbFiltro->itemText(1).startsWith(QStringLiteral("KG")));
        w->cmbFiltro->setCurrentIndex(w->cmbFiltro->findText(QStringLiteral("UND"), Qt::MatchStartsWith));
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->hoja().texto(1, 4), QStringLiteral("Reporte por Unidad Medida"));
        QCOMPARE(w->totales().grupos, 1);
        QCOMPARE_MONTO(w->totales().total, 5);
        delete w;
    }
};

MORVEL_TEST_DB(PruebaArticulosAgrupados)
#include "prueba_articulos_agrupados.moc"
