// The stock movement form's wiring: a new entry entered, saved, confirmed and annulled through
// the form's own actions, as the clerk does it; the forms it opens get its own movement.
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/ui/delegado_celdas.h"
#include "inventory/frm_mov_inv.h"
#include "inventory/frm_almacen.h"
#include "inventory/frm_ne.h"
#include "inventory/frm_rep_mov_inv.h"
#include "inventory/frm_trans_inv.h"
#include "inventory/modelos_renglones.h"
#include "inventory/registro.h"
#include "masters/frm_bus_asi.h"
#include "masters/registro_maestros.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmMovInv : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    // The lines' number cells take what is typed into their editor the regional way: "1.234,56"
    // is 1234.56, "2,5" is 2.5 and "1.10" reads its dot as the decimal point.
    void cantidades_escritas_en_forma_regional() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = alm;
        auto* f = new FrmMovInv;
        f->show();
        f->agregar();
        ModeloGridInventario& m = f->modelo();
        m.setData(m.index(0, columna_mov::Codigo), QStringLiteral("A1"));
        f->entrar_celda(0, columna_mov::Codigo);
        QCOMPARE(escribir_en_celda(*f->GridInventario, 0, columna_mov::Cantidad, QStringLiteral("1.234,56")), QStringLiteral("QLineEdit"));
        QCOMPARE(m.linea(0).cantidad, 1234.56);
        QCOMPARE(escribir_en_celda(*f->GridInventario, 0, columna_mov::Costo, QStringLiteral("2,5")), QStringLiteral("QLineEdit"));
        QCOMPARE(m.linea(0).costo, 2.5);
        QCOMPARE(m.data(m.index(0, columna_mov::Total)).toString(), QStringLiteral("3.086,40000"));
        QCOMPARE(escribir_en_celda(*f->GridInventario, 0, columna_mov::Cantidad, QStringLiteral("1.10")), QStringLiteral("QLineEdit"));
        QCOMPARE(m.linea(0).cantidad, 1.1);
        QCOMPARE(m.data(m.index(0, columna_mov::Cantidad)).toString(), QStringLiteral("1,10"));
        delete f;
    }

    void entrada_guardada_confirmada_y_anulada() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        e.conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                             "VALUES (7, 'Rosa', 'Paz', 'V', '123')"));
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = alm;

        auto* f = new FrmMovInv;
        QCOMPARE(f->txtMov->text(), QStringLiteral("0"));
        QVERIFY(!f->cmbAlmacen->isEnabled());
        QCOMPARE(f->cmbAlmacen->currentText(), QStringLiteral("Principal"));
        QCOMPARE(f->cmbMov->currentText(), QStringLiteral("Entrada"));
        f->agregar();
        f->txtCodTrab->setText(QStringLiteral("7"));
        f->validar_trabajador_caja();
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Rosa Paz"));
        ModeloGridInventario& m = f->modelo();
        m.setData(m.index(0, columna_mov::Codigo), QStringLiteral("A1"));
        f->entrar_celda(0, columna_mov::Codigo);
        QCOMPARE(m.linea(0).descripcion, QStringLiteral("Artículo A1"));
        QCOMPARE(m.linea(0).cantidad, 1.0);
        m.setData(m.index(0, columna_mov::Cantidad), QStringLiteral("6"));
        m.setData(m.index(0, columna_mov::Costo), QStringLiteral("2,5"));
        m.setData(m.index(0, columna_mov::Ubicacion), QStringLiteral("Principal"));
        QCOMPARE(m.data(m.index(0, columna_mov::Total)).toString(), QStringLiteral("15,00000"));

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar la Entrada"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir el Movimiento?"));
        f->Guardar();
        guion().verificar();
        const int mov = contar(QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
        QVERIFY(mov > 0);
        QCOMPARE(f->txtMov->text(), QString::number(mov));
        QVERIFY(f->cmdConfirmar->isEnabled());
        QCOMPARE(f->lblStatus->text(), QStringLiteral("PENDIENTE"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cantidad = 6"), {mov}), 1);
        QCOMPARE(m.rowCount(), 1);

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso es irreversible"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito"));
        f->confirmar();
        guion().verificar();
        QCOMPARE(existencia_guardada(QStringLiteral("A1")), 6.0);

        // Reopened, confirmed: the save refuses; the annulment brings the stock back to 0.
        t.movimiento_inventario_id = mov;
        t.almacen_actual = alm;
        delete f;
        f = new FrmMovInv;
        QVERIFY(!f->cmdConfirmar->isEnabled());
        guion().esperar_mensaje(QStringLiteral("El movimiento ya fue confirmado no puede ser modificado"));
        f->Guardar();
        guion().verificar();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("SI=Anula, NO=Elimina"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma ANULAR el Movimiento?"))
            .responder_entrada(QStringLiteral("Conteo errado"), QStringLiteral("motivo"));
        f->Eliminar();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT mi_motivo FROM enc_mov_inv WHERE mi_id = ?"), {mov}).toString(),
                 QStringLiteral("Conteo errado"));
        QCOMPARE(existencia_guardada(QStringLiteral("A1")), 0.0);
        QVERIFY(!f->cmdAdd->isEnabled());
        delete f;
    }

    // A loaded line shows the stock as the lines give it (five decimals), an article entered on a
    // line its stock in the company's mask; printing a movement, a production one too, opens the
    // movement printout as a window of its own.
    void existencia_cargada_e_impresion() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        const int mov = movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 2.34567, 2, true);
        e.conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_prod = 1 WHERE mi_id = ?"), {mov});
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = mov;
        t.almacen_actual = alm;
        auto* f = new FrmMovInv;
        ModeloGridInventario& m = f->modelo();
        QCOMPARE(m.linea(0).existencia, 2.34567);
        QCOMPARE(m.data(m.index(0, columna_mov::Existencia)).toString(), QStringLiteral("2,34567"));

        f->imprimir();
        FrmRepMovInv* impreso = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<FrmRepMovInv*>(w); r && r->isVisible()) impreso = r;
        QVERIFY(impreso);
        QCOMPARE(impreso->hoja().numero(6, 6), double(mov));
        QCOMPARE(impreso->hoja().texto(1, 12), QStringLiteral("A1"));
        delete impreso;

        m.setData(m.index(0, columna_mov::Codigo), QStringLiteral("A1"));
        f->entrar_celda(0, columna_mov::Codigo);
        QCOMPARE(m.linea(0).existencia, 2.35);
        delete f;
    }

    // A loaded line's stock is the confirmed stock of its warehouse up to the movement's date,
    // whatever the user's branch; a storage or waste warehouse (type 2) gives none, and the stock
    // is then asked again within the user's branch.
    void existencia_cargada_segun_almacen_y_sucursal() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        articulo(QStringLiteral("A1"));
        struct Caso {
            int tipo_alm, sede;
            double existencia;
        };
        for (const Caso& c : {Caso{0, 0, 5}, Caso{0, 1, 5}, Caso{2, 0, 5}, Caso{2, 1, 0}}) {
            sesion().usuario_sede = 0;
            const int alm = almacen(QStringLiteral("Este %1 %2").arg(c.tipo_alm).arg(c.sede), 2);
            e.conexion().ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = ? WHERE id_alm = ?"), {c.tipo_alm, alm});
            movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 3, 2, true);
            movimiento(alm, 1, QDate(2025, 3, 20), QStringLiteral("A1"), 7, 2, false);  // not confirmed
            const int mov = movimiento(alm, 1, QDate(2025, 3, 5), QStringLiteral("A1"), 2, 2, true);
            sesion().usuario_sede = c.sede;
            Traspaso& t = traspaso();
            t.movimiento_signo = 1;
            t.movimiento_inventario_id = mov;
            t.almacen_actual = alm;
            auto* f = new FrmMovInv;
            QVERIFY2(f->modelo().linea(0).existencia == c.existencia,
                     qPrintable(QStringLiteral("tipo %1, sucursal %2: %3").arg(c.tipo_alm).arg(c.sede).arg(f->modelo().linea(0).existencia)));
            delete f;
        }
        sesion().usuario_sede = 0;
    }

    // The corrections of a saved movement: a new date typed as the user writes dates ("5/3/2025"),
    // a new driver chosen in the pick list and shown in the driver list as it stands; leaving the
    // requester box with a worker code that is not a number keeps the name shown.
    void correcciones_de_fecha_chofer_y_solicitante() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        registrar_formularios_maestros();
        e.conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula, chofer) "
                                             "VALUES (7, 'Rosa', 'Paz', 'V', '123', -1)"));
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        const int mov = movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 4, 2, true);
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = mov;
        t.almacen_actual = alm;
        auto* f = new FrmMovInv;
        QVERIFY(!f->cmdConfirmar->isEnabled());

        guion().responder_entrada(QStringLiteral("5/3/2025"), QStringLiteral("Introduzca la nueva fecha"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar fecha?"))
            .esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        f->cambiar_fecha();
        guion().verificar();
        QCOMPARE(f->DTPFecha->date(), QDate(2025, 3, 5));
        QCOMPARE(a_fecha(valor(QStringLiteral("SELECT mi_fecha FROM enc_mov_inv WHERE mi_id = ?"), {mov})), QDate(2025, 3, 5));

        QCOMPARE(f->cmbChofer->itemText(0), QStringLiteral("(Todos)"));
        guion()
            .responder_modal(
                [](QDialog&) {
                    traspaso().valor_seleccionado = 7;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmvMaq"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Cambiar al chofer?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        f->cambiar_chofer();
        guion().verificar();
        QCOMPARE(f->cmbChofer->itemText(0), QStringLiteral("(Todos)"));
        QCOMPARE(f->cmbChofer->currentText().trimmed().left(8), QStringLiteral("Rosa Paz"));
        QCOMPARE(valor(QStringLiteral("SELECT mi_id_chofer FROM enc_mov_inv WHERE mi_id = ?"), {mov}).toInt(), 7);

        f->cmbClasificacion->setCurrentIndex(0);
        f->txtCodTrab->setText(QStringLiteral("7"));
        salir_de(f->txtCodTrab);
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Rosa Paz"));
        f->txtCodTrab->setText(QStringLiteral("Rosa"));
        salir_de(f->txtCodTrab);
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Rosa Paz"));
        delete f;
    }

    // Another form leaves its own movement in the hand-over values while this one is open: the
    // delivery note still prints the movement on screen, and the confirmation acts on it.
    void nota_de_entrega_y_confirmacion_del_movimiento_mostrado() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        registrar_formularios_inventario();
        const int principal = almacen(QStringLiteral("Principal"));
        const int otro = almacen(QStringLiteral("Otro"));
        articulo(QStringLiteral("A1"));
        articulo(QStringLiteral("B1"));
        const int mov = movimiento(principal, 1, QDate(2025, 3, 5), QStringLiteral("A1"), 4, 2, false);
        const int ajeno = movimiento(otro, -1, QDate(2025, 3, 6), QStringLiteral("B1"), 9, 2, false);
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = mov;
        t.almacen_actual = principal;
        auto* f = new FrmMovInv;
        QCOMPARE(f->txtMov->text(), QString::number(mov));
        QCOMPARE(f->modelo().linea(0).codigo, QStringLiteral("A1"));

        const auto plantar_ajeno = [&] {
            t.movimiento_inventario_id = ajeno;
            t.almacen_actual = otro;
            t.movimiento_signo = -1;
        };
        plantar_ajeno();
        QString almacen_impreso, articulo_impreso;
        double numero_impreso = 0;
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmNE"), [&] { f->cmdNE->click(); }, [&](QWidget& w) {
            const Hoja& h = static_cast<FrmNE&>(w).hoja();
            almacen_impreso = h.texto(2, 7);
            numero_impreso = h.numero(5, 7);
            articulo_impreso = h.texto(1, 16);
        }));
        QCOMPARE(almacen_impreso, QStringLiteral("Principal"));
        QCOMPARE(numero_impreso, double(mov));
        QCOMPARE(articulo_impreso, QStringLiteral("A1"));
        QCOMPARE(t.movimiento_inventario_id, mov);
        QCOMPARE(t.almacen_actual, principal);

        plantar_ajeno();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso es irreversible"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito"));
        f->confirmar();
        guion().verificar();
        QCOMPARE(existencia_guardada(QStringLiteral("A1")), 4.0);
        QVERIFY(movimiento_confirmado(mov, principal, 1));
        QVERIFY(!movimiento_confirmado(ajeno, otro, -1));
        delete f;
    }

    // Opened for entries, the search finds an exit of the warehouse: the form shows its lines and
    // direction, hands that direction to the forms it opens and confirms the exit; a new movement
    // afterwards is an entry again.
    void movimiento_buscado_con_su_propia_direccion() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        registrar_formularios_inventario();
        registrar_formularios_maestros();
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 10, 2, true);
        const int salida = movimiento(alm, -1, QDate(2025, 3, 5), QStringLiteral("A1"), 3, 2, false);
        actualizar_existencia_articulo(QStringLiteral("A1"));
        QCOMPARE(existencia_guardada(QStringLiteral("A1")), 10.0);
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = alm;
        auto* f = new FrmMovInv;
        QCOMPARE(f->cmbMov->currentText(), QStringLiteral("Entrada"));

        int tipo_busqueda = 0;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& b = dynamic_cast<FrmBusAsi&>(d);
                tipo_busqueda = traspaso().busqueda_tipo;
                b.activar();
                for (int i = 0; i < b.Lista->topLevelItemCount(); ++i) {
                    QTreeWidgetItem* item = b.Lista->topLevelItem(i);
                    if (item->text(2) == QString::number(salida) && item->text(1) == QString::number(alm))
                        b.Lista->setCurrentItem(item);
                }
                b.cmdAceptar->click();
                return b.result();
            },
            QStringLiteral("FrmBusAsi"));
        f->cmdBuscar->click();
        guion().verificar();
        QCOMPARE(tipo_busqueda, 15);
        QCOMPARE(f->txtMov->text(), QString::number(salida));
        QCOMPARE(f->cmbMov->currentText(), QStringLiteral("Salida"));
        QCOMPARE(f->modelo().rowCount(), 1);
        QCOMPARE(f->modelo().linea(0).codigo, QStringLiteral("A1"));
        QCOMPARE(f->modelo().linea(0).cantidad, 3.0);

        t.movimiento_signo = 1;
        int signo_entregado = 0, numero_entregado = 0;
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmNE"), [&] { f->cmdNE->click(); }, [&](QWidget&) {
            signo_entregado = traspaso().movimiento_signo;
            numero_entregado = traspaso().movimiento_inventario_id;
        }));
        QCOMPARE(signo_entregado, -1);
        QCOMPARE(numero_entregado, salida);

        t.movimiento_signo = 1;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso es irreversible"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito"));
        f->confirmar();
        guion().verificar();
        QVERIFY(movimiento_confirmado(salida, alm, -1));
        QCOMPARE(existencia_guardada(QStringLiteral("A1")), 7.0);

        f->agregar();
        QCOMPARE(f->cmbMov->currentText(), QStringLiteral("Entrada"));
        QVERIFY(!f->cmbMov->isEnabled());
        delete f;
    }
    // The browser hands the movement form its direction, warehouse and movement: "(Nuevo)"
    // without a warehouse is refused; with one it opens a new exit locked to that warehouse; a
    // listed exit (an annulled one drawn in red) opens under its number with its lines.
    void navegador_abre_el_movimiento() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 10, 2, true);
        const int salida = movimiento(alm, -1, QDate(2025, 3, 31), QStringLiteral("A1"), 3, 2, false);
        const int anulada = movimiento(alm, -1, QDate(2025, 3, 31), QStringLiteral("A1"), 1, 2, false);
        e.conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ?"), {anulada});
        auto abierto = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<FrmMovInv*>(w); f && f->isVisible()) return f;
            return static_cast<FrmMovInv*>(nullptr);
        };

        auto* b = new FrmAlmacen;
        b->show();
        // its list is no report: F7 and the toolbar's print find nothing to write or print
        QVERIFY(!lista_reporte_formulario(b));
        b->OtpSal->click();
        QCOMPARE(traspaso().movimiento_signo, -1);
        QCOMPARE(b->Lista->topLevelItemCount(), 3);
        QCOMPARE(b->Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QTreeWidgetItem* fila_anulada = b->Lista->findItems(QString::number(anulada), Qt::MatchExactly, 0).value(0);
        QVERIFY(fila_anulada);
        QCOMPARE(fila_anulada->foreground(0).color(), QColor(255, 0, 0));

        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un almacén para poder continuar"));
        b->abrir_fila(0);
        guion().verificar();
        QVERIFY(!abierto());

        b->cmbAlmacen->setCurrentIndex(b->cmbAlmacen->findData(alm));
        b->abrir_fila(0);
        FrmMovInv* f = abierto();
        QVERIFY(f);
        QCOMPARE(f->txtMov->text(), QStringLiteral("0"));
        QCOMPARE(f->cmbMov->currentText(), QStringLiteral("Salida"));
        QVERIFY(!f->cmbMov->isEnabled());
        QCOMPARE(f->cmbAlmacen->currentText(), QStringLiteral("Principal"));
        QVERIFY(!f->cmbAlmacen->isEnabled());
        QVERIFY(f->cmdAdd->isEnabled());
        delete f;

        QTreeWidgetItem* fila = b->Lista->findItems(QString::number(salida), Qt::MatchExactly, 0).value(0);
        QVERIFY(fila);
        b->abrir_fila(b->Lista->indexOfTopLevelItem(fila));
        f = abierto();
        QVERIFY(f);
        QCOMPARE(f->txtMov->text(), QString::number(salida));
        QVERIFY(f->cmdConfirmar->isEnabled());
        QVERIFY(!f->cmdAdd->isEnabled());
        QCOMPARE(f->modelo().rowCount(), 1);
        QCOMPARE(f->modelo().linea(0).cantidad, 3.0);
        delete f;
        delete b;
    }

    // A clerk of one branch opens a movement of another branch's warehouse (the search lists
    // every warehouse): the form shows that warehouse and saves the movement again into it. A
    // supplier requester marks the next document form as opened from a list; a worker does not.
    void movimiento_de_almacen_de_otra_sede() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        const int propio = almacen(QStringLiteral("Sede Uno"), 1);
        const int ajeno = almacen(QStringLiteral("Sede Dos"), 2);
        sesion().usuario_sede = 1;
        articulo(QStringLiteral("A1"));
        e.conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Suministros Uno', 'J', '301')"));
        e.conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (7, 'Rosa', 'Paz')"));
        const int mov = movimiento(ajeno, 1, QDate(2025, 3, 5), QStringLiteral("A1"), 5, 2, false);
        e.conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_prov = 'P1', mi_clas = 2, mi_id_trab = NULL WHERE mi_id = ?"), {mov});
        const int otro = movimiento(propio, 1, QDate(2025, 3, 6), QStringLiteral("A1"), 1, 2, false);
        e.conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 7, mi_clas = 0 WHERE mi_id = ?"), {otro});

        Traspaso& t = traspaso();
        t.reporte_desde_grid = false;
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = mov;
        t.almacen_actual = ajeno;
        auto* f = new FrmMovInv;
        QCOMPARE(f->cmbAlmacen->currentText(), QStringLiteral("Sede Dos"));
        QCOMPARE(f->cmbAlmacen->currentData().toInt(), ajeno);
        QVERIFY(!f->cmbAlmacen->isEnabled());
        QCOMPARE(f->txtCodTrab->text(), QStringLiteral("P1"));
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Suministros Uno"));
        QVERIFY(t.reporte_desde_grid);
        QCOMPARE(f->modelo().rowCount(), 1);

        f->txtComentarios->setText(QStringLiteral("Recontado"));
        f->modelo().setData(f->modelo().index(0, columna_mov::Cantidad), QStringLiteral("8"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar la Entrada"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir el Movimiento?"));
        f->Guardar();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {mov, ajeno})
                     .toString().trimmed(),
                 QStringLiteral("Recontado"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_cantidad = 8"),
                        {mov, ajeno}),
                 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_cod_alm = ?"), {propio}), 1);
        delete f;

        t.reporte_desde_grid = false;
        t.movimiento_inventario_id = otro;
        t.almacen_actual = propio;
        f = new FrmMovInv;
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Rosa Paz"));
        QVERIFY(!t.reporte_desde_grid);
        delete f;
    }

    // Another window hands over another warehouse while the form is open: the new lines of the
    // grid still offer the locations of the movement's own warehouse.
    void lineas_nuevas_con_ubicaciones_del_almacen_propio() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        const int propio = almacen(QStringLiteral("Principal"));
        const int otro = almacen(QStringLiteral("Otro"), 0, false);
        ubicacion(otro, QStringLiteral("Patio"), -1, -1, 0);
        articulo(QStringLiteral("A1"));
        Traspaso& t = traspaso();
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = propio;
        auto* f = new FrmMovInv;
        f->show();
        t.almacen_actual = otro;
        f->agregar();
        ModeloGridInventario& m = f->modelo();
        const auto opciones = [&m](int fila) { return m.data(m.index(fila, columna_mov::Ubicacion), kRolListaCelda).toStringList(); };
        m.setData(m.index(0, columna_mov::Codigo), QStringLiteral("A1"));
        f->entrar_celda(0, columna_mov::Codigo);
        f->tecla_grid(Qt::Key_Down, 0, columna_mov::Lote);
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(opciones(1), (QStringList{QString(), QStringLiteral("Principal")}));
        f->cancelar();
        QCOMPARE(opciones(0), (QStringList{QString(), QStringLiteral("Principal")}));
        delete f;
    }

    // The browser lists the chosen branch's movements of the range, the last day's whole (a
    // movement stored with its time included), leaves that branch as the branch filter of the
    // lists opened next, and turns its one sort order over at each click on a column head.
    void navegador_filtra_por_sucursal_y_ordena() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO campus (cam_id, cam_des) VALUES (1, 'Centro'), (2, 'Este')"));
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        const int m5 = movimiento(alm, 1, QDate(2025, 3, 5), QStringLiteral("A1"), 1, 2, false);
        const int m20 = movimiento(alm, 1, QDate(2025, 3, 20), QStringLiteral("A1"), 1, 2, false);
        const int m31 = movimiento(alm, 1, QDate(2025, 3, 31), QStringLiteral("A1"), 1, 2, false);
        const int otra = movimiento(alm, 1, QDate(2025, 3, 21), QStringLiteral("A1"), 1, 2, false);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET campus = 2 WHERE mi_id IN (?, ?, ?)"), {m5, m20, m31});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET campus = 1 WHERE mi_id = ?"), {otra});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ? WHERE mi_id = ?"), {QDateTime(QDate(2025, 3, 31), QTime(10, 30)), m31});

        FrmAlmacen b;
        QVERIFY(!b.cmbSucursal->isHidden());
        b.DTPDesde->setDate(QDate(2025, 3, 1));
        b.cmbSucursal->setCurrentIndex(b.cmbSucursal->findData(2));
        traspaso().sucursal_filtro = 0;
        b.OptEnt->click();
        QCOMPARE(traspaso().sucursal_filtro, 2);
        const auto columna = [&b](int c) {
            QStringList r;
            for (int i = 0; i < b.Lista->topLevelItemCount(); ++i) r << b.Lista->topLevelItem(i)->text(c);
            return r;
        };
        QCOMPARE(columna(0), (QStringList{QStringLiteral("(Nuevo)"), QString::number(m5), QString::number(m20), QString::number(m31)}));

        // the user's clicks on the headings, after the refresh as before it
        b.show();
        QHeaderView* cabecera = b.Lista->header();
        const auto pulsar = [cabecera](int seccion) {
            QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                              QPoint(cabecera->sectionViewportPosition(seccion) + cabecera->sectionSize(seccion) / 2,
                                     cabecera->height() / 2));
        };
        pulsar(1);
        QCOMPARE(columna(1), (QStringList{"31/03/2025", "20/03/2025", "05/03/2025", ""}));
        pulsar(0);  // "Nro Mov." sorts nothing
        QCOMPARE(columna(1), (QStringList{"31/03/2025", "20/03/2025", "05/03/2025", ""}));
        pulsar(1);
        QCOMPARE(columna(1), (QStringList{"", "05/03/2025", "20/03/2025", "31/03/2025"}));
        b.VerReporte();
        QCOMPARE(columna(0), (QStringList{QStringLiteral("(Nuevo)"), QString::number(m5), QString::number(m20), QString::number(m31)}));
        pulsar(1);
        QCOMPARE(columna(1), (QStringList{"31/03/2025", "20/03/2025", "05/03/2025", ""}));

        b.cmbSucursal->setCurrentIndex(0);
        b.VerReporte();
        QCOMPARE(traspaso().sucursal_filtro, 0);
        QCOMPARE(b.Lista->topLevelItemCount(), 5);
    }

    // The transfer's lists follow the user's choices, not the program's fills: choosing the exit
    // warehouse makes it the current one and lists its locations with none chosen (the current
    // location stays until the user picks one), leaving it makes it the current one again, and
    // choosing the entry warehouse lists its locations. The grids' columns take their widths in
    // characters.
    void listas_de_la_transferencia() {
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        int ubic_sal = 0;
        const int sal = almacen(QStringLiteral("Principal"), 0, true, &ubic_sal);
        const int ent = almacen(QStringLiteral("Tienda"));
        Traspaso& t = traspaso();
        t.almacen_actual = 77;
        t.ubicacion_actual = 99;
        FrmTransInv f;
        QCOMPARE(t.almacen_actual, 77);
        QCOMPARE(f.cmbUbiSal->count(), 0);
        elegir_en_lista(f.cmbAlmSal, f.cmbAlmSal->findData(sal));
        QCOMPARE(t.almacen_actual, sal);
        QCOMPARE(f.cmbUbiSal->count(), 1);
        QCOMPARE(f.cmbUbiSal->currentIndex(), -1);
        QCOMPARE(t.ubicacion_actual, 99);
        elegir_en_lista(f.cmbUbiSal, 0);
        QCOMPARE(t.ubicacion_actual, ubic_sal);
        t.almacen_actual = 5;  // another window's
        salir_de(f.cmbAlmSal);
        QCOMPARE(t.almacen_actual, sal);
        elegir_en_lista(f.cmbAlmEnt, f.cmbAlmEnt->findData(ent));
        QCOMPARE(f.cmbUbiEnt->count(), 1);
        QCOMPARE(f.cmbUbiEnt->currentIndex(), -1);
        QCOMPARE(t.almacen_actual, sal);

        const int cifra = f.GridInventario->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        QCOMPARE(f.GridInventario->columnWidth(columna_trans::Descripcion), int(38.6 * cifra) + 8);
        QCOMPARE(f.fpDetalles->columnWidth(1), int(31.87 * f.fpDetalles->fontMetrics().horizontalAdvance(QLatin1Char('0'))) + 8);

        // The entry location is not asked for: after the question the entry lines, which would
        // count nowhere, are refused naming article and warehouse, and nothing is written.
        articulo(QStringLiteral("A1"));
        movimiento(sal, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 4, 2, true);
        const int movimientos = contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        ModeloGridTransferencia& m = f.modelo();
        m.setData(m.index(0, columna_trans::Codigo), QStringLiteral("A1"));
        f.entrar_celda(0, columna_trans::Codigo);
        f.txtCodTrab->setText(QStringLiteral("1"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma la Transferencia del Principal"))
            .esperar_mensaje(QStringLiteral("El artículo A1 no tiene ubicación en el almacén Tienda; no se puede inventariar"));
        f.Guardar();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movimientos);
    }

    // The line grid's keys as the clerk presses them: leaving a quantity above the stock on an
    // exit caps it (an entry keeps it), Down in the lot column of the last coded line opens one
    // line, Up drops an empty last line, Delete on a single line does nothing.
    void teclas_del_grid_de_movimiento_data() {
        QTest::addColumn<int>("signo");
        QTest::addColumn<double>("cantidad_tras_salir");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("salida") << -1 << 10.0 << true;
        QTest::newRow("entrada") << 1 << 12.0 << false;
    }
    void teclas_del_grid_de_movimiento() {
        QFETCH(int, signo);
        QFETCH(double, cantidad_tras_salir);
        QFETCH(bool, aviso);
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A1"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 10, 2, true);
        Traspaso& t = traspaso();
        t.movimiento_signo = signo;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = alm;
        auto* f = new FrmMovInv;
        f->show();
        f->agregar();
        ModeloGridInventario& m = f->modelo();
        QTableView* g = f->GridInventario;
        g->setFocus();

        // Delete on the only line: no question, nothing removed.
        g->setCurrentIndex(m.index(0, columna_mov::Codigo));
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(m.rowCount(), 1);

        m.setData(m.index(0, columna_mov::Codigo), QStringLiteral("A1"));
        g->setCurrentIndex(m.index(0, columna_mov::Codigo));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(m.linea(0).existencia, 10.0);
        QCOMPARE(m.linea(0).cantidad, 1.0);
        m.setData(m.index(0, columna_mov::Cantidad), QStringLiteral("12"));
        g->setCurrentIndex(m.index(0, columna_mov::Cantidad));
        if (aviso) guion().esperar_mensaje(QStringLiteral("La cantidad no puede ser mayor a la existencia"));
        QTest::keyClick(g, Qt::Key_Right);
        guion().verificar();
        QCOMPARE(m.linea(0).cantidad, cantidad_tras_salir);
        if (aviso) QCOMPARE(g->currentIndex().column(), int(columna_mov::Existencia));

        // Enter in the lot column, the last one shown, stays there and opens no line.
        g->setCurrentIndex(m.index(0, columna_mov::Lote));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(g->currentIndex().column(), int(columna_mov::Lote));
        // Down in the lot column of a coded last line opens exactly one line; of the new empty
        // line, none. Up on that empty last line removes it.
        g->setCurrentIndex(m.index(0, columna_mov::Lote));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(m.rowCount(), 2);
        g->setCurrentIndex(m.index(1, columna_mov::Lote));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(m.rowCount(), 2);
        g->setCurrentIndex(m.index(1, columna_mov::Codigo));
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.linea(0).codigo, QStringLiteral("A1"));
        delete f;
    }

    // The transfer grid: with the company's stock check on, a quantity above the exit
    // warehouse's stock is capped with "Verifique los almacenes.."; off, it stays. Down opens a
    // line only from the total column; Delete asks and removes the line.
    void teclas_del_grid_de_transferencia_data() {
        QTest::addColumn<bool>("valida");
        QTest::addColumn<double>("cantidad_tras_salir");
        QTest::newRow("con validación") << true << 4.0;
        QTest::newRow("sin validación") << false << 10.0;
    }
    void teclas_del_grid_de_transferencia() {
        QFETCH(bool, valida);
        QFETCH(double, cantidad_tras_salir);
        EmpresaPrueba e(Esquema::Completa);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        e.conexion().ejecutar(valida ? QStringLiteral("UPDATE empresa SET val_inv = -1") : QStringLiteral("UPDATE empresa SET val_inv = 0"));
        const int sal = almacen(QStringLiteral("Principal"));
        almacen(QStringLiteral("Tienda"));
        articulo(QStringLiteral("A1"));
        movimiento(sal, 1, QDate(2025, 3, 1), QStringLiteral("A1"), 4, 2, true);
        auto* f = new FrmTransInv;
        f->show();
        elegir_en_lista(f->cmbAlmSal, f->cmbAlmSal->findData(sal));
        ModeloGridTransferencia& m = f->modelo();
        QTableView* g = f->GridInventario;
        g->setFocus();
        m.setData(m.index(0, columna_trans::Codigo), QStringLiteral("A1"));
        g->setCurrentIndex(m.index(0, columna_trans::Codigo));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(m.linea(0).existencia, 4.0);
        m.setData(m.index(0, columna_trans::Cantidad), QStringLiteral("10"));
        g->setCurrentIndex(m.index(0, columna_trans::Cantidad));
        if (valida) guion().esperar_mensaje(QStringLiteral("Verifique los almacenes.."));
        QTest::keyClick(g, Qt::Key_Right);
        guion().verificar();
        QCOMPARE(m.linea(0).cantidad, cantidad_tras_salir);

        g->setCurrentIndex(m.index(0, columna_trans::Costo));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(m.rowCount(), 1);
        // Enter in the total column, the last, stays there and opens no line.
        g->setCurrentIndex(m.index(0, columna_trans::Total));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(g->currentIndex().column(), int(columna_trans::Total));
        g->setCurrentIndex(m.index(0, columna_trans::Total));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(m.rowCount(), 2);
        g->setCurrentIndex(m.index(0, columna_trans::Codigo));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        QTest::keyClick(g, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(m.rowCount(), 1);
        QVERIFY(m.linea(0).codigo.isEmpty());
        delete f;
    }
};

MORVEL_TEST_DB(PruebaFrmMovInv)
#include "prueba_frm_mov_inv.moc"
