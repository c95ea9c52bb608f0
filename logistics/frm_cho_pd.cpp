#include "logistics/frm_cho_pd.h"

#include "core/db/conexion.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/traspaso_logistica.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "logistics/listas_despacho.h"
#include "logistics/logistica.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmChoPD::FrmChoPD(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmChoPD"));
    setWindowTitle(QStringLiteral("Pre-Despacho"));
    auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    cmbTransporte = new QComboBox(this);
    cmbTransporte->setObjectName(QStringLiteral("cmbTransporte"));
    txtComentario = caja("txtComentario");
    cmbPedido = new QComboBox(this);
    cmbPedido->setObjectName(QStringLiteral("cmbPedido"));
    cargar_tipos_pedido(cmbPedido);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmbTransportista = new QComboBox(this);
    cmbTransportista->setObjectName(QStringLiteral("cmbTransportista"));
    txtCodigo = caja("txtCodigo");
    txtNombre = caja("txtNombre");
    txtplaca = caja("txtplaca");
    txtVehiculo = caja("txtVehiculo");

    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QFormLayout;
    arriba->addRow(QStringLiteral("Transporte"), cmbTransporte);
    arriba->addRow(QStringLiteral("Comentario"), txtComentario);
    auto* pedido = new QHBoxLayout;
    pedido->addWidget(cmbPedido, 1);
    pedido->addWidget(cmdAceptar);
    pedido->addWidget(cmdSalir);
    arriba->addRow(QStringLiteral("Pedido"), pedido);
    auto* chofer = new QFormLayout;
    chofer->addRow(QStringLiteral("Transportista"), cmbTransportista);
    chofer->addRow(QStringLiteral("Cédula"), txtCodigo);
    chofer->addRow(QStringLiteral("Nombre"), txtNombre);
    chofer->addRow(QStringLiteral("Placa"), txtplaca);
    chofer->addRow(QStringLiteral("Vehículo"), txtVehiculo);
    capa->addLayout(arriba);
    capa->addLayout(chofer);

    connect(cmbTransportista, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i > 0) mostrar_datos_transportista(cmbTransportista->itemText(i), {txtCodigo, txtNombre, txtplaca, txtVehiculo});
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmChoPD::aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAceptar, 2);
    asignar_imagen_boton(cmdSalir, 6);
    const Traspaso& t = traspaso();
    const TraspasoLogistica& l = traspaso_logistica();
    txtCodigo->setText(t.despacho_dato1);
    txtNombre->setText(t.despacho_dato2);
    txtplaca->setText(t.despacho_dato3);
    txtVehiculo->setText(t.despacho_dato4);
    txtComentario->setText(l.despacho_comentario);
    // An order type outside the list shows "(Seleccione)".
    cmbPedido->setCurrentIndex(l.despacho_tipo_pedido >= 0 && l.despacho_tipo_pedido <= 2 ? l.despacho_tipo_pedido : 0);
    try {
        cargar_transportes(cmbTransporte, QStringLiteral("(Seleccione Transporte)"));
        cargar_choferes_externos(cmbTransportista, QStringLiteral("(Seleccione Transportista)"));
    } catch (const ErrorBD&) {
        // The lists keep what was loaded.
    }
}

void FrmChoPD::aceptar() {
    if (!preguntar(QStringLiteral("¿Confirma procesar la información?"))) return;
    Traspaso& t = traspaso();
    TraspasoLogistica& l = traspaso_logistica();
    l.despacho_transporte.clear();
    t.despacho_dato1 = txtCodigo->text();
    t.despacho_dato2 = txtNombre->text();
    t.despacho_dato3 = txtplaca->text();
    t.despacho_dato4 = txtVehiculo->text();
    l.despacho_comentario = txtComentario->text();
    l.despacho_tipo_pedido = cmbPedido->currentIndex();
    if (cmbTransporte->currentIndex() > 0) l.despacho_transporte = codigo_transporte(cmbTransporte->currentText());
    accept();
}

}  // namespace morvel
