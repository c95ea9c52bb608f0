#include "app/dialogos_inicio.h"

#include "app/despacho.h"
#include "app/frm_principal.h"
#include "app/arranque.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "integration/frm_vent_ayuda.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace morvel {

namespace {

const QColor kNaranja(255, 164, 0);

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto = {}) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

void pintar(QLabel* l, const QColor& c) {
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

// The company logo (column `Foto` of `empresa`), loaded straight from its bytes.
QPixmap logo_empresa() {
    QPixmap px;
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT foto FROM empresa"));
        if (!rs.eof()) px.loadFromData(rs.campo(QStringLiteral("foto")).toByteArray());
    } catch (const std::exception&) {
    }
    return px;
}

}  // namespace

QString texto_version() {
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("Versión %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlag(Qt::FramelessWindowHint);
    lblfin = etiqueta(this, "lblfin", QStringLiteral("BIENVENIDOS"));
    lblNombre = etiqueta(this, "lblNombre", QStringLiteral("Autorizo a"));
    lblVersion = etiqueta(this, "lblVersion");
    lblProducto = etiqueta(this, "lblProducto");
    Image1 = etiqueta(this, "Image1");
    lblActualizando = etiqueta(this, "lblActualizando", QStringLiteral("Actualizando...."));
    lblproceso = etiqueta(this, "lblproceso");
    lblproceso->setWordWrap(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblfin);
    auto* medio = new QHBoxLayout;
    medio->addWidget(Image1);
    auto* textos = new QVBoxLayout;
    textos->addWidget(lblProducto);
    textos->addWidget(lblVersion);
    textos->addWidget(lblActualizando);
    textos->addWidget(lblproceso);
    medio->addLayout(textos, 1);
    l->addLayout(medio);
    l->addWidget(lblNombre);
    resize(480, 260);
    // The customs charges of a purchase being edited belong to the company left behind.
    traspaso().gastos_importacion.assign(1, GastoImportacion{});
}

void frmSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!hecho_) QTimer::singleShot(0, this, &frmSplash::ejecutar);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // A key press closes the splash; the work still runs to its end.
    e->accept();
    hide();
}

void frmSplash::ejecutar() {
    if (hecho_) return;
    hecho_ = true;
    aplicar_estilo_formulario(this);
    pintar(lblfin, kNaranja);
    pintar(lblNombre, kNaranja);
    QApplication::processEvents();
    lblVersion->setText(texto_version());
    lblProducto->setText(QCoreApplication::applicationName());
    const QPixmap logo = logo_empresa();
    if (!logo.isNull()) Image1->setPixmap(logo.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QApplication::processEvents();
    preparada_ = preparar_empresa(conexion(), [this](const QString& texto, bool pausa) {
        lblproceso->setText(texto);
        if (pausa) QApplication::processEvents();
    });
    lblNombre->setText(QStringLiteral("Autorizo a") + QLatin1Char(' ') + empresa().empresa_razon_social);
    lblActualizando->hide();
    QApplication::processEvents();
    accept();
}

Frmimagen::Frmimagen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frmimagen"));
    setWindowTitle(QStringLiteral("Imagen"));
    pImagen = etiqueta(this, "pImagen");
    pImagen->setAlignment(Qt::AlignCenter);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pImagen);
    aplicar_estilo_formulario(this);
}

frmAcercade::frmAcercade(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAcercade"));
    setWindowTitle(QStringLiteral("Acerca de Morvel"));
    lblTitulo = etiqueta(this, "lblTitulo", QStringLiteral("Tarvelin"));
    QFont f = lblTitulo->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    lblTitulo->setFont(f);
    lblDescripcion = etiqueta(this, "lblDescripcion",
                              QStringLiteral("Lleva la facturación de ventas y compras, las conciliaciones bancarias, "
                                             "la impresión de cheques y todos los movimientos contables."));
    lblDescripcion->setWordWrap(true);
    lblContacto = etiqueta(this, "lblContacto", direccion_web_fabricante());
    lblVersion = etiqueta(this, "lblVersion", texto_version());
    cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo = new QPushButton(QStringLiteral("&Info. del sistema..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdAyuda = new QPushButton(QStringLiteral("Ventana de Ayuda"), this);
    cmdAyuda->setObjectName(QStringLiteral("cmdAyuda"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblTitulo);
    l->addWidget(lblDescripcion);
    l->addWidget(lblContacto);
    l->addWidget(lblVersion);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdOK);
    b->addWidget(cmdSysInfo);
    b->addWidget(cmdAyuda);
    l->addLayout(b);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAcercade::StartSysInfo);
    connect(cmdAyuda, &QPushButton::clicked, this, [] { abrir_consola_soporte(); });
    // Load: the audit row and the version, without the house style (its caption stays as it is).
    registrar_auditoria(QStringLiteral("Entró a ") + windowTitle(), this);
}

void frmAcercade::StartSysInfo() {
    const QString programa =
        leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Sistema"), QStringLiteral("InfoSistema")).toString();
    if (!programa.isEmpty() && QFileInfo(programa).isExecutable() && lanzador().iniciar(programa, {}, false)) return;
    ui().mensaje(TipoMensaje::Sencillo, QString::fromLatin1(kTituloPrograma),
                 QStringLiteral("La información del sistema no está disponible en este momento"));
}

}  // namespace morvel
