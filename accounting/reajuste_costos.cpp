// The cost readjustment of the stock movements listed for posting: for each line, the walk of
// its article's movements up to the movement's day rebuilds the moving average (the stock
// engine's promedio_movil), and the line's stored average cost (and its price, for a movement
// that names a source document) takes the result.
#include "accounting/contabilizacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/rutinas/tipos_documento.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {

// Lookups a readjustment run repeats for every walk.
struct CacheReajuste {
    QHash<QString, bool> notas_credito;
    QHash<int, QString> almacenes;
};

// Whether an entry of the type comes back from a credit note; a look-up that fails answers
// false and leaves the database's report in `error` (a failure is not kept: the next entry
// asks again).
bool nota_credito(CacheReajuste* cache, const QString& tipo, QString& error) {
    error.clear();
    if (cache) {
        auto it = cache->notas_credito.constFind(tipo);
        if (it != cache->notas_credito.constEnd()) return it.value();
    }
    bool r = false;
    try {
        r = es_tipo_doc_nota_credito(tipo);
    } catch (const ErrorBD& e) {
        error = e.mensaje();
        return false;
    }
    if (cache) cache->notas_credito.insert(tipo, r);
    return r;
}

// An entry's credit-note look-up made beforehand. One that failed ends its row there: the
// report is shown, the row keeps the average it had (the stock already counts it) and no
// destination warehouse.
struct NotaLeida {
    bool nota_credito = false;
    QString error;
};

void agregar_fila(EstadoReajuste& e, CacheReajuste* cache, const QDate& fecha, const QString& documento, double cantidad,
                  double precio, const QString& movimiento, double promedio_entrada, int mid_id, const QString& proveedor,
                  const QString& almacen_destino, const NotaLeida* leida = nullptr) {
    e.existencia_reajuste += cantidad;
    FilaReajuste f;
    f.fecha = fecha;
    f.documento = documento;
    f.cantidad = cantidad;
    f.precio = precio;
    f.movimiento = movimiento;
    f.costo = movimiento == QLatin1String("Entrada") ? precio * cantidad : 0;
    f.promedio_entrada = promedio_entrada;
    f.mid_id = mid_id;
    f.existencia = e.existencia_reajuste;
    f.proveedor = proveedor;
    // An entry moves the adjusted average, unless it comes back from a credit note.
    f.costo_ajustado = e.costo_reajuste;
    if (cantidad > 0) {
        QString error = leida ? leida->error : QString();
        const bool nota = leida ? leida->nota_credito : nota_credito(cache, documento.left(2), error);
        if (!error.isEmpty()) {
            e.avisos << error;
            e.filas.push_back(std::move(f));
            return;
        }
        if (!nota)
            e.costo_reajuste = promedio_movil(e.costo_reajuste, e.existencia_reajuste - cantidad, cantidad, precio,
                                              ExistenciaNegativa::CuentaDivisorUno);
    }
    f.costo_ajustado = e.costo_reajuste;
    f.almacen_destino = almacen_destino;
    e.filas.push_back(std::move(f));
}

// One line of an article's movements, as the walk reads it.
struct LineaReajuste {
    QDate fecha;
    QString documento;  // type, space, numbers
    bool nota_credito = false;
    QString error_nota_credito;  // an entry whose look-up failed: the database's report
    int mid_id = 0;
    double cantidad = 0;  // signed by the movement's direction
    double precio = 0;
    QString proveedor;
    bool propio_precio = false;  // a production entry or a supplier's: its own price counts
    int almacen_rel = 0;
    // An exit that the entries' own average takes off their stock: of a confirmed movement of
    // exit kind 1 to 5, in a warehouse not of type 2, on a line with a location (as the
    // stock engine's sums of movements count them).
    bool salida_de_existencia = false;
};

// The columns a walk reads of each line, from the movements joined to their headers.
QString columnas_linea() {
    return QStringLiteral(
               "SELECT e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, e.mi_nro_fc, d.mid_id, d.mid_cantidad * e.mi_tipo_mov AS cantidad,"
               " d.mid_precio, e.mi_cod_prov, e.mi_prod, e.mi_cod_alm_rel,"
               " CASE WHEN e.mi_confirmado = %1 AND e.mi_mov IN (1, 2, 3, 4, 5)"
               " AND EXISTS (SELECT 1 FROM alm_art w WHERE w.id_alm = e.mi_cod_alm AND w.tipo_alm <> 2)"
               " AND EXISTS (SELECT 1 FROM ubicacion u WHERE u.id_ubicacion = d.mid_id_ubicacion) THEN 1 ELSE 0 END AS cuenta")
        .arg(sesion().dialecto_verdadero);
}
const QString kOrigenLinea = QStringLiteral(
    " FROM det_mov_inv d INNER JOIN enc_mov_inv e"
    " ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov");
// The walk's order: by day, entries before exits, movement, line.
const QString kOrdenLinea = QStringLiteral("e.mi_fecha, e.mi_tipo_mov DESC, e.mi_id, d.mid_id");

// A line of the row read with columnas_linea() first.
LineaReajuste linea_leida(const Recordset& rs, CacheReajuste* cache) {
    LineaReajuste l;
    l.fecha = fecha_de(rs.campo(0));
    l.documento = a_texto(rs.campo(1)) + QLatin1Char(' ') + a_texto(rs.campo(2)) + a_texto(rs.campo(3));
    l.mid_id = rs.campo(4).toInt();
    l.cantidad = a_doble(rs.campo(5));
    // (only an entry asks whether it comes back from a credit note)
    if (l.cantidad > 0) l.nota_credito = nota_credito(cache, l.documento.left(2), l.error_nota_credito);
    l.precio = a_doble(rs.campo(6));
    l.proveedor = a_texto(rs.campo(7));
    l.propio_precio = a_numero(rs.campo(8)) != 0 || !l.proveedor.trimmed().isEmpty();
    l.almacen_rel = rs.campo(9).toInt();
    l.salida_de_existencia = rs.campo(10).toInt() != 0;
    return l;
}

// Every line of the article's movements up to the end of `hasta` (all of them when not valid), in
// the walk's order.
std::vector<LineaReajuste> leer_lineas(Conexion& c, const QString& articulo, const QDate& hasta, CacheReajuste* cache) {
    QString sql = columnas_linea() + kOrigenLinea + QStringLiteral(" WHERE d.mid_cod_art = ?");
    QVariantList valores{articulo};
    if (hasta.isValid()) {
        sql += QStringLiteral(" AND e.mi_fecha < ?");
        valores << hasta.addDays(1);
    }
    sql += QStringLiteral(" ORDER BY ") + kOrdenLinea;
    std::vector<LineaReajuste> lineas;
    Recordset rs;
    rs.abrir(c, sql, valores);
    for (; !rs.eof(); rs.siguiente()) lineas.push_back(linea_leida(rs, cache));
    return lineas;
}

// The whole history of each of `articulos` in one read (500 codes a statement), each in the walk's
// order, as leer_lineas reads it one by one. Empty when the codes could not be told apart by the
// column's exact text (codes the database may take for one, a stored code in other letters or
// with trailing spaces): the caller then reads each article alone.
QHash<QString, std::vector<LineaReajuste>> leer_lineas_de(Conexion& c, const QStringList& articulos, CacheReajuste* cache) {
    QHash<QString, std::vector<LineaReajuste>> r;
    if (articulos.isEmpty() || !claves_exactas_en_lista(articulos)) return r;
    QVariantList lista;
    for (const QString& a : articulos) {
        lista << a;
        r.insert(a, {});
    }
    bool exactas = true;
    leer_por_partes(c, columnas_linea() + QStringLiteral(", d.mid_cod_art") + kOrigenLinea +
                           QStringLiteral(" WHERE d.mid_cod_art IN (%1) ORDER BY d.mid_cod_art, ") + kOrdenLinea,
                    {}, lista, [&](const Recordset& rs) {
                        if (!exactas) return;
                        const auto it = r.find(a_texto(rs.campo(11)));
                        if (it == r.end()) {
                            exactas = false;
                            return;
                        }
                        it->push_back(linea_leida(rs, cache));
                    });
    if (!exactas) r.clear();
    return r;
}

// The walk over the lines up to the end of `hasta` (the lines are in the walk's order). With
// `estado` every row of the walk is kept there; without it only the average is carried.
double walk(const std::vector<LineaReajuste>& lineas, const QDate& hasta, EstadoReajuste* estado, CacheReajuste* cache,
            QStringList* avisos = nullptr) {
    EstadoReajuste propio;
    EstadoReajuste& e = estado ? *estado : propio;
    e = EstadoReajuste{};
    bool hay_filas = false;
    // The entries' own average (shown only): the stock of the last entry, less what left since
    // (from that entry's day to the day before this one) by the exits the stock counts.
    bool primera = true;
    double promedio_entrada = 0, existencia_entrada = 0, salidas = 0;
    for (const LineaReajuste& l : lineas) {
        if (l.fecha > hasta) break;
        const double cantidad = l.cantidad;
        const double precio = l.precio;
        if (cantidad > 0) {
            if (primera) {
                primera = false;
                promedio_entrada = precio;
                existencia_entrada = cantidad;
                e.costo_reajuste = precio;
            } else {
                existencia_entrada += salidas;
                if (existencia_entrada > 0) {
                    promedio_entrada = promedio_movil(promedio_entrada, existencia_entrada, cantidad, precio, ExistenciaNegativa::Cuenta);
                    existencia_entrada += cantidad;
                } else {
                    existencia_entrada = cantidad;
                    promedio_entrada = precio;
                }
            }
            salidas = 0;
        } else if (l.salida_de_existencia) {
            salidas += cantidad;
        }
        if (cantidad == 0) continue;
        const double precio_fila = l.propio_precio ? precio : e.costo_reajuste;
        hay_filas = true;
        if (!estado) {
            // What agregar_fila carries, without keeping the row.
            e.existencia_reajuste += cantidad;
            if (cantidad > 0 && !l.error_nota_credito.isEmpty()) {
                if (avisos) *avisos << l.error_nota_credito;
                continue;
            }
            if (cantidad > 0 && !l.nota_credito)
                e.costo_reajuste = promedio_movil(e.costo_reajuste, e.existencia_reajuste - cantidad, cantidad, precio_fila,
                                                  ExistenciaNegativa::CuentaDivisorUno);
            continue;
        }
        QString destino;
        if (cache && cache->almacenes.contains(l.almacen_rel)) {
            destino = cache->almacenes.value(l.almacen_rel);
        } else {
            destino = buscar_descripcion_almacen(l.almacen_rel);
            if (cache) cache->almacenes.insert(l.almacen_rel, destino);
        }
        const NotaLeida leida{l.nota_credito, l.error_nota_credito};
        agregar_fila(e, cache, l.fecha, l.documento, cantidad, precio_fila,
                     cantidad >= 0 ? QStringLiteral("Entrada") : QStringLiteral("Salida"), promedio_entrada, l.mid_id,
                     l.proveedor, destino, cantidad > 0 ? &leida : nullptr);
        if (cantidad > 0 && !l.error_nota_credito.isEmpty() && avisos) *avisos << l.error_nota_credito;
    }
    if (!hay_filas) return 0.0;
    return estado ? e.filas.back().costo_ajustado : e.costo_reajuste;
}

}  // namespace

void agregar_fila_reajuste(EstadoReajuste& e, const QDate& fecha, const QString& documento, double cantidad, double precio,
                           const QString& movimiento, double promedio_entrada, int mid_id, const QString& proveedor,
                           const QString& almacen_destino) {
    agregar_fila(e, nullptr, fecha, documento, cantidad, precio, movimiento, promedio_entrada, mid_id, proveedor, almacen_destino);
}

double ajustar_costo(Conexion& c, const QString& articulo, const QDate& hasta, EstadoReajuste* estado) {
    return walk(leer_lineas(c, articulo, hasta, nullptr), hasta, estado, nullptr);
}

namespace {

// The new costs of lines, written on MariaDB many to a statement (the lines joined to a table of
// their values by id); on SQLite each line by its own statement, which the connection keeps
// prepared. A line's value is checked when it is given, as its own statement would check it.
class PreciosPendientes {
public:
    explicit PreciosPendientes(Conexion& c) : c_(c), lote_(c.es_mysql()) {}

    void agregar(int mid_id, double costo, bool con_documento) {
        if (!std::isfinite(costo))
            throw ErrorBD(QStringLiteral("Un valor numérico no es un número finito"), sentencia(con_documento));
        if (!lote_) {
            if (con_documento) c_.ejecutar(sentencia(true), {costo, costo, mid_id});
            else c_.ejecutar(sentencia(false), {costo, mid_id});
            return;
        }
        // A line written twice keeps the last value: the first goes out before the second is kept.
        if (ids_.contains(mid_id)) escribir();
        ids_.insert(mid_id);
        (con_documento ? con_documento_ : sin_documento_).push_back({mid_id, costo});
        if (ids_.size() >= kPorSentencia) escribir();
    }

    // Writes what is kept (before anything reads those lines from the database).
    void escribir() {
        escribir(con_documento_, true);
        escribir(sin_documento_, false);
        ids_.clear();
    }

private:
    static constexpr qsizetype kPorSentencia = 200;

    static QString sentencia(bool con_documento) {
        return con_documento ? QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?")
                             : QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = ? WHERE mid_id = ?");
    }

    void escribir(std::vector<std::pair<int, double>>& filas, bool con_documento) {
        if (filas.empty()) return;
        QVariantList v;
        for (const auto& [id, costo] : filas) v << id << costo;
        c_.ejecutar(QStringLiteral("UPDATE det_mov_inv d INNER JOIN (") +
                        tabla_de_valores({QStringLiteral("i"), QStringLiteral("c")}, qsizetype(filas.size())) +
                        (con_documento ? QStringLiteral(") v ON d.mid_id = v.i SET d.mid_precio = v.c, d.mid_precio_prom = v.c")
                                       : QStringLiteral(") v ON d.mid_id = v.i SET d.mid_precio_prom = v.c")),
                    v);
        filas.clear();
    }

    Conexion& c_;
    const bool lote_;
    QSet<int> ids_;
    std::vector<std::pair<int, double>> con_documento_, sin_documento_;
};

}  // namespace

int reajustar_movimientos(Conexion& c, const std::vector<FilaPendiente>& filas, QStringList* avisos) {
    int cambiadas = 0;
    QStringList reportes;
    unidad_de_trabajo(c, [&] {
        cambiadas = 0;
        reportes.clear();
        CacheReajuste cache;
        // The listed movements' lines (id and article), read at once: the run's writes change
        // neither, so each movement finds them as its own read before the walks would.
        QHash<std::pair<int, int>, std::vector<std::pair<int, QString>>> lineas_movimiento;
        {
            QSet<int> vistos;
            QVariantList ids;
            for (const FilaPendiente& f : filas) {
                const int id = f.columna(1).toInt();
                if (!vistos.contains(id)) {
                    vistos.insert(id);
                    ids << id;
                }
            }
            leer_por_partes(c, QStringLiteral("SELECT mid_id_mov, mid_cod_alm, mid_id, mid_cod_art FROM det_mov_inv WHERE mid_id_mov IN (%1)"),
                            {}, ids, [&](const Recordset& rs) {
                                lineas_movimiento[{rs.campo(0).toInt(), rs.campo(1).toInt()}].emplace_back(rs.campo(2).toInt(),
                                                                                                          a_texto(rs.campo(3)));
                            });
            for (auto& lineas : lineas_movimiento)
                std::sort(lineas.begin(), lineas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        // The listed lines' articles' histories, read at once before the run writes anything
        // (each is taken once; a history read again later is read alone).
        QHash<QString, std::vector<LineaReajuste>> leidas;
        {
            QSet<QString> vistos;
            QStringList articulos;
            for (const auto& lineas : std::as_const(lineas_movimiento))
                for (const auto& linea : lineas)
                    if (!vistos.contains(linea.second)) {
                        vistos.insert(linea.second);
                        articulos << linea.second;
                    }
            leidas = leer_lineas_de(c, articulos, &cache);
        }
        PreciosPendientes precios(c);
        // Each article's lines are read once for the run and kept as the run rewrites their prices,
        // so every walk sees the lines updated before it without reading them again. Codes the
        // database takes for one article (in other letters) read the same lines, in the same
        // order: they are kept as one family, and a price rewritten reaches each of them.
        struct Historia {
            std::vector<LineaReajuste> lineas;
            QStringList familia;         // the codes kept with the very same lines, itself among them
        };
        QHash<QString, Historia> lineas_articulo;
        QMultiHash<quint64, QString> por_firma;  // the codes kept, by their lines' count and ids
        const auto firma = [](const std::vector<LineaReajuste>& lineas) {
            quint64 f = lineas.size();
            for (const LineaReajuste& l : lineas) f = f * 1000003u + quint64(quint32(l.mid_id));
            return f;
        };
        const auto mismas_lineas = [](const std::vector<LineaReajuste>& a, const std::vector<LineaReajuste>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [](const LineaReajuste& x, const LineaReajuste& y) { return x.mid_id == y.mid_id; });
        };
        const std::vector<std::pair<int, QString>> ninguna;
        QHash<QString, QDate> dias;
        for (const FilaPendiente& f : filas) {
            const int id = f.columna(1).toInt();
            const int almacen = f.columna(8).toInt();
            const bool con_documento = !f.columna(11).trimmed().isEmpty();
            // (the listed rows share few days: each text is parsed once)
            auto dia = dias.constFind(f.columna(3));
            if (dia == dias.cend()) dia = dias.insert(f.columna(3), QDate::fromString(f.columna(3), QStringLiteral("dd/MM/yyyy")));
            const QDate fecha = dia.value();
            if (!fecha.isValid()) throw ErrorBD(QStringLiteral("Fecha no válida en el movimiento ") + f.columna(1));
            const auto lm = lineas_movimiento.constFind({id, almacen});
            for (const auto& [mid_id, articulo] : lm == lineas_movimiento.constEnd() ? ninguna : lm.value()) {
                auto it = lineas_articulo.find(articulo);
                if (it == lineas_articulo.end()) {
                    Historia h;
                    if (auto l = leidas.find(articulo); l != leidas.end()) {
                        // (read before the run wrote anything: none of its lines has been written)
                        h.lineas = std::move(l.value());
                        leidas.erase(l);
                    } else {
                        // (the same article in other letters may name lines rewritten by the run)
                        precios.escribir();
                        h.lineas = leer_lineas(c, articulo, QDate(), &cache);
                    }
                    const quint64 k = firma(h.lineas);
                    for (auto o = por_firma.constFind(k); o != por_firma.cend() && o.key() == k; ++o)
                        if (const auto otra = lineas_articulo.constFind(o.value());
                            otra != lineas_articulo.cend() && mismas_lineas(otra->lineas, h.lineas))
                            h.familia = otra->familia;
                    h.familia << articulo;
                    for (const QString& otra : std::as_const(h.familia))
                        if (otra != articulo) lineas_articulo[otra].familia = h.familia;
                    por_firma.insert(k, articulo);
                    it = lineas_articulo.insert(articulo, std::move(h));
                }
                // (the cost as its five-decimal columns hold it on either back end: the lines kept
                // for later walks take it so, as a read of the stored line gives it)
                const double costo = como_columna(walk(it->lineas, fecha, nullptr, &cache, &reportes), 5);
                precios.agregar(mid_id, costo, con_documento);
                if (con_documento) {
                    // The line's new price wherever it is kept, as the database now holds it
                    // (a line not of its article's history is taken by no walk).
                    const auto l =
                        std::find_if(it->lineas.begin(), it->lineas.end(), [&](const LineaReajuste& x) { return x.mid_id == mid_id; });
                    if (l != it->lineas.end()) {
                        const size_t i = size_t(l - it->lineas.begin());
                        const QStringList familia = it->familia;
                        for (const QString& k : familia) lineas_articulo[k].lineas[i].precio = costo;
                    }
                }
                ++cambiadas;
            }
        }
        precios.escribir();
    });
    if (avisos) *avisos << reportes;
    return cambiadas;
}

}  // namespace morvel
