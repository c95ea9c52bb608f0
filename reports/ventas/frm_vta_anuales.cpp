#include "reports/ventas/frm_vta_anuales.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/articulos_anuales.h"

#include <QComboBox>
#include <QGroupBox>

namespace morvel {

namespace {

VarianteReporte variante_anuales() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmVtaAnuales");
    v.titulo = QStringLiteral("Reportes de Ventas Anuales");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.bloquear = false;
    v.etiqueta_empresa = false;  // the sheet fills the window; no company label
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmVtaAnuales::FrmVtaAnuales(QWidget* padre)
    : MarcoReporte(variante_anuales(), [this](MarcoReporte&, Hoja& h) {
          OpcionesAnuales o;
          o.titulos_sobre_un_anio = true;
          o.titulo = QStringLiteral("Resumen de Ventas Anuales ") + cmbAnio->currentText();
          if (cmbAnio->currentIndex() > 0) o.anio = cmbAnio->currentData().toInt();
          for (int i = 1; i < cmbAnio->count(); ++i) o.anios << cmbAnio->itemData(i).toInt();
          generar_reporte_anual(conexion(), h, o, [this] { return avanzar(); });
      }, padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Selecicone"));
    cmbAnio = new QComboBox(this);
    cmbAnio->setObjectName(QStringLiteral("cmbAnio"));
    agregar_filtro(QStringLiteral("Año:"), cmbAnio);
    cargar_anios();
    terminar_carga();
    // the month titles stand in the sheet before the first build
    plantilla_reporte_anual(hoja(), LadoAnual::Ventas);
    fpReporte->aplicar_estructura();
}

void FrmVtaAnuales::cargar_anios() {
    cmbAnio->clear();
    cmbAnio->addItem(QStringLiteral("(Todos)"));
    try {
        for (int a : anios_documentos(conexion(), LadoAnual::Ventas)) cmbAnio->addItem(QString::number(a), a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbAnio->setCurrentIndex(0);
}

}  // namespace morvel
