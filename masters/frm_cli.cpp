#include "masters/frm_cli.h"

#include "core/ui/caja_fecha.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/clientes.h"
#include "masters/clientes_documentos.h"
#include "masters/clientes_rif.h"
#include "masters/frm_ciudad.h"
#include "masters/frm_nac.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QLabel* rotulo(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = control<QLabel>(padre, nombre);
    l->setText(texto);
    return l;
}

QTreeWidget* lista_detalle(QWidget* padre, const QString& nombre, const QStringList& columnas)
{
    auto* l = control<QTreeWidget>(padre, nombre);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(columnas);
    l->setColumnHidden(columnas.size() - 1, true);
    return l;
}

}  // namespace

FrmCli::FrmCli(QWidget* padre) : QDialog(padre), hoja_ventas_(std::make_unique<Hoja>()), hoja_cotizaciones_(std::make_unique<Hoja>())
{
    setObjectName(QStringLiteral("FrmCli"));
    setProperty("Tag", QStringLiteral("Maestros"));
    setWindowTitle(QStringLiteral("Clientes"));
    construir();
    menu_codigo_actual() = kMenuClientes;

    // Load.
    SSTab1->setCurrentIndex(0);
    cmbCotStatus->setCurrentIndex(0);
    const AjustesEmpresa& emp = empresa();
    const bool consulta = emp.empresa_consulta != 0;
    if (consulta) {
        lblPro->setText(QStringLiteral("Póliza:"));
        lblVend->setText(QStringLiteral("Doctor:"));
    }
    if (!consulta && emp.empresa_medico == 0 && emp.empresa_clinica == 0) {
        chkPac->setVisible(false);
        Frame5->setVisible(false);
    }
    cargar_clasificaciones_socio(cmbClas, 1);
    alternar(true);
    cerrar_recordsets_formulario();
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdImportar, 15);
    cargar_combo_itemdata(cmbProf, QStringLiteral("profesion"), QString());
    cargar_combo_itemdata(cmbEdo, QStringLiteral("estado"), QString());
    cargar_combo_itemdata(cmbdivision, QStringLiteral("division"), QString());
    cmbProf->setCurrentIndex(-1);
    cmbEdo->setCurrentIndex(-1);
    cmbdivision->setCurrentIndex(-1);
    cargar_vendedores();
    cargar_retenciones_por_tabla(cmbIVA, QStringLiteral("ret_iva"));
    asignar_imagenes_barra(Barra);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    asignar_iconos_lista(Lista);
    cmbTipo->addItems({QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("J"), QStringLiteral("G"), QStringLiteral("C")});
    limpiar_cliente();
    cargar_listas_vacias();
    Frame1->setEnabled(false);
    const Traspaso& t = traspaso();
    if (!t.busqueda_valor2.isEmpty() && !t.busqueda_codigo.isEmpty())
        cargar_cliente(t.busqueda_valor2, t.busqueda_codigo, QString());
}

FrmCli::~FrmCli() = default;

void FrmCli::construir()
{
    auto* capa = new QVBoxLayout(this);
    Barra = control<QToolBar>(this, QStringLiteral("Barra"));
    const QStringList claves{QStringLiteral("Incluir"),  QStringLiteral("Guardar"),  QStringLiteral("Buscar"),
                             QStringLiteral("Eliminar"), QStringLiteral("Imprimir"), QStringLiteral("Cancelar"),
                             QStringLiteral("Salir"),    QStringLiteral("Doc")};
    for (const QString& k : claves) {
        QAction* a = Barra->addAction(k == QLatin1String("Doc") ? QStringLiteral("Documentos") : k);
        a->setObjectName(k);
        connect(a, &QAction::triggered, this, [this, k] { accion_barra(k); });
    }
    boton(QStringLiteral("Imprimir"))->setVisible(false);
    capa->addWidget(Barra);
    Frame1 = control<QWidget>(this, QStringLiteral("Frame1"));
    capa->addWidget(Frame1);
    auto* capa_marco = new QVBoxLayout(Frame1);
    capa_marco->setContentsMargins(0, 0, 0, 0);
    SSTab1 = control<QTabWidget>(Frame1, QStringLiteral("SSTab1"));
    capa_marco->addWidget(SSTab1);

    // "Básicos"
    auto* basicos = new QWidget;
    auto* g = new QGridLayout(basicos);
    txtCodCli = control<QLineEdit>(basicos, QStringLiteral("txtCodCli"));
    txtCodCli->setMaxLength(10);
    cmbTipo = control<QComboBox>(basicos, QStringLiteral("cmbTipo"));
    txtCodigo = control<QLineEdit>(basicos, QStringLiteral("txtCodigo"));
    txtCodigo->setMaxLength(10);
    txtNombre = control<QLineEdit>(basicos, QStringLiteral("txtNombre"));
    txtNombre->setMaxLength(150);
    txtRazon = control<QLineEdit>(basicos, QStringLiteral("txtRazon"));
    txtRazon->setMaxLength(150);
    mskTel1 = control<QLineEdit>(basicos, QStringLiteral("mskTel1"));
    mskTel1->setMaxLength(12);
    mskTel2 = control<QLineEdit>(basicos, QStringLiteral("mskTel2"));
    mskTel2->setMaxLength(12);
    txtDir = control<QPlainTextEdit>(basicos, QStringLiteral("txtDir"));
    txtDirCobro = control<QPlainTextEdit>(basicos, QStringLiteral("txtDirCobro"));
    for (auto* e : {txtDir, txtDirCobro}) {
        e->setTabChangesFocus(true);
        e->setMaximumHeight(60);
    }
    cmbProf = control<QComboBox>(basicos, QStringLiteral("cmbProf"));
    cmbClas = control<QComboBox>(basicos, QStringLiteral("cmbClas"));
    cmdProf = boton_nombre(basicos, QStringLiteral("cmdProf"), QStringLiteral("..."));
    cmdClas = boton_nombre(basicos, QStringLiteral("cmdClas"), QStringLiteral("..."));
    DTPFNacto = control<CajaFecha>(basicos, QStringLiteral("DTPFNacto"));
    DTPFNacto->setCalendarPopup(true);
    DTPFNacto->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtEmail = control<QLineEdit>(basicos, QStringLiteral("txtEmail"));
    txtEmail->setMaxLength(150);
    txtObser = control<QLineEdit>(basicos, QStringLiteral("txtObser"));
    txtObser->setMaxLength(255);
    lblNota = rotulo(basicos, QStringLiteral("lblNota"), QString());
    lblNota->setWordWrap(true);
    chkJuridico = control<QCheckBox>(basicos, QStringLiteral("chkJuridico"));
    chkJuridico->setText(QStringLiteral("Jurídico"));
    chkInactivo = control<QCheckBox>(basicos, QStringLiteral("chkInactivo"));
    chkInactivo->setText(QStringLiteral("Inactivar"));
    chkProspecto = control<QCheckBox>(basicos, QStringLiteral("chkProspecto"));
    chkProspecto->setText(QStringLiteral("Prospecto"));
    chkPac = control<QCheckBox>(basicos, QStringLiteral("chkPac"));
    chkPac->setText(QStringLiteral("Paciente"));
    cmdConsultar = boton_nombre(basicos, QStringLiteral("cmdConsultar"), QStringLiteral("Consultar"));
    cmdImportar = boton_nombre(basicos, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    Label14 = rotulo(basicos, QStringLiteral("Label14"), QStringLiteral("Código:"));
    Label2 = rotulo(basicos, QStringLiteral("Label2"), QStringLiteral("Dirección:"));
    const QStringList textos1{QStringLiteral("Rif/Cédula:"), QStringLiteral("Contacto:"), QStringLiteral("Razón Social:"),
                              QStringLiteral("Tel #1:"),     QStringLiteral("Tel #2:"),   QStringLiteral("E-maill:"),
                              QStringLiteral("Observación:")};
    for (int i = 0; i < textos1.size(); ++i)
        Label1.push_back(rotulo(basicos, QStringLiteral("Label1_%1").arg(i), textos1[i]));
    lblPro = rotulo(basicos, QStringLiteral("lblPro"), QStringLiteral("Profesión:"));
    auto* identidad = new QHBoxLayout;
    identidad->addWidget(cmbTipo);
    identidad->addWidget(txtCodigo, 1);
    identidad->addWidget(cmdConsultar);
    int f = 0;
    g->addWidget(Label14, f, 0);
    g->addWidget(txtCodCli, f, 1);
    g->addWidget(cmdImportar, f++, 2);
    g->addWidget(Label1[0], f, 0);
    g->addLayout(identidad, f++, 1, 1, 2);
    g->addWidget(Label1[1], f, 0);
    g->addWidget(txtNombre, f++, 1, 1, 2);
    g->addWidget(Label1[2], f, 0);
    g->addWidget(txtRazon, f++, 1, 1, 2);
    g->addWidget(Label1[3], f, 0);
    g->addWidget(mskTel1, f++, 1);
    g->addWidget(Label1[4], f, 0);
    g->addWidget(mskTel2, f++, 1);
    g->addWidget(Label2, f, 0);
    g->addWidget(txtDir, f++, 1, 1, 2);
    g->addWidget(rotulo(basicos, QStringLiteral("lblDirCobro"), QStringLiteral("Dirección Envío:")), f, 0);
    g->addWidget(txtDirCobro, f++, 1, 1, 2);
    g->addWidget(lblPro, f, 0);
    g->addWidget(cmbProf, f, 1);
    g->addWidget(cmdProf, f++, 2);
    g->addWidget(rotulo(basicos, QStringLiteral("lblClas"), QStringLiteral("Clasificación:")), f, 0);
    g->addWidget(cmbClas, f, 1);
    g->addWidget(cmdClas, f++, 2);
    g->addWidget(rotulo(basicos, QStringLiteral("lblRegistrado"), QStringLiteral("Registrado:")), f, 0);
    g->addWidget(DTPFNacto, f++, 1);
    g->addWidget(Label1[5], f, 0);
    g->addWidget(txtEmail, f++, 1, 1, 2);
    g->addWidget(Label1[6], f, 0);
    g->addWidget(txtObser, f++, 1, 1, 2);
    g->addWidget(lblNota, f++, 0, 1, 3);
    auto* marcas = new QHBoxLayout;
    for (auto* c : {chkJuridico, chkInactivo, chkProspecto, chkPac})
        marcas->addWidget(c);
    g->addLayout(marcas, f++, 0, 1, 3);
    SSTab1->addTab(basicos, QStringLiteral("Básicos"));

    // "Otros Datos"
    auto* otros = new QWidget;
    auto* go = new QGridLayout(otros);
    cmbTipop = control<QComboBox>(otros, QStringLiteral("cmbTipop"));
    cmbTipop->addItems(formas_pago_cliente());
    cmbIVA = control<QComboBox>(otros, QStringLiteral("cmbIVA"));
    txtCodCta = control<QLineEdit>(otros, QStringLiteral("txtCodCta"));
    txtDescCta = control<QLineEdit>(otros, QStringLiteral("txtDescCta"));
    txtDescCta->setEnabled(false);
    txtDescuento = control<QLineEdit>(otros, QStringLiteral("txtDescuento"));
    limitar_digitos(txtDescuento, QStringLiteral("Límite Descuento"));
    txtCredito = control<QLineEdit>(otros, QStringLiteral("txtCredito"));
    txtNroCasa = control<QLineEdit>(otros, QStringLiteral("txtNroCasa"));
    Label4 = rotulo(otros, QStringLiteral("Label4"), QStringLiteral("Forma de Pago:"));
    Label8 = rotulo(otros, QStringLiteral("Label8"), QStringLiteral("Días Crédito:"));
    int fo = 0;
    go->addWidget(Label4, fo, 0);
    go->addWidget(cmbTipop, fo++, 1);
    go->addWidget(rotulo(otros, QStringLiteral("lblIVA"), QStringLiteral("Retención IVA:")), fo, 0);
    go->addWidget(cmbIVA, fo++, 1);
    go->addWidget(rotulo(otros, QStringLiteral("lblCta"), QStringLiteral("Cuenta Contable")), fo, 0);
    go->addWidget(txtCodCta, fo, 1);
    go->addWidget(txtDescCta, fo++, 2);
    go->addWidget(rotulo(otros, QStringLiteral("lblDescuento"), QStringLiteral("Límite Descuento:")), fo, 0);
    go->addWidget(txtDescuento, fo++, 1);
    go->addWidget(Label8, fo, 0);
    go->addWidget(txtCredito, fo++, 1);
    go->addWidget(rotulo(otros, QStringLiteral("lblNroCasa"), QStringLiteral("Local Nro:")), fo, 0);
    go->addWidget(txtNroCasa, fo++, 1);
    auto* zona = new QGroupBox(QStringLiteral("Zona"), otros);
    zona->setObjectName(QStringLiteral("FrameZona"));
    auto* gz = new QGridLayout(zona);
    cmbEdo = control<QComboBox>(zona, QStringLiteral("cmbEdo"));
    cmbciu = control<QComboBox>(zona, QStringLiteral("cmbciu"));
    cmbzona = control<QComboBox>(zona, QStringLiteral("cmbzona"));
    cmbdivision = control<QComboBox>(zona, QStringLiteral("cmbdivision"));
    cmbVendedor = control<QComboBox>(zona, QStringLiteral("cmbVendedor"));
    cmdEdo = boton_nombre(zona, QStringLiteral("cmdEdo"), QStringLiteral("..."));
    cmdCiu = boton_nombre(zona, QStringLiteral("cmdCiu"), QStringLiteral("..."));
    cmdZona = boton_nombre(zona, QStringLiteral("cmdZona"), QStringLiteral("..."));
    CmdDivision = boton_nombre(zona, QStringLiteral("CmdDivision"), QStringLiteral("..."));
    lblVend = rotulo(zona, QStringLiteral("lblVend"), QStringLiteral("Vendedor"));
    const std::pair<QString, std::pair<QComboBox*, QPushButton*>> filas_zona[] = {
        {QStringLiteral("Estado"), {cmbEdo, cmdEdo}},
        {QStringLiteral("Ciudad"), {cmbciu, cmdCiu}},
        {QStringLiteral("Zona"), {cmbzona, cmdZona}},
        {QStringLiteral("División"), {cmbdivision, CmdDivision}},
    };
    int fz = 0;
    for (const auto& [texto, par] : filas_zona) {
        gz->addWidget(new QLabel(texto, zona), fz, 0);
        gz->addWidget(par.first, fz, 1);
        gz->addWidget(par.second, fz++, 2);
    }
    gz->addWidget(lblVend, fz, 0);
    gz->addWidget(cmbVendedor, fz++, 1);
    go->addWidget(zona, fo++, 0, 1, 3);
    Frame5 = new QGroupBox(QStringLiteral("Paciente"), otros);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* gp = new QGridLayout(Frame5);
    txtEdad = control<QLineEdit>(Frame5, QStringLiteral("txtEdad"));
    txtMedId = control<QLineEdit>(Frame5, QStringLiteral("txtMedId"));
    txtMedDes = control<QLineEdit>(Frame5, QStringLiteral("txtMedDes"));
    cmdMed = boton_nombre(Frame5, QStringLiteral("cmdMed"), QStringLiteral("..."));
    gp->addWidget(new QLabel(QStringLiteral("Edad:"), Frame5), 0, 0);
    gp->addWidget(txtEdad, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Médico Tratante:"), Frame5), 1, 0);
    gp->addWidget(txtMedId, 1, 1);
    gp->addWidget(cmdMed, 1, 2);
    gp->addWidget(txtMedDes, 1, 3);
    // the patient's and the licence's boxes side by side (each shows only for its line of business)
    go->addWidget(Frame5, fo, 0, 1, 2);
    const int fila_paciente = fo++;
    auto* precios = new QGroupBox(QStringLiteral("Precio Asignado de Venta"), otros);
    auto* hp = new QHBoxLayout(precios);
    OptP1 = control<QRadioButton>(precios, QStringLiteral("OptP1"));
    OptP2 = control<QRadioButton>(precios, QStringLiteral("OptP2"));
    OptP3 = control<QRadioButton>(precios, QStringLiteral("OptP3"));
    OptP4 = control<QRadioButton>(precios, QStringLiteral("OptP4"));
    int n = 1;
    for (auto* o : {OptP1, OptP2, OptP3, OptP4}) {
        o->setText(QStringLiteral("Precio #%1").arg(n++));
        hp->addWidget(o);
    }
    go->addWidget(precios, 0, 2, 2, 1);  // at the top right, beside the first figures
    auto* licores = new QGroupBox(QStringLiteral("Licores"), otros);
    auto* gl = new QFormLayout(licores);
    txtLicencia = control<QLineEdit>(licores, QStringLiteral("txtLicencia"));
    txtLicencia->setMaxLength(200);
    txtRegistro = control<QLineEdit>(licores, QStringLiteral("txtRegistro"));
    txtRegistro->setMaxLength(20);
    gl->addRow(QStringLiteral("Licencia a nombre de:"), txtLicencia);
    gl->addRow(QStringLiteral("Nro. Reg y Aut.:"), txtRegistro);
    go->addWidget(licores, fila_paciente, 2);
    SSTab1->addTab(otros, QStringLiteral("Otros Datos"));

    // "Documentos"
    auto* docs = new QWidget;
    auto* vd = new QVBoxLayout(docs);
    cmdVer = boton_nombre(docs, QStringLiteral("cmdVer"), QStringLiteral("Ver"));
    Lista = control<QTreeWidget>(docs, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Número"), QStringLiteral("Emisión"),
                            QStringLiteral("Vence"), QStringLiteral("Status"), QStringLiteral("Pago")});
    vd->addWidget(cmdVer, 0, Qt::AlignLeft);
    vd->addWidget(Lista);
    SSTab1->addTab(docs, QStringLiteral("Documentos"));

    // "Facturar"
    auto* fact = new QWidget;
    auto* vf = new QVBoxLayout(fact);
    auto* sel = new QGroupBox(QStringLiteral("Seleccione"), fact);
    auto* hs = new QHBoxLayout(sel);
    txtNumero = control<QLineEdit>(sel, QStringLiteral("txtNumero"));
    txtTope = control<QLineEdit>(sel, QStringLiteral("txtTope"));
    txtTope->setText(QStringLiteral("5"));
    txtTope->setEnabled(false);
    chkultimo = control<QCheckBox>(sel, QStringLiteral("chkultimo"));
    chkultimo->setText(QStringLiteral("Última Quelvora"));
    chkmas = control<QCheckBox>(sel, QStringLiteral("chkmas"));
    chkmas->setText(QStringLiteral("Productos más comprados"));
    cmdAct = boton_nombre(sel, QStringLiteral("cmdAct"), QStringLiteral("Ver"));
    hs->addWidget(new QLabel(QStringLiteral("Factura"), sel));
    hs->addWidget(txtNumero);
    hs->addWidget(chkultimo);
    hs->addWidget(chkmas);
    hs->addWidget(new QLabel(QStringLiteral("Hasta"), sel));
    hs->addWidget(txtTope);
    hs->addWidget(cmdAct);
    vf->addWidget(sel);
    hoja_ventas_->set_columnas(11);
    hoja_ventas_->set_titulos_columnas({QStringLiteral("Sel."), QStringLiteral("Código"), QStringLiteral("Descripción"),
                                        QStringLiteral("Cantidad"), QStringLiteral("Precio"), QStringLiteral("% IVA"),
                                        QStringLiteral("Total"), QStringLiteral("IVA")});
    hoja_ventas_->set_protegida(false);
    for (int c = 9; c <= 11; ++c)
        hoja_ventas_->ocultar_columna(c);
    auto* detalles = new QGroupBox(QStringLiteral("Detalles"), fact);
    auto* vdet = new QVBoxLayout(detalles);
    fpVentas = new VistaHoja(*hoja_ventas_, detalles);
    fpVentas->setObjectName(QStringLiteral("fpVentas"));
    vdet->addWidget(fpVentas);
    vf->addWidget(detalles, 1);
    cmdFact = boton_nombre(fact, QStringLiteral("cmdFact"), QStringLiteral("Facturar"));
    vf->addWidget(cmdFact, 0, Qt::AlignRight);
    SSTab1->addTab(fact, QStringLiteral("Facturar"));

    // "Contactos"
    auto* cont = new QWidget;
    auto* gc = new QGridLayout(cont);
    txtNombreC = control<QLineEdit>(cont, QStringLiteral("txtNombreC"));
    txtCargo = control<QLineEdit>(cont, QStringLiteral("txtCargo"));
    txtCtel1 = control<QLineEdit>(cont, QStringLiteral("txtCtel1"));
    txtCtel2 = control<QLineEdit>(cont, QStringLiteral("txtCtel2"));
    txtCcorreo = control<QLineEdit>(cont, QStringLiteral("txtCcorreo"));
    cmdAdic = boton_nombre(cont, QStringLiteral("cmdAdic"), QStringLiteral("+"));
    int fc = 0;
    for (auto [texto, caja] : {std::pair{QStringLiteral("Nombre"), txtNombreC}, {QStringLiteral("Cargo"), txtCargo},
                               {QStringLiteral("Teléfono1"), txtCtel1}, {QStringLiteral("Teléfono2"), txtCtel2},
                               {QStringLiteral("Correo"), txtCcorreo}}) {
        gc->addWidget(new QLabel(texto, cont), 0, fc);
        gc->addWidget(caja, 1, fc++);
    }
    gc->addWidget(cmdAdic, 1, fc);
    ListAutorizados = lista_detalle(cont, QStringLiteral("ListAutorizados"),
                                    {QStringLiteral("Nombre"), QStringLiteral("Cargo"), QStringLiteral("Teléfono1"),
                                     QStringLiteral("Teléfono2"), QStringLiteral("Correo"), QStringLiteral("ID")});
    gc->addWidget(ListAutorizados, 2, 0, 1, fc + 1);
    SSTab1->addTab(cont, QStringLiteral("Contactos"));

    // "Otras Direcciones"
    auto* dirs = new QWidget;
    auto* gd = new QGridLayout(dirs);
    txtOdir = control<QLineEdit>(dirs, QStringLiteral("txtOdir"));
    txtOdir->setMaxLength(500);
    cmdOd = boton_nombre(dirs, QStringLiteral("cmdOd"), QStringLiteral("+"));
    ListaDireccion = lista_detalle(dirs, QStringLiteral("ListaDireccion"), {QStringLiteral("Direcciones"), QStringLiteral("ID")});
    gd->addWidget(txtOdir, 0, 0);
    gd->addWidget(cmdOd, 0, 1);
    gd->addWidget(ListaDireccion, 1, 0, 1, 2);
    SSTab1->addTab(dirs, QStringLiteral("Otras Direcciones"));

    // "Cotización"
    auto* cot = new QWidget;
    auto* vc = new QVBoxLayout(cot);
    auto* hc = new QHBoxLayout;
    cmbCotStatus = control<QComboBox>(cot, QStringLiteral("cmbCotStatus"));
    cmbCotStatus->addItems({QStringLiteral("(Todos)"), QStringLiteral("Pendiente"), QStringLiteral("Aprobado"),
                            QStringLiteral("Anulado")});
    cmdVerCot = boton_nombre(cot, QStringLiteral("cmdVerCot"), QStringLiteral("Ver"));
    cmdCotizar = boton_nombre(cot, QStringLiteral("cmdCotizar"), QStringLiteral("Cotizar Web"));
    cmdImp = boton_nombre(cot, QStringLiteral("cmdImp"), QStringLiteral("Imprimir"));
    hc->addWidget(cmbCotStatus);
    hc->addWidget(cmdVerCot);
    hc->addStretch();
    hc->addWidget(cmdCotizar);
    hc->addWidget(cmdImp);
    vc->addLayout(hc);
    hoja_cotizaciones_->set_columnas(8);
    hoja_cotizaciones_->set_encabezados_visibles(false);  // the quotes sheet writes its own heading
    fpCotizar = new VistaHoja(*hoja_cotizaciones_, cot);
    fpCotizar->setObjectName(QStringLiteral("fpCotizar"));
    vc->addWidget(fpCotizar);
    SSTab1->addTab(cot, QStringLiteral("Cotización"));

    // "Log"
    Datalog = control<QTableWidget>(nullptr, QStringLiteral("Datalog"));
    Datalog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSTab1->addTab(Datalog, QStringLiteral("Log"));

    // The fields drawn as required, and on the contacts and addresses tabs what a new contact or
    // address needs.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodCli, cmbTipo, txtCodigo, txtNombre, txtRazon, mskTel1, mskTel2,
                                                      txtDir, cmbProf, txtNombreC, txtCtel1, txtOdir})
        marcar_obligatorio(w);

    // Events.
    for (QObject* o : std::initializer_list<QObject*>{txtCodCta, ListaDireccion, ListAutorizados, Label14, Label2, Label4, Label8,
                                                      txtMedId, cmbEdo, cmbciu})
        o->installEventFilter(this);
    for (QLabel* l : Label1)
        l->installEventFilter(this);
    conectar_salidas();
    connect(cmdOd, &QPushButton::clicked, this, &FrmCli::agregar_direccion);
    connect(ListaDireccion, &QTreeWidget::itemDoubleClicked, this, [this] { editar_direccion(); });
    connect(cmdAdic, &QPushButton::clicked, this, &FrmCli::agregar_contacto);
    connect(ListAutorizados, &QTreeWidget::itemDoubleClicked, this, [this] { editar_contacto(); });
    connect(cmbEdo, QOverload<int>::of(&QComboBox::activated), this, [this] { elegir_estado(); });
    connect(cmbciu, QOverload<int>::of(&QComboBox::activated), this, [this] { elegir_ciudad(); });
    connect(cmdEdo, &QPushButton::clicked, this, [this] { editar_tabla(cmbEdo, QStringLiteral("Estado")); });
    connect(cmdProf, &QPushButton::clicked, this, [this] { editar_tabla(cmbProf, QStringLiteral("Profesion")); });
    connect(CmdDivision, &QPushButton::clicked, this, [this] { editar_tabla(cmbdivision, QStringLiteral("division")); });
    connect(cmdClas, &QPushButton::clicked, this, &FrmCli::editar_clasificaciones);
    connect(cmdCiu, &QPushButton::clicked, this, &FrmCli::editar_ciudades);
    connect(cmdZona, &QPushButton::clicked, this, &FrmCli::editar_zonas);
    connect(cmdVer, &QPushButton::clicked, this, &FrmCli::ver_documentos);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { abrir_documento(); });
    connect(cmdVerCot, &QPushButton::clicked, this, &FrmCli::ver_cotizaciones);
    connect(fpCotizar, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_cotizacion(i.row() + 1); });
    connect(cmdCotizar, &QPushButton::clicked, this, &FrmCli::cotizar_web);
    connect(cmdImp, &QPushButton::clicked, this, [this] {
        hoja_impresion() = hoja_cotizaciones_.get();
        mostrar_vista_previa_hoja(*hoja_cotizaciones_, this);
    });
    connect(cmdAct, &QPushButton::clicked, this, &FrmCli::ver_productos);
    connect(cmdFact, &QPushButton::clicked, this, &FrmCli::facturar);
    connect(chkmas, &QCheckBox::clicked, this, [this] {
        if (chkmas->isChecked())
            chkultimo->setChecked(false);
        txtTope->setEnabled(chkmas->isChecked());
    });
    connect(chkultimo, &QCheckBox::clicked, this, [this] {
        if (chkultimo->isChecked()) {
            chkmas->setChecked(false);
            txtTope->setEnabled(false);
        }
    });
    connect(chkPac, &QCheckBox::toggled, Frame5, &QWidget::setEnabled);
    Frame5->setEnabled(false);
    connect(cmdMed, &QPushButton::clicked, this, [] {
        traspaso().medico_id = 0;
        abrir_formulario_registrado(QStringLiteral("FrmMed"), QStringLiteral("Médicos"));
    });
    connect(cmdConsultar, &QPushButton::clicked, this, &FrmCli::consultar_rif);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmCli::importar);
}

QAction* FrmCli::boton(const QString& clave) const { return Barra->findChild<QAction*>(clave); }

void FrmCli::alternar(bool incluir) { alternar_botones_toolbar(Barra, incluir); }

void FrmCli::estado_nuevo(bool nuevo)
{
    txtCodCli->setEnabled(nuevo);
    cmbTipo->setEnabled(nuevo);
    txtCodigo->setEnabled(nuevo);
}

}  // namespace morvel
