// Notes and conversions: a 500-line order converted by quantities (one transaction, the pending
// quantities read for the grid first) and a 500-line credit note copied from an invoice and
// registered.
//   bench_notas [repetitions] [lines]   (default 3 and 500; also measured at ten times fewer lines)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 gives the articles stock movements (inexact and whole quantities, two
//   warehouses, exits, an unconfirmed entry, an entry after the day, the balances of a month after
//   it, articles without any, three months and three days since the cut of inexact quantities) and
//   the order lines warehouses (one, the other or none), an article twice, one code in small
//   letters, an accented code, an empty description, fractional quantities, notes and lots with
//   accents, and a header with a Null address and accented texts.
//   MORVEL_BENCH_VOLCADO=FOLDER writes each loaded order's lines (code, stock and pending quantity).
#include "banco.h"
#include "volcado.h"
#include "suelo_registro_ventas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/conversion_documentos.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "sales/notas.h"
#include "inventory/saldos_inventario.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QSqlQuery>
#include <utility>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

int kLineas = 500;
const QDate kFecha(2025, 3, 10);

bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

// The raw floor of reading a document for its conversion: its lines in their order, the stock of
// their articles up to the day by article and warehouse (confirmed headers, lines whose warehouse
// and location exist, as the stock counts them) and the lines of the documents made from it, as
// bare SELECTs, every value read (through leer_filas_suelo). With `con_almacenes` false, the
// floor this bench printed before, without the warehouse and location joins, its rows stepped
// through unread.
void suelo_cargar(Conexion& c, const QString& tipo, const QString& numero, bool con_almacenes = true)
{
    const banco::LectorSuelo leer{c, con_almacenes};
    leer(QStringLiteral("SELECT id_renglon, codart, desc_art, cantidad, id_cod_alm FROM renventa WHERE tipo_doc = ? "
                        "AND numero = ? ORDER BY id_renglon"),
         {tipo, numero.toInt()});
    const QString almacenes = con_almacenes ? QStringLiteral("INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm INNER JOIN ubicacion u "
                                                             "ON u.id_ubicacion = d.mid_id_ubicacion ")
                                            : QString();
    leer(QStringLiteral("SELECT d.mid_cod_art, e.mi_cod_alm, SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN "
                        "enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov ") +
             almacenes +
             QStringLiteral("WHERE d.mid_cod_art IN (SELECT codart FROM renventa WHERE tipo_doc = ? AND numero = ?) AND "
                            "e.mi_confirmado <> 0 AND e.mi_fecha < ? GROUP BY d.mid_cod_art, e.mi_cod_alm"),
         {tipo, numero.toInt(), kFecha.addDays(1)});
    leer(QStringLiteral("SELECT r.codart, r.cantidad FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                        "AND e.numero = r.numero WHERE e.td_pre = ? AND e.nro_pre = ?"),
         {tipo, numero.toInt()});
}

// The floor this bench printed before: the lines in no order, the stock lines of their articles
// ungrouped, without the headers' date and confirmation.
void suelo_cargar_anterior(Conexion& c, const QString& tipo, const QString& numero)
{
    banco::leer_filas(c, QStringLiteral("SELECT id_renglon, codart, desc_art, cantidad, id_cod_alm FROM renventa WHERE tipo_doc = ? "
                                        "AND numero = ?"),
                      {tipo, numero.toInt()});
    banco::leer_filas(c, QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad, e.mi_tipo_mov FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                        "ON e.mi_id = d.mid_id_mov WHERE d.mid_cod_art IN (SELECT codart FROM renventa WHERE tipo_doc = ? "
                                        "AND numero = ?)"),
                      {tipo, numero.toInt()});
    banco::leer_filas(c, QStringLiteral("SELECT r.codart, r.cantidad FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                                        "AND e.numero = r.numero WHERE e.td_pre = ? AND e.nro_pre = ?"),
                      {tipo, numero.toInt()});
}

QVariant valor(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

// The columns of the source's lines that a document made from it reads: a conversion's new lines
// (to an invoice) take these, a credit note's grid fewer.
const char* const kColumnasConversion =
    "codart, desc_art, tipo_iva, porc_iva, cantidad, precio, id_cod_alm, id_ubicacion, dcto, nota, id_cc, cod_uni, cod_aux, nro_lote, "
    "fecha_vcto, alerta, cod_pre, cant_pre, requisicion, id_comi, comision, descontar, dolar_ref";
const char* const kColumnasNota =
    "r.codart, r.desc_art, r.id_cod_alm, r.id_cc, r.cantidad, r.precio, r.tipo_iva, r.id_ubicacion, r.cod_uni, r.cod_aux, r.cant_alm, "
    "r.nro_lote, r.fecha_vcto, r.alerta, r.dcto, r.dolar_ref, r.porc_iva, a.cc_compra";

// The raw floor of writing a document of `kLineas` lines read from another: the source's header
// (its one row whole) and the columns of its lines the new document reads, every value read
// (through leer_filas_suelo), then what a registration reads and writes (bench/suelo_registro_ventas.h), in
// one transaction that commits, as the program's does. Its rows are taken away afterwards
// (untimed), with the type's counter, the audit rows and SQLite's key sequences put back, so the
// program's numbers and ids stay its own. With `confirmar` false, the floor this bench printed
// before: the same statements rolled back (without the commit the program pays).
double suelo_escribir(Conexion& c, const QString& tipo, const QString& numero, const QString& destino, bool confirmar = true)
{
    std::vector<banco::RenglonSuelo> renglones;
    for (int i = 0; i < kLineas; ++i)
        renglones.push_back({codigo(i), QStringLiteral("Artículo %1").arg(i), i % 3 ? QStringLiteral("A") : QStringLiteral("B"), 4,
                             double(10 + i), i % 3 ? 16.0 : 8.0});
    const auto escribir = [&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero.toInt()});
        banco::leer_filas_suelo(c,
                                destino == QLatin1String("NC")
                                    ? QStringLiteral("SELECT %1 FROM renventa r LEFT JOIN articulos a ON a.codigo = r.codart WHERE r.tipo_doc = ? "
                                                     "AND r.numero = ? ORDER BY r.id_renglon")
                                          .arg(QLatin1String(kColumnasNota))
                                    : QStringLiteral("SELECT %1 FROM renventa WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon")
                                          .arg(QLatin1String(kColumnasConversion)),
                                {tipo, numero.toInt()});
        banco::escribir_venta_suelo(c, destino, 999999, kFecha, tipo, numero.toInt(), renglones);
    };
    if (!confirmar) return banco::medir_transaccion_ms(c, escribir, false);
    const QVariant control = valor(c, QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = ?"), {destino});
    const QVariant auditoria = valor(c, QStringLiteral("SELECT COALESCE(MAX(ta_id), 0) FROM trab_auditoria"));
    const auto secuencia = [&](const char* tabla) {
        return c.es_sqlite() ? valor(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {QLatin1String(tabla)}) : QVariant();
    };
    const QVariant secuencia_renglones = secuencia("renventa"), secuencia_auditoria = secuencia("trab_auditoria");
    // (on MariaDB the tables' auto-increment counters, which a deletion does not put back)
    const auto contador = [&](const char* tabla) {
        return c.es_sqlite() ? QVariant()
                             : valor(c, QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                                       "AND TABLE_NAME = ?"),
                                     {QLatin1String(tabla)});
    };
    const QVariant contador_renglones = contador("renventa"), contador_auditoria = contador("trab_auditoria");
    const double ms = banco::medir_transaccion_ms(c, escribir);
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = ? AND numero = 999999"), {destino});
    c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = ? AND numero = 999999"), {destino});
    c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_id > ?"), {auditoria});
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = ? WHERE td_tipo = ?"), {control, destino});
    if (c.es_sqlite()) {
        c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'renventa'"), {secuencia_renglones});
        c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'trab_auditoria'"), {secuencia_auditoria});
    }
    t.confirmar();
    // (past the connection's schema marks: the counters only)
    for (const auto& [tabla, valor_contador] : {std::pair{"renventa", contador_renglones}, std::pair{"trab_auditoria", contador_auditoria}})
        if (!valor_contador.isNull()) {
            QSqlQuery q(c.db());
            q.exec(QStringLiteral("ALTER TABLE %1 AUTO_INCREMENT = %2").arg(QLatin1String(tabla)).arg(valor_contador.toLongLong()));
        }
    return ms;
}

// The floor this bench printed before: the source's lines, twelve header columns and eleven
// line columns, no number, counter or audit row.
double suelo_escribir_anterior(Conexion& c, const QString& tipo, const QString& numero, const QString& destino)
{
    Transaccion t(c);
    return banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero.toInt()});
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, subtotal, tiva, total, "
                                  "status, tipo_doca, numeroa) VALUES (?, 999999, 'J', '1', ?, ?, 1, 1, 2, 'PENDIENTE', ?, ?)"),
                   {destino, kFecha, kFecha, tipo, numero.toInt()});
        banco::Lote l(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                        "id_cod_alm, dcto, fecha) VALUES "),
                      QStringLiteral("(?, 999999, ?, ?, ?, 4, ?, ?, 1, 0, ?)"), 500);
        for (int i = 0; i < kLineas; ++i)
            l.agregar({destino, codigo(i), QStringLiteral("Artículo %1").arg(i), i % 3 ? QStringLiteral("A") : QStringLiteral("B"), 10 + i,
                       i % 3 ? 16 : 8, kFecha});
    });
}

void preparar(Conexion& c)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('J', '1', 'Cliente')"));
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
    for (int i = 0; i < kLineas; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES (?, ?, 'Servicio', 10, ?, ?)"),
                   {codigo(i), QStringLiteral("Artículo %1").arg(i), i % 3 ? QStringLiteral("A") : QStringLiteral("B"), i + 1});
    if (variadas()) {
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES ('ÁRTÑ-01', 'Artículo ñandú', "
                                  "'Servicio', 10, 'A', ?)"),
                   {kLineas + 1});
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Otro')"));
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                                  "id_almacen) VALUES (1, '01', '01', '01', 'Principal', -1, -1, 0, 1), (2, '01', '01', '01', 'Otra', -1, -1, 0, 2)"));
        // (header, warehouse, direction, days from the day, confirmed)
        struct Mov {
            int id, almacen, tipo, dias, confirmado;
        };
        const Mov movs[] = {{1, 1, 1, -70, -1}, {2, 2, 1, -40, -1}, {3, 1, -1, -5, -1}, {4, 1, 1, -3, 0},  {5, 1, 1, 25, -1},
                            {6, 2, 1, -2, -1},  {7, 1, 1, -60, -1}, {8, 1, -1, -30, -1}, {9, 1, 1, -1, -1}, {10, 2, -1, -4, -1}};
        for (const Mov& m : movs)
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, ?, ?, ?)"),
                       {m.id, m.almacen, m.tipo, kFecha.addDays(m.dias), m.confirmado});
        banco::Lote l(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                        "mid_id_ubicacion) VALUES "),
                      QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"), 200);
        const auto linea = [&](const Mov& m, int i, double cantidad) {
            l.agregar({m.id, m.almacen, m.tipo, codigo(i), cantidad, 2.5, m.almacen});
        };
        for (int i = 0; i < kLineas; ++i) {
            if (i % 11 == 10) continue;  // no movements
            linea(movs[0], i, i % 3 == 0 ? 0.1 * (i % 7) + 0.35 : 20 + i % 9);
            if (i % 2 == 0) linea(movs[1], i, i % 3 == 0 ? 1.15 : 4);
            if (i % 5 == 0) linea(movs[2], i, i % 3 == 0 ? 0.3 : 2);
            if (i % 4 == 0) linea(movs[3], i, 3);
            if (i % 6 == 0) linea(movs[4], i, 7);
            if (i % 7 == 0) linea(movs[5], i, i % 3 == 0 ? 0.7 : 1);
            // (three months and three days since the cut of inexact quantities in one warehouse, and
            // in all: sums whose order of addition shows)
            if (i % 4 == 1) {
                linea(movs[6], i, 0.1 * (i % 9) + 0.15);
                linea(movs[7], i, 0.07 * (i % 5) + 0.2);
                linea(movs[8], i, 0.3 + 0.01 * (i % 13));
                linea(movs[9], i, 0.11 * (i % 3) + 0.1);
            }
        }
    }
    t.confirmar();
    // (the balances of the months up to the one after the day)
    if (variadas()) preparar_saldos_inventario(kFecha.addMonths(2));
}

int documento(const QString& tipo)
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = e.tipo_doca = tipo;
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("1");
    e.fecha_emision = e.fecha_vence = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kFecha;
    if (variadas()) {
        // a Null address and texts with accents in the header
        e.textos_nulos = true;
        e.direccion = QString();
        e.comentarios = QStringLiteral("Pedido por teléfono");
        e.nro_orden = QStringLiteral("Ñ-7");
    }
    for (int i = 0; i < kLineas; ++i) {
        RenglonVenta r;
        r.codigo = codigo(i);
        r.descripcion = QStringLiteral("Artículo %1").arg(i);
        r.cantidad = 10;
        r.precio = 10 + i;
        r.tipo_iva = i % 3 ? QStringLiteral("A") : QStringLiteral("B");
        r.porc_iva = i % 3 ? 16 : 8;
        if (variadas()) {
            if (i % 3 == 1) r.almacen = 1;
            if (i % 3 == 2) r.almacen = 2;
            if (i == 1) r.codigo = codigo(0);  // an article twice
            if (i == 4) r.codigo = r.codigo.toLower();
            if (i == 2) r.codigo = QStringLiteral("ÁRTÑ-01");  // an accented code
            if (i == 6) r.descripcion = QStringLiteral("");
            if (i % 5 == 3) r.cantidad = 2.75;
            if (i % 4 == 2) r.nota = QStringLiteral("Entregar en almacén Ñ");
            if (i % 7 == 5) r.lote = QStringLiteral("L-ü1");
        }
        calcular_renglon(r, false);
        d.renglones.push_back(r);
    }
    TasasIva tasas(kFecha);
    const TotalesVenta t = calcular_totales_venta(d.renglones, EntradaTotales{}, tasas);
    e.subtotal = t.base;
    e.tiva = t.iva;
    e.total = t.total;
    OpcionesGuardarVenta op;
    op.nuevo = true;
    return guardar_documento_venta(d, op).numero;
}

void medir(Conexion& c, const char* nombre, int veces)
{
    banco::imprimir(nombre, "empresa y artículos", banco::medir_ms([&] { preparar(c); }));
    double cargar = 0, convertir = 0, registrar = 0, suelo_carga = 0, suelo_conversion = 0, suelo_nota = 0, anterior_conversion = 0,
           anterior_nota = 0, anterior_carga = 0, sin_almacenes_carga = 0, sin_confirmar_conversion = 0, sin_confirmar_nota = 0,
           sin_valores_carga = 0, sin_valores_conversion = 0, sin_valores_nota = 0;
    int fallos = 0;
    for (int v = 0; v < veces; ++v) {
        const QString pedido = QString::number(documento(QStringLiteral("PS")));
        std::vector<RenglonConversion> filas;
        cargar += banco::medir_ms([&] { filas = cargar_renglones_documento(true, QStringLiteral("PS"), pedido, QStringLiteral("J 1")); });
        suelo_carga += banco::medir_ms([&] { suelo_cargar(c, QStringLiteral("PS"), pedido); });
        sin_valores_carga += banco::suelo_sin_valores_ms([&] { return banco::medir_ms([&] { suelo_cargar(c, QStringLiteral("PS"), pedido); }); });
        anterior_carga += banco::medir_ms([&] { suelo_cargar_anterior(c, QStringLiteral("PS"), pedido); });
        sin_almacenes_carga += banco::medir_ms([&] { suelo_cargar(c, QStringLiteral("PS"), pedido, false); });
        if (QFile f; banco::abrir_volcado(f, QStringLiteral("notas_%1_%2_carga%3")
                                                 .arg(QLatin1String(nombre))
                                                 .arg(kLineas)
                                                 .arg(v == 0 ? QString() : QStringLiteral("_%1").arg(v + 1)))) {
            QTextStream t(&f);
            for (const RenglonConversion& r : filas)
                t << r.codigo << '\t' << r.descripcion << '\t' << banco::bits_doble(r.existencia) << '\t' << banco::bits_doble(r.pendiente) << '\n';
        }
        for (RenglonConversion& f : filas)
            f.procesar = 4;
        DatosConversion d;
        d.origen_tipo = QStringLiteral("PS");
        d.origen_numero = pedido;
        d.tipo_doc = QStringLiteral("FV");
        d.automatica = true;
        d.fecha = d.vence = kFecha;
        d.renglones = filas;
        suelo_conversion += suelo_escribir(c, QStringLiteral("PS"), pedido, QStringLiteral("FV"));
        sin_valores_conversion += banco::suelo_sin_valores_ms([&] { return suelo_escribir(c, QStringLiteral("PS"), pedido, QStringLiteral("FV")); });
        sin_confirmar_conversion += suelo_escribir(c, QStringLiteral("PS"), pedido, QStringLiteral("FV"), false);
        anterior_conversion += suelo_escribir_anterior(c, QStringLiteral("PS"), pedido, QStringLiteral("FV"));
        banco::vaciar_registro(c);
        convertir += banco::medir_ms([&] { fallos += convertir_venta_por_cantidades(d).hecha ? 0 : 1; });

        const QString factura = QString::number(documento(QStringLiteral("FV")));
        suelo_nota += suelo_escribir(c, QStringLiteral("FV"), factura, QStringLiteral("NC"));
        sin_valores_nota += banco::suelo_sin_valores_ms([&] { return suelo_escribir(c, QStringLiteral("FV"), factura, QStringLiteral("NC")); });
        sin_confirmar_nota += suelo_escribir(c, QStringLiteral("FV"), factura, QStringLiteral("NC"), false);
        anterior_nota += suelo_escribir_anterior(c, QStringLiteral("FV"), factura, QStringLiteral("NC"));
        banco::vaciar_registro(c);
        registrar += banco::medir_ms([&] {
            const OrigenNota o = llenar_grid_ventas(QStringLiteral("FV"), factura, -1, false);
            DatosNota n;
            n.origen_tipo = QStringLiteral("FV");
            n.origen_numero = factura;
            n.tipo_doc = QStringLiteral("NC");
            n.automatica = true;
            n.fecha = n.vence = kFecha;
            n.renglones = o.renglones;
            TasasIva tasas(kFecha);
            n.totales = calcular_totales_nota(n.renglones, EntradaTotalesNota{}, tasas);
            fallos += registrar_nota_venta(n).registrada ? 0 : 1;
        });
    }
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar un pedido de %1 renglones para convertir").arg(kLineas)), cargar / veces);
    // (each floor's time with its rows stepped through unread was taken beside it, run by run)
    banco::imprimir_suelo(nombre, suelo_carga / veces);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return sin_valores_carga / veces; });
    banco::imprimir(nombre, "  the old floor (stock lines ungrouped, without date or confirmation)", anterior_carga / veces);
    banco::imprimir(nombre, "  the floor before (stock without the warehouse and location joins)", sin_almacenes_carga / veces);
    banco::imprimir(nombre, qPrintable(QStringLiteral("convertir un pedido de %1 renglones por cantidades").arg(kLineas)), convertir / veces);
    banco::imprimir_suelo(nombre, suelo_conversion / veces);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return sin_valores_conversion / veces; });
    banco::imprimir(nombre, "  the former floor (the same statements rolled back, no commit)", sin_confirmar_conversion / veces);
    banco::imprimir(nombre, "  the old floor (12 header and 11 line columns, no number, counter or audit)", anterior_conversion / veces);
    banco::imprimir(nombre, qPrintable(QStringLiteral("copiar y registrar una nota de %1 renglones").arg(kLineas)), registrar / veces);
    banco::imprimir_suelo(nombre, suelo_nota / veces);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return sin_valores_nota / veces; });
    banco::imprimir(nombre, "  the former floor (the same statements rolled back, no commit)", sin_confirmar_nota / veces);
    banco::imprimir(nombre, "  the old floor (12 header and 11 line columns, no number, counter or audit)", anterior_nota / veces);
    if (fallos)
        std::printf("%-8s %d operaciones fallaron\n", nombre, fallos);
    // MORVEL_BENCH_HUELLA=1: the rows the saves wrote, to compare two builds
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM encventa ORDER BY tipo_doc, numero", "SELECT * FROM renventa ORDER BY id_renglon",
                             "SELECT * FROM tipo_doc ORDER BY td_tipo", "SELECT * FROM tipo_doc_nro ORDER BY td_serie, td_nro",
                             "SELECT ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora FROM trab_auditoria ORDER BY ta_id",
                             "SELECT * FROM factura_igtf ORDER BY fi_td, fi_nro"});
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int veces = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const int lineas = argc > 2 ? std::max(10, QString::fromLocal8Bit(argv[2]).toInt()) : 500;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kFecha, QTime(10, 0)));
    // at ten times fewer lines first, so a cost that grows faster than the work shows
    for (const int n : {std::max(10, lineas / 10), lineas}) {
        kLineas = n;
        banco::en_cada_base(conexion(), QStringLiteral("notas"), [&](const char* nombre) { medir(conexion(), nombre, veces); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
