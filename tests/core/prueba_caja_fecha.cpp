// The program's date box and the grids' cell editors, without a database: a typed date is read
// whole as day/month/year, an impossible one is refused and the box keeps its date, nothing is
// clamped or mixed with the date the box had; a date cell of any grid is edited in the same box;
// Escape in a cell's editor (or while typing a date) only leaves it.
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QString kRechazo = QStringLiteral("no es una fecha válida");

// Shows a window and makes it the active one, as the window system would.
void activar(QWidget& w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A window with a date box and a text box after it; counts the Escapes that reach it.
class Ventana : public QDialog {
public:
    CajaFecha* caja = new CajaFecha(this);
    QLineEdit* otra = new QLineEdit(this);
    int escapes = 0;
    Ventana() {
        auto* capa = new QVBoxLayout(this);
        capa->addWidget(caja);
        capa->addWidget(otra);
        caja->setDate(QDate(2026, 1, 15));
        activar(*this);
        caja->setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) ++escapes;
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) ++escapes;
    }
};

// Presses and releases a key where the window system would deliver it: the focused widget.
void pulsar(Qt::Key tecla) {
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    QTest::keyPress(foco, tecla);
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : foco, tecla);
    QCoreApplication::processEvents();
}

}  // namespace

class PruebaCajaFecha : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void lectura_de_fechas_escritas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("fecha");
        const QDate nada;
        QTest::newRow("barras") << "31/12/2026" << QDate(2026, 12, 31);
        QTest::newRow("sin ceros") << "1/2/2026" << QDate(2026, 2, 1);
        QTest::newRow("guiones") << "05-03-2026" << QDate(2026, 3, 5);
        QTest::newRow("puntos") << " 05.03.2026 " << QDate(2026, 3, 5);
        QTest::newRow("ocho cifras") << "31122026" << QDate(2026, 12, 31);
        QTest::newRow("seis cifras") << "311226" << QDate(2026, 12, 31);
        QTest::newRow("año corto") << "31/12/26" << QDate(2026, 12, 31);
        QTest::newRow("bisiesto") << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("29 de febrero sin bisiesto") << "29/02/2026" << nada;
        QTest::newRow("31 de febrero") << "31/02/2026" << nada;
        QTest::newRow("mes 13") << "01/13/2026" << nada;
        QTest::newRow("día 0") << "00/12/2026" << nada;
        QTest::newRow("sin año") << "31/12" << nada;
        QTest::newRow("año de tres cifras") << "31/12/202" << nada;
        QTest::newRow("separadores mezclados") << "31/12-2026" << nada;
        QTest::newRow("letras") << "31/dic/2026" << nada;
        QTest::newRow("vacía") << "" << nada;
    }
    void lectura_de_fechas_escritas() {
        QFETCH(QString, texto);
        QFETCH(QDate, fecha);
        QCOMPARE(leer_fecha_escrita(texto).value_or(QDate()), fecha);
    }

    // The walk: 31/02/2026 is refused (the box keeps 15/01/2026), then 30/12/2026 typed
    // over it is taken as typed, whatever the day or month the box showed.
    void fecha_escrita_entera() {
        Ventana v;
        QSignalSpy cambios(v.caja, &QDateEdit::dateChanged);
        guion().esperar_mensaje(kRechazo);
        QTest::keyClicks(v.caja, "31/02/2026");
        QCOMPARE(v.caja->date(), QDate(2026, 1, 15));  // nothing taken while typing
        pulsar(Qt::Key_Return);
        guion().verificar();
        QCOMPARE(v.caja->date(), QDate(2026, 1, 15));
        QCOMPARE(v.caja->text(), QStringLiteral("15/01/2026"));
        QCOMPARE(cambios.count(), 0);
        for (const char* escrito : {"30/12/2026", "28/02/2026", "31/12/2026", "01/01/2027"}) {
            QTest::keyClicks(v.caja, escrito);
            QCOMPARE(v.caja->date(), QDate::fromString(QString::fromLatin1(escrito), QStringLiteral("dd/MM/yyyy")));
        }
        QCOMPARE(cambios.count(), 4);  // one change per date, none for the digits on the way
        // letters are not typed into the box; a short year is read on Enter
        QTest::keyClicks(v.caja, "3x1/0y5/26");
        pulsar(Qt::Key_Return);
        QCOMPARE(v.caja->date(), QDate(2026, 5, 31));
        QCOMPARE(v.caja->text(), QStringLiteral("31/05/2026"));
    }

    // The typed text is read when the box is left, by Tab or by the focus going elsewhere; an
    // impossible date left behind is refused the same way.
    void fecha_leida_al_salir() {
        Ventana v;
        QTest::keyClicks(v.caja, "5/3/26");
        pulsar(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), v.otra);  // one Tab leaves the box
        QCOMPARE(v.caja->date(), QDate(2026, 3, 5));
        v.caja->setFocus();
        QTest::keyClicks(v.caja, "31/04/2026");
        guion().esperar_mensaje(kRechazo);
        v.otra->setFocus();
        guion().verificar();
        QCOMPARE(v.caja->date(), QDate(2026, 3, 5));
        QCOMPARE(v.caja->text(), QStringLiteral("05/03/2026"));
        // a key for the window (F2, say) reads the text first
        v.caja->setFocus();
        QTest::keyClicks(v.caja, "7/8/26");
        pulsar(Qt::Key_F2);
        QCOMPARE(v.caja->date(), QDate(2026, 8, 7));
    }

    // Escape while typing gives the date back and goes no further; with nothing typed it is the
    // window's. A date outside the box's range is refused, not moved into it; a box that may
    // hold no date takes an emptied text as "no date".
    void escape_rango_y_sin_fecha() {
        Ventana v;
        QTest::keyClicks(v.caja, "30/12/20");
        pulsar(Qt::Key_Escape);
        QCOMPARE(v.escapes, 0);
        QCOMPARE(v.caja->text(), QStringLiteral("15/01/2026"));
        QVERIFY(!v.caja->escribiendo());
        pulsar(Qt::Key_Escape);
        QVERIFY(v.escapes > 0);

        v.caja->setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        guion().esperar_mensaje(QStringLiteral("fuera del rango permitido"));
        QTest::keyClicks(v.caja, "01/01/2027");
        guion().verificar();
        QCOMPARE(v.caja->date(), QDate(2026, 1, 15));

        CajaFecha opcional(&v);
        preparar_fecha_opcional(&opcional);
        opcional.setDate(QDate(2026, 4, 2));
        opcional.show();
        opcional.setFocus();
        QTest::keyClick(&opcional, Qt::Key_End);
        for (int i = 0; i < 10; ++i) QTest::keyClick(&opcional, Qt::Key_Backspace);
        pulsar(Qt::Key_Return);
        QCOMPARE(opcional.date(), opcional.minimumDate());
    }

    // A date cell of a grid with Qt's own delegate, and one with the program's cell delegate, is
    // edited in the date box: an impossible date leaves the cell as it was, a typed one is taken
    // whole when the editor closes by Enter or Tab.
    void celdas_de_fecha() {
        for (const bool delegado : {false, true}) {
            QTableWidget g(1, 2);
            if (delegado) usar_delegado_celdas(&g);
            for (int c = 0; c < 2; ++c) {
                auto* i = new QTableWidgetItem;
                i->setData(Qt::EditRole, QDate(2026, 1, 15));
                g.setItem(0, c, i);
            }
            activar(g);
            g.setFocus();
            g.setCurrentCell(0, 0);
            g.editItem(g.item(0, 0));
            auto* editor = qobject_cast<CajaFecha*>(QApplication::focusWidget());
            QVERIFY(editor);
            guion().esperar_mensaje(kRechazo);
            QTest::keyClicks(editor, "31/02/2026");
            pulsar(Qt::Key_Return);
            guion().verificar();
            QCOMPARE(g.item(0, 0)->data(Qt::EditRole).toDate(), QDate(2026, 1, 15));
            for (const auto& [columna, tecla] : {std::pair{0, Qt::Key_Return}, std::pair{1, Qt::Key_Tab}}) {
                g.setCurrentCell(0, columna);
                g.editItem(g.item(0, columna));
                editor = qobject_cast<CajaFecha*>(QApplication::focusWidget());
                QVERIFY(editor);
                QTest::keyClicks(editor, "30/12/26");
                pulsar(tecla);
                QCOMPARE(g.item(0, columna)->data(Qt::EditRole).toDate(), QDate(2026, 12, 30));
            }
        }
    }

    // Escape in a cell's editor, whatever the editor (text, number, date), leaves the editor with
    // the cell's old value and does not reach the window; Escape on the grid itself does.
    void escape_en_el_editor_de_una_celda() {
        QDialog v;
        auto* capa = new QVBoxLayout(&v);
        auto* g = new QTableWidget(1, 3, &v);
        capa->addWidget(g);
        usar_delegado_celdas(g);
        g->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Tornillo")));
        g->setItem(0, 1, new QTableWidgetItem);
        g->item(0, 1)->setData(Qt::EditRole, 12.5);
        g->setItem(0, 2, new QTableWidgetItem);
        g->item(0, 2)->setData(Qt::EditRole, QDate(2026, 1, 15));
        activar(v);
        g->setFocus();
        for (int c = 0; c < 3; ++c) {
            g->setCurrentCell(0, c);
            g->editItem(g->item(0, c));
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && editor != g);
            QTest::keyClicks(editor, "99");
            pulsar(Qt::Key_Escape);
            QVERIFY2(v.isVisible(), qPrintable(QString::number(c)));
            QCOMPARE(QApplication::focusWidget(), g);
            QVERIFY(!g->indexWidget(g->currentIndex()));
        }
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("Tornillo"));
        QCOMPARE(g->item(0, 1)->data(Qt::EditRole).toDouble(), 12.5);
        QCOMPARE(g->item(0, 2)->data(Qt::EditRole).toDate(), QDate(2026, 1, 15));
        pulsar(Qt::Key_Escape);
        QVERIFY(!v.isVisible());
    }

    // A dialog that closes on Escape leaves the window behind it alone: the key's release, which
    // comes to that window once the dialog is gone, belongs to the dialog.
    void escape_que_cierra_un_dialogo() {
        Ventana v;
        QDialog d(&v);
        auto* caja = new QLineEdit(&d);
        activar(d);
        caja->setFocus();
        QTest::keyPress(caja, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QTest::keyRelease(v.caja, Qt::Key_Escape);
        QCOMPARE(v.escapes, 0);
        // pressed and released in the window, the key is the window's
        QTest::keyClick(v.caja, Qt::Key_Escape);
        QVERIFY(v.escapes > 0);
    }
};

MORVEL_TEST(PruebaCajaFecha)
#include "prueba_caja_fecha.moc"
