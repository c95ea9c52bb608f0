#include "taxes/frm_islr2.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/comprobante_municipal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmISLR2::FrmISLR2(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmISLR2"));
    setWindowTitle(QStringLiteral("Retención Municipal"));
    chkcopiar = new QCheckBox(QStringLiteral("Copiar Formato"), this);
    chkcopiar->setObjectName(QStringLiteral("chkcopiar"));
    cmdVp = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdVp->setObjectName(QStringLiteral("cmdVp"));
    cmdExcel = new QPushButton(QStringLiteral("Excel"), this);
    cmdExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton* b : {cmdVp, cmdExcel, cmdSalir}) b->setAutoDefault(false);
    disenar_comprobante_municipal(*hoja_);
    hoja_->set_encabezados_visibles(false);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(chkcopiar);
    arriba->addStretch();
    arriba->addWidget(cmdVp);
    arriba->addWidget(cmdExcel);
    arriba->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fpReporte, 1);
    resize(800, 640);

    connect(chkcopiar, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado) return;
        copiar_formato_comprobante(*hoja_);
        fpReporte->aplicar_estructura();
    });
    connect(cmdVp, &QPushButton::clicked, this, [this] {
        MargenesImpresion& m = margenes_impresion();
        m = MargenesImpresion{};
        m.izquierdo = 100;
        m.derecho = 50;
        m.superior = 100;
        m.inferior = 100;
        preparar_impresion_hoja(*hoja_);
        mostrar_vista_previa_hoja(*hoja_, this);
    });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { exportar_reporte_formulario(this); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    aplicar_estilo_formulario(this);
    cargar();
    agregar_encabezado_empresa(this);
}

FrmISLR2::~FrmISLR2() = default;

void FrmISLR2::cargar() {
    const Traspaso& t = traspaso();
    try {
        const std::vector<LineaComprobanteMunicipal> l = lineas_comprobante_municipal(t.retencion_porcentaje, t.documento_proveedor);
        lineas_ = int(l.size());
        escribir_comprobante_municipal(*hoja_, l);
    } catch (const ErrorBD& e) {
        fpReporte->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpReporte->aplicar_estructura();
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Factura ") + t.documento_tipo +
                            QLatin1Char(' ') + t.documento_numero,
                        this);
}

}  // namespace morvel
