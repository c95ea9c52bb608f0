// Stock reports over a company of 5,000 articles and 100,000 movement lines in five warehouses:
// the general inventory of a period, the inventory book of one month, the movements per
// warehouse of a month and the products per warehouse at a date.
//   bench_reportes_inventario [articles [lines]]   (default 5000 100000, ten lines a movement)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.
#include "banco.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "inventory/reportes_existencias.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;

namespace {

constexpr int kAlmacenes = 5;
constexpr int kLineas = 10;
const QDate kInicio(2024, 1, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0')); }

void preparar(Conexion& c, int articulos, int lineas) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    int almacen[kAlmacenes], ubicacion[kAlmacenes];
    for (int a = 0; a < kAlmacenes; ++a) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES (?, 1)"), {QStringLiteral("Almacén %1").arg(a + 1)});
        almacen[a] = static_cast<int>(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('1', '1', '1', 'Principal', -1, -1, 0, ?)"),
                   {almacen[a]});
        ubicacion[a] = static_cast<int>(c.ultimo_id());
    }
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, venta, pro_costo, id) VALUES "), 7);
        for (int i = 0; i < articulos; ++i)
            l.agregar({codigo(i), QStringLiteral("PRODUCTO %1").arg(i), QStringLiteral("Inventario"), 10, -1, 5, i + 1});
    }
    // Two years of movements: one in four an entry with its price and average, the rest exits.
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_mov, "
                                      "mi_comentario) VALUES "),
                    7, 20);  // twenty headers a statement: written before their 200 lines
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                      "mid_cantidad, mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                    9, 20 * kLineas);
    const int encabezados = std::max(1, lineas / kLineas);
    for (int h = 1; h <= encabezados; ++h) {
        const int a = h % kAlmacenes;
        const bool entrada = h % 4 == 1;
        const QDate fecha = kInicio.addDays((h - 1) * 730LL / encabezados);
        enc.agregar({h, almacen[a], entrada ? 1 : -1, fecha, -1, entrada ? 1 : 1 + h % 3, QStringLiteral("x")});
        for (int l = 0; l < kLineas; ++l) {
            const int art = (h * kLineas + l * 37) % articulos;
            const double precio = 5 + art % 7;
            det.agregar({h, almacen[a], entrada ? 1 : -1, codigo(art), QStringLiteral("x"), entrada ? 12 : 1 + l % 3, precio, precio,
                         ubicacion[a]});
        }
    }
    enc.vaciar();
    det.vaciar();
    t.confirmar();
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "articulos", "alm_art", "ubicacion"});
}

void medir(Conexion& c, const char* backend, int articulos, int lineas) {
    preparar(c, articulos, lineas);
    Hoja h;
    int filas = 0;
    FiltroInventarioGeneral g;
    g.desde = QDate(2025, 6, 1);
    g.hasta = QDate(2025, 6, 30);
    banco::imprimir(backend, "inventario general de un mes (promedio)", banco::medir_ms([&] { filas = llenar_inventario_general(h, g); }));
    std::printf("%-8s   %d artículos\n", backend, filas);
    FiltroLibroInventario l;
    l.anio = 2025;
    l.mes = 6;
    l.mes_texto = QStringLiteral("Junio");
    banco::imprimir(backend, "libro de inventario de un mes", banco::medir_ms([&] { filas = llenar_libro_inventario(h, l); }));
    std::printf("%-8s   %d artículos\n", backend, filas);
    FiltroMovimientosAlmacen m;
    m.desde = QDate(2025, 6, 1);
    m.hasta = QDate(2025, 6, 30);
    banco::imprimir(backend, "movimientos por almacén de un mes", banco::medir_ms([&] { filas = llenar_movimientos_almacen(h, m); }));
    std::printf("%-8s   %d artículos, %d filas\n", backend, filas, h.filas());
    FiltroProductosAlmacen p;
    p.fecha = QDate(2025, 6, 30);
    banco::imprimir(backend, "productos por almacén", banco::medir_ms([&] { filas = llenar_productos_por_almacen(h, p); }));
    std::printf("%-8s   %d artículos\n", backend, filas);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    instalar_motor_inventario();
    const int articulos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    const int lineas = argc > 2 ? std::max(kLineas, std::atoi(argv[2])) : 100000;
    {
        QTemporaryDir dir;
        Conexion& c = sesion().conexion;
        c.abrir_sqlite(dir.filePath(QStringLiteral("bench.db")), true);
        medir(c, "sqlite", articulos, lineas);
        c.cerrar();
    }
    banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_reportes_inventario"),
                           [&] { medir(sesion().conexion, "mariadb", articulos, lineas); });
    instalar_interfaz(nullptr);
    return 0;
}
