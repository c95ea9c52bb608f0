// The ISLR withholding summary of a month of purchases (both withholdings of one invoice, a credit
// note, an annulled invoice, an annulled voucher, a withholding agent) with the payroll, and the
// liquidation that pays what the form's last build listed.

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/numeros.h"
#include "finance/frm_ing_egr.h"
#include "finance/registro_bancos.h"
#include "taxes/frm_rep_islr.h"
#include "taxes/resumen_islr.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/taxes/apoyo_libros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);

struct Compra {
    const char *tipo_doc, *numero, *codprov;
    QVariant concepto;
    double base;
    const char* comprobante;
    QDate fecha;
    const char* status = "PROCESADO";
    const char* agente = "";
    int declarar = 0;  // "Declarar ISLR"
};

void insertar_compra(const Compra& c) {
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", c.tipo_doc}, {"numero", c.numero}, {"codprov", c.codprov}, {"fecha_emision", c.fecha},
              {"fecha_declaracion", c.fecha}, {"total", c.base * 1.16}, {"ret_islr", c.concepto}, {"porc_ret_islr", 3.0},
              {"total_islr", c.base}, {"ret_stndo", 0.0}, {"nro_comp_islr", c.comprobante}, {"fecha_islr", c.fecha},
              {"fecha_islr2", c.fecha}, {"status", c.status}, {"provislr", c.agente}, {"dislr", c.declarar}});
}

QStringList filas(const ResumenIslr& r) {
    QStringList l;
    for (const FilaResumenIslr& x : r.filas)
        l << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(x.comprobante, x.rif, x.documento, x.concepto).arg(x.base).arg(x.retenido);
    return l;
}

}  // namespace

class PruebaResumenIslr : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("enccompra"), QStringLiteral("ret_islr"), QStringLiteral("ret_anuladas"), QStringLiteral("trab_nomina")});
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 1}, {"ret_descripcion", "Honorarios"}, {"ret_porc", 3.0}, {"ret_stndo", 0.0},
                                              {"ret_cc_cpra", "2.1.05"}});
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 2}, {"ret_descripcion", "Fletes"}, {"ret_porc", 1.0}, {"ret_stndo", 0.0},
                                              {"ret_cc_cpra", "2.1.06"}});
        insertar_tipos_kf_kc();
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "Distribuidora Sur"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P2"}, {"tipo", "J"}, {"codigo", "302"}, {"nombre", "Fletes Norte"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "AG"}, {"tipo", "G"}, {"codigo", "900"}, {"nombre", "Agente Oeste"}});
        const Compra compras[] = {
            {"KF", "F-1", "P1", 1, 1000, "I-2", QDate(2024, 3, 10)},
            {"KC", "N-1", "P1", 1, 200, "I-4", QDate(2024, 3, 15)},  // credit note stored positive
            {"KF", "F-2", "P1", 1, 300, "I-5", QDate(2024, 3, 16), "ANULADO"},
            {"KF", "F-4", "P2", 1, 100, "I-1", QDate(2024, 3, 20), "PROCESADO", "AG"},
            {"KF", "F-8", "P2", 1, 700, "I-9", QDate(2024, 4, 2)},  // another month
            // marked to declare without a withholding: with no concept (0) listed, with a Null
            // concept slot not
            {"KF", "F-6", "P1", 0, 0, "", QDate(2024, 3, 22), "PROCESADO", "", -1},
            {"KF", "F-7", "P1", QVariant(), 0, "", QDate(2024, 3, 23), "PROCESADO", "", -1},
        };
        for (const Compra& c : compras) insertar_compra(c);
        // The second withholding of F-1.
        sql(QStringLiteral("UPDATE enccompra SET ret_islr2 = 2, porc_ret_islr2 = 1, total_islr2 = 500, ret_stndo2 = 0, "
                           "nro_comp_islr2 = 'I-3', fecha_islr2 = ? WHERE numero = 'F-1'"),
            {QDate(2024, 3, 12)});
        insertar(QStringLiteral("ret_anuladas"), {{"ra_tipo", -1}, {"ra_fecha", QDate(2024, 3, 5)}, {"ra_numero", "I-0"}});
        insertar(QStringLiteral("ret_anuladas"), {{"ra_tipo", 0}, {"ra_fecha", QDate(2024, 3, 5)}, {"ra_numero", "V-0"}});

        Conexion& c = conexion();
        c.ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, rif, venezolano, cedula, vendedor, instalador, cobrador, "
                   "zurdo, foto) VALUES (51, 'Eva', 'Sol', 'V123', 'V', '123', 0, 0, 0, 0, '')");
        auto concepto = [&](int tipo_nomina, const char* id, int base, int islr, const char* pasivo) {
            c.ejecutar("INSERT INTO trab_conceptos (Id_tipo_nomina, id_concepto, tipo_movimiento, valor_manual, sueldo_integral, recibo, "
                       "prestamo, prestaciones, vacaciones, aportes, anticipo, islr, base_islr, cc_pasivo) VALUES (?, ?, 'Total', 0, "
                       "0, 0, 0, 0, 0, 0, 0, ?, ?, ?)",
                       {tipo_nomina, QString::fromLatin1(id), islr, base, QString::fromLatin1(pasivo)});
            return static_cast<int>(c.ultimo_id());
        };
        // Payroll type 1 is one of the company's; the concepts of type 99, a type the company does
        // not have, count neither in the summary nor in the liquidation.
        const int sueldo = concepto(1, "BASE_ISLR_R", -1, 0, ""), islr = concepto(1, "RET_ISLR_R", 0, -1, "2.1.09");
        const int sueldo_huerfano = concepto(99, "BASE_ISLR_H", -1, 0, ""), islr_huerfano = concepto(99, "RET_ISLR_H", 0, -1, "2.1.09");
        for (const auto& [k, monto] : {std::pair{sueldo, 1000.0}, std::pair{islr, -20.0}, std::pair{sueldo_huerfano, 4000.0},
                                       std::pair{islr_huerfano, -80.0}})
            c.ejecutar("INSERT INTO trab_nomina (id_trabajador, id_concepto, monto, periodo, anio, fecha_inicio, fecha_fin, porc_islr) "
                       "VALUES (51, ?, ?, 3, 2024, ?, ?, 2)",
                       {k, monto, QDate(2024, 3, 1), QDate(2024, 3, 15)});
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void resumen_de_compras() {
        FiltroResumenIslr f;
        f.compras = true;
        f.desde = kDesde;
        f.hasta = kHasta;
        f.trabajadores = true;
        f.nomina_desde = kDesde;
        f.nomina_hasta = kHasta;
        const ResumenIslr r = leer_resumen_islr(f);
        // First withholdings and the annulled ISLR voucher by number; then the second withholding,
        // the purchase declared without a concept and the payroll. The credit note lowers, the annulled invoice counts zero, the agent
        // stands in for the supplier.
        QCOMPARE(filas(r), QStringList({
                               QStringLiteral("I-0|SIN RIF| |**ANULADO**|0|0"),
                               QStringLiteral("I-1|G 900|KF F-4|Honorarios|100|3"),
                               QStringLiteral("I-2|J 301|KF F-1|Honorarios|1000|30"),
                               QStringLiteral("I-4|J 301|KC N-1|Honorarios|-200|-6"),
                               QStringLiteral("I-5|J 301|KF F-2|Honorarios|0|0"),
                               QStringLiteral("I-3|J 301|KF F-1|Fletes|500|5"),
                               QStringLiteral("|J 301|KF F-6||0|0"),
                               QStringLiteral("|V123||ISLR Trabajadores|1000|20"),
                           }));
        QCOMPARE(r.filas[1].nombre, QStringLiteral("Agente Oeste"));
        QCOMPARE_MONTO(r.total_base, 2400);
        QCOMPARE_MONTO(r.total_retenido, 52);

        // One supplier: its first withholdings and every annulled voucher, no second withholding.
        f.codigo = QStringLiteral("P2");
        f.trabajadores = false;
        QCOMPARE(leer_resumen_islr(f).filas.size(), std::size_t(2));
        // the code as typed: with a blank before it no supplier's, only the annulled voucher
        f.codigo = QStringLiteral(" P2");
        QCOMPARE(filas(leer_resumen_islr(f)), QStringList({QStringLiteral("I-0|SIN RIF| |**ANULADO**|0|0")}));

        Hoja h;
        escribir_encabezado_resumen_islr(h);
        QCOMPARE(h.texto(10, 6), QStringLiteral("Comprobante"));
        escribir_fila_resumen_islr(h, 7, r.filas[3]);
        // this summary writes its dates as texts
        QCOMPARE(h.tipo(1, 7), TipoCelda::Texto);
        QCOMPARE(h.texto(2, 7), r.filas[3].fecha_islr.toString(QStringLiteral("dd/MM/yyyy")));
        escribir_total_resumen_islr(h, 8, r.total_base, r.total_retenido);
        QCOMPARE(h.texto(7, 8), QStringLiteral("TOTAL GENERAL:"));
        QVERIFY(h.texto(9, 7).contains(QLatin1Char('6')));
        QVERIFY(h.texto(9, 7).startsWith(QLatin1Char('-')));
    }

    void liquidacion_de_la_ultima_construccion() {
        int abiertos = 0;
        registrar_formulario(QStringLiteral("FrmIngEgr"), [&abiertos] {
            ++abiertos;
            return new QDialog;
        });
        FrmRepIslr f;
        f.cmbModulo->setCurrentIndex(0);
        guion().esperar_mensaje(QStringLiteral("Disponible solo para compras"));
        f.liquidar();
        QCOMPARE(abiertos, 0);

        f.cmbModulo->setCurrentIndex(1);
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        // Not built yet: the filters shown.
        guion().responder_modal([](QDialog&) { return 0; });
        f.liquidar();
        QCOMPARE(abiertos, 1);
        const auto& l = contexto_menu().retenciones_documento;
        QCOMPARE(l.size(), std::size_t(4));
        QCOMPARE(l[0].value(QStringLiteral("cuenta")).toString(), QStringLiteral("2.1.05"));
        QCOMPARE(l[0].value(QStringLiteral("descripcion")).toString(), QStringLiteral("Honorarios 3/2024"));
        QCOMPARE_MONTO(l[0].value(QStringLiteral("monto")).toDouble(), 27);
        QCOMPARE_MONTO(l[1].value(QStringLiteral("monto")).toDouble(), 5);
        QCOMPARE(l[2].value(QStringLiteral("descripcion")).toString(), QStringLiteral("Retención a Trabajadores período 3/2024"));
        QCOMPARE_MONTO(l[2].value(QStringLiteral("monto")).toDouble(), 20);
        QVERIFY(l[3].isEmpty());

        // Built for one supplier: the liquidation keeps to that build, whatever the controls
        // show afterwards; its texts name the month the to-date shows.
        f.txtCodigo->setText(QStringLiteral("P2"));
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(f.hoja().texto(1, 4), QStringLiteral("COMPRAS RESUMEN RETENCION ISLR 2024-3"));
        QCOMPARE(f.hoja().texto(7, 9), QStringLiteral("TOTAL GENERAL:"));
        QVERIFY(f.txtCodigo->text().isEmpty());
        // the build leaves its first withholding's conditions to the reports that apply them
        // (over a purchase header `a` and its supplier `b`), for that supplier and concept
        const auto filtrados = [] {
            return consultar_entero(QStringLiteral("SELECT COUNT(*) FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov "
                                                   "WHERE ") + traspaso().retencion_filtro,
                                    traspaso().retencion_filtro_valores);
        };
        const int de_p2 = consultar_entero(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE codprov = 'P2' AND fecha_islr >= ? "
                                                          "AND fecha_islr < ?"),
                                           {kDesde, kHasta.addDays(1)});
        QVERIFY(de_p2 > 0);
        QCOMPARE(filtrados(), de_p2);
        f.txtCodigo->setText(QStringLiteral("P2"));
        f.cmbRet->setCurrentIndex(f.cmbRet->count() - 1);
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(traspaso().retencion_filtro.contains(QStringLiteral("a.ret_islr = ?")));
        QCOMPARE(filtrados(), consultar_entero(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE codprov = 'P2' AND fecha_islr >= ? "
                                                              "AND fecha_islr < ? AND ret_islr = ?"),
                                               {kDesde, kHasta.addDays(1), traspaso().retencion_filtro_valores.constLast()}));
        f.cmbRet->setCurrentIndex(0);
        f.txtCodigo->setText(QStringLiteral("P2"));
        QTest::keyClick(&f, Qt::Key_F5);
        f.DTPDesde->setDate(QDate(2024, 4, 1));
        f.DTPHasta->setDate(QDate(2024, 4, 30));
        guion().responder_modal([](QDialog&) { return 0; });
        f.liquidar();
        const auto& m = contexto_menu().retenciones_documento;
        QCOMPARE(m.size(), std::size_t(2));  // Honorarios of P2 in March; no payroll in April
        QCOMPARE_MONTO(m[0].value(QStringLiteral("monto")).toDouble(), 3);
        QCOMPARE(m[0].value(QStringLiteral("descripcion")).toString(), QStringLiteral("Honorarios 4/2024"));
    }

    // A source that fails stops the build after the rows of the sources before it, which stay
    // under the new heading, with no total row; the code box keeps its text, no other report's
    // total is touched.
    void construccion_que_falla() {
        FrmRepIslr f;
        f.cmbModulo->setCurrentIndex(1);
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        f.chkTodos->setChecked(true);
        contexto_menu().total_reporte = 7;
        sql(QStringLiteral("ALTER TABLE trab_nomina RENAME TO trab_nomina_fuera"), {});
        const std::unique_ptr<void, void (*)(void*)> devolver(this, [](void*) {
            sql(QStringLiteral("ALTER TABLE trab_nomina_fuera RENAME TO trab_nomina"), {});
        });
        guion().esperar_mensaje();
        QTest::keyClick(&f, Qt::Key_F5);
        const Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 4), QStringLiteral("COMPRAS RESUMEN RETENCION ISLR 2024-3"));
        QStringList comprobantes;
        for (int r = 7; r <= h.filas(); ++r) {
            QVERIFY(h.texto(7, r) != QStringLiteral("TOTAL GENERAL:"));
            comprobantes << h.texto(10, r);
        }
        QCOMPARE(comprobantes, QStringList({QStringLiteral("I-0"), QStringLiteral("I-1"), QStringLiteral("I-2"), QStringLiteral("I-4"),
                                            QStringLiteral("I-5"), QStringLiteral("I-3"), QString()}));
        QCOMPARE(contexto_menu().total_reporte, 7.0);
    }

    // "Liquidar" opens the real expense voucher, which takes the liquidation's lines (account,
    // text, amount in the debit column) and their sum as the voucher's amount.
    void liquidacion_en_el_comprobante_de_egreso() {
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        registrar_formularios_bancos();
        FrmRepIslr f;
        f.cmbModulo->setCurrentIndex(1);
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        QString titulo, monto;
        QStringList lineas;
        bool egreso = false;
        guion().responder_modal(
            [&](QDialog& d) {
                auto* e = qobject_cast<FrmIngEgr*>(&d);
                if (!e) return int(QDialog::Rejected);
                titulo = e->windowTitle();
                egreso = !e->ingreso();
                for (int i = 0; i < e->Lista->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* it = e->Lista->topLevelItem(i);
                    lineas << it->text(0) + QLatin1Char('|') + it->text(1) + QLatin1Char('|') +
                                  QString::number(it->data(2, Qt::UserRole).toDouble());
                }
                monto = e->txtMonto->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmIngEgr"));
        f.liquidar();
        QVERIFY(egreso);
        QVERIFY(titulo.startsWith(QStringLiteral("Egreso de cuenta")));
        QCOMPARE(lineas, QStringList({
                             QStringLiteral("2.1.05|Honorarios 3/2024|27"),
                             QStringLiteral("2.1.06|Fletes 3/2024|5"),
                             QStringLiteral("2.1.09|Retención a Trabajadores período 3/2024|20"),
                         }));
        QCOMPARE(a_numero(monto), 52.0);
        // The voucher took the lines once: the list is back to its single empty element.
        QCOMPARE(contexto_menu().retenciones_documento.size(), std::size_t(1));
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
    }
};

MORVEL_TEST_DB(PruebaResumenIslr)
#include "prueba_resumen_islr.moc"
