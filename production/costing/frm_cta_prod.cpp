#include "production/costing/frm_cta_prod.h"

#include "core/db/conexion.h"
#include "core/negocio/contabilidad.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "production/costing/cuentas_produccion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmCtaProd::FrmCtaProd(QWidget* padre) : QDialog(padre), principal_(traspaso().texto_pasado) {
    setObjectName(QStringLiteral("FrmCtaProd"));
    setWindowTitle(QStringLiteral("Cuentas para Cierre Mensual Producción"));
    setAttribute(Qt::WA_DeleteOnClose);
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción")});
    fraCuenta = new QGroupBox(QStringLiteral("Seleccione"), this);
    txtCta = new QLineEdit(fraCuenta);
    txtCta->setObjectName(QStringLiteral("txtCta"));
    lblcta = new QLabel(fraCuenta);
    lblcta->setObjectName(QStringLiteral("lblcta"));
    auto* h = new QHBoxLayout(fraCuenta);
    h->addWidget(txtCta);
    h->addWidget(lblcta, 1);
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdEli = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdEli->setObjectName(QStringLiteral("cmdEli"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdEli);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Lista, 1);
    v->addWidget(fraCuenta);
    v->addLayout(b);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { elegir(); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmCtaProd::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmCtaProd::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    txtCta->installEventFilter(this);
    // the user leaving the account box shows its description
    al_salir(txtCta, [this] { describir(); });
    aplicar_estilo_formulario(this);
    cargar_lista();
}

bool FrmCtaProd::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCta) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
                Traspaso& t = traspaso();
                t.busqueda_codigo.clear();
                t.busqueda_tipo = 31;
                t.busqueda_texto = txtCta->text();
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                txtCta->setText(t.busqueda_codigo);
                describir();
                cmdAdd->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmCtaProd::describir() {
    if (txtCta->text().isEmpty()) return;
    try {
        lblcta->setText(buscar_descripcion_cuenta_contable(txtCta->text()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCtaProd::cargar_lista() {
    Lista->clear();
    new QTreeWidgetItem(Lista, QStringList{QStringLiteral("(Nuevo)")});
    fraCuenta->setEnabled(false);
    txtCta->clear();
    lblcta->clear();
    try {
        for (const auto& [codigo, descripcion] : cargar_cuentas_produccion(principal_))
            new QTreeWidgetItem(Lista, QStringList{codigo, descripcion});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    traspaso().cantidad_marcados = Lista->topLevelItemCount();  // the items listed, "(Nuevo)" among them
}

void FrmCtaProd::elegir() {
    fraCuenta->setEnabled(true);
    QTreeWidgetItem* it = Lista->currentItem();
    if (it && Lista->indexOfTopLevelItem(it) > 0) {
        txtCta->setText(it->text(0));
        lblcta->setText(it->text(1));
    } else {
        txtCta->clear();
        lblcta->clear();
    }
}

bool FrmCtaProd::validar() {
    if (!fraCuenta->isEnabled()) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return false;
    }
    if (txtCta->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cuenta contable"));
        return false;
    }
    return true;
}

void FrmCtaProd::guardar() {
    if (!validar()) return;
    try {
        guardar_cuenta_produccion(principal_, txtCta->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista();
}

void FrmCtaProd::eliminar() {
    if (!validar()) return;
    try {
        eliminar_cuenta_produccion(principal_, txtCta->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista();
}

}  // namespace morvel
