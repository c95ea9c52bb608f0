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
    banco::imprimir("mariadb", qPrintable(QStringLiteral("factura corporativa de %1 renglones").arg(lineas)),
                    banco::medir_ms([&] { r = generar_factura_corporativa(d); }));
    if (!r.hecha)
        std::fprintf(stderr, "no registrada: %s\n", qPrintable(r.mensaje));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) FROM %1.det_mov_inv d INNER JOIN %1.enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                            "AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'FV'")
                 .arg(destino));
    std::printf("renglones de salida en la empresa destino: %d\n", rs.eof() ? 0 : rs.campo(0).toInt());
    rs.cerrar();
    c.intentar(QStringLiteral("DELETE FROM corporativo.pedidos_facturas WHERE emp_ped = ?"), {origen});
    c.cerrar();
    for (const QString& b : {destino, origen})
        servidor.ejecutar(QStringLiteral("DROP DATABASE ") + b);
    return r.hecha ? 0 : 1;
}
