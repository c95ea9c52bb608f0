// Morvel: the one program of every workstation. The command line holds at most one word,
// "MySql", "PVNA" or "PVNM", which chooses where the companies are (see app/empresas.h).
#include "app/inicio.h"
#include "inventory/registro.h"
#include "config/registro_configuracion.h"
#include "app/registro_usuarios.h"
#include "config/registro_config.h"
#include "integration/registro_integracion.h"
#include "masters/registro_maestros.h"
#include "sales/registro_acciones_venta.h"
#include "sales/registro_ventas.h"
#include "schema/registro_esquema.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvel"));
    QApplication::setApplicationName(QStringLiteral("Morvel"));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    morvel::registrar_formularios_maestros();
    morvel::registrar_formularios_inventario();
    morvel::registrar_formularios_configuracion();
    morvel::registrar_formularios_config();
    morvel::registrar_formularios_usuarios();
    morvel::registrar_formularios_acciones_venta();
    morvel::registrar_formularios_ventas();
    morvel::registrar_formularios_esquema();
    morvel::registrar_formularios_integracion();
    return morvel::iniciar_programa(app, args.join(QLatin1Char(' ')));
}
