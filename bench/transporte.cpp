// Transport: the trip list and both carrier reports over a year of route trips with two
// deduction lines each (one trip deduction, one rate deduction).
//   bench_transporte [trips] (default 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "logistics/transporte.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kInicio(2024, 1, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

void preparar(Conexion& c, int viajes) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Sesion& s = sesion();
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    empresa().formato_numero = QStringLiteral("###,###.00");
    Transaccion t(c);
    for (int i = 1; i <= 20; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO destino (des_id, des_des) VALUES (?, ?)"), {i, QStringLiteral("Destino %1").arg(i)});
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, chofer) VALUES (?, ?, ?, -1)"),
                   {i, QStringLiteral("Chofer"), QStringLiteral("N%1").arg(i)});
        c.ejecutar(QStringLiteral("INSERT INTO vehiculo (veh_id, veh_pla, veh_des) VALUES (?, ?, ?)"),
                   {i, QStringLiteral("PL%1").arg(i), QStringLiteral("Vehículo %1").arg(i)});
    }
    for (int i = 1; i <= 3; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO transporte (tra_id, tra_des) VALUES (?, ?)"), {i, QStringLiteral("Transporte %1").arg(i)});
    c.ejecutar(QStringLiteral("INSERT INTO deduccion (ded_id, ded_des) VALUES (1, 'Peaje'), (2, 'Gasoil')"));
    int tar = 0;
    for (int d = 1; d <= 20; ++d)
        for (int t2 = 1; t2 <= 3; ++t2)
            c.ejecutar(QStringLiteral("INSERT INTO enctarifa (tar_id, tar_des, tar_tra, tar_por, tar_mon, tar_ina, tar_var) "
                                      "VALUES (?, ?, ?, 10, 100, 0, ?)"),
                       {++tar, d, t2, (d + t2) % 2 ? -1 : 0});
    for (int k = 1; k <= viajes; ++k) {
        c.ejecutar(QStringLiteral("INSERT INTO encruta (rut_id, rut_fec, rut_emp, rut_des, rut_tra, rut_can, rut_por, rut_mon, rut_pag, "
                                  "rut_com, rut_nro, rut_veh, rut_ori) VALUES (?, ?, ?, ?, ?, 10, 10, 1000, ?, '', ?, ?, 'Planta')"),
                   {k, kInicio.addDays(k % 365), 1 + k % 20, 1 + k % 20, 1 + k % 3, kInicio.addDays(k % 365 + 5), QString::number(k),
                    1 + k % 20});
        c.ejecutar(QStringLiteral("INSERT INTO renruta (ren_rut, ren_ded, ren_des, ren_mon, ren_tar) VALUES (?, 1, 'Peaje', 20, 0), "
                                  "(?, 2, 'Gasoil', 8, -1)"),
                   {k, k});
    }
    t.confirmar();
}

void medir(Conexion& c, const char* nombre, int viajes) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa y %1 viajes").arg(viajes)), banco::medir_ms([&] { preparar(c, viajes); }));
    banco::refrescar_estadisticas(c, {"encruta", "renruta", "enctarifa", "trabajador", "destino", "transporte", "vehiculo"});
    std::vector<FilaRuta> filas;
    banco::imprimir(nombre, "lista FrmAsigRuta del año",
                    banco::medir_ms([&] { filas = listar_rutas({kInicio, QDate(2024, 12, 31)}); }));
    double total = 0;
    for (const FilaRuta& f : filas) total += f.comision;
    std::printf("%-8s viajes listados: %zu, comisiones: %.2f\n", nombre, filas.size(), total);
    Hoja h;
    FiltroReporteRutas f;
    f.desde = kInicio;
    f.hasta = QDate(2024, 12, 31);
    banco::imprimir(nombre, "reporte FrmRPT del año por transportista", banco::medir_ms([&] { reporte_rutas_hoja(h, f); }));
    std::printf("%-8s filas de la hoja: %d\n", nombre, h.filas());
    f.agrupar = AgruparRutas::Vehiculo;
    banco::imprimir(nombre, "reporte FrmRPT del año por vehículo", banco::medir_ms([&] { reporte_rutas_hoja(h, f); }));
    f.agrupar = AgruparRutas::Transportista;
    f.por_pago = true;
    banco::imprimir(nombre, "reporte FrmRPN del año", banco::medir_ms([&] { reporte_rutas_hoja(h, f); }));
    std::printf("%-8s filas de la hoja: %d\n", nombre, h.filas());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int viajes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 1, 10), QTime(10, 0)));
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("transporte.db")), true);
        medir(c, "sqlite", viajes);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_transporte_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", viajes); });
    instalar_interfaz(nullptr);
    return 0;
}
