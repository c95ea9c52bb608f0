#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/saldo_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "sales/acciones_venta.h"
#include "sales/consignacion.h"
#include "sales/documento_mostrado.h"
#include "sales/frm_abono_ne.h"
#include "sales/frm_cxc_ne.h"
#include "sales/frm_ventas.h"
#include "sales/modelo_renglones_venta.h"
#include "sales/frm_ventas_diarias.h"
#include "sales/registro_consignacion.h"
#include "sales/ventas_diarias.h"
#include "tests/sales/datos_consignacion.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

class PruebaConsignacion : public QObject {
    Q_OBJECT
private slots:
    void init() {
        guion().reiniciar();
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_empresa();
        base_consignacion();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    // Dollar total, amount paid, quantity taken (once per article, over its lines in order)
    // and balance of a note with payments, credit notes, a return and invoices made from it.
    void reglas_del_saldo() {
        nota_con_movimientos();
        const EstadoConsignacion e = estado_consignacion(conexion(), "NE", 1);
        QCOMPARE(e.total, 48.0);
        QCOMPARE(e.abonos, 10.0);  // identical payments count each
        QCOMPARE(e.notas, 3.0);    // the annulled note and the return do not count
        // A: 9 invoiced + 2 returned = 11, the first line takes 10 and the last 1; B: 1 + 3 (an
        // invoice unlinked from the note still counts here).
        const auto l = lineas_consignacion(conexion(), "NE", 1);
        QCOMPARE(l.size(), size_t(3));
        QCOMPARE(l[0].tomada, 10.0);
        QCOMPARE(l[1].tomada, 4.0);
        QCOMPARE(l[2].tomada, 1.0);
        QCOMPARE(e.facturado, 38.0);
        QCOMPARE(e.saldo(), -3.0);
        // The quantity still tied to the note leaves the unlinked invoice out.
        const auto p = lineas_consignacion(conexion(), "NE", 1, TomaConsignacion::Procesadas);
        QCOMPARE(p[0].tomada, 10.0);
        QCOMPARE(p[1].tomada, 1.0);
        QCOMPARE(p[2].tomada, 1.0);
        // Returns alone: the credit-note types that move stock.
        const auto d = lineas_consignacion(conexion(), "NE", 1, TomaConsignacion::Devoluciones);
        QCOMPARE(d[0].tomada, 2.0);
        QCOMPARE(d[1].tomada, 0.0);
        // An invoice processed or annulled stops counting; a note without dollar prices has no
        // invoiced value.
        conexion().ejecutar("UPDATE encventa SET status = 'PROCESADO' WHERE tipo_doc = 'FV' AND numero = 10");
        QCOMPARE(estado_consignacion(conexion(), "NE", 1).facturado, 2 * 2.0 + 3 * 4.0);
        conexion().ejecutar("UPDATE renventa SET dolar_ref = 0 WHERE tipo_doc = 'NE'");
        const EstadoConsignacion cero = estado_consignacion(conexion(), "NE", 1);
        QCOMPARE(cero.facturado, 0.0);
        QCOMPARE(cero.saldo(), -13.0);
    }

    // Many notes read together give each the lines, quantities taken and amount paid that
    // reading it alone gives: a document linked to a note both ways counts once, processed or
    // unlinked documents and annulled notes do not count, notes in bolívares and notes without
    // lines or with payments only.
    void varios_documentos_a_la_vez() {
        nota_con_movimientos();
        documento("NE", 2, 0);
        linea_dolar("NE", 2, "A", 3, 1);
        linea_dolar("NE", 2, "B", 2, 5);
        linea_dolar("NE", 2, "A", 1, 1);
        abono("NE", 2, 4);
        documento("DN", 3, -1.5, QStringLiteral("PENDIENTE"), QStringLiteral("NE"), 2);
        documento("DN", 4, -7, QStringLiteral("ANULADO"), QStringLiteral("NE"), 2);
        documento("FV", 12, 0, QStringLiteral("PENDIENTE"), QStringLiteral("NE"), 2, QStringLiteral("NE"), 2);
        linea_dolar("FV", 12, "A", 2, 1);
        linea_dolar("FV", 12, "A", 2, 1);
        documento("FV", 13, 0, QStringLiteral("PROCESADO"), {}, 0, QStringLiteral("NE"), 2);
        linea_dolar("FV", 13, "B", 2, 5);
        documento("NE", 3, 0);
        linea_dolar("NE", 3, "A", 5, 0, 70);
        abono("NE", 3, 2);
        documento("FV", 14, 0, QStringLiteral("PENDIENTE"), QStringLiteral("NE"), 3);  // no origin: takes nothing
        linea_dolar("FV", 14, "A", 1, 0, 70);
        documento("NE", 4, 0);
        abono("NE", 4, 6);
        documento("NE", 5, 0);
        linea_dolar("NE", 5, "B", 1, 5);
        linea_dolar("NE", 5, "A", 4, 1);
        documento("NE", 6, 0);
        linea_dolar("NE", 6, "B", 3, 5);
        // applied to one listed note and made from another: it takes from both
        documento("FV", 15, 0, QStringLiteral("PENDIENTE"), QStringLiteral("NE"), 5, QStringLiteral("NE"), 6);
        linea_dolar("FV", 15, "B", 1, 5);
        linea_dolar("FV", 15, "A", 1, 1);

        const QList<qlonglong> numeros{1, 2, 3, 4, 5, 6, 99};
        const auto juntos = documentos_consignacion(conexion(), "NE", numeros);
        for (qlonglong n : numeros) {
            const auto solo = lineas_consignacion(conexion(), "NE", n, TomaConsignacion::Procesadas);
            const EstadoConsignacion a = abonado_consignacion(conexion(), "NE", n);
            const DocumentoConsignacion d = juntos.value(n);
            QCOMPARE(d.lineas.size(), solo.size());
            for (size_t i = 0; i < solo.size(); ++i) {
                QCOMPARE(d.lineas[i].codart, solo[i].codart);
                QCOMPARE(d.lineas[i].cantidad, solo[i].cantidad);
                QCOMPARE(d.lineas[i].dolar_ref, solo[i].dolar_ref);
                QCOMPARE(d.lineas[i].tomada, solo[i].tomada);
            }
            QCOMPARE(d.abonado.abonos, a.abonos);
            QCOMPARE(d.abonado.notas, a.notas);
        }
        // NE 2: the 4 A of FV 12 over its lines (3 then 1); B untouched; paid 4 + the note 1.5.
        const DocumentoConsignacion ne2 = juntos.value(2);
        QCOMPARE(ne2.lineas[0].tomada, 3.0);
        QCOMPARE(ne2.lineas[1].tomada, 0.0);
        QCOMPARE(ne2.lineas[2].tomada, 1.0);
        QCOMPARE(ne2.abonado.abonado(), 5.5);
        QCOMPARE(juntos.value(1).lineas[0].tomada, 10.0);
        QCOMPARE(juntos.value(1).abonado.abonado(), 13.0);
        QCOMPARE(juntos.value(3).lineas[0].tomada, 0.0);
        QCOMPARE(juntos.value(4).abonado.abonos, 6.0);
        QCOMPARE(juntos.value(5).lineas[0].tomada, 1.0);
        QCOMPARE(juntos.value(5).lineas[1].tomada, 1.0);
        QCOMPARE(juntos.value(6).lineas[0].tomada, 1.0);
        QVERIFY(juntos.value(4).lineas.empty());
        // The batched read adds the special payments as stored (a negative one left by old data
        // takes off), the payment window in absolute value.
        abono("NE", 4, -1);
        QCOMPARE(documentos_consignacion(conexion(), "NE", {4}).value(4).abonado.abonos, 5.0);
        QCOMPARE(abonado_consignacion(conexion(), "NE", 4).abonos, 7.0);
    }

    // A special payment saved, edited, refused and deleted with its spread, through the window.
    void abono_especial() {
        nota_con_movimientos();
        conexion().ejecutar("INSERT INTO bancos (descripcion) VALUES ('Caja Principal')");
        // "Abono Especial" of the sales form opens the real window on the document, with the
        // dollar total of its lines less their discounts.
        registrar_formularios_consignacion();
        QString total_mostrado;
        int filas = 0;
        guion().responder_modal(
            [&](QDialog& d) {
                if (auto* a = qobject_cast<FrmAbonoNE*>(&d)) {
                    total_mostrado = a->txtTotal->text();
                    filas = a->Lista->topLevelItemCount();
                }
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmAbonoNE"));
        DocumentoMostrado mostrado;
        mostrado.tipo = QStringLiteral("NE");
        mostrado.numero = QStringLiteral("1");
        RenglonMostrado renglon;
        renglon.cantidad = 2;
        renglon.precio_dolar = 25;
        renglon.descuento = 4;
        registrar_abono_especial(mostrado, {renglon});
        guion().verificar();
        QCOMPARE(total_mostrado, QStringLiteral("48,00"));
        QCOMPARE(filas, 4);

        Traspaso& t = traspaso();
        t.documento_tipo = "NE";
        t.documento_numero = "1";
        t.documento_total = 48;
        FrmAbonoNE f;
        QCOMPARE(f.Lista->topLevelItemCount(), 4);  // "Nuevo", two payments, the discount note
        QStringList editables;
        for (int i = 1; i < f.Lista->topLevelItemCount(); ++i) editables << f.Lista->topLevelItem(i)->text(1) + f.Lista->topLevelItem(i)->text(8);
        editables.sort();
        QCOMPARE(editables, QStringList({"DNNO", "EFSI", "EFSI"}));
        QCOMPARE(f.txtAbono->text(), QStringLiteral("13,00"));
        QCOMPARE(f.txtFacturado->text(), QStringLiteral("38,00"));
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("-3,00"));
        QCOMPARE(f.reporte().numero(7, f.reporte().filas()), -3.0);  // "Pendiente"
        {
            // a document whose client row is missing has no invoiced value
            const auto claves = [](bool on) {
                conexion().ejecutar(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = %1").arg(on ? "ON" : "OFF")
                                                           : QStringLiteral("SET FOREIGN_KEY_CHECKS = %1").arg(on ? 1 : 0));
            };
            claves(false);
            const QString codcli = valor("SELECT codcli FROM encventa WHERE tipo_doc = 'NE' AND numero = 1").toString();
            conexion().ejecutar("UPDATE encventa SET codcli = 'ZZ9' WHERE tipo_doc = 'NE' AND numero = 1");
            FrmAbonoNE sin_cliente;
            QCOMPARE(sin_cliente.txtFacturado->text(), QStringLiteral(",00"));  // the mask, as for any 0
            QCOMPARE(sin_cliente.txtSaldo->text(), QStringLiteral("35,00"));
            conexion().ejecutar("UPDATE encventa SET codcli = ? WHERE tipo_doc = 'NE' AND numero = 1", {codcli});
            claves(true);
        }

        // Refused: an amount that is no number; an amount of 0 is saved, a negative one as typed,
        // adding its absolute value to "Abonado".
        for (const char* monto : {"x", ""}) {
            f.cmbFp->setCurrentIndex(0);
            f.txtNumero->setText("123");
            f.cmbBanco->setCurrentIndex(f.cmbBanco->findText("Caja Principal"));
            f.txtMonto->setText(monto);
            guion().esperar_mensaje("Debe especificar un monto a abonar");
            f.cmdAdd->click();
            guion().verificar();
        }
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = '123'"), 0);
        f.cmbFp->setCurrentIndex(0);
        f.txtNumero->setText("120");
        f.cmbBanco->setCurrentIndex(f.cmbBanco->findText("Caja Principal"));
        f.txtMonto->setText("0");
        f.cmdAdd->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = '120' AND monto = 0"), 1);
        QCOMPARE(f.txtAbono->text(), QStringLiteral("13,00"));
        f.cmbFp->setCurrentIndex(0);
        f.txtNumero->setText("121");
        f.cmbBanco->setCurrentIndex(f.cmbBanco->findText("Caja Principal"));
        f.txtMonto->setText("-4");
        f.cmdAdd->click();
        QCOMPARE(valor("SELECT monto FROM abonone WHERE numero = '121'").toDouble(), -4.0);
        QCOMPARE(f.txtAbono->text(), QStringLiteral("17,00"));
        conexion().ejecutar("DELETE FROM abonone WHERE numero = '121'");
        f.cargar_estado_cuenta();
        const auto abonar = [&f](const char* monto) {
            f.cmbFp->setCurrentIndex(0);
            f.txtNumero->setText("123");
            f.cmbBanco->setCurrentIndex(f.cmbBanco->findText("Caja Principal"));
            f.txtMonto->setText(monto);
            f.txtDolar->setText("x");
            f.cmdAdd->click();
        };
        // Nothing is left to pay: the credit note and the invoices made from the note took it all.
        guion().esperar_mensaje("El monto 4,50 supera el saldo del documento");
        abonar("4,50");
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = '123'"), 0);
        // An invoice annulled gives back what it took: 48 - 13 - 16 = 19 left.
        conexion().ejecutar("UPDATE encventa SET status = 'ANULADO' WHERE tipo_doc = 'FV' AND numero = 10");
        f.cargar_estado_cuenta();
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("19,00"));
        abonar("4,50");
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = '123' AND monto = 4.5 AND preferencial = 0"), 1);
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("14,50"));
        // the list shows the amount as stored, in the regional form
        for (int i = 1; i < f.Lista->topLevelItemCount(); ++i)
            if (f.Lista->topLevelItem(i)->text(2) == "123") QCOMPARE(f.Lista->topLevelItem(i)->text(5), QStringLiteral("4,5"));
        // A refused save leaves the rate box as typed; the number is stored as typed, blanks
        // and all (only an empty box is refused), and a rate that is no number as 0.
        f.cmbFp->setCurrentIndex(-1);
        f.txtNumero->setText(" 124 ");
        f.cmbBanco->setCurrentIndex(f.cmbBanco->findText("Caja Principal"));
        f.txtMonto->setText("1");
        f.txtDolar->setText("abc");
        guion().esperar_mensaje("Debe especificar una forma de pago");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.txtDolar->text(), QStringLiteral("abc"));
        f.cmbFp->setCurrentIndex(0);
        f.cmdAdd->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = ' 124 ' AND monto = 1 AND preferencial = 0"), 1);
        conexion().ejecutar("DELETE FROM abonone WHERE numero = ' 124 '");
        f.cargar_estado_cuenta();
        // "Asignar Pagos" on a new editor opens the spread of payment 0 over the amount typed.
        f.txtMonto->setText("2,50");
        AbonoAsignado visto{-1, -1};
        guion().responder_modal(
            [&](QDialog&) {
                visto = abono_asignado();
                return int(QDialog::Rejected);
            },
            "FrmAbonoXArt");
        f.asignar();
        guion().verificar();
        QCOMPARE(visto.id, 0);
        QCOMPARE(visto.monto, 2.5);

        // Edited in place.
        QTreeWidgetItem* nuevo = nullptr;
        for (int i = 1; i < f.Lista->topLevelItemCount(); ++i)
            if (f.Lista->topLevelItem(i)->text(2) == "123") nuevo = f.Lista->topLevelItem(i);
        QVERIFY(nuevo);
        f.editar(nuevo);
        QVERIFY(f.cmdAsignar->isVisibleTo(&f));
        QCOMPARE(f.cmbBanco->currentText(), QStringLiteral("Caja Principal"));
        // its own stored amount is left out of the balance it is checked against
        f.txtMonto->setText("19");
        f.cmdAdd->click();
        const int id = a_entero(valor("SELECT id FROM abonone WHERE numero = '123'"));
        QCOMPARE(valor("SELECT monto FROM abonone WHERE id = ?", {id}).toDouble(), 19.0);
        QCOMPARE(f.txtSaldo->text(), QStringLiteral(",00"));
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone"), 4);

        // "-" with a new editor does nothing; with a loaded payment it deletes it at once, with its spread.
        QVERIFY(guardar_reparto_abono(conexion(), id, 19, {{"A", "", 0, 19}}));
        f.cmdEliminar->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE id = ?", {id}), 1);
        for (int i = 1; i < f.Lista->topLevelItemCount(); ++i)
            if (f.Lista->topLevelItem(i)->text(2) == "123") f.editar(f.Lista->topLevelItem(i));
        f.cmdEliminar->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE id = ?", {id}), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone_art WHERE id_pago = ?", {id}), 0);
    }

    // The spread of a payment: one row per article, refused above the payment, replaced whole.
    void reparto_por_articulo() {
        nota_con_movimientos();
        const int id = a_entero(valor("SELECT MIN(id) FROM abonone"));
        traspaso().documento_tipo = "NE";
        traspaso().documento_numero = "1";
        abono_asignado() = {id, 5};
        FrmAbonoXArt f;
        QCOMPARE(f.pagos().filas(), 2);
        QCOMPARE(f.pagos().texto(1, 1), QStringLiteral("A"));
        QCOMPARE(f.pagos().numero(3, 1), 28.0);
        f.pagos().escribir_numero(4, 1, 3);
        f.pagos().escribir_numero(4, 2, 2.5);
        guion().esperar_mensaje("El total asignado no es igual al monto del pago");
        f.cmdGuardar->click();
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone_art"), 0);
        f.pagos().escribir_numero(4, 2, 1.25);
        guion().responder_pregunta(Respuesta::Si, "Confirma guardar");
        f.cmdGuardar->click();
        QCOMPARE(valor("SELECT SUM(monto) FROM abonone_art WHERE id_pago = ?", {id}).toDouble(), 4.25);
        // Saved again: only the new spread stays, and the window shows it by article.
        QVERIFY(guardar_reparto_abono(conexion(), id, 5, {{"A", "", 0, 5}, {"B", "", 0, 0}}));
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone_art WHERE id_pago = ?", {id}), 2);
        FrmAbonoXArt otra;
        QCOMPARE(otra.pagos().numero(4, 1), 5.0);
        QCOMPARE(otra.pagos().numero(4, 2), 0.0);

        // The lines fail to load: "Asignar Pagos" shows the error and no window opens (a modal
        // nobody expects fails the test), so the stored spread stays whole.
        traspaso().documento_total = 48;
        FrmAbonoNE pago;
        pago.txtId->setText(QString::number(id));
        pago.txtMonto->setText("5");
        conexion().ejecutar("ALTER TABLE renventa RENAME TO renventa_fuera");
        guion().esperar_mensaje("renventa");
        pago.asignar();
        guion().verificar();
        conexion().ejecutar("ALTER TABLE renventa_fuera RENAME TO renventa");
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone_art WHERE id_pago = ?", {id}), 2);
        QCOMPARE(valor("SELECT SUM(monto) FROM abonone_art WHERE id_pago = ?", {id}).toDouble(), 5.0);
    }

    // The client account: the spread of a new payment over the checked documents.
    void cuenta_del_cliente() {
        for (int n : {1, 2, 3}) documento("NE", n, 0);
        linea_dolar("NE", 1, "A", 20, 2);  // 40
        linea_dolar("NE", 2, "A", 35, 2);  // 70
        linea_dolar("NE", 3, "A", 5, 2);   // 10, paid
        abono("NE", 3, 10);
        const auto docs = documentos_cuenta_ne(conexion(), "V", "1", std::nullopt, std::nullopt, true);
        QCOMPARE(docs.size(), size_t(3));
        QCOMPARE(documentos_cuenta_ne(conexion(), "V", "1", std::nullopt, std::nullopt, false).size(), size_t(2));
        AbonoEspecial a;
        // 150 over balances of 40, 70 and 0: the documents get 40 and 70, the rest is not recorded.
        a.fp = "TR", a.numero = "8", a.id_banco = 1, a.fecha = kHoyNE, a.monto = 150;
        repartir_abono_documentos(conexion(), a, docs);
        QCOMPARE(valor("SELECT monto FROM abonone WHERE numero = '8' AND num_doc = 1").toDouble(), 40.0);
        QCOMPARE(valor("SELECT monto FROM abonone WHERE numero = '8' AND num_doc = 2").toDouble(), 70.0);
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = '8'"), 2);
        conexion().ejecutar("DELETE FROM abonone WHERE numero = '8'");
        a.numero = "9", a.monto = 100;
        repartir_abono_documentos(conexion(), a, {docs[2], docs[0], docs[1]});
        QCOMPARE(valor("SELECT monto FROM abonone WHERE numero = '9' AND num_doc = 1").toDouble(), 40.0);
        QCOMPARE(valor("SELECT monto FROM abonone WHERE numero = '9' AND num_doc = 2").toDouble(), 60.0);
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = '9' AND num_doc = 3"), 0);

        // The window sums the checked balances and lists a document's payments.
        FrmCxcNe f;
        f.resize(900, 600);
        f.show();
        guion().esperar_mensaje("Especifique a un cliente para continuar");
        f.cmdVer->click();
        guion().verificar();
        // A click in the empty list, anywhere in it.
        const auto clic_abajo = [&f] {
            const QPoint debajo(5, f.Lista->viewport()->height() - 5);
            QVERIFY(!f.Lista->itemAt(debajo));
            QTest::mouseClick(f.Lista->viewport(), Qt::LeftButton, {}, debajo);
            QCoreApplication::processEvents();
        };
        guion().esperar_mensaje("No hay documentos seleccionados");
        clic_abajo();
        guion().verificar();
        f.DtpHasta->setDate(kHoyNE);
        f.txtCodigo->setText("1");
        // leaving the code box loads the client and empties the list
        const auto salir_del_codigo = [&f] {
            QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(f.txtCodigo, &salida);
        };
        salir_del_codigo();
        QCOMPARE(f.txtTipo->text(), QStringLiteral("V"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Bodega La Esquina"));
        f.listar_documentos_cliente();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);  // NE 2, 10 left
        salir_del_codigo();
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        // rows listed but none chosen: the critical box under the warning title
        f.Lista->setCurrentItem(nullptr);
        guion().esperar_mensaje("No hay datos disponibles");
        clic_abajo();
        QVERIFY(!guion().cajas().isEmpty() && guion().cajas().last().tipo == TipoMensaje::Critico);
        QCOMPARE(guion().cajas().last().titulo, sesion().titulo_advertencia);
        guion().verificar();
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f.elegir_documento(f.Lista->topLevelItem(0));
        QCOMPARE(f.txtMonto->text(), QStringLiteral("10,00"));
        QCOMPARE(f.Lista2->topLevelItemCount(), 1);
        // A payment loaded for correction is deleted at once by "Eliminar".
        const int pago = f.Lista2->topLevelItem(0)->text(5).toInt();
        f.corregir_abono(f.Lista2->topLevelItem(0));
        f.cmdEliminar->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE id = ?", {pago}), 0);
        QCOMPARE(f.txtId->text(), QStringLiteral("0"));

        // The account's balance is the dollar total less the special payments: what an invoice
        // made from the note took does not lower it, so NE 2's 70 left is taken whole; a payment
        // recorded meanwhile elsewhere lowers it, and the listed 70 is then refused whole.
        documento("FV", 20, 0, QStringLiteral("PENDIENTE"), {}, 0, QStringLiteral("NE"), 2);
        linea_dolar("FV", 20, "A", 3, 2);
        std::vector<DocumentoCuentaNe> ne2;
        for (const DocumentoCuentaNe& d : documentos_cuenta_ne(conexion(), "V", "1", std::nullopt, std::nullopt, false))
            if (d.tipo_doc == "NE" && d.numero == 2) ne2.push_back(d);
        QCOMPARE(ne2.size(), size_t(1));
        QCOMPARE(ne2[0].saldo(), 70.0);
        abono("NE", 2, 1);
        a.numero = "10", a.monto = 70;
        QVERIFY_THROWS_EXCEPTION(SaldoExcedido, repartir_abono_documentos(conexion(), a, ne2));
        QCOMPARE(contar("SELECT COUNT(*) FROM abonone WHERE numero = '10'"), 0);
        conexion().ejecutar("DELETE FROM abonone WHERE tipo_doc = 'NE' AND num_doc = 2 AND numero = '77'");
        repartir_abono_documentos(conexion(), a, ne2);
        QCOMPARE(valor("SELECT monto FROM abonone WHERE numero = '10' AND num_doc = 2").toDouble(), 70.0);

        // F4 left without a choice empties the code box, and the focus goes on to "Ver".
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtCodigo->setFocus();
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtCodigo->text(), QString());
        QVERIFY(f.cmdVer->hasFocus());
    }

    // The documents made from a note, unlinked and linked again in one save.
    void documentos_aplicados_a_la_nota() {
        nota_con_movimientos();
        documento("FV", 12, 0, "ANULADO", {}, 0, "NE", 1);
        traspaso().documento_tipo = "NE";
        traspaso().documento_numero = "1";
        FrmDocAplica f;
        QCOMPARE(f.Listado->topLevelItemCount(), 3);  // DV 1, FV 10, FV 11
        QCOMPARE(f.Listado->topLevelItem(2)->checkState(0), Qt::Unchecked);
        f.Listado->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        f.Listado->topLevelItem(2)->setCheckState(0, Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, "procesar los documentos");
        f.cmdAvanzado->click();
        QCOMPARE(contar("SELECT dnc FROM encventa WHERE tipo_doc = 'FV' AND numero = 10"), 0);
        QCOMPARE(contar("SELECT dnc FROM encventa WHERE tipo_doc = 'FV' AND numero = 11"), -1);
        // The invoice unlinked no longer counts as tied to the note; the other one does. Both
        // count as taken from it for its dollar balance.
        const auto tied = lineas_consignacion(conexion(), "NE", 1, TomaConsignacion::Procesadas);
        QCOMPARE(tied[0].tomada, 2.0);
        QCOMPARE(tied[1].tomada, 3.0);
        QCOMPARE(estado_consignacion(conexion(), "NE", 1).facturado, 38.0);
        traspaso().documento_numero = "(Nuevo)";
        FrmDocAplica vacio;
        QCOMPARE(vacio.Listado->topLevelItemCount(), 0);
    }

    // The delivery-note browser: stock marks, "Facturar", "Procesar" by due date and
    // "Re-Calcular" of a mismatched note.
    void notas_de_entrega() {
        const int alm = almacen("Principal");
        documento("NE", 1, 100, "PENDIENTE", {}, 0, {}, 0, "1", kHoyNE, kHoyNE.addDays(15));
        linea_dolar("NE", 1, "A", 4, 2, 10, {}, kHoyNE);
        documento("NE", 2, 50, "PENDIENTE", {}, 0, {}, 0, "2");
        linea_dolar("NE", 2, "A", 1, 2, 10, alm);
        documento("NE", 3, 50, "ANULADO", {}, 0, {}, 0, "1");
        linea_dolar("NE", 3, "A", 1, 2, 10, alm);
        documento("FV", 9, 10, "PENDIENTE", {}, 0, {}, 0, "1");  // fiscal: not listed

        FrmNotasEntrega f;
        QCOMPARE(f.objectName(), QStringLiteral("FrmNotasEntrega"));
        QCOMPARE(traspaso().documento_mov, QStringLiteral("NE"));
        f.DTPDesde->setDate(kHoyNE);
        f.DTPHasta->setDate(kHoyNE);
        f.VerReporte();
        QCOMPARE(f.lista().filas(), 4);
        QCOMPARE(f.lista().texto(11, 2), QStringLiteral("No Inventariado"));
        QCOMPARE(f.lista().texto(12, 2), QStringLiteral("SIN PROCESAR"));
        QCOMPARE(f.reporte().texto(1, 7), QStringLiteral("NE 1"));
        // "Fecha Vence" shows the issue date; the due date is in the hidden column.
        QCOMPARE(f.lista().dato(8, 2).toDate(), kHoyNE);
        QCOMPARE(f.lista().dato(10, 2).toDate(), kHoyNE.addDays(15));
        // A heading click sorts the notes and a second one reverses them; "(Nuevo)" stays first
        // and each mark goes with its note.
        f.lista().escribir_casilla(1, 2, true);
        emit f.fpLista->horizontalHeader()->sectionClicked(2);  // "Número"
        emit f.fpLista->horizontalHeader()->sectionClicked(2);
        QCOMPARE(f.lista().texto(2, 1), QStringLiteral("(Nuevo)"));
        QCOMPARE((QList<double>{f.lista().numero(3, 2), f.lista().numero(3, 3), f.lista().numero(3, 4)}), (QList<double>{3, 2, 1}));
        QCOMPARE(f.filas().front().numero, qlonglong(3));
        QVERIFY(f.lista().dato(1, 4).toBool());
        QVERIFY(!f.lista().dato(1, 2).toBool());
        emit f.fpLista->horizontalHeader()->sectionClicked(2);
        QCOMPARE(f.lista().numero(3, 2), 1.0);
        f.lista().escribir_casilla(1, 2, false);

        // "Facturar" checks nothing: the real sales form starts one invoice for the client of the
        // last marked note with the lines of every marked note, of two clients and annulled too.
        f.lista().escribir_casilla(1, 2, true);
        f.lista().escribir_casilla(1, 3, true);
        f.lista().escribir_casilla(1, 4, true);
        registrar_formulario(QStringLiteral("FrmVentas"), [] { return new FrmVentas; });
        QString cliente;
        QList<double> cantidades;
        guion().responder_modal(
            [&](QDialog& d) {
                auto* v = qobject_cast<FrmVentas*>(&d);
                if (!v) return int(QDialog::Rejected);
                cliente = v->txtTipo->text() + u'-' + v->txtcodcli->text();
                for (const RenglonVenta& l : v->modelo()->renglones())
                    if (!l.codigo.isEmpty()) cantidades << l.cantidad;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmVentas"));
        f.facturar();
        guion().verificar();
        QCOMPARE(f.lista().texto(6, 4), QStringLiteral("ANULADO"));
        QCOMPARE(cliente, QStringLiteral("V-1"));
        QCOMPARE(cantidades, (QList<double>{4.0, 1.0, 1.0}));
        QCOMPARE(traspaso().documento_cliente, QStringLiteral("1"));
        QCOMPARE(traspaso().documento_mov, QStringLiteral("FI"));
        for (int r = 2; r <= 4; ++r) f.lista().escribir_casilla(1, r, false);
        // every line of a note is handed over, one whose article row is gone too
        conexion().ejecutar(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        linea_dolar("NE", 2, "ZZ", 3, 1, 5, alm);
        conexion().ejecutar(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        renglones_documentos_marcados({f.filas()[1]}, false);
        QStringList entregados;
        for (size_t i = 1; i < traspaso().renglones_documento.size(); ++i)
            entregados << a_texto(traspaso().renglones_documento[i].articulo);
        QCOMPARE(entregados, (QStringList{"A", "ZZ"}));
        conexion().ejecutar("DELETE FROM renventa WHERE tipo_doc = 'NE' AND numero = 2 AND codart = 'ZZ'");
        traspaso().renglones_documento.clear();

        // F5 in the client box rebuilds the list, as the window's F5 does, and opens the client
        // master.
        conexion().ejecutar("UPDATE encventa SET status = 'APROBADO' WHERE tipo_doc = 'NE' AND numero = 2");
        registrar_formulario(QStringLiteral("FrmCli"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmCli"));
            return d;
        });
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmCli"));
        QTest::keyRelease(f.txtcodcli, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(f.lista().texto(6, 3), QStringLiteral("APROBADO"));
        QVERIFY(f.txtcodcli->text().isEmpty());

        // "Procesar" stopped by a failing warehouse update of NE 2: NE 1 before it stays
        // registered, no "Proceso Completado" and the list is not rebuilt.
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(alm));
        conexion().ejecutar("UPDATE renventa SET id_cod_alm = NULL WHERE tipo_doc = 'NE' AND numero = 2");
        if (conexion().es_sqlite())
            conexion().ejecutar("CREATE TRIGGER traba BEFORE UPDATE ON renventa WHEN NEW.numero = 2 "
                                "BEGIN SELECT RAISE(ABORT, 'almacén trabado'); END");
        else
            conexion().ejecutar("CREATE TRIGGER traba BEFORE UPDATE ON renventa FOR EACH ROW BEGIN IF NEW.numero = 2 THEN "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'almacén trabado'; END IF; END");
        guion().responder_pregunta(Respuesta::Si, "Confirma registrar").esperar_mensaje("almacén trabado");
        f.procesar();
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'NE' AND mi_nro_fv = 1"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'NE' AND mi_nro_fv = 2"), 0);
        QCOMPARE(f.lista().texto(11, 2), QStringLiteral("No Inventariado"));
        conexion().ejecutar("DROP TRIGGER traba");

        // "Procesar": a note without a chosen date is registered on its due date; the annulled
        // note is not registered; NE 1, registered before (on its due date, so now the first
        // stock date), is passed over.
        guion().responder_pregunta(Respuesta::Si, "primer inventario").responder_pregunta(Respuesta::Si, "Confirma registrar");
        guion().esperar_mensaje("Proceso Completado");
        f.procesar();
        guion().verificar();
        QCOMPARE(valor("SELECT MAX(mi_fecha) FROM enc_mov_inv WHERE mi_tipo_doc = 'NE' AND mi_nro_fv = 1").toDate(),
                 kHoyNE.addDays(15));
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'NE' AND mi_nro_fv = 3"), 0);
        QCOMPARE(f.lista().texto(11, 2), QStringLiteral("OK"));

        // A note changed after its registration: "Verificar", then repaired; a mismatched
        // annulled note too.
        conexion().ejecutar("UPDATE renventa SET cantidad = 6 WHERE tipo_doc = 'NE' AND numero = 1");
        conexion().ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_tipo_doc, mi_nro_fv, mi_id_tipo, "
                            "mi_cod_cliente, mi_fecha, mi_status) VALUES (9999, ?, -1, 'NE', 3, 'V', '1', ?, 'PENDIENTE')",
                            {alm, kHoyNE});
        f.VerReporte();
        QCOMPARE(f.lista().texto(11, 2), QStringLiteral("Verificar 2"));
        QVERIFY(f.lista().texto(11, 4).startsWith("Verificar"));
        guion().responder_pregunta(Respuesta::Si, "Re-calcula");
        f.recalcular();
        guion().verificar();
        QCOMPARE(f.lista().texto(11, 2), QStringLiteral("OK"));
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'NE' AND mi_nro_fv = 1 AND mi_status = 'ANULADO'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'NE' AND mi_nro_fv = 3 AND mi_status = 'ANULADO'"), 1);
        QCOMPARE(f.lista().texto(11, 4), QStringLiteral("OK"));
        QCOMPARE(existencia_articulo_a_fecha("A", kHoyNE.addDays(30)), -8.0);
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaConsignacion)
#include "prueba_consignacion.moc"
