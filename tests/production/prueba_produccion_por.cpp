// Derived production by yield percentages: the catalogue's derived products, the save as one
// exit per raw material and linked entries valued at their share, the production number, the
// save of a loaded production in place, the refusals and a failure that leaves nothing, and the
// removal of a saved row with its entries.
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/numeros.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "production/celdas_produccion.h"
#include "production/derived/frm_prod_por.h"
#include "core/sesion.h"
#include "inventory/existencia_fecha.h"
#include "production/derived/produccion_por.h"
#include "production/rutinas_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 6, 3);

struct Base {
    int cruda = 0, fria = 0;
};

Base base() {
    Base b;
    b.cruda = almacen_prod(QStringLiteral("Recepción"));
    b.fria = almacen_prod(QStringLiteral("Cava"));
    articulo_prod(QStringLiteral("RES"), QStringLiteral("Res en canal"), b.cruda);
    articulo_prod(QStringLiteral("LOMO"), QStringLiteral("Lomo"), b.fria);
    articulo_prod(QStringLiteral("HUESO"), QStringLiteral("Hueso"), b.fria);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    for (const auto& [art, porc] : {std::pair{"LOMO", 60.0}, std::pair{"HUESO", 40.0}})
        conexion().ejecutar(QStringLiteral("INSERT INTO derivados (der_cod, der_art, der_uni, der_porc) VALUES ('RES', ?, 0, ?)"),
                            {QString::fromLatin1(art), porc});
    movimiento_prod(b.cruda, 1, kDia.addDays(-3), QStringLiteral("RES"), 300, 2);
    return b;
}

ProduccionPor nueva(const Base& b, double kg) {
    ProduccionPor p;
    p.fecha = kDia;
    p.hora_inicio = QTime(7, 0);
    p.hora_fin = QTime(9, 30);
    p.trabajador = 5;
    p.dpto = 1;
    p.tarea = 1;
    p.lote = QStringLiteral("L7");
    RenglonPor r;
    r.kg = kg;
    llenar_renglon_por(r, QStringLiteral("RES"), kDia);
    r.cantidad = 1;
    p.renglones.push_back(r);
    agregar_derivados_catalogo(p, QStringLiteral("RES"), kg);
    Q_UNUSED(b);
    return p;
}

double entrada(const QString& art, const QString& col, int nro) {
    return valor_prod(QStringLiteral("SELECT d.%1 FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                     "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                     "WHERE e.mi_tipo_mov = 1 AND e.mi_nro_op = ? AND d.mid_cod_art = ?")
                          .arg(col),
                      {nro, art})
        .toDouble();
}

}  // namespace

class PruebaProduccionPor : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_produccion();
        menu_codigo_actual() = QStringLiteral("09.005");  // the forms' menu entry, as it leaves it
    }
    void cleanup() { guion().verificar(); }

    void guardada_y_guardada_otra_vez() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_op = 4"));  // the next free number is 5
        ProduccionPor p = nueva(b, 100);
        QCOMPARE(p.renglones[0].costo, 0.0);  // no purchase of the raw material: no last price
        p.renglones[0].costo = 2;
        QCOMPARE(int(p.derivados.size()), 2);
        QCOMPARE(p.derivados[0].rd_cantidad, 60.0);
        QCOMPARE(agregar_derivados_catalogo(p, QStringLiteral("RES"), 500), 0);  // read once per raw material
        p.derivados[0].rd_cantidad = 50;  // fewer kilograms of loin: each one costs more
        // the worker box needs a number, 0 included
        {
            ProduccionPor sin = p;
            sin.trabajador = 0;
            QCOMPARE(validar_produccion_por(sin, true), QString());
            sin.trabajador_numerico = false;
            QCOMPARE(validar_produccion_por(sin, true), QStringLiteral("Debe especificar un responsable"));
        }
        QCOMPARE(validar_produccion_por(p, true), QString());
        const int nro = guardar_produccion_por(p);
        QCOMPARE(nro, 5);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = 5 AND mi_mov = 3")), 3);
        QCOMPARE(entrada(QStringLiteral("LOMO"), QStringLiteral("mid_precio"), nro), 2.4);   // 2 x 100 x 60% / 50
        QCOMPARE(entrada(QStringLiteral("HUESO"), QStringLiteral("mid_precio"), nro), 2.0);
        QCOMPARE(entrada(QStringLiteral("LOMO"), QStringLiteral("mid_porc"), nro), 60.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, b.cruda), 200.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOMO"), kDia, b.fria), 50.0);
        // Every entry points at the exit; the exit at the last entry.
        const int salida = contar_prod(QStringLiteral("SELECT mi_id FROM enc_mov_inv WHERE mi_nro_op = 5 AND mi_tipo_mov = -1"));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = 5 AND mi_tipo_mov = 1 "
                                            "AND mi_id_rel = ? AND mi_cod_alm_rel = ?"),
                             {salida, b.cruda}),
                 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = -1"), {salida}),
                 contar_prod(QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv WHERE mi_nro_op = 5 AND mi_tipo_mov = 1")));
        QCOMPARE(valor_prod(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = -1"), {salida})
                     .toString(),
                 QStringLiteral("Producción asociada a la orden número 5"));

        // Every header of the production carries its times, and every line a location of its
        // header's warehouse.
        const auto horas_y_ubicaciones = [](const QTime& inicio) {
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = 5 AND mi_hini = ? AND mi_hfin = ?"),
                                 {hora_movimiento_sql(inicio), hora_movimiento_sql(QTime(9, 30))}),
                     3);
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                                "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN ubicacion u "
                                                "ON u.id_ubicacion = d.mid_id_ubicacion AND u.id_almacen = e.mi_cod_alm WHERE e.mi_nro_op = 5")),
                     3);
        };
        horas_y_ubicaciones(QTime(7, 0));

        // Loaded and saved again: rewritten in place, no new movement.
        ProduccionPor q;
        QVERIFY(cargar_produccion_por(5, q));
        QCOMPARE(q.trabajador, 5);
        QCOMPARE(q.hora_fin, QTime(9, 30));
        QCOMPARE(int(q.renglones.size()), 1);
        QCOMPARE(q.renglones[0].kg, 100.0);
        QCOMPARE(int(q.derivados.size()), 2);
        QCOMPARE(q.derivados[1].rd_producido, 0.0);  // units equal to kilograms load as 0
        q.renglones[0].kg = 80;
        q.derivados[0].rd_cantidad = 48;
        q.derivados[1].rd_cantidad = 32;
        q.hora_inicio = QTime(6, 45);
        const int movs = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        QCOMPARE(guardar_produccion_por(q), 5);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movs);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, b.cruda), 220.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOMO"), kDia, b.fria), 48.0);
        QCOMPARE(entrada(QStringLiteral("LOMO"), QStringLiteral("mid_precio"), nro), 2.0);
        horas_y_ubicaciones(QTime(6, 45));

        // Removing the saved row takes its exit and entries together.
        eliminar_renglon_por(salida, b.cruda);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = 5")), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, b.cruda), 300.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'LOMO'")), 0);
    }

    void rechazos_y_fallo() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        ProduccionPor p = nueva(b, 400);
        QCOMPARE(validar_produccion_por(p, true), QStringLiteral("Verifique los siguientes artículos en los almacenes:\nRes en canal\n"));
        QCOMPARE(validar_produccion_por(p, false), QString());
        p.derivados[1].rd_almacen = 0;
        QCOMPARE(validar_produccion_por(p, false), QStringLiteral("Existen productos derivados sin almacenes"));
        ProduccionPor sin;
        sin.renglones.push_back({QStringLiteral("LOMO"), QStringLiteral("Lomo"), b.fria, 1, 1, 1, 0, 0});
        sin.trabajador = 5;
        QCOMPARE(validar_produccion_por(sin, false), QStringLiteral("El producto LOMO Lomo No tiene productos derivados"));
        // The rights in their turn: adding before the rows are looked at, changing a saved one after.
        QCOMPARE(validar_produccion_por(sin, false, false, true), QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        sin.guardada = true;
        QCOMPARE(validar_produccion_por(sin, false, true, false), QStringLiteral("El producto LOMO Lomo No tiene productos derivados"));
        QCOMPARE(validar_produccion_por(ProduccionPor{}, false), QStringLiteral("El producto   No tiene productos derivados"));
        // A number box that holds no number is refused before the stock is looked at.
        ProduccionPor sin_numero = nueva(b, 400);
        sin_numero.numero_valido = false;
        QCOMPARE(validar_produccion_por(sin_numero, true), QStringLiteral("No coinciden los tipos"));
        // A new production of an order (its number not 0) has no stock compared.
        ProduccionPor de_orden = nueva(b, 400);
        de_orden.nro_op = 77;
        QCOMPARE(validar_produccion_por(de_orden, true), QString());
        p.derivados[1].rd_almacen = b.fria;
        QCOMPARE(validar_produccion_por(p, true, true, false), QStringLiteral("Verifique los siguientes artículos en los almacenes:\nRes en canal\n"));
        p.guardada = true;
        p.nro_op = 9;
        QCOMPARE(validar_produccion_por(p, true, true, false), QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        p.guardada = false;
        p.nro_op = 0;
        p.derivados[1].rd_almacen = 0;
        // A derived product in a warehouse without locations fails in the writer: nothing stays.
        const int vacio = contar_prod(QStringLiteral("SELECT MAX(id_alm) FROM alm_art")) + 1;
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, campus) VALUES (?, 'Vacío', 0)"), {vacio});
        p.derivados[1].rd_almacen = vacio;
        const int movs = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_por(p));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movs);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, b.cruda), 300.0);
    }

    void contabilizada_no_cambia() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        ProduccionPor p = nueva(b, 100);
        p.renglones[0].costo = 2;
        const int nro = guardar_produccion_por(p);
        // One derived entry posted to accounting: the save looks only at the exit whose header
        // was loaded.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '15' WHERE mi_nro_op = ? AND mi_tipo_mov = 1 "
                                           "AND mi_cod_alm = ?"),
                            {nro, b.fria});
        ProduccionPor q;
        QVERIFY(cargar_produccion_por(nro, q));
        QCOMPARE(q.mi_id_cargado, q.renglones[0].mi_id);
        QCOMPARE(validar_produccion_por(q, false), QString());
        // That exit posted: the production is not saved again; nothing of it changes.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '16' WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = -1"),
                            {q.mi_id_cargado, q.almacen_cargado});
        q.renglones[0].kg = 80;
        QCOMPARE(validar_produccion_por(q, false), QStringLiteral("Movimiento contabilizado no puede ser eliminado"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_por(q));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = ?"), {nro}), 3);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, b.cruda), 200.0);
        // Deleting a row of the grid asks nothing of accounting: the row goes at once.
        eliminar_renglon_por(q.renglones[0].mi_id, b.cruda);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = ?"), {nro}), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, b.cruda), 300.0);
    }

    // Two saved rows of one raw material: deleting one takes its exit and its own entries; the
    // other row's derived products keep their stored entries, so the next save enters each
    // derived product as often as before and no more. An article whose default warehouse is 0
    // (a number) fills the warehouse, cost and stock of all warehouses; a NULL one only its
    // code and description.
    void dos_renglones_de_una_materia() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        ProduccionPor p = nueva(b, 100);
        p.renglones[0].costo = 2;
        p.renglones.push_back(p.renglones[0]);
        const int nro = guardar_produccion_por(p);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOMO"), kDia, b.fria), 120.0);
        ProduccionPor q;
        QVERIFY(cargar_produccion_por(nro, q));
        QCOMPARE(int(q.renglones.size()), 2);
        QCOMPARE(int(q.derivados.size()), 4);
        // a deletion that fails as it is committed (a row of another table still names the exit)
        // leaves the derived products naming their entries, which are still stored
        Conexion& c = conexion();
        c.ejecutar(c.es_sqlite() ? QStringLiteral("CREATE TABLE ref_salida (mi_id int, alm int, FOREIGN KEY (mi_id, alm) "
                                                  "REFERENCES enc_mov_inv (mi_id, mi_cod_alm) DEFERRABLE INITIALLY DEFERRED)")
                                 : QStringLiteral("CREATE TABLE ref_salida (mi_id int, alm int, FOREIGN KEY (mi_id, alm) "
                                                  "REFERENCES enc_mov_inv (mi_id, mi_cod_alm)) ENGINE=InnoDB"));
        c.ejecutar(QStringLiteral("INSERT INTO ref_salida (mi_id, alm) VALUES (?, ?)"), {q.renglones[0].mi_id, b.cruda});
        bool fallo = false;
        try {
            eliminar_renglon_por(q.renglones[0].mi_id, b.cruda, &q.derivados);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QVERIFY(fallo);
        for (const DerivadoPor& d : q.derivados) QVERIFY(d.rd_mov != 0);
        c.ejecutar(QStringLiteral("DROP TABLE ref_salida"));
        eliminar_renglon_por(q.renglones[0].mi_id, b.cruda, &q.derivados);
        int nuevos = 0;
        for (const DerivadoPor& d : q.derivados) nuevos += d.rd_mov == 0 ? 1 : 0;
        QCOMPARE(nuevos, 2);
        q.renglones.erase(q.renglones.begin());
        guardar_produccion_por(q);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, b.cruda), 200.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOMO"), kDia, b.fria), 120.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = ? AND mi_tipo_mov = 1"), {nro}), 4);

        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_alm = 0 WHERE codigo = 'RES'"));
        RenglonPor r;
        QVERIFY(llenar_renglon_por(r, QStringLiteral("RES"), kDia));
        QVERIFY(r.con_almacen);
        QCOMPARE(r.almacen, 0);
        QCOMPARE(r.kg, 200.0);
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_alm = NULL WHERE codigo = 'RES'"));
        RenglonPor s;
        QVERIFY(llenar_renglon_por(s, QStringLiteral("RES"), kDia));
        QVERIFY(!s.con_almacen);
        QCOMPARE(s.kg, 0.0);
        QCOMPARE(s.descripcion, QStringLiteral("Res en canal"));
    }

    // A saved production opened in the form and saved again keeps its stored figures whole:
    // the raw material's quantity and kilograms, and its derived products' kilograms and units
    // after their dialog's "Guardar"; a new row's kilograms proposed from the stock read back as
    // the stock.
    void guardada_conserva_sus_cifras() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        // (read-only on the menu code: the save asks the include and modify rights alone)
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', -1, -1, -1, -1)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Corte')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Deshuese', 2)"));
        ProduccionPor p = nueva(b, 12.345);
        p.renglones[0].cantidad = 7.125;
        p.renglones[0].costo = 2;
        p.derivados[0].rd_producido = 6.375;
        p.horas_descanso = 1.5;
        const int nro = guardar_produccion_por(p);
        const auto linea = [nro](int signo, const QString& art, const QString& col) {
            return valor_prod(QStringLiteral("SELECT d.%1 FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                             "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                             "WHERE e.mi_tipo_mov = ? AND e.mi_nro_op = ? AND d.mid_cod_art = ?")
                                  .arg(col),
                              {signo, nro, art})
                .toDouble();
        };
        QCOMPARE(linea(-1, QStringLiteral("RES"), QStringLiteral("mid_cantidad")), 12.345);

        traspaso_produccion().produccion_orden_numero = nro;
        auto* f = new FrmProdPor;
        f->show();
        // the rest hours in the regional form, read back whole by the save
        QCOMPARE(f->txtHora->text(), QStringLiteral("1,50"));
        guion().responder_modal(
            [](QDialog& d) {
                static_cast<FrmDerivados&>(d).cmdAdd->click();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmDerivados"));
        f->ver_derivados(0);
        guion().verificar();
        f->cmbDpto->setCurrentIndex(1);
        f->cmbClas->setCurrentIndex(1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f->cmdAdd->click();
        guion().verificar();
        QCOMPARE(linea(-1, QStringLiteral("RES"), QStringLiteral("mid_cantidad")), 12.345);
        QCOMPARE(linea(-1, QStringLiteral("RES"), QStringLiteral("mid_producido")), 7.125);
        QCOMPARE(linea(1, QStringLiteral("LOMO"), QStringLiteral("mid_cantidad")), 7.407);
        QCOMPARE(linea(1, QStringLiteral("LOMO"), QStringLiteral("mid_producido")), 6.375);
        QCOMPARE(linea(1, QStringLiteral("HUESO"), QStringLiteral("mid_cantidad")), 4.938);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mi_horad FROM enc_mov_inv WHERE mi_tipo_mov = 1 AND mi_nro_op = ?"), {nro}).toDouble(), 1.5);

        traspaso_produccion().produccion_orden_numero = 0;
        auto* n = new FrmProdPor;
        n->show();
        QVERIFY(n->txtHora->text().isEmpty());  // a new production's rest hours are not filled
        escribir_en_celda(*n->fpDetalles, 0, 0, QStringLiteral("RES"));
        QCOMPARE(a_numero(n->fpDetalles->item(0, 8)->text()), 287.655);
        delete n;
    }

    // The production lines take the quantity and the kilograms typed into the cell editor the
    // regional way, and the production read from the grid holds them.
    void renglon_escrito_en_forma_regional() {
        EmpresaPrueba e(Esquema::Completa);
        base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Corte')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Deshuese', 2)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, -1)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        traspaso_produccion().produccion_orden_numero = 0;
        auto* f = new FrmProdPor;
        f->show();
        escribir_en_celda(*f->fpDetalles, 0, 0, QStringLiteral("RES"));
        QCOMPARE(f->fpDetalles->item(0, 1)->text(), QStringLiteral("Res en canal"));
        QCOMPARE(escribir_en_celda(*f->fpDetalles, 0, 3, QStringLiteral("1,5")), QStringLiteral("QLineEdit"));
        QCOMPARE(escribir_en_celda(*f->fpDetalles, 0, 8, QStringLiteral("1.234,5")), QStringLiteral("QLineEdit"));
        f->txtCodTrab->setText(QStringLiteral("5"));
        f->cmbDpto->setCurrentIndex(1);
        f->cmbClas->setCurrentIndex(1);
        guion().esperar_mensaje(QStringLiteral("No tiene productos derivados"));
        f->cmdAdd->click();
        guion().verificar();
        QCOMPARE(f->produccion().renglones.size(), size_t(1));
        QCOMPARE(f->produccion().renglones[0].cantidad, 1.5);
        QCOMPARE(f->produccion().renglones[0].kg, 1234.5);
        delete f;
    }

    // "Ver" of a line opens the derived products: their destination is chosen from the branch's
    // warehouses with a location for sale, and the chosen one goes back into the line's rows.
    void destino_de_los_derivados() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Taller', 0)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                                           "id_almacen) VALUES ('01', '01', '01', 'Banco', 0, -1, -1, ?)"),
                            {int(conexion().ultimo_id())});
        traspaso_produccion().produccion_orden_numero = 0;
        auto* f = new FrmProdPor;
        f->show();
        escribir_en_celda(*f->fpDetalles, 0, 0, QStringLiteral("RES"));
        f->fpDetalles->item(0, 3)->setText(QStringLiteral("1"));
        f->fpDetalles->item(0, 8)->setText(QStringLiteral("50"));
        QStringList destinos;
        QString derivado;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& der = dynamic_cast<FrmDerivados&>(d);
                if (der.fpDetalles->rowCount() != 2) return int(QDialog::Rejected);
                destinos = opciones_de_celda(der.fpDetalles->item(0, 2));
                derivado = der.fpDetalles->item(0, 0)->text();
                der.fpDetalles->item(0, 2)->setText(QStringLiteral("Recepción"));
                der.cmdAdd->click();
                return der.result();
            },
            QStringLiteral("FrmDerivados"));
        f->ver_derivados(0);
        guion().verificar();
        QVERIFY(destinos.contains(QStringLiteral("Cava")));
        QVERIFY(destinos.contains(QStringLiteral("Recepción")));
        QVERIFY(!destinos.contains(QStringLiteral("Taller")));
        const std::vector<DerivadoPor>& derivados = f->produccion().derivados;
        QVERIFY(std::any_of(derivados.begin(), derivados.end(),
                            [&](const DerivadoPor& d) { return d.rd_codigo == derivado && d.rd_almacen == b.cruda; }));
        delete f;
    }

    // The derived products' grid: Enter moves on to the next visible cell, also when it ends the
    // typing; the percentage and "Cantidad" take up to 99.999.999,99, "Kg" up to 999.999.999,99.
    void grilla_de_derivados() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        ProduccionPor p = nueva(b, 50);
        FrmDerivados d(p.derivados, QStringLiteral("RES"), 1, 50);
        d.show();
        QTableWidget& g = *d.fpDetalles;
        QCOMPARE(g.rowCount(), 2);
        QCOMPARE(escribir_en_celda(g, 0, 3, QStringLiteral("12,5")), QStringLiteral("QLineEdit"));
        QCOMPARE(g.currentColumn(), 4);
        escribir_en_celda(g, 0, 4, QStringLiteral("100.000.000,00"));  // beyond the range: kept
        QCOMPARE(g.currentColumn(), 9);
        escribir_en_celda(g, 0, 9, QStringLiteral("100.000.000,00"));
        QCOMPARE(g.currentRow(), 1);
        QCOMPARE(g.currentColumn(), 0);
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(g.currentColumn(), 1);
        d.guardar();
        QCOMPARE(p.derivados[0].rd_porcentaje, 12.5);
        QCOMPARE(p.derivados[0].rd_cantidad, 30.0);
        QCOMPARE(p.derivados[0].rd_producido, 100000000.0);
    }

    void formularios() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Corte')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Deshuese', 2)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, -1)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        traspaso_produccion().produccion_orden_numero = 0;
        auto* f = new FrmProdPor;
        f->show();
        QCOMPARE(f->txtNroOrden->text(), QStringLiteral("0"));
        QCOMPARE(f->fpDetalles->rowCount(), 1);
        QVERIFY(opciones_de_celda(f->fpDetalles->item(0, 2)).contains(QStringLiteral("Cava")));
        // The task button: the classification editor, then the tasks reloaded, the chosen one kept.
        registrar_dialogo_prod(QStringLiteral("FrmClasif"));
        f->cmbClas->setCurrentIndex(1);
        guion().responder_modal(
            [](QDialog&) {
                conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Corte fino', 2)"));
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmClasif"));
        f->cmdCla->click();
        QCOMPARE(f->cmbClas->count(), 3);
        QVERIFY(f->cmbClas->currentText().startsWith(QStringLiteral("Deshuese")));
        guion().esperar_mensaje(QStringLiteral("Verifique el Artículo, la Cantidad y los Kilogramos"));
        f->ver_derivados(0);
        f->fpDetalles->item(0, 8)->setText(QStringLiteral("50"));
        // a code typed and left without Enter is not looked up; Enter in the code column is
        f->fpDetalles->item(0, 0)->setText(QStringLiteral("RES"));
        f->fpDetalles->setCurrentCell(0, 3);
        QCOMPARE(f->fpDetalles->item(0, 1)->text(), QString());
        escribir_en_celda(*f->fpDetalles, 0, 0, QStringLiteral("RES"));
        QCOMPARE(f->fpDetalles->item(0, 1)->text(), QStringLiteral("Res en canal"));
        QCOMPARE(f->fpDetalles->item(0, 4)->text().toInt(), b.cruda);
        f->fpDetalles->item(0, 3)->setText(QStringLiteral("1"));
        f->fpDetalles->item(0, 7)->setText(QStringLiteral("2"));
        // Enter moves on to the next visible cell ("Cantidad" to "Kg")
        f->fpDetalles->setCurrentCell(0, 3);
        QTest::keyClick(f->fpDetalles, Qt::Key_Return);
        QCOMPARE(f->fpDetalles->currentColumn(), 8);
        f->txtCodTrab->setText(QStringLiteral("5"));
        f->cmbDpto->setCurrentIndex(1);
        f->cmbClas->setCurrentIndex(1);
        guion().esperar_mensaje(QStringLiteral("El producto RES Res en canal No tiene productos derivados"));
        f->cmdAdd->click();
        QCOMPARE(agregar_derivados_catalogo(f->produccion(), QStringLiteral("RES"), 50), 2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f->cmdAdd->click();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HUESO"), QDate::currentDate(), b.fria), 20.0);
        const int nro = contar_prod(QStringLiteral("SELECT MAX(mi_nro_op) FROM enc_mov_inv"));

        // The list shows it; a saved production opens loaded.
        FrmProPorcDet l;
        l.VerReporte();
        QCOMPARE(l.lista().filas(), 2);
        QCOMPARE(l.lista().texto(1, 2), QString::number(nro));
        QCOMPARE(l.lista().numero(6, 2), 50.0);
        QCOMPARE(l.lista().texto(6, 2), QStringLiteral("50,00"));  // two decimals, no thousands mark
        // A click on a heading from "Descripción" on sorts the orders ascending, "(Nuevo)" first;
        // "Número" does not sort.
        {
            Hoja& h = l.lista();
            h.set_filas(3);
            h.escribir_texto(1, 3, QStringLiteral("77"));
            h.escribir_numero(6, 3, 10.0);
            QHeaderView* cab = l.fpLista->horizontalHeader();
            emit cab->sectionClicked(0);
            QCOMPARE(h.texto(1, 2), QString::number(nro));
            emit cab->sectionClicked(5);
            QCOMPARE(h.texto(1, 1), QStringLiteral("(Nuevo)"));
            QCOMPARE(h.texto(1, 2), QStringLiteral("77"));
            QCOMPARE(h.numero(6, 3), 50.0);
            QVERIFY(cab->isSortIndicatorShown());
            QCOMPARE(cab->sortIndicatorSection(), 5);
            QCOMPARE(cab->sortIndicatorOrder(), Qt::AscendingOrder);
            l.VerReporte();
        }
        // A rebuild that fails shows nothing and leaves the "(Nuevo)" row.
        conexion().ejecutar(QStringLiteral("ALTER TABLE det_mov_inv RENAME TO det_mov_inv_fuera"));
        l.VerReporte();
        conexion().ejecutar(QStringLiteral("ALTER TABLE det_mov_inv_fuera RENAME TO det_mov_inv"));
        QCOMPARE(l.lista().filas(), 1);
        QCOMPARE(l.lista().texto(1, 1), QStringLiteral("(Nuevo)"));
        l.VerReporte();
        // The list has no printout: F6 opens no preview.
        QVERIFY(!l.imprimir());
        QCOMPARE(l.listado().filas(), 0);
        // A double click on the headings opens a new derived production.
        traspaso_produccion().produccion_orden_numero = 9;
        QString numero;
        guion().responder_modal(
            [&numero](QDialog& d) {
                numero = static_cast<FrmProdPor&>(d).txtNroOrden->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmProdPor"));
        emit l.fpLista->horizontalHeader()->sectionDoubleClicked(2);
        guion().verificar();
        QCOMPARE(numero, QStringLiteral("0"));
        traspaso_produccion().produccion_orden_numero = nro;
        auto* g = new FrmProdPor;
        QVERIFY(!g->txtNroOrden->isEnabled());
        QCOMPARE(g->fpDetalles->item(0, 0)->text(), QStringLiteral("RES"));
        QCOMPARE(int(g->produccion().derivados.size()), 2);
        delete g;
    }
};

MORVEL_TEST_DB(PruebaProduccionPor)
#include "prueba_produccion_por.moc"
