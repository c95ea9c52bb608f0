#include "production/costing/reajuste_contable.h"

#include "accounting/diario.h"
#include "core/db/suma_columna.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QHash>

#include <cmath>
#include <optional>

namespace morvel {

double saldo_cuenta_periodo(const QString& cuenta, const QDate& desde, const QDate& hasta) {
    const double debe = total_debe_cuenta_periodo(cuenta, true, desde, hasta, true, 0, QString(), 0, QStringLiteral("*1"));
    const double haber = total_haber_cuenta_periodo(cuenta, true, desde, hasta, true, 0, QString(), 0, QStringLiteral("*1"));
    return debe - haber;
}

namespace {

// Each account's debits and credits of the period as saldo_cuenta_periodo counts them, in one read.
std::vector<TotalesCuentaPeriodo> totales_periodo(const QStringList& cuentas, const QDate& desde, const QDate& hasta) {
    return totales_cuentas_periodo(cuentas, desde, hasta, true, 0, 0, QStringLiteral("*1"));
}

// The movement lines of the period joined to their header, location, warehouse and article.
QString movimientos_periodo(const QDate& desde, const QDate& hasta, QVariantList& v) {
    QString sql = QStringLiteral("FROM det_mov_inv d "
                          "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                          "AND e.mi_tipo_mov = d.mid_tipo_mov "
                          "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                          "INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
                          "INNER JOIN articulos a ON a.codigo = d.mid_cod_art WHERE ");
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), desde, v);
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    return sql;
}

void agregar_grupo(Reajuste& r, const QString& cuenta, const QString& cantidad, const QString& condicion) {
    QVariantList v;
    QString sql = QStringLiteral("SELECT %1 AS cuenta, SUM(%2) AS cantidad ").arg(cuenta, cantidad);
    sql += movimientos_periodo(r.desde, r.hasta, v);
    sql += QStringLiteral(" AND ") + condicion + QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(cuenta);
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaReajusteProduccion f;
        f.cuenta = rs.texto(QStringLiteral("cuenta"));
        f.cantidad = suma_de_columna(rs.campo(QStringLiteral("cantidad")));
        r.filas.push_back(f);
    }
}

// buscar_descripcion_cuenta_contable of every account of the list, in one read on a server (each
// read costs a trip to it); nothing when each account is read alone: on SQLite, where a read of an
// account by its key costs less than the list's, and when the codes or the rows ask for it (codes
// a collation may take for one another, a stored code in other letters, a description missing).
std::optional<QHash<QString, QString>> descripciones_cuentas(const QStringList& cuentas) {
    if (conexion().es_sqlite() || !claves_exactas_en_lista(cuentas)) return std::nullopt;
    QHash<QString, QString> r;
    for (const QString& c : cuentas) r.insert(c, QStringLiteral("NO ESPECIFICADA"));
    bool exactas = true;
    leer_por_partes(conexion(), QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas WHERE codigo IN (%1)"), {},
                    QVariantList(cuentas.cbegin(), cuentas.cend()), [&](const Recordset& rs) {
                        const QString codigo = a_texto(rs.campo(0));
                        exactas = exactas && r.contains(codigo) && !rs.campo(1).isNull();
                        if (exactas) r.insert(codigo, a_texto(rs.campo(1)));
                    });
    if (!exactas) return std::nullopt;
    return r;
}

}  // namespace

Reajuste evaluar_reajuste(const QString& cuenta_mo, const QString& cuenta_cf, int anio, int mes) {
    Reajuste r;
    r.cuenta_mo = cuenta_mo;
    r.cuenta_cf = cuenta_cf;
    if (cuenta_mo.isEmpty() && cuenta_cf.isEmpty()) {
        r.aviso = QStringLiteral("No hay cuentas contables para evaluar");
        return r;
    }
    if (mes < 1 || mes > 12) {
        r.aviso = QStringLiteral("Debe especificar un mes");
        return r;
    }
    r.desde = QDate(anio, mes, 1);
    r.hasta = r.desde.addMonths(1).addDays(-1);
    // The month's movements first, so that the two balances and every listed account's are read
    // together; without a balance to spread the list is not kept.
    agregar_grupo(r, QStringLiteral("a.cc_compra"), QStringLiteral("d.mid_cantidad"),
                  QStringLiteral("e.mi_tipo_mov = -1 AND u.venta <> 0 AND u.compra = 0"));
    agregar_grupo(r, QStringLiteral("w.cc_alm"), QStringLiteral("e.mi_tipo_mov * d.mid_cantidad"),
                  QStringLiteral("u.venta <> 0 AND u.compra = 0 AND u.produccion = 0"));
    agregar_grupo(r, QStringLiteral("w.cc_alm"), QStringLiteral("e.mi_tipo_mov * d.mid_cantidad"),
                  QStringLiteral("u.produccion <> 0 AND u.venta = 0"));

    // each code asked once, however many rows or roles it has
    QStringList cuentas;
    auto lugar = [&](const QString& cuenta) {
        qsizetype i = cuentas.indexOf(cuenta);
        if (i < 0) {
            i = cuentas.size();
            cuentas << cuenta;
        }
        return size_t(i);
    };
    const size_t mo = lugar(cuenta_mo), cf = lugar(cuenta_cf);
    std::vector<size_t> de_fila;
    for (const FilaReajusteProduccion& f : r.filas) de_fila.push_back(lugar(f.cuenta));
    const std::vector<TotalesCuentaPeriodo> totales = totales_periodo(cuentas, r.desde, r.hasta);
    // the two balances as their boxes show them in the amount mask, read back
    const QString mascara = empresa().formato_numero;
    r.saldo_mo = cuenta_mo.isEmpty() ? 0 : numero_en_mascara(totales[mo].debe - totales[mo].haber, mascara);
    r.saldo_cf = cuenta_cf.isEmpty() ? 0 : numero_en_mascara(totales[cf].debe - totales[cf].haber, mascara);
    if (r.saldo_mo == 0 && r.saldo_cf == 0) {
        r.filas.clear();
        r.aviso = QStringLiteral("No hay información que ajustar");
        return r;
    }
    r.total = std::abs(r.saldo_mo) + std::abs(r.saldo_cf);
    r.parte_mo = std::abs(r.saldo_mo) / r.total;
    r.parte_cf = std::abs(r.saldo_cf) / r.total;

    double suma = 0;
    QStringList listadas;
    for (const FilaReajusteProduccion& f : r.filas)
        if (!listadas.contains(f.cuenta)) listadas << f.cuenta;
    const std::optional<QHash<QString, QString>> descripciones = descripciones_cuentas(listadas);
    for (size_t i = 0; i < r.filas.size(); ++i) {
        FilaReajusteProduccion& f = r.filas[i];
        f.descripcion = descripciones ? descripciones->value(f.cuenta) : buscar_descripcion_cuenta_contable(f.cuenta);
        f.monto = totales[de_fila[i]].debe - totales[de_fila[i]].haber;
        suma += std::abs(f.monto);
    }
    if (suma == 0) return r;
    int ultima = -1;
    for (int i = 0; i < int(r.filas.size()); ++i) {
        FilaReajusteProduccion& f = r.filas[size_t(i)];
        f.porcentaje = redondear(std::abs(f.monto) / suma, 2);
        if (f.porcentaje != 0) ultima = i;
    }
    // The shares are rounded to 2 decimals, so they need not add up to 1 (three equal balances
    // give 0.33 each, and some sets give more than 1): the last row that takes a part takes what
    // the others left, so that the entry moves the whole total and exactly each of the two
    // balances, never leaving a part of them in their accounts nor taking them past zero.
    double repartido = 0, repartido_mo = 0, porcentajes = 0;
    const double total_mo = redondear(std::abs(r.saldo_mo), 2);
    for (int i = 0; i < int(r.filas.size()); ++i) {
        FilaReajusteProduccion& f = r.filas[size_t(i)];
        if (f.porcentaje == 0) continue;
        if (i == ultima) {
            f.porcentaje = redondear(1 - porcentajes, 2);
            f.ajuste = redondear(r.total - repartido, 2);
            f.ajuste_mo = redondear(total_mo - repartido_mo, 2);
        } else {
            f.ajuste = redondear(f.porcentaje * r.total, 2);
            f.ajuste_mo = redondear(f.ajuste * r.parte_mo, 2);
        }
        f.ajuste_cf = redondear(f.ajuste - f.ajuste_mo, 2);
        porcentajes += f.porcentaje;
        repartido += f.ajuste;
        repartido_mo += f.ajuste_mo;
    }
    return r;
}

QString descripcion_reajuste(const QDate& desde, const QDate& hasta) {
    return QStringLiteral("ASIENTO DE AJUSTE MES PRODUCCION ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" al ") + hasta.toString(QStringLiteral("dd/MM/yyyy"));
}

int contabilizar_reajuste(const Reajuste& r) {
    const QString d = descripcion_reajuste(r.desde, r.hasta);
    std::vector<RenglonAsiento> lineas;
    // amounts kept with the five decimals of the journal's columns, on both back ends
    auto linea = [&](const QString& cuenta, double debe, double haber) {
        RenglonAsiento l;
        l.cuenta = cuenta;
        l.descripcion = d;
        l.documento = QStringLiteral("");
        l.debe = redondear(debe, 5);
        l.haber = redondear(haber, 5);
        l.fecha = r.hasta;
        lineas.push_back(l);
    };
    for (const FilaReajusteProduccion& f : r.filas) {
        if (std::abs(f.ajuste) == 0) continue;
        linea(r.cuenta_mo, std::abs(f.ajuste_mo), 0);
        linea(r.cuenta_cf, std::abs(f.ajuste_cf), 0);
        linea(f.cuenta, 0, std::abs(f.ajuste));
    }
    EncabezadoAsiento e;
    e.descripcion = d;
    e.fecha = r.hasta;
    e.modulo = QStringLiteral("Contabilidad");
    e.monedas = false;  // the readjustment writes its header and lines only
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        // with no row to post the entry is its header alone
        if (!lineas.empty()) return escribir_asiento(c, e, lineas).id;
        const NumeroAsiento n = numerar_asiento(c, e.fecha);
        e.id = n.id;
        e.numero = n.numero;
        e.dia = n.dia;
        insertar_encabezado_asiento(c, e);
        return n.id;
    });
}

}  // namespace morvel
