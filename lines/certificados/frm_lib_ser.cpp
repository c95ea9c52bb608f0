#include "lines/certificados/frm_lib_ser.h"

#include "core/db/conexion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/archivo_cinta.h"

#include <QCheckBox>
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
    chkTodos = new QCheckBox(QStringLiteral("Marcar Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    raiz->addWidget(chkTodos);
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
    ajustar_columnas();

    connect(txtBuscar, &QLineEdit::returnPressed, this, [this] { buscar_seriales(); });
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool marcar) {
        for (int i = 0; i < listaSerial->topLevelItemCount(); ++i)
            listaSerial->topLevelItem(i)->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked);
    });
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

void FrmLibSer::ajustar_columnas()
{
    const int ancho = listaSerial->viewport()->width();
    const int partes[] = {35, 35, 10, 20};
    for (int c = 0; c < 4; ++c)
        listaSerial->setColumnWidth(c, ancho * partes[c] / 100);
}

void FrmLibSer::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    ajustar_columnas();
}

bool FrmLibSer::hay_marcados() const
{
    for (int i = 0; i < listaSerial->topLevelItemCount(); ++i)
        if (listaSerial->topLevelItem(i)->checkState(0) == Qt::Checked)
            return true;
    return false;
}

void FrmLibSer::liberar()
{
    if (listaSerial->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (!hay_marcados()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un serial"));
        return;
    }
    QStringList ids;
    for (int i = 0; i < listaSerial->topLevelItemCount(); ++i)
        if (listaSerial->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << listaSerial->topLevelItem(i)->text(4);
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
