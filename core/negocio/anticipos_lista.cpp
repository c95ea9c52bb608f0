#include "core/negocio/anticipos_lista.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"

#include <algorithm>

namespace morvel {

std::vector<RenglonAnticipo> listar_anticipos(bool cliente, const QString& parte, bool incluir_relaciones)
{
    const int verdadero = sesion().dialecto_verdadero;
    QString sql;
    QVariantList v;
    if (cliente) {
        const QString tipo = parte.left(1);
        const QString codigo = parte.mid(2).trimmed();
        sql = QStringLiteral(
            "SELECT e.fecha AS fecha, e.banco AS banco, MAX(r.descripcion) AS descripcion, SUM(r.monto) AS total, "
            "'' AS tipo_mov, '' AS nro_mov, e.id_mov AS id_mov, 'Egresos' AS modulo "
            "FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
            "INNER JOIN cuentas_bancarias cb ON cb.codigo = e.banco "
            "WHERE e.tipo = ? AND e.codcli = ? AND cb.caja = ? AND e.mig = 0 "
            "GROUP BY e.fecha, e.banco_ing, e.tipo_mov, e.nro_mov, e.banco, e.f_conciliacion, e.usuario, e.concepto, e.id_mov "
            "UNION ALL "
            "SELECT e.fecha, e.banco, r.descripcion, -r.monto, '', '', e.id_mov, 'Ingresos' "
            "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
            "INNER JOIN cuentas_bancarias cb ON cb.codigo = e.banco "
            "WHERE e.tipo = ? AND e.codcli = ? AND cb.caja = ? AND e.mig = 0 AND r.monto <> 0 AND e.id_rel IS NULL "
            "ORDER BY fecha");
        v = {tipo, codigo, verdadero, tipo, codigo, verdadero};
    } else {
        sql = QStringLiteral(
            "SELECT e.fecha AS fecha, e.banco AS banco, MAX(r.descripcion) AS descripcion, SUM(r.monto) AS total, "
            "e.tipo_mov AS tipo_mov, e.nro_mov AS nro_mov, MAX(e.id_mov) AS id_mov, 'Ingresos' AS modulo "
            "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
            "INNER JOIN cuentas_bancarias cb ON cb.codigo = e.banco "
            "WHERE e.codprov = ? AND cb.caja = ? "
            "GROUP BY e.fecha, e.banco_egr, e.tipo_mov, e.nro_mov, e.banco, e.f_conciliacion, e.usuario, e.concepto "
            "UNION ALL "
            "SELECT e.fecha, e.banco, r.descripcion, -r.monto, e.tipo_mov, e.nro_mov, e.id_mov, 'Egresos' "
            "FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
            "INNER JOIN cuentas_bancarias cb ON cb.codigo = e.banco "
            "WHERE e.codprov = ? AND cb.caja = ? AND r.monto <> 0") +
              (incluir_relaciones ? QString() : QStringLiteral(" AND e.id_rel IS NULL")) + QStringLiteral(" ORDER BY fecha");
        v = {parte, verdadero, parte, verdadero};
    }
    std::vector<RenglonAnticipo> filas;
    Recordset rs;
    rs.abrir(sql, v);
    double saldo = 0;
    for (; !rs.eof(); rs.siguiente()) {
        RenglonAnticipo f;
        f.fecha = rs.campo(QStringLiteral("fecha")).toDate();
        f.descripcion = rs.texto(QStringLiteral("descripcion"));
        if (!cliente)
            f.descripcion += QStringLiteral(" ") + rs.texto(QStringLiteral("tipo_mov")) + QStringLiteral(" ") +
                             rs.texto(QStringLiteral("nro_mov"));
        f.caja = rs.texto(QStringLiteral("banco"));
        f.monto = rs.doble(QStringLiteral("total"));
        f.modulo = rs.texto(QStringLiteral("modulo"));
        f.id_mov = rs.entero(QStringLiteral("id_mov"));
        saldo += f.monto;
        f.saldo = saldo;
        filas.push_back(f);
    }
    return filas;
}

std::vector<NotaCreditoAnticipo> notas_credito_anticipo(bool cliente, const QString& parte)
{
    const int verdadero = sesion().dialecto_verdadero;
    QString sql;
    QVariantList v;
    if (cliente) {
        sql = QStringLiteral(
            "SELECT m.id_mov AS id_mov, n.tipo_doc AS tipo_doc, n.numero AS numero, n.tipo_doca AS tipo_doca, "
            "n.numeroa AS numeroa, n.fecha_emision AS fecha_emision, n.total AS total "
            "FROM encventa n INNER JOIN tipo_doc t ON t.td_tipo = n.tipo_doc "
            "LEFT JOIN enc_cxp m ON m.tipo_dnc = n.tipo_doc AND m.nro_nc = n.numero "
            "WHERE t.td_fiscal = ? AND t.td_nc = ? AND n.status <> 'ANULADO' AND n.tipo = ? AND n.codcli = ? "
            "ORDER BY n.fecha_emision DESC");
        v = {verdadero, verdadero, parte.left(1), parte.mid(2).trimmed()};
    } else {
        // a purchase note is named by its type, number and supplier: another supplier's note of the
        // same number is not this one
        sql = QStringLiteral(
            "SELECT m.id_mov AS id_mov, n.tipo_doc AS tipo_doc, n.numero AS numero, n.tipo_doca AS tipo_doca, "
            "n.numeroa AS numeroa, n.fecha_emision AS fecha_emision, n.total AS total "
            "FROM enccompra n INNER JOIN tipo_doc t ON t.td_tipo = n.tipo_doc "
            "LEFT JOIN enc_cxc m ON m.tipo_dnc = n.tipo_doc AND m.nro_nc = n.numero AND m.codprov = n.codprov "
            "WHERE t.td_fiscal = ? AND t.td_nc = ? AND n.status <> 'ANULADO' AND n.codprov = ? "
            "ORDER BY n.fecha_emision DESC");
        v = {verdadero, verdadero, parte};
    }
    std::vector<NotaCreditoAnticipo> notas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        NotaCreditoAnticipo n;
        n.id_mov = rs.nulo(QStringLiteral("id_mov")) ? 0 : rs.entero(QStringLiteral("id_mov"));
        n.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        n.numero = rs.texto(QStringLiteral("numero"));
        n.aplicado_a = rs.texto(QStringLiteral("tipo_doca")) + QStringLiteral(" ") + rs.texto(QStringLiteral("numeroa"));
        n.fecha = rs.campo(QStringLiteral("fecha_emision")).toDate();
        n.total = rs.doble(QStringLiteral("total"));
        notas.push_back(n);
    }
    return notas;
}

}  // namespace morvel
