#include "app/frm_vend.h"

#include "app/frm_campus.h"
#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/sedes.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "masters/frm_bus_asi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QLineEdit* caja(QWidget* p, const char* n) {
    auto* t = new QLineEdit(p);
    t->setObjectName(QString::fromLatin1(n));
    return t;
}
QComboBox* combo(QWidget* p, const char* n) {
    auto* c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(n));
    return c;
}
QCheckBox* casilla(QWidget* p, const char* n, const QString& t) {
    auto* c = new QCheckBox(t, p);
    c->setObjectName(QString::fromLatin1(n));
    return c;
}
QPushButton* boton(QWidget* p, const char* n, const QString& t) {
    auto* b = new QPushButton(t, p);
    b->setObjectName(QString::fromLatin1(n));
    b->setAutoDefault(false);
    return b;
}
QTreeWidget* lista(QWidget* p, const char* n, const QStringList& columnas) {
    auto* l = new QTreeWidget(p);
    l->setObjectName(QString::fromLatin1(n));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(columnas);
    return l;
}
void error(const std::exception& e) {
    const auto* bd = dynamic_cast<const ErrorBD*>(&e);
    mostrar_advertencia(QString(), bd ? bd->mensaje() : QString::fromUtf8(e.what()));
}
void marcar_todos(QTreeWidget* l, bool marcar) {
    for (int i = 0; i < l->topLevelItemCount(); ++i) l->topLevelItem(i)->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked);
}
QStringList marcados(QTreeWidget* l, int columna) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->checkState(0) == Qt::Checked) r << l->topLevelItem(i)->text(columna);
    return r;
}
QTreeWidgetItem* fila_marcable(const QStringList& textos) {
    auto* i = new QTreeWidgetItem(textos);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(0, Qt::Unchecked);
    return i;
}
bool separar(const QString& clave, QString& tipo, QString& codigo) { return separar_clave_derechos(clave, tipo, codigo); }

}  // namespace

FrmVend::FrmVend(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmVend"));
    setWindowTitle(QStringLiteral("Usuario"));
    setProperty("Tag", QStringLiteral("Configuración"));
    Barra = new QToolBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    for (const char* k : {"Incluir", "Guardar", "Buscar", "Eliminar", "imprimir", "Cancelar", "Salir"}) {
        QAction* a = Barra->addAction(QString::fromLatin1(k));
        a->setObjectName(QString::fromLatin1(k));
        connect(a, &QAction::triggered, this, [this, k] { pulsar(QString::fromLatin1(k)); });
    }
    txtDescrip = caja(this, "txtDescrip");
    txtDescrip->installEventFilter(this);
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("+"));
    ListaC = lista(this, "ListaC", {QStringLiteral("Nombre"), QStringLiteral("tipo"), QStringLiteral("codigo")});
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // "Básicos"
    auto* basicos = new QWidget;
    auto* fb = new QFormLayout(basicos);
    cmbtipo = combo(basicos, "cmbtipo");
    cmbtipo->addItems({QStringLiteral("V"), QStringLiteral("J"), QStringLiteral("G"), QStringLiteral("E")});
    txtcodigo = caja(basicos, "txtcodigo");
    // leaving the code box loads the user (or keeps a new number typed there)
    al_salir(txtcodigo, [this] { cargar_datos(); });
    auto* identidad = new QHBoxLayout;
    identidad->addWidget(cmbtipo);
    identidad->addWidget(txtcodigo);
    fb->addRow(QStringLiteral("Rif/Cédula:"), identidad);
    txtNombre = caja(basicos, "txtNombre");
    fb->addRow(QStringLiteral("Nombre:"), txtNombre);
    cmbSexo = combo(basicos, "cmbSexo");
    cmbSexo->addItems({QStringLiteral("Masculino"), QStringLiteral("Femenino")});
    fb->addRow(QStringLiteral("Sexo:"), cmbSexo);
    cmbciv = combo(basicos, "cmbciv");
    cmbciv->addItems({QStringLiteral("Casado"), QStringLiteral("Soltero")});
    fb->addRow(QStringLiteral("Estado Civil:"), cmbciv);
    msktel1 = caja(basicos, "msktel1");
    fb->addRow(QStringLiteral("Teléfono:"), msktel1);
    txtDir = caja(basicos, "txtDir");
    fb->addRow(QStringLiteral("Dirección:"), txtDir);
    txtLogin = caja(basicos, "txtLogin");
    fb->addRow(QStringLiteral("Login:"), txtLogin);
    txtPass = caja(basicos, "txtPass");
    txtPass->setEchoMode(QLineEdit::Password);
    fb->addRow(QStringLiteral("Password:"), txtPass);
    txtClave = caja(basicos, "txtClave");
    txtClave->setEchoMode(QLineEdit::Password);
    fb->addRow(QStringLiteral("Clave Cttos:"), txtClave);
    txtcorreo = caja(basicos, "txtcorreo");
    fb->addRow(QStringLiteral("Email:"), txtcorreo);
    chkActivo = casilla(basicos, "chkActivo", QStringLiteral("Activo"));
    chkCajero = casilla(basicos, "chkCajero", QStringLiteral("Cajero"));
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkActivo);
    marcas->addWidget(chkCajero);
    fb->addRow(marcas);
    cmbDpto = combo(basicos, "cmbDpto");
    fb->addRow(QStringLiteral("Departamento:"), cmbDpto);
    cmbAlmacen = combo(basicos, "cmbAlmacen");
    fb->addRow(QStringLiteral("Almacén"), cmbAlmacen);
    cmbSucursal = combo(basicos, "cmbSucursal");
    cmdSucursal = boton(basicos, "cmdSucursal", QStringLiteral("..."));
    auto* suc = new QHBoxLayout;
    suc->addWidget(cmbSucursal, 1);
    suc->addWidget(cmdSucursal);
    fb->addRow(QStringLiteral("Sucrsal:"), suc);
    // The fields "Guardar" requires are shown in blue.
    for (QWidget* w : std::initializer_list<QWidget*>{txtcodigo, txtNombre, cmbSexo, txtDir, cmbtipo, cmbciv, msktel1})
        w->setStyleSheet(QStringLiteral("color: blue"));
    SSTab1->addTab(basicos, QStringLiteral("Básicos"));

    // "Configuración"
    auto* config = new QWidget;
    auto* vc = new QVBoxLayout(config);
    auto* permisos = new QGroupBox(QStringLiteral("Permisos"), config);
    auto* gp = new QGridLayout(permisos);
    chkPrecio = casilla(permisos, "chkPrecio", QStringLiteral("Modifica precios en ventas"));
    chkPedido = casilla(permisos, "chkPedido", QStringLiteral("Pedido almacén"));
    chkLeer = casilla(permisos, "chkLeer", QStringLiteral("Solo Lectura"));
    chkIncluir = casilla(permisos, "chkIncluir", QStringLiteral("Incluir"));
    chkModificar = casilla(permisos, "chkModificar", QStringLiteral("Modificar"));
    chkEliminar = casilla(permisos, "chkEliminar", QStringLiteral("Eliminar"));
    chkmInv = casilla(permisos, "chkmInv", QStringLiteral("Modifica inventarios"));
    chkInv = casilla(permisos, "chkInv", QStringLiteral("Alertar sobre los inventarios"));
    chkPagos = casilla(permisos, "chkPagos", QStringLiteral("Realiza pagos de nómina"));
    chkCV = casilla(permisos, "chkCV", QStringLiteral("Modificación avanzada en compras y ventas"));
    int n = 0;
    for (QCheckBox* k : {chkPrecio, chkPedido, chkLeer, chkIncluir, chkModificar, chkEliminar, chkmInv, chkInv, chkPagos, chkCV}) {
        gp->addWidget(k, n / 2, n % 2);
        ++n;
    }
    vc->addWidget(permisos);
    Lista = lista(config, "Lista", {QStringLiteral("Documento"), QStringLiteral("Descripción")});
    vc->addWidget(Lista);
    SSTab1->addTab(config, QStringLiteral("Configuración"));

    // "Menú"
    auto* menu = new QWidget;
    auto* gm = new QGridLayout(menu);
    ListaCd = lista(menu, "ListaCd", {QStringLiteral("Descripción"), QStringLiteral("codigo")});
    ListaCa = lista(menu, "ListaCa", {QStringLiteral("Descripción"), QStringLiteral("codigo")});
    chktcd = casilla(menu, "chktcd", QStringLiteral("Todos"));
    chktca = casilla(menu, "chktca", QStringLiteral("Todos"));
    cmdAgr = boton(menu, "cmdAgr", QStringLiteral(">"));
    cmdEli = boton(menu, "cmdEli", QStringLiteral("<"));
    gm->addWidget(new QLabel(QStringLiteral("Módulos del Sistema"), menu), 0, 0);
    gm->addWidget(new QLabel(QStringLiteral("Módulos Asignados"), menu), 0, 2);
    gm->addWidget(chktcd, 1, 0);
    gm->addWidget(chktca, 1, 2);
    gm->addWidget(ListaCd, 2, 0, 2, 1);
    gm->addWidget(cmdAgr, 2, 1, Qt::AlignBottom);
    gm->addWidget(cmdEli, 3, 1, Qt::AlignTop);
    gm->addWidget(ListaCa, 2, 2, 2, 1);
    // the two lists take the tab's height; the titles and check boxes keep theirs
    gm->setRowStretch(2, 1);
    gm->setRowStretch(3, 1);
    gm->setColumnStretch(0, 1);
    gm->setColumnStretch(2, 1);
    SSTab1->addTab(menu, QStringLiteral("Menú"));

    // "Ventas"
    auto* ventas = new QWidget;
    auto* fv = new QFormLayout(ventas);
    cmbTipoU = combo(ventas, "cmbTipoU");
    cmbTipoU->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Administrador"), QStringLiteral("Vendedor"),
                        QStringLiteral("Caja"), QStringLiteral("Cobranza"), QStringLiteral("Almacenista"),
                        QStringLiteral("Supervisor")});
    fv->addRow(QStringLiteral("Tipo de Usuario:"), cmbTipoU);
    chkAVta = casilla(ventas, "chkAVta", QStringLiteral("Bloquear avanzado ventas"));
    fv->addRow(chkAVta);
    SSTab1->addTab(ventas, QStringLiteral("Ventas"));

    // "Exportar "
    auto* exportar_w = new QWidget;
    auto* ve = new QVBoxLayout(exportar_w);
    chktodos = casilla(exportar_w, "chktodos", QStringLiteral("Todos"));
    ListaExpor = lista(exportar_w, "ListaExpor", {QStringLiteral("Empresa")});
    cmdExportar = boton(exportar_w, "cmdExportar", QStringLiteral("Exportar"));
    cmdExportar->setToolTip(QStringLiteral("Exporta el usuario con la misa configuración a las empresas seleccionadas"));
    ve->addWidget(chktodos);
    ve->addWidget(ListaExpor);
    ve->addWidget(cmdExportar);
    SSTab1->addTab(exportar_w, QStringLiteral("Exportar "));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Barra);
    auto* cuerpo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    auto* busca = new QHBoxLayout;
    busca->addWidget(txtDescrip);
    busca->addWidget(cmdAdd);
    izquierda->addLayout(busca);
    izquierda->addWidget(ListaC);
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addWidget(SSTab1, 2);
    capa->addLayout(cuerpo);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmVend::buscar_lista);
    connect(ListaC, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        if (!i) return;
        cmbtipo->setCurrentIndex(std::max(0, cmbtipo->findText(i->text(1))));
        txtcodigo->setText(i->text(2));
        cargar_datos();
        txtNombre->setFocus();
    });
    connect(cmdSucursal, &QPushButton::clicked, this, &FrmVend::elegir_sucursal);
    connect(cmdAgr, &QPushButton::clicked, this, &FrmVend::conceder);
    connect(cmdEli, &QPushButton::clicked, this, &FrmVend::revocar);
    connect(chktcd, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaCd, b); });
    connect(chktca, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaCa, b); });
    connect(chktodos, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaExpor, b); });
    connect(ListaCa, &QTreeWidget::itemDoubleClicked, this, &FrmVend::abrir_menu_modulo);
    connect(cmdExportar, &QPushButton::clicked, this, &FrmVend::exportar);

    // Load.
    aplicar_estilo_formulario(this);
    cmbTipoU->setCurrentIndex(0);
    cargar_sucursales();
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto"));
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    asignar_imagenes_barra(Barra);
    asignar_iconos_lista(ListaC);
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    alternar_botones_toolbar(Barra, true);
    SSTab1->setCurrentIndex(0);
    limpiar_datos();
}

void FrmVend::cargar_sucursales() {
    try {
        morvel::cargar_sucursales(cmbSucursal);
    } catch (const std::exception&) {
        cmbSucursal->setCurrentIndex(0);
    }
}

QAction* FrmVend::accion_barra(const QString& clave) const { return Barra->findChild<QAction*>(clave); }

void FrmVend::pulsar(const QString& clave) {
    try {
        if (clave == QLatin1String("Incluir")) {
            limpiar_datos();
            alternar_botones_toolbar(Barra, false);
        } else if (clave == QLatin1String("Guardar")) {
            if (!validar()) {
                mostrar_advertencia(QStringLiteral("los campos en Azules son obligatorios "));
                return;
            }
            guardar_datos();
        } else if (clave == QLatin1String("Buscar")) {
            traspaso().busqueda_valor2.clear();
            const QString codigo = buscar_en_catalogo(14, QString());
            if (!traspaso().busqueda_valor2.isEmpty())
                cmbtipo->setCurrentIndex(std::max(0, cmbtipo->findText(traspaso().busqueda_valor2)));
            txtcodigo->setText(codigo);
            cargar_datos();
            txtNombre->setFocus();
        } else if (clave == QLatin1String("Eliminar")) {
            eliminar();
        } else if (clave == QLatin1String("Cancelar")) {
            limpiar_datos();
        } else if (clave == QLatin1String("Salir")) {
            reject();
        }
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmVend::buscar_lista() {
    ListaC->clear();
    try {
        Recordset rs;
        QVariantList v;
        const QString donde =
            condicion_like({QStringLiteral("codigo"), QStringLiteral("nombre")}, patron_contiene(txtDescrip->text()), v);
        rs.abrir(conexion(), QStringLiteral("SELECT nombre, tipo, codigo FROM vendedores WHERE ") + donde, v);
        for (; !rs.eof(); rs.siguiente())
            ListaC->addTopLevelItem(new QTreeWidgetItem(QStringList{rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("tipo")),
                                                                    rs.texto(QStringLiteral("codigo"))}));
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmVend::cargar_datos() {
    alternar_botones_toolbar(Barra, false);
    try {
        if (const auto u = cargar_usuario(conexion(), txtcodigo->text())) {
            cmbtipo->setCurrentIndex(std::max(0, cmbtipo->findText(u->tipo)));
            txtNombre->setText(u->nombre);
            cmbSexo->setCurrentIndex(cmbSexo->findText(u->sexo));
            cmbciv->setCurrentIndex(cmbciv->findText(u->edocivil));
            msktel1->setText(u->tel1);
            txtDir->setText(u->direccion);
            txtLogin->setText(u->id_login);
            txtcorreo->setText(u->email);
            txtPass->clear();
            txtClave->clear();
            chkActivo->setChecked(u->activo);
            chkCajero->setChecked(u->cajero);
            chkInv->setChecked(u->alerta_inv);
            chkmInv->setChecked(u->inventario);
            chkLeer->setChecked(u->lectura);
            chkIncluir->setChecked(u->incluir);
            chkModificar->setChecked(u->modificar);
            chkEliminar->setChecked(u->eliminar);
            chkPagos->setChecked(u->pagos);
            chkPedido->setChecked(u->pedido);
            chkCV->setChecked(u->mod_cv);
            chkAVta->setChecked(u->avanzado);
            chkPrecio->setChecked(u->pre_vta);
            cmbDpto->setCurrentIndex(0);
            for (int i = 1; i < cmbDpto->count(); ++i)
                if (valor_oculto_combo(cmbDpto->itemText(i)).toInt() == u->dpto) cmbDpto->setCurrentIndex(i);
            // The user's own warehouse, never the one of the user shown before. A warehouse the
            // list leaves out (another branch's) is added, so that saving keeps it.
            int almacen = u->id_alm > 0 ? cmbAlmacen->findData(u->id_alm) : 0;
            if (almacen < 0) {
                const QString nombre = buscar_descripcion_almacen(u->id_alm);
                if (!nombre.isEmpty()) {
                    cmbAlmacen->addItem(nombre, u->id_alm);
                    almacen = cmbAlmacen->count() - 1;
                }
            }
            cmbAlmacen->setCurrentIndex(std::max(0, almacen));
            cmbTipoU->setCurrentIndex(u->tipou >= 0 && u->tipou < cmbTipoU->count() ? u->tipou : 0);
            cmbSucursal->setCurrentIndex(std::max(0, cmbSucursal->findData(u->campus)));
        }
        modulo_disponibles();
        cargar_documentos_usuario();
        cargar_empresas_exportar();
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmVend::limpiar_datos() {
    alternar_botones_toolbar(Barra, true);
    for (QLineEdit* t : {txtcodigo, txtNombre, msktel1, txtDir, txtLogin, txtPass, txtClave, txtcorreo}) t->clear();
    cmbSexo->setCurrentIndex(-1);
    cmbciv->setCurrentIndex(-1);
    txtcodigo->setFocus();
    for (QCheckBox* k : {chkActivo, chkCajero, chkInv, chkmInv, chkLeer, chkIncluir, chkModificar, chkEliminar, chkPedido,
                         chkPagos, chkCV, chkPrecio, chkAVta})
        k->setChecked(false);
    for (QComboBox* c : {cmbAlmacen, cmbDpto, cmbTipoU, cmbSucursal})
        if (c->count() > 0) c->setCurrentIndex(0);
    ListaExpor->clear();
}

bool FrmVend::validar() const {
    for (const QString& t : {txtcodigo->text(), txtNombre->text(), cmbSexo->currentText(), txtDir->text(), cmbtipo->currentText(),
                             cmbciv->currentText(), msktel1->text()})
        if (t.isEmpty()) return false;
    return true;
}

DatosUsuario FrmVend::datos() const {
    DatosUsuario u;
    u.tipo = cmbtipo->currentText();
    u.codigo = txtcodigo->text();
    u.nombre = txtNombre->text();
    u.sexo = cmbSexo->currentText();
    u.edocivil = cmbciv->currentText();
    u.tel1 = msktel1->text();
    u.direccion = txtDir->text();
    u.id_login = txtLogin->text();
    u.email = txtcorreo->text();
    u.clave = txtPass->text();
    u.clave_supervisor = txtClave->text();
    u.activo = chkActivo->isChecked();
    u.cajero = chkCajero->isChecked();
    u.alerta_inv = chkInv->isChecked();
    u.inventario = chkmInv->isChecked();
    u.lectura = chkLeer->isChecked();
    u.incluir = chkIncluir->isChecked();
    u.modificar = chkModificar->isChecked();
    u.eliminar = chkEliminar->isChecked();
    u.pagos = chkPagos->isChecked();
    u.pedido = chkPedido->isChecked();
    u.mod_cv = chkCV->isChecked();
    u.avanzado = chkAVta->isChecked();
    u.pre_vta = chkPrecio->isChecked();
    u.id_alm = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    u.dpto = cmbDpto->currentIndex() > 0 ? valor_oculto_combo(cmbDpto->currentText()).toInt() : 0;
    u.tipou = std::max(0, cmbTipoU->currentIndex());
    u.campus = cmbSucursal->currentIndex() > 0 ? cmbSucursal->currentData().toInt() : 0;
    return u;
}

void FrmVend::guardar_datos() {
    guardar_usuario(conexion(), datos(), marcados(Lista, 0), windowTitle());
    limpiar_datos();
}

void FrmVend::eliminar() {
    if (ui().pregunta_aceptar(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el siguiente registro?")) != Respuesta::Si)
        return;
    if (txtcodigo->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("no hay información que eliminar"));
        return;
    }
    eliminar_usuario(conexion(), cmbtipo->currentText(), txtcodigo->text(), txtNombre->text(), windowTitle());
    limpiar_datos();
}

void FrmVend::modulo_disponibles() {
    ListaCd->clear();
    ListaCa->clear();
    try {
        for (const Modulo& m : modulos_usuario(conexion(), cmbtipo->currentText(), txtcodigo->text(), false))
            ListaCd->addTopLevelItem(fila_marcable({m.descripcion, m.codigo}));
        for (const Modulo& m : modulos_usuario(conexion(), cmbtipo->currentText(), txtcodigo->text(), true))
            ListaCa->addTopLevelItem(fila_marcable({m.descripcion, m.codigo}));
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmVend::conceder() {
    Banderas b;
    b.lectura = chkLeer->isChecked();
    b.incluir = chkIncluir->isChecked();
    b.modificar = chkModificar->isChecked();
    b.eliminar = chkEliminar->isChecked();
    b.pedido = chkPedido->isChecked();
    try {
        conceder_modulos(conexion(), cmbtipo->currentText(), txtcodigo->text(), marcados(ListaCd, 1), b);
    } catch (const std::exception& e) {
        error(e);
    }
    modulo_disponibles();
}

void FrmVend::revocar() {
    try {
        revocar_modulos(conexion(), cmbtipo->currentText(), txtcodigo->text(), marcados(ListaCa, 1));
    } catch (const std::exception& e) {
        error(e);
    }
    modulo_disponibles();
}

void FrmVend::abrir_menu_modulo(QTreeWidgetItem* item) {
    if (!item) return;
    FrmMenuQRT editor(item->text(1), cmbtipo->currentText() + QLatin1Char(';') + txtcodigo->text(), this);
    ui().ejecutar_modal(editor);
    modulo_disponibles();
}

void FrmVend::cargar_documentos_usuario() {
    Lista->clear();
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* i = fila_marcable({rs.texto(QStringLiteral("td_tipo")), rs.texto(QStringLiteral("td_desc"))});
            if (validar_documento(conexion(), cmbtipo->currentText(), txtcodigo->text(), i->text(0))) i->setCheckState(0, Qt::Checked);
            Lista->addTopLevelItem(i);
        }
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmVend::cargar_empresas_exportar() {
    ListaExpor->clear();
    for (const QString& n : empresas_exportables(conexion())) {
        auto* i = fila_marcable({n.toUpper()});
        // The name as the server reports it, for servers that tell the case of database names.
        i->setData(0, Qt::UserRole, n);
        ListaExpor->addTopLevelItem(i);
    }
}

void FrmVend::exportar() {
    if (ListaExpor->topLevelItemCount() == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma exportar el usuario a las empresas seleccionadas?"))) return;
    const DatosUsuario u = datos();
    for (int i = 0; i < ListaExpor->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = ListaExpor->topLevelItem(i);
        if (it->checkState(0) != Qt::Checked) continue;
        try {
            copiar_usuario(conexion(), it->data(0, Qt::UserRole).toString(), u);
        } catch (const std::exception& e) {
            error(e);
            return;
        }
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con éxito!!!"));
}

void FrmVend::elegir_sucursal() {
    const int posicion = cmbSucursal->currentIndex();
    FrmCampus f(this);
    ui().ejecutar_modal(f);
    cargar_sucursales();
    if (posicion < cmbSucursal->count()) cmbSucursal->setCurrentIndex(posicion);
}

bool FrmVend::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtDescrip && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            cmdAdd->setFocus();
            buscar_lista();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmVend::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ------------------------------------------------------------------ FrmMenuQRT

FrmMenuQRT::FrmMenuQRT(const QString& modulo, const QString& clave_usuario, QWidget* padre) : QDialog(padre), modulo_(modulo) {
    setObjectName(QStringLiteral("FrmMenuQRT"));
    setWindowTitle(QStringLiteral("Permisologías"));
    Lista = lista(this, "Lista", {QStringLiteral("Descripción"), QStringLiteral("Código")});
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    resize(520, 480);
    connect(Lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int col) {
        if (col == 0) marcar(i);
    });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, &FrmMenuQRT::abrir_item);
    aplicar_estilo_formulario(this);
    separar(clave_usuario, tipo_, codigo_);
    cargar_menu_modulo();
}

void FrmMenuQRT::cargar_menu_modulo() {
    cargando_ = true;
    Lista->clear();
    try {
        for (const EntradaPermiso& e : entradas_modulo(conexion(), modulo_, tipo_, codigo_)) {
            auto* i = fila_marcable({QString(e.codigo.trimmed().size() + 1, QLatin1Char(' ')) + e.descripcion, e.codigo});
            if (e.principal) {
                QFont f = i->font(0);
                f.setBold(true);
                i->setFont(0, f);
            }
            i->setCheckState(0, e.concedida ? Qt::Checked : Qt::Unchecked);
            Lista->addTopLevelItem(i);
        }
    } catch (const std::exception& e) {
        error(e);
    }
    cargando_ = false;
}

bool FrmMenuQRT::validar_permiso(const QString& codigo) const {
    return tiene_permiso(conexion(), tipo_ + QLatin1Char(';') + codigo_, codigo);
}

void FrmMenuQRT::marcar(QTreeWidgetItem* item) {
    if (cargando_ || !item) return;
    try {
        cambiar_entrada(conexion(), item->text(1), tipo_, codigo_, item->checkState(0) == Qt::Checked);
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmMenuQRT::abrir_item(QTreeWidgetItem* item) {
    if (!item) return;
    frmPermisoItem f(item->text(1).trimmed(), item->text(0).trimmed(), tipo_ + QLatin1Char(';') + codigo_, this);
    ui().ejecutar_modal(f);
}

// ------------------------------------------------------------------ frmPermisoItem

frmPermisoItem::frmPermisoItem(const QString& men_id, const QString& descripcion, const QString& clave_usuario, QWidget* padre)
    : QDialog(padre), men_id_(men_id) {
    setObjectName(QStringLiteral("frmPermisoItem"));
    setWindowTitle(QStringLiteral("Permisos Items"));
    Label1 = new QLabel(descripcion, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    chkLeer = casilla(this, "chkLeer", QStringLiteral("Solo Lectura"));
    chkIncluir = casilla(this, "chkIncluir", QStringLiteral("Incluir"));
    chkModificar = casilla(this, "chkModificar", QStringLiteral("Modificar"));
    chkEliminar = casilla(this, "chkEliminar", QStringLiteral("Eliminar"));
    cmdguardar = boton(this, "cmdguardar", QStringLiteral("Guardar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Label1);
    for (QWidget* w : std::initializer_list<QWidget*>{chkLeer, chkIncluir, chkModificar, chkEliminar, cmdguardar}) capa->addWidget(w);
    connect(cmdguardar, &QPushButton::clicked, this, &frmPermisoItem::guardar);
    aplicar_estilo_formulario(this);
    separar(clave_usuario, tipo_, codigo_);
    cargar_permiso_item();
}

void frmPermisoItem::cargar_permiso_item() {
    try {
        if (const auto b = leer_permiso_item(conexion(), men_id_, tipo_, codigo_)) {
            chkLeer->setChecked(b->lectura);
            chkIncluir->setChecked(b->incluir);
            chkModificar->setChecked(b->modificar);
            chkEliminar->setChecked(b->eliminar);
        }
    } catch (const std::exception& e) {
        error(e);
    }
}

void frmPermisoItem::guardar() {
    Banderas b;
    b.lectura = chkLeer->isChecked();
    b.incluir = chkIncluir->isChecked();
    b.modificar = chkModificar->isChecked();
    b.eliminar = chkEliminar->isChecked();
    try {
        guardar_permiso_item(conexion(), men_id_, tipo_, codigo_, b);
    } catch (const std::exception& e) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia,
                     dynamic_cast<const ErrorBD*>(&e) ? static_cast<const ErrorBD&>(e).mensaje() : QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

}  // namespace morvel
