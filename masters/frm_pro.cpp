#include "masters/frm_pro.h"

#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/terceros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/valores.h"
#include "masters/clientes.h"
#include "masters/clientes_correcciones.h"
#include "masters/clientes_documentos.h"
#include "masters/clientes_importacion.h"
#include "masters/clientes_rif.h"
#include "masters/frm_bus_asi.h"
#include "masters/frm_cli.h"
#include "masters/proveedores.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QLineEdit* caja(QWidget* padre, const QString& nombre, int largo = 0)
{
    auto* e = control<QLineEdit>(padre, nombre);
    if (largo > 0)
        e->setMaxLength(largo);
    return e;
}

}  // namespace

FrmPro::FrmPro(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmPro"));
    setProperty("Tag", QStringLiteral("Maestros"));
    setWindowTitle(QStringLiteral("Proveedores"));
    construir();
    indice_contacto = 0;
    menu_codigo_actual() = kMenuProveedores;
    SSTab1->setCurrentIndex(0);
    alternar(true);
    cerrar_recordsets_formulario();
    asignar_iconos_lista(Lista);
    cargar_clasificaciones_socio(cmbClas, 0);
    cargar_retenciones_por_tabla(cmbIVA, QStringLiteral("ret_iva"));
    cargar_retenciones_por_tabla(cmbISLR, QStringLiteral("ret_islr"));
    cmbIVA->setCurrentIndex(-1);
    cmbISLR->setCurrentIndex(-1);
    registrar_auditoria(QStringLiteral("Entró Proveedores"), this);
    asignar_imagenes_barra(Barra);
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdImportar, 15);
    limpiar_proveedor();
    listas_vacias();
    Frame1->setEnabled(false);
    const Traspaso& t = traspaso();
    if (!t.documento_proveedor.isEmpty() || (!t.busqueda_valor2.isEmpty() && !t.busqueda_codigo.isEmpty())) {
        txtCodigo->setText(t.busqueda_codigo);
        if (!t.busqueda_valor2.isEmpty() && cmbTipo->findText(t.busqueda_valor2) >= 0)
            cmbTipo->setCurrentIndex(cmbTipo->findText(t.busqueda_valor2));
        cargar_proveedor(cmbTipo->currentText(), txtCodigo->text(), t.documento_proveedor);
    }
}

void FrmPro::construir()
{
    auto* capa = new QVBoxLayout(this);
    Barra = control<QToolBar>(this, QStringLiteral("Barra"));
    for (const QString& k : {QStringLiteral("Incluir"), QStringLiteral("Guardar"), QStringLiteral("Buscar"),
                             QStringLiteral("Eliminar"), QStringLiteral("Cancelar"), QStringLiteral("Salir")}) {
        QAction* a = Barra->addAction(k);
        a->setObjectName(k);
        connect(a, &QAction::triggered, this, [this, k] { accion_barra(k); });
    }
    capa->addWidget(Barra);
    Frame1 = control<QWidget>(this, QStringLiteral("Frame1"));
    capa->addWidget(Frame1);
    auto* capa_marco = new QVBoxLayout(Frame1);
    capa_marco->setContentsMargins(0, 0, 0, 0);
    SSTab1 = control<QTabWidget>(Frame1, QStringLiteral("SSTab1"));
    capa_marco->addWidget(SSTab1);

    auto* basicos = new QWidget;
    auto* g = new QGridLayout(basicos);
    txtProv = caja(basicos, QStringLiteral("txtProv"), 10);
    txtProv->setReadOnly(true);
    cmbTipo = control<QComboBox>(basicos, QStringLiteral("cmbTipo"));
    cmbTipo->addItems({QString(), QStringLiteral("V"), QStringLiteral("J"), QStringLiteral("G"), QStringLiteral("E"),
                       QStringLiteral("C")});
    txtCodigo = caja(basicos, QStringLiteral("txtCodigo"), 10);
    txtNombre = caja(basicos, QStringLiteral("txtNombre"), 150);
    mskTel1 = caja(basicos, QStringLiteral("mskTel1"), 12);
    mskTel2 = caja(basicos, QStringLiteral("mskTel2"), 12);
    txtDir = control<QPlainTextEdit>(basicos, QStringLiteral("txtDir"));
    txtDir->setTabChangesFocus(true);
    txtDir->setMaximumHeight(60);
    txtEmail = caja(basicos, QStringLiteral("txtEmail"), 150);
    txtCodCta = caja(basicos, QStringLiteral("txtCodCta"), 50);
    txtDescCta = caja(basicos, QStringLiteral("txtDescCta"));
    txtDescCta->setEnabled(false);
    cmbIVA = control<QComboBox>(basicos, QStringLiteral("cmbIVA"));
    cmbISLR = control<QComboBox>(basicos, QStringLiteral("cmbISLR"));
    cmbClas = control<QComboBox>(basicos, QStringLiteral("cmbClas"));
    cmdClas = boton_nombre(basicos, QStringLiteral("cmdClas"), QStringLiteral("..."));
    txtCredito = caja(basicos, QStringLiteral("txtCredito"));
    txtCta = caja(basicos, QStringLiteral("txtCta"), 50);
    ChkPro = control<QCheckBox>(basicos, QStringLiteral("ChkPro"));
    ChkPro->setText(QStringLiteral("Prorratear Documentos"));
    chkCre = control<QCheckBox>(basicos, QStringLiteral("chkCre"));
    chkCre->setText(QStringLiteral("Crédito fiscal no deducible"));
    chkExtranjero = control<QCheckBox>(basicos, QStringLiteral("chkExtranjero"));
    chkExtranjero->setText(QStringLiteral("Extranjero"));
    chkTransporte = control<QCheckBox>(basicos, QStringLiteral("chkTransporte"));
    chkTransporte->setText(QStringLiteral("Transporte"));
    lblNota = control<QLabel>(basicos, QStringLiteral("lblNota"));
    lblNota->setWordWrap(true);
    cmdConsultar = boton_nombre(basicos, QStringLiteral("cmdConsultar"), QStringLiteral("Consultar"));
    cmdImportar = boton_nombre(basicos, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    int i = 0;
    for (const QString& t : {QStringLiteral("Rif/Cédula:"), QStringLiteral("Nombre:"), QStringLiteral("E-Mail:"),
                             QStringLiteral("Tlf. #1:"), QStringLiteral("Tlf. #2:")}) {
        auto* l = control<QLabel>(basicos, QStringLiteral("Label1_%1").arg(i++));
        l->setText(t);
        Label1.push_back(l);
    }
    int f = 0;
    g->addWidget(new QLabel(QStringLiteral("Código:"), basicos), f, 0);
    g->addWidget(txtProv, f, 1);
    g->addWidget(cmdImportar, f++, 2);
    auto* identidad = new QHBoxLayout;
    identidad->addWidget(cmbTipo);
    identidad->addWidget(txtCodigo, 1);
    identidad->addWidget(cmdConsultar);
    g->addWidget(Label1[0], f, 0);
    g->addLayout(identidad, f++, 1, 1, 2);
    g->addWidget(Label1[1], f, 0);
    g->addWidget(txtNombre, f++, 1, 1, 2);
    g->addWidget(Label1[3], f, 0);
    g->addWidget(mskTel1, f++, 1);
    g->addWidget(Label1[4], f, 0);
    g->addWidget(mskTel2, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Dirección:"), basicos), f, 0);
    g->addWidget(txtDir, f++, 1, 1, 2);
    g->addWidget(Label1[2], f, 0);
    g->addWidget(txtEmail, f++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Cta. Contable"), basicos), f, 0);
    g->addWidget(txtCodCta, f, 1);
    g->addWidget(txtDescCta, f++, 2);
    g->addWidget(new QLabel(QStringLiteral("Ret IVA:"), basicos), f, 0);
    g->addWidget(cmbIVA, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Ret ISLR:"), basicos), f, 0);
    g->addWidget(cmbISLR, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Clasificación:"), basicos), f, 0);
    g->addWidget(cmbClas, f, 1);
    g->addWidget(cmdClas, f++, 2);
    g->addWidget(new QLabel(QStringLiteral("Días Crédito:"), basicos), f, 0);
    g->addWidget(txtCredito, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Cta. Bancaria"), basicos), f, 0);
    g->addWidget(txtCta, f++, 1);
    auto* marcas = new QHBoxLayout;
    for (auto* c : {ChkPro, chkCre, chkExtranjero, chkTransporte})
        marcas->addWidget(c);
    g->addLayout(marcas, f++, 0, 1, 3);
    g->addWidget(lblNota, f++, 0, 1, 3);
    SSTab1->addTab(basicos, QStringLiteral("Básicos"));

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

    auto* cont = new QWidget;
    auto* gc = new QGridLayout(cont);
    txtNombreC = caja(cont, QStringLiteral("txtNombreC"), 255);
    txtCargo = caja(cont, QStringLiteral("txtCargo"), 50);
    txtCtel1 = caja(cont, QStringLiteral("txtCtel1"), 50);
    txtCtel2 = caja(cont, QStringLiteral("txtCtel2"), 50);
    txtCcorreo = caja(cont, QStringLiteral("txtCcorreo"), 255);
    cmdAdic = boton_nombre(cont, QStringLiteral("cmdAdic"), QStringLiteral("+"));
    int fc = 0;
    for (auto [texto, e] : {std::pair{QStringLiteral("Nombre"), txtNombreC}, {QStringLiteral("Cargo"), txtCargo},
                            {QStringLiteral("Teléfono1"), txtCtel1}, {QStringLiteral("Teléfono2"), txtCtel2},
                            {QStringLiteral("Correo"), txtCcorreo}}) {
        gc->addWidget(new QLabel(texto, cont), 0, fc);
        gc->addWidget(e, 1, fc++);
    }
    gc->addWidget(cmdAdic, 1, fc);
    ListAutorizados = control<QTreeWidget>(cont, QStringLiteral("ListAutorizados"));
    ListAutorizados->setRootIsDecorated(false);
    ListAutorizados->setHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Cargo"), QStringLiteral("Teléfono1"),
                                      QStringLiteral("Teléfono2"), QStringLiteral("Correo"), QStringLiteral("ID")});
    ListAutorizados->setColumnHidden(5, true);
    gc->addWidget(ListAutorizados, 2, 0, 1, fc + 1);
    SSTab1->addTab(cont, QStringLiteral("Contactos"));

    lista_dig = control<QTreeWidget>(nullptr, QStringLiteral("lista_dig"));
    lista_dig->setRootIsDecorated(false);
    lista_dig->setHeaderLabels(
        {QStringLiteral("Tipo"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Enlace del Documento")});
    SSTab1->addTab(lista_dig, QStringLiteral("Documentos Digitales"));

    Datalog = control<QTableWidget>(nullptr, QStringLiteral("Datalog"));
    Datalog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSTab1->addTab(Datalog, QStringLiteral("Log"));

    for (QWidget* w : std::initializer_list<QWidget*>{txtProv, cmbTipo, txtCodigo, txtNombre, mskTel1, mskTel2, txtEmail,
                                                      txtDir, txtNombreC, txtCtel1})
        marcar_obligatorio(w);

    for (QObject* o : std::initializer_list<QObject*>{txtCodCta, ListAutorizados})
        o->installEventFilter(this);
    for (QLabel* l : Label1)
        l->installEventFilter(this);
    al_salir(txtCodigo, [this] { salir_numero(); });
    al_salir(txtCodCta, [this] { salir_cuenta(); });
    connect(cmdAdic, &QPushButton::clicked, this, &FrmPro::agregar_contacto);
    connect(ListAutorizados, &QTreeWidget::itemDoubleClicked, this, [this] { editar_contacto(); });
    connect(cmdClas, &QPushButton::clicked, this, &FrmPro::editar_clasificaciones);
    connect(cmdVer, &QPushButton::clicked, this, &FrmPro::ver_documentos);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { abrir_documento(); });
    connect(lista_dig, &QTreeWidget::itemDoubleClicked, this, [this] { abrir_digital(); });
    connect(cmdConsultar, &QPushButton::clicked, this, &FrmPro::consultar_rif);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmPro::importar);
}

QAction* FrmPro::boton(const QString& clave) const { return Barra->findChild<QAction*>(clave); }

void FrmPro::alternar(bool incluir) { alternar_botones_toolbar(Barra, incluir); }

void FrmPro::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool FrmPro::eventFilter(QObject* o, QEvent* e)
{
    const auto tipo = e->type();
    if (tipo == QEvent::MouseButtonRelease) {
        if (std::find(Label1.begin(), Label1.end(), o) != Label1.end())
            corregir_identidad();
    } else if (tipo == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == ListAutorizados && k == Qt::Key_Delete) {
            eliminar_contacto_lista();
            return true;
        }
        if (o == txtCodCta && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4)) {
            buscar_cuenta();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmPro::limpiar_proveedor()
{
    for (QLineEdit* e : {txtProv, txtCodigo, txtNombre, mskTel1, mskTel2, txtEmail, txtCodCta, txtDescCta, txtCta})
        e->clear();
    txtDir->clear();
    cmbClas->setCurrentIndex(cmbClas->count() > 0 ? 0 : -1);
    txtCredito->setText(QStringLiteral("1"));
    for (QCheckBox* c : {ChkPro, chkCre, chkExtranjero, chkTransporte})
        c->setChecked(false);
    lblNota->clear();
    alternar(true);
}

void FrmPro::listas_vacias()
{
    cargar_contactos_lista(kNuevo, QString(), QString(), ListAutorizados);
    indice_contacto = 0;
    lista_dig->clear();
}

void FrmPro::cargar_proveedor(const QString& tipo, const QString& codigo, const QString& codprov)
{
    Lista->clear();
    try {
        const auto fila = leer_proveedor(tipo, codigo, codprov);
        if (fila) {
            const QVariantMap& m = *fila;
            const auto v = [&m](const char* c) { return m.value(QLatin1String(c)); };
            Frame1->setEnabled(true);
            limpiar_proveedor();
            alternar(false);
            const auto lleno = [&](const char* c) { return !v(c).isNull() && !a_texto(v(c)).isEmpty(); };
            if (lleno("codprov"))
                txtProv->setText(a_texto(v("codprov")));
            if (lleno("tipo")) {
                const int i = cmbTipo->findText(a_texto(v("tipo")));
                if (i < 0)
                    throw ErrorBD(kValorNoValido);
                cmbTipo->setCurrentIndex(i);
            }
            const std::pair<const char*, QLineEdit*> textos[] = {{"codigo", txtCodigo}, {"nombre", txtNombre},
                                                                {"tel1", mskTel1},     {"tel2", mskTel2},
                                                                {"email", txtEmail}};
            for (const auto& [c, e] : textos)
                if (lleno(c))
                    e->setText(a_texto(v(c)));
            if (lleno("direccion"))
                txtDir->setPlainText(a_texto(v("direccion")));
            cmbIVA->setCurrentIndex(v("id_iva").isNull() ? -1 : cmbIVA->findData(a_entero(v("id_iva"))));
            cmbISLR->setCurrentIndex(v("id_islr").isNull() ? -1 : cmbISLR->findData(a_entero(v("id_islr"))));
            cmbClas->setCurrentIndex(0);
            if (!v("cla_id").isNull())
                asignar_texto_combo(cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_id = ?"),
                                    {a_entero(v("cla_id"))});
            // A flag holds the true value or 0: any other value is no value a check box takes.
            const auto bandera = [&](QCheckBox* c, const char* columna) {
                const int valor = a_entero(v(columna)) * sesion().dialecto_verdadero;
                if (valor != 0 && valor != 1)
                    throw ErrorBD(kValorNoValido);
                c->setChecked(valor == 1);
            };
            bandera(ChkPro, "dpro");
            bandera(chkCre, "ncre");
            bandera(chkExtranjero, "extranjero");
            bandera(chkTransporte, "transporte");
            txtCredito->setText(a_texto(v("credito")));
            lblNota->setText(a_texto(v("notas")));
            if (!v("cc_cxp").isNull()) {
                txtCodCta->setText(a_texto(v("cc_cxp")));
                txtDescCta->setText(txtCodCta->text().trimmed().isEmpty()
                                        ? QString()
                                        : buscar_descripcion_cuenta_contable(txtCodCta->text()));
            }
            txtCta->setText(a_texto(v("cta_ban")));
        }
        cargar_log_proveedor(tipo, codigo, codprov);
    } catch (const std::exception& e) {
        avisar_error(e);
        return;
    }
    const QString codigo_mostrado = txtProv->text().trimmed().isEmpty() ? kNuevo : txtProv->text();
    cargar_contactos_lista(codigo_mostrado, QString(), QString(), ListAutorizados);
    indice_contacto = 0;
    cargar_documentos_digitales_proveedor(codigo_mostrado, lista_dig);
}

void FrmPro::cargar_log_proveedor(const QString& tipo, const QString& codigo, const QString& codprov)
{
    llenar_log_socio(Datalog, QStringLiteral("log_proveedor"), QStringLiteral("codprov"), tipo, codigo, codprov, true);
}

void FrmPro::leer_formulario(DatosProveedor& d) const
{
    d.codprov = txtProv->text();
    d.tipo = cmbTipo->currentText();
    d.codigo = txtCodigo->text();
    d.nombre = txtNombre->text();
    d.tel1 = mskTel1->text();
    d.tel2 = mskTel2->text();
    d.direccion = txtDir->toPlainText();
    d.email = txtEmail->text();
    d.cc_cxp = txtCodCta->text();
    d.cta_ban = txtCta->text();
    d.notas = lblNota->text();
    const QVariant nulo(QMetaType(QMetaType::Int));
    d.id_iva = cmbIVA->currentIndex() > 0 ? cmbIVA->currentData() : nulo;
    d.id_islr = cmbISLR->currentIndex() > 0 ? cmbISLR->currentData() : nulo;
    d.cla_id = cmbClas->currentIndex() > 0 ? QVariant(valor_oculto_combo(cmbClas->currentText()).toInt()) : nulo;
    d.credito = txtCredito->text();
    d.dpro = ChkPro->isChecked();
    d.ncre = chkCre->isChecked();
    d.extranjero = chkExtranjero->isChecked();
    d.transporte = chkTransporte->isChecked();
}

bool FrmPro::validar() const
{
    DatosProveedor d;
    leer_formulario(d);
    return validar_proveedor(d);
}

void FrmPro::guardar_proveedor()
{
    DatosProveedor d;
    leer_formulario(d);
    if (!morvel::guardar_proveedor(d, ListAutorizados, windowTitle(), this))
        return;  // the code box keeps what it showed: "(Nuevo)" stays for a new supplier
    limpiar_proveedor();
    listas_vacias();
    alternar(true);
    if (!contexto_menu().refrescar_al_volver)
        accept();
}

void FrmPro::accion_barra(const QString& clave)
{
    try {
        if (clave == QLatin1String("Incluir")) {
            if (!permiso_maestro(kMenuProveedores, 1))
                return;
            Frame1->setEnabled(true);
            limpiar_proveedor();
            alternar(false);
            txtProv->setText(kNuevo);
            listas_vacias();
        } else if (clave == QLatin1String("Guardar")) {
            guardar_proveedor();
        } else if (clave == QLatin1String("Buscar")) {
            const QString codprov = buscar_en_catalogo(3, traspaso().busqueda_texto);
            if (codprov.isEmpty())
                return;
            cargar_proveedor(QString(), QString(), codprov);
        } else if (clave == QLatin1String("Eliminar")) {
            if (!permiso_maestro(kMenuProveedores, 3) ||
                ui().pregunta_aceptar(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el siguiente registro?")) !=
                    Respuesta::Si)
                return;
            if (txtCodigo->text().isEmpty()) {
                mostrar_advertencia(QStringLiteral("No hay Información que eliminar"));
                return;
            }
            if (eliminar_proveedor(txtProv->text(), cmbTipo->currentText(), txtCodigo->text(), txtNombre->text(), windowTitle(),
                                   this))
                accion_barra(QStringLiteral("Cancelar"));
        } else if (clave == QLatin1String("Cancelar")) {
            limpiar_proveedor();
            listas_vacias();
            alternar(true);
            Frame1->setEnabled(false);
        } else if (clave == QLatin1String("Salir")) {
            close();
        }
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void FrmPro::inicializar_texto_contactos()
{
    for (QLineEdit* e : {txtNombreC, txtCargo, txtCtel1, txtCtel2, txtCcorreo})
        e->clear();
    txtNombreC->setFocus();
}

void FrmPro::salir_numero() { cargar_proveedor(cmbTipo->currentText(), txtCodigo->text(), QString()); }

void FrmPro::corregir_identidad()
{
    // With no number the statements would rewrite every supplier without one (the foreign ones).
    if (txtCodigo->text().isEmpty())
        return;
    const QString tipo = cmbTipo->currentText();
    const QString codigo = txtCodigo->text();
    const auto entrada = ui().entrada(QStringLiteral("Actualización Datos"), QStringLiteral("Especifique el nuevo Rif/Cédula"),
                                      tipo + QLatin1Char(' ') + codigo);
    if (!entrada || entrada->trimmed().isEmpty())
        return;
    if (!cambiar_identidad_proveedor(tipo, codigo, *entrada))
        return;
    // The form is emptied: the supplier is searched again under its new identity.
    Frame1->setEnabled(true);
    limpiar_proveedor();
    alternar(false);
}

void FrmPro::agregar_contacto()
{
    agregar_contacto_lista(indice_contacto, txtNombreC->text(), txtCargo->text(), txtCtel1->text(), txtCtel2->text(),
                           txtCcorreo->text(), ListAutorizados, [this] { inicializar_texto_contactos(); });
}

void FrmPro::editar_contacto()
{
    indice_contacto = editar_fila_contacto(ListAutorizados, {txtNombreC, txtCargo, txtCtel1, txtCtel2, txtCcorreo});
}

void FrmPro::eliminar_contacto_lista() { quitar_contacto(ListAutorizados, indice_contacto); }

void FrmPro::editar_clasificaciones() { editar_clasificaciones_socio(cmbClas, 0); }

void FrmPro::buscar_cuenta() { buscar_cuenta_socio(txtCodCta, txtDescCta, cmbIVA); }

void FrmPro::salir_cuenta() { describir_cuenta_socio(txtCodCta, txtDescCta); }

void FrmPro::ver_documentos()
{
    try {
        llenar_lista_documentos(Lista, documentos_proveedor(txtProv->text()));
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void FrmPro::abrir_documento()
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item || item->text(0).isEmpty())
        return;
    Traspaso& t = traspaso();
    t.renglones_documento.assign(1, RenglonDocumento{});
    t.documento_tipo = item->text(0);
    t.documento_numero = item->text(1);
    t.documento_proveedor = txtProv->text();
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    abrir_formulario_registrado(QStringLiteral("FrmCompras"), QStringLiteral("Compras"));
}

void FrmPro::abrir_digital()
{
    if (QTreeWidgetItem* item = lista_dig->currentItem())
        lanzador().abrir_documento(item->text(3));
}

void FrmPro::consultar_rif()
{
    QString error;
    const auto r = morvel::consultar_rif(servicio_rif_maestros(), cmbTipo->currentText(), txtCodigo->text(), false, error);
    if (!r) {
        if (!error.isEmpty())
            mostrar_advertencia(QString(), error);
        return;
    }
    const QString tipo = cmbTipo->currentText();
    if (!r->existe) {
        mostrar_advertencia(r->nombre);
    } else {
        if ((tipo == QLatin1String("V") || tipo == QLatin1String("E")) && !r->codigo.isEmpty())
            txtCodigo->setText(r->codigo);
        if (txtNombre->text().trimmed().isEmpty() || preguntar(QStringLiteral("¿Desea sustituir la razón social actual?"))) {
            txtNombre->setText(quitar_nombre_repetido(r->nombre));
            mskTel1->setFocus();
        } else {
            mostrar_informacion(r->nombre);
        }
    }
    if (r->condicion.isEmpty())
        mostrar_advertencia(QString(), kRespuestaRifIncompleta);  // the answer has no condition text
    else
        lblNota->setText(r->condicion);
}

void FrmPro::importar() { dialogo_importar_proveedores(); }

}  // namespace morvel
