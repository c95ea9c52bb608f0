#include "taxes/resumen_retenciones_iva.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros_fiscales.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace morvel {

namespace {

const QString kAnulado = QStringLiteral("**ANULADO**");

void filas_ventas(Conexion& c, const FiltroResumenIva& f, const QSet<QString>& creditos, ResumenIva& r) {
    QString sql = QStringLiteral(
        "SELECT a.tipo_doc, a.numero, c.tipo, c.codigo, a.numcontrol, c.razonsocial, a.porc_ret_iva, a.tiva, "
        "b.ret_descripcion, a.fecha_emision, a.fecha_iva, a.nro_comp_iva, a.piva, a.piva_adi, a.tiva_adi, a.status, "
        "a.subtotal, a.biva_adi, a.biva_red, a.piva_red, a.tiva_red "
        "FROM encventa a INNER JOIN ret_iva b ON a.ret_iva = b.ret_id "
        "INNER JOIN clientes c ON a.tipo = c.tipo AND a.codcli = c.codigo "
        "WHERE a.fecha_iva >= ? AND a.fecha_iva < ? AND a.tipo_doc <> 'PS' AND a.porc_ret_iva <> 0");
    QVariantList v{f.desde, f.hasta.addDays(1)};
    if (f.vendedor) {
        sql += QStringLiteral(" AND a.vendedor = ?");
        v << *f.vendedor;
    }
    if (!f.codigo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.tipo = ? AND a.codcli = ?");
        v << f.tipo << f.codigo;
    }
    if (f.porc_retencion) {
        sql += QStringLiteral(" AND b.ret_porc = ?");
        v << *f.porc_retencion;
    }
    sql += QStringLiteral(" ORDER BY a.fecha_emision, a.numero, a.tipo_doc");
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaResumenIva x;
        x.fecha_documento = rs.fecha(QStringLiteral("fecha_emision"));
        x.fecha_iva = rs.fecha(QStringLiteral("fecha_iva"));
        x.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        x.numero = rs.texto(QStringLiteral("numero"));
        x.control = rs.texto(QStringLiteral("numcontrol"));
        x.rif = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo"));
        x.nombre = rs.texto(QStringLiteral("razonsocial"));
        x.retencion = rs.texto(QStringLiteral("ret_descripcion"));
        x.porc_retencion = rs.doble(QStringLiteral("porc_ret_iva"));
        x.comprobante = rs.texto(QStringLiteral("nro_comp_iva"));
        // One row per part of the sale at a rate of its own (general, additional, reduced), each
        // with the IVA withheld on it; a sale keeps its parts inside its IVA and the additional
        // rate whole (general plus additional) in piva_adi.
        const auto m = [&](const char* columna) { return rs.doble(QLatin1String(columna)); };
        const std::vector<ParteIvaVenta> partes = partes_iva_venta(
            {m("subtotal"), m("tiva"), m("piva"), m("biva_adi"), m("piva_adi"), m("tiva_adi"), m("biva_red"), m("piva_red"), m("tiva_red")});
        const QString status = rs.texto(QStringLiteral("status"));
        for (size_t i = 0; i + 1 < partes.size(); ++i) {
            FilaResumenIva p = x;
            p.porc_iva = partes[i].tasa;
            p.retenido = cifra_documento_reporte(redondear(partes[i].iva * x.porc_retencion / 100, 3), status,
                                                 creditos.contains(x.tipo_doc));
            r.filas.push_back(std::move(p));
        }
        x.porc_iva = partes.back().tasa;
        x.retenido = cifra_documento_reporte(redondear(partes.back().iva * x.porc_retencion / 100, 3), status,
                                             creditos.contains(x.tipo_doc));
        r.filas.push_back(std::move(x));
    }
}

void filas_compras(Conexion& c, const FiltroResumenIva& f, const QSet<QString>& creditos, ResumenIva& r) {
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo = 0 AND ra_fecha >= ? AND ra_fecha < ?"),
                 {f.desde, f.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente()) {
            FilaResumenIva x;
            x.fecha_documento = x.fecha_iva = rs.fecha(QStringLiteral("ra_fecha"));
            x.nombre = x.retencion = kAnulado;
            x.comprobante = rs.texto(QStringLiteral("ra_numero"));
            x.voucher_anulado = true;
            r.filas.push_back(std::move(x));
        }
    }
    QString resto = QStringLiteral(
        " FROM enccompra a INNER JOIN rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero AND d.codprov = a.codprov "
        "INNER JOIN ret_iva b ON a.ret_iva = b.ret_id INNER JOIN proveedor c ON a.codprov = c.codprov "
        "LEFT JOIN proveedor e ON e.codprov = a.proviva "
        "WHERE d.porc_iva <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? AND a.porc_ret_iva <> 0");
    QVariantList v{f.desde, f.hasta.addDays(1)};
    if (!f.codigo.trimmed().isEmpty()) {
        resto += QStringLiteral(" AND a.codprov = ?");
        v << f.codigo;
    }
    if (f.porc_retencion) {
        resto += QStringLiteral(" AND b.ret_porc = ?");
        v << *f.porc_retencion;
    }
    // One row per document and (rate, letter), grouped by the order's own key: the document's
    // columns and those of its supplier, withholding and IVA supplier (each by its key) are the
    // same on all its lines, so the server sorts once. The letter settles two letters at one rate.
    resto += QStringLiteral(" GROUP BY a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva");
    const QString sql = consulta_agrupada_cifras_texto(
        c,
        {QStringLiteral("a.tipo_doc"), QStringLiteral("a.numero"), QStringLiteral("a.codprov"), QStringLiteral("c.tipo"),
         QStringLiteral("c.codigo"), QStringLiteral("a.numcontrol"), QStringLiteral("c.nombre"), QStringLiteral("a.porc_ret_iva"),
         QStringLiteral("b.ret_descripcion"), QStringLiteral("a.fecha_emision"), QStringLiteral("a.fecha_iva"),
         QStringLiteral("a.nro_comp_iva"), QStringLiteral("a.piva_adi"), QStringLiteral("a.tiva_adi"), QStringLiteral("a.status"),
         QStringLiteral("a.biva_adi"), QStringLiteral("d.porc_iva"), QStringLiteral("d.tipo_iva"), QStringLiteral("e.tipo AS etipo"),
         QStringLiteral("e.codigo AS ecodigo"), QStringLiteral("e.nombre AS enombre"),
         // at the thirteen decimals the server gives that product of five-decimal columns over 100 twice
         columna_a_decimales_sql(c, QStringLiteral("SUM(d.precio * d.cantidad * d.porc_iva / 100 * a.porc_ret_iva / 100)"), 13) +
             QStringLiteral(" AS retenido")},
        resto,
        {QStringLiteral("porc_ret_iva"), QStringLiteral("fecha_emision"), QStringLiteral("fecha_iva"), QStringLiteral("piva_adi"),
         QStringLiteral("tiva_adi"), QStringLiteral("biva_adi"), QStringLiteral("porc_iva"), QStringLiteral("retenido")},
        QStringLiteral("a.fecha_emision, a.tipo_doc, a.numero, a.codprov, d.porc_iva, d.tipo_iva"));
    Recordset rs;
    rs.abrir(c, sql, v);
    // the columns by position: each of the period's rows reads all of them
    const auto col = [&rs](const char* nombre) { return rs.posicion_campo(QString::fromLatin1(nombre)); };
    const int c_emision = col("fecha_emision"), c_fecha_iva = col("fecha_iva"), c_tipo_doc = col("tipo_doc"),
              c_numero = col("numero"), c_control = col("numcontrol"), c_ecodigo = col("ecodigo"), c_etipo = col("etipo"),
              c_tipo = col("tipo"), c_codigo = col("codigo"), c_enombre = col("enombre"), c_nombre = col("nombre"),
              c_retencion = col("ret_descripcion"), c_porc_ret = col("porc_ret_iva"), c_comprobante = col("nro_comp_iva"),
              c_codprov = col("codprov"), c_tipo_iva = col("tipo_iva"), c_porc_iva = col("porc_iva"),
              c_piva_adi = col("piva_adi"), c_tiva_adi = col("tiva_adi"), c_retenido = col("retenido"), c_status = col("status"),
              c_biva_adi = col("biva_adi");
    const auto texto = [&rs](int i) { return a_texto(rs.campo(i)); };
    const auto doble = [&rs](int i) { return a_doble(rs.campo(i)); };
    for (; !rs.eof(); rs.siguiente()) {
        FilaResumenIva x;
        x.fecha_documento = a_fecha(rs.campo(c_emision));
        x.fecha_iva = a_fecha(rs.campo(c_fecha_iva));
        x.tipo_doc = texto(c_tipo_doc);
        x.numero = texto(c_numero);
        x.control = texto(c_control);
        const bool por_iva = !rs.campo(c_ecodigo).isNull();
        x.rif = por_iva ? texto(c_etipo) + QLatin1Char(' ') + texto(c_ecodigo) : texto(c_tipo) + QLatin1Char(' ') + texto(c_codigo);
        x.nombre = texto(por_iva ? c_enombre : c_nombre);
        x.retencion = texto(c_retencion);
        x.porc_retencion = doble(c_porc_ret);
        x.comprobante = texto(c_comprobante);
        x.proveedor = texto(c_codprov);
        // An import's additional IVA (no base of its own, outside its lines) goes with the rows of
        // letter "A"; a purchase's lines at the additional rate have rows of their own.
        const bool letra_a = texto(c_tipo_iva).compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0 && doble(c_biva_adi) == 0;
        x.porc_iva = doble(c_porc_iva) + (letra_a ? doble(c_piva_adi) : 0);
        const double adicional = letra_a ? redondear(x.porc_retencion * doble(c_tiva_adi) / 100, 3) : 0;
        x.retenido = cifra_documento_reporte(doble(c_retenido) + adicional, texto(c_status), creditos.contains(x.tipo_doc));
        r.filas.push_back(std::move(x));
    }
    // Annulled vouchers among the purchases, all by voucher number: the positions are sorted and
    // each row moved once to its place (a row is a dozen texts).
    std::vector<size_t> orden(r.filas.size());
    std::iota(orden.begin(), orden.end(), size_t(0));
    std::stable_sort(orden.begin(), orden.end(),
                     [&r](size_t a, size_t b) { return r.filas[a].comprobante < r.filas[b].comprobante; });
    std::vector<FilaResumenIva> ordenadas;
    ordenadas.reserve(r.filas.size());
    for (const size_t i : orden) ordenadas.push_back(std::move(r.filas[i]));
    r.filas = std::move(ordenadas);
}

}  // namespace

QString consulta_agrupada_cifras_texto(const Conexion& c, const QStringList& columnas, const QString& resto,
                                       const QStringList& cifras, const QString& orden) {
    if (c.es_sqlite())
        return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + resto + QStringLiteral(" ORDER BY ") + orden;
    const auto nombre = [](const QString& columna) {
        const qsizetype como = columna.lastIndexOf(QLatin1String(" AS "));
        return como >= 0 ? columna.mid(como + 4) : columna.mid(columna.lastIndexOf(QLatin1Char('.')) + 1);
    };
    QStringList afuera;
    for (const QString& columna : columnas) {
        const QString n = nombre(columna);
        afuera << (cifras.contains(n) ? columna_leida(QStringLiteral("u.") + n, n, true) : QStringLiteral("u.") + n);
    }
    QStringList orden_afuera;
    for (const QString& columna : orden.split(QStringLiteral(", "))) orden_afuera << QStringLiteral("u.") + nombre(columna);
    return QStringLiteral("SELECT ") + afuera.join(QStringLiteral(", ")) + QStringLiteral(" FROM (SELECT ") +
           columnas.join(QStringLiteral(", ")) + resto + QStringLiteral(" ORDER BY NULL) u ORDER BY ") +
           orden_afuera.join(QStringLiteral(", "));
}

QSet<QString> tipos_doc_con_bandera(Conexion& c, const QString& columna) {
    QSet<QString> tipos;
    Recordset rs;
    // the flag bound: on SQLite the read is prepared once per connection and flag
    rs.abrir(c, QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE %1 = ?").arg(columna), {-1});
    for (; !rs.eof(); rs.siguiente()) tipos.insert(rs.texto(QStringLiteral("td_tipo")));
    return tipos;
}

ResumenIva leer_resumen_retenciones_iva(Conexion& c, const FiltroResumenIva& filtro) {
    ResumenIva r;
    const QSet<QString> creditos = tipos_doc_con_bandera(c, QStringLiteral("td_nc"));
    if (filtro.compras)
        filas_compras(c, filtro, creditos, r);
    else
        filas_ventas(c, filtro, creditos, r);
    // The total adds the rows as they show them, in the company's amount mask.
    const QString& mascara = empresa().formato_numero;
    for (const FilaResumenIva& x : r.filas) r.total += numero_en_mascara(x.retenido, mascara);
    return r;
}

std::vector<ElementoLiquidacionIva> liquidacion_retenciones_iva(Conexion& c, const QDate& desde, const QDate& hasta) {
    const QSet<QString> creditos = tipos_doc_con_bandera(c, QStringLiteral("td_nc"));
    Recordset rs;
    // (the withholding at the thirteen decimals the server gives it)
    rs.abrir(c, QStringLiteral("SELECT b.ret_id, b.ret_descripcion, b.ret_cc_cpra, a.tipo_doc, ") +
                    columna_a_decimales_sql(c, QStringLiteral("SUM(ROUND(d.precio * d.cantidad, 3) * d.porc_iva / 100 * a.porc_ret_iva / 100)"), 13) +
                    QStringLiteral(" AS retenido "
                    "FROM enccompra a INNER JOIN ret_iva b ON a.ret_iva = b.ret_id "
                    "INNER JOIN rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero AND d.codprov = a.codprov "
                    "INNER JOIN proveedor c ON a.codprov = c.codprov "
                    "WHERE d.porc_iva <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? AND a.porc_ret_iva <> 0") +
                    condicion_sin_anulados(QStringLiteral("a.status")) + QStringLiteral(
                    " GROUP BY b.ret_id, b.ret_descripcion, b.ret_cc_cpra, a.tipo_doc, a.numero, a.codprov "
                    "ORDER BY b.ret_descripcion, b.ret_id"),
             {desde, hasta.addDays(1)});
    std::vector<ElementoLiquidacionIva> elementos;
    std::map<int, size_t> posicion;
    for (; !rs.eof(); rs.siguiente()) {
        const int id = rs.campo(QStringLiteral("ret_id")).toInt();
        auto [it, nuevo] = posicion.try_emplace(id, elementos.size());
        if (nuevo) elementos.push_back({rs.texto(QStringLiteral("ret_cc_cpra")), rs.texto(QStringLiteral("ret_descripcion")), 0});
        elementos[it->second].monto +=
            cifra_documento_reporte(rs.doble(QStringLiteral("retenido")), QString(),
                                    creditos.contains(rs.texto(QStringLiteral("tipo_doc"))));
    }
    return elementos;
}

}  // namespace morvel
