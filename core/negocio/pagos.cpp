#include "core/negocio/pagos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <cmath>

namespace morvel {

double iva_retenible_compra(double tiva, double tiva_adi, double piva_adi, double biva_adi) {
    return piva_adi > 0 && biva_adi != 0 ? tiva : tiva + tiva_adi;
}

QString iva_retenible_compra_sql(const QString& alias, bool nulos_cero) {
    const QString tiva = nulos_cero ? QStringLiteral("COALESCE(%1tiva, 0)") : QStringLiteral("%1tiva");
    const QString tiva_adi = nulos_cero ? QStringLiteral("COALESCE(%1tiva_adi, 0)") : QStringLiteral("%1tiva_adi");
    return QStringLiteral("(%1 + (CASE WHEN %3piva_adi > 0 AND %3biva_adi <> 0 THEN 0 ELSE %2 END))")
        .arg(tiva.arg(alias), tiva_adi.arg(alias), alias);
}

namespace {

enum class Letra { Todas, Gravadas, Exentas };

double cargos_aduana(const QString& tipo, const QString& numero, const QString& proveedor, Letra letra) {
    double suma = 0;
    for (const GastoImportacion& g : traspaso().gastos_importacion) {
        if (g.tipo_doc != tipo || g.numero != numero || g.proveedor != proveedor) continue;
        const bool exento = g.tipo_iva == QLatin1String("E");
        if ((letra == Letra::Gravadas && exento) || (letra == Letra::Exentas && !exento)) continue;
        suma += g.monto;
    }
    return suma;
}

double retenciones_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT (total_islr * porc_ret_islr / 100 - ret_stndo) + (%1 * porc_ret_iva / 100) "
                            "FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?")
                 .arg(iva_retenible_compra_sql()),
             {tipo, numero, proveedor});
    return rs.eof() ? 0 : exigir_numero(rs.campo(0));
}

double notas_credito_compra_disponibles(const QString& tipo, const QString& numero, const QString& proveedor,
                                        const QDate& limite) {
    QString sql = consulta_notas_credito_compra(QString(), QStringLiteral("a.tipo_doca = ? AND a.numeroa = ? AND a.codprov = ?"));
    QVariantList valores{sesion().dialecto_verdadero, tipo, numero, proveedor};
    if (limite.isValid()) {
        sql += QStringLiteral(" AND a.fecha_declaracion < ?");
        valores << dia_siguiente(limite);
    }
    Recordset rs;
    rs.abrir(sql, valores);
    double suma = 0;
    for (; !rs.eof(); rs.siguiente()) {
        suma += exigir_numero(rs.campo(QStringLiteral("total"))) +
                std::fabs(exigir_numero(rs.campo(QStringLiteral("islr")))) +
                std::fabs(exigir_numero(rs.campo(QStringLiteral("iva")))) + rs.doble(QStringLiteral("devuelto"));
    }
    return suma;
}

}  // namespace

bool reabrir_compras_de_pago(int id_mov) {
    try {
        unidad_de_trabajo(conexion(), [&] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT DISTINCT tipo_doc, numero, codprov FROM ren_cxp WHERE id_mov = ? "
                                    "AND tipo_doc IS NOT NULL AND numero IS NOT NULL"),
                     {id_mov}, true);
            for (; !rs.eof(); rs.siguiente()) {
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const QString numero = rs.texto(QStringLiteral("numero"));
                const QVariant proveedor = rs.campo(QStringLiteral("codprov"));
                // every purchase the payment pays is reopened, whatever its other payments pay
                conexion().ejecutar(
                    QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE' WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                    {tipo, numero, proveedor});
            }
        });
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

double total_pagado_proveedor(const QString& tipo, const QString& numero, const QString& proveedor, const QDate& limite,
                              const QString& tipo_mov, int excluir_mov) {
    QString sql = QStringLiteral("SELECT SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                 "WHERE r.codprov = ?");
    QVariantList valores{proveedor};
    if (!tipo.isEmpty() && !numero.isEmpty()) {
        sql += QStringLiteral(" AND r.tipo_doc = ? AND r.numero = ?");
        valores << tipo << numero;
    }
    if (limite.isValid()) {
        sql += QStringLiteral(" AND e.fecha < ?");
        valores << dia_siguiente(limite);
    }
    if (tipo_mov != QLatin1String("(Todos)")) {
        sql += QStringLiteral(" AND e.tipo_mov = ?");
        valores << tipo_mov;
    }
    if (excluir_mov != 0) {
        sql += QStringLiteral(" AND e.id_mov <> ?");
        valores << excluir_mov;
    }
    return doble_consulta(sql, valores);
}

QHash<QString, double> totales_pagados_documentos_declarados(const QDate& desde, const QDate& hasta) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r "
                            "ON r.id_mov = e.id_mov INNER JOIN enccompra a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero "
                            "AND a.codprov = r.codprov WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                            "GROUP BY a.tipo_doc, a.numero, a.codprov"),
             {desde, dia_siguiente(hasta)});
    QHash<QString, double> totales;
    for (; !rs.eof(); rs.siguiente())
        totales.insert(a_texto(rs.campo(0)) + QLatin1Char(' ') + a_texto(rs.campo(1)) + QLatin1Char(' ') + a_texto(rs.campo(2)),
                       a_doble(rs.campo(3)));
    return totales;
}

double total_renglones_pago(int id_mov) {
    return doble_consulta(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {id_mov});
}

double calcular_deuda_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral(
                 "SELECT total * (CASE WHEN dolar > 0 THEN dolar ELSE 1 END) - ((total_islr * porc_ret_islr / 100 - ret_stndo) "
                 "+ (total_islr2 * porc_ret_islr2 / 100 - ret_stndo2) + (%1 * porc_ret_iva / 100)) "
                 "FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?")
                 .arg(iva_retenible_compra_sql()),
             {tipo, numero, proveedor});
    if (rs.eof()) return 0;
    const double deuda = exigir_numero(rs.campo(0));
    rs.cerrar();
    const double municipal = total_impuesto_municipal_documento(tipo, numero, {}, proveedor);
    const double igtf = consultar_igtf_documento(tipo, 0, numero, proveedor);
    return deuda - municipal + igtf;
}

double calcular_deuda_compra_actual() {
    const Traspaso& tr = traspaso();
    try {
        return calcular_deuda_compra(tr.documento_tipo, tr.documento_numero, tr.documento_proveedor);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double calcular_retenciones_compra_actual() {
    const Traspaso& tr = traspaso();
    try {
        return retenciones_compra(tr.documento_tipo, tr.documento_numero, tr.documento_proveedor);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double calcular_nota_credito_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral(
                 "SELECT a.total - ((a.total_islr * a.porc_ret_islr / 100) + (a.tiva * a.porc_ret_iva / 100) + a.ret_stndo) "
                 "FROM enccompra a INNER JOIN tipo_doc t ON a.tipo_doc = t.td_tipo "
                 "WHERE a.tipo_doca = ? AND a.numeroa = ? AND a.codprov = ? AND t.td_nc = ? AND (a.status IS NULL OR a.status <> 'ANULADO')"),
             {tipo, numero, proveedor, sesion().dialecto_verdadero});
    double suma = 0;
    for (; !rs.eof(); rs.siguiente()) suma += exigir_numero(rs.campo(0));
    return suma;
}

double calcular_nota_credito_compra_actual() {
    const Traspaso& tr = traspaso();
    try {
        return calcular_nota_credito_compra(tr.documento_tipo, tr.documento_numero, tr.documento_proveedor);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

QString consulta_notas_credito_compra(const QString& columnas, const QString& condicion) {
    return QStringLiteral("SELECT ") + columnas +
           QStringLiteral("a.total, a.total_islr * a.porc_ret_islr / 100 AS islr, a.tiva * a.porc_ret_iva / 100 AS iva, "
                          "(SELECT SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                          "WHERE e.tipo_dnc = a.tipo_doc AND e.nro_nc = a.numero) AS devuelto "
                          "FROM enccompra a INNER JOIN tipo_doc t ON a.tipo_doc = t.td_tipo WHERE t.td_nc = ? AND ") +
           condicion + QStringLiteral(" AND (a.status IS NULL OR a.status <> 'ANULADO')");
}

double sumar_notas_credito_compra(const QString& tipo, const QString& numero, const QString& proveedor,
                                  const QDate& limite) {
    try {
        return notas_credito_compra_disponibles(tipo, numero, proveedor, limite);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

QString fecha_ultimo_pago_documento_proveedor(const QString& proveedor, const QString& tipo, const QString& numero) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.fecha FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                "WHERE r.codprov = ? AND r.tipo_doc = ? AND r.numero = ? ORDER BY e.fecha DESC"),
                 {proveedor, tipo, numero});
        if (rs.eof()) return QStringLiteral("-");
        return fecha_dd_mm_aaaa(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString descripciones_renglones_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT desc_art FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
             {tipo, numero, proveedor});
    QString texto;
    bool primero = true;
    for (; !rs.eof(); rs.siguiente()) {
        if (!primero) texto += QStringLiteral(", ");
        texto += rs.texto(QStringLiteral("desc_art"));
        primero = false;
    }
    return texto.trimmed();
}

std::map<ClaveDocumentoCompra, QString> descripciones_renglones_compras(Conexion& c, const QString& documentos, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT k.tipo_doc, k.numero, k.codprov, r.desc_art FROM rencompra r INNER JOIN (") + documentos +
                 QStringLiteral(") k ON r.tipo_doc = k.tipo_doc AND r.numero = k.numero AND r.codprov = k.codprov "
                                "ORDER BY k.tipo_doc, k.numero, k.codprov, r.id_renglon"),
             valores);
    // each document's lines in the order of the one-document query (the order they were written)
    std::map<ClaveDocumentoCompra, std::pair<QString, bool>> textos;
    for (; !rs.eof(); rs.siguiente()) {
        auto& [texto, empezado] = textos[{a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2))}];
        if (empezado) texto += QStringLiteral(", ");
        texto += a_texto(rs.campo(3));
        empezado = true;
    }
    std::map<ClaveDocumentoCompra, QString> r;
    for (auto& [clave, t] : textos) r.emplace_hint(r.end(), clave, t.first.trimmed());
    return r;
}

double total_cargos_aduana_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    return cargos_aduana(tipo, numero, proveedor, Letra::Todas);
}

double total_cargos_aduana_gravados(const QString& tipo, const QString& numero, const QString& proveedor) {
    return cargos_aduana(tipo, numero, proveedor, Letra::Gravadas);
}

double total_cargos_aduana_exentos(const QString& tipo, const QString& numero, const QString& proveedor) {
    return cargos_aduana(tipo, numero, proveedor, Letra::Exentas);
}

}  // namespace morvel
