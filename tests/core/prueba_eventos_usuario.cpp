// The steps wired to the user's moves between a window's controls: leaving or entering a box by
// Tab or a click runs them; another window taking the focus, the window losing the screen or
// the program's own setFocus runs none.
#include "core/ui/eventos_usuario.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace morvel;
using morvel::prueba::activar_ventana;

class PruebaEventosUsuario : public QObject {
    Q_OBJECT
private slots:
    void solo_los_movimientos_del_usuario() {
        QDialog v;
        auto* capa = new QVBoxLayout(&v);
        auto* caja = new QLineEdit(&v);
        auto* otra = new QLineEdit(&v);
        capa->addWidget(caja);
        capa->addWidget(otra);
        int salidas = 0, entradas = 0;
        al_salir(caja, [&] { ++salidas; });
        al_entrar(caja, [&] { ++entradas; });
        QVERIFY(activar_ventana(v));
        caja->setFocus();  // the program's own move
        QCOMPARE(entradas, 0);

        // another window takes the focus, and gives it back
        QDialog otra_ventana;
        new QLineEdit(&otra_ventana);
        QVERIFY(activar_ventana(otra_ventana));
        otra_ventana.close();
        QVERIFY(activar_ventana(v));
        QTRY_COMPARE(QApplication::focusWidget(), caja);
        QCOMPARE(salidas, 0);
        QCOMPARE(entradas, 0);

        // the user's Tab out and back, and a click
        otra->setFocus(Qt::TabFocusReason);
        QCOMPARE(salidas, 1);
        caja->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(entradas, 1);
        otra->setFocus(Qt::MouseFocusReason);
        caja->setFocus(Qt::MouseFocusReason);
        QCOMPARE(salidas, 2);
        QCOMPARE(entradas, 2);

        // a list popping up is none
        otra->setFocus(Qt::PopupFocusReason);
        QCOMPARE(salidas, 2);
    }
};

MORVEL_TEST(PruebaEventosUsuario)
#include "prueba_eventos_usuario.moc"
