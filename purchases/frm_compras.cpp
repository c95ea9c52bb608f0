// The purchases form's construction, its opening, the document type, the supplier, the
// withholdings and the totals, and the document read from the controls.
#include "purchases/frm_compras.h"

#include "core/ajustes_empresa.h"
#include "core/rutinas/reportes.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "core/ui/teclas_formulario.h"
#include "core/valores.h"
#include "inventory/modelos_renglones.h"
#include "purchases/caja_proveedor.h"
#include "purchases/cargar_compra.h"
#include "purchases/grilla_renglones_compra.h"
#include "purchases/modelo_renglones_compra.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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
#include <QVBoxLayout>
#include <QWidget>

namespace morvel {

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
    limitar_digitos(txtFactor, QStringLiteral("Dólar"));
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
    auto correccion_en = [&](QGridLayout* rejilla, QWidget* marco, int indice, const char* t, int f, int c) {
        auto* l = new EtiquetaAccion(QStringLiteral("Label1_%1").arg(indice), QString::fromUtf8(t), marco);
        Label1[indice] = l;
        connect(l, &EtiquetaAccion::clicked, this, [this, indice] { corregir_compra(indice); });
        rejilla->addWidget(l, f, c);
    };
    auto correccion = [&](int indice, const char* t, int f, int c) { correccion_en(g, fraEncabezado, indice, t, f, c); };
    // six rows of four captions each: the header leaves the height of the window to the lines;
    // the import's facts in their own frame over the last two rows, as high as those two rows
    g->addWidget(cmbtipodoc, 0, 1);
    correccion(2, "Nro. Factura:", 0, 2), g->addWidget(txtNrofact, 0, 3);
    correccion(0, "Nro. Control:", 0, 4), g->addWidget(txtnrocontrol, 0, 5);
    etiqueta("Status:", 0, 6), g->addWidget(lblStatus, 0, 7), g->addWidget(lblComp, 0, 8);
    Label5 = new EtiquetaAccion(QStringLiteral("Label5"), QStringLiteral("Proveedor:"), fraEncabezado);
    connect(Label5, &EtiquetaAccion::clicked, this, &FrmCompras::reemplazar_proveedor);
    g->addWidget(Label5, 1, 0), g->addWidget(txtcodprov, 1, 1), g->addWidget(txtNomcli, 1, 2, 1, 2);
    correccion(4, "Rif:", 1, 4), g->addWidget(txtTipo, 1, 5), g->addWidget(txtcodcli, 1, 6);
    g->addWidget(lblDoc, 1, 7), g->addWidget(cmdSig, 1, 8);
    etiqueta("Dirección:", 2, 0), g->addWidget(txtDir, 2, 1, 1, 3);
    etiqueta("Comentarios:", 2, 4), g->addWidget(txtComentarios, 2, 5, 1, 2);
    correccion(10, "Requisición:", 2, 7), g->addWidget(txtReqId, 2, 8);
    correccion(1, "Fecha Emisión:", 3, 0), g->addWidget(DTPFecha, 3, 1);
    correccion(3, "Fecha Vence:", 3, 2), g->addWidget(DTPVence, 3, 3);
    correccion(6, "Fecha Declaración:", 3, 4), g->addWidget(DTPDeclaracion, 3, 5);
    correccion(5, "Doc. Aplica:", 3, 6), g->addWidget(cmbtipodoca, 3, 7), g->addWidget(txtNroFactA, 3, 8);
    auto* fImportacion = control<QGroupBox>(fraEncabezado, QStringLiteral("fImportacion"));
    fImportacion->setTitle(QStringLiteral("Importación"));
    auto* gi = new QGridLayout(fImportacion);
    gi->setContentsMargins(4, 0, 4, 0);
    correccion_en(gi, fImportacion, 8, "Expediente:", 0, 0), gi->addWidget(txtExpediente, 0, 1);
    correccion_en(gi, fImportacion, 7, "Nro. Planilla:", 0, 2), gi->addWidget(txtImportacion, 0, 3), gi->addWidget(DtpFImp, 0, 4);
    g->addWidget(fImportacion, 4, 0, 2, 4);
    correccion(11, "Dólar:", 4, 4), g->addWidget(txtFactor, 4, 5);
    g->addWidget(chkCre, 4, 6, 1, 2), g->addWidget(ChkPro, 4, 8);
    g->addWidget(lblMod, 5, 4), g->addWidget(cmbModalidad, 5, 5);
    correccion(9, "Obras:", 5, 6), g->addWidget(CmbObras, 5, 7, 1, 2);
    v->addWidget(fraEncabezado);

    fOc = control<QGroupBox>(this, QStringLiteral("fOc"));
    fOc->setTitle(QStringLiteral("Seleccione"));
    // shown once a type that is not fiscal is chosen (or such a document is loaded)
    fOc->setVisible(false);
    auto* fo = new QHBoxLayout(fOc);
    txtFobs = control<QLineEdit>(fOc, QStringLiteral("txtFobs"));
    txtFlete = control<QLineEdit>(fOc, QStringLiteral("txtFlete"));
    txtFlete->setText(QStringLiteral("0"));
    txtAp = control<QLineEdit>(fOc, QStringLiteral("txtAp"));
    limitar_digitos({{txtFlete, QStringLiteral("Fletes y Otros gastos")},
                     {txtAp, QStringLiteral("% Anticipo Solicitado por Proveedor")}});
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
    limitar_digitos({{txtporcIVA, QStringLiteral("% Retención IVA")},
                     {txtISLRM, QStringLiteral("Base Retención ISLR")},
                     {txtporcISLR, QStringLiteral("% Retención ISLR")},
                     {txtStndo, QStringLiteral("Sustraendo ISLR")},
                     {txtISLRM2, QStringLiteral("Base Retención ISLR 2")},
                     {txtporcISLR2, QStringLiteral("% Retención ISLR 2")},
                     {txtStndo2, QStringLiteral("Sustraendo ISLR 2")}});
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
    // (the columns keep the widths the grid gives them, narrower than a heading or not)
    preparar_grilla_renglones(GridCompras, 8, false);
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
    limitar_digitos(txtpaIva, QStringLiteral("% IVA Adicional"));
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
    // A stored document's lines come with its stored totals: the load does not total them again.
    connect(modelo_, &ModeloRenglonesCompra::totales_cambiados, this, [this] {
        if (!cargando_) totalizar_compra();
    });
    // The type's numbering, "Doc. Aplica" and withholding frame follow the type the user leaves
    // the box with (not each type passed through with the keys or the wheel, nor the list the
    // program fills or the type a loaded document shows).
    al_salir(cmbtipodoc, [this] { elegir_tipo(); });
    connect(cmbtipodoc, &QComboBox::currentTextChanged, this, [this](const QString& t) { modelo_->fijar_tipo(t.trimmed()); });
    conectar_caja_proveedor(txtcodprov, cmbtipodoc, [this] { buscar_proveedor(); }, StatusBar1);
    // The concepts' ids follow their names. Leaving a concept works out its withholding (the
    // program's own choice of a concept, a loaded document's or the lists filled again, leaves the
    // boxes as they are): another first concept keeps a typed or loaded base, only a blank or zero
    // base takes the subtotal.
    for (const auto& [nombres, ids] : {std::pair{cmbIVA, cmbIVAID}, std::pair{cmbISLR, cmbISLRID}, std::pair{cmbISLR2, cmbISLRID2}})
        emparejar_listas(nombres, ids);
    al_salir(cmbIVA, [this] { retencion_iva(); });
    al_salir(cmbISLR, [this] { retencion_islr(); });
    // The second concept starts again from the subtotal, once it is another than the one shown
    // when the user came to it; without a concept its boxes are cleared and the percentage shown stays.
    al_entrar(cmbISLR2, [this] { concepto_islr2_al_entrar_ = cmbISLR2->currentText(); });
    al_salir(cmbISLR2, [this] {
        if (cmbISLR2->currentText() != concepto_islr2_al_entrar_) retencion_islr2();
    });
    al_salir(txtISLRM, [this] {
        base_islr_fija_ = true;
        base_islr_tecleada(false);
    });
    // Enter moves on as Tab does in these boxes.
    for (QLineEdit* c : {txtComentarios, txtDir, txtExpediente, txtImportacion, txtNroFactA, txtnrocontrol, txtNrofact})
        connect(c, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    al_salir(txtNrofact, [this] { salir_numero(); });
    al_salir(txtISLRM2, [this] { base_islr_tecleada(true); });
    connect(DTPFecha, &QDateEdit::dateChanged, this, [this](const QDate& d) { modelo_->fijar_fecha(d); });
}

QString FrmCompras::numero_mostrado(double v) const { return formatear_numero(v, empresa().formato_numero); }

bool FrmCompras::event(QEvent* e) {
    // Each time the form becomes the active one, the forms it opens work on the purchase side.
    if (e->type() == QEvent::WindowActivate) contexto_menu().modo_consulta = 0;
    return QWidget::event(e);
}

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
        preparar_grilla_renglones(GridCompras, 8, false);
        cargarTipoDocumento(t.documento_mov);
        cargar_tipos_doc_vendedor(cmbtipodoca, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        cargar_conceptos_retencion(cmbISLR, cmbISLRID, 1);
        cargar_conceptos_retencion(cmbISLR2, cmbISLRID2, 1);
        cargar_conceptos_retencion(cmbIVA, cmbIVAID, 0);
        const bool var_iva = leer_opcion_empresa(QStringLiteral("var_iva"));
        cmbModalidad->setVisible(var_iva);
        lblMod->setVisible(var_iva);
        cmbModalidad->setCurrentIndex(0);
        if (hay_renglones_entregados()) {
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
    // each key acts as its toolbar button: the rows without an article go first
    auto si = [this](QAction* a, auto f) {
        if (!a->isEnabled()) return;
        quitar_renglones_vacios();
        f();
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
    // each step goes on past its own failure
    bool automatico = false;
    try {
        automatico = !tipo.isEmpty() && tipo_doc_automatico(tipo);
    } catch (const ErrorBD&) {
        automatico = false;
    }
    tipo_automatico_ = automatico;
    if (automatico && txtNrofact->text().trimmed().isEmpty()) txtNrofact->setText(QString::fromLatin1(kNumeroNuevoCompra));
    if (!automatico && txtNrofact->text().trimmed().isEmpty()) txtNrofact->clear();
    txtNrofact->setEnabled(!automatico);
    txtnrocontrol->setEnabled(!automatico);
    if (cmbtipodoca->currentText().trimmed().isEmpty()) cmbtipodoca->setCurrentText(tipo);
    try {
        const bool fiscal = !tipo.isEmpty() && es_tipo_doc_fiscal(tipo);
        fRetencion->setVisible(fiscal);
        fOc->setVisible(!fiscal);
        if (!fiscal) {
            for (QComboBox* c : {cmbIVA, cmbIVAID, cmbISLR, cmbISLRID}) c->setCurrentIndex(-1);
            for (QLineEdit* c : {txtporcIVA, txtTotalIVA, txtISLRM, txtporcISLR, txtTISLR2, txtStndo}) c->setText(QStringLiteral("0,00"));
            txtNroCompI->clear();
            txtNroComp->clear();
            DTPFechaIVA->setDate(hoy());
        }
    } catch (const ErrorBD&) {
        // a type whose fiscal flag cannot be read leaves the frames as they were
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
    // Each step that fails is skipped, without a message, and the next one runs.
    Recordset rs;
    bool leido = false;
    try {
        if (!mostrar_identidad_proveedor(codigo, rs)) return;
        leido = true;
    } catch (const ErrorBD&) {
    }
    if (leido) {
        try {
            ChkPro->setChecked(a_bandera(rs.campo(QStringLiteral("dpro"))));
            chkCre->setChecked(a_bandera(rs.campo(QStringLiteral("ncre"))));
        } catch (const ErrorBD&) {
        }
        try {
            const int credito = rs.entero(QStringLiteral("credito"));
            if (credito > 0) DTPVence->setDate(DTPFecha->date().addDays(credito));
        } catch (const ErrorBD&) {
        }
        modelo_->fijar_proveedor(codigo);
        // The supplier's own concepts fill only the concept boxes still empty of a fiscal document.
        conceptos_del_proveedor(*this, a_entero(rs.campo(QStringLiteral("id_iva"))), a_entero(rs.campo(QStringLiteral("id_islr"))),
                                [this] { retencion_iva(); }, [this] { retencion_islr(); }, true);
    }
    // A new document goes on from its supplier to its series.
    if (cmbtipodoc->isEnabled()) cmbtipodoc->setFocus();
}

void FrmCompras::retencion_islr() {
    cmbISLRID->setCurrentIndex(cmbISLR->currentIndex());
    try {
        const int concepto = id_combo(cmbISLRID, cmbISLR);
        const double base = base_islr_fija_ && valor_caja(txtISLRM) != 0 ? valor_caja(txtISLRM) : valor_caja(txtSubtotal);
        const RetencionIslr r = retencion_islr_concepto(concepto, base, false);
        txtISLRM->setText(numero_mostrado(r.base));
        txtporcISLR->setText(numero_mostrado(r.porcentaje));
        txtTotalISLR->setText(numero_mostrado(r.monto));
        txtStndo->setText(numero_mostrado(r.sustraendo));
        txtTISLR2->setText(numero_mostrado(r.neto));
    } catch (const ErrorBD&) {
        // a concept that cannot be read leaves the row as it was
    }
}

void FrmCompras::retencion_islr2() {
    cmbISLRID2->setCurrentIndex(cmbISLR2->currentIndex());
    for (QLineEdit* c : {txtStndo2, txtISLRM2, txtTotalISLR2, txtTISLR3}) c->setText(numero_mostrado(0));
    try {
        const int concepto = id_combo(cmbISLRID2, cmbISLR2);
        const RetencionIslr r = retencion_islr_concepto(concepto, valor_caja(txtSubtotal), true);
        txtISLRM2->setText(numero_mostrado(r.base));
        if (concepto > 0) txtporcISLR2->setText(numero_mostrado(r.porcentaje));
        txtTotalISLR2->setText(numero_mostrado(r.monto));
        txtStndo2->setText(numero_mostrado(r.sustraendo));
        txtTISLR3->setText(numero_mostrado(r.neto));
    } catch (const ErrorBD&) {
    }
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
    // a concept whose percentage cannot be read leaves the percentage shown
    try {
        const int concepto = id_combo(cmbIVAID, cmbIVA);
        txtporcIVA->setText(concepto > 0 ? numero_mostrado(porcentaje_retencion(concepto, 0)) : QStringLiteral("0,00"));
    } catch (const ErrorBD&) {
    }
    txtTotalIVA->setText(numero_mostrado(valor_caja(txtIva) * valor_caja(txtporcIVA) / 100));
}

void FrmCompras::totalizar_compra() {
    try {
        EntradaTotalesCompra en;
        // the document's modality, also a loaded one's where the company no longer shows the box
        en.modalidad = std::max(0, cmbModalidad->currentIndex());
        double previo = 0;
        en.subtotal_previo_numero = leer_numero_regional(txtSubtotal->text().trimmed(), previo);
        en.subtotal_previo = previo;
        en.exento_previo = valor_caja(txtexcento);
        en.tasa_a_emision = porcentaje_iva_vigente(QStringLiteral("A"), DTPFecha->date());
        en.tasa_general_declaracion = porcentaje_iva_vigente(QStringLiteral("A"), DTPDeclaracion->date());
        double pa = 0;
        if (!leer_numero_regional(txtpaIva->text().trimmed(), pa)) txtpaIva->setText(QStringLiteral("0,00"));
        en.porc_iva_adicional = pa;
        // the IVA withheld at the percentage shown (a loaded document's, or its concept's when the
        // user left the concept)
        en.porc_ret_iva = valor_caja(txtporcIVA);
        en.igtf = sumar_igtf_adicional();
        en.decimales = decimales_mascara(empresa().formato_numero);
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
    e.var_iva = std::max(0, cmbModalidad->currentIndex());
    e.factor = valor_caja(txtFactor);
    // The list of a loaded document charged to a works holds that one works, without a first item.
    e.cod_obra = CmbObras->currentIndex() > 0 || (obras_fijas_ && CmbObras->currentIndex() == 0)
                     ? valor_oculto_combo(CmbObras->currentText()).toInt()
                     : 0;
    e.digital = lblDoc->property("ruta").toString();
    e.fecha_imp = DtpFImp->date();
    d.renglones = modelo_->renglones();
    d.cargos = cargos_;
    return d;
}

}  // namespace morvel
