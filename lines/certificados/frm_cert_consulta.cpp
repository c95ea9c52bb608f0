#include "lines/certificados/frm_cert_consulta.h"

#include "core/ui/estilo.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

QString& valor_consulta_certificado()
{
    static QString valor;
    return valor;
}

FrmCertConsulta::FrmCertConsulta(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCertConsulta"));
    setWindowTitle(QStringLiteral("Consulta Certificado"));
    auto* raiz = new QVBoxLayout(this);
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Nombre")});
    raiz->addWidget(Lista);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        if (!i)
            return;
        valor_consulta_certificado() = i->text(0);
        accept();
    });
    aplicar_estilo_formulario(this);
}

void FrmCertConsulta::agregar(const QString& primera, const QString& segunda)
{
    new QTreeWidgetItem(Lista, {primera, segunda});
}

}  // namespace morvel
