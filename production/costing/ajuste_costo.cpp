#include "production/costing/ajuste_costo.h"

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
#include "production/rutinas_produccion.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <cmath>
#include <cstring>

namespace morvel {

std::vector<RenglonAjusteCosto> cargar_ajuste_costo(const FiltroAjusteCosto& f, bool marcar) {
    QVariantList v;
    QString sql = QStringLiteral(
        "SELECT d.mid_id, e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_id_trab, t.nombre, t.apellido, d.mid_cod_art, "
        "a.descripcion, d.mid_producido FROM det_mov_inv d "
        "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab "
        "INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
        "WHERE e.mi_tipo_mov = 1 AND (e.mi_nro_op > 0 OR e.mi_batch > 0 OR e.mi_prod <> 0) "
        "AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') "
        "AND e.mi_cod_alm NOT IN (SELECT id_alm FROM alm_art WHERE tipo_alm = 2)");
    if (f.desde.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), f.desde, v);
    if (f.hasta.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.hasta, v);
    if (!f.buscar.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like(QStringLiteral("d.mid_desc_art"));
        v << patron_contiene(f.buscar);
    }
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += QStringLiteral(" ORDER BY e.mi_fecha, d.mid_id");
    std::vector<RenglonAjusteCosto> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        RenglonAjusteCosto r;
        r.mid_id = rs.entero(QStringLiteral("mid_id"));
        r.mi_id = rs.entero(QStringLiteral("mi_id"));
        r.almacen = rs.entero(QStringLiteral("mi_cod_alm"));
        r.fecha = rs.fecha(QStringLiteral("mi_fecha"));
        r.trabajador = rs.entero(QStringLiteral("mi_id_trab"));
        r.nombre = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        r.articulo = rs.texto(QStringLiteral("mid_cod_art"));
        r.descripcion = rs.texto(QStringLiteral("descripcion"));
        r.cantidad = rs.doble(QStringLiteral("mid_producido"));
        r.marcado = marcar;
        filas.push_back(r);
    }
    rs.cerrar();
    // The production costs and the stored charges of the listed lines, a few hundred entries a
    // query (the related movements are found by their link, which has no index of its own).
    QHash<QPair<int, int>, double> costos;
    QHash<int, double> cargos;
    constexpr int kPorConsulta = 400;
    for (size_t i = 0; i < filas.size(); i += kPorConsulta) {
        const size_t fin = std::min(filas.size(), i + kPorConsulta);
        QStringList marcas;
        QVariantList movs, lineas;
        for (size_t j = i; j < fin; ++j) {
            marcas << QStringLiteral("?");
            movs << filas[j].mi_id;
            lineas << filas[j].mid_id;
        }
        Recordset c;
        c.abrir(QStringLiteral("SELECT e.mi_id_rel, e.mi_cod_alm_rel, SUM(d.mid_cantidad * d.mid_precio) FROM enc_mov_inv e "
                               "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                               "AND d.mid_tipo_mov = e.mi_tipo_mov INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
                               "WHERE e.mi_id_rel IN (%1) AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') "
                               "GROUP BY e.mi_id_rel, e.mi_cod_alm_rel")
                    .arg(marcas.join(QLatin1Char(','))),
                movs);
        for (; !c.eof(); c.siguiente()) costos.insert({a_entero(c.campo(0)), a_entero(c.campo(1))}, a_doble(c.campo(2)));
        c.cerrar();
        c.abrir(QStringLiteral("SELECT id_mov, SUM(monto) FROM mov_cif WHERE id_mov IN (%1) GROUP BY id_mov").arg(marcas.join(QLatin1Char(','))),
                lineas);
        for (; !c.eof(); c.siguiente()) cargos.insert(a_entero(c.campo(0)), a_doble(c.campo(1)));
    }
    for (RenglonAjusteCosto& r : filas) {
        r.costo_produccion = costos.value({r.mi_id, r.almacen});
        r.costo_ajustado = cargos.value(r.mid_id);
    }
    return filas;
}

double costo_produccion(int mi_id, int almacen) {
    // An annulled consumption has given its goods back: it costs nothing.
    return doble_consulta(QStringLiteral("SELECT SUM(d.mid_cantidad * d.mid_precio) FROM enc_mov_inv e "
                                         "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                         "AND d.mid_tipo_mov = e.mi_tipo_mov "
                                         "INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
                                         "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = ? "
                                         "AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO')"),
                          {mi_id, almacen});
}

double total_ajustado(int mid_id) {
    try {
        return doble_consulta(QStringLiteral("SELECT SUM(monto) FROM mov_cif WHERE id_mov = ?"), {mid_id});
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
        auto i = almacenes_.find(almacen);
        if (i == almacenes_.end())
            i = almacenes_.insert(
                almacen, leer(QStringLiteral("SELECT cif_art, cif_monto FROM cif WHERE TRIM(cif_rart) = '' AND cif_alm = ? ORDER BY cif_id"), almacen));
        return *i;
    }

private:
    static std::vector<Tasa> leer(const QString& sql, const QVariant& valor) {
        std::vector<Tasa> r;
        Recordset rs;
        rs.abrir(sql, {valor});
        for (; !rs.eof(); rs.siguiente()) r.push_back({rs.texto(QStringLiteral("cif_art")), rs.doble(QStringLiteral("cif_monto"))});
        return r;
    }
    QHash<QString, std::vector<Tasa>> productos_;
    QHash<int, std::vector<Tasa>> almacenes_;
};

double monto_ajuste(TasasCif& tasas, const QString& articulo, int almacen, double cantidad, int mid_id, std::vector<AjusteCif>& ajustes) {
    double total = 0;
    const std::vector<TasasCif::Tasa>& propias = tasas.del_producto(articulo);
    for (const TasasCif::Tasa& t : propias) {
        const double m = cantidad * t.monto;
        ajustes.push_back({mid_id, t.articulo, m});
        total += m;
    }
    if (!propias.empty()) return total;
    for (const TasasCif::Tasa& t : tasas.del_almacen(almacen)) {
        const double m = redondear(cantidad * t.monto, 3);
        ajustes.push_back({mid_id, t.articulo, m});
        total += m;
    }
    return total;
}

}  // namespace

double monto_ajuste(const QString& articulo, int almacen, double cantidad, int mid_id, std::vector<AjusteCif>& ajustes) {
    TasasCif tasas;
    return monto_ajuste(tasas, articulo, almacen, cantidad, mid_id, ajustes);
}

std::vector<AjusteCif> calcular_ajuste_cif(std::vector<RenglonAjusteCosto>& filas) {
    std::vector<AjusteCif> ajustes;
    // each article's presentation and each rate list read once for the run
    TasasCif tasas;
    QHash<QString, double> presentaciones;
    for (RenglonAjusteCosto& r : filas) {
        if (!r.marcado) continue;
        traspaso_produccion().produccion_orden_id = r.mid_id;
        auto p = presentaciones.find(r.articulo);
        if (p == presentaciones.end()) p = presentaciones.insert(r.articulo, cant_presentacion(r.articulo));
        const double q = r.cantidad * *p;
        r.costo_ajustado = monto_ajuste(tasas, r.articulo, r.almacen, q, r.mid_id, ajustes);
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
    constexpr int kPorConsulta = 500;
    for (qsizetype i = 0; i < ids.size(); i += kPorConsulta) {
        const QVariantList parte = ids.mid(i, kPorConsulta);
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT m.id_mov, SUM(m.monto) FROM mov_cif m INNER JOIN articulos a ON a.codigo = m.codart "
                                "WHERE m.id_mov IN (") +
                     QStringList(int(parte.size()), QStringLiteral("?")).join(u',') + QStringLiteral(") GROUP BY m.id_mov"),
                 parte);
        for (; !rs.eof(); rs.siguiente()) r.insert(a_entero(rs.campo(0)), a_doble(rs.campo(1)));
    }
    return r;
}

// A cost article's code as a server may compare it (case, accents and trailing spaces aside).
QString clave_suelta(const QString& codigo) {
    QString t = codigo.normalized(QString::NormalizationForm_D);
    t.removeIf([](QChar ch) { return ch.category() == QChar::Mark_NonSpacing; });
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t.toCaseFolded();
}

// On a server: the repriced lines' prices written and their stored charges deleted many to a
// statement (a line named twice takes its last price), then the new charges of those lines
// inserted many to a statement; the charges of any other line, or of a line with two codes the
// server may take for one, are written one by one as before.
void escribir_ajuste_agrupado(Conexion& c, const std::vector<std::pair<int, double>>& precios, const std::vector<AjusteCif>& ajustes,
                              bool procesada) {
    constexpr int kPorSentencia = 200;
    QSet<int> procesadas;
    for (size_t i = 0; i < precios.size(); i += kPorSentencia) {
        const size_t fin = std::min(precios.size(), i + kPorSentencia);
        QVariantList v, ids;
        for (size_t j = i; j < fin; ++j) {
            v << precios[j].first << precios[j].second;
            ids << precios[j].first;
            procesadas.insert(precios[j].first);
        }
        const QString marcas = QStringList(int(ids.size()), QStringLiteral("?")).join(u',');
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv t INNER JOIN (%1) s ON t.mid_id = s.i SET t.mid_precio = s.p")
                       .arg(tabla_de_valores({QStringLiteral("i"), QStringLiteral("p")}, ids.size())),
                   v);
        c.ejecutar(QStringLiteral("DELETE FROM mov_cif WHERE id_mov IN (") + marcas + u')', ids);
    }
    if (!procesada) return;
    QSet<int> uno_a_uno;
    QHash<int, QSet<QString>> codigos;
    for (const AjusteCif& a : ajustes) {
        QSet<QString>& vistos = codigos[a.id_mov];
        const QString k = clave_suelta(a.codart);
        if (!procesadas.contains(a.id_mov) || vistos.contains(k)) uno_a_uno.insert(a.id_mov);
        vistos.insert(k);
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
        if (uno_a_uno.contains(a.id_mov)) continue;
        filas << QStringLiteral("(?, ?, ?)");
        v << a.id_mov << a.codart << a.monto;
        if (filas.size() == kPorSentencia) vaciar();
    }
    vaciar();
    for (const AjusteCif& a : ajustes) {
        if (!uno_a_uno.contains(a.id_mov)) continue;
        const int n = c.ejecutar(QStringLiteral("UPDATE mov_cif SET monto = ? WHERE id_mov = ? AND codart = ?"), {a.monto, a.id_mov, a.codart});
        if (n == 0) c.ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, ?, ?)"), {a.id_mov, a.codart, a.monto});
    }
}

// The stock before each line and the average before it, as existencia_antes_de_movimiento and the
// stock engine's costo_promedio_anterior give them, from each article's movements read once for
// the run. The stock is added up in memory in the order the stock query reads the lines (its
// index), so each figure is the same sum the query makes. The average takes the latest priced
// entry as the engine does; an entry repriced during the run is read again by its key before it
// is used (the value as stored); when the engine would rebuild the average from the lines (the
// latest entry carries none), or when another routine is installed, it is asked as before.
class HistoriaArticulos {
public:
    // With `agrupar`, the lines are written many to a statement and a repriced entry is taken with
    // the values the database keeps of what was written (comprobar then checks them against the
    // stored ones); without it each line is written at once and read again when taken.
    HistoriaArticulos(Conexion& c, bool agrupar) : c_(c), agrupar_(agrupar) {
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
        for (auto i = hasta.cbegin(); i != hasta.cend(); ++i) {
            Articulo a;
            try {
                a.existencia_leida = leer_existencia(i.key(), i.value(), a.lineas);
                a.entradas_leidas = motor_ && leer_entradas(i.key(), i.value(), a.entradas);
            } catch (const ErrorBD&) {
                a = Articulo{};  // asked line by line, which shows the failure as before
            }
            articulos_.insert(i.key(), std::move(a));
        }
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
                break;
            }
        }
        vaciar();
        return costo_promedio_anterior(articulo, fecha, existencia_previa, precio, mi_id, false, 0);
    }

    // Writes the line's new price (the cost over its quantity, kept when that is 0) and average.
    void escribir(int mid_id, double costo, double promedio) {
        ++escrituras_[mid_id];
        if (!agrupar_) {
            repreciar().ejecutar(
                        {costo, promedio, mid_id});
            return;
        }
        if (pendientes_ids_.contains(mid_id)) vaciar();
        pendientes_.push_back({mid_id, costo, promedio});
        pendientes_ids_.insert(mid_id);
        if (const auto q = cantidades_.constFind(mid_id); q != cantidades_.cend())
            guardados_.insert(mid_id, {guardado(costo / *q), guardado(promedio)});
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
    struct Articulo {
        bool existencia_leida = false;
        bool entradas_leidas = false;
        std::vector<Linea> lineas;
        std::vector<Entrada> entradas;
    };

    // The article's confirmed lines at an existing location up to the day, in the stock index's
    // order; false when a date cannot be compared in memory.
    bool leer_existencia(const QString& articulo, const QDate& hasta, std::vector<Linea>& lineas) {
        QVariantList v{articulo};
        const QString sql =
            QStringLiteral("SELECT e.mi_fecha, e.mi_id, e.mi_cod_alm, e.mi_tipo_mov * d.mid_cantidad FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                           "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                           "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                           "WHERE d.mid_cod_art = ? AND e.mi_confirmado <> 0 AND ") +
            condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v) +
            QStringLiteral(" ORDER BY d.mid_tipo_mov, d.mid_id_mov, d.mid_cod_alm, d.mid_id_ubicacion, d.mid_cantidad, d.mid_id");
        Recordset rs;
        rs.abrir(c_, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.campo(3).isNull()) continue;  // a sum leaves it out
            const QDate dia = dia_de_movimiento_comparable(rs.campo(0));
            if (!dia.isValid()) return false;
            lineas.push_back({dia, a_entero(rs.campo(1)), a_entero(rs.campo(2)), a_doble(rs.campo(3))});
        }
        return true;
    }

    // The article's entries with quantity (priced or not yet) up to the day, newest first as the
    // engine orders them.
    bool leer_entradas(const QString& articulo, const QDate& hasta, std::vector<Entrada>& entradas) {
        const QString direccion = c_.backend() == Backend::SQLite ? QStringLiteral("e.mi_tipo_mov + 0") : QStringLiteral("e.mi_tipo_mov");
        QVariantList v{articulo};
        const QString sql = QStringLiteral("SELECT d.mid_id, e.mi_id, e.mi_fecha, d.mid_precio, d.mid_precio_prom, d.mid_cantidad FROM det_mov_inv d "
                                           "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                           "AND %1 = d.mid_tipo_mov + 0 WHERE d.mid_cod_art = ? AND d.mid_cantidad > 0 "
                                           "AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 AND ")
                                .arg(direccion) +
                            condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v) +
                            QStringLiteral(" ORDER BY e.mi_fecha DESC, d.mid_id DESC");
        Recordset rs;
        rs.abrir(c_, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const QDate dia = dia_de_movimiento_comparable(rs.campo(2));
            if (!dia.isValid()) return false;
            Entrada e;
            e.mid_id = a_entero(rs.campo(0));
            e.mi_id = a_entero(rs.campo(1));
            e.dia = dia;
            e.precio = rs.campo(3).isNull() ? 0 : a_doble(rs.campo(3));
            e.promedio = a_doble(rs.campo(4));
            cantidades_.insert(e.mid_id, a_doble(rs.campo(5)));
            entradas.push_back(e);
        }
        return true;
    }

    struct Pendiente {
        int mid_id;
        double costo;
        double promedio;
    };
    static constexpr size_t kPorSentencia = 200;
    // A line's new price (its cost over its quantity, kept when that is 0) and average.
    static inline const QString kRepreciarLinea = QStringLiteral(
        "UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_cantidad <> 0 THEN ? / mid_cantidad ELSE mid_precio END, "
        "mid_precio_prom = ? WHERE mid_id = ?");

    // A value as the database keeps it once written to a price column: SQLite as it is, a server
    // rounded to the column's 5 decimals (the nearest double to the rounded decimal).
    double guardado(double x) const {
        if (c_.es_sqlite() || !std::isfinite(x)) return x;
        return std::rint(x * 1e5) / 1e5;
    }

    SentenciaPreparada& repreciar() {
        if (!repreciar_) repreciar_ = std::make_unique<SentenciaPreparada>(c_, kRepreciarLinea);
        return *repreciar_;
    }

    void vaciar() {
        if (pendientes_.empty()) return;
        if (c_.es_sqlite()) {
            for (const Pendiente& p : pendientes_)
                repreciar().ejecutar(
                            {p.costo, p.promedio, p.mid_id});
        } else {
            QVariantList v;
            for (const Pendiente& p : pendientes_) v << p.mid_id << p.costo << p.promedio;
            c_.ejecutar(QStringLiteral("UPDATE det_mov_inv t INNER JOIN (%1) s ON t.mid_id = s.i SET t.mid_precio = CASE WHEN "
                                       "t.mid_cantidad <> 0 THEN s.c / t.mid_cantidad ELSE t.mid_precio END, t.mid_precio_prom = s.p")
                            .arg(tabla_de_valores({QStringLiteral("i"), QStringLiteral("c"), QStringLiteral("p")}, qsizetype(pendientes_.size()))),
                        v);
        }
        pendientes_.clear();
        pendientes_ids_.clear();
    }

    Conexion& c_;
    bool agrupar_ = false;
    bool motor_ = false;
    QHash<QString, Articulo> articulos_;
    QHash<int, int> escrituras_;  // times each line was written in the run
    QHash<int, double> cantidades_;  // of the entries read
    QHash<int, QPair<double, double>> guardados_;  // price and average kept of each entry written
    QHash<int, QPair<double, double>> usados_;     // those taken for a later line
    std::vector<Pendiente> pendientes_;
    QSet<int> pendientes_ids_;
    std::unique_ptr<SentenciaPreparada> repreciar_;
};

}  // namespace

namespace {

bool repromediar(Conexion& c, const std::vector<RenglonAjusteCosto>& filas, const QHash<int, double>& cargos, bool agrupar) {
    HistoriaArticulos historia(c, agrupar);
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
        // A line that produced nothing leaves the average as it was, unless stock was held.
        double n = m;
        if (q > 0)
            n = promedio_movil(m, s, q, (p + ci) / q);
        else if (s + q > 0)
            n = (s * m + p + ci) / (s + q);
        historia.escribir(r.mid_id, p + ci, n);
    }
    return historia.comprobar();
}

}  // namespace

void recalcular_promedio(const std::vector<RenglonAjusteCosto>& filas) {
    Conexion& c = conexion();
    const QHash<int, double> cargos = cargos_indirectos(c, filas);
    // Inside a transaction the lines are written in groups; should a stored value differ from the
    // one worked out for it, the run is undone to its start and made again line by line.
    if (!c.en_transaccion()) {
        repromediar(c, filas, cargos, false);
        return;
    }
    c.ejecutar(QStringLiteral("SAVEPOINT repromedio"));
    if (!repromediar(c, filas, cargos, true)) {
        c.ejecutar(QStringLiteral("ROLLBACK TO SAVEPOINT repromedio"));
        repromediar(c, filas, cargos, false);
    }
    c.ejecutar(QStringLiteral("RELEASE SAVEPOINT repromedio"));
}

void procesar_ajuste_costo(const std::vector<RenglonAjusteCosto>& filas, const std::vector<AjusteCif>& ajustes,
                           const FiltroAjusteCosto& f, bool todos) {
    Conexion& c = conexion();
    const bool servidor = !c.es_sqlite();
    unidad_de_trabajo(c, [&] {
        bool procesada = false;
        std::vector<std::pair<int, double>> precios;
        QHash<int, size_t> posicion;  // of each line in `precios`
        // (on SQLite the lines are repriced one by one, each statement prepared once)
        SentenciaPreparada precio(c, QStringLiteral("UPDATE det_mov_inv SET mid_precio = ? WHERE mid_id = ?"));
        SentenciaPreparada quitar(c, QStringLiteral("DELETE FROM mov_cif WHERE id_mov = ?"));
        for (const RenglonAjusteCosto& r : filas) {
            if (!r.marcado) continue;
            traspaso_produccion().produccion_orden_id = r.mid_id;
            const double q = r.cantidad;
            const double t = r.total();
            if (!(q > 0 && t > 0)) continue;
            procesada = true;
            if (servidor) {
                if (const auto i = posicion.constFind(r.mid_id); i != posicion.cend()) {
                    precios[*i].second = t / q;
                } else {
                    posicion.insert(r.mid_id, precios.size());
                    precios.emplace_back(r.mid_id, t / q);
                }
                continue;
            }
            precio.ejecutar({t / q, r.mid_id});
            quitar.ejecutar({r.mid_id});
        }
        if (servidor) {
            escribir_ajuste_agrupado(c, precios, ajustes, procesada);
        } else if (procesada) {
            SentenciaPreparada monto(c, QStringLiteral("UPDATE mov_cif SET monto = ? WHERE id_mov = ? AND codart = ?"));
            SentenciaPreparada nuevo(c, QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, ?, ?)"));
            for (const AjusteCif& a : ajustes) {
                const int n = monto.ejecutar({a.monto, a.id_mov, a.codart});
                if (n == 0) nuevo.ejecutar({a.id_mov, a.codart, a.monto});
            }
        }
        if (todos) recalcular_promedio(cargar_ajuste_costo(f, true));
    });
}

void reajustar_costo_produccion(const std::vector<RenglonAjusteCosto>& filas) {
    unidad_de_trabajo(conexion(), [&] { recalcular_promedio(filas); });
}

}  // namespace morvel
