#include "production/rutinas_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/existencias_sobre_saldos.h"

#include <cmath>
#include <limits>
#include <optional>

namespace morvel {

namespace {

QVariant primer_valor(const QString& sql, const QVariantList& valores = {}) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

// The highest value of a numbering column plus 1. Inside a transaction on MariaDB the highest
// row is read with a lock held until the transaction ends, so that another workstation asking
// for the next number waits and then reads the one taken (on SQLite the transaction holds the
// database's write lock already). Table, column and condition come from this file.
int siguiente_numero(const QString& columna, const QString& tabla, const QString& condicion = {},
                     const QVariantList& valores = {}) {
    Conexion& c = conexion();
    const QString donde = condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion;
    if (c.es_mysql() && c.en_transaccion())
        return a_entero(primer_valor(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %1 DESC LIMIT 1 FOR UPDATE").arg(columna, tabla, donde),
                                     valores)) +
               1;
    return a_entero(primer_valor(QStringLiteral("SELECT MAX(%1) FROM %2%3").arg(columna, tabla, donde), valores)) + 1;
}

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

}  // namespace

QString describir_formula_produccion(int enc_id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.descripcion, e.enc_lote, e.enc_total, e.enc_batch FROM enccomponente e "
                            "INNER JOIN articulos a ON a.codigo = e.enc_art WHERE e.enc_id = ?"),
             {enc_id});
    if (rs.eof()) return {};
    TraspasoProduccion& t = traspaso_produccion();
    t.formula_total = rs.doble(QStringLiteral("enc_total"));
    t.formula_es_batch = static_cast<short>(rs.entero(QStringLiteral("enc_batch")));
    return rs.texto(QStringLiteral("descripcion")) + QStringLiteral(" / Nro Lote: ") + rs.texto(QStringLiteral("enc_lote"));
}

int buscar_batch_orden_produccion(int op_id) {
    return a_entero(primer_valor(QStringLiteral("SELECT op_batch FROM orden_prod WHERE op_id = ?"), {op_id}));
}

QString describir_unidad_formula(int enc_id) {
    return a_texto(primer_valor(QStringLiteral("SELECT u.uni_des FROM enccomponente e INNER JOIN unidad u ON u.uni_id = e.enc_uni "
                                               "WHERE e.enc_id = ?"),
                                {enc_id}));
}

QString buscar_producto_formula(int enc_id) {
    return a_texto(primer_valor(QStringLiteral("SELECT a.codigo FROM enccomponente e INNER JOIN articulos a ON a.codigo = e.enc_art "
                                               "WHERE e.enc_id = ?"),
                                {enc_id}));
}

QString buscar_producto_orden_produccion(int op_id) {
    return a_texto(primer_valor(QStringLiteral("SELECT a.codigo FROM orden_prod o INNER JOIN articulos a ON a.codigo = o.op_art "
                                               "WHERE o.op_id = ?"),
                                {op_id}));
}

int siguiente_id_formula() {
    return siguiente_numero(QStringLiteral("enc_id"), QStringLiteral("enccomponente"));
}

int siguiente_lote_formula(const QString& enc_art) {
    return siguiente_numero(QStringLiteral("enc_lote"), QStringLiteral("enccomponente"), QStringLiteral("enc_art = ?"), {enc_art});
}

int siguiente_id_orden_produccion() {
    return siguiente_numero(QStringLiteral("op_id"), QStringLiteral("orden_prod"));
}

int siguiente_numero_orden_movimiento() {
    return siguiente_numero(QStringLiteral("mi_nro_op"), QStringLiteral("enc_mov_inv"), QStringLiteral("mi_nro_op IS NOT NULL"));
}

int ultimo_id_mano_obra() {
    return a_entero(primer_valor(QStringLiteral("SELECT MAX(mo_id) FROM mano_obra")));
}

double escalar_cantidad_formula(double base, double cantidad, const QString& componente) {
    double valor = 0;
    if (!leer_numero_regional(componente.trimmed(), valor)) return 0;
    const double producto = valor * cantidad;
    const double r = base > 0 ? producto / base : producto;
    return std::isfinite(r) ? r : 0;
}

int buscar_ubicacion_venta_por_almacen() {
    return a_entero(primer_valor(QStringLiteral("SELECT id_ubicacion FROM ubicacion WHERE id_almacen = ? AND venta = ") + verdadero(),
                                 {traspaso().almacen_actual}));
}

double cantidad_orden_produccion(int op_id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT op_cant FROM orden_prod WHERE op_id = ?"), {op_id});
    // (read without testing that there is a row: a missing order fails as a read of none)
    if (rs.eof()) throw ErrorBD(texto_sin_registro_actual());
    return rs.doble(QStringLiteral("op_cant"));
}

QVariant leer_campo_orden_produccion(int op_id, const QString& columna) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM orden_prod WHERE op_id = ?").arg(columna), {op_id});
    if (rs.eof()) return QString();
    return rs.campo(0);
}

namespace {

const QString kProducidasDe = QStringLiteral(
    " FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id "
    "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_tipo_mov = 1");
const QString kProducidas = QStringLiteral("SELECT e.mi_nro_op, SUM(d.mid_producido)") + kProducidasDe;

}  // namespace

double cantidad_producida_orden(int op_id) {
    Recordset rs;
    rs.abrir(kProducidas + QStringLiteral(" AND e.mi_nro_op = ? GROUP BY e.mi_nro_op"), {op_id});
    return rs.eof() ? 0 : suma_de_columna(rs.campo(1));
}

QString columna_producida_orden(const QString& nombre) {
    // (the same rows summed by the same grouped read, one order's group or none)
    return columna_a_decimales_sql(conexion(),
                                   QStringLiteral("(SELECT SUM(d.mid_producido)") + kProducidasDe +
                                       QStringLiteral(" AND e.mi_nro_op = ? GROUP BY e.mi_nro_op)")) +
           QStringLiteral(" AS ") + nombre;
}

QHash<int, double> cantidades_producidas_ordenes(const QList<int>& ordenes, int por_sentencia) {
    QHash<int, double> r;
    if (ordenes.isEmpty()) return r;
    // Batches of orders keep the statement within the server's limits.
    for (qsizetype i = 0; i < ordenes.size(); i += por_sentencia) {
        QVariantList v;
        QStringList marcas;
        for (qsizetype j = i; j < std::min(ordenes.size(), i + por_sentencia); ++j) {
            v << ordenes[j];
            marcas << QStringLiteral("?");
        }
        Recordset rs;
        rs.abrir(kProducidas + QStringLiteral(" AND e.mi_nro_op IN (") + marcas.join(QLatin1Char(',')) +
                     QStringLiteral(") GROUP BY e.mi_nro_op"),
                 v);
        for (; !rs.eof(); rs.siguiente()) r.insert(a_entero(rs.campo(0)), suma_de_columna(rs.campo(1)));
    }
    return r;
}

QHash<int, double> cantidades_producidas_ordenes(const QString& ordenes, const QVariantList& valores) {
    QHash<int, double> r;
    Recordset rs;
    rs.abrir(kProducidas + QStringLiteral(" AND e.mi_nro_op IN (") + ordenes + QStringLiteral(") GROUP BY e.mi_nro_op"), valores);
    for (; !rs.eof(); rs.siguiente()) r.insert(a_entero(rs.campo(0)), suma_de_columna(rs.campo(1)));
    return r;
}

int buscar_renglon_movimiento(int mi_id, int mi_cod_alm) {
    return a_entero(primer_valor(QStringLiteral("SELECT d.mid_id FROM det_mov_inv d INNER JOIN enc_mov_inv e ON d.mid_id_mov = e.mi_id "
                                                "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                                "WHERE e.mi_id = ? AND e.mi_cod_alm = ?"),
                                 {mi_id, mi_cod_alm}));
}

double cantidad_base_formula_actual() {
    try {
        return a_doble(primer_valor(QStringLiteral("SELECT e.enc_cant FROM enccomponente e INNER JOIN articulos a ON a.codigo = e.enc_art "
                                                   "WHERE e.enc_id = ?"),
                                    {traspaso_produccion().produccion_batch}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

bool articulo_tiene_formula(const QString& codigo) {
    return a_entero(primer_valor(QStringLiteral("SELECT COUNT(*) FROM enccomponente WHERE enc_art = ?"), {codigo})) > 0;
}

namespace {

// One of the two sums of existencia_antes_de_movimiento, a SELECT of one value: the stock up to
// the day, or with `solo_dia` that of the day after the movement (its values appended to `v`).
QString suma_antes_de_movimiento(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, const QString& lote, int op_id,
                                 int mi_id, bool solo_dia, QVariantList& v) {
    v << codigo;
    QString sql = QStringLiteral(
        "SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON d.mid_id_mov = e.mi_id "
        "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
        "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
        "WHERE d.mid_cod_art = ? AND e.mi_confirmado <> 0 AND ");
    if (solo_dia) {
        sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("="), fecha, v);
        if (mi_id > 0) {
            sql += QStringLiteral(" AND e.mi_id > ?");
            v << mi_id;
        }
    } else {
        sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    }
    if (almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << almacen;
    }
    if (ubicacion > 0) {
        sql += QStringLiteral(" AND d.mid_id_ubicacion = ?");
        v << ubicacion;
    }
    if (!lote.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_nro_lote = ?");
        v << lote;
    }
    if (op_id > 0) {
        // (not through the index by order: the article's lines lead, and are added in that order)
        sql += QStringLiteral(" AND e.mi_nro_op + 0 = ?");
        v << op_id;
    }
    return sql;
}

const QString kCostosIndirectos = QStringLiteral("SELECT SUM(m.monto) FROM mov_cif m INNER JOIN articulos a ON a.codigo = m.codart WHERE m.id_mov = ?");

}  // namespace

double existencia_antes_de_movimiento(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, const QString& lote,
                                      int op_id, int mi_id) {
    try {
        const auto suma = [&](bool solo_dia) {
            QVariantList v;
            const QString sql = suma_antes_de_movimiento(codigo, fecha, almacen, ubicacion, lote, op_id, mi_id, solo_dia, v);
            return suma_de_columna(primer_valor(sql, v));
        };
        return suma(false) - suma(true);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double existencia_antes_de_movimiento_en_almacen(const QString& codigo, const QDate& fecha, int almacen, int mi_id) {
    try {
        if (const std::optional<double> s = existencia_almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id)) return *s;
    } catch (const ErrorBD&) {
        // (the lines decide)
    }
    return existencia_antes_de_movimiento(codigo, fecha, almacen, 0, {}, 0, mi_id);
}

double total_costos_indirectos_renglon() {
    return suma_de_columna(primer_valor(kCostosIndirectos, {traspaso_produccion().produccion_orden_id}), 2);
}

std::pair<double, double> existencia_antes_y_costos_indirectos(const QString& codigo, const QDate& fecha, int almacen, int mi_id,
                                                               int linea) {
    std::optional<std::pair<double, double>> r;
    // (over the monthly balances and the lines since when they give the very sums of the lines,
    // the indirect costs in the same statement)
    {
        QVariant indirectos;
        if (const std::optional<double> antes =
                existencia_almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id, kCostosIndirectos, {linea}, &indirectos))
            return {*antes, suma_de_columna(indirectos, 2)};
    }
    // (on a server, one round trip: each of the three reads a column of its own)
    if (!conexion().es_sqlite()) {
        try {
            QVariantList v;
            QString sql = QStringLiteral("SELECT (") + suma_antes_de_movimiento(codigo, fecha, almacen, 0, {}, 0, mi_id, false, v);
            sql += QStringLiteral("), (") + suma_antes_de_movimiento(codigo, fecha, almacen, 0, {}, 0, mi_id, true, v);
            sql += QStringLiteral("), (") + kCostosIndirectos + QLatin1Char(')');
            v << linea;
            Recordset rs;
            rs.abrir(sql, v);
            if (!rs.eof()) r.emplace(a_doble(rs.campo(0)) - a_doble(rs.campo(1)), a_doble(rs.campo(2)));
        } catch (const ErrorBD&) {
        }
    }
    if (r) return *r;
    // (on SQLite, or after a failed read: each figure read by its own routine, with its own
    // handling of a failure)
    const double existencia = existencia_antes_de_movimiento(codigo, fecha, almacen, 0, {}, 0, mi_id);
    traspaso_produccion().produccion_orden_id = linea;
    return {existencia, total_costos_indirectos_renglon()};
}

double horas_trabajadas(const QTime& inicio, const QTime& fin) {
    if (!inicio.isValid() || !fin.isValid()) return 0;
    int minutos = (fin.hour() * 60 + fin.minute()) - (inicio.hour() * 60 + inicio.minute());
    if (minutos < 0) minutos += 24 * 60;
    return redondear(minutos / 60.0, 2);
}

QVariant hora_movimiento_sql(const QTime& hora) {
    return hora.isValid() ? QVariant(hora.toString(QStringLiteral("HH:mm"))) : QVariant();
}

QTime hora_hh_mm_ss(QStringView t) {
    if (t.size() != 8 || t[2] != u':' || t[5] != u':') return {};
    int d[6];
    const int pos[] = {0, 1, 3, 4, 6, 7};
    for (int i = 0; i < 6; ++i) {
        const char16_t c = t[pos[i]].unicode();
        if (c < u'0' || c > u'9') return {};
        d[i] = c - u'0';
    }
    const int h = d[0] * 10 + d[1], m = d[2] * 10 + d[3], s = d[4] * 10 + d[5];
    if (h > 23 || m > 59 || s > 59) return {};
    return QTime(h, m, s);
}

}  // namespace morvel
