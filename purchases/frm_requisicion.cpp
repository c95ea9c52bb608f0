#include "purchases/frm_requisicion.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/traspaso_requisiciones.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "purchases/frm_gen_prov.h"
#include "purchases/frm_gen_req.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace morvel {

FrmRequisicion::FrmRequisicion(QWidget* parent) : QDialog(parent), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRequisicion"));
    setWindowTitle(QStringLiteral("Requisición"));
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    Toolbar1->addAction(QStringLiteral("Imprimir"), this, &FrmRequisicion::imprimir_requisicion)
        ->setToolTip(QStringLiteral("Imprime la información en pantalla"));
    Toolbar1->addAction(QStringLiteral("Ver"), this, &FrmRequisicion::mostrar_requisicion);
    Toolbar1->addAction(QStringLiteral("Guardar"), this, &FrmRequisicion::guardar_cantidades_solicitadas)
        ->setToolTip(QStringLiteral("Guarda la información en pantalla"));
    auto* proveedor = control<QToolButton>(this, QStringLiteral("proveedor"));
    proveedor->setText(QStringLiteral("Proveedor"));
    proveedor->setToolTip(QStringLiteral("Seleccione los proveedores para enviarles la requisición"));
    // the menu comes from its arrow; a click on the button itself does nothing
    proveedor->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(proveedor);
    menu->addAction(QStringLiteral("Directo"), this, &FrmRequisicion::proveedor_directo);
    menu->addAction(QStringLiteral("Personalizado"), this, &FrmRequisicion::proveedor_personalizado);
    proveedor->setMenu(menu);
    Toolbar1->addWidget(proveedor);
    Toolbar1->addAction(QStringLiteral("Anular"), this, &FrmRequisicion::anular_requisicion);
    Toolbar1->addAction(QStringLiteral("Salir"), this, &QDialog::close)->setToolTip(QStringLiteral("Cierra el formulario de requisición"));
    // the keys and images of the six buttons, in their order
    const char* const claves[] = {"imp", "ver", "gen", "proveedor", "anular", "salir"};
    for (int i = 0; i < Toolbar1->actions().size() && i < 6; ++i)
        if (i != 3) Toolbar1->actions().at(i)->setObjectName(QString::fromLatin1(claves[i]));
    asignar_imagenes_blue(Toolbar1, {4, 2, 8, 7, 11, 6});
    proveedor->setIcon(imagen_blue(7));
    proveedor->setToolButtonStyle(Toolbar1->toolButtonStyle());
    v->addWidget(Toolbar1);

    auto* g = new QGridLayout;
    cmbVista = control<QComboBox>(this, QStringLiteral("cmbVista"));
    cmbVista->addItems(nombres_vistas_requisicion());
    cmbFiltro = control<QComboBox>(this, QStringLiteral("cmbFiltro"));
    cmbPedido = control<QComboBox>(this, QStringLiteral("cmbPedido"));
    cmbPedido->addItem(QStringLiteral("(Personalizado)"), 0);
    for (int m = 1; m <= 6; ++m) cmbPedido->addItem(QString::number(m) + QStringLiteral(" Mes"), m);
    txtComen = control<QLineEdit>(this, QStringLiteral("txtComen"));
    lblAnulado = control<QLabel>(this, QStringLiteral("lblAnulado"));
    lblAnulado->setText(QStringLiteral("Anulado"));
    lblAnulado->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblAnulado->hide();
    g->addWidget(new QLabel(QStringLiteral("Visualizar por"), this), 0, 0), g->addWidget(cmbVista, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Filtrar por"), this), 0, 2), g->addWidget(cmbFiltro, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Pedido para:"), this), 1, 0), g->addWidget(cmbPedido, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Comentarios"), this), 1, 2), g->addWidget(txtComen, 1, 3);
    g->addWidget(lblAnulado, 0, 4);
    v->addLayout(g);
    Frame1 = control<QFrame>(this, QStringLiteral("Frame1"));
    (new QVBoxLayout(Frame1))->addWidget(new QLabel(QStringLiteral("Espere Procesando....."), Frame1));
    Frame1->hide();
    v->addWidget(Frame1);
    hoja_->set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                                 QStringLiteral("Déficit"), QStringLiteral("Stock Mínimo"), QStringLiteral("Solicitar"),
                                 QStringLiteral("Status")});
    hoja_->set_columnas(7);
    fpLista = new VistaHoja(*hoja_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    v->addWidget(fpLista, 1);
    connect(cmbVista, &QComboBox::activated, this, [this] { cambiar_vista(); });
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_articulo(i.row() + 1); });
    aplicar_estilo_formulario(this);
    cmbVista->setCurrentIndex(0);
    cambiar_vista();
}

FrmRequisicion::~FrmRequisicion() = default;

int FrmRequisicion::requisicion() const { return traspaso().cantidad_marcados; }

VistaRequisicion FrmRequisicion::vista() const { return VistaRequisicion(std::max(0, cmbVista->currentIndex())); }

void FrmRequisicion::cambiar_vista() {
    hoja_->limpiar();
    hoja_->set_filas(0);
    hoja_->set_filas_fijas(0);
    fpLista->aplicar_estructura();
    cmbFiltro->clear();
    cmbFiltro->addItem(QStringLiteral("(Seleccione)"));
    try {
        for (const auto& [codigo, descripcion] : filtros_vista_requisicion(vista(), requisicion()))
            cmbFiltro->addItem(item_combo_relleno(descripcion, codigo));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbFiltro->setCurrentIndex(0);
}

void FrmRequisicion::mostrar_requisicion() {
    Frame1->show();
    QApplication::processEvents();
    anulado_ = false;
    lblAnulado->hide();
    TraspasoRequisiciones& t = traspaso_requisiciones();
    t.articulos_requisicion.clear();
    t.articulos_construida = true;
    const QString filtro = cmbFiltro->currentIndex() > 0 ? valor_oculto_combo(cmbFiltro->currentText()) : QString();
    try {
        const ResultadoVistaRequisicion r = construir_vista_requisicion(*hoja_, vista(), requisicion(), filtro,
                                                                         cmbPedido->currentData().toInt(), hoy(),
                                                                         cmbVista->currentText());
        t.articulos_requisicion = r.articulos;
        if (vista() == VistaRequisicion::Requisicion && r.fecha.isValid()) fecha_ = r.fecha;
        anulado_ = r.anulado;
        lblAnulado->setVisible(anulado_);
    } catch (const ErrorBD& e) {
        fpLista->aplicar_estructura();
        Frame1->hide();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpLista->aplicar_estructura();
    Frame1->hide();
}

void FrmRequisicion::imprimir_requisicion() {
    preparar_impresion_hoja(*hoja_);
    mostrar_vista_previa_hoja(*hoja_, this);
}

void FrmRequisicion::guardar_cantidades_solicitadas() {
    if (anulado_) {
        mostrar_advertencia(QStringLiteral("Requisición anulada no se puede modificar"));
        return;
    }
    if (vista() != VistaRequisicion::Requisicion) {
        mostrar_advertencia(QStringLiteral("Visualice los datos en vista requisición"));
        return;
    }
    if (hoja_->filas() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar la información?"))) return;
    std::vector<std::pair<QString, double>> cantidades;
    for (int f = 1; f <= hoja_->filas(); ++f) {
        double valor = 0;
        if (hoja_->tipo(6, f) == TipoCelda::Numero) valor = hoja_->numero(6, f);
        else leer_numero_regional(hoja_->texto(6, f), valor);
        cantidades.emplace_back(hoja_->texto(1, f), valor);
    }
    Frame1->show();
    QApplication::processEvents();
    try {
        morvel::guardar_cantidades_solicitadas(requisicion(), fecha_, cantidades);
    } catch (const ErrorBD& e) {
        Frame1->hide();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    Frame1->hide();
}

void FrmRequisicion::anular_requisicion() {
    if (hoja_->filas() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que anular"));
        return;
    }
    if (vista() != VistaRequisicion::Requisicion) {
        mostrar_advertencia(QStringLiteral("Visualice los datos en vista requisición"));
        return;
    }
    try {
        if (tiene_permiso_accion(3) == 0) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma anular la información?"))) return;
        anular_requisiciones({requisicion()});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Requisición anulada"));
    mostrar_requisicion();
}

void FrmRequisicion::proveedor_directo() {
    if (hoja_->filas() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    TraspasoRequisiciones& t = traspaso_requisiciones();
    try {
        t.proveedores_requisicion = listar_proveedores_requisicion(t.articulos_requisicion, requisicion());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    traspaso_pagos().islr_concepto_nombre = txtComen->text();
    FrmGenProv dlg(this);
    mostrar_formulario_modal(&dlg);
}

void FrmRequisicion::proveedor_personalizado() {
    if (hoja_->filas() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    traspaso().documento_proveedor.clear();
    const int recordado = traspaso().cantidad_marcados;
    empresa().empresa_intranet = QStringLiteral(";;;;;;") + txtComen->text();
    {
        FrmGenReq dlg(this);
        mostrar_formulario_modal(&dlg);
    }
    traspaso().cantidad_marcados = recordado;
}

void FrmRequisicion::abrir_articulo(int fila) {
    if (fila < 1 || fila > hoja_->filas()) return;
    traspaso().articulo_codigo = hoja_->texto(1, fila);
    FrmArtProv dlg(this);
    mostrar_formulario_modal(&dlg);
}

}  // namespace morvel
