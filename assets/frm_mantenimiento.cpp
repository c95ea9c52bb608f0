#include "assets/frm_mantenimiento.h"

#include "assets/activos.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_activos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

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

namespace morvel {

namespace {

const QString kExito = QStringLiteral("Proceso realizado con Éxito!!!");

QTreeWidget* lista(QWidget* padre, const QStringList& titulos) {
    auto* l = control<QTreeWidget>(padre, QStringLiteral("Lista"));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(titulos);
    return l;
}

QDateEdit* fecha(QWidget* padre, const QString& nombre) {
    auto* d = control<CajaFecha>(padre, nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

bool numerico(const QString& t) {
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}

void error(const std::exception& e) {
    if (auto* a = dynamic_cast<const ErrorActivo*>(&e)) mostrar_advertencia(a->mensaje());
    else if (auto* b = dynamic_cast<const ErrorBD*>(&e)) mostrar_advertencia(QString(), b->mensaje());
    else mostrar_advertencia(QString(), QString::fromStdString(e.what()));
}

// Requester box: Enter resolves the text to one worker, or opens the worker search.
// Returns true when a worker was set.
bool resolver_trabajador(QLineEdit* codigo, QLineEdit* nombre, bool vacio_busca) {
    Traspaso& t = traspaso();
    t.busqueda_tipo = 10;
    t.busqueda_texto = codigo->text();
    t.busqueda_codigo.clear();
    if (codigo->text().isEmpty() && !vacio_busca) return false;
    try {
        if (!codigo->text().isEmpty()) {
            buscar_trabajador_por_texto(codigo->text());
            if (t.trabajador_id != 0) {
                codigo->setText(QString::number(t.trabajador_id));
                nombre->setText(describir_trabajador(t.trabajador_id));
                return true;
            }
        }
        t.busqueda_tipo = 10;
        t.busqueda_texto = codigo->text();
        t.busqueda_codigo.clear();
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        if (!t.busqueda_codigo.isEmpty()) {
            codigo->setText(t.busqueda_codigo);
            nombre->setText(describir_trabajador(t.busqueda_codigo.toInt()));
            return true;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------- FrmDetMtto

FrmDetMtto::FrmDetMtto(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmDetMtto"));
    setWindowTitle(QStringLiteral("Solicitudes de Mantenimientos"));
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    DTPDesde = fecha(marco, QStringLiteral("DTPDesde"));
    DTPHasta = fecha(marco, QStringLiteral("DTPHasta"));
    cmdDA = boton_nombre(marco, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmdMA = boton_nombre(marco, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdMS = boton_nombre(marco, QStringLiteral("cmdMS"), QStringLiteral(">"));
    cmbStatus = control<QComboBox>(marco, QStringLiteral("cmbStatus"));
    txtCodTrab = control<QLineEdit>(marco, QStringLiteral("txtCodTrab"));
    txtNombre = control<QLineEdit>(marco, QStringLiteral("txtNombre"));
    txtNombre->setEnabled(false);
    cmdNotas = boton_nombre(marco, QStringLiteral("cmdNotas"), QStringLiteral("Notas"));
    g->addWidget(new QLabel(QStringLiteral("Período:"), marco), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Desde"), marco), 0, 1);
    g->addWidget(DTPDesde, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Hasta"), marco), 0, 3);
    g->addWidget(DTPHasta, 0, 4);
    g->addWidget(cmdDA, 0, 5);
    g->addWidget(cmdMA, 0, 6);
    g->addWidget(cmdMS, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Status:"), marco), 1, 0);
    g->addWidget(cmbStatus, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Solicitante:"), marco), 1, 3);
    g->addWidget(txtCodTrab, 1, 4);
    g->addWidget(txtNombre, 1, 5, 1, 3);
    g->addWidget(cmdNotas, 1, 8);
    v->addWidget(marco);
    Lista = lista(this, {QStringLiteral("Número"), QStringLiteral("Trab"), QStringLiteral("Nombre"), QStringLiteral("Fecha"),
                         QStringLiteral("Status"), QStringLiteral("Manteminiento"), QStringLiteral("Observación")});
    v->addWidget(Lista, 1);
    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(txtCodTrab, &QLineEdit::returnPressed, this, [this] {
        if (!txtCodTrab->text().isEmpty()) resolver_trabajador(txtCodTrab, txtNombre, false);
    });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_solicitud(Lista->indexOfTopLevelItem(i)); });
    connect(cmdNotas, &QPushButton::clicked, this, &FrmDetMtto::abrir_notas);
    aplicar_estilo_formulario(this);
    DTPHasta->setDate(hoy());
    DTPDesde->setDate(QDate(hoy().year(), hoy().month(), 1));
    cargar_combo(QStringLiteral("(Todos)"), cmbStatus, QStringLiteral("SELECT DISTINCT man_status, man_status FROM sol_mtto"));
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
}

void FrmDetMtto::VerReporte() {
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    QString sql = QStringLiteral("SELECT man_id, man_trab, man_fecha, man_status, man_tipo, man_obs FROM sol_mtto WHERE man_fecha >= ? AND man_fecha <= ?");
    QVariantList v = {DTPDesde->date(), DTPHasta->date()};
    if (cmbStatus->currentIndex() > 0) {
        sql += QStringLiteral(" AND man_status = ?");
        v << cmbStatus->currentText().left(100).trimmed();
    }
    if (numerico(txtCodTrab->text())) {
        sql += QStringLiteral(" AND man_trab = ?");
        v << txtCodTrab->text().trimmed().toInt();
    }
    try {
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente())
            new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("man_id")), rs.texto(QStringLiteral("man_trab")),
                                        describir_trabajador(rs.entero(QStringLiteral("man_trab"))), fecha_dma(rs.fecha(QStringLiteral("man_fecha"))),
                                        rs.texto(QStringLiteral("man_status")), nombre_tipo_mantenimiento(rs.entero(QStringLiteral("man_tipo"))),
                                        rs.texto(QStringLiteral("man_obs"))});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDetMtto::abrir_solicitud(int f) {
    QTreeWidgetItem* i = Lista->topLevelItem(f);
    mantenimiento_id() = (!i || f == 0) ? 0 : i->text(0).toInt();
    FrmSolMtto d(this);
    ui().ejecutar_modal(d);
}

void FrmDetMtto::abrir_notas() {
    QTreeWidgetItem* i = Lista->currentItem();
    if (!i || Lista->indexOfTopLevelItem(i) == 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar una solicitud"));
    mantenimiento_id() = i->text(0).toInt();
    FrmNotasMtto d(this);
    ui().ejecutar_modal(d);
}

// ---------------------------------------------------------------- FrmSolMtto

FrmSolMtto::FrmSolMtto(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmSolMtto"));
    setWindowTitle(QStringLiteral("Solicitud de Mantenimiento"));
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione Mantenimineto"), this);
    auto* f = new QFormLayout(marco);
    DTPFecha = fecha(marco, QStringLiteral("DTPFecha"));
    txtCodTrab = control<QLineEdit>(marco, QStringLiteral("txtCodTrab"));
    txtNombre = control<QLineEdit>(marco, QStringLiteral("txtNombre"));
    txtNombre->setEnabled(false);
    cmbDpto = control<QComboBox>(marco, QStringLiteral("cmbDpto"));
    txtComentarios = control<QLineEdit>(marco, QStringLiteral("txtComentarios"));
    txtMov = control<QLineEdit>(marco, QStringLiteral("txtMov"));
    txtStatus = control<QLineEdit>(marco, QStringLiteral("txtStatus"));
    txtStatus2 = control<QLineEdit>(marco, QStringLiteral("txtStatus2"));
    for (QLineEdit* c : {txtMov, txtStatus, txtStatus2}) c->setReadOnly(true);
    auto* solicitante = new QHBoxLayout;
    solicitante->addWidget(txtCodTrab, 1);
    solicitante->addWidget(txtNombre, 3);
    f->addRow(QStringLiteral("Fecha:"), DTPFecha);
    f->addRow(QStringLiteral("Solicitante:"), solicitante);
    f->addRow(QStringLiteral("Departamento:"), cmbDpto);
    f->addRow(QStringLiteral("Comentario:"), txtComentarios);
    f->addRow(QStringLiteral("Nro Mov:"), txtMov);
    f->addRow(QStringLiteral("Status:"), txtStatus);
    f->addRow(QStringLiteral("Status en Mantenimiento:"), txtStatus2);
    v->addWidget(marco);

    fraMtto = new QGroupBox(QStringLiteral("Mantenimiento"), this);
    fraMtto->setObjectName(QStringLiteral("fraMtto"));
    auto* m = new QFormLayout(fraMtto);
    DTPCierre = fecha(fraMtto, QStringLiteral("DTPCierre"));
    cmbArea = control<QComboBox>(fraMtto, QStringLiteral("cmbArea"));
    cmbRep = control<QComboBox>(fraMtto, QStringLiteral("cmbRep"));
    cmdProcesar = boton_nombre(fraMtto, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
    txtMovInv = control<QLineEdit>(fraMtto, QStringLiteral("txtMovInv"));
    txtAlmMov = control<QLineEdit>(fraMtto, QStringLiteral("txtAlmMov"));
    cmbSigno = control<QComboBox>(fraMtto, QStringLiteral("cmbSigno"));
    cmbSigno->addItem(QStringLiteral("Salida"), -1);
    cmbSigno->addItem(QStringLiteral("Entrada"), 1);
    cmdAsignar = boton_nombre(fraMtto, QStringLiteral("cmdAsignar"), QStringLiteral("Asignar Movimiento"));
    m->addRow(QStringLiteral("Fecha Cierre:"), DTPCierre);
    m->addRow(QStringLiteral("Area:"), cmbArea);
    m->addRow(QStringLiteral("Tipo Reparación:"), cmbRep);
    m->addRow(QString(), cmdProcesar);
    auto* mov = new QHBoxLayout;
    mov->addWidget(txtMovInv);
    mov->addWidget(new QLabel(QStringLiteral("Almacén:"), fraMtto));
    mov->addWidget(txtAlmMov);
    mov->addWidget(cmbSigno);
    mov->addWidget(cmdAsignar);
    m->addRow(QStringLiteral("Movimiento Inventario:"), mov);
    v->addWidget(fraMtto);

    auto* b = new QHBoxLayout;
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdAprobar = boton_nombre(this, QStringLiteral("cmdAprobar"), QStringLiteral("Aprobar"));
    CmdAnular = boton_nombre(this, QStringLiteral("CmdAnular"), QStringLiteral("Eliminar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    for (QPushButton* x : {cmdAdd, cmdAprobar, CmdAnular, cmdSalir}) b->addWidget(x);
    v->addLayout(b);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmSolMtto::guardar);
    connect(cmdAprobar, &QPushButton::clicked, this, &FrmSolMtto::aprobar);
    connect(CmdAnular, &QPushButton::clicked, this, &FrmSolMtto::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmSolMtto::procesar);
    connect(cmdAsignar, &QPushButton::clicked, this, &FrmSolMtto::asignar_movimiento);
    connect(txtCodTrab, &QLineEdit::returnPressed, this, &FrmSolMtto::buscar_solicitante);

    aplicar_estilo_formulario(this);
    txtMov->setText(QString::number(mantenimiento_id()));
    DTPFecha->setDate(hoy());
    DTPCierre->setDate(hoy());
    txtStatus->setText(QStringLiteral("PENDIENTE"));
    txtStatus2->setText(QStringLiteral("PENDIENTE"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbArea, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion ORDER BY cla_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbRep, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion ORDER BY cla_des"));
    cargar_solicitud_mantenimiento();
}

void FrmSolMtto::cargar_solicitud_mantenimiento() {
    try {
        cargada_ = leer_solicitud(conexion(), mantenimiento_id());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    fraMtto->setEnabled(cargada_.id != 0);
    if (cargada_.id == 0) return;
    DTPFecha->setDate(cargada_.fecha);
    txtStatus->setText(cargada_.status);
    txtStatus2->setText(cargada_.status2);
    txtCodTrab->setText(QString::number(cargada_.trabajador));
    txtNombre->setText(describir_trabajador(cargada_.trabajador));
    asignar_texto_combo(cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = %1").arg(cargada_.departamento));
    txtComentarios->setText(cargada_.observacion);
}

void FrmSolMtto::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

void FrmSolMtto::buscar_solicitante() {
    Traspaso& t = traspaso();
    resolver_trabajador(txtCodTrab, txtNombre, true);
    // the department of the worker described last (this lookup's, or an earlier one's when the
    // search was closed without a choice)
    if (t.codigo_clasificacion > 0)
        asignar_texto_combo(cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = %1").arg(t.codigo_clasificacion));
    cmbDpto->setFocus();
}

void FrmSolMtto::guardar() {
    if (!numerico(txtCodTrab->text())) return mostrar_advertencia(QStringLiteral("Debe especificar un trabajador"));
    if (cmbDpto->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe especificar un departamento"));
    if (const QString m = motivo_no_guardar(cargada_); !m.isEmpty()) return mostrar_advertencia(m);
    if (txtComentarios->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una observación"));
    if (!preguntar(QStringLiteral("¿Confirma guardar la información suministrada?"))) return;
    SolicitudMantenimiento s = cargada_;
    s.id = mantenimiento_id();
    s.fecha = DTPFecha->date();
    s.trabajador = txtCodTrab->text().trimmed().toInt();
    s.departamento = valor_oculto_combo(cmbDpto->currentText()).toInt();
    s.observacion = txtComentarios->text();
    try {
        guardar_solicitud(conexion(), s, leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Usr")).toString());
    } catch (const std::exception& e) {
        return error(e);
    }
    mostrar_informacion(kExito);
    accept();
}

// The buttons test the statuses loaded with the dialog (for a number that names no request, the
// defaults the dialog kept), not as they stand at the click.
void FrmSolMtto::aprobar() {
    SolicitudMantenimiento s = cargada_;
    s.id = mantenimiento_id();
    if (const QString m = motivo_no_aprobar(s); !m.isEmpty()) return mostrar_advertencia(m);
    if (!preguntar(QStringLiteral("¿Confirma aprobar la Solicitud?"))) return;
    try {
        aprobar_solicitud(conexion(), s.id);
    } catch (const std::exception& e) {
        return error(e);
    }
    mostrar_informacion(kExito);
    accept();
}

void FrmSolMtto::eliminar() {
    SolicitudMantenimiento s = cargada_;
    s.id = mantenimiento_id();
    if (const QString m = motivo_no_eliminar(s); !m.isEmpty()) return mostrar_advertencia(m);
    if (!preguntar(QStringLiteral("¿Confirma eliminar la Solicitud?"))) return;
    try {
        eliminar_solicitud(conexion(), s.id);
    } catch (const std::exception& e) {
        return error(e);
    }
    mostrar_informacion(kExito);
    accept();
}

void FrmSolMtto::procesar() {
    if (cargada_.id == 0) return mostrar_advertencia(QStringLiteral("No hay información que procesar"));
    if (!preguntar(QStringLiteral("¿Confirma procesar la Solicitud?"))) return;
    auto codigo = [](QComboBox* c) { return c->currentIndex() > 0 ? QVariant(valor_oculto_combo(c->currentText()).toInt()) : QVariant(); };
    try {
        procesar_solicitud(conexion(), cargada_.id, DTPCierre->date(), codigo(cmbArea), codigo(cmbRep));
        cargar_solicitud_mantenimiento();
    } catch (const std::exception& e) {
        return error(e);
    }
    mostrar_informacion(kExito);
}

void FrmSolMtto::asignar_movimiento() {
    if (cargada_.id == 0) return mostrar_advertencia(QStringLiteral("No hay información que procesar"));
    if (!numerico(txtMovInv->text()) || !numerico(txtAlmMov->text()))
        return mostrar_advertencia(QStringLiteral("Debe especificar el movimiento y su almacén"));
    try {
        if (!asignar_movimiento_solicitud(conexion(), txtMovInv->text().trimmed().toInt(), txtAlmMov->text().trimmed().toInt(),
                                          cmbSigno->currentData().toInt(), cargada_.id))
            return mostrar_advertencia(QStringLiteral("El movimiento no existe"));
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(kExito);
}

// ---------------------------------------------------------------- FrmNotasMtto

FrmNotasMtto::FrmNotasMtto(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmNotasMtto"));
    setWindowTitle(QStringLiteral("Notas de Mantenimiento"));
    auto* v = new QVBoxLayout(this);
    Lista = lista(this, {QStringLiteral("Id"), QStringLiteral("Fecha"), QStringLiteral("Nota")});
    v->addWidget(Lista, 1);
    fraSel = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSel->setObjectName(QStringLiteral("fraSel"));
    auto* f = new QFormLayout(fraSel);
    DTPFecha = fecha(fraSel, QStringLiteral("DTPFecha"));
    txtNota = control<QLineEdit>(fraSel, QStringLiteral("txtNota"));
    f->addRow(QStringLiteral("Fecha"), DTPFecha);
    f->addRow(QStringLiteral("Nota"), txtNota);
    v->addWidget(fraSel);
    auto* b = new QHBoxLayout;
    CmdCerrar = boton_nombre(this, QStringLiteral("CmdCerrar"), QStringLiteral("Guardar"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    for (QPushButton* x : {CmdCerrar, cmdEli, cmdSalir}) b->addWidget(x);
    v->addLayout(b);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    connect(CmdCerrar, &QPushButton::clicked, this, &FrmNotasMtto::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmNotasMtto::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_notas_mantenimiento();
}

void FrmNotasMtto::cargar_notas_mantenimiento() {
    txtNota->clear();
    DTPFecha->setDate(hoy());
    fraSel->setEnabled(false);
    Lista->clear();
    nota_seleccionada = 0;
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT not_id, not_fecha, not_obs FROM nota_mtto WHERE not_mid = ?"), {mantenimiento_id()});
        for (; !rs.eof(); rs.siguiente())
            new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("not_id")), fecha_dma(rs.fecha(QStringLiteral("not_fecha"))), rs.texto(QStringLiteral("not_obs"))});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmNotasMtto::elegir(int f) {
    fraSel->setEnabled(true);
    nota_seleccionada = 0;
    QTreeWidgetItem* i = Lista->topLevelItem(f);
    if (i && f > 0 && numerico(i->text(0))) {
        nota_seleccionada = i->text(0).toInt();
        DTPFecha->setDate(QDate::fromString(i->text(1), QStringLiteral("dd/MM/yyyy")));
        txtNota->setText(i->text(2));
    }
    DTPFecha->setFocus();
}

void FrmNotasMtto::guardar() {
    if (!fraSel->isEnabled() || txtNota->text().isEmpty()) return mostrar_advertencia(QStringLiteral("No hay información que guardar"));
    if (preguntar(QStringLiteral("¿Confirma guardar la información suministrada?"))) {
        try {
            guardar_nota_mantenimiento(conexion(), nota_seleccionada, mantenimiento_id(), DTPFecha->date(), txtNota->text());
        } catch (const ErrorBD& e) {
            return mostrar_advertencia(QString(), e.mensaje());
        }
    }
    cargar_notas_mantenimiento();
}

void FrmNotasMtto::eliminar() {
    if (nota_seleccionada == 0) return mostrar_advertencia(QStringLiteral("No hay información que eliminar"));
    if (preguntar(QStringLiteral("¿Confirma eliminar la nota?"))) {
        try {
            eliminar_nota_mantenimiento(conexion(), nota_seleccionada);
        } catch (const ErrorBD& e) {
            return mostrar_advertencia(QString(), e.mensaje());
        }
    }
    cargar_notas_mantenimiento();
}

// ---------------------------------------------------------------- FrmPlanMtto

FrmPlanMtto::FrmPlanMtto(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmPlanMtto"));
    setWindowTitle(QStringLiteral("Planificar Mantenimientos"));
    auto* v = new QVBoxLayout(this);
    Lista = lista(this, {QStringLiteral("ID"), QStringLiteral("Fecha"), QStringLiteral("Activo Fijo"), QStringLiteral("Recordar Cada"),
                         QStringLiteral("Comentarios"), QStringLiteral("Activo"), QStringLiteral("id_activo"), QStringLiteral("Grupo Activo"),
                         QStringLiteral("Notificar"), QStringLiteral("id_maq"), QStringLiteral("des_maq")});
    v->addWidget(Lista, 1);
    fraSel = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSel->setObjectName(QStringLiteral("fraSel"));
    auto* f = new QFormLayout(fraSel);
    txtId = control<QLineEdit>(fraSel, QStringLiteral("txtId"));
    txtId->setReadOnly(true);
    txtCodAf = control<QLineEdit>(fraSel, QStringLiteral("txtCodAf"));
    txtgAf = control<QLineEdit>(fraSel, QStringLiteral("txtgAf"));
    txtDesAf = control<QLineEdit>(fraSel, QStringLiteral("txtDesAf"));
    txtDesAf->setEnabled(false);
    txtIdMaq = control<QLineEdit>(fraSel, QStringLiteral("txtIdMaq"));
    txtDesMaq = control<QLineEdit>(fraSel, QStringLiteral("txtDesMaq"));
    txtDesMaq->setEnabled(false);
    CmbMes = control<QComboBox>(fraSel, QStringLiteral("CmbMes"));
    CmbMes->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Mensual"), QStringLiteral("Bi-Mensual"), QStringLiteral("Trimeste"),
                      QStringLiteral("Cuatro Meses"), QStringLiteral("Cinco Meses"), QStringLiteral("Semestre"), QStringLiteral("Anual")});
    cmbSemana = control<QComboBox>(fraSel, QStringLiteral("cmbSemana"));
    cmbSemana->addItems({QStringLiteral("(Semana)"), QStringLiteral("1era Semana"), QStringLiteral("2da Semana"), QStringLiteral("3ra Semana"),
                         QStringLiteral("4ta Semana")});
    txtComen = control<QLineEdit>(fraSel, QStringLiteral("txtComen"));
    chkActivo = control<QCheckBox>(fraSel, QStringLiteral("chkActivo"));
    chkActivo->setText(QStringLiteral("Activo"));
    cmdNot = boton_nombre(fraSel, QStringLiteral("cmdNot"), QStringLiteral("Notificar A"));
    txtNotificar = control<QLineEdit>(fraSel, QStringLiteral("txtNotificar"));
    txtNotificar->setReadOnly(true);
    txtNotificar->setMaxLength(500);
    auto* af = new QHBoxLayout;
    af->addWidget(txtCodAf);
    af->addWidget(txtgAf);
    af->addWidget(txtDesAf, 2);
    auto* mq = new QHBoxLayout;
    mq->addWidget(txtIdMaq);
    mq->addWidget(txtDesMaq, 2);
    auto* nt = new QHBoxLayout;
    nt->addWidget(cmdNot);
    nt->addWidget(txtNotificar, 1);
    f->addRow(QStringLiteral("ID"), txtId);
    f->addRow(QStringLiteral("Activo Fijo:"), af);
    f->addRow(QStringLiteral("Maquinaria:"), mq);
    f->addRow(QStringLiteral("Frecuencia:"), CmbMes);
    f->addRow(QStringLiteral("Semana del Mes:"), cmbSemana);
    f->addRow(QStringLiteral("Comentarios:"), txtComen);
    f->addRow(QString(), chkActivo);
    f->addRow(nt);
    v->addWidget(fraSel);
    auto* b = new QHBoxLayout;
    cmdguardar = boton_nombre(this, QStringLiteral("cmdguardar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    b->addStretch();
    b->addWidget(cmdguardar);
    b->addWidget(cmdSalir);
    v->addLayout(b);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    connect(cmdguardar, &QPushButton::clicked, this, &FrmPlanMtto::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtCodAf, &QLineEdit::returnPressed, this, &FrmPlanMtto::buscar_activo);
    connect(txtIdMaq, &QLineEdit::returnPressed, this, &FrmPlanMtto::buscar_maquina);
    connect(cmdNot, &QPushButton::clicked, this, [this] {
        traspaso_activos().mantenimiento_notificar = txtNotificar->text();
        FrmCompMtto d(this);
        ui().ejecutar_modal(d);
        txtNotificar->setText(traspaso_activos().mantenimiento_notificar);
    });
    aplicar_estilo_formulario(this);
    cargar_planes_mantenimiento();
}

QString FrmPlanMtto::cargar_periodo() const { return meses_plan_mantenimiento(CmbMes->currentIndex(), cmbSemana->currentIndex(), hoy()); }

void FrmPlanMtto::cargar_planes_mantenimiento() {
    for (QLineEdit* c : {txtId, txtCodAf, txtgAf, txtDesAf, txtIdMaq, txtDesMaq, txtComen, txtNotificar}) c->clear();
    chkActivo->setChecked(false);
    fraSel->setEnabled(false);
    CmbMes->setCurrentIndex(0);
    cmbSemana->setCurrentIndex(-1);  // cleared with the form: no week until a row is chosen
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM plan_mtto ORDER BY pm_fecha DESC"));
        for (; !rs.eof(); rs.siguiente()) {
            const int dia = rs.fecha(QStringLiteral("pm_fecha")).day();
            const QString af = rs.texto(QStringLiteral("pm_af"));
            const QString gaf = rs.texto(QStringLiteral("pm_gaf"));
            const QVariant maq = rs.campo(QStringLiteral("pm_mtto"));
            new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("pm_id")), QString::number(dia <= 4 ? dia : 0),
                                        descripcion_activo_fijo(gaf.isEmpty() ? QStringLiteral("0") : gaf, af),
                                        nombre_frecuencia_mantenimiento(rs.entero(QStringLiteral("pm_mes"))), rs.texto(QStringLiteral("pm_obs")),
                                        rs.texto(QStringLiteral("pm_activo")), af, gaf, rs.texto(QStringLiteral("pm_notificar")),
                                        maq.isNull() ? QString() : maq.toString(),
                                        maq.isNull() ? QString() : buscar_descripcion_por_id(maq.toInt(), QStringLiteral("maquinaria"))});
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPlanMtto::elegir(int f) {
    fraSel->setEnabled(true);
    QTreeWidgetItem* i = Lista->topLevelItem(f);
    if (i && f > 0) {
        txtId->setText(i->text(0));
        cmbSemana->setCurrentIndex(std::clamp(i->text(1).toInt(), 0, 4));
        txtDesAf->setText(i->text(2));
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT pm_mes FROM plan_mtto WHERE pm_id = ?"), {i->text(0).toInt()});
            if (!rs.eof()) CmbMes->setCurrentIndex(std::clamp(rs.entero(QStringLiteral("pm_mes")), 0, 7));
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
        txtComen->setText(i->text(4));
        chkActivo->setChecked(i->text(5).toInt() != 0);
        txtCodAf->setText(i->text(6));
        txtgAf->setText(i->text(7));
        txtNotificar->setText(i->text(8));
        txtIdMaq->setText(i->text(9));
        txtDesMaq->setText(i->text(10));
        chkActivo->setEnabled(true);
    } else {
        txtId->setText(QStringLiteral("0"));
        chkActivo->setChecked(true);
        chkActivo->setEnabled(false);
        CmbMes->setCurrentIndex(0);
        cmbSemana->setCurrentIndex(0);
        for (QLineEdit* c : {txtCodAf, txtgAf, txtDesAf, txtIdMaq, txtDesMaq, txtComen, txtNotificar}) c->clear();
    }
    txtCodAf->setFocus();
}

void FrmPlanMtto::guardar() {
    if (!fraSel->isEnabled()) return mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
    if (!numerico(txtIdMaq->text()) && !numerico(txtgAf->text()))
        return mostrar_advertencia(QStringLiteral("Debe especificar un Activo o una Maquinaria para continuar"));
    if (txtComen->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un Comentario"));
    if (CmbMes->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe especificar Recordar Cada"));
    if (cmbSemana->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe especificar una semana de inicio"));
    PlanMantenimiento p;
    p.id = txtId->text().toInt();
    if (numerico(txtIdMaq->text())) p.maquina = txtIdMaq->text().trimmed().toInt();
    if (numerico(txtgAf->text())) {
        if (!txtCodAf->text().trimmed().isEmpty()) p.activo = txtCodAf->text();
        if (txtgAf->text().trimmed().toInt() != 0) p.grupo = txtgAf->text().trimmed().toInt();
    }
    p.frecuencia = CmbMes->currentIndex();
    p.semana = cmbSemana->currentIndex();
    p.comentario = txtComen->text();
    p.activo_plan = chkActivo->isChecked();
    p.notificar = txtNotificar->text();
    try {
        guardar_plan_mantenimiento(conexion(), p, hoy(), sesion().usuario_nombre);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_planes_mantenimiento();
}

void FrmPlanMtto::buscar_activo() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 32;
    t.busqueda_texto = txtCodAf->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty()) return;
    txtgAf->setText(t.busqueda_valor2);
    txtCodAf->setText(t.busqueda_codigo);
    txtDesAf->setText(descripcion_activo_fijo(t.busqueda_valor2, t.busqueda_codigo));
}

void FrmPlanMtto::buscar_maquina() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 33;
    t.busqueda_texto = txtIdMaq->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty()) return;
    txtIdMaq->setText(t.busqueda_codigo);
    txtDesMaq->setText(buscar_descripcion_por_id(t.busqueda_codigo.toInt(), QStringLiteral("maquinaria")));
}

// ---------------------------------------------------------------- FrmCompMtto

FrmCompMtto::FrmCompMtto(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCompMtto"));
    setWindowTitle(QStringLiteral("Compartir Mantenimiento Con"));
    auto* v = new QVBoxLayout(this);
    Lista = lista(this, {QStringLiteral("Usuario"), QStringLiteral("login")});
    v->addWidget(Lista, 1);
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Aceptar"));
    v->addWidget(cmdSalir);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmCompMtto::aceptar);
    aplicar_estilo_formulario(this);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nombre, id_login FROM vendedores"));
        for (; !rs.eof(); rs.siguiente()) {
            auto* i = new QTreeWidgetItem(Lista, {rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("id_login"))});
            i->setCheckState(0, verificar(i->text(1)) ? Qt::Checked : Qt::Unchecked);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmCompMtto::verificar(const QString& login) const {
    // an empty list names nobody, not even a user without a login
    const QString& lista = traspaso_activos().mantenimiento_notificar;
    return !lista.isEmpty() && lista.split(u';').contains(login, Qt::CaseSensitive);
}

void FrmCompMtto::aceptar() {
    QStringList r;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) r << Lista->topLevelItem(i)->text(1);
    const QString texto = r.join(u';');
    // The list is kept in a column of 500 characters.
    if (texto.size() > 500) return mostrar_advertencia(QStringLiteral("La lista de usuarios a notificar excede los 500 caracteres"));
    traspaso_activos().mantenimiento_notificar = texto;
    accept();
}

}  // namespace morvel
