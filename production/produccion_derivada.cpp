#include "production/produccion_derivada.h"

#include "core/db/suma_columna.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "production/produccion_diaria.h"
#include "production/rutinas_produccion.h"

namespace morvel {

namespace {

int ubicacion(const DatosDerivados& d, int almacen, bool venta_primero) {
    if (const auto i = d.ubicaciones.find(almacen); i != d.ubicaciones.end()) {
        const auto [venta, compra] = i->second;
        return venta_primero ? (venta > 0 ? venta : compra) : (compra > 0 ? compra : venta);
    }
    const UsoUbicacion primero = venta_primero ? UsoUbicacion::Venta : UsoUbicacion::CompraOProduccion;
    const UsoUbicacion segundo = venta_primero ? UsoUbicacion::CompraOProduccion : UsoUbicacion::Venta;
    const int u = ubicacion_de_uso(almacen, primero);
    return u > 0 ? u : ubicacion_de_uso(almacen, segundo);
}

EncabezadoMovimiento encabezado(const DatosDerivados& d) {
    EncabezadoMovimiento e;
    e.mi_fecha = d.fecha;
    e.mi_id_trab = d.trabajador;
    e.mi_confirmado = -1;
    e.mi_prod = -1;
    e.mi_nro_op = d.nro_op;
    if (d.dpto > 0) e.mi_dpto = d.dpto;
    if (d.tarea > 0) e.mi_tarea = d.tarea;
    if (d.batch > 0) e.mi_batch = d.batch;
    e.mi_receta = d.receta ? -1 : 0;
    e.mi_der = d.derivado ? -1 : 0;
    e.mi_uuid = d.uuid;
    return e;
}

void guardar_horas(const DatosDerivados& d, int mi_id, int almacen, int signo) {
    if (d.horas_pendientes) {
        d.horas_pendientes->push_back({mi_id, almacen, signo});
        return;
    }
    escribir_horas_derivadas(d, {{mi_id, almacen, signo}});
}

RenglonMovimiento linea(const DatosDerivados& d, int mid_id, const QString& codigo, const QString& descripcion, double cantidad,
                        double precio, double producido, int almacen, bool venta_primero, int signo) {
    RenglonMovimiento r;
    r.mid_id = mid_id;
    r.mid_cod_art = codigo;
    r.mid_desc_art = descripcion;
    r.cantidad = cantidad;
    r.precio = precio;
    r.id_ubicacion = ubicacion(d, almacen, venta_primero);
    r.exigir_ubicacion = true;  // a line that would never count in stock is refused
    r.mid_nro_lote = d.lote;
    r.fecha = d.fecha;
    r.mid_producido = producido;
    r.mid_tipo_mov = signo;
    r.mid_uuid = d.uuid;
    return r;
}

}  // namespace

void leer_ubicaciones_derivadas(DatosDerivados& d, const QList<int>& almacenes) {
    const QHash<int, std::vector<int>> u = ubicaciones_de_uso(almacenes, {UsoUbicacion::Venta, UsoUbicacion::CompraOProduccion});
    for (const int a : almacenes) {
        const auto i = u.constFind(a);
        d.ubicaciones[a] = i == u.cend() ? std::pair{0, 0} : std::pair{(*i)[0], (*i)[1]};
    }
}

void escribir_horas_derivadas(const DatosDerivados& d, const std::vector<std::array<int, 3>>& movimientos) {
    if (movimientos.empty()) return;
    QString donde;
    QVariantList v{hora_movimiento_sql(d.hora_inicio), d.horas_descanso, hora_movimiento_sql(d.hora_fin),
                   d.maquina > 0 ? QVariant(d.maquina) : QVariant(), d.fecha_fin.isValid() ? QVariant(d.fecha_fin) : QVariant()};
    for (const auto& [id, almacen, signo] : movimientos) {
        if (!donde.isEmpty()) donde += QStringLiteral(" OR ");
        donde += QStringLiteral("(mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?)");
        v << id << almacen << signo;
    }
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hini = ?, mi_horad = ?, mi_hfin = ?, mi_maq = ?, mi_ffin = ? WHERE ") + donde, v);
}

void guardar_salida_derivada(const DatosDerivados& d, SalidaDerivada& s) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = s.mi_id;
    t.almacen_actual = s.almacen;
    t.movimiento_signo = -1;
    EncabezadoMovimiento e = encabezado(d);
    e.mi_comentario = d.comentario_salida;
    e.mi_mov = d.mov_salida;
    guardar_encabezado_movimiento(e);
    s.mi_id = t.movimiento_inventario_id;
    if (d.horas_en_salida) guardar_horas(d, s.mi_id, s.almacen, -1);
    RenglonMovimiento r = linea(d, s.mid_id, s.codigo, s.descripcion, s.cantidad, s.precio, s.producido, s.almacen,
                                d.salida_ubicacion_venta, -1);
    r.mid_cod_pre = s.cod_pre;
    s.mid_id = guardar_renglon_movimiento(r);

    for (EntradaDerivada& x : s.entradas) {
        t.movimiento_inventario_id = x.mi_id;
        t.almacen_actual = x.almacen;
        t.movimiento_signo = 1;
        EncabezadoMovimiento en = encabezado(d);
        en.mi_comentario = d.comentario_entrada;
        en.mi_mov = d.mov_entrada;
        en.mi_id_rel = s.mi_id;
        en.mi_cod_alm_rel = s.almacen;
        // (the exit keeps its last entry as its pair: only that one points it back)
        en.enlazar_par = &x == &s.entradas.back();
        // (a new header has no line yet: only a saved one's is looked up)
        const bool guardada = x.mi_id > 0;
        guardar_encabezado_movimiento(en);
        x.mi_id = t.movimiento_inventario_id;
        guardar_horas(d, x.mi_id, x.almacen, 1);
        const int mid = x.mid_id > 0 ? x.mid_id : guardada ? buscar_renglon_movimiento(x.mi_id, x.almacen) : 0;
        RenglonMovimiento rl =
            linea(d, mid, x.codigo, x.descripcion, x.cantidad, x.precio, x.producido, x.almacen, false, 1);
        rl.mid_porc = x.porcentaje;
        x.mid_id = guardar_renglon_movimiento(rl);
    }
}

QString validar_cantidades_derivados(const ProduccionDiaria& p, double anterior) {
    double total = 0;
    for (const MaterialProduccion& m : p.materiales)
        if (m.cantidad > 0) total += m.cantidad;
    if (total == 0) return QStringLiteral("todos los productos con cantidad cero");
    if (p.producido <= 0) return QStringLiteral("La cantidad del producto no puede ser cero");
    // The saved run's own exits are written again: what they took counts as available.
    const double existencia = existencia_articulo_a_fecha(p.codigo, p.fecha, p.almacen);
    if (cantidad_excede_existencia(p.producido, existencia + anterior))
        return QStringLiteral("La cantidad del producto (") +
               (p.producido_texto.isEmpty() ? numero_editable(p.producido) : p.producido_texto) + QStringLiteral(") ") + p.codigo +
               QLatin1Char(' ') + p.descripcion_formula + QStringLiteral(" excede la existencia (") + numero_editable(existencia) +
               QLatin1Char(')');
    return {};
}

double consumo_derivados(const QString& uuid) {
    if (uuid.trimmed().isEmpty()) return 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT SUM(d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON d.mid_id_mov = e.mi_id "
                            "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                            "WHERE e.mi_tipo_mov = -1 AND e.mi_uuid = ? AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO')"),
             {uuid.trimmed()});
    return rs.eof() ? 0 : suma_de_columna(rs.campo(0));
}

void guardar_produccion_derivados(ProduccionDiaria& p) {
    Conexion& c = conexion();
    ProduccionDiaria trabajo = p;
    unidad_de_trabajo(c, [&] {
        trabajo = p;  // a unit run again starts from the caller's values
        ProduccionDiaria& q = trabajo;
        QString motivo = validar_produccion_diaria(q);
        if (motivo.isEmpty()) motivo = validar_cantidades_derivados(q, consumo_derivados(q.uuid));
        if (!motivo.isEmpty()) throw ErrorBD(motivo);
        if (q.uuid.trimmed().isEmpty()) {
            q.uuid = nuevo_uuid();
            if (q.uuid.isEmpty()) throw ErrorBD(QStringLiteral("No se pudo obtener el identificador de la producción"));
            if (q.op_id > 0) {
                // (the movements' series first, as every numbered save of movements locks it)
                bloquear_serie_movimientos();
                c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_rfin = ? WHERE op_id = ?"), {q.fecha, q.op_id});
            }
        } else {
            q.uuid = q.uuid.trimmed();
            // The exits of the main article are written again below.
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_tipo_mov = -1 AND mid_uuid = ?"), {q.uuid});
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_tipo_mov = -1 AND mi_uuid = ?"), {q.uuid});
            LoteMovimientos::olvidar(q.codigo);
        }

        DatosDerivados d;
        d.fecha = q.fecha;
        d.hora_inicio = q.hora_inicio;
        d.hora_fin = q.hora_fin;
        d.fecha_fin = q.fecha_fin;
        d.horas_descanso = q.horas_descanso;
        d.maquina = q.maquina;
        d.trabajador = q.trabajador;
        d.nro_op = q.op_id;
        d.dpto = q.dpto;
        d.tarea = q.tarea;
        d.batch = q.batch;
        d.lote = q.lote;
        d.receta = true;
        d.derivado = true;
        d.uuid = q.uuid;
        d.horas_en_salida = false;
        d.salida_ubicacion_venta = true;
        const QString propio = q.observacion.trimmed().isEmpty() ? QString() : q.observacion;
        d.comentario_entrada = !propio.isEmpty() ? propio : QStringLiteral("Producción asociada a la orden número ") + QString::number(q.op_id);

        double total = 0;
        int ultima = -1;
        for (int i = 0; i < int(q.materiales.size()); ++i)
            if (q.materiales[i].cantidad > 0) {
                total += q.materiales[i].cantidad;
                ultima = i;
            }
        // The share of the main article of each derived one; the last one takes what the rounding left.
        std::vector<double> partes(q.materiales.size(), 0.0);
        {
            double repartido = 0;
            for (int i = 0; i < int(q.materiales.size()); ++i) {
                if (q.materiales[i].cantidad <= 0) continue;
                partes[size_t(i)] = i == ultima ? redondear(q.producido - repartido, 2) : redondear(q.producido * q.materiales[i].cantidad / total, 2);
                repartido += partes[size_t(i)];
            }
        }
        // The run is one run of the stock engine: what its lines read of their articles is read
        // for all of them at once (over the monthly balances when they give it), not by each line.
        LoteMovimientos lote(true);
        {
            std::vector<std::pair<QString, double>> lineas;
            for (size_t i = 0; i < q.materiales.size(); ++i)
                if (q.materiales[i].cantidad > 0) {
                    lineas.emplace_back(q.codigo, partes[i]);
                    lineas.emplace_back(q.materiales[i].codigo, q.materiales[i].cantidad);
                }
            LoteMovimientos::leer_para_lineas(lineas, q.fecha);
        }
        const double promedio_principal = LoteMovimientos::costo_anterior(q.codigo, q.fecha);
        int primera_entrada = 0, almacen_primera = 0;
        for (int i = 0; i < int(q.materiales.size()); ++i) {
            MaterialProduccion& m = q.materiales[i];
            if (m.cantidad <= 0) continue;
            const double parte = partes[size_t(i)];
            d.comentario_salida = !propio.isEmpty() ? propio
                                  : q.op_id > 0 ? QStringLiteral("Producción asociada a la orden número ") + QString::number(q.op_id)
                                                : QStringLiteral("Producción diaria de ") + m.descripcion;
            SalidaDerivada s;
            s.almacen = q.almacen;
            s.codigo = q.codigo;
            s.descripcion = q.descripcion;
            s.cantidad = parte;
            s.producido = parte;
            s.precio = promedio_principal;
            EntradaDerivada x;
            x.mi_id = m.mi_id;
            x.mid_id = m.mid_id;
            x.almacen = m.almacen;
            x.codigo = m.codigo;
            x.descripcion = m.descripcion;
            x.cantidad = m.cantidad;
            x.producido = m.cantidad;
            s.entradas.push_back(x);
            guardar_salida_derivada(d, s);
            m.mi_id = s.entradas[0].mi_id;
            m.mid_id = s.entradas[0].mid_id;
            if (primera_entrada == 0) {
                primera_entrada = m.mi_id;
                almacen_primera = m.almacen;
            }

            // The entry carries the cost of its share plus its own indirect costs.
            double costo = promedio_principal * parte;
            double existencia = existencia_antes_de_movimiento_en_almacen(m.codigo, q.fecha, m.almacen, m.mi_id) - m.cantidad;
            if (existencia < 0) existencia = 0;
            const double previo = LoteMovimientos::costo_anterior(m.codigo, q.fecha, costo, q.cantidad_real, s.mi_id);
            traspaso_produccion().produccion_orden_id = m.mid_id;
            costo += total_costos_indirectos_renglon();
            // (the price and average as their five-decimal columns hold them on either back end)
            const double promedio = como_columna((existencia * previo + costo) / (m.cantidad + existencia), 5);
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
                       {como_columna(costo / m.cantidad, 5), promedio, m.mid_id});
            // The line writer averaged the entry at price 0: the article takes the run's average.
            c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {promedio, m.codigo});
            // (the entry's price and average changed behind the line writer: its article is read again)
            LoteMovimientos::olvidar(m.codigo);
        }

        // The operators stay with the run's first entry, the movement the form shows.
        c.ejecutar(QStringLiteral("DELETE FROM oper_prod WHERE EXISTS (SELECT 1 FROM enc_mov_inv e WHERE e.mi_id = oper_prod.opp_mov "
                                  "AND e.mi_cod_alm = oper_prod.opp_alm AND e.mi_tipo_mov = 1 AND e.mi_uuid = ?)"),
                   {q.uuid});
        for (const OperadorProduccion& o : q.operadores)
            c.ejecutar(QStringLiteral("INSERT INTO oper_prod (opp_trab, opp_mov, opp_alm, opp_act, opp_hora) VALUES (?, ?, ?, ?, ?)"),
                       {o.trabajador, primera_entrada, almacen_primera, o.actividad, o.horas});
        q.mi_id = primera_entrada;
    });
    p = std::move(trabajo);
}

bool cargar_produccion_derivada(const QString& uuid, ProduccionDiaria& p) {
    if (uuid.trimmed().isEmpty()) return false;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_nro_lote, e.mi_cod_alm FROM det_mov_inv d "
                            "INNER JOIN enc_mov_inv e ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                            "AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_tipo_mov = -1 AND d.mid_uuid = ? ORDER BY d.mid_id"),
             {uuid.trimmed()});
    if (rs.eof()) return false;
    ProduccionDiaria leida;
    leida.uuid = uuid.trimmed();
    leida.derivados = true;
    leida.codigo = rs.texto(QStringLiteral("mid_cod_art"));
    leida.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
    leida.lote = rs.texto(QStringLiteral("mid_nro_lote"));
    leida.almacen = rs.entero(QStringLiteral("mi_cod_alm"));
    for (; !rs.eof(); rs.siguiente()) leida.producido += rs.doble(QStringLiteral("mid_cantidad"));
    leida.producido = redondear(leida.producido, 5);
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT e.*, d.mid_id, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad FROM enc_mov_inv e "
                            "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                            "AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_tipo_mov = 1 AND e.mi_uuid = ? ORDER BY e.mi_id, d.mid_id"),
             {leida.uuid});
    for (bool primera = true; !rs.eof(); rs.siguiente(), primera = false) {
        if (primera) {
            leida.mi_id = rs.entero(QStringLiteral("mi_id"));
            leida.fecha = a_fecha(rs.campo(QStringLiteral("mi_fecha")));
            leida.hora_inicio = QTime::fromString(rs.texto(QStringLiteral("mi_hini")).left(5), QStringLiteral("HH:mm"));
            leida.hora_fin = QTime::fromString(rs.texto(QStringLiteral("mi_hfin")).left(5), QStringLiteral("HH:mm"));
            leida.fecha_fin = a_fecha(rs.campo(QStringLiteral("mi_ffin")));
            leida.horas_descanso = rs.doble(QStringLiteral("mi_horad"));
            leida.maquina = rs.entero(QStringLiteral("mi_maq"));
            leida.trabajador = rs.entero(QStringLiteral("mi_id_trab"));
            leida.op_id = rs.entero(QStringLiteral("mi_nro_op"));
            leida.dpto = rs.entero(QStringLiteral("mi_dpto"));
            leida.tarea = rs.entero(QStringLiteral("mi_tarea"));
            leida.batch = rs.entero(QStringLiteral("mi_batch"));
            leida.observacion = rs.texto(QStringLiteral("mi_comentario"));
        }
        MaterialProduccion m;
        m.mi_id = rs.entero(QStringLiteral("mi_id"));
        m.almacen = rs.entero(QStringLiteral("mi_cod_alm"));
        m.mid_id = rs.entero(QStringLiteral("mid_id"));
        m.codigo = rs.texto(QStringLiteral("mid_cod_art"));
        m.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
        m.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
        leida.materiales.push_back(m);
    }
    rs.cerrar();
    if (leida.mi_id > 0) {
        rs.abrir(QStringLiteral("SELECT opp_trab, opp_act, opp_hora FROM oper_prod WHERE opp_mov = ? AND opp_alm = ? ORDER BY opp_trab"),
                 {leida.mi_id, leida.materiales.front().almacen});
        for (; !rs.eof(); rs.siguiente())
            leida.operadores.push_back({rs.entero(QStringLiteral("opp_trab")), rs.entero(QStringLiteral("opp_act")),
                                        rs.doble(QStringLiteral("opp_hora"))});
    }
    leida.cantidad_real = leida.producido;
    p = std::move(leida);
    return true;
}

}  // namespace morvel
