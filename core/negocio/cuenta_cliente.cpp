#include "core/negocio/cuenta_cliente.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace morvel {

namespace {

struct FilaVenta {
    QString tipo_doc, status, tipo_doca, tipo_ctto, nro_ctto;
    int numero = 0;
    QDate emision, vence;
    double total = 0, total_islr = 0, total_islr2 = 0, porc_ret_iva = 0, tiva = 0;
    bool tipo_doca_nulo = true;
};

// The listed columns; with `como_texto` (MariaDB) the dates and amounts come as the server's
// text, which reads into the same days and numbers without the driver's conversions.
QString columnas(bool como_texto)
{
    const auto leida = [&](const char* nombre) {
        return columna_leida(QStringLiteral("encventa.") + QLatin1String(nombre), QLatin1String(nombre), como_texto);
    };
    return QStringLiteral("encventa.tipo_doc AS tipo_doc, encventa.numero AS numero, encventa.status AS status, ") +
           QStringList{leida("fecha_emision"), leida("fecha_vence")}.join(QStringLiteral(", ")) +
           QStringLiteral(", encventa.tipo_doca AS tipo_doca, ") +
           QStringList{leida("total"), leida("total_islr"), leida("total_islr2"), leida("porc_ret_iva"), leida("tiva")}.join(
               QStringLiteral(", ")) +
           QStringLiteral(", encventa.tipo_ctto AS tipo_ctto, encventa.nro_ctto AS nro_ctto");
}

void leer_filas(Recordset& rs, std::vector<FilaVenta>& v)
{
    if (rs.eof())
        return;
    QSet<std::pair<QString, int>> leidos;
    for (const FilaVenta& f : v)
        leidos.insert({f.tipo_doc, f.numero});
    // the columns by position, found once
    const auto en = [&](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
    const int p_tipo = en("tipo_doc"), p_numero = en("numero"), p_status = en("status"), p_emision = en("fecha_emision"),
              p_vence = en("fecha_vence"), p_tipo_doca = en("tipo_doca"), p_total = en("total"), p_islr = en("total_islr"),
              p_islr2 = en("total_islr2"), p_porc_iva = en("porc_ret_iva"), p_tiva = en("tiva"), p_tipo_ctto = en("tipo_ctto"),
              p_nro_ctto = en("nro_ctto");
    for (; !rs.eof(); rs.siguiente()) {
        const QString tipo = a_texto(rs.campo(p_tipo));
        const int numero = a_entero(rs.campo(p_numero));
        if (leidos.contains({tipo, numero}))
            continue;
        leidos.insert({tipo, numero});
        FilaVenta f;
        f.tipo_doc = tipo;
        f.numero = numero;
        f.status = a_texto(rs.campo(p_status));
        f.emision = a_fecha(rs.campo(p_emision));
        f.vence = a_fecha(rs.campo(p_vence));
        const QVariant tipo_doca = rs.campo(p_tipo_doca);
        f.tipo_doca_nulo = tipo_doca.isNull();
        f.tipo_doca = a_texto(tipo_doca);
        f.total = a_doble(rs.campo(p_total));
        f.total_islr = a_doble(rs.campo(p_islr));
        f.total_islr2 = a_doble(rs.campo(p_islr2));
        f.porc_ret_iva = a_doble(rs.campo(p_porc_iva));
        f.tiva = a_doble(rs.campo(p_tiva));
        f.tipo_ctto = a_texto(rs.campo(p_tipo_ctto));
        f.nro_ctto = a_texto(rs.campo(p_nro_ctto));
        v.push_back(std::move(f));
    }
}

}  // namespace

CuentaCliente listar_cuenta_cliente(const FiltroCuentaCliente& f)
{
    Conexion& c = conexion();
    const QString kColumnas = columnas(c.es_mysql());
    std::vector<FilaVenta> filas;
    // the query of the listed documents, when one query gives them all
    QString documentos;
    QVariantList valores_documentos;
    {
        QString sql = QStringLiteral(" FROM encventa INNER JOIN tipo_doc ON encventa.tipo_doc = tipo_doc.td_tipo "
                                     "WHERE encventa.tipo = ? AND encventa.codcli = ? AND tipo_doc.td_pago = ? "
                                     "AND tipo_doc.td_nc = 0");
        QVariantList v{f.tipo, f.codigo, sesion().dialecto_verdadero};
        QStringList estados{QStringLiteral("?")};
        v << QStringLiteral("PENDIENTE");
        if (f.anulados) {
            estados << QStringLiteral("?");
            v << QStringLiteral("ANULADO");
        }
        if (f.cancelados) {
            estados << QStringLiteral("?");
            v << QStringLiteral("CANCELADO");
        }
        sql += QStringLiteral(" AND encventa.status IN (%1)").arg(estados.join(QStringLiteral(", ")));
        if (f.desde.isValid()) {
            sql += QStringLiteral(" AND encventa.fecha_emision >= ?");
            v << c.valor_para_enlazar(f.desde);
        }
        if (f.hasta.isValid()) {
            sql += QStringLiteral(" AND encventa.fecha_emision <= ?");
            v << c.valor_para_enlazar(QDateTime(f.hasta, QTime(23, 59, 59)));
        }
        if (f.dolar)
            sql += QStringLiteral(" AND encventa.factor > 0");
        if (f.bs)
            sql += QStringLiteral(" AND encventa.factor = 0");
        if (f.sucursal > 0) {
            sql += QStringLiteral(" AND tipo_doc.campus = ?");
            v << f.sucursal;
        }
        // with a receipt chosen, the type applies to its documents only
        if (!f.serie.isEmpty() && f.id_mov_recibo <= 0) {
            sql += QStringLiteral(" AND encventa.tipo_doc = ?");
            v << f.serie;
        }
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + kColumnas + sql, v);
        leer_filas(rs, filas);
        documentos = QStringLiteral("SELECT encventa.tipo_doc, encventa.numero") + sql;
        valores_documentos = v;
    }
    if (f.id_mov_recibo > 0) {
        documentos.clear();
        QString sql = QStringLiteral("SELECT ") + kColumnas +
                      QStringLiteral(" FROM encventa WHERE EXISTS (SELECT 1 FROM ren_cxc WHERE ren_cxc.tipo_doc = encventa.tipo_doc "
                                     "AND ren_cxc.numero = encventa.numero AND ren_cxc.id_mov = ?)");
        QVariantList v{f.id_mov_recibo};
        if (!f.serie.isEmpty()) {
            sql += QStringLiteral(" AND encventa.tipo_doc = ?");
            v << f.serie;
        }
        Recordset rs;
        rs.abrir(sql, v);
        leer_filas(rs, filas);
    }
    std::stable_sort(filas.begin(), filas.end(), [](const FilaVenta& a, const FilaVenta& b) {
        if (a.emision != b.emision)
            return a.emision < b.emision;
        if (a.tipo_doc != b.tipo_doc)
            return a.tipo_doc < b.tipo_doc;
        return a.numero < b.numero;
    });

    CuentaCliente r;
    std::vector<std::pair<QString, int>> pagados, pendientes;
    // every document's notes, collections and taxes in a few grouped reads, and each type's
    // settings once
    const int figuras = CobrosNotasVentas::Cobrado | CobrosNotasVentas::NotasCredito | CobrosNotasVentas::NotasDebito |
                        CobrosNotasVentas::Igtf | CobrosNotasVentas::Municipal;
    const CobrosNotasVentas cifras = [&] {
        if (!documentos.isEmpty())
            return CobrosNotasVentas(c, figuras, documentos, valores_documentos);
        std::vector<std::pair<QString, int>> claves;
        for (const FilaVenta& d : filas)
            claves.emplace_back(d.tipo_doc, d.numero);
        return CobrosNotasVentas(c, figuras, claves);
    }();
    QHash<QString, bool> fiscal, inventario;
    const auto de_tipo = [](QHash<QString, bool>& h, const QString& tipo, bool (*leer)(const QString&)) {
        auto it = h.find(tipo);
        if (it == h.end())
            it = h.insert(tipo, leer(tipo));
        return *it;
    };
    for (const FilaVenta& d : filas) {
        const auto [cobrado, notas_credito, notas_debito, igtf, municipal] = cifras.sumas(d.tipo_doc, d.numero);
        const double iva_retenido = d.tiva * d.porc_ret_iva / 100.0;
        const bool convertido = !de_tipo(fiscal, d.tipo_doc, es_tipo_doc_fiscal) && !d.tipo_doca_nulo && d.tipo_doca != d.tipo_doc;
        const double aplicado = convertido ? d.total : cobrado - notas_credito;
        const double neto = d.total + notas_debito - d.total_islr - d.total_islr2 - iva_retenido - municipal + igtf;
        const double neto_menos_aplicado =
            d.total + notas_debito - d.total_islr - d.total_islr2 - iva_retenido - aplicado - municipal + igtf;
        const double saldo = redondear(neto_menos_aplicado, 2);
        const double saldo_estado =
            redondear(d.total - d.total_islr - d.total_islr2 - iva_retenido - aplicado - municipal, 2);

        DocumentoCuentaCliente doc;
        doc.tipo_doc = d.tipo_doc;
        doc.numero = d.numero;
        doc.status = d.status;
        doc.emision = d.emision;
        doc.vence = d.vence;
        doc.neto = neto;
        doc.saldo = saldo > 0 ? saldo : 0;
        doc.neto_menos_aplicado = neto_menos_aplicado;
        doc.saldo_estado = saldo_estado;
        r.saldo_total += doc.saldo;
        // a status the write-back would leave as it is (see its conditions) is not written
        if (saldo <= 0 ? d.status != QLatin1String("ANULADO") && d.status != QLatin1String("CANCELADO")
                       : d.status != QLatin1String("ANULADO") && d.status != QLatin1String("PENDIENTE"))
            (saldo <= 0 ? pagados : pendientes).push_back({d.tipo_doc, d.numero});
        doc.status_listado = d.status == QLatin1String("ANULADO")
                                 ? d.status
                                 : (saldo_estado <= 0 ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE"));
        doc.inventario = de_tipo(inventario, d.tipo_doc, tipo_doc_mueve_inventario);
        doc.ret_islr = d.total_islr + d.total_islr2;
        doc.ret_iva = iva_retenido;
        doc.tipo_ctto = d.tipo_ctto;
        doc.nro_ctto = d.nro_ctto;
        r.documentos.push_back(doc);
    }
    // The payment statuses the listing found, written back as one unit of work: all or none.
    // The documents of a type are written many to a statement.
    const auto escribir = [&](const std::vector<std::pair<QString, int>>& documentos, const QString& sql) {
        constexpr size_t kPorSentencia = 1000;
        for (size_t i = 0; i < documentos.size();) {
            const QString& tipo = documentos[i].first;
            QVariantList valores{tipo};
            QStringList marcas;
            for (; i < documentos.size() && documentos[i].first == tipo && size_t(marcas.size()) < kPorSentencia; ++i) {
                valores << documentos[i].second;
                marcas << QStringLiteral("?");
            }
            c.ejecutar(sql.arg(marcas.join(u',')), valores);
        }
    };
    unidad_de_trabajo(c, [&] {
        escribir(pagados, QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO', status = 'CANCELADO' WHERE tipo_doc = ? "
                                         "AND numero IN (%1) AND status <> 'ANULADO' AND status <> 'CANCELADO'"));
        escribir(pendientes, QStringLiteral("UPDATE encventa SET sta_pago = 'PENDIENTE', status = 'PENDIENTE' WHERE tipo_doc = ? "
                                            "AND numero IN (%1) AND status <> 'ANULADO' AND status <> 'PENDIENTE' AND mig = 0"));
    });
    r.anticipo = saldo_anticipos_cliente(f.tipo + QStringLiteral(" ") + f.codigo);
    return r;
}

}  // namespace morvel
