#include "taxes/resumen_igtf.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"

namespace morvel {

ResumenIgtf leer_resumen_igtf(Conexion& c, bool ventas, const QDate& desde, const QDate& hasta) {
    // The period's charges lead the join (MariaDB by STRAIGHT_JOIN): with stale statistics its
    // planner may otherwise start from the partners and join every charge to each of them.
    const QString unir = c.es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN");
    QString sql = QStringLiteral(
        "SELECT e.fecha_emision, e.tipo_doc, e.numero, e.numcontrol, e.tipo, e.codcli, %1 AS razonsocial, e.total, e.status, "
        "i.descripcion AS desc_igtf, f.fi_porc, f.fi_monto, f.fi_adic FROM factura_igtf f %6 %2 ON %3 %6 %4 ON %5 "
        "INNER JOIN igtf i ON i.id = f.fi_igtf "
        "WHERE f.fi_fecha >= ? AND f.fi_fecha < ? AND f.fi_adic > 0");
    if (ventas)
        sql = sql.arg(QStringLiteral("p.razonsocial"), QStringLiteral("encventa e"),
                      QStringLiteral("f.fi_td = e.tipo_doc AND f.fi_nro = e.numero"), QStringLiteral("clientes p"),
                      QStringLiteral("p.tipo = e.tipo AND p.codigo = e.codcli"), unir);
    else
        sql = sql.arg(QStringLiteral("p.nombre"), QStringLiteral("enccompra e"),
                      QStringLiteral("f.fi_td = e.tipo_doc AND f.fi_doc = e.numero AND f.fi_cpr = e.codprov"),
                      QStringLiteral("proveedor p"), QStringLiteral("p.codprov = e.codprov"), unir);
    sql += QStringLiteral(" ORDER BY f.fi_fecha, f.fi_id");
    ResumenIgtf r;
    Recordset rs;
    rs.abrir(c, sql, {desde, hasta.addDays(1)});
    for (; !rs.eof(); rs.siguiente()) {
        FilaResumenIgtf x;
        x.fecha_emision = rs.fecha(QStringLiteral("fecha_emision"));
        x.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        x.numero = rs.texto(QStringLiteral("numero"));
        x.numcontrol = rs.texto(QStringLiteral("numcontrol"));
        x.tipo = rs.texto(QStringLiteral("tipo"));
        x.codcli = rs.texto(QStringLiteral("codcli"));
        x.razonsocial = rs.texto(QStringLiteral("razonsocial"));
        x.total = rs.doble(QStringLiteral("total"));
        x.desc_igtf = rs.texto(QStringLiteral("desc_igtf"));
        x.fi_porc = rs.doble(QStringLiteral("fi_porc"));
        x.fi_monto = rs.doble(QStringLiteral("fi_monto"));
        x.anulado = documento_anulado(rs.texto(QStringLiteral("status")));
        // the charge as it counts: 0 for an annulled document, so the column adds up to the total
        x.fi_adic = cifra_contada(rs.doble(QStringLiteral("fi_adic")), x.anulado, false);
        r.total_adicional += x.fi_adic;
        r.filas.push_back(std::move(x));
    }
    return r;
}

void preparar_liquidacion_igtf(double total_adicional, const QDate& hasta) {
    auto& lineas = contexto_menu().retenciones_documento;
    lineas.clear();
    lineas.push_back(QVariantMap{{QStringLiteral("cuenta"), empresa().empresa_cc_vigtf},
                                 {QStringLiteral("descripcion"),
                                  QStringLiteral("Pago de IGTF de Ventas al ") + hasta.toString(QStringLiteral("dd/MM/yyyy"))},
                                 {QStringLiteral("monto"), total_adicional}});
    lineas.push_back(QVariantMap{});
}

}  // namespace morvel
