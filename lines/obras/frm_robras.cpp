#include "lines/obras/frm_robras.h"

#include "core/db/conexion.h"
#include "core/rutinas/listas.h"
#include "core/ui/controles.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "lines/obras/reporte_obras.h"
#include "masters/busqueda_catalogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_robras()
{
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRobras");
    v.titulo = QStringLiteral("Reporte de Obras");
    v.modulo = QStringLiteral("Ventas");
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.hasta_inicial = FechaInicial::Hoy;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.bloquear = false;
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.filas_iniciales = 0;
    v.columnas_iniciales = 0;
    return v;
}

}  // namespace

FrmRobras::FrmRobras(QWidget* padre)
    : MarcoReporte(
          variante_robras(),
          [this](MarcoReporte&, Hoja& h) {
              OpcionesReporteObras o;
              if (!hasta()) {
                  mostrar_advertencia(QStringLiteral("Debe seleccionar una fecha hasta"));
                  return;
              }
              o.hasta = *hasta();
              o.desde = desde();
              o.resumido = ChkResumido->isChecked();
              o.solo_activas = cmbObras->currentIndex() == 1;
              const QString codigo = txtcodobr->text().trimmed();
              if (!codigo.isEmpty()) {
                  // a text that is not a whole number names no work: the report stays empty
                  bool ok = false;
                  const int numero = codigo.toInt(&ok);
                  o.obra = ok ? numero : 0;
              }
              llenar_reporte_obras(h, o, [this] { return avanzar(); });
          },
          padre)
{
    cmbObras = control<QComboBox>(this, QStringLiteral("cmbObras"));
    cmbObras->addItems({QStringLiteral("(Todas Obras)"), QStringLiteral("(Obras Activas)")});
    txtcodobr = control<QLineEdit>(this, QStringLiteral("txtcodobr"));
    txtdesobr = control<QLineEdit>(this, QStringLiteral("txtdesobr"));
    txtdesobr->setReadOnly(true);
    ChkResumido = control<QCheckBox>(this, QStringLiteral("ChkResumido"));
    ChkResumido->setText(QStringLiteral("Resumido"));
    ChkResumido->setChecked(true);
    agregar_filtro(QStringLiteral("Obras:"), cmbObras);
    agregar_filtro(QString(), txtcodobr);
    agregar_filtro(QString(), txtdesobr);
    agregar_filtro(QString(), ChkResumido);
    txtcodobr->installEventFilter(this);
    al_salir(txtcodobr, [this] { mostrar_obra(); });
    terminar_carga();
}

void FrmRobras::mostrar_obra()
{
    txtdesobr->clear();
    bool ok = false;
    const int id = txtcodobr->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    txtdesobr->setText(buscar_descripcion_por_id(id, QStringLiteral("obras")));
}

bool FrmRobras::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtcodobr) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                txtcodobr->setText(buscar_en_catalogo(30, txtcodobr->text()));
                mostrar_obra();
                txtdesobr->setFocus();
                return true;
            }
        }
    }
    return MarcoReporte::eventFilter(o, e);
}

}  // namespace morvel
