#include "printing/frm_fuentes.h"

#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "printing/etiquetas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmFuentes::FrmFuentes(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmFuentes"));
    setWindowTitle(QStringLiteral("Fuentes"));
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    txtDescripcion = new QLineEdit(this);
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Guardar información"));
    cmdDel = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdDel->setObjectName(QStringLiteral("cmdDel"));
    cmdDel->setToolTip(QStringLiteral("Elimina la información registrada"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton* b : {cmdAdd, cmdDel, cmdSalir}) b->setAutoDefault(false);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdDel);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Lista, 1);
    l->addWidget(txtDescripcion);
    l->addLayout(botones);
    resize(360, 420);

    connect(Lista, &QListWidget::itemClicked, this, &FrmFuentes::elegir);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmFuentes::guardar);
    connect(cmdDel, &QPushButton::clicked, this, &FrmFuentes::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar_fuentes();
}

void FrmFuentes::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmFuentes::cargar_fuentes() {
    txtDescripcion->setEnabled(false);
    seleccionada_ = 0;
    Lista->clear();
    auto* nuevo = new QListWidgetItem(QStringLiteral("(Nuevo)"), Lista);
    nuevo->setData(Qt::UserRole, 0);
    try {
        for (const FuenteDocumento& f : listar_fuentes()) {
            auto* i = new QListWidgetItem(imagen_cv(12), f.fue_tipo, Lista);
            i->setData(Qt::UserRole, f.fue_id);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmFuentes::elegir(QListWidgetItem* item) {
    if (!item) return;
    seleccionada_ = item->data(Qt::UserRole).toInt();
    txtDescripcion->setText(seleccionada_ == 0 && Lista->row(item) == 0 ? QString() : item->text());
    txtDescripcion->setEnabled(true);
    txtDescripcion->setFocus();
}

void FrmFuentes::guardar() {
    const QString nombre = txtDescripcion->text();
    if (nombre.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fuente"));
        return;
    }
    try {
        auditar(guardar_fuente(seleccionada_, nombre), nombre);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtDescripcion->clear();
    cargar_fuentes();
}

void FrmFuentes::auditar(const QString& accion, const QString& nombre) {
    traspaso().auditoria_accion = accion;
    registrar_auditoria(accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + nombre, this);
}

void FrmFuentes::eliminar() {
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro?"))) return;
    const QString nombre = txtDescripcion->text();
    try {
        eliminar_fuente(seleccionada_);
        auditar(QStringLiteral("Eliminó"), nombre);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtDescripcion->clear();
    cargar_fuentes();
}

}  // namespace morvel
