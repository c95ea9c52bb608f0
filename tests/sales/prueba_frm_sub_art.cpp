// The warning of kits short of components: its rows and the answer each way of closing gives.

#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "sales/frm_sub_art.h"
#include "sales/registro_ventas.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmSubArt : public QObject {
    Q_OBJECT
private slots:
    void existencia_mostrada_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("whole") << -3.0 << QStringLiteral("-3");
        QTest::newRow("one decimal") << -2.5 << QStringLiteral("-2,5");
        QTest::newRow("half to even") << -0.125 << QStringLiteral("-0,12");
        QTest::newRow("no thousands separator") << -1234.5 << QStringLiteral("-1234,5");
        QTest::newRow("rounds to zero") << -0.001 << QStringLiteral("0");
    }
    void existencia_mostrada()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(texto_existencia_faltante(valor), texto);
    }

    // Two kit lines sharing one short component give two rows; only "Autorizar" answers "Si".
    void autorizar_y_volver()
    {
        registrar_formularios_ventas();
        QWidget* registrado = formulario(QStringLiteral("FrmSubArt"));
        QVERIFY(qobject_cast<FrmSubArt*>(registrado));
        delete registrado;

        const std::vector<FaltanteSubarticulo> faltantes = {
            {QStringLiteral("COMBO DESAYUNO"), QStringLiteral("PAN"), QStringLiteral("Pan campesino"), -3},
            {QStringLiteral("COMBO MERIENDA"), QStringLiteral("PAN"), QStringLiteral("Pan campesino"), -4.5},
        };
        QVERIFY(!autorizar_faltantes_subarticulos({}));

        enum class Cierre { Autorizar, Volver, Esc, Ventana };
        for (Cierre cierre : {Cierre::Autorizar, Cierre::Volver, Cierre::Esc, Cierre::Ventana}) {
            traspaso().clave_supervisor = QStringLiteral("previa");
            guion().responder_modal([cierre](QDialog& d) {
                auto& f = static_cast<FrmSubArt&>(d);
                [&] {
                    QCOMPARE(traspaso().clave_supervisor, QString());
                    QCOMPARE(f.windowTitle(), QStringLiteral("Sub Articulos Existencia"));
                    QCOMPARE(f.Lista->topLevelItemCount(), 2);
                    QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("COMBO DESAYUNO"));
                    QCOMPARE(f.Lista->topLevelItem(0)->text(1), QStringLiteral("Pan campesino"));
                    QCOMPARE(f.Lista->topLevelItem(0)->text(2), QStringLiteral("-3"));
                    QCOMPARE(f.Lista->topLevelItem(1)->text(0), QStringLiteral("COMBO MERIENDA"));
                    QCOMPARE(f.Lista->topLevelItem(1)->text(2), QStringLiteral("-4,5"));
                }();
                switch (cierre) {
                case Cierre::Autorizar: f.cmdActualizar->click(); break;
                case Cierre::Volver: f.cmdSalir->click(); break;
                case Cierre::Esc: QTest::keyClick(&f, Qt::Key_Escape); break;
                case Cierre::Ventana: f.close(); break;
                }
                return f.result();
            }, QStringLiteral("FrmSubArt"));
            QCOMPARE(autorizar_faltantes_subarticulos(faltantes), cierre == Cierre::Autorizar);
            guion().verificar();
            QCOMPARE(traspaso().clave_supervisor, cierre == Cierre::Autorizar ? QStringLiteral("Si") : QString());
        }
    }
};

MORVEL_TEST(PruebaFrmSubArt)
#include "prueba_frm_sub_art.moc"
