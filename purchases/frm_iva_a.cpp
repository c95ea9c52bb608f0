#include "purchases/frm_iva_a.h"

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso_importacion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {
QString mostrar(double v) { return formatear_numero(v, empresa().formato_numero); }
}  // namespace

FrmIvaA::FrmIvaA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmIvaA"));
    setWindowTitle(QStringLiteral("Iva Adicional"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* f = new QFormLayout(marco);
    DTPFecha = control<CajaFecha>(marco, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtSubtotal = control<QLineEdit>(marco, QStringLiteral("txtSubtotal"));
    cmbIva = control<QComboBox>(marco, QStringLiteral("cmbIva"));
    cmbIva->addItems({QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    txtpIva = control<QLineEdit>(marco, QStringLiteral("txtpIva"));
    txttIva = control<QLineEdit>(marco, QStringLiteral("txttIva"));
    limitar_digitos({{txtSubtotal, QStringLiteral("Subtotal")},
                     {txtpIva, QStringLiteral("IVA(%)")},
                     {txttIva, QStringLiteral("Iva Adicional")}});
    for (QLineEdit* c : {txtSubtotal, txtpIva, txttIva}) c->setAlignment(Qt::AlignRight);
    f->addRow(DTPFecha);
    f->addRow(QStringLiteral("Subtotal:"), txtSubtotal);
    f->addRow(QStringLiteral("IVA:"), cmbIva);
    f->addRow(QStringLiteral("IVA(%):"), txtpIva);
    f->addRow(QStringLiteral("Iva Adicional:"), txttIva);
    v->addWidget(marco);
    auto* b = new QHBoxLayout;
    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    b->addStretch();
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    v->addLayout(b);
    aplicar_estilo_formulario(this);
    cmbIva->setCurrentIndex(0);
    const TraspasoImportacion& t = traspaso_importacion();
    porcentaje_inicial_ = t.porcentaje_iva_adicional;
    monto_inicial_ = t.iva_adicional_monto;
    txtpIva->setText(mostrar(porcentaje_inicial_));
    txttIva->setText(mostrar(monto_inicial_));
    // every choice of a letter computes, the letter already shown included (not the program's own)
    connect(cmbIva, &QComboBox::activated, this, &FrmIvaA::calcular_iva_adicional);
    connect(cmdGuardar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmIvaA::salir);
}

void FrmIvaA::calcular_iva_adicional() {
    double subtotal = 0;
    if (!leer_numero_regional(txtSubtotal->text().trimmed(), subtotal)) return;
    TraspasoImportacion& t = traspaso_importacion();
    const QString letra = cmbIva->currentText().trimmed();
    t.porcentaje_iva_adicional = letra.isEmpty() ? 0 : porcentaje_iva_vigente(letra, DTPFecha->date());
    t.iva_adicional_monto = subtotal * t.porcentaje_iva_adicional / 100;
    txtpIva->setText(mostrar(t.porcentaje_iva_adicional));
    txttIva->setText(mostrar(t.iva_adicional_monto));
}

void FrmIvaA::salir() {
    TraspasoImportacion& t = traspaso_importacion();
    t.porcentaje_iva_adicional = porcentaje_inicial_;
    t.iva_adicional_monto = monto_inicial_;
    reject();
}

}  // namespace morvel
