#include "taxes/retenciones_trabajador.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"

namespace morvel {

std::vector<RetencionTrabajador> leer_retenciones_trabajador(Conexion& c, int id_trab) {
    std::vector<RetencionTrabajador> filas;
    Recordset rs;
    QString sql = QStringLiteral("SELECT r.id_trab, r.fecha, r.monto, r.porc, r.cod_fiscal, t.nombre, t.apellido FROM trab_retencion r "
                                 "INNER JOIN trabajador t ON t.id_trabajador = r.id_trab");
    QVariantList valores;
    if (id_trab != 0) {
        sql += QStringLiteral(" WHERE r.id_trab = ?");
        valores << id_trab;
    }
    rs.abrir(c, sql + QStringLiteral(" ORDER BY r.fecha DESC, r.id_trab"), valores);
    for (; !rs.eof(); rs.siguiente()) {
        RetencionTrabajador r;
        r.id_trab = rs.entero(QStringLiteral("id_trab"));
        r.fecha = rs.fecha(QStringLiteral("fecha"));
        r.monto = rs.doble(QStringLiteral("monto"));
        r.porc = rs.doble(QStringLiteral("porc"));
        r.cod_fiscal = rs.texto(QStringLiteral("cod_fiscal"));
        r.nombre = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        filas.push_back(r);
    }
    return filas;
}

std::vector<std::pair<int, QString>> trabajadores_con_retencion(Conexion& c) {
    std::vector<std::pair<int, QString>> filas;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador IN "
                               "(SELECT id_trab FROM trab_retencion) ORDER BY id_trabajador"));
    for (; !rs.eof(); rs.siguiente())
        filas.emplace_back(rs.entero(QStringLiteral("id_trabajador")),
                           rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
    return filas;
}

QString validar_retencion_trabajador(const QString& codigo, const QString& monto, const QString& porc,
                                     const QString& cod_fiscal) {
    double v = 0;
    if (!leer_numero_regional(codigo, v)) return QStringLiteral("Debe especificar un código de trabajador");
    if (!leer_numero_regional(monto, v)) return QStringLiteral("Debe especificar un monto de retención");
    if (!leer_numero_regional(porc, v)) return QStringLiteral("Debe especificar un porcentaje de retención");
    if (cod_fiscal.isEmpty()) return QStringLiteral("Debe especificar un código fiscal");
    return {};
}

// The rows of a worker's day: the column holds a date and time, only the date is entered.
static const char* const kDia = "id_trab = ? AND fecha >= ? AND fecha < ?";

bool guardar_retencion_trabajador(Conexion& c, const RetencionTrabajador& r, const QString& texto_auditoria) {
    return unidad_de_trabajo(c, [&] {
        const int filas = c.ejecutar(QStringLiteral("UPDATE trab_retencion SET monto = ?, porc = ?, cod_fiscal = ? WHERE %1")
                                         .arg(QLatin1String(kDia)),
                                     {r.monto, r.porc, r.cod_fiscal, r.id_trab, r.fecha, r.fecha.addDays(1)});
        if (filas == 0)
            c.ejecutar(QStringLiteral("INSERT INTO trab_retencion (id_trab, fecha, monto, porc, cod_fiscal) VALUES (?, ?, ?, ?, ?)"),
                       {r.id_trab, QDateTime(r.fecha, QTime(0, 0)), r.monto, r.porc, r.cod_fiscal});
        registrar_auditoria(c, sesion().usuario_nombre,
                            (filas == 0 ? QStringLiteral("Registró ") : QStringLiteral("Modificó ")) + texto_auditoria, QString());
        return filas == 0;
    });
}

void eliminar_retencion_trabajador(Conexion& c, int id_trab, const QDate& fecha, const QString& texto_auditoria) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM trab_retencion WHERE %1").arg(QLatin1String(kDia)), {id_trab, fecha, fecha.addDays(1)});
        registrar_auditoria(c, sesion().usuario_nombre, QStringLiteral("Eliminó ") + texto_auditoria, QString());
    });
}

QString texto_auditoria_retencion(const QString& nombre, const QDate& fecha, const QString& monto, const QString& porc) {
    return nombre + QStringLiteral(" fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Monto") + monto +
           QStringLiteral(" % ") + porc;
}

}  // namespace morvel
