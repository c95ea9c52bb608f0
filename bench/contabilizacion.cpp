// Automatic posting: listing and posting a month of sales documents of 10 lines and of purchase
// documents with their withholdings, of bank receipts and payments, and of stock movements
// (with the readjustment of their average costs first). Beside the listing and the posting of
// sales and purchases it prints the raw SQL of the same rows: the reads as bare SELECTs over the
// month, the writes (headers, lines, stamps) as batched INSERTs and UPDATEs.
//   bench_contabilizacion [sales [purchases [bank movements [stock movements]]]]
//   (one company of that size; without arguments one company for each of 200, 500, 2000, 5000 and
//   20000 sales, with a quarter as many purchases, bank movements and stock movements)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VARIADAS=1 adds odd purchases, bank receipts, payments and stock movements (see
//   preparar_compras_variadas, preparar_cobros_variados, preparar_pagos_y_movimientos_variados)
//   and, after the posting of the purchases, the banks and the stock, the rows it refuses (a
//   document whose account is missing, a purchase annulled after it was listed), with their messages.
//   MORVEL_BENCH_DIARIO=1 (or MORVEL_BENCH_HUELLA=1) prints at the end an md5 of the journal written
//   and of the stamps and prices of the source rows, to compare the output of two builds; with
//   MORVEL_BENCH_VOLCADO=DIR it writes their rows too, and the listed rows of each module.
//   MORVEL_BENCH_REPETIR=N times each list again (its statements prepared) beside its floor as the
//   median of N runs of each.
#include "accounting/contabilizacion.h"
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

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

// Odd receipts (MORVEL_BENCH_VARIADAS=1), after the others' ids: on an account of accented code,
// with an empty or a Null payee and concept, annulled, already posted, without lines, adding up to
// zero, with a Null amount, with three inexact amounts whose sum depends on the order they are
// added in, two alike but for their id (a tie of the listing's order), and cash-sale receipts
// whose lines without document are rows of their own (two equal lines one row).
void preparar_cobros_variados(Conexion& c, const Medida& m) {
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, cc_banco) VALUES ('BÑ', 'Caja Ñandú', -1, '1110')"));
    const int base = m.bancos / 2 + std::max(4, m.bancos / 100) + 100;
    const QString cabecera = QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                            "concepto, nro_asi) VALUES (?, 'V', ?, ?, ?, ?, 'DP', ?, ?, ?, ?)");
    const QString linea = QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES (?, ?, ?, ?, ?, ?)");
    const QVariant nulo;
    const QString contado = QStringLiteral("Contado ** Ventas");
    struct Cobro {
        QString banco;
        QVariant beneficiario, concepto, nro_asi;
        QString nro, estado;
        std::vector<QVariant> montos;  // lines without document, but the first (a sale) when `venta`
        bool venta = true;
    };
    const std::vector<Cobro> cobros = {
        {QStringLiteral("BÑ"), QStringLiteral("Ñoño Pérez"), QStringLiteral("Cobro ÁÉ"), nulo, QStringLiteral("Ñ-1"), QStringLiteral("ACTIVO"), {50.0, -1.0}},
        {QStringLiteral("BÑ"), QStringLiteral(""), QStringLiteral(""), nulo, QStringLiteral("ñ-1"), QStringLiteral("ACTIVO"), {25.0}},
        {QStringLiteral("B1"), nulo, nulo, nulo, QStringLiteral("V-1"), QStringLiteral("ACTIVO"), {30.0, -0.5}},
        {QStringLiteral("B1"), QStringLiteral("Anulado"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-2"), QStringLiteral("ANULADO"), {40.0}},
        {QStringLiteral("B1"), QStringLiteral("Asentado"), QStringLiteral("Cobro"), QStringLiteral("A-1"), QStringLiteral("V-3"), QStringLiteral("ACTIVO"), {40.0}},
        {QStringLiteral("B1"), QStringLiteral("Sin líneas"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-4"), QStringLiteral("ACTIVO"), {}, false},
        {QStringLiteral("B1"), QStringLiteral("Cero"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-5"), QStringLiteral("ACTIVO"), {100.0, -100.0}, false},
        {QStringLiteral("B1"), QStringLiteral("Nulo"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-6"), QStringLiteral("ACTIVO"), {nulo, 12.5}},
        {QStringLiteral("B1"), QStringLiteral("Inexacto"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-7"), QStringLiteral("ACTIVO"), {0.1, 0.7, 0.2}, false},
        {QStringLiteral("B1"), QStringLiteral("Inexacto"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-8"), QStringLiteral("ACTIVO"), {0.3, -0.1, -0.2}, false},
        {QStringLiteral("B1"), QStringLiteral("Empate"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-9"), QStringLiteral("ACTIVO"), {10.0}},
        {QStringLiteral("B1"), QStringLiteral("Empate"), QStringLiteral("Cobro"), nulo, QStringLiteral("V-9"), QStringLiteral("ACTIVO"), {10.0}},
        {QStringLiteral("B1"), QStringLiteral("Contado"), nulo, contado, QStringLiteral("C-1"), QStringLiteral("ACTIVO"), {10.0, 10.0, 5.0}},
        {QStringLiteral("BÑ"), nulo, QStringLiteral("Contado Ñ"), contado, QStringLiteral("C-2"), QStringLiteral("ACTIVO"), {-3.0, 7.25}},
        {QStringLiteral("B1"), QStringLiteral("Contado anulado"), nulo, contado, QStringLiteral("C-3"), QStringLiteral("ANULADO"), {9.0}},
    };
    for (size_t i = 0; i < cobros.size(); ++i) {
        const Cobro& k = cobros[i];
        const int id = base + int(i);
        c.ejecutar(cabecera, {id, QStringLiteral("1"), k.banco, kMes.addDays(3 + int(i % 2)), k.beneficiario, k.nro, k.estado, k.concepto, k.nro_asi});
        if (k.venta) c.ejecutar(linea, {id, QStringLiteral("FV"), 1 + int(i) % std::max(1, m.ventas), QStringLiteral("1102"), 20.0, QStringLiteral("Venta Ñ")});
        for (const QVariant& monto : k.montos) c.ejecutar(linea, {id, nulo, nulo, QStringLiteral("5501"), monto, QStringLiteral("Línea")});
    }
}

// Odd payments and stock movements (MORVEL_BENCH_VARIADAS=1), after the others' ids: on the account
// of accented code and on one spelt in small letters, of a supplier of accented code, with an empty
// or a Null payee and concept, annulled, already posted, adding up to zero, with a Null amount and a
// Null description, with three inexact amounts, two of one number and day; stock movements of an
// accented client and article, an article code in small letters, two of one number in two
// warehouses, fractional and negative quantities, a line at the article's cost, a Null comment and
// document, lines of an article that does not exist, no lines, annulled, already posted.
void preparar_pagos_y_movimientos_variados(Conexion& c, const Medida& m) {
    const QVariant nulo;
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('PÑ', 'J', 'Ñ2', 'Proveedor Ñandú')"));
    const int base = m.bancos / 2 + std::max(4, m.bancos / 100) + 100;
    const QString cabecera = QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, "
                                            "concepto, nro_asi, id_trabajador, id_benef) VALUES (?, ?, ?, ?, ?, 'CH', ?, ?, ?, ?, ?, ?)");
    const QString linea = QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?)");
    struct Linea {
        QVariant tipo, numero, codprov;
        QString cuenta;
        QVariant monto, descripcion;
    };
    struct Pago {
        QString banco;
        QVariant codprov, beneficiario, concepto, nro_asi;
        QString nro, estado;
        std::vector<Linea> lineas;
        QVariant trabajador = QVariant(), beneficiado = QVariant();
    };
    const QString fc = QStringLiteral("FC"), p1 = QStringLiteral("P1"), pn = QStringLiteral("PÑ"), c2101 = QStringLiteral("2101"),
                  c5501 = QStringLiteral("5501");
    const std::vector<Pago> pagos = {
        {QStringLiteral("BÑ"), pn, QStringLiteral("Ñoño Pérez"), QStringLiteral("Pago ÁÉ"), nulo, QStringLiteral("Ñ-1"), QStringLiteral("ACTIVO"),
         {{fc, QStringLiteral("C-1"), pn, c2101, 50.0, QStringLiteral("Línea Ñ")}, {nulo, nulo, nulo, c5501, -1.25, nulo}}},
        {QStringLiteral("BÑ"), p1, QStringLiteral(""), QStringLiteral(""), nulo, QStringLiteral("ñ-1"), QStringLiteral("ACTIVO"),
         {{fc, QStringLiteral("C-2"), p1, c2101, 25.0, QStringLiteral("Compra")}}},
        {QStringLiteral("b1"), nulo, nulo, nulo, nulo, QStringLiteral("V-1"), QStringLiteral("ACTIVO"),
         {{nulo, nulo, nulo, c5501, 30.0, QStringLiteral("Gasto")}}, 7, 3},
        {QStringLiteral("BÑ"), pn, QStringLiteral("Anulado"), QStringLiteral("Pago"), nulo, QStringLiteral("Ñ-2"), QStringLiteral("ANULADO"),
         {{fc, QStringLiteral("C-3"), pn, c2101, 40.0, QStringLiteral("Línea")}}},
        {QStringLiteral("B1"), p1, QStringLiteral("Asentado"), QStringLiteral("Pago"), QStringLiteral("A-1"), QStringLiteral("V-3"),
         QStringLiteral("ACTIVO"), {{fc, QStringLiteral("C-4"), p1, c2101, 40.0, QStringLiteral("Línea")}}},
        {QStringLiteral("B1"), p1, QStringLiteral("Cero"), QStringLiteral("Pago"), nulo, QStringLiteral("V-5"), QStringLiteral("ACTIVO"),
         {{fc, QStringLiteral("C-5"), p1, c2101, 100.0, QStringLiteral("Línea")}, {fc, QStringLiteral("C-6"), p1, c2101, -100.0, QStringLiteral("Línea")}}},
        {QStringLiteral("B1"), p1, QStringLiteral("Nulo"), QStringLiteral("Pago"), nulo, QStringLiteral("V-6"), QStringLiteral("ACTIVO"),
         {{fc, QStringLiteral("C-7"), p1, c2101, nulo, QStringLiteral("Línea")}, {nulo, nulo, nulo, c5501, 12.5, nulo}}},
        {QStringLiteral("B1"), p1, QStringLiteral("Inexacto"), QStringLiteral("Pago"), nulo, QStringLiteral("V-7"), QStringLiteral("ACTIVO"),
         {{nulo, nulo, nulo, c5501, 0.1, QStringLiteral("a")}, {nulo, nulo, nulo, c5501, 0.7, QStringLiteral("b")},
          {nulo, nulo, nulo, c5501, 0.2, QStringLiteral("c")}}},
        {QStringLiteral("B1"), p1, QStringLiteral("Doble"), QStringLiteral("Pago"), nulo, QStringLiteral("D-1"), QStringLiteral("ACTIVO"),
         {{fc, QStringLiteral("C-8"), p1, c2101, 10.0, QStringLiteral("Línea")}}},
        {QStringLiteral("B1"), p1, QStringLiteral("Doble"), QStringLiteral("Pago"), nulo, QStringLiteral("D-1"), QStringLiteral("ACTIVO"),
         {{fc, QStringLiteral("C-8"), p1, c2101, 10.0, QStringLiteral("Línea")}}},
    };
    for (size_t i = 0; i < pagos.size(); ++i) {
        const Pago& k = pagos[i];
        const int id = base + int(i);
        c.ejecutar(cabecera, {id, k.codprov, k.banco, kMes.addDays(3 + int(i % 2)), k.beneficiario, k.nro, k.estado, k.concepto, k.nro_asi,
                              k.trabajador, k.beneficiado});
        for (const Linea& l : k.lineas) c.ejecutar(linea, {id, l.tipo, l.numero, l.codprov, l.cuenta, l.monto, l.descripcion});
    }

    c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, cc_alm) VALUES (2, 'Depósito Ñ', '1140')"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, juridico, fec_ncto) VALUES ('V', 'Ñ1', 'Cliente Ñandú', 0, ?)"),
               {QDate(1980, 1, 1)});
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, inactivo, venta, descuento, foto, "
                              "cc_dif, cc_venta, cc_compra, cc_costo, pro_costo) VALUES ('SÑ', 'Artículo Ñandú', 'Producto', 0, 'A', 9900, 0, 0, 0, "
                              "'', '5201', '4101', '5201', '5201', 2.75)"));
    const int desde = m.movimientos + 200;
    const QString mov = QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_tipo, mi_cod_cliente, "
                                       "mi_tipo_doc, mi_nro_fv, mi_comentario, mi_confirmado, mi_status, mi_mov, mi_prod, nro_asi) "
                                       "VALUES (?, ?, ?, ?, 'V', ?, ?, ?, ?, -1, ?, 1, 0, ?)");
    const QString det = QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                       "mid_precio, mid_precio_prom, mid_sol) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    struct Det {
        QString articulo;
        QVariant descripcion;
        double cantidad, precio, prom;
        int sol = 0;
    };
    struct Mov {
        int id, almacen, tipo;
        QString cliente;
        QVariant tipo_doc, nro_fv, comentario;
        QString estado;
        QVariant nro_asi;
        std::vector<Det> lineas;
    };
    const QString fv = QStringLiteral("FV"), activo = QStringLiteral("PROCESADO");
    const std::vector<Mov> movs = {
        {desde, 1, -1, QStringLiteral("Ñ1"), fv, 1, QStringLiteral("Salida Ñ"), activo, nulo,
         {{QStringLiteral("SÑ"), QStringLiteral("Artículo Ñ"), 1.5, 3.3333, 0}, {QStringLiteral("s1"), QStringLiteral("minúsculas"), -2, 0, 0}}},
        {desde, 2, 1, QStringLiteral("1"), fv, 2, QStringLiteral("Entrada Ñ"), activo, nulo, {{QStringLiteral("S2"), nulo, 3, 7.1, 7.1}}},
        {desde + 1, 1, -1, QStringLiteral("1"), fv, 3, QStringLiteral("Anulado"), QStringLiteral("ANULADO"), nulo, {{QStringLiteral("S3"), nulo, 1, 5, 5}}},
        {desde + 2, 1, -1, QStringLiteral("1"), fv, 4, QStringLiteral("Sin líneas"), activo, nulo, {}},
        {desde + 3, 1, -1, QStringLiteral("1"), fv, 5, QStringLiteral("Artículo inexistente"), activo, nulo, {{QStringLiteral("NOEXISTE"), nulo, 1, 5, 5}}},
        {desde + 4, 1, -1, QStringLiteral("1"), fv, 6, QStringLiteral("Mixto"), activo, nulo,
         {{QStringLiteral("NOEXISTE"), nulo, 1, 5, 5}, {QStringLiteral("S4"), QStringLiteral("Existe"), 0.25, 0.1, 0.7}}},
        {desde + 5, 1, -1, QStringLiteral("1"), fv, 7, QStringLiteral("Costo"), activo, nulo, {{QStringLiteral("SÑ"), nulo, 2, 0, 0, 1}}},
        {desde + 6, 1, 1, QStringLiteral("1"), nulo, nulo, nulo, activo, nulo, {{QStringLiteral("S5"), QStringLiteral(""), 1.1, 0.3, 0}}},
        {desde + 7, 1, -1, QStringLiteral("1"), fv, 8, QStringLiteral("Asentado"), activo, QStringLiteral("A-1"), {{QStringLiteral("S6"), nulo, 1, 5, 5}}},
        {desde + 8, 1, -1, QStringLiteral("Ñ1"), fv, 9, QStringLiteral("Inexacto"), activo, nulo,
         {{QStringLiteral("S7"), nulo, 1, 0.1, 0.1}, {QStringLiteral("S7"), nulo, 1, 0.7, 0.7}, {QStringLiteral("S7"), nulo, 1, 0.2, 0.2}}},
    };
    for (const Mov& k : movs) {
        c.ejecutar(mov, {k.id, k.almacen, k.tipo, kMes.addDays(5), k.cliente, k.tipo_doc, k.nro_fv, k.comentario, k.estado, k.nro_asi});
        for (const Det& d : k.lineas)
            c.ejecutar(det, {k.id, k.almacen, k.tipo, d.articulo, d.descripcion, d.cantidad, d.precio, d.prom, d.sol});
    }
}

// One odd purchase of preparar_compras_variadas, with one line of article B1 at `precio`.
struct CompraRara {
    QString tipo = QStringLiteral("FC");
    QString numero;
    QString codprov = QStringLiteral("P1");
    QDate declaracion;
    double total = 1160, tiva = 160;
    QString estado = QStringLiteral("PENDIENTE");
    double porc_islr = 0, total_islr = 0;
    QDate fecha_islr;  // the declaration's day when not valid
    double porc_islr2 = 0, total_islr2 = 0;
    QDate fecha_islr2;
    double porc_iva = 0;
    QDate fecha_iva;
    int ncre = 0;
    QVariant nro_asi;
    double precio = 1000;
};

void insertar_compra_rara(Conexion& c, const CompraRara& k) {
    auto dia = [&](const QDate& d) { return d.isValid() ? d : k.declaracion; };
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_islr2, fecha_dec_iva, fecha_declaracion, "
                              "fecha_emision, fecha_vence, total, tiva, tiva_adi, status, ret_islr, porc_ret_islr, total_islr, ret_stndo, "
                              "fecha_islr, ret_islr2, porc_ret_islr2, total_islr2, ret_stndo2, ret_iva, porc_ret_iva, fecha_iva, ncre, dpro, "
                              "nro_asi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 901, ?, ?, 0, ?, 901, ?, ?, 0, 901, ?, ?, ?, 0, ?)"),
               {k.tipo, k.numero, k.codprov, dia(k.fecha_islr2), k.declaracion, k.declaracion, k.declaracion, k.declaracion.addDays(30),
                k.total, k.tiva, k.estado, k.porc_islr, k.total_islr, dia(k.fecha_islr), k.porc_islr2, k.total_islr2, k.porc_iva,
                dia(k.fecha_iva), k.ncre, k.nro_asi});
    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, total_aduana, id_obr, "
                              "dcto) VALUES (?, ?, ?, 'B1', 'Artículo Ñ', 1, ?, 0, 0, 0)"),
               {k.tipo, k.numero, k.codprov, k.precio});
}

// Odd purchases (MORVEL_BENCH_VARIADAS=1), after the others' numbers: withholdings of three kinds
// on three dates, three purchases (one of a supplier of accented code, one numbered in small
// letters) withheld on one date, an annulled withheld purchase, a credit note withheld on another
// day, a purchase of the month before whose municipal withholding falls in this month (a row of its
// own) and one whose two municipal withholdings of its month go with its voucher.
void preparar_compras_variadas(Conexion& c) {
    for (const char* k : {"2106", "1107"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                  "banco_caja, aju_inf, depreciable) VALUES (?, 'Cuenta', -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(k)});
    c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_cc_vta, ret_cc_cpra) VALUES (903, 'Patente Ñ', '1105', '2106')"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('PÁ', 'J', 'Á1', 'Proveedor Ávila')"));
    c.ejecutar(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'NX'"));
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                              "td_pago, td_ne, td_di, td_cc_iva_v, td_cc_iva_c, td_cc_iva_nd) VALUES ('NX', 'Nota de crédito', 0, -1, 0, -1, 0, "
                              "0, 0, 0, 0, '2102', '1106', '1107')"));
    CompraRara tres;  // ISLR, ISLR 2 and IVA, each on a day of its own
    tres.numero = QStringLiteral("X-1");
    tres.declaracion = kMes.addDays(4);
    tres.porc_islr = 2;
    tres.total_islr = 1000;
    tres.fecha_islr = kMes.addDays(5);
    tres.porc_islr2 = 3;
    tres.total_islr2 = 500;
    tres.fecha_islr2 = kMes.addDays(6);
    tres.porc_iva = 75;
    tres.fecha_iva = kMes.addDays(7);
    insertar_compra_rara(c, tres);
    for (const auto& [numero, codprov] : {std::pair{"X-2", "P1"}, {"X-3", "PÁ"}, {"x-4", "P1"}, {"X-6", "P1"}}) {
        CompraRara k;  // withheld on one day (the last one annulled)
        k.numero = QString::fromUtf8(numero);
        k.codprov = QString::fromUtf8(codprov);
        k.declaracion = kMes.addDays(9);
        k.porc_islr = 2;
        k.total_islr = 1000;
        k.fecha_islr = kMes.addDays(11);
        k.porc_iva = 75;
        k.fecha_iva = kMes.addDays(11);
        if (k.numero == QLatin1String("X-6")) k.estado = QStringLiteral("ANULADO");
        insertar_compra_rara(c, k);
    }
    CompraRara nota;  // a credit note, its IVA withheld on another day
    nota.tipo = QStringLiteral("NX");
    nota.numero = QStringLiteral("N-1");
    nota.declaracion = kMes.addDays(12);
    nota.total = -116;
    nota.tiva = -16;
    nota.precio = -100;
    nota.ncre = 1;
    nota.porc_iva = 75;
    nota.fecha_iva = kMes.addDays(13);
    insertar_compra_rara(c, nota);
    CompraRara anterior;  // posted in the month before, withheld in this one
    anterior.numero = QStringLiteral("X-7");
    anterior.declaracion = kMes.addDays(-10);
    anterior.nro_asi = QStringLiteral("A-0");
    insertar_compra_rara(c, anterior);
    CompraRara municipal;  // two municipal withholdings of its own month
    municipal.numero = QStringLiteral("X-8");
    municipal.declaracion = kMes.addDays(14);
    municipal.total = 116;
    municipal.tiva = 16;
    municipal.precio = 100;
    insertar_compra_rara(c, municipal);
    const QString mun = QStringLiteral("INSERT INTO imp_mun (imp_id, imp_td, imp_nro_fc, imp_codprov, imp_ret, imp_porc, imp_stndo, "
                                       "imp_nro_comp, imp_fecha, imp_base) VALUES (?, 'FC', ?, 'P1', 903, ?, ?, '', ?, 1000)");
    c.ejecutar(mun, {901, QStringLiteral("X-7"), 1.5, 0.0, kMes.addDays(3)});
    c.ejecutar(mun, {902, QStringLiteral("X-8"), 1.0, 2.0, kMes.addDays(14)});
    c.ejecutar(mun, {903, QStringLiteral("X-8"), 1.0, 2.0, kMes.addDays(15)});
}

// MORVEL_BENCH_VARIADAS=1, after the module's posting: a document whose account is missing, alone
// in the list, refused with its message; then removed.
void imprimir_rechazos(Conexion& c, const char* be, const QString& modulo) {
    const PeriodoContable p{kMes.month(), kMes.year(), false};
    struct Caso {
        QStringList escribir;     // rows written before the listing
        QStringList quitar;       // rows removed after the posting
        QStringList tras_listar;  // statements run between the listing and the posting
    };
    std::vector<Caso> casos;
    if (modulo == QLatin1String("Compras")) {
        // A withholding whose concept's account is missing (its document posted before), and a
        // withheld purchase annulled after it was listed.
        const QString compra = QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_islr2, fecha_dec_iva, fecha_declaracion, "
                                              "fecha_emision, fecha_vence, total, tiva, tiva_adi, status, ret_islr, porc_ret_islr, total_islr, "
                                              "ret_stndo, fecha_islr, porc_ret_islr2, total_islr2, ret_stndo2, ret_iva, porc_ret_iva, fecha_iva, "
                                              "ncre, dpro, nro_asi) VALUES ('FC', '%1', 'P1', '2024-03-08', '2024-03-08', '2024-03-08', "
                                              "'2024-03-08', '2024-04-08', 1160, 160, 0, 'PENDIENTE', %2, 2, 1000, 0, '2024-03-09', 0, 0, 0, "
                                              "901, %3, '2024-03-09', 0, 0, %4)");
        const QString lineas = QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, "
                                              "total_aduana, id_obr, dcto) VALUES ('FC', '%1', 'P1', 'B1', 'Artículo', 1, 1000, 0, 0, 0)");
        const QString borrar = QStringLiteral("DELETE FROM %1 WHERE tipo_doc = 'FC' AND numero = '%2' AND codprov = 'P1'");
        casos.push_back({{QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_cc_vta, ret_cc_cpra) VALUES "
                                         "(904, 'Sin cuenta Ñ', '1104', '9997')"),
                          compra.arg(QStringLiteral("R-1"), QStringLiteral("904"), QStringLiteral("0"), QStringLiteral("'A-0'")),
                          lineas.arg(QStringLiteral("R-1"))},
                         {borrar.arg(QStringLiteral("rencompra"), QStringLiteral("R-1")), borrar.arg(QStringLiteral("enccompra"), QStringLiteral("R-1")),
                          QStringLiteral("DELETE FROM ret_islr WHERE ret_id = 904")}});
        casos.push_back({{compra.arg(QStringLiteral("R-2"), QStringLiteral("901"), QStringLiteral("75"), QStringLiteral("NULL")),
                          lineas.arg(QStringLiteral("R-2"))},
                         {borrar.arg(QStringLiteral("rencompra"), QStringLiteral("R-2")), borrar.arg(QStringLiteral("enccompra"), QStringLiteral("R-2"))},
                         {QStringLiteral("UPDATE enccompra SET status = 'ANULADO' WHERE numero = 'R-2'")}});
    } else if (modulo == QLatin1String("Bancos Egresos") || modulo == QLatin1String("Bancos Ingresos")) {
        const bool ingreso = modulo.endsWith(QLatin1String("Ingresos"));
        const QString enc = ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp");
        const QString ren = ingreso ? QStringLiteral("ren_cxc") : QStringLiteral("ren_cxp");
        const QString cab = QStringLiteral("INSERT INTO %1 (id_mov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) VALUES "
                                           "(900001, '%2', '2024-03-09', 'Sin cuenta', 'CH', 'X-1', 'ACTIVO', 'Falta Ñ')").arg(enc);
        const QString borrar = QStringLiteral("DELETE FROM %1 WHERE id_mov = 900001");
        const QStringList quitar{borrar.arg(ren), borrar.arg(enc)};
        casos.push_back({{cab.arg(QStringLiteral("B1")),
                          QStringLiteral("INSERT INTO %1 (id_mov, cc_mov, monto, descripcion) VALUES (900001, '9999', 10, 'Cuenta Ñ')").arg(ren)},
                         quitar});
        casos.push_back({{QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, cc_banco) VALUES ('BX', 'Banco sin cuenta', 0, '9998')"),
                          cab.arg(QStringLiteral("BX")),
                          QStringLiteral("INSERT INTO %1 (id_mov, cc_mov, monto, descripcion) VALUES (900001, '5501', 10, 'Línea')").arg(ren)},
                         quitar + QStringList{QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo = 'BX'")}});
    } else if (modulo == QLatin1String("Almacenes")) {
        const QString cab = QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_tipo, mi_cod_cliente, "
                                           "mi_tipo_doc, mi_nro_fv, mi_comentario, mi_confirmado, mi_status, mi_mov, mi_prod) "
                                           "VALUES (900001, %1, -1, '2024-03-09', 'V', '1', 'FV', 1, 'Falta Ñ', -1, 'PROCESADO', 1, 0)");
        const QString lin = QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                           "mid_precio, mid_precio_prom, mid_sol) VALUES (900001, %1, -1, '%2', 'Sin cuenta Ñ', 1, 5, 5, 0)");
        const QStringList quitar{QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = 900001"),
                                 QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id = 900001")};
        casos.push_back({{QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, cc_alm) VALUES (9, 'Sin cuenta', '')"), cab.arg(9),
                          lin.arg(9).arg(QStringLiteral("S1"))},
                         quitar + QStringList{QStringLiteral("DELETE FROM alm_art WHERE id_alm = 9")}});
        casos.push_back({{QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, inactivo, venta, descuento, "
                                         "foto, cc_dif, cc_venta, cc_compra, cc_costo, pro_costo) VALUES ('SX', 'Sin cuentas', 'Producto', 0, 'A', "
                                         "9901, 0, 0, 0, '', '', '', '', '', 5)"),
                          cab.arg(1), lin.arg(1).arg(QStringLiteral("SX"))},
                         quitar + QStringList{QStringLiteral("DELETE FROM articulos WHERE codigo = 'SX'")}});
    }
    for (const auto& [escribir, quitar, tras_listar] : casos) {
        for (const QString& sql : escribir) c.ejecutar(sql);
        QStringList avisos;
        const std::vector<FilaPendiente> filas = listar_pendientes(c, modulo, p, avisos);
        for (const QString& sql : tras_listar) c.ejecutar(sql);
        const ResultadoContabilizacion r = contabilizar_filas(c, modulo, filas, p);
        std::printf("%-8s rechazo %s: %zu filas, %lld asientos", be, qPrintable(modulo), filas.size(), qlonglong(r.numeros.size()));
        for (const FalloContable& f : r.fallos)
            std::printf(" | %s | %s | %s", qPrintable(f.rotulo), qPrintable(f.paso), qPrintable(QString(f.mensaje).replace(QLatin1Char('\n'), QLatin1Char('/'))));
        std::printf("\n");
        for (const QString& sql : quitar) c.ejecutar(sql);
    }
}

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
    // A payment in a hundred besides: without supplier (an empty or a Null payee), annulled, adding
    // up to zero, with a Null line, naming first a purchase that does not exist, or the expense
    // side of a transfer; the same day as others.
    for (int k = 1; k <= std::max(4, m.bancos / 100); ++k) {
        const int n = m.bancos / 2 + k;
        const QDate f = kMes.addDays(k % 28);
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto, "
                                  "banco_ing) VALUES (?, ?, 'B1', ?, ?, 'CH', ?, ?, 'Pago raro', ?)"),
                   {n, k % 5 == 0 ? QVariant() : QVariant(QStringLiteral("P1")), f,
                    k % 9 == 0 ? QVariant() : k % 5 == 0 ? QVariant(QString()) : QVariant(QStringLiteral("Proveedor raro")),
                    QStringLiteral("R%1").arg(k), k % 7 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("ACTIVO"),
                    k % 6 == 0 ? QVariant(QStringLiteral("B1")) : QVariant()});
        const QString primera = k % 4 == 0 ? QStringLiteral("X-%1").arg(k) : QStringLiteral("C-%1").arg(k);
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) VALUES "
                                  "(?, 'FC', ?, 'P1', '2101', ?, 'Primera'), (?, 'FC', ?, 'P1', '2101', ?, 'Segunda')"),
                   {n, primera, 100.0 + k, n, QStringLiteral("C-%1").arg(k + 1),
                    k % 3 == 0 ? QVariant(-100.0 - k) : k % 8 == 0 ? QVariant() : QVariant(-7.5)});
    }
    // A receipt in a hundred besides without beneficiary, which the list names by its first line
    // that names a stored sale: one whose first line names a sale that is not stored, one whose
    // line has a Null description, one that names no sale, the same day as others.
    for (int k = 1; k <= std::max(4, m.bancos / 100); ++k) {
        const int n = m.bancos / 2 + k;
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) "
                                  "VALUES (?, 'V', '1', 'B1', ?, NULL, 'DP', ?, 'ACTIVO', 'Cobro raro')"),
                   {n, kMes.addDays(k % 28), QStringLiteral("R%1").arg(k)});
        const QString linea = QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES (?, ?, ?, ?, ?, ?)");
        if (k % 3 == 0) c.ejecutar(linea, {n, QStringLiteral("FV"), 900000 + k, QStringLiteral("1102"), 5.0, QStringLiteral("Venta no guardada")});
        if (k % 5 != 0)
            c.ejecutar(linea, {n, QStringLiteral("FV"), 1 + k % std::max(1, m.ventas), QStringLiteral("1102"), 50.0 + k,
                               k % 4 == 0 ? QVariant() : QVariant(QStringLiteral("Cobro Ñ %1").arg(k))});
        c.ejecutar(linea, {n, QVariant(), QVariant(), QStringLiteral("5501"), -1.5, QStringLiteral("Comisión")});
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) preparar_cobros_variados(c, m);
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
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) preparar_pagos_y_movimientos_variados(c, m);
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
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) preparar_compras_variadas(c);
    preparar_bancos_almacenes(c, m);
    t.confirmar();
}

int contar(Conexion& c, const QString& sql) {
    Recordset rs;
    rs.abrir(c, sql);
    return rs.eof() ? 0 : rs.campo(0).toInt();
}


// The raw SQL of what a module's listing and posting need.
struct Piso {
    QStringList lista;     // the listing's reads
    std::vector<std::pair<QString, QVariantList>> lista_valores;  // and those of values of its own
    QStringList lecturas;  // the posting's reads
    QString sello;         // UPDATE ... WHERE <key> IN, followed by the keys
};

QVariantList mes() { return {kMes, kMes.addMonths(1)}; }

// Receipts (enc_cxc / ren_cxc) or payments (enc_cxp / ren_cxp) of the month: the movements with
// their account, their lines summed per movement (and, for payments, the supplier of the purchase
// each line names) for the listing; the movements and every line with its account for the posting.
// The posting's reads run after the posting: they read the month's movements whatever their stamp
// (the posted ones and those the list leaves out are a few besides). With `antiguo`, the floor
// before it, which read them still unposted, so that after the posting it read almost no row.
Piso piso_bancos(bool ingreso, bool antiguo = false) {
    Piso p;
    const QString enc = ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp");
    const QString ren = ingreso ? QStringLiteral("ren_cxc") : QStringLiteral("ren_cxp");
    const QString mes = QStringLiteral(" WHERE a.fecha >= ? AND a.fecha < ? AND a.status <> 'ANULADO' AND a.nro_asi IS NULL");
    // (the payments' listing gives them in the order of date and id, which its floor reads them in;
    // the receipts' by date, movement number, payee and id)
    p.lista << QStringLiteral("SELECT a.tipo_mov, a.nro_mov, a.beneficiario, a.fecha, a.nro_asi, b.cc_banco, b.descripcion, a.banco,"
                              " a.id_mov, a.concepto, a.tipo, a.codcli, a.id_trabajador, a.id_benef, a.codprov, %1"
                              " FROM %2 a INNER JOIN cuentas_bancarias b ON a.banco = b.codigo")
                   .arg(ingreso ? QStringLiteral("a.banco_egr") : QStringLiteral("a.banco_ing"), enc) +
                   mes + (ingreso ? QStringLiteral(" ORDER BY a.fecha, a.tipo_mov, a.nro_mov, a.beneficiario, a.id_mov")
                                  : QStringLiteral(" ORDER BY a.fecha, a.id_mov"))
            << QStringLiteral("SELECT r.id_mov, SUM(r.monto) FROM %1 r INNER JOIN %2 a ON a.id_mov = r.id_mov").arg(ren, enc) + mes +
                   QStringLiteral(" GROUP BY r.id_mov");
    if (!ingreso)
        p.lista << QStringLiteral("SELECT r.id_mov, r.id_registro, pr.nombre, r.descripcion FROM ren_cxp r INNER JOIN enc_cxp a"
                                  " ON a.id_mov = r.id_mov INNER JOIN enccompra v ON v.numero = r.numero AND v.tipo_doc = r.tipo_doc"
                                  " AND v.codprov = r.codprov INNER JOIN proveedor pr ON pr.codigo = v.codcli AND pr.tipo = v.tipo") +
                       mes;
    if (ingreso) {
        // the lines without document of the month's cash-sale receipts, rows of their own
        p.lista << QStringLiteral("SELECT c.id_mov, c.monto FROM ren_cxc c INNER JOIN enc_cxc a ON a.id_mov = c.id_mov WHERE a.fecha >= ?"
                                  " AND a.fecha < ? AND a.status <> 'ANULADO' AND a.nro_asi = 'Contado ** Ventas' AND c.numero IS NULL"
                                  " AND c.nro_asi IS NULL");
        // the client and description of the lines naming a stored sale of the receipts without payee
        p.lista << QStringLiteral("SELECT r.id_mov, k.razonsocial, r.descripcion FROM ren_cxc r INNER JOIN enc_cxc a ON a.id_mov = r.id_mov"
                                  " INNER JOIN encventa v ON v.numero = r.numero AND v.tipo_doc = r.tipo_doc INNER JOIN clientes k"
                                  " ON k.codigo = v.codcli AND k.tipo = v.tipo") +
                       mes + QStringLiteral(" AND a.beneficiario IS NULL ORDER BY r.id_mov, r.id_registro");
    }
    const QString leidos = antiguo ? mes : QStringLiteral(" WHERE a.fecha >= ? AND a.fecha < ? AND a.status <> 'ANULADO'");
    p.lecturas << QStringLiteral("SELECT a.*, b.cc_banco, b.descripcion AS desc_banco FROM %1 a INNER JOIN cuentas_bancarias b"
                                 " ON a.banco = b.codigo").arg(enc) + leidos
               << QStringLiteral("SELECT r.*, k.codigo FROM %1 r INNER JOIN %2 a ON a.id_mov = r.id_mov"
                                 " LEFT JOIN plan_cuentas k ON k.codigo = r.cc_mov").arg(ren, enc) + leidos +
                      QStringLiteral(" ORDER BY r.id_mov, r.id_registro");
    p.sello = QStringLiteral("UPDATE %1 SET nro_asi = 'PISO' WHERE id_mov IN ").arg(enc);
    return p;
}

// Stock movements of the month (enc_mov_inv / det_mov_inv): the movements with their warehouse
// and their lines' cost summed per movement for the listing; the movements and every line with
// its article's accounts for the posting (read after it: the month's movements whatever their stamp;
// with `antiguo` the floor before it, which read them still unposted, that is, none).
Piso piso_almacenes(bool antiguo = false) {
    Piso p;
    const QString mes = QStringLiteral(" WHERE a.nro_asi IS NULL AND a.mi_status <> 'ANULADO' AND a.mi_fecha >= ? AND a.mi_fecha < ?");
    const QString lineas = QStringLiteral(" FROM det_mov_inv x INNER JOIN articulos y ON x.mid_cod_art = y.codigo INNER JOIN enc_mov_inv a"
                                          " ON x.mid_id_mov = a.mi_id AND x.mid_cod_alm = a.mi_cod_alm AND x.mid_tipo_mov = a.mi_tipo_mov");
    // (the listing's movements are those of a client or a worker, in the order of date, movement
    // and warehouse; the bench's are all of a client)
    p.lista << QStringLiteral("SELECT a.mi_tipo_mov, a.mi_id, a.mi_fecha, a.mi_cod_alm, a.nro_asi, a.mi_devolucion, a.mi_comentario,"
                              " a.mi_tipo_doc, a.mi_nro_fv, c.desc_alm, c.cc_alm FROM enc_mov_inv a INNER JOIN alm_art c"
                              " ON c.id_alm = a.mi_cod_alm INNER JOIN clientes b ON a.mi_id_tipo = b.tipo AND a.mi_cod_cliente = b.codigo") +
                   mes + QStringLiteral(" ORDER BY a.mi_fecha, a.mi_id, a.mi_cod_alm")
            << QStringLiteral("SELECT x.mid_id_mov, x.mid_cod_alm, SUM(x.mid_precio * x.mid_cantidad), MAX(x.mid_sol), MIN(x.mid_id)") +
                   lineas + mes + QStringLiteral(" GROUP BY x.mid_id_mov, x.mid_cod_alm");
    const QString leidos = antiguo ? mes : QStringLiteral(" WHERE a.mi_status <> 'ANULADO' AND a.mi_fecha >= ? AND a.mi_fecha < ?");
    p.lecturas << QStringLiteral("SELECT a.mi_id, a.mi_cod_alm, a.mi_fecha, a.mi_tipo_mov, c.cc_alm FROM enc_mov_inv a INNER JOIN alm_art c"
                                 " ON c.id_alm = a.mi_cod_alm") + leidos
               << QStringLiteral("SELECT x.*, y.cc_compra, y.cc_costo, y.cc_dif, y.pro_costo") + lineas + leidos +
                      QStringLiteral(" ORDER BY x.mid_id_mov, x.mid_id");
    p.sello = QStringLiteral("UPDATE enc_mov_inv SET nro_asi = 'PISO' WHERE mi_cod_alm = 1 AND mi_id IN ");
    return p;
}

Piso piso_modulo(const QString& modulo) {
    if (modulo == QLatin1String("Almacenes")) return piso_almacenes();
    if (modulo == QLatin1String("Bancos Ingresos") || modulo == QLatin1String("Bancos Egresos"))
        return piso_bancos(modulo == QLatin1String("Bancos Ingresos"));
    Piso p;
    if (modulo == QLatin1String("Ventas")) {
        const QString documentos =
            QStringLiteral(" FROM encventa a INNER JOIN clientes b ON a.tipo = b.tipo AND a.codcli = b.codigo INNER JOIN tipo_doc c"
                           " ON c.td_tipo = a.tipo_doc WHERE a.fecha_emision >= ? AND a.fecha_emision < ? AND a.status <> 'ANULADO'");
        const QString campos = QStringLiteral(
            "SELECT a.tipo_doc, a.numero, a.fecha_emision, a.fecha_vence, a.total, a.tiva, a.porc_dcto, a.ret_iva, a.porc_ret_iva,"
            " a.fecha_iva, a.ret_islr, a.porc_ret_islr, a.fecha_islr, a.total_islr, a.porc_ret_islr2, a.fecha_islr2, a.total_islr2,"
            " a.ret_stndo, a.tipo, a.codcli, a.tipo_ctto, a.nro_ctto, a.tipo_doca, a.numeroa, a.status, a.nro_asi, a.cod_obra,"
            " b.razonsocial");
        p.lista << campos + documentos
                << QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov"
                                  " INNER JOIN encventa a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero"
                                  " WHERE a.fecha_emision >= ? AND a.fecha_emision < ? GROUP BY r.tipo_doc, r.numero")
                << QStringLiteral("SELECT f.fi_td, f.fi_nro, SUM(f.fi_adic) FROM factura_igtf f INNER JOIN encventa a"
                                  " ON a.tipo_doc = f.fi_td AND a.numero = f.fi_nro"
                                  " WHERE a.fecha_emision >= ? AND a.fecha_emision < ? GROUP BY f.fi_td, f.fi_nro");
        // The withholdings made on another day than the document's, rows of their own.
        for (const char* fecha : {"fecha_islr", "fecha_islr2", "fecha_iva"})
            p.lista << QStringLiteral("SELECT a.tipo_doc, a.numero, a.%1, a.total_islr, a.total_islr2, a.porc_ret_iva, a.tiva,"
                                      " a.ret_islr, a.ret_islr2, a.ret_iva, a.tipo, a.codcli, b.razonsocial"
                                      " FROM encventa a INNER JOIN clientes b ON a.tipo = b.tipo AND a.codcli = b.codigo"
                                      " WHERE a.%1 >= ? AND a.%1 < ? AND a.%1 <> a.fecha_emision")
                           .arg(QLatin1String(fecha));
        p.lecturas << campos + documentos
                   << QStringLiteral("SELECT r.tipo_doc, r.numero, ar.cc_venta, MAX(ar.cc_dev), r.desc_art, r.id_cc,"
                                     " SUM(r.precio * r.cantidad - r.precio * r.cantidad * r.dcto / 100)"
                                     " FROM renventa r INNER JOIN articulos ar ON r.codart = ar.codigo"
                                     " INNER JOIN encventa a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero"
                                     " WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"
                                     " GROUP BY r.tipo_doc, r.numero, ar.cc_venta, r.desc_art, ar.cc_dif, r.id_cc, r.cc_art");
        p.sello = QStringLiteral("UPDATE encventa SET nro_asi = 'PISO' WHERE tipo_doc = 'FV' AND numero IN ");
    } else {
        const QString documentos =
            QStringLiteral(" FROM tipo_doc c INNER JOIN enccompra a ON c.td_tipo = a.tipo_doc INNER JOIN proveedor b ON a.codprov = b.codprov"
                           " WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ?"
                           " AND a.status <> 'ANULADO'");
        const QString campos = QStringLiteral(
            "SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_declaracion, a.fecha_emision, a.fecha_vence, a.total, a.tiva, a.tiva_adi, a.piva_adi, a.biva_adi,"
            " a.ret_islr, a.porc_ret_islr, a.total_islr, a.ret_stndo, a.fecha_islr, a.porc_ret_islr2, a.total_islr2, a.ret_stndo2,"
            " a.ret_iva, a.porc_ret_iva, a.fecha_iva, a.dpro, a.ncre, a.status, a.nro_asi, b.nombre AS razonsocial");
        p.lista << campos + documentos
                << QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r"
                                  " ON r.id_mov = e.id_mov INNER JOIN enccompra a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero"
                                  " AND a.codprov = r.codprov WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ?"
                                  " GROUP BY r.tipo_doc, r.numero, r.codprov")
                << QStringLiteral("SELECT f.fi_td, f.fi_doc, f.fi_cpr, SUM(f.fi_adic) FROM factura_igtf f INNER JOIN enccompra a"
                                  " ON a.tipo_doc = f.fi_td AND a.numero = f.fi_doc AND a.codprov = f.fi_cpr"
                                  " WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ? GROUP BY f.fi_td, f.fi_doc, f.fi_cpr");
        // The withholdings made on another day than the declaration, rows of their own.
        for (const char* fecha : {"fecha_islr", "fecha_islr2", "fecha_iva"})
            p.lista << QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.%1, a.porc_ret_islr, a.total_islr, a.ret_stndo,"
                                      " a.porc_ret_islr2, a.total_islr2, a.ret_stndo2, a.tiva, a.tiva_adi, a.piva_adi, a.biva_adi, a.porc_ret_iva,"
                                      " a.ret_islr, a.ret_islr2, a.ret_iva, b.nombre"
                                      " FROM enccompra a INNER JOIN proveedor b ON a.codprov = b.codprov"
                                      " WHERE a.%1 >= ? AND a.%1 < ? AND a.%1 <> a.fecha_declaracion")
                           .arg(QLatin1String(fecha));
        // The municipal withholdings of the month, and the withholding concepts.
        p.lista << QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_declaracion, d.imp_id, d.imp_fecha, d.imp_ret,"
                                  " d.imp_base * d.imp_porc / 100, b.nombre FROM imp_mun d INNER JOIN enccompra a ON a.tipo_doc = d.imp_td"
                                  " AND a.numero = d.imp_nro_fc AND a.codprov = d.imp_codprov INNER JOIN proveedor b ON a.codprov = b.codprov"
                                  " WHERE d.imp_fecha >= ? AND d.imp_fecha < ? AND a.status <> 'ANULADO' AND d.nro_asi IS NULL");
        p.lista_valores.push_back({QStringLiteral("SELECT 1, ret_id, ret_cc_cpra, ret_descripcion FROM ret_islr"
                                                  " UNION ALL SELECT 0, ret_id, ret_cc_cpra, ret_descripcion FROM ret_iva"), {}});
        p.lecturas << campos + documentos
                   << QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, ar.cc_compra, MAX(r.cc_art), r.desc_art, r.id_cc, r.id_obr,"
                                     " r.codart, SUM(ROUND(r.precio * r.cantidad, 3)), SUM(r.total_aduana)"
                                     " FROM rencompra r INNER JOIN articulos ar ON r.codart = ar.codigo"
                                     " INNER JOIN enccompra a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero AND a.codprov = r.codprov"
                                     " WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ?"
                                     " GROUP BY r.tipo_doc, r.numero, r.codprov, ar.cc_compra, r.desc_art, r.id_cc, r.id_obr, r.codart");
        p.sello = QStringLiteral("UPDATE enccompra SET nro_asi = 'PISO' WHERE tipo_doc = 'FC' AND codprov = 'P1' AND numero IN ");
    }
    return p;
}

// The listing's reads.
double piso_lista(Conexion& c, const Piso& p) {
    return banco::medir_ms([&] {
        for (const QString& sql : p.lista) banco::leer_filas_valores(c, sql, mes());
        for (const auto& [sql, valores] : p.lista_valores) banco::leer_filas_valores(c, sql, valores);
    });
}

// Rows written by the raw SQL: on MariaDB 200 rows a statement, on SQLite one row a statement
// prepared once (a statement of thousands of values costs SQLite more to prepare than to run).
class Filas {
public:
    Filas(Conexion& c, const QString& cabecera, const QString& fila)
        : lote_(c, cabecera, fila), una_(c, cabecera + fila), sqlite_(c.es_sqlite()) {}
    void agregar(const QVariantList& v) { sqlite_ ? void(una_.ejecutar(v)) : lote_.agregar(v); }
private:
    banco::Lote lote_;
    SentenciaPreparada una_;
    bool sqlite_;
};

// The posting's reads, then `asientos` headers and `lineas` lines above the journal's ids and
// the stamps of `claves`, in one transaction that is rolled back (not timed).
double piso_contabilizacion(Conexion& c, const Piso& p, int asientos, int lineas, const QVariantList& claves) {
    const int base = contar(c, QStringLiteral("SELECT MAX(as_id) FROM enc_asiento")) + 1000;
    c.iniciar_transaccion();
    const double ms = banco::medir_ms([&] {
        for (const QString& sql : p.lecturas) banco::leer_filas_valores(c, sql, mes());
        {
            Filas enc(c, QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, "
                                        "as_cierre, as_plantilla, as_reajuste) VALUES "),
                      QStringLiteral("(?, ?, ?, ?, 'Ventas', ?, 0, 0, 0)"));
            Filas ren(c, QStringLiteral("INSERT INTO ren_asiento (das_cc_asi, das_descripcion, das_documento, das_debe, das_haber, "
                                        "das_id, das_tipo, das_codigo, das_codprov, das_id_cc, das_id_trab, das_fecha, "
                                        "das_cc_banco, das_id_obr, das_id_ben) VALUES "),
                      QStringLiteral("('4101', ?, ?, ?, 0, ?, 'V', '1', '', NULL, NULL, ?, NULL, 0, NULL)"));
            int escritas = 0;
            for (int n = 0; n < asientos; ++n) {
                const QDate f = kMes.addDays(n % 28);
                enc.agregar({base + n, QStringLiteral("PISO-%1").arg(n), QStringLiteral("REG. VENTA FACT FV %1 DE Cliente").arg(n), f, n});
                const int hasta = int(qint64(lineas) * (n + 1) / asientos);
                for (; escritas < hasta; ++escritas)
                    ren.agregar({QStringLiteral("Articulo %1").arg(escritas % 10), QStringLiteral("FV %1").arg(n), 100.0, base + n, f});
            }
        }
        const int por_sentencia = c.es_sqlite() ? 1 : 200;
        SentenciaPreparada una(c, p.sello + QStringLiteral("(?)"));
        for (int i = 0; i < claves.size(); i += por_sentencia) {
            const QVariantList parte = claves.mid(i, por_sentencia);
            if (parte.size() == 1) una.ejecutar(parte);
            else
                c.ejecutar(p.sello + QLatin1Char('(') + QStringList(int(parte.size()), QStringLiteral("?")).join(QLatin1Char(',')) +
                               QLatin1Char(')'),
                           parte);
        }
    });
    c.deshacer();
    return ms;
}

void medir_modulo(Conexion& c, const char* be, const QString& modulo) {
    const PeriodoContable p{kMes.month(), kMes.year(), false};
    const bool bancos = modulo.startsWith(QLatin1String("Bancos"));
    std::vector<FilaPendiente> filas;
    QStringList avisos;
    // (on MariaDB, the statements sent are printed below each figure of the program)
    banco::imprimir_sentencias(c, be, [&] {
        banco::imprimir(be, qPrintable(QStringLiteral("listar %1").arg(modulo)),
                        banco::medir_ms([&] { filas = listar_pendientes(c, modulo, p, avisos); }));
    });
    {
        QFile f;
        if (banco::abrir_volcado(f, QStringLiteral("listar_%1_%2_%3").arg(modulo, QLatin1String(be)).arg(contar(c, QStringLiteral("SELECT COUNT(*) FROM enc_cxp"))))) {
            QTextStream s(&f);
            for (const FilaPendiente& x : filas)
                s << x.columnas.join(QLatin1Char('|')) << " #" << x.clase << '#' << x.negrita << '#'
                  << QVariant(x.clave).toStringList().join(QLatin1Char(',')) << '\n';
            s << avisos.join(QLatin1Char('\n')) << '\n';
        }
    }
    Piso piso = piso_modulo(modulo);
    const Piso sin_retenciones = piso;
    if (modulo == QLatin1String("Compras")) {
        // The journal lines of the listed withholdings' documents on their concepts' accounts,
        // all the references of an account to one statement (the references are the listed rows':
        // none of them is in the journal yet).
        QStringList claves;  // class|account in the order first met
        QHash<QString, QStringList> referencias;
        for (const FilaPendiente& f : filas) {
            if (!f.retencion() || f.columna(6).isEmpty()) continue;
            const QString k = f.clase + QLatin1Char('|') + f.columna(6);
            if (!referencias.contains(k)) claves << k;
            referencias[k] << f.columna(0) + QLatin1Char(' ') + f.columna(1);
        }
        for (const QString& k : claves) {
            QVariantList v{k.section(QLatin1Char('|'), 1)};
            for (const QString& r : referencias[k]) v << r;
            piso.lista_valores.push_back({QStringLiteral("SELECT DISTINCT das_documento, das_codprov FROM ren_asiento WHERE das_cc_asi = ?"
                                                         " AND das_documento IN (%1)")
                                              .arg(QStringList(int(v.size() - 1), QStringLiteral("?")).join(QLatin1Char(','))),
                                          v});
        }
    }
    banco::imprimir(be, "  SQL directo de las mismas filas", piso_lista(c, piso));
    {
        // The same list again on the connection, its statements prepared by the first (what the
        // first pays once, compiling them, shows between the two), beside its floor run in turns:
        // the medians of MORVEL_BENCH_REPETIR runs of each.
        const int veces = banco::repeticiones();
        const std::vector<double> t = banco::medianas_ms(veces, {[&] {
                                                                     QStringList otros;
                                                                     listar_pendientes(c, modulo, p, otros);
                                                                 },
                                                                 [&] { piso_lista(c, piso); }});
        banco::imprimir(be, qPrintable(QStringLiteral("listar %1 otra vez").arg(modulo)), t[0]);
        banco::imprimir(be, "  SQL directo de las mismas filas", t[1]);
    }
    if (modulo == QLatin1String("Compras")) {
        // the floor before it read neither the municipal withholdings, nor the journal lines of the
        // withholdings, nor the concepts
        Piso anterior = sin_retenciones;
        anterior.lista.removeLast();
        anterior.lista_valores.clear();
        banco::imprimir(be, "  old floor: without municipal withholdings, journal checks and concepts (not the floor)",
                        piso_lista(c, anterior));
    } else if (modulo == QLatin1String("Ventas")) {
        // the floor before it read the documents through the join in parentheses, which SQLite
        // compiles as a subquery
        Piso anterior = piso;
        anterior.lista[0].replace(QStringLiteral(" FROM encventa a INNER JOIN clientes b ON a.tipo = b.tipo AND a.codcli = b.codigo"
                                                 " INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc"),
                                  QStringLiteral(" FROM tipo_doc c INNER JOIN (encventa a INNER JOIN clientes b ON a.tipo = b.tipo"
                                                 " AND a.codcli = b.codigo) ON c.td_tipo = a.tipo_doc"));
        banco::imprimir(be, "  old floor: documents through the join in parentheses (not the floor)", piso_lista(c, anterior));
    } else if (modulo == QLatin1String("Almacenes")) {
        // the floor before it read the movements in the listing's order and with their client
        Piso anterior = piso;
        anterior.lista[0] = QStringLiteral("SELECT a.mi_tipo_mov, a.mi_id, a.mi_fecha, a.mi_cod_alm, a.nro_asi, a.mi_devolucion, a.mi_comentario,"
                                           " a.mi_tipo_doc, a.mi_nro_fv, c.desc_alm, c.cc_alm FROM enc_mov_inv a INNER JOIN alm_art c"
                                           " ON c.id_alm = a.mi_cod_alm WHERE a.nro_asi IS NULL AND a.mi_status <> 'ANULADO'"
                                           " AND a.mi_fecha >= ? AND a.mi_fecha < ?");
        banco::imprimir(be, "  old floor: movements unordered, without their client (not the floor)", piso_lista(c, anterior));
    } else if (modulo == QLatin1String("Bancos Ingresos")) {
        // the floor before it read the receipts unordered, nor the cash-sale lines nor the clients
        // that name the receipts without payee
        Piso anterior = piso;
        anterior.lista[0].remove(QStringLiteral(" ORDER BY a.fecha, a.tipo_mov, a.nro_mov, a.beneficiario, a.id_mov"));
        anterior.lista = anterior.lista.mid(0, 2);
        banco::imprimir(be, "  old floor: receipts unordered, without cash-sale lines and clients (not the floor)", piso_lista(c, anterior));
    } else if (modulo == QLatin1String("Bancos Egresos")) {
        // the floor before it read the payments in no order
        Piso anterior = piso;
        anterior.lista[0].remove(QStringLiteral(" ORDER BY a.fecha, a.id_mov"));
        banco::imprimir(be, "  old floor: payments unordered (not the floor)", piso_lista(c, anterior));
    }
    const int asientos_antes = contar(c, QStringLiteral("SELECT COUNT(*) FROM enc_asiento"));
    const int lineas_antes = contar(c, QStringLiteral("SELECT COUNT(*) FROM ren_asiento"));
    ResultadoContabilizacion r;
    banco::imprimir_sentencias(c, be, [&] {
        banco::imprimir(be, qPrintable(QStringLiteral("contabilizar %1 (%2 filas)").arg(modulo).arg(filas.size())),
                        banco::medir_ms([&] { r = contabilizar_filas(c, modulo, filas, p); }));
    });
    if (!r.ok()) std::fprintf(stderr, "%s: %s\n", qPrintable(r.fallos[0].rotulo), qPrintable(r.fallos[0].mensaje));
    const int asientos = contar(c, QStringLiteral("SELECT COUNT(*) FROM enc_asiento")) - asientos_antes;
    const int lineas = contar(c, QStringLiteral("SELECT COUNT(*) FROM ren_asiento")) - lineas_antes;
    QVariantList claves;
    for (const FilaPendiente& f : filas) claves << f.columna(bancos ? 11 : 1);  // each row stamps its document or movement
    banco::imprimir_sentencias(c, be, [&] {
        banco::imprimir(be, qPrintable(QStringLiteral("  SQL directo: %1 asientos, %2 líneas, %3 sellos").arg(asientos).arg(lineas).arg(claves.size())),
                        piso_contabilizacion(c, piso, asientos, lineas, claves));
    });
    if (modulo == QLatin1String("Almacenes") || bancos) {
        // the floor before it read, after the posting, the month's rows still unposted: almost none
        Piso anterior = modulo == QLatin1String("Almacenes") ? piso_almacenes(true) : piso_bancos(!modulo.endsWith(QLatin1String("Egresos")), true);
        banco::imprimir(be, "  old floor: reads the rows still unposted, after the posting (not the floor)",
                        piso_contabilizacion(c, anterior, asientos, lineas, claves));
    }
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) imprimir_rechazos(c, be, modulo);
}

// The raw floor of the readjustment: the whole history of the month's articles once, the listed
// movements' lines, and their new prices, in a transaction that is rolled back. On MariaDB the
// prices go 200 lines a statement (joined to a table of their values), as the program writes them,
// unless `por_linea`; on SQLite one update per line, a statement prepared once.
double suelo_reajuste(Conexion& c, int lineas, bool por_linea) {
    c.iniciar_transaccion();
    const double suelo = banco::medir_ms([&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, e.mi_nro_fc, d.mid_id, d.mid_cantidad * e.mi_tipo_mov,"
                                   " d.mid_precio, e.mi_cod_prov, e.mi_prod, e.mi_cod_alm_rel FROM det_mov_inv d INNER JOIN enc_mov_inv e"
                                   " ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm WHERE d.mid_cod_art IN"
                                   " (SELECT DISTINCT x.mid_cod_art FROM det_mov_inv x INNER JOIN enc_mov_inv a ON x.mid_id_mov = a.mi_id"
                                   " AND x.mid_cod_alm = a.mi_cod_alm WHERE a.mi_fecha >= ? AND a.mi_fecha < ?)"
                                   " ORDER BY d.mid_cod_art, e.mi_fecha, e.mi_tipo_mov DESC, e.mi_id, d.mid_id"),
                 mes());
        for (; !rs.eof(); rs.siguiente()) {
            for (int i = 0; i < rs.cantidad_campos(); ++i) rs.campo(i);
        }
        rs.cerrar();
        Recordset l;
        l.abrir(c, QStringLiteral("SELECT x.mid_id, x.mid_cod_art FROM det_mov_inv x INNER JOIN enc_mov_inv a ON x.mid_id_mov = a.mi_id"
                                  " AND x.mid_cod_alm = a.mi_cod_alm WHERE a.nro_asi IS NULL AND a.mi_fecha >= ? AND a.mi_fecha < ?"
                                  " ORDER BY x.mid_id"),
                mes());
        std::vector<int> lineas_mes;
        for (; !l.eof(); l.siguiente()) lineas_mes.push_back(l.campo(0).toInt());
        l.cerrar();
        const std::size_t n = std::min(lineas_mes.size(), std::size_t(std::max(0, lineas)));
        if (c.es_mysql() && !por_linea) {
            for (std::size_t i = 0; i < n; i += 200) {
                const std::size_t fin = std::min(n, i + 200);
                QVariantList v;
                for (std::size_t j = i; j < fin; ++j) v << lineas_mes[j] << 5.0;
                c.ejecutar(QStringLiteral("UPDATE det_mov_inv d INNER JOIN (") +
                               tabla_de_valores({QStringLiteral("i"), QStringLiteral("c")}, qsizetype(fin - i)) +
                               QStringLiteral(") v ON d.mid_id = v.i SET d.mid_precio = v.c, d.mid_precio_prom = v.c"),
                           v);
            }
        } else {
            SentenciaPreparada una(c, QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"));
            for (std::size_t i = 0; i < n; ++i) una.ejecutar({5.0, 5.0, lineas_mes[i]});
        }
    });
    c.deshacer();
    return suelo;
}

void medir_reajuste(Conexion& c, const char* be) {
    const PeriodoContable p{kMes.month(), kMes.year(), false};
    QStringList avisos;
    const std::vector<FilaPendiente> filas = listar_pendientes(c, QStringLiteral("Almacenes"), p, avisos);
    int lineas = 0;
    const double ms = banco::medir_ms([&] { lineas = reajustar_movimientos(c, filas); });
    banco::imprimir(be, qPrintable(QStringLiteral("reajustar costos (%1 líneas)").arg(lineas)), ms);
    banco::imprimir(be, "  SQL directo de las mismas filas", suelo_reajuste(c, lineas, false));
    // (the floor before it wrote the prices as the program does on MariaDB: one update per line)
    if (c.es_mysql()) banco::imprimir(be, "  old floor: one UPDATE per line (not the floor)", suelo_reajuste(c, lineas, true));
    // (the readjusted prices, to compare two builds)
    banco::imprimir_huellas(c, be, {"SELECT mid_id, mid_precio, mid_precio_prom FROM det_mov_inv ORDER BY mid_id"});
}

// (MORVEL_BENCH_DIARIO=1 or MORVEL_BENCH_HUELLA=1) the md5 of the journal and of the source rows'
// stamps and prices; with MORVEL_BENCH_VOLCADO=DIR as well their rows, one file per query.
void imprimir_diario(Conexion& c, const char* be, const Medida& m) {
    if (qEnvironmentVariableIsEmpty("MORVEL_BENCH_DIARIO") && qEnvironmentVariableIsEmpty("MORVEL_BENCH_HUELLA")) return;
    int consulta = 0;
    for (const char* sql : {"SELECT * FROM enc_asiento ORDER BY as_id",
                            "SELECT * FROM ren_asiento ORDER BY das_id, das_registro",
                            "SELECT id_mov, nro_asi FROM enc_cxc ORDER BY id_mov",
                            "SELECT id_mov, id_registro, nro_asi FROM ren_cxc ORDER BY id_mov, id_registro",
                            "SELECT id_mov, nro_asi FROM enc_cxp ORDER BY id_mov",
                            "SELECT mi_id, mi_cod_alm, nro_asi FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm",
                            "SELECT mid_id, mid_precio, mid_precio_prom FROM det_mov_inv ORDER BY mid_id",
                            "SELECT tipo_doc, numero, nro_asi FROM encventa ORDER BY tipo_doc, numero",
                            "SELECT tipo_doc, numero, codprov, nro_asi FROM enccompra ORDER BY tipo_doc, numero, codprov",
                            "SELECT tipo_doc, numero, codprov, nro_asi_islr, nro_asi_islr2, nro_asi_iva FROM enccompra"
                            " ORDER BY tipo_doc, numero, codprov",
                            "SELECT imp_id, nro_asi FROM imp_mun ORDER BY imp_id",
                            // The same journal without its numbers (MariaDB lists the receipts of
                            // one day in any order, which numbers them differently from run to run):
                            // the entries' numbers, and each source row's entry lines.
                            "SELECT as_numero, as_fecha, as_dia_asi, as_modulo FROM enc_asiento ORDER BY as_numero",
                            "SELECT x.id_mov, e.as_fecha, e.as_descripcion, e.as_modulo, r.das_cc_asi, r.das_descripcion, r.das_documento,"
                            " r.das_debe, r.das_haber, r.das_tipo, r.das_codigo, r.das_codprov, r.das_id_cc, r.das_id_trab, r.das_fecha,"
                            " r.das_cc_banco, r.das_id_obr, r.das_id_ben FROM enc_cxc x INNER JOIN enc_asiento e ON e.as_numero = x.nro_asi"
                            " INNER JOIN ren_asiento r ON r.das_id = e.as_id ORDER BY x.id_mov, r.das_registro",
                            "SELECT x.id_mov, e.as_fecha, e.as_descripcion, e.as_modulo, r.das_cc_asi, r.das_descripcion, r.das_documento,"
                            " r.das_debe, r.das_haber, r.das_tipo, r.das_codigo, r.das_codprov, r.das_id_cc, r.das_id_trab, r.das_fecha,"
                            " r.das_cc_banco, r.das_id_obr, r.das_id_ben FROM enc_cxp x INNER JOIN enc_asiento e ON e.as_numero = x.nro_asi"
                            " INNER JOIN ren_asiento r ON r.das_id = e.as_id ORDER BY x.id_mov, r.das_registro",
                            "SELECT x.mi_id, x.mi_cod_alm, e.as_fecha, e.as_descripcion, e.as_modulo, r.das_cc_asi, r.das_descripcion,"
                            " r.das_documento, r.das_debe, r.das_haber, r.das_tipo, r.das_codigo, r.das_codprov, r.das_id_cc, r.das_id_trab,"
                            " r.das_fecha, r.das_cc_banco, r.das_id_obr, r.das_id_ben FROM enc_mov_inv x INNER JOIN enc_asiento e"
                            " ON e.as_numero = x.nro_asi INNER JOIN ren_asiento r ON r.das_id = e.as_id ORDER BY x.mi_id, x.mi_cod_alm, r.das_registro"})
    {
        std::printf("%-8s diario %s  %s\n", be, banco::md5_filas(c, QString::fromLatin1(sql)).constData(), sql);
        QFile f;
        if (!banco::abrir_volcado(f, QStringLiteral("diario_%1_%2_%3").arg(QLatin1String(be)).arg(m.bancos).arg(++consulta))) continue;
        QTextStream t(&f);
        t << sql << '\n';
        Recordset rs;
        rs.abrir(c, QString::fromLatin1(sql));
        for (; !rs.eof(); rs.siguiente()) {
            QStringList fila;
            for (int i = 0; i < rs.cantidad_campos(); ++i) {
                const QVariant v = rs.campo(i);
                fila << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            t << fila.join(QLatin1Char('|')) << '\n';
        }
    }
}

void medir(Conexion& c, const char* be, const Medida& m) {
    std::printf("%s: %d ventas, %d compras, %d movimientos de banco, %d de almacén\n", be, m.ventas, m.compras, m.bancos,
                m.movimientos);
    banco::imprimir(be, "empresa y documentos de prueba", banco::medir_ms([&] { preparar(c, m); }));
    banco::refrescar_estadisticas(c, {"encventa", "renventa", "enccompra", "rencompra", "enc_cxc", "ren_cxc", "enc_cxp", "ren_cxp",
                                      "enc_mov_inv", "det_mov_inv", "articulos"});
    medir_modulo(c, be, QStringLiteral("Ventas"));
    medir_modulo(c, be, QStringLiteral("Compras"));
    medir_modulo(c, be, QStringLiteral("Bancos Ingresos"));
    medir_modulo(c, be, QStringLiteral("Bancos Egresos"));
    medir_reajuste(c, be);
    medir_modulo(c, be, QStringLiteral("Almacenes"));
    imprimir_diario(c, be, m);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    std::vector<Medida> medidas;
    if (argc > 1) {
        Medida m;
        m.ventas = std::max(1, std::atoi(argv[1]));
        if (argc > 2) m.compras = std::max(1, std::atoi(argv[2]));
        if (argc > 3) m.bancos = std::max(2, std::atoi(argv[3]));
        if (argc > 4) m.movimientos = std::max(1, std::atoi(argv[4]));
        medidas.push_back(m);
    } else {
        // Ten times fewer rows beside each size, so that a cost growing faster than the work shows.
        for (int ventas : {200, 500, 2000, 5000, 20000})
            medidas.push_back({ventas, std::max(1, ventas / 4), std::max(2, ventas / 4), std::max(1, ventas / 4)});
    }
    for (const Medida& m : medidas) {
        {
            QTemporaryDir dir;
            Conexion& c = sesion().conexion;
            c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
            medir(c, "sqlite", m);
            c.cerrar();
        }
        banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_contabilizacion"),
                               [&] { medir(sesion().conexion, "mariadb", m); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
