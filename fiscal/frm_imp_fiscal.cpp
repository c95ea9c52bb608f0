#include "fiscal/frm_imp_fiscal.h"

#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "fiscal/impresion_fiscal.h"
#include "fiscal/intercambio_fiscal.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace morvel {

FrmImpFiscal::FrmImpFiscal(QWidget* padre, bool lx) : QDialog(padre), lx_(lx) {
    setObjectName(lx ? QStringLiteral("FrmImpFiscalLX") : QStringLiteral("FrmImpFiscal"));
    setWindowTitle(QStringLiteral("Form1"));
    lblInfor = control<QLabel>(this, QStringLiteral("lblInfor"));
    lblInfor->setMinimumWidth(320);
    cmdCancelar = boton_nombre(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
    cmdCancelar->setVisible(false);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(lblInfor);
    caja->addWidget(cmdCancelar, 0, Qt::AlignRight);
    connect(cmdCancelar, &QPushButton::clicked, this, [] { cancelar_espera_fiscal(); });
    fijar_aviso_espera_fiscal([this](bool esperando) {
        cmdCancelar->setVisible(esperando);
        if (esperando) lblInfor->setText(QStringLiteral("Esperando la respuesta de la impresora fiscal"));
    });
    aplicar_estilo_formulario(this);
}

FrmImpFiscal::~FrmImpFiscal() { fijar_aviso_espera_fiscal({}); }

void FrmImpFiscal::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The action runs when the window is shown modally by its opener, as the protocol has it.
    if (!hecho_ && isModal()) QTimer::singleShot(0, this, &FrmImpFiscal::ejecutar);
}

void FrmImpFiscal::ejecutar() {
    if (hecho_) return;
    hecho_ = true;
    auto progreso = [this](const QString& texto) {
        lblInfor->setText(texto);
        QCoreApplication::processEvents();
    };
    if (lx_)
        ejecutar_impresion_fiscal_lx(progreso);
    else
        ejecutar_accion_fiscal(progreso);
    accept();
}

}  // namespace morvel
