#include "reports/cliente_codcli.h"

#include "core/db/conexion.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"

#include <QLineEdit>

namespace morvel {

void elegir_cliente_codcli(QLineEdit* caja) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    QString codigo;
    try {
        codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codcli"), caja->text(), 0, 0);
    } catch (const ErrorBD&) {
    }
    if (codigo.isEmpty()) {
        t.busqueda_texto = caja->text();
        t.busqueda_tipo = 28;
        mostrar_formulario_modal(formulario(QStringLiteral("FrmBusAsi")));
        codigo = t.busqueda_codigo;
    }
    if (!codigo.isEmpty()) caja->setText(codigo);
    caja->setFocus();
}

}  // namespace morvel
