#include "production/frm_orden_producc.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/consultas.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "production/detalles_produccion.h"
#include "production/grilla_produccion.h"
#include "production/lista_produccion.h"
#include "production/orden_produccion.h"
#include "production/rutinas_produccion.h"
#include "production/trabajador_produccion.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QStringBuilder>
#include <QTimeEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <bit>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kNuevo = QStringLiteral("(Nuevo)");
// What an action on the order shows when the number box holds no number.
const QString kSinNumeroOrden = texto_tipos_no_coinciden();
constexpr int kColumnas = 10;

bool entero(const QString& t, int& v) {
    bool ok = false;
    v = t.trimmed().toInt(&ok);
    return ok;
}

bool leer_cifra(const QString& t, double& v) { return leer_numero_regional(t.trimmed(), v); }

QString cifra(double v) { return formatear_numero(v, empresa().formato_numero); }

QString nombre_unidad(int uni) {
    if (uni <= 0) return {};
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT uni_des FROM unidad WHERE uni_id = ?"), {uni});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("uni_des"));
}

int id_unidad(const QString& nombre) {
    if (nombre.trimmed().isEmpty()) return 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT uni_id FROM unidad WHERE uni_des = ?"), {nombre});
    return rs.eof() ? 0 : rs.entero(QStringLiteral("uni_id"));
}

int almacen_elegido(const QComboBox* c) {
    if (c->currentIndex() < 1) return 0;
    return c->currentData().toInt();
}

}  // namespace

FrmOrdenProducc::FrmOrdenProducc(QWidget* padre) : QDialog(padre), grilla_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmOrdenProducc"));
    setWindowTitle(QStringLiteral("Orden de Producción"));
    auto* capa = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    struct Boton {
        const char* titulo;
        const char* clave;
        const char* tip;
    };
    const Boton botones[] = {{"Incluir (F8)", "Incluir", "Incluye una nueva orden de producción"},
                             {"Guardar (F2)", "Guardar", "Guardar el documento"},
                             {"Buscar (F3)", "Buscar", "Buscar las ordenes de producción"},
                             {"Anular (F11)", "Eliminar", "Anula el documento seleccionado"},
                             {"Deshacer (F12)", "Cancelar", "Cancela la operación en proceso"},
                             {"Imprimir (F6)", "Imprimir", "Imprimir el documento"},
                             {"CxC (F7) ", "Cxc", ""},
                             {"Inventariar", "Inventariar", "Registra en los Almacenes "},
                             {"Avanzado.", "Cerrar Doc.", "Procesos avanzados de producción"},
                             {"Salir (ESC)", "Salir", "Sale del formulario de ordenes de producción"}};
    for (const Boton& b : botones) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(b.titulo));
        a->setObjectName(QLatin1String(b.clave));
        a->setToolTip(QString::fromUtf8(b.tip));
    }
    // "CxC" and "Inventariar" have no action on this form.
    for (const char* n : {"Cxc", "Inventariar"}) Toolbar1->findChild<QAction*>(QLatin1String(n))->setVisible(false);
    // The advanced processes, a drop-down of the "Avanzado." button.
    mnuAvanzado = new QMenu(this);
    mnuAvanzado->setObjectName(QStringLiteral("mnuAvanzado"));
    const Boton entradas[] = {{"Registrar Tareas", "mn_ta", ""},
                              {"Verificar Estatus", "mn_ve", ""},
                              {"Mano de Obra", "mn_mo", ""},
                              {"Cerrar Orden", "mn_co", ""}};
    for (const Boton& b : entradas) mnuAvanzado->addAction(QString::fromUtf8(b.titulo))->setObjectName(QLatin1String(b.clave));
    Toolbar1->findChild<QAction*>(QStringLiteral("Cerrar Doc."))->setMenu(mnuAvanzado);
    if (auto* boton = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(Toolbar1->findChild<QAction*>(QStringLiteral("Cerrar Doc.")))))
        boton->setPopupMode(QToolButton::InstantPopup);
    asignar_imagenes_toolbar(Toolbar1, 1);
    capa->addWidget(Toolbar1);

    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    auto caja = [&](const char* n, bool solo_lectura = false) {
        auto* c = new QLineEdit(Frame1);
        c->setObjectName(QLatin1String(n));
        c->setReadOnly(solo_lectura);
        return c;
    };
    txtNro = caja("txtNro", true);
    DtpFI = new CajaFecha(hoy(), Frame1);
    DtpFI->setObjectName(QStringLiteral("DtpFI"));
    DtpFI->setCalendarPopup(true);
    DTPFin = new CajaFecha(hoy(), Frame1);
    DTPFin->setObjectName(QStringLiteral("DTPFin"));
    DTPFin->setCalendarPopup(true);
    DtpHora = new QTimeEdit(ahora().time(), Frame1);
    DtpHora->setObjectName(QStringLiteral("DtpHora"));
    DtpHora->setDisplayFormat(QStringLiteral("HH:mm"));
    lblStatus = new QLabel(Frame1);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    txtCodTrab = caja("txtCodTrab");
    txtNombre = caja("txtNombre", true);
    txtTipo = caja("txtTipo");
    txtTipo->setMaxLength(2);
    txtPedido = caja("txtPedido");
    txtCodigo = caja("txtCodigo");
    txtDescrip = caja("txtDescrip", true);
    txtCant = caja("txtCant");
    txtProd = caja("txtProd", true);
    txtPend = caja("txtPend", true);
    txtObser = caja("txtObser");
    txtObser->setMaxLength(300);
    txtCodart = caja("txtCodart", true);
    txtDescArt = caja("txtDescArt", true);
    txtLote = caja("txtLote", true);
    txtMedida = caja("txtMedida", true);
    cmbAlmacen = new QComboBox(Frame1);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    chkBatch = new QCheckBox(QStringLiteral("Batch"), Frame1);
    chkBatch->setObjectName(QStringLiteral("chkBatch"));
    int f = 0;
    auto etiqueta = [&](const char* t, int fila, int col) { g->addWidget(new QLabel(QString::fromUtf8(t), Frame1), fila, col); };
    // From top to bottom: number, lote and status; start; end and batch; responsible; warehouse
    // and order reference; formula; product; quantity and unit; produced and pending; observation.
    etiqueta("Nro:", f, 0);
    g->addWidget(txtNro, f, 1);
    etiqueta("Lote:", f, 2);
    g->addWidget(txtLote, f, 3);
    g->addWidget(lblStatus, f++, 4, 1, 2);
    etiqueta("Fecha Inicio:", f, 0);
    g->addWidget(DtpFI, f, 1);
    etiqueta("Hora Inicio:", f, 2);
    g->addWidget(DtpHora, f++, 3);
    etiqueta("Fecha Finalización:", f, 0);
    g->addWidget(DTPFin, f, 1);
    g->addWidget(chkBatch, f++, 2);
    etiqueta("Responsable:", f, 0);
    g->addWidget(txtCodTrab, f, 1);
    g->addWidget(txtNombre, f++, 2, 1, 4);
    etiqueta("Almacén Destino:", f, 0);
    g->addWidget(cmbAlmacen, f, 1, 1, 2);
    // The captions that act on a click; inside Frame1, they react only while it is enabled.
    auto* lblPedido = new EtiquetaAccion(QStringLiteral("lblPedido"), QStringLiteral("Pedido:"), Frame1);
    connect(lblPedido, &EtiquetaAccion::clicked, this, &FrmOrdenProducc::elegir_pedido);
    g->addWidget(lblPedido, f, 3);
    g->addWidget(txtTipo, f, 4);
    g->addWidget(txtPedido, f++, 5);
    etiqueta("Batch/PT:", f, 0);
    g->addWidget(txtCodigo, f, 1);
    g->addWidget(txtDescrip, f++, 2, 1, 4);
    auto* lblProducto = new EtiquetaAccion(QStringLiteral("lblProducto"), QStringLiteral("Producto:"), Frame1);
    connect(lblProducto, &EtiquetaAccion::clicked, this, &FrmOrdenProducc::elegir_producto);
    g->addWidget(lblProducto, f, 0);
    g->addWidget(txtCodart, f, 1);
    g->addWidget(txtDescArt, f++, 2, 1, 4);
    auto* lblCantidad = new EtiquetaAccion(QStringLiteral("lblCantidad"), QStringLiteral("Cantidad a Producir:"), Frame1);
    connect(lblCantidad, &EtiquetaAccion::clicked, this, &FrmOrdenProducc::cambiar_cantidad);
    g->addWidget(lblCantidad, f, 0);
    g->addWidget(txtCant, f, 1);
    etiqueta("Medida:", f, 2);
    g->addWidget(txtMedida, f++, 3);
    etiqueta("Cantidad Producida:", f, 0);
    g->addWidget(txtProd, f, 1);
    etiqueta("Cantidad Pendiente:", f, 2);
    g->addWidget(txtPend, f++, 3);
    etiqueta("Observación:", f, 0);
    g->addWidget(txtObser, f++, 1, 1, 5);
    // The produced quantities belong to the data frame: locked with it (an order that is no longer
    // pending is only viewed).
    Frame3 = new QGroupBox(QStringLiteral("Cantidades Producidas"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Lista = new QTreeWidget(Frame3);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("Cantidad"),
                            QStringLiteral("IdDet")});
    Lista->setColumnHidden(4, true);
    for (int c = 0; c < 4; ++c) Lista->setColumnWidth(c, c == 2 ? 50 : 75);
    (new QVBoxLayout(Frame3))->addWidget(Lista);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Frame1, 1);
    arriba->addWidget(Frame3);
    capa->addLayout(arriba);

    Frame2 = new QGroupBox(QStringLiteral("Detalles"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* d = new QVBoxLayout(Frame2);
    grilla_->set_columnas(kColumnas);
    grilla_->set_titulos_columnas({QStringLiteral("Componente"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                                   QStringLiteral("Cantidad"), QStringLiteral("Usado"), QStringLiteral("Pendiente")});
    // the hidden columns of the lines and the widths of the shown ones, also before an order is loaded
    for (int c = 7; c <= kColumnas; ++c) grilla_->ocultar_columna(c);
    const double anchos[] = {10, 27.62, 9.33, 9, 9.08, 9.5};
    for (int c = 1; c <= 6; ++c) grilla_->set_ancho_columna(c, anchos[c - 1]);
    fpDetalles = new VistaHoja(*grilla_, Frame2);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    d->addWidget(fpDetalles);
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), Frame2);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdGuardar->setToolTip(QStringLiteral("Guarda los detalles de la orden de producción"));
    cmdGuardar->setAutoDefault(false);
    d->addWidget(cmdGuardar);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmOrdenProducc::guardar_renglones);
    fpDetalles->installEventFilter(this);
    confirmar_editores_con_enter(fpDetalles);
    // A right click makes its row current; a component that is itself produced (a bold row)
    // offers "Generar Tarea", which does nothing: tasks are registered from the toolbar.
    auto* mn_00 = new QMenu(this);
    mn_00->setObjectName(QStringLiteral("mn_00"));
    mn_00->addAction(QStringLiteral("Generar Tarea"))->setObjectName(QStringLiteral("mn_01"));
    fpDetalles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fpDetalles, &QWidget::customContextMenuRequested, this, [this, mn_00](const QPoint& punto) {
        const QModelIndex i = fpDetalles->indexAt(punto);
        if (!i.isValid()) return;
        fpDetalles->setCurrentIndex(i);
        if (grilla_->estilo(1, i.row() + 1).negrita) mn_00->popup(fpDetalles->viewport()->mapToGlobal(punto));
    });
    // A cell the user changed: a unit chosen gives the row its unit id; a code emptied takes the
    // active cell back to it (once the editor's own move is done).
    connect(fpDetalles->modelo(), &ModeloHoja::celda_editada, this, [this](int columna, int fila) {
        if (columna == 3) {
            grilla_->escribir_numero(9, fila, buscar_id_por_descripcion(grilla_->texto(3, fila), QStringLiteral("unidad")));
        } else if (columna == 1 && grilla_->texto(1, fila).trimmed().isEmpty()) {
            QMetaObject::invokeMethod(
                this,
                [this, fila] {
                    if (fila <= grilla_->filas()) fpDetalles->setCurrentIndex(fpDetalles->modelo()->index(fila - 1, 0));
                },
                Qt::QueuedConnection);
        }
    });
    cmdDet = new QPushButton(QStringLiteral("Detalles >>>"), this);
    cmdDet->setObjectName(QStringLiteral("cmdDet"));
    cmdDet->setAutoDefault(false);
    capa->addWidget(cmdDet, 0, Qt::AlignLeft);
    capa->addWidget(Frame2, 1);

    for (QAction* a : Toolbar1->actions())
        connect(a, &QAction::triggered, this, [this, a] { accion_barra(a->objectName()); });
    for (QAction* a : mnuAvanzado->actions())
        connect(a, &QAction::triggered, this, [this, a] { accion_barra(a->objectName()); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_produccion(Lista->indexOfTopLevelItem(i)); });
    // The details' key, then the lines' "Guardar" follows the order on screen (none for an order
    // not saved yet), then the toggle.
    connect(cmdDet, &QPushButton::clicked, this, [this] {
        if (!autorizar_detalles_produccion(cmdDet, this)) return;
        int n = 0;
        cmdGuardar->setEnabled(entero(txtNro->text(), n) && n != 0);
        alternar_detalles_produccion(Frame2, cmdDet, this);
    });
    // Each key typed in the responsible's box empties the lines (a formula chosen or the quantity
    // left again brings them back); Enter: the one worker the text names, else the worker search;
    // then the warehouse.
    txtCodTrab->installEventFilter(this);
    connect(txtCodTrab, &QLineEdit::returnPressed, this, [this] {
        entrar_trabajador_produccion(txtCodTrab->text(), txtCodTrab, txtNombre);
        cmbAlmacen->setFocus();
    });
    connect(txtCodigo, &QLineEdit::returnPressed, this, &FrmOrdenProducc::elegir_formula);
    txtCodigo->installEventFilter(this);  // F4 released: the formula lookup
    // Leaving the formula box with a number shows the formula last chosen or loaded.
    al_salir(txtCodigo, [this] {
        int n = 0;
        if (!entero(txtCodigo->text(), n)) return;
        try {
            txtDescrip->setText(describir_formula_produccion(traspaso_produccion().produccion_componente));
            chkBatch->setChecked(traspaso_produccion().formula_es_batch != 0);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    });
    // Leaving the quantity with a number builds the lines again for it.
    al_salir(txtCant, [this] {
        double q = 0;
        if (!leer_cifra(txtCant->text(), q)) return;
        int formula = 0;
        if (entero(txtCodigo->text(), formula)) traspaso_produccion().produccion_componente = formula;
        cargar_renglones_orden(txtNro->text());
        txtObser->setFocus();
    });

    aplicar_estilo_formulario(this);
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    detalles_produccion_al_abrir(Frame2, cmdDet, this);
    cancelar_orden_produccion();
}

// A window taken down while shown is hidden first, while its grid and boxes are all there (the
// grid's sheet goes before the widgets, and a box leaving the focus rebuilds the lines).
FrmOrdenProducc::~FrmOrdenProducc() {
    hide();
    for (QLineEdit* c : findChildren<QLineEdit*>()) c->blockSignals(true);
}

void FrmOrdenProducc::habilitar_datos_orden(bool si) {
    Frame1->setEnabled(si);
    Frame3->setEnabled(si);
    Frame2->setEnabled(si);
}

void FrmOrdenProducc::limpiar(bool aplicar_grilla) {
    for (QLineEdit* c : {txtNro, txtCodTrab, txtNombre, txtTipo, txtPedido, txtCodigo, txtDescrip, txtCant, txtProd, txtPend,
                         txtObser, txtCodart, txtDescArt, txtLote, txtMedida})
        c->clear();
    lblStatus->clear();
    chkBatch->setChecked(false);
    cmbAlmacen->setCurrentIndex(0);
    Lista->clear();
    new QTreeWidgetItem(Lista, {kNuevo});
    grilla_->set_filas(0);
    if (aplicar_grilla) fpDetalles->aplicar_estructura();
}

void FrmOrdenProducc::buscar_orden_produccion() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto.clear();
    t.busqueda_tipo = 22;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    int op_id = 0;
    if (!entero(t.busqueda_codigo.trimmed(), op_id)) return;
    grilla_->set_filas(0);
    txtNro->setText(QString::number(op_id));
    buscar_datos();
}

void FrmOrdenProducc::cargar_cantidades_producidas(int op_id) {
    Lista->clear();
    new QTreeWidgetItem(Lista, {kNuevo});
    Recordset rs;
    // (on MariaDB the date and the produced sum come as the server's text: the same values,
    // without the driver's conversion of each one)
    const bool texto = !conexion().es_sqlite();
    // (by date and confirmation, then in the order they were written: by the entry's first line,
    // numbered as lines are written; an entry without lines first, by number and warehouse)
    rs.abrir(QStringLiteral("SELECT e.mi_id, %1, e.mi_hini, e.mi_cod_alm, %2, (SELECT MIN(d.mid_id) FROM det_mov_inv d "
                            "WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov) AS id_det "
                            "FROM enc_mov_inv e "
                            "WHERE e.mi_nro_op = ? AND e.mi_tipo_mov = 1 AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') "
                            "ORDER BY e.mi_fecha, e.mi_confirmado, id_det, e.mi_id, e.mi_cod_alm")
                 .arg(columna_leida(QStringLiteral("e.mi_fecha"), QStringLiteral("mi_fecha"), texto),
                      columna_leida(QStringLiteral("(SELECT SUM(d.mid_producido) FROM det_mov_inv d WHERE d.mid_id_mov = e.mi_id "
                                                   "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov)"),
                                    QStringLiteral("producido"), texto)),
             {op_id});
    // the columns by their place: mi_id, mi_fecha, mi_hini, mi_cod_alm, producido, the entry's line;
    // the entries repeat a few days and quantities, each one's text made once
    QHash<qint64, QString> fechas;
    QHash<quint64, QString> cifras;
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant id = rs.campo(0);
        const QDate dia = a_fecha(rs.campo(1));
        auto f = fechas.constFind(dia.toJulianDay());
        if (f == fechas.cend()) f = fechas.insert(dia.toJulianDay(), fecha_dma(dia));
        const double producido = a_doble(rs.campo(4));
        auto p = cifras.constFind(std::bit_cast<quint64>(producido));
        if (p == cifras.cend()) p = cifras.insert(std::bit_cast<quint64>(producido), cifra(producido));
        auto* item = new QTreeWidgetItem(Lista, {a_texto(id), *f, a_texto(rs.campo(2)).left(5), *p, a_texto(rs.campo(5))});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, a_entero(id));
        item->setData(0, Qt::UserRole + 1, a_entero(rs.campo(3)));
    }
}

void FrmOrdenProducc::cargar_renglones_orden(const QString& numero) {
    try {
        int op_id = 0;
        std::vector<RenglonOrden> renglones;
        if (entero(numero, op_id)) {
            renglones = renglones_orden(op_id);
        } else {
            double q = 0;
            if (!leer_cifra(txtCant->text(), q)) q = 1;
            renglones = renglones_formula_orden(traspaso_produccion().produccion_componente, q);
        }
        mostrar_renglones_orden(renglones);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::mostrar_renglones_orden(const std::vector<RenglonOrden>& renglones) {
    try {
        Hoja& h = *grilla_;
        h.set_filas(0);
        h.set_filas(int(renglones.size()));
        int r = 1;
        QHash<int, QString> unidades;  // each unit's name read once
        // every row's unit cell lists every unit's name, read once for the first row
        QString lista_unidades;
        if (!renglones.empty()) {
            cargar_lista_unidades_celda(1, 3, h);
            lista_unidades = h.lista(3, 1);
        }
        // (the balance's formula read once and moved down row by row; the figures' format and the
        // bold of a line whose component has a formula worked out once per style)
        static const FormulaDeFilas pendiente(QStringLiteral("=ROUND(D1-E1,2)"), 1);
        static const char etiqueta_formato = 0, etiqueta_negrita = 0;
        for (const RenglonOrden& l : renglones) {
            h.escribir_texto(1, r, l.ren_art);
            h.escribir_texto(2, r, l.ren_des);
            if (r > 1) h.set_lista(3, r, lista_unidades);
            if (l.unidad) {
                h.escribir_texto(3, r, *l.unidad);
            } else {
                auto u = unidades.find(l.ren_uni);
                if (u == unidades.end()) u = unidades.insert(l.ren_uni, nombre_unidad(l.ren_uni));
                h.escribir_texto(3, r, *u);
            }
            h.escribir_numero(4, r, l.ren_cant);
            h.escribir_numero(5, r, l.usado);
            h.escribir_formula(6, r, pendiente);
            h.escribir_numero(7, r, l.enc_cant);
            h.escribir_numero(8, r, l.ren_cant_com);
            h.escribir_numero(9, r, l.ren_uni);
            h.escribir_numero(10, r, l.ren_id);
            for (int c = 4; c <= 6; ++c)
                h.modificar_estilo(c, r, &etiqueta_formato, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("#,##0.00"); });
            if (l.tiene_formula)
                for (int c = 1; c <= kColumnas; ++c) h.modificar_estilo(c, r, &etiqueta_negrita, 0, [](EstiloCelda& e) { e.negrita = true; });
            ++r;
        }
        for (int c = 7; c <= kColumnas; ++c) h.ocultar_columna(c);
        fpDetalles->aplicar_estructura();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::agregar_renglon_vacio() {
    Hoja& h = *grilla_;
    const int r = h.filas() + 1;
    h.set_filas(r);
    cargar_lista_unidades_celda(r, 3, h);
    for (int c = 4; c <= 7; ++c) h.escribir_numero(c, r, 0);
    for (int c = 8; c <= 10; ++c) h.escribir_numero(c, r, 0);
    h.escribir_formula(6, r, QStringLiteral("=ROUND(D%1-E%1,2)").arg(r));
    for (int c = 4; c <= 6; ++c) h.set_formato(c, r, QStringLiteral("#,##0.00"));
    fpDetalles->aplicar_estructura();
    fpDetalles->setCurrentIndex(fpDetalles->modelo()->index(r - 1, 0));
}

void FrmOrdenProducc::eliminar_renglon(int fila) {
    Hoja& h = *grilla_;
    if (h.filas() < 1 || fila < 1 || fila > h.filas()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el componente?"))) return;
    try {
        eliminar_renglon_orden(int(h.numero(10, fila)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    for (int s = fila; s < h.filas(); ++s)
        for (int c = 1; c <= kColumnas; ++c) {
            h.escribir(c, s, h.dato(c, s + 1));
            h.set_lista(c, s, h.lista(c, s + 1));
        }
    h.set_filas(h.filas() - 1);
    fpDetalles->aplicar_estructura();
}

void FrmOrdenProducc::guardar_renglones() {
    int op_id = 0;
    OrdenProduccion o;
    leer_renglones(o);
    // The lines are written for the number on the form: with none (an order not saved yet) a
    // named line cannot be written and nothing is; without one there is nothing to write.
    if (!entero(txtNro->text(), op_id)) {
        const bool alguna = std::any_of(o.renglones.begin(), o.renglones.end(), [](const RenglonOrden& l) {
            return !l.ren_art.trimmed().isEmpty() && !l.ren_des.trimmed().isEmpty();
        });
        if (alguna) mostrar_advertencia(QString(), kSinNumeroOrden);
        else mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
        return;
    }
    try {
        guardar_renglones_orden(op_id, o.renglones);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // the ids of the inserted lines, so that a second save updates them
    int r = 1;
    for (const RenglonOrden& l : o.renglones) grilla_->escribir_numero(10, r++, l.ren_id);
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
}

bool FrmOrdenProducc::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCodTrab && e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty() && grilla_->filas() > 0) {
        grilla_->set_filas(0);
        fpDetalles->aplicar_estructura();
    }
    if (o == txtCodigo && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        elegir_formula();
        return true;
    }
    if (o == fpDetalles && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = fpDetalles->currentIndex();
        const int fila = i.row() + 1, columna = i.column() + 1;
        Hoja& h = *grilla_;
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (e->type() == QEvent::KeyPress && enter && columna == 1 && fila >= 1) buscar_articulo_renglon(h, fila, 9);
        if (e->type() == QEvent::KeyPress && (enter || k->key() == Qt::Key_Down) && columna == 6) {
            if (fila == h.filas() && !h.texto(1, fila).trimmed().isEmpty()) {
                agregar_renglon_vacio();
                return true;
            }
        } else if (e->type() == QEvent::KeyPress && enter && i.isValid()) {
            fpDetalles->setCurrentIndex(fpDetalles->modelo()->index(i.row(), std::min(i.column() + 1, 5)));
            return true;
        }
        // on the press, before the view moves to the row above
        if (e->type() == QEvent::KeyPress && k->key() == Qt::Key_Up && h.filas() > 1 && h.texto(1, fila).trimmed().isEmpty()) {
            h.set_filas(h.filas() - 1);
            fpDetalles->aplicar_estructura();
        }
        if (e->type() == QEvent::KeyRelease && k->key() == Qt::Key_Delete) eliminar_renglon(fila);
    }
    return QDialog::eventFilter(o, e);
}

void FrmOrdenProducc::leer_renglones(OrdenProduccion& o) const {
    const Hoja& h = *grilla_;
    for (int r = 1; r <= h.filas(); ++r) {
        RenglonOrden l;
        l.ren_art = h.texto(1, r).trimmed();
        l.ren_des = h.texto(2, r).trimmed();
        l.ren_uni = id_unidad(h.texto(3, r));
        l.ren_cant = h.numero(4, r);
        l.enc_cant = h.numero(7, r);
        l.ren_cant_com = h.numero(8, r);
        l.ren_id = int(h.numero(10, r));
        o.renglones.push_back(l);
    }
}

void FrmOrdenProducc::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

void FrmOrdenProducc::buscar_datos() {
    int op_id = 0;
    if (!entero(txtNro->text(), op_id)) return;
    try {
        OrdenProduccion o;
        // The form is cleared before the read: an order whose worker, formula or product is gone
        // does not come back, and the boxes of the order shown before must not stay under its
        // number, where a save would write them over it. Its lines and entries still load.
        // (the grid is laid out once, with the lines shown below)
        limpiar(false);
        txtNro->setText(QString::number(op_id));
        const bool cargada = cargar_orden_produccion(op_id, o);
        if (cargada) {
            habilitar_datos_orden(true);
            DtpFI->setDate(o.op_fecha);
            DTPFin->setDate(o.op_fin);
            DtpHora->setTime(o.op_hora);
            lblStatus->setText(o.op_status);
            txtCodTrab->setText(QString::number(o.op_trab));
            txtNombre->setText(o.nombre_trabajador);
            txtTipo->setText(o.op_tipo);
            txtPedido->setText(o.op_numero.isNull() ? QString() : o.op_numero.toString());
            txtCodigo->setText(QString::number(o.op_batch));
            txtDescrip->setText(o.descripcion_formula);
            traspaso_produccion().formula_total = o.formula_total;
            traspaso_produccion().formula_es_batch = o.formula_es_batch;
            txtCant->setText(cifra(o.op_cant));
            txtCant->setEnabled(false);
            txtProd->setText(cifra(o.producido));
            txtPend->setText(cifra(o.op_cant - o.producido));
            txtObser->setText(o.op_obser);
            txtCodart->setText(o.op_art);
            txtDescArt->setText(o.descripcion_articulo);
            txtLote->setText(QString::number(o.op_seg));
            txtMedida->setText(o.unidad_formula);
            cmbAlmacen->setCurrentIndex(std::max(0, cmbAlmacen->findData(o.op_alm)));
            registrar_auditoria(QStringLiteral("Consultó %1 %2 %3 %4")
                                    .arg(windowTitle(), txtNro->text(), o.op_fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                         txtDescrip->text()),
                                this);
            if (o.op_status == QLatin1String("PENDIENTE")) alternar_botones_toolbar(Toolbar1, false);
            else habilitar_datos_orden(false);
            traspaso_produccion().produccion_componente = o.op_batch;
        }
        // the order's lines were read with it
        if (cargada)
            mostrar_renglones_orden(o.renglones);
        else
            cargar_renglones_orden(txtNro->text());
        cargar_cantidades_producidas(op_id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::nueva_orden_produccion() {
    if (tiene_permiso_accion(0) || !tiene_permiso_accion(1)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    limpiar();
    habilitar_datos_orden(true);
    txtCant->setEnabled(true);
    txtNro->setText(kNuevo);
    alternar_botones_toolbar(Toolbar1, false);
}

void FrmOrdenProducc::guardar_orden_produccion() {
    if (!tiene_permiso_accion(1) || !tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    OrdenProduccion o;
    int nro = 0;
    o.op_id = entero(txtNro->text(), nro) ? nro : 0;
    o.op_fecha = DtpFI->date();
    o.op_hora = DtpHora->time();
    o.op_fin = DTPFin->date();
    o.op_tipo = txtTipo->text().trimmed();
    int pedido = 0;
    if (entero(txtPedido->text(), pedido)) o.op_numero = pedido;
    o.trabajador_numerico = entero(txtCodTrab->text(), o.op_trab);
    o.batch_numerico = entero(txtCodigo->text(), o.op_batch);
    o.cantidad_numerica = leer_cifra(txtCant->text(), o.op_cant);
    o.op_alm = almacen_elegido(cmbAlmacen);
    o.op_obser = txtObser->text();
    o.op_art = txtCodart->text().trimmed();
    o.op_seg = traspaso().produccion_lista_indice;
    o.op_esbatch = chkBatch->isChecked();
    o.op_status = lblStatus->text();
    leer_renglones(o);
    try {
        const QString motivo = validar_orden_produccion(o);
        if (!motivo.isEmpty()) {
            mostrar_advertencia(motivo);
            // the focus goes to the box the refused check names
            const std::pair<const char*, QWidget*> destinos[] = {{"Debe especificar un responsable", txtCodTrab},
                                                                 {"Debe especificar un batch", txtCodigo},
                                                                 {"Debe especificar una cantidad a producir", txtCant}};
            for (const auto& [texto, control] : destinos)
                if (motivo == QString::fromUtf8(texto)) control->setFocus();
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma guardar la orden de producción?"))) return;
        const QString accion = o.op_id > 0 ? QStringLiteral("Modificó") : QStringLiteral("Registró");
        const int id = morvel::guardar_orden_produccion(o);
        registrar_auditoria(QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(accion, windowTitle(), QString::number(id), o.op_fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                     txtDescrip->text()),
                            this);
        mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
        cancelar_orden_produccion();
        txtNro->setText(QString::number(id));
        buscar_datos();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::elegir_pedido() {
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    t.documento_numero.clear();
    t.movimiento_es_entrada = 0;  // the client's order: the search lists sales documents
    mostrar_formulario_por_nombre(QStringLiteral("FrmBuscar"));
    if (t.documento_tipo.trimmed().isEmpty() || t.documento_numero.trimmed().isEmpty()) return;
    txtTipo->setText(t.documento_tipo);
    txtPedido->setText(t.documento_numero);
}

void FrmOrdenProducc::elegir_producto() { elegir_producto_caja(txtCodart, txtDescArt); }

// The quantity of a saved pending order (its box is then disabled): the order's formula lines are
// made again for the new quantity; the lines typed by hand stay.
void FrmOrdenProducc::cambiar_cantidad() {
    int op_id = 0;
    if (txtCant->isEnabled() || !entero(txtNro->text(), op_id)) return;
    const std::optional<QString> texto =
        ui().entrada(QStringLiteral("Producción"), QStringLiteral("Introduzca la nueva cantidad a producir"), txtCant->text());
    if (!texto) return;
    double nueva = 0, actual = 0, producido = 0;
    if (!leer_cifra(*texto, nueva)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    leer_cifra(txtCant->text(), actual);
    if (nueva == actual || !preguntar(QStringLiteral("¿Confirma modificar la cantidad a producir?"))) return;
    try {
        cambiar_cantidad_orden_produccion(op_id, nueva);
        registrar_auditoria(QStringLiteral("Modificó la cantidad de producción orden número %1 de %2 a %3")
                                .arg(txtNro->text(), txtCant->text(), cifra(nueva)),
                            this);
        leer_cifra(txtProd->text(), producido);
        txtCant->setText(cifra(nueva));
        txtPend->setText(cifra(nueva - producido));
        cargar_renglones_orden(txtNro->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::anular_orden_produccion() {
    int op_id = 0;
    if (!entero(txtNro->text(), op_id)) return;
    if (Lista->topLevelItemCount() > 1) {
        mostrar_advertencia(QStringLiteral("Orden de producción tiene movimientos "));
        return;
    }
    if (lblStatus->text() != QLatin1String("PENDIENTE")) return;
    if (!preguntar(QStringLiteral("¿Confirma Anular la orden de producción?"))) return;
    try {
        morvel::anular_orden_produccion(op_id);
        registrar_auditoria(QStringLiteral("Anuló %1 %2 %3 %4")
                                .arg(windowTitle(), txtNro->text(), DtpFI->date().toString(QStringLiteral("dd/MM/yyyy")),
                                     txtDescrip->text()),
                            this);
        mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
        cancelar_orden_produccion();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::cancelar_orden_produccion() {
    limpiar();
    habilitar_datos_orden(false);
    alternar_botones_toolbar(Toolbar1, true);
}

void FrmOrdenProducc::accion_barra(const QString& n) {
    if (n == QLatin1String("Incluir")) nueva_orden_produccion();
    else if (n == QLatin1String("Guardar")) guardar_orden_produccion();
    else if (n == QLatin1String("Buscar")) buscar_orden_produccion();
    else if (n == QLatin1String("Eliminar")) anular_orden_produccion();
    else if (n == QLatin1String("Cancelar")) cancelar_orden_produccion();
    else if (n == QLatin1String("Salir")) close();
    else if (n == QLatin1String("mn_ve")) verificar_estatus();
    else if (n == QLatin1String("mn_co")) cerrar_orden();
    else if (n == QLatin1String("mn_ta")) registrar_tareas();
    else if (n == QLatin1String("Imprimir") || n == QLatin1String("mn_mo")) {
        // The order's report or its labour details, for the order on screen (the labour details
        // of no order end as a failed conversion of the number does).
        int op_id = 0;
        if (!entero(txtNro->text(), op_id)) {
            if (n == QLatin1String("mn_mo")) mostrar_advertencia(QString(), kSinNumeroOrden);
            return;
        }
        traspaso_produccion().produccion_orden_numero = op_id;
        mostrar_formulario_por_nombre(n == QLatin1String("Imprimir") ? QStringLiteral("FrmRProd") : QStringLiteral("FrmDmo"));
    }
}

// F8, F2, F3, F11, F12 and F6 run the first six toolbar buttons while they are enabled.
void FrmOrdenProducc::keyReleaseEvent(QKeyEvent* e) {
    const char* accion = nullptr;
    switch (e->key()) {
    case Qt::Key_F8: accion = "Incluir"; break;
    case Qt::Key_F2: accion = "Guardar"; break;
    case Qt::Key_F3: accion = "Buscar"; break;
    case Qt::Key_F11: accion = "Eliminar"; break;
    case Qt::Key_F12: accion = "Cancelar"; break;
    case Qt::Key_F6: accion = "Imprimir"; break;
    default: QDialog::keyReleaseEvent(e); return;
    }
    QAction* a = Toolbar1->findChild<QAction*>(QLatin1String(accion));
    if (a && a->isEnabled()) accion_barra(a->objectName());
}

void FrmOrdenProducc::verificar_estatus() {
    try {
        if (autorizar_con_clave_supervisor().isEmpty()) return;
        int op_id = 0;
        if (!entero(txtNro->text(), op_id)) {
            mostrar_advertencia(QString(), kSinNumeroOrden);
            return;
        }
        lblStatus->setText(verificar_estatus_orden_produccion(op_id));
        registrar_auditoria(QStringLiteral("Verificó status de la orden de producción nro ") + QString::number(op_id), this);
        buscar_datos();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::cerrar_orden() {
    if (!preguntar(QStringLiteral("Esto podría generar un descuadre en los inventarios,¿Está seguro de continuar?")) ||
        !preguntar(QStringLiteral("Confirma marcar la orden como PROCESADA?")))
        return;
    int op_id = 0;
    if (!entero(txtNro->text(), op_id)) {
        mostrar_advertencia(QString(), kSinNumeroOrden);
        return;
    }
    try {
        cerrar_orden_produccion(op_id);
        registrar_auditoria(QStringLiteral("Cerró manualmente orden de producción nro ") + QString::number(op_id), this);
        mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!!"));
        buscar_datos();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::elegir_formula() {
    // The formula lookup, with the box's text as its search (a task of a main order looks among
    // the family's intermediate products).
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = t.produccion_lista_indice > 0 ? 29 : 21;
    t.busqueda_texto = txtCodigo->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBPro"));
    int id = 0;
    if (!entero(t.busqueda_valor2, id)) return;
    try {
        const QString descripcion = describir_formula_produccion(id);
        traspaso_produccion().produccion_componente = id;
        txtCodigo->setText(QString::number(id));
        txtDescrip->setText(descripcion);
        chkBatch->setChecked(traspaso_produccion().formula_es_batch != 0);
        txtMedida->setText(describir_unidad_formula(id));
        // A saved order keeps its product and its saved lines; a new one takes the formula's.
        int n = 0;
        if (!entero(txtNro->text(), n)) {
            txtCodart->setText(buscar_producto_formula(id));
            txtDescArt->setText(describir_formula_produccion(id));
        }
        cargar_renglones_orden(txtNro->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::abrir_produccion(int fila) {
    int op_id = 0;
    if (!entero(txtNro->text(), op_id) || fila < 0 || fila >= Lista->topLevelItemCount()) return;
    Traspaso& t = traspaso();
    const QTreeWidgetItem* item = Lista->topLevelItem(fila);
    t.movimiento_inventario_id = fila == 0 ? 0 : item->data(0, Qt::UserRole).toInt();
    t.almacen_actual = fila == 0 ? almacen_elegido(cmbAlmacen) : item->data(0, Qt::UserRole + 1).toInt();
    traspaso_produccion().produccion_orden_numero = op_id;
    traspaso_produccion().produccion_batch = txtCodigo->text().toInt();
    traspaso_produccion().produccion_uuid.clear();
    traspaso_produccion().produccion_orden_id = fila == 0 ? 0 : item->text(4).toInt();  // the entry's line ("IdDet")
    abrir_formulario_produccion(QStringLiteral("FrmProDia"), {}, {}, "cargar");
    try {
        cargar_cantidades_producidas(op_id);
        lblStatus->setText(verificar_estatus_orden_produccion(op_id));
        const double producido = cantidad_producida_orden(op_id);
        double cantidad = 0;
        leer_cifra(txtCant->text(), cantidad);
        txtProd->setText(cifra(producido));
        txtPend->setText(cifra(cantidad - producido));
        cargar_renglones_orden(txtNro->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOrdenProducc::registrar_tareas() {
    if (txtLote->text() != txtNro->text()) {
        mostrar_advertencia(QStringLiteral("No es un producto terminado"));
        return;
    }
    traspaso().produccion_lista_indice = txtLote->text().toInt();
    traspaso_produccion().produccion_batch = txtCodigo->text().toInt();
    mostrar_formulario_por_nombre(QStringLiteral("FrmTarea"));
    traspaso().produccion_lista_indice = 0;
}

}  // namespace morvel
