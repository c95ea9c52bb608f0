#include "fiscal/frm_vtas_d.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_igtf.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/anulacion_venta_fiscal.h"
#include "inventory/almacenes.h"
#include "sales/acciones_venta.h"
#include "sales/controles_documento_venta.h"
#include "sales/consulta_precio.h"
#include "sales/correcciones_venta.h"
#include "core/contexto_menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

using namespace controles_venta;

namespace {

const QString kNuevo = QStringLiteral("(Nuevo)");
const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");


int id_combo(const QComboBox* c)
{
    if (!c || c->currentIndex() <= 0)
        return -1;
    const QVariant d = c->currentData();
    return d.isValid() ? d.toInt() : -1;
}

void elegir_id(QComboBox* c, const QVariant& id)
{
    const int i = id.isNull() ? -1 : c->findData(a_entero(id));
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

// Tells the form which cell was edited once its value is in the lines.
class DelegadoVentaFiscal : public DelegadoCeldas {
public:
    DelegadoVentaFiscal(FrmVtasD* f, QObject* padre) : DelegadoCeldas(padre), f_(f) {}
    bool eventFilter(QObject* editor, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                const QModelIndex i = f_->GridVentas->currentIndex();
                const bool hecho = DelegadoCeldas::eventFilter(editor, e);
                if (i.isValid())
                    QTimer::singleShot(0, f_, [f = f_, fila = i.row(), col = i.column()] { f->enter_en_grilla(fila, col, true); });
                return hecho;
            }
        }
        return DelegadoCeldas::eventFilter(editor, e);
    }
    void setModelData(QWidget* ed, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        const QString antes = i.data(Qt::EditRole).toString();
        DelegadoCeldas::setModelData(ed, m, i);
        if (i.column() == kVfCodigo)
            f_->entrar_codigo(i.row());
        else if (i.column() == kVfCantidad)
            f_->salir_cantidad(i.row());
        else
            f_->validar_descuento_cliente();
        (void)antes;
    }

private:
    FrmVtasD* f_;
};

}  // namespace

FrmVtasD::FrmVtasD(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmVtasD"));
    setWindowTitle(QStringLiteral("Ventas"));
    construir();
    al_cargar();
}

FrmVtasD::~FrmVtasD() = default;

QAction* FrmVtasD::boton(const QString& clave) const
{
    return boton_de_barra(Toolbar1, clave);
}

void FrmVtasD::construir()
{
    auto* raiz = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    agregar_botones(Toolbar1, {{"Incluir (F8)", "Incluir", "Incluye un nuevo documento de venta"},
                               {"Guardar (F2)", "Guardar", "Guardar el documento"},
                               {"Buscar (F3)", "Buscar", "Buscar los documentos de ventas"},
                               {"Anular (F11)", "Eliminar", "Anula el documento seleccionado"},
                               {"Cancelar (F12)", "Cancelar", "Cancela la operación en proceso"},
                               {"Imprimir (F6)", "Imprimir", "Imprimir el documento"},
                               {"Avanzado", "Cerrar Doc.", "Genera un documento Fiscal o Nota de Crédito"},
                               {"Salir (ESC)", "Salir", "Sale del formulario de ventas"}});
    mnuAvanzado = new QMenu(this);
    mnuAvanzado->setObjectName(QStringLiteral("mnuAvanzado"));
    const std::pair<const char*, const char*> entradas[] = {
        {"En Oficial", "mn_enf"}, {"Nota de Crédito Devolución", "mn_gnc"}, {"Nota de Crédito Descuento", "mn_ncd"},
        {"Nota de Débito", "mn_gnd"}, {"CxC", "mn_cxc"}, {"Inventario", "mn_inv"}, {"Impuestos Municipales", "mn_imp"},
        {"Consultar Precios", "mn_con"}, {"Reimprimir", "mn_rei"}};
    for (const auto& [titulo, clave] : entradas) {
        QAction* a = mnuAvanzado->addAction(QString::fromUtf8(titulo));
        const QString k = QString::fromLatin1(clave);
        a->setObjectName(k);
        connect(a, &QAction::triggered, this, [this, k] {
            traspaso().documento_tipo = cmbtipodoc->currentText();
            traspaso().documento_numero = txtNrofact->text();
            ejecutar([this, k] {
                if (k == QLatin1String("mn_enf"))
                    Cerrar_Documento();
                else if (k == QLatin1String("mn_gnc") || k == QLatin1String("mn_ncd")) {
                    const bool devolucion = k == QLatin1String("mn_gnc");
                    const QString nombre = autorizar_con_clave_supervisor(true);
                    if (nombre.isEmpty())
                        return;
                    traspaso().clave_supervisor = nombre;
                    registrar_auditoria((devolucion ? QStringLiteral("Acceso a Nota de crédito por devolución permitida por ")
                                                    : QStringLiteral("Acceso a Nota de crédito por  descuento permitida por ")) +
                                            nombre + QStringLiteral(" al cliente ") + txtNomcli->text(),
                                        this);
                    traspaso().nota_credito_modo = devolucion;
                    Generar_NC();
                } else if (k == QLatin1String("mn_gnd"))
                    Generar_ND();
                else if (k == QLatin1String("mn_cxc"))
                    registrar_pago();
                else if (k == QLatin1String("mn_inv"))
                    cargar_inventario(1);
                else if (k == QLatin1String("mn_imp"))
                    abrir_impuestos_municipales();
                else if (k == QLatin1String("mn_con")) {
                    precio_articulo_elegido() = tasa_dolar_vigente(QDate(1900, 1, 1));
                    mostrar_formulario_por_nombre(QStringLiteral("FrmConsultaPrecio"));
                } else if (k == QLatin1String("mn_rei"))
                    reimprimir_documento_fiscal();
            });
        });
    }
    boton(QStringLiteral("Cerrar Doc."))->setMenu(mnuAvanzado);
    if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(boton(QStringLiteral("Cerrar Doc.")))))
        b->setPopupMode(QToolButton::InstantPopup);
    asignar_imagenes_toolbar(Toolbar1, 1);
    connect(boton(QStringLiteral("Incluir")), &QAction::triggered, this, [this] { ejecutar([this] { iniciar_documento_nuevo(); }); });
    connect(boton(QStringLiteral("Guardar")), &QAction::triggered, this, [this] { ejecutar([this] { guardar_documento_fiscal(); }); });
    connect(boton(QStringLiteral("Buscar")), &QAction::triggered, this, [this] { ejecutar([this] { buscar_documento_guardado(); }); });
    connect(boton(QStringLiteral("Eliminar")), &QAction::triggered, this, [this] { ejecutar([this] { anular_documento(); }); });
    connect(boton(QStringLiteral("Cancelar")), &QAction::triggered, this, [this] { ejecutar([this] { cancelar_proceso(1); }); });
    connect(boton(QStringLiteral("Imprimir")), &QAction::triggered, this,
            [this] { ejecutar([this] { imprimir_documento_guardado(); }); });
    connect(boton(QStringLiteral("Salir")), &QAction::triggered, this, [this] { close(); });
    raiz->addWidget(Toolbar1);

    // ---- header
    Frame1 = new QGroupBox(QStringLiteral("Encabezado"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    cmbtipodoc = lista(Frame1, "cmbtipodoc");
    txtNrofact = caja(Frame1, "txtNrofact");
    txtnrocontrol = caja(Frame1, "txtnrocontrol");
    lblFiscal = etiqueta(Frame1, "lblFiscal", QString());
    lblStatus = etiqueta(Frame1, "lblStatus", QString());
    DTPFecha = fecha_picker(Frame1, "DTPFecha");
    txtDias = caja(Frame1, "txtDias");
    txtTipo = caja(Frame1, "txtTipo");
    txtTipo->setMaxLength(1);
    txtTipo->setMaximumWidth(30);
    txtcodcli = caja(Frame1, "txtcodcli");
    txtcodcli->installEventFilter(this);
    cmbtipodoc->installEventFilter(this);
    txtNomcli = caja(Frame1, "txtNomcli");
    txtDir = caja(Frame1, "txtDir");
    txtComentarios = caja(Frame1, "txtComentarios");
    cmbAlmacen = lista(Frame1, "cmbAlmacen");
    cmbVendedor = lista(Frame1, "cmbVendedor");
    cmbInstalador = lista(Frame1, "cmbInstalador");
    cmbModalidad = lista(Frame1, "cmbModalidad");
    cmbModalidad->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Transferencia"), QStringLiteral("Efectivo ó Cheques")});
    lblMod = etiqueta(Frame1, "lblMod", QStringLiteral("Decreto No. 3.085:"));
    Label5 = etiqueta(Frame1, "Label5", QStringLiteral("Almacén:"));
    Label8 = etiqueta(Frame1, "Label8", QStringLiteral("Vendedor:"));
    Label5->installEventFilter(this);
    Label8->installEventFilter(this);
    FilasRejilla fila(g);
    auto* hcli = new QWidget(Frame1);
    auto* lcli = new QHBoxLayout(hcli);
    lcli->setContentsMargins(0, 0, 0, 0);
    lcli->addWidget(txtTipo);
    lcli->addWidget(txtcodcli);
    fila({{etiqueta(Frame1, "Label1_2", QStringLiteral("Documento:")), 1}, {cmbtipodoc, 1}, {txtNrofact, 1},
          {etiqueta(Frame1, "Label1_0", QStringLiteral("Control:")), 1}, {txtnrocontrol, 1},
          {etiqueta(Frame1, "Label11", QStringLiteral("#Fiscal:")), 1}, {lblFiscal, 1}, {lblStatus, 1}});
    fila({{etiqueta(Frame1, "Label1_1", QStringLiteral("Emisión:")), 1}, {DTPFecha, 1},
          {etiqueta(Frame1, "Label1_3", QStringLiteral("Días de Crédito:")), 1}, {txtDias, 1}, {Label5, 1}, {cmbAlmacen, 3}});
    Label1_4 = etiqueta(Frame1, "Label1_4", QStringLiteral("Rif:"));
    Label1_4->setToolTip(QStringLiteral("Actualiza la cédula o RIF del cliente en la factura seleccionada"));
    Label1_4->installEventFilter(this);
    fila({{Label1_4, 1}, {hcli, 1}, {txtNomcli, 6}});
    fila({{etiqueta(Frame1, "Label2", QStringLiteral("Dirección:")), 1}, {txtDir, 7}});
    fila({{etiqueta(Frame1, "Label4", QStringLiteral("Comentarios:")), 1}, {txtComentarios, 7}});
    fila({{Label8, 1}, {cmbVendedor, 2}, {etiqueta(Frame1, "Label9", QStringLiteral("Instalador:")), 1}, {cmbInstalador, 2},
          {lblMod, 1}, {cmbModalidad, 1}});
    raiz->addWidget(Frame1);

    // ---- lines
    Frame2 = new QGroupBox(QStringLiteral("Detalles"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* l2 = new QVBoxLayout(Frame2);
    GridVentas = new QTableView(Frame2);
    GridVentas->setObjectName(QStringLiteral("GridVentas"));
    modelo_ = new ModeloRenglonesVentaFiscal(this);
    GridVentas->setModel(modelo_);
    GridVentas->setItemDelegate(new DelegadoVentaFiscal(this, GridVentas));
    GridVentas->installEventFilter(this);
    for (int c = 8; c < kVfColumnas; ++c)
        GridVentas->setColumnHidden(c, true);
    GridVentas->horizontalHeader()->setSectionResizeMode(kVfDescripcion, QHeaderView::Stretch);
    l2->addWidget(GridVentas);
    raiz->addWidget(Frame2, 1);

    // ---- withholdings and totals
    auto* abajo = new QHBoxLayout;
    Frame3 = new QGroupBox(QStringLiteral("Retenciones"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g3 = new QGridLayout(Frame3);
    cmbIVA = lista(Frame3, "cmbIVA");
    cmbISLR = lista(Frame3, "cmbISLR");
    cmbISLR2 = lista(Frame3, "cmbISLR2");
    txtporcIVA = caja(Frame3, "txtporcIVA");
    txtporcISLR = caja(Frame3, "txtporcISLR");
    txtporcISLR2 = caja(Frame3, "txtporcISLR2");
    txtTotalIVA = caja(Frame3, "txtTotalIVA", true);
    txtTotalISLR = caja(Frame3, "txtTotalISLR", true);
    txtTotalISLR2 = caja(Frame3, "txtTotalISLR2", true);
    DTPFechaIVA = fecha_picker(Frame3, "DTPFechaIVA");
    DTPFechaISLR = fecha_picker(Frame3, "DTPFechaISLR");
    DTPFechaISLR2 = fecha_picker(Frame3, "DTPFechaISLR2");
    txtNroCompI = caja(Frame3, "txtNroCompI");
    txtNroComp = caja(Frame3, "txtNroComp");
    txtNroComp2 = caja(Frame3, "txtNroComp2");
    lblActISLR = etiqueta(Frame3, "lblActISLR", QStringLiteral("Actualiza"));
    lblActIslr2 = etiqueta(Frame3, "lblActIslr2", QStringLiteral("Actualiza"));
    lblActIVA = etiqueta(Frame3, "lblActIVA", QStringLiteral("Actualiza"));
    cmdISLR = boton_simple(Frame3, "cmdISLR", QStringLiteral("ISLR"));
    cmdISLR2 = boton_simple(Frame3, "cmdISLR2", QStringLiteral("ISLR2"));
    cmdIVa = boton_simple(Frame3, "cmdIVa", QStringLiteral("IVA"));
    cmdFDec = boton_simple(Frame3, "cmdFDec", QStringLiteral("..."));
    const std::tuple<QPushButton*, QComboBox*, QLineEdit*, QLineEdit*, QDateEdit*, QLineEdit*, QLabel*, int> ret[] = {
        {cmdISLR, cmbISLR, txtporcISLR, txtTotalISLR, DTPFechaISLR, txtNroComp, lblActISLR, 0},
        {cmdISLR2, cmbISLR2, txtporcISLR2, txtTotalISLR2, DTPFechaISLR2, txtNroComp2, lblActIslr2, 1},
        {cmdIVa, cmbIVA, txtporcIVA, txtTotalIVA, DTPFechaIVA, txtNroCompI, lblActIVA, 2}};
    int r = 0;
    for (const auto& [bt, cb, porc, tot, fe, comp, act, clase] : ret) {
        g3->addWidget(bt, r, 0);
        g3->addWidget(cb, r, 1);
        g3->addWidget(porc, r, 2);
        g3->addWidget(tot, r, 3);
        g3->addWidget(fe, r, 4);
        g3->addWidget(comp, r, 5);
        g3->addWidget(act, r, 6);
        act->installEventFilter(this);
        const int k = clase;
        connect(cb, &QComboBox::activated, this, [this, k] { ejecutar([this, k] { calcular_retencion(k); }); });
        connect(bt, &QPushButton::clicked, this, [k] {
            contexto_menu().permiso_retenciones = k == 2 ? 0 : -1;
            mostrar_formulario_por_nombre(QStringLiteral("FrmRetenciones"));
        });
        ++r;
    }
    g3->addWidget(cmdFDec, 2, 7);
    connect(cmdFDec, &QPushButton::clicked, this, [this] {
        if (fecha_declaracion_.isNull())
            fecha_declaracion_ = DTPFechaIVA->date();
        Traspaso& t = traspaso();
        t.fecha_declaracion = fecha_declaracion_;
        // the dialog writes the date at once only to a stored document shown here, never to another
        t.documento_tipo = documento_cargado_ ? codigo_item_tipo_documento(cmbtipodoc->currentText()) : QString();
        t.documento_numero = documento_cargado_ ? txtNrofact->text() : QString();
        if (mostrar_formulario_por_nombre(QStringLiteral("FrmFDec")))
            fecha_declaracion_ = t.fecha_declaracion;
    });
    abajo->addWidget(Frame3, 1);
    auto* gt = new QGridLayout;
    txtSubtotalI = caja(this, "txtSubtotalI", true);
    txtpdcto = caja(this, "txtpdcto");
    txtDescuento = caja(this, "txtDescuento");
    txtExcenta = caja(this, "txtExcenta", true);
    txtSubtotal = caja(this, "txtSubtotal", true);
    txtIva = caja(this, "txtIva", true);
    txtTotal = caja(this, "txtTotal", true);
    txtTotalIgtf = caja(this, "txtTotalIgtf", true);
    CmdIgtf = boton_simple(this, "CmdIgtf", QStringLiteral("Total General IGTF"),
                           QStringLiteral("Asigna el valor IGTF a la factura saleccionada"));
    lblTdolar = etiqueta(this, "lblTdolar", QStringLiteral("0,00"));
    lblRutaFiscal = etiqueta(this, "lblRutaFiscal", empresa().ruta_fiscal);
    cmdArt = boton_simple(this, "cmdArt", QStringLiteral("$"), QStringLiteral("Consulta el precio y el stock de un artículo en particular"));
    cmdReimprimir = boton_simple(this, "cmdReimprimir", QStringLiteral("Reimprimir"), QStringLiteral("Reimprime solo documentos fiscales"));
    cmdArt->installEventFilter(this);
    cmdReimprimir->installEventFilter(this);
    const std::pair<const char*, QWidget*> totales[] = {
        {"Sub Total:", txtSubtotalI}, {"% Dcto:", txtpdcto}, {"Descuento:", txtDescuento}, {"Exento:", txtExcenta},
        {"Base Imponible:", txtSubtotal}, {"IVA:", txtIva}, {"Total General:", txtTotal}, {"Total IGTF:", txtTotalIgtf}};
    // two columns of figures (the amounts before the discount at the left, the taxed ones at the
    // right), the buttons under them
    r = 0;
    for (const auto& [t, w] : totales) {
        const int columna = r < 4 ? 0 : 2;
        gt->addWidget(new QLabel(QString::fromUtf8(t), this), r % 4, columna);
        gt->addWidget(w, r % 4, columna + 1);
        ++r;
    }
    gt->addWidget(CmdIgtf, 4, 0);
    gt->addWidget(etiqueta(this, "lblDolar", QStringLiteral("=> Total $")), 4, 1);
    gt->addWidget(lblTdolar, 4, 2);
    gt->addWidget(cmdArt, 5, 0);
    gt->addWidget(cmdReimprimir, 5, 1);
    gt->addWidget(lblRutaFiscal, 6, 0, 1, 4);  // the fiscal folder on a row of its own: a long path keeps the totals narrow
    abajo->addLayout(gt);
    raiz->addLayout(abajo);
    Barra = new QStatusBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    raiz->addWidget(Barra);

    connect(txtpdcto, &QLineEdit::editingFinished, this, [this] { ejecutar([this] { validar_descuento_cliente(); }); });
    connect(txtDescuento, &QLineEdit::editingFinished, this, [this] { ejecutar([this] { salir_monto_descuento(); }); });
    connect(cmbtipodoc, &QComboBox::activated, this, [this] { elegir_tipo_documento(); });
    connect(txtcodcli, &QLineEdit::editingFinished, this, [this] { ejecutar([this] { cargar_cliente_documento(); }); });
    connect(cmdReimprimir, &QPushButton::clicked, this, [this] { ejecutar([this] { reimprimir_documento_fiscal(); }); });
    connect(cmdArt, &QPushButton::clicked, this, [this] {
        precio_articulo_elegido() = tasa_dolar_vigente(QDate(1900, 1, 1));
        mostrar_formulario_por_nombre(QStringLiteral("FrmConsultaPrecio"));
    });
    connect(CmdIgtf, &QPushButton::clicked, this, [this] {
        const double total = a_numero(txtTotal->text());
        if (!(total > 0)) {
            mostrar_advertencia(QStringLiteral("No hay información que procesar"));
            return;
        }
        traspaso().documento_total = total;
        traspaso_igtf().documento_total_igtf = total;
        contexto_menu().modo_consulta = -1;
        mostrar_formulario_por_nombre(QStringLiteral("FrmVentasIGTF"));
        calcular_totales_documento();
    });
}

void FrmVtasD::ejecutar(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVtasD::al_cargar()
{
    aplicar_estilo_formulario(this);
    documento_impreso_ = false;
    permiso_eliminar_ = tiene_permiso_accion(3) != 0;
    almacen_inicial_ = empresa().empresa_almacen;
    try {
        precio_por_factor_ = leer_opcion_empresa(QStringLiteral("factor"));
        modificar_precio_ = leer_opcion_empresa(QStringLiteral("mpev"));
        modificar_descuento_ = leer_opcion_empresa(QStringLiteral("mdev"));
        tasa_dolar_ = tasa_dolar_vigente(QDate(1900, 1, 1));
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        traspaso().valida_inventario = leer_opcion_empresa(QStringLiteral("val_inv")) ? -1 : 0;
        traspaso().empresa_flag_servicio = leer_opcion_empresa(QStringLiteral("servicio")) ? -1 : 0;
        familia_presupuesto_ = traspaso().reporte_modo != 0;
        auto trabajadores = [](QComboBox* c, const QString& columna) {
            c->clear();
            c->addItem(QStringLiteral("(Seleccione)"));
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE ") + columna +
                     QStringLiteral(" <> 0 ORDER BY nombre, apellido"));
            for (; !rs.eof(); rs.siguiente())
                c->addItem(rs.texto(QStringLiteral("nombre")) + QStringLiteral(" ") + rs.texto(QStringLiteral("apellido")),
                           rs.entero(QStringLiteral("id_trabajador")));
        };
        trabajadores(cmbVendedor, QStringLiteral("vendedor"));
        trabajadores(cmbInstalador, QStringLiteral("instalador"));
        cargar_tipos_doc_vendedor_automatico(cmbtipodoc, -1, 0, 0, familia_presupuesto_ ? 1 : 0, 0, 0);
        auto conceptos = [](QComboBox* c, const QString& tabla) {
            c->clear();
            c->addItem(QStringLiteral("(Seleccione)"));
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT ret_id, ret_descripcion FROM ") + tabla + QStringLiteral(" ORDER BY ret_descripcion"));
            for (; !rs.eof(); rs.siguiente())
                c->addItem(rs.texto(QStringLiteral("ret_descripcion")), rs.entero(QStringLiteral("ret_id")));
        };
        conceptos(cmbISLR, QStringLiteral("ret_islr"));
        conceptos(cmbISLR2, QStringLiteral("ret_islr"));
        conceptos(cmbIVA, QStringLiteral("ret_iva"));
        llenar_combo_almacen_usuario(cmbAlmacen, QString(), empresa().empresa_almacen);
        const bool var_iva = leer_opcion_empresa(QStringLiteral("var_iva"));
        cmbModalidad->setVisible(var_iva);
        lblMod->setVisible(var_iva);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    DTPFecha->setDate(hoy());
    preparar_grilla_ventas();
    habilitar_secciones_documento(false);
    limpiar_encabezado_venta();
    alternar_botones_toolbar(Toolbar1, true);
    Traspaso& t = traspaso();
    if (t.reporte_origen)
        ejecutar([this] { cargar_prefactura(); });
    else if (!t.documento_tipo.trimmed().isEmpty()) {
        const QString tipo = t.documento_tipo, numero = t.documento_numero;
        ejecutar([this, tipo, numero] { cargar_documento_guardado(tipo, numero); });
    }
    calcular_totales_documento();
}

void FrmVtasD::limpiar_encabezado_venta()
{
    fecha_declaracion_ = QVariant();
    for (QDateEdit* d : {DTPFechaIVA, DTPFechaISLR, DTPFechaISLR2})
        d->setDate(hoy());
    for (QComboBox* c : {cmbVendedor, cmbISLR, cmbISLR2, cmbIVA})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    lblFiscal->clear();
    nivel_precio_ = 1;
    for (QLineEdit* e : {txtSubtotalI, txtpdcto, txtDescuento, txtSubtotal, txtExcenta, txtIva, txtTotal, txtTotalIgtf})
        e->setText(QStringLiteral("0,00"));
    lblTdolar->setText(QStringLiteral("0,00"));
    txtDias->setText(QStringLiteral("0"));
    txtpdcto->setText(monto(empresa().empresa_vta_dcto));
}

void FrmVtasD::habilitar_secciones_documento(bool habilitado)
{
    cmbVendedor->setCurrentIndex(cmbVendedor->count() > 0 ? 0 : -1);
    cmbInstalador->setCurrentIndex(cmbInstalador->count() > 0 ? 0 : -1);
    Frame1->setEnabled(habilitado);
    Frame2->setEnabled(habilitado);
    Frame3->setEnabled(habilitado);
}

void FrmVtasD::habilitar_encabezado_documento(bool habilitado)
{
    cmbtipodoc->setEnabled(habilitado);
    txtcodcli->setEnabled(habilitado);
    txtnrocontrol->setEnabled(habilitado);
}

void FrmVtasD::elegir_tipo_documento()
{
    if (numeracion_automatica_item(cmbtipodoc->currentText())) {
        txtNrofact->setText(kNuevo);
        txtNrofact->setEnabled(false);
        txtnrocontrol->setEnabled(false);
    } else {
        txtNrofact->setEnabled(true);
        txtnrocontrol->setEnabled(true);
        txtNrofact->setText(QStringLiteral("0"));
        txtNrofact->setFocus();
    }
}

ContextoRenglonFiscal FrmVtasD::contexto_renglon() const
{
    ContextoRenglonFiscal c;
    c.almacen = cmbAlmacen->currentIndex() >= 0 ? a_entero(cmbAlmacen->currentData()) : 0;
    c.permite_negativo = leer_opcion_empresa(QStringLiteral("negativo"));
    c.nivel_precio = nivel_precio_;
    c.precio_por_factor = precio_por_factor_;
    c.tasa_dolar = tasa_dolar_;
    c.fecha = DTPFecha->date();
    return c;
}

VentaFiscal FrmVtasD::documento() const
{
    VentaFiscal v;
    v.item_tipo = cmbtipodoc->currentText();
    v.numero_texto = txtNrofact->text();
    v.control_texto = txtnrocontrol->text();
    v.cargado = documento_cargado_;
    v.impreso = documento_impreso_;
    v.fiscal = lblFiscal->text();
    v.status = lblStatus->text();
    v.cliente_tipo = txtTipo->text();
    v.cliente = txtcodcli->text();
    v.nombre = txtNomcli->text();
    v.direccion = txtDir->text();
    v.comentarios = txtComentarios->text();
    v.fecha = DTPFecha->date();
    v.dias = a_entero(txtDias->text());
    v.almacen = cmbAlmacen->currentIndex() >= 0 ? cmbAlmacen->currentData() : QVariant();
    v.vendedor = id_combo(cmbVendedor);
    v.instalador = traspaso().empresa_flag_servicio != 0 ? -1 : id_combo(cmbInstalador);
    v.modalidad_visible = !cmbModalidad->isHidden();
    v.modalidad = cmbModalidad->currentIndex();
    v.descuento_numerico = es_numerico(txtpdcto->text()) && es_numerico(txtDescuento->text());
    v.porcentaje_descuento = a_numero(txtpdcto->text());
    v.monto_descuento = a_numero(txtDescuento->text());
    v.ret_iva = std::max(0, id_combo(cmbIVA));
    v.ret_islr = std::max(0, id_combo(cmbISLR));
    v.ret_islr2 = std::max(0, id_combo(cmbISLR2));
    v.porc_ret_iva = a_numero(txtporcIVA->text());
    v.porc_ret_islr = a_numero(txtporcISLR->text());
    v.porc_ret_islr2 = a_numero(txtporcISLR2->text());
    v.fecha_iva = DTPFechaIVA->date();
    v.fecha_islr = DTPFechaISLR->date();
    v.fecha_islr2 = DTPFechaISLR2->date();
    v.comp_iva = txtNroCompI->text();
    v.comp_islr = txtNroComp->text();
    v.comp_islr2 = txtNroComp2->text();
    v.fecha_declaracion = fecha_declaracion_;
    v.tipo_doc_origen = tipo_doc_origen_;
    v.numero_origen = numero_origen_;
    v.tasa_dolar = tasa_dolar_;
    v.familia_presupuesto = familia_presupuesto_;
    v.renglones = modelo_->renglones();
    v.renglones_eliminados = renglones_eliminados_;
    return v;
}

void FrmVtasD::preparar_grilla_ventas()
{
    modelo_->fijar_permisos(modificar_precio_, modificar_descuento_);
    modelo_->reiniciar();
}

void FrmVtasD::validar_descuento_cliente()
{
    calcular_totales_documento();
    if (es_numerico(txtpdcto->text())) {
        bool excedido = false;
        const double p = limitar_descuento_cliente(a_numero(txtpdcto->text()), descuento_maximo_cliente_, &excedido);
        if (excedido)
            mostrar_advertencia(QStringLiteral("El descuento seleccionado es mayor a la ficha del cliente"));
        txtpdcto->setText(monto(p));
        txtDescuento->setText(monto(a_numero(txtSubtotalI->text()) * p / 100));
    }
    calcular_totales_documento();
}

void FrmVtasD::salir_monto_descuento()
{
    double p = 0;
    if (!es_numerico(txtDescuento->text()) ||
        !porcentaje_desde_monto_descuento(a_numero(txtDescuento->text()), a_numero(txtSubtotalI->text()), p)) {
        txtpdcto->setText(QStringLiteral("0,00"));
        txtDescuento->setText(QStringLiteral("0,00"));
        return;
    }
    txtpdcto->setText(monto(p));
    calcular_totales_documento();
}

void FrmVtasD::calcular_totales_documento()
{
    const VentaFiscal v = documento();
    const TotalesVentaFiscal t = totales_venta_fiscal(v);
    txtSubtotalI->setText(monto(t.subtotal_renglones));
    txtExcenta->setText(monto(t.total_exento));
    txtSubtotal->setText(monto(t.base_imponible));
    txtIva->setText(monto(t.total_iva));
    txtTotal->setText(monto(t.total_general));
    const double igtf = sumar_igtf_adicional();
    txtTotalIgtf->setText(monto(t.total_general + igtf));
    // Without a dollar rate there is no dollar total (not the bolivar total shown as dollars).
    lblTdolar->setText(tasa_dolar_ > 0 ? formatear_numero((t.total_general + igtf) / tasa_dolar_, empresa().formato_numero_base)
                                       : QStringLiteral("0,00"));
    txtTotalIVA->setText(monto(t.total_iva * a_numero(txtporcIVA->text()) / 100));
    txtTotalISLR->setText(monto(t.base_imponible * a_numero(txtporcISLR->text()) / 100));
}

// ---------------------------------------------------------------------------------------------
// New document, search, cancel

void FrmVtasD::iniciar_documento_nuevo()
{
    if (leer_opcion_empresa(QStringLiteral("iva_tmp")))
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                     QStringLiteral("RECUERDA QUE EL IVA DEL ") + monto(porcentaje_iva_vigente(QStringLiteral("B"), hoy())) +
                         QStringLiteral("% DEBE CUMPLIR 3 REQUISITOS:\n1) Personas Naturales\n2) Total del pago por transferencia o "
                                        "Tarjeta Débito\n3) Monto debe ser menor o igual a 200.000,00\nEL TIPO DE IVA A USAR EN EL "
                                        "SISTEMA ES LA LETRA 'B'"));
    tipo_doc_origen_.clear();
    numero_origen_ = 0;
    lblStatus->setText(QStringLiteral("PENDIENTE"));
    documento_cargado_ = false;
    documento_impreso_ = false;
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(1) == 0) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    habilitar_encabezado_documento(true);
    tasa_dolar_ = tasa_dolar_vigente(QDate(1900, 1, 1));
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    lblFiscal->clear();
    preparar_grilla_ventas();
    renglones_eliminados_.clear();
    cmbModalidad->setCurrentIndex(0);
    if (empresa().empresa_almacen > 0) {
        cmbAlmacen->setEnabled(true);
        llenar_combo_almacen_usuario(cmbAlmacen, QString(), empresa().empresa_almacen);
        const int i = cmbAlmacen->findData(empresa().empresa_almacen);
        if (i >= 0)
            cmbAlmacen->setCurrentIndex(i);
    }
    cargar_igtf_documento(QString(), 0, QString(), QString());
    limpiar_encabezado_venta();
    lblStatus->setText(QStringLiteral("PENDIENTE"));
    habilitar_secciones_documento(true);
    alternar_botones_toolbar(Toolbar1, false);
    cmbtipodoc->setEnabled(true);
    txtcodcli->setEnabled(true);
    txtNrofact->setText(kNuevo);
    const QString ultima = a_texto(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"),
                                               familia_presupuesto_ ? QStringLiteral("NroP") : QStringLiteral("NroF"), QString()));
    const int i = ultima.isEmpty() ? -1 : cmbtipodoc->findText(ultima);
    cmbtipodoc->setCurrentIndex(i);
    if (i >= 0)
        elegir_tipo_documento();
    txtNrofact->setText(i >= 0 && !numeracion_automatica_item(ultima) ? QStringLiteral("0") : kNuevo);
    cmbtipodoc->setFocus();
    calcular_totales_documento();
}

void FrmVtasD::buscar_documento_guardado()
{
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    t.documento_numero = QStringLiteral("0");
    t.movimiento_es_entrada = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBuscar"));
    if (!t.documento_tipo.trimmed().isEmpty())
        cargar_documento_guardado(t.documento_tipo, t.documento_numero);
}

void FrmVtasD::cancelar_proceso(int confirmar)
{
    if (confirmar == 1 && lblFiscal->text().trimmed().isEmpty() && lblStatus->text() == QLatin1String("PENDIENTE") &&
        empresa().empresa_cajero != 0) {
        const QString nombre = autorizar_con_clave_supervisor(true);
        if (nombre.isEmpty())
            return;
        traspaso().clave_supervisor = nombre;
        try {
            registrar_auditoria(QStringLiteral("Canceló el proceso de factura  ") + nombre + QStringLiteral(" al usuario ") +
                                    sesion().usuario_nombre,
                                this);
        } catch (const ErrorBD&) {
        }
    }
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    lblFiscal->clear();
    lblStatus->clear();
    limpiar_encabezado_venta();
    preparar_grilla_ventas();
    renglones_eliminados_.clear();
    documento_cargado_ = false;
    documento_impreso_ = false;
    cmbAlmacen->setCurrentIndex(cmbAlmacen->count() > 0 ? 0 : -1);
    alternar_botones_toolbar(Toolbar1, true);
    habilitar_secciones_documento(false);
}

// ---------------------------------------------------------------------------------------------
// Client

void FrmVtasD::cargar_cliente_documento()
{
    ClienteVentaFiscal c;
    if (!leer_cliente_venta_fiscal(txtcodcli->text().trimmed(), c))
        return;
    descuento_maximo_cliente_ = c.descuento_maximo;
    txtTipo->setText(c.tipo);
    txtNomcli->setText(c.nombre);
    txtDir->setText(c.direccion);
    nivel_precio_ = c.nivel_precio;
    if (documento_cargado_)
        return;
    txtDias->setText(QString::number(c.credito));
    if (!c.vendedor.isNull())
        elegir_id(cmbVendedor, c.vendedor);
}

// ---------------------------------------------------------------------------------------------
// Lines

void FrmVtasD::entrar_codigo(int fila)
{
    ejecutar([this, fila] {
        RenglonVentaFiscal& r = modelo_->renglon(fila);
        const QString texto = r.codigo.trimmed();
        if (texto.isEmpty())
            return;
        Traspaso& t = traspaso();
        t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0);
        // an article picked from the search leaves the quantity in the stock unit as it was (leaving
        // the code cell sets it when it is 0)
        const bool de_la_busqueda = t.busqueda_codigo.isEmpty();
        const double cantidad_almacen = r.cantidad_almacen;
        if (!t.busqueda_codigo.isEmpty()) {
            if (r.codigo_articulo == t.busqueda_codigo && r.id_renglon != 0) {
                r.codigo = t.busqueda_codigo;
                modelo_->renglon_cambiado(fila);
                return;
            }
        } else {
            t.busqueda_texto = texto;
            const int almacen = cmbAlmacen->currentIndex() >= 0 ? a_entero(cmbAlmacen->currentData()) : 0;
            empresa().empresa_almacen = almacen;
            mostrar_formulario_por_nombre(QStringLiteral("FrmbArtUnico"));
            empresa().empresa_almacen = almacen_inicial_;
            if (t.busqueda_codigo.isEmpty())
                return;
        }
        if (!llenar_renglon_articulo(r, t.busqueda_codigo, contexto_renglon()))
            return;
        if (de_la_busqueda)
            r.cantidad_almacen = cantidad_almacen;
        if (!permiso_eliminar_)
            r.codigo_fijo = true;  // such a user changes the article by deleting the line
        modelo_->renglon_cambiado(fila);
        validar_descuento_cliente();
    });
}

void FrmVtasD::enter_en_grilla(int fila, int columna, bool confirmado)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    auto siguiente_celda = [this, fila, columna] {
        if (columna + 1 < kVfLetra)
            GridVentas->setCurrentIndex(modelo_->index(fila, columna + 1));
        else if (fila + 1 < modelo_->rowCount())
            GridVentas->setCurrentIndex(modelo_->index(fila + 1, kVfCodigo));
    };
    auto siguiente_linea = [this, fila] {
        salir_cantidad(fila);
        if (fila + 1 < modelo_->rowCount())
            GridVentas->setCurrentIndex(modelo_->index(fila + 1, kVfCodigo));
    };
    if (columna == kVfCantidad && !modificar_precio_) {
        // the quantity was settled when its cell was left; a plain Enter settles it here
        if (confirmado) {
            if (fila + 1 < modelo_->rowCount())
                GridVentas->setCurrentIndex(modelo_->index(fila + 1, kVfCodigo));
        } else {
            siguiente_linea();
        }
        return;
    }
    if (columna != kVfCodigo) {
        siguiente_celda();
        return;
    }
    if (!confirmado)
        entrar_codigo(fila);
    const RenglonVentaFiscal& r = modelo_->renglon(fila);
    if (r.codigo.trimmed().isEmpty() || r.codigo != r.codigo_articulo)
        return;  // no article came to the line
    if (modificar_precio_)
        siguiente_celda();
    else
        siguiente_linea();
}

void FrmVtasD::salir_cantidad(int fila)
{
    ejecutar([this, fila] {
        cambiar_cantidad_renglon(modelo_->renglon(fila), contexto_renglon());
        modelo_->renglon_cambiado(fila);
        validar_descuento_cliente();
    });
}

void FrmVtasD::eliminar_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    if (!lblFiscal->text().trimmed().isEmpty() || lblStatus->text() == QLatin1String("CANCELADO")) {
        mostrar_advertencia(QStringLiteral("Documento procesado, no se puede modificar"));
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el registro ?"), false, false) != Respuesta::Si)
        return;
    const RenglonVentaFiscal r = modelo_->renglon(fila);
    if (!permiso_eliminar_ || empresa().empresa_cajero != 0) {
        const QString nombre = autorizar_con_clave_supervisor(true);
        if (nombre.isEmpty())
            return;
        traspaso().clave_supervisor = nombre;
        registrar_auditoria(QStringLiteral("Eliminó items ") + r.descripcion + QStringLiteral(" de factura ") + nombre +
                                QStringLiteral(" al usuario ") + sesion().usuario_nombre,
                            this);
    }
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    QString numero = txtNrofact->text();
    if (documento_cargado_ && tiene_asiento_contable_documento(tipo, numero, 1, QString(), false, DTPFecha->date())) {
        mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
        return;
    }
    // the stored line is deleted by the next save, together with the rest of the document
    if (r.id_renglon > 0)
        renglones_eliminados_.push_back(r.id_renglon);
    modelo_->quitar_renglon(fila);
    validar_descuento_cliente();
}

// ---------------------------------------------------------------------------------------------
// Save, payment, print

void FrmVtasD::guardar_documento_fiscal()
{
    VentaFiscal v = documento();
    RevisionVentaFiscal r;
    const bool sigue = revisar_venta_fiscal(v, r, this);
    // the "IVA B" question may have changed letters
    modelo_->fijar_renglones(v.renglones);
    if (!sigue) {
        if (r.numero != 0 && !documento_cargado_)
            txtNrofact->setText(QString::number(r.numero));
        return;
    }
    const ResultadoGuardarVenta res = escribir_venta_fiscal(v, r);
    if (!res.guardado)
        return;
    txtNrofact->setText(v.numero_texto);
    txtnrocontrol->setText(v.control_texto);
    tipo_doc_origen_ = v.tipo_doc_origen;
    numero_origen_ = v.numero_origen;
    renglones_eliminados_.clear();
    const TotalesVentaFiscal t = totales_venta_fiscal(v);
    despues_de_guardar_venta_fiscal(v, r, t.total_general, a_numero(txtTotalIgtf->text()));
    cancelar_proceso(0);
}

void FrmVtasD::registrar_pago()
{
    const VentaFiscal v = documento();
    const bool sin_impresora = empresa().empresa_impresora_fiscal < 1;
    registrar_pago_venta_fiscal(v, a_numero(txtTotalIgtf->text()));
    if (sin_impresora && permite_pago_tipo_doc(v.tipo()) != 0)
        cargar_documento_guardado(v.tipo(), v.numero_texto);
}

void FrmVtasD::imprimir_documento_guardado()
{
    const VentaFiscal v = documento();
    imprimir_venta_fiscal(v);
    // what the printer gave the stored document (a second print of it is then refused)
    if (!documento_cargado_ || v.tipo().isEmpty() || v.numero() == 0)
        return;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT impreso, nro_fact_z FROM encventa WHERE tipo_doc = ? AND numero = ?"), {v.tipo(), v.numero()});
    if (rs.eof())
        return;
    documento_impreso_ = a_entero(rs.campo(QStringLiteral("impreso"))) != 0;
    lblFiscal->setText(rs.texto(QStringLiteral("nro_fact_z")));
}

void FrmVtasD::reimprimir_documento_fiscal() { reimprimir_venta_fiscal(documento()); }

void FrmVtasD::cargar_inventario(int confirmacion) { cargar_inventario_venta_fiscal(documento(), confirmacion == 1); }

void FrmVtasD::anular_documento()
{
    const VentaFiscal v = documento();
    AnulacionVentaFiscal a;
    a.tipo = v.tipo();
    a.numero = v.numero();
    a.cliente_tipo = v.cliente_tipo;
    a.cliente = v.cliente;
    a.fecha = v.fecha;
    a.caption = windowTitle();
    if (!documento_cargado_ || a.tipo.isEmpty() || a.numero == 0)
        return;
    const bool solo_lectura = tiene_permiso_accion(0) != 0;
    // once the rights pass, the annulment leaves "Incluir" on and "Guardar" off, whatever follows
    if (!solo_lectura && permiso_eliminar_)
        alternar_botones_toolbar(Toolbar1, true);
    if (anular_documento_guardado(a, solo_lectura, permiso_eliminar_)) {
        cancelar_proceso(0);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading, conversions, notes, pre-invoice

void FrmVtasD::mostrar_documento(const VentaFiscal& v)
{
    documento_cargado_ = true;
    documento_impreso_ = v.impreso;
    alternar_botones_toolbar(Toolbar1, false);
    habilitar_secciones_documento(true);
    habilitar_encabezado_documento(false);
    int i = cmbtipodoc->findText(v.item_tipo);
    if (i < 0) {
        cmbtipodoc->addItem(v.item_tipo);
        i = cmbtipodoc->count() - 1;
    }
    cmbtipodoc->setCurrentIndex(i);
    txtNrofact->setText(v.numero_texto);
    tipo_doc_origen_ = v.tipo_doc_origen;
    numero_origen_ = v.numero_origen;
    txtTipo->setText(v.cliente_tipo);
    txtcodcli->setText(v.cliente);
    txtNomcli->setText(v.nombre);
    txtnrocontrol->setText(v.control_texto);
    lblStatus->setText(v.status);
    txtDir->setText(v.direccion);
    txtComentarios->setText(v.comentarios);
    if (v.vendedor >= 0)
        elegir_id(cmbVendedor, v.vendedor);
    lblFiscal->setText(v.fiscal);
    txtDias->setText(QString::number(v.dias));
    txtpdcto->setText(monto(v.porcentaje_descuento));
    txtDescuento->setText(monto(v.monto_descuento));
    if (v.ret_islr > 0)
        elegir_id(cmbISLR, v.ret_islr);
    if (v.ret_islr2 > 0)
        elegir_id(cmbISLR2, v.ret_islr2);
    if (v.ret_iva > 0)
        elegir_id(cmbIVA, v.ret_iva);
    fecha_declaracion_ = v.fecha_declaracion;
    txtNroComp->setText(a_texto(v.comp_islr));
    txtNroCompI->setText(a_texto(v.comp_iva));
    txtNroComp2->setText(a_texto(v.comp_islr2));
    txtporcISLR2->setText(monto(v.porc_ret_islr2));
    txtporcISLR->setText(monto(v.porc_ret_islr));
    txtporcIVA->setText(monto(v.porc_ret_iva));
    txtTotalISLR2->setText(monto(v.total_islr2));
    if (v.fecha_islr.isValid())
        DTPFechaISLR->setDate(v.fecha_islr);
    if (v.fecha_islr2.isValid())
        DTPFechaISLR2->setDate(v.fecha_islr2);
    if (v.fecha_iva.isValid())
        DTPFechaIVA->setDate(v.fecha_iva);
    DTPFecha->setDate(v.fecha);
    if (v.almacen.isNull() || a_entero(v.almacen) == 0) {
        cmbAlmacen->setCurrentIndex(cmbAlmacen->count() > 0 ? 0 : -1);
    } else {
        llenar_combo_almacen_usuario(cmbAlmacen, QString(), a_entero(v.almacen));
        const int k = cmbAlmacen->findData(a_entero(v.almacen));
        if (k >= 0)
            cmbAlmacen->setCurrentIndex(k);
        cmbAlmacen->setEnabled(false);
    }
    if (v.instalador >= 0)
        elegir_id(cmbInstalador, v.instalador);
    tasa_dolar_ = v.tasa_dolar;
    cmbModalidad->setCurrentIndex(v.modalidad >= 0 && v.modalidad < cmbModalidad->count() ? v.modalidad : 0);
}

void FrmVtasD::cargar_documento_guardado(const QString& tipo, const QString& numero)
{
    VentaFiscal v;
    const QString codigo = codigo_item_tipo_documento(tipo);
    const bool hallado = leer_venta_fiscal(codigo, numero, v);
    if (hallado)
        mostrar_documento(v);
    modelo_->fijar_renglones(v.renglones);
    renglones_eliminados_.clear();
    validar_descuento_cliente();
}

void FrmVtasD::Cerrar_Documento()
{
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    const QString numero = txtNrofact->text();
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = numero;
    t.fecha_reporte = DTPFecha->date();
    t.fecha_reporte_hasta = DTPFecha->date().addDays(a_entero(txtDias->text()));
    if (tipo_doc_origen_ != tipo) {
        mostrar_advertencia(QStringLiteral("Este documento ya fue procesado"));
        return;
    }
    if (es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    t.documento_proveedor = txtTipo->text() + QStringLiteral(" ") + txtcodcli->text();
    t.cierre_documento_tipo = 0;
    t.cierre_documento_modo = 1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCerrarDoc"));
    if (t.documento_tipo != tipo && t.documento_numero != numero)
        cargar_documento_guardado(t.documento_tipo, t.documento_numero);
}

void FrmVtasD::Generar_NC()
{
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = txtNrofact->text();
    if (tipo_doc_origen_ == tipo) {
        if (!es_tipo_doc_fiscal(tipo)) {
            mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
            return;
        }
    } else if (ui().pregunta(sesion().titulo_decision, QStringLiteral("Ya Este Documento fue procesado,¿Desea Continuar?"), false,
                             false) != Respuesta::Si)
        return;
    t.nota_credito_devolucion = true;
    mostrar_formulario_por_nombre(QStringLiteral("FrmGenNC"));
    volver_tras_nota();
}

void FrmVtasD::volver_tras_nota()
{
    // a registered note clears this form's boxes; its lines and shown state go with them
    if (txtNrofact->text().isEmpty() && cmbtipodoc->currentIndex() < 0)
        cancelar_proceso(0);
}

void FrmVtasD::Generar_ND()
{
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = txtNrofact->text();
    t.nota_credito_devolucion = false;
    if (tipo_doc_origen_ == tipo) {
        if (!es_tipo_doc_fiscal(tipo)) {
            mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
            return;
        }
    } else if (ui().pregunta(sesion().titulo_decision, QStringLiteral("Ya Este Documento fue procesado,¿Desea Continuar?"), false,
                             false) != Respuesta::Si)
        return;
    mostrar_formulario_por_nombre(QStringLiteral("FrmGenNC"));
    volver_tras_nota();
}

void FrmVtasD::cargar_prefactura()
{
    Traspaso& t = traspaso();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    limpiar_encabezado_venta();
    preparar_grilla_ventas();
    habilitar_secciones_documento(true);
    documento_cargado_ = false;
    alternar_botones_toolbar(Toolbar1, false);
    txtNrofact->setText(kNuevo);
    lblStatus->setText(QStringLiteral("PENDIENTE"));
    // the last type of the family: a list position or (as this form stores it) the type's item
    const QString ultima = a_texto(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroF"), QString()));
    bool es_numero = false;
    const int posicion = ultima.trimmed().toInt(&es_numero);
    const int i = es_numero ? (posicion != -1 ? posicion : -1) : cmbtipodoc->findText(ultima);
    if (i >= 0 && i < cmbtipodoc->count()) {
        cmbtipodoc->setCurrentIndex(i);
        tipo_doc_origen_ = cmbtipodoc->currentText();
    }
    txtTipo->setText(t.documento_tipo_pago);
    txtcodcli->setText(t.documento_cliente);
    txtNomcli->setText(t.documento_dato4);
    txtDir->setText(t.documento_serie);
    std::vector<RenglonVentaFiscal> lineas;
    for (const RenglonDocumento& d : t.renglones_documento) {
        const QString codigo = a_texto(d.articulo);
        if (codigo.trimmed().isEmpty())
            continue;
        RenglonVentaFiscal r;
        r.codigo = r.codigo_articulo = codigo;
        r.descripcion = a_texto(d.descripcion);
        r.cantidad = r.cantidad_almacen = d.cantidad;
        r.precio = d.precio;
        r.letra = a_texto(d.tipo_iva);
        r.porc_iva = d.porc_iva;
        r.unidad_articulo = d.cod_uni;
        r.unidad_venta = d.cod_aux;
        if (!d.cod_aux.trimmed().isEmpty()) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT uni_des FROM unidad WHERE uni_id = ?"), {a_entero(d.cod_aux)});
            if (!rs.eof())
                r.unidad = rs.texto(QStringLiteral("uni_des"));
        }
        Recordset ta;
        ta.abrir(QStringLiteral("SELECT tipoart FROM articulos WHERE codigo = ?"), {codigo});
        r.tipo_articulo = ta.eof() ? QString() : ta.texto(QStringLiteral("tipoart"));
        lineas.push_back(r);
    }
    modelo_->fijar_renglones(lineas);
    calcular_totales_documento();
}

// ---------------------------------------------------------------------------------------------
// Keys and closing

bool FrmVtasD::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Label1_4) {
            ejecutar([this] { clic_rif(); });
        } else if (o == lblActISLR || o == lblActIslr2 || o == lblActIVA) {
            const int k = o == lblActISLR ? 0 : o == lblActIslr2 ? 1 : 2;
            ejecutar([this, k] { actualizar_retencion(k); });
        } else if (o == Label5)
            ejecutar([this] { clic_almacen(); });
        else if (o == Label8)
            ejecutar([this] { clic_vendedor(); });
    } else if (e->type() == QEvent::Enter && (o == cmdArt || o == cmdReimprimir)) {
        Barra->showMessage(o == cmdArt ? QStringLiteral("Consulta de precios") : QStringLiteral("Reimprime un documento fiscal ya generado"));
    } else if (e->type() == QEvent::FocusOut && o == cmbtipodoc && cmbtipodoc->isEnabled() && cmbtipodoc->currentIndex() >= 0 &&
               static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
               static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason) {
        // leaving the type sets the number up for it
        QTimer::singleShot(0, this, [this] {
            if (cmbtipodoc->isEnabled() && Frame1->isEnabled())
                elegir_tipo_documento();
        });
    } else if (e->type() == QEvent::FocusIn && o == txtcodcli) {
        Barra->showMessage(QStringLiteral("F4 ver lista de clientes,F5 agregar un nuevo cliente"));
    } else if (e->type() == QEvent::FocusIn && o == GridVentas) {
        Barra->showMessage(QStringLiteral("F5 ver lista de artículos"));
        // tabbing into the lines starts at the code of the active line (a closing cell editor or
        // a click keeps its cell)
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(e)->reason();
        const int fila = GridVentas->currentIndex().isValid() ? GridVentas->currentIndex().row() : 0;
        if (modelo_->rowCount() > 0 && (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason))
            GridVentas->setCurrentIndex(modelo_->index(fila, kVfCodigo));
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == GridVentas) {
            // the grid would take F2 as its edit key: the form's keys act from the lines too
            if (tecla_funcion(k->key()))
                return true;
            const QModelIndex i = GridVentas->currentIndex();
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && i.isValid()) {
                enter_en_grilla(i.row(), i.column(), false);
                return true;
            }
            if (k->key() == Qt::Key_F1 && i.isValid()) {
                ejecutar([this, i] { detalle_renglon(i.row()); });
                return true;
            }
            if (k->key() == Qt::Key_Delete && i.isValid()) {
                ejecutar([this, i] { eliminar_renglon(i.row()); });
                return true;
            }
            if (k->key() == Qt::Key_F5 && i.isValid() && i.column() == kVfCodigo) {
                ejecutar([this, i] {
                    Traspaso& t = traspaso();
                    t.busqueda_codigo.clear();
                    t.busqueda_texto = modelo_->renglon(i.row()).codigo;
                    empresa().empresa_almacen = cmbAlmacen->currentIndex() >= 0 ? a_entero(cmbAlmacen->currentData()) : 0;
                    mostrar_formulario_por_nombre(QStringLiteral("FrmbArtUnico"));
                    empresa().empresa_almacen = almacen_inicial_;
                    if (!t.busqueda_codigo.isEmpty() && llenar_renglon_articulo(modelo_->renglon(i.row()), t.busqueda_codigo,
                                                                                 contexto_renglon(), true)) {
                        modelo_->renglon_cambiado(i.row());
                        calcular_totales_documento();
                        GridVentas->setCurrentIndex(modelo_->index(i.row(), kVfDescripcion));
                    }
                });
                return true;
            }
        } else if (o == txtcodcli && k->key() == Qt::Key_F4) {
            ejecutar([this] {
                Traspaso& t = traspaso();
                t.busqueda_codigo.clear();
                t.busqueda_valor2.clear();
                t.busqueda_texto = txtcodcli->text();
                t.busqueda_tipo = 2;
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                tomar_cliente_elegido();
            });
            return true;
        } else if (o == txtcodcli && k->key() == Qt::Key_F7) {
            ejecutar([this] {
                Traspaso& t = traspaso();
                t.busqueda_codigo.clear();
                t.busqueda_valor2.clear();
                contexto_menu().refrescar_al_volver = false;
                mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
                tomar_cliente_elegido();
            });
            return true;
        } else if (o == txtcodcli && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            ejecutar([this] {
                Traspaso& t = traspaso();
                t.busqueda_texto = txtcodcli->text();
                t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), t.busqueda_texto, 0, 0);
                if (t.busqueda_codigo.isEmpty()) {
                    t.busqueda_tipo = 2;
                    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                }
                if (!t.busqueda_codigo.isEmpty()) {
                    txtcodcli->setText(t.busqueda_codigo);
                    cargar_cliente_documento();
                    txtComentarios->setFocus();
                }
            });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmVtasD::detalle_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    Traspaso& t = traspaso();
    const RenglonVentaFiscal& r = modelo_->renglon(fila);
    t.articulo_codigo = r.codigo;
    t.lote_renglon = r.lote;
    t.vencimiento_renglon = r.vencimiento.typeId() == QMetaType::QDate || r.vencimiento.typeId() == QMetaType::QDateTime
                                ? a_fecha(r.vencimiento).toString(QStringLiteral("dd/MM/yyyy"))
                                : a_texto(r.vencimiento);
    t.recordatorio_renglon = r.alerta;
    t.requisicion_renglon = r.requisicion;
    t.comision_trabajador = r.trabajador;
    t.comision_porcentaje = r.porc_comision;
    t.comision_descontar = r.dcto_costo;
    t.dolar_referencia_renglon = QString::number(r.precio_dolar, 'g', 15);
    mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"));
    RenglonVentaFiscal& l = modelo_->renglon(fila);
    l.lote = t.lote_renglon;
    l.vencimiento = t.vencimiento_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.vencimiento_renglon);
    l.alerta = t.recordatorio_renglon;
    l.requisicion = t.requisicion_renglon;
    l.trabajador = a_entero(t.comision_trabajador);
    l.porc_comision = a_doble(t.comision_porcentaje);
    l.dcto_costo = a_doble(t.comision_descontar);
    l.precio_dolar = a_numero(t.dolar_referencia_renglon);
    modelo_->renglon_cambiado(fila);
}

void FrmVtasD::abrir_impuestos_municipales()
{
    DocumentoMostrado d;
    d.tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    d.numero = txtNrofact->text().trimmed();
    d.subtotal_lineas = a_numero(txtSubtotalI->text());
    Traspaso& t = traspaso();
    const QString tipo_antes = t.documento_tipo;
    const short modo_antes = contexto_menu().modo_consulta;
    ::morvel::abrir_impuestos_municipales(d);
    contexto_menu().modo_consulta = modo_antes;
    t.documento_tipo = tipo_antes;
}

void FrmVtasD::calcular_retencion(int clase)
{
    QComboBox* cb = clase == 0 ? cmbISLR : clase == 1 ? cmbISLR2 : cmbIVA;
    const int id = std::max(0, id_combo(cb));
    const double porcentaje = id > 0 ? porcentaje_retencion(id, clase == 2 ? 0 : 1) : 0;
    if (clase == 2) {
        txtporcIVA->setText(monto(porcentaje));
        txtTotalIVA->setText(monto(a_numero(txtIva->text()) * porcentaje / 100));
        return;
    }
    const double base = a_numero(txtSubtotal->text());
    // plain numbers in the regional form (decimal comma, no thousands separator)
    (clase == 0 ? txtporcISLR : txtporcISLR2)->setText(numero_editable(porcentaje));
    (clase == 0 ? txtTotalISLR : txtTotalISLR2)->setText(numero_editable(redondear(base * porcentaje / 100, 2)));
}

void FrmVtasD::actualizar_retencion(int clase)
{
    DocumentoMostrado d;
    d.tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    d.numero = txtNrofact->text();
    d.cliente_tipo = txtTipo->text();
    d.cliente_codigo = txtcodcli->text();
    d.cliente_nombre = txtNomcli->text();
    d.status = lblStatus->text();
    d.fecha = DTPFecha->date();
    d.caption = windowTitle();
    QComboBox* cb = clase == 0 ? cmbISLR : clase == 1 ? cmbISLR2 : cmbIVA;
    DatosRetencion v;
    const int id = id_combo(cb);
    // no concept: Null for an ISLR withholding, 0 for the IVA one
    v.concepto = id > 0 ? QString::number(id) : clase == 2 ? QStringLiteral("0") : QString();
    v.porcentaje = a_numero((clase == 0 ? txtporcISLR : clase == 1 ? txtporcISLR2 : txtporcIVA)->text());
    v.monto = a_numero((clase == 0 ? txtTotalISLR : clase == 1 ? txtTotalISLR2 : txtTotalIVA)->text());
    v.fecha = (clase == 0 ? DTPFechaISLR : clase == 1 ? DTPFechaISLR2 : DTPFechaIVA)->date();
    v.comprobante = (clase == 0 ? txtNroComp : clase == 1 ? txtNroComp2 : txtNroCompI)->text();
    corregir_retencion_venta(d, clase == 0 ? Retencion::Islr : clase == 1 ? Retencion::Islr2 : Retencion::Iva, v);
}

void FrmVtasD::tomar_cliente_elegido()
{
    const Traspaso& t = traspaso();
    if (t.busqueda_valor2.isEmpty())
        return;
    txtTipo->setText(t.busqueda_valor2);
    txtcodcli->setText(t.busqueda_codigo);
    cargar_cliente_documento();
    txtComentarios->setFocus();
}

void FrmVtasD::clic_rif()
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = 2;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty())
        return;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma modificar el cliente ") + txtNomcli->text().trimmed() +
                                                    QStringLiteral(" ?"),
                      false, false) != Respuesta::Si)
        return;
    // the document takes the new client when it is saved again
    txtTipo->setText(t.busqueda_valor2);
    txtcodcli->setText(t.busqueda_codigo);
    cargar_cliente_documento();
}

void FrmVtasD::clic_almacen()
{
    Traspaso& t = traspaso();
    t.valor_seleccionado = QVariant();
    t.lista_seleccion_modo = 15;
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    if (es_numerico(t.valor_seleccionado)) {
        const int id = a_entero(t.valor_seleccionado);
        llenar_combo_almacen_usuario(cmbAlmacen, QString(), id);
        const int i = cmbAlmacen->findData(id);
        if (i >= 0)
            cmbAlmacen->setCurrentIndex(i);
    }
}

void FrmVtasD::clic_vendedor()
{
    Traspaso& t = traspaso();
    t.lista_seleccion_modo = 11;
    const int actual = id_combo(cmbVendedor);
    t.valor_seleccionado = actual >= 0 ? QVariant(actual) : QVariant();
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    if (t.valor_seleccionado.isNull() || a_entero(t.valor_seleccionado) == actual)
        return;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma actualizar el vendedor?"), false, false) != Respuesta::Si)
        return;
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET vendedor = ? WHERE tipo_doc = ? AND numero = ?"),
                        {a_entero(t.valor_seleccionado), codigo_item_tipo_documento(cmbtipodoc->currentText()),
                         a_entero(txtNrofact->text())});
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
    cancelar_proceso(0);
}

bool FrmVtasD::tecla_funcion(int tecla)
{
    switch (tecla) {
    case Qt::Key_F8: ejecutar([this] { iniciar_documento_nuevo(); }); return true;
    case Qt::Key_F2: ejecutar([this] { guardar_documento_fiscal(); }); return true;
    case Qt::Key_F3: ejecutar([this] { buscar_documento_guardado(); }); return true;
    case Qt::Key_F6: ejecutar([this] { imprimir_documento_guardado(); }); return true;
    case Qt::Key_F11: ejecutar([this] { anular_documento(); }); return true;
    case Qt::Key_F12: ejecutar([this] { cancelar_proceso(1); }); return true;
    default: return false;
    }
}

void FrmVtasD::keyPressEvent(QKeyEvent* e)
{
    if (tecla_funcion(e->key()))
        return;
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() != GridVentas && focusWidget() != txtcodcli) {
            focusNextChild();
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

bool FrmVtasD::salir_formulario()
{
    if (permiso_eliminar_ && empresa().empresa_cajero == 0)
        return true;
    const QString nombre = autorizar_con_clave_supervisor(true);
    if (nombre.isEmpty())
        return false;
    traspaso().clave_supervisor = nombre;
    registrar_auditoria(QStringLiteral("Permitió salir del sistema ") + nombre + QStringLiteral(" al usuario ") + sesion().usuario_nombre,
                        this);
    return true;
}

void FrmVtasD::closeEvent(QCloseEvent* e)
{
    bool salir = true;
    try {
        salir = salir_formulario();
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
        salir = false;
    }
    if (salir)
        e->accept();
    else
        e->ignore();
}

}  // namespace morvel
