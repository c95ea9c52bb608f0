#include "sales/caja/frm_sel_ant.h"

#include "core/negocio/anticipos_cliente.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmSelAnt::FrmSelAnt(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmSelAnt"));
    setWindowTitle(QStringLiteral("Seleccione Anticipo"));
    listAnticipo = new QTreeWidget(this);
    listAnticipo->setObjectName(QStringLiteral("listAnticipo"));
    listAnticipo->setHeaderLabels({QStringLiteral("Concepto "), QStringLiteral("Monto")});
    listAnticipo->setRootIsDecorated(false);
    chkTodos = new QCheckBox(QStringLiteral("Marcar Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    cmdguardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdguardar->setObjectName(QStringLiteral("cmdguardar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* b = new QHBoxLayout;
    b->addWidget(chkTodos);
    b->addStretch();
    b->addWidget(cmdguardar);
    b->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(listAnticipo);
    l->addLayout(b);
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        for (int i = 0; i < listAnticipo->topLevelItemCount(); ++i)
            listAnticipo->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdguardar, &QPushButton::clicked, this, &FrmSelAnt::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmSelAnt::reject);

    aplicar_estilo_formulario(this);
    cargar_anticipos_cliente_por_pago(traspaso().documento_tipo_pago, traspaso().documento_cliente);
    const auto& lista = anticipos_seleccionados();
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    for (size_t i = 0; i + 1 < lista.size(); ++i) {
        auto* it = new QTreeWidgetItem(listAnticipo, {lista[i].descripcion, local.toString(lista[i].saldo, 'g', 15)});
        it->setCheckState(0, Qt::Unchecked);
    }
}

bool FrmSelAnt::checkItems() const
{
    for (int i = 0; i < listAnticipo->topLevelItemCount(); ++i)
        if (listAnticipo->topLevelItem(i)->checkState(0) == Qt::Checked)
            return true;
    return false;
}

void FrmSelAnt::actualizarTipoAnticipo()
{
    auto& lista = anticipos_seleccionados();
    for (int i = 0; i < listAnticipo->topLevelItemCount() && size_t(i) + 1 < lista.size(); ++i)
        lista[size_t(i)].seleccionado = listAnticipo->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void FrmSelAnt::guardar()
{
    if (listAnticipo->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar "));
        return;
    }
    if (!checkItems()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un anticipo"));
        return;
    }
    actualizarTipoAnticipo();
    guardado_ = true;
    accept();
}

void FrmSelAnt::reject()
{
    // Leaving without "Guardar" applies nothing.
    if (!guardado_)
        vaciar_lista_anticipos();
    QDialog::reject();
}

}  // namespace morvel
