#include "lines/clinica/frm_r_medicos.h"

#include "core/rutinas/listas.h"
#include "core/ui/controles.h"
#include "masters/busqueda_catalogo.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace morvel {

namespace {

VarianteReporte variante_medicos()
{
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRMedicos");
    v.titulo = QStringLiteral("Reporte por Médicos");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.auditoria_entrada = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               m.DTPDesde->date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
               m.DTPHasta->date().toString(QStringLiteral("dd/MM/yyyy"));
    };
    v.filas_iniciales = 6;
    v.columnas_iniciales = 9;
    v.titulo_inicial = QStringLiteral("INGRESOS POR MEDICOS");
    return v;
}

}  // namespace

FrmRMedicos::FrmRMedicos(QWidget* padre)
    : MarcoReporte(
          variante_medicos(),
          [this](MarcoReporte&, Hoja& h) {
              FiltroReporteMedicos f;
              f.desde = DTPDesde->date();
              f.hasta = DTPHasta->date();
              f.todos_documentos = chkDoc->isChecked();
              static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
              if (digitos.match(txtCodigo->text().trimmed()).hasMatch())
                  f.medico = txtCodigo->text().trimmed().toInt();
              txtCodigo->clear();
              lblNombre->clear();
              totales_ = llenar_reporte_medicos(h, f);
          },
          padre)
{
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    lblNombre = control<QLabel>(this, QStringLiteral("lblNombre"));
    chkDoc = control<QCheckBox>(this, QStringLiteral("chkDoc"));
    chkDoc->setText(QStringLiteral("Todos los Documentos"));
    agregar_filtro(QString(), txtCodigo);
    agregar_filtro(QString(), lblNombre);
    agregar_filtro(QString(), chkDoc);
    txtCodigo->installEventFilter(this);
    terminar_carga();
}

void FrmRMedicos::buscar_medico()
{
    const QString codigo = buscar_en_catalogo(23, txtCodigo->text());
    if (codigo.isEmpty())
        return;
    txtCodigo->setText(codigo);
    lblNombre->setText(buscar_descripcion_por_id(codigo.toInt(), QStringLiteral("medico")));
}

bool FrmRMedicos::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtCodigo && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
            buscar_medico();
            return true;
        }
    }
    return MarcoReporte::eventFilter(o, e);
}

}  // namespace morvel
