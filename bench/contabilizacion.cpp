// Automatic posting: listing and posting a month of sales documents of 10 lines and of purchase
// documents with their withholdings, of bank receipts and payments, and of stock movements
// (with the readjustment of their average costs first).
//   bench_contabilizacion [sales [purchases [bank movements [stock movements]]]]
//   (default 20000 5000 20000 10000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "accounting/contabilizacion.h"
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

using namespace morvel;

namespace {

struct Medida {
    int ventas = 20000;
    int compras = 5000;
    int bancos = 20000;       // half receipts, half payments; two lines each
    int movimientos = 10000;  // stock movements of one line, over 100 articles
};

const QDate kMes(2024, 3, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

void preparar_bancos_almacenes(Conexion& c, const Medida& m) {
    for (const char* k : {"1110", "5501", "1140"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                  "banco_caja, aju_inf, depreciable) VALUES (?, 'Cuenta', -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(k)});
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, cc_banco) VALUES ('B1', 'Banco', 0, '1110')"));
    {
        banco::Lote cxc(c, QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                   "concepto) VALUES "),
                 QStringLiteral("(?, 'V', '1', 'B1', ?, 'Cliente', 'DP', ?, 'ACTIVO', 'Cobro')"));
        banco::Lote cxp(c, QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                   "concepto) VALUES "),
                 QStringLiteral("(?, 'P1', 'B1', ?, 'Proveedor', 'CH', ?, 'ACTIVO', 'Pago')"));
        banco::Lote rcxc(c, QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES "),
                  QStringLiteral("(?, ?, ?, ?, ?, 'Linea')"), 200);
        banco::Lote rcxp(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) VALUES "),
                  QStringLiteral("(?, ?, ?, 'P1', ?, ?, 'Linea')"), 200);
        for (int n = 1; n <= m.bancos / 2; ++n) {
            const QDate f = kMes.addDays(n % 28);
            cxc.agregar({n, f, QString::number(n)});
            rcxc.agregar({n, QStringLiteral("FV"), n, QStringLiteral("1102"), 100});
            rcxc.agregar({n, QVariant(), QVariant(), QStringLiteral("5501"), -2});
            cxp.agregar({n, f, QString::number(n)});
            rcxp.agregar({n, QStringLiteral("FC"), QStringLiteral("C-%1").arg(n), QStringLiteral("2101"), 100});
            rcxp.agregar({n, QStringLiteral("NC"), QStringLiteral("N-%1").arg(n), QStringLiteral("2101"), -10});
        }
    }
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, cc_alm) VALUES (1, 'Principal', '1140')"));
    for (int a = 0; a < 100; ++a)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, inactivo, venta, descuento, "
                                  "foto, cc_dif, cc_venta, cc_compra, cc_costo, pro_costo) VALUES (?, ?, 'Producto', 0, 'A', ?, 0, 0, 0, '', '', "
                                  "'4101', '5201', '5201', 5)"),
                   {QStringLiteral("S%1").arg(a), QStringLiteral("Existencia %1").arg(a), 9000 + a});
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_tipo, mi_cod_cliente, mi_tipo_doc, "
                               "mi_nro_fv, mi_confirmado, mi_status, mi_mov, mi_prod) VALUES "),
             QStringLiteral("(?, 1, ?, ?, 'V', '1', 'FV', ?, -1, 'PROCESADO', 1, 0)"));
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                               "mid_precio, mid_precio_prom, mid_sol) VALUES "),
             QStringLiteral("(?, 1, ?, ?, 'Existencia', 2, ?, ?, 0)"), 200);
    for (int n = 1; n <= m.movimientos; ++n) {
        // Every third movement an entry (a client's return), the others exits.
        const int tipo = n % 3 == 0 ? 1 : -1;
        enc.agregar({n, tipo, kMes.addDays(n % 28), n});
        det.agregar({n, tipo, QStringLiteral("S%1").arg(n % 100), 5 + n % 7, 5});
    }
    // An opening entry of every article the day before the month: the month's exits never take its
    // stock below zero.
    for (int a = 0; a < 100; ++a) {
        const int id = m.movimientos + 1 + a;
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_tipo, mi_cod_cliente, "
                                  "mi_tipo_doc, mi_nro_fv, mi_confirmado, mi_status, mi_mov, mi_prod) "
                                  "VALUES (?, 1, 1, ?, 'V', '1', 'FV', ?, -1, 'PROCESADO', 1, 0)"),
                   {id, kMes.addDays(-1), id});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                  "mid_cantidad, mid_precio, mid_precio_prom, mid_sol) VALUES (?, 1, 1, ?, 'Existencia', 1000, 5, 5, 0)"),
                   {id, QStringLiteral("S%1").arg(a)});
    }
}

void preparar(Conexion& c, const Medida& m) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    for (const char* k : {"1102", "1103", "1104", "1106", "2101", "2102", "2104", "2105", "4101", "5201"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                  "banco_caja, aju_inf, depreciable) VALUES (?, 'Cuenta', -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(k)});
    c.ejecutar(QStringLiteral("UPDATE empresa SET cc_cxc = '1102', cc_cxp = '2101'"));
    c.ejecutar(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo IN ('FV', 'FC')"));
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                              "td_pago, td_ne, td_di, td_cc_iva_v, td_cc_iva_c) VALUES ('FV', 'FV', -1, -1, 0, 0, 0, 0, 0, 0, 0, '2102', '1106'), "
                              "('FC', 'FC', 0, -1, 0, 0, 0, 0, 0, 0, 0, '2102', '1106')"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_cc_vta, ret_cc_cpra) VALUES (901, 'IVA', '1103', '2104')"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_cc_vta, ret_cc_cpra) VALUES (901, 'ISLR', '1104', '2105')"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, juridico, fec_ncto) VALUES ('V', '1', 'Cliente', 0, ?)"),
               {QDate(1980, 1, 1)});
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '1', 'Proveedor')"));
    for (int a = 0; a < 10; ++a)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, inactivo, venta, descuento, "
                                  "foto, cc_dif, cc_venta, cc_compra) VALUES (?, ?, 'Servicio', 0, 'A', ?, 0, 0, 0, '', '', '4101', '5201')"),
                   {QStringLiteral("B%1").arg(a), QStringLiteral("Articulo %1").arg(a), 8000 + a});
    {
        banco::Lote enc(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, contado, inicial, fecha_islr2, fecha_dec_iva, fecha_emision, "
                                   "fecha_vence, total, tiva, porc_dcto, tipo, codcli, status, ret_iva, porc_ret_iva, fecha_iva, "
                                   "porc_ret_islr, total_islr, porc_ret_islr2, total_islr2) VALUES "),
                 QStringLiteral("('FV', ?, 0, 0, ?, ?, ?, ?, 1160, 160, 0, 'V', '1', 'PENDIENTE', 901, 75, ?, 0, 0, 0, 0)"));
        banco::Lote ren(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, dcto) VALUES "),
                 QStringLiteral("('FV', ?, ?, ?, 1, 100, 0)"), 200);
        for (int n = 1; n <= m.ventas; ++n) {
            const QDate f = kMes.addDays(n % 28);
            enc.agregar({n, f, f, f, f.addDays(30), f});
            for (int a = 0; a < 10; ++a) ren.agregar({n, QStringLiteral("B%1").arg(a), QStringLiteral("Articulo %1").arg(a)});
        }
    }
    {
        banco::Lote enc(c, QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_islr2, fecha_dec_iva, fecha_declaracion, "
                                   "fecha_emision, fecha_vence, total, tiva, tiva_adi, status, ret_islr, porc_ret_islr, total_islr, "
                                   "ret_stndo, fecha_islr, porc_ret_islr2, total_islr2, ret_stndo2, ret_iva, porc_ret_iva, fecha_iva, "
                                   "ncre, dpro) VALUES "),
                 QStringLiteral("('FC', ?, 'P1', ?, ?, ?, ?, ?, 1160, 160, 0, 'PENDIENTE', 901, 2, 1000, 0, ?, 0, 0, 0, 901, 75, ?, 0, 0)"));
        banco::Lote ren(c, QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, total_aduana, "
                                   "id_obr, dcto) VALUES "),
                 QStringLiteral("('FC', ?, 'P1', ?, ?, 1, 100, 0, 0, 0)"), 200);
        for (int n = 1; n <= m.compras; ++n) {
            const QDate f = kMes.addDays(n % 28);
            const QString num = QStringLiteral("C-%1").arg(n);
            // Half of them withhold ISLR and IVA on another day: rows of their own.
            const QDate r = n % 2 ? f : f.addDays(1);
            enc.agregar({num, f, f, f, f, f.addDays(30), r, r});
            for (int a = 0; a < 10; ++a) ren.agregar({num, QStringLiteral("B%1").arg(a), QStringLiteral("Articulo %1").arg(a)});
        }
    }
    preparar_bancos_almacenes(c, m);
    t.confirmar();
}

void medir_modulo(Conexion& c, const char* be, const QString& modulo) {
    const PeriodoContable p{kMes.month(), kMes.year(), false};
    std::vector<FilaPendiente> filas;
    QStringList avisos;
    banco::imprimir(be, qPrintable(QStringLiteral("listar %1").arg(modulo)),
                    banco::medir_ms([&] { filas = listar_pendientes(c, modulo, p, avisos); }));
    ResultadoContabilizacion r;
    banco::imprimir(be, qPrintable(QStringLiteral("contabilizar %1 (%2 filas)").arg(modulo).arg(filas.size())),
                    banco::medir_ms([&] { r = contabilizar_filas(c, modulo, filas, p); }));
    if (!r.ok()) std::fprintf(stderr, "%s: %s\n", qPrintable(r.fallos[0].rotulo), qPrintable(r.fallos[0].mensaje));
}

void medir_reajuste(Conexion& c, const char* be) {
    const PeriodoContable p{kMes.month(), kMes.year(), false};
    QStringList avisos;
    const std::vector<FilaPendiente> filas = listar_pendientes(c, QStringLiteral("Almacenes"), p, avisos);
    int lineas = 0;
    const double ms = banco::medir_ms([&] { lineas = reajustar_movimientos(c, filas); });
    banco::imprimir(be, qPrintable(QStringLiteral("reajustar costos (%1 líneas)").arg(lineas)), ms);
}

void medir(Conexion& c, const char* be, const Medida& m) {
    banco::imprimir(be, "empresa y documentos de prueba", banco::medir_ms([&] { preparar(c, m); }));
    medir_modulo(c, be, QStringLiteral("Ventas"));
    medir_modulo(c, be, QStringLiteral("Compras"));
    medir_modulo(c, be, QStringLiteral("Bancos Ingresos"));
    medir_modulo(c, be, QStringLiteral("Bancos Egresos"));
    medir_reajuste(c, be);
    medir_modulo(c, be, QStringLiteral("Almacenes"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    Medida m;
    if (argc > 1) m.ventas = std::max(1, std::atoi(argv[1]));
    if (argc > 2) m.compras = std::max(1, std::atoi(argv[2]));
    if (argc > 3) m.bancos = std::max(2, std::atoi(argv[3]));
    if (argc > 4) m.movimientos = std::max(1, std::atoi(argv[4]));
    QTemporaryDir dir;
    {
        Conexion& c = sesion().conexion;
        c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
        medir(c, "sqlite", m);
        c.cerrar();
    }
    banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_contabilizacion"),
                           [&] { medir(sesion().conexion, "mariadb", m); });
    instalar_interfaz(nullptr);
    return 0;
}
