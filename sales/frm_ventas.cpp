#include "sales/frm_ventas.h"

#include "core/ui/caja_fecha.h"
#include "group/pedidos_corporativos.h"

#include "core/db/busqueda_texto.h"
#include "core/ui/clave_supervisor.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/existencias.h"
#include "core/negocio/igtf.h"
#include "core/negocio/nomina.h"
#include "core/negocio/precios.h"
#include "core/negocio/totales.h"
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
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/controles.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "inventory/inventario_documentos.h"
#include "masters/clientes.h"
#include "masters/busqueda_catalogo.h"
#include "sales/acciones_venta.h"
#include "sales/controles_documento_venta.h"
#include "sales/consulta_precio.h"
#include "sales/cargar_venta.h"
#include "sales/entrada_venta.h"
#include "sales/guardar_venta.h"
#include "sales/inventario_venta.h"
#include "sales/modelo_renglones_venta.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include <cmath>
#include <tuple>

namespace morvel {

using namespace controles_venta;

namespace {

// A line's expiry as the dialogs hand it over ("dd/MM/yyyy"), and back.
QString texto_vencimiento(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime ? a_fecha(v).toString(QStringLiteral("dd/MM/yyyy"))
                                                                              : a_texto(v);
}

QVariant vencimiento_de_texto(const QString& texto) { return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto); }

const QString kNuevoDoc = QStringLiteral("(Nuevo)");
const QString kMenuVentas = QStringLiteral("04.004");
const QString kTitulo = QStringLiteral("Ventas");

// True while a cell's editor hands its value over to the lines (the form then must not move
// the current cell: that would close the editor under the view's feet).
bool editor_confirmando = false;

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

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* editor = qobject_cast<QWidget*>(objeto);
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


int id_combo(const QComboBox* c)
{
    if (!c || c->currentIndex() < 0)
        return -1;
    const QVariant d = c->currentData();
    return d.isValid() ? d.toInt() : -1;
}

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
            if (k == QLatin1String("mn_esp")) {
                modificacionEspecial();
                return;
            }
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

void FrmVentas::construir_encabezado(QWidget* padre)
{
    Frame1 = new QGroupBox(QStringLiteral("Encabezado"), padre);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    cmbtipodoc = lista(Frame1, "cmbtipodoc");
    cmbtipodoc->setEditable(true);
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
    txtOC = caja(Frame1, "txtOC");
    cmbInicial = lista(Frame1, "cmbInicial");
    txtCtto = caja(Frame1, "txtCtto");
    cmbtipodoca = lista(Frame1, "cmbtipodoca");
    cmbtipodoca->setEditable(true);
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
    fila({{Label7, 1}, {txtPac, 1}, {txtdesPac, 1}, {Label18, 1}, {txtMedId, 1}, {txtMedDes, 2}});
    fila({{Label5, 1}, {txtInformacion, 6}});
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
}

void FrmVentas::construir_totales(QWidget* padre)
{
    auto* w = new QWidget(padre);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    txtSubtotalI = caja(w, "txtSubtotalI", true);
    txtpdcto = caja(w, "txtpdcto");
    txtDescuento = caja(w, "txtDescuento", true);
    txtExcenta = caja(w, "txtExcenta", true);
    txtSubtotal = caja(w, "txtSubtotal", true);
    txtIva = caja(w, "txtIva", true);
    txtTotal = caja(w, "txtTotal", true);
    txtTotalIgtf = caja(w, "txtTotalIgtf", true);
    CmdIgtf = boton_simple(w, "CmdIgtf", QStringLiteral("Total General + IGTF"),
                           QStringLiteral("Asigna el valor IGTF a la factura saleccionada"));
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
    GridVentas->setModel(modelo_);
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
    connect(modelo_, &ModeloRenglonesVenta::celda_editada, this, [this](int columna, int fila) {
        if (columna == col_venta::Codigo) {
            buscar_articulo_renglon(fila, modelo_->renglon(fila).codigo);
            return;
        }
        GridVentas_Coltotal(columna, fila);
    });
    connect(cmbtipodoc, &QComboBox::currentTextChanged, this, [this] { tipo_elegido(); });
    connect(txtNrofact, &QLineEdit::editingFinished, this, [this] { numero_escrito(); });
    connect(txtcodcli, &QLineEdit::editingFinished, this, [this] { buscar_cliente(); });
    connect(txtpdcto, &QLineEdit::editingFinished, this, [this] { aplicar_porcentaje_descuento(); });
    connect(DTPFecha, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        tasas_->fijar_fecha(d);
        recalcular_totales_venta();
    });
    connect(cmbModalidad, &QComboBox::currentIndexChanged, this, [this] { recalcular_totales_venta(); });
    connect(cmbIVA, &QComboBox::currentIndexChanged, this, [this] { cambiar_retencion(0); });
    connect(cmbISLR, &QComboBox::currentIndexChanged, this, [this] { cambiar_retencion(1); });
    connect(cmbISLR2, &QComboBox::currentIndexChanged, this, [this] { cambiar_retencion(2); });
    connect(txtporcIVA, &QLineEdit::editingFinished, this, [this] {
        txtporcIVA->setText(QString::number(a_numero(txtporcIVA->text())).replace(QLatin1Char('.'), QLatin1Char(',')));
    });
    connect(txtporcISLR, &QLineEdit::editingFinished, this, [this] {
        txtporcISLR->setText(QString::number(a_numero(txtporcISLR->text())).replace(QLatin1Char('.'), QLatin1Char(',')));
    });
    // The concept buttons: the withholding concepts (ISLR or IVA), then the row's lists again.
    const std::tuple<QPushButton*, QComboBox*, QComboBox*, int> conceptos[] = {
        {cmdIVA, cmbIVA, cmbIVAID, 0}, {cmdISLR, cmbISLR, cmbISLRID, 1}, {cmdISLR2, cmbISLR2, cmbISLRID2, 1}};
    for (const auto& [boton_concepto, nombres, ids, tipo] : conceptos) {
        connect(boton_concepto, &QPushButton::clicked, this, [nombres = nombres, ids = ids, tipo = tipo] {
            contexto_menu().permiso_retenciones = tipo == 1 ? -1 : 0;
            if (!mostrar_formulario_por_nombre(QStringLiteral("FrmRetenciones")))
                return;
            try {
                cargar_conceptos_retencion(nombres, ids, tipo);
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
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
    connect(cmbInicial, &QComboBox::activated, this, [this] {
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
    connect(GridVentas->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (i.column() + 1 == col_venta::Descripcion)
            Barra->showMessage(QStringLiteral("Especifique la descripción del producto"));
    });
    txtcodcli->installEventFilter(this);
    txtPac->installEventFilter(this);
    txtMedId->installEventFilter(this);
    txtDir->installEventFilter(this);
    txtDescuento->installEventFilter(this);
    txtComentarios->installEventFilter(this);
    connect(txtPac, &QLineEdit::editingFinished, this, [this] { buscar_paciente(); });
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
    cargarTipoDocumento(documento_mov_);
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
        mostrar_advertencia(QString(), e.mensaje());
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
    d.modo_cajas = modo_cajas_;
    d.precios_exactos = empresa().empresa_lista != 0;  // "Precios exactos" follows the company setting
    d.precio_clasificacion = empresa().empresa_pre_cla != 0;
    d.precios_bloqueados = precios_bloqueados_;
    d.decimales = int(empresa().empresa_decimales);
    if (empresa().empresa_pev != 0 || empresa().empresa_pev2 != 0)
        d.decimales_numeros = d.decimales;
    modelo_->fijar_diseno(d);
    modelo_->reiniciar();
    renglones_eliminados_.clear();
    if (modelo_->lista_columna(col_venta::Almacen).isEmpty())
        cargar_listas_grilla();
    for (int c = 1; c <= col_venta::Cantidad_columnas; ++c) {
        const double ancho = ancho_columna_venta(c, d);
        GridVentas->setColumnHidden(c - 1, ancho == 0);
        if (ancho > 0)
            GridVentas->setColumnWidth(c - 1, int(ancho * 8));
    }
    preparar_grilla_renglones(GridVentas);
    GridVentas->setCurrentIndex(modelo_->index(0, 0));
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
    recalcular_totales_venta();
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
    if (!serie_guardada_.isEmpty() && !es_numerico(serie_guardada_)) {
        cmbtipodoc->setCurrentText(serie_guardada_.left(10).trimmed());
        cmbtipodoca->setCurrentText(serie_guardada_.left(10).trimmed());
    } else if (cmbtipodoc->count() > 0) {
        cmbtipodoc->setCurrentIndex(0);
    }
    tipo_elegido();
    cmbtipodoca->setCurrentText(cmbtipodoc->currentText());
    cargar_igtf_documento(QString(), 0, QString(), QString());
    if (modo_cajas_)
        cmbInicial->setCurrentIndex(0);
    if (empresa().empresa_consulta != 0) {
        DTPVence->setDate(DTPFecha->date());
        chkVence->setChecked(true);
    }
    if (empresa().empresa_pev != 0 && !traspaso().reporte_origen)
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
    preparar_documento_nuevo();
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

ContextoLinea FrmVentas::contexto_linea()
{
    ContextoLinea c;
    c.fecha = DTPFecha->date();
    tasas_->fijar_fecha(c.fecha);
    c.cliente_tipo = txtTipo->text();
    c.cliente_codigo = txtcodcli->text();
    c.modo_cajas = modo_cajas_;
    c.lista_precio = modo_cajas_ ? cmbInicial->currentIndex() + 1 : 1;
    c.valida_inventario = traspaso().valida_inventario != 0;
    c.permite_negativo = leer_opcion_empresa(QStringLiteral("negativo"));
    c.precios_exactos = empresa().empresa_lista != 0;
    c.decimales = int(empresa().empresa_decimales);
    c.descuento_cliente = descuento_cliente_;
    c.centro_costo_en_ventas = empresa().empresa_unidad != 0;
    c.tasas = tasas_.get();
    return c;
}

void FrmVentas::buscar_articulo_renglon(int fila, const QString& texto_escrito)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    RenglonVenta& actual = modelo_->renglon(fila);
    const QString texto = texto_escrito.trimmed();
    const QString anterior = actual.cod_aux;
    const QString descripcion_anterior = actual.descripcion.trimmed();
    if (texto.isEmpty()) {
        actual.descripcion.clear();
        modelo_->renglon_cambiado(fila);
        return;
    }
    // Entering an unchanged code again changes nothing.
    if (texto == anterior && !descripcion_anterior.isEmpty())
        return;
    try {
        Traspaso& t = traspaso();
        const ContextoLinea c = contexto_linea();
        QString codigo = identificar_articulo(texto, actual.id_renglon != 0);
        int almacen = 0;
        bool buscar = codigo.isEmpty();
        if (!buscar && contar_almacenes_con_movimientos(codigo) > 0) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT cod_alm FROM articulos WHERE codigo = ?"), {codigo});
            buscar = !rs.eof() && rs.entero(QStringLiteral("cod_alm")) == 0;
        }
        bool elegido = false;
        if (buscar) {
            t.busqueda_texto = texto;
            t.busqueda_codigo.clear();
            t.almacen_actual = 0;
            // The search starts from the line's lot and expiry and may choose others.
            t.lote_renglon = actual.lote;
            t.vencimiento_renglon = texto_vencimiento(actual.vencimiento);
            if (codigo.isEmpty()) {
                RenglonVenta vacio;
                vacio.id_renglon = actual.id_renglon;
                modelo_->fijar_renglon(fila, vacio);
            }
            if (QWidget* f = formulario(QStringLiteral("frmbArt")))
                mostrar_formulario_modal(f);
            if (!t.busqueda_codigo.isEmpty()) {
                codigo = t.busqueda_codigo;
                almacen = t.almacen_actual;
                elegido = true;
            } else if (codigo.isEmpty()) {
                recalcular_totales_venta();
                return;
            }
        }
        if (productos_adicionales(codigo)) {
            recalcular_totales_venta();
            return;
        }
        RenglonVenta r = modelo_->renglon(fila);
        if (elegido) {
            // the lot and expiry the search chose (or the line's own, which it started from)
            r.lote = t.lote_renglon;
            r.vencimiento = vencimiento_de_texto(t.vencimiento_renglon);
        }
        if (!cargar_articulo_renglon(codigo, almacen, r, c))
            return;
        modelo_->fijar_renglon(fila, r);
        recalcular_totales_venta();
        ir_a_celda(fila, col_venta::Descripcion - 1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmVentas::productos_adicionales(const QString& codigo)
{
    if (codigo.isEmpty())
        return false;
    try {
        Recordset rs;
        rs.abrir(primera_fila(QStringLiteral("cod_art FROM sub_articulos WHERE cod_art = ?")), {codigo});
        if (rs.eof())
            return false;
        rs.cerrar();
        if (ui().pregunta(QString(), QStringLiteral("¿Existen articulos relacionados con el producto desea agregarlos?"), false, false) !=
            Respuesta::Si)
            return false;
        const ContextoLinea c = contexto_linea();
        rs.abrir(QStringLiteral("SELECT sub_articulos.cod_det, sub_articulos.cantidad, sub_articulos.precio, sub_articulos.cod_uni, "
                                "articulos.descripcion, articulos.tipoiva, articulos.cod_alm, articulos.cc_venta, articulos.cod_pre, "
                                "articulos.multiplo FROM sub_articulos INNER JOIN articulos ON articulos.codigo = sub_articulos.cod_det "
                                "WHERE sub_articulos.cod_art = ? ORDER BY sub_articulos.sa_id"),
                 {codigo});
        int fila = modelo_->rowCount() - 1;
        for (; !rs.eof(); rs.siguiente()) {
            RenglonVenta r;
            r.codigo = rs.texto(QStringLiteral("cod_det"));
            r.cod_aux = r.codigo;
            r.descripcion = rs.texto(QStringLiteral("descripcion"));
            r.almacen = rs.nulo(QStringLiteral("cod_alm")) ? QVariant() : QVariant(rs.entero(QStringLiteral("cod_alm")));
            r.almacen_desc = r.almacen.isNull() ? QString() : buscar_descripcion_almacen(a_entero(r.almacen));
            r.cantidad = rs.doble(QStringLiteral("cantidad"));
            r.precio = rs.doble(QStringLiteral("precio"));
            r.tipo_iva = rs.texto(QStringLiteral("tipoiva"));
            r.tipo_iva2 = r.tipo_iva;
            r.porc_iva = c.tasa(r.tipo_iva);
            r.cuenta_venta = rs.texto(QStringLiteral("cc_venta"));
            if (!c.centro_costo_en_ventas) {
                r.unidad = rs.campo(QStringLiteral("cod_uni"));
                if (!r.unidad.isNull() && a_entero(r.unidad) != 0)
                    r.unidad_desc = buscar_descripcion_por_id(a_entero(r.unidad), QStringLiteral("unidad"));
            }
            r.presentacion = rs.campo(QStringLiteral("cod_pre"));
            r.multiplo = rs.doble(QStringLiteral("multiplo"));
            r.ubicacion = traspaso().ubicacion_actual;
            recalcular_renglon(r, c);
            modelo_->fijar_renglon(fila, r);
            fila = modelo_->agregar_renglon();
        }
        modelo_->quitar_renglon(modelo_->rowCount() - 1);
        if (modelo_->rowCount() == 0)
            modelo_->agregar_renglon();
        ir_a_celda(modelo_->rowCount() - 1, 0);
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

void FrmVentas::ir_a_celda(int fila, int columna)
{
    // While a cell's editor hands its value over, moving now would close that editor under the
    // view's feet: the move waits for the editor to close.
    if (editor_confirmando) {
        QTimer::singleShot(0, this, [this, fila, columna] { GridVentas->setCurrentIndex(modelo_->index(fila, columna)); });
        return;
    }
    GridVentas->setCurrentIndex(modelo_->index(fila, columna));
}

void FrmVentas::GridVentas_Coltotal(int columna, int fila)
{
    if (en_paso_ || fila < 0 || fila >= modelo_->rowCount())
        return;
    en_paso_ = true;
    Barra->clearMessage();
    try {
        RenglonVenta& r = modelo_->renglon(fila);
        const bool excedida = paso_columna_renglon(columna, r, contexto_linea(), modelo_->cantidades_bloqueadas());
        modelo_->renglon_cambiado(fila);
        // a quantity above the stock leaves the cursor on the line's amount
        if (excedida)
            ir_a_celda(fila, col_venta::Subtotal - 1);
        recalcular_totales_venta();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    en_paso_ = false;
}

bool FrmVentas::agregar_renglon()
{
    const int ultima = modelo_->rowCount() - 1;
    if (ultima >= 0 && modelo_->renglon(ultima).sin_codigo())
        return false;
    if (maximo_lineas_ > 0 && modelo_->rowCount() + 1 > maximo_lineas_) {
        mostrar_advertencia(QStringLiteral("Llegó al máximo de items permitido"));
        return false;
    }
    if (maximo_lineas_ < 0)
        return false;
    const int n = modelo_->agregar_renglon();
    ir_a_celda(n, 0);
    return true;
}

void FrmVentas::eliminar_renglon(int fila)
{
    if (modelo_->rowCount() <= 1 || fila < 0 || fila >= modelo_->rowCount())
        return;
    const QString tipo = cmbtipodoc->currentText();
    QString numero = txtNrofact->text();
    traspaso().documento_tipo = tipo;
    traspaso().documento_numero = numero;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el registro ?"), false, false) != Respuesta::Si)
        return;
    try {
        if (tiene_asiento_contable_documento(tipo, numero, 1, QString(), false, QDate())) {
            mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
            return;
        }
        const QString clave = txtTipo->text() + QStringLiteral(" ") + txtcodcli->text();
        const QString aplica = cmbtipodoca->currentText();
        if (aplica != tipo && !es_tipo_doc_nota_credito(tipo) &&
            documento_ya_inventariado(aplica, txtNroFactA->text(), clave, true)) {
            mostrar_advertencia(QStringLiteral("El documento ") + aplica + QStringLiteral(" ") + txtNroFactA->text() +
                                QStringLiteral(" ya se encuentra registrado en inventario"));
            return;
        }
        if (documento_ya_inventariado(tipo, txtNrofact->text(), clave, true)) {
            mostrar_advertencia(QStringLiteral("El documento ") + tipo + QStringLiteral(" ") + txtNrofact->text() +
                                QStringLiteral(" ya se encuentra registrado en inventario"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // A stored line goes with the next save, not before.
    const int id = modelo_->renglon(fila).id_renglon;
    if (id > 0 && !es_nuevo())
        renglones_eliminados_.push_back(id);
    modelo_->quitar_renglon(fila);
    recalcular_totales_venta();
}

void FrmVentas::quitar_lineas_vacias()
{
    std::vector<RenglonVenta> r = modelo_->renglones();
    const size_t antes = r.size();
    std::vector<int> ids;
    for (const RenglonVenta& x : r)
        ids.push_back(x.id_renglon);
    morvel::quitar_lineas_vacias(r, empresa().empresa_pev != 0);
    if (r.size() == antes)
        return;
    // stored lines dropped here go with the save too
    for (int id : ids) {
        if (id <= 0)
            continue;
        bool queda = false;
        for (const RenglonVenta& x : r)
            queda = queda || x.id_renglon == id;
        if (!queda && !es_nuevo())
            renglones_eliminados_.push_back(id);
    }
    modelo_->fijar_renglones(std::move(r));
}

double FrmVentas::numero_caja(const QLineEdit* c) const { return a_numero(c->text()); }

void FrmVentas::poner_monto(QLineEdit* c, double v) { c->setText(formatear_numero(v, empresa().formato_numero)); }

void FrmVentas::recalcular_totales_venta()
{
    try {
        EntradaTotales e;
        const QString pct = txtpdcto->text().trimmed();
        e.porcentaje_descuento = es_numerico(pct) ? a_numero(pct) : 0;
        e.precios_exactos = empresa().empresa_lista != 0;
        e.decimales_empresa = int(empresa().empresa_decimales);
        const QString mascara = empresa().formato_numero;
        e.decimales_mascara = mascara.contains(QLatin1Char('.')) ? int(mascara.size() - mascara.indexOf(QLatin1Char('.')) - 1) : 0;
        e.modalidad = cmbModalidad->isVisible() || !cmbModalidad->isHidden() ? cmbModalidad->currentIndex() : 0;
        e.base_anterior_numerica = es_numerico(txtSubtotal->text());
        e.base_anterior = numero_caja(txtSubtotal);
        e.porcentaje_retencion_iva = numero_caja(txtporcIVA);
        e.igtf_adicional = sumar_igtf_adicional();
        tasas_->fijar_fecha(DTPFecha->date());
        const TotalesVenta t = calcular_totales_venta(modelo_->renglones(), e, *tasas_);
        poner_monto(txtSubtotalI, t.bruto);
        if (!es_numerico(pct))
            txtpdcto->setText(formatear_numero(0, mascara));
        else
            txtpdcto->setText(formatear_numero(a_numero(pct), mascara));
        poner_monto(txtDescuento, t.descuento);
        poner_monto(txtExcenta, t.exento);
        poner_monto(txtSubtotal, t.base);
        poner_monto(txtIva, t.iva);
        poner_monto(txtTotal, t.total);
        poner_monto(txtTotalIVA, t.retencion_iva);
        poner_monto(txtTotalIgtf, t.total_igtf);
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
    }
}

void FrmVentas::aplicar_porcentaje_descuento(bool tambien_guardado)
{
    if (!tambien_guardado && es_numerico(txtnrocontrol->text()) && !es_nuevo())
        return;
    const QString texto = txtpdcto->text().trimmed();
    if (!es_numerico(texto))
        return;
    const double pct = a_numero(texto);
    if (pct < 0) {
        mostrar_advertencia(QStringLiteral("El porcentaje de descuento no puede ser negativo"));
        txtpdcto->setText(formatear_numero(0, empresa().formato_numero));
    } else if (descuento_cliente_ > 0 && pct > descuento_cliente_) {
        mostrar_advertencia(QStringLiteral("El descuento seleccionado es mayor a la ficha del cliente"));
        txtpdcto->setText(formatear_numero(descuento_cliente_, empresa().formato_numero));
    }
    recalcular_totales_venta();
}

void FrmVentas::cambiar_retencion(int tipo)
{
    QComboBox* nombres = tipo == 0 ? cmbIVA : tipo == 1 ? cmbISLR : cmbISLR2;
    QComboBox* ids = tipo == 0 ? cmbIVAID : tipo == 1 ? cmbISLRID : cmbISLRID2;
    ids->setCurrentIndex(nombres->currentIndex());
    const int id = int(a_numero(ids->currentText()));
    try {
        const QString mascara = empresa().formato_numero;
        if (tipo == 0) {
            const double p = porcentaje_retencion(id, 0);
            txtporcIVA->setText(formatear_numero(p, mascara));
            txtTotalIVA->setText(formatear_numero(numero_caja(txtIva) * p / 100, mascara));
            return;
        }
        const double p = porcentaje_retencion(id, 1);
        const double sustraendo = sustraendo_concepto_retencion(id, 1);
        const double bruto = numero_caja(txtSubtotalI);
        if (tipo == 1) {
            txtporcISLR->setText(formatear_numero(p, mascara));
            const double m = redondear(bruto * p / 100 - sustraendo, 2);
            txtTotalISLR->setText(formatear_numero(m, mascara));
            txtIslrD1->setText(formatear_numero(m * p / 100, mascara));
        } else {
            txtporcISLR2->setText(QString::number(p).replace(QLatin1Char('.'), QLatin1Char(',')));
            const double m = bruto * p / 100 - sustraendo;
            txtTotalISLR2->setText(QString::number(m).replace(QLatin1Char('.'), QLatin1Char(',')));
            txtIslrD2->setText(formatear_numero(m * p / 100, mascara));
        }
    } catch (const ErrorBD&) {
    }
}

void FrmVentas::buscar_cliente()
{
    const QString codigo = txtcodcli->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        // The client is the pair (type, code): with the type letter given, that pair; without it,
        // the one client with the code, else the search dialog.
        QString tipo = txtTipo->text().trimmed().toUpper();
        if (tipo.isEmpty()) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT tipo FROM clientes WHERE codigo = ?"), {codigo}, true);
            if (rs.cantidad_filas() == 1) {
                tipo = rs.texto(QStringLiteral("tipo"));
            } else if (rs.cantidad_filas() > 1) {
                Traspaso& t = traspaso();
                t.busqueda_texto = codigo;
                t.busqueda_tipo = 2;
                t.busqueda_codigo.clear();
                t.busqueda_valor2.clear();
                if (QWidget* f = formulario(QStringLiteral("FrmBusAsi")))
                    mostrar_formulario_modal(f);
                if (t.busqueda_valor2.isEmpty())
                    return;
                tipo = t.busqueda_valor2;
                txtcodcli->setText(t.busqueda_codigo);
            }
        }
        const auto c = leer_cliente(tipo, txtcodcli->text().trimmed(), QString());
        if (!c)
            return;
        llenar_cliente(*c);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString FrmVentas::elegir_cliente(int tecla, int catalogo, const QString& texto, bool& unico)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    unico = false;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // The one client the text names (by code, name or part of them), else the search.
        if (!texto.isEmpty()) {
            const QString codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), texto, 0, 0);
            if (!codigo.isEmpty()) {
                unico = true;
                return codigo;
            }
        }
        return buscar_en_catalogo(catalogo, texto);
    }
    if (tecla == Qt::Key_F4) {
        buscar_en_catalogo(catalogo, texto);
    } else {
        contexto_menu().refrescar_al_volver = false;
        if (!mostrar_formulario_por_nombre(QStringLiteral("FrmCli")))
            return QString();
    }
    if (t.busqueda_valor2.isEmpty() || t.busqueda_codigo.isEmpty())
        return QString();
    return t.busqueda_codigo;
}

void FrmVentas::tecla_cliente(int tecla)
{
    const QString texto = txtcodcli->text().trimmed();
    try {
        bool unico = false;
        const QString codigo = elegir_cliente(tecla, 2, texto, unico);
        if (codigo.isEmpty())
            return;
        if (unico) {
            // The type letter of the one client the text named (its code may be shared by
            // clients of other types).
            QVariantList v{codigo};
            const QString contiene = condicion_like(
                {QStringLiteral("codigo"), QStringLiteral("razonsocial"), QStringLiteral("codcli")}, patron_contiene(texto), v);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT tipo FROM clientes WHERE codigo = ? AND inactivo = 0 AND ") + contiene, v, true);
            txtTipo->setText(rs.eof() ? QString() : rs.texto(QStringLiteral("tipo")));
        } else {
            txtTipo->setText(traspaso().busqueda_valor2);
        }
        txtcodcli->setText(codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    buscar_cliente();
    txtComentarios->setFocus();
}

void FrmVentas::tecla_paciente(int tecla)
{
    const QString texto = txtPac->text().trimmed();
    try {
        bool unico = false;
        const QString codigo = elegir_cliente(tecla, 24, texto, unico);
        if (codigo.isEmpty())
            return;
        txtPac->setText(codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    buscar_paciente();
    cmbVendedor->setFocus();
}

void FrmVentas::buscar_paciente()
{
    QString texto = txtPac->text().trimmed();
    if (texto.isEmpty())
        return;
    // A patient already shown as "letter code" is looked up by its code.
    if (texto.size() > 2 && texto.at(1) == QLatin1Char(' '))
        texto = texto.mid(2).trimmed();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial, cod_med FROM clientes WHERE codigo = ?"), {texto}, true);
        if (rs.eof())
            return;
        txtPac->setText(rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")));
        txtdesPac->setText(rs.texto(QStringLiteral("razonsocial")));
        const QVariant medico = rs.campo(QStringLiteral("cod_med"));
        if (!medico.isNull()) {
            txtMedId->setText(a_texto(medico));
            txtMedDes->setText(buscar_descripcion_por_id(a_entero(medico), QStringLiteral("medico")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::tecla_medico()
{
    try {
        const QString codigo = buscar_en_catalogo(23, txtMedId->text().trimmed());
        if (codigo.isEmpty())
            return;
        txtMedId->setText(codigo);
        txtMedDes->setText(buscar_descripcion_por_id(a_entero(codigo), QStringLiteral("medico")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::detalle_avanzado_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    Traspaso& t = traspaso();
    RenglonVenta& r = modelo_->renglon(fila);
    const bool clinica = empresa().empresa_medico != 0 && empresa().empresa_clinica != 0;
    if (clinica && !es_tipo_doc_fiscal(cmbtipodoc->currentText())) {
        // The surgery detail of a clinic's budget.
        t.documento_tipo = cmbtipodoc->currentText();
        t.documento_numero = txtNrofact->text();
        t.articulo_codigo = r.codigo;
        const QString principal = r.codigo;
        // A stored budget brings its stored surgery lines; a new one keeps those entered so far.
        const bool guardado = es_numerico(txtNrofact->text());
        if (guardado) {
            try {
                cargar_detalle_cirugia_documento();
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
                return;
            }
        }
        QWidget* detalle = formulario_registrado(QStringLiteral("FrmCirDet")) ? formulario(QStringLiteral("FrmCirDet")) : nullptr;
        if (!detalle) {
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Detalles de la Cirugia")));
            return;
        }
        detalle->setWindowTitle(QStringLiteral("Detalles de la Cirugia"));
        if (auto* paciente = detalle->findChild<QLabel*>(QStringLiteral("lblPaciente")))
            paciente->setText(txtdesPac->text() + QStringLiteral(" Presupuesto: ") +
                              (guardado ? txtNrofact->text() : QStringLiteral("POR DEFINIR")));
        mostrar_formulario_modal(detalle);
        // The line is priced at what its surgery detail adds up to.
        double suma = 0;
        for (size_t i = 0; i + 1 < t.renglones_documento.size(); ++i)
            if (t.renglones_documento[i].articulo_principal == principal)
                suma += t.renglones_documento[i].precio * t.renglones_documento[i].cantidad;
        if (suma > 0 && fila < modelo_->rowCount()) {
            RenglonVenta& l = modelo_->renglon(fila);
            l.precio = suma;
            recalcular_renglon(l, contexto_linea());
            modelo_->renglon_cambiado(fila);
            recalcular_totales_venta();
        }
        return;
    }
    t.articulo_codigo = r.codigo;
    t.lote_renglon = r.lote;
    t.vencimiento_renglon = texto_vencimiento(r.vencimiento);
    t.recordatorio_renglon = r.alerta;
    t.requisicion_renglon = r.requisicion;
    t.comision_trabajador = r.prestador;
    t.comision_porcentaje = r.comision;
    t.comision_descontar = r.descontar;
    t.dolar_referencia_renglon = QString::number(r.dolar, 'g', 15);
    t.cuenta_renglon = r.cuenta_venta;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado")))
        return;
    RenglonVenta& l = modelo_->renglon(fila);  // the dialog may have run events: read the row again
    l.lote = t.lote_renglon;
    l.vencimiento = vencimiento_de_texto(t.vencimiento_renglon);
    l.alerta = t.recordatorio_renglon;
    l.requisicion = t.requisicion_renglon;
    l.prestador = a_entero(t.comision_trabajador);
    l.comision = a_doble(t.comision_porcentaje);
    l.descontar = a_doble(t.comision_descontar);
    l.dolar = a_numero(t.dolar_referencia_renglon);
    try {
        if (l.id_renglon == 0 && !l.sin_codigo()) {
            // A line not stored yet takes the price of its lot and warehouse.
            const ContextoLinea c = contexto_linea();
            l.precio = precio_venta_articulo_lista(l.codigo, a_entero(l.almacen), l.lote, a_texto(l.vencimiento), c.fecha,
                                                   modo_cajas_ ? cmbInicial->currentIndex() + 1 : 1, c.cliente_tipo,
                                                   c.cliente_codigo);
            recalcular_renglon(l, c);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    modelo_->renglon_cambiado(fila);
    recalcular_totales_venta();
}

void FrmVentas::presentacion_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount() || !Frame2->isEnabled())
        return;
    Traspaso& t = traspaso();
    const RenglonVenta& r = modelo_->renglon(fila);
    t.articulo_codigo = r.codigo;
    t.presentacion_renglon = r.presentacion;
    t.cantidad_presentacion_renglon = r.cajas;
    t.requisicion_renglon = r.requisicion;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmPresen"), QStringLiteral("Presentación")))
        return;
    RenglonVenta& l = modelo_->renglon(fila);
    l.presentacion = t.presentacion_renglon;
    l.cajas = t.cantidad_presentacion_renglon;
    l.requisicion = t.requisicion_renglon;
    modelo_->renglon_cambiado(fila);
}

void FrmVentas::pago_directo()
{
    Traspaso& t = traspaso();
    t.documento_total = 0;
    t.documento_tipo = cmbtipodoc->currentText();
    t.documento_numero = txtNrofact->text();
    if (!es_numerico(txtNrofact->text()))
        return;
    t.documento_total = numero_caja(txtTotal);
    t.documento_tipo_pago = txtTipo->text();
    t.documento_cliente = txtcodcli->text();
    t.documento_cliente_nombre = txtNomcli->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmAbonarCajaV2"));
}

void FrmVentas::ver_factura_corporativa()
{
    traspaso().documento_tipo = cmbtipodoc->currentText();
    traspaso().documento_numero = txtNrofact->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmFacturaCorporativo"));
}

void FrmVentas::llenar_cliente(const QVariantMap& c)
{
    auto v = [&](const char* k) { return c.value(QString::fromLatin1(k)); };
    descuento_cliente_ = a_doble(v("descuento"));
    txtTipo->setText(a_texto(v("tipo")));
    txtcodcli->setText(a_texto(v("codigo")));
    txtNomcli->setText(a_texto(v("razonsocial")));
    txtDir->setText(a_texto(v("direccion")));
    txtInformacion->setText(a_texto(v("observacion")));
    info_adicional.direnvio = a_texto(v("dircobro"));
    const int credito = a_entero(v("credito"));
    if (credito > 0) {
        DTPVence->setDate(DTPFecha->date().addDays(credito));
        chkVence->setChecked(true);
    }
    if (!v("tipo_pro").isNull() && !modo_cajas_) {
        const int p = a_entero(v("tipo_pro"));
        if (p >= 0 && p < cmbInicial->count())
            cmbInicial->setCurrentIndex(p);
    }
    if (es_tipo_doc_fiscal(cmbtipodoc->currentText()) && !v("id_iva").isNull()) {
        const int k = cmbIVAID->findText(a_texto(v("id_iva")));
        if (k >= 0)
            cmbIVA->setCurrentIndex(k);
    }
    if (modo_cajas_) {
        cmbInicial->setCurrentIndex(a_entero(v("sel_precio")) - 1);
        cmbInicial->setEnabled(false);
    } else {
        cmbInicial->setEnabled(true);
    }
    if (!v("id_trab").isNull() && (cmbVendedor->currentIndex() < 0 || es_nuevo())) {
        const int k = cmbVendedor->findData(a_entero(v("id_trab")));
        if (k >= 0)
            cmbVendedor->setCurrentIndex(k);
    }
    cambiar_retencion(0);
    recalcular_totales_venta();
}

void FrmVentas::aplicar_modalidad_decreto(double base)
{
    const ContextoLinea c = contexto_linea();
    for (int i = 0; i < modelo_->rowCount(); ++i) {
        RenglonVenta& r = modelo_->renglon(i);
        const QString letra = r.tipo_iva2.isEmpty() ? r.tipo_iva : r.tipo_iva2;
        r.porc_iva = tasa_con_decreto(letra, c.tasa(letra), cmbModalidad->currentIndex(), base, true);
        recalcular_renglon(r, c);
        modelo_->renglon_cambiado(i);
    }
    recalcular_totales_venta();
}

QString FrmVentas::validar_costo()
{
    QString lista;
    for (const RenglonVenta& r : modelo_->renglones()) {
        if (r.sin_codigo())
            continue;
        traspaso().articulo_codigo = r.codigo;
        double costo = ultimo_precio_compra(r.codigo);
        if (costo == 0)
            costo = costo_promedio_anterior(r.codigo, DTPFecha->date(), r.cantidad, r.precio, 0, false, 0);
        if (r.precio < costo)
            lista += r.descripcion + QStringLiteral(" (") + formatear_numero(costo, empresa().formato_numero) + QStringLiteral(")\n");
    }
    if (!lista.isEmpty())
        mostrar_advertencia(QStringLiteral("Los siguientes productos están por debajo del último costo:\n") + lista +
                            QStringLiteral("Por favor verifique"));
    return lista;
}

void FrmVentas::guardar_desde_toolbar()
{
    if (!boton(QStringLiteral("Guardar"))->isEnabled())
        return;
    try {
        if (!cmbModalidad->isHidden()) {
            if (cmbModalidad->currentIndex() == 0) {
                mostrar_advertencia(QStringLiteral("Debe seleccionar una modalidad por el ") + lblMod->text());
                return;
            }
            if (cmbModalidad->currentIndex() >= 1 && numero_caja(txtSubtotal) != 0)
                aplicar_modalidad_decreto(numero_caja(txtSubtotal));
        }
        if (es_tipo_doc_fiscal(cmbtipodoc->currentText()) && leer_opcion_empresa(QStringLiteral("vcosto")) && !validar_costo().isEmpty())
            return;
        quitar_lineas_vacias();
        if (modelo_->rowCount() == 0) {
            mostrar_advertencia(QStringLiteral("No hay información que registrar"));
            inicializar_grid();
            return;
        }
        if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma guardar el Documento?"), false, false) != Respuesta::Si)
            return;
        guardar_documento_venta(false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::modificacionEspecial()
{
    if (!leer_opcion_empresa(QStringLiteral("abono"))) {
        mostrar_advertencia(QStringLiteral("Opción no permitida, no puede realizar la operación"));
        return;
    }
    guardar_documento_venta(true);
}

DocumentoVenta FrmVentas::documento() const
{
    DocumentoVenta d;
    EncabezadoVenta& e = d.encabezado;
    e.tipo_doc = cmbtipodoc->currentText().trimmed();
    e.numero = es_numerico(txtNrofact->text()) ? txtNrofact->text().trimmed().toInt() : 0;
    e.tipo = txtTipo->text().trimmed();
    e.codcli = txtcodcli->text().trimmed();
    e.numcontrol = int(std::lround(a_numero(txtnrocontrol->text())));
    e.fecha_emision = DTPFecha->date();
    e.subtotal = numero_caja(txtSubtotal);
    e.total = numero_caja(txtTotal);
    e.tiva = numero_caja(txtIva);
    e.texcenta = numero_caja(txtExcenta);
    e.descuento = numero_caja(txtDescuento);
    e.direccion = txtDir->text();
    e.fecha_vence = chkVence->isChecked() ? DTPVence->date() : QDate();
    e.comentarios = txtComentarios->currentText();
    e.contado = chkPago->isChecked();
    e.tipo_doca = cmbtipodoca->currentText().trimmed();
    e.numeroa = txtNroFactA->text().trimmed().toInt();
    e.ret_iva = int(std::lround(a_numero(cmbIVAID->currentText())));
    e.ret_islr = int(std::lround(a_numero(cmbISLRID->currentText())));
    e.ret_islr2 = int(std::lround(a_numero(cmbISLRID2->currentText())));
    e.porc_ret_iva = numero_caja(txtporcIVA);
    e.porc_ret_islr = numero_caja(txtporcISLR);
    e.porc_ret_islr2 = numero_caja(txtporcISLR2);
    e.fecha_islr = DTPFechaISLR->date();
    e.fecha_iva = DTPFechaIVA->date();
    e.fecha_islr2 = DTPFechaISLR2->date();
    auto nulo_vacio = [](const QLineEdit* c) { return c->text().isEmpty() ? QVariant() : QVariant(c->text()); };
    e.nro_comp_islr = nulo_vacio(txtNroComp);
    e.nro_comp_iva = nulo_vacio(txtNroCompI);
    e.nro_comp_islr2 = nulo_vacio(txtNroComp2);
    e.total_islr = es_numerico(txtTotalISLR->text()) ? numero_caja(txtTotalISLR) : 0;
    e.total_islr2 = es_numerico(txtTotalISLR2->text()) ? numero_caja(txtTotalISLR2) : 0;
    e.fecha_dec_iva = fecha_declaracion_;
    const int persona = id_combo(cmbInstalador);
    if (traspaso().empresa_flag_servicio != 0)
        e.cobrador = persona;
    else
        e.instalador = persona;
    e.vendedor = id_combo(cmbVendedor);
    e.porc_dcto = es_numerico(txtpdcto->text()) ? numero_caja(txtpdcto) : 0;
    e.inicial = std::max(0, cmbInicial->currentIndex());
    e.sel_precio = modo_cajas_ ? cmbInicial->currentIndex() + 1 : 1;
    e.medico = es_numerico(txtMedId->text()) ? txtMedId->text().trimmed().toInt() : 0;
    e.paciente = txtPac->text().trimmed().isEmpty() ? QVariant() : QVariant(txtPac->text());
    e.nro_orden = txtOC->text();
    e.condicion = info_adicional.condicion;
    e.entrega = info_adicional.entrega;
    e.vigencia = info_adicional.vigencia;
    e.dirigido = info_adicional.dirigido;
    e.direnvio = info_adicional.direnvio;
    e.consignacion = info_adicional.consignacion;
    e.codven = info_adicional.codven;
    e.dolar = es_numerico(txtDolar->text()) ? numero_caja(txtDolar) : 0;
    e.factor = es_numerico(txtFactor->text()) ? numero_caja(txtFactor) : 0;
    e.var_iva = std::max(0, cmbModalidad->currentIndex());
    e.precinto = txtPrecinto->text();
    e.cho_id = cmbChofer->currentIndex() > 0 ? cmbChofer->currentData().toInt() : 0;
    e.cod_obra = CmbObras->currentIndex() > 0 ? a_entero(valor_oculto_combo(CmbObras->currentText())) : 0;
    e.status = lblStatus->text();
    d.renglones = modelo_->renglones();
    return d;
}

bool FrmVentas::guardar_documento_venta(bool modificacion_especial)
{
    menu_codigo_actual() = kMenuVentas;
    DocumentoVenta doc = documento();
    OpcionesGuardarVenta op;
    op.nuevo = es_nuevo();
    op.modificacion_especial = modificacion_especial;
    op.abono = leer_opcion_empresa(QStringLiteral("abono"));
    op.titulo_formulario = windowTitle();
    op.documento_mov = documento_mov_;
    op.nombre_cliente = txtNomcli->text();
    op.renglones_eliminados = renglones_eliminados_;
    op.documentos_cerrados = documentos_cerrados_;
    op.renglones_cirugia = traspaso().renglones_documento;
    ContextoValidacionVenta c;
    c.status = lblStatus->text();
    c.vendedor_elegido = cmbVendedor->currentIndex() >= 0;
    c.vendedor_obligatorio = vendedor_obligatorio_;
    c.abono_especial = abono_especial_;
    c.total_igtf = numero_caja(txtTotalIgtf);
    c.porcentaje_iva_general = porcentaje_iva_general_;
    c.modalidad = cmbModalidad->isHidden() ? 0 : cmbModalidad->currentIndex();
    c.base_mostrada = numero_caja(txtSubtotal);
    c.fecha_vence_vacia = !chkVence->isChecked();
    c.numero_texto = txtNrofact->text();
    c.nro_control_texto = txtnrocontrol->text();
    c.numero_aplica_texto = txtNroFactA->text();
    c.formulario = this;
    try {
        if (!validar_documento_venta(doc, c, op))
            return false;
        // The boxes that feed numbers show what the save stores of them, whether it ends stored
        // or fails.
        for (QLineEdit* caja : {txtTotalISLR, txtTotalISLR2, txtDolar, txtFactor})
            if (!es_numerico(caja->text()))
                caja->setText(QStringLiteral("0"));
        if (op.nuevo && txtNroFactA->text().trimmed().isEmpty())
            cmbtipodoca->setCurrentText(cmbtipodoc->currentText());
        const ResultadoGuardarVenta res = morvel::guardar_documento_venta(doc, op);
        if (!res.guardado) {
            if (op.nuevo && doc.encabezado.numcontrol > 0)
                txtnrocontrol->setText(QString::number(doc.encabezado.numcontrol));
            return false;
        }
        renglones_eliminados_.clear();
        documentos_cerrados_.clear();
        traspaso().renglones_documento.assign(1, RenglonDocumento{});
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        alternar_botones_toolbar(Toolbar1, true);
        if (op.nuevo) {
            txtNrofact->setText(QString::number(res.numero));
            txtnrocontrol->setText(QString::number(res.numcontrol));
            if (txtNroFactA->text().trimmed().isEmpty())
                txtNroFactA->setText(QString::number(res.numero));
        }
        despues_de_guardar(doc, modificacion_especial);
        return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

void FrmVentas::despues_de_guardar(const DocumentoVenta& doc, bool especial)
{
    const EncabezadoVenta& e = doc.encabezado;
    Traspaso& t = traspaso();
    t.documento_tipo = e.tipo_doc;
    t.documento_numero = QString::number(e.numero);
    try {
        if (acciones_ventas().imprimir &&
            ui().pregunta(sesion().titulo_decision,
                          QStringLiteral("¿Desea Imprimir el Documento ") + e.tipo_doc + QStringLiteral(" ") + QString::number(e.numero) +
                              QStringLiteral("?"),
                          false, false) == Respuesta::Si)
            acciones_ventas().imprimir(*this);
        t.documento_tipo_pago = e.tipo;
        t.documento_cliente = e.codcli;
        if (e.tipo_doc == QLatin1String("CD")) {
            const auto it = acciones_ventas().avanzado.find(QStringLiteral("mn_egr"));
            if (it != acciones_ventas().avanzado.end())
                it->second(*this);
        }
        if (permite_pago_tipo_doc(e.tipo_doc) != 0 && formulario_registrado(QStringLiteral("FrmPagos"))) {
            const double pendiente = calcular_deuda_venta_actual() + sumar_notas_credito_venta(e.tipo_doc, e.numero) +
                                     sumar_notas_debito_venta(e.tipo_doc, e.numero) -
                                     total_cobrado_documento(e.tipo_doc, e.numero, QDate());
            if (pendiente > 0 &&
                ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea agregarle pago al documento?"), false, false) == Respuesta::Si)
                abrir_pagos(pendiente);
        }
        if (!especial) {
            DocumentoInventarioVenta d;
            d.tipo_doc = e.tipo_doc;
            d.numero = QString::number(e.numero);
            d.tipo_doca = e.tipo_doca;
            d.numeroa = QString::number(e.numeroa);
            d.cliente_tipo = e.tipo;
            d.cliente_codigo = e.codcli;
            d.fecha = e.fecha_emision;
            d.instalador = e.instalador >= 0 ? e.instalador : e.cobrador;
            d.chofer = cmbChofer->currentIndex() > 0 ? cmbChofer->currentText() : QString();
            d.dirigido = info_adicional.dirigido;
            d.titulo_formulario = windowTitle();
            ofrecer_inventario_tras_guardar(d);
        }
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
        return;
    }
    habilitar_edicion_documento(false);
    inicializar_grid();
    limpiar();
    recalcular_totales_venta();
}

bool FrmVentas::abrir_pagos(double saldo)
{
    Traspaso& t = traspaso();
    t.valida_abono = chkVence->isChecked() && DTPVence->date() == DTPFecha->date();
    t.fecha_reporte = DTPFecha->date();
    QWidget* f = formulario_registrado(QStringLiteral("FrmPagos")) ? formulario(QStringLiteral("FrmPagos")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Pagos")));
        return false;
    }
    const QString texto_saldo = formatear_numero(saldo, empresa().formato_numero);
    const std::pair<const char*, QString> cajas[] = {
        {"txtBeneficiario", txtNomcli->text()}, {"txtSaldo", texto_saldo}, {"txtMonto", texto_saldo}};
    for (const auto& [nombre, texto] : cajas)
        if (auto* c = f->findChild<QLineEdit*>(QString::fromLatin1(nombre)))
            c->setText(texto);
    QApplication::processEvents();
    mostrar_formulario_modal(f);
    return true;
}

void FrmVentas::registrar_pago()
{
    Traspaso& t = traspaso();
    const QString tipo = cmbtipodoc->currentText();
    t.documento_tipo_pago = txtTipo->text();
    t.documento_cliente = txtcodcli->text();
    t.documento_tipo = tipo;
    if (permite_pago_tipo_doc(tipo) == 0)
        return;
    t.documento_numero = txtNrofact->text();
    const int numero = es_numerico(txtNrofact->text()) ? a_entero(txtNrofact->text().trimmed()) : 0;
    const double pendiente = calcular_deuda_venta_actual() + sumar_notas_credito_venta(tipo, numero) +
                             sumar_notas_debito_venta(tipo, numero) - total_cobrado_documento(tipo, numero, QDate());
    const bool abono = leer_opcion_empresa(QStringLiteral("abono"));
    if (!(pendiente > 0)) {
        // Nothing owed: the client's receivables.
        mostrar_formulario_por_nombre(abono ? QStringLiteral("FrmCxcAbono") : QStringLiteral("FrmCxC"));
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea agregarle pago al documento?"), false, false) != Respuesta::Si)
        return;
    if (abono) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmCxcAbono"));
        return;
    }
    if (abrir_pagos(pendiente)) {
        cargar_documento_venta(tipo, QString::number(numero));
        recalcular_totales_venta();
    }
}

void FrmVentas::llenar_encabezado(const EncabezadoVenta& e)
{
    const QString mascara = empresa().formato_numero;
    fecha_declaracion_ = e.fecha_dec_iva;
    txtTipo->setText(e.tipo);
    txtcodcli->setText(e.codcli);
    txtNomcli->setText(e.razonsocial);
    txtDir->setText(e.direccion);
    txtComentarios->setEditText(e.comentarios);
    if (e.fecha_emision.isValid())
        DTPFecha->setDate(e.fecha_emision);
    if (e.fecha_vence.isValid()) {
        DTPVence->setDate(e.fecha_vence);
        chkVence->setChecked(true);
    }
    txtDescuento->setText(formatear_numero(e.descuento, mascara));
    txtnrocontrol->setText(QString::number(e.numcontrol));
    lblStatus->setText(e.status);
    txtSubtotal->setText(formatear_numero(e.subtotal, mascara));
    txtExcenta->setText(formatear_numero(e.texcenta, mascara));
    txtpdcto->setText(QString::number(redondear(e.porc_dcto, 2)).replace(QLatin1Char('.'), QLatin1Char(',')));
    txtIva->setText(formatear_numero(e.tiva, mascara));
    txtTotal->setText(formatear_numero(e.total, mascara));
    cmbtipodoca->setCurrentText(e.tipo_doca);
    txtNroFactA->setText(QString::number(e.numeroa));
    auto por_id = [](QComboBox* ids, QComboBox* nombres, int id) {
        const int k = ids->findText(QString::number(id));
        if (k >= 0)
            nombres->setCurrentIndex(k);
    };
    por_id(cmbISLRID, cmbISLR, e.ret_islr);
    por_id(cmbISLRID2, cmbISLR2, e.ret_islr2);
    por_id(cmbIVAID, cmbIVA, e.ret_iva);
    if (e.inicial >= 0 && e.inicial < cmbInicial->count())
        cmbInicial->setCurrentIndex(e.inicial);
    cmbVendedor->setCurrentIndex(cmbVendedor->findData(e.vendedor));
    txtOC->setText(e.nro_orden);
    info_adicional.condicion = e.condicion;
    info_adicional.entrega = e.entrega;
    info_adicional.vigencia = e.vigencia;
    info_adicional.dirigido = e.dirigido;
    info_adicional.direnvio = e.direnvio;
    info_adicional.consignacion = e.consignacion;
    info_adicional.codven = e.codven;
    if (e.cod_obra > 0) {
        cargar_combo(QString(), CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_id = ") + QString::number(e.cod_obra));
        CmbObras->setCurrentIndex(0);
        CmbObras->setEnabled(false);
    }
    if (e.cho_id > 0) {
        cargar_choferes(e.cho_id);
        cmbChofer->setCurrentIndex(cmbChofer->findData(e.cho_id));
    }
    cmbInstalador->setCurrentIndex(cmbInstalador->findData(traspaso().empresa_flag_servicio != 0 ? e.cobrador : e.instalador));
    txtNroComp->setText(a_texto(e.nro_comp_islr));
    txtNroCompI->setText(a_texto(e.nro_comp_iva));
    txtNroComp2->setText(a_texto(e.nro_comp_islr2));
    txtporcISLR2->setText(formatear_numero(e.porc_ret_islr2, mascara));
    txtporcISLR->setText(formatear_numero(e.porc_ret_islr, mascara));
    txtporcIVA->setText(formatear_numero(e.porc_ret_iva, mascara));
    txtTotalISLR->setText(formatear_numero(e.total_islr, mascara));
    txtTotalISLR2->setText(formatear_numero(e.total_islr2, mascara));
    txtTotalIVA->setText(formatear_numero(e.tiva * e.porc_ret_iva / 100, mascara));
    txtIslrD1->setText(formatear_numero(e.porc_ret_islr * e.total_islr / 100, mascara));
    txtIslrD2->setText(formatear_numero(e.porc_ret_islr2 * e.total_islr2 / 100, mascara));
    if (e.fecha_islr.isValid())
        DTPFechaISLR->setDate(e.fecha_islr);
    if (e.fecha_islr2.isValid())
        DTPFechaISLR2->setDate(e.fecha_islr2);
    if (e.fecha_iva.isValid())
        DTPFechaIVA->setDate(e.fecha_iva);
    chkPago->setChecked(e.contado);
    // the contract of a service company: its type and number
    txtCtto->setText(e.tipo_ctto.isEmpty() && e.nro_ctto.isEmpty() ? QString() : e.tipo_ctto + QLatin1Char(' ') + e.nro_ctto);
    txtInformacion->setText(e.observacion);
    try {
        // A funeral service of the document: the deceased in place of the client's observation.
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo_dif, cod_dif, nom_dif FROM serv_diarios WHERE tipo_doc = ? AND numero = ?"),
                 {e.tipo_doc, e.numero});
        if (!rs.eof())
            txtInformacion->setText(QStringLiteral("Cédula: ") + rs.texto(QStringLiteral("tipo_dif")) + QLatin1Char(' ') +
                                    rs.texto(QStringLiteral("cod_dif")) + QStringLiteral(" Nombre: ") +
                                    rs.texto(QStringLiteral("nom_dif")));
    } catch (const ErrorBD&) {
    }
    txtSubtotalI->setText(QString::number(e.subtotal + e.texcenta).replace(QLatin1Char('.'), QLatin1Char(',')));
    QString comp;
    if (!e.nro_asi.isNull())
        comp = QStringLiteral("Contabilizado con el comprobante nro. ") + a_texto(e.nro_asi) + QStringLiteral(" ");
    if (!e.nro_asi_islr.isNull())
        comp += QStringLiteral("Contabilizado islr nro. ") + a_texto(e.nro_asi_islr) + QStringLiteral(" ");
    if (!e.nro_asi_iva.isNull())
        comp += QStringLiteral("Contabilizado iva nro. ") + a_texto(e.nro_asi_iva) + QStringLiteral(" ");
    lblComp->setText(comp);
    if (e.medico != 0) {
        txtMedId->setText(QString::number(e.medico));
        txtMedDes->setText(buscar_descripcion_por_id(e.medico, QStringLiteral("medico")));
    }
    cmbModalidad->setCurrentIndex(e.var_iva);
    if (!e.paciente.isNull()) {
        txtPac->setText(a_texto(e.paciente));
        const QString p = a_texto(e.paciente);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT razonsocial FROM clientes WHERE tipo = ? AND codigo = ?"), {p.left(1), p.mid(2)});
        txtdesPac->setText(rs.eof() ? QString() : (rs.nulo(QStringLiteral("razonsocial")) ? QStringLiteral("NO TIENE NOMBRE")
                                                                                           : rs.texto(QStringLiteral("razonsocial"))));
    }
    txtDolar->setText(formatear_numero(e.dolar, mascara));
    txtPrecinto->setText(e.precinto);
    txtFactor->setText(QString::number(e.factor));
    if (modo_cajas_) {
        cmbInicial->setCurrentIndex(e.sel_precio - 1);
        cmbInicial->setEnabled(false);
    }
}

void FrmVentas::cargar_documento_venta(const QString& tipo, const QString& numero)
{
    cerrar_recordsets_formulario();
    try {
        fRetencion->setVisible(es_tipo_doc_fiscal(tipo));
        maximo_lineas_ = maximo_lineas_tipo_doc(tipo);
        limpiar();
        renglones_eliminados_.clear();
        documentos_cerrados_.clear();
        cmbModalidad->setCurrentIndex(0);
        cmbtipodoc->setCurrentText(tipo);
        txtNrofact->setText(numero);
        cmbtipodoca->setCurrentText(tipo);
        DocumentoVenta doc;
        const bool encontrado = leer_documento_venta(tipo, numero, doc);
        if (encontrado) {
            lblvendedor->setEnabled(true);
            cmbVendedor->setEnabled(!vendedor_bloqueado_);
            for (QWidget* w : {static_cast<QWidget*>(cmbtipodoc), static_cast<QWidget*>(cmbtipodoca),
                               static_cast<QWidget*>(txtNroFactA), static_cast<QWidget*>(txtcodcli), static_cast<QWidget*>(txtTipo),
                               static_cast<QWidget*>(txtPac), static_cast<QWidget*>(txtMedId)})
                w->setEnabled(false);
            habilitar_edicion_documento(doc.encabezado.status != QLatin1String("ANULADO"));
            descuento_cliente_ = buscar_descuento_cliente(doc.encabezado.tipo, doc.encabezado.codcli);
            llenar_encabezado(doc.encabezado);
            alternar_botones_toolbar(Toolbar1, false);
        }
        cargar_igtf_documento(tipo, numero.toInt(), QString(), QString());
        modelo_->fijar_renglones(std::move(doc.renglones));
        traspaso().ubicacion_actual = 0;
        cmdVer->setVisible(consultar_pedido_facturado_corporativo(tipo, numero.toInt()) == QLatin1String("Existe"));
        for (QLabel* l : {lblActISLR, lblActIVA, lblActIslr2})
            l->setEnabled(true);
        modelo_->bloquear_cantidades(
            documento_ya_inventariado(tipo, numero, txtTipo->text() + QStringLiteral(" ") + txtcodcli->text(), true));
        if (leer_opcion_empresa(QStringLiteral("val_ret")) && lblStatus->text() == QLatin1String("CANCELADO")) {
            const bool puede = tiene_permiso_accion(7) != 0;
            for (QLabel* l : {lblActISLR, lblActIVA, lblActIslr2})
                l->setEnabled(puede);
        }
        DTPFecha->setFocus();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::buscar_documento_venta()
{
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    t.documento_numero = QStringLiteral("0");
    t.movimiento_es_entrada = 0;
    if (QWidget* f = formulario(QStringLiteral("FrmBuscar")))
        mostrar_formulario_modal(f);
    if (!t.documento_tipo.isEmpty()) {
        cargar_documento_venta(t.documento_tipo, t.documento_numero);
        recalcular_totales_venta();
    }
}

void FrmVentas::documento_anterior_siguiente(int paso)
{
    if (es_nuevo() || txtNrofact->text().trimmed().isEmpty())
        return;
    const int n = txtNrofact->text().trimmed().toInt() + paso;
    const QString tipo = traspaso().documento_tipo.isEmpty() ? cmbtipodoc->currentText() : traspaso().documento_tipo;
    cargar_documento_venta(tipo, QString::number(n));
    recalcular_totales_venta();
}

void FrmVentas::cargar_inventario()
{
    DocumentoInventarioVenta d;
    d.status = lblStatus->text();
    d.tipo_doc = cmbtipodoc->currentText();
    d.numero = txtNrofact->text();
    d.tipo_doca = cmbtipodoca->currentText();
    d.numeroa = txtNroFactA->text();
    d.cliente_tipo = txtTipo->text();
    d.cliente_codigo = txtcodcli->text();
    d.fecha = DTPFecha->date();
    d.instalador = id_combo(cmbInstalador);
    d.chofer = cmbChofer->currentIndex() > 0 ? cmbChofer->currentText() : QString();
    d.dirigido = info_adicional.dirigido;
    d.titulo_formulario = windowTitle();
    try {
        cargar_inventario_venta(d);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::keyPressEvent(QKeyEvent* e)
{
    auto activo = [this](const char* k) { return boton(QString::fromLatin1(k))->isEnabled(); };
    switch (e->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F8:
        if (activo("Incluir"))
            preparar_documento_nuevo();
        return;
    case Qt::Key_F2:
        // the same save as the toolbar's button, with the same checks
        if (activo("Guardar"))
            guardar_desde_toolbar();
        return;
    case Qt::Key_F3:
        if (activo("Buscar"))
            buscar_documento_venta();
        return;
    case Qt::Key_F11:
        if (activo("Eliminar"))
            accion(acciones_ventas().anular, QStringLiteral("Anular"));
        return;
    case Qt::Key_F12:
        if (activo("Cancelar"))
            restablecer_formulario_ventas();
        return;
    case Qt::Key_F6:
        if (activo("Imprimir"))
            accion(acciones_ventas().imprimir, QStringLiteral("Imprimir"));
        return;
    case Qt::Key_F7:
        if (activo("Cxc"))
            accion([](FrmVentas& f) { f.registrar_pago(); }, QStringLiteral("CxC"));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the header and in the withholdings moves on to the next field
        if (QWidget* w = focusWidget(); w && (Frame1->isAncestorOf(w) || fRetencion->isAncestorOf(w))) {
            focusNextChild();
            return;
        }
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

bool FrmVentas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Label5 && evento->type() == QEvent::MouseButtonPress) {
        accion(acciones_ventas().informacion_adicional, QStringLiteral("Información"));
        return true;
    }
    if (objeto == txtcodcli) {
        if (evento->type() == QEvent::FocusIn)
            Barra->showMessage(QStringLiteral("F4 ver lista de clientes,F5 agregar un nuevo cliente"));
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4 || k == Qt::Key_F5) {
                tecla_cliente(k);
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    }
    // Leaving the address by the keyboard goes on to the comments.
    if (objeto == txtDir && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason)
            QTimer::singleShot(0, txtComentarios, [this] { txtComentarios->setFocus(); });
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == txtDescuento && evento->type() == QEvent::FocusIn && txtDescuento->text().isEmpty()) {
        txtDescuento->setText(QStringLiteral(",00"));
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == txtComentarios && evento->type() == QEvent::KeyRelease) {
        autocompletar_combo(txtComentarios, static_cast<QKeyEvent*>(evento)->key());
        return QDialog::eventFilter(objeto, evento);
    }
    if ((objeto == txtPac || objeto == txtMedId) && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (objeto == txtMedId && enter) {
            tecla_medico();
            return true;
        }
        if (objeto == txtPac && (enter || k == Qt::Key_F4 || k == Qt::Key_F5)) {
            tecla_paciente(k);
            return true;
        }
    }
    if (objeto == GridVentas && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QModelIndex i = GridVentas->currentIndex();
        const int fila = i.row();
        const int columna = i.column() + 1;
        const int ultima_columna = modo_cajas_ ? col_venta::Cajas : col_venta::Total;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            if (columna == ultima_columna && fila == modelo_->rowCount() - 1 && !modelo_->renglon(fila).sin_codigo()) {
                GridVentas_Coltotal(col_venta::Total, fila);
                agregar_renglon();
                return true;
            }
            break;
        case Qt::Key_Delete:
            eliminar_renglon(fila);
            return true;
        case Qt::Key_Up:
            if (modelo_->rowCount() > 1 && fila >= 0 && modelo_->renglon(fila).sin_codigo()) {
                modelo_->quitar_renglon(modelo_->rowCount() - 1);
                return false;
            }
            break;
        case Qt::Key_F2:
        case Qt::Key_F3:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
        case Qt::Key_F11:
        case Qt::Key_F12:
        case Qt::Key_Escape:
            // the form's keys act in the grid too (F2 is the save, not the cell editor)
            keyPressEvent(k);
            return true;
        case Qt::Key_F5:
            contexto_menu().refrescar_al_volver = false;
            if (QWidget* f = formulario(QStringLiteral("FrmArt")))
                mostrar_formulario_modal(f);
            return true;
        case Qt::Key_F1:
            if (fila >= 0)
                detalle_avanzado_renglon(fila);
            return true;
        case Qt::Key_F9:
            if (fila >= 0)
                mostrar_existencia_articulo(modelo_->renglon(fila).codigo, DTPFecha->date());
            return true;
        case Qt::Key_F10:
            if (fila >= 0) {
                traspaso().texto_pasado = modelo_->renglon(fila).nota;
                if (QWidget* f = formulario(QStringLiteral("FrmConcAdi")))
                    mostrar_formulario_modal(f);
                modelo_->renglon(fila).nota = traspaso().texto_pasado;
                modelo_->renglon_cambiado(fila);
            }
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
