#include "sales/frm_sub_art.h"

#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

QString texto_existencia_faltante(double existencia)
{
    return formatear_numero(redondear(existencia, 2), QStringLiteral("0.##"));
}

FrmSubArt::FrmSubArt(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmSubArt"));
    setWindowTitle(QStringLiteral("Sub Articulos Existencia"));
    Label1 = new QLabel(
        QStringLiteral("Los Productos Generarán un descuadre en los inventarios, seleccione una de las opciones"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Combo"), QStringLiteral("Articulo"), QStringLiteral("Existencia")});
    cmdActualizar = new QPushButton(QStringLiteral("Autorizar"), this);
    cmdActualizar->setObjectName(QStringLiteral("cmdActualizar"));
    cmdActualizar->setAutoDefault(false);
    cmdSalir = new QPushButton(QStringLiteral("Volver"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAutoDefault(false);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Label1);
    capa->addWidget(Lista, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdActualizar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(560, 320);

    connect(cmdActualizar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    traspaso().clave_supervisor.clear();
    aplicar_estilo_formulario(this);
}

void FrmSubArt::llenar_lista_subarticulos(const std::vector<FaltanteSubarticulo>& faltantes)
{
    Lista->clear();
    for (const FaltanteSubarticulo& f : faltantes) {
        auto* item = new QTreeWidgetItem(Lista);
        item->setText(0, f.renglon);
        item->setText(1, f.descripcion);
        item->setText(2, texto_existencia_faltante(f.existencia));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// "Autorizar" answers "Si"; "Volver", Esc and closing the window answer "".
void FrmSubArt::done(int resultado)
{
    traspaso().clave_supervisor = resultado == QDialog::Accepted ? QStringLiteral("Si") : QString();
    QDialog::done(resultado);
}

bool autorizar_faltantes_subarticulos(const std::vector<FaltanteSubarticulo>& faltantes, QWidget* padre)
{
    traspaso().clave_supervisor.clear();
    if (faltantes.empty())
        return false;
    FrmSubArt f(padre);
    f.llenar_lista_subarticulos(faltantes);
    ui().ejecutar_modal(f);
    return traspaso().clave_supervisor == QLatin1String("Si");
}

}  // namespace morvel
