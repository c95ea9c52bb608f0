#include "purchases/frm_rep_rel_gto.h"

#include "purchases/hoja_relacion_gastos.h"

#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>

namespace morvel {

namespace {

VarianteReporte variante_relacion_gastos() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepRelGto");
    v.titulo = QStringLiteral("Relación de Gastos");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.auditoria_entrada = true;
    v.auditoria_antes_del_estilo = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               QLocale().toString(m.DTPDesde->date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               QLocale().toString(m.DTPHasta->date(), QLocale::ShortFormat);
    };
    return v;
}

}  // namespace

FrmRepRelGto::FrmRepRelGto(QWidget* padre)
    : MarcoReporte(variante_relacion_gastos(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    chkAnulada = new QCheckBox(QStringLiteral("Incluir Anuladas"), this);
    chkAnulada->setObjectName(QStringLiteral("chkAnulada"));
    agregar_filtro(QString(), chkAnulada);
    terminar_carga();
    if (contexto_menu().permiso_relacion_gastos > 0) {
        VerReporte();
    } else {
        dimensionar_hoja_reporte(hoja(), 6, 8);
        preparar_encabezado_reporte(hoja(), QStringLiteral("Relación de Gastos"), 1, false, 1, 1, 2, 3, false, 2);
        fpReporte->aplicar_estructura();
    }
}

void FrmRepRelGto::llenar(Hoja& h) {
    FiltroReporteRelacion f;
    f.modo = contexto_menu().permiso_relacion_gastos;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.anuladas = chkAnulada->isChecked();
    // an empty result: the box comes once the pointer is normal again
    if (!reporte_relaciones_hoja(h, f, [this] { return avanzar(); }))
        rechazar(QStringLiteral("No hay Información que visualizar"));
}

}  // namespace morvel
