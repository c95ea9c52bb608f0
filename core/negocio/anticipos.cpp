#include "core/negocio/anticipos.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/negocio/monto_tasa.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

namespace morvel {

namespace {

const QString kConvertido = monto_a_su_tasa();

// The columns of every row of the walk, in this order.
const QString kColumnasA = QStringLiteral(
    "SELECT e.id_mov AS id_mov, SUM(%1) AS total, e.tipo_mov AS movimiento, e.nro_mov AS numero_mov, 0 AS documento, "
    "e.fecha AS fecha, e.%2 AS banco_otro, e.banco AS banco, e.f_conciliacion AS conciliacion, e.usuario AS usuario, "
    "e.concepto AS concepto ");
const QString kAgrupacionA = QStringLiteral(
    " GROUP BY e.id_mov, e.tipo_mov, e.nro_mov, e.fecha, e.%1, e.banco, e.f_conciliacion, e.usuario, e.concepto");

struct Filtro {
    QString sql;
    QVariantList valores;
};

// The account and cut-off conditions common to both parts.
Filtro filtro_comun(const QString& cuenta, const QDate& hasta) {
    Filtro f;
    if (!cuenta.isEmpty()) {
        f.sql += QStringLiteral(" AND e.banco = ?");
        f.valores << cuenta;
    }
    if (hasta.isValid()) {
        f.sql += QStringLiteral(" AND e.fecha < ?");
        f.valores << dia_siguiente(hasta);
    }
    return f;
}

// Walks the rows in date order: adds each total and remembers the newest positive one.
double recorrer(Recordset& rs, double inicial = 0) {
    double saldo = inicial;
    Traspaso& tr = traspaso();
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant total = rs.campo(QStringLiteral("total"));
        if (total.isNull()) continue;
        const double t = a_doble(total);
        saldo += t;
        if (t > 0) {
            tr.anticipo_ultimo_movimiento =
                rs.texto(QStringLiteral("movimiento")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero_mov"));
            tr.anticipo_ultima_fecha = fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha")));
        }
    }
    return saldo < 0 ? 0 : saldo;
}

struct OpcionesCliente {
    QString caja;            // only movements of this account (the advances box), when not empty
    bool id_rel_nulo_b = false;
    bool diferido = false;
};

// The client's identity: type letter and code.
std::pair<QString, QString> clave_cliente(const QString& cliente) {
    return {cliente.left(1), cliente.mid(1).trimmed()};
}

// Condition text and values of one side of the client routines (`e` the movement, `r` the line);
// without `cli`, of every client.
Filtro condiciones_cliente(const std::pair<QString, QString>* cli, const QString& cuenta, const QDate& hasta,
                           const OpcionesCliente& o, bool parte_b) {
    Filtro f;
    f.sql = QStringLiteral(" WHERE e.mig = 0 AND b.caja = ?");
    f.valores << sesion().dialecto_verdadero;
    if (cli) {
        f.sql += QStringLiteral(" AND c.tipo = ? AND c.codigo = ?");
        f.valores << cli->first << cli->second;
    }
    const Filtro comun = filtro_comun(cuenta, hasta);
    f.sql += comun.sql;
    f.valores += comun.valores;
    if (!o.caja.isEmpty()) {
        f.sql += QStringLiteral(" AND b.codigo = ?");
        f.valores << o.caja;
    }
    if (o.diferido) {
        f.sql += QStringLiteral(" AND e.diferido = ?");
        f.valores << sesion().dialecto_verdadero;
    }
    if (parte_b) {
        f.sql += QStringLiteral(" AND r.monto <> 0");
        if (o.id_rel_nulo_b) f.sql += QStringLiteral(" AND e.id_rel IS NULL");
    }
    return f;
}

const QString kUnionCliente = QStringLiteral(
    "FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov "
    "INNER JOIN clientes c ON e.tipo = c.tipo AND e.codcli = c.codigo "
    "INNER JOIN cuentas_bancarias b ON b.codigo = e.banco");

// The advances (one row per movement) and their applications (one row per line) in date order.
// Every line counts: two equal lines of one movement (two ways of paying one document the same
// amount) are two applications.
double saldo_cliente(const QString& cliente, const QString& cuenta, const QDate& hasta, const OpcionesCliente& o) {
    const auto cli = clave_cliente(cliente);
    const Filtro fa = condiciones_cliente(&cli, cuenta, hasta, o, false);
    const Filtro fb = condiciones_cliente(&cli, cuenta, hasta, o, true);
    const QString sql = kColumnasA.arg(QStringLiteral("r.monto"), QStringLiteral("banco_ing")) +
                        kUnionCliente.arg(QStringLiteral("cxp")) + fa.sql + kAgrupacionA.arg(QStringLiteral("banco_ing")) +
                        QStringLiteral(" UNION ALL SELECT e.id_mov, -r.monto, r.tipo_doc, '', r.numero, e.fecha, '', e.banco, "
                                       "e.f_conciliacion, e.usuario, e.concepto ") +
                        kUnionCliente.arg(QStringLiteral("cxc")) + fb.sql + QStringLiteral(" ORDER BY fecha");
    QVariantList valores = fa.valores;
    valores += fb.valores;
    Recordset rs;
    rs.abrir(sql, valores);
    return recorrer(rs);
}

// The walk of recorrer for the rows of many clients, ordered by client and date: each client's
// balance (none below 0).
QHash<QString, double> recorrer_por_cliente(Recordset& rs, QHash<QString, std::pair<QString, QString>>* ultimos) {
    QHash<QString, double> saldos;
    QString actual;
    double saldo = 0;
    bool hay = false;
    auto cerrar = [&] {
        if (hay) saldos.insert(actual, saldo < 0 ? 0 : saldo);
    };
    for (; !rs.eof(); rs.siguiente()) {
        const QString k = clave_saldo_anticipos(rs.texto(QStringLiteral("cli_tipo")), rs.texto(QStringLiteral("cli_codigo")));
        if (!hay || k != actual) {
            cerrar();
            actual = k;
            saldo = 0;
            hay = true;
        }
        const QVariant total = rs.campo(QStringLiteral("total"));
        if (total.isNull()) continue;
        const double t = a_doble(total);
        saldo += t;
        if (ultimos && t > 0)
            (*ultimos)[k] = {rs.texto(QStringLiteral("movimiento")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero_mov")),
                             fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha")))};
    }
    cerrar();
    return saldos;
}

// The client's advances in the reference currency outside the advances-box case: the advance
// movements of every cash-type account, their lines marked `rant` only, each converted, walked
// in date order; less one sum of the converted `rant` lines of the client's income movements
// that are not linked to another movement (`id_rel` Null).
double saldo_cliente_moneda(const std::pair<QString, QString>& cli, const QString& cuenta, const QDate& hasta) {
    Filtro f;
    f.sql = QStringLiteral(" WHERE c.tipo = ? AND c.codigo = ? AND e.mig = 0 AND b.caja = ? AND r.rant = ?");
    f.valores << cli.first << cli.second << sesion().dialecto_verdadero << sesion().dialecto_verdadero;
    const Filtro comun = filtro_comun(cuenta, hasta);
    f.sql += comun.sql;
    f.valores += comun.valores;
    const double aplicado = doble_consulta(QStringLiteral("SELECT SUM(%1) ").arg(kConvertido) +
                                               kUnionCliente.arg(QStringLiteral("cxc")) + f.sql +
                                               QStringLiteral(" AND e.id_rel IS NULL"),
                                           f.valores);
    Recordset rs;
    rs.abrir(kColumnasA.arg(kConvertido, QStringLiteral("banco_ing")) + kUnionCliente.arg(QStringLiteral("cxp")) + f.sql +
                 kAgrupacionA.arg(QStringLiteral("banco_ing")) + QStringLiteral(" ORDER BY fecha"),
             f.valores);
    return recorrer(rs, -aplicado);
}

}  // namespace

double saldo_anticipos_cliente(const QString& cliente, const QString& cuenta, const QDate& hasta) {
    OpcionesCliente o;
    o.caja = empresa().empresa_caja_ant;
    o.id_rel_nulo_b = o.caja.isEmpty();
    return saldo_cliente(cliente, cuenta, hasta, o);
}

QString clave_saldo_anticipos(const QString& tipo, const QString& codigo) {
    return tipo.left(1).toUpper() + QLatin1Char(' ') + codigo.trimmed().toUpper();
}

QHash<QString, double> saldos_anticipos_clientes(const QDate& hasta, QHash<QString, std::pair<QString, QString>>* ultimos) {
    // the rows of saldo_cliente with the client's identity, walked client by client
    OpcionesCliente o;
    o.caja = empresa().empresa_caja_ant;
    o.id_rel_nulo_b = o.caja.isEmpty();
    const Filtro fa = condiciones_cliente(nullptr, {}, hasta, o, false);
    const Filtro fb = condiciones_cliente(nullptr, {}, hasta, o, true);
    const QString sql = kColumnasA.arg(QStringLiteral("r.monto"), QStringLiteral("banco_ing")) +
                        QStringLiteral(", c.tipo AS cli_tipo, c.codigo AS cli_codigo ") + kUnionCliente.arg(QStringLiteral("cxp")) + fa.sql +
                        kAgrupacionA.arg(QStringLiteral("banco_ing")) + QStringLiteral(", c.tipo, c.codigo") +
                        QStringLiteral(" UNION ALL SELECT e.id_mov, -r.monto, r.tipo_doc, '', r.numero, e.fecha, '', e.banco, "
                                       "e.f_conciliacion, e.usuario, e.concepto, c.tipo, c.codigo ") +
                        kUnionCliente.arg(QStringLiteral("cxc")) + fb.sql + QStringLiteral(" ORDER BY cli_tipo, cli_codigo, fecha");
    QVariantList valores = fa.valores;
    valores += fb.valores;
    Recordset rs;
    rs.abrir(sql, valores);
    return recorrer_por_cliente(rs, ultimos);
}

double saldo_anticipos_cliente_moneda(const QString& cliente, const QString& cuenta, const QDate& hasta) {
    const QString caja = empresa().empresa_caja_ant;
    if (!caja.isEmpty() && caja == cuenta) return saldo_anticipos_cliente(cliente, cuenta, hasta);
    return saldo_cliente_moneda(clave_cliente(cliente), cuenta, hasta);
}

double saldo_anticipos_cliente_diferidos(const QString& cliente, const QString& cuenta, const QDate& hasta) {
    OpcionesCliente o;
    o.diferido = true;
    o.id_rel_nulo_b = true;
    return saldo_cliente(cliente, cuenta, hasta, o);
}

double saldo_anticipos_proveedor(const QString& proveedor, const QString& cuenta, const QDate& hasta) {
    const Filtro f = filtro_comun(cuenta, hasta);
    const QString desde = QStringLiteral(
        "FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov INNER JOIN proveedor p ON p.codprov = e.codprov "
        "INNER JOIN cuentas_bancarias b ON b.codigo = e.banco WHERE p.codprov = ? AND b.caja = ?");
    const QString sql = kColumnasA.arg(QStringLiteral("r.monto"), QStringLiteral("banco_egr")) +
                        desde.arg(QStringLiteral("cxc")) + f.sql + kAgrupacionA.arg(QStringLiteral("banco_egr")) +
                        QStringLiteral(" UNION ALL SELECT e.id_mov, -r.monto, r.tipo_doc, r.numero, 0, e.fecha, '', e.banco, "
                                       "e.f_conciliacion, e.usuario, e.concepto ") +
                        desde.arg(QStringLiteral("cxp")) + QStringLiteral(" AND r.monto <> 0") + f.sql +
                        QStringLiteral(" ORDER BY fecha");
    QVariantList valores{proveedor, sesion().dialecto_verdadero};
    valores += f.valores;
    valores << proveedor << sesion().dialecto_verdadero;
    valores += f.valores;
    Recordset rs;
    rs.abrir(sql, valores);
    return recorrer(rs);
}

}  // namespace morvel
