#include "inventory/existencia_fecha.h"
#include "inventory/existencia_fecha_internos.h"

#include "inventory/existencias_a_fecha.h"
#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/tabla_valores.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <algorithm>
#include <cmath>

namespace morvel {

using namespace existencia_fecha_internos;

QString marcas_de(const QStringList& codigos, QVariantList& v) {
    QStringList marcas;
    for (const QString& c : codigos) {
        marcas << QStringLiteral("?");
        v << texto_sql(c);
    }
    return marcas.join(QStringLiteral(", "));
}

namespace existencia_fecha_internos {

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

// Signed quantity of one direction under the caller's condition (header b, line a), in the
// company's own database or another of the group.
double sumar_tipo(const QString& base, const QString& codigo, const QString& condicion, int signo, const QVariantList& valores) {
    if (base.isEmpty()) return sumar_movimientos_articulo_tipo(codigo, condicion, signo, valores);
    QVariantList v = valores;
    v << codigo << signo;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT SUM(b.mi_tipo_mov * a.mid_cantidad) FROM ") +
                 movimiento_join(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("ubic"), base) +
                 QLatin1Char(' ') + condicion.trimmed() + QStringLiteral(" WHERE a.mid_cod_art = ? AND b.mi_tipo_mov = ? AND b.mi_confirmado = ") +
                 verdadero() + QStringLiteral(" AND c.tipo_alm <> 2"),
             v);
    return rs.eof() ? 0.0 : suma_de_columna(rs.campo(0));
}

// The quantity column to sum, from the program's own code ("mid_cantidad", "dmi.mid_producido").
QString columna_cantidad_valida(const QString& columna) {
    const QString c = columna.section(QLatin1Char('.'), -1).trimmed().toLower();
    if (c.isEmpty()) return QStringLiteral("mid_cantidad");
    if (c == QLatin1String("mid_cantidad") || c == QLatin1String("mid_producido")) return c;
    throw ErrorBD(QStringLiteral("Columna de cantidad no válida: %1").arg(columna));
}

// The query of the stock: its text and values.
QString consulta_existencia(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, QString lote, int orden,
                            int mi_id, const QString& columna, const Alcance& a, QVariantList& v) {
    const QString col = columna_cantidad_valida(columna);
    const QString linea = tabla_base(a.base, QStringLiteral("det_mov_inv"));
    const QString enc = tabla_base(a.base, QStringLiteral("enc_mov_inv"));
    QString sql;
    if (a.con_almacen) {
        sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.%1) FROM ").arg(col) +
              movimiento_join(QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("u"), a.base);
    } else {
        sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.%1) FROM %2 d INNER JOIN %3 e ON e.mi_id = d.mid_id_mov "
                             "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                             "INNER JOIN %4 u ON u.id_ubicacion = d.mid_id_ubicacion")
                  .arg(col, linea, enc, tabla_base(a.base, QStringLiteral("ubicacion")));
    }
    sql += QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
    v << codigo;
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    sql += QStringLiteral(" AND e.mi_confirmado = ") + verdadero();
    if (almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << almacen;
    }
    if (a.con_almacen && a.sede > 0) {
        sql += QStringLiteral(" AND c.campus = ?");
        v << a.sede;
    }
    if (ubicacion > 0) {
        sql += QStringLiteral(" AND d.mid_id_ubicacion = ?");
        v << ubicacion;
    }
    if (lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) lote.clear();
    if (!lote.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_nro_lote = ?");
        v << lote;
    }
    if (orden > 0) {
        // (not through the index by order: the article's lines lead, and are added in that order)
        sql += QStringLiteral(" AND e.mi_nro_op + 0 = ?");
        v << orden;
    }
    if (mi_id > 0) {
        sql += QStringLiteral(" AND ((e.mi_tipo_mov = 1 AND e.mi_id < ?) OR (e.mi_tipo_mov <> 1 AND e.mi_id <> ?))");
        v << mi_id << mi_id;
    }
    return sql;
}

double sumar_existencia(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, const QString& lote, int orden,
                        int mi_id, const QString& columna, const Alcance& a) {
    QVariantList v;
    const QString sql = consulta_existencia(codigo, fecha, almacen, ubicacion, lote, orden, mi_id, columna, a, v);
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0.0 : suma_de_columna(rs.campo(0));
}

// The lines d joined to their headers e, as the cost before a movement reads them. On SQLite both
// directions are expressions: the header is then reached by its key (number and warehouse), never
// through the index on direction and date, which SQLite, without statistics, would otherwise walk
// for every line of the article. MariaDB plans the key itself and keeps the header's direction in
// its key lookup.
QString lineas_del_costo(const QString& base) {
    const QString direccion = conexion().backend() == Backend::SQLite ? QStringLiteral("e.mi_tipo_mov + 0") : QStringLiteral("e.mi_tipo_mov");
    return QStringLiteral("%1 d INNER JOIN %2 e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND %3 = d.mid_tipo_mov + 0")
        .arg(tabla_base(base, QStringLiteral("det_mov_inv")), tabla_base(base, QStringLiteral("enc_mov_inv")), direccion);
}

// The priced entries on or before the date, of the lines of lineas_del_costo. Entries are asked
// for as a range of the line's direction, and the directions are compared through expressions,
// so that no back end carries a direction over to the header: the article's index (article,
// direction) then leads the query and reads only the article's entries, where the headers' index
// on direction and date would read every entry of the company.
QString entradas_con_precio(const QDate& fecha, QVariantList& v) {
    return QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 AND ") +
           condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
}

// The newest of them first.
const QString kEntradaMasReciente = QStringLiteral(" ORDER BY e.mi_fecha DESC, d.mid_id DESC");

double costo_anterior(const QString& base, const QString& codigo, const QDate& fecha, double existencia_previa, double precio,
                      int mi_id, bool usar_precio_unitario, int almacen) {
    const QString join = lineas_del_costo(base);
    const QString columna_precio = usar_precio_unitario ? QStringLiteral("mid_precio") : QStringLiteral("mid_precio_prom");

    // 1. The latest priced entry on or before the date.
    QVariantList v{codigo};
    QString sql = QStringLiteral("d.mid_precio, d.mid_precio_prom, e.mi_fecha FROM ") + join + QStringLiteral(" WHERE d.mid_cod_art = ? AND ") +
                  entradas_con_precio(fecha, v);
    if (mi_id > 0) {
        sql += QStringLiteral(" AND e.mi_id <> ?");
        v << mi_id;
    }
    if (almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << almacen;
    }
    sql += kEntradaMasReciente;
    double r = 0;
    QDate desde = fecha;
    {
        Recordset rs;
        rs.abrir(sesion().primera_fila(sql), v);
        if (!rs.eof()) {
            r = rs.doble(columna_precio);
            desde = rs.nulo(QStringLiteral("mi_fecha")) ? hoy() : rs.fecha(QStringLiteral("mi_fecha"));
        }
    }
    if (r != 0) return r;

    // 2. Rebuilt from the priced lines since that entry, newest first.
    r = precio;
    QVariantList w{codigo};
    // (each condition in its own statement: the values are appended in the order of the text)
    const QString desde_sql = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), desde, w);
    const QString hasta_sql = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, w);
    QString lineas = QStringLiteral("SELECT d.mid_cantidad * e.mi_tipo_mov AS q, d.mid_precio, d.mid_precio_prom, e.mi_fecha FROM ") +
                     join + QStringLiteral(" WHERE d.mid_cod_art = ? AND d.mid_precio > 0 AND ") + desde_sql + QStringLiteral(" AND ") +
                     hasta_sql;
    if (mi_id > 0) {
        lineas += QStringLiteral(" AND e.mi_id < ?");
        w << mi_id;
    }
    lineas += kEntradaMasReciente;
    Recordset rs;
    rs.abrir(lineas, w, true);
    bool primera = true;
    double e = 0;
    QDate marca;
    for (; !rs.eof(); rs.siguiente()) {
        const double q = rs.doble(QStringLiteral("q"));
        if (q <= 0) continue;
        const QDate f = rs.fecha(QStringLiteral("mi_fecha"));
        if (primera) {
            primera = false;
            r = rs.doble(columna_precio);
            e = existencia_previa;
            marca = f;
            continue;
        }
        // The exits (invoices, withdrawals, own use and other exits; transfers left out) from the
        // mark to the date.
        QVariantList s;
        const QString desde_salidas = condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral(">="), marca, s);
        const QString hasta_salidas = condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral("<="), fecha, s);
        const QString cond = QStringLiteral("and b.mi_mov in (1, 2, 3, 5) and ") + desde_salidas + QStringLiteral(" and ") + hasta_salidas;
        e += sumar_tipo(base, codigo, cond, -1, s);
        marca = f;
        if (e > 0) {
            r = (q * rs.doble(QStringLiteral("mid_precio_prom")) + r * e) / (q + e);
            e = q + e;
        } else {
            e = q;
            r = rs.doble(QStringLiteral("mid_precio"));
        }
    }
    return r;
}

}  // namespace existencia_fecha_internos

QString tabla_base(const QString& base, const QString& tabla) {
    if (base.isEmpty()) return tabla;
    return identificador(base, conexion().backend()) + QLatin1Char('.') + tabla;
}

QString movimiento_join(const QString& l, const QString& e, const QString& a, const QString& u, const QString& base) {
    return QStringLiteral("%1 %2 INNER JOIN %3 %4 ON %4.mi_id = %2.mid_id_mov AND %4.mi_cod_alm = %2.mid_cod_alm "
                          "AND %4.mi_tipo_mov = %2.mid_tipo_mov INNER JOIN %5 %6 ON %6.id_alm = %4.mi_cod_alm "
                          "INNER JOIN %7 %8 ON %8.id_ubicacion = %2.mid_id_ubicacion")
        .arg(tabla_base(base, QStringLiteral("det_mov_inv")), l, tabla_base(base, QStringLiteral("enc_mov_inv")), e,
             tabla_base(base, QStringLiteral("alm_art")), a, tabla_base(base, QStringLiteral("ubicacion")), u);
}

double promedio_movil(double costo_anterior, double existencia, double cantidad, double precio, ExistenciaNegativa regla) {
    const double q = std::fabs(cantidad);
    if (q == 0) return costo_anterior;
    if (regla == ExistenciaNegativa::ComoCero && existencia < 0) existencia = 0;
    double divisor = q + existencia;
    if (divisor <= 0) {
        if (regla == ExistenciaNegativa::Cuenta) return precio;
        divisor = 1;
    }
    return (costo_anterior * existencia + q * precio) / divisor;
}

namespace {

double existencia_a_fecha_sin_atrapar(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm, int mid_id_ubicacion,
                                      const QString& mid_nro_lote, int mi_nro_op, int mi_id, const QString& columna_cantidad) {
    // The plain stock of the company's own movements adds the monthly balances before the date
    // to the lines since, as the grouped stock does; read from every line when a month of them
    // changes meanwhile.
    if (mi_nro_op <= 0 && mi_id <= 0 &&
        (columna_cantidad == QLatin1String("mid_cantidad") || columna_cantidad_valida(columna_cantidad) == QLatin1String("mid_cantidad"))) {
        // A kept cover out of date (movements loaded or changed since it was found: a month of
        // it not built, a trigger gone) is prepared again at once, its missing months built as
        // the grouped stock builds them (none inside a transaction), and read over once more;
        // only a cover just prepared that changes while it is read sends the ask to the lines.
        bool guardada = false;
        for (CoberturaSaldos cob = cobertura_articulo(fecha, guardada); cob.meses > 0;) {
            try {
                if (disparadores_saldos_vigentes(conexion())) {
                    try {
                        return existencia_sobre_saldos(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, cob, false);
                    } catch (const DisparadoresPorMirar&) {
                    }
                }
                return existencia_sobre_saldos(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, cob, true);
            } catch (const SaldosCambiados&) {
                olvidar_cobertura_preparada();
            }
            if (!guardada) break;
            cob = cobertura_articulo(fecha, guardada);
        }
    }
    Alcance a;
    a.sede = sesion().usuario_sede;
    return sumar_existencia(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, mi_nro_op, mi_id, columna_cantidad, a);
}

}  // namespace

double existencia_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm, int mid_id_ubicacion,
                                   const QString& mid_nro_lote, int mi_nro_op, int mi_id, const QString& columna_cantidad) {
    try {
        return existencia_a_fecha_sin_atrapar(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, mi_nro_op, mi_id,
                                              columna_cantidad);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double leer_existencia_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm) {
    return existencia_a_fecha_sin_atrapar(mid_cod_art, fecha, mi_cod_alm, 0, {}, 0, 0, QStringLiteral("mid_cantidad"));
}

namespace {

// The whole stock's query of consulta_existencia_total, its sum as the database gives it.
QString consulta_existencia_total_sumada(const QString& mid_cod_art, const QDate& fecha, QVariantList& valores, const QString& base,
                                         bool sin_almacenes) {
    Alcance a;
    a.base = base;
    a.con_almacen = base.isEmpty() && !sin_almacenes;
    return consulta_existencia(mid_cod_art, fecha, 0, 0, {}, 0, 0, QStringLiteral("mid_cantidad"), a, valores);
}

}  // namespace

QString consulta_existencia_total(const QString& mid_cod_art, const QDate& fecha, QVariantList& valores, const QString& base,
                                  bool sin_almacenes) {
    // (the figure as the server hands it and stores it, on both back ends)
    return suma_de_columna_sql(conexion(), consulta_existencia_total_sumada(mid_cod_art, fecha, valores, base, sin_almacenes));
}

namespace existencia_fecha_internos {

// The day of a row of the stock by day; invalid when the stored date is not a plain date the
// query compares by its text (a text compares with the day by its characters: only a date written
// year first counts on the day it names).
QDate dia_comparable(const QVariant& f) {
    const QDate dia = a_fecha(f);
    if (!dia.isValid()) return {};
    if (f.typeId() == QMetaType::QString && QStringView(f.toString()).left(10) != dia.toString(Qt::ISODate)) return {};
    return dia;
}

// The query of the whole stock (consulta_existencia_total) up to `hasta` of the lines named by
// `articulos` (an SQL condition on the lines d, usually on d.mid_cod_art, and its values),
// selecting `seleccion` and grouped by `grupo` (not grouped when it is empty); appends its values.
QString consulta_existencia_agrupada(const QString& articulos, const QVariantList& valores_articulos, const QDate& hasta,
                                     const QString& seleccion, const QString& grupo, QVariantList& valores) {
    QVariantList v;
    const QString sql = consulta_existencia_total_sumada(QString(), hasta, v, QString(), false);
    const QString suma = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad)");
    const QString articulo = QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
    const qsizetype donde = sql.indexOf(articulo);
    if (!sql.startsWith(suma) || donde < 0 || v.isEmpty()) throw ErrorBD(QStringLiteral("Consulta de existencia no prevista"), sql);
    v.removeFirst();
    valores += valores_articulos + v;
    return QStringLiteral("SELECT ") + seleccion + sql.mid(suma.size(), donde - suma.size()) + QStringLiteral(" WHERE ") + articulos +
           QStringLiteral(" AND ") + sql.mid(donde + articulo.size()) + (grupo.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + grupo);
}

// The query of the whole stock of the lines named by `articulos` (an SQL condition on the lines
// d, usually on d.mid_cod_art, and its values) up to `hasta`, each day apart, `columnas` before the day; appends its values.
// After the day's sum come how many of its lines move a quantity that is not a whole number of
// 1/kFraccionExacta ("inexactas") and what its lines move ("movido"): the days' sums add up to
// the database's sum of the lines, to the last bit, only when no line is such and they move far
// below 2^53 in all.
QString consulta_existencias_por_dia(const QString& articulos, const QVariantList& valores_articulos, const QDate& hasta,
                                     const QString& columnas, const QString& grupo, QVariantList& valores) {
    return consulta_existencia_agrupada(
        articulos, valores_articulos, hasta,
        columnas + QStringLiteral("e.mi_fecha, SUM(e.mi_tipo_mov * d.mid_cantidad), "
                                  "SUM(CASE WHEN d.mid_cantidad * %1 = ROUND(d.mid_cantidad * %1) THEN 0 ELSE 1 END) AS inexactas, "
                                  "SUM(ABS(d.mid_cantidad)) AS movido")
                       .arg(kFraccionExacta),
        grupo + QStringLiteral("e.mi_fecha"), valores);
}

}  // namespace existencia_fecha_internos

std::optional<std::map<QDate, double>> existencias_totales_por_dia(const QString& mid_cod_art, const QDate& hasta) {
    QVariantList v;
    const QString sql =
        consulta_existencias_por_dia(QStringLiteral("d.mid_cod_art = ?"), {mid_cod_art}, hasta, QString(), QString(), v);
    Recordset rs;
    rs.abrir(sql, v);
    std::map<QDate, double> dias;
    double movido = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const QDate dia = dia_comparable(rs.campo(0));
        if (!dia.isValid() || a_doble(rs.campo(2)) != 0) return std::nullopt;
        movido += a_doble(rs.campo(3));
        dias[dia] += suma_de_columna(rs.campo(1));
    }
    if (!(movido < 1e13)) return std::nullopt;
    return dias;
}

std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos(const QStringList& codigos, const QDate& hasta) {
    std::vector<ExistenciaDiaArticulo> filas;
    if (codigos.isEmpty()) return filas;
    QVariantList v;
    QString sql;
    if (conexion().es_sqlite()) {
        // (SQLite plans a list of articles through the headers' dates: each article is read by
        // its own index, one statement for all)
        QStringList partes;
        for (const QString& c : codigos)
            partes << consulta_existencias_por_dia(QStringLiteral("d.mid_cod_art = ?"), {texto_sql(c)}, hasta, QStringLiteral("d.mid_cod_art, "),
                                                   QStringLiteral("d.mid_cod_art, "), v);
        sql = partes.join(QStringLiteral(" UNION ALL "));
    } else {
        QVariantList valores;
        const QString marcas = marcas_de(codigos, valores);
        sql = consulta_existencias_por_dia(QStringLiteral("d.mid_cod_art IN (") + marcas + QLatin1Char(')'), valores,
                                           hasta, QStringLiteral("d.mid_cod_art, "), QStringLiteral("d.mid_cod_art, "), v);
    }
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant f = rs.campo(1);
        filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(f), suma_de_columna(rs.campo(2)),
                         a_doble(rs.campo(3)) == 0 && a_doble(rs.campo(4)) < 1e13});
    }
    return filas;
}

double existencia_total_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha) {
    return sumar_existencia(mid_cod_art, fecha, 0, 0, {}, 0, 0, QStringLiteral("mid_cantidad"), Alcance{});
}

double calcular_costo_promedio_anterior(const QString& mid_cod_art, const QDate& fecha, double existencia_previa, double precio,
                                        int mi_id, bool usar_precio_unitario, int mi_cod_alm) {
    return costo_anterior({}, mid_cod_art, fecha, existencia_previa, precio, mi_id, usar_precio_unitario, mi_cod_alm);
}

QHash<QString, double> costos_de_ultimas_entradas(const QStringList& codigos, const QDate& fecha) {
    QHash<QString, double> costos;
    if (!conexion().es_sqlite() || codigos.isEmpty()) return costos;
    // Every priced entry of the articles, newest first: the first of each code as SQLite compares
    // codes (ASCII letters folded) is the one the article's own read finds. It is taken for a code
    // spelt as that line's, which finds it whether the codes' comparison folds letters or not.
    QVariantList fijos, lista;
    const QString sql = QStringLiteral("SELECT d.mid_cod_art, d.mid_precio_prom FROM ") + lineas_del_costo({}) + QStringLiteral(" WHERE ") +
                        entradas_con_precio(fecha, fijos) + QStringLiteral(" AND d.mid_cod_art IN (%1)") + kEntradaMasReciente;
    QStringList unicos = codigos;
    unicos.removeDuplicates();
    for (const QString& codigo : unicos) lista << codigo;
    QHash<QString, std::pair<QString, double>> primeras;  // by the code's key: the line's code and average
    leer_por_partes(conexion(), sql, fijos, lista, [&](const Recordset& rs) {
        const QString codigo = a_texto(rs.campo(0));
        const QString clave = clave_codigo_existencia(codigo);
        if (!primeras.contains(clave)) primeras.insert(clave, {codigo, a_doble(rs.campo(1))});
    });
    for (const QString& codigo : unicos) {
        const auto i = primeras.constFind(clave_codigo_existencia(codigo));
        if (i != primeras.cend() && i->first == codigo && i->second != 0) costos.insert(codigo, i->second);
    }
    return costos;
}

void instalar_motor_inventario() { instalar_costo_promedio_anterior(&calcular_costo_promedio_anterior); }

double valor_inventario_articulo_a_fecha(const QString& mid_cod_art, int mi_cod_alm, const QDate& fecha) {
    try {
        auto suma = [&](const QString& columna, int signo, const QString& condicion) {
            QVariantList v{mid_cod_art};
            QString sql = QStringLiteral("SELECT SUM(d.mid_cantidad * e.mi_tipo_mov * d.%1) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                         "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov + 0 "
                                         "WHERE d.mid_cod_art = ? AND ")
                              .arg(columna) +
                          condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v) +
                          QStringLiteral(" AND e.mi_confirmado <> 0 AND d.mid_tipo_mov %1 0 AND e.mi_tipo_mov + 0 = %2 AND %3")
                              .arg(signo > 0 ? QStringLiteral(">") : QStringLiteral("<"))
                              .arg(signo)
                              .arg(condicion);
            if (mi_cod_alm >= 1) {
                sql += QStringLiteral(" AND e.mi_cod_alm = ?");
                v << mi_cod_alm;
            }
            Recordset rs;
            rs.abrir(sql, v);
            return rs.eof() ? 0.0 : suma_de_columna(rs.campo(0));
        };
        const QString sueltas = QStringLiteral("(e.mi_id_rel IS NULL OR e.mi_prod = -1)");
        double entradas = suma(QStringLiteral("mid_precio"), 1, sueltas);
        if (entradas == 0)
            entradas = suma(QStringLiteral("mid_precio"), 1, QStringLiteral("(e.mi_id_rel IS NOT NULL OR e.mi_prod = 0)"));
        return entradas + suma(QStringLiteral("mid_precio_prom"), -1, sueltas);
    } catch (const ErrorBD&) {
        return 0;
    }
}

double suma_mensual_movimientos_articulo(const QString& mid_cod_art, const QDate& fecha, const QString& columna_ajuste) {
    const QString col = columna_ajuste.section(QLatin1Char('.'), -1).trimmed().toLower();
    if (col != QLatin1String("mid_cajuste") && col != QLatin1String("mid_eajuste") && col != QLatin1String("mid_sajuste"))
        throw ErrorBD(QStringLiteral("Columna de ajuste no válida: %1").arg(columna_ajuste));
    const QDate inicio(fecha.year(), fecha.month(), 1);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.%1 FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                            "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                            "WHERE d.mid_cod_art = ? AND e.mi_fecha >= ? AND e.mi_fecha < ? AND d.%1 <> 0")
                 .arg(col),
             {mid_cod_art, inicio, inicio.addMonths(1)});
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

double existencia_articulo_a_fecha_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm,
                                               int mid_id_ubicacion, QString& mid_nro_lote, int mi_nro_op, int mi_id,
                                               const QString& columna_cantidad) {
    try {
        if (mid_nro_lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) mid_nro_lote.clear();
        Alcance a;
        a.base = base;
        a.con_almacen = false;
        return sumar_existencia(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, mi_nro_op, mi_id, columna_cantidad, a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double costo_promedio_anterior_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha,
                                           double existencia_previa, double precio, int mi_id, bool usar_precio_unitario,
                                           int mi_cod_alm) {
    return costo_anterior(base, mid_cod_art, fecha, existencia_previa, precio, mi_id, usar_precio_unitario, mi_cod_alm);
}

double sumar_movimientos_articulo_tipo_corporativo(const QString& base, const QString& mid_cod_art, const QString& condicion,
                                                   int signo, const QVariantList& valores) {
    return sumar_tipo(base, mid_cod_art, condicion, signo, valores);
}

double costo_promedio_articulo_corporativo(const QString& base, const QString& mid_cod_art) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT pro_costo FROM %1 WHERE codigo = ?").arg(tabla_base(base, QStringLiteral("articulos"))), {mid_cod_art});
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

QDate dia_de_movimiento_comparable(const QVariant& fecha) { return dia_comparable(fecha); }

bool cantidad_excede_existencia(double cantidad, double existencia) {
    return redondear(cantidad, 5) > redondear(existencia, 5);
}

namespace {

// The rows of lineas_contadas_de_articulos. `agrupadas` false reads a row per line and its header
// instead of a group per line (SQLite then reads the lines by the covering index of lines by
// article); nullopt then when a line comes twice in a part: it joined more than one header,
// warehouse or location, and its figure is the group's sum.
std::optional<std::vector<LineaContadaArticulo>> leer_lineas_contadas(const QStringList& codigos, const QDate& hasta, int desde,
                                                                     bool agrupadas) {
    std::vector<LineaContadaArticulo> filas;
    // (each article its own part, by its own index, at most 200 to a statement: SQLite takes no
    // more than 500 parts; grouped by line, each line a row of its own figure)
    QVariantList una;
    QVariantList articulo{QString()};
    if (desde > 0) articulo << desde;
    const QString figura = agrupadas ? QStringLiteral("SUM(e.mi_tipo_mov * d.mid_cantidad)") : QStringLiteral("e.mi_tipo_mov * d.mid_cantidad");
    const QString sql = consulta_existencia_agrupada(
        desde > 0 ? QStringLiteral("d.mid_cod_art = ? AND d.mid_id > ?") : QStringLiteral("d.mid_cod_art = ?"), articulo, hasta,
        QStringLiteral("d.mid_cod_art, d.mid_id, d.mid_id_mov, d.mid_cod_alm, d.mid_tipo_mov, e.mi_fecha, ") + figura +
            QStringLiteral(", d.mid_id_ubicacion, d.mid_cantidad, d.mid_precio, d.mid_precio_prom"),
        agrupadas ? QStringLiteral("d.mid_id") : QString(), una);
    QHash<QString, QDate> dias_de_textos;
    constexpr qsizetype kPorSentencia = 200;
    for (qsizetype inicio = 0; inicio < codigos.size(); inicio += kPorSentencia) {
        const QStringList parte = codigos.mid(inicio, kPorSentencia);
        QVariantList v;
        for (const QString& c : parte) {
            QVariantList w = una;
            w[0] = texto_sql(c);
            v += w;
        }
        Recordset rs;
        rs.abrir(consultas_unidas(sql.mid(QStringLiteral("SELECT ").size()), parte.size()), v);
        // (columns by position: n, code, line id, movement's number, warehouse and direction, date,
        // figure, location, quantity, price, average)
        std::vector<std::pair<int, LineaContadaArticulo>> leidas;
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant fecha = rs.campo(6);
            QDate dia;
            if (fecha.typeId() == QMetaType::QString) {
                auto i = dias_de_textos.constFind(fecha.toString());
                if (i == dias_de_textos.cend()) i = dias_de_textos.insert(fecha.toString(), dia_comparable(fecha));
                dia = *i;
            } else {
                dia = dia_comparable(fecha);
            }
            // (+ 0.0 for a line read alone: the figure a group of this one row sums, a zero
            // without its sign)
            const double figura_leida = agrupadas ? a_doble(rs.campo(7)) : a_doble(rs.campo(7)) + 0.0;
            leidas.push_back({a_entero(rs.campo(0)),
                              {a_texto(rs.campo(1)), a_entero(rs.campo(2)), {a_entero(rs.campo(3)), a_entero(rs.campo(4)), a_entero(rs.campo(5))},
                               dia, figura_leida, rs.campo(8), rs.campo(9), rs.campo(10), rs.campo(11)}});
        }
        std::stable_sort(leidas.begin(), leidas.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.mid_id < b.second.mid_id;
        });
        if (!agrupadas)
            for (size_t i = 1; i < leidas.size(); ++i)
                if (leidas[i].first == leidas[i - 1].first && leidas[i].second.mid_id == leidas[i - 1].second.mid_id) return std::nullopt;
        for (auto& [n, l] : leidas) filas.push_back(std::move(l));
    }
    return filas;
}

}  // namespace

std::vector<LineaContadaArticulo> lineas_contadas_de_articulos(const QStringList& codigos, const QDate& hasta, int desde) {
    return *leer_lineas_contadas(codigos, hasta, desde, true);
}

int ultimo_id_linea_movimiento() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(mid_id) FROM det_mov_inv"));
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos_en_dias(const QStringList& codigos, const QDate& hasta,
                                                                                 const QList<QDate>& dias, const QDate& desde) {
    std::vector<ExistenciaDiaArticulo> filas;
    if (codigos.isEmpty()) return filas;
    QVariantList valores;
    // (each day as a range of the movement's date, which the headers' index by date takes)
    QString condicion = QStringLiteral("d.mid_cod_art IN (") + marcas_de(codigos, valores) + QStringLiteral(") AND (e.mi_fecha >= ?");
    valores << desde;
    for (const QDate& dia : dias) {
        condicion += QStringLiteral(" OR (e.mi_fecha >= ? AND e.mi_fecha < ?)");
        valores << dia << dia.addDays(1);
    }
    condicion += QLatin1Char(')');
    QVariantList v;
    const QString sql = consulta_existencias_por_dia(condicion, valores, hasta, QStringLiteral("d.mid_cod_art, "), QStringLiteral("d.mid_cod_art, "), v);
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(rs.campo(1)), a_doble(rs.campo(2)),
                         a_doble(rs.campo(3)) == 0 && a_doble(rs.campo(4)) < 1e13});
    return filas;
}

std::vector<LineaContadaArticulo> lineas_contadas_de_articulos_sin_agrupar(const QStringList& codigos, const QDate& hasta, int desde) {
    if (conexion().es_sqlite())
        if (std::optional<std::vector<LineaContadaArticulo>> filas = leer_lineas_contadas(codigos, hasta, desde, false)) return std::move(*filas);
    return lineas_contadas_de_articulos(codigos, hasta, desde);
}

}  // namespace morvel
