// The sales form offscreen: an invoice entered through its controls (client by type and code,
// an article typed in the grid, a quantity, the document discount), saved with F2 as with the
// toolbar, loaded back; a stored line removed with the Delete key goes only with the save.
#include "core/ui/formularios.h"
#include "sales/frm_ventas.h"
#include "sales/modelo_renglones_venta.h"
#include "sales/registro_ventas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmVentas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

private slots:
    void initTestCase() { registrar_formularios_ventas(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
        traspaso().documento_mov = "FI";
        guardar_ajuste("Corvina", "RegDsn", "NroF", QStringLiteral("FV"));
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    void factura_por_los_controles()
    {
        QVERIFY(formulario_registrado("FrmVentas"));
        {
            FrmVentas f;
            QVERIFY(!f.Frame1->isEnabled());
            QVERIFY(!f.boton("Guardar")->isEnabled());
            QTest::keyClick(&f, Qt::Key_F8);
            QVERIFY(f.Frame1->isEnabled());
            QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
            QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("FV"));
            // two clients share the code: the type letter names one
            f.txtTipo->setText("V");
            f.txtcodcli->setText("301234567");
            f.buscar_cliente();
            QCOMPARE(f.txtNomcli->text(), QStringLiteral("Ana Pérez"));
            f.txtTipo->setText("J");
            f.buscar_cliente();
            QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));
            QVERIFY(f.chkVence->isChecked());
            QCOMPARE(f.DTPVence->date(), kHoy.addDays(30));

            ModeloRenglonesVenta* m = f.modelo();
            QVERIFY(m->setData(m->index(0, col_venta::Codigo - 1), "A1"));
            QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Artículo A1"));
            QCOMPARE(m->renglon(0).precio, 100.0);
            QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "3"));
            QCOMPARE(f.txtTotal->text(), QStringLiteral("348,00"));
            QVERIFY(f.agregar_renglon());
            QVERIFY(m->setData(m->index(1, col_venta::Codigo - 1), "S1"));
            QCOMPARE(f.txtExcenta->text(), QStringLiteral("30,00"));
            // a discount above the client's ceiling is cut back; a negative one is refused
            f.txtpdcto->setText("15");
            guion().esperar_mensaje("El descuento seleccionado es mayor a la ficha del cliente");
            f.aplicar_porcentaje_descuento();
            QCOMPARE(f.txtpdcto->text(), QStringLiteral("10,00"));
            f.txtpdcto->setText("-5");
            guion().esperar_mensaje("El porcentaje de descuento no puede ser negativo");
            f.aplicar_porcentaje_descuento();
            QCOMPARE(f.txtpdcto->text(), QStringLiteral(",00"));
            f.txtpdcto->setText("10");
            f.aplicar_porcentaje_descuento();
            QCOMPARE(f.txtSubtotal->text(), QStringLiteral("270,00"));
            QCOMPARE(f.txtIva->text(), QStringLiteral("43,20"));
            QCOMPARE(f.txtTotal->text(), QStringLiteral("340,20"));
            // F2 runs the toolbar's save: its question, then the save
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            QTest::keyClick(&f, Qt::Key_F2);
            QVERIFY(!f.Frame1->isEnabled());
            QVERIFY(f.boton("Incluir")->isEnabled());
        }
        QCOMPARE(filas_ventas("SELECT tipo, codcli, numcontrol, descuento, porc_dcto, tiva, total FROM encventa"),
                 QStringList{"J|301234567|1|33|10|43.2|340.2"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa ORDER BY id_renglon"), (QStringList{"A1|3", "S1|1"}));

        // opened on the stored invoice: a line removed with Delete goes only with the save
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "1";
        {
            FrmVentas f;
            QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));
            QCOMPARE(f.modelo()->rowCount(), 2);
            QVERIFY(!f.cmbtipodoc->isEnabled());
            QVERIFY(!f.txtcodcli->isEnabled());
            f.recalcular_totales_venta();
            QCOMPARE(f.txtTotal->text(), QStringLiteral("340,20"));
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el registro ?");
            f.eliminar_renglon(1);
            QCOMPARE(f.modelo()->rowCount(), 1);
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 2);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma cancelar la operación?");
            f.boton("Cancelar")->trigger();
        }
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 2);
        {
            FrmVentas f;
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el registro ?");
            f.eliminar_renglon(1);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            f.boton("Guardar")->trigger();
        }
        QCOMPARE(filas_ventas("SELECT codart FROM renventa"), QStringList{"A1"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 1);
    }
};

MORVEL_TEST_DB(PruebaFrmVentas)

#include "prueba_frm_ventas.moc"
