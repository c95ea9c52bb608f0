#include "core/negocio/contabilidad.h"

#include <QHash>

#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/tabla_valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <algorithm>

namespace morvel {

namespace {

// A cell made active with an empty first choice, then one choice per row of the query.
void llenar_lista_celda(int fila, int columna, Hoja& grilla, const QString& sql, const QVariantList& valores) {
    try {
        grilla.set_celda_actual(columna, fila);
        QString lista = QStringLiteral("\t");
        grilla.set_lista(columna, fila, lista);
        Recordset rs;
        rs.abrir(sql, valores);
        for (; !rs.eof(); rs.siguiente()) {
            lista += exigir_texto(rs.campo(0)) + QLatin1Char('\t');
            grilla.set_lista(columna, fila, lista);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace

double saldo_anterior_cuenta(const QString& cuenta, const QDate& fecha) {
    return suma_de_columna(valor_consulta(QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r "
                                         "INNER JOIN enc_asiento a ON a.as_id = r.das_id "
                                         "INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi "
                                         "WHERE r.das_cc_asi LIKE ? ESCAPE '!' AND a.as_fecha < ?"),
                          {patron_comienza_con(cuenta.trimmed()), fecha}));
}

double saldo_cuenta_a_fecha(const QString& cuenta, const QDate& fecha) {
    return suma_de_columna(valor_consulta(QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r "
                                         "INNER JOIN enc_asiento a ON a.as_id = r.das_id "
                                         "WHERE r.das_cc_asi = ? AND a.as_fecha < ?"),
                          {cuenta, dia_siguiente(fecha)}));
}

QString monto_por_tasa_sql(const QString& expresion) {
    // The word compared byte by byte, as convertir_multimoneda compares it (the column's own
    // collation ignores letter case).
    return QStringLiteral("(CASE WHEN m.mm_valor > 0 THEN (CASE WHEN %2 = 'Multiplica' THEN %1 * CAST(m.mm_valor AS DOUBLE) "
                          "ELSE %1 / CAST(m.mm_valor AS DOUBLE) END) ELSE %1 END)")
        .arg(expresion, orden_por_bytes(QStringLiteral("m.mm_fac"), conexion().es_sqlite()));
}

double resultado_ejercicio_periodo(const QDate& desde, const QDate& hasta, bool con_cierre, bool con_reajuste,
                                   int moneda, const QString& factor) {
    try {
        const QString f = factor.trimmed();
        const bool convertir = f == QLatin1String("*1") && moneda > 0;
        QString importe = QStringLiteral("r.das_debe - r.das_haber");
        // On a server the income-statement accounts go as a list of the codes the chart stores,
        // compared with the line's code as the join on the chart's key compares them: its lookup in
        // the chart for every line of the period cost more than the rest of the pass. The lines still
        // come by entry, so the sum adds them in the same order. SQLite keeps the join: with the list
        // it reads the lines by account, which adds them in another order (other last bits). A very
        // long chart keeps the join too.
        QVariantList cuentas;
        bool lista = !conexion().es_sqlite();
        if (lista) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT codigo FROM plan_cuentas WHERE edo_resul <> 0"));
            for (; !rs.eof(); rs.siguiente()) cuentas << rs.campo(0);
            lista = cuentas.size() <= 5000;
        }
        QString desde_sql = QStringLiteral("FROM ren_asiento r INNER JOIN enc_asiento a ON a.as_id = r.das_id");
        if (!lista) desde_sql += QStringLiteral(" INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi");
        QVariantList valores;
        if (convertir) {
            importe = monto_por_tasa_sql(QStringLiteral("r.das_debe")) + QStringLiteral(" - ") +
                      monto_por_tasa_sql(QStringLiteral("r.das_haber"));
            desde_sql += QStringLiteral(
                " INNER JOIN multimonedas m ON m.modulo = 'Contabilidad' AND m.id_mov = a.as_id AND m.mm_con = ?");
            valores << moneda;
        }
        QString sql = QStringLiteral("SELECT SUM(%1) %2 WHERE %3 AND a.as_fecha >= ? AND a.as_fecha < ?")
                          .arg(importe, desde_sql,
                               lista ? QStringLiteral("r.das_cc_asi IN (%1)").arg(QStringList(cuentas.size(), QStringLiteral("?")).join(u','))
                                     : QStringLiteral("p.edo_resul <> 0"));
        if (lista) valores << cuentas;
        valores << desde << dia_siguiente(hasta);
        if (!con_cierre) sql += QStringLiteral(" AND a.as_cierre = 0");
        if (!con_reajuste) sql += QStringLiteral(" AND a.as_reajuste = 0");
        // (no income-statement account: no line counts)
        // (unconverted, the lines' sum at their five decimals, as the server hands it: a result that
        // cancels out, or lands on a rounding edge, picks the same account on both back ends)
        const QVariant leida = lista && cuentas.isEmpty() ? QVariant() : valor_consulta(sql, valores);
        double suma = convertir ? a_doble(leida) : suma_de_columna(leida);
        if (!convertir) {
            bool ok = false;
            const double n = f.mid(1).toDouble(&ok);
            if (f.isEmpty() || !ok || (f[0] != QLatin1Char('*') && f[0] != QLatin1Char('/')))
                throw ErrorBD(QStringLiteral("Factor no válido: ") + factor);
            suma = f[0] == QLatin1Char('*') ? suma * n : suma / n;
        }
        return redondear(suma, 0) == 0 ? 0 : suma;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

namespace {

struct Termino {
    bool multiplica = true;
    double numero = 1;
};

Termino leer_termino(const QString& factor) {
    const QString f = factor.trimmed();
    Termino t;
    bool ok = false;
    QString n = f;
    n.remove(QLatin1Char('*')).remove(QLatin1Char('/'));
    t.numero = n.trimmed().toDouble(&ok);
    if (f.isEmpty() || !ok || (f[0] != QLatin1Char('*') && f[0] != QLatin1Char('/')))
        throw ErrorBD(QStringLiteral("Factor no válido: ") + factor);
    t.multiplica = f[0] == QLatin1Char('*');
    return t;
}

double aplicar_termino(double v, const Termino& t) { return t.multiplica ? v * t.numero : v / t.numero; }

QString texto_termino(const Termino& t) {
    return (t.multiplica ? QStringLiteral(" * ") : QStringLiteral(" / ")) + QString::number(t.numero, 'g', 17);
}

bool usa_tasas_guardadas(const QString& factor, int moneda) { return factor.trimmed() == QLatin1String("*1") && moneda > 0; }

const auto convertido = monto_por_tasa_sql;

QString origen_lineas(bool tasas) {
    QString s = QStringLiteral(" FROM ren_asiento r INNER JOIN enc_asiento a ON a.as_id = r.das_id");
    if (tasas) s += QStringLiteral(" INNER JOIN multimonedas m ON m.modulo = 'Contabilidad' AND m.id_mov = a.as_id AND m.mm_con = ?");
    return s;
}

QString condicion_cuenta(const QString& cuenta, bool exacta, QVariantList& valores) {
    if (exacta) {
        valores << cuenta.trimmed();
        return QStringLiteral("r.das_cc_asi = ?");
    }
    valores << patron_comienza_con(cuenta.trimmed());
    return QStringLiteral("r.das_cc_asi LIKE ? ESCAPE '!'");
}

QString filtros_asiento(bool con_cierre, int con_reajuste) {
    QString s;
    if (!con_cierre) s += QStringLiteral(" AND a.as_cierre = 0");
    if (con_reajuste == 0) s += QStringLiteral(" AND a.as_reajuste = 0");
    return s;
}

double cero_si_centimos(double v) { return redondear(v, 2) == 0 ? 0 : v; }

// Sum of debit (lado 0), credit (1) or debit − credit (2) of the lines that match.
double suma_lineas(int lado, const QString& cuenta, bool exacta, const QDate& desde, const QDate& hasta_excl,
                   bool con_cierre, int con_reajuste, const QString& banco, int moneda, const QString& factor,
                   const TerceroAsiento& tercero) {
    const bool tasas = usa_tasas_guardadas(factor, moneda);
    const Termino t = tasas ? Termino{} : leer_termino(factor);
    auto columna = [&](const QString& c) { return tasas ? convertido(c) : c; };
    QString importe = lado == 0   ? columna(QStringLiteral("r.das_debe"))
                      : lado == 1 ? columna(QStringLiteral("r.das_haber"))
                                  : columna(QStringLiteral("r.das_debe")) + QStringLiteral(" - ") + columna(QStringLiteral("r.das_haber"));
    QVariantList v;
    if (tasas) v << moneda;
    QString sql = QStringLiteral("SELECT SUM(") + importe + QLatin1Char(')') + origen_lineas(tasas) + QStringLiteral(" WHERE ") +
                  condicion_cuenta(cuenta, exacta, v) + QStringLiteral(" AND a.as_fecha >= ? AND a.as_fecha < ?");
    v << desde << hasta_excl;
    sql += filtros_asiento(con_cierre, con_reajuste);
    if (!banco.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND r.das_cc_banco = ?");
        v << banco.trimmed();
    }
    if (!tercero.codprov.isEmpty()) {
        sql += QStringLiteral(" AND r.das_codprov = ?");
        v << tercero.codprov;
    } else if (!tercero.vacio()) {
        sql += QStringLiteral(" AND r.das_tipo = ? AND r.das_codigo = ?");
        v << tercero.tipo << tercero.codigo;
    }
    // (the lines' own amounts summed at their five decimals, as the server hands them; converted
    // ones are plain doubles on both back ends)
    const QVariant leida = valor_consulta(sql, v);
    return cero_si_centimos(tasas ? a_doble(leida) : aplicar_termino(suma_de_columna(leida), t));
}

QDateTime fecha_extrema_asiento(const QString& funcion) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT %1(as_fecha) AS f FROM enc_asiento").arg(funcion));
        if (rs.eof() || rs.nulo(QStringLiteral("f"))) return QDateTime::currentDateTime();
        return rs.fecha_hora(QStringLiteral("f"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

}  // namespace

double saldo_anterior_cuenta_moneda(const QString& cuenta, bool exacta, const QDate& desde, bool con_cierre,
                                    int con_reajuste, int moneda, const QString& factor, const TerceroAsiento& tercero) {
    return suma_lineas(2, cuenta, exacta, QDate(1900, 1, 1), desde, con_cierre, con_reajuste, QString(), moneda, factor,
                       tercero);
}

double total_debe_cuenta_periodo(const QString& cuenta, bool exacta, const QDate& desde, const QDate& hasta,
                                 bool con_cierre, int con_reajuste, const QString& banco, int moneda,
                                 const QString& factor) {
    return suma_lineas(0, cuenta, exacta, desde, dia_siguiente(hasta), con_cierre, con_reajuste, banco, moneda, factor, {});
}

double total_haber_cuenta_periodo(const QString& cuenta, bool exacta, const QDate& desde, const QDate& hasta,
                                  bool con_cierre, int con_reajuste, const QString& banco, int moneda,
                                  const QString& factor) {
    return suma_lineas(1, cuenta, exacta, desde, dia_siguiente(hasta), con_cierre, con_reajuste, banco, moneda, factor, {});
}

std::vector<TotalesCuentaPeriodo> totales_cuentas_periodo(const QStringList& cuentas, const QDate& desde, const QDate& hasta,
                                                          bool con_cierre, int con_reajuste, int moneda, const QString& factor) {
    const bool tasas = usa_tasas_guardadas(factor, moneda);
    const Termino t = tasas ? Termino{} : leer_termino(factor);
    auto columna = [&](const QString& c) { return tasas ? convertido(c) : c; };
    auto cifra = [&](const QVariant& suma) {
        return cero_si_centimos(tasas ? a_doble(suma) : aplicar_termino(suma_de_columna(suma), t));
    };
    // One account's read, as suma_lineas builds it, asked for every account in one statement:
    // each part sums its lines as that read alone does.
    const QString sumas = QStringLiteral("SUM(") + columna(QStringLiteral("r.das_debe")) + QStringLiteral("), SUM(") +
                          columna(QStringLiteral("r.das_haber")) + QLatin1Char(')') + origen_lineas(tasas);
    const QString filtros = filtros_asiento(con_cierre, con_reajuste);
    const QString parte = sumas + QStringLiteral(" WHERE r.das_cc_asi = ? AND a.as_fecha >= ? AND a.as_fecha < ?") + filtros;
    QStringList codigos;
    for (const QString& c : cuentas) codigos << c.trimmed();
    const TotalesCuentaPeriodo sin_lineas{cifra(0.0), cifra(0.0)};
    std::vector<TotalesCuentaPeriodo> totales(size_t(cuentas.size()), sin_lineas);
    // Plain codes are read in one grouped pass over the accounts' lines; a row whose code is not
    // exactly one of those asked sends the read back to one part per account.
    if (claves_exactas_en_lista(codigos)) {
        QHash<QString, qsizetype> lugar;
        for (qsizetype i = 0; i < codigos.size(); ++i) lugar.insert(codigos[i], i);
        bool exacta = true;
        constexpr qsizetype kEnLista = 500;
        for (qsizetype i = 0; exacta && i < codigos.size(); i += kEnLista) {
            const qsizetype n = std::min(kEnLista, codigos.size() - i);
            QVariantList v;
            if (tasas) v << moneda;
            for (qsizetype j = 0; j < n; ++j) v << codigos[i + j];
            v << desde << dia_siguiente(hasta);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT r.das_cc_asi, ") + sumas + QStringLiteral(" WHERE r.das_cc_asi IN (") +
                         QStringList(n, QStringLiteral("?")).join(QLatin1Char(',')) +
                         QStringLiteral(") AND a.as_fecha >= ? AND a.as_fecha < ?") + filtros + QStringLiteral(" GROUP BY r.das_cc_asi"),
                     v);
            for (; !rs.eof(); rs.siguiente()) {
                const auto k = lugar.constFind(a_texto(rs.campo(0)));
                if (k == lugar.constEnd()) {
                    exacta = false;
                    break;
                }
                totales[size_t(*k)] = {cifra(rs.campo(1)), cifra(rs.campo(2))};
            }
        }
        if (exacta) return totales;
        totales.assign(size_t(cuentas.size()), sin_lineas);
    }
    constexpr qsizetype kPorLectura = 200;
    for (qsizetype i = 0; i < cuentas.size(); i += kPorLectura) {
        const qsizetype n = std::min(kPorLectura, cuentas.size() - i);
        QVariantList v;
        for (qsizetype j = 0; j < n; ++j) {
            if (tasas) v << moneda;
            v << codigos[i + j] << desde << dia_siguiente(hasta);
        }
        Recordset rs;
        rs.abrir(consultas_unidas(parte, n), v);
        for (; !rs.eof(); rs.siguiente()) {
            TotalesCuentaPeriodo& x = totales[size_t(i + qsizetype(a_doble(rs.campo(0))))];
            x.debe = cifra(rs.campo(1));
            x.haber = cifra(rs.campo(2));
        }
    }
    return totales;
}

ConsultaContable armar_sql_saldos_cuentas(const QDate& desde, const QDate& hasta, int moneda, double tasa_fija,
                                          const QString& factor, int con_reajuste) {
    const bool tasas = tasa_fija == 0 && moneda > 0;
    const Termino t = tasas ? Termino{} : leer_termino(factor);
    const QString termino = tasas ? QString() : texto_termino(t);
    auto col = [&](const QString& c) { return tasas ? convertido(c) : c; };
    const QString debe = col(QStringLiteral("r.das_debe"));
    const QString haber = col(QStringLiteral("r.das_haber"));
    const Conexion& c = conexion();
    // Sums of the lines' own five decimals are held by the server at them (each range's sums
    // are a table it keeps, the balance before is summed from it) and handed at them times the
    // term, at four more by a division: SQLite takes its sums there too. Converted amounts are
    // plain doubles on both back ends and stay as summed.
    const auto suma = [&](const QString& expresion) {
        const QString s = QStringLiteral("SUM(") + expresion + QLatin1Char(')');
        return tasas ? s : columna_a_decimales_sql(c, s, 5);
    };
    const auto con_termino = [&](const QString& cifra) {
        return tasas ? cifra : columna_a_decimales_sql(c, cifra + termino, t.multiplica ? 5 : 9);
    };
    // The journal is read twice, once per range of dates, summed per account code; each account
    // of the chart then takes its figures from those few rows (its own code, or every code that
    // begins with it for the balance before), instead of reading the journal once per account.
    // The period's sums are joined to the chart (one row per code, as they are grouped by it):
    // as a correlated subquery per column, MariaDB summed the period's lines again for every
    // account (a lateral derived table), twice. SQLite is told to keep each sum as a table;
    // MariaDB keeps a grouped one by itself.
    const bool sqlite = c.es_sqlite();
    const QString tabla = sqlite ? QStringLiteral(" AS MATERIALIZED (") : QStringLiteral(" AS (");
    // The pattern of each account's balance before: on SQLite the code and '%' are put together
    // with ||, the same text CONCAT gives, since the registered CONCAT turned the code into a
    // QString and back for every row of the balance before and every account of the chart.
    const QString patron = sqlite ? QStringLiteral("TRIM(p.codigo) || '%'") : QStringLiteral("CONCAT(TRIM(p.codigo), '%')");
    ConsultaContable q;
    QString anterior = QStringLiteral("anterior") + tabla + QStringLiteral("SELECT r.das_cc_asi AS cuenta, ") + suma(debe + QStringLiteral(" - ") + haber) +
                       QStringLiteral(" AS saldo") + origen_lineas(tasas) +
                       QStringLiteral(" WHERE a.as_fecha < ?") + filtros_asiento(true, con_reajuste) +
                       QStringLiteral(" GROUP BY r.das_cc_asi)");
    if (tasas) q.valores << moneda;
    q.valores << desde;
    QString periodo = QStringLiteral("periodo") + tabla + QStringLiteral("SELECT r.das_cc_asi AS cuenta, ") + suma(debe) +
                      QStringLiteral(" AS debe, ") + suma(haber) + QStringLiteral(" AS haber") + origen_lineas(tasas) +
                      QStringLiteral(" WHERE a.as_fecha >= ? AND a.as_fecha < ?") + filtros_asiento(true, con_reajuste) +
                      QStringLiteral(" GROUP BY r.das_cc_asi)");
    if (tasas) q.valores << moneda;
    q.valores << desde << dia_siguiente(hasta);
    q.sql = QStringLiteral("WITH ") + anterior + QStringLiteral(", ") + periodo +
            QStringLiteral(" SELECT p.codigo, p.descripcion, p.movimiento, ") +
            con_termino(QStringLiteral("(SELECT SUM(x.saldo) FROM anterior x WHERE x.cuenta LIKE ") + patron + QLatin1Char(')')) +
            QStringLiteral(" AS msi, ") + con_termino(QStringLiteral("d.debe")) + QStringLiteral(" AS mdebe, ") +
            con_termino(QStringLiteral("d.haber")) + QStringLiteral(" AS mhaber FROM plan_cuentas p LEFT JOIN periodo d ON d.cuenta = p.codigo");
    return q;
}

ConsultaContable armar_sql_movimientos_cuentas(const QDate& desde, const QDate& hasta, bool con_cierre,
                                               int con_reajuste, const QString& banco, int moneda,
                                               const QString& factor) {
    const bool tasas = usa_tasas_guardadas(factor, moneda);
    ConsultaContable q;
    QString importe;
    if (tasas) {
        importe = convertido(QStringLiteral("r.das_debe")) + QStringLiteral(" - ") + convertido(QStringLiteral("r.das_haber"));
        q.valores << moneda;
    } else {
        importe = QStringLiteral("(r.das_debe - r.das_haber)") + texto_termino(leer_termino(factor));
    }
    q.sql = QStringLiteral("SELECT r.das_cc_asi, ") + importe + QStringLiteral(" AS ms_i") + origen_lineas(tasas) +
            QStringLiteral(" WHERE a.as_fecha >= ? AND a.as_fecha < ?") + filtros_asiento(con_cierre, con_reajuste);
    q.valores << desde << dia_siguiente(hasta);
    if (!banco.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND r.das_cc_banco = ?");
        q.valores << banco.trimmed();
    }
    return q;
}

bool cuenta_tiene_asientos(const QString& cuenta) {
    Recordset rs;
    rs.abrir(primera_fila(QStringLiteral("r.das_registro FROM ren_asiento r WHERE r.das_cc_asi LIKE ? ESCAPE '!'")),
             {patron_comienza_con(cuenta.trimmed())});
    return !rs.eof();
}

bool existe_codigo_plan_cuentas(const QString& cuenta) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo FROM plan_cuentas WHERE codigo = ?"), {cuenta});
        return !rs.eof();
    } catch (const ErrorBD&) {
        return false;
    }
}

QDateTime fecha_ultimo_asiento() { return fecha_extrema_asiento(QStringLiteral("MAX")); }
QDateTime fecha_primer_asiento() { return fecha_extrema_asiento(QStringLiteral("MIN")); }

bool existe_cuenta_contable(const QString& cuenta) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo FROM plan_cuentas WHERE codigo = ?"), {cuenta});
        return !rs.eof();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

QString buscar_descripcion_cuenta_contable(const QString& cuenta) { return buscar_descripcion_cuenta_contable(conexion(), cuenta); }

QString buscar_descripcion_cuenta_contable(Conexion& c, const QString& cuenta) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = ?"), {cuenta});
    return rs.eof() ? QStringLiteral("NO ESPECIFICADA") : exigir_texto(rs.campo(0));
}

QString cuenta_cxc_serie_contrato(const QString& serie) { return cuenta_cxc_serie_contrato(conexion(), serie); }

QString cuenta_cxc_serie_contrato(Conexion& c, const QString& serie) {
    return a_texto(valor_consulta(c, QStringLiteral("SELECT cc_Cxc FROM seriecontrato WHERE cod_serie = ?"), {serie}));
}

QString cuenta_contable_trabajador(int clase, int id_trabajador) {
    return a_texto(valor_consulta(QStringLiteral("SELECT p.codigo FROM trab_cta t INNER JOIN plan_cuentas p "
                                                 "ON p.codigo = t.trc_cble WHERE t.trc_trab = ? AND t.trc_cta = ?"),
                                  {id_trabajador, clase}));
}

QString concepto_movimiento_pago(int id_mov, quint8 clase) {
    try {
        Recordset rs;
        if (clase == 0)
            rs.abrir(QStringLiteral("SELECT c.razonsocial AS nombre, r.descripcion FROM ren_cxc r "
                                    "INNER JOIN encventa v ON v.numero = r.numero AND v.tipo_doc = r.tipo_doc "
                                    "INNER JOIN clientes c ON c.codigo = v.codcli AND c.tipo = v.tipo WHERE r.id_mov = ? "
                                    "ORDER BY r.id_registro LIMIT 1"),
                     {id_mov});
        else
            rs.abrir(QStringLiteral("SELECT p.nombre AS nombre, r.descripcion FROM ren_cxp r "
                                    "INNER JOIN enccompra v ON v.numero = r.numero AND v.tipo_doc = r.tipo_doc "
                                    "AND v.codprov = r.codprov "
                                    "INNER JOIN proveedor p ON p.codigo = v.codcli AND p.tipo = v.tipo WHERE r.id_mov = ? "
                                    "ORDER BY r.id_registro, CASE WHEN p.codprov = v.codprov THEN 0 ELSE 1 END, ") +
                         orden_por_cotejo(QStringLiteral("p.codprov"), conexion().es_sqlite()) + QStringLiteral(" LIMIT 1"),
                     {id_mov});
        if (rs.eof()) return {};
        return exigir_texto(rs.campo(QStringLiteral("nombre"))).trimmed() + QLatin1Char(' ') +
               exigir_texto(rs.campo(QStringLiteral("descripcion"))).trimmed();
    } catch (const ErrorBD&) {
        return {};
    }
}

QString buscar_descripcion_centro_costo(const QVariant& id) {
    try {
        const int n = id.isNull() || a_texto(id).trimmed().isEmpty() ? 0 : a_entero(id);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM centro_costo WHERE cc_id = ?"), {n});
        return rs.eof() ? QString() : exigir_texto(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

int buscar_id_centro_costo(const QVariant& descripcion) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cc_id FROM centro_costo WHERE descripcion = ?"), {descripcion});
        return rs.eof() ? 0 : static_cast<int>(exigir_numero(rs.campo(0)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

int buscar_id_obra(const QVariant& descripcion) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT obr_id FROM obras WHERE obr_des = ?"), {descripcion});
        return rs.eof() ? 0 : static_cast<int>(exigir_numero(rs.campo(0)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

QString buscar_descripcion_obra(const QVariant& id) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT obr_des FROM obras WHERE obr_id = ?"), {id});
        return rs.eof() ? QString() : exigir_texto(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString buscar_centro_costo_trabajador(int id_trabajador) {
    Traspaso& tr = traspaso();
    tr.obra_id = QVariant();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT d.dpt_cc, e.id_cc FROM trabajador t INNER JOIN dpto d ON d.dpt_id = t.dpto "
                                "INNER JOIN trab_tipo_empleado e ON e.id_tipo_e = t.tipotrabajador "
                                "WHERE t.id_trabajador = ?"),
                 {id_trabajador});
        if (rs.eof()) return {};
        const QVariant dpto = rs.campo(QStringLiteral("dpt_cc"));
        const QVariant tipo = rs.campo(QStringLiteral("id_cc"));
        QVariant centro;
        if (!dpto.isNull())
            centro = dpto;
        else if (!tipo.isNull() && a_doble(tipo) > 0)
            centro = tipo;
        if (centro.isNull()) return {};
        tr.obra_id = centro;
        return a_texto(centro);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

void cargar_lista_centros_costo_celda(const QString& cuenta, int fila, int columna, Hoja& grilla, bool todos) {
    if (todos)
        llenar_lista_celda(fila, columna, grilla,
                           QStringLiteral("SELECT DISTINCT c.descripcion FROM centro_costo c INNER JOIN ctroc_ctac l "
                                          "ON l.id_cc = c.cc_id"),
                           {});
    else
        llenar_lista_celda(fila, columna, grilla,
                           QStringLiteral("SELECT c.descripcion FROM centro_costo c INNER JOIN ctroc_ctac l "
                                          "ON l.id_cc = c.cc_id WHERE l.id_cta_contable = ?"),
                           {cuenta});
}

void cargar_lista_obras_celda(int fila, int columna, Hoja& grilla, const QVariant& centro_costo) {
    if (es_numerico(centro_costo) && a_numero(centro_costo) > 0)
        llenar_lista_celda(fila, columna, grilla,
                           QStringLiteral("SELECT obr_des FROM obras WHERE obr_cc = ? ORDER BY obr_des"),
                           {a_numero(centro_costo)});
    else
        llenar_lista_celda(fila, columna, grilla, QStringLiteral("SELECT obr_des FROM obras ORDER BY obr_des"), {});
}

}  // namespace morvel
