// Changes to a saved daily run: its produced quantity changed from its window (materials
// rescaled from the order, saved again, audit row); adjustments: the product entry with its exits per warehouse and its cost,
// the run's link, the refusals and failures that leave nothing, the annulment with the stock
// after it, and the adjustment window opened from the run's window.
#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "production/ajuste_produccion.h"
#include "production/formulas.h"
#include "production/frm_aju_ord.h"
#include "production/frm_pro_dia.h"
#include "production/orden_produccion.h"
#include "production/produccion_diaria.h"
#include "production/rutinas_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 6, 8);

struct Base {
    int a = 0, b = 0, orden = 0, formula = 0, entrada = 0;
};

// A run of 4 bread from 4 flour (A, at 2) and 1 salt (B, at 4), saved for an order of 10.
Base base() {
    Base x;
    x.a = almacen_prod(QStringLiteral("Planta"));
    x.b = almacen_prod(QStringLiteral("Depósito"));
    const int unidad = unidad_prod(QStringLiteral("KG"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), x.a);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), x.a);
    articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), x.b);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    movimiento_prod(x.a, 1, kDia.addDays(-5), QStringLiteral("HAR"), 20, 2);
    movimiento_prod(x.b, 1, kDia.addDays(-5), QStringLiteral("SAL"), 10, 4);
    x.formula = formula_pan_prod(maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno")), unidad);
    OrdenProduccion o;
    o.op_fecha = kDia;
    o.op_hora = QTime(8, 0);
    o.op_fin = kDia;
    o.op_cant = 10;
    o.op_batch = x.formula;
    o.op_trab = 5;
    o.op_alm = x.a;
    o.op_art = QStringLiteral("PT");
    o.renglones = renglones_formula_orden(x.formula, 10);
    x.orden = guardar_orden_produccion(o);
    ProduccionDiaria p;
    p.almacen = x.a;
    p.fecha = kDia;
    p.trabajador = 5;
    p.op_id = x.orden;
    p.dpto = 1;
    p.tarea = 1;
    p.batch = x.formula;
    p.codigo = QStringLiteral("PT");
    p.descripcion = QStringLiteral("Pan");
    p.cantidad_real = 4;
    p.producido = 4;
    p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 4, x.a}, {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, x.b}};
    x.entrada = guardar_produccion_diaria(p).mi_id;
    return x;
}

AjusteProduccion ajuste(const Base& x) {
    AjusteProduccion a;
    a.entrada = x.entrada;
    a.almacen = x.a;
    a.op_id = x.orden;
    a.batch = x.formula;
    a.fecha = kDia;
    a.hora_inicio = QTime(9, 0);
    a.hora_fin = QTime(10, 0);
    a.trabajador = 5;
    a.dpto = 1;
    a.tarea = 1;
    a.observacion = QStringLiteral("   ");
    // Materials in A, B, A: two exits, A with two lines.
    a.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 1, x.a},
                    {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, x.b},
                    {QStringLiteral("HAR"), QStringLiteral("Harina"), 2, x.a}};
    return a;
}

// The user with the rights of the continuous production, and a supervisor of key "4321".
void derechos_y_supervisor() {
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                       "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
    conexion().ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_clave, activo) "
                                       "VALUES ('V', '000000009', 'SUPERVISOR', 'SUP', ?, -1)"),
                        {cifrar_secreto(QStringLiteral("4321"))});
    sesion().usuario_tipo_codigo = QStringLiteral("V;1");
    menu_codigo_actual() = QStringLiteral("09.005");
}

int enlazadas(int entrada) {
    return contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_mov = -1 AND mi_id_rel = ?"), {entrada});
}

}  // namespace

class PruebaAjusteProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void guardar_y_anular() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        AjusteProduccion a = ajuste(x);
        const int aj = guardar_ajuste_produccion(a);
        QVERIFY(aj > 0);
        QCOMPARE(ajuste_de_produccion(x.entrada, x.a), aj);
        QCOMPARE(traspaso_produccion().produccion_orden_ajuste, aj);
        QCOMPARE(enlazadas(aj), 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON d.mid_id_mov = e.mi_id "
                                            "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                            "WHERE e.mi_id_rel = ? AND e.mi_cod_alm = ? AND e.mi_tipo_mov = -1"),
                             {aj, x.a}),
                 2);
        // The product line: 4 units (the total consumed) at (3 x 2 + 1 x 4) / 4, averaged with
        // the 4 units held at 3.5 from the run; it adds nothing to the order's produced quantity.
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = 1"),
                            {aj, x.a})
                     .toDouble(),
                 4.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = 1"),
                            {aj, x.a})
                     .toDouble(),
                 2.5);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? "
                                           "AND mid_tipo_mov = 1"),
                            {aj, x.a})
                     .toDouble(),
                 (4 * 3.0 + 10.0) / 8);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {aj})
                     .toString()
                     .trimmed(),
                 QStringLiteral("Producción asociada a la orden número %1").arg(x.orden));
        QCOMPARE(cantidad_producida_orden(x.orden), 4.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 8.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 13.0);
        QCOMPARE(cantidad_material_ajuste(aj, x.a, QStringLiteral("SAL")), 1.0);
        int linea = 0;
        QCOMPARE(cantidad_material_ajuste(aj, x.a, QStringLiteral("HAR"), &linea), 1.0);  // the first flour line of the adjustment
        QVERIFY(linea > 0);

        // A second adjustment is refused while the first stands.
        AjusteProduccion otra = ajuste(x);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_ajuste_produccion(otra));

        // The form's caption as the house style leaves it (with the user's branch) and its module.
        QObject formulario;
        formulario.setProperty("Tag", QStringLiteral("Producción"));
        anular_ajuste_produccion(x.entrada, x.a, QString(), QStringLiteral("Centro / Ajustar Ordenes Producidas"), &formulario);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO' "
                                            "AND mi_motivo = 'No especifico el motivo de la anulación'")),
                 3);
        // One audit row for the entry and one for each exit, each naming its warehouse.
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE "
                                            "'Anuló Centro / Ajustar Ordenes Producidas Mov %' AND ta_modulo = 'Producción'")),
                 3);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                             {QStringLiteral("Anuló Centro / Ajustar Ordenes Producidas Mov ") + sesion().dialecto_delimitador_fecha +
                              QString::number(aj) + QLatin1Char(' ') + buscar_descripcion_almacen(x.a)}),
                 1);
        QCOMPARE(ajuste_de_produccion(x.entrada, x.a), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 4.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 16.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'PT'")), 4);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'HAR'")), 16);
        QCOMPARE(valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'PT'")).toDouble(), 3.0);
        // The run takes a new adjustment afterwards.
        AjusteProduccion nueva = ajuste(x);
        QVERIFY(guardar_ajuste_produccion(nueva) > aj);
    }

    void rechazos_y_fallos_no_dejan_nada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        const int antes = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        AjusteProduccion sin_motivo = ajuste(x);
        sin_motivo.observacion.clear();
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_ajuste_produccion(sin_motivo));
        // A material in a warehouse without locations takes the entry and the other exit with it.
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Vacío', 0)"));
        AjusteProduccion mala = ajuste(x);
        mala.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 1, static_cast<int>(conexion().ultimo_id())});
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_ajuste_produccion(mala));
        QCOMPARE(traspaso().movimiento_inventario_id, x.entrada);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), antes);
        QCOMPARE(ajuste_de_produccion(x.entrada, x.a), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 16.0);
        // A warehouse without a sale location: the product line takes its purchase location.
        conexion().ejecutar(QStringLiteral("UPDATE ubicacion SET venta = 0 WHERE id_almacen = ?"), {x.a});
        AjusteProduccion compra = ajuste(x);
        const int aj = guardar_ajuste_produccion(compra);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 8.0);
        QVERIFY(!valor_prod(QStringLiteral("SELECT mid_id_ubicacion FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {aj})
                     .isNull());
    }

    void ventana_desde_la_produccion() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Horneado', 2)"));
        derechos_y_supervisor();

        // A new run has nothing to adjust.
        FrmProDia nueva;
        guion().esperar_mensaje(QStringLiteral("No hay movimientos que ajustar"));
        nueva.cmdAjuste->click();

        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        FrmProDia f;
        f.cargar();
        f.txtCodigo->setText(QString::number(x.formula));
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        f.cmdAjuste->click();
        guion().responder_clave(QStringLiteral("4321"));
        guion().responder_modal(
            [&](QDialog& d) {
                auto& a = static_cast<FrmAjuOrd&>(d);
                [&] {
                    QVERIFY(a.cmdAdd->isEnabled());
                    QVERIFY(!a.cmdEliminar->isEnabled());
                    QCOMPARE(a.grilla().filas(), 2);
                    QCOMPARE(a.grilla().numero(5, 1), 10.0);  // the order's flour
                }();
                // A quantity typed outside the column's range is not taken; one at its edge is.
                [&] {
                    QAbstractItemDelegate* delegado = a.fpDetalles->itemDelegate();
                    const QModelIndex celda = a.fpDetalles->model()->index(0, 3);
                    QLineEdit editor;
                    for (const auto& [texto, valor] : {std::pair{"100.000.000,00", 0.0}, std::pair{"-99.999.999,99", -99999999.99},
                                                       std::pair{"-99.999.999,991", -99999999.99}, std::pair{"1,5", 1.5}}) {
                        editor.setText(QString::fromLatin1(texto));
                        delegado->setModelData(&editor, a.fpDetalles->model(), celda);
                        QCOMPARE(a.grilla().numero(4, 1), valor);
                    }
                }();
                // Five decimals in a quantity: the product takes the total as shown.
                a.grilla().escribir_numero(4, 1, 2.004);
                a.grilla().escribir_numero(4, 2, 0.5);
                a.calcular_totales();
                [&] { QCOMPARE(a.txtCant->text(), QStringLiteral("2,50")); }();
                guion().esperar_mensaje(QStringLiteral("Debe especificar un motivo del ajuste"));
                a.guardar();
                a.txtObser->setText(QStringLiteral("Merma recuperada"));
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar el ajuste de la producción?"));
                guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
                a.guardar();
                return int(a.result());
            },
            QStringLiteral("FrmAjuOrd"));
        f.cmdAjuste->click();
        const int aj = ajuste_de_produccion(x.entrada, x.a);
        QVERIFY(aj > 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 6.5);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = 1"),
                            {aj, x.a})
                     .toDouble(),
                 2.5);
        QCOMPARE(valor_prod(QStringLiteral("SELECT SUM(mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                           "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                           "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = ? AND e.mi_tipo_mov = -1"),
                            {aj, x.a})
                     .toDouble(),
                 2.504);
        // The run opened again knows its adjustment.
        traspaso_produccion().produccion_orden_ajuste = 0;
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        FrmProDia otra;
        otra.cargar();
        QCOMPARE(traspaso_produccion().produccion_orden_ajuste, aj);
        QCOMPARE(traspaso_produccion().produccion_batch, x.formula);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {aj})
                     .toString()
                     .trimmed(),
                 QStringLiteral("Merma recuperada"));

        // Opened again: its quantities, and only "Eliminar", which annuls it.
        guion().responder_clave(QStringLiteral("4321"));
        guion().responder_modal(
            [&](QDialog& d) {
                auto& a = static_cast<FrmAjuOrd&>(d);
                [&] {
                    QVERIFY(!a.cmdAdd->isEnabled());
                    QCOMPARE(a.grilla().numero(4, 1), 2.004);
                    QCOMPARE(a.txtCant->text(), QStringLiteral("2,50"));
                }();
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma ANULAR el Movimiento?"));
                guion().responder_entrada(std::nullopt);
                guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
                a.anular();
                return int(a.result());
            },
            QStringLiteral("FrmAjuOrd"));
        f.cmdAjuste->click();
        QCOMPARE(ajuste_de_produccion(x.entrada, x.a), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 4.0);
    }

    void ventana_con_las_filas_de_la_corrida() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        derechos_y_supervisor();
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        FrmProDia f;
        f.cargar();
        // A second flour row in the run's warehouse, not saved: the window lists the grid's rows
        // as they stand, in their order, each with its own warehouse.
        Hoja& g = f.grilla();
        const int n = g.filas() + 1;
        g.set_filas(n);
        g.escribir_texto(1, n, QStringLiteral("HAR"));
        g.escribir_texto(2, n, QStringLiteral("Harina de reserva"));
        g.escribir_texto(3, n, g.texto(3, 1));
        g.escribir_numero(5, n, x.a);
        guion().responder_clave(QStringLiteral("4321"));
        guion().responder_modal(
            [&](QDialog& d) {
                auto& a = static_cast<FrmAjuOrd&>(d);
                [&] {
                    QCOMPARE(a.grilla().filas(), n);
                    for (int r = 1; r <= n; ++r) {
                        QCOMPARE(a.grilla().texto(1, r), g.texto(1, r).trimmed());
                        QCOMPARE(a.grilla().texto(2, r), g.texto(2, r));
                        QCOMPARE(a.grilla().texto(3, r), g.texto(3, r));
                        QCOMPARE(a.grilla().numero(7, r), g.numero(5, r));
                        QCOMPARE(a.grilla().numero(4, r), 0.0);  // no adjustment yet
                    }
                    QCOMPARE(a.grilla().texto(2, n), QStringLiteral("Harina de reserva"));
                    QCOMPARE(a.grilla().numero(5, n), 10.0);  // the order's flour, as for the first row
                }();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmAjuOrd"));
        f.cmdAjuste->click();
        QCOMPARE(ajuste_de_produccion(x.entrada, x.a), 0);
    }

    void cambio_de_cantidad_producida() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Horneado', 2)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");
        // (as the order form opens one of its runs)
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        traspaso_produccion().produccion_orden_numero = x.orden;
        FrmProDia f;
        f.cargar();
        QVERIFY(!f.txtCant->isEnabled());
        // The same quantity changes nothing; a new one rescales the flour from the order (1 a
        // unit), keeps the salt (not in the order) and saves the run again.
        guion().responder_entrada(QStringLiteral("4,00"), QStringLiteral("Introduzca la nueva cantidad a producir"));
        f.cambiar_cantidad_producida();
        guion().responder_entrada(QStringLiteral("abc"));
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        f.cambiar_cantidad_producida();
        guion().responder_entrada(QStringLiteral("6"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar la cantidad producida?"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.cambiar_cantidad_producida();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 6.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 14.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 9.0);
        QCOMPARE(cantidad_producida_orden(x.orden), 6.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                             {QStringLiteral("Modificó la cantidad producida orden número %1%").arg(x.orden)}),
                 1);

        // A batch formula: the real quantity is its yield times the new quantity, to 5 decimals;
        // the produced quantity is shown, and so saved, in the amount mask.
        traspaso_produccion().formula_es_batch = -1;
        traspaso_produccion().formula_total = 2.5;
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        FrmProDia g;
        g.cargar();
        guion().responder_entrada(QStringLiteral("2,125"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar la cantidad producida?"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        g.cambiar_cantidad_producida();
        QCOMPARE(g.txtCant->text(), QStringLiteral("2,13"));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 5.3125);
        QCOMPARE(cantidad_producida_orden(x.orden), 2.13);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 17.875);
    }

    // The new produced quantity of a saved run rescales its materials from the formula the shared
    // value names while the formula box holds a number (whichever number it shows), else from the
    // lines of the order the opener named. The order asks 2 flour a unit, its formula 1, another
    // formula 3; the box of a run of an order opens empty.
    void cantidad_producida_segun_la_caja_de_formula_data() {
        QTest::addColumn<int>("caja");        // the formula box: 0 empty, 1 the order's formula, 2 the other
        QTest::addColumn<int>("compartida");  // produccion_batch: 1 the order's formula (as loaded), 2 the other
        QTest::addColumn<double>("harina");   // flour used for 5
        QTest::newRow("la orden") << 0 << 1 << 10.0;
        QTest::newRow("otra formula en la caja") << 2 << 1 << 5.0;
        QTest::newRow("otra formula compartida") << 1 << 2 << 15.0;
    }
    void cantidad_producida_segun_la_caja_de_formula() {
        QFETCH(int, caja);
        QFETCH(int, compartida);
        QFETCH(double, harina);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("UPDATE ren_op SET ren_cant = 20 WHERE ren_op = ? AND ren_art = 'HAR'"), {x.orden});
        Formula otra;
        otra.enc_art = QStringLiteral("PT");
        otra.enc_maq = valor_prod(QStringLiteral("SELECT enc_maq FROM enccomponente WHERE enc_id = ?"), {x.formula}).toInt();
        otra.enc_uni = valor_prod(QStringLiteral("SELECT enc_uni FROM enccomponente WHERE enc_id = ?"), {x.formula}).toInt();
        otra.enc_cant = 1;
        otra.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), otra.enc_uni, 3, false, false}};
        const int formula = guardar_formula(otra);
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Horneado', 2)"));
        derechos_y_supervisor();
        // (as the order form opens one of its runs)
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        traspaso_produccion().produccion_orden_numero = x.orden;
        FrmProDia f;
        f.cargar();
        QVERIFY(f.txtCodigo->text().isEmpty());
        QCOMPARE(traspaso_produccion().produccion_batch, x.formula);
        if (caja > 0) f.txtCodigo->setText(QString::number(caja == 1 ? x.formula : formula));
        if (compartida == 2) traspaso_produccion().produccion_batch = formula;
        guion().responder_entrada(QStringLiteral("5"), QStringLiteral("Introduzca la nueva cantidad a producir"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar la cantidad producida?"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.cambiar_cantidad_producida();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 20.0 - harina);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 9.0);  // in neither: kept
    }
};

MORVEL_TEST_DB(PruebaAjusteProduccion)
#include "prueba_ajuste_produccion.moc"
