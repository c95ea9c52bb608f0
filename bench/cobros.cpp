// Receivables: the account listing of a client with many documents (several lookups and one
// status write-back each; the first listing once, the next ones the median of `times`, in turns
// with their floor) and one collection applied to many ticked documents (one transaction).
//   bench_cobros [documents] [ticked] [times]   (default 5000, 500 and 7; each also at ten times fewer)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/cobros_cliente.h"
#include "core/negocio/consultas.h"
#include "core/negocio/cuenta_cliente.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QTextStream>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

const QDate kDia(2025, 3, 10);

void preparar(Conexion& c, int documentos)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('J', '1', 'Cliente')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1)"));
    for (int i = 1; i <= documentos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, "
                                  "texcenta, porc_ret_iva, total_islr, total_islr2, porc_dcto, status, sta_pago) "
                                  "VALUES ('FV', ?, 'J', '1', ?, 100, 100, 0, 0, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE')"),
                   {i, c.valor_para_enlazar(kDia.addDays(-(i % 300)))});
    // odd documents among them: annulled ones, negative totals, credit notes, and collections
    // that pay a document in full, in part or with a Null amount
    c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE numero % 10 = 3"));
    c.ejecutar(QStringLiteral("UPDATE encventa SET total = -40, subtotal = -40 WHERE numero % 7 = 0"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, tipo_mov, nro_mov, status) "
                              "VALUES (900001, 'J', '1', 'B1', ?, 'DP', '1', 'PENDIENTE')"),
               {c.valor_para_enlazar(kDia.addDays(-3))});
    for (int i = 6; i <= documentos; i += 6) {
        const QVariant monto = i % 4 == 0 ? QVariant(100.0) : i % 4 == 2 ? QVariant(33.335) : QVariant();
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha) VALUES (900001, 'FV', ?, ?, ?)"),
                   {i, monto, c.valor_para_enlazar(kDia.addDays(-3))});
    }
    for (int i = 25; i <= documentos; i += 25)
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, texcenta, "
                                  "porc_ret_iva, total_islr, total_islr2, porc_dcto, status, sta_pago, tipo_doca, numeroa) "
                                  "VALUES ('NC', ?, 'J', '1', ?, 30.5, 30.5, 0, 0, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE', 'FV', ?)"),
                   {i, c.valor_para_enlazar(kDia.addDays(-1)), i});
    t.confirmar();
}

void medir(Conexion& c, const char* nombre, int documentos, int marcados, int veces)
{
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa y %1 facturas").arg(documentos)),
                    banco::medir_ms([&] { preparar(c, documentos); }));
    FiltroCuentaCliente f;
    f.tipo = QStringLiteral("J");
    f.codigo = QStringLiteral("1");
    CuentaCliente cc;
    // (the load's log copied first: the listing's write-back is the first commit timed)
    banco::vaciar_registro(c);
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar la cuenta de un cliente de %1 documentos").arg(documentos)),
                    banco::medir_ms([&] { cc = listar_cuenta_cliente(f); }));
    if (QFile v; banco::abrir_volcado(v, QStringLiteral("cuenta.%1.%2").arg(QLatin1String(nombre)).arg(documentos))) {
        QTextStream s(&v);
        s << banco::bits_doble(cc.saldo_total) << '|' << banco::bits_doble(cc.anticipo) << '\n';
        for (const DocumentoCuentaCliente& d : cc.documentos)
            s << d.tipo_doc << '|' << d.numero << '|' << d.status << '|' << d.status_listado << '|' << d.emision.toString(Qt::ISODate) << '|'
              << d.vence.toString(Qt::ISODate) << '|' << banco::bits_doble(d.neto) << '|' << banco::bits_doble(d.saldo) << '|'
              << banco::bits_doble(d.ret_islr) << '|' << banco::bits_doble(d.ret_iva) << '|' << int(d.inventario) << '|' << d.tipo_ctto << '|'
              << d.nro_ctto << '\n';
    }
    banco::imprimir_huellas(c, nombre, {"SELECT tipo_doc, numero, status, sta_pago FROM encventa ORDER BY tipo_doc, numero"});
    // The raw floor of the listing: the client's documents it lists (its types that take payments,
    // not credit notes, pending) with the columns it reads and their type's settings; the credit
    // notes of those documents net of their withholdings and of their own municipal tax, their debit
    // notes, and their collections, IGTF and municipal tax summed by document; the client's advance
    // movements on cash accounts (the listing's advance), and with `escribir` the statuses the first
    // listing wrote back, as bare statements. With `anterior`, the old floor: the client's documents
    // of every type and status with their collections, IGTF and municipal tax line by line, without
    // the notes' types and taxes nor the advances, and nothing written (printed beside it, "not the
    // floor").
    QVariantList pagados;
    for (const DocumentoCuentaCliente& d : cc.documentos)
        if (d.status == QLatin1String("PENDIENTE") && d.saldo <= 0) pagados << d.numero;
    // (the statuses the listing wrote set back first, untimed: a server leaves a row whose values
    // do not change unwritten, and the floor writes them as the listing did)
    const auto estados = [&](const char* sta_pago, const char* status) {
        if (pagados.isEmpty()) return;
        c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = ?, status = ? WHERE tipo_doc = 'FV' AND numero IN (") +
                       QStringList(pagados.size(), QStringLiteral("?")).join(u',') + u')',
                   QVariantList{QLatin1String(sta_pago), QLatin1String(status)} + pagados);
    };
    const auto suelo_anterior = [&] {
        const QVariantList cliente{QStringLiteral("J"), QStringLiteral("1")};
        const auto suyos = [&](const QString& tipo, const QString& numero) {
            return QStringLiteral(" INNER JOIN encventa a ON a.tipo_doc = %1 AND a.numero = %2 WHERE a.tipo = ? AND a.codcli = ?").arg(tipo, numero);
        };
        banco::leer_filas(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.status, a.fecha_emision, a.fecha_vence, "
                                            "a.tipo_doca, a.total, a.total_islr, a.total_islr2, a.porc_ret_iva, a.tiva, "
                                            "a.tipo_ctto, a.nro_ctto, t.td_fiscal, t.td_inventario FROM encventa a "
                                            "INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc WHERE a.tipo = ? AND a.codcli = ?"),
                          cliente);
        banco::leer_filas(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total, v.total_islr, v.total_islr2, v.tiva, "
                                            "v.porc_ret_iva FROM encventa v INNER JOIN encventa a ON a.tipo_doc = v.tipo_doca "
                                            "AND a.numero = v.numeroa WHERE a.tipo = ? AND a.codcli = ?"),
                          cliente);
        banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.monto FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov") +
                                 suyos(QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero")),
                          cliente);
        banco::leer_filas(c, QStringLiteral("SELECT f.fi_td, f.fi_nro, f.fi_adic FROM factura_igtf f") +
                                 suyos(QStringLiteral("f.fi_td"), QStringLiteral("f.fi_nro")),
                          cliente);
        banco::leer_filas(c, QStringLiteral("SELECT m.imp_td, m.imp_nro, m.imp_base FROM imp_mun m") +
                                 suyos(QStringLiteral("m.imp_td"), QStringLiteral("m.imp_nro")),
                          cliente);
    };
    const auto suelo = [&](bool escribir) {
        const short verdadero = sesion().dialecto_verdadero;
        // the listed documents, joined to what is read of them
        const QString listados = QStringLiteral(" INNER JOIN encventa a ON a.tipo_doc = %1 AND a.numero = %2 INNER JOIN tipo_doc ta "
                                                "ON ta.td_tipo = a.tipo_doc WHERE a.tipo = ? AND a.codcli = ? AND ta.td_pago = ? "
                                                "AND ta.td_nc = 0 AND a.status = 'PENDIENTE'");
        const QVariantList cliente{QStringLiteral("J"), QStringLiteral("1"), verdadero};
        const auto suyos = [&](const char* tipo, const char* numero) {
            return listados.arg(QLatin1String(tipo), QLatin1String(numero)) +
                   QStringLiteral(" GROUP BY %1, %2").arg(QLatin1String(tipo), QLatin1String(numero));
        };
        // (on a server the dates and amounts as its text, as the listing reads them: the driver's
        // conversion of a date-time goes through the local time zone and costs more than the row)
        const auto leida = [&](const char* columna) {
            return columna_leida(QStringLiteral("a.") + QLatin1String(columna), QLatin1String(columna), c.es_mysql());
        };
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.status, %1, %2, a.tipo_doca, %3, %4, %5, %6, %7, a.tipo_ctto, "
                                                  "a.nro_ctto FROM encventa a INNER JOIN tipo_doc ta ON ta.td_tipo = a.tipo_doc WHERE a.tipo = ? "
                                                  "AND a.codcli = ? AND ta.td_pago = ? AND ta.td_nc = 0 AND a.status = 'PENDIENTE'")
                                       .arg(leida("fecha_emision"), leida("fecha_vence"), leida("total"), leida("total_islr"),
                                            leida("total_islr2"), leida("porc_ret_iva"), leida("tiva")),
                                cliente);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT td_fiscal, td_inventario FROM tipo_doc WHERE td_tipo = 'FV'"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total, v.total_islr, v.total_islr2, v.tiva, v.porc_ret_iva, "
                                                  "SUM(m.imp_base * m.imp_porc / 100 - m.imp_stndo) FROM encventa v INNER JOIN tipo_doc t "
                                                  "ON t.td_tipo = v.tipo_doc LEFT JOIN imp_mun m ON m.imp_td = v.tipo_doc AND m.imp_nro = v.numero") +
                                    listados.arg(QStringLiteral("v.tipo_doca"), QStringLiteral("v.numeroa")) +
                                    QStringLiteral(" AND t.td_nc = ? AND (v.status IS NULL OR v.status <> 'ANULADO') GROUP BY v.tipo_doc, "
                                                   "v.numero, v.tipo_doca, v.numeroa, v.total, v.total_islr, v.total_islr2, v.tiva, v.porc_ret_iva"),
                                cliente + QVariantList{verdadero});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 "
                                                  "FROM encventa v INNER JOIN tipo_doc t ON t.td_tipo = v.tipo_doc") +
                                    listados.arg(QStringLiteral("v.tipo_doca"), QStringLiteral("v.numeroa")) +
                                    QStringLiteral(" AND t.td_pago = 0 AND t.td_nd = ? AND (v.status IS NULL OR v.status <> 'ANULADO')"),
                                cliente + QVariantList{verdadero});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov") +
                                    suyos("r.tipo_doc", "r.numero"),
                                cliente);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT f.fi_td, f.fi_nro, SUM(f.fi_adic) FROM factura_igtf f") + suyos("f.fi_td", "f.fi_nro"),
                                cliente);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT m.imp_td, m.imp_nro, SUM(m.imp_base * m.imp_porc / 100 - m.imp_stndo) FROM imp_mun m") +
                                    suyos("m.imp_td", "m.imp_nro"),
                                cliente);
        const QVariantList caja{QStringLiteral("J"), QStringLiteral("1"), verdadero};
        banco::leer_filas_suelo(c, QStringLiteral("SELECT e.id_mov, SUM(r.monto), e.fecha FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                                  "INNER JOIN cuentas_bancarias b ON b.codigo = e.banco WHERE e.tipo = ? AND e.codcli = ? "
                                                  "AND b.caja = ? GROUP BY e.id_mov, e.fecha UNION ALL SELECT e.id_mov, -r.monto, e.fecha "
                                                  "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov INNER JOIN cuentas_bancarias b "
                                                  "ON b.codigo = e.banco WHERE e.tipo = ? AND e.codcli = ? AND b.caja = ? AND r.monto <> 0 "
                                                  "AND e.id_rel IS NULL ORDER BY 3"),
                                caja + caja);
        if (escribir) {
            Transaccion t(c);
            estados("PAGADO", "CANCELADO");
            t.confirmar();
        }
    };
    estados("PENDIENTE", "PENDIENTE");
    banco::vaciar_registro(c);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo(true); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        estados("PENDIENTE", "PENDIENTE");
        banco::vaciar_registro(c);
        return banco::medir_ms([&] { suelo(true); });
    });
    banco::imprimir(nombre, "  the old floor (not the floor)", banco::medir_ms([&] { suelo_anterior(); }));
    // The listing with the statuses to write again (set back, untimed, before each run of it and
    // of its floor), then the listing again: the statuses are those it wrote, so it writes
    // nothing, nor does its floor.
    const std::vector<double> escribiendo = banco::medianas_ms(veces, {[&] { (void)listar_cuenta_cliente(f); }, [&] { suelo(true); }},
                                                               [&] {
                                                                   estados("PENDIENTE", "PENDIENTE");
                                                                   banco::vaciar_registro(c);
                                                               });
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar la cuenta escribiendo los estados (mediana de %1)").arg(veces)), escribiendo[0]);
    banco::imprimir_suelo(nombre, escribiendo[1]);
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        return banco::medianas_ms(veces, {[&] { suelo(true); }}, [&] {
                   estados("PENDIENTE", "PENDIENTE");
                   banco::vaciar_registro(c);
               })[0];
    });
    const std::vector<double> otra_vez = banco::medianas_ms(veces, {[&] { (void)listar_cuenta_cliente(f); }, [&] { suelo(false); }});
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar la cuenta otra vez (mediana de %1)").arg(veces)), otra_vez[0]);
    banco::imprimir_suelo(nombre, otra_vez[1]);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medianas_ms(veces, {[&] { suelo(false); }})[0]; });
    EntradaCobroMarcados e;
    e.cliente_tipo = QStringLiteral("J");
    e.cliente_codigo = QStringLiteral("1");
    e.cliente_nombre = QStringLiteral("Cliente");
    e.forma = QStringLiteral("DP");
    e.cuenta = QStringLiteral("B1");
    e.nro_mov = QStringLiteral("1");
    e.fecha = kDia;
    for (int i = 0; i < marcados && i < int(cc.documentos.size()); ++i) {
        const DocumentoCuentaCliente& d = cc.documentos[size_t(i)];
        e.documentos.push_back({d.tipo_doc, d.numero, d.emision, d.neto, d.tipo_ctto, d.nro_ctto});
        e.monto += d.saldo;
    }
    // as the window does before the save: the surplus the amount leaves over what the documents
    // owe (a document of a negative total owes less than nothing, and the list shows it owing 0)
    // is settled first, here recorded as other income
    e.sobrante_elegido = sobrante_cobro_marcados(e);
    int recibo = 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("guardar un cobro de %1 documentos marcados").arg(e.documentos.size())),
                    banco::medir_ms([&] { recibo = guardar_cobro_marcados(c, e).id_mov; }));
    banco::imprimir_huellas(c, nombre, {"SELECT tipo_doc, numero, status, sta_pago FROM encventa ORDER BY tipo_doc, numero",
                                        "SELECT id_mov, tipo, codcli, banco, fecha, tipo_mov, nro_mov, beneficiario, concepto, status, usuario FROM enc_cxc "
                                        "ORDER BY id_mov", "SELECT * FROM ren_cxc ORDER BY id_registro"});
    // (the receipt the save wrote deleted, untimed, so that the floor finds the collections the
    // save found)
    {
        Transaccion t(c);
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = ?"), {recibo});
        c.ejecutar(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = ?"), {recibo});
        t.confirmar();
    }
    // The raw floor of the save, in one transaction: the ticked documents locked (on MariaDB),
    // their collections and credit notes read, the receipt and its lines written many to a
    // statement.
    const auto suelo_cobro = [&] {
        Transaccion t(c);
        QStringList claves;
        QVariantList numeros;
        for (const DocumentoMarcado& d : e.documentos) {
            claves << QStringLiteral("?");
            numeros << d.numero;
        }
        const QString en = QStringLiteral(" IN (") + claves.join(u',') + u')';
        // (locked on MariaDB only, as the save does: an SQLite transaction already holds the
        // file; the amounts come from the window's list, not from the documents)
        if (c.es_mysql())
            banco::leer_filas_suelo(c, QStringLiteral("SELECT 1 FROM encventa WHERE tipo_doc = 'FV' AND numero") + en +
                                           QStringLiteral(" FOR UPDATE"),
                                    numeros);
        // what each owes: its collections summed, its credit notes net of their withholdings and
        // of the municipal tax withheld on them
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r "
                                                  "ON r.id_mov = e.id_mov WHERE r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL "
                                                  "AND r.tipo_doc = 'FV' AND r.numero") + en + QStringLiteral(" GROUP BY r.tipo_doc, r.numero"),
                                numeros);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total, v.total_islr, v.total_islr2, v.tiva, "
                                                  "v.porc_ret_iva, m.municipal FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo "
                                                  "LEFT JOIN (SELECT imp_td, imp_nro, SUM(imp_base * imp_porc / 100 - imp_stndo) AS municipal "
                                                  "FROM imp_mun GROUP BY imp_td, imp_nro) m ON m.imp_td = v.tipo_doc AND m.imp_nro = v.numero "
                                                  "WHERE t.td_nc = ? AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND "
                                                  "(v.status IS NULL OR v.status <> 'ANULADO') AND v.tipo_doca = 'FV' AND v.numeroa") + en,
                                QVariantList{sesion().dialecto_verdadero} + numeros);
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, tipo_mov, nro_mov, "
                                  "beneficiario, concepto, status, usuario) VALUES (999999, 'J', '1', 'B1', ?, 'DP', "
                                  "'1', 'Cliente', '', 'PENDIENTE', 'CONTABLE')"),
                   {c.valor_para_enlazar(kDia)});
        {
            banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, descripcion, monto, fecha, "
                                            "cc_mov) VALUES "),
                          7, 100);
            for (const DocumentoMarcado& d : e.documentos)
                r.agregar({999999, d.tipo_doc, d.numero,
                           QStringLiteral("Pago de Factura Nro. %1 de Fecha %2").arg(d.numero).arg(d.emision.toString(QStringLiteral("dd/MM/yyyy"))),
                           d.monto_cobrar, c.valor_para_enlazar(kDia), QString()});
        }
        t.confirmar();
    };
    banco::imprimir_suelo(nombre, banco::medir_ms(suelo_cobro));
    // (the receipt the floor wrote deleted first, untimed, and committed)
    banco::imprimir_suelo_sin_valores(nombre, [&] {
        {
            Transaccion t(c);
            c.ejecutar(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = 999999"));
            c.ejecutar(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = 999999"));
            t.confirmar();
        }
        banco::vaciar_registro(c);
        return banco::medir_ms(suelo_cobro);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int marcados = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int veces = argc > 3 ? std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) : 7;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int k : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("cobros"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(1, documentos / k), std::max(1, marcados / k), veces);
        });
    return 0;
}
