#include "reports/ventas/frm_rep_trabajador.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "reports/ventana_articulos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {

namespace {

VarianteReporte variante_trabajador(RolTrabajador rol) {
    const MiembroRolTrabajador& m = miembro_rol(rol);
    VarianteReporte v = variante_reporte_articulos(QString::fromLatin1(m.formulario), QString::fromUtf8(m.titulo));
    v.modulo = QStringLiteral("Reportes");
    v.caja_trabajador = true;
    v.etiqueta_trabajador = QString::fromUtf8(m.etiqueta);
    v.filas_iniciales = 5;
    v.columnas_iniciales = 8;
    v.encabezado_inicial = true;  // the company heading, without a title, until the first build
    // the seller report's month buttons read "Desde <" and "> Hasta" and stand for the pickers' labels
    if (rol == RolTrabajador::Vendedor) v.etiqueta_desde = v.etiqueta_hasta = QString();
    // the build's audit row comes first: a build that fails after it keeps it
    v.auditoria_al_empezar = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QLatin1Char(' ') +
               titulo_ingresos_trabajador(static_cast<const FrmRepTrabajador&>(m).filtros());
    };
    return v;
}

}  // namespace

FrmRepTrabajador::FrmRepTrabajador(RolTrabajador rol, QWidget* padre)
    : MarcoReporte(variante_trabajador(rol), [this](MarcoReporte&, Hoja& h) {
          const FiltrosTrabajador f = filtros();
          // the article and worker boxes serve one build: emptied once its lines are read, so a
          // query that fails leaves them as they were
          totales_ = generar_ingresos_trabajador(conexion(), h, f, [this] { return avanzar(); }, [this] {
              txtcodart->clear();
              txtdescArt->clear();
              txtCodVen->clear();
              txtNomVen->clear();
          });
      }, padre),
      rol_(rol) {
    ChkResumido = new QCheckBox(QStringLiteral("Resumido"), this);
    ChkResumido->setObjectName(QStringLiteral("ChkResumido"));
    ChkResumido->setChecked(miembro_rol(rol).resumido_al_abrir);
    agregar_filtro(QString(), ChkResumido);
    chkTodos = new QCheckBox(QStringLiteral("Todos los Documentos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    chkTodos->setChecked(true);
    agregar_filtro(QString(), chkTodos);
    if (rol == RolTrabajador::Vendedor) {
        cmdMA->setText(QStringLiteral("Desde <"));
        cmdMS->setText(QStringLiteral("> Hasta"));
    }
    terminar_carga();
}

FiltrosTrabajador FrmRepTrabajador::filtros() const {
    FiltrosTrabajador f;
    f.rol = rol_;
    f.desde = desde();
    f.hasta = hasta();
    f.codart = txtcodart->text();
    f.trabajador = txtCodVen->text();
    f.resumido = ChkResumido->isChecked();
    f.todos = chkTodos->isChecked();
    return f;
}

}  // namespace morvel
