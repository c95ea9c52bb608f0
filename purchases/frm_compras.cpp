#include "purchases/frm_compras.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja_vista.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos.h"
#include "core/negocio/totales.h"
#include "core/traspaso_compras.h"
#include "core/traspaso_igtf.h"
#include "core/traspaso_pagos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/negocio/declaracion_iva.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/formularios.h"
#include "core/ui/teclas_formulario.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "config/servicio_monedas.h"
#include "inventory/consultas_costo.h"
#include "inventory/inventario_documentos.h"
#include "inventory/modelos_renglones.h"
#include "purchases/acciones_compra.h"
#include "purchases/caja_proveedor.h"
#include "purchases/cargar_compra.h"
#include "purchases/importacion.h"
#include "purchases/grilla_renglones_compra.h"
#include "purchases/importar_compra.h"
#include "purchases/modelo_renglones_compra.h"

#include <QAbstractItemView>
#include <QAction>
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
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace morvel {

namespace {

// Opens a withholding voucher form modally; meanwhile its print preview shows the page numbers
// without the date and the user's name (the footer value mostrar_vista_previa at 0), and the
// value is put back however the form ends.
void mostrar_comprobante_retencion(const QString& nombre, const QString& titulo) {
    struct Pie {
        short antes = empresa().pie_con_fecha_usuario;
        Pie() { empresa().pie_con_fecha_usuario = 0; }
        ~Pie() { empresa().pie_con_fecha_usuario = antes; }
    } pie;
    mostrar_formulario_por_nombre(nombre, titulo);
}

}  // namespace

FrmCompras::FrmCompras(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmCompras"));
    setWindowTitle(QStringLiteral("Compras"));
    setProperty("Tag", QStringLiteral("Compras"));
    construir();
    aplicar_estilo_formulario(this);
    teclas_antes_que_controles(this, {Qt::Key_F8, Qt::Key_F2, Qt::Key_F3, Qt::Key_F11, Qt::Key_F12, Qt::Key_F9, Qt::Key_F10});
}

void FrmCompras::construir() {
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    auto accion = [&](const char* texto, const char* nombre) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nombre));
        return a;
    };
    Incluir = accion("Incluir(F8)", "Incluir");
    Incluir->setToolTip(QStringLiteral("Incluir"));
    Guardar = accion("Guardar(F2)", "Guardar");
    Guardar->setToolTip(QStringLiteral("Guardar"));
    Buscar = accion("Buscar(F3)", "Buscar");
    Buscar->setToolTip(QStringLiteral("Buscar"));
    Eliminar = accion("Eliminar(F11)", "Eliminar");
    Eliminar->setToolTip(QStringLiteral("Anular"));
    Cancelar = accion("Cancelar(F12)", "Cancelar");
    Cancelar->setToolTip(QStringLiteral("Cancelar"));
    ISLR = accion("ISLR", "ISLR");
    IVA = accion("IVA", "IVA");
    Cxp = accion("CxP(F9)", "Cxp");
    Cxp->setToolTip(QStringLiteral("Cuentas por Pagar"));
    Imprimir = accion("Imprimir(F10)", "Imprimir");
    Inventariar = accion("Inventario", "Inventariar");
    Inventariar->setToolTip(QStringLiteral("Registra en Almacenes "));
    Avanzado = accion("Avanzado", "Avanzado");
    Salir = accion("Salir", "Salir");
    Avanzado->setToolTip(QStringLiteral("Convierte el documento en Oficial"));
    auto* menu = new QMenu(this);
    auto entrada = [&](QMenu* m, const char* texto, const char* clave) {
        QAction* a = m->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(clave));
        connect(a, &QAction::triggered, this, [this, a] { accion_menu(a->text()); });
        return a;
    };
    mn_ne = entrada(menu, "Nota de Entrega", "mn_ne");
    mn_doc_ofi = entrada(menu, "En Oficial", "mn_doc_ofi");
    mn_ncor = entrada(menu, "Nota de Crédito Devolución", "mn_ncor");
    mn_ncd = entrada(menu, "Nota de Crédito Descuento", "mn_ncd");
    mn_nd = entrada(menu, "Nota de Débito", "mn_nd");
    mn_dislr = entrada(menu, "Declarar ISLR", "mn_dislr");
    mn_acrg = entrada(menu, "Asociar con Relación de Gastos", "mn_acrg");
    mn_islr = entrada(menu, "ISLR Varios Documentos", "mn_islr");
    mn_fletes = entrada(menu, "Monto de Fletes (Asociar con Facturas)", "mn_fletes");
    mn_cerrar = entrada(menu, "Cerrar Documento", "mn_cerrar");
    mn_vm = entrada(menu, "Verificar Monto", "mn_vm");
    mn_im = entrada(menu, "Impuesto Municipal", "mn_im");
    mn_reb = entrada(menu, "Reversar en Banco", "mn_reb");
    mn_cc = entrada(menu, "Centro de Costos", "mn_cc");
    Avanzado->setMenu(menu);
    ISLR->setToolTip(QStringLiteral("Imprime Documento de ISLR"));
    auto* menu_islr = new QMenu(this);
    mn_islr1 = entrada(menu_islr, "ISLR 1", "mn_islr1");
    mn_islr2 = entrada(menu_islr, "ISLR 2", "mn_islr2");
    ISLR->setMenu(menu_islr);
    IVA->setToolTip(QStringLiteral("Imprime Documento de IVA"));
    Imprimir->setToolTip(QStringLiteral("Imprime el Documento de Compra"));
    v->addWidget(Toolbar1);

    fraEncabezado = control<QGroupBox>(this, QStringLiteral("fraEncabezado"));
    fraEncabezado->setTitle(QStringLiteral("Encabezado"));
    auto* g = new QGridLayout(fraEncabezado);
    auto etiqueta = [&](const char* t, int f, int c) { g->addWidget(new QLabel(QString::fromUtf8(t), fraEncabezado), f, c); };
    cmbtipodoc = control<QComboBox>(fraEncabezado, QStringLiteral("cmbtipodoc"));
    txtNrofact = control<QLineEdit>(fraEncabezado, QStringLiteral("txtNrofact"));
    txtnrocontrol = control<QLineEdit>(fraEncabezado, QStringLiteral("txtnrocontrol"));
    txtcodprov = control<QLineEdit>(fraEncabezado, QStringLiteral("txtcodprov"));
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = control<QLineEdit>(fraEncabezado, QStringLiteral("txtNomcli"));
    txtNomcli->setReadOnly(true);
    txtTipo = control<QLineEdit>(fraEncabezado, QStringLiteral("txtTipo"));
    txtcodcli = control<QLineEdit>(fraEncabezado, QStringLiteral("txtcodcli"));
    txtDir = control<QLineEdit>(fraEncabezado, QStringLiteral("txtDir"));
    DTPFecha = caja_fecha_compra(fraEncabezado, "DTPFecha");
    DTPVence = caja_fecha_compra(fraEncabezado, "DTPVence");
    DTPDeclaracion = caja_fecha_compra(fraEncabezado, "DTPDeclaracion");
    cmbtipodoca = control<QComboBox>(fraEncabezado, QStringLiteral("cmbtipodoca"));
    txtNroFactA = control<QLineEdit>(fraEncabezado, QStringLiteral("txtNroFactA"));
    txtComentarios = control<QLineEdit>(fraEncabezado, QStringLiteral("txtComentarios"));
    lblStatus = control<QLabel>(fraEncabezado, QStringLiteral("lblStatus"));
    txtFactor = control<QLineEdit>(fraEncabezado, QStringLiteral("txtFactor"));
    txtFactor->setText(QStringLiteral("0"));
    cmbModalidad = control<QComboBox>(fraEncabezado, QStringLiteral("cmbModalidad"));
    cmbModalidad->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Transferencia"), QStringLiteral("Efectivo ó Cheques")});
    lblMod = control<QLabel>(fraEncabezado, QStringLiteral("lblMod"));
    lblMod->setText(QStringLiteral("Decreto No. 3.085:"));
    txtReqId = control<QLineEdit>(fraEncabezado, QStringLiteral("txtReqId"));
    chkCre = control<QCheckBox>(fraEncabezado, QStringLiteral("chkCre"));
    chkCre->setText(QStringLiteral("Crédito fiscal no deducible"));
    ChkPro = control<QCheckBox>(fraEncabezado, QStringLiteral("ChkPro"));
    ChkPro->setText(QStringLiteral("Prorratear Documento"));
    txtExpediente = control<QLineEdit>(fraEncabezado, QStringLiteral("txtExpediente"));
    txtImportacion = control<QLineEdit>(fraEncabezado, QStringLiteral("txtImportacion"));
    DtpFImp = caja_fecha_compra(fraEncabezado, "DtpFImp");
    CmbObras = control<QComboBox>(fraEncabezado, QStringLiteral("CmbObras"));
    lblDoc = new EtiquetaAccion(QStringLiteral("lblDoc"), QStringLiteral("Documento Digital"), fraEncabezado);
    cmdSig = boton_nombre(fraEncabezado, QStringLiteral("cmdSig"), QStringLiteral("..."));
    lblComp = control<QLabel>(fraEncabezado, QStringLiteral("lblComp"));
    // The captions that correct a stored document's facts (Label1 by index, Label5 the supplier).
    Label1.fill(nullptr, 12);
    auto correccion = [&](int indice, const char* t, int f, int c) {
        auto* l = new EtiquetaAccion(QStringLiteral("Label1_%1").arg(indice), QString::fromUtf8(t), fraEncabezado);
        Label1[indice] = l;
        connect(l, &EtiquetaAccion::clicked, this, [this, indice] { corregir_compra(indice); });
        g->addWidget(l, f, c);
    };
    // six rows of four captions each: the header leaves the height of the window to the lines
    etiqueta("Serie:", 0, 0), g->addWidget(cmbtipodoc, 0, 1);
    correccion(2, "Nro. Factura:", 0, 2), g->addWidget(txtNrofact, 0, 3);
    correccion(0, "Nro. Control:", 0, 4), g->addWidget(txtnrocontrol, 0, 5);
    etiqueta("Status:", 0, 6), g->addWidget(lblStatus, 0, 7, 1, 2);
    Label5 = new EtiquetaAccion(QStringLiteral("Label5"), QStringLiteral("Proveedor:"), fraEncabezado);
    connect(Label5, &EtiquetaAccion::clicked, this, &FrmCompras::reemplazar_proveedor);
    g->addWidget(Label5, 1, 0), g->addWidget(txtcodprov, 1, 1), g->addWidget(txtNomcli, 1, 2, 1, 2);
    correccion(4, "Rif:", 1, 4), g->addWidget(txtTipo, 1, 5), g->addWidget(txtcodcli, 1, 6);
    g->addWidget(lblDoc, 1, 7), g->addWidget(cmdSig, 1, 8);
    etiqueta("Dirección:", 2, 0), g->addWidget(txtDir, 2, 1, 1, 3);
    etiqueta("Comentarios:", 2, 4), g->addWidget(txtComentarios, 2, 5, 1, 4);
    correccion(1, "Fecha Emisión:", 3, 0), g->addWidget(DTPFecha, 3, 1);
    correccion(3, "Fecha Vence:", 3, 2), g->addWidget(DTPVence, 3, 3);
    correccion(6, "Fecha Declaración:", 3, 4), g->addWidget(DTPDeclaracion, 3, 5);
    correccion(5, "Doc. Aplica:", 3, 6), g->addWidget(cmbtipodoca, 3, 7), g->addWidget(txtNroFactA, 3, 8);
    g->addWidget(lblMod, 4, 0), g->addWidget(cmbModalidad, 4, 1);
    correccion(10, "Requisición:", 4, 2), g->addWidget(txtReqId, 4, 3);
    correccion(11, "Dólar:", 4, 4), g->addWidget(txtFactor, 4, 5);
    g->addWidget(chkCre, 4, 6, 1, 2), g->addWidget(ChkPro, 4, 8);
    correccion(8, "Expediente:", 5, 0), g->addWidget(txtExpediente, 5, 1);
    correccion(7, "Nro. Planilla:", 5, 2), g->addWidget(txtImportacion, 5, 3), g->addWidget(DtpFImp, 5, 4);
    g->addWidget(lblComp, 5, 5);
    correccion(9, "Obras:", 5, 6), g->addWidget(CmbObras, 5, 7, 1, 2);
    v->addWidget(fraEncabezado);

    fOc = control<QGroupBox>(this, QStringLiteral("fOc"));
    fOc->setTitle(QStringLiteral("Seleccione"));
    auto* fo = new QHBoxLayout(fOc);
    txtFobs = control<QLineEdit>(fOc, QStringLiteral("txtFobs"));
    txtFlete = control<QLineEdit>(fOc, QStringLiteral("txtFlete"));
    txtFlete->setText(QStringLiteral("0"));
    txtAp = control<QLineEdit>(fOc, QStringLiteral("txtAp"));
    txtAp->setText(QStringLiteral("0"));
    lblFlete = new EtiquetaAccion(QStringLiteral("lblFlete"), QStringLiteral("Fletes y Otros gastos>>"), fOc);
    connect(lblFlete, &EtiquetaAccion::clicked, this, &FrmCompras::fletes_compra);
    fo->addWidget(lblFlete);
    fo->addWidget(txtFlete), fo->addWidget(txtFobs);
    fo->addWidget(new QLabel(QStringLiteral("% Anticipo Solicitado por Proveedor"), fOc));
    fo->addWidget(txtAp);
    lblPagos = control<QLabel>(fOc, QStringLiteral("lblPagos"));
    lblAprobado = control<QLabel>(fOc, QStringLiteral("lblAprobado"));
    fo->addWidget(lblPagos), fo->addWidget(lblAprobado);
    v->addWidget(fOc);

    fRetencion = control<QGroupBox>(this, QStringLiteral("fRetencion"));
    fRetencion->setTitle(QStringLiteral("Retenciones"));
    auto* gr = new QGridLayout(fRetencion);
    auto fila_ret = [&](int f, const char* titulo, QComboBox*& cmb, QComboBox*& ids, const char* ncmb, const char* nids,
                        QLineEdit*& base, const char* nbase, QLineEdit*& porc, const char* nporc, QLineEdit*& monto,
                        const char* nmonto, QLineEdit*& nro, const char* nnro, QDateEdit*& dtp, const char* ndtp) {
        cmb = control<QComboBox>(fRetencion, QString::fromLatin1(ncmb));
        ids = control<QComboBox>(fRetencion, QString::fromLatin1(nids));
        ids->setVisible(false);
        base = nbase ? control<QLineEdit>(fRetencion, QString::fromLatin1(nbase)) : nullptr;
        porc = control<QLineEdit>(fRetencion, QString::fromLatin1(nporc));
        monto = control<QLineEdit>(fRetencion, QString::fromLatin1(nmonto));
        nro = control<QLineEdit>(fRetencion, QString::fromLatin1(nnro));
        dtp = caja_fecha_compra(fRetencion, ndtp);
        gr->addWidget(new QLabel(QString::fromUtf8(titulo), fRetencion), f, 0);
        gr->addWidget(cmb, f, 1);
        if (base) gr->addWidget(base, f, 2);
        gr->addWidget(porc, f, 3), gr->addWidget(monto, f, 4), gr->addWidget(nro, f, 7), gr->addWidget(dtp, f, 8);
    };
    QLineEdit* sin_base = nullptr;
    fila_ret(0, "IVA", cmbIVA, cmbIVAID, "cmbIVA", "cmbIVAID", sin_base, nullptr, txtporcIVA, "txtporcIVA", txtTotalIVA,
             "txtTotalIVA", txtNroCompI, "txtNroCompI", DTPFechaIVA, "DTPFechaIVA");
    fila_ret(1, "ISLR", cmbISLR, cmbISLRID, "cmbISLR", "cmbISLRID", txtISLRM, "txtISLRM", txtporcISLR, "txtporcISLR",
             txtTotalISLR, "txtTotalISLR", txtNroComp, "txtNroComp", DTPFechaISLR, "DTPFechaISLR");
    fila_ret(2, "ISLR 2", cmbISLR2, cmbISLRID2, "cmbISLR2", "cmbISLRID2", txtISLRM2, "txtISLRM2", txtporcISLR2,
             "txtporcISLR2", txtTotalISLR2, "txtTotalISLR2", txtNroComp2, "txtNroComp2", DTPFechaISLR2, "DTPFechaISLR2");
    Label7 = new EtiquetaAccion(QStringLiteral("Label7"), QStringLiteral("Actualiza"), fRetencion);
    Label8 = new EtiquetaAccion(QStringLiteral("Label8"), QStringLiteral("Actualiza"), fRetencion);
    gr->addWidget(Label8, 0, 9), gr->addWidget(Label7, 1, 9);
    connect(Label7, &EtiquetaAccion::clicked, this, [this] { actualizar_retencion(false); });
    connect(Label8, &EtiquetaAccion::clicked, this, [this] { actualizar_retencion(true); });
    txtStndo = control<QLineEdit>(fRetencion, QStringLiteral("txtStndo"));
    txtTISLR2 = control<QLineEdit>(fRetencion, QStringLiteral("txtTISLR2"));
    txtStndo2 = control<QLineEdit>(fRetencion, QStringLiteral("txtStndo2"));
    txtTISLR3 = control<QLineEdit>(fRetencion, QStringLiteral("txtTISLR3"));
    gr->addWidget(txtStndo, 1, 5), gr->addWidget(txtTISLR2, 1, 6);
    gr->addWidget(txtStndo2, 2, 5), gr->addWidget(txtTISLR3, 2, 6);
    for (QLineEdit* c : {txtTotalIVA, txtTotalISLR, txtTISLR2, txtTotalISLR2, txtTISLR3}) c->setReadOnly(true);
    cmdIVA = boton_nombre(fRetencion, QStringLiteral("cmdIVA"), QStringLiteral("Ret. IVA"));
    cmdISLR = boton_nombre(fRetencion, QStringLiteral("cmdISLR"), QStringLiteral("Ret. ISLR"));
    cmdISLR2 = boton_nombre(fRetencion, QStringLiteral("cmdISLR2"), QStringLiteral("Ret. ISLR"));
    gr->addWidget(cmdIVA, 0, 10), gr->addWidget(cmdISLR, 1, 10), gr->addWidget(cmdISLR2, 2, 10);
    v->addWidget(fRetencion);

    fraDetalles = control<QGroupBox>(this, QStringLiteral("fraDetalles"));
    fraDetalles->setTitle(QStringLiteral("Detalles"));
    auto* fd = new QHBoxLayout(fraDetalles);
    modelo_ = new ModeloRenglonesCompra(this);
    GridCompras = control<QTableView>(fraDetalles, QStringLiteral("GridCompras"));
    GridCompras->setModel(modelo_);
    usar_delegado_renglones_compra(GridCompras, modelo_);
    for (int c = ModeloRenglonesCompra::Proveedor; c <= ModeloRenglonesCompra::Obras; ++c) GridCompras->setColumnHidden(c - 1, true);
    preparar_grilla_renglones(GridCompras);
    cmdImportar = boton_nombre(fraDetalles, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdImportar->setToolTip(QStringLiteral("Importar detalle de factura desde un archivo CSV"));
    fd->addWidget(GridCompras, 1);
    fd->addWidget(cmdImportar, 0, Qt::AlignTop);  // beside the lines: their height is theirs
    v->addWidget(fraDetalles, 1);

    auto* tot = new QGridLayout;
    auto total = [&](const char* t, const char* n, int c) {
        auto* e = control<QLineEdit>(this, QString::fromLatin1(n));
        e->setAlignment(Qt::AlignRight);
        // "Subtotal:" opens the customs charges and "Total General:" the currency values.
        if (c == 6) {
            CmdIgtf = boton_nombre(this, QStringLiteral("CmdIgtf"), QString::fromUtf8(t));
            CmdIgtf->setToolTip(QStringLiteral("Asigna el valor IGTF a la factura saleccionada"));
            tot->addWidget(CmdIgtf, 0, c);
        } else {
            auto* l = new EtiquetaAccion(QStringLiteral("Label6_%1").arg(c == 0 ? 3 : c == 5 ? 2 : c + 10), QString::fromUtf8(t), this);
            if (c == 0) connect(l, &EtiquetaAccion::clicked, this, &FrmCompras::cargos_aduana_compra);
            if (c == 5) connect(l, &EtiquetaAccion::clicked, this, &FrmCompras::valores_moneda_compra);
            tot->addWidget(l, 0, c);
        }
        tot->addWidget(e, 1, c);
        return e;
    };
    txtSubtotal = total("Subtotal:", "txtSubtotal", 0);
    txtexcento = total("Exento:", "txtexcento", 1);
    txtIva = total("IVA:", "txtIva", 2);
    txtpaIva = total("% IVA Adicional:", "txtpaIva", 3);
    txtIvaA = total("IVA Adicional:", "txtIvaA", 4);
    txtTotal = total("Total General:", "txtTotal", 5);
    txtTotalIgtf = total("Total General IGTF", "txtTotalIgtf", 6);
    for (QLineEdit* c : {txtSubtotal, txtexcento, txtIva, txtIvaA, txtTotal, txtTotalIgtf}) c->setReadOnly(true);
    v->addLayout(tot);
    lblNota = control<QLabel>(this, QStringLiteral("lblNota"));
    lblNota->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
    v->addWidget(lblNota);
    StatusBar1 = control<QStatusBar>(this, QStringLiteral("StatusBar1"));
    v->addWidget(StatusBar1);

    // Every toolbar button first drops the grid's empty rows. A click on "Avanzado" itself
    // prints, like "Imprimir(F10)".
    const auto imprimir = [this] { imprimir_compra(); };
    conectar_botones_compra(this, [this] { quitar_renglones_vacios(); },
                            {{Incluir, [this] { nueva_compra(); }}, {Guardar, [this] { guardar_compra(true); }},
                             {Buscar, [this] { buscar_compra(); }}, {Eliminar, [this] { eliminar_compra(); }},
                             {Cancelar, [this] { cancelar_compra(); }}, {Cxp, [this] { registrar_pago(); }},
                             {Inventariar, [this] { cargar_inventario(); }}, {ISLR, [this] { mostrar_comprobante_islr(); }},
                             {IVA, [this] { mostrar_comprobante_iva(); }}, {Imprimir, imprimir}, {Avanzado, imprimir}});
    connect(Salir, &QAction::triggered, this, &QWidget::close);
    Salir->setToolTip(QStringLiteral("Cierra el Formulario de Compras"));
    connect(CmdIgtf, &QPushButton::clicked, this, &FrmCompras::asignar_igtf);
    connect(cmdIVA, &QPushButton::clicked, this, [this] { conceptos_retencion(0); });
    connect(cmdISLR, &QPushButton::clicked, this, [this] { conceptos_retencion(1); });
    connect(cmdISLR2, &QPushButton::clicked, this, [this] { conceptos_retencion(2); });
    connect(chkCre, &QCheckBox::clicked, this, [this] { bandera_pagada(true); });
    connect(ChkPro, &QCheckBox::clicked, this, [this] { bandera_pagada(false); });
    connect(lblDoc, &EtiquetaAccion::clicked, this, &FrmCompras::abrir_digital);
    connect(cmdSig, &QPushButton::clicked, this, &FrmCompras::ruta_digital);
    GridCompras->installEventFilter(this);
    // Enter moves on as Tab does in the header's lists and dates and the withholding concepts.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbtipodoc, cmbtipodoca, DTPFecha, DTPVence, DTPDeclaracion, cmbIVA, cmbISLR,
                                                      cmbISLR2})
        w->installEventFilter(this);
    connect(GridCompras->verticalHeader(), &QHeaderView::sectionDoubleClicked, this, &FrmCompras::presentacion_renglon);
    modelo_->fijar_resolutor([this](const QString& texto, bool nuevo) { return resolver_articulo(texto, nuevo); });
    connect(cmdImportar, &QPushButton::clicked, this, &FrmCompras::importar_renglones);
    connect(modelo_, &ModeloRenglonesCompra::totales_cambiados, this, &FrmCompras::totalizar_compra);
    connect(cmbtipodoc, &QComboBox::currentTextChanged, this, &FrmCompras::elegir_tipo);
    connect(cmbtipodoc, &QComboBox::currentTextChanged, this, [this](const QString& t) { modelo_->fijar_tipo(t.trimmed()); });
    connect(txtcodprov, &QLineEdit::editingFinished, this, &FrmCompras::buscar_proveedor);
    conectar_caja_proveedor(txtcodprov, cmbtipodoc, StatusBar1);
    connect(cmbISLR, &QComboBox::currentIndexChanged, this, [this] {
        base_islr_fija_ = false;
        totalizar_compra();
    });
    connect(cmbIVA, &QComboBox::currentIndexChanged, this, &FrmCompras::totalizar_compra);
    connect(cmbISLR2, &QComboBox::currentIndexChanged, this, [this] {
        cmbISLRID2->setCurrentIndex(cmbISLR2->currentIndex());
        const RetencionIslr r = retencion_islr_concepto(id_combo(cmbISLRID2, cmbISLR2), valor_caja(txtSubtotal), true);
        txtISLRM2->setText(numero_mostrado(r.base));
        txtporcISLR2->setText(numero_mostrado(r.porcentaje));
        txtTotalISLR2->setText(numero_mostrado(r.monto));
        txtStndo2->setText(numero_mostrado(r.sustraendo));
        txtTISLR3->setText(numero_mostrado(r.neto));
    });
    connect(txtISLRM, &QLineEdit::editingFinished, this, [this] {
        base_islr_fija_ = true;
        base_islr_tecleada(false);
    });
    // Enter moves on as Tab does in these boxes.
    for (QLineEdit* c : {txtComentarios, txtDir, txtExpediente, txtImportacion, txtNroFactA, txtnrocontrol, txtNrofact})
        connect(c, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(txtNrofact, &QLineEdit::editingFinished, this, &FrmCompras::salir_numero);
    connect(txtISLRM2, &QLineEdit::editingFinished, this, [this] { base_islr_tecleada(true); });
    connect(DTPFecha, &QDateEdit::dateChanged, this, [this](const QDate& d) { modelo_->fijar_fecha(d); });
    connect(cmbModalidad, &QComboBox::currentIndexChanged, this, &FrmCompras::totalizar_compra);
}

QString FrmCompras::numero_mostrado(double v) const { return formatear_numero(v, empresa().formato_numero); }

void FrmCompras::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    contexto_menu().modo_consulta = 0;
    if (abierto_) return;
    abierto_ = true;
    Traspaso& t = traspaso();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    habilitar_marcos_compra(false);
    t.movimiento_signo = 1;
    const bool dolar = empresa().empresa_dolar != 0;
    Label1[11]->setVisible(dolar);
    txtFactor->setVisible(dolar);
    const QDate d = hoy();
    for (QDateEdit* x : {DTPFecha, DTPDeclaracion, DTPFechaISLR, DTPFechaIVA, DTPFechaISLR2}) x->setDate(d);
    DTPVence->setDate(d.addDays(1));
    modelo_->fijar_fecha(d);
    tasa_apertura_ = porcentaje_iva_vigente(QStringLiteral("A"), d);
    try {
        cargar_combo(QStringLiteral("(Seleccione)"), CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL"));
        // The grid shows the unit and warehouse with stock validation, the cost centre with
        // cost centres.
        const bool valida = leer_opcion_empresa(QStringLiteral("val_inv"));
        t.valida_inventario = valida ? sesion().dialecto_verdadero : 0;
        GridCompras->setColumnHidden(ModeloRenglonesCompra::Unidad - 1, !valida);
        GridCompras->setColumnHidden(ModeloRenglonesCompra::Almacen - 1, !valida);
        GridCompras->setColumnHidden(ModeloRenglonesCompra::CentroCosto - 1, !empresa().empresa_centro_costo);
        const std::vector<double> anchos = anchos_columnas_compra(valida, empresa().empresa_centro_costo);
        for (int c = 0; c < ModeloRenglonesCompra::kColumnas; ++c)
            if (anchos[size_t(c)] > 0) GridCompras->setColumnWidth(c, pixeles_ancho(anchos[size_t(c)]));
        preparar_grilla_renglones(GridCompras);
        cargarTipoDocumento(t.documento_mov);
        cargar_tipos_doc_vendedor(cmbtipodoca, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        cargar_conceptos_retencion(cmbISLR, cmbISLRID, 1);
        cargar_conceptos_retencion(cmbISLR2, cmbISLRID2, 1);
        cargar_conceptos_retencion(cmbIVA, cmbIVAID, 0);
        const bool var_iva = leer_opcion_empresa(QStringLiteral("var_iva"));
        cmbModalidad->setVisible(var_iva);
        lblMod->setVisible(var_iva);
        cmbModalidad->setCurrentIndex(0);
        const bool con_renglones =
            std::any_of(t.renglones_documento.begin(), t.renglones_documento.end(),
                        [](const RenglonDocumento& r) { return !a_texto(r.articulo).trimmed().isEmpty(); });
        if (con_renglones) {
            // The opener may have written the new document's number, control number, comment and
            // supplier requisition, and given its dates (emission, due, declaration) in the
            // property "fechas_origen".
            const QString comentario = txtComentarios->text(), requisicion = txtReqId->text();
            const QString numero = txtNrofact->text().trimmed(), control = txtnrocontrol->text().trimmed();
            const QVariantList fechas = property("fechas_origen").toList();
            setProperty("fechas_origen", QVariant());
            abrir_con_renglones();
            if (!comentario.isEmpty()) txtComentarios->setText(comentario);
            if (!requisicion.isEmpty()) txtReqId->setText(requisicion);
            if (!numero.isEmpty() && txtNrofact->isEnabled()) txtNrofact->setText(numero);
            if (!control.isEmpty()) txtnrocontrol->setText(control);
            if (fechas.size() == 3) {
                DTPFecha->setDate(fechas[0].toDate());
                DTPVence->setDate(fechas[1].toDate());
                DTPDeclaracion->setDate(fechas[2].toDate());
            }
        }
        else if (!t.documento_tipo.isEmpty())
            cargar_compra(t.documento_tipo, t.documento_numero, t.documento_proveedor);
        else
            alternar_botones(true);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::keyReleaseEvent(QKeyEvent* e) {
    auto si = [](QAction* a, auto f) {
        if (a->isEnabled()) f();
    };
    switch (e->key()) {
    case Qt::Key_Escape: close(); break;
    case Qt::Key_F8: si(Incluir, [this] { nueva_compra(); }); break;
    case Qt::Key_F2: si(Guardar, [this] { guardar_compra(true); }); break;
    case Qt::Key_F3: si(Buscar, [this] { buscar_compra(); }); break;
    case Qt::Key_F11: si(Eliminar, [this] { eliminar_compra(); }); break;
    case Qt::Key_F12: si(Cancelar, [this] { cancelar_compra(); }); break;
    case Qt::Key_F9: si(Cxp, [this] { registrar_pago(); }); break;
    case Qt::Key_F10: si(Imprimir, [this] { imprimir_compra(); }); break;
    default: QWidget::keyReleaseEvent(e); return;
    }
}

void FrmCompras::cargarTipoDocumento(const QString& familia) {
    fRetencion->setVisible(false);
    if (familia == QLatin1String("FI")) {
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, 0, 0, -1);
        fRetencion->setVisible(true);
    } else if (familia == QLatin1String("NE")) {
        cargar_tipos_doc_vendedor_entregas(cmbtipodoc, 0, 0, -1);
    } else if (familia == QLatin1String("PS")) {
        cargar_tipos_doc_vendedor_no_fiscales(cmbtipodoc, 0, 0, -1);
    } else if (familia == QLatin1String("TD")) {
        cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, 0, -1, 0, 0, 0);
    }
}

void FrmCompras::habilitar_marcos_compra(bool si) {
    for (QLabel* l : {lblNota, lblComp, lblAprobado, lblPagos}) l->clear();
    txtAp->setText(QStringLiteral("0"));
    txtAp->setEnabled(true);
    fraEncabezado->setEnabled(si);
    fraDetalles->setEnabled(si);
}

void FrmCompras::ofrecer_obras_abiertas() {
    // A loaded document's list held only its own works: the open works are offered again.
    if (obras_fijas_) {
        cargar_combo(QStringLiteral("(Seleccione)"), CmbObras, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL"));
        CmbObras->setEnabled(true);
        obras_fijas_ = false;
    }
    CmbObras->setCurrentIndex(CmbObras->count() > 0 ? 0 : -1);
}

void FrmCompras::alternar_botones(bool vacio) {
    Incluir->setEnabled(vacio);
    Guardar->setEnabled(!vacio);
}

void FrmCompras::elegir_tipo() {
    const QString tipo = cmbtipodoc->currentText().trimmed();
    if (tipo.isEmpty()) return;
    try {
        const bool automatico = tipo_doc_automatico(tipo);
        if (automatico && txtNrofact->text().trimmed().isEmpty()) txtNrofact->setText(QString::fromLatin1(kNumeroNuevoCompra));
        if (!automatico && txtNrofact->text().trimmed().isEmpty()) txtNrofact->clear();
        if (!documento_cargado_) {
            txtNrofact->setEnabled(!automatico);
            txtnrocontrol->setEnabled(!automatico);
        }
        // "Doc. Aplica" follows the type while a new document applies to no other one yet.
        if (cmbtipodoca->currentText().trimmed().isEmpty() || (!documento_cargado_ && txtNroFactA->text().trimmed().isEmpty()))
            cmbtipodoca->setCurrentText(tipo);
        const bool fiscal = es_tipo_doc_fiscal(tipo);
        fRetencion->setVisible(fiscal);
        fOc->setVisible(!fiscal);
        if (!fiscal) {
            for (QComboBox* c : {cmbIVA, cmbIVAID, cmbISLR, cmbISLRID}) c->setCurrentIndex(-1);
            for (QLineEdit* c : {txtporcIVA, txtTotalIVA, txtISLRM, txtporcISLR, txtTISLR2, txtStndo}) c->setText(numero_mostrado(0));
            txtNroCompI->clear();
            txtNroComp->clear();
            DTPFechaIVA->setDate(hoy());
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

bool FrmCompras::mostrar_identidad_proveedor(const QString& codigo, Recordset& rs) {
    rs.abrir(QStringLiteral("SELECT nombre, tipo, codigo, direccion, id_islr, id_iva, dpro, ncre, notas, credito FROM proveedor "
                            "WHERE codprov = ?"),
             {codigo});
    if (rs.eof()) return false;
    txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
    txtTipo->setText(rs.texto(QStringLiteral("tipo")));
    txtcodcli->setText(rs.texto(QStringLiteral("codigo")));
    txtDir->setText(rs.texto(QStringLiteral("direccion")));
    lblNota->setText(rs.texto(QStringLiteral("notas")));
    return true;
}

void FrmCompras::buscar_proveedor() {
    const QString codigo = txtcodprov->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        if (!mostrar_identidad_proveedor(codigo, rs)) return;
        ChkPro->setChecked(a_bandera(rs.campo(QStringLiteral("dpro"))));
        chkCre->setChecked(a_bandera(rs.campo(QStringLiteral("ncre"))));
        const int credito = rs.entero(QStringLiteral("credito"));
        if (credito > 0) DTPVence->setDate(DTPFecha->date().addDays(credito));
        modelo_->fijar_proveedor(codigo);
        // The supplier's own concepts fill only the concept boxes still empty of a fiscal document.
        if (es_tipo_doc_fiscal(cmbtipodoc->currentText().trimmed())) {
            if (cmbIVA->currentIndex() <= 0) elegir_id(cmbIVA, cmbIVAID, a_entero(rs.campo(QStringLiteral("id_iva"))));
            if (cmbISLR->currentIndex() <= 0) elegir_id(cmbISLR, cmbISLRID, a_entero(rs.campo(QStringLiteral("id_islr"))));
        }
        // A new document goes on from its supplier to its series.
        if (cmbtipodoc->isEnabled()) cmbtipodoc->setFocus();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::retencion_islr() {
    cmbISLRID->setCurrentIndex(cmbISLR->currentIndex());
    const int concepto = id_combo(cmbISLRID, cmbISLR);
    const double base = base_islr_fija_ && valor_caja(txtISLRM) != 0 ? valor_caja(txtISLRM) : valor_caja(txtSubtotal);
    const RetencionIslr r = retencion_islr_concepto(concepto, base, false);
    txtISLRM->setText(numero_mostrado(r.base));
    txtporcISLR->setText(numero_mostrado(r.porcentaje));
    txtTotalISLR->setText(numero_mostrado(r.monto));
    txtStndo->setText(numero_mostrado(r.sustraendo));
    txtTISLR2->setText(numero_mostrado(r.neto));
}

void FrmCompras::base_islr_tecleada(bool segunda) {
    // A typed base keeps the percentage and subtrahend shown: the amount is the base at that
    // percentage, less the subtrahend only when the base is above the concept's minimum.
    QLineEdit* base = segunda ? txtISLRM2 : txtISLRM;
    QLineEdit* monto = segunda ? txtTotalISLR2 : txtTotalISLR;
    QLineEdit* neto = segunda ? txtTISLR3 : txtTISLR2;
    const double b = valor_caja(base);
    const double total = b * valor_caja(segunda ? txtporcISLR2 : txtporcISLR) / 100;
    double minimo = 0;
    try {
        const int concepto = segunda ? id_combo(cmbISLRID2, cmbISLR2) : id_combo(cmbISLRID, cmbISLR);
        minimo = concepto > 0 ? monto_minimo_retencion(concepto, 1) : 0;
    } catch (const ErrorBD&) {
        minimo = 0;
    }
    monto->setText(numero_mostrado(total));
    neto->setText(numero_mostrado(b > minimo ? total - valor_caja(segunda ? txtStndo2 : txtStndo) : total));
    base->setText(numero_mostrado(b));
}

void FrmCompras::retencion_iva() {
    cmbIVAID->setCurrentIndex(cmbIVA->currentIndex());
    const int concepto = id_combo(cmbIVAID, cmbIVA);
    const double p = concepto > 0 ? porcentaje_retencion(concepto, 0) : 0;
    txtporcIVA->setText(numero_mostrado(p));
    txtTotalIVA->setText(numero_mostrado(morvel::retencion_iva(valor_caja(txtIva), p)));
}

void FrmCompras::totalizar_compra() {
    try {
        EntradaTotalesCompra en;
        en.modalidad = cmbModalidad->isVisible() ? cmbModalidad->currentIndex() : 0;
        double previo = 0;
        en.subtotal_previo_numero = leer_numero_regional(txtSubtotal->text().trimmed(), previo);
        en.subtotal_previo = previo;
        en.exento_previo = valor_caja(txtexcento);
        en.tasa_a_emision = porcentaje_iva_vigente(QStringLiteral("A"), DTPFecha->date());
        en.tasa_general_declaracion = porcentaje_iva_vigente(QStringLiteral("A"), DTPDeclaracion->date());
        double pa = 0;
        if (!leer_numero_regional(txtpaIva->text().trimmed(), pa)) txtpaIva->setText(numero_mostrado(0));
        en.porc_iva_adicional = pa;
        retencion_iva();
        en.porc_ret_iva = valor_caja(txtporcIVA);
        en.igtf = sumar_igtf_adicional();
        const TotalesCompra t = calcular_totales_compra(modelo_->renglones(), cargos_, en);
        txtSubtotal->setText(numero_mostrado(t.subtotal));
        txtexcento->setText(numero_mostrado(t.exento));
        txtIva->setText(numero_mostrado(t.iva));
        txtTotalIVA->setText(numero_mostrado(t.iva_retenido));
        txtIvaA->setText(numero_mostrado(t.iva_adicional));
        txtTotal->setText(numero_mostrado(t.total));
        txtTotalIgtf->setText(numero_mostrado(t.total_igtf));
        retencion_islr();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

DocumentoCompra FrmCompras::documento() const {
    DocumentoCompra d;
    EncabezadoCompra& e = d.e;
    leer_encabezado_compra(*this, e);
    e.numcontrol = txtnrocontrol->text().trimmed();
    e.dpro = ChkPro->isChecked(), e.ncre = chkCre->isChecked();
    e.anticipo = valor_caja(txtAp), e.fletes = valor_caja(txtFlete), e.flete_obs = txtFobs->text();
    e.req_id = txtReqId->text().trimmed().toInt();
    e.var_iva = cmbModalidad->isVisible() ? cmbModalidad->currentIndex() : 0;
    e.factor = valor_caja(txtFactor);
    // The list of a loaded document charged to a works holds that one works, without a first item.
    e.cod_obra = CmbObras->currentIndex() > 0 || (obras_fijas_ && CmbObras->currentIndex() == 0)
                     ? valor_oculto_combo(CmbObras->currentText()).toInt()
                     : 0;
    e.digital = lblDoc->property("ruta").toString();
    // The import date goes with the import's file or form number.
    if (!txtExpediente->text().trimmed().isEmpty() || !txtImportacion->text().trimmed().isEmpty()) e.fecha_imp = DtpFImp->date();
    d.renglones = modelo_->renglones();
    d.cargos = cargos_;
    return d;
}

void FrmCompras::nueva_compra() {
    try {
        const short v = sesion().dialecto_verdadero;
        if (tiene_permiso_accion(0) == v || tiene_permiso_accion(1) == 0) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    limpiar_formulario(this);
    lblDoc->setProperty("ruta", QString());
    cargarTipoDocumento(traspaso().documento_mov);
    documento_cargado_ = false;
    base_islr_fija_ = false;
    declarar_islr_ = 0;
    relacion_gastos_ = QVariant();
    Label7->setEnabled(true);
    Label8->setEnabled(true);
    eliminados_.clear();
    origenes_.clear();
    try {
        cargos_ = cargar_cargos_aduana(QString(), QString(), QString());
    } catch (const ErrorBD&) {
        cargos_.clear();
    }
    modelo_->fijar_renglones({});
    const QDate d = hoy();
    for (QDateEdit* x : {DTPFecha, DTPDeclaracion, DTPFechaISLR, DTPFechaIVA, DTPFechaISLR2}) x->setDate(d);
    DTPVence->setDate(d.addDays(1));
    txtFactor->setText(QStringLiteral("0"));
    txtFlete->setText(QStringLiteral("0"));
    cmbModalidad->setCurrentIndex(0);
    ofrecer_obras_abiertas();
    lblStatus->clear();
    // The IGTF lines start from the rate list with no amounts.
    try {
        cargar_igtf_documento(QString(), 0, QString(), QStringLiteral("@"));
    } catch (const ErrorBD&) {
        pagos_igtf().assign(1, PagoIgtf{});
    }
    // The series last saved is offered again.
    const QString serie = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC")).toString().trimmed();
    if (!serie.isEmpty() && cmbtipodoc->findText(serie) >= 0) cmbtipodoc->setCurrentText(serie);
    habilitar_marcos_compra(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txtcodprov, cmbtipodoc, txtNrofact, txtnrocontrol, cmbtipodoca, txtNroFactA})
        w->setEnabled(true);
    alternar_botones(false);
    elegir_tipo();
    txtcodprov->setFocus();
}

void FrmCompras::abrir_con_renglones() {
    Traspaso& t = traspaso();
    nueva_compra();
    txtcodprov->setText(t.documento_proveedor);
    txtNomcli->setText(t.documento_dato4);
    txtTipo->setText(t.documento_tipo_pago);
    txtcodcli->setText(t.documento_cliente);
    txtDir->setText(t.documento_serie);
    txtFactor->setText(QStringLiteral("0"));
    modelo_->fijar_proveedor(t.documento_proveedor);
    std::vector<RenglonCompra> renglones;
    for (const RenglonDocumento& r : t.renglones_documento) {
        if (a_texto(r.articulo).trimmed().isEmpty()) continue;
        RenglonCompra c;
        c.codart = a_texto(r.articulo);
        c.desc_art = a_texto(r.descripcion);
        c.cantidad = r.cantidad, c.precio = r.precio;
        c.tipo_iva = a_texto(r.tipo_iva).isEmpty() ? QStringLiteral("A") : a_texto(r.tipo_iva);
        c.porc_iva = r.porc_iva;
        c.id_cod_alm = r.almacen, c.id_cc = r.centro_costo;
        c.cod_uni = r.cod_uni.isEmpty() ? QVariant() : QVariant(r.cod_uni);
        c.cod_aux = r.cod_aux.isEmpty() ? QVariant() : QVariant(r.cod_aux);
        c.cant_alm = r.cantidad;
        c.codprov = t.documento_proveedor;
        renglones.push_back(c);
    }
    origenes_.clear();
    for (const QVariantMap& m : contexto_menu().retenciones_documento)
        if (!m.value(QStringLiteral("tipo")).toString().isEmpty())
            origenes_.emplace_back(m.value(QStringLiteral("tipo")).toString(), m.value(QStringLiteral("numero")).toString());
    t.renglones_documento.assign(1, RenglonDocumento{});
    contexto_menu().retenciones_documento.assign(1, QVariantMap{});
    modelo_->fijar_renglones(renglones);
}

bool FrmCompras::cargar_compra(const QString& tipo, const QString& numero, const QString& proveedor) {
    std::optional<DocumentoCompra> d;
    try {
        d = morvel::cargar_compra(tipo, numero, proveedor);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return false;
    }
    if (!d) return false;
    const EncabezadoCompra& e = d->e;
    // Nothing of the document shown before (an additional rate typed, a discount) stays behind.
    limpiar_formulario(this);
    habilitar_marcos_compra(true);
    if (cmbtipodoc->findText(e.tipo_doc) < 0) cmbtipodoc->addItem(e.tipo_doc);
    cmbtipodoc->setCurrentText(e.tipo_doc);
    mostrar_encabezado_compra(*this, e);
    txtFactor->setText(numero_mostrado(e.factor));
    chkCre->setChecked(e.ncre), ChkPro->setChecked(e.dpro);
    txtExpediente->setText(e.cod_exped), txtImportacion->setText(e.cod_expor);
    DtpFImp->setDate(e.fecha_imp.isValid() ? e.fecha_imp : e.fecha_emision);
    // A document charged to a works shows only that works, fixed (finished works included, so a
    // later save keeps it); otherwise the open works are offered.
    if (e.cod_obra > 0) {
        fijar_obra_en_combo(CmbObras, e.cod_obra);
        obras_fijas_ = true;
    } else {
        ofrecer_obras_abiertas();
    }
    if (!e.nro_asi.trimmed().isEmpty()) lblComp->setText(QStringLiteral("Comprobante nro. ") + e.nro_asi);
    lblDoc->setProperty("ruta", e.digital);
    txtReqId->setText(QString::number(e.req_id));
    txtFobs->setText(e.flete_obs), txtFlete->setText(numero_mostrado(e.fletes)), txtAp->setText(numero_mostrado(e.anticipo));
    if (e.aprobado != 0) {
        txtAp->setEnabled(false);
        QFont f = lblAprobado->font();
        f.setBold(true);
        lblAprobado->setFont(f);
        lblAprobado->setText(QStringLiteral("Aprobado por ") + e.user_apr + QStringLiteral("\nFecha ") +
                             e.fecha_apr.toString(QStringLiteral("dd/MM/yyyy")));
    }
    try {
        if (e.anticipo > 0) lblPagos->setText(primer_pago_compra(e.tipo_doc, e.numero, e.codprov));
        // The document's IGTF rows, for the "Total General IGTF" box and the IGTF form.
        cargar_igtf_documento(e.tipo_doc, 0, e.numero, e.codprov);
    } catch (const ErrorBD&) {
        pagos_igtf().assign(1, PagoIgtf{});
    }
    cmbModalidad->setCurrentIndex(e.var_iva);
    elegir_id(cmbIVA, cmbIVAID, e.ret_iva);
    elegir_id(cmbISLR2, cmbISLRID2, e.ret_islr2);
    txtNroCompI->setText(e.nro_comp_iva), txtNroComp->setText(e.nro_comp_islr), txtNroComp2->setText(e.nro_comp_islr2);
    if (e.fecha_iva.isValid()) DTPFechaIVA->setDate(e.fecha_iva);
    if (e.fecha_islr.isValid()) DTPFechaISLR->setDate(e.fecha_islr);
    if (e.fecha_islr2.isValid()) DTPFechaISLR2->setDate(e.fecha_islr2);
    txtISLRM2->setText(numero_mostrado(e.total_islr2)), txtporcISLR2->setText(numero_mostrado(e.porc_ret_islr2));
    txtStndo2->setText(numero_mostrado(e.ret_stndo2));
    cargos_ = d->cargos;
    eliminados_.clear();
    origenes_.clear();
    documento_cargado_ = true;
    base_islr_fija_ = true;
    declarar_islr_ = e.dislr;
    relacion_gastos_ = e.id_rel;
    // The withholding corrections of a paid document are kept for users with the advanced right
    // when the company locks paid withholdings.
    const bool bloqueadas = e.status == QLatin1String("CANCELADO") && leer_opcion_empresa(QStringLiteral("val_ret")) &&
                            tiene_permiso_accion(7) != sesion().dialecto_verdadero;
    Label7->setEnabled(!bloqueadas);
    Label8->setEnabled(!bloqueadas);
    const QSignalBlocker b(cmbISLR);
    elegir_id(cmbISLR, cmbISLRID, e.ret_islr);
    txtISLRM->setText(numero_mostrado(e.total_islr));
    modelo_->fijar_proveedor(e.codprov);
    modelo_->fijar_renglones(d->renglones);
    mostrar_cifras_guardadas(e);
    for (QWidget* w : std::initializer_list<QWidget*>{txtNrofact, txtcodprov, cmbtipodoc, cmbtipodoca, txtNroFactA}) w->setEnabled(false);
    alternar_botones(false);
    traspaso().documento_tipo = e.tipo_doc;
    traspaso().documento_numero = e.numero;
    traspaso().documento_proveedor = e.codprov;
    return true;
}

void FrmCompras::mostrar_cifras_guardadas(const EncabezadoCompra& e) {
    // A stored document shows its totals and withholdings as they were saved, not as its lines
    // and today's concepts would give them; the next change recomputes them.
    txtSubtotal->setText(numero_mostrado(e.subtotal));
    txtIva->setText(numero_mostrado(e.tiva));
    txtTotal->setText(numero_mostrado(e.total));
    txtexcento->setText(numero_mostrado(e.total_excento));
    txtporcIVA->setText(numero_mostrado(e.porc_ret_iva));
    txtTotalIVA->setText(numero_mostrado(e.porc_ret_iva / 100 * e.tiva));
    const double islr = e.porc_ret_islr / 100 * e.total_islr, islr2 = e.porc_ret_islr2 / 100 * e.total_islr2;
    txtporcISLR->setText(numero_mostrado(e.porc_ret_islr));
    txtISLRM->setText(numero_mostrado(e.total_islr));
    txtTotalISLR->setText(numero_mostrado(islr));
    txtStndo->setText(numero_mostrado(e.ret_stndo));
    txtTISLR2->setText(numero_mostrado(islr - e.ret_stndo));
    txtporcISLR2->setText(numero_mostrado(e.porc_ret_islr2));
    txtISLRM2->setText(numero_mostrado(e.total_islr2));
    txtTotalISLR2->setText(numero_mostrado(islr2));
    txtStndo2->setText(numero_mostrado(e.ret_stndo2));
    txtTISLR3->setText(numero_mostrado(islr2 - e.ret_stndo2));
    txtTotalIgtf->setText(numero_mostrado(e.total + sumar_igtf_adicional()));
}

bool FrmCompras::guardar_compra(bool confirmar) {
    if (confirmar && !preguntar(QStringLiteral("¿Confirma guardar el Documento?"))) return false;
    if (txtReqId->text().trimmed().toInt() == 0) txtReqId->setText(QStringLiteral("0"));
    totalizar_compra();
    DocumentoCompra d = documento();
    OpcionesGuardarCompra op;
    op.documento_cargado = documento_cargado_;
    op.status = lblStatus->text();
    op.modalidad_visible = cmbModalidad->isVisible();
    op.tasa_iva_general_apertura = tasa_apertura_;
    op.iva_retenido = valor_caja(txtTotalIVA);
    op.concepto_iva = cmbIVA->currentIndex() > 0;
    op.concepto_islr = cmbISLR->currentIndex() > 0;
    op.concepto_islr2 = cmbISLR2->currentIndex() > 0;
    op.formulario = this;
    op.titulo_formulario = windowTitle();
    op.renglones_eliminados = eliminados_;
    op.documentos_origen = origenes_;
    const QString islr = txtNroComp->text().trimmed(), iva = txtNroCompI->text().trimmed(), islr2 = txtNroComp2->text().trimmed();
    const ResultadoGuardarCompra r = morvel::guardar_compra(d, op);
    if (!r.guardado) return false;
    eliminados_.clear();
    origenes_.clear();
    // The series is remembered by its code (a position would point elsewhere once the list changes).
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("NroC"), d.e.tipo_doc);
    try {
        despues_de_guardar(r, islr, iva, islr2);
    } catch (const ErrorBD& ex) {
        // The document is committed: a failure here ends the sequence with its description.
        mostrar_advertencia(QString(), ex.mensaje());
    }
    return true;
}

void FrmCompras::despues_de_guardar(const ResultadoGuardarCompra& r, const QString& islr, const QString& iva, const QString& islr2) {
    const QString tipo = cmbtipodoc->currentText().trimmed(), proveedor = txtcodprov->text().trimmed();
    txtNroComp->setText(r.nro_comp_islr), txtNroCompI->setText(r.nro_comp_iva), txtNroComp2->setText(r.nro_comp_islr2);
    if (txtNrofact->text().trimmed() == QLatin1String(kNumeroNuevoCompra)) {
        txtNrofact->setText(r.numero);
        txtnrocontrol->setText(r.numcontrol);
    }
    // 1. The vouchers this save numbered.
    if (r.nro_comp_islr.trimmed() != islr && preguntar(QStringLiteral("¿Confirma imprimir la Retención de Islr?")))
        mostrar_comprobante_islr();
    if (r.nro_comp_iva.trimmed() != iva && preguntar(QStringLiteral("¿Confirma imprimir la Retención de IVA?")))
        mostrar_comprobante_iva();
    if (r.nro_comp_islr2.trimmed() != islr2 && preguntar(QStringLiteral("¿Confirma imprimir la Retención de Islr2?")))
        mostrar_comprobante_islr2();
    // 2. Stock posting, when the company validates stock and the document is not posted yet.
    ofrecer_inventario_compra(tipo, r.numero, proveedor, DTPFecha->date());
    // 3. The audit row was written with the document, in its transaction.
    // 5. The shared keys name the saved document; the lines and sources handed over are used up.
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = txtNrofact->text().trimmed();
    t.documento_proveedor = proveedor;
    const bool con_pago = permite_pago_tipo_doc(tipo) == sesion().dialecto_verdadero;
    t.renglones_documento.assign(1, RenglonDocumento{});
    contexto_menu().retenciones_documento.assign(1, QVariantMap{});
    // 6. An internal document offers its bank reversal.
    if (es_tipo_doc_interno(tipo)) registrar_reverso_banco();
    // 7. What is still owed may be paid now.
    if (con_pago) {
        const double debe = calcular_nota_credito_compra_actual() + calcular_deuda_compra_actual();
        const double pagado = total_pagado_proveedor(t.documento_tipo, t.documento_numero, t.documento_proveedor);
        if (debe - pagado > 0 && preguntar(QStringLiteral("¿Desea agregarle un pago al documento?"))) abrir_pagos(debe - pagado);
    }
    // 8 and 9.
    mostrar_informacion(QStringLiteral("Proceso Completado"));
    cancelar_compra();
}

void FrmCompras::abrir_pagos(double saldo) {
    traspaso().valida_abono = DTPVence->date() == DTPFecha->date();
    abrir_pagos_compra(*this, saldo);
}

void FrmCompras::cancelar_compra() {
    limpiar_formulario(this);
    cargos_.clear();
    declarar_islr_ = 0;
    lblDoc->setProperty("ruta", QString());
    modelo_->fijar_renglones({});
    documento_cargado_ = false;
    habilitar_marcos_compra(false);
    alternar_botones(true);
}

void FrmCompras::eliminar_compra() {
    OpcionesEliminarCompra op;
    op.titulo_formulario = windowTitle();
    op.concepto_islr = cmbISLR->currentText();
    op.concepto_iva = cmbIVA->currentText();
    op.formulario = this;
    if (!morvel::eliminar_compra(cmbtipodoc->currentText().trimmed(), txtNrofact->text().trimmed(),
                                 txtcodprov->text().trimmed(), op))
        return;
    cancelar_compra();
}

void FrmCompras::copiar_clave() { copiar_clave_compra(*this); }

void FrmCompras::registrar_pago() {
    // Only a stored document is paid: the key handed over is always the one shown.
    if (!documento_cargado_ || txtcodprov->text().trimmed().isEmpty()) return;
    pagar_documento_compra(
        *this, [this](double saldo) { abrir_pagos(saldo); },
        [this](const QString& tipo, const QString& numero, const QString& proveedor) { cargar_compra(tipo, numero, proveedor); });
}

void FrmCompras::cargar_inventario() { inventariar_documento_compra(*this, documento_cargado_, true); }

void FrmCompras::mostrar_comprobante_islr() {
    if (txtNroComp->text().trimmed().isEmpty()) return;
    copiar_clave();
    if (!modalidad_elegida()) return;
    traspaso().retencion_porcentaje = txtNroComp->text().trimmed();
    mostrar_comprobante_retencion(QStringLiteral("FrmIslr"), QStringLiteral("Retención ISLR"));
}

void FrmCompras::mostrar_comprobante_iva() {
    if (txtNroCompI->text().trimmed().isEmpty()) return;
    copiar_clave();
    if (!modalidad_elegida()) return;
    traspaso().retencion_porcentaje = txtNroCompI->text().trimmed();
    mostrar_comprobante_retencion(QStringLiteral("FrmRetIVa"), QStringLiteral("Retención Iva"));
}

void FrmCompras::mostrar_comprobante_islr2() {
    if (txtNroComp2->text().trimmed().isEmpty()) return;
    copiar_clave();
    if (!modalidad_elegida()) return;
    traspaso().retencion_porcentaje = txtNroComp2->text().trimmed();
    mostrar_comprobante_retencion(QStringLiteral("FrmISLR2"), QStringLiteral("Retención Municipal"));
}

bool FrmCompras::modalidad_elegida() {
    // Under the decree's modality the voucher needs the stored document's modality.
    if (!cmbModalidad->isVisibleTo(this) || iva_variable_compra() != 0) return true;
    mostrar_advertencia(QStringLiteral("Debe seleccionar una modalidad para continuar"));
    return false;
}

void FrmCompras::registrar_reverso_banco() {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    if (permite_pago_tipo_doc(tipo) == 0) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser reversado"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma registrar el reverso en el banco?"))) return;
    const QString concepto = QStringLiteral("Reverso de movimiento ") + tipo + QLatin1Char(' ') + numero;
    ContextoMenu& m = contexto_menu();
    m.retenciones_documento.assign(2, QVariantMap{});
    m.retenciones_documento[0] = QVariantMap{{QStringLiteral("cuenta"), buscar_cuenta_contrapartida(2, proveedor)},
                                             {QStringLiteral("descripcion"), concepto},
                                             {QStringLiteral("monto"), valor_caja(txtTotal)}};
    Traspaso& t = traspaso();
    t.banco_desde_asiento = sesion().dialecto_verdadero;
    m.banco_movimiento = 0;
    t.pago_desde_asiento = 0;
    // the voucher reads the account while it loads: no account of another form is preset
    t.banco_cuenta.clear();
    QWidget* f = formulario_registrado(QStringLiteral("FrmIngEgr")) ? formulario(QStringLiteral("FrmIngEgr")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Ingreso/Egreso")));
        return;
    }
    auto caja = [f](const char* nombre, const QString& texto) {
        if (auto* c = f->findChild<QLineEdit*>(QString::fromLatin1(nombre))) c->setText(texto);
    };
    if (auto* fp = f->findChild<QComboBox*>(QStringLiteral("cmbFp"))) {
        for (int i = 0; i < fp->count(); ++i)
            if (fp->itemText(i).trimmed() == QLatin1String("CH")) fp->setCurrentIndex(i);
    }
    if (auto* cl = f->findChild<QComboBox*>(QStringLiteral("cmbClasificacion")); cl && cl->count() > 1) cl->setCurrentIndex(1);
    caja("txtNroDepCh", numero);
    caja("txtcodBenef", proveedor);
    caja("txtconcepto", concepto);
    caja("txtDescBenef", txtNomcli->text());
    mostrar_formulario_modal(f);
}

void FrmCompras::accion_menu(const QString& texto) {
    copiar_clave();
    const Traspaso& t = traspaso();
    const ClaveCompra k{t.documento_tipo, t.documento_numero, t.documento_proveedor};
    const Sesion& s = sesion();
    try {
        if (texto == QStringLiteral("En Oficial") || texto == QStringLiteral("Nota de Entrega")) {
            contexto_menu().compra_genera_nota = texto == QStringLiteral("Nota de Entrega");
            cerrar_documento();
        } else if (texto == QStringLiteral("Nota de Crédito Devolución") || texto == QStringLiteral("Nota de Crédito Descuento")) {
            traspaso().nota_credito_modo = texto == QStringLiteral("Nota de Crédito Devolución");
            generar_nota(true);
        } else if (texto == QStringLiteral("Nota de Débito")) {
            traspaso().nota_credito_modo = false;
            generar_nota(false);
        } else if (texto == QStringLiteral("Declarar ISLR")) {
            declarar_islr_compra(k, declarar_islr_);
        } else if (texto == QStringLiteral("Asociar con Relación de Gastos")) {
            asociar_relacion_gastos_compra(k, relacion_gastos_);
        } else if (texto == QStringLiteral("ISLR Varios Documentos")) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmIslrM"));
            cancelar_compra();
        } else if (texto == QStringLiteral("ISLR 1")) {
            mostrar_comprobante_islr();
        } else if (texto == QStringLiteral("ISLR 2")) {
            mostrar_comprobante_islr2();
        } else if (texto == QStringLiteral("Monto de Fletes (Asociar con Facturas)")) {
            if (!documento_cargado_) {
                mostrar_advertencia(QStringLiteral("Debe guardar el documento para asociarlo con Factura(s)"));
                return;
            }
            mostrar_formulario_por_nombre(QStringLiteral("FrmFleteLot"));
        } else if (texto == QStringLiteral("Cerrar Documento")) {
            if (permite_pago_tipo_doc(k.tipo) == s.dialecto_verdadero) {
                mostrar_advertencia(QStringLiteral("Este Documento no puede ser cerrado"));
                return;
            }
            const QString status = lblStatus->text();
            if (status != QLatin1String("PENDIENTE")) {
                mostrar_advertencia(QStringLiteral("Este Documento ya fue ") + status + QStringLiteral(" no puede ser modificado"));
                return;
            }
            const QString autorizado = pedir_clave_supervisor();
            if (autorizado.isEmpty()) return;
            traspaso().clave_supervisor = autorizado;
            if (!preguntar(QStringLiteral("¿Confirma cerrar el documento de forma manual?"))) return;
            traspaso().campo_presupuesto.clear();
            traspaso().fecha_reporte = hoy();
            mostrar_formulario_por_nombre(QStringLiteral("FrmCerrarOc"));
            const QString motivo = traspaso().campo_presupuesto;
            if (motivo.isEmpty()) return;
            if (!cerrar_compra_manual(k, traspaso().fecha_reporte, motivo, autorizado, this)) {
                mostrar_advertencia(QStringLiteral("El documento ") + k.tipo + QLatin1Char(' ') + k.numero + QStringLiteral(" no está registrado"));
                return;
            }
            cancelar_compra();
        } else if (texto == QStringLiteral("Verificar Monto")) {
            if (!preguntar(QStringLiteral("¿Confirma Verificar la factura?"))) return;
            if (pedir_clave_supervisor().isEmpty()) return;
            // The document's totals from its lines; its rates and additional-rate figures stay.
            unidad_de_trabajo(conexion(), [&] { recalcular_totales_compra(k.tipo, k.numero, k.proveedor, DTPFecha->date()); });
            mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
        } else if (texto == QStringLiteral("Impuesto Municipal")) {
            if (!documento_cargado_) {
                mostrar_advertencia(QStringLiteral("Debe guardar la factura para realizar el impuesto municipal"));
                return;
            }
            traspaso().subtotal_documento = valor_caja(txtSubtotal);
            contexto_menu().modo_consulta = 0;
            mostrar_formulario_por_nombre(QStringLiteral("FrmImpMun"));
        } else if (texto == QStringLiteral("Reversar en Banco")) {
            registrar_reverso_banco();
        } else if (texto == QStringLiteral("Centro de Costos")) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmAsigCCC"));
            cargar_compra(k.tipo, k.numero, k.proveedor);
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::corregir_compra(int indice) {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    const ClaveCompra k{tipo, numero, proveedor};
    const QString titulo = QStringLiteral("Actualizar Compras");
    auto auditoria = [&](const QString& inicio) {
        return inicio + txtNomcli->text() + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + tipo + QLatin1Char(' ') + numero;
    };
    try {
        // 1. Rights, open month, no accounting entry.
        const short v = sesion().dialecto_verdadero;
        if (tiene_permiso_accion(2) != v || tiene_permiso_accion(7) != v) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        if (!esta_abierto_mes_administrativo(DTPDeclaracion->date())) {
            mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return;
        }
        QString n = numero;
        if (tiene_asiento_contable_documento(tipo, n, 2, proveedor, false, DTPFecha->date())) {
            mostrar_advertencia(QStringLiteral("Documento contabilizado no puede ser modificado"));
            return;
        }
        auto hecho = [&](bool ok) {
            if (!ok) mostrar_advertencia(QStringLiteral("El documento ") + tipo + QLatin1Char(' ') + numero + QStringLiteral(" no está registrado"));
            return ok;
        };
        if (indice == 0 || indice == 2 || indice == 5) {
            // 2. Control number, type and number, applied document.
            if (indice != 0 && cmbtipodoc->isEnabled()) return;
            const std::optional<QString> r = pedir_numero_corregido(*this, indice, titulo, QStringLiteral("\n"));
            if (!r) return;
            const QString nuevo_tipo = r->left(2).trimmed(), nuevo_numero = r->mid(2).trimmed();
            if (indice == 0) {
                if (!hecho(corregir_columnas_compra(k, QStringLiteral("numcontrol = ?"), {*r},
                                                    QStringLiteral("Modificó la número de control ") + txtNomcli->text() + QLatin1Char(' ') +
                                                        windowTitle() + QLatin1Char(' ') + tipo + QLatin1Char(' ') + numero,
                                                    this)))
                    return;
                txtnrocontrol->setText(*r);
            } else if (indice == 2) {
                if (!hecho(corregir_clave_compra(k, nuevo_tipo, nuevo_numero, auditoria(QStringLiteral("Modificó la número de factura Proveedor ")), this)))
                    return;
            } else {
                if (!hecho(corregir_columnas_compra(k, QStringLiteral("tipo_doca = ?, numeroa = ?"), {nuevo_tipo, nuevo_numero},
                                                    auditoria(QStringLiteral("Modificó el documento aplica Proveedor ")), this)))
                    return;
            }
            mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
            if (indice != 0) cancelar_compra();
        } else if (indice == 1 || indice == 3 || indice == 6) {
            // 3. Dates.
            const QString columna = indice == 1 ? QStringLiteral("fecha_emision") : indice == 3 ? QStringLiteral("fecha_vence")
                                                                                               : QStringLiteral("fecha_declaracion");
            const QString inicio = indice == 1   ? QStringLiteral("Modificó la fecha emisión Proveedor ")
                                   : indice == 3 ? QStringLiteral("Modificó la fecha de vencimiento Proveedor ")
                                                 : QStringLiteral("Modificó la fecha de declaración Proveedor ");
            copiar_clave();
            const std::optional<QDate> nueva = pedir_fecha_corregida(*this, indice, titulo);
            if (!nueva) return;
            if (!hecho(corregir_columnas_compra(k, columna + QStringLiteral(" = ?"), {*nueva}, auditoria(inicio), this))) return;
            fecha_corregida(*this, indice)->setDate(*nueva);
            mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
        } else if (indice == 9) {
            // 4. Works: shown alone and fixed afterwards, without a success box.
            const std::optional<int> obra = elegir_obra_documento();
            if (!obra) return;
            if (!hecho(corregir_columnas_compra(k, QStringLiteral("cod_obra = ?"), {*obra}, auditoria(QStringLiteral("Modificó la obra Proveedor ")), this)))
                return;
            fijar_obra_en_combo(CmbObras, *obra);
            obras_fijas_ = true;
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::reemplazar_proveedor() {
    const short v = sesion().dialecto_verdadero;
    try {
        if (tiene_permiso_accion(2) != v || tiene_permiso_accion(7) != v) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_texto.clear();
        t.busqueda_tipo = 3;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        const QString codigo = t.busqueda_codigo;
        if (codigo.isEmpty() || !preguntar(QStringLiteral("¿Confirma reemplazar al proveedor?"))) return;
        const ClaveCompra k{cmbtipodoc->currentText().trimmed(), txtNrofact->text().trimmed(), txtcodprov->text().trimmed()};
        if (!reemplazar_proveedor_compra(k, codigo)) return;
        // The form shows the new supplier's identity; the stored dates, flags and concepts stay.
        txtcodprov->setText(codigo);
        modelo_->fijar_proveedor(codigo);
        Recordset rs;
        mostrar_identidad_proveedor(codigo, rs);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::actualizar_retencion(bool iva) {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    try {
        if (lblStatus->text().trimmed() != QLatin1String("CANCELADO")) {
            mostrar_advertencia(QStringLiteral("Opción activa para documentos cancelados"));
            return;
        }
        if (!esta_abierto_mes_administrativo(DTPDeclaracion->date())) {
            mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return;
        }
        QLineEdit* comprobante = iva ? txtNroCompI : txtNroComp;
        const QString repetido = comprobante->text().trimmed().isEmpty()
                                     ? QString()
                                     : verificar_comprobante_retencion_repetido(proveedor, comprobante->text().trimmed(), iva ? 1 : 0);
        if (iva && cmbIVA->currentIndex() > 0 && valor_caja(txtporcIVA) != 0 && valor_caja(txtTotalIVA) == 0) {
            mostrar_advertencia(QStringLiteral("No se puede aplicar retención IVA a documentos exentos"));
            return;
        }
        if (!repetido.isEmpty()) {
            mostrar_advertencia(repetido);
            return;
        }
        if (!preguntar(iva ? QStringLiteral("¿Confirma actualizar la Retención de IVA?") : QStringLiteral("¿Confirma actualizar la Retención de ISLR?")))
            return;
        const ClaveCompra k{tipo, numero, proveedor};
        const QString auditoria = (iva ? QStringLiteral("Modificó la retención de IVA Proveedor ") : QStringLiteral("Modificó la retención de ISLR Proveedor ")) +
                                  txtNomcli->text() + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + tipo + QLatin1Char(' ') + numero;
        auto concepto = [](QComboBox* ids, QComboBox* d) {
            const int id = id_combo(ids, d);
            return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Int));
        };
        const bool ok = iva ? corregir_columnas_compra(k, QStringLiteral("ret_iva = ?, porc_ret_iva = ?, fecha_iva = ?, nro_comp_iva = ?"),
                                                       {concepto(cmbIVAID, cmbIVA), valor_caja(txtporcIVA), DTPFechaIVA->date(),
                                                        txtNroCompI->text().trimmed()},
                                                       auditoria, this)
                            : corregir_columnas_compra(k, QStringLiteral("ret_islr = ?, porc_ret_islr = ?, ret_stndo = ?, total_islr = ?, "
                                                                         "fecha_islr = ?, nro_comp_islr = ?"),
                                                       {concepto(cmbISLRID, cmbISLR), valor_caja(txtporcISLR), valor_caja(txtStndo), valor_caja(txtISLRM),
                                                        DTPFechaISLR->date(), txtNroComp->text().trimmed()},
                                                       auditoria, this);
        if (!ok) {
            mostrar_advertencia(QStringLiteral("El documento ") + tipo + QLatin1Char(' ') + numero + QStringLiteral(" no está registrado"));
            return;
        }
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito"));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::salir_numero() {
    try {
        const QString tipo = cmbtipodoc->currentText().trimmed();
        if (!tipo.isEmpty() && !tipo_doc_automatico(tipo) && txtNroFactA->text().trimmed().isEmpty())
            txtNroFactA->setText(txtNrofact->text());
        if (documento_cargado_) return;
        const bool con_renglones =
            std::any_of(traspaso().renglones_documento.begin(), traspaso().renglones_documento.end(),
                        [](const RenglonDocumento& r) { return !a_texto(r.articulo).trimmed().isEmpty(); });
        if (con_renglones) return;  // the lines handed over are already in the grid
        const QString numero = txtNrofact->text().trimmed(), proveedor = txtcodprov->text().trimmed();
        if (!tipo.isEmpty() && !numero.isEmpty() && numero != QLatin1String(kNumeroNuevoCompra) && !proveedor.isEmpty())
            cargar_compra(tipo, numero, proveedor);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::fletes_compra() {
    double flete = 0;
    if (!leer_numero_regional(txtFlete->text().trimmed(), flete)) txtFlete->setText(QStringLiteral("0"));
    Traspaso& t = traspaso();
    // The notes travel after the first ";": a ";" in them comes back whole.
    t.campo_presupuesto = txtFlete->text() + QLatin1Char(';') + txtFobs->text();
    copiar_clave();
    mostrar_formulario_por_nombre(QStringLiteral("FrmFletes"));
    const qsizetype corte = t.campo_presupuesto.indexOf(QLatin1Char(';'));
    txtFlete->setText(corte < 0 ? t.campo_presupuesto : t.campo_presupuesto.left(corte));
    txtFobs->setText(corte < 0 ? QString() : t.campo_presupuesto.mid(corte + 1));
}

void FrmCompras::valores_moneda_compra() {
    EstadoMonedas& m = estado_monedas();
    double total = 0;
    m.mm_monto = leer_numero_regional(txtTotal->text().trimmed(), total) ? total : 0;
    m.mm_modulo = QStringLiteral("Compras");
    m.mm_tipo_doc = cmbtipodoc->currentText().trimmed();
    m.mm_numero = txtNrofact->text().trimmed();
    m.mm_proveedor = txtcodprov->text().trimmed();
    m.mm_id_mov = 0;  // a purchase has no movement ids: none left by an earlier movement counts
    m.mm_id_asiento = 0;
    m.mm_id = 0;
    m.mm_moneda = DTPFecha->date();
    mostrar_formulario_por_nombre(QStringLiteral("FrmMM"));
}

void FrmCompras::cargos_aduana_compra() {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    if (proveedor.isEmpty() || tipo.isEmpty() || numero == QLatin1String(kNumeroNuevoCompra)) return;
    try {
        copiar_clave();
        // The dialog works on the shared customs-charge array; "Registrar" stamps every charge
        // with the document's key, and the save writes them.
        if (cargos_.empty()) cargos_ = cargar_cargos_aduana(tipo, numero, proveedor);
        arreglo_desde_cargos(cargos_, tipo, numero, proveedor);
        traspaso().subtotal_documento = valor_caja(txtSubtotal) - valor_caja(txtexcento) - total_cargos_aduana_gravados(tipo, numero, proveedor);
        mostrar_formulario_por_nombre(QStringLiteral("FrmFacAdu"));
        cargos_ = cargos_desde_arreglo(tipo, numero, proveedor);
        totalizar_compra();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::imprimir_compra() {
    copiar_clave();
    // The receipt reads the purchase side, whatever a form opened from this one left there.
    contexto_menu().modo_consulta = 0;
    if (leer_opcion_empresa(QStringLiteral("orden_compra")))
        mostrar_formulario_por_nombre(QStringLiteral("FrmOc"), QStringLiteral("Orden de Compra"));
    else
        mostrar_formulario_por_nombre(QStringLiteral("FrmRecibo"), QStringLiteral("Recibo"));
}

void FrmCompras::generar_nota(bool credito) {
    if (!documento_cargado_) return;
    const QString tipo = cmbtipodoc->currentText().trimmed(), tipoa = cmbtipodoca->currentText().trimmed();
    traspaso().nota_credito_devolucion = credito;
    if (tipoa != tipo && es_tipo_doc_fiscal(tipoa) && !preguntar(QStringLiteral("Este Documento ya fue procesado,Desea Continuar?")))
        return;
    if (!es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    copiar_clave();
    contexto_menu().modo_consulta = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmGenNC"));
    if (cmbtipodoc->currentText().trimmed().isEmpty()) cancelar_compra();
}

void FrmCompras::cerrar_documento() {
    if (!documento_cargado_) return;
    const QString tipo = cmbtipodoc->currentText().trimmed(), status = lblStatus->text().trimmed();
    if (status == QLatin1String("CERRADO")) {
        mostrar_advertencia(QStringLiteral("Este documento no puede ser procesado se encuentra CERRADO"));
        return;
    }
    if (cmbtipodoca->currentText().trimmed() != tipo && status == QLatin1String("CANCELADO")) {
        mostrar_advertencia(QStringLiteral("Este Documento ya fue procesado"));
        return;
    }
    if (es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    copiar_clave();
    contexto_menu().modo_consulta = 0;
    traspaso().cierre_documento_modo = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCerrarDoc"));
    if (cmbtipodoc->currentText().trimmed().isEmpty()) cancelar_compra();
}

void FrmCompras::importar_renglones() {
    if (txtcodprov->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un proveedor para poder continuar"));
        return;
    }
    if (txtNrofact->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de documento para continuar"));
        return;
    }
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\nCantidad\nPrecio\n"
                                       "Tipo IVA (A=Actual, B=Reducido, E=Exento, C=Especial)\n"));
    if (!preguntar(QStringLiteral("¿Desea cargar los movimientos?"))) return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Importar"), QString(), QStringLiteral("Texto (*.csv *.txt);;Todos (*)"));
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    QString error;
    try {
        const auto renglones = leer_renglones_compra(ruta, titulo, txtcodprov->text().trimmed(), hoy(), error);
        if (!renglones) {
            mostrar_advertencia(error);
            return;
        }
        for (const RenglonCompra& r : modelo_->renglones())
            if (r.id_renglon > 0) eliminados_.push_back(r.id_renglon);
        modelo_->fijar_renglones(*renglones);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    totalizar_compra();
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
}

void FrmCompras::quitar_renglones_vacios() {
    for (const int id : modelo_->quitar_renglones_vacios()) eliminados_.push_back(id);
}

QString FrmCompras::resolver_articulo(const QString& texto, bool nuevo) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0, nuevo ? 0 : 1);
    if (!codigo.isEmpty()) return codigo;
    // No single article: the article search with the typed text answers ("" when cancelled).
    t.busqueda_texto = texto;
    t.busqueda_tipo = 1;
    t.busqueda_codigo.clear();
    if (QWidget* f = formulario(QStringLiteral("frmbArt"))) mostrar_formulario_modal(f);
    return t.busqueda_codigo;
}

void FrmCompras::buscar_compra() {
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    t.documento_numero = QStringLiteral("0");
    t.movimiento_es_entrada = 1;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmBuscar"))) return;
    if (!t.documento_tipo.isEmpty()) cargar_compra(t.documento_tipo, t.documento_numero, t.documento_proveedor);
}

void FrmCompras::asignar_igtf() {
    if (!(valor_caja(txtTotal) > 0)) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    traspaso_igtf().documento_total_igtf = valor_caja(txtTotal);
    copiar_clave();
    contexto_menu().modo_consulta = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmVentasIGTF"), QStringLiteral("Asignar IGTF a Factura"));
    totalizar_compra();
}

void FrmCompras::conceptos_retencion(int cual) {
    contexto_menu().permiso_retenciones = cual == 0 ? 0 : -1;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmRetenciones"))) return;
    try {
        if (cual == 0)
            cargar_conceptos_retencion(cmbIVA, cmbIVAID, 0);
        else if (cual == 1)
            cargar_conceptos_retencion(cmbISLR, cmbISLRID, 1);
        else
            cargar_conceptos_retencion(cmbISLR2, cmbISLRID2, 1);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::bandera_pagada(bool credito) {
    // A paid document takes the flag at once; otherwise the save stores it.
    if (lblStatus->text().trimmed() != QLatin1String("CANCELADO")) return;
    const ClaveCompra k{cmbtipodoc->currentText().trimmed(), txtNrofact->text().trimmed(), txtcodprov->text().trimmed()};
    try {
        marcar_bandera_compra_pagada(k, credito ? BanderaCompra::CreditoNoDeducible : BanderaCompra::Prorratear,
                                     (credito ? chkCre : ChkPro)->isChecked());
    } catch (const ErrorBD&) {
        // the box stays as the user left it; the flag is not stored
    }
}

void FrmCompras::abrir_digital() {
    const QString ruta = lblDoc->property("ruta").toString().trimmed();
    if (!ruta.isEmpty()) lanzador().abrir_documento(ruta);
}

void FrmCompras::ruta_digital() {
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Compras"), QStringLiteral("Introduzca la ruta del documento"), lblDoc->property("ruta").toString());
    lblDoc->setProperty("ruta", r.value_or(QString()));
}

void FrmCompras::detalle_renglon(int fila) {
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    Traspaso& t = traspaso();
    const RenglonCompra& r = modelo_->renglon(fila);
    t.articulo_codigo = r.codart;
    t.centro_costo_valor = r.subtotal();
    t.lote_renglon = a_texto(r.nro_lote);
    t.vencimiento_renglon = r.fecha_vcto.typeId() == QMetaType::QDate || r.fecha_vcto.typeId() == QMetaType::QDateTime
                                ? a_fecha(r.fecha_vcto).toString(QStringLiteral("dd/MM/yyyy"))
                                : a_texto(r.fecha_vcto);
    t.recordatorio_renglon = r.alerta;
    t.cuenta_renglon = r.cc_art;
    t.obra_renglon = r.id_obr;
    t.cantidad_real_renglon = QString::number(r.cant_prod, 'g', 15);
    copiar_clave();
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"))) return;
    RenglonCompra& l = modelo_->renglon(fila);
    l.nro_lote = t.lote_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.lote_renglon);
    l.fecha_vcto = t.vencimiento_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.vencimiento_renglon);
    l.alerta = t.recordatorio_renglon;
    l.cc_art = t.cuenta_renglon;
    l.id_obr = a_entero(t.obra_renglon);
    l.cant_prod = a_numero(t.cantidad_real_renglon);
    modelo_->renglon_cambiado(fila);
}

void FrmCompras::maquina_renglon(int fila) {
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    Traspaso& t = traspaso();
    t.lista_seleccion_modo = -1;  // the machines
    t.valor_seleccionado = modelo_->renglon(fila).maq_id;
    QWidget* f = formulario(QStringLiteral("FrmvMaq"));
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("FrmvMaq")));
        return;
    }
    mostrar_formulario_modal(f);
    modelo_->renglon(fila).maq_id = t.valor_seleccionado;
    modelo_->renglon_cambiado(fila);
}

void FrmCompras::precio_venta_renglon(int fila) { precio_venta_renglon_compra(*modelo_, fila); }

void FrmCompras::presentacion_renglon(int fila) { presentacion_renglon_compra(*modelo_, fila); }

void FrmCompras::eliminar_renglon(int fila) {
    if (modelo_->rowCount() <= 1 || fila < 0 || fila >= modelo_->rowCount()) return;
    try {
        const short v = sesion().dialecto_verdadero;
        if (tiene_permiso_accion(0) == v || tiene_permiso_accion(3) == 0) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        const QString status = lblStatus->text().trimmed();
        if (!status.isEmpty() && status != QLatin1String("PENDIENTE")) {
            mostrar_advertencia(QStringLiteral("El documento tiene status ") + status);
            return;
        }
        traspaso().documento_tipo = cmbtipodoc->currentText().trimmed();
        traspaso().documento_numero = txtNrofact->text().trimmed();
        if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) return;
        if (documento_cargado_ && modelo_->renglon(fila).id_renglon > 0) {
            QString numero = txtNrofact->text().trimmed();
            if (tiene_asiento_contable_documento(cmbtipodoc->currentText().trimmed(), numero, 2, txtcodprov->text().trimmed(), false,
                                                 DTPFecha->date())) {
                mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
                return;
            }
        }
        // A stored line is deleted by the next save, in its transaction with the header's totals.
        if (const int id = modelo_->quitar_fila(fila)) eliminados_.push_back(id);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

bool FrmCompras::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != GridCompras) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                focusNextChild();
                return true;  // the key is consumed
            }
        }
        return QWidget::eventFilter(objeto, evento);
    }
    const int fila = GridCompras->currentIndex().isValid() ? GridCompras->currentIndex().row() : -1;
    if (evento->type() == QEvent::KeyPress)
        return tecla_renglones_compra(GridCompras, *modelo_, static_cast<QKeyEvent*>(evento)->key(),
                                      [this](int f) { eliminar_renglon(f); });
    if (evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(evento);
        switch (k->key()) {
        case Qt::Key_F1: detalle_renglon(fila); return true;
        case Qt::Key_F5: {
            contexto_menu().refrescar_al_volver = false;
            if (QWidget* f = formulario(QStringLiteral("FrmArt"))) mostrar_formulario_modal(f);
            return true;
        }
        case Qt::Key_F6: maquina_renglon(fila); return true;
        case Qt::Key_F7: precio_venta_renglon(fila); return true;
        default: return false;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace morvel
