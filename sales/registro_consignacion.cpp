#include "sales/registro_consignacion.h"

#include "core/ui/formularios.h"
#include "sales/frm_abono_ne.h"
#include "sales/frm_cxc_ne.h"
#include "sales/frm_rep_pne.h"
#include "sales/frm_ventas_diarias.h"

namespace morvel {

void registrar_formularios_consignacion() {
    registrar_formulario(QStringLiteral("FrmNotasEntrega"), [] { return new FrmNotasEntrega; });
    registrar_formulario(QStringLiteral("FrmAbonoNE"), [] { return new FrmAbonoNE; });
    registrar_formulario(QStringLiteral("FrmAbonoXArt"), [] { return new FrmAbonoXArt; });
    registrar_formulario(QStringLiteral("FrmCxcNe"), [] { return new FrmCxcNe; });
    registrar_formulario(QStringLiteral("FrmDocAplica"), [] { return new FrmDocAplica; });
    registrar_formulario(QStringLiteral("FrmRepPNE"), [] { return new FrmRepPNE; });
    registrar_formulario(QStringLiteral("FrmReporteVC"), [] { return new FrmReporteVC; });
}

}  // namespace morvel
