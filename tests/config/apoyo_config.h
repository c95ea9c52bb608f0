// A complete company with one administrator logged in, for the tests of the company settings
// and of the users module.
#pragma once

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "config/esquema_monedas.h"
#include "tests/support/morvel_test.h"

#include <QStringList>

namespace morvel::prueba {

// A complete company as the program opens it: the start-up upgrade has run (it adds the
// columns of the later versions) and the currency schema is ready.
inline void arrancar_empresa(Conexion& c) {
    actualizar_esquema_inicio(c);
    monedas::preparar_esquema_monedas(c);
}

// Creates the user V-<codigo> named `nombre` (no password) and logs it in (session values);
// grants it the given menu codes with every action right.
inline void entrar_como(Conexion& c, const QString& codigo, const QString& nombre, const QStringList& codigos,
                        bool solo_lectura = false) {
    c.ejecutar(QStringLiteral("DELETE FROM vendedores WHERE tipo = 'V' AND codigo = ?"), {codigo});
    c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE tipo = 'V' AND codigo = ?"), {codigo});
    c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo) VALUES ('V', ?, ?, -1)"), {codigo, nombre});
    for (const QString& m : codigos)
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES (?, 'V', ?, ?, -1, -1, -1)"),
                   {m, codigo, solo_lectura ? -1 : 0});
    sesion().usuario_tipo_codigo = QStringLiteral("V;") + codigo;
    sesion().usuario_nombre = nombre;
    sesion().usuario_almacen = 0;
    sesion().usuario_sede = 0;
}

}  // namespace morvel::prueba
