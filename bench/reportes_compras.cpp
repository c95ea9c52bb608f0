// The purchase reports over a year of purchases: per supplier (with and without the products),
// by article in its modes, the articles of the period with their freight, per document (summary,
// with products and comments, and line by line) and the year by month.
//   bench_reportes_compras [lines] [suppliers] [articles]   (default 100000 1000 2000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "datos_reportes_compras.h"
#include "core/hoja/hoja.h"
#include "core/ui/interfaz.h"
#include "reports/articulos_compras_periodo.h"
#include "reports/articulos_periodo.h"
#include "reports/compras_documento.h"
#include "reports/compras_proveedor.h"
#include "reports/ventas_anuales.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// The raw floors: the period's purchase documents with their suppliers and types, and (for the
// reports of lines) their lines with their articles, groups and presentations; the freight of
// the period for the articles' report.
void suelo_documentos(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, p.nombre, a.numcontrol, a.fecha_emision, a.fecha_vence, a.subtotal, "
                                        "a.total, a.tiva, a.status, a.dolar, a.descuento, t.td_nc FROM enccompra a INNER JOIN proveedor p "
                                        "ON p.codprov = a.codprov INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                                        "WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      {desde, hasta.addDays(1)});
}
void suelo_lineas(Conexion& c, const QDate& desde, const QDate& hasta, bool fletes = false) {
    suelo_documentos(c, desde, hasta);
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, r.codart, r.desc_art, r.cantidad, r.precio, r.porc_iva, "
                                        "r.total_aduana, x.gruart, x.cod_pre, x.tipoart, g.descripcion, s.pre_des FROM rencompra r "
                                        "INNER JOIN enccompra a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero AND a.codprov = r.codprov "
                                        "INNER JOIN articulos x ON x.codigo = r.codart LEFT JOIN tipoart g ON g.codigo = x.gruart "
                                        "LEFT JOIN presentacion s ON s.pre_id = x.cod_pre WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      {desde, hasta.addDays(1)});
    if (fletes)
        banco::leer_filas(c, QStringLiteral("SELECT fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_monto, fl_porc, fl_ajuste FROM fletes"));
}

void medir(Conexion& c, const char* nombre, const banco::DatosReportesCompras& d) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 líneas de compra").arg(d.lineas)),
                    banco::medir_ms([&] { banco::cargar_datos_reportes_compras(c, d); }));
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "articulos", "proveedor", "fletes", "tipo_doc"});
    const QDate desde = d.inicio, hasta = d.inicio.addDays(364);
    Hoja h;
    FiltrosComprasProveedor p{desde, hasta, true, false, false, QString()};
    banco::imprimir(nombre, "compras por proveedor detalladas", banco::medir_ms([&] { generar_compras_proveedor(c, h, p); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_documentos(c, desde, hasta); }));
    p.productos = true;
    p.todos = true;
    banco::imprimir(nombre, "compras por proveedor, productos, todos", banco::medir_ms([&] { generar_compras_proveedor(c, h, p); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    FiltrosArticulosPeriodo a;
    a.ventas = false;
    a.desde = desde;
    a.hasta = hasta;
    a.todos = false;
    a.tasa_documento = true;
    a.listado_sin_impuesto = true;
    banco::imprimir(nombre, "compras por artículo resumido", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.resumido = false;
    banco::imprimir(nombre, "compras por artículo detalle", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.tasa_documento = false;
    a.grupo = GrupoArticulos::GrupoArticulo;
    banco::imprimir(nombre, "compras por grupo detallado", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.resumido = true;
    a.grupo = GrupoArticulos::Presentacion;
    banco::imprimir(nombre, "compras por presentación resumido", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    a.todos = true;
    a.grupo = GrupoArticulos::ListadoGeneral;
    banco::imprimir(nombre, "compras listado general", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    FiltrosArticulosComprasPeriodo f;
    f.desde = desde;
    f.hasta = hasta;
    banco::imprimir(nombre, "artículos en el período con fletes", banco::medir_ms([&] { generar_articulos_compras_periodo(c, h, f); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta, true); }));
    FiltrosComprasDocumento cd;
    cd.desde = desde;
    cd.hasta = hasta;
    banco::imprimir(nombre, "compras por documento resumido", banco::medir_ms([&] { llenar_compras_documento(c, h, cd); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_documentos(c, desde, hasta); }));
    cd.productos = true;
    cd.comentarios = true;
    banco::imprimir(nombre, "compras por documento, productos y comentarios", banco::medir_ms([&] { llenar_compras_documento(c, h, cd); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    cd.resumido = false;
    banco::imprimir(nombre, "compras por documento detalle", banco::medir_ms([&] { llenar_compras_documento(c, h, cd); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    OpcionesAnuales o;
    o.lado = LadoAnual::Compras;
    o.anio = d.inicio.year();
    o.titulo = QStringLiteral("Resumen de Compras Anuales %1").arg(d.inicio.year());
    o.aplicar_dolar = true;
    banco::imprimir(nombre, "compras anuales", banco::medir_ms([&] { generar_reporte_anual(c, h, o); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
    o.solo_fiscales = false;
    o.mostrar_cuenta = true;
    banco::imprimir(nombre, "compras anuales, pagos y cuenta contable", banco::medir_ms([&] { generar_reporte_anual(c, h, o); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lineas(c, desde, hasta); }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto arg = [&](int i, int porDefecto) { return argc > i ? std::max(1, QString::fromLocal8Bit(argv[i]).toInt()) : porDefecto; };
    banco::DatosReportesCompras d;
    d.lineas = arg(1, 100000);
    d.proveedores = arg(2, 1000);
    d.articulos = arg(3, 2000);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer lines, suppliers and articles first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1}) {
        banco::DatosReportesCompras x = d;
        x.lineas = std::max(1, d.lineas / parte);
        x.proveedores = std::max(1, d.proveedores / parte);
        x.articulos = std::max(1, d.articulos / parte);
        banco::en_cada_base(conexion(), QStringLiteral("reportes_compras"), [&](const char* nombre) { medir(conexion(), nombre, x); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
