// Sales reports over many invoices of three lines: the sales summary by document type, the
// yearly sales by article and month, the weekly sales per seller, the sales by article in its
// presentations and the sales by zone.
//   bench_reportes_ventas [invoices] [articles] [clients] [zones] [sellers]   (default 100000 2000 1000 50 20)
//   Each figure is printed beside its raw SQL floor, at the size asked and at ten times fewer rows.
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each sheet to FOLDER/BACKEND.REPORTSIZE.txt.
//   MORVEL_BENCH_VARIADAS=1 adds odd sales (see agregar_ventas_variadas), to compare two builds' sheets.
//   MORVEL_BENCH_REPETIR=N prints the median of N runs of each figure (the load is timed once).
#include "banco.h"
#include "volcado.h"
#include "suelos_ventas.h"
#include "ventas_variadas.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/articulos_periodo.h"
#include "reports/ventas/frm_vtax_art.h"
#include "reports/ventas/resumen_ventas.h"
#include "reports/articulos_anuales.h"
#include "reports/ventas/ventas_semanales.h"
#include "reports/ventas/ventas_zonas.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kInicio(2025, 1, 1), kFin(2025, 12, 31);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// The size of the sales company of the benchmark.
struct DatosVentas {
    int facturas = 100000, articulos = 2000, clientes = 1000, zonas = 50, vendedores = 20;
    int lineas = 3;  // lines per invoice
};

QString cliente(int i) { return QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')); }
QString articulo(int i) { return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')); }

// A new company with the sales of one year: invoices spread over the year (one in 40 a credit
// note, one in 50 annulled, one in three on credit), the articles, the clients spread over the
// zones, the sellers and a collection for every second invoice. The reports of the other sales
// views measure on the same company.
void cargar_ventas(Conexion& c, const DatosVentas& d) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                              "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                              "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0)"));
    {
        banco::Lote z(c, QStringLiteral("INSERT INTO zonas (zon_id, zon_cod, zon_des, zon_ciu) VALUES "), 4);
        for (int i = 1; i <= d.zonas; ++i) z.agregar({i, QStringLiteral("Z%1").arg(i), QStringLiteral("Zona %1").arg(i), 1});
        banco::Lote a(c, QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart) VALUES "), 5);
        for (int i = 1; i <= d.articulos; ++i)
            a.agregar({100000 + i, articulo(i), QStringLiteral("Artículo %1").arg(i), i % 5 ? QStringLiteral("Inventario") : QStringLiteral("Servicio"),
                       QStringLiteral("G%1").arg(i % 10)});
        // five divisions and classifications, ten states of five cities each; one client in 100
        // lacks its city (listed among the clients with incomplete data)
        banco::Lote dv(c, QStringLiteral("INSERT INTO division (div_id, div_des) VALUES "), 2);
        banco::Lote cl(c, QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES "), 3);
        for (int i = 0; i < 5; ++i) {
            dv.agregar({901 + i, QStringLiteral("División %1").arg(i)});
            cl.agregar({901 + i, QStringLiteral("Clase %1").arg(i), 1});
        }
        banco::Lote es(c, QStringLiteral("INSERT INTO estado (est_id, est_des) VALUES "), 2);
        for (int i = 0; i < 10; ++i) es.agregar({901 + i, QStringLiteral("Estado %1").arg(i)});
        banco::Lote ci(c, QStringLiteral("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES "), 3);
        for (int i = 0; i < 50; ++i) ci.agregar({901 + i, QStringLiteral("Ciudad %1").arg(i), 901 + i % 10});
        banco::Lote k(c, QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, cod_zona, cod_div, cla_id, "
                                        "cod_edo, cod_ciu, id_trab) VALUES "), 12);
        for (int i = 1; i <= d.clientes; ++i)
            k.agregar({QStringLiteral("J"), cliente(i), QStringLiteral("Cliente %1").arg(i), QStringLiteral("Cliente %1").arg(i), -1, cliente(i),
                       1 + i % d.zonas, 901 + i % 5, 901 + i % 5, 901 + i % 50 % 10, i % 100 ? QVariant(901 + i % 50) : QVariant(),
                       1 + i % d.vendedores});
        banco::Lote w(c, QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor) VALUES "), 4);
        for (int i = 1; i <= d.vendedores; ++i) w.agregar({i, QStringLiteral("Vendedor"), QString::number(i), -1});
    }
    banco::Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                                    "subtotal, texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, "
                                    "contado, inicial, fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor, fecha_iva) VALUES "),
                  QStringLiteral("(?, ?, ?, 'J', ?, ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, ?, 16, 0, ?, 0, 0, ?, ?, ?, 'ana', '', '', ?, ?)"));
    banco::Lote r(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm) VALUES "),
                  QStringLiteral("(?, ?, ?, ?, 'G', ?, ?, ?, 1)"));
    banco::Lote k(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, nro_mov) VALUES "),
                  QStringLiteral("(?, 'J', ?, ?, 0, ?, ?)"));
    banco::Lote p(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES "),
                  QStringLiteral("(?, ?, ?, ?, ?, 'Cobro')"));
    // A document of `n` lines (see renglones_venta), some of them with a Null IVA or a Null seller.
    auto documento = [&](const QString& tipo, int i, int n, const QDate& dia, const QString& cli) {
        const double subtotal = banco::renglones_venta(r, tipo, i, n, d.articulos, 2);
        const double iva = subtotal * 0.16;
        e.agregar({tipo, i, QString::number(i), cli, i, dia, i % 3 ? dia : dia.addDays(15), subtotal, i % 89 ? QVariant(iva) : QVariant(),
                   subtotal + iva, i % 10 ? 0 : 75, banco::estado_venta(i), dia, tipo, i, i % 83 ? QVariant(1 + i % d.vendedores) : QVariant(), dia});
        return subtotal;
    };
    for (int i = 1; i <= d.facturas; ++i) {
        const QString tipo = i % 40 == 0 ? QStringLiteral("X2") : QStringLiteral("X1");
        const QDate dia = kInicio.addDays((i * 364LL) / (d.facturas + 1));
        const QString cli = cliente(1 + i % d.clientes);
        const double subtotal = documento(tipo, i, d.lineas, dia, cli);
        // an invoice with the number of a credit note of the same day: a tie of date and number
        if (i % 400 == 0) documento(QStringLiteral("X1"), i, 1, dia, cliente(1 + (i + 1) % d.clientes));
        if (i % 2 == 0) {
            k.agregar({i, cli, dia.addDays(10), i % 4 ? QStringLiteral("EF") : QStringLiteral("TR"), QString::number(i)});
            p.agregar({i, tipo, i, subtotal, dia.addDays(10)});
        }
    }
    e.vaciar();
    r.vaciar();
    k.vaciar();
    p.vaciar();
    if (banco::ventas_variadas()) banco::agregar_ventas_variadas(c, d.facturas + 1000, QDate(2025, 6, 2));
    t.confirmar();
}

// The raw floors: the rows each report needs, read as bare SELECTs.

// The sales summary's former floors: the documents of the period with their type, those whose
// withholdings are dated in it, and the collections of the documents issued in it, unsummed; with
// `valores` every value of each row read; without it the floor before that.
void suelo_resumen(Conexion& c, const QDate& desde, const QDate& hasta, bool valores = true) {
    const banco::LectorSuelo leer{c, valores};
    const QVariantList v{desde, hasta.addDays(1)};
    // (on SQLite from the documents of the dates, as the summary reads them)
    const QString docs = QStringLiteral("SELECT e.tipo_doc, t.td_desc, t.td_nc, t.td_pago, t.td_fiscal, e.subtotal, e.texcenta, e.tiva, e.total, "
                                        "e.porc_ret_iva, e.total_islr, e.total_islr2, e.fecha_emision, e.fecha_vence, e.status "
                                        "FROM encventa e %2 tipo_doc t ON t.td_tipo = e.tipo_doc WHERE e.%1 >= ? AND e.%1 < ?")
                             .arg(QStringLiteral("%1"), c.es_sqlite() ? QStringLiteral("CROSS JOIN") : QStringLiteral("JOIN"));
    for (const char* fecha : {"fecha_emision", "fecha_iva", "fecha_islr"}) leer(docs.arg(QLatin1String(fecha)), v);
    // (with the document's status and type, which say whether its collections count, through the
    // summary's own tables in its order; the former floor read neither)
    if (valores)
        leer(QStringLiteral("SELECT e.tipo_doc, e.status, t.td_pago, t.td_fiscal, m.tipo_mov, r.monto, r.preferencial ") +
                 desde_cobros_documentos(c.es_sqlite()) + QStringLiteral(" WHERE e.fecha_emision >= ? AND e.fecha_emision < ?"),
             v);
    else
        leer(QStringLiteral("SELECT e.tipo_doc, m.tipo_mov, r.monto, r.preferencial FROM ren_cxc r JOIN enc_cxc m ON m.id_mov = r.id_mov "
                            "JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero WHERE e.fecha_emision >= ? "
                            "AND e.fecha_emision < ?"),
             v);
}

// The sales summary's floor: the sums it needs, as grouped SELECTs over the same rows (its types
// and documents that take payments or are fiscal, not annulled): the documents issued in the
// period summed by type with their sign, those whose IVA and ISLR withholdings are dated in it
// summed by type (all, cash and credit), the cash and credit documents counted and summed by
// type, and the collections of the documents issued in it summed by type and kind of movement.
// On SQLite a period of up to a quarter reads its documents through the index by date, as the
// summary does.
void suelo_resumen_sumas(Conexion& c, const QDate& desde, const QDate& hasta) {
    const QVariantList v{desde, hasta.addDays(1)};
    const auto universo = [&](const char* fecha) {
        return QStringLiteral(" FROM encventa e JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE (t.td_pago <> 0 OR t.td_fiscal <> 0)") +
               condicion_sin_anulados(QStringLiteral("e.status")) + QStringLiteral(" AND e.%1 >= ? AND e.%1 < ?").arg(QLatin1String(fecha));
    };
    const QString emitidos =
        c.es_sqlite() && desde.daysTo(hasta) <= 92
            ? QStringLiteral(" FROM (SELECT e.tipo_doc, e.status, e.subtotal, e.texcenta, e.tiva, e.total, e.fecha_emision, e.fecha_vence "
                             "FROM encventa e WHERE e.fecha_emision >= ? AND e.fecha_emision < ?") +
                  condicion_sin_anulados(QStringLiteral("e.status")) +
                  QStringLiteral(" ORDER BY e.rowid) e CROSS JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE (t.td_pago <> 0 OR t.td_fiscal <> 0)")
            : universo("fecha_emision");
    const QString nc = QStringLiteral("t.td_nc");
    const auto sumas = [&](const QString& si, const QString& sufijo) {
        QStringList r;
        for (const auto& [cifra, nombre] : {std::pair{"(COALESCE(e.subtotal, 0) + COALESCE(e.texcenta, 0))", "stotal"},
                                            std::pair{"COALESCE(e.tiva, 0)", "siva"}, std::pair{"COALESCE(e.total, 0)", "gtotal"}}) {
            const QString x = cifra_con_signo_sql(QLatin1String(cifra), nc);
            r << (si.isEmpty() ? QStringLiteral("SUM(%1)").arg(x) : QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(si, x)) +
                     QStringLiteral(" AS ") + QLatin1String(nombre) + sufijo;
        }
        return r.join(QStringLiteral(", "));
    };
    banco::leer_filas_suelo(c, QStringLiteral("SELECT t.td_tipo, t.td_desc, ") + sumas({}, {}) + emitidos +
                                   QStringLiteral(" GROUP BY t.td_tipo, t.td_desc ORDER BY t.td_tipo"),
                            v);
    for (const auto& [monto, fecha] : {std::pair{"COALESCE(e.tiva, 0) * COALESCE(e.porc_ret_iva, 0) / 100", "fecha_iva"},
                                       std::pair{"(COALESCE(e.total_islr, 0) + COALESCE(e.total_islr2, 0))", "fecha_islr"}}) {
        const QString x = cifra_con_signo_sql(QLatin1String(monto), nc);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT t.td_tipo, SUM(%1), SUM(CASE WHEN 1 = 1 AND e.fecha_emision = e.fecha_vence THEN %1 END), "
                                                  "SUM(CASE WHEN 1 = 1 AND e.fecha_emision < e.fecha_vence THEN %1 END)")
                                           .arg(x) +
                                       universo(fecha) + QStringLiteral(" GROUP BY t.td_tipo"),
                                v);
    }
    QString modos = QStringLiteral("SELECT t.td_tipo");
    for (int m = 0; m < 2; ++m) {
        const QString si = m == 0 ? QStringLiteral("e.fecha_emision = e.fecha_vence") : QStringLiteral("e.fecha_emision <> e.fecha_vence");
        modos += QStringLiteral(", SUM(CASE WHEN %1 THEN 1 ELSE 0 END), ").arg(si) + sumas(si, QString::number(m));
    }
    banco::leer_filas_suelo(c, modos + emitidos + QStringLiteral(" GROUP BY t.td_tipo"), v);
    const QString k = universo("fecha_emision");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT t.td_tipo, m.tipo_mov, SUM(r.monto), SUM(r.preferencial), "
                                              "SUM(CASE WHEN r.preferencial > 0 THEN r.preferencial ELSE 0 END) ") +
                                   desde_cobros_documentos(c.es_sqlite()) + QStringLiteral(" WHERE ") + k.mid(k.indexOf(QStringLiteral("WHERE ")) + 6) +
                                   QStringLiteral(" GROUP BY t.td_tipo, m.tipo_mov ORDER BY t.td_tipo, m.tipo_mov"),
                            v);
}

// The raw floor of the yearly sales by article: the year's fiscal lines summed by article and
// month in one grouped SELECT, a credit note's lines subtracted (annulled documents count zero),
// and the articles' codes and descriptions (the sales side shows no other text of them), every
// value read. With `anterior` the floor printed before: also grouped by note type, the articles'
// kind and purchase account too, the rows stepped through unread.
void suelo_anual(Conexion& c, const QDate& desde, const QDate& hasta, bool anterior = false) {
    const QString mes = c.es_sqlite() ? QStringLiteral("strftime('%m', a.fecha_emision)") : QStringLiteral("MONTH(a.fecha_emision)");
    const QString cuenta = QStringLiteral("CASE WHEN (a.status IS NULL OR a.status <> 'ANULADO') THEN %1 ELSE 0 END");
    if (anterior) {
        banco::leer_filas(c, QStringLiteral("SELECT b.codart, %1, t.td_nc, SUM(%2), SUM(%3) FROM encventa a "
                                            "JOIN renventa b ON b.tipo_doc = a.tipo_doc AND b.numero = a.numero JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                                            "WHERE t.td_fiscal <> 0 AND COALESCE(t.td_ne, 0) = 0 AND a.fecha_emision >= ? AND a.fecha_emision < ? "
                                            "GROUP BY b.codart, %1, t.td_nc")
                                 .arg(mes, cuenta.arg(QStringLiteral("b.precio * b.cantidad")),
                                      cuenta.arg(QStringLiteral("b.precio * b.cantidad * b.porc_iva / 100"))),
                          {desde, hasta.addDays(1)});
        banco::leer_filas(c, QStringLiteral("SELECT codigo, descripcion, tipoart, cc_compra FROM articulos"));
        return;
    }
    const QString neto = cifra_con_signo_sql(QStringLiteral("b.precio * b.cantidad"), QStringLiteral("t.td_nc"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT b.codart, %1, SUM(%2), SUM(%3) FROM encventa a "
                                              "JOIN renventa b ON b.tipo_doc = a.tipo_doc AND b.numero = a.numero JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                                              "WHERE t.td_fiscal <> 0 AND COALESCE(t.td_ne, 0) = 0 AND a.fecha_emision >= ? AND a.fecha_emision < ? "
                                              "GROUP BY b.codart, %1")
                                   .arg(mes, cuenta.arg(neto), cuenta.arg(neto + QStringLiteral(" * b.porc_iva / 100"))),
                            {desde, hasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion FROM articulos"));
}

// The weekly sales: the documents of the weeks (not annulled, of a type that counts) summed by
// week and seller, the sellers with a document from the first day on (the report lists each of
// them) and the sellers' names, every value read. With `anterior` the floor printed before: every
// document of the weeks and since the first day ungrouped, the rows stepped through unread.
void suelo_semanas(Conexion& c, const QDate& desde, const QDate& hasta, bool anterior = false) {
    if (anterior) {
        banco::leer_filas(c, QStringLiteral("SELECT a.vendedor, a.subtotal, a.texcenta, a.descuento, a.tiva, a.porc_ret_iva, a.status, b.td_nc, "
                                            "b.td_nd, b.td_fiscal, b.td_ne FROM encventa a JOIN tipo_doc b ON b.td_tipo = a.tipo_doc "
                                            "WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"),
                          {desde, hasta.addDays(1)});
        banco::leer_filas(c, QStringLiteral("SELECT a.vendedor, a.status FROM encventa a WHERE a.fecha_emision >= ?"), {desde});
        banco::leer_filas(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador"));
        return;
    }
    QString semana = QStringLiteral("CASE");
    QVariantList v;
    for (QDate d = desde; d <= hasta; d = d.addDays(7)) {
        semana += QStringLiteral(" WHEN a.fecha_emision < ? THEN %1").arg(v.size());
        v << std::min(d.addDays(7), hasta.addDays(1));
    }
    semana += QStringLiteral(" ELSE -1 END");
    const QString neto = cifra_con_signo_sql(QStringLiteral("COALESCE(a.subtotal, 0) + COALESCE(a.texcenta, 0) - COALESCE(a.descuento, 0) + "
                                                            "COALESCE(a.tiva, 0) - COALESCE(a.tiva, 0) * COALESCE(a.porc_ret_iva, 0) / 100"),
                                             QStringLiteral("b.td_nc"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT %1, COALESCE(a.vendedor, 0), SUM(%2) FROM encventa a JOIN tipo_doc b ON b.td_tipo = a.tipo_doc "
                                              "WHERE (b.td_nc <> 0 OR b.td_nd <> 0 OR b.td_fiscal <> 0) AND COALESCE(b.td_ne, 0) = 0 "
                                              "AND a.fecha_emision >= ? AND a.fecha_emision < ?")
                                       .arg(semana, neto) +
                                   condicion_sin_anulados(QStringLiteral("a.status")) +
                                   QStringLiteral(" GROUP BY 1, COALESCE(a.vendedor, 0) ORDER BY 1, COALESCE(a.vendedor, 0)"),
                            v + QVariantList{desde, hasta.addDays(1)});
    // (on MariaDB the seller as a number, as the report reads it: a walk of the index by seller and
    // date reads each document's row for its status)
    banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT %1 FROM encventa a WHERE a.vendedor IS NOT NULL AND a.fecha_emision >= ?")
                                       .arg(c.es_sqlite() ? QStringLiteral("a.vendedor") : QStringLiteral("a.vendedor + 0")) +
                                   condicion_sin_anulados(QStringLiteral("a.status")) + QStringLiteral(" ORDER BY 1"),
                            {desde});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador"));
}

// The raw floor of the sales by article group in detail: every line of the period (the annulled
// ones too, which the report reads and leaves out) with what its row shows or needs: the line's
// article code, group and text, the document's type, number, visible number, status and date,
// the line's figures, the credit-note flag of its type, and the client's type, code and name;
// every value read, with `como_texto` the date and the figures as the server's texts.
void suelo_grupos_detalle(Conexion& c, const QDate& desde, const QDate& hasta, bool como_texto) {
    QStringList cifras{columna_fecha_leida(QStringLiteral("e.fecha_emision"), QStringLiteral("fecha_emision"), como_texto)};
    for (const char* cifra : {"r.precio", "r.cantidad", "r.porc_iva", "t.td_nc"})
        cifras << columna_leida(QLatin1String(cifra), QLatin1String(cifra).mid(2), como_texto);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.codart, a.gruart, r.desc_art, e.tipo_doc, e.numero, e.num_fact, e.status, "
                                              "%1, c.razonsocial, c.tipo, c.codigo "
                                              "FROM renventa r JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                              "JOIN articulos a ON a.codigo = r.codart JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                              "LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                                              "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?")
                                   .arg(cifras.join(QStringLiteral(", "))),
                            {desde, hasta.addDays(1)});
}

// The joins of the sales by zone: each line with its header, type, client and the client's zone,
// division, classification, state and city.
const QString kDesdeZonas = QStringLiteral(
    " FROM renventa c JOIN articulos b ON b.codigo = c.codart JOIN encventa a ON a.numero = c.numero AND a.tipo_doc = c.tipo_doc "
    "JOIN clientes e ON e.tipo = a.tipo AND e.codigo = a.codcli JOIN tipo_doc d ON d.td_tipo = c.tipo_doc "
    "JOIN zonas f ON e.cod_zona = f.zon_id JOIN division g ON e.cod_div = g.div_id "
    "JOIN clasificacion h ON e.cla_id = h.cla_id LEFT JOIN estado s ON s.est_id = e.cod_edo "
    "LEFT JOIN ciudad y ON y.ciu_id = e.cod_ciu WHERE a.fecha_emision >= ? AND a.fecha_emision < ?");

// The floor the sales by zone were printed beside before: the lines of the period with their
// header, client and the client's zone, division, classification, state and city (in the detail's
// order of date, number, type and line when `ordenadas`); and every client, the rows stepped
// through unread.
void suelo_zonas(Conexion& c, const QDate& desde, const QDate& hasta, bool ordenadas = false) {
    const QVariantList v{desde, hasta.addDays(1)};
    banco::leer_filas(c, QStringLiteral("SELECT c.codart, b.descripcion, a.tipo_doc, a.numero, a.fecha_emision, a.status, a.dolar, e.nombre, "
                                        "e.cod_edo, e.cod_ciu, f.zon_id, f.zon_des, g.div_des, h.cla_des, s.est_des, y.ciu_des, c.precio, "
                                        "c.cantidad, c.porc_iva, d.td_nc") +
                             kDesdeZonas +
                             (ordenadas ? QStringLiteral(" ORDER BY a.fecha_emision, a.numero, a.tipo_doc, c.id_renglon") : QString()),
                      v);
    banco::leer_filas(c, QStringLiteral("SELECT e.tipo, e.codigo, e.nombre, e.id_trab, e.cod_zona, e.cod_div, e.cla_id, e.cod_edo, e.cod_ciu "
                                        "FROM clientes e"));
}

// The rows of the sales by zone (of its fiscal types, the annulled documents left out): the lines
// summed by the view's item (`clave` and `descripcion`: the zone, or the article), the client's
// state, city, classification and division, with the texts each summary row shows; with `lineas`
// also the lines in the detail's order with the columns it shows. On MariaDB the grouping's codes
// (and the lines' date and figures) as the server's texts, as the report reads them. Every value
// read.
void suelo_zonas_reporte(Conexion& c, const QDate& desde, const QDate& hasta, const QString& clave, const QString& descripcion, bool lineas) {
    const QVariantList v{desde, hasta.addDays(1)};
    const bool texto = !c.es_sqlite();
    const QString desde_zonas = kDesdeZonas + QStringLiteral(" AND d.td_ne = 0 AND d.td_fiscal <> 0") + condicion_sin_anulados(QStringLiteral("a.status"));
    const QStringList grupo{clave, QStringLiteral("COALESCE(e.cod_edo, 0)"), QStringLiteral("COALESCE(e.cod_ciu, 0)"), QStringLiteral("e.cla_id"),
                            QStringLiteral("e.cod_div")};
    QStringList claves;
    for (const QString& k : grupo)
        claves << columna_leida(k, QStringLiteral("k%1").arg(claves.size()), texto && (k != QLatin1String("c.codart")));
    const QString neto = cifra_con_signo_sql(QStringLiteral("c.precio * c.cantidad"), QStringLiteral("d.td_nc"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT %1, %2, h.cla_des, g.div_des, s.est_des, y.ciu_des, SUM(%3), SUM(%4), SUM(%5), SUM(%6)")
                                       .arg(claves.join(QStringLiteral(", ")), descripcion,
                                            cifra_con_signo_sql(QStringLiteral("c.cantidad"), QStringLiteral("d.td_nc")),
                                            QStringLiteral("c.precio"), neto,
                                            neto + QStringLiteral(" * c.porc_iva / 100")) +
                                   desde_zonas +
                                   QStringLiteral(" GROUP BY %1, %2, h.cla_des, g.div_des, s.est_des, y.ciu_des ORDER BY %3, %2, "
                                                  "COALESCE(e.cod_edo, 0), COALESCE(e.cod_ciu, 0), e.cla_id, e.cod_div")
                                       .arg(grupo.join(QStringLiteral(", ")), descripcion, clave),
                            v);
    if (!lineas) return;
    banco::leer_filas_suelo(c, QStringLiteral("SELECT %1, a.tipo_doc, a.numero, %2, e.nombre, %3, %4, %5, d.td_nc, h.cla_des, g.div_des")
                                       .arg(claves.join(QStringLiteral(", ")),
                                            columna_fecha_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), texto),
                                            columna_leida(QStringLiteral("c.precio"), QStringLiteral("precio"), texto),
                                            columna_leida(QStringLiteral("c.cantidad"), QStringLiteral("cantidad"), texto),
                                            columna_leida(QStringLiteral("c.porc_iva"), QStringLiteral("porc_iva"), texto)) +
                                   desde_zonas + QStringLiteral(" ORDER BY a.fecha_emision, a.numero, a.tipo_doc, c.id_renglon"),
                            v);
}

void medir(Conexion& c, const char* nombre, const DatosVentas& d) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 facturas de %2 líneas").arg(d.facturas).arg(d.lineas)),
                    banco::medir_ms([&] { cargar_ventas(c, d); }));
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "articulos", "clientes", "enc_cxc", "ren_cxc", "trabajador"});
    Hoja h;
    const auto volcar = [&](const Hoja& hoja, const char* reporte) {
        banco::volcar_hoja(hoja, QStringLiteral("%1.%2%3").arg(QLatin1String(nombre), QLatin1String(reporte)).arg(d.facturas));
    };
    FiltrosResumenVentas r;
    r.desde = kInicio;
    r.hasta = kFin;
    banco::imprimir(nombre, "resumen de ventas del año", banco::medir_mediana_ms([&] { generar_resumen_ventas(c, h, r); }));
    volcar(h, "resumen_anio");
    const auto suelos_resumen = [&] {
        banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_resumen_sumas(c, r.desde, r.hasta); }));
        banco::imprimir(nombre, "    suelo anterior: las filas sin sumar, cada valor leído",
                        banco::medir_mediana_ms([&] { suelo_resumen(c, r.desde, r.hasta); }));
        banco::imprimir(nombre, "    suelo anterior: sin leer los valores ni el estado de los cobrados",
                        banco::medir_mediana_ms([&] { suelo_resumen(c, r.desde, r.hasta, false); }));
    };
    suelos_resumen();
    r.desde = r.hasta = QDate(2025, 6, 2);
    banco::imprimir(nombre, "resumen de ventas de un día", banco::medir_mediana_ms([&] { generar_resumen_ventas(c, h, r); }));
    volcar(h, "resumen_dia");
    suelos_resumen();
    OpcionesAnuales a;
    a.anio = 2025;
    banco::imprimir(nombre, "ventas anuales por artículo y mes", banco::medir_mediana_ms([&] { generar_reporte_anual(c, h, a); }));
    volcar(h, "anual");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_anual(c, kInicio, kFin); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_anual(c, kInicio, kFin); }); });
    banco::imprimir(nombre, "    suelo anterior: agrupadas también por tipo de nota, sin leer los valores",
                    banco::medir_mediana_ms([&] { suelo_anual(c, kInicio, kFin, true); }));
    banco::imprimir(nombre, "    suelo anterior: las líneas sin agrupar", banco::medir_mediana_ms([&] {
                        banco::suelo_lineas_venta(c, kInicio, kFin, 0);
                        banco::leer_filas(c, QStringLiteral("SELECT codigo, descripcion FROM articulos"));
                    }));
    OpcionesVentasSemanales s;
    s.desde = QDate(2025, 3, 1);
    s.semanas = contar_semanas_mes(s.desde);
    s.solo_mes = true;
    s.iva = s.retenciones = true;
    banco::imprimir(nombre, "ventas semanales por vendedor", banco::medir_mediana_ms([&] { generar_ventas_semanales(c, h, s); }));
    volcar(h, "semanas");
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_semanas(c, s.desde, QDate(2025, 3, 31)); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_semanas(c, s.desde, QDate(2025, 3, 31)); }); });
    banco::imprimir(nombre, "    suelo anterior: los documentos sin agrupar, sin leer los valores",
                    banco::medir_mediana_ms([&] { suelo_semanas(c, s.desde, QDate(2025, 3, 31), true); }));
    // sales by article in its four presentations, over the year
    struct Presentacion {
        const char* nombre;
        int presentacion;
        bool resumido;
        const char* volcado;
    };
    for (const Presentacion& p : {Presentacion{"ventas por artículo resumido", 0, true, "articulos_resumido"},
                                  Presentacion{"ventas por artículo detalle", 0, false, "articulos_detalle"},
                                  Presentacion{"ventas por artículo, listado general", 2, true, "articulos_listado"},
                                  Presentacion{"ventas por grupo de artículo resumido", 1, true, "grupos_resumido"},
                                  Presentacion{"ventas por grupo de artículo detallado", 1, false, "grupos_detallado"}}) {
        FiltrosArticulosPeriodo f = filtros_ventas_por_articulo(p.presentacion, p.resumido, false, 0);
        f.desde = kInicio;
        f.hasta = kFin;
        banco::imprimir(nombre, p.nombre, banco::medir_mediana_ms([&] { generar_reporte_articulos(c, h, f); }));
        volcar(h, p.volcado);
        // the summaries write no client; the detail does, the listing its other texts too; the
        // report reads every value of the lines it selects, and so does the floor (a server's
        // driver makes a row's values only when they are read): the former floor, which read
        // none, beside
        // (on MariaDB the report reads the lines' date and figures as the server's texts, and so
        // does the floor; the former floor, which read them through the driver, beside)
        const int textos = p.presentacion == 2 ? 2 : p.resumido ? 0 : 1;
        const bool texto = c.es_mysql();
        if (p.presentacion == 1 && !p.resumido) {
            banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_grupos_detalle(c, kInicio, kFin, texto); }));
            if (texto)
                banco::imprimir(nombre, "    (suelo anterior: fechas y cifras por el driver)",
                                banco::medir_mediana_ms([&] { suelo_grupos_detalle(c, kInicio, kFin, false); }));
            banco::imprimir(nombre, "    suelo anterior: también la descripción del artículo, el dólar y las marcas del tipo que no lee",
                            banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, textos, true); }));
        } else {
            banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, textos, true, texto); }));
            if (texto)
                banco::imprimir(nombre, "    (suelo anterior: fechas y cifras por el driver)",
                                banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, textos, true); }));
        }
        banco::imprimir(nombre, "    suelo anterior: las filas sin leer sus valores",
                        banco::medir_mediana_ms([&] { banco::suelo_lineas_venta(c, kInicio, kFin, textos); }));
    }
    // sales by zone: summarised and detailed by zone, summarised by article
    struct Zona {
        const char* nombre;
        VistaZona vista;
        bool resumido;
        const char* texto;
        const char* volcado;
    };
    for (const Zona& z : {Zona{"ventas por zona resumido", VistaZona::Zona, true, "Zona", "zonas_resumido"},
                          Zona{"ventas por zona detallado", VistaZona::Zona, false, "Zona", "zonas_detallado"},
                          Zona{"ventas por zona, vista por artículos", VistaZona::Articulos, true, "Artículos", "zonas_articulos"}}) {
        FiltrosVentasZona f;
        f.desde = kInicio;
        f.hasta = kFin;
        f.vista = z.vista;
        f.resumido = z.resumido;
        banco::imprimir(nombre, z.nombre, banco::medir_mediana_ms([&] { generar_reporte_zonas(c, h, f, QString::fromUtf8(z.texto)); }));
        volcar(h, z.volcado);
        const bool articulos = z.vista == VistaZona::Articulos;
        const auto suelo = [&] {
            return banco::medir_mediana_ms([&] {
                suelo_zonas_reporte(c, kInicio, kFin, articulos ? QStringLiteral("c.codart") : QStringLiteral("f.zon_id"),
                                    articulos ? QStringLiteral("b.descripcion") : QStringLiteral("f.zon_des"), !z.resumido);
            });
        };
        banco::imprimir_suelo(nombre, suelo());
        banco::imprimir_suelo_sin_valores(nombre, suelo);
        banco::imprimir(nombre, "    suelo anterior: todas las líneas y los clientes, sin leer los valores",
                        banco::medir_mediana_ms([&] { suelo_zonas(c, kInicio, kFin, !z.resumido); }));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto arg = [&](int i, int porDefecto) { return argc > i ? std::max(1, QString::fromLocal8Bit(argv[i]).toInt()) : porDefecto; };
    DatosVentas d;
    d.facturas = arg(1, d.facturas);
    d.articulos = arg(2, d.articulos);
    d.clientes = arg(3, d.clientes);
    d.zonas = arg(4, d.zonas);
    d.vendedores = arg(5, d.vendedores);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer invoices, articles and clients first, so a cost that grows faster than the work shows
    DatosVentas menor = d;
    menor.facturas = std::max(1, d.facturas / 10);
    menor.articulos = std::max(1, d.articulos / 10);
    menor.clientes = std::max(1, d.clientes / 10);
    for (const DatosVentas& x : {menor, d})
        banco::en_cada_base(conexion(), QStringLiteral("reportes_ventas"), [&](const char* nombre) { medir(conexion(), nombre, x); });
    instalar_interfaz(nullptr);
    return 0;
}
