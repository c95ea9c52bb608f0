#include "production/quoting/frm_recalculo.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/ui/estilo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace morvel {

FrmRecalculo::FrmRecalculo(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmRecalculo"));
    setWindowTitle(QStringLiteral("ReCálculo"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    txtNivel = new QLineEdit(marco);
    txtNivel->setObjectName(QStringLiteral("txtNivel"));
    txtDescripcion = new QPlainTextEdit(marco);
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    txtId = new QLineEdit(QStringLiteral("0"), marco);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->hide();
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Nivel:"), marco), 0, 0);
    g->addWidget(txtNivel, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Descripción"), marco), 1, 0);
    g->addWidget(txtDescripcion, 1, 1);
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Nivel"), QStringLiteral("Descripción"), QStringLiteral("ID")});
    Lista->setColumnHidden(2, true);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(marco);
    v->addLayout(b);
    v->addWidget(Lista, 1);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { elegir(); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmRecalculo::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    cargar_niveles();
    aplicar_estilo_formulario(this);
}

void FrmRecalculo::limpiar() {
    txtId->setText(QStringLiteral("0"));
    txtDescripcion->clear();
    txtNivel->clear();
}

void FrmRecalculo::cargar_niveles() {
    Lista->clear();
    new QTreeWidgetItem(Lista, QStringList{QStringLiteral("(Nuevo)")});
    try {
        for (const NivelRecalculo& n : trae_recalculo(conexion(), 0))
            new QTreeWidgetItem(Lista, QStringList{QString::number(n.rec_nivel), n.rec_desc, QString::number(n.rec_id)});
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, e.mensaje());
    }
}

void FrmRecalculo::elegir() {
    limpiar();
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it || it->text(0) == QLatin1String("(Nuevo)")) return;
    txtNivel->setText(it->text(0));
    txtDescripcion->setPlainText(it->text(1));
    txtId->setText(it->text(2));
    txtNivel->setFocus();
}

void FrmRecalculo::guardar() {
    bool ok = false;
    const double nivel = txtNivel->text().trimmed().toDouble(&ok);
    // The level is a whole number of the column's range.
    if (!ok || nivel != static_cast<double>(static_cast<long long>(nivel)) || nivel < -99999 || nivel > 99999) {
        mostrar_informacion(QStringLiteral("El nivel debe ser númerico"));
        return;
    }
    const QString descripcion = txtDescripcion->toPlainText();
    if (descripcion.trimmed().isEmpty()) {
        mostrar_informacion(QStringLiteral("Debe especificar una descripción"));
        return;
    }
    if (descripcion.size() > 100) {
        mostrar_informacion(QStringLiteral("La descripción no puede exceder 100 caracteres"));
        return;
    }
    try {
        crear_recalculo(conexion(), txtId->text().toInt(), descripcion, static_cast<int>(nivel));
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, e.mensaje());
        return;
    }
    limpiar();
    cargar_niveles();
}

}  // namespace morvel
