#include "production/frm_dmo.h"

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "production/registro_mano_obra.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmDmo::FrmDmo(QWidget* padre) : QDialog(padre), lista_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDmo"));
    setWindowTitle(QStringLiteral("Detalles Mano de Obra"));
    auto* capa = new QVBoxLayout(this);
    lista_->set_titulos_columnas({QStringLiteral("Tarea"), QStringLiteral("Fecha"), QStringLiteral("Trabajador"), QStringLiteral("Nombre")});
    fpLista = new VistaHoja(*lista_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    capa->addWidget(fpLista, 1);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAutoDefault(false);
    capa->addWidget(cmdSalir);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir(i.row() + 1); });
    // the headings are row 0: their first column holds no record number
    connect(fpLista->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] { abrir(0); });
    aplicar_estilo_formulario(this);
    cargar_detalles_mano_obra();
}

FrmDmo::~FrmDmo() = default;

void FrmDmo::cargar_detalles_mano_obra() {
    Hoja& h = *lista_;
    h.limpiar();
    h.set_columnas(4);
    h.set_filas(1);
    h.escribir_texto(1, 1, QStringLiteral("(Nuevo)"));
    try {
        for (const FilaDetalleManoObra& d : detalles_mano_obra(traspaso_produccion().produccion_orden_numero)) {
            h.set_filas(h.filas() + 1);
            const int r = h.filas();
            h.escribir_texto(1, r, QString::number(d.mo_id));
            h.escribir_fecha(2, r, d.fecha);
            h.set_formato(2, r, QStringLiteral("dd/mm/yyyy"));
            h.escribir_texto(3, r, QString::number(d.trabajador));
            h.escribir_texto(4, r, d.nombre);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpLista->aplicar_estructura();
}

void FrmDmo::abrir(int fila) {
    if (fila == 0) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    if (fila < 1 || fila > lista_->filas()) return;
    TraspasoProduccion& p = traspaso_produccion();
    p.mano_obra_modo = fila == 1 ? 0 : lista_->texto(1, fila).toInt();
    if (!formulario_registrado(QStringLiteral("FrmManoObra"))) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmManoObra"));
        return;
    }
    // A labour form left open elsewhere would show its own record: a fresh one loads this one.
    delete formulario_si_cargado(QStringLiteral("FrmManoObra"));
    QWidget* f = formulario(QStringLiteral("FrmManoObra"));
    if (!f) return;
    if (auto* op = f->findChild<QLineEdit*>(QStringLiteral("txtOp"))) {
        op->setText(QString::number(p.produccion_orden_numero));
        op->setEnabled(false);
    }
    mostrar_formulario_modal(f);
    cargar_detalles_mano_obra();
}

}  // namespace morvel
