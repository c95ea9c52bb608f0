#include "reports/ventas/frm_c_vend.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/hoja_tabla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

namespace morvel {

namespace {

VarianteReporte variante_vendedor() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmCVend");
    v.titulo = QStringLiteral("Quelvora por Vendedor");
    v.nombres.seleccion = QStringLiteral("Frame1");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.auditoria_entrada = true;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 9;
    v.titulo_inicial = QStringLiteral("INGRESOS POR CLIENTES");
    v.auditoria_reporte = [](const MarcoReporte& m) {
        // the caption as the window shows it (with the user's branch)
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               (m.desde() ? fecha_hoja(*m.desde()) : QString()) + QLatin1Char(' ') + (m.hasta() ? fecha_hoja(*m.hasta()) : QString());
    };
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmCVend::FrmCVend(QWidget* padre)
    : MarcoReporte(variante_vendedor(), [this](MarcoReporte&, Hoja& h) { totales_ = generar_documentos_vendedor(conexion(), h, filtros()); },
                   padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    cmbVendedor = new QComboBox(this);
    cmbVendedor->setObjectName(QStringLiteral("cmbVendedor"));
    agregar_filtro(QString(), cmbVendedor);
    chkDoc = new QCheckBox(QStringLiteral("Todos los Documentos"), this);
    chkDoc->setObjectName(QStringLiteral("chkDoc"));
    agregar_filtro(QString(), chkDoc);
    cmbVendedor->addItem(QStringLiteral("(Todos los Vendedores)"), 0);
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE vendedor <> 0 ORDER BY id_trabajador"));
        for (; !rs.eof(); rs.siguiente())
            cmbVendedor->addItem(rs.texto(QStringLiteral("nombre")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")).trimmed(),
                                 rs.entero(QStringLiteral("id_trabajador")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbVendedor->setCurrentIndex(0);
    terminar_carga();
}

FiltrosDocumentosVendedor FrmCVend::filtros() const {
    FiltrosDocumentosVendedor f;
    f.desde = desde().value_or(QDate::currentDate());
    f.hasta = hasta().value_or(QDate::currentDate());
    f.vendedor = cmbVendedor->currentIndex() > 0 ? cmbVendedor->currentData().toInt() : 0;
    f.todos = chkDoc->isChecked();
    return f;
}

}  // namespace morvel
