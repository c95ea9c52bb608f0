// Group invoicing: an order of 200 lines of the current company invoiced inside another company
// of the group whose articles carry 100,000 stock movements (500 each), with both stock exits.
//   bench_factura_corporativa [lines] [movements]   (default 200 100000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" names the server (required: a group lives on
//   MariaDB; nothing is measured without it).
// Each invoice line's exit is valued at the article's cost before it: the latest priced entry
// found through det_mov_inv's index on mid_cod_art, not the article's whole history.
#include "banco.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "sales/factura_corporativa.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kDia(2025, 3, 10);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

// A company of the group: structure, a warehouse with its sale location, VAT rates, the articles.
void empresa_grupo(Conexion& c, int articulos)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, 1)"));
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 16)"), {QDate(2020, 1, 1)});
    c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_inventario = -1 WHERE td_tipo = 'FV'"));
    for (int i = 0; i < articulos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm, inactivo) "
                                  "VALUES (?, ?, 'Inventario', 25, 'A', ?, 1, 0)"),
                   {codigo(i), QStringLiteral("Artículo %1").arg(i), i + 1});
    t.confirmar();
}

// `movimientos` lines over the articles: headers of 10 lines, two entries for each exit.
void cargar_movimientos(Conexion& c, int articulos, int movimientos)
{
    const int ubicacion = 1;
    Transaccion t(c);
    const int encabezados = movimientos / 10;
    QString enc, det;
    int en_lote = 0;
    auto vaciar = [&] {
        if (en_lote == 0)
            return;
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_comentario, mi_confirmado, "
                                  "mi_mov) VALUES ") + enc);
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                  "mid_cantidad, mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES ") + det);
        enc.clear();
        det.clear();
        en_lote = 0;
    };
    for (int h = 0; h < encabezados; ++h) {
        const int signo = h % 3 == 2 ? -1 : 1;
        const QDate dia = QDate(2024, 1, 1).addDays(h * 360 / encabezados);
        if (!enc.isEmpty())
            enc += QLatin1Char(',');
        enc += QStringLiteral("(%1, 1, %2, '%3', 'carga', -1, 1)").arg(h + 1).arg(signo).arg(dia.toString(Qt::ISODate));
        for (int l = 0; l < 10; ++l) {
            const int a = (h * 10 + l) % articulos;
            const double precio = 10 + (h % 7);
            if (!det.isEmpty())
                det += QLatin1Char(',');
            det += QStringLiteral("(%1, 1, %2, '%3', 'x', 5, %4, %5, %6)")
                       .arg(h + 1)
                       .arg(signo)
                       .arg(codigo(a))
                       .arg(signo > 0 ? precio : 0)
                       .arg(precio)
                       .arg(ubicacion);
        }
        if (++en_lote == 200)
            vaciar();
    }
    vaciar();
    t.confirmar();
}

void pedido(Conexion& c, int lineas)
{
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('J', '1', 'Cliente', '1')"));
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                              "total, tiva, status, tipo_doca, numeroa, piva, fecha_islr2, fecha_dec_iva) "
                              "VALUES ('PS', 1, 'J', '1', 0, ?, ?, 0, 0, 0, 'APROBADO', 'PS', 1, 16, ?, ?)"),
               {kDia, kDia, kDia, kDia});
    for (int l = 0; l < lineas; ++l)
        c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                  "fecha, id_cod_alm, dcto) VALUES ('PS', 1, ?, 'x', 'A', 2, 20, 16, ?, 1, 0)"),
                   {codigo(l), kDia});
    t.confirmar();
}

// The raw floor of the invoice, undone afterwards: the order's lines with the target's articles;
// the client copied to the target;
// in each company the articles' stock at the day and their latest priced entry (two grouped
// SELECTs over their lines); the invoice's header, its lines in one INSERT; in each company the
// exit's header and its lines in one INSERT each, with the columns the program writes; the
// articles' stock in one statement per company.
double suelo_factura(Conexion& c, const QString& destino, const QString& origen, int lineas)
{
    QStringList marcas;
    QVariantList codigos;
    for (int i = 0; i < lineas; ++i) {
        marcas << QStringLiteral("?");
        codigos << codigo(i);
    }
    const QString en = marcas.join(u',');
    c.iniciar_transaccion();
    const double ms = banco::medir_ms([&] {
        banco::leer_filas(c, QStringLiteral("SELECT r.id_renglon, r.codart, r.desc_art, r.cantidad, a.codigo, a.precio, a.tipoiva, a.cod_alm "
                                            "FROM %1.renventa r LEFT JOIN %2.articulos a ON a.codigo = r.codart "
                                            "WHERE r.tipo_doc = 'PS' AND r.numero = 1 ORDER BY r.id_renglon")
                                 .arg(origen, destino));
        for (const QString& b : {destino, origen}) {
            const QString join = QStringLiteral(" FROM %1.det_mov_inv d INNER JOIN %1.enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                                                "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_cod_art IN (%2) AND ")
                                     .arg(b, en);
            banco::leer_filas(c, QStringLiteral("SELECT d.mid_cod_art, SUM(CASE WHEN e.mi_fecha < ? THEN e.mi_tipo_mov * d.mid_cantidad END)") +
                                     join + QStringLiteral("e.mi_confirmado = -1 GROUP BY d.mid_cod_art"),
                              QVariantList{kDia.addDays(1)} + codigos);
            banco::leer_filas(c, QStringLiteral("SELECT x.mid_cod_art, x.mid_precio_prom FROM (SELECT d.mid_cod_art, d.mid_precio_prom, "
                                                "ROW_NUMBER() OVER (PARTITION BY d.mid_cod_art ORDER BY e.mi_fecha DESC, d.mid_id DESC) AS n") +
                                     join + QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND e.mi_tipo_mov = 1 AND e.mi_fecha < ?) x WHERE x.n = 1"),
                              codigos + QVariantList{kDia.addDays(1)});
        }
        c.ejecutar(QStringLiteral("INSERT INTO %1.clientes (tipo, codigo, razonsocial, codcli) SELECT tipo, codigo, razonsocial, codcli "
                                  "FROM %2.clientes WHERE tipo = 'J' AND codigo = '1'")
                       .arg(destino, origen));
        c.ejecutar(QStringLiteral("INSERT INTO %1.encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                                  "total, tiva, status, piva, usuario) VALUES ('FV', 999999, 'J', '1', 999999, ?, ?, 10000, 11600, 1600, "
                                  "'PENDIENTE', 16, 'CONTABLE')")
                       .arg(destino),
                   {kDia, kDia.addDays(30)});
        {
            banco::Lote r(c, QStringLiteral("INSERT INTO %1.renventa (codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm, "
                                            "id_ubicacion, id_cc, dcto, nota, cod_uni, cod_aux, nro_lote, fecha_vcto, alerta, cod_pre, cant_pre, "
                                            "requisicion, id_comi, comision, descontar, dolar_ref, tipo_doc, numero, fecha, cant_alm) VALUES ")
                                 .arg(destino),
                          QStringLiteral("(?, 'x', 'A', 2, 25, 16, 1, 1, NULL, 0, '', NULL, NULL, NULL, NULL, 0, NULL, 0, '', 0, 0, 0, 0, "
                                         "'FV', 999999, ?, 2)"),
                          lineas);
            for (int i = 0; i < lineas; ++i) r.agregar({codigo(i), kDia});
        }
        for (const QString& b : {destino, origen}) {
            c.ejecutar(QStringLiteral("INSERT INTO %1.enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_trab, mi_id_tipo, "
                                      "mi_cod_cliente, mi_cod_prov, mi_tipo_doc, mi_nro_fv, mi_nro_fc, mi_comentario, mi_id_rel, mi_cod_alm_rel, "
                                      "mi_confirmado, mi_veh, mi_id_ent, mi_prod, mi_clas, mi_nro_op, mi_mov, mi_dpto, mi_tarea, mi_batch, "
                                      "mi_dir, mi_tel, mi_id_chofer, mi_af, mi_gaf, mi_devolucion, mi_receta, mi_ced_cho, mi_nom_cho, "
                                      "mi_pla_cho, mi_veh_cho, mi_uuid, mi_der) VALUES (999999, 1, -1, ?, NULL, 'J', '1', NULL, 'FV', 999999, "
                                      "NULL, 'Proceso Registrado desde ventas', NULL, NULL, -1, NULL, NULL, 0, 1, 0, 1, NULL, NULL, NULL, '', "
                                      "' / ', NULL, '', NULL, 0, 0, '', '', '', '', '', 0)")
                           .arg(b),
                       {kDia});
            banco::Lote d(c, QStringLiteral("INSERT INTO %1.det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cc, mid_cantidad, "
                                            "mid_precio, mid_id_ubicacion, mid_precio_prom, mid_nro_lote, mid_fecha_vcto, mid_alerta, mid_cod_pre, "
                                            "mid_cant_pre, mid_producido, mid_porc_vta, mid_precio_vta, mid_ajuste, mid_existencia, mid_sol, "
                                            "mid_merma, mid_id_obr, mid_porc, mid_tipo_mov, mid_uuid) VALUES ")
                                 .arg(b),
                          QStringLiteral("(999999, 1, ?, 'x', NULL, 2, 16, 1, 0, '', NULL, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, '')"),
                          lineas);
            for (int i = 0; i < lineas; ++i) d.agregar({codigo(i)});
            d.vaciar();
            QString caso;
            QVariantList v;
            for (int i = 0; i < lineas; ++i) {
                caso += QStringLiteral(" WHEN ? THEN ?");
                v << codigo(i) << 828.0;
            }
            c.ejecutar(QStringLiteral("UPDATE %1.articulos SET existencia = CASE codigo%2 END WHERE codigo IN (%3)").arg(b, caso, en), v + codigos);
        }
    });
    c.deshacer();
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    const QStringList args = app.arguments();
    const int lineas = args.value(1, QStringLiteral("200")).toInt();
    const int movimientos = args.value(2, QStringLiteral("100000")).toInt();
    ParametrosMysql p;
    if (!banco::servidor_mariadb(p)) {
        std::printf("MORVEL_BENCH_MARIADB is not set: a group of companies lives on a MariaDB server\n");
        return 0;
    }
    const QString destino = QStringLiteral("pvnbench_destino_%1").arg(QCoreApplication::applicationPid());
    const QString origen = QStringLiteral("pvnbench_origen_%1").arg(QCoreApplication::applicationPid());
    Conexion servidor;
    servidor.abrir_mysql(p);
    for (const QString& b : {destino, origen}) {
        servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + b);
        servidor.ejecutar(QStringLiteral("CREATE DATABASE ") + b);
    }
    Conexion& c = conexion();
    p.base_datos = destino;
    c.abrir_mysql(p);
    sesion().fijar(c.backend());
    Sesion& s = sesion();
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    instalar_motor_inventario();
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    const int articulos = lineas;
    banco::imprimir("mariadb", "empresa destino (estructura)", banco::medir_ms([&] { empresa_grupo(c, articulos); }));
    banco::imprimir("mariadb", qPrintable(QStringLiteral("carga de %1 movimientos").arg(movimientos)),
                    banco::medir_ms([&] { cargar_movimientos(c, articulos, movimientos); }));
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "articulos"});
    c.cerrar();
    p.base_datos = origen;
    c.abrir_mysql(p);
    empresa_grupo(c, articulos);
    pedido(c, lineas);
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "articulos"});
    DatosFacturaCorporativa d;
    d.empresa_destino = destino;
    d.pedido_tipo = QStringLiteral("PS");
    d.pedido_numero = 1;
    d.tipo_doc = QStringLiteral("FV");
    d.automatica = true;
    d.fecha = kDia;
    d.vence = kDia.addDays(30);
    ResultadoConversion r;
    const double suelo = suelo_factura(c, destino, origen, lineas);
    banco::imprimir("mariadb", qPrintable(QStringLiteral("factura corporativa de %1 renglones").arg(lineas)),
                    banco::medir_ms([&] { r = generar_factura_corporativa(d); }));
    banco::imprimir_suelo("mariadb", suelo);
    if (!r.hecha)
        std::fprintf(stderr, "no registrada: %s\n", qPrintable(r.mensaje));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) FROM %1.det_mov_inv d INNER JOIN %1.enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                            "AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'FV'")
                 .arg(destino));
    std::printf("renglones de salida en la empresa destino: %d\n", rs.eof() ? 0 : rs.campo(0).toInt());
    rs.cerrar();
    // (MORVEL_BENCH_HUELLA=1) the md5 of what both companies hold after the invoice
    for (const QString& b : {destino, origen}) {
        c.ejecutar(QStringLiteral("USE ") + b);
        banco::imprimir_huellas(c, b == destino ? "destino" : "origen",
                                {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm",
                                 "SELECT * FROM articulos ORDER BY codigo", "SELECT * FROM renventa ORDER BY id_renglon",
                                 "SELECT * FROM encventa ORDER BY tipo_doc, numero", "SELECT * FROM clientes ORDER BY codcli"});
    }
    c.intentar(QStringLiteral("DELETE FROM corporativo.pedidos_facturas WHERE emp_ped = ?"), {origen});
    c.cerrar();
    for (const QString& b : {destino, origen})
        servidor.ejecutar(QStringLiteral("DROP DATABASE ") + b);
    return r.hecha ? 0 : 1;
}
