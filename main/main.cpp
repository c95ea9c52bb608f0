// Morvel: the one program of every workstation. The command line holds at most one word,
// "MySql", "PVNA" or "PVNM", which chooses where the companies are (see core/db/empresas.h).
#include "app/inicio.h"
#include "core/entorno.h"
#include "core/ui/delegado_celdas.h"
#include "app/registro_formularios.h"
#include "core/ui/aplicacion.h"

#include <QApplication>

int main(int argc, char** argv)
{
    morvel::AplicacionMorvel app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvel"));
    QApplication::setApplicationName(QStringLiteral("Morvel"));
    morvel::fijar_idioma_programa();
    morvel::instalar_editores_celdas();
    QStringList args = QApplication::arguments();
    args.removeFirst();
    morvel::registrar_todos_los_formularios();
    return morvel::iniciar_programa(app, args.join(QLatin1Char(' ')));
}
