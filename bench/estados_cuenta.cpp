// Account statements and money reports: a client's statement over its documents and collections,
// the bank movements report over a year of one account, invoices against collections, and the
// relation of vouchers of the year.
//   bench_estados_cuenta [documents] [bank movements]   (default 5000 50000; each also at ten times fewer)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 adds the client's advances from cash accounts and their applications.
//   MORVEL_BENCH_VOLCADO=DIR writes the statement's sheet cell by cell.
#include "banco.h"
#include "volcado.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/cxc_cxp/estado_cuenta.h"
#include "reports/bancos/movimientos_banco.h"
#include "reports/bancos/reportes_dinero.h"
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

// MORVEL_BENCH_VARIADAS=1 adds cash accounts, advances and their applications (see cargar).
bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

// A floor's figure (its reads through banco::leer_filas_suelo, every value read, as the reports
// read every column they select) and, below it, the former floor's (the rows without their values).
void imprimir_suelos(const char* nombre, const std::function<void()>& suelo) {
    banco::imprimir_suelo(nombre, banco::medir_ms(suelo));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms(suelo); });
}

QDate dia(int i, int n) { return kInicio.addDays((i * 364LL) / (n + 1)); }

void cargar(Conexion& c, int documentos, int movimientos) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    // the bank movements name no documents: their lines are loaded without the key checks
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, juridico, fec_ncto) VALUES ('J', '1', 'Cliente', 0, ?)"),
               {QDate(2000, 1, 1)});
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'Proveedor')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('B1', 'Banco', 0), ('B2', 'Otro', 0)"));
    {
        banco::Lote v(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                                        "subtotal, texcenta, descuento, tiva, total, piva, dolar, status, contado, inicial, fecha_islr2, "
                                        "tipo_doca, numeroa, porc_ret_iva, total_islr, total_islr2) VALUES "),
                      23);
        for (int i = 1; i <= documentos; ++i) {
            const QDate d = dia(i, documentos);
            const bool nota = i % 20 == 0;
            v.agregar({nota ? QStringLiteral("NC") : QStringLiteral("FV"), i, QStringLiteral("J"), QStringLiteral("1"), i, d, d, 100, 0, 0,
                       nota ? -16.0 : 16.0, nota ? -116.0 : 116.0, 16, 0, QStringLiteral("PENDIENTE"), 0, 0, d, QStringLiteral("FV"),
                       nota ? i - 1 : i, 75, 0, 0});
        }
    }
    // The client's collections: one per invoice, in the second account.
    int id = 0;
    {
        banco::Lote e(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                        "concepto, anticipo, comp_ing) VALUES "),
                      12);
        banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES "), 6);
        for (int i = 1; i <= documentos; ++i) {
            if (i % 20 == 0) continue;
            ++id;
            e.agregar({id, QStringLiteral("J"), QStringLiteral("1"), QStringLiteral("B2"), dia(i, documentos).addDays(3),
                       QStringLiteral("Cliente"), QStringLiteral("DP"), QString::number(id), QStringLiteral("ACTIVO"),
                       QStringLiteral("Cobro"), 0, QString::number(id)});
            r.agregar({id, QStringLiteral("FV"), i, QString(), 100.0, QStringLiteral("Cobro")});
        }
    }
    // A year of movements of the bank account, half income, half expense.
    {
        banco::Lote ei(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                         "concepto, anticipo, comp_ing) VALUES "),
                       12);
        banco::Lote ri(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES "), 6);
        banco::Lote ee(c, QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                         "concepto, anticipo, comp_egr) VALUES "),
                       11);
        banco::Lote re(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) VALUES "), 7);
        for (int i = 1; i <= movimientos; ++i) {
            const QDate d = dia(i, movimientos);
            if (i % 2) {
                ++id;
                ei.agregar({id, QStringLiteral("J"), QStringLiteral("2"), QStringLiteral("B1"), d, QStringLiteral("Cliente"),
                            QStringLiteral("DP"), QString::number(id), QStringLiteral("ACTIVO"), QStringLiteral("Depósito"), 0,
                            QString::number(id)});
                ri.agregar({id, QString(), 0, QString(), 150.0 + i % 7, QStringLiteral("Depósito")});
            } else {
                ee.agregar({i, QStringLiteral("P1"), QStringLiteral("B1"), d, QStringLiteral("Proveedor"), QStringLiteral("CH"),
                            QString::number(i), QStringLiteral("ACTIVO"), QStringLiteral("Pago"), 0, QString::number(i)});
                re.agregar({i, QString(), QString(), QStringLiteral("P1"), QString(), 140.0 + i % 5, QStringLiteral("Pago")});
            }
        }
    }
    if (variadas()) {
        // Odd data: two cash accounts (one named in other letters by its movements); advances paid
        // to the client from them, applied by a third of its collections, some of them marked as
        // migrated or related to another movement, and another client's advance.
        c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('C1', 'Caja', -1), ('C2', 'Caja Ñ', -1)"));
        c.ejecutar(QStringLiteral("UPDATE enc_cxc SET banco = CASE WHEN id_mov % 2 = 0 THEN 'C1' ELSE 'c2' END, mig = CASE WHEN id_mov % 15 = 0 "
                                  "THEN 1 ELSE 0 END, id_rel = CASE WHEN id_mov % 21 = 0 THEN 1 ELSE NULL END WHERE codcli = '1' AND id_mov % 3 = 0"));
        banco::Lote a(c, QStringLiteral("INSERT INTO enc_cxp (id_mov, tipo, codcli, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                        "concepto, anticipo, comp_egr, mig) VALUES "),
                      14);
        banco::Lote l(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) VALUES "), 7);
        for (int i = 1; i <= std::max(4, documentos / 50); ++i) {
            const int n = movimientos + 10 + i;
            a.agregar({n, QStringLiteral("J"), i % 5 == 0 ? QStringLiteral("2") : QStringLiteral("1"), QString(),
                       i % 2 ? QStringLiteral("C1") : QStringLiteral("c2"), dia(i, std::max(4, documentos / 50)), QStringLiteral("Cliente"),
                       QStringLiteral("AN"), QString::number(n), QStringLiteral("ACTIVO"), QStringLiteral("Anticipo"), -1, QString::number(n),
                       i % 7 == 0 ? 1 : 0});
            l.agregar({n, QString(), QString(), QString(), QString(), 1000.0 + i * 0.25, QStringLiteral("Anticipo")});
        }
    }
    t.confirmar();
}

// The raw floor of the bank movements report: the account's movements of both kinds up to the
// end of the period, grouped by movement with their bank's name and the other account of a
// transfer, both kinds in one statement in the order the report lists them.
void suelo_movimientos_banco(Conexion& c, const QString& cuenta, const QDate& hasta) {
    const auto mitad = [](const char* t, const char* par, const char* otra) {
        return QStringLiteral("SELECT e.id_mov, e.concepto, e.beneficiario, e.status, e.fecha, e.hr, e.tipo_mov, e.nro_mov, "
                              "e.f_conciliacion, e.nro_asi, e.%2 AS pareja, o.codigo AS otra, b.descripcion AS nombre_banco, "
                              "SUM(r.monto) AS total FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov "
                              "LEFT JOIN bancos b ON b.id_banco = e.banco_mov LEFT JOIN cuentas_bancarias o ON o.codigo = e.%3 "
                              "WHERE e.banco = ? AND e.fecha < ? GROUP BY e.id_mov, e.concepto, e.beneficiario, e.status, e.fecha, "
                              "e.hr, e.tipo_mov, e.nro_mov, e.f_conciliacion, e.nro_asi, e.%2, o.codigo, b.descripcion")
            .arg(QLatin1String(t), QLatin1String(par), QLatin1String(otra));
    };
    banco::leer_filas_suelo(c, QStringLiteral("SELECT * FROM (") + mitad("cxc", "id_mov_be", "banco_egr") + QStringLiteral(" UNION ALL ") +
                                   mitad("cxp", "id_mov_bi", "banco_ing") + QStringLiteral(") m ORDER BY fecha, hr, tipo_mov, nro_mov"),
                            {cuenta, hasta.addDays(1), cuenta, hasta.addDays(1)});
}

// The raw floor of invoices against collections: the period's sales documents that take
// collections with their clients, the credit notes applied to them and their collection lines
// by date.
void suelo_facturas_cobros(Conexion& c, const QDate& desde, const QDate& hasta) {
    const QVariantList v{desde, hasta.addDays(1)};
    const QString periodo = QStringLiteral(" AND (e.status IS NULL OR e.status <> 'ANULADO') AND e.fecha_emision >= ? AND e.fecha_emision < ?");
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.tipo, e.codcli, k.razonsocial, e.total, e.tiva, "
                                              "e.porc_ret_iva, e.total_islr, e.total_islr2 FROM encventa e INNER JOIN tipo_doc t "
                                              "ON t.td_tipo = e.tipo_doc LEFT JOIN clientes k ON k.tipo = e.tipo AND k.codigo = e.codcli "
                                              "WHERE t.td_pago <> 0 AND t.td_nc = 0") +
                                   periodo + QStringLiteral(" ORDER BY e.fecha_emision, e.tipo_doc, e.numero"),
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT n.tipo_doca, n.numeroa, n.tipo, n.codcli, n.total FROM encventa n INNER JOIN tipo_doc tn "
                                              "ON tn.td_tipo = n.tipo_doc INNER JOIN encventa e ON e.tipo_doc = n.tipo_doca AND e.numero = n.numeroa "
                                              "AND e.tipo = n.tipo AND e.codcli = n.codcli WHERE tn.td_nc <> 0 AND (n.status IS NULL OR n.status <> 'ANULADO')") +
                                   periodo,
                            v);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, m.tipo, m.codcli, m.fecha, m.tipo_mov, m.nro_mov, r.monto FROM ren_cxc r "
                                              "INNER JOIN enc_cxc m ON m.id_mov = r.id_mov INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                                              "AND e.numero = r.numero AND e.tipo = m.tipo AND e.codcli = m.codcli "
                                              "WHERE (m.status IS NULL OR m.status <> 'ANULADO') AND r.monto <> 0") +
                                   periodo + QStringLiteral(" ORDER BY m.fecha, m.id_mov"),
                            v);
}

// The raw floor of the relation of vouchers: the period's money movements of both kinds grouped
// by movement, in one statement ordered by date, kind and voucher.
void suelo_comprobantes(Conexion& c, const QDate& desde, const QDate& hasta) {
    const auto mitad = [](const char* t, const char* comp, const char* clase) {
        return QStringLiteral("SELECT %3 AS clase, e.id_mov, e.fecha, e.%2 AS comprobante, e.tipo_mov, e.nro_mov, e.banco, e.beneficiario, "
                              "e.concepto, e.status, SUM(r.monto) AS monto FROM enc_%1 e LEFT JOIN ren_%1 r ON r.id_mov = e.id_mov "
                              "WHERE e.fecha >= ? AND e.fecha < ? GROUP BY e.id_mov, e.fecha, e.%2, e.tipo_mov, e.nro_mov, e.banco, "
                              "e.beneficiario, e.concepto, e.status")
            .arg(QLatin1String(t), QLatin1String(comp), QLatin1String(clase));
    };
    banco::leer_filas_suelo(c, QStringLiteral("SELECT * FROM (") + mitad("cxc", "comp_ing", "1") + QStringLiteral(" UNION ALL ") +
                                   mitad("cxp", "comp_egr", "2") + QStringLiteral(") m ORDER BY fecha, clase, comprobante"),
                            {desde, hasta.addDays(1), desde, hasta.addDays(1)});
}

void medir(Conexion& c, const char* nombre, int documentos, int movimientos) {
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 documentos y %2 movimientos").arg(documentos).arg(movimientos)),
                    banco::medir_ms([&] { cargar(c, documentos, movimientos); }));
    banco::refrescar_estadisticas(c, {"encventa", "enc_cxc", "ren_cxc", "enc_cxp", "ren_cxp"});
    Hoja h;
    OpcionesEstadoCuenta o{QStringLiteral("J"), QStringLiteral("1"), QDate(2025, 7, 1), kFin};
    banco::imprimir(nombre, "estado de cuenta del cliente (semestre, saldo anterior)", banco::medir_ms([&] {
                        const EstadoCuenta e = estado_cuenta_cliente(c, o);
                        escribir_estado_cuenta(h, e, o, QStringLiteral("Cliente"));
                    }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1_%2_estado_cuenta").arg(QLatin1String(nombre)).arg(documentos));
    // The raw floor: the client's documents up to the end of the period that take payments or are
    // credit notes, not annulled, with their types; its receipts not annulled, each with its lines
    // summed; and the client's advances.
    const QVariantList v{o.tipo, o.codigo, o.hasta.addDays(1)};
    // (the advances: the movements of the cash accounts, none without one; the client's advances
    // and what was applied of them, each summed)
    const auto anticipos = [&] {
        QVariantList cajas;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT codigo FROM cuentas_bancarias WHERE caja <> 0"));
            for (; !rs.eof(); rs.siguiente()) cajas << rs.campo(0);
        }
        if (cajas.isEmpty()) return;
        const QString desde = QStringLiteral(" FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov WHERE e.banco IN (") +
                              QStringList(int(cajas.size()), QStringLiteral("?")).join(u',') +
                              QStringLiteral(") AND e.codcli IS NOT NULL AND e.codcli <> '' AND e.fecha < ? AND e.tipo = ? AND e.codcli = ? "
                                             "AND e.mig = 0");
        const QVariantList parte{o.hasta.addDays(1), o.tipo, o.codigo};
        banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(r.monto)") + desde.arg(QStringLiteral("cxp")) +
                                       QStringLiteral(" UNION ALL SELECT SUM(r.monto)") + desde.arg(QStringLiteral("cxc")) +
                                       QStringLiteral(" AND r.monto <> 0 AND e.id_rel IS NULL"),
                                cajas + parte + cajas + parte);
    };
    const auto anticipos_anterior = [&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.banco, a.fecha, b.monto FROM enc_cxp a INNER JOIN ren_cxp b "
                                                  "ON b.id_mov = a.id_mov WHERE a.tipo = ? AND a.codcli = ? AND a.fecha < ?"),
                                v);
    };
    imprimir_suelos(nombre, [&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.total, e.tiva, e.porc_ret_iva, "
                                                  "e.total_islr, e.total_islr2, t.td_nc FROM encventa e INNER JOIN tipo_doc t "
                                                  "ON t.td_tipo = e.tipo_doc WHERE e.tipo = ? AND e.codcli = ? AND (e.status IS NULL "
                                                  "OR e.status <> 'ANULADO') AND (t.td_pago <> 0 OR t.td_nc <> 0) AND e.fecha_emision < ?"),
                                v);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto, SUM(b.monto) FROM enc_cxc a "
                                                  "INNER JOIN ren_cxc b ON b.id_mov = a.id_mov WHERE a.tipo = ? AND a.codcli = ? "
                                                  "AND (a.status IS NULL OR a.status <> 'ANULADO') AND a.fecha < ? "
                                                  "GROUP BY a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto"),
                                v);
        anticipos();
    });
    banco::imprimir(nombre, "    suelo anterior: todos los documentos y las líneas de los cobros sin sumar", banco::medir_ms([&] {
                        banco::leer_filas_suelo(c, QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.total, e.tiva, "
                                                                  "e.porc_ret_iva, e.total_islr, e.total_islr2, e.status, t.td_nc, t.td_pago "
                                                                  "FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                                                  "WHERE e.tipo = ? AND e.codcli = ? AND e.fecha_emision < ?"),
                                                v);
                        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto, a.status, "
                                                                  "b.monto FROM enc_cxc a INNER JOIN ren_cxc b ON b.id_mov = a.id_mov "
                                                                  "WHERE a.tipo = ? AND a.codcli = ? AND a.fecha < ?"),
                                                v);
                        anticipos_anterior();
                    }));
    OpcionesMovimientosBanco b;
    b.cuenta = QStringLiteral("B1");
    b.desde = kInicio;
    b.filtro.hasta = kFin;
    b.filtro.ver_todos_conciliados = true;
    b.filtro.incluir_cero = true;
    banco::imprimir(nombre, "movimientos bancarios del año", banco::medir_ms([&] { generar_movimientos_banco(c, h, b); }));
    std::printf("%-8s   %d filas\n", nombre, h.filas());
    imprimir_suelos(nombre, [&] { suelo_movimientos_banco(c, b.cuenta, kFin); });
    banco::imprimir(nombre, "facturas vs cobros del año", banco::medir_ms([&] {
                        escribir_facturas_contra_pagos(h, facturas_contra_pagos(c, true, kInicio, kFin), true, kInicio, kFin);
                    }));
    imprimir_suelos(nombre, [&] { suelo_facturas_cobros(c, kInicio, kFin); });
    banco::imprimir(nombre, "relación de comprobantes del año", banco::medir_ms([&] {
                        escribir_relacion_comprobantes(h, relacion_comprobantes(c, kInicio, kFin), kInicio, kFin);
                    }));
    imprimir_suelos(nombre, [&] { suelo_comprobantes(c, kInicio, kFin); });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? std::max(20, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    const int movimientos = argc > 2 ? std::max(2, QString::fromLocal8Bit(argv[2]).toInt()) : 50000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    for (const int k : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("estados_cuenta"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(20, documentos / k), std::max(2, movimientos / k));
        });
    instalar_interfaz(nullptr);
    return 0;
}
