#include "accounting/frm_ejer_econ.h"

#include "accounting/ejercicios.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace morvel {

namespace {
const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
}

FrmEjerEcon::FrmEjerEcon(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmEjerEcon"));
    setWindowTitle(QStringLiteral("Ejercicio Económico"));
    setProperty("Tag", QStringLiteral("Contabilidad"));
    auto* g = new QGridLayout(this);
    txtId = control<QLineEdit>(this, QStringLiteral("txtId"));
    txtId->setVisible(false);
    txtDescrip = control<QLineEdit>(this, QStringLiteral("txtDescrip"));
    DTPFechaIni = control<CajaFecha>(this, QStringLiteral("DTPFechaIni"));
    DTPFechaFin = control<CajaFecha>(this, QStringLiteral("DTPFechaFin"));
    for (QDateEdit* d : {DTPFechaIni, DTPFechaFin}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(hoy());
    }
    chkActivo = control<QCheckBox>(this, QStringLiteral("chkActivo"));
    chkActivo->setText(QStringLiteral("Activo"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("+"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("Fecha Inicio"), QStringLiteral("Fecha Fin"),
                            QStringLiteral("Activo"), QStringLiteral("ID")});
    Lista->setColumnHidden(4, true);
    g->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 0, 0);
    g->addWidget(txtDescrip, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Desde:"), this), 1, 0);
    g->addWidget(DTPFechaIni, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Hasta:"), this), 1, 2);
    g->addWidget(DTPFechaFin, 1, 3);
    g->addWidget(chkActivo, 2, 1);
    g->addWidget(cmdAdd, 2, 3);
    g->addWidget(Lista, 3, 0, 1, 4);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmEjerEcon::guardar);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    aplicar_estilo_formulario(this);
    asignar_iconos_lista(Lista);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar_ejercicios();
}

void FrmEjerEcon::cargar_ejercicios() {
    Lista->clear();
    try {
        for (const EjercicioEconomico& e : listar_ejercicios(conexion())) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setIcon(0, imagen_cv(10));
            i->setText(0, e.descripcion);
            i->setData(1, Qt::DisplayRole, e.inicio);
            i->setData(2, Qt::DisplayRole, e.fin);
            i->setText(3, e.activo ? QStringLiteral("Si") : QStringLiteral("No"));
            i->setText(4, QString::number(e.id));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmEjerEcon::elegir(int fila) {
    QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (!i) return;
    txtId->setText(i->text(4));
    txtDescrip->setText(i->text(0));
    DTPFechaIni->setDate(i->data(1, Qt::DisplayRole).toDate());
    DTPFechaFin->setDate(i->data(2, Qt::DisplayRole).toDate());
    chkActivo->setChecked(i->text(3) == QLatin1String("Si"));
}

void FrmEjerEcon::guardar() {
    if (tiene_permiso_accion(0) != 0) return mostrar_advertencia(kSinPermiso);
    EjercicioEconomico e;
    e.id = txtId->text().trimmed().toInt();
    if (tiene_permiso_accion(e.id != 0 ? 2 : 1) == 0) return mostrar_advertencia(kSinPermiso);
    traspaso().auditoria_accion = e.id != 0 ? QStringLiteral("Modificó") : QStringLiteral("Registró");
    e.descripcion = txtDescrip->text();
    e.inicio = DTPFechaIni->date();
    e.fin = DTPFechaFin->date();
    e.activo = chkActivo->isChecked();
    try {
        guardar_ejercicio(conexion(), e, windowTitle());
    } catch (const ErrorBD& x) {
        // A failed save keeps what was typed and writes no audit row.
        return mostrar_advertencia(QString(), x.mensaje());
    }
    limpiar_formulario(this);  // the next save is a new year unless one is clicked again
    cargar_ejercicios();
}

}  // namespace morvel
