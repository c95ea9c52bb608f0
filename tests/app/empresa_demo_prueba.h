// The demo company as the form tests of the whole program open it: every form registered, the
// clock at a working day, the default user logged in, the company made by the program and
// filled with the demo rows.
#pragma once

#include "app/empresa_demo.h"
#include "app/registro_formularios.h"
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/guion_ui.h"

#include <memory>

namespace morvel::prueba {

inline std::unique_ptr<EmpresaPrueba> abrir_empresa_demo_prueba() {
    guion().reiniciar();
    if (!formulario_registrado(QStringLiteral("FrmVentas"))) registrar_todos_los_formularios();
    fijar_reloj(QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
    traspaso() = Traspaso{};
    empresa() = AjustesEmpresa{};
    Sesion& s = sesion();
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    auto e = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
    llenar_empresa_demo(e->conexion());
    guion().verificar();
    return e;
}

}  // namespace morvel::prueba
