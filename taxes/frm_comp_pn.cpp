#include "taxes/frm_comp_pn.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/traspaso_retenciones.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "taxes/comprobante_pn.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmCompPN::FrmCompPN(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmCompPN"));
    setWindowTitle(QStringLiteral("Comprobante Persona Natural"));
    ChkTodos = new QCheckBox(QStringLiteral("Año Completo"), this);
    ChkTodos->setObjectName(QStringLiteral("ChkTodos"));
    cmdImprimir = boton_nombre(this, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    disenar_comprobante_pn(*hoja_);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(ChkTodos);
    arriba->addStretch();
    arriba->addWidget(cmdImprimir);
    arriba->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fpReporte, 1);
    resize(760, 640);

    connect(ChkTodos, &QCheckBox::clicked, this, &FrmCompPN::inicializar_datos);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        preparar_impresion_hoja(*hoja_);
        mostrar_vista_previa_hoja(*hoja_, this);
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
    inicializar_datos();
}

FrmCompPN::~FrmCompPN() = default;

void FrmCompPN::inicializar_datos() {
    Traspaso& t = traspaso();
    DatosComprobantePN d;
    d.trabajador = t.trabajador_id;
    d.fecha = t.fecha_reporte_hasta.isValid() ? t.fecha_reporte_hasta : hoy();
    d.monto = traspaso_retenciones().retencion_trabajador_monto;
    d.porcentaje = traspaso_retenciones().retencion_trabajador_porcentaje;
    d.anual = ChkTodos->isChecked();
    try {
        t.fecha_reporte = llenar_comprobante_pn(conexion(), *hoja_, d);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

}  // namespace morvel
