#include "taxes/frm_ret_lote.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso_pagos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);

}  // namespace

FrmRetLote::FrmRetLote(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRetLote"));
    setWindowTitle(QStringLiteral("Retenciones"));
    islr_ = contexto_menu().permiso_retenciones == -1;

    Hoja& h = *hoja_;
    h.set_columnas(5);
    h.set_filas(0);
    h.set_titulos_columnas({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Subtotal"),
                            islr_ ? QStringLiteral("Monto") : QStringLiteral("IVA"), QStringLiteral("Retenido")});
    const double anchos[] = {7.12, 10, 10.58, 9.75, 9.75};
    for (int i = 0; i < 5; ++i) h.set_ancho_columna(i + 1, anchos[i]);
    fpLista = new VistaHoja(h, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));

    auto* marco = new QGroupBox(QStringLiteral("Retención"), this);
    cmbISLR = new QComboBox(marco);
    cmbISLR->setObjectName(QStringLiteral("cmbISLR"));
    txtNroComp = new QLineEdit(marco);
    txtNroComp->setObjectName(QStringLiteral("txtNroComp"));
    DtpFecha = new CajaFecha(marco);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(DtpFecha, kSinFecha);
    DtpFecha->setDate(kSinFecha);
    auto* f = new QFormLayout(marco);
    f->addRow(QStringLiteral("Descripción"), cmbISLR);
    f->addRow(QStringLiteral("Nro Comprobante"), txtNroComp);
    f->addRow(QStringLiteral("Fecha:"), DtpFecha);
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Registrar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(CmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpLista, 1);
    capa->addWidget(marco);
    capa->addLayout(botones);
    resize(620, 420);

    connect(cmbISLR, &QComboBox::activated, this, &FrmRetLote::cargar_datos_ret);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmRetLote::registrar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    aplicar_estilo_formulario(this);
    setWindowTitle(windowTitle() + (islr_ ? QStringLiteral(" ISLR") : QStringLiteral(" IVA")));
    cargar_retenciones_por_tabla(cmbISLR, islr_ ? QStringLiteral("ret_islr") : QStringLiteral("ret_iva"));
    cmbISLR->setItemText(0, QStringLiteral("(Seleccione)"));
    cmbISLR->setCurrentIndex(0);
    try {
        documentos_ = documentos_retencion_lote(conexion(), traspaso_pagos().pagos_seleccionados);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    for (const DocumentoRetencionLote& d : documentos_) {
        agregar_fila_hoja(h);
        const int fila = h.filas();
        h.escribir_texto(1, fila, d.tipo);
        h.escribir_texto(2, fila, d.numero);
        h.escribir_numero(3, fila, d.subtotal);
        h.escribir_numero(4, fila, islr_ ? d.subtotal : d.tiva);
        h.escribir_numero(5, fila, islr_ ? 0 : d.total);
    }
    fpLista->aplicar_estructura();
}

FrmRetLote::~FrmRetLote() = default;

void FrmRetLote::cargar_datos_ret() {
    porcentaje_concepto = 0;
    if (cmbISLR->currentIndex() <= 0) return;
    try {
        porcentaje_concepto = porcentaje_retencion(cmbISLR->currentData().toInt(), islr_ ? 1 : 0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Hoja& h = *hoja_;
    for (int fila = 1; fila <= h.filas(); ++fila) h.escribir_numero(5, fila, porcentaje_concepto * h.numero(4, fila) / 100);
}

void FrmRetLote::registrar() {
    if (cmbISLR->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una retención"));
        return;
    }
    if (DtpFecha->date() == kSinFecha) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fecha de declaración"));
        return;
    }
    if (txtNroComp->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un nro de comprobante de rentención"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma registrar la información suministrada?"))) return;
    Hoja& h = *hoja_;
    std::vector<DocumentoRetencionLote> filas;
    for (int fila = 1; fila <= h.filas(); ++fila) {
        DocumentoRetencionLote d;
        d.tipo = h.texto(1, fila);
        d.numero = h.texto(2, fila);
        d.retenido = h.numero(5, fila);
        filas.push_back(d);
    }
    try {
        registrar_retencion_lote(conexion(), islr_, cmbISLR->currentData().toInt(), porcentaje_concepto, DtpFecha->date(),
                                 txtNroComp->text(), filas);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

}  // namespace morvel
