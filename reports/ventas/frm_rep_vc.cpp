#include "reports/ventas/frm_rep_vc.h"

#include "core/sesion.h"

#include <QCheckBox>

namespace morvel {

namespace {

VarianteReporte variante_ventas_compras() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepVC");
    v.titulo = QStringLiteral("Reporte Ventas vs Compras");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 11;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRepVC::FrmRepVC(QWidget* padre)
    : MarcoReporte(variante_ventas_compras(), [this](MarcoReporte&, Hoja& h) {
          totales_ = generar_reporte_ventas_compras(conexion(), h, desde(), hasta(), chkResumen->isChecked());
      }, padre) {
    chkResumen = new QCheckBox(QStringLiteral("Resumido"), this);
    chkResumen->setObjectName(QStringLiteral("chkResumen"));
    chkResumen->setChecked(true);
    agregar_filtro(QString(), chkResumen);
    terminar_carga();
}

}  // namespace morvel
