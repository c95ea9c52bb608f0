#include "core/ui/frm_clave.h"

#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmClave::FrmClave(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmClave"));
    setWindowTitle(QStringLiteral("Acceso"));
    Label1 = new QLabel(QStringLiteral("Introduzca la clave de acceso"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtClave = new QLineEdit(this);
    txtClave->setObjectName(QStringLiteral("txtClave"));
    txtClave->setEchoMode(QLineEdit::Password);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAutoDefault(false);
    CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    CmdSalir->setAutoDefault(false);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Label1);
    capa->addWidget(txtClave);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(CmdSalir);
    capa->addLayout(botones);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmClave::aceptar);
    connect(txtClave, &QLineEdit::returnPressed, this, &FrmClave::aceptar);
    connect(CmdSalir, &QPushButton::clicked, this, &FrmClave::salir);

    // Load: nothing of an earlier prompt is kept.
    traspaso().clave_supervisor.clear();
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAceptar, 2);
    asignar_imagen_boton(CmdSalir, 6);
}

void FrmClave::aceptar() {
    clave_ = txtClave->text().trimmed();
    txtClave->clear();
    accept();
}

void FrmClave::salir() {
    clave_.clear();
    txtClave->clear();
    reject();
}

QString mostrar_frm_clave(QWidget* padre) {
    FrmClave f(padre);
    f.exec();
    return f.clave();
}

}  // namespace morvel
