#include "finance/frm_ant_prov.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/anticipos_lista.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "finance/anticipos_moneda.h"

#include <QCheckBox>
#include <QEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmAntProv::FrmAntProv(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAntProv"));
    setWindowTitle(QStringLiteral("Anticipos"));
    chkRel = new QCheckBox(QStringLiteral("Incluir Relación de Gastos"), this);
    chkRel->setObjectName(QStringLiteral("chkRel"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Descripción"), QStringLiteral("Caja"), QStringLiteral("Monto"),
                            QStringLiteral("Saldo")});
    auto* l = new QVBoxLayout(this);
    l->addWidget(chkRel);
    l->addWidget(Lista);
    connect(chkRel, &QCheckBox::clicked, this, &FrmAntProv::cargar);
    // a double click anywhere on the list, on a row or not
    Lista->viewport()->installEventFilter(this);
    aplicar_estilo_formulario(this);
    traspaso_pagos().presupuesto_total = 0;
    traspaso().banco_cuenta.clear();
    cargar();
}

void FrmAntProv::cargar()
{
    Lista->clear();
    const bool cliente = contexto_menu().modo_consulta != 0;
    const Traspaso& t = traspaso();
    const QString parte = cliente ? t.documento_tipo_pago + QStringLiteral(" ") + t.documento_cliente : t.documento_proveedor;
    const QString mascara = empresa().formato_numero;
    try {
        std::vector<RenglonAnticipo> renglones = listar_anticipos(cliente, parte, chkRel->isChecked());
        // The opener's listing shows another currency: the list follows it.
        if (estado_monedas().mm_id > 0)
            convertir_anticipos_moneda(conexion(), renglones, estado_monedas().mm_id);
        for (const RenglonAnticipo& r : renglones) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setText(0, r.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(1, r.descripcion);
            i->setText(2, r.caja);
            i->setText(3, formatear_numero(r.monto, mascara));
            i->setText(4, formatear_numero(r.saldo, mascara));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAntProv::elegir()
{
    if (Lista->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* i = Lista->currentItem();
    if (!i) {
        // no row selected: the read of a row that is not there
        mostrar_advertencia(QString(), texto_sin_registro_actual());
        return;
    }
    traspaso().banco_cuenta = i->text(2);
    traspaso_pagos().presupuesto_total = a_numero(i->text(3));
    accept();
}

bool FrmAntProv::eventFilter(QObject* o, QEvent* e)
{
    if (o == Lista->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        elegir();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
