#include "finance/frm_i_conf.h"

#include "core/negocio/bancos.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {

FrmIConf::FrmIConf(const QString& id_benef2, const QString& beneficiario2, const QString& observacion, QWidget* padre)
    : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmIConf"));
    setWindowTitle(QStringLiteral("Información "));
    txtcodBenef = control<QLineEdit>(this, QStringLiteral("txtcodBenef"));
    txtDescBenef = control<QLineEdit>(this, QStringLiteral("txtDescBenef"));
    txtconcepto = control<QLineEdit>(this, QStringLiteral("txtconcepto"));
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* r = new QGridLayout(this);
    auto* etiqueta = new QLabel(QStringLiteral("Beneficiario:"), this);
    etiqueta->setObjectName(QStringLiteral("Label8"));
    r->addWidget(etiqueta, 0, 0);
    r->addWidget(txtcodBenef, 0, 1);
    r->addWidget(txtDescBenef, 0, 2);
    r->addWidget(new QLabel(QStringLiteral("Observación:"), this), 1, 0);
    r->addWidget(txtconcepto, 1, 1, 1, 2);
    r->addWidget(cmdAceptar, 2, 1);
    r->addWidget(cmdSalir, 2, 2);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // the payee's name follows its code
    al_salir(txtcodBenef, [this] {
        bool ok = false;
        const int id = txtcodBenef->text().trimmed().toInt(&ok);
        if (ok)
            txtDescBenef->setText(nombre_beneficiario(id));
    });
    txtcodBenef->installEventFilter(this);
    aplicar_estilo_formulario(this);
    txtcodBenef->setText(id_benef2);
    txtDescBenef->setText(beneficiario2);
    txtconcepto->setText(observacion);
}

bool FrmIConf::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != txtcodBenef || evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_F4) {
        // the second beneficiary is a payee; a search closed without a choice empties the code
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_tipo = 5;
        t.busqueda_texto = txtcodBenef->text();
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        txtcodBenef->setText(t.busqueda_codigo.trimmed());
        return true;
    }
    if (tecla == Qt::Key_F5) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmBenef"));
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
