// The note form on a company with a fiscal printer: a return note opened on an invoice copies its
// lines, is registered with one unit returned, goes through the fiscal print window to the
// software printer (its own outcome, not one left by an earlier print) and hands the note's key
// back to the opener.
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "fiscal/frm_imp_fiscal.h"
#include "fiscal/frm_vtas_d.h"
#include "fiscal/registro_fiscal.h"
#include "sales/acciones_venta.h"
#include "sales/documento_mostrado.h"
#include "sales/frm_gen_nc.h"
#include "sales/registro_ventas.h"
#include "tests/fiscal/datos_fiscales.h"
#include "tests/support/vistas_prueba.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::fiscal;

namespace {

const QDate kDia(2030, 5, 14);

// María Gómez and her invoice FV 1 of the day: 20 taxable, 3,20 IVA, 23,20 in all.
void factura_del_dia(int numcontrol = 0)
{
    cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("María Gómez"), QStringLiteral("C001"));
    Venta v;
    v.emision = kDia;
    v.numcontrol = numcontrol;
    v.subtotal = 20;
    v.tiva = 3.2;
    v.total = 23.2;
    venta(v);
}

}  // namespace

class PruebaNotaFiscal : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup()
    {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void nota_de_credito_impresa()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(1);
        registrar_formularios_fiscal();
        fijar_reloj(QDateTime(kDia, QTime(9, 0)));
        factura_del_dia(7);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET total_islr = 0, total_islr2 = 0, porc_ret_iva = 0"));
        linea(QStringLiteral("FV"), 1, QStringLiteral("A-01"), QStringLiteral("TORNILLO"), QStringLiteral("A"), 16, 2, 10);
        conexion().ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, -1, -1)"), {QDate(2030, 5, 31)});
        conexion().ejecutar(QStringLiteral("DELETE FROM iva"));
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16)"));

        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("1");
        t.nota_credito_devolucion = true;
        t.nota_credito_modo = true;
        t.fiscal_estado = -1;  // left by an earlier print
        contexto_menu().modo_consulta = -1;
        FrmGenNC f;
        f.DTPVence->setDate(f.DTPFecha->date());
        QCOMPARE(f.GridCompras->rowCount(), 1);
        QCOMPARE(f.GridCompras->item(0, 4)->text(), QStringLiteral("-2,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-23,20"));
        f.cmbtipodoc->setCurrentText(QStringLiteral("NC"));
        salir_de(f.cmbtipodoc);
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("(Nuevo)"));
        f.GridCompras->item(0, 4)->setText(QStringLiteral("-1,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-11,60"));

        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Registrar el Documento NC (Nuevo)"))
            .responder_modal(
                [](QDialog& d) {
                    static_cast<FrmImpFiscal&>(d).ejecutar();
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmImpFiscal"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.cmdAdd->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(t.fiscal_estado, 1);
        QCOMPARE(t.documento_tipo, QStringLiteral("NC"));
        QCOMPARE(t.documento_numero, QStringLiteral("1"));
        QCOMPARE(t.documento_proveedor, QStringLiteral("V 12345678"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT total, tipo_doca, numeroa, nro_fact_z FROM encventa WHERE tipo_doc = 'NC' AND numero = 1"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.doble(QStringLiteral("total")), -11.6);
        QCOMPARE(rs.texto(QStringLiteral("tipo_doca")), QStringLiteral("FV"));
        QVERIFY(!rs.texto(QStringLiteral("nro_fact_z")).isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")).toString(),
                 QStringLiteral("PENDIENTE"));
    }

    // The fiscal-printer sales form opens the real note form on the sales side, whatever side the
    // form before it left: a debit note on the invoice shown, with the sales debit-note series.
    void nota_de_debito_desde_la_venta_fiscal()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(1);
        registrar_formularios_fiscal();
        registrar_formularios_ventas();
        fijar_reloj(QDateTime(kDia, QTime(9, 0)));
        factura_del_dia();
        linea(QStringLiteral("FV"), 1, QStringLiteral("A-01"), QStringLiteral("TORNILLO"), QStringLiteral("A"), 16, 2, 10);
        contexto_menu().modo_consulta = 0;  // left by a purchase form
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("1");
        t.reporte_origen = 0;
        FrmVtasD f;
        QVERIFY(f.documento_cargado());
        bool venta_lado = false;
        QString titulo, origen;
        QStringList series;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& n = static_cast<FrmGenNC&>(d);
                venta_lado = n.venta();
                titulo = n.windowTitle();
                origen = traspaso().documento_tipo + QLatin1Char(' ') + traspaso().documento_numero;
                for (int i = 0; i < n.cmbtipodoc->count(); ++i)
                    series << n.cmbtipodoc->itemText(i);
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmGenNC"));
        QAction* nd = f.mnuAvanzado->findChild<QAction*>(QStringLiteral("mn_gnd"));
        QVERIFY(nd);
        nd->trigger();
        guion().verificar();
        QVERIFY(venta_lado);
        QCOMPARE(titulo, QStringLiteral("Nota de Débito"));
        QCOMPARE(origen, QStringLiteral("FV 1"));
        QVERIFY(series.contains(QStringLiteral("ND")));
        QVERIFY(!series.contains(QStringLiteral("DD")));
        // this form does not name the note before showing it: its entry is audited with the
        // design caption; the sales form names it first, so its entry reads "Nota de Débito"
        auto entradas = [](const char* accion) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QString::fromUtf8(accion)});
            return rs.campo(0).toInt();
        };
        QCOMPARE(entradas("Entró Nota de Crédito"), 1);
        QCOMPARE(entradas("Entró Nota de Débito"), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed note form goes
        DocumentoMostrado d;
        d.tipo = d.tipo_doca = QStringLiteral("FV");
        d.numero = d.numeroa = QStringLiteral("1");
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmGenNC"));
        generar_nota_venta(d, Nota::Debito);
        guion().verificar();
        QCOMPARE(entradas("Entró Nota de Débito"), 1);
    }
};
MORVEL_TEST_DB(PruebaNotaFiscal)

#include "prueba_nota_fiscal.moc"
