// The cash desk: the closing of a day with many collections (by payment type, summary and
// detailed) and the pending documents of a client with many documents.
//   bench_caja [collections] [documents]   (default 5000 and 2000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/caja/cierre_caja.h"
#include "sales/caja/cobro_pendientes.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

#include <algorithm>

using namespace morvel;

namespace {

const QDate kDia(2025, 3, 10);

void preparar(Conexion& c, int cobros, int documentos)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CAJERO");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '1', 'Cliente')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CJ', 'Caja', -1)"));
    c.ejecutar(QStringLiteral("INSERT INTO tipo_pago (tp_descripcion) VALUES ('EFECTIVO'), ('DEBITO'), ('BOLIVARES'), ('ZELLE')"));
    const QVariant dia = c.valor_para_enlazar(kDia);
    for (int i = 1; i <= cobros; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, banco, fecha, tipo_mov, nro_mov, concepto, beneficiario, tipo_benef, "
                                  "tipo, codcli, status, usuario, anticipo) VALUES (?, 'CJ', ?, 'EF', '20250310', 'Pago', ?, 0, "
                                  "'V', '1', 'PENDIENTE', 'CAJERO', 0)"),
                   {i, dia, QStringLiteral("CLIENTE %1").arg(i % 97)});
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, descripcion, monto, fecha, tp_id, preferencial) "
                                  "VALUES (?, 'FV', ?, 'Abono', ?, ?, ?, ?)"),
                   {i, 100000 + i, 10 + i % 50, dia, 1 + i % 4, (i % 4 == 2) ? 36.5 : 0.0});
    }
    for (int i = 1; i <= documentos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, total, subtotal, tiva, "
                                  "texcenta, porc_ret_iva, total_islr, total_islr2, porc_dcto, status, sta_pago, mig) "
                                  "VALUES ('FV', ?, 'V', '1', ?, 100, 100, 0, 0, 0, 0, 0, 0, 'PENDIENTE', 'PENDIENTE', 0)"),
                   {i, c.valor_para_enlazar(kDia.addDays(-(i % 300)))});
    t.confirmar();
}

// The raw floor of the closing: the day's collection lines of the cash account with their
// receipts and payment types.
void suelo_cierre(Conexion& c)
{
    banco::leer_filas(c, QStringLiteral("SELECT e.id_mov, e.tipo_mov, e.nro_mov, e.concepto, e.beneficiario, e.status, e.usuario, r.tipo_doc, "
                                        "r.numero, r.monto, r.preferencial, t.tp_descripcion FROM enc_cxc e INNER JOIN ren_cxc r "
                                        "ON r.id_mov = e.id_mov LEFT JOIN tipo_pago t ON t.tp_id = r.tp_id WHERE e.banco = ? AND e.fecha >= ? "
                                        "AND e.fecha < ?"),
                      {QStringLiteral("CJ"), kDia, kDia.addDays(1)});
}

// The raw floor of the pending documents: the client's pending sales documents and what was
// collected on them.
void suelo_pendientes(Conexion& c)
{
    banco::leer_filas(c, QStringLiteral("SELECT tipo_doc, numero, fecha_emision, total, subtotal, tiva, texcenta, porc_ret_iva, total_islr, "
                                        "total_islr2, porc_dcto, status FROM encventa WHERE tipo = ? AND codcli = ? AND status = 'PENDIENTE'"),
                      {QStringLiteral("V"), QStringLiteral("1")});
    banco::leer_filas(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov "
                                        "WHERE e.tipo = ? AND e.codcli = ? GROUP BY r.tipo_doc, r.numero"),
                      {QStringLiteral("V"), QStringLiteral("1")});
}

void medir(Conexion& c, const char* nombre, int cobros, int documentos)
{
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa, %1 cobros y %2 facturas").arg(cobros).arg(documentos)),
                    banco::medir_ms([&] { preparar(c, cobros, documentos); }));
    FiltroCierreCaja f;
    f.caja = QStringLiteral("CJ");
    f.caja_descripcion = QStringLiteral("Caja");
    f.fecha = kDia;
    f.abono = true;
    Hoja h;
    banco::imprimir(nombre, qPrintable(QStringLiteral("cierre por tipo de pago de %1 cobros").arg(cobros)),
                    banco::medir_ms([&] { escribir_cierre_caja(c, h, f); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_cierre(c); }));
    f.detallado = true;
    banco::imprimir(nombre, qPrintable(QStringLiteral("cierre detallado de %1 cobros").arg(cobros)),
                    banco::medir_ms([&] { escribir_cierre_caja(c, h, f); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_cierre(c); }));
    f.abono = false;
    f.detallado = false;
    banco::imprimir(nombre, qPrintable(QStringLiteral("cierre por tipo de movimiento de %1 cobros").arg(cobros)),
                    banco::medir_ms([&] { escribir_cierre_caja(c, h, f); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_cierre(c); }));
    size_t n = 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("documentos pendientes de un cliente de %1").arg(documentos)),
                    banco::medir_ms([&] { n = documentos_pendientes_cliente(c, QStringLiteral("V"), QStringLiteral("1")).size(); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_pendientes(c); }));
    if (int(n) != documentos)
        std::fprintf(stderr, "se esperaban %d documentos, hay %zu\n", documentos, n);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cobros = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int documentos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer collections and documents first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("caja"),
                            [&](const char* nombre) { medir(conexion(), nombre, std::max(1, cobros / parte), std::max(1, documentos / parte)); });
    return 0;
}
