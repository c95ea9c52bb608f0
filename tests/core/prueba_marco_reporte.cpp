// The report frame: a report declared as data gets its boxes, shortcuts and keys; the build
// skeleton keeps the rows of a failed build and says what failed, refuses a second build while
// one runs, writes its audit rows and locks the finished sheet; the code boxes and the search.
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/marco_reporte.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The report of the tests: one row per article, and what each build saw.
struct Informe {
    int construcciones = 0;
    QStringList grupos;
    std::function<void(MarcoReporte&, Hoja&, int fila)> en_fila;  // runs after each row written

    RutinaReporte rutina() {
        return [this](MarcoReporte& m, Hoja& h) {
            ++construcciones;
            grupos << m.grupo_articulo();
            dimensionar_hoja_reporte(h, 0, 0);
            dimensionar_hoja_reporte(h, 4, 2);
            preparar_encabezado_reporte(h, QStringLiteral("ARTÍCULOS"), 2, false, 1, 1, 2, 3, false, 2);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM articulos ORDER BY codigo"));
            for (; !rs.eof(); rs.siguiente()) {
                agregar_fila_hoja(h);
                h.escribir_texto(1, h.filas(), rs.texto(QStringLiteral("codigo")));
                h.escribir_texto(2, h.filas(), rs.texto(QStringLiteral("descripcion")));
                if (en_fila) en_fila(m, h, h.filas());
                if (!m.avanzar()) return;
            }
        };
    }
};

void articulos(Conexion& c) {
    c.ejecutar(QStringLiteral("DELETE FROM tipoart"));
    c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('002', 'Alimentos'), ('001', 'Ferretería')"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'Tornillo', 1), ('A2', 'Tuerca', 2), "
                              "('A3', 'Arandela', 3)"));
}

int auditorias(const QString& accion) {
    return consultar_entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = 'Reportes'"),
                            {accion});
}

// The search dialog the code boxes show: an empty dialog that the script answers.
void registrar_dialogo_busqueda() {
    registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
        auto* d = new QDialog;
        d->setObjectName(QStringLiteral("FrmBusAsi"));
        return d;
    });
}

void soltar(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyRelease(w, Qt::Key(tecla), mod); }

}  // namespace

class PruebaMarcoReporte : public QObject {
    Q_OBJECT

private slots:
    void init() { fijar_reloj(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }
    void cleanup() {
        fijar_reloj(std::nullopt);
        fijar_acciones_reporte({}, {});
        margenes_impresion() = {};
        guion().verificar();
    }

    // A report declared as data gets the boxes, buttons and keys it names and no others; its
    // pickers, lists and margins start as declared; the entry and build audit rows are written.
    void variante_como_datos() {
        EmpresaPrueba e(Esquema::Completa);
        articulos(e.conexion());
        Informe informe;
        VarianteReporte v;
        v.nombre = QStringLiteral("FrmRepPrueba");
        v.titulo = QStringLiteral("Reporte de Prueba");
        v.modulo = QStringLiteral("Reportes");
        v.fechas = true;
        v.fechas_vacias = true;
        v.desde_inicial = FechaInicial::Vacia;
        v.botones_mes = true;
        v.boton_hoy = true;
        v.caja_articulo = true;
        v.grupos_articulo = true;
        v.moneda = true;
        v.margenes = MargenesImpresion{150, 100, 100, 150};
        v.auditoria_entrada = true;
        v.auditoria_reporte = [](const MarcoReporte& m) { return QStringLiteral("Seleccionó ") + m.windowTitle(); };
        MarcoReporte f(v, informe.rutina());
        f.terminar_carga();

        QCOMPARE(f.objectName(), QStringLiteral("FrmRepPrueba"));
        for (const char* n : {"DTPDesde", "DTPHasta", "cmdMA", "cmdMS", "cmdDA", "txtcodart", "txtdescArt", "cmbTipoArt",
                              "cmbTipoArtID", "cmbMoneda", "txtValor", "fpReporte"})
            QVERIFY2(f.findChild<QWidget*>(QString::fromLatin1(n)), n);
        for (const char* n : {"txtCodVen", "txtCodigo", "lblNombre", "cmdImprimir", "cmbExcel", "cmdSalir"})
            QVERIFY2(!f.findChild<QWidget*>(QString::fromLatin1(n)), n);
        QCOMPARE(f.cmdMA->text(), QStringLiteral("<"));
        QCOMPARE(f.cmdMS->text(), QStringLiteral(">"));
        QCOMPARE(f.cmdDA->text(), QStringLiteral("H"));
        QVERIFY(f.cmbTipoArtID->isHidden());

        // Dates at load: "from" empty (an open end), "to" today; the buttons walk whole months.
        QVERIFY(!f.desde());
        QCOMPARE(f.hasta().value_or(QDate()), QDate(2024, 3, 15));
        f.cmdMA->click();
        QCOMPARE(f.desde().value_or(QDate()), QDate(2024, 2, 1));
        QCOMPARE(f.hasta().value_or(QDate()), QDate(2024, 2, 29));
        f.DTPDesde->setDate(QDate(2024, 1, 10));
        f.cmdMA->click();
        QCOMPARE(f.desde().value_or(QDate()), QDate(2023, 12, 1));
        QCOMPARE(f.hasta().value_or(QDate()), QDate(2023, 12, 31));
        f.cmdMS->click();
        QCOMPARE(f.desde().value_or(QDate()), QDate(2024, 1, 1));
        f.cmdDA->click();
        QCOMPARE(f.desde().value_or(QDate()), QDate(2024, 3, 15));
        QCOMPARE(f.hasta().value_or(QDate()), QDate(2024, 3, 15));

        // The group pair: one index names the same group in both lists.
        QCOMPARE(f.cmbTipoArt->count(), 3);
        QCOMPARE(f.cmbTipoArt->itemText(0), QStringLiteral("(Todos)"));
        QCOMPARE(f.cmbTipoArt->itemText(1), QStringLiteral("Alimentos"));
        QCOMPARE(f.cmbTipoArtID->itemText(0), QStringLiteral("000"));
        QCOMPARE(f.cmbTipoArtID->itemText(2), QStringLiteral("001"));
        QCOMPARE(f.cmbMoneda->itemText(0), QStringLiteral("(Selecccione Moneda)"));

        // F5 with the focus in a filter box and Shift held builds; the group chosen reaches it.
        f.cmbTipoArt->setCurrentIndex(2);
        QCOMPARE(f.cmbTipoArtID->currentText(), QStringLiteral("001"));
        soltar(f.txtcodart, Qt::Key_F5, Qt::ShiftModifier);
        QCOMPARE(informe.construcciones, 1);
        QCOMPARE(informe.grupos, QStringList{QStringLiteral("001")});
        QCOMPARE(f.hoja().texto(1, 4), QStringLiteral("ARTÍCULOS"));
        QCOMPARE(f.hoja().filas(), 7);
        QCOMPARE(f.hoja().texto(2, 7), QStringLiteral("Arandela"));
        QVERIFY(f.hoja().bloqueada(2, 7));
        QVERIFY(f.lblProcesar->isHidden());
        QCOMPARE(auditorias(QStringLiteral("Entró Reporte de Prueba")), 1);
        QCOMPARE(auditorias(QStringLiteral("Seleccionó Reporte de Prueba")), 1);
        soltar(f.fpReporte, Qt::Key_F4);  // not a key of the frame
        QCOMPARE(informe.construcciones, 1);

        // F6 prints this sheet with the margins as they stand (the form sets its own only when it
        // becomes active: a change made meanwhile, as in the preview, holds), F7 exports it.
        QList<QWidget*> impresos, exportados;
        MargenesImpresion al_imprimir;
        fijar_acciones_reporte(
            [&](QWidget* w) {
                impresos << w;
                al_imprimir = margenes_impresion();
            },
            [&](QWidget* w) { exportados << w; });
        margenes_impresion() = MargenesImpresion{0, 0, 0, 0};
        soltar(f.cmbTipoArt, Qt::Key_F6, Qt::ControlModifier);
        soltar(f.DTPDesde, Qt::Key_F7);
        QCOMPARE(impresos, QList<QWidget*>{&f});
        QCOMPARE(exportados, QList<QWidget*>{&f});
        QCOMPARE(al_imprimir.izquierdo, 0L);
        QCOMPARE(al_imprimir.inferior, 0L);

        // A report without keys: F5, F6 and F7 do nothing; the toolbar's calls still act.
        Informe otro;
        VarianteReporte sin;
        sin.nombre = QStringLiteral("FrmRepSinTeclas");
        sin.teclas = false;
        MarcoReporte g(sin, otro.rutina());
        g.terminar_carga();
        QVERIFY(!g.DTPDesde && !g.cmdMA && !g.txtcodart && !g.cmbTipoArt && !g.cmbMoneda && !g.cmdImprimir);
        QVERIFY(g.fraSeleccion->isHidden());
        soltar(g.fpReporte, Qt::Key_F5);
        soltar(g.fpReporte, Qt::Key_F6);
        QCOMPARE(otro.construcciones, 0);
        QCOMPARE(impresos.size(), 1);
        g.VerReporte();
        QCOMPARE(otro.construcciones, 1);

        // A printout dialog: built as it loads, with its three buttons and no filter band.
        VarianteReporte dialogo;
        dialogo.nombre = QStringLiteral("FrmOc");
        dialogo.dialogo = true;
        dialogo.construir_al_cargar = true;
        MarcoReporte d(dialogo, otro.rutina());
        d.terminar_carga();
        QCOMPARE(otro.construcciones, 2);
        QVERIFY(!d.fraSeleccion);
        QCOMPARE(d.cmdImprimir->text(), QStringLiteral("Imprimir"));
        QCOMPARE(d.cmbExcel->text(), QStringLiteral("Exportar"));
        QCOMPARE(d.cmdSalir->text(), QStringLiteral("Salir"));
        d.show();
        d.cmdImprimir->click();
        d.cmbExcel->click();
        QCOMPARE(impresos.last(), &d);
        QCOMPARE(exportados.last(), &d);
        d.cmdSalir->click();
        QVERIFY(!d.isVisible());
    }

    // A build that fails half-way keeps the rows it wrote, says what failed and writes no audit
    // row; the next F5 builds again from the start.
    void construccion_fallida() {
        EmpresaPrueba e(Esquema::Completa);
        articulos(e.conexion());
        Informe informe;
        informe.en_fila = [](MarcoReporte&, Hoja& h, int fila) {
            if (fila == 6) throw ErrorBD(QStringLiteral("Se perdió la conexión con el servidor"));
            h.escribir_numero(3, fila, fila);
        };
        VarianteReporte v;
        v.nombre = QStringLiteral("FrmRepPrueba");
        v.titulo = QStringLiteral("Reporte de Prueba");
        v.modulo = QStringLiteral("Reportes");
        v.auditoria_reporte = [](const MarcoReporte&) { return QStringLiteral("Seleccionó Reporte de Prueba"); };
        MarcoReporte f(v, informe.rutina());
        f.terminar_carga();
        guion().esperar_mensaje(QStringLiteral("Se perdió la conexión con el servidor"));
        QCOMPARE(f.construir(), ResultadoReporte::Fallido);
        guion().verificar();
        QCOMPARE(f.hoja().filas(), 6);
        QCOMPARE(f.hoja().texto(2, 5), QStringLiteral("Tornillo"));
        QCOMPARE(f.hoja().numero(3, 5), 5.0);
        QCOMPARE(f.hoja().texto(2, 6), QStringLiteral("Tuerca"));
        QVERIFY(!f.construyendo());
        QVERIFY(f.lblProcesar->isHidden());
        QCOMPARE(auditorias(QStringLiteral("Seleccionó Reporte de Prueba")), 0);

        informe.en_fila = {};
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QCOMPARE(f.hoja().filas(), 7);
        QCOMPARE(f.hoja().numero(3, 5), 0.0);  // the sheet was emptied by the new build
        QCOMPARE(auditorias(QStringLiteral("Seleccionó Reporte de Prueba")), 1);
    }

    // An audit row that cannot be written, at the entry or after a build, is left out without a
    // box; the window loads and the report is built.
    void auditoria_que_falla() {
        EmpresaPrueba e(Esquema::Completa);
        articulos(e.conexion());
        crear_disparador_falla(e.conexion(), QStringLiteral("falla_auditoria"), QStringLiteral("INSERT"), QStringLiteral("trab_auditoria"));
        Informe informe;
        VarianteReporte v;
        v.nombre = QStringLiteral("FrmRepPrueba");
        v.titulo = QStringLiteral("Reporte de Prueba");
        v.auditoria_entrada = true;
        v.auditoria_reporte = [](const MarcoReporte&) { return QStringLiteral("Seleccionó Reporte de Prueba"); };
        for (bool al_empezar : {false, true}) {
            v.auditoria_al_empezar = al_empezar;
            MarcoReporte f(v, informe.rutina());
            f.terminar_carga();
            QCOMPARE(f.construir(), ResultadoReporte::Hecho);
            QVERIFY(guion().cajas().isEmpty());
            QCOMPARE(f.hoja().texto(2, 5), QStringLiteral("Tornillo"));
        }
        QCOMPARE(auditorias(QStringLiteral("Seleccionó Reporte de Prueba")), 0);
    }

    // While a build runs the window answers (progress shown), but a second F5, the toolbar's
    // "Ver", a print or an export is refused; closing the window stops the build and closes it.
    void una_construccion_a_la_vez() {
        EmpresaPrueba e(Esquema::Completa);
        articulos(e.conexion());
        Informe informe;
        QList<ResultadoReporte> segundas;
        QStringList avisos;
        int impresos = 0;
        fijar_acciones_reporte([&](QWidget*) { ++impresos; }, [&](QWidget*) { ++impresos; });
        informe.en_fila = [&](MarcoReporte& m, Hoja&, int fila) {
            if (fila != 5) return;
            QVERIFY(m.construyendo());
            QVERIFY(!m.lblProcesar->isHidden());
            avisos << m.lblProcesar->text();
            soltar(m.fpReporte, Qt::Key_F5);
            soltar(m.fpReporte, Qt::Key_F6);
            soltar(m.fpReporte, Qt::Key_F7);
            m.VerReporte();
            segundas << m.construir();
        };
        VarianteReporte v;
        v.nombre = QStringLiteral("FrmRepPrueba");
        MarcoReporte f(v, informe.rutina());
        f.terminar_carga();
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QCOMPARE(informe.construcciones, 1);
        QCOMPARE(segundas.size(), 1);
        QCOMPARE(segundas.first(), ResultadoReporte::Rechazado);
        QCOMPARE(impresos, 0);
        QCOMPARE(avisos, QStringList{QStringLiteral("Espere Procesando...")});
        QCOMPARE(f.filas_construidas(), 3);

        // A form that builds again on a newer "Ver": F5 or "Ver" during the build stops it at its
        // next row and the report is built once more, whole; a print, an export or a build asked
        // for by the program is still refused.
        v.ver_rehace = true;
        MarcoReporte g(v, informe.rutina());
        g.terminar_carga();
        informe.construcciones = 0;
        segundas.clear();
        QList<int> filas_escritas;
        informe.en_fila = [&](MarcoReporte& m, Hoja& h, int fila) {
            filas_escritas << fila;
            if (fila != 5 || informe.construcciones > 1) return;
            h.escribir_numero(3, fila, 99);
            soltar(m.fpReporte, Qt::Key_F5);
            soltar(m.fpReporte, Qt::Key_F6);
            soltar(m.fpReporte, Qt::Key_F7);
            m.VerReporte();
            segundas << m.construir();
        };
        QCOMPARE(g.construir(), ResultadoReporte::Hecho);
        QCOMPARE(informe.construcciones, 2);
        QCOMPARE(filas_escritas, QList<int>({5, 5, 6, 7}));
        QCOMPARE(segundas, QList<ResultadoReporte>{ResultadoReporte::Rechazado});
        QCOMPARE(impresos, 0);
        QCOMPARE(g.hoja().filas(), 7);
        QCOMPARE(g.hoja().numero(3, 5), 0.0);  // the first build's row is gone
        QVERIFY(g.hoja().bloqueada(2, 7));
        QCOMPARE(g.filas_construidas(), 3);

        // Closing during the build: the build stops at its next row, then the window closes.
        informe.en_fila = [](MarcoReporte& m, Hoja&, int fila) {
            if (fila == 5) QVERIFY(!m.close());
        };
        f.show();
        QCOMPARE(f.construir(), ResultadoReporte::Cancelado);
        QCOMPARE(f.hoja().filas(), 5);
        QVERIFY(!f.hoja().bloqueada(2, 5));
        QTRY_VERIFY(!f.isVisible());
    }

    // The code boxes: Enter or F4 opens the search dialog on the text typed; the code chosen
    // comes back with its description; leaving the box looks the code up.
    void cajas_de_codigo() {
        EmpresaPrueba e(Esquema::Completa);
        articulos(e.conexion());
        e.conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'Proveedor Uno'), "
                                             "('P2', 'Otro Proveedor')"));
        registrar_dialogo_busqueda();
        Informe informe;
        VarianteReporte v;
        v.nombre = QStringLiteral("FrmRepPrueba");
        v.caja_articulo = true;
        v.caja_proveedor = true;
        MarcoReporte f(v, informe.rutina());
        f.terminar_carga();
        QVERIFY(f.txtCodigo && f.lblNombre && !f.txtTipo);

        f.txtcodart->setText(QStringLiteral("torn"));
        QString buscado;
        int tipo = 0;
        guion().responder_modal(
            [&](QDialog&) {
                buscado = traspaso().busqueda_texto;
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodart, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(buscado, QStringLiteral("torn"));
        QCOMPARE(tipo, 1);
        QCOMPARE(f.txtcodart->text(), QStringLiteral("A1"));
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Tornillo"));

        // Left without choosing: the box empties, the description stays.
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        soltar(f.txtcodart, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtcodart->text(), QString());
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Tornillo"));

        // Leaving the box: blanks only look nothing up; a code not found empties the description.
        QFocusEvent salir(QEvent::FocusOut, Qt::TabFocusReason);
        f.txtcodart->setText(QStringLiteral("   "));
        QApplication::sendEvent(f.txtcodart, &salir);
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Tornillo"));
        f.txtcodart->setText(QStringLiteral(" A2"));  // looked up as typed
        QApplication::sendEvent(f.txtcodart, &salir);
        QCOMPARE(f.txtdescArt->text(), QString());
        f.txtcodart->setText(QStringLiteral("A2"));
        QApplication::sendEvent(f.txtcodart, &salir);
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Tuerca"));

        // The supplier box: a text naming one supplier needs no dialog.
        f.txtCodigo->setText(QStringLiteral("Uno"));
        QTest::keyClick(f.txtCodigo, Qt::Key_Return);
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("P1"));
        QCOMPARE(f.lblNombre->text(), QStringLiteral("Proveedor Uno"));
    }

    // The article and worker boxes hand the focus on to the description beside them after the
    // search; a box that keeps its description, and the worker box, take the focus there once
    // the code left behind is found, and leave it where the user went when it is not.
    void foco_de_las_cajas() {
        EmpresaPrueba e(Esquema::Completa);
        articulos(e.conexion());
        e.conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (7, ' Ana ', 'Rojas ')"));
        registrar_dialogo_busqueda();
        Informe informe;
        VarianteReporte v;
        v.nombre = QStringLiteral("FrmRepPrueba");
        v.caja_articulo = true;
        v.articulo_conserva = true;
        v.caja_trabajador = true;
        MarcoReporte f(v, informe.rutina());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        f.txtcodart->setFocus();
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodart, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Tornillo"));
        QCOMPARE(QApplication::focusWidget(), f.txtdescArt);

        struct Caso {
            QLineEdit* caja;
            QString codigo;
            QLineEdit* descripcion;
            QString texto;  // the description afterwards
            bool foco;      // the focus went to the description
        };
        for (const Caso& c : {Caso{f.txtcodart, QStringLiteral("A2"), f.txtdescArt, QStringLiteral("Tuerca"), true},
                              Caso{f.txtcodart, QStringLiteral("ZZ"), f.txtdescArt, QStringLiteral("Tuerca"), false},
                              Caso{f.txtCodVen, QStringLiteral("7"), f.txtNomVen, QStringLiteral("Ana Rojas"), true},
                              Caso{f.txtCodVen, QStringLiteral("8"), f.txtNomVen, QStringLiteral("Ana Rojas"), false}}) {
            c.caja->setText(c.codigo);
            c.caja->setFocus();
            QLineEdit* otra = c.caja == f.txtcodart ? f.txtCodVen : f.txtcodart;
            otra->setFocus(Qt::TabFocusReason);  // the user leaves the box
            QCOMPARE(c.descripcion->text(), c.texto);
            QCOMPARE(QApplication::focusWidget(), c.foco ? static_cast<QWidget*>(c.descripcion) : static_cast<QWidget*>(otra));
        }
    }

    // The client box with the search dialog in its own window: the dialog taking the focus is
    // not the user leaving the box, so the name of what the box held is not looked up then; the
    // client chosen is named when the user leaves the box, or at once where the form hands the
    // focus on after the search.
    // The form's margins are set each time it becomes the active window: a box of its own giving
    // the window back is none, so the margins the user changed meanwhile stay.
    void margenes_al_activarse() {
        Informe informe;
        VarianteReporte v;
        v.nombre = QStringLiteral("FrmRepPrueba");
        v.margenes = MargenesImpresion{150, 100, 100, 150};
        MarcoReporte f(v, informe.rutina());
        f.terminar_carga();
        margenes_impresion() = MargenesImpresion{0, 0, 0, 0};
        QVERIFY(activar_ventana(f));
        QCOMPARE(margenes_impresion().izquierdo, 150L);
        QCOMPARE(margenes_impresion().inferior, 150L);
        margenes_impresion() = MargenesImpresion{7, 7, 7, 7};
        {
            QDialog caja(&f);
            QVERIFY(activar_ventana(caja));
            caja.close();
        }
        QVERIFY(activar_ventana(f));
        QCOMPARE(margenes_impresion().izquierdo, 7L);
        {
            QDialog otra;  // another window: coming back from it is an activation
            QVERIFY(activar_ventana(otra));
            otra.close();
        }
        QVERIFY(activar_ventana(f));
        QCOMPARE(margenes_impresion().izquierdo, 150L);
        margenes_impresion() = MargenesImpresion{};
    }

    void caja_de_cliente_y_la_ventana_de_busqueda() {
        EmpresaPrueba e(Esquema::Completa);
        e.conexion().ejecutar(QStringLiteral(
            "INSERT INTO clientes (tipo, codigo, razonsocial, nombre, juridico, fec_ncto, codcli) VALUES "
            "('J', '1', 'Cliente Uno', 'Ana', 0, '2024-01-01', '00000001'), ('J', '2', 'Cliente Dos', 'Eva', 0, '2024-01-01', '00000002')"));
        registrar_dialogo_busqueda();
        for (const bool pasa_el_foco : {false, true}) {
            Informe informe;
            VarianteReporte v;
            v.nombre = QStringLiteral("FrmRepPrueba");
            v.caja_cliente = true;
            v.fechas = true;
            if (pasa_el_foco) v.foco_tras_codigo = QStringLiteral("DTPHasta");
            MarcoReporte f(v, informe.rutina());
            QVERIFY(activar_ventana(f));
            f.txtTipo->setText(QStringLiteral("J"));
            f.txtCodigo->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(f.txtCodigo, QStringLiteral("2"));
            bool mostrado = false;
            guion().responder_modal(
                [&](QDialog& d) {
                    new QLineEdit(&d);  // the dialog's search text
                    d.resize(300, 200);
                    mostrado = activar_ventana(d);
                    traspaso().busqueda_codigo = QStringLiteral("1");
                    traspaso().busqueda_valor2 = QStringLiteral("J");
                    d.close();
                    mostrado = mostrado && activar_ventana(f);
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
            QTest::keyClick(f.txtCodigo, Qt::Key_Return);
            guion().verificar();
            QVERIFY(mostrado);
            QCOMPARE(f.txtCodigo->text(), QStringLiteral("1"));
            if (pasa_el_foco) {
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.DTPHasta));
                QCOMPARE(f.lblNombre->text(), QStringLiteral("Cliente Uno"));
                continue;
            }
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtCodigo));
            QVERIFY(f.lblNombre->text().isEmpty());
            QTest::keyClick(f.txtCodigo, Qt::Key_Tab);
            QCOMPARE(f.lblNombre->text(), QStringLiteral("Cliente Uno"));
        }
    }
};

MORVEL_TEST_DB(PruebaMarcoReporte)

// Report figures and the sheet size: annulled documents count zero, credit notes reduce, any
// other document counts as stored, sign included.
class PruebaCifrasReporte : public QObject {
    Q_OBJECT

private slots:
    void cifras() {
        QCOMPARE(cifra_documento_reporte(100, QStringLiteral("APROBADO"), false), 100.0);
        QCOMPARE(cifra_documento_reporte(-100, QStringLiteral("PENDIENTE"), false), -100.0);
        QCOMPARE(cifra_documento_reporte(100, QStringLiteral("PROCESADO"), true), -100.0);
        QCOMPARE(cifra_documento_reporte(-100, QString(), true), -100.0);
        QCOMPARE(cifra_documento_reporte(100, QStringLiteral("ANULADO"), false), 0.0);
        QCOMPARE(cifra_documento_reporte(-40, QStringLiteral("anulado "), true), 0.0);
        QCOMPARE(condicion_sin_anulados(QStringLiteral("e.status")), QStringLiteral(" AND (e.status IS NULL OR e.status <> 'ANULADO')"));

        Hoja h;
        h.escribir_texto(3, 9, QStringLiteral("x"));
        h.unir(1, 1, 2, 1);
        dimensionar_hoja_reporte(h, 4, 2);
        QCOMPARE(h.filas(), 4);
        QCOMPARE(h.columnas(), 2);
        QCOMPARE(h.uniones().size(), size_t(1));
        dimensionar_hoja_reporte(h, 0, 0);
        QCOMPARE(h.filas(), 0);
        QVERIFY(h.uniones().empty());
    }
};

MORVEL_TEST(PruebaCifrasReporte)

#include "prueba_marco_reporte.moc"
