// The company of the configuration tests: created and started by the program (the start-up
// list's columns in place), a user "V;T1" whose rights each test grants by menu code.
#pragma once

#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "tests/masters/empresa_busqueda.h"
#include "tests/support/morvel_test.h"

namespace morvel::prueba {

class EmpresaConfig {
public:
    EmpresaConfig() : e_(Esquema::Completa) {
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        sesion().usuario_nombre = QStringLiteral("Tester");
    }
    Conexion& conexion() { return e_.conexion(); }
    Backend backend() const { return e_.backend(); }

    // Grants the menu code to the user (read-only when `solo_lectura`) and tests it, so that it
    // becomes the code whose action rights the windows check.
    void conceder(const QString& codigo, bool solo_lectura = false) {
        e_.conexion().ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = 'V' AND codigo = 'T1'"), {codigo});
        e_.conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                              "VALUES (?, 'V', 'T1', ?, -1, -1, -1)"),
                               {codigo, solo_lectura ? -1 : 0});
        tiene_permiso(codigo);
    }

    int contar(const QString& sql, const QVariantList& valores = {}) {
        Recordset rs;
        rs.abrir(e_.conexion(), sql, valores);
        return rs.eof() ? 0 : rs.entero(rs.nombre_campo(0));
    }
    QString texto(const QString& sql, const QVariantList& valores = {}) {
        Recordset rs;
        rs.abrir(e_.conexion(), sql, valores);
        return rs.eof() ? QString() : rs.texto(rs.nombre_campo(0));
    }

private:
    EmpresaPrueba e_;
};

}  // namespace morvel::prueba
