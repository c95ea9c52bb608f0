// The pending-dispatch report: ordered, processed (by documents made from the order), pending
// and amount to invoice per line, non-fiscal credit notes that move no stock listed with the
// delivery notes (reducing the totals; an annulled one counting 0), and the window's refusals.
#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "reports/ventas/frm_rep_ppd.h"
#include "reports/ventas/frm_rep_vpm.h"
#include "reports/ventas/frm_vtax_art.h"
#include "reports/ventas/pendientes_despacho.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void documento(const QString& tipo_doc, int numero, const QString& status, const QString& td_pre = {}, int nro_pre = 0) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, total, status, contado, inicial, "
                       "fecha_islr2, fecha_dec_iva, td_pre, nro_pre, dnc, factor) VALUES (?, ?, 'J', '111', '2025-03-05', '2025-03-05', 0, ?, "
                       "0, 0, '2025-03-05', '2025-03-05', ?, ?, -1, 0)"),
        {tipo_doc, numero, status, td_pre, nro_pre});
}

void renglon(const QString& tipo_doc, int numero, const QString& codart, double cantidad, double dolar) {
    sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, dolar_ref) VALUES (?, ?, ?, ?, ?, 1, ?)"),
        {tipo_doc, numero, codart, QStringLiteral("Artículo ") + codart, cantidad, dolar});
}

FiltrosDespacho filtros() {
    FiltrosDespacho f;
    f.tipo_doc = QStringLiteral("NE");
    f.status = QStringLiteral("PENDIENTE");
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    return f;
}

}  // namespace

class PruebaPendientesDespacho : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto) VALUES "
                           "('J', '111', 'Uno', 'Cliente Uno', -1, '2000-01-01')"));
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_cc_iva_v, "
                           "td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
                           "('XN', 'Devolución', 'NE', -1, 0, 0, 0, '', '', -1, 0, 0, 0, 0, 0)"));
        // NE 1: A partly invoiced (4 of 10), B invoiced in full
        documento(QStringLiteral("NE"), 1, QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("NE"), 1, QStringLiteral("A"), 10, 2.5);
        renglon(QStringLiteral("NE"), 1, QStringLiteral("B"), 5, 1);
        documento(QStringLiteral("FV"), 50, QStringLiteral("PENDIENTE"), QStringLiteral("NE"), 1);
        renglon(QStringLiteral("FV"), 50, QStringLiteral("A"), 4, 2.5);
        renglon(QStringLiteral("FV"), 50, QStringLiteral("B"), 5, 1);
        // NE 2 of another status; NE 3 without a dollar price
        documento(QStringLiteral("NE"), 2, QStringLiteral("PROCESADO"));
        renglon(QStringLiteral("NE"), 2, QStringLiteral("A"), 3, 2.5);
        documento(QStringLiteral("NE"), 3, QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("NE"), 3, QStringLiteral("C"), 3, 0);
        // a non-fiscal credit note that moves no stock, whatever its status
        documento(QStringLiteral("XN"), 7, QStringLiteral("CANCELADO"));
        renglon(QStringLiteral("XN"), 7, QStringLiteral("D"), 2, 3);
        // an annulled one is listed too, and counts nothing
        documento(QStringLiteral("XN"), 8, QStringLiteral("ANULADO"));
        renglon(QStringLiteral("XN"), 8, QStringLiteral("D"), 9, 3);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void listado_general() {
        Hoja h;
        contexto_menu().modo_consulta = 0;  // as a purchase form left it
        const TotalesDespacho t = listado_pendientes_despacho(conexion(), h, filtros());
        QCOMPARE(contexto_menu().modo_consulta, short(-1));  // the sales side, left so
        QCOMPARE(h.texto(1, 4), QStringLiteral("Movimientos pendientes por despachar 01/03/2025"));
        QCOMPARE(t.renglones, 3);
        QCOMPARE(h.texto(1, 8), QStringLiteral("NE"));
        QCOMPARE(h.texto(6, 8), QStringLiteral("A"));
        QCOMPARE(h.numero(12, 8), 10.0);
        QCOMPARE(h.numero(13, 8), 4.0);
        QCOMPARE(h.numero(14, 8), 6.0);
        QCOMPARE(h.numero(15, 8), 15.0);
        // the return's and the annulled note's rows show their figures as stored; in the totals
        // the return reduces what is left to invoice and the annulled one counts nothing
        QCOMPARE(h.texto(1, 9), QStringLiteral("XN"));
        QCOMPARE(h.numero(12, 9), 2.0);
        QCOMPARE(h.numero(15, 9), 6.0);
        QCOMPARE(h.texto(2, 10), QStringLiteral("8"));
        QCOMPARE(h.numero(12, 10), 9.0);
        QCOMPARE(h.numero(15, 10), 27.0);
        QCOMPARE(h.texto(11, 11), QStringLiteral("TOTAL"));
        QCOMPARE(h.numero(12, 11), 8.0);
        QCOMPARE(h.numero(14, 11), 4.0);
        QCOMPARE(h.numero(15, 11), 9.0);
        // one article only; nothing in another month
        FiltrosDespacho f = filtros();
        f.codart = QStringLiteral("B");
        Hoja b;
        QCOMPARE(listado_pendientes_despacho(conexion(), b, f).renglones, 0);
        QCOMPARE(b.texto(11, b.filas()), QStringLiteral("TOTAL"));
        f = filtros();
        f.desde = QDate(2025, 4, 1);
        f.hasta = QDate(2025, 4, 30);
        Hoja vacia;
        QCOMPARE(listado_pendientes_despacho(conexion(), vacia, f).renglones, 0);
    }

    void agrupados_y_resumen() {
        // by client: one group, its line A pending 6 (B fully processed), the general total
        Hoja c;
        contexto_menu().modo_consulta = 0;
        const TotalesDespacho t = pendientes_agrupados(conexion(), c, filtros(), true);
        QCOMPARE(contexto_menu().modo_consulta, short(-1));
        QCOMPARE(c.texto(1, 7), QStringLiteral("J 111 Cliente Uno"));
        QVERIFY(c.estilo(1, 7).negrita);
        QCOMPARE(c.estilo(1, 7).tamano, c.estilo(1, 9).tamano);  // the title in the lines' own size
        QCOMPARE(c.texto(5, 8), QStringLiteral("Descripción"));
        QCOMPARE(c.texto(4, 9), QStringLiteral("A"));
        QCOMPARE(c.numero(12, 9), 6.0);
        QCOMPARE(c.texto(9, 10), QStringLiteral("TOTAL"));
        QCOMPARE(c.texto(9, 11), QStringLiteral("TOTAL GENERAL"));
        QCOMPARE(c.numero(13, 11), 15.0);  // no special rule for NE: the credit note is not here
        QCOMPARE(t.renglones, 1);
        // by article: B still gets its title, heading and a zero total
        Hoja a;
        pendientes_agrupados(conexion(), a, filtros(), false);
        QCOMPARE(a.texto(1, 7), QStringLiteral("A Artículo A"));
        QCOMPARE(a.texto(4, 9), QStringLiteral("J 111"));
        QCOMPARE(a.texto(1, 11), QStringLiteral("B Artículo B"));
        QCOMPARE(a.texto(9, 13), QStringLiteral("TOTAL"));
        QCOMPARE(a.numero(10, 13), 0.0);

        // against stock: the invoice moves no stock here, so nothing counts as processed until it does
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (901, 'A', 'Tornillo'), (902, 'B', 'Tuerca')"));
        Hoja r;
        const TotalesDespacho s = resumen_pendientes_por_articulo(conexion(), r, filtros());
        QCOMPARE(r.texto(1, 8), QStringLiteral("A"));
        QCOMPARE(r.texto(2, 8), QStringLiteral("Tornillo"));  // the article's own description
        QCOMPARE(r.numero(3, 8), 10.0);
        QCOMPARE(r.numero(4, 8), 0.0);
        QCOMPARE(r.numero(5, 8), 10.0);  // the shortfall the stock does not cover
        QCOMPARE(r.numero(3, 9), 5.0);
        QCOMPARE(r.texto(2, 10), QStringLiteral("TOTALES:"));
        QCOMPARE(r.estilo(2, 10).alineacion_h, AlineacionH::Derecha);  // against the figures
        QCOMPARE(r.estilo(2, 10).negrita, true);
        QVERIFY(r.estilo(2, 8).alineacion_h != AlineacionH::Derecha);
        QCOMPARE(s.pendiente, 15.0);
        sql(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'"));
        Hoja r2;
        const TotalesDespacho s2 = resumen_pendientes_por_articulo(conexion(), r2, filtros());
        sql(QStringLiteral("UPDATE tipo_doc SET td_inventario = 0 WHERE td_tipo = 'FV'"));
        QCOMPARE(s2.renglones, 1);  // B fully processed
        QCOMPARE(r2.numero(3, 8), 6.0);
        QCOMPARE(r2.texto(2, 9), QStringLiteral("TOTALES:"));
    }

    // Against stock: each article's shortfall is its pending quantity less its stock (0 when the
    // stock covers it), and "TOTALES:" adds the rows' shortfalls, not the shortfall of the sums;
    // what a document that moves stock took from an order counts as processed.
    void resumen_contra_existencia() {
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_cc_iva_v, "
                           "td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
                           "('XF', 'Despacho', 'NE', -1, 0, 0, -1, '', '', 0, 0, 0, 0, 0, 0)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (903, 'P', 'Perno'), (904, 'Q', 'Arandela')"));
        const auto doc = [](const QString& tipo_doc, int numero, const QString& td_pre, int nro_pre) {
            sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, total, status, contado, "
                               "inicial, fecha_islr2, fecha_dec_iva, td_pre, nro_pre, dnc, factor) VALUES (?, ?, 'J', '111', '2025-06-05', "
                               "'2025-06-05', 0, 'PENDIENTE', 0, 0, '2025-06-05', '2025-06-05', ?, ?, -1, 0)"),
                {tipo_doc, numero, td_pre, nro_pre});
        };
        doc(QStringLiteral("NE"), 20, {}, 0);
        renglon(QStringLiteral("NE"), 20, QStringLiteral("P"), 10, 1);
        doc(QStringLiteral("NE"), 21, {}, 0);
        renglon(QStringLiteral("NE"), 21, QStringLiteral("P"), 2, 1);
        renglon(QStringLiteral("NE"), 21, QStringLiteral("Q"), 1, 1);
        doc(QStringLiteral("XF"), 60, QStringLiteral("NE"), 20);
        renglon(QStringLiteral("XF"), 60, QStringLiteral("P"), 4, 1);
        sql(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, tipo_alm, campus) VALUES (930, 'CENTRAL', 0, 0)"));
        sql(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, id_almacen) "
                           "VALUES (931, 'A', '1', '1', 'PASILLO A', -1, -1, 930)"));
        const auto existencia = [](int id, const QString& art, double cantidad) {
            sql(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, 930, 1, '2025-06-01', -1)"),
                {id});
            sql(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_id_ubicacion) "
                               "VALUES (?, 930, 1, ?, ?, 931)"),
                {id, art, cantidad});
        };
        existencia(9301, QStringLiteral("P"), 5);
        existencia(9302, QStringLiteral("Q"), 9);
        FiltrosDespacho f = filtros();
        f.desde = QDate(2025, 6, 1);
        f.hasta = QDate(2025, 6, 30);
        Hoja h;
        const TotalesDespacho t = resumen_pendientes_por_articulo(conexion(), h, f);
        struct Fila {
            int fila;
            QString codigo;
            double pendiente, existencia, deficit;
        };
        for (const Fila& e : {Fila{8, QStringLiteral("P"), 8, 5, 3}, Fila{9, QStringLiteral("Q"), 1, 9, 0},
                              Fila{10, QString(), 9, 14, 3}}) {
            QCOMPARE(h.texto(1, e.fila), e.codigo);
            QCOMPARE(h.numero(3, e.fila), e.pendiente);
            QCOMPARE(h.numero(4, e.fila), e.existencia);
            QCOMPARE(h.numero(5, e.fila), e.deficit);
        }
        QCOMPARE(h.texto(2, 10), QStringLiteral("TOTALES:"));
        QCOMPARE(t.pendiente, 3.0);
    }

    void ventana() {
        auto* f = new FrmRepPPD;
        // a refusal comes once the waiting label is gone; "Ver" leaves the focus where it is
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->cmbVer->setFocus();
        bool esperando = true;
        guion().esperar_mensaje(QStringLiteral("Debe especificar un tipo de documento")).al_mostrarse([&] {
            esperando = !f->lblProcesar->isHidden();
        });
        f->VerReporte();
        guion().verificar();
        QVERIFY(!esperando);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->cmbVer));
        f->cmbDoc->setCurrentIndex(f->cmbDoc->findText(QStringLiteral("NE")));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un status"));
        f->construir();
        guion().verificar();
        // built through the main toolbar only: F5 here runs nothing (it would ask for a status)
        QTest::keyClick(f->cmbVer, Qt::Key_F5);
        QTest::keyRelease(f->cmbVer, Qt::Key_F5);
        delete f;
    }

    // The client box: Enter takes the one client the text names without the search dialog and
    // fills its type and name; a text naming none opens the dialog and stays when nothing is
    // chosen there; F4 with nothing chosen empties the box; leaving it looks the code up alone.
    void caja_cliente() {
        // the search dialog stands in for the user: it opens, and nothing is chosen
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setAttribute(Qt::WA_DeleteOnClose);
            return d;
        });
        int busquedas = 0;
        const auto nada = [&busquedas](QDialog&) {
            ++busquedas;
            traspaso().busqueda_codigo.clear();
            return 0;
        };
        auto* f = new FrmRepPPD;
        f->txtCodigo->setText(QStringLiteral("Cliente Un"));
        QTest::keyClick(f->txtCodigo, Qt::Key_Return);
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("111"));
        QCOMPARE(f->txtTipo->text(), QStringLiteral("J"));
        QCOMPARE(f->lblNombre->text(), QStringLiteral("Cliente Uno"));
        QCOMPARE(busquedas, 0);
        f->txtCodigo->setText(QStringLiteral("zzz"));
        guion().responder_modal(nada);
        QTest::keyClick(f->txtCodigo, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(busquedas, 1);
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("zzz"));
        QCOMPARE(f->txtTipo->text(), QStringLiteral("J"));  // a code with no client changes nothing
        guion().responder_modal(nada);
        QTest::keyRelease(f->txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(busquedas, 2);
        QVERIFY(f->txtCodigo->text().isEmpty());
        // F4 with a client chosen: the code in the box, its type and name only once the box is left
        f->txtTipo->clear();
        f->lblNombre->clear();
        guion().responder_modal([](QDialog&) {
            traspaso().busqueda_codigo = QStringLiteral("111");
            return 1;
        });
        QTest::keyRelease(f->txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("111"));
        QVERIFY(f->txtTipo->text().isEmpty() && f->lblNombre->text().isEmpty());
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->txtCodigo, &fuera);
        QCOMPARE(f->txtTipo->text(), QStringLiteral("J"));
        QCOMPARE(f->lblNombre->text(), QStringLiteral("Cliente Uno"));
        // the name is the label Label1; the article's description a label lblDesArt, not typed in
        QCOMPARE(f->lblNombre->objectName(), QStringLiteral("Label1"));
        QCOMPARE(f->txtdescArt->objectName(), QStringLiteral("lblDesArt"));
        QVERIFY(f->txtdescArt->isReadOnly());
        // a code typed by hand: leaving the box finds the client by its code alone
        f->txtTipo->clear();
        f->lblNombre->clear();
        f->txtCodigo->setText(QStringLiteral("111"));
        QCoreApplication::sendEvent(f->txtCodigo, &fuera);
        QCOMPARE(f->txtTipo->text(), QStringLiteral("J"));
        QCOMPARE(f->lblNombre->text(), QStringLiteral("Cliente Uno"));
        f->cmbDoc->setCurrentIndex(f->cmbDoc->findText(QStringLiteral("NE")));
        f->cmbStatus->setCurrentIndex(f->cmbStatus->findText(QStringLiteral("PENDIENTE")));
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->hoja().texto(4, 8), QStringLiteral("J 111"));
        // leaving the box empty empties the type, the name stays
        f->txtCodigo->clear();
        QCoreApplication::sendEvent(f->txtCodigo, &fuera);
        QVERIFY(f->txtTipo->text().isEmpty());
        QCOMPARE(f->lblNombre->text(), QStringLiteral("Cliente Uno"));
        delete f;
    }

    // An article chosen with Enter in the article box of a sales report hands the focus on: to
    // its description in the sales by month and by article, to the presentation here.
    void foco_tras_articulo() {
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setAttribute(Qt::WA_DeleteOnClose);
            return d;
        });
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (990001, 'AZ9', 'Azúcar')"));
        auto* despacho = new FrmRepPPD;
        auto* mes = new FrmRepVPM;
        auto* ventas = new FrmVtaxArt;
        struct Caso {
            MarcoReporte* formulario;
            QWidget* siguiente;
        };
        for (const Caso& c : {Caso{despacho, despacho->cmbVer}, Caso{mes, mes->txtdescArt}, Caso{ventas, ventas->txtdescArt}}) {
            c.formulario->show();
            c.formulario->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(c.formulario));
            c.formulario->txtcodart->setFocus();
            c.formulario->txtcodart->setText(QStringLiteral("A"));
            guion().responder_modal([](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("AZ9");
                return 1;
            });
            QTest::keyClick(c.formulario->txtcodart, Qt::Key_Return);
            guion().verificar();
            QCOMPARE(c.formulario->txtcodart->text(), QStringLiteral("AZ9"));
            QCOMPARE(c.formulario->txtdescArt->text(), QStringLiteral("Azúcar"));
            QCOMPARE(QApplication::focusWidget(), c.siguiente);
            delete c.formulario;
        }
        sql(QStringLiteral("DELETE FROM articulos WHERE id = 990001"));
    }
};

MORVEL_TEST_DB(PruebaPendientesDespacho)
#include "prueba_pendientes_despacho.moc"
