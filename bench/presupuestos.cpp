// The quote list and the layaway list over many documents with collections and dispatching
// documents, and the standard quote sheet of a long quote; at the sizes asked and at ten times
// fewer, each beside the raw SQL of the rows it reads.
//   bench_presupuestos [documents] [lines of the long quote]   (default 20000 200)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 gives the long quote odd lines (units, notes, Null and accented texts,
//   fractional and negative quantities, discounts).
// Both lists read the payments, the collected, requested and dispatched amounts with the list
// query itself (grouped joins), never with one query per document.
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "sales/hoja_presupuesto.h"
#include "sales/lista_presupuestos.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

using namespace morvel;

namespace {

// MORVEL_BENCH_VARIADAS=1: the long quote's lines take odd data (see preparar).
bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

void insertar_lotes(Conexion& c, const QString& cabecera, const QStringList& filas, int lote = 1000)
{
    for (int i = 0; i < filas.size(); i += lote) c.ejecutar(cabecera + filas.mid(i, lote).join(QLatin1Char(',')));
}

void preparar(Conexion& c, int documentos, int lineas_largo)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    empresa() = AjustesEmpresa{};
    // (the odd lines name a unit and an article that are not stored)
    if (variadas()) c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, "
                              "td_cc_iva_v, td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) "
                              "VALUES ('AP', 'Apartado', '', -1, 0, 0, 0, '', '', 0, 0, -1, 0, -1, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('J', '1', 'Cliente', 'C1'), "
                              "('J', '2', 'Cliente Ñandú, C.A.', 'C2')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, porc_tc, porc_td, porc_islr) "
                              "VALUES ('B1', 'Banco Uno', 0, 0, 0, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'Articulo', 1)"));
    QStringList enc, ren, cxc, mov;
    const int mitad = documentos / 2;
    // Half quotes (PS), half layaway documents (AP); a delivery note (NE) dispatches every
    // second layaway document; every third document has two collection lines.
    for (int i = 1; i <= documentos; ++i) {
        const bool ap = i > mitad;
        const QString tipo = ap ? QStringLiteral("AP") : QStringLiteral("PS");
        const int n = ap ? i - mitad : i;
        // odd rows among them: annulled documents, negative and Null totals, cash documents (due
        // the day they were issued) and documents marked as paid by the migration
        const QString dia = QStringLiteral("2025-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        const QString total = i % 13 == 0 ? QStringLiteral("NULL") : i % 11 == 0 ? QStringLiteral("-50.125") : QStringLiteral("1160");
        enc << QStringLiteral("('%1', %2, 'J', '%3', %4, '%5', '%6 10:00:00', '%7', NULL, NULL, %8)")
                   .arg(tipo)
                   .arg(n)
                   .arg(i % 4 == 0 ? QStringLiteral("2") : QStringLiteral("1"), total,
                        i % 7 == 0 ? QStringLiteral("ANULADO") : QString(), dia,
                        i % 5 == 0 ? dia : QStringLiteral("2025-04-01"))
                   .arg(i % 17 == 0 ? 1 : 0);
        for (int l = 0; l < 3; ++l) ren << QStringLiteral("('%1', %2, 'A1', 2, 100, 16)").arg(tipo).arg(n);
        if (i % 3 == 0) {
            mov << QStringLiteral("(%1, '2025-03-10', 0, 'B1')").arg(i);
            // collections that pay the whole document, part of it, or nothing (a Null amount)
            const QString monto = i % 9 == 0 ? QStringLiteral("NULL") : i % 2 == 0 ? QStringLiteral("580") : QStringLiteral("100");
            for (int k = 0; k < 2; ++k)
                cxc << QStringLiteral("(%1, '%2', %3, %4, '2025-03-%5')").arg(i).arg(tipo).arg(n).arg(monto).arg(10 + k * (i % 3));
        }
        if (ap && n % 2 == 0) {
            enc << QStringLiteral("('NE', %1, 'J', '1', 200, '%2', '2025-03-20 10:00:00', '2025-03-20', 'AP', %1, 0)")
                       .arg(n)
                       .arg(n % 10 == 0 ? QStringLiteral("ANULADO") : QString());
            ren << QStringLiteral("('NE', %1, 'A1', 1, 100, 16)").arg(n);
        }
    }
    insertar_lotes(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, total, status, fecha_emision, fecha_vence, "
                                     "tipo_doca, numeroa, mig) VALUES "),
                   enc);
    insertar_lotes(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, porc_iva) VALUES "), ren);
    insertar_lotes(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, fecha, anticipo, banco) VALUES "), mov);
    insertar_lotes(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES "), cxc);
    // The long quote.
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, total, status, fecha_emision, fecha_vence) "
                              "VALUES ('PS', 999999, 'J', '1', 0, '', '2025-03-10 10:00:00', '2025-04-01')"));
    ren.clear();
    if (variadas()) {
        // odd lines: units found, missing and none; notes and requisitions; a Null, an empty and an
        // accented description; fractional and negative quantities, discounts, no tax; articles
        // with a presentation, without one, and not in the articles
        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'Caja'), (2, 'Kilogramo ñandú')"));
        c.ejecutar(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (1, 'Bulto de 12')"));
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id, cod_pre) VALUES ('Á2', 'Artículo ñ', 2, 1)"));
        for (int l = 0; l < lineas_largo; ++l) {
            const QString codart = l % 5 == 0 ? QStringLiteral("Á2") : l % 11 == 0 ? QStringLiteral("ZZ-NO") : QStringLiteral("A1");
            const QString unidad = l % 4 == 0 ? QStringLiteral("NULL") : l % 4 == 1 ? QStringLiteral("1") : l % 4 == 2 ? QStringLiteral("2") : QStringLiteral("99");
            const QString desc = l % 9 == 0 ? QStringLiteral("NULL") : l % 9 == 1 ? QStringLiteral("''") : QStringLiteral("'Línea %1 acentuada'").arg(l);
            const QString nota = l % 3 == 0 ? QStringLiteral("'nota %1'").arg(l) : QStringLiteral("''");
            const QString requisicion = l % 7 == 0 ? QStringLiteral("'R-%1'").arg(l) : l % 7 == 1 ? QStringLiteral("' '") : QStringLiteral("NULL");
            ren << QStringLiteral("('PS', 999999, '%1', %2, %3, %4, %5, %6, %7, %8, %9)")
                       .arg(codart, l % 13 == 0 ? QStringLiteral("-1") : QString::number(l % 2 ? 0.25 * (l + 1) : l + 1),
                            QString::number(10.5 + l % 3), l % 6 == 0 ? QStringLiteral("0") : QStringLiteral("16"), unidad, desc, nota,
                            requisicion, l % 8 == 0 ? QStringLiteral("12.5") : QStringLiteral("0"));
        }
        insertar_lotes(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, porc_iva, cod_uni, desc_art, "
                                         "nota, requisicion, dcto) VALUES "),
                       ren);
    } else {
        for (int l = 0; l < lineas_largo; ++l) ren << QStringLiteral("('PS', 999999, 'A1', %1, 10, 16)").arg(l + 1);
        insertar_lotes(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, porc_iva) VALUES "), ren);
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "ren_cxc", "enc_cxc"});
}

// The old floor of both lists (it neither orders the documents, nor reads the layaway's own
// lines, nor groups the dispatched ones): printed beside the floors, "not the floor".
void suelo_lista_anterior(Conexion& c, const QString& serie)
{
    const QVariantList mes{serie, QDate(2025, 3, 1), QDate(2025, 4, 1)};
    banco::leer_filas(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.fecha_vence, e.total, e.status, k.razonsocial FROM encventa e "
                                        "LEFT JOIN clientes k ON k.tipo = e.tipo AND k.codigo = e.codcli WHERE e.tipo_doc = ? AND "
                                        "e.fecha_emision >= ? AND e.fecha_emision < ?"),
                      mes);
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM ren_cxc r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                                        "AND e.numero = r.numero WHERE e.tipo_doc = ? AND e.fecha_emision >= ? AND e.fecha_emision < ? "
                                        "GROUP BY r.tipo_doc, r.numero"),
                      mes);
    banco::leer_filas(c, QStringLiteral("SELECT n.tipo_doca, n.numeroa, r.cantidad, r.precio FROM encventa n INNER JOIN renventa r ON "
                                        "r.tipo_doc = n.tipo_doc AND r.numero = n.numero WHERE n.tipo_doc = 'NE' AND n.tipo_doca = ?"),
                      {serie});
}

// The raw floor of a month's documents of the series with their client, in the list's order
// (the summary sheet reads only these). The floors read every value of their rows, as the lists
// and sheets read them.
void suelo_documentos(Conexion& c, const QString& serie)
{
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.status, e.fecha_emision, e.fecha_vence, e.total, "
                                              "e.mig, k.razonsocial FROM encventa e INNER JOIN clientes k ON k.tipo = e.tipo AND k.codigo = e.codcli "
                                              "WHERE e.tipo_doc = ? AND e.fecha_emision >= ? AND e.fecha_emision < ? ORDER BY e.tipo_doc, e.numero"),
                            {serie, QDate(2025, 3, 1), QDate(2025, 4, 1)});
}

// The raw floor of the quote list: its documents, and the collected amount and last collection
// date of each, grouped.
void suelo_presupuestos(Conexion& c)
{
    suelo_documentos(c, QStringLiteral("PS"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto), MAX(r.fecha) FROM ren_cxc r INNER JOIN encventa e "
                                              "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero WHERE e.tipo_doc = 'PS' AND e.fecha_emision >= ? "
                                              "AND e.fecha_emision < ? GROUP BY r.tipo_doc, r.numero"),
                            {QDate(2025, 3, 1), QDate(2025, 4, 1)});
}

// The raw floor of the layaway list: its documents, what was collected on each (with its
// receipt), the quantity each asks for and the quantity its live delivery notes took, grouped.
void suelo_apartados(Conexion& c)
{
    const QVariantList mes{QDate(2025, 3, 1), QDate(2025, 4, 1)};
    const QString suyos = QStringLiteral(" INNER JOIN encventa a ON a.tipo_doc = %1 AND a.numero = %2 WHERE a.tipo_doc = 'AP' "
                                         "AND a.fecha_emision >= ? AND a.fecha_emision < ? GROUP BY %1, %2");
    suelo_documentos(c, QStringLiteral("AP"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov") +
                             suyos.arg(QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero")),
                            mes);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.cantidad) FROM renventa r") +
                             suyos.arg(QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero")),
                            mes);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT n.tipo_doca, n.numeroa, SUM(r.cantidad) FROM encventa n INNER JOIN renventa r ON "
                                              "r.tipo_doc = n.tipo_doc AND r.numero = n.numero WHERE n.tipo_doca = 'AP' AND n.tipo_doc <> n.tipo_doca "
                                              "AND (n.status IS NULL OR n.status <> 'ANULADO') GROUP BY n.tipo_doca, n.numeroa"));
}

// Every field of the list's rows (amounts by their bits), for comparing two builds.
void volcar_filas(const std::vector<FilaPresupuesto>& filas, const QString& nombre)
{
    QFile f;
    if (!banco::abrir_volcado(f, nombre)) return;
    QTextStream s(&f);
    for (const FilaPresupuesto& p : filas)
        s << p.tipo_doc << '|' << p.numero << '|' << p.cliente << '|' << p.nombre << '|' << p.columna5 << '|' << p.columna6 << '|'
          << p.status << '|' << p.condicion << '|' << p.vence.toString(Qt::ISODate) << '|' << p.emision.toString(Qt::ISODate) << '|'
          << banco::bits_doble(p.total) << '|' << banco::bits_doble(p.abonado) << '|' << banco::bits_doble(p.solicitado) << '|'
          << banco::bits_doble(p.despachado) << '\n';
}

// The raw floor of the long quote's sheet: its header and lines with their articles.
void suelo_hoja(Conexion& c)
{
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.*, k.razonsocial FROM encventa e LEFT JOIN clientes k ON k.tipo = e.tipo AND "
                                              "k.codigo = e.codcli WHERE e.tipo_doc = 'PS' AND e.numero = 999999"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.*, a.descripcion FROM renventa r LEFT JOIN articulos a ON a.codigo = r.codart WHERE "
                                              "r.tipo_doc = 'PS' AND r.numero = 999999"));
}

void medir(Conexion& c, const char* backend, int documentos, int lineas_largo)
{
    banco::imprimir(backend, "preparing the company", banco::medir_ms([&] { preparar(c, documentos, lineas_largo); }));
    FiltroPresupuestos f;
    f.series = {QStringLiteral("PS")};
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    std::vector<FilaPresupuesto> filas;
    const QString sufijo = QStringLiteral("%1.%2").arg(QLatin1String(backend)).arg(documentos);
    banco::imprimir(backend, "quote list of the month (payment state)", banco::medir_ms([&] { filas = listar_presupuestos(f); }));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_presupuestos(c); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_mediana_ms([&] { suelo_presupuestos(c); }); });
    banco::imprimir(backend, "  the old floor (not the floor)", banco::medir_ms([&] { suelo_lista_anterior(c, QStringLiteral("PS")); }));
    std::printf("%-8s %-50s %10lld\n", backend, "  rows", static_cast<long long>(filas.size()));
    volcar_filas(filas, QStringLiteral("presupuestos.") + sufijo);
    FiltroPresupuestos a;
    a.series = {QStringLiteral("AP")};
    a.desde = f.desde;
    a.hasta = f.hasta;
    banco::imprimir(backend, "layaway list of the month (collected, dispatched)", banco::medir_ms([&] { filas = listar_apartados(a); }));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_apartados(c); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_mediana_ms([&] { suelo_apartados(c); }); });
    banco::imprimir(backend, "  the old floor (not the floor)", banco::medir_ms([&] { suelo_lista_anterior(c, QStringLiteral("AP")); }));
    std::printf("%-8s %-50s %10lld\n", backend, "  rows", static_cast<long long>(filas.size()));
    volcar_filas(filas, QStringLiteral("apartados.") + sufijo);
    Hoja resumen;
    banco::imprimir(backend, "quote list summary sheet", banco::medir_ms([&] {
                        construir_resumen_presupuestos(resumen, f, ClaseLista::Presupuestos, *f.desde, *f.hasta);
                    }));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_documentos(c, QStringLiteral("PS")); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_mediana_ms([&] { suelo_documentos(c, QStringLiteral("PS")); }); });
    banco::imprimir(backend, "  the old floor (not the floor)", banco::medir_ms([&] { suelo_lista_anterior(c, QStringLiteral("PS")); }));
    banco::volcar_hoja(resumen, QStringLiteral("resumen.") + sufijo);
    Hoja resumen_ap;
    construir_resumen_presupuestos(resumen_ap, a, ClaseLista::Apartados, *a.desde, *a.hasta);
    banco::volcar_hoja(resumen_ap, QStringLiteral("resumen_apartados.") + sufijo);
    traspaso().documento_tipo = QStringLiteral("PS");
    traspaso().documento_numero = QStringLiteral("999999");
    Hoja h;
    preparar_marco_presupuesto(h);
    OpcionesPresupuesto o;
    EstadoHojaPresupuesto e;
    banco::imprimir(backend, "standard sheet of the long quote", banco::medir_ms([&] { construir_hoja_presupuesto(h, o, e); }));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_hoja(c); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_ms([&] { suelo_hoja(c); }); });
    std::printf("%-8s %-50s %10d\n", backend, "  sheet rows", h.filas());
    banco::volcar_hoja(h, QStringLiteral("hoja_larga.") + sufijo);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200;
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("presupuestos"), [&](const char* base) {
            medir(conexion(), base, std::max(2, documentos / parte), std::max(1, lineas / parte));
        });
    return 0;
}
