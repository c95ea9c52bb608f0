#include "taxes/resumen_islr.h"

#include "core/ajustes_empresa.h"
#include "core/traspaso.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QVariantList>

#include <algorithm>

namespace morvel {

namespace {

QDate dia_despues(const QDate& d) { return d.addDays(1); }

// A figure of the document as the sums count it: zero on an annulled document, minus its size on a
// credit note, as stored otherwise.
double contada(const Recordset& rs, double valor) {
    return cifra_documento_reporte(valor, rs.texto(QStringLiteral("status")), rs.entero(QStringLiteral("td_nc")) != 0);
}

QString rif(const QString& tipo, const QString& codigo) {
    const QString t = (tipo + QLatin1Char(' ') + codigo).trimmed();
    return t.isEmpty() ? QStringLiteral("SIN RIF") : tipo + QLatin1Char(' ') + codigo;
}

// The period, the party and the concept of one withholding (`n` "" or "2"), as SQL with its values.
// `concepto`: the column the concept is compared with (the joined concept's id by default).
QString condicion(const FiltroResumenIslr& f, const QString& n, QVariantList& v, bool con_filtros = true,
                  const QString& concepto = QStringLiteral("r.ret_id")) {
    QString c = QStringLiteral(" AND a.fecha_islr%1 >= ? AND a.fecha_islr%1 < ?").arg(n);
    v << f.desde << dia_despues(f.hasta);
    if (!con_filtros) return c;
    if (!f.codigo.trimmed().isEmpty()) {
        if (f.compras) {
            c += QStringLiteral(" AND a.codprov = ?");
            v << f.codigo;
        } else {
            c += QStringLiteral(" AND a.tipo = ? AND a.codcli = ?");
            v << f.tipo << f.codigo;
        }
    }
    if (f.concepto != 0) {
        c += QStringLiteral(" AND ") + concepto + QStringLiteral(" = ?");
        v << f.concepto;
    }
    return c;
}

// The totals add the rows' amounts as they show them, in the company's amount mask.
void agregar(ResumenIslr& r, FilaResumenIslr fila) {
    const QString& mascara = empresa().formato_numero;
    r.total_base += numero_en_mascara(fila.base, mascara);
    r.total_retenido += numero_en_mascara(fila.retenido, mascara);
    r.filas.push_back(std::move(fila));
    if (r.al_agregar) r.al_agregar(r.filas.back());
}

// A withholding of a purchase (`n` "" first, "2" second) or of a sale.
void leer_documentos(ResumenIslr& r, const FiltroResumenIslr& f, const QString& n) {
    QVariantList v;
    const QString donde = condicion(f, n, v);
    QString sql;
    if (f.compras)
        sql = QStringLiteral(
                  "SELECT a.tipo_doc, a.numero, a.codprov, b.tipo, b.codigo, b.nombre AS razonsocial, a.status, c.td_nc, "
                  "a.fecha_emision, a.fecha_islr%1 AS fecha_islr, a.total, a.total_islr%1 AS base, "
                  "a.porc_ret_islr%1 AS porc, a.ret_stndo%1 AS stndo, a.nro_comp_islr%1 AS comprobante, r.ret_descripcion, "
                  "g.tipo AS gtipo, g.codigo AS gcodigo, g.nombre AS gnombre "
                  "FROM (((enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov) "
                  "INNER JOIN ret_islr r ON r.ret_id = a.ret_islr%1) "
                  "LEFT JOIN tipo_doc c ON c.td_tipo = a.tipo_doc) LEFT JOIN proveedor g ON g.codprov = a.provislr "
                  "WHERE a.total_islr%1 > 0")
                  .arg(n) +
              donde + QStringLiteral(" ORDER BY a.nro_comp_islr%1").arg(n);
    else
        sql = QStringLiteral(
                  "SELECT a.tipo_doc, a.numero, '' AS codprov, a.tipo, a.codcli AS codigo, b.razonsocial, a.status, c.td_nc, "
                  "a.fecha_emision, a.fecha_islr, a.total, a.total_islr AS base, a.porc_ret_islr AS porc, "
                  "a.ret_stndo AS stndo, a.nro_comp_islr AS comprobante, r.ret_descripcion "
                  "FROM ((encventa a INNER JOIN clientes b ON b.tipo = a.tipo AND b.codigo = a.codcli) "
                  "INNER JOIN ret_islr r ON r.ret_id = a.ret_islr) LEFT JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                  "WHERE a.porc_ret_islr > 0") +
              donde + QStringLiteral(" ORDER BY a.nro_comp_islr, a.fecha_islr");
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaResumenIslr x;
        x.fecha_documento = rs.fecha(QStringLiteral("fecha_emision"));
        x.fecha_islr = rs.fecha(QStringLiteral("fecha_islr"));
        x.rif = rif(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo")));
        x.nombre = rs.texto(QStringLiteral("razonsocial"));
        if (f.compras && !rs.nulo(QStringLiteral("gcodigo"))) {
            x.rif = rif(rs.texto(QStringLiteral("gtipo")), rs.texto(QStringLiteral("gcodigo")));
            x.nombre = rs.texto(QStringLiteral("gnombre"));
        }
        x.documento = rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")).trimmed();
        x.total = contada(rs, rs.doble(QStringLiteral("total")));
        x.concepto = rs.texto(QStringLiteral("ret_descripcion"));
        const double base = rs.doble(QStringLiteral("base"));
        x.base = contada(rs, base);
        x.porcentaje = rs.doble(QStringLiteral("porc"));
        x.retenido = contada(rs, base * x.porcentaje / 100 - rs.doble(QStringLiteral("stndo")));
        x.comprobante = rs.texto(QStringLiteral("comprobante"));
        x.proveedor = rs.texto(QStringLiteral("codprov"));
        agregar(r, std::move(x));
    }
}

}  // namespace

ResumenIslr leer_resumen_islr(const FiltroResumenIslr& f, std::function<void(const FilaResumenIslr&)> al_agregar) {
    ResumenIslr r;
    r.al_agregar = std::move(al_agregar);
    if (f.compras) {
        // Annulled voucher numbers sort among the first withholdings by number.
        std::vector<FilaResumenIslr> anuladas;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo <> 0 AND ra_fecha >= ? AND ra_fecha < ?"),
                 {f.desde, dia_despues(f.hasta)});
        for (; !rs.eof(); rs.siguiente()) {
            FilaResumenIslr x;
            x.fecha_documento = x.fecha_islr = rs.fecha(QStringLiteral("ra_fecha"));
            x.rif = QStringLiteral("SIN RIF");
            x.documento = QStringLiteral(" ");
            x.concepto = QStringLiteral("**ANULADO**");
            x.comprobante = rs.texto(QStringLiteral("ra_numero"));
            anuladas.push_back(x);
        }
        rs.cerrar();
        ResumenIslr primeras;
        leer_documentos(primeras, f, QString());
        for (FilaResumenIslr& x : anuladas) primeras.filas.push_back(std::move(x));
        std::stable_sort(primeras.filas.begin(), primeras.filas.end(),
                         [](const FilaResumenIslr& a, const FilaResumenIslr& b) { return a.comprobante < b.comprobante; });
        for (FilaResumenIslr& x : primeras.filas) agregar(r, std::move(x));
        if (f.codigo.isEmpty()) {
            leer_documentos(r, f, QStringLiteral("2"));
            QVariantList v;
            const QString donde = condicion(f, QString(), v, false);
            rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, b.tipo, b.codigo, b.nombre, a.status, c.td_nc, "
                                    "a.fecha_declaracion, a.fecha_islr, a.total, a.total_islr, a.porc_ret_islr, a.ret_stndo, "
                                    "a.nro_comp_islr "
                                    "FROM (enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov) "
                                    "LEFT JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                    "WHERE a.ret_islr = 0 AND a.dislr <> 0") +
                         donde + QStringLiteral(" ORDER BY a.nro_comp_islr, a.fecha_islr"),
                     v);
            for (; !rs.eof(); rs.siguiente()) {
                FilaResumenIslr x;
                x.fecha_documento = rs.fecha(QStringLiteral("fecha_declaracion"));
                x.fecha_islr = rs.fecha(QStringLiteral("fecha_islr"));
                x.rif = rif(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo")));
                x.nombre = rs.texto(QStringLiteral("nombre"));
                x.documento = rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")).trimmed();
                x.total = contada(rs, rs.doble(QStringLiteral("total")));
                const double base = rs.doble(QStringLiteral("total_islr"));
                x.base = contada(rs, base);
                x.porcentaje = rs.doble(QStringLiteral("porc_ret_islr"));
                x.retenido = contada(rs, base * x.porcentaje / 100 - rs.doble(QStringLiteral("ret_stndo")));
                x.comprobante = rs.texto(QStringLiteral("nro_comp_islr"));
                x.proveedor = rs.texto(QStringLiteral("codprov"));
                agregar(r, std::move(x));
            }
        }
    } else {
        leer_documentos(r, f, QString());
    }
    if (f.trabajadores) {
        const QString grupo = f.agrupado ? QStringLiteral(", n.fecha_inicio, n.fecha_fin") : QString();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT t.rif, t.nombre, t.apellido, n.porc_islr, SUM(n.monto) AS base, MAX(n.fecha_fin) AS fin "
                                "FROM ((trab_nomina n INNER JOIN trabajador t ON t.id_trabajador = n.id_trabajador) "
                                "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto) "
                                "INNER JOIN trab_tipo_nomina tn ON tn.id_tipo_nomina = k.id_tipo_nomina "
                                "WHERE n.fecha_inicio >= ? AND n.fecha_fin < ? AND k.base_islr <> 0 "
                                "GROUP BY t.rif, t.id_trabajador, n.porc_islr, t.sueldo, t.nombre, t.apellido") +
                     grupo + QStringLiteral(" ORDER BY t.id_trabajador, n.porc_islr"),
                 {f.nomina_desde, dia_despues(f.nomina_hasta)});
        for (; !rs.eof(); rs.siguiente()) {
            FilaResumenIslr x;
            x.fecha_documento = x.fecha_islr = rs.fecha(QStringLiteral("fin"));
            x.rif = rs.texto(QStringLiteral("rif")).trimmed().isEmpty() ? QStringLiteral("SIN RIF") : rs.texto(QStringLiteral("rif"));
            x.nombre = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
            x.base = x.total = rs.doble(QStringLiteral("base"));
            x.concepto = QStringLiteral("ISLR Trabajadores");
            x.retenido = x.base * rs.doble(QStringLiteral("porc_islr")) / 100;
            agregar(r, std::move(x));
        }
    }
    return r;
}

void escribir_encabezado_resumen_islr(Hoja& h) {
    dimensionar_hoja_reporte(h, 6, 11);
    const double anchos[] = {8.83, 8.75, 10.33, 32.85, 11.33, 10.5, 14.5, 8.75, 8.83, 16.37, 0};
    const char* const titulos[] = {"Fecha Fact.", "Fecha ISLR", "Rif",   "Razón Social", "Documento", "Total Factura",
                                   "Tipo",        "Monto",      "Total", "Comprobante",  ""};
    for (int c = 1; c <= 11; ++c) {
        h.set_ancho_columna(c, anchos[c - 1]);
        if (c <= 10) escribir_celda_texto(h, c, 6, QString::fromUtf8(titulos[c - 1]), true, 9, true, false, true, true);
    }
    escribir_celda_texto(h, 7, 5, QStringLiteral("Retención"), true, 9, true, false, true, true);
    h.unir(7, 5, 3, 1);
    h.ocultar_columna(11);
}

void escribir_fila_resumen_islr(Hoja& h, int fila, const FilaResumenIslr& r, bool fechas_como_valor) {
    h.set_filas(fila);
    const QString& mascara = empresa().formato_numero;
    if (fechas_como_valor) {
        h.escribir_fecha(1, fila, r.fecha_documento);
        h.escribir_fecha(2, fila, r.fecha_islr);
    } else {
        h.escribir_texto(1, fila, fecha_dma(r.fecha_documento));
        h.escribir_texto(2, fila, fecha_dma(r.fecha_islr));
    }
    h.escribir_texto(3, fila, r.rif.trimmed().isEmpty() ? QStringLiteral("SIN RIF") : r.rif);
    h.escribir_texto(4, fila, r.nombre);
    h.escribir_texto(5, fila, r.documento);
    h.escribir_texto(6, fila, formatear_numero(r.total, mascara));
    h.escribir_texto(7, fila, r.concepto);
    h.escribir_texto(8, fila, formatear_numero(r.base, mascara));
    h.escribir_texto(9, fila, formatear_numero(r.retenido, mascara));
    h.escribir_texto(10, fila, r.comprobante);
    const int ultima = h.columnas() >= 11 ? 11 : 10;  // the summaries without a supplier column end at 10
    if (ultima == 11) h.escribir_texto(11, fila, r.proveedor);
    // (each cell's aligned style worked out once per style of the sheet)
    static const char derecha = 0, centro = 0;
    for (int c = 6; c <= 9; ++c) h.modificar_estilo(c, fila, &derecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    for (int c = 10; c <= ultima; ++c) h.modificar_estilo(c, fila, &centro, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
}

void escribir_total_resumen_islr(Hoja& h, int fila, double total_base, double total_retenido) {
    h.set_filas(fila);
    const QString& mascara = empresa().formato_numero;
    h.escribir_texto(7, fila, QStringLiteral("TOTAL GENERAL:"));
    h.escribir_texto(8, fila, formatear_numero(total_base, mascara));
    h.escribir_texto(9, fila, formatear_numero(total_retenido, mascara));
    h.modificar_estilo(7, fila, [](EstiloCelda& e) { e.negrita = true; });
    for (int c = 8; c <= 9; ++c)
        h.modificar_estilo(c, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Derecha;
            e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
        });
}

void dejar_filtro_resumen_islr(const FiltroResumenIslr& f) {
    Traspaso& t = traspaso();
    t.retencion_filtro_valores.clear();
    // over the header `a` alone: the concept by the document's own column
    t.retencion_filtro = condicion(f, QString(), t.retencion_filtro_valores, true, QStringLiteral("a.ret_islr")).mid(5);
}

std::vector<LineaLiquidacionIslr> liquidar_retenciones_islr(const FiltroResumenIslr& f, const QDate& mes) {
    std::vector<LineaLiquidacionIslr> lineas;
    const QDate m = mes.isValid() ? mes : f.hasta;
    const QString periodo = QStringLiteral(" %1/%2").arg(m.month()).arg(m.year());
    for (const QString n : {QString(), QStringLiteral("2")}) {
        FiltroResumenIslr g = f;
        g.compras = true;
        QVariantList v;
        const QString donde = condicion(g, n, v);
        Recordset rs;
        rs.abrir(QStringLiteral(
                     "SELECT r.ret_id, r.ret_descripcion, r.ret_cc_cpra, "
                     "SUM(%2) AS monto "
                     "FROM ((enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov) "
                     "INNER JOIN ret_islr r ON r.ret_id = a.ret_islr%1) LEFT JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                     "WHERE a.total_islr%1 > 0")
                         .arg(n, cifra_contada_sql(QStringLiteral("(a.total_islr%1 * a.porc_ret_islr%1 / 100 - a.ret_stndo%1)").arg(n),
                                                   QStringLiteral("a.status"), QStringLiteral("c.td_nc"))) +
                     donde + QStringLiteral(" GROUP BY r.ret_id, r.ret_descripcion, r.ret_porc, r.ret_cc_cpra ORDER BY r.ret_id"),
                 v);
        for (; !rs.eof(); rs.siguiente())
            lineas.push_back({rs.texto(QStringLiteral("ret_cc_cpra")), rs.texto(QStringLiteral("ret_descripcion")) + periodo,
                              rs.doble(QStringLiteral("monto"))});
    }
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT k.cc_pasivo, SUM(n.monto) AS monto "
                            "FROM ((trab_nomina n INNER JOIN trabajador t ON t.id_trabajador = n.id_trabajador) "
                            "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto) "
                            "INNER JOIN trab_tipo_nomina tn ON tn.id_tipo_nomina = k.id_tipo_nomina "
                            "WHERE n.fecha_inicio >= ? AND n.fecha_fin < ? AND k.islr <> 0 "
                            "GROUP BY k.cc_pasivo ORDER BY k.cc_pasivo"),
             {f.nomina_desde, dia_despues(f.nomina_hasta)});
    for (; !rs.eof(); rs.siguiente()) {
        const double monto = rs.doble(QStringLiteral("monto"));
        if (monto != 0)
            lineas.push_back({rs.texto(QStringLiteral("cc_pasivo")), QStringLiteral("Retención a Trabajadores período") + periodo,
                              qAbs(monto)});
    }
    return lineas;
}

}  // namespace morvel
