#include "masters/frm_det_prov.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/frm_listas_comun.h"
#include "core/ui/formularios.h"
#include "masters/historial_socios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace morvel {


FrmDetProv::FrmDetProv(QWidget* padre)
    : FrmDetSocio(padre), pagos_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDetProv"));
    setWindowTitle(QStringLiteral("Proveedores"));

    QGroupBox* seleccion = crear_seleccion_y_documentos(QStringLiteral("Doble clic para ver la información o agregar un nuevo proveedor"));
    chkDTPFecha = control<QCheckBox>(this, QStringLiteral("chkDTPFecha"));
    DTPFecha = control<CajaFecha>(this, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbFp = control<QComboBox>(this, QStringLiteral("cmbFp"));
    cmbFp->addItems({QStringLiteral("(Todos)"), QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"),
                     QStringLiteral("TR"), QStringLiteral("TC"), QStringLiteral("TD"), QStringLiteral("OT"),
                     QStringLiteral("NC"), QStringLiteral("ND")});
    cmdPagos = control<QPushButton>(this, QStringLiteral("cmdPagos"));
    cmdPagos->setText(QStringLiteral("Pagos"));
    fpPagos = crear_grilla_lista(*pagos_, this, QStringLiteral("fpPagos"));
    crear_boton_articulos();
    crear_hoja_articulos();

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
    montar_capas(seleccion, barra_doc, barra_pag, fpPagos);

    conectar_listas();
    connect(cmdPagos, &QPushButton::clicked, this, &FrmDetProv::cargar_pagos);

    iniciar_listas(0, 0);
    cmbFp->setCurrentIndex(0);
    DTPFecha->setDate(hoy());
    chkDTPFecha->setChecked(false);
    limpiar_pagos_socio(*pagos_);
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
    limpiar_pagos_socio(*pagos_);
    FrmDetSocio::vaciar_historiales();
}

void FrmDetProv::cargar_documentos() {
    proveedor_documentos_ = celda_activa(1);
    cargar_en_vista(fpFactura, [this] { cargar_documentos_proveedor(*documentos_, proveedor_documentos_, cmbSerie->currentText()); });
}

void FrmDetProv::cargar_pagos() {
    limpiar_pagos_socio(*pagos_);
    cargar_en_vista(fpPagos, [this] {
        cargar_pagos_proveedor(*pagos_, celda_activa(1), chkDTPFecha->isChecked() ? DTPFecha->date() : QDate(),
                               cmbFp->currentText());
    });
}

void FrmDetProv::cargar_articulos() {
    cargar_en_vista(fpReporte, [this] { cargar_articulos_proveedor(*hoja_, celda_activa(1), celda_activa(2)); });
}

void FrmDetProv::abrir_ficha(const QString& codigo) {
    // The supplier record reads its code from the hand-over while it opens.
    traspaso().documento_proveedor = codigo;
    mostrar_formulario_por_nombre(QStringLiteral("FrmPro"));
    traspaso().documento_proveedor.clear();
}

void FrmDetProv::mostrar_documento() {
    Traspaso& t = traspaso();
    t.documento_proveedor = proveedor_documentos_;
    // A saved document is loaded, not lines handed over.
    t.renglones_documento.assign(1, RenglonDocumento{});
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

}  // namespace morvel
