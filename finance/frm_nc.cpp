#include "finance/frm_nc.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/negocio/anticipos_lista.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <cmath>

namespace morvel {

namespace {

QTreeWidget* lista_notas(QWidget* padre, const char* nombre)
{
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setRootIsDecorated(false);
    l->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Aplicado A"), QStringLiteral("Fecha"),
                        QStringLiteral("Monto")});
    return l;
}

}  // namespace

FrmNc::FrmNc(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmNc"));
    setWindowTitle(QStringLiteral("Notas de Créditos"));
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    Lista = lista_notas(this, "Lista");
    Lista2 = lista_notas(this, "Lista2");
    txtTotal = new QLineEdit(QStringLiteral("0,00"), this);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    cmdAdd = new QPushButton(QStringLiteral("Procesar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* g = new QGridLayout(this);
    g->addWidget(lblCliente, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Pendientes"), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Procesadas"), this), 1, 1);
    g->addWidget(Lista, 2, 0);
    g->addWidget(Lista2, 2, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Total:"), this));
    abajo->addWidget(txtTotal);
    abajo->addStretch();
    abajo->addWidget(cmdAdd);
    abajo->addWidget(cmdSalir);
    g->addLayout(abajo, 3, 0, 1, 2);
    connect(Lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int) { calcular_total_marcado(i); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        procesar();
        cargar_notas_credito();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
    aplicar_estilo_formulario(this);
    cargar_notas_credito();
}

void FrmNc::cargar_notas_credito()
{
    const QSignalBlocker bloqueo(Lista);
    Lista->clear();
    Lista2->clear();
    txtTotal->setText(QStringLiteral("0,00"));
    const bool cliente = contexto_menu().modo_consulta == -1;
    try {
        for (const NotaCreditoAnticipo& n : notas_credito_anticipo(cliente, traspaso().documento_proveedor)) {
            auto* i = new QTreeWidgetItem(n.id_mov == 0 ? Lista : Lista2);
            if (n.id_mov == 0) {
                i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
                i->setCheckState(0, Qt::Unchecked);
            }
            i->setText(0, n.tipo_doc);
            i->setText(1, n.numero);
            i->setText(2, n.aplicado_a);
            i->setText(3, n.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(4, formatear_numero(n.total, empresa().formato_numero));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmNc::calcular_total_marcado(QTreeWidgetItem* marcada)
{
    {
        const QSignalBlocker bloqueo(Lista);
        for (int n = 0; n < Lista->topLevelItemCount(); ++n)
            if (Lista->topLevelItem(n) != marcada)
                Lista->topLevelItem(n)->setCheckState(0, Qt::Unchecked);
    }
    txtTotal->setText(QStringLiteral("0,00"));
    double total = 0;
    for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
        QTreeWidgetItem* i = Lista->topLevelItem(n);
        if (i->checkState(0) != Qt::Checked)
            continue;
        traspaso().documento_tipo = i->text(0) + QStringLiteral(" ") + i->text(1);
        total += a_numero(i->text(4));
    }
    if (total != 0)
        txtTotal->setText(formatear_numero(total, empresa().formato_numero));
}

void FrmNc::procesar()
{
    const double total = a_numero(txtTotal->text());
    if (total == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    const bool cliente = contexto_menu().modo_consulta == -1;
    const QString nombre = lblCliente->text();
    Traspaso& t = traspaso();
    ContextoMenu& m = contexto_menu();
    try {
        m.retenciones_documento.assign(2, QVariantMap{});
        m.retenciones_documento[0] = QVariantMap{
            {QStringLiteral("cuenta"), buscar_cuenta_contrapartida(cliente ? 1 : 2, QString())},
            {QStringLiteral("descripcion"), (cliente ? QStringLiteral("Anticipos de Clientes ") : QStringLiteral("Anticipos a proveedor ")) +
                                                nombre + QStringLiteral(" con Notas de Créditos")},
            {QStringLiteral("monto"), std::fabs(total)},
            {QStringLiteral("tipo_documento"), t.documento_tipo.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty)},
            {QStringLiteral("documento"), t.documento_tipo.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty)}};
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    t.documento_tipo.clear();
    t.banco_desde_asiento = cliente ? 0 : -1;
    t.pago_desde_asiento = 0;
    m.banco_movimiento = 0;
    QWidget* f = formulario_registrado(QStringLiteral("FrmIngEgr")) ? formulario(QStringLiteral("FrmIngEgr")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Ingreso/Egreso")));
        return;
    }
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtcodBenef")))
        c->setText(t.documento_proveedor);
    if (auto* c = f->findChild<QComboBox*>(QStringLiteral("cmbClasificacion")))
        c->setCurrentIndex(cliente ? 0 : 1);
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtDescBenef")))
        c->setText(nombre);
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtconcepto")))
        c->setText((cliente ? QStringLiteral("Anticipos de ") : QStringLiteral("Anticipos a ")) + nombre +
                   QStringLiteral(" con Notas de Créditos"));
    mostrar_formulario_modal(f);
}

}  // namespace morvel
