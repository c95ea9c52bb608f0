#include "production/registro_mano_obra.h"
#include "production/rutinas_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"

namespace morvel {

namespace {

QTime hora(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QTime) return v.toTime();
    const QString t = v.toString().trimmed();
    if (const QTime r = hora_hh_mm_ss(t); r.isValid()) return r;
    QTime h = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!h.isValid()) h = QTime::fromString(t.left(5), QStringLiteral("HH:mm"));
    return h;
}

QVariant nulo_si_cero(int v) { return v > 0 ? QVariant(v) : QVariant(); }

}  // namespace

bool cargar_mano_obra(int mo_id, ManoObra& m) {
    m = ManoObra{};
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM mano_obra WHERE mo_id = ?"), {mo_id});
    if (rs.eof()) return false;
    m.mo_id = mo_id;
    m.fecha = a_fecha(rs.campo(QStringLiteral("mo_fecha")));
    m.trabajador = rs.entero(QStringLiteral("mo_trab"));
    m.dpto = rs.entero(QStringLiteral("mo_dpto"));
    m.articulo = rs.texto(QStringLiteral("mo_art"));
    m.orden = rs.entero(QStringLiteral("mo_op"));
    m.producida = rs.doble(QStringLiteral("mo_cp"));
    m.desviada = rs.doble(QStringLiteral("mo_cd"));
    m.observacion = rs.texto(QStringLiteral("mo_obser"));
    m.hora_inicio = hora(rs.campo(QStringLiteral("mo_hi")));
    m.hora_fin = hora(rs.campo(QStringLiteral("mo_hf")));
    m.tarea = rs.entero(QStringLiteral("mo_tipo"));
    m.formula = rs.entero(QStringLiteral("mo_com"));
    m.lote = rs.texto(QStringLiteral("mo_lote"));
    m.fecha_fin = a_fecha(rs.campo(QStringLiteral("mo_vcto")));
    m.maquina = rs.entero(QStringLiteral("mo_maq"));
    m.descanso = rs.doble(QStringLiteral("mo_horad"));
    m.estado = rs.texto(QStringLiteral("mo_status"));
    rs.cerrar();
    // The material lines, so that saving the record again keeps them.
    rs.abrir(QStringLiteral("SELECT r.ren_art, a.descripcion, r.ren_alm, r.ren_cantidad, r.ren_ubic, r.ren_lote, r.ren_vcto, "
                            "r.ren_costo FROM ren_mod r LEFT JOIN articulos a ON a.codigo = r.ren_art WHERE r.ren_mo = ? "
                            "ORDER BY r.ren_id"),
             {mo_id});
    for (; !rs.eof(); rs.siguiente()) {
        MaterialManoObra l;
        l.codigo = rs.texto(QStringLiteral("ren_art"));
        l.descripcion = rs.texto(QStringLiteral("descripcion"));
        l.almacen = rs.entero(QStringLiteral("ren_alm"));
        l.cantidad = rs.doble(QStringLiteral("ren_cantidad"));
        l.ubicacion = rs.entero(QStringLiteral("ren_ubic"));
        l.lote = rs.texto(QStringLiteral("ren_lote"));
        l.vencimiento = a_fecha(rs.campo(QStringLiteral("ren_vcto")));
        l.costo = rs.doble(QStringLiteral("ren_costo"));
        m.materiales.push_back(l);
    }
    return true;
}

QString validar_mano_obra(const ManoObra& m, bool orden_numerica, bool producida_numerica) {
    if (m.estado != QLatin1String("PENDIENTE"))
        return QStringLiteral("Movimiento ") + m.estado + QStringLiteral(" no puede ser modificado ");
    if (m.tarea <= 0) return QStringLiteral("Debe especificar un tipo de tarea");
    if (!m.trabajador_numerico) return QStringLiteral("Debe especificar un trabajador");
    if (!orden_numerica) return QStringLiteral("Debe especificar una orden de producción");
    if (!m.hora_inicio.isValid()) return QStringLiteral("Debe especificar la hora de inicio");
    if (!m.hora_fin.isValid()) return QStringLiteral("Debe especificar la hora de finalización");
    if (!producida_numerica) return QStringLiteral("Debe especificar la cantidad producida");
    return {};
}

int guardar_mano_obra(ManoObra& m) {
    for (const MaterialManoObra& l : m.materiales)
        if (!l.codigo.trimmed().isEmpty() && l.almacen <= 0)
            throw ErrorBD(QStringLiteral("Debe especificar el almacén del material ") + l.codigo);
    Conexion& c = conexion();
    const int id = unidad_de_trabajo(c, [&] {
        const QVariantList v{m.fecha,
                             m.trabajador,
                             nulo_si_cero(m.dpto),
                             m.articulo.trimmed().isEmpty() ? QVariant() : QVariant(m.articulo.trimmed()),
                             m.orden,
                             m.producida,
                             m.desviada,
                             m.observacion,
                             m.hora_inicio.toString(QStringLiteral("HH:mm")),
                             m.hora_fin.toString(QStringLiteral("HH:mm")),
                             m.tarea,
                             nulo_si_cero(m.formula),
                             m.lote.trimmed().isEmpty() ? QVariant() : QVariant(m.lote),
                             m.fecha_fin.isValid() ? QVariant(m.fecha_fin) : QVariant(),
                             nulo_si_cero(m.maquina),
                             m.descanso};
        int mo = m.mo_id;
        if (mo != 0) {
            QVariantList u = v;
            u << mo;
            c.ejecutar(QStringLiteral("UPDATE mano_obra SET mo_fecha = ?, mo_trab = ?, mo_dpto = ?, mo_art = ?, mo_op = ?, mo_cp = ?, "
                                      "mo_cd = ?, mo_obser = ?, mo_hi = ?, mo_hf = ?, mo_tipo = ?, mo_com = ?, mo_lote = ?, "
                                      "mo_vcto = ?, mo_maq = ?, mo_horad = ? WHERE mo_id = ?"),
                       u);
        } else {
            c.ejecutar(QStringLiteral("INSERT INTO mano_obra (mo_fecha, mo_trab, mo_dpto, mo_art, mo_op, mo_cp, mo_cd, mo_obser, "
                                      "mo_hi, mo_hf, mo_tipo, mo_com, mo_lote, mo_vcto, mo_maq, mo_horad) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       v);
            mo = static_cast<int>(c.ultimo_id());
        }
        c.ejecutar(QStringLiteral("DELETE FROM ren_mod WHERE ren_mo = ?"), {mo});
        for (const MaterialManoObra& l : m.materiales) {
            if (l.codigo.trimmed().isEmpty()) continue;
            c.ejecutar(QStringLiteral("INSERT INTO ren_mod (ren_mo, ren_art, ren_alm, ren_cantidad, ren_ubic, ren_lote, ren_vcto, "
                                      "ren_costo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {mo, l.codigo.trimmed(), l.almacen, l.cantidad, l.ubicacion,
                        l.lote.trimmed().isEmpty() ? QVariant() : QVariant(l.lote.trimmed()),
                        l.vencimiento.isValid() ? QVariant(l.vencimiento) : QVariant(), l.costo});
        }
        return mo;
    });
    m.mo_id = id;
    return id;
}

void eliminar_mano_obra(int mo_id) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        // The lines first: the same on a database whose key does not cascade.
        c.ejecutar(QStringLiteral("DELETE FROM ren_mod WHERE ren_mo = ?"), {mo_id});
        c.ejecutar(QStringLiteral("DELETE FROM mano_obra WHERE mo_id = ?"), {mo_id});
    });
}

std::vector<MaterialManoObra> componentes_formula(int enc_id, double producida) {
    std::vector<MaterialManoObra> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, a.cod_alm FROM rencomponente r "
                            "INNER JOIN articulos a ON a.codigo = r.ren_art WHERE r.ren_com = ? ORDER BY r.ren_id"),
             {enc_id});
    const QDate hoy_ = hoy();
    for (; !rs.eof(); rs.siguiente()) {
        MaterialManoObra l;
        l.codigo = rs.texto(QStringLiteral("ren_art"));
        l.descripcion = rs.texto(QStringLiteral("ren_des"));
        l.almacen = rs.entero(QStringLiteral("cod_alm"));
        l.cantidad = rs.doble(QStringLiteral("ren_cant")) * producida;
        traspaso().almacen_actual = l.almacen;
        l.ubicacion = l.almacen > 0 ? buscar_ubicacion_compra() : 0;
        l.costo = ultimo_costo_entrada_a_fecha(l.codigo, hoy_);
        r.push_back(l);
    }
    return r;
}

std::vector<FilaDetalleManoObra> detalles_mano_obra(int orden) {
    std::vector<FilaDetalleManoObra> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT m.mo_id, m.mo_fecha, m.mo_trab, t.nombre, t.apellido FROM mano_obra m "
                            "INNER JOIN trabajador t ON t.id_trabajador = m.mo_trab WHERE m.mo_op = ? ORDER BY m.mo_id"),
             {orden});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("mo_id")), a_fecha(rs.campo(QStringLiteral("mo_fecha"))),
                     rs.entero(QStringLiteral("mo_trab")),
                     rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"))});
    return r;
}

}  // namespace morvel
