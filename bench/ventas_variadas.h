// The odd sales that the benchmarks of the sales reports by article add with
// MORVEL_BENCH_VARIADAS=1, so that two builds' sheets can be compared cell by cell over them.
#pragma once

#include "banco.h"

namespace morvel::banco {

inline bool ventas_variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

// After a sales company of invoices "X1" and credit notes "X2" with articles "A00001" on and
// clients "J" "C00001" on: a delivery note type "X3" (not fiscal); articles of accented,
// lower-case and mixed-case codes, one with another's description, a Null and an empty one, their
// groups Null, empty, in small letters and accented; a client with an empty name; and documents
// numbered from `desde` on, dated `dia` and the day after: an invoice and a credit note of one
// number and date, one of a client not on record with a Null visible number, one annulled in
// capitals and one in small letters, a delivery note, one with a Null status and a credit note
// with its prices stored negative; their lines with fractional quantities, Null, empty and
// accented line texts, one article twice in a document, IVA rates 16, 8, 0 and Null and a
// reference value on some.
inline void agregar_ventas_variadas(Conexion& c, int desde, const QDate& dia)
{
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                              "td_pago, td_ne) VALUES ('X3', 'Nota de Entrega', -1, 0, -1, 0, 0, 0, 0, -1)"));
    {
        Lote a(c, QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart) VALUES "), 5);
        const QVariant nulo;
        a.agregar({900001, QStringLiteral("Ñandú-01"), QStringLiteral("Ñandú de peluche"), QStringLiteral("Inventario"), QStringLiteral("g3")});
        a.agregar({900002, QStringLiteral("ábaco"), QStringLiteral("Ábaco escolar"), QStringLiteral("Inventario"), QStringLiteral("")});
        a.agregar({900003, QStringLiteral("Zeta-mIx"), nulo, QStringLiteral("Servicio"), nulo});
        a.agregar({900004, QStringLiteral("zeta-MIX2"), QStringLiteral(""), QStringLiteral("Inventario"), QStringLiteral("G1")});
        a.agregar({900005, QStringLiteral("A00001-b"), QStringLiteral("Artículo 1"), QStringLiteral("Inventario"), QStringLiteral("G1")});
        a.agregar({900006, QStringLiteral("é"), QStringLiteral("émbolo"), QStringLiteral("Servicio"), QStringLiteral("Ñ")});
    }
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) VALUES "
                              "('J', 'CVAR', '', '', -1, 'CVAR')"));
    struct Documento {
        const char* tipo;
        int numero;  // after `desde`
        int dias;    // after `dia`
        const char* cliente;
        QVariant estado, visible;
    };
    const QVariant nulo;
    const Documento documentos[] = {
        {"X1", 0, 0, "C00001", QStringLiteral("PENDIENTE"), QStringLiteral("V-1")},
        {"X2", 0, 0, "C00001", QStringLiteral("PENDIENTE"), QStringLiteral("V-1")},
        {"X1", 1, 0, "C-NADA", QStringLiteral("PENDIENTE"), nulo},
        {"X1", 2, 0, "C00002", QStringLiteral("ANULADO"), QStringLiteral("V-3")},
        {"X1", 3, 0, "C00002", QStringLiteral("anulado"), QStringLiteral("V-4")},
        {"X3", 4, 0, "C00003", QStringLiteral("PENDIENTE"), QStringLiteral("NE-5")},
        {"X1", 5, 1, "CVAR", nulo, QStringLiteral("")},
        {"X2", 6, 1, "CVAR", QStringLiteral("PENDIENTE"), QStringLiteral("NC-7")},
    };
    Lote e(c, QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                             "subtotal, tiva, total, porc_ret_iva, piva, status, vendedor, fecha_iva) VALUES "),
           QStringLiteral("(?, ?, ?, 'J', ?, ?, ?, ?, ?, ?, ?, 0, 16, ?, ?, ?)"));
    Lote r(c, QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm, "
                             "dolar_ref) VALUES "),
           QStringLiteral("(?, ?, ?, ?, 'G', ?, ?, ?, ?, ?)"));
    // the lines of each document: article, text, quantity, price, IVA rate, warehouse, reference value
    struct Linea {
        const char* articulo;
        QVariant texto, cantidad;
        double precio;
        QVariant iva;
        int almacen;
        double dolar;
    };
    const Linea lineas[] = {
        {"Ñandú-01", QStringLiteral("Ñandú grande"), 0.5, 12.25, 16, 1, 0},
        {"ábaco", nulo, 1.25, 3.10, 8, 0, 1.5},
        {"Zeta-mIx", QStringLiteral(""), 2.333, 7.77, 0, 1, 0},
        {"A00001", QStringLiteral("Artículo 1 (otro texto)"), 3, 10.01, nulo, 1, 2.25},
        {"Ñandú-01", QStringLiteral("Ñandú pequeño"), 1, 9.99, 16, 1, 0},
        {"zeta-MIX2", QStringLiteral("zeta"), nulo, 4.5, 16, 1, 0},
        {"A00001-b", QStringLiteral("Artículo 1"), 0.75, 100.0, 16, 1, 0},
        {"é", QStringLiteral("É"), 1.5, 0.01, 16, 1, 0},
    };
    int k = 0;
    for (const Documento& d : documentos) {
        const QString tipo = QLatin1String(d.tipo);
        const QDate fecha = dia.addDays(d.dias);
        const bool negativa = d.numero == 6;
        double subtotal = 0;
        // each document a few of the lines, in turn, the first one with two
        for (int l = 0; l < 3 + k % 3; ++l) {
            const Linea& x = lineas[(k * 3 + l) % std::size(lineas)];
            const double precio = negativa ? -x.precio : x.precio;
            subtotal += precio * x.cantidad.toDouble();
            r.agregar({tipo, desde + d.numero, QString::fromUtf8(x.articulo), x.texto, x.cantidad, precio, x.iva, x.almacen, x.dolar});
        }
        e.agregar({tipo, desde + d.numero, d.visible, QString::fromUtf8(d.cliente), desde + d.numero, fecha, k % 2 ? fecha : fecha.addDays(30),
                   subtotal, subtotal * 0.16, subtotal * 1.16, d.estado, k % 2 ? QVariant(1) : nulo, fecha});
        ++k;
    }
}

}  // namespace morvel::banco
