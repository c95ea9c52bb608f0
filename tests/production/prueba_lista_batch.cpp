// The batch list: which batch orders each status lists over the period, the tasks listed under
// their main order, the bold main orders, the produced quantities and balances, the printout
// with its totals, and the order form opened from a row.
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>

#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "production/formulas.h"
#include "production/frm_orden_producc.h"
#include "production/frm_lista_batch.h"
#include "production/lista_batch.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 5, 12);

struct Familias {
    int m1 = 0, t1 = 0, t2 = 0, m2 = 0, suelta = 0, formula = 0;
};

Familias familias() {
    Familias x;
    const int alm = almacen_prod(QStringLiteral("Planta"));
    articulo_prod(QStringLiteral("MEZ"), QStringLiteral("Mezcla base"), alm);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), alm);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    const int unidad = unidad_prod(QStringLiteral("KG"));
    Formula f;
    f.enc_uni = unidad;
    f.enc_maq = maquina_prod(QStringLiteral("M1"), QStringLiteral("Mezcladora"));
    f.enc_art = QStringLiteral("MEZ");
    f.enc_cant = 1;
    f.enc_batch = true;
    f.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), unidad, 1, false, false}};
    x.formula = guardar_formula(f);
    // A pending main order dated before the period, with a processed task in the period and an
    // annulled task before it; a main order in the period processed without real end; a task
    // without family (op_seg 0) and an order that is no batch.
    x.m1 = orden_prod(x.formula, QStringLiteral("MEZ"), 10, kDia.addDays(-30), QStringLiteral("PENDIENTE"), 5, {}, -1);
    x.t1 = orden_prod(x.formula, QStringLiteral("MEZ"), 4, kDia, QStringLiteral("PROCESADO"), 5, kDia, -1, x.m1);
    x.t2 = orden_prod(x.formula, QStringLiteral("MEZ"), 2, kDia.addDays(-30), QStringLiteral("ANULADO"), 5, {}, -1, x.m1);
    x.m2 = orden_prod(x.formula, QStringLiteral("MEZ"), 6, kDia, QStringLiteral("PROCESADO"), 5, {}, -1);
    x.suelta = orden_prod(x.formula, QStringLiteral("MEZ"), 1, kDia, QStringLiteral("PENDIENTE"), 5, {}, -1);
    conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_seg = 0 WHERE op_id = ?"), {x.suelta});
    orden_prod(x.formula, QStringLiteral("MEZ"), 8, kDia, QStringLiteral("PENDIENTE"), 5, {}, 0);
    entrada_produccion(alm, kDia, QStringLiteral("MEZ"), 3, x.m1);
    entrada_produccion(alm, kDia, QStringLiteral("MEZ"), 7, x.m2);
    return x;
}

}  // namespace

class PruebaListaBatch : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void filas_familias_y_totales() {
        EmpresaPrueba e(Esquema::Completa);
        const Familias x = familias();
        struct Caso {
            QString estado;
            QList<QPair<int, bool>> filas;  // order, bold
        };
        const QList<Caso> casos{
            {QString(), {{x.m1, true}, {x.t1, false}, {x.t1, false}, {x.m2, true}, {x.suelta, false}}},
            {QStringLiteral("PENDIENTE"), {{x.suelta, false}}},
            // The period applies to the real end: the main order without one is left out.
            {QStringLiteral("PROCESADO"), {{x.t1, false}}},
            {QStringLiteral("ANULADO"), {}},
        };
        FrmListaBatch l;
        l.DTPDesde->setDate(kDia.addDays(-1));
        l.DTPHasta->setDate(kDia.addDays(1));
        for (const Caso& c : casos) {
            l.cmbStatus->setCurrentIndex(c.estado.isEmpty() ? 0 : l.cmbStatus->findText(c.estado));
            l.VerReporte();
            QCOMPARE(l.filas_datos(), int(c.filas.size()));
            for (int i = 0; i < c.filas.size(); ++i) {
                QCOMPARE(l.lista().texto(1, i + 2).toInt(), c.filas[i].first);
                QCOMPARE(l.lista().estilo(3, i + 2).negrita, c.filas[i].second);
            }
        }
        l.cmbStatus->setCurrentIndex(0);
        l.VerReporte();
        // The main order produced 3 of 10; the second one 7 of 6: a negative balance.
        QCOMPARE(l.lista().texto(2, 2).toInt(), x.formula);
        QCOMPARE(l.lista().texto(3, 2), QStringLiteral("Mezcla base"));
        QCOMPARE(l.lista().numero(7, 2), 3.0);
        QCOMPARE(l.lista().numero(8, 2), 7.0);
        QCOMPARE(l.lista().numero(8, 5), -1.0);

        // The printout: the orders of the list without the rows under the main orders.
        guion().responder_modal([](QDialog&) { return 0; });
        QVERIFY(l.imprimir());
        const Hoja& p = l.listado();
        QCOMPARE(p.filas(), 6 + 4 + 1);
        QCOMPARE(p.filas_fijas(), 6);
        QCOMPARE(p.texto(1, 7), QString::number(x.m1));
        QCOMPARE(p.texto(5, 7), QString::number(x.formula) + QStringLiteral(" Mezcla base"));
        QCOMPARE(p.texto(4, 7), QStringLiteral("Ana Pérez"));
        QCOMPARE(p.texto(5, 11), QStringLiteral("Total General"));
        QCOMPARE(p.numero(6, 11), 10.0 + 4 + 6 + 1);
        QCOMPARE(p.numero(7, 11), 10.0);

        // A task's own entries count for the task, under each status the period is read by.
        const int alm = contar_prod(QStringLiteral("SELECT MIN(id_alm) FROM alm_art"));
        entrada_produccion(alm, kDia, QStringLiteral("MEZ"), 1.5, x.t1);
        entrada_produccion(alm, kDia.addDays(-40), QStringLiteral("MEZ"), 0.25, x.t1);
        l.VerReporte();
        QCOMPARE(l.lista().numero(7, 3), 1.75);
        QCOMPARE(l.lista().numero(7, 2), 3.0);
        l.cmbStatus->setCurrentIndex(l.cmbStatus->findText(QStringLiteral("PROCESADO")));
        l.VerReporte();
        QCOMPARE(l.lista().numero(7, 2), 1.75);
        QCOMPARE(l.lista().numero(8, 2), 4 - 1.75);
    }

    void abre_la_orden() {
        EmpresaPrueba e(Esquema::Completa);
        const Familias x = familias();
        FrmListaBatch l;
        l.DTPDesde->setDate(kDia);
        l.DTPHasta->setDate(kDia);
        l.VerReporte();
        // A row hands the formula and the order number to the order form, which loads it.
        registrar_formulario(QStringLiteral("FrmOrdenProducc"), [] { return new FrmOrdenProducc; });
        QString numero = QStringLiteral("x");
        auto leer_numero = [&](QDialog& d) {
            numero = d.findChild<QLineEdit*>(QStringLiteral("txtNro"))->text();
            return 0;
        };
        guion().responder_modal(leer_numero, QStringLiteral("FrmOrdenProducc"));
        l.abrir(2);
        QCOMPARE(numero, QString::number(x.m1));
        QCOMPARE(traspaso_produccion().produccion_batch, x.formula);
        guion().responder_modal(leer_numero, QStringLiteral("FrmOrdenProducc"));
        l.abrir(1);  // "(Nuevo)": the order form too
        QCOMPARE(traspaso().produccion_lista_indice, 0);
        guion().verificar();
    }
};

MORVEL_TEST_DB(PruebaListaBatch)

#include "prueba_lista_batch.moc"
