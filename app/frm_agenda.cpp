#include "app/frm_agenda.h"

#include "app/agenda_usuarios.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace morvel {

namespace {
const QDate kSinFecha(1900, 1, 1);

template <class T>
T* control(QWidget* p, const char* n) {
    auto* w = new T(p);
    w->setObjectName(QString::fromLatin1(n));
    return w;
}
QPushButton* boton(QWidget* p, const char* n, const QString& t) {
    auto* b = control<QPushButton>(p, n);
    b->setText(t);
    b->setAutoDefault(false);
    return b;
}
QDateEdit* fecha(QWidget* p, const char* n) {
    auto* d = control<CajaFecha>(p, n);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}
QString texto_fecha(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
void error(const std::exception& e) {
    const auto* bd = dynamic_cast<const ErrorBD*>(&e);
    mostrar_advertencia(QString(), bd ? bd->mensaje() : QString::fromUtf8(e.what()));
}
QTreeWidget* lista_usuarios(QWidget* p, const char* n) {
    auto* l = control<QTreeWidget>(p, n);
    l->setRootIsDecorated(false);
    l->setHeaderLabels({QStringLiteral("Usuario"), QStringLiteral("tipo"), QStringLiteral("codigo")});
    l->setColumnHidden(1, true);
    l->setColumnHidden(2, true);
    l->setColumnWidth(0, 382);  // (5733 twips)
    return l;
}
}  // namespace

void fijar_sin_fecha(QDateEdit* d) { d->setDate(kSinFecha); }
QDate fecha_opcional(const QDateEdit* d) { return d->date() == kSinFecha ? QDate() : d->date(); }

// ------------------------------------------------------------------ FrmAgenda

FrmAgenda::FrmAgenda(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmAgenda"));
    setWindowTitle(QStringLiteral("Agenda"));
    setProperty("Tag", QStringLiteral("Configuración"));
    Lista = control<QTreeWidget>(this, "Lista");
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Tipo"), QStringLiteral("Tema"), QStringLiteral("Fecha"),
                            QStringLiteral("Categoria"), QStringLiteral("Nota"), QStringLiteral("Fecha_Record"),
                            QStringLiteral("Repetir"), QStringLiteral("Caduca"), QStringLiteral("Fin")});
    for (int c = 4; c <= 9; ++c) Lista->setColumnHidden(c, true);
    // (widths of 1323, 2117, 4586 and 2117 twips, 15 to a pixel)
    for (const auto& [c, ancho] : {std::pair{0, 88}, std::pair{1, 141}, std::pair{2, 306}, std::pair{3, 141}})
        Lista->setColumnWidth(c, ancho);
    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtId = control<QLineEdit>(Frame1, "txtId");
    txtId->setReadOnly(true);
    cmbTipo = control<QComboBox>(Frame1, "cmbTipo");
    cmbTipo->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Obligaciones"), QStringLiteral("Cita"), QStringLiteral("Tarea")});
    txtTema = control<QLineEdit>(Frame1, "txtTema");
    DtpFecha = fecha(Frame1, "DtpFecha");
    cmbClas = control<QComboBox>(Frame1, "cmbClas");
    for (int i = 0; i <= 5; ++i) cmbClas->addItem(nombre_categoria_agenda(i));
    txtNota = control<QLineEdit>(Frame1, "txtNota");
    FRecor = control<QGroupBox>(Frame1, "FRecor");
    DTPRecord = fecha(FRecor, "DTPRecord");
    FRepetir = control<QGroupBox>(Frame1, "FRepetir");
    cmbRepetir = control<QComboBox>(FRepetir, "cmbRepetir");
    for (int i = 0; i <= 4; ++i) cmbRepetir->addItem(nombre_repeticion_agenda(i));
    DtpCaduca = fecha(FRepetir, "DtpCaduca");
    for (QDateEdit* d : {DtpFecha, DTPRecord, DtpCaduca}) preparar_fecha_opcional(d);
    auto* fr = new QFormLayout(FRecor);
    fr->addRow(QStringLiteral("A partir de:"), DTPRecord);
    auto* fp = new QFormLayout(FRepetir);
    fp->addRow(QStringLiteral("Cada:"), cmbRepetir);
    fp->addRow(QStringLiteral("Caduca:"), DtpCaduca);
    auto* f = new QFormLayout(Frame1);
    f->addRow(QStringLiteral("ID:"), txtId);
    f->addRow(QStringLiteral("Tipo:"), cmbTipo);
    f->addRow(QStringLiteral("Tema:"), txtTema);
    f->addRow(QStringLiteral("Inicio:"), DtpFecha);
    f->addRow(QStringLiteral("Categoría:"), cmbClas);
    f->addRow(QStringLiteral("Nota:"), txtNota);
    f->addRow(FRecor);
    f->addRow(FRepetir);
    ChkRecord = control<QCheckBox>(this, "ChkRecord");
    ChkRecord->setText(QStringLiteral("Recordatorio"));
    ChkRepetir = control<QCheckBox>(this, "ChkRepetir");
    ChkRepetir->setText(QStringLiteral("Repetir"));
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("Guardar"));
    cmdAsignar = boton(this, "cmdAsignar", QStringLiteral("Asignar"));
    cmdFinalizar = boton(this, "cmdFinalizar", QStringLiteral("Finalizar"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addWidget(Frame1);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(ChkRecord);
    marcas->addWidget(ChkRepetir);
    marcas->addStretch();
    marcas->addWidget(cmdAdd);
    marcas->addWidget(cmdAsignar);
    marcas->addWidget(cmdFinalizar);
    marcas->addWidget(cmdSalir);
    capa->addLayout(marcas);
    connect(ChkRecord, &QCheckBox::clicked, this, [this](bool b) { FRecor->setEnabled(b); });
    connect(ChkRepetir, &QCheckBox::clicked, this, [this](bool b) { FRepetir->setEnabled(b); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmAgenda::guardar_agenda);
    connect(cmdAsignar, &QPushButton::clicked, this, &FrmAgenda::asignar);
    connect(cmdFinalizar, &QPushButton::clicked, this, &FrmAgenda::finalizar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    asignar_iconos_lista(Lista);
    limpiar_agenda();
    cargar_lista_agenda();
}

void FrmAgenda::limpiar_agenda() {
    id_ = 0;
    cmdAsignar->setEnabled(false);
    cmdFinalizar->setEnabled(false);
    Frame1->setEnabled(false);
    cmbTipo->setCurrentIndex(0);
    for (QDateEdit* d : {DtpFecha, DTPRecord, DtpCaduca}) fijar_sin_fecha(d);
    ChkRecord->setChecked(false);
    ChkRepetir->setChecked(false);
    FRecor->setEnabled(false);
    FRepetir->setEnabled(false);
    cmbRepetir->setCurrentIndex(0);
    cmbClas->setCurrentIndex(0);
    txtTema->clear();
    txtNota->clear();
}

void FrmAgenda::cargar_lista_agenda() {
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)")}));
    try {
        for (const EntradaAgenda& e : listar_agenda(conexion(), sesion().usuario_nombre)) {
            auto* i = new QTreeWidgetItem(QStringList{QString::number(e.id), obtener_nombre_tipo_agenda(e.tipo), e.tema,
                                                      texto_fecha(e.inicio), nombre_categoria_agenda(e.categoria), e.nota,
                                                      texto_fecha(e.recordatorio), nombre_repeticion_agenda(e.repeticion),
                                                      texto_fecha(e.caduca), texto_fecha(e.fin)});
            i->setIcon(0, imagen_cv(1));
            Lista->addTopLevelItem(i);
        }
    } catch (const std::exception& e) {
        error(e);
    }
}

void FrmAgenda::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    limpiar_agenda();
    if (item->text(0) != QLatin1String("(Nuevo)")) {
        cmdAsignar->setEnabled(true);
        cmdFinalizar->setEnabled(true);
        id_ = item->text(0).toInt();
        cmbTipo->setCurrentIndex(std::max(0, cmbTipo->findText(item->text(1))));
        txtTema->setText(item->text(2));
        DtpFecha->setDate(QDate::fromString(item->text(3), QStringLiteral("dd/MM/yyyy")));
        cmbClas->setCurrentIndex(std::max(0, cmbClas->findText(item->text(4))));
        txtNota->setText(item->text(5));
        if (!item->text(6).isEmpty()) DTPRecord->setDate(QDate::fromString(item->text(6), QStringLiteral("dd/MM/yyyy")));
        if (!item->text(8).isEmpty()) DtpCaduca->setDate(QDate::fromString(item->text(8), QStringLiteral("dd/MM/yyyy")));
        cmbRepetir->setCurrentIndex(std::max(0, cmbRepetir->findText(item->text(7))));
    }
    Frame1->setEnabled(true);
    txtId->setText(QString::number(id_));
    cmbTipo->setFocus();
}

bool FrmAgenda::guardar_agenda() {
    EntradaAgenda e;
    e.id = id_;
    e.tipo = cmbTipo->currentIndex();
    e.tema = txtTema->text();
    e.inicio = fecha_opcional(DtpFecha);
    e.categoria = cmbClas->currentIndex();
    e.nota = txtNota->text();
    e.recordatorio = fecha_opcional(DTPRecord);
    e.repeticion = cmbRepetir->currentIndex();
    e.caduca = fecha_opcional(DtpCaduca);
    e.usuario = sesion().usuario_nombre;
    try {
        guardar_entrada_agenda(conexion(), e);
    } catch (const std::exception& ex) {
        error(ex);
        return false;
    }
    limpiar_agenda();
    cargar_lista_agenda();
    return true;
}

void FrmAgenda::asignar() {
    traspaso().agenda_id = id_;
    FrmAgUser f(id_, this);
    ui().ejecutar_modal(f);
}

void FrmAgenda::finalizar() {
    std::optional<QDate> inicio;
    try {
        inicio = ocurrencia_a_finalizar(conexion(), id_, sesion().usuario_nombre);
    } catch (const std::exception& e) {
        error(e);
        return;
    }
    if (!inicio) return;
    traspaso().agenda_id = id_;
    traspaso().tabla_codigos_largo = texto_fecha(*inicio);
    FrmCerrarAg f(this);
    ui().ejecutar_modal(f);
}

// ------------------------------------------------------------------ FrmAgUser

FrmAgUser::FrmAgUser(int agenda_id, QWidget* padre) : QDialog(padre), agenda_id_(agenda_id) {
    setObjectName(QStringLiteral("FrmAgUser"));
    setWindowTitle(QStringLiteral("Asignar Agendas"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    ListaCd = lista_usuarios(marco, "ListaCd");
    ListaCA = lista_usuarios(marco, "ListaCA");
    chktcd = control<QCheckBox>(marco, "chktcd");
    chktcd->setText(QStringLiteral("Marcar Todos"));
    chktca = control<QCheckBox>(marco, "chktca");
    chktca->setText(QStringLiteral("Marcar Todos"));
    cmdAgr = boton(marco, "cmdAgr", QStringLiteral(">"));
    cmdEli = boton(marco, "cmdEli", QStringLiteral("<"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Usuarios disponibles"), marco), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Usuarios asignados"), marco), 0, 2);
    g->addWidget(chktcd, 1, 0);
    g->addWidget(chktca, 1, 2);
    g->addWidget(ListaCd, 2, 0, 2, 1);
    g->addWidget(cmdAgr, 2, 1);
    g->addWidget(cmdEli, 3, 1);
    g->addWidget(ListaCA, 2, 2, 2, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(cmdSalir, 0, Qt::AlignRight);
    const auto todos = [](QTreeWidget* l, bool b) {
        for (int i = 0; i < l->topLevelItemCount(); ++i) l->topLevelItem(i)->setCheckState(0, b ? Qt::Checked : Qt::Unchecked);
    };
    connect(chktcd, &QCheckBox::clicked, this, [this, todos](bool b) { todos(ListaCd, b); });
    connect(chktca, &QCheckBox::clicked, this, [this, todos](bool b) { todos(ListaCA, b); });
    connect(cmdAgr, &QPushButton::clicked, this, [this] {
        asignar();
        cargar_usuarios_agenda();
    });
    connect(cmdEli, &QPushButton::clicked, this, [this] {
        quitar();
        cargar_usuarios_agenda();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    cargar_usuarios_agenda();
}

void FrmAgUser::cargar_usuarios_agenda() {
    ListaCd->clear();
    ListaCA->clear();
    try {
        for (int asignados = 0; asignados <= 1; ++asignados)
            for (const UsuarioAgenda& u : usuarios_agenda(conexion(), agenda_id_, asignados != 0)) {
                // the name, the login in the hidden column "tipo", the column "codigo" left empty
                auto* i = new QTreeWidgetItem(QStringList{u.nombre, u.login, QString()});
                i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
                i->setCheckState(0, Qt::Unchecked);
                (asignados ? ListaCA : ListaCd)->addTopLevelItem(i);
            }
    } catch (const std::exception& e) {
        error(e);
    }
}

namespace {
QStringList marcados(QTreeWidget* l) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->checkState(0) == Qt::Checked) r << l->topLevelItem(i)->text(0);
    return r;
}
}  // namespace

void FrmAgUser::asignar() {
    try {
        asignar_agenda(conexion(), agenda_id_, marcados(ListaCd));
    } catch (const std::exception&) {
    }
}

void FrmAgUser::quitar() {
    try {
        quitar_agenda(conexion(), agenda_id_, marcados(ListaCA));
    } catch (const std::exception& e) {
        error(e);
    }
}

// ------------------------------------------------------------------ FrmCerrarAg

FrmCerrarAg::FrmCerrarAg(QWidget* padre)
    : FrmCerrarAg(traspaso().agenda_id, QDate::fromString(traspaso().tabla_codigos_largo, QStringLiteral("dd/MM/yyyy")),
                  padre) {}

FrmCerrarAg::FrmCerrarAg(int agenda_id, const QDate& inicio, QWidget* padre)
    : QDialog(padre), agenda_id_(agenda_id), inicio_(inicio) {
    setObjectName(QStringLiteral("FrmCerrarAg"));
    setWindowTitle(QStringLiteral("Finalizar Agenda"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    txtNota = control<QLineEdit>(marco, "txtNota");
    txtNota->setReadOnly(true);
    DTPFecha = fecha(marco, "DTPFecha");
    preparar_fecha_opcional(DTPFecha);
    txtObser = control<QLineEdit>(marco, "txtObser");
    lblProcesado = control<QLabel>(marco, "lblProcesado");
    auto* f = new QFormLayout(marco);
    f->addRow(QStringLiteral("Nota:"), txtNota);
    f->addRow(QStringLiteral("Realizado:"), DTPFecha);
    f->addRow(QStringLiteral("Observación:"), txtObser);
    f->addRow(lblProcesado);
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("Guardar"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        if (cmdAdd->text() == QLatin1String("Guardar") ? finalizar_agenda() : liberar_agenda()) accept();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    fijar_sin_fecha(DTPFecha);
    cargar_ocurrencia_agenda();
}

void FrmCerrarAg::cargar_ocurrencia_agenda() {
    try {
        const auto o = leer_ocurrencia(conexion(), agenda_id_, sesion().usuario_nombre, inicio_);
        if (const auto e = leer_entrada_agenda(conexion(), agenda_id_)) tipo_ = e->tipo;
        if (!o) return;
        txtNota->setText(o->nota);
        tipo_ = o->tipo;
        if (o->realizado.isValid()) {
            DTPFecha->setDate(o->realizado);
            txtObser->setText(o->observacion);
            if (!o->procesado_por.isEmpty()) lblProcesado->setText(QStringLiteral("Procesado por:") + o->procesado_por);
            if (o->dueno == sesion().usuario_nombre.left(50))
                cmdAdd->setText(QStringLiteral("Liberar"));
            else
                cmdAdd->setEnabled(false);
        }
    } catch (const std::exception& e) {
        error(e);
    }
}

bool FrmCerrarAg::finalizar_agenda() {
    const QString tipo = obtener_nombre_tipo_agenda(tipo_);
    const QDate realizado = fecha_opcional(DTPFecha);
    if (!realizado.isValid()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar la fecha en que se procesó la ") + tipo);
        return false;
    }
    if (txtObser->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una observación ") + tipo);
        txtObser->setFocus();
        return false;
    }
    if (!preguntar(QStringLiteral("Este proceso es irreversible,¿Desea Continuar?"))) return false;
    try {
        finalizar_ocurrencia(conexion(), agenda_id_, inicio_, realizado, txtObser->text(), txtNota->text());
    } catch (const std::exception& e) {
        error(e);
        return false;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    return true;
}

bool FrmCerrarAg::liberar_agenda() {
    if (!preguntar(QStringLiteral("Este proceso es irreversible,¿Desea liberar la agenda?"))) return false;
    try {
        liberar_ocurrencia(conexion(), agenda_id_, inicio_);
    } catch (const std::exception& e) {
        error(e);
        return false;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    return true;
}

}  // namespace morvel
