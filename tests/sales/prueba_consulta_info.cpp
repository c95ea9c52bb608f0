#include "core/entorno.h"
#include "inventory/inventario_documentos.h"
#include "sales/consulta_precio.h"
#include "sales/frm_ventas.h"
#include "sales/info_adicional.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

class PruebaConsultaInfo : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The price lookup by code or barcode, at the article's price level or by its factor.
    void consulta_de_precios() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        fijar_reloj(QDateTime(QDate(2030, 5, 14), QTime(10, 0)));
        conexion().ejecutar("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', ?, 16)", {QDate(2029, 1, 1)});
        articulo("P1", "Pintura", "Servicio", 80, "7591234");
        conexion().ejecutar("UPDATE articulos SET precio2 = 100, factor2 = 2, sel_precio = 2 WHERE codigo = 'P1'");
        articulo("L1", "Libro", "Servicio", 50);
        conexion().ejecutar("UPDATE articulos SET tipoiva = 'E' WHERE codigo = 'L1'");
        ConsultaPrecio r = consultar_precio_articulo("P1", false, 0);
        QVERIFY(r.encontrado);
        QCOMPARE(r.precio, 100.0);
        QCOMPARE(r.iva, 16.0);
        QCOMPARE(r.total, 116.0);
        QCOMPARE(r.total_dolar, 0.0);
        const ConsultaPrecio b = consultar_precio_articulo("7591234", false, 0);
        QCOMPARE(b.descripcion, QStringLiteral("Pintura"));
        QCOMPARE(b.total, r.total);
        QCOMPARE(consultar_precio_articulo("P1", true, 10).precio, 20.0);  // factor 2 times the rate 10
        r = consultar_precio_articulo("L1", false, 0);
        QCOMPARE(r.iva, 0.0);
        QCOMPARE(r.total, 50.0);
        QVERIFY(!consultar_precio_articulo("NADA", false, 0).encontrado);

        precio_articulo_elegido() = 4;
        FrmConsultaPrecio f;
        QCOMPARE(f.lblTdolar->text(), QStringLiteral("0,00"));
        f.consultar("P1");
        QCOMPARE(f.lblDescripcion->text(), QStringLiteral("Pintura"));
        QCOMPARE(f.lblPrecio->text(), QStringLiteral("100,00"));
        QCOMPARE(f.lblTotal->text(), QStringLiteral("116,00"));
        QCOMPARE(f.lblTdolar->text(), QStringLiteral("29,00"));
        QCOMPARE(f.lblExistencia->text(), QStringLiteral("0"));
        f.consultar("NADA");  // nothing of the previous article stays
        QCOMPARE(f.lblDescripcion->text(), QString());
        QCOMPARE(f.lblTdolar->text(), QStringLiteral("0,00"));
        QCOMPARE(f.lblPrecio->text(), QStringLiteral("0,00"));
        // The stock shows as a plain number in the regional form: a sale of 2,5 units taken out.
        cliente("V", "12345678", "María Gómez", "C001");
        articulo("T1", "Tela", "Inventario", 10);
        const int alm = almacen("Principal");
        Venta v;
        v.emision = QDate(2030, 5, 14);
        venta(v);
        renglon("FV", 1, "T1", "Tela", 2.5, 10, 16, alm, 0, v.emision);
        QVERIFY(registrar_inventario_documento("FV", "1", "V 12345678", true, v.emision, false, true));
        f.consultar("T1");
        QCOMPARE(f.lblExistencia->text(), QStringLiteral("-2,5"));
        // A failure part-way (the stock's read) is told once; the labels keep what was written
        // before it, the stock as each lookup starts.
        crear_lectura_fallida(conexion(), QStringLiteral("det_mov_inv"), QStringLiteral("1 = 1"));
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        f.consultar("T1");
        guion().verificar();
        QCOMPARE(f.lblDescripcion->text(), QStringLiteral("Tela"));
        QCOMPARE(f.lblPrecio->text(), QStringLiteral("10,00"));
        QCOMPARE(f.lblTotal->text(), QStringLiteral("11,60"));
        QCOMPARE(f.lblTdolar->text(), QStringLiteral("2,90"));
        QCOMPARE(f.lblExistencia->text(), QStringLiteral("0,00"));
        precio_articulo_elegido() = 0;
        fijar_reloj(std::nullopt);
    }

    // The additional information of a sale: lists, hand-back and the dispatch date.
    void informacion_adicional() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        cliente("V", "12345678", "María Gómez", "C001");
        conexion().ejecutar("UPDATE clientes SET dircobro = 'Av. Cobro 1' WHERE codigo = '12345678'");
        conexion().ejecutar("INSERT INTO ot_direccion (otd_direccion, otd_tipo, otd_codcli) VALUES ('Galpón 3', 'V', '12345678')");
        conexion().ejecutar("INSERT INTO vendext (ven_id, ven_cod, ven_nom, ven_dir, ven_cor, ven_te1, ven_te2, ven_sta) VALUES "
                            "(1, 'V01', 'Pedro', '', '', '', '', 0), (2, 'V02', 'Inactivo', '', '', '', '', 1), "
                            "(3, 'V03', 'Otro inactivo', '', '', '', '', 1)");
        Venta v;
        v.numero = 9;
        v.emision = QDate(2030, 5, 14);
        venta(v);
        conexion().ejecutar("UPDATE encventa SET condicion = '15 días', entrega = 'Inmediata' WHERE numero = 9");
        InfoAdicionalVenta va;
        va.condicion = "15 días";
        va.direnvio = "Galpón 3";
        va.codven = 2;
        const QString cliente = QStringLiteral("V;12345678");
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "(Nuevo)";
        {
            FrmInfAdic f(va, cliente);
            QVERIFY(!f.cmdDespacho->isEnabled());
            QVERIFY(!f.fraDespacho->isVisibleTo(&f));
            QCOMPARE(f.cmbEnvio->count(), 2);
            QCOMPARE(f.cmbEnvio->itemText(0), QStringLiteral("Av. Cobro 1"));
            QVERIFY(f.cmbCp->findText(QStringLiteral("15 días")) >= 0);
            QCOMPARE(f.cmbVenExt->count(), 3);  // "(Seleccione)", the active seller and the document's own
            QVERIFY(f.cmbVenExt->currentText().startsWith(QStringLiteral("V02/Inactivo")));
            // a key let go completes the typed text from the list, the rest selected; deleting
            // completes nothing again, so a prefix or an empty box can be kept
            f.cmbCp->clearEditText();
            QTest::keyClicks(f.cmbCp, QStringLiteral("1"));
            QCOMPARE(f.cmbCp->currentText(), QStringLiteral("15 días"));
            QCOMPARE(f.cmbCp->lineEdit()->selectedText(), QStringLiteral("5 días"));
            QTest::keyClick(f.cmbCp, Qt::Key_Backspace);
            QCOMPARE(f.cmbCp->currentText(), QStringLiteral("1"));
            f.cmbCp->lineEdit()->selectAll();
            QTest::keyClick(f.cmbCp, Qt::Key_Delete);
            QCOMPARE(f.cmbCp->currentText(), QString());
            f.cmbCp->setEditText("30 días");
            f.cmbVenExt->setCurrentIndex(0);
            f.chkConsignacion->setChecked(true);
            f.cmdAdd->click();
        }
        QCOMPARE(va.condicion, QStringLiteral("30 días"));
        QCOMPARE(va.direnvio, QStringLiteral("Galpón 3"));
        QVERIFY(va.consignacion);
        QCOMPARE(va.codven, 2);  // "(Seleccione)" does not remove the seller
        {
            FrmInfAdic f(va, cliente);
            f.cmbCp->setEditText("otra");
            f.cmbVenExt->setCurrentIndex(1);
            f.cmdSalir->click();
        }
        QCOMPARE(va.condicion, QStringLiteral("30 días"));
        traspaso().documento_numero = "9";
        FrmInfAdic f(va, cliente);
        QVERIFY(f.cmdDespacho->isEnabled());
        f.cmdDespacho->click();
        QVERIFY(f.fraDespacho->isVisibleTo(&f));
        QCOMPARE(f.DTPDespacho->date(), f.DTPDespacho->minimumDate());  // no date stored
        f.cmdGuardar->click();
        QVERIFY(valor("SELECT fecha_aprobado FROM encventa WHERE numero = 9").isNull());
        f.cmdDespacho->click();
        f.DTPDespacho->setDate(QDate(2030, 6, 1));
        f.cmdGuardar->click();
        QVERIFY(!f.fraDespacho->isVisibleTo(&f));
        QCOMPARE(a_fecha(valor("SELECT fecha_aprobado FROM encventa WHERE numero = 9")), QDate(2030, 6, 1));
        f.cmbVenExt->setCurrentIndex(f.cmbVenExt->findText(QStringLiteral("V01/Pedro"), Qt::MatchStartsWith));
        f.cmdAdd->click();
        QCOMPARE(va.codven, 1);
    }

    // A failing read of the external sellers (their list, and the document's seller shown) is told
    // in a plain box under the program's name, each time with the failure's description; the
    // other lists are filled.
    void informacion_adicional_con_vendedores_que_fallan() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        cliente("V", "12345678", "María Gómez", "C001");
        conexion().ejecutar("UPDATE clientes SET dircobro = 'Av. Cobro 1' WHERE codigo = '12345678'");
        conexion().ejecutar("INSERT INTO vendext (ven_id, ven_cod, ven_nom, ven_dir, ven_cor, ven_te1, ven_te2, ven_sta) VALUES "
                            "(1, 'V01', 'Pedro', '', '', '', '', 0)");
        crear_lectura_fallida(conexion(), QStringLiteral("vendext"), QStringLiteral("1 = 1"));
        InfoAdicionalVenta va;
        va.codven = 1;
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "(Nuevo)";
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        FrmInfAdic f(va, QStringLiteral("V;12345678"));
        const QList<Caja> cajas = guion().cajas();
        QCOMPARE(cajas.size(), 2);
        for (const Caja& c : cajas) {
            QCOMPARE(c.tipo, TipoMensaje::Sencillo);
            QCOMPARE(c.titulo, QCoreApplication::applicationName());
        }
        QCOMPARE(f.cmbEnvio->count(), 1);
        QCOMPARE(f.cmbVenExt->itemText(0), QStringLiteral("(Seleccione)"));
    }
};

MORVEL_TEST_DB(PruebaConsultaInfo)

#include "prueba_consulta_info.moc"
