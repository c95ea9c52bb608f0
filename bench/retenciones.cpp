// Withholdings: the ISLR declaration file of a month with 10,000 withheld purchase documents and
// 500 workers, and the yearly statements of 1,000 suppliers.
//   bench_retenciones [documents] [workers] [suppliers]   (default 10000 500 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of the statements' sheet to compare two builds.
//   MORVEL_BENCH_EXPORTAR=FOLDER also writes that sheet as .xlsx and its first ten pages as PDF.
//   MORVEL_BENCH_REPETIR=N prints the median of N runs of each figure.
//   MORVEL_BENCH_VARIADAS=1 adds odd suppliers and purchases (Null, empty and accented texts, annulled
//   documents and credit notes, ties in the order, several rates and second withholdings in a month,
//   a purchase under its supplier's code in other letters).
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "taxes/comprobante_anual.h"
#include "taxes/declaracion_islr.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <memory>
#include <vector>

using namespace morvel;

namespace {

void preparar(Conexion& c, int documentos, int trabajadores, int proveedores) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_cod_fiscal, ret_min_monto, ret_stndo) "
                              "VALUES ('Servicios', 2, '053', 0, 0)"));
    const int concepto = static_cast<int>(c.ultimo_id());
    for (int p = 0; p < proveedores; ++p)
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, 'J', ?, ?)"),
                   {QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0')), QString::number(30000000 + p),
                    QStringLiteral("Proveedor %1").arg(p)});
    for (int i = 0; i < documentos; ++i) {
        const QDate dia(2025, 1 + i % 12, 1 + i % 28);
        // a third of the documents fall in March: the month declared
        const QDate islr = i % 3 == 0 ? QDate(2025, 3, 1 + i % 28) : dia;
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, "
                                  "fecha_declaracion, fecha_islr, fecha_islr2, ret_islr, total_islr, porc_ret_islr, ret_stndo, "
                                  "status) VALUES ('FC', ?, ?, 'J', '1', ?, ?, ?, ?, '1900-01-01', ?, 1000, 2, 0, 'PROCESADO')"),
                   {QString::number(i + 1), QStringLiteral("P%1").arg(i % proveedores, 5, 10, QLatin1Char('0')),
                    QStringLiteral("00-%1").arg(i + 1), dia, dia, islr, concepto});
    }
    for (int w = 0; w < trabajadores; ++w) {
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, rif, vendedor, instalador, cobrador, "
                                  "zurdo, foto) VALUES (?, 'Nombre', 'Apellido', ?, 0, 0, 0, 0, '')"),
                   {w + 1, QStringLiteral("V%1").arg(10000000 + w)});
        c.ejecutar(QStringLiteral("INSERT INTO trab_retencion (id_trab, fecha, monto, porc, cod_fiscal) VALUES (?, ?, 1500, 1, '001')"),
                   {w + 1, QDateTime(QDate(2025, 3, 15), QTime(0, 0))});
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // odd suppliers: Null and empty texts, accented and mixed-case codes and names, one declared
        // without any withholding
        const QVariant nulo;
        for (const QVariantList& v : QList<QVariantList>{{QStringLiteral("PÑ1"), nulo, nulo, nulo},
                                                          {QStringLiteral("pñ2"), QString(""), QString(""), QString("")},
                                                          {QStringLiteral("P:3"), QStringLiteral("V"), QStringLiteral("1-2:3"),
                                                           QStringLiteral("José Peña | 12:34 - ñandú")},
                                                          {QStringLiteral("PSIN"), QStringLiteral("J"), QStringLiteral("9"),
                                                           QStringLiteral("Sin retenciones")}})
            c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, ?, ?, ?)"), v);
        c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_cod_fiscal, ret_min_monto, ret_stndo) "
                                  "VALUES ('Honorarios', 3, '002', 0, 0)"));
        const int otro = static_cast<int>(c.ultimo_id());
        // purchases of the year: annulled ones (in any letter case), Null and empty status, credit
        // notes, numbers tied on supplier and date (another type), several rates in a month and back,
        // subtrahends, second withholdings with cents, a Null base, a date of another year
        struct Rara {
            const char* tipo_doc;
            const char* numero;
            QString prov;
            QDate islr;
            QVariant base;
            double porc, stndo;
            QVariant status;
            QDate islr2;
            double base2, porc2, stndo2;
        };
        const QDate nunca(1900, 1, 1);
        const QList<Rara> raras{
            {"FC", "R1", QStringLiteral("PÑ1"), QDate(2025, 3, 10), 1000.0, 3, 0, nulo, QDate(2025, 3, 12), 400.1, 5, 0.35},
            {"NC", "R1", QStringLiteral("PÑ1"), QDate(2025, 3, 10), 200.0, 5, 0, QString(""), nunca, 0, 0, 0},
            {"FC", "R2", QStringLiteral("PÑ1"), QDate(2025, 3, 11), 99.99, 3, 1.5, QStringLiteral("PROCESADO"), nunca, 0, 0, 0},
            {"FC", "R3", QStringLiteral("PÑ1"), QDate(2025, 3, 20), 300.0, 2.75, 0, QStringLiteral("ANULADO"), nunca, 0, 0, 0},
            {"FC", "R4", QStringLiteral("pñ2"), QDate(2025, 7, 1), nulo, 3, 0, nulo, QDate(2025, 7, 2), 0.1, 1.15, 0},
            {"FC", "R5", QStringLiteral("pñ2"), QDate(2025, 7, 1), 1234.57, 1.5, 0.07, QStringLiteral("anulado"), nunca, 0, 0, 0},
            {"FC", "R6", QStringLiteral("pñ2"), QDate(2025, 12, 31), 0.3, 1.5, 0, nulo, QDate(2026, 1, 2), 50, 3, 0},
            {"FC", "R7", QStringLiteral("P:3"), QDate(2024, 12, 31), 500.0, 3, 0, nulo, QDate(2025, 1, 3), 70.7, 3, 0},
            {"DC", "R8", QStringLiteral("P:3"), QDate(2025, 5, 5), 99999999.99, 0.01, 0.07, nulo, QDate(2025, 5, 5), 33.33, 0.5, 0.01},
            {"FC", "R9", QStringLiteral("PSIN"), QDate(2025, 6, 1), 100.0, 0, 0, nulo, nunca, 0, 0, 0},
            // a purchase whose supplier code was typed in other letters than the supplier's own,
            // between two of the supplier's in the month
            {"FC", "R10", QStringLiteral("p:3"), QDate(2025, 5, 6), 250.0, 3, 0, nulo, QDate(2025, 5, 7), 20.0, 0.5, 0},
            {"FC", "R11", QStringLiteral("P:3"), QDate(2025, 5, 9), 80.0, 2, 0, nulo, nunca, 0, 0, 0},
        };
        for (const Rara& r : raras)
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, "
                                      "fecha_declaracion, fecha_islr, fecha_islr2, ret_islr, total_islr, porc_ret_islr, ret_stndo, status, "
                                      "ret_islr2, total_islr2, porc_ret_islr2, ret_stndo2) "
                                      "VALUES (?, ?, ?, 'J', '1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {QLatin1String(r.tipo_doc), QLatin1String(r.numero), r.prov, QStringLiteral("00-%1").arg(QLatin1String(r.numero)),
                        r.islr, r.islr, r.islr, r.islr2, concepto, r.base, r.porc, r.stndo, r.status, otro, r.base2, r.porc2,
                        r.stndo2});
    }
    t.confirmar();
}

// The yearly statements of every supplier declared in 2025 appended to `h`, as the window lists
// them (a supplier without withholdings shows its months at zero); gives how many.
int llenar_anuales(Conexion& c, Hoja& h) {
    const AgenteArc agente{QStringLiteral("J-12345678-9"), QStringLiteral("Empresa"), QStringLiteral("Dirección"),
                           QStringLiteral("0212"), {}, {}, {}};
    const auto anuales = retenciones_anuales_proveedores(c, 2025, QStringLiteral("###,###.00"));
    CifrasMesArc sin_retenciones;
    sin_retenciones.porcentajes = QStringLiteral("0,00");
    int cuantos = 0;
    ComprobantesArc comprobantes(h, agente, QStringLiteral("2025"));
    for (const BeneficiarioArc& b : proveedores_arc(c, 2025, true, {})) {
        const auto it = anuales.find(b.codprov);
        comprobantes.agregar(b, [&](int mes) { return it == anuales.end() ? sin_retenciones : it->second[size_t(mes - 1)]; });
        ++cuantos;
    }
    return cuantos;
}

void medir(Conexion& c, const char* backend, int documentos, int trabajadores, int proveedores) {
    preparar(c, documentos, trabajadores, proveedores);
    QTemporaryDir dir;
    DeclaracionIslr d;
    // each run writes into a folder of its own: a file renamed over the one an earlier run left
    // makes ext4 write it out to the disk first, which a first declaration does not pay
    int corrida = 0;
    banco::imprimir(backend, "ISLR declaration file of March", banco::medir_mediana_ms([&] {
                        const QString carpeta = dir.filePath(QString::number(++corrida));
                        QDir().mkpath(carpeta);
                        d = escribir_declaracion_islr(c, 3, 2025, carpeta, QStringLiteral("J-12345678-9"));
                    }));
    std::printf("%-8s %-50s %10d\n", backend, "  details written", d.detalles);
    {
        QFile volcado;
        if (banco::abrir_volcado(volcado, QStringLiteral("%1_%2_declaracion").arg(QLatin1String(backend)).arg(documentos))) {
            QFile archivo(d.ruta);
            if (archivo.open(QIODevice::ReadOnly)) volcado.write(archivo.readAll());
        }
    }
    // the raw floor: the month's withheld documents of each concept with their suppliers and
    // concepts (with the first concept, the documents marked for the declaration without an
    // amount), by date and number (on MariaDB ties by the other columns, as the file lists them;
    // without `desempate` they are not: the floor it had before); the workers' withholdings of
    // the month with their tax numbers, by date and worker; and the payroll amounts of the ISLR
    // base by worker and rate
    const auto suelo_declaracion = [&](bool desempate) {
        const QVariantList mes{QDate(2025, 3, 1), QDate(2025, 4, 1)};
        // (the old floor steps through its rows)
        const banco::LectorSuelo leer{c, desempate};
        const QString orden = desempate && !c.es_sqlite() ? QStringLiteral(" ORDER BY 5, 1, 2, 3, 4, 6, 7, 8, 9, 10")
                                                          : QStringLiteral(" ORDER BY 5, 1");
        const QString compras = QStringLiteral(
            "SELECT e.numero, e.tipo, e.codcli, e.numcontrol, e.fecha_islr%1, e.total_islr%1, e.porc_ret_islr%1, "
            "r.ret_cod_fiscal, p.tipo, p.codigo FROM enccompra e INNER JOIN ret_islr r ON r.ret_id = e.ret_islr%1 "
            "LEFT JOIN proveedor p ON p.codprov = e.provislr WHERE e.total_islr%1 > 0 AND e.fecha_islr%1 >= ? "
            "AND e.fecha_islr%1 < ? AND (e.status IS NULL OR e.status <> 'ANULADO')");
        leer(compras.arg(QString()) +
                 QStringLiteral(" UNION SELECT e.numero, e.tipo, e.codcli, e.numcontrol, e.fecha_islr, "
                                "e.total_islr, e.porc_ret_islr, '', NULL, NULL FROM enccompra e "
                                "WHERE COALESCE(e.total_islr, 0) = 0 AND e.dislr <> 0 AND "
                                "e.fecha_declaracion >= ? AND e.fecha_declaracion < ? "
                                "AND (e.status IS NULL OR e.status <> 'ANULADO')") + orden,
             mes + mes);
        leer(compras.arg(QLatin1Char('2')) + orden, mes);
        leer(QStringLiteral("SELECT t.rif, r.fecha, r.monto, r.porc, r.cod_fiscal FROM trab_retencion r "
                            "INNER JOIN trabajador t ON t.id_trabajador = r.id_trab WHERE r.fecha >= ? AND r.fecha < ? "
                            "ORDER BY r.fecha, r.id_trab"),
             mes);
        leer(QStringLiteral("SELECT t.rif, n.porc_islr, SUM(n.monto), MAX(n.fecha_fin) FROM trab_nomina n "
                            "INNER JOIN trabajador t ON t.id_trabajador = n.id_trabajador "
                            "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                            "INNER JOIN trab_tipo_nomina tn ON tn.id_tipo_nomina = k.id_tipo_nomina "
                            "WHERE n.fecha_inicio >= ? AND n.fecha_fin < ? AND k.base_islr <> 0 "
                            "GROUP BY t.rif, t.id_trabajador, t.sueldo, t.nombre, t.apellido, n.porc_islr "
                            "ORDER BY t.id_trabajador, n.porc_islr"),
             mes);
    };
    banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_declaracion(true); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_mediana_ms([&] { suelo_declaracion(true); }); });
    if (!c.es_sqlite())
        banco::imprimir(backend, "  ties unordered (old floor, not the floor)", banco::medir_mediana_ms([&] { suelo_declaracion(false); }));
    // each run on a new sheet, as the window fills its own (the sheets dropped after the runs)
    std::vector<std::unique_ptr<Hoja>> hojas;
    int cuantos = 0;
    const auto anuales = [&] {
        hojas.push_back(std::make_unique<Hoja>());
        cuantos = llenar_anuales(c, *hojas.back());
    };
    banco::imprimir(backend, "yearly statements of every supplier", banco::medir_mediana_ms(anuales));
    std::printf("%-8s %-50s %10d\n", backend, "  statements", cuantos);
    banco::imprimir_sentencias(c, backend, anuales);
    // the memory one more run leaves in its sheet, by row of the sheet, and the fresh pages it met
    const banco::Memoria memoria = banco::medir_memoria(anuales);
    std::printf("%-8s %-50s %10.1f\n", backend, "  heap bytes by row of the sheet",
                double(memoria.bytes) / std::max(1, hojas.back()->filas()));
    std::printf("%-8s %-50s %10lld\n", backend, "  minor page faults", memoria.fallos);
    const Hoja& h = *hojas.back();
    banco::volcar_hoja(h, QStringLiteral("%1_%2_anuales").arg(QLatin1String(backend)).arg(documentos));
    if (const QString carpeta = qEnvironmentVariable("MORVEL_BENCH_EXPORTAR"); !carpeta.isEmpty()) {
        QDir().mkpath(carpeta);
        const QString nombre = QDir(carpeta).filePath(QStringLiteral("%1_%2_anuales").arg(QLatin1String(backend)).arg(documentos));
        RangoImpresion paginas;
        paginas.tipo = RangoImpresion::Tipo::Paginas;
        paginas.hasta = 10;
        const bool ok = exportar_hoja_xlsx(h, nombre + QStringLiteral(".xlsx")) &&
                        ImpresionHoja(h).exportar_pdf(nombre + QStringLiteral(".pdf"), paginas);
        std::printf("%-8s %-50s %10s\n", backend, "  exported to .xlsx and PDF", ok ? "ok" : "FAILED");
    }
    // the raw floor: the year's withholdings of both kinds not annulled, by supplier, date and
    // number (the order that gives each month its sum and its list of rates), the suppliers' codes
    // that the documents' codes are matched with, and the suppliers with a document declared in the
    // year, by code, every value of each row read as the statements read it: on MariaDB the date
    // and the figures as the server's text (the floors it had before: with `tipados` those values
    // as the driver types them; without `valores` the values are not read; without `proveedores`
    // neither the suppliers' codes)
    const auto suelo_anuales = [&](bool proveedores, bool valores, bool tipados = false) {
        const QVariantList anio{QDate(2025, 1, 1), QDate(2026, 1, 1)};
        const auto leer = valores ? banco::leer_filas_valores : banco::leer_filas;
        const bool texto = valores && !tipados && !c.es_sqlite();
        const auto columna = [&](const char* nombre, const char* sufijo) {
            const QString x = QLatin1String(nombre) + QLatin1String(sufijo);
            return texto ? QStringLiteral("CAST(%1 AS CHAR(64))").arg(x) : x;
        };
        if (proveedores) leer(c, QStringLiteral("SELECT codprov FROM proveedor"), {});
        for (const char* sufijo : {"", "2"})
            leer(c, QStringLiteral("SELECT codprov, %2, %3, %4, %5 FROM "
                                   "enccompra WHERE fecha_islr%1 >= ? AND fecha_islr%1 < ? AND porc_ret_islr%1 > 0 "
                                   "AND (status IS NULL OR status <> 'ANULADO') ORDER BY codprov, fecha_islr%1, numero")
                        .arg(QLatin1String(sufijo), columna("fecha_islr", sufijo), columna("total_islr", sufijo),
                             columna("porc_ret_islr", sufijo), columna("ret_stndo", sufijo)),
                 anio);
        leer(c, QStringLiteral("SELECT p.codprov, p.nombre, p.tipo, p.codigo FROM proveedor p WHERE p.codprov IN "
                               "(SELECT e.codprov FROM enccompra e WHERE e.fecha_declaracion >= ? AND "
                               "e.fecha_declaracion < ?) ORDER BY p.codprov"),
             anio);
    };
    banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_anuales(true, true); }));
    if (!c.es_sqlite())
        banco::imprimir(backend, "  (suelo anterior: fechas y cifras por el controlador)",
                        banco::medir_mediana_ms([&] { suelo_anuales(true, true, true); }));
    banco::imprimir(backend, "  values not read (old floor, not the floor)", banco::medir_mediana_ms([&] { suelo_anuales(true, false); }));
    banco::imprimir(backend, "  no suppliers' codes, values not read (older floor)",
                    banco::medir_mediana_ms([&] { suelo_anuales(false, false); }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int trabajadores = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int proveedores = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 1000;
    // at ten times fewer documents, workers and suppliers first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("retenciones"), [&](const char* base) {
            medir(conexion(), base, std::max(1, documentos / parte), std::max(1, trabajadores / parte), std::max(1, proveedores / parte));
        });
    return 0;
}
