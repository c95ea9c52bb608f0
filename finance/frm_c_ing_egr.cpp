#include "finance/frm_c_ing_egr.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "finance/hoja_comprobante.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

VarianteReporte variante_comprobante()
{
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmCIngEgr");
    v.titulo = QStringLiteral("Comprobantes");
    v.dialogo = true;
    v.etiqueta_empresa = false;
    v.construir_al_cargar = true;
    return v;
}

const QString kSeccionReportes = QStringLiteral("Reportes");

}  // namespace

FrmCIngEgr::FrmCIngEgr(QWidget* padre)
    : MarcoReporte(
          variante_comprobante(),
          [this](MarcoReporte&, Hoja& h) {
              OpcionesComprobante o;
              o.detalles = chkDet->isChecked();
              o.datos_cliente = ChkDetalles->isChecked();
              o.observacion = chkObs->isChecked();
              const ComprobanteHoja r = armar_comprobante_banco(h, clase_, id_mov_, o);
              traspaso().documento_tipo_pago = r.tipo_cliente;
              traspaso().documento_cliente = r.cliente;
          },
          padre),
      clase_(traspaso().busqueda_tipo == 1 ? 1 : 2),
      id_mov_(static_cast<int>(contexto_menu().banco_movimiento))
{
    setAttribute(Qt::WA_DeleteOnClose);
    chkDet = control<QCheckBox>(this, QStringLiteral("chkDet"));
    chkDet->setText(QStringLiteral("Incluir Detalles"));
    ChkDetalles = control<QCheckBox>(this, QStringLiteral("ChkDetalles"));
    ChkDetalles->setText(QStringLiteral("Detalles del Cliente"));
    chkObs = control<QCheckBox>(this, QStringLiteral("chkObs"));
    chkObs->setText(QStringLiteral("Incluir Observación"));
    auto* fila = new QHBoxLayout;
    fila->addWidget(chkDet);
    fila->addWidget(ChkDetalles);
    fila->addWidget(chkObs);
    fila->addStretch();
    if (auto* capa = qobject_cast<QVBoxLayout*>(layout()))
        capa->insertLayout(0, fila);
    chkDet->setChecked(leer_ajuste(QStringLiteral("Corvina"), kSeccionReportes, QStringLiteral("dDoc")).toString() == QLatin1String("1"));
    ChkDetalles->setChecked(leer_ajuste(QStringLiteral("Corvina"), kSeccionReportes, QStringLiteral("dCli")).toString() ==
                            QLatin1String("1"));
    connect(chkDet, &QCheckBox::clicked, this, [this](bool marcada) {
        guardar_ajuste(QStringLiteral("Corvina"), kSeccionReportes, QStringLiteral("dDoc"), marcada ? "1" : "0");
        construir();
    });
    connect(ChkDetalles, &QCheckBox::clicked, this, [this](bool marcada) {
        guardar_ajuste(QStringLiteral("Corvina"), kSeccionReportes, QStringLiteral("dCli"), marcada ? "1" : "0");
        construir();
    });
    // the voucher is printed through the preview, with page numbers alone in its footer; it has
    // no export
    cmbExcel->hide();
    disconnect(cmdImprimir, &QPushButton::clicked, nullptr, nullptr);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        AjustesEmpresa& e = empresa();
        const short antes = e.pie_con_fecha_usuario;
        e.pie_con_fecha_usuario = 0;
        try {
            imprimir();
        } catch (const std::exception& error) {
            mostrar_advertencia(QString(), QString::fromUtf8(error.what()));
        }
        e.pie_con_fecha_usuario = antes;
    });
    connect(chkObs, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada && pedir_clave_supervisor().isEmpty()) {
            chkObs->setChecked(false);
        }
        construir();
    });
    terminar_carga();
}

}  // namespace morvel
