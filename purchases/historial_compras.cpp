#include "purchases/historial_compras.h"

#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/numeracion.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "purchases/requisiciones.h"

#include <QLocale>
#include <QSet>

namespace morvel {

namespace {

void texto(Hoja& h, int c, int f, const QString& t, bool negrita = false, bool sombra = false, bool multilinea = false) {
    escribir_celda_texto(h, c, f, t, negrita, 8, true, multilinea, false, sombra);
}
void numero(Hoja& h, int c, int f, double v) { escribir_celda_numero(h, c, f, v, false, 8, true, false); }

int nueva_fila(Hoja& h) {
    agregar_fila_hoja(h);
    return h.filas();
}

void encabezado(Hoja& h, const QString& titulo, int columnas) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    preparar_encabezado_reporte(h, titulo, columnas, false, 0, 0, 0, 0, false, 2);
}

// Purchase lines of their documents whose type exists; with `pago` only types that create a payable.
// Aliases: line r, header e, type t.
const char* kFuente = " FROM rencompra r INNER JOIN enccompra e ON e.codprov = r.codprov AND e.numero = r.numero AND "
                      "e.tipo_doc = r.tipo_doc INNER JOIN tipo_doc t ON e.tipo_doc = t.td_tipo";

}  // namespace

std::vector<ProveedorCandidato> proveedores_con_compras(const QStringList& proveedores, OrdenCandidatos orden) {
    QStringList unicos;
    QSet<QString> vistos;
    for (const QString& p : proveedores)
        if (!vistos.contains(p)) vistos.insert(p), unicos << p;
    const QString orden_sql = orden == OrdenCandidatos::Nombre        ? QStringLiteral("p.nombre")
                              : orden == OrdenCandidatos::FechaCompra ? QStringLiteral("MIN(e.fecha_emision)")
                                                                      : QStringLiteral("p.codigo");
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT p.codprov, p.tipo, p.codigo, p.nombre, p.direccion, p.tel1, p.tel2 FROM proveedor p INNER JOIN "
                            "enccompra e ON e.codprov = p.codprov WHERE p.codprov") +
                 marcadores_en(int(unicos.size())) +
                 QStringLiteral(" GROUP BY p.codprov, p.tipo, p.codigo, p.nombre, p.direccion, p.tel1, p.tel2 ORDER BY ") + orden_sql,
             valores_texto(unicos));
    std::vector<ProveedorCandidato> r;
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("codprov")), rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo")),
                     rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("direccion")),
                     rs.texto(QStringLiteral("tel1")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("tel2"))});
    return r;
}

void mostrar_compras_proveedor(Hoja& h, const QString& codprov, const QStringList& articulos) {
    encabezado(h, QStringLiteral("Análisis de compras ") + codprov, 10);
    const int ft = nueva_fila(h);
    const std::pair<int, const char*> titulos[] = {{1, "Código"},     {2, "Descripción"}, {6, "Cantidades"}, {7, "Precio Max"},
                                                   {8, "Precio Min"}, {9, "Precio Prom."}, {10, "Ult. Compra"}};
    for (int c = 1; c <= 10; ++c) texto(h, c, ft, QString(), true, true);
    for (const auto& [c, t] : titulos) texto(h, c, ft, QString::fromUtf8(t), true, true);
    QStringList unicos;
    QSet<QString> vistos;
    for (const QString& a : articulos)
        if (!vistos.contains(a)) vistos.insert(a), unicos << a;
    QVariantList v{codprov};
    v << valores_texto(unicos);
    Recordset rs;
    // (the mean price as the prices' sum over their count, and the quantities' sum, taken alike on
    // both back ends)
    rs.abrir(QStringLiteral("SELECT a.codigo, a.descripcion, SUM(r.cantidad), MAX(r.precio), MIN(r.precio), SUM(r.precio), "
                            "MAX(e.fecha_emision), COUNT(r.precio)") +
                 QString::fromLatin1(kFuente) +
                 QStringLiteral(" INNER JOIN articulos a ON r.codart = a.codigo WHERE r.codprov = ? AND r.codart") +
                 marcadores_en(int(unicos.size())) + QStringLiteral(" GROUP BY a.codigo, a.descripcion"),
             v);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        const int f = nueva_fila(h);
        texto(h, 1, f, a_texto(rs.campo(0)));
        texto(h, 2, f, a_texto(rs.campo(1)));
        numero(h, 6, f, suma_de_columna(rs.campo(2)));
        numero(h, 7, f, a_doble(rs.campo(3)));
        numero(h, 8, f, a_doble(rs.campo(4)));
        numero(h, 9, f, cociente_de_sumas(rs.campo(5), rs.campo(7)));
        texto(h, 10, f, QLocale().toString(a_fecha(rs.campo(6)), QLocale::ShortFormat));
    }
    texto(h, 1, nueva_fila(h), QStringLiteral("Total de Artículos (") + QString::number(n) + QLatin1Char(')'), true);
}

void titulos_proveedores_articulo(Hoja& h) {
    h.limpiar();
    h.set_filas(1);
    h.set_columnas(5);
    const QStringList t{QStringLiteral("Código"), QStringLiteral("Razón Social"), QStringLiteral("Direccion"),
                        QStringLiteral("Email"), QStringLiteral("Teléfonos")};
    for (int c = 0; c < t.size(); ++c) texto(h, c + 1, 1, t[c], true);
}

QStringList cargar_proveedores_articulo(Hoja& h, const QString& articulo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT p.codprov, p.nombre, p.direccion, p.email, p.tel1, p.tel2, MAX(e.fecha_emision) AS ultima") +
                 QString::fromLatin1(kFuente) +
                 QStringLiteral(" INNER JOIN proveedor p ON p.codprov = e.codprov WHERE t.td_pago <> 0 AND r.codart = ? "
                                "GROUP BY p.codprov, p.nombre, p.direccion, p.email, p.tel1, p.tel2 ORDER BY ultima DESC"),
             {articulo});
    QStringList r;
    for (; !rs.eof(); rs.siguiente()) {
        const int f = nueva_fila(h);
        QString dir = rs.texto(QStringLiteral("direccion"));
        dir.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        texto(h, 1, f, rs.texto(QStringLiteral("codprov")), false, false, true);
        texto(h, 2, f, rs.texto(QStringLiteral("nombre")), false, false, true);
        texto(h, 3, f, dir, false, false, true);
        texto(h, 4, f, rs.texto(QStringLiteral("email")), false, false, true);
        texto(h, 5, f, rs.texto(QStringLiteral("tel1")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("tel2")), false, false,
              true);
        r << rs.texto(QStringLiteral("codprov"));
    }
    return r;
}

void mostrar_detalle_compras(Hoja& h, const QString& articulo, const QString& codprov) {
    encabezado(h, QStringLiteral("Detalles de compras"), 5);
    texto(h, 1, nueva_fila(h), descripcion_articulo(articulo), true, true);
    const QString fuente = QString::fromLatin1(kFuente) +
                           QStringLiteral(" INNER JOIN proveedor p ON p.codprov = e.codprov WHERE t.td_pago <> 0 AND r.codart = ? "
                                          "AND r.codprov = ?");
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.cantidad, r.precio, r.tipo_doc, r.numero, e.fecha_emision, p.nombre") + fuente +
                     QStringLiteral(" ORDER BY e.fecha_emision DESC"),
                 {articulo, codprov});
        if (!rs.eof()) {
            texto(h, 1, nueva_fila(h), codprov + QLatin1Char(' ') + rs.texto(QStringLiteral("nombre")), true);
            texto(h, 1, nueva_fila(h), QStringLiteral("Última compra"), true, true);
            int f = nueva_fila(h);
            texto(h, 1, f, QStringLiteral("Cantidad"), true), numero(h, 3, f, rs.doble(QStringLiteral("cantidad")));
            f = nueva_fila(h);
            texto(h, 1, f, QStringLiteral("Precio"), true), numero(h, 3, f, rs.doble(QStringLiteral("precio")));
            f = nueva_fila(h);
            texto(h, 1, f, QStringLiteral("Fecha"), true);
            texto(h, 3, f, rs.fecha(QStringLiteral("fecha_emision")).toString(QStringLiteral("dd/MM/yyyy")));
            f = nueva_fila(h);
            texto(h, 1, f, QStringLiteral("Documento"), true);
            texto(h, 3, f, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
        }
    }
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(r.precio), MIN(r.precio), SUM(r.precio), SUM(r.cantidad), COUNT(*), COUNT(r.precio)") +
                 fuente,
             {articulo, codprov});
    if (rs.eof()) return;
    texto(h, 1, nueva_fila(h), QStringLiteral("Detalles Compras"), true, true);
    const char* etiquetas[] = {"Precio Máximo", "Precio Mínimo", "Precio Promedio", "Cantidades Compradas", "Total de Compras"};
    const double cifras[] = {a_doble(rs.campo(0)), a_doble(rs.campo(1)), cociente_de_sumas(rs.campo(2), rs.campo(5)),
                             suma_de_columna(rs.campo(3)), a_doble(rs.campo(4))};
    for (int i = 0; i < 5; ++i) {
        const int f = nueva_fila(h);
        texto(h, 1, f, QString::fromUtf8(etiquetas[i]), true);
        numero(h, 3, f, cifras[i]);
    }
}

}  // namespace morvel
