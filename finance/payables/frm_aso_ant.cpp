#include "finance/payables/frm_aso_ant.h"

#include "core/fechas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "finance/payables/cuentas_pagar.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmAsoAnt::FrmAsoAnt(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAsoAnt"));
    setWindowTitle(QStringLiteral("Asociar Con Anticipos"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Banco/Caja"), QStringLiteral("FP"), QStringLiteral("Nro."),
                            QStringLiteral("Monto"), QStringLiteral("Id_mov")});
    auto* v = new QVBoxLayout(this);
    v->addWidget(Lista);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { aplicar(i); });

    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cerrar_recordsets_formulario();
    asignar_iconos_lista(Lista);
    cargar_anticipos_proveedor();
    const Traspaso& t = traspaso();
    setWindowTitle(windowTitle() + QLatin1Char(' ') + t.documento_tipo + QLatin1Char(' ') + t.documento_numero +
                   QStringLiteral(" Saldo ") + numero_editable(t.saldo_seleccionado));
}

double FrmAsoAnt::abonos(const QString& banco, const QString& tipo_mov, const QString& nro_mov) const
{
    return abonos_anticipo(conexion(), traspaso().documento_proveedor, banco, tipo_mov, nro_mov);
}

void FrmAsoAnt::cargar_anticipos_proveedor()
{
    Lista->clear();
    try {
        for (const AnticipoProveedor& a : listar_anticipos_proveedor(conexion(), traspaso().documento_proveedor)) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setText(0, a.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            i->setIcon(0, imagen_cv(9));
            i->setText(1, a.banco);
            i->setText(2, a.tipo_mov);
            i->setText(3, a.nro_mov);
            i->setText(4, numero_editable(a.disponible));
            i->setText(5, QString::number(a.id_mov));
        }
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAsoAnt::aplicar(QTreeWidgetItem* fila)
{
    if (!fila)
        return;
    const Traspaso& t = traspaso();
    if (!preguntar(QStringLiteral("¿Desea Asociar el Anticipo de fecha ") + fila->text(0) + QStringLiteral(" movimiento ") +
                   fila->text(2) + QLatin1Char(' ') + fila->text(3) + QLatin1Char(' ') + QStringLiteral("a la factura ") +
                   t.documento_tipo + QLatin1Char(' ') + t.documento_numero + QStringLiteral(" ?")))
        return;
    // the advance is marked first; a cancelled or wrong date then applies nothing
    try {
        marcar_anticipo_conciliado(conexion(), fila->text(5).toInt(), hoy());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    const std::optional<QString> respuesta =
        ui().entrada(QStringLiteral("Anticipos"), QStringLiteral("Introduzca la fecha del egreso"), fila->text(0));
    const QDate fecha = respuesta ? leer_fecha_escrita(*respuesta).value_or(QDate()) : QDate();
    if (!fecha.isValid()) {
        mostrar_advertencia(QStringLiteral("La fecha seleccionada no es valida"));
    } else {
        try {
            aplicar_anticipo_factura(conexion(), t.documento_proveedor, fila->text(5).toInt(), t.documento_tipo,
                                     t.documento_numero, t.saldo_seleccionado, fecha, hoy());
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QLatin1Char(' ') + fila->text(0), this);
    close();
}

}  // namespace morvel
