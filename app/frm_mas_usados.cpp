#include "app/frm_mas_usados.h"

#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace morvel {

FrmMasUsados::FrmMasUsados(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmMasUsados"));
    setWindowTitle(QStringLiteral("Más usados"));
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setViewMode(QListView::IconMode);
    Lista->setIconSize(QSize(32, 32));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Lista);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdSalir);
    l->addLayout(b);
    resize(420, 260);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { Lista->setToolTip(it->toolTip()); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, &FrmMasUsados::abrir_entrada);
    aplicar_estilo_formulario(this);
    cargar_mas_usados();
}

void FrmMasUsados::cargar_mas_usados() {
    Lista->clear();
    const QString usuario = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Usr")).toString();
    try {
        Recordset rs;
        rs.abrir(conexion(),
                 QStringLiteral("SELECT modal, formulario, nombre FROM mas_usados WHERE sistema = ? AND id_login = ? "
                                "ORDER BY uso DESC LIMIT 8"),
                 {sistema_uso(), usuario});
        for (; !rs.eof(); rs.siguiente()) {
            const bool modal = rs.entero(QStringLiteral("modal")) == 1;
            const QString nombre = rs.texto(QStringLiteral("nombre"));
            auto* it = new QListWidgetItem(style()->standardIcon(modal ? QStyle::SP_FileDialogDetailedView
                                                                       : QStyle::SP_FileIcon),
                                           nombre.left(20), Lista);
            it->setData(Qt::UserRole, rs.texto(QStringLiteral("formulario")));
            it->setData(Qt::UserRole + 1, modal);
            it->setToolTip(nombre);
        }
    } catch (const std::exception&) {
    }
    traspaso().cantidad_marcados = Lista->count();
}

void FrmMasUsados::abrir_entrada(QListWidgetItem* item) {
    if (!item) return;
    const QString nombre = item->data(Qt::UserRole).toString();
    const bool modal = item->data(Qt::UserRole + 1).toBool();
    QWidget* f = formulario(nombre);  // nullptr for a name that is no form: nothing opens
    if (modal) {
        accept();
        if (f) mostrar_formulario_modal(f);
        return;
    }
    if (f) abrir_formulario_hijo(f, true);
    accept();
}

}  // namespace morvel
