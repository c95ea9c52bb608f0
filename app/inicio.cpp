#include "app/inicio.h"

#include "app/empresas.h"
#include "core/sesion.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace morvel {

int iniciar_programa(QApplication& app, const QString& palabra)
{
    Q_UNUSED(app);
    sesion().palabra_linea_comandos = palabra;
    // Company choice (the full login window replaces this list).
    QDialog d;
    d.setObjectName(QStringLiteral("frmODBCLogon"));
    d.setWindowTitle(QStringLiteral("Morvel"));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(QStringLiteral("Empresa:"), &d));
    auto* lista = new QListWidget(&d);
    lista->setObjectName(QStringLiteral("listDNS"));
    lista->addItems(listar_empresas(palabra));
    if (lista->count() == 2)
        lista->setCurrentRow(1);
    lay->addWidget(lista);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, &d);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(botones);
    d.resize(360, 320);
    d.exec();
    return 0;
}

}  // namespace morvel
