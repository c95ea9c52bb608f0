// The works report ("Reporte de Obras") over a year of 20,000 documents for 50 works: sales with
// some credit notes and annulled ones, and purchases named by their header, by their line or
// through an expense relation; built by its window by month ("Resumido") and line by line, each
// beside the raw SQL of its rows, at ten times fewer documents and at the size asked.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each sheet (text, formula, number bits,
//   style, heights and widths) to FOLDER/BACKEND + r or d + size.txt, to compare two builds.
//   bench_obras [documents]   (default 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_REPETIR=N runs each report and its floor N times, in turns, and prints the medians.
#include "banco.h"
#include "volcado.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "lines/obras/frm_robras.h"
#include "lines/obras/obras.h"
#include "lines/obras/reporte_obras.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDateEdit>
#include <vector>

using namespace morvel;

namespace {

const QDate kDesde(2025, 1, 1), kHasta(2025, 12, 31);
constexpr int kObras = 50;

void preparar(Conexion& c, int documentos)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('J', '301', 'Constructora')"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, codigo_barra, id) "
                              "VALUES ('A1', 'Bloques', '1', 50, 'A', '', 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Alfa', 'J', '302')"));
    for (int i = 1; i <= kObras; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_id, obr_des, obr_obs, obr_fi, obr_mon) VALUES (?, ?, '', ?, 100000)"),
                   {i, QStringLiteral("Obra %1").arg(i), kDesde});
        c.ejecutar(QStringLiteral("INSERT INTO rel_gto (id_rel, descrip_rel, id_obr) VALUES (?, ?, ?)"),
                   {i, QStringLiteral("Relación %1").arg(i), i});
    }
    // Lines are written 400 at a time, their headers 200 at a time, so a batch of lines never
    // precedes its headers.
    const int ventas = documentos * 6 / 10;
    {
        banco::Lote enc(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, subtotal, "
                                          "tiva, total, status, cod_obra) VALUES "),
                        QStringLiteral("(?, ?, 'J', '301', ?, ?, 100, 16, 116, ?, ?)"));
        banco::Lote ren(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                          "fecha) VALUES "),
                        QStringLiteral("(?, ?, 'A1', 'Bloques', 'A', ?, 50, 16, ?)"), 400);
        for (int i = 0; i < ventas; ++i) {
            const QDate dia = kDesde.addDays(i % 365);
            const QString tipo = i % 40 == 0 ? QStringLiteral("NC") : QStringLiteral("FV");
            enc.agregar({tipo, i + 1, dia, dia, i % 97 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("PROCESADO"), 1 + i % kObras});
            ren.agregar({tipo, i + 1, 1, dia});
            ren.agregar({tipo, i + 1, 1, dia});
        }
        enc.vaciar();  // the lines name their document: headers first
    }
    {
        banco::Lote enc(c, QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, cod_obra, id_rel) VALUES "),
                        QStringLiteral("('FC', ?, 'P1', ?, ?, ?)"));
        banco::Lote ren(c, QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, "
                                          "id_obr) VALUES "),
                        QStringLiteral("('FC', ?, 'P1', 'A1', 'Cemento', 1, 30, 16, ?)"), 400);
        for (int i = 0; i < documentos - ventas; ++i) {
            const QDate dia = kDesde.addDays(i % 365);
            const int obra = 1 + i % kObras;
            const int forma = i % 3;  // header, line, expense relation
            enc.agregar({QString::number(i + 1), dia, forma == 0 ? obra : 0, forma == 2 ? obra : 0});
            ren.agregar({QString::number(i + 1), forma == 1 ? obra : 0});
            ren.agregar({QString::number(i + 1), forma == 1 ? obra : 0});
        }
        enc.vaciar();
    }
    t.confirmar();
}

// The raw floor: the works, and the sales and purchase lines of the period with their headers and
// types as bare SELECTs, a purchase line with both its own work and its header's (work or expense
// relation), and the stock lines of the period with their movements (the report's stock
// sections: none here, which the report must read to know); the report needs each of these rows
// once, each value read. Line by line (`ordenadas`) it needs them in its order: the sales by
// work, date, type, number and line, the purchases by date, type, number and line, the stock lines
// by work, date, movement and line. The former floor (`anterior`) stepped through the sales and
// purchase lines without reading their values, and read no stock lines.
void suelo(Conexion& c, bool ordenadas = false, bool anterior = false)
{
    const banco::LectorSuelo leer{c, !anterior};
    // (on MariaDB the floor reads the dates and figures as the server's text, as the report does)
    const bool texto = !anterior && !c.es_sqlite();
    const auto cifra = [&](const char* columna) {
        return texto ? QStringLiteral("CAST(%1 AS CHAR(64))").arg(QLatin1String(columna)) : QString::fromLatin1(columna);
    };
    const QString cifras = QStringList{cifra("a.fecha_emision"), cifra("b.cantidad"), cifra("b.precio"), cifra("b.porc_iva")}.join(u',');
    leer(QStringLiteral("SELECT obr_id, obr_des FROM obras"));
    leer(QStringLiteral("SELECT a.cod_obra, %1, b.tipo_doc, b.numero, b.desc_art, "
                        "a.status, t.td_nc FROM renventa b INNER JOIN encventa a ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero "
                        "LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc WHERE a.fecha_emision >= ? AND a.fecha_emision < ?").arg(cifras) +
             (ordenadas ? QStringLiteral(" ORDER BY a.cod_obra, a.fecha_emision, b.tipo_doc, b.numero, b.id_renglon") : QString()),
         {kDesde, kHasta.addDays(1)});
    leer(QStringLiteral("SELECT b.id_obr, a.cod_obra, r.id_obr, %1, a.tipo_doc, a.numero, b.desc_art, r.descrip_rel, "
                        "a.status, t.td_nc, t.td_pago, t.td_fiscal FROM rencompra b "
                        "INNER JOIN enccompra a ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero AND a.codprov = b.codprov "
                        "INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc LEFT JOIN rel_gto r ON r.id_rel = a.id_rel "
                        "WHERE a.fecha_emision >= ? AND a.fecha_emision < ?").arg(cifras) +
             (ordenadas ? QStringLiteral(" ORDER BY a.fecha_emision, a.tipo_doc, a.numero, b.id_renglon") : QString()),
         {kDesde, kHasta.addDays(1)});
    if (anterior)
        return;
    leer(QStringLiteral("SELECT a.mid_id_obr, c.mi_fecha, c.mi_id, a.mid_desc_art, a.mid_cantidad, a.mid_precio, c.mi_tipo_mov, c.mi_status, "
                        "c.mi_confirmado, c.mi_tipo_doc FROM det_mov_inv a INNER JOIN enc_mov_inv c ON a.mid_id_mov = c.mi_id "
                        "AND a.mid_cod_alm = c.mi_cod_alm AND a.mid_tipo_mov = c.mi_tipo_mov WHERE c.mi_fecha >= ? AND c.mi_fecha < ?") +
             (ordenadas ? QStringLiteral(" ORDER BY a.mid_id_obr, c.mi_fecha, c.mi_id, a.mid_id") : QString()),
         {kDesde, kHasta.addDays(1)});
}

// The raw floor of the summary by month: the works, and what the report has the server add up for
// each of them, every value read: the sales of the period not annulled by work, month and type
// (a credit note against them), the paying or fiscal purchases by work, month and type (direct,
// by the line's or the header's work, and apart those of an expense relation), the payroll by
// work, type and period when the payroll names works, and the confirmed stock moved by work and
// month.
void suelo_por_mes(Conexion& c)
{
    const QString verdadero = QString::number(sesion().dialecto_verdadero);
    const QString importe = QStringLiteral("(CASE WHEN COALESCE(t.td_nc, 0) <> 0 THEN -ABS(b.cantidad) ELSE ABS(b.cantidad) END) * b.precio * "
                                           "(1 + b.porc_iva / 100)");
    const QString rango = QStringLiteral(" AND %1 >= ? AND %1 < ?");
    const QVariantList v{kDesde, kHasta.addDays(1)};
    banco::leer_filas_suelo(c, QStringLiteral("SELECT obr_id, obr_des FROM obras o WHERE 1 = 1 ORDER BY obr_id"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT o.obr_id, MONTH(a.fecha_emision), YEAR(a.fecha_emision), a.tipo_doc, SUM(%1) FROM renventa b "
                                              "INNER JOIN encventa a ON a.tipo_doc = b.tipo_doc AND a.numero = b.numero LEFT JOIN tipo_doc t "
                                              "ON t.td_tipo = a.tipo_doc INNER JOIN obras o ON (o.obr_id = a.cod_obra) WHERE "
                                              "UPPER(COALESCE(a.status, '')) <> 'ANULADO'%2 GROUP BY o.obr_id, YEAR(a.fecha_emision), "
                                              "MONTH(a.fecha_emision), a.tipo_doc ORDER BY 1, 3, 2, 4")
                                   .arg(importe, rango.arg(QStringLiteral("a.fecha_emision"))),
                            v);
    const QString compras = QStringLiteral("SELECT o.obr_id AS obra, MONTH(a.fecha_emision) AS mes, YEAR(a.fecha_emision) AS anio, a.tipo_doc, "
                                           "SUM(%1) AS total, %2 AS parte FROM rencompra b INNER JOIN enccompra a ON a.tipo_doc = b.tipo_doc "
                                           "AND a.numero = b.numero AND a.codprov = b.codprov INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc %3 "
                                           "WHERE %4 AND (t.td_pago = %5 OR t.td_fiscal = %5) AND UPPER(COALESCE(a.status, '')) <> 'ANULADO'%6 "
                                           "GROUP BY o.obr_id, YEAR(a.fecha_emision), MONTH(a.fecha_emision), a.tipo_doc");
    const QString fecha = rango.arg(QStringLiteral("a.fecha_emision"));
    banco::leer_filas_suelo(c, compras.arg(importe, QStringLiteral("0"), QStringLiteral("INNER JOIN obras o ON (o.obr_id = b.id_obr OR o.obr_id = a.cod_obra)"),
                                           QStringLiteral("COALESCE(a.id_rel, 0) = 0"), verdadero, fecha) +
                                   QStringLiteral(" UNION ALL ") +
                                   compras.arg(importe, QStringLiteral("1"),
                                               QStringLiteral("INNER JOIN rel_gto c ON c.id_rel = a.id_rel INNER JOIN obras o ON (o.obr_id = c.id_obr)"),
                                               QStringLiteral("COALESCE(a.id_rel, 0) <> 0"), verdadero, fecha) +
                                   QStringLiteral(" ORDER BY 1, 3, 2, 4, 6"),
                            v + v);
    if (columna_disponible(QStringLiteral("trab_nomina"), QStringLiteral("id_obr")))
        banco::leer_filas_suelo(c, QStringLiteral("SELECT tn.id_obr, ttn.descripcion, tn.periodo, tn.anio, SUM(tn.monto) FROM trab_nomina tn "
                                                  "INNER JOIN trab_tipo_nomina ttn ON ttn.id_tipo_nomina = tn.id_proceso INNER JOIN trab_conceptos tc "
                                                  "ON tc.Id_tipo_nomina = tn.id_proceso AND tc.id_concepto_nomina = tn.id_concepto INNER JOIN obras o "
                                                  "ON (o.obr_id = tn.id_obr) WHERE (tc.sueldo_integral = %1 OR tc.recibo = %1) AND "
                                                  "tc.tipo_movimiento = 'Total'%2 GROUP BY tn.id_obr, ttn.descripcion, tn.periodo, tn.anio "
                                                  "ORDER BY 1, 4, 3, 2")
                                       .arg(verdadero, rango.arg(QStringLiteral("tn.fecha_inicio"))),
                                v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.mid_id_obr, MONTH(c.mi_fecha), YEAR(c.mi_fecha), SUM(c.mi_tipo_mov * a.mid_cantidad * "
                                              "a.mid_precio) FROM det_mov_inv a INNER JOIN enc_mov_inv c ON a.mid_id_mov = c.mi_id AND "
                                              "a.mid_cod_alm = c.mi_cod_alm AND a.mid_tipo_mov = c.mi_tipo_mov INNER JOIN articulos b ON "
                                              "b.codigo = a.mid_cod_art INNER JOIN obras o ON (o.obr_id = a.mid_id_obr) WHERE "
                                              "UPPER(COALESCE(c.mi_status, '')) <> 'ANULADO' AND c.mi_confirmado = -1 AND c.mi_tipo_doc IS NULL%1 "
                                              "GROUP BY a.mid_id_obr, YEAR(c.mi_fecha), MONTH(c.mi_fecha) ORDER BY 1, 3, 2")
                                   .arg(rango.arg(QStringLiteral("c.mi_fecha"))),
                            v);
}

void medir(Conexion& c, const char* backend, int documentos)
{
    preparar(c, documentos);
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "enccompra", "rencompra", "rel_gto", "obras", "tipo_doc"});
    std::printf("%-8s %d documents\n", backend, documentos);
    for (const bool resumido : {true, false}) {
        FrmRobras f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        f.ChkResumido->setChecked(resumido);
        // the report and its floor in turns (MORVEL_BENCH_REPETIR=N: the median of N runs of each)
        const int veces = banco::repeticiones();
        const std::vector<double> t = banco::medianas_ms(veces, {[&] { f.construir(); }, [&] {
                                                                     if (resumido)
                                                                         suelo_por_mes(c);
                                                                     else
                                                                         suelo(c, true);
                                                                 }});
        banco::imprimir(backend, resumido ? "works report by month (FrmRobras, Resumido)" : "works report line by line (FrmRobras)", t[0]);
        banco::imprimir_sentencias(c, backend, [&] { f.construir(); });
        banco::imprimir_suelo(backend, t[1]);
        if (resumido)
            banco::imprimir(backend, "    suelo anterior: cada renglón del período, sin sumar en el servidor",
                            banco::medianas_ms(veces, {[&] { suelo(c, false); }})[0]);
        banco::imprimir(backend, "    (suelo anterior: sin leer los valores ni el almacén)",
                        banco::medianas_ms(veces, {[&] { suelo(c, !resumido, true); }})[0]);
        if (!resumido)
            banco::imprimir(backend, "  old floor: the lines unordered (not the floor)", banco::medir_ms([&] { suelo(c, false, true); }));
        // the sheet alone, without the window's view taking it (laying it out, fitting its columns)
        Hoja h;
        OpcionesReporteObras o;
        o.desde = kDesde;
        o.hasta = kHasta;
        o.resumido = resumido;
        banco::imprimir(backend, "  the sheet alone (llenar_reporte_obras)", banco::medir_ms([&] { llenar_reporte_obras(h, o); }));
        std::printf("%-8s %-50s %10d\n", backend, "  rows", f.hoja().filas());
        banco::volcar_hoja(f.hoja(), QLatin1String(backend) + QChar(resumido ? u'r' : u'd') + QString::number(documentos));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int n : {std::max(100, documentos / 10), documentos})
        banco::en_cada_base(conexion(), QStringLiteral("obras"), [&](const char* base) { medir(conexion(), base, n); });
    return 0;
}
