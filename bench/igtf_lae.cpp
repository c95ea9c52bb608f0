// The monthly activity-tax return over a month of sales invoices (the net sales of each class)
// and the IGTF report over a month of charges, with as many documents in the month before.
//   bench_igtf_lae [invoices] [lines]   (default 20000 10)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
// The class sums read the invoices of the month by ix_encventa_fecha (fecha_emision), their
// lines by pk_erv (tipo_doc, numero), the articles by their key (codigo), the article types by
// theirs (codigo) and the document types by td_tipo; the IGTF report reads the month's charges
// by ix_factura_igtf_fecha (fi_fecha) and each document by the key of encventa.
#include "banco.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "taxes/declaracion_lae.h"
#include "taxes/frm_rep_lae.h"
#include "taxes/resumen_igtf.h"

#include <QApplication>

#include <algorithm>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

using namespace morvel;

namespace {

constexpr int kClases = 20;
constexpr int kTipos = 50;
constexpr int kArticulos = 1000;

// Runs one INSERT of many rows per `lote` values.
void insertar_lotes(Conexion& c, const QString& cabecera, const QStringList& filas, int lote = 1000) {
    for (int i = 0; i < filas.size(); i += lote) c.ejecutar(cabecera + filas.mid(i, lote).join(QLatin1Char(',')));
}

void preparar(Conexion& c, int facturas, int lineas) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (1, 'Divisas', '20', 3), (2, 'Punto', '05', 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('J', '1', 'Cliente', 'C1')"));
    QStringList f;
    for (int i = 0; i < kClases; ++i) f << QStringLiteral("('L%1', 'Clase %1', 1.5, 10, 10)").arg(i);
    insertar_lotes(c, QStringLiteral("INSERT INTO lae (lae_id, lae_des, lae_por, lae_mut, lae_reb) VALUES "), f);
    f.clear();
    for (int i = 0; i < kTipos; ++i)
        f << QStringLiteral("('T%1', 'Tipo %1', '%2')").arg(i).arg(i % 5 == 4 ? QString() : QStringLiteral("L%1").arg(i % kClases));
    insertar_lotes(c, QStringLiteral("INSERT INTO tipoart (codigo, descripcion, id_lae) VALUES "), f);
    f.clear();
    for (int i = 0; i < kArticulos; ++i) f << QStringLiteral("('A%1', 'Articulo %1', 'T%2', %3)").arg(i).arg(i % kTipos).arg(i + 1);
    insertar_lotes(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, gruart, id) VALUES "), f);
    // The month measured (March 2025) and as many invoices in February.
    QStringList enc, ren, cargos;
    for (int i = 0; i < 2 * facturas; ++i) {
        const QDate dia = i < facturas ? QDate(2025, 3, 1 + i % 31) : QDate(2025, 2, 1 + i % 28);
        enc << QStringLiteral("('FV', %1, 'J', '1', 1000, 'PROCESADO', '%2 10:00:00')").arg(i + 1).arg(dia.toString(Qt::ISODate));
        for (int l = 0; l < lineas; ++l)
            ren << QStringLiteral("('FV', %1, 'A%2', 2, 50, 5)").arg(i + 1).arg((i * lineas + l) % kArticulos);
        cargos << QStringLiteral("('FV', %1, 1, 100, 3, 3, '%2')").arg(i + 1).arg(dia.toString(Qt::ISODate));
    }
    insertar_lotes(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, total, status, fecha_emision) VALUES "), enc);
    insertar_lotes(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, dcto) VALUES "), ren);
    insertar_lotes(c, QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_fecha) VALUES "),
                   cargos);
    t.confirmar();
}

// The raw floors, as bare SELECTs with every value read. The class sums: the month's fiscal
// payment, credit and debit lines of documents not annulled, summed net of discount by class and
// document and then by class (a credit note against the sales), as the return adds them; the
// types without class: the distinct types of the month's lines of documents not annulled, in order.
void suelo_clases(Conexion& c, bool sin_clase) {
    const QString lineas = QStringLiteral("FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                          "INNER JOIN tipo_doc d ON d.td_tipo = e.tipo_doc INNER JOIN articulos a ON a.codigo = r.codart "
                                          "INNER JOIN tipoart t ON t.codigo = a.gruart WHERE d.td_fiscal <> 0 AND e.fecha_emision >= ? "
                                          "AND e.fecha_emision < ? AND (e.status IS NULL OR e.status <> 'ANULADO')");
    banco::leer_filas_suelo(
        c,
        sin_clase ? QStringLiteral("SELECT DISTINCT t.descripcion ") + lineas + QStringLiteral(" AND COALESCE(t.id_lae, '') = '' ORDER BY t.descripcion")
                  : QStringLiteral("SELECT x.id_lae, SUM(CASE WHEN x.nc <> 0 THEN -ABS(x.monto) ELSE ABS(x.monto) END) FROM (SELECT t.id_lae, "
                                   "e.tipo_doc, e.numero, d.td_nc AS nc, SUM(r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) "
                                   "AS monto ") + lineas +
                        QStringLiteral(" AND t.id_lae <> '' AND (d.td_pago <> 0 OR d.td_nc <> 0 OR d.td_nd <> 0) GROUP BY t.id_lae, "
                                       "e.tipo_doc, e.numero, d.td_nc) x GROUP BY x.id_lae"),
        {QDate(2025, 3, 1), QDate(2025, 4, 1)});
}

// The floor of the class sums printed before: the lines summed by class and document, each
// document's sum brought over, without the kinds of document, the discount or the annulled ones.
void suelo_clases_anterior(Conexion& c, bool sin_clase) {
    banco::leer_filas(c, QStringLiteral("SELECT t.id_lae, e.tipo_doc, e.numero, SUM(r.cantidad * r.precio) FROM renventa r INNER JOIN encventa e "
                                        "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero INNER JOIN tipo_doc d ON d.td_tipo = e.tipo_doc "
                                        "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipoart t ON t.codigo = a.gruart "
                                        "WHERE d.td_fiscal <> 0 AND e.fecha_emision >= ? AND e.fecha_emision < ? %1")
                             .arg(sin_clase ? QStringLiteral("AND t.id_lae = '' GROUP BY t.descripcion") : QStringLiteral("GROUP BY t.id_lae, e.tipo_doc, e.numero")),
                      {QDate(2025, 3, 1), QDate(2025, 4, 1)});
}

// The IGTF report: the period's charges with an additional amount, of documents not annulled,
// with their documents, clients and kinds, in the report's order (on MariaDB joined from the
// charges on, as the report has it), every value read.
void suelo_igtf(Conexion& c, const QDate& desde, const QDate& hasta) {
    const QString unir = c.es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.fecha_emision, e.tipo_doc, e.numero, e.numcontrol, e.tipo, e.codcli, p.razonsocial, "
                                              "e.total, i.descripcion, f.fi_porc, f.fi_monto, f.fi_adic FROM factura_igtf f %1 encventa e "
                                              "ON f.fi_td = e.tipo_doc AND f.fi_nro = e.numero %1 clientes p ON p.tipo = e.tipo AND "
                                              "p.codigo = e.codcli INNER JOIN igtf i ON i.id = f.fi_igtf WHERE f.fi_fecha >= ? AND "
                                              "f.fi_fecha < ? AND f.fi_adic > 0 AND (e.status IS NULL OR e.status <> 'ANULADO') "
                                              "ORDER BY f.fi_fecha, f.fi_id").arg(unir),
                            {desde, hasta.addDays(1)});
}

// The floor of the IGTF report printed before: every charge of the period, its values unread.
void suelo_igtf_anterior(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, QStringLiteral("SELECT e.fecha_emision, e.tipo_doc, e.numero, e.numcontrol, e.tipo, e.codcli, p.razonsocial, e.total, "
                                        "i.descripcion, f.fi_porc, f.fi_monto, f.fi_adic FROM factura_igtf f INNER JOIN encventa e "
                                        "ON f.fi_td = e.tipo_doc AND f.fi_nro = e.numero INNER JOIN clientes p ON p.tipo = e.tipo AND p.codigo = e.codcli "
                                        "INNER JOIN igtf i ON i.id = f.fi_igtf WHERE f.fi_fecha >= ? AND f.fi_fecha < ? ORDER BY f.fi_fecha, f.fi_id"),
                      {desde, hasta.addDays(1)});
}

void medir(Conexion& c, const char* backend, int facturas, int lineas) {
    banco::imprimir(backend, "preparing the company", banco::medir_ms([&] { preparar(c, facturas, lineas); }));
    QHash<QString, double> ventas;
    banco::imprimir(backend, "net sales of every class in the month", banco::medir_ms([&] { ventas = ventas_clases_lae(c, 2025, 3); }));
    std::printf("%-8s %-50s %10lld\n", backend, "  classes with sales", static_cast<long long>(ventas.size()));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_clases(c, false); }));
    banco::imprimir(backend, "    suelo anterior: la suma de cada documento leída", banco::medir_ms([&] { suelo_clases_anterior(c, false); }));
    QStringList sin_clase;
    banco::imprimir(backend, "article types without class sold in the month",
                    banco::medir_ms([&] { sin_clase = tipos_sin_lae_vendidos(c, 2025, 3); }));
    std::printf("%-8s %-50s %10lld\n", backend, "  types without class", static_cast<long long>(sin_clase.size()));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_clases(c, true); }));
    banco::imprimir(backend, "    suelo anterior: agrupado sin orden ni anulados", banco::medir_ms([&] { suelo_clases_anterior(c, true); }));
    {
        FrmRepLae f;
        f.cmbMes->setCurrentIndex(3);
        f.cmbAnio->setCurrentText(QStringLiteral("2025"));
        f.txtUt->setText(QStringLiteral("9"));
        banco::imprimir(backend, "monthly return built on its sheet", banco::medir_ms([&] { f.VerReporte(); }));
        std::printf("%-8s %-50s %10d\n", backend, "  class rows", f.filas_clase());
        banco::imprimir_suelo(backend, banco::medir_ms([&] {
                                  suelo_clases(c, false);
                                  suelo_clases(c, true);
                                  banco::leer_filas_suelo(c, QStringLiteral("SELECT lae_id, lae_des, lae_por, lae_mut, lae_reb FROM lae WHERE EXISTS "
                                                                            "(SELECT 1 FROM tipoart t WHERE t.id_lae = lae.lae_id) ORDER BY lae_id"));
                              }));
    }
    ResumenIgtf r;
    banco::imprimir(backend, "IGTF report of the month (sales)",
                    banco::medir_ms([&] { r = leer_resumen_igtf(c, true, QDate(2025, 3, 1), QDate(2025, 3, 31)); }));
    std::printf("%-8s %-50s %10lld\n", backend, "  charges listed", static_cast<long long>(r.filas.size()));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_igtf(c, QDate(2025, 3, 1), QDate(2025, 3, 31)); }));
    banco::imprimir(backend, "    suelo anterior: todos los cargos, sin leer sus valores",
                    banco::medir_ms([&] { suelo_igtf_anterior(c, QDate(2025, 3, 1), QDate(2025, 3, 31)); }));
    banco::imprimir(backend, "IGTF report of the first half-month (sales)",
                    banco::medir_ms([&] { r = leer_resumen_igtf(c, true, QDate(2025, 3, 1), QDate(2025, 3, 15)); }));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_igtf(c, QDate(2025, 3, 1), QDate(2025, 3, 15)); }));
    banco::imprimir(backend, "    suelo anterior: todos los cargos, sin leer sus valores",
                    banco::medir_ms([&] { suelo_igtf_anterior(c, QDate(2025, 3, 1), QDate(2025, 3, 15)); }));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int facturas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    // at ten times fewer invoices first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("igtf_lae"),
                            [&](const char* base) { medir(conexion(), base, std::max(1, facturas / parte), lineas); });
    return 0;
}
