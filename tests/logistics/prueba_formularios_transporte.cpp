// The transport forms' wiring on both back ends: the trip editor showing and saving the rule's
// amounts, the vehicle master's driver box, the rate editor refusing an amount that does not
// read, the trip list and the rate adjustment, and the delivery relation form keeping its typed
// lines, saving, reloading and printing.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "logistics/frm_asig_ruta.h"
#include "logistics/frm_destino.h"
#include "logistics/frm_rel_ent.h"
#include "logistics/frm_ruta.h"
#include "logistics/frm_tat.h"
#include "logistics/frm_vehiculo.h"
#include "logistics/transporte.h"
#include "logistics/traspaso_transporte.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

double numero(const QString& sql) {
    Recordset rs;
    rs.abrir(sql);
    return rs.eof() ? -1 : rs.doble(rs.nombre_campo(0));
}

const QDate kDia(2024, 1, 15);

// A variable rate of VALENCIA by CAMION: the percentage and the amount per unit.
void tarifa_variable(double porcentaje, double monto) {
    Tarifa t;
    t.destino = 2;
    t.transporte = 1;
    t.porcentaje = porcentaje;
    t.monto = monto;
    t.variable = true;
    guardar_tarifa(t);
}

}  // namespace

class PruebaFormulariosTransporte : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        guion().reiniciar();
        Conexion& c = conexion();
        for (const char* s : {"INSERT INTO destino (des_id, des_des) VALUES (2, 'VALENCIA')", "INSERT INTO transporte (tra_id, tra_des) VALUES (1, 'CAMION')",
                              "INSERT INTO trabajador (id_trabajador, nombre, apellido, chofer) VALUES (1, 'Ana', 'Paz', -1)",
                              "INSERT INTO vehiculo (veh_id, veh_pla, veh_des, veh_chofer) VALUES (1, 'AB123', 'Rojo', 1)",
                              "INSERT INTO vehiculo (veh_id, veh_pla, veh_des) VALUES (2, 'XY999', 'Azul')",
                              "INSERT INTO deduccion (ded_id, ded_des) VALUES (1, 'Peaje')", "INSERT INTO deduccion (ded_id, ded_des) VALUES (2, 'Comida')",
                              "DELETE FROM permisologia WHERE men_id = '07.003'",
                              "INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                              "VALUES ('07.003', 'V', '000000000', 0, -1, -1, -1)"})
            c.ejecutar(QString::fromUtf8(s));
        Sesion& s = sesion();
        s.usuario_tipo_codigo = QStringLiteral("V;000000000");
        s.usuario_nombre = QStringLiteral("CONTABLE");
        menu_codigo_actual() = QStringLiteral("07.003");
        registro_transporte_id() = 0;
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void editor_de_rutas_muestra_y_guarda_la_comision() {
        tarifa_variable(10, 5);
        Ruta r;
        r.fecha = kDia;
        r.trabajador = r.transporte = r.vehiculo = 1;
        r.destino = 2;
        r.cantidad = 10;
        r.deducciones = {{0, 1, QStringLiteral("Peaje"), 2}};
        r.deducciones_tarifa = {{0, 2, QStringLiteral("Gasoil"), 8}};
        const int id = guardar_ruta(r);  // stored with no rate amount: the editor shows the current rate

        registro_transporte_id() = id;
        FrmRuta f;
        QCOMPARE(f.txtTarifa->text(), QStringLiteral("42,00"));
        QCOMPARE(f.txtDeduccion->text(), QStringLiteral("2,00"));
        QCOMPARE(f.txtGastos->text(), QStringLiteral("8,00"));
        QCOMPARE(f.txttotal->text(), QStringLiteral("42,00"));
        QCOMPARE(f.txtcomision->text(), QStringLiteral("14,20"));
        QCOMPARE(f.cmbVehiculo->currentIndex(), 1);
        // a trip deduction typed in the grid counts at once
        f.hoja().escribir_texto(1, 2, QStringLiteral("2"));
        f.hoja().escribir_numero(3, 2, 3);
        f.calcular_totales();
        QCOMPARE(f.txtcomision->text(), QStringLiteral("17,20"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        f.guardar_ruta();
        QCOMPARE(numero(QStringLiteral("SELECT rut_mon FROM encruta")), 42.0);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(ren_mon) FROM renruta WHERE ren_tar = 0")), 5.0);
        // the list computes the commission the editor showed
        const auto lista = listar_rutas({kDia, kDia});
        QCOMPARE(lista[0].comision, 17.2);
        QCOMPARE(f.txtId->text(), QStringLiteral("0"));  // cleared after the save

        // a trip without driver is refused before anything is written
        f.incluir();
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un Trabajador"));
        f.guardar_ruta();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM encruta")), 1.0);
    }

    // The trip stores the rate amount as its box shows it; a deduction code that is not a
    // number refuses the save.
    void ruta_guarda_lo_mostrado() {
        tarifa_variable(10, 3);
        FrmRuta f;
        f.incluir();
        for (QComboBox* c : {f.cmbDestino, f.cmbTransporte, f.cmbTrabajador, f.cmbVehiculo}) c->setCurrentIndex(1);
        f.txtCantidad->setText(QStringLiteral("3,333"));
        f.calcular_totales();
        QCOMPARE(f.txtTarifa->text(), QStringLiteral("10,00"));
        QCOMPARE(f.txtcomision->text(), QStringLiteral("1,00"));
        f.hoja().escribir_texto(1, 1, QStringLiteral("Peaje"));
        f.hoja().escribir_numero(3, 1, 4);
        guion().esperar_mensaje(QStringLiteral("El código de deducción \"Peaje\" no es un número"));
        f.guardar_ruta();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM encruta")), 0.0);
        f.hoja().escribir_texto(1, 1, QStringLiteral("1"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        f.guardar_ruta();
        QCOMPARE(numero(QStringLiteral("SELECT rut_mon FROM encruta")), 10.0);
        QCOMPARE(numero(QStringLiteral("SELECT rut_por FROM encruta")), 10.0);
        QCOMPARE(numero(QStringLiteral("SELECT ren_mon FROM renruta WHERE ren_tar = 0")), 4.0);
    }

    // A failing bracket read shows the database's description, and the trip keeps the rate that
    // the read before it found.
    void rangos_ilegibles_dejan_la_tarifa() {
        tarifa_variable(10, 5);
        FrmRuta f;
        f.incluir();
        for (QComboBox* c : {f.cmbDestino, f.cmbTransporte, f.cmbTrabajador, f.cmbVehiculo}) c->setCurrentIndex(1);
        f.txtCantidad->setText(QStringLiteral("10"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE rentarifa RENAME TO rentarifa_x"));
        guion().esperar_mensaje(QStringLiteral("rentarifa"));
        f.calcular_totales();
        guion().verificar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE rentarifa_x RENAME TO rentarifa"));
        QCOMPARE(f.txtPorc->text(), QStringLiteral("10,00"));
        QCOMPARE(f.txtTarifa->text(), QStringLiteral("50,00"));
        QCOMPARE(f.txtcomision->text(), QStringLiteral("5,00"));
    }

    void deducciones_de_tarifa_y_rangos() {
        Ruta r;
        r.fecha = kDia;
        r.trabajador = r.transporte = r.vehiculo = 1;
        r.destino = 2;
        r.cantidad = 1;
        r.deducciones_tarifa = {{0, 1, QStringLiteral("Peaje"), 6}, {0, 2, QStringLiteral("Gasoil"), 4}};
        const int id = guardar_ruta(r);
        registro_transporte_id() = id;
        deducciones_tarifa_ruta() = cargar_ruta(id)->deducciones_tarifa;
        {
            FrmTarDec f;
            QCOMPARE(f.hoja().texto(2, 2), QStringLiteral("Gasoil"));
            f.hoja().escribir_numero(3, 1, 0);  // an amount of 0 leaves the line out
            f.guardar_deducciones();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM renruta WHERE ren_tar <> 0")), 1.0);
            QCOMPARE(int(deducciones_tarifa_ruta().size()), 1);
            // a kept row whose code is no number fails the save: the stored lines stay as they
            // were, the list holds the rows above it
            f.hoja().escribir_texto(1, 3, QStringLiteral("Gas"));
            f.hoja().escribir_numero(3, 3, 5);
            guion().esperar_mensaje(texto_tipos_no_coinciden());
            f.guardar_deducciones();
            guion().verificar();
            QCOMPARE(numero(QStringLiteral("SELECT SUM(ren_mon) FROM renruta WHERE ren_tar <> 0")), 4.0);
            QCOMPARE(int(deducciones_tarifa_ruta().size()), 1);
            QCOMPARE(deducciones_tarifa_ruta()[0].descripcion, QStringLiteral("Gasoil"));
            for (int c = 1; c <= 3; ++c) f.hoja().borrar(c, 3);
            // Delete confirmed saves what is left at once
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("eliminar la deducción"));
            f.eliminar_linea(2);
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM renruta WHERE ren_tar <> 0")), 0.0);
            QVERIFY(deducciones_tarifa_ruta().empty());
        }
        {
            // the Delete removes the stored line by its id on its own, whatever the save after it
            // writes (here a save that writes nothing: the trip is taken as not stored)
            r.deducciones_tarifa = {{0, 1, QStringLiteral("Peaje"), 6}};
            const int trip = guardar_ruta(r);
            deducciones_tarifa_ruta() = cargar_ruta(trip)->deducciones_tarifa;
            registro_transporte_id() = 0;
            FrmTarDec f;
            QVERIFY(numero_celda(f.hoja(), 4, 1) > 0);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("eliminar la deducción"));
            f.eliminar_linea(1);
            guion().verificar();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM renruta WHERE ren_rut = ") + QString::number(trip)), 0.0);
            registro_transporte_id() = id;
        }

        Tarifa t;
        t.destino = 2;
        t.transporte = 1;
        t.rangos = {{0, 11, 20, 120, 15}, {0, 1, 10, 80, 0}};
        registro_transporte_id() = guardar_tarifa(t);
        FrmRango g;
        QCOMPARE(g.hoja().numero(1, 1), 1.0);  // by "Desde"
        QCOMPARE(g.hoja().numero(3, 2), 120.0);
        QCOMPARE(g.hoja().texto(3, 2), QStringLiteral("120,00"));  // two decimals, the regional way
        QVERIFY(g.hoja().bloqueada(1, 1));
    }

    // Typed in the cell editor of the trip's and the rate's deduction grids: Enter in "Código"
    // finds the one deduction of the text typed (no search dialog) and moves nowhere else;
    // "Monto" keeps two decimals and refuses a number past its range.
    void enter_y_monto_tecleados_en_las_deducciones() {
        FrmRuta ruta;
        ruta.incluir();
        FrmTarDec tarifa;
        struct Caso {
            QDialog* forma;
            VistaHoja* vista;
        };
        for (const Caso& c : {Caso{&ruta, ruta.fpDestino}, Caso{&tarifa, tarifa.fpDestino}}) {
            c.forma->show();
            VistaHoja* v = c.vista;
            Hoja& h = v->hoja();
            const auto teclear = [v](int fila, int columna, const QString& texto) {
                const QModelIndex i = v->model()->index(fila, columna);
                v->setCurrentIndex(i);
                QCoreApplication::processEvents();
                v->edit(i);
                auto* editor = v->viewport()->findChild<QLineEdit*>();
                QVERIFY(editor);
                QTest::keyClicks(editor, texto);
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::processEvents();
            };
            teclear(0, 0, QStringLiteral("Com"));
            QCOMPARE(h.texto(1, 1), QStringLiteral("2"));
            QCOMPARE(h.texto(2, 1), QStringLiteral("Comida"));
            QCOMPARE(v->currentIndex().row(), 0);
            teclear(0, 2, QStringLiteral("12,346"));
            QCOMPARE(h.numero(3, 1), 12.35);
            QCOMPARE(h.texto(3, 1), QStringLiteral("12,35"));
            teclear(0, 2, QStringLiteral("100000000"));
            QCOMPARE(h.numero(3, 1), 12.35);
            teclear(1, 2, QStringLiteral("-99999999,99"));
            QCOMPARE(h.numero(3, 2), -99999999.99);
            guion().verificar();
            c.forma->hide();
        }
    }

    void vehiculo_sin_chofer_no_hereda_el_anterior() {
        FrmVehiculo f;
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        f.mostrar(f.Lista->topLevelItem(1));
        QCOMPARE(f.cmbChofer->currentIndex(), 1);
        f.mostrar(f.Lista->topLevelItem(2));
        QCOMPARE(f.cmbChofer->currentIndex(), 0);
        f.txtDescripcion->setText(QStringLiteral("Azul claro"));
        f.guardar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM vehiculo WHERE veh_id = 2 AND veh_chofer IS NULL AND veh_des = 'Azul claro'")), 1.0);
        QCOMPARE(f.txtId->text(), QStringLiteral("0"));
    }

    // The rate's amounts as the boxes hold them: a text with a comma in the regional form, any
    // other text up to its first character that is no part of a number (0 when none), with no
    // message; a comma text that does not read shows the warning and is saved as 0.
    void tarifa_lee_montos_como_los_escribe() {
        struct Caso {
            const char* porcentaje;
            const char* tarifa;
            double por, mon;
            bool aviso;
        };
        int n = 0;
        for (const Caso& c : {Caso{"abc", "80", 0, 80, false}, Caso{"12abc", "80", 12, 80, false}, Caso{"12.5", "80", 12.5, 80, false},
                              Caso{"1.234,50", "80", 1234.5, 80, false}, Caso{" 7 ", "80", 7, 80, false},
                              Caso{"12abc", "1,2,3", 12, 0, true}}) {
            FrmDestino f;
            f.incluir();
            f.cmbDestino->setCurrentIndex(1);
            f.cmbTransporte->setCurrentIndex(1);
            f.txtPorc->setText(QString::fromLatin1(c.porcentaje));
            f.txtTarifa->setText(QString::fromLatin1(c.tarifa));
            if (c.aviso) guion().esperar_mensaje(texto_tipos_no_coinciden());
            guion().esperar_mensaje(QStringLiteral("Proceso Realizado"));
            f.guardar_tarifa();
            guion().verificar();
            ++n;
            QCOMPARE(numero(QStringLiteral("SELECT tar_por FROM enctarifa WHERE tar_id = %1").arg(n)), c.por);
            QCOMPARE(numero(QStringLiteral("SELECT tar_mon FROM enctarifa WHERE tar_id = %1").arg(n)), c.mon);
        }
        // with brackets
        FrmDestino f;
        f.incluir();
        f.cmbDestino->setCurrentIndex(1);
        f.cmbTransporte->setCurrentIndex(1);
        f.txtTarifa->setText(QStringLiteral("1.234,50"));
        f.hoja().escribir_numero(1, 1, 1);
        f.hoja().escribir_numero(2, 1, 10);
        f.hoja().escribir_numero(3, 1, 80);
        guion().esperar_mensaje(QStringLiteral("Proceso Realizado"));
        f.guardar_tarifa();
        QCOMPARE(numero(QStringLiteral("SELECT tar_mon FROM enctarifa WHERE tar_id = %1").arg(n + 1)), 1234.5);
        QCOMPARE(numero(QStringLiteral("SELECT ren_mon FROM rentarifa WHERE ren_tar = %1").arg(n + 1)), 80.0);
    }

    // The bracket cells, typed in their editor, take numbers only, within their range, kept with
    // two decimals.
    void rangos_tecleados_en_la_tarifa() {
        FrmDestino f;
        f.incluir();
        f.show();
        VistaHoja* v = f.fpDestino;
        Hoja& h = f.hoja();
        const auto teclear = [v](int fila, int columna, const QString& texto) {
            const QModelIndex i = v->model()->index(fila, columna);
            v->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QVERIFY(v->model()->flags(i) & Qt::ItemIsEditable);
            v->edit(i);
            auto* editor = v->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, texto);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        struct Caso {
            int columna;
            const char* texto;
            double valor;
        };
        for (const Caso& c : {Caso{0, "12,346", 12.35}, Caso{1, "-99999999,99", -99999999.99}, Caso{2, "80", 80}, Caso{3, "7,5", 7.5}}) {
            teclear(0, c.columna, QString::fromLatin1(c.texto));
            QCOMPARE(h.tipo(c.columna + 1, 1), TipoCelda::Numero);
            QCOMPARE(h.numero(c.columna + 1, 1), c.valor);
            // a text, or a number past the range, leaves the cell as it was
            for (const char* otro : {"diez", "100000000"}) {
                teclear(0, c.columna, QString::fromLatin1(otro));
                QCOMPARE(h.numero(c.columna + 1, 1), c.valor);
            }
        }
        QCOMPARE(h.texto(1, 1), QStringLiteral("12,35"));
        f.hide();
        guion().verificar();
    }

    void lista_de_rutas_y_ajuste() {
        Ruta r;
        r.fecha = kDia;
        r.trabajador = r.transporte = r.vehiculo = 1;
        r.destino = 2;
        r.cantidad = 1;
        r.monto = 1000;
        r.porcentaje = 10;
        r.deducciones = {{0, 1, QStringLiteral("Peaje"), 100}};
        const int id = guardar_ruta(r);
        FrmAsigRuta l;
        l.DTPDesde->setDate(kDia);
        l.DTPHasta->setDate(kDia);
        QCOMPARE(l.hoja().filas(), 1);
        // the headings and widths stand before the first list
        QCOMPARE(l.hoja().titulo_columna(8), QStringLiteral("Id"));
        QCOMPARE(l.hoja().ancho_columna(5), 28.9);
        l.VerReporte();
        QCOMPARE(l.hoja().filas(), 2);
        QCOMPARE(l.hoja().texto(1, 1), QStringLiteral("(Nuevo)"));
        QCOMPARE(l.hoja().numero(6, 2), 900.0);
        QCOMPARE(l.hoja().numero(7, 2), 90.0);
        QCOMPARE(int(l.hoja().numero(8, 2)), id);
        QCOMPARE(l.hoja().texto(8, 2), QStringLiteral("%1,00").arg(id));

        Tarifa t;
        t.destino = 2;
        t.transporte = 1;
        t.monto = 100;
        t.porcentaje = 12.5;
        guardar_tarifa(t);
        FrmTat a;
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una opción"));
        a.VerReporte();
        a.cmbSeleccione->setCurrentIndex(1);
        a.txtporc->setText(QStringLiteral("10"));
        a.VerReporte();
        QCOMPARE(a.Lista->topLevelItemCount(), 1);
        QCOMPARE(a.Lista->topLevelItem(0)->text(7), QStringLiteral("110,00"));
        QCOMPARE(a.Lista->topLevelItem(0)->text(3), QStringLiteral("12,5"));  // plain, with the decimal comma
        a.chkTodos->setChecked(true);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("actualizar las tarifas")).esperar_mensaje(QStringLiteral("Éxito"));
        a.procesar();
        QCOMPARE(numero(QStringLiteral("SELECT tar_mon FROM enctarifa")), 110.0);
        QCOMPARE(a.Lista->topLevelItem(0)->text(7), QStringLiteral("121,00"));  // listed again from the stored rates
        // a percentage that does not read: no new amount, the text as typed as the new
        // percentage; neither is written
        for (const int opcion : {1, 2}) {
            a.cmbSeleccione->setCurrentIndex(opcion);
            a.txtporc->setText(QStringLiteral("doce"));
            a.VerReporte();
            QCOMPARE(a.Lista->topLevelItem(0)->text(7), opcion == 2 ? QStringLiteral("doce") : QString());
            a.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("actualizar las tarifas")).esperar_mensaje(QStringLiteral("Éxito"));
            a.procesar();
            QCOMPARE(numero(QStringLiteral("SELECT tar_mon FROM enctarifa")), 110.0);
            QCOMPARE(numero(QStringLiteral("SELECT tar_por FROM enctarifa")), 12.5);
        }
    }

    void lista_de_tarifas_y_reportes() {
        Tarifa t;
        t.destino = 2;
        t.transporte = 1;
        t.monto = 100;
        guardar_tarifa(t);
        t.inactiva = true;
        t.transporte = 1;
        conexion().ejecutar(QStringLiteral("INSERT INTO transporte (tra_id, tra_des) VALUES (3, 'GANDOLA')"));
        t.transporte = 3;
        guardar_tarifa(t);
        FrmDestinoDiario l;
        QCOMPARE(l.hoja().filas(), 1);
        l.cmbTransporte->setCurrentIndex(l.cmbTransporte->findText(QStringLiteral("GANDOLA"), Qt::MatchStartsWith));
        l.VerReporte();
        QCOMPARE(l.hoja().filas(), 2);
        QCOMPARE(l.hoja().texto(4, 2), QStringLiteral("INACTIVO"));
        QVERIFY(l.hoja().bloqueada(1, 1));
        l.cmbTransporte->setCurrentIndex(0);
        l.VerReporte();
        QCOMPARE(l.hoja().filas(), 3);  // rebuilt from the "(Nuevo)" row, never doubled

        Ruta r;
        r.fecha = kDia;
        r.trabajador = r.transporte = r.vehiculo = 1;
        r.destino = 2;
        r.cantidad = 1;
        r.monto = 1000;
        r.porcentaje = 10;
        guardar_ruta(r);
        FrmRPT rpt;
        rpt.DTPDesde->setDate(kDia);
        rpt.DTPHasta->setDate(kDia);
        rpt.cmbFiltro->setCurrentIndex(1);
        // an empty filter answer warns and builds the report unfiltered
        guion().responder_entrada(QString(), QStringLiteral("destino a filtrar")).esperar_mensaje(QStringLiteral("Proceso cancelado por el usuario"));
        rpt.VerReporte();
        QCOMPARE(rpt.hoja().texto(1, 6), QStringLiteral("1 Ana Paz"));
        QCOMPARE(rpt.hoja().numero(11, 8), 100.0);
        guion().responder_entrada(QStringLiteral("CARACAS"), QStringLiteral("destino a filtrar"));
        rpt.VerReporte();
        QCOMPARE(rpt.hoja().filas(), 5);  // no trip to that destination: the heading alone
    }

    void reporte_de_relaciones_por_cliente() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) "
                                  "VALUES ('J', 'C1', 'Uno', 'Uno CA', -1, 'C1'), ('V', 'C1', 'Otro', 'Otro', 0, 'C1x')"));
        RelacionMateria r;
        r.desde = r.hasta = kDia;
        r.tipo = QStringLiteral("J");
        r.codcli = QStringLiteral("C1");
        guardar_relacion_materia(r);
        r.tipo = QStringLiteral("V");
        guardar_relacion_materia(r);
        FrmRepRelEnt f;
        f.DTPDesde->setDate(kDia);
        f.DTPHasta->setDate(kDia);
        f.txtTipo->setText(QStringLiteral("V"));
        f.txtCodigo->setText(QStringLiteral("C1"));
        f.VerReporte();
        // the client of the chosen type only, whose code another type shares
        QCOMPARE(f.hoja().texto(1, 6), QStringLiteral("Relación Número 2"));
        QCOMPARE(f.hoja().texto(1, 8), QStringLiteral("Otro"));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Consultó reporte Relación de entregas%'")), 1.0);

        // Enter on a part of the name: the one client it names, with its type and name, no dialog
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) "
                                  "VALUES ('G', 'C2', 'Dos', 'Dos Servicios', -1, 'C2')"));
        f.txtCodigo->setText(QStringLiteral("Dos Serv"));
        QTest::keyClick(f.txtCodigo, Qt::Key_Return);
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("C2"));
        QCOMPARE(f.txtTipo->text(), QStringLiteral("G"));
        QCOMPARE(f.lblNombre->text(), QStringLiteral("Dos Servicios"));
        // the boxes stand after "Efectuadas a:"
        bool etiqueta = false;
        for (const QLabel* l : f.findChildren<QLabel*>()) etiqueta = etiqueta || l->text() == QLatin1String("Efectuadas a:");
        QVERIFY(etiqueta);
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtcodcli")), f.txtCodigo);
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("txtNomcli")), f.lblNombre);
        // F4: a search closed without a choice (after another search left a type behind) changes
        // nothing; a client chosen fills type, code and name and the focus goes on to the sheet
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto busqueda = [](const QString& tipo, const QString& codigo) {
            guion().responder_modal(
                [tipo, codigo](QDialog&) {
                    traspaso().busqueda_valor2 = tipo;
                    traspaso().busqueda_codigo = codigo;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
        };
        // the masters' client search stood in for by a dialog of its name
        if (!formulario_registrado(QStringLiteral("FrmBusAsi")))
            registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
                auto* d = new QDialog;
                d->setObjectName(QStringLiteral("FrmBusAsi"));
                return d;
            });
        traspaso().busqueda_valor2 = QStringLiteral("X");
        f.txtCodigo->setFocus();
        busqueda(QString(), QString());
        QTest::keyClick(f.txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtTipo->text() + f.txtCodigo->text(), QStringLiteral("GC2"));
        busqueda(QStringLiteral("J"), QStringLiteral("C1"));
        QTest::keyClick(f.txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtTipo->text() + f.txtCodigo->text(), QStringLiteral("JC1"));
        QCOMPARE(f.lblNombre->text(), QStringLiteral("Uno CA"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.fpReporte));
        // the report keys do nothing in this window: F5 builds nothing
        f.hoja().set_filas(0);
        QTest::keyClick(f.DTPDesde, Qt::Key_F5);
        QCOMPARE(f.hoja().filas(), 0);

        // a build that fails on the way has left its audit row all the same
        c.ejecutar(QStringLiteral("DROP TABLE ren_relmat"));
        f.txtTipo->clear();
        guion().esperar_mensaje(QStringLiteral("ren_relmat"));
        f.VerReporte();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Consultó reporte Relación de entregas%'")), 2.0);
    }

    // Enter in the lines grid moves on to the next cell; on the plate of the last row, once its
    // date is typed, it adds a row and goes to that row's date, never into the hidden line id.
    void enter_en_las_lineas_de_la_relacion() {
        FrmRelEnt f;
        // the buttons are pictures with their tool tips
        for (const auto& [boton, ayuda] : {std::pair{f.cmdAdd, "Incluir una relación"},
                                           {f.cmdGuardar, "Guarda las modificaciones hechas a una relación"},
                                           {f.cmdBuscar, "Busca las relaciones ya generadas"},
                                           {f.cmdEliminar, "Elimina una relación procesada"},
                                           {f.cmdCancelar, "Cancela la Operacion Realizada"}}) {
            QVERIFY(!boton->icon().isNull());
            QVERIFY(boton->text().isEmpty());
            QCOMPARE(boton->toolTip(), QString::fromUtf8(ayuda));
        }
        f.nueva();
        QVERIFY(f.fpDetalles->isColumnHidden(9));
        QAbstractItemModel* m = f.fpDetalles->model();
        f.fpDetalles->setCurrentIndex(m->index(0, 0));
        QTest::keyClick(f.fpDetalles, Qt::Key_Return);
        QCOMPARE(f.fpDetalles->currentIndex().column(), 1);
        f.detalles().escribir_texto(1, 1, QStringLiteral("15/01/2024"));
        f.fpDetalles->setCurrentIndex(m->index(0, 8));
        QTest::keyClick(f.fpDetalles, Qt::Key_Return);
        QCOMPARE(f.detalles().filas(), 2);
        QCOMPARE(f.fpDetalles->currentIndex().row(), 1);
        QCOMPARE(f.fpDetalles->currentIndex().column(), 0);
        // typed into the cell's editor, Enter moves one cell on as well
        f.show();
        for (const auto& [columna, texto] : {std::pair{0, "16/01/2024"}, std::pair{3, "Guia 7"}}) {
            const QModelIndex i = m->index(1, columna);
            f.fpDetalles->setCurrentIndex(i);
            QCoreApplication::processEvents();
            f.fpDetalles->edit(i);
            auto* editor = f.fpDetalles->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromUtf8(texto));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(f.fpDetalles->currentIndex().row(), 1);
            QCOMPARE(f.fpDetalles->currentIndex().column(), columna + 1);
        }
        QCOMPARE(f.detalles().texto(4, 2), QStringLiteral("Guia 7"));
        f.hide();
    }

    void relacion_conserva_lineas_guarda_e_imprime() {
        conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) "
                                           "VALUES ('J', 'C1', 'Cliente Uno', 'Cliente Uno CA', -1, 'C1')"));
        FrmRelEnt f;
        f.nueva();
        QCOMPARE(f.txtIdrel->text(), QStringLiteral("(Nuevo)"));
        Hoja& h = f.detalles();
        QVERIFY(h.lista(8, 1).contains(QStringLiteral("Ana")));
        QVERIFY(h.lista(9, 1).contains(QStringLiteral("XY999")));
        h.escribir_texto(1, 1, QStringLiteral("15/01/2024"));
        h.escribir_numero(5, 1, 1000);
        h.escribir_numero(6, 1, 2.5);
        h.escribir_texto(9, 1, QStringLiteral("AB123"));
        h.set_filas(2);
        h.escribir_texto(1, 2, QStringLiteral("16/01/2024"));
        h.escribir_numero(5, 2, 10);
        h.escribir_numero(6, 2, 1);
        // leaving the number box without a number keeps every typed line
        f.cargar_relacion();
        QCOMPARE(h.filas(), 2);
        f.txtTipo->setText(QStringLiteral("J"));
        f.txtcodcli->setText(QStringLiteral("C1"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("guarda la relación"));
        f.guardar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_relmat WHERE ren_enc = 1")), 2.0);
        // reloaded and printed
        QCOMPARE(f.txtIdrel->text(), QStringLiteral("1"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Cliente Uno CA"));
        QCOMPARE(h.filas(), 2);
        QCOMPARE(h.texto(9, 1), QStringLiteral("AB123"));
        QCOMPARE(f.reporte().texto(3, 7), QStringLiteral("Cliente Uno CA"));
        QCOMPARE(f.reporte().texto(1, 12), QStringLiteral("Total de Registros (2)"));
        QCOMPARE(f.reporte().texto(7, 12), QStringLiteral("2.510,00"));
    }
};

MORVEL_TEST_DB(PruebaFormulariosTransporte)
#include "prueba_formularios_transporte.moc"
