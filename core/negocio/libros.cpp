#include "core/negocio/libros.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {

const QString kCompras = QStringLiteral("FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov "
                                        "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                        "WHERE c.td_fiscal = ? AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ?");

// An amount of the document `a` (type `c`) as the books' sums count it: nothing when annulled,
// lowering the sum when a credit note.
QString contada(const QString& columna) {
    return cifra_contada_sql(QStringLiteral("COALESCE(%1, 0)").arg(columna), QStringLiteral("a.status"),
                             QStringLiteral("c.td_nc"));
}

}  // namespace

quint8 existen_comprobantes_iva() {
    Recordset rs;
    rs.abrir(primera_fila(QStringLiteral("nro_comp_iva FROM enccompra WHERE nro_comp_iva <> ''")));
    return rs.eof() ? 0 : 1;
}

double total_libro_compras_periodo(const QString& agregado, const QString& condicion, const QDate& desde,
                                   const QDate& hasta, const QVariantList& valores) {
    QVariantList v{sesion().dialecto_verdadero, desde, dia_siguiente(hasta)};
    v += valores;
    return doble_consulta(QStringLiteral("SELECT %1 AS IVA ").arg(columna_a_decimales_sql(conexion(), agregado, 5)) + kCompras +
                              QLatin1Char(' ') + condicion,
                          v);
}

double factor_prorrateo_ventas(const QDate& desde, const QDate& hasta, const QString& condicion, const QVariantList& valores) {
    QVariantList v{sesion().dialecto_verdadero, desde, dia_siguiente(hasta)};
    v += valores;
    // The sums of five-decimal amounts at five decimals and their quotient at the nine the server
    // gives it.
    const Conexion& cx = conexion();
    const auto suma = [&](const QString& e) { return columna_a_decimales_sql(cx, QStringLiteral("SUM(") + e + QLatin1Char(')'), 5); };
    const QString gravadas = contada(QStringLiteral("a.subtotal"));
    const QVariant f = valor_consulta(
        QStringLiteral("SELECT %1 FROM encventa a "
                       "INNER JOIN clientes b ON b.codigo = a.codcli AND b.tipo = a.tipo "
                       "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                       "WHERE c.td_ne = 0 AND c.td_fiscal = ? AND a.fecha_emision >= ? AND a.fecha_emision < ? ")
                .arg(columna_a_decimales_sql(
                    cx, suma(gravadas) + QStringLiteral(" * 1.0 / ") + suma(contada(QStringLiteral("a.texcenta")) + QStringLiteral(" + ") + gravadas),
                    9)) +
            condicion,
        v);
    return f.isNull() ? 1 : a_doble(f);
}

double total_libro_compras_por_concepto(const QDate& desde, const QDate& hasta, quint8 clase) {
    if (clase > 5) return 0;
    const QString sumas[] = {contada(QStringLiteral("a.subtotal")) + QStringLiteral(" - ") + contada(QStringLiteral("a.total_excento")),
                             contada(QStringLiteral("a.tiva")), contada(QStringLiteral("a.tiva")),
                             contada(QStringLiteral("a.biva_red")), contada(QStringLiteral("a.tiva_red")),
                             contada(QStringLiteral("a.total_excento"))};
    QVariantList v{sesion().dialecto_verdadero, desde, dia_siguiente(hasta)};
    QString condicion;
    if (clase == 5) {
        condicion = QStringLiteral(" AND a.cod_expor IS NOT NULL AND a.cod_expor <> ''");
    } else {
        condicion = QStringLiteral(" AND a.ncre = ? AND (a.cod_expor IS NULL OR a.cod_expor = '')");
        v << sesion().dialecto_verdadero;
    }
    // at the five decimals of the amounts, as the server hands the sum
    return doble_consulta(QStringLiteral("SELECT %1 AS total_no_sujetas ")
                                  .arg(columna_a_decimales_sql(conexion(), QStringLiteral("SUM(") + sumas[clase] + QLatin1Char(')'), 5)) +
                              kCompras +
                              condicion,
                          v);
}

double total_impuesto_municipal_actividad(const QDate& desde, const QDate& hasta) {
    try {
        // (summed as the documents' own look-ups sum it)
        return doble_consulta(QStringLiteral("SELECT ") + suma_impuesto_municipal_sql(conexion()) +
                                  QStringLiteral(" FROM imp_mun WHERE imp_codprov IS NULL AND imp_lae = ? AND imp_fecha >= ? AND imp_fecha < ?"),
                              {sesion().dialecto_verdadero, desde, dia_siguiente(hasta)});
    } catch (const ErrorBD&) {
        return 0;
    }
}

}  // namespace morvel
