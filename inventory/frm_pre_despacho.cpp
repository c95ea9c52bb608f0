#include "inventory/frm_pre_despacho.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/pre_despacho.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmPreDespacho::FrmPreDespacho(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmPreDespacho"));
    setWindowTitle(QStringLiteral("Pre Despacho"));
    setAttribute(Qt::WA_DeleteOnClose);
    chkPrincipal = new QCheckBox(QStringLiteral("Productos Principales"), this);
    chkPrincipal->setObjectName(QStringLiteral("chkPrincipal"));
    chkPrincipal->setChecked(true);
    chkCopia = new QCheckBox(QStringLiteral("Copiar Formato"), this);
    chkCopia->setObjectName(QStringLiteral("chkCopia"));
    auto boton = [this](const QString& t, const char* n) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QString::fromLatin1(n));
        return b;
    };
    cmdChofer = boton(QStringLiteral("Chofer"), "cmdChofer");
    cmdChofer->setToolTip(QStringLiteral("Modifica para la impresion los datos del chofer"));
    cmdAvanzado = boton(QStringLiteral("Imprimir en Factura"), "cmdAvanzado");
    cmdImprimir = boton(QStringLiteral("Imprimir"), "cmdImprimir");
    cmdSalir = boton(QStringLiteral("Salir"), "cmdSalir");
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    auto* b = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkPrincipal, chkCopia, cmdChofer, cmdAvanzado, cmdImprimir, cmdSalir}) b->addWidget(w);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpReporte, 1);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    connect(chkPrincipal, &QCheckBox::clicked, this, &FrmPreDespacho::cargar_datos);
    connect(chkCopia, &QCheckBox::clicked, this, [this](bool v) {
        if (!v) return;
        duplicar_hoja(*hoja_);
        fpReporte->aplicar_estructura();
    });
    connect(cmdChofer, &QPushButton::clicked, this, &FrmPreDespacho::chofer);
    connect(cmdAvanzado, &QPushButton::clicked, this, &FrmPreDespacho::imprimir_en_factura);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { imprimir_reporte_formulario(this); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // The sheet prints with margins of 100 twips on both sides (the window is modal: what it
    // sets here holds while it is shown).
    margenes_impresion().izquierdo = 100;
    margenes_impresion().derecho = 100;
    cargar_datos();
}

FrmPreDespacho::~FrmPreDespacho() { delete fpReporte; }

void FrmPreDespacho::cargar_datos() {
    plantilla_pre_despacho(*hoja_);
    try {
        llenar_pre_despacho(*hoja_, traspaso().movimiento_inventario_id, traspaso().almacen_actual, chkPrincipal->isChecked());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmPreDespacho::chofer() {
    mostrar_formulario_por_nombre(QStringLiteral("FrmChoPD"));
    const Traspaso& t = traspaso();
    hoja_->escribir_texto(2, 8, t.despacho_dato1 + QLatin1Char(' ') + t.despacho_dato2);
    hoja_->escribir_texto(2, 10, t.despacho_dato3 + QLatin1Char(' ') + t.despacho_dato4);
    fpReporte->aplicar_estructura();
}

void FrmPreDespacho::imprimir_en_factura() {
    if (!preguntar(QStringLiteral("¿Confirma imprimir los datos del chofer en la factura?"))) return;
    Traspaso& t = traspaso();
    t.documento_tipo = QStringLiteral("PD");
    configurar_impresora_documento(this);
    t.documento_tipo.clear();
    if (t.modo_impresion != 0) return;
    // A warehouse without its row prints nothing: no page goes through the printer.
    try {
        PosicionesAlmacen p;
        if (!leer_posiciones_almacen(t.almacen_actual, p)) return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QPrinter& impresora = impresora_actual();
    QPainter pintor;
    if (!pintor.begin(&impresora)) {
        mostrar_advertencia(QStringLiteral("No se pudo iniciar la impresión"));
        return;
    }
    try {
        imprimir_datos_chofer(pintor, t.almacen_actual);
    } catch (const ErrorBD& e) {
        pintor.end();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    pintor.end();
}

FrmAlmPer::FrmAlmPer(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmAlmPer"));
    setWindowTitle(QStringLiteral("Almacén personalizado"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout;
    const char* filas[] = {"Nombre C/F:", "Cédula C/F:", "Placa C/F:", "Vehículo C/F:"};
    PosicionesAlmacen p;
    bool hay = false;
    try {
        hay = leer_posiciones_almacen(traspaso().almacen_actual, p);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    for (int i = 0; i < 4; ++i) {
        txtposx[i] = new QLineEdit(this);
        txtposx[i]->setObjectName(QStringLiteral("txtposx%1").arg(i + 1));
        txtposy[i] = new QLineEdit(this);
        txtposy[i]->setObjectName(QStringLiteral("txtposy%1").arg(i + 1));
        for (QLineEdit* c : {txtposx[i], txtposy[i]}) {
            c->setAlignment(Qt::AlignRight);
            limitar_digitos(c, QString::fromUtf8(filas[i]).remove(u':').trimmed());
        }
        txtposx[i]->setText(hay ? numero_editable(p.x[i]) : QStringLiteral("0,00"));
        txtposy[i]->setText(hay ? numero_editable(p.y[i]) : QStringLiteral("0,00"));
        g->addWidget(new QLabel(QString::fromUtf8(filas[i])), i, 0);
        g->addWidget(txtposx[i], i, 1);
        g->addWidget(txtposy[i], i, 2);
    }
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* b = new QHBoxLayout;
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(g);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmAlmPer::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmAlmPer::guardar() {
    PosicionesAlmacen p;
    for (int i = 0; i < 4; ++i) {
        if (!leer_numero_regional(txtposx[i]->text().trimmed(), p.x[i]) || !leer_numero_regional(txtposy[i]->text().trimmed(), p.y[i])) {
            mostrar_advertencia(QString(), texto_tipos_no_coinciden());
            return;
        }
    }
    try {
        guardar_posiciones_almacen(traspaso().almacen_actual, p);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

}  // namespace morvel
