// Production browsers: the continuous production list and its printout over a year of 20,000
// production lines (the first line and the formula of each run read in the same query), and the
// batch list over 1,000 order families of a main order and two tasks (the tasks of every family
// read in one query, the produced quantities in one grouped query); at the sizes asked and at ten
// times fewer, each beside the raw SQL of the rows it reads.
//   bench_listas_produccion [lines] [families]   (default 20000 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "empresa_banco.h"
#include "volcado.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "production/lista_batch.h"
#include "production/produccion_continua.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QHash>
#include <QFontMetricsF>
#include <QFont>

#include <algorithm>

using namespace morvel;

namespace {

const QDate kDia(2026, 12, 31);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

void preparar(Conexion& c, int lineas, int familias) {
    banco::crear_empresa_banco(c);
    instalar_motor_inventario();
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm) VALUES (1, 'Planta')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                              "id_almacen) VALUES (1, '01', '01', '01', 'Principal', -1, -1, 0, 1)"));
    for (int w = 1; w <= 20; ++w)
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (?, 'Ana', ?)"),
                   {w, QStringLiteral("Paz %1").arg(w)});
    // names that take several lines in the printouts, with accents and other letters of the
    // columns' character set
    c.ejecutar(QStringLiteral("UPDATE trabajador SET nombre = ?, apellido = ? WHERE id_trabajador = 3"),
               {QStringLiteral("José Ñáñez de la Concepción"), QStringLiteral("Pérez Müller 3")});
    c.ejecutar(QStringLiteral("UPDATE trabajador SET nombre = ?, apellido = ? WHERE id_trabajador = 7"),
               {QStringLiteral("Œuvre ÿ Ñandú"), QStringLiteral("Wang 7")});
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')"));
    c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_id, maq_cod, maq_des, maq_car) VALUES (1, 'M1', 'Mezcladora', '')"));
    for (int p = 0; p < 10; ++p) {
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm) VALUES (?, ?, 'Inventario', 10, ?, 1)"),
                   {QStringLiteral("PT%1").arg(p),
                    p == 3 ? QStringLiteral("Producto 3 de un nombre muy largo que no cabe en su columna") : QStringLiteral("Producto %1").arg(p),
                    p + 1});
        c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, enc_obser, "
                                  "enc_lote, enc_batch, enc_total, enc_alm, enc_der) VALUES (?, ?, 1, 10, 1, 1, 0, 'Receta', 1, -1, 10, 0, 0)"),
                   {p + 1, QStringLiteral("PT%1").arg(p)});
    }
    // The order families: a batch main order and two tasks, spread over the year.
    int op = 0;
    {
        banco::Lote ordenes(c,
                            QStringLiteral("INSERT INTO orden_prod (op_id, op_seg, op_fecha, op_fin, op_rfin, op_hora, op_tipo, op_cant, op_batch, "
                                           "op_trab, op_alm, op_obser, op_art, op_status, op_esbatch) VALUES "),
                            QStringLiteral("(?, ?, ?, ?, ?, '08:00:00', 'OP', ?, ?, ?, 1, ?, ?, ?, -1)"));
        // Odd rows among them: annulled orders, a negative and an inexact quantity, an empty
        // observation, an order of a formula that does not exist, pending orders of other years.
        for (int f = 0; f < familias; ++f) {
            const int principal = ++op;
            for (int k = 0; k < 3; ++k) {
                const int id = k == 0 ? principal : ++op;
                const QDate fecha = f % 17 == 5 && k == 1 ? kDia.addYears(-2) : kDia.addDays(-((f * 3 + k) % 365));
                const QString estado = f % 13 == 3 ? QStringLiteral("ANULADO")
                                       : (f + k) % 4 == 0 ? QStringLiteral("PENDIENTE")
                                                          : QStringLiteral("PROCESADO");
                const double cantidad = f % 9 == 4 ? -30.0 : f % 7 == 2 ? 100.1 : 100.0;
                const QString obs = f % 6 == 1    ? QString(QLatin1String(""))
                                    : f % 11 == 7 ? QStringLiteral("Observación de la orden %1 que ocupa varias líneas\nen la hoja impresa").arg(id)
                                                  : QStringLiteral("Obs. %1").arg(id);
                ordenes.agregar({id, principal, fecha, fecha, fecha, cantidad, f % 29 == 8 ? 99 : 1 + f % 10, 1 + f % 20, obs,
                                 QStringLiteral("PT%1").arg(f % 10), estado});
            }
        }
    }
    // The production of the year: one entry of one line each, half of them naming an order.
    {
        banco::Lote encabezados(c,
                                QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, "
                                               "mi_batch, mi_prod, mi_id_trab, mi_hini, mi_hfin, mi_comentario, mi_status) VALUES "),
                                QStringLiteral("(?, 1, 1, ?, -1, ?, ?, -1, ?, ?, ?, ?, 'PROCESADO')"));
        banco::Lote renglones(c,
                              QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                             "mid_producido, mid_id_ubicacion, mid_fecha_vcto) VALUES "),
                              QStringLiteral("(?, 1, 1, ?, ?, ?, 1, ?)"));
        for (int i = 1; i <= lineas; ++i) {
            const QDate fecha = kDia.addDays(-(i % 365));
            const int orden = i % 2 == 0 && op > 0 ? 1 + i % op : 0;
            encabezados.agregar({i, fecha, orden, orden == 0 ? QVariant(1 + i % 10) : QVariant(), 1 + i % 20,
                                 i % 5 == 0 ? QStringLiteral("22:00:00") : QStringLiteral("07:00:00"),
                                 i % 5 == 0 ? QStringLiteral("06:00:00") : QStringLiteral("15:30:00"),
                                 i % 37 == 0 ? QStringLiteral("corrida con una observación larga que ocupa varias líneas en la hoja")
                                             : QStringLiteral("corrida")});
            // inexact, negative and zero produced quantities among them
            const double producido = i % 23 == 0 ? 0.0 : i % 11 == 0 ? -2.5 : i % 3 == 0 ? 0.1 : 10.0;
            // inexact quantities and a few expiry dates
            renglones.agregar({i, QStringLiteral("PT%1").arg(i % 10), i % 13 == 0 ? 2.75 : i % 19 == 0 ? 0.3 : 10.0, producido,
                               i % 7 == 0 ? QVariant(fecha.addDays(90)) : QVariant()});
        }
        // (the headers' last rows before their lines': the batches are not emptied in that order
        // when they go out of scope)
        encabezados.vaciar();
        renglones.vaciar();
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"orden_prod", "enc_mov_inv", "det_mov_inv", "enccomponente", "articulos", "trabajador"});
}

// The raw floor of the continuous production list and its printout: the year's production
// entries of counted warehouses, each line with its article, worker and order and the entry's
// first line (which the list marks), in the list's order (date, entry, line), as a bare SELECT.
void suelo_continua(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_id_trab, e.mi_nro_op, e.mi_batch, e.mi_uuid, e.mi_hini, "
                                              "e.mi_hfin, e.mi_comentario, d.mid_cod_art, d.mid_producido, d.mid_cantidad, d.mid_fecha_vcto, "
                                              "t.nombre, t.apellido, a.descripcion, o.op_batch, (SELECT MIN(p.mid_id) FROM det_mov_inv p "
                                              "WHERE p.mid_id_mov = e.mi_id AND p.mid_cod_alm = e.mi_cod_alm) FROM enc_mov_inv e INNER JOIN "
                                              "det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = "
                                              "d.mid_tipo_mov INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab INNER JOIN articulos a "
                                              "ON a.codigo = d.mid_cod_art INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm LEFT JOIN orden_prod o "
                                              "ON o.op_id = e.mi_nro_op WHERE e.mi_tipo_mov = 1 AND (e.mi_nro_op > 0 OR e.mi_batch > 0 OR "
                                              "e.mi_prod <> 0) AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') AND COALESCE(w.tipo_alm, 0) <> 2 "
                                              "AND e.mi_fecha >= ? AND e.mi_fecha <= ? ORDER BY e.mi_fecha, e.mi_id, d.mid_id"),
                            {desde, hasta});
}

// The floor of earlier runs: the entries' lines without the first line of each, the warehouse
// and the lines' order.
void suelo_continua_anterior(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT e.mi_id, e.mi_fecha, e.mi_nro_op, e.mi_batch, e.mi_hini, e.mi_hfin, e.mi_comentario, e.mi_status, "
                                        "t.nombre, t.apellido, d.mid_cod_art, d.mid_cantidad, d.mid_producido, a.descripcion, k.enc_cant "
                                        "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id LEFT JOIN trabajador t ON "
                                        "t.id_trabajador = e.mi_id_trab LEFT JOIN articulos a ON a.codigo = d.mid_cod_art LEFT JOIN "
                                        "enccomponente k ON k.enc_id = e.mi_batch WHERE e.mi_prod = -1 AND e.mi_fecha >= ? AND e.mi_fecha <= ? "
                                        "ORDER BY e.mi_fecha, e.mi_id"),
                      {desde, hasta});
}

// The raw floor of the batch list and its printout: the batch orders of the year or pending with
// their formula's article and worker, in the list's order, and the quantities produced for each
// order, as bare SELECTs.
void suelo_batch(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT o.op_id, o.op_seg, o.op_batch, o.op_cant, o.op_fecha, o.op_status, o.op_obser, "
                                              "a.descripcion, t.nombre, t.apellido FROM orden_prod o INNER JOIN enccomponente e ON "
                                              "o.op_batch = e.enc_id INNER JOIN articulos a ON e.enc_art = a.codigo INNER JOIN trabajador t "
                                              "ON o.op_trab = t.id_trabajador WHERE o.op_esbatch = -1 AND (o.op_fecha >= ? AND o.op_fecha <= ? "
                                              "OR o.op_status = 'PENDIENTE') ORDER BY o.op_id"),
                            {desde, hasta});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_nro_op, SUM(d.mid_producido) FROM enc_mov_inv e INNER JOIN det_mov_inv d ON "
                                              "d.mid_id_mov = e.mi_id WHERE e.mi_nro_op > 0 GROUP BY e.mi_nro_op"));
}

// The floor of earlier runs: the orders of the year joined to an article by op_art (not through
// their formula), without the pending ones of other years.
void suelo_batch_anterior(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT o.op_id, o.op_seg, o.op_fecha, o.op_fin, o.op_cant, o.op_batch, o.op_status, o.op_art, "
                                        "a.descripcion, t.nombre, t.apellido FROM orden_prod o LEFT JOIN articulos a ON a.codigo = o.op_art "
                                        "LEFT JOIN trabajador t ON t.id_trabajador = o.op_trab WHERE o.op_fecha >= ? AND o.op_fecha <= ? "
                                        "ORDER BY o.op_seg, o.op_id"),
                      {desde, hasta});
    banco::leer_filas(c, QStringLiteral("SELECT e.mi_nro_op, SUM(d.mid_producido) FROM enc_mov_inv e INNER JOIN det_mov_inv d ON "
                                        "d.mid_id_mov = e.mi_id WHERE e.mi_nro_op > 0 GROUP BY e.mi_nro_op"));
}

// The printout's floor (it reads nothing: it writes the rows the list read): the same rows' values
// stored bare in a sheet (the texts, the date and times as the texts it shows, the numbers), and
// each row as high as its three wrapped texts need in the printout's columns (`impresa`'s widths),
// measured by plain code with the sheet's font once for each set of texts, as the printout does,
// and each text once for its column, a text of one line known without laying it out (as the
// sheet measures them, and kept, as the sheet keeps them, for the next run). `anterior`: every text
// of a new set laid out wrapped (the former floor).
double suelo_impresion(const std::vector<FilaContinua>& filas, const Hoja& impresa, bool anterior = false) {
    return banco::medir_ms([&] {
        Hoja h;
        const EstiloCelda e;
        QFont q(e.fuente);
        q.setPointSizeF(e.tamano);
        const QFontMetricsF m(q);
        double anchos[12] = {};
        for (const int c : {4, 5, 11}) anchos[c] = std::max(1.0, Hoja::ancho_en_puntos(impresa.ancho_columna(c)) - 4);
        QHash<QString, double> altos;
        // (each column's texts measured once: one line when drawn in the font and narrower than
        // the column's room by a line and its margin, otherwise laid out wrapped; kept from one
        // run to the next, as the sheet keeps its font's measures for every sheet of the process)
        static QHash<QString, double> por_texto[12];
        const double linea = m.boundingRect(QRectF(0, 0, 100, 1e6), 0, QStringLiteral("0")).height(), margen = m.height() + 1;
        const auto alto_texto = [&](int columna, const QString& t) {
            if (anterior) return m.boundingRect(QRectF(0, 0, anchos[columna], 1e6), Qt::TextWordWrap, t).height();
            auto i = por_texto[columna].constFind(t);
            if (i != por_texto[columna].cend()) return *i;
            bool propia = !t.isEmpty();
            for (const QChar ch : t) {
                const char16_t u = ch.unicode();
                if ((u < 0x20 || u >= 0x7f) && (u < 0xa1 || u > 0xff || u == 0xad || !m.inFont(ch))) propia = false;
            }
            const double alto = propia && m.horizontalAdvance(t) + margen <= anchos[columna]
                                    ? linea
                                    : m.boundingRect(QRectF(0, 0, anchos[columna], 1e6), Qt::TextWordWrap, t).height();
            return *por_texto[columna].insert(t, alto);
        };
        int r = 6;
        for (const FilaContinua& f : filas) {
            ++r;
            const QString nota = ((f.orden_nula ? QString() : QString::number(f.orden)) + QLatin1Char(' ') +
                                  f.vencimiento.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + f.comentario)
                                     .trimmed();
            h.escribir_texto(1, r, QString::number(f.mi_id));
            h.escribir_texto(2, r, QStringLiteral("PROCESADO"));
            h.escribir_texto(3, r, f.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            h.escribir_texto(4, r, f.nombre);
            h.escribir_texto(5, r, f.descripcion);
            h.escribir_texto(6, r, f.hora_inicio.toString(QStringLiteral("HH:mm")));
            h.escribir_texto(7, r, f.hora_fin.toString(QStringLiteral("HH:mm")));
            h.escribir_numero(9, r, f.cantidad);
            h.escribir_numero(10, r, 0);
            h.escribir_texto(11, r, nota);
            const QString clave = f.nombre + QChar(1) + f.descripcion + QChar(1) + nota;
            auto a = altos.constFind(clave);
            if (a == altos.cend()) {
                double alto = 0;
                const QString* textos[] = {&f.nombre, &f.descripcion, &nota};
                const int columnas[] = {4, 5, 11};
                for (int k = 0; k < 3; ++k) alto = std::max(alto, alto_texto(columnas[k], *textos[k]));
                a = altos.insert(clave, alto + 2);
            }
            h.set_alto_fila(r, *a);
        }
    });
}

void medir(Conexion& c, const char* nombre, int lineas, int familias) {
    preparar(c, lineas, familias);
    FiltroContinua f;
    f.desde = kDia.addDays(-364);
    f.hasta = kDia;
    std::vector<FilaContinua> filas;
    banco::imprimir(nombre, qPrintable(QStringLiteral("producción continua, %1 líneas del año").arg(lineas)),
                    banco::medir_ms([&] { filas = leer_produccion_continua(f); }));
    const double suelo_c = banco::medir_ms([&] { suelo_continua(c, kDia.addDays(-364), kDia); });
    banco::imprimir_suelo(nombre, suelo_c);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_continua(c, kDia.addDays(-364), kDia); }); });
    const double suelo_c_anterior = banco::medir_ms([&] { suelo_continua_anterior(c, kDia.addDays(-364), kDia); });
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sin primera línea ni orden de líneas)", suelo_c_anterior);
    if (int(filas.size()) != lineas) std::fprintf(stderr, "lista incorrecta: %d filas\n", int(filas.size()));
    {
        // every field of the list, doubles as bits, to compare two builds (MORVEL_BENCH_VOLCADO)
        QFile archivo;
        if (banco::abrir_volcado(archivo, QStringLiteral("continua_lista_%1_%2").arg(QLatin1String(nombre)).arg(lineas))) {
            QTextStream s(&archivo);
            for (const FilaContinua& x : filas)
                s << x.mi_id << '|' << x.almacen << '|' << x.fecha.toString(Qt::ISODate) << '|' << x.trabajador << '|' << x.nombre << '|'
                  << x.codigo << '|' << x.descripcion << '|' << banco::bits_doble(x.producido) << '|' << banco::bits_doble(x.cantidad) << '|'
                  << x.vencimiento.toString(Qt::ISODate) << '|' << x.renglon << '|' << x.orden << '|' << x.formula << '|' << x.uuid << '|'
                  << x.hora_inicio.toString(QStringLiteral("HH:mm:ss.zzz")) << '|' << x.hora_fin.toString(QStringLiteral("HH:mm:ss.zzz")) << '|'
                  << x.comentario << '\n';
        }
    }
    Hoja h;
    banco::imprimir(nombre, "impresión de la producción continua",
                    banco::medir_ms([&] { llenar_impresion_continua(h, filas, QDateTime(kDia, QTime(10, 0))); }));
    banco::imprimir_suelo(nombre, suelo_impresion(filas, h));
    banco::imprimir(nombre, "    suelo anterior: cada texto de la fila dispuesto de nuevo", suelo_impresion(filas, h, true));
    banco::imprimir(nombre, "    suelo anterior: la lectura de la lista, que la impresión no hace", suelo_c);
    banco::volcar_hoja(h, QStringLiteral("continua_%1_%2").arg(QLatin1String(nombre)).arg(lineas));
    if (h.filas() != 7 + lineas) std::fprintf(stderr, "hoja incorrecta: %d filas\n", h.filas());
    FiltroOrdenes o{kDia.addDays(-364), kDia, QString()};
    std::vector<FilaBatch> batch;
    banco::imprimir(nombre, qPrintable(QStringLiteral("lista de mezclas, %1 familias").arg(familias)),
                    banco::medir_ms([&] { batch = leer_lista_batch(o); }));
    const double suelo_b = banco::medir_ms([&] { suelo_batch(c, kDia.addDays(-364), kDia); });
    banco::imprimir_suelo(nombre, suelo_b);
    double suelo_b_sin_valores = 0;
    banco::imprimir_suelo_sin_valores(
        nombre, [&] { return suelo_b_sin_valores = banco::medir_ms([&] { suelo_batch(c, kDia.addDays(-364), kDia); }); });
    const double suelo_b_anterior = banco::medir_ms([&] { suelo_batch_anterior(c, kDia.addDays(-364), kDia); });
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sin fórmula ni pendientes)", suelo_b_anterior);
    std::printf("         %d filas de la lista de mezclas\n", int(batch.size()));
    // the list's window prints on a sheet of its own (the sheet above holds the continuous
    // production's 20,000 rows, which clearing would add to this figure)
    std::vector<FilaOrden> ordenes;
    Hoja hb;
    banco::imprimir(nombre, "impresión de la lista de mezclas", banco::medir_ms([&] {
                        ordenes = leer_ordenes_batch(o);
                        llenar_impresion_ordenes(hb, o, ordenes);
                    }));
    banco::imprimir_suelo(nombre, suelo_b);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_b_sin_valores; });
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sin fórmula ni pendientes)", suelo_b_anterior);
    banco::volcar_hoja(hb, QStringLiteral("mezclas_hoja_%1_%2").arg(QLatin1String(nombre)).arg(familias));
    QFile volcado;
    if (banco::abrir_volcado(volcado, QStringLiteral("mezclas_lista_%1_%2").arg(QLatin1String(nombre)).arg(familias))) {
        QTextStream s(&volcado);
        const auto fila = [&](const FilaOrden& x) {
            s << x.op_id << '|' << x.op_seg << '|' << x.op_batch << '|' << x.op_art << '|' << x.descripcion << '|' << x.op_status << '|'
              << x.op_fecha.toString(Qt::ISODate) << '|' << banco::bits_doble(x.op_cant) << '|' << banco::bits_doble(x.producido) << '|'
              << banco::bits_doble(x.saldo) << '|' << x.trabajador << '|' << x.op_obser;
        };
        for (const FilaBatch& b : batch) {
            fila(b.orden);
            s << '|' << int(b.principal) << int(b.tarea) << '\n';
        }
        s << "-- por estado\n";
        for (const char* estado : {"PENDIENTE", "PROCESADO", "ANULADO"}) {
            FiltroOrdenes e = o;
            e.estado = QLatin1String(estado);
            for (const FilaBatch& b : leer_lista_batch(e)) {
                fila(b.orden);
                s << '|' << int(b.principal) << int(b.tarea) << '\n';
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lineas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int familias = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("listas_produccion"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, lineas / parte), std::max(1, familias / parte));
        });
    return 0;
}
