// Requisitions on both back ends: the analysis of what open internal requests still need beyond
// stock, the generation (one number, the absorbed lines tied, all or nothing), the views and
// their groups, the quantities to request, the annulment, the supplier requisition proposed,
// saved, saved again, failing and annulled, the digital requisition address, and the supplier
// requisition list with its derived status.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/base64.h"
#include "core/rutinas/codigos_requeridos.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/traspaso_requisiciones.h"
#include "core/ui/formularios.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/saldos_inventario.h"
#include "purchases/frm_art_req.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_det_req.h"
#include "purchases/frm_det_sol_prov.h"
#include "purchases/frm_gen_prov.h"
#include "purchases/frm_gen_req.h"
#include "purchases/frm_requisicion.h"
#include "purchases/guardar_compra.h"
#include "purchases/modelo_renglones_compra.h"
#include "purchases/registro_compras.h"
#include "purchases/requisicion_proveedor.h"
#include "purchases/requisiciones.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QString kComentario = QStringLiteral("Reposición; urgente");

void guardar(DocumentoCompra d) {
    OpcionesGuardarCompra op;
    const ResultadoGuardarCompra r = guardar_compra(d, op);
    QVERIFY2(r.guardado, qPrintable(r.mensaje));
}

QString b64(const QString& s) { return QString::fromLatin1(s.toLatin1().toBase64()); }

// A stock movement of one line: direction, article, quantity, the request it serves, its date.
void movimiento(int id, int almacen, int ubicacion, int tipo, const QString& art, double cantidad, int solicitud,
                const QDate& fecha) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, ?, ?, -1)"),
               {id, almacen, tipo, fecha});
    c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                              "mid_id_ubicacion, mid_sol) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {id, almacen, tipo, art, cantidad, ubicacion, solicitud});
}

void solicitud(int id, int trabajador, int dpto, const QString& status, int req = 0, const QString& codprov = {}) {
    conexion().ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_status, "
                                       "ens_user, ens_req, ens_codprov) VALUES (?, ?, ?, ?, 'x', ?, 'U', ?, ?)"),
                        {id, kDiaCompra, trabajador, dpto, status, req, codprov.isEmpty() ? QVariant() : QVariant(codprov)});
}

void linea(int solicitud, const QString& art, double cantidad, const QVariant& cc = {}) {
    conexion().ejecutar(QStringLiteral("INSERT INTO ren_solicitud (res_id, res_art, res_desart, res_uni, res_cantidad, "
                                       "res_despacho, res_cc, res_id_obr) VALUES (?, ?, ?, 0, ?, 0, ?, 0)"),
                        {solicitud, art, QStringLiteral("Artículo ") + art, cantidad, cc});
}

// The first row whose column 1 reads `rotulo`; 0 when there is none.
int fila_de(const Hoja& h, const QString& rotulo) {
    for (int f = 1; f <= h.filas(); ++f)
        if (h.texto(1, f) == rotulo) return f;
    return 0;
}

QStringList fila_hoja(const Hoja& h, int f, int columnas = 7) {
    QStringList r;
    for (int c = 1; c <= columnas; ++c) r << h.texto(c, f);
    return r;
}

}  // namespace

class PruebaRequisiciones : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        guion().reiniciar();
        traspaso_requisiciones() = TraspasoRequisiciones{};
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET stock_min = 9 WHERE codigo = 'B1'"));
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (7, 'Ana', 'Paz'), (8, 'Luis', 'Mar')"));
        c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des) VALUES (51, 'Taller'), (52, 'Almacén')"));
        // requests 1 (Taller, Ana) and 2 (Almacén, Luis) are open; 3's requester is not on file; 4 is
        // annulled; 5 is a supplier requisition of an earlier requisition
        solicitud(1, 7, 51, QStringLiteral("PENDIENTE"));
        solicitud(2, 8, 52, QStringLiteral("EN PROCESO"));
        solicitud(3, 99, 51, QStringLiteral("PENDIENTE"));
        solicitud(4, 7, 51, QStringLiteral("ANULADO"));
        solicitud(5, 0, 0, QStringLiteral("PENDIENTE"), 9, QStringLiteral("P001"));
        linea(1, QStringLiteral("A1"), 10), linea(1, QStringLiteral("B1"), 4), linea(1, QStringLiteral("S1"), 2);
        linea(2, QStringLiteral("A1"), 5);
        linea(3, QStringLiteral("A1"), 100), linea(4, QStringLiteral("A1"), 100), linea(5, QStringLiteral("A1"), 50);
        // A1: 9 in, 3 dispatched to request 1 (stock 6); B1: 4 in, as much as requested; S1: its 2
        // dispatched to request 1
        const QDate antes = kDiaCompra.addDays(-20);
        movimiento(1, d_.almacen, d_.ubicacion, 1, QStringLiteral("A1"), 9, 0, antes);
        movimiento(2, d_.almacen, d_.ubicacion, -1, QStringLiteral("A1"), 3, 1, antes);
        movimiento(3, d_.almacen, d_.ubicacion, 1, QStringLiteral("B1"), 4, 0, antes);
        movimiento(4, d_.almacen, d_.ubicacion, -1, QStringLiteral("S1"), 2, 1, antes);
    }
    void cleanup() {
        guion().verificar();
        instalar_lanzador(nullptr);
        empresa_.reset();
    }

    // Only A1 lacks stock: 15 pending of which 3 dispatched, 6 in stock. B1's stock equals its
    // pending quantity, S1 is fully dispatched, and the lines of a requester not on file, of an
    // annulled request and of a supplier requisition are left out. The generation takes one number,
    // ties exactly the lines it summed, and a failing line leaves nothing.
    void analisis_y_generacion() {
        std::vector<ArticuloAnalisis> a = analizar_articulos_solicitados(kDiaCompra);
        QCOMPARE(int(a.size()), 1);
        QCOMPARE(a[0].codigo, QStringLiteral("A1"));
        QCOMPARE(a[0].solicitado, 12.0);
        QCOMPARE(a[0].existencia, 6.0);
        QCOMPARE(a[0].saldo, 6.0);
        QCOMPARE(cantidad_despachada_analisis(QStringLiteral("A1")), 3.0);
        // one unit less in stock offers B1 with a shortfall of 1
        movimiento(5, d_.almacen, d_.ubicacion, -1, QStringLiteral("B1"), 1, 0, kDiaCompra.addDays(-1));
        a = analizar_articulos_solicitados(kDiaCompra);
        QCOMPARE(int(a.size()), 2);
        const ArticuloAnalisis& b1 = a[0].codigo == QLatin1String("B1") ? a[0] : a[1];
        QCOMPARE(b1.codigo, QStringLiteral("B1"));
        QCOMPARE(b1.saldo, 1.0);

        QCOMPARE(ultimo_afectado(), 0);
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}}, 7, kComentario, kDiaCompra), 1);
        QCOMPARE(filas_compras("SELECT req_id, req_art, req_cantidad, req_trab, req_comen, req_status, req_solicitada, req_user "
                               "FROM requisicion"),
                 QStringList{QStringLiteral("1|A1|6|7|") + kComentario + QStringLiteral("|PENDIENTE|0|CONTABLE")});
        QCOMPARE(filas_compras("SELECT res_id, res_art, res_req FROM ren_solicitud WHERE res_req <> 0 ORDER BY res_id"),
                 (QStringList{"1|A1|1", "2|A1|1"}));
        // the tied lines count no more: B1 alone is left
        a = analizar_articulos_solicitados(kDiaCompra);
        QCOMPARE(int(a.size()), 1);
        QCOMPARE(a[0].codigo, QStringLiteral("B1"));

        // a line that cannot be written (the article twice) leaves neither rows nor ties
        QVERIFY_THROWS_EXCEPTION(ErrorBD, generar_requisicion({{QStringLiteral("B1"), 1}, {QStringLiteral("B1"), 1}}, 7,
                                                              QStringLiteral("x"), kDiaCompra));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM requisicion"), QStringList{"1"});
        QCOMPARE(filas_compras("SELECT res_req FROM ren_solicitud WHERE res_art = 'B1'"), QStringList{"0"});
        QCOMPARE(generar_requisicion({{QStringLiteral("B1"), 1}}, 8, QStringLiteral("y"), kDiaCompra), 2);
    }

    // A dispatch counts once for its request however many lines of the article the request holds,
    // and only against an open request that holds a line of that article: a dispatch to the
    // annulled request or to a request without the article lowers stock but not the pending quantity.
    void despachado_por_solicitud_abierta() {
        linea(1, QStringLiteral("A1"), 1);
        const QDate antes = kDiaCompra.addDays(-10);
        movimiento(6, d_.almacen, d_.ubicacion, -1, QStringLiteral("A1"), 2, 4, antes);
        movimiento(7, d_.almacen, d_.ubicacion, -1, QStringLiteral("B1"), 1, 2, antes);
        movimiento(8, d_.almacen, d_.ubicacion, -1, QStringLiteral("A1"), 0.5, 2, antes);
        QCOMPARE(cantidad_despachada_analisis(QStringLiteral("A1")), 3.5);
        QCOMPARE(cantidad_despachada_analisis(QStringLiteral("B1")), 0.0);
        const std::vector<ArticuloAnalisis> a = analizar_articulos_solicitados(kDiaCompra);
        QStringList filas;
        for (const ArticuloAnalisis& x : a)
            filas << QStringLiteral("%1|%2|%3|%4").arg(x.codigo).arg(x.solicitado).arg(x.existencia).arg(x.saldo);
        filas.sort();
        QCOMPARE(filas, (QStringList{"A1|12.5|3.5|9", "B1|4|3|1"}));
    }

    // The quantities requested and dispatched are summed on SQLite in the order their lines were
    // written, whatever their request or the spelling of their code: 0.3, 0.2 and 0.1 dispatched
    // in that order add up to a double 1.1e-16 off the 0.1, 0.2 and 0.3 requested; both sums are
    // taken at their columns' decimals, as MariaDB hands them, so the article is found fully
    // dispatched on both back ends. An annulled request's line and dispatch, an article without any
    // movement, the month before the date's without a balance yet (built by the first analysis),
    // and the analysis again over that balance.
    void orden_de_las_sumas() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES "
                                  "('Q1', 'Q', 'Inventario', 0, 'A', 60), ('N1', 'N', 'Inventario', 0, 'A', 61)"));
        solicitud(6, 7, 51, QStringLiteral("PENDIENTE"));
        solicitud(7, 8, 52, QStringLiteral("ANULADO"));
        linea(6, QStringLiteral("q1"), 0.1), linea(2, QStringLiteral("Q1"), 0.2), linea(1, QStringLiteral("q1"), 0.3);
        linea(7, QStringLiteral("Q1"), 40), linea(2, QStringLiteral("N1"), 0.7), linea(6, QStringLiteral("n1"), 0.1);
        const QDate mes_anterior = QDate(kDiaCompra.year(), kDiaCompra.month(), 1).addDays(-3);
        movimiento(20, d_.almacen, d_.ubicacion, -1, QStringLiteral("Q1"), 0.3, 6, mes_anterior);
        movimiento(21, d_.almacen, d_.ubicacion, -1, QStringLiteral("q1"), 0.2, 1, mes_anterior);
        movimiento(22, d_.almacen, d_.ubicacion, -1, QStringLiteral("Q1"), 0.1, 2, kDiaCompra);
        movimiento(23, d_.almacen, d_.ubicacion, -1, QStringLiteral("Q1"), 5, 7, mes_anterior);
        movimiento(24, d_.almacen, d_.ubicacion, 1, QStringLiteral("q1"), 0.45, 0, mes_anterior);
        const auto analisis = [] {
            QStringList r;
            for (const ArticuloAnalisis& x : analizar_articulos_solicitados(kDiaCompra))
                r << QStringLiteral("%1|%2|%3|%4").arg(x.codigo, QString::number(x.solicitado, 'g', 17),
                                                      QString::number(x.existencia, 'g', 17), QString::number(x.saldo, 'g', 17));
            return r;
        };
        const QStringList esperado{"A1|12|6|6", "N1|0.80000000000000004|0|0.80000000000000004"};
        QCOMPARE(analisis(), esperado);
        QCOMPARE(analisis(), esperado);
    }

    // The stock is read for every article while the pending ones are a good part of the articles on
    // file, and for the pending ones alone once many articles are on file: both give the same
    // articles and figures, on codes in other letters and accents, codes not on file, fractional
    // quantities, an unconfirmed exit and one after the date.
    void existencia_de_todos_o_de_los_pendientes() {
        Conexion& c = conexion();
        int id = 50;
        for (const char* codigo : {"Ñu-1", "ZZ9"})
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES (?, ?, 'Inventario', 0, 'A', ?)"),
                       {QString::fromUtf8(codigo), QStringLiteral("Ñandú ") + QString::fromUtf8(codigo), id++});
        linea(1, QStringLiteral("a1"), 0.25), linea(2, QStringLiteral("Ñu-1"), 7.5), linea(2, QStringLiteral("zz9"), 3.3);
        linea(1, QStringLiteral("ÑU-1"), 1.1);
        const QDate antes = kDiaCompra.addDays(-4);
        movimiento(11, d_.almacen, d_.ubicacion, 1, QStringLiteral("ñU-1"), 2.75, 0, antes);
        movimiento(12, d_.almacen, d_.ubicacion, -1, QStringLiteral("Ñu-1"), 0.5, 2, antes);
        movimiento(13, d_.almacen, d_.ubicacion, 1, QStringLiteral("zz9"), 1.2, 0, antes);
        movimiento(14, d_.almacen, d_.ubicacion, 1, QStringLiteral("a1"), 0.5, 0, antes);
        movimiento(15, d_.almacen, d_.ubicacion, -1, QStringLiteral("A1"), 1, 0, kDiaCompra.addDays(1));
        movimiento(16, d_.almacen, d_.ubicacion, -1, QStringLiteral("ZZ9"), 1, 0, antes);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = 16"));
        const auto analisis = [] {
            QStringList r;
            for (const ArticuloAnalisis& x : analizar_articulos_solicitados(kDiaCompra))
                r << QStringLiteral("%1|%2|%3|%4|%5").arg(x.codigo, x.descripcion, QString::number(x.solicitado, 'g', 17),
                                                         QString::number(x.existencia, 'g', 17), QString::number(x.saldo, 'g', 17));
            return r;
        };
        const QStringList de_todos = analisis();
        // (the same figures on both back ends, "Ñu-1", "ÑU-1" and "ñU-1" one article; its row carries
        // one of the spellings its requests were stored under)
        const QString nu = c.es_sqlite() ? QStringLiteral("Ñu-1") : QStringLiteral("ÑU-1");
        const QStringList esperado{"A1|Artículo A1|12.25|6.5|5.75", nu + QStringLiteral("|Artículo ") + nu + QStringLiteral("|8.0999999999999996|2.25|5.8499999999999996"),
                                   "zz9|Artículo zz9|3.2999999999999998|1.2|2.0999999999999996"};
        QCOMPARE(de_todos, esperado);
        for (int i = 0; i < 40; ++i)
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES (?, 'x', 'Inventario', 0, 'A', ?)"),
                       {QStringLiteral("X%1").arg(i), 100 + i});
        QCOMPARE(analisis(), de_todos);
    }

    // The stock of a few pending articles whose month of movements has no balance yet is read from
    // their lines, the month left unbuilt; once the month is built its balance gives the stock (one
    // altered by hand shows), until another workstation drops a balance trigger and changes a line
    // of that month unseen: the next analysis reads the lines again.
    void existencia_sin_construir_el_mes() {
        const QDate febrero(2025, 2, 1);
        const auto construido = [] { return filas_compras("SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde = '2025-02-01'"); };
        const auto analisis = [] {
            QStringList r;
            for (const ArticuloAnalisis& x : analizar_articulos_solicitados(kDiaCompra))
                r << QStringLiteral("%1|%2|%3|%4").arg(x.codigo).arg(x.solicitado).arg(x.existencia).arg(x.saldo);
            return r;
        };
        // (the month's balances dropped, as a repair of the stock leaves them: its movements were
        // kept in them as they were written)
        QCOMPARE(construido(), QStringList{"1"});
        descartar_saldos_inventario();
        QCOMPARE(construido(), QStringList{"0"});
        QCOMPARE(analisis(), QStringList{"A1|12|6|6"});
        QCOMPARE(construido(), QStringList{"0"});
        QCOMPARE(analisis(), QStringList{"A1|12|6|6"});
        QCOMPARE(construido(), QStringList{"0"});
        FiltroExistencias todos;
        todos.fecha = kDiaCompra;
        QCOMPARE(existencias_a_fecha(todos).existencia(QStringLiteral("A1")), 6.0);
        QCOMPARE(construido(), QStringList{"1"});
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad - 100 WHERE si_desde = ? AND si_cod_art = 'A1'"), {febrero});
        QCOMPARE(analisis(), QStringList{"A1|12|-94|106"});
        Conexion otra;
        empresa_->abrir_otra(otra);
        otra.ejecutar(QStringLiteral("DROP TRIGGER tr_det_mov_inv_saldo_au"));
        otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 1 WHERE mid_id_mov = 1"));
        otra.cerrar();
        QCOMPARE(construido(), QStringList{"1"});
        QCOMPARE(analisis(), QStringList{"A1|12|-2|14"});
    }

    // The form: "Analizar" lists the article ticked, "Procesar" asks the requester and the comment
    // and generates; leaving "Requisición" without confirming creates nothing.
    void formulario_articulos_requisicion() {
        menu_codigo_actual() = QStringLiteral("03.003");
        // a stock of more decimals than the mask shows: the requisition asks for the "Saldo" shown
        movimiento(5, d_.almacen, d_.ubicacion, 1, QStringLiteral("A1"), 0.125, 0, kDiaCompra.addDays(-20));
        FrmArtReq f;
        f.analizar_articulos_solicitados();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(4), formatear_numero(5.875, empresa().formato_numero));
        guion().responder_modal([](QDialog& d) { return int(QDialog::Rejected); }, QStringLiteral("FrmSolReq"));
        f.procesar_articulos();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM requisicion"), QStringList{"0"});
        guion()
            .responder_modal(
                [](QDialog& d) {
                    auto& s = static_cast<FrmSolReq&>(d);
                    s.txtCodTrab->setText(QStringLiteral("7"));
                    s.cmdActualizar->click();  // no comment yet
                    s.txtComentarios->setText(kComentario);
                    s.cmdActualizar->click();
                    return d.result();
                },
                QStringLiteral("FrmSolReq"))
            .esperar_mensaje(QStringLiteral("Debe especificar un comentario"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar la solicitud?"))
            .esperar_mensaje(QStringLiteral("se ha generado el documento número 1"));
        f.procesar_articulos();
        QCOMPARE(filas_compras("SELECT req_art, req_trab, req_comen FROM requisicion"),
                 QStringList{QStringLiteral("A1|7|") + kComentario});
        QCOMPARE(numero_compras(QStringLiteral("SELECT req_cantidad FROM requisicion")), numero_en_mascara(5.875, empresa().formato_numero));
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
    }

    // The plain view suggests from the exits of the chosen months; the grouped views show each
    // group's pending request lines, a fully dispatched one left out under its group rows.
    void vistas() {
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}, {QStringLiteral("B1"), 2}}, 7, kComentario, kDiaCompra), 1);
        conexion().ejecutar(QStringLiteral("UPDATE ren_solicitud SET res_req = 1 WHERE res_id = 1 AND res_art = 'B1'"));
        QCOMPARE(ventana_consumo(QDate(2025, 3, 15), 3), std::make_pair(QDate(2024, 12, 1), QDate(2025, 2, 28)));
        // 40 of A1 left in January; an exit of March is outside the window
        movimiento(6, d_.almacen, d_.ubicacion, -1, QStringLiteral("A1"), 40, 0, QDate(2025, 1, 15));
        movimiento(7, d_.almacen, d_.ubicacion, -1, QStringLiteral("A1"), 7, 0, QDate(2025, 3, 1));
        Hoja h;
        ResultadoVistaRequisicion r =
            construir_vista_requisicion(h, VistaRequisicion::Requisicion, 1, {}, 3, kDiaCompra, QStringLiteral("Ver Requisición"));
        QCOMPARE(r.articulos, (QStringList{"A1", "B1"}));
        QCOMPARE(r.fecha, kDiaCompra);
        QVERIFY(!r.anulado);
        QCOMPARE(h.numero(6, 1), 49.0);  // 6 + the 3 dispatched in February + 40
        QCOMPARE(h.numero(6, 2), 9.0);   // no exits: the minimum stock above the shortfall
        QVERIFY(!h.bloqueada(6, 1));
        construir_vista_requisicion(h, VistaRequisicion::Requisicion, 1, {}, 0, kDiaCompra, {});
        QCOMPARE(h.numero(6, 1), 0.0);  // the stored quantity

        // departments by name: Almacén (request 2: A1 5), Taller (request 1: A1 10 - 3, B1 4)
        r = construir_vista_requisicion(h, VistaRequisicion::Departamento, 1, {}, 0, kDiaCompra, QStringLiteral("Agrupado"));
        QCOMPARE(h.filas_fijas(), 5);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Almacén"));
        QCOMPARE(fila_hoja(h, 7), (QStringList{"Código", "Descripción", "Unidad", "# Solicitud", "", "PENDIENTE", ""}));
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("2"));
        QCOMPARE(h.numero(6, 8), 5.0);
        QCOMPARE(h.texto(1, 10), QStringLiteral("Taller"));
        QCOMPARE(h.numero(6, 12), 7.0);
        QCOMPARE(h.texto(1, 13), QStringLiteral("B1"));
        QCOMPARE(h.numero(6, 13), 4.0);
        QCOMPARE(r.articulos, (QStringList{"A1", "A1", "B1"}));

        // request 2 fully dispatched: Almacén keeps its group rows only; filtered to Taller
        movimiento(8, d_.almacen, d_.ubicacion, -1, QStringLiteral("A1"), 5, 2, kDiaCompra);
        r = construir_vista_requisicion(h, VistaRequisicion::Departamento, 1, {}, 0, kDiaCompra, {});
        QCOMPARE(h.texto(1, 6), QStringLiteral("Almacén"));
        QCOMPARE(h.texto(1, 8), QString());
        QCOMPARE(h.texto(1, 9), QStringLiteral("Taller"));
        QCOMPARE(r.articulos, (QStringList{"A1", "B1"}));
        construir_vista_requisicion(h, VistaRequisicion::Departamento, 1, QStringLiteral("51"), 0, kDiaCompra, {});
        QCOMPARE(h.texto(1, 6), QStringLiteral("Taller"));

        // workers by name: Ana (request 1), Luis (request 2, now dispatched)
        construir_vista_requisicion(h, VistaRequisicion::Empleado, 1, {}, 0, kDiaCompra, {});
        QCOMPARE(h.texto(1, 6), QStringLiteral("Ana Paz"));
        QCOMPARE(h.numero(6, 8), 7.0);
        QCOMPARE(h.texto(1, 11), QStringLiteral("Luis Mar"));
        const auto filtros = filtros_vista_requisicion(VistaRequisicion::Empleado, 1);
        QCOMPARE(int(filtros.size()), 2);
        QCOMPARE(filtros[0].second, QStringLiteral("Ana Paz"));
    }

    // The requisition form: "Ver" with "1 Mes" suggests from February's exits, "Guardar" stores what
    // it shows, only in the plain view and not once the requisition is annulled.
    void formulario_requisicion() {
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}, {QStringLiteral("B1"), 2}}, 7, kComentario, kDiaCompra), 1);
        traspaso().cantidad_marcados = 1;
        FrmRequisicion f;
        f.cmbPedido->setCurrentIndex(1);
        f.mostrar_requisicion();
        QCOMPARE(traspaso_requisiciones().articulos_requisicion, (QStringList{"A1", "B1"}));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la información?"));
        f.guardar_cantidades_solicitadas();
        QCOMPARE(filas_compras("SELECT req_art, req_solicitada FROM requisicion ORDER BY req_art"), (QStringList{"A1|9", "B1|9"}));
        f.cmbVista->setCurrentIndex(1);
        emit f.cmbVista->activated(1);
        QCOMPARE(f.hoja().filas(), 0);
        guion().esperar_mensaje(QStringLiteral("Visualice los datos en vista requisición"));
        f.guardar_cantidades_solicitadas();
        f.cmbVista->setCurrentIndex(0);
        emit f.cmbVista->activated(0);
        f.mostrar_requisicion();
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma anular la información?"))
            .esperar_mensaje(QStringLiteral("Requisición anulada"));
        f.anular_requisicion();
        QVERIFY(f.anulado());
        QCOMPARE(f.hoja().texto(7, 1), QStringLiteral("ANULADO"));
        guion().esperar_mensaje(QStringLiteral("Requisición anulada no se puede modificar"));
        f.guardar_cantidades_solicitadas();
    }

    // Quantities are stored on the lines of the requisition's date; annulment takes every line,
    // the open list drops them and the "ANULADO" choice shows them.
    void cantidades_anulacion_y_lista() {
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}, {QStringLiteral("B1"), 2}}, 7, kComentario, kDiaCompra), 1);
        fijar_reloj(QDateTime(kDiaCompra.addDays(3), QTime(9, 0)));
        QCOMPARE(generar_requisicion({{QStringLiteral("B1"), 1}}, 8, QStringLiteral("otra"), kDiaCompra.addDays(3)), 2);
        guardar_cantidades_solicitadas(1, kDiaCompra, {{QStringLiteral("A1"), 12.5}, {QStringLiteral("B1"), 3}});
        QCOMPARE(filas_compras("SELECT req_art, req_solicitada FROM requisicion WHERE req_id = 1 ORDER BY req_art"),
                 (QStringList{"A1|12.5", "B1|3"}));
        std::vector<FilaRequisicion> l = listar_requisiciones({}, kDiaCompra);
        QCOMPARE(int(l.size()), 1);  // the second is dated later
        QCOMPARE(l[0].nombre, QStringLiteral("Ana Paz"));
        QCOMPARE(l[0].solicitado, 8.0);
        QCOMPARE(l[0].comentario, kComentario);
        QCOMPARE(int(listar_requisiciones({}, {}).size()), 2);

        anular_requisiciones({1, 2});
        QCOMPARE(filas_compras("SELECT DISTINCT req_status FROM requisicion"), QStringList{"ANULADO"});
        QVERIFY(listar_requisiciones({}, {}).empty());
        QCOMPARE(int(listar_requisiciones(QStringLiteral("ANULADO"), {}).size()), 2);
        // the form annuls the marked ones after the question
        conexion().ejecutar(QStringLiteral("UPDATE requisicion SET req_status = 'PENDIENTE'"));
        if (conexion().ejecutar(QStringLiteral("UPDATE vendedores SET inventario = -1 WHERE tipo = 'V' AND codigo = '000000000'")) == 0)
            conexion().ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, inventario) VALUES ('V', '000000000', 'CONTABLE', -1)"));
        FrmDetReq f;
        f.show();
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(0)->text(4), QStringLiteral("8"));  // the total as it is
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos un registro"));
        f.anular_seleccionados();
        f.Lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("anular")).esperar_mensaje(QStringLiteral("anulada(s)"));
        f.anular_seleccionados();
        QCOMPARE(filas_compras("SELECT req_id, req_status FROM requisicion ORDER BY req_id, req_art"),
                 (QStringList{"1|PENDIENTE", "1|PENDIENTE", "2|ANULADO"}));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
    }

    // Proposed from the supplier's purchases, saved (a new number, the requisition's line "EN
    // PROCESO"), saved again (lines replaced, "Actualizó"), a failing save leaving it as it was, and
    // annulled (then proposed again).
    void requisicion_proveedor() {
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}, {QStringLiteral("B1"), 2}}, 7, kComentario, kDiaCompra), 1);
        guardar(compra(QStringLiteral("FC"), QStringLiteral("F-1"), {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"))}));
        const QStringList articulos{QStringLiteral("A1"), QStringLiteral("B1")};
        QCOMPARE(listar_proveedores_requisicion(articulos, 1), QStringList{"P001"});
        QVERIFY(listar_proveedores_requisicion({}, 1).isEmpty());

        CargaReqProveedor c = cargar_requisicion_proveedor(QStringLiteral("P001"), 1, VistaPropuesta::Comprados, &articulos);
        QVERIFY(!c.guardada);
        QCOMPARE(int(c.lineas.size()), 1);
        QCOMPARE(c.lineas[0].codigo, QStringLiteral("A1"));
        QCOMPARE(c.lineas[0].cantidad, 6.0);
        QCOMPARE(int(cargar_requisicion_proveedor(QStringLiteral("P001"), 1, VistaPropuesta::Todos, &articulos).lineas.size()), 2);
        QVERIFY(cargar_requisicion_proveedor(QStringLiteral("P001"), 1, VistaPropuesta::Requisicion, &articulos).lineas.empty());

        GuardarReqProveedor g;
        g.fecha = kDiaCompra;
        g.comentario = QStringLiteral("Primera");
        g.codprov = QStringLiteral("P001");
        g.nombre_proveedor = QStringLiteral("Suministros Andinos C.A.");
        g.requisicion = 1;
        g.lineas = c.lineas;
        g.lineas.push_back({QStringLiteral("B1"), QStringLiteral("Artículo B1"), {}, 2, 0, false});  // not ticked
        const int id = guardar_requisicion_proveedor(g, nullptr);
        QCOMPARE(id, 6);
        QCOMPARE(filas_compras("SELECT ens_codprov, ens_req, ens_status, ens_comen FROM enc_solicitud WHERE ens_id = 6"),
                 QStringList{"P001|1|PENDIENTE|Primera"});
        QCOMPARE(filas_compras("SELECT req_art, req_status FROM requisicion ORDER BY req_art"),
                 (QStringList{"A1|EN PROCESO", "B1|PENDIENTE"}));
        QCOMPARE(filas_compras("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE 'Registró la requisición%'"),
                 QStringList{"Registró la requisición nro 6 asociada la requisición interna nro 1 del  proveedor Suministros "
                             "Andinos C.A."});
        c = cargar_requisicion_proveedor(QStringLiteral("P001"), 1, VistaPropuesta::Todos, &articulos);
        QVERIFY(c.guardada);
        QCOMPARE(c.id, 6);
        QCOMPARE(int(c.lineas.size()), 1);

        // saved again: the A1 line deleted in the grid goes, B1 comes (its requisition line goes
        // "EN PROCESO" whatever status it holds)
        conexion().ejecutar(QStringLiteral("UPDATE requisicion SET req_status = 'ANULADO' WHERE req_art = 'B1'"));
        g.id = 6;
        g.comentario = QStringLiteral("Segunda");
        g.lineas = {{QStringLiteral("B1"), QStringLiteral("Artículo B1"), {}, 2, 0, true}};
        QCOMPARE(guardar_requisicion_proveedor(g, nullptr), 6);
        QCOMPARE(filas_compras("SELECT r.res_art, r.res_cantidad, e.ens_comen FROM ren_solicitud r INNER JOIN enc_solicitud e ON "
                               "e.ens_id = r.res_id WHERE r.res_id = 6"),
                 QStringList{"B1|2|Segunda"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó la requisición nro 6%'"),
                 QStringList{"1"});
        QCOMPARE(filas_compras("SELECT req_status FROM requisicion WHERE req_art = 'B1'"), QStringList{"EN PROCESO"});

        // a ticked line whose article does not exist is refused before anything is written, named
        // by its grid row (unticked rows counted) and pointing at the grid
        const struct { QList<LineaReqProveedor> lineas; const char* renglon; } rechazos[] = {
            {{{QStringLiteral("A1"), QStringLiteral("a"), {}, 1, 0, false, 1}, {QStringLiteral("B1"), QStringLiteral("b"), {}, 1, 0, false, 2},
              {QStringLiteral("ZZ"), QStringLiteral("z"), {}, 1, 0, true, 3}},
             "3"},
            {{{QStringLiteral("A1"), QStringLiteral("a"), {}, 1, 0, false}, {QStringLiteral("ZZ"), QStringLiteral("z"), {}, 1, 0, true}}, "2"}};
        for (const auto& k : rechazos) {
            GuardarReqProveedor r = g;
            r.lineas.assign(k.lineas.begin(), k.lineas.end());
            try {
                guardar_requisicion_proveedor(r, nullptr);
                QFAIL("the unknown article was saved");
            } catch (const CodigoNoValido& e) {
                QCOMPARE(e.mensaje(), QStringLiteral("El producto \"ZZ\" del renglón ") + QLatin1String(k.renglon) +
                                          QStringLiteral(" no existe"));
                QCOMPARE(e.campo(), QStringLiteral("fpGrid"));
            }
        }
        QCOMPARE(filas_compras("SELECT r.res_art FROM ren_solicitud r WHERE r.res_id = 6"), QStringList{"B1"});

        anular_requisicion_proveedor(6, 1, QStringLiteral("Suministros Andinos C.A."), nullptr);
        QCOMPARE(filas_compras("SELECT e.ens_status, r.res_cantidad FROM enc_solicitud e INNER JOIN ren_solicitud r ON "
                               "r.res_id = e.ens_id WHERE e.ens_id = 6"),
                 QStringList{"ANULADO|0"});
        QVERIFY(!cargar_requisicion_proveedor(QStringLiteral("P001"), 1, VistaPropuesta::Comprados, &articulos).guardada);

        // a supplier code that names no supplier on file is stored as given
        GuardarReqProveedor nuevo = g;
        nuevo.id = 0;
        nuevo.codprov = QStringLiteral("P999");
        nuevo.nombre_proveedor = QStringLiteral("Proveedor sin ficha");
        const int sin_ficha = guardar_requisicion_proveedor(nuevo, nullptr);
        QVERIFY(sin_ficha > 6);
        QCOMPARE(filas_compras(QStringLiteral("SELECT e.ens_codprov, r.res_art FROM enc_solicitud e INNER JOIN ren_solicitud r ON "
                                              "r.res_id = e.ens_id WHERE e.ens_id = ?"),
                               {sin_ficha}),
                 QStringList{"P999|B1"});

        // a save failing after its header and first line leaves the stored one as it was
        g.comentario = QStringLiteral("Tercera");
        g.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), {}, 1, 0, true}};
        conexion().ejecutar(QStringLiteral("DROP TABLE requisicion"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_requisicion_proveedor(g, nullptr));
        QCOMPARE(filas_compras("SELECT r.res_art, e.ens_comen FROM ren_solicitud r INNER JOIN enc_solicitud e ON "
                               "e.ens_id = r.res_id WHERE r.res_id = 6"),
                 QStringList{"B1|Segunda"});
    }

    // The purchase history: "Generar Requisición" lists the candidate suppliers that bought
    // anything, with what each sold of the requisition's articles over every document type (the
    // plain mean of the line prices), and hands the double-clicked one with the requisition's
    // comment to the supplier requisition form; "Artículos por Proveedor" counts only the types
    // that create a payable, and with a single supplier shows its details at once.
    void historial_de_compras() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = -1 WHERE td_tipo = 'FC'"));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = 0 WHERE td_tipo = 'OC'"));
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES ('P003', 'J', '3', 'Sin Compras', '')"));
        guardar(compra(QStringLiteral("FC"), QStringLiteral("F-1"),
                       {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A")), renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"))}));
        guardar(compra(QStringLiteral("OC"), QStringLiteral("7"), {renglon_compra(QStringLiteral("A1"), 3, 40, QStringLiteral("A"))}));
        TraspasoRequisiciones& t = traspaso_requisiciones();
        t.proveedores_requisicion = {QStringLiteral("P003"), QStringLiteral("P001")};
        t.articulos_requisicion = {QStringLiteral("A1")};
        t.articulos_construida = true;
        traspaso_pagos().islr_concepto_nombre = QStringLiteral("Urgente");
        {
            FrmGenProv g;
            for (QAction* b : g.Toolbar1->actions()) QVERIFY(!b->icon().isNull());
            QCOMPARE(g.Lista->topLevelItemCount(), 1);
            QStringList columnas;
            for (int k = 0; k < 7; ++k) columnas << g.Lista->topLevelItem(0)->text(k);
            QCOMPARE(columnas, (QStringList{"P001", "J", "301234567", "Suministros Andinos C.A.", "Av. Lara", " / ", "Urgente"}));
            g.mostrar_compras_proveedor(0);
            const int f = fila_de(g.articulos(), QStringLiteral("A1"));
            QVERIFY(f > 0);
            QCOMPARE(g.articulos().numero(6, f), 6.0);
            QCOMPARE(g.articulos().numero(7, f), 40.0);
            QCOMPARE(g.articulos().numero(8, f), 10.0);
            QCOMPARE(g.articulos().numero(9, f), 20.0);
            QCOMPARE(g.articulos().texto(1, f + 1), QStringLiteral("Total de Artículos (1)"));
            QString registro;
            guion().responder_modal(
                [&registro](QDialog&) {
                    registro = empresa().empresa_intranet;
                    return 0;
                },
                QStringLiteral("FrmGenReq"));
            g.abrir_requisicion_proveedor(0);
            guion().verificar();
            QCOMPARE(registro, QStringLiteral("P001;J;301234567;Suministros Andinos C.A.;Av. Lara; / ;Urgente"));
        }
        traspaso().articulo_codigo = QStringLiteral("A1");
        FrmArtProv a;
        QCOMPARE(a.proveedores().filas(), 2);
        QCOMPARE(a.proveedores().texto(1, 2), QStringLiteral("P001"));
        // the title row is bold without a shade, the supplier rows plain
        QCOMPARE(a.proveedores().texto(2, 1), QStringLiteral("Razón Social"));
        QVERIFY(!a.proveedores().estilo(2, 1).color_fondo.isValid() && a.proveedores().estilo(2, 1).negrita);
        QVERIFY(!a.proveedores().estilo(2, 2).negrita);
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P001"));
        const Hoja& d = a.detalle();
        QCOMPARE(d.numero(3, fila_de(d, QStringLiteral("Total de Compras"))), 2.0);
        QCOMPARE(d.numero(3, fila_de(d, QStringLiteral("Cantidades Compradas"))), 3.0);
        QCOMPARE(d.numero(3, fila_de(d, QStringLiteral("Precio Máximo"))), 10.0);
        QCOMPARE(d.texto(3, fila_de(d, QStringLiteral("Documento"))), QStringLiteral("FC F-1"));
        // a click on the title row clears the supplier and changes nothing else
        a.elegir_proveedor(1);
        QVERIFY(traspaso().documento_proveedor.isEmpty());
    }

    // The address of the digital requisition, composed here from the sheet's texts as the endpoint
    // expects them, and the form opening it through the launcher.
    // The supplier requisition's grid: Enter in a quantity moves on to the next row's code; F5 in
    // a code opens the article search, and the article chosen fills the row (once, even when its
    // code is part of another's) and sends the cursor to its description; a code typed again keeps
    // the row's tick. Delete removes a proposed row from the grid alone and a stored line from the
    // database at once. The toolbar carries its images.
    void teclas_de_la_requisicion_proveedor() {
        registrar_busquedas_sustitutas({"frmbArt"});
        conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, inactivo, venta, "
                                           "descuento, foto) VALUES ('B10', 'Artículo B10', 'Servicio', 0, 'E', 10, 0, 0, 0, '')"));
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}}, 7, kComentario, kDiaCompra), 1);
        guardar(compra(QStringLiteral("FC"), QStringLiteral("F-1"), {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"))}));
        traspaso().cantidad_marcados = 1;
        empresa().empresa_intranet = QStringLiteral("P001;J;301234567;Suministros Andinos C.A.;Av. Lara;;");
        FrmGenReq f;
        f.show();
        for (int i = 0; i < 6; ++i) QVERIFY(!f.Toolbar1->actions().at(i)->icon().isNull());
        QTableWidget* g = f.fpGrid;
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("A1"));  // the article bought from the supplier
        g->setFocus();
        g->setCurrentCell(0, 3);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 0);
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("B1");
                return 1;
            },
            QStringLiteral("frmbArt"));
        QTest::keyClick(g, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("B1"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("Artículo B1"));
        QCOMPARE(g->item(1, 5)->checkState(), Qt::Unchecked);
        QTRY_COMPARE(g->currentColumn(), 1);
        QCOMPARE(g->currentRow(), 1);
        // the proposed A1 row typed again as S1: left by Tab nothing is looked up; Enter ending
        // the typing brings the article's data, its tick kept
        const auto escribir = [g](int fila, int columna, const QString& texto, Qt::Key tecla) {
            g->setCurrentCell(fila, columna);
            g->edit(g->model()->index(fila, columna));
            auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(fila, columna)));
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, texto);
            QTest::keyClick(editor, tecla);
            QCoreApplication::processEvents();
        };
        escribir(0, 0, QStringLiteral("S1"), Qt::Key_Tab);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("S1"));
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Artículo A1"));
        g->setCurrentCell(0, 0);
        escribir(0, 0, QStringLiteral("S1"), Qt::Key_Return);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Artículo S1"));
        QCOMPARE(g->item(0, 5)->checkState(), Qt::Checked);
        // a quantity typed and ended with Enter: on to the next row's code
        escribir(0, 3, QStringLiteral("4"), Qt::Key_Return);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 0);
        QCOMPARE(g->rowCount(), 500);

        // Delete on a proposed row: the grid only; on a stored line: the database at once
        const auto lineas_guardadas = [] { return filas_compras("SELECT res_art FROM ren_solicitud WHERE res_id = 6 ORDER BY res_art"); };
        g->setCurrentCell(1, 2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        QTest::keyClick(g, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("S1"));
        QVERIFY(!g->item(1, 0) || g->item(1, 0)->text().isEmpty());
        escribir(1, 0, QStringLiteral("A1"), Qt::Key_Return);
        QCOMPARE(g->item(1, 5)->checkState(), Qt::Unchecked);
        g->item(1, 5)->setCheckState(Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        f.guardar_requisicion_proveedor();
        guion().verificar();
        QCOMPARE(lineas_guardadas(), (QStringList{"A1", "S1"}));
        g->setCurrentCell(0, 0);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma eliminar el registro ?"));
        QTest::keyClick(g, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(lineas_guardadas(), (QStringList{"A1", "S1"}));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        QTest::keyClick(g, Qt::Key_Delete);
        guion().verificar();
        QCOMPARE(lineas_guardadas(), QStringList{"A1"});
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("A1"));
    }

    void requisicion_digital() {
        QCOMPARE(codificar_base64(QStringLiteral("Año")), QStringLiteral("QfFv"));
        QCOMPARE(codificar_base64(QString::fromUtf8("€1")), QStringLiteral("PzE="));
        QCOMPARE(texto_numero_envio(12.5), QStringLiteral(" 12.5"));
        QCOMPARE(texto_numero_envio(0), QStringLiteral(" 0"));
        QCOMPARE(texto_numero_envio(-3), QStringLiteral("-3"));
        AjustesEmpresa& e = empresa();
        e.empresa_rif = QStringLiteral("J 12345678 9");
        e.empresa_razon_social = QStringLiteral("Mi Empresa C.A.");
        e.empresa_dir_fiscal = QStringLiteral("Av. Principal");
        e.empresa_telefonos = QStringLiteral("0251-555");
        DatosHojaRequisicion d;
        d.id = 12;
        d.fecha = kDiaCompra;
        d.proveedor = ProveedorRequisicion::desde_texto(QStringLiteral("P001;J;301234567;Suministros;Av. Lara;0251-1 / ;nota"));
        d.comentario = QStringLiteral("Urgente");
        d.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), QStringLiteral("UNIDAD"), 12.5, 0, true},
                    {QStringLiteral("00123"), QStringLiteral("Tornillo"), {}, 3, 0, false}};
        Hoja h;
        const int ultima = preparar_hoja_requisicion(h, d);
        QCOMPARE(ultima, 14);
        QCOMPARE(h.texto(1, 15), QStringLiteral("Total productos (2)"));
        QCOMPARE(h.texto(1, 18), QStringLiteral("Urgente"));
        const QString dir = direccion_requisicion_digital(QStringLiteral("https://srv.test"), h, ultima, QStringLiteral("yo@e.com"),
                                                          QString(), QStringLiteral("12"), d.comentario);
        const QString esperado =
            QStringLiteral("https://srv.test/semail/?param1=") + b64(QStringLiteral("yo@e.com;;Requisición Nro.12;")) +
            QStringLiteral("&&envio[]=") + b64(QStringLiteral("A1;Artículo A1;UNIDAD; 12.5;")) + QStringLiteral("&envio[]=") +
            b64(QStringLiteral(" 123;Tornillo; 3;")) + QStringLiteral("&serie=") +
            b64(QStringLiteral("REQUISICIÓN NRO 12;10/03/2025;J123456789;Mi Empresa C.A.;Av. Principal;J 301234567;"
                               "Suministros;Av. Lara;0251-1 / ;3;0251-555;")) +
            QStringLiteral("&nota=") + b64(QStringLiteral("Urgente;"));
        QCOMPARE(dir, esperado);
        d.lineas.clear();
        QVERIFY(direccion_requisicion_digital(QStringLiteral("https://srv.test"), h, preparar_hoja_requisicion(h, d), {}, {},
                                              QStringLiteral("12"), {})
                    .isEmpty());

        // the form: a stored supplier requisition is sent through the launcher, with the audit row
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}}, 7, kComentario, kDiaCompra), 1);
        GuardarReqProveedor g;
        g.fecha = kDiaCompra, g.codprov = QStringLiteral("P001"), g.requisicion = 1, g.nombre_proveedor = QStringLiteral("S");
        g.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), {}, 4, 0, true}};
        const int id = guardar_requisicion_proveedor(g, nullptr);
        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RequisicionDigital"), QStringLiteral("Servidor"),
                       QStringLiteral("https://correo.test"));
        instalar_lanzador(&lanzador_prueba());
        lanzador_prueba().iniciados.clear();
        traspaso().cantidad_marcados = 1;
        e.empresa_intranet = QStringLiteral("P001;J;301234567;Suministros Andinos C.A.;Av. Lara;;");
        FrmGenReq f;
        QCOMPARE(f.txtId->text(), QString::number(id));
        f.enviar_requisicion_digital();
        QCOMPARE(lanzador_prueba().iniciados.size(), 1);
        const QString abierta = lanzador_prueba().iniciados.first();
        QVERIFY(abierta.startsWith(QStringLiteral("https://correo.test/semail/?param1=")));
        QVERIFY(abierta.contains(QStringLiteral("&&envio[]=") + b64(QStringLiteral("A1;Artículo A1; 4;")) + QStringLiteral("&serie=")));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'envio la requisición digital nro %'"),
                 QStringList{"1"});
        borrar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RequisicionDigital"), QStringLiteral("Servidor"));
    }

    // "Generar OC" opens the real purchase form on the lines still ticked in the grid: the supplier
    // of the record, the comment and the supplier requisition's number, each line with its stored
    // quantity, the article's last purchase price, IVA letter and rate (the purchase account handed
    // with it is not the line's own account). A
    // supplier code typed over the handed-over one reaches the purchase form as the code, the name
    // still the record's; the record's code is handed around again once the purchase form closes.
    void orden_de_compra_en_compras() {
        registrar_formularios_compras();
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cc_compra = '5.1.01' WHERE codigo = 'A1'"));
        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}, {QStringLiteral("B1"), 2}}, 7, kComentario, kDiaCompra), 1);
        guardar(compra(QStringLiteral("FC"), QStringLiteral("F-1"), {renglon_compra(QStringLiteral("A1"), 2, 12.5, QStringLiteral("A"))}));
        GuardarReqProveedor g;
        g.fecha = kDiaCompra, g.codprov = QStringLiteral("P001"), g.requisicion = 1, g.nombre_proveedor = QStringLiteral("S");
        g.comentario = QStringLiteral("Para el taller");
        g.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), {}, 4, 0, true},
                    {QStringLiteral("B1"), QStringLiteral("Artículo B1"), {}, 2, 0, true}};
        const int id = guardar_requisicion_proveedor(g, nullptr);
        traspaso().cantidad_marcados = 1;
        empresa().empresa_intranet = QStringLiteral("P001;J;301234567;Suministros Andinos C.A.;Av. Lara;;");
        FrmGenReq f;
        QCOMPARE(f.txtId->text(), QString::number(id));
        for (int r = 0; r < f.fpGrid->rowCount(); ++r)
            if (f.fpGrid->item(r, FrmGenReq::Codigo) && f.fpGrid->item(r, FrmGenReq::Codigo)->text() == QLatin1String("B1"))
                f.fpGrid->item(r, FrmGenReq::Sel)->setCheckState(Qt::Unchecked);
        conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P002', 'J', '2', 'Otro')"));
        f.txtcodprov->setText(QStringLiteral("P002"));
        QStringList cabecera, lineas;
        QTimer::singleShot(0, [&] {
            auto* c = qobject_cast<FrmCompras*>(formulario_si_cargado(QStringLiteral("FrmCompras")));
            if (!c) return;
            cabecera << c->txtcodprov->text() << c->txtNomcli->text() << c->txtReqId->text() << c->txtComentarios->text();
            for (const RenglonCompra& r : c->modelo().renglones())
                if (!r.codart.isEmpty())
                    lineas << QStringList{r.codart, QString::number(r.cantidad), QString::number(r.precio), r.tipo_iva,
                                          QString::number(r.porc_iva), r.cc_art}
                                  .join(u'|');
            c->close();
        });
        f.generar_orden_compra();
        QCOMPARE(cabecera, (QStringList{QStringLiteral("P002"), QStringLiteral("Suministros Andinos C.A."), QString::number(id),
                                        QStringLiteral("Para el taller")}));
        QCOMPARE(lineas, QStringList{QStringLiteral("A1|4|12.5|A|16|")});
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P001"));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                               {QStringLiteral("envió información para generar OC a la requisición nro ") + QString::number(id) +
                                QStringLiteral(" asociada la requisición interna nro 1 del  proveedor Suministros Andinos C.A.")}),
                 QStringList{"1"});
    }

    // F4 in the supplier box of the supplier requisition list: the box takes the supplier chosen in
    // the search and keeps the focus, and shows its name once left; a cancelled search empties it.
    void caja_proveedor_de_la_lista() {
        registrar_busquedas_sustitutas({"FrmBusAsi"});
        FrmDetSolProv f;
        f.show();
        f.txtcodcli->setFocus();
        f.txtcodcli->setText(QStringLiteral("Andinos"));
        int tipo = -1;
        QString texto;
        guion().responder_modal(
            [&](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                texto = traspaso().busqueda_texto;
                traspaso().busqueda_codigo = QStringLiteral("P001");
                return 1;
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodcli, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(tipo, 3);
        QCOMPARE(texto, QStringLiteral("Andinos"));
        QCOMPARE(f.txtcodcli->text(), QStringLiteral("P001"));
        QVERIFY(f.focusWidget() == f.txtcodcli);
        // the focus stays in the box: the supplier's name shows when the user leaves it
        QCOMPARE(f.txtNomcli->text(), QString());
        salir_de(f.txtcodcli);
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodcli, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtcodcli->text(), QString());
        QVERIFY(f.focusWidget() == f.txtcodcli);
        // F5 opens no supplier master here, and the form's keys fill no list
        QTest::keyClick(f.txtcodcli, Qt::Key_F5);
        QTest::keyClick(&f, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
    }

    // The requester box of the requisition: Enter with a search given up leaves the box and the
    // focus where they were; F5 opens the workers' master, whose new worker the box takes.
    void teclas_del_solicitante() {
        registrar_formulario(QStringLiteral("frmTrab"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("frmTrab"));
            return d;
        });
        FrmSolReq s;
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        s.txtCodTrab->setFocus();
        s.txtCodTrab->setText(QStringLiteral("zz"));
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(s.txtCodTrab, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(s.txtCodTrab->text(), QStringLiteral("zz"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.txtCodTrab));
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("8");
                traspaso().busqueda_valor2 = QStringLiteral("Luis Mar");
                return 1;
            },
            QStringLiteral("frmTrab"));
        QTest::keyClick(s.txtCodTrab, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(s.txtCodTrab->text(), QStringLiteral("8"));
        QCOMPARE(s.txtNombre->text(), QStringLiteral("Luis Mar"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.txtComentarios));
    }

    // The list derives each status from what purchases made from the supplier requisition bought
    // and stores it; a closed one stays; the lines' sheet ends with the totals.
    void lista_requisiciones_proveedor() {
        const struct { const char* guardado; double sol, comp; const char* estado; } casos[] = {
            {"PENDIENTE", 5, 0, "PENDIENTE"}, {"PENDIENTE", 5, 5, "PROCESADO"}, {"PENDIENTE", 5, 6, "EN PROCESO"},
            {"EN PROCESO", 5, 2, "EN PROCESO"}, {"CERRADO", 5, 5, "CERRADO"}, {"ANULADO", 0, 2, "EN PROCESO"},
            // the texts the list shows decide: 10 and 10,004 differ, two sums of the same 0,3 agree
            {"PENDIENTE", 10, 10.004, "EN PROCESO"}, {"PENDIENTE", 0.1 + 0.2, 0.3, "PROCESADO"}};
        for (const auto& k : casos)
            QCOMPARE(estado_requisicion_proveedor(QString::fromLatin1(k.guardado), k.sol, k.comp), QString::fromLatin1(k.estado));

        QCOMPARE(generar_requisicion({{QStringLiteral("A1"), 6}}, 7, kComentario, kDiaCompra), 1);
        GuardarReqProveedor g;
        g.fecha = kDiaCompra, g.codprov = QStringLiteral("P001"), g.requisicion = 1, g.nombre_proveedor = QStringLiteral("S");
        g.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), {}, 4, 0, true}};
        const int id = guardar_requisicion_proveedor(g, nullptr);
        DocumentoCompra oc = compra(QStringLiteral("OC"), QStringLiteral("7"), {renglon_compra(QStringLiteral("A1"), 4, 10, QStringLiteral("A"))});
        oc.e.req_id = id;
        guardar(oc);
        FiltrosReqProveedor f;
        std::vector<FilaReqProveedor> l = listar_requisiciones_proveedor(f);
        QCOMPARE(int(l.size()), 2);  // request 5 (of requisition 9) and the new one; internal requests never
        QCOMPARE(l[1].numero, id);
        QCOMPARE(l[1].solicitado, 4.0);
        QCOMPARE(l[1].comprado, 4.0);
        QCOMPARE(l[1].status, QStringLiteral("PROCESADO"));
        QCOMPARE(l[1].requisicion, 1);
        QVERIFY(l[1].proveedor.startsWith(QStringLiteral("P001;J;301234567;Suministros Andinos C.A.;Av. Lara;")));
        QCOMPARE(filas_compras("SELECT ens_status FROM enc_solicitud WHERE ens_id = ?", {id}), QStringList{"PROCESADO"});
        QCOMPARE(l[0].status, QStringLiteral("PENDIENTE"));

        Hoja h;
        preparar_reporte_requisiciones_proveedor(h, f, kDiaCompra);
        QCOMPARE(h.texto(1, 6), QStringLiteral("ID Sol"));
        QCOMPARE(h.texto(1, 8), QString::number(id));
        QCOMPARE(h.numero(10, 8), 0.0);  // bought all
        QCOMPARE(h.texto(7, 9), QStringLiteral("Totales"));
        QCOMPARE(h.numero(8, 9), 54.0);   // 50 + 4
        QCOMPARE(h.numero(10, 9), 50.0);

        f.status = QStringLiteral("PROCESADO");
        QCOMPARE(int(listar_requisiciones_proveedor(f).size()), 1);
        f.hasta = kDiaCompra.addDays(-1);
        QVERIFY(listar_requisiciones_proveedor(f).empty());

        // the form's list shows both quantities as plain numbers
        g.lineas = {{QStringLiteral("A1"), QStringLiteral("Artículo A1"), {}, 2.5, 0, true}};
        const int otra = guardar_requisicion_proveedor(g, nullptr);
        FrmDetSolProv lista;
        lista.DTPDesde->setDate(kDiaCompra);
        lista.DTPHasta->setDate(kDiaCompra);
        lista.VerReporte();
        const QList<QTreeWidgetItem*> fila = lista.Lista->findItems(QString::number(otra), Qt::MatchExactly, 0);
        QCOMPARE(fila.size(), 1);
        QCOMPARE(fila[0]->text(4), QStringLiteral("2,5"));
        QCOMPARE(fila[0]->text(5), QStringLiteral("0"));
    }
};

MORVEL_TEST_DB(PruebaRequisiciones)
#include "prueba_requisiciones.moc"
