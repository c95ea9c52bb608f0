#include "production/costing/frm_det_ac.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "production/costing/frm_ajus_costo_prod.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
// a key pressed on an empty list
const QString kSinElementoSeleccionado = QStringLiteral("No hay ningún elemento seleccionado");
}  // namespace

namespace {
enum Col { Descripcion, Total, IdMov, CodArt, Cuenta, MidId };
}

FrmDetAC::FrmDetAC(QWidget* padre)
    : QDialog(padre), mi_id_(traspaso().movimiento_inventario_id), almacen_(traspaso().almacen_actual),
      mid_id_(traspaso_produccion().produccion_orden_id) {
    setObjectName(QStringLiteral("FrmDetAC"));
    setWindowTitle(QStringLiteral("Detalles de Ajuste de Costo"));
    setAttribute(Qt::WA_DeleteOnClose);
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setToolTip(QStringLiteral("Presione F10 para cambiar la cuenta contable"));
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("Total"), QStringLiteral("id_mov"), QStringLiteral("codart"),
                            QStringLiteral("Cuenta Ctble"), QStringLiteral("mid_id")});
    Lista->setColumnHidden(IdMov, true);
    Lista->setColumnHidden(CodArt, true);
    Lista->setColumnHidden(MidId, true);
    txtTotal = new QLineEdit(this);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(new QLabel(QStringLiteral("Total:"), this));
    h->addWidget(txtTotal);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Lista, 1);
    v->addLayout(h);
    Lista->installEventFilter(this);
    aplicar_estilo_formulario(this);
    cargar_detalle();
}

int FrmDetAC::decimales() const {
    const QString m = empresa().formato_numero;
    const int p = m.indexOf(QLatin1Char('.'));
    return p < 0 ? 0 : int(m.size()) - p - 1;
}

bool FrmDetAC::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_F10) {
            cambiar_cuenta();
            return true;
        }
        if (k == Qt::Key_Delete) {
            eliminar_cargo();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmDetAC::cargar_detalle() {
    Lista->clear();
    DetalleAjuste d;
    try {
        d = cargar_detalle_ajuste(mi_id_, almacen_, mid_id_, decimales());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    for (const RenglonDetalleAjuste& r : d.renglones) {
        auto* it = new QTreeWidgetItem(Lista);
        it->setText(Descripcion, r.descripcion);
        it->setText(Total, formatear_numero(r.monto, empresa().formato_numero));
        it->setTextAlignment(Total, Qt::AlignRight);
        it->setText(IdMov, QString::number(r.id_mov));
        it->setText(CodArt, r.codart);
        it->setText(Cuenta, r.cuenta);
        it->setText(MidId, QString::number(r.mid_id));
    }
    txtTotal->setText(formatear_numero(d.total, empresa().formato_numero));
}

void FrmDetAC::cambiar_cuenta() {
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it) {
        mostrar_advertencia(QString(), kSinElementoSeleccionado);
        return;
    }
    const int mid = it->text(MidId).toInt();
    if (mid <= 0) return;
    const QString actual = it->text(Cuenta);
    const auto r = ui().entrada(QStringLiteral("Actualizar Movimientos"), QStringLiteral("Especifique la nueva cuenta contable"), actual);
    if (!r || r->trimmed().isEmpty() || *r == actual) return;
    if (ui().pregunta(QString(), QStringLiteral("¿Confirma actualizar la cuenta contable ") + actual + QStringLiteral(" por ") + *r +
                                     QStringLiteral("?")) != Respuesta::Si)
        return;
    try {
        cambiar_cuenta_detalle(mid, *r);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_detalle();
}

void FrmDetAC::eliminar_cargo() {
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it) {
        mostrar_advertencia(QString(), kSinElementoSeleccionado);
        return;
    }
    const RenglonDetalleAjuste r{{}, 0, it->text(IdMov).toInt(), it->text(CodArt), {}, 0};
    if (!r.es_cargo()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro seleccionado?"))) return;
    try {
        eliminar_cargo_detalle(mi_id_, almacen_, mid_id_, r.id_mov, r.codart, decimales());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_detalle();
    auto* ajuste = qobject_cast<FrmAjusCostoProd*>(formulario_si_cargado(QStringLiteral("FrmAjusCostoProd")));
    if (!ajuste) {
        ajuste = qobject_cast<FrmAjusCostoProd*>(formulario(QStringLiteral("FrmAjusCostoProd")));
        if (ajuste) abrir_formulario_hijo(ajuste, false);
    }
    if (ajuste) ajuste->VerReporte();
}

}  // namespace morvel
