// Internal requests on both back ends: the save (numbering, lines by request and id, a failing
// line leaves nothing, the supplier code and requisition mark kept), the closing, the statuses
// the dispatched quantities give, the lines a department waits for, and the warehouse's
// dispatch: its checks, the exit lines naming the request and the transfer's two halves.
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos_manuales.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_solicitudes.h"
#include "purchases/registro_compras.h"
#include "purchases/solicitudes_internas.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "inventory/frm_mov_inv.h"
#include "inventory/modelos_renglones.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTableWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

RenglonSolicitud renglon(const char* codigo, double cantidad, const char* cc = "Planta") {
    RenglonSolicitud r;
    r.codart = QString::fromLatin1(codigo);
    r.descripcion = QStringLiteral("Artículo ") + r.codart;
    r.centro_costo = QString::fromUtf8(cc);
    r.unidad = QStringLiteral("Caja");
    r.cantidad = cantidad;
    return r;
}

Solicitud solicitud(std::vector<RenglonSolicitud> r) {
    Solicitud s;
    s.fecha = kDiaCompra;
    s.trabajador = QStringLiteral("41");
    s.departamento = 900;
    s.comentario = QStringLiteral("Para el taller");
    s.renglones = std::move(r);
    return s;
}

// The worker, department, cost centre, unit and second warehouse the tests use; the warehouse.
int preparar_datos() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion) VALUES (4, 'Planta')"));
        c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (900, 'Taller', '4')"));
        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_des) VALUES ('Caja')"));
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, dpto) VALUES (41, 'Ana', 'Paz', 900)"));
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Depósito')"));
        const int almacen2 = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('02', '01', '01', 'Depósito', 0, -1, 0, ?)"),
                   {almacen2});
        return almacen2;
}

}  // namespace

class PruebaSolicitudesInternas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;
    int almacen2_ = 0;
private slots:
    void initTestCase() { registrar_formularios_compras(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        guion().reiniciar();
        try {
            almacen2_ = preparar_datos();
        } catch (const ErrorBD& e) {
            QFAIL(qPrintable(e.mensaje()));
        }
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void save_close_and_refusals() {
        try {
        Solicitud s = solicitud({renglon("A1", 5), renglon("B1", 2)});
        s.renglones.push_back(renglon("S1", 1, ""));
        s.renglones.back().descripcion.clear();  // a code without description is not saved
        QCOMPARE(comprobar_solicitud(s), QString());
        const int n = guardar_solicitud(s);
        QCOMPARE(n, 1);
        QCOMPARE(filas_compras("SELECT ens_trab, ens_dpto, ens_status, ens_user, ens_req FROM enc_solicitud"),
                 QStringList{"41|900|PENDIENTE|CONTABLE|0"});
        QCOMPARE(filas_compras("SELECT res_art, res_cantidad, res_cc, res_uni > 0 FROM ren_solicitud ORDER BY res_art"),
                 (QStringList{"A1|5|4|1", "B1|2|4|1"}));
        // a requisition keeps its supplier and mark when saved again; a line removed, one changed
        conexion().ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_codprov = 'P001', ens_req = -1 WHERE ens_id = 1"));
        Solicitud c;
        QVERIFY(cargar_solicitud(n, c));
        QCOMPARE(int(c.renglones.size()), 2);
        c.renglones[0].cantidad = 6;
        eliminar_renglon_solicitud(c.renglones[1].id_renglon);  // at once
        QCOMPARE(filas_compras("SELECT res_art FROM ren_solicitud"), QStringList{"A1"});
        c.renglones.pop_back();
        QCOMPARE(guardar_solicitud(c), 1);
        QCOMPARE(filas_compras("SELECT ens_codprov, ens_req FROM enc_solicitud"), QStringList{"P001|-1"});
        QCOMPARE(filas_compras("SELECT res_art, res_cantidad FROM ren_solicitud"), QStringList{"A1|6"});

        // a failing line leaves no new request
        Conexion& cx = conexion();
        if (cx.es_sqlite())
            cx.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_renglon BEFORE INSERT ON ren_solicitud WHEN NEW.res_art = 'B1' "
                                       "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        else
            cx.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_renglon BEFORE INSERT ON ren_solicitud FOR EACH ROW BEGIN IF "
                                       "NEW.res_art = 'B1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END"));
        Solicitud mala = solicitud({renglon("A1", 1), renglon("B1", 1)});
        bool fallo = false;
        try {
            guardar_solicitud(mala);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QVERIFY(fallo);
        cx.ejecutar(QStringLiteral("DROP TRIGGER tr_falla_renglon"));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_solicitud"), QStringList{"1"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM ren_solicitud"), QStringList{"1"});

        cerrar_solicitud(n);
        QCOMPARE(filas_compras("SELECT ens_status FROM enc_solicitud"), QStringList{"CERRADO"});
        QVERIFY(cargar_solicitud(n, c));
        QCOMPARE(comprobar_solicitud(c), QStringLiteral("La orden se encuentra CERRADO No puede ser modificada"));

        struct Caso {
            std::function<void(Solicitud&)> cambio;
            const char* mensaje;
        };
        const std::vector<Caso> casos{
            {[](Solicitud& x) { x.renglones = {RenglonSolicitud{}}; x.renglones[0].descripcion = QStringLiteral("solo texto"); },
             "No hay información que registrar"},
            {[](Solicitud& x) { x.renglones[0].centro_costo = QStringLiteral(" "); }, "Verifique los centros de costos"},
            {[](Solicitud& x) { x.trabajador = QStringLiteral("Ana"); }, "Debe especificar un solicitante"},
            {[](Solicitud& x) { x.departamento = 0; }, "Debe especificar un departamento"},
        };
        for (const Caso& k : casos) {
            Solicitud x = solicitud({renglon("A1", 1)});
            k.cambio(x);
            QCOMPARE(comprobar_solicitud(x), QString::fromUtf8(k.mensaje));
        }
            } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + QLatin1Char(' ') + e.sql())); } catch (const std::exception& e) { QFAIL(e.what()); }
    }

    void statuses_follow_dispatch() {
        struct Caso {
            const char* guardado;
            double solicitado, despachado;
            const char* esperado;
        };
        for (const Caso& k : {Caso{"PENDIENTE", 5, 0, "PENDIENTE"}, Caso{"PENDIENTE", 5, 2, "EN PROCESO"}, Caso{"EN PROCESO", 5, 5, "PROCESADO"},
                              Caso{"PENDIENTE", 5, 7, "EN PROCESO"}, Caso{"CERRADO", 5, 5, "CERRADO"}})
            QCOMPARE(estado_solicitud(QString::fromLatin1(k.guardado), k.solicitado, k.despachado), QString::fromLatin1(k.esperado));

        // stock to serve from, then three requests: one served in part, one whole, one closed
        guardar_solicitud(solicitud({renglon("A1", 5), renglon("B1", 2)}));
        guardar_solicitud(solicitud({renglon("A1", 1)}));
        guardar_solicitud(solicitud({renglon("B1", 1)}));
        cerrar_solicitud(3);
        traspaso().fecha_inicio_inventario = QDate(2025, 1, 2);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, status, "
                                  "fecha_declaracion, fecha_islr2, fecha_dec_iva, dolar) VALUES ('NR', '50', 'P001', 'J', '3', ?, ?, 'PENDIENTE', ?, ?, ?, 0)"),
                   {kDiaCompra, kDiaCompra, kDiaCompra, kDiaCompra, kDiaCompra});
        c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, id_cod_alm, fecha) "
                                  "VALUES ('NR', '50', 'P001', 'A1', 'A1', 20, 10, ?, ?), ('NR', '50', 'P001', 'B1', 'B1', 20, 4, ?, ?)"),
                   {d_.almacen, kDiaCompra, d_.almacen, kDiaCompra});
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), QStringLiteral("50"), QStringLiteral("P001"), false, kDiaCompra, false, true));

        // the department waits for every line with a balance
        std::vector<PendienteSolicitud> p = pendientes_departamento(900, d_.almacen);
        QCOMPARE(int(p.size()), 3);
        QCOMPARE(p[0].existencia, 20.0);

        // a dispatch of 2 of A1 for request 1 and the whole of request 2
        DespachoAlmacen d;
        d.solicitud = 1;
        d.departamento = 900;
        d.fecha = kDiaCompra;
        d.trabajador = QStringLiteral("41");
        d.almacen_salida = d_.almacen;
        d.ubicacion_salida = QStringLiteral("Principal");
        d.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), QString(), 0, 2, 20, 5, 10},
                    {QStringLiteral("B1"), QStringLiteral("Artículo B1"), QString(), 0, 0, 20, 2, 4}};
        QCOMPARE(comprobar_despacho(d), QString());
        guardar_despacho_solicitud(d);
        d.solicitud = 2;
        d.consumo = true;
        d.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), QString(), 0, 1, 18, 1, 10}};
        guardar_despacho_solicitud(d);
        QCOMPARE(filas_compras("SELECT e.mi_mov, COALESCE(e.mi_status, ''), e.mi_dpto, d.mid_sol, d.mid_cantidad, d.mid_cc FROM enc_mov_inv e "
                               "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm WHERE d.mid_sol > 0 "
                               "ORDER BY e.mi_id"),
                 (QStringList{"5|PENDIENTE|900|1|2|4", "5|*NO CONTABILIZA*|900|2|1|4"}));

        FiltrosSolicitudes f;
        f.desde = f.hasta = kDiaCompra;
        QStringList vistos;
        for (const FilaSolicitud& r : listar_solicitudes(f, true))
            vistos << QStringLiteral("%1|%2|%3|%4").arg(r.numero).arg(r.solicitado).arg(r.despachado).arg(r.status);
        QCOMPARE(vistos, (QStringList{"1|7|2|EN PROCESO", "2|1|1|PROCESADO", "3|1|0|CERRADO"}));
        QCOMPARE(filas_compras("SELECT ens_status FROM enc_solicitud ORDER BY ens_id"), (QStringList{"EN PROCESO", "PROCESADO", "CERRADO"}));
        // per line, without writing anything back
        conexion().ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'PENDIENTE' WHERE ens_id = 1"));
        vistos.clear();
        for (const FilaSolicitud& r : listar_solicitudes(f, false))
            if (r.numero == 1) vistos << r.solicitante + QLatin1Char('|') + r.status;
        QCOMPARE(vistos, (QStringList{"A1|EN PROCESO", "B1|PENDIENTE"}));
        QCOMPARE(filas_compras("SELECT ens_status FROM enc_solicitud WHERE ens_id = 1"), QStringList{"PENDIENTE"});
        // the department now waits for 3 of A1 and 2 of B1 of request 1 only
        p = pendientes_departamento(900, d_.almacen);
        QStringList saldos;
        for (const PendienteSolicitud& x : p) saldos << QStringLiteral("%1|%2|%3").arg(x.solicitud).arg(x.codart).arg(x.saldo);
        QCOMPARE(saldos, (QStringList{"1|A1|3", "1|B1|2"}));

        // the report sheet: one block under the frozen title row, or one block per article
        Hoja h;
        llenar_reporte_solicitudes(h, f, QStringLiteral("(Seleccione)"));
        QCOMPARE(h.filas_fijas(), 6);
        const double anchos[] = {30.5, 27.62, 11.75, 24.5, 10.12};
        for (int c = 0; c < 5; ++c) QCOMPARE(h.ancho_columna(c + 2), anchos[c]);
        QCOMPARE(h.texto(1, 6), QStringLiteral("ID Sol"));
        QVERIFY(h.estilo(10, 6).negrita);
        QCOMPARE(h.estilo(10, 6).color_fondo, QColor(227, 227, 227));
        QCOMPARE(h.texto(7, h.filas()), QStringLiteral("Totales"));
        QCOMPARE(h.numero(8, h.filas()), 9.0);  // 5 + 2 + 1 + 1 requested
        QCOMPARE(h.numero(9, h.filas()), 3.0);  // 2 and 1 of A1 dispatched
        llenar_reporte_solicitudes(h, f, QStringLiteral("Artículo"));
        QCOMPARE(h.filas_fijas(), 5);
        QCOMPARE(h.ancho_columna(2), 30.5);
        QCOMPARE(h.ancho_columna(4), 0.0);
        QCOMPARE(h.ancho_columna(5), 0.0);
        QStringList bloques;
        for (int r = 6; r <= h.filas(); ++r)
            if (h.texto(7, r) == QLatin1String("Totales")) bloques << QString::number(h.numero(8, r)) + QLatin1Char('|') + QString::number(h.numero(10, r));
        QCOMPARE(bloques, (QStringList{"6|3", "3|3"}));  // A1: 5 + 1 requested, 3 of them dispatched; B1: 2 + 1, none
        // a report without any line: the column titles and a totals row of zeros
        FiltrosSolicitudes ninguna = f;
        ninguna.articulo = QStringLiteral("NADA");
        llenar_reporte_solicitudes(h, ninguna, QStringLiteral("(Seleccione)"));
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(1, 6), QStringLiteral("ID Sol"));
        QCOMPARE(h.texto(7, 7), QStringLiteral("Totales"));
        for (int col = 8; col <= 10; ++col) {
            QCOMPARE(h.numero(col, 7), 0.0);
            QVERIFY2(!h.texto(col, 7).startsWith(QLatin1Char('#')), qPrintable(h.texto(col, 7)));
        }
    }

    void transfer_checks_and_halves() {
        guardar_solicitud(solicitud({renglon("A1", 5)}));
        DespachoAlmacen d;
        d.solicitud = 1;
        d.departamento = 900;
        d.fecha = kDiaCompra;
        d.trabajador = QStringLiteral("41");
        d.transferencia = true;
        d.almacen_salida = d_.almacen;
        d.ubicacion_salida = QStringLiteral("Principal");
        d.almacen_entrada = almacen2_;
        d.ubicacion_entrada = QStringLiteral("Depósito");
        d.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), QString(), 0, 3, 3.000001, 5, 10}};
        struct Caso {
            std::function<void(DespachoAlmacen&)> cambio;
            const char* mensaje;
        };
        const std::vector<Caso> casos{
            {[](DespachoAlmacen& x) { x.almacen_salida = 0; }, "Debe seleccionar una almacén de salida"},
            {[](DespachoAlmacen& x) { x.ubicacion_salida.clear(); }, "Debe seleccionar una ubicación de salida"},
            {[](DespachoAlmacen& x) { x.almacen_entrada = 0; }, "Debe seleccionar una almacén de entrada"},
            {[](DespachoAlmacen& x) { x.ubicacion_entrada.clear(); }, "Debe seleccionar una ubicación de entrada"},
            {[](DespachoAlmacen& x) { x.trabajador.clear(); }, "Debe seleccionar un(a) trabajador(a)"},
            {[](DespachoAlmacen& x) { x.lineas[0].cantidad = 0; }, "Debe Especificar la cantidad a despachar"},
            {[](DespachoAlmacen& x) { x.lineas[0].cantidad = 3.01; }, "La cantidad a despachar no puede ser mayor a la existencia o al saldo"},
            {[](DespachoAlmacen& x) { x.lineas[0].saldo = 2; }, "La cantidad a despachar no puede ser mayor a la existencia o al saldo"},
        };
        for (const Caso& k : casos) {
            DespachoAlmacen x = d;
            k.cambio(x);
            QCOMPARE(comprobar_despacho(x), QString::fromUtf8(k.mensaje));
        }
        // a worker box that holds no whole number passes the checks and fails the save, which
        // leaves neither half behind
        {
            DespachoAlmacen x = d;
            x.trabajador = QStringLiteral("4a");
            QCOMPARE(comprobar_despacho(x), QString());
            QString error;
            try {
                guardar_despacho_solicitud(x);
            } catch (const ErrorBD& e) {
                error = e.mensaje();
            }
            QCOMPARE(error, texto_tipos_no_coinciden());
            QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv"), QStringList{"0"});
        }
        // stock rounded to 5 decimals lets exactly 3 through; a worker number typed without the
        // search is stored as typed, whether or not a worker has it
        d.trabajador = QStringLiteral(" 77");
        QCOMPARE(comprobar_despacho(d), QString());
        const ResultadoDespacho r = guardar_despacho_solicitud(d);
        QCOMPARE(filas_compras("SELECT e.mi_cod_alm, e.mi_tipo_mov, e.mi_mov, e.mi_id_rel, e.mi_cod_alm_rel, e.mi_id_trab, d.mid_sol, d.mid_cantidad "
                               "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                               "ORDER BY e.mi_tipo_mov"),
                 (QStringList{QStringLiteral("%1|-1|4|%2|%3|77|1|3").arg(d_.almacen).arg(r.entrada).arg(almacen2_),
                              QStringLiteral("%1|1|4|%2|%3|77|0|3").arg(almacen2_).arg(r.salida).arg(d_.almacen)}));
        // only the exit serves the request
        QCOMPARE(cantidad_despachada_solicitud(QStringLiteral("A1"), 1), 3.0);
        // a failure writes neither half
        d.ubicacion_entrada = QStringLiteral("No existe");
        d.almacen_entrada = 9999;
        bool fallo = false;
        try {
            guardar_despacho_solicitud(d);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QVERIFY(fallo);
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv"), QStringList{"2"});
    }

    // The dispatch dialog hands the chosen lines to the stock movement form.
    // The request form: Enter or F4 in the requester box opens the worker search and the worker
    // chosen brings his name and department; "Despacho" hands the request to the real warehouse
    // form, which lists its pending lines.
    void request_form_worker_search_and_dispatch_hand_over() {
        int tipo = -1;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("41");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        traspaso().cantidad_marcados = 0;
        {
            FrmSolInt f;
            f.show();
            f.txtCodTrab->setText(QStringLiteral("Ana"));
            QTest::keyClick(f.txtCodTrab, Qt::Key_F4);
            guion().verificar();
            QCOMPARE(tipo, 10);
            QCOMPARE(f.txtCodTrab->text(), QStringLiteral("41"));
            QCOMPARE(f.txtNombre->text(), QStringLiteral("Ana Paz"));
            QCOMPARE(f.cmbClasificacion->currentData().toInt(), 900);
        }
        const int n = guardar_solicitud(solicitud({renglon("A1", 5)}));
        traspaso().cantidad_marcados = n;
        FrmSolInt f;
        f.show();
        QString titulo;
        QStringList lineas;
        guion().responder_modal(
            [&](QDialog& d) {
                d.show();
                auto& t = static_cast<FrmTransAlm&>(d);
                titulo = t.windowTitle();
                for (int r = 0; r < t.GridVentas->rowCount(); ++r)
                    lineas << t.GridVentas->item(r, 0)->text() + QLatin1Char('|') + t.GridVentas->item(r, 3)->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmTransAlm"));
        f.cmdDespacho->click();
        guion().verificar();
        QCOMPARE(titulo, QStringLiteral("Despacho de artículos"));
        QCOMPARE(lineas, QStringList{QStringLiteral("A1|5.00000")});
        // "Transferir" without a department: no department id is read, the warehouse form stays shut
        f.cmbClasificacion->setCurrentIndex(0);
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        f.cmdTrans->click();
    }

    // The suppliers of an article: each supplier who sold it on a paid type, with its five latest
    // lines and its telephones; orders count for nothing; a double-click on a line opens that
    // document in the real purchase form.
    void article_suppliers_sheet_and_opening() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE proveedor SET tel1 = '0212-5551234', tel2 = '', email = 'ventas@andinos.com' WHERE codprov = 'P001'"));
        const auto documento = [&c](const char* tipo, const QString& numero, const QDate& dia, double precio) {
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, status, "
                                      "fecha_declaracion, fecha_islr2, fecha_dec_iva, dolar) VALUES (?, ?, 'P001', 'J', '3', ?, ?, "
                                      "'PENDIENTE', ?, ?, ?, 0)"),
                       {QString::fromLatin1(tipo), numero, dia, dia, dia, dia, dia});
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, fecha) "
                                      "VALUES (?, ?, 'P001', 'A1', 'A1', 2, ?, ?)"),
                       {QString::fromLatin1(tipo), numero, precio, dia});
        };
        for (int i = 1; i <= 6; ++i) documento("FC", QStringLiteral("F-%1").arg(i), kDiaCompra.addDays(i), 10 + i);
        documento("OC", QStringLiteral("O-1"), kDiaCompra.addDays(9), 99);

        traspaso().articulo_codigo = QStringLiteral("B1");
        {
            FrmSolProv f;
            f.show();
            QCOMPARE(f.reporte().filas(), 1);
            QCOMPARE(f.reporte().texto(1, 1), QStringLiteral("Lo Sentimos No Hay Proveedores"));
        }
        traspaso().articulo_codigo = QStringLiteral("A1");
        FrmSolProv f;
        f.show();
        QCOMPARE(f.lblProceso->text(), QStringLiteral("Artículo A1"));
        const Hoja& h = f.reporte();
        QCOMPARE(h.filas(), 7);
        QVERIFY(h.texto(1, 1).startsWith(QStringLiteral("P001 ")));
        QCOMPARE(h.texto(6, 2), QStringLiteral("Correo"));
        QStringList lineas;
        for (int r = 3; r <= 7; ++r) lineas << h.texto(2, r);
        QCOMPARE(lineas, (QStringList{"FC F-6", "FC F-5", "FC F-4", "FC F-3", "FC F-2"}));
        QCOMPARE(h.texto(1, 3), kDiaCompra.addDays(6).toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(h.texto(5, 3), QStringLiteral("0212-5551234 / "));
        QCOMPARE(h.texto(6, 3), QStringLiteral("ventas@andinos.com"));

        QString abierto;
        QTimer::singleShot(0, [&abierto] {
            auto* compra = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
            if (!compra) return;
            abierto = compra->txtNrofact->text() + QLatin1Char('|') + compra->txtcodprov->text();
            compra->close();
        });
        emit f.fpReporte->doubleClicked(f.fpReporte->model()->index(3, 1));
        QCOMPARE(abierto, QStringLiteral("F-5|P001"));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FC"));
        QCOMPARE(traspaso().documento_mov, QStringLiteral("FI"));
    }

    // The request's lines: Enter on a code cell looks the article up, an article chosen in the
    // search fills the row and the active cell moves to its description, a text that names one
    // article fills the row at once (quantity 1 again on a row that held it); Enter in the
    // quantity's editor moves on to the next row's code; Delete removes a stored line at once;
    // "Cerrar" asks the right to delete, not the right to modify.
    void request_grid_keys_and_close_right() {
        registrar_busquedas_sustitutas({"frmbArt"});
        traspaso().cantidad_marcados = 0;
        {
            FrmSolInt f;
            f.show();
            QTableWidget* g = f.GridVentas;
            QVERIFY(g->columnWidth(1) > g->columnWidth(2));
            guion().responder_modal(
                [](QDialog&) {
                    traspaso().busqueda_codigo = QStringLiteral("A1");
                    return 1;
                },
                QStringLiteral("frmbArt"));
            const auto codigo = [g](int fila, const QString& texto) { teclear_en_celda(g, fila, 0, texto); };
            codigo(0, QStringLiteral("zz"));
            QTRY_COMPARE(g->item(0, 0)->text(), QStringLiteral("A1"));
            guion().verificar();
            QCOMPARE(g->item(0, 0)->text(), QStringLiteral("A1"));
            QCOMPARE(g->item(0, 5)->text(), QStringLiteral("1"));
            QTRY_COMPARE(g->currentColumn(), 1);
            // the focus coming back with the window keeps that cell; the user entering the grid
            // (Tab) goes to the code
            QFocusEvent vuelta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(g, &vuelta);
            QCOMPARE(g->currentColumn(), 1);
            QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(g, &entrada);
            QCOMPARE(g->currentColumn(), 0);
            g->setCurrentCell(0, 5);
            g->editItem(g->item(0, 5));
            auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(0, 5)));
            QVERIFY(editor);
            editor->setText(QStringLiteral("3"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(g->currentRow(), 1);
            QCOMPARE(g->currentColumn(), 0);
            QCOMPARE(g->item(0, 5)->text(), QStringLiteral("3"));
            // the row's article named again: quantity 1
            g->setCurrentCell(0, 0);
            QTest::keyClick(g, Qt::Key_Return);
            QCOMPARE(g->item(0, 5)->text(), QStringLiteral("1"));
            codigo(1, QStringLiteral("culo B"));
            QTRY_COMPARE(g->item(1, 0)->text(), QStringLiteral("B1"));
            QCOMPARE(g->item(1, 1)->text(), QStringLiteral("Artículo B1"));
        }
        {
            const int n = guardar_solicitud(solicitud({renglon("A1", 5), renglon("B1", 2)}));
            traspaso().cantidad_marcados = n;
            FrmSolInt f;
            f.show();
            QTableWidget* g = f.GridVentas;
            QCOMPARE(g->item(1, 0)->text(), QStringLiteral("B1"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
            g->setFocus();
            g->setCurrentCell(1, 1);
            QTest::keyClick(g, Qt::Key_Delete);
            guion().verificar();
            QCOMPARE(g->rowCount(), 50);
            QCOMPARE(g->item(1, 0)->text(), QString());
            f.cmdSalir->click();
            QCOMPARE(filas_compras("SELECT res_art FROM ren_solicitud WHERE res_id = ?", {n}), QStringList{"A1"});
            conexion().ejecutar(QStringLiteral("DELETE FROM ren_solicitud"));
            conexion().ejecutar(QStringLiteral("DELETE FROM enc_solicitud"));
        }
        traspaso().cantidad_marcados = guardar_solicitud(solicitud({renglon("A1", 5)}));
        Conexion& c = conexion();
        const auto permisos = [&c](int modificar, int eliminar) {
            c.ejecutar(QStringLiteral("UPDATE permisologia SET lectura = 0, modificar = ?, eliminar = ? WHERE men_id = '03.003'"),
                       {modificar, eliminar});
        };
        permisos(0, -1);
        FrmSolInt f;
        f.show();
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Cerrar la solicitud?"));
        f.CmdAnular->click();
        guion().verificar();
        permisos(-1, 0);
        guion().esperar_mensaje(QStringLiteral("No tiene permiso para realizar esta operación"));
        f.CmdAnular->click();
        guion().verificar();
        QCOMPARE(filas_compras("SELECT ens_status FROM enc_solicitud"), QStringList{QStringLiteral("PENDIENTE")});
    }

    // The warehouse form's worker box: Enter opens the worker search; the worker chosen shows his
    // names, and the request's department handed over stays (not the worker's own).
    void dispatch_worker_lookup_keeps_the_department() {
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des) VALUES (901, 'Almacén')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, dpto) VALUES (42, 'Luis', 'Rey', 901)"));
        Traspaso& t = traspaso();
        t.cantidad_marcados = guardar_solicitud(solicitud({renglon("A1", 5)}));
        t.codigo_clasificacion = 900;
        modo_solicitud_almacen() = {};
        FrmTransAlm f;
        f.show();
        int tipo = -1;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("42");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtCodTrab, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(tipo, 10);
        QCOMPARE(f.txtCodTrab->text(), QStringLiteral("42"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Luis Rey"));
        QCOMPARE(t.codigo_clasificacion, 900);
        QCOMPARE(f.Frame1->findChild<QLineEdit*>(QStringLiteral("txtCodTrab")), f.txtCodTrab);
    }

    // Internal consumption saved through the form: the stock column follows the exit warehouse
    // picked, the description typed over is the line's, the confirmation names the warehouse and
    // the date, the audit row is written and "No" to the printout still closes the form.
    void consumption_saved_from_the_form() {
        traspaso().fecha_inicio_inventario = QDate(2025, 1, 2);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, status, "
                                  "fecha_declaracion, fecha_islr2, fecha_dec_iva, dolar) VALUES ('NR', '50', 'P001', 'J', '3', ?, ?, 'PENDIENTE', ?, ?, ?, 0)"),
                   {kDiaCompra, kDiaCompra, kDiaCompra, kDiaCompra, kDiaCompra});
        c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, id_cod_alm, fecha) "
                                  "VALUES ('NR', '50', 'P001', 'A1', 'A1', 20, 10, ?, ?)"),
                   {d_.almacen, kDiaCompra});
        QVERIFY(registrar_inventario_documento(QStringLiteral("NR"), QStringLiteral("50"), QStringLiteral("P001"), false, kDiaCompra, false, true));
        const int n = guardar_solicitud(solicitud({renglon("A1", 5)}));
        traspaso().cantidad_marcados = n;
        traspaso().codigo_clasificacion = 900;
        modo_solicitud_almacen() = {};
        modo_solicitud_almacen().consumo = true;
        FrmTransAlm f;
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Despacho de artículos"));
        QVERIFY(!f.Frame3->isVisible());
        QCOMPARE(f.GridVentas->item(0, 2)->text(), QStringLiteral("0"));
        QVERIFY(f.GridVentas->item(0, 0)->flags() & Qt::ItemIsEditable);
        QVERIFY(f.GridVentas->item(0, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(f.GridVentas->item(0, 3)->flags() & Qt::ItemIsEditable));
        QVERIFY(!(f.GridVentas->item(0, 2)->flags() & Qt::ItemIsEditable));
        const int i = f.cmbAlmSal->findData(d_.almacen);
        f.cmbAlmSal->setCurrentIndex(i);
        emit f.cmbAlmSal->activated(i);
        QCOMPARE(a_numero(f.GridVentas->item(0, 2)->text()), 20.0);
        f.cmbUbiSal->setCurrentIndex(0);
        f.txtCodTrab->setText(QStringLiteral("41"));
        f.txtComentarios->setText(QStringLiteral("Taller"));
        f.GridVentas->item(0, 1)->setText(QStringLiteral("Tornillos sueltos"));
        f.GridVentas->item(0, 4)->setData(Qt::EditRole, 2.5);
        const QString almacen = f.cmbAlmSal->currentText();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma la Salida del Almacén ") + almacen + QStringLiteral("\r\r\nde fecha 10/03/2025?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir el Movimiento?"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(filas_compras("SELECT e.mi_mov, e.mi_status, e.mi_id_trab, e.mi_comentario, e.mi_dpto, d.mid_desc_art, d.mid_cantidad, d.mid_sol "
                               "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                               "WHERE e.mi_tipo_mov = -1"),
                 QStringList{QStringLiteral("5|*NO CONTABILIZA*|41|Taller|900|Tornillos sueltos|2.5|%1").arg(n)});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?", {QStringLiteral("Realizó salidas del Almacén ") + almacen}),
                 QStringList{"1"});
    }

    // The transfer form: each refused check of "Guardar" shows its message and puts the focus on
    // the control it names; once mended, the next check speaks.
    void dispatch_refusals_focus_their_control() {
        traspaso().cantidad_marcados = guardar_solicitud(solicitud({renglon("A1", 5)}));
        modo_solicitud_almacen() = {};
        modo_solicitud_almacen().transferencia = true;
        FrmTransAlm f;
        f.show();
        const auto elegir = [](QComboBox* c, int i) {
            c->setCurrentIndex(i);
            emit c->activated(i);
        };
        struct Paso {
            const char* mensaje;
            QWidget* foco;
            std::function<void()> arreglo;
        };
        const std::vector<Paso> pasos{
            {"Debe seleccionar una almacén de salida", f.cmbAlmSal,
             [&] {
                 elegir(f.cmbAlmSal, f.cmbAlmSal->findData(d_.almacen));
                 f.cmbUbiSal->setCurrentIndex(-1);
             }},
            {"Debe seleccionar una ubicación de salida", f.cmbUbiSal, [&] { f.cmbUbiSal->setCurrentIndex(0); }},
            {"Debe seleccionar una almacén de entrada", f.cmbAlmEnt,
             [&] {
                 elegir(f.cmbAlmEnt, f.cmbAlmEnt->findData(almacen2_));
                 f.cmbUbiEnt->setCurrentIndex(-1);
             }},
            {"Debe seleccionar una ubicación de entrada", f.cmbUbiEnt, [&] { f.cmbUbiEnt->setCurrentIndex(0); }},
            {"Debe seleccionar un(a) trabajador(a)", f.txtCodTrab, [&] { f.txtCodTrab->setText(QStringLiteral("41")); }},
            {"Debe Especificar la cantidad a despachar", f.GridVentas, [] {}},
        };
        for (const Paso& p : pasos) {
            f.CmdSalir->setFocus();
            guion().esperar_mensaje(QString::fromUtf8(p.mensaje));
            f.cmdAdd->click();
            guion().verificar();
            QVERIFY2(f.focusWidget() == p.foco, p.mensaje);
            p.arreglo();
        }
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv"), QStringList{QStringLiteral("0")});

        // leaving the exit warehouse box makes its warehouse the current one without refilling
        // the locations
        f.cmbUbiSal->clear();
        f.cmbAlmSal->setCurrentIndex(f.cmbAlmSal->findData(almacen2_));
        traspaso().almacen_actual = 0;
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.cmbAlmSal, &salida);
        QCOMPARE(traspaso().almacen_actual, almacen2_);
        QCOMPARE(f.cmbUbiSal->count(), 0);
        modo_solicitud_almacen() = {};
    }

    // The request list: a double-click opens the real entry form on the listed request; F4 in
    // the article box opens the article search and the chosen article's description shows.
    void request_list_opens_request_and_searches_article() {
        // (a quantity whose text QString::number would cut to six digits)
        const int n = guardar_solicitud(solicitud({renglon("A1", 1234567.5)}));
        FrmDetSol l;
        l.show();
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        QCOMPARE(l.Lista->topLevelItemCount(), 2);
        QCOMPARE(l.Lista->topLevelItem(1)->text(0), QString::number(n));
        QCOMPARE(l.Lista->topLevelItem(1)->text(4), QStringLiteral("1234567,5"));  // requested, whole
        QCOMPARE(l.Lista->topLevelItem(1)->text(5), QStringLiteral("0"));          // dispatched
        QString numero, codigo;
        double cantidad = 0;
        guion().responder_modal(
            [&](QDialog& d) {
                d.show();
                auto& f = static_cast<FrmSolInt&>(d);
                numero = f.txtMov->text();
                codigo = f.GridVentas->item(0, 0)->text();
                cantidad = a_numero(f.GridVentas->item(0, 5)->text());
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmSolInt"));
        l.abrir_fila(1);
        guion().verificar();
        QCOMPARE(numero, QString::number(n));
        QCOMPARE(codigo, QStringLiteral("A1"));
        QCOMPARE(cantidad, 1234567.5);  // the loaded line's quantity as stored, for its next save

        int tipo = -1;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("A1");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(l.txtcodart, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(tipo, 1);
        QCOMPARE(l.txtcodart->text(), QStringLiteral("A1"));
        QCOMPARE(l.txtdescart->text(), QStringLiteral("Artículo A1"));
    }

    // Opened in its requisition mode, the list is titled "Requisición a Compras", lists only
    // requisitions (not an internal request of the same day) and opens the entry form in the
    // same mode.
    void requisition_mode_of_the_list() {
        guardar_solicitud(solicitud({renglon("A1", 5)}));
        contexto_menu().compras_modo = -1;
        FrmDetSol l;
        l.show();
        QCOMPARE(l.windowTitle(), QStringLiteral("Requisición a Compras"));
        l.DTPDesde->setDate(kDiaCompra);
        l.DTPHasta->setDate(kDiaCompra);
        l.VerReporte();
        QCOMPARE(l.Lista->topLevelItemCount(), 1);  // "(Nuevo)" alone
        contexto_menu().compras_modo = 0;
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmSolInt"));
        l.abrir_fila(0);
        guion().verificar();
        QCOMPARE(contexto_menu().compras_modo, -1);
        contexto_menu().compras_modo = 0;
    }

    void department_dispatch_hands_lines_back() {
        guardar_solicitud(solicitud({renglon("A1", 1234567.5), renglon("B1", 2)}));
        retenciones_documento().assign(1, DespachoSolicitud{});
        FrmDesSol f;
        f.show();
        QCOMPARE(f.fpGrid->rowCount(), 0);
        f.cmbClasificacion->setCurrentIndex(f.cmbClasificacion->findData(900));
        f.cargar_pendientes_departamento();
        QCOMPARE(f.fpGrid->rowCount(), 2);
        QStringList saldos;
        for (int r = 0; r < 2; ++r) saldos << f.fpGrid->item(r, 0)->text() + QLatin1Char('|') + f.fpGrid->item(r, 3)->text();
        saldos.sort();
        QCOMPARE(saldos, (QStringList{"A1|1234567,5", "B1|2"}));  // the balance whole
        guion().esperar_mensaje(QStringLiteral("Debe especificar las cantidades a despachar"));
        f.guardar();
        f.fpGrid->item(1, 4)->setText(QStringLiteral("2"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar la información seleccionada?"));
        f.guardar();
        const std::vector<DespachoSolicitud>& r = retenciones_documento();
        QCOMPARE(int(r.size()), 2);
        QCOMPARE(r[0].articulo, QStringLiteral("B1"));
        QCOMPARE(r[0].cantidad, 2.0);
        QCOMPARE(r[0].solicitud, 1);
        QCOMPARE(r[0].departamento, 900);
        QVERIFY(r[1].articulo.isEmpty());
    }

    // The stock movement form's "Dpto" opens the real dispatch form: the department chosen and a
    // quantity typed there become a line of the movement that names its request.
    void department_dispatch_through_the_movement_form() {
        const int n = guardar_solicitud(solicitud({renglon("A1", 5)}));
        Traspaso& t = traspaso();
        t.movimiento_signo = -1;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = d_.almacen;
        FrmMovInv f;
        f.show();
        f.agregar();  // a new movement: its buttons enabled
        guion().responder_modal(
            [](QDialog& d) {
                d.show();
                auto& g = static_cast<FrmDesSol&>(d);
                g.cmbClasificacion->setCurrentIndex(g.cmbClasificacion->findData(900));
                g.cargar_pendientes_departamento();
                if (g.fpGrid->rowCount() != 1) return int(QDialog::Rejected);
                g.fpGrid->item(0, 4)->setText(QStringLiteral("2"));
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar la información seleccionada?"));
                g.cmdAdd->click();
                return d.result();
            },
            QStringLiteral("FrmDesSol"));
        f.cmdDpto->click();
        guion().verificar();
        const LineaMovimiento& l = f.modelo().linea(0);
        QCOMPARE(l.codigo, QStringLiteral("A1"));
        QCOMPARE(l.cantidad, 2.0);
        QCOMPARE(l.solicitud, n);
        QCOMPARE(f.cmbDpto->currentText().right(50).trimmed(), QStringLiteral("900"));  // the department's id, right of its name
    }
};

MORVEL_TEST_DB(PruebaSolicitudesInternas)
#include "prueba_solicitudes_internas.moc"
