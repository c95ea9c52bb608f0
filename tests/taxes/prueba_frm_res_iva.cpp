// The IVA withholding summary form: its default period, the sheet of a purchase run (rows,
// annulled voucher, totals row), the double-click that opens a purchase's voucher, and the
// liquidation that hands one line per withholding code to the expense voucher.

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "taxes/frm_comprobantes.h"
#include "taxes/frm_res_iva.h"
#include "taxes/registro_impuestos.h"
#include "tests/masters/empresa_busqueda.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmResIva : public QObject {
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

    void periodo_inicial() {
        const struct {
            QDate hoy, desde, hasta;
        } casos[] = {{QDate(2024, 5, 16), QDate(2024, 4, 16), QDate(2024, 4, 30)},
                     {QDate(2024, 5, 17), QDate(2024, 5, 1), QDate(2024, 5, 15)},
                     {QDate(2024, 1, 10), QDate(2023, 12, 16), QDate(2023, 12, 31)},
                     {QDate(2024, 3, 1), QDate(2024, 2, 16), QDate(2024, 2, 29)}};
        for (const auto& c : casos) {
            const auto [desde, hasta] = periodo_inicial_resumen_iva(c.hoy);
            QCOMPARE(desde, c.desde);
            QCOMPARE(hasta, c.hasta);
        }
    }

    void compras_doble_clic_y_liquidacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO ret_iva (ret_descripcion, ret_porc, ret_cc_cpra) VALUES ('Retención 75%', 75, '2.1.01')");
        const int r75 = static_cast<int>(c.ultimo_id());
        c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '301')");
        const QDate dia(2024, 5, 3);
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, nro_comp_iva, ret_iva, porc_ret_iva, "
                   "fecha_emision, fecha_iva, fecha_islr2) VALUES ('FC', 'F-1', 'P1', 'J', '301', 'PROCESADO', '0002', ?, 75, ?, ?, ?)",
                   {r75, dia, dia, QDate(1900, 1, 1)});
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                   "VALUES ('FC', 'F-1', 'P1', NULL, 'A', 1, 200, 16)");
        c.ejecutar("INSERT INTO ret_anuladas (ra_fecha, ra_numero, ra_motivo, ra_tipo) VALUES (?, '0001', 'Error', 0)", {dia});

        fijar_reloj(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        FrmResIva f;
        QCOMPARE(f.DTPDesde->date(), QDate(2024, 5, 1));
        QCOMPARE(f.DTPHasta->date(), QDate(2024, 5, 15));
        QCOMPARE(f.cmbModulo->currentText(), QString("Ventas"));
        guion().esperar_mensaje("Disponible solo para compras");
        f.cmdLiquidar->click();

        f.cmbModulo->setCurrentIndex(1);
        f.VerReporte();
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 4), QString("COMPRAS RESUMEN RETENCION IVA Periodo 01/05/2024 Al 15/05/2024"));
        QCOMPARE(h.filas(), 9);
        QCOMPARE(h.texto(6, 7), QString("**ANULADO**"));
        QCOMPARE(h.texto(11, 7), QString("0001"));
        QCOMPARE(h.texto(3, 8), QString("FC F-1"));
        QCOMPARE(h.texto(5, 8), QString("J 301"));
        QCOMPARE(h.numero(10, 8), 24.0);
        QCOMPARE(h.texto(12, 8), QString("P1"));
        QCOMPARE(h.texto(8, 9), QString("TOTAL GENERAL:"));
        QCOMPARE(h.numero(10, 9), 24.0);

        // The real voucher form opens for a row after the heading, on the row's voucher (not on
        // the number another form left behind).
        registrar_formulario(QStringLiteral("FrmIngEgr"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmIngEgr"));
            return d;
        });
        traspaso().retencion_porcentaje = QStringLiteral("0009");
        c.ejecutar("UPDATE enccompra SET subtotal = 200, piva = 16, tiva = 32, total = 232, total_excento = 0, biva_red = 0, piva_adi = 0, piva_red = 0, tiva_adi = 0, tiva_red = 0, total_islr = 0, porc_ret_islr = 0, ret_stndo = 0 WHERE numero = 'F-1'");
        int abiertos = 0, lineas_comprobante = -1;
        guion().responder_modal(
            [&](QDialog& d) {
                ++abiertos;
                lineas_comprobante = static_cast<FrmComprobanteRetencion&>(d).resultado().lineas;
                return int(QDialog::Rejected);
            },
            "FrmRetIVa");
        f.abrir_fila(6);
        QCOMPARE(abiertos, 0);
        f.abrir_fila(8);
        QCOMPARE(abiertos, 1);
        QCOMPARE(lineas_comprobante, 1);
        QCOMPARE(traspaso().documento_tipo, QString("FC"));
        QCOMPARE(traspaso().documento_numero, QString("F-1"));
        QCOMPARE(traspaso().documento_proveedor, QString("P1"));
        QCOMPARE(traspaso().valor_seleccionado.toString(), QString("0002"));

        // Liquidation: one line for the code and the empty element.
        QVariantList lineas;
        guion().responder_modal(
            [&lineas](QDialog&) {
                for (const QVariantMap& m : contexto_menu().retenciones_documento) lineas << m.value("monto");
                return int(QDialog::Rejected);
            },
            "FrmIngEgr");
        f.cmdLiquidar->click();
        QCOMPARE(lineas.size(), 2);
        QCOMPARE(lineas[0].toDouble(), 24.0);
        QVERIFY(!lineas[1].isValid());
    }
};

MORVEL_TEST_DB(PruebaFrmResIva)
#include "prueba_frm_res_iva.moc"
