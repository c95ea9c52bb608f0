#include "inventory/existencias_de_renglones.h"
#include "inventory/existencia_fecha_internos.h"

#include "inventory/existencia_fecha.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/tabla_valores.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <algorithm>
#include <cmath>

namespace morvel {

using namespace existencia_fecha_internos;

std::map<int, double> existencias_de_renglones(const QString& renglones, const QString& id, const QString& articulo,
                                               const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                               int mi_nro_op) {
    std::map<int, double> r;
    try {
        Alcance a;
        a.sede = sesion().usuario_sede;
        QVariantList v;
        const QString sql = consulta_existencia(QString(), fecha, 0, 0, {}, mi_nro_op, 0, QStringLiteral("mid_cantidad"), a, v);
        const QString suma = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM ");
        const QString del_articulo = QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
        const qsizetype donde = sql.indexOf(del_articulo);
        if (!sql.startsWith(suma) || donde < 0 || v.isEmpty()) throw ErrorBD(QStringLiteral("Consulta de existencia no prevista"), sql);
        v.removeFirst();
        // (the lines lead: each one's article reaches its movement lines by the article's index)
        const QString grupo = QStringLiteral("r.") + id;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + grupo + QStringLiteral(" AS renglon, SUM(e.mi_tipo_mov * d.mid_cantidad) AS cantidad FROM ") +
                     renglones + QStringLiteral(" INNER JOIN ") + sql.mid(suma.size(), donde - suma.size()) + QStringLiteral(" WHERE ") +
                     condicion + QStringLiteral(" AND d.mid_cod_art = r.") + articulo + QStringLiteral(" AND ") +
                     sql.mid(donde + del_articulo.size()) + QStringLiteral(" GROUP BY ") + grupo,
                 valores + v);
        for (; !rs.eof(); rs.siguiente()) r[rs.entero(QStringLiteral("renglon"))] = suma_de_columna(rs.campo(QStringLiteral("cantidad")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        r.clear();
    }
    return r;
}

std::map<int, double> existencias_de_renglones_de_orden(const QString& renglones, const QString& id, const QString& articulo,
                                                       const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                                       int mi_nro_op) {
    if (mi_nro_op <= 0) return existencias_de_renglones(renglones, id, articulo, condicion, valores, fecha, mi_nro_op);
    try {
        Alcance a;
        a.sede = sesion().usuario_sede;
        QVariantList v;
        const QString sql = consulta_existencia(QString(), fecha, 0, 0, {}, mi_nro_op, 0, QStringLiteral("mid_cantidad"), a, v);
        const QString del_articulo = QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
        const qsizetype donde = sql.indexOf(del_articulo);
        if (donde < 0 || v.isEmpty() || !sql.contains(QStringLiteral(" INNER JOIN alm_art c ")))
            throw ErrorBD(QStringLiteral("Consulta de existencia no prevista"), sql);
        v.removeFirst();
        // (the order's headers lead, each line by its header's key, its warehouse and location by
        // theirs; the order's lines summed by article, then each of `renglones` takes its article's)
        const QString junta = conexion().es_sqlite() ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
        const QString grupo = QStringLiteral("r.") + id;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + grupo +
                     QStringLiteral(" AS renglon, x.cantidad, x.fracc, x.movido FROM ") + renglones +
                     QStringLiteral(" INNER JOIN (SELECT d.mid_cod_art AS articulo, SUM(e.mi_tipo_mov * d.mid_cantidad) AS cantidad, "
                                    "SUM(CASE WHEN d.mid_cantidad <> FLOOR(d.mid_cantidad) THEN 1 ELSE 0 END) AS fracc, "
                                    "SUM(ABS(e.mi_tipo_mov * d.mid_cantidad)) AS movido FROM enc_mov_inv e") +
                     junta +
                     QStringLiteral("det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov") +
                     junta + QStringLiteral("alm_art c ON c.id_alm = e.mi_cod_alm") + junta +
                     QStringLiteral("ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_nro_op = ? AND ") +
                     sql.mid(donde + del_articulo.size()) + QStringLiteral(" GROUP BY d.mid_cod_art) x ON x.articulo = r.") + articulo +
                     QStringLiteral(" WHERE ") + condicion,
                 QVariantList{mi_nro_op} + v + valores);
        // Each line's sum is the figure of the read by article when every line it adds is whole and
        // they move far below 2^53 (any order of addition then gives it); otherwise that read.
        std::map<int, double> r;
        bool enteras = true;
        double movido = 0;
        for (; !rs.eof(); rs.siguiente()) {
            if (a_doble(rs.campo(QStringLiteral("fracc"))) != 0) enteras = false;
            movido = std::max(movido, std::fabs(a_doble(rs.campo(QStringLiteral("movido")))));
            r[rs.entero(QStringLiteral("renglon"))] = suma_de_columna(rs.campo(QStringLiteral("cantidad")));
        }
        if (sumas_exactas(enteras, movido)) return r;
    } catch (const ErrorBD&) {
        // (the read by article decides, and shows its own failure)
    }
    return existencias_de_renglones(renglones, id, articulo, condicion, valores, fecha, mi_nro_op);
}

void actualizar_existencias_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov) {
    // (each article's lines as its own sum reads them: by the article row's code, which the
    // database compares as it compares the line's)
    QVariantList v;
    const QString suma = consulta_existencia_agrupada(QStringLiteral("d.mid_cod_art = articulos.codigo"), {}, hoy(),
                                                      QStringLiteral("SUM(e.mi_tipo_mov * d.mid_cantidad)"), QString(), v);
    v << mi_id << mi_cod_alm << mi_tipo_mov;
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo IN (SELECT mid_cod_art FROM det_mov_inv "
                                       "WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?)")
                            .arg(suma_de_columna_sql(conexion(), suma)),
                        v);
}

std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov, const QDate& hasta) {
    QVariantList v;
    const QString sql = consulta_existencias_por_dia(QStringLiteral("d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = ?"),
                                                     {mi_id, mi_cod_alm, mi_tipo_mov}, hasta, QStringLiteral("d.mid_cod_art, "),
                                                     QStringLiteral("d.mid_cod_art, "), v);
    std::vector<ExistenciaDiaArticulo> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(rs.campo(1)), suma_de_columna(rs.campo(2))});
    return filas;
}

std::vector<ExistenciaDiaMovimiento> existencias_totales_por_dia_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                            const QDate& hasta) {
    std::vector<ExistenciaDiaMovimiento> filas;
    if (movimientos.empty()) return filas;
    // (each movement its own part of one statement, read as its own statement reads it: its key
    // in place of the first three values)
    QVariantList una;
    const QString sql = consulta_existencias_por_dia(QStringLiteral("d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = ?"),
                                                     {0, 0, 0}, hasta, QStringLiteral("d.mid_cod_art, "), QStringLiteral("d.mid_cod_art, "),
                                                     una);
    constexpr size_t kPorSentencia = 200;
    for (size_t desde = 0; desde < movimientos.size(); desde += kPorSentencia) {
        const size_t n = std::min(movimientos.size() - desde, kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < desde + n; ++i) {
            QVariantList w = una;
            w[0] = movimientos[i][0], w[1] = movimientos[i][1], w[2] = movimientos[i][2];
            v += w;
        }
        Recordset rs;
        rs.abrir(consultas_unidas(sql.mid(QStringLiteral("SELECT ").size()), qsizetype(n)), v);
        // (columns by position: n, mid_cod_art, mi_fecha, the sum)
        for (; !rs.eof(); rs.siguiente())
            filas.push_back({int(desde) + a_entero(rs.campo(0)), {a_texto(rs.campo(1)), dia_comparable(rs.campo(2)), suma_de_columna(rs.campo(3))}});
    }
    return filas;
}

std::optional<std::vector<LineaDeMovimiento>> lineas_de_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                    const QDate& hasta) {
    std::vector<LineaDeMovimiento> filas;
    if (movimientos.empty()) return filas;
    // (by number, each line then kept when its warehouse and direction are its movement's)
    std::map<std::array<int, 3>, int> lugar;
    for (size_t i = 0; i < movimientos.size(); ++i) lugar.emplace(movimientos[i], int(i));
    QVariantList numeros;
    for (const auto& [m, i] : lugar)
        if (numeros.empty() || numeros.back().toInt() != m[0]) numeros.push_back(m[0]);
    QVariantList v;
    const QString contada = linea_contada() + QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    bool claves_enteras = true;
    leer_por_partes(conexion(),
                    QStringLiteral("SELECT d.mid_id_mov, d.mid_cod_alm, d.mid_tipo_mov, d.mid_id, d.mid_cod_art, d.mid_cantidad, e.mi_fecha, "
                                   "CASE WHEN ") + contada + QStringLiteral(" THEN e.mi_tipo_mov * d.mid_cantidad END FROM det_mov_inv d LEFT JOIN enc_mov_inv e ON "
                                   "e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                   "LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                                   "WHERE d.mid_id_mov IN (%1)"),
                    v, numeros, [&](const Recordset& rs) {
                        // (columns by position: number, warehouse, direction, line id, code, quantity, date, counted)
                        if (!claves_enteras) return;
                        const QVariant alm = rs.campo(1), tipo = rs.campo(2);
                        // (a key that is not a plain whole number: nothing is given)
                        bool ok_alm = false, ok_tipo = false;
                        const int a = alm.toInt(&ok_alm), t = tipo.toInt(&ok_tipo);
                        if (!ok_alm || !ok_tipo || alm.toDouble() != a || tipo.toDouble() != t) {
                            claves_enteras = false;
                            return;
                        }
                        const auto i = lugar.find({a_entero(rs.campo(0)), a, t});
                        if (i == lugar.end()) return;
                        LineaDeMovimiento l{i->second, a_entero(rs.campo(3)), a_texto(rs.campo(4)), a_doble(rs.campo(5)), rs.campo(6), std::nullopt};
                        if (!rs.campo(7).isNull()) l.contada = a_doble(rs.campo(7));
                        filas.push_back(std::move(l));
                    });
    if (!claves_enteras) return std::nullopt;
    return filas;
}

}  // namespace morvel
