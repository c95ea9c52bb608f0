#include "taxes/frm_comprobantes.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/numeracion.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("RepRet");

}  // namespace

FrmComprobanteRetencion::FrmComprobanteRetencion(bool islr, QWidget* padre)
    : QDialog(padre), islr_(islr), hoja_(std::make_unique<Hoja>()), hoja_mc_(std::make_unique<Hoja>()) {
    setObjectName(islr ? QStringLiteral("FrmIslr") : QStringLiteral("FrmRetIVa"));
    setWindowTitle(islr ? QStringLiteral("Retención ISLR") : QStringLiteral("Retención Iva"));
    // a picture button: its tool tip says what it does
    cmdEnvio = boton_nombre(this, QStringLiteral("cmdEnvio"), QString());
    cmdEnvio->setIcon(QIcon::fromTheme(QStringLiteral("mail-send"), imagen_cv(8)));
    cmdEnvio->setToolTip(QStringLiteral("Envío de Retención por correo electrónico"));
    cmdTerceros = boton_nombre(this, QStringLiteral("cmdTerceros"), QStringLiteral("Terceros"));
    chkPagar = new QCheckBox(QStringLiteral("Incluir total documentos Bs."), this);
    chkPagar->setObjectName(QStringLiteral("chkPagar"));
    cmdExcel = boton_nombre(this, QStringLiteral("cmdExcel"), QStringLiteral("Excel"));
    cmdVp = boton_nombre(this, QStringLiteral("cmdVp"), QStringLiteral("Imprimir"));
    cmdVp->setToolTip(QStringLiteral("Vista Previa"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEnvio, cmdTerceros, chkPagar}) barra->addWidget(w);
    if (islr_) {
        ChkMC = new QCheckBox(QStringLiteral("Media Carta"), this);
        ChkMC->setObjectName(QStringLiteral("ChkMC"));
        barra->addWidget(ChkMC);
        fpReporteMC = new VistaHoja(*hoja_mc_, this);
        fpReporteMC->setObjectName(QStringLiteral("fpReporteMC"));
        fpReporteMC->hide();
    }
    barra->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdExcel, cmdVp, cmdSalir}) barra->addWidget(w);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(barra);
    capa->addWidget(fpReporte, 1);
    if (fpReporteMC) capa->addWidget(fpReporteMC, 1);
    resize(1000, 680);

    connect(chkPagar, &QCheckBox::clicked, this, [this](bool marcado) {
        guardar_ajuste(kApp, kSeccion, QStringLiteral("Pagar"), marcado ? QStringLiteral("1") : QStringLiteral("0"));
        cargar_comprobante();
    });
    if (ChkMC)
        connect(ChkMC, &QCheckBox::clicked, this, [this](bool marcado) {
            guardar_ajuste(kApp, kSeccion, QStringLiteral("media"), marcado ? QStringLiteral("1") : QStringLiteral("0"));
            fpReporteMC->setVisible(marcado);
            fpReporte->setVisible(!marcado);
        });
    connect(cmdTerceros, &QPushButton::clicked, this, &FrmComprobanteRetencion::asignar_tercero);
    connect(cmdEnvio, &QPushButton::clicked, this, &FrmComprobanteRetencion::enviar_comprobante_correo);
    connect(cmdExcel, &QPushButton::clicked, this, [this] {
        if (ChkMC && ChkMC->isChecked())
            exportar_grid_excel_directorio(this, *hoja_mc_);
        else
            exportar_reporte_excel(this);
    });
    connect(cmdVp, &QPushButton::clicked, this, [this] {
        Hoja& h = ChkMC && ChkMC->isChecked() ? *hoja_mc_ : *hoja_;
        preparar_impresion_hoja(h);
        mostrar_vista_previa_hoja(h, this);
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
    proveedor_ = traspaso().documento_proveedor;
    comprobante_ = traspaso().retencion_porcentaje;
    if (!islr_) registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    const QString pagar = leer_ajuste(kApp, kSeccion, QStringLiteral("Pagar")).toString();
    if (!pagar.isEmpty()) chkPagar->setChecked(pagar == QLatin1String("1"));
    if (ChkMC) {
        const QString media = leer_ajuste(kApp, kSeccion, QStringLiteral("media")).toString();
        if (!media.isEmpty()) ChkMC->setChecked(media == QLatin1String("1"));
        fpReporteMC->setVisible(ChkMC->isChecked());
        fpReporte->setVisible(!ChkMC->isChecked());
    }
    cargar_comprobante();
    // the company's RIF and name above the sheet, kept in its corner as the window is resized
    agregar_encabezado_empresa(this);
}

FrmComprobanteRetencion::~FrmComprobanteRetencion() = default;

void FrmComprobanteRetencion::showEvent(QShowEvent* e) {
    MargenesImpresion& m = margenes_impresion();
    m.izquierdo = 100;
    m.derecho = 50;
    m.superior = 100;
    m.inferior = 100;
    QDialog::showEvent(e);
}

void FrmComprobanteRetencion::cargar_comprobante() {
    OpcionesComprobanteRetencion o;
    o.proveedor = proveedor_;
    o.comprobante = comprobante_;
    o.pagar = chkPagar->isChecked();
    o.existe_firma =
        QFile::exists(QDir(ruta_en_datos(QStringLiteral("imagen"))).filePath(archivo_firma_comprobante(empresa().empresa_rif)));
    const Traspaso& t = traspaso();
    const QString seleccion = QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Factura ") + t.documento_tipo +
                              QLatin1Char(' ') + t.documento_numero;
    try {
        if (!islr_) {
            resultado_ = llenar_comprobante_iva(conexion(), *hoja_, o);
        } else {
            registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
            resultado_ = llenar_comprobante_islr(conexion(), *hoja_, o);
            registrar_auditoria(seleccion, this);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (islr_) {
        try {
            registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
            llenar_comprobante_islr_media_carta(conexion(), *hoja_mc_, o);
            registrar_auditoria(seleccion, this);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
        fpReporteMC->aplicar_estructura();
    }
    fpReporte->aplicar_estructura();
}

void FrmComprobanteRetencion::asignar_tercero() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 3;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    const QString tercero = t.busqueda_codigo;
    if (tercero.isEmpty()) return;
    const QString pregunta = islr_ ? QStringLiteral("¿Confirma actualizar los datos del comprobante?")
                                   : QStringLiteral("¿Confirma actualizar los datos del comprobante ") + comprobante_ + QStringLiteral("?");
    if (!preguntar(pregunta)) return;
    try {
        asignar_tercero_comprobante(conexion(), islr_, comprobante_, tercero);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_comprobante();
}

void FrmComprobanteRetencion::enviar_comprobante_correo() {
    QString remitente, destinatario;
    try {
        remitente = email_vendedor();
        destinatario = email_proveedor(proveedor_);
    } catch (const ErrorBD&) {
        // an address that cannot be read goes empty
    }
    const QString pagina = leer_ajuste(kApp, kSeccion, QStringLiteral("PaginaCorreo")).toString().trimmed();
    const EnvioComprobante e =
        preparar_envio_comprobante(*hoja_, islr_, pagina, remitente, destinatario, comprobante_, resultado_.total_a_pagar);
    if (!e.error.isEmpty()) {
        mostrar_advertencia(e.error);
        return;
    }
    lanzador().abrir_documento(e.direccion);
}

}  // namespace morvel
