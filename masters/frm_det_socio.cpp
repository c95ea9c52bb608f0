#include "masters/frm_det_socio.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/frm_listas_comun.h"
#include "masters/historial_socios.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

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
