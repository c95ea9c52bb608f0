#include "taxes/frm_r_islr2.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "taxes/resumen_islr2.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_resumen_retencion(bool municipal) {
    VarianteReporte v;
    v.nombre = municipal ? QStringLiteral("FrmRImpMun") : QStringLiteral("FrmrIslr2");
    v.titulo = municipal ? QStringLiteral("Impuestos Municipales") : QStringLiteral("Reporte de ISLR 2");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Periodo");
    v.etiqueta_hasta = QString();
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.caja_cliente = true;
    v.rif_de_proveedor = [](const MarcoReporte& m) {
        return static_cast<const FrmResumenRetencion&>(m).cmbModulo->currentIndex() == 1;
    };
    // after the search (Enter or F4) the focus goes through the code box on to the next filter
    v.foco_tras_codigo = municipal ? QStringLiteral("cmbRet") : QStringLiteral("cmbModulo");
    v.foco_tras_f4 = v.foco_tras_f4_siempre = true;
    v.auditoria_entrada = true;
    v.auditoria_antes_del_estilo = true;
    v.margenes = MargenesImpresion{1000, 100, 100, 1000};
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const QDate hasta = m.DTPHasta->date();
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") + QString::number(hasta.month()) +
               QLatin1Char('/') + QString::number(hasta.year()) + QLatin1Char(' ') +
               static_cast<const FrmResumenRetencion&>(m).cmbModulo->currentText();
    };
    return v;
}

}  // namespace

FrmResumenRetencion::FrmResumenRetencion(bool municipal, QWidget* padre)
    : MarcoReporte(variante_resumen_retencion(municipal), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre),
      municipal_(municipal) {
    cmbModulo = new QComboBox(this);
    cmbModulo->setObjectName(QStringLiteral("cmbModulo"));
    cmbModulo->addItems({QStringLiteral("Ventas"), QStringLiteral("Compras")});
    cmbRet = new QComboBox(this);
    cmbRet->setObjectName(QStringLiteral("cmbRet"));
    agregar_filtro(QStringLiteral("Módulo:"), cmbModulo);
    agregar_filtro(QStringLiteral("Retención:"), cmbRet);

    dimensionar_hoja_reporte(hoja(), 6, 10);
    escribir_encabezado_resumen_retencion(hoja(), municipal_);
    terminar_carga();
    cmbRet->addItem(QStringLiteral("(Todos)"), 0);
    try {
        Recordset rs;
        rs.abrir(municipal_ ? QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_islr WHERE ret_id IN "
                                             "(SELECT DISTINCT imp_ret FROM imp_mun) ORDER BY ret_descripcion")
                            : QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_islr ORDER BY ret_descripcion"));
        for (; !rs.eof(); rs.siguiente()) cmbRet->addItem(a_texto(rs.campo(1)), a_entero(rs.campo(0)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbRet->setCurrentIndex(0);
    cmbModulo->setCurrentIndex(0);
    if (municipal_) {
        if (contexto_menu().modo_consulta == 0) cmbModulo->setCurrentIndex(1);
        cmbModulo->setEnabled(false);
    }
    try {
        preparar_encabezado_reporte(hoja(), municipal_ ? QStringLiteral("RESUMEN IMPUESTOS MUNICIPALES") : QStringLiteral("RESUMEN DE ISLR"),
                                    7, false, 1, 1, 2, 3, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
}

void FrmResumenRetencion::llenar(Hoja& h) {
    FiltroResumenRetencion f;
    f.compras = cmbModulo->currentIndex() == 1;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.tipo = txtTipo->text();
    f.codigo = txtCodigo->text();
    f.concepto = cmbRet->currentData().toInt();
    // the run's conditions stay for the other reports, whatever becomes of the run
    dejar_filtro_retencion(f, municipal_);
    h.set_filas(6);
    preparar_encabezado_reporte(h,
                                cmbModulo->currentText().toUpper() +
                                    (municipal_ ? QStringLiteral(" RESUMEN IMPUESTOS MUNICIPALES ")
                                                : QStringLiteral(" RESUMEN RETENCION ISLR ")) +
                                    QString::number(f.hasta.year()) + QLatin1Char('-') + QString::number(f.hasta.month()),
                                7, false, 1, 1, 2, 3, false, 2);
    escribir_encabezado_resumen_retencion(h, municipal_);
    escribir_resumen_retencion(h, municipal_ ? filas_resumen_impuestos_municipales(f) : filas_resumen_islr2(f));
    // the client or supplier filter serves one run
    txtTipo->clear();
    txtCodigo->clear();
    lblNombre->clear();
}

}  // namespace morvel
