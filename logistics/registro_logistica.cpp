#include "logistics/registro_logistica.h"

#include "core/ui/formularios.h"
#include "logistics/frm_asig_alm.h"
#include "logistics/frm_cambio_despacho.h"
#include "logistics/frm_cho_pd.h"
#include "logistics/frm_chofer.h"
#include "logistics/frm_des_op.h"
#include "logistics/frm_dt_guia.h"
#include "logistics/frm_gen_guia.h"
#include "logistics/frm_list_des.h"
#include "logistics/frm_guia_transporte.h"
#include "logistics/frm_log_ped_des.h"
#include "logistics/frm_mesas.h"
#include "logistics/frm_np.h"
#include "logistics/frm_rep_ped_alm.h"
#include "logistics/frm_seguimiento.h"
#include "logistics/logistica.h"

namespace morvel {

void registrar_formularios_logistica() {
    instalar_registro_logistica();
    registrar_formulario(QStringLiteral("FrmSeguimiento"), [] { return new FrmSeguimiento; });
    registrar_formulario(QStringLiteral("FrmAsigAlm"), [] { return new FrmAsigAlm; });
    registrar_formulario(QStringLiteral("FrmCambioDespacho"), [] { return new FrmCambioDespacho; });
    registrar_formulario(QStringLiteral("FrmChofer"), [] { return new FrmChofer; });
    registrar_formulario(QStringLiteral("FrmNP"), [] { return new FrmNP; });
    registrar_formulario(QStringLiteral("FrmChoPD"), [] { return new FrmChoPD; });
    registrar_formulario(QStringLiteral("FrmDesOP"), [] { return new FrmDesOP; });
    registrar_formulario(QStringLiteral("FrmMesas"), [] { return new FrmMesas; });
    registrar_formulario(QStringLiteral("FrmGuiaTransporte"), [] { return new FrmGuiaTransporte; });
    registrar_formulario(QStringLiteral("FrmGenGuia"), [] { return new FrmGenGuia; });
    registrar_formulario(QStringLiteral("FrmDTGuia"), [] { return new FrmDTGuia; });
    registrar_formulario(QStringLiteral("FrmLogPedDes"), [] { return new FrmLogPedDes; });
    registrar_formulario(QStringLiteral("FrmRepPedAlm"), [] { return new FrmRepPedAlm; });
    registrar_formulario(QStringLiteral("FrmListDes"), [] { return new FrmListDes; });
    registrar_formulario(QStringLiteral("FrmRepDesp"), [] { return new FrmRepDesp; });
    registrar_formulario(QStringLiteral("FrmDetDesArt"), [] { return new FrmDetDesArt; });
}

}  // namespace morvel
