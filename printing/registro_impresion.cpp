#include "printing/registro_impresion.h"

#include "core/rutinas/impresion_formato_usuario.h"
#include "core/ui/formularios.h"
#include "printing/formato_usuario.h"
#include "printing/frm_cb.h"
#include "printing/frm_formato_zebra.h"
#include "printing/frm_fuentes.h"
#include "printing/frm_td_per.h"
#include "printing/frm_vista_previa.h"
#include "printing/invoice/frm_fact_sp.h"
#include "printing/recibo.h"

namespace morvel {

void registrar_formularios_impresion() {
    registrar_formulario(QStringLiteral("FrmVistaPrevia"), [] { return new FrmVistaPrevia; });
    registrar_formulario(QStringLiteral("FrmRecibo"), [] { return new FrmRecibo; });
    registrar_formulario(QStringLiteral("FrmFactSp"), [] { return new FrmFactSp; });
    registrar_formulario(QStringLiteral("FrmtdPer"), [] { return new FrmtdPer; });
    registrar_formulario(QStringLiteral("FrmCb"), [] { return new FrmCb; });
    registrar_formulario(QStringLiteral("FrmCb2"), [] { return new FrmCb2; });
    registrar_formulario(QStringLiteral("FrmCb3"), [] { return new FrmCb3; });
    registrar_formulario(QStringLiteral("FrmFormatoZebra"), [] { return new FrmFormatoZebra; });
    registrar_formulario(QStringLiteral("FrmFuentes"), [] { return new FrmFuentes; });
    fijar_impresor_formato_usuario(
        [](const QString& tipo, qlonglong desde, qlonglong hasta) { imprimir_documentos_rango(tipo, desde, hasta, 0); });
}

}  // namespace morvel
