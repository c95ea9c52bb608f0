// Payables: listing a supplier with 5,000 purchase documents (each with a payment line, so the
// status correction and the per-document figures have work to do), and recording one payment
// over 200 of them (one unit of work: header, 200 lines, statuses of the listed documents).
//   bench_cuentas_pagar [documents] [documents paid]   (defaults 5000 and 200)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "finance/payables/cuentas_pagar.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

void medir(Conexion& c, const char* nombre, int documentos, int pagados)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1)"));
    c.ejecutar(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'XF'"));
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nc, td_pago) "
                              "VALUES ('XF', 'Factura compra', 0, -1, 0, -1)"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'PROVEEDOR')"));
    const double cargar = banco::medir_ms([&] {
        c.iniciar_transaccion();
        for (int i = 0; i < documentos; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_vence, subtotal, "
                                      "total, tiva, tiva_adi, status, mig, factor, dolar, total_islr, porc_ret_islr, ret_stndo, "
                                      "total_islr2, porc_ret_islr2, ret_stndo2, porc_ret_iva) VALUES ('XF', ?, 'P1', ?, ?, "
                                      "100, 116, 16, 0, 'PENDIENTE', 0, 0, 0, 0, 0, 0, 0, 0, 0, 75)"),
                       {n, QDate(2025, 1, 1).addDays(i % 365), QDate(2025, 2, 1).addDays(i % 365)});
            c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, codprov, status, tipo_benef, usuario) "
                                      "VALUES (?, 'B1', ?, 'DP', ?, 'P1', 'PENDIENTE', 1, 'X')"),
                       {i + 1, QDate(2025, 3, 1), QString::number(i)});
            c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto, descripcion) "
                                      "VALUES (?, 'XF', ?, 'P1', ?, 'abono')"),
                       {i + 1, n, i % 10 == 0 ? 104.0 : 10.0});
        }
        c.confirmar();
    });
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 compras con un abono").arg(documentos)), cargar);
    FiltroDocumentosCxp f;
    f.proveedor = QStringLiteral("P1");
    f.cancelados = true;
    std::vector<DocumentoCxp> lista;
    const double primera = banco::medir_ms([&] { lista = listar_documentos_cxp(c, f, QDate(2025, 6, 1)); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar %1 documentos (corrige estados)").arg(lista.size())), primera);
    const double segunda = banco::medir_ms([&] { lista = listar_documentos_cxp(c, f, QDate(2025, 6, 1)); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar %1 documentos otra vez").arg(lista.size())), segunda);

    PagoProveedor p;
    p.proveedor = QStringLiteral("P1");
    p.nombre_proveedor = p.beneficiario = QStringLiteral("PROVEEDOR");
    p.fecha = QDate(2025, 6, 1);
    p.forma = QStringLiteral("DP");
    p.numero = QStringLiteral("77");
    p.cuenta = QStringLiteral("B1");
    p.texto_cuenta = QStringLiteral("Banco");
    for (const DocumentoCxp& d : lista) {
        DocumentoPago dp{d.tipo, d.numero, d.emision.toString(QStringLiteral("dd/MM/yyyy")), d.neto, d.saldo, false};
        if (d.saldo > 0 && pagados > 0) {
            dp.marcado = true;
            p.monto += d.saldo;
            --pagados;
        }
        p.documentos.push_back(dp);
    }
    std::vector<DocumentoPago> marcados;
    for (const DocumentoPago& d : p.documentos)
        if (d.marcado)
            marcados.push_back(d);
    // the window passes every listed document (their statuses are recomputed); measured both ways
    PagoProveedor solo = p;
    solo.documentos = marcados;
    const double pagar = banco::medir_ms([&] { guardar_pago_proveedor(c, solo); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("pagar %1 documentos").arg(marcados.size())), pagar);
    p.numero = QStringLiteral("78");
    p.monto = 0.01 * marcados.size();
    const double pagar_lista = banco::medir_ms([&] { guardar_pago_proveedor(c, p); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("pagar con la lista de %1 documentos").arg(p.documentos.size())), pagar_lista);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int pagados = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("cxp.db")), true);
        medir(c, "sqlite", documentos, pagados);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_cxp_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", documentos, pagados); });
    return 0;
}
