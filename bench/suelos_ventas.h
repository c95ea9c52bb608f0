// The raw floors and the odd sales lines shared by the benchmarks of the sales reports.
#pragma once

#include "banco.h"
#include "core/negocio/consultas.h"

namespace morvel::banco {

// The invoice numbers of the odd sales the books' benches add: blanks around a number, letters,
// signs, an exponent, empty, Null, blanks alone, leading zeros and zero.
inline std::vector<QVariant> numeros_factura_raros() {
    return {QStringLiteral(" 12 "), QStringLiteral("A-15"), QString(""), QVariant(), QStringLiteral("0000000123"),
            QStringLiteral("-7"), QStringLiteral("1e3"), QStringLiteral("  "), QStringLiteral("ñ9"),
            QStringLiteral("12a"), QStringLiteral("+4"), QStringLiteral("0")};
}

// The status of odd sale `k` of the books' benches: annulled, annulled in small letters, Null, or
// `otro`, in turn.
inline QVariant estado_venta_raro(int k, const QVariant& otro) {
    return k % 4 == 1 ? QVariant(QStringLiteral("ANULADO")) : k % 4 == 2 ? QVariant(QStringLiteral("anulado")) : k % 4 == 3 ? QVariant() : otro;
}

// The status of bench sales document `i`: annulled one in 50, annulled in lower case one in 97.
inline QString estado_venta(int i) {
    return i % 50 == 0 ? QStringLiteral("ANULADO") : i % 97 == 0 ? QStringLiteral("anulado") : QStringLiteral("PENDIENTE");
}

// The `n` lines of bench sales document `tipo` `i` over `articulos` articles (codes "A00001" on),
// added to `r` (type, number, code, text, quantity, price, IVA rate). Besides the plain data a few
// odd ones: prices with cents (sums that depend on their order of addition), one credit note in
// three with its amounts stored negative, a line with a negative quantity, a Null quantity, a Null
// IVA rate, and line `repetida` with the first line's article again in one document in 53.
// Returns the document's net amount.
inline double renglones_venta(Lote& r, const QString& tipo, int i, int n, int articulos, int repetida) {
    const bool negativa = tipo == QLatin1String("X2") && i % 120 == 0;
    double subtotal = 0;
    int primero = 0;
    for (int l = 0; l < n; ++l) {
        int a = 1 + (i * 7 + l * 13) % articulos;
        if (l == 0) primero = a;
        if (l == repetida && i % 53 == 0) a = primero;
        double precio = 10.0 + a % 50;
        if (i % 7 == 0) precio += 0.07;
        if (negativa) precio = -precio;
        QVariant cantidad = 1 + l;
        if (l == 1 && i % 61 == 0) cantidad = -(1 + l);
        if (l == 0 && i % 67 == 0) cantidad = QVariant();
        const QVariant iva = l == 1 && i % 71 == 0 ? QVariant() : QVariant(16);
        subtotal += precio * cantidad.toDouble();
        r.agregar({tipo, i, QStringLiteral("A%1").arg(a, 5, 10, QLatin1Char('0')), QStringLiteral("Artículo %1").arg(a), cantidad, precio, iva});
    }
    return subtotal;
}

// The lines of the documents of a period with their header, article and type; with `textos` 1
// also the client's name, with 2 the listing's texts too (account, seller, state, address); with
// `valores` every value of each row read (a server's driver makes them only when read); with
// `como_texto` the date and the figures as the server's texts (columna_leida), as a report that
// reads them so on MariaDB does.
inline void suelo_lineas_venta(Conexion& c, const QDate& desde, const QDate& hasta, int textos, bool valores = false,
                               bool como_texto = false) {
    QString columnas, uniones;
    if (textos >= 1) {
        columnas = QStringLiteral(", c.razonsocial, c.tipo, c.codigo");
        uniones = QStringLiteral(" LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli");
    }
    if (textos >= 2) {
        columnas += QStringLiteral(", a.cc_venta, p.descripcion, e.vendedor, w.nombre, w.apellido, s.est_des, e.direccion");
        uniones += QStringLiteral(" LEFT JOIN plan_cuentas p ON p.codigo = a.cc_venta LEFT JOIN trabajador w ON w.id_trabajador = e.vendedor "
                                  "LEFT JOIN estado s ON s.est_id = c.cod_edo");
    }
    QStringList cifras{columna_fecha_leida(QStringLiteral("e.fecha_emision"), QStringLiteral("fecha_emision"), como_texto)};
    for (const char* cifra : {"e.dolar", "r.precio", "r.cantidad", "r.porc_iva", "t.td_nc", "t.td_ne", "t.td_fiscal"})
        cifras << columna_leida(QLatin1String(cifra), QLatin1String(cifra).mid(2), como_texto);
    (valores ? banco::leer_filas_valores : banco::leer_filas)(c, QStringLiteral("SELECT r.codart, a.descripcion, a.gruart, r.desc_art, e.tipo_doc, e.numero, e.num_fact, "
                                        "e.status, %3%1 "
                                        "FROM renventa r JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                        "JOIN articulos a ON a.codigo = r.codart JOIN tipo_doc t ON t.td_tipo = e.tipo_doc%2 "
                                        "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?")
                             .arg(columnas, uniones, cifras.join(QStringLiteral(", "))),
                      {desde, hasta.addDays(1)});
}

}  // namespace morvel::banco
