#include "reports/compras/frm_lto_proveedores.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/entorno.h"
#include "core/hoja/hoja_vista.h"
#include "reports/compras/listado_proveedores.h"

#include <QDateTime>
#include <QLocale>

namespace morvel {

namespace {

VarianteReporte variante_proveedores() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmLtoProveedores");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.titulo = QStringLiteral("Listado de Proveedores");
    v.modulo = QStringLiteral("Reportes");
    v.etiqueta_empresa = false;
    v.margenes = MargenesImpresion{};
    v.auditoria_entrada = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               ahora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    };
    // The title keeps the day the window was opened.
    v.titulo_inicial = QStringLiteral("Listado de Proveedores al ") + hoy().toString(QStringLiteral("dd/MM/yyyy"));
    v.columnas_direccion = 5;
    return v;
}

}  // namespace

FrmLtoProveedores::FrmLtoProveedores(QWidget* padre)
    : MarcoReporte(variante_proveedores(), [this](MarcoReporte&, Hoja& h) { registros_ = listar_proveedores(conexion(), h); }, padre) {
    terminar_carga();
    encabezado_listado_proveedores(hoja());
    fpReporte->aplicar_estructura();
}

}  // namespace morvel
