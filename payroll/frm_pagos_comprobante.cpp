#include "payroll/frm_pagos_comprobante.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "finance/paso_egreso.h"
#include "payroll/controles_nomina.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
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

bool puede_modificar() { return tiene_permiso_accion(0) == 0 && tiene_permiso_accion(2) != 0; }

QDateEdit* fecha(QWidget* padre, const QString& nombre, const QDate& valor)
{
    auto* d = control<CajaFecha>(padre, nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setDate(valor);
    return d;
}

QHBoxLayout* botonera(std::initializer_list<QPushButton*> botones)
{
    auto* b = new QHBoxLayout;
    b->addStretch();
    for (QPushButton* p : botones)
        b->addWidget(p);
    return b;
}

// Opens the expense voucher form with the lines handed over (ending with the empty record),
// after the shared values that make it a new expense with no account chosen.
QWidget* abrir_comprobante_egreso(const std::vector<QVariantMap>& lineas)
{
    ContextoMenu& m = contexto_menu();
    m.retenciones_documento = lineas;
    m.retenciones_documento.push_back(QVariantMap{});
    m.banco_movimiento = 0;
    Traspaso& t = traspaso();
    t.banco_desde_asiento = 0;
    t.pago_desde_asiento = 0;
    t.banco_cuenta.clear();
    return formulario(QStringLiteral("FrmIngEgr"));
}

QVariantMap linea_comprobante(const QString& cuenta, const QString& descripcion, double monto)
{
    return {{QStringLiteral("cuenta"), cuenta}, {QStringLiteral("descripcion"), descripcion}, {QStringLiteral("monto"), monto}};
}

}  // namespace

// ---- FrmPagoEmp

FrmPagoEmp::FrmPagoEmp(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmPagoEmp"));
    setWindowTitle(QStringLiteral("Pagos de Trabajadores"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* etiqueta = new EtiquetaAccion(QStringLiteral("Label3"), QStringLiteral("Trabajador"), marco);
    Label3 = etiqueta;
    txtCodigo = control<QLineEdit>(marco, QStringLiteral("txtCodigo"));
    txtNombre = control<QLineEdit>(marco, QStringLiteral("txtNombre"));
    auto* g = new QHBoxLayout(marco);
    g->addWidget(Label3);
    g->addWidget(txtCodigo);
    g->addWidget(txtNombre, 1);
    Lista_enc = control<QTreeWidget>(this, QStringLiteral("Lista_enc"));
    Lista_enc->setHeaderLabels({QStringLiteral("Nómina"), QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("id_tipo")});
    Lista_enc->setColumnHidden(3, true);
    Lista_enc->setRootIsDecorated(false);
    cmdPagar = boton_nombre(this, QStringLiteral("cmdPagar"), QStringLiteral("Pagar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(Lista_enc, 1);
    capa->addLayout(botonera({cmdPagar, cmdSalir}));
    connect(etiqueta, &EtiquetaAccion::clicked, this, &FrmPagoEmp::buscar_trabajador);
    al_salir(txtCodigo, [this] { buscar(); });
    connect(cmdPagar, &QPushButton::clicked, this, &FrmPagoEmp::pagar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

void FrmPagoEmp::buscar_trabajador()
{
    Traspaso& t = traspaso();
    t.busqueda_tipo = 10;
    t.busqueda_codigo.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (!t.busqueda_codigo.isEmpty()) {
        txtCodigo->setText(t.busqueda_codigo);
        buscar();
        txtNombre->setFocus();
    }
}

void FrmPagoEmp::buscar()
{
    bool ok = false;
    const int id = txtCodigo->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador = ?"), {id});
        if (!rs.eof()) {
            txtCodigo->setText(rs.texto(QStringLiteral("id_trabajador")));
            txtNombre->setText(rs.texto(QStringLiteral("nombre")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")).trimmed());
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_nominas_trabajador();
}

void FrmPagoEmp::cargar_nominas_trabajador()
{
    Lista_enc->clear();
    try {
        for (const PeriodoNomina& p : listar_nominas_trabajador(conexion(), txtCodigo->text().trimmed().toInt())) {
            auto* it = new QTreeWidgetItem(Lista_enc, {p.descripcion, p.desde.toString(QStringLiteral("dd/MM/yyyy")),
                                                       p.hasta.toString(QStringLiteral("dd/MM/yyyy")), QString::number(p.id_tipo)});
            it->setCheckState(0, Qt::Unchecked);
            it->setData(1, Qt::UserRole, p.desde);
            it->setData(2, Qt::UserRole, p.hasta);
        }
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), QStringLiteral("Ha Sucedido el Siguiente Error") + e.mensaje());
    }
}

void FrmPagoEmp::pagar()
{
    if (!puede_modificar()) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    bool ok = false;
    const int id = txtCodigo->text().trimmed().toInt(&ok);
    if (!ok) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma procesar el pago?")))
        return;
    std::vector<PeriodoNomina> periodos;
    for (int i = 0; i < Lista_enc->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista_enc->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            periodos.push_back({it->text(3).toInt(), it->text(0), it->data(1, Qt::UserRole).toDate(),
                                it->data(2, Qt::UserRole).toDate()});
    }
    std::vector<QVariantMap> lineas;
    int pendientes = 0;
    try {
        pendientes = pendientes_trabajador(conexion(), id, periodos);
        for (const LineaVoucher& l : lineas_pago_trabajador(conexion(), id, periodos))
            lineas.push_back(linea_comprobante(l.cuenta, l.descripcion, l.monto));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // the voucher's saving transaction marks the paid lines: a saved voucher always has them
    const QDate hoy = QDate::currentDate();
    paso_al_guardar_egreso() = [id, periodos, hoy, pendientes](Conexion& c, int id_mov) {
        marcar_pago_trabajador(c, id, periodos, id_mov, hoy, pendientes);
    };
    QWidget* f = abrir_comprobante_egreso(lineas);
    paso_al_guardar_egreso() = {};
    if (!f)
        return;
    if (auto* c = f->findChild<QComboBox*>(QStringLiteral("cmbClasificacion")))
        c->setCurrentIndex(2);
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtcodBenef")))
        c->setText(QString::number(id));
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtDescBenef")))
        c->setText(describir_trabajador(id));
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtconcepto")))
        c->setText(QStringLiteral("Pago de nóminas Individual"));
    mostrar_formulario_modal(f);
    // a voucher closed without saving leaves the periods and their ticks as they are
    if (contexto_menu().banco_movimiento < 1)
        return;
    cargar_nominas_trabajador();
}

// ---- FrmRetNomina

FrmRetNomina::FrmRetNomina(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmRetNomina"));
    setWindowTitle(QStringLiteral("Retenciones de Nómina"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbFiltros = control<QComboBox>(marco, QStringLiteral("cmbFiltros"));
    cmdFiltro = boton_nombre(marco, QStringLiteral("cmdFiltro"), QStringLiteral("..."));
    cmdFiltro->setToolTip(QStringLiteral("Crea los filtros para "));
    const QDate hoy = QDate::currentDate();
    DTPDesde = fecha(marco, QStringLiteral("DTPDesde"), QDate(hoy.year(), hoy.month(), 1));
    DTPHasta = fecha(marco, QStringLiteral("DTPHasta"), hoy);
    cmdVer = boton_nombre(marco, QStringLiteral("cmdVer"), QStringLiteral("Ver"));
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Filtros:"), marco), 0, 0);
    g->addWidget(cmbFiltros, 0, 1, 1, 3);
    g->addWidget(cmdFiltro, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Desde:"), marco), 1, 0);
    g->addWidget(DTPDesde, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Hasta:"), marco), 1, 2);
    g->addWidget(DTPHasta, 1, 3);
    g->addWidget(cmdVer, 1, 4);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Cuenta Contable"), QStringLiteral("Concepto"), QStringLiteral("Monto")});
    Lista->setRootIsDecorated(false);
    txtTotal = control<QLineEdit>(this, QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    cmdPagar = boton_nombre(this, QStringLiteral("cmdPagar"), QStringLiteral("Pagar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel(QStringLiteral("Total:"), this));
    pie->addWidget(txtTotal);
    pie->addStretch();
    pie->addWidget(cmdPagar);
    pie->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(Lista, 1);
    capa->addLayout(pie);
    connect(cmbFiltros, &QComboBox::activated, this, [this] {
        Lista->clear();
        txtTotal->setText(QStringLiteral("0,00"));
    });
    connect(cmdFiltro, &QPushButton::clicked, this, [this] {
        mostrar_formulario_por_nombre(QStringLiteral("FrmFiltros"));
        cargar_filtros();
    });
    connect(cmdVer, &QPushButton::clicked, this, &FrmRetNomina::ver);
    connect(cmdPagar, &QPushButton::clicked, this, &FrmRetNomina::pagar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_filtros();
}

void FrmRetNomina::cargar_filtros()
{
    // the entry carries the filter's id: a long concept list would not fit in the hidden code
    cargar_combo(QStringLiteral("(Seleccione)"), cmbFiltros, QStringLiteral("SELECT tf_id, tf_descrip FROM trab_filtros"));
    Lista->clear();
    txtTotal->setText(QStringLiteral("0,00"));
}

void FrmRetNomina::ver()
{
    if (cmbFiltros->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar un filtro para continuar"));
        return;
    }
    try {
        const int id = codigo_elegido_combo(cmbFiltros).toInt();
        QString texto;
        for (const FiltroNomina& f : listar_filtros_nomina(conexion()))
            if (f.id == id)
                texto = f.filtro;
        // a list without concepts, or with a piece that is no number, selects nothing: the
        // listing below empties the lists and reports it
        if (!leer_filtro_conceptos(texto, conceptos_))
            conceptos_.clear();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_retenciones_nomina();
}

void FrmRetNomina::cargar_retenciones_nomina()
{
    ContextoMenu& m = contexto_menu();
    m.retenciones_documento.clear();
    Lista->clear();
    double total = 0;
    try {
        for (const TotalRetencion& r : listar_retenciones_nomina(conexion(), conceptos_, DTPDesde->date(), DTPHasta->date())) {
            m.retenciones_documento.push_back(linea_comprobante(r.cuenta, r.descripcion, r.monto));
            auto* it = new QTreeWidgetItem(Lista, {r.cuenta, r.descripcion, numero_editable(r.monto)});
            it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            total += r.monto;
        }
    } catch (const ErrorBD& e) {
        m.retenciones_documento.push_back(QVariantMap{});
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    m.retenciones_documento.push_back(QVariantMap{});
    txtTotal->setText(formatear_numero(total, empresa().formato_numero));
}

void FrmRetNomina::pagar()
{
    if (!puede_modificar()) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    std::vector<QVariantMap> lineas = contexto_menu().retenciones_documento;
    if (!lineas.empty())
        lineas.pop_back();  // the closing empty record; abrir_comprobante_egreso adds it again
    if (QWidget* f = abrir_comprobante_egreso(lineas))
        mostrar_formulario_modal(f);
}

// ---- FrmFiltros

FrmFiltros::FrmFiltros(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmFiltros"));
    setWindowTitle(QStringLiteral("Filtros"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Descripción"), QStringLiteral("Filtro")});
    Lista->setColumnHidden(2, true);
    Lista->setRootIsDecorated(false);
    fraSeleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbProcesos = control<QComboBox>(fraSeleccione, QStringLiteral("cmbProcesos"));
    cmbTipo = control<QComboBox>(fraSeleccione, QStringLiteral("cmbTipo"));
    cmbTipo->addItems({QStringLiteral("(Todos)"), QStringLiteral("Asignación"), QStringLiteral("Deducción"), QStringLiteral("Sueldo Integral")});
    txtDescrip = control<QLineEdit>(fraSeleccione, QStringLiteral("txtDescrip"));
    ListaCd = control<QTreeWidget>(fraSeleccione, QStringLiteral("ListaCd"));
    ListaCd->setHeaderLabels({QStringLiteral("Conceptos"), QStringLiteral("codigo")});
    ListaCd->setToolTip(QStringLiteral("Seleccione los conceptos de nóminas a asignar"));
    ListaCA = control<QTreeWidget>(fraSeleccione, QStringLiteral("ListaCA"));
    ListaCA->setHeaderLabels({QStringLiteral("Conceptos"), QStringLiteral("Codigo")});
    ListaCA->setToolTip(QStringLiteral("Seleccione los conceptos de nómina a liberar"));
    for (QTreeWidget* l : {ListaCd, ListaCA}) {
        l->setColumnHidden(1, true);
        l->setRootIsDecorated(false);
    }
    cmdAgr = boton_nombre(fraSeleccione, QStringLiteral("cmdAgr"), QStringLiteral(">"));
    cmdAgr->setToolTip(QStringLiteral("Clic para agregar los conceptos de nómina seleccionados"));
    cmdEli = boton_nombre(fraSeleccione, QStringLiteral("cmdEli"), QStringLiteral("<"));
    cmdEli->setToolTip(QStringLiteral("Clic para liberar los conceptos de nómina seleccionados"));
    chktca = control<QCheckBox>(fraSeleccione, QStringLiteral("chktca"));
    chktca->setText(QStringLiteral("Marcar Todos"));
    auto* g = new QGridLayout(fraSeleccione);
    g->addWidget(new QLabel(QStringLiteral("Proceso:"), fraSeleccione), 0, 0);
    g->addWidget(cmbProcesos, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), fraSeleccione), 0, 2);
    g->addWidget(cmbTipo, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Descripción:"), fraSeleccione), 1, 0);
    g->addWidget(txtDescrip, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cuentas Disponibles"), fraSeleccione), 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Cuentas Asignadas"), fraSeleccione), 2, 3);
    g->addWidget(ListaCd, 3, 0, 2, 2);
    g->addWidget(cmdAgr, 3, 2);
    g->addWidget(cmdEli, 4, 2);
    g->addWidget(ListaCA, 3, 3, 2, 1);
    g->addWidget(chktca, 5, 3);
    fraSeleccione->setEnabled(false);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdEliminar = boton_nombre(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));  // no action
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    capa->addWidget(fraSeleccione, 1);
    capa->addLayout(botonera({cmdAdd, cmdEliminar, cmdSalir}));
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, &FrmFiltros::editar);
    // every choice of the user, the same entry again included
    connect(cmbProcesos, &QComboBox::activated, this, &FrmFiltros::cargar_conceptos_disponibles);
    connect(cmbTipo, &QComboBox::activated, this, &FrmFiltros::cargar_conceptos_disponibles);
    connect(cmdAgr, &QPushButton::clicked, this, &FrmFiltros::asignar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmFiltros::liberar);
    connect(chktca, &QCheckBox::clicked, this, [this](bool b) {
        for (int i = 0; i < ListaCA->topLevelItemCount(); ++i)
            ListaCA->topLevelItem(i)->setCheckState(0, b ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmFiltros::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    {
        const QSignalBlocker b(cmbProcesos);
        cargar_combo_tipos_nomina(cmbProcesos, 0, 0);
        cmbProcesos->setCurrentIndex(-1);
    }
    cargar_filtros();
    const QSignalBlocker b(cmbTipo);
    cmbTipo->setCurrentIndex(0);
}

void FrmFiltros::cargar_filtros()
{
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    try {
        for (const FiltroNomina& f : listar_filtros_nomina(conexion()))
            new QTreeWidgetItem(Lista, {QString::number(f.id), f.descripcion, f.filtro});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmFiltros::limpiar_filtro()
{
    txtDescrip->clear();
    id_edicion_ = 0;
    const QSignalBlocker b(cmbProcesos);
    cmbProcesos->setCurrentIndex(-1);
    ListaCd->clear();
    ListaCA->clear();
}

void FrmFiltros::editar(QTreeWidgetItem* item)
{
    if (!item)
        return;
    limpiar_filtro();
    fraSeleccione->setEnabled(true);
    if (Lista->indexOfTopLevelItem(item) > 0) {
        id_edicion_ = item->text(0).toInt();
        txtDescrip->setText(item->text(1));
        std::vector<int> ids;
        if (!item->text(2).isEmpty()) {
            if (!leer_filtro_conceptos(item->text(2), ids))
                mostrar_advertencia(QString(), texto_tipos_no_coinciden());
            try {
                for (int id : ids) {
                    auto* it = new QTreeWidgetItem(ListaCA, {descripcion_concepto_nomina(conexion(), id), QString::number(id)});
                    it->setCheckState(0, Qt::Unchecked);
                }
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
            }
        }
    }
    txtDescrip->setFocus();
}

void FrmFiltros::cargar_conceptos_disponibles()
{
    if (cmbProcesos->currentIndex() < 0 || cmbProcesos->currentText().isEmpty())
        return;
    cerrar_recordsets_formulario();
    ListaCd->clear();
    try {
        QString sql = QStringLiteral("SELECT id_concepto_nomina, descripcion, tipo_concepto, aportes FROM trab_conceptos "
                                     "WHERE id_tipo_nomina = ?");
        QVariantList v{cmbProcesos->currentData().toInt()};
        if (cmbTipo->currentIndex() == 1 || cmbTipo->currentIndex() == 2) {
            sql += QStringLiteral(" AND tipo_concepto = ?");
            v << cmbTipo->currentText();
        } else if (cmbTipo->currentIndex() == 3) {
            sql += QStringLiteral(" AND sueldo_integral <> 0");
        }
        Recordset rs;
        rs.abrir(sql + QStringLiteral(" ORDER BY prioridad"), v);
        for (; !rs.eof(); rs.siguiente()) {
            auto* it = new QTreeWidgetItem(ListaCd, {rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("id_concepto_nomina"))});
            it->setCheckState(0, Qt::Unchecked);
            const QColor color = rs.entero(QStringLiteral("aportes")) != 0 ? QColor(74, 74, 74)
                                 : rs.texto(QStringLiteral("tipo_concepto")) == QStringLiteral("Deducción") ? QColor(255, 0, 0)
                                                                                                        : QColor(0, 0, 255);
            it->setForeground(0, color);
            it->setForeground(1, color);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmFiltros::validar_id(const QString& id) const
{
    for (int i = 0; i < ListaCA->topLevelItemCount(); ++i)
        if (ListaCA->topLevelItem(i)->text(1) == id)
            return false;
    return true;
}

void FrmFiltros::asignar()
{
    for (int i = 0; i < ListaCd->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListaCd->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked && validar_id(it->text(1))) {
            auto* nuevo = new QTreeWidgetItem(ListaCA, {it->text(0), it->text(1)});
            nuevo->setCheckState(0, Qt::Unchecked);
        }
    }
}

void FrmFiltros::liberar()
{
    for (int i = ListaCA->topLevelItemCount() - 1; i >= 0; --i)
        if (ListaCA->topLevelItem(i)->checkState(0) == Qt::Checked)
            delete ListaCA->takeTopLevelItem(i);
}

void FrmFiltros::guardar()
{
    // while browsing the id being edited is 0 and the lists are empty: a new empty filter
    std::vector<int> ids;
    for (int i = 0; i < ListaCA->topLevelItemCount(); ++i)
        ids.push_back(ListaCA->topLevelItem(i)->text(1).toInt());
    try {
        guardar_filtro_nomina(conexion(), id_edicion_, txtDescrip->text(), ids);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fraSeleccione->setEnabled(false);
    limpiar_filtro();
    cargar_filtros();
}

}  // namespace morvel
