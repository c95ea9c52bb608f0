#include "masters/frm_cli.h"

#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/clientes.h"
#include "masters/clientes_correcciones.h"
#include "masters/clientes_documentos.h"
#include "masters/clientes_importacion.h"
#include "masters/clientes_rif.h"
#include "masters/dialogos_simples.h"
#include "masters/frm_bus_asi.h"
#include "masters/frm_ciudad.h"
#include "masters/frm_nac.h"
#include "masters/frm_v_maq.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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

std::unique_ptr<ServicioRif>& servicio_rif()
{
    static std::unique_ptr<ServicioRif> s;
    return s;
}

QLabel* rotulo(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = control<QLabel>(padre, nombre);
    l->setText(texto);
    return l;
}

QVariant dato_elegido(const QComboBox* c)
{
    return c->currentIndex() >= 0 ? c->currentData() : QVariant(QMetaType(QMetaType::Int));
}

QVariant dato_si_texto(const QComboBox* c)
{
    return c->currentText().isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : dato_elegido(c);
}

void elegir_dato(QComboBox* c, const QVariant& v)
{
    c->setCurrentIndex(v.isNull() ? -1 : c->findData(a_entero(v)));
}

QTreeWidget* lista_detalle(QWidget* padre, const QString& nombre, const QStringList& columnas)
{
    auto* l = control<QTreeWidget>(padre, nombre);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(columnas);
    l->setColumnHidden(columnas.size() - 1, true);
    return l;
}

int fila_seleccionada(QTreeWidget* l)
{
    QTreeWidgetItem* item = l->currentItem();
    return item ? l->indexOfTopLevelItem(item) + 1 : 0;
}

}  // namespace

void marcar_obligatorio(QWidget* caja)
{
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, color_azul_casa());
    // a list that is not editable draws itself with the button colour
    if (qobject_cast<QComboBox*>(caja))
        p.setColor(QPalette::Button, color_azul_casa());
    caja->setPalette(p);
}

ServicioRif& servicio_rif_maestros()
{
    if (!servicio_rif())
        servicio_rif() = crear_servicio_rif(servidor_consulta_rif(), limite_consulta_rif());
    return *servicio_rif();
}

void fijar_servicio_rif_maestros(std::unique_ptr<ServicioRif> servicio) { servicio_rif() = std::move(servicio); }

bool quitar_fila_detalle(QTreeWidget* lista, int columna_id, std::vector<int>& eliminados)
{
    if (ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma eliminar el Registro Seleccionado?")) !=
        Respuesta::Si)
        return false;
    const int fila = fila_seleccionada(lista);
    if (fila <= 1)
        return false;
    QTreeWidgetItem* item = lista->takeTopLevelItem(fila - 1);
    const int id = a_entero(item->text(columna_id));
    delete item;
    if (id > 0)
        eliminados.push_back(id);
    return true;
}

int editar_fila_contacto(QTreeWidget* lista, const std::array<QLineEdit*, 5>& cajas)
{
    const int fila = fila_seleccionada(lista);
    if (fila > 1) {
        const QTreeWidgetItem* item = lista->topLevelItem(fila - 1);
        for (int i = 0; i < 5; ++i)
            cajas[i]->setText(item->text(i));
    }
    cajas[0]->setFocus();
    return fila > 1 ? fila : 0;
}

void buscar_cuenta_socio(QLineEdit* codigo, QLineEdit* descripcion, QWidget* siguiente)
{
    codigo->setText(buscar_en_catalogo(0, codigo->text()));
    describir_cuenta_socio(codigo, descripcion);
    siguiente->setFocus();
}

void describir_cuenta_socio(QLineEdit* codigo, QLineEdit* descripcion)
{
    cerrar_recordsets_formulario();
    try {
        descripcion->setText(codigo->text().trimmed().isEmpty() ? QString() : buscar_descripcion_cuenta_contable(codigo->text()));
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void cargar_clasificaciones_socio(QComboBox* combo, int clase)
{
    cargar_combo(QStringLiteral("(Seleccione)"), combo,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = %1").arg(clase));
}

void editar_clasificaciones_socio(QComboBox* combo, int clase)
{
    Traspaso& t = traspaso();
    t.clasificacion_seleccionada = combo->currentText();
    t.tabla_codigos = QStringLiteral("Clasificacion");
    t.tabla_codigos_largo = QString::number(clase);
    contexto_menu().tabla_codigos_modo = 0;
    abrir_formulario_registrado(QStringLiteral("FrmClasif"), QStringLiteral("Clasificación"));
    cargar_clasificaciones_socio(combo, clase);
    if (!t.clasificacion_seleccionada.isEmpty() && combo->findText(t.clasificacion_seleccionada) >= 0)
        combo->setCurrentIndex(combo->findText(t.clasificacion_seleccionada));
}

void cargar_ciudades(QComboBox* combo, int estado)
{
    combo->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ciu_id, ciu_des FROM ciudad WHERE ciu_edo = ?"), {estado});
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(rs.texto(QStringLiteral("ciu_des")), rs.entero(QStringLiteral("ciu_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(-1);
}

void cargar_zonas(QComboBox* combo, int ciudad)
{
    combo->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_ciu = ? OR zon_ciu IS NULL"), {ciudad});
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(rs.texto(QStringLiteral("zon_des")), rs.entero(QStringLiteral("zon_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(-1);
}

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

    // The fields the save requires (validar_cliente), and on the contacts and addresses tabs what
    // a new contact or address needs.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbTipo, txtCodigo, txtNombre, txtRazon, txtDir, cmbProf, txtNombreC,
                                                      txtCtel1, txtOdir})
        marcar_obligatorio(w);

    // Events.
    for (QObject* o : std::initializer_list<QObject*>{txtCodCli, txtCodigo, txtCodCta, txtDescuento, ListaDireccion,
                                                      ListAutorizados, Label14, Label2, Label4, Label8, txtMedId})
        o->installEventFilter(this);
    txtDir->installEventFilter(this);
    txtNombre->installEventFilter(this);
    for (QLabel* l : Label1)
        l->installEventFilter(this);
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

bool FrmCli::event(QEvent* e)
{
    // Back from a form it opened, the rights asked for are again those of "Clientes".
    if (e->type() == QEvent::WindowActivate)
        menu_codigo_actual() = kMenuClientes;
    return QDialog::event(e);
}

void FrmCli::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool FrmCli::eventFilter(QObject* o, QEvent* e)
{
    const auto tipo = e->type();
    if (tipo == QEvent::FocusIn && o == txtCodCli) {
        if (txtCodCli->text().trimmed() == kNuevo)
            txtCodCli->clear();
    } else if (tipo == QEvent::FocusOut) {
        if (o == txtCodCli)
            salir_codigo_cliente();
        else if (o == txtCodigo)
            salir_numero();
        else if (o == txtCodCta)
            salir_cuenta();
        else if (o == txtDescuento)
            txtDescuento->setText(formatear_numero(a_numero(txtDescuento->text()), empresa().formato_numero));
        else if (o == txtDir && txtDirCobro->toPlainText().isEmpty())
            txtDirCobro->setPlainText(txtDir->toPlainText());
        else if (o == txtNombre && txtRazon->text().isEmpty())
            txtRazon->setText(txtNombre->text());
    } else if (tipo == QEvent::MouseButtonRelease) {
        if (o == Label14)
            corregir_codigo();
        else if (o == Label2)
            corregir_direccion();
        else if (o == Label4)
            corregir_forma_pago();
        else if (o == Label8)
            corregir_credito();
        else if (std::find(Label1.begin(), Label1.end(), o) != Label1.end())
            corregir_identidad();
    } else if (tipo == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Delete && o == ListaDireccion) {
            eliminar_direccion();
            return true;
        }
        if (k == Qt::Key_Delete && o == ListAutorizados) {
            eliminar_contacto_lista();
            return true;
        }
        if (o == txtCodCta && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4)) {
            buscar_cuenta();
            return true;
        }
        if (o == txtMedId) {
            traspaso().busqueda_codigo.clear();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                buscar_medico();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmCli::cargar_vendedores()
{
    cmbVendedor->clear();
    cmbVendedor->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE Vendedor = ?"),
                 {int(sesion().dialecto_verdadero)});
        for (; !rs.eof(); rs.siguiente())
            cmbVendedor->addItem(rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")),
                                 rs.entero(QStringLiteral("id_trabajador")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbVendedor->setCurrentIndex(-1);
}

void FrmCli::limpiar_cliente()
{
    alternar(true);
    for (QLineEdit* e : {txtCodCli, txtCodigo, txtNombre, txtRazon, txtObser, txtEmail, mskTel1, mskTel2, txtCodCta,
                         txtDescCta, txtMedId, txtMedDes, txtLicencia, txtRegistro})
        e->clear();
    txtDir->clear();
    txtDirCobro->clear();
    lblNota->clear();
    txtNroCasa->setText(QStringLiteral("0"));
    chkProspecto->setChecked(false);
    // A new client does not inherit the previous client's classes and flags either.
    for (QCheckBox* c : {chkJuridico, chkInactivo, chkPac})
        c->setChecked(false);
    OptP1->setChecked(true);
    for (QComboBox* c : {cmbTipop, cmbProf, cmbVendedor, cmbEdo, cmbciu, cmbzona, cmbdivision})
        c->setCurrentIndex(-1);
    cmbClas->setCurrentIndex(cmbClas->count() > 0 ? 0 : -1);
    cmbIVA->setCurrentIndex(-1);
    DTPFNacto->setDate(hoy());
    txtDescuento->setText(QStringLiteral("0,00"));
    txtCredito->setText(QStringLiteral("1"));
    txtEdad->setText(QStringLiteral("0"));
    txtDir->setEnabled(true);
}

void FrmCli::cargar_listas_vacias()
{
    cargar_direcciones(kNuevo, kNuevo);
    cargar_contactos_lista(QString(), kNuevo, kNuevo, ListAutorizados);
    contactos_eliminados_.clear();
    fila_contacto = 0;
}

void FrmCli::cargar_direcciones(const QString& tipo, const QString& codigo)
{
    ListaDireccion->clear();
    auto* nuevo = new QTreeWidgetItem(ListaDireccion);
    nuevo->setText(0, kNuevo);
    nuevo->setText(1, QStringLiteral("0"));
    direcciones_eliminadas_.clear();
    fila_direccion = 0;
    if (tipo == kNuevo)
        return;
    for (const auto& d : leer_direcciones(tipo, codigo)) {
        auto* item = new QTreeWidgetItem(ListaDireccion);
        item->setText(0, d.texto);
        item->setText(1, QString::number(d.id));
    }
}

void FrmCli::cargar_cliente(const QString& tipo, const QString& codigo, const QString& codcli)
{
    Lista->clear();
    hoja_ventas_->set_filas(0);
    std::optional<QVariantMap> fila;
    try {
        fila = leer_cliente(tipo, codigo, codcli);
    } catch (const ErrorBD&) {
    }
    if (fila) {
        const QVariantMap& m = *fila;
        const auto v = [&m](const char* c) { return m.value(QLatin1String(c)); };
        const auto lleno = [&](const char* c) { return !v(c).isNull() && !a_texto(v(c)).isEmpty(); };
        Frame1->setEnabled(true);
        limpiar_cliente();
        alternar(false);
        txtCodCli->setText(a_texto(v("codcli")));
        estado_nuevo(false);
        if (lleno("tipo") && cmbTipo->findText(a_texto(v("tipo"))) >= 0)
            cmbTipo->setCurrentIndex(cmbTipo->findText(a_texto(v("tipo"))));
        const std::pair<const char*, QLineEdit*> textos[] = {{"codigo", txtCodigo}, {"nombre", txtNombre},
                                                            {"razonsocial", txtRazon}, {"tel1", mskTel1},
                                                            {"tel2", mskTel2}, {"email", txtEmail}};
        for (const auto& [c, caja] : textos)
            if (lleno(c))
                caja->setText(a_texto(v(c)));
        if (lleno("direccion"))
            txtDir->setPlainText(a_texto(v("direccion")));
        if (a_entero(v("nro_casa")) != 0)
            txtNroCasa->setText(a_texto(v("nro_casa")));
        if (!v("tipo_pro").isNull() && a_entero(v("tipo_pro")) >= 0 && a_entero(v("tipo_pro")) < cmbTipop->count())
            cmbTipop->setCurrentIndex(a_entero(v("tipo_pro")));
        txtDirCobro->setPlainText(a_texto(v("dircobro")));
        chkJuridico->setChecked(a_entero(v("juridico")) != 0);
        chkInactivo->setChecked(a_entero(v("inactivo")) != 0);
        txtDir->setEnabled(false);
        DTPFNacto->setDate(v("fec_ncto").isNull() ? hoy() : a_fecha(v("fec_ncto")));
        elegir_dato(cmbIVA, v("id_iva"));
        elegir_dato(cmbProf, v("cod_pro"));
        elegir_dato(cmbdivision, v("cod_div"));
        if (!v("cc_cxc").isNull()) {
            txtCodCta->setText(a_texto(v("cc_cxc")));
            try {
                txtDescCta->setText(txtCodCta->text().trimmed().isEmpty() ? QString()
                                                                           : buscar_descripcion_cuenta_contable(txtCodCta->text()));
            } catch (const ErrorBD&) {
            }
        }
        if (v("cla_id").isNull())
            cmbClas->setCurrentIndex(0);
        else
            for (int i = 0; i < cmbClas->count(); ++i)
                if (i > 0 && valor_oculto_combo(cmbClas->itemText(i)).toInt() == a_entero(v("cla_id")))
                    cmbClas->setCurrentIndex(i);
        elegir_dato(cmbEdo, v("cod_edo"));
        if (!v("cod_edo").isNull())
            elegir_estado();
        elegir_dato(cmbciu, v("cod_ciu"));
        if (!v("cod_ciu").isNull())
            elegir_ciudad();
        elegir_dato(cmbzona, v("cod_zona"));
        elegir_dato(cmbVendedor, v("id_trab"));
        txtDescuento->setText(formatear_numero(a_doble(v("descuento")), empresa().formato_numero));
        if (!v("cod_med").isNull()) {
            txtMedId->setText(a_texto(v("cod_med")));
            try {
                txtMedDes->setText(buscar_descripcion_por_id(a_entero(v("cod_med")), QStringLiteral("medico")));
            } catch (const ErrorBD&) {
            }
        }
        chkProspecto->setChecked(a_entero(v("prospecto")) == -1);
        chkPac->setChecked(a_entero(v("paciente")) == -1);
        Frame5->setEnabled(chkPac->isChecked());
        txtCredito->setText(a_texto(v("credito")));
        txtEdad->setText(a_texto(v("edad")));
        lblNota->setText(a_texto(v("notas")));
        txtObser->setText(a_texto(v("observacion")));
        txtLicencia->setText(a_texto(v("licencia")));
        txtRegistro->setText(a_texto(v("registro")));
        const int precio = a_entero(v("sel_precio"));
        (precio == 2 ? OptP2 : precio == 3 ? OptP3 : precio == 4 ? OptP4 : OptP1)->setChecked(true);
    }
    cargar_log_cliente(tipo, codigo, codcli);
    try {
        cargar_direcciones(cmbTipo->currentText(), txtCodigo->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_contactos_lista(QString(), cmbTipo->currentText(), txtCodigo->text(), ListAutorizados);
    contactos_eliminados_.clear();
    fila_contacto = 0;
}

void FrmCli::cargar_log_cliente(const QString& tipo, const QString& codigo, const QString& codcli)
{
    try {
        llenar_log_socio(Datalog, QStringLiteral("log_clientes"), QStringLiteral("codcli"), tipo, codigo, codcli, false);
    } catch (const ErrorBD&) {
    }
}

void FrmCli::accion_barra(const QString& clave)
{
    try {
        if (clave == QLatin1String("Incluir")) {
            if (!permiso_maestro(kMenuClientes, 1))
                return;
            Frame1->setEnabled(true);
            limpiar_cliente();
            estado_nuevo(true);
            alternar(false);
            txtCodCli->setText(kNuevo);
            cargar_listas_vacias();
            cmbTipo->setFocus();
        } else if (clave == QLatin1String("Guardar")) {
            guardar_clientes();
        } else if (clave == QLatin1String("Buscar")) {
            const QString codigo = buscar_en_catalogo(2, traspaso().busqueda_texto);
            if (codigo.isEmpty())
                return;  // no choice: the form stays as it was
            cmbTipo->setCurrentIndex(cmbTipo->findText(traspaso().busqueda_valor2));
            txtCodigo->setText(codigo);
            cargar_cliente(traspaso().busqueda_valor2, codigo, QString());
        } else if (clave == QLatin1String("Eliminar")) {
            if (!permiso_maestro(kMenuClientes, 3) || !preguntar(QStringLiteral("¿Confirma eliminar el siguiente registro?")))
                return;
            if (txtCodigo->text().isEmpty()) {
                mostrar_advertencia(QStringLiteral("No Informacion que eliminar"));
                return;
            }
            // the deleted client's fields stay on screen
            eliminar_cliente(cmbTipo->currentText(), txtCodigo->text(), windowTitle(), this);
        } else if (clave == QLatin1String("Cancelar")) {
            limpiar_cliente();
            cargar_listas_vacias();
            alternar(true);
            Frame1->setEnabled(false);
        } else if (clave == QLatin1String("Salir")) {
            close();
        } else if (clave == QLatin1String("Doc")) {
            documentos_plantilla();
        }
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void FrmCli::leer_formulario(DatosCliente& d) const
{
    d.tipo = cmbTipo->currentText();
    d.codigo = txtCodigo->text();
    d.codcli = txtCodCli->text();
    d.nombre = txtNombre->text();
    d.razonsocial = txtRazon->text();
    d.tel1 = mskTel1->text();
    d.tel2 = mskTel2->text();
    d.direccion = txtDir->toPlainText();
    d.email = txtEmail->text();
    d.nro_casa = txtNroCasa->text();
    d.tipo_pro = cmbTipop->currentIndex() >= 0 ? QVariant(cmbTipop->currentIndex()) : QVariant(QMetaType(QMetaType::Int));
    d.juridico = chkJuridico->isChecked();
    d.cc_cxc = txtCodCta->text();
    d.id_iva = cmbIVA->currentIndex() > 0 ? cmbIVA->currentData() : QVariant(QMetaType(QMetaType::Int));
    d.cod_pro = dato_elegido(cmbProf);
    d.fec_ncto = DTPFNacto->date();
    d.cod_zona = dato_elegido(cmbzona);
    d.id_trab = dato_elegido(cmbVendedor);
    d.descuento = a_numero(txtDescuento->text());
    d.cod_div = dato_si_texto(cmbdivision);
    d.inactivo = chkInactivo->isChecked();
    d.licencia = txtLicencia->text();
    d.registro = txtRegistro->text();
    d.sel_precio = OptP2->isChecked() ? 2 : OptP3->isChecked() ? 3 : OptP4->isChecked() ? 4 : 1;
    d.paciente = chkPac->isChecked();
    bool ok = false;
    d.edad = txtEdad->text().trimmed().toInt(&ok);
    if (!ok)
        d.edad = 0;
    const int medico = txtMedId->text().trimmed().toInt(&ok);
    d.cod_med = ok ? QVariant(medico) : QVariant(QMetaType(QMetaType::Int));
    d.cod_edo = dato_si_texto(cmbEdo);
    d.cod_ciu = dato_si_texto(cmbciu);
    d.cla_id = cmbClas->currentIndex() > 0 ? QVariant(valor_oculto_combo(cmbClas->currentText()).toInt())
                                           : QVariant(QMetaType(QMetaType::Int));
    d.credito = txtCredito->text().trimmed().toInt();
    d.dircobro = txtDirCobro->toPlainText();
    d.notas = lblNota->text();
    d.observacion = txtObser->text();
    d.prospecto = chkProspecto->isChecked();
}

bool FrmCli::validar() const
{
    DatosCliente d;
    leer_formulario(d);
    return validar_cliente(d);
}

void FrmCli::guardar_clientes()
{
    bool ok = false;
    txtCredito->text().trimmed().toInt(&ok);
    if (!ok)
        txtCredito->setText(QStringLiteral("0"));
    DatosCliente d;
    leer_formulario(d);
    DetallesCliente det;
    for (int i = 1; i < ListaDireccion->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListaDireccion->topLevelItem(i);
        det.direcciones.push_back({a_entero(item->text(1)), item->text(0)});
    }
    det.direcciones_eliminadas = direcciones_eliminadas_;
    det.contactos = ListAutorizados;
    det.contactos_eliminados = contactos_eliminados_;
    // A new client is entered while the key fields are open.
    if (!guardar_cliente(d, det, txtCodigo->isEnabled(), windowTitle(), this))
        return;
    limpiar_cliente();
    cargar_listas_vacias();
    alternar(true);
    Frame1->setEnabled(false);
    if (!contexto_menu().refrescar_al_volver)
        accept();
}

void FrmCli::inicializar_texto_contactos()
{
    for (QLineEdit* e : {txtNombreC, txtCargo, txtCtel1, txtCtel2, txtCcorreo})
        e->clear();
    txtNombreC->setFocus();
}

void FrmCli::salir_codigo_cliente()
{
    const QString t = txtCodCli->text().trimmed();
    if (t.isEmpty())
        txtCodCli->setText(kNuevo);
    else if (t != kNuevo)
        cargar_cliente(QString(), QString(), txtCodCli->text());
}

void FrmCli::salir_numero()
{
    if (!txtCodigo->isEnabled())
        return;
    txtCodigo->setText(rellenar_cedula(cmbTipo->currentText(), txtCodigo->text()));
    cargar_cliente(cmbTipo->currentText(), txtCodigo->text(), QString());
}

// ---- corrections -------------------------------------------------------------------------------

void FrmCli::corregir_identidad()
{
    if (txtCodigo->isEnabled() || txtCodigo->text().isEmpty() || !permiso_maestro(kMenuClientes, 2))
        return;
    const QString tipo = cmbTipo->currentText();
    const QString codigo = txtCodigo->text();
    const auto entrada = ui().entrada(QStringLiteral("Actualización Datos"), QStringLiteral("Especifique el nuevo Rif/Cédula"),
                                      tipo + QLatin1Char(' ') + codigo);
    if (!entrada || entrada->trimmed().isEmpty())
        return;
    if (!cambiar_identidad_cliente(tipo, codigo, *entrada, txtRazon->text(), windowTitle(), this))
        return;
    // The form is emptied: the client is searched again under its new identity.
    Frame1->setEnabled(true);
    limpiar_cliente();
    alternar(false);
}

void FrmCli::corregir_codigo()
{
    if (txtCodigo->isEnabled() || txtCodigo->text().isEmpty() || !permiso_maestro(kMenuClientes, 2))
        return;
    const auto entrada = ui().entrada(QStringLiteral("Clientes"), QStringLiteral("Introduzca el nuevo código"), txtCodCli->text());
    if (!entrada || entrada->isEmpty() || *entrada == txtCodCli->text())
        return;
    if (cambiar_codigo_cliente(cmbTipo->currentText(), txtCodigo->text(), *entrada))
        txtCodCli->setText(*entrada);
}

void FrmCli::corregir_direccion()
{
    if (txtCodigo->isEnabled() || txtCodigo->text().isEmpty() || !permiso_maestro(kMenuClientes, 2))
        return;
    const QString actual = txtDir->toPlainText();
    traspaso().texto_pasado = actual;
    FrmConcAdi dialogo(this);
    ui().ejecutar_modal(dialogo);
    QString nueva = traspaso().texto_pasado;
    nueva.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (nueva.isEmpty() || nueva == actual)
        return;
    nueva.replace(QLatin1Char('\n'), QLatin1Char(' '));  // stored on one line, as the save stores it
    if (cambiar_direccion_cliente(cmbTipo->currentText(), txtCodigo->text(), nueva))
        txtDir->setPlainText(nueva);
}

void FrmCli::corregir_forma_pago()
{
    if (txtCodigo->isEnabled() || txtCodigo->text().isEmpty() || !permiso_maestro(kMenuClientes, 2))
        return;
    Traspaso& t = traspaso();
    t.valor_seleccionado = cmbTipop->currentIndex();
    t.lista_seleccion_modo = 8;
    FrmvMaq lista(this);
    ui().ejecutar_modal(lista);
    const int posicion = a_entero(t.valor_seleccionado);
    if (posicion < 0 || posicion == cmbTipop->currentIndex())
        return;
    if (cambiar_forma_pago_cliente(cmbTipo->currentText(), txtCodigo->text(), posicion))
        cmbTipop->setCurrentIndex(posicion);
}

void FrmCli::corregir_credito()
{
    if (txtCodigo->isEnabled() || txtCodigo->text().isEmpty() || !permiso_maestro(kMenuClientes, 2))
        return;
    const auto entrada =
        ui().entrada(QStringLiteral("Días de Créditos"), QStringLiteral("Introduzca los días de créditos"), txtCredito->text());
    if (!entrada)
        return;
    bool ok = false;
    const double dias = QString(*entrada).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok)
        return;
    if (cambiar_credito_cliente(cmbTipo->currentText(), txtCodigo->text(), int(dias)))
        txtCredito->setText(QString::number(int(dias)));
}

// ---- detail lists ------------------------------------------------------------------------------

void FrmCli::agregar_direccion()
{
    if (txtOdir->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una dirección"));
        return;
    }
    if (fila_direccion > 1 && fila_direccion <= ListaDireccion->topLevelItemCount()) {
        ListaDireccion->topLevelItem(fila_direccion - 1)->setText(0, txtOdir->text());
    } else {
        auto* item = new QTreeWidgetItem(ListaDireccion);
        item->setText(0, txtOdir->text());
        item->setText(1, QStringLiteral("0"));
    }
    fila_direccion = 0;
    txtOdir->clear();
}

void FrmCli::editar_direccion()
{
    const int fila = fila_seleccionada(ListaDireccion);
    if (fila > 1) {
        fila_direccion = fila;
        txtOdir->setText(ListaDireccion->topLevelItem(fila - 1)->text(0));
    } else {
        fila_direccion = 0;
        txtOdir->clear();
    }
    txtOdir->setFocus();
}

void FrmCli::eliminar_direccion()
{
    if (quitar_fila_detalle(ListaDireccion, 1, direcciones_eliminadas_))
        fila_direccion = 0;  // the edit in progress ends: the remembered row may be another one now
}

void FrmCli::agregar_contacto()
{
    agregar_contacto_lista(fila_contacto, txtNombreC->text(), txtCargo->text(), txtCtel1->text(), txtCtel2->text(),
                           txtCcorreo->text(), ListAutorizados, [this] { inicializar_texto_contactos(); });
}

void FrmCli::editar_contacto()
{
    fila_contacto = editar_fila_contacto(ListAutorizados, {txtNombreC, txtCargo, txtCtel1, txtCtel2, txtCcorreo});
}

void FrmCli::eliminar_contacto_lista()
{
    if (quitar_fila_detalle(ListAutorizados, 5, contactos_eliminados_))
        fila_contacto = 0;
}

// ---- places ------------------------------------------------------------------------------------

void FrmCli::elegir_estado() { cargar_ciudades(cmbciu, cmbEdo->currentIndex() >= 0 ? a_entero(cmbEdo->currentData()) : 0); }

void FrmCli::elegir_ciudad() { cargar_zonas(cmbzona, cmbciu->currentIndex() >= 0 ? a_entero(cmbciu->currentData()) : 0); }

void FrmCli::editar_tabla(QComboBox* combo, const QString& tabla)
{
    Traspaso& t = traspaso();
    t.clasificacion_seleccionada = combo->currentText();
    t.tabla_codigos = tabla;
    contexto_menu().tabla_codigos_modo = 0;
    {
        FrmNac editor(this);
        ui().ejecutar_modal(editor);
    }
    cargar_combo_itemdata(combo, tabla, QString());
    combo->setCurrentIndex(t.clasificacion_seleccionada.isEmpty() ? -1 : combo->findText(t.clasificacion_seleccionada));
}

void FrmCli::editar_clasificaciones() { editar_clasificaciones_socio(cmbClas, 1); }

void FrmCli::editar_ciudades()
{
    if (cmbEdo->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Seleccione un estado para continuar"));
        cmbEdo->setFocus();
        return;
    }
    traspaso().agenda_id = a_entero(cmbEdo->currentData());
    traspaso().tabla_codigos = cmbEdo->currentText();
    {
        FrmCiudad editor(this);
        ui().ejecutar_modal(editor);
    }
    elegir_estado();
}

void FrmCli::editar_zonas()
{
    if (cmbciu->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Seleccione una Ciudad para continuar"));
        cmbEdo->setFocus();
        return;
    }
    contexto_menu().zona_modo = a_entero(cmbciu->currentData());
    {
        frmZonas editor(this);
        ui().ejecutar_modal(editor);
    }
    elegir_ciudad();
}

// ---- documents, quotes and invoicing -----------------------------------------------------------

void FrmCli::ver_documentos()
{
    try {
        llenar_lista_documentos(Lista, documentos_cliente(cmbTipo->currentText(), txtCodigo->text()));
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void FrmCli::abrir_venta()
{
    abrir_formulario_registrado(formulario_documento_venta(), QStringLiteral("Ventas"));
}

void FrmCli::abrir_documento()
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item || item->text(0).isEmpty())
        return;
    Traspaso& t = traspaso();
    t.documento_tipo = item->text(0);
    t.documento_numero = item->text(1);
    t.reporte_desde_grid = true;
    t.reporte_origen = false;
    t.reporte_modo = 0;
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    abrir_venta();
}

QStringList FrmCli::datos_agenda() const
{
    return {cmbTipo->currentText(), txtCodigo->text(), txtNombre->text(), txtRazon->text(), mskTel1->text(),
            mskTel2->text(),        txtEmail->text(),  txtDir->toPlainText()};
}

void FrmCli::ver_cotizaciones()
{
    try {
        cargar_cotizaciones(*hoja_cotizaciones_, cmbTipo->currentText(), txtCodigo->text(), txtRazon->text(),
                            cmbCotStatus->currentIndex() > 0 ? cmbCotStatus->currentText() : QString());
        fpCotizar->aplicar_estructura();
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void FrmCli::abrir_cotizacion(int fila)
{
    const Hoja& h = *hoja_cotizaciones_;
    if (h.filas() == 0 || fila < 1 || fila > h.filas() || h.texto(1, fila).trimmed() != QStringLiteral("Cotización"))
        return;
    traspaso().cliente_texto_agenda = texto_agenda_cliente(datos_agenda(), hoy(), hoy().addDays(1), h.texto(3, fila));
    abrir_formulario_registrado(QStringLiteral("FrmPptoMM"), QStringLiteral("Presupuesto"));
}

void FrmCli::cotizar_web()
{
    traspaso().cliente_texto_agenda = texto_agenda_cliente(datos_agenda(), hoy(), hoy().addDays(1), QStringLiteral("0"));
    abrir_formulario_registrado(QStringLiteral("FrmPptoMM"), QStringLiteral("Presupuesto"));
}

void FrmCli::ver_productos()
{
    Hoja& h = *hoja_ventas_;
    h.set_filas(0);
    const auto agregar = [&h](const std::vector<RenglonFacturar>& renglones) {
        for (const auto& r : renglones) {
            const int f = h.filas() + 1;
            h.set_filas(f);
            h.escribir_casilla(1, f, false);
            h.escribir_texto(2, f, r.codigo);
            h.escribir_texto(3, f, r.descripcion);
            h.escribir_numero(4, f, r.cantidad);
            h.escribir_numero(5, f, r.precio);
            h.escribir_numero(6, f, r.porc_iva);
            h.escribir_formula(7, f, QStringLiteral("=D%1*E%1*(1+F%1/100)").arg(f));
            h.escribir_texto(8, f, r.letra_iva);
            h.escribir_texto(9, f, a_texto(r.cod_uni));
            h.escribir_texto(10, f, a_texto(r.cod_aux));
            h.escribir_texto(11, f, a_texto(r.tipoart));
        }
    };
    try {
        const QString tipo = cmbTipo->currentText();
        const QString codigo = txtCodigo->text();
        if (!txtNumero->text().isEmpty()) {
            bool ok = false;
            const long numero = long(txtNumero->text().trimmed().toDouble(&ok));
            if (!ok)
                mostrar_advertencia(QStringLiteral("Debe especificar solo números"));
            else
                agregar(renglones_ultima_factura(tipo, codigo, numero));
        }
        if (chkultimo->isChecked())
            agregar(renglones_ultima_factura(tipo, codigo, 0));
        else if (chkmas->isChecked())
            agregar(renglones_mas_comprados(tipo, codigo, txtTope->text().trimmed().toInt()));
    } catch (const std::exception& e) {
        avisar_error(e);
    }
    fpVentas->aplicar_estructura();
}

bool FrmCli::seleccion() const
{
    const Hoja& h = *hoja_ventas_;
    for (int f = 1; f <= h.filas(); ++f)
        if (h.dato(1, f).toBool() || h.numero(1, f) == 1)
            return true;
    return false;
}

void FrmCli::facturar()
{
    if (!seleccion()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un producto para facturar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma generar el documento?")))
        return;
    Traspaso& t = traspaso();
    t.renglones_documento.assign(1, RenglonDocumento{});
    t.reporte_origen = true;
    t.reporte_desde_grid = true;
    t.documento_tipo_pago = cmbTipo->currentText();
    t.documento_cliente = txtCodigo->text();
    t.documento_dato4 = txtRazon->text();
    t.documento_serie = txtDir->toPlainText();
    const Hoja& h = *hoja_ventas_;
    for (int f = 1; f <= h.filas(); ++f) {
        if (!(h.dato(1, f).toBool() || h.numero(1, f) == 1))
            continue;
        RenglonDocumento r;
        r.articulo = h.texto(2, f);
        r.descripcion = h.texto(3, f);
        r.cantidad = h.numero(4, f);
        r.precio = h.numero(5, f);
        r.porc_iva = h.numero(6, f);
        r.tipo_iva = h.texto(8, f);
        r.cod_uni = h.texto(9, f);
        r.cod_aux = h.texto(10, f);
        t.renglones_documento.push_back(r);
    }
    t.reporte_modo = 0;
    t.documento_mov = QStringLiteral("FI");
    abrir_venta();
}

// ---- account, doctor, lookup, import, templates ------------------------------------------------

void FrmCli::buscar_cuenta() { buscar_cuenta_socio(txtCodCta, txtDescCta, cmbIVA); }

void FrmCli::salir_cuenta() { describir_cuenta_socio(txtCodCta, txtDescCta); }

void FrmCli::buscar_medico()
{
    const QString id = buscar_en_catalogo(23, txtMedId->text());
    if (id.isEmpty())
        return;
    txtMedId->setText(id);
    txtMedDes->setText(buscar_descripcion_por_id(id.toInt(), QStringLiteral("medico")));
}

void FrmCli::consultar_rif()
{
    QString error;
    const auto r = morvel::consultar_rif(servicio_rif_maestros(), cmbTipo->currentText(), txtCodigo->text(), true, error);
    if (!r) {
        if (!error.isEmpty())
            mostrar_advertencia(QStringLiteral("NO SE REALIZO LA OPERACIÓN"));
        return;
    }
    const QString tipo = cmbTipo->currentText();
    if (!r->existe) {
        mostrar_advertencia(r->nombre);
    } else {
        if ((tipo == QLatin1String("V") || tipo == QLatin1String("E")) && txtCodigo->isEnabled() && !r->codigo.isEmpty())
            txtCodigo->setText(r->codigo);
        if (txtRazon->text().trimmed().isEmpty()) {
            txtNombre->setText(seniat_nombre(r->nombre));
            txtRazon->setText(seniat_nombre(r->nombre));
            mskTel1->setFocus();
        } else if (preguntar(QStringLiteral("¿Desea sustituir la razón social actual?"))) {
            txtRazon->setText(seniat_nombre(r->nombre));
            mskTel1->setFocus();
        } else {
            mostrar_informacion(r->nombre);
        }
    }
    if (txtObser->text().trimmed().isEmpty() && r->agente_retencion)
        txtObser->setText(QStringLiteral("AGENTE DE RETENCIÓN DEL IVA"));
    if (!r->condicion.isEmpty())
        lblNota->setText(r->condicion);
}

void FrmCli::importar() { dialogo_importar_clientes(); }

void FrmCli::documentos_plantilla()
{
    Traspaso& t = traspaso();
    t.plantilla_tipo = 2;
    t.busqueda_valor2 = cmbTipo->currentText();
    t.busqueda_codigo = txtCodigo->text();
    abrir_formulario_registrado(QStringLiteral("FrmlstDoc"), QStringLiteral("Documentos"));
}

}  // namespace morvel
