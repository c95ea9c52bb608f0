// Production postings over a company's history: a continuous production's daily record of ten
// materials in two warehouses, a derived run of three derived articles, a production by yields
// of two raw materials into three derived articles and a run's adjustment of ten materials, each
// kind posted `documents` times one after another over a history of H/100
// and then H movement lines whose months are balanced (the load's lines keep them as they are
// written), beside its raw SQL floor: per document, its articles' stock at its date and
// today with their latest priced entry read over the balances and the lines since in one
// statement, its headers and lines written, each entry valued (its article's stock before it read
// the same way, its price and average and its article's average set) and its articles' stock and
// average stored, committed (on SQLite the daily record's and the production by yields' floors
// carry their articles' figures from one document to the next while the file's data version
// holds, as the program's runs of those kinds do; the floor that reads them again for each
// document is printed beside as the former one). Then the
// same documents posted again with the balances dropped (every line read, as before the balances
// were read): the rows written must be the same (their md5, MORVEL_BENCH_HUELLA=1). And what a
// production order's exits took of each of its ten material lines (the order window's lines),
// over the same histories, beside its floor and the former read through each material's lines.
// And the continuous production's cost update ("Actualizar" of its window) over the balances
// beside its floor and with the balances dropped, the average written the same both ways.
//   bench_documentos_produccion [history lines] [documents]   (default 100000 20)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "historia_movimientos.h"
#include "empresa_banco.h"
#include "suelo_saldos.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/db/mantenimiento.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/db/recordset.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_de_renglones.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "production/ajuste_produccion.h"
#include "production/orden_produccion.h"
#include "production/continuous/produccion_continua.h"
#include "production/derived/produccion_por.h"
#include "production/produccion_derivada.h"
#include "production/produccion_diaria.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace morvel;

namespace {

const QDate kDia(2026, 5, 20);
constexpr int kMateriales = 10;
constexpr int kDerivados = 3;
// (the floors' rows are numbered from here, and deleted after each floor)
constexpr int kSuelo = 900000;

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

QString material(int i) { return QStringLiteral("M%1").arg(i); }
QString derivado(int i) { return QStringLiteral("D%1").arg(i); }
// The articles of the history: the product, the materials and the derived ones.
QStringList articulos() {
    QStringList r{QStringLiteral("PT")};
    for (int i = 0; i < kMateriales; ++i) r << material(i);
    for (int i = 0; i < kDerivados; ++i) r << derivado(i);
    return r;
}

void preparar(Conexion& c) {
    banco::crear_empresa_banco(c);
    instalar_motor_inventario();
    Transaccion t(c);
    banco::planta_banco(c, {QStringLiteral("Planta"), QStringLiteral("Depósito")});
    int id = 1;
    for (const QString& a : articulos())
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) VALUES (?, ?, 'Inventario', 10, ?, 1, 1)"),
                   {a, QStringLiteral("Artículo ") + a, id++});
    c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, enc_obser, "
                              "enc_lote, enc_batch, enc_total, enc_alm, enc_der) VALUES (1, 'PT', 1, 10, 1, 1, 0, 'Receta', 1, 0, 10, 0, 0)"));
    for (int i = 0; i < kMateriales; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (1, ?, 'x', 1, 1)"),
                   {material(i)});
    // The order whose material lines the window shows.
    c.ejecutar(QStringLiteral("INSERT INTO orden_prod (op_id, op_seg, op_fecha, op_fin, op_hora, op_tipo, op_cant, op_batch, op_trab, "
                              "op_alm, op_obser, op_art, op_status, op_esbatch) VALUES (1, 1, ?, ?, '08:00:00', 'OP', 100, 1, 1, 1, '', "
                              "'PT', 'PENDIENTE', 0)"),
               {kDia, kDia});
    for (int i = 0; i < kMateriales; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_uni, ren_cant, ren_cant_com, enc_cant) VALUES (1, ?, 'x', 1, 10, 1, 1)"),
                   {material(i)});
    t.confirmar();
}

// A history of `lineas` movement lines of the documents' articles, written directly: entries and
// exits of whole quantities in both warehouses spread over the 30 months before the documents'
// month, 10 lines a movement, numbered from 1; then the balances the first stock query prepares
// timed (the load's lines keep their months' balances as they are written: it builds none).
void cargar_historia(Conexion& c, int lineas) {
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
    descartar_saldos_inventario();
    const QStringList codigos = articulos();
    const QDate desde = QDate(kDia.year(), kDia.month(), 1).addMonths(-31);
    // (every other movement in the second warehouse)
    banco::escribir_historia(
        c, lineas,
        [&](int m, int movimientos) {
            return banco::MovimientoHistoria{1 + m % 2, desde.addDays(int(qint64(m) * 30 * 30 / movimientos)), 2};
        },
        [&](int m, int l) { return std::pair{codigos[(m + l) % codigos.size()], 5 + (m + l) % 4}; });
    for (const QString& a : codigos) actualizar_existencia_articulo(a);
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv"});
    banco::imprimir(c.es_sqlite() ? "sqlite" : "mariadb", qPrintable(QStringLiteral("saldos de los meses tras cargar %1 renglones").arg(lineas)),
                    banco::medir_ms([] { preparar_saldos_inventario(kDia); }));
}

// The production entries the documents hang from (a continuous production, and one run for each
// adjustment), written directly: `n` runs of the product numbered from `desde`.
void entradas(Conexion& c, int desde, int n) {
    Transaccion t(c);
    for (int i = 0; i < n; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_comentario, mi_confirmado, mi_prod, "
                                  "mi_batch, mi_id_trab) VALUES (?, 1, 1, ?, 'corrida', -1, -1, 1, 1)"),
                   {desde + i, kDia.addDays(-1)});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                  "mid_precio, mid_precio_prom, mid_id_ubicacion, mid_producido) VALUES (?, 1, 1, 'PT', 'x', 5, 12, 12, 1, 5)"),
                   {desde + i});
    }
    // The order's first runs: their entries and the exits of its materials (from the second warehouse).
    for (int i = 0; i < 5; ++i) {
        const int entrada = desde + i;
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_op = 1 WHERE mi_id = ? AND mi_cod_alm = 1 AND mi_tipo_mov = 1"), {entrada});
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_comentario, mi_confirmado, mi_prod, "
                                  "mi_nro_op, mi_id_rel, mi_cod_alm_rel, mi_mov) VALUES (?, 2, -1, ?, 'consumo', -1, -1, 1, ?, 1, 5)"),
                   {entrada, kDia.addDays(-1), entrada});
        for (int m = 0; m < kMateriales; ++m)
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                      "mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES (?, 2, -1, ?, 'x', ?, 10, 10, 2)"),
                       {entrada, material(m), 1 + m % 3});
    }
    t.confirmar();
}

// The raw floor of the order's material lines with what its exits took of each: its lines, then
// the order's movement lines of those articles as the stock counts them (confirmed, up to today,
// each with its warehouse and location; the window's day is the computer's), from the order's
// headers, grouped by article.
void suelo_tomado(Conexion& c) {
    banco::leer_filas_valores(c, QStringLiteral("SELECT r.ren_id, r.ren_art, r.ren_des, r.ren_uni, r.ren_cant, r.ren_cant_com, r.enc_cant, "
                                                "(SELECT COUNT(*) FROM enccomponente f WHERE f.enc_art = r.ren_art), u.uni_des FROM ren_op r "
                                                "LEFT JOIN unidad u ON u.uni_id = r.ren_uni WHERE r.ren_op = 1 ORDER BY r.ren_id"));
    const QString junta = c.es_sqlite() ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
    banco::leer_filas_valores(
        c, QStringLiteral("SELECT d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad), SUM(CASE WHEN d.mid_cantidad <> FLOOR(d.mid_cantidad) "
                          "THEN 1 ELSE 0 END), SUM(ABS(e.mi_tipo_mov * d.mid_cantidad)) FROM enc_mov_inv e") +
               junta + QStringLiteral("det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov") +
               junta + QStringLiteral("alm_art c ON c.id_alm = e.mi_cod_alm") + junta +
               QStringLiteral("ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_nro_op = 1 AND e.mi_fecha < ? AND e.mi_confirmado = -1 "
                              "GROUP BY d.mid_cod_art"),
        {QDate::currentDate().addDays(1)});
}

// The order's material lines as the window reads them, beside their floor and the former read of
// what was taken through each material's lines, noted in `crecimientos`; the figures must be those
// of that read.
void medir_tomado(Conexion& c, const char* nombre, int h, banco::Crecimientos& crecimientos) {
    // (the former read walks each material's whole history: timed apart, so that neither the
    // read nor its floor runs just after it, on processor caches it emptied)
    const std::vector<double> t = banco::medianas_ms(7, {[] { renglones_orden(1); }, [&] { suelo_tomado(c); }});
    const std::vector<double> anterior = banco::medianas_ms(
        7, {[] { existencias_de_renglones(QStringLiteral("ren_op r"), QStringLiteral("ren_id"), QStringLiteral("ren_art"),
                                          QStringLiteral("r.ren_op = ?"), {1}, QDate::currentDate(), 1); }});
    // (in microseconds: a read of well under a millisecond, whose tenths would hide how it grows)
    banco::imprimir_us(nombre, qPrintable(QStringLiteral("líneas de la orden con lo tomado, sobre %1 renglones").arg(h)), t[0]);
    banco::imprimir_suelo(nombre, t[1], true);
    crecimientos.anotar(nombre, QStringLiteral("líneas de la orden con lo tomado"), h, t[0], t[1], true);
    banco::imprimir(nombre, "    lo tomado por las líneas de cada material (la lectura anterior)", anterior[0]);
    const std::map<int, double> antes = existencias_de_renglones(QStringLiteral("ren_op r"), QStringLiteral("ren_id"), QStringLiteral("ren_art"),
                                                                 QStringLiteral("r.ren_op = ?"), {1}, QDate::currentDate(), 1);
    for (const RenglonOrden& r : renglones_orden(1)) {
        const auto i = antes.find(r.ren_id);
        if (i == antes.end() || std::abs(i->second) != r.usado) std::fprintf(stderr, "tomado incorrecto: %s\n", qPrintable(r.ren_art));
    }
}

RegistroDiario registro(int continua) {
    RegistroDiario r;
    r.fecha = kDia;
    r.trabajador = 1;
    r.dpto = 1;
    r.tarea = 1;
    r.continua_id = continua;
    r.continua_almacen = 1;
    for (int i = 0; i < kMateriales; ++i)
        r.componentes.push_back({material(i), QStringLiteral("x"), double(1 + i % 3), 0, false, 1 + i % 2});
    return r;
}

ProduccionDiaria derivada() {
    ProduccionDiaria p;
    p.derivados = true;
    p.almacen = 1;
    p.fecha = kDia;
    p.trabajador = 1;
    p.dpto = 1;
    p.tarea = 1;
    p.codigo = QStringLiteral("PT");
    p.descripcion = QStringLiteral("x");
    // (the product's shares of the derived ones, 1, 2 and 3, whole as their quantities)
    p.producido = 6;
    p.cantidad_real = 6;
    for (int i = 0; i < kDerivados; ++i) p.materiales.push_back({derivado(i), QStringLiteral("x"), double(1 + i), 1});
    return p;
}

// Two raw materials (the product and the first material), each split into the three derived ones.
ProduccionPor por_rendimientos() {
    ProduccionPor p;
    p.fecha = kDia;
    p.trabajador = 1;
    p.dpto = 1;
    p.tarea = 1;
    for (const QString& crudo : {QStringLiteral("PT"), material(0)}) {
        p.renglones.push_back({crudo, QStringLiteral("x"), 1, 6, 6, 9});
        for (int i = 0; i < kDerivados; ++i)
            p.derivados.push_back({0, 0, crudo, derivado(i), QStringLiteral("x"), 0, double(1 + i), 1, 100.0 * (1 + i) / 6});
    }
    return p;
}

AjusteProduccion ajuste(int entrada) {
    AjusteProduccion a;
    a.entrada = entrada;
    a.almacen = 1;
    a.batch = 1;
    a.fecha = kDia;
    a.trabajador = 1;
    a.dpto = 1;
    a.tarea = 1;
    a.observacion = QStringLiteral("ajuste");
    for (int i = 0; i < kMateriales; ++i) a.materiales.push_back({material(i), QStringLiteral("x"), double(1 + i % 3), 1 + i % 2});
    return a;
}

// The raw stock before a movement of one article in a warehouse over the balances: its months'
// balances, its lines since the cut up to the movement's day (the documents') from the headers of
// those days and those of the day after the movement, each line with its location, in one statement.
void suelo_antes_de_movimiento(Conexion& c, const QString& codigo, int almacen, int mi_id, const QDate& dia = kDia) {
    const QDate corte(dia.year(), dia.month(), 1);
    const QString junta = c.es_sqlite() ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
    const QString lineas = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM enc_mov_inv e") + junta +
                           QStringLiteral("det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = "
                                          "e.mi_tipo_mov") +
                           junta + QStringLiteral("ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE ");
    banco::leer_filas_valores(
        c,
        QStringLiteral("SELECT SUM(s.si_cantidad) FROM saldo_inv s INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE "
                       "s.si_cod_art = ? AND s.si_desde < ? AND s.si_confirmado <> 0 AND s.si_cod_alm = ? UNION ALL ") +
            lineas + QStringLiteral("e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cod_art = ? AND e.mi_confirmado <> 0 AND e.mi_cod_alm = ? UNION ALL ") +
            lineas + QStringLiteral("e.mi_fecha = ? AND e.mi_id > ? AND d.mid_cod_art = ? AND e.mi_confirmado <> 0 AND e.mi_cod_alm = ?"),
        {codigo, corte, almacen, corte, dia.addDays(1), codigo, almacen, dia, mi_id, codigo, almacen});
}

// One document's floor, in a transaction that commits: its articles locked (on a server) and read
// over the balances, the movements' series locked and the highest number read, its headers (one
// per warehouse and direction of `lineas`, or one per line with `cabecera_por_linea`) and lines
// written and its articles' stock and average stored; with `valorar` each entry valued
// as the program values a production's entry: its article's stock before it read, the line's
// price and average and the article's average set.
struct LineaSuelo {
    QString codigo;
    int almacen, signo;
    double cantidad;
};
// What the floor carries from one document to the next on SQLite, as the program's one-document
// runs hand their articles' figures on while nothing else has written to the file: the stock and
// latest entry's average of each article read, and the file's data version they hold for.
struct LlevadoSuelo {
    QHash<QString, double> existencias, costos;
    qint64 version = -1;
};
qint64 version_datos(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("PRAGMA data_version"));
    return rs.eof() ? -1 : a_entero_largo(rs.campo(0));
}
// With `llevado` (SQLite) the file's data version is read first and last, as the program's run
// reads it when it takes and when it hands on its figures: while it holds, an article read by an
// earlier document goes on from what that one left, and only the others are read.
void suelo_documento(Conexion& c, int numero, const std::vector<LineaSuelo>& lineas, bool cabecera_por_linea, bool valorar,
                     LlevadoSuelo* llevado = nullptr) {
    Transaccion t(c);
    QStringList marcas, vistos;
    QVariantList codigos;
    for (const LineaSuelo& l : lineas)
        if (!vistos.contains(l.codigo)) {
            vistos << l.codigo;
            marcas << QStringLiteral("?");
            codigos << l.codigo;
        }
    // (on a server the articles locked first, as a posting locks them against another workstation;
    // then, on both, the movements' series locked and the highest number read, as a posting
    // numbers its headers)
    const bool servidor = !c.es_sqlite();
    if (servidor)
        banco::leer_filas_valores(c, QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos WHERE codigo IN (%1) FOR UPDATE")
                                         .arg(marcas.join(QStringLiteral(", "))),
                                  codigos);
    QHash<QString, double> existencias, costos;
    if (llevado && !servidor && version_datos(c) == llevado->version) {
        existencias = llevado->existencias;
        costos = llevado->costos;
    }
    {
        QStringList por_leer;
        QVariantList codigos_por_leer;
        for (const QVariant& v : std::as_const(codigos))
            if (!existencias.contains(v.toString())) {
                por_leer << QStringLiteral("?");
                codigos_por_leer << v;
            }
        if (!por_leer.isEmpty()) banco::leer_sobre_saldos(c, kDia, kDia, por_leer, codigos_por_leer, existencias, costos);
    }
    if (servidor) banco::leer_filas_valores(c, QStringLiteral("SELECT 1 FROM cy_correlativos FOR UPDATE"));
    banco::leer_filas_valores(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv") + QLatin1String(servidor ? " FOR UPDATE" : ""));
    std::vector<std::pair<int, int>> cabeceras;
    for (const LineaSuelo& l : lineas) {
        const auto clave = std::make_pair(l.almacen, l.signo);
        auto i = std::find(cabeceras.begin(), cabeceras.end(), clave);
        if (cabecera_por_linea || i == cabeceras.end()) {
            cabeceras.push_back(clave);
            i = cabeceras.end() - 1;
            const int mov = numero + int(cabeceras.size()) - 1;
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_trab, mi_comentario, "
                                      "mi_confirmado, mi_prod, mi_mov, mi_dpto, mi_tarea) VALUES (?, ?, ?, ?, 1, 'suelo', -1, -1, 5, 1, 1)"),
                       {mov, l.almacen, l.signo, kDia});
        }
        const int mov = numero + int(i - cabeceras.begin());
        const double costo = costos.value(l.codigo, 10.0);
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                  "mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES (?, ?, ?, ?, 'x', ?, ?, ?, ?)"),
                   {mov, l.almacen, l.signo, l.codigo, l.cantidad, costo, costo, l.almacen});
        const int linea = int(c.ultimo_id());
        existencias[l.codigo] += l.signo * l.cantidad;
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                   {existencias.value(l.codigo), costo, l.codigo});
        if (valorar && l.signo == 1) {
            suelo_antes_de_movimiento(c, l.codigo, l.almacen, mov);
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"), {11.0, 11.0, linea});
            c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {11.0, l.codigo});
        }
    }
    if (llevado && !servidor) {
        llevado->existencias = existencias;
        llevado->costos = costos;
        llevado->version = version_datos(c);
    }
    t.confirmar();
}

void borrar_suelo(Conexion& c) {
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov >= ?"), {kSuelo});
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id >= ?"), {kSuelo});
    for (const QString& a : articulos()) actualizar_existencia_articulo(a);
}

// The floors of the four kinds, `n` documents each (ms per document). On SQLite the daily record
// and the production by yields carry their articles' figures from one document to the next as the
// program's runs of those kinds do (`llevados`); `anteriores` takes those two floors as they were,
// each document reading its articles again (0 elsewhere).
// `primero` is the daily record's floor run first after the load, as it was timed before.
struct Suelos {
    std::array<double, 4> llevados{}, anteriores{};
    double primero = 0;
};
Suelos suelos(Conexion& c, int n) {
    std::vector<LineaSuelo> registro, derivados, rendimientos, ajuste;
    for (int i = 0; i < kMateriales; ++i) registro.push_back({material(i), 1 + i % 2, -1, double(1 + i % 3)});
    for (int i = 0; i < kDerivados; ++i) {
        derivados.push_back({QStringLiteral("PT"), 1, -1, double(1 + i)});
        derivados.push_back({derivado(i), 1, 1, double(1 + i)});
    }
    for (const QString& crudo : {QStringLiteral("PT"), material(0)}) {
        rendimientos.push_back({crudo, 1, -1, 6.0});
        for (int i = 0; i < kDerivados; ++i) rendimientos.push_back({derivado(i), 1, 1, double(1 + i)});
    }
    ajuste.push_back({QStringLiteral("PT"), 1, 1, 20.0});
    for (int i = 0; i < kMateriales; ++i) ajuste.push_back({material(i), 1 + i % 2, -1, double(1 + i % 3)});
    Suelos r;
    int numero = kSuelo;
    const auto medir = [&](const std::vector<LineaSuelo>& lineas, bool por_linea, bool valorar, bool llevar) {
        banco::vaciar_registro(c);
        LlevadoSuelo llevado;
        const double ms = banco::medir_ms([&] {
            for (int k = 0; k < n; ++k, numero += 100) suelo_documento(c, numero, lineas, por_linea, valorar, llevar ? &llevado : nullptr);
        });
        borrar_suelo(c);
        return ms / n;
    };
    const bool sqlite = c.es_sqlite();
    // The first documents written after the load split the index pages the load filled (the
    // lines' indexes by article and by movement): the floor that ran first paid those splits, and
    // on SQLite the write-ahead log they filled reached its automatic checkpoint within its
    // documents, while the program's documents come after the floors and find those pages split.
    // The daily record's floor runs once first, untimed for the floor (its lines take no ids), and
    // is printed as the former floor.
    r.primero = banco::sin_gastar_ids(c, "det_mov_inv", [&] { return medir(registro, false, false, sqlite); });
    r.llevados[0] = medir(registro, false, false, sqlite);
    r.llevados[1] = medir(derivados, true, true, false);
    r.llevados[2] = medir(rendimientos, true, false, sqlite);
    r.llevados[3] = medir(ajuste, false, true, false);
    if (sqlite) {
        r.anteriores[0] = medir(registro, false, false, false);
        r.anteriores[2] = medir(rendimientos, true, false, false);
    }
    return r;
}

// The four kinds posted `n` times each (ms per document), numbered runs from `corridas` on; on a
// server `enviadas` takes the statements each kind sent per document.
std::array<double, 4> programa(Conexion& c, int n, int continua, int corridas, std::array<long long, 4>* enviadas = nullptr) {
    std::array<double, 4> r{};
    std::array<long long, 4> antes{};
    const auto contar = [&](int k, bool empieza) {
        if (!enviadas) return;
        const long long ahora = banco::sentencias(c);
        if (empieza) antes[size_t(k)] = ahora;
        else (*enviadas)[size_t(k)] = (ahora - antes[size_t(k)] - 1) / n;
    };
    banco::vaciar_registro(c);
    contar(0, true);
    r[0] = banco::medir_ms([&] {
               for (int k = 0; k < n; ++k) {
                   RegistroDiario d = registro(continua);
                   guardar_registro_diario(d);
               }
           }) / n;
    contar(0, false);
    banco::vaciar_registro(c);
    contar(1, true);
    r[1] = banco::medir_ms([&] {
               for (int k = 0; k < n; ++k) {
                   ProduccionDiaria p = derivada();
                   guardar_produccion_derivados(p);
               }
           }) / n;
    contar(1, false);
    banco::vaciar_registro(c);
    contar(2, true);
    r[2] = banco::medir_ms([&] {
               for (int k = 0; k < n; ++k) {
                   ProduccionPor p = por_rendimientos();
                   guardar_produccion_por(p);
               }
           }) / n;
    contar(2, false);
    banco::vaciar_registro(c);
    contar(3, true);
    r[3] = banco::medir_ms([&] {
               for (int k = 0; k < n; ++k) {
                   AjusteProduccion a = ajuste(corridas + k);
                   guardar_ajuste_produccion(a);
               }
           }) / n;
    contar(3, false);
    return r;
}

// The continuous production's "Actualizar" as its window runs it: the product's cost before the
// production and the line's price and average written, then its costs read again. Gives the
// average written.
double actualizar_continua(int continua, double costo_nuevo) {
    const double a = actualizar_costo_continua(continua, 1, QStringLiteral("PT"), kDia.addDays(-1), 5, costo_nuevo);
    costos_produccion_continua(continua, 1);
    return a;
}

// Its raw floor, each statement committed on its own as the program's: the product's stock before
// the production (the day before the documents) over the balances; the months built and the balance triggers; its latest other
// priced entry since the cut, the balances' latest entries with their movements and the months
// counted, in one statement; the production's line, its price, what its records consumed and its
// indirect costs; the line written; then the line, its price and the consumption read again.
void suelo_actualizar(Conexion& c, int continua, double costo_nuevo) {
    const QDate corte(kDia.year(), kDia.month(), 1);
    suelo_antes_de_movimiento(c, QStringLiteral("PT"), 1, continua, kDia.addDays(-1));
    banco::leer_filas_valores(c, QStringLiteral("SELECT 0, (%1), NULL UNION ALL SELECT 1, NULL, MIN(mi_fecha) FROM enc_mov_inv UNION ALL "
                                                "SELECT 2, NULL, sip_desde FROM saldo_inv_periodo WHERE sip_desde < ?")
                                     .arg(consulta_disparadores_saldos(c)),
                              {corte});
    const QDate inicio = QDate(kDia.year(), kDia.month(), 1).addMonths(-31);
    const QString junta = c.es_sqlite() ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
    banco::leer_filas_valores(
        c,
        QStringLiteral("SELECT 0 AS t, x.f, x.id, x.p, NULL AS m, NULL AS mes FROM (SELECT e.mi_fecha AS f, d.mid_id AS id, d.mid_precio_prom AS p "
                       "FROM enc_mov_inv e") +
            junta +
            QStringLiteral("det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                           "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND e.mi_tipo_mov = 1 AND e.mi_id <> ? AND d.mid_cod_art = 'PT' "
                           "AND d.mid_cantidad > 0 AND d.mid_precio > 0 ORDER BY e.mi_fecha DESC, d.mid_id DESC LIMIT 1) x "
                           "UNION ALL SELECT 1, s.si_ult_fecha, s.si_ult_id, s.si_ult_prom, l.mid_id_mov, s.si_desde FROM saldo_inv s "
                           "LEFT JOIN det_mov_inv l ON l.mid_id = s.si_ult_id WHERE s.si_cod_art = 'PT' AND s.si_desde >= ? AND s.si_desde < ? "
                           "AND s.si_ult_id IS NOT NULL UNION ALL SELECT 2, NULL, COUNT(*), NULL, CASE WHEN NOT EXISTS (SELECT 1 FROM "
                           "enc_mov_inv WHERE mi_fecha < ?) THEN 1 ELSE 0 END, NULL FROM saldo_inv_periodo WHERE sip_desde >= ? AND "
                           "sip_desde < ? ORDER BY 1, 2 DESC, 3 DESC"),
        {corte, kDia, continua, inicio, corte, inicio, inicio, corte});
    const auto costos = [&] {
        banco::leer_filas_valores(c, QStringLiteral("SELECT mid_id, mid_precio FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = 1 "
                                                    "AND mid_tipo_mov = 1"),
                                  {continua});
        banco::leer_filas_valores(c, QStringLiteral("SELECT SUM(CASE WHEN d.mid_precio_prom <> 0 THEN d.mid_precio_prom ELSE d.mid_precio END "
                                                    "* d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                                    "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                                    "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = 1"),
                                  {continua});
    };
    costos();
    banco::leer_filas_valores(c, QStringLiteral("SELECT SUM(m.monto) FROM mov_cif m INNER JOIN articulos a ON a.codigo = m.codart "
                                                "WHERE m.id_mov = ?"),
                              {continua});
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ? / mid_cantidad, mid_precio_prom = ? WHERE mid_id_mov = ? "
                              "AND mid_cod_alm = 1 AND mid_tipo_mov = 1"),
               {costo_nuevo, 12.0, continua});
    costos();
}

// The Actualizar step over the balances beside its floor, and with the balances dropped (every
// line read), each from the production's line as it was; the average written must be the same. The
// step over the balances is noted in `crecimientos` (in microseconds: a step of well under a
// millisecond).
double medir_actualizar(Conexion& c, const char* nombre, int h, int continua, bool sobre_saldos, banco::Crecimientos& crecimientos) {
    const double n = costos_produccion_continua(continua, 1).costo_nuevo;
    const auto como_estaba = [&] {
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 12, mid_precio_prom = 12 WHERE mid_id_mov = ? AND mid_cod_alm = 1 "
                                  "AND mid_tipo_mov = 1"),
                   {continua});
    };
    double a = 0;
    if (sobre_saldos) {
        const std::vector<double> t =
            banco::medianas_ms(15, {[&] { a = actualizar_continua(continua, n); }, [&] { suelo_actualizar(c, continua, n); }}, como_estaba);
        banco::imprimir(nombre, qPrintable(QStringLiteral("actualizar el costo de la producción continua, sobre %1 renglones").arg(h)), t[0]);
        banco::imprimir_suelo(nombre, t[1]);
        crecimientos.anotar(nombre, QStringLiteral("actualizar el costo de la producción continua"), h, t[0], t[1], true);
    } else {
        const std::vector<double> t = banco::medianas_ms(15, {[&] { a = actualizar_continua(continua, n); }}, como_estaba);
        banco::imprimir(nombre, "    actualizar el costo sin los saldos: todas las líneas", t[0]);
    }
    como_estaba();
    return a;
}

// The rows the documents wrote (after the history's), in their order: every column but the
// ids, and the articles' stock and average.
void huellas(Conexion& c, const char* nombre, int desde) {
    const QString d = QStringLiteral("SELECT mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, mid_precio_prom, mid_id_ubicacion, "
                                     "mid_producido, mid_cant_pre FROM det_mov_inv WHERE mid_id_mov > %1 ORDER BY mid_id").arg(desde);
    const QString e = QStringLiteral("SELECT mi_cod_alm, mi_tipo_mov, mi_fecha, mi_comentario, mi_confirmado, mi_mov, mi_der, mi_receta "
                                     "FROM enc_mov_inv WHERE mi_id > %1 ORDER BY mi_id, mi_cod_alm").arg(desde);
    const QByteArray a = e.toUtf8(), b = d.toUtf8();
    banco::imprimir_huellas(c, nombre, {a.constData(), b.constData(), "SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo"});
}

void medir(Conexion& c, const char* nombre, int historia, int documentos) {
    preparar(c);
    banco::Crecimientos crecimientos;
    for (const int h : {std::max(10, historia / 100), historia}) {
        cargar_historia(c, h);
        const int base = std::max(1, h / 10) + 1;
        // (the continuous production and the adjustments' runs, numbered after the history; the
        // documents take the numbers after them)
        entradas(c, base, 1 + 2 * documentos);
        const int continua = base, corridas = base + 1;
        const int ultima = base + 2 * documentos;
        medir_tomado(c, nombre, h, crecimientos);
        const Suelos suelo = suelos(c, documentos);
        // (each run of the documents starts from the same rows: the runs not adjusted, the
        // articles' stock as their lines give it and no average)
        const auto desde_el_principio = [&] {
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {ultima});
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {ultima});
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_ra = 0"));
            for (const QString& a : articulos()) actualizar_existencia_articulo(a);
            c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = 0"));
            LoteMovimientos::olvidar();
        };
        desde_el_principio();
        std::array<long long, 4> enviadas{};
        const std::array<double, 4> sobre_saldos = programa(c, documentos, continua, corridas, &enviadas);
        const char* que[] = {"registro diario de una producción continua, 10 materiales", "producción de derivados, 3 derivados",
                             "producción por rendimientos, 2 materias primas en 3 derivados", "ajuste de una corrida, 10 materiales"};
        // (in microseconds: a document of about a millisecond, whose tenths would decide the ratio)
        for (int k = 0; k < 4; ++k) {
            banco::imprimir_us(nombre, qPrintable(QStringLiteral("%1, sobre %2 renglones (por documento)").arg(QString::fromUtf8(que[k])).arg(h)),
                               sobre_saldos[size_t(k)]);
            if (!c.es_sqlite()) std::printf("%-8s   %lld sentencias\n", nombre, enviadas[size_t(k)]);
            banco::imprimir_suelo(nombre, suelo.llevados[size_t(k)], true);
            crecimientos.anotar(nombre, QStringLiteral("%1 (por documento)").arg(QString::fromUtf8(que[k])), h, sobre_saldos[size_t(k)],
                                suelo.llevados[size_t(k)], true);
            if (k == 0)
                banco::imprimir_us(nombre, "    suelo anterior: el primero tras la carga, que parte las páginas que la carga llenó", suelo.primero);
            if (suelo.anteriores[size_t(k)] > 0)
                banco::imprimir_us(nombre, "    suelo anterior: cada documento lee de nuevo sus artículos", suelo.anteriores[size_t(k)]);
        }
        huellas(c, nombre, ultima);
        const double promedio = medir_actualizar(c, nombre, h, continua, true, crecimientos);
        // the same documents with the balances dropped: every line read
        desde_el_principio();
        descartar_saldos_inventario();
        const std::array<double, 4> lineas = programa(c, documentos, continua, corridas);
        for (int k = 0; k < 4; ++k)
            banco::imprimir(nombre, qPrintable(QStringLiteral("    %1 sin los saldos: todas las líneas").arg(k + 1)), lineas[size_t(k)]);
        huellas(c, nombre, ultima);
        if (medir_actualizar(c, nombre, h, continua, false, crecimientos) != promedio)
            std::fprintf(stderr, "costo actualizado distinto sin los saldos\n");
    }
    crecimientos.imprimir();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int historia = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int documentos = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 20;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    banco::en_cada_base(conexion(), QStringLiteral("documentos_produccion"),
                        [&](const char* nombre) { medir(conexion(), nombre, historia, documentos); });
    return 0;
}
