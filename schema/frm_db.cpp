#include "schema/frm_db.h"

#include "core/ui/interfaz.h"
#include "schema/frm_crear_empresa.h"
#include "core/ui/estilo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace morvel {

FrmDb::FrmDb(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmDb"));
    setWindowTitle(QStringLiteral("Crear Base De Datos"));
    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("SQLite"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("MySql"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* opciones = new QVBoxLayout(Frame1);
    opciones->addWidget(Option1);
    opciones->addWidget(Option2);
    cmdAceptar = new QPushButton(QStringLiteral("Proceder"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdAalir->setObjectName(QStringLiteral("cmdAalir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdAalir);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Frame1);
    lay->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmDb::proceder);
    connect(cmdAalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

void FrmDb::proceder()
{
    FrmCrearEmpresa crear(this, this);
    ui().ejecutar_modal(crear);
    accept();
}

}  // namespace morvel
