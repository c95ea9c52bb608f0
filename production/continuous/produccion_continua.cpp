#include "production/continuous/produccion_continua.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "production/produccion_diaria.h"
#include "production/rutinas_produccion.h"

#include <QSet>

#include <optional>

namespace morvel {

TraspasoContinua& traspaso_continua() {
    static TraspasoContinua t;
    return t;
}

std::vector<OperadorProduccion>& produccion_operaciones() {
    static std::vector<OperadorProduccion> v;
    return v;
}

std::vector<OperadorProduccion> cargar_operadores_movimiento(int mi_id, int almacen) {
    std::vector<OperadorProduccion> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT o.opp_trab, o.opp_act, o.opp_hora FROM oper_prod o INNER JOIN trabajador t "
                            "ON t.id_trabajador = o.opp_trab WHERE o.opp_mov = ? AND o.opp_alm = ? ORDER BY o.opp_trab"),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("opp_trab")), rs.entero(QStringLiteral("opp_act")), rs.doble(QStringLiteral("opp_hora"))});
    return r;
}

QString poner_operador(std::vector<OperadorProduccion>& lista, const OperadorProduccion& o, int posicion) {
    for (int i = 0; i < int(lista.size()); ++i)
        if (i != posicion && lista[size_t(i)].trabajador == o.trabajador)
            return QStringLiteral("El trabajador ya está asignado a la producción");
    if (posicion >= 0 && posicion < int(lista.size())) lista[size_t(posicion)] = o;
    else lista.push_back(o);
    return {};
}

void eliminar_operador_movimiento(int mi_id, int almacen, int trabajador) {
    conexion().ejecutar(QStringLiteral("DELETE FROM oper_prod WHERE opp_mov = ? AND opp_alm = ? AND opp_trab = ?"),
                        {mi_id, almacen, trabajador});
}

std::vector<MovimientoRelacionado> movimientos_relacionados(int mi_id, int almacen) {
    std::vector<MovimientoRelacionado> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, w.desc_alm, e.mi_fecha, e.mi_comentario, e.mi_status FROM enc_mov_inv e "
                            "INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
                            "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = ? AND e.mi_receta = 0 ORDER BY e.mi_id, e.mi_cod_alm"),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("mi_id")), rs.entero(QStringLiteral("mi_cod_alm")), rs.texto(QStringLiteral("desc_alm")),
                     rs.fecha(QStringLiteral("mi_fecha")), rs.texto(QStringLiteral("mi_comentario")),
                     rs.texto(QStringLiteral("mi_status"))});
    return r;
}

CostosContinua costos_produccion_continua(int mi_id, int almacen) {
    CostosContinua c;
    c.mid_id = buscar_renglon_movimiento(mi_id, almacen);
    traspaso_produccion().produccion_orden_id = c.mid_id;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mid_precio, mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {c.mid_id});
    if (rs.eof()) return c;
    c.existe = true;
    c.costo_actual = rs.doble(QStringLiteral("mid_precio"));
    c.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
    // (the sum at the five decimals of prices and quantities, as the server hands it)
    c.costo_nuevo = suma_de_columna(valor_consulta(QStringLiteral("SELECT SUM(CASE WHEN d.mid_precio_prom <> 0 THEN d.mid_precio_prom "
                                                                  "ELSE d.mid_precio END * d.mid_cantidad) FROM det_mov_inv d INNER JOIN "
                                                                  "enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                                                  "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_id_rel = ? AND "
                                                                  "e.mi_cod_alm_rel = ?"),
                                                   {mi_id, almacen}));
    return c;
}

namespace {

// The product's cost before the production as the cost lookup gives it (the stored average of the
// latest priced entry on or before the date, by date and then line, of any warehouse, leaving
// out the entries of movement number mi_id), read over the monthly balances, which keep each
// month's latest priced entry: the latest entry other than the production's own among the lines
// since the cover's cut; without one, the latest month's latest entry when it is not of the
// production's own movement, and when it is, the latest other entry of that month's lines (then
// the month before, the same way). The cover's months are counted in the same statement and no
// movement may lie before its first month. nullopt when that entry carries no average (the
// lookup rebuilds the cost from the lines since it), when there is none, or when the balances
// cannot tell it: the caller asks the lookup.
std::optional<double> costo_anterior_sobre_saldos(const QString& codigo, const QDate& fecha, int mi_id) {
    Conexion& c = conexion();
    if (!fecha.isValid() || mi_id <= 0) return std::nullopt;
    // (the months built, none built here: a month missing ends the cover, whose cut the lines since start from)
    const CoberturaSaldos cob = saldos_inventario_construidos(fecha);
    if (cob.meses <= 0) return std::nullopt;
    const bool lite = c.es_sqlite();
    // (the headers of the days first, reached by their date; the line's direction is its header's,
    // 1, with no range of its own: each header's lines of the article are then reached through the
    // article's index by their key, never by walking all of the article's entries)
    const QString junta = lite ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
    const auto entradas = [&](const QDate& desde, const QDate& hasta_antes, QVariantList& v) {
        v << desde << hasta_antes << mi_id << codigo;
        return QStringLiteral("e.mi_fecha AS f, d.mid_id AS id, d.mid_precio_prom AS p FROM enc_mov_inv e") + junta +
               QStringLiteral("det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                              "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND e.mi_tipo_mov = 1 AND e.mi_id <> ? AND d.mid_cod_art = ? "
                              "AND d.mid_cantidad > 0 AND d.mid_precio > 0 ORDER BY e.mi_fecha DESC, d.mid_id DESC");
    };
    struct Entrada {
        double promedio = 0;
        int movimiento = 0;
        QDate mes;
    };
    std::optional<Entrada> desde_corte;
    std::vector<Entrada> meses;  // each balance's latest entry, newest first
    try {
        // Kind 0: the latest other entry since the cut; 1: the balances' latest entries, each with
        // its movement's number and month; 2: the months still built and no movement before them.
        QVariantList v;
        QString sql = QStringLiteral("SELECT 0 AS t, x.f, x.id, x.p, NULL AS m, NULL AS mes FROM (") +
                      sesion().primera_fila(entradas(cob.corte, dia_siguiente(fecha), v)) + QStringLiteral(") x");
        sql += QStringLiteral(" UNION ALL SELECT 1, s.si_ult_fecha, s.si_ult_id, s.si_ult_prom, l.mid_id_mov, s.si_desde FROM saldo_inv s "
                              "LEFT JOIN det_mov_inv l ON l.mid_id = s.si_ult_id WHERE s.si_cod_art = ? AND s.si_desde >= ? "
                              "AND s.si_desde < ? AND s.si_ult_id IS NOT NULL");
        v << codigo << cob.inicio << cob.corte;
        sql += QStringLiteral(" UNION ALL SELECT 2, NULL, COUNT(*), NULL, CASE WHEN NOT EXISTS (SELECT 1 FROM enc_mov_inv WHERE mi_fecha < ?) "
                              "THEN 1 ELSE 0 END, NULL FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?");
        v << cob.inicio << cob.inicio << cob.corte;
        sql += QStringLiteral(" ORDER BY 1, 2 DESC, 3 DESC");
        bool contado = false;
        Recordset rs;
        rs.abrir(sql, v);
        // (columns by position: kind, date, line, average, movement, month)
        for (; !rs.eof(); rs.siguiente()) {
            const int t = a_entero(rs.campo(0));
            if (t == 0) desde_corte = Entrada{a_doble(rs.campo(3)), 0, {}};
            else if (t == 1) meses.push_back({a_doble(rs.campo(3)), a_entero(rs.campo(4)), a_fecha(rs.campo(5))});
            else contado = a_entero(rs.campo(2)) == cob.meses && a_entero(rs.campo(4)) == 1;
        }
        if (!contado) return std::nullopt;
        std::optional<Entrada> hallada = desde_corte;
        // (a month's balances newest first: the first is the month's latest entry)
        for (size_t i = 0; !hallada && i < meses.size(); ++i) {
            if (i > 0 && meses[i].mes == meses[i - 1].mes) continue;
            if (meses[i].movimiento != mi_id) {
                hallada = meses[i];
                break;
            }
            QVariantList w;
            Recordset m;
            m.abrir(sesion().primera_fila(entradas(meses[i].mes, meses[i].mes.addMonths(1), w)), w);
            if (!m.eof()) hallada = Entrada{a_doble(m.campo(2)), 0, {}};
        }
        if (!hallada || hallada->promedio == 0) return std::nullopt;
        return hallada->promedio;
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
}

}  // namespace

double actualizar_costo_continua(int mi_id, int almacen, const QString& articulo, const QDate& fecha, double cantidad,
                                 double costo_nuevo) {
    double s = existencia_antes_de_movimiento_en_almacen(articulo, fecha, almacen, mi_id) - cantidad;
    const std::optional<double> sobre_saldos = costo_anterior_sobre_saldos(articulo, fecha, mi_id);
    const double p = sobre_saldos ? *sobre_saldos : costo_promedio_anterior(articulo, fecha, cantidad, costo_nuevo, mi_id, false, 0);
    if (s < 0) s = 0;
    const CostosContinua c = costos_produccion_continua(mi_id, almacen);
    const double n = costo_nuevo + total_costos_indirectos_renglon();
    if (cantidad + s <= 0) throw ErrorBD(QStringLiteral("No se puede calcular el costo: la cantidad producida y la existencia anterior son 0"));
    // (the price over the line's stored quantity, kept when that is 0, and the average, as their
    // five-decimal columns hold them on either back end)
    const double a = como_columna(cantidad > 0 ? promedio_movil(p, s, cantidad, n / cantidad) : (s * p + n) / (cantidad + s), 5);
    const double precio = c.cantidad != 0 ? como_columna(n / c.cantidad, 5) : 0.0;
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_cantidad <> 0 THEN ? ELSE mid_precio END, "
                                       "mid_precio_prom = ? WHERE mid_id = ?"),
                        {precio, a, c.mid_id});
    return a;
}

bool cargar_registro_diario(int mi_id, int almacen, RegistroDiario& r) {
    r.mi_id = mi_id;
    r.almacen = almacen;
    r.componentes.clear();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = -1 "
                            "AND (mi_status IS NULL OR mi_status <> 'ANULADO')"),
             {mi_id, almacen});
    const bool cabecera = !rs.eof();
    r.cabecera = cabecera;
    int orden = 0;
    if (cabecera) {
        orden = rs.entero(QStringLiteral("mi_nro_op"));
        r.fecha = rs.fecha(QStringLiteral("mi_fecha"));
        r.trabajador = rs.entero(QStringLiteral("mi_id_trab"));
        r.observacion = rs.texto(QStringLiteral("mi_comentario"));
        r.dpto = rs.entero(QStringLiteral("mi_dpto"));
        r.tarea = rs.entero(QStringLiteral("mi_tarea"));
        r.maquina = rs.entero(QStringLiteral("mi_maq"));
        r.ajuste = rs.entero(QStringLiteral("mi_id_ra"));
    }
    rs.cerrar();
    if (orden > 0) traspaso_produccion().produccion_batch = buscar_batch_orden_produccion(orden);
    const int formula = traspaso_produccion().produccion_batch;
    rs.abrir(QStringLiteral("SELECT mid_id, mid_cod_art, mid_desc_art, mid_cantidad, mid_cant_pre, mid_merma FROM det_mov_inv "
                            "WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = -1 ORDER BY mid_id"),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente()) {
        ComponenteDiario c;
        c.codigo = rs.texto(QStringLiteral("mid_cod_art"));
        c.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
        c.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
        c.planificado = rs.doble(QStringLiteral("mid_cant_pre"));
        c.merma = rs.entero(QStringLiteral("mid_merma")) != 0;
        c.almacen = almacen;
        c.mid_id = rs.entero(QStringLiteral("mid_id"));
        c.mi_id = mi_id;
        r.componentes.push_back(c);
    }
    rs.cerrar();
    const QHash<QString, bool> fijos = fijos_formula(formula);
    for (ComponenteDiario& c : r.componentes) c.fijo = fijos.value(c.codigo, false);
    return cabecera || !r.componentes.empty();
}

bool registro_diario_contabilizado(const RegistroDiario& r) {
    if (r.mi_id > 0 && produccion_contabilizada(r.mi_id, r.almacen)) return true;
    for (const ComponenteDiario& c : r.componentes)
        if (c.mid_id > 0 && c.mi_id > 0 && produccion_contabilizada(c.mi_id, c.almacen)) return true;
    return false;
}

QString validar_registro_diario(const RegistroDiario& r, bool inventario) {
    if (r.continua_id <= 0 || r.continua_almacen <= 0)
        return QStringLiteral("La producción no ha sido registrada: guárdela antes de agregarle consumos");
    if (registro_diario_contabilizado(r)) return kProduccionContabilizada;
    if (inventario) {
        QString faltan;
        for (const ComponenteDiario& c : r.componentes)
            if (!c.codigo.trimmed().isEmpty() &&
                cantidad_excede_existencia(c.cantidad, existencia_articulo_a_fecha(c.codigo.trimmed(), r.fecha, c.almacen)))
                faltan += c.descripcion + QLatin1Char('\n');
        if (!faltan.isEmpty()) return QStringLiteral("Verifique los siguientes artículos en los almacenes:\n") + faltan;
    }
    if (!r.trabajador_numerico) return QStringLiteral("Debe especificar un responsable");
    if (r.dpto <= 0) return QStringLiteral("Debe especificar un departamento");
    if (r.orden > 0) {
        const QString estado = leer_campo_orden_produccion(r.orden, QStringLiteral("op_status")).toString();
        if (estado == QLatin1String("PROCESADO"))
            return QStringLiteral("La orden de producción número %1 tiene status %2 no puede ser modificada\n").arg(r.orden).arg(estado);
    }
    if (r.tarea <= 0) return QStringLiteral("Debe especificar una tarea");
    // every row of the grid, blank ones too, with a quantity; a grid without rows has none
    if (r.componentes.empty()) return QStringLiteral("Hay productos con cantidad cero");
    for (const ComponenteDiario& c : r.componentes)
        if (c.cantidad <= 0) return QStringLiteral("Hay productos con cantidad cero");
    for (const ComponenteDiario& c : r.componentes)
        if (!c.codigo.trimmed().isEmpty() && c.almacen <= 0) return QStringLiteral("Hay productos sin almacén");
    return {};
}

std::vector<int> guardar_registro_diario(RegistroDiario& r) {
    Conexion& c = conexion();
    Traspaso& t = traspaso();
    std::vector<int> nuevos;
    RegistroDiario trabajo;
    unidad_de_trabajo(c, [&] {
        trabajo = r;
        nuevos.clear();
        RegistroDiario& q = trabajo;
        if (registro_diario_contabilizado(q)) throw ErrorBD(kProduccionContabilizada);
        QSet<QString> tocados;
        // Lines removed from the grid go now, with the rest of the save.
        for (int mid : q.eliminados) {
            Recordset l;
            l.abrir(QStringLiteral("SELECT mid_cod_art FROM det_mov_inv WHERE mid_id = ?"), {mid});
            if (!l.eof()) tocados.insert(l.texto(QStringLiteral("mid_cod_art")));
            l.cerrar();
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id = ?"), {mid});
        }
        auto renglon = [&](const ComponenteDiario& x, int mid_id) {
            RenglonMovimiento l;
            l.mid_id = mid_id;
            l.mid_cod_art = x.codigo.trimmed();
            l.mid_desc_art = x.descripcion;
            l.cantidad = x.cantidad;
            l.mid_cant_pre = x.planificado;
            l.mid_merma = x.merma ? -1 : 0;
            l.precio = LoteMovimientos::costo_anterior(l.mid_cod_art, q.fecha);
            l.id_ubicacion = ubicacion_de_uso(x.almacen, UsoUbicacion::CompraOProduccion);
            l.exigir_ubicacion = true;
            l.fecha = q.fecha;
            l.mid_tipo_mov = -1;
            return l;
        };
        // The record is a run of its own: what its new lines read of their articles is read for
        // all of them at once (over the monthly balances when they give it), not by each line.
        LoteMovimientos lote(true);
        {
            std::vector<std::pair<QString, double>> nuevas;
            for (const ComponenteDiario& x : q.componentes)
                if (!x.codigo.trimmed().isEmpty() && x.mid_id == 0) nuevas.emplace_back(x.codigo.trimmed(), x.cantidad);
            LoteMovimientos::leer_para_lineas(nuevas, q.fecha);
        }
        std::vector<int> almacenes;
        for (const ComponenteDiario& x : q.componentes) {
            if (x.codigo.trimmed().isEmpty()) continue;
            if (x.mid_id != 0) {
                t.almacen_actual = x.almacen;
                t.movimiento_inventario_id = x.mi_id;
                t.movimiento_signo = -1;
                guardar_renglon_movimiento(renglon(x, x.mid_id));
            } else if (std::find(almacenes.begin(), almacenes.end(), x.almacen) == almacenes.end()) {
                almacenes.push_back(x.almacen);
            }
        }
        for (int alm : almacenes) {
            t.movimiento_inventario_id = 0;
            t.movimiento_signo = -1;
            t.almacen_actual = alm;
            EncabezadoMovimiento e;
            e.mi_fecha = q.fecha;
            e.mi_id_trab = q.trabajador;
            e.mi_comentario = !q.observacion.trimmed().isEmpty() ? q.observacion
                              : q.orden > 0 ? QStringLiteral("Producción asociada a la orden número ") + QString::number(q.orden)
                                            : QStringLiteral("Producción diaria ");
            e.mi_id_rel = q.continua_id;
            e.mi_cod_alm_rel = q.continua_almacen;
            e.mi_confirmado = -1;
            e.mi_prod = -1;
            e.mi_mov = 5;
            e.mi_nro_op = q.orden;
            if (q.dpto > 0) e.mi_dpto = q.dpto;
            if (q.tarea > 0) e.mi_tarea = q.tarea;
            e.mi_receta = 0;
            guardar_encabezado_movimiento(e);
            const int mov = t.movimiento_inventario_id;
            nuevos.push_back(mov);
            for (ComponenteDiario& x : q.componentes)
                if (!x.codigo.trimmed().isEmpty() && x.mid_id == 0 && x.almacen == alm) {
                    x.mid_id = guardar_renglon_movimiento(renglon(x, 0));
                    x.mi_id = mov;
                }
        }
        for (const QString& a : tocados) actualizar_existencia_articulo(a);
        q.eliminados.clear();
    });
    r = trabajo;
    return nuevos;
}

}  // namespace morvel
