// Fixed-asset and maintenance reports: the asset report in its detailed and summarised layouts
// over many assets with their instalments, and the supplies-per-request report over a year of
// stock movements tied to requests.
//   bench_activos [assets] [instalments] [requests]   (default 500 60 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "assets/reporte_activos.h"
#include "assets/reportes_mantenimiento.h"
#include "banco.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

const QDate kInicio(2024, 1, 31);

void preparar(Conexion& c, int activos, int cuotas, int solicitudes) {
    crear_estructura_empresa(c);
    sesion().fijar(c.backend());
    actualizar_esquema_inicio(c);
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    for (int g = 1; g <= 5; ++g) c.ejecutar(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES (?)"), {QStringLiteral("GRUPO %1").arg(g)});
    for (int a = 0; a < activos; ++a) {
        const int grupo = a % 5 + 1;
        const QString codigo = QStringLiteral("%1").arg(a + 1, 7, 10, QLatin1Char('0'));
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_monto, af_fecha, af_cantidad, af_periodo, foto, af_adqui) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 'Mensual', '', ?)"),
                   {grupo, codigo, QStringLiteral("Activo %1").arg(a), 6000.0, QDateTime(kInicio, QTime(0, 0)), cuotas, QDateTime(kInicio, QTime(0, 0))});
        for (int q = 0; q < cuotas; ++q) {
            const QDate d = kInicio.addMonths(q);
            c.ejecutar(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi) VALUES (?, ?, ?, ?, ?)"),
                       {grupo, codigo, QDateTime(d, QTime(0, 0)), 6000.0 / cuotas,
                        q < 12 ? QVariant(QStringLiteral("2024%1-0001").arg(q + 1, 2, 10, QLatin1Char('0'))) : QVariant()});
        }
    }
    for (int s = 1; s <= solicitudes; ++s) {
        const QDate d = QDate(2024, 1, 1).addDays(s % 366);
        c.ejecutar(QStringLiteral("INSERT INTO sol_mtto (man_id, man_fecha, man_trab, man_dpto, man_tipo, man_obs, man_area) VALUES (?, ?, 1, ?, ?, ?, ?)"),
                   {s, d, s % 7, s % 3, QStringLiteral("Solicitud %1").arg(s), s % 4 == 0 ? QVariant() : QVariant(s % 9)});
        for (int m = 0; m < 3; ++m) {
            const int id = s * 3 + m;
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_mtto) VALUES (?, 1, -1, ?, ?)"),
                       {id, d.addDays(m), s});
            for (int l = 0; l < 4; ++l)
                c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                          "mid_precio) VALUES (?, 1, -1, ?, ?, ?, ?)"),
                           {id, QStringLiteral("ART%1").arg(l), QStringLiteral("Repuesto %1").arg(l), 1.0 + l, 10.0 * (l + 1)});
        }
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"grupo_activo_fijo", "activo_fijo", "activo_fijo_dep", "sol_mtto", "enc_mov_inv", "det_mov_inv"});
}

void medir(Conexion& c, const char* nombre, int activos, int cuotas, int solicitudes) {
    banco::imprimir(nombre, "carga de activos, cuotas y movimientos", banco::medir_ms([&] { preparar(c, activos, cuotas, solicitudes); }));
    FiltroReporteActivos f;
    f.titulo = QStringLiteral("ACTIVOS FIJOS");
    Hoja h;
    banco::imprimir(nombre, "reporte de activos detallado", banco::medir_ms([&] { generar_reporte_activos_detallado(c, h, f); }));
    std::printf("%-8s %-50s %10d filas\n", nombre, "  hoja detallada", h.filas());
    f.contabilizado = true;
    banco::imprimir(nombre, "reporte de activos resumido (contabilizado)",
                    banco::medir_ms([&] { generar_reporte_activos_resumido(c, h, f); }));
    f.contabilizado = false;
    f.desde = QDate(2024, 6, 1);
    f.hasta = QDate(2024, 12, 31);
    banco::imprimir(nombre, "reporte de activos resumido (corte por fechas)",
                    banco::medir_ms([&] { generar_reporte_activos_resumido(c, h, f); }));
    std::printf("%-8s %-50s %10d filas\n", nombre, "  hoja resumida", h.filas());
    banco::imprimir(nombre, "insumos por solicitud (un año)", banco::medir_ms([&] {
                        generar_reporte_insumos(c, h, QDate(2024, 1, 1), QDate(2024, 12, 31), AgrupacionInsumos::Solicitud);
                    }));
    std::printf("%-8s %-50s %10d filas\n", nombre, "  hoja de insumos", h.filas());
    banco::imprimir(nombre, "insumos agrupados por área (un año)", banco::medir_ms([&] {
                        generar_reporte_insumos(c, h, QDate(2024, 1, 1), QDate(2024, 12, 31), AgrupacionInsumos::Area);
                    }));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    const int activos = argc > 1 ? std::atoi(argv[1]) : 500;
    const int cuotas = argc > 2 ? std::atoi(argv[2]) : 60;
    const int solicitudes = argc > 3 ? std::atoi(argv[3]) : 1000;
    QTemporaryDir dir;
    {
        Conexion& c = sesion().conexion;
        c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
        medir(c, "sqlite", activos, cuotas, solicitudes);
        c.cerrar();
    }
    banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_activos"),
                           [&] { medir(sesion().conexion, "mariadb", activos, cuotas, solicitudes); });
    instalar_interfaz(nullptr);
    return 0;
}
