// Quoting by formula: the dimensions put into the formula, the program's numeric evaluator over
// a table of formulas (refused text included: nothing reaches the database), the quoting window
// loading, evaluating and saving an article, its lines totalled; the recalculation levels.
#include <QApplication>
#include <QComboBox>
#include <QColor>
#include <QDialog>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "masters/registro_maestros.h"
#include "core/entorno.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "production/quoting/formula_cotizacion.h"
#include "production/quoting/frm_cotizar.h"
#include "production/quoting/frm_recalculo.h"
#include "tests/production/datos_produccion.h"
#include "core/ui/delegado_celdas.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The user types a code into column 1 of a line and presses Enter there.
void entrar_codigo(QTableWidget* g, int fila, const QString& codigo) {
    g->item(fila, 0)->setText(codigo);
    g->setCurrentCell(fila, 0);
    QTest::keyClick(g, Qt::Key_Return);
}

// The user types a quantity into column 5 of a line and leaves the cell for the price.
void dejar_cantidad(QTableWidget* g, int fila, const QString& cantidad) {
    g->setCurrentCell(fila, 4);
    g->item(fila, 4)->setText(cantidad);
    g->setCurrentCell(fila, 5);
}

}  // namespace

class PruebaFormulaCotizacion : public QObject {
    Q_OBJECT
private slots:
    void dimensiones() {
        QCOMPARE(texto_dimension(12.5), QStringLiteral(" 12.5"));
        QCOMPARE(texto_dimension(-3), QStringLiteral("-3"));
        QCOMPARE(texto_dimension(99999999.99), QStringLiteral(" 99999999.99"));
        const DimensionesArticulo d{2.5, 1, 4, 0.5};
        QCOMPARE(sustituir_dimensiones(QStringLiteral("Altura*Ancho"), d), QStringLiteral(" 2.5* 4"));
        // Exact and case-sensitive, inside longer words too; other names stay.
        QCOMPARE(sustituir_dimensiones(QStringLiteral("altura+AnchoX+Pi"), d), QStringLiteral("altura+ 4X+Pi"));
    }

    void evaluador_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        const DimensionesArticulo d{2.5, 3, 4, 0.5};
        Q_UNUSED(d);
        QTest::newRow("producto") << "Altura*Ancho" << true << 10.0;
        QTest::newRow("precedencia") << "Altura+Profundidad*Ancho" << true << 14.5;
        QTest::newRow("parentesis y signo") << "-(Altura+Profundidad)*2" << true << -11.0;
        QTest::newRow("funciones") << "ROUND(PI()*POW(Radio,2)*Altura, 3)" << true << 1.963;
        QTest::newRow("minusculas y mod") << "sqrt(16) + 7 MOD 4 + 9 % 5 + 7 DIV 2" << true << 14.0;
        QTest::newRow("greatest") << "GREATEST(Altura, Ancho, Profundidad) - LEAST(1, 2)" << true << 3.0;
        QTest::newRow("exponente") << "1.5e2 / 3" << true << 50.0;
        QTest::newRow("vacia") << "" << false << 0.0;
        QTest::newRow("nombre en minusculas") << "altura*2" << false << 0.0;
        QTest::newRow("Pi sin parentesis") << "Pi*Radio" << false << 0.0;
        QTest::newRow("division por cero") << "Altura/(Ancho-4)" << false << 0.0;
        QTest::newRow("consulta") << "(SELECT COUNT(*) FROM usuarios)" << false << 0.0;
        QTest::newRow("sentencia") << "1; DROP TABLE articulos" << false << 0.0;
        QTest::newRow("texto") << "'abc'" << false << 0.0;
        QTest::newRow("funcion desconocida") << "SLEEP(5)" << false << 0.0;
        QTest::newRow("parentesis sin cerrar") << "(1+2" << false << 0.0;
        QTest::newRow("dominio") << "SQRT(-1)" << false << 0.0;
    }
    void evaluador() {
        QFETCH(QString, formula);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        const ResultadoFormula r = evaluar_formula_cotizacion(formula, {2.5, 3, 4, 0.5});
        QCOMPARE(r.valido, valido);
        if (valido) QCOMPARE(r.valor, valor);
        else QVERIFY(!r.error.isEmpty());
    }
};

class PruebaCotizar : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void ventana_de_cotizacion() {
        EmpresaPrueba e(Esquema::Completa);
        empresa().formato_numero = QStringLiteral("###,###.00");
        articulo_prod(QStringLiteral("MESA"), QStringLiteral("Mesa"), 0);
        articulo_prod(QStringLiteral("TAB"), QStringLiteral("Tabla"), 0);
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET altura = 2.5, ancho = 4, formula = 'Altura*Ancho' WHERE codigo = 'MESA'"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET precio = 10 WHERE codigo = 'MESA'"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET precio = 5 WHERE codigo = 'TAB'"));
        auto* f = new FrmCotizar;
        // the sales documents' toolbar with its images: "Guardar" and "Salir" shown, the rest not
        {
            QStringList vistos;
            for (QAction* a : f->Toolbar1->actions())
                if (a->isVisible()) {
                    vistos << a->text();
                    QVERIFY(!a->icon().isNull());
                }
            QCOMPARE(vistos, (QStringList{QStringLiteral("Guardar (F2)"), QStringLiteral("Salir (ESC)")}));
            QCOMPARE(f->Toolbar1->actions().size(), 10);
        }
        f->txtcodart->setText(QStringLiteral("MESA"));
        f->cargar_articulo();
        QCOMPARE(f->txtdescArt->text(), QStringLiteral("Mesa"));
        QCOMPARE(f->txtResultado->text(), QStringLiteral("10,00"));
        // A refused formula keeps the result and says why.
        traspaso().campo_presupuesto.clear();
        f->txtFormula->setPlainText(QStringLiteral("Altura*(SELECT 1)"));
        guion().esperar_mensaje(QStringLiteral("Fórmula no válida"));
        f->evaluar_formula();
        QCOMPARE(f->txtResultado->text(), QStringLiteral("10,00"));
        // New dimensions and formula saved to the article.
        f->fpCalculos->item(2, 1)->setText(QStringLiteral("6"));
        f->txtFormula->setPlainText(QStringLiteral("Altura*Ancho/2"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la información suministrada?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito"));
        f->cmdGuardar->trigger();
        QCOMPARE(valor_prod(QStringLiteral("SELECT ancho FROM articulos WHERE codigo = 'MESA'")).toDouble(), 6.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT formula FROM articulos WHERE codigo = 'MESA'")).toString(),
                 QStringLiteral("Altura*Ancho/2"));

        // Lines: MESA 2 x 10 and TAB 3 x 5 give 35.
        entrar_codigo(f->GridVentas, 0, QStringLiteral("MESA"));
        QCOMPARE(f->GridVentas->item(0, 1)->text(), QStringLiteral("Mesa"));
        f->GridVentas->item(0, 4)->setText(QStringLiteral("2"));
        f->GridVentas->setRowCount(2);
        f->GridVentas->setItem(1, 0, new QTableWidgetItem);
        entrar_codigo(f->GridVentas, 1, QStringLiteral("TAB"));
        f->GridVentas->item(1, 4)->setText(QStringLiteral("3"));
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("35,00"));
        // From 5 units the board's price range applies to the new line.
        conexion().ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('TAB', 5, 10, 4)"));
        dejar_cantidad(f->GridVentas, 1, QStringLiteral("5"));
        QCOMPARE(f->GridVentas->item(1, 5)->text(), QStringLiteral("4.00"));
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("40,00"));
        // The quantity left again, unchanged, takes the range's price once more.
        f->GridVentas->item(1, 5)->setText(QStringLiteral("6"));
        f->GridVentas->setCurrentCell(1, 4);
        f->GridVentas->setCurrentCell(1, 5);
        QCOMPARE(f->GridVentas->item(1, 5)->text(), QStringLiteral("4.00"));
        f->GridVentas->item(1, 4)->setText(QStringLiteral("3"));
        f->GridVentas->item(1, 5)->setText(QStringLiteral("5"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        f->eliminar_renglon(0);
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("15,00"));
        delete f;
    }

    // The quote's lines take quantities and costs typed into the cell editor the regional way
    // ("1,5", "1.234,56") and show them so; the total follows.
    // Enter in the article box: the search, then the article loads once as the box is left (an
    // article without formula warns of it once).
    void articulo_con_enter() {
        EmpresaPrueba e(Esquema::Completa);
        articulo_prod(QStringLiteral("SIN"), QStringLiteral("Sin fórmula"), 0);
        registrar_dialogo_prod(QStringLiteral("FrmBusAsi"));
        auto* f = new FrmCotizar;
        f->show();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txtcodart->setFocus();
        f->txtcodart->setText(QStringLiteral("SI"));
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("SIN");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        guion().esperar_mensaje();
        QTest::keyClick(f->txtcodart, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f->txtdescArt->text(), QStringLiteral("Sin fórmula"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txtdescArt));
        delete f;
    }

    // In the window on screen the article loads as the user leaves its box: another window
    // taking the focus and handing it back leaves the formula the user wrote.
    void articulo_al_dejar_la_caja() {
        EmpresaPrueba e(Esquema::Completa);
        articulo_prod(QStringLiteral("MESA"), QStringLiteral("Mesa"), 0);
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET altura = 2.5, ancho = 4, formula = 'Altura*Ancho' WHERE codigo = 'MESA'"));
        std::unique_ptr<FrmCotizar> f(new FrmCotizar);
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->txtFormula->setPlainText(QStringLiteral("Altura*2"));
        f->txtcodart->setFocus(Qt::TabFocusReason);
        f->txtcodart->setText(QStringLiteral("MESA"));
        QVERIFY(otra_ventana_toma_el_foco(f.get()));
        QCOMPARE(f->txtFormula->toPlainText(), QStringLiteral("Altura*2"));
        QVERIFY(f->txtdescArt->text().isEmpty());
        QTest::keyClick(f->txtcodart, Qt::Key_Tab);
        QCOMPARE(f->txtdescArt->text(), QStringLiteral("Mesa"));
        QCOMPARE(f->txtFormula->toPlainText(), QStringLiteral("Altura*Ancho"));
    }

    void renglones_escritos_en_forma_regional() {
        EmpresaPrueba e(Esquema::Completa);
        empresa().formato_numero = QStringLiteral("###,###.00");
        articulo_prod(QStringLiteral("MESA"), QStringLiteral("Mesa"), 0);
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET precio = 10 WHERE codigo = 'MESA'"));
        auto* f = new FrmCotizar;
        f->show();
        entrar_codigo(f->GridVentas, 0, QStringLiteral("MESA"));
        QCOMPARE(f->GridVentas->item(0, 1)->text(), QStringLiteral("Mesa"));
        QCOMPARE(escribir_en_celda(*f->GridVentas, 0, 4, QStringLiteral("1,5")), QStringLiteral("QLineEdit"));
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("15,00"));
        QCOMPARE(f->GridVentas->currentColumn(), 5);  // Enter moved on to the price
        QCOMPARE(escribir_en_celda(*f->GridVentas, 0, 5, QStringLiteral("1.234,56")), QStringLiteral("QLineEdit"));
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("1.851,84"));
        QCOMPARE(f->GridVentas->currentColumn(), 8);  // and on to the subtotal, past the hidden columns
        // Enter on the code, not typed in: the code is entered again and the cursor goes to the description
        f->GridVentas->setCurrentCell(0, 0);
        QTest::keyClick(f->GridVentas, Qt::Key_Return);
        QCOMPARE(f->GridVentas->currentColumn(), 1);
        QCOMPARE(f->GridVentas->item(0, 5)->data(Qt::EditRole).toDouble(), 1234.56);
        auto* d = qobject_cast<DelegadoCeldas*>(f->GridVentas->itemDelegate());
        QVERIFY(d);
        QCOMPARE(d->texto_numero(f->GridVentas->model()->index(0, 4)), QStringLiteral("1,50"));
        QCOMPARE(d->texto_numero(f->GridVentas->model()->index(0, 5)), QStringLiteral("1.234,56"));
        // the dimensions of the formula too
        QCOMPARE(escribir_en_celda(*f->fpCalculos, 2, 1, QStringLiteral("2,5")), QStringLiteral("QLineEdit"));
        QCOMPARE(f->fpCalculos->item(2, 1)->data(Qt::EditRole).toDouble(), 2.5);
        // (eight whole digits at most, either side of zero: a wider number leaves the cell as it was)
        for (const char* fuera : {"100000000", "-100000000"}) {
            escribir_en_celda(*f->fpCalculos, 2, 1, QString::fromLatin1(fuera));
            QCOMPARE(f->fpCalculos->item(2, 1)->data(Qt::EditRole).toDouble(), 2.5);
        }
        escribir_en_celda(*f->fpCalculos, 2, 1, QStringLiteral("-99999999"));
        QCOMPARE(f->fpCalculos->item(2, 1)->data(Qt::EditRole).toDouble(), -99999999.0);
        delete f;
    }

    // A line's description is a text of several lines of up to 2000 characters: Shift+Enter
    // starts a new line, Enter ends the typing and moves on, and the line grows to show it.
    void descripcion_de_varias_lineas() {
        EmpresaPrueba e(Esquema::Completa);
        articulo_prod(QStringLiteral("MESA"), QStringLiteral("Mesa"), 0);
        auto* f = new FrmCotizar;
        f->show();
        QTableWidget* g = f->GridVentas;
        entrar_codigo(g, 0, QStringLiteral("MESA"));
        const int alto = g->rowHeight(0);
        const QModelIndex i = g->model()->index(0, 1);
        const auto editar = [&] {
            g->setCurrentIndex(i);
            g->edit(i);
            return qobject_cast<QPlainTextEdit*>(g->indexWidget(i));
        };
        QPlainTextEdit* ed = editar();
        QVERIFY(ed);
        QCOMPARE(ed->toPlainText(), QStringLiteral("Mesa"));
        QTest::keyClicks(ed, QStringLiteral(" de pino"));
        QTest::keyClick(ed, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(ed, QStringLiteral("120 x 80"));
        QTest::keyClick(ed, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Mesa de pino\n120 x 80"));
        QVERIFY(g->rowHeight(0) > alto);
        QCOMPARE(g->currentColumn(), 4);  // Enter moved on to the quantity
        // what is pasted or typed past 2000 characters is not taken
        ed = editar();
        QVERIFY(ed);
        ed->selectAll();
        ed->insertPlainText(QString(2100, u'x'));
        QCOMPARE(ed->toPlainText(), QString(2000, u'x'));
        QTest::keyClicks(ed, QStringLiteral("y"));
        QCOMPARE(ed->toPlainText(), QString(2000, u'x'));
        QTest::keyClick(ed, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g->item(0, 1)->text(), QString(2000, u'x'));
        delete f;
    }

    void renglon_almacen_existencia_y_dialogos() {
        EmpresaPrueba e(Esquema::Completa);
        empresa().formato_numero = QStringLiteral("###,###.00");
        const int tienda = almacen_prod(QStringLiteral("Tienda"));
        articulo_prod(QStringLiteral("MESA"), QStringLiteral("Mesa"), tienda);
        movimiento_prod(tienda, 1, QDate::currentDate().addDays(-1), QStringLiteral("MESA"), 3, 10);
        traspaso().valida_inventario = -1;
        // The several-rates switch as a document window last read it: the company's own is not read.
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET reducido = -1"));
        traspaso().empresa_flag_reducido = false;
        {
            FrmCotizar* sin = new FrmCotizar;
            QVERIFY(sin->GridVentas->item(0, 6)->data(Qt::UserRole + 1).toStringList().isEmpty());
            delete sin;
        }
        traspaso().empresa_flag_reducido = true;
        auto* f = new FrmCotizar;
        QTableWidget* g = f->GridVentas;
        QCOMPARE(g->item(0, 6)->data(Qt::UserRole + 1).toStringList(), QStringList({"E", "A", "B", "C"}));
        // "% Dcto" and "Sub Total" on the button face
        for (int c : {7, 8}) QCOMPARE(g->item(0, c)->background().color(), g->palette().color(QPalette::Button));
        QVERIFY(g->item(0, 2)->data(Qt::UserRole + 1).toStringList().contains(QStringLiteral("Tienda")));
        // A line without code keeps the cursor in its code.
        g->setCurrentCell(0, 0);
        g->setCurrentCell(0, 4);
        QCOMPARE(g->currentColumn(), 0);
        // The article's warehouse and its sale location come with it.
        entrar_codigo(g, 0, QStringLiteral("MESA"));
        QCOMPARE(g->item(0, 2)->text(), QStringLiteral("Tienda"));
        QCOMPARE(traspaso().almacen_actual, tienda);
        QVERIFY(g->item(0, 13)->text().toInt() > 0);
        // Stock check as the quantity is left: a warning only above the 3 in stock; the quantity
        // stays. Leaving it again, unchanged, warns again.
        dejar_cantidad(g, 0, QStringLiteral("3"));
        guion().esperar_mensaje(QStringLiteral("la cantidad seleccionada (5,00)\n excede la que hay en el almacén existencia (3,00)"));
        dejar_cantidad(g, 0, QStringLiteral("5"));
        QCOMPARE(g->item(0, 4)->text(), QStringLiteral("5"));
        QCOMPARE(g->currentColumn(), 8);
        guion().verificar();
        guion().esperar_mensaje(QStringLiteral("la cantidad seleccionada (5,00)"));
        g->setCurrentCell(0, 4);
        g->setCurrentCell(0, 1);
        guion().verificar();
        QCOMPARE(g->currentColumn(), 8);
        // F1: lot, expiry and alert of the line; F9: the article's stock window.
        registrar_formularios_maestros();
        registrar_formulario(QStringLiteral("FrmArtDeta"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmArtDeta"));
            return d;
        });
        guion().responder_modal(
            [](QDialog&) {
                traspaso().lote_renglon = QStringLiteral("L7");
                traspaso().recordatorio_renglon = 4;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmArtDeta"));
        QTest::keyClick(g, Qt::Key_F1);
        QCOMPARE(g->item(0, 18)->text(), QStringLiteral("L7"));
        QCOMPARE(g->item(0, 20)->text(), QStringLiteral("4"));
        // F9 opens the real pick list on the line's article: it shows that article's stock today.
        QString existencia;
        guion().responder_modal(
            [&](QDialog& d) {
                existencia = d.findChild<QComboBox*>(QStringLiteral("cmbMaquina"))->itemText(0);
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmvMaq"));
        QTest::keyClick(g, Qt::Key_F9);
        QCOMPARE(existencia, QStringLiteral("Existencia al ") + hoy().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" de 3"));
        // A line added from the subtotal goes again with Up while it has no code; adding it works
        // the price back from the total: a typed price stays, a line without quantity gets 0.
        traspaso().valida_inventario = 0;
        g->item(0, 4)->setText(QStringLiteral("2"));
        g->item(0, 5)->setText(QStringLiteral("10.333"));
        g->setCurrentCell(0, 8);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(0, 5)->text(), QStringLiteral("10.333"));
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->rowCount(), 1);
        g->item(0, 4)->setText(QStringLiteral("0"));
        g->setCurrentCell(0, 8);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->item(0, 5)->text(), QStringLiteral("0.00"));
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral(",00"));
        traspaso().valida_inventario = 0;
        delete f;
    }

    // The article a typed text designates: a code that other codes contain is taken as it is, at
    // its price for one unit; the article the line holds leaves the line as it is; an article
    // with stock but no warehouse of its own takes the warehouse and lot chosen in the search; a
    // search left without a choice leaves a line without code. A new tax letter retaxes the line.
    void renglon_articulo_designado() {
        EmpresaPrueba e(Esquema::Completa);
        empresa().formato_numero = QStringLiteral("###,###.00");
        const int tienda = almacen_prod(QStringLiteral("Tienda"));
        articulo_prod(QStringLiteral("MESA"), QStringLiteral("Mesa redonda"), 0);
        articulo_prod(QStringLiteral("MESA2"), QStringLiteral("Escritorio"), 0);
        articulo_prod(QStringLiteral("SILLA"), QStringLiteral("Silla"), 0);
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET precio = 10, tipoiva = 'A'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('MESA', 1, 4, 9)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('E', '2020-01-01', 0)"));
        movimiento_prod(tienda, 1, QDate::currentDate().addDays(-1), QStringLiteral("SILLA"), 6, 3);
        registrar_dialogo_prod(QStringLiteral("frmbArt"));
        auto* f = new FrmCotizar;
        QTableWidget* g = f->GridVentas;
        // a code typed and left without Enter loads nothing
        g->item(0, 0)->setText(QStringLiteral("MESA"));
        g->setCurrentCell(0, 4);
        QCOMPARE(g->item(0, 1)->text(), QString());
        entrar_codigo(g, 0, QStringLiteral("MESA"));
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Mesa redonda"));
        QCOMPARE(g->item(0, 5)->text(), QStringLiteral("9.00"));
        QCOMPARE(g->currentColumn(), 1);
        QCOMPARE(g->item(0, 9)->text(), QStringLiteral("1.44"));
        g->item(0, 4)->setText(QStringLiteral("3"));
        entrar_codigo(g, 0, QStringLiteral("redonda"));
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("MESA"));
        QCOMPARE(g->item(0, 4)->text(), QStringLiteral("3"));
        g->item(0, 6)->setText(QStringLiteral("E"));
        QCOMPARE(g->item(0, 11)->text(), QStringLiteral("E"));
        QCOMPARE(g->item(0, 9)->text(), QStringLiteral("0.00"));
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("27,00"));

        g->setRowCount(2);
        QString buscado;
        guion().responder_modal(
            [tienda, &buscado](QDialog&) {
                buscado = traspaso().busqueda_texto;
                traspaso().busqueda_codigo = QStringLiteral("SILLA");
                traspaso().almacen_actual = tienda;
                traspaso().lote_renglon = QStringLiteral("L2");
                return int(QDialog::Accepted);
            },
            QStringLiteral("frmbArt"));
        g->setItem(1, 0, new QTableWidgetItem);
        entrar_codigo(g, 1, QStringLiteral("SILLA"));
        QCOMPARE(buscado, QStringLiteral("SILLA"));
        QCOMPARE(g->item(1, 2)->text(), QStringLiteral("Tienda"));
        QCOMPARE(g->item(1, 18)->text(), QStringLiteral("L2"));
        QCOMPARE(g->item(1, 5)->text(), QStringLiteral("10.00"));
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("37,00"));

        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("frmbArt"));
        entrar_codigo(g, 1, QStringLiteral("ZZZ"));
        QCOMPARE(g->item(1, 0)->text(), QString());
        QCOMPARE(g->item(1, 1)->text(), QString());
        QCOMPARE(g->item(1, 5)->text(), QStringLiteral("0.00"));
        QCOMPARE(g->currentColumn(), 0);
        QCOMPARE(f->txtSubtotalI->text(), QStringLiteral("27,00"));

        // F2: the line's note on its description, marked; a cancelled box empties both.
        g->setCurrentCell(0, 1);
        guion().responder_entrada(QStringLiteral("Sin barniz"), QStringLiteral("Especifique la nota"));
        QTest::keyClick(g, Qt::Key_F2);
        QCOMPARE(g->item(0, 15)->text(), QStringLiteral("Sin barniz"));
        QCOMPARE(g->item(0, 1)->toolTip(), QStringLiteral("Sin barniz"));
        QCOMPARE(g->item(0, 1)->data(Qt::DecorationRole).value<QColor>(), QColor(255, 128, 0));
        guion().responder_entrada(std::nullopt, QStringLiteral("Especifique la nota"));
        QTest::keyClick(g, Qt::Key_F2);
        QCOMPARE(g->item(0, 15)->text(), QString());
        QVERIFY(!g->item(0, 1)->data(Qt::DecorationRole).isValid());
        delete f;
    }

    void niveles_de_recalculo() {
        EmpresaPrueba e(Esquema::Completa);
        auto* f = new FrmRecalculo;
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        f->txtNivel->setText(QStringLiteral("  "));
        guion().esperar_mensaje(QStringLiteral("El nivel debe ser númerico"));
        f->cmdAdd->click();
        f->txtNivel->setText(QStringLiteral(" 2 "));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una descripción"));
        f->cmdAdd->click();
        f->txtDescripcion->setPlainText(QStringLiteral("Segundo"));
        f->cmdAdd->click();
        f->txtNivel->setText(QStringLiteral("1"));
        f->txtDescripcion->setPlainText(QStringLiteral("Primero"));
        f->cmdAdd->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 3);
        QCOMPARE(f->Lista->topLevelItem(1)->text(1), QStringLiteral("Primero"));
        QCOMPARE(f->txtId->text(), QStringLiteral("0"));
        // A level changed keeps its id.
        f->Lista->setCurrentItem(f->Lista->topLevelItem(2));
        f->elegir();
        const QString id = f->txtId->text();
        f->txtDescripcion->setPlainText(QStringLiteral("Segundo nivel"));
        f->cmdAdd->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM recalculo")), 2);
        QCOMPARE(valor_prod(QStringLiteral("SELECT rec_desc FROM recalculo WHERE rec_id = ?"), {id}).toString(),
                 QStringLiteral("Segundo nivel"));
        delete f;
    }
};

MORVEL_TEST(PruebaFormulaCotizacion)
MORVEL_TEST_DB(PruebaCotizar)
#include "prueba_cotizacion.moc"
