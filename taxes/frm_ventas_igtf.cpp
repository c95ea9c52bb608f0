#include "taxes/frm_ventas_igtf.h"

#include "core/numeros.h"
#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/igtf.h"
#include "core/traspaso_igtf.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "taxes/cargos_igtf.h"
#include "taxes/tasas_igtf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmVentasIGTF::FrmVentasIGTF(QWidget* padre) : QDialog(padre), hoja_(new Hoja) {
    setObjectName(QStringLiteral("FrmVentasIGTF"));
    setWindowTitle(QStringLiteral("Asignar IGTF a Factura"));
    hoja_->set_columnas(6);
    hoja_->set_filas(0);
    hoja_->set_protegida(true);
    hoja_->set_titulos_columnas({QStringLiteral("Id"), QStringLiteral("Descripción"), QStringLiteral("Fecha"),
                                 QStringLiteral("% IGTF"),
                                 contexto_menu().modo_consulta == -1 ? QStringLiteral("A Cobrar") : QStringLiteral("A Pagar"),
                                 QStringLiteral("Adicional")});
    const double anchos[] = {3.2, 28.3, 9.3, 5.0, 9.4};
    for (int c = 1; c <= 5; ++c) hoja_->set_ancho_columna(c, anchos[c - 1]);
    fpIgtf = new VistaHoja(*hoja_, this);
    fpIgtf->setObjectName(QStringLiteral("fpIgtf"));
    lblTotal = new QLabel(QStringLiteral("0,00"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpIgtf);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Total Documento:"), this));
    abajo->addWidget(lblTotal);
    abajo->addStretch();
    abajo->addWidget(cmdAdd);
    abajo->addWidget(cmdSalir);
    capa->addLayout(abajo);
    resize(640, 300);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmVentasIGTF::actualizar_pagos_igtf);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    lblTotal->setText(numero_editable(traspaso_igtf().documento_total_igtf));
    mostrar_pagos_igtf();
}

FrmVentasIGTF::~FrmVentasIGTF() {
    delete fpIgtf;  // the view observes the sheet: it goes first
    fpIgtf = nullptr;
    delete hoja_;
}

void FrmVentasIGTF::mostrar_pagos_igtf() {
    llenar_hoja_pagos_igtf(*hoja_, pagos_igtf());
    fpIgtf->modelo()->actualizar();
}

bool FrmVentasIGTF::actualizar_pagos_igtf() {
    if (const std::optional<QString> error = tomar_hoja_pagos_igtf(*hoja_, pagos_igtf())) {
        mostrar_advertencia(QString(), *error);
        return false;
    }
    accept();
    return true;
}

}  // namespace morvel
