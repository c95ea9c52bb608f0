#include "lines/registro_lineas.h"

#include "core/ui/formularios.h"
#include "lines/certificados/frm_certificado.h"
#include "lines/certificados/frm_catalogos_cert.h"
#include "lines/certificados/frm_cert_txt.h"
#include "lines/certificados/frm_config_cert.h"
#include "lines/certificados/frm_certificados.h"
#include "lines/certificados/frm_lib_ser.h"
#include "lines/clinica/frm_cir_det.h"
#include "lines/clinica/frm_cirugia.h"
#include "lines/clinica/frm_lista_med.h"
#include "lines/clinica/frm_med.h"
#include "lines/clinica/frm_pla_cir.h"
#include "lines/clinica/frm_poliza.h"
#include "lines/clinica/frm_r_medicos.h"
#include "lines/clinica/frm_res_vd.h"
#include "lines/clinica/frm_rpoliza.h"
#include "lines/obras/frm_obras.h"
#include "lines/obras/frm_robras.h"
#include "lines/plantillas/frm_documentos.h"
#include "lines/plantillas/frm_lst_doc.h"

namespace morvel {

void registrar_formularios_lineas()
{
    registrar_formulario(QStringLiteral("FrmPoliza"), [] { return new FrmPoliza; });
    registrar_formulario(QStringLiteral("FrmRpoliza"), [] { return new FrmRpoliza; });
    registrar_formulario(QStringLiteral("FrmMed"), [] { return new FrmMed; });
    registrar_formulario(QStringLiteral("FrmListaMed"), [] { return new FrmListaMed; });
    registrar_formulario(QStringLiteral("FrmCirugia"), [] { return new FrmCirugia; });
    registrar_formulario(QStringLiteral("FrmPlaCir"), [] { return new FrmPlaCir; });
    registrar_formulario(QStringLiteral("FrmCirDet"), [] { return new FrmCirDet; });
    registrar_formulario(QStringLiteral("FrmRMedicos"), [] { return new FrmRMedicos; });
    registrar_formulario(QStringLiteral("FrmResVD"), [] { return new FrmResVD; });
    registrar_formulario(QStringLiteral("FrmObras"), [] { return new FrmObras; });
    registrar_formulario(QStringLiteral("FrmRobras"), [] { return new FrmRobras; });
    registrar_formulario(QStringLiteral("FrmlstDoc"), [] { return new FrmlstDoc; });
    registrar_formulario(QStringLiteral("FrmDocumentos"), [] { return new FrmDocumentos; });
    registrar_formulario(QStringLiteral("FrmVariables"), [] { return new FrmVariables; });
    registrar_formulario(QStringLiteral("FrmCertificado"), [] { return new FrmCertificado(VarianteCertificado::Empresa); });
    registrar_formulario(QStringLiteral("FrmCertificadoConc"), [] { return new FrmCertificado(VarianteCertificado::Concesionario); });
    registrar_formulario(QStringLiteral("FrmCertificados"), [] { return new FrmCertificados; });
    registrar_formulario(QStringLiteral("FrmLibSer"), [] { return new FrmLibSer; });
    registrar_formulario(QStringLiteral("FrmCertTxt"), [] { return new FrmCertTxt; });
    registrar_formulario(QStringLiteral("FrmCertConf"), [] { return new FrmCertConf; });
    registrar_formulario(QStringLiteral("FrmConfigCert"), [] { return new FrmConfigCert; });
    registrar_formulario(QStringLiteral("FrmCertEmp"), [] { return new FrmCatalogoCert(CatalogoCert::Empresa); });
    registrar_formulario(QStringLiteral("FrmCertCon"), [] { return new FrmCatalogoCert(CatalogoCert::Contenedor); });
    registrar_formulario(QStringLiteral("FrmCertMot"), [] { return new FrmCatalogoCert(CatalogoCert::Motos); });
    registrar_formulario(QStringLiteral("FrmCertCol"), [] { return new FrmCatalogoCert(CatalogoCert::Color); });
}

}  // namespace morvel
