#include "sales/caja/frm_tipo_pago.h"

#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "sales/caja/tipos_pago.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmTipoPago::FrmTipoPago(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmTipoPago"));
    setWindowTitle(QStringLiteral("Tipo Pago"));
    auto linea = [this](const char* n) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(n));
        return t;
    };
    txtId = linea("txtId");
    txtDesc = linea("txtDesc");
    txtAumento = linea("txtAumento");
    txtDescuento = linea("txtDescuento");
    limitar_digitos({{txtAumento, QStringLiteral("% Aumento")}, {txtDescuento, QStringLiteral("% Descuento")}});
    chkEfectivo = new QCheckBox(QStringLiteral("Efectivo"), this);
    chkEfectivo->setObjectName(QStringLiteral("chkEfectivo"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Descripción"), QStringLiteral("Efectivo"), QStringLiteral("Aumento"),
                            QStringLiteral("Descuento")});
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    CmdTodos = new QPushButton(QStringLiteral("Todos"), this);
    CmdTodos->setObjectName(QStringLiteral("CmdTodos"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("ID"), txtId);
    f->addRow(QStringLiteral("Descripción"), txtDesc);
    f->addRow(QString(), chkEfectivo);
    f->addRow(QStringLiteral("% Aumento"), txtAumento);
    f->addRow(QStringLiteral("% Descuento"), txtDescuento);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(CmdTodos);
    b->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(Lista);
    l->addLayout(b);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) { elegir(it); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmTipoPago::guardar);
    connect(CmdTodos, &QPushButton::clicked, this, &FrmTipoPago::todos);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    listar_tipos_pago();
}

void FrmTipoPago::listar_tipos_pago()
{
    txtId->clear();
    txtDesc->clear();
    chkEfectivo->setChecked(false);
    txtAumento->setText(QStringLiteral("0"));
    txtDescuento->setText(QStringLiteral("0"));
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)"), QString(), QString(), QStringLiteral("0"), QStringLiteral("0")});
    try {
        for (const TipoPago& t : leer_tipos_pago(conexion(), false))
            new QTreeWidgetItem(Lista, {QString::number(t.id), t.descripcion, QString::number(t.efectivo),
                                        numero_editable(t.aumento), numero_editable(t.descuento)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmTipoPago::elegir(QTreeWidgetItem* fila)
{
    if (!fila)
        return;
    const bool nuevo = fila->text(0) == QLatin1String("(Nuevo)");
    txtId->setText(nuevo ? QStringLiteral("0") : fila->text(0));
    txtDesc->setText(fila->text(1));
    bool ok = false;
    const int efectivo = fila->text(2).toInt(&ok);
    if (ok)
        chkEfectivo->setChecked(efectivo * sesion().dialecto_verdadero == 1);
    txtAumento->setText(fila->text(3));
    txtDescuento->setText(fila->text(4));
}

void FrmTipoPago::guardar()
{
    if (txtId->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un id"));
        return;
    }
    if (txtDesc->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripcion"));
        return;
    }
    TipoPago t;
    bool ok = false;
    t.id = txtId->text().trimmed().toInt(&ok);
    if (!ok || !leer_numero_regional(txtAumento->text(), t.aumento) || !leer_numero_regional(txtDescuento->text(), t.descuento)) {
        mostrar_advertencia(texto_tipos_no_coinciden());
        return;
    }
    t.descripcion = txtDesc->text();
    t.efectivo = chkEfectivo->isChecked() ? int(sesion().dialecto_verdadero) : 0;
    try {
        guardar_tipo_pago(conexion(), t);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    listar_tipos_pago();
}

void FrmTipoPago::todos()
{
    double aumento = 0, descuento = 0;
    if (leer_numero_regional(txtAumento->text(), aumento) && leer_numero_regional(txtDescuento->text(), descuento) && aumento > 0 &&
        descuento > 0 && preguntar(QStringLiteral("¿Confirma actualizar los % de aumento y descuento?"))) {
        try {
            actualizar_porcentajes_tipos_pago(conexion(), aumento, descuento);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    listar_tipos_pago();
}

}  // namespace morvel
