// The document-type editor and the import of types, and the numbering counters window.

#include "config/contadores_config.h"
#include "config/frm_corr.h"
#include "config/frm_tipo_doc.h"
#include "config/tipos_doc_config.h"
#include "core/ajustes_empresa.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "tests/config/empresa_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QTreeWidgetItem* linea(QTreeWidget* lista, const QString& tipo) {
    for (int i = 1; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == tipo) return lista->topLevelItem(i);
    return nullptr;
}

}  // namespace

class PruebaTiposDoc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void editor() {
        EmpresaConfig e;
        e.conceder("06.004");
        e.conexion().ejecutar("INSERT INTO campus (cam_id, cam_des) VALUES (3, 'Centro'), (7, 'Oriente')");
        auto f = std::make_unique<FrmTipoDoc>();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Tipo de Documentos'"), 1);
        QCOMPARE(f->Lista->topLevelItemCount(), 11);  // "(Nuevo)" and the ten default types
        QVERIFY(f->chkCom->isChecked());
        // right after opening "Tamaño" and "Max. Items" are empty: the save fails and writes nothing
        const int al_abrir = e.contar("SELECT COUNT(*) FROM tipo_doc");
        f->txtTipoDoc->setText("FY");
        guion().esperar_mensaje("No coinciden los tipos: \"Tamaño\" no es un número");
        f->guardar();
        guion().verificar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc"), al_abrir);
        // "(Nuevo)" with only a description: the save checks nothing and stores a type whose code is empty
        f->elegir(f->Lista->topLevelItem(0));
        QCOMPARE(f->txtNroControl->text(), QStringLiteral("0"));
        QVERIFY(f->chkCom->isChecked());
        f->txtDesc->setText("Sin código");
        f->guardar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = '' AND td_desc = 'Sin código' AND td_com = -1 AND "
                          "td_venta = 0 AND td_nro_control = 0 AND td_tamano = 0 AND td_ml = 0"),
                 1);
        const int tipos = e.contar("SELECT COUNT(*) FROM tipo_doc");

        // a new type: flags stored as -1, listed as "1", branch by id
        f->txtTipoDoc->setText("FX");
        f->txtDesc->setText("Factura de Exportación");
        f->chkVenta->setChecked(true);
        f->chkFiscal->setChecked(true);
        f->cmbSucursal->setCurrentIndex(f->cmbSucursal->findData(7));
        f->txtNroControl->clear();  // an empty control number saves 0
        f->txtTp->setText("0");     // the save cleared "Tamaño" and "Max. Items", which must hold numbers
        f->txtLineas->setText("0");
        f->guardar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc"), tipos + 1);
        QCOMPARE(e.contar("SELECT td_venta FROM tipo_doc WHERE td_tipo = 'FX'"), -1);
        QCOMPARE(e.contar("SELECT td_com FROM tipo_doc WHERE td_tipo = 'FX'"), -1);
        QCOMPARE(e.contar("SELECT td_inventario FROM tipo_doc WHERE td_tipo = 'FX'"), 0);
        QCOMPARE(e.contar("SELECT campus FROM tipo_doc WHERE td_tipo = 'FX'"), 7);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                          {QStringLiteral("Registró Tipo de Documentos FX Factura de Exportación")}),
                 1);
        QTreeWidgetItem* fx = linea(f->Lista, "FX");
        QVERIFY(fx);
        QCOMPARE(fx->text(3), QStringLiteral("1"));
        QCOMPARE(fx->text(24), QStringLiteral("7"));
        QCOMPARE(f->txtTipoDoc->text(), QString());  // the fields were cleared

        // loading it selects its branch; saving it unchanged updates it and inserts nothing
        f->elegir(fx);
        QCOMPARE(f->cmbSucursal->currentData().toInt(), 7);
        QVERIFY(f->chkFiscal->isChecked());
        f->guardar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc"), tipos + 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó Tipo de Documentos FX%'"), 1);

        // the account look-up: a choice fills the box, leaving without one empties it
        guion().responder_modal([](QDialog&) { traspaso().busqueda_codigo = "2.1.03"; return int(QDialog::Accepted); }, "FrmBusAsi");
        QTest::keyClick(f->txtIvaV, Qt::Key_Return);
        QCOMPARE(f->txtIvaV->text(), QStringLiteral("2.1.03"));
        f->txtIvaC->setText("9.9");
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "FrmBusAsi");
        QTest::keyClick(f->txtIvaC, Qt::Key_F4);
        QCOMPARE(f->txtIvaC->text(), QString());

        // the control number is stored as typed, back or forward
        QString fv = "FV";
        QCOMPARE(tomar_nro_control_tipo_doc(fv), 1);
        QCOMPARE(tomar_nro_control_tipo_doc(fv), 2);
        f->cargar_lista_tipos_doc();
        f->elegir(linea(f->Lista, "FV"));
        QCOMPARE(f->txtNroControl->text(), QStringLiteral("2"));
        f->txtNroControl->setText("1");
        f->guardar();
        QCOMPARE(e.contar("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 1);
        f->elegir(linea(f->Lista, "FV"));
        f->txtNroControl->setText("500");
        f->guardar();
        QCOMPARE(e.contar("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"), 500);

        // deleting: a question first; a type named by a print layout stays
        e.conexion().ejecutar("INSERT INTO tipo_doc_pers (tipo_doc, tipo_mov, descripcion, sistema, juridico, resaltada) VALUES ('NE', 1, 'Fecha', 0, 0, 0)");
        f->Lista->setCurrentItem(linea(f->Lista, "NE"));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el documento?");
        guion().esperar_mensaje();
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'NE'"), 1);
        f->Lista->setCurrentItem(linea(f->Lista, "FX"));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el documento?");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'FX'"), 0);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó el documento FX'"), 1);
        // a deletion only clears the fields: no branch chosen, "Usa Puerto Com" unchecked
        QCOMPARE(f->cmbSucursal->currentIndex(), -1);
        QVERIFY(!f->chkCom->isChecked());
        // "(Nuevo)" names no type: nothing is removed, the audit row says what was asked
        const int antes = e.contar("SELECT COUNT(*) FROM tipo_doc");
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el documento?");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc"), antes);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó el documento (Nuevo)'"), 1);

        // without the delete right only the message
        e.conceder("06.004", true);
        f->Lista->setCurrentItem(linea(f->Lista, "PS"));
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'PS'"), 1);
    }

    // After a deletion no branch item is chosen: the save fails saying so until a line is chosen.
    // A text longer than its column is refused by the save, with nothing written; a control
    // number stored Null is an empty cell.
    void guardar_sin_sucursal_y_textos() {
        EmpresaConfig e;
        e.conceder("06.004");
        e.conexion().ejecutar("UPDATE tipo_doc SET td_nro_control = NULL WHERE td_tipo = 'FV'");
        auto f = std::make_unique<FrmTipoDoc>();
        QCOMPARE(linea(f->Lista, "FV")->text(4), QString());
        f->elegir(linea(f->Lista, "FV"));
        QCOMPARE(f->txtNroControl->text(), QString());

        f->Lista->setCurrentItem(linea(f->Lista, "PS"));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el documento?");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(f->cmbSucursal->currentIndex(), -1);
        f->txtTipoDoc->setText("FY");
        f->txtTp->setText("0");
        f->txtLineas->setText("0");
        guion().esperar_mensaje("No hay ningún elemento seleccionado");
        f->guardar();
        guion().verificar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'FY'"), 0);

        f->elegir(f->Lista->topLevelItem(0));
        f->txtTipoDoc->setText("FY");
        f->txtDesc->setText(QString(51, u'D'));
        QCOMPARE(f->txtDesc->text().size(), 51);
        guion().esperar_mensaje("admite 50 caracteres");
        f->guardar();
        guion().verificar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'FY'"), 0);
        QCOMPARE(f->txtDesc->text().size(), 51);  // the fields stay as they were
        f->txtDesc->setText("Factura Y");
        f->guardar();
        QCOMPARE(e.contar("SELECT campus FROM tipo_doc WHERE td_tipo = 'FY' AND td_desc = 'Factura Y'"), 0);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc WHERE td_tipo = 'FY'"), 1);
    }

    // F4 in "Tamaño" takes the printer's paper size when the set-up returns: the type's paper when
    // confirmed, the printer's own when cancelled.
    void tamano_del_papel() {
        EmpresaConfig e;
        e.conceder("06.004");
        e.conexion().ejecutar("UPDATE tipo_doc SET td_tamano = 9 WHERE td_tipo = 'FV'");
        impresora_actual().setPageSize(QPageSize(QPageSize::Letter));
        traspaso().documento_tipo = "FV";
        auto f = std::make_unique<FrmTipoDoc>();
        guion().responder_impresora(false);
        QTest::keyClick(f->txtTp, Qt::Key_F4);
        QCOMPARE(f->txtTp->text(), QStringLiteral("1"));
        guion().responder_impresora(true);
        QTest::keyClick(f->txtTp, Qt::Key_F4);
        QCOMPARE(f->txtTp->text(), QStringLiteral("9"));
    }
};

class PruebaCorrelativos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void ventana_correlativos() {
        EmpresaConfig e;
        e.conceder("06.003");
        e.conexion().ejecutar("UPDATE cy_correlativos SET numcompra = '0000041', cornroi = 12, comping = '0000007'");
        auto f = std::make_unique<FrmCorr>();
        QCOMPARE(f->txtCom->text(), QStringLiteral("0000041"));
        QCOMPARE(f->txtGruart->text(), QStringLiteral("001"));
        QCOMPARE(f->txtCompIVA->text(), QStringLiteral("12"));
        QVERIFY(f->chkAut->isChecked());  // stored -1 counts as on
        QVERIFY(!f->chkPro->isChecked());

        // a voucher counter that is not a whole number is refused, nothing written
        f->txtPro->setText("PRV000");
        f->txtCompIVA->setText("doce");
        guion().esperar_mensaje("\"Nro. Comp IVA\" debe ser un número entero");
        f->guardar();
        QCOMPARE(e.texto("SELECT codpro FROM cy_correlativos"), QStringLiteral("0000000"));

        // any other text is stored as typed, a counter set back (below 0 too); a new supplier mask and
        // income vouchers switched off
        f->txtCom->setText("0000040");
        f->txtCompIVA->setText("-11");
        f->txtComprI->setText("N/A");
        f->chkPro->setChecked(true);
        f->guardar();
        QCOMPARE(e.texto("SELECT codpro FROM cy_correlativos"), QStringLiteral("PRV000"));
        QCOMPARE(e.contar("SELECT cornroi FROM cy_correlativos"), -11);
        QCOMPARE(e.contar("SELECT pro_aut FROM cy_correlativos"), 1);
        QCOMPARE(siguiente_correlativo("comping"), QStringLiteral("N/A"));
        QCOMPARE(siguiente_correlativo("numcompra"), QStringLiteral("0000041"));
        QCOMPARE(empresa().empresa_pro_aut, QStringLiteral("1"));
        QCOMPARE(empresa().empresa_codpro, QStringLiteral("PRV000"));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Modificó Correlativos'"), 1);

        // an empty table: the save creates the row
        e.conexion().ejecutar("DELETE FROM cy_correlativos");
        f->cargar();
        QCOMPARE(f->txtCom->text(), QString());
        f->txtCom->setText("0000001");
        f->chkPro->setChecked(false);
        f->guardar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM cy_correlativos"), 1);
        QCOMPARE(empresa().empresa_pro_aut, QStringLiteral("0"));

        // read-only rights
        e.conceder("06.003", true);
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        f->guardar();
    }
};

MORVEL_TEST_DB(PruebaTiposDoc)
MORVEL_TEST_DB(PruebaCorrelativos)

#include "prueba_tipos_doc.moc"
