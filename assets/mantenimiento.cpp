#include "assets/mantenimiento.h"

#include "assets/activos.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"

#include <QStringList>

namespace morvel {

namespace {

const QString kAprobado = QStringLiteral("APROBADO");
const QString kPendiente = QStringLiteral("PENDIENTE");
const QString kProcesado = QStringLiteral("PROCESADO");

QString en_status(const QString& status2) {
    return QStringLiteral("La Solicitud se encuentra en status ") + status2 + QStringLiteral(" No puede ser modificada");
}

// A text for a column that takes no NULL.
QString t(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

void exigir(const QString& motivo) {
    if (!motivo.isEmpty()) throw ErrorActivo(motivo);
}

}  // namespace

QString nombre_tipo_mantenimiento(int tipo) {
    if (tipo == 1) return QStringLiteral("Correctivo");
    if (tipo == 2) return QStringLiteral("Preventivo");
    return QStringLiteral("Predictivo");
}

SolicitudMantenimiento leer_solicitud(Conexion& c, int id) {
    SolicitudMantenimiento s;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT man_id, man_fecha, man_trab, man_dpto, man_obs, man_status, man_status2 FROM sol_mtto WHERE man_id = ?"),
             {id});
    if (rs.eof()) return s;
    s.id = rs.entero(QStringLiteral("man_id"));
    s.fecha = rs.fecha(QStringLiteral("man_fecha"));
    s.trabajador = rs.entero(QStringLiteral("man_trab"));
    s.departamento = rs.entero(QStringLiteral("man_dpto"));
    s.observacion = rs.texto(QStringLiteral("man_obs"));
    s.status = rs.texto(QStringLiteral("man_status"));
    s.status2 = rs.texto(QStringLiteral("man_status2"));
    return s;
}

QString motivo_no_guardar(const SolicitudMantenimiento& s) {
    if (s.status == kAprobado) return QStringLiteral("La solicitud fue aprobada  No puede ser modificada");
    return {};
}

QString motivo_no_aprobar(const SolicitudMantenimiento& s) {
    if (s.id == 0) return QStringLiteral("No hay información que aprobar");
    if (s.status != kAprobado && s.status2 == kProcesado) return {};
    return en_status(s.status2);
}

QString motivo_no_eliminar(const SolicitudMantenimiento& s) {
    if (s.id == 0) return QStringLiteral("No hay información que eliminar");
    if (s.status == kAprobado) return QStringLiteral("La solicitud fue aprobada  No puede ser modificada");
    if (s.status2 != kPendiente) return en_status(s.status2);
    return {};
}

int guardar_solicitud(Conexion& c, const SolicitudMantenimiento& s, const QString& usuario) {
    return unidad_de_trabajo(c, [&] {
        if (s.id == 0) {
            c.ejecutar(QStringLiteral("INSERT INTO sol_mtto (man_fecha, man_trab, man_dpto, man_tipo, man_obs, man_usuario) "
                                      "VALUES (?, ?, ?, 0, ?, ?)"),
                       {s.fecha, s.trabajador, s.departamento, t(s.observacion), t(usuario)});
            return int(c.ultimo_id());
        }
        c.ejecutar(QStringLiteral("UPDATE sol_mtto SET man_fecha = ?, man_trab = ?, man_dpto = ?, man_obs = ? WHERE man_id = ?"),
                   {s.fecha, s.trabajador, s.departamento, t(s.observacion), s.id});
        return s.id;
    });
}

void aprobar_solicitud(Conexion& c, int id) {
    c.ejecutar(QStringLiteral("UPDATE sol_mtto SET man_status = ? WHERE man_id = ?"), {kAprobado, id});
}

void eliminar_solicitud(Conexion& c, int id) {
    // (its notes stay in their table)
    c.ejecutar(QStringLiteral("DELETE FROM sol_mtto WHERE man_id = ?"), {id});
}

void procesar_solicitud(Conexion& c, int id, const QDate& cierre, const QVariant& area, const QVariant& reparacion) {
    unidad_de_trabajo(c, [&] {
        const SolicitudMantenimiento s = leer_solicitud(c, id);
        if (s.id == 0) throw ErrorActivo(QStringLiteral("No hay información que procesar"));
        exigir(motivo_no_guardar(s));
        c.ejecutar(QStringLiteral("UPDATE sol_mtto SET man_status2 = ?, man_cierre = ?, man_area = ?, man_rep = ? WHERE man_id = ?"),
                   {kProcesado, cierre.isValid() ? QVariant(cierre) : QVariant(), area, reparacion, id});
    });
}

bool asignar_movimiento_solicitud(Conexion& c, int movimiento, int almacen, int signo, int solicitud) {
    return c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_mtto = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                      {solicitud > 0 ? QVariant(solicitud) : QVariant(), movimiento, almacen, signo}) > 0;
}

int guardar_nota_mantenimiento(Conexion& c, int id, int solicitud, const QDate& fecha, const QString& nota) {
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE nota_mtto SET not_fecha = ?, not_obs = ? WHERE not_id = ?"), {fecha, t(nota), id});
        return id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO nota_mtto (not_mid, not_fecha, not_obs) VALUES (?, ?, ?)"), {solicitud, fecha, t(nota)});
    return int(c.ultimo_id());
}

void eliminar_nota_mantenimiento(Conexion& c, int id) {
    c.ejecutar(QStringLiteral("DELETE FROM nota_mtto WHERE not_id = ?"), {id});
}

QString meses_plan_mantenimiento(int frecuencia, int semana, const QDate& hoy) {
    const QDate dia(hoy.year(), hoy.month(), std::max(1, semana));
    const int m = dia.month();
    if (frecuencia == 1) return QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12");
    int paso = 0, cuantos = 1;
    switch (frecuencia) {
    case 2: paso = 2; cuantos = 6; break;
    case 3: paso = 3; cuantos = 4; break;
    case 4: paso = 4; cuantos = 3; break;
    case 5: paso = 5; cuantos = 2; break;
    case 6: paso = 6; cuantos = 2; break;
    default: break;
    }
    QStringList r;
    for (int i = 0; i < cuantos; ++i) r << QString::number((m - 1 + i * paso) % 12 + 1);
    return r.join(QLatin1Char(';'));
}

int guardar_plan_mantenimiento(Conexion& c, const PlanMantenimiento& p, const QDate& hoy, const QString& usuario) {
    const QDate fecha(hoy.year(), hoy.month(), std::clamp(p.semana, 1, 4));
    const QVariantList valores = {p.activo, p.grupo, p.frecuencia, t(p.comentario),
                                  p.activo_plan ? int(sesion().dialecto_verdadero) : 0, t(p.notificar),
                                  meses_plan_mantenimiento(p.frecuencia, p.semana, hoy), fecha, p.maquina};
    return unidad_de_trabajo(c, [&] {
        QVariantList v = valores;
        v << p.id;
        if (p.id != 0 &&
            c.ejecutar(QStringLiteral("UPDATE plan_mtto SET pm_af = ?, pm_gaf = ?, pm_mes = ?, pm_obs = ?, pm_activo = ?, "
                                      "pm_notificar = ?, pm_periodo = ?, pm_fecha = ?, pm_mtto = ? WHERE pm_id = ?"),
                       v) > 0)
            return p.id;
        QVariantList w = valores;
        w << t(usuario);
        c.ejecutar(QStringLiteral("INSERT INTO plan_mtto (pm_af, pm_gaf, pm_mes, pm_obs, pm_activo, pm_notificar, pm_periodo, "
                                  "pm_fecha, pm_mtto, pm_usuario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   w);
        return int(c.ultimo_id());
    });
}

}  // namespace morvel
