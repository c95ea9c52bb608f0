// Continuous production: the daily records of a production saved as one exit per warehouse
// related to it, a stored record corrected (a removed line leaves only at the save), the
// refusals and a failing write that leaves nothing; the production's new cost; the operators.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "production/continuous/frm_continua.h"
#include "production/continuous/produccion_continua.h"
#include "production/celdas_produccion.h"
#include "production/formulas.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 7, 14);

struct Base {
    int a = 0, b = 0, entrada = 0;
};

Base base() {
    Base x;
    x.a = almacen_prod(QStringLiteral("Planta"));
    x.b = almacen_prod(QStringLiteral("Depósito"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), x.a);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), x.a);
    articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), x.b);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    trabajador_prod(6, QStringLiteral("Luis"), QStringLiteral("Rojas"));
    movimiento_prod(x.a, 1, kDia.addDays(-5), QStringLiteral("HAR"), 10, 2);
    movimiento_prod(x.b, 1, kDia.addDays(-5), QStringLiteral("SAL"), 10, 4);
    x.entrada = entrada_produccion(x.a, kDia.addDays(-1), QStringLiteral("PT"), 4, 0);
    return x;
}

RegistroDiario registro(const Base& x) {
    RegistroDiario r;
    r.fecha = kDia;
    r.trabajador = 5;
    r.dpto = 1;
    r.tarea = 1;
    r.continua_id = x.entrada;
    r.continua_almacen = x.a;
    r.componentes = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 3, 0, false, x.a, 0, 0},
                     {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, 0, false, x.b, 0, 0}};
    return r;
}

}  // namespace

class PruebaContinuaProd : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_produccion();
        produccion_operaciones().clear();
        menu_codigo_actual() = QStringLiteral("09.005");  // the forms' menu entry, as it leaves it
    }
    void cleanup() { guion().verificar(); }

    // The production's new cost over consumed lines whose sum the float addition leaves off its
    // five decimals (0.1 + 0.2 is 0.30000000000000004 as a double) is the sum at them on both back
    // ends.
    void costo_nuevo_fraccionario_data() {
        QTest::addColumn<QList<double>>("precios");
        QTest::addColumn<double>("costo");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.3;
        QTest::newRow("10000000,9 en partes") << QList<double>{10000000.2, 0.7} << 10000000.9;
    }
    void costo_nuevo_fraccionario() {
        QFETCH(QList<double>, precios);
        QFETCH(double, costo);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        for (qsizetype i = 0; i < precios.size(); ++i) {
            const int id = 700 + int(i);
            conexion().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_id_rel, "
                                               "mi_cod_alm_rel) VALUES (?, ?, -1, ?, -1, ?, ?)"),
                                {id, x.a, kDia, x.entrada, x.a});
            conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                               "mid_precio) VALUES (?, ?, -1, 'HAR', 1, ?)"),
                                {id, x.a, precios[i]});
        }
        QCOMPARE(QString::number(costos_produccion_continua(x.entrada, x.a).costo_nuevo, 'g', 17), QString::number(costo, 'g', 17));
    }

    void registros_diarios_y_costo() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        RegistroDiario r = registro(x);
        r.componentes.push_back({});  // the blank row the grid keeps at the end
        QCOMPARE(validar_registro_diario(r, true), QStringLiteral("Hay productos con cantidad cero"));
        r.componentes.pop_back();
        // the operator box needs a number, 0 included
        {
            RegistroDiario sin = r;
            sin.trabajador = 0;
            QCOMPARE(validar_registro_diario(sin, true), QString());
            sin.trabajador_numerico = false;
            QCOMPARE(validar_registro_diario(sin, true), QStringLiteral("Debe especificar un responsable"));
        }
        QCOMPARE(validar_registro_diario(r, true), QString());
        const std::vector<int> nuevos = guardar_registro_diario(r);
        QCOMPARE(int(nuevos.size()), 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_id_rel = ? AND mi_cod_alm_rel = ? "
                                            "AND mi_tipo_mov = -1 AND mi_mov = 5 AND mi_receta = 0"),
                             {x.entrada, x.a}),
                 2);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = -1"), {nuevos[0]})
                     .toString(),
                 QStringLiteral("Producción diaria "));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 7.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 9.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {r.componentes[1].mid_id}).toDouble(),
                 4.0);
        QCOMPARE(int(movimientos_relacionados(x.entrada, x.a).size()), 2);

        // The production's cost: 3 x 2 + 1 x 4 consumed for 4 units, no stock held before.
        CostosContinua c = costos_produccion_continua(x.entrada, x.a);
        QVERIFY(c.existe);
        QCOMPARE(c.costo_actual, 1.0);
        QCOMPARE(c.costo_nuevo, 10.0);
        QCOMPARE(actualizar_costo_continua(x.entrada, x.a, QStringLiteral("PT"), kDia.addDays(-1), 4, c.costo_nuevo), 2.5);
        QCOMPARE(costos_produccion_continua(x.entrada, x.a).costo_actual, 2.5);

        // A stored record corrected: its salt line removed (stock moves only at the save), one
        // line changed in place and a new row in a new exit.
        RegistroDiario s;
        QVERIFY(cargar_registro_diario(nuevos[1], x.b, s));
        QCOMPARE(s.trabajador, 5);
        QCOMPARE(int(s.componentes.size()), 1);
        s.continua_id = x.entrada;
        s.continua_almacen = x.a;
        s.eliminados.push_back(s.componentes[0].mid_id);
        s.componentes.clear();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 9.0);
        RegistroDiario h;
        QVERIFY(cargar_registro_diario(nuevos[0], x.a, h));
        h.continua_id = x.entrada;
        h.continua_almacen = x.a;
        h.componentes[0].cantidad = 2;
        h.componentes.push_back({QStringLiteral("SAL"), QStringLiteral("Sal"), 2, 0, false, x.b, 0, 0});
        h.eliminados = s.eliminados;
        const int antes = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        QCOMPARE(int(guardar_registro_diario(h).size()), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), antes + 1);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 8.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("SAL"), kDia, x.b), 8.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'SAL'")), 8);
    }

    void rechazos_y_fallo() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        RegistroDiario r = registro(x);
        r.continua_id = 0;
        QVERIFY(validar_registro_diario(r, false).startsWith(QStringLiteral("La producción no ha sido registrada")));
        r = registro(x);
        r.componentes[1].almacen = 0;
        QCOMPARE(validar_registro_diario(r, false), QStringLiteral("Hay productos sin almacén"));
        r = registro(x);
        r.componentes[0].cantidad = 30;
        QCOMPARE(validar_registro_diario(r, true), QStringLiteral("Verifique los siguientes artículos en los almacenes:\nHarina\n"));
        // The second warehouse's only location is for sales: no purchase or production location
        // for the line, which is refused.
        conexion().ejecutar(QStringLiteral("UPDATE ubicacion SET compra = 0, produccion = 0 WHERE id_almacen = ?"), {x.b});
        r = registro(x);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_registro_diario(r));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 10.0);
        // The second warehouse has no location: the writer refuses and the first exit goes too.
        r = registro(x);
        conexion().ejecutar(QStringLiteral("DELETE FROM ubicacion WHERE id_almacen = ?"), {x.b});
        const int antes = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        QVERIFY_THROWS_EXCEPTION(std::exception, guardar_registro_diario(r));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), antes);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 10.0);
    }

    void registro_contabilizado() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        RegistroDiario r = registro(x);
        const std::vector<int> nuevos = guardar_registro_diario(r);
        // A stored line is compared with the stock left after it (7), its own quantity not added back.
        {
            RegistroDiario g;
            QVERIFY(cargar_registro_diario(nuevos[0], x.a, g));
            g.continua_id = x.entrada;
            g.continua_almacen = x.a;
            g.componentes[0].cantidad = 8;
            QCOMPARE(validar_registro_diario(g, true), QStringLiteral("Verifique los siguientes artículos en los almacenes:\nHarina\n"));
            g.componentes[0].cantidad = 7;
            QVERIFY(!validar_registro_diario(g, true).startsWith(QStringLiteral("Verifique")));
        }
        // The flour exit posted to accounting: the record is not saved again, nothing changes.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '15' WHERE mi_id = ? AND mi_cod_alm = ?"), {nuevos[0], x.a});
        RegistroDiario h;
        QVERIFY(cargar_registro_diario(nuevos[0], x.a, h));
        h.continua_id = x.entrada;
        h.continua_almacen = x.a;
        h.componentes[0].cantidad = 2;
        QCOMPARE(validar_registro_diario(h, false), QStringLiteral("Movimiento contabilizado no puede ser eliminado"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_registro_diario(h));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HAR"), kDia, x.a), 7.0);
    }

    // The daily record window on a stored record of an order: its waste line shows ticked, its
    // bill's fixed component cannot be removed, the rows pick their warehouse among those with a production location, Up drops
    // the blank last row, and the task button reloads the task classifications.
    void ventana_del_registro() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        Formula bill;
        bill.enc_art = QStringLiteral("PT");
        bill.enc_maq = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
        bill.enc_cant = 1;
        bill.enc_uni = unidad_prod(QStringLiteral("Unidad"));
        bill.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), bill.enc_uni, 1, true, false},
                          {0, QStringLiteral("SAL"), QStringLiteral("Sal"), bill.enc_uni, 1, false, false}};
        const int formula = guardar_formula(bill);
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Mezcla', 2)"));
        conexion().ejecutar(QStringLiteral("UPDATE ubicacion SET produccion = -1 WHERE id_almacen = ?"), {x.a});
        RegistroDiario r = registro(x);
        r.orden = orden_prod(formula, QStringLiteral("PT"), 4, kDia, QStringLiteral("PENDIENTE"), 5);
        r.componentes[0].merma = true;
        const std::vector<int> nuevos = guardar_registro_diario(r);
        traspaso().movimiento_inventario_id = nuevos[0];
        traspaso().almacen_actual = x.a;
        traspaso_continua().produccion_continua_id = x.entrada;
        traspaso_continua().produccion_continua_almacen = x.a;
        traspaso_produccion().produccion_batch = 0;
        auto* f = new FrmProdDiaAdic;
        QTableWidget* g = f->fpDetalles;
        // the stored line alone: no blank row after it, so the record saves again as loaded
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("HAR"));
        QCOMPARE(traspaso_produccion().produccion_batch, formula);
        QCOMPARE(g->item(0, 8)->checkState(), Qt::Checked);
        // Down on "Merma" of the last row, which has a code, adds a row
        g->setCurrentCell(0, 8);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(1, 8)->checkState(), Qt::Unchecked);
        QVERIFY(opciones_de_celda(g->item(1, 2)).contains(QStringLiteral("Planta")));
        QVERIFY(!opciones_de_celda(g->item(1, 2)).contains(QStringLiteral("Depósito")));
        g->setCurrentCell(0, 1);
        guion().esperar_mensaje(QStringLiteral("El producto está bloqueado no se puede eliminar"));
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {nuevos[0], x.a}), 1);
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->rowCount(), 1);

        registrar_dialogo_prod(QStringLiteral("FrmClasif"));
        f->cmbClas->setCurrentIndex(1);
        guion().responder_modal(
            [](QDialog&) {
                conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Amasado', 2)"));
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmClasif"));
        f->cmdCla->click();
        QCOMPARE(f->cmbClas->count(), 3);
        QVERIFY(f->cmbClas->currentText().startsWith(QStringLiteral("Mezcla")));
        // A code is looked up on Enter in its column, not when it is typed and left otherwise.
        f->show();
        g->setCurrentCell(0, 8);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->rowCount(), 2);
        g->item(1, 0)->setText(QStringLiteral("SAL"));
        g->setCurrentCell(1, 3);
        QCOMPARE(g->item(1, 1)->text(), QString());
        escribir_en_celda(*g, 1, 0, QStringLiteral("SAL"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("Sal"));
        QCOMPARE(g->item(1, 4)->text().toInt(), x.b);
        // Enter again on the code the row already holds, with its description: the row stays as
        // the user left it (its warehouse and description are not taken from the article again).
        g->item(1, 1)->setText(QStringLiteral("Sal marina"));
        g->item(1, 2)->setText(QStringLiteral("Planta"));
        QCOMPARE(g->item(1, 4)->text().toInt(), x.a);
        escribir_en_celda(*g, 1, 0, QStringLiteral("SAL"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("Sal marina"));
        QCOMPARE(g->item(1, 2)->text(), QStringLiteral("Planta"));
        QCOMPARE(g->item(1, 4)->text().toInt(), x.a);
        delete f;

        // The stored record opened again saves as loaded, its line corrected in place (read-only
        // on the menu code: the save asks the include and modify rights alone).
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Hornos')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', -1, -1, -1, -1)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_dpto = (SELECT MAX(dpt_id) FROM dpto), "
                                           "mi_tarea = (SELECT MIN(cla_id) FROM clasificacion) WHERE mi_id = ? AND mi_cod_alm = ?"),
                            {nuevos[0], x.a});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_ra = 12 WHERE mi_id = ? AND mi_cod_alm = ?"), {nuevos[0], x.a});
        auto* h = new FrmProdDiaAdic;
        QCOMPARE(h->fpDetalles->rowCount(), 1);
        QCOMPARE(traspaso_produccion().produccion_orden_ajuste, 12);
        h->fpDetalles->item(0, 3)->setText(QStringLiteral("2"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        h->cmdAdd->click();
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                            {nuevos[0], x.a}).toDouble(), 2.0);

        // Its header annulled, the record opens with a blank header above its lines: no operator
        // (stored worker 0 or not), so its save asks for one.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 0 WHERE mi_id = ? AND mi_cod_alm = ?"), {nuevos[0], x.a});
        {
            FrmProdDiaAdic guardado;
            QCOMPARE(guardado.txtCodTrab->text(), QStringLiteral("0"));
        }
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ? AND mi_cod_alm = ?"), {nuevos[0], x.a});
        FrmProdDiaAdic anulado;
        QVERIFY(anulado.txtCodTrab->text().isEmpty());
        QCOMPARE(anulado.fpDetalles->rowCount(), 1);
    }

    // The production's label shows the quantity as the opener's box shows it.
    void etiqueta_del_producto() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        TraspasoContinua& tc = traspaso_continua();
        tc.articulo = QStringLiteral("PT");
        tc.fecha = kDia;
        tc.cantidad = 1000;
        tc.cantidad_texto = QStringLiteral("1.000,00");
        auto* f = new FrmContinuaProd;
        QCOMPARE(f->lblProducto->text(), QStringLiteral("PT Pan / Cantidad (1.000,00)"));
        delete f;
    }

    void operadores() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Amasado', 2)"));
        const int act = contar_prod(QStringLiteral("SELECT MAX(cla_id) FROM clasificacion"));
        std::vector<OperadorProduccion> l;
        QCOMPARE(poner_operador(l, {5, act, 8}, -1), QString());
        QCOMPARE(poner_operador(l, {6, act, 4}, -1), QString());
        QCOMPARE(poner_operador(l, {5, act, 2}, 1), QStringLiteral("El trabajador ya está asignado a la producción"));
        QCOMPARE(poner_operador(l, {6, act, 2}, 1), QString());
        QCOMPARE(l[1].horas, 2.0);

        // The window over a stored movement: Delete removes the stored row at once.
        conexion().ejecutar(QStringLiteral("INSERT INTO oper_prod (opp_trab, opp_mov, opp_alm, opp_act, opp_hora) VALUES (6, ?, ?, ?, 3)"),
                            {x.entrada, x.a, act});
        produccion_operaciones() = cargar_operadores_movimiento(x.entrada, x.a);
        traspaso().movimiento_inventario_id = x.entrada;
        traspaso().almacen_actual = x.a;
        auto* f = new FrmOperPd;
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        QCOMPARE(f->Lista->topLevelItem(1)->text(1), QStringLiteral("Luis Rojas"));
        QCOMPARE(f->Lista->topLevelItem(1)->text(2), QStringLiteral("Amasado"));
        guion().esperar_mensaje(QStringLiteral("No hay información que registrar"));
        f->cmdAdd->click();
        // A second row for the same worker is refused.
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        f->abrir_fila();
        f->txtCodTrab->setText(QStringLiteral("6"));
        f->txtNombre->setText(QStringLiteral("Luis Rojas"));
        f->cmbActividad->setCurrentIndex(1);
        guion().esperar_mensaje(QStringLiteral("ya está asignado"));
        f->cmdAdd->click();
        f->txtCodTrab->setText(QStringLiteral("5"));
        f->cmdAdd->click();
        QCOMPARE(int(produccion_operaciones().size()), 2);
        f->Lista->setCurrentItem(f->Lista->topLevelItem(1));
        f->eliminar();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod")), 0);
        QCOMPARE(int(produccion_operaciones().size()), 1);
        QCOMPARE(produccion_operaciones()[0].trabajador, 5);
        delete f;

        // An operator open for editing stays the one edited when a row above it is deleted; the
        // edited row itself deleted closes the edit, and no other operator is written over.
        trabajador_prod(7, QStringLiteral("Eva"), QStringLiteral("Díaz"));
        produccion_operaciones() = {{5, act, 1}, {6, act, 2}, {7, act, 3}};
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = 0;
        auto* g = new FrmOperPd;
        g->Lista->setCurrentItem(g->Lista->topLevelItem(3));
        g->abrir_fila();
        g->txtHora->setText(QStringLiteral("9"));
        g->Lista->setCurrentItem(g->Lista->topLevelItem(1));
        g->eliminar();
        g->cmdAdd->click();
        const auto horas = [] {
            QList<std::pair<int, double>> l;
            for (const OperadorProduccion& o : produccion_operaciones()) l << std::pair{o.trabajador, o.horas};
            return l;
        };
        QCOMPARE(horas(), (QList<std::pair<int, double>>{{6, 2.0}, {7, 9.0}}));
        g->Lista->setCurrentItem(g->Lista->topLevelItem(2));
        g->abrir_fila();
        g->eliminar();
        guion().esperar_mensaje(QStringLiteral("No hay información que registrar"));
        g->cmdAdd->click();
        QCOMPARE(horas(), (QList<std::pair<int, double>>{{6, 2.0}}));
        delete g;
    }

    // Enter in the operator's box: a name that one worker has takes him, and his department shows;
    // the search left without a choice keeps both boxes, and the department of the worker last
    // described shows all the same. In the operators window the boxes are kept likewise.
    void operador_con_enter() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Hornos')"));
        const int dpto = contar_prod(QStringLiteral("SELECT MAX(dpt_id) FROM dpto"));
        conexion().ejecutar(QStringLiteral("UPDATE trabajador SET dpto = ? WHERE id_trabajador = 6"), {dpto});
        registrar_dialogo_prod(QStringLiteral("FrmBusAsi"));
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = 0;
        traspaso_continua().produccion_continua_id = x.entrada;
        traspaso_continua().produccion_continua_almacen = x.a;
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, -1)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        auto* f = new FrmProdDiaAdic;
        f->show();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txtCodTrab->setFocus();
        f->txtCodTrab->setText(QStringLiteral("Rojas"));
        QTest::keyClick(f->txtCodTrab, Qt::Key_Return);
        QCOMPARE(f->txtCodTrab->text(), QStringLiteral("6"));
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Luis Rojas"));
        QVERIFY(f->cmbDpto->currentText().startsWith(QStringLiteral("Hornos")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->cmbDpto));
        // a refused save gives the focus to the control it names
        guion().esperar_mensaje(QStringLiteral("Debe especificar una tarea"));
        f->cmdAdd->click();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->cmbClas));
        f->cmbDpto->setCurrentIndex(0);
        QString buscado;
        guion().responder_modal(
            [&buscado](QDialog&) {
                buscado = traspaso().busqueda_texto;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmBusAsi"));
        f->txtCodTrab->setText(QStringLiteral("99"));
        QTest::keyClick(f->txtCodTrab, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(buscado, QStringLiteral("99"));
        QCOMPARE(f->txtCodTrab->text(), QStringLiteral("99"));
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Luis Rojas"));
        QVERIFY(f->cmbDpto->currentText().startsWith(QStringLiteral("Hornos")));
        delete f;

        auto* o = new FrmOperPd;
        o->Lista->setCurrentItem(o->Lista->topLevelItem(0));
        o->abrir_fila();
        o->txtCodTrab->setText(QStringLiteral("Zoila"));
        o->txtNombre->setText(QStringLiteral("antes"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(o->txtCodTrab, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(o->txtCodTrab->text(), QStringLiteral("Zoila"));
        QCOMPARE(o->txtNombre->text(), QStringLiteral("antes"));
        delete o;
    }
};

MORVEL_TEST_DB(PruebaContinuaProd)
#include "prueba_continua_prod.moc"
