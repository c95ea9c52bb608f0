// One ISLR withholding over several purchase documents: the figures, the document that receives
// it, the voucher number taken with the counter in one transaction, and the window's checks.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/entorno.h"
#include "core/traspaso.h"
#include "taxes/frm_islr_m.h"
#include "taxes/islr_varios.h"
#include "tests/config/empresa_config.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

class PruebaIslrVarios : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    // The amount withheld as the amount mask shows it (its decimals, halves away from zero), the
    // subtrahend deducted from that.
    void cifras() {
        const struct {
            double base, porc, stndo, minimo;
            const char* mascara;
            double retenido, total;
        } casos[] = {
            {1000, 3, 0, 1000, "###,###.00", 30, 30},            // the minimum itself is withheld
            {999.99, 3, 0, 1000, "###,###.00", 0, 0},            // under it nothing
            {500, 2, 25, 0, "###,###.00", 10, -15},              // a subtrahend larger than the amount
            {333.33, 1.5, 0, 0, "###,###.00", 5, 5},             // 4.99995 shown as 5,00
            {100.05, 2.5, 0, 0, "###,###.00", 2.5, 2.5},         // 2.50125
            {123.456, 1, 0.001, 0, "###,###.000", 1.235, 1.234},  // 1.23456 with three decimals
            {1234.5678, 1, 0, 0, "###,###.0000", 12.3457, 12.3457},
        };
        for (const auto& c : casos) {
            const CifrasIslr r = cifras_islr_varios(c.base, c.porc, c.stndo, c.minimo, QString::fromLatin1(c.mascara));
            QCOMPARE(r.retenido, c.retenido);
            QVERIFY2(std::abs(r.total - c.total) < 1e-9, c.mascara);
        }
    }

    void aplicar_desde_la_ventana() {
        EmpresaConfig e;
        e.conceder("01.002");
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_cod_fiscal, ret_min_monto, ret_stndo) "
                   "VALUES ('Servicios PJ', 2, '053', 100, 5)");
        const int concepto = static_cast<int>(c.ultimo_id());
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('PX', 'Equis', 'J', '1')");
        const QDate marzo(2025, 3, 5);
        for (const auto& [numero, subtotal, comp] : {std::tuple{"9", 600.0, ""}, std::tuple{"10", 400.0, ""},
                                                     std::tuple{"11", 50.0, "0000000003"}})
            c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, subtotal, fecha_emision, fecha_declaracion, nro_comp_islr, "
                       "total_islr, porc_ret_islr, ret_stndo, fecha_islr) VALUES ('FC', ?, 'PX', ?, ?, ?, ?, 7, 1, 0, ?)",
                       {QString::fromLatin1(numero), subtotal, marzo, marzo, QString::fromLatin1(comp), QDate(2025, 3, 1)});
        c.ejecutar("UPDATE enccompra SET ret_islr = ? WHERE numero = '11' AND codprov = 'PX'", {concepto});
        c.ejecutar("UPDATE cy_correlativos SET cornroc = 3");
        fijar_reloj(QDateTime(QDate(2025, 3, 20), QTime(9, 0)));
        traspaso().documento_proveedor = QStringLiteral("PX");
        auto f = std::make_unique<FrmIslrM>();
        QCOMPARE(f->CmbMes->currentText(), QStringLiteral("Marzo"));
        QVERIFY(f->fecha_vacia());
        // the frame "Seleccione" holds its boxes without captions of their own
        const auto* marco = f->CmbMes->parentWidget();
        QCOMPARE(qobject_cast<const QGroupBox*>(marco)->title(), QStringLiteral("Seleccione"));
        QVERIFY(marco->findChildren<QLabel*>().isEmpty());
        // leaving the concept box loads its rate; Enter there moves on to the next control
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->cmbIslr->setCurrentIndex(f->cmbIslr->findData(concepto));
        emit f->cmbIslr->activated(f->cmbIslr->currentIndex());  // choosing an item alone loads nothing
        QVERIFY(f->txtporcISLR->text().isEmpty());
        f->cmbIslr->setFocus();
        QTest::keyClick(f->cmbIslr, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != f->cmbIslr);
        QCOMPARE(f->txtporcISLR->text(), formatear_numero(2, empresa().formato_numero));
        QCOMPARE(f->txtStndo->text(), formatear_numero(5, empresa().formato_numero));
        f->cmbIslr->setCurrentIndex(-1);

        // with the vouchers: the one already given is loaded into the form
        f->chkRet->setChecked(true);
        f->cmdVer->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 3);
        QCOMPARE(f->txtComprobante->text(), QStringLiteral("0000000003"));
        QCOMPARE(f->cmbIslr->currentText(), QStringLiteral("Servicios PJ"));
        QCOMPARE(f->DtpFecha->date(), QDate(2025, 3, 1));
        // without them: two documents, the voucher box emptied
        f->chkRet->setChecked(false);
        f->cmdVer->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        QVERIFY(f->txtComprobante->text().isEmpty());
        QCOMPARE(f->txtporcISLR->text(), formatear_numero(2, empresa().formato_numero));

        // nothing checked: the base is under the minimum
        f->DtpFecha->setDate(QDate(2025, 3, 20));
        guion().esperar_mensaje("Verifique el total de la retención");
        f->cmdConfirmar->click();
        // an older voucher date than the newest one is refused
        f->chktodos->click();
        QCOMPARE(f->txtISLRM->text(), formatear_numero(1000, empresa().formato_numero));
        QCOMPARE(f->txtTotalIslr->text(), formatear_numero(15, empresa().formato_numero));
        f->DtpFecha->setDate(QDate(2025, 2, 28));
        guion().esperar_mensaje("Ya existen comprobantes de ISLR mayores a la fecha seleccionada, ultima fecha 01/03/2025");
        f->cmdConfirmar->click();
        f->DtpFecha->setDate(QDate(2025, 3, 1));  // the same day passes
        QCOMPARE(f->Lista->topLevelItem(0)->text(1), QStringLiteral("9"));
        // a percentage typed that is not a number stops after the question, nothing written
        const QString porcentaje = f->txtporcISLR->text();
        f->txtporcISLR->setText("dos");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Generar La retención de ISLR a los documentos seleccionados?");
        guion().esperar_mensaje("No coinciden los tipos ");
        f->cmdConfirmar->click();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM enccompra WHERE codprov = 'PX' AND nro_comp_islr = '0000000004'"), 0);
        QCOMPARE(e.texto("SELECT cornroc FROM cy_correlativos").toInt(), 3);
        QVERIFY(f->isVisible());
        f->txtporcISLR->setText(porcentaje);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Generar La retención de ISLR a los documentos seleccionados?");
        guion().esperar_mensaje("Proceso realizado con Éxito");
        f->cmdConfirmar->click();

        // numbers compare as text: 9 is listed first and receives the whole withholding; 10 only
        // the voucher and date
        QCOMPARE(e.contar("SELECT COUNT(*) FROM enccompra WHERE numero = '9' AND codprov = 'PX' AND total_islr = 1000 AND "
                          "porc_ret_islr = 2 AND ret_stndo = 5 AND ret_islr = ? AND nro_comp_islr = '0000000004'",
                          {concepto}),
                 1);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM enccompra WHERE numero = '10' AND codprov = 'PX' AND total_islr = 7 AND "
                          "porc_ret_islr = 1 AND nro_comp_islr = '0000000004' AND fecha_islr >= ? AND fecha_islr < ?",
                          {QDate(2025, 3, 1), QDate(2025, 3, 2)}),
                 1);
        QCOMPARE(e.texto("SELECT cornroc FROM cy_correlativos").toInt(), 4);
    }

    // A typed voucher number is written as typed and leaves the counter alone; a failing update
    // leaves no document changed and the counter where it was.
    void numero_escrito_y_fallo() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('PY', 'Ye', 'J', '2')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, subtotal, nro_comp_islr) VALUES ('FC', '1', 'PY', 100, ''), "
                   "('FC', '2', 'PY', 100, '')");
        c.ejecutar("UPDATE cy_correlativos SET cornroc = 8");
        AplicacionIslr a;
        a.proveedor = "PY";
        a.documentos = {{"FC", "1"}, {"FC", "2"}};
        a.concepto = 1;
        a.porcentaje = 3;
        a.base = 200;
        a.fecha = QDate(2025, 5, 2);
        a.comprobante = "X-77";
        QCOMPARE(aplicar_islr_varios_documentos(c, a), QStringLiteral("X-77"));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM enccompra WHERE codprov = 'PY' AND nro_comp_islr = 'X-77'"), 2);
        QCOMPARE(e.texto("SELECT cornroc FROM cy_correlativos").toInt(), 8);

        a.comprobante.clear();
        a.documentos = {{"FC", "1"}, {"FC", "2"}};
        c.ejecutar("UPDATE enccompra SET nro_comp_islr = '' WHERE codprov = 'PY'");
        // the second update fails: a trigger refuses it
        if (c.es_sqlite())
            c.ejecutar("CREATE TRIGGER tr_falla BEFORE UPDATE ON enccompra WHEN NEW.numero = '1' BEGIN SELECT RAISE(ABORT, 'no'); END");
        else
            c.ejecutar("CREATE TRIGGER tr_falla BEFORE UPDATE ON enccompra FOR EACH ROW BEGIN IF NEW.numero = '1' THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, aplicar_islr_varios_documentos(c, a));
        c.ejecutar("DROP TRIGGER tr_falla");
        QCOMPARE(e.contar("SELECT COUNT(*) FROM enccompra WHERE codprov = 'PY' AND nro_comp_islr <> ''"), 0);
        QCOMPARE(e.texto("SELECT cornroc FROM cy_correlativos").toInt(), 8);
    }
};

MORVEL_TEST_DB(PruebaIslrVarios)
#include "prueba_islr_varios.moc"
