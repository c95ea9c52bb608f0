#include "fiscal/frm_reg_inv.h"

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "fiscal/inventario_dia.h"
#include "inventory/almacenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmRegInv::FrmRegInv(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmRegInv"));
    setWindowTitle(QStringLiteral("Registra Movimientos en Inventario"));
    auto* marco = new QGroupBox(QStringLiteral("Almacén"), this);
    marco->setToolTip(QStringLiteral("Almacén utilizado para los productos que no tienen uno seleccionado"));
    cmbAlmacen = control<QComboBox>(marco, QStringLiteral("cmbAlmacen"));
    (new QHBoxLayout(marco))->addWidget(cmbAlmacen);
    chkTodos = control<QCheckBox>(this, QStringLiteral("chkTodos"));
    chkTodos->setText(QStringLiteral("Todos"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Código"), QStringLiteral("Descripción"),
                            QStringLiteral("Cantidad"), QStringLiteral("Precio"), QStringLiteral("Cliente")});
    cmdProcesar = boton_nombre(this, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* principal = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(marco, 1);
    arriba->addWidget(chkTodos);
    principal->addLayout(arriba);
    principal->addWidget(Lista, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdProcesar);
    botones->addWidget(cmdSalir);
    principal->addLayout(botones);
    // ticked by the user or by the program alike
    connect(chkTodos, &QCheckBox::toggled, this, [this](bool marcado) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i) Lista->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmRegInv::procesar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    cmbAlmacen->setCurrentIndex(0);
    if (empresa().empresa_almacen != 0) {
        const int i = cmbAlmacen->findText(buscar_descripcion_almacen(empresa().empresa_almacen));
        if (i >= 0) cmbAlmacen->setCurrentIndex(i);
    }
    cargar_renglones_sin_inventario();
}

void FrmRegInv::cargar_renglones_sin_inventario() {
    Lista->clear();
    const Traspaso& t = traspaso();
    try {
        for (const RenglonSinInventario& r : renglones_sin_inventario(t.tipo_doc_seleccionado, t.fecha_reporte_hasta)) {
            auto* item = new QTreeWidgetItem(Lista, {r.tipo_doc, r.numero, r.codart, r.desc_art, numero_editable(r.cantidad),
                                                      numero_editable(r.precio), r.cliente});
            item->setCheckState(0, r.directo ? Qt::Checked : Qt::Unchecked);
        }
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmRegInv::procesar() {
    if (cmbAlmacen->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe especificar un almacén"));
    std::vector<RenglonSinInventario> marcados;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = Lista->topLevelItem(i);
        if (it->checkState(0) != Qt::Checked) continue;
        RenglonSinInventario r;
        r.tipo_doc = it->text(0);
        r.numero = it->text(1);
        r.cliente = it->text(6);
        marcados.push_back(r);
    }
    if (marcados.empty()) return mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un documento"));
    if (!preguntar(QStringLiteral("¿Confirma registrar los movimientos seleccionados en inventario?"))) return;
    try {
        registrar_inventario_dia(marcados, cmbAlmacen->currentData().toInt(), traspaso().fecha_reporte_hasta);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso Completado"));
    cargar_renglones_sin_inventario();
}

}  // namespace morvel
