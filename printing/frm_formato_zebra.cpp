#include "printing/frm_formato_zebra.h"

#include "core/db/conexion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "printing/etiquetas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmFormatoZebra::FrmFormatoZebra(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmFormatoZebra"));
    setWindowTitle(QStringLiteral("Formato Zebra"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Configuración Tamaño"), QStringLiteral("Formato"),
                            QStringLiteral("Activo")});
    txtID = new QLineEdit(QStringLiteral("0"), this);
    txtID->setObjectName(QStringLiteral("txtID"));
    txtConfig = new QPlainTextEdit(this);
    txtConfig->setObjectName(QStringLiteral("txtConfig"));
    txtFormato = new QPlainTextEdit(this);
    txtFormato->setObjectName(QStringLiteral("txtFormato"));
    chkFormato = new QCheckBox(QStringLiteral("Formato Activo"), this);
    chkFormato->setObjectName(QStringLiteral("chkFormato"));
    cmdAdd = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("ID;"), this), 0, 0);
    g->addWidget(txtID, 0, 1);
    g->addWidget(chkFormato, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Configuración Tamaño"), this), 1, 0);
    g->addWidget(txtConfig, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Formato"), this), 2, 0);
    g->addWidget(txtFormato, 2, 1, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAdd);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Lista, 1);
    l->addLayout(g);
    l->addLayout(botones);
    resize(620, 520);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmFormatoZebra::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    cargar_formatos_zebra();
}

void FrmFormatoZebra::mostrar_formato_zebra(int numero, int activo, const QString& configuracion, const QString& formato) {
    txtID->setText(QString::number(numero));
    chkFormato->setChecked(activo != 0);
    txtConfig->setPlainText(configuracion);
    txtFormato->setPlainText(formato);
}

void FrmFormatoZebra::cargar_formatos_zebra() {
    mostrar_formato_zebra(0, 0, QString(), QString());
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)")}));
    try {
        for (const FormatoZebra& f : listar_formatos_zebra()) {
            auto* i = new QTreeWidgetItem(
                QStringList{QString::number(f.idz), f.configz, f.formatz, QString::number(f.activoz)});
            if (f.activoz == 1)
                for (int c = 0; c < 4; ++c) {
                    QFont fuente = i->font(c);
                    fuente.setBold(true);
                    i->setFont(c, fuente);
                }
            Lista->addTopLevelItem(i);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmFormatoZebra::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    if (Lista->indexOfTopLevelItem(item) == 0)
        mostrar_formato_zebra(0, 0, QString(), QString());
    else
        mostrar_formato_zebra(item->text(0).toInt(), item->text(3).toInt(), item->text(1), item->text(2));
    txtConfig->setFocus();
}

void FrmFormatoZebra::guardar() {
    if (txtConfig->toPlainText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una configuración"));
        return;
    }
    if (txtFormato->toPlainText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un formato"));
        return;
    }
    FormatoZebra f;
    f.idz = txtID->text().toInt();
    f.configz = txtConfig->toPlainText();
    f.formatz = txtFormato->toPlainText();
    f.activoz = chkFormato->isChecked() ? 1 : 0;
    try {
        guardar_formato_zebra(f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_formatos_zebra();
}

}  // namespace morvel
