#include "printing/frm_cb.h"

#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "printing/codigo_barras.h"
#include "printing/etiquetas.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace morvel {

namespace {

constexpr double twips_por_pixel = 15;  // 96 dots per inch

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* caja(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QDateEdit* selector_fecha(QWidget* padre, const QDate& fecha) {
    auto* d = new CajaFecha(fecha, padre);
    d->setObjectName(QStringLiteral("DtpFecha"));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// A number typed in the regional form; `otro` when the box holds none.
double numero_o(const QString& texto, double otro) {
    double v = 0;
    return leer_numero_regional(texto.trimmed(), v) ? v : otro;
}

void centrar(QWidget* w) {
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}

const QString aplicacion_ajustes = QStringLiteral("Pavlond");
const QString seccion_ajustes = QStringLiteral("RegCB");

}  // namespace

// ---------------------------------------------------------------- FrmCb

FrmCb::FrmCb(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCb"));
    setWindowTitle(QStringLiteral("Código de Barra"));
    CB = new QLabel(this);
    CB->setObjectName(QStringLiteral("CB"));
    CB->setFixedSize(int(3285 / twips_por_pixel), int(1980 / twips_por_pixel));
    CB->setStyleSheet(QStringLiteral("background: white"));
    optA = new QRadioButton(QStringLiteral("Tipo A"), this);
    optA->setObjectName(QStringLiteral("optA"));
    optB = new QRadioButton(QStringLiteral("Tipo B"), this);
    optB->setObjectName(QStringLiteral("optB"));
    optB->setChecked(true);
    Altura = caja(this, "Altura", QStringLiteral("250"));
    Densidad = caja(this, "Densidad", QStringLiteral("15"));
    txtX = caja(this, "txtX", QStringLiteral("220"));
    txtY = caja(this, "txtY", QStringLiteral("320"));
    for (QLineEdit* c : {Altura, txtX, txtY})
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c));
    ImprimirTexto = new QCheckBox(QStringLiteral("Imprimir texto"), this);
    ImprimirTexto->setObjectName(QStringLiteral("ImprimirTexto"));
    ImprimirTexto->setChecked(true);
    DtpFecha = selector_fecha(this, QDate(2015, 9, 25));
    Impresora = new QComboBox(this);
    Impresora->setObjectName(QStringLiteral("Impresora"));
    txtCopias = caja(this, "txtCopias", QStringLiteral("1"));
    bImprimir = boton(this, "bImprimir", QStringLiteral("Imprimir"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));

    auto* g = new QGridLayout;
    int f = 0;
    g->addWidget(optA, f, 0);
    g->addWidget(optB, f++, 1);
    const std::pair<const char*, QLineEdit*> cajas[] = {{"Altura:", Altura}, {"Densidad:", Densidad}, {"Pos X:", txtX}, {"Pos Y:", txtY}};
    for (const auto& [texto, c] : cajas) {
        g->addWidget(new QLabel(QString::fromUtf8(texto), this), f, 0);
        g->addWidget(c, f++, 1);
    }
    g->addWidget(ImprimirTexto, f++, 0, 1, 2);
    g->addWidget(DtpFecha, f++, 0, 1, 2);
    g->addWidget(Impresora, f++, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Copias:"), this), f, 0);
    g->addWidget(txtCopias, f++, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(bImprimir);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* h = new QHBoxLayout;
    h->addWidget(CB, 0, Qt::AlignTop);
    h->addLayout(g);
    auto* l = new QVBoxLayout(this);
    l->addLayout(h);
    l->addLayout(botones);

    for (QLineEdit* c : {Altura, Densidad, txtX, txtY}) connect(c, &QLineEdit::returnPressed, this, &FrmCb::generar);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{optA, optB, ImprimirTexto})
        connect(b, &QAbstractButton::clicked, this, &FrmCb::generar);
    connect(bImprimir, &QPushButton::clicked, this, &FrmCb::imprimir);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    const std::pair<const char*, QLineEdit*> ajustes[] = {{"Al", Altura}, {"De", Densidad}, {"X", txtX}, {"Y", txtY}};
    for (const auto& [clave, c] : ajustes)
        c->setText(leer_ajuste(aplicacion_ajustes, seccion_ajustes, QLatin1String(clave), c->text()).toString());
    centrar(this);
    RellenarImpresoras();
    generar();
}

void FrmCb::RellenarImpresoras() {
    Impresora->clear();
    Impresora->addItems(QPrinterInfo::availablePrinterNames());
    // the run's current printer (the label printer last used, else the system's default)
    const int i = Impresora->findText(impresora_actual().printerName(), Qt::MatchExactly);
    if (i >= 0) Impresora->setCurrentIndex(i);
}

void FrmCb::generar() {
    const std::pair<const char*, QLineEdit*> ajustes[] = {{"Al", Altura}, {"De", Densidad}, {"X", txtX}, {"Y", txtY}};
    for (const auto& [clave, c] : ajustes) guardar_ajuste(aplicacion_ajustes, seccion_ajustes, QLatin1String(clave), c->text());
    const Traspaso& t = traspaso();
    if (t.articulo_codigo.isEmpty()) {
        ui().mensaje(TipoMensaje::Advertencia, QStringLiteral("Error"), QStringLiteral("Tienes que poner algún texto"));
        return;
    }
    imagen_ = QImage(CB->size(), QImage::Format_RGB32);
    imagen_.fill(Qt::white);
    {
        QPainter p(&imagen_);
        p.scale(1 / twips_por_pixel, 1 / twips_por_pixel);  // the preview is drawn in twips
        BarCode128().GenerarBarras(t.articulo_codigo, p, optA->isChecked() ? BarCode128::A : BarCode128::B,
                                   numero_o(txtX->text(), 0), numero_o(txtY->text(), 0), numero_o(Densidad->text(), 15),
                                   numero_o(Altura->text(), 250), ImprimirTexto->isChecked(), QStringLiteral("Arial"), 10,
                                   t.articulo_precio_etiqueta, t.articulo_precio_etiqueta2, DtpFecha->date());
    }
    CB->setPixmap(QPixmap::fromImage(imagen_));
}

void FrmCb::imprimir() {
    // the chosen printer becomes the run's current printer
    if (!Impresora->currentText().isEmpty()) impresora_actual().setPrinterName(Impresora->currentText());
    double copias = 0;
    QString error;
    if (!leer_numero_regional(txtCopias->text().trimmed(), copias)) {
        mostrar_advertencia(QString(), QStringLiteral("El número de copias no es válido"));
        return;
    }
    if (!enviar_etiqueta_codigo_barra(traspaso().articulo_codigo, Impresora->currentText(), int(copias), &error)) {
        mostrar_advertencia(QString(), error);
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, QStringLiteral("Imprimir"), QStringLiteral("Imagen enviada a la impresora"));
}

// ---------------------------------------------------------------- FrmCb2

FrmCb2::FrmCb2(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCb2"));
    setWindowTitle(QStringLiteral("Barcode Generator"));
    Text1 = caja(this, "Text1", traspaso().articulo_codigo);
    Text1->setFont(QFont(QStringLiteral("Courier New")));
    Altura = caja(this, "Altura", QStringLiteral("7,5"));
    const char* tamanos[] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i) {
        optSize[i] = new QRadioButton(QLatin1String(tamanos[i]), this);
        optSize[i]->setObjectName(QStringLiteral("optSize_%1").arg(i));
    }
    optSize[0]->setChecked(true);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(int(3780 / twips_por_pixel), int(1935 / twips_por_pixel));
    Picture1->setStyleSheet(QStringLiteral("background: white"));
    DtpFecha = selector_fecha(this, hoy());
    Label2 = new QLabel(QStringLiteral("Etiqueta"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdPrint = boton(this, "cmdPrint", QStringLiteral("Imprimir"));
    cmdExit = boton(this, "cmdExit", QStringLiteral("Salir"));

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    g->addWidget(Text1, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Altura:"), this), 1, 0);
    g->addWidget(Altura, 1, 1);
    for (int i = 0; i < 3; ++i) g->addWidget(optSize[i], 2, 1 + i);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 3, 0);
    g->addWidget(DtpFecha, 3, 1, 1, 3);
    g->addWidget(Label2, 4, 0, 1, 4);
    g->addWidget(Picture1, 5, 0, 1, 4);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdPrint);
    botones->addStretch();
    botones->addWidget(cmdExit);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(botones);

    connect(Text1, &QLineEdit::textChanged, this, &FrmCb2::redibujar);
    for (QRadioButton* o : optSize) connect(o, &QRadioButton::clicked, this, &FrmCb2::redibujar);  // the sizes draw alike
    connect(cmdPrint, &QPushButton::clicked, this, &FrmCb2::imprimir);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

void FrmCb2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!optSize[1]->isChecked()) optSize[1]->click();
}

void FrmCb2::redibujar() {
    const Traspaso& t = traspaso();
    imagen_ = QImage(Picture1->size(), QImage::Format_RGB32);
    dibujar_codigo39(Text1->text(), imagen_, t.articulo_precio_etiqueta, t.articulo_precio_etiqueta2, DtpFecha->date(),
                     numero_o(Altura->text(), 7.5));
    Picture1->setPixmap(QPixmap::fromImage(imagen_));
    if (QClipboard* c = QGuiApplication::clipboard()) {
        c->clear();
        c->setImage(imagen_);
    }
}

void FrmCb2::imprimir() {
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion != 0) return;
    if (imagen_.isNull()) redibujar();
    QPrinter& pr = impresora_actual();
    QPainter p;
    if (!p.begin(&pr)) return;  // failures here leave nothing to report
    const double puntos = pr.resolution() / 1440.0;  // device dots per twip
    p.drawImage(QRectF(25 * puntos, 50 * puntos, imagen_.width() * twips_por_pixel * puntos,
                       imagen_.height() * twips_por_pixel * puntos),
                imagen_);
    p.end();
}

// ---------------------------------------------------------------- FrmCb3

FrmCb3::FrmCb3(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmCb3"));
    setWindowTitle(QStringLiteral("Código de Barra"));
    const Traspaso& t = traspaso();
    Text1 = caja(this, "Text1", t.articulo_codigo);
    DtpFecha = selector_fecha(this, hoy());
    Label2 = new QLabel(QStringLiteral("Etiqueta"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1 = boton(this, "Command1", QStringLiteral("Imprimir"));
    cmdExit = boton(this, "cmdExit", QStringLiteral("Salir"));

    Hoja& h = *hoja_;
    h.set_columnas(2);
    h.set_filas(6);
    h.set_encabezados_visibles(false);  // a label, not a list
    h.set_ancho_columna(1, 13.25);
    h.set_ancho_columna(2, 11.75);
    // Row 1: the code as it stands, set in the barcode font "Code 128" at the label's largest size.
    h.unir(1, 1, 2, 1);
    h.set_alto_fila(1, 45);
    h.escribir_texto(1, 1, t.articulo_codigo);
    h.modificar_estilo(1, 1, [](EstiloCelda& e) {
        e.fuente = QStringLiteral("Code 128");
        e.tamano = 28;
        e.alineacion_h = AlineacionH::Centro;
    });
    h.unir(1, 2, 2, 1);
    h.escribir_texto(1, 2, t.articulo_codigo);
    h.modificar_estilo(1, 2, [](EstiloCelda& e) {
        e.fuente = QStringLiteral("MS Sans Serif");
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
    });
    const QString etiquetas[] = {QStringLiteral("Precio Justo"), QStringLiteral("IVA(12%)"), QStringLiteral("Precio Justo + IVA")};
    const double montos[] = {t.articulo_precio_etiqueta, t.articulo_precio_etiqueta2,
                             t.articulo_precio_etiqueta + t.articulo_precio_etiqueta2};
    for (int i = 0; i < 3; ++i) {
        h.escribir_texto(1, 3 + i, etiquetas[i]);
        h.escribir_numero(2, 3 + i, montos[i]);
        h.set_formato(2, 3 + i, QStringLiteral("#,##0.00"));
    }
    h.escribir_texto(1, 6, DtpFecha->date().toString(QStringLiteral("dd/MM/yyyy")));

    fpImprimir = new VistaHoja(h, this);
    fpImprimir->setObjectName(QStringLiteral("fpImprimir"));
    fpImprimir->aplicar_estructura();

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 1, 0);
    g->addWidget(DtpFecha, 1, 1);
    g->addWidget(Label2, 2, 0, 1, 2);
    g->addWidget(fpImprimir, 3, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addStretch();
    botones->addWidget(cmdExit);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(botones);
    resize(420, 380);

    connect(Command1, &QPushButton::clicked, this, &FrmCb3::imprimir);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

FrmCb3::~FrmCb3() = default;

void FrmCb3::imprimir() {
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion == 1) return;
    ConfigImpresion& c = hoja_->impresion();
    c.imprimir_borde = false;
    c.imprimir_cuadricula = false;
    c.imprimir_encabezados_filas = false;
    c.imprimir_encabezados_columnas = false;
    c.pie.clear();
    c.margen_izquierdo = 20 * 25.4 / 1440;  // twips to millimetres
    c.margen_superior = 50 * 25.4 / 1440;
    RangoImpresion r;
    r.tipo = RangoImpresion::Tipo::Paginas;
    r.desde = r.hasta = 1;
    ImpresionHoja(*hoja_).imprimir(&impresora_actual(), r);
}

}  // namespace morvel
