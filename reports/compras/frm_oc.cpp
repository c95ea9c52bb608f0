#include "reports/compras/frm_oc.h"

#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "reports/compras/orden_compra.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kMelquin = QStringLiteral("Melquin");
const QString kCorvina = QStringLiteral("Corvina");

VarianteReporte variante_orden() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmOc");
    v.titulo = QStringLiteral("Orden de Compra");
    v.dialogo = true;
    v.dialogo_fijo = true;  // a fixed border, no minimise or maximise, in the middle of the screen
    v.teclas = false;
    v.etiqueta_empresa = false;
    v.bloquear = false;  // the user may retouch the sheet before printing it
    v.construir_al_cargar = true;
    return v;
}

QString valor_casilla(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

bool leer_casilla(const QString& aplicacion, const QString& seccion, const QString& clave, const QCheckBox* c) {
    return leer_ajuste(aplicacion, seccion, clave, valor_casilla(c)).toString() == QLatin1String("1");
}

}  // namespace

FrmOc::FrmOc(QWidget* padre) : MarcoReporte(variante_orden(), [this](MarcoReporte&, Hoja&) { llenar_orden_compra(); }, padre) {
    ChkDetalles = new QCheckBox(QStringLiteral("Solo Logo"), this);
    ChkDetalles->setObjectName(QStringLiteral("ChkDetalles"));
    chkdet = new QCheckBox(QStringLiteral("Incluir Detalles"), this);
    chkdet->setObjectName(QStringLiteral("chkdet"));
    // The buttons and the options stand in one column at the right edge; the sheet fills the rest.
    if (auto* capa = qobject_cast<QVBoxLayout*>(layout())) {
        delete capa->takeAt(capa->count() - 1);  // the frame's row of buttons (the buttons stay)
        capa->removeWidget(fpReporte);
        auto* cuerpo = new QHBoxLayout;
        cuerpo->addWidget(fpReporte, 1);
        auto* columna = new QVBoxLayout;
        for (QWidget* w : std::initializer_list<QWidget*>{cmbExcel, cmdImprimir, cmdSalir, ChkDetalles, chkdet}) columna->addWidget(w);
        columna->addStretch(1);
        cuerpo->addLayout(columna);
        capa->addLayout(cuerpo, 1);
    }
    plantilla_orden_compra(hoja());

    // The options as the user left them (shared with the invoice and voucher printouts).
    ChkDetalles->setChecked(leer_casilla(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Det"), ChkDetalles));
    if (ChkDetalles->isChecked()) cambiar_solo_logo_orden_compra(hoja(), true);
    double alto = 0;
    const QVariant guardado = leer_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Col1"), QVariant());
    if (guardado.isValid() && leer_numero_regional(guardado.toString(), alto) && alto > 0) hoja().set_alto_fila(1, alto);
    chkdet->setChecked(leer_casilla(kCorvina, QStringLiteral("Reportes"), QStringLiteral("dDoc"), chkdet));

    connect(ChkDetalles, &QCheckBox::clicked, this, &FrmOc::cambiar_solo_logo);
    connect(chkdet, &QCheckBox::clicked, this, &FrmOc::cambiar_detalles);
    // "Imprimir" keeps the height of the first row before the preview.
    disconnect(cmdImprimir, &QPushButton::clicked, this, nullptr);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmOc::imprimir_orden);
    terminar_carga();  // builds the sheet once
}

void FrmOc::llenar_orden_compra() {
    const Traspaso& t = traspaso();
    OpcionesOrdenCompra o;
    o.solo_logo = ChkDetalles->isChecked();
    o.detalles = chkdet->isChecked();
    morvel::llenar_orden_compra(hoja(), t.documento_tipo, t.documento_numero, t.documento_proveedor, o);
}

void FrmOc::cambiar_solo_logo() {
    guardar_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Det"), valor_casilla(ChkDetalles));
    cambiar_solo_logo_orden_compra(hoja(), ChkDetalles->isChecked());
    fpReporte->aplicar_estructura();
}

void FrmOc::cambiar_detalles() {
    guardar_ajuste(kCorvina, QStringLiteral("Reportes"), QStringLiteral("dDoc"), valor_casilla(chkdet));
    construir();
}

void FrmOc::imprimir_orden() {
    try {
        guardar_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Col1"), formatear_decimales(hoja().alto_fila(1), 2));
        imprimir();
    } catch (const std::exception& e) {
        ui().mensaje(TipoMensaje::Sencillo, QApplication::applicationName(), QString::fromUtf8(e.what()));
    }
}

}  // namespace morvel
