// Sales by article: the per-article summary and detail (fiscal types only, credit notes
// subtract, annulled documents left out, unit prices summed, "Validar Cantidad"), the general
// listing over every sales type, the grouped presentation narrowed by an article that has lines,
// a document whose client has no row, the grouped detail's rows of one article laid out alike, and
// the window.
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "reports/ventas/frm_vtax_art.h"
#include "reports/hoja_tabla.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/celdas_prueba.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// (the printed number `num_fact` differs from the internal one: every row names the internal one)
void venta(const QString& tipo, int numero, const QDate& dia, const QString& status) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, fecha_emision, fecha_vence, subtotal, texcenta, "
                       "tiva, total, dolar, status) VALUES (?, ?, ?, 'J', 'C1', ?, ?, 0, 0, 0, 0, 0, ?)"),
        {tipo, numero, QStringLiteral("F-%1").arg(numero, 4, 10, QLatin1Char('0')), dia, dia, status});
}

void renglon(const QString& tipo, int numero, const QString& art, double cantidad, double precio, double iva, const QVariant& almacen) {
    sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm) "
                       "VALUES (?, ?, ?, ?, 'G', ?, ?, ?, ?)"),
        {tipo, numero, art, art + QStringLiteral(" vendido"), cantidad, precio, iva, almacen});
}

FiltrosArticulosPeriodo filtros(int presentacion, bool resumido = true, bool validar = false, int orden = 0) {
    FiltrosArticulosPeriodo f = filtros_ventas_por_articulo(presentacion, resumido, validar, orden);
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    return f;
}

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaVentasArticulo : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                           "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0), ('X3', 'Nota de Entrega', -1, 0, -1, 0, 0, 0, -1, -1)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart, cod_pre, cc_venta) VALUES "
                           "(901, 'A1', 'Zanahoria', 'Inventario', 'G1', 1, '4.1.01'), (902, 'A2', 'Arroz', 'Inventario', 'G1', 1, ''), "
                           "(903, 'A3', 'Flete', 'Servicio', 'G2', NULL, ''), (905, 'A5', 'Avena', 'Inventario', 'G1', 1, '')"));
        sql(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G1', 'Viveres'), ('G2', 'Servicios')"));
        sql(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (1, 'Saco')"));
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) "
                           "VALUES ('J', 'C1', 'Cliente Uno', 'Cliente Uno C.A.', -1, 'C1')"));
        const QDate m(2025, 3, 1);
        venta(QStringLiteral("X1"), 1, m.addDays(4), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 2, 100, 16, 1);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 1, 50, 0, QVariant());  // no warehouse
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A3"), 1, 30, 0, 0);
        venta(QStringLiteral("X2"), 2, m.addDays(9), QStringLiteral("CANCELADO"));  // credit note, positive amounts
        renglon(QStringLiteral("X2"), 2, QStringLiteral("A1"), 1, 100, 16, 1);
        venta(QStringLiteral("X3"), 3, m.addDays(11), QStringLiteral("PENDIENTE"));  // delivery note
        renglon(QStringLiteral("X3"), 3, QStringLiteral("A2"), 4, 10, 0, 1);
        venta(QStringLiteral("X1"), 4, m.addDays(14), QStringLiteral("ANULADO"));
        renglon(QStringLiteral("X1"), 4, QStringLiteral("A1"), 5, 100, 16, 1);
        venta(QStringLiteral("X1"), 5, m.addDays(19), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 5, QStringLiteral("A2"), 1, 20, 0, 1);
        venta(QStringLiteral("X1"), 6, QDate(2025, 4, 2), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 6, QStringLiteral("A2"), 7, 20, 0, 1);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void resumen_por_articulo() {
        struct Caso {
            bool validar;
            int orden;
            QStringList codigos;
            double cantidad_a1;
        };
        // A1: 2 + 1 (no warehouse) - 1 (credit note); the delivery note, the annulled and April are out
        for (const Caso& c : {Caso{false, 0, {"A1", "A2", "A3"}, 2}, Caso{true, 1, {"A1", "A2", "A3"}, 1},
                              Caso{false, 2, {"A2", "A3", "A1"}, 2}}) {
            Hoja h;
            const TotalesArticulos t = generar_reporte_articulos(conexion(), h, filtros(0, true, c.validar, c.orden));
            QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ARTICULOS DE VENTAS Desde 01/03/2025 Al 31/03/2025"));
            QCOMPARE(h.texto(3, 6), QStringLiteral("Cantidad"));
            // the amount titles stand right-aligned over their figures, the texts' do not
            QVERIFY(h.estilo(3, 6).alineacion_h == AlineacionH::Derecha && h.estilo(7, 6).alineacion_h == AlineacionH::Derecha);
            QVERIFY(h.estilo(2, 6).alineacion_h != AlineacionH::Derecha);
            for (int i = 0; i < c.codigos.size(); ++i) QCOMPARE(h.texto(1, 7 + i), c.codigos[i]);
            const int a1 = fila(h, 1, QStringLiteral("A1"));
            QCOMPARE(cifra(h, 3, a1), c.cantidad_a1);
            QCOMPARE(cifra(h, 4, a1), 250.0);  // 100 + 50 + 100: the unit prices summed
            QCOMPARE(cifra(h, 5, a1), 150.0);  // the amounts keep the stored quantity
            QCOMPARE_MONTO(cifra(h, 7, a1), 166.0);
            QCOMPARE_MONTO(t.subtotal, 200.0);
            QCOMPARE(h.texto(1, 10), QStringLiteral("TOTAL GENERAL "));
            QCOMPARE_MONTO(cifra(h, 5, 10), 200.0);
        }
    }

    void detalle_por_renglon() {
        Hoja h;
        FiltrosArticulosPeriodo f = filtros(0, false, true);
        f.codart = QStringLiteral("A1");
        generar_reporte_articulos(conexion(), h, f);
        QCOMPARE(h.texto(1, 7), QStringLiteral("A1 Zanahoria"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("Documento"));
        // the two lines of the invoice each have their row (in either order); the line without a
        // warehouse counts no quantity but its amount
        QCOMPARE(h.texto(1, 9), QStringLiteral("X1 1"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("X1 1"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("05/03/2025 - Cliente Uno"));  // the client's name, not its legal name
        const int sin_almacen = cifra(h, 5, 9) == 50.0 ? 9 : 10;
        QCOMPARE(cifra(h, 5, sin_almacen), 50.0);
        QCOMPARE(cifra(h, 3, sin_almacen), 0.0);
        QCOMPARE(cifra(h, 3, 19 - sin_almacen), 2.0);
        QCOMPARE(cifra(h, 5, 19 - sin_almacen), 200.0);
        QCOMPARE(h.texto(1, 11), QStringLiteral("X2 2"));
        QCOMPARE(cifra(h, 5, 11), -100.0);
        QCOMPARE(h.texto(1, 12), QStringLiteral("TOTAL GENERAL ZANAHORIA"));
        QCOMPARE(cifra(h, 5, 12), 150.0);
        // a company that works with three decimals sees them
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###.000");
        Hoja h3;
        generar_reporte_articulos(conexion(), h3, f);
        empresa().formato_numero = mascara;
        QCOMPARE(h3.texto(5, 12), h.texto(5, 12) + QLatin1Char('0'));
    }

    void listado_general_todos_los_tipos() {
        Hoja h;
        const TotalesArticulos t = generar_reporte_articulos(conexion(), h, filtros(2));
        QCOMPARE(h.columnas(), 13);
        QVERIFY(h.estilo(9, 6).alineacion_h == AlineacionH::Derecha && h.estilo(13, 6).alineacion_h == AlineacionH::Derecha);
        QVERIFY(h.estilo(8, 6).alineacion_h != AlineacionH::Derecha);
        QVERIFY(fila(h, 1, QStringLiteral("X3 3")) > 0);  // a delivery note counts here
        QCOMPARE(h.texto(3, fila(h, 1, QStringLiteral("X3 3"))), QStringLiteral("Cliente Uno"));
        QCOMPARE(fila(h, 1, QStringLiteral("X1 4")), 0);
        QCOMPARE_MONTO(t.subtotal, 240.0);
        QCOMPARE(h.texto(8, h.filas()), QStringLiteral("Total General:"));
        QCOMPARE_MONTO(h.numero(11, h.filas()), 240.0);
    }

    void agrupado() {
        struct Caso {
            int presentacion;
            bool resumido;
            QString articulo, filtro;
            QStringList titulos;
            double subtotal;
        };
        const std::vector<Caso> casos = {
            {1, true, {}, {}, {"Viveres", "Servicios"}, 240},
            {1, true, QStringLiteral("A3"), {}, {"Servicios"}, 30},
            {1, false, QStringLiteral("A2"), {}, {"Viveres"}, 210},  // the whole group of the article
            {3, true, {}, QStringLiteral("1"), {"Saco"}, 210},
            {1, true, QStringLiteral("A5"), {}, {}, 0},  // an article of the group without lines of its own
        };
        for (const Caso& c : casos) {
            FiltrosArticulosPeriodo f = filtros(c.presentacion, c.resumido);
            f.codart = c.articulo;
            f.filtro = c.filtro;
            Hoja h;
            const TotalesArticulos t = generar_reporte_articulos(conexion(), h, f);
            QCOMPARE_MONTO(t.subtotal, c.subtotal);
            for (const QString& g : {QStringLiteral("Viveres"), QStringLiteral("Servicios"), QStringLiteral("Saco")})
                QCOMPARE(fila(h, 1, g) > 0, c.titulos.contains(g));
        }
        // the detailed rows name the client
        FiltrosArticulosPeriodo f = filtros(1, false);
        f.filtro = QStringLiteral("G2");
        Hoja h;
        generar_reporte_articulos(conexion(), h, f);
        QCOMPARE(h.columnas(), 10);
        QCOMPARE(h.texto(2, 7), QStringLiteral("Código"));
        QVERIFY(h.estilo(3, 7).alineacion_h != AlineacionH::Derecha);  // from "Fecha" on, right-aligned
        QVERIFY(h.estilo(4, 7).alineacion_h == AlineacionH::Derecha && h.estilo(10, 7).alineacion_h == AlineacionH::Derecha);
        QCOMPARE(h.texto(1, 8), QStringLiteral("A3 A3 vendido"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("J C1"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("Cliente Uno"));  // the client's name, not its legal name
        QCOMPARE(h.texto(5, 8), QStringLiteral("X1 1"));
        QCOMPARE(cifra(h, 8, 8), 30.0);
        QCOMPARE(h.texto(3, 9), QStringLiteral("Total :"));
        // the total's cells from the date's column on: bold, with a black line over them
        for (int col = 4; col <= 10; ++col) {
            QVERIFY(h.estilo(col, 9).negrita);
            QCOMPARE(h.estilo(col, 9).arriba.estilo, EstiloBorde::Fino);
        }
        QCOMPARE(h.estilo(3, 9).arriba.estilo, EstiloBorde::Ninguno);
    }

    // A document whose client has no row: no row of its own in the detail, the listing or the
    // grouped detail, while the article's and the report's sums (and the grouped summary) count it.
    void documento_sin_cliente() {
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, fecha_emision, fecha_vence, subtotal, texcenta, "
                           "tiva, total, dolar, status) VALUES ('X1', 40, '40', 'J', 'ZZ', ?, ?, 0, 0, 0, 0, 0, 'PENDIENTE')"),
            {QDate(2025, 3, 3), QDate(2025, 3, 3)});
        renglon(QStringLiteral("X1"), 40, QStringLiteral("A3"), 1, 70, 0, 1);
        struct Caso {
            int presentacion;
            bool resumido;
            QString articulo, filtro;
            double subtotal;
        };
        Hoja hojas[4];
        int i = 0;
        for (const Caso& c : {Caso{0, false, QStringLiteral("A3"), {}, 100}, Caso{2, true, {}, {}, 310}, Caso{1, false, {}, QStringLiteral("G2"), 30},
                              Caso{1, true, {}, QStringLiteral("G2"), 100}}) {
            FiltrosArticulosPeriodo f = filtros(c.presentacion, c.resumido);
            f.codart = c.articulo;
            f.filtro = c.filtro;
            QCOMPARE_MONTO(generar_reporte_articulos(conexion(), hojas[i++], f).subtotal, c.subtotal);
        }
        sql(QStringLiteral("DELETE FROM renventa WHERE numero = 40"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero = 40"));
        const Hoja& detalle = hojas[0];
        QCOMPARE(fila(detalle, 1, QStringLiteral("X1 40")), 0);
        QCOMPARE(detalle.texto(1, 9), QStringLiteral("X1 1"));
        QCOMPARE(detalle.texto(1, 10), QStringLiteral("TOTAL GENERAL FLETE"));
        QCOMPARE(cifra(detalle, 5, 10), 100.0);
        const Hoja& listado = hojas[1];
        QCOMPARE(fila(listado, 1, QStringLiteral("X1 40")), 0);
        QCOMPARE_MONTO(listado.numero(11, listado.filas()), 310.0);
        const Hoja& grupo = hojas[2];
        QCOMPARE(fila(grupo, 5, QStringLiteral("X1 40")), 0);
        QCOMPARE(grupo.texto(3, 9), QStringLiteral("Total :"));
    }

    void serie_elegida_sola() {
        // the series "NE" chosen lists its own lines alone, not those of the credit notes that
        // are not fiscal, in every presentation
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('XN', 'Devolución', -1, 0, 1, -1, 0, 0, 0, 0)"));
        venta(QStringLiteral("NE"), 30, QDate(2025, 3, 3), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("NE"), 30, QStringLiteral("A2"), 1, 3, 0, 1);
        venta(QStringLiteral("XN"), 31, QDate(2025, 3, 3), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("XN"), 31, QStringLiteral("A2"), 1, 50, 0, 1);
        QList<double> subtotales;
        for (int presentacion : {2, 1}) {
            FiltrosArticulosPeriodo f = filtros(presentacion);
            f.tipo_doc = QStringLiteral("NE");
            Hoja h;
            subtotales << generar_reporte_articulos(conexion(), h, f).subtotal;
        }
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (30, 31)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (30, 31)"));
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'XN'"));
        for (double s : subtotales) QCOMPARE_MONTO(s, 3.0);
    }

    void codigo_escrito_de_otra_forma() {
        // a line that spells the article's code in small letters is the article's: one row, its
        // quantity and amounts with the others'
        venta(QStringLiteral("X1"), 32, QDate(2025, 3, 2), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 32, QStringLiteral("a2"), 1, 5, 0, 1);
        Hoja h;
        const TotalesArticulos t = generar_reporte_articulos(conexion(), h, filtros(0));
        sql(QStringLiteral("DELETE FROM renventa WHERE numero = 32"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero = 32"));
        int filas_a2 = 0;
        for (int r = 7; r <= h.filas(); ++r)
            if (h.texto(1, r).compare(QStringLiteral("A2"), Qt::CaseInsensitive) == 0) ++filas_a2;
        QCOMPARE(filas_a2, 1);
        const int a2 = fila(h, 1, QStringLiteral("A2"));
        QVERIFY(a2 > 0);
        QCOMPARE(cifra(h, 3, a2), 2.0);
        QCOMPARE(cifra(h, 5, a2), 25.0);
        QCOMPARE_MONTO(t.subtotal, 205.0);
    }

    void agrupado_detalle_filas_de_un_articulo() {
        // the rows of an article after its first one are laid out as that one (the same styles)
        // and are as tall as their text needs in its column, wrapped or not
        const QString largo = QStringLiteral("Harina de maíz precocida, empaque de un kilogramo, caja de veinte unidades");
        const QDate mayo(2025, 5, 1);
        for (int n : {11, 12, 13}) venta(QStringLiteral("X1"), n, mayo.addDays(n), QStringLiteral("PENDIENTE"));
        for (const auto& [numero, art, texto] : {std::tuple{11, "A1", largo}, {12, "A2", QStringLiteral("A2 vendido")},
                                                 {13, "A1", largo}, {13, "A2", QStringLiteral("A2 vendido")}})
            sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm) "
                               "VALUES ('X1', ?, ?, ?, 'G', 2, 12.5, 16, 1)"),
                {numero, QString::fromLatin1(art), texto});
        FiltrosArticulosPeriodo f = filtros(1, false);
        f.desde = mayo;
        f.hasta = QDate(2025, 5, 31);
        Hoja h;
        generar_reporte_articulos(conexion(), h, f);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero >= 11"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero >= 11"));
        struct Fila {
            int fila;
            QString articulo, documento;
            int primera;  // the row of the same article text laid out first
        };
        const QString a1 = QStringLiteral("A1 ") + largo, a2 = QStringLiteral("A2 A2 vendido");
        for (const Fila& x : {Fila{8, a1, "X1 11", 8}, {9, a1, "X1 13", 8}, {10, a2, "X1 12", 10}, {11, a2, "X1 13", 10}}) {
            QCOMPARE(h.texto(1, x.fila), x.articulo);
            QCOMPARE(h.texto(2, x.fila), QStringLiteral("J C1"));
            QCOMPARE(h.texto(3, x.fila), QStringLiteral("Cliente Uno"));
            QCOMPARE(h.texto(4, x.fila), fecha_hoja(mayo.addDays(x.documento.mid(3).toInt())));
            QCOMPARE(h.texto(5, x.fila), x.documento);
            const char* cifras[] = {"2,00", "12,50", "25,00", "4,00", "29,00"};
            for (int i = 0; i < 5; ++i) QCOMPARE(h.texto(6 + i, x.fila), QString::fromLatin1(cifras[i]));
            for (int c = 1; c <= 10; ++c) QVERIFY(h.estilo(c, x.fila) == h.estilo(c, x.primera));
            // the article text wrapped in the sheet's own font, its row as high as a lone wrapped
            // cell of the text needs in the column's width, nothing more
            QCOMPARE(h.estilo(1, x.fila).tamano, 10.0);
            QCOMPARE(h.estilo(1, x.fila).alineacion_v, AlineacionV::Abajo);
            QVERIFY(h.estilo(1, x.fila).ajustar);
            Hoja sola;
            sola.set_ancho_columna(1, h.ancho_columna(1));
            sola.modificar_estilo(1, 1, [](EstiloCelda& e) { e.ajustar = true; });
            sola.escribir_texto(1, 1, x.articulo);
            QCOMPARE(h.alto_fila(x.fila), sola.alto_necesario_fila(1));
        }
        QVERIFY(h.alto_fila(9) > h.alto_fila(11));  // the long text wraps
        QCOMPARE(h.texto(3, 12), QStringLiteral("Total :"));
    }

    void ventana() {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RAP"), QStringLiteral("Re"), QStringLiteral("0"));
        // a user working in a branch: the audit rows name the caption with the branch
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        auto* w = new FrmVtaxArt;
        sesion().usuario_sede_nombre = sede;
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Entró Ventas por Artículos / Centro")}),
                 1.0);
        QVERIFY(!w->ChkResumido->isChecked());
        QCOMPARE(w->DTPDesde->date(), QDate::currentDate());
        QCOMPARE(w->cmbtipodoc->itemText(0), QStringLiteral(" "));
        QVERIFY(w->cmbtipodoc->findText(QStringLiteral("X2")) > 0);
        QCOMPARE(w->cmbfiltro->count(), 0);
        QCOMPARE(w->fraSeleccion->objectName(), QStringLiteral("Frame1"));
        const auto etiquetas = w->fraSeleccion->findChildren<QLabel*>();
        QVERIFY(std::any_of(etiquetas.begin(), etiquetas.end(), [](QLabel* l) { return l->text() == QStringLiteral("Artículo:"); }));
        w->cmbGrupo->setCurrentIndex(1);
        QCOMPARE(w->cmbfiltro->itemText(0), QStringLiteral("(Todos)"));
        QVERIFY(w->cmbfiltro->findText(QStringLiteral("Servicios"), Qt::MatchStartsWith) > 0);
        w->ChkResumido->setChecked(true);
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RAP"), QStringLiteral("Re"), QString()).toString(), QStringLiteral("1"));
        w->cmbGrupo->setCurrentIndex(0);
        w->chkCantidad->setChecked(true);
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().subtotal, 200.0);
        QCOMPARE(w->totales().cantidad, 2.0);  // A1 1, A2 1, A3 0 (warehouse 0)
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Seleccionó Ventas por Artículos / Centro")}),
                 1.0);
        // the per-article report locks its sheet, the grouped one leaves it open
        QVERIFY(w->hoja().bloqueada(5, w->hoja().filas()));
        w->cmbGrupo->setCurrentIndex(1);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->hoja().texto(1, 6), QStringLiteral("Viveres"));
        QVERIFY(!w->hoja().bloqueada(5, w->hoja().filas()));
        // "Ver": the grouped presentation leaves the focus where it is, the others give it to the sheet
        w->show();
        w->activateWindow();
        w->cmbGrupo->setFocus();
        w->VerReporte();
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->cmbGrupo));
        w->cmbGrupo->setCurrentIndex(2);
        w->VerReporte();
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->fpReporte));
        delete w;
    }
};

MORVEL_TEST_DB(PruebaVentasArticulo)
#include "prueba_ventas_articulo.moc"
