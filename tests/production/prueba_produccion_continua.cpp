// The continuous production browser: which entries it lists, its filters, the printout with the
// hours of each run (past midnight, or none without times) and the order's status set after the
// daily production form closes.
#include <functional>

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "production/frm_pro_dia.h"
#include "production/frm_prod_continua.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 7, 20);

struct Corridas {
    int almacen = 0, orden = 0, e1 = 0, e2 = 0, e3 = 0;
};

void completar(int mi_id, int almacen, const QVariant& inicio, const QVariant& fin, const QString& comentario = {}) {
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5, mi_hini = ?, mi_hfin = ?, mi_comentario = ? "
                                       "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                        {inicio, fin, comentario, mi_id, almacen});
}

Corridas corridas() {
    Corridas x;
    x.almacen = almacen_prod(QStringLiteral("Planta"));
    const int consumo = almacen_prod(QStringLiteral("Consumo"));
    conexion().ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = 2 WHERE id_alm = ?"), {consumo});
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), x.almacen);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    x.orden = orden_prod(0, QStringLiteral("PT"), 10, kDia, QStringLiteral("PENDIENTE"), 5);
    x.e1 = entrada_produccion(x.almacen, kDia, QStringLiteral("PT"), 6, x.orden);
    completar(x.e1, x.almacen, QStringLiteral("08:00:00"), QStringLiteral("12:30:00"), QStringLiteral("turno"));
    // A night shift past midnight.
    x.e2 = entrada_produccion(x.almacen, kDia, QStringLiteral("PT"), 5, x.orden);
    completar(x.e2, x.almacen, QStringLiteral("22:00:00"), QStringLiteral("06:00:00"));
    // A run of a formula without times.
    x.e3 = movimiento_prod(x.almacen, 1, kDia, QStringLiteral("PT"), 2, 1);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_batch = 9, mi_nro_op = 0 WHERE mi_id = ? AND mi_tipo_mov = 1"), {x.e3});
    completar(x.e3, x.almacen, {}, {});
    // Not listed: an annulled run, a run in a warehouse of type 2, an entry of no production.
    const int anulada = entrada_produccion(x.almacen, kDia, QStringLiteral("PT"), 1, x.orden);
    completar(anulada, x.almacen, {}, {});
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ?"), {anulada});
    completar(entrada_produccion(consumo, kDia, QStringLiteral("PT"), 1, x.orden), consumo, {}, {});
    completar(movimiento_prod(x.almacen, 1, kDia, QStringLiteral("PT"), 3, 1), x.almacen, {}, {});
    // Nor an entry whose production mark holds another value than the dialect's true one.
    const int otra_marca = movimiento_prod(x.almacen, 1, kDia, QStringLiteral("PT"), 4, 1);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_prod = 1 WHERE mi_id = ? AND mi_tipo_mov = 1"), {otra_marca});
    completar(otra_marca, x.almacen, {}, {});
    return x;
}

}  // namespace

class PruebaProduccionContinua : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void lista_filtros_e_impresion() {
        EmpresaPrueba e(Esquema::Completa);
        const Corridas x = corridas();
        FrmProdContinua l;
        l.DTPDesde->setDate(kDia);
        l.DTPHasta->setDate(kDia);
        l.VerReporte();
        QCOMPARE(l.filas_datos(), 3);
        Hoja& h = l.lista();
        QCOMPARE(h.texto(2, 1), QStringLiteral("(Nuevo)"));
        QCOMPARE(h.texto(2, 2).toInt(), x.e1);
        QCOMPARE(h.texto(6, 2), QStringLiteral("Ana Pérez"));
        QCOMPARE(h.numero(9, 2), 6.0);
        QCOMPARE(int(h.numero(16, 2)), x.orden);
        QCOMPARE(int(h.numero(17, 4)), 9);  // the formula of a run without order
        QCOMPARE(int(h.numero(14, 2)), x.almacen);
        QVERIFY(h.numero(15, 2) > 0);
        QVERIFY(h.columna_oculta(1) && h.columna_oculta(15) && !h.columna_oculta(9));

        struct Caso {
            const char* nombre;
            std::function<void(FrmProdContinua&)> filtro;
            int filas;
        };
        const QList<Caso> casos{
            {"anuladas", [](FrmProdContinua& f) { f.cmbStatus->setCurrentIndex(f.cmbStatus->findText(QStringLiteral("ANULADO"))); }, 0},
            {"otro trabajador", [](FrmProdContinua& f) { f.txtCodTrab->setText(QStringLiteral("6")); }, 0},
            {"su trabajador", [](FrmProdContinua& f) { f.txtCodTrab->setText(QStringLiteral("5")); }, 3},
            {"otro artículo", [](FrmProdContinua& f) { f.txtcodart->setText(QStringLiteral("XX")); }, 0},
            {"otro día", [](FrmProdContinua& f) { f.DTPDesde->setDate(kDia.addDays(1)); f.DTPHasta->setDate(kDia.addDays(1)); }, 0},
        };
        for (const Caso& c : casos) {
            FrmProdContinua f;
            f.DTPDesde->setDate(kDia);
            f.DTPHasta->setDate(kDia);
            c.filtro(f);
            f.VerReporte();
            QVERIFY2(f.filas_datos() == c.filas, c.nombre);
        }

        // The printout: 4.5 hours, 8 hours through midnight; the run without times has no hours
        // and stops it there, with the failure shown and no preview.
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
        QVERIFY(!l.imprimir());
        guion().verificar();
        const Hoja& p = l.listado();
        QCOMPARE(p.filas(), 6 + 2);
        QCOMPARE(p.numero(8, 7), 4.5);
        QCOMPARE(p.numero(8, 8), 8.0);
        // With its times the run prints with its hours and the totals follow.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hini = '07:00', mi_hfin = '07:00' "
                                           "WHERE mi_tipo_mov = 1 AND (mi_hini IS NULL OR mi_hfin IS NULL)"));
        guion().responder_modal([](QDialog&) { return 0; });
        QVERIFY(l.imprimir());
        QCOMPARE(p.filas(), 6 + 3 + 1);
        QCOMPARE(p.numero(8, 9), 0.0);
        QCOMPARE(p.texto(11, 7), QString::number(x.orden) + QStringLiteral("  turno"));
        QCOMPARE(p.texto(11, 9), QStringLiteral("0"));  // a run without order holds order 0
        QCOMPARE(p.texto(6, 10), QStringLiteral("Total General"));
        QCOMPARE(p.numero(8, 10), 12.5);
        QCOMPARE(p.numero(9, 10), 13.0);
    }

    void estado_de_la_orden_tras_la_corrida() {
        EmpresaPrueba e(Esquema::Completa);
        const Corridas x = corridas();
        registrar_formulario(QStringLiteral("FrmProDia"), [] { return new FrmProDia; });
        FrmProdContinua l;
        l.DTPDesde->setDate(kDia);
        l.DTPHasta->setDate(kDia);
        l.VerReporte();
        // 11 of 10 produced: processed once the form closes; with 20 ordered, pending again.
        QString numero;
        auto cerrar = [&](QDialog& d) {
            numero = d.findChild<QLineEdit*>(QStringLiteral("txtNro"))->text();
            return 0;
        };
        guion().responder_modal(cerrar, QStringLiteral("FrmProDia"));
        l.abrir(2);
        QCOMPARE(numero, QString::number(x.e1));
        QCOMPARE(traspaso().almacen_actual, x.almacen);
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {x.orden}).toString(),
                 QStringLiteral("PROCESADO"));
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_cant = 20 WHERE op_id = ?"), {x.orden});
        guion().responder_modal(cerrar, QStringLiteral("FrmProDia"));
        l.abrir(3);
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {x.orden}).toString(),
                 QStringLiteral("PENDIENTE"));
        QCOMPARE(l.filas_datos(), 3);  // refreshed
        // a double click on the headings opens no form, but sets the status of the last order and
        // refreshes the list
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_cant = 5 WHERE op_id = ?"), {x.orden});
        completar(entrada_produccion(x.almacen, kDia, QStringLiteral("PT"), 1, x.orden), x.almacen, {}, {});
        emit l.fpLista->horizontalHeader()->sectionDoubleClicked(3);
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {x.orden}).toString(),
                 QStringLiteral("PROCESADO"));
        QCOMPARE(l.filas_datos(), 4);
    }
};

MORVEL_TEST_DB(PruebaProduccionContinua)

#include "prueba_produccion_continua.moc"
