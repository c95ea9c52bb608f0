#include "logistics/frm_cambio_despacho.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_logistica.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/listas_despacho.h"
#include "logistics/logistica.h"
#include "logistics/traspaso_transporte.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QLineEdit* caja(QWidget* padre, const char* nombre, bool solo_lectura = true) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setReadOnly(solo_lectura);
    return c;
}

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

FrmCambioDespacho::FrmCambioDespacho(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCambioDespacho"));
    setWindowTitle(QStringLiteral("Cambio de Despacho "));
    txtId = caja(this, "txtId");
    txtIdAlm = caja(this, "txtIdAlm");
    txtAlmacen = caja(this, "txtAlmacen");
    txtDoc = caja(this, "txtDoc");
    txtCliente = caja(this, "txtCliente");
    txtDireccion = caja(this, "txtDireccion");
    txtTelefono = caja(this, "txtTelefono");
    txtComentario = caja(this, "txtComentario");
    txtPedido = caja(this, "txtPedido");
    txtBultos = caja(this, "txtBultos");
    txtMesas = caja(this, "txtMesas");
    cmbStatus2 = combo(this, "cmbStatus2");
    cmbStatus2->addItems({QStringLiteral("LISTO PARA DESPACHAR"), QStringLiteral("DESPACHADO")});
    cmbImprimir = combo(this, "cmbImprimir");
    cmbImprimir->addItems({QStringLiteral("NO"), QStringLiteral("SI")});
    cmbTransporte = combo(this, "cmbTransporte");
    cmbTransportista = combo(this, "cmbTransportista");
    txtCodigo = caja(this, "txtCodigo", false);
    txtNombre = caja(this, "txtNombre", false);
    txtplaca = caja(this, "txtplaca", false);
    txtVehiculo = caja(this, "txtVehiculo", false);
    lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    preparar_lista(lista, {"Código", "Descripción", "Cantidad"});
    cmdAsignar = new QPushButton(QStringLiteral("Asignar"), this);
    cmdAsignar->setObjectName(QStringLiteral("cmdAsignar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdLogistica = boton_imagen(this, QStringLiteral("cmdLogistica"), QStyle::SP_FileDialogInfoView,
                                QStringLiteral("Seguimiento del proceso de logistica del pedido"));

    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("ID:"), txtId);
    txtIdAlm->setVisible(false);
    datos->addRow(QStringLiteral("Almacén"), txtAlmacen);
    datos->addRow(QStringLiteral("Documento"), txtDoc);
    datos->addRow(QStringLiteral("Cliente"), txtCliente);
    datos->addRow(QStringLiteral("Dirección"), txtDireccion);
    datos->addRow(QStringLiteral("Teléfono:"), txtTelefono);
    datos->addRow(QStringLiteral("Comentarios"), txtComentario);
    datos->addRow(QStringLiteral("Pedido"), txtPedido);
    datos->addRow(QStringLiteral("Bultos"), txtBultos);
    datos->addRow(QStringLiteral("Mesas"), txtMesas);
    auto* despacho = new QFormLayout;
    despacho->addRow(QStringLiteral("Tipo Despacho"), cmbStatus2);
    despacho->addRow(QStringLiteral("Imprimir"), cmbImprimir);
    despacho->addRow(QStringLiteral("Transporte"), cmbTransporte);
    despacho->addRow(QStringLiteral("Transportista"), cmbTransportista);
    despacho->addRow(QStringLiteral("Cédula"), txtCodigo);
    despacho->addRow(QString(), txtNombre);
    despacho->addRow(QStringLiteral("Placa"), txtplaca);
    despacho->addRow(QStringLiteral("Vehículo"), txtVehiculo);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(datos);
    arriba->addLayout(despacho);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdLogistica);
    botones->addStretch();
    botones->addWidget(cmdAsignar);
    botones->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(lista);
    capa->addLayout(botones);

    connect(cmbTransportista, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i > 0) mostrar_datos_transportista(cmbTransportista->itemText(i), {txtCodigo, txtNombre, txtplaca, txtVehiculo});
    });
    connect(cmdAsignar, &QPushButton::clicked, this, &FrmCambioDespacho::asignar);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmCambioDespacho::salir);
    connect(cmdLogistica, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmSeguimiento")); });

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAsignar, 2);
    asignar_imagen_boton(cmdSalir, 4);
    consultarPedido();
}

void FrmCambioDespacho::consultarPedido() {
    try {
        cargar_transportes(cmbTransporte, QStringLiteral("(Seleccione Transporte)"));
        cargar_choferes_externos(cmbTransportista, QStringLiteral("(Seleccione Transportista)"));
    } catch (const ErrorBD&) {
    }
    cmbImprimir->setCurrentIndex(0);
    cmbStatus2->setCurrentIndex(0);
    Traspaso& t = traspaso();
    const int id = t.movimiento_inventario_id, alm = t.almacen_actual;
    Recordset rs;
    try {
        morvel::consultarPedido(rs, conexion(), id, alm);
        if (!rs.eof()) {
            txtId->setText(QString::number(id));
            txtIdAlm->setText(QString::number(alm));
            txtAlmacen->setText(rs.texto(QStringLiteral("desc_alm")));
            txtDoc->setText(rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")));
            t.documento_tipo = rs.texto(QStringLiteral("mi_tipo_doc"));
            t.documento_numero = rs.texto(QStringLiteral("mi_nro_fv"));
            txtCliente->setText(rs.texto(QStringLiteral("RazonSocial")));
            txtDireccion->setText(rs.texto(QStringLiteral("direccion")));
            txtTelefono->setText(rs.texto(QStringLiteral("mi_tel")));
            txtComentario->setText(rs.texto(QStringLiteral("mi_comentario")));
            tipo_almacenista_ = rs.texto(QStringLiteral("mi_tipo_alm"));
            codigo_almacenista_ = rs.texto(QStringLiteral("mi_codi_alm"));
            const int s = cmbStatus2->findText(rs.texto(QStringLiteral("mi_status2")));
            if (s >= 0) cmbStatus2->setCurrentIndex(s);
            txtBultos->setText(formatear_numero(rs.doble(QStringLiteral("mi_bultos")), empresa().formato_numero));
            txtCodigo->setText(rs.texto(QStringLiteral("mi_ced_cho")));
            txtNombre->setText(rs.texto(QStringLiteral("mi_nom_cho")));
            txtplaca->setText(rs.texto(QStringLiteral("mi_pla_cho")));
            txtVehiculo->setText(rs.texto(QStringLiteral("mi_veh_cho")));
            const int imp = rs.entero(QStringLiteral("mi_imp"));
            cmbImprimir->setCurrentIndex(imp == 1 ? 1 : 0);
            txtPedido->setText(rs.entero(QStringLiteral("mi_tipo_ped")) == 1 ? QStringLiteral("Tipo Corto") : QStringLiteral("Tipo Largo"));
            txtMesas->setText(rs.texto(QStringLiteral("mi_mesas")));
            seleccionar_transporte(cmbTransporte, rs.texto(QStringLiteral("transporte")));
        }
        rs.cerrar();
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    lista->clear();
    try {
        rs.abrir(QStringLiteral("SELECT mid_cod_art, mid_desc_art, mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? "
                                "AND mid_cod_alm = ? AND mid_tipo_mov = -1"),
                 {id, alm});
        for (; !rs.eof(); rs.siguiente()) {
            auto* i = new QTreeWidgetItem(lista);
            i->setText(0, rs.texto(QStringLiteral("mid_cod_art")));
            i->setText(1, rs.texto(QStringLiteral("mid_desc_art")));
            i->setText(2, formatear_numero(rs.doble(QStringLiteral("mid_cantidad")), empresa().formato_numero));
        }
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCambioDespacho::asignar() {
    if (cmbStatus2->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar el tipo de despacho"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma realizar el cambio del tipo de despacho?"))) return;
    QString& transporte = traspaso_logistica().despacho_transporte;
    transporte.clear();
    if (cmbTransporte->currentIndex() > 0) transporte = codigo_transporte(cmbTransporte->currentText());
    CambioDespacho c;
    c.id_mov = txtId->text().toInt();
    c.id_alm = txtIdAlm->text().toInt();
    c.status = cmbStatus2->currentText();
    c.chofer = {txtCodigo->text(), txtNombre->text(), txtplaca->text(), txtVehiculo->text()};
    c.transporte = transporte;
    c.imprimir = cmbImprimir->currentIndex();
    c.tipo_almacenista = tipo_almacenista_;
    c.codigo_almacenista = codigo_almacenista_;
    try {
        cambiar_despacho(c);
    } catch (const RechazoLogistica& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cmbTransportista->setCurrentIndex(0);
    accept();
}

void FrmCambioDespacho::salir() {
    traspaso().movimiento_inventario_id = 0;
    reject();
}

}  // namespace morvel
