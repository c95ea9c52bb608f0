// Production reports: the labour report grouped by worker over 20,000 labour records (workers,
// tasks and machines joined, one query), components versus produced over 1,000 productions
// of 5 consumed components each (related lines, recipes and first lines read in grouped
// queries, the average cost once per component) and the continuous production of those entries
// with the components each consumed; at the sizes asked and at ten times fewer, each beside the
// raw SQL of the rows it reads.
//   bench_reportes_produccion [labour records] [productions]   (default 20000 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every sheet, and the other layouts of each report.
#include "banco.h"
#include "volcado.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "production/reportes_produccion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <functional>

using namespace morvel;

namespace {

const QDate kDia(2026, 5, 20);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

void preparar(Conexion& c, int registros, int producciones) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    instalar_motor_inventario();
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm) VALUES (1, 'Planta')"));
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')"));
    for (int w = 1; w <= 40; ++w)
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (?, ?, 'Paz')"), {w, QStringLiteral("T%1").arg(w)});
    for (int k = 1; k <= 10; ++k)
        c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (?, ?, 2)"), {k, QStringLiteral("Tarea %1").arg(k)});
    for (int m = 1; m <= 5; ++m)
        c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_id, maq_cod, maq_des, maq_car) VALUES (?, ?, 'Maquina', '')"), {m, QStringLiteral("M%1").arg(m)});
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) VALUES ('PT', 'Pan', 'Inventario', 1, 1, 1, 1)"));
    for (int i = 1; i <= 5; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) VALUES (?, 'Comp', 'Inventario', 1, ?, 1, 1)"),
                   {QStringLiteral("C%1").arg(i), 1 + i});
    c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, enc_obser, "
                              "enc_lote, enc_batch, enc_total, enc_alm, enc_der) VALUES (1, 'PT', 1, 1, 1, 1, 0, 'Receta', 1, 0, 1, 0, 0)"));
    for (int i = 1; i <= 5; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (1, ?, 'x', 1, ?)"),
                   {QStringLiteral("C%1").arg(i), i});
    {
        banco::Lote lote(c, QStringLiteral("INSERT INTO mano_obra (mo_fecha, mo_trab, mo_dpto, mo_op, mo_obser, mo_hi, mo_hf, mo_tipo, "
                                           "mo_status, mo_id_mov, mo_maq, mo_cp, mo_cd, mo_lote) VALUES "),
                         QStringLiteral("(?, ?, 1, 1, 'obs', ?, ?, ?, 'PENDIENTE', 0, ?, ?, 0, 'L')"));
        for (int r = 0; r < registros; ++r)
            lote.agregar({kDia.addDays(-(r % 60)), 1 + r % 40, QStringLiteral("08:00:00"), QStringLiteral("%1:30:00").arg(9 + r % 8, 2, 10, QLatin1Char('0')),
                          1 + r % 10, r % 3 == 0 ? QVariant() : QVariant(1 + r % 5), r % 17});
    }
    // Component entries, then each production entry with one exit movement of 5 lines.
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (1, 1, 1, ?, -1)"),
               {kDia.addDays(-90)});
    for (int i = 1; i <= 5; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                  "mid_precio_prom) VALUES (1, 1, 1, ?, 100000, ?, ?)"),
                   {QStringLiteral("C%1").arg(i), i, i});
    {
        banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_batch, mi_prod, "
                                          "mi_tarea, mi_id_rel, mi_cod_alm_rel, mi_id_trab, mi_hini, mi_hfin, mi_comentario) VALUES "),
                        14);
        for (int p = 0; p < producciones; ++p) {
            const int entrada = 2 + p;
            const QDate fecha = kDia.addDays(-(p % 30));
            enc.agregar({entrada, 1, 1, fecha, -1, 1, -1, 1 + p % 10, QVariant(), QVariant(), 1 + p % 40,
                         p % 4 == 0 ? QVariant() : QVariant(QStringLiteral("07:00:00")), p % 4 == 0 ? QVariant() : QVariant(QStringLiteral("15:30:00")),
                         QStringLiteral("corrida")});
            enc.agregar({1000000 + p, 1, -1, fecha, -1, QVariant(), 0, QVariant(), entrada, 1, QVariant(), QVariant(), QVariant(), QVariant()});
        }
    }
    {
        banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                          "mid_cantidad, mid_merma) VALUES "),
                        7);
        for (int p = 0; p < producciones; ++p) {
            const int entrada = 2 + p;
            det.agregar({entrada, 1, 1, QStringLiteral("PT"), QStringLiteral("Pan"), 10, 0});
            for (int i = 1; i <= 5; ++i) det.agregar({1000000 + p, 1, -1, QStringLiteral("C%1").arg(i), QStringLiteral("Comp"), 10 * i + p % 3, 0});
        }
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"mano_obra", "trabajador", "clasificacion", "maquinaria", "enc_mov_inv", "det_mov_inv", "rencomponente"});
}

// The raw floor of the labour report: the period's labour records with their workers, tasks and
// machines and the columns the report shows (number, order, both costs, lot and expiry), in the
// report's order, as a bare SELECT.
void suelo_mano_obra(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT m.mo_id, m.mo_fecha, m.mo_trab, m.mo_maq, m.mo_op, m.mo_hi, m.mo_hf, m.mo_cp, m.mo_cd, m.mo_lote, "
                                              "m.mo_vcto, m.mo_obser, t.nombre, t.apellido, k.cla_id, k.cla_des, q.maq_des FROM mano_obra m "
                                              "INNER JOIN trabajador t ON t.id_trabajador = m.mo_trab INNER JOIN clasificacion k ON k.cla_id = m.mo_tipo "
                                              "LEFT JOIN maquinaria q ON q.maq_id = m.mo_maq WHERE m.mo_fecha >= ? AND m.mo_fecha < ? "
                                              "ORDER BY m.mo_trab, m.mo_fecha, m.mo_id"),
                            {desde, hasta.addDays(1)});
}

// The floor the figures were printed beside before: without the record's number, order, second
// cost, machine and expiry, and without the key that ends the order.
void suelo_mano_obra_anterior(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT m.mo_fecha, m.mo_trab, t.nombre, t.apellido, m.mo_hi, m.mo_hf, m.mo_obser, k.cla_des, q.maq_des, "
                                        "m.mo_cp, m.mo_lote FROM mano_obra m INNER JOIN trabajador t ON t.id_trabajador = m.mo_trab "
                                        "LEFT JOIN clasificacion k ON k.cla_id = m.mo_tipo LEFT JOIN maquinaria q ON q.maq_id = m.mo_maq "
                                        "WHERE m.mo_fecha >= ? AND m.mo_fecha <= ? ORDER BY m.mo_trab, m.mo_fecha"),
                      {desde, hasta});
}

// The raw floor of components versus produced, as bare SELECTs: the period's production entries
// with their lines (the first of which names the product), in the report's order; the exit
// movements related to those entries with their lines (the entry each belongs to and the exit's
// number and line, which place it: exits are found by their entry, whatever their own date), in
// the order the report shows them, entry after entry; the recipes' lines in their order and each
// component's average cost.
void suelo_componentes(Conexion& c, const QDate& desde, const QDate& hasta) {
    const QString entradas = QStringLiteral("e.mi_tipo_mov = 1 AND e.mi_batch > 0 AND e.mi_prod <> 0 AND e.mi_fecha >= ? AND e.mi_fecha < ?");
    const QVariantList periodo{desde, hasta.addDays(1)};
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_batch, e.mi_fecha, d.mid_id, d.mid_cod_art, d.mid_desc_art, "
                                              "d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND "
                                              "d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov WHERE ") +
                                   entradas + QStringLiteral(" ORDER BY e.mi_fecha, e.mi_id, d.mid_id"),
                            periodo);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT s.mi_id_rel, s.mi_cod_alm_rel, s.mi_id, d.mid_id, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, "
                                              "d.mid_merma FROM enc_mov_inv s INNER JOIN enc_mov_inv e ON e.mi_id = s.mi_id_rel AND "
                                              "e.mi_cod_alm = s.mi_cod_alm_rel INNER JOIN det_mov_inv d ON d.mid_id_mov = s.mi_id AND "
                                              "d.mid_cod_alm = s.mi_cod_alm AND d.mid_tipo_mov = s.mi_tipo_mov WHERE ") +
                                   entradas + QStringLiteral(" ORDER BY e.mi_fecha, e.mi_id, s.mi_id, d.mid_id"),
                            periodo);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.ren_com, r.ren_merma, r.ren_art, r.ren_cant FROM enccomponente e INNER JOIN rencomponente r "
                                              "ON r.ren_com = e.enc_id WHERE r.ren_cant > 0 ORDER BY r.ren_id"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT mid_cod_art, SUM(mid_cantidad * mid_precio_prom), SUM(mid_cantidad) FROM det_mov_inv "
                                              "WHERE mid_tipo_mov = 1 GROUP BY mid_cod_art"));
}

// The floor the figures were printed beside before: entries and exits in no order, the
// entries' lines without the columns that pick the product's, the recipes' lines unordered.
void suelo_componentes_anterior(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT e.mi_id, e.mi_fecha, e.mi_tarea, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad FROM enc_mov_inv e "
                                        "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id WHERE e.mi_prod = -1 AND e.mi_fecha >= ? AND "
                                        "e.mi_fecha <= ?"),
                      {desde, hasta});
    banco::leer_filas(c, QStringLiteral("SELECT s.mi_id_rel, s.mi_cod_alm_rel, s.mi_id, d.mid_id, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, "
                                        "d.mid_merma FROM enc_mov_inv s INNER JOIN enc_mov_inv e ON e.mi_id = s.mi_id_rel AND "
                                        "e.mi_cod_alm = s.mi_cod_alm_rel INNER JOIN det_mov_inv d ON d.mid_id_mov = s.mi_id WHERE "
                                        "e.mi_prod = -1 AND e.mi_fecha >= ? AND e.mi_fecha <= ?"),
                      {desde, hasta});
    banco::leer_filas(c, QStringLiteral("SELECT e.enc_art, r.ren_art, r.ren_cant FROM enccomponente e INNER JOIN rencomponente r ON r.ren_com = e.enc_id"));
    banco::leer_filas(c, QStringLiteral("SELECT mid_cod_art, SUM(mid_cantidad * mid_precio_prom), SUM(mid_cantidad) FROM det_mov_inv "
                                        "WHERE mid_tipo_mov = 1 GROUP BY mid_cod_art"));
}

// The raw floor of continuous production with its components: the period's production entries
// with their lines, workers, articles and tasks, and the lines of the exit movements related to
// them with their articles' units, as bare SELECTs.
void suelo_continua(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_id, e.mi_fecha, e.mi_id_trab, e.mi_hini, e.mi_hfin, e.mi_comentario, t.nombre, t.apellido, "
                                              "a.descripcion, k.cla_des, d.mid_cod_art, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                              "ON d.mid_id_mov = e.mi_id INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab INNER JOIN articulos a "
                                              "ON a.codigo = d.mid_cod_art INNER JOIN clasificacion k ON k.cla_id = e.mi_tarea WHERE e.mi_prod = -1 AND "
                                              "e.mi_fecha >= ? AND e.mi_fecha <= ? ORDER BY e.mi_fecha, e.mi_id"),
                            {desde, hasta});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT s.mi_id_rel, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_merma, u.uni_des FROM enc_mov_inv s "
                                              "INNER JOIN det_mov_inv d ON d.mid_id_mov = s.mi_id INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
                                              "LEFT JOIN unidad u ON u.uni_id = a.cod_uni WHERE s.mi_id_rel IS NOT NULL AND s.mi_fecha >= ? AND "
                                              "s.mi_fecha <= ?"),
                            {desde, hasta});
}

// With MORVEL_BENCH_VOLCADO set: the sheet `h` and each other layout of the reports, written out.
void volcar(const char* nombre, const Hoja& h, const QString& parte, const std::function<void(Hoja&, int)>& otra, int variantes) {
    if (qEnvironmentVariable("MORVEL_BENCH_VOLCADO").isEmpty()) return;
    const QString base = QString::fromLatin1(nombre) + QLatin1Char('_') + parte;
    banco::volcar_hoja(h, base);
    for (int v = 0; v < variantes; ++v) {
        Hoja otra_hoja;
        otra(otra_hoja, v);
        banco::volcar_hoja(otra_hoja, base + QLatin1Char('_') + QString::number(v));
    }
}

void medir(Conexion& c, const char* nombre, int registros, int producciones) {
    preparar(c, registros, producciones);
    const QString tamano = QString::number(registros);
    // each report on a sheet of its own, as each form has its own grid (emptying the sheet of the
    // report before, thousands of rows of another report, is no part of the next one), freed
    // before the next report runs
    {
        Hoja h;
        FiltroListadoProduccion f;
        f.desde = kDia.addDays(-90);
        f.hasta = kDia;
        f.grupo = 1;
        banco::imprimir(nombre, qPrintable(QStringLiteral("mano de obra por responsable, %1 registros").arg(registros)),
                        banco::medir_ms([&] { reporte_mano_obra(h, f); }));
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_mano_obra(c, *f.desde, *f.hasta); }));
        banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_mano_obra(c, *f.desde, *f.hasta); }); });
        banco::imprimir(nombre, "  SQL simple, suelo anterior (menos columnas)",
                        banco::medir_ms([&] { suelo_mano_obra_anterior(c, *f.desde, *f.hasta); }));
        if (h.filas() != 5 + 40 * 3 + registros) std::fprintf(stderr, "hoja de mano de obra incorrecta: %d filas\n", h.filas());
        volcar(nombre, h, QStringLiteral("mano_obra_") + tamano, [&](Hoja& o, int v) {
            FiltroListadoProduccion g = f;
            g.grupo = v == 0 ? 0 : 2;
            if (v == 2) g.trabajador = QStringLiteral("7");
            reporte_mano_obra(o, g);
        }, 3);
    }
    {
        Hoja h;
        FiltroComponentesProducido fc;
        fc.desde = kDia.addDays(-60);
        fc.hasta = kDia;
        banco::imprimir(nombre, qPrintable(QStringLiteral("componentes vs producido, %1 producciones").arg(producciones)),
                        banco::medir_ms([&] { reporte_componentes_producido(h, fc); }));
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_componentes(c, kDia.addDays(-60), kDia); }));
        banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_componentes(c, kDia.addDays(-60), kDia); }); });
        banco::imprimir(nombre, "  SQL simple, suelo anterior (sin su orden)",
                        banco::medir_ms([&] { suelo_componentes_anterior(c, kDia.addDays(-60), kDia); }));
        if (h.filas() < 5 + producciones * 8) std::fprintf(stderr, "hoja de componentes incorrecta: %d filas\n", h.filas());
        volcar(nombre, h, QStringLiteral("componentes_") + tamano, [&](Hoja& o, int v) {
            FiltroComponentesProducido g = fc;
            if (v == 0) g.tarea = 3;
            else g.produccion = 5;
            reporte_componentes_producido(o, g);
        }, 2);
    }
    {
        Hoja h;
        FiltroListadoProduccion fp;
        fp.desde = kDia.addDays(-60);
        fp.hasta = kDia;
        fp.componentes = true;
        banco::imprimir(nombre, qPrintable(QStringLiteral("producción continua con sus componentes, %1 producciones").arg(producciones)),
                        banco::medir_ms([&] { reporte_produccion_continua(h, fp); }));
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_continua(c, kDia.addDays(-60), kDia); }));
        banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_continua(c, kDia.addDays(-60), kDia); }); });
        if (h.filas() < 5 + producciones * 10) std::fprintf(stderr, "hoja de producción continua incorrecta: %d filas\n", h.filas());
        volcar(nombre, h, QStringLiteral("continua_") + tamano, [&](Hoja& o, int v) {
            FiltroListadoProduccion g = fp;
            g.componentes = v == 0;
            g.grupo = v;
            reporte_produccion_continua(o, g);
        }, 3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int registros = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int producciones = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    {
        // the font database is loaded once per process, at the first text measured (the program's
        // windows have loaded it before any report runs): not in the first report's figure
        Hoja fuentes;
        fuentes.escribir_texto(1, 1, QStringLiteral("Texto"));
        fuentes.modificar_estilo(1, 1, [](EstiloCelda& e) { e.ajustar = true; });
        fuentes.alto_necesario_fila(1);
    }
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("reportes_produccion"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, registros / parte), std::max(1, producciones / parte));
        });
    return 0;
}
