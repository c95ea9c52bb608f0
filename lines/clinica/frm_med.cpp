#include "lines/clinica/frm_med.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/clientes_rif.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmMed::FrmMed(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmMed"));
    setWindowTitle(QStringLiteral("Médicos"));
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto* basicos = new QWidget;
    cmbTipo = control<QComboBox>(basicos, QStringLiteral("cmbTipo"));
    cmbTipo->addItems({QStringLiteral("V"), QStringLiteral("E")});
    txtCodigo = control<QLineEdit>(basicos, QStringLiteral("txtCodigo"));
    txtNombre = control<QLineEdit>(basicos, QStringLiteral("txtNombre"));
    mskTel1 = control<QLineEdit>(basicos, QStringLiteral("mskTel1"));
    mskTel2 = control<QLineEdit>(basicos, QStringLiteral("mskTel2"));
    txtDir = control<QLineEdit>(basicos, QStringLiteral("txtDir"));
    txtEmail = control<QLineEdit>(basicos, QStringLiteral("txtEmail"));
    cmbProf = control<QComboBox>(basicos, QStringLiteral("cmbProf"));
    cmdProf = boton_nombre(basicos, QStringLiteral("cmdProf"), QStringLiteral("..."));
    txtcodcli = control<QLineEdit>(basicos, QStringLiteral("txtcodcli"));
    txtcodcli->setReadOnly(true);
    txtcodcli->setText(QStringLiteral("(Nuevo)"));
    cmdConsultar = boton_nombre(basicos, QStringLiteral("cmdConsultar"), QStringLiteral("Consultar"));
    cmdConsultar->setToolTip(QStringLiteral("Consulta el RIF en el portal del SENIAT"));
    auto* fb = new QFormLayout(basicos);
    auto* ced = new QHBoxLayout;
    ced->addWidget(cmbTipo);
    ced->addWidget(txtCodigo, 1);
    ced->addWidget(cmdConsultar);
    fb->addRow(QStringLiteral("Cédula:"), ced);
    fb->addRow(QStringLiteral("Nombre:"), txtNombre);
    fb->addRow(QStringLiteral("Tel #1:"), mskTel1);
    fb->addRow(QStringLiteral("Tel #2:"), mskTel2);
    fb->addRow(QStringLiteral("Dirección:"), txtDir);
    fb->addRow(QStringLiteral("E-maill:"), txtEmail);
    auto* esp = new QHBoxLayout;
    esp->addWidget(cmbProf, 1);
    esp->addWidget(cmdProf);
    fb->addRow(QStringLiteral("Especialidad:"), esp);
    fb->addRow(QStringLiteral("Código:"), txtcodcli);
    SSTab1->addTab(basicos, QStringLiteral("Básicos"));

    auto* consultas = new QWidget;
    txtNombreC = control<QLineEdit>(consultas, QStringLiteral("txtNombreC"));
    txtTel = control<QLineEdit>(consultas, QStringLiteral("txtTel"));
    txtHora = control<QLineEdit>(consultas, QStringLiteral("txtHora"));
    cmdAdic = boton_nombre(consultas, QStringLiteral("cmdAdic"), QStringLiteral("+"));
    ListAutorizados = control<QTreeWidget>(consultas, QStringLiteral("ListAutorizados"));
    ListAutorizados->setHeaderLabels({QStringLiteral("Clinica"), QStringLiteral("Teléfono"), QStringLiteral("Horarios"),
                                      QStringLiteral("ID")});
    ListAutorizados->setRootIsDecorated(false);
    ListAutorizados->installEventFilter(this);
    auto* gc = new QGridLayout(consultas);
    gc->addWidget(txtNombreC, 0, 0);
    gc->addWidget(txtTel, 0, 1);
    gc->addWidget(txtHora, 0, 2);
    gc->addWidget(cmdAdic, 0, 3);
    gc->addWidget(ListAutorizados, 1, 0, 1, 4);
    SSTab1->addTab(consultas, QStringLiteral("Consulta en Clinicas"));

    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdEli->setToolTip(QStringLiteral("Elimina el registro seleccionado"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    lblCli = new EtiquetaAccion(QStringLiteral("lblCli"), QStringLiteral("Registrar en Cliente"), this);
    lblProv = new EtiquetaAccion(QStringLiteral("lblProv"), QStringLiteral("Registrar en Proveedor"), this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(lblCli);
    botones->addWidget(lblProv);
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdEli);
    botones->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1, 1);
    v->addLayout(botones);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmMed::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmMed::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    connect(lblCli, &EtiquetaAccion::clicked, this, &FrmMed::registrar_cliente);
    connect(lblProv, &EtiquetaAccion::clicked, this, &FrmMed::registrar_proveedor);
    connect(cmdConsultar, &QPushButton::clicked, this, &FrmMed::consultar_rif);
    al_salir(txtCodigo, [this] { salir_codigo(); });
    connect(cmdAdic, &QPushButton::clicked, this,
            [this] { cargar_lista(txtNombreC->text(), txtTel->text(), txtHora->text()); });
    connect(ListAutorizados, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { editar_consultorio(ListAutorizados->indexOfTopLevelItem(i)); });
    connect(cmdProf, &QPushButton::clicked, this, [this] {
        const QString actual = cmbProf->currentText();
        traspaso().clasificacion_seleccionada = actual;
        traspaso().tabla_codigos = QStringLiteral("Profesion");
        contexto_menu().tabla_codigos_modo = 0;
        mostrar_formulario_por_nombre(QStringLiteral("FrmNac"));
        llenar_especialidades();
        // the remembered specialty again, when it is still in the list
        if (const int i = cmbProf->findText(actual); !actual.isEmpty() && i >= 0)
            cmbProf->setCurrentIndex(i);
    });

    aplicar_estilo_formulario(this);
    cmbTipo->setCurrentIndex(0);
    SSTab1->setCurrentIndex(0);
    traspaso().tabla_codigos = QStringLiteral("Profesion");
    llenar_especialidades();
    cargar_medico();
}

void FrmMed::llenar_especialidades()
{
    try {
        cmbProf->clear();
        cargar_combo_itemdata(cmbProf, QStringLiteral("profesion"), QString());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMed::cargar_medico()
{
    try {
        if (const auto m = buscar_medico(traspaso().medico_id, cmbTipo->currentText(), txtCodigo->text())) {
            traspaso().medico_id = m->id;
            txtcodcli->setText(QString::number(m->id));
            cmbTipo->setCurrentIndex(qMax(0, cmbTipo->findText(m->tipo)));
            txtCodigo->setText(m->codigo);
            txtNombre->setText(m->nombre);
            mskTel1->setText(m->tel1);
            mskTel2->setText(m->tel2);
            txtDir->setText(m->direccion);
            txtEmail->setText(m->email);
            cmbProf->setCurrentIndex(cmbProf->findData(m->especialidad));
        }
    } catch (const ErrorBD& e) {
        // a read that fails ends the load: the rooms on screen stay as they were
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    inicializar_contactos();
}

void FrmMed::inicializar_contactos()
{
    ListAutorizados->clear();
    new QTreeWidgetItem(ListAutorizados, {QStringLiteral("(Nuevo)")});
    try {
        for (const Consultorio& c : consultorios_medico(traspaso().medico_id))
            new QTreeWidgetItem(ListAutorizados, {c.nombre, c.telefono, c.horario, QString::number(c.id)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMed::inicializar_texto_contactos()
{
    txtNombreC->clear();
    txtTel->clear();
    txtHora->clear();
    txtNombreC->setFocus();
}

void FrmMed::cargar_lista(const QString& nombre, const QString& telefono, const QString& horario)
{
    if (nombre.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una nombre"));
        return;
    }
    if (horario.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar horario de consulta"));
        return;
    }
    QTreeWidgetItem* i = posicion_edicion_ > 0 ? ListAutorizados->topLevelItem(posicion_edicion_) : nullptr;
    if (!i)
        i = new QTreeWidgetItem(ListAutorizados, {QString(), QString(), QString(), QStringLiteral("0")});
    i->setText(0, nombre);
    i->setText(1, telefono);
    i->setText(2, horario);
    posicion_edicion_ = 0;
    inicializar_texto_contactos();
}

void FrmMed::editar_consultorio(int indice)
{
    posicion_edicion_ = 0;
    if (indice > 0) {
        if (QTreeWidgetItem* i = ListAutorizados->topLevelItem(indice)) {
            posicion_edicion_ = indice;
            txtNombreC->setText(i->text(0));
            txtTel->setText(i->text(1));
            txtHora->setText(i->text(2));
        }
    }
    txtNombreC->setFocus();
}

void FrmMed::eliminar_consultorio_lista(int indice)
{
    if (ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma eliminar el Registro Seleccionado?")) != Respuesta::Si)
        return;
    if (indice <= 0)
        return;
    try {
        if (QTreeWidgetItem* i = ListAutorizados->topLevelItem(indice))
            eliminar_consultorio(i->text(3).toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    inicializar_contactos();
}

void FrmMed::salir_codigo()
{
    QString codigo = txtCodigo->text();
    bool ok = false;
    const qlonglong n = codigo.toLongLong(&ok);
    if (cmbTipo->currentText() == QLatin1String("V") && codigo.size() < 9 && ok && n >= 0)
        txtCodigo->setText(QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')));
    cargar_medico();
}

Medico FrmMed::medico_formulario() const
{
    Medico m;
    m.id = traspaso().medico_id;
    m.tipo = cmbTipo->currentText();
    m.codigo = txtCodigo->text();
    m.nombre = txtNombre->text();
    m.tel1 = mskTel1->text();
    m.tel2 = mskTel2->text();
    m.email = txtEmail->text();
    m.direccion = txtDir->text();
    m.especialidad = cmbProf->currentData().toInt();
    return m;
}

void FrmMed::guardar()
{
    if (txtCodigo->text().isEmpty() || cmbTipo->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar la cédula del médico"));
        return;
    }
    if (txtNombre->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar el nombre del médico"));
        return;
    }
    if (txtDir->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar la dirección médico"));
        return;
    }
    if (cmbProf->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar la especialidad del médico"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar los datos del médico?")))
        return;
    Medico m = medico_formulario();
    bool ok = false;
    txtcodcli->text().toInt(&ok);
    if (!ok)
        m.id = 0;
    std::vector<Consultorio> salas;
    for (int i = 1; i < ListAutorizados->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListAutorizados->topLevelItem(i);
        salas.push_back({it->text(3).toInt(), it->text(0), it->text(1), it->text(2)});
    }
    try {
        guardar_medico(m, salas);
    } catch (const ErrorBD& e) {
        // the doctor and its rooms are written together or not at all: the form stays open
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    traspaso().medico_id = m.id;
    close();
}

void FrmMed::eliminar()
{
    if (!preguntar(QStringLiteral("¿Confirma eliminar al médico?")))
        return;
    bool ok = false;
    txtcodcli->text().toInt(&ok);
    if (!ok)
        return;
    try {
        eliminar_medico(traspaso().medico_id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!"));
    close();
}

void FrmMed::registrar_cliente()
{
    if (traspaso().medico_id <= 0) {
        mostrar_advertencia(QStringLiteral("Tiene que guardar la información del médico"));
        return;
    }
    try {
        if (!registrar_medico_cliente(medico_formulario())) {
            mostrar_advertencia(QStringLiteral("Ya existe el cliente!!"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!!"));
}

void FrmMed::registrar_proveedor()
{
    if (traspaso().medico_id <= 0) {
        mostrar_advertencia(QStringLiteral("Tiene que guardar la información del médico"));
        return;
    }
    try {
        if (!registrar_medico_proveedor(medico_formulario())) {
            mostrar_advertencia(QStringLiteral("Ya existe el proveedor!!"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!!"));
}

void FrmMed::consultar_rif()
{
    const auto servicio = crear_servicio_rif(servidor_consulta_rif(), limite_consulta_rif());
    // every failure of the page is said with one text
    const QString fallo = QStringLiteral("NO SE REALIZO LA OPERACIÓN");
    QString error;
    const auto r = morvel::consultar_rif(*servicio, cmbTipo->currentText(), txtCodigo->text(), true, error, false);
    if (!r) {
        if (!error.isEmpty())
            mostrar_advertencia(fallo);
        return;
    }
    if (!r->existe) {
        mostrar_advertencia(QStringLiteral("NO EXISTE EL CONTRIBUYENTE SOLICITADO"));
        return;
    }
    const QString tipo = cmbTipo->currentText();
    if (tipo == QLatin1String("E") || tipo == QLatin1String("V")) {
        // an answer whose number would start before its text is no answer
        if (!r->numero_leido) {
            mostrar_advertencia(fallo);
            return;
        }
        txtCodigo->setText(r->codigo);
    }
    if (txtNombre->text().trimmed().isEmpty()) {
        txtNombre->setText(r->nombre);
    } else if (preguntar(QStringLiteral("¿Desea sustituir la razón social actual?"))) {
        txtNombre->setText(r->nombre);
    } else {
        mostrar_informacion(r->nombre);
        return;
    }
    mskTel1->setFocus();
}

bool FrmMed::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListAutorizados && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        eliminar_consultorio_lista(ListAutorizados->indexOfTopLevelItem(ListAutorizados->currentItem()));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
