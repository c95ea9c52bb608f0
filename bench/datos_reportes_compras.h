// The data of the purchase report benchmarks: a started company with many suppliers, articles
// and purchase documents of one year. Invoices, some credit notes, delivery notes and annulled
// documents, some in dollars, some with freight assigned. More tables (payment commitments,
// machines) can be filled through `extra`.
#pragma once

#include "banco.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QDate>

#include <functional>

namespace morvel::banco {

struct DatosReportesCompras {
    int lineas = 100000;      // purchase lines
    int lineas_documento = 5;
    int proveedores = 1000;
    int articulos = 2000;
    QDate inicio = QDate(2025, 1, 1);  // the documents spread over the year from it
    std::function<void(Conexion&)> extra;  // more rows, in the same transaction
};

inline QString proveedor_banco(int i) { return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')); }
inline QString articulo_banco(int i) { return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')); }

inline void cargar_datos_reportes_compras(Conexion& c, const DatosReportesCompras& d) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                              "td_pago, td_ne) VALUES ('C1', 'Factura de Compra', 0, -1, 1, 0, 0, 0, -1, 0), "
                              "('C2', 'Nota de Crédito de Compra', 0, -1, -1, -1, 0, 0, -1, 0), "
                              "('C3', 'Nota de Entrega de Compra', 0, 0, 1, 0, 0, 0, -1, -1)"));
    c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G0', 'Grupo 0'), ('G1', 'Grupo 1'), ('G2', 'Grupo 2'), "
                              "('G3', 'Grupo 3'), ('G4', 'Grupo 4')"));
    c.ejecutar(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (1, 'Unidad'), (2, 'Caja'), (3, 'Saco')"));
    c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('5.1.01', 'Compras'), ('5.1.02', 'Servicios')"));
    {
        Lote p(c, QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES "), 4);
        for (int i = 1; i <= d.proveedores; ++i) p.agregar({proveedor_banco(i), QStringLiteral("J"), QString::number(100000 + i), QStringLiteral("Proveedor %1").arg(i)});
        Lote a(c, QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart, cod_pre, cc_compra) VALUES "), 7);
        for (int i = 1; i <= d.articulos; ++i)
            a.agregar({200000 + i, articulo_banco(i), QStringLiteral("Artículo %1").arg(i),
                       i % 5 ? QStringLiteral("Inventario") : QStringLiteral("Servicio"), QStringLiteral("G%1").arg(i % 5),
                       i % 4 ? QVariant(1 + i % 3) : QVariant(), i % 5 ? QStringLiteral("5.1.01") : QStringLiteral("5.1.02")});
    }
    Lote e(c, QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, fecha_declaracion, "
                             "fecha_vence, subtotal, total, tiva, status, porc_ret_iva, total_islr, porc_ret_islr, ret_stndo, fecha_islr2, "
                             "dolar, descuento, tipo_doca, numeroa) VALUES "),
           QStringLiteral("(?, ?, ?, 'J', ?, ?, ?, ?, ?, ?, ?, ?, ?, 75, ?, 2, 0, ?, ?, 0, ?, ?)"));
    Lote r(c, QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                             "total_aduana) VALUES "),
           QStringLiteral("(?, ?, ?, ?, ?, 'G', ?, ?, 16, ?)"));
    Lote f(c, QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_monto, fl_porc, fl_ajuste) "
                             "VALUES "),
           9);
    const int documentos = (d.lineas + d.lineas_documento - 1) / d.lineas_documento;
    int escritas = 0;
    for (int i = 1; i <= documentos; ++i) {
        const QString tipo = i % 40 == 0 ? QStringLiteral("C2") : i % 25 == 0 ? QStringLiteral("C3") : QStringLiteral("C1");
        const QString prov = proveedor_banco(1 + i % d.proveedores);
        const QDate dia = d.inicio.addDays((i * 364LL) / (documentos + 1));
        const QString numero = QString::number(i);
        double subtotal = 0;
        const int n = std::min(d.lineas_documento, d.lineas - escritas);
        for (int l = 0; l < n; ++l) {
            const int a = 1 + (i * 7 + l * 13) % d.articulos;
            const double precio = 10.0 + a % 50;
            r.agregar({tipo, numero, prov, articulo_banco(a), QStringLiteral("Artículo %1").arg(a), 1 + l, precio, l == 0 ? 2.5 : 0.0});
            subtotal += precio * (1 + l);
        }
        escritas += n;
        e.agregar({tipo, numero, prov, QString::number(100000 + 1 + i % d.proveedores), numero, dia, dia, i % 3 ? dia.addDays(30) : dia,
                   subtotal, subtotal * 1.16, subtotal * 0.16, i % 50 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("PENDIENTE"),
                   subtotal, dia, i % 10 == 0 ? 36.5 : 0.0, tipo, numero});
        if (i % 20 == 0 && i > 1) {
            // the freight of this purchase is the previous document
            f.agregar({QStringLiteral("C1"), QString::number(i - 1), proveedor_banco(1 + (i - 1) % d.proveedores), tipo, numero, prov, 100.0,
                       0.25, i % 40 == 0 ? 40.0 : 0.0});
        }
    }
    e.vaciar();
    r.vaciar();
    f.vaciar();
    if (d.extra) d.extra(c);
    t.confirmar();
}

}  // namespace morvel::banco
