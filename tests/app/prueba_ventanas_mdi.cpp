// The main window's child windows through the real forms and menus, on the demo company: the main
// window takes the screen and its home page shows its texts whole; a form opens at its own size
// inside the workspace; a menu entry for a form already open brings that form forward (restored
// when minimised); closing one window, or a window above it, closes only that one. A date typed
// into a form's date box is read whole. The payables summary opens the purchase document of a row,
// the payment schedule the payables form of a supplier.
#include "accounting/frm_det_asi.h"
#include "inventory/frm_almacen.h"
#include "inventory/frm_mov_inv.h"
#include "app/frm_principal.h"
#include "app/mdi_principal.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/frm_ag_pagos.h"
#include "reports/cxc_cxp/frm_rep_cxp.h"
#include "tests/app/empresa_demo_prueba.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QMdiSubWindow* ventana_de(QWidget* f) { return f ? qobject_cast<QMdiSubWindow*>(f->parentWidget()) : nullptr; }

// The window on top of the workspace.
QWidget* al_frente(MdiPrincipal& m) {
    const auto l = m.area()->subWindowList(QMdiArea::StackingOrder);
    return l.isEmpty() ? nullptr : l.last()->widget();
}

// A supplier with one pending purchase invoice issued and declared today.
void compra_pendiente(const QString& codprov, const QString& numero, const QDate& vence, double total) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, 'J', '409876543', 'Proveedor de prueba')"),
               {codprov});
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, "
                              "fecha_vence, subtotal, total, tiva, porc_ret_islr, total_islr, porc_ret_iva, ret_stndo, status) "
                              "VALUES ('FC', ?, ?, 'J', '409876543', ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 'PENDIENTE')"),
               {numero, codprov, hoy(), hoy(), vence, total, total});
}

}  // namespace

class PruebaVentanasMdi : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    std::unique_ptr<MdiPrincipal> m_;
    bool maximizada_ = false;
    QRect geometria_;

private slots:
    void initTestCase() {
        empresa_ = abrir_empresa_demo_prueba();
        m_ = std::make_unique<MdiPrincipal>();
        maximizada_ = m_->isMaximized();
        geometria_ = m_->geometry();
        m_->show();
        m_->refrescar();
        m_->habilitar_menus_por_permiso();
        // the forms below are measured on a laptop's screen
        m_->setWindowState(Qt::WindowNoState);
        m_->setGeometry(0, 0, 1366, 768);
        QCoreApplication::processEvents();
    }
    void cleanupTestCase() {
        m_.reset();  // (without closing the home page, which would end the program)
        empresa_.reset();
        fijar_reloj(std::nullopt);
    }
    void init() {
        guion().reiniciar();
        traspaso() = Traspaso{};
    }
    void cleanup() {
        for (QMdiSubWindow* s : m_->area()->subWindowList())
            if (s->widget() != FrmPrincipal::instancia()) s->close();
        QCoreApplication::processEvents();
        guion().verificar();
    }

    // The main window takes the screen; the home page's labels show their whole texts.
    void ventana_principal_entera() {
        QVERIFY(maximizada_);
        QCOMPARE(geometria_, QGuiApplication::primaryScreen()->availableGeometry());
        FrmPrincipal* inicio = FrmPrincipal::instancia();
        QVERIFY(inicio);
        for (QLabel* l : inicio->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName() + QLatin1Char(' ') + l->text()));
        }
        QVERIFY(inicio->lblInfo->text().contains(QStringLiteral("Base de Datos: ")));
        // forms built by their openers count as loaded: the main window, the page inside its
        // workspace; a control of a form is no form
        QVERIFY(formulario_cargado(m_.get()));
        QVERIFY(formulario_cargado(inicio));
        QVERIFY(!formulario_cargado(inicio->lblInfo));
    }

    // At login the stock reminder shows over the home page already filling the workspace, its
    // texts whole.
    void recordatorio_sobre_inicio_entero() {
        delete ventana_de(FrmPrincipal::instancia());  // a new login's page (closing it would end the program)
        QVERIFY(!FrmPrincipal::instancia());
        const short antes = sesion().usuario_alerta_inventario;
        sesion().usuario_alerta_inventario = 1;
        QSize pagina, libre;
        bool maximizada = false;
        QStringList cortadas;
        guion().esperar_mensaje(QStringLiteral("Recuerda verificar inventario de stocks máximos y mínimos")).al_mostrarse([&] {
            FrmPrincipal* inicio = FrmPrincipal::instancia();
            if (!inicio) return;
            pagina = inicio->size();
            libre = m_->area()->viewport()->size();
            maximizada = ventana_de(inicio) && ventana_de(inicio)->isMaximized() && inicio->isVisible();
            for (QLabel* l : inicio->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty() && l->width() < l->sizeHint().width()) cortadas << l->objectName() + QLatin1Char(' ') + l->text() + QStringLiteral(" %1<%2").arg(l->width()).arg(l->sizeHint().width());
        });
        // (the list of the articles to check, when it opens after the reminder, is closed at once)
        leer_formulario_abierto(QStringLiteral("FrmLvence"), [] { FrmPrincipal::abrir(); }, [](QWidget&) {});
        sesion().usuario_alerta_inventario = antes;
        guion().verificar();
        QVERIFY(maximizada);
        QVERIFY2(pagina.width() >= libre.width() - 20 && pagina.height() >= libre.height() - 40,
                 qPrintable(QStringLiteral("%1x%2 en %3x%4").arg(pagina.width()).arg(pagina.height()).arg(libre.width()).arg(libre.height())));
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(u'\n')));
    }

    // "Asientos Contables" opens the list at its own size inside the workspace (the home page
    // stays maximised behind it); "Contabilizar Automáticamente" opens over it; the first entry
    // again brings the list forward, even minimised; closing one leaves the other open.
    void entrada_de_menu_trae_el_formulario() {
        m_->accion("mn_ac")->trigger();
        QPointer<QWidget> lista = formulario_si_cargado("FrmDetAsi");
        QVERIFY(lista && lista->isVisible());
        QMdiSubWindow* sub = ventana_de(lista);
        QVERIFY(sub);
        QVERIFY(!sub->isMaximized());
        QVERIFY(m_->area()->viewport()->rect().contains(sub->geometry()));
        QVERIFY(lista->width() >= lista->minimumSizeHint().width());

        m_->accion("mn_aca")->trigger();
        QPointer<QWidget> automatico = formulario_si_cargado("FrmAsiAut");
        QVERIFY(automatico && automatico->isVisible());
        QCOMPARE(al_frente(*m_), automatico.data());

        m_->accion("mn_ac")->trigger();
        QCOMPARE(m_->area()->activeSubWindow(), sub);
        QCOMPARE(al_frente(*m_), lista.data());
        int listas = 0;
        for (QMdiSubWindow* s : m_->area()->subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String("FrmDetAsi")) ++listas;
        QCOMPARE(listas, 1);

        sub->showMinimized();
        m_->accion("mn_aca")->trigger();
        m_->accion("mn_ac")->trigger();
        QVERIFY(!sub->isMinimized());
        QCOMPARE(al_frente(*m_), lista.data());

        ventana_de(automatico)->close();
        QCoreApplication::processEvents();
        QVERIFY(!automatico);
        QVERIFY(lista && lista->isVisible());
    }

    // With "Almacenes", a stock entry typed and not saved, and "Clientes" open, each window closed
    // (by its window's close button, by Escape, by its own exit) closes alone: the others stay open
    // with what is typed in them, and the one used before it comes to the front, never the home
    // page that would cover them all.
    void cerrar_una_ventana_deja_las_demas() {
        m_->accion("mn_almacen")->trigger();
        QPointer<FrmAlmacen> almacen = qobject_cast<FrmAlmacen*>(formulario_si_cargado("FrmAlmacen"));
        QVERIFY(almacen);
        almacen->cmbAlmacen->setCurrentIndex(1);
        almacen->VerReporte();
        almacen->abrir_fila(0);
        QPointer<FrmMovInv> movimiento = qobject_cast<FrmMovInv*>(al_frente(*m_));
        QVERIFY(movimiento);
        movimiento->cmdAdd->click();
        QTest::keyClicks(movimiento->txtComentarios, QStringLiteral("Entrada sin guardar"));
        m_->accion("mn05")->trigger();
        QPointer<QWidget> clientes = formulario_si_cargado("FrmDetClientes");
        QVERIFY(clientes);
        QCOMPARE(al_frente(*m_), clientes.data());

        auto abiertas = [&] {
            QStringList l;
            for (QMdiSubWindow* s : m_->area()->subWindowList(QMdiArea::StackingOrder))
                if (s->isVisible() && s->widget() != FrmPrincipal::instancia()) l << (s->widget() ? s->widget()->objectName() : QStringLiteral("(vacía)"));
            return l;
        };
        auto activa = [&] {
            QMdiSubWindow* s = m_->area()->activeSubWindow();
            return s && s->widget() ? s->widget()->objectName() : QString();
        };
        // the window's close button
        ventana_de(clientes)->close();
        QCoreApplication::processEvents();
        QVERIFY(!clientes);
        QCOMPARE(abiertas(), (QStringList{QStringLiteral("FrmAlmacen"), QStringLiteral("FrmMovInv")}));
        QCOMPARE(activa(), QStringLiteral("FrmMovInv"));
        QCOMPARE(movimiento->txtComentarios->text(), QStringLiteral("Entrada sin guardar"));

        // Escape in "Almacenes", brought forward over the other two
        m_->accion("mn05")->trigger();
        clientes = formulario_si_cargado("FrmDetClientes");
        m_->accion("mn_almacen")->trigger();
        QCOMPARE(al_frente(*m_), almacen.data());
        QTest::keyClick(almacen, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!almacen);
        QCOMPARE(abiertas(), (QStringList{QStringLiteral("FrmMovInv"), QStringLiteral("FrmDetClientes")}));
        QCOMPARE(activa(), QStringLiteral("FrmDetClientes"));
        QCOMPARE(movimiento->txtComentarios->text(), QStringLiteral("Entrada sin guardar"));

        // the stock entry's own exit, once it is saved or given up
        m_->area()->setActiveSubWindow(ventana_de(movimiento));
        movimiento->cmdSalir->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!movimiento);
        QCOMPARE(abiertas(), QStringList{QStringLiteral("FrmDetClientes")});
        QCOMPARE(activa(), QStringLiteral("FrmDetClientes"));
    }

    // A form that asks before it closes is asked once for each close, by its own exit or by its
    // window's close button: "No" keeps it and its window open, "Sí" closes both.
    void pregunta_al_cerrar_una_sola_vez_data() {
        QTest::addColumn<bool>("boton_ventana");
        QTest::newRow("su salida") << false;
        QTest::newRow("botón de la ventana") << true;
    }
    void pregunta_al_cerrar_una_sola_vez() {
        QFETCH(bool, boton_ventana);
        struct ConPregunta : QWidget {
            int preguntas = 0;
            void closeEvent(QCloseEvent* e) override {
                ++preguntas;
                if (!preguntar(QStringLiteral("¿Desea salir?"))) e->ignore();
            }
        };
        QPointer<ConPregunta> f = new ConPregunta;
        f->setAttribute(Qt::WA_DeleteOnClose);
        abrir_formulario_hijo(f, false);
        QPointer<QMdiSubWindow> sub = ventana_de(f);
        QVERIFY(sub);
        auto cerrar = [&] {
            if (boton_ventana) sub->close();
            else f->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea salir?"));
        cerrar();
        guion().verificar();
        QVERIFY(f && f->isVisible() && sub && sub->isVisible());
        QCOMPARE(f->preguntas, 1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea salir?"));
        cerrar();
        guion().verificar();
        QVERIFY(!f);
        QVERIFY(!sub);
    }

    // A report window opens with its sheet's heading and a screenful of rows in sight, as tall
    // as the workspace lets it, before it is built and once it is.
    void informe_abre_con_una_pantalla_de_filas_data() {
        informe_construido_muestra_sus_columnas_data();
        QTest::newRow("resumen cxc") << QStringLiteral("mn_rcxc") << QStringLiteral("FrmRepCxc");
        QTest::newRow("balance de comprobación") << QStringLiteral("mn_bc") << QStringLiteral("FrmBalanceComp");
    }
    void informe_abre_con_una_pantalla_de_filas() {
        QFETCH(QString, entrada);
        QFETCH(QString, nombre);
        QAction* a = m_->accion(entrada);
        QVERIFY(a);
        a->trigger();
        QCoreApplication::processEvents();
        auto* f = qobject_cast<MarcoReporte*>(al_frente(*m_));
        QVERIFY(f);
        QCOMPARE(f->objectName(), nombre);
        QMdiSubWindow* sub = ventana_de(f);
        QVERIFY(sub && !sub->isMaximized());
        const QRect libre = m_->area()->viewport()->rect();
        QVERIFY(libre.contains(sub->geometry()));
        // a screenful: 25 rows, or as many as a window as tall as the workspace holds
        const int fila = pixeles_alto(Hoja::alto_predeterminado);
        VistaHoja* hoja = f->fpReporte;
        QVERIFY2(hoja->viewport()->height() >= 25 * fila || sub->geometry().bottom() >= libre.bottom() - 1,
                 qPrintable(QStringLiteral("%1x%2, hoja %3 de alto").arg(sub->width()).arg(sub->height()).arg(hoja->viewport()->height())));
        QVERIFY(hoja->viewport()->height() >= 12 * fila);
        // the heading written at load shows whole, from its first row
        const int filas = f->hoja().filas();
        if (filas > 0) QVERIFY(hoja->rowViewportPosition(filas - 1) + hoja->rowHeight(filas - 1) <= hoja->viewport()->height());
    }

    // Once built, a report window widens to show every column of its sheet (its amounts and totals
    // at the right), as far as the workspace holds it, and stays inside the workspace; a window
    // the user has sized keeps its size on the next build.
    void informe_construido_muestra_sus_columnas_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("libro de ventas") << QStringLiteral("mn20") << QStringLiteral("FrmLibroVentas");
        QTest::newRow("libro de compras") << QStringLiteral("mnComRep_1") << QStringLiteral("FrmLibroCompras");
    }
    void informe_construido_muestra_sus_columnas() {
        QFETCH(QString, entrada);
        QFETCH(QString, nombre);
        m_->accion(entrada)->trigger();
        QCoreApplication::processEvents();
        auto* f = qobject_cast<MarcoReporte*>(al_frente(*m_));
        QVERIFY(f);
        QCOMPARE(f->objectName(), nombre);
        QMdiSubWindow* sub = ventana_de(f);
        QVERIFY(sub);
        const int alto = sub->height();
        f->VerReporte();
        QCoreApplication::processEvents();
        QVERIFY(f->hoja().columnas() > 0);
        const QRect libre = m_->area()->viewport()->rect();
        VistaHoja* hoja = f->fpReporte;
        const int ancho_hoja = hoja->horizontalHeader()->length() + (hoja->verticalHeader()->isHidden() ? 0 : hoja->verticalHeader()->width());
        QVERIFY2(ancho_hoja <= hoja->viewport()->width() || sub->width() >= libre.width(),
                 qPrintable(QStringLiteral("ventana %1 de ancho, hoja %2 de %3").arg(sub->width()).arg(hoja->viewport()->width()).arg(ancho_hoja)));
        QVERIFY(libre.contains(sub->geometry()));
        QCOMPARE(sub->height(), alto);
        // sized by the user, the window keeps that size when the report is built again
        const QSize propio(sub->width() - 40, sub->height() - 30);
        sub->resize(propio);
        QCoreApplication::processEvents();
        f->VerReporte();
        QCoreApplication::processEvents();
        QCOMPARE(sub->size(), propio);
    }

    // The purchase, payables, receivables, commitment, sales, accounting, stock and dispatch
    // reports keep the window's size when built: the sheet scrolls.
    void informe_conserva_su_ancho_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("compras por proveedor") << QStringLiteral("mn_cxpr") << QStringLiteral("FrmEgrPro");
        QTest::newRow("listado de proveedores") << QStringLiteral("mn_lpro") << QStringLiteral("FrmLtoProveedores");
        QTest::newRow("compromisos de pagos") << QStringLiteral("mn_rdep") << QStringLiteral("FrmRepCP");
        QTest::newRow("artículos ventas/compras") << QStringLiteral("mn_ipa") << QStringLiteral("FrmRepArtPer");
        QTest::newRow("resumen de ventas") << QStringLiteral("mn_resvtas") << QStringLiteral("FrmResVtas");
        QTest::newRow("lista de precios") << QStringLiteral("mn_rlp") << QStringLiteral("FrmRepListaPrecio");
        QTest::newRow("listado de clientes") << QStringLiteral("mn_lcli") << QStringLiteral("FrmLtoClientes");
        QTest::newRow("resumen cxc") << QStringLiteral("mn_rcxc") << QStringLiteral("FrmRepCxc");
        QTest::newRow("resumen cxp") << QStringLiteral("mnComRep_4") << QStringLiteral("FrmRepCxP");
        QTest::newRow("agenda de pagos") << QStringLiteral("mn_agp") << QStringLiteral("FrmAgPagos");
        QTest::newRow("balance de comprobación") << QStringLiteral("mn_bc") << QStringLiteral("FrmBalanceComp");
        QTest::newRow("mayor general") << QStringLiteral("mn_mg") << QStringLiteral("FrmMayorGeneral");
        QTest::newRow("inventario general") << QStringLiteral("mn_inv_gen") << QStringLiteral("FrmInvAlm");
        QTest::newRow("artículos") << QStringLiteral("mn_25") << QStringLiteral("FrmRepArt");
        QTest::newRow("despacho de mercancía") << QStringLiteral("rp_invdm") << QStringLiteral("FrmRepDesp");
        QTest::newRow("solicitudes por vehículo") << QStringLiteral("mn_spv") << QStringLiteral("FrmInvxVeh");
    }
    void informe_conserva_su_ancho() {
        QFETCH(QString, entrada);
        QFETCH(QString, nombre);
        m_->accion(entrada)->trigger();
        auto* f = qobject_cast<MarcoReporte*>(al_frente(*m_));
        QVERIFY(f);
        QCOMPARE(f->objectName(), nombre);
        QMdiSubWindow* sub = ventana_de(f);
        QVERIFY(sub);
        // opened narrower than its sheet will be (the opening's own size, not the user's)
        sub->resize(300, sub->height());
        QCoreApplication::processEvents();
        const QSize antes = sub->size();
        f->VerReporte();
        QCoreApplication::processEvents();
        QVERIFY(f->hoja().columnas() > 0);
        QCOMPARE(sub->size(), antes);
    }

    // The company label of a report window keeps the left edge the window's first width gave
    // it: made wider or maximised, the window shows more of its text but does not move it.
    void etiqueta_de_empresa_queda_en_su_lugar_data() {
        QTest::addColumn<QString>("entrada");
        QTest::newRow("libro de inventarios") << QStringLiteral("mn_lss");
        QTest::newRow("romana") << QStringLiteral("mn_rromana");
        QTest::newRow("artículos ventas/compras") << QStringLiteral("mn_ipa");
        QTest::newRow("ventas vs compras") << QStringLiteral("mnvvc");
        QTest::newRow("compras por proveedor") << QStringLiteral("mn_cxpr");
    }
    void etiqueta_de_empresa_queda_en_su_lugar() {
        QFETCH(QString, entrada);
        m_->accion(entrada)->trigger();
        auto* f = qobject_cast<MarcoReporte*>(al_frente(*m_));
        QVERIFY(f);
        QMdiSubWindow* sub = ventana_de(f);
        QVERIFY(sub);
        QCoreApplication::processEvents();
        const auto* l = f->findChild<QLabel*>(QStringLiteral("lblDinamic"), Qt::FindDirectChildrenOnly);
        QVERIFY(l);
        const QPoint lugar = l->pos();
        QCOMPARE(lugar.x(), f->width() * 70 / 100);
        sub->resize(sub->width() + 300, sub->height());
        QCoreApplication::processEvents();
        QCOMPARE(l->pos(), lugar);
        sub->showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(l->pos(), lugar);
        QCOMPARE(l->width(), qMin(l->sizeHint().width(), f->width() - lugar.x()));
        QCOMPARE(f->findChildren<QLabel*>(QStringLiteral("lblDinamic")).size(), 1);
        sub->close();
    }

    // A journal entry opened from the list and closed, by its own button or by Escape (whose
    // release then reaches the list), leaves the list open.
    void cerrar_el_asiento_deja_la_lista() {
        m_->accion("mn_ac")->trigger();
        QPointer<FrmDetAsi> lista = qobject_cast<FrmDetAsi*>(formulario_si_cargado("FrmDetAsi"));
        QVERIFY(lista);
        for (const bool escape : {false, true}) {
            QPointer<QWidget> asiento;
            guion().responder_modal(
                [&](QDialog& d) {
                    asiento = &d;
                    if (escape) {
                        QTest::keyPress(&d, Qt::Key_Escape);
                        QTest::keyRelease(lista->fpAsientos, Qt::Key_Escape);
                    } else {
                        d.close();
                    }
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmAsientos"));
            lista->abrir_asiento(0);
            guion().verificar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!asiento);
            QVERIFY(lista && lista->isVisible());
            QVERIFY(ventana_de(lista) && ventana_de(lista)->isVisible());
        }
    }

    // The purchase form closes on Escape, on the key's release. A dialog above it that closes on
    // the key's press leaves it open: the release that comes to it afterwards was not its key.
    void dialogo_cerrado_con_escape_deja_la_compra() {
        QPointer<QWidget> compra = formulario("FrmCompras");
        QVERIFY(compra);
        abrir_formulario_hijo(compra, false);
        QCoreApplication::processEvents();
        QVERIFY(compra->isVisible());
        QDialog d;
        auto* caja = new QLineEdit(&d);
        d.show();
        caja->setFocus();
        QTest::keyPress(caja, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QTest::keyRelease(compra, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(compra && compra->isVisible());
        // its own Escape still closes it
        QTest::keyClick(compra, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!compra || !compra->isVisible());
    }

    // The payables summary hands the document of a row to the purchase form: a double click on
    // its number opens the real form, modally, on that saved document.
    void resumen_cxp_abre_su_compra() {
        Conexion& c = conexion();
        const QDate dia = hoy();
        compra_pendiente(QStringLiteral("PQ1"), QStringLiteral("RQ-1"), dia, 100);
        std::unique_ptr<FrmRepCxP> f(qobject_cast<FrmRepCxP*>(formulario("FrmRepCxP")));
        QVERIFY(f);
        f->txtCodigo->setText(QStringLiteral("PQ1"));
        f->DTPHasta->setDate(dia);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        int fila = 0;
        for (int r = 7; r <= f->hoja().filas() && !fila; ++r)
            if (f->hoja().texto(1, r) == QLatin1String("FC RQ-1")) fila = r;
        QVERIFY(fila > 0);
        QString numero, proveedor;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("FrmCompras") && w->isVisible()) {
                    modal = w->isModal();
                    if (auto* n = w->findChild<QLineEdit*>(QStringLiteral("txtNrofact"))) numero = n->text();
                    if (auto* p = w->findChild<QLineEdit*>(QStringLiteral("txtcodprov"))) proveedor = p->text();
                    w->deleteLater();
                }
        });
        f->abrir_celda(1, fila);
        QVERIFY(modal);
        QCOMPARE(numero, QStringLiteral("RQ-1"));
        QCOMPARE(proveedor, QStringLiteral("PQ1"));
        c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE numero = 'RQ-1'"));
        c.ejecutar(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'PQ1'"));
    }

    // The payment schedule hands the supplier of a row to the payables form, which opens on it.
    void agenda_de_pagos_abre_su_proveedor() {
        Conexion& c = conexion();
        compra_pendiente(QStringLiteral("PQ2"), QStringLiteral("AQ-1"), hoy().addDays(3), 50);
        std::unique_ptr<FrmAgPagos> f(qobject_cast<FrmAgPagos*>(formulario("FrmAgPagos")));
        QVERIFY(f);
        f->txtCodigo->setText(QStringLiteral("PQ2"));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        int fila = 0;
        for (int r = 7; r <= f->hoja().filas() && !fila; ++r)
            if (f->hoja().texto(11, r) == QLatin1String("PQ2")) fila = r;
        QVERIFY(fila > 0);
        QString codigo;
        guion().responder_modal(
            [&](QDialog& d) {
                if (auto* caja = d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))) codigo = caja->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmCXP"));
        f->abrir_celda(2, fila);
        guion().verificar();
        QCOMPARE(codigo, QStringLiteral("PQ2"));
        c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE numero = 'AQ-1'"));
        c.ejecutar(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'PQ2'"));
    }

    // The journal entry's date box, typed in as the user does: 31/02/2026 is refused and the box
    // keeps its date; 30/12/2026 typed over it is taken as typed, not clamped to 28/12/2026.
    void fecha_escrita_en_el_asiento() {
        std::unique_ptr<QWidget> f(formulario("FrmAsientos"));
        QVERIFY(f);
        auto* fecha = qobject_cast<CajaFecha*>(f->findChild<QDateEdit*>("DTPFecha"));
        QVERIFY(fecha);
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        fecha->setFocus();
        const QDate antes = fecha->date();
        guion().esperar_mensaje(QStringLiteral("\"31/02/2026\" no es una fecha válida"));
        QTest::keyClicks(fecha, "31/02/2026");
        QTest::keyClick(fecha, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(fecha->date(), antes);
        fecha->setFocus();
        QTest::keyClicks(fecha, "30/12/2026");
        QCOMPARE(fecha->date(), QDate(2026, 12, 30));
        QCOMPARE(fecha->text(), QStringLiteral("30/12/2026"));
    }
};

MORVEL_TEST_DB(PruebaVentanasMdi)
#include "prueba_ventanas_mdi.moc"
