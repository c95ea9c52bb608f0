#include "reports/compras/listado_proveedores.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"

#include <QColor>

namespace morvel {

void encabezado_listado_proveedores(Hoja& h) {
    if (h.columnas() < 6) h.set_columnas(6);
    if (h.filas() < 6) h.set_filas(6);
    const struct { const char* titulo; double ancho; } columnas[] = {
        {"Cédula/Rif", 8.75}, {"Razón Social", 37.85}, {"Dirección", 35.6}, {"Teléfono 1", 12}, {"Teléfono 2", 11.83}, {"EMail", 24.25}};
    for (int c = 1; c <= 6; ++c) {
        h.set_ancho_columna(c, columnas[c - 1].ancho);
        h.escribir_texto(c, 6, QString::fromUtf8(columnas[c - 1].titulo));
        h.modificar_estilo(c, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(192, 192, 192);
        });
    }
}

int listar_proveedores(Conexion& cx, Hoja& h) {
    int fila = 7, n = 0;
    Recordset rs;
    rs.abrir(cx, QStringLiteral("SELECT tipo, codigo, nombre, direccion, tel1, tel2, email FROM proveedor ORDER BY codprov"));
    for (; !rs.eof(); rs.siguiente(), ++fila, ++n) {
        h.set_filas(fila);
        for (int c = 1; c <= 6; ++c) {
            h.borrar(c, fila);
            h.set_estilo(c, fila, EstiloCelda{});
        }
        const QString valores[] = {rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")),
                                   rs.texto(QStringLiteral("nombre")),
                                   rs.texto(QStringLiteral("direccion")),
                                   rs.texto(QStringLiteral("tel1")),
                                   rs.texto(QStringLiteral("tel2")),
                                   rs.texto(QStringLiteral("email"))};
        h.set_celda_actual(1, fila);
        for (int c = 1; c <= 6; ++c) h.escribir_texto(c, fila, valores[c - 1]);
    }
    h.set_filas(fila);
    for (int c = 1; c <= 6; ++c) {
        if (const Rango* u = h.union_en(c, fila); u && u->columna1 == c && u->fila1 == fila) h.separar(c, fila);
        h.borrar(c, fila);
        h.set_estilo(c, fila, EstiloCelda{});
    }
    h.escribir_texto(1, fila, QStringLiteral("Total de Registros ") + QString::number(n));
    h.modificar_estilo(1, fila, [](EstiloCelda& e) { e.negrita = true; });
    h.unir(1, fila, 3, 1);
    return n;
}

}  // namespace morvel
