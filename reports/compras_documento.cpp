#include "reports/compras_documento.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/pagos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/sesion.h"

#include <QColor>

#include <cmath>

namespace morvel {

namespace {

const QString kFecha = QStringLiteral("dd/MM/yyyy");

struct Columna {
    const char* titulo;
    double ancho;  // < 0: the sheet's default; 0: kept but not shown
    bool monto;
};

void titulos(Hoja& h, const std::vector<Columna>& columnas) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    for (int c = 1; c <= int(columnas.size()); ++c) {
        const Columna& k = columnas[size_t(c - 1)];
        escribir_celda_texto(h, c, f, QString::fromUtf8(k.titulo), true, 10, true, false, false, true);
        if (k.monto) h.modificar_estilo(c, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        if (k.ancho > 0) h.set_ancho_columna(c, k.ancho);
        if (k.ancho == 0) h.ocultar_columna(c);
    }
    h.set_filas_fijas(f);
}

void montos(Hoja& h, int fila, int desde, std::initializer_list<double> valores, bool negrita) {
    int c = desde;
    for (double v : valores) {
        escribir_numero_mascara(h, c, fila, v, empresa().formato_numero);
        h.modificar_estilo(c, fila, [&](EstiloCelda& e) {
            e.negrita = negrita;
            e.formato = QStringLiteral("#,##0.00");
        });
        ++c;
    }
}

void textos(Hoja& h, int fila, int desde, std::initializer_list<QString> valores, bool negrita) {
    int c = desde;
    for (const QString& t : valores) {
        h.escribir_texto(c, fila, t);
        if (negrita) h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
        ++c;
    }
}

}  // namespace

TotalesComprasDocumento llenar_compras_documento(Conexion& cx, Hoja& h, const FiltrosComprasDocumento& f) {
    const int p = f.productos ? 1 : 0, k = f.comentarios ? 1 : 0;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, f.resumido ? 8 + p + k : 14);
    preparar_encabezado_reporte(h,
                                QStringLiteral("RESUMEN ARTICULOS DE COMPRAS Desde ") + (f.desde ? f.desde->toString(kFecha) : QString()) +
                                    QStringLiteral(" Al ") + (f.hasta ? f.hasta->toString(kFecha) : QString()),
                                7, false, 1, 1, 2, 3, false, 2);

    // conditions of both layouts
    QString donde = QStringLiteral(" WHERE COALESCE(a.status, '') <> 'ANULADO'");
    QVariantList valores;
    if (f.desde) {
        donde += QStringLiteral(" AND a.fecha_declaracion >= ?");
        valores << *f.desde;
    }
    if (f.hasta) {
        donde += QStringLiteral(" AND a.fecha_declaracion < ?");
        valores << f.hasta->addDays(1);
    }
    if (!f.status.isEmpty()) {
        donde += QStringLiteral(" AND a.status = ?");
        valores << f.status;
    }
    if (!f.tipo_doc.isEmpty()) {
        donde += QStringLiteral(" AND d.td_tipo = ?");
        valores << f.tipo_doc;
    } else {
        const QString v = QString::number(sesion().dialecto_verdadero);
        donde += QStringLiteral(" AND d.td_venta = 0 AND (d.td_fiscal = %1 OR d.td_pago = %1)").arg(v);
    }
    const QString orden = QStringLiteral(" ORDER BY a.fecha_emision, a.tipo_doc, a.numero");

    TotalesComprasDocumento t;
    Recordset rs;
    if (f.resumido) {
        std::vector<Columna> cols{{"Documento", 10, false}, {"Fecha", 10, false}, {"RIF", 15, false}, {"Razón Social", 30, false},
                                  {"Exento", -1, true},     {"Subtotal", -1, true}, {"IVA", -1, true}, {"Total", -1, true}};
        if (f.productos) cols.push_back({"Productos", 15, false});
        if (f.comentarios) cols.push_back({"Comentarios", 25, false});
        titulos(h, cols);
        const QString uniones = QStringLiteral(" FROM enccompra a INNER JOIN tipo_doc d ON d.td_tipo = a.tipo_doc "
                                               "INNER JOIN proveedor e ON e.codprov = a.codprov");
        // the lines' descriptions of every document listed, in one query
        std::map<ClaveDocumentoCompra, QString> productos;
        if (f.productos)
            productos = descripciones_renglones_compras(cx, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov") + uniones + donde, valores);
        rs.abrir(cx,
                 QStringLiteral("SELECT a.codprov, e.tipo, e.codigo, e.nombre AS razonsocial, a.subtotal, a.total, a.tiva, a.fecha_emision, "
                                "a.status, a.numero, a.tipo_doc, a.total_excento, a.comentarios, d.td_nc") +
                     uniones + donde + orden,
                 valores);
        for (; !rs.eof(); rs.siguiente()) {
            const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
            const double exento = cifra_con_signo(rs.doble(QStringLiteral("total_excento")), nc);
            const double base = cifra_con_signo(rs.doble(QStringLiteral("subtotal")) - rs.doble(QStringLiteral("total_excento")), nc);
            const double iva = cifra_con_signo(rs.doble(QStringLiteral("tiva")), nc);
            const double total = cifra_con_signo(rs.doble(QStringLiteral("total")), nc);
            t.exento += exento;
            t.base += base;
            t.iva += iva;
            t.total += total;
            ++t.filas;
            agregar_fila_hoja(h);
            const int r = h.filas();
            textos(h, r, 1,
                   {rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")),
                    rs.fecha(QStringLiteral("fecha_emision")).toString(kFecha),
                    rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("razonsocial"))},
                   false);
            montos(h, r, 5, {exento, base, iva, total}, false);
            if (f.productos) {
                const auto p = productos.find(
                    {rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")), rs.texto(QStringLiteral("codprov"))});
                if (p != productos.end()) h.escribir_texto(9, r, p->second);
            }
            if (f.comentarios)
                escribir_celda_texto(h, 9 + p, r, rs.texto(QStringLiteral("comentarios")), false, 10, false, true, false, false);
        }
        agregar_fila_hoja(h);
        montos(h, h.filas(), 5, {t.exento, t.base, t.iva, t.total}, true);
        return t;
    }

    titulos(h, {{"Documento", 10, false},
                {"Fecha", 10, false},
                {"RIF", 15, false},
                {"Razón Social", 30, false},
                {"Código", 10, false},
                {"Artículo", 30, false},
                {"Descripcion Documento", 0, false},
                {"Cta Contable", 0, false},
                {"Descripcion", 0, false},
                {"Cantidad", -1, true},
                {"Precio", -1, true},
                {"Subtotal", -1, true},
                {"IVA", -1, true},
                {"Total", -1, true}});
    rs.abrir(cx,
             QStringLiteral("SELECT e.tipo, e.codigo, e.nombre AS razonsocial, c.desc_art, c.precio, c.cantidad, c.porc_iva, a.fecha_emision, "
                            "a.status, a.numero, a.tipo_doc, b.cc_compra, c.codart, p.descripcion AS DescCta, d.td_nc "
                            "FROM rencompra c INNER JOIN articulos b ON b.codigo = c.codart "
                            "INNER JOIN enccompra a ON a.numero = c.numero AND a.tipo_doc = c.tipo_doc AND a.codprov = c.codprov "
                            "INNER JOIN tipo_doc d ON d.td_tipo = c.tipo_doc INNER JOIN proveedor e ON e.codprov = a.codprov "
                            "LEFT JOIN plan_cuentas p ON p.codigo = b.cc_compra") +
                 donde + orden + QStringLiteral(", c.id_renglon"),
             valores);
    for (; !rs.eof(); rs.siguiente()) {
        const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
        // the quantity carries the credit note's sign, whatever sign the line was stored with
        const double precio = std::fabs(rs.doble(QStringLiteral("precio"))), porc = rs.doble(QStringLiteral("porc_iva"));
        const double cantidad = cifra_con_signo(rs.doble(QStringLiteral("cantidad")), nc);
        const double subtotal = cantidad * precio, iva = subtotal * porc / 100, total = subtotal + iva;
        t.cantidad += cantidad;
        t.precio += precio;
        t.subtotal += subtotal;
        t.iva += iva;
        t.total += total;
        ++t.filas;
        agregar_fila_hoja(h);
        const int r = h.filas();
        const QString articulo = rs.texto(QStringLiteral("desc_art"));
        textos(h, r, 1,
               {rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")),
                rs.fecha(QStringLiteral("fecha_emision")).toString(kFecha),
                rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("razonsocial")),
                rs.texto(QStringLiteral("codart")), articulo, articulo, rs.texto(QStringLiteral("cc_compra")), rs.texto(QStringLiteral("DescCta"))},
               false);
        montos(h, r, 10, {cantidad, precio, subtotal, iva, total}, false);
    }
    agregar_fila_hoja(h);
    textos(h, h.filas(), 9, {QStringLiteral("Total General:")}, true);
    montos(h, h.filas(), 10, {t.cantidad, t.precio, t.subtotal, t.iva, t.total}, true);
    return t;
}

}  // namespace morvel
