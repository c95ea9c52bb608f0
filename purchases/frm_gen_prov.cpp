#include "purchases/frm_gen_prov.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/traspaso_requisiciones.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "purchases/frm_gen_req.h"
#include "purchases/historial_compras.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

void imprimir(Hoja& h, QWidget* padre) {
    preparar_impresion_hoja(h);
    mostrar_vista_previa_hoja(h, padre);
}

}  // namespace

FrmGenProv::FrmGenProv(QWidget* parent) : QDialog(parent), articulos_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmGenProv"));
    setWindowTitle(QStringLiteral("Generar Requisición"));
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    Toolbar1->addAction(QStringLiteral("Imprimir"), this, [this] { imprimir(*articulos_, this); })
        ->setToolTip(QStringLiteral("Imprime la información en pantalla"));
    Toolbar1->addAction(QStringLiteral("Ver"), this, &FrmGenProv::cargar_proveedores);
    Toolbar1->addAction(QStringLiteral("Guardar"))->setToolTip(QStringLiteral("Guarda la información en pantalla"));
    Toolbar1->addAction(QStringLiteral("Salir"), this, &QDialog::close)->setToolTip(QStringLiteral("Cierra el formulario de requisición"));
    asignar_imagenes_blue(Toolbar1, {4, 2, 8, 6});  // print, view, save, exit
    v->addWidget(Toolbar1);
    auto* fila = new QHBoxLayout;
    cmbOrdenar = control<QComboBox>(this, QStringLiteral("cmbOrdenar"));
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Fecha de Compra")});
    fila->addWidget(new QLabel(QStringLiteral("Ordenado Por"), this)), fila->addWidget(cmbOrdenar), fila->addStretch();
    v->addLayout(fila);
    Frame1 = control<QFrame>(this, QStringLiteral("Frame1"));
    (new QVBoxLayout(Frame1))->addWidget(new QLabel(QStringLiteral("Espere Procesando....."), Frame1));
    Frame1->hide();
    v->addWidget(Frame1);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setToolTip(QStringLiteral("Clic para ver las compras realizadas. Doble clic para ver la requisición"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Tipo"), QStringLiteral("Rif"), QStringLiteral("Nombre"),
                            QStringLiteral("Dirección"), QStringLiteral("Teléfonos"), QStringLiteral("comentario_global")});
    v->addWidget(Lista, 1);
    auto* botones = new QHBoxLayout;
    cmdImp2 = boton_nombre(this, QStringLiteral("cmdImp2"), QStringLiteral("Imprimir"));
    cmdImp2->setToolTip(QStringLiteral("Imprime la información de las compras realizadas al proveedor"));
    cmdExcel2 = boton_nombre(this, QStringLiteral("cmdExcel2"), QStringLiteral("Excel"));
    cmdExcel2->setToolTip(QStringLiteral("Exporta a excel la información de las compras realizadas al proveedor"));
    botones->addWidget(cmdImp2), botones->addWidget(cmdExcel2), botones->addStretch();
    v->addLayout(botones);
    fpArticulo = new VistaHoja(*articulos_, this);
    fpArticulo->setObjectName(QStringLiteral("fpArticulo"));
    v->addWidget(fpArticulo, 1);
    connect(cmdImp2, &QPushButton::clicked, this, [this] { imprimir(*articulos_, this); });
    connect(cmdExcel2, &QPushButton::clicked, this, [this] { exportar_grid_excel_directorio(this, *articulos_); });
    connect(Lista, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it) { mostrar_compras_proveedor(Lista->indexOfTopLevelItem(it)); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { abrir_requisicion_proveedor(Lista->indexOfTopLevelItem(it)); });
    aplicar_estilo_formulario(this);
    cargar_proveedores();
}

FrmGenProv::~FrmGenProv() = default;

void FrmGenProv::cargar_proveedores() {
    Frame1->show();
    QApplication::processEvents();
    Lista->clear();
    const QString comentario = traspaso_pagos().islr_concepto_nombre;
    try {
        for (const ProveedorCandidato& p : proveedores_con_compras(traspaso_requisiciones().proveedores_requisicion,
                                                                   OrdenCandidatos(std::max(0, cmbOrdenar->currentIndex()))))
            new QTreeWidgetItem(Lista, {p.codprov, p.tipo, p.rif, p.nombre, p.direccion, p.telefonos, comentario});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Frame1->hide();
}

void FrmGenProv::mostrar_compras_proveedor(int fila) {
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    if (!it) return;
    proveedor_ = it->text(0);
    try {
        morvel::mostrar_compras_proveedor(*articulos_, proveedor_, traspaso_requisiciones().articulos_requisicion);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpArticulo->aplicar_estructura();
}

void FrmGenProv::abrir_requisicion_proveedor(int fila) {
    empresa().empresa_intranet.clear();
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    if (!it) return;
    QStringList campos;
    for (int c = 0; c < 7; ++c) campos << it->text(c);
    empresa().empresa_intranet = campos.join(QLatin1Char(';'));
    FrmGenReq dlg(this);
    mostrar_formulario_modal(&dlg);
}

// ---- FrmArtProv

FrmArtProv::FrmArtProv(QWidget* parent)
    : QDialog(parent), proveedores_(std::make_unique<Hoja>()), detalle_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmArtProv"));
    setWindowTitle(QStringLiteral("Artículos por Proveedor"));
    auto* v = new QVBoxLayout(this);
    auto* b1 = new QHBoxLayout;
    cmdImp1 = boton_nombre(this, QStringLiteral("cmdImp1"), QStringLiteral("Imprimir"));
    cmdImp1->setToolTip(QStringLiteral("Imprime el listado de proveedores"));
    cmdExcel1 = boton_nombre(this, QStringLiteral("cmdExcel1"), QStringLiteral("Excel"));
    cmdExcel1->setToolTip(QStringLiteral("Exporta a excel el listado de proveedores"));
    b1->addWidget(cmdImp1), b1->addWidget(cmdExcel1), b1->addStretch();
    v->addLayout(b1);
    fpProveedor = new VistaHoja(*proveedores_, this);
    fpProveedor->setObjectName(QStringLiteral("fpProveedor"));
    v->addWidget(fpProveedor, 1);
    auto* b2 = new QHBoxLayout;
    cmdImp2 = boton_nombre(this, QStringLiteral("cmdImp2"), QStringLiteral("Imprimir"));
    cmdImp2->setToolTip(QStringLiteral("Imprime la información de las compras realizadas al proveedor"));
    cmdExcel2 = boton_nombre(this, QStringLiteral("cmdExcel2"), QStringLiteral("Excel"));
    cmdExcel2->setToolTip(QStringLiteral("Exporta a excel la información de las compras realizadas al proveedor"));
    b2->addWidget(cmdImp2), b2->addWidget(cmdExcel2), b2->addStretch();
    v->addLayout(b2);
    fpArticulo = new VistaHoja(*detalle_, this);
    fpArticulo->setObjectName(QStringLiteral("fpArticulo"));
    v->addWidget(fpArticulo, 1);
    connect(cmdImp1, &QPushButton::clicked, this, [this] { imprimir(*proveedores_, this); });
    connect(cmdImp2, &QPushButton::clicked, this, [this] { imprimir(*detalle_, this); });
    connect(cmdExcel1, &QPushButton::clicked, this, [this] { exportar_grid_excel_directorio(this, *proveedores_); });
    connect(cmdExcel2, &QPushButton::clicked, this, [this] { exportar_grid_excel_directorio(this, *detalle_); });
    connect(fpProveedor, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { elegir_proveedor(i.row() + 1); });
    aplicar_estilo_formulario(this);
    cargar_proveedores_articulo();
}

FrmArtProv::~FrmArtProv() = default;

void FrmArtProv::cargar_proveedores_articulo() {
    titulos_proveedores_articulo(*proveedores_);
    QStringList codigos;
    try {
        codigos = morvel::cargar_proveedores_articulo(*proveedores_, traspaso().articulo_codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpProveedor->aplicar_estructura();
    if (!codigos.isEmpty()) traspaso().documento_proveedor = codigos.last();
    if (codigos.size() == 1) mostrar_detalle_compras();
}

void FrmArtProv::mostrar_detalle_compras() {
    try {
        morvel::mostrar_detalle_compras(*detalle_, traspaso().articulo_codigo, traspaso().documento_proveedor);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpArticulo->aplicar_estructura();
}

void FrmArtProv::elegir_proveedor(int fila) {
    if (fila < 2) {
        traspaso().documento_proveedor.clear();
        return;
    }
    if (fila > proveedores_->filas()) return;
    traspaso().documento_proveedor = proveedores_->texto(1, fila);
    mostrar_detalle_compras();
}

}  // namespace morvel
