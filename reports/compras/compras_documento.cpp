#include "reports/compras/compras_documento.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/pagos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"

#include <QColor>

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

// The amounts rounded to the company's decimals and shown with two, bold on the totals row: the
// cell's style is worked out once per sheet (a report writes them by the thousand).
void montos(Hoja& h, int fila, int desde, std::initializer_list<double> valores, bool negrita) {
    static const char etiqueta = 0;
    const QString& mascara = empresa().formato_numero;
    int c = desde;
    for (double v : valores) {
        h.escribir_numero(c, fila, redondeado_mascara(v, mascara));
        h.modificar_estilo(c, fila, &etiqueta, negrita ? 1 : 0, [&](EstiloCelda& e) {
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
    QString donde = QStringLiteral(" WHERE (a.status IS NULL OR a.status <> 'ANULADO')");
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
    // MariaDB's amounts and dates come as the server's text (see columna_leida)
    const bool texto = !cx.es_sqlite();
    const auto leida = [&](const char* tabla, const char* columna) {
        return columna_leida(QLatin1String(tabla) + QLatin1String(columna), QLatin1String(columna), texto);
    };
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
                 QStringLiteral("SELECT a.codprov, e.tipo, e.codigo, e.nombre AS razonsocial, %1, %2, %3, %4, "
                                "a.status, a.numero, a.tipo_doc, %5, a.comentarios, d.td_nc")
                         .arg(leida("a.", "subtotal"), leida("a.", "total"), leida("a.", "tiva"), leida("a.", "fecha_emision"), leida("a.", "total_excento")) +
                     // (on MariaDB documents tied on the order, of other suppliers, follow their code: its
                     // sort lists them in no fixed order, which moves with the width of the row)
                     uniones + donde + orden + (texto ? QStringLiteral(", a.codprov") : QString()),
                 valores);
        const int k_codprov = rs.posicion_campo(QStringLiteral("codprov")), k_tipo = rs.posicion_campo(QStringLiteral("tipo")),
                  k_codigo = rs.posicion_campo(QStringLiteral("codigo")), k_razon = rs.posicion_campo(QStringLiteral("razonsocial")),
                  k_subtotal = rs.posicion_campo(QStringLiteral("subtotal")), k_total = rs.posicion_campo(QStringLiteral("total")),
                  k_tiva = rs.posicion_campo(QStringLiteral("tiva")), k_fecha = rs.posicion_campo(QStringLiteral("fecha_emision")),
                  k_numero = rs.posicion_campo(QStringLiteral("numero")), k_tipo_doc = rs.posicion_campo(QStringLiteral("tipo_doc")),
                  k_exento = rs.posicion_campo(QStringLiteral("total_excento")),
                  k_comentarios = rs.posicion_campo(QStringLiteral("comentarios")), k_nc = rs.posicion_campo(QStringLiteral("td_nc"));
        for (; !rs.eof(); rs.siguiente()) {
            // the row shows the document's amounts as stored; in the totals a credit note's count
            // against the others
            const bool nc = a_entero(rs.campo(k_nc)) != 0;
            const double exento = a_doble(rs.campo(k_exento));
            const double base = a_doble(rs.campo(k_subtotal)) - exento;
            const double iva = a_doble(rs.campo(k_tiva));
            const double total = a_doble(rs.campo(k_total));
            t.exento += cifra_con_signo(exento, nc);
            t.base += cifra_con_signo(base, nc);
            t.iva += cifra_con_signo(iva, nc);
            t.total += cifra_con_signo(total, nc);
            ++t.filas;
            agregar_fila_hoja(h);
            const int r = h.filas();
            const QString tipo_doc = a_texto(rs.campo(k_tipo_doc)), numero = a_texto(rs.campo(k_numero));
            textos(h, r, 1,
                   {tipo_doc + QLatin1Char(' ') + numero, fecha_hoja(a_fecha(rs.campo(k_fecha))),
                    a_texto(rs.campo(k_tipo)) + QLatin1Char(' ') + a_texto(rs.campo(k_codigo)), a_texto(rs.campo(k_razon))},
                   false);
            montos(h, r, 5, {exento, base, iva, total}, false);
            if (f.productos) {
                const auto p = productos.find({tipo_doc, numero, a_texto(rs.campo(k_codprov))});
                if (p != productos.end()) h.escribir_texto(9, r, p->second);
            }
            if (f.comentarios) {
                escribir_celda_texto(h, 9 + p, r, a_texto(rs.campo(k_comentarios)), false, 10, false, true, false, false);
                h.set_alto_fila_necesario(r, 2.0);  // the height its text needs, and 2 more
            }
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
             QStringLiteral("SELECT e.tipo, e.codigo, e.nombre AS razonsocial, c.desc_art, %1, %2, %3, %4, "
                            "a.status, a.numero, a.tipo_doc, b.cc_compra, c.codart, p.descripcion AS DescCta, d.td_nc ")
                     .arg(leida("c.", "precio"), leida("c.", "cantidad"), leida("c.", "porc_iva"), leida("a.", "fecha_emision")) +
                 QStringLiteral(
                            "FROM rencompra c INNER JOIN articulos b ON b.codigo = c.codart "
                            "INNER JOIN enccompra a ON a.numero = c.numero AND a.tipo_doc = c.tipo_doc AND a.codprov = c.codprov "
                            "INNER JOIN tipo_doc d ON d.td_tipo = c.tipo_doc INNER JOIN proveedor e ON e.codprov = a.codprov "
                            "LEFT JOIN plan_cuentas p ON p.codigo = b.cc_compra") +
                 donde + orden + QStringLiteral(", c.id_renglon"),
             valores);
    const int k_tipo = rs.posicion_campo(QStringLiteral("tipo")), k_codigo = rs.posicion_campo(QStringLiteral("codigo")),
              k_razon = rs.posicion_campo(QStringLiteral("razonsocial")), k_desc = rs.posicion_campo(QStringLiteral("desc_art")),
              k_precio = rs.posicion_campo(QStringLiteral("precio")), k_cantidad = rs.posicion_campo(QStringLiteral("cantidad")),
              k_porc = rs.posicion_campo(QStringLiteral("porc_iva")), k_fecha = rs.posicion_campo(QStringLiteral("fecha_emision")),
              k_numero = rs.posicion_campo(QStringLiteral("numero")), k_tipo_doc = rs.posicion_campo(QStringLiteral("tipo_doc")),
              k_cuenta = rs.posicion_campo(QStringLiteral("cc_compra")), k_codart = rs.posicion_campo(QStringLiteral("codart")),
              k_desc_cta = rs.posicion_campo(QStringLiteral("DescCta")), k_nc = rs.posicion_campo(QStringLiteral("td_nc"));
    for (; !rs.eof(); rs.siguiente()) {
        const bool nc = a_entero(rs.campo(k_nc)) != 0;
        // the row shows the line as stored; in the totals a credit note's quantity and amounts
        // count against the others, its price as stored
        const double precio = a_doble(rs.campo(k_precio)), porc = a_doble(rs.campo(k_porc));
        const double cantidad = a_doble(rs.campo(k_cantidad));
        const double subtotal = cantidad * precio, iva = subtotal * porc / 100, total = subtotal + iva;
        t.cantidad += cifra_con_signo(cantidad, nc);
        t.precio += precio;
        const double contado = cifra_con_signo(subtotal, nc);
        t.subtotal += contado;
        t.iva += contado * porc / 100;
        t.total += contado + contado * porc / 100;
        ++t.filas;
        agregar_fila_hoja(h);
        const int r = h.filas();
        const QString articulo = a_texto(rs.campo(k_desc));
        textos(h, r, 1,
               {a_texto(rs.campo(k_tipo_doc)) + QLatin1Char(' ') + a_texto(rs.campo(k_numero)), fecha_hoja(a_fecha(rs.campo(k_fecha))),
                a_texto(rs.campo(k_tipo)) + QLatin1Char(' ') + a_texto(rs.campo(k_codigo)), a_texto(rs.campo(k_razon)),
                a_texto(rs.campo(k_codart)), articulo, articulo, a_texto(rs.campo(k_cuenta)), a_texto(rs.campo(k_desc_cta))},
               false);
        montos(h, r, 10, {cantidad, precio, subtotal, iva, total}, false);
    }
    agregar_fila_hoja(h);
    textos(h, h.filas(), 9, {QStringLiteral("Total General:")}, true);
    montos(h, h.filas(), 10, {t.cantidad, t.precio, t.subtotal, t.iva, t.total}, true);
    return t;
}

}  // namespace morvel
