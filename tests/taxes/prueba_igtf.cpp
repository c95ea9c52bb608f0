// The IGTF payment modalities (saved, changed, refused and deleted under the three rights),
// the IGTF dialog of a document (its rows, the charge formula, "Guardar" taking the grid back
// whole or not at all, "Salir"), and the IGTF report of a period with its settlement.
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/igtf.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_igtf.h"
#include "core/ui/formularios.h"
#include "finance/frm_ing_egr.h"
#include "taxes/frm_igtf.h"
#include "taxes/frm_rep_igtf.h"
#include "taxes/frm_ventas_igtf.h"
#include "taxes/registro_impuestos.h"
#include "tests/config/apoyo_config.h"
#include "tests/masters/empresa_busqueda.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QVariant valor(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}

QStringList textos_lista(const QTreeWidget* l) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = l->topLevelItem(i);
        r << it->text(0) + u'|' + it->text(1) + u'|' + it->text(2) + u'|' + it->text(3);
    }
    return r;
}

void permisos(Conexion& c, int lectura, int modificar, int eliminar) {
    c.ejecutar("UPDATE permisologia SET lectura = ?, modificar = ?, eliminar = ? WHERE men_id = '06.008' AND codigo = '9101'",
               {lectura, modificar, eliminar});
}

}  // namespace

class PruebaIgtf : public QObject {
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

    void modalidades_guardadas_cambiadas_y_eliminadas() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        entrar_como(c, "9101", "Cajera", {"06.008"});
        c.ejecutar("DELETE FROM igtf");
        FrmIgtf f;
        QCOMPARE(textos_lista(f.Lista), QStringList{"(Nuevo)|||0"});
        QVERIFY(!f.fraSeleccion->isEnabled());
        guion().esperar_mensaje("No hay información que procesar");
        f.guardar();

        // a new modality; a rate that is not a number is stored as 0
        f.cargar_fila(f.Lista->topLevelItem(0));
        QVERIFY(f.fraSeleccion->isEnabled());
        QCOMPARE(f.txtId->text(), QString("0"));
        guion().esperar_mensaje("Debe especificar una descripción para el IGTF");
        f.guardar();
        f.txtDescripcion->setText("Divisas ");
        f.txtCodFiscal->setText("20");
        f.txtValor->setText("3");
        f.guardar();
        f.cargar_fila(f.Lista->topLevelItem(0));
        f.txtDescripcion->setText("Bolívares");
        f.txtValor->setText("abc");
        f.guardar();
        const int divisas = valor("SELECT id FROM igtf WHERE codfiscal = '20'").toInt();
        const int bolivares = valor("SELECT id FROM igtf WHERE descripcion = 'Bolívares'").toInt();
        QCOMPARE(textos_lista(f.Lista), (QStringList{"(Nuevo)|||0", QString("%1|Divisas |20|3").arg(divisas),
                                                     QString("%1|Bolívares||0").arg(bolivares)}));
        QVERIFY(!f.fraSeleccion->isEnabled());

        // a change keeps the id; the rate takes a decimal comma
        f.cargar_fila(f.Lista->topLevelItem(1));
        QCOMPARE(f.txtId->text(), QString::number(divisas));
        QCOMPARE(f.txtDescripcion->text(), QString("Divisas "));
        f.txtValor->setText("2,5");
        f.guardar();
        QCOMPARE(valor("SELECT porc FROM igtf WHERE id = ?", {divisas}).toDouble(), 2.5);
        QCOMPARE(f.Lista->topLevelItem(1)->text(3), QString("2,5"));
        QCOMPARE(f.Lista->topLevelItem(0)->textAlignment(3), f.Lista->topLevelItem(1)->textAlignment(3));
        // stored with two decimals on both back ends
        f.cargar_fila(f.Lista->topLevelItem(1));
        f.txtValor->setText("2,557");
        f.guardar();
        QCOMPARE(valor("SELECT porc FROM igtf WHERE id = ?", {divisas}).toDouble(), 2.56);
        c.ejecutar("UPDATE igtf SET porc = 2.5 WHERE id = ?", {divisas});
        f.listar_tasas_igtf();
        QCOMPARE(valor("SELECT COUNT(*) FROM igtf").toInt(), 2);

        // the rights: read-only, no change right, no delete right
        const struct {
            int lectura, modificar, eliminar;
            bool guarda, elimina;
        } casos[] = {{-1, -1, -1, false, false}, {0, 0, -1, false, true}, {0, -1, 0, true, false}};
        for (const auto& k : casos) {
            permisos(c, k.lectura, k.modificar, k.eliminar);
            f.cargar_fila(f.Lista->topLevelItem(1));
            if (!k.guarda) guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
            f.txtValor->setText("4");
            f.guardar();
            QCOMPARE(valor("SELECT porc FROM igtf WHERE id = ?", {divisas}).toDouble(), k.guarda ? 4.0 : 2.5);
            c.ejecutar("UPDATE igtf SET porc = 2.5 WHERE id = ?", {divisas});
            f.cargar_fila(f.Lista->topLevelItem(2));
            if (!k.elimina) guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
            else guion().responder_pregunta(Respuesta::No, "¿Confirma eliminar el registro seleccionado?");
            f.eliminar();
            QCOMPARE(valor("SELECT COUNT(*) FROM igtf").toInt(), 2);
            guion().verificar();
        }
        permisos(c, 0, -1, -1);

        // deleting: "(Nuevo)" has nothing to delete; a modality with stored charges is deleted at
        // once, the charges staying as they are
        f.cargar_fila(f.Lista->topLevelItem(0));
        guion().esperar_mensaje("No hay información que procesar");
        f.eliminar();
        c.ejecutar("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_fecha) "
                   "VALUES ('FV', 1, ?, 100, 2.5, 2.5, '2024-05-03')",
                   {divisas});
        f.cargar_fila(f.Lista->topLevelItem(1));
        guion().responder_pregunta(Respuesta::Si);
        f.eliminar();
        QCOMPARE(valor("SELECT COUNT(*) FROM igtf WHERE id = ?", {divisas}).toInt(), 0);
        QCOMPARE(valor("SELECT COUNT(*) FROM factura_igtf WHERE fi_igtf = ?", {divisas}).toInt(), 1);
        QCOMPARE(valor("SELECT COUNT(*) FROM igtf").toInt(), 1);
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
    }

    void dialogo_del_documento() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("DELETE FROM igtf");
        c.ejecutar("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES ('Divisas', '20', 3), ('Punto', '05', 0)");
        fijar_reloj(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        cargar_tasas_igtf();
        QCOMPARE(pagos_igtf().size(), size_t(3));
        traspaso_igtf().documento_total_igtf = 1234.5;
        contexto_menu().modo_consulta = -1;
        const std::vector<PagoIgtf> antes = pagos_igtf();
        {
            FrmVentasIGTF f;
            Hoja& h = f.hoja();
            QCOMPARE(f.windowTitle(), QString("Asignar IGTF a Factura"));
            QCOMPARE(h.titulo_columna(5), QString("A Cobrar"));
            QCOMPARE(f.lblTotal->text(), QString("1234,5"));
            QCOMPARE(h.filas(), 2);
            QCOMPARE(h.texto(2, 1), QString("Divisas"));
            QCOMPARE(h.texto(3, 2), QString("20/05/2024"));
            QCOMPARE(h.numero(4, 1), 3.0);
            QCOMPARE(h.formula(6, 2), QString("=(D2*E2)/100"));
            // only the date and the amount can be typed
            QAbstractItemModel* m = f.fpIgtf->model();
            for (int col : {0, 1, 3, 5}) QVERIFY(!(m->flags(m->index(0, col)) & Qt::ItemIsEditable));
            QVERIFY(m->setData(m->index(0, 4), "1000"));
            QCOMPARE(h.numero(6, 1), 30.0);
            QVERIFY(m->setData(m->index(1, 4), "500"));
            QCOMPARE(h.numero(6, 2), 0.0);
            // an emptied date: nothing is taken, the dialog stays open
            QVERIFY(m->setData(m->index(1, 2), ""));
            guion().esperar_mensaje("No coinciden los tipos");
            QVERIFY(!f.actualizar_pagos_igtf());
            QCOMPARE(pagos_igtf()[0].fi_monto, 0.0);
            QCOMPARE(pagos_igtf()[0].fi_adic, 0.0);
            QVERIFY(m->setData(m->index(1, 2), "03/06/2024"));
            f.cmdAdd->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        const auto& p = pagos_igtf();
        QCOMPARE(p.size(), size_t(3));
        QCOMPARE(p[0].fi_monto, 1000.0);
        QCOMPARE(p[0].fi_adic, 30.0);
        QCOMPARE(p[0].fi_porc, 3.0);
        QCOMPARE(p[0].fi_fecha, QDate(2024, 5, 20));
        QCOMPARE(p[1].fi_monto, 500.0);
        QCOMPARE(p[1].fi_adic, 0.0);
        QCOMPARE(p[1].fi_fecha, QDate(2024, 6, 3));
        QCOMPARE(sumar_igtf_adicional(), 30.0);

        // "Salir" leaves the entries as they were; the purchase side reads "A Pagar"
        contexto_menu().modo_consulta = 0;
        {
            FrmVentasIGTF f;
            QCOMPARE(f.hoja().titulo_columna(5), QString("A Pagar"));
            QCOMPARE(f.hoja().numero(5, 1), 1000.0);
            QVERIFY(f.fpIgtf->model()->setData(f.fpIgtf->model()->index(0, 4), "10"));
            f.cmdSalir->click();
            QCOMPARE(f.result(), int(QDialog::Rejected));
        }
        QCOMPARE(pagos_igtf()[0].fi_monto, 1000.0);
        QCOMPARE(pagos_igtf()[0].fi_adic, 30.0);
        Q_UNUSED(antes);

        // an empty catalogue: no rows, "Guardar" closes
        c.ejecutar("DELETE FROM igtf");
        cargar_tasas_igtf();
        FrmVentasIGTF f;
        QCOMPARE(f.hoja().filas(), 0);
        QVERIFY(f.actualizar_pagos_igtf());
    }

    // A sale's IGTF lines come with the IGTF types they name, in fi_id order; a sale without
    // rows (or whose rows name no existing type) gets the list of types, as cargar_tasas_igtf
    // gives it, in the same read.
    void lineas_de_una_venta_o_los_tipos() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("DELETE FROM igtf");
        c.ejecutar("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'Divisas', '20', 3), (2, 'Punto', '05', 0), "
                   "(3, 'Zelle', '21', 3.5)");
        c.ejecutar("INSERT INTO factura_igtf (fi_id, fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_doc, fi_cpr, fi_fecha) VALUES "
                   "(7, 'FV', 1, 3, 12.345, 3.5, 0.4321, '', '', '2024-05-02'), (5, 'FV', 1, 1, -10, 3, 0, 'x', '', NULL), "
                   "(6, 'FV', 2, 9, 100, 3, 3, '', '', '2024-05-03'), (8, 'FC', 1, 1, 50, 3, 1.5, '', '', '2024-05-04')");
        fijar_reloj(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        const auto campos = [](const PagoIgtf& p) {
            return QVariantList{p.fi_id, p.fi_td, p.fi_td.isNull(), p.fi_nro, p.fi_doc, p.fi_doc.isNull(), p.fi_cpr, p.fi_cpr.isNull(),
                                p.fi_igtf, p.descripcion, p.codfiscal, p.fi_monto, p.fi_porc, p.fi_adic, p.fi_fecha};
        };
        const auto lista = [&] {
            QList<QVariantList> r;
            for (const PagoIgtf& p : pagos_igtf()) r << campos(p);
            return r;
        };
        cargar_tasas_igtf();
        const QList<QVariantList> tipos = lista();
        QCOMPARE(tipos.size(), 4);
        for (const int numero : {2, 3}) {
            cargar_igtf_documento("FV", numero, QString(), QString());
            QCOMPARE(lista(), tipos);
        }
        cargar_igtf_documento("FV", 1, QString(), QString());
        const auto& p = pagos_igtf();
        QCOMPARE(p.size(), size_t(3));
        QCOMPARE(campos(p[0]), (QVariantList{5, "FV", false, 1, "x", false, "", false, 1, "Divisas", "20", -10.0, 3.0, 0.0,
                                             QDate(2024, 5, 20)}));
        QCOMPARE(campos(p[1]), (QVariantList{7, "FV", false, 1, "", false, "", false, 3, "Zelle", "21", 12.345, 3.5, 0.4321,
                                             QDate(2024, 5, 2)}));
        QCOMPARE(campos(p[2]), campos(PagoIgtf{}));
        QCOMPARE(sumar_monto_pagos_igtf(), 2.345);
    }

    // A failed read of a sale's rows and types is never taken for a sale without IGTF: with the
    // types' rate unreadable, a sale's rows still load (their read does not name it) and a sale
    // without rows, or a new one, gets the warning the read of the types gives, as when the two
    // were read apart.
    void lectura_fallida_de_los_tipos_avisa() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("DELETE FROM igtf");
        c.ejecutar("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'Divisas', '20', 3), (3, 'Zelle', '21', 3.5)");
        c.ejecutar("INSERT INTO factura_igtf (fi_id, fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_doc, fi_cpr, fi_fecha) VALUES "
                   "(7, 'FV', 1, 3, 12.345, 3.5, 0.4321, '', '', '2024-05-02'), (5, 'FV', 1, 1, -10, 3, 0, 'x', '', NULL), "
                   "(6, 'FV', 2, 9, 100, 3, 3, '', '', '2024-05-03')");
        fijar_reloj(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        c.ejecutar("ALTER TABLE igtf RENAME COLUMN porc TO porc_anterior");
        cargar_igtf_documento("FV", 1, QString(), QString());
        guion().verificar();
        const auto& p = pagos_igtf();
        QCOMPARE(p.size(), size_t(3));
        QCOMPARE((QVariantList{p[0].fi_id, p[0].fi_igtf, p[0].descripcion, p[0].fi_monto, p[0].fi_porc, p[0].fi_fecha}),
                 (QVariantList{5, 1, "Divisas", -10.0, 3.0, QDate(2024, 5, 20)}));
        QCOMPARE((QVariantList{p[1].fi_id, p[1].fi_igtf, p[1].descripcion, p[1].fi_monto, p[1].fi_adic, p[1].fi_fecha}),
                 (QVariantList{7, 3, "Zelle", 12.345, 0.4321, QDate(2024, 5, 2)}));
        // (a stored row of a deleted type, and the key a new sale passes)
        for (const int numero : {2, 0}) {
            guion().esperar_mensaje("porc");
            cargar_igtf_documento(numero ? QStringLiteral("FV") : QString(), numero, QString(), QString());
            guion().verificar();
            QCOMPARE(pagos_igtf().size(), size_t(1));
        }
    }

    void resumen_y_liquidacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("UPDATE empresa SET cc_vigtf = '2.1.09'");
        empresa().empresa_cc_vigtf = QStringLiteral("2.1.09");
        c.ejecutar("DELETE FROM igtf");
        c.ejecutar("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'Divisas', '20', 3), (2, 'Punto', '05', 0), "
                   "(3, 'Zelle', '21', 3)");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('J', '301', 'ACME C.A.', 'C1')");
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Proveedor Uno', 'J', '401')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, numcontrol, tipo, codcli, total, status, fecha_emision) VALUES "
                   "('FV', 10, 77, 'J', '301', 1160, 'PROCESADO', '2024-05-02 10:00:00'), "
                   "('FV', 11, 78, 'J', '301', 500, 'ANULADO', '2024-05-03 10:00:00')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, total, status, numcontrol, fecha_emision) "
                   "VALUES ('FC', 'F-9', 'P1', 'J', '401', 2000, 'PROCESADO', '00-9', '2024-05-04 10:00:00')");
        const char* cargo = "INSERT INTO factura_igtf (fi_td, fi_nro, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic, fi_fecha) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
        const struct {
            const char* td;
            int nro;
            const char* doc;
            const char* cpr;
            int igtf;
            double monto, porc, adic;
            QDate fecha;
        } cargos[] = {
            {"FV", 10, "", "", 1, 1000, 3, 30, QDate(2024, 5, 2)},   // listed
            {"FV", 10, "", "", 2, 160, 0, 0, QDate(2024, 5, 2)},     // a charge of 0
            {"FV", 10, "", "", 3, 100, 3, 3, QDate(2024, 5, 16)},    // after the period
            {"FV", 10, "", "", 9, 100, 3, 3, QDate(2024, 5, 5)},     // its modality was deleted
            {"FV", 11, "", "", 1, 100, 3, 3, QDate(2024, 5, 3)},     // annulled document: listed, counts 0
            {"FV", 10, "", "", 3, 50, 3, 1.5, QDate(2024, 5, 15)},   // listed, the last day
            {"FC", 0, "F-9", "P1", 1, 200, 3, 6, QDate(2024, 5, 4)}, // a purchase
        };
        for (const auto& k : cargos)
            c.ejecutar(cargo, {k.td, k.nro, k.doc, k.cpr, k.igtf, k.monto, k.porc, k.adic, k.fecha});

        registrar_formulario("FrmIngEgr", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmIngEgr");
            return d;
        });
        fijar_reloj(QDateTime(QDate(2024, 5, 17), QTime(9, 0)));
        FrmRepIGTF f;
        QCOMPARE(f.windowTitle(), QString("Retenciones IGTF"));
        QCOMPARE(f.DTPDesde->date(), QDate(2024, 5, 1));
        QCOMPARE(f.DTPHasta->date(), QDate(2024, 5, 15));
        QCOMPARE(f.cmbModulo->currentText(), QString("Ventas"));
        QCOMPARE(f.hoja().texto(1, 4), QString(" RESUMEN IGTF Ventas Periodo 01/05/2024 Al 15/05/2024"));
        guion().esperar_mensaje("No hay información que visualizar");
        f.cmdLiquidar->click();

        f.VerReporte();
        f.VerReporte();  // a second build replaces the first
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 6), QString("Fecha Fact"));
        QCOMPARE(h.filas(), 10);
        QCOMPARE(h.dato(1, 7).toDate(), QDate(2024, 5, 2));
        QCOMPARE(h.texto(2, 7), QString("FV 10"));
        QCOMPARE(h.texto(3, 7), QString("77"));
        QCOMPARE(h.texto(4, 7), QString("J 301"));
        QCOMPARE(h.texto(5, 7), QString("ACME C.A."));
        QCOMPARE(h.numero(6, 7), 1160.0);
        QCOMPARE(h.texto(7, 7), QString("Divisas"));
        QCOMPARE(h.numero(10, 7), 30.0);
        // the annulled document: its figures as stored, its charge as it counts (0), so the
        // column adds up to the total
        QCOMPARE(h.texto(2, 8), QString("FV 11"));
        QCOMPARE(h.numero(6, 8), 500.0);
        QCOMPARE(h.numero(9, 8), 100.0);
        QCOMPARE(h.numero(10, 8), 0.0);
        QCOMPARE(h.texto(7, 9), QString("Zelle"));
        QCOMPARE(h.numero(10, 9), 1.5);
        QCOMPARE(h.texto(8, 10), QString("TOTAL GENERAL:"));
        QCOMPARE(h.numero(10, 10), 31.5);
        QCOMPARE(f.total_adicional(), 31.5);

        // the settlement hands one line to the voucher form
        QVariantList lineas;
        guion().responder_modal(
            [&lineas](QDialog&) {
                for (const QVariantMap& m : contexto_menu().retenciones_documento)
                    lineas << (m.isEmpty() ? QVariant() : QVariant(m.value("cuenta").toString() + u'|' +
                                                                   m.value("descripcion").toString() + u'|' +
                                                                   QString::number(m.value("monto").toDouble())));
                return int(QDialog::Rejected);
            },
            "FrmIngEgr");
        traspaso().banco_cuenta = "X";
        f.cmdLiquidar->click();
        QCOMPARE(lineas, (QVariantList{QString("2.1.09|Pago de IGTF de Ventas al 15/05/2024|31.5"), QVariant()}));
        QCOMPARE(traspaso().banco_cuenta, QString());
        guion().verificar();

        // other dates or another module shown: the report must be built again
        f.DTPHasta->setDate(QDate(2024, 5, 31));
        guion().esperar_mensaje("genérelo nuevamente");
        f.cmdLiquidar->click();
        f.cmbModulo->setCurrentIndex(1);
        guion().esperar_mensaje("Disponible solo para ventas");
        f.cmdLiquidar->click();
        f.VerReporte();
        QCOMPARE(h.texto(1, 4), QString(" RESUMEN IGTF Compras Periodo 01/05/2024 Al 31/05/2024"));
        QCOMPARE(h.filas(), 8);
        QCOMPARE(h.texto(2, 7), QString("FC F-9"));
        QCOMPARE(h.texto(5, 7), QString("Proveedor Uno"));
        QCOMPARE(h.numero(10, 8), 6.0);
        f.cmbModulo->setCurrentIndex(0);
        guion().esperar_mensaje("genérelo nuevamente");
        f.cmdLiquidar->click();

        // the settlement opens the real voucher form: an expense voucher, no account chosen,
        // the line as its debit and the voucher amount; the hand-over is emptied
        f.DTPHasta->setDate(QDate(2024, 5, 15));
        f.VerReporte();
        delete formulario_si_cargado("FrmIngEgr");  // the stand-in above
        registrar_formulario("FrmIngEgr", [] { return new FrmIngEgr; });
        QString titulo;
        Comprobante comprobante;
        QString monto_caja;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& v = static_cast<FrmIngEgr&>(d);
                titulo = v.windowTitle();
                comprobante = v.comprobante();
                monto_caja = v.txtMonto->text();
                return int(QDialog::Rejected);
            },
            "FrmIngEgr");
        f.cmdLiquidar->click();
        guion().verificar();
        QVERIFY2(titulo.startsWith("Egreso de cuenta"), qPrintable(titulo));
        QCOMPARE(comprobante.lineas.size(), size_t(1));
        QCOMPARE(comprobante.lineas[0].cuenta_contable, QString("2.1.09"));
        QCOMPARE(comprobante.lineas[0].descripcion, QString("Pago de IGTF de Ventas al 15/05/2024"));
        QCOMPARE(comprobante.lineas[0].monto, 31.5);
        QCOMPARE(monto_caja, QString("31,50"));
        QCOMPARE(contexto_menu().retenciones_documento.size(), size_t(1));

        // the sheet's one font size, the titles and the total row included
        for (const auto& [columna, fila] : {std::pair{1, 6}, std::pair{10, 6}, std::pair{2, 7}, std::pair{8, 9}, std::pair{10, 9}})
            QCOMPARE(h.estilo(columna, fila).tamano, 8.4);

        // the turning day of the default period
        fijar_reloj(QDateTime(QDate(2024, 1, 16), QTime(9, 0)));
        FrmRepIGTF g;
        QCOMPARE(g.DTPDesde->date(), QDate(2023, 12, 16));
        QCOMPARE(g.DTPHasta->date(), QDate(2023, 12, 31));
    }
};

MORVEL_TEST_DB(PruebaIgtf)
#include "prueba_igtf.moc"
