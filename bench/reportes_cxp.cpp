// Payables reports over many purchase documents: the summary at a cut-off date (listing with its
// payment section, grouped by supplier, projected by due date), the payment schedule and a
// payment order.
//   bench_reportes_cxp [documents] [suppliers]   (default 100000 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each sheet to FOLDER/BACKEND.cxp_REPORTSIZE.txt.
#include "banco.h"
#include "volcado.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/pagos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/cxc_cxp/agenda_pagos.h"
#include "reports/cxc_cxp/orden_pago.h"
#include "reports/cxc_cxp/resumen_cxp.h"
#include "schema/actualizacion.h"
#include "schema/columnas_ampliadas.h"
#include "schema/crear_empresa.h"
#include "schema/traduccion_sqlite.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kInicio(2025, 1, 1), kCorte(2025, 12, 31);
const char* const kSueloAnterior = "    suelo anterior: otras filas, valores tipados por el controlador";

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString codprov(int p) { return QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0')); }

void cargar(Conexion& c, int documentos, int proveedores) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('B1', 'Banco', 0)"));
    {
        banco::Lote p(c, QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES "), 4);
        for (int i = 1; i <= proveedores; ++i) p.agregar({codprov(i), QStringLiteral("J"), QString::number(i), QStringLiteral("Proveedor %1").arg(i)});
    }
    banco::Lote d(c, QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, "
                                    "fecha_vence, subtotal, total, tiva, status, porc_ret_iva, fecha_iva, total_islr, porc_ret_islr, "
                                    "ret_stndo, fecha_islr2, dolar, tipo_doca, numeroa) VALUES "),
                  21);
    banco::Lote e(c, QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                    "concepto, anticipo) VALUES "),
                  10);
    banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, fecha, cc_mov, monto, descripcion) VALUES "), 8);
    int mov = 0;
    for (int i = 1; i <= documentos; ++i) {
        const QString prov = codprov(1 + i % proveedores);
        const QDate dia = kInicio.addDays((i * 364LL) / (documentos + 1));
        const bool nota = i % 25 == 0;
        const QString tipo = nota ? QStringLiteral("DC") : QStringLiteral("FC");
        const QString numero = QString::number(i);
        const double total = nota ? -50.0 : 1160.0;
        // a third paid in full (cancelled), a third in part, the rest pending
        const int clase = i % 3;
        d.agregar({tipo, numero, prov, QStringLiteral("J"), prov.mid(1), dia, dia, dia.addDays(30), 1000, total, nota ? 0.0 : 160.0,
                   clase == 0 && !nota ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE"), 75, dia.addDays(5), 1000, 2, 0, dia, 0,
                   nota ? QStringLiteral("FC") : tipo, nota ? QString::number(i - 1) : numero});
        if (nota || clase == 2) continue;
        ++mov;
        e.agregar({mov, prov, QStringLiteral("B1"), dia.addDays(clase == 0 ? 10 : 20), QStringLiteral("Proveedor"), QStringLiteral("CH"),
                   QString::number(mov), QStringLiteral("ACTIVO"), QStringLiteral("Pago"), 0});
        r.agregar({mov, tipo, numero, prov, dia.addDays(clase == 0 ? 10 : 20), QString(), clase == 0 ? 1020.0 : 400.0,
                   QStringLiteral("Pago")});
    }
    // odd documents, five sets of them the first supplier's (the payment order's): ties of declaration
    // and due date, annulled documents and credit notes in both letter cases, a credit note
    // without an amount, Null and negative totals, payments of Null, negative and inexact amounts
    // (one without a date), municipal tax and IGTF of inexact amounts, a type in small letters
    for (int j = 1; j <= 40; ++j) {
        const QString prov = codprov(1 + (j % 8 == 1 ? 0 : j) % proveedores);
        const QDate dia = kInicio.addDays(7 * j % 360);
        const auto doc = [&](const QString& tipo, const QString& numero, const QVariant& total, const QString& status,
                             const QString& tipo_a, const QString& numero_a) {
            d.agregar({tipo, numero, prov, QStringLiteral("J"), prov.mid(1), dia, dia, dia.addDays(30), 1000, total, 16.5, status, 75,
                       dia.addDays(j % 2 ? 5 : 400), 100.5, 2, 0, dia, 0, tipo_a, numero_a});
        };
        const QString n = QStringLiteral("X%1-").arg(j);
        const QString estado = j % 2 ? QStringLiteral("ANULADO") : QStringLiteral("anulado");
        doc(QStringLiteral("FC"), n + QLatin1Char('1'), 1160.1, QStringLiteral("PENDIENTE"), QStringLiteral("FC"), n + QLatin1Char('1'));
        doc(QStringLiteral("FC"), n + QLatin1Char('2'), 77.7, QStringLiteral("PENDIENTE"), QStringLiteral("FC"), n + QLatin1Char('2'));
        doc(QStringLiteral("FC"), n + QLatin1Char('3'), 555.5, estado, QStringLiteral("FC"), n + QLatin1Char('3'));
        doc(QStringLiteral("DC"), n + QLatin1Char('4'), -10.1, estado, QStringLiteral("FC"), n + QLatin1Char('1'));
        doc(QStringLiteral("DC"), n + QLatin1Char('5'), j % 4 == 1 ? QVariant() : QVariant(-0.7), QStringLiteral("PENDIENTE"), QStringLiteral("FC"),
            n + QLatin1Char('1'));
        doc(QStringLiteral("FC"), n + QLatin1Char('6'), j % 3 == 0 ? QVariant() : QVariant(-300.0), QStringLiteral("PENDIENTE"), QStringLiteral("FC"),
            n + QLatin1Char('6'));
        doc(QStringLiteral("FC"), n + QLatin1Char('7'), 0.1 + 0.2, QStringLiteral("CANCELADO"), QStringLiteral("FC"), n + QLatin1Char('7'));
        doc(QStringLiteral("fc"), n + QLatin1Char('8'), 250.25, QStringLiteral("PENDIENTE"), QStringLiteral("fc"), n + QLatin1Char('8'));
        const std::pair<QString, QVariant> pagos[] = {{n + QLatin1Char('1'), QVariant()}, {n + QLatin1Char('1'), -75.5},
                                                      {n + QLatin1Char('1'), 0.1},        {n + QLatin1Char('1'), 0.7},
                                                      {n + QLatin1Char('1'), 0.2},        {n + QLatin1Char('7'), 0.1},
                                                      {n + QLatin1Char('2'), 7.7},        {n + QLatin1Char('8'), 50.5}};
        int k = 0;
        for (const auto& [numero, monto] : pagos) {
            ++mov;
            ++k;
            // a payment without a date, one after the cut-off
            const QVariant fecha = k == 7 && j % 2 ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(dia.addDays(k == 6 ? 400 : 3 * k));
            e.agregar({mov, prov, QStringLiteral("B1"), fecha, QStringLiteral("Proveedor"), QStringLiteral("CH"), QString::number(mov),
                       QStringLiteral("ACTIVO"), QStringLiteral("Pago"), 0});
            r.agregar({mov, QStringLiteral("FC"), numero, prov, dia, QString(), monto, QStringLiteral("Pago")});
        }
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro_fc, imp_codprov, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base) "
                                  "VALUES ('FC', ?, ?, 1.5, 0, 'M', ?, 77.77), ('FC', ?, ?, 1, 0.01, 'N', ?, 10.1)"),
                   {n + QLatin1Char('1'), prov, dia.addDays(3), n + QLatin1Char('2'), prov, dia.addDays(400)});
        c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic) VALUES "
                                  "('FC', ?, ?, 0, 10, 3, 0.3), ('FC', ?, ?, 0, 10, 3, 0.1)"),
                   {n + QLatin1Char('1'), prov, n + QLatin1Char('1'), prov});
    }
    d.vaciar();
    e.vaciar();
    r.vaciar();
    // the customers' receipts of the company, about one for every three documents: a few of them
    // refund a purchase credit note (`tipo_dnc`, `nro_nc`), which the notes' figures add; two
    // receipts of several lines of inexact and Null amounts refund the same note (some of them the
    // first supplier's), and the first supplier's pending and annulled odd notes are refunded too
    banco::Lote ec(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, status, anticipo, tipo_dnc, nro_nc) VALUES "), 8);
    banco::Lote rc(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, descripcion) VALUES "), 6);
    const int recibos = std::max(30, documentos * 3 / 10);
    const QVariant sin_nota = QVariant(QMetaType(QMetaType::QString));
    for (int k = 1; k <= recibos + 80; ++k) {
        const QDate dia = kInicio.addDays(k % 360);
        QVariant tipo_nc = sin_nota, nro_nc = sin_nota;
        if (k > recibos) {
            // the first supplier's notes of the odd documents: pending and annulled ones
            const int j = 1 + 8 * ((k - recibos - 1) % 5);
            tipo_nc = QStringLiteral("DC");
            nro_nc = QStringLiteral("X%1-%2").arg(j).arg(k % 2 ? 5 : 4);
        } else if (k % 997 <= 1 && k > 1) {
            tipo_nc = QStringLiteral("DC");
            nro_nc = QString::number(k / 997 % 2 ? 25 * (k / 997) : 1000 * (k / 997));
        }
        ec.agregar({k, QStringLiteral("V"), QString::number(1 + k % 500), dia, QStringLiteral("ACTIVO"), 0, tipo_nc, nro_nc});
        const bool refunds = !tipo_nc.isNull();
        const int lineas = refunds ? 3 : 1 + k % 2;
        for (int l = 0; l < lineas; ++l) {
            const QVariant monto = refunds ? (l == 2 && k % 3 == 0 ? QVariant() : QVariant(l == 0 ? 0.1 : l == 1 ? 0.2 + k % 5 : 0.7))
                                           : QVariant(100.0 + (k % 7) * 0.1);
            rc.agregar({k, QStringLiteral("FV"), k, dia, monto, QStringLiteral("Cobro")});
        }
    }
    ec.vaciar();
    rc.vaciar();
    t.confirmar();
}

// The former floor of the summaries: the purchase documents and suppliers they look at, and the
// payments, credit notes, IGTF and municipal tax of those documents, read as bare SELECTs whose
// values the driver types (up to the day after the cut-off when there is one). With `orden` the
// documents come in the report's order and the payments (with the newest one's date), IGTF and
// municipal tax summed by document (without it: unordered and ungrouped).
void suelo_resumen(Conexion& c, const std::optional<QDate>& despues, const QString& orden = {}) {
    const QVariantList v = despues ? QVariantList{*despues} : QVariantList{};
    const auto hasta = [&](const char* columna) { return despues ? QStringLiteral(" AND %1 < ?").arg(QLatin1String(columna)) : QString(); };
    const bool agrupar = !orden.isEmpty();
    const auto grupo = [&](const char* columnas) { return agrupar ? QStringLiteral(" GROUP BY ") + QLatin1String(columnas) : QString(); };
    // the floor reads each value, as the report does; the old floor steps through the rows
    const banco::LectorSuelo leer{c, agrupar};
    leer(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, p.nombre, a.fecha_emision, a.fecha_vence, a.total, "
                        "a.tiva, a.porc_ret_iva, a.fecha_iva, a.status FROM enccompra a INNER JOIN proveedor p "
                        "ON p.codprov = a.codprov WHERE 1 = 1") +
             hasta("a.fecha_emision") + (agrupar ? QStringLiteral(" ORDER BY ") + orden : QString()),
         v);
    if (agrupar)
        leer(QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, SUM(r.monto), MAX(e.fecha) FROM enc_cxp e "
                            "INNER JOIN ren_cxp r ON r.id_mov = e.id_mov GROUP BY r.tipo_doc, r.numero, r.codprov"));
    else
        leer(QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, r.monto, e.fecha FROM enc_cxp e INNER JOIN ren_cxp r "
                            "ON r.id_mov = e.id_mov WHERE 1 = 1") +
                 hasta("e.fecha"),
             v);
    leer(QStringLiteral("SELECT tipo_doca, numeroa, codprov, total FROM enccompra WHERE tipo_doca IS NOT NULL") +
             hasta("fecha_declaracion"),
         v);
    if (agrupar)
        leer(QStringLiteral("SELECT e.tipo_dnc, e.nro_nc, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                            "WHERE e.tipo_dnc IS NOT NULL GROUP BY e.tipo_dnc, e.nro_nc"));
    leer(QStringLiteral("SELECT fi_td, fi_doc, fi_cpr, %1 FROM factura_igtf")
             .arg(agrupar ? QStringLiteral("SUM(fi_adic)") : QStringLiteral("fi_adic")) +
             grupo("fi_td, fi_doc, fi_cpr"));
    leer(QStringLiteral("SELECT imp_td, imp_nro_fc, imp_codprov, %1 FROM imp_mun WHERE 1 = 1")
                 .arg(agrupar ? QStringLiteral("SUM(imp_base)") : QStringLiteral("imp_base")) +
             hasta("imp_fecha") + grupo("imp_td, imp_nro_fc, imp_codprov"),
         v);
}

// A column of a floor read as the summaries read it: on MariaDB the server's text of the value.
QString leida(const Conexion& c, const QString& expresion, const char* nombre) {
    return columna_leida(expresion, QLatin1String(nombre), c.es_mysql());
}

// The document columns of the summaries, their dates and amounts read as the summaries read them.
QString columnas_cxp(const Conexion& c) {
    QStringList fechas;
    for (const char* n : {"fecha_emision", "fecha_vence", "fecha_declaracion", "fecha_iva", "fecha_islr"})
        fechas << leida(c, QStringLiteral("a.") + QLatin1String(n), n);
    const QString iva = iva_retenible_compra_sql(QStringLiteral("a."));
    return QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, ") + fechas.join(QStringLiteral(", ")) +
           QStringLiteral(", c.nombre AS razonsocial, c.codprov, ") +
           QStringList{leida(c, QStringLiteral("a.total * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)"), "total"),
                       leida(c, QStringLiteral("((a.porc_ret_islr / 100 * a.total_islr) + (a.porc_ret_islr2 / 100 * a.total_islr2) + "
                                               "(a.porc_ret_iva / 100 * %1) - (a.ret_stndo + a.ret_stndo2))")
                                    .arg(iva),
                             "ret"),
                       leida(c, QStringLiteral("(a.porc_ret_islr / 100 * a.total_islr) - a.ret_stndo"), "ret_islr"),
                       leida(c, QStringLiteral("(a.porc_ret_islr2 / 100 * a.total_islr2) - a.ret_stndo2"), "ret_islr2"),
                       leida(c, QStringLiteral("(a.porc_ret_iva / 100 * %1)").arg(iva), "ret_iva")}
               .join(QStringLiteral(", ")) +
           QLatin1Char(' ');
}

const QString kTablasCxp = QStringLiteral(
    "FROM proveedor c INNER JOIN enccompra a ON a.codprov = c.codprov INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo ");
const QString kTiposAPagar = QStringLiteral("b.td_pago <> 0 AND COALESCE(b.td_nc, 0) = 0");
// The documents a payment dated on or after the bound day names.
const QString kPagadosDespues = QStringLiteral(
    "INNER JOIN (SELECT DISTINCT r.tipo_doc, r.numero, r.codprov FROM ren_cxp r INNER JOIN enc_cxp d ON d.id_mov = r.id_mov "
    "WHERE d.fecha >= ? AND r.tipo_doc IS NOT NULL AND r.tipo_doc <> '') x ON x.tipo_doc = a.tipo_doc AND x.numero = a.numero "
    "AND x.codprov = a.codprov ");

// The figures the summaries set against each document, as they read them (sums and dates as text
// on MariaDB, the groups unordered there): the payments (up to the day after `limite`; with
// `ultimo` in one pass with the newest payment's date), the municipal tax (up to the day after
// `corte`), the IGTF, and the credit notes (declared by the cut-off) with their withholdings and
// the money returned for each.
void suelo_cifras_cxp(Conexion& c, const std::optional<QDate>& corte, const std::optional<QDate>& limite, bool ultimo) {
    const auto suma = [&](const QString& expresion) { return leida(c, QStringLiteral("SUM(%1)").arg(expresion), "v"); };
    const QString sin_orden = c.es_mysql() ? QStringLiteral(" ORDER BY NULL") : QString();
    const QString pagos = QStringLiteral(" FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE 1 = 1");
    const QString grupo_pagos = QStringLiteral(" GROUP BY r.tipo_doc, r.numero, r.codprov") + sin_orden;
    if (!ultimo)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, ") + suma(QStringLiteral("r.monto")) + pagos +
                                       (limite ? QStringLiteral(" AND e.fecha < ?") : QString()) + grupo_pagos,
                                limite ? QVariantList{limite->addDays(1)} : QVariantList{});
    else
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, ") +
                                       suma(limite ? QStringLiteral("CASE WHEN e.fecha < ? THEN r.monto END") : QStringLiteral("r.monto")) +
                                       QStringLiteral(", ") + leida(c, QStringLiteral("MAX(e.fecha)"), "u") + pagos + grupo_pagos,
                                limite ? QVariantList{limite->addDays(1)} : QVariantList{});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT imp_td, imp_nro_fc, imp_codprov, ") + suma(QStringLiteral("imp_base * imp_porc / 100 - imp_stndo")) +
                                   QStringLiteral(" FROM imp_mun WHERE imp_codprov IS NOT NULL AND imp_codprov <> ''") +
                                   (corte ? QStringLiteral(" AND imp_fecha < ?") : QString()) +
                                   QStringLiteral(" GROUP BY imp_td, imp_nro_fc, imp_codprov") + sin_orden,
                            corte ? QVariantList{corte->addDays(1)} : QVariantList{});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT fi_td, fi_doc, fi_cpr, ") + suma(QStringLiteral("fi_adic")) +
                                   QStringLiteral(" FROM factura_igtf WHERE fi_cpr IS NOT NULL AND fi_cpr <> '' GROUP BY fi_td, fi_doc, fi_cpr") +
                                   sin_orden);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.tipo_doca, a.numeroa, a.codprov, ") +
                                   QStringList{leida(c, QStringLiteral("a.total"), "total"),
                                               leida(c, QStringLiteral("a.total_islr * a.porc_ret_islr / 100"), "islr"),
                                               leida(c, QStringLiteral("a.tiva * a.porc_ret_iva / 100"), "iva"),
                                               leida(c, QStringLiteral("(SELECT SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                                                       "WHERE e.tipo_dnc = a.tipo_doc AND e.nro_nc = a.numero)"),
                                                     "devuelto")}
                                       .join(QStringLiteral(", ")) +
                                   QStringLiteral(" FROM enccompra a INNER JOIN tipo_doc t ON a.tipo_doc = t.td_tipo WHERE t.td_nc <> 0 "
                                                  "AND (a.status IS NULL OR a.status <> 'ANULADO')") +
                                   (corte ? QStringLiteral(" AND a.fecha_declaracion < ?") : QString()),
                            corte ? QVariantList{corte->addDays(1)} : QVariantList{});
}

// The raw floor of the summary at a cut-off with later payments: the cancelled documents declared
// by the cut-off that a later payment names and the pending ones, in the listing's order, and
// their figures.
void suelo_corte(Conexion& c, const QDate& corte) {
    const QDate despues = corte.addDays(1);
    banco::leer_filas_suelo(c, columnas_cxp(c) + kTablasCxp + kPagadosDespues + QStringLiteral("WHERE a.status = 'CANCELADO' AND ") + kTiposAPagar +
                                   QStringLiteral(" AND a.fecha_declaracion < ? UNION ALL ") + columnas_cxp(c) + kTablasCxp +
                                   QStringLiteral("WHERE a.status = 'PENDIENTE' AND ") + kTiposAPagar +
                                   QStringLiteral(" AND a.fecha_declaracion < ? ORDER BY fecha_declaracion, tipo_doc, numero") +
                                   (c.es_sqlite() ? QString() : QStringLiteral(", codprov")),
                            {despues, despues, despues});
    suelo_cifras_cxp(c, corte, corte, true);
}

// The raw floor of the summary by supplier: the documents open at the cut-off by supplier, each
// with its supplier's key and whether it lists its supplier, and their figures.
void suelo_por_proveedor(Conexion& c, const QDate& corte) {
    const QDate despues = corte.addDays(1);
    const QString proveedor = QStringLiteral(", c.codprov AS prov_codprov, c.tipo AS prov_tipo, c.codigo AS prov_codigo, %1 AS listado ");
    banco::leer_filas_suelo(c, columnas_cxp(c) + proveedor.arg(QStringLiteral("CASE WHEN a.status = 'CANCELADO' THEN 1 ELSE 0 END")) +
                                   kTablasCxp + kPagadosDespues + QStringLiteral("WHERE ") + kTiposAPagar +
                                   QStringLiteral(" AND COALESCE(a.status, '') <> 'PENDIENTE' AND a.fecha_declaracion < ? UNION ALL ") +
                                   columnas_cxp(c) + proveedor.arg(QStringLiteral("1")) + kTablasCxp + QStringLiteral("WHERE ") + kTiposAPagar +
                                   QStringLiteral(" AND a.status = 'PENDIENTE' AND a.fecha_declaracion < ? ORDER BY razonsocial, prov_codprov, "
                                                  "fecha_declaracion, fecha_vence, tipo_doc, numero"),
                            {despues, despues, despues});
    suelo_cifras_cxp(c, corte, corte, true);
}

// The raw floor of the projection by due date: the documents not cancelled nor annulled by
// supplier and due date, and their figures whatever the payments' dates.
void suelo_proyeccion(Conexion& c, const QDate& corte) {
    banco::leer_filas_suelo(c, columnas_cxp(c) + kTablasCxp + QStringLiteral("WHERE ") + kTiposAPagar +
                                   QStringLiteral(" AND a.status <> 'CANCELADO' AND (a.status IS NULL OR a.status <> 'ANULADO') "
                                                  "ORDER BY c.codprov, a.fecha_vence, a.fecha_declaracion, ") +
                                   (c.es_sqlite() ? QStringLiteral("a.rowid") : QStringLiteral("a.tipo_doc, a.numero")));
    suelo_cifras_cxp(c, corte, std::nullopt, false);
}

// The raw floor of the payment schedule with the overdue section: every document's figures, and
// the documents owing by supplier and due date, overdue before the reference day and then due from
// it to the last day.
void suelo_agenda(Conexion& c, const QDate& referencia, const QDate& hasta) {
    suelo_cifras_cxp(c, std::nullopt, std::nullopt, false);
    const QString documentos = QStringLiteral(
        "SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, c.nombre AS razonsocial, a.fecha_vence, c.codprov, "
        "a.total * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END) AS total, (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END) AS factor, "
        "((a.porc_ret_islr / 100 * a.subtotal * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)) + (a.porc_ret_islr2 / 100 * a.subtotal * "
        "(CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)) + (a.porc_ret_iva / 100 * %1) - (a.ret_stndo + a.ret_stndo2)) "
        "AS ret FROM proveedor c INNER JOIN enccompra a ON a.codprov = c.codprov INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo "
        "WHERE b.td_pago <> 0 AND COALESCE(b.td_nc, 0) = 0 AND a.status <> 'CANCELADO' AND a.status <> 'ANULADO'")
                                     .arg(iva_retenible_compra_sql(QStringLiteral("a.")));
    const QString orden = QStringLiteral(" ORDER BY c.codprov, a.fecha_vence, ") +
                          (c.es_sqlite() ? QStringLiteral("a.rowid") : QStringLiteral("a.tipo_doc, a.numero"));
    banco::leer_filas_suelo(c, documentos + QStringLiteral(" AND a.fecha_vence < ?") + orden, {referencia});
    banco::leer_filas_suelo(c, documentos + QStringLiteral(" AND a.fecha_vence >= ? AND a.fecha_vence < ?") + orden,
                            {referencia, hasta.addDays(1)});
}

// The raw floor of a supplier's payment order (its time): the supplier, the order's number taken
// and the counter advanced in one unit of work (written back as it was after the timing, so the
// next run takes the same), the supplier's documents with the columns the open-document test and
// the sheet need, in the order's order, and its payments, credit notes, IGTF and municipal tax.
// With `escribir` false the counter is rewritten with its own value, as the old floor did: both
// back ends then write nothing (SQLite leaves a row rewritten alike untouched, MariaDB changes no
// row), so its commit writes and syncs nothing where the order's does.
double suelo_orden_pago(Conexion& c, const QString& codprov, bool escribir = true) {
    // the floor reads each value, as the order does; the old floor steps through the rows
    const banco::LectorSuelo leer{c, escribir};
    QVariant antes;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT compegr FROM cy_correlativos"));
        if (!rs.eof()) antes = rs.campo(0);
    }
    const double ms = banco::medir_ms([&] {
        leer(QStringLiteral("SELECT codprov, tipo, codigo, nombre, direccion, cta_ban FROM proveedor WHERE codprov = ?"), {codprov});
        {
            Transaccion t(c);
            leer(QStringLiteral("SELECT compegr FROM cy_correlativos") + (c.es_sqlite() ? QString() : QStringLiteral(" FOR UPDATE")));
            if (escribir)
                c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET compegr = ?"), {QStringLiteral("0")});
            else
                c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET compegr = compegr"));
            t.confirmar();
        }
        leer(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_emision, a.fecha_vence, a.fecha_declaracion, a.fecha_iva, "
                            "a.total, a.tiva, a.porc_ret_iva, a.total_islr, a.status FROM enccompra a "
                            "INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc WHERE a.codprov = ? "
                            "ORDER BY a.fecha_declaracion, a.fecha_vence"),
             {codprov});
        leer(QStringLiteral("SELECT r.tipo_doc, r.numero, r.monto, e.fecha FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                            "WHERE r.codprov = ?"),
             {codprov});
        leer(QStringLiteral("SELECT a.tipo_doca, a.numeroa, a.total, (SELECT SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r "
                            "ON r.id_mov = e.id_mov WHERE e.tipo_dnc = a.tipo_doc AND e.nro_nc = a.numero) FROM enccompra a "
                            "WHERE a.codprov = ? AND a.tipo_doca IS NOT NULL"),
             {codprov});
        leer(QStringLiteral("SELECT fi_td, fi_doc, fi_adic FROM factura_igtf WHERE fi_cpr = ?"), {codprov});
        leer(QStringLiteral("SELECT imp_td, imp_nro_fc, imp_base FROM imp_mun WHERE imp_codprov = ?"), {codprov});
    });
    if (escribir) c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET compegr = ?"), {antes});
    return ms;
}

void medir(Conexion& c, const char* nombre, int documentos, int proveedores, bool sin_indice) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 documentos de %2 proveedores").arg(documentos).arg(proveedores)),
                    banco::medir_ms([&] { cargar(c, documentos, proveedores); }));
    banco::refrescar_estadisticas(c, {"enccompra", "enc_cxp", "ren_cxp", "proveedor", "enc_cxc", "ren_cxc"});
    FiltrosCxp f;
    f.hasta = QDate(2025, 11, 30);
    f.solo_pendientes = false;
    f.simbolo = QStringLiteral("Bs.");
    f.hoy = kCorte;
    Hoja h;
    const QDate despues = f.hasta->addDays(1);
    banco::imprimir(nombre, "resumen al corte con pagos posteriores", banco::medir_ms([&] { generar_resumen_cxp(c, h, f); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1.cxp_corte%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_corte(c, *f.hasta); }));
    banco::imprimir(nombre, kSueloAnterior, banco::medir_ms([&] {
                        suelo_resumen(c, despues,
                                      QStringLiteral("a.fecha_declaracion, a.tipo_doc, a.numero") +
                                          (c.es_sqlite() ? QString() : QStringLiteral(", a.codprov")));
                    }));
    f.agrupado = true;
    banco::imprimir(nombre, "resumen agrupado por proveedor", banco::medir_ms([&] { generar_resumen_cxp(c, h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.cxp_proveedor%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_por_proveedor(c, *f.hasta); }));
    banco::imprimir(nombre, kSueloAnterior, banco::medir_ms([&] {
                        suelo_resumen(c, despues, QStringLiteral("p.nombre, a.codprov, a.fecha_declaracion, a.fecha_vence, a.tipo_doc, a.numero"));
                    }));
    f.agrupado = false;
    f.proyeccion = true;
    f.solo_pendientes = true;
    banco::imprimir(nombre, "proyección por vencimiento", banco::medir_ms([&] { generar_resumen_cxp(c, h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.cxp_vencimiento%2").arg(QLatin1String(nombre)).arg(documentos));
    // tied documents in the report's order: as written on SQLite, by type and number on MariaDB
    const QString empates = c.es_sqlite() ? QStringLiteral(", a.rowid") : QStringLiteral(", a.tipo_doc, a.numero");
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_proyeccion(c, *f.hasta); }));
    banco::imprimir(nombre, kSueloAnterior, banco::medir_ms([&] {
                        suelo_resumen(c, despues, QStringLiteral("a.codprov, a.fecha_vence, a.fecha_declaracion") + empates);
                    }));
    OpcionesAgendaPagos a;
    a.desde = QDate(2025, 11, 1);
    a.hasta = kCorte;
    a.vencidas = true;
    a.hoy = kCorte;
    banco::imprimir(nombre, "agenda de pagos con vencidas", banco::medir_ms([&] { generar_agenda_pagos(c, h, a); }));
    banco::volcar_hoja(h, QStringLiteral("%1.cxp_agenda%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_agenda(c, a.referencia(), *a.hasta); }));
    banco::imprimir(nombre, kSueloAnterior, banco::medir_ms([&] { suelo_resumen(c, a.hasta->addDays(1), QStringLiteral("a.codprov, a.fecha_vence") + empates); }));
    FiltrosCxp o;
    o.codprov = codprov(1);
    o.hasta = f.hasta;
    o.hoy = kCorte;
    banco::vaciar_registro(c);
    banco::imprimir(nombre, "orden de pago de un proveedor", banco::medir_ms([&] { generar_orden_pago(c, h, o); }));
    banco::volcar_hoja(h, QStringLiteral("%1.cxp_orden%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::vaciar_registro(c);
    banco::imprimir_suelo(nombre, suelo_orden_pago(c, o.codprov));
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        banco::vaciar_registro(c);
        return suelo_orden_pago(c, o.codprov);
    });
    banco::vaciar_registro(c);
    banco::imprimir(nombre, "    suelo anterior: el número sin escribir", suelo_orden_pago(c, o.codprov, false));
    banco::imprimir(nombre, "    suelo anterior: solo documentos y pagos, sin el número", banco::medir_ms([&] {
                        banco::leer_filas(c, QStringLiteral("SELECT tipo_doc, numero, fecha_emision, fecha_vence, total FROM enccompra "
                                                            "WHERE codprov = ?"),
                                          {o.codprov});
                        banco::leer_filas(c, QStringLiteral("SELECT tipo_doc, numero, monto FROM ren_cxp WHERE codprov = ?"), {o.codprov});
                    }));
    // another supplier's order: on SQLite its reads with values run the statements the first
    // order prepared on this connection
    FiltrosCxp otro = o;
    otro.codprov = codprov(2);
    banco::vaciar_registro(c);
    banco::imprimir(nombre, "orden de pago de otro proveedor (ya preparadas)", banco::medir_ms([&] { generar_orden_pago(c, h, otro); }));
    banco::vaciar_registro(c);
    banco::imprimir_suelo(nombre, suelo_orden_pago(c, otro.codprov));
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        banco::vaciar_registro(c);
        return suelo_orden_pago(c, otro.codprov);
    });
    banco::vaciar_registro(c);
    banco::imprimir(nombre, "    suelo anterior: el número sin escribir", suelo_orden_pago(c, otro.codprov, false));
    // the credit notes' refunds without the receipts' index by note, as before it: each note of the
    // summary and of the order reads every receipt (at the smaller size only: the time grows with
    // the notes times the receipts)
    if (!sin_indice) return;
    const QString indice = c.es_sqlite() ? nombre_indice_sqlite(QStringLiteral("enc_cxc"), QStringLiteral("ix_enc_cxc_nota"))
                                         : QStringLiteral("ix_enc_cxc_nota");
    c.ejecutar(QStringLiteral("DROP INDEX ") + indice + (c.es_sqlite() ? QString() : QStringLiteral(" ON enc_cxc")));
    f.proyeccion = false;
    f.solo_pendientes = false;
    banco::imprimir(nombre, "    antes del índice de cobros por nota: resumen al corte", banco::medir_ms([&] { generar_resumen_cxp(c, h, f); }));
    banco::volcar_hoja(h, QStringLiteral("%1.cxp_corte_sin_indice%2").arg(QLatin1String(nombre)).arg(documentos));
    banco::imprimir(nombre, "    antes del índice de cobros por nota: orden de pago", banco::medir_ms([&] { generar_orden_pago(c, h, o); }));
    banco::volcar_hoja(h, QStringLiteral("%1.cxp_orden_sin_indice%2").arg(QLatin1String(nombre)).arg(documentos));
    crear_indices_agregados(c);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? std::max(30, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    const int proveedores = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 1000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int n : {std::max(30, documentos / 10), documentos})
        banco::en_cada_base(conexion(), QStringLiteral("reportes_cxp"), [&](const char* nombre) {
            medir(conexion(), nombre, n, std::max(1, n == documentos ? proveedores : proveedores / 10), n != documentos);
        });
    instalar_interfaz(nullptr);
    return 0;
}
