#include "logistics/frm_tat.h"

#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "logistics/traspaso_transporte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmTat::FrmTat(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmTat"));
    setWindowTitle(QStringLiteral("Ajustar Tarifas"));
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    cmbTransporte = control<QComboBox>(marco, QStringLiteral("cmbTransporte"));
    cmbSeleccione = control<QComboBox>(marco, QStringLiteral("cmbSeleccione"));
    cmbSeleccione->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Tarifa"), QStringLiteral("Porcentaje")});
    txtporc = control<QLineEdit>(marco, QStringLiteral("txtporc"));
    txtporc->setText(QStringLiteral("0,00"));
    cmdProcesar = boton_nombre(marco, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
    lblProcesar = control<QLabel>(marco, QStringLiteral("lblProcesar"));
    lblProcesar->setText(QStringLiteral("Espere Procesando......"));
    lblProcesar->hide();
    g->addWidget(new QLabel(QStringLiteral("Transporte"), marco), 0, 0), g->addWidget(cmbTransporte, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("A Modificar"), marco), 0, 2), g->addWidget(cmbSeleccione, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Porcentaje"), marco), 1, 0), g->addWidget(txtporc, 1, 1);
    g->addWidget(cmdProcesar, 1, 2), g->addWidget(lblProcesar, 1, 3);
    v->addWidget(marco);
    chkTodos = control<QCheckBox>(this, QStringLiteral("chkTodos"));
    chkTodos->setText(QStringLiteral("Todos"));
    v->addWidget(chkTodos);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Destino"), QStringLiteral("Transporte"), QStringLiteral("Porcentaje"),
                            QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Tarifa"), QStringLiteral("Nueva Tarifa"),
                            QStringLiteral("ID_TAR"), QStringLiteral("Mov")});
    Lista->hideColumn(8);
    Lista->hideColumn(9);
    // widths in twips, 15 to the pixel
    const int anchos[] = {1764, 4410, 2540, 2646, 1940, 1940, 2646, 2646};
    for (int c = 0; c < 8; ++c) Lista->setColumnWidth(c, anchos[c] / 15);
    v->addWidget(Lista, 1);
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmTat::procesar);
    connect(chkTodos, &QCheckBox::toggled, this, [this](bool si) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i) Lista->topLevelItem(i)->setCheckState(0, si ? Qt::Checked : Qt::Unchecked);
    });
    aplicar_estilo_formulario(this);
    cmbSeleccione->setCurrentIndex(0);
    cargar_combo(QStringLiteral("(Todos)"), cmbTransporte, QStringLiteral("SELECT tra_id, tra_des FROM transporte ORDER BY tra_id"));
}

void FrmTat::VerReporte() {
    Lista->clear();
    filas_.clear();
    if (cmbSeleccione->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una opción"));
        cmbSeleccione->setFocus();
        return;
    }
    opcion_ = AjusteTarifa(cmbSeleccione->currentIndex());
    try {
        filas_ = listar_ajuste_tarifas(id_combo(cmbTransporte), opcion_, txtporc->text().trimmed());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    // a percentage that does not read leaves the new amount empty, and shows as typed as the new percentage
    const QString sin_numero = opcion_ == AjusteTarifa::Porcentaje ? txtporc->text() : QString();
    for (const FilaAjusteTarifa& f : filas_) {
        // the percentage and the bounds as plain regional numbers (decimal comma, no thousands)
        auto* i = new QTreeWidgetItem(Lista, {QString::number(f.id), f.destino, f.transporte, numero_editable(f.porcentaje),
                                              numero_editable(f.desde), numero_editable(f.hasta), monto_transporte(f.tarifa),
                                              f.nueva ? monto_transporte(*f.nueva) : sin_numero, QString::number(f.id_tar),
                                              f.detalle ? QStringLiteral("detalle") : QStringLiteral("solo")});
        i->setCheckState(0, Qt::Unchecked);
        i->setIcon(0, imagen_cv(1));
        i->setTextAlignment(6, Qt::AlignRight);
        i->setTextAlignment(7, Qt::AlignRight);
    }
}

void FrmTat::procesar() {
    if (!permiso_transporte(2)) return;
    if (!preguntar(QStringLiteral("¿Confirma actualizar las tarifas seleccionadas?"))) return;
    for (int i = 0; i < Lista->topLevelItemCount() && i < int(filas_.size()); ++i)
        filas_[size_t(i)].marcada = Lista->topLevelItem(i)->checkState(0) == Qt::Checked;
    lblProcesar->show();
    QApplication::processEvents();
    try {
        aplicar_ajuste_tarifas(opcion_, filas_);
    } catch (const ErrorBD& e) {
        lblProcesar->hide();
        return mostrar_advertencia(QString(), e.mensaje());
    }
    lblProcesar->hide();
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!!"));
    VerReporte();
}

}  // namespace morvel
