#include "config/cierres_config.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/permisos.h"
#include "core/sesion.h"

namespace morvel {

std::vector<CierreAdm> leer_cierres_adm() {
    std::vector<CierreAdm> lista;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ca_id, ca_fecha, ca_activo, ca_contable FROM cierre_adm ORDER BY ca_fecha DESC, ca_id DESC"));
    for (; !rs.eof(); rs.siguiente()) {
        CierreAdm c;
        c.id = rs.entero(QStringLiteral("ca_id"));
        c.fecha = rs.fecha(QStringLiteral("ca_fecha"));
        c.activo = rs.entero(QStringLiteral("ca_activo")) != 0;
        c.contable = rs.entero(QStringLiteral("ca_contable")) != 0;
        lista.push_back(c);
    }
    return lista;
}

void guardar_flags_cierres(const std::vector<CierreAdm>& cierres) {
    Conexion& c = conexion();
    const int abierto = sesion().dialecto_verdadero;
    unidad_de_trabajo(c, [&] {
        for (const CierreAdm& k : cierres)
            c.ejecutar(QStringLiteral("UPDATE cierre_adm SET ca_activo = ?, ca_contable = ? WHERE ca_id = ?"),
                       {k.activo ? abierto : 0, k.contable ? abierto : 0, k.id});
    });
}

void crear_cierre_administrativo(const QDate& fecha) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha) VALUES (?)"), {fecha});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Registró el cierre administrativo con fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")),
                            QString());
    });
}

void eliminar_cierre_adm(int id) {
    conexion().ejecutar(QStringLiteral("DELETE FROM cierre_adm WHERE ca_id = ?"), {id});
}

}  // namespace morvel
