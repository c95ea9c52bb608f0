// Dispatch logistics: the history row of every saved movement, the clerk assignment and the
// dispatch change with their history, the tracking window, the procedures' columns and the
// drivers and dispatch tables.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_logistica.h"
#include "core/ui/estilo.h"
#include "inventory/movimientos_manuales.h"
#include "logistics/frm_asig_alm.h"
#include "logistics/frm_cambio_despacho.h"
#include "logistics/frm_cho_pd.h"
#include "logistics/frm_chofer.h"
#include "logistics/frm_des_op.h"
#include "logistics/frm_mesas.h"
#include "logistics/frm_seguimiento.h"
#include "logistics/logistica.h"
#include "tests/logistics/datos_logistica.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);

// A manual exit movement of one article from the warehouse, saved by the stock engine.
int salida_manual(int alm) {
    conexion().ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                       "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
                        {alm});
    MovimientoManual m;
    m.almacen = alm;
    m.signo = -1;
    m.fecha = kDia;
    m.clasificacion = 1;
    m.solicitante = QStringLiteral("V 100");
    m.salida = 5;
    m.comentario = QStringLiteral("Despacho");
    LineaMovimiento l;
    l.codigo = QStringLiteral("A1");
    l.descripcion = QStringLiteral("Artículo A1");
    l.cantidad = 2;
    l.costo = 1;
    l.ubicacion = QStringLiteral("Principal");
    m.lineas = {l};
    return guardar_movimiento_manual(m);
}

QStringList textos_lista(const QTreeWidget* l, int columna) {
    QStringList t;
    for (int i = 0; i < l->topLevelItemCount(); ++i) t << l->topLevelItem(i)->text(columna);
    return t;
}

}  // namespace

class PruebaRegistroLogistica : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fijar_reloj(std::nullopt); }

    void momento_de_catorce_cifras_data() {
        QTest::addColumn<QDateTime>("momento");
        QTest::addColumn<QString>("texto");
        QTest::newRow("ceros") << QDateTime(QDate(2024, 1, 1), QTime(9, 5, 3)) << "20240101090503";
        QTest::newRow("tarde") << QDateTime(QDate(2024, 12, 31), QTime(14, 7, 59)) << "20241231140759";
    }
    void momento_de_catorce_cifras() {
        QFETCH(QDateTime, momento);
        QFETCH(QString, texto);
        QCOMPARE(momento_logistica(momento), texto);
    }

    // Every saved movement leaves one "PENDIENTE" row with no clerk; none with logistics off.
    void movimiento_guardado_deja_pendiente() {
        EmpresaPrueba e(Esquema::Completa);
        preparar_logistica();
        const int alm = almacen_principal();
        articulo_logistica(QStringLiteral("A1"));
        cliente_logistica(QStringLiteral("V"), QStringLiteral("100"), QStringLiteral("Comercial Uno"));
        const int mov = salida_manual(alm);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, status, fecha_mov, hora_mov, usuario FROM logistica WHERE id_mov = ? AND id_alm = ?"),
                 {mov, alm});
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("status")), QStringLiteral("PENDIENTE"));
        QCOMPARE(rs.texto(QStringLiteral("tipo")), QString());
        QCOMPARE(rs.texto(QStringLiteral("codigo")), QString());
        QCOMPARE(rs.texto(QStringLiteral("usuario")), QStringLiteral("Ana"));
        QCOMPARE(rs.fecha(QStringLiteral("fecha_mov")), kDia);
        QCOMPARE(rs.fecha_hora(QStringLiteral("hora_mov")), QDateTime(kDia, QTime(9, 5, 3)));
        rs.siguiente();
        QVERIFY(rs.eof());
        rs.cerrar();

        empresa().empresa_logistica = 0;
        const int otro = salida_manual(alm);
        QVERIFY(otro > 0);
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM logistica WHERE id_mov = ?"), {otro}), 0);
    }

    // The history row joins the movement's transaction: when it cannot be written nothing stays.
    void historial_fallido_deshace_el_movimiento() {
        EmpresaPrueba e(Esquema::Completa);
        preparar_logistica();
        const int alm = almacen_principal();
        articulo_logistica(QStringLiteral("A1"));
        cliente_logistica(QStringLiteral("V"), QStringLiteral("100"), QStringLiteral("Comercial Uno"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE logistica RENAME TO logistica_vieja"));
        bool fallo = false;
        try {
            salida_manual(alm);
        } catch (const std::exception&) {
            fallo = true;
        }
        QVERIFY(fallo);
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 0);
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 0);
    }
};

class PruebaDespacho : public QObject {
    Q_OBJECT
    int alm_ = 0;

    void fixture() {
        preparar_logistica();
        alm_ = almacen_principal();
        articulo_logistica(QStringLiteral("A1"));
        articulo_logistica(QStringLiteral("B2"));
        cliente_logistica(QStringLiteral("J"), QStringLiteral("200"), QStringLiteral("Ferretería Dos"));
        transporte_logistica(QStringLiteral("T1"), QStringLiteral("Transportes Rápidos"));
        transporte_logistica(QStringLiteral("P9"), QStringLiteral("Proveedor Común"), QString(), false);
        almacenista(QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("Luis Pérez"), QStringLiteral("luis"));
        pedido(1, alm_, QStringLiteral("FV"), 15, QStringLiteral("J"), QStringLiteral("200"), kDia,
               {{QStringLiteral("A1"), 3}, {QStringLiteral("B2"), 7}});
        historial(1, alm_, QString(), QString(), QStringLiteral("PENDIENTE"), kDia);
    }

private slots:
    void cleanup() { fijar_reloj(std::nullopt); }

    // The assignment writes the header and the "ASIGNADO" row together, or neither.
    void asignacion_escribe_encabezado_e_historial() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        AsignacionPedido a;
        a.id_mov = 1;
        a.id_alm = alm_;
        a.tipo_almacenista = QStringLiteral("A");
        a.codigo_almacenista = QStringLiteral("7");
        a.tipo_pedido = 2;
        a.chofer = {QStringLiteral("V-1"), QStringLiteral("Pedro"), QStringLiteral("AB1"), QStringLiteral("Camión")};
        a.transporte = QStringLiteral("T1");
        a.prioridad = 1;

        conexion().ejecutar(QStringLiteral("ALTER TABLE logistica RENAME TO logistica_vieja"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, asignar_almacenista(a));
        QCOMPARE(valor_l(QStringLiteral("SELECT mi_status FROM enc_mov_inv WHERE mi_id = 1")).toString(), QStringLiteral("PENDIENTE"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE logistica_vieja RENAME TO logistica"));

        asignar_almacenista(a);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_status, mi_tipo_alm, mi_codi_alm, mi_tipo_ped, mi_nom_cho, mi_cod_trans, mi_cte FROM enc_mov_inv WHERE mi_id = 1"));
        QCOMPARE(rs.texto(QStringLiteral("mi_status")), QStringLiteral("ASIGNADO"));
        QCOMPARE(rs.texto(QStringLiteral("mi_tipo_alm")) + rs.texto(QStringLiteral("mi_codi_alm")), QStringLiteral("A7"));
        QCOMPARE(rs.entero(QStringLiteral("mi_tipo_ped")), 2);
        QCOMPARE(rs.texto(QStringLiteral("mi_nom_cho")), QStringLiteral("Pedro"));
        QCOMPARE(rs.texto(QStringLiteral("mi_cod_trans")), QStringLiteral("T1"));
        QCOMPARE(rs.entero(QStringLiteral("mi_cte")), 1);
        rs.cerrar();
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM logistica WHERE id_mov = 1 AND status = 'ASIGNADO' AND tipo = 'A' "
                                         "AND codigo = '7'")),
                 1);
        // A driver text longer than its column is refused before anything is written.
        a.chofer.cedula = QString(13, QLatin1Char('9'));
        QVERIFY_THROWS_EXCEPTION(RechazoLogistica, asignar_almacenista(a));
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM logistica WHERE id_mov = 1")), 2);
    }

    // The form lists the pending order, assigns it and keeps an order's own transport company
    // that is not among the listed transport companies.
    void formulario_asigna_el_pedido() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_trans = 'P9' WHERE mi_id = 1"));
        FrmAsigAlm f;
        QVERIFY(!f.cmdRefresh->icon().isNull() && f.cmdRefresh->text().isEmpty());  // a picture button
        QCOMPARE(f.cmdRefresh->toolTip(), QStringLiteral("Actualiza lista de pedidos pendientes"));
        QCOMPARE(f.ListaPendientes->topLevelItemCount(), 1);
        QTreeWidgetItem* i = f.ListaPendientes->topLevelItem(0);
        QCOMPARE(i->text(1), QStringLiteral("FV 15"));
        QCOMPARE(i->text(2), QStringLiteral("Ferretería Dos"));
        QCOMPARE(i->text(3), QStringLiteral("10"));
        QCOMPARE(i->text(16), QStringLiteral("P9 | Proveedor Común"));
        f.ListaPendientes->setCurrentItem(i);
        f.abrir_panel();
        QVERIFY(f.Frame1->isVisibleTo(&f));
        QCOMPARE(textos_lista(f.lista, 0), (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
        QCOMPARE(f.cmbTransporte->currentText(), QStringLiteral("P9 | Proveedor Común"));

        guion().esperar_mensaje(QStringLiteral("Debe especificar el almacenista"));
        f.asignar();
        f.cmbAlmacenista->setCurrentIndex(1);
        guion().esperar_mensaje(QStringLiteral("Debe especificar el tipo de pedido"));
        f.asignar();
        f.cmbPedido->setCurrentIndex(1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma asignar el almacenista?"));
        f.asignar();
        guion().verificar();
        QCOMPARE(valor_l(QStringLiteral("SELECT mi_cod_trans FROM enc_mov_inv WHERE mi_id = 1")).toString(), QStringLiteral("P9"));
        QCOMPARE(valor_l(QStringLiteral("SELECT mi_codi_alm FROM enc_mov_inv WHERE mi_id = 1")).toString(), QStringLiteral("7"));
        QCOMPARE(f.ListaPendientes->topLevelItemCount(), 0);
        QCOMPARE(f.listaAsignados->topLevelItemCount(), 1);
        QCOMPARE(f.listaAsignados->topLevelItem(0)->text(0), QStringLiteral("Luis Pérez"));
        QCOMPARE(f.listaAsignados->topLevelItem(0)->text(1), QStringLiteral("10"));
    }

    // An order being picked whose lines total 0 shows 0 % and the list goes on.
    void en_proceso_sin_cantidades() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        pedido(2, alm_, QStringLiteral("FV"), 16, QStringLiteral("J"), QStringLiteral("200"), kDia, {{QStringLiteral("A1"), 0}},
               QStringLiteral("EN ALMACEN"));
        pedido(3, alm_, QStringLiteral("FV"), 17, QStringLiteral("J"), QStringLiteral("200"), kDia, {{QStringLiteral("A1"), 4}},
               QStringLiteral("EN ALMACEN"));
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_tipo_alm = 'A', mi_codi_alm = '7' WHERE mi_id IN (2, 3)"));
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_check = 1 WHERE mid_id_mov = 3"));
        FrmAsigAlm f;
        QCOMPARE(textos_lista(f.listaAlmacenista, 1), (QStringList{QStringLiteral("FV 16"), QStringLiteral("FV 17")}));
        QCOMPARE(f.listaAlmacenista->topLevelItem(0)->text(2), QStringLiteral("0 de 0"));
        QVERIFY(f.listaAlmacenista->topLevelItem(0)->text(3).endsWith(QLatin1Char('%')));
        QCOMPARE(f.listaAlmacenista->topLevelItem(1)->text(2), QStringLiteral("4 de 4"));
        QVERIFY(f.listaAlmacenista->topLevelItem(1)->text(3).startsWith(QStringLiteral("100")));
    }

    // The dispatch change writes the header and a row with the new status carrying the order's
    // clerk; the form keeps the order's own transport company.
    void cambio_de_despacho() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ASIGNADO', mi_tipo_alm = 'A', mi_codi_alm = '7', "
                                           "mi_cod_trans = 'P9', mi_tipo_ped = 1 WHERE mi_id = 1"));
        traspaso().movimiento_inventario_id = 1;
        traspaso().almacen_actual = alm_;
        FrmCambioDespacho f;
        QVERIFY(!f.cmdLogistica->icon().isNull() && f.cmdLogistica->text().isEmpty());  // a picture button
        QCOMPARE(f.cmdLogistica->toolTip(), QStringLiteral("Seguimiento del proceso de logistica del pedido"));
        QCOMPARE(f.txtDoc->text(), QStringLiteral("FV 15"));
        QCOMPARE(f.txtPedido->text(), QStringLiteral("Tipo Corto"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("15"));
        QCOMPARE(f.lista->topLevelItemCount(), 2);
        QCOMPARE(f.cmbTransporte->currentText(), QStringLiteral("P9 | Proveedor Común"));
        f.cmbStatus2->setCurrentIndex(1);
        f.txtNombre->setText(QStringLiteral("Pedro"));
        sesion().usuario_nombre = QStringLiteral("Marta");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar el cambio del tipo de despacho?"));
        f.asignar();
        guion().verificar();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_status, mi_status2, mi_nom_cho, mi_cod_trans FROM enc_mov_inv WHERE mi_id = 1"));
        QCOMPARE(rs.texto(QStringLiteral("mi_status")), QStringLiteral("ASIGNADO"));
        QCOMPARE(rs.texto(QStringLiteral("mi_status2")), QStringLiteral("DESPACHADO"));
        QCOMPARE(rs.texto(QStringLiteral("mi_nom_cho")), QStringLiteral("Pedro"));
        QCOMPARE(rs.texto(QStringLiteral("mi_cod_trans")), QStringLiteral("P9"));
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT tipo, codigo, usuario FROM logistica WHERE id_mov = 1 AND status = 'DESPACHADO'"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("tipo")) + rs.texto(QStringLiteral("codigo")), QStringLiteral("A7"));
        QCOMPARE(rs.texto(QStringLiteral("usuario")), QStringLiteral("Marta"));
        QCOMPARE(traspaso().movimiento_inventario_id, 1);

        // Failing history: neither the header change nor the row stays.
        rs.cerrar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE logistica RENAME TO logistica_vieja"));
        CambioDespacho c;
        c.id_mov = 1;
        c.id_alm = alm_;
        c.status = QStringLiteral("LISTO PARA DESPACHAR");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, cambiar_despacho(c));
        QCOMPARE(valor_l(QStringLiteral("SELECT mi_status2 FROM enc_mov_inv WHERE mi_id = 1")).toString(), QStringLiteral("DESPACHADO"));
    }

    // The tracking window lists the rows of the document's movements, oldest first.
    void seguimiento_del_documento() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        pedido(2, alm_, QStringLiteral("FV"), 99, QStringLiteral("J"), QStringLiteral("200"), kDia, {});
        historial(2, alm_, QString(), QString(), QStringLiteral("PENDIENTE"), kDia);
        historial(1, alm_, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("ASIGNADO"), kDia.addDays(1));
        empresa().empresa_logistica = 0;  // the window lists whatever exists
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("15");
        FrmSeguimiento f;
        QCOMPARE(textos_lista(f.lista, 0), (QStringList{QStringLiteral("PENDIENTE"), QStringLiteral("ASIGNADO")}));
        QCOMPARE(f.lista->topLevelItem(1)->text(1), QStringLiteral("11/03/2025 10:00:00"));
        QCOMPARE(f.lista->topLevelItem(1)->text(2), QStringLiteral("Ana"));
        QCOMPARE(traspaso().cantidad_marcados, 2);
    }

    // Each procedure returns the columns its callers read.
    void procedimientos_dan_sus_columnas() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        registrarLogistica(conexion(), 1, alm_, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("ASIGNADO"), QStringLiteral("Ana"),
                           QStringLiteral("20250311140759"));
        QCOMPARE(valor_l(QStringLiteral("SELECT fecha_mov FROM logistica WHERE status = 'ASIGNADO'")).toDate(), QDate(2025, 3, 11));
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status2 = 'DESPACHADO', mi_tipo_alm = 'A', mi_codi_alm = '7', "
                                           "mi_cod_trans = 'T1', mi_tipo_ped = 1 WHERE mi_id = 1"));
        historial(1, alm_, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("DESPACHADO"), QDate(2025, 3, 12));
        const QStringList pendientes{"transporte", "mi_fecha", "mi_tipo_doc", "mi_nro_fv", "RazonSocial", "Items", "mi_id", "mi_cod_alm",
                                     "productos", "mi_comentario", "mi_tel", "mi_dir", "desc_alm", "mi_ced_cho", "mi_nom_cho",
                                     "mi_pla_cho", "mi_veh_cho", "mi_tipo_ped", "vendedor"};
        const QStringList pedido_cols{"desc_alm", "mi_tipo_doc", "mi_nro_fv", "RazonSocial", "direccion", "mi_tel", "mi_comentario",
                                      "mi_tipo_alm", "mi_codi_alm", "mi_status2", "mi_bultos", "mi_ced_cho", "mi_nom_cho", "mi_pla_cho",
                                      "mi_veh_cho", "mi_imp", "mi_tipo_ped", "mi_mesas", "transporte"};
        const QStringList despachos{"fecha_mov", "mi_tipo_doc", "mi_nro_fv", "status", "solicitante", "direccion", "transporte", "bultos",
                                    "almacenista", "id_mov", "id_alm"};
        const QStringList guias{"transporte", "fecha_mov", "mi_tipo_doc", "mi_nro_fv", "chofer", "solicitante", "direccion", "zona",
                                "factura", "monto", "bultos", "guia", "id_mov", "id_alm", "id_tipo", "cod_cliente"};
        auto columnas = [](Recordset& rs, const QStringList& nombres) {
            QStringList faltan;
            for (const QString& n : nombres)
                if (!rs.tiene_campo(n)) faltan << n;
            return faltan;
        };
        Recordset rs;
        seguimientoPedido(rs, conexion(), QStringLiteral("FV"), 15);
        QCOMPARE(columnas(rs, {"status", "hora_mov", "usuario"}), QStringList());
        rs.cerrar();
        consultarTransporte(rs, conexion(), QString());
        QCOMPARE(rs.texto(QStringLiteral("transporte")), QStringLiteral("T1 | Transportes Rápidos"));
        rs.siguiente();
        QVERIFY(rs.eof());  // the supplier that is no transport company is not listed
        rs.cerrar();
        // The assigned order is no longer pending: a new one is.
        pedido(2, alm_, QStringLiteral("FV"), 16, QStringLiteral("J"), QStringLiteral("200"), kDia, {{QStringLiteral("A1"), 1}});
        historial(2, alm_, QString(), QString(), QStringLiteral("PENDIENTE"), kDia);
        consultarPedidosPendientes(rs, conexion());
        QCOMPARE(columnas(rs, pendientes), QStringList());
        QCOMPARE(rs.entero(QStringLiteral("mi_id")), 2);
        rs.siguiente();
        QVERIFY(rs.eof());
        rs.cerrar();
        morvel::consultarPedido(rs, conexion(), 1, alm_);
        QCOMPARE(columnas(rs, pedido_cols), QStringList());
        QCOMPARE(rs.texto(QStringLiteral("transporte")), QStringLiteral("T1 | Transportes Rápidos"));
        rs.cerrar();
        listaAlmacenista(rs, conexion());
        QCOMPARE(rs.campo(0).toString(), QStringLiteral("luis"));
        QCOMPARE(rs.campo(1).toString(), QStringLiteral("Luis Pérez"));
        rs.cerrar();
        reporteDespachos(rs, conexion(), QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), QString(), QString(), QString());
        QCOMPARE(columnas(rs, despachos), QStringList());
        QCOMPARE(rs.texto(QStringLiteral("status")), QStringLiteral("DESPACHADO"));
        QCOMPARE(rs.fecha(QStringLiteral("fecha_mov")), QDate(2025, 3, 12));
        QCOMPARE(rs.texto(QStringLiteral("almacenista")), QStringLiteral("Luis Pérez"));
        rs.cerrar();
        grupoPedidoAlmacenista(rs, conexion(), QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), QString());
        QCOMPARE(rs.texto(QStringLiteral("nombre")), QStringLiteral("Luis Pérez"));
        QCOMPARE(rs.entero(QStringLiteral("tipocorto")), 1);
        QCOMPARE(rs.entero(QStringLiteral("tipolargo")), 0);
        rs.cerrar();
        reporteGuiasTransportes(rs, conexion(), QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), QStringLiteral("T1"),
                                QStringLiteral("DESPACHADO"), 0);
        QCOMPARE(columnas(rs, guias), QStringList());
        QCOMPARE(rs.entero(QStringLiteral("id_mov")), 1);
        QCOMPARE(rs.texto(QStringLiteral("cod_cliente")), QStringLiteral("200"));
        rs.cerrar();
        // The guides of a state compare the states as the database does (in other letters too), take
        // each order's latest row of the period, and an order on a guide is found by its number.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status2 = 'despachado', mi_cod_trans = 'T1', mi_guia = 5 WHERE mi_id = 2"));
        historial(2, alm_, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("Despachado"), QDate(2025, 3, 20));
        historial(2, alm_, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("Despachado"), QDate(2025, 3, 14));
        historial(1, alm_, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("DESPACHADO"), QDate(2025, 4, 2));
        const auto filas = [&](int guia, const QString& estado) {
            Recordset g;
            reporteGuiasTransportes(g, conexion(), QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), QStringLiteral("T1"), estado, guia);
            QStringList r;
            for (; !g.eof(); g.siguiente())
                r << QStringLiteral("%1 %2").arg(g.entero(QStringLiteral("id_mov"))).arg(g.fecha(QStringLiteral("fecha_mov")).toString(Qt::ISODate));
            return r;
        };
        QCOMPARE(filas(0, QStringLiteral("DESPACHADO")), (QStringList{QStringLiteral("1 2025-03-12"), QStringLiteral("2 2025-03-20")}));
        QCOMPARE(filas(0, QStringLiteral("LISTO PARA DESPACHAR")), QStringList());
        QCOMPARE(filas(5, QStringLiteral("DESPACHADO")), QStringList{QStringLiteral("2 2025-03-20")});
    }
};

class PruebaMaestrosDespacho : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fijar_reloj(std::nullopt); }

    // A table number updates its row or adds one; the checks refuse in their order.
    void mesas_guardadas_y_refusadas() {
        EmpresaPrueba e(Esquema::Completa);
        preparar_logistica();
        FrmMesas f;
        struct Caso {
            const char *id, *nombre, *ubicacion, *mensaje;
        };
        const Caso casos[] = {{"", "Mesa", "Fondo", "Debe especificar un número de mesa"},
                              {"0", "Mesa", "Fondo", "Debe especificar un número de mesa mayor a cero (0)"},
                              {"-2", "Mesa", "Fondo", "Debe especificar un número de mesa mayor a cero (0)"},
                              {"3", "   ", "Fondo", "Debe especificar una descripción de mesa"},
                              {"3", "Mesa", " ", "Debe especificar una ubicación"}};
        for (const Caso& c : casos) {
            f.txtId->setText(QString::fromUtf8(c.id));
            f.txtDescrip->setText(QString::fromUtf8(c.nombre));
            f.txtUbicacion->setText(QString::fromUtf8(c.ubicacion));
            guion().esperar_mensaje(QString::fromUtf8(c.mensaje));
            f.guardar();
            guion().verificar();
        }
        for (const auto& [id, nombre] : {std::pair{"5", "Mesa cinco"}, std::pair{"2", "Mesa dos"}, std::pair{"5", "Mesa 5"}}) {
            f.txtId->setText(QString::fromLatin1(id));
            f.txtDescrip->setText(QString::fromLatin1(nombre));
            f.txtUbicacion->setText(QStringLiteral("Galpón"));
            f.guardar();
        }
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM mesas")), 2);
        QCOMPARE(valor_l(QStringLiteral("SELECT descripcion FROM mesas WHERE id = 5")).toString(), QStringLiteral("Mesa 5"));
        QCOMPARE(textos_lista(f.Lista, 0), (QStringList{QStringLiteral("(Nuevo)"), QStringLiteral("2"), QStringLiteral("5")}));
        f.elegir(1);
        QCOMPARE(f.txtDescrip->text(), QStringLiteral("Mesa dos"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confima eliminar la mesa # 2?"));
        f.eliminar();
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM mesas")), 2);
        // a number with decimals names no table: table 2 stays
        f.txtId->setText(QStringLiteral("2,5"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confima eliminar la mesa # 2,5?"));
        f.eliminar();
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM mesas")), 2);
        f.elegir(1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confima eliminar la mesa # 2?"));
        f.eliminar();
        guion().verificar();
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM mesas")), 1);
    }

    // Drivers: an external one is stored -1 and offered by the dispatch lists; inactive or
    // internal ones are not.
    void choferes_y_predespacho() {
        EmpresaPrueba e(Esquema::Completa);
        preparar_logistica();
        transporte_logistica(QStringLiteral("T1"), QStringLiteral("Transportes Rápidos"));
        Chofer c;
        c.codigo = QStringLiteral("V-9");
        c.nombre = QStringLiteral("Zoe");
        c.vehiculo = QStringLiteral("Camión");
        c.placa = QStringLiteral("XY1");
        c.externo = true;
        const int id = guardar_chofer(c);
        QCOMPARE(contar_l(QStringLiteral("SELECT cho_ext FROM chofer WHERE cho_id = ?"), {id}), -1);
        c.id = 0;
        c.nombre = QStringLiteral("Ana Inactiva");
        c.status = QStringLiteral("Inactivo");
        guardar_chofer(c);
        c.nombre = QStringLiteral("Beto Interno");
        c.status = QStringLiteral("Activo");
        c.externo = false;
        guardar_chofer(c);
        c.id = id;
        c.nombre = QStringLiteral("Zoe Ruiz");
        c.externo = true;
        QCOMPARE(guardar_chofer(c), id);
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM chofer")), 3);
        {
            FrmChofer f;
            QCOMPARE(f.Lista->topLevelItemCount(), 4);
            int fila = 1;
            while (f.Lista->topLevelItem(fila)->text(5).toInt() != id) ++fila;
            f.elegir(fila);
            QCOMPARE(f.txtDes->text(), QStringLiteral("Zoe Ruiz"));
            QVERIFY(f.chkTransporte->isChecked());
            // the message names the fields in blue: code, name, vehicle and plate, not the telephone
            for (QLineEdit* obligatorio : {f.txtCodigo, f.txtDes, f.txtVeh, f.txtPla})
                QCOMPARE(obligatorio->palette().color(QPalette::Base), color_azul_casa());
            QVERIFY(f.txtTel->palette().color(QPalette::Base) != color_azul_casa());
            f.txtPla->clear();
            guion().esperar_mensaje(QStringLiteral("Los campos en azules son obligatorios"));
            f.guardar_chofer();
            guion().verificar();
            f.txtPla->setText(QStringLiteral("XY2"));
            f.guardar_chofer();
            QCOMPARE(valor_l(QStringLiteral("SELECT cho_pla FROM chofer WHERE cho_id = ?"), {id}).toString(), QStringLiteral("XY2"));
            QCOMPARE(f.txtId->text(), QStringLiteral("0"));  // ready for a new driver
        }

        traspaso().despacho_dato1 = QStringLiteral("V-1");
        traspaso_logistica().despacho_tipo_pedido = 2;
        traspaso_logistica().despacho_transporte = QStringLiteral("OTRO");
        FrmChoPD d;
        QCOMPARE(d.cmbPedido->currentText(), QStringLiteral("Tipo Largo"));
        QCOMPARE(d.cmbTransportista->count(), 2);
        QCOMPARE(d.cmbTransportista->itemText(1), QStringLiteral("V-9/Zoe Ruiz/XY2/Camión"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma procesar la información?"));
        d.aceptar();
        QCOMPARE(traspaso_logistica().despacho_transporte, QStringLiteral("OTRO"));
        d.cmbTransportista->setCurrentIndex(1);
        emit d.cmbTransportista->activated(1);
        QCOMPARE(d.txtplaca->text(), QStringLiteral("XY2"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar la información?"));
        d.aceptar();
        guion().verificar();
        QCOMPARE(traspaso().despacho_dato2, QStringLiteral("Zoe Ruiz"));
        QCOMPARE(traspaso_logistica().despacho_tipo_pedido, 2);
        QCOMPARE(traspaso_logistica().despacho_transporte, QString());

        // a list that cannot be read says why in a plain box and keeps its first item
        conexion().ejecutar(conexion().es_mysql() ? QStringLiteral("RENAME TABLE chofer TO chofer_x")
                                                  : QStringLiteral("ALTER TABLE chofer RENAME TO chofer_x"));
        guion().reiniciar();
        guion().esperar_mensaje();
        FrmChofer sin_tabla;
        QCOMPARE(guion().cajas().size(), 1);
        QVERIFY(guion().cajas().first().tipo == TipoMensaje::Sencillo);
        guion().verificar();
        QCOMPARE(sin_tabla.Lista->topLevelItemCount(), 1);
    }
};

class PruebaOpcionDespacho : public QObject {
    Q_OBJECT
private slots:
    // Each picture sets the closing window's kind and mode and opens it; "Salir" sets nothing.
    void cada_opcion_abre_el_cierre() {
        struct Caso {
            int opcion;
            short tipo, modo;
        };
        for (const Caso& c : {Caso{1, 1, 1}, Caso{2, 2, 0}}) {
            traspaso().cierre_documento_tipo = 9;
            traspaso().cierre_documento_modo = 9;
            FrmDesOP f;
            // the two options are pictures, their descriptions beside them
            QVERIFY(f.Image1->text().isEmpty() && !f.Image1->icon().isNull());
            QVERIFY(f.Imgvta->text().isEmpty() && !f.Imgvta->icon().isNull());
            guion().esperar_mensaje(QStringLiteral("no está disponible"));  // the closing window is not registered here
            (c.opcion == 1 ? f.Image1 : f.Imgvta)->click();
            guion().verificar();
            QCOMPARE(traspaso().cierre_documento_tipo, c.tipo);
            QCOMPARE(traspaso().cierre_documento_modo, c.modo);
        }
        FrmDesOP f;
        f.cmdSalir->click();
        QCOMPARE(traspaso().cierre_documento_tipo, short(2));
    }
};

MORVEL_TEST(PruebaOpcionDespacho)
MORVEL_TEST_DB(PruebaRegistroLogistica)
MORVEL_TEST_DB(PruebaDespacho)
MORVEL_TEST_DB(PruebaMaestrosDespacho)
#include "prueba_logistica.moc"
