// Stock counts and checks over a company of 5,000 articles and 200,000 movement lines: the count
// sheet of every article (entries and exits up to a date), the warehouse verification of 1,000
// articles and the stock by warehouse and location, each beside the raw SQL floor of the rows it
// needs (the confirmed movement lines with their headers up to the date, summed per article, per
// article and warehouse or per article and location, and the articles), at ten times fewer
// headers first.
//   bench_ajuste_inventario [articles [headers [lines per header [history lines [months [lista]]]]]]
//   (default 5000 20000 10 0 0; with history lines H, at the size asked, a stock adjustment of ten
//   articles is saved over a company of H/100 movement lines and then over one of H, side by side,
//   each beside the floor of its reads and writes, after the balance build and the first stock
//   queries that follow the load (one is asked before it, so the statement is prepared), the last
//   of them after a pause, as a user asks, and once the process has walked 64 MB: the cost of any
//   read on processor caches emptied, beside which the first one is read. The lines the ask
//   before the load reads begin that many months after the load's first, so that the load adds
//   movements before the first month of the cover it kept; with "lista" those asks read every
//   article's stock at the date instead of one article's)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_REPETIR=N times each figure as the median of N runs.
//   MORVEL_BENCH_VOLCADO=FOLDER writes the count sheets, the verification and the stock by location
//   to compare two builds; MORVEL_BENCH_VARIADAS=1 adds odd rows (see agregar_variadas).
#include "banco.h"
#include "historia_movimientos.h"
#include "suelo_saldos.h"
#include "ventas_variadas.h"
#include "volcado.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/ui/interfaz.h"
#include "inventory/ajuste_inventario.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/existencia_ubicacion.h"
#include "inventory/historial_costo.h"
#include "inventory/saldos_inventario.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

using namespace morvel;

namespace {

// The bench's movement headers and lines, written many rows a statement.
banco::Lote encabezados_movimiento(Conexion& c) {
    return banco::Lote(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_nro_fc, mi_confirmado, mi_mov) VALUES "),
                       7);
}
banco::Lote lineas_movimiento(Conexion& c) {
    return banco::Lote(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                         "mid_precio, mid_id_ubicacion) VALUES "),
                       8, 1000);
}

struct Medida {
    int articulos = 5000;
    int encabezados = 20000;
    int renglones = 10;
};

const QDate kInicio(2024, 1, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0')); }

// With MORVEL_BENCH_VARIADAS=1, after the company's headers up to `ultimo`: units (one accented)
// on some articles, a few accented, inactive and service articles, a warehouse of kind 2, and
// headers on the last days with lines of fractional quantities and prices over the first 1,200
// articles (both groups), their codes in small letters on some and with a trailing blank on others,
// some at a location that does not exist, some in the warehouse of kind 2, some unconfirmed, and
// a line of a code that is no article.
void agregar_variadas(Conexion& c, const Medida& m, const int almacenes[2], int primera_ubicacion, int ultimo) {
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'Caja'), (2, 'Kilogramo ñandú')"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 1 WHERE id % 7 = 1"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 2, descripcion = 'Crème ñandú' WHERE id % 11 = 2"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET inactivo = -1 WHERE id % 97 = 3"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET tipoart = 'Servicio' WHERE id % 89 = 4"));
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, tipo_alm) VALUES ('Tránsito', 2)"));
    const int transito = static_cast<int>(c.ultimo_id());
    banco::Lote enc = encabezados_movimiento(c);
    banco::Lote det = lineas_movimiento(c);
    const int n = std::min(m.articulos, 1200);
    const auto almacen = [&](int k) { return k % 10 == 9 ? transito : almacenes[k % 2]; };
    const auto signo_de = [](int k) { return k % 3 == 2 ? -1 : 1; };
    for (int k = 0; k < 60; ++k)
        enc.agregar({ultimo + 1 + k, almacen(k), signo_de(k), kInicio.addDays(790 + k % 20),
                     signo_de(k) > 0 && k % 4 ? QVariant(QStringLiteral("F%1").arg(k)) : QVariant(), k % 13 == 5 ? 0 : -1, 1});
    enc.vaciar();
    for (int k = 0; k < 60; ++k) {
        const int h = ultimo + 1 + k;
        const int alm = almacen(k);
        const int signo = signo_de(k);
        for (int r = 0; r < n / 20; ++r) {
            const int art = (k * 37 + r * 20 + k % 20) % n;
            QString cod = codigo(art);
            if (r % 5 == 1) cod = cod.toLower();
            if (r % 7 == 3) cod += u' ';
            const int ubicacion = r % 11 == 6 ? 9999 : primera_ubicacion + (k % 2) * 3 + r % 3;
            det.agregar({h, alm, signo, cod, QStringLiteral("ñ"), 0.1 * (1 + (k + r) % 9) + 1.0 / (3 + r % 4), 3.3 + 0.07 * (art % 13),
                         ubicacion});
        }
        if (k == 7) det.agregar({h, alm, signo, QStringLiteral("NO-EXISTE"), QStringLiteral("x"), 2.5, 1.1, primera_ubicacion});
    }
}

// The company's rows are written many to a statement, without the balance triggers (each line
// would look its header up to clear its month); they are made again afterwards, which drops every
// monthly balance: the reports build them the first time a date is asked, as they would anyway.
void preparar(Conexion& c, const Medida& m, int almacenes[2]) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    for (const char* n : {"tr_det_mov_inv_saldo_ai", "tr_det_mov_inv_saldo_au", "tr_det_mov_inv_saldo_ad", "tr_enc_mov_inv_saldo_ai",
                          "tr_enc_mov_inv_saldo_au", "tr_enc_mov_inv_saldo_ad"})
        c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n)));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('002', 'OTROS')"));
    for (int a = 0; a < 2; ++a) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES (?)"), {QStringLiteral("Almacén %1").arg(a + 1)});
        almacenes[a] = static_cast<int>(c.ultimo_id());
        for (int u = 0; u < 3; ++u)
            c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                                      "id_almacen) VALUES ('1', '1', '1', ?, 0, 0, 0, ?)"),
                       {QStringLiteral("Ubicación %1").arg(u + 1), almacenes[a]});
    }
    const int primera_ubicacion = static_cast<int>(c.ultimo_id()) - 5;
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, gruart, precio, venta, inactivo, id) VALUES "), 8);
        for (int i = 0; i < m.articulos; ++i)
            l.agregar({codigo(i), QStringLiteral("PRODUCTO %1").arg(i), QStringLiteral("Inventario"),
                       i < 1000 ? QStringLiteral("001") : QStringLiteral("002"), 10, -1, 0, i + 1});
    }
    // Headers over two years in both warehouses: one in three an exit, purchases carry a number.
    int linea = 0;
    banco::Lote enc = encabezados_movimiento(c);
    banco::Lote det = lineas_movimiento(c);
    for (int h = 1; h <= m.encabezados; ++h) {
        const int signo = h % 3 == 0 ? -1 : 1;
        enc.agregar({h, almacenes[h % 2], signo, kInicio.addDays(h * 730 / m.encabezados),
                     signo > 0 ? QVariant(QString::number(h)) : QVariant(), h % 20 == 0 ? 0 : -1, 1});
    }
    enc.vaciar();
    for (int h = 1; h <= m.encabezados; ++h) {
        const int a = h % 2;
        const int signo = h % 3 == 0 ? -1 : 1;
        for (int r = 0; r < m.renglones; ++r, ++linea) {
            const int art = (linea * 7 + r) % m.articulos;
            det.agregar({h, almacenes[a], signo, codigo(art), QStringLiteral("x"), 1 + r % 4, 5 + art % 9,
                         primera_ubicacion + a * 3 + r % 3});
        }
    }
    enc.vaciar();
    det.vaciar();
    if (banco::ventas_variadas()) agregar_variadas(c, m, almacenes, primera_ubicacion, m.encabezados);
    t.confirmar();
    crear_disparadores_saldos(c);
    banco::refrescar_estadisticas(c, {"articulos", "enc_mov_inv", "det_mov_inv", "ubicacion", "alm_art"});
}

void volcar_conteo(const QString& nombre, const std::vector<FilaAjuste>& filas) {
    QFile volcado;
    if (!banco::abrir_volcado(volcado, nombre)) return;
    for (const FilaAjuste& x : filas)
        volcado.write(QStringLiteral("%1|%2|%3|%4|%5|%6|%7\n")
                          .arg(x.codigo, x.descripcion, banco::bits_doble(x.entradas), banco::bits_doble(x.salidas),
                               banco::bits_doble(x.existencia), banco::bits_doble(x.ajuste), banco::bits_doble(x.precio))
                          .toUtf8());
}

// The raw floor: the confirmed movement lines with their headers on or before `fecha` (in one
// warehouse when given), summed per article and the columns `por`; and the articles; each value read.
double suelo(Conexion& c, const QDate& fecha, const QString& por = {}, int almacen = 0) {
    return banco::medir_mediana_ms([&] {
        QVariantList v{fecha.addDays(1)};
        QString sql = QStringLiteral("SELECT d.mid_cod_art%1, SUM(e.mi_tipo_mov * d.mid_cantidad), SUM(d.mid_precio * d.mid_cantidad) "
                                     "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                     "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_fecha < ? AND e.mi_confirmado <> 0")
                          .arg(por.isEmpty() ? QString() : QStringLiteral(", ") + por);
        if (almacen > 0) {
            sql += QStringLiteral(" AND e.mi_cod_alm = ?");
            v << almacen;
        }
        banco::leer_filas_suelo(c, sql + QStringLiteral(" GROUP BY d.mid_cod_art") + (por.isEmpty() ? QString() : QStringLiteral(", ") + por), v);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion, cod_uni FROM articulos"));
    });
}

// The raw floor of the count sheet: the confirmed lines with their headers on or before `fecha`
// that the stock counts (warehouses not of kind 2, lines at an existing location), their entries,
// exits and entries' value summed per article; and the active stock articles with their units;
// each value read.
double suelo_conteo(Conexion& c, const QDate& fecha) {
    return banco::medir_mediana_ms([&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_cod_art, SUM(CASE WHEN e.mi_tipo_mov = 1 THEN d.mid_cantidad ELSE 0 END), "
                                                  "SUM(CASE WHEN e.mi_tipo_mov = -1 THEN d.mid_cantidad ELSE 0 END), "
                                                  "SUM(CASE WHEN e.mi_tipo_mov = 1 THEN d.mid_precio * d.mid_cantidad END) "
                                                  "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                                                  "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_fecha < ? AND e.mi_confirmado "
                                                  "<> 0 AND e.mi_cod_alm IN (SELECT id_alm FROM alm_art WHERE tipo_alm <> 2) AND "
                                                  "d.mid_id_ubicacion IN (SELECT id_ubicacion FROM ubicacion) GROUP BY d.mid_cod_art"),
                                   {fecha.addDays(1)});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codigo, a.descripcion, u.uni_des FROM articulos a LEFT JOIN unidad u ON "
                                                  "a.cod_uni = u.uni_id WHERE a.tipoart = ? AND a.inactivo = 0"),
                                   {QStringLiteral("Inventario")});
    });
}

// The adjustment over a history: the day it is saved and counted, and its ten articles.
const QDate kDiaAjuste(2026, 7, 15);
constexpr int kArticulosAjuste = 10;
constexpr int kAjustes = 20;

// A company's history of `lineas` movement lines of the adjustment's articles, loaded as a routine
// of the program loads movements (the balance triggers present): ten lines a header, every third
// an exit, whole quantities at whole prices, over the 30 months before the adjustment's month
// (from `meses_despues` months later).
void cargar_historia(Conexion& c, int lineas, int almacen, int ubicacion, int meses_despues = 0) {
    Transaccion t(c);
    const int movimientos = std::max(1, lineas / kArticulosAjuste);
    const QDate desde = QDate(kDiaAjuste.year(), kDiaAjuste.month(), 1).addMonths(-31 + meses_despues);
    banco::Lote enc = encabezados_movimiento(c);
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                      "mid_precio, mid_id_ubicacion, mid_precio_prom) VALUES "),
                    9, 1000);
    for (int h = 1; h <= movimientos; ++h) {
        const int signo = h % 3 == 0 ? -1 : 1;
        enc.agregar({h, almacen, signo, desde.addDays(int(qint64(h) * 900 / movimientos)), signo > 0 ? QVariant(QString::number(h)) : QVariant(),
                     -1, 1});
    }
    enc.vaciar();
    for (int h = 1; h <= movimientos; ++h)
        for (int l = 0; l < kArticulosAjuste; ++l)
            det.agregar({h, almacen, h % 3 == 0 ? -1 : 1, codigo(l), QStringLiteral("x"), 1 + (h + l) % 4, 5 + (h + l) % 9, ubicacion,
                         8 + (h + l) % 3});
    det.vaciar();
    t.confirmar();
}

// The count of the adjustment's articles: one in two counted 3 over the system at the whole cost
// its count file gave, the others 2 under it (exits at their average entry cost).
std::vector<FilaAjuste> filas_ajuste() {
    std::vector<FilaAjuste> r;
    for (int i = 0; i < kArticulosAjuste; ++i) {
        FilaAjuste f;
        f.codigo = codigo(i);
        f.descripcion = QStringLiteral("PRODUCTO %1").arg(i);
        f.entradas = 100;
        f.salidas = -50;
        f.ajuste = i % 2 ? 3 : -2;
        f.existencia = 50 + f.ajuste;
        if (f.ajuste > 0) f.costo_importado = 6 + i;
        r.push_back(f);
    }
    return r;
}

// The floor of one adjustment over the balances, in one transaction: its articles' stock at the
// day over the months built and the lines since (as a document's floor reads them), each line's
// average entry cost over the same months and the entries since, the entry and exit headers with
// every column the engine writes, their lines, each article's stored stock and average; the rows
// it wrote removed afterwards, untimed.
double suelo_ajuste(Conexion& c, int almacen, int ubicacion) {
    QStringList marcas;
    QVariantList codigos;
    for (int i = 0; i < kArticulosAjuste; ++i) {
        marcas << QStringLiteral("?");
        codigos << codigo(i);
    }
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
    const int tope = a_entero(rs.campo(0));
    rs.cerrar();
    const QVariant nulo;
    const QString vacio = QStringLiteral("");
    const QDate corte(kDiaAjuste.year(), kDiaAjuste.month(), 1);
    const double ms = banco::medir_ms([&] {
        Transaccion t(c);
        QHash<QString, double> existencias, costos;
        banco::leer_sobre_saldos(c, kDiaAjuste, hoy(), marcas, codigos, existencias, costos);
        int id = tope;
        for (const int signo : {1, -1}) {
            ++id;
            c.ejecutar(banco::insercion_encabezados_movimiento() + u'(' + QStringList(37, QStringLiteral("?")).join(u',') + u')',
                       {id, almacen, signo, kDiaAjuste, 7, nulo, nulo, nulo, nulo, nulo, nulo, QStringLiteral("Ajuste de Inventario"), nulo,
                        nulo, -1, nulo, nulo, 0, 1, 0, 1, nulo, nulo, nulo, vacio, vacio, nulo, vacio, nulo, 0, 0, vacio, vacio, vacio,
                        vacio, vacio, 0});
            for (int i = 0; i < kArticulosAjuste; ++i) {
                if ((i % 2 ? 1 : -1) != signo) continue;
                // (the entries since: on SQLite, as the program reaches them, from the lowest header
                // number of those days)
                QVariantList v{codigo(i), corte};
                if (c.es_sqlite()) v << corte << hoy().addDays(1);
                v << corte << hoy().addDays(1) << codigo(i);
                Recordset p;
                p.abrir(c, QStringLiteral("SELECT SUM(x.v), SUM(x.q) FROM (SELECT s.si_valor_entradas AS v, s.si_cant_entradas AS q "
                                          "FROM saldo_inv s WHERE s.si_cod_art = ? AND s.si_desde < ? AND s.si_confirmado = -1 "
                                          "UNION ALL SELECT d.mid_precio * d.mid_cantidad, d.mid_cantidad FROM %1 "
                                          "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cod_art = ? AND d.mid_tipo_mov = 1 "
                                          "AND e.mi_confirmado = -1%2) x")
                                .arg(c.es_sqlite() ? QStringLiteral("(SELECT MIN(mi_id + 0) AS cota FROM enc_mov_inv WHERE mi_fecha >= ? "
                                                                    "AND mi_fecha < ?) k CROSS JOIN det_mov_inv d INNER JOIN enc_mov_inv e "
                                                                    "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                                                    "AND e.mi_tipo_mov = d.mid_tipo_mov")
                                                   : QStringLiteral("enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id "
                                                                    "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov"),
                                     c.es_sqlite() ? QStringLiteral(" AND d.mid_id_mov >= k.cota") : QString()),
                        v);
                const double precio = cociente_de_sumas(c, p.campo(0), p.campo(1));
                p.cerrar();
                const double cantidad = std::abs(i % 2 ? 3.0 : -2.0);
                c.ejecutar(banco::insercion_lineas_movimiento() + u'(' + QStringList(25, QStringLiteral("?")).join(u',') + u')',
                           {id, almacen, codigo(i), QStringLiteral("x"), nulo, cantidad, precio, ubicacion, costos.value(codigo(i)), vacio,
                            nulo, 0, nulo, cantidad, 0.0, 0.0, 0.0, 53.0, 50.0, 0, 0, 0, 0.0, signo, vacio});
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                           {existencias.value(codigo(i)) + signo * cantidad, costos.value(codigo(i)), codigo(i)});
            }
        }
        t.confirmar();
    });
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {tope});
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {tope});
    t.confirmar();
    return ms;
}

// How the stock is asked around a load: the lines the ask before it reads begin `meses_despues`
// months after the load's first, and with `lista` every article's stock at the date is asked
// instead of one article's.
struct Preguntas {
    int meses_despues = 0;
    bool lista = false;
};

// One adjustment of ten articles saved after a load of `lineas` movement lines whose months the
// load's own routine balanced, beside that build, the first stock queries and the floor, noted in
// `crecimientos`.
void ajuste_sobre_historia(Conexion& c, const char* be, int lineas, int almacen, const Preguntas& p, banco::Crecimientos& crecimientos) {
    const auto preguntar = [&](int i) {
        if (!p.lista) {
            existencia_articulo_a_fecha(codigo(i), kDiaAjuste);
            return;
        }
        FiltroExistencias f;
        f.fecha = kDiaAjuste;
        existencias_a_fecha(f);
    };
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT MIN(id_ubicacion) FROM ubicacion WHERE id_almacen = ?"), {almacen});
    const int ubicacion = a_entero(rs.campo(0));
    rs.cerrar();
    banco::imprimir_antes_de_la_carga(
        c, be, [&] { banco::vaciar_movimientos(c); },
        [&] {
            cargar_historia(c, banco::kRenglonesAntesDeLaCarga, almacen, ubicacion, p.meses_despues);
            completar_saldos_inventario();
        },
        [&] { preguntar(0); });
    rs.abrir(c, QStringLiteral("SELECT descripcion FROM ubicacion WHERE id_ubicacion = ?"), {ubicacion});
    const QString descripcion_ubicacion = rs.texto(QStringLiteral("descripcion"));
    rs.cerrar();
    fijar_reloj(QDateTime(kDiaAjuste.addDays(5), QTime(12, 0)));
    banco::imprimir(be, qPrintable(QStringLiteral("cargar %1 renglones").arg(lineas)),
                    banco::medir_ms([&] { cargar_historia(c, lineas, almacen, ubicacion); }));
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv"});
    banco::imprimir(be, "  saldos de sus meses tras la carga", banco::medir_ms([] { completar_saldos_inventario(); }));
    banco::imprimir_primeras_tras_la_carga(
        be, p.lista ? "  existencias de todos los artículos a fecha, la primera tras la carga" : "  existencia a fecha, la primera tras la carga",
        preguntar);
    // (the same rows read by plain SQL, its statement prepared, once the process has walked 64 MB
    // and again at once: what any read pays on emptied caches beside a read on warm ones, read
    // beside the program's first ask and its second)
    const CoberturaSaldos cob = saldos_inventario_construidos(kDiaAjuste);
    const QString sql_suelo = banco::existencia_articulo_suelo_sql(c);
    const auto suelo_articulo = [&](int i) {
        return banco::medir_ms([&] {
            banco::leer_filas_suelo(c, sql_suelo, banco::existencia_articulo_suelo_valores(c, cob.inicio, cob.corte, kDiaAjuste, codigo(i)));
        });
    };
    suelo_articulo(4);
    banco::recorrer_memoria();
    const double suelo_frio = suelo_articulo(5);
    const double suelo_tibio = suelo_articulo(6);
    banco::imprimir_us(be, "  SELECT simple de la misma lectura, tras recorrer 64 MB", suelo_frio);
    banco::imprimir_us(be, "    y el siguiente", suelo_tibio);
    std::printf("%-8s     el SELECT simple tras recorrer 64 MB: %.2f veces el siguiente\n", be, suelo_tibio > 0 ? suelo_frio / suelo_tibio : 0.0);
    const std::vector<FilaAjuste> filas = filas_ajuste();
    banco::vaciar_registro(c);
    int fallos = 0;
    const double programa = banco::medir_ms([&] {
        for (int k = 0; k < kAjustes; ++k)
            if (procesar_ajuste_movimientos(filas, 7, almacen, descripcion_ubicacion, kDiaAjuste, hoy()).entrada <= 0) ++fallos;
    });
    if (fallos) std::printf("%-8s %d ajustes sin su entrada\n", be, fallos);
    const QString que = QStringLiteral("guardar un ajuste de %1 artículos").arg(kArticulosAjuste);
    banco::imprimir(be, qPrintable(QStringLiteral("%1 sobre %2 renglones").arg(que).arg(lineas)), programa / kAjustes);
    banco::imprimir_huellas(c, be,
                            {"SELECT d.mid_cod_art, d.mid_cantidad, d.mid_precio, d.mid_precio_prom, d.mid_tipo_mov FROM det_mov_inv d "
                             "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_comentario = "
                             "'Ajuste de Inventario' ORDER BY d.mid_id",
                             "SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo"});
    double suelo = 0;
    for (int k = 0; k < kAjustes; ++k) suelo += suelo_ajuste(c, almacen, ubicacion);
    banco::imprimir_suelo(be, suelo / kAjustes);
    crecimientos.anotar(be, que, lineas, programa / kAjustes, suelo / kAjustes);
    fijar_reloj(std::nullopt);
}

void medir(Conexion& c, const char* be, const Medida& m, int historia, const Preguntas& p) {
    int almacenes[2] = {};
    banco::imprimir(be, "carga de la empresa", banco::medir_ms([&] { preparar(c, m, almacenes); }));
    std::printf("%-8s %d artículos, %d encabezados de %d renglones\n", be, m.articulos, m.encabezados, m.renglones);
    FiltroAjuste f;
    f.fecha = kInicio.addDays(800);
    f.incluir_sin_movimientos = true;
    size_t filas = 0;
    banco::imprimir(be, "hoja de conteo, todos los artículos",
                    banco::medir_mediana_ms([&] { filas = cargar_ajuste_movimientos(f, f.fecha).size(); }));
    volcar_conteo(QStringLiteral("%1.conteo%2").arg(QLatin1String(be)).arg(m.encabezados), cargar_ajuste_movimientos(f, f.fecha));
    {
        // (a count up to an earlier day, its costs as of the later one; and the articles that moved, or went negative)
        FiltroAjuste g = f;
        g.fecha = kInicio.addDays(400);
        g.incluir_sin_movimientos = false;
        volcar_conteo(QStringLiteral("%1.conteo_antes%2").arg(QLatin1String(be)).arg(m.encabezados), cargar_ajuste_movimientos(g, f.fecha));
        g.solo_negativos = true;
        volcar_conteo(QStringLiteral("%1.conteo_negativos%2").arg(QLatin1String(be)).arg(m.encabezados), cargar_ajuste_movimientos(g, f.fecha));
    }
    banco::imprimir_suelo(be, suelo_conteo(c, f.fecha));
    banco::imprimir(be, "    (suelo anterior: sin almacenes, ubicaciones ni entradas aparte)", suelo(c, f.fecha));
    banco::imprimir_suelo_sin_valores(be, [&] { return suelo(c, f.fecha); });
    f.almacen = almacenes[0];
    banco::imprimir(be, "hoja de conteo, un almacén", banco::medir_mediana_ms([&] { cargar_ajuste_movimientos(f, f.fecha); }));
    volcar_conteo(QStringLiteral("%1.conteo_almacen%2").arg(QLatin1String(be)).arg(m.encabezados), cargar_ajuste_movimientos(f, f.fecha));
    // (the average entry costs are those of every warehouse: the other warehouses' entries too)
    const auto suelo_almacen = [&] {
        return suelo(c, f.fecha, {}, f.almacen) + banco::medir_mediana_ms([&] {
                   banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_cod_art, SUM(d.mid_precio * d.mid_cantidad), SUM(d.mid_cantidad) "
                                                             "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND "
                                                             "e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE "
                                                             "e.mi_tipo_mov = 1 AND e.mi_cod_alm <> ? AND e.mi_fecha < ? GROUP BY d.mid_cod_art"),
                                           {f.almacen, f.fecha.addDays(1)});
               });
    };
    banco::imprimir_suelo(be, suelo_almacen());
    banco::imprimir_suelo_sin_valores(be, suelo_almacen);
    FiltroVerificacion v;
    v.fecha = f.fecha;
    v.grupo = QStringLiteral("001");
    size_t lineas = 0;
    banco::imprimir(be, "verificación de 1.000 artículos", banco::medir_mediana_ms([&] { lineas = verificar_almacenes(v).size(); }));
    if (QFile volcado; banco::abrir_volcado(volcado, QStringLiteral("%1.verificacion%2").arg(QLatin1String(be)).arg(m.encabezados)))
        for (const LineaVerificacion& l : verificar_almacenes(v))
            volcado.write(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10\n")
                              .arg(l.mid_id)
                              .arg(l.fecha.toString(Qt::ISODate), l.codigo, l.descripcion, banco::bits_doble(l.cantidad),
                                   banco::bits_doble(l.existencia), banco::bits_doble(l.precio), banco::bits_doble(l.costo),
                                   banco::bits_doble(l.entrada))
                              .arg(l.documento)
                              .toUtf8());
    // The verification reads every line of the group's articles in the order of its pass (article,
    // date, entries first, movement, line), and the group's articles with a confirmed line at a
    // location, in code order. On MariaDB the date, quantity and price come as the server's text,
    // as the verification reads them (`tipados`: read typed through the driver, the former floor).
    const auto lineas_grupo = [&](bool ordenadas, bool tipados = false) {
        const bool texto = ordenadas && !tipados && c.es_mysql();
        banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_cod_art, %1, e.mi_tipo_doc, e.mi_nro_fc, d.mid_id, "
                                                  "%2 FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                                  "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
                                                  "e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN articulos a ON a.codigo = "
                                                  "d.mid_cod_art WHERE a.gruart = ?")
                                       .arg(texto ? QStringLiteral("CAST(e.mi_fecha AS CHAR(64))") : QStringLiteral("e.mi_fecha"),
                                            !ordenadas ? QStringLiteral("d.mid_cantidad, d.mid_precio")
                                            : texto    ? QStringLiteral("CAST(d.mid_cantidad * e.mi_tipo_mov AS CHAR(64)), "
                                                                        "CAST(d.mid_precio AS CHAR(64)), e.mi_prod")
                                                       : QStringLiteral("d.mid_cantidad * e.mi_tipo_mov, d.mid_precio, e.mi_prod")) +
                                   (ordenadas ? QStringLiteral(" ORDER BY d.mid_cod_art, e.mi_fecha, e.mi_tipo_mov DESC, e.mi_id, d.mid_id")
                                              : QString()),
                                {v.grupo});
    };
    const auto suelo_verificacion = [&](bool tipados = false) {
        return banco::medir_mediana_ms([&] {
            lineas_grupo(true, tipados);
            banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codigo, a.descripcion FROM articulos a WHERE EXISTS (SELECT 1 "
                                                      "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND "
                                                      "e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN "
                                                      "ubicacion u ON d.mid_id_ubicacion = u.id_ubicacion WHERE d.mid_cod_art = "
                                                      "a.codigo AND e.mi_confirmado = ?) AND a.gruart = ? ORDER BY a.codigo"),
                                    {sesion().dialecto_verdadero, v.grupo});
        });
    };
    banco::imprimir_suelo(be, suelo_verificacion());
    banco::imprimir_suelo_sin_valores(be, [&] { return suelo_verificacion(); });
    if (c.es_mysql())
        banco::imprimir(be, "    suelo anterior: la fecha y las cifras leídas con su tipo", suelo_verificacion(true));
    banco::imprimir(be, "  old floor: the lines unordered, the articles unchecked (not the floor)", banco::suelo_sin_valores_ms([&] {
                        return banco::medir_mediana_ms([&] {
                            lineas_grupo(false);
                            banco::leer_filas(c, QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE gruart = ?"), {v.grupo});
                        });
                    }));
    FiltroUbicacion u;
    u.fecha = f.fecha;
    size_t articulos = 0;
    std::vector<ArticuloUbicaciones> por_ubicacion;
    banco::imprimir(be, "existencia por ubicación, todos", banco::medir_mediana_ms([&] {
                        por_ubicacion = existencias_por_ubicacion(u);
                        articulos = por_ubicacion.size();
                    }));
    banco::imprimir_suelo(be, suelo(c, u.fecha, QStringLiteral("d.mid_cod_alm, d.mid_id_ubicacion")));
    banco::imprimir_suelo_sin_valores(be, [&] { return suelo(c, u.fecha, QStringLiteral("d.mid_cod_alm, d.mid_id_ubicacion")); });
    if (QFile volcado; banco::abrir_volcado(volcado, QStringLiteral("%1.ubicacion%2").arg(QLatin1String(be)).arg(m.encabezados)))
        for (const ArticuloUbicaciones& a : por_ubicacion) {
            volcado.write((a.codigo + u'|' + a.descripcion + u'\n').toUtf8());
            for (const ExistenciaUbicacion& x : a.filas)
                volcado.write(QStringLiteral("  %1|%2|%3|%4|%5|%6|%7|%8\n")
                                  .arg(x.almacen)
                                  .arg(x.desc_almacen)
                                  .arg(x.ubicacion)
                                  .arg(x.pasillo, x.estante, x.repisa, x.desc_ubicacion, banco::bits_doble(x.existencia))
                                  .toUtf8());
        }
    std::printf("%-8s filas de conteo %zu, líneas verificadas %zu, artículos por ubicación %zu\n", be, filas, lineas, articulos);
    // (over a history of a hundred times fewer lines, then of those asked: an adjustment's cost
    // must not grow with it)
    if (historia > 0) {
        banco::Crecimientos crecimientos;
        for (const int h : {std::max(10, historia / 100), historia}) ajuste_sobre_historia(c, be, h, almacenes[0], p, crecimientos);
        crecimientos.imprimir();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    instalar_motor_inventario();
    Medida m;
    if (argc > 1) m.articulos = std::max(1000, std::atoi(argv[1]));
    if (argc > 2) m.encabezados = std::max(1, std::atoi(argv[2]));
    if (argc > 3) m.renglones = std::clamp(std::atoi(argv[3]), 1, 40);
    const int historia = argc > 4 ? std::max(0, std::atoi(argv[4])) : 0;
    Preguntas p;
    if (argc > 5) p.meses_despues = std::clamp(std::atoi(argv[5]), 0, 12);
    p.lista = argc > 6 && qstrcmp(argv[6], "lista") == 0;
    // at ten times fewer headers first, so a cost that grows faster than the work shows
    for (const int d : {10, 1}) {
        Medida n = m;
        n.encabezados = std::max(1, m.encabezados / d);
        banco::en_cada_base(sesion().conexion, QStringLiteral("ajuste"), [&](const char* be) { medir(sesion().conexion, be, n, d == 1 ? historia : 0, p); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
