#include "finance/frm_oi_ant.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace morvel {

FrmOiAnt::FrmOiAnt(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmOiAnt"));
    setWindowTitle(QStringLiteral("Pagos Adicionales"));
    Label2 = new QLabel(QStringLiteral("Registrar Sobrantes"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    OptAn = new QRadioButton(QStringLiteral("Anticipo de Clientes"), marco);
    OptAn->setObjectName(QStringLiteral("OptAn"));
    OptOi = new QRadioButton(QStringLiteral("Otros Ingresos"), marco);
    OptOi->setObjectName(QStringLiteral("OptOi"));
    cmbCB = new QComboBox(marco);
    cmbCB->setObjectName(QStringLiteral("cmbCB"));
    txtMonto = new QLineEdit(QStringLiteral("0,00"), marco);
    txtMonto->setObjectName(QStringLiteral("txtMonto"));
    txtMonto->setReadOnly(true);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(OptAn, 0, 0);
    rejilla->addWidget(cmbCB, 0, 1);
    rejilla->addWidget(OptOi, 1, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Monto:"), marco), 2, 0);
    rejilla->addWidget(txtMonto, 2, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Label2);
    principal->addWidget(marco);
    principal->addWidget(cmdAceptar, 0, Qt::AlignRight);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmOiAnt::aceptar);

    traspaso().banco_cuenta.clear();
    traspaso_pagos().sobrante_elegido = false;
    traspaso().pago_modo = 0;
    aplicar_estilo_formulario(this);
    if (contexto_menu().modo_consulta == 0) {
        OptOi->setText(QStringLiteral("Otros Egresos"));
        OptAn->setText(QStringLiteral("Anticipo de Proveedor"));
    }
    cmbCB->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias WHERE caja = ? ORDER BY descripcion"),
                 {sesion().dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente())
            cmbCB->addItem(rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbCB->setCurrentIndex(0);
}

void FrmOiAnt::aceptar()
{
    if (!OptAn->isChecked() && !OptOi->isChecked()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una opción"));
        return;
    }
    if (OptAn->isChecked() && cmbCB->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una caja para continuar"));
        return;
    }
    const QString opcion = OptAn->isChecked() ? OptAn->text() : OptOi->text();
    if (!preguntar(QStringLiteral("¿Confirma registar el movimiento como ") + opcion + QStringLiteral("?")))
        return;
    traspaso().banco_cuenta = OptAn->isChecked() ? cmbCB->currentData().toString() : QString();
    traspaso_pagos().sobrante_elegido = true;
    accept();
}

bool elegir_sobrante(double sobrante)
{
    traspaso().banco_cuenta.clear();
    traspaso_pagos().sobrante_elegido = false;
    QWidget* f = formulario_registrado(QStringLiteral("FrmOiAnt")) ? formulario(QStringLiteral("FrmOiAnt")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Pagos Adicionales")));
        return false;
    }
    if (auto* m = f->findChild<QLineEdit*>(QStringLiteral("txtMonto")))
        m->setText(formatear_numero(sobrante, empresa().formato_numero));
    mostrar_formulario_modal(f);
    if (!traspaso_pagos().sobrante_elegido)
        traspaso().banco_cuenta.clear();
    return traspaso_pagos().sobrante_elegido;
}

}  // namespace morvel
