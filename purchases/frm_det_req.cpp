#include "purchases/frm_det_req.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "purchases/frm_requisicion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmDetReq::FrmDetReq(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmDetReq"));
    setWindowTitle(QStringLiteral("Detalles Requisición"));
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    cmbStatus = control<QComboBox>(marco, QStringLiteral("cmbStatus"));
    DTPHasta = control<CajaFecha>(marco, QStringLiteral("DTPHasta"));
    DTPHasta->setCalendarPopup(true);
    DTPHasta->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    chkTodos = control<QCheckBox>(marco, QStringLiteral("chkTodos"));
    chkTodos->setText(QStringLiteral("Seleccionar Todos"));
    cmbAnular = boton_nombre(marco, QStringLiteral("cmbAnular"), QStringLiteral("Anular Seleccionados"));
    txtcodcli = control<QLineEdit>(marco, QStringLiteral("txtcodcli"));
    txtNomcli = control<QLineEdit>(marco, QStringLiteral("txtNomcli"));
    g->addWidget(new QLabel(QStringLiteral("Solicitante:"), marco), 0, 0), g->addWidget(txtcodcli, 0, 1),
        g->addWidget(txtNomcli, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Status"), marco), 1, 0), g->addWidget(cmbStatus, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Al"), marco), 1, 2), g->addWidget(DTPHasta, 1, 3);
    g->addWidget(chkTodos, 2, 0), g->addWidget(cmbAnular, 2, 1);
    v->addWidget(marco);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Número"), QStringLiteral("Solicitante"), QStringLiteral("Nombre"),
                            QStringLiteral("Fecha"), QStringLiteral("Solicitado"), QStringLiteral("Status"),
                            QStringLiteral("Observación")});
    // the columns' widths as designed, in twips
    const int anchos[] = {2646, 2293, 7056, 2646, 3175, 3175, 5292};
    for (int c = 0; c < 7; ++c) Lista->setColumnWidth(c, anchos[c] / 15);
    v->addWidget(Lista, 1);
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i)
            Lista->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmbAnular, &QPushButton::clicked, this, &FrmDetReq::anular_seleccionados);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { abrir_requisicion(Lista->indexOfTopLevelItem(it)); });
}

void FrmDetReq::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (abierto_) return;
    abierto_ = true;
    aplicar_estilo_formulario(this);
    DTPHasta->setDate(hoy());
    cmbStatus->clear();
    cmbStatus->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT req_status FROM requisicion ORDER BY req_status"));
        for (; !rs.eof(); rs.siguiente()) cmbStatus->addItem(rs.texto(QStringLiteral("req_status")));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    cmbStatus->setCurrentIndex(0);
    registrar_auditoria(QStringLiteral("Entró al Modulo ") + windowTitle(), this);
}

bool FrmDetReq::sinMarcar() const {
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) return true;
    return false;
}

void FrmDetReq::VerReporte() {
    Lista->clear();
    const QString status = cmbStatus->currentIndex() < 1 ? QString() : cmbStatus->currentText().trimmed();
    try {
        if (tiene_permiso_accion(4) == 0) {
            mostrar_advertencia(QStringLiteral("No tiene permiso para visualizar la información"));
            return;
        }
        for (const FilaRequisicion& f : listar_requisiciones(status, DTPHasta->date())) {
            auto* it = new QTreeWidgetItem(Lista, {QString::number(f.numero), QString::number(f.trabajador), f.nombre,
                                                   f.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                                   numero_editable(f.solicitado), f.status, f.comentario});
            it->setCheckState(0, Qt::Unchecked);
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmDetReq::anular_seleccionados() {
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (tiene_permiso_accion(3) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    if (!sinMarcar()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un registro"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma anular la información?"))) return;
    std::vector<int> numeros;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) numeros.push_back(Lista->topLevelItem(i)->text(0).toInt());
    try {
        anular_requisiciones(numeros);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Requisición(es) anulada(s)"));
    VerReporte();
}

void FrmDetReq::abrir_requisicion(int fila) {
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    if (!it) return;
    traspaso().cantidad_marcados = it->text(0).toInt();
    FrmRequisicion dlg(this);
    dlg.txtComen->setText(it->text(6));
    mostrar_formulario_modal(&dlg);
}

}  // namespace morvel
