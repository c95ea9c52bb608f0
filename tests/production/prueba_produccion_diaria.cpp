// Daily production runs: the product entry at the cost of its materials, one exit per material
// warehouse linked to the entry, the operators, the order's real end date and status, the
// re-save of a saved run and the runs that are refused or fail without leaving anything.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "masters/detalle_renglon.h"
#include "masters/registro_maestros.h"
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/existencias.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include <QPushButton>
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "production/frm_b_pro.h"
#include "production/frm_orden_producc.h"
#include "production/frm_pro_dia.h"
#include "production/frm_prod_dia.h"
#include "core/sesion.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/existencias_sobre_saldos.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "production/continuous/frm_continua.h"
#include "production/continuous/produccion_continua.h"
#include "production/formulas.h"
#include "production/orden_produccion.h"
#include "production/rutinas_produccion.h"
#include "production/produccion_diaria.h"
#include "production/trabajador_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"
#include "tests/support/otra_estacion.h"
#include "tests/support/vistas_prueba.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 4, 6);

struct Base {
    int a = 0, b = 0, c = 0, orden = 0;
};

Base base() {
    Base x;
    x.a = almacen_prod(QStringLiteral("Planta"));
    x.b = almacen_prod(QStringLiteral("Depósito"));
    x.c = almacen_prod(QStringLiteral("Frío"));
    const int unidad = unidad_prod(QStringLiteral("KG"));
    const int maquina = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), x.a);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), x.a);
    articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), x.b);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    trabajador_prod(6, QStringLiteral("Luis"), QStringLiteral("Rojas"));
    movimiento_prod(x.a, 1, kDia.addDays(-5), QStringLiteral("HAR"), 10, 2);
    movimiento_prod(x.b, 1, kDia.addDays(-5), QStringLiteral("SAL"), 10, 4);
    movimiento_prod(x.c, 1, kDia.addDays(-5), QStringLiteral("SAL"), 10, 4);
    const int formula = formula_pan_prod(maquina, unidad);
    OrdenProduccion o;
    o.op_fecha = kDia;
    o.op_hora = QTime(8, 0);
    o.op_fin = kDia;
    o.op_cant = 10;
    o.op_batch = formula;
    o.op_trab = 5;
    o.op_alm = x.a;
    o.op_art = QStringLiteral("PT");
    o.renglones = renglones_formula_orden(formula, o.op_cant);
    x.orden = guardar_orden_produccion(o);
    return x;
}

ProduccionDiaria corrida(const Base& x, double cantidad) {
    ProduccionDiaria p;
    p.almacen = x.a;
    p.fecha = kDia;
    p.hora_inicio = QTime(7, 0);
    p.hora_fin = QTime(15, 30);
    p.trabajador = 5;
    p.op_id = x.orden;
    p.dpto = 1;
    p.tarea = 1;
    p.codigo = QStringLiteral("PT");
    p.descripcion = QStringLiteral("Pan");
    p.cantidad_real = cantidad;
    p.producido = cantidad;
    p.lote = QStringLiteral("L1");
    p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 3, x.a},
                    {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, x.b},
                    {QStringLiteral("HAR"), QStringLiteral("Harina"), 1, x.a}};
    p.operadores = {{5, 1, 8}, {6, 2, 4.5}};
    return p;
}

int movimientos() { return contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")); }
int salidas(int entrada) {
    return contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_mov = -1 AND mi_id_rel = ?"), {entrada});
}

// The movement an entry names as its pair (mi_id_rel, mi_cod_alm_rel).
std::pair<int, int> pareja(int entrada, int almacen) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mi_id_rel, mi_cod_alm_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
             {entrada, almacen});
    return rs.eof() ? std::pair<int, int>{} : std::pair<int, int>{rs.entero(QStringLiteral("mi_id_rel")), rs.entero(QStringLiteral("mi_cod_alm_rel"))};
}

// Locks (or opens again) the month of `dia` for administrative work: every row of that month, and
// one dated on its first day when it has none.
void bloquear_mes(const QDate& dia, bool bloquear) {
    const QVariantList mes{dia.month(), dia.year()};
    if (bloquear && contar_prod(QStringLiteral("SELECT COUNT(*) FROM cierre_adm WHERE MONTH(ca_fecha) = ? AND YEAR(ca_fecha) = ?"), mes) == 0)
        conexion().ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha) VALUES (?)"), {QDate(dia.year(), dia.month(), 1)});
    conexion().ejecutar(QStringLiteral("UPDATE cierre_adm SET ca_activo = ? WHERE MONTH(ca_fecha) = ? AND YEAR(ca_fecha) = ?"),
                        QVariantList{bloquear ? 0 : -1} + mes);
}

}  // namespace

class PruebaProduccionDiaria : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void entrada_salidas_costo_y_estatus() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        QVERIFY(r.mi_id > 0);
        QCOMPARE(p.mi_id, r.mi_id);
        // Materials: 3 x 2 + 1 x 4 + 1 x 2 = 12 for 4 units and no stock before: 3 each.
        QCOMPARE(r.costo_materiales, 12.0);
        QCOMPARE(r.costo_promedio, 3.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {r.mid_id}).toDouble(), 3.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_producido FROM det_mov_inv WHERE mid_id = ?"), {r.mid_id}).toDouble(), 4.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_nro_op FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id}), x.orden);
        // One exit per warehouse: A with its two lines, B with one, both pointing to the entry.
        QCOMPARE(salidas(r.mi_id), 2);
        QCOMPARE(p.materiales[0].mi_id, p.materiales[2].mi_id);
        QVERIFY(p.materiales[1].mi_id != p.materiales[0].mi_id);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = -1 "
                                            "AND mid_cod_alm = ?"),
                             {p.materiales[0].mi_id, x.a}),
                 2);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 6.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 9.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 4.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod WHERE opp_mov = ? AND opp_alm = ?"), {r.mi_id, x.a}), 2);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mi_hfin FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id})
                     .toString()
                     .left(5),
                 QStringLiteral("15:30"));
        QVERIFY(!valor_prod(QStringLiteral("SELECT op_rfin FROM orden_prod WHERE op_id = ?"), {x.orden}).isNull());
        QCOMPARE(verificar_estatus_orden_produccion(x.orden), QStringLiteral("PENDIENTE"));

        // Reloaded as saved.
        ProduccionDiaria leida;
        QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, leida));
        QCOMPARE(leida.codigo, QStringLiteral("PT"));
        QCOMPARE(leida.cantidad_real, 4.0);
        QCOMPARE(leida.op_id, x.orden);
        QCOMPARE(leida.hora_fin, QTime(15, 30));
        QCOMPARE(int(leida.materiales.size()), 3);
        QCOMPARE(leida.materiales[2].almacen, x.b);  // by line: the exit of A was written first
        QCOMPARE(leida.materiales[2].mid_id, p.materiales[1].mid_id);
        QCOMPARE(int(leida.operadores.size()), 2);
        QCOMPARE(leida.operadores[1].horas, 4.5);

        // The re-save rewrites the saved lines in place and puts a row of a new warehouse in a
        // new exit; the operators are replaced.
        const int antes = movimientos();
        p.materiales[0].cantidad = 2;
        p.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 2, x.c});
        p.operadores = {{6, 2, 3}};
        const ResultadoProduccion r2 = guardar_produccion_diaria(p);
        QCOMPARE(r2.mi_id, r.mi_id);
        QCOMPARE(r2.mid_id, r.mid_id);
        QCOMPARE(movimientos(), antes + 1);
        QCOMPARE(salidas(r.mi_id), 3);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 7.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.c), 8.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 4.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod WHERE opp_mov = ?"), {r.mi_id}), 1);
        QCOMPARE(r2.costo_materiales, 2 * 2 + 1 * 4 + 1 * 2 + 2 * 4.0);

        // A second run on stock held: (4 x 3 + 6 x 2) / (6 + 4) with 6 units of flour at 2.
        ProduccionDiaria q = corrida(x, 6);
        q.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 6, x.a}};
        const ResultadoProduccion r3 = guardar_produccion_diaria(q);
        QCOMPARE(r3.costo_materiales, 12.0);
        QCOMPARE(r3.costo_promedio, (4 * (r2.costo_materiales / 4) + 12.0) / 10.0);
        QCOMPARE(verificar_estatus_orden_produccion(x.orden), QStringLiteral("PROCESADO"));
    }

    // Another workstation's numbered save holds the movements' series and then writes the order: a
    // new run of that order waits for the series before it writes anything, so both commit with the
    // run saved at its first attempt (a run that wrote the order's end date first held the row the
    // other one waits for: on a server, a deadlock, one of the two rolled back). On SQLite the other
    // holds the write lock until it commits.
    void la_serie_se_bloquea_antes_que_la_orden() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        const ReintentosUnidad reintentos = reintentos_unidad();
        reintentos_unidad() = ReintentosUnidad{1, 5};
        QSemaphore tomada;
        bool serie = false;
        QString error_otra;
        // (the run waits for the series meanwhile)
        const std::unique_ptr<QThread> otra = otra_estacion(
            e, tomada, 500, error_otra, [&](Conexion& c) { serie = bloquear_fila(c, QStringLiteral("cy_correlativos")); },
            [&](Conexion& c) {
                c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_obser = ? WHERE op_id = ?"), {QStringLiteral("Otra estación"), x.orden});
            });
        QString error;
        if (tomada.tryAcquire(1, 30000)) {
            ProduccionDiaria p = corrida(x, 4);
            try {
                guardar_produccion_diaria(p);
            } catch (const ErrorBD& err) {
                error = err.mensaje();
            }
        }
        otra->wait();
        reintentos_unidad() = reintentos;
        QVERIFY(serie);
        QVERIFY2(error_otra.isEmpty(), qPrintable(error_otra));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_obser FROM orden_prod WHERE op_id = ?"), {x.orden}).toString(), QStringLiteral("Otra estación"));
        QCOMPARE(a_fecha(valor_prod(QStringLiteral("SELECT op_rfin FROM orden_prod WHERE op_id = ?"), {x.orden})), kDia);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = ? AND mi_tipo_mov = 1"), {x.orden}), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov "
                                            "AND m.mi_cod_alm = d.mid_cod_alm AND m.mi_tipo_mov = d.mid_tipo_mov WHERE m.mi_nro_op = ?"),
                             {x.orden}),
                 4);
    }

    void anulacion() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        QCOMPARE(cantidad_producida_orden(x.orden), 4.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'HAR'")), 6);

        // A labour record that names the entry stays as it is.
        const int mo = mano_obra_prod(kDia, 5, QVariant(), QTime(8, 0), QTime(9, 0), 1, 0, QStringLiteral("PROCESADO"), QString(),
                                      QVariant(), QString());
        conexion().ejecutar(QStringLiteral("UPDATE mano_obra SET mo_id_mov = ?, mo_alm = ? WHERE mo_id = ?"), {r.mi_id, x.a, mo});

        QObject formulario;
        formulario.setProperty("Tag", QStringLiteral("Producción"));
        anular_produccion_diaria(r.mi_id, x.a, QString(), QStringLiteral("Centro / Producción Diaria"), &formulario);
        // One audit row per movement annulled, each naming the form's caption as shown (with the
        // user's branch), the number and its warehouse, with the form's module.
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                             {QStringLiteral("Anuló Centro / Producción Diaria Mov ") + sesion().dialecto_delimitador_fecha +
                              QString::number(r.mi_id) + QStringLiteral(" Planta")}),
                 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE "
                                            "'Anuló Centro / Producción Diaria Mov %' AND ta_modulo = 'Producción'")),
                 3);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Anuló Centro / Producción Diaria Mov %Depósito'")),
                 1);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_status FROM mano_obra WHERE mo_id = ?"), {mo}).toString(), QStringLiteral("PROCESADO"));
        QCOMPARE(contar_prod(QStringLiteral("SELECT mo_id_mov FROM mano_obra WHERE mo_id = ?"), {mo}), r.mi_id);
        // The entry and both exits are annulled with the default reason; nothing counts any more.
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO' "
                                            "AND mi_motivo = 'No especifico el motivo de la anulación'")),
                 3);
        QCOMPARE(cantidad_producida_orden(x.orden), 0.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 10.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 10.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("PT"), kDia, x.a), 0.0);
        // The stored stock follows.
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'HAR'")), 10);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'PT'")), 0);
        // The order keeps its end date and the operators stay.
        QVERIFY(!valor_prod(QStringLiteral("SELECT op_rfin FROM orden_prod WHERE op_id = ?"), {x.orden}).isNull());
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod WHERE opp_mov = ?"), {r.mi_id}), 2);
    }

    void rechazos_y_fallos_no_dejan_nada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        const int antes = movimientos();
        struct Caso {
            const char* nombre;
            std::function<void(ProduccionDiaria&)> cambio;
            QString mensaje;
        };
        const QList<Caso> casos{
            {"sin almacén", [](ProduccionDiaria& p) { p.almacen = 0; }, QStringLiteral("Debe seleccionar un Almacén Destino:")},
            {"responsable no numérico", [](ProduccionDiaria& p) { p.trabajador = 0; p.trabajador_numerico = false; },
             QStringLiteral("Debe especificar un responsable")},
            {"cantidad no numérica", [](ProduccionDiaria& p) { p.producido = 0; p.producido_numerico = false; },
             QStringLiteral("Debe especificar una cantidad a producir")},
            {"derivados con cantidad no numérica",
             [](ProduccionDiaria& p) {
                 p.derivados = true;
                 p.producido = 0;
                 p.producido_numerico = false;
             },
             QStringLiteral("Debe especificar una cantidad a producir")},
            {"sin departamento", [](ProduccionDiaria& p) { p.dpto = 0; }, QStringLiteral("Debe especificar un departamento")},
            {"sin tarea", [](ProduccionDiaria& p) { p.tarea = 0; }, QStringLiteral("Debe especificar una tarea")},
            {"material en cero", [](ProduccionDiaria& p) { p.materiales[1].cantidad = 0; },
             QStringLiteral("Hay productos con cantidad cero")},
            {"material negativo", [](ProduccionDiaria& p) { p.materiales[1].cantidad = -1; },
             QStringLiteral("Hay productos con cantidad cero")},
        };
        for (const Caso& c : casos) {
            ProduccionDiaria p = corrida(x, 4);
            c.cambio(p);
            QCOMPARE(validar_produccion_diaria(p), c.mensaje);
            QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_diaria(p));
        }
        // A worker 0 and a produced quantity 0 are numbers: the checks pass them.
        {
            ProduccionDiaria p = corrida(x, 4);
            p.trabajador = 0;
            p.producido = 0;
            QCOMPARE(validar_produccion_diaria(p), QString());
        }
        // A material line the engine refuses (its warehouse has no location to take it from)
        // takes the entry, the other exits and the order's end date with it.
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Vacío', 0)"));
        const int sin_ubicacion = static_cast<int>(conexion().ultimo_id());
        ProduccionDiaria p = corrida(x, 4);
        p.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 1, sin_ubicacion});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_diaria(p));
        QCOMPARE(p.mi_id, 0);
        QCOMPARE(p.materiales[0].mid_id, 0);
        // No real quantity and no stock before: the average's division fails, nothing stays.
        ProduccionDiaria cero = corrida(x, 0);
        cero.producido = 3;
        try {
            guardar_produccion_diaria(cero);
            QFAIL("a run without quantity and stock was saved");
        } catch (const ErrorBD& err) {
            QCOMPARE(err.mensaje(), QStringLiteral("División por cero"));
        }
        QCOMPARE(movimientos(), antes);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod")), 0);
        QVERIFY(valor_prod(QStringLiteral("SELECT op_rfin FROM orden_prod WHERE op_id = ?"), {x.orden}).isNull());
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 10.0);

        // A processed order takes no new run.
        cerrar_orden_produccion(x.orden);
        ProduccionDiaria tarde = corrida(x, 4);
        QCOMPARE(validar_produccion_diaria(tarde),
                 QStringLiteral("La orden de producción número %1 tiene status PROCESADO no puede ser modificada\n").arg(x.orden));
    }

    void formulario_registra_y_anula() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Horneado', 2)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");

        // A new run for the order: its product and pending quantity; no warehouse when the
        // opener proposes none; the real quantity and the materials once the quantity box is
        // left. The operator is typed (the order's responsible is not proposed) and the formula
        // box stays empty (the materials are the order's).
        traspaso_produccion().produccion_orden_numero = x.orden;
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = 0;
        FrmProDia f;
        f.cargar();
        QCOMPARE(f.txtcodart->text(), QStringLiteral("PT"));
        QVERIFY(f.txtCodTrab->text().isEmpty() && f.txtNombre->text().isEmpty());
        QVERIFY(f.txtCodigo->text().isEmpty());
        f.txtCodTrab->setText(QStringLiteral("5"));
        QCOMPARE(f.cmbAlmacen->currentData().toInt(), 0);
        QCOMPARE(f.txtCant->text(), QStringLiteral("10,00"));
        QVERIFY(f.txtTotal->text().isEmpty());
        QCOMPARE(f.grilla().filas(), 1);
        QVERIFY(f.grilla().texto(1, 1).trimmed().isEmpty());
        f.calcular_cantidad_real();
        QCOMPARE(f.txtTotal->text(), QStringLiteral("10,00"));
        QCOMPARE(f.grilla().filas(), 1);
        QCOMPARE(f.grilla().numero(4, 1), 10.0);
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(x.a));
        f.txtCant->setText(QStringLiteral("5"));
        f.txtTotal->setText(QStringLiteral("5"));
        f.grilla().escribir_numero(4, 1, 5);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un departamento"));
        f.guardar();
        QVERIFY(f.cmbDpto->hasFocus());  // the refused check puts the focus on its box
        f.cmbDpto->setCurrentIndex(1);
        f.cmbClas->setCurrentIndex(1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.guardar();
        const int entrada = contar_prod(QStringLiteral("SELECT mi_id FROM enc_mov_inv WHERE mi_nro_op = ? AND mi_tipo_mov = 1"), {x.orden});
        QVERIFY(entrada > 0);
        // No operator was listed: the run's worker is only its header's.
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod WHERE opp_mov = ?"), {entrada}), 0);
        QCOMPARE(cantidad_producida_orden(x.orden), 5.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), QDate::currentDate(), x.a), 5.0);

        // The saved run opens again and is annulled.
        traspaso().movimiento_inventario_id = entrada;
        traspaso().almacen_actual = x.a;
        FrmProDia g;
        g.cargar();
        QCOMPARE(g.txtNro->text(), QString::number(entrada));
        QCOMPARE(g.grilla().filas(), 1);
        QCOMPARE(g.cmbDpto->currentIndex(), 1);
        QVERIFY(!g.chkDerivados->isChecked());
        {
            // An entry flagged derived, opened by its number, shows its box ticked.
            conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_der = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                                {sesion().dialecto_verdadero, entrada, x.a});
            FrmProDia h;
            h.cargar();
            QVERIFY(h.chkDerivados->isChecked());
            conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_der = 0 WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                                {entrada, x.a});
        }
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma ANULAR el Movimiento?"));
        guion().responder_entrada(std::nullopt);
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        g.anular();
        QCOMPARE(cantidad_producida_orden(x.orden), 0.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), QDate::currentDate(), x.a), 10.0);
    }

    // The month of a new user, walked in the windows: a box made of 20 one-kilo bags, an order of
    // 2 boxes entered from the orders list, its daily production opened from the order's produced
    // list (the order box holds the focus: leaving it brings the order's product, machine, real
    // quantity and 40 kilos of material; Enter in the operator box opens nothing else), its save,
    // then the stock and cost of the box and the bags and the orders list of that day.
    void de_la_orden_al_inventario() {
        EmpresaPrueba e(Esquema::Completa);
        // (the windows' dates are the day of the run)
        fijar_reloj(QDateTime(kDia, QTime(9, 0)));
        struct Reloj {
            ~Reloj() { fijar_reloj(std::nullopt); }
        } reloj;
        const int planta = almacen_prod(QStringLiteral("Planta"));
        const int kilo = unidad_prod(QStringLiteral("KILOGRAMO"));
        const int caja = unidad_prod(QStringLiteral("CAJA"));
        articulo_prod(QStringLiteral("HAR1"), QStringLiteral("Harina 1 kg"), planta, kilo);
        articulo_prod(QStringLiteral("CAJA20"), QStringLiteral("Caja de harina 20 kg"), planta, caja);
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
        const int maquina = maquina_prod(QStringLiteral("EMP"), QStringLiteral("Empacadora"));
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Empaque')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Llenado', 2)"));
        for (const char* menu : {"09.002", "09.005"})
            conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                               "VALUES (?, 'V', '1', 0, -1, -1, 0)"),
                                {QString::fromLatin1(menu)});
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.002");
        // 100 bags at 1,50 and 3 boxes at 25 in stock before the run.
        movimiento_prod(planta, 1, kDia.addDays(-5), QStringLiteral("HAR1"), 100, 1.5);
        movimiento_prod(planta, 1, kDia.addDays(-5), QStringLiteral("CAJA20"), 3, 25);
        Formula bom;
        bom.enc_art = QStringLiteral("CAJA20");
        bom.enc_maq = maquina;
        bom.enc_uni = caja;
        bom.enc_cant = 1;
        bom.enc_obser = QStringLiteral("Caja 20 kg");
        bom.renglones = {{0, QStringLiteral("HAR1"), QStringLiteral("Harina 1 kg"), kilo, 20, false, false}};
        const int formula = guardar_formula(bom);

        registrar_formulario(QStringLiteral("FrmOrdenProducc"), [] { return new FrmOrdenProducc; });
        registrar_formulario(QStringLiteral("FrmBPro"), [] { return new FrmBPro; });
        registrar_formulario(QStringLiteral("FrmProDia"), [] { return new FrmProDia; });
        FrmProdDia lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowActive(&lista));
        lista.DTPDesde->setDate(kDia);
        lista.DTPHasta->setDate(kDia);

        // The daily production window, as the order's produced list opens it on "(Nuevo)".
        QString producto, cantidad, real_antes, real, maquina_elegida, nombre;
        int filas_antes = -1;
        QStringList material;
        bool foco_en_la_orden = false;
        const auto produccion = [&](QDialog& d) {
            auto& p = static_cast<FrmProDia&>(d);
            p.show();
            if (!QTest::qWaitForWindowActive(&p)) return int(QDialog::Rejected);
            foco_en_la_orden = p.txtNroOrden->hasFocus();
            producto = p.txtcodart->text();
            cantidad = p.txtCant->text();
            real_antes = p.txtTotal->text();
            filas_antes = p.grilla().texto(1, 1).trimmed().isEmpty() ? 0 : p.grilla().filas();
            // The user goes to the operator box: the order box is left.
            QTest::mouseClick(p.txtCodTrab, Qt::LeftButton);
            real = p.txtTotal->text();
            maquina_elegida = p.cmbMaquina->currentText();
            for (int r = 1; r <= p.grilla().filas(); ++r)
                material << p.grilla().texto(1, r) + QLatin1Char(' ') + QString::number(p.grilla().numero(4, r)) + QLatin1Char(' ') +
                                QString::number(p.grilla().numero(5, r));
            QTest::keyClicks(p.txtCodTrab, QStringLiteral("5"));
            QTest::keyClick(p.txtCodTrab, Qt::Key_Return);
            nombre = p.txtNombre->text();
            p.cmbDpto->setCurrentIndex(1);
            p.cmbClas->setCurrentIndex(1);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
            QTest::mouseClick(p.cmdAdd, Qt::LeftButton);
            return p.result();
        };
        // The order window, opened on the list's "(Nuevo)": the order typed, saved, then its run.
        int orden = 0, entradas = 0;
        double componente = 0;
        QString estado, producido;
        const auto orden_nueva = [&](QDialog& d) {
            auto& o = static_cast<FrmOrdenProducc&>(d);
            o.show();
            if (!QTest::qWaitForWindowActive(&o)) return int(QDialog::Rejected);
            QTest::keyClick(&o, Qt::Key_F8);
            QTest::keyClicks(o.txtCodTrab, QStringLiteral("5"));
            QTest::keyClick(o.txtCodTrab, Qt::Key_Return);
            o.cmbAlmacen->setCurrentIndex(o.cmbAlmacen->findData(planta));
            o.txtCodigo->setText(QString::number(formula));
            guion().responder_modal(
                [&](QDialog& b) {
                    auto* l = b.findChild<QTreeWidget*>(QStringLiteral("Lista"));
                    for (int i = 0; i < l->topLevelItemCount(); ++i)
                        if (l->topLevelItem(i)->text(1) == QString::number(formula)) l->setCurrentItem(l->topLevelItem(i));
                    b.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
                    return b.result();
                },
                QStringLiteral("FrmBPro"));
            QTest::keyClick(o.txtCodigo, Qt::Key_Return);
            o.txtCant->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(o.txtCant, QStringLiteral("2"));
            QTest::keyClick(o.txtCant, Qt::Key_Tab);
            componente = o.grilla().filas() == 1 ? o.grilla().numero(4, 1) : -1;
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la orden de producción?"));
            guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
            QTest::keyClick(&o, Qt::Key_F2);
            orden = o.txtNro->text().toInt();
            guion().responder_modal(produccion, QStringLiteral("FrmProDia"));
            // a double click on "(Nuevo)"
            const QPoint nuevo = o.Lista->visualItemRect(o.Lista->topLevelItem(0)).center();
            QTest::mouseClick(o.Lista->viewport(), Qt::LeftButton, {}, nuevo);
            QTest::mouseDClick(o.Lista->viewport(), Qt::LeftButton, {}, nuevo);
            estado = o.lblStatus->text();
            producido = o.txtProd->text();
            entradas = o.Lista->topLevelItemCount() - 1;
            return 0;
        };
        guion().responder_modal(orden_nueva, QStringLiteral("FrmOrdenProducc"));
        lista.abrir(1);
        guion().verificar();
        QVERIFY(orden > 0);
        QCOMPARE(componente, 40.0);  // the order's line: 20 kilos for each of 2 boxes
        QVERIFY(foco_en_la_orden);
        QCOMPARE(producto, QStringLiteral("CAJA20"));
        QCOMPARE(cantidad, QStringLiteral("2,00"));
        QVERIFY(real_antes.isEmpty());
        QCOMPARE(filas_antes, 0);  // nothing yet: the order box has not been left
        QCOMPARE(real, QStringLiteral("2,00"));
        QCOMPARE(maquina_elegida.left(10), QStringLiteral("Empacadora"));
        QCOMPARE(material, QStringList{QStringLiteral("HAR1 40 %1").arg(planta)});
        QCOMPARE(nombre, QStringLiteral("Ana Pérez"));
        // The order window after the run: its entry listed, nothing pending, processed.
        QCOMPARE(entradas, 1);
        QCOMPARE(estado, QStringLiteral("PROCESADO"));
        QCOMPARE(producido, QStringLiteral("2,00"));
        QCOMPARE(valor_prod(QStringLiteral("SELECT op_status FROM orden_prod WHERE op_id = ?"), {orden}).toString(),
                 QStringLiteral("PROCESADO"));
        QCOMPARE(a_fecha(valor_prod(QStringLiteral("SELECT op_rfin FROM orden_prod WHERE op_id = ?"), {orden})), kDia);

        // The stock: 2 boxes in, 40 bags out of the plant, as movements and as stored figures.
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("CAJA20"), kDia, planta), 5.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR1"), kDia, planta), 60.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'CAJA20'")).toDouble(), 5.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'HAR1'")).toDouble(), 60.0);
        // The cost: the bags at their average 1,50 make 60 for 2 boxes, 30 each; with the 3 boxes at
        // 25 before, the average becomes (3 x 25 + 60) / (2 + 3) = 27.
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT d.mid_tipo_mov, d.mid_cod_art, d.mid_cantidad, d.mid_producido, d.mid_precio, d.mid_precio_prom "
                                "FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov AND m.mi_cod_alm = d.mid_cod_alm "
                                "AND m.mi_tipo_mov = d.mid_tipo_mov WHERE m.mi_nro_op = ? OR m.mi_id_rel IN (SELECT mi_id FROM enc_mov_inv "
                                "WHERE mi_nro_op = ? AND mi_tipo_mov = 1) ORDER BY d.mid_tipo_mov DESC"),
                 {orden, orden});
        QStringList lineas;
        for (; !rs.eof(); rs.siguiente())
            lineas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(rs.entero(QStringLiteral("mid_tipo_mov")))
                          .arg(rs.texto(QStringLiteral("mid_cod_art")))
                          .arg(rs.doble(QStringLiteral("mid_cantidad")))
                          .arg(rs.doble(QStringLiteral("mid_producido")))
                          .arg(rs.doble(QStringLiteral("mid_precio")))
                          .arg(rs.doble(QStringLiteral("mid_precio_prom")));
        rs.cerrar();
        QCOMPARE(lineas, (QStringList{QStringLiteral("1 CAJA20 2 2 30 27"), QStringLiteral("-1 HAR1 40 0 1.5 1.5")}));
        QCOMPARE(valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'CAJA20'")).toDouble(), 27.0);

        // The orders list was not rebuilt when the order window closed; F5 lists the order of that
        // day, processed: with no status or "PROCESADO" (its real end date is that day), not among
        // the pending ones.
        QCOMPARE(lista.lista().filas(), 1);
        lista.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lista));
        const std::pair<QString, bool> estados[] = {{QString(), true}, {QStringLiteral("PENDIENTE"), false}, {QStringLiteral("PROCESADO"), true}};
        for (const auto& [elegido, listada] : estados) {
            lista.cmbStatus->setCurrentIndex(elegido.isEmpty() ? 0 : lista.cmbStatus->findText(elegido));
            QTest::keyClick(lista.fpLista, Qt::Key_F5);
            const Hoja& h = lista.lista();
            QCOMPARE(h.filas(), listada ? 2 : 1);
            if (!listada) continue;
            QCOMPARE(h.texto(1, 2), QString::number(orden));
            QCOMPARE(h.texto(3, 2), QStringLiteral("CAJA20"));
            QCOMPARE(h.texto(5, 2), QStringLiteral("PROCESADO"));
            QCOMPARE(h.numero(7, 2), 2.0);
            QCOMPARE(h.numero(8, 2), 2.0);
            QCOMPARE(h.numero(9, 2), 0.0);
        }
    }

    // The warehouse check names the warehouse label as it reads: as designed, then as the
    // "Derivados" box leaves it.
    void almacen_segun_su_etiqueta() {
        EmpresaPrueba e(Esquema::Completa);
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");
        traspaso_produccion().produccion_orden_numero = 0;
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = 0;
        FrmProDia f;
        f.cargar();
        const auto guardar = [&](const QString& esperado) {
            guion().esperar_mensaje(esperado);
            f.guardar();
            guion().verificar();
        };
        guardar(QStringLiteral("Debe seleccionar un Almacén Destino:"));
        f.chkDerivados->click();
        f.chkDerivados->click();  // ticked and cleared
        guardar(QStringLiteral("Debe seleccionar un Almacén Destino"));
        f.chkDerivados->click();
        guardar(QStringLiteral("Debe seleccionar un Almacén Descarga"));
        // With the company's stock check on, a new derived run's materials are checked as any
        // new run's, before the boxes.
        const int planta = almacen_prod(QStringLiteral("Planta"));
        articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), planta);
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET viep = -1"));
        Hoja& h = f.grilla();
        h.escribir_texto(1, 1, QStringLiteral("HAR"));
        h.escribir_texto(2, 1, QStringLiteral("Harina"));
        h.escribir_numero(4, 1, 5);
        h.escribir_numero(5, 1, planta);
        guardar(QStringLiteral("Verifique los siguientes artículos en los almacenes:\nHarina\n"));
    }

    void formulario_abre_y_vuelve_a_guardar() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Empaque')"));
        const int empaque = contar_prod(QStringLiteral("SELECT MAX(dpt_id) FROM dpto"));
        conexion().ejecutar(QStringLiteral("UPDATE trabajador SET dpto = ? WHERE id_trabajador = 6"), {empaque});
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Horneado', 2)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });

        // A company that hides recipes opens the window with its materials hidden.
        empresa().empresa_oreceta = 1;
        {
            FrmProDia oculta;
            QVERIFY(oculta.fpDetalles->isHidden());
            QCOMPARE(oculta.cmdDet->text(), QStringLiteral("Detalles >>>"));
            QCOMPARE(oculta.cmdDet->toolTip(), QStringLiteral("Visualiza el detalle de la producción"));
        }
        empresa().empresa_oreceta = 0;

        // A new run for the order, in the warehouse its opener proposes and without end date.
        traspaso_produccion().produccion_orden_numero = x.orden;
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = x.b;
        FrmProDia f;
        f.cargar();
        QVERIFY(!f.fpDetalles->isHidden());
        QCOMPARE(f.cmbAlmacen->currentData().toInt(), x.b);
        QCOMPARE(f.DtpFF->date(), f.DtpFF->minimumDate());
        // "Batch/PT:", "Producto:", "Cantidad Producida:" and "Cantidad Real:" read in the link
        // colour; the warehouse's caption does not.
        for (const char* n : {"lblEtiqueta2", "lblEtiqueta9", "lblEtiqueta4", "lblCantidadReal"}) {
            const QLabel* l = f.findChild<QLabel*>(QLatin1String(n));
            QVERIFY(l);
            QCOMPARE(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Link));
        }
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblCantidadReal"))->text(), QStringLiteral("Cantidad Real:"));
        QVERIFY(f.lblAlmacen->palette().color(QPalette::WindowText) != f.lblAlmacen->palette().color(QPalette::Link));

        // The operator's box: a worker not found opens the worker search, and closed without a
        // choice it changes nothing; a worker found brings his department.
        int tipo = 0;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmBusAsi"));
        f.txtCodTrab->setText(QStringLiteral("999"));
        QTest::keyClick(f.txtCodTrab, Qt::Key_Return);
        QCOMPARE(tipo, 10);
        QCOMPARE(f.txtCodTrab->text(), QStringLiteral("999"));
        QVERIFY(f.txtNombre->text().isEmpty());  // as it was: the order's responsible is not proposed
        QCOMPARE(f.cmbDpto->currentIndex(), 0);
        f.txtCodTrab->setText(QStringLiteral("Luis"));
        QTest::keyClick(f.txtCodTrab, Qt::Key_Return);
        QCOMPARE(f.txtCodTrab->text(), QStringLiteral("6"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Luis Rojas"));
        QVERIFY(f.cmbDpto->currentText().startsWith(QStringLiteral("Empaque")));

        // A produced quantity with three decimals is saved as typed, with no end date.
        f.cmbClas->setCurrentIndex(1);
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(x.a));
        f.txtCant->setText(QStringLiteral("2,125"));
        f.calcular_cantidad_real();
        QCOMPARE(f.txtTotal->text(), QStringLiteral("2,125"));
        QCOMPARE(f.grilla().numero(4, 1), 2.125);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.guardar();
        const int entrada = contar_prod(QStringLiteral("SELECT mi_id FROM enc_mov_inv WHERE mi_nro_op = ? AND mi_tipo_mov = 1"), {x.orden});
        QVERIFY(entrada > 0);
        QVERIFY(valor_prod(QStringLiteral("SELECT mi_ffin FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {entrada}).isNull());
        const auto real = [entrada] {
            return valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {entrada})
                .toDouble();
        };
        QCOMPARE(real(), 2.125);

        // Opened again: the quantities with their decimals, the description as stored, the end
        // date still empty; saved again as it stands, the real quantity keeps its decimals.
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_desc_art = 'Pan integral' WHERE mid_id_mov = ? AND mid_tipo_mov = 1"),
                            {entrada});
        traspaso().movimiento_inventario_id = entrada;
        traspaso().almacen_actual = x.a;
        FrmProDia g;
        g.cargar();
        QCOMPARE(g.txtCant->text(), QStringLiteral("2,125"));
        QCOMPARE(g.txtTotal->text(), QStringLiteral("2,125"));
        QCOMPARE(g.txtDescArt->text(), QStringLiteral("Pan integral"));
        QCOMPARE(g.DtpFF->date(), g.DtpFF->minimumDate());
        QVERIFY(!g.txtCant->isEnabled());
        // Its order and warehouse are locked: Enter in the order box opens no order search and
        // leaves its order as it is (a new run's box takes the key).
        QVERIFY(f.txtNroOrden->isEnabled());
        QVERIFY(!g.txtNroOrden->isEnabled());
        QVERIFY(!g.cmbAlmacen->isEnabled());
        QTest::keyClick(g.txtNroOrden, Qt::Key_Return);
        QCOMPARE(g.txtNroOrden->text(), QString::number(x.orden));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        g.guardar();
        QCOMPARE(real(), 2.125);

        // Shown, the window makes its menu code current; its labels ask for the modify right,
        // also one without an action of its own.
        menu_codigo_actual() = QStringLiteral("01.001");
        g.show();
        QCOMPARE(menu_codigo_actual(), QStringLiteral("09.005"));
        g.hide();
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET modificar = 0"));
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        QTest::mouseClick(g.findChild<QLabel*>(QStringLiteral("lblEtiqueta10")), Qt::LeftButton);
        // Saving the saved run again: a closed month is told before the missing modify right.
        const QDate mes(g.DtpFI->date().year(), g.DtpFI->date().month(), 1);
        bloquear_mes(mes, true);
        guion().esperar_mensaje(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        g.guardar();
        bloquear_mes(mes, false);
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        g.guardar();
        guion().verificar();
    }

    void detalles_cantidad_real_y_tipos_de_tarea() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Horneado', 2), ('Proveedor', 5)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_clave, activo) "
                                           "VALUES ('V', '000000009', 'SUPERVISOR', 'SUP', ?, -1)"),
                            {cifrar_secreto(QStringLiteral("4321"))});
        traspaso_produccion().produccion_orden_numero = x.orden;
        traspaso().movimiento_inventario_id = 0;
        FrmProDia f;
        f.cargar();
        // Only the task types are offered.
        QCOMPARE(f.cmbClas->count(), 2);
        QVERIFY(f.cmbClas->itemText(1).startsWith(QStringLiteral("Horneado")));

        // The real quantity: times the batch yield for a batch formula; a new run's materials
        // follow the produced quantity; a text that is not a number gives 0.
        struct Caso {
            short batch;
            double total;
            QString producido;
            QString real;
        };
        const QList<Caso> casos{{-1, 50, QStringLiteral("3"), QStringLiteral("150,00")},
                                {0, 50, QStringLiteral("3"), QStringLiteral("3,00")},
                                {0, 0, QStringLiteral("tres"), QStringLiteral("0,00")}};
        for (const Caso& c : casos) {
            traspaso_produccion().formula_es_batch = c.batch;
            traspaso_produccion().formula_total = c.total;
            f.txtCant->setText(c.producido);
            f.calcular_cantidad_real();
            QCOMPARE(f.txtTotal->text(), c.real);
        }
        traspaso_produccion().formula_es_batch = 0;
        f.txtCant->setText(QStringLiteral("4"));
        f.calcular_cantidad_real();
        QCOMPARE(f.grilla().numero(4, 1), 4.0);

        // Details: the first click asks the key and hides them; the second asks again and shows
        // them with two audit rows; the third hides them without a key.
        const auto auditorias = [] { return contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")); };
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        f.cmdDet->click();
        QVERIFY(!f.fpDetalles->isHidden());
        guion().responder_clave(QStringLiteral("4321"));
        f.cmdDet->click();
        QVERIFY(f.fpDetalles->isHidden());
        const int antes = auditorias();
        guion().responder_clave(QStringLiteral("4321"));
        f.cmdDet->click();
        QVERIFY(!f.fpDetalles->isHidden());
        QCOMPARE(f.cmdDet->text(), QStringLiteral("Detalles <<<"));
        QCOMPARE(auditorias(), antes + 2);
        f.cmdDet->click();
        QVERIFY(f.fpDetalles->isHidden());

        // An order typed in a new run's box: its product and its materials for the quantity.
        traspaso_produccion().produccion_orden_numero = 0;
        FrmProDia g;
        g.txtCant->setText(QStringLiteral("2"));
        g.txtNroOrden->setText(QString::number(x.orden));
        g.cargar_orden_caja();
        QCOMPARE(g.txtcodart->text(), QStringLiteral("PT"));
        QCOMPARE(g.txtDescArt->text(), QStringLiteral("Pan"));
        QVERIFY(g.cmbMaquina->currentText().startsWith(QStringLiteral("Horno M1")));  // the formula's machine, with its code
        QCOMPARE(g.grilla().texto(1, 1), QStringLiteral("HAR"));
        QCOMPARE(g.grilla().numero(4, 1), 2.0);
        // An order of no formula leaves the machine chosen; order 0 (no product) empties the
        // product and becomes the order of the run.
        const QString maquina = g.cmbMaquina->currentText();
        g.txtNroOrden->setText(QString::number(orden_prod(0, QStringLiteral("PT"), 3, kDia, QStringLiteral("PENDIENTE"), 5)));
        g.cargar_orden_caja();
        QCOMPARE(g.txtcodart->text(), QStringLiteral("PT"));
        QCOMPARE(g.cmbMaquina->currentText(), maquina);
        g.txtNroOrden->setText(QStringLiteral("0"));
        g.cargar_orden_caja();
        QVERIFY(g.txtcodart->text().isEmpty() && g.txtDescArt->text().isEmpty());
        QCOMPARE(traspaso_produccion().produccion_orden_numero, 0);
        QCOMPARE(g.cmbMaquina->currentText(), maquina);

        // The lookups: the order (Enter in its box) and the product label, each with the search
        // kind it asks for.
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");
        QList<int> tipos;
        const auto elegir = [&](const QString& codigo) {
            guion().responder_modal(
                [&tipos, codigo](QDialog&) {
                    tipos << traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = codigo;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
        };
        FrmProDia h;
        QCOMPARE(h.grilla().filas(), 1);  // a new run: one empty row
        QVERIFY(h.grilla().texto(1, 1).isEmpty());
        elegir(QString::number(x.orden));
        h.elegir_orden_produccion();
        QCOMPARE(h.txtNroOrden->text(), QString::number(x.orden));
        // the lookup fills the box alone; leaving it loads the order
        QVERIFY(h.txtcodart->text().isEmpty());
        QVERIFY(activar_ventana(h));
        entrar_en(h.txtNroOrden);
        salir_de(h.txtNroOrden);
        QCOMPARE(h.txtcodart->text(), QStringLiteral("PT"));
        elegir(QStringLiteral("SAL"));
        h.elegir_producto();
        QCOMPARE(h.txtcodart->text(), QStringLiteral("SAL"));
        QCOMPARE(h.txtDescArt->text(), QStringLiteral("Sal"));
        QCOMPARE(tipos, QList<int>({22, 1}));

        // "..." of the task types opens the real classification editor on the task types in its
        // list mode, whatever mode another window left: a save keeps the editor open, and the
        // form's list then offers the new type with the one shown before still chosen.
        registrar_formularios_maestros();
        contexto_menu().tabla_codigos_modo = -1;
        h.cmbClas->setCurrentIndex(1);
        int resultado = -1;
        guion().responder_modal(
            [&resultado](QDialog& d) {
                d.findChild<QLineEdit*>(QStringLiteral("txtDescripcion"))->setText(QStringLiteral("Empaque"));
                d.findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
                resultado = d.result();
                return resultado;
            },
            QStringLiteral("FrmClasif"));
        h.cmdCla->click();
        guion().verificar();
        QCOMPARE(resultado, int(QDialog::Rejected));
        QCOMPARE(valor_prod(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_des = 'Empaque' AND cla_cod = 2")).toInt(), 1);
        QCOMPARE(h.cmbClas->count(), 3);
        QVERIFY(h.cmbClas->currentText().startsWith(QStringLiteral("Horneado")));
    }

    void materiales_de_una_corrida_nueva() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        articulo_prod(QStringLiteral("AGU"), QStringLiteral("Agua"), x.a);
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_alm = NULL WHERE codigo = 'AGU'"));  // no default warehouse
        const int u = unidad_prod(QStringLiteral("UN"));
        Formula f;
        f.enc_art = QStringLiteral("PT");
        f.enc_uni = u;
        f.enc_cant = 20;
        f.enc_maq = maquina_prod(QStringLiteral("M2"), QStringLiteral("Mezcladora"));
        f.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), u, 0.5, true, false},
                       {0, QStringLiteral("AGU"), QStringLiteral("Agua"), u, 3, false, false},
                       {0, QStringLiteral("SAL"), QStringLiteral("Sal"), u, 2, false, false}};
        const int formula = guardar_formula(f);
        const int orden = orden_prod(formula, QStringLiteral("PT"), 200, kDia, QStringLiteral("PENDIENTE"), 5);
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_cant) VALUES (?, 'SAL', 'Sal', 50)"), {orden});
        struct Caso {
            const char* nombre;
            int orden;
            double q;
            bool regla;
            QStringList codigos;
            QList<double> cantidades;
            QList<int> almacenes;
            QList<bool> fijos;
        };
        const QList<Caso> casos{
            {"fórmula sin regla de tres", 0, 10, false, {"HAR", "SAL"}, {5, 20}, {x.a, x.b}, {true, false}},
            {"fórmula con regla de tres", 0, 10, true, {"HAR", "SAL"}, {0.25, 1}, {x.a, x.b}, {true, false}},
            {"orden", orden, 40, false, {"SAL"}, {10}, {x.b}, {false}},
            {"orden con regla de tres", orden, 40, true, {"SAL"}, {10}, {x.b}, {false}},
        };
        for (const Caso& c : casos) {
            const std::vector<MaterialProduccion> m = generar_materiales_produccion(c.orden, formula, c.q, c.regla);
            QStringList codigos;
            QList<double> cantidades;
            QList<int> almacenes;
            QList<bool> fijos;
            for (const MaterialProduccion& r : m) {
                codigos << r.codigo;
                cantidades << r.cantidad;
                almacenes << r.almacen;
                fijos << r.fijo;
            }
            QVERIFY2(codigos == c.codigos, c.nombre);
            QVERIFY2(cantidades == c.cantidades, c.nombre);
            QVERIFY2(almacenes == c.almacenes, c.nombre);
            QVERIFY2(fijos == c.fijos, c.nombre);
        }
        // Without the rule of three the article's conversion of its unit to itself applies; the
        // rule of three takes the formula's quantities as they are.
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = ? WHERE codigo IN ('HAR', 'SAL')"), {u});
        conexion().ejecutar(QStringLiteral("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES "
                                           "('HAR', ?, ?, 1000, 'Multiplica'), ('SAL', ?, ?, 4, 'Divide')"),
                            {u, u, u, u});
        std::vector<MaterialProduccion> convertidos = generar_materiales_produccion(0, formula, 10, false);
        QCOMPARE(convertidos.at(0).cantidad, 5000.0);
        QCOMPARE(convertidos.at(1).cantidad, 5.0);
        QCOMPARE(generar_materiales_produccion(0, formula, 10, true).at(0).cantidad, 0.25);
        QCOMPARE(generar_materiales_produccion(orden, formula, 40, false).at(0).cantidad, 2.5);
        conexion().ejecutar(QStringLiteral("DELETE FROM conversion"));

        // The window's mode follows its boxes: a number in the formula box takes the formula
        // chosen in the lookup, even with an order in its box; otherwise the order's lines.
        {
            traspaso().movimiento_inventario_id = 0;
            traspaso_produccion().produccion_orden_numero = orden;
            traspaso_produccion().produccion_componente = formula;
            traspaso_produccion().formula_es_batch = 0;
            FrmProDia f;
            f.txtNroOrden->setText(QString::number(orden));
            f.txtCodigo->setText(QString::number(formula));
            f.txtCant->setText(QStringLiteral("10"));
            f.calcular_cantidad_real();
            QCOMPARE(f.grilla().filas(), 2);
            QCOMPARE(f.grilla().texto(1, 1), QStringLiteral("HAR"));
            f.txtCodigo->clear();
            f.calcular_cantidad_real();
            QCOMPARE(f.grilla().filas(), 1);
            QCOMPARE(f.grilla().texto(1, 1), QStringLiteral("SAL"));
            QCOMPARE(f.grilla().numero(4, 1), 2.5);
            // An order quantity of 0 divides as it is stored: without the rule of three the lines
            // cannot be worked out (the warning, the grid emptied); with it the base counts 1.
            conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_cant = 0 WHERE op_id = ?"), {orden});
            guion().esperar_mensaje(QStringLiteral("División por cero"));
            f.calcular_cantidad_real();
            QVERIFY(f.grilla().texto(1, 1).trimmed().isEmpty());
            QCOMPARE(generar_materiales_produccion(orden, formula, 40, true).at(0).cantidad, 2000.0);
            conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_cant = 200 WHERE op_id = ?"), {orden});
            // A batch formula's real quantity is the sum of the lines, in the amount mask.
            traspaso_produccion().formula_es_batch = -1;
            f.txtCodigo->setText(QString::number(formula));
            f.calcular_cantidad_real();
            f.grilla().escribir_numero(4, 1, 1.5);
            f.grilla().escribir_numero(4, 2, 2.125);
            f.salir_celda(4, 1, 1);
            QCOMPARE(f.txtTotal->text(), QStringLiteral("3,63"));
            traspaso_produccion().formula_es_batch = 0;
        }

        // A formula yield of 0 counts as 1; the formula's own warehouse takes every line.
        conexion().ejecutar(QStringLiteral("UPDATE enccomponente SET enc_cant = 0, enc_alm = ? WHERE enc_id = ?"), {x.c, formula});
        const std::vector<MaterialProduccion> m = generar_materiales_produccion(0, formula, 4, true);
        QCOMPARE(m.at(0).cantidad, 2.0);
        QCOMPARE(m.at(1).almacen, x.c);
        QCOMPARE(m.at(1).base, 2.0);

        // The formula's lines as written, for the formula lookup: every line (one whose article has no
        // default warehouse too), the formula's warehouse or the article's, the fixed flag; and
        // whether the formula yields derived products.
        conexion().ejecutar(QStringLiteral("UPDATE enccomponente SET enc_alm = 0, enc_der = -1 WHERE enc_id = ?"), {formula});
        bool derivados = false;
        const std::vector<MaterialProduccion> lineas = materiales_formula_produccion(formula, &derivados);
        QVERIFY(derivados);
        QCOMPARE(int(lineas.size()), 3);
        QCOMPARE(lineas.at(0).cantidad, 0.5);
        QCOMPARE(lineas.at(0).base, 0.5);
        QVERIFY(lineas.at(0).fijo);
        QCOMPARE(lineas.at(0).almacen, x.a);
        QCOMPARE(lineas.at(1).codigo, QStringLiteral("AGU"));
        QCOMPARE(lineas.at(1).almacen, 0);
        QCOMPARE(lineas.at(2).almacen, x.b);
    }

    void mes_cerrado_y_corrida_contabilizada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        // A run posted to accounting is not saved again; nothing of it changes.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '15' WHERE mi_id = ? AND mi_cod_alm = ?"), {r.mi_id, x.a});
        p.cantidad_real = 6;
        QCOMPARE(validar_produccion_diaria(p), QStringLiteral("Movimiento contabilizado no puede ser eliminado"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_diaria(p));
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {r.mid_id}).toDouble(), 4.0);
        // Nor annulled, from the window (before any right or question) or by the rule.
        traspaso().movimiento_inventario_id = r.mi_id;
        traspaso().almacen_actual = x.a;
        FrmProDia f;
        f.cargar();
        guion().esperar_mensaje(QStringLiteral("Movimiento contabilizado no puede ser eliminado"));
        f.anular();
        QVERIFY_THROWS_EXCEPTION(ErrorBD, anular_produccion_diaria(r.mi_id, x.a, QString(), QStringLiteral("Producción Diaria"), nullptr));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO'")), 0);
        // A month closed for administration takes no run; another month still does.
        bloquear_mes(kDia, true);
        ProduccionDiaria nueva = corrida(x, 2);
        QCOMPARE(validar_produccion_diaria(nueva),
                 QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        nueva.fecha = kDia.addMonths(1);
        QCOMPARE(validar_produccion_diaria(nueva), QString());
    }

    // The new consumption lines are written together: each row keeps the id of its own line, the
    // lines take their ids in the order written (warehouse by warehouse), every line its article's
    // cost, and the articles' stored stock is the sum of their lines, with fractional quantities,
    // an article twice in a warehouse and once in two, and one without a priced entry.
    void lineas_de_consumo_juntas() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        articulo_prod(QStringLiteral("LEV"), QStringLiteral("Levadura"), x.a);
        movimiento_prod(x.a, 1, kDia.addDays(-3), QStringLiteral("HAR"), 0.3, 2.5);
        movimiento_prod(x.a, 1, kDia.addDays(-2), QStringLiteral("LEV"), 5.5, 0);
        movimiento_prod(x.b, 1, kDia.addDays(2), QStringLiteral("SAL"), 0.35, 3);
        const auto existencia_guardada = [](const QString& codigo) {
            return valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}).toDouble();
        };
        const auto costo_guardado = [](const QString& codigo) {
            return valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {codigo}).toDouble();
        };
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            ProduccionDiaria p = corrida(x, 3);
            p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 0.1, x.a},
                            {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.7, x.b},
                            {QStringLiteral("HAR"), QStringLiteral("Harina"), 2.3, x.a},
                            {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.2, x.c},
                            {QStringLiteral("LEV"), QStringLiteral("Levadura"), 1.05, x.a}};
            // the order the lines are written in: warehouse by warehouse as first met
            const std::vector<size_t> orden{0, 2, 4, 1, 3};
            QHash<QString, double> costos, promedios;
            for (const QString& c : {QStringLiteral("HAR"), QStringLiteral("SAL"), QStringLiteral("LEV")}) {
                costos.insert(c, costo_promedio_anterior(c, kDia, 0, 0, 0, false, 0));
                promedios.insert(c, costo_guardado(c));
            }
            double total = 0;
            for (size_t i : orden) total += costos.value(p.materiales[i].codigo) * p.materiales[i].cantidad;
            const ResultadoProduccion r = guardar_produccion_diaria(p);
            QVERIFY(r.costo_materiales == total);
            int anterior = r.mid_id;
            for (size_t i : orden) {
                const MaterialProduccion& m = p.materiales[i];
                QVERIFY2(m.mid_id > anterior, qPrintable(QStringLiteral("vuelta %1, fila %2").arg(vuelta).arg(i)));
                anterior = m.mid_id;
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT mid_cod_art, mid_cantidad, mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_precio FROM det_mov_inv "
                                        "WHERE mid_id = ?"),
                         {m.mid_id});
                QVERIFY(!rs.eof());
                QCOMPARE(rs.texto(QStringLiteral("mid_cod_art")), m.codigo);
                QVERIFY(rs.doble(QStringLiteral("mid_cantidad")) == m.cantidad);
                QCOMPARE(rs.entero(QStringLiteral("mid_id_mov")), m.mi_id);
                QCOMPARE(rs.entero(QStringLiteral("mid_cod_alm")), m.almacen);
                QCOMPARE(rs.entero(QStringLiteral("mid_tipo_mov")), -1);
                QVERIFY(rs.doble(QStringLiteral("mid_precio")) == costos.value(m.codigo));
            }
            QCOMPARE(p.materiales[0].mi_id, p.materiales[4].mi_id);
            QCOMPARE(salidas(r.mi_id), 3);
            // the entry's pair is the last exit written
            QCOMPARE(pareja(r.mi_id, x.a), (std::pair<int, int>{p.materiales[3].mi_id, x.c}));
            for (const QString& c : {QStringLiteral("HAR"), QStringLiteral("SAL"), QStringLiteral("LEV")}) {
                const double guardada = existencia_guardada(c);
                const double lineas = existencia_total_articulo_a_fecha(c, QDate::currentDate());
                QVERIFY2(guardada == lineas, qPrintable(QStringLiteral("%1: %2 / %3").arg(c).arg(guardada, 0, 'g', 17).arg(lineas, 0, 'g', 17)));
                QVERIFY(costo_guardado(c) == promedios.value(c));
            }
        }

        // Saved again: the saved lines are rewritten in place and their articles' stock summed
        // again, a new row takes a new line.
        ProduccionDiaria p = corrida(x, 3);
        p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 0.1, x.a},
                        {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.7, x.b},
                        {QStringLiteral("HAR"), QStringLiteral("Harina"), 2.3, x.a}};
        guardar_produccion_diaria(p);
        std::vector<int> ids;
        for (const MaterialProduccion& m : p.materiales) ids.push_back(m.mid_id);
        p.materiales[0].cantidad = 0.45;
        p.materiales[1].cantidad = 0.15;
        p.materiales.push_back({QStringLiteral("LEV"), QStringLiteral("Levadura"), 0.3, x.c});
        guardar_produccion_diaria(p);
        for (size_t i = 0; i < ids.size(); ++i) {
            QCOMPARE(p.materiales[i].mid_id, ids[i]);
            QVERIFY(valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {ids[i]}).toDouble() ==
                    p.materiales[i].cantidad);
        }
        QVERIFY(p.materiales[3].mid_id > *std::max_element(ids.begin(), ids.end()));
        QCOMPARE(salidas(p.mi_id), 3);
        QCOMPARE(pareja(p.mi_id, x.a), (std::pair<int, int>{p.materiales[3].mi_id, x.c}));
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_cod_art FROM det_mov_inv WHERE mid_id = ?"), {p.materiales[3].mid_id}).toString(),
                 QStringLiteral("LEV"));
        for (const QString& c : {QStringLiteral("HAR"), QStringLiteral("SAL"), QStringLiteral("LEV")}) {
            const double guardada = existencia_guardada(c);
            const double lineas = existencia_total_articulo_a_fecha(c, QDate::currentDate());
            QVERIFY2(guardada == lineas, qPrintable(QStringLiteral("%1: %2 / %3").arg(c).arg(guardada, 0, 'g', 17).arg(lineas, 0, 'g', 17)));
        }
    }

    // A re-save rewrites every saved line (on a server, many lines to a statement): each line keeps
    // its id and takes its own new values, texts with quotes and empty dates included, the stock of
    // their articles is the sum of their lines, and a text too long for its column refuses the
    // save with the column's message, leaving the lines as they were.
    void lineas_reescritas_con_sus_valores() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 3);
        p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 0.1, x.a},
                        {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.7, x.b},
                        {QStringLiteral("HAR"), QStringLiteral("Harina"), 2.3, x.a},
                        {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.2, x.c}};
        p.materiales[2].lote = QStringLiteral("L-1");
        p.materiales[2].vencimiento = kDia.addMonths(2);
        guardar_produccion_diaria(p);
        std::vector<int> ids;
        for (const MaterialProduccion& m : p.materiales) ids.push_back(m.mid_id);
        const double cantidades[] = {0.45, 0.35, 0.05, 2.75};
        const QString descripciones[] = {QStringLiteral("Harina 'fina'"), QStringLiteral("Sal \\ gruesa"), QStringLiteral("Harina"),
                                         QStringLiteral("Sal \"marina\"")};
        for (size_t i = 0; i < p.materiales.size(); ++i) {
            p.materiales[i].cantidad = cantidades[i];
            p.materiales[i].descripcion = descripciones[i];
        }
        p.materiales[0].lote = QStringLiteral("L'2");
        p.materiales[2].lote.clear();
        p.materiales[2].vencimiento = QVariant();
        guardar_produccion_diaria(p);
        for (size_t i = 0; i < ids.size(); ++i) {
            const QString fila = QStringLiteral("fila %1").arg(i);
            QCOMPARE(p.materiales[i].mid_id, ids[i]);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT mid_cod_art, mid_desc_art, mid_cantidad, mid_nro_lote, mid_fecha_vcto, mid_cod_alm FROM det_mov_inv "
                                    "WHERE mid_id = ?"),
                     {ids[i]});
            QVERIFY2(!rs.eof(), qPrintable(fila));
            QCOMPARE(rs.texto(QStringLiteral("mid_desc_art")), descripciones[i]);
            QVERIFY2(rs.doble(QStringLiteral("mid_cantidad")) == cantidades[i], qPrintable(fila));
            QCOMPARE(rs.entero(QStringLiteral("mid_cod_alm")), p.materiales[i].almacen);
            if (i == 0) QCOMPARE(rs.texto(QStringLiteral("mid_nro_lote")), QStringLiteral("L'2"));
            if (i == 2) QVERIFY2(rs.campo(QStringLiteral("mid_fecha_vcto")).isNull(), qPrintable(fila));
        }
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_tipo_mov = -1")), 4);
        const auto existencia_guardada = [](const QString& codigo) {
            return valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}).toDouble();
        };
        for (const QString& c : {QStringLiteral("HAR"), QStringLiteral("SAL")}) {
            const double guardada = existencia_guardada(c), lineas = existencia_total_articulo_a_fecha(c, QDate::currentDate());
            QVERIFY2(guardada == lineas, qPrintable(QStringLiteral("%1: %2 / %3").arg(c).arg(guardada, 0, 'g', 17).arg(lineas, 0, 'g', 17)));
        }

        ProduccionDiaria larga = p;
        larga.materiales[3].descripcion = QString(256, QLatin1Char('x'));
        try {
            guardar_produccion_diaria(larga);
            QFAIL("a description longer than its column was saved");
        } catch (const ErrorBD& err) {
            QVERIFY2(err.mensaje().contains(QStringLiteral("admite 255 caracteres")), qPrintable(err.mensaje()));
        }
        for (size_t i = 0; i < ids.size(); ++i) {
            QVERIFY(valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {ids[i]}).toDouble() == cantidades[i]);
            QCOMPARE(valor_prod(QStringLiteral("SELECT mid_desc_art FROM det_mov_inv WHERE mid_id = ?"), {ids[i]}).toString(), descripciones[i]);
        }
    }

    // A re-save whose lines differ from the stored ones only in letter case, trailing spaces, a
    // lot emptied, an expiry moved or a quantity past the column's decimals writes each of them
    // with its new values, and lines saved again as they are keep theirs (a server compares
    // texts without case and trailing spaces: a line left alone must really hold its values).
    void reescritas_que_casi_no_cambian() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 3);
        p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 0.5, x.a},
                        {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.25, x.b},
                        {QStringLiteral("HAR"), QStringLiteral("Harina"), 1, x.a},
                        {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.75, x.c},
                        {QStringLiteral("HAR"), QStringLiteral("Harina"), 2, x.a}};
        p.materiales[2].lote = QStringLiteral("L-1");
        p.materiales[3].vencimiento = kDia.addMonths(2);
        guardar_produccion_diaria(p);
        const auto lineas = [&] {
            QStringList r;
            for (const MaterialProduccion& m : p.materiales) {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT mid_cod_art, mid_desc_art, mid_cantidad, mid_nro_lote, mid_fecha_vcto FROM det_mov_inv WHERE mid_id = ?"),
                         {m.mid_id});
                r << (rs.eof() ? QStringLiteral("<ninguna>")
                               : rs.texto(QStringLiteral("mid_cod_art")) + u'|' + rs.texto(QStringLiteral("mid_desc_art")) + u'|' +
                                     QString::number(rs.doble(QStringLiteral("mid_cantidad")), 'g', 17) + u'|' +
                                     (rs.campo(QStringLiteral("mid_nro_lote")).isNull() ? QStringLiteral("<nulo>") : rs.texto(QStringLiteral("mid_nro_lote"))) +
                                     u'|' + rs.fecha(QStringLiteral("mid_fecha_vcto")).toString(Qt::ISODate));
            }
            return r;
        };
        const QStringList antes = lineas();
        guardar_produccion_diaria(p);
        QCOMPARE(lineas(), antes);
        p.materiales[0].descripcion = QStringLiteral("HARINA");
        p.materiales[1].descripcion = QStringLiteral("Sal ");
        p.materiales[2].lote.clear();
        p.materiales[3].vencimiento = kDia.addMonths(3);
        p.materiales[4].cantidad = 2.00004;
        guardar_produccion_diaria(p);
        const QStringList despues = lineas();
        QCOMPARE(despues[0], QStringLiteral("HAR|HARINA|0.5||"));
        QCOMPARE(despues[1], QStringLiteral("SAL|Sal |0.25||"));
        QCOMPARE(despues[2], QStringLiteral("HAR|Harina|1||"));
        QCOMPARE(despues[3], QStringLiteral("SAL|Sal|0.75||") + kDia.addMonths(3).toString(Qt::ISODate));
        QCOMPARE(despues[4], QStringLiteral("HAR|Harina|") + QString::number(2.00004, 'g', 17) + QStringLiteral("||"));
    }

    // A re-save of many lines: each article's stored stock is the one its own sum stores, for
    // whole quantities (summed together on a server), a fractional one, one emptied by the run
    // and one that only the run moves.
    void existencias_de_muchas_lineas_reescritas() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        const double entradas[] = {20, 20, 20, 20, 20, 20, 10.3, 5, 7, 0};
        ProduccionDiaria p = corrida(x, 3);
        p.materiales.clear();
        QStringList codigos;
        for (int k = 0; k < 10; ++k) {
            const QString codigo = QStringLiteral("M%1").arg(k);
            codigos << codigo;
            articulo_prod(codigo, QStringLiteral("Material %1").arg(k), x.a);
            if (entradas[k] > 0) movimiento_prod(x.a, 1, kDia.addDays(-5), codigo, entradas[k], 2);
            p.materiales.push_back({codigo, QStringLiteral("Material %1").arg(k), k == 6 ? 0.1 : k == 7 ? 5.0 : 1.0 + k % 3, x.a});
        }
        guardar_produccion_diaria(p);
        for (int k = 0; k < 10; ++k) p.materiales[k].cantidad = k == 6 ? 0.2 : k == 7 ? 5.0 : 2.0 + k % 4;
        guardar_produccion_diaria(p);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_tipo_mov = -1")), 10);
        const auto guardada = [](const QString& codigo) {
            return valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}).toDouble();
        };
        QCOMPARE(guardada(QStringLiteral("M7")), 0.0);
        QCOMPARE(guardada(QStringLiteral("M0")), 18.0);
        for (const QString& codigo : codigos) {
            const double leida = guardada(codigo);
            double propia = 0;
            {
                Transaccion t(conexion());
                QVariantList v;
                const QString suma = consulta_existencia_total(codigo, hoy(), v);
                v << codigo;
                conexion().ejecutar(QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo = ?").arg(suma), v);
                propia = guardada(codigo);
            }
            QVERIFY2(std::memcmp(&leida, &propia, sizeof(double)) == 0,
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(codigo).arg(leida, 0, 'g', 17).arg(propia, 0, 'g', 17)));
        }
        if (!conexion().es_mysql()) return;
        // The grouped read gives the whole ones and an article without lines; the fractional one
        // is left out, and codes it cannot tell apart make it give nothing.
        const QHash<QString, double> enteras = existencias_totales_enteras(codigos + QStringList{QStringLiteral("NADA")}, hoy());
        QCOMPARE(enteras.size(), 10);
        QVERIFY(!enteras.contains(QStringLiteral("M6")));
        QCOMPARE(enteras.value(QStringLiteral("NADA"), -1), 0.0);
        QCOMPARE(enteras.value(QStringLiteral("M9"), -1), -3.0);
        for (const QString& codigo : codigos)
            if (codigo != QLatin1String("M6"))
                QCOMPARE(enteras.value(codigo), existencia_total_articulo_a_fecha(codigo, hoy()));
        QVERIFY(existencias_totales_enteras({QStringLiteral("M1"), QStringLiteral("m1 ")}, hoy()).isEmpty());
        // (a line stored under another spelling of a code counts in that article's sum, as in its own)
        movimiento_prod(x.a, 1, kDia.addDays(-4), QStringLiteral("m1 "), 4, 2);
        const double m1 = existencia_total_articulo_a_fecha(QStringLiteral("M1"), hoy());
        QCOMPARE(m1, entradas[1] - 3 + 4);
        QCOMPARE(existencias_totales_enteras(codigos, hoy()).value(QStringLiteral("M1"), -1), m1);
        QVERIFY(existencias_totales_enteras({QStringLiteral("M1"), QStringLiteral("MÉ")}, hoy()).isEmpty());
    }

    // A re-save leaves every article's stored stock the sum of its movements, and the run's lines
    // as it gives them: saved as it is, a quantity changed, a line's material swapped for another
    // (the material it leaves gets its consumption back), a line removed, and the run moved past
    // today (its entry no longer counts in today's stock; its consumption exits stay on their day).
    void existencias_al_guardar_de_nuevo_data() {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QList<double>>("existencias");  // PT, HAR, SAL, AZU
        QTest::addColumn<QStringList>("lineas");        // code|quantity|day of its header, by id
        const QString dia = kDia.toString(Qt::ISODate);
        QTest::newRow("sin cambios") << QStringLiteral("nada") << QList<double>{4, 6, 19, 10}
                                     << QStringList{QStringLiteral("HAR|3|") + dia, QStringLiteral("HAR|1|") + dia, QStringLiteral("SAL|1|") + dia};
        QTest::newRow("cantidad") << QStringLiteral("cantidad") << QList<double>{4, 6.5, 19, 10}
                                  << QStringList{QStringLiteral("HAR|2.5|") + dia, QStringLiteral("HAR|1|") + dia, QStringLiteral("SAL|1|") + dia};
        QTest::newRow("otro material") << QStringLiteral("material") << QList<double>{4, 6, 20, 9}
                                       << QStringList{QStringLiteral("HAR|3|") + dia, QStringLiteral("HAR|1|") + dia, QStringLiteral("AZU|1|") + dia};
        QTest::newRow("otro material y uno nuevo del que deja")
            << QStringLiteral("material y nueva") << QList<double>{4, 6, 19.5, 9}
            << QStringList{QStringLiteral("HAR|3|") + dia, QStringLiteral("HAR|1|") + dia, QStringLiteral("AZU|1|") + dia,
                           QStringLiteral("SAL|0.5|") + dia};
        QTest::newRow("linea quitada") << QStringLiteral("quitada") << QList<double>{4, 7, 19, 10}
                                       << QStringList{QStringLiteral("HAR|3|") + dia, QStringLiteral("SAL|1|") + dia};
        QTest::newRow("otro dia") << QStringLiteral("fecha") << QList<double>{0, 6, 19, 10}
                                  << QStringList{QStringLiteral("HAR|3|") + dia, QStringLiteral("HAR|1|") + dia, QStringLiteral("SAL|1|") + dia};
    }
    void existencias_al_guardar_de_nuevo() {
        QFETCH(QString, cambio);
        QFETCH(QList<double>, existencias);
        QFETCH(QStringList, lineas);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        articulo_prod(QStringLiteral("AZU"), QStringLiteral("Azúcar"), x.b);
        movimiento_prod(x.b, 1, kDia.addDays(-5), QStringLiteral("AZU"), 10, 3);
        ProduccionDiaria p = corrida(x, 4);
        const int entrada = guardar_produccion_diaria(p).mi_id;
        ProduccionDiaria q;
        QVERIFY(cargar_produccion_diaria(entrada, x.a, q));
        QCOMPARE(int(q.materiales.size()), 3);
        if (cambio == QLatin1String("cantidad")) q.materiales[0].cantidad = 2.5;
        if (cambio.startsWith(QLatin1String("material"))) {
            q.materiales[2].codigo = QStringLiteral("AZU");
            q.materiales[2].descripcion = QStringLiteral("Azúcar");
        }
        if (cambio == QLatin1String("material y nueva")) q.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 0.5, x.b});
        if (cambio == QLatin1String("quitada")) {
            q.eliminados.push_back(q.materiales[1].mid_id);
            q.materiales.erase(q.materiales.begin() + 1);
        }
        if (cambio == QLatin1String("fecha")) q.fecha = hoy().addDays(3);
        guardar_produccion_diaria(q);
        QList<double> guardadas, sumadas;
        for (const QString& codigo : {QStringLiteral("PT"), QStringLiteral("HAR"), QStringLiteral("SAL"), QStringLiteral("AZU")}) {
            guardadas << valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}).toDouble();
            sumadas << existencia_total_articulo_a_fecha(codigo, hoy());
        }
        QCOMPARE(guardadas, existencias);
        QCOMPARE(sumadas, existencias);
        QStringList filas;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad, m.mi_fecha FROM det_mov_inv d INNER JOIN enc_mov_inv m "
                                "ON m.mi_id = d.mid_id_mov AND m.mi_cod_alm = d.mid_cod_alm AND m.mi_tipo_mov = d.mid_tipo_mov "
                                "WHERE m.mi_id_rel = ? AND m.mi_tipo_mov = -1 ORDER BY d.mid_id"),
                 {entrada});
        for (; !rs.eof(); rs.siguiente())
            filas << rs.texto(QStringLiteral("mid_cod_art")) + u'|' + QString::number(rs.doble(QStringLiteral("mid_cantidad"))) + u'|' +
                         rs.fecha(QStringLiteral("mi_fecha")).toString(Qt::ISODate);
        QCOMPARE(filas, lineas);
    }

    // Another workstation takes some of a material while the run is saved again with new
    // quantities of it and of eight others (summed together on a server): the re-save waits for
    // it, and every article's stored stock ends the sum of its movements, the other
    // workstation's consumption among them.
    void existencias_con_otra_estacion() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 4);
        p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 1, x.a}};
        QStringList codigos{QStringLiteral("HAR")};
        for (int k = 0; k < 8; ++k) {
            const QString codigo = QStringLiteral("M%1").arg(k);
            codigos << codigo;
            articulo_prod(codigo, QStringLiteral("Material %1").arg(k), x.a);
            movimiento_prod(x.a, 1, kDia.addDays(-5), codigo, 10, 2);
            p.materiales.push_back({codigo, QStringLiteral("Material %1").arg(k), 1, x.a});
        }
        guardar_produccion_diaria(p);
        for (MaterialProduccion& m : p.materiales) m.cantidad = 2;
        QSemaphore escrita;
        QString error_otra;
        // (the re-save waits for it meanwhile)
        const std::unique_ptr<QThread> otra = otra_estacion(e, escrita, 700, error_otra, [&](Conexion& c) {
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (9000, ?, -1, ?, -1)"),
                       {x.a, kDia});
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                      "mid_id_ubicacion) SELECT 9000, ?, -1, 'HAR', 2, MIN(id_ubicacion) FROM ubicacion WHERE id_almacen = ?"),
                       {x.a, x.a});
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia - 2 WHERE codigo = 'HAR'"));
        });
        QString error;
        if (escrita.tryAcquire(1, 30000)) {
            try {
                guardar_produccion_diaria(p);
            } catch (const ErrorBD& err) {
                error = err.mensaje();
            }
        }
        otra->wait();
        QVERIFY2(error_otra.isEmpty(), qPrintable(error_otra));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString& codigo : codigos) {
            const double guardada = valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}).toDouble();
            QCOMPARE(guardada, codigo == QLatin1String("HAR") ? 6.0 : 8.0);
            QCOMPARE(existencia_total_articulo_a_fecha(codigo, hoy()), guardada);
        }
    }

    // A new run saved while another workstation takes some of a material and enters some of the
    // product (committed while the run waits for it): the run's costs, the product's average and
    // every article's stored stock are those of a run saved after the other workstation
    // committed, and each stored stock the sum of its movements.
    void corrida_nueva_con_otra_estacion() {
        QStringList figuras[2];
        for (const bool a_la_vez : {false, true}) {
            EmpresaPrueba e(Esquema::Completa);
            const Base x = base();
            ResultadoProduccion r;
            const QString error = guardar_con_otra_estacion(
                e, a_la_vez,
                [&](Conexion& c) {
                    movimiento_otra_estacion(c, 9000, x.a, -1, kDia.addDays(-1), {{QStringLiteral("HAR"), 2, 2, 2}});
                    movimiento_otra_estacion(c, 9001, x.a, 1, kDia.addDays(-1), {{QStringLiteral("PT"), 6, 5, 5}});
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia - 2 WHERE codigo = 'HAR'"));
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia + 6, pro_costo = 5 WHERE codigo = 'PT'"));
                },
                [&] {
                    ProduccionDiaria p = corrida(x, 4);
                    r = guardar_produccion_diaria(p);
                });
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QStringList& f = figuras[a_la_vez];
            f << QString::number(r.costo_materiales, 'g', 17) + u'|' + QString::number(r.costo_promedio, 'g', 17);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT mid_cod_art, mid_cantidad, mid_precio, mid_precio_prom FROM det_mov_inv WHERE mid_id_mov <> 9000 "
                                    "AND mid_id_mov <> 9001 ORDER BY mid_id"));
            for (; !rs.eof(); rs.siguiente()) {
                QStringList campos;
                for (int i = 0; i < 4; ++i) campos << a_texto(rs.campo(i));
                f << campos.join(u'|');
            }
            for (const QString& codigo : {QStringLiteral("PT"), QStringLiteral("HAR"), QStringLiteral("SAL")}) {
                const double guardada = valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}).toDouble();
                QCOMPARE(existencia_total_articulo_a_fecha(codigo, hoy()), guardada);
                f << codigo + u'|' + QString::number(guardada, 'g', 17) + u'|' +
                         a_texto(valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {codigo}));
            }
        }
        QCOMPARE(figuras[1], figuras[0]);
    }

    // The entry names as its pair the last exit a save writes: the one exit of a run whose
    // materials are all in one warehouse, and of a re-save that removes a warehouse's lines and
    // adds others, the last new exit.
    void pareja_de_la_entrada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 3);
        p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 0.5, x.a}, {QStringLiteral("HAR"), QStringLiteral("Harina"), 1.5, x.a}};
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        QCOMPARE(salidas(r.mi_id), 1);
        QCOMPARE(p.materiales[0].mi_id, p.materiales[1].mi_id);
        QCOMPARE(pareja(r.mi_id, x.a), (std::pair<int, int>{p.materiales[0].mi_id, x.a}));

        ProduccionDiaria q = corrida(x, 2);
        q.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 0.5, x.a},
                        {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.25, x.b},
                        {QStringLiteral("SAL"), QStringLiteral("Sal"), 0.75, x.c}};
        const ResultadoProduccion s = guardar_produccion_diaria(q);
        QCOMPARE(salidas(s.mi_id), 3);
        QCOMPARE(pareja(s.mi_id, x.a), (std::pair<int, int>{q.materiales[2].mi_id, x.c}));
        // the line of the second warehouse removed, new ones in the first and second
        q.eliminados = {q.materiales[1].mid_id};
        q.materiales.erase(q.materiales.begin() + 1);
        q.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 0.5, x.b});
        q.materiales.push_back({QStringLiteral("HAR"), QStringLiteral("Harina"), 0.25, x.a});
        guardar_produccion_diaria(q);
        QCOMPARE(salidas(s.mi_id), 5);
        QVERIFY(q.materiales[2].mi_id != q.materiales[3].mi_id);
        QCOMPARE(pareja(s.mi_id, x.a), (std::pair<int, int>{q.materiales[3].mi_id, x.a}));
        for (const MaterialProduccion& m : q.materiales)
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id = ? AND mid_id_mov = ? AND mid_cod_alm = ?"),
                                 {m.mid_id, m.mi_id, m.almacen}),
                     1);
        // the first run is left as it was
        QCOMPARE(pareja(r.mi_id, x.a), (std::pair<int, int>{p.materiales[0].mi_id, x.a}));
    }

    // Every header of a run, new or saved again, carries the address and phones of the run's
    // worker as the header writer gives them (the company's option, else the worker's own, empty
    // for a worker that does not exist), and the entry its times beside its pair, new and saved
    // again with other times.
    void direccion_y_horas_de_los_encabezados() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE trabajador SET direccion = 'Calle 3', telefono_1 = '0212', telefono_2 = NULL WHERE id_trabajador = 5"));
        c.ejecutar(QStringLiteral("UPDATE trabajador SET direccion = 'Av. Ñ', telefono_1 = '1', telefono_2 = '2' WHERE id_trabajador = 6"));
        // the headers of the run whose entry is `entrada`: address and phones, in their order
        const auto encabezados = [&](int entrada) {
            QStringList r;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT mi_dir, mi_tel FROM enc_mov_inv WHERE (mi_id = ? AND mi_tipo_mov = 1) OR mi_id_rel = ? "
                                    "ORDER BY mi_id, mi_cod_alm"),
                     {entrada, entrada});
            for (; !rs.eof(); rs.siguiente()) r << rs.texto(QStringLiteral("mi_dir")) + u'|' + rs.texto(QStringLiteral("mi_tel"));
            return r;
        };
        const struct {
            int dir_emp, trabajador;
            QString esperado;
        } casos[] = {{0, 5, QStringLiteral("Calle 3|0212 / ")}, {-1, 5, QStringLiteral("N/A|N/A / N/A")}, {0, 77, QStringLiteral("|")}};
        for (const auto& k : casos) {
            c.ejecutar(QStringLiteral("UPDATE empresa SET dir_emp = ?"), {k.dir_emp});
            ProduccionDiaria p = corrida(x, 2);
            p.trabajador = k.trabajador;
            p.maquina = 1;
            p.fecha_fin = kDia.addDays(1);
            const ResultadoProduccion r = guardar_produccion_diaria(p);
            QCOMPARE(encabezados(r.mi_id), QStringList(3, k.esperado));
            // the entry's times, machine, end date and rest, then its pair
            const auto horas = [&] {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT mi_hini, mi_hfin, mi_maq, mi_ffin, mi_horad, mi_id_rel, mi_cod_alm_rel FROM enc_mov_inv "
                                        "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                         {r.mi_id, x.a});
                return QStringList{rs.texto(QStringLiteral("mi_hini")).left(5), rs.texto(QStringLiteral("mi_hfin")).left(5),
                                   rs.texto(QStringLiteral("mi_maq")), rs.fecha(QStringLiteral("mi_ffin")).toString(Qt::ISODate),
                                   QString::number(rs.doble(QStringLiteral("mi_horad"))), rs.texto(QStringLiteral("mi_id_rel")),
                                   rs.texto(QStringLiteral("mi_cod_alm_rel"))};
            };
            QCOMPARE(horas(), (QStringList{QStringLiteral("07:00"), QStringLiteral("15:30"), QStringLiteral("1"), kDia.addDays(1).toString(Qt::ISODate),
                                           QStringLiteral("0"), QString::number(p.materiales[1].mi_id), QString::number(x.b)}));
            // saved again by the other worker, with other times, no machine nor end date, and a
            // new line in a third warehouse
            p.trabajador = 6;
            p.hora_inicio = QTime(6, 15);
            p.hora_fin = QTime(14, 45);
            p.horas_descanso = 0.5;
            p.maquina = 0;
            p.fecha_fin = QDate();
            p.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 0.5, x.c});
            guardar_produccion_diaria(p);
            QCOMPARE(horas(), (QStringList{QStringLiteral("06:15"), QStringLiteral("14:45"), QString(), QString(), QStringLiteral("0.5"),
                                           QString::number(p.materiales[3].mi_id), QString::number(x.c)}));
            // (the entry rewritten, the exits saved before as first written, and the new exit)
            const QString otro = k.dir_emp != 0 ? k.esperado : QStringLiteral("Av. Ñ|1 / 2");
            QCOMPARE(encabezados(r.mi_id), (QStringList{otro, k.esperado, k.esperado, otro}));
            QCOMPARE(pareja(r.mi_id, x.a), (std::pair<int, int>{p.materiales[3].mi_id, x.c}));
        }
    }

    // A saved run saved again on another day (in the next month) with another worker, department,
    // task and comment moves its entry there; its consumption exits keep their headers as first
    // written (day, worker, department, task, comment and address), each saved line rewritten in
    // its own exit, and a material row added becomes a new exit on the new day. The stock at each
    // date (line by line and over the monthly balances built before the move) follows the
    // headers. A continuous production's later consumption linked to the run keeps its own day. A
    // re-save that fails leaves the run as it was, headers and lines.
    void corrida_movida_de_dia() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        const QDate nuevo(2026, 5, 4), fin_abril(2026, 4, 30);
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        // (a later consumption of the run, as the continuous production writes it)
        RegistroDiario diario;
        diario.fecha = kDia.addDays(2);
        diario.trabajador = 5;
        diario.dpto = 1;
        diario.tarea = 1;
        diario.continua_id = r.mi_id;
        diario.continua_almacen = x.a;
        diario.componentes = {{QStringLiteral("SAL"), QStringLiteral("Sal"), 2, 0, false, x.c, 0, 0}};
        const std::vector<int> registros = guardar_registro_diario(diario);
        QCOMPARE(int(registros.size()), 1);
        // the headers of the run's movements, the columns named joined by '|' (`recetas`: only the
        // run's own consumption among the exits); by default direction, date, worker, department,
        // task and comment
        const auto encabezados = [&](const QStringList& columnas = {QStringLiteral("mi_tipo_mov"), QStringLiteral("mi_fecha"),
                                                                   QStringLiteral("mi_id_trab"), QStringLiteral("mi_dpto"),
                                                                   QStringLiteral("mi_tarea"), QStringLiteral("mi_comentario")},
                                     bool recetas = false) {
            QStringList filas;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT %1 FROM enc_mov_inv WHERE (mi_id = ? AND mi_tipo_mov = 1) OR (mi_id_rel = ? AND mi_tipo_mov = -1%2) "
                                    "ORDER BY mi_id, mi_cod_alm")
                         .arg(columnas.join(u','), recetas ? QStringLiteral(" AND mi_receta <> 0") : QString()),
                     {r.mi_id, r.mi_id});
            for (; !rs.eof(); rs.siguiente()) {
                QStringList f;
                for (const QString& k : columnas)
                    f << (k == QLatin1String("mi_fecha") ? rs.fecha(k).toString(Qt::ISODate) : rs.texto(k));
                filas << f.join(u'|');
            }
            return filas;
        };
        // the lines' days: each consumption line with the date of the header it stands in
        const auto dias_de_lineas = [&] {
            QStringList filas;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT d.mid_id, m.mi_fecha FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov "
                                    "AND m.mi_cod_alm = d.mid_cod_alm AND m.mi_tipo_mov = d.mid_tipo_mov "
                                    "WHERE m.mi_id_rel = ? AND m.mi_receta <> 0 ORDER BY d.mid_id"),
                     {r.mi_id});
            for (; !rs.eof(); rs.siguiente()) filas << rs.fecha(QStringLiteral("mi_fecha")).toString(Qt::ISODate);
            return filas;
        };
        const QString dia = kDia.toString(Qt::ISODate), otro_dia = nuevo.toString(Qt::ISODate);
        const QString orden = QStringLiteral("Producción asociada a la orden número %1").arg(x.orden);
        const QString registro = QStringLiteral("-1|%1|5|1|1|Producción diaria ").arg(kDia.addDays(2).toString(Qt::ISODate));
        QCOMPARE(encabezados(), (QStringList{QStringLiteral("1|%1|5|1|1|%2").arg(dia, orden), QStringLiteral("-1|%1|5|1|1|%2").arg(dia, orden),
                                             QStringLiteral("-1|%1|5|1|1|%2").arg(dia, orden), registro}));
        // The month of the run and the one after have their balances built before the move.
        FiltroExistencias todos;
        todos.fecha = nuevo;
        todos.por_almacen = true;
        QCOMPARE(existencias_a_fecha(todos).existencia(QStringLiteral("HAR"), x.a), 6.0);
        const auto existencias = [&](const QDate& fecha) {
            FiltroExistencias f = todos;
            f.fecha = fecha;
            const ExistenciasFecha g = existencias_a_fecha(f);
            QList<double> r;
            for (const auto& [codigo, almacen] : {std::pair{QStringLiteral("HAR"), x.a}, {QStringLiteral("SAL"), x.b},
                                                  {QStringLiteral("SAL"), x.c}, {QStringLiteral("PT"), x.a}}) {
                const double una = existencia_articulo_a_fecha(codigo, fecha, almacen);
                if (una != g.existencia(codigo, almacen)) return QList<double>{-1, una, g.existencia(codigo, almacen)};
                r << una;
            }
            return r;
        };
        QCOMPARE(existencias(kDia), (QList<double>{6, 9, 10, 4}));

        // Saved again on another day by another worker, with another department, task and comment
        // and a new material row in a third warehouse.
        ProduccionDiaria q;
        QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, q));
        QCOMPARE(int(q.materiales.size()), 4);  // the later consumption's line among them
        q.fecha = nuevo;
        q.trabajador = 6;
        q.dpto = 2;
        q.tarea = 3;
        q.observacion = QStringLiteral("Turno de mayo");
        q.operadores = {{6, 1, 8}};
        q.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 0.5, x.c});
        guardar_produccion_diaria(q);
        // (the entry and the new exit on the new day, the saved exits and their lines where they
        // were first written, the later consumption where it was)
        const auto en_el_dia_nuevo = [&] {
            const QString primero = QStringLiteral("-1|%1|5|1|1|%2").arg(dia, orden);
            const QString turno = QStringLiteral("-1|%1|6|2|3|Turno de mayo").arg(otro_dia);
            QCOMPARE(encabezados(), (QStringList{turno.mid(1), primero, primero, registro, turno}));
            QCOMPARE(dias_de_lineas(), (QStringList{dia, dia, dia, otro_dia}));
            QCOMPARE(existencias(kDia), (QList<double>{6, 9, 10, 0}));
            QCOMPARE(existencias(nuevo), (QList<double>{6, 9, 7.5, 4}));
        };
        en_el_dia_nuevo();
        QCOMPARE(existencias(fin_abril), (QList<double>{6, 9, 8, 0}));
        QCOMPARE(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'SAL'")).toDouble(), 16.5);

        // Saved again on the same day with the comment changed only in letter case, then only by
        // a trailing blank, then with the worker's address changed only in letter case, then back:
        // the entry takes each, letter for letter; the exits keep what they were written with.
        const QStringList salidas_antes = encabezados({QStringLiteral("mi_comentario"), QStringLiteral("mi_dir")}, true).mid(1);
        QCOMPARE(salidas_antes.size(), 3);
        for (const auto& [comentario, direccion] : {std::pair{QStringLiteral("TURNO DE MAYO"), QStringLiteral("Calle 9")},
                                                    {QStringLiteral("TURNO DE MAYO "), QStringLiteral("Calle 9")},
                                                    {QStringLiteral("TURNO DE MAYO "), QStringLiteral("CALLE 9")},
                                                    {QStringLiteral("Turno de mayo"), QStringLiteral("CALLE 9")}}) {
            conexion().ejecutar(QStringLiteral("UPDATE trabajador SET direccion = ? WHERE id_trabajador = 6"), {direccion});
            ProduccionDiaria otra;
            QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, otra));
            otra.observacion = comentario;
            guardar_produccion_diaria(otra);
            QCOMPARE(encabezados({QStringLiteral("mi_comentario"), QStringLiteral("mi_dir")}, true),
                     QStringList{comentario + u'|' + direccion} + salidas_antes);
        }

        // A re-save back to the former day that the stock engine refuses (a row in a warehouse
        // without a location to take it from) leaves the run as it was, headers and lines.
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Vacío', 0)"));
        const int sin_ubicacion = static_cast<int>(conexion().ultimo_id());
        ProduccionDiaria fallida;
        QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, fallida));
        fallida.fecha = kDia;
        fallida.trabajador = 5;
        fallida.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 1, sin_ubicacion});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_diaria(fallida));
        en_el_dia_nuevo();
    }

    // A re-save leaves the stored operators as they are only when they are the run's, row for
    // row: each change of a worker, an activity or hours, a removed or an added operator, or none
    // left, is written; a deleted run's operators under a new run's number go.
    // "..." of a saved run opens the real operators dialog on the run's stored operators (a
    // worker that no longer exists left out); when they cannot be read, the warning and no dialog.
    void operadores_de_la_corrida_guardada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 4);
        p.operadores = {{5, 1, 8}, {6, 2, 4.5}};
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        conexion().ejecutar(QStringLiteral("DELETE FROM trabajador WHERE id_trabajador = 6"));
        registrar_formulario(QStringLiteral("FrmOperPd"), [] { return new FrmOperPd; });
        traspaso().movimiento_inventario_id = r.mi_id;
        traspaso().almacen_actual = x.a;
        FrmProDia f;
        f.cargar();
        produccion_operaciones() = {{7, 1, 1}};  // what another run left
        QStringList lista;
        guion().responder_modal(
            [&lista](QDialog& d) {
                const QTreeWidget* l = d.findChild<QTreeWidget*>(QStringLiteral("Lista"));
                for (int i = 0; i < l->topLevelItemCount(); ++i)
                    lista << l->topLevelItem(i)->text(0) + QLatin1Char('/') + l->topLevelItem(i)->text(3);
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmOperPd"));
        f.cmdOpe->click();
        guion().verificar();
        QCOMPARE(lista, (QStringList{QStringLiteral("(Nuevo)/"), QStringLiteral("5/8")}));

        conexion().ejecutar(QStringLiteral("ALTER TABLE oper_prod RENAME TO oper_prod_aparte"));
        guion().esperar_mensaje();
        f.cmdOpe->click();
        guion().verificar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE oper_prod_aparte RENAME TO oper_prod"));
    }

    void operadores_al_guardar_de_nuevo() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        const auto guardados = [&](int entrada) {
            QStringList filas;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT opp_trab, opp_act, opp_hora FROM oper_prod WHERE opp_mov = ? AND opp_alm = ? ORDER BY opp_trab"),
                     {entrada, x.a});
            for (; !rs.eof(); rs.siguiente())
                filas << QStringLiteral("%1/%2/%3").arg(rs.entero(QStringLiteral("opp_trab"))).arg(rs.entero(QStringLiteral("opp_act")))
                             .arg(rs.doble(QStringLiteral("opp_hora")));
            return filas;
        };
        const struct {
            const char* caso;
            std::vector<OperadorProduccion> operadores;
            QStringList esperados;
        } casos[] = {
            {"los mismos", {{5, 1, 8}, {6, 2, 4.5}}, {QStringLiteral("5/1/8"), QStringLiteral("6/2/4.5")}},
            {"los mismos en otro orden", {{6, 2, 4.5}, {5, 1, 8}}, {QStringLiteral("5/1/8"), QStringLiteral("6/2/4.5")}},
            {"otras horas", {{5, 1, 7.5}, {6, 2, 4.5}}, {QStringLiteral("5/1/7.5"), QStringLiteral("6/2/4.5")}},
            {"otra actividad", {{5, 3, 7.5}, {6, 2, 4.5}}, {QStringLiteral("5/3/7.5"), QStringLiteral("6/2/4.5")}},
            {"uno menos", {{6, 2, 4.5}}, {QStringLiteral("6/2/4.5")}},
            {"otro trabajador", {{5, 2, 4.5}}, {QStringLiteral("5/2/4.5")}},
            {"uno más", {{5, 2, 4.5}, {6, 1, 1.25}}, {QStringLiteral("5/2/4.5"), QStringLiteral("6/1/1.25")}},
            {"ninguno", {}, {}},
        };
        for (const auto& k : casos) {
            ProduccionDiaria q;
            QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, q));
            q.operadores = k.operadores;
            guardar_produccion_diaria(q);
            QVERIFY2(guardados(r.mi_id) == k.esperados, k.caso);
        }
        // A deleted run's operators stand under the number a new run takes.
        conexion().ejecutar(QStringLiteral("INSERT INTO oper_prod (opp_trab, opp_mov, opp_alm, opp_act, opp_hora) VALUES (6, ?, ?, 9, 1)"),
                            {r.mi_id + 3, x.a});
        ProduccionDiaria nueva = corrida(x, 2);
        nueva.operadores = {{5, 1, 8}};
        const ResultadoProduccion n = guardar_produccion_diaria(nueva);
        QCOMPARE(n.mi_id, r.mi_id + 3);
        QCOMPARE(guardados(n.mi_id), QStringList{QStringLiteral("5/1/8")});
    }

    // On a server a save's lines wait and go out together, the product line among them, with the
    // product's figures read with the materials'; on SQLite the new exits take the stored averages
    // of their articles read at once: the rows, stock, costs and averages are those of
    // the same save written line by line (as it runs inside a batch of the stock engine), for a
    // product with priced entries before and on the day that also consumes itself, a material
    // without any priced entry, a code in other capitals than its article's and several operators; and then a re-save that removes a line and
    // adds one. The product's cost before the run comes from the figures the save's batch keeps
    // (a new run): so too for a product with stock before the day but no priced entry on or
    // before it, whose cost is rebuilt.
    void corrida_junta_como_linea_a_linea_data() {
        QTest::addColumn<int>("historia");
        // (the quantities of a material under two spellings: whole ones keep its figures for both)
        QTest::addColumn<double>("sal");
        QTest::addColumn<double>("sal_minusculas");
        // (the flour twice, its first line changed by the re-save, which keeps the saved line of
        // the yeast, without a priced entry, and adds another one: the product's line goes)
        QTest::addColumn<bool>("repetido");
        QTest::newRow("entradas antes y en el dia") << 0 << 0.1 << 0.15 << false;
        QTest::newRow("existencia sin precio, entrada despues del dia") << 1 << 0.1 << 0.15 << false;
        QTest::newRow("existencia sin precio") << 2 << 0.1 << 0.15 << false;
        QTest::newRow("dos grafias en cantidades enteras") << 0 << 1.0 << 2.0 << false;
        QTest::newRow("dos grafias, la segunda fraccionaria") << 2 << 3.0 << 0.15 << false;
        QTest::newRow("material dos veces, guardado sin precio") << 0 << 0.1 << 0.15 << true;
        QTest::newRow("material dos veces, existencia sin precio") << 2 << 3.0 << 0.15 << true;
    }
    void corrida_junta_como_linea_a_linea() {
        QFETCH(int, historia);
        QFETCH(double, sal);
        QFETCH(double, sal_minusculas);
        QFETCH(bool, repetido);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        articulo_prod(QStringLiteral("LEV"), QStringLiteral("Levadura"), x.a);
        if (historia == 0) {
            movimiento_prod(x.a, 1, kDia.addDays(-3), QStringLiteral("PT"), 4, 2.25);
            movimiento_prod(x.a, 1, kDia, QStringLiteral("PT"), 1.5, 3.1);
        } else {
            // (stock before the day without a price, whose cost the lookup rebuilds)
            movimiento_prod(x.a, 1, kDia.addDays(-3), QStringLiteral("PT"), 6, 0);
            if (historia == 1) movimiento_prod(x.a, 1, kDia.addDays(2), QStringLiteral("PT"), 4, 2.25);
        }
        movimiento_prod(x.b, 1, kDia.addDays(-1), QStringLiteral("LEV"), 2.5, 0);
        Conexion& c = conexion();
        // every row the save writes, the lines' ids by their order only (a rolled back server
        // does not give its numbers again)
        const auto filas = [&] {
            QStringList r;
            for (const char* sql : {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm, mi_tipo_mov",
                                    "SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo",
                                    "SELECT * FROM oper_prod ORDER BY opp_mov, opp_trab"}) {
                Recordset rs;
                rs.abrir(QLatin1String(sql));
                for (; !rs.eof(); rs.siguiente()) {
                    QString fila;
                    for (int i = 0; i < rs.cantidad_campos(); ++i) {
                        if (rs.nombre_campo(i).compare(QLatin1String("mid_id"), Qt::CaseInsensitive) == 0) continue;
                        const QVariant v = rs.campo(i);
                        fila += (v.isNull() ? QStringLiteral("<nulo>")
                                 : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                                                    : v.toString()) +
                                QLatin1Char('|');
                    }
                    r << fila;
                }
            }
            return r;
        };
        // (with the rows after the first save too: the re-save rewrites the product's figures)
        const auto guardar = [&](std::vector<int>* ids, QStringList* primera) {
            ProduccionDiaria p = corrida(x, 2.5);
            p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 0.3, x.a},
                            {QStringLiteral("PT"), QStringLiteral("Pan"), 0.2, x.a},
                            {QStringLiteral("LEV"), QStringLiteral("Levadura"), 0.7, x.b},
                            {QStringLiteral("SAL"), QStringLiteral("Sal"), sal, x.c},
                            {QStringLiteral("sal"), QStringLiteral("sal en minúsculas"), sal_minusculas, x.b}};
            if (repetido) p.materiales.push_back({QStringLiteral("HAR"), QStringLiteral("Harina otra vez"), 0.35, x.a});
            p.operadores = {{5, 1, 8}, {6, 2, 4.5}};
            const ResultadoProduccion r = guardar_produccion_diaria(p);
            *primera = filas();
            ids->push_back(r.mid_id);
            for (const MaterialProduccion& m : p.materiales) ids->push_back(m.mid_id);
            const size_t quitado = repetido ? 1 : 2;
            p.eliminados = {p.materiales[quitado].mid_id};
            p.materiales.erase(p.materiales.begin() + qsizetype(quitado));
            p.materiales[0].cantidad = 0.45;
            p.materiales.push_back({QStringLiteral("LEV"), QStringLiteral("Levadura"), 0.25, x.c});
            p.operadores = {{6, 2, 3}};
            guardar_produccion_diaria(p);
            for (const MaterialProduccion& m : p.materiales) ids->push_back(m.mid_id);
        };
        QStringList linea_a_linea, primera_linea_a_linea;
        std::vector<int> ids_linea_a_linea;
        {
            Transaccion t(c);  // rolled back
            {
                LoteMovimientos otro;
                guardar(&ids_linea_a_linea, &primera_linea_a_linea);
            }
            linea_a_linea = filas();
        }
        LoteMovimientos::olvidar();
        std::vector<int> ids;
        QStringList primera;
        guardar(&ids, &primera);
        QCOMPARE(primera, primera_linea_a_linea);
        const QStringList juntas = filas();
        QCOMPARE(juntas.size(), linea_a_linea.size());
        for (qsizetype i = 0; i < juntas.size(); ++i) QCOMPARE(juntas[i], linea_a_linea[i]);
        // each row's line is the one the save wrote for it, in the same order as line by line
        QCOMPARE(ids.size(), ids_linea_a_linea.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            QVERIFY(ids[i] > 0);
            for (size_t j = 0; j < i; ++j) QCOMPARE(ids[i] > ids[j], ids_linea_a_linea[i] > ids_linea_a_linea[j]);
        }
    }

    // A run read back gives its operators, and apart those whose worker exists, which the window
    // keeps for its save (as cargar_operadores_movimiento gives them); and its order's formula
    // with the fixed flags of its lines, none for a formula that does not exist.
    void operadores_y_formula_de_la_corrida_leida() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("UPDATE rencomponente SET ren_fijo = -1 WHERE ren_art = 'HAR'"));
        ProduccionDiaria p = corrida(x, 4);
        p.operadores = {{77, 3, 1.25}, {5, 1, 8}, {6, 2, 4.5}};  // 77: no such worker
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        const auto trabajadores = [](const std::vector<OperadorProduccion>& v) {
            QList<int> t;
            for (const OperadorProduccion& o : v) t << o.trabajador;
            return t;
        };
        ProduccionDiaria leida;
        QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, leida));
        QCOMPARE(trabajadores(leida.operadores), QList<int>({5, 6, 77}));
        QCOMPARE(trabajadores(leida.operadores_con_trabajador), QList<int>({5, 6}));
        QCOMPARE(trabajadores(leida.operadores_con_trabajador), trabajadores(cargar_operadores_movimiento(r.mi_id, x.a)));
        QCOMPARE(leida.operadores_con_trabajador[1].horas, 4.5);
        QCOMPARE(leida.formula_orden, buscar_batch_orden_produccion(x.orden));
        QCOMPARE(leida.materiales[0].fijo, true);
        {
            traspaso().movimiento_inventario_id = r.mi_id;
            traspaso().almacen_actual = x.a;
            FrmProDia f;
            f.cargar();
            QCOMPARE(trabajadores(produccion_operaciones()), QList<int>({5, 6}));
        }
        // the order's formula gone: its number still, no line fixed
        conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_batch = 999 WHERE op_id = ?"), {x.orden});
        QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, leida));
        QCOMPARE(leida.formula_orden, 999);
        for (const MaterialProduccion& m : leida.materiales) QVERIFY(!m.fijo);
    }

    // A run opened by its entry reads its operator's name with it: the name the operator's box
    // gives for that number (a name with spaces around it and no surname, a worker that does not
    // exist, no worker at all, shown as its number 0).
    void trabajador_de_la_corrida_leida() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (8, ' Luis ', NULL)"));
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        struct Caso {
            QVariant trabajador;
            QString codigo, nombre;
        };
        for (const Caso& k : {Caso{5, QStringLiteral("5"), QStringLiteral("Ana Pérez")}, Caso{8, QStringLiteral("8"), QStringLiteral("Luis ")},
                              Caso{77, QStringLiteral("77"), QString()}, Caso{QVariant(), QStringLiteral("0"), QString()},
                              Caso{0, QStringLiteral("0"), QString()}}) {
            conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                                {k.trabajador, r.mi_id, x.a});
            traspaso().movimiento_inventario_id = r.mi_id;
            traspaso().almacen_actual = x.a;
            FrmProDia f;
            f.cargar();
            QCOMPARE(f.txtCodTrab->text(), k.codigo);
            QCOMPARE(f.txtNombre->text(), k.nombre);
            QCOMPARE(f.txtNombre->text(), buscar_trabajador_produccion(k.codigo).nombre);
        }
    }

    void material_quitado_sale_con_el_guardado() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("UPDATE rencomponente SET ren_fijo = -1 WHERE ren_art = 'HAR'"));
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 9.0);
        ProduccionDiaria leida;
        QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, leida));
        QList<bool> fijos;
        for (const MaterialProduccion& m : leida.materiales) fijos << m.fijo;
        QCOMPARE(fijos, QList<bool>({true, true, false}));  // the fixed flag of the order's formula

        // The salt line removed: deleted by the save, its stock back, the product's cost without it;
        // a line id of another run is ignored.
        const int sal = p.materiales[1].mid_id;
        p.eliminados = {sal, r.mid_id};
        p.materiales.erase(p.materiales.begin() + 1);
        const ResultadoProduccion r2 = guardar_produccion_diaria(p);
        QVERIFY(p.eliminados.empty());
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id = ?"), {sal}), 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id = ?"), {r.mid_id}), 1);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 10.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'SAL'")), 20);
        QCOMPARE(r2.costo_materiales, 3 * 2 + 1 * 2.0);
        QVERIFY(cargar_produccion_diaria(r.mi_id, x.a, leida));
        QCOMPARE(int(leida.materiales.size()), 2);
    }

    // The warehouse cells of a saved run: the production warehouse named as the rows' choices name
    // it, the others read apart; every row offers the production warehouses.
    // A material whose stock is summed from fractional lines (0,1 + 2,05 + 2,8: a residue below
    // the 4,95 shown): a run consuming 4,95 of it is not short, 0,00001 more is.
    void materiales_de_existencia_fraccionaria() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        articulo_prod(QStringLiteral("FRA"), QStringLiteral("Recorte"), x.a);
        for (double q : {0.1, 2.05, 2.8}) movimiento_prod(x.a, 1, kDia.addDays(-2), QStringLiteral("FRA"), q, 5);
        ProduccionDiaria p = corrida(x, 4);
        p.materiales = {{QStringLiteral("FRA"), QStringLiteral("Recorte"), 4.95, x.a}, {QStringLiteral("HAR"), QStringLiteral("Harina"), 10, x.a}};
        QCOMPARE(validar_inventario_produccion(p), QString());
        p.materiales[0].cantidad = 4.95001;
        p.materiales[1].cantidad = 10.00001;
        QCOMPARE(validar_inventario_produccion(p), QStringLiteral("Recorte\nHarina\n"));
    }

    void almacenes_de_los_materiales() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("UPDATE ubicacion SET produccion = -1 WHERE id_almacen = ?"), {x.a});
        ProduccionDiaria p = corrida(x, 4);
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        traspaso().movimiento_inventario_id = r.mi_id;
        traspaso().almacen_actual = x.a;
        // (a user of a branch is offered its branch's production warehouses only; the rows' names
        // do not depend on it)
        conexion().ejecutar(QStringLiteral("UPDATE alm_art SET campus = 7 WHERE id_alm = ?"), {x.a});
        for (const auto& [sede, lista] : {std::pair{0, QStringLiteral("\tPlanta\t")}, std::pair{7, QStringLiteral("\tPlanta\t")},
                                          std::pair{8, QStringLiteral("\t")}}) {
            sesion().usuario_sede = sede;
            FrmProDia f;
            f.cargar();
            const Hoja& h = f.grilla();
            QCOMPARE(h.filas(), 3);
            QStringList nombres;
            QList<int> ids;
            for (int fila = 1; fila <= h.filas(); ++fila) {
                nombres << h.texto(3, fila);
                ids << int(h.numero(5, fila));
                QCOMPARE(h.lista(3, fila), lista);
            }
            QCOMPARE(nombres, (QStringList{QStringLiteral("Planta"), QStringLiteral("Planta"), QStringLiteral("Depósito")}));
            QCOMPARE(ids, (QList<int>{x.a, x.a, x.b}));
        }
        sesion().usuario_sede = 0;
    }

    void grilla_de_materiales() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Horneado', 2)"));
        const int dpto = contar_prod(QStringLiteral("SELECT MAX(dpt_id) FROM dpto"));
        const int tarea = contar_prod(QStringLiteral("SELECT MAX(cla_id) FROM clasificacion"));
        conexion().ejecutar(QStringLiteral("UPDATE rencomponente SET ren_fijo = -1 WHERE ren_art = 'HAR'"));
        ProduccionDiaria p = corrida(x, 4);
        p.dpto = dpto;
        p.tarea = tarea;
        const ResultadoProduccion r = guardar_produccion_diaria(p);
        traspaso().movimiento_inventario_id = r.mi_id;
        traspaso().almacen_actual = x.a;
        FrmProDia f;
        f.cargar();
        Hoja& h = f.grilla();
        QCOMPARE(h.filas(), 3);
        QCOMPARE(h.texto(3, 3), QStringLiteral("Depósito"));
        QVERIFY(h.dato(10, 1).toBool());
        const auto ir = [&](int fila, int columna) { f.fpDetalles->setCurrentIndex(f.fpDetalles->modelo()->index(fila - 1, columna - 1)); };

        // A fixed row stays; "Merma" of the last row with a code adds a row; F1 on it asks for a code.
        ir(1, 2);
        guion().esperar_mensaje(QStringLiteral("El producto está bloqueado no se puede eliminar"));
        QTest::keyClick(f.fpDetalles, Qt::Key_Delete);
        QCOMPARE(h.filas(), 3);
        // Down and Enter in "Merma" of a row above the last move on, adding nothing.
        ir(1, 9);
        QTest::keyClick(f.fpDetalles, Qt::Key_Down);
        QCOMPARE(f.fpDetalles->currentIndex().row(), 1);
        QTest::keyClick(f.fpDetalles, Qt::Key_Return);
        QCOMPARE(f.fpDetalles->currentIndex().row(), 2);
        QCOMPARE(f.fpDetalles->currentIndex().column(), 0);
        QCOMPARE(h.filas(), 3);
        ir(3, 9);
        QTest::keyClick(f.fpDetalles, Qt::Key_Return);
        QCOMPARE(h.filas(), 4);
        QCOMPARE(f.fpDetalles->currentIndex().row(), 3);
        guion().esperar_mensaje(QStringLiteral("Debe especificar un producto para continuar"));
        QTest::keyClick(f.fpDetalles, Qt::Key_F1);
        // leaving the empty code for the row above, by a click, brings the cell back to it
        ir(3, 1);
        QCoreApplication::processEvents();
        QCOMPARE(f.fpDetalles->currentIndex().row(), 3);
        QCOMPARE(f.fpDetalles->currentIndex().column(), 0);
        // Up drops the empty last row, the cell not brought back to it
        QTest::keyClick(f.fpDetalles, Qt::Key_Up);
        QCoreApplication::processEvents();
        QCOMPARE(h.filas(), 3);

        // Enter in a typed code: the article with its default warehouse; leaving the warehouse cell
        // with a text that names none clears the id.
        ir(3, 9);
        QTest::keyClick(f.fpDetalles, Qt::Key_Down);
        ir(4, 1);
        // typed in the cell's editor, as the user does
        f.fpDetalles->edit(f.fpDetalles->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) editor = f.fpDetalles->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("SAL"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(h.texto(1, 4), QStringLiteral("SAL"));
        QCOMPARE(h.texto(2, 4), QStringLiteral("Sal"));
        QCOMPARE(h.texto(3, 4), QStringLiteral("Depósito"));
        QCOMPARE(int(h.numero(5, 4)), x.b);
        h.escribir_texto(3, 4, QStringLiteral("Frío"));
        ir(4, 3);
        ir(4, 4);
        QCOMPARE(int(h.numero(5, 4)), x.c);
        h.escribir_texto(3, 4, QStringLiteral("Ninguno"));
        ir(4, 3);
        ir(4, 4);
        QCOMPARE(int(h.numero(5, 4)), 0);
        h.escribir_texto(3, 4, QStringLiteral("Frío"));
        ir(4, 3);
        ir(4, 4);
        h.escribir_numero(4, 4, 2);

        // F1 edits the lot and expiry of the row through the article details window, which opens
        // with no alert days of its own (not those another window left).
        registrar_formularios_maestros();
        traspaso().recordatorio_renglon = 9;
        QString articulo, alerta;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& a = dynamic_cast<FrmArtDeta&>(d);
                articulo = a.celda(FrmArtDeta::Codigo);
                alerta = a.celda(FrmArtDeta::Recordatorio);
                a.fijar_celda(FrmArtDeta::Lote, QStringLiteral("L9"));
                a.fijar_celda(FrmArtDeta::Vencimiento, QStringLiteral("31/01/2027"));
                a.cmdAdd->click();
                return a.result();
            },
            QStringLiteral("FrmArtDeta"));
        QTest::keyClick(f.fpDetalles, Qt::Key_F1);
        QCOMPARE(articulo, QStringLiteral("SAL"));
        QCOMPARE(alerta, QStringLiteral("0"));
        QCOMPARE(h.texto(11, 4), QStringLiteral("L9"));

        // The saved salt row of Depósito removed: the save deletes it, the new row goes out of Frío.
        ir(3, 2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el componente?"));
        QTest::keyClick(f.fpDetalles, Qt::Key_Delete);
        QCOMPARE(h.filas(), 3);
        QCOMPARE(h.texto(11, 3), QStringLiteral("L9"));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 9.0);  // not before the save
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.guardar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 10.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.c), 8.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT d.mid_nro_lote FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov "
                                           "AND m.mi_cod_alm = d.mid_cod_alm AND m.mi_tipo_mov = d.mid_tipo_mov "
                                           "WHERE m.mi_id_rel = ? AND d.mid_cod_alm = ?"),
                           {r.mi_id, x.c})
                     .toString(),
                 QStringLiteral("L9"));
    }

    // A run posted over the monthly balances leaves the very figures (to the last bit) of the
    // same run posted with the balances dropped, over the lines alone: months built, an early or
    // a late month changed after the build, a fractional history and a fractional material line,
    // the product's fractional history, a fractional run, and the product also in another
    // warehouse (at another price, one entry unconfirmed), which its stock before the run leaves out.
    void corrida_sobre_saldos_como_sobre_lineas_data() {
        QTest::addColumn<int>("cambiado");       // the month whose exit is annulled after the build (0: none)
        QTest::addColumn<double>("historia_har");  // HAR's February entry
        QTest::addColumn<double>("linea_sal");     // the run's SAL line
        QTest::addColumn<double>("historia_pt");   // PT's February entry
        QTest::addColumn<double>("cantidad");      // the run's quantity
        QTest::addColumn<bool>("otro_almacen");    // PT's entries in the second warehouse
        QTest::addColumn<double>("enero_pt");      // PT's January entry in the run's warehouse (0: none)
        QTest::addColumn<bool>("de_nuevo");        // the run saved again: quantities changed, a line removed, one added
        // (saved again with HAR on both its lines: its first line's quantity changed, its second
        // left as it is, a HAR line added and the SAL line removed instead)
        QTest::addColumn<bool>("dos_de_har");
        QTest::addRow("meses construidos") << 0 << 2.0 << 1.0 << 3.0 << 4.0 << false << 0.0 << false << false;
        QTest::addRow("febrero cambiado") << 2 << 2.0 << 1.0 << 3.0 << 4.0 << false << 0.0 << false << false;
        QTest::addRow("enero cambiado") << 1 << 2.0 << 1.0 << 3.0 << 4.0 << false << 0.0 << false << false;
        QTest::addRow("primer mes cambiado") << 1 << 2.0 << 1.0 << 3.0 << 4.0 << true << 6.0 << false << false;
        QTest::addRow("historia fraccionaria") << 0 << 2.5 << 1.0 << 3.0 << 4.0 << false << 0.0 << false << false;
        QTest::addRow("línea fraccionaria") << 0 << 2.0 << 0.25 << 3.0 << 4.0 << false << 0.0 << false << false;
        QTest::addRow("producto fraccionario") << 0 << 2.0 << 1.0 << 3.5 << 4.0 << false << 0.0 << false << false;
        QTest::addRow("corrida fraccionaria") << 0 << 2.0 << 1.0 << 3.0 << 4.5 << false << 0.0 << false << false;
        QTest::addRow("producto en otro almacén") << 0 << 2.0 << 1.0 << 3.0 << 4.0 << true << 0.0 << false << false;
        QTest::addRow("guardada de nuevo") << 0 << 2.0 << 1.0 << 3.0 << 4.0 << false << 0.0 << true << false;
        QTest::addRow("guardada de nuevo, febrero cambiado") << 2 << 2.0 << 1.0 << 3.0 << 4.0 << true << 6.0 << true << false;
        QTest::addRow("guardada de nuevo, historia fraccionaria") << 0 << 2.5 << 1.0 << 3.0 << 4.0 << false << 0.0 << true << false;
        QTest::addRow("guardada de nuevo, harina en dos renglones") << 0 << 2.0 << 1.0 << 3.0 << 4.0 << false << 0.0 << true << true;
        QTest::addRow("guardada de nuevo, harina en dos renglones, febrero cambiado") << 2 << 2.0 << 1.0 << 3.0 << 4.0 << true << 6.0 << true
                                                                                    << true;
        QTest::addRow("guardada de nuevo, harina en dos renglones, historia fraccionaria") << 0 << 2.5 << 1.0 << 3.0 << 4.0 << false << 0.0
                                                                                          << true << true;
    }
    void corrida_sobre_saldos_como_sobre_lineas() {
        QFETCH(int, cambiado);
        QFETCH(double, historia_har);
        QFETCH(double, linea_sal);
        QFETCH(double, historia_pt);
        QFETCH(double, cantidad);
        QFETCH(bool, otro_almacen);
        QFETCH(double, enero_pt);
        QFETCH(bool, de_nuevo);
        QFETCH(bool, dos_de_har);
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const Base x = base();
        const QStringList articulos{QStringLiteral("PT"), QStringLiteral("HAR"), QStringLiteral("SAL")};
        movimiento_prod(x.a, 1, QDate(2026, 1, 10), QStringLiteral("HAR"), 6, 1.5);
        const int salida_enero = movimiento_prod(x.a, -1, QDate(2026, 1, 20), QStringLiteral("HAR"), 4, 0);
        movimiento_prod(x.a, 1, QDate(2026, 2, 11), QStringLiteral("HAR"), historia_har, 2.5);
        movimiento_prod(x.b, 1, QDate(2026, 1, 12), QStringLiteral("SAL"), 5, 3);
        const int salida_febrero = movimiento_prod(x.b, -1, QDate(2026, 2, 14), QStringLiteral("SAL"), 2, 0);
        movimiento_prod(x.a, 1, QDate(2026, 2, 3), QStringLiteral("PT"), historia_pt, 7);
        if (otro_almacen) {
            movimiento_prod(x.b, 1, QDate(2026, 1, 15), QStringLiteral("PT"), 2, 20);
            const int sin_confirmar = movimiento_prod(x.a, 1, QDate(2026, 3, 2), QStringLiteral("PT"), 5, 30);
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ? AND mi_cod_alm = ?"), {sin_confirmar, x.a});
        }
        if (enero_pt != 0) movimiento_prod(x.a, 1, QDate(2026, 1, 25), QStringLiteral("PT"), enero_pt, 6);
        QVERIFY(preparar_saldos_inventario(kDia).meses >= 2);
        if (cambiado == 1) anular_movimiento(salida_enero, x.a, -1, QStringLiteral("prueba"), QStringLiteral("Planta"));
        if (cambiado == 2) anular_movimiento(salida_febrero, x.b, -1, QStringLiteral("prueba"), QStringLiteral("Depósito"));
        // The product's stock before a run over the balances: the figure of its lines, or none
        // when they are not whole (a month changed since it was built read from its lines).
        const std::optional<double> previa = existencia_almacen_antes_sobre_saldos(QStringLiteral("PT"), kDia, x.a, 0);
        QCOMPARE(previa.has_value(), historia_pt == 3.0);
        if (previa) {
            QCOMPARE(*previa, existencia_antes_de_movimiento(QStringLiteral("PT"), kDia, x.a, 0, {}, 0, 0));
            QCOMPARE(*previa, historia_pt + enero_pt);
        }
        int entrada = 0;
        // (saved again: the product's and the first material's quantities changed, the second
        // HAR line removed and a SAL line of the third warehouse added)
        const double producida = de_nuevo ? cantidad + 1 : cantidad;
        const auto registrar = [&](bool sobre_lineas) {
            ProduccionDiaria p = corrida(x, cantidad);
            p.materiales[1].cantidad = linea_sal;
            const ResultadoProduccion r = guardar_produccion_diaria(p);
            QVERIFY(r.mi_id > 0);
            entrada = r.mi_id;
            if (!de_nuevo) return;
            if (sobre_lineas) descartar_saldos_inventario();
            ProduccionDiaria q;
            QVERIFY(cargar_produccion_diaria(entrada, x.a, q));
            QCOMPARE(q.materiales.size(), size_t(3));
            const auto quitada = std::find_if(q.materiales.begin(), q.materiales.end(), [&](const MaterialProduccion& m) {
                return dos_de_har ? m.codigo == QLatin1String("SAL") : m.codigo == QLatin1String("HAR") && m.cantidad == 1;
            });
            QVERIFY(quitada != q.materiales.end());
            q.eliminados = {quitada->mid_id};
            q.materiales.erase(quitada);
            q.cantidad_real = q.producido = producida;
            QCOMPARE(q.materiales[0].codigo, QStringLiteral("HAR"));
            q.materiales[0].cantidad = 2;
            if (dos_de_har)
                q.materiales.push_back({QStringLiteral("HAR"), QStringLiteral("Harina"), 2, x.a});
            else
                q.materiales.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 2, x.c});
            QCOMPARE(guardar_produccion_diaria(q).mi_id, entrada);
        };
        const QString de_la_corrida = QStringLiteral("(e.mi_id = ? AND e.mi_cod_alm = ? AND e.mi_tipo_mov = 1) OR "
                                               "(e.mi_tipo_mov = -1 AND e.mi_id_rel = ? AND e.mi_cod_alm_rel = ?)");
        // The run's movement lines (article, direction, quantity, price and average), then each
        // article's stored stock and average, to the last bit.
        const auto figuras = [&] {
            const auto exacto = [](double v) { return QString::number(v, 'g', 17); };
            QStringList r;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_tipo_mov, d.mid_cantidad, d.mid_precio, d.mid_precio_prom FROM det_mov_inv d "
                                    "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                    "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE ") +
                         de_la_corrida + QStringLiteral(" ORDER BY d.mid_id"),
                     {entrada, x.a, entrada, x.a});
            for (; !rs.eof(); rs.siguiente()) {
                QStringList campos{a_texto(rs.campo(0))};
                for (int i = 1; i < 5; ++i) campos << exacto(a_doble(rs.campo(i)));
                r << campos.join(QLatin1Char('|'));
            }
            for (const QString& a : articulos)
                r << a + QLatin1Char('|') +
                         exacto(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}).toDouble()) +
                         QLatin1Char('|') + exacto(valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {a}).toDouble());
            return r;
        };
        std::vector<std::pair<double, double>> antes;
        for (const QString& a : articulos)
            antes.emplace_back(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}).toDouble(),
                               valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {a}).toDouble());
        registrar(false);
        const QStringList sobre_saldos = figuras();
        QCOMPARE(sobre_saldos.size(), 7);  // the product, three materials, three articles
        for (const QString& a : articulos)
            QCOMPARE(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}).toDouble(),
                     existencia_total_articulo_a_fecha(a, hoy()));
        // (each consumption line takes its material's stored average, which the run leaves as it was)
        for (qsizetype i = 1; i < articulos.size(); ++i) {
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                                "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_tipo_mov = -1 "
                                                "AND e.mi_id_rel = ? AND d.mid_cod_art = ? AND d.mid_precio_prom = ?"),
                                 {entrada, articulos[i], antes[size_t(i)].second}),
                     dos_de_har ? (articulos[i] == QLatin1String("HAR") ? 3 : 0) : (articulos[i] == QLatin1String("HAR")) != de_nuevo ? 2 : 1);
            QCOMPARE(valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {articulos[i]}).toDouble(),
                     antes[size_t(i)].second);
        }
        // PT: its entries of February (and of the second warehouse) and the run's quantity
        QVERIFY(sobre_saldos[0].startsWith(QStringLiteral("PT|1|") + QString::number(producida, 'g', 17) + QLatin1Char('|')));
        QCOMPARE(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'PT'")).toDouble(),
                 historia_pt + producida + enero_pt + (otro_almacen ? 2 : 0));

        // the same run over the lines alone
        const QVariantList v{entrada, x.a, entrada, x.a};
        c.ejecutar(QStringLiteral("DELETE FROM oper_prod WHERE opp_mov = ? AND opp_alm = ?"), {entrada, x.a});
        std::vector<std::array<int, 3>> cabeceras;
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_tipo_mov FROM enc_mov_inv e WHERE ") + de_la_corrida, v);
            for (; !rs.eof(); rs.siguiente()) cabeceras.push_back({a_entero(rs.campo(0)), a_entero(rs.campo(1)), a_entero(rs.campo(2))});
        }
        QCOMPARE(cabeceras.size(), size_t(de_nuevo ? 4 : 3));
        for (const auto& [id, alm, tipo] : cabeceras) {
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"), {id, alm, tipo});
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"), {id, alm, tipo});
        }
        for (qsizetype i = 0; i < articulos.size(); ++i)
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                       {antes[size_t(i)].first, antes[size_t(i)].second, articulos[i]});
        descartar_saldos_inventario();
        LoteMovimientos::olvidar();
        registrar(true);
        QCOMPARE(figuras(), sobre_saldos);
    }
};

MORVEL_TEST_DB(PruebaProduccionDiaria)
#include "prueba_produccion_diaria.moc"
