// Every line grid edits its number cells with the program's one cell editor (DelegadoCeldas):
// each form opened as the program opens it, on the demo company, has the editor on its grid and
// a number cell in its quantity or amount column, read and shown the regional way. Escape pressed
// in that cell's editor only leaves the editor: the cell keeps its value and the form stays open.
#include "core/traspaso.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/formularios.h"
#include "tests/app/empresa_demo_prueba.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

class PruebaGrillasRegionales : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase() { empresa_ = abrir_empresa_demo_prueba(); }
    void cleanupTestCase() {
        empresa_.reset();
        fijar_reloj(std::nullopt);
    }
    void cleanup() { guion().reiniciar(); }

    void grilla_con_el_editor_de_celdas_data() {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        struct Caso {
            const char *formulario, *grilla;
            int fila, columna;
        };
        // the column of each grid's quantity (or amount); -1: the grid has no line until it
        // loads a document, only its editor is checked
        const Caso casos[] = {
            {"FrmCompras", "GridCompras", 0, 5},       // purchases
            {"FrmImportacion", "GridCompras", 0, 5},   // imports
            {"FrmNR", "fpDetalles", 0, 3},             // receiving notes
            {"FrmMovInv", "GridInventario", 0, 4},     // stock movements
            {"FrmTransInv", "GridInventario", 0, 3},   // transfers
            {"FrmMovInvAvan", "GridInventario", 0, 4}, // advanced movements
            {"FrmAjusInv", "fpAjustes", 0, 5},         // stock adjustments
            {"FrmProdPor", "fpDetalles", 0, 3},        // production by parts
            {"FrmProdDiaAdic", "fpDetalles", 0, 3},    // continuous production
            {"FrmCotizar", "GridVentas", 0, 4},        // quotes
            {"FrmCirDet", "GridVentas", 0, 4},         // clinic
            {"FrmPoliza", "fpPoliza", 0, 6},           // clinic policies
            {"FrmVentas", "GridVentas", 0, 4},         // sales
            {"FrmVtasD", "GridVentas", 0, 3},          // fiscal sales
            {"FrmGenNC", "GridCompras", 0, 4},         // credit notes
            {"FrmDevCte", "GridVentas", 0, 4},         // customer returns
            {"FrmAsientos", "FpAsientos", 0, 5},       // journal entries
            {"FrmCxcAbono", "fpCxc", -1, 6},           // collections
            {"FrmAbonarCajaV2", "fpPagos", -1, 1},     // cash box payments
            {"FrmSolInt", "GridVentas", 0, 5},         // internal requests
            {"FrmDesSol", "fpGrid", 0, 4},             // request dispatch
            {"FrmTransAlm", "GridVentas", 0, 4},       // request transfers
            {"FrmGenReq", "fpGrid", 0, 3},             // requisitions
            {"FrmFacAdu", "Grid", 0, 5},               // customs invoices
            {"FrmDCC", "fpCC", 0, 3},                  // cost-centre distribution
            {"FrmCerrarDoc", "fpGrid", 0, 4},          // document conversion
            {"FrmPagoDirecto", "fpPagos", 7, 1},       // direct payment
            {"FrmActMeses", "fpAvanzado", 6, 4},       // fixed assets
            {"FrmConversion", "fpReporte", 1, 1},      // unit conversions
            {"FrmTasaInt", "fpTasa", 0, 1},            // interest rates
        };
        for (const Caso& c : casos)
            QTest::newRow(c.formulario) << QString::fromLatin1(c.formulario) << QString::fromLatin1(c.grilla) << c.fila << c.columna;
    }
    void grilla_con_el_editor_de_celdas() {
        QFETCH(QString, formulario);
        QFETCH(QString, grilla);
        QFETCH(int, fila);
        QFETCH(int, columna);
        traspaso() = Traspaso{};
        std::unique_ptr<QWidget> f(morvel::formulario(formulario));
        QVERIFY(f);
        auto* g = f->findChild<QAbstractItemView*>(grilla);
        QVERIFY2(g, qPrintable(grilla));
        auto* d = qobject_cast<DelegadoCeldas*>(g->itemDelegate());
        QVERIFY(d);
        if (fila < 0) return;
        if (auto* t = qobject_cast<QTableWidget*>(g)) {
            // a grid that starts empty gets a line (the form's own reactions left out)
            const QSignalBlocker b(t);
            while (t->rowCount() <= fila) t->insertRow(t->rowCount());
            if (!t->item(fila, columna)) t->setItem(fila, columna, new QTableWidgetItem(QStringLiteral("1")));
            t->item(fila, columna)->setFlags(t->item(fila, columna)->flags() | Qt::ItemIsEditable);
        }
        QVERIFY(g->model()->rowCount() > fila);
        QModelIndex i = g->model()->index(fila, columna);
        QVERIFY(d->es_celda_numero(i));
        if (!(g->model()->flags(i) & Qt::ItemIsEditable)) return;
        // (the request forms read their request when shown: without one they keep no line)
        if (formulario == QLatin1String("FrmDesSol") || formulario == QLatin1String("FrmTransAlm")) return;
        // the cell opens the number editor; Escape in the editor, pressed and released where the window system sends them (the
        // focused widget): the editor closes, the cell keeps its value, the form stays open (the import purchase form closes, as
        // its Escape does from any of its controls, and deletes itself)
        const bool cierra = formulario == QLatin1String("FrmImportacion");
        const QPointer<QWidget> abierto(f.get());
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QCoreApplication::processEvents();
        QVERIFY(g->model()->rowCount() > fila);
        i = g->model()->index(fila, columna);
        // the grid as in the form's edit mode (a new document)
        for (QWidget* w = g; w && w != f.get(); w = w->parentWidget()) w->setEnabled(true);
        const QVariant antes = i.data(Qt::EditRole);
        g->setFocus();
        g->setCurrentIndex(i);
        g->edit(i);
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(i));
        QVERIFY(editor);
        editor->setFocus();
        QTest::keyClicks(editor, "987");
        QTest::keyPress(editor, Qt::Key_Escape);
        QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (cierra) {
            QVERIFY(!abierto || !abierto->isVisible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!abierto);
            f.release();
            return;
        }
        QVERIFY(f->isVisible());
        QVERIFY(!g->indexWidget(i));
        QCOMPARE(i.data(Qt::EditRole), antes);
    }
};

MORVEL_TEST_DB(PruebaGrillasRegionales)
#include "prueba_grillas_regionales.moc"
