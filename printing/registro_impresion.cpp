#include "printing/registro_impresion.h"

#include "core/ui/formularios.h"
#include "printing/frm_td_per.h"
#include "printing/frm_vista_previa.h"
#include "printing/recibo.h"

namespace morvel {

void registrar_formularios_impresion() {
    registrar_formulario(QStringLiteral("FrmVistaPrevia"), [] { return new FrmVistaPrevia; });
    registrar_formulario(QStringLiteral("FrmRecibo"), [] { return new FrmRecibo; });
    registrar_formulario(QStringLiteral("FrmtdPer"), [] { return new FrmtdPer; });
}

}  // namespace morvel
