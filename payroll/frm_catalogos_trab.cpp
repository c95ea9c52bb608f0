#include "payroll/frm_catalogos_trab.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/fechas.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "payroll/controles_nomina.h"
#include "payroll/traspaso_nomina.h"
#include "payroll/trabajadores.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kNuevo = QStringLiteral("(Nuevo)");

QTreeWidget* lista_catalogo(QWidget* padre, const QStringList& columnas)
{
    auto* l = control<QTreeWidget>(padre, QStringLiteral("Lista"));
    l->setHeaderLabels(columnas);
    l->setRootIsDecorated(false);
    return l;
}

QTimeEdit* hora(QWidget* padre, const QString& nombre)
{
    auto* t = control<QTimeEdit>(padre, nombre);
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    return t;
}

QHBoxLayout* botonera(std::initializer_list<QPushButton*> botones)
{
    auto* b = new QHBoxLayout;
    b->addStretch();
    for (QPushButton* p : botones)
        b->addWidget(p);
    return b;
}

// The item of a cost centre as the combo shows it: its type, "/" and its name; on a MySQL
// server a blank stands on each side of the "/", on SQLite none.
QString sql_centros_costo()
{
    const QString barra = conexion().es_mysql() ? QStringLiteral(" / ") : QStringLiteral("/");
    return QStringLiteral("SELECT c.cc_id, Concat(t.descripcion, '%1', c.descripcion) FROM centro_costo c "
                          "INNER JOIN tipo_centro_costo t ON t.tcc_id = c.tcc_id ")
        .arg(barra);
}

}  // namespace

// ---- FrmCargo

FrmCargo::FrmCargo(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCargo"));
    setWindowTitle(QStringLiteral("Cargos  Trabajadores"));
    setProperty("Tag", QStringLiteral("Nómina"));
    Lista = lista_catalogo(this, {QStringLiteral("Descripción")});
    txtDescripcion = control<QLineEdit>(this, QStringLiteral("txtDescripcion"));
    txtDescripcion->setEnabled(false);
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtCodigo->hide();
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addWidget(txtDescripcion);
    capa->addLayout(botonera({cmdAdd, cmdEli, cmdSalir}));
    connect(Lista, &QTreeWidget::itemClicked, this, &FrmCargo::elegir);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmCargo::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmCargo::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró  ") + windowTitle(), this);
    cargar_cargos();
}

bool FrmCargo::validar_campos() const { return !txtDescripcion->text().isEmpty(); }

void FrmCargo::cargar_cargos()
{
    txtDescripcion->clear();
    Lista->clear();
    auto* nuevo = new QTreeWidgetItem(Lista, {kNuevo});
    nuevo->setData(0, Qt::UserRole, 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_cargo, descripcion FROM trab_cargos"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* it = new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("descripcion"))});
            it->setData(0, Qt::UserRole, rs.entero(QStringLiteral("id_cargo")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCargo::elegir(QTreeWidgetItem* item)
{
    if (!item)
        return;
    txtDescripcion->setEnabled(true);
    const bool nuevo = item->text(0) == kNuevo && item->data(0, Qt::UserRole).toInt() == 0;
    txtDescripcion->setText(nuevo ? QString() : item->text(0));
    txtCodigo->setText(QString::number(item->data(0, Qt::UserRole).toInt()));
    txtDescripcion->setFocus();
}

void FrmCargo::guardar()
{
    if (!validar_campos()) {
        mostrar_advertencia(QStringLiteral("Los Campos en Azules son obligatorios"));
        return;
    }
    const int codigo = txtCodigo->text().toInt();
    try {
        const int guardado = guardar_cargo(conexion(), codigo, txtDescripcion->text());
        registrar_auditoria((codigo != 0 ? QStringLiteral("Actualizó el Registro Cargo de Empleados ")
                                         : QStringLiteral("Incluyó el Registro Cargo de Empleados ")) +
                                QString::number(guardado) + QLatin1Char(' ') + txtDescripcion->text(),
                            this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_formulario(this);
    txtDescripcion->setEnabled(false);
    cargar_cargos();
}

void FrmCargo::eliminar()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    if (ui().pregunta(QCoreApplication::applicationName(), QStringLiteral("¿Confirma eliminar el registro seleccionado?")) != Respuesta::Si)
        return;
    try {
        eliminar_cargo(conexion(), codigo.toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Eliminó  ") + windowTitle() + QLatin1Char(' ') + txtDescripcion->text(), this);
    limpiar_formulario(this);
    txtDescripcion->setEnabled(false);
    cargar_cargos();
}

// ---- Frm_tipo_empleado

Frm_tipo_empleado::Frm_tipo_empleado(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("Frm_tipo_empleado"));
    setWindowTitle(QStringLiteral("Tipo Empleado"));
    Lista = lista_catalogo(this, {QStringLiteral("Descripción"), QStringLiteral("Variable"), QStringLiteral("ID"), QStringLiteral("cc")});
    Lista->setColumnHidden(2, true);
    Lista->setToolTip(QStringLiteral("Clic para agregar un tipo de empleado o modificar uno existente"));
    txtDescripcion = control<QLineEdit>(this, QStringLiteral("txtDescripcion"));
    txtDescripcion->setToolTip(QStringLiteral("Breve descripción del tipo de empleado"));
    txtDescripcion->setEnabled(false);
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtCodigo->hide();
    chkVariable = control<QCheckBox>(this, QStringLiteral("chkVariable"));
    chkVariable->setText(QStringLiteral("Variable"));
    chkVariable->setToolTip(QStringLiteral("Seleccione si la nómina es variable"));
    cmbCosto = control<QComboBox>(this, QStringLiteral("cmbCosto"));
    cmbCosto->setToolTip(QStringLiteral("Seleccione el centro de costo asociado al tipo de empleado"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdImportar->setToolTip(QStringLiteral("Usado para migrar información relacionada con los tipo de empleados"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el formulario de tipo de empleado"));
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(cmdImportar, 16);
    asignar_imagen_boton(cmdSalir, 6);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Nombre:"), txtDescripcion);
    f->addRow(QString(), chkVariable);
    f->addRow(QStringLiteral("Costo:"), cmbCosto);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addLayout(f);
    capa->addLayout(botonera({cmdAdd, cmdImportar, cmdSalir}));
    connect(Lista, &QTreeWidget::itemClicked, this, &Frm_tipo_empleado::elegir);
    connect(cmdAdd, &QPushButton::clicked, this, &Frm_tipo_empleado::guardar);
    connect(cmdImportar, &QPushButton::clicked, this, &Frm_tipo_empleado::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbCosto,
                 sql_centros_costo() + QStringLiteral("ORDER BY t.descripcion, c.descripcion"));
    registrar_auditoria(QStringLiteral("Entró al formulario tipo de Empleados"), this);
    agregar_encabezado_empresa(this);
    cargar_tipos_empleado();
}

bool Frm_tipo_empleado::validar_campos() const { return !txtDescripcion->text().isEmpty(); }

void Frm_tipo_empleado::cargar_tipos_empleado()
{
    txtDescripcion->clear();
    Lista->clear();
    new QTreeWidgetItem(Lista, {kNuevo, QString(), QStringLiteral("0"), QStringLiteral("0")});
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_tipo_e, descripcion, variable, id_cc FROM trab_tipo_empleado"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* it = new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("descripcion")),
                                                   rs.entero(QStringLiteral("variable")) != 0 ? QStringLiteral("Si") : QStringLiteral("No"),
                                                   rs.texto(QStringLiteral("id_tipo_e")), QString::number(rs.entero(QStringLiteral("id_cc")))});
            it->setIcon(0, imagen_cv(12));
        }
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void Frm_tipo_empleado::elegir(QTreeWidgetItem* item)
{
    if (!item)
        return;
    cmbCosto->setCurrentIndex(0);
    txtDescripcion->setEnabled(true);
    if (item->text(2) == QLatin1String("0") && item->text(0) == kNuevo) {
        txtCodigo->setText(QStringLiteral("0"));
        txtDescripcion->clear();
        txtDescripcion->setFocus();
        return;
    }
    txtDescripcion->setText(item->text(0));
    chkVariable->setChecked(item->text(1) == QLatin1String("Si"));
    txtCodigo->setText(item->text(2));
    if (item->text(3) != QLatin1String("0"))
        asignar_texto_combo(cmbCosto, sql_centros_costo() + QStringLiteral("WHERE c.cc_id = ") + QString::number(item->text(3).toInt()));
}

void Frm_tipo_empleado::guardar()
{
    if (!validar_campos()) {
        mostrar_advertencia(QStringLiteral("Los campos azules son obligatorios"));
        return;
    }
    const int codigo = txtCodigo->text().toInt();
    const int id_cc = cmbCosto->currentIndex() > 0 ? codigo_elegido_combo(cmbCosto).toInt() : 0;
    try {
        const int guardado = guardar_tipo_empleado(conexion(), codigo, txtDescripcion->text(), chkVariable->isChecked(), id_cc);
        registrar_auditoria((codigo != 0 ? QStringLiteral("Actualizó el Registro tipo de Empleado ")
                                         : QStringLiteral("Incluyó el Registro tipo de Empleado ")) +
                                QString::number(guardado) + QLatin1Char(' ') + txtDescripcion->text(),
                            this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_formulario(this);
    txtDescripcion->setEnabled(false);
    cargar_tipos_empleado();
}

void Frm_tipo_empleado::importar()
{
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\n"));
    if (preguntar(QStringLiteral("¿Desea cargar los tipos de empleados?"))) {
        const QString ruta = ui().abrir_archivo(QString(), QString(), QString());
        if (ruta.isEmpty()) {
            mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        } else {
            const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
            const bool vaciar = preguntar(QStringLiteral("¿Confirma eliminar los  tipos de empleados?"));
            try {
                importar_tipos_empleado(conexion(), ruta, titulo, vaciar, QString());
                mostrar_informacion(QStringLiteral("¡Proceso realizado con éxito!"));
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
            }
        }
    }
    cargar_tipos_empleado();
}

void Frm_tipo_empleado::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- FrmTurno

FrmTurno::FrmTurno(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmTurno"));
    setWindowTitle(QStringLiteral("Turnos"));
    Lista = lista_catalogo(this, {QStringLiteral("Descripción"), QStringLiteral("H. Semanal"), QStringLiteral("Tipo Turno")});
    txtDescripcion = control<QLineEdit>(this, QStringLiteral("txtDescripcion"));
    txtDescripcion->setMaxLength(10);
    txtDescripcion->setEnabled(false);
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtCodigo->hide();
    txtHoras = control<QLineEdit>(this, QStringLiteral("txtHoras"));
    h_inicio = hora(this, QStringLiteral("h_inicio"));
    h_fin = hora(this, QStringLiteral("h_fin"));
    cmbTipo = control<QComboBox>(this, QStringLiteral("cmbTipo"));
    cmbTipo->addItems({QStringLiteral("Nocturno"), QStringLiteral("Mixto"), QStringLiteral("Diurno")});
    cmbTipo->setCurrentIndex(-1);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    asignar_imagen_boton(cmdAdd, 2);
    asignar_imagen_boton(cmdSalir, 6);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Descripción:"), txtDescripcion);
    f->addRow(QStringLiteral("Inicio:"), h_inicio);
    f->addRow(QStringLiteral("Fin:"), h_fin);
    f->addRow(QStringLiteral("Tipo:"), cmbTipo);
    f->addRow(QStringLiteral("Horas Semanales:"), txtHoras);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addLayout(f);
    capa->addLayout(botonera({cmdAdd, cmdSalir}));
    connect(Lista, &QTreeWidget::itemClicked, this, &FrmTurno::elegir);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, &FrmTurno::abrir_horario);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmTurno::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_turnos();
    agregar_encabezado_empresa(this);
    registrar_auditoria(QStringLiteral("Entró al formulario turnos"), this);
}

bool FrmTurno::validar_campos() const { return !txtDescripcion->text().isEmpty() && !txtHoras->text().isEmpty(); }

void FrmTurno::cargar_turnos()
{
    txtDescripcion->clear();
    Lista->clear();
    auto* nuevo = new QTreeWidgetItem(Lista, {kNuevo});
    nuevo->setData(0, Qt::UserRole, 0);
    try {
        for (const Turno& t : listar_turnos(conexion())) {
            auto* it = new QTreeWidgetItem(Lista, {t.descripcion, QString::number(t.horas), texto_tipo_turno(t.tipo)});
            it->setIcon(0, imagen_cv(10));
            it->setData(0, Qt::UserRole, t.id);
            it->setData(1, Qt::UserRole, t.inicio);
            it->setData(2, Qt::UserRole, t.fin);
        }
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), e.mensaje());
    }
}

void FrmTurno::elegir(QTreeWidgetItem* item)
{
    if (!item)
        return;
    txtDescripcion->setEnabled(true);
    if (item->data(0, Qt::UserRole).toInt() == 0) {
        txtCodigo->setText(QStringLiteral("0"));
        txtDescripcion->clear();
        txtDescripcion->setFocus();
        return;
    }
    txtDescripcion->setText(item->text(0));
    txtCodigo->setText(QString::number(item->data(0, Qt::UserRole).toInt()));
    txtHoras->setText(item->text(1));
    cmbTipo->setCurrentIndex(cmbTipo->findText(item->text(2)));
    h_inicio->setTime(item->data(1, Qt::UserRole).toTime());
    h_fin->setTime(item->data(2, Qt::UserRole).toTime());
}

void FrmTurno::abrir_horario(QTreeWidgetItem* item)
{
    // a shift not saved yet has no timetable to keep
    if (!item || item->data(0, Qt::UserRole).toInt() == 0)
        return;
    traspaso_nomina().turno_id = item->data(0, Qt::UserRole).toInt();
    traspaso_nomina().turno_descripcion = item->text(0);
    mostrar_formulario_por_nombre(QStringLiteral("FrmHsemana"));
}

void FrmTurno::guardar()
{
    if (!validar_campos()) {
        mostrar_advertencia(QStringLiteral("Los Campos Azules son obligatorios"));
        return;
    }
    bool ok = false;
    Turno t;
    t.horas = txtHoras->text().trimmed().toInt(&ok);
    if (!ok) {
        mostrar_advertencia(QStringLiteral("Las horas semanales deben ser un número entero"));
        return;
    }
    t.id = txtCodigo->text().toInt();
    t.descripcion = txtDescripcion->text();
    t.inicio = h_inicio->time();
    t.fin = h_fin->time();
    t.tipo = cmbTipo->currentIndex() + 1;
    try {
        const int codigo = guardar_turno(conexion(), t);
        registrar_auditoria((t.id != 0 ? QStringLiteral("Actualizó el turno") : QStringLiteral("Creó el turno")) +
                                QString::number(codigo) + QLatin1Char(' ') + t.descripcion,
                            this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_formulario(this);
    cmbTipo->setCurrentIndex(-1);
    txtDescripcion->setEnabled(false);
    cargar_turnos();
}

// ---- FrmHsemana

FrmHsemana::FrmHsemana(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmHsemana"));
    setWindowTitle(QStringLiteral("Horario Semana"));
    setProperty("Tag", QStringLiteral("Nómina"));
    Label1 = control<QLabel>(this, QStringLiteral("Label1"));
    cmbDia = control<QComboBox>(this, QStringLiteral("cmbDia"));
    for (int d = 1; d <= 7; ++d)
        cmbDia->addItem(nombre_dia_semana(d));
    cmbDia->setCurrentIndex(-1);
    hEnt1 = hora(this, QStringLiteral("hEnt1"));
    hSal1 = hora(this, QStringLiteral("hSal1"));
    hEnt2 = hora(this, QStringLiteral("hEnt2"));
    hSal2 = hora(this, QStringLiteral("hSal2"));
    cmdAgr = boton_nombre(this, QStringLiteral("cmdAgr"), QStringLiteral("+"));
    GridDatos = control<QTableWidget>(this, QStringLiteral("GridDatos"));
    auto* edicion = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(cmbDia), static_cast<QWidget*>(hEnt1), static_cast<QWidget*>(hSal1),
                       static_cast<QWidget*>(hEnt2), static_cast<QWidget*>(hSal2), static_cast<QWidget*>(cmdAgr)})
        edicion->addWidget(w);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Label1);
    capa->addLayout(edicion);
    capa->addWidget(GridDatos, 1);
    connect(cmdAgr, &QPushButton::clicked, this, &FrmHsemana::agregar);
    connect(GridDatos, &QTableWidget::cellClicked, this, &FrmHsemana::elegir_celda);
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    Label1->setText(traspaso_nomina().turno_descripcion);
    preparar_grilla_horario();
    cargar_horario_semana();
}

void FrmHsemana::preparar_grilla_horario()
{
    GridDatos->clear();
    GridDatos->setRowCount(7);
    GridDatos->setColumnCount(4);
    GridDatos->setHorizontalHeaderLabels({QStringLiteral("Entrada1"), QStringLiteral("Salida1"), QStringLiteral("Entrada2"),
                                          QStringLiteral("Salida2")});
    GridDatos->setVerticalHeaderLabels(QStringList(7, QString()));
    GridDatos->setCornerButtonEnabled(false);
    GridDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the day names' column (the row headers) and the four time columns, 12 characters each
    const int ancho = GridDatos->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 8;
    GridDatos->verticalHeader()->setFixedWidth(ancho);
    fijar_anchos_columnas(GridDatos, {12, 12, 12, 12});
    // the corner cell above the day names: Qt's corner button paints no text, so a label fills it
    if (auto* esquina = GridDatos->findChild<QAbstractButton*>(); esquina && !esquina->findChild<QLabel*>()) {
        auto* texto = control<QLabel>(esquina, QStringLiteral("lblEsquina"));
        texto->setText(QStringLiteral("Dias/Horario"));
        texto->setAlignment(Qt::AlignCenter);
        // the corner button is disabled (it would select the whole grid): its text stays plain
        QPalette p = texto->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Active, QPalette::WindowText));
        texto->setPalette(p);
        auto* capa = new QHBoxLayout(esquina);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->addWidget(texto);
    }
}

void FrmHsemana::cargar_horario_semana()
{
    try {
        int fila = 0;
        for (const DiaHorario& d : leer_horario(conexion(), traspaso_nomina().turno_id)) {
            if (fila >= 7)
                break;
            GridDatos->setVerticalHeaderItem(fila, new QTableWidgetItem(nombre_dia_semana(d.dia)));
            const QTime horas[] = {d.entrada1, d.salida1, d.entrada2, d.salida2};
            for (int c = 0; c < 4; ++c)
                GridDatos->setItem(fila, c, new QTableWidgetItem(horas[c].isValid() ? horas[c].toString(QStringLiteral("HH:mm")) : QString()));
            ++fila;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmHsemana::elegir_celda(int fila, int columna)
{
    const QTableWidgetItem* celda = GridDatos->item(fila, columna);
    if (!celda || celda->text().isEmpty())
        return;
    const QTableWidgetItem* cabeza = GridDatos->verticalHeaderItem(fila);
    if (cabeza)
        cmbDia->setCurrentIndex(cmbDia->findText(cabeza->text()));
    QTimeEdit* editores[] = {hEnt1, hSal1, hEnt2, hSal2};
    for (int c = 0; c < 4; ++c)
        if (const QTableWidgetItem* it = GridDatos->item(fila, c))
            editores[c]->setTime(QTime::fromString(it->text(), QStringLiteral("HH:mm")));
}

void FrmHsemana::agregar()
{
    if (cmbDia->currentIndex() < 0) {
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), QStringLiteral("Debe Seleccionar un dia"));
        return;
    }
    try {
        guardar_dia_horario(conexion(), traspaso_nomina().turno_id,
                            {cmbDia->currentIndex() + 1, hEnt1->time(), hSal1->time(), hEnt2->time(), hSal2->time()},
                            QStringLiteral("Nómina"));
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), QStringLiteral("Ha sucedido el siguiente error") + e.mensaje());
    }
    preparar_grilla_horario();
    cargar_horario_semana();
}

}  // namespace morvel
