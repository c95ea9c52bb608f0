// The fiscal sales form's construction, its loading, the header and the document read from the
// controls, the discount and the totals.
#include "fiscal/frm_vtas_d.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/traspaso_igtf.h"
#include "core/ui/caja_numero.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/frm_vtas_d_internos.h"
#include "inventory/almacenes.h"
#include "sales/acciones_venta.h"
#include "sales/consulta_precio.h"
#include "sales/controles_documento_venta.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace morvel {

using namespace controles_venta;
using namespace frm_vtas_d_internos;

namespace {

// Enter in a cell editor: its value goes in, then the form's Enter step runs.
class DelegadoVentaFiscal : public DelegadoCeldas {
public:
    DelegadoVentaFiscal(FrmVtasD* f, QObject* padre) : DelegadoCeldas(padre), f_(f) {}
    bool eventFilter(QObject* editor, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // the editor's value goes in first; then Enter looks a code up (only Enter does)
                const QModelIndex i = f_->GridVentas->currentIndex();
                const bool hecho = DelegadoCeldas::eventFilter(editor, e);
                if (i.isValid())
                    QTimer::singleShot(0, f_, [f = f_, fila = i.row(), col = i.column()] {
                        f->enter_en_grilla(fila, col, col != kVfCodigo);
                    });
                return hecho;
            }
        }
        return DelegadoCeldas::eventFilter(editor, e);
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
    // the cell the cursor leaves, edited or not (the form's own moves run their steps themselves)
    connect(GridVentas->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& antes) {
                if (!moviendo_celda_ && antes.isValid())
                    salir_celda(antes.row(), antes.column());
            });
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
    limitar_digitos({{txtporcIVA, QStringLiteral("% Retención IVA")},
                     {txtporcISLR, QStringLiteral("% Retención ISLR")},
                     {txtporcISLR2, QStringLiteral("% Retención ISLR2")}});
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
        // leaving the concept list works out its withholding
        al_salir(cb, [this, k] { ejecutar([this, k] { calcular_retencion(k); }); });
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
    crear_cajas_totales(this, *this, true, QStringLiteral("Total General IGTF"));
    lblTdolar = etiqueta(this, "lblTdolar", QStringLiteral("0,00"));
    lblRutaFiscal = etiqueta(this, "lblRutaFiscal", empresa().ruta_fiscal);
    cmdArt = boton_simple(this, "cmdArt", QStringLiteral("Artículo"), QStringLiteral("Consulta el precio y el stock de un artículo en particular"));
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

    al_salir(txtpdcto, [this] { ejecutar([this] { validar_descuento_cliente(); }); });
    al_salir(txtDescuento, [this] { ejecutar([this] { salir_monto_descuento(); }); });
    al_salir(txtcodcli, [this] { ejecutar([this] { cargar_cliente_documento(); }); });
    // leaving the type sets the number up for it (no type chosen: a number typed by hand)
    al_salir(cmbtipodoc, [this] {
        if (!cmbtipodoc->isEnabled())
            return;
        QTimer::singleShot(0, this, [this] {
            if (cmbtipodoc->isEnabled() && Frame1->isEnabled())
                elegir_tipo_documento();
        });
    });
    al_entrar(txtcodcli, [this] { Barra->showMessage(QStringLiteral("F4 ver lista de clientes,F5 agregar un nuevo cliente")); });
    al_entrar(GridVentas, [this] {
        Barra->showMessage(QStringLiteral("F5 ver lista de artículos"));
        // coming to the lines by the keys starts at the code of the active line (a click keeps
        // the cell it picks)
        if (QGuiApplication::mouseButtons() != Qt::NoButton || modelo_->rowCount() == 0)
            return;
        const int fila = GridVentas->currentIndex().isValid() ? GridVentas->currentIndex().row() : 0;
        mover_celda(fila, kVfCodigo);
    });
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
    // the sales side for the forms this one opens (notes, searches), and no IGTF payments left by
    // another document
    contexto_menu().modo_consulta = -1;
    cargar_tasas_igtf();
    try {
        precio_por_factor_ = leer_opcion_empresa(QStringLiteral("factor"));
        modificar_precio_ = leer_opcion_empresa(QStringLiteral("mpev"));
        modificar_descuento_ = leer_opcion_empresa(QStringLiteral("mdev"));
        tasa_dolar_ = tasa_dolar_vigente(QDate(1900, 1, 1));
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        traspaso().valida_inventario = leer_opcion_empresa(QStringLiteral("val_inv")) ? -1 : 0;
        traspaso().empresa_flag_servicio = leer_opcion_empresa(QStringLiteral("servicio")) ? -1 : 0;
        traspaso().empresa_flag_reducido = leer_opcion_empresa(QStringLiteral("reducido"));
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
    v.almacen_primero = cmbAlmacen->currentIndex() == 0;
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
}

}  // namespace morvel
