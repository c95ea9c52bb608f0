#include "production/costing/ajuste_costo.h"
#include "production/produccion_diaria.h"

#include "core/db/suma_columna.h"
#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso_produccion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"
#include "production/rutinas_produccion.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <cmath>
#include <cstring>

namespace morvel {

namespace {

// The condition on the entry headers `e` the list takes its lines from (the period, the warehouse),
// its values appended to `v`.
QString condicion_entradas(const FiltroAjusteCosto& f, QVariantList& v) {
    QString sql = QStringLiteral("e.mi_tipo_mov = 1 AND (e.mi_nro_op > 0 OR e.mi_batch > 0 OR e.mi_prod = ") +
        QString::number(sesion().dialecto_verdadero) + QStringLiteral(") "
        "AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') "
        "AND e.mi_cod_alm NOT IN (SELECT id_alm FROM alm_art WHERE tipo_alm = 2)");
    if (f.desde.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), f.desde, v);
    if (f.hasta.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.hasta, v);
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    return sql;
}

}  // namespace

namespace {

// The listed lines of cargar_ajuste_costo. Without `completa` their worker's name, their article's
// description and their stored charges (costo_ajustado, left at 0) are not read, for the
// re-averaging, which takes the charges it weighs on its own: the lines are the same (the worker
// and the article are still joined), with their production costs.
std::vector<RenglonAjusteCosto> leer_ajuste_costo(const FiltroAjusteCosto& f, bool marcar, bool completa) {
    QVariantList v;
    QString sql = QStringLiteral("SELECT d.mid_id, e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_id_trab, d.mid_cod_art, d.mid_producido");
    if (completa) sql += QStringLiteral(", t.nombre, t.apellido, a.descripcion");
    sql += QStringLiteral(
        " FROM det_mov_inv d "
        "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab "
        "INNER JOIN articulos a ON a.codigo = d.mid_cod_art WHERE ");
    sql += condicion_entradas(f, v);
    if (!f.buscar.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like(QStringLiteral("d.mid_desc_art"));
        v << patron_contiene(f.buscar);
    }
    sql += QStringLiteral(" ORDER BY e.mi_fecha, d.mid_id");
    std::vector<RenglonAjusteCosto> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        RenglonAjusteCosto r;
        r.mid_id = a_entero(rs.campo(0));
        r.mi_id = a_entero(rs.campo(1));
        r.almacen = a_entero(rs.campo(2));
        r.fecha = a_fecha(rs.campo(3));
        r.trabajador = a_entero(rs.campo(4));
        r.articulo = a_texto(rs.campo(5));
        r.cantidad = a_doble(rs.campo(6));
        if (completa) {
            r.nombre = a_texto(rs.campo(7)) + QLatin1Char(' ') + a_texto(rs.campo(8));
            r.descripcion = a_texto(rs.campo(9));
        }
        r.marcado = marcar;
        filas.push_back(r);
    }
    rs.cerrar();
    if (filas.empty()) return filas;
    // The production costs and the stored charges of the listed lines, each in one grouped read
    // restricted by the list's own condition on the entries (every entry of the period and
    // warehouse: those of lines the search leaves out are read and not used).
    QHash<QPair<int, int>, double> costos;
    QHash<int, double> cargos;
    {
        QVariantList vc;
        const QString entradas = condicion_entradas(f, vc);
        Recordset c;
        c.abrir(QStringLiteral("SELECT r.mi_id_rel, r.mi_cod_alm_rel, SUM(d.mid_cantidad * d.mid_precio) FROM enc_mov_inv r "
                               "INNER JOIN det_mov_inv d ON d.mid_id_mov = r.mi_id AND d.mid_cod_alm = r.mi_cod_alm "
                               "AND d.mid_tipo_mov = r.mi_tipo_mov INNER JOIN alm_art w ON w.id_alm = r.mi_cod_alm "
                               "WHERE EXISTS (SELECT 1 FROM enc_mov_inv e "
                               "WHERE e.mi_id = r.mi_id_rel AND e.mi_cod_alm = r.mi_cod_alm_rel AND ") +
                    entradas + QStringLiteral(") GROUP BY r.mi_id_rel, r.mi_cod_alm_rel"),
                vc);
        for (; !c.eof(); c.siguiente()) costos.insert({a_entero(c.campo(0)), a_entero(c.campo(1))}, suma_de_columna(c.campo(2)));
        c.cerrar();
        if (completa) {
            QVariantList vl;
            const QString lineas = condicion_entradas(f, vl);
            c.abrir(QStringLiteral("SELECT m.id_mov, SUM(m.monto) FROM mov_cif m WHERE m.id_mov IN (SELECT d.mid_id FROM det_mov_inv d "
                                   "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                   "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE ") +
                        lineas + QStringLiteral(") GROUP BY m.id_mov"),
                    vl);
            for (; !c.eof(); c.siguiente()) cargos.insert(a_entero(c.campo(0)), suma_de_columna(c.campo(1), 2));
        }
    }
    for (RenglonAjusteCosto& r : filas) {
        r.costo_produccion = costos.value({r.mi_id, r.almacen});
        r.costo_ajustado = cargos.value(r.mid_id);
    }
    return filas;
}

}  // namespace

std::vector<RenglonAjusteCosto> cargar_ajuste_costo(const FiltroAjusteCosto& f, bool marcar) { return leer_ajuste_costo(f, marcar, true); }

double costo_produccion(int mi_id, int almacen) {
    // Every linked movement, whatever its status (an annulment of the program's own has emptied
    // its lines already).
    return suma_de_columna(valor_consulta(QStringLiteral("SELECT SUM(d.mid_cantidad * d.mid_precio) FROM enc_mov_inv e "
                                         "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                         "AND d.mid_tipo_mov = e.mi_tipo_mov "
                                         "INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
                                         "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = ?"),
                          {mi_id, almacen}));
}

double total_ajustado(int mid_id) {
    try {
        return suma_de_columna(valor_consulta(QStringLiteral("SELECT SUM(monto) FROM mov_cif WHERE id_mov = ?"), {mid_id}), 2);
    } catch (const ErrorBD&) {
        return 0;
    }
}

double cant_presentacion(const QString& articulo) {
    return doble_consulta(QStringLiteral("SELECT p.pre_can FROM articulos a INNER JOIN presentacion p ON p.pre_id = a.cod_pre "
                                         "WHERE a.codigo = ?"),
                          {articulo});
}

namespace {

// cant_presentacion of every article of the list, in a few reads; the codes are matched as that
// read matches them.
QHash<QString, double> cantidades_presentacion(const QStringList& articulos) {
    QHash<QString, double> r;
    if (claves_exactas_en_lista(articulos)) {
        for (const QString& a : articulos) r.insert(a, 0);
        bool exacta = true;
        leer_por_partes(conexion(),
                        QStringLiteral("SELECT a.codigo, p.pre_can FROM articulos a INNER JOIN presentacion p ON p.pre_id = a.cod_pre "
                                       "WHERE a.codigo IN (%1)"),
                        {}, QVariantList(articulos.begin(), articulos.end()), [&](const Recordset& rs) {
                            if (!exacta) return;
                            const QString codigo = a_texto(rs.campo(0));
                            exacta = r.contains(codigo);
                            if (exacta) r.insert(codigo, a_doble(rs.campo(1)));
                        });
        if (exacta) return r;
        r.clear();
    }
    constexpr qsizetype kPorLectura = 200;
    for (qsizetype i = 0; i < articulos.size(); i += kPorLectura) {
        const qsizetype n = std::min(kPorLectura, articulos.size() - i);
        QVariantList v;
        for (qsizetype j = 0; j < n; ++j) v << articulos[i + j];
        std::vector<bool> leido(static_cast<size_t>(n), false);
        Recordset rs;
        rs.abrir(consultas_unidas(QStringLiteral("p.pre_can FROM articulos a INNER JOIN presentacion p ON p.pre_id = a.cod_pre "
                                                 "WHERE a.codigo = ?"),
                                  n),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            const qsizetype j = qsizetype(a_entero(rs.campo(0)));
            if (!leido[size_t(j)]) r.insert(articulos[i + j], a_doble(rs.campo(1)));
            leido[size_t(j)] = true;
        }
        for (qsizetype j = 0; j < n; ++j)
            if (!leido[size_t(j)]) r.insert(articulos[i + j], 0);
    }
    return r;
}

// The indirect-cost rates as the adjustment reads them: a product's own, or else its warehouse's
// general ones; each list read once per run (nothing writes them meanwhile).
class TasasCif {
public:
    struct Tasa {
        QString articulo;
        double monto;
    };
    const std::vector<Tasa>& del_producto(const QString& articulo) {
        auto i = productos_.find(articulo);
        if (i == productos_.end())
            i = productos_.insert(articulo, leer(QStringLiteral("SELECT cif_art, cif_monto FROM cif WHERE cif_rart = ? ORDER BY cif_id"), articulo));
        return *i;
    }
    const std::vector<Tasa>& del_almacen(int almacen) {
        // (the lines of a run mostly keep to one warehouse: the last list given is kept at hand,
        // until the lists change)
        if (ultimo_ && ultimo_almacen_ == almacen) return *ultimo_;
        auto i = almacenes_.find(almacen);
        if (i == almacenes_.end())
            i = almacenes_.insert(
                almacen, leer(QStringLiteral("SELECT cif_art, cif_monto FROM cif WHERE TRIM(cif_rart) = '' AND cif_alm = ? ORDER BY cif_id"), almacen));
        ultimo_ = &*i;
        ultimo_almacen_ = almacen;
        return *i;
    }

    // The own rates of every product of the list, then the general rates of every warehouse of
    // the list, each group in a few reads. A code is matched by the database as the one-product
    // read matches it (its collation on a server), so each asked code keeps its own list.
    void leer_productos(const QStringList& articulos) {
        if (claves_exactas_en_lista(articulos) &&
            leer_en_lista(articulos, QStringLiteral("cif_rart"), QString(), [](const QVariant& v) { return a_texto(v); }, productos_))
            return;
        leer_grupos(articulos, QStringLiteral("cif_rart = ?"), productos_);
    }
    void leer_almacenes(const QList<int>& almacenes) {
        ultimo_ = nullptr;
        leer_en_lista(almacenes, QStringLiteral("cif_alm"), QStringLiteral("TRIM(cif_rart) = '' AND "),
                      [](const QVariant& v) { return a_entero(v); }, almacenes_);
    }

    // The three reads of a run in one statement, each a part of its own read as that read alone
    // (its columns apart from the others', so each value comes back as its column gives it): the
    // articles' presentations into `presentaciones` (as cantidades_presentacion gives them), their
    // own rates, and the general rates of `almacenes` (those of every listed line: a warehouse
    // read and not needed is never asked). False, with nothing kept, when a code cannot be given
    // back by its text, a product's code or rate comes back as none of the asked ones, or the read
    // fails: the caller then reads them as before. A warehouse coming back as none of the asked
    // ones leaves the warehouses to be read one by one, as leer_almacenes does.
    bool leer_juntas(const QStringList& articulos, const QList<int>& almacenes, QHash<QString, double>& presentaciones) {
        constexpr qsizetype kMaximo = 500;
        if (articulos.isEmpty() || articulos.size() > kMaximo || almacenes.size() > kMaximo || !claves_exactas_en_lista(articulos))
            return false;
        QVariantList v;
        const auto marcas = [&v](const auto& claves) {
            for (const auto& c : claves) v << c;
            return QStringList(int(claves.size()), QStringLiteral("?")).join(u',');
        };
        QString sql = QStringLiteral("SELECT 0 AS k, a.codigo, p.pre_can, NULL AS rart, NULL AS alm, NULL AS art, NULL AS monto, 0 AS id "
                                     "FROM articulos a INNER JOIN presentacion p ON p.pre_id = a.cod_pre WHERE a.codigo IN (") +
                      marcas(articulos) +
                      QStringLiteral(") UNION ALL SELECT 1, NULL, NULL, cif_rart, NULL, cif_art, cif_monto, cif_id FROM cif WHERE cif_rart IN (") +
                      marcas(articulos) + u')';
        if (!almacenes.isEmpty())
            sql += QStringLiteral(" UNION ALL SELECT 2, NULL, NULL, NULL, cif_alm, cif_art, cif_monto, cif_id FROM cif "
                                  "WHERE TRIM(cif_rart) = '' AND cif_alm IN (") +
                   marcas(almacenes) + u')';
        sql += QStringLiteral(" ORDER BY 1, 8");
        QHash<QString, double> cantidades;
        QHash<QString, std::vector<Tasa>> propias;
        for (const QString& a : articulos) {
            cantidades.insert(a, 0);
            propias.insert(a, {});
        }
        QHash<int, std::vector<Tasa>> generales;
        for (const int a : almacenes) generales.insert(a, {});
        bool generales_exactas = true;
        try {
            Recordset rs;
            rs.abrir(sql, v);
            for (; !rs.eof(); rs.siguiente()) {
                const int parte = a_entero(rs.campo(0));
                if (parte == 0) {
                    const auto k = cantidades.find(a_texto(rs.campo(1)));
                    if (k == cantidades.end()) return false;
                    *k = a_doble(rs.campo(2));
                } else if (parte == 1) {
                    const auto k = propias.find(a_texto(rs.campo(3)));
                    if (k == propias.end()) return false;
                    k->push_back({a_texto(rs.campo(5)), a_doble(rs.campo(6))});
                } else if (generales_exactas) {
                    const auto k = generales.find(a_entero(rs.campo(4)));
                    generales_exactas = k != generales.end();
                    if (generales_exactas) k->push_back({a_texto(rs.campo(5)), a_doble(rs.campo(6))});
                }
            }
        } catch (const ErrorBD&) {
            return false;
        }
        presentaciones = std::move(cantidades);
        for (auto k = propias.begin(); k != propias.end(); ++k) productos_.insert(k.key(), std::move(k.value()));
        ultimo_ = nullptr;
        if (generales_exactas)
            for (auto k = generales.begin(); k != generales.end(); ++k) almacenes_.insert(k.key(), std::move(k.value()));
        return true;
    }

private:
    // The rows of every key through "columna IN (...)", given back by the column's value; false,
    // with nothing kept, when a row's value is not exactly one of the keys.
    template <typename Clave, typename Leer>
    static bool leer_en_lista(const QList<Clave>& claves, const QString& columna, const QString& condicion, Leer leer_clave,
                              QHash<Clave, std::vector<Tasa>>& destino) {
        QHash<Clave, std::vector<Tasa>> leidas;
        QVariantList v;
        for (const Clave& c : claves) {
            leidas.insert(c, {});
            v << c;
        }
        bool exacta = true;
        leer_por_partes(conexion(),
                        QStringLiteral("SELECT ") + columna + QStringLiteral(" AS clave, cif_art, cif_monto FROM cif WHERE ") + condicion +
                            columna + QStringLiteral(" IN (%1) ORDER BY cif_id"),
                        {}, v, [&](const Recordset& rs) {
                            if (!exacta) return;
                            const auto k = leidas.find(leer_clave(rs.campo(0)));
                            exacta = k != leidas.end();
                            if (exacta) k->push_back({rs.texto(QStringLiteral("cif_art")), rs.doble(QStringLiteral("cif_monto"))});
                        });
        if (!exacta) return false;
        for (auto k = leidas.begin(); k != leidas.end(); ++k) destino.insert(k.key(), std::move(k.value()));
        return true;
    }
    template <typename Clave>
    static void leer_grupos(const QList<Clave>& claves, const QString& condicion, QHash<Clave, std::vector<Tasa>>& destino) {
        constexpr qsizetype kPorLectura = 200;
        for (qsizetype i = 0; i < claves.size(); i += kPorLectura) {
            const qsizetype n = std::min(kPorLectura, claves.size() - i);
            QVariantList v;
            for (qsizetype j = 0; j < n; ++j) v << claves[i + j];
            std::vector<std::vector<Tasa>> listas(static_cast<size_t>(n));
            Recordset rs;
            rs.abrir(consultas_unidas(QStringLiteral("cif_id, cif_art, cif_monto FROM cif WHERE ") + condicion, n) +
                         QStringLiteral(" ORDER BY n, cif_id"),
                     v);
            for (; !rs.eof(); rs.siguiente())
                listas[size_t(a_entero(rs.campo(0)))].push_back({rs.texto(QStringLiteral("cif_art")), rs.doble(QStringLiteral("cif_monto"))});
            for (qsizetype j = 0; j < n; ++j) destino.insert(claves[i + j], std::move(listas[size_t(j)]));
        }
    }
    static std::vector<Tasa> leer(const QString& sql, const QVariant& valor) {
        std::vector<Tasa> r;
        Recordset rs;
        rs.abrir(sql, {valor});
        for (; !rs.eof(); rs.siguiente()) r.push_back({rs.texto(QStringLiteral("cif_art")), rs.doble(QStringLiteral("cif_monto"))});
        return r;
    }
    QHash<QString, std::vector<Tasa>> productos_;
    QHash<int, std::vector<Tasa>> almacenes_;
    const std::vector<Tasa>* ultimo_ = nullptr;  // almacenes_'s list of ultimo_almacen_
    int ultimo_almacen_ = 0;

public:
    // redondear(x, 3), each value worked out once for the run (the lines of a run share few
    // quantities and rates, and the exact rounding costs more than the rest of a line).
    double redondeado(double x) {
        const quint64 k = std::bit_cast<quint64>(x);
        auto i = redondeados_.constFind(k);
        if (i == redondeados_.cend()) i = redondeados_.insert(k, redondear(x, 3));
        return *i;
    }

private:
    QHash<quint64, double> redondeados_;
};

// The charges of a line of a product whose own rates are `propias` (the warehouse's general ones
// when it has none).
double monto_ajuste(TasasCif& tasas, const std::vector<TasasCif::Tasa>& propias, int almacen, double cantidad, int mid_id,
                    std::vector<AjusteCif>& ajustes) {
    double total = 0;
    for (const TasasCif::Tasa& t : propias) {
        const double m = cantidad * t.monto;
        ajustes.push_back({mid_id, t.articulo, m});
        total += m;
    }
    if (!propias.empty()) return total;
    for (const TasasCif::Tasa& t : tasas.del_almacen(almacen)) {
        const double m = tasas.redondeado(cantidad * t.monto);
        ajustes.push_back({mid_id, t.articulo, m});
        total += m;
    }
    return total;
}

double monto_ajuste(TasasCif& tasas, const QString& articulo, int almacen, double cantidad, int mid_id, std::vector<AjusteCif>& ajustes) {
    return monto_ajuste(tasas, tasas.del_producto(articulo), almacen, cantidad, mid_id, ajustes);
}

}  // namespace

double monto_ajuste(const QString& articulo, int almacen, double cantidad, int mid_id, std::vector<AjusteCif>& ajustes) {
    TasasCif tasas;
    return monto_ajuste(tasas, articulo, almacen, cantidad, mid_id, ajustes);
}

std::vector<AjusteCif> calcular_ajuste_cif(std::vector<RenglonAjusteCosto>& filas) {
    std::vector<AjusteCif> ajustes;
    // Each article's presentation and each rate list read once for the run, all of them in a
    // few grouped reads before the lines are worked out.
    TasasCif tasas;
    QStringList articulos;
    // each marked line's article by its place in `articulos` (its code looked up once per line)
    std::vector<qsizetype> de_fila(filas.size(), -1);
    {
        QHash<QString, qsizetype> vistos;
        for (size_t i = 0; i < filas.size(); ++i) {
            const RenglonAjusteCosto& r = filas[i];
            if (!r.marcado) continue;
            auto k = vistos.constFind(r.articulo);
            if (k == vistos.cend()) {
                k = vistos.insert(r.articulo, articulos.size());
                articulos << r.articulo;
            }
            de_fila[i] = *k;
        }
    }
    QList<int> almacenes_filas;  // of the marked lines
    {
        QSet<int> vistos;
        int anterior = 0;  // (that of the line before, seen already)
        for (const RenglonAjusteCosto& r : std::as_const(filas))
            if (r.marcado && !(r.almacen == anterior && !almacenes_filas.isEmpty())) {
                anterior = r.almacen;
                if (vistos.contains(r.almacen)) continue;
                vistos.insert(r.almacen);
                almacenes_filas << r.almacen;
            }
    }
    QHash<QString, double> presentaciones;
    const bool juntas = tasas.leer_juntas(articulos, almacenes_filas, presentaciones);
    if (!juntas) {
        presentaciones = cantidades_presentacion(articulos);
        tasas.leer_productos(articulos);
    }
    std::vector<double> presentacion;
    std::vector<std::vector<TasasCif::Tasa>> propias;
    for (const QString& a : std::as_const(articulos)) {
        presentacion.push_back(presentaciones.value(a));
        propias.push_back(tasas.del_producto(a));
    }
    if (!juntas) {
        QList<int> almacenes;
        QSet<int> vistos;
        for (size_t i = 0; i < filas.size(); ++i) {
            const RenglonAjusteCosto& r = filas[i];
            if (r.marcado && propias[size_t(de_fila[i])].empty() && !vistos.contains(r.almacen)) {
                vistos.insert(r.almacen);
                almacenes << r.almacen;
            }
        }
        tasas.leer_almacenes(almacenes);
    }
    for (size_t i = 0; i < filas.size(); ++i) {
        RenglonAjusteCosto& r = filas[i];
        if (!r.marcado) continue;
        traspaso_produccion().produccion_orden_id = r.mid_id;
        const size_t a = size_t(de_fila[i]);
        const double q = r.cantidad * presentacion[a];
        r.costo_ajustado = monto_ajuste(tasas, propias[a], r.almacen, q, r.mid_id, ajustes);
    }
    return ajustes;
}

namespace {

// The indirect costs charged to each listed line, in grouped reads (nothing writes them while the
// averages are worked out).
QHash<int, double> cargos_indirectos(Conexion& c, const std::vector<RenglonAjusteCosto>& filas) {
    QHash<int, double> r;
    QVariantList ids;
    for (const RenglonAjusteCosto& f : filas)
        if (f.marcado) ids << f.mid_id;
    leer_por_partes(c,
                    QStringLiteral("SELECT m.id_mov, SUM(m.monto) FROM mov_cif m INNER JOIN articulos a ON a.codigo = m.codart "
                                   "WHERE m.id_mov IN (%1) GROUP BY m.id_mov"),
                    {}, ids, [&](const Recordset& rs) { r.insert(a_entero(rs.campo(0)), suma_de_columna(rs.campo(1), 2)); });
    return r;
}

// A cost article's code as a server may compare it (case, accents and trailing spaces aside).
QString clave_suelta(const QString& codigo) {
    QString t = codigo.normalized(QString::NormalizationForm_D);
    t.removeIf([](QChar ch) { return ch.category() == QChar::Mark_NonSpacing; });
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t.toCaseFolded();
}

// The repriced lines' new unit prices (line, price; each line once, with the last price given).
using PreciosLineas = std::vector<std::pair<int, double>>;

// Writes the lines' new values `v` (per line its id, then the other columns of `nombres`) in one
// statement, joined by the id as s.i: on SQLite `sqlite` (UPDATE … FROM), on a server `servidor`
// (UPDATE … INNER JOIN), %1 standing for the values' table. No id may come twice.
void actualizar_lineas(Conexion& c, const QString& sqlite, const QString& servidor, const QStringList& nombres, const QVariantList& v) {
    const QString valores = tabla_de_valores(nombres, v.size() / nombres.size());
    c.ejecutar((c.es_sqlite() ? sqlite : servidor).arg(valores), v);
}

// Writes the unit prices of the lines as their five-decimal column holds them on either back end,
// many lines to a statement (a line given twice keeps the last price, as when written one by one).
void escribir_precios(Conexion& c, const PreciosLineas& precios) {
    constexpr qsizetype kPorSentencia = 200;
    QVariantList v;
    QSet<int> ids;
    const auto vaciar = [&] {
        if (v.isEmpty()) return;
        actualizar_lineas(c, QStringLiteral("UPDATE det_mov_inv SET mid_precio = s.p FROM (%1) s WHERE det_mov_inv.mid_id = s.i"),
                          QStringLiteral("UPDATE det_mov_inv t INNER JOIN (%1) s ON t.mid_id = s.i SET t.mid_precio = s.p"),
                          {QStringLiteral("i"), QStringLiteral("p")}, v);
        v.clear();
        ids.clear();
    };
    for (const auto& [id, p] : precios) {
        if (ids.contains(id)) vaciar();
        ids.insert(id);
        v << id << como_columna(p, 5);
        if (ids.size() == kPorSentencia) vaciar();
    }
    vaciar();
}

// The repriced lines' stored charges deleted many to a statement, then the new charges of those
// lines, and of the other lines that have none stored, inserted many to a statement, in their
// order; the charges of any other line, or of a line with two codes the database may take for one,
// are written one by one as before, in their place among the others. (The prices are written by
// the caller.)
void escribir_ajuste_agrupado(Conexion& c, const PreciosLineas& precios, const std::vector<AjusteCif>& ajustes, bool procesada) {
    constexpr int kPorSentencia = 200;
    QSet<int> procesadas;
    for (size_t i = 0; i < precios.size(); i += kPorSentencia) {
        const size_t fin = std::min(precios.size(), i + kPorSentencia);
        QVariantList ids;
        for (size_t j = i; j < fin; ++j) {
            ids << precios[j].first;
            procesadas.insert(precios[j].first);
        }
        const QString marcas = QStringList(int(ids.size()), QStringLiteral("?")).join(u',');
        c.ejecutar(QStringLiteral("DELETE FROM mov_cif WHERE id_mov IN (") + marcas + u')', ids);
    }
    if (!procesada) return;
    QSet<int> uno_a_uno, sin_procesar;
    QHash<int, QSet<QString>> codigos;
    for (const AjusteCif& a : ajustes) {
        QSet<QString>& vistos = codigos[a.id_mov];
        const QString k = clave_suelta(a.codart);
        if (vistos.contains(k))
            uno_a_uno.insert(a.id_mov);
        else if (!procesadas.contains(a.id_mov))
            sin_procesar.insert(a.id_mov);
        vistos.insert(k);
    }
    // A line not repriced keeps its stored charges; one that has none is written as a repriced one.
    {
        QVariantList ids;
        for (const int id : std::as_const(sin_procesar))
            if (!uno_a_uno.contains(id)) ids << id;
        try {
            QSet<int> con_cargos;
            leer_por_partes(c, QStringLiteral("SELECT DISTINCT id_mov FROM mov_cif WHERE id_mov IN (%1)"), {}, ids,
                            [&](const Recordset& rs) { con_cargos.insert(a_entero(rs.campo(0))); });
            uno_a_uno.unite(con_cargos);
        } catch (const ErrorBD&) {
            uno_a_uno.unite(sin_procesar);  // written one by one, as before
        }
    }
    QStringList filas;
    QVariantList v;
    const auto vaciar = [&] {
        if (filas.isEmpty()) return;
        c.ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES ") + filas.join(u','), v);
        filas.clear();
        v.clear();
    };
    for (const AjusteCif& a : ajustes) {
        if (uno_a_uno.contains(a.id_mov)) {
            vaciar();
            const int n = c.ejecutar(QStringLiteral("UPDATE mov_cif SET monto = ? WHERE id_mov = ? AND codart = ?"), {a.monto, a.id_mov, a.codart});
            if (n == 0) c.ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, ?, ?)"), {a.id_mov, a.codart, a.monto});
            continue;
        }
        filas << QStringLiteral("(?, ?, ?)");
        v << a.id_mov << a.codart << a.monto;
        if (filas.size() == kPorSentencia) vaciar();
    }
    vaciar();
}

// The stock before each line and the average before it, as existencia_antes_de_movimiento and the
// stock engine's costo_promedio_anterior give them, from each article's movements read once for
// the run. The stock is added up in memory in the order the stock query reads the lines (its
// index), so each figure is the same sum the query makes. The average takes the latest priced
// entry as the engine does; an entry repriced during the run is read again by its key before it
// is used (the value as stored); when the engine would rebuild the average from the lines (the
// latest entry carries none), or when another routine is installed, it is asked as before.
//
// `previos` are unit prices the caller has set for some of the lines but not written yet: each
// such line is written once, with its re-averaged price, which replaces that one; until then an
// entry among them counts as priced (the prices given are clearly above 0). Before the database
// is asked for an article's average, those of its entries are written, so the engine sees what
// it saw before.
class HistoriaArticulos {
public:
    // With `agrupar`, the lines are written many to a statement and a repriced entry is taken with
    // the values the database keeps of what was written (comprobar then checks them against the
    // stored ones); without it each line is written at once and read again when taken.
    HistoriaArticulos(Conexion& c, bool agrupar, QHash<int, double> previos = {})
        : c_(c), agrupar_(agrupar), previos_(std::move(previos)) {
        using Motor = double (*)(const QString&, const QDate&, double, double, int, bool, int);
        const Motor* m = costo_promedio_instalado().target<Motor>();
        motor_ = m && *m == &calcular_costo_promedio_anterior;
    }

    // Reads the movements the lines need, up to each article's latest line.
    void leer(const std::vector<RenglonAjusteCosto>& filas) {
        QHash<QString, QDate> hasta;
        for (const RenglonAjusteCosto& r : filas) {
            if (!r.marcado || !r.fecha.isValid()) continue;
            QDate& d = hasta[r.articulo.trimmed()];
            if (!d.isValid() || r.fecha > d) d = r.fecha;
        }
        std::vector<std::pair<QString, QDate>> lista;
        for (auto i = hasta.cbegin(); i != hasta.cend(); ++i) lista.emplace_back(i.key(), i.value());
        std::vector<Articulo> leidos(lista.size());
        try {
            std::vector<char> fallo(lista.size(), 0);
            leer_por_articulo(lista, kExistencia, QStringLiteral(" ORDER BY 1, 6, 7, 8, 9, 10, 11"),
                              QStringLiteral(" ORDER BY d.mid_tipo_mov, d.mid_id_mov, d.mid_cod_alm, d.mid_id_ubicacion, d.mid_cantidad, d.mid_id"), 1,
                              [&](size_t i, const Recordset& rs) {
                if (!fallo[i] && !agregar_linea(rs, leidos[i].lineas)) fallo[i] = 1;
            });
            for (size_t i = 0; i < lista.size(); ++i) leidos[i].existencia_leida = !fallo[i];
            if (motor_) {
                fallo.assign(lista.size(), 0);
                leer_por_articulo(lista, entradas_sql(), QStringLiteral(" ORDER BY 1, 4 DESC, 2 DESC"),
                                  QStringLiteral(" ORDER BY e.mi_fecha DESC, d.mid_id DESC"), 3, [&](size_t i, const Recordset& rs) {
                    if (!fallo[i] && !agregar_entrada(rs, leidos[i].entradas)) fallo[i] = 1;
                });
                for (size_t i = 0; i < lista.size(); ++i) leidos[i].entradas_leidas = !fallo[i];
            }
        } catch (const ErrorBD&) {
            leidos.assign(lista.size(), Articulo{});  // asked line by line, which shows the failure as before
        }
        for (size_t i = 0; i < lista.size(); ++i) {
            leidos[i].hasta = lista[i].second;
            articulos_.insert(lista[i].first, std::move(leidos[i]));
        }
        // (the quantities of the lines to write that are not among the entries read: each line's
        // price is worked out from its stored quantity)
        QSet<int> vistas;
        QVariantList sin_cantidad;
        for (const RenglonAjusteCosto& r : filas)
            if (r.marcado && !cantidades_.contains(r.mid_id) && !vistas.contains(r.mid_id)) {
                vistas.insert(r.mid_id);
                sin_cantidad << r.mid_id;
            }
        leer_por_partes(c_, QStringLiteral("SELECT mid_id, mid_cantidad FROM det_mov_inv WHERE mid_id IN (%1)"), {}, sin_cantidad,
                        [&](const Recordset& rs) { cantidades_.insert(a_entero(rs.campo(0)), a_doble(rs.campo(1))); });
    }

    double existencia_antes(const QString& articulo, const QDate& fecha, int almacen, int mi_id) {
        const auto i = articulos_.constFind(articulo);
        if (i == articulos_.cend() || !i->existencia_leida || !fecha.isValid()) {
            vaciar();
            return existencia_antes_de_movimiento(articulo, fecha, almacen, 0, {}, 0, mi_id);
        }
        // (each sum starts at 0 and adds its lines in turn, as the queries' SUM does)
        double hasta = 0, del_dia = 0;
        for (const Linea& l : i->lineas) {
            if ((almacen > 0 && l.almacen != almacen) || l.dia > fecha) continue;
            hasta += l.cantidad;
            if (l.dia == fecha && (mi_id <= 0 || l.mi_id > mi_id)) del_dia += l.cantidad;
        }
        return hasta - del_dia;
    }

    double promedio_anterior(const QString& articulo, const QDate& fecha, double existencia_previa, double precio, int mi_id) {
        const auto i = articulos_.find(articulo);
        if (i != articulos_.end() && i->entradas_leidas && fecha.isValid()) {
            bool ninguna = true;  // no priced entry up to the day
            for (Entrada& e : i->entradas) {
                if (e.dia > fecha || (mi_id > 0 && e.mi_id == mi_id)) continue;
                const int escrita = escrituras_.value(e.mid_id);
                if (escrita != e.vista) {
                    if (const auto g = guardados_.constFind(e.mid_id); g != guardados_.cend()) {
                        e.precio = g->first;
                        e.promedio = g->second;
                        usados_.insert(e.mid_id, *g);
                    } else {
                        vaciar();
                        Recordset rs;
                        rs.abrir(c_, QStringLiteral("SELECT mid_precio, mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {e.mid_id});
                        if (rs.eof()) {
                            e.precio = 0;  // no longer there: never taken
                        } else {
                            e.precio = rs.nulo(QStringLiteral("mid_precio")) ? 0 : rs.doble(QStringLiteral("mid_precio"));
                            e.promedio = rs.doble(QStringLiteral("mid_precio_prom"));
                        }
                    }
                    e.vista = escrita;
                }
                if (!(e.precio > 0)) continue;
                if (e.promedio != 0) return e.promedio;
                ninguna = false;
                break;
            }
            // The engine then finds no entry either and rebuilds the average from the priced lines
            // of the day before the movement that add to the stock: with none it gives `precio`.
            // Those lines are the day's entries (none priced) and the other lines adding to the
            // stock, which the run never writes (sin_otras_del_dia).
            if (ninguna && sin_otras_del_dia(*i, articulo, fecha, mi_id)) return precio;
        }
        vaciar();
        escribir_previos(i != articulos_.end() && i->entradas_leidas ? &*i : nullptr);
        return costo_promedio_anterior(articulo, fecha, existencia_previa, precio, mi_id, false, 0);
    }

    // Writes the line's new price (the cost over its quantity, kept when that is 0) and average,
    // both as their five-decimal columns hold them on either back end.
    void escribir(int mid_id, double costo, double promedio) {
        ++escrituras_[mid_id];
        previos_.remove(mid_id);
        const double q = cantidad(mid_id);
        const double precio = q != 0 ? como_columna(costo / q, 5) : 0.0;  // (0 when the line keeps its own)
        promedio = como_columna(promedio, 5);
        if (!agrupar_) {
            repreciar().ejecutar({precio, promedio, mid_id});
            return;
        }
        if (pendientes_ids_.contains(mid_id)) vaciar();
        pendientes_.push_back({mid_id, precio, promedio});
        pendientes_ids_.insert(mid_id);
        if (q != 0) guardados_.insert(mid_id, {precio, promedio});
        if (pendientes_.size() >= kPorSentencia) vaciar();
    }

    // Writes what is pending and checks that every repriced entry taken had the values the
    // database keeps; false when one differs (the run must be made again without grouping).
    bool comprobar() {
        vaciar();
        QVariantList ids;
        for (auto i = usados_.cbegin(); i != usados_.cend(); ++i) ids << i.key();
        for (qsizetype i = 0; i < ids.size(); i += 500) {
            const QVariantList parte = ids.mid(i, 500);
            Recordset rs;
            rs.abrir(c_, QStringLiteral("SELECT mid_id, mid_precio, mid_precio_prom FROM det_mov_inv WHERE mid_id IN (") +
                             QStringList(int(parte.size()), QStringLiteral("?")).join(u',') + u')',
                     parte);
            int vistas = 0;
            for (; !rs.eof(); rs.siguiente(), ++vistas) {
                const QPair<double, double> u = usados_.value(a_entero(rs.campo(0)));
                const double precio = rs.campo(1).isNull() ? 0 : a_doble(rs.campo(1));
                const double promedio = a_doble(rs.campo(2));
                if (std::memcmp(&precio, &u.first, sizeof(double)) != 0 || std::memcmp(&promedio, &u.second, sizeof(double)) != 0)
                    return false;
            }
            if (vistas != parte.size()) return false;
        }
        return true;
    }

private:
    struct Linea {
        QDate dia;
        int mi_id = 0;
        int almacen = 0;
        double cantidad = 0;
    };
    struct Entrada {
        int mid_id = 0;
        int mi_id = 0;
        QDate dia;
        double precio = 0;
        double promedio = 0;
        int vista = 0;
    };
    // A priced line adding to the stock that is not an entry (an exit of a negative quantity, a
    // movement of another direction).
    struct Otra {
        int mid_id = 0;
        int mi_id = 0;
        QDate dia;
    };
    struct Articulo {
        bool existencia_leida = false;
        bool entradas_leidas = false;
        std::vector<Linea> lineas;
        std::vector<Entrada> entradas;
        QDate hasta;  // the latest day of its listed lines
        enum class Otras { sin_leer, leidas, fallidas } otras_estado = Otras::sin_leer;
        std::vector<Otra> otras;
    };

    // True when the article has no line of otras_sql() on the day before movement mi_id (of any
    // movement when mi_id is 0) and no such line up to its latest day was written in the run; false
    // when they could not be read. Read on first need: on a server those of every article of the
    // run in one statement, on SQLite the article's alone.
    bool sin_otras_del_dia(Articulo& a, const QString& articulo, const QDate& fecha, int mi_id) {
        if (a.otras_estado == Articulo::Otras::sin_leer) leer_otras(articulo);
        if (a.otras_estado != Articulo::Otras::leidas) return false;
        for (const Otra& o : a.otras) {
            if (escrituras_.contains(o.mid_id) || previos_.contains(o.mid_id) || !o.dia.isValid()) return false;
            if (o.dia == fecha && (mi_id <= 0 || o.mi_id < mi_id)) return false;
        }
        return true;
    }

    void leer_otras(const QString& articulo) {
        std::vector<std::pair<QString, QDate>> lista;
        std::vector<Articulo*> de;
        for (auto i = articulos_.begin(); i != articulos_.end(); ++i) {
            if (i->otras_estado != Articulo::Otras::sin_leer || !i->entradas_leidas || !i->hasta.isValid()) continue;
            if (c_.es_sqlite() && i.key() != articulo) continue;
            lista.emplace_back(i.key(), i->hasta);
            de.push_back(&*i);
        }
        std::vector<std::vector<Otra>> leidas(lista.size());
        std::vector<char> fallo(lista.size(), 0);
        try {
            leer_por_articulo(lista, otras_sql(), QStringLiteral(" ORDER BY 1, 2"), QStringLiteral(" ORDER BY d.mid_id"), 3,
                              [&](size_t i, const Recordset& rs) {
                if (fallo[i]) return;
                const QDate dia = dia_de(rs.campo(3));
                if (!dia.isValid()) fallo[i] = 1;
                leidas[i].push_back({a_entero(rs.campo(1)), a_entero(rs.campo(2)), dia});
            });
        } catch (const ErrorBD&) {
            fallo.assign(lista.size(), 1);  // the engine is asked, which shows the failure as before
        }
        for (size_t i = 0; i < lista.size(); ++i) {
            de[i]->otras_estado = fallo[i] ? Articulo::Otras::fallidas : Articulo::Otras::leidas;
            de[i]->otras = std::move(leidas[i]);
        }
    }

    // An article's priced lines up to the day that add to the stock and are not entries, as the
    // engine's rebuilding of the average reads lines (their quantity times their movement's
    // direction above 0).
    QString otras_sql() const {
        const QString direccion = c_.backend() == Backend::SQLite ? QStringLiteral("e.mi_tipo_mov + 0") : QStringLiteral("e.mi_tipo_mov");
        return QStringLiteral("d.mid_id, e.mi_id, e.mi_fecha FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                              "AND e.mi_cod_alm = d.mid_cod_alm AND ") +
               direccion +
               QStringLiteral(" = d.mid_tipo_mov + 0 WHERE d.mid_cod_art = ? AND d.mid_precio > 0 AND NOT (e.mi_tipo_mov + 0 = 1) "
                              "AND d.mid_cantidad * e.mi_tipo_mov > 0 AND %1");
    }

    // A movement's day as the stock queries compare it; a stored text is worked out once (the rows
    // of a period name a few dozen days).
    QDate dia_de(const QVariant& fecha) {
        if (fecha.typeId() != QMetaType::QString) return dia_de_movimiento_comparable(fecha);
        const QString texto = fecha.toString();
        auto i = dias_.constFind(texto);
        if (i == dias_.cend()) i = dias_.insert(texto, dia_de_movimiento_comparable(fecha));
        return *i;
    }

    // Reads an article's statement (`resto`: its select list after the part's number, the
    // article's code and the day's marks in its WHERE; `propio` its ORDER BY; the movement's day
    // at place `dia` of its row) for every article of `lista`, 100 articles at a time. On a server,
    // when the codes allow it (claves_exactas_en_lista), they are read together, by "IN" up to the
    // latest day of them, each row given to the article whose code it carries when its day is up
    // to that article's own (the rows and the order the article's statement alone reads): a part
    // per article costs the server a join planned and run for each. Otherwise, or when a row
    // carries a code that is none of them (the server's collation took it for one) or a day that
    // cannot be compared in memory, each article a part read as that article's statement alone
    // (consultas_unidas), ordered by the part and then as the article's statement orders its rows
    // (`orden`, by the columns' places). On SQLite, where a statement costs no trip to a server
    // and the rows read together cost more to sort and keep than the statements, each article's
    // statement by itself. `fila` takes the article's place and the row.
    void leer_por_articulo(const std::vector<std::pair<QString, QDate>>& lista, const QString& resto, const QString& orden,
                           const QString& propio, int dia, const std::function<void(size_t, const Recordset&)>& fila) {
        constexpr size_t kPorSentencia = 100;
        for (size_t inicio = 0; inicio < lista.size(); inicio += kPorSentencia) {
            const size_t fin = std::min(lista.size(), inicio + kPorSentencia);
            if (leer_juntos(lista, inicio, fin, resto, propio, dia, fila)) continue;
            const size_t partes = c_.es_sqlite() ? 1 : fin - inicio;
            for (size_t desde = inicio; desde < fin; desde += partes) {
                const size_t hasta = std::min(fin, desde + partes);
                QVariantList v;
                QString parte;
                for (size_t i = desde; i < hasta; ++i) {
                    v << lista[i].first;
                    parte = resto.arg(condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), lista[i].second, v));
                }
                Recordset rs;
                rs.abrir(c_, consultas_unidas(parte, qsizetype(hasta - desde)) + (partes == 1 ? propio : orden), v);
                for (; !rs.eof(); rs.siguiente()) fila(desde + size_t(a_entero(rs.campo(0))), rs);
            }
        }
    }

    // The articles inicio..fin of `lista` read together (see leer_por_articulo); false, with
    // nothing given to `fila`, when they must be read apart.
    bool leer_juntos(const std::vector<std::pair<QString, QDate>>& lista, size_t inicio, size_t fin, const QString& resto,
                     const QString& propio, int dia, const std::function<void(size_t, const Recordset&)>& fila) {
        if (c_.es_sqlite()) return false;
        static const QString kCodigo = QStringLiteral("d.mid_cod_art = ?");
        const qsizetype donde = resto.indexOf(kCodigo);
        if (donde < 0) return false;
        QStringList codigos;
        QHash<QString, size_t> lugar;
        QDate ultimo;
        QVariantList v;
        for (size_t i = inicio; i < fin; ++i) {
            codigos << lista[i].first;
            lugar.insert(lista[i].first, i);
            v << lista[i].first;
            if (!ultimo.isValid() || lista[i].second > ultimo) ultimo = lista[i].second;
        }
        if (!claves_exactas_en_lista(codigos) || !ultimo.isValid()) return false;
        QString sql = resto;
        sql.replace(donde, kCodigo.size(),
                    QStringLiteral("d.mid_cod_art IN (") + QStringList(codigos.size(), QStringLiteral("?")).join(u',') + u')');
        sql = QStringLiteral("SELECT d.mid_cod_art AS n, ") + sql.arg(condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), ultimo, v)) +
              propio;
        Recordset rs;
        rs.abrir(c_, sql, v, true);
        std::vector<std::pair<int, size_t>> tomadas;  // (row, article)
        for (; !rs.eof(); rs.siguiente()) {
            const auto i = lugar.constFind(a_texto(rs.campo(0)));
            if (i == lugar.cend()) return false;
            const QDate d = dia_de(rs.campo(dia));
            if (!d.isValid()) return false;
            if (d <= lista[*i].second) tomadas.emplace_back(rs.posicion(), *i);
        }
        for (const auto& [fila_leida, articulo] : tomadas) {
            rs.ir_a(fila_leida);
            fila(articulo, rs);
        }
        return true;
    }

    // An article's confirmed lines at an existing location up to the day, in the stock index's
    // order (its columns last, for the order of the statement they are read in): the day, the
    // movement, the warehouse and what it adds to the stock.
    static inline const QString kExistencia = QStringLiteral(
        "e.mi_fecha, e.mi_id, e.mi_cod_alm, e.mi_tipo_mov * d.mid_cantidad, d.mid_tipo_mov, d.mid_id_mov, d.mid_cod_alm, "
        "d.mid_id_ubicacion, d.mid_cantidad, d.mid_id FROM det_mov_inv d INNER JOIN enc_mov_inv e "
        "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
        "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
        "WHERE d.mid_cod_art = ? AND e.mi_confirmado <> 0 AND %1");

    // A line of kExistencia (after the part's number); false when its date cannot be compared in
    // memory.
    bool agregar_linea(const Recordset& rs, std::vector<Linea>& lineas) {
        if (rs.campo(4).isNull()) return true;  // a sum leaves it out
        const QDate dia = dia_de(rs.campo(1));
        if (!dia.isValid()) return false;
        lineas.push_back({dia, a_entero(rs.campo(2)), a_entero(rs.campo(3)), a_doble(rs.campo(4))});
        return true;
    }

    // An article's entries with quantity (priced or not yet) up to the day, newest first as the
    // engine orders them.
    QString entradas_sql() const {
        const QString direccion = c_.backend() == Backend::SQLite ? QStringLiteral("e.mi_tipo_mov + 0") : QStringLiteral("e.mi_tipo_mov");
        return QStringLiteral("d.mid_id, e.mi_id, e.mi_fecha, d.mid_precio, d.mid_precio_prom, d.mid_cantidad FROM det_mov_inv d "
                              "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                              "AND ") +
               direccion +
               QStringLiteral(" = d.mid_tipo_mov + 0 WHERE d.mid_cod_art = ? AND d.mid_cantidad > 0 "
                              "AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 AND %1");
    }

    // An entry of entradas_sql() (after the part's number); false when its date cannot be
    // compared in memory.
    bool agregar_entrada(const Recordset& rs, std::vector<Entrada>& entradas) {
        const QDate dia = dia_de(rs.campo(3));
        if (!dia.isValid()) return false;
        Entrada e;
        e.mid_id = a_entero(rs.campo(1));
        e.mi_id = a_entero(rs.campo(2));
        e.dia = dia;
        e.precio = rs.campo(4).isNull() ? 0 : a_doble(rs.campo(4));
        if (const auto p = previos_.constFind(e.mid_id); p != previos_.cend()) e.precio = como_columna(*p, 5);
        e.promedio = a_doble(rs.campo(5));
        cantidades_.insert(e.mid_id, a_doble(rs.campo(6)));
        entradas.push_back(e);
        return true;
    }

    struct Pendiente {
        int mid_id;
        double precio;
        double promedio;
    };
    static constexpr size_t kPorSentencia = 200;
    // A line's new price (kept when its quantity is 0) and average.
    static inline const QString kRepreciarLinea = QStringLiteral(
        "UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_cantidad <> 0 THEN ? ELSE mid_precio END, "
        "mid_precio_prom = ? WHERE mid_id = ?");

    // The line's stored quantity (0 without one): read with the run's lines, or now.
    double cantidad(int mid_id) {
        if (const auto q = cantidades_.constFind(mid_id); q != cantidades_.cend()) return *q;
        const double q = doble_consulta(c_, QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {mid_id});
        cantidades_.insert(mid_id, q);
        return q;
    }

    SentenciaPreparada& repreciar() {
        if (!repreciar_) repreciar_ = std::make_unique<SentenciaPreparada>(c_, kRepreciarLinea);
        return *repreciar_;
    }

    // The prices given and not replaced yet, written as they were given: those of the article's
    // entries read (the only lines of it the engine takes a price from: entries with a quantity),
    // or all of them.
    void escribir_previos(const Articulo* a) {
        if (previos_.isEmpty()) return;
        PreciosLineas p;
        if (a) {
            for (const Entrada& e : a->entradas)
                if (const auto i = previos_.constFind(e.mid_id); i != previos_.cend()) p.emplace_back(i.key(), i.value());
        } else {
            for (auto i = previos_.cbegin(); i != previos_.cend(); ++i) p.emplace_back(i.key(), i.value());
        }
        std::sort(p.begin(), p.end());
        for (const auto& x : p) previos_.remove(x.first);
        escribir_precios(c_, p);
    }

    void vaciar() {
        if (pendientes_.empty()) return;
        QVariantList v;
        for (const Pendiente& p : pendientes_) v << p.mid_id << p.precio << p.promedio;
        actualizar_lineas(c_,
                          QStringLiteral("UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_cantidad <> 0 THEN s.c ELSE "
                                         "mid_precio END, mid_precio_prom = s.p FROM (%1) s WHERE det_mov_inv.mid_id = s.i"),
                          QStringLiteral("UPDATE det_mov_inv t INNER JOIN (%1) s ON t.mid_id = s.i SET t.mid_precio = CASE WHEN "
                                         "t.mid_cantidad <> 0 THEN s.c ELSE t.mid_precio END, t.mid_precio_prom = s.p"),
                          {QStringLiteral("i"), QStringLiteral("c"), QStringLiteral("p")}, v);
        pendientes_.clear();
        pendientes_ids_.clear();
    }

    Conexion& c_;
    bool agrupar_ = false;
    QHash<int, double> previos_;
    bool motor_ = false;
    QHash<QString, Articulo> articulos_;
    QHash<int, int> escrituras_;  // times each line was written in the run
    QHash<int, double> cantidades_;  // of the entries read
    QHash<int, QPair<double, double>> guardados_;  // price and average kept of each entry written
    QHash<int, QPair<double, double>> usados_;     // those taken for a later line
    std::vector<Pendiente> pendientes_;
    QSet<int> pendientes_ids_;
    std::unique_ptr<SentenciaPreparada> repreciar_;
    QHash<QString, QDate> dias_;  // of the stored texts met
};

}  // namespace

namespace {

bool repromediar(Conexion& c, const std::vector<RenglonAjusteCosto>& filas, const QHash<int, double>& cargos, bool agrupar,
                 const QHash<int, double>& previos = {}) {
    HistoriaArticulos historia(c, agrupar, previos);
    historia.leer(filas);
    for (const RenglonAjusteCosto& r : filas) {
        if (!r.marcado) continue;
        const QString articulo = r.articulo.trimmed();
        const double q = r.cantidad;
        const double p = r.costo_produccion;
        double s = historia.existencia_antes(articulo, r.fecha, r.almacen, r.mi_id) - q;
        if (s < 0) s = 0;
        const double m = historia.promedio_anterior(articulo, r.fecha, q, p, r.mi_id);
        traspaso_produccion().produccion_orden_id = r.mid_id;
        const double ci = cargos.value(r.mid_id);
        // A line that neither produced nor finds stock before it cannot be averaged: the whole
        // run is undone.
        if (s + q == 0) throw ErrorBD(texto_division_por_cero());
        const double n = q > 0 ? promedio_movil(m, s, q, (p + ci) / q) : (s * m + p + ci) / (s + q);
        historia.escribir(r.mid_id, p + ci, n);
    }
    return historia.comprobar();
}

}  // namespace

namespace {

// The re-averaging of the listed lines, with the unit prices `previos` set for some lines and not
// written yet: those of a line not listed are written first; each listed one is written once, by
// its re-averaging, whose price replaces it (they are lines with a quantity and no link to another
// entry's cost, see procesar_ajuste_costo). Inside a transaction the lines are written in groups;
// should a stored value differ from the one worked out for it, the run is undone to its start and
// made again line by line, after the prices set, as when every price was written before the run.
void recalcular_promedio(Conexion& c, const std::vector<RenglonAjusteCosto>& filas, const PreciosLineas& previos) {
    const QHash<int, double> cargos = cargos_indirectos(c, filas);
    QSet<int> listadas;
    for (const RenglonAjusteCosto& r : filas)
        if (r.marcado) listadas.insert(r.mid_id);
    PreciosLineas fuera, dentro;
    for (const auto& p : previos) (listadas.contains(p.first) ? dentro : fuera).push_back(p);
    escribir_precios(c, fuera);
    if (!c.en_transaccion()) {
        escribir_precios(c, dentro);
        repromediar(c, filas, cargos, false);
        return;
    }
    QHash<int, double> pendientes;
    for (const auto& [id, precio] : dentro) pendientes.insert(id, precio);
    c.ejecutar(QStringLiteral("SAVEPOINT repromedio"));
    if (!repromediar(c, filas, cargos, true, pendientes)) {
        c.ejecutar(QStringLiteral("ROLLBACK TO SAVEPOINT repromedio"));
        escribir_precios(c, dentro);
        repromediar(c, filas, cargos, false);
    }
    c.ejecutar(QStringLiteral("RELEASE SAVEPOINT repromedio"));
}

// Of the repriced lines, those whose price must be in the database before the lines are listed
// again and re-averaged: a price that might not be kept as above 0, a line whose re-averaging keeps
// the price it has (no quantity), and a line of a movement linked to another movement (its price
// may count in a listed entry's production cost). The others may wait for their re-averaging.
QSet<int> precios_antes_de_repromediar(Conexion& c, const PreciosLineas& precios) {
    QSet<int> r;
    QVariantList ids;
    for (const auto& [id, precio] : precios) {
        if (!std::isfinite(precio) || !(precio >= 1e-4))
            r.insert(id);
        else
            ids << id;
    }
    leer_por_partes(c,
                    QStringLiteral("SELECT d.mid_id FROM det_mov_inv d WHERE d.mid_id IN (%1) AND (d.mid_cantidad IS NULL OR "
                                   "NOT (d.mid_cantidad <> 0) OR EXISTS (SELECT 1 FROM enc_mov_inv e INNER JOIN enc_mov_inv r "
                                   "ON r.mi_id = e.mi_id_rel WHERE e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm))"),
                    {}, ids, [&](const Recordset& rs) { r.insert(a_entero(rs.campo(0))); });
    return r;
}

}  // namespace

void recalcular_promedio(const std::vector<RenglonAjusteCosto>& filas) { recalcular_promedio(conexion(), filas, {}); }

void procesar_ajuste_costo(const std::vector<RenglonAjusteCosto>& filas, const std::optional<std::vector<AjusteCif>>& ajustes,
                           const FiltroAjusteCosto& f, bool todos) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        bool procesada = false;
        PreciosLineas precios;
        QHash<int, size_t> posicion;  // of each line in `precios`
        for (const RenglonAjusteCosto& r : filas) {
            if (!r.marcado) continue;
            traspaso_produccion().produccion_orden_id = r.mid_id;
            const double q = r.cantidad;
            const double t = r.total();
            if (!(q > 0 && t > 0)) continue;
            // a row to process needs the entries of a "Ver Ajuste" to write
            if (!ajustes) throw ErrorBD(QStringLiteral("Debe visualizar el ajuste (Ver Ajuste) antes de procesarlo"));
            procesada = true;
            if (const auto i = posicion.constFind(r.mid_id); i != posicion.cend()) {
                precios[*i].second = t / q;
            } else {
                posicion.insert(r.mid_id, precios.size());
                precios.emplace_back(r.mid_id, t / q);
            }
        }
        // When every line is re-averaged next, the price of a line its re-averaging writes again
        // waits for it: each such line is written once.
        PreciosLineas ahora, despues;
        if (todos) {
            const QSet<int> antes = precios_antes_de_repromediar(c, precios);
            for (const auto& p : precios) (antes.contains(p.first) ? ahora : despues).push_back(p);
        } else {
            ahora = precios;
        }
        escribir_precios(c, ahora);
        escribir_ajuste_agrupado(c, precios, ajustes ? *ajustes : std::vector<AjusteCif>{}, procesada);
        if (todos) recalcular_promedio(c, leer_ajuste_costo(f, true, false), despues);
    });
    completar_saldos_inventario();
}

void reajustar_costo_produccion(const std::vector<RenglonAjusteCosto>& filas) {
    unidad_de_trabajo(conexion(), [&] { recalcular_promedio(filas); });
    completar_saldos_inventario();
}

}  // namespace morvel
