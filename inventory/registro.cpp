#include "inventory/registro.h"

#include "core/ui/formularios.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_ajus_inv.h"
#include "inventory/frm_costo_prom.h"
#include "inventory/frm_inv_ubi.h"
#include "inventory/frm_lvence.h"
#include "inventory/frm_ver_alm.h"
#include "inventory/frm_almacen.h"
#include "inventory/frm_c_alm.h"
#include "inventory/frm_mov_inv.h"
#include "inventory/frm_mov_inv_avan.h"
#include "inventory/frm_ne.h"
#include "inventory/frm_pre_despacho.h"
#include "inventory/frm_rep_mov_inv.h"
#include "inventory/frm_rep_prod.h"
#include "inventory/frm_reportes_existencias.h"
#include "inventory/frm_seriales.h"
#include "inventory/frm_trans_inv.h"
#include "inventory/frm_ubicacion.h"

namespace morvel {

void registrar_formularios_inventario() {
    instalar_motor_inventario();
    registrar_formulario(QStringLiteral("FrmcAlm"), [] { return new FrmcAlm; });
    registrar_formulario(QStringLiteral("FrmAlmacen"), [] { return new FrmAlmacen; });
    registrar_formulario(QStringLiteral("FrmMovInv"), [] { return new FrmMovInv; });
    registrar_formulario(QStringLiteral("FrmTransInv"), [] { return new FrmTransInv; });
    registrar_formulario(QStringLiteral("FrmRepMovInv"), [] { return new FrmRepMovInv; });
    registrar_formulario(QStringLiteral("FrmAjusInv"), [] { return new FrmAjusInv; });
    registrar_formulario(QStringLiteral("FrmCostoProm"), [] { return new FrmCostoProm; });
    registrar_formulario(QStringLiteral("FrmVerAlm"), [] { return new FrmVerAlm; });
    registrar_formulario(QStringLiteral("FrmLvence"), [] { return new FrmLvence; });
    registrar_formulario(QStringLiteral("FrmUbicacion"), [] { return new FrmUbicacion; });
    registrar_formulario(QStringLiteral("FrmInvUbi"), [] { return new FrmInvUbi; });
    registrar_formulario(QStringLiteral("FrmMovInvAvan"), [] { return new FrmMovInvAvan; });
    registrar_formulario(QStringLiteral("FrmRepSerial"), [] { return new FrmRepSerial; });
    registrar_formulario(QStringLiteral("FrmPreDespacho"), [] { return new FrmPreDespacho; });
    registrar_formulario(QStringLiteral("FrmAlmPer"), [] { return new FrmAlmPer; });
    registrar_formulario(QStringLiteral("FrmRepProd"), [] { return new FrmRepProd; });
    registrar_formulario(QStringLiteral("FrmInvAlm"), [] { return new FrmInvAlm; });
    registrar_formulario(QStringLiteral("FrmInvMaxMin"), [] { return new FrmInvMaxMin; });
    registrar_formulario(QStringLiteral("FrmRepMovXInv"), [] { return new FrmRepMovXInv; });
    registrar_formulario(QStringLiteral("FrmInvxAlm"), [] { return new FrmInvxAlm; });
    registrar_formulario(QStringLiteral("FrmRepAjusInv"), [] { return new FrmRepAjusInv; });
    registrar_formulario(QStringLiteral("FrmRepInvLote"), [] { return new FrmRepInvLote; });
    registrar_formulario(QStringLiteral("FrmInvxVeh"), [] { return new FrmInvxVeh; });
    registrar_formulario(QStringLiteral("FrmInvxSol"), [] { return new FrmInvxSol; });
    registrar_formulario(QStringLiteral("FrmResInv"), [] { return new FrmResInv; });
    registrar_formulario(QStringLiteral("FrmRepArt"), [] { return new FrmRepArt; });
    registrar_formulario(QStringLiteral("FrmInventario"), [] { return new FrmInventario; });
    registrar_formulario(QStringLiteral("FrmRepMyP"), [] { return new FrmRepMyP; });
    registrar_formulario(QStringLiteral("FrmNE"), [] { return new FrmNE; });
    registrar_formulario(QStringLiteral("FrmLibroInventario"), [] { return new FrmLibroInventario; });
}

}  // namespace morvel
