#include "production/orden_produccion.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_de_renglones.h"
#include "production/rutinas_produccion.h"

namespace morvel {

namespace {

QVariant valor(const QString& sql, const QVariantList& v) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}

// A line's unit is written as its id, 0 when its name matches no unit: the unit key refuses it,
// and with it the whole save.
void escribir_renglones(Conexion& c, int op_id, std::vector<RenglonOrden>& renglones) {
    for (RenglonOrden& r : renglones) {
        if (r.ren_art.trimmed().isEmpty() || r.ren_des.trimmed().isEmpty()) continue;
        QVariantList v{op_id, r.ren_art, texto_sql(r.ren_des), r.ren_uni, r.enc_cant, r.ren_cant, r.ren_cant_com};
        if (r.ren_id != 0) {
            v << r.ren_id;
            c.ejecutar(QStringLiteral("UPDATE ren_op SET ren_op = ?, ren_art = ?, ren_des = ?, ren_uni = ?, enc_cant = ?, ren_cant = ?, "
                                      "ren_cant_com = ? WHERE ren_id = ?"),
                       v);
        } else {
            c.ejecutar(QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_uni, enc_cant, ren_cant, ren_cant_com) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       v);
            r.ren_id = static_cast<int>(c.ultimo_id());
        }
    }
}

}  // namespace

void guardar_renglones_orden(int op_id, std::vector<RenglonOrden>& renglones) {
    std::vector<RenglonOrden> r = renglones;
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        r = renglones;  // a unit run again starts from the caller's lines
        escribir_renglones(c, op_id, r);
    });
    renglones = std::move(r);
}

void eliminar_renglon_orden(int ren_id) {
    if (ren_id == 0) return;
    conexion().ejecutar(QStringLiteral("DELETE FROM ren_op WHERE ren_id = ?"), {ren_id});
}

double RenglonOrden::pendiente() const { return redondear(ren_cant - usado, 2); }

namespace {

// The formulas of the line's article r.ren_art (articulo_tiene_formula's count), as a column.
const QString kFormulasDelArticulo = QStringLiteral("(SELECT COUNT(*) FROM enccomponente f WHERE f.enc_art = r.ren_art) AS formulas");

}  // namespace

std::vector<RenglonOrden> renglones_formula_orden(int enc_id, double cantidad) {
    std::vector<RenglonOrden> lista;
    Recordset rs;
    // (whether each component has a formula of its own comes with it, as articulo_tiene_formula asks)
    rs.abrir(QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_uni, r.ren_cant, e.enc_cant, ") + kFormulasDelArticulo +
                 QStringLiteral(" FROM rencomponente r "
                            "INNER JOIN enccomponente e ON e.enc_id = r.ren_com INNER JOIN articulos a ON a.codigo = e.enc_art "
                            "WHERE r.ren_com = ? ORDER BY r.ren_id"),
             {enc_id});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonOrden r;
        double base = rs.doble(QStringLiteral("enc_cant"));
        if (base <= 0) base = 1;
        r.ren_art = rs.texto(QStringLiteral("ren_art"));
        r.ren_des = rs.texto(QStringLiteral("ren_des"));
        r.ren_uni = rs.entero(QStringLiteral("ren_uni"));
        r.ren_cant_com = rs.doble(QStringLiteral("ren_cant"));
        r.ren_cant = r.ren_cant_com * cantidad / base;
        r.enc_cant = base;
        r.tiene_formula = rs.entero(QStringLiteral("formulas")) > 0;
        lista.push_back(r);
    }
    return lista;
}

std::vector<RenglonOrden> renglones_orden(int op_id) {
    std::vector<RenglonOrden> lista;
    Recordset rs;
    // (each line's unit name comes with it, as the window's look-up by the unit's key gives it)
    rs.abrir(QStringLiteral("SELECT r.ren_id, r.ren_art, r.ren_des, r.ren_uni, r.ren_cant, r.ren_cant_com, r.enc_cant, ") +
                 kFormulasDelArticulo +
                 QStringLiteral(", u.uni_des AS unidad FROM ren_op r LEFT JOIN unidad u ON u.uni_id = r.ren_uni WHERE r.ren_op = ? "
                                "ORDER BY r.ren_id"),
             {op_id});
    // (the columns by their place, looked up once)
    const auto [p_id, p_art, p_des, p_uni, p_cant, p_cant_com, p_enc_cant, p_formulas, p_unidad] = rs.posiciones_campos(
        {"ren_id", "ren_art", "ren_des", "ren_uni", "ren_cant", "ren_cant_com", "enc_cant", "formulas", "unidad"});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonOrden r;
        r.ren_id = a_entero(rs.campo(p_id));
        r.ren_art = a_texto(rs.campo(p_art));
        r.ren_des = a_texto(rs.campo(p_des));
        r.ren_uni = a_entero(rs.campo(p_uni));
        r.ren_cant = a_doble(rs.campo(p_cant));
        r.ren_cant_com = a_doble(rs.campo(p_cant_com));
        r.enc_cant = a_doble(rs.campo(p_enc_cant));
        r.tiene_formula = a_entero(rs.campo(p_formulas)) > 0;
        if (r.ren_uni <= 0) {
            r.unidad = QString();
        } else {
            const QVariant unidad = rs.campo(p_unidad);
            r.unidad = unidad.isNull() ? QString() : a_texto(unidad);
        }
        lista.push_back(r);
    }
    rs.cerrar();
    const QDate hoy = QDate::currentDate();
    // (what the order moved of every line's article, in one read)
    const std::map<int, double> usado = existencias_de_renglones_de_orden(QStringLiteral("ren_op r"), QStringLiteral("ren_id"), QStringLiteral("ren_art"),
                                                                 QStringLiteral("r.ren_op = ?"), {op_id}, hoy, op_id);
    for (RenglonOrden& r : lista) {
        const auto u = usado.find(r.ren_id);
        r.usado = u == usado.end() ? 0.0 : std::abs(u->second);
    }
    return lista;
}

QString validar_orden_produccion(const OrdenProduccion& o) {
    // the status as the form shows it
    const QString estado = o.op_status.trimmed();
    if (!estado.isEmpty() && estado != QLatin1String("PENDIENTE"))
        return QStringLiteral("Orden de producción ") + estado + QStringLiteral(" No puede ser modificada");
    if (o.op_alm <= 0) return QStringLiteral("Debe seleccionar un almacén destino");
    if (!o.trabajador_numerico) return QStringLiteral("Debe especificar un responsable");
    if (!o.batch_numerico) return QStringLiteral("Debe especificar un batch");
    if (o.op_art.trimmed().isEmpty()) return QStringLiteral("Debe especificar un producto");
    if (!o.cantidad_numerica) return QStringLiteral("Debe especificar una cantidad a producir");
    return {};
}

int guardar_orden_produccion(OrdenProduccion& o) {
    Conexion& c = conexion();
    std::vector<RenglonOrden> renglones = o.renglones;
    const int id = unidad_de_trabajo(c, [&] {
        renglones = o.renglones;  // a unit run again starts from the caller's lines
        const QString motivo = validar_orden_produccion(o);
        if (!motivo.isEmpty()) throw ErrorBD(motivo);
        int numero = o.op_id;
        const QVariantList comunes{o.op_fecha, o.op_hora.toString(QStringLiteral("HH:mm:ss")), o.op_fin, texto_sql(o.op_tipo),
                                   o.op_numero, o.op_cant, o.op_batch, o.op_trab, texto_sql(o.op_obser), o.op_art, o.op_alm};
        if (numero > 0) {
            QVariantList v = comunes;
            v << numero;
            c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_fecha = ?, op_hora = ?, op_fin = ?, op_tipo = ?, op_numero = ?, op_cant = ?, "
                                      "op_batch = ?, op_trab = ?, op_obser = ?, op_art = ?, op_alm = ? WHERE op_id = ?"),
                       v);
        } else {
            numero = siguiente_id_orden_produccion();
            QVariantList v = comunes;
            v << numero << (o.op_seg > 0 ? o.op_seg : numero) << (o.op_esbatch ? sesion().dialecto_verdadero : 0);
            c.ejecutar(QStringLiteral("INSERT INTO orden_prod (op_fecha, op_hora, op_fin, op_tipo, op_numero, op_cant, op_batch, op_trab, "
                                      "op_obser, op_art, op_alm, op_id, op_seg, op_esbatch) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       v);
        }
        escribir_renglones(c, numero, renglones);
        return numero;
    });
    o.op_id = id;
    o.renglones = std::move(renglones);
    return id;
}

bool cargar_orden_produccion(int op_id, OrdenProduccion& o) {
    Recordset rs;
    // (the worker, the formula with its product and unit come with the order: what the window
    // shows of them, read by their keys as their own look-ups read them)
    rs.abrir(QStringLiteral("SELECT o.*, p.descripcion AS descripcion_articulo, t.nombre AS trabajador_nombre, "
                            "t.apellido AS trabajador_apellido, a.descripcion AS formula_descripcion, e.enc_lote AS formula_lote, "
                            "e.enc_total AS formula_total, e.enc_batch AS formula_batch, u.uni_des AS formula_unidad, ") +
                 columna_producida_orden(QStringLiteral("producido")) +
                 QStringLiteral(" FROM orden_prod o INNER JOIN trabajador t "
                            "ON t.id_trabajador = o.op_trab INNER JOIN enccomponente e ON e.enc_id = o.op_batch INNER JOIN articulos a "
                            "ON a.codigo = e.enc_art LEFT JOIN articulos p ON p.codigo = o.op_art LEFT JOIN unidad u ON u.uni_id = e.enc_uni "
                            "WHERE o.op_id = ?"),
             {op_id, op_id});
    if (rs.eof()) return false;
    o = OrdenProduccion{};
    o.op_id = op_id;
    o.op_fecha = a_fecha(rs.campo(QStringLiteral("op_fecha")));
    o.op_hora = QTime::fromString(rs.texto(QStringLiteral("op_hora")).left(8), QStringLiteral("HH:mm:ss"));
    o.op_fin = a_fecha(rs.campo(QStringLiteral("op_fin")));
    o.op_tipo = rs.texto(QStringLiteral("op_tipo"));
    o.op_numero = rs.nulo(QStringLiteral("op_numero")) ? QVariant() : QVariant(rs.entero(QStringLiteral("op_numero")));
    o.op_cant = rs.doble(QStringLiteral("op_cant"));
    o.op_batch = rs.entero(QStringLiteral("op_batch"));
    o.op_trab = rs.entero(QStringLiteral("op_trab"));
    o.op_alm = rs.entero(QStringLiteral("op_alm"));
    o.op_obser = rs.texto(QStringLiteral("op_obser"));
    o.op_art = rs.texto(QStringLiteral("op_art"));
    o.descripcion_articulo = rs.texto(QStringLiteral("descripcion_articulo"));
    o.op_status = rs.texto(QStringLiteral("op_status"));
    o.op_seg = rs.entero(QStringLiteral("op_seg"));
    o.op_esbatch = rs.entero(QStringLiteral("op_esbatch")) != 0;
    o.descripcion_formula = rs.texto(QStringLiteral("formula_descripcion")) + QStringLiteral(" / Nro Lote: ") + rs.texto(QStringLiteral("formula_lote"));
    o.formula_total = rs.doble(QStringLiteral("formula_total"));
    o.formula_es_batch = static_cast<short>(rs.entero(QStringLiteral("formula_batch")));
    o.unidad_formula = a_texto(rs.campo(QStringLiteral("formula_unidad")));
    o.producido = a_doble(rs.campo(QStringLiteral("producido")));
    if (o.op_trab > 0)
        o.nombre_trabajador = rs.texto(QStringLiteral("trabajador_nombre")).trimmed() + QLatin1Char(' ') +
                              rs.texto(QStringLiteral("trabajador_apellido")).trimmed();
    rs.cerrar();
    o.renglones = renglones_orden(op_id);
    return true;
}

void anular_orden_produccion(int op_id) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        const int entradas = a_entero(valor(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = ? AND mi_tipo_mov = 1 "
                                                           "AND (mi_status IS NULL OR mi_status <> 'ANULADO')"),
                                            {op_id}));
        if (entradas > 0) throw ErrorBD(QStringLiteral("Orden de producción tiene movimientos "));
        c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_status = 'ANULADO' WHERE op_id = ?"), {op_id});
    });
}

void cambiar_cantidad_orden_produccion(int op_id, double cantidad) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        const int batch = buscar_batch_orden_produccion(op_id);
        c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_cant = ? WHERE op_id = ?"), {cantidad, op_id});
        c.ejecutar(QStringLiteral("DELETE FROM ren_op WHERE ren_op = ? AND ren_cant_com > 0"), {op_id});
        std::vector<RenglonOrden> nuevos = renglones_formula_orden(batch, cantidad);
        escribir_renglones(c, op_id, nuevos);
    });
}

QString verificar_estatus_orden_produccion(int op_id, bool pendiente_exacto) {
    const double resta = cantidad_orden_produccion(op_id) - cantidad_producida_orden(op_id);
    const double pendiente = pendiente_exacto ? resta : redondear(resta, decimales_mascara(empresa().formato_numero));
    const QString estado = pendiente <= 0 ? QStringLiteral("PROCESADO") : QStringLiteral("PENDIENTE");
    conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_status = ? WHERE op_id = ?"), {estado, op_id});
    return estado;
}

std::vector<TareaOrden> tareas_orden_produccion(int principal) {
    std::vector<TareaOrden> lista;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT o.op_id, o.op_batch, o.op_fecha, o.op_cant, o.op_seg, a.descripcion FROM orden_prod o "
                            "INNER JOIN enccomponente e ON e.enc_id = o.op_batch INNER JOIN articulos a ON a.codigo = e.enc_art "
                            "INNER JOIN trabajador t ON t.id_trabajador = o.op_trab "
                            "WHERE o.op_seg = ? AND o.op_status <> 'ANULADO' ORDER BY o.op_id"),
             {principal});
    QList<int> ids;
    for (; !rs.eof(); rs.siguiente()) {
        TareaOrden t;
        t.op_id = rs.entero(QStringLiteral("op_id"));
        t.op_batch = rs.entero(QStringLiteral("op_batch"));
        t.op_fecha = a_fecha(rs.campo(QStringLiteral("op_fecha")));
        t.op_cant = rs.doble(QStringLiteral("op_cant"));
        t.principal = rs.entero(QStringLiteral("op_seg")) == t.op_id;
        t.descripcion = rs.texto(QStringLiteral("descripcion"));
        ids << t.op_id;
        lista.push_back(t);
    }
    rs.cerrar();
    const QHash<int, double> producidos = cantidades_producidas_ordenes(ids);
    for (TareaOrden& t : lista) {
        t.producido = producidos.value(t.op_id);
        t.pendiente = t.op_cant - t.producido;
    }
    return lista;
}

void cerrar_orden_produccion(int op_id) {
    conexion().ejecutar(QStringLiteral("UPDATE orden_prod SET op_status = 'PROCESADO' WHERE op_id = ?"), {op_id});
}

}  // namespace morvel
