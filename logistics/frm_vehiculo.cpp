#include "logistics/frm_vehiculo.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "logistics/transporte.h"
#include "logistics/traspaso_transporte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace morvel {

FrmVehiculo::FrmVehiculo(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmVehiculo"));
    setWindowTitle(QStringLiteral("Vehículo"));
    auto* g = new QGridLayout(this);
    txtPlaca = control<QLineEdit>(this, QStringLiteral("txtPlaca"));
    txtDescripcion = control<QLineEdit>(this, QStringLiteral("txtDescripcion"));
    cmbChofer = control<QComboBox>(this, QStringLiteral("cmbChofer"));
    txtId = control<QLineEdit>(this, QStringLiteral("txtId"));
    txtId->setReadOnly(true);
    txtId->setText(QStringLiteral("0"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdDel = boton_nombre(this, QStringLiteral("cmdDel"), QStringLiteral("Eliminar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Placa"), QStringLiteral("Descripción"), QStringLiteral("ID"), QStringLiteral("chofer")});
    Lista->setRootIsDecorated(false);
    Lista->hideColumn(2);
    Lista->hideColumn(3);
    // widths in twips, 15 to the pixel
    Lista->setColumnWidth(0, 2646 / 15);
    Lista->setColumnWidth(1, 5292 / 15);
    g->addWidget(new QLabel(QStringLiteral("Placa"), this), 0, 0), g->addWidget(txtPlaca, 0, 1), g->addWidget(txtId, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Descripción"), this), 1, 0), g->addWidget(txtDescripcion, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Chofer"), this), 2, 0), g->addWidget(cmbChofer, 2, 1, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAdd), botones->addWidget(cmdDel), botones->addWidget(cmdSalir);
    g->addLayout(botones, 3, 0, 1, 3);
    g->addWidget(Lista, 4, 0, 1, 3);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmVehiculo::guardar);
    connect(cmdDel, &QPushButton::clicked, this, &FrmVehiculo::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { mostrar(i); });
    aplicar_estilo_formulario(this);
    cargar_vehiculos();
    cargar_combo(QStringLiteral("(seleccione chofer)"), cmbChofer,
                 QStringLiteral("SELECT id_trabajador, nombre FROM trabajador WHERE chofer = %1 ORDER BY nombre").arg(sesion().dialecto_verdadero));
}

void FrmVehiculo::cargar_vehiculos() {
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)"), QString(), QStringLiteral("0"), QString()});
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT veh_id, veh_pla, veh_des, veh_chofer FROM vehiculo ORDER BY veh_id"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* fila = new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("veh_pla")), rs.texto(QStringLiteral("veh_des")),
                                                     rs.texto(QStringLiteral("veh_id")),
                                                     rs.nulo(QStringLiteral("veh_chofer")) ? QString() : rs.texto(QStringLiteral("veh_chofer"))});
            fila->setIcon(0, imagen_cv(1));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVehiculo::limpiar_vehiculo() {
    txtId->setText(QStringLiteral("0"));
    txtPlaca->clear();
    txtDescripcion->clear();
    cmbChofer->setCurrentIndex(0);
}

void FrmVehiculo::mostrar(QTreeWidgetItem* i) {
    if (!i) return;
    txtId->setText(i->text(2));
    txtDescripcion->setText(i->text(1));
    txtPlaca->setText(i->text(2) == QLatin1String("0") ? QString() : i->text(0));
    // a vehicle without driver shows none, so that a save does not give it the previous one's
    cmbChofer->setCurrentIndex(0);
    if (!i->text(3).isEmpty())
        asignar_texto_combo(cmbChofer, QStringLiteral("SELECT id_trabajador, nombre FROM trabajador WHERE id_trabajador = %1")
                                           .arg(i->text(3).toInt()));
    txtPlaca->setFocus();
}

void FrmVehiculo::guardar() {
    if (!permiso_transporte(2)) return;
    if (txtPlaca->text().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una placa del vehículo"));
    if (txtDescripcion->text().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una descripción del vehículo"));
    try {
        guardar_vehiculo(txtId->text().toInt(), txtPlaca->text(), txtDescripcion->text(), id_combo(cmbChofer));
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    limpiar_vehiculo();
    cargar_vehiculos();
}

void FrmVehiculo::eliminar() {
    if (!permiso_transporte(3)) return;
    if (txtId->text().toInt() == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la placa nro ") + txtPlaca->text() + QStringLiteral("?"))) return;
    try {
        eliminar_vehiculo(txtId->text().toInt());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    limpiar_vehiculo();
    cargar_vehiculos();
}

}  // namespace morvel
