#include "production/frm_aju_ord.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmAjuOrd::FrmAjuOrd(QWidget* padre) : QDialog(padre), grilla_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmAjuOrd"));
    setWindowTitle(QStringLiteral("Ajustar Ordenes Producidas"));
    auto* capa = new QVBoxLayout(this);
    lblProducto = new QLabel(this);
    lblProducto->setObjectName(QStringLiteral("lblProducto"));
    capa->addWidget(lblProducto);
    grilla_->set_columnas(8);
    grilla_->set_titulos_columnas(
        {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Ubicación"), QStringLiteral("Cantidad")});
    fpDetalles = new VistaHoja(*grilla_, this);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    fpDetalles->fijar_rango_columna(4, -99999999.99, 99999999.99);
    capa->addWidget(fpDetalles, 1);
    auto* g = new QGridLayout;
    capa->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("Cantidad Producida:"), this), 0, 0);
    txtCant = new QLineEdit(QStringLiteral("0,00"), this);
    txtCant->setObjectName(QStringLiteral("txtCant"));
    txtCant->setReadOnly(true);
    g->addWidget(txtCant, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Observación"), this), 1, 0);
    txtObser = new QLineEdit(this);
    txtObser->setObjectName(QStringLiteral("txtObser"));
    g->addWidget(txtObser, 1, 1);
    auto* botones = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdSalir}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    capa->addLayout(botones);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmAjuOrd::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmAjuOrd::anular);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // The total follows every edit of a quantity.
    connect(fpDetalles->modelo(), &ModeloHoja::contenido_cambiado, this, &FrmAjuOrd::calcular_totales);
    aplicar_estilo_formulario(this);
}

FrmAjuOrd::~FrmAjuOrd() = default;

void FrmAjuOrd::preparar(const AjusteProduccion& corrida, const QString& producto) {
    corrida_ = corrida;
    lblProducto->setText(producto);
    Hoja& h = *grilla_;
    h.set_filas(0);
    try {
        // One row per row of the run's grid, in its order: what the adjustment consumed of the
        // article (0 without one) and the order's quantity of it.
        h.set_filas(int(corrida.materiales.size()));
        const int ajuste = ajuste_de_produccion(corrida.entrada, corrida.almacen);
        int r = 1;
        for (const MaterialAjuste& m : corrida.materiales) {
            h.escribir_texto(1, r, m.codigo);
            h.escribir_texto(2, r, m.descripcion);
            h.escribir_texto(3, r, m.nombre_almacen);
            int linea = 0;
            h.escribir_numero(4, r, cantidad_material_ajuste(ajuste, corrida.almacen, m.codigo, &linea));
            h.set_formato(4, r, QStringLiteral("#,##0.00000"));  // what the adjustment consumes, to five decimals
            h.escribir_numero(5, r, cantidad_material_orden(corrida.op_id, m.codigo));
            h.escribir_numero(6, r, linea);
            h.escribir_numero(7, r, m.almacen);
            ++r;
        }
        for (int c = 5; c <= 8; ++c) h.ocultar_columna(c);
        fpDetalles->aplicar_estructura();
        cmdAdd->setEnabled(ajuste == 0);
        cmdEliminar->setEnabled(ajuste > 0);
        traspaso_produccion().produccion_orden_ajuste = ajuste;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    calcular_totales();
}

void FrmAjuOrd::calcular_totales() {
    double total = 0;
    for (int r = 1; r <= grilla_->filas(); ++r) total += grilla_->numero(4, r);
    txtCant->setText(formatear_numero(total, empresa().formato_numero));
}

void FrmAjuOrd::guardar() {
    if (txtObser->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un motivo del ajuste"));
        txtObser->setFocus();
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma realizar el ajuste de la producción?"))) return;
    AjusteProduccion a = corrida_;
    a.observacion = txtObser->text();
    a.materiales.clear();  // the rows as this grid holds them now
    const Hoja& h = *grilla_;
    for (int r = 1; r <= h.filas(); ++r)
        a.materiales.push_back({h.texto(1, r).trimmed(), h.texto(2, r), h.numero(4, r), int(h.numero(7, r))});
    // The product takes the total as shown, with the decimals of the company's number format.
    calcular_totales();
    double mostrada = 0;
    if (leer_numero_regional(txtCant->text(), mostrada)) a.cantidad_producto = mostrada;
    try {
        guardar_ajuste_produccion(a);
        mostrar_advertencia(QStringLiteral("Proceso realizado con Éxito!!!"));
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAjuOrd::anular() {
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    if (corrida_.entrada == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma ANULAR el Movimiento?"))) return;
    const auto motivo = ui().entrada(QStringLiteral("Anulación"), QStringLiteral("Introduzca el motivo de la anulación"), {});
    try {
        anular_ajuste_produccion(corrida_.entrada, corrida_.almacen, motivo ? motivo->trimmed() : QString(), windowTitle(), this);
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
