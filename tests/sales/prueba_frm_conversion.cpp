// The wiring of the conversion, approval and purchase-note forms opened by name: the hand-over
// values read, the grid typed, the questions asked, and the keys handed back.
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "logistics/frm_des_op.h"
#include "sales/frm_aprobar.h"
#include "sales/frm_cerrar_doc.h"
#include "sales/frm_gen_nc.h"
#include "sales/frm_gncd.h"
#include "sales/guardar_venta.h"
#include "sales/registro_ventas.h"
#include "core/ui/delegado_celdas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int presupuesto(const DatosVentas& d)
{
    return guardar_venta_prueba(QStringLiteral("PS"), {linea("A1", 5, 100, "A", 16, d.almacen), linea("S1", 1, 30, "E", 0)});
}

// The hand-over of the quote `ps` to the conversion by quantities, for the client's sales.
void convertir_por_cantidades(int ps)
{
    Traspaso& t = traspaso();
    t.documento_tipo = QStringLiteral("PS");
    t.documento_numero = QString::number(ps);
    t.documento_proveedor = QStringLiteral("J 301234567");
    t.fecha_reporte = kHoy;
    t.fecha_reporte_hasta = kHoy.addDays(10);
    t.cierre_documento_tipo = 0;
    t.cierre_documento_modo = 1;
    contexto_menu().modo_consulta = -1;
}

// The hand-over of the invoice FV `numero` to the note form of the sales side (`devolucion`:
// a credit note, else a debit note; `modo`: the form starts with the invoice's lines).
void nota_de_venta(const QString& numero, bool devolucion, bool modo)
{
    Traspaso& t = traspaso();
    t.documento_tipo = QStringLiteral("FV");
    t.documento_numero = numero;
    t.nota_credito_devolucion = devolucion;
    t.nota_credito_modo = modo;
    contexto_menu().modo_consulta = -1;
}

// The supplier P1 and its pending purchase document `tipo` `numero` of today, without lines.
void compra_de_p1(const QString& tipo, const QString& numero, double subtotal, double tiva)
{
    Conexion& c = conexion();
    c.ejecutar("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'SUMINISTROS C.A.')");
    c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, numcontrol, fecha_emision, subtotal, total, tiva, status, "
               "total_excento, piva, tipo_doca, numeroa, fecha_islr2, fecha_dec_iva, descuento, total_islr, porc_ret_islr, ret_stndo, "
               "porc_ret_iva) VALUES (?, ?, 'P1', '1', ?, ?, ?, ?, 'PENDIENTE', 0, 16, ?, ?, ?, ?, 0, 0, 0, 0, 0)",
               {tipo, numero, kHoy, subtotal, subtotal + tiva, tiva, tipo, numero, kHoy, kHoy});
}

}  // namespace

class PruebaFrmConversion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

private slots:
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
        registrar_formularios_ventas();
        guardar_ajuste("Corvina", "RegDsn", "CdTd", QString());
        conexion().ejecutar("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, -1, -1)", {QDate(2025, 12, 31)});
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    void registradas_por_nombre()
    {
        for (const char* n : {"FrmGenNC", "FrmGNCD", "FrmCerrarDoc", "FrmAprobar"})
            QVERIFY2(formulario_registrado(QString::fromLatin1(n)), n);
    }

    void conversion_por_cantidades_desde_el_formulario()
    {
        convertir_por_cantidades(presupuesto(d_));
        Traspaso& t = traspaso();
        FrmCerrarDoc f;
        // the client's 30 credit days give the due date
        QCOMPARE(f.DTPVence->date(), kHoy.addDays(30));
        QCOMPARE(f.fpGrid->rowCount(), 2);
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("6,00"));
        f.cmbtipodoc->setCurrentText("FV");
        // the numbering of the series is known once the user leaves the list
        QVERIFY(f.txtNrofact->text().isEmpty() && f.txtNrofact->isEnabled());
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        f.cmdAvanzado->click();
        QVERIFY(f.avanzado());
        // no quantity typed: refused after the confirmation
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FV (Nuevo)")
            .esperar_mensaje("Debe especificar las cantidades a procesar");
        f.cmdAdd->click();
        f.fpGrid->item(0, 4)->setText("2");
        QCOMPARE(f.txtProcesar->text(), QStringLiteral("2,00"));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar").esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(t.documento_tipo, QStringLiteral("FV"));
        QCOMPARE(t.documento_numero, QStringLiteral("1"));
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa WHERE tipo_doc = 'FV' AND numero = 1"), QStringList{"A1|2"});
        QCOMPARE(leer_ajuste("Corvina", "RegDsn", "CdTd").toString(), QStringLiteral("FV"));
    }

    // The numbering of a series is set when the user leaves the list: the first series listed,
    // never left, asks for a typed number. A conversion, or a discount note, of an automatic
    // series that fails shows the number and control number it took; nothing of it stays.
    void numeracion_al_salir_de_la_serie()
    {
        convertir_por_cantidades(presupuesto(d_));
        FrmCerrarDoc f;
        f.cmbtipodoc->setCurrentText("FV");
        guion().esperar_mensaje("Debe especificar un nro. de documento");
        f.cmdAdd->click();
        guion().verificar();
        salir_de(f.cmbtipodoc);
        QVERIFY(!f.txtNrofact->isEnabled() && !f.txtnrocontrol->isEnabled());
        f.cmdAvanzado->click();
        f.fpGrid->item(0, 4)->setText("2");
        const QString siguiente = valor_ventas("SELECT COALESCE(MAX(numero), 0) + 1 FROM encventa WHERE tipo_doc = 'FV'").toString();
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FV (Nuevo)")
            .al_mostrarse([] { conexion().ejecutar("ALTER TABLE renventa RENAME TO renventa_fuera"); })
            .esperar_mensaje();
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.txtNrofact->text(), siguiente);
        QVERIFY(a_numero(f.txtnrocontrol->text()) > 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV'"), 0);
        conexion().ejecutar("ALTER TABLE renventa_fuera RENAME TO renventa");

        const int fv = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        conexion().ejecutar("UPDATE articulos SET descuento = ? WHERE codigo = 'S1'", {int(sesion().dialecto_verdadero)});
        nota_de_venta(QString::number(fv), true, false);
        FrmGNCD n;
        n.show();
        QVERIFY(QTest::qWaitForWindowActive(&n));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(n.cmbtipodoc));
        n.cmbtipodoc->setCurrentText("NC");
        QVERIFY(n.txtNrofact->isEnabled() && n.txtNrofact->text().isEmpty());
        salir_de(n.cmbtipodoc);
        QCOMPARE(n.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        n.txtSubtotal->setText("10");
        salir_de(n.txtSubtotal);
        const QString nota = valor_ventas("SELECT COALESCE(MAX(numero), 0) + 1 FROM encventa WHERE tipo_doc = 'NC'").toString();
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma registrar la nota de crédito al documento FV")
            .al_mostrarse([] { conexion().ejecutar("ALTER TABLE renventa RENAME TO renventa_fuera"); })
            .esperar_mensaje();
        n.cmdAdd->click();
        guion().verificar();
        QCOMPARE(n.txtNrofact->text(), nota);
        QVERIFY(a_numero(n.txtnrocontrol->text()) > 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'NC'"), 0);
    }

    // The whole conversion into a series whose control-number pool is used up stops at the
    // numbering with its warning, the number shown: the stock question is not asked. With a free
    // control number the question comes after the confirmation.
    void conversion_completa_sin_numeros_de_control()
    {
        Conexion& c = conexion();
        c.ejecutar("UPDATE empresa SET val_inv = -1");
        c.ejecutar("INSERT INTO tipo_doc_nro (td_nro, td_serie, td_numero) VALUES (700, 'FV', 99)");
        convertir_por_cantidades(presupuesto(d_));
        FrmCerrarDoc f;
        f.cmbtipodoc->setCurrentText("FV");
        salir_de(f.cmbtipodoc);
        const QString siguiente = valor_ventas("SELECT COALESCE(MAX(numero), 0) + 1 FROM encventa WHERE tipo_doc = 'FV'").toString();
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FV (Nuevo)")
            .esperar_mensaje("Ya no existen números de controles para esta serie\r\nVaya al menú configuraciones => tipo de documentos y asignelos");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.txtNrofact->text(), siguiente);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV'"), 0);
        c.ejecutar("INSERT INTO tipo_doc_nro (td_nro, td_serie) VALUES (701, 'FV')");
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FV")
            .responder_pregunta(Respuesta::No, "¿Desea descargar los movimientos al almacén?")
            .esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT numero, numcontrol FROM encventa WHERE tipo_doc = 'FV'"), QStringList{siguiente + "|701"});
    }

    // A typed number that writes no number stops the whole conversion with the type error before
    // the stock question; one with decimals is read as a whole number and the conversion goes on.
    void numero_tecleado_antes_de_la_pregunta()
    {
        Conexion& c = conexion();
        c.ejecutar("UPDATE empresa SET val_inv = -1");
        c.ejecutar("UPDATE tipo_doc SET td_automatico = 0 WHERE td_tipo = 'FV'");
        convertir_por_cantidades(presupuesto(d_));
        FrmCerrarDoc f;
        f.cmbtipodoc->setCurrentText("FV");
        salir_de(f.cmbtipodoc);
        f.txtNrofact->setText("12A");
        f.txtnrocontrol->setText("5");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FV 12A").esperar_mensaje(texto_tipos_no_coinciden());
        f.cmdAdd->click();
        QCOMPARE(guion().cajas().size(), 2);
        QCOMPARE(guion().cajas().last().texto, texto_tipos_no_coinciden() + QLatin1Char(' '));
        guion().verificar();
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV'"), 0);
        f.txtNrofact->setText("12,5");
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento FV 12,5")
            .responder_pregunta(Respuesta::No, "¿Desea descargar los movimientos al almacén?")
            .esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT numero, numcontrol FROM encventa WHERE tipo_doc = 'FV'"), QStringList{"12|5"});
    }

    // The discount note of a series whose control numbers are used up: the two-line warning as a
    // plain box, the new number shown and the control-number box left as it was; nothing written.
    void nota_de_descuento_sin_numeros_de_control()
    {
        const int fv = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        Conexion& c = conexion();
        c.ejecutar("UPDATE articulos SET descuento = ? WHERE codigo = 'S1'", {int(sesion().dialecto_verdadero)});
        c.ejecutar("INSERT INTO tipo_doc_nro (td_nro, td_serie, td_numero) VALUES (700, 'FV', 99)");
        nota_de_venta(QString::number(fv), true, false);
        FrmGNCD n;
        n.show();
        QVERIFY(QTest::qWaitForWindowActive(&n));
        n.cmbtipodoc->setCurrentText("NC");
        salir_de(n.cmbtipodoc);
        const QString control = n.txtnrocontrol->text();
        n.txtSubtotal->setText("10");
        salir_de(n.txtSubtotal);
        const QString nota = valor_ventas("SELECT COALESCE(MAX(numero), 0) + 1 FROM encventa WHERE tipo_doc = 'NC'").toString();
        const QString aviso = QStringLiteral("Ya no existen números de controles para esta serie\r\n"
                                             "Vaya al menú configuraciones => tipo de documentos y asignelos");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma registrar la nota de crédito al documento FV").esperar_mensaje(aviso);
        n.cmdAdd->click();
        QCOMPARE(guion().cajas().last().texto, aviso);
        guion().verificar();
        QCOMPARE(n.txtNrofact->text(), nota);
        QCOMPARE(n.txtnrocontrol->text(), control);
        QVERIFY(n.txtnrocontrol->text() != QStringLiteral("0"));
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'NC'"), 0);
    }

    // A failing read of the client's credit days is shown and the form opens all the same: the
    // source's own term gives the due date, the series and the lines are there.
    void apertura_con_dias_de_credito_ilegibles()
    {
        convertir_por_cantidades(presupuesto(d_));
        conexion().ejecutar("ALTER TABLE clientes DROP COLUMN credito");
        guion().esperar_mensaje("credito");
        FrmCerrarDoc f;
        guion().verificar();
        QCOMPARE(f.DTPVence->date(), kHoy.addDays(10));
        QVERIFY(f.cmbtipodoc->findText("FV") >= 0);
        QCOMPARE(f.fpGrid->rowCount(), 2);
    }

    // A purchase order turned into a delivery note whose series cannot be read: the list stays
    // empty with no box, and the order's lines are loaded all the same.
    void apertura_de_compra_con_series_ilegibles()
    {
        Conexion& c = conexion();
        compra_de_p1("OC", "B-4", 60, 0);
        for (const char* art : {"A1", "S1"})
            c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha, "
                       "dcto) VALUES ('OC', 'B-4', 'P1', ?, ?, 'A', 3, 10, 16, ?, 0)",
                       {QString::fromLatin1(art), QString::fromLatin1(art), kHoy});
        Traspaso& t = traspaso();
        t.documento_tipo = "OC";
        t.documento_numero = "B-4";
        t.documento_proveedor = "P1";
        contexto_menu().modo_consulta = 0;
        contexto_menu().compra_genera_nota = true;
        c.ejecutar("ALTER TABLE tipo_doc DROP COLUMN td_ne");
        FrmCerrarDoc f;
        contexto_menu().compra_genera_nota = false;
        guion().verificar();
        QCOMPARE(f.cmbtipodoc->count(), 0);
        QCOMPARE(f.fpGrid->rowCount(), 2);
        QCOMPARE(f.fpGrid->item(1, 0)->text(), QStringLiteral("S1"));
        QCOMPARE(f.fpGrid->item(1, 3)->text(), formatear_decimales(3));
    }

    // A purchase order turned into a receiving note: the list of receiving-note series shows
    // none chosen; the series the user picks (a click) takes its numbering at once.
    void apertura_de_compra_sin_serie_elegida()
    {
        compra_de_p1("OC", "B-5", 60, 0);
        Traspaso& t = traspaso();
        t.documento_tipo = "OC";
        t.documento_numero = "B-5";
        t.documento_proveedor = "P1";
        contexto_menu().modo_consulta = 0;
        contexto_menu().compra_genera_nota = true;
        FrmCerrarDoc f;
        contexto_menu().compra_genera_nota = false;
        const int nr = f.cmbtipodoc->findText("NR");
        QVERIFY(nr >= 0);
        QCOMPARE(f.cmbtipodoc->currentIndex(), -1);
        QCOMPARE(f.cmbtipodoc->currentText(), QString());
        elegir_en_lista(f.cmbtipodoc, nr);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.txtNrofact->isEnabled());
        QVERIFY(!f.txtnrocontrol->isEnabled());
    }

    void aprobacion_desde_el_formulario()
    {
        conexion().ejecutar(
            "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, td_nd, "
            "td_automatico, td_tamano, td_pago, td_ne, td_op) VALUES ('OP', 'Orden de Producción', '', -1, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1)");
        const int ps = presupuesto(d_);
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(ps);
        FrmAprobar f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Aprobar Documento"));
        QCOMPARE(f.cmdGuardar->text(), QStringLiteral("Guardar"));
        QCOMPARE(f.cmbtipodoc->currentText(), QStringLiteral("OP"));
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        // the quote's lines in the amount mask, the requisition and dollar reference hidden
        QCOMPARE(f.Lista->headerItem()->text(5), QStringLiteral("Subtotal"));
        QCOMPARE(f.Lista->columnCount(), 10);
        QVERIFY(f.Lista->isColumnHidden(8) && f.Lista->isColumnHidden(9));
        QCOMPARE(f.Lista->topLevelItem(0)->text(2), QStringLiteral("5,00"));
        QCOMPARE(f.Lista->topLevelItem(0)->text(7), QStringLiteral("580,00"));
        guion().esperar_mensaje("Debe seleccionar al menos un producto");
        f.cmdGuardar->click();
        f.Lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Generar la Orden de Producción?").esperar_mensaje("Proceso Completado");
        f.cmdGuardar->click();
        QCOMPARE(t.documento_tipo, QStringLiteral("OP"));
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa WHERE tipo_doc = 'OP' AND numero = 1"), QStringList{"S1|1"});

        // a series list that cannot be read is told, and the quote's lines are loaded all the same
        conexion().ejecutar("ALTER TABLE tipo_doc DROP COLUMN td_op");
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(ps);
        guion().esperar_mensaje();
        FrmAprobar sin_series;
        guion().verificar();
        QCOMPARE(sin_series.cmbtipodoc->count(), 0);
        QCOMPARE(sin_series.Lista->topLevelItemCount(), 2);
    }

    // The production order takes the quantity and price of a line as the list shows them in the
    // amount mask, and its totals are those of the lines it writes.
    void aprobacion_con_cantidades_de_la_lista()
    {
        conexion().ejecutar(
            "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, td_nd, "
            "td_automatico, td_tamano, td_pago, td_ne, td_op) VALUES ('OP', 'Orden de Producción', '', -1, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1)");
        const int ps = guardar_venta_prueba(QStringLiteral("PS"), {linea("S1", 1.2546, 7.996, "E", 0)});
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(ps);
        FrmAprobar f;
        QCOMPARE(f.Lista->topLevelItem(0)->text(2), QStringLiteral("1,25"));
        QCOMPARE(f.Lista->topLevelItem(0)->text(3), QStringLiteral("8,00"));
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Generar").esperar_mensaje("Proceso Completado");
        f.cmdGuardar->click();
        QCOMPARE(filas_ventas("SELECT codart, cantidad, cant_alm, precio FROM renventa WHERE tipo_doc = 'OP' AND numero = 1"),
                 QStringList{"S1|1.25|1.25|8"});
        QCOMPARE(filas_ventas("SELECT texcenta, subtotal, tiva, total FROM encventa WHERE tipo_doc = 'OP' AND numero = 1"),
                 QStringList{"10|0|0|10"});
    }

    void aprobacion_con_articulo_sustituido()
    {
        conexion().ejecutar(
            "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, td_nd, "
            "td_automatico, td_tamano, td_pago, td_ne, td_op) VALUES ('OP', 'Orden de Producción', '', -1, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1)");
        const int ps = presupuesto(d_);
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(ps);
        registrar_formulario("frmbArt", [] {
            auto* d = new QDialog;
            d->setObjectName("frmbArt");
            return d;
        });
        FrmAprobar f;
        // the search left without a choice changes nothing
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "frmbArt");
        f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
        QTest::keyClick(f.Lista, Qt::Key_Return);
        QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("A1"));
        QCOMPARE(f.Lista->topLevelItem(0)->checkState(0), Qt::Unchecked);
        // a chosen article replaces the line's and ticks it; quantity and price stay the quote's
        guion().responder_modal(
            [](QDialog&) {
                if (traspaso().busqueda_texto != QLatin1String("A1"))
                    return int(QDialog::Rejected);
                traspaso().busqueda_codigo = "S1";
                return int(QDialog::Accepted);
            },
            "frmbArt");
        QTest::keyClick(f.Lista, Qt::Key_Return);
        QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("S1"));
        QCOMPARE(f.Lista->topLevelItem(0)->checkState(0), Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Generar").esperar_mensaje("Proceso Completado");
        f.cmdGuardar->click();
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio FROM renventa WHERE tipo_doc = 'OP' AND numero = 1"),
                 QStringList{"S1|5|100"});
        QCOMPARE(filas_ventas("SELECT status FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}), QStringList{"PROCESADO"});
    }

    // Opened from the dispatch options the conversion shows its grid at once and keeps it; on the
    // purchase side it opens without a due date and registers nothing until one is chosen.
    void apertura_de_la_conversion()
    {
        const int ps = presupuesto(d_);
        Traspaso& t = traspaso();
        t.documento_tipo = "PS";
        t.documento_numero = QString::number(ps);
        t.documento_proveedor.clear();
        contexto_menu().modo_consulta = -1;
        bool grilla = false, avanzado = false;
        guion().responder_modal(
            [&](QDialog& dl) {
                auto* c = qobject_cast<FrmCerrarDoc*>(&dl);
                if (!c)
                    return int(QDialog::Rejected);
                dl.show();
                grilla = c->fpGrid->isVisible() && c->fpGrid->rowCount() == 2;
                avanzado = c->avanzado() && c->cmdAvanzado->isHidden();
                return int(QDialog::Rejected);
            },
            "FrmCerrarDoc");
        FrmDesOP opciones;
        opciones.Imgvta->click();
        guion().verificar();
        QVERIFY(grilla);
        QVERIFY(avanzado);

        contexto_menu().modo_consulta = 0;
        contexto_menu().compra_genera_nota = false;
        t.documento_proveedor = "P1";
        FrmCerrarDoc f;
        QCOMPARE(f.DTPVence->text().trimmed(), QString());
        f.cmbtipodoc->addItem("XC");
        f.cmbtipodoc->setCurrentText("XC");
        f.txtNrofact->setText("77");
        f.txtnrocontrol->setText("77");
        guion().esperar_mensaje("Debe especificar una fecha de vencimiento");
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(filas_ventas("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = 'XC'"), QStringList{"0"});
    }

    // The discount note's motives are the discount articles; "Motivo:" opens the article master and
    // reads them again, the first one chosen; the decree's label stays hidden with its list.
    void motivos_de_la_nota_de_descuento()
    {
        const int fv = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        conexion().ejecutar("UPDATE articulos SET descuento = ? WHERE codigo = 'S1'", {int(sesion().dialecto_verdadero)});
        Traspaso& t = traspaso();
        t.documento_tipo = "FV";
        t.documento_numero = QString::number(fv);
        t.nota_credito_devolucion = true;
        contexto_menu().modo_consulta = -1;
        registrar_formulario("FrmArt", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmArt");
            return d;
        });
        FrmGNCD f;
        QVERIFY(f.lblMod->isHidden() && f.cmbModalidad->isHidden());
        QCOMPARE(f.cmbMotivo->count(), 1);
        contexto_menu().refrescar_al_volver = true;
        guion().responder_modal(
            [](QDialog&) {
                // the user makes A1 a discount article too
                conexion().ejecutar("UPDATE articulos SET descuento = ? WHERE codigo = 'A1'", {int(sesion().dialecto_verdadero)});
                return int(QDialog::Accepted);
            },
            "FrmArt");
        QTest::mouseClick(f.Label1_5, Qt::LeftButton);
        guion().verificar();
        QVERIFY(!contexto_menu().refrescar_al_volver);
        QCOMPARE(f.cmbMotivo->count(), 2);
        QCOMPARE(f.cmbMotivo->currentIndex(), 0);
        QCOMPARE(f.cmbArt->count(), 2);

        // a motive typed by hand (Enter included) is the line's description; its article and tax
        // letter stay those of the motive last chosen from the list
        f.show();
        f.cmbMotivo->setCurrentIndex(1);
        const QString elegido = f.cmbArt->itemText(1);
        f.cmbMotivo->setFocus();
        f.cmbMotivo->lineEdit()->selectAll();
        QTest::keyClicks(f.cmbMotivo, "Pronto pago");
        QTest::keyClick(f.cmbMotivo, Qt::Key_Return);
        QCOMPARE(f.cmbMotivo->count(), 2);
        QCOMPARE(f.cmbMotivo->currentText(), QStringLiteral("Pronto pago"));
        f.txtSubtotal->setText("10");
        salir_de(f.txtSubtotal);
        f.cmbtipodoc->setCurrentText("NC");
        salir_de(f.cmbtipodoc);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma registrar la nota de crédito al documento FV").esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        const QString letra = elegido.left(1);
        QCOMPARE(filas_ventas("SELECT codart, desc_art, tipo_iva, porc_iva FROM renventa WHERE tipo_doc = 'NC'"),
                 QStringList{elegido.right(50).trimmed() + "|Pronto pago|" + letra + "|" + (letra == "E" ? "0" : "16")});
    }

    // The totals of the conversion and of the discount note are in the company's number format
    // (three decimals here; no digit before the comma under 1), and entering the note form's empty
    // discount amount writes ",00" into it.
    void totales_en_el_formato_de_la_empresa()
    {
        empresa().formato_numero = "###,###.000";
        convertir_por_cantidades(presupuesto(d_));
        Traspaso& t = traspaso();
        {
            FrmCerrarDoc c;
            QCOMPARE(c.txtSaldo->text(), QStringLiteral("6,000"));
            c.fpGrid->item(0, 4)->setText("0,5");
            QCOMPARE(c.txtProcesar->text(), QStringLiteral(",500"));
        }

        const int fv = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        conexion().ejecutar("UPDATE articulos SET descuento = ?, tipoiva = 'A' WHERE codigo = 'S1'", {int(sesion().dialecto_verdadero)});
        t.documento_tipo = "FV";
        t.documento_numero = QString::number(fv);
        t.nota_credito_devolucion = true;
        {
            FrmGNCD n;
            QCOMPARE(n.txtSubtotalDA->text(), QStringLiteral("100,000"));
            QCOMPARE(n.txttotalDA->text(), QStringLiteral("116,000"));
            n.txtpdcto->setText("12,5");
            salir_de(n.txtpdcto);
            QCOMPARE(n.txtpdcto->text(), QStringLiteral("12,500"));
            QCOMPARE(n.txtSubtotal->text(), QStringLiteral("12,500"));
            QCOMPARE(n.txtIva->text(), QStringLiteral("-2,000"));
            QCOMPARE(n.txtTotal->text(), QStringLiteral("-14,500"));
            // an IVA with a third decimal keeps it: 10,555 at 16 % is -1,689, the total -12,244
            n.txtpdcto->setText("10,555");
            salir_de(n.txtpdcto);
            QCOMPARE(n.txtSubtotal->text(), QStringLiteral("10,555"));
            QCOMPARE(n.txtIva->text(), QStringLiteral("-1,689"));
            QCOMPARE(n.txtTotal->text(), QStringLiteral("-12,244"));
        }

        t.nota_credito_modo = false;
        FrmGenNC g;
        g.txtDescuento->clear();
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(g.txtDescuento, &entra);
        QCOMPARE(g.txtDescuento->text(), QStringLiteral(",00"));
        g.txtDescuento->setText("-5,000");
        QApplication::sendEvent(g.txtDescuento, &entra);
        QCOMPARE(g.txtDescuento->text(), QStringLiteral("-5,000"));
    }

    void apertura_de_la_nota_data()
    {
        QTest::addColumn<bool>("venta");
        QTest::addColumn<bool>("credito");
        QTest::addColumn<QString>("auditada");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("refusada");
        QTest::addColumn<double>("tomada");
        QTest::addColumn<bool>("nombrada");
        QTest::addColumn<QString>("sede");
        // the sales form names a debit note before showing it; the fiscal-printer form and the
        // purchase side do not, so the form names it after loading; the house style adds the
        // user's branch to the caption before the entry is audited
        QTest::newRow("venta, crédito") << true << true << "Entró Nota de Crédito" << "Nota de Crédito" << "NC|NE|XN" << 1.0 << -1.0 << false
                                        << QString();
        QTest::newRow("venta, débito") << true << false << "Entró Nota de Crédito" << "Nota de Débito" << "ND|NE" << -1.0 << 1.0 << false
                                       << QString();
        QTest::newRow("venta, débito nombrada") << true << false << "Entró Nota de Débito" << "Nota de Débito" << "ND|NE" << -1.0 << 1.0
                                                << true << QString();
        QTest::newRow("compra, crédito") << false << true << "Entró Nota de Crédito" << "Nota de Crédito" << "DC" << 1.0 << -1.0 << false
                                         << QString();
        QTest::newRow("compra, débito") << false << false << "Entró Nota de Crédito" << "Nota de Débito" << "DD" << -1.0 << 1.0 << false
                                        << QString();
        QTest::newRow("venta, crédito, sede") << true << true << "Entró Nota de Crédito / Centro" << "Nota de Crédito / Centro" << "NC|NE|XN"
                                              << 1.0 << -1.0 << false << QStringLiteral("Centro");
        QTest::newRow("venta, débito, sede") << true << false << "Entró Nota de Crédito / Centro" << "Nota de Débito" << "ND|NE" << -1.0
                                             << 1.0 << false << QStringLiteral("Centro");
    }

    void apertura_de_la_nota()
    {
        QFETCH(bool, venta);
        QFETCH(bool, credito);
        QFETCH(QString, auditada);
        QFETCH(QString, titulo);
        QFETCH(QString, series);
        QFETCH(double, refusada);
        QFETCH(double, tomada);
        QFETCH(bool, nombrada);
        QFETCH(QString, sede);
        const QString sede_antes = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = sede;
        const auto volver = qScopeGuard([&] { sesion().usuario_sede_nombre = sede_antes; });
        // credit-note types that are not fiscal, one per side: only the sales side lists its own
        conexion().ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, "
                            "td_cc_iva_v, td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
                            "('XN', 'Nota interna', 'FV', -1, 0, 0, 0, '', '', -1, 0, -1, 0, 0, 0), "
                            "('XC', 'Nota interna', 'FC', 0, 0, 0, 0, '', '', -1, 0, -1, 0, 0, 0)");
        Traspaso& t = traspaso();
        t.documento_tipo = venta ? "FV" : "FC";
        t.documento_numero = "1";
        t.documento_proveedor = "P1";
        t.nota_credito_devolucion = credito;
        t.nota_credito_modo = false;
        contexto_menu().modo_consulta = venta ? -1 : 0;
        if (nombrada)
            fijar_titulo_proxima_nota(QStringLiteral("Nota de Débito"));
        FrmGenNC f;
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?", {auditada}), 1);
        QCOMPARE(f.windowTitle(), titulo);
        QStringList tipos;
        for (int i = 0; i < f.cmbtipodoc->count(); ++i)
            tipos << f.cmbtipodoc->itemText(i);
        tipos.sort();
        QCOMPARE(tipos.join(QLatin1Char('|')), series);
        // no due date until one is chosen
        QCOMPARE(f.DTPVence->text().trimmed(), QString());
        // the quantity keeps the note's sign: a number of the other sign is not taken
        QTableWidget* g = f.GridCompras;
        const double antes = a_numero(g->item(0, 4)->text());
        auto* d = qobject_cast<DelegadoCeldas*>(g->itemDelegate());
        const QModelIndex i = g->model()->index(0, 4);
        for (const double n : {refusada, tomada}) {
            g->edit(i);
            auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(i));
            QVERIFY(editor);
            editor->setText(formatear_decimales(n * 3, 2));
            d->setModelData(editor, g->model(), i);
            QCOMPARE(a_numero(g->item(0, 4)->text()), n == tomada ? tomada * 3 : antes);
        }
        // a note without a due date is not registered
        f.cmbtipodoc->setCurrentText(series.section(QLatin1Char('|'), 0, 0));
        salir_de(f.cmbtipodoc);
        f.txtNrofact->setText("7");
        f.txtnrocontrol->setText("00-7");
        guion().esperar_mensaje("Debe especificar una fecha de vencimiento");
        f.cmdAdd->click();
        QCOMPARE(contar_ventas(venta ? "SELECT COUNT(*) FROM encventa WHERE tipo_doc IN ('NC', 'ND')"
                                     : "SELECT COUNT(*) FROM enccompra WHERE tipo_doc IN ('DC', 'DD')"),
                 0);
    }

    void serie_y_base_islr_de_la_nota()
    {
        conexion().ejecutar("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                            "VALUES (91, 'Honorarios de prueba', 3, 0, 0)");
        conexion().ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, "
                            "td_cc_iva_v, td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
                            "('XD', 'Nota manual', 'FV', -1, -1, 0, -1, '', '', 0, -1, 0, 0, -1, 0)");
        nota_de_venta("1", false, false);
        FrmGenNC f;
        // the series works when the list is left, not when the program fills it or moves it
        QVERIFY(f.txtNrofact->text().isEmpty() && f.txtNrofact->isEnabled());
        f.cmbtipodoc->setCurrentText("ND");
        QVERIFY(f.txtNrofact->text().isEmpty() && f.txtNrofact->isEnabled());
        // a type numbered by hand empties the number box, keeps the control number and takes the focus to the number
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.DTPFecha));
        f.txtNrofact->setText("15");
        f.txtnrocontrol->setText("00-15");
        f.cmbtipodoc->setCurrentText("XD");
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QString());
        QVERIFY(f.txtNrofact->isEnabled());
        QCOMPARE(f.txtnrocontrol->text(), QStringLiteral("00-15"));
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.txtNrofact));
        f.txtNrofact->setText("15");
        f.cmbtipodoc->setCurrentText("ND");
        salir_de(f.cmbtipodoc);
        f.txtNrofact->setText("16");
        f.cmbtipodoc->setCurrentText("XD");
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QString());
        // a taxed line and an exempt one: a blank first ISLR base becomes the taxable base less the exempt amount, the second the taxable base
        f.GridCompras->item(0, 0)->setText("A1");
        f.GridCompras->setCurrentCell(0, 0);
        QTest::keyClick(f.GridCompras, Qt::Key_Return);
        // the down arrow past the amount gives the next row
        f.GridCompras->setCurrentCell(0, 8);
        QTest::keyClick(f.GridCompras, Qt::Key_Down);
        f.GridCompras->item(1, 0)->setText("S1");
        QTest::keyClick(f.GridCompras, Qt::Key_Return);
        QCOMPARE(f.txtexcento->text() + " " + f.txtSubtotal->text(), QStringLiteral("30,00 100,00"));
        elegir_en_lista(f.cmbISLR, f.cmbISLR->findData(91));
        salir_de(f.cmbISLR);
        QCOMPARE(f.txtISLRM->text(), QStringLiteral("70"));
        QCOMPARE(f.txtTISLR2->text(), QStringLiteral("2,1"));
        elegir_en_lista(f.cmbISLR2, f.cmbISLR2->findData(91));
        salir_de(f.cmbISLR2);
        QCOMPARE(f.txtISLRM2->text(), QStringLiteral("100"));
        QCOMPARE(f.txtTISLR3->text(), QStringLiteral("3"));
    }

    void nota_de_debito_tecleada()
    {
        conexion().ejecutar("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                            "VALUES (91, 'Honorarios de prueba', 3, 50, 2)");
        const int fv = guardar_venta_prueba("FV", {linea("A1", 1, 100, "A", 16, d_.almacen)});
        nota_de_venta(QString::number(fv), false, false);
        FrmGenNC f;
        f.DTPVence->setDate(f.DTPFecha->date());
        QCOMPARE(f.windowTitle(), QStringLiteral("Nota de Débito"));
        QCOMPARE(f.GridCompras->rowCount(), 1);
        // a code typed and left is not looked up; Enter on it is: the article fills the row with
        // the debit note's sign and the cursor moves on to its description; no row is added until
        // the down arrow asks for one
        f.GridCompras->setCurrentCell(0, 0);
        f.GridCompras->editItem(f.GridCompras->item(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(f.GridCompras->indexWidget(f.GridCompras->model()->index(0, 0)));
        QVERIFY(editor);
        QTest::keyClicks(editor, "A1");
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(f.GridCompras->item(0, 0)->text(), QStringLiteral("A1"));
        QVERIFY(f.GridCompras->item(0, 1)->text().isEmpty());
        f.GridCompras->setCurrentCell(0, 0);
        f.GridCompras->editItem(f.GridCompras->item(0, 0));
        editor = qobject_cast<QLineEdit*>(f.GridCompras->indexWidget(f.GridCompras->model()->index(0, 0)));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(f.GridCompras->rowCount(), 1);
        QCOMPARE(f.GridCompras->currentRow(), 0);
        QCOMPARE(f.GridCompras->currentColumn(), 1);
        QCOMPARE(f.GridCompras->item(0, 1)->text(), QStringLiteral("Artículo A1"));
        QCOMPARE(f.GridCompras->item(0, 4)->text(), QStringLiteral("1,00"));
        // the warehouse, cost-centre and IVA-letter cells are drop-down lists
        const QStringList almacenes = f.GridCompras->item(0, 2)->data(kRolListaCelda).toStringList();
        QVERIFY(almacenes.contains(QStringLiteral("Principal")) && almacenes.contains(QStringLiteral("Sucursal")));
        QCOMPARE(almacenes.first(), QString());
        QCOMPARE(f.GridCompras->item(0, 3)->data(kRolListaCelda).toStringList().value(0, QStringLiteral("-")), QString());
        QCOMPARE(f.GridCompras->item(0, 7)->data(kRolListaCelda).toStringList(),
                 (QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("116,00"));
        // Enter on a code whose row lost its description fills the row again
        f.GridCompras->item(0, 1)->setText(QString());
        f.GridCompras->setCurrentCell(0, 0);
        QTest::keyClick(f.GridCompras, Qt::Key_Return);
        QCOMPARE(f.GridCompras->item(0, 1)->text(), QStringLiteral("Artículo A1"));
        // an ISLR concept: the taxable base, its percentage, the subtrahend above the minimum
        elegir_en_lista(f.cmbISLR, f.cmbISLR->findData(91));
        salir_de(f.cmbISLR);
        QCOMPARE(f.txtISLRM->text(), QStringLiteral("100"));
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral("3"));
        QCOMPARE(f.txtStndo->text(), QStringLiteral("2"));
        QCOMPARE(f.txtTISLR2->text(), QStringLiteral("1"));
        // a typed base stays; under the minimum there is no subtrahend
        f.txtISLRM2->setText("40");
        elegir_en_lista(f.cmbISLR2, f.cmbISLR2->findData(91));
        salir_de(f.cmbISLR2);
        QCOMPARE(f.txtISLRM2->text(), QStringLiteral("40"));
        QCOMPARE(f.txtTotalISLR2->text(), QStringLiteral("1,2"));
        QCOMPARE(f.txtStndo2->text(), QStringLiteral("0"));
        QCOMPARE(f.txtTISLR3->text(), QStringLiteral("1,2"));
        // lookups that fail skip their own steps only: the typed base and the percentage shown
        // stay, and the amounts are worked out from them
        conexion().ejecutar("ALTER TABLE ret_islr RENAME TO ret_islr_fuera");
        conexion().ejecutar("ALTER TABLE ret_iva RENAME TO ret_iva_fuera");
        f.txtISLRM2->setText("50");
        salir_de(f.cmbISLR2);
        f.txtporcIVA->setText("75");
        salir_de(f.cmbIVA);
        conexion().ejecutar("ALTER TABLE ret_islr_fuera RENAME TO ret_islr");
        conexion().ejecutar("ALTER TABLE ret_iva_fuera RENAME TO ret_iva");
        QCOMPARE(f.txtISLRM2->text(), QStringLiteral("50"));
        QCOMPARE(f.txtporcISLR2->text(), QStringLiteral("3"));
        QCOMPARE(f.txtTotalISLR2->text(), QStringLiteral("1,5"));
        QCOMPARE(f.txtStndo2->text(), QStringLiteral("0"));
        QCOMPARE(f.txtTISLR3->text(), QStringLiteral("1,5"));
        QCOMPARE(f.txtporcIVA->text(), QStringLiteral("75"));
        QCOMPARE(f.txtTotalIVA->text(), QStringLiteral("12"));
        elegir_en_lista(f.cmbISLR2, 0);
        salir_de(f.cmbISLR2);
        elegir_en_lista(f.cmbISLR, 0);
        salir_de(f.cmbISLR);
        f.cmbtipodoc->setCurrentText("ND");
        salir_de(f.cmbtipodoc);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento ND").esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("ND"));
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio FROM renventa WHERE tipo_doc = 'ND' AND numero = 1"), QStringList{"A1|1|100"});
        QCOMPARE(filas_ventas("SELECT total, tipo_doca FROM encventa WHERE tipo_doc = 'ND' AND numero = 1"), QStringList{"116|FV"});
    }

    void importe_del_renglon_de_la_nota()
    {
        // letter A is at 12 % today and was at 16 % on the note's issue date
        conexion().ejecutar("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 12)", {QDate(2025, 3, 5)});
        conexion().ejecutar("UPDATE empresa SET var_iva = -1");
        const int fv = guardar_venta_prueba("FV", {linea("A1", 2, 100, "A", 16, d_.almacen)});
        conexion().ejecutar("UPDATE encventa SET fecha_emision = ? WHERE tipo_doc = 'FV'", {QDate(2025, 2, 28)});
        nota_de_venta(QString::number(fv), true, false);
        FrmGenNC f;
        QTableWidget* g = f.GridCompras;
        f.DTPFecha->setDate(QDate(2025, 3, 1));
        f.DTPVence->setDate(QDate(2025, 3, 1));
        auto importe = [g] { return g->item(0, 8)->text(); };
        // the article comes at today's rate; the totals take the issue date's
        g->item(0, 0)->setText("A1");
        g->setCurrentCell(0, 0);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(importe(), QStringLiteral("-112,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-116,00"));
        // leaving a cell of the row prices the line at the issue date
        g->setCurrentCell(0, 4);
        QCOMPARE(importe(), QStringLiteral("-116,00"));
        // an amount typed in column 9 stays while the cursor leaves it; the totals follow the lines
        g->setCurrentCell(0, 8);
        g->item(0, 8)->setText("-150,00");
        g->setCurrentCell(0, 4);
        QCOMPARE(importe(), QStringLiteral("-150,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-116,00"));
        // any other cell recomputes it
        g->item(0, 4)->setText("-2,00");
        QCOMPARE(importe(), QStringLiteral("-232,00"));
        // under the decree's transfer modality the line keeps the plain rate; the totals reduce it
        f.cmbModalidad->setCurrentIndex(1);
        g->setCurrentCell(0, 5);
        QCOMPARE(importe(), QStringLiteral("-232,00"));
        QCOMPARE(f.txtIva->text() + " " + f.txtTotal->text(), QStringLiteral("-26,00 -226,00"));
        // the registration's button prices every line again, here at the forced rate
        f.cmbtipodoc->setCurrentText("NC");
        salir_de(f.cmbtipodoc);
        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento NC")
            .esperar_mensaje("Proceso Completado");
        f.cmdIva7->click();
        QCOMPARE(filas_ventas("SELECT cantidad, porc_iva FROM renventa WHERE tipo_doc = 'NC'"), QStringList{"-2|7"});
        QCOMPARE(filas_ventas("SELECT subtotal, tiva, total FROM encventa WHERE tipo_doc = 'NC'"), QStringList{"-200|-14|-214"});
    }

    // A copied source paid by transfer under the decree: the note's first totals already take the
    // reduced rate of letter A from the source's base, while its lines keep the plain rate.
    void nota_copiada_con_el_decreto()
    {
        const int fv = guardar_venta_prueba("FV", {linea("A1", 2, 100, "A", 16, d_.almacen)});
        conexion().ejecutar("UPDATE encventa SET var_iva = 1 WHERE tipo_doc = 'FV' AND numero = ?", {fv});
        nota_de_venta(QString::number(fv), true, true);
        FrmGenNC f;
        QCOMPARE(f.cmbModalidad->currentIndex(), 1);
        QCOMPARE(f.GridCompras->item(0, 8)->text(), QStringLiteral("-232,00"));
        QCOMPARE(f.txtSubtotal->text() + " " + f.txtIva->text() + " " + f.txtTotal->text(), QStringLiteral("-200,00 -26,00 -226,00"));
    }

    void teclas_y_descuento_de_la_nota()
    {
        registrar_formulario("FrmArtDeta", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmArtDeta");
            return d;
        });
        conexion().ejecutar("UPDATE clientes SET descuento = 5 WHERE tipo = 'J' AND codigo = '301234567'");
        const int fv = guardar_venta_prueba("FV", {linea("A1", 2, 100, "A", 16, d_.almacen), linea("S1", 1, 30, "E", 0)});
        nota_de_venta(QString::number(fv), true, true);
        FrmGenNC f;
        f.DTPVence->setDate(f.DTPFecha->date());
        QCOMPARE(f.descuento_maximo_cliente(), 5.0);
        QTableWidget* g = f.GridCompras;
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-262,00"));
        // a percentage above the client's maximum is set back to it
        f.txtpdcto->setText("10");
        guion().esperar_mensaje("El descuento seleccionado es mayor a la ficha del cliente");
        QTest::mouseClick(f.findChild<QLabel*>("Label6"), Qt::LeftButton);
        QCOMPARE(f.txtpdcto->text(), QStringLiteral("5,00"));
        QCOMPARE(f.txtSubtotal->text(), QStringLiteral("-190,00"));
        f.txtpdcto->setText("0");
        f.validar_descuento();
        // Down past the amount of the last row adds a blank row; Up back onto a row with an
        // article keeps it, Up onto a row without one drops the last row (never one with an article)
        g->setCurrentCell(1, 8);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->currentRow(), 2);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->currentRow(), 1);
        g->item(1, 0)->setText(QString());
        g->setCurrentCell(2, 0);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->currentRow(), 1);
        g->item(1, 0)->setText("S1");
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->currentRow(), 0);
        g->setCurrentCell(1, 0);
        // F1 hands the row's lot, expiry, alert and dollar to the detail and writes them back
        guion().responder_modal(
            [](QDialog&) {
                Traspaso& t = traspaso();
                if (t.articulo_codigo != QLatin1String("S1"))
                    return int(QDialog::Rejected);
                t.lote_renglon = "L-3";
                t.vencimiento_renglon = "31/12/2026";
                t.recordatorio_renglon = 7;
                t.dolar_referencia_renglon = "2.5";
                return int(QDialog::Accepted);
            },
            "FrmArtDeta");
        QTest::keyClick(g, Qt::Key_F1);
        QCOMPARE(f.renglones()[1].lote, QStringLiteral("L-3"));
        QCOMPARE(a_fecha(f.renglones()[1].vencimiento), QDate(2026, 12, 31));
        QCOMPARE(f.renglones()[1].alerta, 7);
        QCOMPARE(f.renglones()[1].dolar, 2.5);
        // Delete removes the active row and the totals follow; the only row stays
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-232,00"));
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->rowCount(), 1);
        // Enter in the lines of the shown form registers nothing (no button takes it)
        f.show();
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(filas_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'NC'"), QStringList{"0"});
        // the registered note carries the detail of the rows kept
        f.cmbtipodoc->setCurrentText("NC");
        salir_de(f.cmbtipodoc);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento NC").esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa WHERE tipo_doc = 'NC'"), QStringList{"A1|-2"});
    }

    void nota_de_compra_desde_el_formulario()
    {
        Conexion& c = conexion();
        compra_de_p1("FC", "A-9", 100, 16);
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha, dcto) "
                   "VALUES ('FC', 'A-9', 'P1', 'A1', 'Artículo A1', 'A', 1, 100, 16, ?, 0)",
                   {kHoy});
        Traspaso& t = traspaso();
        t.documento_tipo = "FC";
        t.documento_numero = "A-9";
        t.documento_proveedor = "P1";
        t.nota_credito_devolucion = true;
        t.nota_credito_modo = true;
        contexto_menu().modo_consulta = 0;
        FrmGenNC f;
        f.DTPVence->setDate(f.DTPFecha->date());
        QVERIFY(!f.venta());
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-116,00"));
        f.cmbtipodoc->setCurrentText("DC");
        salir_de(f.cmbtipodoc);
        // a price or discount cell of a line that holds no number stops the registration after its
        // question, with the conversion error, nothing written; the empty rows below the lines have
        // left the grid by then, and the bad cell keeps what was typed
        for (const auto& [columna, malo] : {std::pair{5, ""}, std::pair{6, "abc"}}) {
            const QString antes = f.GridCompras->item(0, columna)->text();
            f.GridCompras->item(0, columna)->setText(QString::fromLatin1(malo));
            f.GridCompras->setRowCount(2);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento DC").esperar_mensaje(texto_tipos_no_coinciden());
            f.cmdAdd->click();
            guion().verificar();
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = 'DC'"), 0);
            QCOMPARE(f.GridCompras->rowCount(), 1);
            QCOMPARE(f.GridCompras->item(0, columna)->text(), QString::fromLatin1(malo));
            f.GridCompras->item(0, columna)->setText(antes);
        }
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Registrar el Documento DC").esperar_mensaje("Proceso Completado");
        f.cmdAdd->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(filas_ventas("SELECT numero, total, status FROM enccompra WHERE tipo_doc = 'DC'"), QStringList{"1|-116|CANCELADO"});
        QCOMPARE(filas_ventas("SELECT status, tipo_doca FROM enccompra WHERE tipo_doc = 'FC'"), QStringList{"CANCELADO|DC"});
        // the purchase side leaves the keys on the source
        QCOMPARE(t.documento_tipo, QStringLiteral("FC"));
    }
};

MORVEL_TEST_DB(PruebaFrmConversion)

#include "prueba_frm_conversion.moc"
