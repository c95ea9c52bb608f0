#include "logistics/frm_asig_alm.h"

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
#include "core/ui/interfaz.h"
#include "logistics/listas_despacho.h"
#include "logistics/logistica.h"
#include "logistics/traspaso_transporte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

enum ColumnaPendiente {
    cFecha, cDocumento, cCliente, cItems, cId, cAlm, cProductos, cComentario, cTel, cDir, cAlmDesc, cCed, cNom, cPla, cVeh,
    cTipoPed, cTransporte, cCte, cVendedor
};

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QTreeWidget* lista_vista(QWidget* padre, const char* nombre) {
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

}  // namespace

FrmAsigAlm::FrmAsigAlm(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmAsigAlm"));
    setWindowTitle(QStringLiteral("Asignar Almacenista"));
    cmbFTransporte = combo(this, "cmbFTransporte");
    cmdRefresh = boton_imagen(this, QStringLiteral("cmdRefresh"), QStyle::SP_BrowserReload, QStringLiteral("Actualiza lista de pedidos pendientes"));
    Label1 = new QLabel(QStringLiteral("Espere procesando...."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setVisible(false);
    ListaPendientes = lista_vista(this, "ListaPendientes");
    ListaPendientes->setToolTip(QStringLiteral("Doble clic para asignar almacenista"));
    preparar_lista(ListaPendientes, {"Fecha", "Documento", "Cliente", "Ítems", "mi_id", "mi_cod_alm", "Productos", "mi_comentario",
                                     "mi_tel", "mi_dir", "mi_alm_desc", "mi_ced_cho", "mi_nom_cho", "mi_pla_cho", "mi_veh_cho",
                                     "mi_tipo_ped", "Transporte", "mi_cte", "mi_vendedor"});
    for (int c = cId; c <= cVendedor; ++c)
        if (c != cProductos && c != cTransporte) ListaPendientes->setColumnHidden(c, true);
    ListaPendientes->setColumnHidden(cProductos, true);
    listaAlmacenista = lista_vista(this, "listaAlmacenista");
    preparar_lista(listaAlmacenista, {"Almacenista", "Pedido", "Ítems", "%"});
    listaAsignados = lista_vista(this, "listaAsignados");
    preparar_lista(listaAsignados, {"Almacenista", "Ítems", "Asignados", "Fecha"});

    Frame1 = new QGroupBox(QStringLiteral("Asignar Almacenista"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtId = caja(Frame1, "txtId");
    txtIdAlm = caja(Frame1, "txtIdAlm");
    txtAlmacen = caja(Frame1, "txtAlmacen");
    txtDoc = caja(Frame1, "txtDoc");
    txtCliente = caja(Frame1, "txtCliente");
    txtDireccion = caja(Frame1, "txtDireccion");
    txtTelefono = caja(Frame1, "txtTelefono");
    txtComentario = caja(Frame1, "txtComentario");
    txtItems = caja(Frame1, "txtItems");
    txtProductos = caja(Frame1, "txtProductos");
    txtVendedor = caja(Frame1, "txtVendedor");
    for (QLineEdit* c : {txtId, txtIdAlm, txtAlmacen, txtDoc, txtCliente, txtDireccion, txtTelefono, txtComentario, txtItems,
                         txtProductos, txtVendedor})
        c->setReadOnly(true);
    lista = lista_vista(Frame1, "lista");
    preparar_lista(lista, {"Código", "Descripción", "Cantidad"});
    cmbAlmacenista = combo(Frame1, "cmbAlmacenista");
    cmbPedido = combo(Frame1, "cmbPedido");
    cargar_tipos_pedido(cmbPedido);
    cmbTransporte = combo(Frame1, "cmbTransporte");
    cmbTransportista = combo(Frame1, "cmbTransportista");
    txtCodigo = caja(Frame1, "txtCodigo");
    txtNombre = caja(Frame1, "txtNombre");
    txtplaca = caja(Frame1, "txtplaca");
    txtVehiculo = caja(Frame1, "txtVehiculo");
    chkSitio = new QCheckBox(QStringLiteral("Prioridad"), Frame1);
    chkSitio->setObjectName(QStringLiteral("chkSitio"));
    cmdAsignar = new QPushButton(QStringLiteral("Asignar"), Frame1);
    cmdAsignar->setObjectName(QStringLiteral("cmdAsignar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), Frame1);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* panel = new QGridLayout(Frame1);
    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("ID:"), txtId);
    datos->addRow(QStringLiteral("Almacén"), txtAlmacen);
    datos->addRow(QStringLiteral("Documento"), txtDoc);
    datos->addRow(QStringLiteral("Cliente"), txtCliente);
    datos->addRow(QStringLiteral("Dirección"), txtDireccion);
    datos->addRow(QStringLiteral("Teléfono:"), txtTelefono);
    datos->addRow(QStringLiteral("Comentarios"), txtComentario);
    datos->addRow(QStringLiteral("Total Ítems"), txtItems);
    datos->addRow(QStringLiteral("Total Productos"), txtProductos);
    datos->addRow(QStringLiteral("Vendedor:"), txtVendedor);
    txtIdAlm->setVisible(false);
    auto* asignacion = new QFormLayout;
    asignacion->addRow(QStringLiteral("Almacenista"), cmbAlmacenista);
    asignacion->addRow(QStringLiteral("Tipo de Pedido"), cmbPedido);
    asignacion->addRow(QStringLiteral("Transporte"), cmbTransporte);
    asignacion->addRow(QStringLiteral("Transportista"), cmbTransportista);
    asignacion->addRow(QStringLiteral("Cédula"), txtCodigo);
    asignacion->addRow(QString(), txtNombre);
    asignacion->addRow(QStringLiteral("Placa"), txtplaca);
    asignacion->addRow(QStringLiteral("Vehículo"), txtVehiculo);
    asignacion->addRow(QString(), chkSitio);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAsignar);
    botones->addWidget(cmdSalir);
    panel->addLayout(datos, 0, 0);
    panel->addWidget(lista, 0, 1);
    panel->addLayout(asignacion, 0, 2);
    panel->addLayout(botones, 1, 0, 1, 3);
    Frame1->setVisible(false);

    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmbFTransporte, 1);
    arriba->addWidget(cmdRefresh);
    arriba->addWidget(Label1);
    capa->addLayout(arriba);
    capa->addWidget(ListaPendientes, 2);
    capa->addWidget(Frame1, 2);
    auto* abajo = new QGridLayout;
    abajo->addWidget(new QLabel(QStringLiteral("En Proceso"), this), 0, 0);
    abajo->addWidget(new QLabel(QStringLiteral("En espera"), this), 0, 1);
    abajo->addWidget(listaAlmacenista, 1, 0);
    abajo->addWidget(listaAsignados, 1, 1);
    capa->addLayout(abajo, 1);

    connect(cmdRefresh, &QPushButton::clicked, this, &FrmAsigAlm::consultarMovimientosPendientes);
    connect(ListaPendientes, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir_pedido(i); });
    connect(ListaPendientes, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        elegir_pedido(i);
        abrir_panel();
    });
    connect(cmbTransportista, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i > 0) mostrar_datos_transportista(cmbTransportista->itemText(i), {txtCodigo, txtNombre, txtplaca, txtVehiculo});
    });
    connect(cmdAsignar, &QPushButton::clicked, this, &FrmAsigAlm::asignar);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmAsigAlm::salir_panel);

    aplicar_estilo_formulario(this);
    cargar_transportes_y_choferes();
    consultarMovimientosPendientes();
}

void FrmAsigAlm::cargar_transportes_y_choferes() {
    try {
        cargar_transportes(cmbTransporte, QStringLiteral("(Seleccione Transporte)"));
        cargar_transportes(cmbFTransporte, QStringLiteral("(Todos los Transportes)"));
        cargar_choferes_externos(cmbTransportista, QStringLiteral("(Seleccione Transportista)"));
    } catch (const ErrorBD&) {
        // The lists keep the entries loaded so far.
    }
}

void FrmAsigAlm::cargar_almacenistas() {
    cargar_combo(QStringLiteral("(Seleccione)"), cmbAlmacenista,
                 QStringLiteral("SELECT CONCAT(tipo, codigo), nombre FROM vendedores WHERE tipou IN (5, 6) ORDER BY nombre"));
}

void FrmAsigAlm::consultarMovimientosPendientes() {
    Label1->setVisible(true);
    QApplication::processEvents();
    cargar_almacenistas();
    ListaPendientes->clear();
    cmbPedido->setCurrentIndex(0);
    traspaso().cantidad_marcados = 0;
    Recordset rs;
    try {
        consultarPedidosPendientes(rs, conexion());
        const QString filtro = cmbFTransporte->currentIndex() > 0 ? cmbFTransporte->currentText() : QString();
        for (; !rs.eof(); rs.siguiente()) {
            const QString transporte = rs.texto(QStringLiteral("transporte"));
            if (!filtro.isEmpty() && transporte != filtro) continue;
            ++traspaso().cantidad_marcados;
            auto* i = new QTreeWidgetItem(ListaPendientes);
            i->setText(cFecha, rs.fecha(QStringLiteral("mi_fecha")).toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(cDocumento, rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")));
            i->setText(cCliente, rs.texto(QStringLiteral("RazonSocial")));
            i->setText(cItems, QString::number(rs.doble(QStringLiteral("Items"))));
            i->setText(cId, rs.texto(QStringLiteral("mi_id")));
            i->setText(cAlm, rs.texto(QStringLiteral("mi_cod_alm")));
            i->setText(cProductos, QString::number(rs.doble(QStringLiteral("productos"))));
            i->setText(cComentario, rs.texto(QStringLiteral("mi_comentario")));
            i->setText(cTel, rs.texto(QStringLiteral("mi_tel")));
            i->setText(cDir, rs.texto(QStringLiteral("mi_dir")));
            i->setText(cAlmDesc, rs.texto(QStringLiteral("desc_alm")));
            i->setText(cCed, rs.texto(QStringLiteral("mi_ced_cho")));
            i->setText(cNom, rs.texto(QStringLiteral("mi_nom_cho")));
            i->setText(cPla, rs.texto(QStringLiteral("mi_pla_cho")));
            i->setText(cVeh, rs.texto(QStringLiteral("mi_veh_cho")));
            i->setText(cTipoPed, rs.texto(QStringLiteral("mi_tipo_ped")));
            i->setText(cTransporte, transporte);
            i->setText(cCte, QStringLiteral("0"));
            i->setText(cVendedor, rs.texto(QStringLiteral("vendedor")));
        }
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        Label1->setVisible(false);
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_pedidos_asignados();
    cargar_pedidos_en_almacen();
    Label1->setVisible(false);
}

void FrmAsigAlm::cargar_pedidos_asignados() {
    listaAsignados->clear();
    Recordset rs;
    try {
        rs.abrir(QStringLiteral(
            "SELECT MAX(v.nombre) AS almacenista, MIN(l.hora_mov) AS hora, COUNT(*) AS asignados, "
            "(SELECT SUM(d.mid_cantidad) FROM enc_mov_inv e2 JOIN det_mov_inv d ON d.mid_id_mov = e2.mi_id "
            "AND d.mid_cod_alm = e2.mi_cod_alm AND d.mid_tipo_mov = e2.mi_tipo_mov WHERE e2.mi_tipo_alm = l.tipo "
            "AND e2.mi_codi_alm = l.codigo AND e2.mi_status = 'ASIGNADO') AS items "
            "FROM logistica l JOIN enc_mov_inv e ON l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm "
            "JOIN vendedores v ON v.tipo = l.tipo AND v.codigo = l.codigo "
            "WHERE e.mi_tipo_mov = -1 AND e.mi_status = 'ASIGNADO' GROUP BY l.tipo, l.codigo, e.mi_status"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* i = new QTreeWidgetItem(listaAsignados);
            i->setText(0, rs.texto(QStringLiteral("almacenista")));
            i->setText(1, rs.nulo(QStringLiteral("items")) ? QString() : QString::number(rs.doble(QStringLiteral("items"))));
            i->setText(2, rs.texto(QStringLiteral("asignados")));
            i->setText(3, rs.nulo(QStringLiteral("hora")) ? QString()
                                                          : rs.fecha_hora(QStringLiteral("hora")).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        }
    } catch (const ErrorBD&) {
        cerrar_recordset(rs);
    }
}

void FrmAsigAlm::cargar_pedidos_en_almacen() {
    listaAlmacenista->clear();
    Recordset rs;
    try {
        rs.abrir(QStringLiteral(
            "SELECT v.nombre, e.mi_tipo_doc, e.mi_nro_fv, "
            "(SELECT SUM(d.mid_cantidad) FROM det_mov_inv d WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
            "AND d.mid_tipo_mov = e.mi_tipo_mov) AS items, "
            "(SELECT SUM(d.mid_cantidad) FROM det_mov_inv d WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
            "AND d.mid_tipo_mov = e.mi_tipo_mov AND d.mid_check = 1) AS procesado "
            "FROM enc_mov_inv e JOIN vendedores v ON v.tipo = e.mi_tipo_alm AND v.codigo = e.mi_codi_alm "
            "WHERE e.mi_status = 'EN ALMACEN' ORDER BY v.nombre, e.mi_id"));
        for (; !rs.eof(); rs.siguiente()) {
            const double items = rs.doble(QStringLiteral("items"));
            const double procesado = rs.doble(QStringLiteral("procesado"));
            auto* i = new QTreeWidgetItem(listaAlmacenista);
            i->setText(0, rs.texto(QStringLiteral("nombre")));
            i->setText(1, rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")));
            i->setText(2, QString::number(procesado) + QStringLiteral(" de ") + QString::number(items));
            // An order whose lines total 0 shows 0 %: nothing of it is picked.
            const double porcentaje = items != 0 ? procesado / items * 100 : 0;
            i->setText(3, formatear_numero(porcentaje, empresa().formato_numero) + QLatin1Char('%'));
        }
    } catch (const ErrorBD&) {
        cerrar_recordset(rs);
    }
}

void FrmAsigAlm::cargar_renglones_pedido() {
    lista->clear();
    traspaso().cantidad_marcados = 0;
    Recordset rs;
    try {
        rs.abrir(QStringLiteral("SELECT mid_cod_art, mid_desc_art, mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? "
                                "AND mid_cod_alm = ? AND mid_tipo_mov = -1"),
                 {txtId->text().toInt(), txtIdAlm->text().toInt()});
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

void FrmAsigAlm::elegir_pedido(QTreeWidgetItem* i) {
    if (!i) return;
    txtId->setText(i->text(cId));
    txtIdAlm->setText(i->text(cAlm));
    txtAlmacen->setText(i->text(cAlmDesc));
    txtDoc->setText(i->text(cDocumento));
    txtCliente->setText(i->text(cCliente));
    txtDireccion->setText(i->text(cDir));
    txtTelefono->setText(i->text(cTel));
    txtComentario->setText(i->text(cComentario));
    txtProductos->setText(i->text(cProductos));
    txtItems->setText(i->text(cItems));
    txtCodigo->setText(i->text(cCed));
    txtNombre->setText(i->text(cNom));
    txtplaca->setText(i->text(cPla));
    txtVehiculo->setText(i->text(cVeh));
    const int tipo = i->text(cTipoPed).toInt();
    cmbPedido->setCurrentIndex(tipo >= 0 && tipo < cmbPedido->count() ? tipo : 0);
    seleccionar_transporte(cmbTransporte, i->text(cTransporte));
    chkSitio->setChecked(i->text(cCte).toInt() != 0);
    txtVendedor->setText(i->text(cVendedor));
}

void FrmAsigAlm::abrir_panel() {
    if (ListaPendientes->topLevelItemCount() == 0) return;
    if (!ListaPendientes->currentItem()) ListaPendientes->setCurrentItem(ListaPendientes->topLevelItem(0));
    elegir_pedido(ListaPendientes->currentItem());
    Frame1->setVisible(true);
    ListaPendientes->setVisible(false);
    cargar_renglones_pedido();
}

void FrmAsigAlm::salir_panel() {
    Frame1->setVisible(false);
    ListaPendientes->setVisible(true);
}

void FrmAsigAlm::asignar() {
    if (cmbAlmacenista->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar el almacenista"));
        return;
    }
    if (cmbPedido->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar el tipo de pedido"));
        return;
    }
    QString& transporte = traspaso_logistica().despacho_transporte;
    transporte.clear();
    if (cmbTransporte->currentIndex() > 0) transporte = codigo_transporte(cmbTransporte->currentText());
    const QString clave = valor_oculto_combo(cmbAlmacenista->currentText());
    if (!preguntar(QStringLiteral("¿Confirma asignar el almacenista?"))) return;
    AsignacionPedido a;
    a.id_mov = txtId->text().toInt();
    a.id_alm = txtIdAlm->text().toInt();
    a.tipo_almacenista = clave.left(1);
    a.codigo_almacenista = clave.mid(1);
    a.tipo_pedido = cmbPedido->currentIndex();
    a.chofer = {txtCodigo->text(), txtNombre->text(), txtplaca->text(), txtVehiculo->text()};
    a.transporte = transporte;
    a.prioridad = chkSitio->isChecked() ? 1 : 0;
    try {
        asignar_almacenista(a);
    } catch (const RechazoLogistica& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cmbTransportista->setCurrentIndex(0);
    salir_panel();
    consultarMovimientosPendientes();
}

}  // namespace morvel
