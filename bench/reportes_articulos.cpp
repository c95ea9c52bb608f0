// Article, client and worker reports over many sales invoices: the article report in its
// presentations, the sales per client with the collections, the income per seller and the top
// products.
//   bench_reportes_articulos [invoices] [articles] [clients] [sellers]   (default 20000 2000 500 20)
//   Each figure is printed beside its raw SQL floor, at the size asked and at ten times fewer rows.
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each sheet to FOLDER/BACKEND.REPORTSIZE.txt.
//   MORVEL_BENCH_VARIADAS=1 adds odd sales (see agregar_ventas_variadas), to compare two builds' sheets.
//   MORVEL_BENCH_REPETIR=N prints the median of N runs of each figure.
#include "banco.h"
#include "volcado.h"
#include "suelos_ventas.h"
#include "ventas_variadas.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/articulos_periodo.h"
#include "reports/ventas/ingresos_trabajador.h"
#include "reports/ventas/productos_top.h"
#include "reports/ventas/ventas_clientes.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kInicio(2025, 1, 1), kFin(2025, 12, 31);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString cliente(int i) { return QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')); }
QString articulo(int i) { return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')); }

void cargar(Conexion& c, int facturas, int articulos, int clientes, int vendedores) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                              "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                              "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0)"));
    {
        banco::Lote a(c, QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart) VALUES "), 5);
        for (int i = 1; i <= articulos; ++i)
            // groups "G0" to "G9", besides a few articles without a group and one in small letters
            a.agregar({100000 + i, articulo(i), QStringLiteral("Artículo %1").arg(i), i % 5 ? QStringLiteral("Inventario") : QStringLiteral("Servicio"),
                       i % 17 == 0 ? QVariant() : i % 23 == 0 ? QVariant(QStringLiteral("g3")) : QVariant(QStringLiteral("G%1").arg(i % 10))});
        banco::Lote k(c, QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) VALUES "), 6);
        for (int i = 1; i <= clientes; ++i)
            k.agregar({QStringLiteral("J"), cliente(i), QStringLiteral("Cliente %1").arg(i), QStringLiteral("Cliente %1").arg(i), -1, cliente(i)});
        banco::Lote w(c, QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES "), 3);
        // besides the plain sellers an accented name, a Null surname, an empty name, and the
        // documents of seller 7, who has no record (the report leaves them out)
        for (int i = 1; i <= vendedores; ++i) {
            if (i == 7) continue;
            w.agregar({i, i == 3 ? QStringLiteral("") : i == 1 ? QStringLiteral("José Ángel") : QStringLiteral("Vendedor"),
                       i == 2 ? QVariant() : i == 1 ? QVariant(QStringLiteral("Núñez")) : QVariant(QString::number(i))});
        }
    }
    banco::Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                                    "subtotal, texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, "
                                    "contado, inicial, fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor) VALUES "),
                  QStringLiteral("(?, ?, ?, 'J', ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, ?, 0, 0, ?, ?, ?, 'ana', '', '', ?)"));
    banco::Lote r(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm) VALUES "),
                  QStringLiteral("(?, ?, ?, ?, 'G', ?, ?, ?, 1)"));
    banco::Lote k(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, nro_mov) VALUES "),
                  QStringLiteral("(?, 'J', ?, ?, 0, 'EF', ?)"));
    banco::Lote p(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES "),
                  QStringLiteral("(?, ?, ?, ?, ?, 'Cobro')"));
    // A document of `n` lines (see renglones_venta).
    auto documento = [&](const QString& tipo, int i, int n, const QDate& dia, const QString& cli) {
        e.agregar({tipo, i, QString::number(i), cli, i, dia, dia.addDays(15), banco::estado_venta(i), dia, tipo, i, 1 + i % vendedores});
        banco::renglones_venta(r, tipo, i, n, articulos, 3);
    };
    for (int i = 1; i <= facturas; ++i) {
        const QString tipo = i % 40 == 0 ? QStringLiteral("X2") : QStringLiteral("X1");
        const QDate dia = kInicio.addDays((i * 364LL) / (facturas + 1));
        const QString cli = cliente(1 + i % clientes);
        documento(tipo, i, 5, dia, cli);
        // an invoice with the number of a credit note of the same day: a tie of date and number
        if (i % 400 == 0) documento(QStringLiteral("X1"), i, 1, dia, cliente(1 + (i + 1) % clientes));
        if (i % 2 == 0) {
            k.agregar({i, cli, dia.addDays(10), QString::number(i)});
            p.agregar({i, tipo, i, i % 9 ? 100.0 : -12.5, dia.addDays(10)});
        }
    }
    e.vaciar();
    r.vaciar();
    k.vaciar();
    p.vaciar();
    if (banco::ventas_variadas()) banco::agregar_ventas_variadas(c, facturas + 1000, QDate(2025, 6, 2));
    t.confirmar();
}

// The raw floor of the sales by client with collections: the lines of the period with their
// header, type and client in the report's order, the period's clients, the collections of those
// documents (for the newest), the clients' collections of the period and their advance movements.
// On MariaDB the lines' numbers, dates and figures and the collections' dates and amounts as the
// server's texts, as the report reads them (`texto` false: through the driver, the former floor).
void suelo_clientes(Conexion& c, const QDate& desde, const QDate& hasta, bool ordenado = true, bool texto = true) {
    // (the old floor steps through its rows)
    const banco::LectorSuelo leer{c, ordenado};
    const QVariantList v{desde, hasta.addDays(1)};
    texto = texto && ordenado && !c.es_sqlite();
    const auto leida = [&](const char* columna) { return columna_leida(QLatin1String(columna), QLatin1String(columna).mid(2), texto); };
    leer(QStringLiteral("SELECT e.tipo_doc, %1, e.tipo, e.codcli, c.razonsocial, %2, %3, e.nro_orden, "
                        "e.status, r.codart, r.desc_art, %4, %5, %6, %7 FROM renventa r "
                        "JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                        "LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                        "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?")
                 .arg(leida("e.numero"), leida("e.fecha_emision"), leida("e.fecha_vence"), leida("r.cantidad"), leida("r.precio"),
                      leida("r.porc_iva"), leida("t.td_nc")) +
             (ordenado ? QStringLiteral(" ORDER BY e.fecha_emision, e.numero, r.id_renglon") : QString()),
         v);
    if (ordenado)
        leer(QStringLiteral("SELECT DISTINCT e.tipo, e.codcli, c.razonsocial, c.codcli FROM encventa e "
                            "LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                            "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?"),
             v);
    leer(QStringLiteral("SELECT r.tipo_doc, r.numero, m.fecha FROM ren_cxc r JOIN enc_cxc m ON m.id_mov = r.id_mov "
                        "JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                        "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?"),
         v);
    leer(QStringLiteral("SELECT e.id_mov, e.tipo, e.codcli, e.tipo_mov, e.nro_mov, %1, r.tipo_doc, r.numero, %2 "
                        "FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov WHERE e.fecha >= ? AND e.fecha < ?")
             .arg(leida("e.fecha"), leida("r.monto")),
         v);
    leer(QStringLiteral("SELECT e.tipo, e.codcli, e.fecha, r.monto FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov "
                        "WHERE e.anticipo <> 0 AND e.fecha < ?"),
         {hasta.addDays(1)});
}

// The raw floor of the articles grouped in detail: the lines of the period (annulled ones too,
// which the report reads to leave out) with their header, article, type and client, in the
// report's order: by group, article, date and number, and the groups' descriptions; with `valores`
// every value of each line read, as the report reads them, on MariaDB the date and the figures as
// the server's texts, as the report reads them (`texto` false: through the driver).
void suelo_agrupado(Conexion& c, const QDate& desde, const QDate& hasta, bool valores = true, bool texto = true) {
    const banco::LectorSuelo leer{c, valores};
    texto = texto && valores && !c.es_sqlite();
    QStringList cifras{columna_fecha_leida(QStringLiteral("e.fecha_emision"), QStringLiteral("fecha_emision"), texto)};
    for (const char* cifra : {"e.dolar", "r.precio", "r.cantidad", "r.porc_iva", "t.td_nc", "t.td_ne", "t.td_fiscal"})
        cifras << columna_leida(QLatin1String(cifra), QLatin1String(cifra).mid(2), texto);
    leer(QStringLiteral("SELECT r.codart, a.descripcion, a.gruart, r.desc_art, e.tipo_doc, e.numero, e.num_fact, "
                        "e.status, %1, c.razonsocial, c.tipo, "
                        "c.codigo FROM renventa r JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                        "JOIN articulos a ON a.codigo = r.codart JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                        "LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                        "WHERE e.fecha_emision >= ? AND e.fecha_emision < ? "
                        "ORDER BY a.gruart, a.codigo, e.fecha_emision, e.numero")
             .arg(cifras.join(QStringLiteral(", "))),
         {desde, hasta.addDays(1)});
    leer(QStringLiteral("SELECT codigo, descripcion FROM tipoart"));
}

// The raw floor of the income per seller: the lines of the period with their header, type, seller
// and article (the lines of an article that is not on record are left out), in the report's order:
// by seller, date, number and line; on MariaDB the date and the figures as the server's texts, as
// the report reads them (`texto` false: through the driver). With `ordenado` false, the former
// floor: without the articles and in any order.
void suelo_vendedores(Conexion& c, const QDate& desde, const QDate& hasta, bool ordenado = true, bool texto = true) {
    // (the old floor steps through its rows)
    const banco::LectorSuelo leer{c, ordenado};
    texto = texto && ordenado && !c.es_sqlite();
    const auto leida = [&](const char* columna) { return columna_leida(QLatin1String(columna), QLatin1String(columna).mid(2), texto); };
    leer(QStringLiteral("SELECT e.vendedor, w.nombre, w.apellido, %3, e.tipo_doc, e.num_fact, e.status, r.codart, "
                        "r.desc_art, %4, %5, %6, %7, t.td_fiscal, t.td_ne FROM trabajador w "
                        "JOIN encventa e ON w.id_trabajador = e.vendedor JOIN renventa r ON r.numero = e.numero "
                        "AND r.tipo_doc = e.tipo_doc JOIN tipo_doc t ON t.td_tipo = r.tipo_doc%1 "
                        "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?%2")
             .arg(ordenado ? QStringLiteral(" JOIN articulos a ON a.codigo = r.codart") : QString(),
                  ordenado ? QStringLiteral(" ORDER BY e.vendedor, e.fecha_emision, e.numero, r.id_renglon") : QString(),
                  columna_fecha_leida(QStringLiteral("e.fecha_emision"), QStringLiteral("fecha_emision"), texto), leida("r.cantidad"),
                  leida("r.precio"), leida("r.porc_iva"), leida("t.td_nc")),
         {desde, hasta.addDays(1)});
}

// The raw floor of the top products: the period's lines of fiscal documents not annulled, their
// amounts summed by article (credit notes subtracted) with the article's name, largest first, and
// the first `top` of them read.
void suelo_top(Conexion& c, const QDate& desde, const QDate& hasta, int top) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.codart, a.descripcion, SUM(CASE WHEN COALESCE(t.td_nc, 0) <> 0 THEN -ABS(r.precio * "
                                              "r.cantidad) ELSE ABS(r.precio * r.cantidad) END) AS total FROM renventa r INNER JOIN encventa e "
                                              "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero INNER JOIN articulos a ON a.codigo = r.codart "
                                              "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE (e.tipo_doc = e.tipo_doca OR "
                                              "t.td_fiscal <> 0) AND (e.status IS NULL OR e.status <> 'ANULADO') AND e.fecha_emision >= ? "
                                              "AND e.fecha_emision < ? GROUP BY r.codart, a.descripcion ORDER BY total DESC, r.codart LIMIT ?"),
                            {desde, hasta.addDays(1), top});
}

void medir(Conexion& c, const char* nombre, int facturas, int articulos, int clientes, int vendedores) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 facturas de 5 líneas").arg(facturas)),
                    banco::medir_ms([&] { cargar(c, facturas, articulos, clientes, vendedores); }));
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "articulos", "clientes", "enc_cxc", "ren_cxc"});
    Hoja h;
    FiltrosArticulosPeriodo f;
    f.desde = kInicio;
    f.hasta = kFin;
    // the report reads every value of the lines it selects: so do their floors (a server's driver
    // makes a row's values only when they are read); the former floors, which read none, beside
    const char* sin_valores = "    suelo anterior: las filas sin leer sus valores";
    // on MariaDB the reports read the dates and figures as the server's texts: so do their floors;
    // the former floors, which read them through the driver, beside
    const bool texto = !c.es_sqlite();
    const char* por_driver = "    (suelo anterior: fechas y cifras por el driver)";
    banco::imprimir(nombre, "artículos resumido", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.resumido%2").arg(QLatin1String(nombre)).arg(facturas));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 0, true, texto); }));
    if (texto) banco::imprimir(nombre, por_driver, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 0, true); }));
    banco::imprimir(nombre, sin_valores, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 0); }));
    f.resumido = false;
    banco::imprimir(nombre, "artículos con sus documentos", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.documentos%2").arg(QLatin1String(nombre)).arg(facturas));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 1, true, texto); }));
    if (texto) banco::imprimir(nombre, por_driver, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 1, true); }));
    banco::imprimir(nombre, sin_valores, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 1); }));
    f.grupo = GrupoArticulos::GrupoArticulo;
    banco::imprimir(nombre, "artículos agrupados detallado", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.agrupado%2").arg(QLatin1String(nombre)).arg(facturas));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_agrupado(c, kInicio, kFin); }));
    if (texto) banco::imprimir(nombre, por_driver, banco::medir_mediana_ms([&] { suelo_agrupado(c, kInicio, kFin, true, false); }));
    banco::imprimir(nombre, sin_valores, banco::medir_mediana_ms([&] { suelo_agrupado(c, kInicio, kFin, false); }));
    banco::imprimir(nombre, "    suelo anterior: las líneas sin el orden de los grupos",
                    banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 1); }));
    f.grupo = GrupoArticulos::ListadoGeneral;
    banco::imprimir(nombre, "listado general", banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.general%2").arg(QLatin1String(nombre)).arg(facturas));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 2, true, texto); }));
    if (texto) banco::imprimir(nombre, por_driver, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 2, true); }));
    banco::imprimir(nombre, sin_valores, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 2); }));
    FiltrosVentasClientes v;
    v.desde = kInicio;
    v.hasta = kFin;
    v.hoy = kFin;
    v.pagos = true;
    banco::imprimir(nombre, "ventas por cliente con cobros", banco::medir_mediana_ms([&] { generar_ventas_clientes(c, h, v); }));
    banco::volcar_hoja(h, QStringLiteral("%1.clientes%2").arg(QLatin1String(nombre)).arg(facturas));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_clientes(c, kInicio, kFin); }));
    if (texto) banco::imprimir(nombre, por_driver, banco::medir_mediana_ms([&] { suelo_clientes(c, kInicio, kFin, true, false); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_clientes(c, kInicio, kFin, true, false); }); });
    banco::imprimir(nombre, "    suelo anterior: las líneas sin el orden del reporte ni la lista de clientes",
                    banco::medir_mediana_ms([&] { suelo_clientes(c, kInicio, kFin, false); }));
    FiltrosTrabajador w;
    w.desde = kInicio;
    w.hasta = kFin;
    banco::imprimir(nombre, "ingresos por vendedor detallado", banco::medir_mediana_ms([&] { generar_ingresos_trabajador(c, h, w); }));
    banco::volcar_hoja(h, QStringLiteral("%1.vendedores%2").arg(QLatin1String(nombre)).arg(facturas));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_vendedores(c, kInicio, kFin); }));
    if (texto) banco::imprimir(nombre, por_driver, banco::medir_mediana_ms([&] { suelo_vendedores(c, kInicio, kFin, true, false); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_vendedores(c, kInicio, kFin, true, false); }); });
    banco::imprimir(nombre, "    suelo anterior: las líneas sin sus artículos ni el orden del reporte",
                    banco::medir_mediana_ms([&] { suelo_vendedores(c, kInicio, kFin, false); }));
    FiltrosTop t;
    t.desde = kInicio;
    t.hasta = kFin;
    t.top = 20;
    banco::imprimir(nombre, "20 productos más vendidos", banco::medir_mediana_ms([&] { generar_productos_top(c, h, t); }));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_top(c, kInicio, kFin, t.top); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_top(c, kInicio, kFin, t.top); }); });
    banco::imprimir(nombre, "    suelo anterior: las líneas una a una, sin sumar por artículo",
                    banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, 0); }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto arg = [&](int i, int porDefecto) { return argc > i ? std::max(1, QString::fromLocal8Bit(argv[i]).toInt()) : porDefecto; };
    const int facturas = arg(1, 20000), articulos = arg(2, 2000), clientes = arg(3, 500), vendedores = arg(4, 20);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer invoices, articles and clients first, so a cost that grows faster than the work shows
    for (const int k : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("reportes_articulos"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, facturas / k), std::max(1, articulos / k), std::max(1, clientes / k), vendedores);
        });
    instalar_interfaz(nullptr);
    return 0;
}
