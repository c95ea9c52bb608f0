#include "purchases/frm_importacion.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_compras.h"
#include "core/traspaso_importacion.h"
#include "core/traspaso_pagos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/formulario_sin_recarga.h"
#include "core/ui/pasos_carga.h"
#include "core/ui/teclas_formulario.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "inventory/consultas_costo.h"
#include "inventory/inventario_documentos.h"
#include "purchases/acciones_compra.h"
#include "purchases/caja_proveedor.h"
#include "purchases/cargar_compra.h"
#include "purchases/grilla_renglones_compra.h"
#include "purchases/guardar_compra.h"
#include "purchases/importacion.h"
#include "purchases/modelo_renglones_compra.h"

#include <QAction>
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

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kCierre = QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");

QLabel* etiqueta_nombrada(const QString& nombre, QLabel* l) {
    l->setObjectName(nombre);
    return l;
}

}  // namespace

FrmImportacion::FrmImportacion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmImportacion"));
    setWindowTitle(QString::fromUtf8(kTituloImportacion));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    aplicar_estilo_formulario(this);
    // a window of one size (13248 by 9000 twips inside its border), without minimise and
    // maximise buttons
    setFixedSize(883, 600);
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    Barra->setSizeGripEnabled(false);
    teclas_antes_que_controles(this, {Qt::Key_F8, Qt::Key_F2, Qt::Key_F3, Qt::Key_F11, Qt::Key_F12, Qt::Key_F9, Qt::Key_F10});
}

QString FrmImportacion::mostrado(double v) const { return formatear_numero(v, empresa().formato_numero); }

void FrmImportacion::construir() {
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    auto accion = [&](const char* texto, const char* nombre, const char* ayuda) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nombre));
        a->setToolTip(QString::fromUtf8(ayuda));
        return a;
    };
    Incluir = accion("Incluir(F8)", "Incluir", "Incluir");
    Guardar = accion("Guardar(F2)", "Guardar", "Guardar");
    Buscar = accion("Buscar(F3)", "Buscar", "Buscar");
    Eliminar = accion("Eliminar(F11)", "Eliminar", "Anular");
    Cancelar = accion("Cancelar(F12)", "Cancelar", "Cancelar");
    ISLR = accion("ISLR", "ISLR", "Imprime Documento de ISLR");
    IVA = accion("IVA", "IVA", "Imprime Documento de IVA");
    Cxp = accion("Cxp(F9)", "Cxp", "Cuentas por Pagar");
    Imprimir = accion("Imprimir(F10)", "Imprimir", "Imprime el Documento de Compra");
    Inventariar = accion("Inventario", "Inventariar", "Registra en Almacenes ");
    Cerrar = accion("Avanzado", "Cerrar", "Convierte el documento en Oficial");
    Salir = accion("Salir", "Salir", "Cierra el Formulario de Compras");
    auto entrada = [&](QMenu* m, const char* texto, const char* clave) {
        QAction* a = m->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(clave));
        // (a menu entry acts on the document's key; the grid's rows stay as they are)
        connect(a, &QAction::triggered, this, [this, a] { accion_menu(a->text()); });
        return a;
    };
    auto* menu_islr = new QMenu(this);
    mn_islr1 = entrada(menu_islr, "ISLR 1", "mn_islr1");
    mn_islr2 = entrada(menu_islr, "ISLR 2", "mn_islr2");
    ISLR->setMenu(menu_islr);
    auto* menu = new QMenu(this);
    mn_doc_ofi = entrada(menu, "En Oficial", "mn_doc_ofi");
    mn_nc = entrada(menu, "Nota de Crédito Devolución", "mn_nc");
    mn_ncd = entrada(menu, "Nota de Crédito Descuento", "mn_ncd");
    mn_dislr = entrada(menu, "Declarar ISLR", "mn_dislr");
    mn_acrg = entrada(menu, "Asociar con Relación de Gastos", "mn_acrg");
    mn_islr = entrada(menu, "ISLR Varios Documentos", "mn_islr");
    mn_dolar = entrada(menu, "Actualizar Dólar", "mn_dolar");
    Cerrar->setMenu(menu);
    asignar_imagenes_toolbar(Toolbar1, 2);
    Toolbar1->setIconSize(QSize(16, 16));  // the pictures keep the bar as low as its texts: the form fits a small screen
    v->addWidget(Toolbar1);

    Frame1 = control<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Encabezado"));
    auto* g = new QGridLayout(Frame1);
    auto caja = [&](const char* n) { return control<QLineEdit>(Frame1, QString::fromLatin1(n)); };
    txtcodprov = caja("txtcodprov");
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = caja("txtNomcli");
    txtTipo = caja("txtTipo");
    txtcodcli = caja("txtcodcli");
    txtDir = caja("txtDir");
    for (QLineEdit* c : {txtNomcli, txtTipo, txtcodcli, txtDir}) c->setEnabled(false);
    cmbtipodoc = control<QComboBox>(Frame1, QStringLiteral("cmbtipodoc"));
    txtNrofact = caja("txtNrofact");
    cmbtipodoca = control<QComboBox>(Frame1, QStringLiteral("cmbtipodoca"));
    txtNroFactA = caja("txtNroFactA");
    txtnrocontrol = caja("txtnrocontrol");
    txtComentarios = caja("txtComentarios");
    DTPFecha = caja_fecha_compra(Frame1, "DTPFecha");
    DTPVence = caja_fecha_compra(Frame1, "DTPVence");
    preparar_fecha_opcional(DTPVence);  // a stored document may have no due date (its save is refused)
    DTPDeclaracion = caja_fecha_compra(Frame1, "DTPDeclaracion");
    lblStatus = control<QLabel>(Frame1, QStringLiteral("lblStatus"));
    lblComp = control<QLabel>(Frame1, QStringLiteral("lblComp"));
    Frame5 = control<QGroupBox>(Frame1, QStringLiteral("Frame5"));
    Frame5->setTitle(QStringLiteral("Importación"));
    auto* gi = new QGridLayout(Frame5);
    txtImportacion = control<QLineEdit>(Frame5, QStringLiteral("txtImportacion"));
    DtpFImp = caja_fecha_compra(Frame5, "DtpFImp");
    txtExpediente = control<QLineEdit>(Frame5, QStringLiteral("txtExpediente"));
    Label1.fill(nullptr, 9);
    auto titulo = [&](int i, const char* t, QWidget* padre) {
        auto* l = new EtiquetaAccion(QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(t), padre);
        Label1[i] = l;
        connect(l, &EtiquetaAccion::clicked, this, [this, i] { corregir_importacion(i); });
        return l;
    };
    Label5 = new EtiquetaAccion(QStringLiteral("Label5"), QStringLiteral("Proveedor:"), Frame1);
    connect(Label5, &EtiquetaAccion::clicked, this, &FrmImportacion::reemplazar_proveedor);
    g->addWidget(Label5, 0, 0), g->addWidget(txtcodprov, 0, 1), g->addWidget(txtNomcli, 0, 2, 1, 2);
    g->addWidget(titulo(4, "Rif:", Frame1), 1, 0), g->addWidget(txtTipo, 1, 1), g->addWidget(txtcodcli, 1, 2);
    g->addWidget(titulo(2, "Nro. Factura:", Frame1), 2, 0), g->addWidget(cmbtipodoc, 2, 1), g->addWidget(txtNrofact, 2, 2);
    g->addWidget(titulo(5, "Doc. Aplica:", Frame1), 3, 0), g->addWidget(cmbtipodoca, 3, 1), g->addWidget(txtNroFactA, 3, 2);
    g->addWidget(titulo(0, "Nro. control:", Frame1), 4, 0), g->addWidget(txtnrocontrol, 4, 1);
    g->addWidget((Label2 = etiqueta_nombrada(QStringLiteral("Label2"), new QLabel(QStringLiteral("Dirección:"), Frame1))), 5, 0), g->addWidget(txtDir, 5, 1, 1, 3);
    g->addWidget((Label4 = etiqueta_nombrada(QStringLiteral("Label4"), new QLabel(QStringLiteral("Comentarios:"), Frame1))), 4, 2), g->addWidget(txtComentarios, 4, 3);
    g->addWidget(titulo(1, "Fecha Emisión:", Frame1), 0, 4), g->addWidget(DTPFecha, 0, 5);
    g->addWidget(titulo(3, "Fecha Vence:", Frame1), 1, 4), g->addWidget(DTPVence, 1, 5);
    g->addWidget(titulo(6, "Fecha Declaración:", Frame1), 2, 4), g->addWidget(DTPDeclaracion, 2, 5);
    g->addWidget((Label3 = etiqueta_nombrada(QStringLiteral("Label3"), new QLabel(QStringLiteral("Status:"), Frame1))), 3, 4), g->addWidget(lblStatus, 3, 5);
    g->addWidget(lblComp, 3, 3);
    gi->addWidget(titulo(7, "Nro Planilla:", Frame5), 0, 0), gi->addWidget(txtImportacion, 0, 1), gi->addWidget(DtpFImp, 0, 2);
    gi->addWidget(titulo(8, "Expediente:", Frame5), 1, 0), gi->addWidget(txtExpediente, 1, 1);
    g->addWidget(Frame5, 4, 4, 2, 2);  // beside the control number, the comments and the address
    v->addWidget(Frame1);

    fRetencion = control<QGroupBox>(this, QStringLiteral("fRetencion"));
    fRetencion->setTitle(QStringLiteral("Retenciones"));
    auto* gr = new QGridLayout(fRetencion);
    gr->setVerticalSpacing(2);  // three close rows of withholdings
    auto linea = [&](const char* n) {
        auto* e = control<QLineEdit>(fRetencion, QString::fromLatin1(n));
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    auto combo = [&](const char* n) { return control<QComboBox>(fRetencion, QString::fromLatin1(n)); };
    cmbIVA = combo("cmbIVA"), cmbIVAID = combo("cmbIVAID");
    cmbISLR = combo("cmbISLR"), cmbISLRID = combo("cmbISLRID");
    cmbISLR2 = combo("cmbISLR2"), cmbISLRID2 = combo("cmbISLRID2");
    cmbIVA->setToolTip(QStringLiteral("Especifique la Retención IVA"));
    cmbISLR->setToolTip(QStringLiteral("Especifique la Retención de ISLR"));
    cmbISLR2->setToolTip(QStringLiteral("Especifique la Retención de ISLR"));
    for (QComboBox* c : {cmbIVAID, cmbISLRID, cmbISLRID2}) c->setVisible(false);
    txtporcIVA = linea("txtporcIVA"), txtTotalIVA = linea("txtTotalIVA");
    txtISLRM = linea("txtISLRM"), txtporcISLR = linea("txtporcISLR"), txtTotalISLR = linea("txtTotalISLR");
    txtStndo = linea("txtStndo"), txtTISLR2 = linea("txtTISLR2");
    txtISLRM2 = linea("txtISLRM2"), txtporcISLR2 = linea("txtporcISLR2"), txtTotalISLR2 = linea("txtTotalISLR2");
    txtStndo2 = linea("txtStndo2"), txtTISLR3 = linea("txtTISLR3");
    limitar_digitos({{txtISLRM, QStringLiteral("Base Retención ISLR")},
                     {txtISLRM2, QStringLiteral("Base Retención ISLR 2")}});
    txtNroCompI = linea("txtNroCompI"), txtNroComp = linea("txtNroComp"), txtNroComp2 = linea("txtNroComp2");
    for (QLineEdit* c : {txtporcIVA, txtporcISLR, txtporcISLR2, txtTISLR2, txtTISLR3, txtTotalIVA}) c->setEnabled(false);
    for (QLineEdit* c : {txtTotalISLR, txtTotalISLR2, txtStndo, txtStndo2}) c->setVisible(false);
    DTPFechaIVA = caja_fecha_compra(fRetencion, "DTPFechaIVA");
    DTPFechaISLR = caja_fecha_compra(fRetencion, "DTPFechaISLR");
    DTPFechaISLR2 = caja_fecha_compra(fRetencion, "DTPFechaISLR2");
    cmdIVa = boton_nombre(fRetencion, QStringLiteral("cmdIVa"), QStringLiteral("Ret. IVA"));
    cmdIVa->setToolTip(QStringLiteral("Clic para visualizar ó agregar una nueva retención de IVA"));
    cmdISLR = boton_nombre(fRetencion, QStringLiteral("cmdISLR"), QStringLiteral("Ret. ISLR"));
    cmdISLR2 = boton_nombre(fRetencion, QStringLiteral("cmdISLR2"), QStringLiteral("Ret. ISLR"));
    for (QPushButton* b : {cmdISLR, cmdISLR2})
        b->setToolTip(QStringLiteral("Clic para visualizar ó agregar una nueva retención de ISLR"));
    gr->addWidget(new QLabel(QStringLiteral("IVA"), fRetencion), 0, 0), gr->addWidget(cmbIVA, 0, 1), gr->addWidget(txtporcIVA, 0, 3);
    gr->addWidget(txtTotalIVA, 0, 4), gr->addWidget(txtNroCompI, 0, 5), gr->addWidget(DTPFechaIVA, 0, 6), gr->addWidget(cmdIVa, 0, 7);
    gr->addWidget(new QLabel(QStringLiteral("ISLR"), fRetencion), 1, 0), gr->addWidget(cmbISLR, 1, 1), gr->addWidget(txtISLRM, 1, 2);
    gr->addWidget(txtporcISLR, 1, 3), gr->addWidget(txtTISLR2, 1, 4), gr->addWidget(txtNroComp, 1, 5);
    gr->addWidget(DTPFechaISLR, 1, 6), gr->addWidget(cmdISLR, 1, 7);
    gr->addWidget(new QLabel(QStringLiteral("ISLR 2"), fRetencion), 2, 0), gr->addWidget(cmbISLR2, 2, 1), gr->addWidget(txtISLRM2, 2, 2);
    gr->addWidget(txtporcISLR2, 2, 3), gr->addWidget(txtTISLR3, 2, 4), gr->addWidget(txtNroComp2, 2, 5);
    gr->addWidget(DTPFechaISLR2, 2, 6), gr->addWidget(cmdISLR2, 2, 7);
    fRetencion->setVisible(false);
    v->addWidget(fRetencion);

    Frame2 = control<QGroupBox>(this, QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("Detalles"));
    auto* fd = new QVBoxLayout(Frame2);
    modelo_ = new ModeloRenglonesCompra(this);
    modelo_->fijar_importacion(true);
    modelo_->fijar_centros_por_cuenta(true);
    GridCompras = control<QTableView>(Frame2, QStringLiteral("GridCompras"));
    GridCompras->setModel(modelo_);
    usar_delegado_renglones_compra(GridCompras, modelo_);
    // Esc closes the form from a cell being edited too, without saving.
    cerrar_ventana_con_escape(GridCompras, this);
    for (int c = ModeloRenglonesCompra::TipoIVA; c <= ModeloRenglonesCompra::CantidadReal; ++c)
        GridCompras->setColumnHidden(c - 1, c != ModeloRenglonesCompra::Total);
    preparar_grilla_renglones(GridCompras);
    fd->addWidget(GridCompras);
    v->addWidget(Frame2, 1);

    auto* tot = new QGridLayout;
    auto monto = [&](const char* n) {
        auto* e = control<QLineEdit>(this, QString::fromLatin1(n));
        e->setAlignment(Qt::AlignRight);
        e->setReadOnly(true);
        return e;
    };
    Label6.fill(nullptr, 8);
    auto etiqueta6 = [&](int i, const char* t) {
        Label6[i] = new EtiquetaAccion(QStringLiteral("Label6_%1").arg(i), QString::fromUtf8(t), this);
        return Label6[i];
    };
    txtDolar = monto("txtDolar");
    limitar_digitos(txtDolar, QStringLiteral("Precio del Dólar"));
    txtDolar->setText(QStringLiteral("0"));
    txtSubtotal = monto("txtSubtotal");
    txtSubtotalCA = monto("txtSubtotalCA");
    txtSubtotalCR = monto("txtSubtotalCR");
    txtexcento = monto("txtexcento");
    txtIva = monto("txtIva");
    txtTotal = monto("txtTotal");
    txtIvaA = monto("txtIvaA");
    txtpaIva = monto("txtpaIva");
    for (QLineEdit* c : {txtSubtotal, txtSubtotalCA, txtSubtotalCR}) c->setEnabled(false);
    // one row, each caption beside its amount: the lines keep the height
    tot->addWidget((Label10 = etiqueta_nombrada(QStringLiteral("Label10"), new QLabel(QStringLiteral("Precio del Dólar al realizar la compra"), this))), 0, 0), tot->addWidget(txtDolar, 0, 1);
    tot->addWidget(etiqueta6(3, "Subtotal $:"), 0, 2), tot->addWidget(txtSubtotal, 0, 3);
    tot->addWidget(etiqueta6(6, "Costo Adquisición:"), 0, 4), tot->addWidget(txtSubtotalCA, 0, 5);
    tot->addWidget(etiqueta6(7, "Costo Actual:"), 0, 6), tot->addWidget(txtSubtotalCR, 0, 7);
    // The additional IVA is reached through its caption; its boxes stay out of sight as the other
    // amounts the save and the withholdings use.
    tot->addWidget(etiqueta6(5, "IVA Adicional:"), 0, 8);
    for (int i : {0, 1, 2}) etiqueta6(i, i == 0 ? "Exento:" : i == 1 ? "IVA:" : "Total:")->setVisible(false);
    for (QLineEdit* c : {txtexcento, txtIva, txtTotal, txtIvaA, txtpaIva}) c->setVisible(false);
    v->addLayout(tot);
    connect(Label6[3], &EtiquetaAccion::clicked, this, &FrmImportacion::servicios_aduana);
    connect(Label6[5], &EtiquetaAccion::clicked, this, &FrmImportacion::iva_adicional);
    lblNota = control<QLabel>(this, QStringLiteral("lblNota"));
    lblNota->setVisible(false);
    Barra = control<QStatusBar>(this, QStringLiteral("Barra"));
    v->addWidget(Barra);

    // Every toolbar button first drops the grid's empty rows; "Avanzado" itself prints.
    const auto imprimir = [this] { imprimir_documento_importacion(); };
    conectar_botones_compra(this, [this] { quitar_renglones_vacios(); },
                            {{Incluir, [this] { preparar_importacion_nueva(); }},
                             {Guardar, [this] { guardar_documento_importacion(true); }},
                             {Buscar, [this] { buscar_documento_importacion(); }},
                             {Eliminar, [this] { eliminar_documento_importacion(); }},
                             {Cancelar, [this] { restablecer_formulario_importacion(); }},
                             {ISLR, [this] { imprimir_retencion_islr(); }}, {IVA, [this] { imprimir_retencion_iva(); }},
                             {Cxp, [this] { registrar_pago(); }}, {Imprimir, imprimir}, {Inventariar, [this] { cargar_inventario(); }},
                             {Cerrar, imprimir}});
    connect(Salir, &QAction::triggered, this, &QDialog::reject);
    connect(cmdIVa, &QPushButton::clicked, this, [this] { conceptos_retencion(0); });
    connect(cmdISLR, &QPushButton::clicked, this, [this] { conceptos_retencion(1); });
    connect(cmdISLR2, &QPushButton::clicked, this, [this] { conceptos_retencion(2); });
    // The concepts' ids follow their names; leaving a concept list works out its withholding (the
    // program's own choice of a concept, a loaded document's or the lists filled again, leaves the
    // boxes as they are).
    for (const auto& [nombres, ids] : {std::pair{cmbIVA, cmbIVAID}, std::pair{cmbISLR, cmbISLRID}, std::pair{cmbISLR2, cmbISLRID2}})
        emparejar_listas(nombres, ids);
    al_salir(cmbISLR, [this] { retencion_islr(); });
    al_salir(cmbISLR2, [this] { retencion_islr2(); });
    al_salir(cmbIVA, [this] { retencion_iva(); });
    // A typed amount subject to withholding: withheld less the subtrahend above the minimum.
    auto monto_tecleado = [this](QLineEdit* base, QLineEdit* porc, QLineEdit* stndo, QLineEdit* bruto, QLineEdit* neto) {
        al_salir(base, [=, this] {
            const double b = valor_caja(base), g = b * valor_caja(porc) / 100;
            bruto->setText(mostrado(g));
            neto->setText(mostrado(b > minimo_retencion_islr_ ? g - valor_caja(stndo) : g));
            base->setText(mostrado(b));
        });
    };
    monto_tecleado(txtISLRM, txtporcISLR, txtStndo, txtTotalISLR, txtTISLR2);
    monto_tecleado(txtISLRM2, txtporcISLR2, txtStndo2, txtTotalISLR2, txtTISLR3);
    connect(modelo_, &ModeloRenglonesCompra::totales_cambiados, this, &FrmImportacion::recalcular_totales_importacion);
    modelo_->fijar_resolutor([this](const QString& texto, bool nuevo) { return resolver_articulo(texto, nuevo); });
    // The type is applied when the user leaves its list (choosing an item alone changes nothing).
    al_salir(cmbtipodoc, [this] { elegir_tipo(); });
    conectar_caja_proveedor(txtcodprov, cmbtipodoc, [this] { buscar_proveedor(); }, Barra, kAyudaCajaProveedor, false, false);
    al_salir(txtNrofact, [this] { salir_numero(); });
    connect(DTPFecha, &QDateEdit::dateChanged, this, [this](const QDate& d) { modelo_->fijar_fecha(d); });
    for (QLineEdit* c : {txtComentarios, txtDir, txtExpediente, txtImportacion, txtnrocontrol, txtNrofact, txtNroFactA})
        connect(c, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    for (QWidget* w : std::initializer_list<QWidget*>{cmbtipodoc, cmbtipodoca, cmbISLR, cmbISLR2, cmbIVA, DTPFecha, DTPVence,
                                                      DTPDeclaracion, GridCompras})
        w->installEventFilter(this);
    // Tab and Enter go through the withholdings, the lines, the header and the dollar rate.
    const std::initializer_list<QWidget*> orden{
        txtNroCompI, txtNroComp,   txtNroComp2,   txtISLRM,   txtISLRM2,   cmbIVA,      cmbISLR,        cmbISLR2,
        cmdISLR,     cmdIVa,       cmdISLR2,      DTPFechaISLR, DTPFechaIVA, DTPFechaISLR2, GridCompras,  txtExpediente,
        txtImportacion, DtpFImp,   cmbtipodoca,   txtNroFactA, txtcodprov, txtNrofact,  txtnrocontrol, txtComentarios,
        cmbtipodoc,  DTPFecha,     DTPVence,      DTPDeclaracion, txtDolar};
    for (auto w = orden.begin(); w + 1 != orden.end(); ++w) QWidget::setTabOrder(*w, *(w + 1));
    connect(GridCompras->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int fila) { presentacion_renglon_compra(*modelo_, fila); });
}

bool FrmImportacion::event(QEvent* e) {
    // Each time the form becomes the active one, the forms it opens work on the purchase side.
    if (e->type() == QEvent::WindowActivate) contexto_menu().modo_consulta = 0;
    return QDialog::event(e);
}

void FrmImportacion::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    contexto_menu().modo_consulta = 0;
    if (abierto_) return;
    abierto_ = true;
    marca_declaracion_islr_ = 0;
    habilitar_edicion_documento(false);
    documento_existente_ = 0;
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    Traspaso& t = traspaso();
    const QDate d = hoy();
    for (QDateEdit* x : {DTPFecha, DTPDeclaracion, DTPFechaISLR, DTPFechaIVA, DTPFechaISLR2, DtpFImp}) x->setDate(d);
    DTPVence->setDate(d.addDays(1));
    modelo_->fijar_fecha(d);
    // Each step on its own: a lookup or list that fails shows its warning and the start-up goes
    // on with what it got (no option read: no stock columns; no rate: 0; an empty list).
    const auto paso = [](const std::function<void()>& f) { paso_carga(FallaPaso::Avisar, f); };
    bool valida = false;
    paso([&] { valida = leer_opcion_empresa(QStringLiteral("val_inv")); });
    t.valida_inventario = valida ? sesion().dialecto_verdadero : 0;
    GridCompras->setColumnHidden(ModeloRenglonesCompra::Unidad - 1, !valida);
    GridCompras->setColumnHidden(ModeloRenglonesCompra::Almacen - 1, !valida);
    const bool centros = empresa().empresa_centro_costo;
    GridCompras->setColumnHidden(ModeloRenglonesCompra::CentroCosto - 1, !centros);
    const std::vector<double> anchos = anchos_columnas_importacion(valida, centros);
    for (int c = 0; c < ModeloRenglonesCompra::kColumnas; ++c)
        if (anchos[size_t(c)] > 0) GridCompras->setColumnWidth(c, pixeles_ancho(anchos[size_t(c)]));
    paso([&] { porc_iva_general_ = porcentaje_iva_vigente(QStringLiteral("A"), d); });
    paso([&] { cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, 0, 0, 0, 0, 0); });
    paso([&] { cargar_tipos_doc_vendedor(cmbtipodoca, 0, 0, 0, 0, 0, 0, 0, 0, 0); });
    paso([&] { cargar_conceptos_retencion(cmbISLR, cmbISLRID, 1); });
    paso([&] { cargar_conceptos_retencion(cmbISLR2, cmbISLRID2, 1); });
    paso([&] { cargar_conceptos_retencion(cmbIVA, cmbIVAID, 0); });
    alternar_botones(true);
    if (!t.documento_tipo.isEmpty()) cargar_documento_importacion(t.documento_tipo, t.documento_numero, t.documento_proveedor);
}

void FrmImportacion::keyReleaseEvent(QKeyEvent* e) {
    auto si = [](QAction* a, auto f) {
        if (a->isEnabled()) f();
    };
    switch (e->key()) {
    case Qt::Key_F8: si(Incluir, [this] { preparar_importacion_nueva(); }); break;
    case Qt::Key_F2:
        si(Guardar, [this] {
            if (!preguntar(QStringLiteral("¿Confirma guardar el Documento?"))) return;
            quitar_renglones_vacios();
            guardar_documento_importacion(false);
        });
        break;
    case Qt::Key_F3: si(Buscar, [this] { buscar_documento_importacion(); }); break;
    case Qt::Key_F11: si(Eliminar, [this] { eliminar_documento_importacion(); }); break;
    case Qt::Key_F12: si(Cancelar, [this] { restablecer_formulario_importacion(); }); break;
    case Qt::Key_F9: si(Cxp, [this] { registrar_pago(); }); break;
    case Qt::Key_F10: si(Imprimir, [this] { imprimir_documento_importacion(); }); break;
    default: QDialog::keyReleaseEvent(e); return;
    }
}

void FrmImportacion::habilitar_edicion_documento(bool si) {
    Frame1->setEnabled(si);
    Frame2->setEnabled(si);
    lblNota->clear();
    lblComp->clear();
}

void FrmImportacion::habilitar_campos_clave(bool si) {
    for (QWidget* w : std::initializer_list<QWidget*>{txtcodprov, cmbtipodoc, txtNrofact, cmbtipodoca, txtNroFactA}) w->setEnabled(si);
}

void FrmImportacion::alternar_botones(bool vacio) {
    Incluir->setEnabled(vacio);
    Guardar->setEnabled(!vacio);
}

void FrmImportacion::copiar_clave() { copiar_clave_compra(*this); }

void FrmImportacion::quitar_renglones_vacios() {
    for (const int id : modelo_->quitar_renglones_vacios(false)) eliminados_.push_back(id);
}

QString FrmImportacion::resolver_articulo(const QString& texto, bool nuevo) { return resolver_articulo_compra(texto, nuevo); }

// ---- header

void FrmImportacion::elegir_tipo() {
    // Each step on its own: one that fails is skipped without a message and the next one runs.
    const auto paso = [](const std::function<void()>& f) { paso_carga(FallaPaso::Callar, f); };
    const QString tipo = cmbtipodoc->currentText().trimmed();
    paso([&] { numeracion_automatica_ = tipo_doc_automatico(tipo); });
    if (numeracion_automatica_ && txtNrofact->text().trimmed().isEmpty()) txtNrofact->setText(QString::fromLatin1(kNumeroNuevoCompra));
    if (!numeracion_automatica_ && txtNrofact->text().trimmed().isEmpty()) txtNrofact->clear();
    txtNrofact->setEnabled(!numeracion_automatica_);
    txtnrocontrol->setEnabled(!numeracion_automatica_);
    if (cmbtipodoca->currentText().trimmed().isEmpty()) cmbtipodoca->setCurrentText(tipo);
    bool fiscal = true;
    if (!paso_carga(FallaPaso::Callar, [&] { fiscal = es_tipo_doc_fiscal(tipo); })) return;
    fRetencion->setVisible(fiscal);
    if (fiscal) return;
    for (QComboBox* c : {cmbIVA, cmbIVAID}) c->setCurrentIndex(-1);
    for (QLineEdit* c : {txtporcIVA, txtTotalIVA}) c->setText(QStringLiteral("0,00"));
    DTPFechaIVA->setDate(hoy());
    txtNroCompI->clear();
    for (QComboBox* c : {cmbISLR, cmbISLRID}) c->setCurrentIndex(-1);
    for (QLineEdit* c : {txtISLRM, txtporcISLR, txtTISLR2}) c->setText(QStringLiteral("0,00"));
    txtNroComp->clear();
    txtStndo->setText(QStringLiteral("0,00"));
}

void FrmImportacion::buscar_proveedor(bool solo_datos) {
    const QString codigo = txtcodprov->text().trimmed();
    if (codigo.isEmpty()) return;
    // Each step on its own: one that fails is skipped without a message and the next one runs.
    const auto paso = [](const std::function<void()>& f) { paso_carga(FallaPaso::Callar, f); };
    Recordset rs;
    bool hay = false;
    paso([&] {
        rs.abrir(QStringLiteral("SELECT nombre, tipo, codigo, direccion, id_islr, id_iva, notas, credito FROM proveedor WHERE codprov = ?"),
                 {codigo});
        hay = !rs.eof();
    });
    if (!hay) return;
    txtTipo->setText(rs.texto(QStringLiteral("tipo")));
    txtcodcli->setText(rs.texto(QStringLiteral("codigo")));
    txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
    txtDir->setText(rs.texto(QStringLiteral("direccion")));
    lblNota->setText(rs.texto(QStringLiteral("notas")));
    modelo_->fijar_proveedor(codigo);
    if (solo_datos) return;
    const int credito = rs.entero(QStringLiteral("credito"));
    if (credito > 0) DTPVence->setDate(DTPFecha->date().addDays(credito));
    conceptos_del_proveedor(*this, a_entero(rs.campo(QStringLiteral("id_iva"))), a_entero(rs.campo(QStringLiteral("id_islr"))),
                            [this] { retencion_iva(); }, [this] { retencion_islr(); }, true);
    cmbtipodoc->setFocus();
}

void FrmImportacion::salir_numero() {
    // A typed number is also the applied document's number until one is given.
    // The type's numbering is the one applied when its list was last left.
    const QString tipo = cmbtipodoc->currentText().trimmed();
    if (txtNroFactA->text().trimmed().isEmpty() && !numeracion_automatica_) txtNroFactA->setText(txtNrofact->text());
    // A new document's key is looked up: a stored document is loaded, any other key starts
    // the lines afresh.
    if (documento_existente_ != 0) return;
    cargar_documento_importacion(tipo, txtNrofact->text().trimmed(), txtcodprov->text().trimmed());
}

// ---- withholdings

void FrmImportacion::retencion_islr() { retencion_islr_fila(false); }

void FrmImportacion::retencion_islr2() { retencion_islr_fila(true); }

void FrmImportacion::retencion_islr_fila(bool segunda) {
    QComboBox* nombres = segunda ? cmbISLR2 : cmbISLR;
    QComboBox* ids = segunda ? cmbISLRID2 : cmbISLRID;
    QLineEdit* porcentaje = segunda ? txtporcISLR2 : txtporcISLR;
    QLineEdit* base = segunda ? txtISLRM2 : txtISLRM;
    QLineEdit* stndo = segunda ? txtStndo2 : txtStndo;
    QLineEdit* bruto = segunda ? txtTotalISLR2 : txtTotalISLR;
    QLineEdit* neto = segunda ? txtTISLR3 : txtTISLR2;
    // Each step on its own: a lookup that fails (a concept's Null rate, minimum or subtrahend) is
    // skipped, its box keeps what it held and the next step runs; nothing is shown.
    const auto paso = [](const std::function<void()>& f) { paso_carga(FallaPaso::Callar, f); };
    const auto cero = [&] {
        for (QLineEdit* c : {stndo, base, bruto, neto}) c->setText(mostrado(0));
        if (!segunda) porcentaje->setText(mostrado(0));
    };
    ids->setCurrentIndex(nombres->currentIndex());
    cero();
    if (nombres->currentText().isEmpty()) return;
    const int id = id_combo(ids, nombres);
    base->setText(mostrado(valor_caja(txtSubtotal)));
    paso([&] { porcentaje->setText(mostrado(porcentaje_retencion(id, 1))); });
    paso([&] { minimo_retencion_islr_ = redondear(monto_minimo_retencion(id, 1), decimales_mascara(empresa().formato_numero)); });
    stndo->setText(mostrado(0));
    const double monto = valor_caja(base);
    bruto->setText(mostrado(monto * (valor_caja(porcentaje) / 100)));
    if ((segunda ? monto : std::fabs(monto)) > minimo_retencion_islr_) {
        paso([&] { stndo->setText(mostrado(sustraendo_concepto_retencion(id, 1))); });
        neto->setText(mostrado(valor_caja(bruto) - valor_caja(stndo)));
    } else {
        cero();
    }
}

void FrmImportacion::retencion_iva() {
    cmbIVAID->setCurrentIndex(cmbIVA->currentIndex());
    if (cmbIVA->currentText().isEmpty()) {
        txtporcIVA->setText(QStringLiteral("0,00"));
    } else {
        const int id = id_combo(cmbIVAID, cmbIVA);
        paso_carga(FallaPaso::Callar, [&] { txtporcIVA->setText(mostrado(porcentaje_retencion(id, 0))); });
    }
    txtTotalIVA->setText(mostrado(valor_caja(txtIva) * (valor_caja(txtporcIVA) / 100)));
}

void FrmImportacion::conceptos_retencion(int cual) {
    contexto_menu().permiso_retenciones = cual == 0 ? 0 : -1;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmRetenciones"))) return;
    try {
        // the line is left without a concept; its figures stay until the user leaves the list
        if (cual == 0)
            cargar_conceptos_retencion(cmbIVA, cmbIVAID, 0);
        else
            cargar_conceptos_retencion(cual == 1 ? cmbISLR : cmbISLR2, cual == 1 ? cmbISLRID : cmbISLRID2, 1);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmImportacion::imprimir_retencion_islr() {
    copiar_clave();
    traspaso().retencion_porcentaje = txtNroComp->text().trimmed();
    mostrar_formulario_por_nombre(QStringLiteral("FrmIslr"), QStringLiteral("Retención ISLR"));
}

void FrmImportacion::imprimir_retencion_islr2() {
    copiar_clave();
    traspaso().retencion_porcentaje = txtNroComp2->text().trimmed();
    mostrar_formulario_por_nombre(QStringLiteral("FrmISLR2"), QStringLiteral("Retención Municipal"));
}

void FrmImportacion::imprimir_retencion_iva() {
    copiar_clave();
    traspaso().retencion_porcentaje = txtNroCompI->text().trimmed();
    mostrar_formulario_por_nombre(QStringLiteral("FrmRetIVa"), QStringLiteral("Retención Iva"));
}

// ---- totals, customs services, additional IVA

void FrmImportacion::recalcular_totales_importacion() {
    try {
        const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                      proveedor = txtcodprov->text().trimmed();
        double pa = 0;
        if (!leer_numero_regional(txtpaIva->text().trimmed(), pa)) txtpaIva->setText(QStringLiteral("0,00"));
        EntradaTotalesImportacion en;
        // The taxed customs charges carry the general rate at the declaration date, whatever row is last.
        en.tasa_cargos = porcentaje_iva_vigente(QStringLiteral("A"), DTPDeclaracion->date());
        en.porc_iva_adicional = pa;
        en.porc_ret_iva = valor_caja(txtporcIVA);
        en.dolar_declaracion = porcentaje_iva_vigente(QStringLiteral("$"), DTPDeclaracion->date());
        en.dolar_hoy = porcentaje_iva_vigente(QStringLiteral("$"), hoy());
        en.decimales = decimales_mascara(empresa().formato_numero);
        const TotalesImportacion t = calcular_totales_importacion(modelo_->renglones(), cargos_desde_arreglo(tipo, numero, proveedor), en);
        txtSubtotal->setText(mostrado(t.t.subtotal));
        txtSubtotalCA->setText(mostrado(t.costo_adquisicion));
        txtSubtotalCR->setText(mostrado(t.costo_actual));
        txtexcento->setText(mostrado(t.t.exento));
        txtIva->setText(mostrado(t.t.iva));
        txtTotalIVA->setText(mostrado(t.t.iva_retenido));
        txtIvaA->setText(mostrado(t.t.iva_adicional));
        txtTotal->setText(mostrado(t.t.total));
        TraspasoImportacion& ti = traspaso_importacion();
        ti.porcentaje_iva_adicional = pa;
        ti.iva_adicional_monto = t.t.iva_adicional;
        retencion_islr();
    } catch (const ErrorBD&) {
    }
}

void FrmImportacion::servicios_aduana() {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    if (numero == QLatin1String(kNumeroNuevoCompra) || tipo.isEmpty() || proveedor.isEmpty()) return;
    copiar_clave();
    traspaso().subtotal_documento = valor_caja(txtSubtotal) - valor_caja(txtexcento) - total_cargos_aduana_compra(tipo, numero, proveedor);
    mostrar_formulario_por_nombre(QStringLiteral("FrmFacAdu"));
    recalcular_totales_importacion();
}

void FrmImportacion::iva_adicional() {
    double s = 0, e = 0;
    if (!leer_numero_regional(txtSubtotal->text().trimmed(), s) || !leer_numero_regional(txtexcento->text().trimmed(), e)) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    TraspasoImportacion& ti = traspaso_importacion();
    ti.iva_adicional_monto = valor_caja(txtIvaA);
    ti.porcentaje_iva_adicional = valor_caja(txtpaIva);
    QWidget* f = formulario_registrado(QStringLiteral("FrmIvaA")) ? formulario(QStringLiteral("FrmIvaA")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Iva Adicional")));
        return;
    }
    if (auto* d = f->findChild<QDateEdit*>(QStringLiteral("DTPFecha"))) d->setDate(DTPFecha->date());
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtSubtotal"))) c->setText(mostrado(s - e));
    mostrar_formulario_modal(f);
    txtIvaA->setText(mostrado(ti.iva_adicional_monto));
    txtpaIva->setText(mostrado(ti.porcentaje_iva_adicional));
    recalcular_totales_importacion();
}

// ---- document

DocumentoCompra FrmImportacion::documento() const {
    DocumentoCompra d;
    EncabezadoCompra& e = d.e;
    // the typed number and control number are written as they stand
    leer_encabezado_compra(*this, e, true);
    e.numcontrol = txtnrocontrol->text();
    if (DTPVence->date() == DTPVence->minimumDate()) e.fecha_vence = QDate();
    e.fecha_imp = DtpFImp->date();
    e.piva_adi = valor_caja(txtpaIva), e.tiva_adi = valor_caja(txtIvaA);
    e.dolar = valor_caja(txtDolar);
    e.dislr = marca_declaracion_islr_;
    e.id_rel = relacion_gastos_id_;
    d.renglones = modelo_->renglones();
    d.cargos = cargos_desde_arreglo(e.tipo_doc, e.numero, e.codprov);
    return d;
}

void FrmImportacion::preparar_importacion_nueva() {
    try {
        if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(1) == 0) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        documento_existente_ = 0;
        marca_declaracion_islr_ = 0;
        relacion_gastos_id_ = QVariant();
        eliminados_.clear();
        modelo_->fijar_renglones({});
        limpiar_formulario(this);  // (after the grid: the totals its emptying worked out are cleared too)
        habilitar_edicion_documento(true);
        alternar_botones(false);
        habilitar_campos_clave(true);
        // (the clearing leaves every date today's and the due date empty)
        txtDolar->setText(mostrado(porcentaje_iva_vigente(QStringLiteral("$"), hoy())));
        // The type last saved is offered again; a remembered value that is no place of the list
        // ends the action in the warning box, the form already cleared.
        const TipoDocRecordado recordado = indice_tipo_doc_recordado(cmbtipodoc);
        if (!recordado.falla.isEmpty()) {
            mostrar_advertencia(QString(), recordado.falla);
            return;
        }
        if (recordado.indice >= 0) cmbtipodoc->setCurrentIndex(recordado.indice);
        // (the type is applied when the user leaves its list)
        txtcodprov->setFocus();
        txtNrofact->setEnabled(true);
        txtnrocontrol->setEnabled(true);
        cargar_arreglo_aduana(cmbtipodoc->currentText().trimmed(), txtNrofact->text().trimmed(), txtcodprov->text().trimmed());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

bool FrmImportacion::cargar_documento_importacion(const QString& tipo, const QString& numero, const QString& proveedor) {
    std::optional<DocumentoCompra> d;
    try {
        d = cargar_compra(tipo, numero, proveedor);
    } catch (const ErrorBD&) {
        // a header that cannot be read is taken as no document, without a message
        d.reset();
    }
    if (!d) {
        // No document of that key: the withholdings frame follows the type, a fiscal type's
        // customs charges are read for the key, and the lines start empty.
        try {
            const bool fiscal = es_tipo_doc_fiscal(tipo);
            fRetencion->setVisible(fiscal);
            if (fiscal) cargar_arreglo_aduana(tipo, numero, proveedor);
        } catch (const ErrorBD&) {
        }
        eliminados_.clear();
        modelo_->fijar_renglones({});
        return false;
    }
    const EncabezadoCompra& e = d->e;
    habilitar_edicion_documento(true);
    {
        const QSignalBlocker b(cmbtipodoc);
        if (cmbtipodoc->findText(e.tipo_doc) < 0) cmbtipodoc->addItem(e.tipo_doc);
        cmbtipodoc->setCurrentText(e.tipo_doc);
    }
    // (the dates a document lacks are not those of the document shown before: today's, and no
    // due date)
    DTPFecha->setDate(hoy()), DTPDeclaracion->setDate(hoy()), DTPVence->setDate(DTPVence->minimumDate());
    mostrar_encabezado_compra(*this, e);
    lblComp->setText(e.nro_asi.trimmed().isEmpty() ? QString() : QStringLiteral("Contabilizado con el comprobante nro. ") + e.nro_asi);
    txtImportacion->setText(e.cod_expor), txtExpediente->setText(e.cod_exped);
    // A document without an import date shows its issue date, never the date a previous
    // document left in the box (a later save would store it).
    DtpFImp->setDate(DTPFecha->date());
    if (e.fecha_imp.isValid()) DtpFImp->setDate(e.fecha_imp);
    txtDolar->setText(mostrado(e.dolar));
    txtpaIva->setText(mostrado(e.piva_adi));
    txtIvaA->setText(mostrado(e.tiva_adi));
    marca_declaracion_islr_ = e.dislr;
    relacion_gastos_id_ = e.id_rel;
    const bool fiscal = es_tipo_doc_fiscal(e.tipo_doc);
    fRetencion->setVisible(fiscal);
    elegir_id(cmbIVA, cmbIVAID, e.ret_iva);
    elegir_id(cmbISLR, cmbISLRID, e.ret_islr);
    elegir_id(cmbISLR2, cmbISLRID2, e.ret_islr2);
    // (the voucher dates a document lacks are today's, as for a new one)
    for (QDateEdit* x : {DTPFechaISLR, DTPFechaISLR2, DTPFechaIVA}) x->setDate(hoy());
    mostrar_comprobantes_compra(*this, e);
    // The withheld amounts are worked out of the boxes as they show the stored figures.
    const auto por_ciento = [](const QLineEdit* monto, const QLineEdit* porcentaje) { return valor_caja(monto) * valor_caja(porcentaje) / 100; };
    txtporcIVA->setText(mostrado(e.porc_ret_iva));
    txtporcISLR2->setText(mostrado(e.porc_ret_islr2));
    txtISLRM2->setText(mostrado(e.total_islr2)), txtStndo2->setText(mostrado(e.ret_stndo2));
    txtTotalISLR2->setText(mostrado(por_ciento(txtISLRM2, txtporcISLR2)));
    txtTISLR3->setText(mostrado(valor_caja(txtTotalISLR2) - valor_caja(txtStndo2)));
    try {
        if (fiscal) cargar_arreglo_aduana(e.tipo_doc, e.numero, e.codprov);
        else {
            // (the import keeps no letter nor rate of a service)
            std::vector<CargoAduana> cargos = d->cargos;
            for (CargoAduana& c : cargos) c.tipo_iva.clear(), c.porc_iva = 0;
            arreglo_desde_cargos(cargos, e.tipo_doc, e.numero, e.codprov);
        }
    } catch (const ErrorBD&) {
    }
    modelo_->fijar_proveedor(e.codprov);
    {
        const QSignalBlocker b(modelo_);
        modelo_->fijar_renglones(d->renglones);
    }
    // (the minimum of the concept the user chose last stays as it was)
    const double minimo = minimo_retencion_islr_;
    recalcular_totales_importacion();
    minimo_retencion_islr_ = minimo;
    // The stored totals, whatever the lines and today's rates add up to now: the acquisition
    // cost at the purchase's own dollar rate, the current cost at today's.
    txtSubtotal->setText(mostrado(e.subtotal)), txtIva->setText(mostrado(e.tiva));
    txtTotal->setText(mostrado(e.total)), txtexcento->setText(mostrado(e.total_excento));
    txtIvaA->setText(mostrado(e.tiva_adi));
    txtSubtotalCA->setText(mostrado(e.dolar * e.subtotal));
    try {
        txtSubtotalCR->setText(mostrado(e.subtotal * porcentaje_iva_vigente(QStringLiteral("$"), hoy())));
    } catch (const ErrorBD&) {
        txtSubtotalCR->clear();
    }
    txtTotalIVA->setText(mostrado(por_ciento(txtIva, txtporcIVA)));
    // The stored ISLR line as it was saved.
    txtISLRM->setText(mostrado(e.total_islr)), txtporcISLR->setText(mostrado(e.porc_ret_islr));
    txtStndo->setText(mostrado(e.ret_stndo));
    txtTotalISLR->setText(mostrado(por_ciento(txtISLRM, txtporcISLR)));
    txtTISLR2->setText(mostrado(valor_caja(txtTotalISLR) - valor_caja(txtStndo)));
    eliminados_.clear();
    documento_existente_ = 1;
    habilitar_campos_clave(false);
    alternar_botones(false);
    Traspaso& t = traspaso();
    t.documento_tipo = e.tipo_doc, t.documento_numero = e.numero, t.documento_proveedor = e.codprov;
    return true;
}

bool FrmImportacion::guardar_documento_importacion(bool confirmar) {
    // The boxes are saved as they stand: an amount subject to ISLR the user typed is kept.
    if (confirmar && !preguntar(QStringLiteral("¿Confirma guardar la Factura?"))) return false;
    DocumentoCompra d = documento();
    OpcionesGuardarCompra op;
    op.importacion = true;
    op.documento_cargado = documento_existente_ != 0;
    op.tasa_iva_general_apertura = porc_iva_general_;
    opciones_guardar_formulario(*this, this, op);
    op.renglones_eliminados = eliminados_;
    op.primera_fila_vacia = modelo_->rowCount() > 0 && modelo_->renglon(0).codart.trimmed().isEmpty();
    op.numeracion_automatica = numeracion_automatica_;
    const QString islr = txtNroComp->text().trimmed(), iva = txtNroCompI->text().trimmed(), islr2 = txtNroComp2->text().trimmed();
    const ResultadoGuardarCompra r = guardar_compra(d, op);
    // The dollar rate filled by the save shows, saved or not.
    txtDolar->setText(mostrado(d.e.dolar));
    if (!r.guardado) return false;
    if (r.numeracion_automatica) numeracion_automatica_ = *r.numeracion_automatica;
    eliminados_.clear();
    concluir_guardado_compra([&] { despues_de_guardar(r, islr, iva, islr2); });
    return true;
}

void FrmImportacion::despues_de_guardar(const ResultadoGuardarCompra& r, const QString& islr, const QString& iva,
                                        const QString& islr2) {
    const QString tipo = cmbtipodoc->currentText().trimmed(), proveedor = txtcodprov->text().trimmed();
    // The numbers the save gave are on screen before anything uses them.
    txtNroComp->setText(r.nro_comp_islr), txtNroCompI->setText(r.nro_comp_iva), txtNroComp2->setText(r.nro_comp_islr2);
    txtNrofact->setText(r.numero);
    txtnrocontrol->setText(r.numcontrol);
    // Each step: a failure says the document stays saved and what was not done, and ends the
    // sequence with the document still on the form (the stock step's lets it go on).
    const PasoCompra paso(tipo + u' ' + r.numero);
    if (!paso.comprobantes([&] {
            ofrecer_comprobantes_guardados(
                r, islr, iva, islr2, [this] { imprimir_retencion_islr(); }, [this] { imprimir_retencion_iva(); },
                [this] { imprimir_retencion_islr2(); });
        }))
        return;
    ofrecer_inventario_compra(tipo, r.numero, proveedor, DTPFecha->date());
    copiar_clave();
    if (!paso.pago([this](double saldo) { abrir_pagos(saldo); })) return;
    mostrar_informacion(QStringLiteral("Proceso Completado"));
    restablecer_formulario_importacion();
}

void FrmImportacion::abrir_pagos(double saldo) { abrir_pagos_compra(*this, saldo); }

void FrmImportacion::restablecer_formulario_importacion() {
    modelo_->fijar_renglones({});
    marca_declaracion_islr_ = 0;
    traspaso().gastos_importacion.assign(1, GastoImportacion{});
    limpiar_formulario(this);
    documento_existente_ = 0;
    eliminados_.clear();
    habilitar_edicion_documento(false);
    alternar_botones(true);
}

void FrmImportacion::eliminar_documento_importacion() {
    const ClaveCompra k = clave_compra_mostrada(*this);
    VistaEliminacionImportacion vista;
    vista.fecha_declaracion = DTPDeclaracion->date();
    vista.total = txtTotal->text();
    vista.status = lblStatus->text();
    if (!morvel::eliminar_documento_importacion(k, vista, txtNomcli->text(), this)) return;
    restablecer_formulario_importacion();
}

void FrmImportacion::buscar_documento_importacion() {
    buscar_documento_compra(
        [this](const QString& tipo, const QString& numero, const QString& proveedor) { cargar_documento_importacion(tipo, numero, proveedor); });
}

void FrmImportacion::imprimir_documento_importacion() { imprimir_documento_compra(*this, QStringLiteral("Documentos de Compras")); }

// ---- document actions

void FrmImportacion::registrar_pago() {
    // Without a supplier there is no document to pay: the keys of another one must not be used.
    // (A document not saved yet owes nothing: the supplier's payables open.)
    if (txtcodprov->text().trimmed().isEmpty()) return;
    pagar_documento_compra(
        *this, [this](double saldo) { abrir_pagos(saldo); },
        [this](const QString& tipo, const QString& numero, const QString& proveedor) { cargar_documento_importacion(tipo, numero, proveedor); });
}

void FrmImportacion::Cerrar_Documento() {
    const QString tipo = cmbtipodoc->currentText().trimmed();
    if (cmbtipodoca->currentText().trimmed() != tipo && lblStatus->text().trimmed() == QLatin1String("CANCELADO")) {
        mostrar_advertencia(QStringLiteral("Este Documento ya fue procesado"));
        return;
    }
    if (es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    abrir_con_documento_compra(*this, QStringLiteral("FrmCerrarDoc"));
}

void FrmImportacion::Generar_NC() {
    const QString tipo = cmbtipodoc->currentText().trimmed(), tipoa = cmbtipodoca->currentText().trimmed();
    traspaso().nota_credito_devolucion = true;
    if (tipoa != tipo && es_tipo_doc_fiscal(tipoa)) {
        mostrar_advertencia(QStringLiteral("Este Documento ya fue procesado"));
        return;
    }
    if (!es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    abrir_con_documento_compra(*this, QStringLiteral("FrmGenNC"));
}

void FrmImportacion::cargar_inventario() { inventariar_documento_compra(*this, false); }

void FrmImportacion::accion_menu(const QString& texto) {
    copiar_clave();
    const Traspaso& t = traspaso();
    const ClaveCompra k{t.documento_tipo, t.documento_numero, t.documento_proveedor};
    const Sesion& s = sesion();
    try {
        if (texto == QStringLiteral("ISLR 1")) {
            imprimir_retencion_islr();
        } else if (texto == QStringLiteral("ISLR 2")) {
            imprimir_retencion_islr2();
        } else if (texto == QStringLiteral("En Oficial")) {
            Cerrar_Documento();
        } else if (texto == QStringLiteral("Nota de Crédito Devolución") || texto == QStringLiteral("Nota de Crédito Descuento")) {
            traspaso().nota_credito_modo = texto == QStringLiteral("Nota de Crédito Devolución");
            Generar_NC();
        } else if (texto == QStringLiteral("Declarar ISLR")) {
            declarar_islr_compra(k, marca_declaracion_islr_);
        } else if (texto == QStringLiteral("Asociar con Relación de Gastos")) {
            asociar_relacion_gastos_compra(k, relacion_gastos_id_);
        } else if (texto == QStringLiteral("ISLR Varios Documentos")) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmIslrM"));
            restablecer_formulario_importacion();
        } else if (texto == QStringLiteral("Actualizar Dólar")) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmDolar"));
            txtDolar->setText(mostrado(porcentaje_iva_vigente(QStringLiteral("$"), DTPDeclaracion->date())));
            recalcular_totales_importacion();
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

// ---- corrections

void FrmImportacion::corregir_importacion(int indice) {
    const ClaveCompra k = clave_compra_mostrada(*this);
    const QString titulo = QStringLiteral("Actualizar Compras");
    try {
        if (tiene_permiso_accion(2) == 0) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        if (!esta_abierto_mes_administrativo(DTPDeclaracion->date())) {
            mostrar_advertencia(kCierre);
            return;
        }
        // A correction writes no audit row. The control number and the dates are the form's
        // document's own boxes: the new value is shown (and saved with a document not stored yet).
        const auto exito = [] { mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!")); };
        if (indice == 0 || indice == 2 || indice == 5) {
            if (indice != 0 && cmbtipodoc->isEnabled()) return;
            const std::optional<QString> r = pedir_numero_corregido(*this, indice, titulo, QStringLiteral("\r\n"));
            if (!r) return;
            const bool hecho = escribir_numero_corregido(*this, this, k, indice, *r, false);
            // (the key of a loaded document that another workstation removed meanwhile: said so,
            // not reported done)
            if (!hecho && indice != 0) {
                mostrar_advertencia(QStringLiteral("El documento ") + k.tipo + QLatin1Char(' ') + k.numero + QStringLiteral(" no está registrado"));
                return;
            }
            if (indice == 0) txtnrocontrol->setText(*r);
            if (indice != 0) restablecer_formulario_importacion();
            exito();
        } else if (indice == 1 || indice == 3 || indice == 6) {
            copiar_clave();
            const std::optional<QDate> nueva = pedir_fecha_corregida(*this, indice, titulo);
            if (!nueva) return;
            escribir_fecha_corregida(k, indice, *nueva, QString(), this);
            fecha_corregida(*this, indice)->setDate(*nueva);
            exito();
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmImportacion::reemplazar_proveedor() {
    try {
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        if (tiene_permiso_accion(2) == 0) {
            mostrar_advertencia(kSinPermiso);
            return;
        }
        t.busqueda_texto.clear();
        t.busqueda_tipo = 3;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        const QString codigo = t.busqueda_codigo;
        if (codigo.isEmpty() || !preguntar(QStringLiteral("¿Confirma reemplazar al proveedor?"))) return;
        const ClaveCompra k = clave_compra_mostrada(*this);
        reemplazar_proveedor_compra(k, codigo);
        // The form shows the new supplier; its credit days and withholding concepts change
        // nothing of the document.
        txtcodprov->setText(codigo);
        buscar_proveedor(true);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

// ---- lines

void FrmImportacion::eliminar_renglon(int fila) {
    if (modelo_->rowCount() <= 1 || fila < 0 || fila >= modelo_->rowCount()) return;
    try {
        traspaso().documento_tipo = cmbtipodoc->currentText().trimmed();
        traspaso().documento_numero = txtNrofact->text().trimmed();
        if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) return;
        QString numero = txtNrofact->text().trimmed();
        if (tiene_asiento_contable_documento(cmbtipodoc->currentText().trimmed(), numero, 2, txtcodprov->text().trimmed(), false, QDate())) {
            mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
            return;
        }
        // A stored line is deleted by the next save, in its transaction with the header's totals.
        if (const int id = modelo_->quitar_fila(fila)) eliminados_.push_back(id);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

bool FrmImportacion::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != GridCompras) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    }
    const int fila = GridCompras->currentIndex().isValid() ? GridCompras->currentIndex().row() : -1;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Enter on a code (not being edited) enters its article; a line it filled goes on to the
        // description.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && fila >= 0 &&
            GridCompras->currentIndex().column() + 1 == ModeloRenglonesCompra::Codigo) {
            if (modelo_->entrar_articulo(fila) && modelo_->seguir_tras_codigo())
                GridCompras->setCurrentIndex(modelo_->index(fila, ModeloRenglonesCompra::Descripcion - 1));
            return true;
        }
        return tecla_renglones_compra(GridCompras, *modelo_, tecla, [this](int f) { eliminar_renglon(f); });
    }
    if (evento->type() == QEvent::KeyRelease && fila >= 0) {
        Traspaso& t = traspaso();
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_F1: {
            const RenglonCompra& r = modelo_->renglon(fila);
            t.articulo_codigo = r.codart;
            t.lote_renglon = a_texto(r.nro_lote);
            t.vencimiento_renglon = a_texto(r.fecha_vcto);
            t.recordatorio_renglon = r.alerta;
            if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"))) return true;
            RenglonCompra& l = modelo_->renglon(fila);
            l.nro_lote = t.lote_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.lote_renglon);
            l.fecha_vcto = t.vencimiento_renglon.trimmed().isEmpty() ? QVariant() : QVariant(t.vencimiento_renglon);
            l.alerta = t.recordatorio_renglon;
            modelo_->renglon_cambiado(fila);
            return true;
        }
        case Qt::Key_F5:
            mostrar_formulario_sin_recarga(QStringLiteral("FrmArt"));
            return true;
        case Qt::Key_F6: {
            t.lista_seleccion_modo = -1;
            t.valor_seleccionado = modelo_->renglon(fila).maq_id;
            if (!mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"))) return true;
            modelo_->renglon(fila).maq_id = t.valor_seleccionado;
            modelo_->renglon_cambiado(fila);
            return true;
        }
        case Qt::Key_F7: precio_venta_renglon_compra(*modelo_, fila); return true;
        default: return false;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
