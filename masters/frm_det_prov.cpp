#include "masters/frm_det_prov.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/frm_listas_comun.h"
#include "core/ui/formularios.h"
#include "masters/historial_socios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

template <class T>
T* control(QWidget* padre, const char* nombre) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromUtf8(nombre));
    return w;
}

}  // namespace

FrmDetProv::FrmDetProv(QWidget* padre)
    : FrmDetSocio(padre), pagos_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDetProv"));
    setWindowTitle(QStringLiteral("Proveedores"));

    auto* seleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    Label6 = control<QLabel>(seleccion, "Label6");
    Label6->setText(QStringLiteral("Clasificación:"));
    cmbClas = control<QComboBox>(seleccion, "cmbClas");
    Label1 = control<QLabel>(seleccion, "Label1");
    Label1->setText(QStringLiteral("Buscar:"));
    txtDescrip = control<QLineEdit>(seleccion, "txtDescrip");
    auto* gs = new QGridLayout(seleccion);
    gs->addWidget(Label6, 0, 0);
    gs->addWidget(cmbClas, 0, 1);
    gs->addWidget(Label1, 1, 0);
    gs->addWidget(txtDescrip, 1, 1);

    fpLista = crear_grilla_lista(*lista_, this, QStringLiteral("fpLista"),
                                 QStringLiteral("Doble clic para ver la información o agregar un nuevo proveedor"));
    cmbSerie = control<QComboBox>(this, "cmbSerie");
    cmdVer = control<QPushButton>(this, "cmdVer");
    cmdVer->setText(QStringLiteral("Documentos"));
    fpFactura = crear_grilla_lista(*documentos_, this, QStringLiteral("fpFactura"),
                                   QStringLiteral("Doble clic para ver la información de la factura"));
    chkDTPFecha = control<QCheckBox>(this, "chkDTPFecha");
    DTPFecha = control<CajaFecha>(this, "DTPFecha");
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbFp = control<QComboBox>(this, "cmbFp");
    cmbFp->addItems({QStringLiteral("(Todos)"), QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"),
                     QStringLiteral("TR"), QStringLiteral("TC"), QStringLiteral("TD"), QStringLiteral("OT"),
                     QStringLiteral("NC"), QStringLiteral("ND")});
    cmdPagos = control<QPushButton>(this, "cmdPagos");
    cmdPagos->setText(QStringLiteral("Pagos"));
    fpPagos = crear_grilla_lista(*pagos_, this, QStringLiteral("fpPagos"));
    cmdArt = control<QPushButton>(this, "cmdArt");
    cmdArt->setText(QStringLiteral("Artículos"));
    hoja_->set_encabezados_visibles(false);  // the sheet writes its own titles
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(seleccion);
    izquierda->addWidget(fpLista, 1);
    auto* barra_doc = new QHBoxLayout;
    barra_doc->addWidget(cmbSerie);
    barra_doc->addWidget(cmdVer);
    barra_doc->addStretch(1);
    auto* barra_pag = new QHBoxLayout;
    barra_pag->addWidget(chkDTPFecha);
    barra_pag->addWidget(DTPFecha);
    barra_pag->addWidget(cmbFp);
    barra_pag->addWidget(cmdPagos);
    barra_pag->addStretch(1);
    barra_pag->addWidget(cmdArt);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(barra_doc);
    derecha->addWidget(fpFactura, 1);
    derecha->addLayout(barra_pag);
    derecha->addWidget(fpPagos, 1);
    derecha->addWidget(fpReporte, 2);
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 2);
    capa->addLayout(derecha, 3);

    connect(txtDescrip, &QLineEdit::returnPressed, this, &FrmDetProv::VerReporte);
    connect(fpLista, &QAbstractItemView::clicked, this, &FrmDetProv::vaciar_historiales);
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    connect(fpFactura, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_documento(i.row() + 1); });
    connect(cmdVer, &QPushButton::clicked, this, &FrmDetProv::cargar_documentos);
    connect(cmdPagos, &QPushButton::clicked, this, &FrmDetProv::cargar_pagos);
    connect(cmdArt, &QPushButton::clicked, this, &FrmDetProv::cargar_articulos);

    aplicar_estilo_formulario(this);
    cargar_tipos_documento_todos(0, cmbSerie);
    cmbFp->setCurrentIndex(0);
    DTPFecha->setDate(hoy());
    chkDTPFecha->setChecked(false);
    limpiar_lista_socios(*lista_);
    limpiar_documentos_socio(*documentos_);
    limpiar_pagos_socio(*pagos_);
    limpiar_hoja_articulos_socio(*hoja_);
    cargar_combo(QStringLiteral("(Todos)"), cmbClas,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 0 ORDER BY cla_des"));
    refrescar_vistas();
}

FrmDetProv::~FrmDetProv() {
    // The view goes before its sheet; the base deletes the other views.
    delete fpPagos;
}

void FrmDetProv::cargar_socios(Hoja& lista, int clasificacion, const QString& texto) {
    cargar_lista_proveedores(lista, clasificacion, texto);
}

void FrmDetProv::refrescar_vistas() {
    for (VistaHoja* v : {fpLista, fpFactura, fpPagos, fpReporte}) v->aplicar_estructura();
}

void FrmDetProv::vaciar_historiales() {
    limpiar_hoja_articulos_socio(*hoja_);
    limpiar_documentos_socio(*documentos_);
    limpiar_pagos_socio(*pagos_);
    refrescar_vistas();
}

void FrmDetProv::cargar_documentos() {
    proveedor_documentos_ = celda_activa(1);
    try {
        cargar_documentos_proveedor(*documentos_, proveedor_documentos_, cmbSerie->currentText());
    } catch (const ErrorBD& e) {
        fpFactura->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpFactura->aplicar_estructura();
}

void FrmDetProv::cargar_pagos() {
    limpiar_pagos_socio(*pagos_);
    try {
        cargar_pagos_proveedor(*pagos_, celda_activa(1), chkDTPFecha->isChecked() ? DTPFecha->date() : QDate(),
                               cmbFp->currentText());
    } catch (const ErrorBD& e) {
        fpPagos->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpPagos->aplicar_estructura();
}

void FrmDetProv::cargar_articulos() {
    try {
        cargar_articulos_proveedor(*hoja_, celda_activa(1), celda_activa(2));
    } catch (const ErrorBD& e) {
        fpReporte->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpReporte->aplicar_estructura();
}

void FrmDetProv::abrir_fila(int fila) {
    if (fila <= kFilaTitulosLista || fila > lista_->filas()) return;
    Traspaso& t = traspaso();
    QString ultima = lista_->texto(1, fila);
    if (ultima == kNuevoSocio) {
        t.auditoria_accion = QStringLiteral("Nuevo");
        t.busqueda_codigo.clear();
        t.documento_proveedor.clear();
        t.busqueda_valor2.clear();
    } else {
        t.documento_proveedor = ultima;
        t.busqueda_valor2 = lista_->texto(4, fila);
        ultima = lista_->texto(5, fila);
        t.busqueda_codigo = ultima;
        t.auditoria_accion = QStringLiteral("Seleccionó");
    }
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + ultima, this);
    contexto_menu().refrescar_al_volver = false;
    mostrar_formulario_por_nombre(QStringLiteral("FrmPro"));
    traspaso().documento_proveedor.clear();
}

void FrmDetProv::abrir_documento(int fila) {
    if (fila < kPrimeraFilaDocumentos || fila > documentos_->filas()) return;
    Traspaso& t = traspaso();
    separar_documento(documentos_->texto(2, fila), t.documento_tipo, t.documento_numero);
    t.documento_proveedor = proveedor_documentos_;
    t.auditoria_accion = QStringLiteral("Visualizó");
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + t.documento_tipo +
                            QLatin1Char(' ') + t.documento_numero,
                        this);
    // A saved document is loaded, not lines handed over.
    t.renglones_documento.assign(1, RenglonDocumento{});
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

}  // namespace morvel
