// The document actions wired into the sales form offscreen: the document the form shows as the
// actions read it, "Anular (F11)" on the toolbar, "Activar" of the "Avanzado." menu and the
// "Total General:" caption, which opens the currency view on the document shown, and the
// "Paciente:" and "Descuento %:" captions of a stored document, and the price level chosen
// through "Seleccione Precio:".
#include "config/servicio_monedas.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/ui/formularios.h"
#include "printing/envio_documento.h"
#include "sales/documento_json.h"
#include "sales/acciones_frm_ventas.h"
#include "sales/caja/frm_abonar_caja_v2.h"
#include "sales/caja/registro_caja.h"
#include "sales/frm_abono_ne.h"
#include "sales/frm_ventas.h"
#include "sales/modelo_renglones_venta.h"
#include "sales/registro_acciones_venta.h"
#include "sales/registro_consignacion.h"
#include "sales/registro_ventas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/sales/apoyo_frm_ventas.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmVentasAcciones : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase() {
        registrar_formularios_ventas();
        registrar_formularios_acciones_venta();
        registrar_formularios_consignacion();
        registrar_formularios_caja();
        for (const char* n : {"FrmMM", "FrmBusAsi", "FrmvMaq"}) {
            const QString nombre = QString::fromLatin1(n);
            registrar_formulario(nombre, [nombre] {
                auto* d = new QDialog;
                d->setObjectName(nombre);
                return d;
            });
        }
    }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_ventas();
        traspaso().documento_mov = "FI";
        conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, status, "
                                           "subtotal, texcenta, tiva, total, piva, descuento, porc_ret_iva, tipo_doca, numeroa, contado, "
                                           "inicial, fecha_iva, fecha_islr, fecha_islr2, fecha_dec_iva) VALUES ('FV', 1, 'J', '301234567', 5, "
                                           "?, ?, 'PENDIENTE', 100, 0, 16, 116, 16, 0, 0, 'FV', 1, 0, 0, ?, ?, ?, ?)"),
                            {kHoy, kHoy, kHoy, kHoy, kHoy, kHoy});
        conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                           "fecha) VALUES ('FV', 1, 'S1', 'Servicio', 'A', 1, 100, 16, ?)"),
                            {kHoy});
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void anular_y_activar_desde_el_formulario() {
        FrmVentas f;
        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        const DocumentoMostrado d = documento_mostrado(f);
        QCOMPARE(d.tipo, QStringLiteral("FV"));
        QCOMPARE(d.numero, QStringLiteral("1"));
        QCOMPARE(d.clave_cliente(), QStringLiteral("J 301234567"));
        QVERIFY(d.independiente());
        QCOMPARE(d.total, 116.0);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma que desea anular el documento"));
        f.boton(QStringLiteral("Eliminar"))->trigger();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(),
                 QStringLiteral("ANULADO"));
        QCOMPARE(f.txtNrofact->text(), QString());

        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        QAction* activar = f.mnuAvanzado->findChild<QAction*>(QStringLiteral("mn_act"));
        QVERIFY(activar);
        // the form is back in its idle state when the box shows
        QString numero_al_informar = QStringLiteral("sin mensaje");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma activar la factura FV 1?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"))
            .al_mostrarse([&] { numero_al_informar = f.txtNrofact->text(); });
        activar->trigger();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(),
                 QStringLiteral("PENDIENTE"));
        QCOMPARE(numero_al_informar, f.txtNrofact->text());
        QVERIFY(numero_al_informar != QStringLiteral("1"));
    }

    // On a document not saved yet ("(Nuevo)") "Anular (F11)" and "CxC (F7) " end with the conversion
    // error of its number, nothing opened or written; the annulment leaves the toolbar in its
    // browse state.
    void documento_sin_guardar_en_la_barra() {
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = -1 WHERE td_tipo = 'FV'"));  // a type that takes payment
        FrmVentas f;
        f.preparar_documento_nuevo();
        f.cmbtipodoc->setCurrentIndex(f.cmbtipodoc->findText(QStringLiteral("FV")));
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("FV"));
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        alternar_botones_toolbar(f.Toolbar1, false);
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        f.boton(QStringLiteral("Eliminar"))->trigger();
        guion().verificar();
        QVERIFY(f.boton(QStringLiteral("Incluir"))->isEnabled());
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        f.boton(QStringLiteral("Cxc"))->trigger();
        guion().verificar();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(),
                 QStringLiteral("PENDIENTE"));
    }

    // An annulment refused once its checks reach the document's closings and payments leaves the
    // toolbar in its browse state ("Incluir" on, "Guardar" off) and the document as it was.
    void anulacion_rechazada_deja_la_barra_en_consulta() {
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo) VALUES (1, 'J', '301234567', ?, 0)"), {kHoy});
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (1, 'FV', 1, 50, ?, 'Cobro')"),
                            {kHoy});
        FrmVentas f;
        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        alternar_botones_toolbar(f.Toolbar1, false);
        QVERIFY(f.boton(QStringLiteral("Guardar"))->isEnabled());
        guion().esperar_mensaje(QStringLiteral("El documento tiene pago(s) asociado(s) por favor eliminar(los) para poder continuar"));
        f.boton(QStringLiteral("Eliminar"))->trigger();
        QVERIFY(f.boton(QStringLiteral("Incluir"))->isEnabled());
        QVERIFY(!f.boton(QStringLiteral("Guardar"))->isEnabled());
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("1"));
        QCOMPARE(valor_ventas(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(),
                 QStringLiteral("PENDIENTE"));
    }

    // "Presupuesto Dólar" and "Registrar OT" of the "Cerrar Doc." menu act on the document shown:
    // the quote is built from the form's boxes and handed to the web sender by its type and number
    // (the user is told when no sender is installed), and the work order is created once, linked
    // to the document.
    void presupuesto_dolar_y_orden_de_trabajo() {
        FrmVentas f;
        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        QAction* pd = f.mnuAvanzado->findChild<QAction*>(QStringLiteral("mn_pd"));
        QAction* ot = f.mnuAvanzado->findChild<QAction*>(QStringLiteral("mn_ot"));
        QVERIFY(pd && ot);

        guion().esperar_mensaje(QStringLiteral("El envío de documentos al servicio web no está configurado en esta instalación."));
        pd->trigger();
        guion().verificar();
        QStringList enviados;
        servicio_envio_presupuesto_dolar() = [&](const QString& tipo, const QString& numero) { enviados << tipo + QLatin1Char(' ') + numero; };
        f.txtNomcli->setText(QStringLiteral("Cliente del mostrador"));
        pd->trigger();
        servicio_envio_presupuesto_dolar() = nullptr;
        QCOMPARE(enviados, QStringList{QStringLiteral("FV 1")});
        QVERIFY(json_diccionario_es(QStringLiteral("FV"), QStringLiteral("1")));
        QCOMPARE(QString::fromStdString(json_diccionario()["nomcli"].get<std::string>()), QStringLiteral("Cliente del mostrador"));

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma crear una ot desde el documento FV 1?"))
            .esperar_mensaje(QStringLiteral("Se ha generado la OT Nro. 000000"));
        ot->trigger();
        guion().verificar();
        const qlonglong id = valor_ventas(QStringLiteral("SELECT id_ot FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toLongLong();
        QVERIFY(id > 0);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT CONCAT(eot_tipo, '|', eot_codcli, '|', eot_td, eot_nro) FROM enc_ot WHERE eot_id = ?"), {id})
                     .toString(),
                 QStringLiteral("J|301234567|FV1"));
        guion().esperar_mensaje(QStringLiteral("El documento ya tiene una OT asociada Nro. "));
        ot->trigger();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT COUNT(*) FROM enc_ot")).toInt(), 1);
    }

    // "Abono Especial" of the "Avanzado." menu takes the special payment of the document shown:
    // the consignment payment window with the lines' dollar total, or, with the company's
    // `abono` on, the cash-desk payment with the document's total; the document is not saved
    // again.
    void abono_especial_desde_el_menu() {
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET dolar_ref = 25 WHERE tipo_doc = 'FV' AND numero = 1"));
        const struct {
            int abono;
            const char* ventana;
            const char* total;
        } casos[] = {{0, "FrmAbonoNE", "25,00"}, {-1, "FrmAbonarCajaV2", "116,00"}};
        for (const auto& c : casos) {
            conexion().ejecutar(QStringLiteral("UPDATE empresa SET abono = ?"), {c.abono});
            FrmVentas f;
            f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
            QAction* esp = f.mnuAvanzado->findChild<QAction*>(QStringLiteral("mn_esp"));
            QVERIFY(esp);
            QString total;
            guion().responder_modal(
                [&](QDialog& d) {
                    if (auto* a = qobject_cast<FrmAbonoNE*>(&d)) total = a->txtTotal->text();
                    if (auto* a = qobject_cast<FrmAbonarCajaV2*>(&d)) total = a->lblTotal->text();
                    return int(QDialog::Rejected);
                },
                QString::fromLatin1(c.ventana));
            esp->trigger();
            guion().verificar();
            QCOMPARE(total, QString::fromLatin1(c.total));
            QCOMPARE(traspaso().documento_tipo, QStringLiteral("FV"));
            QCOMPARE(traspaso().documento_numero, QStringLiteral("1"));
        }
        QCOMPARE(traspaso().documento_cliente, QStringLiteral("301234567"));
    }

    // Back from "Factura Corporativa" the form lists every sales type again, not only those of
    // its own family, and shows the document handed back.
    void tipos_de_venta_tras_la_factura_corporativa() {
        FrmVentas f;
        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        QCOMPARE(f.cmbtipodoc->findText(QStringLiteral("PS")), -1);  // the fiscal family
        aplicar_resultado_accion(f, ResultadoAccion::recargar(QStringLiteral("FV"), QStringLiteral("1"), QStringLiteral("*")));
        for (const char* tipo : {"PS", "NE", "FV", "NC"}) QVERIFY2(f.cmbtipodoc->findText(QString::fromLatin1(tipo)) >= 0, tipo);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("1"));
        QCOMPARE(f.cmbtipodoc->currentText().trimmed(), QStringLiteral("FV"));
    }

    // "Actualiza" of the IVA withholding reads its percentage box as the number it shows: a box
    // that holds none ends the click after the question with the conversion error, writing
    // nothing; with a number the withholding is written.
    void retencion_con_una_caja_sin_numero() {
        FrmVentas f;
        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        auto* actualiza = f.findChild<QLabel*>(QStringLiteral("lblActIVA"));
        QVERIFY(actualiza && actualiza->isEnabled());
        const QString auditoria = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó la retención de IVA%'");
        for (const char* caja : {"abc", ""}) {
            f.txtporcIVA->setText(QString::fromLatin1(caja));
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la Retención de IVA?"))
                .esperar_mensaje(texto_tipos_no_coinciden());
            QTest::mouseClick(actualiza, Qt::LeftButton);
            guion().verificar();
            QCOMPARE(valor_ventas(QStringLiteral("SELECT porc_ret_iva FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toDouble(), 0.0);
            QCOMPARE(valor_ventas(auditoria).toInt(), 0);
        }
        f.txtporcIVA->setText(QStringLiteral("75,00"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la Retención de IVA?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito"));
        QTest::mouseClick(actualiza, Qt::LeftButton);
        guion().verificar();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT porc_ret_iva FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toDouble(), 75.0);
        QCOMPARE(valor_ventas(auditoria).toInt(), 1);
    }

    void total_general_abre_monedas() {
        FrmVentas f;
        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        auto* etiqueta = f.findChild<QLabel*>(QStringLiteral("Label6_2"));
        QVERIFY(etiqueta);
        estado_monedas().mm_id_mov = 0;
        bool abierta = false;
        guion().responder_modal(
            [&](QDialog&) {
                abierta = true;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmMM"));
        QTest::mouseClick(etiqueta, Qt::LeftButton);
        QVERIFY(abierta);
        QCOMPARE(estado_monedas().mm_tipo_doc, QStringLiteral("FV"));
        QCOMPARE(estado_monedas().mm_id_mov, 1);
        QCOMPARE(estado_monedas().mm_monto, 116.0);
    }

    // The captions of a stored document: "Paciente:" takes the patient chosen in the search,
    // shows its name as leaving the box does and stores it on the header; "Descuento %:" applies
    // the percentage typed to the totals shown.
    void paciente_y_descuento_de_un_documento_guardado() {
        conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '555', 'Pedro Paciente')"));
        FrmVentas f;
        f.cargar_documento_venta(QStringLiteral("FV"), QStringLiteral("1"));
        guion()
            .responder_modal(
                [](QDialog&) {
                    traspaso().busqueda_codigo = QStringLiteral("555");
                    traspaso().busqueda_valor2 = QStringLiteral("V");
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar al paciente"));
        QTest::mouseClick(f.findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
        QCOMPARE(f.txtdesPac->text(), QStringLiteral("Pedro Paciente"));
        QCOMPARE(f.txtPac->text(), QStringLiteral("V 555"));
        QCOMPARE(valor_ventas(QStringLiteral("SELECT CONCAT(tipo_pac, '-', cod_pac) FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(),
                 QStringLiteral("V-555"));

        f.txtpdcto->setText(QStringLiteral("10"));
        QTest::mouseClick(f.findChild<QLabel*>(QStringLiteral("Label6_4")), Qt::LeftButton);
        QCOMPARE(f.txtDescuento->text(), QStringLiteral("10,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("104,40"));
    }

    // With the cash desks' price levels, the level chosen through the caption "Seleccione Precio:"
    // prices the lines again, as a choice in the list itself does.
    void nivel_de_precio_desde_la_etiqueta()
    {
        conexion().ejecutar("UPDATE empresa SET cajas = -1");
        conexion().ejecutar("UPDATE articulos SET precio2 = 80 WHERE codigo = 'A1'");
        conexion().ejecutar("UPDATE vendedores SET mod_cv = -1 WHERE tipo = 'V' AND codigo = '000000000'");
        FrmVentas f;
        QTest::keyClick(&f, Qt::Key_F8);
        f.txtTipo->setText("J");
        f.txtcodcli->setText("301234567");
        f.buscar_cliente();
        ModeloRenglonesVenta* m = f.modelo();
        escribir_articulo(f, 0, "A1");
        QCOMPARE(m->renglon(0).precio, 100.0);
        int lista = 0;
        guion().responder_modal(
            [&lista](QDialog&) {
                lista = traspaso().lista_seleccion_modo;
                traspaso().valor_seleccionado = 1;  // "Precio 2"
                return int(QDialog::Accepted);
            },
            "FrmvMaq");
        QLabel* etiqueta = f.findChild<QLabel*>("Label1_6");
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->text(), QStringLiteral("Seleccione Precio:"));
        QTest::mouseClick(etiqueta, Qt::LeftButton);
        QCOMPARE(lista, 7);
        QCOMPARE(f.cmbInicial->currentIndex(), 1);
        QCOMPARE(m->renglon(0).precio, 80.0);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("92,80"));
    }
};

MORVEL_TEST_DB(PruebaFrmVentasAcciones)

#include "prueba_frm_ventas_acciones.moc"
