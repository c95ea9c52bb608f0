#include "taxes/resumen_islr2.h"

#include "taxes/resumen_islr.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

namespace morvel {

namespace {

// The year and month of a date as "yyyyMM" writes them, built by hand for the years of four digits
// (a summary writes one on every line).
QString anio_mes(const QDate& d) {
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999) return d.toString(QStringLiteral("yyyyMM"));
    const int anio = d.year(), mes = d.month();
    const char16_t t[6] = {char16_t(u'0' + anio / 1000), char16_t(u'0' + anio / 100 % 10), char16_t(u'0' + anio / 10 % 10),
                           char16_t(u'0' + anio % 10),   char16_t(u'0' + mes / 10),         char16_t(u'0' + mes % 10)};
    return QString(reinterpret_cast<const QChar*>(t), 6);
}

// Columns every query yields, in this order.
enum Col { TipoDoc, Numero, Tipo, Codcli, Porc, Comp, FechaRet, Fecha, Base, Nombre, Concepto, Total, Stndo, Status, Nc };

void leer(Recordset& rs, std::vector<FilaResumenRetencion>& r, bool comprobante_con_mes) {
    for (; !rs.eof(); rs.siguiente()) {
        FilaResumenRetencion f;
        const QString status = a_texto(rs.campo(Status));
        const bool nc = a_doble(rs.campo(Nc)) != 0;
        f.fecha = a_fecha(rs.campo(Fecha));
        f.fecha_retencion = a_fecha(rs.campo(FechaRet));
        const QString rif = (a_texto(rs.campo(Tipo)) + QLatin1Char(' ') + a_texto(rs.campo(Codcli))).trimmed();
        f.rif = rif.isEmpty() ? QStringLiteral("SIN RIF") : rif;
        f.nombre = a_texto(rs.campo(Nombre));
        f.documento = a_texto(rs.campo(TipoDoc)) + QLatin1Char(' ') + a_texto(rs.campo(Numero)).trimmed();
        f.total = cifra_documento_reporte(a_doble(rs.campo(Total)), status, nc);
        f.concepto = a_texto(rs.campo(Concepto));
        f.porcentaje = a_doble(rs.campo(Porc));
        f.sustraendo = a_doble(rs.campo(Stndo));
        const double base = a_doble(rs.campo(Base));
        f.base = cifra_documento_reporte(base, status, nc);
        f.retenido = cifra_documento_reporte(base * f.porcentaje / 100 - f.sustraendo, status, nc);
        f.comprobante = comprobante_con_mes ? anio_mes(f.fecha_retencion) + a_texto(rs.campo(Comp))
                                            : a_texto(rs.campo(Comp));
        r.push_back(std::move(f));
    }
}

// Purchases without an ordinary ISLR withholding marked to declare, by their ISLR 2 date.
void filas_declaracion(const FiltroResumenRetencion& f, std::vector<FilaResumenRetencion>& r) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.porc_ret_islr2, a.nro_comp_islr2, a.fecha_islr2, "
                            "a.fecha_declaracion, a.total_islr2, b.nombre, c.ret_descripcion, a.total, a.ret_stndo2, a.status, "
                            "t.td_nc FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov "
                            "LEFT JOIN ret_islr c ON c.ret_id = a.ret_islr2 "
                            "LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                            "WHERE a.ret_islr = 0 AND a.dislr <> 0 AND a.fecha_islr2 >= ? AND a.fecha_islr2 < ? "
                            "ORDER BY a.nro_comp_islr2, a.fecha_islr2"),
             {f.desde, dia_siguiente(f.hasta)});
    leer(rs, r, false);
}

}  // namespace

std::vector<FilaResumenRetencion> filas_resumen_islr2(const FiltroResumenRetencion& f) {
    QString sql;
    QVariantList v{f.desde, dia_siguiente(f.hasta)};
    if (f.compras) {
        sql = QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.porc_ret_islr2, a.nro_comp_islr2, a.fecha_islr2, "
                             "a.fecha_emision, a.total_islr2, b.nombre, c.ret_descripcion, a.total, a.ret_stndo2, a.status, "
                             "t.td_nc FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov "
                             "INNER JOIN ret_islr c ON c.ret_id = a.ret_islr2 LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                             "WHERE a.total_islr2 > 0 AND a.fecha_islr2 >= ? AND a.fecha_islr2 < ? ");
        if (!f.codigo.trimmed().isEmpty()) {
            sql += QStringLiteral("AND a.codprov = ? ");
            v << f.codigo.trimmed();
        }
    } else {
        sql = QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.porc_ret_islr2, a.nro_comp_islr2, a.fecha_islr2, "
                             "a.fecha_emision, a.subtotal, b.razonsocial, c.ret_descripcion, a.total, 0, a.status, t.td_nc "
                             "FROM encventa a INNER JOIN clientes b ON b.tipo = a.tipo AND b.codigo = a.codcli "
                             "INNER JOIN ret_islr c ON c.ret_id = a.ret_islr2 LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                             "WHERE a.porc_ret_islr2 > 0 AND a.fecha_islr2 >= ? AND a.fecha_islr2 < ? ");
        if (!f.codigo.trimmed().isEmpty()) {
            sql += QStringLiteral("AND a.tipo = ? AND a.codcli = ? ");
            v << f.tipo.trimmed() << f.codigo.trimmed();
        }
    }
    if (f.concepto != 0) {
        sql += QStringLiteral("AND c.ret_id = ? ");
        v << f.concepto;
    }
    sql += f.compras ? QStringLiteral("ORDER BY a.nro_comp_islr2") : QStringLiteral("ORDER BY a.nro_comp_islr2, a.fecha_islr2");
    std::vector<FilaResumenRetencion> r;
    Recordset rs;
    rs.abrir(sql, v);
    leer(rs, r, false);
    if (f.compras) filas_declaracion(f, r);
    return r;
}

std::vector<FilaResumenRetencion> filas_resumen_impuestos_municipales(const FiltroResumenRetencion& f) {
    QString sql;
    QVariantList v{f.desde, dia_siguiente(f.hasta)};
    // on MariaDB the dates and the amounts (double columns) read as the server's texts, which give
    // the same values for a part of the driver's work on each
    const bool como_texto = !conexion().es_sqlite();
    const QString columnas =
        QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, %1, m.imp_nro_comp, %2, %3, %4, %7, d.ret_descripcion, "
                       "%5, %6, a.status, t.td_nc ")
            .arg(columna_leida(QStringLiteral("m.imp_porc"), QStringLiteral("imp_porc"), como_texto),
                 columna_fecha_leida(QStringLiteral("m.imp_fecha"), QStringLiteral("imp_fecha"), como_texto),
                 columna_fecha_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), como_texto),
                 columna_leida(QStringLiteral("m.imp_base"), QStringLiteral("imp_base"), como_texto),
                 columna_leida(QStringLiteral("a.total"), QStringLiteral("total"), como_texto),
                 columna_leida(QStringLiteral("m.imp_stndo"), QStringLiteral("imp_stndo"), como_texto))
            .arg(f.compras ? QStringLiteral("b.nombre") : QStringLiteral("b.razonsocial"));
    if (f.compras) {
        sql = columnas + QStringLiteral("FROM imp_mun m INNER JOIN enccompra a ON a.tipo_doc = m.imp_td AND a.numero = m.imp_nro_fc "
                             "AND a.codprov = m.imp_codprov "
                             // the supplier found through the RIF recorded on the purchase; of two
                             // suppliers with that RIF the first by code, so no line is listed twice
                             "INNER JOIN proveedor b ON b.tipo = a.tipo AND b.codigo = a.codcli AND NOT EXISTS (SELECT 1 "
                             "FROM proveedor p WHERE p.tipo = b.tipo AND p.codigo = b.codigo AND p.codprov < b.codprov) "
                             "INNER JOIN ret_islr d ON d.ret_id = m.imp_ret LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                             "WHERE m.imp_codprov <> '' AND m.imp_fecha >= ? AND m.imp_fecha < ? ");
        if (!f.codigo.trimmed().isEmpty()) {
            sql += QStringLiteral("AND b.codprov = ? ");
            v << f.codigo.trimmed();
        }
    } else {
        sql = columnas + QStringLiteral("FROM imp_mun m INNER JOIN encventa a ON a.tipo_doc = m.imp_td AND a.numero = m.imp_nro "
                             "INNER JOIN clientes b ON b.tipo = a.tipo AND b.codigo = a.codcli "
                             "INNER JOIN ret_islr d ON d.ret_id = m.imp_ret LEFT JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                             "WHERE m.imp_codprov IS NULL AND m.imp_fecha >= ? AND m.imp_fecha < ? ");
        if (!f.codigo.trimmed().isEmpty()) {
            sql += QStringLiteral("AND a.tipo = ? AND a.codcli = ? ");
            v << f.tipo.trimmed() << f.codigo.trimmed();
        }
    }
    if (f.concepto != 0) {
        sql += QStringLiteral("AND m.imp_ret = ? ");
        v << f.concepto;
    }
    sql += QStringLiteral("ORDER BY m.imp_fecha, m.imp_id");
    std::vector<FilaResumenRetencion> r;
    Recordset rs;
    rs.abrir(sql, v);
    leer(rs, r, f.compras);
    if (f.compras) filas_declaracion(f, r);
    return r;
}

void dejar_filtro_retencion(const FiltroResumenRetencion& f, bool municipal) {
    Traspaso& t = traspaso();
    QString& c = t.retencion_filtro;
    QVariantList& v = t.retencion_filtro_valores;
    v = {f.desde, dia_siguiente(f.hasta)};
    if (!municipal) {
        c = QStringLiteral("a.fecha_islr2 >= ? AND a.fecha_islr2 < ?");
        if (f.concepto != 0) {
            c += QStringLiteral(" AND a.ret_islr2 = ?");
            v << f.concepto;
        }
    } else {
        // the document has a municipal tax line of the period (of the concept)
        c = QStringLiteral("EXISTS (SELECT 1 FROM imp_mun m WHERE m.imp_td = a.tipo_doc AND ") +
            (f.compras ? QStringLiteral("m.imp_nro_fc = a.numero AND m.imp_codprov = a.codprov")
                       : QStringLiteral("m.imp_nro = a.numero AND m.imp_codprov IS NULL")) +
            QStringLiteral(" AND m.imp_fecha >= ? AND m.imp_fecha < ?");
        if (f.concepto != 0) {
            c += QStringLiteral(" AND m.imp_ret = ?");
            v << f.concepto;
        }
        c += QLatin1Char(')');
    }
    if (!f.codigo.trimmed().isEmpty()) {
        if (f.compras) {
            c += municipal ? QStringLiteral(" AND b.codprov = ?") : QStringLiteral(" AND a.codprov = ?");
            v << f.codigo.trimmed();
        } else {
            c += QStringLiteral(" AND a.tipo = ? AND a.codcli = ?");
            v << f.tipo.trimmed() << f.codigo.trimmed();
        }
    }
}

void escribir_encabezado_resumen_retencion(Hoja& h, bool municipal) {
    if (h.columnas() < 10) h.set_columnas(10);
    if (h.filas() < 6) h.set_filas(6);
    const char* const titulos[] = {"Fecha Fact", municipal ? "Fecha IMP" : "Fecha ISLR", "Rif", "Razón Social", "Documento",
                                   "Total Factura", "Tipo", "Monto", "Total", "Comprobante"};
    const double anchos[] = {8.83, 8.75, 10.33, municipal ? 29.62 : 32.85, 11.33, 10.5, 14.5, 8.75, 8.83,
                             municipal ? 11.58 : 16.37};
    h.escribir_texto(7, 5, QStringLiteral("Retención"));
    h.unir(7, 5, 3, 1);
    for (int c = 1; c <= 10; ++c) {
        h.escribir_texto(c, 6, QString::fromUtf8(titulos[c - 1]));
        h.set_ancho_columna(c, anchos[c - 1]);
    }
    h.modificar_estilo(Rango{1, 5, 10, 6}, [](EstiloCelda& e) {
        e.color_fondo = QColor(192, 192, 192);
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
    });
}

int escribir_resumen_retencion(Hoja& h, const std::vector<FilaResumenRetencion>& filas) {
    h.set_filas(6);
    if (h.columnas() < 10) h.set_columnas(10);
    // The lines and the totals row are those of the ISLR summary, the dates as date values.
    int f = 6;
    double base = 0, retenido = 0;
    for (const FilaResumenRetencion& r : filas) {
        FilaResumenIslr x;
        x.fecha_documento = r.fecha;
        x.fecha_islr = r.fecha_retencion;
        x.rif = r.rif;
        x.nombre = r.nombre;
        x.documento = r.documento;
        x.total = r.total;
        x.concepto = r.concepto;
        x.base = r.base;
        x.retenido = r.retenido;
        x.porcentaje = r.porcentaje;
        x.comprobante = r.comprobante;
        escribir_fila_resumen_islr(h, ++f, x, true);
        // the totals add the rows' amounts as they show them
        base += numero_en_mascara(r.base, empresa().formato_numero);
        retenido += numero_en_mascara(r.retenido, empresa().formato_numero);
    }
    escribir_total_resumen_islr(h, ++f, base, retenido);
    return f;
}

}  // namespace morvel
