#include "accounting/cierres_contables.h"

#include "accounting/diario.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/ui/interfaz.h"

#include <QList>

#include <cmath>
#include <vector>

namespace morvel {

namespace {

QString dd_mm_aaaa(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

struct SaldoCuenta {
    QString codigo;
    QString descripcion;
    double saldo = 0;
};

// Balances (debit − credit) per account of the lines of the entries dated in the period, from
// the query's condition on the line r and the account p; only those that are not zero.
QList<SaldoCuenta> saldos_periodo(Conexion& c, const QString& condicion, QVariantList valores, const QDate& desde,
                                  const QDate& hasta) {
    valores << desde << hasta.addDays(1);
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT r.das_cc_asi AS codigo, p.descripcion, SUM(r.das_debe - r.das_haber) AS saldo "
                            "FROM ren_asiento r INNER JOIN enc_asiento a ON a.as_id = r.das_id "
                            "INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi WHERE ") +
                 condicion +
                 QStringLiteral(" AND a.as_fecha >= ? AND a.as_fecha < ? GROUP BY r.das_cc_asi, p.descripcion "
                                "ORDER BY r.das_cc_asi"),
             valores, true);
    QList<SaldoCuenta> l;
    for (; !rs.eof(); rs.siguiente()) {
        const double s = suma_de_columna(c, rs.campo(QStringLiteral("saldo")));
        if (std::abs(s) < 1e-9) continue;
        l.append({rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")), s});
    }
    return l;
}

RenglonAsiento renglon_cierre(int id, const QString& cuenta, const QString& texto, double saldo, const QDate& fecha) {
    RenglonAsiento r;
    r.cuenta = cuenta;
    r.descripcion = texto;
    r.documento = QStringLiteral("CIERRE");
    r.debe = saldo > 0 ? 0 : std::abs(saldo);
    r.haber = saldo > 0 ? saldo : 0;
    r.id_asiento = id;
    r.fecha = fecha;
    r.partes_por_defecto = true;  // a closing names no party
    return r;
}

// The line that takes the running total: a debit when it is zero or positive, a credit otherwise;
// at the column's five decimals, as MariaDB stores it, so both back ends write the same figure.
RenglonAsiento renglon_total(int id, const QString& cuenta, double suma, const QDate& fecha) {
    const double total = como_columna(suma, 5);
    RenglonAsiento r;
    r.cuenta = cuenta;
    r.descripcion = buscar_descripcion_cuenta_contable(cuenta).toUpper();
    r.documento = QStringLiteral("CIERRE");
    r.debe = total >= 0 ? total : 0;
    r.haber = total <= 0 ? std::abs(total) : 0;
    r.id_asiento = id;
    r.fecha = fecha;
    r.partes_por_defecto = true;  // a closing names no party
    return r;
}

// Numbers and writes the header of a closing dated `hasta` ("Contabilidad").
NumeroAsiento encabezado_cierre(Conexion& c, const QString& titulo, const QDate& desde, const QDate& hasta, bool cierre) {
    const NumeroAsiento n = numerar_asiento(c, hasta);
    EncabezadoAsiento e;
    e.id = n.id;
    e.numero = n.numero;
    e.dia = n.dia;
    e.descripcion = titulo + dd_mm_aaaa(desde) + QStringLiteral(" al ") + dd_mm_aaaa(hasta);
    e.fecha = hasta;
    e.modulo = QStringLiteral("Contabilidad");
    e.cierre = cierre;
    insertar_encabezado_asiento(c, e);
    return n;
}

}  // namespace

bool generar_cierre_ejercicio(Conexion& c, const QDate& desde, const QDate& hasta) {
    cerrar_recordsets_formulario();
    const QString cc_resul = leer_texto_empresa(QStringLiteral("cc_resul")).trimmed();
    const QString cc_deficit = leer_texto_empresa(QStringLiteral("cc_deficit")).trimmed();
    if (cc_resul.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No se ha especificado la cuenta de Utilidad"));
        return false;
    }
    if (cc_deficit.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No se ha especificado la cuenta de Deficit"));
        return false;
    }
    if (existe_cierre_contable_fecha(hasta)) {
        mostrar_advertencia(QStringLiteral("Ya existe un cierre de este período verifique para poder continuar"));
        return false;
    }
    sin_documento_origen_monedas();
    try {
        unidad_de_trabajo(c, [&] {
            // The result leaves readjustment entries out; the balances closed count them.
            const double resultado = resultado_ejercicio_periodo(desde, hasta, true, false, 0, QStringLiteral("*1"));
            const QString cuenta_resultado = resultado <= 0 ? cc_resul : cc_deficit;
            const NumeroAsiento n =
                encabezado_cierre(c, QStringLiteral("ASIENTO DE CIERRE EJERCICIO DEL "), desde, hasta, true);
            double total = 0;
            // Every line is known once the balances are read: they are written together, in order.
            std::vector<RenglonAsiento> renglones;
            for (const SaldoCuenta& s : saldos_periodo(c, QStringLiteral("p.edo_resul <> 0"), {}, desde, hasta)) {
                total += s.saldo;
                renglones.push_back(renglon_cierre(n.id, s.codigo, QStringLiteral("CIERRE DE CUENTA ") + s.descripcion.trimmed(),
                                                   s.saldo, hasta));
            }
            // The result line carries no date of its own (it reads as the entry's).
            renglones.push_back(renglon_total(n.id, cuenta_resultado, total, QDate()));
            insertar_renglones_asiento(c, renglones);
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado"));
    return true;
}

bool generar_cierre_mes_produccion(Conexion& c, const QDate& desde, const QDate& hasta) {
    cerrar_recordsets_formulario();
    const QString cc_mo = leer_texto_empresa(QStringLiteral("cc_mo")).trimmed();
    const QString cc_cf = leer_texto_empresa(QStringLiteral("cc_cf")).trimmed();
    QStringList principales;
    for (const QString& m : {cc_mo, cc_cf})
        if (!m.isEmpty()) principales << m;
    if (principales.isEmpty()) return false;
    sin_documento_origen_monedas();
    try {
        unidad_de_trabajo(c, [&] {
            const NumeroAsiento n =
                encabezado_cierre(c, QStringLiteral("ASIENTO DE CIERRE MES PRODUCCION "), desde, hasta, false);
            for (const QString& principal : principales) {
                double total = 0;
                Recordset mapa;
                mapa.abrir(c, QStringLiteral("SELECT cta_mov FROM cta_prod WHERE cta_prin = ? ORDER BY cta_mov"), {principal}, true);
                for (; !mapa.eof(); mapa.siguiente()) {
                    // Read inside the unit: the lines written for one mapped account count in the next.
                    QString condicion = QStringLiteral("r.das_cc_asi LIKE ? ESCAPE '!'");
                    QVariantList v{patron_comienza_con(mapa.texto(QStringLiteral("cta_mov")).trimmed())};
                    for (const QString& m : {cc_mo, cc_cf}) {
                        if (m.isEmpty()) continue;
                        condicion += QStringLiteral(" AND r.das_cc_asi <> ?");
                        v << m;
                    }
                    for (const SaldoCuenta& s : saldos_periodo(c, condicion, v, desde, hasta)) {
                        total += redondear(s.saldo, 4);
                        insertar_renglon_asiento(
                            c, renglon_cierre(n.id, s.codigo, QStringLiteral("CIERRE DE CUENTA PRODUCCION") + s.descripcion.trimmed(),
                                              s.saldo, hasta));
                    }
                }
                insertar_renglon_asiento(c, renglon_total(n.id, principal, total, hasta));
            }
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    return true;
}

}  // namespace morvel
