// The consolidated IVA summary and the municipal-tax summary of a month of 20,000 sales
// invoices and 5,000 purchases.
//   bench_consolidado [sales] [purchases]   (default 20000 5000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes the sheets cell by cell (bench/volcado.h).
//   MORVEL_BENCH_VARIADAS=1 adds odd municipal-tax lines: documents with a Null issue date or
//   total, parties with empty and accented names, inexact bases, rates and subtrahends, an annulled
//   purchase in small letters, credit notes and lines of one day and concept in a row.
#include "banco.h"
#include "volcado.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "taxes/consolidado_iva.h"
#include "taxes/resumen_islr2.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;

namespace {

void agregar_variadas(Conexion& c, int ventas, int concepto) {
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('PX1', 'J', '', ''), "
                              "('PX2', 'V', '3001', 'Muñoz Ñáñez, José'), ('PX3', '', '3002', NULL)"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('E', '4001', 'Peña Álvarez'), ('J', '4002', '')"));
    for (int i = 0; i < 40; ++i) {
        const QDate dia(2025, 3, 1 + i % 5);
        const QString prov = QStringLiteral("PX%1").arg(1 + i % 3), numero = QStringLiteral("X%1").arg(i);
        const bool nc = i % 4 == 1;
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, fecha_emision, "
                                  "fecha_declaracion, subtotal, total, tiva, piva) VALUES (?, ?, ?, 'J', ?, ?, ?, ?, 100, ?, 16, 16)"),
                   {nc ? QStringLiteral("DC") : QStringLiteral("FC"), numero, prov, QStringLiteral("%1").arg(3000 + i % 3),
                    i % 6 == 2 ? QStringLiteral("anulado") : QString(), i % 7 == 3 ? QVariant() : QVariant(dia), dia,
                    i % 9 == 4 ? QVariant() : QVariant(116.0 / 3 + i)});
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro_fc, imp_codprov, imp_ret, imp_porc, imp_stndo, "
                                  "imp_nro_comp, imp_fecha, imp_base) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {nc ? QStringLiteral("DC") : QStringLiteral("FC"), numero, prov, concepto, 0.1 * (1 + i % 4), i % 5 == 0 ? 0.3 : 0.0,
                    i % 8 == 0 ? QStringLiteral("") : QStringLiteral("V%1").arg(i), dia, 100.0 / 3 + i});
        const int nv = ventas + 1 + i;
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, contado, inicial, status, fecha_emision, "
                                  "subtotal, tiva, piva, total) VALUES (?, ?, ?, ?, 0, 0, ?, ?, 100, 16, 16, ?)"),
                   {nc ? QStringLiteral("NC") : QStringLiteral("FV"), nv, i % 2 ? QStringLiteral("J") : QStringLiteral("E"),
                    i % 2 ? QStringLiteral("4002") : QStringLiteral("4001"), i % 6 == 2 ? QStringLiteral("ANULADO") : QString(),
                    i % 7 == 3 ? QVariant() : QVariant(dia), i % 9 == 4 ? QVariant() : QVariant(116.0 / 7 + i)});
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_ret, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, "
                                  "imp_base) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {nc ? QStringLiteral("NC") : QStringLiteral("FV"), nv, concepto, 0.7, i % 3 == 0 ? 0.01 : 0.0, QStringLiteral("W%1").arg(i),
                    dia, 200.0 / 3 + i});
    }
}

void preparar(Conexion& c, int ventas, int compras) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_cod_fiscal, ret_min_monto, ret_stndo) "
                              "VALUES ('Actividad', 1, '001', 0, 0)"));
    const int concepto = int(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO consolidado (fecha, exced, reten) VALUES ('2025-02-28', 100, 50)"));
    for (int i = 0; i < 200; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', ?, ?)"),
                   {QString::number(1000 + i), QStringLiteral("Cliente %1").arg(i)});
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, 'J', ?, ?)"),
                   {QStringLiteral("P%1").arg(i), QString::number(2000 + i), QStringLiteral("Proveedor %1").arg(i)});
    }
    // Amounts that are not whole in binary (sums depend on the order of addition), some stored
    // negative, Null exempt amounts, annulled documents in both letter cases, credit notes and
    // withholdings of the previous month.
    const auto estado = [](int i) {
        return i % 97 == 5 ? QStringLiteral("ANULADO") : i % 89 == 3 ? QStringLiteral("anulado") : QStringLiteral("");
    };
    for (int i = 0; i < ventas; ++i) {
        const QDate dia(2025, 3, 1 + i % 28);
        const double signo = i % 23 == 6 ? -1 : 1, sub = signo * (1000 + (i % 13) * 0.37), iva = signo * (152 + (i % 7) * 0.01);
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, contado, inicial, status, fecha_emision, "
                                  "subtotal, texcenta, tiva, piva, total, biva_red, piva_red, tiva_red, descuento, porc_ret_iva, "
                                  "fecha_iva, fecha_dec_iva, fecha_islr2, biva_adi, piva_adi, tiva_adi) "
                                  "VALUES (?, ?, 'V', ?, 0, 0, ?, ?, ?, ?, ?, 16, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {i % 50 == 0 ? QStringLiteral("NC") : QStringLiteral("FV"), i + 1,
                    QString::number(1000 + i % 200), estado(i), dia, sub,
                    i % 31 == 2 ? QVariant() : QVariant(100.1 + (i % 5) * 0.03), iva, sub + iva + 100, signo * (100 + (i % 3) * 0.1),
                    i % 3 == 0 ? 8 : 9, signo * (8 + (i % 3) * 0.01), i % 19 == 4 ? 12.5 : 0.0, i % 4 == 0 ? 100 : 75,
                    i % 43 == 1 ? dia.addMonths(-1) : dia, dia, dia, i % 17 == 4 ? 200.3 : 0.0, i % 17 == 4 ? 15.0 : 0.0,
                    i % 17 == 4 ? 30.045 : 0.0});
        if (i % 20 == 0)
            c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_ret, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, "
                                      "imp_base) VALUES ('FV', ?, ?, 1, 0, '', ?, 1000)"),
                       {i + 1, concepto, dia});
    }
    for (int i = 0; i < compras; ++i) {
        const QDate dia(2025, 3, 1 + i % 28);
        const QString numero = QStringLiteral("C%1").arg(i), prov = QStringLiteral("P%1").arg(i % 200);
        const bool nc = i % 40 == 0;
        const double signo = i % 29 == 6 ? -1 : 1, sub = signo * (1000 + (i % 11) * 0.29), iva = signo * (144 + (i % 7) * 0.03);
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, fecha_emision, "
                                  "fecha_declaracion, subtotal, total, total_excento, tiva, piva, biva_red, piva_red, tiva_red, "
                                  "descuento, ncre, dpro, cod_expor, fecha_islr2, biva_adi, piva_adi, tiva_adi) "
                                  "VALUES (?, ?, ?, 'J', ?, ?, ?, ?, ?, ?, ?, ?, 16, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {nc ? QStringLiteral("DC") : QStringLiteral("FC"), numero, prov, QString::number(2000 + i % 200), estado(i),
                    nc ? dia.addMonths(-1) : dia, dia, sub, sub + iva, i % 37 == 8 ? QVariant() : QVariant(signo * (i % 3) * 10.1), iva,
                    signo * (200 + (i % 4) * 0.1), i % 5 == 0 ? 9 : 8, signo * (16 + (i % 4) * 0.01), i % 13 == 2 ? 250.25 : 0.0,
                    i % 7 == 0 ? -1 : 0, i % 11 == 0 ? -1 : 0, i % 10 == 0 ? QStringLiteral("DUA-%1").arg(i) : QString(), dia,
                    i % 17 == 4 ? 200.5 : 0.0, i % 17 == 4 ? 15.0 : 0.0, i % 17 == 4 ? 30.075 : 0.0});
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro_fc, imp_codprov, imp_ret, imp_porc, imp_stndo, "
                                  "imp_nro_comp, imp_fecha, imp_base) VALUES ('FC', ?, ?, ?, 1, 0, ?, ?, 1000)"),
                   {numero, prov, concepto, QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), dia});
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"))
        agregar_variadas(c, ventas, concepto);
    t.confirmar();
}

// The raw floor of the summary: the month's sales and purchase figures it adds up, as bare sums
// (sales by issue date, of clients that exist and not delivery notes, and by withholding date;
// purchases by kind), each also reading the columns that decide a document's share (annulled,
// credit note, rates, fiscal type), the rates of letters "B" and "D" up to the last day (the sums
// compare the documents' reduced rates with those in force; without `tasas`, not read: the floor
// it had before) and the last saved month. Without `completo`, the sums alone and the sales without
// their clients: an older floor.
void suelo_consolidado(Conexion& c, const QDate& desde, const QDate& hasta, bool completo = true, bool tasas = true) {
    const QVariantList mes{desde, hasta.addDays(1)};
    if (completo && tasas)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT Tipoiva, fechad, valor FROM iva WHERE Tipoiva IN ('B', 'D') AND fechad < ? "
                                                  "ORDER BY fechad DESC, Id DESC"),
                                {hasta.addDays(1)});
    if (completo) {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(a.texcenta), SUM(a.subtotal), SUM(a.tiva), SUM(a.biva_red), SUM(a.tiva_red), "
                                                  "SUM(a.descuento), SUM(a.biva_adi), SUM(a.tiva_adi), SUM(a.status = 'ANULADO'), SUM(c.td_nc), "
                                                  "SUM(a.piva_red), SUM(a.piva_adi) FROM encventa a INNER JOIN clientes b ON b.codigo = a.codcli "
                                                  "AND b.tipo = a.tipo INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                                  "WHERE c.td_fiscal <> 0 AND c.td_ne = 0 AND a.fecha_emision >= ? AND a.fecha_emision < ?"),
                                mes);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(a.tiva * a.porc_ret_iva / 100), SUM(a.status = 'ANULADO'), SUM(c.td_nc) FROM encventa a "
                                                  "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE c.td_fiscal <> 0 AND a.fecha_iva >= ? "
                                                  "AND a.fecha_iva < ?"),
                                mes);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.cod_expor IS NULL OR a.cod_expor = '', a.ncre, a.dpro, a.piva_red, SUM(a.total_excento), "
                                                  "SUM(a.subtotal), SUM(a.tiva), SUM(a.biva_adi), SUM(a.tiva_adi), SUM(a.biva_red), SUM(a.tiva_red), "
                                                  "SUM(a.descuento), SUM(a.status = 'ANULADO'), SUM(c.td_nc), SUM(c.td_fiscal) "
                                                  "FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                                  "WHERE c.td_fiscal <> 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                                                  "GROUP BY a.cod_expor IS NULL OR a.cod_expor = '', a.ncre, a.dpro, a.piva_red"),
                                mes);
    } else {
        banco::leer_filas(c, QStringLiteral("SELECT SUM(a.texcenta), SUM(a.subtotal), SUM(a.tiva), SUM(a.biva_red), SUM(a.tiva_red), SUM(a.descuento) "
                                            "FROM encventa a INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                            "WHERE c.td_fiscal <> 0 AND a.fecha_emision >= ? AND a.fecha_emision < ?"),
                          mes);
        banco::leer_filas(c, QStringLiteral("SELECT SUM(a.tiva * a.porc_ret_iva / 100) FROM encventa a INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                            "WHERE c.td_fiscal <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ?"),
                          mes);
        banco::leer_filas(c, QStringLiteral("SELECT a.cod_expor IS NULL OR a.cod_expor = '', a.ncre, a.dpro, a.piva_red, SUM(a.total_excento), SUM(a.subtotal), "
                                            "SUM(a.tiva), SUM(a.biva_adi), SUM(a.tiva_adi), SUM(a.biva_red), SUM(a.tiva_red), SUM(a.descuento) "
                                            "FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                            "WHERE c.td_fiscal <> 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                                            "GROUP BY a.cod_expor IS NULL OR a.cod_expor = '', a.ncre, a.dpro, a.piva_red"),
                          mes);
    }
    banco::LectorSuelo{c, completo}(QStringLiteral("SELECT exced, reten FROM consolidado WHERE fecha < ? ORDER BY fecha DESC"),
                                                             {desde});
}

// The raw floor of the municipal-tax summary: its rows with their documents, parties and concepts,
// in its order (`ordenado`; without it, the old unordered read of the withholdings alone).
void suelo_municipal(Conexion& c, bool compras, const QDate& desde, const QDate& hasta, bool ordenado = true) {
    const banco::LectorSuelo leer{c, ordenado};
    leer(compras ? QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, m.imp_porc, m.imp_nro_comp, m.imp_fecha, "
                                     "a.fecha_emision, m.imp_base, b.nombre, d.ret_descripcion, a.total, m.imp_stndo, a.status "
                                     "FROM imp_mun m INNER JOIN enccompra a ON a.tipo_doc = m.imp_td AND a.numero = m.imp_nro_fc "
                                     "AND a.codprov = m.imp_codprov INNER JOIN proveedor b ON b.codprov = a.codprov "
                                     "INNER JOIN ret_islr d ON d.ret_id = m.imp_ret WHERE m.imp_fecha >= ? AND m.imp_fecha < ?")
                    : QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, m.imp_porc, m.imp_nro_comp, m.imp_fecha, "
                                     "a.fecha_emision, m.imp_base, b.nombre, d.ret_descripcion, a.total, m.imp_stndo, a.status "
                                     "FROM imp_mun m INNER JOIN encventa a ON a.tipo_doc = m.imp_td AND a.numero = m.imp_nro "
                                     "INNER JOIN clientes b ON b.tipo = a.tipo AND b.codigo = a.codcli "
                                     "INNER JOIN ret_islr d ON d.ret_id = m.imp_ret WHERE m.imp_fecha >= ? AND m.imp_fecha < ?") +
             (ordenado ? QStringLiteral(" ORDER BY m.imp_fecha, m.imp_id") : QString()),
         {desde, hasta.addDays(1)});
    leer(QStringLiteral("SELECT td_tipo, td_nc FROM tipo_doc"), {});
    // the purchases' summary also lists those marked to declare without an ordinary ISLR withholding
    if (compras && ordenado)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.tipo_doc, a.numero, b.tipo, b.codigo, a.porc_ret_islr2, a.nro_comp_islr2, a.fecha_islr2, "
                                                  "a.fecha_declaracion, a.total_islr2, b.nombre, r.ret_descripcion, a.total, a.ret_stndo2, a.status "
                                                  "FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov LEFT JOIN ret_islr r "
                                                  "ON r.ret_id = a.ret_islr2 WHERE COALESCE(a.ret_islr, 0) = 0 AND a.dislr <> 0 "
                                                  "AND a.fecha_islr2 >= ? AND a.fecha_islr2 < ? ORDER BY a.nro_comp_islr2, a.fecha_islr2"),
                                {desde, hasta.addDays(1)});
}

void medir(Conexion& c, const char* backend, int ventas, int compras) {
    preparar(c, ventas, compras);
    const QDate desde(2025, 3, 1), hasta(2025, 3, 31);
    Hoja h;
    disenar_hoja_consolidado(h);
    banco::imprimir(backend, "consolidated IVA summary of March", banco::medir_ms([&] {
                        escribir_cifras_consolidado(h, calcular_cifras_consolidado(desde, hasta, false));
                    }));
    std::printf("%-8s %-50s %10.2f\n", backend, "  total to pay", h.numero(9, 61));
    banco::volcar_hoja(h, QStringLiteral("%1_%2_consolidado").arg(QLatin1String(backend)).arg(ventas));
    banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_consolidado(c, desde, hasta); }));
    banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_ms([&] { suelo_consolidado(c, desde, hasta); }); });
    banco::imprimir(backend, "    (suelo anterior: sin leer las tasas)", banco::medir_ms([&] { suelo_consolidado(c, desde, hasta, true, false); }));
    banco::imprimir(backend, "  sums alone, sales without clients (old floor, not the floor)",
                    banco::medir_ms([&] { suelo_consolidado(c, desde, hasta, false); }));
    for (const bool compras_lado : {false, true}) {
        Hoja r;
        std::size_t filas = 0;
        banco::imprimir(backend, compras_lado ? "municipal taxes of March, purchases" : "municipal taxes of March, sales",
                        banco::medir_ms([&] {
                            FiltroResumenRetencion f;
                            f.compras = compras_lado;
                            f.desde = desde;
                            f.hasta = hasta;
                            const auto lineas = filas_resumen_impuestos_municipales(f);
                            filas = lineas.size();
                            escribir_encabezado_resumen_retencion(r, true);
                            escribir_resumen_retencion(r, lineas);
                        }));
        std::printf("%-8s %-50s %10zu\n", backend, "  lines", filas);
        banco::volcar_hoja(r, QStringLiteral("%1_%2_municipal_%3").arg(QLatin1String(backend)).arg(ventas).arg(compras_lado ? "compras" : "ventas"));
        banco::imprimir_suelo(backend, banco::medir_ms([&] { suelo_municipal(c, compras_lado, desde, hasta); }));
        banco::imprimir_suelo_sin_valores(backend, [&] { return banco::medir_ms([&] { suelo_municipal(c, compras_lado, desde, hasta); }); });
        banco::imprimir(backend, "  the withholdings alone, unordered (not the floor)",
                        banco::medir_ms([&] { suelo_municipal(c, compras_lado, desde, hasta, false); }));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int ventas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int compras = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("consolidado"),
                            [&](const char* base) { medir(conexion(), base, std::max(1, ventas / parte), std::max(1, compras / parte)); });
    return 0;
}
