#include "reports/contabilidad/frm_rpc.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/contabilidad/plan_cuentas_reporte.h"

namespace morvel {

namespace {

VarianteReporte variante_rpc() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRPC");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Plan de Cuentas");
    v.modulo = QStringLiteral("Contabilidad");
    v.auditoria_entrada = true;
    v.etiqueta_empresa = false;
    v.titulo_inicial = QStringLiteral("PLAN DE CUENTAS AL ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    return v;
}

}  // namespace

FrmRPC::FrmRPC(QWidget* padre) : MarcoReporte(variante_rpc(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    terminar_carga();
}

void FrmRPC::llenar(Hoja& h) {
    const bool saldos = preguntar(QStringLiteral("¿Desea agregarle saldo a las cuentas?"));
    generar_listado_plan_cuentas(conexion(), h, saldos, QDate::currentDate(), [this] { return avanzar(); });
}

}  // namespace morvel
