// Withholding concepts, voided voucher numbers and the declaration date of a client's IVA
// withholding: the rules and the windows' wiring.

#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/traspaso_pagos.h"
#include "core/traspaso.h"
#include "core/traspaso_retenciones.h"
#include "core/ui/formularios.h"
#include "taxes/comprobante_pn.h"
#include "taxes/frm_comp_pn.h"
#include "taxes/frm_ret_lote.h"
#include "taxes/frm_ret_trab.h"
#include "taxes/frm_retenciones.h"
#include "taxes/registro_impuestos.h"
#include "taxes/retenciones.h"
#include "tests/config/empresa_config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QTreeWidgetItem* fila(QTreeWidget* l, const QString& texto) {
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == texto) return l->topLevelItem(i);
    return nullptr;
}

}  // namespace

class PruebaRetenciones : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        usar_empresa_iniciada();
        registrar_formularios_impuestos();
    }
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void revisiones_de_un_concepto() {
        const struct {
            const char *desc, *porc, *monto, *mensaje;
        } casos[] = {
            {"", "1", "0", "Debe colocar un concepto de retención"},
            {" ", "", "0", "Debe colocar un %(0-100) de retención"},
            {"Honorarios", "abc", "0", "Debe colocar % entre (0-100)"},
            {"Honorarios", "150", "", "Debe colocar un monto de retención"},
            {"Honorarios", "3,5", "x1", "Debe colocar solo valores númericos en el monto de retención "},
            {"Honorarios", "150", "1.000,50", ""},  // a rate over 100 is accepted
        };
        for (const auto& c : casos)
            QCOMPARE(validar_concepto_retencion(QString::fromUtf8(c.desc), QString::fromUtf8(c.porc), QString::fromUtf8(c.monto)),
                     QString::fromUtf8(c.mensaje));
    }

    // The window works on the kind's table: new, change by id, the subtrahend that is not a
    // number saved as 0, the audit rows, and a read-only user refused.
    void conceptos_por_tipo() {
        EmpresaConfig e;
        e.conceder("06.005");
        const int iva_antes = e.contar("SELECT COUNT(*) FROM ret_iva");
        contexto_menu().permiso_retenciones = -1;
        auto f = std::make_unique<FrmRetenciones>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Retenciones ISLR"));
        QCOMPARE(f->Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QCOMPARE(f->Lista->topLevelItemCount(), 1 + e.contar("SELECT COUNT(*) FROM ret_islr"));

        f->txtDesc->setText("Fletes PJ");
        f->txtPorc->setText("3,5");
        f->txtMonto->setText("100");
        f->txtStndo->setText("abc");
        f->txtccC->setText("2.1.01");
        f->txtCodFiscal->setText("071");
        f->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_islr WHERE ret_descripcion = 'Fletes PJ' AND ret_porc = 3.5 AND "
                          "ret_min_monto = 100 AND ret_stndo = 0 AND ret_cc_cpra = '2.1.01' AND ret_cod_fiscal = '071'"),
                 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_iva"), iva_antes);
        QVERIFY(f->txtDesc->text().isEmpty());
        QCOMPARE(f->id_retencion, 0);
        // the concepts carry the list's picture, "(Nuevo)" none
        QVERIFY(f->Lista->topLevelItem(0)->icon(0).isNull());
        QVERIFY(!f->Lista->topLevelItem(f->Lista->topLevelItemCount() - 1)->icon(0).isNull());
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Retenciones ISLR Fletes PJ' AND "
                          "ta_modulo = 'Movimientos'"),
                 1);

        // change by id
        QTreeWidgetItem* it = fila(f->Lista, "Fletes PJ");
        QVERIFY(it);
        f->elegir(it);
        QCOMPARE(f->txtPorc->text(), QStringLiteral("3,5"));
        QVERIFY(f->id_retencion > 0);
        const int id = f->id_retencion;
        f->txtPorc->setText("5");
        f->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_islr WHERE ret_id = ? AND ret_porc = 5", {id}), 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_islr WHERE ret_descripcion = 'Fletes PJ'"), 1);
        // "(Nuevo)" then a save inserts again
        f->elegir(f->Lista->topLevelItem(0));
        QCOMPARE(f->id_retencion, 0);
        f->txtDesc->setText("Fletes PJ");
        f->txtPorc->setText("1");
        f->txtMonto->setText("0");
        f->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_islr WHERE ret_descripcion = 'Fletes PJ'"), 2);

        // a concept stored without a rate nor a minimum shows them empty, and its save then asks for them
        e.conexion().ejecutar("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_min_monto, ret_stndo) VALUES ('Sin tasa', NULL, NULL, 2.5)");
        f->cargar_lista_retenciones();
        QTreeWidgetItem* sin_tasa = fila(f->Lista, "Sin tasa");
        QVERIFY(sin_tasa);
        QCOMPARE(sin_tasa->text(1), QString());
        QCOMPARE(sin_tasa->text(6), QString());
        QCOMPARE(sin_tasa->text(7), QStringLiteral("2,5"));
        f->elegir(sin_tasa);
        guion().esperar_mensaje("Debe colocar un %(0-100) de retención");
        f->cmdAdd->click();
        f->txtPorc->setText("1");
        guion().esperar_mensaje("Debe colocar un monto de retención");
        f->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_islr WHERE ret_descripcion = 'Sin tasa' AND ret_porc IS NULL"), 1);
        f->elegir(f->Lista->topLevelItem(0));

        // the IVA side lists only its own table
        contexto_menu().permiso_retenciones = 0;
        auto iva = std::make_unique<FrmRetenciones>();
        QCOMPARE(iva->windowTitle(), QStringLiteral("Retenciones IVA"));
        QVERIFY(!fila(iva->Lista, "Fletes PJ"));
        QCOMPARE(iva->Lista->topLevelItemCount(), 1 + iva_antes);

        // read-only rights refuse even a new concept
        e.conceder("06.005", true);
        iva->txtDesc->setText("75 %");
        iva->txtPorc->setText("75");
        iva->txtMonto->setText("0");
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        iva->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_iva"), iva_antes);

        // the account lookup: no choice empties the box
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        QString buscado;
        guion().responder_modal(
            [&buscado](QDialog&) {
                buscado = traspaso().busqueda_texto;
                return int(QDialog::Rejected);
            },
            "FrmBusAsi");
        f->txtccC->setText("2.1");
        f->txtccC->setFocus();
        QTest::keyClick(f->txtccC, Qt::Key_Return);
        QCOMPARE(buscado, QStringLiteral("2.1"));
        QVERIFY(f->txtccC->text().isEmpty());
    }

    // Voided numbers: one kind per window, today's date by default, the same number twice, a
    // change that keeps the kind, and deletion after the question.
    void retenciones_anuladas() {
        EmpresaConfig e;
        e.conexion().ejecutar("DELETE FROM ret_anuladas");
        fijar_reloj(QDateTime(QDate(2025, 4, 9), QTime(9, 0)));
        contexto_menu().permiso_retenciones = 0;
        auto f = std::make_unique<FrmRetAnu>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Retenciones Anuladas IVA"));
        guion().esperar_mensaje("Debe colocar un concepto de retención");
        f->txtnro->setText("20250400000007");
        f->cmdAdd->click();  // no reason
        f->txtmotivo->setText("Error de impresión");
        f->cmdAdd->click();
        f->txtnro->setText("20250400000007");
        f->txtmotivo->setText("Repetido");
        f->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_anuladas WHERE ra_numero = '20250400000007' AND ra_tipo = 0 AND ra_fecha = ?",
                          {QDate(2025, 4, 9)}),
                 2);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Retenciones Anuladas IVA 20250400000007'"),
                 2);
        QCOMPARE(f->Lista->topLevelItem(1)->text(1), QStringLiteral("09/04/2025"));

        contexto_menu().permiso_retenciones = -1;
        auto islr = std::make_unique<FrmRetAnu>();
        QCOMPARE(islr->windowTitle(), QStringLiteral("Retenciones Anuladas ISLR"));
        QCOMPARE(islr->Lista->topLevelItemCount(), 1);
        islr->txtnro->setText("77");
        islr->txtmotivo->setText("Anulado");
        islr->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_anuladas WHERE ra_numero = '77' AND ra_tipo = -1"), 1);

        // change: the date and reason follow, the kind stays
        f->elegir(f->Lista->topLevelItem(1));
        QCOMPARE(f->DtpFecha->date(), QDate(2025, 4, 9));
        f->DtpFecha->setDate(QDate(2025, 3, 31));
        f->txtnro->setText("20250300000001");
        f->cmdAdd->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_anuladas WHERE ra_numero = '20250300000001' AND ra_tipo = 0 AND ra_fecha = ?",
                          {QDate(2025, 3, 31)}),
                 1);

        // delete: "(Nuevo)" does nothing, No keeps the row, Yes deletes it
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QTreeWidgetItem* uno = fila(f->Lista, "20250300000001");
        f->Lista->setCurrentItem(uno);
        guion().responder_pregunta(Respuesta::No, "¿Confirma eliminar el comprobante 20250300000001?");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_anuladas"), 3);
        f->Lista->setCurrentItem(fila(f->Lista, "20250300000001"));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el comprobante 20250300000001?");
        guion().esperar_mensaje("Proceso realizado con Éxito!!");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM ret_anuladas"), 2);
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
    }

    // Declaration mode: the sales document of the handed type and number gets the date; an
    // unsaved one keeps it for its save and is told so; a number that is not one reads as 0.
    void fecha_de_declaracion() {
        EmpresaConfig e;
        e.conceder("01.001");
        Conexion& c = e.conexion();
        c.ejecutar("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero IN (0, 4501)");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('J', 'C1', 'Cliente Uno', -1, 'C1')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_dec_iva) VALUES ('FV', 4501, 'J', 'C1', ?)",
                   {QDate(2025, 1, 10)});
        Traspaso& t = traspaso();
        t.fecha_declaracion = QDate(2025, 1, 10);
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("4501");
        {
            FrmFDec f;
            QCOMPARE(f.windowTitle(), QStringLiteral("Fecha de Declaración de Retención IVA"));
            QCOMPARE(f.Label1->text(), QStringLiteral("Fecha Comprobante:"));
            QCOMPARE(f.DTPFecha->date(), QDate(2025, 1, 10));
            f.DTPFecha->setDate(QDate(2025, 2, 15));
            // No: the same success message, nothing written, the date as it was
            guion().responder_pregunta(Respuesta::No, "¿Desea Actualizar la fecha de declaración de la retención de IVA?");
            guion().esperar_mensaje("Proceso completado con Éxito!!");
            f.cmdAdd->click();
            QCOMPARE(t.fecha_declaracion.toDate(), QDate(2025, 1, 10));
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(e.contar("SELECT COUNT(*) FROM encventa WHERE numero = 4501 AND fecha_dec_iva = ?", {QDate(2025, 2, 15)}), 0);
            QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó la fecha de declaración%'"), 0);
        }
        {
            FrmFDec f;
            f.DTPFecha->setDate(QDate(2025, 2, 15));
            guion().responder_pregunta(Respuesta::Si, "¿Desea Actualizar la fecha de declaración de la retención de IVA?");
            guion().esperar_mensaje("Proceso completado con Éxito!!");
            f.cmdAdd->click();
        }
        QCOMPARE(t.fecha_declaracion.toDate(), QDate(2025, 2, 15));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 4501 AND fecha_dec_iva = ?",
                          {QDate(2025, 2, 15)}),
                 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                          "'Actualizó la fecha de declaración de la retención de IVA 15/02/2025 Factura FV 4501'"),
                 1);

        // a document not saved yet (its number box says so): nothing written, the date kept
        t.documento_numero = QStringLiteral("Nuevo");
        {
            FrmFDec f;
            f.DTPFecha->setDate(QDate(2025, 3, 1));
            guion().responder_pregunta(Respuesta::Si, "¿Desea Actualizar la fecha de declaración de la retención de IVA?");
            guion().esperar_mensaje("Proceso completado con Éxito!!");
            f.cmdAdd->click();
        }
        QCOMPARE(t.documento_numero, QStringLiteral("0"));
        QCOMPARE(t.fecha_declaracion.toDate(), QDate(2025, 3, 1));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM encventa WHERE fecha_dec_iva = ?", {QDate(2025, 3, 1)}), 0);
        // the audit row names the number read as 0 all the same
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                          "'Actualizó la fecha de declaración de la retención de IVA 01/03/2025 Factura FV 0'"),
                 1);

        // closing mode: No ends with the success message and no closing row
        t.fecha_declaracion = QVariant();
        const int cierres = e.contar("SELECT COUNT(*) FROM cierre_adm");
        {
            FrmFDec f;
            QCOMPARE(f.windowTitle(), QStringLiteral("Cierre Administrativo"));
            f.DTPFecha->setDate(QDate(2025, 4, 30));
            guion().responder_pregunta(Respuesta::No, "¿Desea crear el cierre administrativo con fecha 30/04/2025?");
            guion().esperar_mensaje("Proceso completado con Éxito!!");
            f.cmdAdd->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QVERIFY(t.fecha_declaracion.isNull());
        QCOMPARE(e.contar("SELECT COUNT(*) FROM cierre_adm"), cierres);
        t.fecha_declaracion = QDate(2025, 3, 1);

        // read-only rights: refused, the dialog stays
        e.conceder("01.001", true);
        FrmFDec f;
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        f.cmdAdd->click();
        QCOMPARE(f.result(), 0);
    }

    // Workers' withholdings: the worker found by the search, a save that adds and one that
    // changes the row of the same day, the settlement lines, the certificate's hand-over and the
    // deletion after the question.
    void retenciones_de_trabajadores() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (41, 'Ana', 'Paz')");
        fijar_reloj(QDateTime(QDate(2025, 4, 9), QTime(9, 0)));
        guardar_ajuste("Corvina", "RegCf", "cf", "007");
        for (const char* n : {"FrmBusAsi", "FrmIngEgr"})
            registrar_formulario(QString::fromLatin1(n), [n] {
                auto* d = new QDialog;
                d->setObjectName(QString::fromLatin1(n));
                return d;
            });
        auto f = std::make_unique<FrmRetTrab>();
        QVERIFY(!f->Frame1->isEnabled());
        QCOMPARE(f->cmbTrab->count(), 1);
        f->elegir(f->Lista->topLevelItem(0));
        QVERIFY(f->Frame1->isEnabled());
        QCOMPARE(f->TxtCf->text(), QStringLiteral("007"));
        guion().esperar_mensaje("Debe especificar un código de trabajador");
        f->cmdGuardar->click();

        int tipo = 0;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("41");
                return int(QDialog::Accepted);
            },
            "FrmBusAsi");
        f->txtCodigo->setText("Ana");
        QTest::keyClick(f->txtCodigo, Qt::Key_Return);
        QCOMPARE(tipo, 10);
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("41"));
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Ana Paz"));
        f->txtMonto->setText("1.000,50");
        f->txtPorc->setText("3");
        f->TxtCf->setText("002");
        f->cmdGuardar->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_retencion WHERE id_trab = 41 AND monto = 1000.5 AND porc = 3 AND cod_fiscal = '002'"), 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Ana Paz fecha 09/04/2025 Monto1.000,50 % 3'"), 1);
        QCOMPARE(leer_ajuste("Corvina", "RegCf", "cf").toString(), QStringLiteral("002"));
        QVERIFY(!f->Frame1->isEnabled());
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        QCOMPARE(f->Lista->topLevelItem(1)->text(0), QStringLiteral("Ana Paz"));
        QCOMPARE(f->Lista->topLevelItem(1)->text(5), QStringLiteral("09/04/2025"));

        // the same worker and day: the row changes
        f->elegir(f->Lista->topLevelItem(1));
        QVERIFY(!f->txtCodigo->isEnabled());
        f->txtMonto->setText("2000");
        f->cmdGuardar->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_retencion WHERE id_trab = 41"), 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_retencion WHERE monto = 2000"), 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó Ana Paz fecha 09/04/2025 Monto2000 %'"), 1);

        // settlement: the pay and the withholding as two lines of the expense voucher
        f->elegir(f->Lista->topLevelItem(1));
        std::vector<QVariantMap> lineas;
        guion().responder_modal(
            [&lineas](QDialog&) {
                lineas = contexto_menu().retenciones_documento;
                return int(QDialog::Rejected);
            },
            "FrmIngEgr");
        f->cmdRegistrar->click();
        QCOMPARE(lineas.size(), std::size_t(3));
        QCOMPARE(lineas[0].value("descripcion").toString(), QStringLiteral("Sueldo Nómina "));
        QCOMPARE(lineas[0].value("monto").toDouble(), 2000.0);
        QCOMPARE(lineas[1].value("descripcion").toString(), QStringLiteral("Retención"));
        QCOMPARE(lineas[1].value("monto").toDouble(), -60.0);
        QCOMPARE(traspaso().banco_desde_asiento, short(0));

        // the certificate gets the worker, date and amounts
        QString beneficiario;
        double abril = 0;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& cp = static_cast<FrmCompPN&>(d);
                beneficiario = cp.hoja().texto(3, 20);
                abril = cp.hoja().numero(3, 32);
                return int(QDialog::Rejected);
            },
            "FrmCompPN");
        f->cmdImprimir->click();
        QCOMPARE(beneficiario, QStringLiteral("Ana Paz"));
        QCOMPARE(abril, 60.0);
        QCOMPARE(traspaso().trabajador_id, 41);
        QCOMPARE(traspaso().fecha_reporte_hasta, QDate(2025, 4, 9));
        QCOMPARE(traspaso_retenciones().retencion_trabajador_porcentaje, 3.0);

        // delete: No keeps the row, Yes removes it
        f->Lista->setCurrentItem(f->Lista->topLevelItem(1));
        guion().responder_pregunta(Respuesta::No, "¿Confirma eliminar la retención del trabajador Ana Paz?");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_retencion"), 1);
        f->Lista->setCurrentItem(f->Lista->topLevelItem(1));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar la retención del trabajador Ana Paz?");
        QTest::keyClick(f->Lista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_retencion"), 0);
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Ana Paz fecha 09/04/2025 Monto%'"), 1);
    }
    // A client's voucher on several sales documents: the grid by mode, the amounts withheld by
    // the concept, the checks, and one transaction for every document.
    void retencion_de_cliente_en_lote() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero IN (801, 802)");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, juridico, codcli) VALUES ('J', 'C1', 'Cliente Uno', -1, 'C1')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, subtotal, tiva, total) VALUES "
                   "('FV', 801, 'J', 'C1', 1000, 160, 1160), ('FV', 802, 'J', 'C1', 500, 80, 580)");
        c.ejecutar("INSERT INTO ret_iva (ret_descripcion, ret_porc, ret_min_monto, ret_stndo) VALUES ('Setenta y cinco', 75, 0, 0)");
        const int iva = static_cast<int>(c.ultimo_id());
        c.ejecutar("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_min_monto, ret_stndo) VALUES ('Servicios', 2, 0, 0)");
        const int islr = static_cast<int>(c.ultimo_id());
        traspaso_pagos().pagos_seleccionados = {{"FV", "801"}, {"FV", "999"}, {"FV", "802;580"}, {"", ""}};

        // IVA: the totals until a concept is chosen, then 75 % of the IVA
        contexto_menu().permiso_retenciones = 0;
        {
            FrmRetLote f;
            QCOMPARE(f.windowTitle(), QStringLiteral("Retenciones IVA"));
            QCOMPARE(f.hoja().filas(), 2);  // 999 does not exist
            QCOMPARE(f.hoja().numero(5, 1), 1160.0);
            guion().esperar_mensaje("Debe especificar una retención");
            f.cmdAceptar->click();
            f.cmbISLR->setCurrentIndex(f.cmbISLR->findData(iva));
            f.cargar_datos_ret();
            QCOMPARE(f.hoja().numero(5, 1), 120.0);
            QCOMPARE(f.hoja().numero(5, 2), 60.0);
            guion().esperar_mensaje("Debe especificar una fecha de declaración");
            f.cmdAceptar->click();
            f.DtpFecha->setDate(QDate(2025, 6, 3));
            f.txtNroComp->setText("   ");
            guion().esperar_mensaje("Debe especificar un nro de comprobante de rentención");
            f.cmdAceptar->click();
            f.txtNroComp->setText("20250600000123");
            guion().responder_pregunta(Respuesta::Si, "¿Confirma registrar la información suministrada?");
            f.cmdAceptar->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(e.contar("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero IN (801, 802) AND ret_iva = ? AND "
                          "porc_ret_iva = 75 AND nro_comp_iva = '20250600000123' AND fecha_iva >= ? AND fecha_iva < ?",
                          {iva, QDate(2025, 6, 3), QDate(2025, 6, 4)}),
                 2);

        // ISLR: "Monto" holds the subtotal, each document gets its own amount withheld
        contexto_menu().permiso_retenciones = -1;
        FrmRetLote f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Retenciones ISLR"));
        QCOMPARE(f.hoja().numero(4, 2), 500.0);
        QCOMPARE(f.hoja().numero(5, 2), 0.0);
        f.cmbISLR->setCurrentIndex(f.cmbISLR->findData(islr));
        f.cargar_datos_ret();
        f.DtpFecha->setDate(QDate(2025, 6, 4));
        f.txtNroComp->setText("ISLR-9");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma registrar la información suministrada?");
        f.cmdAceptar->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 801 AND total_islr = 20 AND "
                          "porc_ret_islr = 2 AND nro_comp_islr = 'ISLR-9'"),
                 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'FV' AND numero = 802 AND total_islr = 10 AND ret_islr = ?",
                          {islr}),
                 1);

        // a failure on the second document leaves the first unchanged
        std::vector<DocumentoRetencionLote> docs(2);
        docs[0].tipo = "FV";
        docs[0].numero = "801";
        docs[1].tipo = "FV";
        docs[1].numero = "802";
        if (c.es_sqlite())
            c.ejecutar("CREATE TRIGGER tr_falla_venta BEFORE UPDATE ON encventa WHEN NEW.numero = 802 BEGIN SELECT RAISE(ABORT, 'no'); END");
        else
            c.ejecutar("CREATE TRIGGER tr_falla_venta BEFORE UPDATE ON encventa FOR EACH ROW BEGIN IF NEW.numero = 802 THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, registrar_retencion_lote(c, false, iva, 50, QDate(2025, 7, 1), "OTRO", docs));
        c.ejecutar("DROP TRIGGER tr_falla_venta");
        QCOMPARE(e.contar("SELECT COUNT(*) FROM encventa WHERE nro_comp_iva = 'OTRO'"), 0);
    }
    // The worker's certificate: the year up to the date accumulates month by month; the month
    // mode shows the amounts handed by the opener and the stored tax of the month as total.
    void comprobante_persona_natural() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, rif, direccion) VALUES (42, 'Luis', 'Mar', 'V-9', 'Calle 1')");
        for (const auto& [fecha, monto, porc] : {std::tuple{QDate(2025, 1, 15), 1000.0, 1.0}, std::tuple{QDate(2025, 3, 10), 2000.0, 2.0},
                                                 std::tuple{QDate(2025, 5, 2), 500.0, 1.0}})
            c.ejecutar("INSERT INTO trab_retencion (id_trab, fecha, monto, porc, cod_fiscal) VALUES (42, ?, ?, ?, '001')",
                       {QDateTime(fecha, QTime(0, 0)), monto, porc});
        Hoja h;
        disenar_comprobante_pn(h);
        DatosComprobantePN d;
        d.trabajador = 42;
        d.fecha = QDate(2025, 3, 31);
        d.anual = true;
        QCOMPARE(llenar_comprobante_pn(c, h, d), QDate(2025, 1, 1));
        QCOMPARE(h.texto(3, 20), QStringLiteral("Luis Mar"));
        QCOMPARE(h.texto(2, 25), QStringLiteral("31/03/2025"));
        QCOMPARE(h.texto(1, 28), QStringLiteral("Año 2025"));
        const double esperado[][4] = {{1000, 10, 1000, 10}, {0, 0, 0, 0}, {2000, 40, 3000, 50}};
        for (int m = 0; m < 3; ++m)
            for (int col = 0; col < 4; ++col) QCOMPARE(h.numero(col + 2, 29 + m), esperado[m][col]);
        QCOMPARE(h.tipo(2, 30), TipoCelda::Vacia);
        QCOMPARE(h.tipo(2, 33), TipoCelda::Vacia);  // May is after the date
        QCOMPARE(h.numero(5, 41), 50.0);

        d.anual = false;
        d.monto = 700;
        d.porcentaje = 3;
        QCOMPARE(llenar_comprobante_pn(c, h, d), QDate(2025, 3, 1));
        QCOMPARE(h.tipo(2, 29), TipoCelda::Vacia);
        QCOMPARE(h.numero(2, 31), 700.0);
        QCOMPARE(h.numero(3, 31), 21.0);
        QCOMPARE(h.numero(5, 41), 40.0);

        // no worker: only the heading, the agent and the year
        Hoja vacia;
        disenar_comprobante_pn(vacia);
        d.trabajador = 0;
        llenar_comprobante_pn(c, vacia, d);
        QVERIFY(vacia.texto(3, 20).isEmpty());
        QCOMPARE(vacia.texto(1, 28), QStringLiteral("Año 2025"));
    }
};

MORVEL_TEST_DB(PruebaRetenciones)
#include "prueba_retenciones.moc"
