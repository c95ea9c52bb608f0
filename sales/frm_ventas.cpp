// The sales form's construction: its toolbar, header, withholdings and totals boxes, the lines
// grid and its cell editor, the lists it offers and the preparation of a new document.
#include "sales/frm_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_igtf.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "masters/busqueda_catalogo.h"
#include "sales/consulta_precio.h"
#include "sales/controles_documento_venta.h"
#include "sales/entrada_venta.h"
#include "sales/frm_ventas_internos.h"
#include "sales/modelo_renglones_venta.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <tuple>

namespace morvel {

using namespace controles_venta;
using namespace frm_ventas_internos;

namespace {

const QString kTitulo = QStringLiteral("Ventas");

// Drop-down cells of the warehouse, unit and letter columns; number cells read the regional
// way by the grids' cell editor; text cells elsewhere.
class DelegadoVentas : public DelegadoCeldas {
public:
    explicit DelegadoVentas(ModeloRenglonesVenta* m, QObject* padre) : DelegadoCeldas(padre), m_(m) {}
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        if (es_lista(i)) {
            auto* cb = new QComboBox(padre);
            cb->addItems(m_->lista_columna(i.column() + 1));
            return cb;
        }
        if (es_celda_numero(i))
            return DelegadoCeldas::createEditor(padre, o, i);
        return new QLineEdit(padre);
    }
    void setEditorData(QWidget* ed, const QModelIndex& i) const override
    {
        if (auto* cb = qobject_cast<QComboBox*>(ed)) {
            cb->setCurrentIndex(cb->findText(i.data(Qt::DisplayRole).toString()));
            return;
        }
        if (es_celda_numero(i))
            return DelegadoCeldas::setEditorData(ed, i);
        if (auto* e = qobject_cast<QLineEdit*>(ed))
            e->setText(i.data(Qt::DisplayRole).toString());
    }
    void setModelData(QWidget* ed, QAbstractItemModel* modelo, const QModelIndex& i) const override
    {
        const bool antes = editor_confirmando;
        editor_confirmando = true;
        struct Fin {
            bool antes;
            ~Fin() { editor_confirmando = antes; }
        } fin{antes};
        if (auto* cb = qobject_cast<QComboBox*>(ed)) {
            modelo->setData(i, cb->currentText());
            return;
        }
        if (es_celda_numero(i))
            return DelegadoCeldas::setModelData(ed, modelo, i);
        if (auto* e = qobject_cast<QLineEdit*>(ed))
            if (e->text() != i.data(Qt::DisplayRole).toString())
                modelo->setData(i, e->text());
    }
    // Enter or Down in the editor of a cell: `fin_de_renglones` answers whether the cell is the
    // last of the last line (the form then adds a line once the value is stored).
    std::function<bool(const QModelIndex&)> fin_de_renglones;
    std::function<void()> agregar_tras_editar;
    // Enter in the editor of a code cell: the typed code is stored, then the form looks it up.
    std::function<void(int fila)> enter_en_codigo;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* editor = qobject_cast<QWidget*>(objeto);
        if (editor && evento->type() == QEvent::KeyPress && enter_en_codigo) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            auto* vista = qobject_cast<QAbstractItemView*>(parent());
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && vista && vista->currentIndex().isValid() &&
                vista->currentIndex().column() + 1 == col_venta::Codigo) {
                const int fila = vista->currentIndex().row();
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                enter_en_codigo(fila);
                return true;
            }
        }
        if (editor && evento->type() == QEvent::KeyPress && fin_de_renglones && agregar_tras_editar) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            auto* vista = qobject_cast<QAbstractItemView*>(parent());
            if ((k == Qt::Key_Return || k == Qt::Key_Enter || (k == Qt::Key_Down && !qobject_cast<QComboBox*>(editor))) && vista &&
                fin_de_renglones(vista->currentIndex())) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                agregar_tras_editar();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    bool es_lista(const QModelIndex& i) const
    {
        return !m_->lista_columna(i.column() + 1).isEmpty() && (i.column() + 1 != col_venta::TipoIva || m_->diseno().reducido);
    }
    ModeloRenglonesVenta* m_;
};

}  // namespace

AccionesVentas& acciones_ventas()
{
    static AccionesVentas a;
    return a;
}

FrmVentas::FrmVentas(QWidget* padre) : QDialog(padre), tasas_(std::make_unique<TasasIva>(hoy()))
{
    setObjectName(QStringLiteral("FrmVentas"));
    setWindowTitle(kTitulo);
    setProperty("Tag", QStringLiteral("0"));
    construir();
    if (acciones_ventas().al_construir)
        acciones_ventas().al_construir(*this);
    abrir();
}

FrmVentas::~FrmVentas() = default;

QAction* FrmVentas::boton(const QString& clave) const
{
    return boton_de_barra(Toolbar1, clave);
}

void FrmVentas::construir_toolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    agregar_botones(Toolbar1, {{"Incluir (F8)", "Incluir", "Incluye un nuevo documento de venta"},
                               {"Guardar (F2)", "Guardar", "Guardar el documento"},
                               {"Buscar (F3)", "Buscar", "Buscar los documentos de ventas"},
                               {"Anular (F11)", "Eliminar", "Anula el documento seleccionado"},
                               {"Deshacer (F12)", "Cancelar", "Cancela la operación en proceso"},
                               {"Imprimir (F6)", "Imprimir", "Imprimir el documento"},
                               {"CxC (F7) ", "Cxc", ""},
                               {"Inventariar", "Inventariar", "Registra en los Almacenes los registro de la factura"},
                               {"Avanzado.", "Cerrar Doc.", "Genera un documento Fiscal o Nota de Crédito"},
                               {"Salir (ESC)", "Salir", "Sale del formulario de ventas"}});
    mnuAvanzado = new QMenu(this);
    mnuAvanzado->setObjectName(QStringLiteral("mnuAvanzado"));
    const std::pair<const char*, const char*> entradas[] = {
        {"Nota de Entrega", "mn_nen"}, {"Facturar (En Oficial)", "mn_enf"}, {"Nota de Crédito Devolución", "mn_gnc"},
        {"Nota de Crédito Descuento", "mn_ncd"}, {"Nota de Débito", "mn_gnd"}, {"Activar", "mn_act"},
        {"Re-Imprimir(Nuevo Nro Control)", "mn_nnc"}, {"Aprobar Presupuesto", "mn_odp"}, {"Procesar Documento", "mn_pro"},
        {"Reversar en Banco", "mn_egr"}, {"Por Enterar", "mn_pen"}, {"Clonar Documento", "mn_clo"},
        {"Impuestos Municipales", "mn_imp"}, {"Actualizar Dólar", "mn_dol"}, {"Ajustar Comisión Vendedor", "mn_acv"},
        {"Pedido Almacén", "mn_ped"}, {"Abono Especial", "mn_esp"}, {"Devolución por Cliente", "mn_dpc"},
        {"Factura Corporativa", "mn_fcs"}, {"Certificado", "mn_cer"}, {"Presupuesto Dólar", "mn_pd"}, {"Registrar OT", "mn_ot"}};
    for (const auto& [titulo, clave] : entradas) {
        QAction* a = mnuAvanzado->addAction(QString::fromUtf8(titulo));
        const QString k = QString::fromLatin1(clave);
        a->setObjectName(k);
        connect(a, &QAction::triggered, this, [this, k, titulo] {
            const auto it = acciones_ventas().avanzado.find(k);
            accion(it == acciones_ventas().avanzado.end() ? std::function<void(FrmVentas&)>() : it->second,
                   QString::fromUtf8(titulo));
        });
    }
    boton(QStringLiteral("Cerrar Doc."))->setMenu(mnuAvanzado);
    btnAvanzado = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(boton(QStringLiteral("Cerrar Doc."))));
    if (btnAvanzado)
        btnAvanzado->setPopupMode(QToolButton::InstantPopup);
    asignar_imagenes_toolbar(Toolbar1, 1);

    connect(boton(QStringLiteral("Incluir")), &QAction::triggered, this, [this] { preparar_documento_nuevo(); });
    connect(boton(QStringLiteral("Guardar")), &QAction::triggered, this, [this] { guardar_desde_toolbar(); });
    connect(boton(QStringLiteral("Buscar")), &QAction::triggered, this, [this] { buscar_documento_venta(); });
    connect(boton(QStringLiteral("Eliminar")), &QAction::triggered, this,
            [this] { accion(acciones_ventas().anular, QStringLiteral("Anular")); });
    connect(boton(QStringLiteral("Cancelar")), &QAction::triggered, this, [this] {
        if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma cancelar la operación?"), false, false) != Respuesta::No)
            restablecer_formulario_ventas();
    });
    connect(boton(QStringLiteral("Imprimir")), &QAction::triggered, this,
            [this] { accion(acciones_ventas().imprimir, QStringLiteral("Imprimir")); });
    connect(boton(QStringLiteral("Cxc")), &QAction::triggered, this,
            [this] { accion([](FrmVentas& f) { f.registrar_pago(); }, QStringLiteral("CxC")); });
    connect(boton(QStringLiteral("Inventariar")), &QAction::triggered, this, [this] { cargar_inventario(); });
    connect(boton(QStringLiteral("Salir")), &QAction::triggered, this, [this] { close(); });
}

void FrmVentas::accion(const std::function<void(FrmVentas&)>& f, const QString& titulo)
{
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(titulo));
        return;
    }
    try {
        f(*this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::aplicar_nivel_precio()
{
    if (!modo_cajas_)
        return;
    const ContextoLinea c = contexto_linea();
    for (int i = 0; i < modelo_->rowCount(); ++i) {
        RenglonVenta& r = modelo_->renglon(i);
        if (r.sin_codigo())
            continue;
        r.precio = a_doble(precio_cliente_clasificacion(r.codigo, short(cmbInicial->currentIndex() + 1), txtTipo->text(),
                                                        txtcodcli->text()));
        recalcular_renglon(r, c);
        modelo_->renglon_cambiado(i);
    }
    recalcular_totales_venta();
}

void FrmVentas::construir_encabezado(QWidget* padre)
{
    Frame1 = new QGroupBox(QStringLiteral("Encabezado"), padre);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    cmbtipodoc = lista(Frame1, "cmbtipodoc");
    cmbtipodoc->setEditable(true);
    cmbtipodoc->setInsertPolicy(QComboBox::NoInsert);
    txtNrofact = caja(Frame1, "txtNrofact");
    cmdAnt = boton_simple(Frame1, "cmdAnt", QStringLiteral("<"));
    cmdSig = boton_simple(Frame1, "cmdSig", QStringLiteral(">"));
    txtnrocontrol = caja(Frame1, "txtnrocontrol");
    DTPFecha = fecha_picker(Frame1, "DTPFecha");
    DTPVence = fecha_picker(Frame1, "DTPVence");
    chkVence = new QCheckBox(Frame1);
    chkVence->setObjectName(QStringLiteral("chkVence"));
    chkVence->setToolTip(QStringLiteral("Fecha Vence"));
    lblStatus = etiqueta(Frame1, "lblStatus", QString());
    // room for every status from the start: the header does not move when one shows
    lblStatus->setMinimumWidth(lblStatus->fontMetrics().horizontalAdvance(QStringLiteral("PROCESADO / CANCELADO")) + 8);
    txtTipo = caja(Frame1, "txtTipo");
    txtTipo->setMaxLength(1);
    txtTipo->setMaximumWidth(30);
    txtcodcli = caja(Frame1, "txtcodcli");
    txtNomcli = caja(Frame1, "txtNomcli");
    txtDir = caja(Frame1, "txtDir");
    txtComentarios = lista(Frame1, "txtComentarios");
    txtComentarios->setEditable(true);
    txtComentarios->setInsertPolicy(QComboBox::NoInsert);
    txtOC = caja(Frame1, "txtOC");
    cmbInicial = lista(Frame1, "cmbInicial");
    txtCtto = caja(Frame1, "txtCtto");
    cmbtipodoca = lista(Frame1, "cmbtipodoca");
    cmbtipodoca->setEditable(true);
    cmbtipodoca->setInsertPolicy(QComboBox::NoInsert);
    txtNroFactA = caja(Frame1, "txtNroFactA");
    cmbVendedor = lista(Frame1, "cmbVendedor");
    cmbInstalador = lista(Frame1, "cmbInstalador");
    cmbChofer = lista(Frame1, "cmbChofer");
    CmbObras = lista(Frame1, "CmbObras");
    txtPrecinto = caja(Frame1, "txtPrecinto");
    cmbModalidad = lista(Frame1, "cmbModalidad");
    cmbModalidad->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Transferencia"), QStringLiteral("Efectivo ó Cheques")});
    txtPac = caja(Frame1, "txtPac");
    txtdesPac = caja(Frame1, "txtdesPac");
    txtMedId = caja(Frame1, "txtMedId");
    txtMedDes = caja(Frame1, "txtMedDes");
    txtInformacion = caja(Frame1, "txtInformacion");
    chkPago = new QCheckBox(QStringLiteral("Quelvora Terceros"), Frame1);
    chkPago->setObjectName(QStringLiteral("chkPago"));
    txtFactor = caja(Frame1, "txtFactor");
    limitar_digitos(txtFactor, QStringLiteral("Valor Dólar"));
    Label13 = etiqueta(Frame1, "Label13", QStringLiteral("Valor Dólar"));
    cmdVer = boton_simple(Frame1, "cmdVer", QStringLiteral("Ver"));
    lblvendedor = etiqueta(Frame1, "lblvendedor", QStringLiteral("Vendedor:"));
    lblInstalador = etiqueta(Frame1, "lblInstalador", QStringLiteral("Instalador/Chofer:"));
    lblObras0 = etiqueta(Frame1, "lblObras0", QStringLiteral("Obras:"));
    lblObras1 = etiqueta(Frame1, "lblObras1", QStringLiteral("Chofer:"));
    lblMod = etiqueta(Frame1, "lblMod", QStringLiteral("Decreto No. 3.085:"));
    Label5 = etiqueta(Frame1, "Label5", QStringLiteral("Información:"));
    Label5->installEventFilter(this);  // a click opens the additional information of the sale
    Label7 = etiqueta(Frame1, "Label7", QStringLiteral("Paciente:"));
    Label18 = etiqueta(Frame1, "Label18", QStringLiteral("Médico:"));
    Label1_6 = etiqueta(Frame1, "Label1_6", QStringLiteral("Contrato:"));

    FilasRejilla fila(g);
    auto* hnum = new QWidget(Frame1);
    auto* lnum = new QHBoxLayout(hnum);
    lnum->setContentsMargins(0, 0, 0, 0);
    lnum->addWidget(txtNrofact);
    lnum->addWidget(cmdAnt);
    lnum->addWidget(cmdSig);
    auto* hcli = new QWidget(Frame1);
    auto* lcli = new QHBoxLayout(hcli);
    lcli->setContentsMargins(0, 0, 0, 0);
    lcli->addWidget(txtTipo);
    lcli->addWidget(txtcodcli);
    fila({{etiqueta(Frame1, "Label1_2", QStringLiteral("Documento:")), 1}, {cmbtipodoc, 1}, {hnum, 1},
          {etiqueta(Frame1, "Label1_0", QStringLiteral("Nro. control:")), 1}, {txtnrocontrol, 1},
          {etiqueta(Frame1, "Label3", QStringLiteral("Status:")), 1}, {lblStatus, 1}});
    // the due-date check box stands beside its date, never over it
    auto* hvence = new QWidget(Frame1);
    auto* lvence = new QHBoxLayout(hvence);
    lvence->setContentsMargins(0, 0, 0, 0);
    lvence->addWidget(chkVence);
    lvence->addWidget(DTPVence, 1);
    fila({{etiqueta(Frame1, "Label1_1", QStringLiteral("Fecha Emisión:")), 1}, {DTPFecha, 1},
          {etiqueta(Frame1, "Label1_3", QStringLiteral("Fecha Vence:")), 1}, {hvence, 1},
          {etiqueta(Frame1, "Label1_5", QStringLiteral("Doc. Aplica:")), 1}, {cmbtipodoca, 1}, {txtNroFactA, 1}});
    fila({{etiqueta(Frame1, "Label1_4", QStringLiteral("Rif/Cédula:")), 1}, {hcli, 1}, {txtNomcli, 3},
          {Label1_6, 1}, {cmbInicial, 1}});
    g->addWidget(txtCtto, fila.siguiente() - 1, 6);
    fila({{etiqueta(Frame1, "Label2", QStringLiteral("Dirección:")), 1}, {txtDir, 4},
          {etiqueta(Frame1, "Label11", QStringLiteral("Orden de Compra:")), 1}, {txtOC, 1}});
    fila({{etiqueta(Frame1, "Label4", QStringLiteral("Comentarios:")), 1}, {txtComentarios, 4},
          {etiqueta(Frame1, "Label12", QStringLiteral("Precinto:")), 1}, {txtPrecinto, 1}});
    fila({{lblvendedor, 1}, {cmbVendedor, 1}, {lblInstalador, 1}, {cmbInstalador, 1}, {lblObras0, 1}, {CmbObras, 1}, {cmdVer, 1}});
    fila({{lblObras1, 1}, {cmbChofer, 1}, {lblMod, 1}, {cmbModalidad, 1}, {Label13, 1}, {txtFactor, 1}, {chkPago, 1}});
    // The information box shares the patient and doctor's row: a company without clinic shows it
    // there, over their room, a clinic shows them instead.
    const int fila_clinica = fila.siguiente();
    fila({{Label7, 1}, {txtPac, 1}, {txtdesPac, 1}, {Label18, 1}, {txtMedId, 1}, {txtMedDes, 2}});
    g->addWidget(Label5, fila_clinica, 0);
    g->addWidget(txtInformacion, fila_clinica, 1, 1, 6);
}

void FrmVentas::construir_retenciones(QWidget* padre)
{
    fRetencion = new QGroupBox(QStringLiteral("Retenciones"), padre);
    fRetencion->setObjectName(QStringLiteral("fRetencion"));
    auto* g = new QGridLayout(fRetencion);
    auto fila = [&](int f, QComboBox*& nombre, const char* n1, QComboBox*& ids, const char* n2, QLineEdit*& porc, const char* n3,
                    QLineEdit*& monto, const char* n4, QLineEdit** extra, const char* n5, QDateEdit*& fecha, const char* n6,
                    QLineEdit*& comp, const char* n7, QPushButton*& boton, const char* n8, const QString& titulo,
                    QLabel*& act, const char* n9) {
        nombre = lista(fRetencion, n1);
        ids = lista(fRetencion, n2);
        ids->setVisible(false);
        porc = caja(fRetencion, n3);
        monto = caja(fRetencion, n4);
        fecha = fecha_picker(fRetencion, n6);
        comp = caja(fRetencion, n7);
        boton = boton_simple(fRetencion, n8, titulo);
        act = etiqueta(fRetencion, n9, QStringLiteral("Actualiza"));
        g->addWidget(boton, f, 0);
        g->addWidget(nombre, f, 1);
        g->addWidget(porc, f, 2);
        g->addWidget(monto, f, 3);
        if (extra) {
            *extra = caja(fRetencion, n5, true);
            g->addWidget(*extra, f, 4);
        }
        g->addWidget(fecha, f, 5);
        g->addWidget(comp, f, 6);
        g->addWidget(act, f, 7);
    };
    fila(0, cmbIVA, "cmbIVA", cmbIVAID, "cmbIVAID", txtporcIVA, "txtporcIVA", txtTotalIVA, "txtTotalIVA", nullptr, "",
         DTPFechaIVA, "DTPFechaIVA", txtNroCompI, "txtNroCompI", cmdIVA, "cmdIVA", QStringLiteral("IVA"), lblActIVA, "lblActIVA");
    cmdFDec = boton_simple(fRetencion, "cmdFDec", QStringLiteral("..."));
    g->addWidget(cmdFDec, 0, 8);
    fila(1, cmbISLR, "cmbISLR", cmbISLRID, "cmbISLRID", txtporcISLR, "txtporcISLR", txtTotalISLR, "txtTotalISLR", &txtIslrD1,
         "txtIslrD1", DTPFechaISLR, "DTPFechaISLR", txtNroComp, "txtNroComp", cmdISLR, "cmdISLR", QStringLiteral("ISLR"),
         lblActISLR, "lblActISLR");
    fila(2, cmbISLR2, "cmbISLR2", cmbISLRID2, "cmbISLRID2", txtporcISLR2, "txtporcISLR2", txtTotalISLR2, "txtTotalISLR2",
         &txtIslrD2, "txtIslrD2", DTPFechaISLR2, "DTPFechaISLR2", txtNroComp2, "txtNroComp2", cmdISLR2, "cmdISLR2",
         QStringLiteral("ISLR2"), lblActIslr2, "lblActIslr2");
    limitar_digitos({{txtporcIVA, QStringLiteral("% Retención IVA")},
                     {txtTotalIVA, QStringLiteral("Retención IVA")},
                     {txtporcISLR, QStringLiteral("% Retención ISLR")},
                     {txtTotalISLR, QStringLiteral("Retención ISLR")},
                     {txtporcISLR2, QStringLiteral("% Retención ISLR2")},
                     {txtTotalISLR2, QStringLiteral("Retención ISLR2")}});
}

void FrmVentas::construir_totales(QWidget* padre)
{
    auto* w = new QWidget(padre);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    crear_cajas_totales(w, *this, false, QStringLiteral("Total General + IGTF"));
    // two columns of figures: the bases at the left, the tax and the totals at the right
    g->addWidget(etiqueta(w, "Label6_5", QStringLiteral("Sub Total:")), 0, 0);
    g->addWidget(txtSubtotalI, 0, 1);
    g->addWidget(etiqueta(w, "Label6_4", QStringLiteral("Descuento %:")), 1, 0);
    g->addWidget(txtpdcto, 1, 1);
    g->addWidget(txtDescuento, 1, 2);
    g->addWidget(etiqueta(w, "Label6_0", QStringLiteral("Exento:")), 2, 0);
    g->addWidget(txtExcenta, 2, 1);
    g->addWidget(etiqueta(w, "Label6_3", QStringLiteral("Base Imponible:")), 3, 0);
    g->addWidget(txtSubtotal, 3, 1);
    g->addWidget(etiqueta(w, "Label6_1", QStringLiteral("IVA:")), 0, 3);
    g->addWidget(txtIva, 0, 4);
    g->addWidget(etiqueta(w, "Label6_2", QStringLiteral("Total General:")), 1, 3);
    g->addWidget(txtTotal, 1, 4);
    g->addWidget(CmdIgtf, 2, 2, 1, 2);  // also over the free cell left of it: the column stays narrow
    g->addWidget(txtTotalIgtf, 2, 4);
    g->setRowStretch(4, 1);
    padre->layout()->addWidget(w);
}

void FrmVentas::construir()
{
    auto* v = new QVBoxLayout(this);
    construir_toolbar();
    v->addWidget(Toolbar1);
    construir_encabezado(this);
    v->addWidget(Frame1);
    Frame2 = new QGroupBox(QStringLiteral("Detalles"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* vd = new QVBoxLayout(Frame2);
    GridVentas = new QTableView(Frame2);
    GridVentas->setObjectName(QStringLiteral("GridVentas"));
    modelo_ = new ModeloRenglonesVenta(this);
    // The grid's own moves of the current cell (lines added, removed or replaced) leave no cell
    // (connected before the grid's selection, which moves the current cell on these signals).
    for (auto antes : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved})
        connect(modelo_, antes, this, [this] { ++moviendo_celda_; });
    connect(modelo_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++moviendo_celda_; });
    GridVentas->setModel(modelo_);
    for (auto despues : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(modelo_, despues, this, [this] { --moviendo_celda_; });
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { --moviendo_celda_; });
    auto* delegado = new DelegadoVentas(modelo_, GridVentas);
    delegado->fin_de_renglones = [this](const QModelIndex& i) {
        const int ultima_columna = modo_cajas_ ? col_venta::Cajas : col_venta::Total;
        return i.isValid() && i.column() + 1 == ultima_columna && i.row() == modelo_->rowCount() - 1;
    };
    delegado->agregar_tras_editar = [this] {
        const int fila = modelo_->rowCount() - 1;
        if (fila < 0 || modelo_->renglon(fila).sin_codigo())
            return;
        GridVentas_Coltotal(col_venta::Total, fila);
        agregar_renglon();
    };
    delegado->enter_en_codigo = [this](int fila) { enter_en_codigo(fila); };
    GridVentas->setItemDelegate(delegado);
    GridVentas->setEditTriggers(QAbstractItemView::AllEditTriggers);
    GridVentas->installEventFilter(this);
    // A row is as high as its description needs (long descriptions wrap), never lower than one line.
    GridVentas->setWordWrap(true);
    auto ajustar_altos = [this](int desde, int hasta) {
        const int minimo = GridVentas->verticalHeader()->defaultSectionSize();
        for (int f = desde; f <= hasta && f < modelo_->rowCount(); ++f) {
            GridVentas->resizeRowToContents(f);
            if (GridVentas->rowHeight(f) < minimo)
                GridVentas->setRowHeight(f, minimo);
        }
    };
    connect(modelo_, &QAbstractItemModel::dataChanged, this,
            [ajustar_altos](const QModelIndex& a, const QModelIndex& b) { ajustar_altos(a.row(), b.row()); });
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this, ajustar_altos] { ajustar_altos(0, modelo_->rowCount() - 1); });
    // The lines take the free height of the window, never fewer than eight.
    preparar_grilla_renglones(GridVentas);
    vd->addWidget(GridVentas);
    v->addWidget(Frame2, 1);
    auto* abajo = new QWidget(this);
    auto* ha = new QHBoxLayout(abajo);
    ha->setContentsMargins(0, 0, 0, 0);
    construir_retenciones(abajo);
    ha->addWidget(fRetencion, 1);
    // the withholdings box keeps its room while hidden (non-fiscal types): nothing jumps when
    // a saved or loaded document shows it again
    QSizePolicy retenciones = fRetencion->sizePolicy();
    retenciones.setRetainSizeWhenHidden(true);
    fRetencion->setSizePolicy(retenciones);
    auto* botones = new QWidget(abajo);
    auto* vb = new QVBoxLayout(botones);
    vb->setContentsMargins(0, 0, 0, 0);  // like the boxes beside it
    cmdAE = boton_simple(botones, "cmdAE", QStringLiteral("Pago"), QStringLiteral("Realizar pago directo al documento"));
    cmdAlmacen = boton_simple(botones, "cmdAlmacen", QStringLiteral("Almacén"), QStringLiteral("Realiza la descarga del documento en el almacén"));
    cmdArt = boton_simple(botones, "cmdArt", QStringLiteral("Artículo"), QStringLiteral("Consulta el precio y el stock de un artículo en particular"));
    cmdLogistica = boton_simple(botones, "cmdLogistica", QStringLiteral("Logística"), QStringLiteral("Seguimiento del proceso de logistica del pedido"));
    lbldolar = etiqueta(botones, "lbldolar", QStringLiteral("Precio del Dólar al realizar la venta"));
    txtDolar = caja(botones, "txtDolar");
    limitar_digitos(txtDolar, QStringLiteral("Precio del Dólar"));
    lblComp = etiqueta(botones, "lblComp", QString());
    for (QWidget* w : {static_cast<QWidget*>(cmdAE), static_cast<QWidget*>(cmdAlmacen), static_cast<QWidget*>(cmdArt),
                       static_cast<QWidget*>(cmdLogistica), static_cast<QWidget*>(lbldolar), static_cast<QWidget*>(txtDolar),
                       static_cast<QWidget*>(lblComp)})
        vb->addWidget(w);
    ha->addWidget(botones);
    auto* tot = new QWidget(abajo);
    tot->setLayout(new QVBoxLayout);
    tot->layout()->setContentsMargins(0, 0, 0, 0);
    construir_totales(tot);
    ha->addWidget(tot);
    v->addWidget(abajo);
    Barra = new QStatusBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    v->addWidget(Barra);

    // Wiring.
    // A value typed into a cell recalculates its line (the code cell is looked up on Enter only);
    // leaving a cell runs its column's step too when no typing ran it (below).
    connect(modelo_, &ModeloRenglonesVenta::celda_editada, this, [this](int columna, int fila) {
        if (columna == col_venta::Codigo)
            return;
        GridVentas_Coltotal(columna, fila);
        paso_de_celda_ = {fila, columna};
    });
    // The type's numbering, lines and withholdings follow the type each time the user chooses one
    // (by click, keys or wheel) or leaves its box.
    al_salir(cmbtipodoc, [this] { tipo_elegido(); });
    al_salir(txtNrofact, [this] { numero_escrito(); });
    al_salir(txtcodcli, [this] { buscar_cliente(); });
    al_salir(txtpdcto, [this] { aplicar_porcentaje_descuento(); });
    connect(DTPFecha, &QDateEdit::dateChanged, this, [this](const QDate& d) { tasas_->fijar_fecha(d); });
    // Each concept's ids follow its names; leaving the concept puts its percentage and amount in
    // the row's boxes (a concept the program shows, or the lists filled again, leaves them as they are).
    const std::tuple<QComboBox*, QComboBox*, int> conceptos_fila[] = {{cmbIVA, cmbIVAID, 0}, {cmbISLR, cmbISLRID, 1}, {cmbISLR2, cmbISLRID2, 2}};
    for (const auto& [nombres, ids, fila] : conceptos_fila) {
        emparejar_listas(nombres, ids);
        al_salir(nombres, [this, f = fila] { cambiar_retencion(f); });
    }
    al_salir(txtporcIVA, [this] {
        txtporcIVA->setText(numero_editable(a_numero(txtporcIVA->text())));
    });
    al_salir(txtporcISLR, [this] {
        txtporcISLR->setText(numero_editable(a_numero(txtporcISLR->text())));
    });
    // The concept buttons: the withholding concepts (ISLR or IVA), then the row's lists again.
    // The concept the document had chosen is chosen again, so that a save right after it does not
    // store the document without one.
    const std::tuple<QPushButton*, QComboBox*, QComboBox*, int> conceptos[] = {
        {cmdIVA, cmbIVA, cmbIVAID, 0}, {cmdISLR, cmbISLR, cmbISLRID, 1}, {cmdISLR2, cmbISLR2, cmbISLRID2, 1}};
    for (const auto& [boton_concepto, nombres, ids, tipo] : conceptos) {
        connect(boton_concepto, &QPushButton::clicked, this, [nombres = nombres, ids = ids, tipo = tipo] {
            contexto_menu().permiso_retenciones = tipo == 1 ? -1 : 0;
            if (!mostrar_formulario_por_nombre(QStringLiteral("FrmRetenciones")))
                return;
            const QString elegido = ids->currentText();
            try {
                cargar_conceptos_retencion(nombres, ids, tipo);
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
                return;
            }
            const int fila = elegido.isEmpty() ? -1 : ids->findText(elegido);
            if (fila > 0) {
                nombres->setCurrentIndex(fila);
                ids->setCurrentIndex(fila);
            }
        });
    }
    connect(cmdFDec, &QPushButton::clicked, this, [this] {
        // The declaration date of the IVA withholding, stored by its dialog on the document shown.
        if (fecha_declaracion_.isNull())
            fecha_declaracion_ = DTPFechaIVA->date();
        Traspaso& t = traspaso();
        t.fecha_declaracion = fecha_declaracion_;
        t.documento_tipo = cmbtipodoc->currentText();
        t.documento_numero = txtNrofact->text();
        if (mostrar_formulario_por_nombre(QStringLiteral("FrmFDec")))
            fecha_declaracion_ = t.fecha_declaracion;
    });
    connect(cmdAnt, &QPushButton::clicked, this, [this] { documento_anterior_siguiente(-1); });
    connect(cmdSig, &QPushButton::clicked, this, [this] { documento_anterior_siguiente(1); });
    // The price list the user chooses re-prices the lines (a client's own list, or a document's, does not).
    connect(cmbInicial, &QComboBox::activated, this, [this](int lista) {
        if (lista >= 0 && abierto_)
            aplicar_nivel_precio();
    });
    connect(CmdIgtf, &QPushButton::clicked, this, [this] {
        if (!(numero_caja(txtTotal) > 0)) {
            mostrar_advertencia(QStringLiteral("No hay información que procesar"));
            return;
        }
        traspaso_igtf().documento_total_igtf = numero_caja(txtTotal);
        if (QWidget* f = formulario(QStringLiteral("FrmVentasIGTF")))
            mostrar_formulario_modal(f);
        else
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("IGTF")));
        recalcular_totales_venta();
    });
    connect(cmdAlmacen, &QPushButton::clicked, this, [this] { accion(acciones_ventas().pedido, QStringLiteral("Pedido")); });
    connect(cmdArt, &QPushButton::clicked, this, [] { abrir_consulta_precio(); });
    connect(cmdAE, &QPushButton::clicked, this, [this] { pago_directo(); });
    connect(cmdVer, &QPushButton::clicked, this, [this] { ver_factura_corporativa(); });
    connect(GridVentas->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int fila) { presentacion_renglon(fila); });
    // Leaving a cell (the user moving to another one) runs its column's step: the code cell of a
    // line without article is taken back to; another cell's step runs unless typing in it just ran it.
    connect(GridVentas->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex& antes) {
                const std::pair<int, int> tecleada = paso_de_celda_;
                paso_de_celda_ = {-1, -1};
                if (moviendo_celda_ > 0 || !antes.isValid() || i == antes || !Frame2->isEnabled() || antes.row() >= modelo_->rowCount())
                    return;
                const int fila = antes.row();
                const int columna = antes.column() + 1;
                if (columna != col_venta::Codigo && tecleada == std::pair<int, int>{fila, columna})
                    return;
                ++saliendo_de_celda_;
                if (columna == col_venta::Codigo) {
                    if (modelo_->renglon(fila).sin_codigo())
                        ir_a_celda(fila, 0);
                } else {
                    GridVentas_Coltotal(columna, fila);
                }
                --saliendo_de_celda_;
            });
    // Over the description the status bar asks for it.
    GridVentas->viewport()->installEventFilter(this);
    txtcodcli->installEventFilter(this);
    txtPac->installEventFilter(this);
    txtMedId->installEventFilter(this);
    txtComentarios->installEventFilter(this);
    al_salir(txtPac, [this] { buscar_paciente(); });
    al_entrar(txtcodcli, [this] { Barra->showMessage(QStringLiteral("F4 ver lista de clientes,F5 agregar un nuevo cliente")); });
    // leaving the address goes on to the comments
    al_salir(txtDir, [this] {
        QTimer::singleShot(0, txtComentarios, [this] {
            if (Frame1->isEnabled())
                txtComentarios->setFocus();
        });
    });
    // the user coming to an empty discount finds ",00" there
    al_entrar(txtDescuento, [this] {
        if (txtDescuento->text().isEmpty())
            txtDescuento->setText(QStringLiteral(",00"));
    });
    connect(cmdLogistica, &QPushButton::clicked, this, [this] {
        if (!es_numerico(txtNrofact->text())) {
            mostrar_advertencia(QStringLiteral("No hay información que visualizar!!"));
            return;
        }
        traspaso().documento_tipo = cmbtipodoc->currentText();
        traspaso().documento_numero = txtNrofact->text();
        if (QWidget* f = formulario(QStringLiteral("FrmSeguimiento")))
            mostrar_formulario_modal(f);
    });
}

void FrmVentas::abrir()
{
    // The company settings the form keeps for the whole session.
    aplicar_estilo_formulario(this);
    menu_codigo_actual() = kMenuVentas;
    traspaso().modo_venta = -1;
    abono_especial_ = leer_opcion_empresa(QStringLiteral("abono"));
    cmdAE->setVisible(abono_especial_);
    cmdAlmacen->setVisible(abono_especial_);
    traspaso().ubicacion_actual = 0;
    fecha_declaracion_ = QVariant();
    lbldolar->setVisible(empresa().empresa_factor != 0);
    txtDolar->setVisible(empresa().empresa_factor != 0);
    vendedor_bloqueado_ = leer_opcion_empresa(QStringLiteral("blo_ven"));
    vendedor_obligatorio_ = leer_opcion_empresa(QStringLiteral("venvta"));
    habilitar_edicion_documento(false);
    alternar_botones_toolbar(Toolbar1, true);
    Label13->setVisible(empresa().empresa_dolar != 0);
    txtFactor->setVisible(empresa().empresa_dolar != 0);
    if (tiene_permiso_accion(9) != 0)
        for (const char* k : {"Cxc", "Inventariar", "Cerrar Doc."})
            boton(QString::fromLatin1(k))->setEnabled(false);
    const bool clinica = empresa().empresa_medico != 0 || empresa().empresa_clinica != 0;
    txtInformacion->setVisible(!clinica);
    Label5->setVisible(!clinica);
    for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(txtPac), static_cast<QWidget*>(txtdesPac),
                       static_cast<QWidget*>(txtMedId), static_cast<QWidget*>(txtMedDes), static_cast<QWidget*>(Label18)})
        w->setVisible(clinica);
    if (!clinica)
        txtInformacion->setMinimumWidth(qRound(6705 * txtInformacion->logicalDpiX() / 1440.0));  // 6705 twips
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    traspaso().valida_inventario = leer_opcion_empresa(QStringLiteral("val_inv")) ? -1 : 0;
    traspaso().empresa_flag_servicio = leer_opcion_empresa(QStringLiteral("servicio")) ? -1 : 0;
    modo_cajas_ = leer_opcion_empresa(QStringLiteral("cajas"));
    precios_bloqueados_ = leer_opcion_empresa(QStringLiteral("bloquear")) && !vendedor_usuario_pre_vta();
    inicializar_grid();
    cargar_combo(QStringLiteral("(Seleccione)"), CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL"));
    cargar_choferes(0);
    lblObras1->setVisible(cmbChofer->count() > 1);
    cmbChofer->setVisible(cmbChofer->count() > 1);
    lblObras0->setVisible(CmbObras->count() > 1);
    CmbObras->setVisible(CmbObras->count() > 1);
    for (QDateEdit* d : {DTPFecha, DTPVence, DTPFechaIVA, DTPFechaISLR, DTPFechaISLR2})
        d->setDate(hoy());
    chkVence->setChecked(false);
    porcentaje_iva_general_ = porcentaje_iva_vigente(QStringLiteral("A"), hoy());
    if (empresa().empresa_consulta != 0)
        lblvendedor->setText(QStringLiteral("Doctor: "));
    cmbInicial->clear();
    if (traspaso().empresa_flag_servicio != 0) {
        lblInstalador->setText(QStringLiteral("Cobrador: "));
        Label1_6->setText(QStringLiteral("Contrato:"));
        cmbInicial->setVisible(false);
    } else if (modo_cajas_) {
        Label1_6->setText(QStringLiteral("Seleccione Precio:"));
        txtCtto->setVisible(false);
        cmbInicial->addItems({QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3"), QStringLiteral("Precio 4")});
        cmbInicial->setCurrentIndex(0);
    } else {
        Label1_6->setText(QStringLiteral("Forma de Pago:"));
        txtCtto->setVisible(false);
        cmbInicial->addItems({QStringLiteral("Efectivo"), QStringLiteral("Cheque"), QStringLiteral("Transferencia"),
                              QStringLiteral("Depósito"), QStringLiteral("50%OC 50%Crédito")});
    }
    cargar_igtf_documento(QString(), 0, QString(), QString());
    cmbModalidad->setCurrentIndex(0);
    documento_mov_ = traspaso().documento_mov;
    {
        // (the list's own first entry is no choice of a type: the idle form shows no number)
        const QSignalBlocker sin_eleccion(cmbtipodoc);
        cargarTipoDocumento(documento_mov_);
    }
    cargar_tipos_doc_vendedor(cmbtipodoca, -1, 0, 0, 0, 0, 0, 0, 0, 0);
    cargar_personal_venta();
    cargar_conceptos_retencion(cmbISLR, cmbISLRID, 1);
    cargar_conceptos_retencion(cmbISLR2, cmbISLRID2, 1);
    cargar_conceptos_retencion(cmbIVA, cmbIVAID, 0);
    const bool var_iva = leer_opcion_empresa(QStringLiteral("var_iva"));
    cmbModalidad->setVisible(var_iva);
    lblMod->setVisible(var_iva);
    const Traspaso& t = traspaso();
    if (t.reporte_origen)
        cargar_prefactura();
    else if (!t.documento_numero.isEmpty() && !t.documento_tipo.isEmpty())
        cargar_documento_venta(t.documento_tipo, t.documento_numero);
    const int tipo_usuario = sesion().usuario_tipo;
    if (tipo_usuario == 2) {
        cmdAE->setEnabled(false);
        cmdAlmacen->setVisible(true);
        cmdAlmacen->setEnabled(true);
        boton(QStringLiteral("Cxc"))->setEnabled(false);
        boton(QStringLiteral("Inventariar"))->setEnabled(false);
    } else if (tipo_usuario > 2) {
        boton(QStringLiteral("Incluir"))->setEnabled(false);
        boton(QStringLiteral("Cancelar"))->setEnabled(false);
        boton(QStringLiteral("Cxc"))->setEnabled(true);
        boton(QStringLiteral("Inventariar"))->setEnabled(false);
        cmdAE->setVisible(true);
        cmdAE->setEnabled(true);
        cmdAlmacen->setEnabled(false);
    }
    recalcular_totales_venta();
    traspaso().renglones_documento.assign(1, RenglonDocumento{});
    abierto_ = true;
}

void FrmVentas::showEvent(QShowEvent* e)
{
    menu_codigo_actual() = kMenuVentas;
    contexto_menu().modo_consulta = -1;
    traspaso().modo_venta = -1;
    QDialog::showEvent(e);
}

bool FrmVentas::event(QEvent* e)
{
    // Back from another window (a search, the client master, a payment), the rights read are
    // those of this form's menu again.
    if (e->type() == QEvent::WindowActivate) {
        menu_codigo_actual() = kMenuVentas;
        contexto_menu().modo_consulta = -1;
        traspaso().modo_venta = -1;
    }
    return QDialog::event(e);
}

void FrmVentas::cargar_choferes(int chofer)
{
    cmbChofer->clear();
    try {
        cmbChofer->addItem(QStringLiteral("(Seleccione)"), 0);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cho_id, cho_cod, cho_des, cho_veh, cho_pla FROM chofer WHERE cho_sta = 'Activo' OR cho_id = ? "
                                "ORDER BY cho_id"),
                 {chofer});
        for (; !rs.eof(); rs.siguiente())
            cmbChofer->addItem(QStringList{rs.texto(QStringLiteral("cho_cod")), rs.texto(QStringLiteral("cho_des")),
                                           rs.texto(QStringLiteral("cho_veh")), rs.texto(QStringLiteral("cho_pla"))}
                                   .join(QLatin1Char('/')),
                               rs.entero(QStringLiteral("cho_id")));
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), e.mensaje());
    }
}

void FrmVentas::cargar_personal_venta()
{
    cmbVendedor->clear();
    cmbInstalador->clear();
    try {
        const bool servicio = traspaso().empresa_flag_servicio != 0;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE ") +
                 (servicio ? QStringLiteral("cobrador <> 0") : QStringLiteral("(instalador <> 0 OR chofer <> 0)")) +
                 QStringLiteral(" ORDER BY nombre, apellido"));
        for (; !rs.eof(); rs.siguiente())
            cmbInstalador->addItem(rs.texto(QStringLiteral("nombre")) + QStringLiteral(" ") + rs.texto(QStringLiteral("apellido")),
                                   rs.entero(QStringLiteral("id_trabajador")));
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE vendedor <> 0 ORDER BY nombre, apellido"));
        for (; !rs.eof(); rs.siguiente())
            cmbVendedor->addItem(rs.texto(QStringLiteral("nombre")) + QStringLiteral(" ") + rs.texto(QStringLiteral("apellido")),
                                 rs.entero(QStringLiteral("id_trabajador")));
    } catch (const ErrorBD&) {
    }
    cmbVendedor->setCurrentIndex(-1);
    cmbInstalador->setCurrentIndex(-1);
    lblvendedor->setVisible(cmbVendedor->count() > 0);
    cmbVendedor->setVisible(cmbVendedor->count() > 0);
    lblInstalador->setVisible(cmbInstalador->count() > 0);
    cmbInstalador->setVisible(cmbInstalador->count() > 0);
}

void FrmVentas::cargarTipoDocumento(const QString& familia)
{
    try {
        if (familia == QLatin1String("FI"))
            cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, -1, 0, -1);
        else if (familia == QLatin1String("NE"))
            cargar_tipos_doc_vendedor_entregas(cmbtipodoc, -1, 0, -1);
        else if (familia == QLatin1String("PS"))
            cargar_tipos_doc_vendedor_no_fiscales(cmbtipodoc, -1, 0, -1);
    } catch (const ErrorBD&) {
    }
}

void FrmVentas::habilitar_edicion_documento(bool habilitar)
{
    lblComp->clear();
    Frame1->setEnabled(habilitar);
    Frame2->setEnabled(habilitar);
}

void FrmVentas::cargar_listas_grilla()
{
    QStringList almacenes, unidades;
    QList<int> ids_alm, ids_uni;
    try {
        almacenes_de_venta(almacenes, ids_alm);
        Hoja h;
        if (empresa().empresa_unidad != 0) {
            cargar_lista_centros_costo_celda(QString(), 1, 2, h, true);
            unidades = h.lista(2, 1).split(QLatin1Char('\t'));
            for (const QString& u : unidades)
                ids_uni << (u.isEmpty() ? 0 : buscar_id_centro_costo(u));
        } else {
            cargar_lista_unidades_celda(1, 2, h);
            unidades = h.lista(2, 1).split(QLatin1Char('\t'));
            for (const QString& u : unidades)
                ids_uni << (u.isEmpty() ? 0 : buscar_id_por_descripcion(u, QStringLiteral("unidad")));
        }
    } catch (const ErrorBD&) {
    }
    modelo_->fijar_listas(almacenes, unidades);
    modelo_->fijar_ids_listas(ids_alm, ids_uni);
}

void FrmVentas::inicializar_grid()
{
    DisenoGrillaVenta d;
    d.valida_inventario = traspaso().valida_inventario != 0;
    d.centro_costo = empresa().empresa_centro_costo;
    d.centro_costo_en_ventas = empresa().empresa_unidad != 0;
    d.reducido = leer_opcion_empresa(QStringLiteral("reducido"));
    traspaso().empresa_flag_reducido = d.reducido;
    d.modo_cajas = modo_cajas_;
    d.precios_exactos = empresa().empresa_lista != 0;  // "Precios exactos", as a new document or a load left it
    d.precio_clasificacion = empresa().empresa_pre_cla != 0;
    d.precios_bloqueados = precios_bloqueados_;
    d.decimales = int(empresa().empresa_decimales);
    if (empresa().empresa_pev != 0 || empresa().empresa_pev2 != 0)
        d.decimales_numeros = d.decimales;
    modelo_->fijar_diseno(d);
    modelo_->reiniciar();
    renglones_eliminados_.clear();
    // (read for every document: a warehouse, unit or cost centre added meanwhile is offered)
    cargar_listas_grilla();
    for (int c = 1; c <= col_venta::Cantidad_columnas; ++c) {
        const double ancho = ancho_columna_venta(c, d);
        GridVentas->setColumnHidden(c - 1, ancho == 0);
        if (ancho > 0)
            GridVentas->setColumnWidth(c - 1, int(ancho * 8));
    }
    preparar_grilla_renglones(GridVentas);
    ++moviendo_celda_;
    GridVentas->setCurrentIndex(modelo_->index(0, 0));
    --moviendo_celda_;
}

void FrmVentas::limpiar()
{
    limpiar_formulario(this);
    // the date pickers show the program's today
    for (QDateEdit* d : {DTPFecha, DTPVence, DTPFechaIVA, DTPFechaISLR, DTPFechaISLR2})
        d->setDate(hoy());
    chkVence->setChecked(false);
}

bool FrmVentas::es_nuevo() const { return txtNrofact->text() == kNuevoDoc; }

void FrmVentas::restablecer_formulario_ventas()
{
    limpiar();
    inicializar_grid();
    cmdVer->setVisible(false);
    alternar_botones_toolbar(Toolbar1, true);
    habilitar_edicion_documento(false);
    documentos_cerrados_.clear();
}

void FrmVentas::tipo_elegido()
{
    const QString tipo = cmbtipodoc->currentText().trimmed();
    try {
        numeracion_automatica_ = tipo_doc_automatico(tipo);
        if (numeracion_automatica_) {
            if (txtNrofact->text().trimmed().isEmpty()) {
                txtNrofact->setText(kNuevoDoc);
                txtNrofact->setEnabled(false);
                txtnrocontrol->setReadOnly(true);
            }
        } else if (txtNrofact->text() == kNuevoDoc) {
            txtNrofact->setEnabled(true);
            txtNrofact->clear();
            txtnrocontrol->setReadOnly(false);
            txtNrofact->setFocus();
        }
        if (cmbtipodoca->currentText().isEmpty() || txtNroFactA->text().isEmpty())
            cmbtipodoca->setCurrentText(tipo);
        maximo_lineas_ = maximo_lineas_tipo_doc(tipo);
        fRetencion->setVisible(es_tipo_doc_fiscal(tipo));
    } catch (const ErrorBD&) {
    }
}

void FrmVentas::numero_escrito()
{
    if (numeracion_automatica_ || txtNrofact->text() == kNuevoDoc)
        return;
    if (txtNroFactA->text().trimmed().isEmpty()) {
        txtNroFactA->setText(txtNrofact->text());
        txtnrocontrol->setText(txtNrofact->text());
    }
}

void FrmVentas::preparar_documento_nuevo()
{
    if (leer_opcion_empresa(QStringLiteral("iva_tmp")))
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                     QStringLiteral("RECUERDA QUE EL IVA DEL ") +
                         formatear_numero(porcentaje_iva_vigente(QStringLiteral("D"), hoy()), empresa().formato_numero) +
                         QStringLiteral("% DEBE CUMPLIR 3 REQUISITOS:\n1) Personas Naturales\n2) Total del pago por transferencia o "
                                        "Tarjeta Débito\n3) Monto debe ser menor o igual a 200.000,00\nEL TIPO DE IVA A USAR EN EL "
                                        "SISTEMA ES LA LETRA 'D'"));
    cargar_choferes(0);
    cargarTipoDocumento(documento_mov_);
    // "Precios exactos" holds for a stored document the loader names, never for a new one.
    empresa().empresa_lista = 0;
    lblvendedor->setEnabled(false);
    cmbVendedor->setEnabled(true);
    menu_codigo_actual() = kMenuVentas;
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(1) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    info_adicional = InfoAdicionalVenta{};
    limpiar();
    inicializar_grid();
    habilitar_edicion_documento(true);
    documentos_cerrados_.clear();
    cmbModalidad->setCurrentIndex(0);
    cmbChofer->setCurrentIndex(0);
    for (QLabel* l : {lblActIVA, lblActISLR, lblActIslr2})
        l->setEnabled(true);
    alternar_botones_toolbar(Toolbar1, false);
    for (QWidget* w : {static_cast<QWidget*>(txtPac), static_cast<QWidget*>(txtMedId), static_cast<QWidget*>(cmbtipodoc),
                       static_cast<QWidget*>(txtcodcli), static_cast<QWidget*>(txtTipo)})
        w->setEnabled(true);
    cmbtipodoca->setEnabled(false);
    txtNroFactA->setEnabled(false);
    txtNrofact->setText(kNuevoDoc);
    txtNrofact->setEnabled(false);
    lblStatus->clear();
    txtDolar->setText(formatear_numero(porcentaje_iva_vigente(QStringLiteral("$"), hoy()), empresa().formato_numero));
    fecha_declaracion_ = QVariant();
    descuento_cliente_ = 0;
    const QString clave = documento_mov_ == QLatin1String("FI")   ? QStringLiteral("NroF")
                          : documento_mov_ == QLatin1String("NE") ? QStringLiteral("NroN")
                                                                  : QStringLiteral("NroP");
    serie_guardada_ = a_texto(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), clave));
    const bool con_serie = !serie_guardada_.isEmpty() && !es_numerico(serie_guardada_);
    // Without a remembered series no type is chosen (the clearing left the list without one).
    if (con_serie) {
        cmbtipodoc->setCurrentText(serie_guardada_.left(10).trimmed());
        cmbtipodoca->setCurrentText(serie_guardada_.left(10).trimmed());
    }
    // (the type's numbering, lines and withholdings follow when the user leaves the type's box)
    if (con_serie)
        cmbtipodoc->setFocus();
    cargar_igtf_documento(QString(), 0, QString(), QString());
    if (modo_cajas_)
        cmbInicial->setCurrentIndex(0);
    if (empresa().empresa_consulta != 0) {
        DTPVence->setDate(DTPFecha->date());
        chkVence->setChecked(true);
    }
    if (empresa().empresa_pev != 0 && !en_prefactura_)
        precargar_productos_venta();
    recalcular_totales_venta();
}

void FrmVentas::precargar_productos_venta()
{
    std::vector<RenglonVenta> rs_lineas;
    const ContextoLinea c = contexto_linea();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, precio, tipoiva, multiplo FROM articulos WHERE venta = ? ORDER BY codigo"),
             {sesion().dialecto_verdadero});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonVenta r;
        r.codigo = rs.texto(QStringLiteral("codigo"));
        r.cod_aux = r.codigo;
        r.descripcion = rs.texto(QStringLiteral("descripcion"));
        r.cantidad = 1;
        r.precio = rs.doble(QStringLiteral("precio"));
        r.tipo_iva = rs.texto(QStringLiteral("tipoiva"));
        r.tipo_iva2 = r.tipo_iva;
        r.porc_iva = c.tasa(r.tipo_iva);
        r.multiplo = rs.doble(QStringLiteral("multiplo"));
        recalcular_renglon(r, c);
        rs_lineas.push_back(r);
    }
    if (!rs_lineas.empty())
        modelo_->fijar_renglones(std::move(rs_lineas));
}

void FrmVentas::cargar_prefactura()
{
    limpiar();
    inicializar_grid();
    alternar_botones_toolbar(Toolbar1, false);
    txtNrofact->setText(kNuevoDoc);
    en_prefactura_ = true;
    preparar_documento_nuevo();
    en_prefactura_ = false;
    Traspaso& t = traspaso();
    txtTipo->setText(t.documento_tipo_pago);
    txtcodcli->setText(t.documento_cliente);
    txtNomcli->setText(t.documento_dato4);
    txtDir->setText(t.documento_serie);
    documentos_cerrados_.clear();
    const ContextoLinea c = contexto_linea();
    std::vector<RenglonVenta> lineas;
    const auto& origen = t.renglones_documento;
    for (size_t i = 0; i < origen.size(); ++i) {
        const RenglonDocumento& d = origen[i];
        if (a_texto(d.articulo).isEmpty())
            continue;
        RenglonVenta r;
        r.codigo = a_texto(d.articulo);
        r.cod_aux = r.codigo;
        r.descripcion = a_texto(d.descripcion);
        r.almacen = d.almacen;
        r.almacen_desc = d.almacen.isNull() ? QString() : buscar_descripcion_almacen(a_entero(d.almacen));
        r.cantidad = d.cantidad;
        r.precio = d.precio;
        r.tipo_iva = a_texto(d.tipo_iva);
        r.tipo_iva2 = r.tipo_iva;
        r.porc_iva = d.porc_iva;
        r.dolar = d.precio_dolar;
        r.multiplo = d.multiplo;
        recalcular_renglon(r, c);
        lineas.push_back(r);
        const QStringList partes = d.articulo_principal.split(QLatin1Char(';'));
        documentos_cerrados_.emplace_back(partes.size() >= 2 ? partes[0] : QString(), partes.size() >= 2 ? partes[1] : QString());
    }
    if (!lineas.empty())
        modelo_->fijar_renglones(std::move(lineas));
    t.renglones_documento.assign(1, RenglonDocumento{});
    habilitar_edicion_documento(true);
}

}  // namespace morvel
