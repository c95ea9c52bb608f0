// Requisitions: the analysis of 5,000 open internal-request lines of 1,000 articles with their
// dispatch movements, and the supplier requisition list of 1,000 supplier requisitions with the
// quantities bought through purchase orders made from them; at the sizes asked and at ten times
// fewer, each beside the raw SQL of the rows it reads.
//   bench_requisiciones [request lines] [articles] [supplier requisitions]   (default 5000 1000 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes the articles the analysis offers and the rows the requisition
//   wrote, to compare two builds.
//   MORVEL_BENCH_VARIADAS=1 adds odd requests: empty descriptions, accented and mixed-case codes,
//   fractional quantities, annulled and closed requests, a request of a worker not on file, one
//   already in a requisition, an unconfirmed dispatch and one beyond the quantity requested.
#include "banco.h"
#include "empresa_banco.h"
#include "volcado.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "purchases/requisicion_proveedor.h"
#include "purchases/requisiciones.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTextStream>

using namespace morvel;

namespace {

const QDate kDia(2025, 3, 10);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

// The median of five runs.
double mediana_ms(const std::function<void()>& f) { return banco::medianas_ms(5, {f})[0]; }

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

// Odd requests after the others (requests from `solicitud` + 1, movements from `mov` + 1).
void variadas(Conexion& c, int solicitud, int mov) {
    for (const QStringList& a : QList<QStringList>{{QStringLiteral("ÁRT-ñ"), QString("")},
                                                   {QStringLiteral("Mixto"), QStringLiteral("Ñandú mixto")},
                                                   {QStringLiteral("SIN-STOCK"), QStringLiteral("Sin existencia")}})
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                  "VALUES (?, ?, 'Inventario', 10, 'A', ?, 1)"),
                   {a[0], a[1], 900000 + solicitud++});
    // requests: status, worker, requisition mark
    struct Pedido {
        const char* status;
        int trabajador, req;
    };
    const Pedido pedidos[] = {{"PENDIENTE", 1, 0}, {"EN PROCESO", 1, 0}, {"ANULADO", 1, 0}, {"CERRADO", 1, 0},
                              {"PENDIENTE", 77, 0}, {"PENDIENTE", 1, 3}, {"PROCESADO", 1, 0}};
    const int primera = solicitud + 1;
    for (const Pedido& p : pedidos)
        c.ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_user, ens_req, "
                                  "ens_status) VALUES (?, ?, ?, 0, '', 'U', ?, ?)"),
                   {++solicitud, kDia, p.trabajador, p.req, QLatin1String(p.status)});
    // lines: request (from the first odd one), code as typed, description, quantity
    struct Linea {
        int solicitud;
        QString art, descripcion;
        double cantidad;
    };
    const QList<Linea> lineas{
        {0, QStringLiteral("ÁRT-ñ"), QString(""), 2.5},        {0, QStringLiteral("ÁRt-ñ"), QStringLiteral("otra letra"), 1.25},
        {0, QStringLiteral("mixto"), QString(""), 3},          {0, QStringLiteral("MIXTO"), QStringLiteral("Ñandú"), 0.33},
        {1, QStringLiteral("Mixto"), QStringLiteral("x"), 7},  {1, QStringLiteral("SIN-STOCK"), QString(""), 0.1},
        {1, QStringLiteral("ART00000"), QStringLiteral("x"), 4.75}, {2, QStringLiteral("SIN-STOCK"), QStringLiteral("x"), 50},
        {3, QStringLiteral("SIN-STOCK"), QStringLiteral("x"), 60},  {4, QStringLiteral("SIN-STOCK"), QStringLiteral("x"), 70},
        {5, QStringLiteral("SIN-STOCK"), QStringLiteral("x"), 80},  {6, QStringLiteral("ÁRT-ñ"), QStringLiteral("x"), 9},
        {0, QStringLiteral("ART00001"), QStringLiteral("x"), 2},    {1, QStringLiteral("art00001"), QStringLiteral("x"), 2},
    };
    for (const Linea& l : lineas)
        c.ejecutar(QStringLiteral("INSERT INTO ren_solicitud (res_id, res_art, res_desart, res_uni, res_cantidad, res_despacho, "
                                  "res_id_obr) VALUES (?, ?, ?, 0, ?, 0, 0)"),
                   {primera + l.solicitud, l.art, l.descripcion, l.cantidad});
    // stock of the odd articles, and dispatches: confirmed under another spelling of the code, one
    // unconfirmed, one beyond what was requested, one of an annulled request
    struct Movimiento {
        int tipo, confirmado;
        QString art;
        double cantidad;
        QVariant solicitud;
    };
    const QList<Movimiento> movimientos{
        {1, -1, QStringLiteral("ÁRT-ñ"), 1.5, 0},        {1, -1, QStringLiteral("Mixto"), 0.5, 0},
        {-1, -1, QStringLiteral("ÁrT-ñ"), 0.75, primera},         {-1, 0, QStringLiteral("MIXTO"), 1, primera},
        {-1, -1, QStringLiteral("mixto"), 20, primera + 1},       {-1, -1, QStringLiteral("SIN-STOCK"), 5, primera + 2},
        {-1, -1, QStringLiteral("ART00000"), 0.25, primera + 1},
    };
    for (const Movimiento& m : movimientos) {
        ++mov;
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) "
                                  "VALUES (?, 1, ?, ?, ?)"),
                   {mov, m.tipo, kDia.addDays(-3), m.confirmado});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                  "mid_id_ubicacion, mid_sol) VALUES (?, 1, ?, ?, ?, 1, ?)"),
                   {mov, m.tipo, m.art, m.cantidad, m.solicitud});
    }
}

void preparar(Conexion& c, int lineas, int articulos, int requisiciones) {
    banco::crear_empresa_banco(c);
    instalar_motor_inventario();
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P001', 'J', '1', 'Proveedor')"));
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    for (int i = 0; i < articulos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                  "VALUES (?, ?, 'Inventario', 10, 'A', ?, 1)"),
                   {codigo(i), QStringLiteral("Artículo %1").arg(i), i + 1});
    // one request per 5 lines; each article enters 2 units and half the requests get a dispatch
    const int solicitudes = (lineas + 4) / 5;
    for (int sol = 1; sol <= solicitudes; ++sol)
        c.ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_user, ens_req) "
                                  "VALUES (?, ?, 1, 0, 'x', 'U', 0)"),
                   {sol, kDia});
    int mov = 0;
    for (int i = 0; i < articulos; ++i) {
        ++mov;
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) "
                                  "VALUES (?, 1, 1, ?, -1)"),
                   {mov, kDia.addDays(-30)});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                  "mid_id_ubicacion) VALUES (?, 1, 1, ?, 2, 1)"),
                   {mov, codigo(i)});
    }
    for (int l = 0; l < lineas; ++l) {
        const int sol = l / 5 + 1;
        const QString art = codigo(l % articulos);
        c.ejecutar(QStringLiteral("INSERT INTO ren_solicitud (res_id, res_art, res_desart, res_uni, res_cantidad, res_despacho, "
                                  "res_id_obr) VALUES (?, ?, 'x', 0, 10, 0, 0)"),
                   {sol, art});
        if (sol % 2 == 0) {
            ++mov;
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) "
                                      "VALUES (?, 1, -1, ?, -1)"),
                       {mov, kDia.addDays(-5)});
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                      "mid_id_ubicacion, mid_sol) VALUES (?, 1, -1, ?, 3, 1, ?)"),
                       {mov, art, sol});
        }
    }
    // supplier requisitions of requisition 1 of 3 lines each, bought whole or short through a purchase order
    for (int r = 1; r <= requisiciones; ++r) {
        const int id = solicitudes + r;
        c.ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_user, ens_req, "
                                  "ens_codprov) VALUES (?, ?, 0, 0, 'x', 'U', 1, 'P001')"),
                   {id, kDia});
        const QString numero = QStringLiteral("OC%1").arg(r);
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                  "fecha_declaracion, fecha_islr2, fecha_dec_iva, subtotal, total, tiva, status, tipo_doca, numeroa, "
                                  "req_id) VALUES ('OC', ?, 'P001', 'J', '1', ?, ?, ?, ?, ?, 100, 116, 16, 'PENDIENTE', 'OC', ?, ?)"),
                   {numero, kDia, kDia, kDia, kDia, kDia, numero, id});
        for (int l = 0; l < 3; ++l) {
            const QString art = codigo((r * 3 + l) % articulos);
            c.ejecutar(QStringLiteral("INSERT INTO ren_solicitud (res_id, res_art, res_desart, res_uni, res_cantidad, res_despacho, "
                                      "res_id_obr) VALUES (?, ?, 'x', 0, 4, 0, 0)"),
                       {id, art});
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, "
                                      "precio, porc_iva, fecha) VALUES ('OC', ?, 'P001', ?, 'x', 'A', ?, 10, 16, ?)"),
                       {numero, art, r % 2 ? 4 : 2, kDia});
        }
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) variadas(c, solicitudes + requisiciones, mov);
    t.confirmar();
    banco::refrescar_estadisticas(c, {"ren_solicitud", "enc_solicitud", "det_mov_inv", "enc_mov_inv", "rencompra", "enccompra"});
}

// The raw floor of the analysis: the open request lines (no requisition's yet, of a pending or
// in-process request whose requester is on file), what was dispatched for each request and
// article, and each article's stock (its lines whose header is confirmed and dated up to the day,
// in a warehouse and location on file), as bare SELECTs. `anterior`, the former floor: the lines
// of every request not a requisition's with their article, whatever their status and requester,
// and the stock without its warehouse and location. Every value of the floor's rows read, as the
// analysis reads each column it selects (beside it the floor with its rows stepped through
// unread); the former floor's as it was, unread.
void suelo_analisis(Conexion& c, bool anterior = false) {
    const banco::LectorSuelo leer{c, !anterior};
    leer(anterior ? QStringLiteral("SELECT r.res_id, r.res_art, r.res_cantidad, r.res_despacho, a.descripcion FROM "
                                   "ren_solicitud r INNER JOIN enc_solicitud e ON e.ens_id = r.res_id INNER JOIN "
                                   "articulos a ON a.codigo = r.res_art WHERE e.ens_req = 0")
                  : QStringLiteral("SELECT r.res_id, r.res_art, r.res_desart, r.res_cantidad FROM ren_solicitud r "
                                   "INNER JOIN enc_solicitud e ON e.ens_id = r.res_id INNER JOIN trabajador t ON "
                                   "t.id_trabajador = e.ens_trab WHERE r.res_req = 0 AND e.ens_req = 0 AND "
                                   "e.ens_status IN ('PENDIENTE', 'EN PROCESO')"));
    leer(QStringLiteral("SELECT mid_sol, mid_cod_art, SUM(mid_cantidad) FROM det_mov_inv WHERE mid_sol IS NOT NULL "
                        "GROUP BY mid_sol, mid_cod_art"));
    const QString lugar = anterior ? QString()
                                   : QStringLiteral(" INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm INNER JOIN ubicacion u "
                                                    "ON u.id_ubicacion = d.mid_id_ubicacion");
    leer(QStringLiteral("SELECT d.mid_cod_art, SUM(d.mid_cantidad * e.mi_tipo_mov) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                        "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov") +
             lugar + QStringLiteral(" WHERE e.mi_confirmado = -1 AND e.mi_fecha < ? GROUP BY d.mid_cod_art"),
         {c.valor_para_enlazar(kDia.addDays(1))});
}

// The raw floor of the supplier requisition list and its sheet: the requisitions with their
// lines and supplier, and what the purchase orders made from them bought of each article.
// Every value read, as the list and the sheet read them (beside it the former floor, its rows
// stepped through unread).
void suelo_lista(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.ens_id, e.ens_fecha, e.ens_codprov, p.nombre, r.res_art, r.res_desart, r.res_cantidad "
                                              "FROM enc_solicitud e INNER JOIN ren_solicitud r ON r.res_id = e.ens_id LEFT JOIN proveedor p "
                                              "ON p.codprov = e.ens_codprov WHERE e.ens_req = 1"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.req_id, r.codart, SUM(r.cantidad) FROM enccompra e INNER JOIN rencompra r ON "
                                              "r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND r.codprov = e.codprov WHERE e.req_id > 0 "
                                              "GROUP BY e.req_id, r.codart"));
}

// The raw floor of the supplier requisition list as it reads: what the purchase orders made from
// each requisition bought (summed by requisition), and the requisitions with their supplier and
// the sum of their lines, in order, every value read (the status writes of a first listing apart).
void suelo_lista_requisiciones(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.req_id, SUM(r.cantidad) FROM rencompra r INNER JOIN enccompra e ON e.codprov = r.codprov "
                                              "AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc WHERE e.req_id > 0 GROUP BY e.req_id"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.ens_id, e.ens_codprov, e.ens_fecha, e.ens_status, e.ens_req, e.ens_comen, p.nombre, p.tipo, "
                                              "p.codigo, p.tel1, p.tel2, p.direccion, (SELECT SUM(r.res_cantidad) FROM ren_solicitud r WHERE "
                                              "r.res_id = e.ens_id) FROM enc_solicitud e INNER JOIN proveedor p ON e.ens_codprov = p.codprov "
                                              "WHERE e.ens_req > 0 ORDER BY e.ens_id"));
}

// The raw floor of the sheet of their lines: what the purchase orders bought of each article of
// each requisition, and the requisitions' lines with their supplier in the sheet's order, every
// value read.
void suelo_hoja_requisiciones(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.req_id, r.codart, SUM(r.cantidad) FROM rencompra r INNER JOIN enccompra e ON "
                                              "e.codprov = r.codprov AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc WHERE e.req_id > 0 "
                                              "GROUP BY e.req_id, r.codart"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.ens_id, p.nombre, r.res_art, r.res_desart, e.ens_fecha, e.ens_status, r.res_cantidad FROM "
                                              "enc_solicitud e INNER JOIN proveedor p ON e.ens_codprov = p.codprov INNER JOIN ren_solicitud r ON "
                                              "r.res_id = e.ens_id WHERE e.ens_req > 0 ORDER BY e.ens_id, r.id_renglon"));
}

void medir(Conexion& c, const char* backend, int lineas, int articulos, int requisiciones) {
    preparar(c, lineas, articulos, requisiciones);
    std::vector<ArticuloAnalisis> a;
    const auto analisis = [&] { a = analizar_articulos_solicitados(kDia); };
    // The first analysis is the first read of these tables on the connection: timed apart, then
    // the median of the ones that follow (as the window runs it again when its date changes).
    banco::imprimir(backend, "primer análisis en la conexión (una vez)", banco::medir_ms(analisis));
    banco::imprimir(backend, qPrintable(QStringLiteral("análisis de %1 líneas de solicitudes").arg(lineas)), mediana_ms(analisis));
    banco::imprimir_suelo(backend, mediana_ms([&] { suelo_analisis(c); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return mediana_ms([&] { suelo_analisis(c); }); });
    banco::imprimir(backend, "  (suelo anterior: sin el estado ni el solicitante de las solicitudes, ni el almacén y la ubicación)",
                    mediana_ms([&] { suelo_analisis(c, true); }));
    banco::imprimir_sentencias(c, backend, analisis);
    std::printf("%-8s   %d artículos ofrecidos\n", backend, int(a.size()));
    {
        QFile volcado;
        if (banco::abrir_volcado(volcado, QStringLiteral("%1_%2_analisis").arg(QLatin1String(backend)).arg(lineas))) {
            QTextStream s(&volcado);
            for (const ArticuloAnalisis& x : a)
                s << x.codigo << '|' << x.descripcion << '|' << banco::bits_doble(x.solicitado) << '|' << banco::bits_doble(x.existencia)
                  << '|' << banco::bits_doble(x.saldo) << '\n';
        }
    }
    std::vector<LineaNuevaRequisicion> lineas_req;
    for (const ArticuloAnalisis& x : a) lineas_req.push_back({x.codigo, x.saldo});
    // its floor: the next number read, the requisition's lines written with batched INSERTs and
    // the open request lines of their articles tied to it in one UPDATE, in one transaction that
    // commits as the program's does, then undone (untimed); with `confirmar` false, the floor
    // printed before: the lines and the UPDATE rolled back (without the number or the commit)
    const auto suelo_requisicion = [&](bool confirmar) {
        const auto escribir = [&] {
            if (confirmar) banco::leer_filas(c, QStringLiteral("SELECT MAX(req_id) FROM requisicion"));
            {
                banco::Lote l(c, QStringLiteral("INSERT INTO requisicion (req_id, req_fecha, req_art, req_cantidad, req_trab, req_comen, "
                                                "req_user) VALUES "),
                              QStringLiteral("(999999, ?, ?, ?, 1, 'banco', 'CONTABLE')"), 200);
                for (const LineaNuevaRequisicion& x : lineas_req) l.agregar({kDia, x.articulo, x.saldo});
            }
            c.ejecutar(QStringLiteral("UPDATE ren_solicitud SET res_req = 999999 WHERE res_req = 0 AND res_id IN (SELECT e.ens_id FROM "
                                      "enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = t.id_trabajador WHERE e.ens_req = 0 AND "
                                      "e.ens_status IN ('PENDIENTE', 'EN PROCESO'))"));
        };
        const double ms = banco::medir_transaccion_ms(c, escribir, confirmar);
        if (!confirmar) return ms;
        Transaccion t(c);
        c.ejecutar(QStringLiteral("DELETE FROM requisicion WHERE req_id = 999999"));
        c.ejecutar(QStringLiteral("UPDATE ren_solicitud SET res_req = 0 WHERE res_req = 999999"));
        t.confirmar();
        return ms;
    };
    const double suelo_req = suelo_requisicion(true), suelo_req_anterior = suelo_requisicion(false);
    banco::vaciar_registro(c);
    banco::imprimir(backend, "generar la requisición",
                    banco::medir_ms([&] { generar_requisicion(lineas_req, 1, QStringLiteral("banco"), kDia); }));
    banco::imprimir_suelo(backend, suelo_req);
    banco::imprimir(backend, "  the former floor (rolled back: no number read, no commit)", suelo_req_anterior);
    {
        QFile volcado;
        if (banco::abrir_volcado(volcado, QStringLiteral("%1_%2_requisicion").arg(QLatin1String(backend)).arg(lineas))) {
            QTextStream s(&volcado);
            for (const char* sql : {"SELECT req_id, req_fecha, req_art, req_cantidad, req_trab, req_comen, req_user, req_status "
                                    "FROM requisicion ORDER BY req_id, req_art",
                                    "SELECT id_renglon, res_id, res_art, res_cantidad, res_req FROM ren_solicitud ORDER BY id_renglon"}) {
                Recordset rs;
                rs.abrir(c, QLatin1String(sql));
                for (; !rs.eof(); rs.siguiente()) {
                    for (int i = 0; i < rs.cantidad_campos(); ++i) {
                        const QVariant v = rs.campo(i);
                        s << (v.isNull() ? QStringLiteral("<null>")
                                         : v.typeId() == QMetaType::Double ? banco::bits_doble(v.toDouble()) : v.toString())
                          << '|';
                    }
                    s << '\n';
                }
            }
        }
    }
    if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_HUELLA")) {
        QCryptographicHash h(QCryptographicHash::Md5);
        for (const ArticuloAnalisis& x : a)
            h.addData(QStringLiteral("%1|%2|%3|%4|%5\n").arg(x.codigo, x.descripcion, QString::number(x.solicitado, 'g', 17),
                                                            QString::number(x.existencia, 'g', 17), QString::number(x.saldo, 'g', 17))
                          .toUtf8());
        std::printf("%-8s huella %s  análisis\n", backend, h.result().toHex().constData());
    }
    banco::imprimir_huellas(c, backend,
                            {"SELECT req_id, req_fecha, req_art, req_cantidad, req_trab, req_comen, req_user, req_status FROM requisicion "
                             "ORDER BY req_id, req_art",
                             "SELECT res_id, res_art, res_cantidad, res_req FROM ren_solicitud ORDER BY res_id, res_art, res_cantidad, res_req"});
    FiltrosReqProveedor f;
    std::vector<FilaReqProveedor> filas;
    banco::imprimir(backend, qPrintable(QStringLiteral("lista de %1 requisiciones a proveedores").arg(requisiciones)),
                    banco::medir_ms([&] { filas = listar_requisiciones_proveedor(f); }));
    banco::imprimir(backend, "la misma lista otra vez (estados ya guardados)",
                    banco::medir_ms([&] { filas = listar_requisiciones_proveedor(f); }));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_lista_requisiciones(c); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_ms([&] { suelo_lista_requisiciones(c); }); });
    const double suelo = banco::medir_ms([&] { suelo_lista(c); });
    banco::imprimir(backend, "    suelo anterior: las líneas de cada requisición y lo comprado por artículo", suelo);
    Hoja h;
    banco::imprimir(backend, "hoja de sus líneas", banco::medir_ms([&] { preparar_reporte_requisiciones_proveedor(h, f, kDia); }));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_hoja_requisiciones(c); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_ms([&] { suelo_hoja_requisiciones(c); }); });
    banco::imprimir(backend, "    suelo anterior: las líneas sin orden, lo comprado por artículo", banco::medir_ms([&] { suelo_lista(c); }));
    std::printf("%-8s   %d filas listadas, %d filas de hoja\n", backend, int(filas.size()), h.filas());
    banco::imprimir_huellas(c, backend, {"SELECT ens_id, ens_status FROM enc_solicitud ORDER BY ens_id"});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lineas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int articulos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    const int requisiciones = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 1000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1}) {
        const int n = std::max(1, lineas / parte), a = std::max(1, articulos / parte), r = std::max(1, requisiciones / parte);
        banco::en_cada_base(conexion(), QStringLiteral("requisiciones"), [&](const char* nombre) { medir(conexion(), nombre, n, a, r); });
    }
    return 0;
}
