// The sales form offscreen: an invoice entered through its controls (client by type and code,
// an article typed in the grid, a quantity, the document discount), saved with F2 after its
// question, loaded back; a stored line removed with the Delete key goes only with the save.
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/permisos.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/traspaso_igtf.h"
#include "core/ui/formularios.h"
#include "sales/consulta_precio.h"
#include "sales/frm_ventas.h"
#include "sales/modelo_renglones_venta.h"
#include "sales/registro_ventas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/sales/apoyo_frm_ventas.h"
#include "tests/support/morvel_test.h"
#include "tests/support/otra_estacion.h"
#include "tests/support/vistas_prueba.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A new document (F8) for the client J 301234567, found through the header's search.
void nueva_venta_cliente(FrmVentas& f)
{
    QTest::keyClick(&f, Qt::Key_F8);
    f.txtTipo->setText("J");
    f.txtcodcli->setText("301234567");
    f.buscar_cliente();
}

// The article search as a dialog that only shows up (each test answers it).
void registrar_busqueda_articulos()
{
    registrar_formulario(QStringLiteral("frmbArt"), [] {
        auto* d = new QDialog;
        d->setObjectName(QStringLiteral("frmbArt"));
        return d;
    });
}

// A new invoice of the client, its form shown, with one line of article A1 and `cantidad`.
bool venta_de_a1(FrmVentas& f, const char* cantidad)
{
    f.show();
    QApplication::setActiveWindow(&f);
    nueva_venta_cliente(f);
    ModeloRenglonesVenta* m = f.modelo();
    escribir_articulo(f, 0, "A1");
    return m->renglon(0).codigo == QLatin1String("A1") && m->setData(m->index(0, col_venta::Cantidad - 1), cantidad);
}

}  // namespace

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
            escribir_articulo(f, 0, "A1");
            QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Artículo A1"));
            QCOMPARE(m->renglon(0).precio, 100.0);
            QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "3"));
            QCOMPARE(f.txtTotal->text(), QStringLiteral("348,00"));
            QVERIFY(f.agregar_renglon());
            escribir_articulo(f, 1, "S1");
            QCOMPARE(f.txtExcenta->text(), QStringLiteral("30,00"));
            // a discount above the client's ceiling is cut back; a negative one is taken as typed:
            // a negative amount, while the exempt amount and the base still go down by its size
            f.txtpdcto->setText("15");
            guion().esperar_mensaje("El descuento seleccionado es mayor a la ficha del cliente");
            f.aplicar_porcentaje_descuento();
            QCOMPARE(f.txtpdcto->text(), QStringLiteral("10,00"));
            f.txtpdcto->setText("-5");
            f.aplicar_porcentaje_descuento();
            guion().verificar();
            QCOMPARE(f.txtpdcto->text(), QStringLiteral("-5,00"));
            QCOMPARE(f.txtDescuento->text(), QStringLiteral("-16,50"));
            QCOMPARE(f.txtExcenta->text(), QStringLiteral("28,50"));
            QCOMPARE(f.txtSubtotal->text(), QStringLiteral("285,00"));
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
        // (no payment form chosen: -1, not "Efectivo")
        QCOMPARE(filas_ventas("SELECT tipo, codcli, numcontrol, descuento, porc_dcto, tiva, total, inicial FROM encventa"),
                 QStringList{"J|301234567|1|33|10|43.2|340.2|-1"});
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

    // The quantity, discount and rate cells show the company's decimals when "Productos de
    // Ventas en Factura" or "Activar decimales en Ventas" is on; three and two otherwise.
    void decimales_de_las_cantidades()
    {
        struct Caso {
            short pev, adv, decimales;
            QString cantidad, descuento, precio;
        };
        const Caso casos[] = {{0, 0, 2, "3,000", "0,00", "100,00"},
                              {0, 1, 2, "3,00", "0,00", "100,00"},
                              {0, 1, 4, "3,0000", "0,0000", "100,0000"},
                              {1, 0, 1, "3,0", "0,0", "100,0"}};
        for (const Caso& k : casos) {
            empresa().empresa_pev = k.pev;
            empresa().empresa_pev2 = k.adv;
            empresa().empresa_decimales = k.decimales;
            FrmVentas f;
            QTest::keyClick(&f, Qt::Key_F8);
            ModeloRenglonesVenta* m = f.modelo();
            const int fila = m->rowCount() - 1;
            if (!m->renglon(fila).codigo.isEmpty())
                QVERIFY(f.agregar_renglon());
            const int nueva = m->rowCount() - 1;
            escribir_articulo(f, nueva, "A1");
            QVERIFY(m->setData(m->index(nueva, col_venta::Cantidad - 1), "3"));
            QCOMPARE(m->index(nueva, col_venta::Cantidad - 1).data().toString(), k.cantidad);
            QCOMPARE(m->index(nueva, col_venta::Descuento - 1).data().toString(), k.descuento);
            QCOMPARE(m->index(nueva, col_venta::Precio - 1).data().toString(), k.precio);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma cancelar la operación?");
            f.boton("Cancelar")->trigger();
        }
        empresa().empresa_pev = 0;
        empresa().empresa_pev2 = 0;
        empresa().empresa_decimales = 2;
    }

    // A save that fails inside its transaction leaves nothing stored and the form as it was,
    // except the ISLR, dollar and factor boxes that held no number: they read "0", the value the
    // save took for them. An amount below one as the masks write it (",50") is a number.
    void cajas_numericas_tras_una_falla()
    {
        Conexion& c = conexion();
        if (c.es_sqlite())
            c.ejecutar("CREATE TRIGGER tr_falla_renventa BEFORE INSERT ON renventa BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END");
        else
            c.ejecutar("CREATE TRIGGER tr_falla_renventa BEFORE INSERT ON renventa FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla de prueba'");
        FrmVentas f;
        nueva_venta_cliente(f);
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        f.txtTotalISLR->setText("abc");
        f.txtTotalISLR2->setText(",50");
        f.txtDolar->setText("");
        f.txtFactor->setText("x1");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        guion().esperar_mensaje("falla de prueba");
        QTest::keyClick(&f, Qt::Key_F2);
        QCOMPARE((QStringList{f.txtTotalISLR->text(), f.txtTotalISLR2->text(), f.txtDolar->text(), f.txtFactor->text()}),
                 (QStringList{"0", ",50", "0", "0"}));
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 0);
        c.ejecutar("DROP TRIGGER tr_falla_renventa");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        QTest::keyClick(&f, Qt::Key_F2);
        QCOMPARE(filas_ventas("SELECT total_islr, total_islr2, dolar, factor FROM encventa"), QStringList{"0|0.5|0|0"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 1);
    }

    // A new invoice saved with no client, then with a code no client has: the save names the
    // client where it would write the document, after the checks that come before it (never the
    // database's own refusal); the focus goes to the client box, nothing is stored.
    void factura_sin_cliente_o_con_cliente_desconocido()
    {
        FrmVentas f;
        QTest::keyClick(&f, Qt::Key_F8);
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "S1");
        // the client is refused where the document would be written: the checks before it come first
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        guion().esperar_mensaje("Debe seleccionar una fecha de vencimiento");
        QTest::keyClick(&f, Qt::Key_F2);
        guion().verificar();
        f.chkVence->setChecked(true);
        for (const auto& [codigo, mensaje] : {std::pair{QString(), QStringLiteral("Debe especificar un cliente")},
                                              std::pair{QStringLiteral("999999999"), QStringLiteral("El cliente \"J 999999999\" no existe")}}) {
            f.txtTipo->setText("J");
            f.txtcodcli->setText(codigo);
            f.txtComentarios->setFocus();
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            guion().esperar_mensaje(mensaje);
            QTest::keyClick(&f, Qt::Key_F2);
            guion().verificar();
            QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtcodcli));
            QVERIFY(f.Frame1->isEnabled());
        }
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), 0);
    }

    // F2 saves after its own question, without the toolbar button's checks: with the decree
    // modality shown and left at "(Seleccione)" the button refuses, F2 saves. The form cleared after
    // the save, or reset with F12, shows no totals. Enter moves on from the address and the seller,
    // and does nothing in the purchase order or the seal.
    void guardar_con_f2_y_enter_del_encabezado()
    {
        conexion().ejecutar("UPDATE empresa SET var_iva = -1");
        FrmVentas f;
        f.show();
        QApplication::setActiveWindow(&f);
        nueva_venta_cliente(f);
        escribir_articulo(f, 0, "A1");
        for (const auto& [campo, sigue] : {std::pair<QWidget*, bool>{f.txtDir, true}, {f.cmbVendedor, true}, {f.txtOC, false},
                                           {f.txtPrecinto, false}}) {
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_Return);
            QCOMPARE(f.focusWidget() != campo, sigue);
        }
        guion().esperar_mensaje("Debe seleccionar una modalidad por el Decreto No. 3.085:");
        f.boton("Guardar")->trigger();
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 0);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        QTest::keyClick(&f, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT tipo_doc, numero, var_iva, total FROM encventa"), QStringList{"FV|1|0|116"});
        QCOMPARE(f.txtTotal->text(), QString());
        QCOMPARE(f.txtSubtotalI->text(), QString());
        nueva_venta_cliente(f);
        escribir_articulo(f, 0, "A1");
        QCOMPARE(f.txtTotal->text(), QStringLiteral("116,00"));
        QTest::keyClick(&f, Qt::Key_F12);
        QCOMPARE(f.txtTotal->text(), QString());
        QVERIFY(!f.Frame1->isEnabled());
    }

    // The client box takes the client of the type letter it shows; without one, or with a letter
    // no client of that code has, the first client of the code, with its letter (no search). The
    // patient box looks its text up as it stands: a patient shown as "letter code" is not taken for
    // another client of that code.
    void cliente_y_paciente_por_su_codigo()
    {
        const QString primero = valor_ventas("SELECT tipo FROM clientes WHERE codigo = '301234567'").toString();
        const QString nombre = valor_ventas("SELECT razonsocial FROM clientes WHERE codigo = '301234567' AND tipo = ?", {primero}).toString();
        FrmVentas f;
        QTest::keyClick(&f, Qt::Key_F8);
        for (const auto& [letra, tipo, razon] : {std::tuple<QString, QString, QString>{"V", "V", "Ana Pérez"},
                                                {"J", "J", "ACME C.A."},
                                                {QString(), primero, nombre},
                                                {"E", primero, nombre}}) {
            f.txtTipo->setText(letra);
            f.txtcodcli->setText("301234567");
            salir_de(f.txtcodcli);
            QCOMPARE(f.txtTipo->text(), tipo);
            QCOMPARE(f.txtNomcli->text(), razon);
        }
        const QString otro = primero == QLatin1String("J") ? QStringLiteral("V") : QStringLiteral("J");
        f.txtPac->setText(otro + QStringLiteral(" 301234567"));
        salir_de(f.txtPac);
        QCOMPARE(f.txtPac->text(), otro + QStringLiteral(" 301234567"));
        QCOMPARE(f.txtdesPac->text(), QString());
        f.txtPac->setText("301234567");
        salir_de(f.txtPac);
        QCOMPARE(f.txtPac->text(), primero + QStringLiteral(" 301234567"));
        QCOMPARE(f.txtdesPac->text(), nombre);
    }

    // On a station with no series remembered a new document chooses no type and shows none, and
    // its save says so; the type the user picks with the keys takes its numbering, applied type
    // and withholdings at once, and the document is saved under it.
    void nuevo_documento_sin_serie_recordada()
    {
        borrar_ajuste("Corvina", "RegDsn", "NroF");
        FrmVentas f;
        f.show();
        QApplication::setActiveWindow(&f);
        // the withholding concept lists, filled at opening, show no concept either
        for (QComboBox* c : {f.cmbIVA, f.cmbIVAID, f.cmbISLR, f.cmbISLRID, f.cmbISLR2, f.cmbISLRID2}) {
            QVERIFY(c->count() > 0);
            QCOMPARE(c->currentIndex(), -1);
        }
        nueva_venta_cliente(f);
        QCOMPARE(f.cmbtipodoc->currentIndex(), -1);
        QCOMPARE(f.cmbtipodoc->currentText(), QString());
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        escribir_articulo(f, 0, "A1");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        guion().esperar_mensaje("Debe especificar tipo de documento");
        QTest::keyClick(&f, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), 0);
        // the save left the focus on the list: Down picks its first type, whose steps run once the
        // user leaves the list
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmbtipodoc));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("FV"));
        QCOMPARE(f.cmbtipodoca->currentText(), QString());
        QTest::keyClick(f.cmbtipodoc, Qt::Key_Tab);
        QCOMPARE(f.cmbtipodoca->currentText(), QStringLiteral("FV"));
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled());
        QVERIFY(f.fRetencion->isVisibleTo(&f));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        QTest::keyClick(&f, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT tipo_doc, numero, tipo_doca, total FROM encventa"), QStringList{"FV|1|FV|116"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa"), QStringList{"A1|1"});
    }

    // The type's numbering follows the type each time the user leaves its box, not when a letter
    // is typed or the program sets it. A typed number is kept with the control number typed, 0
    // included.
    void tipo_de_documento_al_salir()
    {
        conexion().ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, "
                            "td_nd, td_automatico, td_tamano, td_pago, td_ne, td_op) "
                            "VALUES ('FM', 'Factura manual', '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        FrmVentas f;
        f.show();
        QApplication::setActiveWindow(&f);
        nueva_venta_cliente(f);
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("FV"));
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        for (const char* texto : {"F", "FM"}) {
            f.cmbtipodoc->setEditText(QString::fromLatin1(texto));
            QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        }
        // left with Tab, as the user leaves it
        f.cmbtipodoc->setFocus();
        QTest::keyClick(f.cmbtipodoc, Qt::Key_Tab);
        QCOMPARE(f.txtNrofact->text(), QString());
        QVERIFY(f.txtNrofact->isEnabled());
        QVERIFY(!f.txtnrocontrol->isReadOnly());
        QCOMPARE(f.cmbtipodoca->currentText(), QStringLiteral("FM"));
        f.cmbtipodoc->setEditText("FV");
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled());
        f.cmbtipodoc->setEditText("FM");
        salir_de(f.cmbtipodoc);

        f.txtNrofact->setText("7");
        salir_de(f.txtNrofact);
        QCOMPARE(f.txtNroFactA->text(), QStringLiteral("7"));
        f.txtnrocontrol->setText("0");
        escribir_articulo(f, 0, "A1");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        QTest::keyClick(&f, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT tipo_doc, numero, numcontrol, tipo_doca, numeroa FROM encventa"), QStringList{"FM|7|0|FM|7"});

        // The next new document starts on the type saved last, a manual one: its numbering follows
        // only once the user leaves the type's box.
        QTest::keyClick(&f, Qt::Key_F8);
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("FM"));
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled());
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QString());
        QVERIFY(f.txtNrofact->isEnabled());
        QVERIFY(!f.txtnrocontrol->isReadOnly());
    }

    // In the lines the article is looked up on Enter in its code cell, not when the cell is left
    // otherwise. A cell left unchanged runs its step again: the quantity above the stock (selling
    // below zero allowed) is told each time, once for the typing and once per leaving. A text the
    // search cannot place leaves the row without article at quantity 1; an article chosen in the
    // search takes the warehouse the row already had.
    void renglones_al_salir_de_las_celdas()
    {
        conexion().ejecutar("UPDATE empresa SET val_inv = -1, negativo = -1");
        registrar_busqueda_articulos();
        FrmVentas f;
        f.show();
        QApplication::setActiveWindow(&f);
        nueva_venta_cliente(f);
        ModeloRenglonesVenta* m = f.modelo();
        const QModelIndex codigo = m->index(0, col_venta::Codigo - 1);
        f.GridVentas->setCurrentIndex(codigo);
        QVERIFY(m->setData(codigo, "A1"));
        f.GridVentas->setCurrentIndex(m->index(0, col_venta::Descripcion - 1));
        QCoreApplication::processEvents();
        QCOMPARE(m->renglon(0).codigo, QStringLiteral("A1"));
        QCOMPARE(m->renglon(0).descripcion, QString());
        QCOMPARE(m->renglon(0).precio, 0.0);
        f.GridVentas->setCurrentIndex(codigo);
        QTest::keyClick(f.GridVentas, Qt::Key_Return);
        QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Artículo A1"));
        QCOMPARE(m->renglon(0).precio, 100.0);

        const QModelIndex cantidad = m->index(0, col_venta::Cantidad - 1);
        const QModelIndex precio = m->index(0, col_venta::Precio - 1);
        f.GridVentas->setCurrentIndex(cantidad);
        guion().esperar_mensaje("excede la que hay en el almacén existencia (10)");
        QVERIFY(m->setData(cantidad, "12"));
        guion().verificar();
        f.GridVentas->setCurrentIndex(precio);
        QCoreApplication::processEvents();
        f.GridVentas->setCurrentIndex(cantidad);
        guion().esperar_mensaje("la cantidad seleccionada (12)");
        f.GridVentas->setCurrentIndex(precio);
        QCoreApplication::processEvents();
        guion().verificar();
        QCOMPARE(m->renglon(0).cantidad, 12.0);

        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "frmbArt");
        escribir_articulo(f, 0, "zzz");
        QCOMPARE(m->renglon(0).codigo, QString());
        QCOMPARE(m->renglon(0).cantidad, 1.0);
        QCOMPARE(m->renglon(0).precio, 0.0);
        QVERIFY(m->setData(m->index(0, col_venta::Almacen - 1), "Sucursal"));
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = "A1";
                return int(QDialog::Accepted);
            },
            "frmbArt");
        escribir_articulo(f, 0, "zzz");
        QCOMPARE(m->renglon(0).codigo, QStringLiteral("A1"));
        QCOMPARE(a_entero(m->renglon(0).almacen), d_.almacen2);
        QCOMPARE(m->renglon(0).ubicacion, d_.ubicacion2);
    }

    // A key pressed in the grid empties the description of a row without code (a row with its
    // article keeps its own). The row's code entered again, once its article is inactive, is
    // looked for as a text that names none: the row is emptied and the article search opens.
    void descripcion_sin_codigo_y_articulo_inactivo()
    {
        registrar_busqueda_articulos();
        FrmVentas f;
        f.show();
        QApplication::setActiveWindow(&f);
        nueva_venta_cliente(f);
        ModeloRenglonesVenta* m = f.modelo();
        QVERIFY(m->setData(m->index(0, col_venta::Descripcion - 1), "Texto suelto"));
        f.GridVentas->setCurrentIndex(m->index(0, col_venta::Descripcion - 1));
        QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Texto suelto"));
        QTest::keyClick(f.GridVentas, Qt::Key_Right);
        QCOMPARE(m->renglon(0).descripcion, QString());

        escribir_articulo(f, 0, "A1");
        QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Artículo A1"));
        QTest::keyClick(f.GridVentas, Qt::Key_Right);
        QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Artículo A1"));

        conexion().ejecutar("UPDATE articulos SET inactivo = -1 WHERE codigo = 'A1'");
        QString buscado;
        guion().responder_modal(
            [&buscado](QDialog&) {
                buscado = traspaso().busqueda_texto;
                return int(QDialog::Rejected);
            },
            "frmbArt");
        escribir_articulo(f, 0, "A1");
        guion().verificar();
        QCOMPARE(buscado, QStringLiteral("A1"));
        QCOMPARE(m->renglon(0).codigo, QString());
        QCOMPARE(m->renglon(0).descripcion, QString());
        QCOMPARE(m->renglon(0).precio, 0.0);
    }

    // The totals add the line amounts as the grid shows them: three lines of 0,335 show 0,34 each.
    void totales_de_los_montos_mostrados()
    {
        FrmVentas f;
        nueva_venta_cliente(f);
        const RenglonVenta r = linea("A1", 1, 0.335, "A", 16);
        f.modelo()->fijar_renglones({r, r, r});
        QCOMPARE(f.modelo()->data(f.modelo()->index(0, col_venta::Subtotal - 1)).toString(), QStringLiteral("0,34"));
        f.recalcular_totales_venta();
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("1,02"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("1,18"));
    }

    // The discount typed is left alone while the control-number box holds a number, on a new
    // document too; the second ISLR amount shows every figure of it.
    void descuento_con_control_e_islr2_sin_redondear()
    {
        conexion().ejecutar("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                            "VALUES (92, 'Servicios de prueba', 2.5, 0, 0.0333)");
        FrmVentas f;
        nueva_venta_cliente(f);
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        f.txtnrocontrol->setText("55");
        f.txtpdcto->setText("15");
        salir_de(f.txtpdcto);
        QCOMPARE(f.txtpdcto->text(), QStringLiteral("15"));
        f.txtnrocontrol->clear();
        guion().esperar_mensaje("El descuento seleccionado es mayor a la ficha del cliente");
        salir_de(f.txtpdcto);
        guion().verificar();
        QCOMPARE(f.txtpdcto->text(), QStringLiteral("10,00"));
        f.txtpdcto->clear();
        salir_de(f.txtpdcto);

        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "12345,67"));
        QCOMPARE(f.txtSubtotalI->text(), QStringLiteral("1.234.567,00"));
        elegir_en_lista(f.cmbISLR2, f.cmbISLR2->findText("Servicios de prueba"));
        salir_de(f.cmbISLR2);
        QCOMPARE(f.txtporcISLR2->text(), QStringLiteral("2,5"));
        QCOMPARE(f.txtTotalISLR2->text(), QStringLiteral("30864,1417"));
        QCOMPARE(f.documento().encabezado.total_islr2, 30864.1417);
        f.txtporcISLR->setText("12,3456789");
        salir_de(f.txtporcISLR);
        QCOMPARE(f.txtporcISLR->text(), QStringLiteral("12,3456789"));
    }

    // A load goes on past a step that fails, showing nothing of its own: with the lines unreadable
    // the header shows, the grid stays empty and the withholding labels of a collected document are
    // still locked for a user without the right.
    void carga_que_sigue_tras_una_falla()
    {
        guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        Conexion& c = conexion();
        c.ejecutar("UPDATE encventa SET status = 'CANCELADO'");
        c.ejecutar("UPDATE empresa SET val_ret = -1");
        c.ejecutar("UPDATE vendedores SET mod_cv = 0 WHERE nombre = 'CONTABLE'");
        const bool sqlite = c.es_sqlite();
        c.ejecutar(sqlite ? QStringLiteral("ALTER TABLE articulos RENAME TO articulos_t") : QStringLiteral("RENAME TABLE articulos TO articulos_t"));
        struct Devolver {
            bool sqlite;
            ~Devolver()
            {
                conexion().ejecutar(sqlite ? QStringLiteral("ALTER TABLE articulos_t RENAME TO articulos")
                                           : QStringLiteral("RENAME TABLE articulos_t TO articulos"));
            }
        } devolver{sqlite};
        FrmVentas f;
        f.cargar_documento_venta("FV", "1");
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("CANCELADO"));
        QCOMPARE(f.modelo()->rowCount(), 0);
        QVERIFY(!f.lblActIVA->isEnabled());
        QVERIFY(f.Frame1->isEnabled());
    }

    // The withholding concepts: the ISLR amount is the gross × the concept's rate less its
    // subtrahend (not its minimum taxable amount); the IVA amount follows the IVA shown; the
    // empty item clears its row.
    void retenciones_por_concepto()
    {
        conexion().ejecutar("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                            "VALUES (91, 'Honorarios de prueba', 3, 500, 10)");
        conexion().ejecutar("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                            "VALUES (91, 'Retención de prueba', 75, 0, 0)");
        FrmVentas f;
        nueva_venta_cliente(f);
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "10"));
        QCOMPARE(f.txtSubtotalI->text(), QStringLiteral("1.000,00"));
        QCOMPARE(f.txtIva->text(), QStringLiteral("160,00"));

        // choosing a concept works out its row when the user leaves the list
        elegir_en_lista(f.cmbISLR, f.cmbISLR->findText("Honorarios de prueba"));
        QCOMPARE(f.txtporcISLR->text(), QString());
        salir_de(f.cmbISLR);
        QCOMPARE(f.txtporcISLR->text(), QStringLiteral("3,00"));
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral("20,00"));
        QCOMPARE(f.txtIslrD1->text(), QStringLiteral(",60"));
        elegir_en_lista(f.cmbISLR2, f.cmbISLR2->findText("Honorarios de prueba"));
        salir_de(f.cmbISLR2);
        QCOMPARE(f.txtporcISLR2->text(), QStringLiteral("3"));
        QCOMPARE(f.txtTotalISLR2->text(), QStringLiteral("20"));
        elegir_en_lista(f.cmbIVA, f.cmbIVA->findText("Retención de prueba"));
        salir_de(f.cmbIVA);
        QCOMPARE(f.txtporcIVA->text(), QStringLiteral("75,00"));
        QCOMPARE(f.txtTotalIVA->text(), QStringLiteral("120,00"));
        QCOMPARE(f.cmbIVAID->currentText(), QStringLiteral("91"));

        elegir_en_lista(f.cmbISLR, 0);
        salir_de(f.cmbISLR);
        QCOMPARE(f.txtporcISLR->text(), QStringLiteral(",00"));
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral(",00"));
        elegir_en_lista(f.cmbISLR2, 0);
        salir_de(f.cmbISLR2);
        QCOMPARE(f.txtporcISLR2->text(), QStringLiteral("0"));
        QCOMPARE(f.txtTotalISLR2->text(), QStringLiteral("0"));
    }

    // A stored document's control number and related number are shown as texts: a Null leaves
    // its box empty.
    void numeros_nulos_de_un_documento_cargado()
    {
        conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, status, "
                            "tipo_doca, numeroa, subtotal, tiva, total) VALUES ('FV', 1, 'J', '301234567', 41, ?, ?, 'PENDIENTE', 'FV', "
                            "1, 10, 1.6, 11.6)",
                            {kHoy, kHoy});
        FrmVentas f;
        f.cargar_documento_venta("FV", "1");
        QCOMPARE(f.txtnrocontrol->text(), QStringLiteral("41"));
        QCOMPARE(f.txtNroFactA->text(), QStringLiteral("1"));
        conexion().ejecutar("UPDATE encventa SET numcontrol = NULL, numeroa = NULL");
        f.cargar_documento_venta("FV", "1");
        QCOMPARE(f.txtnrocontrol->text(), QString());
        QCOMPARE(f.txtNroFactA->text(), QString());
    }

    // A stored document shows its withholdings as saved, whatever rate its concepts have now:
    // neither the lists filled again after the concepts' window nor the save put the concepts'
    // new rates in; leaving a concept list does.
    void retenciones_guardadas_tras_los_conceptos()
    {
        conexion().ejecutar("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                            "VALUES (91, 'Honorarios de prueba', 3, 0, 0)");
        conexion().ejecutar("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                            "VALUES (91, 'Retención de prueba', 75, 0, 0)");
        registrar_formulario("FrmRetenciones", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmRetenciones");
            return d;
        });
        {
            FrmVentas f;
            nueva_venta_cliente(f);
            ModeloRenglonesVenta* m = f.modelo();
            escribir_articulo(f, 0, "A1");
            QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "10"));
            for (QComboBox* c : {f.cmbIVA, f.cmbISLR}) {
                elegir_en_lista(c, c->findText(c == f.cmbIVA ? "Retención de prueba" : "Honorarios de prueba"));
                salir_de(c);
            }
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            QTest::keyClick(&f, Qt::Key_F2);
            guion().verificar();
        }
        QCOMPARE(filas_ventas("SELECT ret_iva, porc_ret_iva, ret_islr, porc_ret_islr, total_islr FROM encventa"),
                 QStringList{"91|75|91|3|30"});
        conexion().ejecutar("UPDATE ret_iva SET ret_porc = 100");
        conexion().ejecutar("UPDATE ret_islr SET ret_porc = 5");

        FrmVentas f;
        f.cargar_documento_venta("FV", "1");
        QCOMPARE(f.cmbIVA->currentText(), QStringLiteral("Retención de prueba"));
        QCOMPARE(f.cmbIVAID->currentText(), QStringLiteral("91"));
        QCOMPARE(f.cmbISLRID->currentText(), QStringLiteral("91"));
        const QStringList guardadas{"75,00", "120,00", "3,00", "30,00"};
        const auto mostradas = [&f] {
            return QStringList{f.txtporcIVA->text(), f.txtTotalIVA->text(), f.txtporcISLR->text(), f.txtTotalISLR->text()};
        };
        QCOMPARE(mostradas(), guardadas);
        for (QPushButton* b : {f.cmdIVA, f.cmdISLR, f.cmdISLR2}) {
            guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, "FrmRetenciones");
            b->click();
            QCOMPARE(mostradas(), guardadas);
        }
        // the concepts chosen stay chosen in both lists once they are filled again
        QCOMPARE(f.cmbIVA->currentText(), QStringLiteral("Retención de prueba"));
        QCOMPARE(f.cmbIVAID->currentText(), QStringLiteral("91"));
        QCOMPARE(f.cmbISLRID->currentText(), QStringLiteral("91"));
        QCOMPARE(f.cmbISLRID2->currentText(), QString());
        elegir_en_lista(f.cmbIVA, f.cmbIVA->findText("Retención de prueba"));
        elegir_en_lista(f.cmbISLR, f.cmbISLR->findText("Honorarios de prueba"));
        QCOMPARE(mostradas(), guardadas);
        salir_de(f.cmbIVA);
        salir_de(f.cmbISLR);
        QCOMPARE(mostradas(), (QStringList{"100,00", "160,00", "5,00", "50,00"}));
    }

    // The keys of the client box (the one client a name names, the search, the search left) and of
    // the lines (F1 line details, the row header's presentation), and the price query button.
    // Typing a code in the grid's cell editor: the article fills the line and the current cell
    // moves once the editor has closed (no "closeEditor ... does not belong to this view"); Down
    // in the last cell of the last line opens a new line.
    void escribir_en_la_grilla()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("closeEditor")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("editing failed")));
        FrmVentas f;
        f.show();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, Qt::Key_F8);
        ModeloRenglonesVenta* m = f.modelo();
        QVERIFY(f.GridVentas->isEnabled());
        // The current cell opens its editor (the grid edits on every move).
        f.GridVentas->setCurrentIndex(m->index(0, col_venta::Codigo - 1));
        auto* editor = f.GridVentas->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("A1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(m->renglon(0).codigo, QStringLiteral("A1"));
        QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Artículo A1"));
        QTRY_COMPARE(f.GridVentas->currentIndex().column(), col_venta::Descripcion - 1);
        f.GridVentas->setCurrentIndex(m->index(0, col_venta::Total - 1));
        QTest::keyClick(f.GridVentas, Qt::Key_Down);
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(f.GridVentas->currentIndex().row(), 1);
        // Moving over the locked cells of the filled line and typing on them opens nothing and
        // complains of nothing.
        f.GridVentas->setCurrentIndex(m->index(0, 0));
        int bloqueadas = 0;
        for (int c = 0; c < m->columnCount(); ++c) {
            f.GridVentas->setCurrentIndex(m->index(0, c));
            QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : f.GridVentas;
            if (!(m->flags(m->index(0, c)) & Qt::ItemIsEditable)) {
                ++bloqueadas;
                QTest::keyClick(destino, Qt::Key_5);
                QTest::mouseDClick(f.GridVentas->viewport(), Qt::LeftButton, {}, f.GridVentas->visualRect(m->index(0, c)).center());
            }
        }
        QVERIFY(bloqueadas > 0);
    }

    // A quantity of more whole digits than the boxes and the printed document show is refused in
    // the line's cell, naming the field: the line keeps its quantity, and the save stores that one
    // and the totals it gives.
    void cantidad_que_no_se_muestra_entera()
    {
        FrmVentas f;
        QVERIFY(venta_de_a1(f, "2"));
        ModeloRenglonesVenta* m = f.modelo();
        const QString total = f.txtTotal->text();
        for (const char* cantidad : {"99999999999999999", "1.000.000.000.000,00", "-1000000000000"}) {
            const QModelIndex celda = m->index(0, col_venta::Cantidad - 1);
            // the open editor of the cell, over its rectangle (the grid opens it when the cell
            // becomes current, as a key would on a cell already current)
            const auto editor_abierto = [&]() -> QLineEdit* {
                for (QLineEdit* e : f.GridVentas->viewport()->findChildren<QLineEdit*>())
                    if (e->isVisible() && e->geometry().intersects(f.GridVentas->visualRect(celda)))
                        return e;
                return nullptr;
            };
            f.GridVentas->setCurrentIndex(celda);
            if (!editor_abierto())
                f.GridVentas->edit(celda);
            QLineEdit* editor = editor_abierto();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromLatin1(cantidad));
            guion().esperar_mensaje("El campo Cantidad admite 12 dígitos enteros");
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            guion().verificar();
            QCOMPARE(m->renglon(0).cantidad, 2.0);
            QCOMPARE(f.txtTotal->text(), total);
        }
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        QTest::keyClick(&f, Qt::Key_F2);
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa"), QStringList{"A1|2"});
        QCOMPARE(filas_ventas("SELECT COUNT(*) FROM encventa WHERE total > 1000000"), QStringList{"0"});
    }

    // A number typed or pasted into a header box with more whole digits than the boxes show is
    // refused as it is typed, naming the box: a paste leaves the box as it was, a thirteenth
    // whole digit typed is not taken; the save then stores none of it.
    void numero_del_encabezado_que_no_se_muestra_entero()
    {
        FrmVentas f;
        QVERIFY(venta_de_a1(f, "2"));
        const QString total = f.txtTotal->text();
        const std::pair<QLineEdit*, QString> cajas[] = {{f.txtpdcto, QStringLiteral("Descuento %")},
                                                        {f.txtporcIVA, QStringLiteral("% Retención IVA")}};
        for (const auto& [caja, campo] : cajas) {
            const QString mensaje = QStringLiteral("El campo %1 admite 12 dígitos enteros").arg(campo);
            caja->setFocus();
            const QString antes = caja->text();
            caja->selectAll();
            guion().esperar_mensaje(mensaje);
            caja->insert(QStringLiteral("99999999999999999"));  // as a paste
            QCoreApplication::processEvents();
            guion().verificar();
            QCOMPARE(caja->text(), antes);
            caja->selectAll();
            guion().esperar_mensaje(mensaje);
            QTest::keyClicks(caja, QStringLiteral("1000000000000"));
            QCoreApplication::processEvents();
            guion().verificar();
            QCOMPARE(caja->text(), QStringLiteral("100000000000"));
            caja->selectAll();
            QTest::keyClicks(caja, QStringLiteral("0"));
            QCOMPARE(caja->text(), QStringLiteral("0"));
        }
        f.aplicar_porcentaje_descuento();
        QCOMPARE(f.txtTotal->text(), total);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        QTest::keyClick(&f, Qt::Key_F2);
        QCOMPARE(filas_ventas("SELECT porc_dcto, porc_ret_iva, total FROM encventa"), QStringList{"0|0|232"});
    }

    // Totals the lines make larger than their columns hold: the boxes show a total of twelve whole
    // digits whole, and the save refuses a total its column cannot hold, naming the field, before
    // anything is written, the same on both back ends; nothing of the document is stored.
    void total_mayor_que_su_columna()
    {
        struct Caso {
            const char* cantidad;
            const char* total;  // as the box shows it
            const char* campo;  // the first figure of the document its column cannot hold
        };
        const Caso casos[] = {{"99999999", "11.599.999.884,00", "Total General"},
                              {"999999999999", "115.999.999.999.884,00", "Base Imponible"}};
        const auto filas = [] {
            QStringList r;
            for (const char* tabla : {"encventa", "renventa", "enc_mov_inv", "det_mov_inv"})
                r << QString::number(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))));
            return r;
        };
        const QStringList antes = filas();
        for (const Caso& c : casos) {
            FrmVentas f;
            QVERIFY(venta_de_a1(f, c.cantidad));
            QCoreApplication::processEvents();
            // (each box as wide as its figure, whatever the window's size)
            for (QLineEdit* caja : {f.txtSubtotalI, f.txtSubtotal, f.txtIva, f.txtTotal})
                QVERIFY(caja->fontMetrics().horizontalAdvance(caja->text()) < caja->contentsRect().width());
            QCOMPARE(f.txtTotal->text(), QString::fromLatin1(c.total));
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            guion().esperar_mensaje(QStringLiteral("El campo %1 admite 10 dígitos enteros").arg(QLatin1String(c.campo)));
            QTest::keyClick(&f, Qt::Key_F2);
            guion().verificar();
            QVERIFY(f.Frame1->isEnabled());
        }
        QCOMPARE(filas(), antes);
    }

    // An article chosen in the article search comes with the lot and expiry chosen there; the
    // search starts from the line's own.
    void articulo_elegido_con_su_lote()
    {
        registrar_busqueda_articulos();
        FrmVentas f;
        QTest::keyClick(&f, Qt::Key_F8);
        ModeloRenglonesVenta* m = f.modelo();
        QString visto;
        guion().responder_modal(
            [&](QDialog&) {
                Traspaso& t = traspaso();
                visto = t.busqueda_texto + '|' + t.lote_renglon;
                t.busqueda_codigo = QStringLiteral("A1");
                t.almacen_actual = d_.almacen;
                t.lote_renglon = QStringLiteral("L-3");
                t.vencimiento_renglon = QStringLiteral("31/12/2027");
                return int(QDialog::Accepted);
            },
            "frmbArt");
        f.buscar_articulo_renglon(0, QStringLiteral("zzz"));
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("zzz|"));
        QCOMPARE(m->renglon(0).codigo, QStringLiteral("A1"));
        QCOMPARE(m->renglon(0).lote, QStringLiteral("L-3"));
        QCOMPARE(a_texto(m->renglon(0).vencimiento), QStringLiteral("31/12/2027"));
    }

    void teclas_del_cliente_y_de_las_lineas()
    {
        // The line dialogs of the masters, answering as a user who accepts them would.
        for (const char* nombre : {"FrmArtDeta", "FrmPresen", "FrmFDec"})
            registrar_formulario(QString::fromLatin1(nombre), [nombre] {
                auto* d = new QDialog;
                d->setObjectName(QString::fromLatin1(nombre));
                return d;
            });
        FrmVentas f;
        QTest::keyClick(&f, Qt::Key_F8);
        f.txtcodcli->setText("ACME");
        QTest::keyClick(f.txtcodcli, Qt::Key_Return);
        QCOMPARE(f.txtTipo->text(), QStringLiteral("J"));
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("301234567"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));
        // a text naming no client opens the search; the chosen client comes back with its type
        f.txtcodcli->setText("zzz");
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = "301234567";
                traspaso().busqueda_valor2 = "V";
                return int(QDialog::Accepted);
            },
            "FrmBusAsi");
        QTest::keyClick(f.txtcodcli, Qt::Key_Return);
        QCOMPARE(f.txtTipo->text(), QStringLiteral("V"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Ana Pérez"));
        // F4 with the search left changes nothing
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "FrmBusAsi");
        QTest::keyClick(f.txtcodcli, Qt::Key_F4);
        QCOMPARE(f.txtTipo->text(), QStringLiteral("V"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Ana Pérez"));

        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        f.GridVentas->setCurrentIndex(m->index(0, col_venta::Cantidad - 1));
        guion().responder_modal(
            [](QDialog&) {
                Traspaso& t = traspaso();
                if (t.articulo_codigo != QLatin1String("A1"))
                    return int(QDialog::Rejected);
                t.lote_renglon = "L-7";
                t.vencimiento_renglon = "31/12/2026";
                t.recordatorio_renglon = 15;
                t.requisicion_renglon = "RQ-1";
                t.comision_trabajador = 4;
                t.comision_porcentaje = 2.5;
                t.comision_descontar = 12;
                t.dolar_referencia_renglon = "2,75";
                return int(QDialog::Accepted);
            },
            "FrmArtDeta");
        QTest::keyClick(f.GridVentas, Qt::Key_F1);
        {
            const RenglonVenta& r = m->renglon(0);
            QCOMPARE(r.lote, QStringLiteral("L-7"));
            QCOMPARE(r.vencimiento.toString(), QStringLiteral("31/12/2026"));
            QCOMPARE(r.alerta, 15);
            QCOMPARE(r.requisicion, QStringLiteral("RQ-1"));
            QCOMPARE(r.prestador, 4);
            QCOMPARE(r.comision, 2.5);
            QCOMPARE(r.descontar, 12.0);
            QCOMPARE(r.dolar, 2.75);
            QCOMPARE(r.precio, 100.0);
        }
        guion().responder_modal(
            [](QDialog&) {
                Traspaso& t = traspaso();
                t.presentacion_renglon = 3;
                t.cantidad_presentacion_renglon = 2;
                t.requisicion_renglon = "RQ-2";
                return int(QDialog::Accepted);
            },
            "FrmPresen");
        emit f.GridVentas->verticalHeader()->sectionClicked(0);
        QCOMPARE(m->renglon(0).presentacion.toInt(), 3);
        QCOMPARE(m->renglon(0).cajas, 2.0);
        QCOMPARE(m->renglon(0).requisicion, QStringLiteral("RQ-2"));

        // the declaration date of the IVA withholding starts on the withholding's date
        f.DTPFechaIVA->setDate(QDate(2025, 3, 5));
        QVariant abierta;
        guion().responder_modal(
            [&abierta](QDialog&) {
                abierta = traspaso().fecha_declaracion;
                traspaso().fecha_declaracion = QDate(2025, 3, 20);
                return int(QDialog::Accepted);
            },
            "FrmFDec");
        f.cmdFDec->click();
        QCOMPARE(abierta.toDate(), QDate(2025, 3, 5));
        QCOMPARE(f.documento().encabezado.fecha_dec_iva.toDate(), QDate(2025, 3, 20));

        // the price query opens with the newest dollar rate; the direct payment needs a stored document
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "FrmConsultaPrecio");
        f.cmdArt->click();
        QCOMPARE(precio_articulo_elegido(), 36.5);
        traspaso().documento_total = 5;
        f.cmdAE->click();
        QCOMPARE(traspaso().documento_total, 0.0);
    }

    // The edges of the form. A stored contract shows on loading; a box the save requires and
    // finds empty takes the cursor; an empty discount amount shows ",00" on entry; a quantity
    // above the stock names both numbers in the regional form, is cut to the stock and leaves
    // the cursor on the line's amount; Enter in a withholding list moves on.
    void bordes_del_formulario()
    {
        {
            FrmVentas f;
            nueva_venta_cliente(f);
            ModeloRenglonesVenta* m = f.modelo();
            escribir_articulo(f, 0, "A1");
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            QTest::keyClick(&f, Qt::Key_F2);
        }
        conexion().ejecutar("UPDATE encventa SET tipo_ctto = 'CT', nro_ctto = '77'");
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "1";
        {
            FrmVentas f;
            f.show();
            QCOMPARE(f.txtCtto->text(), QStringLiteral("CT 77"));
            f.txtnrocontrol->clear();
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            guion().esperar_mensaje("Debe Especificar el número de control");
            QTest::keyClick(&f, Qt::Key_F2);
            QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtnrocontrol));
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE numcontrol = 1"), 1);
        }
        traspaso().documento_tipo.clear();
        traspaso().documento_numero.clear();
        conexion().ejecutar("UPDATE empresa SET val_inv = -1, negativo = 0");
        FrmVentas f;
        f.show();
        QTest::keyClick(&f, Qt::Key_F8);
        f.txtDescuento->clear();
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(f.txtDescuento, &entra);
        QCOMPARE(f.txtDescuento->text(), QStringLiteral(",00"));
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        guion().esperar_mensaje("la cantidad seleccionada (12,5)\n excede la que hay en el almacén existencia (10)");
        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "12,5"));
        QCOMPARE(m->renglon(0).cantidad, 10.0);
        QCOMPARE(f.GridVentas->currentIndex(), m->index(0, col_venta::Subtotal - 1));
        f.cmbIVA->setFocus();
        QTest::keyClick(f.cmbIVA, Qt::Key_Return);
        QVERIFY(f.focusWidget() != f.cmbIVA);
    }

    // "Precios exactos" is no company-wide switch of the form: a new document starts without it, and
    // a loaded document has it only at an installation named for it and up to number 765 (whole
    // line totals, price locked; the grid's ROUND sends halves away from zero).
    void precios_exactos_por_documento()
    {
        empresa().empresa_rif = QStringLiteral("J-30111222-3");
        for (int numero : {765, 766}) {
            conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status, tipo_doca, "
                                "numeroa, subtotal, tiva, total) VALUES ('FV', ?, 'J', '301234567', ?, ?, 'PENDIENTE', 'FV', ?, 31.2, "
                                "4.8, 36)",
                                {numero, kHoy, kHoy, numero});
            conexion().ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha) "
                                "VALUES ('FV', ?, 'A1', 'Artículo A1', 'A', 3, 10.4, 16, ?)",
                                {numero, kHoy});
        }
        guardar_ajuste("Corvina", "Ventas", "RifPreciosExactos", QStringLiteral("V-11222333-4; J.30111222.3"));
        empresa().empresa_lista = -1;
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "765";
        FrmVentas f;
        ModeloRenglonesVenta* m = f.modelo();
        const auto precio_editable = [m] { return bool(m->flags(m->index(0, col_venta::Precio - 1)) & Qt::ItemIsEditable); };
        struct Caso {
            const char* numero;
            short lista;
            qint64 total_milesimas;
        };
        // 3 x (10,40 + 1,66) = 36,18 rounds to 36; without exact prices 31,20 + 16 % = 36,192
        for (const Caso& c : {Caso{"765", -1, 36000}, Caso{"766", 0, 36192}, Caso{"765", -1, 36000}}) {
            f.cargar_documento_venta("FV", QString::fromLatin1(c.numero));
            QCOMPARE(empresa().empresa_lista, c.lista);
            QCOMPARE(qRound64(m->renglon(0).total * 1000), c.total_milesimas);
            QCOMPARE(precio_editable(), c.lista == 0);
        }
        // the dollar factor shown whole, in the regional form (the save reads it back)
        conexion().ejecutar("UPDATE encventa SET factor = 1234.56789 WHERE numero = 766");
        f.cargar_documento_venta("FV", "766");
        QCOMPARE(f.txtFactor->text(), QStringLiteral("1234,56789"));
        QCOMPARE(f.documento().encabezado.factor, 1234.56789);
        // another installation: never
        guardar_ajuste("Corvina", "Ventas", "RifPreciosExactos", QStringLiteral("J-40999888-1"));
        f.cargar_documento_venta("FV", "765");
        QCOMPARE(empresa().empresa_lista, short(0));
        guardar_ajuste("Corvina", "Ventas", "RifPreciosExactos", QString());
        // a new document starts without it, whatever the company or the last load said
        f.cargar_documento_venta("FV", "765");
        empresa().empresa_lista = -1;
        QTest::keyClick(&f, Qt::Key_F12);
        QTest::keyClick(&f, Qt::Key_F8);
        QCOMPARE(empresa().empresa_lista, short(0));
        QVERIFY(precio_editable());
        escribir_articulo(f, 0, "A1");
        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "3"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("348,00"));
        traspaso().documento_tipo.clear();
        traspaso().documento_numero.clear();
    }

    // The products of sale preloaded into every new document but the one a pre-invoice starts, also
    // after the form was opened on a pre-invoice, with the warehouses as they are now; the information box takes the clinic fields'
    // room when the company has no clinic; coming back to the form brings its menu's rights back.
    void apertura_y_documento_nuevo()
    {
        empresa().empresa_pev = -1;
        conexion().ejecutar("UPDATE articulos SET venta = -1 WHERE codigo = 'S1'");
        Traspaso& t = traspaso();
        RenglonDocumento a1;
        a1.articulo = QStringLiteral("A1");
        a1.descripcion = QStringLiteral("Artículo A1");
        a1.cantidad = 2;
        a1.precio = 100;
        a1.tipo_iva = QStringLiteral("A");
        a1.porc_iva = 16;
        t.renglones_documento = {a1, RenglonDocumento{}};
        t.reporte_origen = true;
        FrmVentas f;
        const auto codigos = [&f] {
            QStringList c;
            for (const RenglonVenta& r : f.modelo()->renglones())
                c << r.codigo;
            return c;
        };
        QCOMPARE(codigos(), QStringList{"A1"});
        // (a warehouse made while the form is open is offered to the next document)
        int ubicacion = 0;
        almacen_ventas(QStringLiteral("Depósito Norte"), &ubicacion);
        QVERIFY(!f.modelo()->lista_columna(col_venta::Almacen).contains(QStringLiteral("Depósito Norte")));
        QTest::keyClick(&f, Qt::Key_F12);
        QTest::keyClick(&f, Qt::Key_F8);
        QCOMPARE(codigos(), QStringList{"S1"});
        QVERIFY(f.modelo()->lista_columna(col_venta::Almacen).contains(QStringLiteral("Depósito Norte")));
        t.reporte_origen = false;

        // the information box over the patient and doctor's room
        auto* rejilla = qobject_cast<QGridLayout*>(f.Frame1->layout());
        QVERIFY(rejilla);
        const auto lugar = [rejilla](QWidget* w) {
            int fila = -1, columna = -1, filas = 0, columnas = 0;
            rejilla->getItemPosition(rejilla->indexOf(w), &fila, &columna, &filas, &columnas);
            return QList<int>{fila, columna};
        };
        QCOMPARE(lugar(f.txtInformacion), lugar(f.txtPac));
        QCOMPARE(lugar(f.Label5), lugar(f.Label7));
        QVERIFY(f.txtInformacion->isVisibleTo(&f));
        QVERIFY(!f.txtPac->isVisibleTo(&f));
        QCOMPARE(f.txtInformacion->minimumWidth(), qRound(6705 * f.txtInformacion->logicalDpiX() / 1440.0));
        empresa().empresa_clinica = -1;
        {
            FrmVentas clinica;
            QVERIFY(!clinica.txtInformacion->isVisibleTo(&clinica));
            QVERIFY(clinica.txtPac->isVisibleTo(&clinica));
            QVERIFY(clinica.txtMedDes->isVisibleTo(&clinica));
        }
        empresa().empresa_clinica = 0;

        // back from another window: the sales menu's rights again
        menu_codigo_actual() = QStringLiteral("01.001");
        contexto_menu().modo_consulta = 0;
        QEvent activa(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activa);
        QCOMPARE(menu_codigo_actual(), QStringLiteral("04.004"));
        QCOMPARE(contexto_menu().modo_consulta, short(-1));
    }

    // "<" and ">" load the neighbouring number of the type held by the shared value (the type of
    // the document last opened or found) as it stands: once a search left without a choice has
    // emptied it, the next move finds no document. A loaded document locks its type, applied
    // document and client code, not the client's type letter.
    void documentos_vecinos_y_bloqueos()
    {
        const int uno = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16)});
        const int dos = guardar_venta_prueba("FV", {linea("A1", 2, 100, "A", 16)});
        Traspaso& t = traspaso();
        t.documento_tipo = "FV";
        t.documento_numero = QString::number(uno);
        FrmVentas f;
        QCOMPARE(f.txtNrofact->text(), QString::number(uno));
        QVERIFY(!f.cmbtipodoc->isEnabled());
        QVERIFY(!f.txtcodcli->isEnabled());
        QVERIFY(f.txtTipo->isEnabled());
        f.cmdSig->click();
        QCOMPARE(f.txtNrofact->text(), QString::number(dos));
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("301234567"));
        QCOMPARE(f.modelo()->renglon(0).cantidad, 2.0);
        t.documento_tipo.clear();
        f.cmdAnt->click();
        QCOMPARE(f.txtNrofact->text(), QString::number(uno));
        QCOMPARE(f.cmbtipodoc->currentText(), QString());
        QCOMPARE(f.txtcodcli->text(), QString());
    }

    // The header and the lines as the user moves through them. In box mode a price list the user
    // chooses re-prices the lines; the client's own list, which the client found selects and locks,
    // leaves the lines entered before him as they are. The client found, and the address left by
    // any means, send the cursor to the comments. An empty code cell takes the cursor back; the
    // line's own code entered again changes nothing of the line, another text naming its article
    // fills it again.
    void encabezado_y_renglones_al_moverse()
    {
        conexion().ejecutar("UPDATE empresa SET cajas = -1");
        conexion().ejecutar("UPDATE articulos SET precio3 = 70 WHERE codigo = 'A1'");
        conexion().ejecutar("UPDATE clientes SET sel_precio = 3 WHERE tipo = 'J'");
        FrmVentas f;
        f.show();
        QTest::keyClick(&f, Qt::Key_F8);
        ModeloRenglonesVenta* m = f.modelo();
        // an empty code cell takes the cursor back
        f.GridVentas->setCurrentIndex(m->index(0, 0));
        f.GridVentas->setCurrentIndex(m->index(0, col_venta::Cantidad - 1));
        QCoreApplication::processEvents();
        QCOMPARE(f.GridVentas->currentIndex(), m->index(0, 0));
        escribir_articulo(f, 0, "A1");
        QCOMPARE(m->renglon(0).precio, 100.0);
        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "2"));
        f.GridVentas->setCurrentIndex(m->index(0, 0));
        f.GridVentas->setCurrentIndex(m->index(0, col_venta::Precio - 1));
        QCoreApplication::processEvents();
        QCOMPARE(f.GridVentas->currentIndex(), m->index(0, col_venta::Precio - 1));
        // the same code entered again changes nothing; the article's own description, another text
        // that names it, fills the line with it again
        escribir_articulo(f, 0, QStringLiteral("A1"));
        QCOMPARE(m->renglon(0).cantidad, 2.0);
        escribir_articulo(f, 0, QStringLiteral("Artículo A1"));
        QCOMPARE(m->renglon(0).codigo, QStringLiteral("A1"));
        QCOMPARE(m->renglon(0).cantidad, 1.0);
        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "2"));
        // the user's choice of "Precio 3" prices the line at it, the choice of "Precio 1" back
        for (const auto& [lista, precio] : {std::pair{2, 70.0}, std::pair{0, 100.0}}) {
            elegir_en_lista(f.cmbInicial, lista);
            QCOMPARE(m->renglon(0).precio, precio);
        }

        f.txtTipo->setText("J");
        f.txtcodcli->setText("301234567");
        f.txtcodcli->setFocus();
        f.buscar_cliente();
        QCOMPARE(f.cmbInicial->currentText(), QStringLiteral("Precio 3"));
        QVERIFY(!f.cmbInicial->isEnabled());
        QCOMPARE(m->renglon(0).precio, 100.0);
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("200,00"));
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtComentarios));

        f.txtDir->setFocus();
        QFocusEvent sale(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(f.txtDir, &sale);
        QCoreApplication::processEvents();
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtComentarios));
    }

    // A kit's related articles in place of the kit: declined, the kit stays one line; accepted over
    // an earlier line, the first component takes the kit's row, the others come after the last
    // line (which stays), each at its own warehouse's sale location, and no empty row is left.
    void articulos_relacionados_del_kit()
    {
        articulo_ventas("K1", "Servicio", 45, "A", QVariant());
        conexion().ejecutar("INSERT INTO sub_articulos (cod_art, cod_det, cantidad, precio, sa_id) VALUES ('K1', 'A1', 2, 40, 1), "
                            "('K1', 'S1', 1, 5, 2)");
        FrmVentas f;
        QTest::keyClick(&f, Qt::Key_F8);
        ModeloRenglonesVenta* m = f.modelo();
        const auto lineas = [m] {
            QStringList l;
            for (const RenglonVenta& r : m->renglones())
                l << QStringLiteral("%1|%2|%3|%4").arg(r.codigo).arg(r.cantidad).arg(r.precio).arg(r.ubicacion);
            return l;
        };
        guion().responder_pregunta(Respuesta::No, "¿Existen articulos relacionados con el producto desea agregarlos?");
        escribir_articulo(f, 0, "K1");
        QCOMPARE(lineas(), QStringList{"K1|1|45|0"});
        QVERIFY(f.agregar_renglon());
        escribir_articulo(f, 1, "B1");
        escribir_articulo(f, 0, "A1");
        guion().responder_pregunta(Respuesta::Si, "¿Existen articulos relacionados con el producto desea agregarlos?");
        escribir_articulo(f, 0, "K1");
        QCOMPARE(lineas(), (QStringList{QStringLiteral("A1|2|40|%1").arg(d_.ubicacion), QStringLiteral("B1|1|50|%1").arg(d_.ubicacion2),
                                        "S1|1|5|0"}));
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("130,00"));
        QCOMPARE(f.txtExcenta->text(), QStringLiteral("5,00"));
    }

    // "Total General + IGTF": refused without a total; otherwise the dialog gets the document
    // total and the charges it leaves are added to the total with IGTF.
    void igtf_del_documento()
    {
        conexion().ejecutar("DELETE FROM igtf");
        conexion().ejecutar("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES ('Divisas', '20', 3)");
        registrar_formulario("FrmVentasIGTF", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmVentasIGTF");
            return d;
        });
        FrmVentas f;
        QTest::keyClick(&f, Qt::Key_F8);
        guion().esperar_mensaje("No hay información que procesar");
        f.CmdIgtf->click();
        f.txtTipo->setText("J");
        f.txtcodcli->setText("301234567");
        f.buscar_cliente();
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "3"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("348,00"));
        double entregado = 0;
        guion().responder_modal(
            [&entregado](QDialog&) {
                entregado = traspaso_igtf().documento_total_igtf;
                pagos_igtf()[0].fi_monto = 348;
                pagos_igtf()[0].fi_adic = 10.44;
                return int(QDialog::Accepted);
            },
            "FrmVentasIGTF");
        f.CmdIgtf->click();
        QCOMPARE(entregado, 348.0);
        QCOMPARE(qRound64((a_numero(f.txtTotalIgtf->text()) - a_numero(f.txtTotal->text())) * 100), 1044LL);
    }

    // The payment offer after the save and "CxC (F7)" on the stored invoice: the payment form gets
    // the client, the balance and the amount. (Last: the payment form stays registered.)
    // Another workstation holds the lock when the stock question after the save is answered: the
    // box says the invoice stays saved, its stock registration was not done and where it can be
    // done; the invoice is stored without a movement and stays on the form, whose "Inventariar"
    // registers it once the other workstation is done.
    void inventario_no_registrado_tras_guardar()
    {
        conexion().ejecutar("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'");
        conexion().ejecutar("UPDATE empresa SET val_inv = -1");
        FrmVentas f;
        nueva_venta_cliente(f);
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "2"));
        std::unique_ptr<BloqueoOtraEstacion> otra;
        guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
        guion()
            .responder_pregunta(Respuesta::Si, "¿Desea Registrar la factura a inventario?")
            .al_mostrarse([&] { otra = std::make_unique<BloqueoOtraEstacion>(*empresa_, "A1"); });
        guion().esperar_mensaje("El documento FV 1 quedó registrado, pero no se completó: su registro en inventario\r\n"
                                "Otra estación de trabajo está guardando y mantiene bloqueados los datos que esta operación "
                                "necesita. Intente de nuevo en unos momentos. Puede registrarlo luego con «Inventariar» del "
                                "documento o con «Procesar» de Ventas Diarias.");
        QTest::keyClick(&f, Qt::Key_F2);
        guion().verificar();
        QVERIFY(!guion().textos().join(u'|').contains("No se guardó ningún cambio"));
        QCOMPARE(filas_ventas("SELECT tipo_doc, numero, codcli, total FROM encventa"), QStringList{"FV|1|301234567|232"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'"), 0);
        QCOMPARE(existencia_articulo_a_fecha("A1", kHoy, d_.almacen), 10.0);
        // the invoice is still on the form
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("1"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("ACME C.A."));

        otra->soltar();
        guion().responder_pregunta(Respuesta::Si, "¿Confirma descargar a Inventario el Documento FV 1?");
        f.boton("Inventariar")->trigger();
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' AND mi_nro_fv = 1"), 1);
        QCOMPARE(existencia_articulo_a_fecha("A1", kHoy, d_.almacen), 8.0);
    }

    void pago_de_la_factura()
    {
        registrar_formulario("FrmPagos", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmPagos");
            for (const char* n : {"txtBeneficiario", "txtSaldo", "txtMonto"})
                (new QLineEdit(d))->setObjectName(QString::fromLatin1(n));
            return d;
        });
        {
            FrmVentas f;
            nueva_venta_cliente(f);
            ModeloRenglonesVenta* m = f.modelo();
            escribir_articulo(f, 0, "A1");
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            guion().responder_pregunta(Respuesta::No, "¿Desea agregarle pago al documento?");
            QTest::keyClick(&f, Qt::Key_F2);
        }
        QCOMPARE(filas_ventas("SELECT numero, total FROM encventa"), QStringList{"1|116"});
        // a funeral service of the invoice shows its deceased in the information box
        conexion().ejecutar("INSERT INTO serv_diarios (ser_id, tipo_dif, cod_dif, nom_dif, tipo_doc, numero, ser_obs) "
                            "VALUES (1, 'V', '5123456', 'Juan Gil', 'FV', 1, '')");
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "1";
        FrmVentas f;
        QStringList vistos;
        guion().responder_pregunta(Respuesta::Si, "¿Desea agregarle pago al documento?");
        guion().responder_modal(
            [&vistos](QDialog& d) {
                for (const char* n : {"txtBeneficiario", "txtSaldo", "txtMonto"})
                    vistos << d.findChild<QLineEdit*>(QString::fromLatin1(n))->text();
                const Traspaso& t = traspaso();
                vistos << t.documento_tipo << t.tipo_doc_seleccionado << t.documento_numero
                       << (t.valida_abono ? QStringLiteral("abono") : QStringLiteral("credito"));
                return int(QDialog::Accepted);
            },
            "FrmPagos");
        QCOMPARE(f.txtInformacion->text(), QStringLiteral("Cédula: V 5123456 Nombre: Juan Gil"));
        QTest::keyClick(&f, Qt::Key_F7);
        QCOMPARE(vistos, (QStringList{"ACME C.A.", "116,00", "116,00", "FV", "FV", "1", "credito"}));
        QCOMPARE(traspaso().documento_cliente, QStringLiteral("301234567"));
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("1"));
        // due the day it was issued: the payment form is told so
        conexion().ejecutar("UPDATE encventa SET fecha_vence = fecha_emision");
        f.cargar_documento_venta("FV", "1");
        vistos.clear();
        guion().responder_pregunta(Respuesta::Si, "¿Desea agregarle pago al documento?");
        guion().responder_modal(
            [&vistos](QDialog&) {
                vistos << (traspaso().valida_abono ? QStringLiteral("abono") : QStringLiteral("credito"));
                return int(QDialog::Accepted);
            },
            "FrmPagos");
        QTest::keyClick(&f, Qt::Key_F7);
        QCOMPARE(vistos, QStringList{"abono"});
    }
};

MORVEL_TEST_DB(PruebaFrmVentas)

#include "prueba_frm_ventas.moc"
