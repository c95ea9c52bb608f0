// Consignment: the delivery-note browser's list, the consignment documents report and the
// projected receivables over 5,000 notes of 10 lines, with special payments, credit notes,
// returns, invoices made from the notes and stock movements.
//   bench_consignacion [notas]   (default 5000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "sales/reportes_consignacion.h"
#include "sales/ventas_diarias.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

constexpr int kLineas = 10;
constexpr int kArticulos = 200;
constexpr int kClientes = 100;
const QDate kFecha(2025, 6, 30);

void preparar(Conexion& c, int notas)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral(
        "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_cc_iva_v, "
        "td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
        "('DN', 'Descuento NE', 'NE', -1, 0, 0, 0, '', '', -1, 0, 0, 0, 0, 0), "
        "('DV', 'Devolución NE', 'NE', -1, 0, 0, -1, '', '', -1, 0, 0, 0, 0, 0)"));
    for (int i = 0; i < kClientes; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, codcli) VALUES ('V', ?, ?, ?, ?)"),
                   {QString::number(i + 1), QStringLiteral("Cliente %1").arg(i), QStringLiteral("Cliente %1").arg(i),
                    QStringLiteral("C%1").arg(i)});
    for (int i = 0; i < kArticulos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES (?, ?, 'Inventario', 10, 'A', ?)"),
                   {QStringLiteral("A%1").arg(i), QStringLiteral("Artículo %1").arg(i), i + 1});
    const QString enc = QStringLiteral(
        "INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, total, status, contado, inicial, "
        "fecha_islr2, tipo_doca, numeroa, td_pre, nro_pre, usuario, direccion) VALUES (?, ?, 'V', ?, 0, ?, ?, ?, 'PENDIENTE', 0, 0, ?, ?, "
        "?, ?, ?, 'CONTABLE', 'Calle 1')");
    const QString ren = QStringLiteral(
        "INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm, dcto, fecha, "
        "dolar_ref) VALUES (?, ?, ?, 'Artículo', 'A', ?, 70, 16, 1, 0, ?, ?)");
    const QString mov = QStringLiteral(
        "INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_tipo_doc, mi_nro_fv, mi_id_tipo, mi_cod_cliente, mi_fecha, "
        "mi_status) VALUES (?, 1, -1, 'NE', ?, 'V', ?, ?, 'PENDIENTE')");
    const QString det = QStringLiteral(
        "INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio) VALUES (?, 1, -1, ?, ?, 10)");
    for (int n = 1; n <= notas; ++n) {
        const QDate emision = kFecha.addDays(-(n % 120));
        const QString cli = QString::number(n % kClientes + 1);
        c.ejecutar(enc, {QStringLiteral("NE"), n, cli, emision, emision.addDays(n % 60), 0, emision, QStringLiteral("NE"), n, QVariant(),
                         QVariant()});
        if (n % 2 == 0) c.ejecutar(mov, {n, n, cli, emision});
        for (int l = 0; l < kLineas; ++l) {
            const QString art = QStringLiteral("A%1").arg((n * 7 + l) % kArticulos);
            c.ejecutar(ren, {QStringLiteral("NE"), n, art, 5 + l, emision, 2.5 + l});
            if (n % 2 == 0) c.ejecutar(det, {n, art, 5 + l});
        }
        if (n % 3 == 0)
            c.ejecutar(QStringLiteral("INSERT INTO abonone (fp, numero, id_banco, fecha, monto, concepto, tipo_doc, num_doc) "
                                      "VALUES ('EF', '1', 1, ?, 20, '', 'NE', ?)"),
                       {emision.addDays(3), n});
        if (n % 5 == 0) {  // a discount note
            c.ejecutar(enc, {QStringLiteral("DN"), n, cli, emision, emision, -5, emision, QStringLiteral("NE"), n, QVariant(), QVariant()});
            c.ejecutar(ren, {QStringLiteral("DN"), n, QStringLiteral("A1"), 1, emision, 0});
        }
        if (n % 7 == 0) {  // a return and an invoice made from the note
            c.ejecutar(enc, {QStringLiteral("DV"), n, cli, emision, emision, 10, emision, QStringLiteral("NE"), n, QStringLiteral("NE"), n});
            c.ejecutar(ren, {QStringLiteral("DV"), n, QStringLiteral("A%1").arg((n * 7) % kArticulos), 2, emision, 2.5});
            c.ejecutar(enc, {QStringLiteral("FV"), n, cli, emision, emision, 100, emision, QStringLiteral("FV"), n, QStringLiteral("NE"), n});
            c.ejecutar(ren, {QStringLiteral("FV"), n, QStringLiteral("A%1").arg((n * 7 + 1) % kArticulos), 3, emision, 3.5});
        }
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "abonone", "enc_mov_inv", "det_mov_inv"});
}

void medir(Conexion& c, const char* nombre, int notas)
{
    banco::imprimir(nombre, "empresa y notas", banco::medir_ms([&] { preparar(c, notas); }));
    FiltrosVentasDiarias f;
    f.notas_entrega = true;
    f.desde = kFecha.addDays(-200);
    f.hasta = kFecha;
    size_t filas = 0;
    banco::imprimir(nombre, "listar las notas de entrega",
                    banco::medir_ms([&] { filas = consultar_ventas_diarias(f).size(); }));
    Hoja h;
    banco::imprimir(nombre, "resumen de las notas listadas", banco::medir_ms([&] { llenar_resumen_ventas(h, f); }));
    FiltrosConsignacion fc;
    fc.desde = kFecha.addDays(-200);
    fc.hasta = kFecha;
    fc.tasa = 36.5;
    banco::imprimir(nombre, "reporte documentos a consignación",
                    banco::medir_ms([&] { reporte_documentos_consignacion(c, h, fc); }));
    const int hoja_docs = h.filas();
    banco::imprimir(nombre, "cxc proyectado", banco::medir_ms([&] { reporte_cxc_proyectado(c, h, fc); }));
    std::printf("%-8s %zu notas listadas, %d filas de documentos, %d filas de cxc proyectado\n", nombre, filas, hoja_docs, h.filas());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int notas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kFecha, QTime(10, 0)));
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("consignacion.db")), true);
        medir(c, "sqlite", notas);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_consignacion_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", notas); });
    return 0;
}
