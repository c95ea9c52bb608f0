#include "fiscal/frm_rep_xz.h"

#include "core/ajustes_empresa.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "fiscal/frm_imp_fiscal.h"
#include "fiscal/puerto_fiscal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmRepXZ::FrmRepXZ(QWidget* padre, bool lx) : QDialog(padre), lx_(lx) {
    setObjectName(lx ? QStringLiteral("FrmRepXZLX") : QStringLiteral("FrmRepXZ"));
    setWindowTitle(QStringLiteral("Reportes X y Z"));
    cmdx = boton_nombre(this, QStringLiteral("cmdx"), QStringLiteral("Reporte X"));
    cmdZ = boton_nombre(this, QStringLiteral("cmdZ"), QStringLiteral("Reporte Z"));
    Label1 = control<QLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Solo para Impresoras Fiscales"));
    auto* caja = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(cmdx);
    fila->addWidget(cmdZ);
    caja->addLayout(fila);
    caja->addWidget(Label1);
    connect(cmdx, &QPushButton::clicked, this, &FrmRepXZ::reporte_x);
    connect(cmdZ, &QPushButton::clicked, this, &FrmRepXZ::reporte_z);
    aplicar_estilo_formulario(this);
}

void FrmRepXZ::reporte_x() { reporte(false); }
void FrmRepXZ::reporte_z() { reporte(true); }

void FrmRepXZ::reporte(bool cierre) {
    if (cierre && !preguntar(QStringLiteral("Se generará el reporte de cierre diario (Z), ¿Esta seguro que desea continuar?")))
        return;
    Traspaso& t = traspaso();
    if (!lx_) {
        t.fiscal_accion = cierre ? 3 : 2;
        FrmImpFiscal impresion(this);
        mostrar_formulario_modal(&impresion);
        return;
    }
    const int modelo = empresa().empresa_impresora_fiscal;
    if (modelo <= 3) {
        t.fiscal_estado = puerto_fiscal().SendCmd(t.fiscal_estado_impresora, t.fiscal_error_impresora,
                                                  cierre ? QStringLiteral("I0Z") : QStringLiteral("I0X"));
        if (t.fiscal_estado != 1) {
            mostrar_advertencia(QStringLiteral("Ha sucedido un error inesperado!!"));
            cerrar_puerto_fiscal();
        }
    } else if (modelo == 4) {
        // the control's answer is not looked at
        control_fiscal().reporte(cierre ? QStringLiteral("Z") : QStringLiteral("X"));
    }
}

}  // namespace morvel
