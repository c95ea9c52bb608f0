#include "inventory/frm_ne.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/nota_entrega.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

VarianteReporte variante_ne() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmNE");
    v.titulo = QStringLiteral("Nota de Entrega");
    v.teclas = false;
    v.dialogo = true;
    v.etiqueta_empresa = false;
    v.margenes = MargenesImpresion{100, 100, MargenesImpresion::sin_cambio, MargenesImpresion::sin_cambio};
    v.construir_al_cargar = true;
    return v;
}

}  // namespace

FrmNE::FrmNE(QWidget* padre)
    : MarcoReporte(variante_ne(),
                   [this](MarcoReporte&, Hoja& h) {
                       OpcionesNotaEntrega o;
                       o.guia = chkguia->isChecked();
                       o.principales = chkPrincipal->isChecked();
                       llenar_nota_entrega(h, mi_id_, almacen_, o);
                   },
                   padre),
      mi_id_(traspaso().movimiento_inventario_id),
      almacen_(traspaso().almacen_actual) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* fila = new QHBoxLayout;
    chkguia = new QCheckBox(QStringLiteral("Guía de Despacho"), this);
    chkguia->setObjectName(QStringLiteral("chkguia"));
    chkPrincipal = new QCheckBox(QStringLiteral("Productos Principales"), this);
    chkPrincipal->setObjectName(QStringLiteral("chkPrincipal"));
    chkCopia = new QCheckBox(QStringLiteral("Copiar Formato"), this);
    chkCopia->setObjectName(QStringLiteral("chkCopia"));
    cmdAvanzado = new QPushButton(QStringLiteral("Chofer"), this);
    cmdAvanzado->setObjectName(QStringLiteral("cmdAvanzado"));
    cmdAvanzado->setAutoDefault(false);
    for (QWidget* w : {static_cast<QWidget*>(chkguia), static_cast<QWidget*>(chkPrincipal), static_cast<QWidget*>(chkCopia),
                       static_cast<QWidget*>(cmdAvanzado)})
        fila->addWidget(w);
    fila->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, fila);
    connect(chkguia, &QCheckBox::clicked, this, [this] { cargar_datos(); });
    connect(chkPrincipal, &QCheckBox::clicked, this, [this] { cargar_datos(); });
    connect(chkCopia, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada) {
            copiar_formato_nota(hoja());
            fpReporte->aplicar_estructura();
        }
    });
    connect(cmdAvanzado, &QPushButton::clicked, this, &FrmNE::chofer);
    // the note is printed, not exported: its buttons are "Imprimir" and "Salir"
    cmbExcel->hide();
    terminar_carga();
}

void FrmNE::cargar_datos() { construir(); }

void FrmNE::chofer() {
    mostrar_formulario_por_nombre(QStringLiteral("FrmChoPD"));
    const Traspaso& t = traspaso();
    try {
        guardar_chofer_movimiento(mi_id_, almacen_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    Hoja& h = hoja();
    for (int fila : {9, 10}) {
        const bool bloqueada = h.bloqueada(2, fila);
        h.escribir_texto(2, fila, fila == 9 ? t.despacho_dato1 + QLatin1Char(' ') + t.despacho_dato2
                                            : t.despacho_dato3 + QLatin1Char(' ') + t.despacho_dato4);
        h.set_bloqueada(2, fila, bloqueada);
    }
}

}  // namespace morvel
