// The cost readjustment of the stock movements listed for posting: for each line, the walk of
// its article's movements up to the movement's day rebuilds the moving average (the stock
// engine's promedio_movil), and the line's stored average cost (and its price, for a movement
// that names a source document) takes the result.
#include "accounting/contabilizacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"

#include <QHash>

namespace morvel {

namespace {

// Lookups a readjustment run repeats for every walk.
struct CacheReajuste {
    QHash<QString, bool> notas_credito;
    QHash<int, QString> almacenes;
};

bool nota_credito(CacheReajuste* cache, const QString& tipo) {
    if (!cache) return es_tipo_doc_nota_credito(tipo);
    auto it = cache->notas_credito.constFind(tipo);
    if (it != cache->notas_credito.constEnd()) return it.value();
    const bool r = es_tipo_doc_nota_credito(tipo);
    cache->notas_credito.insert(tipo, r);
    return r;
}

void agregar_fila(EstadoReajuste& e, CacheReajuste* cache, const QDate& fecha, const QString& documento, double cantidad,
                  double precio, const QString& movimiento, double promedio_entrada, int mid_id, const QString& proveedor,
                  const QString& almacen_destino) {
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
    if (cantidad > 0 && !nota_credito(cache, documento.left(2)))
        e.costo_reajuste = promedio_movil(e.costo_reajuste, e.existencia_reajuste - cantidad, cantidad, precio,
                                          ExistenciaNegativa::CuentaDivisorUno);
    f.costo_ajustado = e.costo_reajuste;
    f.almacen_destino = almacen_destino;
    e.filas.push_back(std::move(f));
}

double walk(Conexion& c, const QString& articulo, const QDate& hasta, EstadoReajuste* estado, CacheReajuste* cache) {
    EstadoReajuste propio;
    EstadoReajuste& e = estado ? *estado : propio;
    e = EstadoReajuste{};
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, e.mi_nro_fc, d.mid_id, d.mid_cantidad * e.mi_tipo_mov AS cantidad,"
                               " d.mid_precio, e.mi_cod_prov, e.mi_prod, e.mi_cod_alm_rel FROM det_mov_inv d INNER JOIN enc_mov_inv e"
                               " ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov"
                               " WHERE d.mid_cod_art = ? AND e.mi_fecha < ? ORDER BY e.mi_fecha, e.mi_tipo_mov DESC, e.mi_id, d.mid_id"),
             {articulo, hasta.addDays(1)});
    // The entries' own average (shown only): the stock of the last entry, less what left since.
    bool primera = true;
    double promedio_entrada = 0, existencia_entrada = 0, salidas = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const double cantidad = rs.doble(QStringLiteral("cantidad"));
        const double precio = rs.doble(QStringLiteral("mid_precio"));
        const QDate fecha = fecha_de(rs.campo(QStringLiteral("mi_fecha")));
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
        } else {
            salidas += cantidad;
        }
        if (cantidad == 0) continue;
        const QString proveedor = rs.texto(QStringLiteral("mi_cod_prov"));
        const bool propio_precio = a_numero(rs.campo(QStringLiteral("mi_prod"))) != 0 || !proveedor.trimmed().isEmpty();
        const QString documento = rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")) +
                                  rs.texto(QStringLiteral("mi_nro_fc"));
        QString destino;
        if (estado) {
            const int alm = rs.campo(QStringLiteral("mi_cod_alm_rel")).toInt();
            if (cache && cache->almacenes.contains(alm)) {
                destino = cache->almacenes.value(alm);
            } else {
                destino = buscar_descripcion_almacen(alm);
                if (cache) cache->almacenes.insert(alm, destino);
            }
        }
        agregar_fila(e, cache, fecha, documento, cantidad, propio_precio ? precio : e.costo_reajuste,
                     cantidad >= 0 ? QStringLiteral("Entrada") : QStringLiteral("Salida"), promedio_entrada,
                     rs.campo(QStringLiteral("mid_id")).toInt(), proveedor, destino);
    }
    return e.filas.empty() ? 0.0 : e.filas.back().costo_ajustado;
}

}  // namespace

void agregar_fila_reajuste(EstadoReajuste& e, const QDate& fecha, const QString& documento, double cantidad, double precio,
                           const QString& movimiento, double promedio_entrada, int mid_id, const QString& proveedor,
                           const QString& almacen_destino) {
    agregar_fila(e, nullptr, fecha, documento, cantidad, precio, movimiento, promedio_entrada, mid_id, proveedor, almacen_destino);
}

double ajustar_costo(Conexion& c, const QString& articulo, const QDate& hasta, EstadoReajuste* estado) {
    return walk(c, articulo, hasta, estado, nullptr);
}

int reajustar_movimientos(Conexion& c, const std::vector<FilaPendiente>& filas) {
    int cambiadas = 0;
    unidad_de_trabajo(c, [&] {
        cambiadas = 0;
        CacheReajuste cache;
        for (const FilaPendiente& f : filas) {
            const int id = f.columna(1).toInt();
            const int almacen = f.columna(8).toInt();
            const bool con_documento = !f.columna(11).trimmed().isEmpty();
            const QDate fecha = QDate::fromString(f.columna(3), QStringLiteral("dd/MM/yyyy"));
            if (!fecha.isValid()) throw ErrorBD(QStringLiteral("Fecha no válida en el movimiento ") + f.columna(1));
            // The lines first: each walk reads the lines updated before it.
            std::vector<std::pair<int, QString>> lineas;
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT mid_id, mid_cod_art FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? ORDER BY mid_id"),
                     {id, almacen});
            for (; !rs.eof(); rs.siguiente())
                lineas.emplace_back(rs.campo(0).toInt(), rs.texto(QStringLiteral("mid_cod_art")));
            for (const auto& [mid_id, articulo] : lineas) {
                const double costo = walk(c, articulo, fecha, nullptr, &cache);
                if (con_documento)
                    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
                               {costo, costo, mid_id});
                else
                    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = ? WHERE mid_id = ?"), {costo, mid_id});
                ++cambiadas;
            }
        }
    });
    return cambiadas;
}

}  // namespace morvel
