// The clinic's sales reports over a month of fiscal documents: the sales summary with five
// third parties' columns ("Resumen de Ventas") and the sales per doctor ("Reporte por Médicos"),
// each built by its form.
//   bench_clinica [documents]   (default 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes both sheets cell by cell (bench/volcado.h).
//   MORVEL_BENCH_VARIADAS=1 adds odd rows: patients with Null, empty and accented names, two third
//   parties of one name, a doctor of an empty name, documents with a Null status, annulled in
//   small letters, debit notes, non-fiscal ones, shared control numbers and lines of
//   fractional and negative quantities or of a classification that is no third party.
#include "banco.h"
#include "volcado.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/ui/marco_reporte.h"
#include "lines/clinica/frm_r_medicos.h"
#include "lines/clinica/frm_res_vd.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <algorithm>
#include <QComboBox>
#include <QDateEdit>

using namespace morvel;

namespace {

const QDate kDesde(2025, 3, 1), kHasta(2025, 3, 31);

void agregar_variadas(Conexion& c, int documentos)
{
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (6, 'Tercero 2', 4), (7, 'Ajena', 2)"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, codigo_barra, id, cla_id2) "
                              "VALUES ('T6', 'Servicio dos', '1', 10, 'A', '', 7, 6), ('AJ', 'Ajeno', '1', 10, 'A', '', 8, 7)"));
    c.ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, med_dir, med_pro) "
                              "VALUES (51, 'V', '51', '', '', '', '', 'x', 0), (52, 'E', '52', 'Ñáñez Úrsula', '', '', '', 'x', 0)"));
    const QVariant nombres[] = {QVariant(), QStringLiteral(""), QStringLiteral("Pérez Ñúñez, José"), QStringLiteral("  álvarez  ")};
    for (int i = 0; i < 4; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES (?, ?, ?, ?)"),
                   {i % 2 ? QStringLiteral("J") : QStringLiteral("E"), QStringLiteral("9%1").arg(i), nombres[i], QStringLiteral("X%1").arg(i)});
    const QString tipos[] = {QStringLiteral("FV"), QStringLiteral("NC"), QStringLiteral("ND"), QStringLiteral("NE")};
    const QVariant estados[] = {QVariant(), QStringLiteral("anulado"), QStringLiteral(""), QStringLiteral("ANULADO"), QStringLiteral("PENDIENTE")};
    for (int i = 0; i < 60; ++i) {
        const QDate dia(2025, 3, 1 + i % 31);
        const QString tipo = tipos[i % 4];
        const int numero = documentos + 1 + i;
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, numcontrol, "
                                  "subtotal, texcenta, tiva, piva, total, descuento, status, medico, contado, inicial, tipo_doca, "
                                  "numeroa, tiva_adi, porc_ret_iva, total_islr, ret_stndo, total_islr2) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 16, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?)"),
                   {tipo, numero, i % 8 < 4 ? (i % 2 ? QStringLiteral("J") : QStringLiteral("E")) : QStringLiteral("V"),
                    i % 8 < 4 ? QStringLiteral("9%1").arg(i % 4) : QString::number(10000 + i % 500), dia,
                    i % 3 ? dia : dia.addDays(30), 1 + i % 5,  // control numbers shared
                    i % 9 == 2 ? -70.25 : 70.125, 0.1 * i, 11.22 + i / 7.0, 81.35 + i / 3.0,
                    i % 6 == 1 ? 2.5 : 0.0, estados[i % 5], i % 10 == 9 ? 52 : 51 - i % 2, tipo, numero, i % 4 == 0 ? 1.6 : 0.0,
                    i % 3 == 0 ? 75.0 : 0.0, i % 11 == 0 ? 3.5 : 0.0, i % 11 == 0 ? 0.25 : 0.0, i % 13 == 0 ? 1.75 : 0.0});
        for (const auto& [art, cantidad] : {std::pair{QStringLiteral("T2"), 1.5}, std::pair{QStringLiteral("T6"), i % 2 ? -1.0 : 0.333},
                                            std::pair{QStringLiteral("AJ"), 2.0}, std::pair{QStringLiteral("T%1").arg(1 + i % 5), 1.0}})
            c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                      "fecha) VALUES (?, ?, ?, 'x', 'A', ?, 10.1, 16, ?)"),
                       {tipo, numero, art, cantidad, dia});
    }
}

void preparar(Conexion& c, int documentos)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    for (int i = 1; i <= 5; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (?, ?, 4)"),
                   {i, QStringLiteral("Tercero %1").arg(i)});
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, codigo_barra, id, cla_id2) "
                                  "VALUES (?, ?, '1', 10, 'A', '', ?, ?)"),
                   {QStringLiteral("T%1").arg(i), QStringLiteral("Servicio %1").arg(i), i, i});
    }
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, codigo_barra, id) "
                              "VALUES ('PROPIO', 'Servicio propio', '1', 50, 'A', '', 6)"));
    for (int i = 1; i <= 50; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, med_dir, "
                                  "med_pro) VALUES (?, 'V', ?, ?, '', '', '', 'x', 0)"),
                   {i, QString::number(i), QStringLiteral("Médico %1").arg(i)});
    for (int i = 0; i < 500; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('V', ?, ?, ?)"),
                   {QString::number(10000 + i), QStringLiteral("Paciente %1").arg(i), QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))});
    for (int i = 0; i < documentos; ++i) {
        const QDate dia(2025, 3, 1 + i % 31);
        const bool nota = i % 50 == 0;
        const QString tipo = nota ? QStringLiteral("NC") : QStringLiteral("FV");
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, numcontrol, "
                                  "subtotal, texcenta, tiva, piva, total, descuento, status, medico, contado, inicial, tipo_doca, "
                                  "numeroa, porc_ret_iva, total_islr, ret_stndo, total_islr2) "
                                  "VALUES (?, ?, 'V', ?, ?, ?, ?, 70, ?, ?, 16, ?, 0, ?, ?, 0, 0, ?, ?, 0, 0, 0, 0)"),
                   {tipo, i + 1, QString::number(10000 + i % 500), dia, dia, i + 1,
                    // (a Null amount stops both reports) some exempt amounts negative, some inexact taxes
                    i % 11 == 0 ? -1.5 : 0.0, 11.2 + (i % 3) / 3.0, 81.2 + (i % 3) / 3.0,
                    i % 97 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("PROCESADO"), 1 + i % 50, tipo, i + 1});
        for (const auto& [art, precio] : {std::pair{QStringLiteral("T%1").arg(1 + i % 5), 10.0},
                                          std::pair{QStringLiteral("T%1").arg(1 + (i + 1) % 5), 10.0},
                                          std::pair{QStringLiteral("PROPIO"), 50.0}})
            c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                      "fecha) VALUES (?, ?, ?, 'x', 'A', 1, ?, 16, ?)"),
                       {tipo, i + 1, art, precio, dia});
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"))
        agregar_variadas(c, documentos);
    t.confirmar();
}

// The raw floor of both reports: the month's sales documents with their patients, their lines
// with the articles' third parties, the third parties and the doctors.
void suelo(Conexion& c)
{
    banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.numcontrol, a.fecha_emision, a.tipo, a.codcli, k.razonsocial, a.subtotal, "
                                        "a.texcenta, a.tiva, a.total, a.descuento, a.status, a.medico FROM encventa a LEFT JOIN clientes k "
                                        "ON k.tipo = a.tipo AND k.codigo = a.codcli WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      {kDesde, kHasta.addDays(1)});
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.codart, r.cantidad, r.precio, r.porc_iva, x.cla_id2 FROM renventa r "
                                        "INNER JOIN encventa a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero INNER JOIN articulos x "
                                        "ON x.codigo = r.codart WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                      {kDesde, kHasta.addDays(1)});
    banco::leer_filas(c, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion"));
    banco::leer_filas(c, QStringLiteral("SELECT med_id, med_des FROM medico"));
}

// The floor of the sales per doctor: the doctors of the month's fiscal documents and those
// documents with their types, by doctor and date, as the report reads them (on MariaDB the dates
// and the double amounts as the server's texts, as the report reads them; with `texto` false,
// the former floor: every value through the driver).
void suelo_medicos(Conexion& c, bool texto = true)
{
    texto = texto && !c.es_sqlite();
    const auto leida = [&](const char* n) { return columna_leida(QStringLiteral("e.") + QLatin1String(n), QLatin1String(n), texto); };
    const auto fecha = [&](const char* n) { return columna_fecha_leida(QStringLiteral("e.") + QLatin1String(n), QLatin1String(n), texto); };
    const QVariantList v{kDesde, kHasta};
    banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT e.medico, m.med_des FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                              "INNER JOIN medico m ON m.med_id = e.medico WHERE e.fecha_emision >= ? AND e.fecha_emision <= ? "
                                              "AND t.td_fiscal <> 0 ORDER BY e.medico"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, %1, %2, e.numcontrol, e.status, %3, %4, %5, %6, t.td_nc "
                                              "FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                              "INNER JOIN clientes c ON c.codigo = e.codcli AND c.tipo = e.tipo INNER JOIN medico m "
                                              "ON m.med_id = e.medico WHERE e.fecha_emision >= ? AND e.fecha_emision <= ? AND t.td_fiscal <> 0 "
                                              "ORDER BY e.medico, e.fecha_emision, e.tipo_doc, e.numero")
                                   .arg(fecha("fecha_emision"), fecha("fecha_vence"), leida("descuento"), leida("subtotal"), leida("tiva"),
                                        leida("total")),
                            v);
}

// The summary's floor: its fiscal documents with their patients in its order, what their lines
// bill by document and second classification, and the third parties (on MariaDB the dates and
// the double amounts as the server's texts, as the summary reads them; the float ones through
// the driver; with `texto` false, the former floor: every value through the driver).
void suelo_resumen(Conexion& c, bool texto = true)
{
    texto = texto && !c.es_sqlite();
    const auto leida = [&](const char* n) { return columna_leida(QStringLiteral("e.") + QLatin1String(n), QLatin1String(n), texto); };
    const auto fecha = [&](const char* n) { return columna_fecha_leida(QStringLiteral("e.") + QLatin1String(n), QLatin1String(n), texto); };
    const QVariantList v{kDesde, kHasta};
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.numcontrol, %1, %2, "
                                              "e.status, %3, %4, %5, %6, e.tiva_adi, %7, e.total_islr, "
                                              "%8, e.total_islr2, k.razonsocial, t.td_nc FROM encventa e INNER JOIN clientes k "
                                              "ON k.tipo = e.tipo AND k.codigo = e.codcli INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                              "WHERE t.td_fiscal <> 0 AND e.fecha_emision >= ? AND e.fecha_emision <= ? "
                                              "ORDER BY e.numcontrol, e.tipo_doc, e.numero")
                                   .arg(fecha("fecha_emision"), fecha("fecha_vence"), leida("subtotal"), leida("texcenta"), leida("total"),
                                        leida("tiva"), leida("porc_ret_iva"), leida("ret_stndo")),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, x.cla_id2, SUM(r.precio * r.cantidad) FROM renventa r "
                                              "INNER JOIN articulos x ON x.codigo = r.codart INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                                              "AND e.numero = r.numero INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE t.td_fiscal <> 0 "
                                              "AND e.fecha_emision >= ? AND e.fecha_emision <= ? AND x.cla_id2 IS NOT NULL "
                                              "GROUP BY r.tipo_doc, r.numero, x.cla_id2"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 4 ORDER BY cla_id"));
}

void medir(Conexion& c, const char* backend, int documentos)
{
    preparar(c, documentos);
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "articulos", "clientes", "clasificacion", "medico", "tipo_doc"});
    {
        FrmResVD f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        banco::imprimir(backend, "clinic sales summary (FrmResVD)", banco::medir_mediana_ms([&] { f.construir(); }));
        std::printf("%-8s %-50s %10d\n", backend, "  documents", f.resultado().documentos);
        std::printf("%-8s %-50s %10d\n", backend, "  third parties' columns", f.resultado().terceros);
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.resumen%2").arg(QLatin1String(backend)).arg(documentos));
        banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_resumen(c); }));
        banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_mediana_ms([&] { suelo_resumen(c); }); });
        if (!c.es_sqlite())
            banco::imprimir(backend, "  (suelo anterior: fechas y montos por el driver)", banco::medir_mediana_ms([&] { suelo_resumen(c, false); }));
        banco::imprimir(backend, "  rows unordered, lines ungrouped (not the floor)", banco::medir_ms([&] { suelo(c); }));
    }
    {
        FrmRMedicos f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        banco::imprimir(backend, "sales per doctor (FrmRMedicos)", banco::medir_mediana_ms([&] { f.construir(); }));
        std::printf("%-8s %-50s %10d\n", backend, "  documents", f.totales().documentos);
        std::printf("%-8s %-50s %10d\n", backend, "  doctors", f.totales().medicos);
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.medicos%2").arg(QLatin1String(backend)).arg(documentos));
        banco::imprimir_suelo(backend, banco::medir_mediana_ms([&] { suelo_medicos(c); }));
        banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_mediana_ms([&] { suelo_medicos(c); }); });
        if (!c.es_sqlite())
            banco::imprimir(backend, "  (suelo anterior: fechas y montos por el driver)", banco::medir_mediana_ms([&] { suelo_medicos(c, false); }));
        banco::imprimir(backend, "  every document, its lines and the third parties, unread (not the floor)", banco::medir_ms([&] { suelo(c); }));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("clinica"), [&](const char* base) { medir(conexion(), base, std::max(1, documentos / parte)); });
    return 0;
}
