#include "core/db/suma_columna.h"
#include "core/negocio/bancos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>

namespace morvel {

namespace {

// Sum of the lines of the income (cxc) or egress (cxp) movements of the account under a condition.
double suma_movimientos(const QString& lado, const QString& cuenta, const QString& condicion, const QVariantList& valores) {
    QVariantList v{cuenta};
    v += valores;
    return doble_consulta(QStringLiteral("SELECT SUM(r.monto) FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov "
                                         "WHERE e.banco = ? AND %2")
                              .arg(lado, condicion),
                          v);
}

double neto(const QString& cuenta, const QString& condicion, const QVariantList& valores) {
    return suma_movimientos(QStringLiteral("cxc"), cuenta, condicion, valores) -
           suma_movimientos(QStringLiteral("cxp"), cuenta, condicion, valores);
}

}  // namespace

double saldo_banco_a_fecha(const QString& cuenta, const QDate& fecha) {
    return neto(cuenta, QStringLiteral("e.fecha < ?"), {dia_siguiente(fecha)});
}

double saldo_conciliado_banco(const QString& cuenta, const QDate& fecha) {
    return neto(cuenta, QStringLiteral("e.f_conciliacion < ?"), {dia_siguiente(fecha)});
}

double neto_conciliado_banco_mes(const QString& cuenta, const QDate& fecha) {
    const QDate inicio(fecha.year(), fecha.month(), 1);
    return neto(cuenta, QStringLiteral("e.fecha >= ? AND e.fecha < ? AND e.f_conciliacion IS NOT NULL"),
                {inicio, inicio.addMonths(1)});
}

double transito_no_conciliado_banco(const QString& cuenta, quint8 clase, const QDate& fecha) {
    const QString condicion = QStringLiteral("e.fecha < ? AND (e.f_conciliacion IS NULL OR e.f_conciliacion >= ?)");
    const QVariantList valores{dia_siguiente(fecha), dia_siguiente(fecha)};
    if (clase == 1) return suma_movimientos(QStringLiteral("cxc"), cuenta, condicion, valores);
    return -suma_movimientos(QStringLiteral("cxp"), cuenta, condicion, valores);
}

double saldo_estado_cuenta_banco(const QDate& fecha) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT monto FROM cuentas_bancarias_edo_cta WHERE banco = ? AND fecha >= ? AND fecha < ?"),
                 {traspaso().banco_cuenta, fecha, dia_siguiente(fecha)});
        return rs.eof() ? 0 : exigir_numero(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double saldo_cuentas_banco_caja(const QDate& fecha, quint8 hasta, const QString& cuenta, int moneda) {
    QString importe = QStringLiteral("r.das_debe - r.das_haber");
    QString desde = QStringLiteral("FROM ren_asiento r INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi "
                                   "INNER JOIN enc_asiento a ON a.as_id = r.das_id");
    QVariantList valores;
    if (moneda > 0) {
        importe = monto_por_tasa_sql(QStringLiteral("r.das_debe")) + QStringLiteral(" - ") + monto_por_tasa_sql(QStringLiteral("r.das_haber"));
        desde += QStringLiteral(" INNER JOIN multimonedas m ON m.modulo = 'Contabilidad' AND m.id_mov = a.as_id AND m.mm_con = ?");
        valores << moneda;
    }
    QString sql = QStringLiteral("SELECT SUM(%1) %2 WHERE p.banco_caja = ? AND a.as_fecha < ?").arg(importe, desde);
    valores << sesion().dialecto_verdadero << (hasta == 0 ? fecha : dia_siguiente(fecha));
    if (!cuenta.isEmpty()) {
        sql += QStringLiteral(" AND r.das_cc_banco = ?");
        valores << cuenta;
    }
    // (unconverted, the lines' sum at their five decimals as the server hands it; converted ones
    // are plain doubles on both back ends)
    const QVariant suma = valor_consulta(sql, valores);
    return moneda > 0 ? a_doble(suma) : suma_de_columna(suma);
}

QString nombre_beneficiario(int id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT benef_descrip FROM beneficiarios WHERE benef_id = ?"), {id});
    return rs.eof() ? QString() : exigir_texto(rs.campo(0));
}

QString buscar_nombre_banco(int id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion FROM bancos WHERE id_banco = ?"), {id});
    return rs.eof() ? QString() : exigir_texto(rs.campo(0));
}

QString descripcion_cuenta_bancaria(const QString& cuenta) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion FROM cuentas_bancarias WHERE codigo = ?"), {cuenta});
    return rs.eof() ? QString() : exigir_texto(rs.campo(0));
}

QString buscar_datos_cuenta_bancaria(const QString& cuenta, bool cual) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id_banco, cc_banco FROM cuentas_bancarias WHERE codigo = ?"), {cuenta});
    if (rs.eof()) return {};
    return rs.texto(cual ? QStringLiteral("id_banco") : QStringLiteral("cc_banco"));
}

void cargar_combos_bancos(QComboBox* nombres, QComboBox* ids, quint8 clase, bool con_todos) {
    try {
        Recordset rs;
        rs.abrir(clase == 0 ? QStringLiteral("SELECT id_banco,descripcion as nombre From bancos")
                            : QStringLiteral("SELECT codigo as id_banco,descripcion as nombre From cuentas_bancarias"),
                 {}, true);
        nombres->clear();
        ids->clear();
        nombres->addItem(con_todos ? QStringLiteral("(Todos)") : QString());
        ids->addItem(con_todos ? QStringLiteral("0") : QString());
        for (; !rs.eof(); rs.siguiente()) {
            nombres->addItem(exigir_texto(rs.campo(QStringLiteral("nombre"))));
            ids->addItem(exigir_texto(rs.campo(QStringLiteral("id_banco"))));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // nothing chosen (a combo selects the first item it is given by itself)
    nombres->setCurrentIndex(-1);
    ids->setCurrentIndex(-1);
}

}  // namespace morvel
