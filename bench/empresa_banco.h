// A benchmark's empty company: its structure and start-up schema on the connection, the session
// on its back end and logged in as the accounting user every benchmark posts as.
#pragma once

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QStringList>

namespace morvel::banco {

inline void crear_empresa_banco(Conexion& c) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Sesion& s = sesion();
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
}

// The rows a production benchmark's company starts from: the warehouses named (numbered from 1),
// each with its location "Principal" of the same number, the worker 1, the unit 1 "KG" and the
// machine 1 "M1".
inline void planta_banco(Conexion& c, const QStringList& almacenes) {
    for (int a = 1; a <= int(almacenes.size()); ++a) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm) VALUES (?, ?)"), {a, almacenes[a - 1]});
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                                  "id_almacen) VALUES (?, '01', '01', '01', 'Principal', -1, -1, 0, ?)"),
                   {a, a});
    }
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')"));
    c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_id, maq_cod, maq_des, maq_car) VALUES (1, 'M1', 'Mezcladora', '')"));
}

}  // namespace morvel::banco
