#include "reports/ventas/ventas_compras.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "reports/hoja_tabla.h"


#include <functional>

namespace morvel {

namespace {

QString periodo(const QString& columna, const std::optional<QDate>& desde, const std::optional<QDate>& hasta, QVariantList& valores) {
    QString q;
    if (desde) {
        q += QStringLiteral(" AND ") + columna + QStringLiteral(" >= ?");
        valores << *desde;
    }
    if (hasta) {
        q += QStringLiteral(" AND ") + columna + QStringLiteral(" < ?");
        valores << hasta->addDays(1);
    }
    return q;
}

void contadas(DocumentoVentasCompras& d, bool anulado, bool nc) {
    for (double* v : {&d.exento, &d.base, &d.iva, &d.islr, &d.ret_iva, &d.municipal}) *v = cifra_contada(*v, anulado, nc);
}

void sumar(DocumentoVentasCompras& t, const DocumentoVentasCompras& d) {
    t.exento += d.exento;
    t.base += d.base;
    t.iva += d.iva;
    t.islr += d.islr;
    t.ret_iva += d.ret_iva;
    t.municipal += d.municipal;
}

// The documents of query `q`: its type and number, issue date and IVA withheld (by
// "porc_ret_iva") read alike; `importes` reads what each side keeps in its own columns. A credit
// note's figures come out negative, an annulled document's 0.
std::vector<DocumentoVentasCompras> leer_documentos(
    Conexion& c, const QString& q, const QVariantList& valores,
    const std::function<void(Recordset&, const QString&, const QString&, DocumentoVentasCompras&)>& importes) {
    std::vector<DocumentoVentasCompras> r;
    Recordset rs;
    rs.abrir(c, q, valores);
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoVentasCompras d;
        const QString tipo = rs.texto(QStringLiteral("tipo_doc")), numero = rs.texto(QStringLiteral("numero"));
        d.emision = rs.fecha(QStringLiteral("fecha_emision"));
        d.documento = tipo + QLatin1Char(' ') + numero;
        importes(rs, tipo, numero, d);
        d.ret_iva = rs.doble(QStringLiteral("porc_ret_iva")) / 100.0 * d.iva;
        const bool anulado = documento_anulado(rs.texto(QStringLiteral("status")));
        contadas(d, anulado, rs.entero(QStringLiteral("td_nc")) != 0);
        r.push_back(d);
    }
    return r;
}

}  // namespace

std::vector<DocumentoVentasCompras> documentos_ventas_vc(Conexion& c, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    QVariantList valores;
    const QString q =
        QStringLiteral("SELECT v.tipo_doc, v.numero, v.fecha_emision, v.fecha_vence, k.razonsocial, v.texcenta, v.subtotal, v.tiva, "
                       "v.total_islr, v.total_islr2, v.porc_ret_iva, v.status, t.td_nc FROM encventa v "
                       "INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo INNER JOIN clientes k ON k.tipo = v.tipo AND k.codigo = v.codcli "
                       "WHERE t.td_fiscal <> 0 AND t.td_ne = 0") +
        periodo(QStringLiteral("v.fecha_emision"), desde, hasta, valores) +
        QStringLiteral(" ORDER BY v.fecha_emision, v.tipo_doc, v.numero");
    return leer_documentos(c, q, valores, [](Recordset& rs, const QString& tipo, const QString& numero, DocumentoVentasCompras& d) {
        d.segunda_fecha = rs.fecha(QStringLiteral("fecha_vence"));
        d.nombre = rs.texto(QStringLiteral("razonsocial"));
        d.exento = rs.doble(QStringLiteral("texcenta"));
        d.base = rs.doble(QStringLiteral("subtotal"));
        d.iva = rs.doble(QStringLiteral("tiva"));
        d.islr = rs.doble(QStringLiteral("total_islr")) + rs.doble(QStringLiteral("total_islr2"));
        d.municipal = total_impuesto_municipal_documento(tipo, numero);
    });
}

std::vector<DocumentoVentasCompras> documentos_compras_vc(Conexion& c, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    QVariantList valores;
    const QString q =
        QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov, e.fecha_emision, e.fecha_declaracion, p.nombre, e.total_excento, e.subtotal, "
                       "e.tiva, e.total_islr, e.porc_ret_islr, e.total_islr2, e.porc_ret_islr2, e.porc_ret_iva, e.status, t.td_nc FROM enccompra e "
                       "INNER JOIN tipo_doc t ON e.tipo_doc = t.td_tipo INNER JOIN proveedor p ON p.codprov = e.codprov "
                       "WHERE (t.td_fiscal <> 0 OR t.td_pago <> 0)") +
        periodo(QStringLiteral("e.fecha_declaracion"), desde, hasta, valores) +
        QStringLiteral(" ORDER BY e.fecha_emision, e.fecha_declaracion, e.tipo_doc, e.numero");
    return leer_documentos(c, q, valores, [](Recordset& rs, const QString& tipo, const QString& numero, DocumentoVentasCompras& d) {
        d.segunda_fecha = rs.fecha(QStringLiteral("fecha_declaracion"));
        d.nombre = rs.texto(QStringLiteral("nombre"));
        d.exento = rs.doble(QStringLiteral("total_excento"));
        d.base = rs.doble(QStringLiteral("subtotal")) - d.exento;
        d.iva = rs.doble(QStringLiteral("tiva"));
        d.islr = rs.doble(QStringLiteral("total_islr")) * rs.doble(QStringLiteral("porc_ret_islr")) / 100.0 +
                 rs.doble(QStringLiteral("total_islr2")) * rs.doble(QStringLiteral("porc_ret_islr2")) / 100.0;
        d.municipal = total_impuesto_municipal_documento(tipo, numero, {}, rs.texto(QStringLiteral("codprov")));
    });
}

namespace {

void titulos(Hoja& h, const QStringList& t) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    for (int i = 0; i < t.size(); ++i) {
        // bold on the 3-D light colour, in the sheet's own type; the amounts' titles right-aligned
        h.escribir_texto(i + 1, f, t[i]);
        const bool derecha = i + 1 >= t.size() - 6;
        h.modificar_estilo(i + 1, f, [derecha](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
            if (derecha) e.alineacion_h = AlineacionH::Derecha;
        });
    }
}

// Exempt, base, IVA, the three deductions as negative numbers, and the net, from column `col`.
void cifras(Hoja& h, int fila, int col, const DocumentoVentasCompras& d) {
    const double v[7] = {d.exento, d.base, d.iva, -d.islr, -d.ret_iva, -d.municipal, d.neto()};
    for (int i = 0; i < 7; ++i) {
        escribir_celda_numero(h, col + i, fila, v[i], false, 8, true, false);
        h.set_ancho_columna(col + i, 12);
    }
}

void seccion(Hoja& h, const QString& titulo, const QString& fecha2, const QString& nombre, const std::vector<DocumentoVentasCompras>& docs) {
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 1, h.filas(), titulo, true, 10, true, false, false, false);
    titulos(h, {QStringLiteral("Emisión"), fecha2, QStringLiteral("Documento"), nombre, QStringLiteral("Exento"), QStringLiteral("Base Imponible"),
                QStringLiteral("Iva"), QStringLiteral("Islr"), QStringLiteral("Ret Iva"), QStringLiteral("imp. Mun."), QStringLiteral("Total")});
    const int primera = h.filas() + 1;
    for (const DocumentoVentasCompras& d : docs) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        h.escribir_fecha(1, f, d.emision);
        h.escribir_fecha(2, f, d.segunda_fecha);
        h.escribir_texto(3, f, d.documento);
        h.escribir_texto(4, f, d.nombre);
        h.set_ancho_columna(4, 25);
        cifras(h, f, 5, d);
    }
    // the section's totals, as sums of its rows
    agregar_fila_hoja(h);
    const int t = h.filas();
    escribir_texto_negrita(h, 4, t, QStringLiteral("TOTAL GENERAL:"));
    h.modificar_estilo(4, t, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    for (int col = 5; col <= 11; ++col) {
        const QChar letra(QLatin1Char(char('A' + col - 1)));
        if (t > primera)
            h.escribir_formula(col, t, QStringLiteral("SUM(%1%2:%1%3)").arg(letra).arg(primera).arg(t - 1));
        else
            h.escribir_numero(col, t, 0);  // a section without documents
        h.modificar_estilo(col, t, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = QStringLiteral("#,##0.00");
            e.alineacion_h = AlineacionH::Derecha;
        });
    }
    subrayar_totales(h, t, 5, 11);
}

}  // namespace

TotalesVentasCompras generar_reporte_ventas_compras(Conexion& c, Hoja& h, const std::optional<QDate>& desde,
                                                    const std::optional<QDate>& hasta, bool resumido) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, resumido ? 8 : 11);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Ventas vs Compras Periodo ") + (desde ? fecha_hoja(*desde) : QString()) + QStringLiteral(" Al ") +
                                    (hasta ? fecha_hoja(*hasta) : QString()),
                                1, false, 0, 0, 0, 0, false, 2);
    h.set_filas_fijas(h.filas());
    const std::vector<DocumentoVentasCompras> ventas = documentos_ventas_vc(c, desde, hasta);
    const std::vector<DocumentoVentasCompras> compras = documentos_compras_vc(c, desde, hasta);
    TotalesVentasCompras t;
    for (const auto& d : ventas) sumar(t.ventas, d);
    for (const auto& d : compras) sumar(t.compras, d);
    if (resumido) {
        titulos(h, {QStringLiteral("Movimiento"), QStringLiteral("Exento"), QStringLiteral("Base Imponible"), QStringLiteral("Iva"),
                    QStringLiteral("Islr"), QStringLiteral("Ret Iva"), QStringLiteral("imp. Mun."), QStringLiteral("Total")});
        agregar_fila_hoja(h);
        const int fv = h.filas();
        h.escribir_texto(1, fv, QStringLiteral("Ventas"));
        cifras(h, fv, 2, t.ventas);
        agregar_fila_hoja(h);
        const int fc = h.filas();
        h.escribir_texto(1, fc, QStringLiteral("Compras"));
        cifras(h, fc, 2, t.compras);
        agregar_fila_hoja(h);
        const int ft = h.filas();
        escribir_texto_negrita(h, 7, ft, QStringLiteral("TOTAL GENERAL:"));
        h.modificar_estilo(7, ft, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.escribir_formula(8, ft, QStringLiteral("H%1-H%2").arg(fv).arg(fc));
        h.modificar_estilo(8, ft, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = QStringLiteral("#,##0.00");
        });
        subrayar_totales(h, ft, 7, 8);
    } else {
        seccion(h, QStringLiteral("Ventas"), QStringLiteral("Vence"), QStringLiteral("Cliente"), ventas);
        seccion(h, QStringLiteral("Compras"), QStringLiteral("Declaración"), QStringLiteral("Proveedor"), compras);
    }
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace morvel
