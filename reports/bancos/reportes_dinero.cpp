#include "reports/bancos/reportes_dinero.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace morvel {

namespace {

QString periodo(const QDate& desde, const QDate& hasta) {
    return QStringLiteral("Desde ") + fecha_hoja(desde) + QStringLiteral(" Hasta ") + fecha_hoja(hasta);
}

void encabezado(Hoja& h, const QString& titulo, int columnas) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    preparar_encabezado_reporte(h, titulo, 3, false, 1, 1, 2, 3, false, 2);
}

int nueva_fila(Hoja& h, int& fila) {
    h.set_filas(++fila);
    return fila;
}

}  // namespace

// ---- Advances ---------------------------------------------------------------------------

std::vector<SaldoAnticipoParte> saldos_anticipos(Conexion& c, bool clientes, const QDate& hasta, const QString& parte) {
    // The party's key in each side of the union, and its filter.
    const QString clave = clientes ? QStringLiteral("CONCAT(e.tipo, ' ', e.codcli)") : QStringLiteral("e.codprov");
    QString filtro = QStringLiteral(" AND e.fecha < ?");
    QVariantList valores{hasta.addDays(1)};
    if (!parte.trimmed().isEmpty()) {
        if (clientes) {
            filtro += QStringLiteral(" AND e.tipo = ? AND e.codcli = ?");
            valores << parte.left(1) << parte.mid(1).trimmed();
        } else {
            filtro += QStringLiteral(" AND e.codprov = ?");
            valores << parte.trimmed();
        }
    }
    // The cash accounts first: the advances are the movements of those accounts, read by their
    // codes (the account's code is its key), so that the server can start from them; without a
    // cash account there are none.
    QVariantList cajas;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM cuentas_bancarias WHERE caja <> 0"));
        for (; !rs.eof(); rs.siguiente()) cajas << rs.campo(0);
    }
    if (cajas.isEmpty()) return {};
    const QString anticipo = clientes ? QStringLiteral("cxp") : QStringLiteral("cxc");
    const QString aplicacion = clientes ? QStringLiteral("cxc") : QStringLiteral("cxp");
    const QString parte_nula = clientes ? QStringLiteral(" AND e.codcli IS NOT NULL AND e.codcli <> ''")
                                        : QStringLiteral(" AND e.codprov IS NOT NULL AND e.codprov <> ''");
    const QString desde = QStringLiteral("FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov WHERE e.banco IN (") +
                          QStringList(int(cajas.size()), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    QString sql = QStringLiteral("SELECT %1 AS parte, SUM(r.monto) AS anticipos, 0 AS aplicado ").arg(clave) + desde.arg(anticipo) +
                  parte_nula + filtro + (clientes ? QStringLiteral(" AND e.mig = 0") : QString()) + QStringLiteral(" GROUP BY ") +
                  (clientes ? QStringLiteral("e.tipo, e.codcli") : QStringLiteral("e.codprov"));
    sql += QStringLiteral(" UNION ALL SELECT %1, 0, SUM(r.monto) ").arg(clave) + desde.arg(aplicacion) + parte_nula + filtro +
           QStringLiteral(" AND r.monto <> 0 AND e.id_rel IS NULL") + (clientes ? QStringLiteral(" AND e.mig = 0") : QString()) +
           QStringLiteral(" GROUP BY ") + (clientes ? QStringLiteral("e.tipo, e.codcli") : QStringLiteral("e.codprov"));
    if (c.es_mysql()) sql.replace(QStringLiteral("CONCAT(e.tipo, ' ', e.codcli)"), QStringLiteral("CONCAT(e.tipo, ' ', e.codcli)"));
    QVariantList todos = cajas + valores;
    todos += cajas + valores;
    std::map<QString, SaldoAnticipoParte> partes;
    {
        Recordset rs;
        rs.abrir(c, sql, todos);
        for (; !rs.eof(); rs.siguiente()) {
            SaldoAnticipoParte& p = partes[rs.texto(QStringLiteral("parte"))];
            p.anticipos += rs.doble(QStringLiteral("anticipos"));
            p.aplicado += rs.doble(QStringLiteral("aplicado"));
        }
    }
    std::vector<SaldoAnticipoParte> filas;
    for (auto& [k, p] : partes) {
        if (p.anticipos == 0 && p.aplicado == 0) continue;
        p.clave = k;
        Recordset rs;
        if (clientes)
            rs.abrir(c, QStringLiteral("SELECT razonsocial AS nombre FROM clientes WHERE tipo = ? AND codigo = ?"),
                     {k.left(1), k.mid(1).trimmed()});
        else
            rs.abrir(c, QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {k});
        if (!rs.eof()) p.nombre = rs.texto(QStringLiteral("nombre"));
        p.anticipos = redondear(p.anticipos, 2);
        p.aplicado = redondear(p.aplicado, 2);
        filas.push_back(p);
    }
    std::sort(filas.begin(), filas.end(), [](const SaldoAnticipoParte& a, const SaldoAnticipoParte& b) {
        return a.nombre != b.nombre ? a.nombre < b.nombre : a.clave < b.clave;
    });
    return filas;
}

void escribir_saldos_anticipos(Hoja& h, const std::vector<SaldoAnticipoParte>& filas, bool clientes, const QDate& hasta) {
    encabezado(h, (clientes ? QStringLiteral("Anticipo de Clientes al ") : QStringLiteral("Anticipo a Proveedores al ")) + fecha_hoja(hasta),
               5);
    escribir_titulos_tabla(h, 6, {{clientes ? "Cliente" : "Proveedor", 14}, {"Nombre", 45}, {"Anticipos", 15}, {"Aplicado", 15},
                                  {"Saldo", 15}});
    int fila = 6;
    double anticipos = 0, aplicado = 0;
    for (const SaldoAnticipoParte& p : filas) {
        nueva_fila(h, fila);
        h.escribir_texto(1, fila, p.clave);
        h.escribir_texto(2, fila, p.nombre);
        escribir_monto(h, 3, fila, p.anticipos);
        escribir_monto(h, 4, fila, p.aplicado);
        escribir_monto(h, 5, fila, p.saldo());
        anticipos += p.anticipos;
        aplicado += p.aplicado;
    }
    nueva_fila(h, fila);
    escribir_etiqueta(h, 2, fila, QStringLiteral("Totales"));
    escribir_monto(h, 3, fila, anticipos, true);
    escribir_monto(h, 4, fila, aplicado, true);
    escribir_monto(h, 5, fila, anticipos - aplicado, true);
    subrayar_totales(h, fila, 3, 5);
    bloquear_hoja_reporte(h);
}

// ---- Vouchers ---------------------------------------------------------------------------

RelacionComprobantes relacion_comprobantes(Conexion& c, const QDate& desde, const QDate& hasta) {
    RelacionComprobantes r;
    for (const bool ingreso : {true, false}) {
        const QString t = ingreso ? QStringLiteral("cxc") : QStringLiteral("cxp");
        const QString comp = ingreso ? QStringLiteral("comp_ing") : QStringLiteral("comp_egr");
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT e.id_mov, e.fecha, e.%2 AS comprobante, e.tipo_mov, e.nro_mov, e.banco, e.beneficiario, "
                                "e.concepto, e.status, SUM(r.monto) AS monto FROM enc_%1 e LEFT JOIN ren_%1 r ON r.id_mov = e.id_mov "
                                "WHERE e.fecha >= ? AND e.fecha < ? GROUP BY e.id_mov, e.fecha, e.%2, e.tipo_mov, e.nro_mov, "
                                "e.banco, e.beneficiario, e.concepto, e.status")
                     .arg(t, comp),
                 {desde, hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente()) {
            ComprobanteDinero d;
            d.fecha = rs.fecha(QStringLiteral("fecha"));
            d.ingreso = ingreso;
            d.comprobante = rs.texto(QStringLiteral("comprobante"));
            d.movimiento = rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov"));
            d.cuenta = rs.texto(QStringLiteral("banco"));
            d.beneficiario = rs.texto(QStringLiteral("beneficiario"));
            d.concepto = rs.texto(QStringLiteral("concepto"));
            d.anulado = rs.texto(QStringLiteral("status")).trimmed().toUpper() == QStringLiteral("ANULADO");
            d.monto = d.anulado ? 0 : redondear(rs.doble(QStringLiteral("monto")), 2);
            (ingreso ? r.ingresos : r.egresos) += d.monto;
            r.filas.push_back(d);
        }
    }
    std::stable_sort(r.filas.begin(), r.filas.end(), [](const ComprobanteDinero& a, const ComprobanteDinero& b) {
        if (a.fecha != b.fecha) return a.fecha < b.fecha;
        if (a.ingreso != b.ingreso) return a.ingreso;
        return a.comprobante < b.comprobante;
    });
    return r;
}

void escribir_relacion_comprobantes(Hoja& h, const RelacionComprobantes& r, const QDate& desde, const QDate& hasta) {
    encabezado(h, QStringLiteral("Relación de Comprobantes ") + periodo(desde, hasta), 9);
    escribir_titulos_tabla(h, 6, {{"Fecha", 10}, {"Tipo", 9}, {"Comprobante", 12}, {"Movimiento", 14}, {"Cuenta", 14},
                                  {"Beneficiario", 32}, {"Concepto", 36}, {"Ingresos", 14}, {"Egresos", 14}});
    int fila = 6;
    for (const ComprobanteDinero& d : r.filas) {
        nueva_fila(h, fila);
        h.escribir_texto(1, fila, fecha_hoja(d.fecha));
        h.escribir_texto(2, fila, d.ingreso ? QStringLiteral("Ingreso") : QStringLiteral("Egreso"));
        h.escribir_texto(3, fila, d.comprobante);
        h.escribir_texto(4, fila, d.movimiento);
        h.escribir_texto(5, fila, d.cuenta);
        h.escribir_texto(6, fila, d.beneficiario);
        h.escribir_texto(7, fila, d.anulado ? QStringLiteral("ANULADO ") + d.concepto : d.concepto);
        escribir_monto(h, d.ingreso ? 8 : 9, fila, d.monto);
    }
    nueva_fila(h, fila);
    escribir_etiqueta(h, 7, fila, QStringLiteral("Totales"));
    escribir_monto(h, 8, fila, r.ingresos, true);
    escribir_monto(h, 9, fila, r.egresos, true);
    subrayar_totales(h, fila, 8, 9);
    bloquear_hoja_reporte(h);
}

// ---- Invoices against collections / payments -------------------------------------------

FacturasContraPagos facturas_contra_pagos(Conexion& c, bool ventas, const QDate& desde, const QDate& hasta, const QString& tipo,
                                          const QString& codigo) {
    FacturasContraPagos f;
    QString filtro = QStringLiteral(" AND e.fecha_emision >= ? AND e.fecha_emision < ?");
    QVariantList valores{desde, hasta.addDays(1)};
    if (!codigo.trimmed().isEmpty()) {
        if (ventas) {
            filtro += QStringLiteral(" AND e.tipo = ? AND e.codcli = ?");
            valores << tipo.trimmed() << codigo.trimmed();
        } else {
            filtro += QStringLiteral(" AND e.codprov = ?");
            valores << codigo.trimmed();
        }
    }
    const QString vivo = condicion_sin_anulados(QStringLiteral("e.status"));
    QHash<QString, size_t> indice;  // "TIPO|NUMERO|PARTE" -> document
    auto llave = [](const QString& t, const QString& n, const QString& p) { return t + QLatin1Char('|') + n + QLatin1Char('|') + p; };
    {
        Recordset rs;
        if (ventas)
            rs.abrir(c,
                     QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.tipo, e.codcli, c.razonsocial AS nombre, "
                                    "e.total, e.tiva * e.porc_ret_iva / 100 + e.total_islr + e.total_islr2 AS retenciones "
                                    "FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                    "LEFT JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                                    "WHERE t.td_pago <> 0 AND t.td_nc = 0") +
                         vivo + filtro + QStringLiteral(" ORDER BY e.fecha_emision, e.tipo_doc, e.numero"),
                     valores);
        else
            rs.abrir(c,
                     QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.codprov, p.nombre, "
                                    "e.total * (CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END) AS total, "
                                    "%1 * e.porc_ret_iva / 100 + (e.total_islr * e.porc_ret_islr / 100 - e.ret_stndo) "
                                    "+ (e.total_islr2 * e.porc_ret_islr2 / 100 - e.ret_stndo2) AS retenciones "
                                    "FROM enccompra e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                    "LEFT JOIN proveedor p ON p.codprov = e.codprov WHERE t.td_pago <> 0 AND t.td_nc = 0")
                             .arg(iva_retenible_compra_sql(QStringLiteral("e."))) +
                         vivo + filtro + QStringLiteral(" ORDER BY e.fecha_emision, e.tipo_doc, e.numero"),
                     valores);
        for (; !rs.eof(); rs.siguiente()) {
            DocumentoContraPagos d;
            d.fecha = rs.fecha(QStringLiteral("fecha_emision"));
            const QString t = rs.texto(QStringLiteral("tipo_doc")), n = rs.texto(QStringLiteral("numero"));
            d.documento = t + QLatin1Char(' ') + n;
            d.parte = ventas ? rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"))
                             : rs.texto(QStringLiteral("codprov"));
            d.nombre = rs.texto(QStringLiteral("nombre"));
            d.total = redondear(std::abs(rs.doble(QStringLiteral("total"))), 2);
            d.retenciones = redondear(rs.doble(QStringLiteral("retenciones")), 2);
            indice.insert(llave(t, n, d.parte), f.documentos.size());
            f.documentos.push_back(d);
        }
    }
    if (f.documentos.empty()) return f;
    // Credit notes applied to the documents of the period (whatever sign they were stored with).
    {
        Recordset rs;
        rs.abrir(c,
                 (ventas ? QStringLiteral("SELECT n.tipo_doca, n.numeroa, n.tipo, n.codcli, n.total FROM encventa n "
                                          "INNER JOIN tipo_doc tn ON tn.td_tipo = n.tipo_doc INNER JOIN encventa e "
                                          "ON e.tipo_doc = n.tipo_doca AND e.numero = n.numeroa AND e.tipo = n.tipo AND e.codcli = n.codcli ")
                         : QStringLiteral("SELECT n.tipo_doca, n.numeroa, n.codprov, n.total * (CASE WHEN n.dolar > 0 THEN n.dolar "
                                          "ELSE 1 END) AS total FROM enccompra n INNER JOIN tipo_doc tn ON tn.td_tipo = n.tipo_doc "
                                          "INNER JOIN enccompra e ON e.tipo_doc = n.tipo_doca AND e.numero = n.numeroa "
                                          "AND e.codprov = n.codprov ")) +
                     QStringLiteral("WHERE tn.td_nc <> 0 AND (n.status IS NULL OR n.status <> 'ANULADO')") + vivo + filtro,
                 valores);
        for (; !rs.eof(); rs.siguiente()) {
            const QString p = ventas ? rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"))
                                     : rs.texto(QStringLiteral("codprov"));
            const auto it = indice.constFind(llave(rs.texto(QStringLiteral("tipo_doca")), rs.texto(QStringLiteral("numeroa")), p));
            if (it != indice.constEnd()) f.documentos[*it].notas += redondear(std::abs(rs.doble(QStringLiteral("total"))), 2);
        }
    }
    // Collections or payments of those documents.
    {
        Recordset rs;
        rs.abrir(c,
                 (ventas ? QStringLiteral("SELECT r.tipo_doc, r.numero, m.tipo, m.codcli, m.fecha, m.tipo_mov, m.nro_mov, r.monto "
                                          "FROM ren_cxc r INNER JOIN enc_cxc m ON m.id_mov = r.id_mov INNER JOIN encventa e "
                                          "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.tipo = m.tipo AND e.codcli = m.codcli ")
                         : QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, m.fecha, m.tipo_mov, m.nro_mov, r.monto "
                                          "FROM ren_cxp r INNER JOIN enc_cxp m ON m.id_mov = r.id_mov INNER JOIN enccompra e "
                                          "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.codprov = r.codprov ")) +
                     QStringLiteral("WHERE (m.status IS NULL OR m.status <> 'ANULADO') AND r.monto <> 0") + vivo + filtro +
                     QStringLiteral(" ORDER BY m.fecha, m.id_mov"),
                 valores);
        for (; !rs.eof(); rs.siguiente()) {
            const QString p = ventas ? rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"))
                                     : rs.texto(QStringLiteral("codprov"));
            const auto it = indice.constFind(llave(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")), p));
            if (it == indice.constEnd()) continue;
            DocumentoContraPagos& d = f.documentos[*it];
            const double m = redondear(rs.doble(QStringLiteral("monto")), 2);
            d.pagos.push_back({rs.fecha(QStringLiteral("fecha")),
                               rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov")), m});
            d.pagado += m;
        }
    }
    for (const DocumentoContraPagos& d : f.documentos) {
        f.total += d.total;
        f.retenciones += d.retenciones;
        f.notas += d.notas;
        f.pagado += d.pagado;
        f.saldo += d.saldo();
    }
    return f;
}

void escribir_facturas_contra_pagos(Hoja& h, const FacturasContraPagos& f, bool ventas, const QDate& desde, const QDate& hasta) {
    encabezado(h, (ventas ? QStringLiteral("Facturas vs Cobros ") : QStringLiteral("Facturas y Pagos ")) + periodo(desde, hasta), 10);
    escribir_titulos_tabla(h, 6, {{"Fecha", 10}, {"Documento", 14}, {ventas ? "Cliente" : "Proveedor", 12}, {"Nombre", 34},
                                  {"Total", 14}, {"Retenciones", 13}, {"Notas de Crédito", 13}, {ventas ? "Cobrado" : "Pagado", 14},
                                  {"Saldo", 14}, {"Movimiento", 14}});
    int fila = 6;
    for (const DocumentoContraPagos& d : f.documentos) {
        nueva_fila(h, fila);
        h.escribir_texto(1, fila, fecha_hoja(d.fecha));
        h.escribir_texto(2, fila, d.documento);
        h.escribir_texto(3, fila, d.parte);
        h.escribir_texto(4, fila, d.nombre);
        escribir_monto(h, 5, fila, d.total);
        escribir_monto(h, 6, fila, d.retenciones);
        escribir_monto(h, 7, fila, d.notas);
        escribir_monto(h, 8, fila, d.pagado);
        escribir_monto(h, 9, fila, d.saldo(), true);
        for (const PagoDocumento& p : d.pagos) {
            nueva_fila(h, fila);
            h.escribir_texto(1, fila, fecha_hoja(p.fecha));
            h.escribir_texto(10, fila, p.movimiento);
            escribir_monto(h, 8, fila, p.monto);
        }
    }
    nueva_fila(h, fila);
    escribir_etiqueta(h, 4, fila, QStringLiteral("Totales"));
    escribir_monto(h, 5, fila, f.total, true);
    escribir_monto(h, 6, fila, f.retenciones, true);
    escribir_monto(h, 7, fila, f.notas, true);
    escribir_monto(h, 8, fila, f.pagado, true);
    escribir_monto(h, 9, fila, f.saldo, true);
    subrayar_totales(h, fila, 5, 9);
    bloquear_hoja_reporte(h);
}

// ---- Payments of a month ---------------------------------------------------------------

PagosDelMes pagos_del_mes(Conexion& c, const QDate& desde, const QDate& hasta) {
    std::map<QString, std::map<QString, ConceptoPago>> grupos;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT e.id_mov, p.nombre, e.beneficiario, e.concepto, r.descripcion, r.monto FROM enc_cxp e "
                            "INNER JOIN ren_cxp r ON r.id_mov = e.id_mov LEFT JOIN proveedor p ON p.codprov = e.codprov "
                            "WHERE e.fecha >= ? AND e.fecha < ? AND (e.status IS NULL OR e.status <> 'ANULADO') AND r.monto <> 0 "
                            "ORDER BY e.id_mov"),
             {desde, hasta.addDays(1)});
    std::map<std::pair<QString, QString>, int> ultimo;  // the last movement counted for each concept
    for (; !rs.eof(); rs.siguiente()) {
        QString proveedor = rs.texto(QStringLiteral("nombre")).trimmed();
        if (proveedor.isEmpty()) proveedor = rs.texto(QStringLiteral("beneficiario")).trimmed();
        QString concepto = rs.texto(QStringLiteral("descripcion")).trimmed();
        if (concepto.isEmpty()) concepto = rs.texto(QStringLiteral("concepto")).trimmed();
        ConceptoPago& k = grupos[proveedor][concepto];
        k.concepto = concepto;
        k.monto += rs.doble(QStringLiteral("monto"));
        const int id = rs.entero(QStringLiteral("id_mov"));
        int& u = ultimo[{proveedor, concepto}];
        if (u != id) {
            u = id;
            ++k.movimientos;
        }
    }
    PagosDelMes p;
    for (auto& [nombre, conceptos] : grupos) {
        PagosProveedor pp;
        pp.proveedor = nombre;
        for (auto& [_, k] : conceptos) {
            k.monto = redondear(k.monto, 2);
            pp.total += k.monto;
            pp.conceptos.push_back(k);
        }
        p.total += pp.total;
        p.proveedores.push_back(pp);
    }
    return p;
}

void escribir_pagos_del_mes(Hoja& h, const PagosDelMes& p, const QDate& desde, const QDate& hasta) {
    encabezado(h, QStringLiteral("Reporte de pagos en el Mes ") + periodo(desde, hasta), 3);
    escribir_titulos_tabla(h, 6, {{"Proveedor / Concepto", 60}, {"Pagos", 8}, {"Monto", 16}});
    int fila = 6;
    for (const PagosProveedor& pp : p.proveedores) {
        nueva_fila(h, fila);
        escribir_etiqueta(h, 1, fila, pp.proveedor.isEmpty() ? QStringLiteral("(Sin beneficiario)") : pp.proveedor);
        for (const ConceptoPago& k : pp.conceptos) {
            nueva_fila(h, fila);
            h.escribir_texto(1, fila, QStringLiteral("    ") + k.concepto);
            h.escribir_numero_entero(2, fila, k.movimientos);
            escribir_monto(h, 3, fila, k.monto);
        }
        nueva_fila(h, fila);
        escribir_etiqueta(h, 1, fila, QStringLiteral("Total ") + pp.proveedor);
        escribir_monto(h, 3, fila, pp.total, true);
        subrayar_totales(h, fila, 3, 3);
    }
    nueva_fila(h, fila);
    escribir_etiqueta(h, 1, fila, QStringLiteral("Total General"));
    escribir_monto(h, 3, fila, p.total, true);
    subrayar_totales(h, fila, 3, 3);
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
