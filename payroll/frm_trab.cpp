#include "payroll/frm_trab.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/fechas.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "payroll/controles_nomina.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kModulo = QStringLiteral("Nómina");
const QString kObligatorios = QStringLiteral("Los Campos en Azules son obligatorios");

bool puede(int clase) { return tiene_permiso_accion(0) == 0 && tiene_permiso_accion(clase) != 0; }

void elegir_por_texto(QComboBox* c, const QString& texto)
{
    c->setCurrentIndex(texto.isEmpty() ? -1 : c->findText(texto));
}

QString texto_combo(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentText(); }

// The catalogue entry of a stored code: by the code itself, since two positions or types may
// carry one name and a choice by the name would move the worker to the first of them.
void elegir_por_codigo(QComboBox* c, int codigo) { c->setCurrentIndex(c->findData(codigo)); }

int dato_combo(QComboBox* c) { return obtener_itemdata_seleccionado(c); }

QString nombre_completo(const QLineEdit* n, const QLineEdit* a) { return n->text() + QLatin1Char(' ') + a->text(); }

}  // namespace

FrmTrab::FrmTrab(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmTrab"));
    setWindowTitle(QStringLiteral("Trabajador"));
    setProperty("Tag", kModulo);

    Barra = control<QToolBar>(this, QStringLiteral("Barra"));
    const QStringList botones{QStringLiteral("Incluir"), QStringLiteral("Guardar"), QStringLiteral("Buscar"),
                              QStringLiteral("Eliminar"), QStringLiteral("Imprimir"), QStringLiteral("Cancelar"),
                              QStringLiteral("Salir")};
    const QStringList claves{QStringLiteral("agregar"), QStringLiteral("guardar"), QStringLiteral("buscar"), QStringLiteral("eliminar"),
                             QStringLiteral("Imprimir"), QStringLiteral("Cancelar"), QStringLiteral("salir")};
    const QStringList consejos{QStringLiteral("Agregar un trabajador"), QStringLiteral("Guarda los cambios realizados"),
                               QStringLiteral("Busca un trabajador especifico"), QStringLiteral("elimina un trabajador "), QString(),
                               QStringLiteral("Cancela la operación"), QStringLiteral("Sale de la ficha del trabajador")};
    for (int i = 0; i < botones.size(); ++i) {
        QAction* a = Barra->addAction(botones[i]);
        a->setObjectName(claves[i]);
        a->setToolTip(consejos[i]);
        connect(a, &QAction::triggered, this, [this, i] { accion_barra(i + 1); });
    }

    fraSeleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    txtCodigo = control<QLineEdit>(fraSeleccione, QStringLiteral("txtCodigo"));
    txtCodigo->setReadOnly(true);
    txtCedula = control<QLineEdit>(fraSeleccione, QStringLiteral("txtCedula"));
    txtNombre = control<QLineEdit>(fraSeleccione, QStringLiteral("txtNombre"));
    txtApellido = control<QLineEdit>(fraSeleccione, QStringLiteral("txtApellido"));
    auto* ident = new QGridLayout(fraSeleccione);
    ident->addWidget(new QLabel(QStringLiteral("Código:"), fraSeleccione), 0, 0);
    ident->addWidget(txtCodigo, 0, 1);
    ident->addWidget(new QLabel(QStringLiteral("Cédula:"), fraSeleccione), 0, 2);
    ident->addWidget(txtCedula, 0, 3);
    ident->addWidget(new QLabel(QStringLiteral("Nombre:"), fraSeleccione), 1, 0);
    ident->addWidget(txtNombre, 1, 1);
    ident->addWidget(new QLabel(QStringLiteral("Apellido:"), fraSeleccione), 1, 2);
    ident->addWidget(txtApellido, 1, 3);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto* basicos = new QWidget(SSTab1);
    txtDireccion = control<QLineEdit>(basicos, QStringLiteral("txtDireccion"));
    txttel1 = control<QLineEdit>(basicos, QStringLiteral("txttel1"));
    txttel2 = control<QLineEdit>(basicos, QStringLiteral("txttel2"));
    txtRif = control<QLineEdit>(basicos, QStringLiteral("txtRif"));
    txtRif->setMaxLength(12);
    txtcomision = control<QLineEdit>(basicos, QStringLiteral("txtcomision"));
    limitar_digitos(txtcomision, QStringLiteral("Comisión"));
    txtcomision->setMaxLength(12);
    txtSueldo = control<QLineEdit>(basicos, QStringLiteral("txtSueldo"));
    txtSueldo->hide();
    DTPNacimiento = fecha_opcional(basicos, QStringLiteral("DTPNacimiento"));
    DTPingreso = fecha_opcional(basicos, QStringLiteral("DTPingreso"));
    DTPEgreso = fecha_opcional(basicos, QStringLiteral("DTPEgreso"));
    DTPVcto = fecha_opcional(basicos, QStringLiteral("DTPVcto"));
    cmbedocivil = control<QComboBox>(basicos, QStringLiteral("cmbedocivil"));
    cmbedocivil->addItems({QStringLiteral("Soltero"), QStringLiteral("Casado"), QStringLiteral("Divorciado"), QStringLiteral("Viudo"),
                           QStringLiteral("Otro")});
    cmbsexo = control<QComboBox>(basicos, QStringLiteral("cmbsexo"));
    cmbsexo->addItems({QStringLiteral("Femenino"), QStringLiteral("Masculino")});
    cmbCondicion = control<QComboBox>(basicos, QStringLiteral("cmbCondicion"));
    cmbCondicion->addItems({QStringLiteral("Activo"), QStringLiteral("Retirado"), QStringLiteral("Vacaciones"), QStringLiteral("Liquidado")});
    cmbTipot = control<QComboBox>(basicos, QStringLiteral("cmbTipot"));
    cmbCargo = control<QComboBox>(basicos, QStringLiteral("cmbCargo"));
    cmbTurno = control<QComboBox>(basicos, QStringLiteral("cmbTurno"));
    chknac = control<QCheckBox>(basicos, QStringLiteral("chknac"));
    chknac->setText(QStringLiteral("Venezolano"));
    chkVendedor = control<QCheckBox>(basicos, QStringLiteral("chkVendedor"));
    chkVendedor->setText(QStringLiteral("Vendedor"));
    chkCobrador = control<QCheckBox>(basicos, QStringLiteral("chkCobrador"));
    chkCobrador->setText(QStringLiteral("Cobrador"));
    chkInstalador = control<QCheckBox>(basicos, QStringLiteral("chkInstalador"));
    chkInstalador->setText(QStringLiteral("Instalador"));
    chkChofer = control<QCheckBox>(basicos, QStringLiteral("chkChofer"));
    chkChofer->setText(QStringLiteral("Chofer"));
    cmbIr = boton_nombre(basicos, QStringLiteral("cmbIr"), QStringLiteral("..."));
    cmbirt = boton_nombre(basicos, QStringLiteral("cmbirt"), QStringLiteral("..."));
    cmdirtu = boton_nombre(basicos, QStringLiteral("cmdirtu"), QStringLiteral("..."));
    FraDoc = new QGroupBox(QStringLiteral("Seleccione"), basicos);
    FraDoc->setObjectName(QStringLiteral("FraDoc"));
    OptNgo = control<QRadioButton>(FraDoc, QStringLiteral("OptNgo"));
    OptNgo->setText(QStringLiteral("Ninguno"));
    OptAgregado = control<QRadioButton>(FraDoc, QStringLiteral("OptAgregado"));
    OptAgregado->setText(QStringLiteral("Agregado"));
    optSocio = control<QRadioButton>(FraDoc, QStringLiteral("optSocio"));
    optSocio->setText(QStringLiteral("Socio"));
    txtConsulta = control<QLineEdit>(FraDoc, QStringLiteral("txtConsulta"));
    txtConsulta->hide();
    txtEstudio = control<QLineEdit>(FraDoc, QStringLiteral("txtEstudio"));
    txtEstudio->hide();
    auto* doc = new QHBoxLayout(FraDoc);
    doc->addWidget(OptNgo);
    doc->addWidget(OptAgregado);
    doc->addWidget(optSocio);
    FraDoc->hide();
    lblFechaTrab = control<QLabel>(basicos, QStringLiteral("lblFechaTrab"));

    auto* g = new QGridLayout(basicos);
    int f = 0;
    auto fila = [&](const QString& e1, QWidget* w1, const QString& e2, QWidget* w2, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(e1, basicos), f, 0);
        g->addWidget(w1, f, 1);
        if (w2) {
            g->addWidget(new QLabel(e2, basicos), f, 2);
            g->addWidget(w2, f, 3);
        }
        if (extra)
            g->addWidget(extra, f, 4);
        ++f;
    };
    fila(QStringLiteral("Dirección:"), txtDireccion, QStringLiteral("Rif:"), txtRif);
    fila(QStringLiteral("Teléfono #1:"), txttel1, QStringLiteral("Teléfono #2:"), txttel2);
    fila(QStringLiteral("Fecha de Nacimiento:"), DTPNacimiento, QStringLiteral("Edo. Civil:"), cmbedocivil);
    fila(QStringLiteral("Fecha de Ingreso:"), DTPingreso, QStringLiteral("Sexo:"), cmbsexo);
    fila(QStringLiteral("Fecha de Egreso:"), DTPEgreso, QStringLiteral("Condición:"), cmbCondicion);
    fila(QStringLiteral("Vcto del Contrato:"), DTPVcto, QStringLiteral("Comisión:"), txtcomision);
    fila(QStringLiteral("Tipo Trabajador:"), cmbTipot, QString(), nullptr, cmbirt);
    fila(QStringLiteral("Cargo Trabajador:"), cmbCargo, QString(), nullptr, cmbIr);
    fila(QStringLiteral("Turno:"), cmbTurno, QString(), nullptr, cmdirtu);
    auto* roles = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(chknac), static_cast<QWidget*>(chkVendedor), static_cast<QWidget*>(chkCobrador),
                       static_cast<QWidget*>(chkInstalador), static_cast<QWidget*>(chkChofer)})
        roles->addWidget(w);
    g->addLayout(roles, f++, 0, 1, 5);
    g->addWidget(FraDoc, f++, 0, 1, 5);
    g->addWidget(lblFechaTrab, f++, 0, 1, 5);
    SSTab1->addTab(basicos, QStringLiteral("Datos Básicos"));

    auto* otros = new QWidget(SSTab1);
    lista = control<QTreeWidget>(otros, QStringLiteral("lista"));
    lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("Tipo"), QStringLiteral("Valor")});
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // widths in twips, 15 to the pixel
    lista->setColumnWidth(0, 6000 / 15);
    lista->setColumnWidth(1, 600 / 15);
    lista->setColumnWidth(2, 2000 / 15);
    txtdescrip = control<QLineEdit>(otros, QStringLiteral("txtdescrip"));
    txtdescrip->setReadOnly(true);
    txtvalor = control<QLineEdit>(otros, QStringLiteral("txtvalor"));
    dtpfecha = control<CajaFecha>(otros, QStringLiteral("dtpfecha"));
    dtpfecha->setCalendarPopup(true);
    dtpfecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpfecha->setDate(QDate::currentDate());
    dtpfecha->hide();
    cmdAgregar = boton_nombre(otros, QStringLiteral("cmdAgregar"), QStringLiteral("Agregar Campo Adicional"));
    cmdGuardar = boton_nombre(otros, QStringLiteral("cmdGuardar"), QString());
    cmdGuardar->setIcon(imagen_cv(2));
    auto* o = new QVBoxLayout(otros);
    o->addWidget(lista, 1);
    auto* ov = new QHBoxLayout;
    ov->addWidget(txtdescrip, 2);
    ov->addWidget(txtvalor, 1);
    ov->addWidget(dtpfecha, 1);
    ov->addWidget(cmdGuardar);
    o->addLayout(ov);
    o->addWidget(cmdAgregar);
    SSTab1->addTab(otros, QStringLiteral("Otros Datos"));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Barra);
    capa->addWidget(fraSeleccione);
    capa->addWidget(SSTab1, 1);

    al_salir(txtCedula, [this] { buscar(); });
    connect(cmbIr, &QPushButton::clicked, this, [this] { catalogo(cmbCargo, QStringLiteral("FrmCargo"), 0); });
    connect(cmbirt, &QPushButton::clicked, this, [this] { catalogo(cmbTipot, QStringLiteral("Frm_tipo_empleado"), 1); });
    connect(cmdirtu, &QPushButton::clicked, this, [this] { catalogo(cmbTurno, QStringLiteral("FrmTurno"), 2); });
    connect(lista, &QTreeWidget::itemClicked, this, &FrmTrab::elegir_dato_adicional);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmTrab::guardar_dato_adicional);
    connect(cmdAgregar, &QPushButton::clicked, this, [this] {
        mostrar_formulario_por_nombre(QStringLiteral("FrmAdicTrab"));
        cargar_datos_adicionales();
    });
    txtvalor->installEventFilter(this);

    // Load.
    aplicar_estilo_formulario(this);
    SSTab1->setCurrentIndex(0);
    habilitar_edicion(false);
    asignar_imagenes_barra(Barra);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    llenar_combo_cargos();
    cargar_combo_tipos_empleado(cmbTipot, 0);
    cmbTipot->setCurrentIndex(-1);
    llenar_combo_turnos();
}

bool FrmTrab::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        activar();
    return QDialog::event(e);
}

void FrmTrab::activar()
{
    auditoria_modulo() = kModulo;
    if (empresa().empresa_consulta != 0) {
        chkVendedor->setText(QStringLiteral("Doctor"));
        FraDoc->show();
    }
    Traspaso& t = traspaso();
    if (t.trabajador_id > 0) {
        txtCedula->setText(QString::number(t.trabajador_id));
        t.trabajador_id = 0;
        // the focus goes through the identity box to the name, whose leaving looks the worker up
        buscar();
        txtNombre->setFocus();
    }
}

void FrmTrab::habilitar_edicion(bool habilitado)
{
    fraSeleccione->setEnabled(habilitado);
    SSTab1->setEnabled(habilitado);
}

bool FrmTrab::validar_campos() const
{
    return !txtCodigo->text().isEmpty() && !txtNombre->text().isEmpty() && !txtApellido->text().isEmpty();
}

void FrmTrab::vaciar()
{
    limpiar_formulario(this);
    for (QDateEdit* d : {DTPNacimiento, DTPingreso, DTPEgreso, DTPVcto})
        fijar_fecha_opcional(d, {});
    for (QComboBox* c : {cmbedocivil, cmbsexo, cmbCondicion, cmbTipot, cmbCargo, cmbTurno})
        c->setCurrentIndex(-1);
    lista->clear();
    clave_adicional.clear();
    tipo_adicional.clear();
}

void FrmTrab::accion_barra(int posicion)
{
    switch (posicion) {
    case 1:
        if (!puede(1)) {
            mostrar_advertencia(kSinPermisoAccion);
            return;
        }
        vaciar();
        habilitar_edicion(true);
        txtCodigo->setText(QStringLiteral("0"));
        txtCedula->setFocus();
        break;
    case 2:
        if (!validar_campos())
            mostrar_advertencia(kObligatorios);
        else
            guardar_trabajador();
        break;
    case 3: {
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_tipo = 10;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        if (!t.busqueda_codigo.isEmpty()) {
            habilitar_edicion(true);
            txtCedula->setText(t.busqueda_codigo);
            buscar();
            txtNombre->setFocus();
        }
        break;
    }
    case 4: eliminar_trabajador(); break;
    case 6:
        vaciar();
        habilitar_edicion(false);
        break;
    case 7: close(); break;
    default: break;
    }
}

Trabajador FrmTrab::trabajador_en_pantalla() const
{
    Trabajador t;
    t.id = txtCodigo->text().toInt();
    t.cedula = txtCedula->text();
    t.nombre = txtNombre->text();
    t.apellido = txtApellido->text();
    t.direccion = txtDireccion->text();
    t.telefono_1 = txttel1->text();
    t.telefono_2 = txttel2->text();
    t.fecha_nac = leer_fecha_opcional(DTPNacimiento);
    t.fecha_ing = leer_fecha_opcional(DTPingreso);
    t.fecha_egr = leer_fecha_opcional(DTPEgreso);
    t.fecha_vcto = leer_fecha_opcional(DTPVcto);
    t.edo_civil = texto_combo(cmbedocivil);
    t.sexo = texto_combo(cmbsexo);
    t.cond_laboral = texto_combo(cmbCondicion);
    t.venezolano = chknac->isChecked();
    t.tipotrabajador = dato_combo(cmbTipot);
    t.tipocargo = dato_combo(cmbCargo);
    t.tipoturno = dato_combo(cmbTurno);
    t.vendedor = chkVendedor->isChecked();
    t.cobrador = chkCobrador->isChecked();
    t.instalador = chkInstalador->isChecked();
    t.chofer = chkChofer->isChecked();
    t.rif = txtRif->text();
    t.socio = optSocio->isChecked() ? -1 : OptAgregado->isChecked() ? 0 : 1;
    leer_numero_regional(txtConsulta->text(), t.porc_con);
    leer_numero_regional(txtEstudio->text(), t.porc_est);
    leer_numero_regional(txtcomision->text(), t.comision);
    return t;
}

void FrmTrab::guardar_trabajador()
{
    if (!puede(2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    double n = 0;
    if (!leer_numero_regional(txtcomision->text(), n))
        txtcomision->setText(QStringLiteral("0"));
    const Trabajador t = trabajador_en_pantalla();
    try {
        guardar_trabajador_bd(t);
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QStringLiteral("Ha sucedido el siguiente error ") + e.mensaje());
        return;
    }
    vaciar();
    habilitar_edicion(false);
}

void FrmTrab::guardar_trabajador_bd(const Trabajador& t)
{
    const bool nuevo = t.id == 0;
    traspaso().auditoria_accion = nuevo ? QStringLiteral("Registró") : QStringLiteral("Modificó");
    morvel::guardar_trabajador(conexion(), t);
    registrar_auditoria((nuevo ? QStringLiteral("Incluyó al Trabajador ") : QStringLiteral("Modificó ")) + t.nombre +
                            QLatin1Char(' ') + t.apellido,
                        this);
}

void FrmTrab::eliminar_trabajador()
{
    if (!puede(3)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (!preguntar(QStringLiteral("¿Desea eliminar al Trabajador?")))
        return;
    try {
        morvel::eliminar_trabajador(conexion(), txtCodigo->text().toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    traspaso().auditoria_accion = QStringLiteral("Eliminó");
    registrar_auditoria(QStringLiteral("Eliminó ") + nombre_completo(txtNombre, txtApellido), this);
    vaciar();
    habilitar_edicion(false);
}

void FrmTrab::mostrar(const Trabajador& t)
{
    vaciar();
    habilitar_edicion(true);
    txtCodigo->setText(QString::number(t.id));
    txtCedula->setText(t.cedula);
    txtNombre->setText(t.nombre);
    txtApellido->setText(t.apellido);
    txtDireccion->setText(t.direccion);
    txttel1->setText(t.telefono_1);
    txttel2->setText(t.telefono_2);
    fijar_fecha_opcional(DTPNacimiento, t.fecha_nac);
    fijar_fecha_opcional(DTPingreso, t.fecha_ing);
    fijar_fecha_opcional(DTPEgreso, t.fecha_egr);
    fijar_fecha_opcional(DTPVcto, t.fecha_vcto);
    elegir_por_texto(cmbedocivil, t.edo_civil);
    elegir_por_texto(cmbsexo, t.sexo);
    elegir_por_texto(cmbCondicion, t.cond_laboral);
    if (t.tipotrabajador != -1)
        elegir_por_codigo(cmbTipot, t.tipotrabajador);
    if (t.tipocargo != -1)
        elegir_por_codigo(cmbCargo, t.tipocargo);
    if (t.tipoturno > 0)
        elegir_por_codigo(cmbTurno, t.tipoturno);
    chknac->setChecked(t.venezolano);
    chkVendedor->setChecked(t.vendedor);
    chkCobrador->setChecked(t.cobrador);
    chkInstalador->setChecked(t.instalador);
    chkChofer->setChecked(t.chofer);
    txtRif->setText(t.rif);
    (t.socio == -1 ? optSocio : t.socio == 0 ? OptAgregado : OptNgo)->setChecked(true);
    const QString& mascara = empresa().formato_numero;
    txtSueldo->setText(formatear_numero(t.sueldo, mascara));
    txtConsulta->setText(formatear_numero(t.porc_con, mascara));
    txtEstudio->setText(formatear_numero(t.porc_est, mascara));
    txtcomision->setText(formatear_numero(t.comision, mascara));
}

void FrmTrab::buscar()
{
    if (txtCedula->text().isEmpty())
        return;
    try {
        if (const std::optional<Trabajador> t = buscar_trabajador(conexion(), txtCedula->text()))
            mostrar(*t);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QStringLiteral("Ha sucedido el siguiente error ") + e.mensaje());
        return;
    }
    const QDate ingreso = leer_fecha_opcional(DTPingreso);
    lblFechaTrab->setText(tiempo_servicio_texto(ingreso.isValid() ? ingreso : QDate::currentDate(), QDate::currentDate()));
    cargar_datos_adicionales();
}

void FrmTrab::llenar_combo_cargos()
{
    cmbCargo->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_cargo, descripcion FROM trab_cargos"));
        for (; !rs.eof(); rs.siguiente())
            cmbCargo->addItem(rs.texto(QStringLiteral("descripcion")), rs.entero(QStringLiteral("id_cargo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbCargo->setCurrentIndex(-1);
}

void FrmTrab::llenar_combo_turnos()
{
    cmbTurno->clear();
    try {
        for (const Turno& t : listar_turnos(conexion()))
            cmbTurno->addItem(QStringLiteral("(%1) %2").arg(t.id).arg(t.descripcion), t.id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbTurno->setCurrentIndex(-1);
}

void FrmTrab::catalogo(QComboBox* combo, const QString& formulario, int tipo)
{
    const int id = obtener_itemdata_seleccionado(combo);
    mostrar_formulario_por_nombre(formulario);
    if (tipo == 0)
        llenar_combo_cargos();
    else if (tipo == 1) {
        cargar_combo_tipos_empleado(cmbTipot, 0);
        cmbTipot->setCurrentIndex(-1);
    } else
        llenar_combo_turnos();
    if (id >= 0)
        elegir_por_codigo(combo, id);
}

void FrmTrab::cargar_datos_adicionales()
{
    txtdescrip->clear();
    txtvalor->clear();
    lista->clear();
    try {
        for (const DatoAdicional& d : listar_datos_adicionales(conexion(), txtCodigo->text().toInt())) {
            auto* it = new QTreeWidgetItem(lista, {d.descripcion, d.letra, d.valor});
            it->setData(0, Qt::UserRole, d.clave);
            it->setData(2, Qt::UserRole, d.fecha);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmTrab::elegir_dato_adicional()
{
    QTreeWidgetItem* it = lista->currentItem();
    if (!it)
        return;
    clave_adicional = it->data(0, Qt::UserRole).toString();
    tipo_adicional = it->text(1);
    const bool fecha = tipo_adicional == QLatin1String("F");
    dtpfecha->setVisible(fecha);
    txtvalor->setVisible(!fecha);
    txtdescrip->setText(it->text(0));
    txtvalor->setText(it->text(2));
    if (fecha && it->data(2, Qt::UserRole).toDate().isValid())
        dtpfecha->setDate(it->data(2, Qt::UserRole).toDate());
}

void FrmTrab::guardar_dato_adicional()
{
    if (!tipo_adicional.isEmpty()) {
        try {
            morvel::guardar_dato_adicional(conexion(), txtCodigo->text().toInt(), clave_adicional, tipo_adicional, txtvalor->text(),
                                           dtpfecha->date());
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QStringLiteral("Ha sucedido el siguiente error ") + e.mensaje());
        }
    }
    cargar_datos_adicionales();
}

bool FrmTrab::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (o == txtvalor && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.isEmpty() || k->key() == Qt::Key_Backspace)
            return false;
        if (tipo_adicional == QLatin1String("N"))
            return !(t[0].isDigit() || t == QLatin1String("."));
        if (tipo_adicional == QLatin1String("L") && txtvalor->text().size() <= 1)
            return !(t == QLatin1String("0") || t == QLatin1String("1"));
    }
    return QDialog::eventFilter(o, e);
}

// ---- FrmAdicTrab

FrmAdicTrab::FrmAdicTrab(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAdicTrab"));
    setWindowTitle(QStringLiteral("Campos Adicionales"));
    setProperty("Tag", kModulo);
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtdescripcion = control<QLineEdit>(this, QStringLiteral("txtdescripcion"));
    cmbtipo = control<QComboBox>(this, QStringLiteral("cmbtipo"));
    cmbtipo->addItems({QStringLiteral("Númerico"), QStringLiteral("Texto"), QStringLiteral("Si/No"), QStringLiteral("Fecha")});
    cmbtipo->setCurrentIndex(-1);
    cmdAgregar = boton_nombre(this, QStringLiteral("cmdAgregar"), QStringLiteral("Agregar"));
    cmdEliminar = boton_nombre(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));  // no action
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Clave"), txtCodigo);
    f->addRow(QStringLiteral("Descripción:"), txtdescripcion);
    f->addRow(QStringLiteral("Tipo:"), cmbtipo);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAgregar);
    b->addWidget(cmdEliminar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(f);
    capa->addLayout(b);
    connect(cmdAgregar, &QPushButton::clicked, this, &FrmAdicTrab::agregar);
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró al formulario variables adicionales trabajadores "), this);
}

bool FrmAdicTrab::validar_campos() const
{
    return !txtCodigo->text().isEmpty() && !txtdescripcion->text().isEmpty() && cmbtipo->currentIndex() >= 0;
}

void FrmAdicTrab::agregar()
{
    const QString clave = clave_dato_adicional(txtCodigo->text());
    try {
        if (existe_dato_adicional(conexion(), clave)) {
            mostrar_advertencia(QStringLiteral("Ya Existe la variable"));
            return;
        }
        if (!validar_campos()) {
            mostrar_advertencia(kObligatorios);
            txtCodigo->setFocus();
            return;
        }
        definir_dato_adicional(conexion(), clave, txtdescripcion->text(), cmbtipo->currentIndex() + 1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Creo el campo Adicional ") + txtCodigo->text() + QLatin1Char(' ') + txtdescripcion->text(),
                        this);
    accept();
}

}  // namespace morvel
