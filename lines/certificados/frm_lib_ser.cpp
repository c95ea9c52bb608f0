#include "lines/certificados/frm_lib_ser.h"

#include "core/db/conexion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/archivo_cinta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmLibSer::FrmLibSer(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmLibSer"));
    setWindowTitle(QStringLiteral("Liberar seriales"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    txtBuscar->setToolTip(QStringLiteral("Coloque parte del nombre del serial y luego presione enter"));
    arriba->addWidget(new QLabel(QStringLiteral("Buscar:")));
    arriba->addWidget(txtBuscar, 1);
    raiz->addLayout(arriba);
    listaSerial = new QTreeWidget(this);
    listaSerial->setObjectName(QStringLiteral("listaSerial"));
    listaSerial->setRootIsDecorated(false);
    listaSerial->setHeaderLabels({QStringLiteral("Serial"), QStringLiteral("Modelo"), QStringLiteral("Cinta"),
                                  QStringLiteral("Fecha"), QStringLiteral("Id")});
    listaSerial->setColumnHidden(4, true);
    raiz->addWidget(listaSerial, 1);
    auto* abajo = new QHBoxLayout;
    cmdGuardar = new QPushButton(QStringLiteral("Liberar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    abajo->addWidget(cmdGuardar);
    abajo->addStretch();
    abajo->addWidget(cmdSalir);
    raiz->addLayout(abajo);
    aplicar_estilo_formulario(this);

    connect(txtBuscar, &QLineEdit::returnPressed, this, [this] { buscar_seriales(); });
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { liberar(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
}

void FrmLibSer::buscar_seriales()
{
    listaSerial->clear();
    try {
        for (const SerialEnCinta& s : morvel::buscar_seriales(txtBuscar->text())) {
            auto* item = new QTreeWidgetItem(listaSerial, {s.serial_car, s.modelo, QString::number(s.nro_cinta),
                                                           s.fecha_planilla.toString(QStringLiteral("dd/MM/yyyy")), s.id});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmLibSer::liberar()
{
    if (listaSerial->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    QStringList ids;
    for (int i = 0; i < listaSerial->topLevelItemCount(); ++i)
        if (listaSerial->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << listaSerial->topLevelItem(i)->text(4);
    if (ids.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un serial"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar los seriales marcados?")))
        return;
    try {
        liberar_seriales(ids);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    buscar_seriales();
}

}  // namespace morvel
