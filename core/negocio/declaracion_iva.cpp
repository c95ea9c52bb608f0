#include "core/negocio/declaracion_iva.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/db/procedimientos.h"

namespace morvel {

namespace {

// The sum behind total_iva_declaracion_mes; `como_libro` counts each document as the books do.
double total_iva_mes(int libro, const QDate& desde, bool con_iva, const QVariant& hasta, const QString& clase, bool como_libro)
{
    const bool ventas = libro != 0;
    const QString tabla = ventas ? QStringLiteral("encventa") : QStringLiteral("enccompra");
    const QString columna = QStringLiteral("e.") + (!con_iva ? QStringLiteral("fecha_iva")
                                                    : ventas ? QStringLiteral("fecha_emision")
                                                             : QStringLiteral("fecha_declaracion"));
    QString donde = QStringLiteral(" WHERE t.td_fiscal = ") + QString::number(sesion().dialecto_verdadero);
    QVariantList valores;
    const QDate fin = a_fecha(hasta);
    if (hasta.isNull() || !fin.isValid()) {
        donde += QStringLiteral(" AND YEAR(%1) = ? AND MONTH(%1) = ?").arg(columna);
        valores << desde.year() << desde.month();
    } else {
        // Both days whole: a stored time of day on the last day still counts.
        donde += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(columna);
        valores << desde << fin.addDays(1);
    }
    // The second reduced rate is the one valid at the end of the period (its start for a month).
    const QDate fecha_d = fin.isValid() ? fin : desde;

    QString monto = QStringLiteral("e.tiva");
    if (ventas) {
        // A sale's parts at the additional and the reduced rate are their own classes: the general
        // class takes the rest of each document, a reduced class its reduced part.
        if (clase == QLatin1String("A")) {
            monto = QStringLiteral("(e.tiva - COALESCE(e.tiva_adi, 0) - COALESCE(e.tiva_red, 0))");
        } else if (clase == QLatin1String("B")) {
            const double r = porcentaje_iva_vigente(QStringLiteral("B"), desde);
            monto = QStringLiteral("e.tiva_red");
            donde += QStringLiteral(" AND e.tiva_red <> 0 AND e.piva_red IN (?, ?, ?)");
            valores << r << r - 3 << r - 5;
        } else if (clase == QLatin1String("C")) {
            monto = QStringLiteral("e.tiva_adi");
            donde += QStringLiteral(" AND e.tiva_adi <> 0 AND e.piva_adi = ?");
            valores << porcentaje_iva_vigente(QStringLiteral("C"), desde);
        } else if (clase == QLatin1String("D")) {
            monto = QStringLiteral("e.tiva_red");
            donde += QStringLiteral(" AND e.tiva_red <> 0 AND e.piva_red = ?");
            valores << porcentaje_iva_vigente(QStringLiteral("D"), fecha_d);
        }
    } else {
        if (clase == QLatin1String("A")) {
            monto = QStringLiteral("(e.tiva - e.tiva_red - e.tiva_adi)");
        } else if (clase == QLatin1String("B") || clase == QLatin1String("D")) {
            monto = QStringLiteral("e.tiva_red");
            donde += QStringLiteral(" AND e.tiva_red <> 0 AND e.piva_red = ?");
            valores << (clase == QLatin1String("B") ? porcentaje_iva_vigente(QStringLiteral("B"), desde) : porcentaje_iva_vigente(QStringLiteral("D"), fecha_d));
        } else if (clase == QLatin1String("C")) {
            monto = QStringLiteral("e.tiva_adi");
            donde += QStringLiteral(" AND e.tiva_adi <> 0 AND e.piva_adi = ?");
            valores << porcentaje_iva_vigente(QStringLiteral("C"), desde);
        }
    }
    const QString porcentaje = QStringLiteral("e.porc_ret_iva");
    if (como_libro) {
        // As the books count it: a credit note lowers the sum, an annulled document adds nothing.
        if (clase == QLatin1String("A")) monto = QStringLiteral("(e.tiva - COALESCE(e.tiva_red, 0) - COALESCE(e.tiva_adi, 0))");
        monto = cifra_contada_sql(monto, QStringLiteral("e.status"), QStringLiteral("t.td_nc"));
    }
    // The sums at the decimals the server gives them: the IVA at its columns' (two for the
    // additional part alone, five otherwise), the withholding (over 100) at nine.
    const Conexion& cx = conexion();
    const int decimales = clase == QLatin1String("C") ? 2 : 5;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 AS retenido, %2 AS iva FROM %3 e "
                            "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc")
                     .arg(columna_a_decimales_sql(cx, QStringLiteral("SUM(%1 * %2 / 100)").arg(monto, porcentaje), 9),
                          columna_a_decimales_sql(cx, QStringLiteral("SUM(%1)").arg(monto), decimales), tabla) +
                 donde,
             valores);
    if (rs.eof())
        return 0;
    return rs.doble(con_iva ? QStringLiteral("iva") : QStringLiteral("retenido"));
}

}  // namespace

double total_iva_declaracion_mes(int libro, const QDate& desde, bool con_iva, const QVariant& hasta, const QString& clase)
{
    return total_iva_mes(libro, desde, con_iva, hasta, clase, false);
}

double total_retenido_libro_mes(int libro, const QDate& desde, const QVariant& hasta, const QString& clase)
{
    return total_iva_mes(libro, desde, false, hasta, clase, true);
}

double excedente_iva_mes(const QDate& fecha)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT exced FROM consolidado WHERE YEAR(fecha) = ? AND MONTH(fecha) = ?"),
             {fecha.year(), fecha.month()});
    return rs.eof() ? 0 : rs.doble(QStringLiteral("exced"));
}

QString verificar_comprobante_retencion_repetido(const QString& codprov, const QString& comprobante, int tipo)
{
    const QString columna = tipo == 1 ? QStringLiteral("nro_comp_iva") : QStringLiteral("nro_comp_islr");
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, fecha_emision, codprov FROM enccompra WHERE codprov <> ? AND %1 = ?")
                 .arg(columna),
             {codprov, comprobante});
    if (rs.eof())
        return {};
    const QString fin = QStringLiteral("\r\n");
    return QStringLiteral("Por favor verificar") + fin + QStringLiteral("Documento ") + rs.texto(QStringLiteral("tipo_doc")) +
           QLatin1Char(' ') + rs.texto(QStringLiteral("numero")) + fin + QStringLiteral("Fecha Emisión ") +
           rs.fecha(QStringLiteral("fecha_emision")).toString(QStringLiteral("dd/MM/yyyy")) + fin +
           QStringLiteral("Proveedor ") + rs.texto(QStringLiteral("codprov")) + fin +
           QStringLiteral("Tiene el mismo número de comprobante de ") +
           (tipo == 1 ? QStringLiteral("IVA") : QStringLiteral("ISLR")) + fin;
}

double sustraendo_concepto_retencion(int concepto, int tipo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ret_stndo FROM %1 WHERE ret_id = ?")
                 .arg(tipo == 1 ? QStringLiteral("ret_islr") : QStringLiteral("ret_iva")),
             {concepto});
    return rs.eof() ? 0 : rs.doble(QStringLiteral("ret_stndo"));
}

int contar_ventas_retencion_cliente(const QString& tipo, const QString& codigo)
{
    return sp_esConsolidado(conexion(), tipo, codigo);
}

int iva_variable_venta()
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT var_iva FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                 {traspaso().documento_tipo, traspaso().documento_numero});
        return rs.eof() ? 0 : rs.entero(QStringLiteral("var_iva"));
    } catch (const ErrorBD&) {
        return 0;
    }
}

int iva_variable_compra()
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT var_iva FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                 {traspaso().documento_tipo, traspaso().documento_numero, traspaso().documento_proveedor});
        return rs.eof() ? 0 : rs.entero(QStringLiteral("var_iva"));
    } catch (const ErrorBD&) {
        return 0;
    }
}

}  // namespace morvel
