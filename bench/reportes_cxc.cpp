// Receivables reports over many sales documents: the summary at a cut-off date (listing, grouped
// by client, aged), the analysis projection by seller and the batch-collection list.
// Each figure is printed beside the bare SELECTs of the rows it reads, at ten times fewer documents
// (and clients) and then at the size asked.
//   bench_reportes_cxc [documents] [clients]   (default 100000 2000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each sheet to FOLDER/BACKEND.REPORTSIZE.txt.
#include "banco.h"
#include "volcado.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/cxc_cxp/analisis_cxc.h"
#include "reports/cxc_cxp/cobro_lote.h"
#include "reports/cxc_cxp/resumen_cxc.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kInicio(2025, 1, 1), kCorte(2025, 12, 31);
const char* const kSueloAnterior = "    suelo anterior: otras filas, valores tipados por el controlador";

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString codigo(int k) { return QString::number(100000 + k); }

// A client named as client 1 (a tie of names in the reports' order by name).
void k_mismo_nombre(Conexion& c, const QString& codigo) {
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto) VALUES ('J', ?, 'C1', 'Cliente 1', -1, ?)"),
               {codigo, kInicio});
}

void cargar(Conexion& c, int documentos, int clientes) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador) VALUES (1, 'Ana', 'Perez', -1, -1), "
                              "(2, 'Luis', 'Gomez', -1, -1)"));
    {
        banco::Lote k(c, QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto) VALUES "), 6);
        for (int i = 1; i <= clientes; ++i)
            k.agregar({QStringLiteral("J"), codigo(i), QStringLiteral("C%1").arg(i), QStringLiteral("Cliente %1").arg(i), -1, kInicio});
    }
    banco::Lote d(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, subtotal, total, tiva, "
                                    "status, porc_ret_iva, fecha_iva, total_islr, total_islr2, contado, inicial, fecha_islr2, fecha_dec_iva, "
                                    "tipo_doca, numeroa, vendedor, cobrador, numcontrol, factor) VALUES "),
                  24);
    banco::Lote e(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, status) VALUES "), 7);
    banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, descripcion) VALUES "), 6);
    int mov = 0;
    for (int i = 1; i <= documentos; ++i) {
        const QString cli = codigo(1 + i % clientes);
        const QDate dia = kInicio.addDays((i * 364LL) / (documentos + 1));
        const bool nota = i % 25 == 0;
        const QString tipo = nota ? QStringLiteral("NC") : QStringLiteral("FV");
        const double total = nota ? -50.0 : 1160.0;
        // a third collected in full (cancelled), a third in part, the rest pending
        const int clase = i % 3;
        d.agregar({tipo, i, QStringLiteral("J"), cli, dia, dia.addDays(30), 1000, total, nota ? 0.0 : 160.0,
                   clase == 0 && !nota ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE"), 75, dia.addDays(5), 20.0, 0.0, 0, 0, dia, dia,
                   nota ? QVariant(QStringLiteral("FV")) : QVariant(), nota ? QVariant(i - 1) : QVariant(), 1 + i % 2, 1 + i % 2, i, 0});
        if (nota || clase == 2) continue;
        ++mov;
        const QDate cobro = dia.addDays(clase == 0 ? 10 : 20);
        e.agregar({mov, QStringLiteral("J"), cli, cobro, 0, QStringLiteral("EF"), QStringLiteral("ACTIVO")});
        r.agregar({mov, tipo, i, cobro, clase == 0 ? 1020.0 : 400.0, QStringLiteral("Cobro")});
    }
    // odd documents: ties of client, date and number (a debit note numbered as the invoice),
    // annulled invoices and credit notes in both letter cases, a credit note without an amount,
    // Null and negative totals, collections of Null, negative and inexact amounts, clients of
    // one name, municipal tax and IGTF of inexact amounts
    const QString otro = QString::number(100000 + clientes + 1);
    k_mismo_nombre(c, otro);
    for (int j = 1; j <= 40; ++j) {
        const int i = 3 * j + 1;  // a part-collected invoice
        if (i > documentos) break;
        const QString cli = codigo(1 + i % clientes);
        const QDate dia = kInicio.addDays((i * 364LL) / (documentos + 1));
        const int n = documentos + 10 * j;
        const auto doc = [&](const QString& tipo, int numero, const QString& cliente, const QVariant& total, const QString& status,
                             const QVariant& tipo_a, const QVariant& numero_a) {
            d.agregar({tipo, numero, QStringLiteral("J"), cliente, dia, dia.addDays(30), 1000, total, 16.5, status, 75, dia.addDays(5), 1.25,
                       0.0, 0, 0, dia, dia, tipo_a, numero_a, 1 + j % 2, 1, numero, 0});
        };
        const QString estado = j % 2 ? QStringLiteral("ANULADO") : QStringLiteral("anulado");
        doc(QStringLiteral("ND"), i, cli, 116.1, QStringLiteral("PENDIENTE"), QVariant(), QVariant());
        doc(QStringLiteral("FV"), n + 1, cli, 333.33, estado, QVariant(), QVariant());
        doc(QStringLiteral("NC"), n + 2, cli, -10.1, estado, QStringLiteral("FV"), i);
        doc(QStringLiteral("NC"), n + 3, cli, j % 4 == 0 ? QVariant() : QVariant(-0.7), QStringLiteral("PENDIENTE"), QStringLiteral("FV"), i);
        doc(QStringLiteral("FV"), n + 4, cli, j % 3 == 0 ? QVariant() : QVariant(-300.0), QStringLiteral("PENDIENTE"), QVariant(), QVariant());
        doc(QStringLiteral("FV"), n + 5, j % 5 == 0 ? otro : cli, 0.1 + 0.2, QStringLiteral("PENDIENTE"), QVariant(), QVariant());
        const QVariant montos[] = {QVariant(), -75.5, 0.1, 0.7, 0.2};
        for (const QVariant& m : montos) {
            ++mov;
            e.agregar({mov, QStringLiteral("J"), cli, dia.addDays(j % 2 ? 5 : 400), 0, QStringLiteral("EF"), QStringLiteral("ACTIVO")});
            r.agregar({mov, QStringLiteral("FV"), i, dia.addDays(5), m, QStringLiteral("Cobro")});
        }
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base) "
                                  "VALUES ('FV', ?, 1.5, 0, 'M', ?, 77.77)"),
                   {i, dia.addDays(j % 2 ? 3 : 400)});
        c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic) VALUES ('FV', ?, 0, 10, 3, 0.3), "
                                  "('FV', ?, 0, 10, 3, 0.1)"),
                   {i, i});
    }
    d.vaciar();
    e.vaciar();
    r.vaciar();
    t.confirmar();
}

// A column of a floor read as the reports read it: on MariaDB the server's text of the value
// (columna_leida), elsewhere the value itself.
QString leida(const Conexion& c, const QString& expresion, const char* nombre) {
    return columna_leida(expresion, QLatin1String(nombre), c.es_mysql());
}

// A sum of a floor read as the reports read their sums: on MariaDB the server's text of it.
QString suma_leida(const Conexion& c, const QString& expresion) {
    return (c.es_mysql() ? QStringLiteral("CAST(SUM(%1) AS CHAR)") : QStringLiteral("SUM(%1)")).arg(expresion);
}

// The document columns of the summaries, their dates and amounts read as the summaries read them.
QString columnas_resumen(const Conexion& c) {
    return QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, c.razonsocial, ") +
           QStringList{leida(c, QStringLiteral("a.fecha_emision"), "fecha_emision"), leida(c, QStringLiteral("a.fecha_vence"), "fecha_vence"),
                       leida(c, QStringLiteral("a.total"), "total"),
                       leida(c, QStringLiteral("(COALESCE(a.total_islr, 0) + COALESCE(a.total_islr2, 0) + COALESCE(a.porc_ret_iva, 0) / 100 * "
                                               "COALESCE(a.tiva, 0))"),
                             "ret"),
                       leida(c, QStringLiteral("(COALESCE(a.total_islr, 0) + COALESCE(a.total_islr2, 0))"), "ret_islr"),
                       leida(c, QStringLiteral("(COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0))"), "ret_iva"),
                       leida(c, QStringLiteral("a.fecha_iva"), "fecha_iva"), leida(c, QStringLiteral("a.fecha_islr"), "fecha_islr")}
               .join(QStringLiteral(", "));
}

const QString kDocumentosResumen = QStringLiteral(
    " FROM encventa a INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo INNER JOIN clientes c ON a.tipo = c.tipo AND a.codcli = c.codigo "
    "WHERE b.td_pago <> 0");

// Of a document due by the cut-off: pending, or cancelled and settled after the cut-off by a
// collection, a withholding or municipal tax (`islr2`: the second ISLR withholding too); or
// cancelled, issued by the cut-off and settled after it by a credit note (`del_cliente`: the
// document's client's own). Seven values of `despues`, eight with `islr2`.
QString abierto_al_corte(bool islr2, bool del_cliente) {
    return QStringLiteral("(((a.status = 'PENDIENTE' OR (a.status = 'CANCELADO' AND (EXISTS (SELECT 1 FROM ren_cxc r INNER JOIN enc_cxc e "
                          "ON e.id_mov = r.id_mov WHERE r.tipo_doc = a.tipo_doc AND r.numero = a.numero AND r.tipo_doc <> '' AND e.fecha >= ?) "
                          "OR a.fecha_iva >= ? OR a.fecha_islr >= ?%1 OR EXISTS (SELECT 1 FROM imp_mun m WHERE m.imp_td = a.tipo_doc "
                          "AND m.imp_nro = a.numero AND m.imp_fecha >= ?)))) AND a.fecha_vence < ?) OR (a.status = 'CANCELADO' "
                          "AND a.fecha_emision < ? AND EXISTS (SELECT 1 FROM encventa n INNER JOIN tipo_doc nt ON n.tipo_doc = nt.td_tipo "
                          "WHERE nt.td_nc <> 0 AND (n.status IS NULL OR n.status <> 'ANULADO') AND n.fecha_emision >= ? "
                          "AND n.tipo_doca = a.tipo_doc AND n.numeroa = a.numero%2)))")
        .arg(islr2 ? QStringLiteral(" OR a.fecha_islr2 >= ?") : QString(),
             del_cliente ? QStringLiteral(" AND n.tipo = a.tipo AND n.codcli = a.codcli") : QString());
}

// The figures the summaries set against each document, up to the day after the cut-off when
// there is one: collections, municipal tax and IGTF summed by document (the sums read as the
// summaries read them), the credit notes with their withholdings and the debit notes' net.
void suelo_cifras(Conexion& c, const std::optional<QDate>& despues) {
    const QVariantList v = despues ? QVariantList{*despues} : QVariantList{};
    const auto hasta = [&](const char* columna) { return despues ? QStringLiteral(" AND %1 < ?").arg(QLatin1String(columna)) : QString(); };
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, %1 FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                              "WHERE r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL")
                                       .arg(suma_leida(c, QStringLiteral("r.monto"))) +
                                   hasta("e.fecha") + QStringLiteral(" GROUP BY r.tipo_doc, r.numero"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT imp_td, imp_nro, %1 FROM imp_mun WHERE imp_td IS NOT NULL AND imp_nro IS NOT NULL")
                                       .arg(suma_leida(c, QStringLiteral("imp_base * imp_porc / 100 - imp_stndo"))) +
                                   hasta("imp_fecha") + QStringLiteral(" GROUP BY imp_td, imp_nro"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT fi_td, fi_nro, %1 FROM factura_igtf WHERE fi_nro IS NOT NULL GROUP BY fi_td, fi_nro")
                                   .arg(suma_leida(c, QStringLiteral("fi_adic"))));
    const QVariant verdadero = sesion().dialecto_verdadero;
    banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.tipo_doc, v.numero, v.total, v.total_islr, v.total_islr2, v.tiva, "
                                              "v.porc_ret_iva, v.fecha_iva, v.fecha_islr, v.fecha_islr2 FROM encventa v INNER JOIN tipo_doc t "
                                              "ON v.tipo_doc = t.td_tipo WHERE t.td_nc = ? AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL "
                                              "AND (v.status IS NULL OR v.status <> 'ANULADO')") +
                                   hasta("v.fecha_emision"),
                            QVariantList{verdadero} + v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 "
                                              "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo WHERE t.td_pago = 0 AND t.td_nd = ? "
                                              "AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')") +
                                   hasta("v.fecha_emision"),
                            QVariantList{verdadero} + v);
}

// The raw floor of the summary at a cut-off: the documents open at it in the listing's order and
// their figures.
void suelo_corte(Conexion& c, const QDate& despues) {
    banco::leer_filas_suelo(c, columnas_resumen(c) + kDocumentosResumen + QStringLiteral(" AND ") + abierto_al_corte(false, false) +
                                   QStringLiteral(" ORDER BY a.fecha_vence, a.numero, a.tipo_doc"),
                            QVariantList(7, despues));
    suelo_cifras(c, despues);
}

// The raw floor of the summary by client: the documents open at the cut-off in the clients' order
// with whether each is its client's own, the clients' advances and the receipts in cash accounts
// set against them, and the documents' figures.
void suelo_por_cliente(Conexion& c, const QDate& despues) {
    const QVariantList v(16, despues);
    banco::leer_filas_suelo(c, columnas_resumen(c) + QStringLiteral(", c.codcli AS cliente, CASE WHEN ") + abierto_al_corte(true, true) +
                                   QStringLiteral(" THEN 1 ELSE 0 END AS del_cliente") + kDocumentosResumen + QStringLiteral(" AND ") +
                                   abierto_al_corte(true, false) +
                                   QStringLiteral(" ORDER BY c.razonsocial, a.tipo, a.codcli, a.fecha_vence, a.numero, a.tipo_doc"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo, e.codcli, r.monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo, e.codcli, r.monto FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                              "INNER JOIN cuentas_bancarias b ON b.codigo = e.banco WHERE b.caja <> 0"));
    suelo_cifras(c, despues);
}

// The raw floor of the projection by days overdue: the pending documents in the clients' order
// and every figure whatever its date.
void suelo_dias(Conexion& c) {
    banco::leer_filas_suelo(c, columnas_resumen(c) + kDocumentosResumen + QStringLiteral(" AND a.status = 'PENDIENTE' ORDER BY c.razonsocial, "
                                                                                         "a.tipo, a.codcli, a.fecha_vence") +
                                   (c.es_sqlite() ? QString() : QStringLiteral(", a.numero, a.tipo_doc")));
    suelo_cifras(c, std::nullopt);
}

// The former floor of the summaries: the sales documents and clients they look at, and the
// collections, notes, IGTF and municipal tax of those documents, their values read as the
// driver types them (up to the day after the cut-off when there is one), in the report's order
// and the figures summed by document.
void suelo_resumen(Conexion& c, const std::optional<QDate>& despues, bool clientes, const QString& orden) {
    const QVariantList v = despues ? QVariantList{*despues} : QVariantList{};
    const auto hasta = [&](const char* columna) { return despues ? QStringLiteral(" AND %1 < ?").arg(QLatin1String(columna)) : QString(); };
    const auto leer = [&](const QString& sql, const QVariantList& valores = {}) { banco::leer_filas_suelo(c, sql, valores); };
    leer(QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, k.razonsocial, a.fecha_emision, a.fecha_vence, "
                        "a.total, a.total_islr, a.tiva, a.porc_ret_iva, a.fecha_iva, a.fecha_islr, a.status FROM encventa a "
                        "INNER JOIN clientes k ON k.tipo = a.tipo AND k.codigo = a.codcli WHERE 1 = 1") +
             hasta("a.fecha_emision") + QStringLiteral(" ORDER BY ") + orden,
         v);
    leer(QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                        "WHERE 1 = 1") +
             hasta("e.fecha") + QStringLiteral(" GROUP BY r.tipo_doc, r.numero"),
         v);
    leer(QStringLiteral("SELECT tipo_doca, numeroa, total, tiva FROM encventa WHERE tipo_doca IS NOT NULL") + hasta("fecha_emision"), v);
    leer(QStringLiteral("SELECT fi_td, fi_nro, SUM(fi_adic) FROM factura_igtf GROUP BY fi_td, fi_nro"));
    leer(QStringLiteral("SELECT imp_td, imp_nro, SUM(imp_base) FROM imp_mun WHERE 1 = 1") + hasta("imp_fecha") +
             QStringLiteral(" GROUP BY imp_td, imp_nro"),
         v);
    if (clientes) {
        leer(QStringLiteral("SELECT tipo, codigo, codcli, razonsocial FROM clientes"));
        leer(QStringLiteral("SELECT e.tipo, e.codcli, r.monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov"));
        leer(QStringLiteral("SELECT e.tipo, e.codcli, r.monto FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                            "INNER JOIN cuentas_bancarias b ON b.codigo = e.banco WHERE b.caja <> 0"));
    }
}

// The credit notes net of their withholdings and of the municipal tax withheld on them (with
// `debito` the debit notes' net too), as the collections' figures read them.
void suelo_notas(Conexion& c, bool debito) {
    const QVariant verdadero = sesion().dialecto_verdadero;
    banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total, v.total_islr, v.total_islr2, v.tiva, v.porc_ret_iva, "
                                              "m.municipal FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo LEFT JOIN "
                                              "(SELECT imp_td, imp_nro, SUM(imp_base * imp_porc / 100 - imp_stndo) AS municipal FROM imp_mun "
                                              "GROUP BY imp_td, imp_nro) m ON m.imp_td = v.tipo_doc AND m.imp_nro = v.numero WHERE t.td_nc = ? "
                                              "AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')"),
                            {verdadero});
    if (debito)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 "
                                                  "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo WHERE t.td_pago = 0 AND t.td_nd = ? "
                                                  "AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')"),
                                {verdadero});
}

// The raw floor of the analysis projection by seller: the sellers of the documents with their first
// document of each type, the documents up to the cut-off still owing with their collections summed
// (the dates, the net and the sum read as the analysis reads them) by type and number, the credit
// notes and the sellers' names.
void suelo_analisis(Conexion& c, const QDate& despues) {
    const QString retenciones = QStringLiteral("(COALESCE(a.total_islr, 0) + COALESCE(a.total_islr2, 0) + COALESCE(a.porc_ret_iva, 0) / 100 * "
                                               "COALESCE(a.tiva, 0))");
    const QString tablas = QStringLiteral(
        " FROM encventa a INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo INNER JOIN clientes k ON a.tipo = k.tipo AND a.codcli = k.codigo "
        "LEFT JOIN (SELECT tipo_doc, numero, SUM(COALESCE(monto, 0)) AS pagos FROM ren_cxc GROUP BY tipo_doc, numero) p "
        "ON p.tipo_doc = a.tipo_doc AND p.numero = a.numero WHERE (a.status IS NULL OR a.status <> 'ANULADO') AND COALESCE(b.td_nc, 0) = 0 "
        "AND b.td_pago <> 0 AND (a.total - ((COALESCE(a.total_islr, 0) + COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0)) + p.pagos) "
        "<> 0 OR p.pagos IS NULL)");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.vendedor, a.tipo_doc, MIN(a.numero) AS primero") + tablas +
                                   QStringLiteral(" GROUP BY a.vendedor, a.tipo_doc ORDER BY a.tipo_doc, primero"));
    const QString fechas = c.es_mysql() ? leida(c, QStringLiteral("DATE(a.fecha_emision)"), "fecha_emision") + QStringLiteral(", ") +
                                              leida(c, QStringLiteral("DATE(a.fecha_vence)"), "fecha_vence")
                                        : QStringLiteral("a.fecha_emision, a.fecha_vence");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.vendedor, a.tipo_doc, a.numero, %1, a.tipo, a.codcli, a.vendedor, a.cobrador, k.cod_zona, "
                                              "%2, %3")
                                       .arg(fechas, leida(c, QStringLiteral("a.total - ") + retenciones, "mtotal"),
                                            leida(c, QStringLiteral("p.pagos"), "pagos")) +
                                   tablas + QStringLiteral(" AND a.fecha_emision < ? ORDER BY a.tipo_doc, a.numero"),
                            {despues});
    suelo_notas(c, false);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador"));
}

// The former floor of the analysis projection: the documents up to the cut-off with their clients
// and types, the collections summed by document joined to them, the sellers they name, the credit
// notes, the municipal tax and the sellers' names, their values read as the driver types them.
void suelo_analisis_anterior(Conexion& c, const QDate& despues) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT DISTINCT a.vendedor FROM encventa a INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo "
                                              "INNER JOIN clientes k ON a.tipo = k.tipo AND a.codcli = k.codigo"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.vendedor, a.tipo_doc, a.numero, a.fecha_emision, a.fecha_vence, a.total, a.total_islr, "
                                              "a.total_islr2, a.porc_ret_iva, a.tiva, a.status, b.td_nc, b.td_pago, p.pagos FROM encventa a "
                                              "INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo INNER JOIN clientes k ON a.tipo = k.tipo "
                                              "AND a.codcli = k.codigo LEFT JOIN (SELECT tipo_doc, numero, SUM(monto) AS pagos FROM ren_cxc "
                                              "GROUP BY tipo_doc, numero) p ON p.tipo_doc = a.tipo_doc AND p.numero = a.numero "
                                              "WHERE a.fecha_emision < ?"),
                            {despues});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT tipo_doca, numeroa, tipo_doc, numero, total, total_islr, total_islr2, tiva, porc_ret_iva, "
                                              "status FROM encventa WHERE tipo_doca IS NOT NULL"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT imp_td, imp_nro, imp_base, imp_porc, imp_stndo FROM imp_mun"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador"));
}

// The raw floor of the batch-collection list: the seller's pending documents with their clients
// and their net (the dates read as dates, as the list reads them), the collections summed by
// document and the credit and debit notes.
void suelo_cobro_lote(Conexion& c, int vendedor) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT %1, a.tipo_doc, a.numero, k.razonsocial, COALESCE(a.total, 0) - (COALESCE(a.total_islr, 0) + "
                                              "COALESCE(a.total_islr2, 0)) - COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0) AS neto "
                                              "FROM encventa a INNER JOIN clientes k ON a.tipo = k.tipo AND a.codcli = k.codigo "
                                              "INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo WHERE a.status = 'PENDIENTE' AND b.td_pago <> 0 "
                                              "AND b.td_nc = 0 AND a.vendedor = ? ORDER BY a.numcontrol, a.tipo_doc, a.numero")
                                   .arg(c.es_mysql() ? QStringLiteral("DATE(a.fecha_emision), DATE(a.fecha_vence)")
                                                     : QStringLiteral("a.fecha_emision, a.fecha_vence")),
                            {vendedor});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r "
                                              "ON r.id_mov = e.id_mov WHERE r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL "
                                              "GROUP BY r.tipo_doc, r.numero"));
    suelo_notas(c, true);
}

// The former floor of the batch-collection list: the seller's pending documents with their clients
// and withholdings, the collection lines with their receipts, the credit and debit notes and the
// municipal tax withheld on them.
void suelo_cobro_lote_anterior(Conexion& c, int vendedor) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, a.fecha_vence, k.razonsocial, a.total, a.total_islr, "
                                              "a.total_islr2, a.porc_ret_iva, a.tiva, b.td_pago, b.td_nc FROM encventa a INNER JOIN clientes k "
                                              "ON k.tipo = a.tipo AND k.codigo = a.codcli INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo "
                                              "WHERE a.vendedor = ? AND a.status = 'PENDIENTE' ORDER BY a.numcontrol, a.tipo_doc, a.numero"),
                            {vendedor});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.monto, r.cc_mov FROM enc_cxc e INNER JOIN ren_cxc r "
                                              "ON r.id_mov = e.id_mov"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT tipo_doca, numeroa, tipo_doc, numero, total, total_islr, total_islr2, tiva, porc_ret_iva, "
                                              "status FROM encventa WHERE tipo_doca IS NOT NULL"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT imp_td, imp_nro, imp_base, imp_porc, imp_stndo FROM imp_mun"));
}

void medir(Conexion& c, const char* nombre, int documentos, int clientes) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 documentos de %2 clientes").arg(documentos).arg(clientes)),
                    banco::medir_ms([&] { cargar(c, documentos, clientes); }));
    banco::refrescar_estadisticas(c, {"encventa", "enc_cxc", "ren_cxc", "clientes"});
    FiltrosCxc f;
    f.hasta = QDate(2025, 11, 30);
    f.simbolo = QStringLiteral("Bs.");
    f.hoy = kCorte;
    Hoja h;
    const QDate despues = f.hasta->addDays(1);
    const auto anterior = [&](const std::function<void()>& suelo) { banco::imprimir(nombre, kSueloAnterior, banco::medir_ms(suelo)); };
    banco::imprimir(nombre, "resumen al corte", banco::medir_ms([&] { resumen_cxc_documentos(c, h, f); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1.corte%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_corte(c, despues); }));
    anterior([&] { suelo_resumen(c, despues, false, QStringLiteral("a.fecha_vence, a.numero, a.tipo_doc")); });
    banco::imprimir(nombre, "resumen agrupado por cliente", banco::medir_ms([&] { resumen_cxc_por_cliente(c, h, f); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1.cliente%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_por_cliente(c, despues); }));
    anterior([&] { suelo_resumen(c, despues, true, QStringLiteral("k.razonsocial, a.tipo, a.codcli, a.fecha_vence, a.numero, a.tipo_doc")); });
    banco::imprimir(nombre, "proyección por días vencidos", banco::medir_ms([&] { proyeccion_cxc(c, h, f); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1.dias%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_dias(c); }));
    anterior([&] {
        suelo_resumen(c, std::nullopt, false,
                      QStringLiteral("k.razonsocial, a.tipo, a.codcli, a.fecha_vence") +
                          (c.es_sqlite() ? QString() : QStringLiteral(", a.numero, a.tipo_doc")));
    });
    OpcionesAnalisisCxc a;
    a.agrupar = PorVendedor;
    a.hasta = f.hasta;
    a.valor = 40;
    banco::imprimir(nombre, "análisis: proyección por vendedor", banco::medir_ms([&] { proyeccion_analisis_cxc(c, h, a); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1.vendedor%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_analisis(c, despues); }));
    anterior([&] { suelo_analisis_anterior(c, despues); });
    FiltrosCobroLote l;
    l.vendedor = 1;
    size_t listados = 0;
    banco::imprimir(nombre, "lista de cobranza en lotes", banco::medir_ms([&] { listados = documentos_cobro_lote(c, l).size(); }));
    std::printf("%-8s   %zu documentos\n", nombre, listados);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_cobro_lote(c, l.vendedor); }));
    anterior([&] { suelo_cobro_lote_anterior(c, l.vendedor); });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? std::max(30, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    const int clientes = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 2000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int n : {std::max(30, documentos / 10), documentos})
        banco::en_cada_base(conexion(), QStringLiteral("reportes_cxc"),
                            [&](const char* nombre) { medir(conexion(), nombre, n, std::max(1, n == documentos ? clientes : clientes / 10)); });
    instalar_interfaz(nullptr);
    return 0;
}
