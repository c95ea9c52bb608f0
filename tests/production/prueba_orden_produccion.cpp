// Production orders: lines scaled from the formula, the save of header and lines in one unit of
// work, the reload with what was used, the checks, the quantity change, the annulment and the
// status from the produced quantity.
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMenu>
#include <QPointer>

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/ajustes_empresa.h"
#include "core/secretos.h"
#include <QGroupBox>
#include <QPushButton>
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "production/continuous/frm_continua.h"
#include "production/derived/frm_prod_por.h"
#include "production/frm_b_pro.h"
#include "production/frm_lista_pt.h"
#include "production/frm_mano_obra.h"
#include "production/frm_orden_producc.h"
#include "production/frm_pro_dia.h"
#include "production/frm_prod_continua.h"
#include "production/frm_pt.h"
#include "core/numeros.h"
#include "core/valores.h"
#include "core/ui/etiqueta_accion.h"
#include "masters/dialogos_simples.h"
#include "masters/registro_maestros.h"
#include "production/frm_tarea.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include <QDialog>
#include "inventory/existencia_fecha.h"
#include "production/formulas.h"
#include "production/orden_produccion.h"
#include "production/rutinas_produccion.h"
#include "production/trabajador_produccion.h"
#include "inventory/movimientos_manuales.h"
#include "core/rutinas/sql_comun.h"
#include "core/traspaso_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Base {
    int almacen = 0, unidad = 0, formula = 0, formula_sin_base = 0;
};

Base base() {
    Base b;
    b.almacen = almacen_prod(QStringLiteral("Planta"));
    b.unidad = unidad_prod(QStringLiteral("KG"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), b.almacen);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), b.almacen);
    articulo_prod(QStringLiteral("MASA"), QStringLiteral("Masa"), b.almacen);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    const int maquina = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
    Formula masa;
    masa.enc_maq = maquina;
    masa.enc_uni = b.unidad;  // makes MASA a product of a formula
    masa.enc_art = QStringLiteral("MASA");
    masa.enc_cant = 1;
    guardar_formula(masa);
    Formula f;
    f.enc_maq = maquina;
    f.enc_uni = b.unidad;
    f.enc_art = QStringLiteral("PT");
    f.enc_cant = 50;
    f.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), b.unidad, 2, false, false},
                   {0, QStringLiteral("MASA"), QStringLiteral("Masa"), b.unidad, 10, false, false}};
    b.formula = guardar_formula(f);
    f.enc_cant = 0;  // a formula written per unit
    b.formula_sin_base = guardar_formula(f);
    return b;
}

OrdenProduccion orden(const Base& b, double cantidad) {
    OrdenProduccion o;
    o.op_fecha = QDate(2026, 3, 2);
    o.op_hora = QTime(8, 30);
    o.op_fin = QDate(2026, 3, 9);
    o.op_tipo = QStringLiteral("PE");
    o.op_cant = cantidad;
    o.op_batch = b.formula;
    o.op_trab = 5;
    o.op_alm = b.almacen;
    o.op_obser = QStringLiteral("urgente");
    o.op_art = QStringLiteral("PT");
    o.renglones = renglones_formula_orden(b.formula, cantidad);
    return o;
}

int contar_renglones(int op_id) { return contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_op WHERE ren_op = ?"), {op_id}); }

}  // namespace

class PruebaOrdenProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void escala_guarda_y_recarga() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        // 2 per 50 for 120 units is 4.8; the same formula with no base quantity is read per unit.
        const auto escaladas = renglones_formula_orden(b.formula, 120);
        QCOMPARE(int(escaladas.size()), 2);
        QCOMPARE(escaladas[0].ren_cant, 4.8);
        QCOMPARE(escaladas[0].enc_cant, 50.0);
        QVERIFY(!escaladas[0].tiene_formula && escaladas[1].tiene_formula);
        QCOMPARE(renglones_formula_orden(b.formula_sin_base, 120)[0].ren_cant, 240.0);

        OrdenProduccion o = orden(b, 120);
        o.renglones.push_back({0, QStringLiteral("HAR"), QStringLiteral("Harina extra"), b.unidad, 1.5});  // hand-made
        o.renglones.push_back({0, QStringLiteral("HAR"), QString(), 0, 9});                          // no description: skipped
        const int id = guardar_orden_produccion(o);
        QCOMPARE(id, 1);
        QCOMPARE(o.op_id, 1);
        QVERIFY(o.renglones[0].ren_id > 0 && o.renglones[2].ren_id > 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT op_seg FROM orden_prod WHERE op_id = 1")), 1);
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = 1")).toString(), QStringLiteral("PENDIENTE"));
        QVERIFY(valor_prod(QStringLiteral("SELECT op_numero FROM orden_prod WHERE op_id = 1")).isNull());

        // A second save of the same order updates the lines instead of adding them again.
        o.op_obser = QStringLiteral("cambiada");
        o.renglones[0].ren_cant = 5;
        QCOMPARE(guardar_orden_produccion(o), 1);
        QCOMPARE(contar_renglones(1), 3);

        // What the order's movements have moved of a component shows as used.
        const int salida = movimiento_prod(b.almacen, -1, QDate::currentDate(), QStringLiteral("HAR"), 3, 1);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_op = 1 WHERE mi_id = ?"), {salida});

        OrdenProduccion leida;
        QVERIFY(cargar_orden_produccion(1, leida));
        QCOMPARE(leida.op_obser, QStringLiteral("cambiada"));
        QCOMPARE(leida.op_fecha, QDate(2026, 3, 2));
        QCOMPARE(leida.op_hora, QTime(8, 30));
        QCOMPARE(leida.op_tipo, QStringLiteral("PE"));
        QCOMPARE(leida.op_cant, 120.0);
        QCOMPARE(int(leida.renglones.size()), 3);
        QCOMPARE(leida.renglones[0].ren_cant, 5.0);
        QCOMPARE(leida.renglones[0].usado, 3.0);
        QCOMPARE(leida.renglones[0].pendiente(), 2.0);
        QCOMPARE(leida.renglones[2].ren_des, QStringLiteral("Harina extra"));
        QVERIFY(leida.renglones[1].tiene_formula);
        // the product's description comes with the order; none when the order names no article
        QCOMPARE(leida.descripcion_articulo, valor_prod(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = 'PT'")).toString());
        QVERIFY(!leida.descripcion_articulo.isEmpty());
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_art = NULL WHERE op_id = 1"));
        QVERIFY(cargar_orden_produccion(1, leida));
        QCOMPARE(leida.descripcion_articulo, QString());
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_art = 'PT' WHERE op_id = 1"));

        // A task saved while main order 1 is open belongs to its family.
        OrdenProduccion tarea = orden(b, 10);
        tarea.op_seg = 1;
        QCOMPARE(guardar_orden_produccion(tarea), 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT op_seg FROM orden_prod WHERE op_id = 2")), 1);

        // The quantity change rebuilds the formula lines and keeps the hand-made one.
        cambiar_cantidad_orden_produccion(1, 150);
        const auto tras = renglones_orden(1);
        QCOMPARE(int(tras.size()), 3);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_op WHERE ren_op = 1 AND ren_des = 'Harina extra'")), 1);
        QCOMPARE(valor_prod(QStringLiteral("SELECT ren_cant FROM ren_op WHERE ren_op = 1 AND ren_art = 'HAR' AND ren_cant_com > 0"))
                     .toDouble(),
                 6.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_cant FROM orden_prod WHERE op_id = 1")).toDouble(), 150.0);
    }

    // The order window: each material line with its balance formula on its own row, the figures'
    // format and, on every column of a line whose component has a formula, bold; each entry but
    // the annulled ones with its own day and produced quantity (entries sharing a day or a
    // quantity with another, and one sharing neither).
    void la_ventana_muestra_lineas_y_entradas() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        OrdenProduccion o = orden(b, 120);
        o.renglones.push_back({0, QStringLiteral("HAR"), QStringLiteral("Harina extra"), b.unidad, 1.5});
        const int op_id = guardar_orden_produccion(o);
        const QDate d1(2026, 3, 3), d2(2026, 3, 4);
        struct Entrada {
            QDate dia;
            double producido;
            bool anulada;
        };
        const Entrada entradas[] = {{d1, 1.5, false}, {d1, 2.25, false}, {d2, 1.5, false}, {d2, 0.1 + 0.2, false}, {d1, 7, true}};
        QHash<int, const Entrada*> por_id;
        for (const Entrada& x : entradas) {
            const int id = entrada_produccion(b.almacen, x.dia, QStringLiteral("PT"), x.producido, op_id);
            if (x.anulada) conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ?"), {id});
            else por_id.insert(id, &x);
        }

        FrmOrdenProducc f;
        f.txtNro->setText(QString::number(op_id));
        f.buscar_datos();
        const Hoja& h = f.grilla();
        QCOMPARE(h.filas(), 3);
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(h.formula(6, r), QStringLiteral("=ROUND(D%1-E%1,2)").arg(r));
            QCOMPARE(h.numero(6, r), redondear(h.numero(4, r) - h.numero(5, r), 2));
            for (int c = 1; c <= 10; ++c) {
                QCOMPARE(h.estilo(c, r).formato, c >= 4 && c <= 6 ? QStringLiteral("#,##0.00") : QString());
                QCOMPARE(h.estilo(c, r).negrita, r == 2);  // MASA is the product of a formula
            }
        }
        QCOMPARE(h.texto(4, 1), QStringLiteral("4,80"));

        QCOMPARE(f.Lista->topLevelItemCount(), 1 + int(por_id.size()));
        QCOMPARE(f.Lista->headerItem()->text(3), QStringLiteral("Cantidad"));
        QVERIFY(f.Lista->isColumnHidden(4));
        for (int i = 1; i < f.Lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = f.Lista->topLevelItem(i);
            const Entrada* x = por_id.value(item->data(0, Qt::UserRole).toInt());
            QVERIFY(x);
            QCOMPARE(item->text(0), item->data(0, Qt::UserRole).toString());
            QCOMPARE(item->text(1), fecha_dma(x->dia));
            QCOMPARE(item->text(3), formatear_numero(x->producido, empresa().formato_numero));
            // the entry's line
            QCOMPARE(item->text(4).toInt(), buscar_renglon_movimiento(item->data(0, Qt::UserRole).toInt(), b.almacen));
            QCOMPARE(item->data(0, Qt::UserRole + 1).toInt(), b.almacen);
        }
    }

    // The worker, the formula and the units the window shows are read with the order: each as
    // its own look-up gives it (names with spaces around and no surname, a line without unit, a
    // worker of a number below 1), and the formula's figures handed over as that look-up leaves them.
    void lo_leido_con_la_orden_como_sus_busquedas() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        OrdenProduccion o = orden(b, 120);
        o.renglones.push_back({0, QStringLiteral("HAR"), QStringLiteral("Harina extra"), b.unidad, 1.5});
        guardar_orden_produccion(o);
        // a stored line without unit (another program may leave one)
        conexion().ejecutar(QStringLiteral("UPDATE ren_op SET ren_uni = NULL WHERE ren_des = 'Harina extra'"));
        conexion().ejecutar(QStringLiteral("UPDATE enccomponente SET enc_lote = 7, enc_total = 2.125, enc_batch = -1 WHERE enc_id = ?"),
                            {b.formula});
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (-3, 'Menos', 'Tres')"));
        const auto comparar = [&](const QString& nombre, const QVariant& apellido, int trabajador) {
            conexion().ejecutar(QStringLiteral("UPDATE trabajador SET nombre = ?, apellido = ? WHERE id_trabajador = 5"), {nombre, apellido});
            conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_trab = ? WHERE op_id = 1"), {trabajador});
            OrdenProduccion leida;
            QVERIFY(cargar_orden_produccion(1, leida));
            QCOMPARE(leida.nombre_trabajador, buscar_trabajador_produccion(QString::number(trabajador)).nombre);
            traspaso_produccion() = TraspasoProduccion{};
            QCOMPARE(leida.descripcion_formula, describir_formula_produccion(b.formula));
            QCOMPARE(leida.formula_total, traspaso_produccion().formula_total);
            QCOMPARE(leida.formula_es_batch, traspaso_produccion().formula_es_batch);
            QCOMPARE(leida.unidad_formula, describir_unidad_formula(b.formula));
            QCOMPARE(leida.producido, cantidad_producida_orden(1));
            QCOMPARE(int(leida.renglones.size()), 3);
            for (const RenglonOrden& r : leida.renglones) {
                QVERIFY(r.unidad.has_value());
                QCOMPARE(*r.unidad, r.ren_uni > 0 ? valor_prod(QStringLiteral("SELECT uni_des FROM unidad WHERE uni_id = ?"), {r.ren_uni}).toString()
                                                  : QString());
            }
        };
        comparar(QStringLiteral(" Luis "), QVariant(), 5);
        // what the order produced: inexact and negative quantities, an annulled entry (still
        // counted, as the order's own sum counts it), an entry of another order
        const QDate hoy = QDate::currentDate();
        entrada_produccion(b.almacen, hoy, QStringLiteral("PT"), 0.1, 1);
        entrada_produccion(b.almacen, hoy.addDays(-1), QStringLiteral("PT"), 0.2, 1);
        const int anulada = entrada_produccion(b.almacen, hoy, QStringLiteral("PT"), 0.7, 1);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ? AND mi_tipo_mov = 1"), {anulada});
        const int negativa = entrada_produccion(b.almacen, hoy, QStringLiteral("PT"), 2.5, 1);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = -2.5 WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {negativa});
        comparar(QStringLiteral("Ana"), QStringLiteral(" Pérez  "), 5);
        comparar(QStringLiteral("Ana"), QStringLiteral("Pérez"), -3);
        QVERIFY(std::abs(cantidad_producida_orden(1) + 1.5) < 1e-9);
        QCOMPARE(traspaso_produccion().formula_total, 2.125);
        QCOMPARE(traspaso_produccion().formula_es_batch, short(-1));
    }

    // What each line used is read for all the lines at once; it must be what the stock of the
    // line's article for the order gives, line by line.
    void usado_de_todos_los_renglones_como_por_articulo() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), b.almacen);
        OrdenProduccion o = orden(b, 100);
        o.renglones.push_back({0, QStringLiteral("HAR"), QStringLiteral("Harina otra vez"), b.unidad, 1});  // the same article twice
        o.renglones.push_back({0, QStringLiteral("SAL"), QStringLiteral("Sal"), b.unidad, 1});              // nothing moved
        QCOMPARE(guardar_orden_produccion(o), 1);
        const QDate hoy = QDate::currentDate();
        const auto del_orden = [&](int almacen, int signo, const QDate& fecha, const QString& art, double cantidad, int op) {
            const int id = movimiento_prod(almacen, signo, fecha, art, cantidad, 1);
            conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_op = ? WHERE mi_id = ? AND mi_tipo_mov = ?"), {op, id, signo});
            return id;
        };
        del_orden(b.almacen, -1, hoy.addDays(-3), QStringLiteral("HAR"), 3.3, 1);
        del_orden(b.almacen, -1, hoy, QStringLiteral("HAR"), 0.1, 1);
        del_orden(b.almacen, 1, hoy.addDays(-1), QStringLiteral("HAR"), 0.7, 1);        // a return to the warehouse
        del_orden(b.almacen, -1, hoy.addDays(-2), QStringLiteral("HAR"), 50, 2);        // another order
        del_orden(b.almacen, -1, hoy.addDays(2), QStringLiteral("HAR"), 40, 1);         // after today
        const int sin_confirmar = del_orden(b.almacen, -1, hoy, QStringLiteral("HAR"), 30, 1);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ? AND mi_tipo_mov = -1"), {sin_confirmar});
        del_orden(b.almacen, 1, hoy.addDays(-5), QStringLiteral("MASA"), 2, 1);         // an entry only: used shows it unsigned
        movimiento_prod(b.almacen, -1, hoy, QStringLiteral("SAL"), 8, 1);               // outside any order

        const auto r = renglones_orden(1);
        QCOMPARE(int(r.size()), 4);
        QList<double> esperado;
        for (const RenglonOrden& l : r) {
            QCOMPARE(l.usado, std::abs(existencia_articulo_a_fecha(l.ren_art, hoy, 0, 0, {}, 1)));
            esperado << l.usado;
        }
        QCOMPARE(esperado[0], std::abs(-3.3 - 0.1 + 0.7));
        QCOMPARE(esperado[1], 2.0);
        QCOMPARE(esperado[2], esperado[0]);
        QCOMPARE(esperado[3], 0.0);
    }

    void rechazos_y_fallos_no_dejan_nada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        struct Caso {
            const char* nombre;
            std::function<void(OrdenProduccion&)> cambio;
            QString mensaje;
        };
        const QList<Caso> casos{
            {"sin almacén ni responsable", [](OrdenProduccion& o) { o.op_alm = 0; o.op_trab = 0; o.trabajador_numerico = false; },
             QStringLiteral("Debe seleccionar un almacén destino")},
            {"sin responsable", [](OrdenProduccion& o) { o.op_trab = 0; o.trabajador_numerico = false; },
             QStringLiteral("Debe especificar un responsable")},
            {"sin batch", [](OrdenProduccion& o) { o.op_batch = 0; o.batch_numerico = false; }, QStringLiteral("Debe especificar un batch")},
            {"sin producto", [](OrdenProduccion& o) { o.op_art = QStringLiteral(" "); }, QStringLiteral("Debe especificar un producto")},
            {"sin cantidad", [](OrdenProduccion& o) { o.op_cant = 0; o.cantidad_numerica = false; },
             QStringLiteral("Debe especificar una cantidad a producir")},
        };
        for (const Caso& c : casos) {
            OrdenProduccion o = orden(b, 10);
            c.cambio(o);
            QCOMPARE(validar_orden_produccion(o), c.mensaje);
            QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_orden_produccion(o));
        }
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM orden_prod")), 0);
        // A quantity of 0 or below, and a responsible 0, are numbers: the checks pass them.
        for (double cantidad : {0.0, -5.0}) {
            OrdenProduccion o = orden(b, cantidad);
            o.op_trab = 0;
            QCOMPARE(validar_orden_produccion(o), QString());
        }

        // A line the database refuses takes the header with it, and the order stays new: the
        // next save inserts again instead of updating some other order.
        OrdenProduccion o = orden(b, 10);
        o.renglones.push_back({0, QStringLiteral("NOEXISTE"), QStringLiteral("Fantasma"), 0, 1});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_orden_produccion(o));
        QCOMPARE(o.op_id, 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM orden_prod")), 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_op")), 0);
        o.renglones.pop_back();
        // A line whose unit name matches no unit is written with unit 0, which the unit key refuses.
        o.renglones.push_back({0, QStringLiteral("HAR"), QStringLiteral("Harina extra"), 0, 1});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_orden_produccion(o));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM orden_prod")), 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_op")), 0);
        o.renglones.pop_back();
        QCOMPARE(guardar_orden_produccion(o), 1);
        QCOMPARE(contar_renglones(1), 2);

        // An order shown processed is not saved again; the status checked is the one shown, so an
        // order still shown pending saves although it was closed since it was loaded.
        cerrar_orden_produccion(1);
        QCOMPARE(validar_orden_produccion(o), QString());
        o.op_status = QStringLiteral("PROCESADO");
        QCOMPARE(validar_orden_produccion(o), QStringLiteral("Orden de producción PROCESADO No puede ser modificada"));
        o.op_obser = QStringLiteral("otra");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_orden_produccion(o));
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_obser FROM orden_prod WHERE op_id = 1")).toString(), QStringLiteral("urgente"));
        o.op_status = QStringLiteral("PENDIENTE");
        QCOMPARE(guardar_orden_produccion(o), 1);
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_obser FROM orden_prod WHERE op_id = 1")).toString(), QStringLiteral("otra"));
    }

    void anulacion_y_estatus() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        OrdenProduccion o = orden(b, 10);
        const int sin_entradas = guardar_orden_produccion(o);
        OrdenProduccion p = orden(b, 10);
        const int con_entradas = guardar_orden_produccion(p);

        entrada_produccion(b.almacen, QDate(2026, 3, 3), QStringLiteral("PT"), 4, con_entradas);
        try {
            anular_orden_produccion(con_entradas);
            QFAIL("an order with entries was annulled");
        } catch (const ErrorBD& err) {
            QCOMPARE(err.mensaje(), QStringLiteral("Orden de producción tiene movimientos "));
        }
        anular_orden_produccion(sin_entradas);
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {sin_entradas}).toString(),
                 QStringLiteral("ANULADO"));
        QCOMPARE(contar_renglones(sin_entradas), 2);  // the lines stay

        // 4 of 10 produced: pending; 10 or more: processed; a smaller quantity reopens nothing.
        QCOMPARE(verificar_estatus_orden_produccion(con_entradas), QStringLiteral("PENDIENTE"));
        entrada_produccion(b.almacen, QDate(2026, 3, 4), QStringLiteral("PT"), 7, con_entradas);
        QCOMPARE(verificar_estatus_orden_produccion(con_entradas), QStringLiteral("PROCESADO"));
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {con_entradas}).toString(),
                 QStringLiteral("PROCESADO"));
        cambiar_cantidad_orden_produccion(con_entradas, 20);
        QCOMPARE(verificar_estatus_orden_produccion(con_entradas), QStringLiteral("PENDIENTE"));
        // 0.004 pending: nothing as the order form shows it, something as computed (the
        // continuous production browser's rule).
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_cant = 11.004 WHERE op_id = ?"), {con_entradas});
        QCOMPARE(verificar_estatus_orden_produccion(con_entradas), QStringLiteral("PROCESADO"));
        QCOMPARE(verificar_estatus_orden_produccion(con_entradas, true), QStringLiteral("PENDIENTE"));
        // "as shown" follows the company's amount mask: with 3 decimals 0,004 shows and is pending
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###.000");
        const QString con_tres = verificar_estatus_orden_produccion(con_entradas);
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_cant = 11.0004 WHERE op_id = ?"), {con_entradas});
        const QString oculto = verificar_estatus_orden_produccion(con_entradas);
        empresa().formato_numero = mascara;
        QCOMPARE(con_tres, QStringLiteral("PENDIENTE"));
        QCOMPARE(oculto, QStringLiteral("PROCESADO"));
    }

    void lista_de_tareas() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        OrdenProduccion principal = orden(b, 10);
        const int p = guardar_orden_produccion(principal);
        OrdenProduccion tarea = orden(b, 8);
        tarea.op_seg = p;
        const int t1 = guardar_orden_produccion(tarea);
        tarea.op_id = 0;
        const int t2 = guardar_orden_produccion(tarea);
        OrdenProduccion ajena = orden(b, 3);
        guardar_orden_produccion(ajena);
        anular_orden_produccion(t2);
        entrada_produccion(b.almacen, QDate(2026, 3, 3), QStringLiteral("PT"), 3, t1);
        entrada_produccion(b.almacen, QDate(2026, 3, 4), QStringLiteral("PT"), 9, p);

        const auto tareas = tareas_orden_produccion(p);
        QCOMPARE(int(tareas.size()), 2);  // the annulled task and the other family stay out
        QCOMPARE(tareas[0].op_id, p);
        QVERIFY(tareas[0].principal && !tareas[1].principal);
        QCOMPARE(tareas[0].descripcion, QStringLiteral("Pan"));
        QCOMPARE(tareas[0].pendiente, 1.0);
        QCOMPARE(tareas[1].op_id, t1);
        QCOMPARE(tareas[1].producido, 3.0);
        QCOMPARE(tareas[1].pendiente, 5.0);

        // The window: the main order in bold cannot be opened; a task opens in the order window.
        traspaso().produccion_lista_indice = p;
        FrmTarea f;
        QCOMPARE(f.lista().filas(), 3);
        QVERIFY(f.lista().estilo(1, 2).negrita && !f.lista().estilo(1, 3).negrita);
        QCOMPARE(f.lista().numero(4, 3), 3.0);
        for (int fila : {1, 3}) QVERIFY(!f.lista().editable(1, fila));  // for reading and double clicking only
        guion().esperar_mensaje(QStringLiteral("Es un producto terminado no se puede visualizar"));
        f.abrir(2);
        // The task opens in an order window of its own: the main order's, open below the list,
        // keeps its order.
        registrar_formulario(QStringLiteral("FrmOrdenProducc"), [] { return new FrmOrdenProducc; });
        QPointer<FrmOrdenProducc> ventana = qobject_cast<FrmOrdenProducc*>(formulario(QStringLiteral("FrmOrdenProducc")));
        QVERIFY(ventana);
        ventana->txtNro->setText(QString::number(p));
        ventana->buscar_datos();
        QString numero;
        const QDialog* abierta = nullptr;
        guion().responder_modal(
            [&](QDialog& d) {
                abierta = &d;
                numero = d.findChild<QLineEdit*>(QStringLiteral("txtNro"))->text();
                return 0;
            },
            QStringLiteral("FrmOrdenProducc"));
        f.abrir(3);
        QCOMPARE(numero, QString::number(t1));
        QVERIFY(abierta && abierta != ventana.data());
        QVERIFY(ventana);
        QCOMPARE(ventana->txtNro->text(), QString::number(p));
        delete ventana.data();
        traspaso().produccion_lista_indice = 0;
    }

    void detalles_ocultos_por_la_empresa() {
        // A company that hides recipes opens the order window without its details; showing
        // them needs a supervisor key.
        EmpresaPrueba e(Esquema::Completa);
        conexion().ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_clave, activo) "
                                           "VALUES ('V', '000000009', 'SUPERVISOR', 'SUP', ?, -1)"),
                            {cifrar_secreto(QStringLiteral("4321"))});
        for (const short oculta : {short(0), short(-1)}) {
            empresa().empresa_oreceta = oculta;
            FrmOrdenProducc f;
            QCOMPARE(f.Frame2->isHidden(), oculta != 0);
        }
        FrmOrdenProducc f;
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        f.cmdDet->click();
        QVERIFY(f.Frame2->isHidden());
        // Shown for a new order: its lines cannot be saved apart from it.
        f.txtNro->setText(QStringLiteral("(Nuevo)"));
        guion().responder_clave(QStringLiteral("4321"));
        f.cmdDet->click();
        QVERIFY(!f.Frame2->isHidden());
        QVERIFY(!f.cmdGuardar->isEnabled());
        QCOMPARE(f.cmdDet->text(), QStringLiteral("Detalles <<<"));
        f.cmdDet->click();
        QVERIFY(f.Frame2->isHidden());
        // Shown again for a saved order (the key asked again): its lines' "Guardar" is enabled.
        const Base b = base();
        OrdenProduccion o = orden(b, 10);
        f.txtNro->setText(QString::number(guardar_orden_produccion(o)));
        f.buscar_datos();
        guion().responder_clave(QStringLiteral("4321"));
        f.cmdDet->click();
        QVERIFY(!f.Frame2->isHidden());
        QVERIFY(f.cmdGuardar->isEnabled());
        empresa().empresa_oreceta = 0;

        // The lines' "Guardar" writes for the number on the form: for a new order, with a named
        // line, the failed number is shown and nothing is written; with none, nothing to write.
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.003', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.003");
        FrmOrdenProducc nueva;
        QTest::keyClick(&nueva, Qt::Key_F8);
        QCOMPARE(nueva.txtNro->text(), QStringLiteral("(Nuevo)"));
        nueva.grilla().set_filas(1);
        nueva.grilla().escribir_texto(1, 1, QStringLiteral("HAR"));
        nueva.grilla().escribir_texto(2, 1, QStringLiteral("Harina"));
        const int antes = contar_prod(QStringLiteral("SELECT COUNT(*) FROM orden_prod"));
        const int lineas = contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_op"));
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        nueva.cmdGuardar->click();
        guion().verificar();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM orden_prod")), antes);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_op")), lineas);
        nueva.grilla().escribir_texto(2, 1, QString());
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
        nueva.cmdGuardar->click();
        guion().verificar();
    }

    // The responsible's box: each key typed empties the lines, leaving the box rewrites nothing,
    // Enter takes the one worker its text names. The lines of a saved order each list the units,
    // and an order whose worker no longer exists loads into a form that stays locked.
    void responsable_unidades_y_orden_sin_trabajador() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        const int litro = unidad_prod(QStringLiteral("LT"));
        OrdenProduccion o = orden(b, 120);
        const int op_id = guardar_orden_produccion(o);
        FrmOrdenProducc f;
        f.txtNro->setText(QString::number(op_id));
        f.buscar_datos();
        Hoja& g = f.grilla();
        QCOMPARE(g.filas(), 2);
        for (int r = 1; r <= 2; ++r) {
            const QStringList unidades = g.lista(3, r).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            QVERIFY2(unidades.contains(QStringLiteral("KG")) && unidades.contains(QStringLiteral("LT")), qPrintable(g.lista(3, r)));
        }
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Ana Pérez"));
        QTest::keyClick(f.txtCodTrab, Qt::Key_9);
        QCOMPARE(g.filas(), 0);
        QCOMPARE(f.txtCodTrab->text(), QStringLiteral("59"));
        salir_de(f.txtCodTrab);
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Ana Pérez"));
        f.txtCodTrab->setText(QStringLiteral("Ana"));
        QTest::keyClick(f.txtCodTrab, Qt::Key_Return);
        QCOMPARE(f.txtCodTrab->text(), QStringLiteral("5"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Ana Pérez"));

        // A code emptied in its cell takes the active cell back to it.
        f.buscar_datos();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(0, 0));
        f.fpDetalles->edit(f.fpDetalles->currentIndex());
        auto* editor = f.fpDetalles->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->clear();
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_COMPARE(f.fpDetalles->currentIndex().column(), 0);
        QCOMPARE(f.fpDetalles->currentIndex().row(), 0);
        // A unit chosen in its cell, the editor closed by a click elsewhere, gives the row its id.
        f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(1, 2));
        f.fpDetalles->edit(f.fpDetalles->currentIndex());
        auto* combo = f.fpDetalles->viewport()->findChild<QComboBox*>();
        QVERIFY(combo);
        combo->setCurrentText(QStringLiteral("LT"));
        f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(0, 1));
        QCOMPARE(g.texto(3, 2), QStringLiteral("LT"));
        QCOMPARE(int(g.numero(9, 2)), litro);
        f.hide();

        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_trab = 77 WHERE op_id = ?"), {op_id});
        FrmOrdenProducc otra;
        otra.txtNro->setText(QString::number(op_id));
        otra.buscar_datos();
        QVERIFY(otra.txtCodigo->text().isEmpty());
        QVERIFY(!otra.Frame1->isEnabled() && !otra.Frame2->isEnabled());
        QCOMPARE(otra.grilla().filas(), 2);  // the lines are loaded all the same
        // Loaded again into a window that showed another order's boxes, such an order keeps none
        // of them under its number (a save would write them over it); its lines load from the
        // stored ones.
        f.buscar_datos();
        QCOMPARE(f.txtNro->text(), QString::number(op_id));
        QVERIFY(f.txtCodTrab->text().isEmpty());
        QVERIFY(f.txtNombre->text().isEmpty());
        QVERIFY(f.txtCodigo->text().isEmpty());
        QCOMPARE(f.grilla().filas(), 2);
        QCOMPARE(f.grilla().texto(3, 2), QStringLiteral("KG"));  // the unit chosen and not saved is gone
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
    }

    // A worker's text is taken as typed: a number is an id; a name is looked up by its piece before
    // the first blank, so a text that begins with a blank, or one of blanks only, looks for the
    // empty piece, which every worker's name contains: it names the worker only while there is one.
    // Each production form's own validar_trabajador leaves the same worker in
    // traspaso().trabajador_id, and nothing else: no search opens, its boxes keep their texts.
    void trabajador_por_su_primer_trozo() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        FrmOrdenProducc orden;
        FrmPt pt;
        FrmListaPt lista_pt;
        FrmProDia dia;
        FrmManoObra mano;
        FrmProdContinua continua;
        FrmOperPd operadores;
        FrmProdDiaAdic diario;
        FrmProdPor por;
        const std::vector<std::tuple<const char*, QLineEdit*, std::function<void(const QString&)>>> formularios{
            {"FrmOrdenProducc", orden.txtCodTrab, [&](const QString& t) { orden.validar_trabajador(t); }},
            {"FrmPt", pt.txtCodTrab, [&](const QString& t) { pt.validar_trabajador(t); }},
            {"FrmListaPt", lista_pt.txtCodTrab, [&](const QString& t) { lista_pt.validar_trabajador(t); }},
            {"FrmProDia", dia.txtCodTrab, [&](const QString& t) { dia.validar_trabajador(t); }},
            {"FrmManoObra", mano.txtCodigo, [&](const QString& t) { mano.validar_trabajador(t); }},
            {"FrmProdContinua", continua.txtCodTrab, [&](const QString& t) { continua.validar_trabajador(t); }},
            {"FrmOperPd", operadores.txtCodTrab, [&](const QString& t) { operadores.validar_trabajador(t); }},
            {"FrmProdDiaAdic", diario.txtCodTrab, [&](const QString& t) { diario.validar_trabajador(t); }},
            {"FrmProdPor", por.txtCodTrab, [&](const QString& t) { por.validar_trabajador(t); }}};
        for (const auto& [nombre, caja, validar] : formularios) caja->setText(QStringLiteral("x"));
        struct Caso {
            QString texto;
            int uno, dos;  // the worker found with Ana Pérez alone, and with Luis Ana too
        };
        const QList<Caso> casos{{QStringLiteral("5"), 5, 5},          {QStringLiteral(" 5"), 5, 5},
                                {QStringLiteral("ana"), 5, 0},        {QStringLiteral("pérez ana"), 5, 5},
                                {QStringLiteral(" ana"), 5, 0},       {QStringLiteral("   "), 5, 0},
                                {QStringLiteral("luis"), 0, 6},       {QStringLiteral("7"), 0, 0}};
        for (int trabajadores = 1; trabajadores <= 2; ++trabajadores) {
            if (trabajadores == 2) trabajador_prod(6, QStringLiteral("Luis"), QStringLiteral("Ana"));
            for (const Caso& c : casos) {
                const int esperado = trabajadores == 1 ? c.uno : c.dos;
                QVERIFY2(buscar_trabajador_produccion(c.texto).id == esperado, qPrintable(c.texto));
                if (!es_numerico(c.texto)) QVERIFY2(validar_trabajador(c.texto) == esperado, qPrintable(c.texto));
                for (const auto& [nombre, caja, validar] : formularios) {
                    traspaso().trabajador_id = -1;
                    validar(c.texto);
                    QVERIFY2(traspaso().trabajador_id == esperado, qPrintable(QString::fromLatin1(nombre) + u' ' + c.texto));
                    QCOMPARE(caja->text(), QStringLiteral("x"));
                }
            }
            if (trabajadores == 1) {
                // Enter on a box of blanks takes the one worker, without the search
                FrmOrdenProducc f;
                f.txtCodTrab->setText(QStringLiteral("  "));
                emit f.txtCodTrab->returnPressed();
                QCOMPARE(f.txtCodTrab->text(), QStringLiteral("5"));
                QCOMPARE(f.txtNombre->text(), QStringLiteral("Ana Pérez"));
            }
        }
        Q_UNUSED(b);
    }

    // The captions of a pending order: "Pedido:" takes the document chosen in the document search,
    // "Producto:" the article chosen in the article search, and "Cantidad a Producir:" changes the
    // saved order's quantity with its formula lines.
    void etiquetas_de_la_orden() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        OrdenProduccion o = orden(b, 100);
        const int op_id = guardar_orden_produccion(o);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '123', 'Panadería Sol')"));
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, status) VALUES ('FV', 7, 'V', '123', 'PENDIENTE')"));
        registrar_formularios_maestros();
        traspaso().movimiento_es_entrada = -1;  // left by a purchase search

        FrmOrdenProducc f;
        f.txtNro->setText(QString::number(op_id));
        f.buscar_datos();
        QVERIFY(!f.txtCant->isEnabled());
        const auto clic = [&f](const char* etiqueta) {
            auto* l = f.findChild<EtiquetaAccion*>(QString::fromLatin1(etiqueta));
            QVERIFY(l);
            QTest::mouseClick(l, Qt::LeftButton);
        };

        guion().responder_modal(
            [](QDialog& d) {
                auto& b = dynamic_cast<FrmBuscar&>(d);
                b.cmbBuscar->setCurrentIndex(2);
                b.txtBuscar->setText(QStringLiteral("Sol"));
                b.buscar();
                b.cmdAceptar->click();
                return b.result();
            },
            QStringLiteral("FrmBuscar"));
        clic("lblPedido");
        guion().verificar();
        QCOMPARE(f.txtTipo->text(), QStringLiteral("FV"));
        QCOMPARE(f.txtPedido->text(), QStringLiteral("7"));

        registrar_dialogo_prod(QStringLiteral("FrmBusAsi"));
        // Enter in the responsible's box with a text that names no single worker: the worker search
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = traspaso().busqueda_tipo == 10 ? QStringLiteral("5") : QString();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        f.txtCodTrab->setText(QStringLiteral("Zoila"));
        QTest::keyClick(f.txtCodTrab, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f.txtCodTrab->text(), QStringLiteral("5"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Ana Pérez"));
        int tipo = 0;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("MASA");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        clic("lblProducto");
        guion().verificar();
        QCOMPARE(tipo, 1);
        QCOMPARE(f.txtCodart->text(), QStringLiteral("MASA"));
        QCOMPARE(f.txtDescArt->text(), QStringLiteral("Masa"));

        guion().responder_entrada(QStringLiteral("150"), QStringLiteral("Introduzca la nueva cantidad a producir"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar la cantidad a producir?"));
        clic("lblCantidad");
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_cant FROM orden_prod WHERE op_id = ?"), {op_id}).toDouble(), 150.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT ren_cant FROM ren_op WHERE ren_op = ? AND ren_art = 'HAR'"), {op_id}).toDouble(), 6.0);
        QCOMPARE(f.txtCant->text(), formatear_numero(150, empresa().formato_numero));
        QCOMPARE(f.txtPend->text(), formatear_numero(150, empresa().formato_numero));
        QCOMPARE(f.grilla().numero(4, 1), 6.0);

        // the same quantity again changes nothing and asks nothing; an answer that is no number
        // shows the conversion's own error and changes nothing either
        guion().responder_entrada(f.txtCant->text(), QStringLiteral("Introduzca la nueva cantidad a producir"));
        clic("lblCantidad");
        guion().responder_entrada(QStringLiteral("abc"), QStringLiteral("Introduzca la nueva cantidad a producir"));
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        clic("lblCantidad");
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_cant FROM orden_prod WHERE op_id = ?"), {op_id}).toDouble(), 150.0);
    }

    // The function keys run the toolbar buttons while they are enabled; "Avanzado." drops down the
    // status check (behind a supervisor key) and the manual closing, both leaving an audit row.
    void teclas_y_menu_avanzado() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        OrdenProduccion o = orden(b, 100);
        const int op_id = guardar_orden_produccion(o);
        conexion().ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_clave, activo) "
                                           "VALUES ('V', '000000009', 'SUPERVISOR', 'SUP', ?, -1)"),
                            {cifrar_secreto(QStringLiteral("4321"))});
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.003', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.003");
        const auto auditoria = [](const QString& texto) {
            return contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {texto});
        };

        FrmOrdenProducc f;
        QTest::keyClick(&f, Qt::Key_F2);  // "Guardar" is disabled: nothing is asked
        QVERIFY(f.txtNro->text().isEmpty());
        QTest::keyClick(&f, Qt::Key_F8);
        QCOMPARE(f.txtNro->text(), QStringLiteral("(Nuevo)"));
        QTest::keyClick(&f, Qt::Key_F12);
        QVERIFY(f.txtNro->text().isEmpty());

        QStringList entradas;
        for (QAction* a : f.mnuAvanzado->actions()) entradas << a->text();
        QCOMPARE(entradas, (QStringList{QStringLiteral("Registrar Tareas"), QStringLiteral("Verificar Estatus"),
                                        QStringLiteral("Mano de Obra"), QStringLiteral("Cerrar Orden")}));
        const auto menu = [&f](const char* nombre) { f.mnuAvanzado->findChild<QAction*>(QLatin1String(nombre))->trigger(); };
        // With no order on the form: "Cerrar Orden" after its two questions, "Verificar Estatus"
        // after its key and "Mano de Obra" end on the number that is not one, changing nothing.
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("Esto podría generar un descuadre en los inventarios,¿Está seguro de continuar?"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("Confirma marcar la orden como PROCESADA?"))
            .esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        menu("mn_co");
        guion().verificar();
        guion().responder_clave(QStringLiteral("4321")).esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        menu("mn_ve");
        guion().verificar();
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f.mnuAvanzado->actions().at(2)->trigger();
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {op_id}).toString(), QStringLiteral("PENDIENTE"));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Verific%' OR ta_accion LIKE 'Cerr%'")), 0);

        f.txtNro->setText(QString::number(op_id));
        f.buscar_datos();

        // closing by hand: two questions; No to the second changes nothing
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Esto podría generar un descuadre en los inventarios,¿Está seguro de continuar?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Confirma marcar la orden como PROCESADA?"));
        menu("mn_co");
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {op_id}).toString(), QStringLiteral("PENDIENTE"));
        guion().responder_pregunta(Respuesta::Si).responder_pregunta(Respuesta::Si);
        guion().esperar_mensaje(QStringLiteral("Proceso Realizado Con Éxito!!!"));
        menu("mn_co");
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {op_id}).toString(), QStringLiteral("PROCESADO"));
        QCOMPARE(auditoria(QStringLiteral("Cerró manualmente orden de producción nro ") + QString::number(op_id)), 1);
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PROCESADO"));
        QVERIFY(!f.Frame1->isEnabled() && !f.Frame3->isEnabled());  // only viewed, its entries too

        // the status from the quantities, behind a valid supervisor key: nothing produced, pending again
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        menu("mn_ve");
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {op_id}).toString(), QStringLiteral("PROCESADO"));
        guion().responder_clave(QStringLiteral("4321"));
        menu("mn_ve");
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {op_id}).toString(), QStringLiteral("PENDIENTE"));
        QCOMPARE(auditoria(QStringLiteral("Verificó status de la orden de producción nro ") + QString::number(op_id)), 1);
        QVERIFY(f.Frame3->isEnabled());
    }

    void formulario_guarda_y_carga() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.003', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.003");

        FrmOrdenProducc f;
        QStringList rotulos;
        for (const QLabel* l : f.findChildren<QLabel*>()) rotulos << l->text();
        for (const char* r : {"Nro:", "Lote:", "Fecha Inicio:", "Hora Inicio:", "Fecha Finalización:", "Responsable:", "Almacén Destino:",
                              "Pedido:", "Batch/PT:", "Producto:", "Cantidad a Producir:", "Medida:", "Cantidad Producida:",
                              "Cantidad Pendiente:", "Observación:"})
            QVERIFY2(rotulos.contains(QString::fromUtf8(r)), r);
        QCOMPARE(f.Frame1->title(), QStringLiteral("Seleccione"));
        QCOMPARE(f.Frame3->title(), QStringLiteral("Cantidades Producidas"));
        f.nueva_orden_produccion();
        QCOMPARE(f.txtNro->text(), QStringLiteral("(Nuevo)"));
        f.txtCodTrab->setText(QStringLiteral("Ana"));
        QTest::keyClick(f.txtCodTrab, Qt::Key_Return);
        QCOMPARE(f.txtCodTrab->text(), QStringLiteral("5"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Ana Pérez"));
        f.txtCant->setText(QStringLiteral("120"));
        // Enter in the formula box opens the formula lookup on its text; the formula chosen there
        // fills the order.
        f.txtCodigo->setText(QString::number(b.formula));
        registrar_formulario(QStringLiteral("FrmBPro"), [] { return new FrmBPro; });
        QString buscado;
        guion().responder_modal(
            [&](QDialog& d) {
                buscado = d.findChild<QLineEdit*>(QStringLiteral("txtBuscar"))->text();
                auto* lista = d.findChild<QTreeWidget*>(QStringLiteral("Lista"));
                for (int i = 0; i < lista->topLevelItemCount(); ++i)
                    if (lista->topLevelItem(i)->text(1) == QString::number(b.formula)) lista->setCurrentItem(lista->topLevelItem(i));
                d.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
                return d.result();
            },
            QStringLiteral("FrmBPro"));
        QTest::keyClick(f.txtCodigo, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(buscado, QString::number(b.formula));
        QCOMPARE(f.txtCodart->text(), QStringLiteral("PT"));
        QCOMPARE(f.grilla().filas(), 2);
        QCOMPARE(f.grilla().numero(4, 1), 4.8);
        // A right click on a component that is itself produced offers "Generar Tarea"; on another
        // row no menu opens.
        auto* menu = f.findChild<QMenu*>(QStringLiteral("mn_00"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("Generar Tarea"));
        f.fpDetalles->resize(600, 300);
        const auto clic = [&f](int fila) {
            emit f.fpDetalles->customContextMenuRequested(f.fpDetalles->visualRect(f.fpDetalles->modelo()->index(fila - 1, 0)).center());
        };
        clic(1);
        QVERIFY(!menu->isVisible());
        clic(2);
        QVERIFY(menu->isVisible());
        QCOMPARE(f.fpDetalles->currentIndex().row(), 1);
        menu->hide();

        // No warehouse yet: the save is refused and writes nothing.
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un almacén destino"));
        f.guardar_orden_produccion();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM orden_prod")), 0);

        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(b.almacen));
        // A refused check puts the focus on its box.
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtCant->clear();
        guion().esperar_mensaje(QStringLiteral("Debe especificar una cantidad a producir"));
        f.guardar_orden_produccion();
        QVERIFY(f.txtCant->hasFocus());
        f.txtCant->setText(QStringLiteral("120"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la orden de producción?"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
        f.guardar_orden_produccion();
        QCOMPARE(f.txtNro->text(), QStringLiteral("1"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("PENDIENTE"));
        QCOMPARE(contar_prod(QStringLiteral("SELECT op_alm FROM orden_prod WHERE op_id = 1")), b.almacen);
        QCOMPARE(contar_renglones(1), 2);
        QCOMPARE(f.cmbAlmacen->currentData().toInt(), b.almacen);
        QVERIFY(f.grilla().numero(10, 1) > 0);  // the reload shows the stored lines

        // A saved line changed in the grid is updated, not added again.
        f.grilla().escribir_numero(4, 1, 6);
        guion().responder_pregunta(Respuesta::Si);
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
        f.guardar_orden_produccion();
        QCOMPARE(contar_renglones(1), 2);
        QCOMPARE(valor_prod(QStringLiteral("SELECT ren_cant FROM ren_op WHERE ren_op = 1 AND ren_art = 'HAR'")).toDouble(), 6.0);

        // The details grid: Down in "Pendiente" of the last row adds a row, Up on an empty row drops
        // it; a typed line is saved with "Guardar"; Delete asks and removes the stored line.
        Hoja& g = f.grilla();
        f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(1, 5));
        QTest::keyClick(f.fpDetalles, Qt::Key_Down);
        QCOMPARE(g.filas(), 3);
        QTest::keyClick(f.fpDetalles, Qt::Key_Up);
        QCOMPARE(g.filas(), 2);
        f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(1, 5));
        QTest::keyClick(f.fpDetalles, Qt::Key_Return);
        QCOMPARE(g.filas(), 3);
        // The code typed in its cell's editor, then Enter: the article is looked up.
        f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(2, 0));
        f.fpDetalles->edit(f.fpDetalles->currentIndex());
        auto* editor = f.fpDetalles->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("MASA"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(g.texto(1, 3), QStringLiteral("MASA"));
        QCOMPARE(g.texto(2, 3), QStringLiteral("Masa"));
        g.escribir_texto(1, 3, g.texto(1, 1));
        g.escribir_texto(2, 3, QStringLiteral("Extra"));
        g.escribir_texto(3, 3, QStringLiteral("KG"));  // MASA has no unit of its own
        g.escribir_numero(4, 3, 2);
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
        f.cmdGuardar->click();
        QCOMPARE(contar_renglones(1), 3);
        QVERIFY(g.numero(10, 3) > 0);
        f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(2, 1));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el componente?"));
        QTest::keyClick(f.fpDetalles, Qt::Key_Delete);
        QCOMPARE(g.filas(), 2);
        QCOMPARE(contar_renglones(1), 2);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Anular la orden de producción?"));
        guion().esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.anular_orden_produccion();
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = 1")).toString(), QStringLiteral("ANULADO"));
        QVERIFY(f.txtNro->text().isEmpty());

        // "Buscar": the order lookup (production orders) loads the chosen order.
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        int tipo = 0;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        f.buscar_orden_produccion();
        QCOMPARE(tipo, 22);
        QCOMPARE(f.txtNro->text(), QStringLiteral("1"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("ANULADO"));
        QCOMPARE(f.grilla().texto(1, 1), QStringLiteral("HAR"));
    }
};

MORVEL_TEST_DB(PruebaOrdenProduccion)
#include "prueba_orden_produccion.moc"
