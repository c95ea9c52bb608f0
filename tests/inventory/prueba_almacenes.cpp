// Warehouses and locations: lookups, list fillers, the location writer and the warehouse record.
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/almacenes.h"
#include "core/ui/formularios.h"
#include "inventory/frm_almacen.h"
#include "inventory/frm_c_alm.h"
#include "inventory/frm_ubicacion.h"
#include "core/valores.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList items(const QComboBox& c) {
    QStringList r;
    for (int i = 0; i < c.count(); ++i) r << c.itemText(i) + QLatin1Char('=') + c.itemData(i).toString();
    return r;
}

// The logged-in user V 1 with the given rights on the warehouse menu entry.
void derechos(bool lectura, bool modificar, bool eliminar) {
    conexion().ejecutar(QStringLiteral("DELETE FROM permisologia"));
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                       "VALUES ('05.001', 'V', '1', ?, -1, ?, ?)"),
                        {lectura ? -1 : 0, modificar ? -1 : 0, eliminar ? -1 : 0});
    sesion().usuario_tipo_codigo = QStringLiteral("V;1");
    sesion().usuario_nombre = QStringLiteral("Ana");
    menu_codigo_actual() = QStringLiteral("05.001");
}

}  // namespace

class PruebaAlmacenes : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }
    void cleanup() { guion().verificar(); }

    void busquedas() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        int principal = 0;
        const int w1 = almacen(QStringLiteral("Uno"), 0, true, &principal);
        const int w2 = almacen(QStringLiteral("O'Brien"), 0, false);
        const int w3 = almacen(QStringLiteral("Vacío"), 0, false);
        const int rec = ubicacion(w2, QStringLiteral("Rec"), 0, 0, -1);
        const int venta = ubicacion(w2, QStringLiteral("Venta"), -1, 0, 0);
        ubicacion(w2, QStringLiteral("Rara"), 1, 1, 1);  // a flag that is not -1 does not count
        Traspaso& t = traspaso();
        t.almacen_actual = w2;
        QCOMPARE(buscar_ubicacion_venta(0), venta);
        QCOMPARE(buscar_ubicacion_venta(w1), principal);
        QCOMPARE(buscar_ubicacion_venta(w3), 0);
        QCOMPARE(buscar_ubicacion_compra(), rec);
        QCOMPARE(buscar_ubicacion_produccion(w2), rec);
        QCOMPARE(buscar_ubicacion_produccion(w1), 0);
        QCOMPARE(buscar_id_ubicacion_por_descripcion(QStringLiteral("Venta")), venta);
        QCOMPARE(buscar_id_ubicacion_por_descripcion(QStringLiteral("Principal")), 0);
        QCOMPARE(buscar_descripcion_ubicacion(QVariant()), QString());
        QCOMPARE(buscar_descripcion_ubicacion(rec), QStringLiteral("Rec"));
        QCOMPARE(buscar_id_almacen(QStringLiteral("O'Brien")), w2);
        QCOMPARE(buscar_descripcion_almacen(w2), QStringLiteral("O'Brien"));
        QCOMPARE(buscar_descripcion_almacen(999), QString());

        articulo(QStringLiteral("I"));
        articulo(QStringLiteral("S"), QStringLiteral("Servicio"));
        articulo(QStringLiteral("N"), QString());
        QVERIFY(articulo_no_es_servicio(QStringLiteral("I")));
        QVERIFY(articulo_no_es_servicio(QStringLiteral("N")));
        QVERIFY(!articulo_no_es_servicio(QStringLiteral("S")));
        QVERIFY(!articulo_no_es_servicio(QString()));

        c.ejecutar(QStringLiteral("INSERT INTO vehiculo (veh_pla, veh_des) VALUES ('', 'Camión')"));
        const int veh = static_cast<int>(c.ultimo_id());
        QCOMPARE(buscar_placa_vehiculo(veh), QStringLiteral(" Camión"));
        QCOMPARE(t.despacho_dato4, QStringLiteral("Camión"));
        t.despacho_dato3 = QStringLiteral("X");
        QCOMPARE(buscar_placa_vehiculo(veh + 1), QString());
        QCOMPARE(t.despacho_dato3, QStringLiteral("X"));

        // The location writer: a new location with warehouse 0 goes to the newest warehouse; an
        // update keeps the location's warehouse.
        int alm = 0;
        guardar_ubicacion(0, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Nueva"), 0, -1, 0, alm);
        QCOMPARE(alm, w3);
        const int nueva = a_entero(valor(QStringLiteral("SELECT id_ubicacion FROM ubicacion WHERE descripcion = 'Nueva'")));
        alm = w1;
        guardar_ubicacion(nueva, QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("Otra"), -1, 0, 0, alm);
        QCOMPARE(a_entero(valor(QStringLiteral("SELECT id_almacen FROM ubicacion WHERE id_ubicacion = ?"), {nueva})), w3);
        QCOMPARE(a_entero(valor(QStringLiteral("SELECT venta FROM ubicacion WHERE id_ubicacion = ?"), {nueva})), -1);
        QCOMPARE(buscar_ubicacion_venta(w3), nueva);
    }

    void listas() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"), 0, false);
        ubicacion(w2, QStringLiteral("Taller"), 0, 0, -1);
        const int w3 = almacen(QStringLiteral("Tres"), 3);
        c.ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = 2 WHERE id_alm = ?"), {w3});
        const auto n = [](int id) { return QString::number(id); };
        QComboBox combo;

        llenar_combo_almacenes(&combo, QStringLiteral("(Todos)"), 0);
        QCOMPARE(items(combo), QStringList({"(Todos)=0", "Uno=" + n(w1), "Dos=" + n(w2), "Tres=" + n(w3)}));
        QCOMPARE(combo.currentIndex(), 0);
        llenar_combo_almacenes(&combo, QString(), 1);
        QCOMPARE(items(combo), QStringList({"Dos=" + n(w2)}));
        QCOMPARE(combo.currentIndex(), -1);
        llenar_combo_almacenes(&combo, QString(), 2);
        QCOMPARE(items(combo), QStringList({"Tres=" + n(w3)}));
        sesion().usuario_sede = 3;
        llenar_combo_almacenes(&combo, QStringLiteral("(Todos)"), 0);
        QCOMPARE(items(combo), QStringList({"(Todos)=0", "Tres=" + n(w3)}));

        // The login's warehouse, no branch filter.
        empresa().empresa_almacen = w1;
        llenar_combo_almacen_usuario(&combo, QString(), w2);
        QCOMPARE(items(combo), QStringList({"Dos=" + n(w2)}));
        QCOMPARE(combo.currentIndex(), 0);
        llenar_combo_almacen_usuario(&combo, QString(), 0);
        QCOMPARE(items(combo), QStringList({"Uno=" + n(w1)}));
        empresa().empresa_almacen = 0;
        llenar_combo_almacen_usuario(&combo, QString(), 0);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.currentIndex(), -1);

        llenar_combo_ubicaciones(&combo, QStringLiteral("(Seleccione)"), 0);
        QCOMPARE(items(combo), QStringList({"(Seleccione)=0"}));
        llenar_combo_ubicaciones(&combo, QString(), w2);
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.itemText(0), QStringLiteral("Taller"));

        Hoja hoja;
        hoja.set_columnas(5);
        hoja.set_filas(3);
        hoja.escribir_texto(3, 2, QStringLiteral("Uno"));
        sesion().usuario_sede = 0;
        llenar_celda_almacenes_por_uso(2, 3, hoja, 2);
        QCOMPARE(hoja.lista(3, 2), QStringLiteral("\tUno\tTres\t"));
        QCOMPARE(hoja.texto(3, 2), QStringLiteral("Uno"));
        llenar_celda_almacenes_por_uso(2, 3, hoja, 3);
        QCOMPARE(hoja.lista(3, 2), QStringLiteral("\tDos\t"));
    }

    void ficha_de_almacen() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO campus (cam_id, cam_des) VALUES (1, 'Centro'), (2, 'Este')"));
        derechos(false, true, true);

        // A new warehouse: its row, its first location, the audit row and its id handed back.
        traspaso().almacen_actual = 0;
        {
            FrmcAlm f;
            QVERIFY(f.Label4->isHidden());
            f.txtDescrip->setText(QStringLiteral(" Principal"));
            f.txtUbicacion->setText(QStringLiteral("Galpón 3"));
            f.cmbTipo->setCurrentIndex(1);
            f.cmbSucursal->setCurrentIndex(f.cmbSucursal->findData(2));
            f.cmdAdd->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        const int id = traspaso().almacen_actual;
        QVERIFY(id > 0);
        Recordset rs;
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT desc_alm, ubic_alm, tipo_alm, campus FROM alm_art WHERE id_alm = ?"), {id});
        QCOMPARE(rs.texto(QStringLiteral("desc_alm")), QStringLiteral(" Principal"));
        QCOMPARE(rs.texto(QStringLiteral("ubic_alm")), QStringLiteral("Galpón 3"));
        QCOMPARE(rs.entero(QStringLiteral("tipo_alm")), 1);
        QCOMPARE(rs.entero(QStringLiteral("campus")), 2);
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT pasillo, estante, repisa, descripcion, venta, compra, produccion FROM ubicacion WHERE id_almacen = ?"),
                 {id});
        QCOMPARE(rs.texto(QStringLiteral("descripcion")), QStringLiteral("Ubicación Inicial"));
        QCOMPARE(rs.texto(QStringLiteral("pasillo")) + rs.texto(QStringLiteral("estante")) + rs.texto(QStringLiteral("repisa")),
                 QStringLiteral("000100010001"));
        QCOMPARE(rs.entero(QStringLiteral("venta")), -1);
        QCOMPARE(rs.entero(QStringLiteral("compra")), -1);
        QCOMPARE(rs.entero(QStringLiteral("produccion")), 0);
        rs.siguiente();
        QVERIFY(rs.eof());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Registró Almacén  Principal")}),
                 1);

        // Opening it again shows it; saving it again adds no location.
        {
            FrmcAlm f;
            QVERIFY(!f.Label4->isHidden());
            QCOMPARE(f.txtDescrip->text(), QStringLiteral(" Principal"));
            QCOMPARE(f.cmbTipo->currentText(), QStringLiteral("Materia Prima"));
            QCOMPARE(f.cmbSucursal->currentData().toInt(), 2);
            // "Ubicación" opens the locations of this warehouse; the print-position form this
            // version lacks is announced, not skipped.
            registrar_formulario(QStringLiteral("FrmUbicacion"), [] { return new FrmUbicacion; });
            QStringList ubicaciones;
            guion()
                .responder_modal(
                    [&](QDialog& d) {
                        auto& u = dynamic_cast<FrmUbicacion&>(d);
                        for (int i = 0; i < u.Lista->topLevelItemCount(); ++i) ubicaciones << u.Lista->topLevelItem(i)->text(3);
                        u.elegir(1);
                        ubicaciones << u.txtCodigo->text();
                        return int(QDialog::Rejected);
                    },
                    QStringLiteral("FrmUbicacion"))
                .esperar_mensaje(QStringLiteral("La opción \"Avanzado\" todavía no está disponible"));
            f.cmdUbicacion->click();
            QCOMPARE(ubicaciones, (QStringList{QString(), QStringLiteral("Ubicación Inicial"),
                                               valor(QStringLiteral("SELECT id_ubicacion FROM ubicacion WHERE id_almacen = ?"), {id}).toString()}));
            emit f.Label4->pulsada();
            f.txtDescrip->setText(QStringLiteral("Central"));
            f.cmdAdd->click();
        }
        QCOMPARE(traspaso().almacen_actual, id);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ubicacion WHERE id_almacen = ?"), {id}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Actualizó Almacén Central'")), 1);

        // A blank name and a user without the modify right are refused.
        {
            FrmcAlm f;
            f.txtDescrip->setText(QStringLiteral("   "));
            guion().esperar_mensaje(QStringLiteral("Debe colocar un nombre al almacén"));
            f.cmdAdd->click();
            derechos(false, false, true);
            f.txtDescrip->setText(QStringLiteral("Otro"));
            guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            f.cmdAdd->click();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM alm_art WHERE desc_alm = 'Otro'")), 0);
        derechos(false, true, true);

        // A warehouse with movements is deleted too, after both questions; its movements stay.
        articulo(QStringLiteral("A"));
        movimiento(id, 1, QDate(2025, 3, 1), QStringLiteral("A"), 1, 1, true, QStringLiteral("Ubicación Inicial"));
        traspaso().almacen_actual = id;
        {
            FrmcAlm f;
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el almacén Central ?"))
                .responder_pregunta(Respuesta::Si, QStringLiteral("descuadre"))
                .esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
            f.cmdEliminar->click();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM alm_art WHERE id_alm = ?"), {id}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_cod_alm = ?"), {id}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_cod_alm = ?"), {id}), 1);

        // One without: after both questions it goes with its locations.
        const int otro = almacen(QStringLiteral("Sobrante"));
        traspaso().almacen_actual = otro;
        {
            FrmcAlm f;
            guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea eliminar el almacén Sobrante ?"));
            f.cmdEliminar->click();
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el almacén Sobrante ?"))
                .responder_pregunta(Respuesta::Si, QStringLiteral("descuadre"))
                .esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
            f.cmdEliminar->click();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM alm_art WHERE id_alm = ?"), {otro}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ubicacion WHERE id_almacen = ?"), {otro}), 0);

        // A record that cannot be read is reported in a plain box under the program's title; the
        // dialog opens all the same.
        c.ejecutar(QStringLiteral("ALTER TABLE alm_art RENAME COLUMN ubic_alm TO ubic_otra"));
        traspaso().almacen_actual = id;
        guion().esperar_mensaje();
        {
            FrmcAlm f;
            QVERIFY(!guion().cajas().isEmpty());
            QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
            QCOMPARE(guion().cajas().last().titulo, QCoreApplication::applicationName());
            QVERIFY(f.txtDescrip->text().isEmpty());
        }
    }

    // A stored type or branch that its list does not hold is told in a plain box under the
    // program's title; the boxes filled before it keep their values (the account comes after the
    // type, the branch after the account).
    void ficha_con_tipo_o_sucursal_fuera_de_la_lista() {
        EmpresaPrueba e(Esquema::Completa);
        e.conexion().ejecutar(QStringLiteral("INSERT INTO campus (cam_id, cam_des) VALUES (1, 'Centro')"));
        struct Caso {
            int tipo, campus;
            const char* tipo_mostrado;
            const char* cuenta;
        };
        for (const Caso& c : {Caso{3, 1, "(Ninguno)", ""}, Caso{1, 7, "Materia Prima", "1.1.01"}}) {
            const int id = almacen(QStringLiteral("Norte %1").arg(c.tipo));
            e.conexion().ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = ?, campus = ?, cc_alm = '1.1.01' WHERE id_alm = ?"),
                                  {c.tipo, c.campus, id});
            traspaso().almacen_actual = id;
            guion().esperar_mensaje(QStringLiteral("Valor de propiedad no válido"));
            FrmcAlm f;
            QVERIFY(!guion().cajas().isEmpty());
            QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
            QCOMPARE(guion().cajas().last().titulo, QCoreApplication::applicationName());
            guion().verificar();
            QCOMPARE(f.txtDescrip->text(), QStringLiteral("Norte %1").arg(c.tipo));
            QCOMPARE(f.cmbTipo->currentText(), QString::fromUtf8(c.tipo_mostrado));
            QCOMPARE(f.txtCC->text(), QString::fromUtf8(c.cuenta));
            QCOMPARE(f.cmbSucursal->currentIndex(), 0);
        }
    }

    // The Delete key of the movement browser asks no right: a read-only user without the delete
    // right deletes the chosen warehouse after the question, with its locations; its movements stay.
    void navegador_suprime_sin_derecho() {
        EmpresaPrueba e(Esquema::Completa);
        derechos(true, false, false);
        const int id = almacen(QStringLiteral("Norte"));
        articulo(QStringLiteral("A"));
        movimiento(id, 1, QDate(2025, 3, 1), QStringLiteral("A"), 1, 1, true, QStringLiteral("Ubicación Inicial"));
        FrmAlmacen b;
        b.cmbAlmacen->setCurrentIndex(b.cmbAlmacen->findData(id));
        QVERIFY(b.cmbAlmacen->currentIndex() > 0);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Almacén?"));
        QTest::keyClick(b.Lista, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM alm_art WHERE id_alm = ?"), {id}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ubicacion WHERE id_almacen = ?"), {id}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_cod_alm = ?"), {id}), 1);
    }
};

MORVEL_TEST_DB(PruebaAlmacenes)
#include "prueba_almacenes.moc"
