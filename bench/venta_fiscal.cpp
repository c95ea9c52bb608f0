// Counter sales of the fiscal-printer sales form: saving invoices of 10, 20 and 200 lines through the
// sales writer, reading their lines back into the grid's lines with the document totals, and the
// stock cap of a line over 20,000 articles with lots, each beside its raw SQL floor.
//   bench_venta_fiscal [invoices per size] [history lines]   (default 20 0; with history lines H, a
//   hundred sales of 10 lines are saved through the form's writer and posted in stock one by one,
//   as a paper sale is posted after it, over a history of H/100 lines and then of H, side by side)
//   MORVEL_BENCH_REPETIR=N: over each history the medians of N turns of the program and its floor.
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_FILAS=1 prints at the end an md5 of the rows the saves wrote (headers, lines,
//   document types and control numbers, audit rows), to compare two builds.
#include "banco.h"
#include "historia_ventas.h"
#include "volcado.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/venta_fiscal.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "sales/renglones_venta_fiscal.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QCryptographicHash>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

constexpr int kArticulos = 20000;
constexpr int kConLote = 2000;  // articles with stock in lots
const QDate kFecha(2025, 3, 10);

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

void preparar(Conexion& c)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    instalar_motor_inventario();
    {
        Transaccion t(c);
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, 1)"));
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('J', '1', 'Cliente')"));
        c.ejecutar(QStringLiteral("DELETE FROM iva"));
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
        for (int i = 0; i < kArticulos; ++i)
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                      "VALUES (?, ?, 'Inventario', 10, ?, ?, 1)"),
                       {codigo(i), QStringLiteral("Artículo %1").arg(i), i % 3 ? QStringLiteral("A") : QStringLiteral("B"), i + 1});
        t.confirmar();
    }
    // stock in two lots for the first articles
    Transaccion t(c);
    Traspaso& tr = traspaso();
    tr.almacen_actual = 1;
    tr.movimiento_signo = 1;
    tr.movimiento_inventario_id = 0;
    EncabezadoMovimiento e;
    e.mi_fecha = QDate(2025, 1, 2);
    e.mi_comentario = QStringLiteral("inicial");
    e.mi_confirmado = -1;
    e.mi_mov = 1;
    guardar_encabezado_movimiento(e);
    for (int i = 0; i < kConLote; ++i)
        for (const char* lote : {"L1", "L2"}) {
            RenglonMovimiento r;
            r.mid_cod_art = r.mid_desc_art = codigo(i);
            r.cantidad = 50;
            r.precio = 5;
            r.mid_nro_lote = QString::fromLatin1(lote);
            r.descripcion_ubicacion = QStringLiteral("Principal");
            r.fecha = e.mi_fecha;
            r.mid_tipo_mov = 1;
            guardar_renglon_movimiento(r);
        }
    t.confirmar();
}

DocumentoVenta factura(int lineas)
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = e.tipo_doca = QStringLiteral("FV");
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("1");
    e.fecha_emision = e.fecha_vence = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kFecha;
    for (int i = 0; i < lineas; ++i) {
        RenglonVenta r;
        r.codigo = codigo(i);
        r.descripcion = QStringLiteral("Artículo %1").arg(i);
        r.cantidad = 1 + i % 5;
        r.precio = 10 + i;
        r.tipo_iva = i % 3 ? QStringLiteral("A") : QStringLiteral("B");
        r.porc_iva = i % 3 ? 16 : 8;
        r.almacen = 1;
        calcular_renglon(r, false);
        d.renglones.push_back(r);
    }
    return d;
}

// The raw floor of a save: in one transaction the document number read and moved on, the header
// written and its lines in one statement, the control number moved on and the audit row written.
// The rows hold what the program's rows hold (every value that is not the column's default).
void suelo_guardar(Conexion& c, const DocumentoVenta& d, int numero)
{
    Transaccion t(c);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT td_numero FROM tipo_doc_nro WHERE td_serie = 'FV'"));
    c.ejecutar(QStringLiteral("UPDATE tipo_doc_nro SET td_numero = td_numero WHERE td_serie = 'FV'"));
    const EncabezadoVenta& e = d.encabezado;
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, fecha_iva, fecha_islr, "
                              "fecha_islr2, status, subtotal, tiva, total, numcontrol, codven, num_fact, tipo_doca, numeroa, "
                              "fecha_dec_iva, hr, usuario, direccion, comentarios, texcenta, piva, ret_islr, ret_iva, porc_ret_islr, "
                              "porc_ret_iva, nro_fact_z, piva_red, biva_red, tiva_red, nro_maquina, ret_stndo, descuento, tipo_ctto, "
                              "nro_ctto, ret_islr2, nro_orden) VALUES ('FV', ?, ?, ?, ?, ?, ?, ?, ?, 'PENDIENTE', 0, 0, 0, ?, 0, ?, 'FV', ?, "
                              "?, ?, ?, '', '', 0, 0, 0, 0, 0, 0, '', 0, 0, 0, '', 0, 0, '', '', 0, '')"),
               {numero, e.tipo, e.codcli, e.fecha_emision, e.fecha_vence, e.fecha_iva, e.fecha_islr, e.fecha_islr2, numero,
                QString::number(numero), numero, e.fecha_emision, QStringLiteral("10:00:00"), QStringLiteral("CONTABLE")});
    banco::Lote l(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, tipo_iva, porc_iva, "
                                    "fecha, id_cod_alm, cant_alm, requisicion) VALUES "),
                  12, 1000);
    for (const RenglonVenta& r : d.renglones)
        l.agregar({QStringLiteral("FV"), numero, r.codigo, r.descripcion, r.cantidad, r.precio, r.tipo_iva, r.porc_iva, e.fecha_emision,
                   QVariant(a_entero(r.almacen)), r.cantidad, QStringLiteral("")});
    l.vaciar();
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = td_nro_control WHERE td_tipo = 'FV'"));
    c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                              "VALUES ('CONTABLE', '', ?, 'Ventas', ?, ?)"),
               {QStringLiteral("Guardó FV %1").arg(numero), e.fecha_emision, QDateTime(e.fecha_emision, QTime(10, 0))});
    t.confirmar();
}

// The raw floor of a load: the lines with their articles and units, every column the grid reads,
// and the letter B's rate that the totals take.
void suelo_cargar(Conexion& c, int numero)
{
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.dcto, r.tipo_iva, r.porc_iva, r.cod_uni, "
                                              "r.cod_aux, r.cant_alm, r.id_renglon, r.nro_lote, r.fecha_vcto, r.alerta, r.requisicion, "
                                              "r.id_comi, r.comision, r.descontar, r.dolar_ref, a.tipoart, u.uni_des "
                                              "FROM renventa r INNER JOIN articulos a ON r.codart = a.codigo "
                                              "LEFT JOIN unidad u ON u.uni_id = r.cod_aux WHERE r.tipo_doc = 'FV' AND r.numero = ? "
                                              "ORDER BY r.id_renglon"),
                            {numero});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT valor FROM iva WHERE tipoiva = 'B' AND fechad < ? ORDER BY fechad DESC, id DESC LIMIT 1"),
                            {kFecha.addDays(1)});
}

// The load floor this bench printed before: fifteen of the lines' columns and no rate.
void suelo_cargar_anterior(Conexion& c, int numero)
{
    banco::leer_filas(c, QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.dcto, r.tipo_iva, r.porc_iva, r.cod_uni, "
                                        "r.cod_aux, r.cant_alm, r.id_renglon, r.nro_lote, r.fecha_vcto, a.tipoart, u.uni_des "
                                        "FROM renventa r INNER JOIN articulos a ON r.codart = a.codigo "
                                        "LEFT JOIN unidad u ON u.uni_id = r.cod_aux WHERE r.tipo_doc = 'FV' AND r.numero = ? "
                                        "ORDER BY r.id_renglon"),
                      {numero});
}

void imprimir_filas(Conexion& c, const char* nombre)
{
    if (qEnvironmentVariableIsEmpty("MORVEL_BENCH_FILAS"))
        return;
    for (const char* sql : {"SELECT * FROM encventa ORDER BY tipo_doc, numero", "SELECT * FROM renventa ORDER BY id_renglon",
                            "SELECT * FROM tipo_doc ORDER BY td_tipo", "SELECT * FROM tipo_doc_nro ORDER BY td_serie, td_nro",
                            "SELECT ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora FROM trab_auditoria "
                            "ORDER BY ta_fecha, ta_hora, ta_accion"})
        std::printf("%-8s filas %s  %s\n", nombre, banco::md5_filas(c, QString::fromLatin1(sql)).constData(), sql);
}

// A hundred sales of 10 lines saved through the fiscal-printer form's writer and posted in stock one
// by one, each save and each posting committed, as a paper sale is posted after its save, over a
// history of `menor` movement lines of their articles and then of `mayor`, beside the floor of the
// same: the save's (suelo_guardar) and the posting's over the balances.
void mostrador_sobre_historia(Conexion& c, const char* nombre, int menor, int mayor)
{
    // (a company whose invoices move stock)
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'"));
    const auto venta = [] {
        VentaFiscal v;
        v.item_tipo = item_tipo_documento_fiscal(QStringLiteral("FV"), true);
        v.numero_texto = QStringLiteral("(Nuevo)");
        v.cliente_tipo = QStringLiteral("J");
        v.cliente = QStringLiteral("1");
        v.nombre = QStringLiteral("Cliente");
        v.fecha = kFecha;
        v.almacen = 1;
        for (int i = 0; i < 10; ++i) {
            RenglonVentaFiscal r;
            r.codigo = r.codigo_articulo = codigo(i);
            r.descripcion = QStringLiteral("Artículo %1").arg(i);
            r.tipo_articulo = QStringLiteral("Inventario");
            r.cantidad = r.cantidad_almacen = 1 + i % 5;
            r.precio = 10 + i;
            r.letra = i % 3 ? QStringLiteral("A") : QStringLiteral("B");
            r.porc_iva = i % 3 ? 16 : 8;
            v.renglones.push_back(r);
        }
        return v;
    };
    std::vector<VentaFiscal> nuevas;
    const auto guardar = [&](int i) {
        VentaFiscal& v = nuevas[size_t(i)];
        RevisionVentaFiscal r;
        r.porcentaje_iva_general = 16;
        if (escribir_venta_fiscal(v, r).guardado)
            cargar_inventario_venta_fiscal(v, false);
    };
    const DocumentoVenta d = factura(10);
    banco::ventas_sobre_dos_historias(
        c, nombre, menor, mayor, kFecha, "ventas", [&](int cuantas) { nuevas.assign(size_t(cuantas), venta()); }, guardar,
        [&](int numero) { suelo_guardar(c, d, numero); });
}

void medir(Conexion& c, const char* nombre, int cantidad, int historia)
{
    banco::imprimir(nombre, "empresa, 20.000 artículos y lotes", banco::medir_ms([&] { preparar(c); }));
    for (int lineas : {10, 20, 200}) {
        std::vector<int> numeros;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        const auto guardar_una = [&] {
            DocumentoVenta d = factura(lineas);
            const ResultadoGuardarVenta r = guardar_documento_venta(d, op);
            if (r.guardado)
                numeros.push_back(r.numero);
        };
        // The connection's first save (its statements prepared for the first time, once per
        // connection) is timed apart: the floor runs on the connection after it.
        int veces_guardar = cantidad;
        if (lineas == 10 && cantidad > 1) {
            banco::imprimir(nombre, "  primera venta de la conexión (una vez)", banco::medir_ms(guardar_una));
            --veces_guardar;
        }
        // (the program's saves and the floor's each start with an empty write-ahead log: the
        // writes before them leave it full enough that the first commit after copies it into the
        // database, work of the writes before)
        banco::vaciar_registro(c);
        const double guardar = banco::medir_ms([&] {
            for (int i = 0; i < veces_guardar; ++i)
                guardar_una();
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("guardar una venta de %1 renglones").arg(lineas)), guardar / veces_guardar);
        const DocumentoVenta d = factura(lineas);
        int suelo_numero = 900000;
        // (once: each run of the floor moves on the lines' and audit rows' ids, which the program's
        // next rows take; its one read is of one value)
        banco::vaciar_registro(c);
        banco::imprimir_suelo(nombre, banco::medir_ms([&] {
                                  for (int i = 0; i < cantidad; ++i)
                                      suelo_guardar(c, d, ++suelo_numero);
                              }) / cantidad);
        // the floor's documents go, so the program's numbers stay its own
        c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'FV' AND numero >= 900000"));
        c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero >= 900000"));
        double suma = 0;
        const double cargar = banco::medir_ms([&] {
            for (int n : numeros) {
                const std::vector<RenglonVentaFiscal> r = leer_renglones_venta_fiscal(QStringLiteral("FV"), n);
                suma += calcular_totales_documento(r, 0, kFecha).total_general;
            }
        });
        banco::imprimir(nombre, qPrintable(QStringLiteral("cargar renglones y totales de %1 renglones").arg(lineas)),
                        numeros.empty() ? 0 : cargar / double(numeros.size()));
        const auto suelo_carga = [&] {
            return numeros.empty() ? 0 : banco::medir_ms([&] {
                for (int n : numeros)
                    suelo_cargar(c, n);
            }) / double(numeros.size());
        };
        banco::imprimir_suelo(nombre, suelo_carga());
        banco::imprimir_suelo_sin_valores(nombre, suelo_carga);
        if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_FILAS")) {
            // every field of every loaded line (doubles as bits, QVariants with their type) and the totals
            QCryptographicHash md5(QCryptographicHash::Md5);
            const auto v = [&](const QVariant& x) { md5.addData((QByteArray(x.metaType().name() ? x.metaType().name() : "-") + ':' + x.toString().toUtf8() + '|')); };
            const auto b = [&](double x) { md5.addData(banco::bits_doble(x).toUtf8() + '|'); };
            for (int n : numeros) {
                const std::vector<RenglonVentaFiscal> r = leer_renglones_venta_fiscal(QStringLiteral("FV"), n);
                for (const RenglonVentaFiscal& l : r) {
                    for (const QString& t : {l.codigo, l.descripcion, l.unidad, l.letra, l.codigo_articulo, l.tipo_articulo, l.lote, l.requisicion})
                        md5.addData(t.toUtf8() + '|');
                    for (double x : {l.cantidad, l.precio, l.descuento, l.porc_iva, l.cantidad_almacen, l.porc_comision, l.dcto_costo, l.precio_dolar})
                        b(x);
                    for (const QVariant& x : {l.unidad_articulo, l.unidad_venta, l.vencimiento, l.trabajador}) v(x);
                    md5.addData(QByteArray::number(l.id_renglon) + ':' + QByteArray::number(l.alerta) + '\n');
                }
                const TotalesVentaFiscal t = calcular_totales_documento(r, 0, kFecha);
                for (double x : {t.subtotal_renglones, t.base_imponible, t.total_exento, t.total_iva, t.total_general, t.base_letra_b, t.iva_letra_b,
                                 t.porcentaje_iva_b})
                    b(x);
            }
            std::printf("%-8s renglones leídos %s  (%d renglones)\n", nombre, md5.result().toHex().constData(), lineas);
        }
        banco::imprimir(nombre, "  the old floor (15 of the columns, no rate)", numeros.empty() ? 0 : banco::medir_ms([&] {
                            for (int n : numeros)
                                suelo_cargar_anterior(c, n);
                        }) / double(numeros.size()));
    }
    const int veces = 200;
    double vendible = 0;
    QCryptographicHash topes(QCryptographicHash::Md5);
    // The first stock asked after the load builds the monthly balances of the months before the
    // day (once for the company: every later ask adds them to the lines since), timed apart.
    banco::imprimir(nombre, "primer tope: construye los saldos mensuales (una vez)",
                    banco::medir_ms([&] { validar_cantidad(codigo(1), 500, 1, QString(), false); }));
    const double existencia = banco::medir_ms([&] {
        for (int i = 0; i < veces; ++i) {
            const double q = validar_cantidad(codigo(i * (kArticulos / veces)), 500, 1, i % 2 ? QStringLiteral("L1") : QString(), false);
            vendible += q;
            topes.addData(banco::bits_doble(q).toUtf8() + '|');
        }
    });
    // (per call in µs: a call takes a fraction of a millisecond)
    banco::imprimir_us(nombre, "tope de existencia de un renglón (20.000 artículos, lotes)", existencia / veces);
    // the floor: the article's kind, the warehouse's sales location and the article's confirmed
    // stock lines up to the day in that location of the warehouse (lines whose warehouse and
    // location exist, as the stock counts them)
    const QVariant ubicacion = [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT id_ubicacion FROM ubicacion WHERE id_almacen = 1 AND venta <> 0"));
        return rs.eof() ? QVariant(0) : rs.campo(0);
    }();
    const auto suelo_tope = [&] {
        return banco::medir_ms([&] {
            for (int i = 0; i < veces; ++i) {
                const QString art = codigo(i * (kArticulos / veces));
                banco::leer_filas_suelo(c, QStringLiteral("SELECT tipoart FROM articulos WHERE codigo = ?"), {art});
                banco::leer_filas_suelo(c, QStringLiteral("SELECT id_ubicacion FROM ubicacion WHERE id_almacen = ? AND venta <> 0"), {1});
                QString sql = QStringLiteral("SELECT SUM(d.mid_cantidad * e.mi_tipo_mov) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                             "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                             "INNER JOIN alm_art a ON a.id_alm = e.mi_cod_alm INNER JOIN ubicacion u "
                                             "ON u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_cod_art = ? AND e.mi_fecha < ? "
                                             "AND e.mi_confirmado <> 0 AND e.mi_cod_alm = 1 AND d.mid_id_ubicacion = ?");
                QVariantList v{art, kFecha.addDays(1), ubicacion};
                if (i % 2) {
                    sql += QStringLiteral(" AND d.mid_nro_lote = ?");
                    v << QStringLiteral("L1");
                }
                banco::leer_filas_suelo(c, sql, v);
            }
        }) / veces;
    };
    banco::imprimir_suelo(nombre, suelo_tope(), true);
    banco::imprimir_suelo_sin_valores(nombre, suelo_tope, true);
    std::printf("%-8s cantidad vendible en total: %.0f (1500 esperado)\n", nombre, vendible);
    if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_FILAS"))
        std::printf("%-8s topes de existencia %s  (%d llamadas)\n", nombre, topes.result().toHex().constData(), veces);
    imprimir_filas(c, nombre);
    if (historia > 0)
        mostrador_sobre_historia(c, nombre, std::max(10, historia / 100), historia);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    const int historia = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kFecha, QTime(10, 0)));
    banco::en_cada_base(conexion(), QStringLiteral("venta_fiscal"), [&](const char* base) { medir(conexion(), base, cantidad, historia); });
    return 0;
}
