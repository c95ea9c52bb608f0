// The IVA posting accounts, the monthly consolidated IVA summary (its figures, the sheet's
// formulas, the saved months) and its closing entry by both methods.

#include "taxes/consolidado_iva.h"
#include "accounting/diario.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "taxes/cuentas_iva.h"
#include "taxes/frm_cta_iva.h"
#include "taxes/frm_res_consolidado.h"
#include "taxes/libro_compras_importacion.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 5, 1), kHasta(2024, 5, 31);

void cuenta(const char* codigo) {
    insertar(QStringLiteral("plan_cuentas"), {{"codigo", codigo}, {"descripcion", QStringLiteral("CUENTA ") + QLatin1String(codigo)},
                                              {"movimiento", -1}, {"edo_resul", 0}, {"bal_gen", -1}, {"haber", 0},
                                              {"banco_caja", 0}, {"aju_inf", 0}, {"depreciable", 0}});
}

}  // namespace

class PruebaConsolidadoIva : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("encventa"), QStringLiteral("enccompra"), QStringLiteral("iva"), QStringLiteral("consolidado"),
                QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento")});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 16}});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "B"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 8}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "PC1"}, {"tipo", "J"}, {"codigo", "9"}, {"nombre", "PROVEEDOR C"}});
        if (valor(QStringLiteral("SELECT codigo FROM clientes WHERE codigo = '77' AND tipo = 'V'")).isNull())
            insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "77"}, {"nombre", "CLIENTE"}});
        const QDate may(2024, 5, 10);
        const std::tuple<const char*, int, const char*, double, double, double, double, double, double, double> ventas[] = {
            // type, number, status, subtotal, exempt, IVA, reduced base, reduced rate, reduced IVA, withheld %
            {"FV", 1, "", 1000, 0, 160, 0, 0, 0, 75},
            {"FV", 2, "", 0, 500, 0, 0, 0, 0, 0},
            {"NC", 3, "", 200, 0, 32, 0, 0, 0, 0},   // credit note stored positive
            {"FV", 4, "ANULADO", 9000, 0, 1440, 0, 0, 0, 75},
            {"FV", 5, "", 100, 0, 8, 100, 8, 8, 0},
        };
        for (const auto& [tipo, numero, status, subtotal, exento, iva, biva_red, piva_red, tiva_red, ret] : ventas)
            insertar(QStringLiteral("encventa"),
                     {{"tipo_doc", tipo}, {"numero", numero}, {"tipo", "V"}, {"codcli", "77"}, {"contado", 0}, {"inicial", 0},
                      {"status", status}, {"fecha_emision", may}, {"subtotal", subtotal}, {"texcenta", exento}, {"tiva", iva},
                      {"biva_red", biva_red}, {"piva_red", piva_red}, {"tiva_red", tiva_red}, {"descuento", 0},
                      {"porc_ret_iva", ret}, {"fecha_iva", may}, {"fecha_dec_iva", may}, {"fecha_islr2", may}});
        const std::tuple<const char*, const char*, const char*, double, double, int, const char*> compras[] = {
            // type, number, status, subtotal, IVA, non-deductible, customs declaration
            {"FC", "P1", "", 500, 80, 0, ""},
            {"FC", "P2", "", 100, 16, -1, ""},
            {"DC", "P3", "", 50, 8, 0, ""},        // credit note stored positive
            {"FC", "P4", "ANULADO", 700, 112, 0, ""},
            {"FC", "P5", "", 300, 48, 0, "DUA-5"},  // import
        };
        for (const auto& [tipo, numero, status, subtotal, iva, ncre, expor] : compras)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", tipo}, {"numero", numero}, {"codprov", "PC1"}, {"status", status}, {"fecha_emision", may},
                      {"fecha_declaracion", may}, {"subtotal", subtotal}, {"total_excento", 0}, {"tiva", iva},
                      {"biva_red", 0}, {"tiva_red", 0}, {"piva_red", 0}, {"descuento", 0}, {"ncre", ncre}, {"dpro", 0},
                      {"cod_expor", expor}, {"fecha_islr2", may}});
        // saved months: the latest before May counts
        insertar(QStringLiteral("consolidado"), {{"fecha", QDate(2024, 1, 31)}, {"exced", 99}, {"reten", 99}});
        insertar(QStringLiteral("consolidado"), {{"fecha", QDate(2024, 3, 31)}, {"exced", 10}, {"reten", 5}});
        for (const char* c : {"2.1.1", "1.1.2", "1.1.3", "2.1.4", "1.1.5", "1.1.6"}) cuenta(c);
    }

    void cuentas_de_iva() {
        // the codes are stored as typed: one the chart lacks too, an empty one empty
        CuentasIva c{QStringLiteral("2.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.1.3"),
                     QStringLiteral("2.1.4"), QStringLiteral("1.1.5"), QStringLiteral("NO-EXISTE")};
        guardar_cuentas_iva(c);
        QCOMPARE(leer_cuentas_iva().cc_ra, QStringLiteral("NO-EXISTE"));
        c.cc_ra.clear();
        guardar_cuentas_iva(c);
        const CuentasIva leidas = leer_cuentas_iva();
        QCOMPARE(leidas.cc_df, QStringLiteral("2.1.1"));
        QCOMPARE(leidas.cc_ef, QStringLiteral("1.1.5"));
        QCOMPARE(texto(QStringLiteral("SELECT cc_ra FROM empresa")), QString());
        QVERIFY(!leidas.completas());
        // the fiscal-credit account is the production overhead account of the company record
        QCOMPARE(texto(QStringLiteral("SELECT cc_cf FROM empresa")), QStringLiteral("1.1.2"));
    }

    void cifras_del_mes() {
        const CifrasConsolidado c = calcular_cifras_consolidado(kDesde, kHasta, false);
        QCOMPARE_MONTO(c.g9, 500);
        QCOMPARE_MONTO(c.g11, 800);   // 1000 - 200 + 100 - the reduced 100
        QCOMPARE_MONTO(c.i11, 128);
        QCOMPARE_MONTO(c.g13, 100);
        QCOMPARE_MONTO(c.i13, 8);
        QCOMPARE_MONTO(c.factor, 900.0 / 1400);
        QCOMPARE_MONTO(c.g46, 120);   // the annulled invoice withholds nothing
        QCOMPARE_MONTO(c.g20, 116);   // the non-deductible base and IVA
        QCOMPARE_MONTO(c.g24, 450);   // 500 + 100 - 50 - 100
        QCOMPARE_MONTO(c.i24, 72);
        QCOMPARE_MONTO(c.g21, 300);
        QCOMPARE_MONTO(c.i21, 48);
        QCOMPARE_MONTO(c.deducible, 120);  // 80 - 8 + 48
        QCOMPARE_MONTO(c.prorrateado, 0);
        QCOMPARE_MONTO(c.i31, 10);
        QCOMPARE_MONTO(c.g45, 5);

        const CifrasConsolidado ns = calcular_cifras_consolidado(kDesde, kHasta, true);
        QCOMPARE_MONTO(ns.g20, 0);
        QCOMPARE_MONTO(ns.g24, 550);
        QCOMPARE_MONTO(ns.i24, 88);
        QCOMPARE_MONTO(ns.i34, -16);

        Hoja h;
        disenar_hoja_consolidado(h);
        QCOMPARE(h.filas(), 61);
        QCOMPARE(h.texto(2, 61), QStringLiteral("TOTAL A PAGAR:"));
        QCOMPARE(h.texto(6, 9), QStringLiteral("40"));
        QVERIFY(h.fila_oculta(8) && h.fila_oculta(19));
        escribir_cifras_consolidado(h, c);
        const std::tuple<int, int, double> celdas[] = {
            {9, 17, 136}, {9, 27, 120}, {9, 28, 120}, {9, 29, 0},  {9, 30, 120}, {9, 36, 130}, {9, 38, 6},
            {9, 39, 0},   {7, 50, 125}, {9, 51, 6},   {7, 52, 119}, {9, 53, 0},   {9, 61, 0},
        };
        for (const auto& [col, fila, esperado] : celdas)
            QVERIFY2(igual(h.numero(col, fila), esperado), qPrintable(QStringLiteral("%1,%2 = %3").arg(col).arg(fila).arg(h.numero(col, fila))));
        // line 20 is the value the computation wrote, line 4 what the user typed
        h.escribir_numero(9, 28, 50);
        QCOMPARE_MONTO(h.numero(9, 30), 120);
        h.escribir_numero(9, 28, 120);
        h.escribir_numero(7, 12, 7);
        escribir_cifras_consolidado(h, c);
        QCOMPARE_MONTO(h.numero(7, 12), 7);
        h.escribir_numero(7, 12, 0);
        // a typed amount moves the formulas
        h.escribir_numero(9, 15, 20);  // adjustment of earlier debits
        QCOMPARE_MONTO(h.numero(9, 38), 26);
        QCOMPARE_MONTO(h.numero(9, 53), 0);
        recalcular_hoja_consolidado(h);
        QCOMPARE_MONTO(h.numero(7, 50), 5);
        QCOMPARE_MONTO(h.numero(9, 36), 120);
        QCOMPARE_MONTO(h.numero(9, 61), 36 - 5);
    }

    // A sale's reduced base is biva_red less its discount, below 0 too (the books floor it at 0).
    void base_reducida_de_ventas() {
        const QDate julio(2024, 7, 10);
        insertar(QStringLiteral("encventa"),
                 {{"tipo_doc", "FV"}, {"numero", 71}, {"tipo", "V"}, {"codcli", "77"}, {"contado", 0}, {"inicial", 0},
                  {"status", ""}, {"fecha_emision", julio}, {"subtotal", 10}, {"texcenta", 0}, {"tiva", 0.8},
                  {"biva_red", 10}, {"piva_red", 8}, {"tiva_red", 0.8}, {"descuento", 30}, {"porc_ret_iva", 0},
                  {"fecha_iva", julio}, {"fecha_dec_iva", julio}, {"fecha_islr2", julio}});
        const CifrasConsolidado c = calcular_cifras_consolidado(QDate(2024, 7, 1), QDate(2024, 7, 31), false);
        QCOMPARE_MONTO(c.g13, -20);
        QCOMPARE_MONTO(c.g11, 30);
        QCOMPARE_MONTO(sumas_ventas_libro(QDate(2024, 7, 1), QDate(2024, 7, 31)).base_reducido, 0);
        conexion().ejecutar(QStringLiteral("DELETE FROM encventa WHERE numero = 71"));
    }

    void guardar_y_arrastrar() {
        guardar_mes_consolidado(kHasta, 0, 119);
        QVERIFY(leer_mes_consolidado(kHasta).existe);
        QVERIFY(leer_mes_consolidado(kHasta).nro_asi.isNull());
        guardar_mes_consolidado(kHasta, 1, 119.5);  // replaced, one row
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM consolidado WHERE fecha = ?"), {kHasta}), 1.0);
        const CifrasConsolidado junio = calcular_cifras_consolidado(QDate(2024, 6, 1), QDate(2024, 6, 30), false);
        QCOMPARE_MONTO(junio.i31, 1);
        QCOMPARE_MONTO(junio.g45, 119.5);
    }

    void asiento_de_cierre() {
        Hoja h;
        disenar_hoja_consolidado(h);
        escribir_cifras_consolidado(h, calcular_cifras_consolidado(kDesde, kHasta, false));
        QCOMPARE(motivo_rechazo_cierre_iva(QDate(2024, 6, 30)), QStringLiteral("Primero guarde el Resumen Consolidado para continuar"));
        // one account left empty (cuentas_de_iva)
        QCOMPARE(motivo_rechazo_cierre_iva(kHasta),
                 QStringLiteral("Faltan cuentas contables por configurar seleccionelas en el botón configurar"));
        bool rechazado = false;
        try {
            registrar_cierre_iva(h, kDesde, kHasta);
        } catch (const ErrorBD&) {
            rechazado = true;
        }
        QVERIFY(rechazado);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0.0);
        guardar_cuentas_iva({QStringLiteral("2.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.1.3"),
                             QStringLiteral("2.1.4"), QStringLiteral("1.1.5"), QStringLiteral("1.1.6")});

        // Direct method: debits 136, credits 120, tax 6 and the 6 withheld applied.
        const QString n1 = registrar_cierre_iva(h, kDesde, kHasta);
        QCOMPARE(n1, QStringLiteral("20240531-0001"));
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM consolidado WHERE fecha = ?"), {kHasta}), n1);
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {n1}),
                 QStringLiteral("ASIENTO DEL CIERRE DEL MES DE IVA PERIODO 01/05/2024 / 31/05/2024"));
        const int id1 = int(numero(QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_numero = ?"), {n1}));
        // per account (descriptions differ only in letter case on two of them)
        const std::tuple<const char*, double, double> directo[] = {
            {"2.1.1", 136, 0}, {"1.1.2", 0, 120}, {"2.1.4", 6, 6}, {"1.1.3", 0, 6},
        };
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ?"), {id1}), 5.0);
        for (const auto& [c, debe, haber] : directo) {
            QVERIFY2(igual(numero(QStringLiteral("SELECT SUM(das_debe) FROM ren_asiento WHERE das_id = ? AND das_cc_asi = ?"),
                                  {id1, QLatin1String(c)}),
                           debe),
                     c);
            QVERIFY2(igual(numero(QStringLiteral("SELECT SUM(das_haber) FROM ren_asiento WHERE das_id = ? AND das_cc_asi = ?"),
                                  {id1, QLatin1String(c)}),
                           haber),
                     c);
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ? AND das_descripcion = ?"),
                        {id1, QStringLiteral("Retencioes de IVA en periodo 01/05/2024 / 31/05/2024")}),
                 1.0);
        // posted: refused with the entry's number
        QVERIFY(motivo_rechazo_cierre_iva(kHasta).endsWith(n1));

        // Deleting the entry makes the month postable again; the classic method then posts.
        eliminar_asiento_diario(conexion(), id1);
        QVERIFY(leer_mes_consolidado(kHasta).nro_asi.isNull());
        const QString n2 = registrar_cierre_iva_clasico(h, kDesde, kHasta);
        const int id2 = int(numero(QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_numero = ?"), {n2}));
        QVERIFY(id2 > 0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1.0);
        // debits 136, credits 120; with nothing to pay (the withholdings cover it) the balance of
        // 119 withheld is debited; 10 of excess taken; 5 and 120 of withholdings credited
        const std::tuple<const char*, double, double> clasico[] = {
            {"2.1.1", 136, 0}, {"1.1.2", 0, 120}, {"1.1.5", 0, 10}, {"1.1.6", 119, 125},
        };
        for (const auto& [c, debe, haber] : clasico) {
            QVERIFY2(igual(numero(QStringLiteral("SELECT SUM(das_debe) FROM ren_asiento WHERE das_id = ? AND das_cc_asi = ?"),
                                  {id2, QLatin1String(c)}),
                           debe),
                     c);
            QVERIFY2(igual(numero(QStringLiteral("SELECT SUM(das_haber) FROM ren_asiento WHERE das_id = ? AND das_cc_asi = ?"),
                                  {id2, QLatin1String(c)}),
                           haber),
                     c);
        }
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM consolidado WHERE fecha = ?"), {kHasta}), n2);
    }

    void formulario_de_cuentas() {
        FrmCtaIva f;
        QCOMPARE(f.txtDF->text(), QStringLiteral("2.1.1"));
        QCOMPARE(f.lblC1[0]->text(), QStringLiteral("CUENTA 2.1.1"));
        // a code typed by hand that the chart lacks is saved as typed; its label says so once
        // the box is left
        f.txtRa->setText(QStringLiteral("9.9.9"));
        f.mostrar_descripcion(5);
        QCOMPARE(f.lblC1[5]->text(), QStringLiteral("NO ESPECIFICADA"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado con Éxito!!"));
        f.cmdAceptar->click();
        guion().verificar();
        QCOMPARE(leer_cuentas_iva().cc_ra, QStringLiteral("9.9.9"));
        {
            // an empty box leaves its label as it was
            FrmCtaIva g;
            QCOMPARE(g.txtRa->text(), QStringLiteral("9.9.9"));
            g.txtRa->clear();
            g.mostrar_descripcion(5);
            QCOMPARE(g.lblC1[5]->text(), QStringLiteral("NO ESPECIFICADA"));
        }
        // without the company record the save updates nothing and still confirms
        Conexion& cx = conexion();
        cx.ejecutar(QStringLiteral("CREATE TABLE empresa_copia AS SELECT * FROM empresa"));
        cx.ejecutar(QStringLiteral("DELETE FROM empresa"));
        {
            FrmCtaIva g;
            QCOMPARE(g.txtDF->text(), QString());
            g.txtDF->setText(QStringLiteral("2.1.1"));
            guion().esperar_mensaje(QStringLiteral("Proceso Completado con Éxito!!"));
            g.cmdAceptar->click();
            guion().verificar();
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM empresa")), 0.0);
        cx.ejecutar(QStringLiteral("INSERT INTO empresa SELECT * FROM empresa_copia"));
        cx.ejecutar(QStringLiteral("DROP TABLE empresa_copia"));
        guardar_cuentas_iva({QStringLiteral("2.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.1.3"),
                             QStringLiteral("2.1.4"), QStringLiteral("1.1.5"), QStringLiteral("1.1.6")});
        QCOMPARE(leer_cuentas_iva().cc_ra, QStringLiteral("1.1.6"));
    }

    // The account search of a box: Enter as it is pressed, F4 as it is released; the chosen code
    // fills the box and the focus moves on to the next one.
    void busqueda_de_cuentas() {
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        FrmCtaIva f;
        f.show();
        const auto elegir = [](const char* codigo) {
            guion().responder_modal(
                [codigo](QDialog&) {
                    traspaso().busqueda_codigo = QString::fromLatin1(codigo);
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
        };
        elegir("1.1.9");
        QTest::keyClick(f.TxtCf, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f.TxtCf->text(), QStringLiteral("1.1.9"));
        // F4 pressed and still held opens nothing; its release opens the search
        QTest::keyPress(f.TxtIr, Qt::Key_F4);
        QVERIFY(guion().cajas().isEmpty());
        elegir("2.1.8");
        QTest::keyRelease(f.TxtIr, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.TxtIr->text(), QStringLiteral("2.1.8"));
    }

    // A typed amount beyond its column's limit is not taken: the cell keeps its value.
    void limites_de_las_cifras_tecleadas() {
        FrmResConsolidado f;
        const Hoja& h = f.hoja();
        const auto celda = [&h](int c) {
            for (int r = 1; r <= h.filas(); ++r)
                if (h.tipo(c, r) == TipoCelda::Numero) return r;
            return 0;
        };
        const struct {
            int columna;
            const char* texto;
            double queda;
        } casos[] = {{7, "999999999,99", 999999999.99}, {7, "1000000000", 999999999.99}, {7, "-1000000000", 999999999.99},
                     {9, "99999999,99", 99999999.99},   {9, "100000000", 99999999.99},   {9, "-12,5", -12.5}};
        for (const auto& k : casos) {
            const int r = celda(k.columna);
            QVERIFY(r > 0);
            QLineEdit editor;
            editor.setText(QString::fromLatin1(k.texto));
            const QModelIndex i = f.fpReporte->model()->index(r - 1, k.columna - 1);
            f.fpReporte->itemDelegate()->setModelData(&editor, f.fpReporte->model(), i);
            QVERIFY2(qAbs(h.numero(k.columna, r) - k.queda) < 1e-6, k.texto);
        }
    }

    void formulario() {
        FrmResConsolidado f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        QVERIFY(!f.cmdGuardar->isEnabled());
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(f.cmdGuardar->isEnabled());
        QCOMPARE_MONTO(f.hoja().numero(9, 17), 136);
        QCOMPARE_MONTO(f.factor_prorrata, 900.0 / 1400);
        // the typed lines stay open to the user after the computation
        QVERIFY(!f.hoja().bloqueada(7, 10));
        margenes_impresion() = MargenesImpresion{};
        QEvent activa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&f, &activa);
        QCOMPARE(margenes_impresion().izquierdo, 100);
        QCOMPARE(margenes_impresion().derecho, 100);
        QCOMPARE(margenes_impresion().superior, 100);
        QCOMPARE(margenes_impresion().inferior, 500);
        // another end date after the computation: the save stores the sheet as it stands under
        // that date, without computing it again
        f.hoja().escribir_numero(7, 47, 3);  // line 36, typed: the balance of line 41 follows it
        const double reten = f.hoja().numero(7, 52), exced = f.hoja().numero(9, 39);
        f.DTPHasta->setDate(QDate(2024, 5, 30));
        QVERIFY(f.cmdGuardar->isEnabled());
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar el resumen consolidado"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado con Éxito!!"));
        f.cmdGuardar->click();
        guion().verificar();
        QVERIFY(!f.cmdGuardar->isEnabled());
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT reten FROM consolidado WHERE fecha = ?"), {QDate(2024, 5, 30)}), reten);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT exced FROM consolidado WHERE fecha = ?"), {QDate(2024, 5, 30)}), exced);
        QVERIFY(f.existe(QDate(2024, 5, 30)));
        QVERIFY(f.nro_asiento_mes.isNull());
        QVERIFY(f.existe(kHasta));
        QVERIFY(!f.nro_asiento_mes.isNull());

        // "Asiento": a posted month is refused without a question; the accounts are checked once
        // the user has confirmed
        f.DTPHasta->setDate(kHasta);
        guion().esperar_mensaje(QStringLiteral("Resumen consolidado ya fue registrado en la contabilidad número del comprobante ") +
                                f.nro_asiento_mes.toString());
        f.cmdAsiento->click();
        guion().verificar();
        guardar_cuentas_iva({QStringLiteral("2.1.1"), QStringLiteral("1.1.2"), QString(), QStringLiteral("2.1.4"),
                             QStringLiteral("1.1.5"), QStringLiteral("1.1.6")});
        f.DTPHasta->setDate(QDate(2024, 5, 30));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma generar el asiento con fecha"));
        f.cmdAsiento->click();
        guion().verificar();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma generar el asiento con fecha"));
        guion().esperar_mensaje(QStringLiteral("Faltan cuentas contables por configurar seleccionelas en el botón configurar"));
        f.cmdAsiento->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1.0);
        guardar_cuentas_iva({QStringLiteral("2.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.1.3"),
                             QStringLiteral("2.1.4"), QStringLiteral("1.1.5"), QStringLiteral("1.1.6")});
    }
};

MORVEL_TEST_DB(PruebaConsolidadoIva)
#include "prueba_consolidado_iva.moc"
