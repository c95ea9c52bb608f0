// Receiving notes and internal requests: the receiving-note list with its stock state over
// 5,000 notes of 10 lines, the stock posting of 1,000 of them (beside the raw floor of the reads
// and writes its stored result needs) and the list again, and the
// internal request list (per request, with the statuses stored back, and per line) over 2,000
// requests of 3 lines, a third of them served (beside the floor of the reads and of the statuses'
// write, and the former floor of the reads alone).
//   bench_notas_recepcion [notes] [posted] [requests] [history lines]   (default 5000 1000 2000 0; also
//   measured at ten times fewer; with history lines H, at the size asked, the first hundred notes are
//   posted one by one again over a history of H/100 lines and then of H, side by side)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
// The list's sums read the lines through rencompra's key `enccomprarencompra` (tipo_doc,
// numero, codprov) and the movement lines through det_mov_inv's (mid_id_mov, mid_cod_alm,
// mid_tipo_mov); the request list sums what served the listed requests in one grouped pass over
// det_mov_inv (mid_sol has no index of its own) and the requested quantities through
// ren_solicitud's index on res_id.
#include "banco.h"
#include "empresa_compras.h"
#include "historia_compras.h"
#include "suelo_registro_compras.h"
#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "purchases/compras_diarias.h"
#include "purchases/solicitudes_internas.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;
using banco::codigo_articulo;

namespace {

const QDate kDia(2025, 3, 10);

void preparar(Conexion& c) {
    banco::EmpresaCompras e;
    e.permisos = false;
    e.articulos = 50;
    e.extra = [](Conexion& c) {
        c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des) VALUES (901, 'Taller')"));
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, dpto) VALUES (1, 'Ana', 'Paz', 901)"));
    };
    banco::preparar_empresa_compras(c, e);
}

void notas(Conexion& c, int cantidad) {
    Transaccion t(c);
    for (int i = 0; i < cantidad; ++i) {
        const QString numero = QString::number(i + 1);
        const QDate dia = kDia.addDays(i % 28 - 9);
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                  "fecha_declaracion, fecha_islr2, fecha_dec_iva, subtotal, total, tiva, status, tipo_doca, numeroa) "
                                  "VALUES ('NR', ?, 'P001', 'J', '1', ?, ?, ?, ?, ?, 0, 0, 0, 'PENDIENTE', 'NR', ?)"),
                   {numero, dia, dia, dia, dia, dia, numero});
        for (int l = 0; l < 10; ++l)
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, "
                                      "precio, porc_iva, fecha, id_cod_alm) VALUES ('NR', ?, 'P001', ?, 'x', 'A', 2, 0, 16, ?, 1)"),
                       {numero, codigo_articulo((i + l) % 50), dia});
    }
    t.confirmar();
}

void solicitudes(Conexion& c, int cantidad) {
    Transaccion t(c);
    for (int i = 1; i <= cantidad; ++i) {
        const QDate dia = kDia.addDays(i % 28 - 9);
        c.ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_user) "
                                  "VALUES (?, ?, 1, 901, '', 'CONTABLE')"),
                   {i, dia});
        for (int l = 0; l < 3; ++l)
            c.ejecutar(QStringLiteral("INSERT INTO ren_solicitud (res_id, res_art, res_desart, res_cantidad) VALUES (?, ?, 'x', 4)"),
                       {i, codigo_articulo((i + l) % 50)});
    }
    // a third of them served by one exit movement line each
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_fecha, mi_tipo_mov) VALUES (900000, 1, ?, -1)"), {kDia});
    for (int i = 1; i <= cantidad; i += 3)
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_cantidad, mid_tipo_mov, mid_sol) "
                                  "VALUES (900000, 1, ?, 4, -1, ?)"),
                   {codigo_articulo(i % 50), i});
    t.confirmar();
}

// The raw floor of the receiving-note list: the types of receiving notes, and the period's notes
// with their suppliers and the three figures of their stock state as the purchase list reads them
// (bench/empresa_compras.h). With `anterior`, the old floor: the notes, every line and every
// movement line of theirs one by one, stepped through.
void suelo_notas(Conexion& c, const QDate& desde, const QDate& hasta, bool anterior = false) {
    if (!anterior) {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_fiscal = 0 AND td_inventario <> 0"));
        banco::suelo_lista_compras(c, desde, hasta, false, !c.es_sqlite(), true, QStringLiteral("NR"));
        return;
    }
    const QVariantList v{desde, hasta.addDays(1)};
    banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.tipo, a.codcli, a.fecha_emision, a.fecha_vence, a.total, "
                                        "a.status, a.tipo_doca, a.numeroa, b.nombre, b.direccion FROM enccompra a INNER JOIN proveedor b "
                                        "ON a.codprov = b.codprov WHERE a.tipo_doc = 'NR' AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ?"),
                      v);
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, r.cantidad FROM enccompra a INNER JOIN rencompra r "
                                        "ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero AND r.codprov = a.codprov WHERE a.tipo_doc = 'NR' "
                                        "AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ?"),
                      v);
    banco::leer_filas(c, QStringLiteral("SELECT e.mi_nro_fc, e.mi_status, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                        "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                        "WHERE e.mi_tipo_doc = 'NR'"));
}

// The raw floor of the request list: the period's requests with their lines and what served them;
// with `estados`, the statuses that the served quantities change written back too (every request
// served here is served in part: "EN PROCESO"), as many requests to a statement as the list writes.
void suelo_solicitudes(Conexion& c, const QDate& desde, const QDate& hasta, bool estados = false) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT s.ens_id, s.ens_fecha, s.ens_trab, s.ens_dpto, s.ens_comen, r.res_art, r.res_desart, "
                                              "r.res_cantidad FROM enc_solicitud s INNER JOIN ren_solicitud r ON r.res_id = s.ens_id "
                                              "WHERE s.ens_fecha >= ? AND s.ens_fecha < ?"),
                            {desde, hasta.addDays(1)});
    QList<int> servidas;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT mid_sol, mid_cod_art, mid_cantidad FROM det_mov_inv WHERE mid_sol IS NOT NULL"));
        for (; !rs.eof(); rs.siguiente())
            if (const int n = rs.campo(0).toInt(); estados && n > 0) servidas << n;
    }
    std::sort(servidas.begin(), servidas.end());
    servidas.erase(std::unique(servidas.begin(), servidas.end()), servidas.end());
    for (qsizetype desde_fila = 0; desde_fila < servidas.size(); desde_fila += 500) {
        const QList<int> bloque = servidas.mid(desde_fila, 500);
        c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'EN PROCESO' WHERE ens_id IN (") +
                       QStringList(bloque.size(), QStringLiteral("?")).join(u',') + u')',
                   QVariantList(bloque.cbegin(), bloque.cend()));
    }
}

// The raw floor of the request list with its statuses stored (one row per request): what served
// the period's internal requests summed per request in one grouped pass, the requests with their
// workers and requested quantities summed, one row each in their order, and the statuses that the
// served quantities change written back (every request served here is served in part: "EN
// PROCESO"), as many requests to a statement as the list writes, in a transaction that commits.
// The statuses are set back afterwards, untimed, so that the program finds them as they were.
double suelo_listado_solicitudes(Conexion& c, const QDate& desde, const QDate& hasta) {
    const QString periodo = QStringLiteral(" WHERE e.ens_req = 0 AND e.ens_fecha >= ? AND e.ens_fecha <= ?");
    const QVariantList v{desde, hasta};
    QHash<int, QVariant> antes;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT e.ens_id, e.ens_status FROM enc_solicitud e") + periodo, v);
        for (; !rs.eof(); rs.siguiente()) antes.insert(a_entero(rs.campo(0)), rs.campo(1));
    }
    const double ms = banco::medir_ms([&] {
        QList<int> servidas;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT d.mid_sol, SUM(d.mid_cantidad) FROM det_mov_inv d WHERE d.mid_sol IN (SELECT e.ens_id FROM "
                                       "enc_solicitud e") + periodo + QStringLiteral(") GROUP BY d.mid_sol"),
                     v);
            for (; !rs.eof(); rs.siguiente())
                if (a_doble(rs.campo(1)) > 0) servidas << a_entero(rs.campo(0));
        }
        banco::leer_filas_suelo(c, QStringLiteral("SELECT e.ens_id, e.ens_trab, e.ens_fecha, e.ens_status, t.nombre, t.apellido, "
                                                  "SUM(r.res_cantidad) FROM enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = "
                                                  "t.id_trabajador INNER JOIN ren_solicitud r ON r.res_id = e.ens_id") +
                                    periodo +
                                    QStringLiteral(" GROUP BY e.ens_id, e.ens_trab, e.ens_fecha, e.ens_status, t.nombre, t.apellido "
                                                   "ORDER BY e.ens_id"),
                                v);
        std::sort(servidas.begin(), servidas.end());
        Transaccion t(c);
        for (qsizetype desde_fila = 0; desde_fila < servidas.size(); desde_fila += 500) {
            const QList<int> bloque = servidas.mid(desde_fila, 500);
            c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'EN PROCESO' WHERE ens_id IN (") +
                           QStringList(bloque.size(), QStringLiteral("?")).join(u',') + u')',
                       QVariantList(bloque.cbegin(), bloque.cend()));
        }
        t.confirmar();
    });
    Transaccion t(c);
    for (auto i = antes.cbegin(); i != antes.cend(); ++i)
        c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = ? WHERE ens_id = ?"), {i.value(), i.key()});
    t.confirmar();
    return ms;
}

// (MORVEL_BENCH_HUELLA=1) the md5 of the movements and the articles' stock and averages written
void huellas(Conexion& c, const char* nombre) {
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm",
                             "SELECT * FROM articulos ORDER BY codigo", "SELECT * FROM enccompra ORDER BY tipo_doc, numero, codprov"});
}

void medir(Conexion& c, const char* nombre, int cantidad, int registrar, int pedidas, int historia) {
    banco::imprimir(nombre, "empresa y artículos", banco::medir_ms([&] { preparar(c); }));
    banco::imprimir(nombre, qPrintable(QStringLiteral("escribir %1 notas de 10 renglones").arg(cantidad)),
                    banco::medir_ms([&] { notas(c, cantidad); }));
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "proveedor", "enc_mov_inv", "det_mov_inv"});
    FiltrosComprasDiarias f;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.solo_notas = true;
    std::vector<FilaCompraDiaria> lista;
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar notas de recepción (%1)").arg(cantidad)),
                    banco::medir_mediana_ms([&] { lista = consultar_compras_diarias(f); }));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_notas(c, f.desde, f.hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_notas(c, f.desde, f.hasta); }); });
    banco::imprimir(nombre, "    suelo anterior: las líneas y los movimientos uno a uno", banco::medir_ms([&] { suelo_notas(c, f.desde, f.hasta, true); }));
    std::printf("%-8s %zu notas listadas\n", nombre, lista.size());
    // the floor of registering the first `registrar` notes of the list: theirs alone (given the
    // whole list and how many, as the list the program is given holds those alone); each floor
    // run gives det_mov_inv back the ids it took
    const std::vector<FilaCompraDiaria> listadas = lista;
    lista.resize(std::min<size_t>(lista.size(), size_t(registrar)));
    const int registradas = int(lista.size());
    int hechos = 0;
    const auto medir_suelo_registro = [&](const std::vector<FilaCompraDiaria>& de) {
        return banco::sin_gastar_ids(c, "det_mov_inv", [&] { return banco::suelo_registro(c, de, registradas, kDia); });
    };
    const double suelo_registro = medir_suelo_registro(listadas),
                 suelo_registro_sin_valores = banco::suelo_sin_valores_ms([&] { return medir_suelo_registro(listadas); }),
                 // (given the shortened list and its length, the floor took every note of the table)
                 suelo_registro_anterior = medir_suelo_registro(lista);
    banco::imprimir(nombre, qPrintable(QStringLiteral("registrar en inventario %1 notas").arg(lista.size())),
                    banco::medir_ms([&] { hechos = procesar_compras_lista(lista, 1, std::nullopt); }));
    banco::imprimir_suelo(nombre, suelo_registro);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_registro_sin_valores; });
    banco::imprimir(nombre, "    (suelo anterior: las líneas de todas las notas de la tabla)", suelo_registro_anterior);
    std::printf("%-8s %d notas registradas\n", nombre, hechos);
    huellas(c, nombre);
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar notas de recepción con %1 registradas").arg(hechos)),
                    banco::medir_mediana_ms([&] { lista = consultar_compras_diarias(f); }));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_notas(c, f.desde, f.hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_notas(c, f.desde, f.hasta); }); });
    banco::imprimir(nombre, "    suelo anterior: las líneas y los movimientos uno a uno", banco::medir_ms([&] { suelo_notas(c, f.desde, f.hasta, true); }));

    banco::imprimir(nombre, qPrintable(QStringLiteral("escribir %1 solicitudes de 3 renglones").arg(pedidas)),
                    banco::medir_ms([&] { solicitudes(c, pedidas); }));
    FiltrosSolicitudes s;
    s.desde = QDate(2025, 3, 1);
    s.hasta = QDate(2025, 3, 31);
    size_t filas = 0;
    // The description of the request header's text columns, which the statuses stored back are
    // checked against, is read once per connection (core/db/columnas): a session pays it at its
    // first save of a request or its first list, timed here apart.
    banco::imprimir(nombre, "descripción de columnas (una vez por conexión)",
                    banco::medir_ms([&] { limite_columna(c, QStringLiteral("enc_solicitud"), QStringLiteral("x")); }));
    // the floor with the statuses' write, on the statuses as they are before the list; below it the
    // former one: every line of the requests and every movement line that served them, the
    // statuses' write undone
    const auto medir_suelo_estados = [&] { return suelo_listado_solicitudes(c, s.desde, s.hasta); };
    const auto medir_suelo_estados_anterior = [&] {
        return banco::medir_ms([&] {
            Transaccion t(c);
            suelo_solicitudes(c, s.desde, s.hasta, true);
        });
    };
    const double suelo_estados = medir_suelo_estados(), suelo_estados_sin_valores = banco::suelo_sin_valores_ms(medir_suelo_estados),
                 suelo_estados_anterior = medir_suelo_estados_anterior();
    const long long antes = banco::sentencias(c);
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar %1 solicitudes (estados guardados)").arg(pedidas)),
                    banco::medir_ms([&] { filas = listar_solicitudes(s, true).size(); }));
    if (antes >= 0) std::printf("%-8s   %lld sentencias\n", nombre, banco::sentencias(c) - antes - 1);
    banco::imprimir_suelo(nombre, suelo_estados);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_estados_sin_valores; });
    banco::imprimir(nombre, "    suelo anterior: sus líneas y los movimientos sin agrupar, los estados deshechos", suelo_estados_anterior);
    banco::imprimir(nombre, "  sin escribir los estados (suelo anterior, no el suelo)",
                    banco::medir_mediana_ms([&] { suelo_solicitudes(c, s.desde, s.hasta); }));
    std::printf("%-8s %zu solicitudes listadas\n", nombre, filas);
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar %1 solicitudes por renglón").arg(pedidas)),
                    banco::medir_mediana_ms([&] { filas = listar_solicitudes(s, false).size(); }));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_solicitudes(c, s.desde, s.hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_solicitudes(c, s.desde, s.hasta); }); });
    std::printf("%-8s %zu renglones listados\n", nombre, filas);
    // The first hundred notes of the list posted one by one again, each committed, over a history
    // of a hundred times fewer lines, then of those asked, of the 50 articles the notes take: a
    // note's cost must not grow with it.
    if (historia > 0) {
        const int n = std::min(int(listadas.size()), 100);
        banco::uno_por_uno_sobre_dos_historias(c, nombre, listadas, n, historia, kDia, "notas", "notas registradas", 50, huellas);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int registrar = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    const int pedidas = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 2000;
    const int historia = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    banco::InterfazCompras interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer notes and requests first, so a cost that grows faster than the work shows
    for (const int d : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("notas_recepcion"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, cantidad / d), std::max(1, registrar / d), std::max(1, pedidas / d),
                  d == 1 ? historia : 0);
        });
    return 0;
}
