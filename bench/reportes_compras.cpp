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

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

void medir(Conexion& c, const char* nombre, const banco::DatosReportesCompras& d) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 líneas de compra").arg(d.lineas)),
                    banco::medir_ms([&] { banco::cargar_datos_reportes_compras(c, d); }));
    banco::refrescar_estadisticas(c, {"enccompra", "rencompra", "articulos", "proveedor", "fletes", "tipo_doc"});
    const QDate desde = d.inicio, hasta = d.inicio.addDays(364);
    Hoja h;
    FiltrosComprasProveedor p{desde, hasta, true, false, false, QString()};
    banco::imprimir(nombre, "compras por proveedor detalladas", banco::medir_ms([&] { generar_compras_proveedor(c, h, p); }));
    p.productos = true;
    p.todos = true;
    banco::imprimir(nombre, "compras por proveedor, productos, todos", banco::medir_ms([&] { generar_compras_proveedor(c, h, p); }));
    FiltrosArticulosPeriodo a;
    a.ventas = false;
    a.desde = desde;
    a.hasta = hasta;
    a.todos = false;
    a.tasa_documento = true;
    a.listado_sin_impuesto = true;
    banco::imprimir(nombre, "compras por artículo resumido", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    a.resumido = false;
    banco::imprimir(nombre, "compras por artículo detalle", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    a.tasa_documento = false;
    a.grupo = GrupoArticulos::GrupoArticulo;
    banco::imprimir(nombre, "compras por grupo detallado", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    a.resumido = true;
    a.grupo = GrupoArticulos::Presentacion;
    banco::imprimir(nombre, "compras por presentación resumido", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    a.todos = true;
    a.grupo = GrupoArticulos::ListadoGeneral;
    banco::imprimir(nombre, "compras listado general", banco::medir_ms([&] { generar_reporte_articulos(c, h, a); }));
    FiltrosArticulosComprasPeriodo f;
    f.desde = desde;
    f.hasta = hasta;
    banco::imprimir(nombre, "artículos en el período con fletes", banco::medir_ms([&] { generar_articulos_compras_periodo(c, h, f); }));
    FiltrosComprasDocumento cd;
    cd.desde = desde;
    cd.hasta = hasta;
    banco::imprimir(nombre, "compras por documento resumido", banco::medir_ms([&] { llenar_compras_documento(c, h, cd); }));
    cd.productos = true;
    cd.comentarios = true;
    banco::imprimir(nombre, "compras por documento, productos y comentarios", banco::medir_ms([&] { llenar_compras_documento(c, h, cd); }));
    cd.resumido = false;
    banco::imprimir(nombre, "compras por documento detalle", banco::medir_ms([&] { llenar_compras_documento(c, h, cd); }));
    OpcionesAnuales o;
    o.lado = LadoAnual::Compras;
    o.anio = d.inicio.year();
    o.titulo = QStringLiteral("Resumen de Compras Anuales %1").arg(d.inicio.year());
    o.aplicar_dolar = true;
    banco::imprimir(nombre, "compras anuales", banco::medir_ms([&] { generar_reporte_anual(c, h, o); }));
    o.solo_fiscales = false;
    o.mostrar_cuenta = true;
    banco::imprimir(nombre, "compras anuales, pagos y cuenta contable", banco::medir_ms([&] { generar_reporte_anual(c, h, o); }));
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
    banco::en_cada_base(conexion(), QStringLiteral("reportes_compras"), [&](const char* nombre) { medir(conexion(), nombre, d); });
    instalar_interfaz(nullptr);
    return 0;
}
