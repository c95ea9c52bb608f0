// Report frame: a report of many rows built through the frame (the audit report, F5) against
// its query alone, its raw SQL floor and the report sheet alone, then exported to .xlsx from both,
// at the size asked and at ten times fewer rows.
//   bench_reporte [rows]   (default 100000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of the report's sheet to compare two builds.
//   MORVEL_BENCH_REPETIR=N runs F5 and its floor N times each, in turns, and prints the medians.
//   MORVEL_BENCH_VARIADAS=1 adds odd rows (Null and empty texts and hours, accented and long texts, an
//   hour of another day than its date, the period's first and last seconds).
#include "app/frm_rep_auditoria.h"
#include "banco.h"
#include "volcado.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/marco_reporte.h"
#include "core/ui/interfaz.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <vector>

using namespace morvel;

namespace {

// Warning boxes of a benchmark go to the terminal.
class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

const QDate kInicio(2025, 1, 1);

void preparar(Conexion& c, int filas) {
    crear_estructura_empresa(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    banco::Lote l(c, QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) VALUES "), 6);
    for (int i = 0; i < filas; ++i)
        l.agregar({QStringLiteral("Usuario %1").arg(i % 17), QStringLiteral("10.0.0.%1").arg(i % 250),
                   QStringLiteral("Guardó el documento FV %1 del cliente %2").arg(100000 + i).arg(i % 977), QStringLiteral("Ventas"),
                   kInicio.addDays(i % 365), QDateTime(kInicio.addDays(i % 365), QTime(8, 0).addSecs(i % 36000))});
    l.vaciar();
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // odd rows: Null and empty texts and dates, accented and long texts, an hour of another
        // day than its date, the first and last second of a day, midnight on the period's ends
        const QVariant nulo;
        const QString largo = QStringLiteral("Anuló la factura FV 000123 del cliente José Peña (crédito) — ").repeated(3);
        const QList<QVariantList> raras{
            {nulo, nulo, nulo, nulo, kInicio.addDays(3), nulo},
            {QString(), QString(), QString(), QString(), kInicio.addDays(4), QDateTime(kInicio.addDays(4), QTime(0, 0))},
            {QStringLiteral("Ñandú Güiro"), QStringLiteral("fe80::1%eth0"), largo, QStringLiteral("Cuentas por Cobrar"),
             kInicio.addDays(5), QDateTime(kInicio.addDays(5), QTime(23, 59, 59))},
            {QStringLiteral("Usuario 1"), QStringLiteral("10.0.0.1"), QStringLiteral("Borró la nota de crédito NC 7"), QStringLiteral("Ventas"),
             kInicio.addDays(6), QDateTime(kInicio.addDays(2), QTime(12, 30))},
            {QStringLiteral("Usuario 2"), QStringLiteral("10.0.0.2"), QStringLiteral("Entró"), QStringLiteral("Ventas"),
             QDateTime(kInicio, QTime(0, 0)), QDateTime(kInicio, QTime(0, 0))},
            {QStringLiteral("Usuario 3"), QStringLiteral("10.0.0.3"), QStringLiteral("Salió"), QStringLiteral("Ventas"),
             QDateTime(kInicio.addDays(400), QTime(23, 59, 59)), QDateTime(kInicio.addDays(400), QTime(23, 59, 59))},
            {QStringLiteral("Usuario 4"), QStringLiteral("10.0.0.4"), QStringLiteral("Hora con otra fecha"), QStringLiteral("Compras"),
             QDateTime(kInicio.addDays(7), QTime(15, 45)), QDateTime(kInicio.addDays(9), QTime(1, 5))},
        };
        for (const QVariantList& r : raras)
            c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       r);
        // an hour inside a gap of some local zones (Sao Paulo's clock skipped 2018-11-04 00:00-01:00):
        // written as text, which no local date-time can carry
        c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                                  "VALUES ('Usuario 5', '10.0.0.5', 'Hora en un salto del reloj', 'Ventas', '2025-01-10 00:00:00', "
                                  "'2018-11-04 00:30:00')"));
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"trab_auditoria"});
}

struct Fila {
    QString usuario, maquina, accion, modulo, hora;
    QDate fecha;
};

// The cells of the audit report from rows read before; `avanzar` is told of each row.
void llenar(Hoja& h, const std::vector<Fila>& datos, const std::function<bool()>& avanzar) {
    h.set_columnas(6);
    h.set_filas(6);
    int f = 6;
    for (const Fila& d : datos) {
        h.set_filas(++f);
        h.escribir_texto(1, f, d.usuario);
        h.escribir_texto(2, f, d.maquina);
        h.escribir_texto(3, f, d.accion);
        h.escribir_texto(4, f, d.modulo);
        h.escribir_fecha(5, f, d.fecha);
        h.set_formato(5, f, QStringLiteral("dd/mm/yyyy"));
        h.escribir_texto(6, f, d.hora);
        if (avanzar && !avanzar()) return;
    }
}

void medir(Conexion& c, const char* nombre, int filas, const QString& carpeta) {
    banco::imprimir(nombre, "empresa y filas de auditoría", banco::medir_ms([&] { preparar(c, filas); }));
    const FiltroAuditoria filtro{QString(), QString(), QString(), kInicio, kInicio.addDays(400)};

    // The query alone: every row read, nothing written.
    std::vector<Fila> datos;
    datos.reserve(size_t(filas));
    const double t_consulta = banco::medir_ms([&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT * FROM trab_auditoria WHERE ta_fecha >= ? AND ta_fecha < ? ORDER BY ta_id DESC"),
                 {filtro.desde, filtro.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente())
            datos.push_back({rs.texto(QStringLiteral("ta_usuario")), rs.texto(QStringLiteral("ta_maquina")),
                             rs.texto(QStringLiteral("ta_accion")), rs.texto(QStringLiteral("ta_modulo")),
                             rs.fecha_hora(QStringLiteral("ta_hora")).toString(QStringLiteral("HH:mm")),
                             rs.fecha(QStringLiteral("ta_fecha"))});
    });
    banco::imprimir(nombre, qPrintable(QStringLiteral("consulta sola (%1 filas)").arg(datos.size())), t_consulta);

    // The sheet alone: the same cells from memory.
    Hoja sola;
    const double t_llenar = banco::medir_ms([&] { llenar(sola, datos, {}); });
    banco::imprimir(nombre, "hoja sola: llenar", t_llenar);
    banco::imprimir(nombre, "hoja sola: bloquear", banco::medir_ms([&] { bloquear_hoja_reporte(sola); }));
    QString error;
    const QString xlsx_sola = QDir(carpeta).filePath(QStringLiteral("hoja_sola.xlsx"));
    const double t_xlsx_sola = banco::medir_ms([&] { exportar_hoja_xlsx(sola, xlsx_sola, {}, &error); });
    banco::imprimir(nombre, "hoja sola: exportar .xlsx", t_xlsx_sola);
    OpcionesXlsx en_memoria;
    en_memoria.filas_memoria_constante = 1 << 30;
    const double t_xlsx_memoria = banco::medir_ms([&] { exportar_hoja_xlsx(sola, xlsx_sola, en_memoria, &error); });
    banco::imprimir(nombre, "hoja sola: exportar .xlsx sin memoria constante", t_xlsx_memoria);

    // The same cells through the frame, with its progress, view and lock, without the query.
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepBanco");
    MarcoReporte marco(v, [&](MarcoReporte& m, Hoja& h) { llenar(h, datos, [&] { return m.avanzar(); }); });
    marco.terminar_carga();
    const double t_marco_hoja = banco::medir_ms([&] { marco.construir(); });
    banco::imprimir(nombre, "marco sin consulta: llenar, avance, vista y bloqueo", t_marco_hoja);

    // Through the frame: the audit report's F5 (query, sheet, progress, lock) and its export.
    FrmRepAuditoria f;
    f.DTPDesde->setDate(filtro.desde);
    f.DTPHasta->setDate(filtro.hasta);
    ResultadoReporte r = ResultadoReporte::Fallido;
    // the raw floor: the report's rows as a bare SELECT of the columns it shows, each value read
    const QString sql_suelo = QStringLiteral("SELECT ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora "
                                             "FROM trab_auditoria WHERE ta_fecha >= ? AND ta_fecha < ? ORDER BY ta_id DESC");
    const QVariantList valores_suelo{filtro.desde, filtro.hasta.addDays(1)};
    // F5 and its floor in turns (MORVEL_BENCH_REPETIR=N: the median of N runs of each)
    const int veces = banco::repeticiones();
    const std::vector<double> t = banco::medianas_ms(veces, {[&] { r = f.construir(); }, [&] { banco::leer_filas_suelo(c, sql_suelo, valores_suelo); }});
    banco::imprimir(nombre, qPrintable(QStringLiteral("marco: F5, consulta y hoja (%1 filas, mediana de %2)").arg(f.filas_construidas()).arg(veces)),
                    t[0]);
    banco::volcar_hoja(f.hoja(), QStringLiteral("%1.auditoria%2").arg(QLatin1String(nombre)).arg(filas));
    banco::imprimir_suelo(nombre, t[1]);
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        return banco::medianas_ms(veces, {[&] { banco::leer_filas_suelo(c, sql_suelo, valores_suelo); }})[0];
    });
    const QString xlsx_marco = QDir(carpeta).filePath(QStringLiteral("marco.xlsx"));
    bool ok = false;
    const double t_xlsx_marco = banco::medir_ms([&] { ok = exportar_hoja_xlsx(f.hoja(), xlsx_marco, {}, &error); });
    banco::imprimir(nombre, "marco: exportar .xlsx", t_xlsx_marco);
    banco::imprimir(nombre, "marco sin consulta: llenar y exportar", t_marco_hoja + t_xlsx_marco);
    banco::imprimir(nombre, "lo que añade el marco a la hoja sola (llenar)", t_marco_hoja - t_llenar);
    if (r != ResultadoReporte::Hecho || !ok)
        std::printf("%-8s el reporte o su exportación falló %s\n", nombre, qPrintable(error));
    std::printf("%-8s archivo: %lld bytes\n", nombre, static_cast<long long>(QFileInfo(xlsx_marco).size()));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    const int filas = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1}) {
        const int n = std::max(1, filas / parte);
        banco::en_cada_base(sesion().conexion, QStringLiteral("reporte"),
                            [&](const char* base) { medir(sesion().conexion, base, n, dir.path()); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
