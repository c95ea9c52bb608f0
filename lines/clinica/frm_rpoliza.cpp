#include "lines/clinica/frm_rpoliza.h"

#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "lines/clinica/polizas.h"

#include <QDateEdit>

namespace morvel {

namespace {

VarianteReporte variante_rpoliza()
{
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRpoliza");
    v.titulo = QStringLiteral("Reporte de Pólizas");
    v.modulo = QStringLiteral("Ventas");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 6;
    v.etiqueta_empresa = false;  // the sheet alone below the dates: its heading names the company
    return v;
}

QDate o_hoy(const QDateTime& d) { return d.isValid() ? d.date() : hoy(); }

}  // namespace

FrmRpoliza::FrmRpoliza(QWidget* padre)
    : MarcoReporte(
          variante_rpoliza(),
          [this](MarcoReporte&, Hoja& h) { llenar_reporte_polizas(h, DTPDesde->date(), DTPHasta->date()); }, padre)
{
    terminar_carga();
    const ContextoMenu& c = contexto_menu();
    DTPDesde->setDate(o_hoy(c.fecha_desde));
    DTPHasta->setDate(o_hoy(c.fecha_hasta));
    if (c.tabla_codigos_modo == -1) {
        VerReporte();
    } else {
        preparar_hoja_polizas(hoja());
        preparar_encabezado_reporte(hoja(),
                                    QStringLiteral("Reporte de Pólizas período ") +
                                        DTPDesde->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Al ") +
                                        DTPHasta->date().toString(QStringLiteral("dd/MM/yyyy")),
                                    1, false, 0, 0, 0, 0, false, 2);
    }
}

}  // namespace morvel
