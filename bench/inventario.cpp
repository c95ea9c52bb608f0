// Stock engine: posting invoices to stock (movement headers and lines with the average cost and
// the stored stock), then the stock at a date of a company with years of movements, asked one
// article at a time and for all articles at once, and the lists that show it. The years of
// movements are loaded as a routine of the program loads them (the balance triggers present, the
// months written built after the commit, each part timed), and the first stock query after the
// load is printed beside the later ones. Each figure of the
// program is printed beside a bare SELECT of the same rows, so the ratio shows what it adds, at
// ten times fewer headers, articles and invoices first.
//   bench_inventario [headers [lines per header [articles [catalogue [invoices [history lines]]]]]]
//     (default 100000 10 1000 100000 1000: a million movement lines over 1,000 articles of a
//      catalogue of 100,000; the first 1,000 invoices are posted through the engine and timed,
//      the other headers are written directly; about three minutes with a MariaDB server; with
//      history lines H, 100 invoices of 10 lines are then posted one by one over a company of H/100
//      movement lines and over one of H, side by side, each beside its floor)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server
//   (MORVEL_BENCH_SOLO=mariadb: only there).
//   MORVEL_BENCH_CARPETA=DIR keeps the SQLite file in DIR: a folder in memory (/dev/shm, where the
//   private MariaDB server of tests/mariadb.sh keeps its data) takes out of the invoices' commits
//   and the log's checkpoints the syncs of a shared disk, which move the program's figure and its
//   floor's by tens of percent from run to run.
#include "banco.h"
#include "historia_ventas.h"
#include "suelo_saldos.h"
#include "volcado.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "masters/busqueda_articulos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <functional>
#include <vector>

using namespace morvel;

namespace {

struct Medida {
    int encabezados = 100000;
    int renglones = 10;
    int articulos = 1000;
    int catalogo = 100000;
    int facturas = 1000;
};

constexpr int kAlmacenes = 4;
const QDate kInicio(2023, 1, 1);
const QDate kFecha(2025, 7, 1);  // the date asked: most of the movements lie before it

// Warning boxes of a benchmark go to the terminal.
class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0')); }

struct Empresa {
    int almacenes[kAlmacenes] = {};
    int ubicaciones[kAlmacenes] = {};
};

void preparar(Conexion& c, const Medida& m, Empresa& em) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    for (int a = 0; a < kAlmacenes; ++a) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES (?, ?)"), {QStringLiteral("Almacén %1").arg(a + 1), a == 3 ? 2 : 1});
        em.almacenes[a] = static_cast<int>(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('1', '1', '1', 'Principal', -1, -1, 0, ?)"),
                   {em.almacenes[a]});
        em.ubicaciones[a] = static_cast<int>(c.ultimo_id());
    }
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '1', 'Cliente')"));
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, caracteristica, referencias, codigo_barra, tipoart, precio, "
                                 "venta, inactivo, descuento, foto, id) VALUES "),
               12);
        for (int i = 0; i < m.catalogo; ++i)
            l.agregar({codigo(i), QStringLiteral("PRODUCTO %1 MODELO %2").arg(i).arg(i % 977), QStringLiteral(""), QStringLiteral(""),
                       QStringLiteral("759%1").arg(i), QStringLiteral("Inventario"), 10, -1, 0, 0, QStringLiteral(""), i + 1});
    }
    // Opening stock of every moving article, through the engine.
    Traspaso& tr = traspaso();
    for (int a = 0; a < kAlmacenes; ++a) {
        tr.almacen_actual = em.almacenes[a];
        tr.movimiento_signo = 1;
        tr.movimiento_inventario_id = 0;
        EncabezadoMovimiento e;
        e.mi_fecha = kInicio;
        e.mi_confirmado = -1;
        e.mi_comentario = QStringLiteral("Inventario inicial");
        guardar_encabezado_movimiento(e);
        for (int i = 0; i < m.articulos; ++i) {
            RenglonMovimiento r;
            r.mid_cod_art = codigo(i);
            r.cantidad = 1000000;
            r.precio = 5 + i % 7;
            r.descripcion_ubicacion = QStringLiteral("Principal");
            r.fecha = e.mi_fecha;
            r.mid_tipo_mov = 1;
            guardar_renglon_movimiento(r);
        }
    }
    // The invoices posted through the engine: lines of consecutive articles in two warehouses
    // (written many to a statement, all the headers before their lines).
    {
        banco::Lote enc(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status) VALUES "),
                        QStringLiteral("('FV', ?, 'V', '1', ?, 'PENDIENTE')"), 500);
        for (int f = 1; f <= m.facturas; ++f) enc.agregar({f, kInicio.addDays(1 + (f - 1) * 1000 / m.encabezados)});
        enc.vaciar();
        banco::Lote ren(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, fecha, id_cod_alm) VALUES "),
                        QStringLiteral("('FV', ?, ?, 'x', ?, 20, ?, ?)"), 1000);
        for (int f = 1; f <= m.facturas; ++f) {
            const QDate fecha = kInicio.addDays(1 + (f - 1) * 1000 / m.encabezados);
            for (int l = 0; l < m.renglones; ++l) {
                const int art = (f * m.renglones + l * 37) % m.articulos;
                ren.agregar({f, codigo(art), 1 + l % 3, fecha, em.almacenes[l % 2]});
            }
        }
    }
    t.confirmar();
}

// The other headers, written directly over three years: sales (exits), purchases (entries with
// their price and average), one in twenty unconfirmed, one in fifty annulled. The balance
// triggers stay in place, as for any writer of the program: every month these rows reach is
// dropped from the balances, and cargar_movimientos builds them again after the commit.
void completar_movimientos(Conexion& c, const Medida& m, const Empresa& em) {
    Transaccion t(c);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
    const int base = a_entero(rs.campo(0));
    rs.cerrar();
    // A block of headers in one statement, then their lines (about a thousand) in another: the
    // lines' key refers to the headers.
    const int bloque = std::max(1, 1000 / m.renglones);
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_status, mi_mov, "
                                      "mi_comentario) VALUES "),
                    8, bloque);
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                      "mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                    9, bloque * m.renglones);
    const int resto = m.encabezados - m.facturas;
    const bool variadas = qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1");
    for (int h = 1; h <= resto; ++h) {
        const int id = base + h;
        const int a = h % kAlmacenes;
        const bool compra = h % 7 == 0;
        const int signo = compra ? 1 : -1;
        const QDate fecha = kInicio.addDays(1 + (m.facturas + h) * 1000LL / m.encabezados);
        const bool anulado = h % 50 == 1;
        enc.agregar({id, em.almacenes[a], signo, fecha, h % 20 == 3 ? 0 : -1, anulado ? QStringLiteral("ANULADO") : QStringLiteral("PROCESADO"),
                     compra ? 4 : 1, QStringLiteral("x")});
        for (int l = 0; l < m.renglones; ++l) {
            const int art = (h * m.renglones + l * 37) % m.articulos;
            const double precio = 5 + art % 7 + (h % 5) * 0.25;
            // (MORVEL_BENCH_VARIADAS=1: one line in seven of a fractional quantity, one in five with
            // its code in small letters)
            const double cantidad = compra ? 20 : 1 + l % 3;
            const QString cod = variadas && (h + l) % 5 == 2 ? codigo(art).toLower() : codigo(art);
            det.agregar({id, em.almacenes[a], signo, cod, QStringLiteral("x"),
                         anulado ? 0 : (variadas && (h + l) % 7 == 3 ? cantidad + 0.1 : cantidad),
                         anulado ? 0 : precio, anulado ? 0 : precio, em.ubicaciones[a]});
        }
        if (h % bloque == 0) {
            enc.vaciar();
            det.vaciar();
        }
    }
    enc.vaciar();
    det.vaciar();
    t.confirmar();
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "articulos", "alm_art", "ubicacion"});
}

// The load as a routine of the program that writes many movements does it: the rows (the balance
// triggers present), then, after their commit, the months they touched built again. Each part is
// printed, and the whole.
void cargar_movimientos(Conexion& c, const char* nombre, const Medida& m, const Empresa& em) {
    const double filas = banco::medir_ms([&] { completar_movimientos(c, m, em); });
    banco::imprimir(nombre, "  escribir las filas (con los disparadores)", filas);
    const double saldos = banco::medir_ms([] { completar_saldos_inventario(); });
    banco::imprimir(nombre, "  construir los saldos de los meses escritos", saldos);
    banco::imprimir(nombre, "escribir los demás movimientos (la carga entera)", filas + saldos);
}

// The former floor of posting the first `facturas` invoices to stock one at a time, each in a
// transaction of its own committed as the program commits each (run after the program, over the
// history it left; its rows are removed after, the stored stock and the line numbers put back),
// each with the reads and writes the stored result needs (banco::suelo_inventario_venta; with
// `sobre_saldos`, the invoices posted over a history whose months are balanced, over the balances).
// `fecha_de` gives the invoice's date.
QDate fecha_factura(const Medida& m, int f) { return kInicio.addDays(1 + (f - 1) * 1000 / m.encabezados); }
double suelo_facturas_anterior(Conexion& c, const Medida& m, bool sobre_saldos = false,
                               const std::function<QDate(int)>& fecha_de = {}) {
    int tope = 0;
    QVariant secuencia;
    std::vector<std::pair<QString, QVariant>> existencias_antes;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
        tope = a_entero(rs.campo(0));
        rs.cerrar();
        if (c.es_sqlite()) {
            rs.abrir(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'det_mov_inv'"));
            if (!rs.eof()) secuencia = rs.campo(0);
            rs.cerrar();
        }
        rs.abrir(c, QStringLiteral("SELECT codigo, existencia FROM articulos WHERE codigo IN (SELECT codart FROM renventa "
                                   "WHERE tipo_doc = 'FV' AND numero <= ?)"),
                 {m.facturas});
        for (; !rs.eof(); rs.siguiente()) existencias_antes.emplace_back(a_texto(rs.campo(0)), rs.campo(1));
    }
    banco::LlevadoVentas llevado;
    const double ms = banco::medir_ms([&] {
        for (int f = 1; f <= m.facturas; ++f) {
            Transaccion t(c);
            banco::suelo_inventario_venta(c, QStringLiteral("FV"), f, QStringLiteral("V"), QStringLiteral("1"),
                                          fecha_de ? fecha_de(f) : fecha_factura(m, f), sobre_saldos, llevado);
            t.confirmar();
        }
    });
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {tope});
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {tope});
    for (const auto& [codigo, existencia] : existencias_antes)
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {existencia, codigo});
    if (secuencia.isValid()) c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'det_mov_inv'"), {secuencia});
    t.confirmar();
    return ms;
}

// (MORVEL_BENCH_HUELLA=1) the md5 of the movements and the articles' stock and averages written
void huellas_facturas(Conexion& c, const char* nombre) {
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm",
                             "SELECT * FROM articulos ORDER BY codigo"});
}

// The raw floor of posting the first `facturas` invoices to stock one at a time, run just before
// the program on the same company and taken away after it (its rows deleted, the stored stock and
// the line numbers put back, so the program writes the same rows as without it; with
// MORVEL_BENCH_HUELLA=1 the md5 of what it wrote is printed first, to compare with the program's).
// Each invoice in a transaction of its own that commits, with the statements a posting needs
// (banco::suelo_inventariar_venta), what it carries handed from one invoice to the next as the
// program hands it while nothing writes in between; with `sobre_saldos` over a history whose
// months are balanced. `fecha_de` gives the invoice's date, `huellas` prints the md5 of the rows
// written (before they are taken away).
double suelo_facturas(Conexion& c, const char* nombre, const Medida& m, void (*huellas)(Conexion&, const char*),
                      bool sobre_saldos = false, const std::function<QDate(int)>& fecha_de = {}) {
    int tope = 0;
    std::vector<std::pair<QString, QVariant>> existencias_antes;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
        tope = a_entero(rs.campo(0));
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SELECT codigo, existencia FROM articulos WHERE codigo IN (SELECT codart FROM renventa "
                                   "WHERE tipo_doc = 'FV' AND numero <= ?)"),
                 {m.facturas});
        for (; !rs.eof(); rs.siguiente()) existencias_antes.emplace_back(a_texto(rs.campo(0)), rs.campo(1));
    }
    banco::LlevadoFacturas llevado;
    banco::vaciar_registro(c);
    const double ms = banco::medir_ms([&] {
        for (int f = 1; f <= m.facturas; ++f) {
            Transaccion t(c);
            if (banco::suelo_inventariar_venta(c, QStringLiteral("FV"), f, QStringLiteral("V"), QStringLiteral("1"),
                                               fecha_de ? fecha_de(f) : fecha_factura(m, f), sobre_saldos, llevado))
                t.confirmar();
        }
    });
    huellas(c, nombre);
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {tope});
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {tope});
    for (const auto& [codigo, existencia] : existencias_antes)
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {existencia, codigo});
    t.confirmar();
    return ms;
}

// The first 100 invoices of 10 lines over 100 articles posted one by one, each committed, over a
// company's history of `lineas` movement lines (written directly over the three years before, the
// months balanced before the invoices are posted) and dated in the month after it, beside the floor
// of the same reads and writes over the balances (both noted in `crecimientos`): a document's cost
// must not grow with the history.
void facturas_sobre_historia(Conexion& c, const char* nombre, int lineas, banco::Crecimientos& crecimientos) {
    Medida m;
    m.renglones = 10;
    m.articulos = m.catalogo = 100;
    m.facturas = 100;
    m.encabezados = m.facturas + std::max(1, lineas / m.renglones);
    Empresa em;
    preparar(c, m, em);
    completar_movimientos(c, m, em);
    // (the invoices dated after the history, on 20 days of its last month)
    const QDate mes(2025, 12, 1);
    const auto fecha_de = [&](int f) { return mes.addDays((f - 1) % 20); };
    {
        Transaccion t(c);
        for (int f = 1; f <= m.facturas; ++f) {
            c.ejecutar(QStringLiteral("UPDATE encventa SET fecha_emision = ? WHERE tipo_doc = 'FV' AND numero = ?"), {fecha_de(f), f});
            c.ejecutar(QStringLiteral("UPDATE renventa SET fecha = ? WHERE tipo_doc = 'FV' AND numero = ?"), {fecha_de(f), f});
        }
        t.confirmar();
    }
    fijar_reloj(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    banco::imprimir(nombre, qPrintable(QStringLiteral("saldos de los meses de %1 renglones").arg(lineas)),
                    banco::medir_ms([&] { preparar_saldos_inventario(mes); }));
    // (the floor first, over the same balances, and taken away; the md5 of the invoices' movements)
    const auto huellas = [](Conexion& c, const char* nombre) {
        banco::imprimir_huellas(c, nombre,
                                {"SELECT d.* FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                                 "d.mid_cod_alm WHERE e.mi_tipo_doc = 'FV' ORDER BY d.mid_id",
                                 "SELECT * FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' ORDER BY mi_id, mi_cod_alm",
                                 "SELECT * FROM articulos ORDER BY codigo"});
    };
    const double suelo = banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_facturas(c, nombre, m, huellas, true, fecha_de); });
    int fallos = 0;
    banco::vaciar_registro(c);
    const QString facturas = QStringLiteral("inventariar %1 facturas una por una").arg(m.facturas);
    const double ms_facturas = banco::medir_ms([&] {
        for (int f = 1; f <= m.facturas; ++f)
            if (!registrar_inventario_documento(QStringLiteral("FV"), QString::number(f), QStringLiteral("V 1"), true, fecha_de(f), false, true))
                ++fallos;
    });
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 sobre %2 renglones").arg(facturas).arg(lineas)), ms_facturas);
    if (fallos) std::printf("%-8s %d facturas no se inventariaron\n", nombre, fallos);
    huellas(c, nombre);
    banco::imprimir_suelo(nombre, suelo);
    crecimientos.anotar(nombre, facturas, lineas, ms_facturas, suelo);
    banco::imprimir(nombre, "    (suelo anterior: tras el programa, sin el resto de sus lecturas)", suelo_facturas_anterior(c, m, true, fecha_de));

    // 100 manual entries of 10 lines (saved, not yet confirmed: their stock counts once confirmed)
    // on the same days, over the same history, beside the floor of the same reads and writes: the
    // articles' balances and lines since, the header, its lines in one statement, each article's
    // stored stock and average, the audit row; the floor's rows removed after it.
    const auto lineas_entrada = [&](int f) {
        std::vector<std::pair<QString, double>> r;
        for (int l = 0; l < m.renglones; ++l) r.emplace_back(codigo((f * m.renglones + l * 37) % m.articulos), 1 + l % 3);
        return r;
    };
    const QString entradas = QStringLiteral("guardar %1 entradas manuales una por una").arg(m.facturas);
    const double ms_entradas = banco::medir_ms([&] {
        for (int f = 1; f <= m.facturas; ++f) {
            MovimientoManual e;
            e.almacen = em.almacenes[f % 2];
            e.signo = 1;
            e.fecha = fecha_de(f);
            e.comentario = QStringLiteral("entrada %1").arg(f);
            for (const auto& [articulo, cantidad] : lineas_entrada(f)) {
                LineaMovimiento l;
                l.codigo = l.descripcion = articulo;
                l.ubicacion = QStringLiteral("Principal");
                l.cantidad = cantidad;
                l.costo = 7;
                e.lineas.push_back(l);
            }
            guardar_movimiento_manual(e);
        }
    });
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 sobre %2 renglones").arg(entradas).arg(lineas)), ms_entradas);
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
        const int tope = a_entero(rs.campo(0));
        rs.cerrar();
        QHash<QString, double> llevadas;
        QHash<QString, QDate> dia_llevado;
        const double ms = banco::medir_ms([&] {
            for (int f = 1; f <= m.facturas; ++f) {
                Transaccion t(c);
                const QDate fecha = fecha_de(f);
                const int almacen = em.almacenes[f % 2];
                const auto lineas = lineas_entrada(f);
                QStringList marcas;
                QVariantList codigos;
                QHash<QString, double> existencias, costos;
                for (const auto& [articulo, cantidad] : lineas) {
                    if (codigos.contains(articulo)) continue;
                    if (c.es_sqlite() && dia_llevado.value(articulo) == fecha) {
                        existencias.insert(articulo, llevadas.value(articulo));
                        continue;
                    }
                    marcas << QStringLiteral("?");
                    codigos << articulo;
                }
                if (!codigos.isEmpty()) banco::leer_sobre_saldos(c, fecha, hoy(), marcas, codigos, existencias, costos);
                rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
                const int id = a_entero(rs.campo(0)) + 1;
                rs.cerrar();
                c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_comentario, mi_confirmado, "
                                          "mi_clas, mi_mov) VALUES (?, ?, 1, ?, ?, 0, 0, 0)"),
                           {id, almacen, fecha, QStringLiteral("suelo %1").arg(f)});
                {
                    banco::Lote d(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cantidad, "
                                                    "mid_precio, mid_id_ubicacion, mid_precio_prom, mid_tipo_mov) VALUES "),
                                  9);
                    for (const auto& [articulo, cantidad] : lineas) d.agregar({id, almacen, articulo, articulo, cantidad, 7.0, em.ubicaciones[f % 2], 7.0, 1});
                }
                for (const auto& [articulo, cantidad] : lineas) {
                    c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ?, existencia = ? WHERE codigo = ?"),
                               {7.0, existencias.value(articulo), articulo});
                    llevadas.insert(articulo, existencias.value(articulo));
                    dia_llevado.insert(articulo, fecha);
                }
                c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                                          "VALUES ('CONTABLE', '192.0.2.2', ?, 'Inventario', ?, ?)"),
                           {QStringLiteral("suelo %1").arg(f), fecha, QDateTime(fecha, QTime(10, 0))});
                t.confirmar();
            }
        });
        Transaccion t(c);
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {tope});
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {tope});
        c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_accion LIKE 'suelo %'"));
        t.confirmar();
        banco::imprimir_suelo(nombre, ms);
        crecimientos.anotar(nombre, entradas, lineas, ms_entradas, ms);
    }
}

// (MORVEL_BENCH_VOLCADO) every row of a grouped result, doubles as bits, to compare two builds.
void volcar(const char* nombre, const Medida& m, const QString& que, const ExistenciasFecha& e) {
    QFile f;
    if (!banco::abrir_volcado(f, QStringLiteral("inventario_%1_%2_%3").arg(QLatin1String(nombre)).arg(m.articulos).arg(que))) return;
    QTextStream s(&f);
    for (const ExistenciaFecha& x : e.filas())
        s << x.codigo << '|' << x.almacen << '|' << banco::bits_doble(x.existencia) << '|' << banco::bits_doble(x.valor) << '|'
          << banco::bits_doble(x.costo_promedio) << '\n';
}

int contar_filas(Conexion& c, const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(c, sql, v);
    int n = 0;
    for (; !rs.eof(); rs.siguiente()) ++n;
    return n;
}

// The raw floor of a stock read for every article over the monthly balances: the rows the program
// reads for it, the confirmed balances of the months before the date's cut in an existing warehouse
// and location (of the warehouse asked), and the confirmed lines since the cut up to the date with
// their headers, warehouses and locations, summed per article (and warehouse), beside the count of
// the months read; with `valores`, also the balances' three value sums and the lines' values at
// price and average, and each article's latest priced entry among the balances' and the lines'.
// (On SQLite the balances of each article through the index by article, as the program reads
// those of a recent date.) Its median time.
double suelo_sobre_saldos(Conexion& c, const FiltroExistencias& f, bool valores = false) {
    const CoberturaSaldos cob = saldos_inventario_construidos(f.fecha, false);
    const QString desde = c.es_sqlite() && !f.por_almacen ? QStringLiteral("+s.si_desde") : QStringLiteral("s.si_desde");
    const QString alm_saldo = f.por_almacen ? QStringLiteral(", s.si_cod_alm") : QString();
    const QString alm_linea = f.por_almacen ? QStringLiteral(", e.mi_cod_alm") : QString();
    QVariantList vs{cob.inicio, cob.corte}, vl{cob.corte, f.fecha.addDays(1)};
    QString en_saldo, en_linea;
    if (f.almacen > 0) {
        en_saldo = QStringLiteral(" AND s.si_cod_alm = ?");
        en_linea = QStringLiteral(" AND e.mi_cod_alm = ?");
        vs << f.almacen;
        vl << f.almacen;
    }
    const QString saldos =
        QStringLiteral("SELECT s.si_cod_art%1, SUM(s.si_cantidad)%2 FROM saldo_inv s INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                       "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE %3 >= ? AND %3 < ? AND s.si_confirmado = -1%4 "
                       "GROUP BY s.si_cod_art%1")
            .arg(alm_saldo,
                 valores ? QStringLiteral(", SUM(s.si_valor_sueltas), SUM(s.si_valor_pareadas), SUM(s.si_valor_salidas)") : QString(),
                 desde, en_saldo);
    const QString lineas =
        QStringLiteral("SELECT d.mid_cod_art%1, SUM(e.mi_tipo_mov * d.mid_cantidad)%2 FROM det_mov_inv d INNER JOIN enc_mov_inv e ON "
                       "e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON "
                       "c.id_alm = e.mi_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_fecha >= ? AND "
                       "e.mi_fecha < ? AND e.mi_confirmado = -1%3 GROUP BY d.mid_cod_art%1")
            .arg(alm_linea,
                 valores ? QStringLiteral(", SUM(e.mi_tipo_mov * d.mid_cantidad * d.mid_precio), SUM(e.mi_tipo_mov * d.mid_cantidad * "
                                          "d.mid_precio_prom)")
                         : QString(),
                 en_linea);
    // (the cost: each article's latest priced entry, as the program reads it over the balances)
    const QString costo = banco::costo_sobre_saldos_sql(c);
    return banco::medir_mediana_ms([&] {
        banco::leer_filas_suelo(c, saldos, vs);
        banco::leer_filas_suelo(c, lineas, vl);
        if (valores)
            banco::leer_filas_suelo(c, costo, banco::costo_sobre_saldos_valores(c, cob.inicio, cob.corte, f.fecha.addDays(1)));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?"),
                                {cob.inicio, cob.corte});
    });
}

void medir(Conexion& c, const char* nombre, const Medida& m) {
    Empresa em;
    banco::imprimir(nombre, "empresa, artículos y facturas", banco::medir_ms([&] { preparar(c, m, em); }));
    fijar_reloj(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    // (the floor first, on the company as the program finds it, and taken away)
    const double suelo = banco::sin_gastar_ids(c, "det_mov_inv", [&] { return suelo_facturas(c, nombre, m, huellas_facturas); });
    int fallos = 0;
    const QString que = QStringLiteral("inventariar %1 facturas de %2 renglones").arg(m.facturas).arg(m.renglones);
    banco::vaciar_registro(c);
    banco::imprimir(nombre, qPrintable(que), banco::medir_ms([&] {
                        for (int f = 1; f <= m.facturas; ++f) {
                            const QDate fecha = kInicio.addDays(1 + (f - 1) * 1000 / m.encabezados);
                            if (!registrar_inventario_documento(QStringLiteral("FV"), QString::number(f), QStringLiteral("V 1"), true,
                                                                fecha, false, true))
                                ++fallos;
                        }
                    }));
    if (fallos) std::printf("%-8s %d facturas no se inventariaron\n", nombre, fallos);
    huellas_facturas(c, nombre);
    banco::imprimir_suelo(nombre, suelo);
    // (after the program and its md5: on MariaDB the former floor's rows, removed after it, take line numbers)
    banco::imprimir(nombre, "    (suelo anterior: la historia de cada artículo en cada factura)", suelo_facturas_anterior(c, m));
    cargar_movimientos(c, nombre, m, em);
    // What a start-up does on an existing company, and the first use filling the caches.
    banco::imprimir(nombre, "mantenimiento de arranque", banco::medir_ms([&] { optimizar_sqlite(c, true); }));
    banco::imprimir(nombre, "primera lectura de los movimientos",
                    banco::medir_ms([&] { contar_filas(c, QStringLiteral("SELECT SUM(mid_cantidad) FROM det_mov_inv")); }));
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM det_mov_inv"));
        std::printf("%-8s líneas de movimiento: %d, encabezados: %d\n", nombre, a_entero(rs.campo(0)), m.encabezados);
    }

    double total = 0;
    FiltroExistencias todos;
    todos.fecha = kFecha;
    size_t filas = 0;
    ExistenciasFecha r;
    // The floor of a grouped read of `f`, the rows it reads over the balances, and the former floor
    // beside it: every line of the company grouped, its values read and stepped through.
    const auto suelo_grupo = [&](const FiltroExistencias& f, const QString& sql, const QVariantList& v = {}) {
        banco::imprimir(nombre, "  SELECT simple de las mismas filas (saldos y líneas desde el corte)", suelo_sobre_saldos(c, f, f.valor));
        const auto suelo = [&] { return banco::medir_mediana_ms([&] { banco::leer_filas_suelo(c, sql, v); }); };
        banco::imprimir(nombre, "    (suelo anterior: todas las líneas, sin fecha)", suelo());
        banco::imprimir_suelo_sin_valores(nombre, suelo);
    };
    // The first stock query after the load, over the balances the load left (the later ones are
    // measured below, as a median).
    const double primera = banco::medir_ms([&] { r = existencias_a_fecha(todos); });
    banco::imprimir(nombre, "primera existencia a una fecha tras la carga, todos (agrupada)", primera);
    const CoberturaSaldos cobertura = saldos_inventario_construidos(kFecha);
    std::printf("%-8s meses con saldo: %d\n", nombre, cobertura.meses);
    // (over the balances just built, as every later stock query of a company in use)
    const QString q1 = QStringLiteral("existencia a una fecha, %1 artículos uno a uno").arg(m.articulos);
    banco::imprimir(nombre, qPrintable(q1), banco::medir_ms([&] {
                        for (int i = 0; i < m.articulos; ++i) total += existencia_articulo_a_fecha(codigo(i), kFecha);
                    }));
    // (the rows the program's statement reads, article by article: banco::existencia_articulo_suelo_sql)
    const auto suelo_uno_a_uno = [&] {
        return banco::medir_ms([&] {
            const QString sql = banco::existencia_articulo_suelo_sql(c);
            for (int i = 0; i < m.articulos; ++i)
                banco::leer_filas_suelo(c, sql, banco::existencia_articulo_suelo_valores(c, cobertura.inicio, cobertura.corte, kFecha, codigo(i)));
        });
    };
    banco::imprimir(nombre, "  SELECT simple de las mismas filas (saldos y líneas desde el corte)", suelo_uno_a_uno());
    banco::imprimir(nombre, "    (suelo anterior: desde el corte, sin direcciones)", banco::medir_ms([&] {
                        const QString cota = c.es_sqlite() ? QStringLiteral(
                                                                 "d.mid_id_mov >= (SELECT MIN(mi_id + 0) FROM enc_mov_inv WHERE "
                                                                 "mi_fecha >= ? AND mi_fecha < ?) AND ")
                                                           : QString();
                        const QString sql = QStringLiteral(
                            "SELECT SUM(s.si_cantidad) FROM saldo_inv s INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                            "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art = ? AND s.si_desde >= ? "
                            "AND s.si_desde < ? AND s.si_confirmado = -1 UNION ALL SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM "
                            "det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
                            "e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm INNER JOIN ubicacion u ON "
                            "u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_cod_art = ? AND %1e.mi_fecha >= ? AND e.mi_fecha < ? AND "
                            "e.mi_confirmado = -1 UNION ALL SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?").arg(cota);
                        QVariantList desde_corte{cobertura.corte, kFecha.addDays(1)};
                        for (int i = 0; i < m.articulos; ++i)
                            banco::leer_filas_suelo(c, sql,
                                                    QVariantList{codigo(i), cobertura.inicio, cobertura.corte, codigo(i)} +
                                                        (c.es_sqlite() ? desde_corte : QVariantList()) + desde_corte +
                                                        QVariantList{cobertura.inicio, cobertura.corte});
                    }));
    banco::imprimir(nombre, "    (suelo anterior: la suma de las cantidades del artículo)", banco::medir_ms([&] {
                        for (int i = 0; i < m.articulos; ++i)
                            contar_filas(c, QStringLiteral("SELECT SUM(mid_cantidad) FROM det_mov_inv WHERE mid_cod_art = ?"), {codigo(i)});
                    }));
    const double despues = banco::medir_mediana_ms([&] { r = existencias_a_fecha(todos); });
    banco::imprimir(nombre, "existencia a una fecha, todos (agrupada)", despues);
    std::printf("%-8s   la primera tras la carga: %.2f veces las siguientes\n", nombre, despues > 0 ? primera / despues : 0.0);
    volcar(nombre, m, QStringLiteral("todos"), r);
    suelo_grupo(todos, QStringLiteral("SELECT mid_cod_art, SUM(mid_cantidad) FROM det_mov_inv GROUP BY mid_cod_art"));
    // (a line's quantity changed and put back: the month is dropped from the balances, the figures
    // stay those of the movements as they were; an update that changes nothing keeps the month)
    banco::imprimir(nombre, "  con un mes cambiado (se reconstruye)", banco::medir_ms([&] {
                        for (const char* sql : {"UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1 WHERE mid_id = ?",
                                                "UPDATE det_mov_inv SET mid_cantidad = mid_cantidad - 1 WHERE mid_id = ?"})
                            c.ejecutar(QLatin1String(sql), {m.renglones * (m.encabezados / 2)});
                        r = existencias_a_fecha(todos);
                    }));
    volcar(nombre, m, QStringLiteral("mes_cambiado"), r);
    FiltroExistencias mes;
    mes.fecha = kFecha.addDays(-1);  // the last day of a month: every month before it in balances
    banco::imprimir(nombre, "existencia al cierre de un mes, todos (agrupada)",
                    banco::medir_mediana_ms([&] { r = existencias_a_fecha(mes); }));
    volcar(nombre, m, QStringLiteral("cierre_mes"), r);
    suelo_grupo(mes, QStringLiteral("SELECT mid_cod_art, SUM(mid_cantidad) FROM det_mov_inv GROUP BY mid_cod_art"));
    todos.valor = todos.costo = true;
    banco::imprimir(nombre, "existencia, valor y costo, todos (agrupada)",
                    banco::medir_mediana_ms([&] { r = existencias_a_fecha(todos); }));
    volcar(nombre, m, QStringLiteral("valor_costo"), r);
    // (the same lines with what the value and the cost read of them: the quantity at the price and
    // at the average, and the latest line)
    suelo_grupo(todos, QStringLiteral("SELECT mid_cod_art, SUM(mid_cantidad), SUM(mid_cantidad * mid_precio), SUM(mid_cantidad * mid_precio_prom), "
                               "MAX(mid_id) FROM det_mov_inv GROUP BY mid_cod_art"));
    banco::imprimir(nombre, "    (suelo anterior: las cantidades solas)", banco::medir_mediana_ms([&] {
                        contar_filas(c, QStringLiteral("SELECT mid_cod_art, SUM(mid_cantidad) FROM det_mov_inv GROUP BY mid_cod_art"));
                    }));
    FiltroExistencias almacen;
    almacen.fecha = kFecha;
    almacen.almacen = em.almacenes[1];
    banco::imprimir(nombre, "existencias de un almacén (agrupada)",
                    banco::medir_mediana_ms([&] { r = existencias_a_fecha(almacen); }));
    volcar(nombre, m, QStringLiteral("almacen"), r);
    suelo_grupo(almacen, QStringLiteral("SELECT mid_cod_art, SUM(mid_cantidad) FROM det_mov_inv WHERE mid_cod_alm = ? GROUP BY mid_cod_art"),
                {em.almacenes[1]});
    FiltroExistencias por_almacen;
    por_almacen.fecha = kFecha;
    por_almacen.por_almacen = true;
    banco::imprimir(nombre, "existencias por almacén, todos (agrupada)",
                    banco::medir_mediana_ms([&] { r = existencias_a_fecha(por_almacen); }));
    volcar(nombre, m, QStringLiteral("por_almacen"), r);
    suelo_grupo(por_almacen, QStringLiteral("SELECT mid_cod_alm, mid_cod_art, SUM(mid_cantidad) FROM det_mov_inv GROUP BY mid_cod_alm, mid_cod_art"));
    const QString q4 = QStringLiteral("costo promedio anterior, %1 artículos uno a uno").arg(m.articulos);
    banco::imprimir(nombre, qPrintable(q4), banco::medir_ms([&] {
                        for (int i = 0; i < m.articulos; ++i) total += calcular_costo_promedio_anterior(codigo(i), kFecha, 0, 1, 0, false, 0);
                    }));
    // (each article's latest priced entry on or before the date, with the price, average and date
    // the routine reads of it, by the index on the article as the routine reads it: the directions
    // are expressions and entries a range, as there, or SQLite walks the headers' index on date
    // backwards and meets an article moved by every tenth header at once, a plan that reads every
    // header for an article seldom moved)
    const auto suelo_costo = [&] {
        return banco::medir_ms([&] {
            for (int i = 0; i < m.articulos; ++i)
                banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_precio, d.mid_precio_prom, e.mi_fecha FROM det_mov_inv d INNER JOIN "
                                                          "enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
                                                          "e.mi_tipo_mov + 0 = d.mid_tipo_mov + 0 WHERE d.mid_cod_art = ? AND e.mi_fecha < ? AND "
                                                          "d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 AND d.mid_cantidad > 0 AND d.mid_precio > 0 "
                                                          "ORDER BY e.mi_fecha DESC, d.mid_id DESC LIMIT 1"),
                                        {codigo(i), kFecha.addDays(1)});
        });
    };
    banco::imprimir(nombre, "  SELECT simple de las mismas líneas", suelo_costo());
    banco::imprimir_suelo_sin_valores(nombre, suelo_costo);
    banco::imprimir(nombre, "    (suelo anterior: el promedio, antes del día)", banco::medir_ms([&] {
                        for (int i = 0; i < m.articulos; ++i)
                            contar_filas(c, QStringLiteral("SELECT d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = "
                                                           "d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                                           "WHERE d.mid_cod_art = ? AND e.mi_fecha < ? AND e.mi_tipo_mov = 1 AND d.mid_precio > 0 "
                                                           "ORDER BY e.mi_fecha DESC, d.mid_id DESC LIMIT 1"),
                                         {codigo(i), kFecha});
                    }));

    // The article search over the catalogue.
    OpcionesListado o;
    o.fecha = kFecha;
    o.ventas = true;
    o.texto = QStringLiteral("MODELO 976");
    const QString patron = QStringLiteral("%MODELO 976%");
    const QString simple = QStringLiteral("SELECT a.codigo, a.descripcion FROM articulos a WHERE (a.codigo LIKE ? OR a.descripcion LIKE ? OR "
                                          "a.caracteristica LIKE ? OR a.referencias LIKE ? OR a.codigo_barra = ?)");
    const QVariantList vs{patron, patron, patron, patron, o.texto};
    banco::imprimir(nombre, "búsqueda: listado de existencias, por descripción",
                    banco::medir_ms([&] { filas = listar_existencias(o).size(); }));
    // (the rows the search reads: the candidates of the articles' search text, or of the barcode,
    // each article by its key under the search's conditions and, for the quick list, its stock at
    // the date from its confirmed lines of existing warehouses and locations; the former floor,
    // every article's columns matched, beside it)
    const bool con_texto = indice_texto_articulos_presente(c);
    const auto candidatos = [&](const QString& patron, const QString& texto, QVariantList& v) {
        if (!con_texto) return QStringLiteral("articulos a");
        v << patron << texto;
        return QStringLiteral("(SELECT codigo FROM articulos_texto WHERE texto LIKE ? UNION SELECT codigo FROM articulos WHERE codigo_barra = ?) "
                              "bq %1 articulos a ON a.codigo = bq.codigo")
            .arg(c.es_sqlite() ? QStringLiteral("CROSS JOIN") : QStringLiteral("STRAIGHT_JOIN"));
    };
    const auto suelo_listado = [&](const QString& patron, const QString& texto) {
        return banco::medir_ms([&] {
            QVariantList v{kFecha.addDays(1)};
            const QString sql =
                QStringLiteral("SELECT a.codigo, a.descripcion, a.marca, a.directo, a.indirecto, a.precio, a.referencias, a.sel_precio, "
                               "(SELECT SUM(mi.mi_tipo_mov * dmi.mid_cantidad) FROM det_mov_inv dmi INNER JOIN enc_mov_inv mi ON mi.mi_id = "
                               "dmi.mid_id_mov AND mi.mi_cod_alm = dmi.mid_cod_alm AND mi.mi_tipo_mov = dmi.mid_tipo_mov INNER JOIN ubicacion u "
                               "ON u.id_ubicacion = dmi.mid_id_ubicacion INNER JOIN alm_art al ON al.id_alm = mi.mi_cod_alm WHERE "
                               "dmi.mid_cod_art = a.codigo AND mi.mi_fecha < ? AND mi.mi_confirmado = -1) FROM ") +
                candidatos(patron, texto, v) +
                QStringLiteral(" WHERE (a.codigo LIKE ? OR a.descripcion LIKE ? OR a.caracteristica LIKE ? OR a.referencias LIKE ? OR "
                               "a.codigo_barra = ?) AND a.inactivo = 0 AND a.venta = -1 ORDER BY a.codigo");
            banco::leer_filas_suelo(c, sql, v + QVariantList{patron, patron, patron, patron, texto});
        });
    };
    banco::imprimir(nombre, "búsqueda: listado rápido con existencia, por descripción",
                    banco::medir_ms([&] { filas = listar_articulos(o).size(); }));
    banco::imprimir(nombre, "  SELECT simple de los mismos artículos", suelo_listado(patron, o.texto));
    banco::imprimir(nombre, "    (suelo anterior: todos los artículos, sin existencia)", banco::medir_ms([&] { contar_filas(c, simple, vs); }));
    o.texto = codigo(54321 % m.catalogo);
    const QString patron2 = QLatin1Char('%') + o.texto + QLatin1Char('%');
    banco::imprimir(nombre, "búsqueda: listado rápido con existencia, por código",
                    banco::medir_ms([&] { filas = listar_articulos(o).size(); }));
    banco::imprimir(nombre, "  SELECT simple de los mismos artículos", suelo_listado(patron2, o.texto));
    banco::imprimir(nombre, "    (suelo anterior: todos los artículos, sin existencia)",
                    banco::medir_ms([&] { contar_filas(c, simple, {patron2, patron2, patron2, patron2, o.texto}); }));
    QString unico;
    banco::imprimir(nombre, "búsqueda rápida de código (un artículo)",
                    banco::medir_ms([&] { unico = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), o.texto, 1, 0); }));
    banco::imprimir(nombre, "  SELECT simple de los mismos artículos", banco::medir_ms([&] {
                        QVariantList v;
                        const QString sql = QStringLiteral("SELECT a.codigo FROM ") + candidatos(patron2, o.texto, v) +
                                            QStringLiteral(" WHERE (a.codigo LIKE ? OR a.descripcion LIKE ? OR a.caracteristica LIKE ? OR "
                                                           "a.codigo_barra = ?) AND a.inactivo = 0");
                        banco::leer_filas_suelo(c, sql, v + QVariantList{patron2, patron2, patron2, o.texto});
                    }));
    banco::imprimir(nombre, "    (suelo anterior: todos los artículos)", banco::medir_ms([&] {
                        contar_filas(c, QStringLiteral("SELECT a.codigo FROM articulos a WHERE (a.codigo LIKE ? OR a.descripcion LIKE ? OR "
                                                       "a.caracteristica LIKE ? OR a.codigo_barra = ?) AND a.inactivo = 0"),
                                     {patron2, patron2, patron2, o.texto});
                    }));
    std::printf("%-8s (%zu filas, total %.0f, código %s)\n", nombre, filas, total, qPrintable(unico));
    {
        QFile f;
        if (banco::abrir_volcado(f, QStringLiteral("inventario_%1_%2_uno_a_uno").arg(QLatin1String(nombre)).arg(m.articulos)))
            QTextStream(&f) << banco::bits_doble(total) << '\n';
    }
    fijar_reloj(std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    instalar_motor_inventario();
    Medida m;
    if (argc > 1) m.encabezados = std::max(1, std::atoi(argv[1]));
    if (argc > 2) m.renglones = std::clamp(std::atoi(argv[2]), 1, 40);
    if (argc > 3) m.articulos = std::max(1, std::atoi(argv[3]));
    if (argc > 4) m.catalogo = std::max(m.articulos, std::atoi(argv[4]));
    if (argc > 5) m.facturas = std::atoi(argv[5]);
    const int historia = argc > 6 ? std::max(0, std::atoi(argv[6])) : 0;
    m.facturas = std::clamp(m.facturas, 0, m.encabezados);
    QTemporaryDir dir;
    // MORVEL_BENCH_CARPETA keeps the SQLite file there, to look at its plans afterwards.
    const QString carpeta = qEnvironmentVariable("MORVEL_BENCH_CARPETA", dir.path());
    // MORVEL_BENCH_SOLO=mariadb leaves SQLite out (and =sqlite MariaDB).
    const QString solo = qEnvironmentVariable("MORVEL_BENCH_SOLO");
    // at ten times fewer headers, articles and invoices first, so a cost that grows faster than the work shows
    for (const int d : {10, 1}) {
        Medida n = m;
        n.encabezados = std::max(1, m.encabezados / d);
        n.articulos = std::max(1, m.articulos / d);
        n.catalogo = std::max(n.articulos, m.catalogo / d);
        n.facturas = std::min(m.facturas / d, n.encabezados);
        if (solo != QLatin1String("mariadb")) {
            Conexion& c = sesion().conexion;
            QFile::remove(QDir(carpeta).filePath(QStringLiteral("bench.db")));
            c.abrir_sqlite(QDir(carpeta).filePath(QStringLiteral("bench.db")), true);
            medir(c, "sqlite", n);
            c.cerrar();
        }
        if (solo != QLatin1String("sqlite"))
            banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_inventario"),
                                   [&] { medir(sesion().conexion, "mariadb", n); });
    }
    // (with history lines H: the invoices posted one by one over H/100 lines, then over H, and each
    // step's growth)
    banco::Crecimientos crecimientos;
    if (historia > 0)
        for (const int h : {std::max(10, historia / 100), historia}) {
            if (solo != QLatin1String("mariadb")) {
                Conexion& c = sesion().conexion;
                QFile::remove(QDir(carpeta).filePath(QStringLiteral("bench.db")));
                c.abrir_sqlite(QDir(carpeta).filePath(QStringLiteral("bench.db")), true);
                facturas_sobre_historia(c, "sqlite", h, crecimientos);
                c.cerrar();
            }
            if (solo != QLatin1String("sqlite"))
                banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_inventario"),
                                       [&] { facturas_sobre_historia(sesion().conexion, "mariadb", h, crecimientos); });
        }
    crecimientos.imprimir();
    instalar_interfaz(nullptr);
    return 0;
}
