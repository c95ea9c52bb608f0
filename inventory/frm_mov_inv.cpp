#include "inventory/frm_mov_inv.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_c_alm.h"
#include "inventory/frm_rep_mov_inv.h"
#include "inventory/modelos_renglones.h"
#include "inventory/movimientos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kMenu = QStringLiteral("05.001");
const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kConfirmado = QStringLiteral("El movimiento ya fue confirmado no puede ser modificado");
const QString kAnulado = QStringLiteral("No se puede guardar un movimiento ANULADO");

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda = {}) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    if (!ayuda.isEmpty()) b->setToolTip(ayuda);
    return b;
}

// The code an item of a padded list keeps at its end; empty for the first item.
QVariant codigo_elegido(QComboBox* c, int caracteres = 50) {
    if (c->currentIndex() < 1) return {};
    const QString v = valor_oculto_combo(c->currentText(), caracteres);
    return v.isEmpty() ? QVariant() : QVariant(v);
}

// Opens the search dialog of the kind; true when a code came back.
bool buscar_en_dialogo(int tipo, const QString& texto) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = texto;
    t.busqueda_tipo = tipo;
    abrir_formulario_registrado(QStringLiteral("FrmBusAsi"), QStringLiteral("Búsqueda"));
    return !t.busqueda_codigo.isEmpty();
}

}  // namespace

FrmMovInv::FrmMovInv(QWidget* padre) : QWidget(padre), modelo_(new ModeloGridInventario(this)) {
    setObjectName(QStringLiteral("FrmMovInv"));
    setWindowTitle(QString::fromUtf8(kTituloMovimientos));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(QStringLiteral("Asociar Con"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    txtMov = caja(Frame1, "txtMov");
    txtMov->setReadOnly(true);
    cmbAlmacen = combo(Frame1, "cmbAlmacen");
    cmbMov = combo(Frame1, "cmbMov");
    cmbMov->addItems({QStringLiteral("Seleccione"), QStringLiteral("Entrada"), QStringLiteral("Salida")});
    CmbSalida = combo(Frame1, "CmbSalida");
    CmbSalida->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Factura"), QStringLiteral("Retiro"),
                         QStringLiteral("AutoConsumo"), QStringLiteral("Transferencia"), QStringLiteral("Salida")});
    DTPFecha = new CajaFecha(Frame1);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbClasificacion = combo(Frame1, "cmbClasificacion");
    cmbClasificacion->addItems({QStringLiteral("Trabajador"), QStringLiteral("Clientes"), QStringLiteral("Proveedores")});
    txtCodTrab = caja(Frame1, "txtCodTrab");
    txtNombre = caja(Frame1, "txtNombre");
    txtNombre->setReadOnly(true);
    cmbtipodoc = combo(Frame2, "cmbtipodoc");
    txtNrofact = caja(Frame2, "txtNrofact");
    cmbDpto = combo(Frame2, "cmbDpto");
    cmbObras = combo(Frame2, "cmbObras");
    cmbVehiculo = combo(Frame1, "cmbVehiculo");
    cmbChofer = combo(Frame1, "cmbChofer");
    chkDev = new QCheckBox(QStringLiteral("Devolución"), Frame1);
    chkDev->setObjectName(QStringLiteral("chkDev"));
    chkDev->setEnabled(false);
    txtComentarios = caja(Frame1, "txtComentarios");
    lblStatus = new QLabel(Frame1);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    Label2 = new EtiquetaBoton(QStringLiteral("Fecha:"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label7 = new EtiquetaBoton(QStringLiteral("Chofer:"), Frame1);
    Label7->setObjectName(QStringLiteral("Label7"));
    cmdVeh = boton(Frame1, "cmdVeh", QStringLiteral("..."));
    cmdFact = boton(Frame2, "cmdFact", QStringLiteral("Factura"));
    cmdDpto = boton(Frame2, "cmdDpto", QStringLiteral("Dpto"));
    cmdSeguimiento = boton(Frame2, "cmdSeguimiento", QString(), QStringLiteral("Seguimiento de la logistica del pedido"));

    cmdAdd = boton(this, "cmdAdd", QString(), QStringLiteral("Incluir Movimientos de inventarios"));
    cmdBuscar = boton(this, "cmdBuscar", QString(), QStringLiteral("Busca Movimientos de Inventarios"));
    cmdCancelar = boton(this, "cmdCancelar", QString(), QStringLiteral("Cancela la Operacion Realizada"));
    cmdSalir = boton(this, "cmdSalir", QString());
    cmdConfirmar = boton(this, "cmdConfirmar", QStringLiteral("Confirmar"));
    cmdAvanzado = boton(this, "cmdAvanzado", QStringLiteral("Avanzado"));
    cmdNC = boton(this, "cmdNC", QStringLiteral("*NO CONTAB*"));
    cmdNE = boton(this, "cmdNE", QStringLiteral("Nota de Entrega"));
    cmdPDespacho = boton(this, "cmdPDespacho", QStringLiteral("Pre-Despacho"));

    GridInventario = new QTableView(this);
    GridInventario->setObjectName(QStringLiteral("GridInventario"));
    GridInventario->setModel(modelo_);
    usar_delegado_celdas(GridInventario);
    for (int c : {columna_mov::Id, columna_mov::Vencimiento, columna_mov::Alerta, columna_mov::Solicitud, columna_mov::Obra})
        GridInventario->setColumnHidden(c, true);
    GridInventario->horizontalHeader()->resizeSection(columna_mov::Descripcion, 260);
    GridInventario->installEventFilter(this);
    preparar_grilla_renglones(GridInventario);
    txtCodTrab->installEventFilter(this);
    al_salir(txtCodTrab, [this] { mostrar_nombre_solicitante(); });

    // Layout.
    auto* g = new QGridLayout(Frame1);
    g->addWidget(new QLabel(QStringLiteral("Nro Mov:")), 0, 0);
    g->addWidget(txtMov, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Almacén:")), 0, 2);
    g->addWidget(cmbAlmacen, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo:")), 0, 4);
    g->addWidget(cmbMov, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Salida:")), 0, 6);
    g->addWidget(CmbSalida, 0, 7);
    g->addWidget(Label2, 1, 0);
    g->addWidget(DTPFecha, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Clasificación:")), 1, 2);
    g->addWidget(cmbClasificacion, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Solicitante:")), 1, 4);
    g->addWidget(txtCodTrab, 1, 5);
    g->addWidget(txtNombre, 1, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Vehículo:")), 2, 0);
    g->addWidget(cmbVehiculo, 2, 1);
    g->addWidget(cmdVeh, 2, 2);
    g->addWidget(Label7, 2, 3);
    g->addWidget(cmbChofer, 2, 4);
    g->addWidget(chkDev, 2, 5);
    g->addWidget(lblStatus, 2, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Comentario:")), 3, 0);
    g->addWidget(txtComentarios, 3, 1, 1, 7);
    g->addWidget(Frame2, 4, 0, 1, 8);
    auto* a = new QHBoxLayout(Frame2);
    a->addWidget(cmbtipodoc);
    a->addWidget(txtNrofact);
    a->addWidget(cmdFact);
    a->addWidget(cmbDpto);
    a->addWidget(cmdDpto);
    a->addWidget(new QLabel(QStringLiteral("Obras")));
    a->addWidget(cmbObras);
    a->addWidget(cmdSeguimiento);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdBuscar, cmdCancelar, cmdConfirmar, cmdAvanzado, cmdNC, cmdNE, cmdPDespacho, cmdSalir})
        botones->addWidget(b);
    botones->addStretch();
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(botones);
    capa->addWidget(Frame1);
    capa->addWidget(GridInventario, 1);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(cmdBuscar, 3);
    asignar_imagen_boton(cmdCancelar, 5);
    asignar_imagen_boton(cmdSalir, 6);
    asignar_imagen_boton(cmdPDespacho, 8);
    asignar_imagen_boton(cmdNC, 9);
    asignar_imagen_boton(cmdConfirmar, 11);
    asignar_imagen_boton(cmdNE, 12);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmMovInv::agregar);
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmMovInv::buscar);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmMovInv::cancelar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdConfirmar, &QPushButton::clicked, this, &FrmMovInv::confirmar);
    connect(cmdNC, &QPushButton::clicked, this, &FrmMovInv::excluir_contabilidad);
    connect(cmdFact, &QPushButton::clicked, this, &FrmMovInv::lineas_de_movimiento);
    connect(cmdDpto, &QPushButton::clicked, this, &FrmMovInv::lineas_de_departamento);
    connect(Label2, &EtiquetaBoton::pulsada, this, &FrmMovInv::cambiar_fecha);
    connect(Label7, &EtiquetaBoton::pulsada, this, &FrmMovInv::cambiar_chofer);
    connect(cmdNE, &QPushButton::clicked, this, [this] { abrir(QStringLiteral("FrmNE"), QStringLiteral("Nota de Entrega")); });
    connect(cmdPDespacho, &QPushButton::clicked, this,
            [this] { abrir(QStringLiteral("FrmPreDespacho"), QStringLiteral("Pre Despacho")); });
    connect(cmdAvanzado, &QPushButton::clicked, this, [this] {
        traspaso().fecha_reporte = DTPFecha->date();
        abrir(QStringLiteral("FrmMovInvAvan"), QStringLiteral("Movimiento de Inventarios"));
        limpiar_grid();
        buscar_datos();
    });
    connect(cmdSeguimiento, &QPushButton::clicked, this, [this] {
        if (!es_numerico(txtNrofact->text())) {
            mostrar_advertencia(QStringLiteral("No hay información que visualizar!!"));
            return;
        }
        traspaso().documento_tipo = cmbtipodoc->currentText();
        traspaso().documento_numero = txtNrofact->text();
        abrir(QStringLiteral("FrmSeguimiento"), QStringLiteral("Logistica del Pedido"));
    });
    connect(cmdVeh, &QPushButton::clicked, this, [this] {
        const QString antes = cmbVehiculo->currentText();
        abrir(QStringLiteral("FrmVehiculo"), QStringLiteral("Vehículo"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbVehiculo,
                     QStringLiteral("SELECT veh_id, CONCAT(veh_pla, ' ', veh_des) FROM vehiculo ORDER BY veh_id"));
        const int i = cmbVehiculo->findText(antes);
        if (i >= 0) cmbVehiculo->setCurrentIndex(i);
    });
    connect(cmbAlmacen, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i >= 0) almacen_ = cmbAlmacen->itemData(i).toInt();
    });
    connect(cmbClasificacion, qOverload<int>(&QComboBox::activated), this, [this](int) {
        txtCodTrab->clear();
        txtNombre->clear();
    });
    connect(GridInventario->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const QModelIndex i = GridInventario->currentIndex();
                if (i.isValid()) entrar_celda(i.row(), i.column());
            });
    connect(GridInventario->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& anterior) {
                if (anterior.isValid() && anterior.column() == columna_mov::Cantidad) salir_cantidad(anterior.row());
            });

    const Traspaso& t = traspaso();
    mi_id_ = t.movimiento_inventario_id;
    almacen_ = t.almacen_actual;
    signo_ = signo_apertura_ = t.movimiento_signo;
    cargar();
}

void FrmMovInv::entregar_movimiento() const {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = mi_id_;
    t.almacen_actual = almacen_;
    t.movimiento_signo = signo_;
}

void FrmMovInv::abrir(const QString& nombre, const QString& titulo) {
    entregar_movimiento();
    abrir_formulario_registrado(nombre, titulo);
}

bool FrmMovInv::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) menu_codigo_actual() = kMenu;
    return QWidget::event(e);
}

void FrmMovInv::llenar_choferes(const QVariant& incluir) {
    QString sql = QStringLiteral("SELECT id_trabajador, CONCAT(nombre, ' ', apellido) FROM trabajador WHERE chofer <> 0 AND "
                                 "(cond_laboral IS NULL OR cond_laboral <> 'Liquidado')");
    if (!incluir.isNull()) sql += QStringLiteral(" OR id_trabajador = ") + QString::number(a_entero(incluir));
    cargar_combo(incluir.isNull() ? QStringLiteral("(Todos)") : QStringLiteral("(Seleccione)"), cmbChofer,
                 sql + QStringLiteral(" ORDER BY id_trabajador"));
}

void FrmMovInv::cargar() {
    DTPFecha->setDate(hoy());
    limpiar_grid();
    cmbMov->setEnabled(false);
    cmb_mov(signo_);
    cmbtipodoc->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc"));
        for (; !rs.eof(); rs.siguiente()) cmbtipodoc->addItem(rs.texto(QStringLiteral("td_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto ORDER BY dpt_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbVehiculo,
                 QStringLiteral("SELECT veh_id, CONCAT(veh_pla, ' ', veh_des) FROM vehiculo ORDER BY veh_id"));
    llenar_choferes();
    llenar_combo_almacenes(cmbAlmacen, QString(), 0);
    cmbClasificacion->setCurrentIndex(0);
    cmbAlmacen->setEnabled(true);
    if (almacen_ > 0) {
        try {
            mostrar_almacen_en_combo(cmbAlmacen, almacen_);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
        cmbAlmacen->setEnabled(false);
    } else if (cmbAlmacen->count() > 0) {
        cmbAlmacen->setCurrentIndex(-1);
    }
    cargar_combo(QStringLiteral("(Seleccione)"), cmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras ORDER BY obr_des"));
    CmbSalida->setCurrentIndex(0);
    txtMov->setText(QString::number(mi_id_));
    cmdConfirmar->setEnabled(false);
    cmdAvanzado->setEnabled(false);
    editando(false);
    buscar_datos();
    if (mi_id_ > 0) editando(true);
}

void FrmMovInv::editando(bool si) {
    cmdAdd->setEnabled(!si);
    Frame1->setEnabled(si);
    GridInventario->setEnabled(si);
}

void FrmMovInv::cmb_mov(int signo) {
    if (signo == 1) cmbMov->setCurrentIndex(1);
    else if (signo == -1) cmbMov->setCurrentIndex(2);
    else {
        cmbMov->setCurrentIndex(0);
        cmbMov->setEnabled(true);
    }
}

QStringList FrmMovInv::ubicaciones_del_movimiento() const {
    // (the form's own warehouse: another window may have handed over another one meanwhile)
    if (almacen_ <= 0) return {QString()};
    return ubicaciones_de_almacen(almacen_);
}

void FrmMovInv::limpiar_grid() {
    id_movimiento_relacionado_ = 0;
    almacen_relacionado_ = 0;
    modelo_->limpiar();
    modelo_->set_ubicaciones(0, ubicaciones_del_movimiento());
}

void FrmMovInv::limpiar_pantalla() {
    cmdConfirmar->setEnabled(false);
    cmdAvanzado->setEnabled(false);
    mi_id_ = 0;
    signo_ = signo_apertura_;
    txtMov->setText(QStringLiteral("0"));
    txtComentarios->clear();
    txtNombre->clear();
    txtCodTrab->clear();
    lblStatus->clear();
    if (Frame1->isEnabled()) txtCodTrab->setFocus();
}

void FrmMovInv::buscar_datos() {
    try {
        const EncabezadoCargado e = leer_encabezado_movimiento(mi_id_, almacen_);
        if (e.existe) {
            cmdConfirmar->setEnabled(!e.confirmado);
            cmdAvanzado->setEnabled(e.confirmado);
            txtMov->setText(QString::number(mi_id_));
            almacen_ = e.almacen;
            // A movement found by the search may run the other way than the one the form was
            // opened for: its lines, and every action on it, go by its own direction.
            if (e.signo == 1 || e.signo == -1) signo_ = e.signo;
            mostrar_almacen_en_combo(cmbAlmacen, e.almacen);
            const bool fijo = !cmbMov->isEnabled();
            cmb_mov(e.signo);
            if (fijo) cmbMov->setEnabled(false);
            if (e.salida >= 0 && e.salida < CmbSalida->count()) CmbSalida->setCurrentIndex(e.salida);
            DTPFecha->setDate(e.fecha);
            if (e.clasificacion >= 0 && e.clasificacion < cmbClasificacion->count()) cmbClasificacion->setCurrentIndex(e.clasificacion);
            txtCodTrab->setText(e.solicitante);
            txtNombre->setText(e.nombre_solicitante);
            // A supplier or client requester: the sales and purchase forms opened next take
            // their document as one opened from a list.
            if (e.solicitante_tercero) traspaso().reporte_desde_grid = true;
            if (!e.tipo_doc.isEmpty()) {
                const int d = cmbtipodoc->findText(e.tipo_doc);
                if (d >= 0) cmbtipodoc->setCurrentIndex(d);
            }
            if (!e.numero_doc.isEmpty()) txtNrofact->setText(e.numero_doc);
            if (!e.vehiculo.isNull())
                asignar_texto_combo(cmbVehiculo, QStringLiteral("SELECT veh_id, CONCAT(veh_pla, ' ', veh_des) FROM vehiculo "
                                                                "WHERE veh_id = ") + QString::number(a_entero(e.vehiculo)));
            if (!e.dpto.isNull())
                asignar_texto_combo(cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = ") +
                                                 QString::number(a_entero(e.dpto)));
            lblStatus->setText(e.texto_estado());
            txtComentarios->setText(e.comentario);
            id_movimiento_relacionado_ = e.id_relacionado;
            almacen_relacionado_ = e.almacen_relacionado;
            chkDev->setChecked(e.devolucion);
            if (!e.chofer.isNull()) {
                llenar_choferes(e.chofer);
                for (int c = 0; c < cmbChofer->count(); ++c)
                    if (valor_oculto_combo(cmbChofer->itemText(c)) == QString::number(a_entero(e.chofer))) cmbChofer->setCurrentIndex(c);
            }
        }
        const std::vector<LineaMovimiento> lineas =
            leer_lineas_movimiento(mi_id_, almacen_, signo_, DTPFecha->date());
        bool primera = true;
        for (const LineaMovimiento& l : lineas) {
            if (!primera) modelo_->agregar_fila();
            primera = false;
            detalle_grid(l, DTPFecha->date());
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMovInv::detalle_grid(LineaMovimiento l, const QDate& fecha) {
    const int fila = modelo_->rowCount() - 1;
    modelo_->set_ubicaciones(fila, ubicaciones_de_almacen(cmbAlmacen->currentData().toInt()));
    modelo_->set_centros(fila, centros_costo_de_cuenta(l.cuenta_compra));
    // (the stock as read: only an entered article's stock is shown in the company's mask)
    if (l.existencia == 0) l.existencia = existencia_articulo_a_fecha(l.codigo, fecha, almacen_);
    modelo_->set_linea(fila, l);
}

// ---------------------------------------------------------------- grid

void FrmMovInv::entrar_celda(int fila, int columna) {
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    if (columna == columna_mov::Codigo) {
        const QString texto = modelo_->linea(fila).codigo;
        traspaso().busqueda_codigo.clear();
        if (texto.trimmed().isEmpty()) return;
        try {
            entregar_movimiento();
            const QString codigo = articulo_de_celda(texto, 1);
            if (!codigo.isEmpty()) {
                LineaMovimiento l = modelo_->linea(fila);
                if (linea_de_articulo(codigo, DTPFecha->date(), almacen_, l)) {
                    modelo_->set_linea(fila, l);
                    modelo_->set_centros(fila, centros_costo_de_cuenta(l.cuenta_compra));
                    GridInventario->setCurrentIndex(modelo_->index(fila, columna_mov::Descripcion));
                    return;
                }
            }
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    // Enter moves to the next visible cell to the right (the total follows the model); in the last
    // one it stays: lines are added by the Down arrow.
    int siguiente = columna + 1;
    while (siguiente < modelo_->columnCount() && GridInventario->isColumnHidden(siguiente)) ++siguiente;
    if (siguiente < modelo_->columnCount()) GridInventario->setCurrentIndex(modelo_->index(fila, siguiente));
}

void FrmMovInv::salir_cantidad(int fila) {
    if (modelo_->limitar_a_existencia(fila, cmbMov->currentIndex() == 2 ? -1 : 1)) {
        GridInventario->setCurrentIndex(modelo_->index(fila, columna_mov::Existencia));
        mostrar_advertencia(QStringLiteral("La cantidad no puede ser mayor a la existencia"));
    }
}

void FrmMovInv::tecla_grid(int tecla, int fila, int columna) {
    const int ultima = modelo_->rowCount() - 1;
    if (tecla == Qt::Key_Down) {
        int ultima_visible = modelo_->columnCount() - 1;
        while (ultima_visible > 0 && GridInventario->isColumnHidden(ultima_visible)) --ultima_visible;
        if ((columna == columna_mov::Lote || columna == ultima_visible) && fila == ultima && !modelo_->linea(fila).codigo.isEmpty()) {
            const int nueva = modelo_->agregar_fila();
            modelo_->set_ubicaciones(nueva, ubicaciones_del_movimiento());
            GridInventario->setCurrentIndex(modelo_->index(nueva, columna_mov::Codigo));
        }
    } else if (tecla == Qt::Key_Up) {
        if (modelo_->rowCount() > 1 && fila == ultima && modelo_->linea(fila).codigo.isEmpty()) modelo_->quitar_fila(fila);
    } else if (tecla == Qt::Key_Delete) {
        if (modelo_->rowCount() <= 1 || fila < 0) return;
        const int id = modelo_->linea(fila).mid_id;
        if (numero_mostrado() > 0 && confirmado_mostrado()) {
            mostrar_advertencia(kConfirmado);
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) return;
        if (id > 0) {
            try {
                eliminar_linea_movimiento(id, mi_id_, almacen_, signo_);
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
                return;
            }
        }
        modelo_->quitar_fila(fila);
    } else if (tecla == Qt::Key_F1) {
        Traspaso& t = traspaso();
        LineaMovimiento l = modelo_->linea(fila);
        t.articulo_codigo = l.codigo;
        t.lote_renglon = l.lote;
        t.vencimiento_renglon = l.vencimiento.isNull() ? QString() : l.vencimiento.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        t.recordatorio_renglon = l.alerta;
        t.obra_renglon = l.obra;
        abrir(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"));
        l.lote = t.lote_renglon;
        const QDate vence = QDate::fromString(t.vencimiento_renglon, QStringLiteral("dd/MM/yyyy"));
        l.vencimiento = vence.isValid() ? QVariant(vence) : QVariant();
        l.alerta = t.recordatorio_renglon;
        l.obra = a_entero(t.obra_renglon);
        modelo_->set_linea(fila, l);
    } else if (tecla == Qt::Key_F5) {
        contexto_menu().refrescar_al_volver = false;
        abrir(QStringLiteral("FrmArt"), QStringLiteral("Artículos"));
    }
}

bool FrmMovInv::eventFilter(QObject* o, QEvent* e) {
    if (o == GridInventario && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = GridInventario->currentIndex();
        {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                entrar_celda(i.row(), i.column());
                return true;
            }
            if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_F1 || k->key() == Qt::Key_F5) {
                tecla_grid(k->key(), i.row(), i.column());
                return true;
            }
            if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) tecla_grid(k->key(), i.row(), i.column());
        }
    } else if (o == txtCodTrab) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                validar_trabajador_caja();
                return true;
            }
        } else if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_F4) {
                const int antes = traspaso().busqueda_tipo;
                buscar_solicitante(true);
                traspaso().busqueda_tipo = antes;
                return true;
            }
            if (k->key() == Qt::Key_F5) {
                abrir_formulario_registrado(QStringLiteral("FrmBenef"), QStringLiteral("Beneficiarios"));
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- requester

namespace {
int tipo_busqueda(int clasificacion) {
    switch (clasificacion) {
    case 1: return 2;
    case 2: return 3;
    default: return 10;
    }
}
}  // namespace

bool FrmMovInv::buscar_solicitante(bool vaciar_si_nada) {
    const int clase = cmbClasificacion->currentIndex();
    try {
        if (buscar_en_dialogo(tipo_busqueda(clase), txtCodTrab->text())) {
            const Traspaso& t = traspaso();
            txtCodTrab->setText(clase == 1 ? t.busqueda_valor2 + QLatin1Char(' ') + t.busqueda_codigo : t.busqueda_codigo);
            mostrar_nombre_solicitante();
            txtComentarios->setFocus();
            return true;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (vaciar_si_nada) txtCodTrab->clear();
    // the focus moves on to the comments: the requester box is left, and shows the name of what
    // it holds
    txtComentarios->setFocus();
    mostrar_nombre_solicitante();
    return false;
}

void FrmMovInv::validar_trabajador_caja() {
    const int clase = cmbClasificacion->currentIndex();
    try {
        if (clase == 0 && !txtCodTrab->text().isEmpty()) {
            const int id = validar_trabajador(txtCodTrab->text());
            traspaso().trabajador_id = id;
            if (id > 0) {
                txtCodTrab->setText(QString::number(id));
                mostrar_nombre_solicitante();
                txtComentarios->setFocus();
                return;
            }
        }
        buscar_solicitante(false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMovInv::mostrar_nombre_solicitante() {
    if (txtCodTrab->text().trimmed().isEmpty()) return;
    // a worker code that is not a number names no worker: the name box stays as it was
    if (cmbClasificacion->currentIndex() == 0 && !es_numerico(txtCodTrab->text().trimmed())) return;
    try {
        txtNombre->setText(nombre_solicitante(cmbClasificacion->currentIndex(), txtCodTrab->text()));
    } catch (const ErrorBD&) {
    }
}

// ---------------------------------------------------------------- screen state

int FrmMovInv::numero_mostrado() const { return qRound(a_numero(txtMov->text())); }

int FrmMovInv::signo_mostrado() const {
    if (cmbMov->currentIndex() == 1) return 1;
    if (cmbMov->currentIndex() == 2) return -1;
    return signo_;
}

QString FrmMovInv::estado_mostrado() const { return lblStatus->text().section(QStringLiteral(" / "), 0, 0); }

bool FrmMovInv::confirmado_mostrado() const { return !cmdConfirmar->isEnabled(); }

void FrmMovInv::agregar() {
    modelo_->quitar_renglones_vacios();
    cmdAdd->setEnabled(false);
    Frame1->setEnabled(true);
    GridInventario->setEnabled(true);
    txtMov->setText(QStringLiteral("0"));
    // A new movement runs in the direction the form was opened for, whatever the last one shown.
    signo_ = signo_apertura_;
    cmbMov->setEnabled(false);
    cmb_mov(signo_);
    if (permiso_escritura(kMenu, 1)) {
        if (cmbAlmacen->isEnabled()) cmbAlmacen->setFocus();
        else DTPFecha->setFocus();
    } else {
        mostrar_advertencia(kSinPermiso);
    }
}

void FrmMovInv::buscar() {
    if (!buscar_en_dialogo(15, cmbAlmacen->currentText())) return;
    const Traspaso& t = traspaso();
    const int numero = a_entero(t.busqueda_codigo);
    const int almacen = a_entero(t.busqueda_valor2);
    limpiar_grid();
    limpiar_pantalla();
    mi_id_ = numero;
    almacen_ = almacen;
    buscar_datos();
    editando(true);
}

void FrmMovInv::cancelar() {
    editando(false);
    limpiar_grid();
    limpiar_pantalla();
}

// ---------------------------------------------------------------- saving

MovimientoManual FrmMovInv::datos() const {
    MovimientoManual m;
    m.mi_id = numero_mostrado();
    m.almacen = cmbAlmacen->currentData().toInt();
    m.signo = signo_mostrado();
    m.fecha = DTPFecha->date();
    m.clasificacion = cmbClasificacion->currentIndex();
    m.solicitante = txtCodTrab->text();
    if (m.clasificacion == 1 || m.clasificacion == 2) {
        m.tipo_doc = cmbtipodoc->currentText();
        m.numero_doc = txtNrofact->text();
    }
    m.comentario = txtComentarios->text();
    m.salida = CmbSalida->currentIndex();
    m.dpto = codigo_elegido(cmbDpto);
    m.chofer = codigo_elegido(cmbChofer);
    m.vehiculo = codigo_elegido(cmbVehiculo, 10);
    m.lineas = modelo_->lineas();
    return m;
}

void FrmMovInv::Guardar() {
    if (estado_mostrado() == QLatin1String("ANULADO")) {
        mostrar_advertencia(kAnulado);
        return;
    }
    if (numero_mostrado() > 0 && confirmado_mostrado()) {
        mostrar_advertencia(kConfirmado);
        return;
    }
    if (!modelo_->validar_ubicacion()) {
        mostrar_advertencia(QStringLiteral("Existe productos sin ubicación"));
        return;
    }
    if (cmbMov->currentIndex() == 1) {
        CmbSalida->setCurrentIndex(1);
    } else if (cmbMov->currentIndex() == 2 && CmbSalida->currentIndex() == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar un tipo de salida"));
        return;
    }
    try {
        const QString cierre = comprobar_fecha_movimiento(DTPFecha->date());
        if (!cierre.isEmpty()) {
            mostrar_advertencia(cierre);
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    modelo_->quitar_renglones_vacios();
    if (id_movimiento_relacionado_ > 0 && almacen_relacionado_ > 0) {
        mostrar_informacion(QStringLiteral("Movimiento se realizó por transferencia no puede ser modificado "));
        return;
    }
    for (const LineaMovimiento& l : modelo_->lineas())
        if (l.codigo.trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe colocar productos para poder procesar el movimiento"));
            return;
        }
    if (!preguntar(QStringLiteral("¿Confirma Guardar la ") + cmbMov->currentText() + QLatin1Char('\r') + QStringLiteral(" al ") +
                   cmbAlmacen->currentText() + QLatin1Char('\r') + QStringLiteral(" de fecha ") +
                   DTPFecha->date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('?')))
        return;
    guardar_inventario();
}

void FrmMovInv::guardar_inventario() {
    try {
        if (!permiso_escritura(kMenu, 2)) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        const MovimientoManual m0 = datos();
        if (!cmbtipodoc->currentText().isEmpty() && !txtNrofact->text().isEmpty()) {
            const QString fecha = movimiento_con_documento(cmbtipodoc->currentText(), txtNrofact->text(),
                                                           cmbClasificacion->currentIndex(), m0.mi_id, m0.almacen);
            if (!fecha.isEmpty()) {
                mostrar_advertencia(QStringLiteral("Ya existe un movimiento documento ") + cmbtipodoc->currentText() +
                                    QLatin1Char(' ') + txtNrofact->text() + QStringLiteral(" de fecha ") + fecha +
                                    QStringLiteral(" verifique los almacenes antes de continuar "));
                return;
            }
        }
        if (cmbAlmacen->currentText().isEmpty()) {
            mostrar_informacion(QStringLiteral("Debe seleccionar una almacén"));
            cmbAlmacen->setFocus();
            return;
        }
        if (txtCodTrab->text().trimmed().isEmpty() || txtNombre->text().trimmed().isEmpty()) {
            mostrar_informacion(QStringLiteral("Debe seleccionar un(a) trabajador(a)"));
            txtCodTrab->setFocus();
            return;
        }
        if (cmbMov->currentIndex() == 1) {
            CmbSalida->setCurrentIndex(1);
        } else if (cmbMov->currentIndex() == 2 && CmbSalida->currentIndex() == 0) {
            mostrar_advertencia(QStringLiteral("Debe especificar un tipo de salida"));
            return;
        }
        const QString cierre = comprobar_fecha_movimiento(DTPFecha->date());
        if (!cierre.isEmpty()) {
            mostrar_advertencia(cierre);
            return;
        }
        QString almacen = QString::number(m0.almacen);
        if (tiene_asiento_contable_documento(txtMov->text(), almacen, 6, {}, false, DTPFecha->date())) {
            mostrar_advertencia(QStringLiteral("El documento ") + txtMov->text() +
                                QStringLiteral("\r\nYA SE ENCUENTRA CONTABILIZADO por favor chequee antes de continuar"));
            return;
        }
        const MovimientoManual m = datos();
        mi_id_ = guardar_movimiento_manual(m);
        almacen_ = m.almacen;
        signo_ = m.signo;
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cmdAdd->setEnabled(true);
    Frame1->setEnabled(false);
    GridInventario->setEnabled(false);
    if (preguntar(QStringLiteral("¿Confirma imprimir el Movimiento?"))) imprimir();
    limpiar_formulario(this);
    cargar();
}

void FrmMovInv::imprimir() {
    entregar_movimiento();
    abrir_formulario_hijo(new FrmRepMovInv, false);
}

// ---------------------------------------------------------------- confirm, annul, delete, exclude

void FrmMovInv::confirmar() {
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (!es_numerico(txtMov->text())) return;
    if (numero_mostrado() <= 0) {
        mostrar_advertencia(QStringLiteral("Primero tiene que guardar el movimiento para poder continuar"));
        return;
    }
    if (!preguntar(QStringLiteral("Este proceso es irreversible, ¿Confirma el movimiento a Inventario?"))) return;
    try {
        confirmar_movimiento(numero_mostrado(), almacen_, signo_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito"));
    cancelar();
}

void FrmMovInv::Eliminar() {
    try {
        if (!permiso_escritura(kMenu, 3)) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        if (!esta_abierto_mes_administrativo(DTPFecha->date())) {
            mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con "
                                               "administración"));
            return;
        }
        QString almacen = QString::number(almacen_);
        if (tiene_asiento_contable_documento(QString::number(mi_id_), almacen, 6, {}, false, DTPFecha->date())) {
            mostrar_advertencia(QStringLiteral("Movimiento contabilizado no puede ser eliminado"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    const Respuesta r = ui().pregunta(sesion().titulo_decision,
                                      QStringLiteral("¿Confirma Anular el Documento? SI=Anula, NO=Elimina"), true);
    if (r == Respuesta::Si) anular();
    else if (r == Respuesta::No) eliminar_mov();
}

void FrmMovInv::anular() {
    if (estado_mostrado() == QLatin1String("ANULADO")) {
        mostrar_advertencia(kAnulado);
        return;
    }
    if (txtMov->text().trimmed().isEmpty() || txtMov->text() == QLatin1String("0")) return;
    if (!preguntar(QStringLiteral("¿Confirma ANULAR el Movimiento?"))) return;
    const std::optional<QString> motivo =
        ui().entrada(QStringLiteral("Anulación"), QStringLiteral("Introduzca el motivo de la anulación"), QString());
    try {
        anular_movimiento(numero_mostrado(), almacen_, signo_, motivo.value_or(QString()),
                          cmbAlmacen->currentText());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    editando(false);
    cmdAdd->setEnabled(false);
    limpiar_grid();
    limpiar_pantalla();
}

void FrmMovInv::eliminar_mov() {
    if (txtMov->text().trimmed().isEmpty() || txtMov->text() == QLatin1String("0")) return;
    if (!preguntar(QStringLiteral("¿Confirma ELIMINAR el Movimiento?"))) return;
    try {
        eliminar_movimiento(numero_mostrado(), almacen_, signo_, cmbAlmacen->currentText());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    editando(false);
    cmdAdd->setEnabled(false);
    limpiar_grid();
    limpiar_pantalla();
}

void FrmMovInv::excluir_contabilidad() {
    if (mi_id_ <= 0 || almacen_ <= 0) return;
    if (!preguntar(QStringLiteral("¿Confirma excluir de la contabilidad?"))) return;
    const QString supervisor = autorizar_con_clave_supervisor();
    if (supervisor.isEmpty()) return;
    try {
        excluir_movimiento_contabilidad(mi_id_, almacen_, signo_, supervisor,
                                        DTPFecha->date());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
    cancelar();
}

void FrmMovInv::cambiar_fecha() {
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (mi_id_ <= 0) return;
    const std::optional<QString> texto = ui().entrada(QStringLiteral("Inventario"), QStringLiteral("Introduzca la nueva fecha"),
                                                      DTPFecha->date().toString(QStringLiteral("dd/MM/yyyy")));
    if (!texto) return;
    const QDate nueva = leer_fecha_escrita(*texto).value_or(QDate());
    if (!nueva.isValid() || nueva == DTPFecha->date()) return;
    if (!preguntar(QStringLiteral("¿Confirma actualizar fecha?"))) return;
    try {
        cambiar_fecha_movimiento(mi_id_, almacen_, signo_, nueva);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    DTPFecha->setDate(nueva);
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
}

void FrmMovInv::cambiar_chofer() {
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    Traspaso& t = traspaso();
    if (cmdConfirmar->isEnabled() || mi_id_ == 0) return;
    t.valor_seleccionado = QVariant();
    t.lista_seleccion_modo = 10;
    abrir_formulario_registrado(QStringLiteral("FrmvMaq"), QStringLiteral("Choferes"));
    if (t.valor_seleccionado.isNull()) return;
    const int id = a_entero(t.valor_seleccionado);
    if (!preguntar(QStringLiteral("¿Confirma Cambiar al chofer?"))) return;
    try {
        // the driver chosen, among the active drivers of the list as it stands
        asignar_texto_combo(cmbChofer,
                            QStringLiteral("SELECT id_trabajador, CONCAT(nombre, ' ', apellido) FROM trabajador WHERE id_trabajador = ? "
                                           "AND chofer <> 0 AND (cond_laboral IS NULL OR cond_laboral <> 'Liquidado')"),
                            {id});
        cambiar_chofer_movimiento(mi_id_, almacen_, signo_, id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
}

// ---------------------------------------------------------------- lines from other records

void FrmMovInv::lineas_de_movimiento() {
    if (numero_mostrado() >= 1 && confirmado_mostrado()) {
        mostrar_advertencia(QStringLiteral("Documento Confirmado, no puede ser modificado"));
        return;
    }
    if (cmbMov->currentText().trimmed().isEmpty()) {
        mostrar_informacion(QStringLiteral("Debe Seleccionar el tipo de movimiento a procesar"));
        cmbMov->setFocus();
        return;
    }
    Traspaso& t = traspaso();
    t.movimiento_es_entrada = cmbMov->currentText() == QLatin1String("Entrada") ? 1 : 0;
    if (!buscar_en_dialogo(15, cmbAlmacen->currentText())) return;
    const int numero = a_entero(t.busqueda_codigo);
    const int almacen = a_entero(t.busqueda_valor2);
    limpiar_grid();
    try {
        const CopiaMovimiento c = copiar_movimiento(numero, almacen);
        const int d = cmbtipodoc->findText(c.tipo_doc);
        if (d >= 0) cmbtipodoc->setCurrentIndex(d);
        txtNrofact->setText(c.numero_doc);
        bool primera = true;
        for (const LineaMovimiento& l : c.lineas) {
            if (!primera) modelo_->agregar_fila();
            primera = false;
            detalle_grid(l, DTPFecha->date());
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMovInv::lineas_de_departamento() {
    retenciones_documento().assign(1, DespachoSolicitud{});
    abrir(QStringLiteral("FrmDesSol"), QStringLiteral("Despacho de Solicitudes Internas"));
    try {
        const std::vector<DespachoSolicitud> despacho = retenciones_documento();
        for (size_t i = 0; i + 1 < despacho.size(); ++i) {
            const DespachoSolicitud& r = despacho[i];
            if (!modelo_->linea(0).codigo.isEmpty() || modelo_->rowCount() > 1) {
                const int nueva = modelo_->agregar_fila();
                modelo_->set_ubicaciones(nueva, ubicaciones_del_movimiento());
            }
            LineaMovimiento l;
            if (!linea_de_articulo(r.articulo, DTPFecha->date(), almacen_, l)) continue;
            // The dispatched line: its description and quantity, the article's average cost, the
            // purchase location of the warehouse and the request it serves.
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {l.codigo});
            l.costo = rs.eof() ? 0 : rs.doble(QStringLiteral("pro_costo"));
            rs.cerrar();
            l.descripcion = r.descripcion;
            l.cantidad = r.cantidad;
            l.ubicacion = almacen_ > 0 ? descripcion_de_ubicacion(ubicacion_de_uso(almacen_, UsoUbicacion::CompraOProduccion))
                                       : QString();
            l.solicitud = r.solicitud;
            l.existencia = 0;
            asignar_texto_combo(cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = ") +
                                             QString::number(r.departamento));
            detalle_grid(l, DTPFecha->date());
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
