#include "logistics/registro_transporte.h"

#include "core/ui/formularios.h"
#include "logistics/frm_asig_ruta.h"
#include "logistics/frm_destino.h"
#include "logistics/frm_rel_ent.h"
#include "logistics/frm_ruta.h"
#include "logistics/frm_tat.h"
#include "logistics/frm_vehiculo.h"

namespace morvel {

void registrar_formularios_transporte() {
    registrar_formulario(QStringLiteral("FrmVehiculo"), [] { return new FrmVehiculo; });
    registrar_formulario(QStringLiteral("FrmDestino"), [] { return new FrmDestino; });
    registrar_formulario(QStringLiteral("FrmDestinoDiario"), [] { return new FrmDestinoDiario; });
    registrar_formulario(QStringLiteral("FrmRuta"), [] { return new FrmRuta; });
    registrar_formulario(QStringLiteral("FrmTarDec"), [] { return new FrmTarDec; });
    registrar_formulario(QStringLiteral("FrmRango"), [] { return new FrmRango; });
    registrar_formulario(QStringLiteral("FrmAsigRuta"), [] { return new FrmAsigRuta; });
    registrar_formulario(QStringLiteral("FrmRPT"), [] { return new FrmRPT; });
    registrar_formulario(QStringLiteral("FrmRPN"), [] { return new FrmRPN; });
    registrar_formulario(QStringLiteral("FrmTat"), [] { return new FrmTat; });
    registrar_formulario(QStringLiteral("FrmRelEnt"), [] { return new FrmRelEnt; });
    registrar_formulario(QStringLiteral("FrmRepRelEnt"), [] { return new FrmRepRelEnt; });
}

}  // namespace morvel
