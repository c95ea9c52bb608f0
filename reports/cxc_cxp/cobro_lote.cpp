#include "reports/cxc_cxp/cobro_lote.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"

#include <QColor>

#include <cmath>

namespace morvel {

std::vector<DocumentoCobroLote> documentos_cobro_lote(Conexion& c, const FiltrosCobroLote& f) {
    QString sql = QStringLiteral(
        "SELECT %1, a.tipo_doc, a.numero, k.razonsocial, COALESCE(a.total, 0) - "
        "(COALESCE(a.total_islr, 0) + COALESCE(a.total_islr2, 0)) - COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0) AS neto "
        "FROM encventa a INNER JOIN clientes k "
        "ON a.tipo = k.tipo AND a.codcli = k.codigo INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo WHERE a.status = 'PENDIENTE' "
        "AND b.td_pago <> 0 AND b.td_nc = 0")
                      // MariaDB keeps the dates with a time of day, which the driver reads through the local
                      // time zone (a look at the zone file for every value): read as dates
                      .arg(c.es_mysql() ? QStringLiteral("DATE(a.fecha_emision) AS fecha_emision, DATE(a.fecha_vence) AS fecha_vence")
                                        : QStringLiteral("a.fecha_emision, a.fecha_vence"));
    QVariantList v;
    if (f.vendedor > 0) {
        sql += QStringLiteral(" AND a.vendedor = ?");
        v << f.vendedor;
    }
    if (f.cobrador > 0) {
        sql += QStringLiteral(" AND a.cobrador = ?");
        v << f.cobrador;
    }
    if (!f.tipo_doc.isEmpty()) {
        sql += QStringLiteral(" AND a.tipo_doc = ?");
        v << f.tipo_doc;
    }
    sql += QStringLiteral(" ORDER BY a.numcontrol, a.tipo_doc, a.numero");
    std::vector<DocumentoCobroLote> docs;
    std::vector<double> netos;
    {
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            docs.push_back({rs.texto(QStringLiteral("tipo_doc")), int(rs.doble(QStringLiteral("numero"))),
                            rs.fecha(QStringLiteral("fecha_emision")), rs.fecha(QStringLiteral("fecha_vence")),
                            rs.texto(QStringLiteral("razonsocial")), 0});
            netos.push_back(rs.campo(QStringLiteral("neto")).isNull() ? 0.0 : a_numero(rs.campo(QStringLiteral("neto"))));
        }
    }
    // the same balance the save checks again (saldo_cobro_lote), from grouped reads
    const CobrosNotasVentas cifras(c, CobrosNotasVentas::Cobrado | CobrosNotasVentas::NotasCredito | CobrosNotasVentas::NotasDebito);
    std::vector<DocumentoCobroLote> abiertos;
    for (size_t i = 0; i < docs.size(); ++i) {
        DocumentoCobroLote& d = docs[i];
        const double cobrado = cifras.cobrado(d.tipo_doc, d.numero);
        const double credito = cifras.notas_credito(d.tipo_doc, d.numero);
        const double debito = cifras.notas_debito(d.tipo_doc, d.numero);
        const double debe = netos[i] + debito;
        const double pagado = cobrado - credito;
        d.saldo = debe - pagado;
        // owed and settled each rounded to cents (halves to even) before they are compared
        if (redondear(debe, 2) > redondear(pagado, 2)) abiertos.push_back(d);
    }
    return abiertos;
}

QString& titulo_cobro_lote() {
    static QString t;
    return t;
}

std::vector<FilaCobroLote>& filas_cobro_lote() {
    static std::vector<FilaCobroLote> v;
    return v;
}

double llenar_cobranza_lote(Hoja& h, const QString& titulo, const std::vector<FilaCobroLote>& filas) {
    dimensionar_hoja_reporte(h, 5, 7);
    preparar_encabezado_reporte(h, titulo, 6, false, 1, 1, 2, 3, false, 2);
    const double anchos[] = {4.12, 8.34, 8.25, 8.25, 10.25, 30.87, 13.84};
    const char* const titulos[] = {"Serie", "Documento", "Fecha", "Vence", "Días Vencidos", "Cliente", "Saldo"};
    for (int col = 1; col <= 7; ++col) {
        h.set_ancho_columna(col, anchos[col - 1]);
        h.escribir_texto(col, 5, QString::fromUtf8(titulos[col - 1]));
        h.modificar_estilo(col, 5, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(0xC0, 0xC0, 0xC0);
        });
    }
    double total = 0;
    for (const FilaCobroLote& f : filas) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        for (int col : {1, 2, 3, 4, 6}) escribir_celda_texto(h, col, r, f.textos[col == 6 ? 5 : col - 1], false, 9, false, false, false, false);
        escribir_celda_texto(h, 5, r, f.textos[4], false, 9, true, false, true, false);
        escribir_celda_numero(h, 7, r, f.saldo, false, 9, false, false);
        total += f.saldo;
    }
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 6, h.filas(), QStringLiteral("Total General:"), true, 9, true, false, false, false);
    escribir_celda_numero(h, 7, h.filas(), total, true, 9, true, false);
    bloquear_hoja_reporte(h);
    return total;
}

}  // namespace morvel
