#include "printing/frm_vista_previa.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace morvel {

namespace {

// The description of the error a cancelled printer dialog raises.
const QString kCancelado = QStringLiteral("Se seleccionó Cancelar.");

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda = {}) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    if (!ayuda.isEmpty()) b->setToolTip(ayuda);
    return b;
}

// A button of the preview's bar: a picture and its tool tip.
QPushButton* boton_imagen(QWidget* padre, const char* nombre, const QIcon& imagen, const QString& ayuda) {
    QPushButton* b = boton(padre, nombre, QString(), ayuda);
    b->setIcon(imagen);
    return b;
}

}  // namespace

void fijar_pie_vista_previa(Hoja& hoja) {
    const short m = empresa().pie_con_fecha_usuario;
    if (m == -1)
        hoja.impresion().pie = pie_paginas_hoja(true);
    else if (m == 0)
        hoja.impresion().pie = pie_paginas_hoja(false);
}

// ------------------------------------------------------------------ FrmVistaPrevia

FrmVistaPrevia::FrmVistaPrevia(QWidget* parent) : QDialog(parent), impresora_(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("FrmVistaPrevia"));
    setWindowTitle(QStringLiteral("Vista Previa"));
    setProperty("Tag", QStringLiteral("Reportes"));
    resize(900, 700);

    auto* barra = new QHBoxLayout;
    const QStyle* e = style();
    cmdPrimer = boton_imagen(this, "cmdPrimer", e->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Primera Pagina"));
    cmdAnt = boton_imagen(this, "cmdAnt", e->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Pagina Anterior"));
    cmdSig = boton_imagen(this, "cmdSig", e->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Pagina Siguiente"));
    cmdUltimo = boton_imagen(this, "cmdUltimo", e->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Ultima Pagina"));
    cmdMargenes = boton_imagen(this, "cmdMargenes", e->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Ajusta los Margenes"));
    cmdSetup = boton_imagen(this, "cmdSetup", e->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Imprimir Avanzado"));
    cmdImprimir = boton_imagen(this, "cmdImprimir",
                               QIcon::fromTheme(QStringLiteral("document-print"), e->standardIcon(QStyle::SP_DialogApplyButton)),
                               QStringLiteral("Imprimir Reporte"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {cmdPrimer, cmdAnt, cmdSig, cmdUltimo, cmdMargenes, cmdSetup, cmdImprimir}) barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(cmdSalir);

    fpVistaPrevia = new QPrintPreviewWidget(&impresora_, this);
    fpVistaPrevia->setObjectName(QStringLiteral("fpVistaPrevia"));
    fpVistaPrevia->setViewMode(QPrintPreviewWidget::SinglePageView);
    fpVistaPrevia->setZoomMode(QPrintPreviewWidget::FitInView);
    // the pages shown are counted as they are drawn: stepping through them does not lay the sheet
    // out again
    connect(fpVistaPrevia, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* pr) {
        Hoja* h = hoja_impresion();
        if (!h) return;
        int total = 0;
        ImpresionHoja(*h).imprimir(pr, {}, 1, &total);
        hoja_dibujada_ = h;
        paginas_dibujadas_ = total;
    });

    auto* l = new QVBoxLayout(this);
    l->addLayout(barra);
    l->addWidget(fpVistaPrevia, 1);

    connect(cmdPrimer, &QPushButton::clicked, this, &FrmVistaPrevia::primera_pagina);
    connect(cmdAnt, &QPushButton::clicked, this, &FrmVistaPrevia::pagina_anterior);
    connect(cmdSig, &QPushButton::clicked, this, &FrmVistaPrevia::pagina_siguiente);
    connect(cmdUltimo, &QPushButton::clicked, this, &FrmVistaPrevia::ultima_pagina);
    connect(cmdMargenes, &QPushButton::clicked, this, &FrmVistaPrevia::ajustar_margenes);
    connect(cmdSetup, &QPushButton::clicked, this, &FrmVistaPrevia::imprimir_avanzado);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmVistaPrevia::imprimir_reporte);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    cargar();
    activar();
}

void FrmVistaPrevia::cargar() {
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
}

int FrmVistaPrevia::paginas() const {
    const Hoja* h = hoja_impresion();
    if (!h) return 0;
    return h == hoja_dibujada_ ? paginas_dibujadas_ : ImpresionHoja(*h).paginas();
}

void FrmVistaPrevia::activar() {
    Hoja* h = hoja_impresion();
    if (!h) return;
    fijar_pie_vista_previa(*h);
    impresora_.setPageLayout(ImpresionHoja(*h).diseno());
    hoja_dibujada_ = nullptr;
    fpVistaPrevia->updatePreview();
    pagina_ = qBound(1, pagina_, qMax(1, paginas()));
    mostrar_pagina();
}

void FrmVistaPrevia::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Without a prepared sheet there is nothing to show: the preview closes at once.
    if (!hoja_impresion()) QTimer::singleShot(0, this, &QDialog::reject);
}

void FrmVistaPrevia::mostrar_pagina() { fpVistaPrevia->setCurrentPage(pagina_); }

void FrmVistaPrevia::primera_pagina() {
    pagina_ = 1;
    mostrar_pagina();
    cmdSig->setEnabled(true);
    cmdAnt->setEnabled(false);
}

void FrmVistaPrevia::pagina_anterior() {
    if (pagina_ > 1) {
        pagina_ = qMax(1, pagina_ - paginas_a_la_vez());
        mostrar_pagina();
        cmdSig->setEnabled(true);
    }
    if (pagina_ == 1) cmdAnt->setEnabled(false);
}

void FrmVistaPrevia::pagina_siguiente() {
    const int n = paginas();
    if (pagina_ < n) {
        pagina_ = qMin(n, pagina_ + paginas_a_la_vez());
        mostrar_pagina();
        cmdAnt->setEnabled(true);
    }
    if (pagina_ >= n - paginas_a_la_vez() + 1) cmdSig->setEnabled(false);
}

void FrmVistaPrevia::ultima_pagina() {
    pagina_ = qMax(1, paginas());
    mostrar_pagina();
    cmdSig->setEnabled(false);
    cmdAnt->setEnabled(true);
}

void FrmVistaPrevia::ajustar_margenes() {
    frmMargenes m(this);
    ui().ejecutar_modal(m);
    m.done(QDialog::Rejected);  // a scripted or closed dialog stores its boxes all the same
    if (Hoja* h = hoja_impresion()) aplicar_margenes_hoja(*h);
    cargar();
    activar();
}

void FrmVistaPrevia::imprimir_avanzado() {
    frmImprimir f(pagina_, this);
    ui().ejecutar_modal(f);
    activar();
}

void FrmVistaPrevia::imprimir_reporte() {
    QPrinter& pr = impresora_actual();
    if (!ui().elegir_impresora(pr)) {
        mostrar_advertencia(QString(), kCancelado);
        return;
    }
    const int copias = qMax(1, pr.copyCount());
    if (!imprimir_hoja_vista_previa(-1, 0, 0, QStringLiteral("1"), QStringLiteral("1"), short(copias))) {
        mostrar_advertencia(QString(), QStringLiteral("No se pudo imprimir el reporte"));
        return;
    }
    accept();
}

// ------------------------------------------------------------------ frmMargenes

frmMargenes::frmMargenes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMargenes"));
    setWindowTitle(QStringLiteral("Márgenes"));
    auto* marco = new QGroupBox(QStringLiteral("Página Márgenes"), this);
    auto* g = new QGridLayout(marco);
    const QString etiquetas[4] = {QStringLiteral("Left:"), QStringLiteral("Right:"), QStringLiteral("Top:"), QStringLiteral("Bottom:")};
    const MargenesImpresion& m = margenes_impresion();
    const long valores[4] = {m.izquierdo, m.derecho, m.superior, m.inferior};
    for (int i = 0; i < 4; ++i) {
        pagemargin[i] = new QLineEdit(QString::number(valores[i]), marco);
        pagemargin[i]->setObjectName(QStringLiteral("pagemargin_%1").arg(i));
        g->addWidget(new QLabel(etiquetas[i], marco), i, 0);
        g->addWidget(pagemargin[i], i, 1);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(marco);
    aplicar_estilo_formulario(this);
}

void frmMargenes::done(int r) {
    MargenesImpresion& m = margenes_impresion();
    long* destino[4] = {&m.izquierdo, &m.derecho, &m.superior, &m.inferior};
    for (int i = 0; i < 4; ++i) {
        QString t = pagemargin[i]->text().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = QLocale::c().toDouble(t, &ok);
        if (ok) *destino[i] = long(redondear(v, 0));
    }
    QDialog::done(r);
}

// ------------------------------------------------------------------ frmImprimir

frmImprimir::frmImprimir(int pagina_actual, QWidget* parent) : QDialog(parent), pagina_actual_(pagina_actual) {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("Imprimir"));
    setProperty("Tag", QStringLiteral("Reportes"));
    auto* marco = new QGroupBox(QStringLiteral("Page Range"), this);
    auto* g = new QGridLayout(marco);
    const QString textos[4] = {QStringLiteral("Todos"), QStringLiteral("Rango"), QStringLiteral("Página Actual"), QStringLiteral("Páginas")};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(textos[i], marco);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        g->addWidget(Option1[i], i, 0, 1, 3);
    }
    Option1[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        Text1[i] = new QLineEdit(QStringLiteral("1"), marco);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    }
    g->addWidget(Text1[0], 4, 0);
    g->addWidget(new QLabel(QStringLiteral("to"), marco), 4, 1);
    g->addWidget(Text1[1], 4, 2);
    cmdImprimir = boton(this, "cmdImprimir", QStringLiteral("Imprimir"));
    Command1 = boton(this, "Command1", QStringLiteral("Setup"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdImprimir);
    botones->addWidget(Command1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addLayout(botones);
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    // "Setup" has no action.
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        QPrinter& pr = impresora_actual();
        if (!ui().elegir_impresora(pr)) {
            mostrar_advertencia(QString(), kCancelado);
            return;
        }
        if (PrintSpread(qMax(1, pr.copyCount()))) close();
    });
}

bool frmImprimir::PrintSpread(int copias) {
    Hoja* h = hoja_impresion();
    if (!h) return false;
    h->impresion().nombre_trabajo = QStringLiteral("Morvel");
    RangoImpresion r;
    if (Option1[1]->isChecked()) {
        r.tipo = RangoImpresion::Tipo::Seleccion;
    } else if (Option1[2]->isChecked()) {
        r.tipo = RangoImpresion::Tipo::Paginas;
        r.desde = r.hasta = pagina_actual_;
    } else if (Option1[3]->isChecked()) {
        bool ok1 = false, ok2 = false;
        r.tipo = RangoImpresion::Tipo::Paginas;
        r.desde = Text1[0]->text().trimmed().toInt(&ok1);
        r.hasta = Text1[1]->text().trimmed().toInt(&ok2);
        if (!ok1 || !ok2) {
            mostrar_advertencia(QString(), texto_tipos_no_coinciden());
            return false;
        }
    }
    // The advanced print never carries the date and the user.
    if (empresa().pie_con_fecha_usuario == -1) h->impresion().pie = pie_paginas_hoja(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPrinter& pr = impresora_actual();
    pr.setDocName(h->impresion().nombre_trabajo);
    const bool ok = imprimir_copias_hoja(*h, pr, r, copias);
    QApplication::restoreOverrideCursor();
    if (!ok) mostrar_advertencia(QString(), QStringLiteral("No se pudo imprimir el reporte"));
    return ok;
}

}  // namespace morvel
