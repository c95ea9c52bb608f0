#include "masters/frm_det_clientes.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/frm_listas_comun.h"
#include "core/ui/formularios.h"
#include "masters/historial_socios.h"

#include <QCheckBox>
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

namespace {

const QString kCorvina = QStringLiteral("Corvina");
const QString kSeccionClientes = QStringLiteral("Clientes");
const QString kClaveDescripcion = QStringLiteral("cDes");

template <class T>
T* control(QWidget* padre, const char* nombre) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromUtf8(nombre));
    return w;
}

}  // namespace

FrmDetClientes::FrmDetClientes(QWidget* padre)
    : FrmDetSocio(padre) {
    setObjectName(QStringLiteral("FrmDetClientes"));
    setWindowTitle(QStringLiteral("Clientes"));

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
                                 QStringLiteral("Doble clic para ver la información o agregar un nuevo cliente"));
    cmbSerie = control<QComboBox>(this, "cmbSerie");
    cmdVer = control<QPushButton>(this, "cmdVer");
    cmdVer->setText(QStringLiteral("Documentos"));
    fpFactura = crear_grilla_lista(*documentos_, this, QStringLiteral("fpFactura"),
                                   QStringLiteral("Doble clic para ver la información de la factura"));
    cmdArt = control<QPushButton>(this, "cmdArt");
    cmdArt->setText(QStringLiteral("Artículos"));
    cmdCxc = control<QPushButton>(this, "cmdCxc");
    cmdCxc->setText(QStringLiteral("CXC NE"));
    cmdCxc->setToolTip(QStringLiteral("CxC Procesos especiales para notas de entrega"));
    cmbWeb = control<QPushButton>(this, "cmbWeb");
    cmbWeb->setText(QStringLiteral("Presupuesto WEB"));
    cmbWeb->setToolTip(QStringLiteral("Realiza cotizaciones en formato WEB"));
    ChkDes = control<QCheckBox>(this, "ChkDes");
    ChkDes->setText(QStringLiteral("Incluir Descripción en Documentos"));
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
    barra_doc->addWidget(cmdArt);
    barra_doc->addWidget(ChkDes);
    barra_doc->addStretch(1);
    barra_doc->addWidget(cmdCxc);
    barra_doc->addWidget(cmbWeb);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(barra_doc);
    derecha->addWidget(fpFactura, 1);
    derecha->addWidget(fpReporte, 2);
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 2);
    capa->addLayout(derecha, 3);

    connect(txtDescrip, &QLineEdit::returnPressed, this, &FrmDetClientes::VerReporte);
    connect(fpLista, &QAbstractItemView::clicked, this, &FrmDetClientes::vaciar_historiales);
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    connect(fpFactura, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_documento(i.row() + 1); });
    connect(cmdVer, &QPushButton::clicked, this, &FrmDetClientes::cargar_documentos);
    connect(cmdArt, &QPushButton::clicked, this, &FrmDetClientes::cargar_articulos);
    connect(cmdCxc, &QPushButton::clicked, this, &FrmDetClientes::abrir_cxc_notas_entrega);
    connect(cmbWeb, &QPushButton::clicked, this, &FrmDetClientes::abrir_presupuesto_web);
    connect(ChkDes, &QCheckBox::clicked, this, [this](bool marcado) {
        guardar_ajuste(kCorvina, kSeccionClientes, kClaveDescripcion, marcado ? QStringLiteral("1") : QStringLiteral("0"));
    });

    aplicar_estilo_formulario(this);
    cargar_tipos_documento_todos(-1, cmbSerie);
    limpiar_lista_socios(*lista_);
    limpiar_documentos_socio(*documentos_);
    limpiar_hoja_articulos_socio(*hoja_);
    cargar_combo(QStringLiteral("(Todos)"), cmbClas,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 1 ORDER BY cla_des"));
    const QString des = leer_ajuste(kCorvina, kSeccionClientes, kClaveDescripcion, ChkDes->isChecked() ? 1 : 0).toString();
    ChkDes->setChecked(des.trimmed() == QLatin1String("1"));
    refrescar_vistas();
}

void FrmDetClientes::cargar_socios(Hoja& lista, int clasificacion, const QString& texto) {
    cargar_lista_clientes(lista, clasificacion, texto);
}

void FrmDetClientes::vaciar_historiales() {
    limpiar_hoja_articulos_socio(*hoja_);
    limpiar_documentos_socio(*documentos_);
    refrescar_vistas();
}

void FrmDetClientes::cargar_documentos() {
    // The "(Nuevo)" row names no client: the grid stays empty.
    const bool cliente = fila_activa() >= kPrimeraFilaLista;
    try {
        if (cliente)
            cargar_documentos_cliente(*documentos_, celda_activa(4), celda_activa(5), cmbSerie->currentText());
        else
            limpiar_documentos_socio(*documentos_);
    } catch (const ErrorBD& e) {
        fpFactura->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpFactura->aplicar_estructura();
}

void FrmDetClientes::cargar_articulos() {
    const bool cliente = fila_activa() >= kPrimeraFilaLista;
    try {
        if (cliente)
            cargar_articulos_cliente(*hoja_, celda_activa(4), celda_activa(5), celda_activa(2), ChkDes->isChecked());
        else
            preparar_hoja_articulos_socio(*hoja_, QString());
    } catch (const ErrorBD& e) {
        fpReporte->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpReporte->aplicar_estructura();
}

void FrmDetClientes::abrir_fila(int fila) {
    if (fila <= kFilaTitulosLista || fila > lista_->filas()) return;
    Traspaso& t = traspaso();
    QString ultima = lista_->texto(1, fila);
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
    mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
}

void FrmDetClientes::abrir_documento(int fila) {
    if (fila < kPrimeraFilaDocumentos || fila > documentos_->filas()) return;
    Traspaso& t = traspaso();
    separar_documento(documentos_->texto(2, fila), t.documento_tipo, t.documento_numero);
    t.auditoria_accion = QStringLiteral("Visualizó");
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + t.documento_tipo +
                            QLatin1Char(' ') + t.documento_numero,
                        this);
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    t.reporte_origen = false;
    t.reporte_desde_grid = true;
    t.reporte_modo = 0;
    mostrar_formulario_por_nombre(formulario_documento_venta());
}

void FrmDetClientes::abrir_presupuesto_web() {
    // A client record with every field empty: the quote starts without a client.
    traspaso().cliente_texto_agenda = QStringLiteral(";;;;;;;;;;;");
    mostrar_formulario_por_nombre(QStringLiteral("FrmPptoMM"));
}

void FrmDetClientes::abrir_cxc_notas_entrega() { mostrar_formulario_por_nombre(QStringLiteral("FrmCxcNe")); }

}  // namespace morvel
