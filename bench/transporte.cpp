// Transport: the trip list and both carrier reports over a year of route trips with two
// deduction lines each (one trip deduction, one rate deduction); at the size asked and at ten
// times fewer trips, each beside the raw SQL of the rows it reads. Each figure and its floor are the
// medians of 5 runs taken in turns (MORVEL_BENCH_REPETIR=N for N runs, when more): the report writes
// its sheet in a fraction of the time of its SQL, and a single run of each, one after the other,
// left the ratio to the order and the machine's load.
//   bench_transporte [trips] (default 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each report sheet to compare two builds.
#include "banco.h"
#include "empresa_banco.h"
#include "volcado.h"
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
    banco::crear_empresa_banco(c);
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

// The raw floor of the list: the rates' variable flags and the year's trips with their driver,
// destination and carrier and the sums of their deduction lines by kind, in the list's order
// (newest first), as bare SELECTs.
void suelo_rutas(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT tar_des, tar_tra, tar_var FROM enctarifa ORDER BY tar_id"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.rut_id, r.rut_mon, r.rut_por, r.rut_ina, r.rut_des, r.rut_tra, r.rut_fec, t.nombre, "
                                              "t.apellido, d.des_des, x.tra_des, r.rut_ori, dr.d0, dr.d1 FROM encruta r INNER JOIN trabajador t "
                                              "ON t.id_trabajador = r.rut_emp INNER JOIN destino d ON d.des_id = r.rut_des INNER JOIN transporte x "
                                              "ON x.tra_id = r.rut_tra LEFT JOIN (SELECT ren_rut, SUM(CASE WHEN ren_tar = 0 THEN ren_mon ELSE 0 END) "
                                              "AS d0, SUM(CASE WHEN ren_tar <> 0 THEN ren_mon ELSE 0 END) AS d1 FROM renruta GROUP BY ren_rut) dr "
                                              "ON dr.ren_rut = r.rut_id WHERE r.rut_fec >= ? AND r.rut_fec <= ? ORDER BY r.rut_fec DESC, r.rut_id"),
                            {kInicio, QDate(2024, 12, 31)});
}

// The floor printed before for the list: the trips with their vehicle and columns the list does
// not show, and their deduction lines one by one, stepped through.
void suelo_rutas_anterior(Conexion& c) {
    const QVariantList anio{kInicio, QDate(2024, 12, 31)};
    banco::leer_filas(c, QStringLiteral("SELECT r.rut_id, r.rut_fec, r.rut_nro, r.rut_can, r.rut_por, r.rut_mon, r.rut_pag, r.rut_com, "
                                        "r.rut_ori, t.nombre, t.apellido, d.des_des, x.tra_des, v.veh_pla, v.veh_des FROM encruta r "
                                        "LEFT JOIN trabajador t ON t.id_trabajador = r.rut_emp LEFT JOIN destino d ON d.des_id = r.rut_des "
                                        "LEFT JOIN transporte x ON x.tra_id = r.rut_tra LEFT JOIN vehiculo v ON v.veh_id = r.rut_veh "
                                        "WHERE r.rut_fec >= ? AND r.rut_fec <= ? ORDER BY r.rut_emp, r.rut_fec"),
                      anio);
    banco::leer_filas(c, QStringLiteral("SELECT n.ren_rut, n.ren_ded, n.ren_des, n.ren_mon, n.ren_tar FROM renruta n INNER JOIN encruta r "
                                        "ON r.rut_id = n.ren_rut WHERE r.rut_fec >= ? AND r.rut_fec <= ?"),
                      anio);
}

// The raw floor of a report: the active trips of the year (by trip date, or by payment date for
// FrmRPN) with their names and the sums of their deduction lines by kind, in the report's order
// (its group, date and trip), and the rates' variable flags.
void suelo_reporte(Conexion& c, const QString& grupo, bool por_pago) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT tar_des, tar_tra, tar_var FROM enctarifa ORDER BY tar_id"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.rut_id, r.rut_mon, r.rut_por, r.rut_pag, r.rut_nro, r.rut_des, r.rut_tra, r.rut_fec, "
                                              "r.rut_ori, r.rut_emp, r.rut_veh, t.nombre, t.apellido, d.des_des, x.tra_des, v.veh_pla, "
                                              "v.veh_des, dr.d0, dr.d1 FROM encruta r INNER JOIN trabajador t ON t.id_trabajador = r.rut_emp "
                                              "INNER JOIN destino d ON d.des_id = r.rut_des INNER JOIN transporte x ON x.tra_id = r.rut_tra "
                                              "INNER JOIN vehiculo v ON v.veh_id = r.rut_veh LEFT JOIN (SELECT ren_rut, "
                                              "SUM(CASE WHEN ren_tar = 0 THEN ren_mon ELSE 0 END) AS d0, "
                                              "SUM(CASE WHEN ren_tar <> 0 THEN ren_mon ELSE 0 END) AS d1 FROM renruta GROUP BY ren_rut) dr "
                                              "ON dr.ren_rut = r.rut_id WHERE r.%1 >= ? AND r.%1 <= ? AND r.rut_ina = 0 "
                                              "ORDER BY r.%2, r.rut_fec, r.rut_id")
                                   .arg(por_pago ? QStringLiteral("rut_pag") : QStringLiteral("rut_fec"), grupo),
                            {kInicio, QDate(2024, 12, 31)});
}

void medir(Conexion& c, const char* nombre, int viajes) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa y %1 viajes").arg(viajes)), banco::medir_ms([&] { preparar(c, viajes); }));
    banco::refrescar_estadisticas(c, {"encruta", "renruta", "enctarifa", "trabajador", "destino", "transporte", "vehiculo"});
    const int veces = std::max(5, banco::repeticiones());
    // a figure and its floor, the medians of `veces` runs in turns, printed with the former floor
    // (the rows without their values, the same runs)
    const auto con_suelo = [&](const char* que, const std::function<void()>& programa, const std::function<void()>& suelo) {
        const std::vector<double> t = banco::medianas_ms(veces, {programa, suelo});
        banco::imprimir(nombre, que, t[0]);
        banco::imprimir_suelo(nombre, t[1]);
        banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medianas_ms(veces, {suelo})[0]; });
    };
    std::vector<FilaRuta> filas;
    con_suelo("lista FrmAsigRuta del año", [&] { filas = listar_rutas({kInicio, QDate(2024, 12, 31)}); }, [&] { suelo_rutas(c); });
    const double suelo_anterior = banco::medir_ms([&] { suelo_rutas_anterior(c); });
    banco::imprimir(nombre, "  (suelo anterior: los viajes con su vehículo y sus líneas una a una)", suelo_anterior);
    double total = 0;
    for (const FilaRuta& f : filas) total += f.comision;
    std::printf("%-8s viajes listados: %zu, comisiones: %.2f\n", nombre, filas.size(), total);
    Hoja h;
    FiltroReporteRutas f;
    f.desde = kInicio;
    f.hasta = QDate(2024, 12, 31);
    // each report beside its own floor, and the list's (the figure printed before) labelled
    const auto reporte = [&](const char* titulo, const char* volcado, const QString& grupo) {
        con_suelo(titulo, [&] { reporte_rutas_hoja(h, f); }, [&] { suelo_reporte(c, grupo, f.por_pago); });
        banco::imprimir(nombre, "  (suelo anterior: el de la lista)", suelo_anterior);
        banco::volcar_hoja(h, QStringLiteral("%1.%2%3").arg(QLatin1String(nombre), QLatin1String(volcado)).arg(viajes));
    };
    reporte("reporte FrmRPT del año por transportista", "rpt_transportista", QStringLiteral("rut_emp"));
    std::printf("%-8s filas de la hoja: %d\n", nombre, h.filas());
    f.agrupar = AgruparRutas::Vehiculo;
    reporte("reporte FrmRPT del año por vehículo", "rpt_vehiculo", QStringLiteral("rut_veh"));
    f.agrupar = AgruparRutas::Transportista;
    f.por_pago = true;
    reporte("reporte FrmRPN del año", "rpn", QStringLiteral("rut_emp"));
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
    // at ten times fewer trips first, so a cost that grows faster than the work shows
    for (const int n : {std::max(1, viajes / 10), viajes})
        banco::en_cada_base(conexion(), QStringLiteral("transporte"), [&](const char* nombre) { medir(conexion(), nombre, n); });
    instalar_interfaz(nullptr);
    return 0;
}
