#include "sales/frm_rpspto.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "printing/envio_documento.h"
#include "printing/formato_usuario.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmRpspto::FrmRpspto(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmRpspto"));
    tipo_envio_ = traspaso().documento_tipo;
    numero_envio_ = traspaso().documento_numero;
    setWindowTitle(QStringLiteral("Presupuesto"));
    fpReporte = new VistaHoja(estandar_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpDescuento = new VistaHoja(descuento_, this);
    fpDescuento->setObjectName(QStringLiteral("fpDescuento"));
    fpDescuento->hide();
    const auto casilla = [&](const char* nombre, const char* texto) {
        QCheckBox* c = control<QCheckBox>(this, QString::fromUtf8(nombre));
        c->setText(QString::fromUtf8(texto));
        return c;
    };
    chkpie = casilla("chkpie", "Pie de Página");
    chkDcto = casilla("chkDcto", "Formato Dcto.");
    chkVence = casilla("chkVence", "Quitar F. Vence");
    chkTotales = casilla("chkTotales", "Solo Totales");
    Chkfirma = casilla("Chkfirma", "Incluir Firma");
    chkTotal = casilla("chkTotal", "Incluir Totales");
    chkDet = casilla("chkDet", "Incluir Detalles");
    chkCodigo = casilla("chkCodigo", "Incluir Código");
    ChkPresentacion = casilla("ChkPresentacion", "Presentación");
    chkLogo = casilla("chkLogo", "Solo Logo");
    chkDolar = casilla("chkDolar", "Total en $");
    ChkDetalles = casilla("ChkDetalles", "Detalles");
    cmdImprimir = boton_nombre(this, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
    cmbExcel = boton_nombre(this, QStringLiteral("cmbExcel"), QStringLiteral("Exportar"));
    cmdEnviar = boton_nombre(this, QStringLiteral("cmdEnviar"), QStringLiteral("Enviar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* opciones = new QGridLayout;
    QCheckBox* todas[] = {chkpie, chkDcto, chkVence, chkTotales, Chkfirma, chkTotal,
                          chkDet, chkCodigo, ChkPresentacion, chkLogo, chkDolar, ChkDetalles};
    for (int i = 0; i < 12; ++i) opciones->addWidget(todas[i], i / 4, i % 4);
    auto* botones = new QHBoxLayout;
    botones->addLayout(opciones, 1);
    for (QPushButton* b : {cmdImprimir, cmbExcel, cmdEnviar, cmdSalir}) botones->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(botones);
    v->addWidget(fpReporte, 1);
    v->addWidget(fpDescuento, 1);
    resize(900, 650);

    connect(chkpie, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkpie, QStringLiteral("pie"), false); });
    connect(chkDcto, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkDcto, QStringLiteral("dcto"), false); });
    connect(chkVence, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkVence, QStringLiteral("vence"), true); });
    connect(chkTotales, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkTotales, QStringLiteral("totales"), true); });
    connect(Chkfirma, &QCheckBox::clicked, this, [this] { opcion_pulsada(Chkfirma, QStringLiteral("Firma"), true); });
    connect(chkTotal, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkTotal, QStringLiteral("total"), true); });
    connect(chkDet, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkDet, QStringLiteral("Det"), true); });
    connect(chkCodigo, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkCodigo, QStringLiteral("Cod"), true); });
    connect(ChkPresentacion, &QCheckBox::clicked, this, [this] { opcion_pulsada(ChkPresentacion, QStringLiteral("Psto"), false); });
    connect(chkLogo, &QCheckBox::clicked, this, [this] { solo_logo(); });
    connect(chkDolar, &QCheckBox::clicked, this, [this] { opcion_pulsada(chkDolar, QString(), true); });
    connect(ChkDetalles, &QCheckBox::clicked, this, [this] { opcion_pulsada(ChkDetalles, QString(), true); });
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmRpspto::imprimir);
    connect(cmbExcel, &QPushButton::clicked, this, &FrmRpspto::exportar);
    connect(cmdEnviar, &QPushButton::clicked, this, &FrmRpspto::enviar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    preparar_marco_presupuesto(estandar_);
    preparar_marco_descuento(descuento_);
    opciones_a_casillas();
    // the first build's audit row names the caption before the house style adds the user's
    // branch to it (once: the rebuilds keep that caption)
    cargar();
    aplicar_estilo_formulario(this);
}

void FrmRpspto::opciones_a_casillas()
{
    const std::pair<QCheckBox*, bool> pares[] = {
        {chkpie, o_.pie},       {chkDcto, o_.dcto},     {chkVence, o_.vence},   {chkTotales, o_.totales},
        {Chkfirma, o_.firma},   {chkTotal, o_.total},   {chkDet, o_.det},       {chkCodigo, o_.codigo},
        {ChkPresentacion, o_.presentacion}, {chkLogo, o_.logo}, {chkDolar, o_.dolar}, {ChkDetalles, o_.detalles}};
    for (const auto& [c, v] : pares) {
        const QSignalBlocker b(c);
        c->setChecked(v);
    }
    ChkDetalles->setVisible(estado_.clinica_visible);
}

void FrmRpspto::casillas_a_opciones()
{
    o_.pie = chkpie->isChecked();
    o_.dcto = chkDcto->isChecked();
    o_.vence = chkVence->isChecked();
    o_.totales = chkTotales->isChecked();
    o_.firma = Chkfirma->isChecked();
    o_.total = chkTotal->isChecked();
    o_.det = chkDet->isChecked();
    o_.codigo = chkCodigo->isChecked();
    o_.presentacion = ChkPresentacion->isChecked();
    o_.logo = chkLogo->isChecked();
    o_.dolar = chkDolar->isChecked();
    o_.detalles = ChkDetalles->isChecked();
}

void FrmRpspto::mostrar_hoja_elegida()
{
    fpDescuento->setVisible(o_.dcto);
    fpReporte->setVisible(!o_.dcto);
}

void FrmRpspto::cargar()
{
    cargando_ = true;
    casillas_a_opciones();
    leer_opciones_presupuesto({{QStringLiteral("pie"), &o_.pie},
                               {QStringLiteral("dcto"), &o_.dcto},
                               {QStringLiteral("vence"), &o_.vence},
                               {QStringLiteral("totales"), &o_.totales}});
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    try {
        construir_hoja_presupuesto(estandar_, o_, estado_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    try {
        construir_hoja_descuento(descuento_, estandar_, o_, estado_.comentarios_hoja);
    } catch (const ErrorBD& e) {
        Q_UNUSED(e);  // the discount sheet stays as far as it was written
    }
    opciones_a_casillas();
    mostrar_hoja_elegida();
    fpReporte->aplicar_estructura();
    fpDescuento->aplicar_estructura();
    cargando_ = false;
}

void FrmRpspto::opcion_pulsada(QCheckBox* casilla, const QString& clave, bool reconstruye)
{
    if (!clave.isEmpty()) guardar_opcion_presupuesto(clave, casilla->isChecked());
    casillas_a_opciones();
    if (casilla == chkDcto || casilla == chkpie) mostrar_hoja_elegida();
    if (reconstruye && !cargando_) cargar();
}

void FrmRpspto::solo_logo()
{
    guardar_opcion_presupuesto(QStringLiteral("Logo"), chkLogo->isChecked());
    o_.logo = chkLogo->isChecked();
    limpiar_encabezado_presupuesto(estandar_);
    colocar_logo_y_encabezado(estandar_, o_.logo);
    fpReporte->aplicar_estructura();
}

namespace {
// The preview margins of the quote sheets, set whenever the form comes to the front.
void margenes_presupuesto()
{
    MargenesImpresion& m = margenes_impresion();
    m.izquierdo = 100;
    m.derecho = 0;
    m.superior = 0;
    m.inferior = 100;
}
}  // namespace

void FrmRpspto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    margenes_presupuesto();
}

bool FrmRpspto::event(QEvent* e)
{
    // also after the preview, which sets its own, has closed
    if (e->type() == QEvent::WindowActivate) margenes_presupuesto();
    return QDialog::event(e);
}

void FrmRpspto::imprimir()
{
    try {
        Traspaso& t = traspaso();
        if (existe_formato_personalizado()) {
            configurar_impresora_documento(this);
            if (t.modo_impresion != 0) return;
            const qlonglong n = t.documento_numero.trimmed().toLongLong();
            imprimir_documentos_rango(t.documento_tipo, n, n, 0);
            return;
        }
        Hoja& h = chkDcto->isChecked() ? descuento_ : estandar_;
        guardar_alto_fila1_presupuesto(h.alto_fila(1));
        preparar_impresion_hoja(h);
        mostrar_vista_previa_hoja(h, this);
    } catch (const std::exception& e) {
        ui().mensaje(TipoMensaje::Sencillo, QApplication::applicationName(), QString::fromUtf8(e.what()));
    }
}

void FrmRpspto::imprimir_default()
{
    try {
        configurar_impresora_documento(this);
        if (traspaso().modo_impresion == 1) return;
        // The sheet's print settings (no outer border, no headers), then its first page only.
        preparar_impresion_hoja(estandar_);
        if (!imprimir_hoja_vista_previa(0, 0, 0, QStringLiteral("1"), QStringLiteral("1"), 1))
            ui().mensaje(TipoMensaje::Sencillo, QApplication::applicationName(), QStringLiteral("No se pudo imprimir el documento"));
    } catch (const std::exception& e) {
        ui().mensaje(TipoMensaje::Sencillo, QApplication::applicationName(), QString::fromUtf8(e.what()));
    }
}

void FrmRpspto::exportar() { exportar_reporte_excel(this); }

void FrmRpspto::enviar() { enviar_documento_web(tipo_envio_, numero_envio_); }

}  // namespace morvel
