#include "app/registro_usuarios.h"

#include "app/frm_agenda.h"
#include "app/frm_campus.h"
#include "app/frm_rep_auditoria.h"
#include "app/frm_vend.h"
#include "app/notas.h"
#include "core/ui/formularios.h"

namespace morvel {

void registrar_formularios_usuarios() {
    registrar_formulario(QStringLiteral("FrmVend"), [] { return new FrmVend; });
    registrar_formulario(QStringLiteral("FrmCampus"), [] { return new FrmCampus; });
    registrar_formulario(QStringLiteral("FrmAgenda"), [] { return new FrmAgenda; });
    registrar_formulario(QStringLiteral("FrmCerrarAg"), [] { return new FrmCerrarAg; });
    registrar_formulario(QStringLiteral("FrmRepAuditoria"), [] { return new FrmRepAuditoria; });
    registrar_formulario(QStringLiteral("FrmNotas"), [] { return new FrmNotas; });
    registrar_formulario(QStringLiteral("FrmCompartir"), [] { return new FrmCompartir; });
}

}  // namespace morvel
