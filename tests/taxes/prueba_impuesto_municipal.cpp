// Municipal tax lines of a document: the checks of a save in their order, sales lines typed
// with the customer's voucher, purchase lines numbered in sequence whatever was typed, changes,
// the refusal of a posted line (and its release when the entry is undone), and deletion.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/contexto_menu.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/hoja/hoja.h"
#include "taxes/frm_imp_mun.h"
#include "taxes/frm_islr2.h"
#include "taxes/registro_impuestos.h"
#include "taxes/impuesto_municipal.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList filas(const QString& sql) {
    QStringList r;
    Recordset rs;
    rs.abrir(sql);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList c;
        for (int i = 0; i < rs.cantidad_campos(); ++i) c << (rs.campo(i).isNull() ? QStringLiteral("~") : rs.campo(i).toString());
        r << c.join(u'|');
    }
    return r;
}

LineaImpuestoMunicipal linea(int concepto, double base, double porc, double stndo, const QString& comprobante = {}) {
    LineaImpuestoMunicipal l;
    l.imp_ret = concepto;
    l.imp_base = base, l.imp_porc = porc, l.imp_stndo = stndo;
    l.imp_nro_comp = comprobante;
    l.imp_fecha = QDate(2025, 5, 6);
    return l;
}

}  // namespace

class PruebaImpuestoMunicipal : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        fijar_reloj(QDateTime(QDate(2025, 5, 20), QTime(9, 0)));
        conexion().ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                                           "VALUES (901, 'Actividad comercial', 1.5, 0, 0), (902, 'Servicios', 0.5, 0, 2)"));
        guion().reiniciar();
    }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
        empresa_.reset();
    }

    void comprobaciones_en_su_orden() {
        struct Caso {
            LineaImpuestoMunicipal l;
            double total;
            const char* mensaje;
        };
        LineaImpuestoMunicipal contabilizada = linea(901, 100, 1, 0);
        contabilizada.nro_asi = QStringLiteral("  A-9 ");
        const Caso casos[] = {
            {linea(0, 0, 0, 0), 0, "Total del impuesto es INVALIDO"},  // nothing chosen yet
            {linea(901, 0, 1, 0), 5, "SubTotal del impuesto es INVALIDO"},
            {linea(901, 100, 0, 0), 5, "Porcentaje del impuesto es INVALIDO"},
            {linea(0, 100, 1, 0), 1, "Debe seleccionar un impuesto"},
            {contabilizada, 1, "impuesto contabilizado no puede ser modificado"},
            {linea(901, 100, 1, 5), -4, ""},  // a subtrahend above the tax: a negative total is accepted
        };
        for (const Caso& c : casos) QCOMPARE(validar_impuesto_municipal(c.l, c.total), QString::fromUtf8(c.mensaje));
        QCOMPARE(linea(901, 1000.5, 1.5, 0).total(), 15.01);  // 15.0075 rounded
        QCOMPARE(linea(902, 100, 0.5, 2).total(), -1.5);
    }

    void lineas_de_una_venta() {
        const DocumentoImpuestoMunicipal doc{true, QStringLiteral("FV"), QStringLiteral("12"), QString()};
        LineaImpuestoMunicipal a = linea(901, 1000, 1.5, 0, QStringLiteral("C-77"));
        a.imp_lae = true;
        LineaImpuestoMunicipal b = linea(901, 200, 1.5, 1, QStringLiteral("C-78"));  // the same concept twice
        guardar_impuesto_municipal(doc, a);
        guardar_impuesto_municipal(doc, b);
        LineaImpuestoMunicipal otra = linea(902, 50, 1, 0, QStringLiteral("X"));
        guardar_impuesto_municipal({true, QStringLiteral("FV"), QStringLiteral("13"), QString()}, otra);
        QCOMPARE(filas(QStringLiteral("SELECT imp_td, imp_nro, imp_nro_fc, imp_codprov, imp_ret, imp_nro_comp, imp_lae, nro_asi "
                                      "FROM imp_mun ORDER BY imp_id")),
                 (QStringList{"FV|12|~|~|901|C-77|-1|~", "FV|12|~|~|901|C-78|0|~", "FV|13|~|~|902|X|0|~"}));

        std::vector<LineaImpuestoMunicipal> l = cargar_impuestos_documento(doc);
        QCOMPARE(int(l.size()), 2);
        QCOMPARE(l[0].descripcion, QStringLiteral("Actividad comercial"));
        QCOMPARE(l[0].total(), 15.0);
        QCOMPARE(l[0].imp_fecha, QDate(2025, 5, 6));
        QVERIFY(l[0].imp_lae);
        QCOMPARE(l[1].total(), 2.0);

        // changed: the document columns stay, the typed voucher is stored
        l[1].imp_ret = 902, l[1].imp_porc = 2, l[1].imp_nro_comp = QStringLiteral("C-79");
        guardar_impuesto_municipal(doc, l[1]);
        QCOMPARE(filas(QStringLiteral("SELECT imp_td, imp_nro, imp_ret, imp_porc, imp_nro_comp FROM imp_mun WHERE imp_id = ") +
                       QString::number(l[1].imp_id)),
                 QStringList{"FV|12|902|2|C-79"});

        // The posted mark is the dialog's check, on the line it shows (the table above): the save
        // and the deletion write what the dialog holds, a row posted since it was read included.
        conexion().ejecutar(QStringLiteral("UPDATE imp_mun SET nro_asi = 'AS-1' WHERE imp_id = ?"), {l[0].imp_id});
        l[0].imp_base = 1;
        guardar_impuesto_municipal(doc, l[0]);
        QCOMPARE(filas(QStringLiteral("SELECT imp_base FROM imp_mun WHERE nro_asi = 'AS-1'")), QStringList{"1"});
        eliminar_impuesto_municipal(l[0].imp_id);
        QCOMPARE(int(cargar_impuestos_documento(doc).size()), 1);
        // a row already gone: nothing changes and nothing is refused
        l[0].imp_base = 5;
        guardar_impuesto_municipal(doc, l[0]);
        eliminar_impuesto_municipal(l[0].imp_id);
        QCOMPARE(int(cargar_impuestos_documento(doc).size()), 1);
    }

    void comprobantes_de_compra_en_secuencia() {
        const DocumentoImpuestoMunicipal f1{false, QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P001")};
        const DocumentoImpuestoMunicipal f2{false, QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P002")};
        // a sales voucher with a large number does not count among the purchase numbers
        LineaImpuestoMunicipal venta = linea(901, 10, 1, 0, QStringLiteral("99999"));
        guardar_impuesto_municipal({true, QStringLiteral("FV"), QStringLiteral("1"), QString()}, venta);
        LineaImpuestoMunicipal a = linea(901, 1000, 1.5, 0, QStringLiteral("tecleado"));
        LineaImpuestoMunicipal b = linea(902, 400, 0.5, 0);
        LineaImpuestoMunicipal c = linea(901, 300, 1.5, 0);
        guardar_impuesto_municipal(f1, a);
        guardar_impuesto_municipal(f1, b);
        guardar_impuesto_municipal(f2, c);
        QCOMPARE(a.imp_nro_comp, QStringLiteral("00001"));
        QCOMPARE(c.imp_nro_comp, QStringLiteral("00003"));
        QCOMPARE(filas(QStringLiteral("SELECT imp_td, imp_nro, imp_nro_fc, imp_codprov, imp_nro_comp FROM imp_mun "
                                      "WHERE imp_codprov <> '' ORDER BY imp_id")),
                 (QStringList{"FC|~|A-100|P001|00001", "FC|~|A-100|P001|00002", "FC|~|A-100|P002|00003"}));
        // the same document number of another supplier is another document
        QCOMPARE(int(cargar_impuestos_documento(f1).size()), 2);
        QCOMPARE(int(cargar_impuestos_documento(f2).size()), 1);
        // an existing purchase line keeps the number the dialog holds
        b.imp_nro_comp = QStringLiteral("00002-B");
        guardar_impuesto_municipal(f1, b);
        QCOMPARE(filas(QStringLiteral("SELECT imp_nro_comp FROM imp_mun WHERE imp_id = ") + QString::number(b.imp_id)),
                 QStringList{"00002-B"});
    }

    // The dialog on a purchase: a save before any row is chosen is refused, "(Nuevo)" offers the
    // subtotal, the concept fills percentage, subtrahend and total, the save numbers the voucher
    // and lists the line; a stored line is shown back and deleted after the question.
    void dialogo_de_una_compra() {
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FC");
        t.documento_numero = QStringLiteral("A-1");
        t.documento_proveedor = QStringLiteral("P001");
        t.subtotal_documento = 2000;
        contexto_menu().modo_consulta = 0;
        FrmImpMun f;
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QVERIFY(!f.Frame1->isEnabled());
        guion().esperar_mensaje(QStringLiteral("Total del impuesto es INVALIDO"));
        f.guardar();  // the button itself sits in the disabled frame

        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 0);
        QVERIFY(f.Frame1->isEnabled());
        QCOMPARE(f.txtSubtotalI->text(), QStringLiteral("2.000,00"));
        QCOMPARE(f.txtId->text(), QStringLiteral("0"));
        f.cmbISLR->setCurrentIndex(f.cmbISLR->findData(902));
        emit f.cmbISLR->activated(f.cmbISLR->currentIndex());
        QCOMPARE(f.txtporcISLR->text(), QStringLiteral(",5000"));
        QCOMPARE(f.txtstrndo->text(), QStringLiteral("2"));
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral("8,00"));
        f.txtstrndo->setText(QStringLiteral("3"));
        salir_de(f.txtstrndo);
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral("7,00"));
        f.txtNroComp->setText(QStringLiteral("tecleado"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la información suministrada?"));
        f.cmdAdd->click();
        QCOMPARE(filas(QStringLiteral("SELECT imp_td, imp_nro_fc, imp_codprov, imp_ret, imp_base, imp_porc, imp_stndo, imp_nro_comp "
                                      "FROM imp_mun")),
                 QStringList{"FC|A-1|P001|902|2000|0.5|3|00001"});
        QCOMPARE(guion().cajas().constLast().titulo, sesion().titulo_informacion);
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(1)->text(0), QStringLiteral("Servicios"));
        QCOMPARE(f.Lista->topLevelItem(1)->text(1), QStringLiteral("20/05/2025"));  // today, the new line's date
        QCOMPARE(f.txtSubtotalI->text(), QString());  // cleared for a new line

        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(1), 0);
        QCOMPARE(f.txtNroComp->text(), QStringLiteral("00001"));
        QCOMPARE(f.txtporcISLR->text(), QStringLiteral("0,5"));  // in the regional form
        QCOMPARE(f.txtstrndo->text(), QStringLiteral("3"));
        QCOMPARE(f.txtTotalISLR->text(), QStringLiteral("7,00"));
        // the stored line saved again as it was shown keeps its figures
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la información suministrada?"));
        f.cmdAdd->click();
        QCOMPARE(filas(QStringLiteral("SELECT imp_base, imp_porc, imp_stndo, imp_nro_comp FROM imp_mun")),
                 QStringList{"2000|0.5|3|00001"});
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(1), 0);
        // "Imprimir" opens the municipal voucher of the number shown, for the document's supplier
        registrar_formularios_impuestos();
        conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P001', 'J', '7', 'PROV')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion, "
                                           "fecha_islr2, total) VALUES ('FC', 'A-1', 'P001', ?, ?, ?, 2320)"),
                            {QDate(2025, 5, 6), QDate(2025, 5, 6), QDate(2025, 5, 6)});
        int lineas = -1;
        double retenido = 0;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& v = static_cast<FrmISLR2&>(d);
                lineas = v.lineas();
                retenido = v.hoja().numero(9, 21);
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmISLR2"));
        f.cmdImp->click();
        guion().verificar();
        QCOMPARE(traspaso().retencion_porcentaje, QStringLiteral("00001"));
        QCOMPARE(lineas, 1);
        QCOMPARE(retenido, 7.0);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma eliminar el impuesto?"));
        f.cmdEli->click();
        QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM imp_mun")), QStringList{"1"});
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el impuesto?"));
        f.cmdEli->click();
        QCOMPARE(guion().cajas().constLast().titulo, sesion().titulo_informacion);
        QCOMPARE(filas(QStringLiteral("SELECT COUNT(*) FROM imp_mun")), QStringList{"0"});
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
    }
};

MORVEL_TEST_DB(PruebaImpuestoMunicipal)
#include "prueba_impuesto_municipal.moc"
