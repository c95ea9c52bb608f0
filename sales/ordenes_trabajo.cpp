#include "sales/ordenes_trabajo.h"

#include "core/entorno.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"

#include <QDate>
#include <QStringList>

namespace morvel {

qlonglong buscar_orden_trabajo_documento(const QString& tipo, const QString& numero)
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT v.id_ot FROM encventa v INNER JOIN enc_ot o ON o.eot_id = v.id_ot "
                                "WHERE v.tipo_doc = ? AND v.numero = ?"),
                 {tipo, numero.trimmed().toLongLong()});
        if (!rs.eof() && !rs.nulo(QStringLiteral("id_ot")))
            return rs.entero_largo(QStringLiteral("id_ot"));
    } catch (const ErrorBD&) {
    }
    return 0;
}

qlonglong buscar_orden_trabajo_por_vid(const QString& vid)
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT eot_id FROM enc_ot WHERE eot_vid = ?"), {vid});
        if (!rs.eof())
            return rs.entero_largo(QStringLiteral("eot_id"));
    } catch (const ErrorBD&) {
    }
    return 0;
}

OrdenTrabajoCreada crear_orden_trabajo_desde_documento(const QString& tipo, const QString& numero,
                                                       const QString& proveedor, const QString& usuario)
{
    OrdenTrabajoCreada r;
    const QStringList partes = proveedor.split(QLatin1Char('|'));
    try {
        if (partes.size() < 2)
            throw ErrorBD(QStringLiteral("El cliente del documento no está indicado"));
        const qlonglong nro = numero.trimmed().toLongLong();
        Conexion& c = conexion();
        r.id = unidad_de_trabajo(c, [&]() -> qlonglong {
            const QString vid = nuevo_uuid();
            if (vid.isEmpty())
                throw ErrorBD(QStringLiteral("No se obtuvo el identificador de la orden"));
            c.ejecutar(QStringLiteral("INSERT INTO enc_ot (eot_vid, eot_fecha, eot_status, eot_tipo, eot_codcli, eot_marca, "
                                      "eot_mmod, eot_cil, eot_valv, eot_fin, eot_usuario, eot_obs, eot_fultm, eot_nchapa, "
                                      "eot_motor, eot_td, eot_nro) VALUES (?, ?, 'PENDIENTE', ?, ?, '', '', 0, 0, 'null', ?, "
                                      "'', NOW(), '', '', ?, ?)"),
                       {vid, hoy(), partes.at(0).toUpper(), partes.at(1).toUpper(), usuario, tipo,
                        QString::number(nro)});
            // The order is found again by its own identifier; without it nothing may stay.
            const qlonglong id = buscar_orden_trabajo_por_vid(vid);
            if (id <= 0)
                throw ErrorBD(QStringLiteral("No se encontró la orden de trabajo creada"));
            c.ejecutar(QStringLiteral("INSERT INTO log_ot (log_accion, log_fecha, log_hora, log_obs, log_usu, log_cla, id_ot) "
                                      "VALUES ('REGISTROS', ?, NOW(), ?, ?, 0, ?)"),
                       {hoy(),
                        QStringLiteral("REGISTRO DE OT DESDE EL DOCUMENTO ") + tipo + QLatin1Char(' ') + numero,
                        usuario.toUpper(), id});
            if (c.ejecutar(QStringLiteral("UPDATE encventa SET id_ot = ? WHERE tipo_doc = ? AND numero = ?"),
                           {id, tipo, nro}) < 1)
                throw ErrorBD(QStringLiteral("No se encontró el documento ") + tipo + QLatin1Char(' ') + numero);
            return id;
        });
    } catch (const ErrorBD& e) {
        r.id = 0;
        r.error = e.mensaje();
    }
    return r;
}

}  // namespace morvel
