// The production order report: the order block, the entries with the balance after each
// (annulled ones left out, one without produced quantity counted 0) and the window that
// builds it for the order handed over.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "inventory/movimientos.h"
#include "production/formulas.h"
#include "production/frm_orden_producc.h"
#include "production/frm_r_prod.h"
#include "production/lista_batch.h"
#include "production/orden_produccion.h"
#include "production/reporte_orden_produccion.h"
#include "production/rutinas_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 3, 2);

// A pending order of 100 of the article PT ("Pan", of the warehouse `almacen`) by worker 5 (Ana
// Pérez), with its formula.
int orden_de_pan(int almacen) {
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), almacen);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    Formula f;
    f.enc_art = QStringLiteral("PT");
    f.enc_maq = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
    f.enc_uni = unidad_prod(QStringLiteral("KG"));
    f.enc_cant = 1;
    return orden_prod(guardar_formula(f), QStringLiteral("PT"), 100, kDia, QStringLiteral("PENDIENTE"), 5);
}

int preparar() {
    const int a = almacen_prod(QStringLiteral("Planta"));
    const int orden = orden_de_pan(a);
    conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_alm = ?, op_numero = '45' WHERE op_id = ?"), {a, orden});
    entrada_produccion(a, kDia, QStringLiteral("PT"), 30, orden);
    const int anulada = entrada_produccion(a, kDia.addDays(1), QStringLiteral("PT"), 20, orden);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ? AND mi_tipo_mov = 1"), {anulada});
    entrada_produccion(a, kDia.addDays(2), QStringLiteral("PT"), 50, orden);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_nro_op = ?"), {orden});
    // An entry of the order that holds no line yet.
    traspaso().almacen_actual = a;
    traspaso().movimiento_signo = 1;
    traspaso().movimiento_inventario_id = 0;
    EncabezadoMovimiento e;
    e.mi_fecha = kDia.addDays(3);
    e.mi_id_trab = 5;
    e.mi_nro_op = orden;
    e.mi_comentario = QStringLiteral("sin renglones");
    guardar_encabezado_movimiento(e);
    return orden;
}

}  // namespace

class PruebaReporteOrdenProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void bloque_entradas_y_saldos() {
        EmpresaPrueba e(Esquema::Completa);
        const int orden = preparar();
        Hoja h;
        // The entry without lines gives no produced quantity: the list ends on it.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, llenar_reporte_orden_produccion(h, orden));
        QCOMPARE(h.texto(2, 7), QStringLiteral("Ana Pérez"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("%1").arg(orden, 8, 10, QLatin1Char('0')));
        QVERIFY(h.texto(2, 10).endsWith(QStringLiteral(" Pan")));
        QCOMPARE(h.numero(4, 10), 100.0);
        QCOMPARE(h.texto(2, 11), QStringLiteral("OP 45"));
        QCOMPARE(h.texto(2, 12), QStringLiteral("Planta"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("nota"));
        QCOMPARE(h.texto(4, 16), QStringLiteral("Saldo"));
        // Entries by date: 30 (70 left), 50 (20 left); the annulled one is not listed; the one
        // without lines shows its date and worker, no figures, and no empty rows follow.
        const double cantidades[] = {30, 50};
        const double saldos[] = {70, 20};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(h.numero(3, 17 + i), cantidades[i]);
            QCOMPARE(h.numero(4, 17 + i), saldos[i]);
        }
        QCOMPARE(h.texto(1, 17), kDia.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(h.texto(2, 17), QStringLiteral("Ana Pérez / Planta"));
        QCOMPARE(h.filas(), 19);
        QCOMPARE(h.texto(1, 19), kDia.addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(h.texto(2, 19), QStringLiteral("Ana Pérez / Planta"));
        QVERIFY(h.texto(3, 19).isEmpty() && h.texto(4, 19).isEmpty());
        // An entry of a worker no longer on file shows the warehouse alone.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 777 WHERE mi_comentario = 'sin renglones'"));
        Hoja otra;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, llenar_reporte_orden_produccion(otra, orden));
        QCOMPARE(otra.texto(2, 19), QStringLiteral(" / Planta"));
        QCOMPARE(otra.texto(2, 18), QStringLiteral("Ana Pérez / Planta"));
        // Without that entry the list goes on to its end: two empty rows close it.
        conexion().ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_comentario = 'sin renglones'"));
        Hoja completa;
        QCOMPARE(llenar_reporte_orden_produccion(completa, orden), 20.0);
        QCOMPARE(completa.filas(), 20);
        QVERIFY(completa.texto(1, 19).isEmpty());

        // An order that does not exist: empty block, no entries.
        Hoja vacia;
        QCOMPARE(llenar_reporte_orden_produccion(vacia, orden + 99), 0.0);
        QVERIFY(vacia.texto(2, 7).isEmpty());
        QCOMPARE(vacia.filas(), 18);
    }

    // The order's entries come by date, the confirmed ones of a day first, on both back ends:
    // in the window's produced list, then (of one day) in the order they were written; in the
    // report, whose balance is a running sum, by date, number and warehouse.
    void entradas_por_fecha_en_ambas_bases() {
        EmpresaPrueba e(Esquema::Completa);
        const int a = almacen_prod(QStringLiteral("Planta"));
        const int b = almacen_prod(QStringLiteral("Depósito"));
        const int orden = orden_de_pan(a);
        const int tarde = entrada_produccion(a, kDia.addDays(2), QStringLiteral("PT"), 30, orden);
        const int primera = entrada_produccion(a, kDia, QStringLiteral("PT"), 20, orden);
        const int confirmada = entrada_produccion(a, kDia.addDays(2), QStringLiteral("PT"), 10, orden);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ? AND mi_tipo_mov = 1"), {tarde});
        // an entry of another order between them, and one number in two warehouses, each entry
        // with its line, the second warehouse's written first
        entrada_produccion(a, kDia.addDays(1), QStringLiteral("PT"), 7, orden + 1);
        for (const auto& [w, producido] : {std::pair{b, 6}, std::pair{a, 4}}) {
            conexion().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, "
                                               "mi_id_trab) VALUES (900, ?, 1, ?, -1, ?, 5)"),
                                {w, kDia.addDays(3), orden});
            conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                               "mid_producido) VALUES (900, ?, 1, 'PT', 1, ?)"),
                                {w, producido});
        }

        FrmOrdenProducc f;
        f.txtNro->setText(QString::number(orden));
        f.buscar_datos();
        QStringList lista;
        for (int i = 1; i < f.Lista->topLevelItemCount(); ++i)
            lista << QStringLiteral("%1/%2").arg(f.Lista->topLevelItem(i)->data(0, Qt::UserRole).toInt())
                         .arg(f.Lista->topLevelItem(i)->data(0, Qt::UserRole + 1).toInt());
        const QString en = QStringLiteral("/%1").arg(a), eb = QStringLiteral("/%1").arg(b);
        QCOMPARE(lista, (QStringList{QString::number(primera) + en, QString::number(confirmada) + en, QString::number(tarde) + en,
                                     QStringLiteral("900") + eb, QStringLiteral("900") + en}));

        Hoja h;
        QCOMPARE(llenar_reporte_orden_produccion(h, orden), 30.0);
        const double cantidades[] = {20, 30, 10, 4, 6};
        const double saldos[] = {80, 50, 40, 36, 30};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(h.numero(3, 17 + i), cantidades[i]);
            QCOMPARE(h.numero(4, 17 + i), saldos[i]);
        }
        QCOMPARE(h.texto(2, 20), QStringLiteral("Ana Pérez / Planta"));
        QCOMPARE(h.texto(2, 21), QStringLiteral("Ana Pérez / Depósito"));
    }

    // An order's entry of several lines whose produced quantities the float addition leaves off
    // their five decimals (0.1 + 0.2 is 0.30000000000000004 as a double): the report's row and
    // balance, the produced quantity of the order (alone, in the grouped reads, in the order read
    // with it) and the batch list's produced and balance are the sum at those decimals on both
    // back ends; a sum that is 0 gives 0.
    void producidos_fraccionarios_data() {
        QTest::addColumn<QList<double>>("renglones");
        QTest::addColumn<double>("producido");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.3;
        QTest::newRow("10000000,9 en partes") << QList<double>{10000000.2, 0.7} << 10000000.9;
        QTest::newRow("0,1 + 0,2 - 0,3") << QList<double>{0.1, 0.2, -0.3} << 0.0;
    }
    void producidos_fraccionarios() {
        QFETCH(QList<double>, renglones);
        QFETCH(double, producido);
        EmpresaPrueba e(Esquema::Completa);
        const int a = almacen_prod(QStringLiteral("Planta"));
        const int orden = orden_de_pan(a);
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_esbatch = -1 WHERE op_id = ?"), {orden});
        const int mov = entrada_produccion(a, kDia, QStringLiteral("PT"), renglones[0], orden);
        for (qsizetype i = 1; i < renglones.size(); ++i)
            conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                               "mid_producido) VALUES (?, ?, 1, 'PT', 1, ?)"),
                                {mov, a, renglones[i]});
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        const QString saldo = bits(100 - producido);

        Hoja h;
        QCOMPARE(bits(llenar_reporte_orden_produccion(h, orden)), saldo);
        QCOMPARE(bits(h.numero(3, 17)), bits(producido));
        QCOMPARE(bits(h.numero(4, 17)), saldo);

        QCOMPARE(bits(cantidad_producida_orden(orden)), bits(producido));
        QCOMPARE(bits(cantidades_producidas_ordenes(QList<int>{orden}).value(orden)), bits(producido));
        QCOMPARE(bits(cantidades_producidas_ordenes(QStringLiteral("SELECT op_id FROM orden_prod WHERE op_id = ?"), {orden}).value(orden)),
                 bits(producido));
        OrdenProduccion o;
        QVERIFY(cargar_orden_produccion(orden, o));
        QCOMPARE(bits(o.producido), bits(producido));

        FiltroOrdenes f;
        f.desde = kDia;
        f.hasta = kDia;
        const std::vector<FilaOrden> lista = leer_ordenes_batch(f);
        QCOMPARE(lista.size(), size_t(1));
        QCOMPARE(bits(lista[0].producido), bits(producido));
        QCOMPARE(bits(lista[0].saldo), saldo);
    }

    void ventana() {
        EmpresaPrueba e(Esquema::Completa);
        const int orden = preparar();
        traspaso_produccion().produccion_orden_numero = orden;
        // (its entry without lines ends the list with the failure shown)
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
        FrmRProd f;
        guion().verificar();
        QCOMPARE(f.windowTitle(), QStringLiteral("Reporte Producción"));
        QCOMPARE(f.hoja().numero(4, 18), 20.0);
        // The height the user gave the blank top row before printing comes back at the next opening.
        borrar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepProd"), QStringLiteral("Col1"));
        f.hoja().set_alto_fila(1, 31.5);
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); });
        f.cmdImprimir->click();
        guion().verificar();
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
        FrmRProd g;
        guion().verificar();
        QCOMPARE(g.hoja().alto_fila(1), 31.5);
        borrar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepProd"), QStringLiteral("Col1"));
    }
};

MORVEL_TEST_DB(PruebaReporteOrdenProduccion)
#include "prueba_reporte_orden_produccion.moc"
