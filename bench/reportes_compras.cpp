// The purchase reports over a year of purchases: per supplier (with and without the products),
// by article in its modes and the articles of the period with their freight.
//   bench_reportes_compras [lines] [suppliers] [articles]   (default 100000 1000 2000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "datos_reportes_compras.h"
#include "core/hoja/hoja.h"
#include "core/ui/interfaz.h"
#include "reports/articulos_compras_periodo.h"
#include "reports/articulos_periodo.h"
#include "reports/compras_proveedor.h"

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
