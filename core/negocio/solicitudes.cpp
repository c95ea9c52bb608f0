#include "core/negocio/solicitudes.h"

#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

namespace morvel {

int siguiente_id_solicitud()
{
    // Inside a save's transaction on MariaDB a plain read would keep seeing the ids of the
    // transaction's first read, so a retry after another workstation took the id would
    // propose the same one again: the locking read sees the committed ids.
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(ens_id) FROM enc_solicitud") + bloqueo_lectura());
    return (rs.eof() ? 0 : a_entero(rs.campo(0))) + 1;
}

int escribir_encabezado_solicitud(int id, const QDate& fecha, int trabajador, int departamento, const QString& comentario,
                                  const QString& codprov, int requisicion)
{
    Conexion& c = conexion();
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_fecha = ?, ens_trab = ?, ens_dpto = ?, ens_comen = ?, "
                                  "ens_codprov = ?, ens_req = ? WHERE ens_id = ?"),
                   {fecha, trabajador, departamento, texto_columna(comentario), texto_columna(codprov), requisicion, id});
        return id;
    }
    // Another workstation may take the same id between the read and the insert: the key
    // of `ens_id` refuses the second one, which then takes the next id.
    const QString nuevo = insertar_con_numero_libre(
        [] { return QString::number(siguiente_id_solicitud()); },
        [&](const QString& n) {
            c.ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_user, "
                                      "ens_req, ens_codprov) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {n.toInt(), fecha, trabajador, departamento, texto_columna(comentario),
                        texto_columna(sesion().usuario_nombre), requisicion, texto_columna(codprov)});
        });
    return nuevo.toInt();
}

int escribir_renglon_solicitud(int id_renglon, int solicitud, const QString& articulo, const QString& descripcion,
                               int unidad, double cantidad, int centro_costo, int obra)
{
    Conexion& c = conexion();
    const QVariant cc = centro_costo == 0 ? QVariant() : QVariant(centro_costo);
    if (id_renglon != 0) {
        c.ejecutar(QStringLiteral("UPDATE ren_solicitud SET res_art = ?, res_desart = ?, res_cc = ?, res_id_obr = ?, "
                                  "res_uni = ?, res_cantidad = ? WHERE id_renglon = ?"),
                   {articulo, descripcion, cc, obra, unidad, cantidad, id_renglon});
        return id_renglon;
    }
    c.ejecutar(QStringLiteral("INSERT INTO ren_solicitud (res_id, res_art, res_desart, res_uni, res_cantidad, res_despacho, "
                              "res_cc, res_id_obr) VALUES (?, ?, ?, ?, ?, 0, ?, ?)"),
               {solicitud, articulo, descripcion, unidad, cantidad, cc, obra});
    return id_renglon;
}

int guardar_encabezado_solicitud(int id, const QDate& fecha, int trabajador, int departamento, const QString& comentario,
                                 const QString& codprov, int requisicion)
{
    try {
        return escribir_encabezado_solicitud(id, fecha, trabajador, departamento, comentario, codprov, requisicion);
    } catch (const ErrorBD& e) {
        mostrar_advertencia({}, e.mensaje());
        return 0;
    }
}

int guardar_renglon_solicitud(int id_renglon, int solicitud, const QString& articulo, const QString& descripcion,
                              int unidad, double cantidad, int centro_costo, int obra)
{
    try {
        return escribir_renglon_solicitud(id_renglon, solicitud, articulo, descripcion, unidad, cantidad, centro_costo, obra);
    } catch (const ErrorBD& e) {
        mostrar_advertencia({}, e.mensaje());
        return 0;
    }
}

}  // namespace morvel
