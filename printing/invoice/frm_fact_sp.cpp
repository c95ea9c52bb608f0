#include "printing/invoice/frm_fact_sp.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "printing/envio_documento.h"
#include "printing/formato_usuario.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

const QString kMelquin = QStringLiteral("Melquin");

// The system's 3D-light colour of the signature block.
const QColor kLuz3D(227, 227, 227);

QString valor_casilla(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// A plain message box (no icon, the application's title, an OK button).
void mensaje_sencillo(const QString& texto) { ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), texto); }

}  // namespace

void aplicar_opciones_factura_estandar(Hoja& h, bool con_empresa, bool logo, bool detalles, bool& firmas) {
    for (int f = 1; f <= 5; ++f) {
        if (const Rango* u = h.union_en(1, f); u && u->columna1 == 1 && u->fila1 == f) h.separar(1, f);
        for (int c = 1; c <= 6; ++c) {
            if (const Rango* u = h.union_en(c, f); u && u->columna1 == c && u->fila1 == f) h.separar(c, f);
            h.borrar(c, f);
            EstiloCelda e;
            e.fuente = QStringLiteral("Arial");
            e.tamano = 9;
            h.set_estilo(c, f, e);
        }
    }
    if (con_empresa)
        preparar_encabezado_reporte(h, empresa().empresa_telefonos.toUpper(), 5, false, 1, 1, 2, 3, true, 2);
    if (logo) colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 6, 2, 2, 4);
    if (detalles) {
        if (firmas) return;
        firmas = true;
        agregar_fila_hoja(h);
        const int s = h.filas();
        const char* textos[] = {"REALIZADO POR", "REVISADO POR", "APROBADO POR", "CONTABILIZADO"};
        for (int i = 0; i < 4; ++i) {
            escribir_celda_texto(h, 1 + 2 * i, s, QString::fromUtf8(textos[i]), false, 10, true, false, false, false);
            h.unir(1 + 2 * i, s, 2, 1);
        }
        agregar_fila_hoja(h);
        agregar_fila_hoja(h);
        for (int i = 0; i < 4; ++i) h.unir(1 + 2 * i, s + 1, 2, 2);
        escribir_celda_texto(h, 1, s + 2, QStringLiteral("."), false, 10, true, false, false, false);
        h.set_bordes(Rango{1, s, 8, s + 2}, EstiloBorde::Fino, true, kLuz3D);
    } else if (firmas) {
        firmas = false;
        h.set_filas(std::max(0, h.filas() - 3));
    }
}

FrmFactSp::FrmFactSp(QWidget* parent) : QDialog(parent), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmFactSp"));
    setWindowTitle(QStringLiteral("Factura"));
    resize(1000, 640);
    fpHoja = new VistaHoja(*hoja_, this);
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    cmdEnviar->setObjectName(QStringLiteral("cmdEnviar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    chkEmpresa = new QCheckBox(QStringLiteral("Datos Empresa"), this);
    chkEmpresa->setObjectName(QStringLiteral("chkEmpresa"));
    chkLogo = new QCheckBox(QStringLiteral("Solo Logo"), this);
    chkLogo->setObjectName(QStringLiteral("chkLogo"));
    ChkDetalles = new QCheckBox(QStringLiteral("Incluir Detalles"), this);
    ChkDetalles->setObjectName(QStringLiteral("ChkDetalles"));
    ChkResumen = new QCheckBox(QStringLiteral("Resumido"), this);
    ChkResumen->setObjectName(QStringLiteral("ChkResumen"));
    for (QCheckBox* c : {chkEmpresa, chkLogo, ChkDetalles, ChkResumen}) c->hide();

    auto* lado = new QVBoxLayout;
    lado->addWidget(cmdImprimir);
    lado->addWidget(cmdEnviar);
    lado->addWidget(cmdSalir);
    lado->addSpacing(12);
    lado->addWidget(ChkResumen);
    lado->addWidget(chkEmpresa);
    lado->addWidget(chkLogo);
    lado->addWidget(ChkDetalles);
    lado->addStretch();
    auto* l = new QHBoxLayout(this);
    l->addWidget(fpHoja, 1);
    l->addLayout(lado);

    connect(cmdImprimir, &QPushButton::clicked, this, &FrmFactSp::imprimir);
    connect(cmdEnviar, &QPushButton::clicked, this, [tipo = traspaso().documento_tipo, numero = traspaso().documento_numero] {
        enviar_documento_web(tipo, numero);
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click on the boxes sheet tells the height of the clicked row (an aid for fitting
    // the design to the paper on screen).
    connect(fpHoja, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && fpHoja->objectName() == QLatin1String("fpCajas"))
            mensaje_sencillo(formatear_decimales(hoja_->alto_fila(i.row() + 1), 2));
    });
    for (QCheckBox* c : {chkEmpresa, chkLogo, ChkDetalles})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!restaurando_) aplicar_opciones();
        });

    // "Resumido" draws the clinic sheet again, each group summed by IVA rate.
    connect(ChkResumen, &QCheckBox::toggled, this, [this] {
        try {
            alto_detalle_ = 0;
            mostrar_factura_();
            llenar_factura_();
        } catch (const std::exception& e) {
            cerrar_recordsets_formulario();
            mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        }
        fpHoja->aplicar_estructura();
    });

    // A drag sends many sizes: the sheet is drawn once the size settles.
    redibujo_ = new QTimer(this);
    redibujo_->setSingleShot(true);
    redibujo_->setInterval(150);
    connect(redibujo_, &QTimer::timeout, this, &FrmFactSp::redimensionar);

    aplicar_estilo_formulario(this);
    cargar();
    cargado_ = true;
}

FrmFactSp::~FrmFactSp() = default;

void FrmFactSp::cargar() {
    cerrar_recordsets_formulario();
    firmas_agregadas_ = false;
    alto_detalle_ = 0;
    const Traspaso& t = traspaso();
    try {
        const DatosEleccionFactura datos = datos_eleccion_factura(t.documento_tipo);
        usa_cajas_ = datos.cajas;
        registrar_auditoria(QStringLiteral("Visualizó  ") + windowTitle() + t.documento_tipo + QLatin1Char(' ') + t.documento_numero, this);
        eleccion_ = elegir_factura(datos);
        mostrar_factura_();
        llenar_factura_();
    } catch (const std::exception& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    fpHoja->aplicar_estructura();
}

void FrmFactSp::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The first size (the form being shown) is the one the sheet was drawn for.
    if (cargado_ && e->oldSize().isValid() && e->oldSize() != e->size()) redibujo_->start();
}

void FrmFactSp::redimensionar() {
    // The sheets of rules 16, 17, 18 and the standard sheet run their show step again: placed anew,
    // the standard sheet's labels written again, row 1 of a sheet that keeps its height back to
    // the saved one; what the fill wrote, and what the user changed on the sheet, stays. Every
    // other sheet only follows the form's new size. Each step ignores its own failure.
    const int r = eleccion_.regla;
    if (r == 16 || r == 17 || r == 18 || r == 20) {
        const DisenoFactura& d = diseno_factura(eleccion_.palabra);
        try {
            alto_detalle_ += mostrar_factura_de_nuevo(*hoja_, d, valores_diseno_factura(traspaso().documento_tipo));
        } catch (const std::exception&) {
            cerrar_recordsets_formulario();
        }
        try {
            alto_fila1_guardado(d);
        } catch (const std::exception&) {
        }
    }
    fpHoja->aplicar_estructura();
}

void FrmFactSp::mostrar_factura_() {
    const DisenoFactura& d = diseno_factura(eleccion_.palabra);
    fpHoja->setObjectName(d.hoja);
    // The user sets row 1's height on screen where the next showing takes it back.
    fpHoja->permitir_altos_de_usuario(!d.alto_fila1.isEmpty());
    alto_detalle_ += mostrar_factura(*hoja_, d, valores_diseno_factura(traspaso().documento_tipo));
    alto_fila1_guardado(d);
    const bool estandar = d.palabra == QLatin1String("estandar");
    for (QCheckBox* c : {chkEmpresa, chkLogo, ChkDetalles}) c->setVisible(estandar);
    ChkResumen->setVisible(d.palabra == QLatin1String("clinica"));
}

void FrmFactSp::alto_fila1_guardado(const DisenoFactura& d) {
    if (d.alto_fila1.isEmpty()) return;
    const QVariant guardado = leer_ajuste(kMelquin, QStringLiteral("RepFact"), d.alto_fila1, QVariant());
    if (!guardado.isValid()) return;  // row 1 keeps its height
    // A saved text that is no number stops the sheet here: it keeps its design, unfilled.
    double alto = 0;
    if (!leer_numero_regional(guardado.toString().trimmed(), alto))
        throw ErrorBD(QStringLiteral("El alto de la fila 1 guardado en %1 no es un número: \"%2\"").arg(d.alto_fila1, guardado.toString()));
    hoja_->set_alto_fila(1, alto);
}

void FrmFactSp::llenar_factura_() {
    const Traspaso& t = traspaso();
    const DisenoFactura& d = diseno_factura(eleccion_.palabra);
    DocumentoFactura doc = leer_documento_factura(t.documento_tipo, t.documento_numero);
    doc.cabecera.insert(QStringLiteral("resumido"), ChkResumen->isChecked());
    llenar_factura(*hoja_, d, doc, alto_detalle_);
    // The running totals the sheet leaves behind.
    ContextoMenu& cm = contexto_menu();
    const auto valor = [&doc, &d](const QString& nombre) {
        const double v = doc.cabecera.value(nombre).toDouble();
        return d.totales_reporte_absolutos ? std::fabs(v) : v;
    };
    cm.total_reporte = valor(QStringLiteral("total"));
    cm.total_reporte3 = valor(d.valor_total_reporte3);
    if (d.exento_y_descuento_reporte) {
        cm.total_reporte4 = valor(QStringLiteral("texcenta"));
        cm.total_reporte5 = -valor(QStringLiteral("descuento"));
    }
    if (d.palabra != QLatin1String("estandar")) return;
    // The standard sheet's options as the user left them.
    const bool emp = leer_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Emp"), valor_casilla(chkEmpresa)).toString() == QLatin1String("1");
    const bool log = leer_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Log"), valor_casilla(chkLogo)).toString() == QLatin1String("1");
    const bool det = leer_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Det"), valor_casilla(ChkDetalles)).toString() == QLatin1String("1");
    restaurando_ = true;
    chkEmpresa->setChecked(emp);
    chkLogo->setChecked(log);
    ChkDetalles->setChecked(det);
    restaurando_ = false;
    if (emp || log || det) aplicar_opciones();
}

void FrmFactSp::aplicar_opciones() {
    guardar_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Emp"), valor_casilla(chkEmpresa));
    guardar_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Log"), valor_casilla(chkLogo));
    guardar_ajuste(kMelquin, QStringLiteral("RepOc"), QStringLiteral("Det"), valor_casilla(ChkDetalles));
    aplicar_opciones_factura_estandar(*hoja_, chkEmpresa->isChecked(), chkLogo->isChecked(), ChkDetalles->isChecked(), firmas_agregadas_);
    fpHoja->aplicar_estructura();
}

void FrmFactSp::imprimir() {
    // The height the user gave row 1 on screen serves the next showing of the sheet.
    const DisenoFactura& d = diseno_factura(eleccion_.palabra);
    if (!d.alto_fila1.isEmpty())
        guardar_ajuste(kMelquin, QStringLiteral("RepFact"), d.alto_fila1, formatear_decimales(hoja_->alto_fila(1), 2));
    try {
        const Traspaso& t = traspaso();
        if (!existe_formato_personalizado()) {
            if (eleccion_.regla == 1) imprimir_personal01();
            else imprimir_default();
            return;
        }
        configurar_impresora_documento(this);
        if (traspaso().modo_impresion != 0) return;
        const qlonglong n = t.documento_numero.toLongLong();
        imprimir_documentos_rango(t.documento_tipo, n, n, 0);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmFactSp::imprimir_hoja(Hoja& h) {
    if (!ImpresionHoja(h).imprimir(&impresora_actual())) mensaje_sencillo(QStringLiteral("No se pudo imprimir la factura."));
}

void FrmFactSp::imprimir_default() {
    try {
        configurar_impresora_documento(this);
        if (traspaso().modo_impresion != 0) return;
        preparar_impresion_factura(*hoja_, diseno_factura(eleccion_.palabra), false);
        imprimir_hoja(*hoja_);
    } catch (const std::exception& e) {
        mensaje_sencillo(QString::fromUtf8(e.what()));
    }
}

void FrmFactSp::imprimir_personal01() {
    try {
        configurar_impresora_documento(this);
        if (traspaso().modo_impresion != 0) return;
        // The first rule's own sheet: the one in use when that rule chose it, else the document
        // laid out on it apart, the sheet on screen left as it is.
        const DisenoFactura& d = diseno_factura(reglas_factura().front().palabra);
        if (eleccion_.regla == 1) {
            preparar_impresion_factura(*hoja_, d, true);
            imprimir_hoja(*hoja_);
            return;
        }
        const Traspaso& t = traspaso();
        Hoja h;
        const double alto = mostrar_factura(h, d, valores_diseno_factura(t.documento_tipo));
        llenar_factura(h, d, leer_documento_factura(t.documento_tipo, t.documento_numero), alto);
        preparar_impresion_factura(h, d, true);
        imprimir_hoja(h);
    } catch (const std::exception& e) {
        mensaje_sencillo(QString::fromUtf8(e.what()));
    }
}

}  // namespace morvel
