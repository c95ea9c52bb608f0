#include "production/frm_costo_prod.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/caja_numero.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "production/costo_produccion.h"
#include "production/rutinas_produccion.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_costo_prod() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmCostoProd");
    v.titulo = QStringLiteral("Costo Producción");
    v.modulo = QStringLiteral("Producción");
    v.filas_iniciales = 5;
    v.columnas_iniciales = 9;
    v.titulo_inicial = QStringLiteral("Costo de producción");
    v.bloquear = false;
    return v;
}

}  // namespace

FrmCostoProd::FrmCostoProd(QWidget* padre)
    : MarcoReporte(variante_costo_prod(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    txtcodart_bill = new QLineEdit(this);
    txtcodart_bill->setObjectName(QStringLiteral("txtcodart"));
    txtdescrip = new QLineEdit(this);
    txtdescrip->setObjectName(QStringLiteral("txtdescrip"));
    txtdescrip->setReadOnly(true);
    txtCantidad = new QLineEdit(this);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    limitar_digitos(txtCantidad, QStringLiteral("Cantidad a Producir"));
    cmbAlmacen = new QComboBox(this);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    agregar_filtro(QStringLiteral("Código:"), txtcodart_bill);
    agregar_filtro(QString(), txtdescrip);
    agregar_filtro(QStringLiteral("Cantidad a Producir"), txtCantidad);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    txtcodart_bill->installEventFilter(this);
    terminar_carga();
}

bool FrmCostoProd::eventFilter(QObject* o, QEvent* e) {
    // Enter, or F4 released, is the bill search; the frame's own code search never sees the box.
    if (o == txtcodart_bill) {
        const int k = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ? static_cast<QKeyEvent*>(e)->key() : 0;
        if ((e->type() == QEvent::KeyPress && (k == Qt::Key_Return || k == Qt::Key_Enter)) ||
            (e->type() == QEvent::KeyRelease && k == Qt::Key_F4)) {
            buscar_formula_costo();
            return true;
        }
        return false;
    }
    return MarcoReporte::eventFilter(o, e);
}

void FrmCostoProd::buscar_formula_costo() {
    Traspaso& t = traspaso();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = 21;
    t.busqueda_texto = txtcodart_bill->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBPro"));
    bool ok = false;
    const int id = t.busqueda_valor2.trimmed().toInt(&ok);
    if (!ok) return;
    try {
        txtcodart_bill->setText(QString::number(id));
        traspaso_produccion().produccion_componente = id;
        txtdescrip->setText(describir_formula_produccion(id));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCostoProd::llenar(Hoja& h) {
    if (txtcodart_bill->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un producto"));
        return;
    }
    double cantidad = 0;
    if (!leer_numero_regional(txtCantidad->text(), cantidad)) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad a producir"));
        return;
    }
    // The number in the box is the bill: typed or chosen, the components and the price agree.
    bool numero = false;
    const int escrito = txtcodart_bill->text().trimmed().toInt(&numero);
    if (numero) traspaso_produccion().produccion_componente = escrito;
    PeticionCosto p;
    p.enc_id = traspaso_produccion().produccion_componente;
    p.codigo = txtcodart_bill->text();
    p.descripcion = txtdescrip->text();
    p.a_producir = cantidad;
    p.almacen = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    p.fecha = hoy();
    llenar_costo_produccion(h, p);
}

}  // namespace morvel
