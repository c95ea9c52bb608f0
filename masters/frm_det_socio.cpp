#include "masters/frm_det_socio.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/frm_listas_comun.h"
#include "masters/historial_socios.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {


FrmDetSocio::FrmDetSocio(QWidget* padre)
    : QWidget(padre),
      lista_(std::make_unique<Hoja>()),
      documentos_(std::make_unique<Hoja>()),
      hoja_(std::make_unique<Hoja>()) {}

FrmDetSocio::~FrmDetSocio() {
    // The views go before their sheets.
    delete fpLista;
    delete fpFactura;
    delete fpReporte;
}

QGroupBox* FrmDetSocio::crear_seleccion_y_documentos(const QString& ayuda_lista) {
    auto* seleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    Label6 = control<QLabel>(seleccion, QStringLiteral("Label6"));
    Label6->setText(QStringLiteral("Clasificación:"));
    cmbClas = control<QComboBox>(seleccion, QStringLiteral("cmbClas"));
    Label1 = control<QLabel>(seleccion, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Buscar:"));
    txtDescrip = control<QLineEdit>(seleccion, QStringLiteral("txtDescrip"));
    auto* gs = new QGridLayout(seleccion);
    gs->addWidget(Label6, 0, 0);
    gs->addWidget(cmbClas, 0, 1);
    gs->addWidget(Label1, 1, 0);
    gs->addWidget(txtDescrip, 1, 1);

    fpLista = crear_grilla_lista(*lista_, this, QStringLiteral("fpLista"), ayuda_lista);
    cmbSerie = control<QComboBox>(this, QStringLiteral("cmbSerie"));
    cmdVer = control<QPushButton>(this, QStringLiteral("cmdVer"));
    cmdVer->setText(QStringLiteral("Documentos"));
    fpFactura = crear_grilla_lista(*documentos_, this, QStringLiteral("fpFactura"),
                                   QStringLiteral("Doble clic para ver la información de la factura"));
    return seleccion;
}

void FrmDetSocio::crear_boton_articulos() {
    cmdArt = control<QPushButton>(this, QStringLiteral("cmdArt"));
    cmdArt->setText(QStringLiteral("Artículos"));
}

void FrmDetSocio::crear_hoja_articulos() {
    hoja_->set_encabezados_visibles(false);  // the sheet writes its own titles
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FrmDetSocio::conectar_listas() {
    connect(txtDescrip, &QLineEdit::returnPressed, this, &FrmDetSocio::VerReporte);
    connect(fpLista, &QAbstractItemView::clicked, this, [this] { vaciar_historiales(); });
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    connect(fpFactura, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_documento(i.row() + 1); });
    connect(cmdVer, &QPushButton::clicked, this, [this] { cargar_documentos(); });
    connect(cmdArt, &QPushButton::clicked, this, [this] { cargar_articulos(); });
}

void FrmDetSocio::montar_capas(QGroupBox* seleccion, QHBoxLayout* barra_doc, QLayout* barra_extra, QWidget* grilla_extra) {
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(seleccion);
    izquierda->addWidget(fpLista, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(barra_doc);
    derecha->addWidget(fpFactura, 1);
    if (barra_extra) derecha->addLayout(barra_extra);
    if (grilla_extra) derecha->addWidget(grilla_extra, 1);
    derecha->addWidget(fpReporte, 2);
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 2);
    capa->addLayout(derecha, 3);
}

void FrmDetSocio::iniciar_listas(int movimiento, int clase) {
    aplicar_estilo_formulario(this);
    cargar_tipos_documento_todos(movimiento, cmbSerie);
    limpiar_lista_socios(*lista_);
    limpiar_documentos_socio(*documentos_);
    limpiar_hoja_articulos_socio(*hoja_);
    cargar_combo(QStringLiteral("(Todos)"), cmbClas,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = %1 ORDER BY cla_des").arg(clase));
}

void FrmDetSocio::cargar_en_vista(VistaHoja* vista, const std::function<void()>& carga) {
    try {
        carga();
    } catch (const ErrorBD& e) {
        vista->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    vista->aplicar_estructura();
}

void FrmDetSocio::vaciar_historiales() {
    limpiar_hoja_articulos_socio(*hoja_);
    limpiar_documentos_socio(*documentos_);
    refrescar_vistas();
}

void FrmDetSocio::abrir_fila(int fila) {
    if (fila <= kFilaTitulosLista || fila > lista_->filas()) return;
    Traspaso& t = traspaso();
    QString ultima = lista_->texto(1, fila);
    const QString codigo = ultima == kNuevoSocio ? QString() : ultima;
    if (ultima == kNuevoSocio) {
        t.auditoria_accion = QStringLiteral("Nuevo");
        t.busqueda_codigo.clear();
        t.busqueda_valor2.clear();
    } else {
        t.busqueda_valor2 = lista_->texto(4, fila);
        ultima = lista_->texto(5, fila);
        t.busqueda_codigo = ultima;
        t.auditoria_accion = QStringLiteral("Seleccionó");
    }
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + ultima, this);
    contexto_menu().refrescar_al_volver = false;
    abrir_ficha(codigo);
}

void FrmDetSocio::abrir_documento(int fila) {
    if (fila < kPrimeraFilaDocumentos || fila > documentos_->filas()) return;
    Traspaso& t = traspaso();
    separar_documento(documentos_->texto(2, fila), t.documento_tipo, t.documento_numero);
    t.auditoria_accion = QStringLiteral("Visualizó");
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + t.documento_tipo +
                            QLatin1Char(' ') + t.documento_numero,
                        this);
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    mostrar_documento();
}

void FrmDetSocio::refrescar_vistas() {
    for (VistaHoja* v : {fpLista, fpFactura, fpReporte}) v->aplicar_estructura();
}

int FrmDetSocio::fila_activa() const {
    const QModelIndex i = fpLista->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void FrmDetSocio::seleccionar_fila(int fila) {
    fpLista->modelo()->actualizar();
    fpLista->setCurrentIndex(fpLista->model()->index(fila - 1, 0));
}

QString FrmDetSocio::celda_activa(int columna) const {
    const int f = fila_activa();
    if (f < kFilaNuevoLista || f > lista_->filas()) return columna == 1 ? kNuevoSocio : QString();
    return lista_->texto(columna, f);
}

void FrmDetSocio::VerReporte() {
    try {
        limpiar_listas();
        cargar_lista();
    } catch (const ErrorBD& e) {
        refrescar_vistas();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDetSocio::limpiar_listas() {
    limpiar_hoja_articulos_socio(*hoja_);
    limpiar_documentos_socio(*documentos_);
    limpiar_lista_socios(*lista_);
    refrescar_vistas();
}

void FrmDetSocio::cargar_lista() {
    const int clasificacion = cmbClas->currentIndex() > 0 ? valor_oculto_combo(cmbClas->currentText()).toInt() : 0;
    try {
        cargar_socios(*lista_, clasificacion, txtDescrip->text());
    } catch (const ErrorBD&) {
        fpLista->aplicar_estructura();
        throw;
    }
    fpLista->aplicar_estructura();
}

void FrmDetSocio::keyReleaseEvent(QKeyEvent* e) {
    if (!tecla_reporte_lista(this, e->key(), [this] { VerReporte(); })) QWidget::keyReleaseEvent(e);
}

void FrmDetSocio::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    agregar_encabezado_empresa(this);
}

}  // namespace morvel
