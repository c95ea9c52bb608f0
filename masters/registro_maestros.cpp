#include "masters/registro_maestros.h"

#include "core/ui/formularios.h"
#include "masters/detalle_renglon.h"
#include "masters/dialogos_simples.h"
#include "masters/frm_art.h"
#include "masters/frm_bus_asi.h"
#include "masters/frm_ciudad.h"
#include "masters/frm_clasif.h"
#include "masters/frm_cli.h"
#include "masters/frm_det_art.h"
#include "masters/frm_det_clientes.h"
#include "masters/frm_det_prov.h"
#include "masters/frm_nac.h"
#include "masters/frm_tipoart.h"
#include "masters/frm_pro.h"
#include "masters/frm_v_maq.h"
#include "masters/frmb_art.h"

namespace morvel {

void registrar_formularios_maestros()
{
    registrar_formulario(QStringLiteral("FrmBusAsi"), [] { return new FrmBusAsi; });
    registrar_formulario(QStringLiteral("frmbArt"), [] { return new frmbArt; });
    registrar_formulario(QStringLiteral("FrmArtDeta"), [] { return new FrmArtDeta; });
    registrar_formulario(QStringLiteral("FrmPresen"), [] { return new FrmPresen; });
    registrar_formulario(QStringLiteral("FrmConversion"), [] { return new FrmConversion; });
    registrar_formulario(QStringLiteral("FrmNac"), [] { return new FrmNac; });
    registrar_formulario(QStringLiteral("FrmUnidad"), [] { return new FrmUnidad; });
    registrar_formulario(QStringLiteral("FrmCiudad"), [] { return new FrmCiudad; });
    registrar_formulario(QStringLiteral("frmZonas"), [] { return new frmZonas; });
    registrar_formulario(QStringLiteral("FrmConcAdi"), [] { return new FrmConcAdi; });
    registrar_formulario(QStringLiteral("FrmvMaq"), [] { return new FrmvMaq; });
    registrar_formulario(QStringLiteral("FrmBuscar"), [] { return new FrmBuscar; });
    registrar_formulario(QStringLiteral("FrmCliVtas"), [] { return new FrmCliVtas; });
    registrar_formulario(QStringLiteral("FrmDirectorio"), [] { return new FrmDirectorio; });
    registrar_formulario(QStringLiteral("FrmArt"), [] { return new FrmArt; });
    registrar_formulario(QStringLiteral("FrmTipoart"), [] { return new FrmTipoart; });
    registrar_formulario(QStringLiteral("FrmCli"), [] { return new FrmCli; });
    registrar_formulario(QStringLiteral("FrmPro"), [] { return new FrmPro; });
    registrar_formulario(QStringLiteral("FrmClasif"), [] { return new FrmClasif; });
    registrar_formulario(QStringLiteral("FrmVenEx"), [] { return new FrmVenEx; });
    registrar_formulario(QStringLiteral("FrmDetArt"), [] { return new FrmDetArt; });
    registrar_formulario(QStringLiteral("FrmDetProv"), [] { return new FrmDetProv; });
    registrar_formulario(QStringLiteral("FrmDetClientes"), [] { return new FrmDetClientes; });
}

}  // namespace morvel
