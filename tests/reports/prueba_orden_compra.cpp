// The purchase order sheet: header, lines (exempt mark, auxiliary unit, lines without article
// left out), the documents generated from the order, totals with the amount in words, the
// dollar and advance lines, the signature boxes, the options kept between openings, the
// document without lines and the sheet printed to PDF.
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/letras.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "reports/compras/frm_oc.h"
#include "reports/compras/orden_compra.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// Empty texts bound as texts, not as nulls.
QString vacio(const QString& s) { return s.isEmpty() ? QStringLiteral("") : s; }

void compra(const QString& tipo, const QString& numero, const QDate& dia, double dolar, double anticipo, const QString& tipoa = {},
            const QString& numeroa = {}, const QString& td_oc = {}, const QString& numero_oc = {}) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                       "subtotal, total, tiva, status, total_excento, descuento, piva, dolar, anticipo, direccion, comentarios, "
                       "tipo_doca, numeroa, td_oc, numero_oc, fecha_islr2, fecha_dec_iva) "
                       "VALUES (?, ?, 'P1', 'J', '111', ?, ?, ?, 0, 0, 0, 'PENDIENTE', 40, 15, 16, ?, ?, ?, 'Se recibe en planta', "
                       "?, ?, ?, ?, ?, ?)"),
        {tipo, numero, dia, dia, dia.addDays(30), dolar, anticipo, QStringLiteral("Av. Sur\r\nGalpón 3"), vacio(tipoa), vacio(numeroa),
         vacio(td_oc), vacio(numero_oc), dia, dia});
}

void renglon(const QString& tipo, const QString& numero, const QString& art, const QString& letra, double cantidad, double precio,
             double porc, const QVariant& unidad, const QVariant& auxiliar) {
    sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                       "cod_uni, cod_aux) VALUES (?, ?, 'P1', ?, ?, ?, ?, ?, ?, ?, ?)"),
        {tipo, numero, art, QStringLiteral("Art ") + art, letra, cantidad, precio, porc, unidad, auxiliar});
}

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

Hoja& construir(Hoja& h, const QString& tipo, const QString& numero, bool detalles = false) {
    plantilla_orden_compra(h);
    OpcionesOrdenCompra o;
    o.detalles = detalles;
    llenar_orden_compra(h, tipo, numero, QStringLiteral("P1"), o);
    return h;
}

}  // namespace

class PruebaOrdenCompra : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('Q1', 'Orden de Compra', 0, 0, 0, 0, 0, 0, 0, 0), "
                           "('Q2', 'Factura de Compra', 0, -1, -1, 0, 0, 0, -1, 0), ('Q3', 'Recepción', 0, 0, -1, 0, 0, 0, 0, -1)"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, tel1, tel2) VALUES "
                           "('P1', 'J', '111', 'Suministros Andinos', '0212-5550101', '0414-5550102')"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (901, 'A1', 'Tornillo'), (902, 'A2', 'Arandela')"));
        sql(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'Caja'), (2, 'Pieza'), (3, '  ')"));
        const QDate d(2025, 3, 10);
        // the order: 10 x 20 at 16 % and 4 x 10 exempt (unit blank: its auxiliary unit shows)
        compra(QStringLiteral("Q1"), QStringLiteral("1"), d, 0, 0);
        renglon(QStringLiteral("Q1"), QStringLiteral("1"), QStringLiteral("A1"), QStringLiteral("G"), 10, 20, 16, 1, QVariant());
        renglon(QStringLiteral("Q1"), QStringLiteral("1"), QStringLiteral("A2"), QStringLiteral("E"), 4, 10, 0, 3, 2);
        renglon(QStringLiteral("Q1"), QStringLiteral("1"), QStringLiteral("ZZ"), QStringLiteral("G"), 1, 999, 16, 1, QVariant());
        // generated from it: an invoice naming it as its order, a reception naming it as its
        // source, and a reception under the same number (not listed)
        compra(QStringLiteral("Q2"), QStringLiteral("F-7"), d.addDays(2), 0, 0, QStringLiteral("Q2"), QStringLiteral("F-7"),
               QStringLiteral("Q1"), QStringLiteral("1"));
        renglon(QStringLiteral("Q2"), QStringLiteral("F-7"), QStringLiteral("A1"), QStringLiteral("G"), 6, 20, 16, 1, QVariant());
        renglon(QStringLiteral("Q2"), QStringLiteral("F-7"), QStringLiteral("A2"), QStringLiteral("E"), 1, 10, 0, 1, QVariant());
        compra(QStringLiteral("Q3"), QStringLiteral("R-2"), d.addDays(1), 0, 0, QStringLiteral("Q1"), QStringLiteral("1"));
        renglon(QStringLiteral("Q3"), QStringLiteral("R-2"), QStringLiteral("A1"), QStringLiteral("G"), 3, 20, 16, 1, QVariant());
        compra(QStringLiteral("Q3"), QStringLiteral("1"), d.addDays(1), 0, 0, QStringLiteral("Q1"), QStringLiteral("1"));
        renglon(QStringLiteral("Q3"), QStringLiteral("1"), QStringLiteral("A1"), QStringLiteral("G"), 5, 20, 16, 1, QVariant());
        // an invoice with a dollar rate and an advance, nothing generated from it
        compra(QStringLiteral("Q2"), QStringLiteral("F-9"), d, 36.5, 50);
        renglon(QStringLiteral("Q2"), QStringLiteral("F-9"), QStringLiteral("A1"), QStringLiteral("G"), 1, 100, 16, 1, QVariant());
        // a type the company does not have
        compra(QStringLiteral("QX"), QStringLiteral("3"), d, 0, 0);
        renglon(QStringLiteral("QX"), QStringLiteral("3"), QStringLiteral("A1"), QStringLiteral("G"), 1, 1, 0, 1, QVariant());
        compra(QStringLiteral("Q1"), QStringLiteral("8"), d, 0, 0);  // no line
    }
    void cleanupTestCase() { empresa_.reset(); }

    void hoja_de_la_orden() {
        Hoja h;
        construir(h, QStringLiteral("Q1"), QStringLiteral("1"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("ORDEN DE COMPRA"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("J 111 Suministros Andinos"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("0212-5550101 0414-5550102"));
        QCOMPARE(h.texto(2, 10), QStringLiteral("Av. Sur Galpón 3"));
        QCOMPARE(h.texto(8, 7), QStringLiteral("Q1 1"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("10/03/2025"));
        QCOMPARE(h.texto(8, 9), QStringLiteral("09/04/2025"));
        QCOMPARE(h.texto(2, 12), QStringLiteral("Se recibe en planta"));
        // two lines: the line whose article is not in the master does not print
        QCOMPARE(h.texto(1, 14), QStringLiteral("A1"));
        QCOMPARE(h.texto(2, 14), QStringLiteral("Art A1 "));
        QCOMPARE(h.texto(4, 14), QStringLiteral("Caja"));
        QCOMPARE_MONTO(h.numero(7, 14), 200);
        QCOMPARE_MONTO(h.numero(8, 14), 232);
        QCOMPARE(h.texto(2, 15), QStringLiteral("Art A2 (E)"));
        QCOMPARE(h.texto(4, 15), QStringLiteral("Pieza"));
        QCOMPARE_MONTO(h.numero(8, 15), 40);
        QCOMPARE(fila(h, 1, QStringLiteral("ZZ")), 0);
        // derived: the invoice (as order) and the reception of its own number, not the one
        // that kept the order's number
        const int despacho = fila(h, 1, QStringLiteral("Despacho"));
        QCOMPARE(despacho, 18);
        QCOMPARE(h.texto(2, despacho), QStringLiteral("Documentos"));
        QStringList derivados{h.texto(2, despacho + 1), h.texto(2, despacho + 2)};
        derivados.sort();
        QCOMPARE(derivados, (QStringList{QStringLiteral("11/03/2025 Q3 R-2"), QStringLiteral("12/03/2025 Q2 F-7")}));
        QCOMPARE(h.texto(2, despacho + 3), QString());
        QCOMPARE_MONTO(h.numero(1, fila(h, 2, QStringLiteral("12/03/2025 Q2 F-7"))), 7);
        // no dollar rate: three rows, then the amount in words and the totals
        const int sub = fila(h, 6, QStringLiteral("Sub Total:"));
        QCOMPARE(sub, despacho + 5);
        double letras = 272;
        QCOMPARE(h.texto(1, sub), QStringLiteral("SON ") + monto_en_letras(letras));
        QVERIFY(h.texto(1, sub).contains(QStringLiteral("DOSCIENTOS SETENTA Y DOS")));
        const struct { const char* etiqueta; double monto; } totales[] = {
            {"Sub Total:", 240}, {"Descuentos:", 15}, {"Exento:", 40}, {"Base Imponible:", 200},
            {"IVA 16 % SOBRE B/IMP:", 32}, {"Total General:", 272}};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(h.texto(6, sub + i), QString::fromUtf8(totales[i].etiqueta));
            QCOMPARE_MONTO(h.numero(8, sub + i), totales[i].monto);
        }
        QCOMPARE(h.texto(1, sub + 5), QString());  // no advance
        QCOMPARE(h.filas(), sub + 6);              // one empty row, no signature boxes
        QVERIFY(!h.bloqueada(1, 14));
        // the template's cells are bordered in white, the due date's value in grey, and the
        // labels "Vence" and "Dirección" not at all
        QCOMPARE(h.estilo(7, 8).arriba.color, QColor(Qt::white));
        QCOMPARE(h.estilo(8, 9).izquierda.color, QColor(0xC0, 0xC0, 0xC0));
        for (const auto& [c, f] : {std::pair{7, 9}, std::pair{1, 10}}) {
            const EstiloCelda e = h.estilo(c, f);
            for (const Borde& b : {e.izquierda, e.derecha, e.arriba, e.abajo}) QCOMPARE(b.estilo, EstiloBorde::Ninguno);
        }
    }

    void dolar_anticipo_firmas_y_tipo_desconocido() {
        Hoja h;
        construir(h, QStringLiteral("Q2"), QStringLiteral("F-9"), true);
        QCOMPARE(h.texto(1, 6), QStringLiteral("FACTURA DE COMPRA"));
        QCOMPARE(fila(h, 1, QStringLiteral("Despacho")), 0);
        QCOMPARE(h.texto(1, 17), QStringLiteral("Precio del Dólar al momento de la compra 36,50"));
        const int sub = fila(h, 6, QStringLiteral("Sub Total:"));
        QCOMPARE(sub, 20);
        QCOMPARE(h.texto(1, sub + 5), QStringLiteral("Anticipo solicitado (50%): 58,00"));
        const int s = sub + 7;
        QCOMPARE(h.texto(1, s), QStringLiteral("REALIZADO POR"));
        QCOMPARE(h.texto(7, s), QStringLiteral("CONTABILIZADO"));
        QVERIFY(h.union_en(3, s + 2) && h.union_en(3, s + 2)->fila1 == s + 1);
        QCOMPARE(h.texto(1, s + 2), QStringLiteral("."));
        QCOMPARE(h.filas(), s + 2);
        QVERIFY(h.estilo(8, s + 2).abajo.estilo != EstiloBorde::Ninguno);
        // a rebuild without the boxes starts again from the template
        llenar_orden_compra(h, QStringLiteral("Q2"), QStringLiteral("F-9"), QStringLiteral("P1"), {});
        QCOMPARE(h.filas(), sub + 6);
        Hoja x;
        QCOMPARE(construir(x, QStringLiteral("QX"), QStringLiteral("3")).texto(1, 6), QStringLiteral("PRESUPUESTO"));
        QVERIFY(esentero(2147483647.9) && esentero(-2147483648.0) && !esentero(2147483648.0));
    }

    void dialogo() {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Reportes"), QStringLiteral("dDoc"), QStringLiteral("0"));
        guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepOc"), QStringLiteral("Det"), QStringLiteral("0"));
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("Q1");
        t.documento_numero = QStringLiteral("1");
        t.documento_proveedor = QStringLiteral("P1");
        {
            std::unique_ptr<QWidget> w(formulario(QStringLiteral("FrmOc")));  // as the purchase forms open it
            auto* oc = qobject_cast<FrmOc*>(w.get());
            QVERIFY(oc);
            FrmOc& f = *oc;
            Hoja& h = f.hoja();
            QCOMPARE(h.texto(1, 14), QStringLiteral("A1"));  // built at load
            // a fixed size without minimise or maximise buttons, opened in the middle of the screen
            QVERIFY(prueba::fija_en_medio_de_la_pantalla(f, QSize(640, 480)));
            // the buttons and the options in one column right of the sheet, top to bottom
            f.layout()->activate();
            QVERIFY(f.cmbExcel->x() >= f.fpReporte->geometry().right());
            QVERIFY(f.cmbExcel->y() < f.cmdImprimir->y() && f.cmdImprimir->y() < f.cmdSalir->y() &&
                    f.cmdSalir->y() < f.ChkDetalles->y() && f.ChkDetalles->y() < f.chkdet->y());
            QCOMPARE(fila(h, 1, QStringLiteral("REALIZADO POR")), 0);
            f.chkdet->click();  // rebuilt with the boxes, the option kept
            QVERIFY(fila(h, 1, QStringLiteral("REALIZADO POR")) > 0);
            QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Reportes"), QStringLiteral("dDoc")).toString(), QStringLiteral("1"));
            f.ChkDetalles->click();  // logo only: the heading texts go
            QCOMPARE(h.texto(1, 2), QString());
            QCOMPARE(leer_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepOc"), QStringLiteral("Det")).toString(), QStringLiteral("1"));
            f.ChkDetalles->click();
            QVERIFY(!h.texto(1, 2).isEmpty());
            QCOMPARE(h.texto(1, 4), empresa().empresa_telefonos.toUpper());

            // the sheet printed to PDF
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("oc.pdf"));
            QString error;
            QVERIFY2(ImpresionHoja(h).exportar_pdf(pdf, {}, &error), qPrintable(error));
            QFile archivo(pdf);
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            QVERIFY(archivo.read(5) == "%PDF-");
        }
        {
            FrmOc f;  // the options come back
            QVERIFY(f.chkdet->isChecked());
            QVERIFY(fila(f.hoja(), 1, QStringLiteral("REALIZADO POR")) > 0);
            // a print that fails: its description alone, in a plain box under the program's name
            fijar_acciones_reporte([](QWidget*) { throw std::runtime_error("La impresora no responde"); }, {});
            const auto sin_impresion = qScopeGuard([] { fijar_acciones_reporte({}, {}); });
            guion().esperar_mensaje(QStringLiteral("La impresora no responde"));
            f.cmdImprimir->click();
            QVERIFY(!guion().cajas().isEmpty());
            QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
            QCOMPARE(guion().cajas().last().titulo, QCoreApplication::applicationName());
            guion().verificar();
        }
        // a document without lines: title, template and the warning
        t.documento_numero = QStringLiteral("8");
        guion().esperar_mensaje(texto_sin_registro_actual());
        FrmOc vacia;
        guion().verificar();
        QCOMPARE(vacia.hoja().texto(1, 6), QStringLiteral("ORDEN DE COMPRA"));
        QCOMPARE(vacia.hoja().filas(), 13);
    }
};

MORVEL_TEST_DB(PruebaOrdenCompra)
#include "prueba_orden_compra.moc"
