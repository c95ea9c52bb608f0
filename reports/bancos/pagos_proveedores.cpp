#include "reports/bancos/pagos_proveedores.h"

#include "config/esquema_monedas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "reports/hoja_tabla.h"

#include <QColor>
#include <QHash>

#include <stdexcept>

namespace morvel {

namespace {

struct Filtro {
    QString sql;
    QVariantList valores;
};

Filtro fechas(const QString& columna, const OpcionesPagosProveedores& o) {
    Filtro f{QStringLiteral(" WHERE 1 = 1"), {}};
    if (o.desde) {
        f.sql += QStringLiteral(" AND %1 >= ?").arg(columna);
        f.valores << *o.desde;
    }
    if (o.hasta) {
        f.sql += QStringLiteral(" AND %1 < ?").arg(columna);
        f.valores << o.hasta->addDays(1);
    }
    return f;
}

}  // namespace

std::vector<TotalPagosProveedor> generar_pagos_proveedores(Conexion& c, Hoja& h, const OpcionesPagosProveedores& o) {
    dimensionar_hoja_reporte(h, 5, 6);
    preparar_encabezado_reporte(h, QStringLiteral("Pagos a proveedores"), 6, true, 1, 1, 2, 3, false, 2);
    h.set_filas_fijas(5);
    const Filtro pagos = fechas(QStringLiteral("e.fecha"), o);
    const Filtro compras = fechas(QStringLiteral("a.fecha_declaracion"), o);
    std::vector<TotalPagosProveedor> proveedores;
    {
        QString sql;
        QVariantList v;
        if (o.compras) {
            sql = QStringLiteral("SELECT DISTINCT a.codprov, p.nombre AS razonsocial FROM enccompra a INNER JOIN proveedor p "
                                 "ON p.codprov = a.codprov") +
                  compras.sql;
            v = compras.valores;
            if (!o.codprov.isEmpty()) {
                sql += QStringLiteral(" AND a.codprov = ?");
                v << o.codprov;
            }
            sql += QStringLiteral(" UNION ");
        }
        sql += QStringLiteral("SELECT DISTINCT e.codprov, p.nombre AS razonsocial FROM enc_cxp e INNER JOIN proveedor p "
                              "ON p.codprov = e.codprov") +
               pagos.sql;
        v += pagos.valores;
        if (!o.codprov.isEmpty()) {
            sql += QStringLiteral(" AND e.codprov = ?");
            v << o.codprov;
        }
        sql += QStringLiteral(" ORDER BY 2, 1");
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente())
            proveedores.push_back({rs.texto(QStringLiteral("codprov")), rs.texto(QStringLiteral("razonsocial"))});
    }
    QHash<QDate, double> valores;  // the currency's value of each day met
    auto valor_del_dia = [&](const QDate& dia) {
        const auto it = valores.constFind(dia);
        if (it != valores.constEnd()) return *it;
        // a day without a value, or with a value of zero, cannot divide the row's total
        const QVariant v = monedas::fValorMoneda(c, o.moneda, dia);
        if (v.isNull()) throw std::runtime_error(texto_uso_no_valido_null().toStdString());
        const double x = v.toDouble();
        if (x == 0) throw std::runtime_error(texto_division_por_cero().toStdString());
        valores.insert(dia, x);
        return x;
    };
    for (TotalPagosProveedor& p : proveedores) {
        agregar_fila_hoja(h);
        escribir_celda_texto(h, 1, h.filas(), p.codprov + QLatin1Char(' ') + p.nombre, true, 12, true, false, false, false);
        agregar_fila_hoja(h);
        const int ft = h.filas();
        const QString titulos[] = {QStringLiteral("Fecha"),     QStringLiteral("Concepto"),           QStringLiteral("Movimiento"),
                                   QStringLiteral("Total Bs."), QStringLiteral("Total ") + o.simbolo, QStringLiteral("Tasa")};
        const double anchos[] = {10, 45, 14, 14, 14, 10};
        for (int col = 1; col <= 6; ++col) {
            h.escribir_texto(col, ft, titulos[col - 1]);
            h.set_ancho_columna(col, anchos[col - 1]);
            h.modificar_estilo(col, ft, [col](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = QColor(227, 227, 227);
                if (col >= 4) e.alineacion_h = AlineacionH::Derecha;
            });
        }
        // Every payment line is listed, also two lines alike in every column (UNION ALL).
        QString sql;
        QVariantList v;
        if (o.compras) {
            // a credit note lowers the purchases whatever its stored sign; an annulled one counts nothing
            sql = QStringLiteral("SELECT %1 AS total, a.fecha_declaracion AS fecha, ")
                      .arg(cifra_con_signo_sql(QStringLiteral("a.total"), QStringLiteral("t.td_nc"))) +
                  QStringLiteral("'Compras ' AS banco_egr, a.tipo_doc AS tipo_mov, a.numero AS nro_mov, a.comentarios AS concepto "
                                 "FROM proveedor p INNER JOIN enccompra a ON a.codprov = p.codprov LEFT JOIN tipo_doc t "
                                 "ON t.td_tipo = a.tipo_doc") +
                  compras.sql + QStringLiteral(" AND a.codprov = ? AND (a.status IS NULL OR a.status <> 'ANULADO') UNION ALL ");
            v = compras.valores;
            v << p.codprov;
        }
        sql += QStringLiteral("SELECT -1 * r.monto AS total, e.fecha AS fecha, b.descripcion AS banco_egr, e.tipo_mov AS tipo_mov, "
                              "e.nro_mov AS nro_mov, e.concepto AS concepto FROM enc_cxp e "
                              "INNER JOIN ren_cxp r ON r.id_mov = e.id_mov INNER JOIN proveedor p ON p.codprov = e.codprov "
                              "INNER JOIN cuentas_bancarias b ON b.codigo = e.banco") +
               pagos.sql + QStringLiteral(" AND e.codprov = ? AND r.monto <> 0 ORDER BY 2");
        v += pagos.valores;
        v << p.codprov;
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const QDate dia = rs.fecha(QStringLiteral("fecha"));
            const double total = rs.doble(QStringLiteral("total"));
            const double valor = valor_del_dia(dia);
            QString concepto = rs.texto(QStringLiteral("concepto"));
            if (concepto.trimmed().isEmpty()) concepto = rs.texto(QStringLiteral("banco_egr"));
            agregar_fila_hoja(h);
            const int f = h.filas();
            h.escribir_fecha(1, f, dia);
            escribir_celda_texto(h, 2, f, concepto.left(2000), false, 9, true, true, false, false);
            h.set_alto_fila_necesario(f, 4);  // the concept's lines and some air
            h.escribir_texto(3, f, rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov")));
            escribir_monto(h, 4, f, total);
            escribir_monto(h, 5, f, total / valor);
            escribir_monto(h, 6, f, valor);
            p.total += total;
            p.total_moneda += total / valor;
            ++p.movimientos;
        }
        agregar_fila_hoja(h);
        escribir_texto_negrita(h, 3, h.filas(), QStringLiteral("Total Proveedor:"));
        escribir_monto(h, 4, h.filas(), p.total, true);
        escribir_monto(h, 5, h.filas(), p.total_moneda, true);
        agregar_fila_hoja(h);
    }
    bloquear_hoja_reporte(h);
    return proveedores;
}

}  // namespace morvel
