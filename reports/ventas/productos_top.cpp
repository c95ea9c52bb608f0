#include "reports/ventas/productos_top.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "reports/hoja_tabla.h"

namespace morvel {

QString titulo_productos_top(const FiltrosTop& f) {
    QString t = (f.ventas ? QStringLiteral("Productos más Vendidos ") : QStringLiteral("Productos más Comprados ")).toUpper();
    if (f.desde && f.hasta)
        t += QStringLiteral("Desde: ") + fecha_hoja(*f.desde) + QStringLiteral(" Hasta: ") + fecha_hoja(*f.hasta);
    else if (f.desde)
        t += QStringLiteral("Desde: ") + fecha_hoja(*f.desde);
    else if (f.hasta)
        t += QStringLiteral("Hasta: ") + fecha_hoja(*f.hasta);
    return t;
}

std::vector<ProductoTop> productos_top(Conexion& c, const FiltrosTop& f) {
    QString medida = f.por_cantidad ? QStringLiteral("r.cantidad")
                     : f.con_iva    ? QStringLiteral("r.precio * r.cantidad * (1 + r.porc_iva / 100)")  // a line without a rate adds nothing
                                    : QStringLiteral("r.precio * r.cantidad");
    QString sql = QStringLiteral("SELECT r.codart, a.descripcion, SUM(%1) AS total FROM ").arg(cifra_con_signo_sql(medida, QStringLiteral("t.td_nc")));
    sql += f.ventas ? QStringLiteral("renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero ")
                    : QStringLiteral("rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.codprov = r.codprov ");
    sql += QStringLiteral("INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                          "WHERE (e.tipo_doc = e.tipo_doca OR t.td_fiscal <> 0)");
    sql += condicion_sin_anulados(QStringLiteral("e.status"));
    const QString fecha = f.ventas ? QStringLiteral("e.fecha_emision") : QStringLiteral("e.fecha_declaracion");
    QVariantList v;
    if (f.desde) {
        sql += QStringLiteral(" AND ") + fecha + QStringLiteral(" >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        sql += QStringLiteral(" AND ") + fecha + QStringLiteral(" < ?");
        v << f.hasta->addDays(1);
    }
    sql += QStringLiteral(" GROUP BY r.codart, a.descripcion ORDER BY total DESC, r.codart");
    std::vector<ProductoTop> r;
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof() && int(r.size()) < f.top; rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("descripcion")), rs.doble(QStringLiteral("total"))});
    return r;
}

double generar_productos_top(Conexion& c, Hoja& h, const FiltrosTop& f) {
    preparar_encabezado_reporte(h, titulo_productos_top(f), 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 6, 3);
    const QString& mascara = empresa().formato_numero;
    auto monto = [&](int fila, double valor, bool total) {
        h.escribir_texto(3, fila, formatear_numero(valor, mascara));
        h.modificar_estilo(3, fila, [total](EstiloCelda& e) {
            e.alineacion_h = AlineacionH::Derecha;
            if (total) e.negrita = true;
        });
        if (total) subrayar_totales(h, fila, 3, 3);
    };
    int fila = 6;
    double suma = 0;
    for (const ProductoTop& p : productos_top(c, f)) {
        suma += p.total;
        ++fila;
        h.set_filas(fila);
        h.escribir_texto(1, fila, p.codart);
        h.escribir_texto(2, fila, p.descripcion);
        monto(fila, p.total, false);
    }
    ++fila;
    h.set_filas(fila);
    escribir_etiqueta(h, 1, fila, QStringLiteral("TOTAL GENERAL "));
    h.unir(1, fila, 2, 1);
    monto(fila, suma, true);
    bloquear_hoja_reporte(h);
    return suma;
}

}  // namespace morvel
