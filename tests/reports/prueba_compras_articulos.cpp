// The purchase reports over one fixture: purchases per supplier, by article in its modes and the
// articles of a period with their freight. Annulled documents count nowhere, a credit note
// subtracts, a document in dollars is converted by its own rate where the report converts.
#include "core/sesion.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/entorno.h"
#include "core/contexto_menu.h"
#include "core/traspaso.h"
#include "reports/compras/articulos_compras_periodo.h"
#include "reports/articulos_periodo.h"
#include "reports/compras/compras_proveedor.h"
#include "reports/compras/frm_artx_com.h"
#include "reports/compras/frm_comx_ar.h"
#include "reports/compras/frm_comx_art.h"
#include "reports/compras/frm_egr_pro.h"
#include "reports/registro_reportes.h"
#include "core/ui/formularios.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/celdas_prueba.h"
#include "tests/support/guion_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Documento {
    const char* tipo;
    const char* numero;
    const char* prov;
    QDate emision, declaracion, vence;
    double subtotal, total, tiva, dolar;
    const char* status;
};

void documento(const Documento& d) {
    const QString codcli = QLatin1String(d.prov) == QLatin1String("P1") ? QStringLiteral("111") : QStringLiteral("222");
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, fecha_declaracion, "
                       "fecha_vence, subtotal, total, tiva, status, porc_ret_iva, total_islr, porc_ret_islr, ret_stndo, fecha_islr2, "
                       "dolar, descuento, tipo_doca, numeroa) VALUES (?, ?, ?, 'J', ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, 0, ?, ?)"),
        {QString::fromLatin1(d.tipo), QString::fromLatin1(d.numero), QString::fromLatin1(d.prov), codcli,
         QStringLiteral("C-") + QString::fromLatin1(d.numero), d.emision, d.declaracion, d.vence, d.subtotal, d.total, d.tiva,
         QString::fromLatin1(d.status), d.declaracion, d.dolar, QString::fromLatin1(d.tipo), QString::fromLatin1(d.numero)});
}

void linea(const char* tipo, const char* numero, const char* prov, const char* art, const QString& desc, double cantidad, double precio,
           double iva, double aduana = 0) {
    sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                       "total_aduana) VALUES (?, ?, ?, ?, ?, 'G', ?, ?, ?, ?)"),
        {QString::fromLatin1(tipo), QString::fromLatin1(numero), QString::fromLatin1(prov), QString::fromLatin1(art), desc, cantidad, precio,
         iva, aduana});
}

const QDate kDesde(2025, 3, 1), kHasta(2025, 3, 31);

// A search dialog standing in for the real one: it answers `codigo` and keeps the search kind it
// was asked for.
void elegir(const char* nombre, const QString& codigo, int* tipo = nullptr) {
    registrar_formulario(QString::fromLatin1(nombre), [nombre] {
        auto* d = new QDialog;
        d->setObjectName(QString::fromLatin1(nombre));
        return d;
    });
    guion().responder_modal(
        [codigo, tipo](QDialog&) {
            if (tipo) *tipo = traspaso().busqueda_tipo;
            traspaso().busqueda_codigo = codigo;
            return int(QDialog::Accepted);
        },
        QString::fromLatin1(nombre));
}

// The sheet row whose column `col` reads `texto` (0 when none).
int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaComprasArticulos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('Y1', 'Factura de Compra', 0, -1, 1, 0, 0, 0, -1, 0), "
                           "('Y2', 'Nota de Crédito de Compra', 0, -1, -1, -1, 0, 0, -1, 0), "
                           "('Y3', 'Nota de Entrega de Compra', 0, 0, 1, 0, 0, 0, -1, -1), ('Y4', 'Orden interna', 0, 0, 0, 0, 0, 0, 0, 0), "
                           "('Y5', 'Nota de Entrega Fiscal', 0, -1, 1, 0, 0, 0, -1, -1), "
                           "('X1', 'Factura de Venta', -1, -1, -1, 0, 0, 0, -1, 0)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart, cod_pre, cc_compra, cod_uni) VALUES "
                           "(901, 'A1', 'Arroz', 'Inventario', 'G1', 1, '5.1.01', 1), (902, 'A2', 'Flete', 'Servicio', 'G2', NULL, NULL, NULL)"));
        sql(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G1', 'Viveres'), ('G2', 'Servicios')"));
        sql(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (1, 'Saco')"));
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('5.1.01', 'Compras de mercancía')"));
        sql(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '111', 'Proveedor Uno'), "
                           "('P2', 'J', '222', 'Proveedor Dos')"));
        const QDate m(2025, 3, 1);
        // cash invoice with withholdings: ISLR 2 % of 100, IVA 75 % of 16
        documento({"Y1", "1", "P1", m.addDays(4), m.addDays(4), m.addDays(4), 100, 116, 16, 0, "PENDIENTE"});
        sql(QStringLiteral("UPDATE enccompra SET porc_ret_iva = 75, total_islr = 100, porc_ret_islr = 2 WHERE numero = '1'"));
        linea("Y1", "1", "P1", "A1", QStringLiteral("Arroz blanco"), 2, 50, 16, 5);
        // in dollars at 4.5, on credit
        documento({"Y1", "2", "P1", m.addDays(9), m.addDays(9), m.addDays(40), 10, 11.6, 1.6, 4.5, "PENDIENTE"});
        linea("Y1", "2", "P1", "A2", QStringLiteral("Flete local"), 1, 10, 16);
        // a credit note stored with positive amounts
        documento({"Y2", "3", "P1", m.addDays(11), m.addDays(11), m.addDays(11), 50, 58, 8, 0, "PROCESADO"});
        linea("Y2", "3", "P1", "A1", QStringLiteral("Arroz devuelto"), 1, 50, 16);
        documento({"Y1", "4", "P1", m.addDays(14), m.addDays(14), m.addDays(14), 1000, 1160, 160, 0, "ANULADO"});
        linea("Y1", "4", "P1", "A1", QStringLiteral("Arroz anulado"), 20, 50, 16);
        documento({"Y3", "5", "P2", m.addDays(15), m.addDays(15), m.addDays(15), 30, 30, 0, 0, "PENDIENTE"});
        linea("Y3", "5", "P2", "A1", QStringLiteral("Arroz entregado"), 1, 30, 0);
        documento({"Y1", "6", "P2", m.addDays(19), QDate(2025, 4, 2), m.addDays(19), 450, 522, 72, 0, "PENDIENTE"});
        linea("Y1", "6", "P2", "A1", QStringLiteral("Arroz abril"), 9, 50, 16);
        // issued in February, declared in March
        documento({"Y1", "7", "P2", QDate(2025, 2, 27), m.addDays(19), m.addDays(30), 40, 46.4, 6.4, 0, "PENDIENTE"});
        linea("Y1", "7", "P2", "A1", QStringLiteral("Arroz febrero"), 1, 40, 16);
        documento({"Y4", "8", "P1", m.addDays(20), m.addDays(20), m.addDays(20), 7, 7, 0, 0, "PENDIENTE"});
        linea("Y4", "8", "P1", "A1", QStringLiteral("Arroz interno"), 1, 7, 0);
        // a fiscal delivery note in May
        documento({"Y5", "9", "P1", QDate(2025, 5, 5), QDate(2025, 5, 5), QDate(2025, 5, 5), 50, 50, 0, 0, "PENDIENTE"});
        linea("Y5", "9", "P1", "A1", QStringLiteral("Arroz de mayo"), 2, 25, 0);
        // the freight assigned to purchase Y1 7: 25 % of 100, and an adjusted 40
        sql(QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_monto, fl_porc, fl_ajuste) "
                           "VALUES ('Y1', '2', 'P1', 'Y1', '7', 'P2', 100, 0.25, 0), ('Y3', '5', 'P2', 'Y1', '7', 'P2', 10, 1, 40)"));
    }
    void cleanupTestCase() { empresa_.reset(); }

    void islr_de_dos_conceptos() {
        QCOMPARE_MONTO(islr_retenido_compra(100, 2, 0, 0, 0, 0), 2.0);
        QCOMPARE_MONTO(islr_retenido_compra(1000, 3, 10, 500, 1, 2), 23.0);  // (30 - 10) + (5 - 2)
    }

    void compras_por_proveedor_data() {
        QTest::addColumn<bool>("detallados");
        QTest::addColumn<bool>("productos");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<QString>("codprov");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("grupos");
        // 100 + 10 x 4.5 - 50 (credit note) + 40; net totals 102 + 52.2 - 58 + 46.4; the annulled one listed at 0
        QTest::newRow("fiscales") << false << false << false << QString() << 135.0 << 142.6 << 2;
        QTest::newRow("detallados con productos") << true << true << false << QString() << 135.0 << 142.6 << 2;
        QTest::newRow("todos los documentos") << false << false << true << QString() << 172.0 << 179.6 << 2;
        QTest::newRow("un proveedor") << true << false << false << QStringLiteral("P2") << 40.0 << 46.4 << 1;
    }
    void compras_por_proveedor() {
        QFETCH(bool, detallados);
        QFETCH(bool, productos);
        QFETCH(bool, todos);
        QFETCH(QString, codprov);
        QFETCH(double, subtotal);
        QFETCH(double, total);
        QFETCH(int, grupos);
        FiltrosComprasProveedor f{kDesde, kHasta, detallados, productos, todos, codprov};
        Hoja h;
        const TotalesComprasProveedor t = generar_compras_proveedor(conexion(), h, f);
        QCOMPARE(t.grupos, grupos);
        QCOMPARE_MONTO(t.subtotal, subtotal);
        QCOMPARE_MONTO(t.total, total);
        const int k = detallados ? 1 : 0;
        QCOMPARE(h.columnas(), 11 + k + (productos ? 1 : 0));
        QCOMPARE(h.texto(1, 4), QStringLiteral("COMPRAS POR PROVEEDOR Desde El 01/03/2025 Al 31/03/2025"));
        // the grand total closes the sheet, its label joined over two columns before the amounts
        const int r = h.filas();
        QCOMPARE(h.texto(4 + k, r), QStringLiteral("TOTAL GENERAL:"));
        // a plain text in the sheet's type size: only the amounts are bold
        QVERIFY(!h.estilo(4 + k, r).negrita);
        QCOMPARE(h.estilo(4 + k, r).tamano, 10.0);
        QVERIFY(h.estilo(7 + k, r).negrita);
        QCOMPARE_MONTO(h.numero(7 + k, r), subtotal);
        QCOMPARE_MONTO(h.numero(11 + k, r), total);
        // two empty rows after the last supplier's subtotal
        QVERIFY(h.texto(7 + k, r - 1).isEmpty() && h.texto(7 + k, r - 2).isEmpty());
        QVERIFY(!h.texto(7 + k, r - 3).isEmpty());
        if (codprov.isEmpty()) {
            QCOMPARE(h.texto(1, 6), QStringLiteral("J 111 Proveedor Uno"));
            QCOMPARE(h.texto(1, 7), QStringLiteral("Documento"));
            QCOMPARE(h.texto(7 + k, 7), QStringLiteral("Sub Total"));
            // documents by declaration date; the dollar purchase converted, the credit note negative
            QCOMPARE(h.texto(1, 8), QStringLiteral("Y1 1"));
            QCOMPARE(h.texto(5 + k, 8), QStringLiteral("CONTADO"));
            QCOMPARE_MONTO(h.numero(9 + k, 8), 2.0);
            QCOMPARE_MONTO(h.numero(10 + k, 8), 12.0);
            QCOMPARE_MONTO(h.numero(11 + k, 8), 102.0);
            QCOMPARE(h.texto(5 + k, 9), QStringLiteral("CRÉDITO"));
            QCOMPARE_MONTO(h.numero(7 + k, 9), 45.0);
            QCOMPARE_MONTO(h.numero(8 + k, 9), 1.6);
            QCOMPARE(h.texto(1, 10), QStringLiteral("Y2 3"));
            QCOMPARE_MONTO(h.numero(7 + k, 10), -50.0);
            // the annulled invoice is listed, every figure 0
            QCOMPARE(h.texto(1, 11), QStringLiteral("Y1 4"));
            QCOMPARE(h.texto(4 + k, 11), QStringLiteral("ANULADO"));
            for (int c = 6 + k; c <= 11 + k; ++c) QCOMPARE(h.numero(c, 11), 0.0);
            // the supplier's subtotal is a sum formula of its rows (the internal order Y4 8 with every type)
            const int sub = todos ? 13 : 12;
            QCOMPARE(h.formula(7 + k, sub), QStringLiteral("=SUM(%1%2:%1%3)").arg(letras_columna(7 + k)).arg(8).arg(sub - 1));
            QCOMPARE_MONTO(h.numero(7 + k, sub), todos ? 102.0 : 95.0);
            if (detallados) QCOMPARE(h.texto(4, 8), QStringLiteral("Proveedor Uno"));
            if (productos) {
                // the products in the sheet's type size, as the rest of their row
                QCOMPARE(h.texto(13, 8), QStringLiteral("Arroz blanco"));
                QCOMPARE(h.estilo(13, 8).tamano, 10.0);
            }
            QCOMPARE(fila(h, 1, QStringLiteral("Y3 5")) > 0, todos);
            QCOMPARE(fila(h, 1, QStringLiteral("Y4 8")) > 0, todos);
        }
    }

    // Two supplier codes of one identification: a group each, with its own documents only.
    void compras_por_proveedor_de_una_identificacion() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P3', 'J', '222', 'Proveedor Tres')"));
        const QDate j(2025, 6, 2);
        documento({"Y1", "10", "P2", j, j, j, 100, 116, 16, 0, "PENDIENTE"});
        documento({"Y1", "11", "P3", j, j, j, 30, 34.8, 4.8, 0, "PENDIENTE"});
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('10', '11')"));
            sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'P3'"));
        });
        Hoja h;
        const TotalesComprasProveedor t = generar_compras_proveedor(conexion(), h, {QDate(2025, 6, 1), QDate(2025, 6, 30)});
        QCOMPARE(t.grupos, 2);
        QCOMPARE(t.documentos, 2);
        QCOMPARE_MONTO(t.subtotal, 130.0);
        QCOMPARE_MONTO(t.total, 150.8);
        const int dos = fila(h, 1, QStringLiteral("J 222 Proveedor Dos")), tres = fila(h, 1, QStringLiteral("J 222 Proveedor Tres"));
        QVERIFY(dos > 0 && tres > dos);
        QCOMPARE(h.texto(1, dos + 2), QStringLiteral("Y1 10"));
        QCOMPARE(h.texto(1, tres + 2), QStringLiteral("Y1 11"));
        QCOMPARE(fila(h, 1, QStringLiteral("Y1 11")), tres + 2);
    }

    void compras_por_proveedor_sin_documentos() {
        Hoja h;
        const TotalesComprasProveedor t = generar_compras_proveedor(conexion(), h, {QDate(2024, 1, 1), QDate(2024, 1, 31)});
        QCOMPARE(t.grupos, 0);
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(4, 7), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(h.texto(11, 7), QStringLiteral("0.00"));
    }

    void ventana_compras_por_proveedor() {
        QWidget* w = formulario(QStringLiteral("FrmEgrPro"));
        auto* f = qobject_cast<FrmEgrPro*>(w);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Compras en el período "));
        // the filter frame captions its two dates only: the supplier box and its name stand bare
        QStringList etiquetas;
        for (auto* l : f->fraSeleccion->findChildren<QLabel*>())
            if (l != f->lblNombre && !l->text().isEmpty()) etiquetas << l->text();
        etiquetas.sort();
        QCOMPARE(etiquetas, QStringList({QStringLiteral("Desde"), QStringLiteral("Hasta")}));
        QCOMPARE(f->DTPDesde->date().day(), 1);
        f->DTPDesde->setDate(kDesde);
        f->DTPHasta->setDate(kHasta);
        f->txtCodigo->setText(QStringLiteral("P2"));
        f->chkDetalle->setChecked(true);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->totales().grupos, 1);
        QCOMPARE(f->hoja().columnas(), 12);
        // the supplier chosen counts for one report only
        QVERIFY(f->txtCodigo->text().isEmpty());
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->totales().grupos, 2);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Compras en el período  Período 01/03/2025 31/03/2025")}),
                 2.0);
        // F5 in the supplier box builds the report for the supplier in it, then opens the
        // supplier master, whose saved supplier fills the box; the focus goes on from the sheet,
        // the box is never left, so the name stays as the report emptied it
        f->show();
        f->txtCodigo->setText(QStringLiteral("P2"));
        contexto_menu().refrescar_al_volver = true;
        elegir("FrmPro", QStringLiteral("P1"));
        QTest::keyClick(f->txtCodigo, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(f->totales().grupos, 1);
        QVERIFY(!contexto_menu().refrescar_al_volver);
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("P1"));
        QCOMPARE(f->lblNombre->text(), QString());
        // the master left without saving: the box stays empty after the report
        elegir("FrmPro", QString());
        QTest::keyClick(f->txtCodigo, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(f->totales().grupos, 1);
        QVERIFY(f->txtCodigo->text().isEmpty());
        // the search in the supplier box: Enter always hands the focus on to "Todos los
        // Documentos" and puts the answer in the box; F4 only when the dialog returns a code,
        // a dialog closed without a choice leaving the box as it was
        f->activateWindow();
        struct Caso {
            Qt::Key tecla;
            const char* elegido;
            bool al_documento;
            const char* texto;
        };
        for (const Caso& c : {Caso{Qt::Key_F4, "P1", true, "P1"}, Caso{Qt::Key_F4, "", false, "Prov"}, Caso{Qt::Key_Return, "", true, ""}}) {
            int tipo = -1;
            elegir("FrmBusAsi", QString::fromLatin1(c.elegido), &tipo);
            f->txtCodigo->setText(QStringLiteral("Prov"));
            f->txtCodigo->setFocus();
            if (c.tecla == Qt::Key_F4) QTest::keyRelease(f->txtCodigo, c.tecla);
            else QTest::keyClick(f->txtCodigo, c.tecla);
            guion().verificar();
            QCOMPARE(tipo, 3);
            QCOMPARE(f->txtCodigo->text(), QString::fromLatin1(c.texto));
            QCOMPARE(f->focusWidget(), c.al_documento ? static_cast<QWidget*>(f->chkDoc) : static_cast<QWidget*>(f->txtCodigo));
        }
        QCOMPARE(f->lblNombre->text(), QStringLiteral("Proveedor Uno"));
        // F5 rebuilds the report and puts the focus on the sheet
        f->chkDetalle->setFocus();
        QTest::keyRelease(f->chkDetalle, Qt::Key_F5);
        QCOMPARE(f->totales().grupos, 2);
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->fpReporte));
        delete w;
        // with a branch, the audit rows name the caption the house style gave the window
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        const auto volver = qScopeGuard([sede] { sesion().usuario_sede_nombre = sede; });
        f = qobject_cast<FrmEgrPro*>(formulario(QStringLiteral("FrmEgrPro")));
        f->DTPDesde->setDate(kDesde);
        f->DTPHasta->setDate(kHasta);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Compras en el período  / Centro Período 01/03/2025 31/03/2025")}),
                 1.0);
        delete f;
    }

    // the purchases by article window's reports: fiscal types that are not delivery notes, each
    // document converted by its own rate (per article); every type, unconverted (listing)
    void compras_por_articulo_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("resumido");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<int>("col_precio");
        QTest::addColumn<double>("precio");  // of the last total row
        QTest::addColumn<bool>("bloqueada");
        // A1 100 - 50 (credit note) + 40 at unit prices 50, 50 and 40; A2 10 x 4.5.
        // The total price is the plain mean of the rows it closes: A1 140 (prices summed) and A2 45
        // give 92.5; A1's mean 46.67 and 45 give 45.83.
        QTest::newRow("resumido") << 0 << true << QString() << 135.0 << 7 << 4 << 92.5 << true;
        QTest::newRow("detalle") << 0 << false << QString() << 135.0 << 7 << 4 << (140.0 / 3 + 45) / 2 << true;
        QTest::newRow("nota de credito") << 0 << true << QStringLiteral("Y2") << -50.0 << 7 << 4 << 50.0 << true;
        // every type in its own currency: + 30 (delivery note) + 7 (internal order), A2 at 10
        QTest::newRow("listado") << 2 << true << QString() << 137.0 << 11 << 10 << 187.0 / 6 << true;
        QTest::newRow("listado de un tipo") << 2 << true << QStringLiteral("Y3") << 30.0 << 11 << 10 << 30.0 << true;
        // grouped, left unlocked: G1's mean 46.67 and G2's 10; the last group "Saco" closes 40, 50, 50
        QTest::newRow("grupo") << 1 << true << QString() << 100.0 << 5 << 2 << (140.0 / 3 + 10) / 2 << false;
        QTest::newRow("presentacion detallado") << 3 << false << QString() << 100.0 << 8 << 5 << 140.0 / 3 << false;
    }
    void compras_por_articulo() {
        QFETCH(int, modo);
        QFETCH(bool, resumido);
        QFETCH(QString, tipo);
        QFETCH(double, subtotal);
        QFETCH(int, columnas);
        QFETCH(int, col_precio);
        QFETCH(double, precio);
        QFETCH(bool, bloqueada);
        auto* w = qobject_cast<FrmComxArt*>(formulario(QStringLiteral("FrmComxArt")));
        QVERIFY(w);
        w->DTPDesde->setDate(kDesde);
        w->DTPHasta->setDate(kHasta);
        w->cmbGrupo->setCurrentIndex(modo);
        w->ChkResumido->setChecked(resumido);
        const int i = tipo.isEmpty() ? 0 : w->cmbDoc->findText(tipo == QLatin1String("Y2") ? QStringLiteral("Nota de Crédito de Compra")
                                                                                         : QStringLiteral("Nota de Entrega de Compra"),
                                                             Qt::MatchStartsWith);
        QVERIFY(i >= 0);
        w->cmbDoc->setCurrentIndex(i);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().subtotal, subtotal);
        // the grouped reports write no audit row, not an empty one either
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ''")), 0.0);
        const Hoja& h = w->hoja();
        QCOMPARE(h.columnas(), columnas);
        QCOMPARE_MONTO(cifra(h, col_precio, h.filas()), precio);
        QCOMPARE(h.bloqueada(col_precio, h.filas()), bloqueada);
        if (modo == 0 && tipo.isEmpty()) {
            QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ARTICULOS DE COMPRAS Desde 01/03/2025 Al 31/03/2025"));
            if (resumido) {
                QCOMPARE(h.texto(1, 7), QStringLiteral("A1"));
                QCOMPARE_MONTO(cifra(h, 3, 7), 2.0);
                QCOMPARE_MONTO(cifra(h, 4, 7), 140.0);
                QCOMPARE_MONTO(cifra(h, 5, 7), 90.0);
                QCOMPARE_MONTO(cifra(h, 7, 8), 52.2);  // 45 + 16 %
                // the column titles on the system's 3-D light colour
                QCOMPARE(h.estilo(1, 6).color_fondo, QColor(227, 227, 227));
                // the figures are text in the company's amount mask
                for (int col = 3; col <= 7; ++col) QCOMPARE(h.tipo(col, 7), TipoCelda::Texto);
                QCOMPARE(h.texto(4, 7), QStringLiteral("140,00"));
            } else {
                // lines by issue date; the dollar line at 4.5 times its price
                QCOMPARE(h.texto(1, 9), QStringLiteral("Y1 7"));
                QCOMPARE(h.texto(1, 10), QStringLiteral("Y1 1"));
                // the credit note's line as stored; the article's total counts it against the others
                QCOMPARE(h.texto(1, 11), QStringLiteral("Y2 3"));
                QCOMPARE_MONTO(cifra(h, 3, 11), 1.0);
                QCOMPARE_MONTO(cifra(h, 5, 11), 50.0);
                QCOMPARE_MONTO(cifra(h, 7, 11), 58.0);
                QCOMPARE_MONTO(cifra(h, 5, 12), 90.0);
                QCOMPARE(h.texto(1, 12), QStringLiteral("TOTAL GENERAL ARROZ"));
                QCOMPARE_MONTO(cifra(h, 4, 12), 140.0 / 3);
                const int a2 = fila(h, 1, QStringLiteral("Y1 2"));
                QVERIFY(a2 > 0);
                QCOMPARE_MONTO(cifra(h, 4, a2), 45.0);
                QCOMPARE(fila(h, 1, QStringLiteral("Y3 5")), 0);
                QCOMPARE(fila(h, 1, QStringLiteral("Y1 4")), 0);
            }
        }
        if (modo == 3 && !resumido) {
            // a document row: the date and the document stand right-aligned, the figures are text
            QCOMPARE(h.texto(2, 7), QStringLiteral("Fecha"));
            QVERIFY(h.estilo(2, 8).alineacion_h == AlineacionH::Derecha && h.estilo(3, 8).alineacion_h == AlineacionH::Derecha);
            QCOMPARE(h.tipo(6, 8), TipoCelda::Texto);
            // the date and the document keep the default width, the amounts take 10
            QCOMPARE(h.ancho_columna(2), Hoja::ancho_predeterminado);
            QCOMPARE(h.ancho_columna(4), 10.0);
            // the credit note's row as stored; the group's total counts it against the others
            const int nc = fila(h, 3, QStringLiteral("Y2 3"));
            QVERIFY(nc > 0);
            QCOMPARE_MONTO(cifra(h, 4, nc), 1.0);
            QCOMPARE_MONTO(cifra(h, 6, nc), 50.0);
            QCOMPARE_MONTO(cifra(h, 8, nc), 58.0);
            QCOMPARE_MONTO(cifra(h, 6, h.filas()), 90.0);
        }
        if (modo == 2 && tipo.isEmpty()) {
            QCOMPARE(h.texto(11, 6), QStringLiteral("Subtotal"));
            const int r = h.filas();
            QCOMPARE(h.texto(8, r), QStringLiteral("Total General:"));
            QCOMPARE_MONTO(cifra(h, 10, r), 187.0 / 6);  // the plain mean of the six lines' prices
            QCOMPARE(h.texto(1, 7), QStringLiteral("Y1 7"));
            QCOMPARE(h.texto(7, 7), QStringLiteral("5.1.01"));
            QCOMPARE(h.texto(8, 7), QStringLiteral("Compras de mercancía"));
            // the credit note's row as stored; the total counts it against the others
            const int nc = fila(h, 1, QStringLiteral("Y2 3"));
            QVERIFY(nc > 0);
            QCOMPARE_MONTO(cifra(h, 9, nc), 1.0);
            QCOMPARE_MONTO(cifra(h, 10, nc), 50.0);
            QCOMPARE_MONTO(cifra(h, 11, nc), 50.0);
            QCOMPARE_MONTO(cifra(h, 11, r), 137.0);
        }
        delete w;
    }

    // One window, run after run: the listing and the detail size the sheet without emptying it,
    // so a width the run does not set stays as the run before left it; a line whose supplier
    // has no record gets no row and still adds to the sums; a listed line without its quantity
    // ends the build with the failure.
    void compras_por_articulo_en_una_ventana() {
        const QDate d(2025, 8, 6);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero IN ('14', '15')"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('14', '15')"));
        });
        documento({"Y1", "14", "P1", d, d, d, 20, 23.2, 3.2, 0, "PENDIENTE"});
        documento({"Y1", "15", "P9", d, d, d, 40, 46.4, 6.4, 0, "PENDIENTE"});
        linea("Y1", "14", "P1", "A1", QStringLiteral("Arroz listado"), 2, 10, 16);
        linea("Y1", "15", "P9", "A1", QStringLiteral("Arroz sin proveedor"), 1, 40, 16);
        auto* w = qobject_cast<FrmComxArt*>(formulario(QStringLiteral("FrmComxArt")));
        const auto cerrar = qScopeGuard([w] { delete w; });
        w->DTPDesde->setDate(d);
        w->DTPHasta->setDate(d);
        const Hoja& h = w->hoja();
        // the listing: one row, the sums of both lines, the mean price over the row listed
        w->cmbGrupo->setCurrentIndex(2);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(1, 7), QStringLiteral("Y1 14"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("Total General:"));
        QCOMPARE(h.filas(), 8);
        QCOMPARE_MONTO(cifra(h, 9, 8), 3.0);
        QCOMPARE_MONTO(cifra(h, 10, 8), 50.0);
        QCOMPARE_MONTO(cifra(h, 11, 8), 60.0);
        for (int col = 9; col <= 11; ++col) QCOMPARE(h.ancho_columna(col), Hoja::ancho_predeterminado);
        // the detail after it: columns 5 and 6 as the listing left them, 3 and 4 at column 7's 12
        w->cmbGrupo->setCurrentIndex(0);
        w->ChkResumido->setChecked(false);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.columnas(), 7);
        const double anchos[] = {10, 25, 12, 12, 30, 30, 12};
        for (int col = 1; col <= 7; ++col) QCOMPARE(h.ancho_columna(col), anchos[col - 1]);
        QCOMPARE(h.texto(1, 9), QStringLiteral("Y1 14"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("TOTAL GENERAL ARROZ"));
        QCOMPARE_MONTO(cifra(h, 3, 10), 3.0);
        QCOMPARE_MONTO(cifra(h, 4, 10), 50.0);  // both lines' prices over the one line listed
        QCOMPARE_MONTO(cifra(h, 5, 10), 60.0);
        // a listed line without its quantity, in the detail and in the listing
        sql(QStringLiteral("UPDATE rencompra SET cantidad = NULL WHERE numero = '14'"));
        for (int modo : {0, 2}) {
            w->cmbGrupo->setCurrentIndex(modo);
            guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
            QCOMPARE(w->construir(), ResultadoReporte::Fallido);
            guion().verificar();
        }
    }

    // The per-article report: an article none of whose counted lines has quantity, price and
    // rate stops the build before any of its rows (summary and detail), the articles before it
    // kept; one complete line is enough for the summary, whose sums then skip what the others lack.
    void compras_por_articulo_con_sumas_nulas() {
        const QDate d(2025, 8, 7);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero IN ('17', '18')"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('17', '18')"));
        });
        documento({"Y1", "17", "P1", d, d, d, 20, 23.2, 3.2, 0, "PENDIENTE"});
        documento({"Y1", "18", "P1", d, d, d, 10, 11.6, 1.6, 0, "ANULADO"});
        linea("Y1", "17", "P1", "A1", QStringLiteral("Arroz"), 2, 10, 16);
        linea("Y1", "17", "P1", "A2", QStringLiteral("Flete"), 1, 10, 16);
        linea("Y1", "18", "P1", "A2", QStringLiteral("Flete anulado"), 1, 10, 16);  // counts for nothing
        auto* w = qobject_cast<FrmComxArt*>(formulario(QStringLiteral("FrmComxArt")));
        const auto cerrar = qScopeGuard([w] { delete w; });
        w->DTPDesde->setDate(d);
        w->DTPHasta->setDate(d);
        const Hoja& h = w->hoja();
        for (const auto& [falta, valor] : {std::pair{"porc_iva", 16}, {"cantidad", 1}, {"precio", 10}}) {
            sql(QStringLiteral("UPDATE rencompra SET %1 = NULL WHERE numero = '17' AND codart = 'A2'").arg(QLatin1String(falta)));
            for (const bool resumido : {true, false}) {
                w->ChkResumido->setChecked(resumido);
                guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
                QCOMPARE(w->construir(), ResultadoReporte::Fallido);
                guion().verificar();
                // summary: A1's row; detail: A1's title, titles, line and total, nothing of A2
                QCOMPARE(h.filas(), resumido ? 7 : 10);
                QCOMPARE(h.texto(1, resumido ? 7 : 10), resumido ? QStringLiteral("A1") : QStringLiteral("TOTAL GENERAL ARROZ"));
            }
            sql(QStringLiteral("UPDATE rencompra SET %1 = %2 WHERE numero = '17' AND codart = 'A2'").arg(QLatin1String(falta)).arg(valor));
        }
        // a second line of A2 with every figure: the summary goes on; the first line adds its
        // quantity, price and subtotal, only the second its IVA and total
        sql(QStringLiteral("UPDATE rencompra SET porc_iva = NULL WHERE numero = '17' AND codart = 'A2'"));
        linea("Y1", "17", "P1", "A2", QStringLiteral("Flete completo"), 1, 5, 16);
        w->ChkResumido->setChecked(true);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(1, 8), QStringLiteral("A2"));
        const double a2[] = {2, 15, 15, 0.8, 5.8};
        for (int i = 0; i < 5; ++i) QCOMPARE_MONTO(cifra(h, 3 + i, 8), a2[i]);
    }

    // The grouped views sum the lines of a row as a query's SUM and AVG do: a line without its
    // price, quantity or IVA rate leaves out only what it lacks; a row none of whose lines has
    // every figure ends the build with the failure.
    void compras_agrupadas_con_cifras_nulas_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("resumido");
        QTest::addColumn<int>("col");  // the row's quantity
        QTest::newRow("grupo resumido") << 1 << true << 1;
        QTest::newRow("presentacion detallado") << 3 << false << 4;
    }
    void compras_agrupadas_con_cifras_nulas() {
        QFETCH(int, modo);
        QFETCH(bool, resumido);
        QFETCH(int, col);
        const QDate d(2025, 8, 6);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero = '16'"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero = '16'"));
        });
        documento({"Y1", "16", "P1", d, d, d, 50, 53.2, 3.2, 0, "PENDIENTE"});
        for (const double precio : {10.0, 30.0, 99.0}) linea("Y1", "16", "P1", "A1", QStringLiteral("Arroz"), 1, precio, 16);
        sql(QStringLiteral("UPDATE rencompra SET cantidad = 2 WHERE numero = '16' AND precio = 10"));
        sql(QStringLiteral("UPDATE rencompra SET porc_iva = NULL WHERE numero = '16' AND precio = 30"));
        sql(QStringLiteral("UPDATE rencompra SET precio = NULL WHERE numero = '16' AND precio = 99"));
        auto* w = qobject_cast<FrmComxArt*>(formulario(QStringLiteral("FrmComxArt")));
        const auto cerrar = qScopeGuard([w] { delete w; });
        w->DTPDesde->setDate(d);
        w->DTPHasta->setDate(d);
        w->cmbGrupo->setCurrentIndex(modo);
        w->ChkResumido->setChecked(resumido);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        const Hoja& h = w->hoja();
        // quantity 4, the mean of the two prices, 2 x 10 + 30, IVA and total of the first line
        const double esperadas[] = {4, 20, 50, 3.2, 23.2};
        for (int i = 0; i < 5; ++i) QCOMPARE_MONTO(cifra(h, col + i, 8), esperadas[i]);
        // no line with every figure: the build stops at the row, the group's titles written
        sql(QStringLiteral("UPDATE rencompra SET cantidad = NULL WHERE numero = '16' AND precio = 10"));
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
        QCOMPARE(w->construir(), ResultadoReporte::Fallido);
        guion().verificar();
        QCOMPARE(h.texto(1, 6), resumido ? QStringLiteral("Viveres") : QStringLiteral("Saco"));
        QCOMPARE(h.filas(), 7);
    }

    void compras_por_articulo_opciones() {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RAP"), QStringLiteral("Re"), QStringLiteral("1"));
        auto* w = qobject_cast<FrmComxArt*>(formulario(QStringLiteral("FrmComxArt")));
        QVERIFY(w->ChkResumido->isChecked());
        w->ChkResumido->click();
        delete w;
        w = qobject_cast<FrmComxArt*>(formulario(QStringLiteral("FrmComxArt")));
        QVERIFY(!w->ChkResumido->isChecked());
        // the document list: purchase types that are fiscal or paid
        QCOMPARE(w->cmbDoc->itemText(0), QStringLiteral("(Todos)"));
        QVERIFY(w->cmbDoc->findText(QStringLiteral("Factura de Compra"), Qt::MatchStartsWith) > 0);
        QCOMPARE(w->cmbDoc->findText(QStringLiteral("Orden interna"), Qt::MatchStartsWith), -1);
        QCOMPARE(w->cmbDoc->findText(QStringLiteral("Factura de Venta"), Qt::MatchStartsWith), -1);
        w->cmbGrupo->setCurrentIndex(1);
        QVERIFY(w->cmbFiltro->findText(QStringLiteral("Viveres"), Qt::MatchStartsWith) > 0);
        w->cmbGrupo->setCurrentIndex(2);
        QCOMPARE(w->cmbFiltro->count(), 0);
        for (const char* malo : {"", "abc", "0", "-3", "0.4"}) {
            w->txtDecimal->setText(QString::fromLatin1(malo));
            QCOMPARE(w->decimales(), 2);
            QCOMPARE(w->txtDecimal->text(), QStringLiteral("2"));
        }
        // typed in the regional form, halves to the even number, no upper bound of its own
        for (const auto& [texto, d] : std::initializer_list<std::pair<const char*, int>>{{"2,6", 3}, {"2,5", 2}, {"3,5", 4}, {"12", 12}}) {
            w->txtDecimal->setText(QString::fromLatin1(texto));
            QCOMPARE(w->decimales(), d);
            QCOMPARE(w->txtDecimal->text(), QString::fromLatin1(texto));
        }
        w->cmbGrupo->setCurrentIndex(0);
        w->ChkResumido->setChecked(true);
        w->DTPDesde->setDate(kDesde);
        w->DTPHasta->setDate(kHasta);
        w->txtDecimal->setText(QStringLiteral("4"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->hoja().texto(4, 8), QStringLiteral("45.0000"));
        QCOMPARE(w->hoja().tipo(4, 8), TipoCelda::Numero);
        QCOMPARE(w->hoja().texto(5, 8), QStringLiteral("45,00"));
        QCOMPARE(w->hoja().tipo(5, 8), TipoCelda::Texto);
        // the listing: its quantities and amounts take the decimals too, the totals included
        w->cmbGrupo->setCurrentIndex(2);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        const Hoja& h = w->hoja();
        QCOMPARE(h.texto(1, 7), QStringLiteral("Y1 7"));
        for (const auto& [col, texto] : {std::pair{9, "1.0000"}, {10, "40.0000"}, {11, "40.0000"}}) QCOMPARE(h.texto(col, 7), QString::fromLatin1(texto));
        QCOMPARE(h.texto(11, h.filas()), QStringLiteral("137.0000"));
        w->txtDecimal->setText(QStringLiteral("2"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(9, 7), QStringLiteral("1.00"));
        QCOMPARE(h.texto(10, 7), QStringLiteral("40.00"));
        // a company mask of three decimals: the per-article figures follow it, the listing's
        // number cells keep two decimals
        const auto volver = qScopeGuard([m = empresa().formato_numero] { empresa().formato_numero = m; });
        empresa().formato_numero = QStringLiteral("###,###.000");
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(10, 7), QStringLiteral("40.00"));
        QCOMPARE(h.tipo(10, 7), TipoCelda::Numero);
        w->cmbGrupo->setCurrentIndex(0);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(4, 8), QStringLiteral("45,000"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("45,000"));
        delete w;
    }

    // A fiscal delivery note counts in the grouped reports (the fiscal rule alone) and not in the
    // per-article report (fiscal types that are not delivery notes).
    void entrega_fiscal_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("resumido");
        QTest::addColumn<double>("subtotal");
        QTest::newRow("grupo") << 1 << true << 50.0;
        QTest::newRow("presentacion detallado") << 3 << false << 50.0;
        QTest::newRow("por articulo") << 0 << true << 0.0;
    }
    void entrega_fiscal() {
        QFETCH(int, modo);
        QFETCH(bool, resumido);
        QFETCH(double, subtotal);
        auto* w = qobject_cast<FrmComxArt*>(formulario(QStringLiteral("FrmComxArt")));
        w->DTPDesde->setDate(QDate(2025, 5, 1));
        w->DTPHasta->setDate(QDate(2025, 5, 31));
        w->cmbGrupo->setCurrentIndex(modo);
        w->ChkResumido->setChecked(resumido);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().subtotal, subtotal);
        delete w;
    }

    void articulos_en_el_periodo() {
        FiltrosArticulosComprasPeriodo f;
        f.desde = kDesde;
        f.hasta = kHasta;
        Hoja h;
        const TotalesArticulosComprasPeriodo t = generar_articulos_compras_periodo(conexion(), h, f);
        QCOMPARE(h.texto(12, 6), QStringLiteral("Precio"));
        // the titles bold in the sheet's type size, the amounts' right-aligned, the others where
        // the sheet leaves them
        for (int col = 1; col <= 15; ++col) {
            QVERIFY(h.estilo(col, 6).negrita);
            QCOMPARE(h.estilo(col, 6).tamano, 10.0);
            QCOMPARE(h.estilo(col, 6).alineacion_h, col >= 11 ? AlineacionH::Derecha : AlineacionH::General);
            QVERIFY(h.bloqueada(col, 6));  // the finished sheet locked whole
        }
        // A1: Y1 7 with its freight block, Y1 1, the credit note Y2 3, the delivery note Y3 5; A2: Y1 2
        QCOMPARE(h.texto(1, 7), QStringLiteral("Y1 7"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("27/02/2025"));
        QCOMPARE(h.texto(3, 7), QStringLiteral("J 222"));
        QCOMPARE(h.texto(10, 7), QStringLiteral("KG"));
        QCOMPARE(h.texto(7, 8), QStringLiteral("Documento Asociado:"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("Proveedor Uno"));
        QCOMPARE(h.texto(12, 8), QStringLiteral("27/02/2025"));
        QCOMPARE_MONTO(h.numero(13, 8), 25.0);
        QCOMPARE_MONTO(h.numero(13, 9), 40.0);
        QCOMPARE(h.texto(12, 10), QStringLiteral("Total INV."));
        QCOMPARE_MONTO(h.numero(13, 10), 105.0);
        // customs on the price and subtotal, not on IVA and total
        QCOMPARE(h.texto(1, 11), QStringLiteral("Y1 1"));
        QCOMPARE_MONTO(h.numero(12, 11), 55.0);
        QCOMPARE_MONTO(h.numero(13, 11), 105.0);
        QCOMPARE_MONTO(h.numero(14, 11), 16.0);
        QCOMPARE_MONTO(h.numero(15, 11), 116.0);
        QCOMPARE(h.texto(1, 12), QStringLiteral("Y2 3"));
        QCOMPARE_MONTO(h.numero(11, 12), 1.0);  // the credit note's line as stored
        QCOMPARE_MONTO(h.numero(13, 12), 50.0);
        QCOMPARE(h.texto(1, 13), QStringLiteral("Y3 5"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("Y1 2"));
        QCOMPARE(h.texto(8, 14), QString());  // no purchase account
        QCOMPARE(h.texto(9, 15), QStringLiteral("Total General:"));
        QCOMPARE(h.filas(), 15);
        QCOMPARE(t.fletes, 2);
        QCOMPARE_MONTO(t.precio, 180.0);
        QCOMPARE_MONTO(h.numero(13, 15), 135.0);
        QCOMPARE_MONTO(t.total, 151.0);  // the lines' totals and the customs amount
    }

    // Lines the report's order leaves tied (one article, one date and one number: two lines of
    // one document, and two documents of one number from two suppliers) come in the order they
    // were written, on both back ends.
    void articulos_en_el_periodo_empates() {
        const QDate d(2025, 6, 10);
        struct Limpieza {
            ~Limpieza() {
                sql(QStringLiteral("DELETE FROM rencompra WHERE numero = '11'"));
                sql(QStringLiteral("DELETE FROM enccompra WHERE numero = '11'"));
            }
        } limpieza;
        documento({"Y1", "11", "P2", d, d, d, 60, 69.6, 9.6, 0, "PENDIENTE"});
        documento({"Y1", "11", "P1", d, d, d, 60, 69.6, 9.6, 0, "PENDIENTE"});
        linea("Y1", "11", "P1", "A1", QStringLiteral("Arroz b"), 1, 10, 16);
        linea("Y1", "11", "P2", "A1", QStringLiteral("Arroz c"), 1, 20, 16);
        linea("Y1", "11", "P1", "A1", QStringLiteral("Arroz a"), 1, 30, 16);
        linea("Y1", "11", "P2", "A1", QStringLiteral("Arroz d"), 1, 40, 16);
        linea("Y1", "11", "P1", "A1", QStringLiteral("Arroz a"), 1, 30, 16);
        FiltrosArticulosComprasPeriodo f;
        f.desde = d;
        f.hasta = d;
        Hoja h;
        generar_articulos_compras_periodo(conexion(), h, f);
        QStringList lineas;
        for (int r = 7; r < h.filas(); ++r) lineas << h.texto(3, r) + QLatin1Char(' ') + h.texto(7, r);
        QCOMPARE(lineas.join(QLatin1Char('|')),
                 QStringLiteral("J 111 Arroz b|J 222 Arroz c|J 111 Arroz a|J 222 Arroz d|J 111 Arroz a"));
    }

    // A line whose supplier has no record is not listed, and its article's figures (without its
    // customs amount) are in "Total General:"; the unit and amount columns keep the grid's width.
    void articulos_en_el_periodo_sin_proveedor() {
        const QDate d(2025, 7, 8);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero IN ('12', '13')"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('12', '13')"));
        });
        documento({"Y1", "12", "P1", d, d, d, 20, 23.2, 3.2, 0, "PENDIENTE"});
        documento({"Y1", "13", "P9", d, d, d, 30, 34.8, 4.8, 0, "PENDIENTE"});
        linea("Y1", "12", "P1", "A1", QStringLiteral("Arroz listado"), 2, 10, 16);
        linea("Y1", "13", "P9", "A1", QStringLiteral("Arroz sin proveedor"), 3, 10, 16, 5);
        FiltrosArticulosComprasPeriodo f;
        f.desde = d;
        f.hasta = d;
        Hoja h;
        const TotalesArticulosComprasPeriodo t = generar_articulos_compras_periodo(conexion(), h, f);
        QCOMPARE(t.lineas, 1);
        QCOMPARE(h.texto(7, 7), QStringLiteral("Arroz listado"));
        QCOMPARE(h.filas(), 8);
        QCOMPARE(h.texto(9, 8), QStringLiteral("Total General:"));
        const double general[] = {5, 20, 50, 8, 58};  // quantity, price, subtotal, IVA, total
        for (int i = 0; i < 5; ++i) QCOMPARE_MONTO(h.numero(11 + i, 8), general[i]);
        QCOMPARE(h.ancho_columna(9), 16.0);
        for (int col = 10; col <= 15; ++col) QCOMPARE(h.ancho_columna(col), Hoja::ancho_predeterminado);
    }

    // An article whose lines all lack their supplier's record and none of which has its quantity,
    // price and rate has Null sums: the build stops on reaching it, the rows before it kept; one
    // such line with all three figures is enough to go on.
    void articulos_en_el_periodo_sumas_nulas_data() {
        QTest::addColumn<QString>("sin_proveedor");  // the article whose lines are not listed
        QTest::addColumn<bool>("una_completa");
        QTest::addColumn<int>("filas");  // the sheet's rows at the end (7 or 6 when it stops)
        QTest::newRow("el último") << QStringLiteral("A2") << false << 7;
        QTest::newRow("el primero") << QStringLiteral("A1") << false << 6;
        QTest::newRow("una línea con sus cifras") << QStringLiteral("A2") << true << 8;
    }
    void articulos_en_el_periodo_sumas_nulas() {
        QFETCH(QString, sin_proveedor);
        QFETCH(bool, una_completa);
        QFETCH(int, filas);
        const QDate d(2025, 7, 10);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero IN ('18', '19')"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('18', '19')"));
        });
        const bool primero = sin_proveedor == QLatin1String("A1");
        const char* sin = primero ? "A1" : "A2";
        const char* listado = primero ? "A2" : "A1";
        documento({"Y1", "18", "P1", d, d, d, 20, 23.2, 3.2, 0, "PENDIENTE"});
        documento({"Y1", "19", "P9", d, d, d, 30, 34.8, 4.8, 0, "PENDIENTE"});
        linea("Y1", "18", "P1", listado, QStringLiteral("Listada"), 2, 10, 16);
        linea("Y1", "19", "P9", sin, QStringLiteral("Sin precio"), 3, 10, 16);
        linea("Y1", "19", "P9", sin, QStringLiteral("Sin tasa"), 1, 10, 16);
        sql(QStringLiteral("UPDATE rencompra SET precio = NULL WHERE numero = '19' AND desc_art = 'Sin precio'"));
        if (!una_completa) sql(QStringLiteral("UPDATE rencompra SET porc_iva = NULL WHERE numero = '19' AND desc_art = 'Sin tasa'"));
        FiltrosArticulosComprasPeriodo f;
        f.desde = d;
        f.hasta = d;
        Hoja h;
        QString fallo;
        try {
            generar_articulos_compras_periodo(conexion(), h, f);
        } catch (const ErrorBD& e) {
            fallo = e.mensaje();
        }
        QCOMPARE(h.filas(), filas);
        if (!una_completa) {
            QCOMPARE(fallo, texto_uso_no_valido_null());
            if (filas == 7) {
                QCOMPARE(h.texto(7, 7), QStringLiteral("Listada"));
                QVERIFY(!h.bloqueada(7, 7));  // the sheet is left unlocked
            }
            return;
        }
        QCOMPARE(fallo, QString());
        QCOMPARE(h.texto(7, 7), QStringLiteral("Listada"));
        QCOMPARE(h.texto(9, 8), QStringLiteral("Total General:"));
        QCOMPARE_MONTO(h.numero(11, 8), 6.0);  // every line's quantity, the unlisted ones' too
        QCOMPARE_MONTO(h.numero(13, 8), 30.0);  // 20 listed and 10 of the one with its figures
    }

    // A listed line without one of its texts or figures stops the build, the rows before it kept;
    // an article without an account or a unit is listed with those texts empty.
    void articulos_en_el_periodo_con_nulos_data() {
        QTest::addColumn<QString>("columna");
        QTest::newRow("sin cuenta ni unidad") << QString();
        for (const char* c : {"desc_art", "cantidad", "precio", "porc_iva"}) QTest::newRow(c) << QString::fromLatin1(c);
    }
    void articulos_en_el_periodo_con_nulos() {
        QFETCH(QString, columna);
        const QDate d(2025, 7, 9);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero = '17'"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero = '17'"));
        });
        documento({"Y1", "17", "P1", d, d, d, 30, 34.8, 4.8, 0, "PENDIENTE"});
        linea("Y1", "17", "P1", "A1", QStringLiteral("Arroz"), 2, 10, 16);
        linea("Y1", "17", "P1", "A2", QStringLiteral("Flete"), 1, 10, 16);
        if (!columna.isEmpty()) sql(QStringLiteral("UPDATE rencompra SET %1 = NULL WHERE numero = '17' AND codart = 'A2'").arg(columna));
        FiltrosArticulosComprasPeriodo f;
        f.desde = d;
        f.hasta = d;
        Hoja h;
        QString fallo;
        try {
            generar_articulos_compras_periodo(conexion(), h, f);
        } catch (const ErrorBD& e) {
            fallo = e.mensaje();
        }
        QCOMPARE(h.texto(7, 7), QStringLiteral("Arroz"));
        if (!columna.isEmpty()) {
            QCOMPARE(fallo, texto_uso_no_valido_null());
            QCOMPARE(h.filas(), 7);
            return;
        }
        QCOMPARE(fallo, QString());
        QCOMPARE(h.texto(7, 8), QStringLiteral("Flete"));
        for (int col = 8; col <= 10; ++col) QCOMPARE(h.texto(col, 8), QString());
        QCOMPARE(h.texto(9, 9), QStringLiteral("Total General:"));
    }

    // A line of another document that stops the build comes after the freight block of the
    // document before it: its "Documento Asociado:" and "Total INV." rows stand on the sheet. When
    // the line is the only one of another article, that article's Null sums stop the build as it
    // starts, before the block still pending.
    void articulos_en_el_periodo_nulo_tras_un_documento_con_flete_data() {
        QTest::addColumn<QString>("articulo");  // the article of the line without its rate
        QTest::newRow("el mismo artículo") << QStringLiteral("A1");
        QTest::newRow("otro artículo") << QStringLiteral("A2");
    }
    void articulos_en_el_periodo_nulo_tras_un_documento_con_flete() {
        QFETCH(QString, articulo);
        const QDate d(2025, 7, 11);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM fletes WHERE fl_numero2 = '21'"));
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero IN ('21', '22')"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('21', '22')"));
        });
        documento({"Y1", "21", "P1", d, d, d, 20, 23.2, 3.2, 0, "PENDIENTE"});
        documento({"Y1", "22", "P1", d, d, d, 10, 11.6, 1.6, 0, "PENDIENTE"});
        linea("Y1", "21", "P1", "A1", QStringLiteral("Arroz con flete"), 2, 10, 16);
        linea("Y1", "22", "P1", articulo.toLatin1().constData(), QStringLiteral("Arroz sin tasa"), 1, 10, 16);
        sql(QStringLiteral("UPDATE rencompra SET porc_iva = NULL WHERE numero = '22'"));
        sql(QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_monto, fl_porc, fl_ajuste) "
                           "VALUES ('Y1', '2', 'P1', 'Y1', '21', 'P1', 10, 1, 0)"));
        FiltrosArticulosComprasPeriodo f;
        f.desde = d;
        f.hasta = d;
        Hoja h;
        QString fallo;
        try {
            generar_articulos_compras_periodo(conexion(), h, f);
        } catch (const ErrorBD& e) {
            fallo = e.mensaje();
        }
        QCOMPARE(fallo, texto_uso_no_valido_null());
        QCOMPARE(h.texto(7, 7), QStringLiteral("Arroz con flete"));
        for (int col = 1; col <= 15; ++col) QVERIFY(!h.bloqueada(col, 6));  // the sheet, titles included, left unlocked
        if (articulo != QLatin1String("A1")) {
            QCOMPARE(h.filas(), 7);  // the line of the first article alone
            return;
        }
        QCOMPARE(h.texto(7, 8), QStringLiteral("Documento Asociado:"));
        QCOMPARE_MONTO(h.numero(13, 8), 10.0);
        QCOMPARE(h.texto(12, 9), QStringLiteral("Total INV."));
        QCOMPARE_MONTO(h.numero(13, 9), 30.0);
        QCOMPARE(h.filas(), 9);  // nothing of the line without its rate
    }

    void articulos_en_el_periodo_filtros_data() {
        QTest::addColumn<QString>("tipoart");
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<double>("subtotal");
        QTest::newRow("servicios") << QStringLiteral("Servicio") << QString() << QString() << true << 10.0;
        QTest::newRow("cuenta") << QString() << QStringLiteral("5.1.01") << QString() << true << 125.0;
        QTest::newRow("tipo") << QString() << QString() << QStringLiteral("Y3") << true << 30.0;
        QTest::newRow("sin periodo") << QString() << QString() << QString() << false << 635.0;  // April and May too
    }
    void articulos_en_el_periodo_filtros() {
        QFETCH(QString, tipoart);
        QFETCH(QString, cuenta);
        QFETCH(QString, tipo);
        QFETCH(bool, periodo);
        QFETCH(double, subtotal);
        FiltrosArticulosComprasPeriodo f;
        if (periodo) {
            f.desde = kDesde;
            f.hasta = kHasta;
        }
        f.tipoart = tipoart;
        f.cuenta = cuenta;
        f.tipo_doc = tipo;
        Hoja h;
        QCOMPARE_MONTO(generar_articulos_compras_periodo(conexion(), h, f).subtotal, subtotal);
    }

    // "Ver" (F5, the toolbar) puts the focus on the sheet as the build starts, in the windows and
    // reports that say so; the grouped purchases by article leave it where it was.
    void foco_al_construir_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<int>("grupo");  // FrmComxArt's report
        QTest::addColumn<bool>("en_hoja");
        QTest::newRow("por proveedor") << QStringLiteral("FrmEgrPro") << -1 << true;
        QTest::newRow("articulos del periodo") << QStringLiteral("FrmArtxCom") << -1 << true;
        QTest::newRow("por documento") << QStringLiteral("FrmComxAr") << -1 << true;
        QTest::newRow("por articulo") << QStringLiteral("FrmComxArt") << 0 << true;
        QTest::newRow("listado general") << QStringLiteral("FrmComxArt") << 2 << true;
        QTest::newRow("agrupado") << QStringLiteral("FrmComxArt") << 1 << false;
    }
    void foco_al_construir() {
        QFETCH(QString, ventana);
        QFETCH(int, grupo);
        QFETCH(bool, en_hoja);
        // (the audit rows of these builds go with the window)
        const double auditoria = numero(QStringLiteral("SELECT COALESCE(MAX(ta_id), 0) FROM trab_auditoria"));
        auto* w = qobject_cast<MarcoReporte*>(formulario(ventana));
        QVERIFY(w);
        const auto borrar = qScopeGuard([w, auditoria] {
            delete w;
            sql(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_id > ?"), {auditoria});
        });
        if (grupo >= 0) qobject_cast<FrmComxArt*>(w)->cmbGrupo->setCurrentIndex(grupo);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        w->DTPDesde->setDate(kDesde);
        w->DTPHasta->setDate(kHasta);
        w->DTPHasta->setFocus();
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->DTPHasta));
        w->VerReporte();
        QVERIFY(w->hoja().filas() > 5);
        QCOMPARE(w->focusWidget(), en_hoja ? static_cast<QWidget*>(w->fpReporte) : static_cast<QWidget*>(w->DTPHasta));
        // the grouped report leaves the mouse pointer as it is, the others show the hourglass
        const VarianteReporte& v = w->variante();
        QCOMPARE(v.puntero_espera && !(v.sin_foco_ni_puntero && v.sin_foco_ni_puntero(*w)), en_hoja);
    }

    void ventana_articulos_en_el_periodo() {
        auto* w = qobject_cast<FrmArtxCom*>(formulario(QStringLiteral("FrmArtxCom")));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Artículos en un período"));
        QCOMPARE(w->cmbDoc->findText(QStringLiteral("Orden interna"), Qt::MatchStartsWith), -1);
        QVERIFY(w->cmbDoc->findText(QStringLiteral("Nota de Entrega de Compra"), Qt::MatchStartsWith) > 0);
        w->txtCodDesde->setText(QStringLiteral("5.1.01"));
        w->describir_cuenta();
        QCOMPARE(w->txtDescripD->text(), QStringLiteral("Compras de mercancía"));
        w->txtCodDesde->setText(QStringLiteral("9.9"));
        w->describir_cuenta();
        QCOMPARE(w->txtDescripD->text(), QStringLiteral("NO ESPECIFICADA"));
        QVERIFY(!w->txtDescripD->isReadOnly());
        // Enter in the account box searches the chart of accounts
        w->show();
        int tipo = -1;
        elegir("FrmBusAsi", QStringLiteral("5.1.01"), &tipo);
        QTest::keyClick(w->txtCodDesde, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(tipo, 0);
        QCOMPARE(w->txtCodDesde->text(), QStringLiteral("5.1.01"));
        QCOMPARE(w->txtDescripD->text(), QStringLiteral("Compras de mercancía"));
        w->cmbTipo->setCurrentIndex(1);
        w->DTPDesde->setDate(kDesde);
        w->DTPHasta->setDate(kHasta);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().subtotal, 125.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Seleccionó Artículos en un período")}),
                 1.0);
        delete w;
    }

    // These windows write their build audit row before the first query: a build whose query
    // fails shows the failure and still leaves the row.
    void auditoria_de_construccion_fallida() {
        conexion().ejecutar(QStringLiteral("ALTER TABLE plan_cuentas RENAME TO plan_cuentas_fuera"));
        const auto restaurar = qScopeGuard([] { conexion().ejecutar(QStringLiteral("ALTER TABLE plan_cuentas_fuera RENAME TO plan_cuentas")); });
        const struct {
            const char* formulario;
            const char* accion;
        } casos[] = {{"FrmComxArt", "Seleccionó Compras por Artículos"},
                     {"FrmArtxCom", "Seleccionó Artículos en un período"},
                     {"FrmComxAr", "Seleccionó Articulos en Compras por Período"}};
        for (const auto& caso : casos) {
            std::unique_ptr<QWidget> w(formulario(QString::fromLatin1(caso.formulario)));
            auto* m = qobject_cast<MarcoReporte*>(w.get());
            QVERIFY2(m, caso.formulario);
            // the modes that read the chart of accounts: the general listing and the detail
            if (auto* a = qobject_cast<FrmComxArt*>(m)) a->cmbGrupo->setCurrentIndex(2);
            if (auto* d = qobject_cast<FrmComxAr*>(m)) d->chkResumen->setChecked(false);
            const QString accion = QString::fromUtf8(caso.accion);
            const double antes = numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {accion});
            guion().esperar_mensaje();
            QCOMPARE(m->construir(), ResultadoReporte::Fallido);
            QVERIFY(!guion().cajas().isEmpty());
            QVERIFY2(guion().cajas().last().texto.contains(QStringLiteral("plan_cuentas"), Qt::CaseInsensitive),
                     qPrintable(guion().cajas().last().texto));
            guion().verificar();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {accion}), antes + 1);
        }
    }
};

MORVEL_TEST_DB(PruebaComprasArticulos)
#include "prueba_compras_articulos.moc"
