// Production: the production order list over 2,000 orders with 50,000 production entry lines
// (the produced quantities of all the listed orders in one grouped query) and its printout, and
// the production cost of a bill of 200 components in both layouts (the stock check reads the
// stock of every component in one grouped query), each beside its raw SQL floor, at the sizes
// asked and at ten times fewer orders and components: the first check after the month's movements,
// the next one, and the checks over the monthly balances that a read of every article's stock made.
// Each figure but the first stock check is the median of `times` runs, the program's and the
// floor's taken in turns. On a server each kind of stock check also prints the statements it sent.
//   bench_produccion [orders] [lines per order] [components] [times]   (default 2000 25 200 7)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 gives the components several entries each (inexact quantities, several
//   prices on one day, unconfirmed entries and exits, entries after the day, another warehouse),
//   another unit, a component twice, components without entries or without a default warehouse,
//   one with lines since the balances' cut only, the balances of a month after the day and, on
//   MariaDB, a code of the bill in other capitals; MORVEL_BENCH_VARIADAS=2 the same with whole
//   quantities of stock (the exact sums the long lists are read with).
//   MORVEL_BENCH_VOLCADO=FOLDER writes the cost sheet and the stock check's sheet of each size.
#include "banco.h"
#include "empresa_banco.h"
#include "volcado.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/db/mantenimiento.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/saldos_inventario.h"
#include "production/costo_produccion.h"
#include "production/ordenes_produccion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace morvel;

namespace {


const QDate kDia(2026, 5, 20);

bool variadas() {
    const QString v = qEnvironmentVariable("MORVEL_BENCH_VARIADAS");
    return v == QLatin1String("1") || v == QLatin1String("2");
}
bool enteras() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("2"); }

// The median of `veces` runs of `programa` and of `suelo`, in turns.
std::pair<double, double> medianas_ms(int veces, const std::function<void()>& programa, const std::function<void()>& suelo) {
    const std::vector<double> r = banco::medianas_ms(veces, {programa, suelo});
    return {r[0], r[1]};
}

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

QString componente(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')); }

void preparar(Conexion& c, int ordenes, int lineas, int componentes) {
    banco::crear_empresa_banco(c);
    instalar_motor_inventario();
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm) VALUES (1, 'Planta')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                              "id_almacen) VALUES (1, '01', '01', '01', 'Principal', -1, -1, 0, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')"));
    if (variadas()) c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (2, 'LT')"));
    c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_id, maq_cod, maq_des, maq_car) VALUES (1, 'M1', 'Mezcladora', '')"));
    int id = 1;
    for (int p = 0; p < 10; ++p)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm) VALUES (?, ?, 'Inventario', 10, ?, 1)"),
                   {QStringLiteral("PT%1").arg(p), QStringLiteral("Producto %1").arg(p), id++});
    for (int i = 0; i < componentes; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) "
                                  "VALUES (?, ?, 'Inventario', 1, ?, 1, 1)"),
                   {componente(i), QStringLiteral("Componente %1").arg(i), id++});
    // Ten bills, one per product; the first has every component, the others the first five.
    for (int b = 1; b <= 10; ++b) {
        c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, enc_obser, "
                                  "enc_lote, enc_batch, enc_total, enc_alm, enc_der) VALUES (?, ?, 1, 10, 1, 1, 0, 'Receta', 1, 0, 10, 0, 0)"),
                   {b, QStringLiteral("PT%1").arg(b - 1)});
        for (int i = 0; i < (b == 1 ? componentes : std::min(5, componentes)); ++i)
            c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (?, ?, 'x', ?, ?)"),
                       {b, componente(i), variadas() && b == 1 ? 1 + i % 2 : 1, variadas() && i % 4 == 1 ? 0.1 + i % 7 : 1 + i % 7});
    }
    // Entries of the components (their stock and costs).
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (1, 1, 1, ?, -1)"),
               {kDia.addDays(-60)});
    for (int i = 0; i < componentes; ++i)
        if (!variadas() || i % 10 != 9)
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                      "mid_id_ubicacion) VALUES (1, 1, 1, ?, ?, ?, 1)"),
                       {componente(i), 50 + i, 1.5 + i % 3});
    if (variadas()) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm) VALUES (2, 'Otro')"));
        // (header, warehouse, direction, days from the day, confirmed)
        struct Mov {
            int id, almacen, tipo, dias, confirmado;
        };
        const Mov movs[] = {{1000001, 1, 1, -30, -1}, {1000002, 1, 1, -30, -1}, {1000003, 1, 1, -10, 0},
                            {1000004, 1, -1, -5, -1}, {1000005, 1, 1, 3, -1},   {1000006, 2, 1, -20, -1},
                            {1000007, 1, 1, -2, -1}};
        for (const Mov& m : movs)
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, ?, ?, ?)"),
                       {m.id, m.almacen, m.tipo, kDia.addDays(m.dias), m.confirmado});
        const auto linea = [&](const Mov& m, int i, double cantidad, double precio) {
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                      "mid_id_ubicacion) VALUES (?, ?, ?, ?, ?, ?, 1)"),
                       {m.id, m.almacen, m.tipo, componente(i), enteras() ? std::round(cantidad * 10) : cantidad, precio});
        };
        for (int i = 0; i < componentes; ++i) {
            if (i % 20 == 19) linea(movs[6], i, 1.25, 2.5);  // lines since the cut only
            if (i % 10 == 9) continue;  // no entries before
            if (i % 2 == 0) linea(movs[0], i, 0.1 * (i % 7) + 0.35, 0.7 + (i % 5) * 1.1);
            if (i % 13 == 0) linea(movs[0], i, -(50.0 + i), 1.5 + i % 3);  // the entries add up to nothing
            if (i % 3 == 0) linea(movs[1], i, 2.35, 3.3 - (i % 4) * 0.45);  // another price on that day
            if (i % 4 == 0) linea(movs[2], i, 3, 9);
            if (i % 5 == 0) linea(movs[3], i, 0.3 * (1 + i % 4), 0);
            if (i % 6 == 0) linea(movs[4], i, 4, 7);
            if (i % 7 == 0) linea(movs[5], i, 1.9, 0.45);
        }
        // a component twice in the bill, one whose article has no default warehouse (left out) and,
        // on MariaDB, one spelt in other capitals
        c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (1, ?, 'otra vez', 2, 0.7)"),
                   {componente(std::min(1, componentes - 1))});
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_alm = 0 WHERE codigo = ?"), {componente(std::min(5, componentes - 1))});
        if (!c.es_sqlite())
            c.ejecutar(QStringLiteral("UPDATE rencomponente SET ren_art = LOWER(ren_art) WHERE ren_com = 1 AND ren_art = ?"),
                       {componente(std::min(3, componentes - 1))});
    }
    // The orders, each with one production entry of `lineas` lines.
    for (int o = 1; o <= ordenes; ++o) {
        const QDate fecha = kDia.addDays(-(o % 40));
        const QString estado = o % 3 == 0 ? QStringLiteral("APROBADO") : QStringLiteral("PENDIENTE");
        c.ejecutar(QStringLiteral("INSERT INTO orden_prod (op_id, op_seg, op_fecha, op_fin, op_hora, op_tipo, op_cant, op_batch, op_trab, "
                                  "op_alm, op_obser, op_art, op_status, op_esbatch) "
                                  "VALUES (?, ?, ?, ?, '08:00:00', 'OP', 500, ?, 1, 1, '', ?, ?, 0)"),
                   {o, o, fecha, fecha, 1 + o % 10, QStringLiteral("PT%1").arg(o % 10), estado});
        const int mov = o + 1;
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op) "
                                  "VALUES (?, 1, 1, ?, -1, ?)"),
                   {mov, fecha, o});
        for (int l = 0; l < lineas; ++l)
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                      "mid_producido, mid_id_ubicacion) VALUES (?, 1, 1, ?, 1, ?, 1)"),
                       {mov, QStringLiteral("PT%1").arg(o % 10), l == 0 ? 10 : 0});
    }
    t.confirmar();
    // (the balances of the months up to the one after the day: that one's balances are not the day's)
    if (variadas()) preparar_saldos_inventario(kDia.addMonths(1));
    banco::refrescar_estadisticas(c, {"orden_prod", "enc_mov_inv", "det_mov_inv", "enccomponente", "rencomponente", "articulos"});
}

// The raw floor of the list (and of its printout, which shows the same rows): the orders of the
// period or pending with their bill, worker and product, and the produced quantities of the
// listed orders' entries, grouped.
void suelo_lista(Conexion& c, const FiltroOrdenes& f) {
    banco::leer_filas(c, QStringLiteral("SELECT o.op_id, o.op_seg, o.op_batch, o.op_cant, o.op_fecha, o.op_status, o.op_art, o.op_obser, "
                                        "p.descripcion, t.nombre, t.apellido FROM orden_prod o INNER JOIN enccomponente e ON o.op_batch = e.enc_id "
                                        "INNER JOIN articulos a ON e.enc_art = a.codigo INNER JOIN trabajador t ON o.op_trab = t.Id_trabajador "
                                        "LEFT JOIN articulos p ON p.codigo = o.op_art WHERE o.op_esbatch = 0 AND o.op_seg = o.op_id AND "
                                        "((o.op_fecha >= ? AND o.op_fecha < ?) OR o.op_status = 'PENDIENTE') ORDER BY o.op_id"),
                      {f.desde, f.hasta.addDays(1)});
    banco::leer_filas(c, QStringLiteral("SELECT e.mi_nro_op, SUM(d.mid_producido) FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                        "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                        "WHERE e.mi_tipo_mov = 1 AND e.mi_nro_op IN (SELECT op_id FROM orden_prod) GROUP BY e.mi_nro_op"));
}

// The first bill's components' movement lines d with their headers e, the lines leading: on
// SQLite by a list of their codes (each read by the article's index; SQLite keeps a CROSS JOIN's
// order), on MariaDB joined from the bill's lines (an IN list of texts is compared in the
// connection's character set, which the column's index does not serve).
// With `almacen`, each line also joined to its header's warehouse w and its location u, as the
// stock counts only lines whose warehouse and location rows exist.
QString lineas_de_la_formula(Conexion& c, bool almacen = false) {
    const QString junta = c.es_sqlite() ? QStringLiteral("CROSS JOIN ") : QStringLiteral("INNER JOIN ");
    const QString claves = QStringLiteral(" enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov ") +
                           (almacen ? junta + QStringLiteral("alm_art w ON w.id_alm = e.mi_cod_alm ") + junta +
                                          QStringLiteral("ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion ")
                                    : QString());
    if (!c.es_sqlite())
        return QStringLiteral(" FROM rencomponente r INNER JOIN det_mov_inv d ON d.mid_cod_art = r.ren_art INNER JOIN") + claves +
               QStringLiteral("WHERE r.ren_com = 1");
    QStringList codigos;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ren_art FROM rencomponente WHERE ren_com = 1"));
    for (; !rs.eof(); rs.siguiente()) codigos << QLatin1Char('\'') + rs.texto(QStringLiteral("ren_art")) + QLatin1Char('\'');
    return QStringLiteral(" FROM det_mov_inv d CROSS JOIN") + claves + QStringLiteral("WHERE d.mid_cod_art IN (") + codigos.join(u',') + u')';
}

// The bill's components that the cost and the stock check list (those whose article has a
// default warehouse), with their units. The floors read every value of the rows they read, as the
// program reads each column it selects (a server's driver makes a value only when it is read).
void suelo_componentes(Conexion& c) {
    banco::leer_filas_valores(c, QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, r.ren_uni, e.enc_cant, u.uni_des FROM rencomponente r "
                                        "INNER JOIN enccomponente e ON r.ren_com = e.enc_id INNER JOIN articulos a ON a.codigo = r.ren_art "
                                        "INNER JOIN alm_art w ON w.id_alm = a.cod_alm LEFT JOIN unidad u ON u.uni_id = r.ren_uni "
                                        "WHERE e.enc_id = 1"));
}

// The raw floor of the bill's stock check: its components, then the stock in the warehouse of the
// components' lines up to the day, grouped, each line joined to its warehouse and location as the
// stock counts them (with `anterior`, without them and the sums' values unread: the floor printed
// before).
void suelo_existencias(Conexion& c, const QDate& dia, bool anterior = false) {
    suelo_componentes(c);
    (anterior ? banco::leer_filas : banco::leer_filas_valores)(c, QStringLiteral("SELECT d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad)") + lineas_de_la_formula(c, !anterior) +
                             QStringLiteral(" AND e.mi_confirmado <> 0 AND e.mi_fecha < ? AND d.mid_cod_alm = 1 GROUP BY d.mid_cod_art"),
                      {dia.addDays(1)});
}

// The raw floor of the bill's stock check over the monthly balances of the months from `inicio`
// to the cut `corte` (the first day of the day's month): its components, then in one statement the
// components' balances of those months in the warehouse, their lines since the cut up to the day,
// each joined to its warehouse and location as the stock counts them, and what tells the balances
// can be used, as the figure depends on it (without them it is that of every line): the balance
// triggers all there, every month built and no movement before the first month. The components
// lead the lines through the articles' index; the balances, few, are read with the bill's codes.
void suelo_existencias_sobre_saldos(Conexion& c, const QDate& dia, const QDate& inicio, const QDate& corte) {
    suelo_componentes(c);
    const QString junta = c.es_sqlite() ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
    const QString r = QStringLiteral(" FROM (SELECT DISTINCT ren_art FROM rencomponente WHERE ren_com = 1) r");
    banco::leer_filas_valores(
        c,
        QStringLiteral("SELECT d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad), -1") + r + junta +
            QStringLiteral("det_mov_inv d ON d.mid_cod_art = r.ren_art") + junta +
            QStringLiteral("enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov") +
            junta + QStringLiteral("alm_art w ON w.id_alm = e.mi_cod_alm") + junta +
            QStringLiteral("ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_confirmado <> 0 AND e.mi_fecha >= ? AND "
                           "e.mi_fecha < ? AND e.mi_cod_alm = 1 GROUP BY d.mid_cod_art UNION ALL SELECT s.si_cod_art, SUM(s.si_cantidad), -2 "
                           "FROM saldo_inv s INNER JOIN alm_art w ON w.id_alm = s.si_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = "
                           "s.si_id_ubicacion WHERE s.si_desde >= ? AND s.si_desde < ? AND s.si_confirmado <> 0 AND s.si_cod_alm = 1 AND "
                           "s.si_cod_art IN (SELECT ren_art FROM rencomponente WHERE ren_com = 1) GROUP BY s.si_cod_art UNION ALL SELECT NULL, (") +
            consulta_disparadores_saldos(c) +
            QStringLiteral("), CASE WHEN NOT EXISTS (SELECT 1 FROM enc_mov_inv WHERE mi_fecha < ?) THEN COUNT(*) END FROM saldo_inv_periodo "
                           "WHERE sip_desde >= ? AND sip_desde < ?"),
        {corte, dia.addDays(1), inicio, corte, inicio, inicio, corte});
}

// The rest of the raw floor of a check whose monthly balances it has not found yet: the first
// movement's date and the months built before the cut `corte` (which months the balances cover).
void suelo_meses_construidos(Conexion& c, const QDate& corte) {
    banco::leer_filas_valores(c, QStringLiteral("SELECT MIN(mi_fecha) FROM enc_mov_inv UNION ALL SELECT sip_desde FROM saldo_inv_periodo "
                                                "WHERE sip_desde < ?"),
                              {corte});
}

// The raw floor of the bill's cost (with suelo_precio_venta): its components, then the average
// cost of each component's confirmed entries up to the day, which must be the database's own sum,
// grouped by article, and the highest price of each of its entry days, whose latest the sheet
// shows. The lines lead the join through the article's index, the headers through their key (with
// a plain join, or "<> 0" for the confirmed ones, SQLite reaches the headers by type and date, all
// of them for every line).
void suelo_costo(Conexion& c, const QDate& dia) {
    suelo_componentes(c);
    const QString junta = c.es_sqlite() ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
    const QString entradas = QStringLiteral(" FROM (SELECT DISTINCT ren_art FROM rencomponente WHERE ren_com = 1) r") + junta +
                             QStringLiteral("det_mov_inv d ON d.mid_cod_art = r.ren_art") + junta +
                             QStringLiteral("enc_mov_inv e ON e.mi_cod_alm = d.mid_cod_alm AND e.mi_id = d.mid_id_mov AND e.mi_tipo_mov = "
                                            "d.mid_tipo_mov + 0 WHERE d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 AND e.mi_confirmado = ") +
                             QString::number(sesion().dialecto_verdadero) + QStringLiteral(" AND e.mi_fecha < ?");
    banco::leer_filas_valores(c, QStringLiteral("SELECT r.ren_art, SUM(d.mid_precio * d.mid_cantidad), SUM(d.mid_cantidad)") + entradas +
                             QStringLiteral(" GROUP BY r.ren_art"),
                      {dia.addDays(1)});
    banco::leer_filas_valores(c, QStringLiteral("SELECT r.ren_art, e.mi_fecha, MAX(d.mid_precio)") + entradas + QStringLiteral(" GROUP BY r.ren_art, e.mi_fecha"),
                      {dia.addDays(1)});
}

// The floor printed before: the components without their warehouse, the entries' lines ungrouped.
void suelo_costo_anterior(Conexion& c, const QDate& dia) {
    banco::leer_filas(c, QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, r.ren_uni, e.enc_cant, u.uni_des FROM rencomponente r "
                                        "INNER JOIN enccomponente e ON r.ren_com = e.enc_id INNER JOIN articulos a ON a.codigo = r.ren_art "
                                        "LEFT JOIN unidad u ON u.uni_id = r.ren_uni WHERE e.enc_id = 1"));
    banco::leer_filas(c, QStringLiteral("SELECT d.mid_cod_art, d.mid_precio, d.mid_cantidad, e.mi_fecha") + lineas_de_la_formula(c) +
                             QStringLiteral(" AND e.mi_confirmado <> 0 AND e.mi_fecha < ? AND d.mid_tipo_mov = 1"),
                      {dia.addDays(1)});
}

// The rest of the raw floor of the bill's cost: the latest sale price of the bill's product up to
// the day, which its last row shows.
void suelo_precio_venta(Conexion& c, const QDate& dia) {
    banco::leer_filas_valores(c, QStringLiteral("SELECT v.precio FROM enccomponente e INNER JOIN renventa v ON v.codart = e.enc_art WHERE e.enc_id = 1 "
                                        "AND v.precio > 0 AND v.fecha < ? ORDER BY v.fecha DESC, v.precio DESC LIMIT 1"),
                      {dia.addDays(1)});
}

void medir(Conexion& c, const char* nombre, int ordenes, int lineas, int componentes, int veces) {
    preparar(c, ordenes, lineas, componentes);
    FiltroOrdenes f{kDia.addDays(-45), kDia, QString()};
    std::vector<FilaOrden> filas;
    const auto [lista, suelo] = medianas_ms(veces, [&] { filas = leer_ordenes_produccion(f); }, [&] { suelo_lista(c, f); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("lista de %1 órdenes (%2 líneas)").arg(ordenes).arg(ordenes * lineas)), lista);
    if (int(filas.size()) != ordenes || filas.front().producido != 10) std::fprintf(stderr, "lista incorrecta\n");
    banco::imprimir_suelo(nombre, suelo);
    Hoja h;
    const auto [impresion, suelo_impresion] = medianas_ms(veces, [&] { llenar_impresion_ordenes(h, f, filas); }, [&] { suelo_lista(c, f); });
    banco::imprimir(nombre, "impresión de la lista", impresion);
    // the print lays out the rows the list read: it reads nothing, so no statement is its floor
    banco::imprimir(nombre, "    suelo anterior (no es el suelo: la lista leída otra vez)", suelo_impresion);
    PeticionCosto p{1, QStringLiteral("1"), QStringLiteral("Producto 0"), 25, 0, kDia};
    const auto [costo, suelo_del_costo] = medianas_ms(veces, [&] { llenar_costo_produccion(h, p); },
                                            [&] {
                                                suelo_costo(c, kDia);
                                                suelo_precio_venta(c, kDia);
                                            });
    banco::imprimir(nombre, qPrintable(QStringLiteral("costo de producción, %1 componentes").arg(componentes)), costo);
    banco::imprimir_suelo(nombre, suelo_del_costo);
    banco::imprimir(nombre, "    las entradas sin agrupar y sin almacén (no es el suelo)", banco::medir_ms([&] {
                        suelo_costo_anterior(c, kDia);
                        suelo_precio_venta(c, kDia);
                    }));
    banco::volcar_hoja(h, QStringLiteral("%1_%2_costo").arg(QLatin1String(nombre)).arg(componentes));
    p.almacen = 1;
    {
        // (the layout by warehouse laid out once before the first check, without any component:
        // its first row's wrapped height costs the process's first text layout, more than the
        // check of a few components, once whatever the data)
        PeticionCosto vacia = p;
        vacia.enc_id = 999999;
        banco::imprimir(nombre, "    la hoja por almacenes sin componentes", banco::medir_ms([&] { llenar_costo_produccion(h, vacia); }));
    }
    const auto existencias_suelo = [&] { suelo_existencias(c, kDia); };
    const QDate corte(kDia.addDays(1).year(), kDia.addDays(1).month(), 1);
    // When the monthly balances up to the cut are built already (MORVEL_BENCH_VARIADAS), the first
    // checks read over them, their figures those of the balances: their floor reads the balances
    // and what tells they can be used (the first one also which months are built), and the floor
    // of every line up to the day is printed beside it as the floor before.
    QDate construidos;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MIN(sip_desde) AS inicio FROM saldo_inv_periodo WHERE sip_desde < ?"), {corte});
        construidos = rs.fecha(QStringLiteral("inicio"));
    }
    const auto primer_suelo = [&] {
        if (!construidos.isValid()) return existencias_suelo();
        suelo_meses_construidos(c, corte);
        suelo_existencias_sobre_saldos(c, kDia, construidos, corte);
    };
    const auto suelo_otra_vez = [&] {
        if (!construidos.isValid()) return existencias_suelo();
        suelo_existencias_sobre_saldos(c, kDia, construidos, corte);
    };
    const char* const sin_saldos = "    (suelo anterior: las líneas hasta el día, sin los saldos que la verificación lee)";
    // (each check's statements on a server: the first one's, and one more of each later kind)
    const auto una_verificacion = [&] { banco::imprimir_sentencias(c, nombre, [&] { llenar_costo_produccion(h, p); }); };
    banco::imprimir_sentencias(c, nombre, [&] {
        banco::imprimir(nombre, qPrintable(QStringLiteral("verificación de existencias, %1 componentes").arg(componentes)),
                        banco::medir_ms([&] { llenar_costo_produccion(h, p); }));
    });
    banco::imprimir_suelo(nombre, banco::medir_ms(primer_suelo));
    if (construidos.isValid()) banco::imprimir(nombre, sin_saldos, banco::medir_ms(existencias_suelo));
    const auto suelo_anterior = [&] { suelo_existencias(c, kDia, true); };
    banco::imprimir(nombre, "    las líneas sin su almacén ni su ubicación, sin leer las sumas (el suelo anterior, no es el suelo)", banco::medir_ms(suelo_anterior));
    banco::volcar_hoja(h, QStringLiteral("%1_%2_existencias").arg(QLatin1String(nombre)).arg(componentes));
    if (!variadas() && h.filas() != 7 + componentes) std::fprintf(stderr, "hoja incorrecta: %d filas\n", h.filas());
    // (the first check reads the components' lines where their sums are exact, without making the
    // monthly balances; these find the state it left)
    const std::vector<double> otra_vez =
        banco::medianas_ms(veces, {[&] { llenar_costo_produccion(h, p); }, suelo_otra_vez, suelo_anterior, existencias_suelo});
    banco::imprimir(nombre, qPrintable(QStringLiteral("verificación de existencias otra vez, %1 componentes").arg(componentes)), otra_vez[0]);
    banco::imprimir_suelo(nombre, otra_vez[1]);
    if (construidos.isValid()) banco::imprimir(nombre, sin_saldos, otra_vez[3]);
    banco::imprimir(nombre, "    las líneas sin su almacén ni su ubicación, sin leer las sumas (el suelo anterior, no es el suelo)", otra_vez[2]);
    banco::volcar_hoja(h, QStringLiteral("%1_%2_existencias_otra_vez").arg(QLatin1String(nombre)).arg(componentes));
    una_verificacion();
    // The checks after a read of every article's stock at the day (a report), which makes the
    // monthly balances and keeps them for the reads that follow: these are read over them.
    FiltroExistencias todas;
    todas.fecha = kDia;
    banco::imprimir(nombre, "    existencias de todos los artículos (hace los saldos)", banco::medir_ms([&] { existencias_a_fecha(todas); }));
    QDate inicio;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MIN(sip_desde) AS inicio FROM saldo_inv_periodo"));
        inicio = rs.fecha(QStringLiteral("inicio"));
    }
    const std::vector<double> sobre_saldos =
        banco::medianas_ms(veces, {[&] { llenar_costo_produccion(h, p); }, [&] { suelo_existencias_sobre_saldos(c, kDia, inicio, corte); },
                            existencias_suelo});
    banco::imprimir(nombre, qPrintable(QStringLiteral("verificación de existencias sobre los saldos, %1 componentes").arg(componentes)),
                    sobre_saldos[0]);
    banco::imprimir_suelo(nombre, sobre_saldos[1]);
    banco::imprimir(nombre, "    las líneas hasta el día, sin saldos ni su comprobación (no es el suelo)", sobre_saldos[2]);
    banco::volcar_hoja(h, QStringLiteral("%1_%2_existencias_sobre_saldos").arg(QLatin1String(nombre)).arg(componentes));
    una_verificacion();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int ordenes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 25;
    const int componentes = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 200;
    const int veces = argc > 4 ? std::max(1, QString::fromLocal8Bit(argv[4]).toInt()) : 7;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer orders and components first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("produccion"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, ordenes / parte), lineas, std::max(1, componentes / parte), veces);
        });
    return 0;
}
