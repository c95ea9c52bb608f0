#include "inventory/frm_inv_ubi.h"

#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_ubicacion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_inv_ubi() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmInvUbi");
    v.titulo = QStringLiteral("Reporte de Productos por Almacenes");
    v.fechas = true;
    v.una_fecha = true;
    v.etiqueta_desde = QStringLiteral("Al:");
    // the one picker is the period's end; the filters stand in Frame2
    v.nombres.desde = QStringLiteral("DTPHasta");
    v.nombres.seleccion = QStringLiteral("Frame2");
    v.caja_articulo = true;
    v.auditoria_entrada = true;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 9;
    return v;
}

}  // namespace

FrmInvUbi::FrmInvUbi(QWidget* padre) : MarcoReporte(variante_inv_ubi(), [this](MarcoReporte&, Hoja& h) { construir(h); }, padre) {
    setAttribute(Qt::WA_DeleteOnClose);
    cmbAlmacen = new QComboBox(this);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    cmbUbicacion = new QComboBox(this);
    cmbUbicacion->setObjectName(QStringLiteral("cmbUbicacion"));
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    agregar_filtro(QStringLiteral("Ubicación:"), cmbUbicacion);
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Todos)"), 0);
    llenar_combo_ubicaciones(cmbUbicacion, QString(), 0);
    connect(cmbAlmacen, &QComboBox::currentIndexChanged, this, [this](int i) {
        try {
            llenar_combo_ubicaciones(cmbUbicacion, QStringLiteral("(Todos)"), i > 0 ? cmbAlmacen->itemData(i).toInt() : -1);
        } catch (...) {
        }
    });
    for (int c = 1; c <= 9; ++c) hoja().set_ancho_columna(c, 10);
    terminar_carga();
}

void FrmInvUbi::construir(Hoja& h) {
    h.limpiar();
    dimensionar_hoja_reporte(h, 6, 9);
    for (int c = 1; c <= 9; ++c) h.set_ancho_columna(c, 10);
    FiltroUbicacion f;
    f.fecha = desde().value_or(hoy());
    if (cmbAlmacen->currentIndex() > 0) f.almacen = cmbAlmacen->currentData().toInt();
    if (cmbUbicacion->currentIndex() > 0) f.ubicacion = cmbUbicacion->currentData().toInt();
    f.sede = sesion().usuario_sede;
    f.articulo = txtcodart ? txtcodart->text().trimmed() : QString();
    preparar_encabezado_reporte(h, QStringLiteral("INVENTARIO AL ") + f.fecha.toString(QStringLiteral("dd/MM/yyyy")), 1, false, 0, 0, 0,
                                0, false, 2);
    // each article is written as it is read: a failure part way keeps the rows before it, and
    // the grand total is written only after the last article
    double total = 0;
    existencias_por_ubicacion(f, [&](const ArticuloUbicaciones& a) { total += escribir_articulo_ubicaciones(h, a); });
    escribir_total_ubicaciones(h, total);
}

}  // namespace morvel
