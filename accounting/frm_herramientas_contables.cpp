#include "accounting/frm_herramientas_contables.h"

#include "accounting/centros_costo.h"
#include "accounting/detalle_cuenta.h"
#include "accounting/ejercicios.h"
#include "accounting/frm_centros_costo.h"
#include "accounting/frm_cta_cont.h"
#include "accounting/grupos_cuentas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

bool falta_permiso(int clase) {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(clase) == 0) {
        mostrar_advertencia(kSinPermiso);
        return true;
    }
    return false;
}

QTreeWidget* lista_marcas(QWidget* padre, const QString& nombre, const QString& columna_codigo) {
    auto* l = control<QTreeWidget>(padre, nombre);
    l->setRootIsDecorated(false);
    l->setHeaderLabels({QStringLiteral("Cuentas Contables"), columna_codigo});
    l->setColumnHidden(1, true);
    return l;
}

void llenar(QTreeWidget* l, const std::vector<CuentaGrupo>& v) {
    l->clear();
    for (const CuentaGrupo& k : v) {
        auto* i = new QTreeWidgetItem(l);
        i->setText(0, k.texto);
        i->setText(1, k.codigo);
        i->setCheckState(0, Qt::Unchecked);
    }
}

void marcar_todos(QTreeWidget* l, bool b) {
    for (int i = 0; i < l->topLevelItemCount(); ++i) l->topLevelItem(i)->setCheckState(0, b ? Qt::Checked : Qt::Unchecked);
}

// The two lists with their boxes and the ">" "<" buttons between them.
QGridLayout* listas_pares(QWidget* f, QTreeWidget*& cd, QTreeWidget*& ca, QCheckBox*& tcd, QCheckBox*& tca, QPushButton*& agr,
                          QPushButton*& eli) {
    auto* g = new QGridLayout;
    cd = lista_marcas(f, QStringLiteral("ListaCd"), QStringLiteral("codigo"));
    ca = lista_marcas(f, QStringLiteral("ListaCA"), QStringLiteral("Codigo"));
    tcd = control<QCheckBox>(f, QStringLiteral("chktcd"));
    tcd->setText(QStringLiteral("Marcar Todos"));
    tca = control<QCheckBox>(f, QStringLiteral("chktca"));
    tca->setText(QStringLiteral("Marcar Todos"));
    agr = boton_nombre(f, QStringLiteral("cmdAgr"), QStringLiteral(">"));
    eli = boton_nombre(f, QStringLiteral("cmdEli"), QStringLiteral("<"));
    g->addWidget(new QLabel(QStringLiteral("Cuentas Disponibles"), f), 0, 0);
    g->addWidget(tcd, 0, 0, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Cuentas Asignadas"), f), 0, 2);
    g->addWidget(tca, 0, 2, Qt::AlignRight);
    g->addWidget(cd, 1, 0);
    auto* medio = new QVBoxLayout;
    medio->addStretch();
    medio->addWidget(agr);
    medio->addWidget(eli);
    medio->addStretch();
    g->addLayout(medio, 1, 1);
    g->addWidget(ca, 1, 2);
    return g;
}

void teclas_reporte(QWidget* f, QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) QMetaObject::invokeMethod(f, "VerReporte");
    else if (e->key() == Qt::Key_F6) imprimir_reporte_formulario(f);
    else if (e->key() == Qt::Key_F7) exportar_reporte_formulario(f);
}

}  // namespace

// ---- FrmRpsto

FrmRpsto::FrmRpsto(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRpsto"));
    setWindowTitle(QStringLiteral("Reporte Presupuesto"));
    auto* capa = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    cmbcalculos = control<QComboBox>(marco, QStringLiteral("cmbcalculos"));
    cmbcalculos->addItems({QStringLiteral("Administrativo"), QStringLiteral("Contable")});
    cmbCC = control<QComboBox>(marco, QStringLiteral("cmbCC"));
    cmbPartida = control<QComboBox>(marco, QStringLiteral("cmbPartida"));
    cmbAnio = control<QComboBox>(marco, QStringLiteral("cmbAnio"));
    cmbMes = control<QComboBox>(marco, QStringLiteral("cmbMes"));
    cmbMes->addItem(QStringLiteral("(Todos)"));
    for (int m = 1; m <= 12; ++m) cmbMes->addItem(nombre_mes(m));
    chkInv = control<QCheckBox>(marco, QStringLiteral("chkInv"));
    chkInv->setText(QStringLiteral("Incluir Movimientos de Inventarios"));
    const std::pair<const char*, QWidget*> filas[] = {{"Cálculos:", cmbcalculos}, {"Centro Costo:", cmbCC}, {"Partida:", cmbPartida},
                                                      {"Año:", cmbAnio}, {"Mes:", cmbMes}};
    // three pairs on the first row, the period and the inventory option on the second
    int i = 0;
    for (const auto& [t, w] : filas) {
        g->addWidget(new QLabel(QString::fromUtf8(t), marco), i / 3, (i % 3) * 2);
        g->addWidget(w, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    g->addWidget(chkInv, 1, 4, 1, 2);
    capa->addWidget(marco);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    capa->addWidget(fpReporte, 1);
    connect(cmbCC, &QComboBox::activated, this, &FrmRpsto::cargar_partidas);
    aplicar_estilo_formulario(this);
    agregar_encabezado_empresa(this);
    cmbcalculos->setCurrentIndex(0);
    cmbCC->addItem(QStringLiteral("(Todos)"));
    try {
        for (const ItemCodigo& t : listar_tipos_centro_costo(conexion())) cmbCC->addItem(item_combo_relleno(t.descripcion, QString::number(t.id)));
        cargar_partidas();
        cmbAnio->addItem(QStringLiteral("(Seleccione)"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT YEAR(fecha_inicio) FROM trab_nomina WHERE fecha_inicio IS NOT NULL ORDER BY 1"));
        for (; !rs.eof(); rs.siguiente()) cmbAnio->addItem(QString::number(a_entero(rs.campo(0))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbAnio->setCurrentIndex(0);
    cmbMes->setCurrentIndex(0);
}

FrmRpsto::~FrmRpsto() = default;

void FrmRpsto::cargar_partidas() {
    cmbPartida->clear();
    cmbPartida->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        if (cmbCC->currentIndex() > 0)
            rs.abrir(QStringLiteral("SELECT cc_id, descripcion FROM centro_costo WHERE tcc_id = ?"),
                     {valor_oculto_combo(cmbCC->currentText()).toInt()});
        else
            rs.abrir(QStringLiteral("SELECT c.cc_id, CONCAT(t.descripcion, ' / ', c.descripcion) FROM centro_costo c INNER JOIN "
                                    "tipo_centro_costo t ON c.tcc_id = t.tcc_id"));
        for (; !rs.eof(); rs.siguiente()) cmbPartida->addItem(item_combo_relleno(a_texto(rs.campo(1)), a_texto(rs.campo(0))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbPartida->setCurrentIndex(0);
}

void FrmRpsto::VerReporte() {
    if (cmbAnio->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Seleccione el año del presupuesto"));
    OpcionesPresupuestoCentros o;
    o.anio = cmbAnio->currentText().toInt();
    o.mes = cmbMes->currentIndex();
    o.modo = cmbcalculos->currentIndex();
    o.tipo = cmbCC->currentIndex() > 0 ? valor_oculto_combo(cmbCC->currentText()).toInt() : 0;
    o.partida = cmbPartida->currentIndex() > 0 ? valor_oculto_combo(cmbPartida->currentText()).toInt() : 0;
    o.inventario = chkInv->isChecked();
    fpReporte->setFocus();
    try {
        generar_reporte_presupuesto(conexion(), *hoja_, o);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmRpsto::keyReleaseEvent(QKeyEvent* e) {
    teclas_reporte(this, e);
    QWidget::keyReleaseEvent(e);
}

// ---- FrmTasaInt

FrmTasaInt::FrmTasaInt(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmTasaInt"));
    setWindowTitle(QStringLiteral("Valor del IPC"));
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    cmbperiodo = control<QComboBox>(this, QStringLiteral("cmbperiodo"));
    cmbperiodo->setEditable(true);
    cmbperiodo->setInsertPolicy(QComboBox::NoInsert);  // a year typed is looked up, never added to the list
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("+"));
    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    arriba->addWidget(cmbperiodo, 1);
    arriba->addWidget(cmdAdd);
    arriba->addWidget(cmdGuardar);
    capa->addLayout(arriba);
    fpTasa = control<QTableWidget>(this, QStringLiteral("fpTasa"));
    // each value cell shows the decimals its value has (decimales_ipc)
    usar_delegado_celdas(fpTasa);
    fpTasa->setRowCount(12);
    fpTasa->setColumnCount(2);
    fpTasa->setHorizontalHeaderLabels({QStringLiteral("Mes"), QStringLiteral("Valor")});
    for (int m = 0; m < 12; ++m) fpTasa->setItem(m, 0, new QTableWidgetItem(QString::number(m + 1)));
    capa->addWidget(fpTasa, 1);
    connect(fpTasa, &QTableWidget::itemChanged, this, [](QTableWidgetItem* i) {
        // a value typed in the cell: the cell shows its decimals
        if (i->column() != 1) return;
        double v = 0;
        if (!leer_numero_regional(i->text(), v)) return;
        const int d = decimales_ipc(v);
        if (i->data(kRolDecimalesCelda).toInt() != d) i->setData(kRolDecimalesCelda, d);
    });
    // choosing a period from the list loads it; so does each key going down, typed and coming up
    // in the box (a key stroke loads the period three times, with the text before and after it),
    // and a change of its text that no key made (a paste with the mouse)
    connect(cmbperiodo, &QComboBox::activated, this, &FrmTasaInt::ver_interes);
    cmbperiodo->installEventFilter(this);
    connect(cmbperiodo->lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!tecla_en_curso_) ver_interes();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmTasaInt::crear_periodo);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmTasaInt::guardar);
    aplicar_estilo_formulario(this);
    agregar_encabezado_empresa(this);
    cargar_periodos_ipc();
    inic_mstasa();
    registrar_auditoria(QStringLiteral("Entró  ") + windowTitle(), this);
}

void FrmTasaInt::cargar_periodos_ipc() {
    cmbperiodo->clear();
    try {
        cmbperiodo->addItems(periodos_ipc(conexion()));
    } catch (const ErrorBD&) {
    }
    // no period chosen: the grid may still show another period's values
    cmbperiodo->setCurrentIndex(-1);
}

bool FrmTasaInt::eventFilter(QObject* o, QEvent* e) {
    // the box has the focus while its text is typed: its keys come to it before its text box
    if (o == cmbperiodo) {
        if (e->type() == QEvent::KeyPress) {
            ver_interes();                                                       // key down
            if (!static_cast<QKeyEvent*>(e)->text().isEmpty()) ver_interes();  // a character typed
            // the text this key changes is loaded by its key up, not as a change of its own
            tecla_en_curso_ = true;
            QTimer::singleShot(0, this, [this] { tecla_en_curso_ = false; });
        } else if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
            tecla_en_curso_ = false;
            ver_interes();  // key up
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmTasaInt::inic_mstasa() {
    for (int m = 0; m < 12; ++m) {
        auto* i = new QTableWidgetItem(QStringLiteral("0,00"));
        i->setData(kRolDecimalesCelda, 2);
        fpTasa->setItem(m, 1, i);
    }
}

void FrmTasaInt::ver_interes() {
    // an empty box names no year either: the grid stays as it is
    bool ok = false;
    const int periodo = cmbperiodo->currentText().trimmed().toInt(&ok);
    if (!ok) return mostrar_advertencia(QString(), QStringLiteral("El período no es válido"));
    try {
        const auto v = valores_ipc(conexion(), periodo);
        inic_mstasa();
        for (int m = 0; m < 12; ++m)
            if (v[size_t(m)].isValid()) {
                const double valor = v[size_t(m)].toDouble();
                fpTasa->item(m, 1)->setData(kRolDecimalesCelda, decimales_ipc(valor));
                fpTasa->item(m, 1)->setText(formatear_decimales(valor, decimales_ipc(valor)));
            }
        registrar_auditoria(QStringLiteral("Visualizó los períodos de IPC "), this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmTasaInt::crear_periodo() {
    const std::optional<QString> r = ui().entrada(QStringLiteral("Ipc"), QStringLiteral("Especifique el Año"), QString::number(hoy().year()));
    bool ok = false;
    const int anio = r ? r->trimmed().toShort(&ok) : 0;
    if (!ok) return mostrar_advertencia(QString(), QStringLiteral("El año no es un número entero válido"));
    if (!preguntar(QStringLiteral("¿Confirma crear el Período ") + QString::number(anio) + QStringLiteral(" ?"))) return;
    try {
        crear_periodo_ipc(conexion(), anio);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_periodos_ipc();
}

void FrmTasaInt::guardar() {
    if (cmbperiodo->currentText().isEmpty()) return mostrar_informacion(QStringLiteral("Seleccione un periodo para continuar"));
    std::vector<std::pair<int, double>> v;
    try {
        bool ok = false;
        const int periodo = cmbperiodo->currentText().trimmed().toInt(&ok);
        if (!ok) throw ErrorBD(QStringLiteral("El período no es válido"));
        for (int f = 0; f < fpTasa->rowCount(); ++f) {
            double valor = 0;
            const QString t = fpTasa->item(f, 1) ? fpTasa->item(f, 1)->text() : QString();
            if (!t.trimmed().isEmpty() && !leer_numero_regional(t, valor))
                throw ErrorBD(QStringLiteral("El valor del mes %1 no es un número").arg(f + 1));
            v.emplace_back(fpTasa->item(f, 0)->text().toInt(), valor);
        }
        guardar_valores_ipc(conexion(), periodo, v);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    registrar_auditoria(QStringLiteral("Actualizó al formulario IPC "), this);
    mostrar_informacion(QStringLiteral("Proceso Completado"));
}

// ---- FrmAjuxInf

FrmAjuxInf::FrmAjuxInf(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmAjuxInf"));
    setWindowTitle(QStringLiteral("Ajuste por Inflación"));
    auto* capa = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* h = new QHBoxLayout(marco);
    chkDep = control<QCheckBox>(marco, QStringLiteral("chkDep"));
    chkDep->setText(QStringLiteral("Activo Fijo Depreciable"));
    cmbAno = control<QComboBox>(marco, QStringLiteral("cmbAno"));
    cmdGuardar = boton_nombre(marco, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    h->addWidget(chkDep);
    h->addWidget(new QLabel(QStringLiteral("Año:"), marco));
    h->addWidget(cmbAno);
    h->addWidget(cmdGuardar);
    h->addStretch();
    capa->addWidget(marco);
    capa->addWidget(new QLabel(QStringLiteral("EN DESARROLLO"), this));
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->viewport()->installEventFilter(this);
    capa->addWidget(fpReporte, 1);
    aplicar_estilo_formulario(this);
    cargar_anios_asientos(cmbAno);
    inicializar_reporte_ajuste(*hoja_, false);
    fpReporte->aplicar_estructura();
}

FrmAjuxInf::~FrmAjuxInf() = default;

void FrmAjuxInf::VerReporte() {
    const bool dep = chkDep->isChecked();
    inicializar_reporte_ajuste(*hoja_, dep);
    try {
        // The year chosen gives the index values and the historic figures of each row.
        for (const FilaAjusteInflacion& f : filas_ajuste_inflacion(conexion(), dep, cmbAno->currentText().toInt()))
            detalle_reporte_ajuste(*hoja_, f);
        sub_totales_ajuste(*hoja_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

// The print margins of this report, set each time its window becomes the active one.
void FrmAjuxInf::fijar_margenes() {
    MargenesImpresion& m = margenes_impresion();
    m.izquierdo = 100;
    m.derecho = 150;
    m.superior = 100;
    m.inferior = 1000;
}

bool FrmAjuxInf::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) fijar_margenes();
    if (e->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->installEventFilter(this);
    return QWidget::event(e);
}

bool FrmAjuxInf::eventFilter(QObject* o, QEvent* e) {
    if (qobject_cast<QMdiSubWindow*>(o) && e->type() == QEvent::WindowActivate) fijar_margenes();
    // the grid's tips: a cell's note alone, in Arial 9 bold, black on yellow
    if (fpReporte && o == fpReporte->viewport() && e->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(e);
        const QString nota = fpReporte->indexAt(ayuda->pos()).data(Qt::ToolTipRole).toString();
        if (nota.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(),
                               QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" bgcolor=\"#ffff00\"><tr><td>"
                                              "<span style=\"font-family:Arial; font-size:9pt; font-weight:bold; font-style:normal; "
                                              "color:#000000\">%1</span></td></tr></table>")
                                   .arg(nota.toHtmlEscaped()),
                               fpReporte->viewport());
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FrmAjuxInf::keyReleaseEvent(QKeyEvent* e) {
    teclas_reporte(this, e);
    QWidget::keyReleaseEvent(e);
}

// ---- FrmDetCta

FrmDetCta::FrmDetCta(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDetCta"));
    setWindowTitle(QStringLiteral("Detalles de la cuenta"));
    auto* capa = new QVBoxLayout(this);
    lblCuenta = control<QLabel>(this, QStringLiteral("lblCuenta"));
    cmbAno = control<QComboBox>(this, QStringLiteral("cmbAno"));
    cmbAno->addItems({QString(), QString::number(hoy().year() - 1), QString::number(hoy().year())});
    cmbAno->setCurrentIndex(-1);
    chkTodos = control<QCheckBox>(this, QStringLiteral("chkTodos"));
    chkTodos->setText(QStringLiteral("Todos"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblCuenta, 1);
    arriba->addWidget(cmbAno);
    arriba->addWidget(chkTodos);
    capa->addLayout(arriba);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Comprobante"), QStringLiteral("Fecha"), QStringLiteral("Cuenta Contable"), QStringLiteral("Descripción"),
                            QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Id"), QStringLiteral("Documento"),
                            QStringLiteral("Proveedor"), QStringLiteral("Modulo")});
    for (int c : {6, 8, 9}) Lista->setColumnHidden(c, true);
    capa->addWidget(Lista, 1);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* h = new QHBoxLayout(marco);
    txtCodDesde = control<QLineEdit>(marco, QStringLiteral("txtCodDesde"));
    txtDescripD = control<QLineEdit>(marco, QStringLiteral("txtDescripD"));
    cmdReem = boton_nombre(marco, QStringLiteral("cmdReem"), QStringLiteral("Reemplazar"));
    h->addWidget(new QLabel(QStringLiteral("Cuenta Nueva:"), marco));
    h->addWidget(txtCodDesde);
    h->addWidget(txtDescripD, 1);
    h->addWidget(cmdReem);
    capa->addWidget(marco);
    connect(cmbAno, &QComboBox::activated, this, &FrmDetCta::cargar_movimientos_cuenta);
    connect(chkTodos, &QCheckBox::clicked, this, [this](bool b) {
        for (int i = 0; i < Lista->topLevelItemCount(); ++i) Lista->topLevelItem(i)->setCheckState(0, b ? Qt::Checked : Qt::Unchecked);
    });
    connect(txtCodDesde, &QLineEdit::returnPressed, this, &FrmDetCta::buscar_cuenta_nueva);
    txtCodDesde->installEventFilter(this);
    al_salir(txtCodDesde, [this] { describir_cuenta_nueva(); });
    connect(cmdReem, &QPushButton::clicked, this, &FrmDetCta::reemplazar);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_documento(Lista->indexOfTopLevelItem(i)); });
    aplicar_estilo_formulario(this);
    cuenta_ = traspaso().tabla_codigos_largo;
    lblCuenta->setText(cuenta_ + u' ' + buscar_descripcion_cuenta_contable(cuenta_));
    cargar_movimientos_cuenta();
}

// Enter, or F4 released in the new account's box, looks the account up in the chart of accounts.
void FrmDetCta::buscar_cuenta_nueva() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = txtCodDesde->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtCodDesde->setText(t.busqueda_codigo);
    txtCodDesde->setFocus();
    cmdReem->setFocus();
    // leaving the box names the account, whether or not the window holds the focus
    describir_cuenta_nueva();
}

void FrmDetCta::describir_cuenta_nueva() {
    txtDescripD->setText(txtCodDesde->text().trimmed().isEmpty() ? QString() : buscar_descripcion_cuenta_contable(txtCodDesde->text()));
}

bool FrmDetCta::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCodDesde && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        buscar_cuenta_nueva();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmDetCta::cargar_movimientos_cuenta() {
    Lista->clear();
    try {
        const QString mascara = empresa().formato_numero;
        // each line shown as it is read: a failure keeps the rows added so far
        movimientos_cuenta(conexion(), cuenta_, cmbAno->currentText().toInt(), [&](const MovimientoCuenta& m) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setCheckState(0, chkTodos->isChecked() ? Qt::Checked : Qt::Unchecked);
            i->setText(0, m.numero);
            i->setText(1, m.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(2, m.cuenta);
            i->setText(3, m.descripcion);
            i->setText(4, formatear_numero(m.debe, mascara));
            i->setText(5, formatear_numero(m.haber, mascara));
            i->setTextAlignment(4, Qt::AlignRight);
            i->setTextAlignment(5, Qt::AlignRight);
            i->setText(6, QString::number(m.registro));
            i->setText(7, m.documento);
            i->setText(8, m.tercero);
            i->setText(9, m.modulo);
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDetCta::reemplazar() {
    if (txtDescripD->text().isEmpty() || txtCodDesde->text().isEmpty()) return;
    if (falta_permiso(2)) return;
    std::vector<qlonglong> registros;
    for (int n = 0; n < Lista->topLevelItemCount(); ++n)
        if (Lista->topLevelItem(n)->checkState(0) == Qt::Checked) registros.push_back(Lista->topLevelItem(n)->text(6).toLongLong());
    if (!preguntar(QStringLiteral("¿Confirma reemplazar la cuenta contable ") + lblCuenta->text() + QStringLiteral(" por ") +
                   txtCodDesde->text() + u' ' + txtDescripD->text() + u'?'))
        return;
    try {
        mover_renglones_cuenta(conexion(), registros, txtCodDesde->text());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
    cargar_movimientos_cuenta();
}

void FrmDetCta::abrir_documento(int fila) {
    QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (!i) return;
    const QString modulo = i->text(9);
    const QString doc = i->text(7);
    Traspaso& t = traspaso();
    if (modulo == QLatin1String("Compras")) {
        t.documento_tipo = doc.left(2);
        t.documento_numero = doc.mid(2).trimmed();
        t.documento_proveedor = i->text(8);
        // the purchase form loads that document, not lines another form left for a new one
        t.renglones_documento.assign(1, RenglonDocumento{});
        contexto_menu().modo_consulta = 0;
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
        mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
    } else if (modulo == QLatin1String("Ventas")) {
        t.documento_tipo = doc.left(2);
        t.documento_numero = doc.mid(2).trimmed();
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        // the sales form itself, also in a company with a fiscal printer
        mostrar_formulario_por_nombre(QStringLiteral("FrmVentas"));
    }
}

// ---- FrmAsiAvan

FrmAsiAvan::FrmAsiAvan(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmAsiAvan"));
    setWindowTitle(QStringLiteral("Asientos Avanzados"));
    auto* g = new QGridLayout(this);
    const auto caja = [this](const char* n) { return control<QLineEdit>(this, QString::fromLatin1(n)); };
    txtcodprov = caja("txtcodprov");
    txtNProv = caja("txtNProv");
    txtCliente = caja("txtCliente");
    txtNCte = caja("txtNCte");
    txtidtrab = caja("txtidtrab");
    txtNTrab = caja("txtNTrab");
    txtIdBenef = caja("txtIdBenef");
    txtNBenef = caja("txtNBenef");
    cmbObras = control<QComboBox>(this, QStringLiteral("cmbObras"));
    cmbBanco = control<QComboBox>(this, QStringLiteral("cmbBanco"));
    txtDocumento = caja("txtDocumento");
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    const std::tuple<const char*, QWidget*, QWidget*> filas[] = {
        {"Proveedor", txtcodprov, txtNProv}, {"Cliente", txtCliente, txtNCte}, {"Trabajador", txtidtrab, txtNTrab},
        {"Beneficiario", txtIdBenef, txtNBenef}, {"Obras", cmbObras, nullptr}, {"Banco", cmbBanco, nullptr},
        {"Documento", txtDocumento, nullptr}};
    int r = 0;
    for (const auto& [t, a, b] : filas) {
        g->addWidget(new QLabel(QString::fromUtf8(t), this), r, 0);
        g->addWidget(a, r, 1, 1, b ? 1 : 2);
        if (b) g->addWidget(b, r, 2);
        ++r;
    }
    auto* bot = new QHBoxLayout;
    bot->addStretch();
    bot->addWidget(cmdAceptar);
    bot->addWidget(cmdSalir);
    g->addLayout(bot, r, 0, 1, 3);
    // Leaving a code box names its party in the box beside it; a search that fills the box does not.
    for (QLineEdit* c : {txtcodprov, txtCliente, txtidtrab, txtIdBenef}) {
        c->installEventFilter(this);
        al_salir(c, [this, c] { mostrar_nombre(c); });
    }
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmAsiAvan::aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cmbObras->addItem(QStringLiteral("(Seleccione)"));
    cmbBanco->addItem(QStringLiteral("(Seleccione)"));
    // each list that fails to fill shows the warning; the line is shown all the same
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT obr_id, obr_des FROM obras ORDER BY obr_des"));
        for (; !rs.eof(); rs.siguiente()) cmbObras->addItem(item_combo_relleno(a_texto(rs.campo(1)), a_texto(rs.campo(0))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    try {
        Recordset bancos;
        bancos.abrir(QStringLiteral("SELECT codigo FROM cuentas_bancarias ORDER BY codigo"));
        for (; !bancos.eof(); bancos.siguiente()) cmbBanco->addItem(a_texto(bancos.campo(0)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    DatosRenglon d;
    try {
        if (!leer_datos_renglon(conexion(), traspaso().asiento_renglon_registro, d)) return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtcodprov->setText(d.codprov);
    txtCliente->setText(d.tipo + u' ' + d.codigo);
    txtidtrab->setText(a_texto(d.id_trab));
    txtIdBenef->setText(a_texto(d.id_ben));
    if (d.id_obr > 0)
        for (int i = 1; i < cmbObras->count(); ++i)
            if (valor_oculto_combo(cmbObras->itemText(i)).toInt() == d.id_obr) cmbObras->setCurrentIndex(i);
    if (!d.cc_banco.trimmed().isEmpty()) {
        // the stored code is shown (and saved again) even when no bank account has it any more
        int i = cmbBanco->findText(d.cc_banco.trimmed());
        if (i < 0) {
            cmbBanco->addItem(d.cc_banco.trimmed());
            i = cmbBanco->count() - 1;
        }
        cmbBanco->setCurrentIndex(i);
    }
    txtDocumento->setText(d.documento);
    for (QLineEdit* c : {txtcodprov, txtCliente, txtidtrab, txtIdBenef}) mostrar_nombre(c);
}

void FrmAsiAvan::mostrar_nombre(QLineEdit* caja) {
    const QString t = caja->text();
    bool ok = false;
    if (caja == txtcodprov) {
        if (!t.trimmed().isEmpty()) txtNProv->setText(buscar_razon_social_proveedor(t));
    } else if (caja == txtCliente) {
        if (!t.trimmed().isEmpty()) txtNCte->setText(razon_social_cliente(t.left(1), t.mid(1).trimmed()));
    } else if (caja == txtidtrab) {
        const int trab = t.toInt(&ok);
        if (ok) txtNTrab->setText(describir_trabajador(trab, 0));
    } else if (caja == txtIdBenef) {
        const int ben = t.toInt(&ok);
        if (ok) txtNBenef->setText(nombre_beneficiario(ben));
    }
}

bool FrmAsiAvan::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
        auto* caja = static_cast<QLineEdit*>(o);
        Traspaso& t = traspaso();
        t.busqueda_tipo = caja == txtCliente ? 2 : caja == txtcodprov ? 3 : caja == txtIdBenef ? 5 : 10;
        t.busqueda_texto = caja->text();
        t.busqueda_codigo.clear();
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        caja->setText(caja == txtCliente ? t.busqueda_valor2 + u' ' + t.busqueda_codigo : t.busqueda_codigo);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmAsiAvan::aceptar() {
    if (!preguntar(QStringLiteral("¿Confirma Actualizar la información Suministrada?"))) return;
    DatosRenglon d;
    bool ok = false;
    d.codprov = txtcodprov->text();
    const int trab = txtidtrab->text().toInt(&ok);
    d.id_trab = ok ? QVariant(trab) : QVariant();
    const int ben = txtIdBenef->text().toInt(&ok);
    d.id_ben = ok ? QVariant(ben) : QVariant();
    d.id_obr = cmbObras->currentIndex() <= 0 ? 0 : valor_oculto_combo(cmbObras->currentText()).toInt();
    d.cc_banco = cmbBanco->currentIndex() <= 0 ? QString() : cmbBanco->currentText();
    d.tipo = txtCliente->text().left(1);
    d.codigo = txtCliente->text().mid(1).trimmed();
    d.documento = txtDocumento->text().trimmed();
    try {
        guardar_datos_renglon(conexion(), traspaso().asiento_renglon_registro, d);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    accept();
}

// ---- FrmFE

FrmFE::FrmFE(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmFE"));
    setWindowTitle(QStringLiteral("Movimiento de Efectivo"));
    auto* capa = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    cmdGrupo = boton_nombre(this, QStringLiteral("cmdGrupo"), QStringLiteral("Grupo"));
    cmbFe = control<QComboBox>(this, QStringLiteral("cmbFe"));
    cmbMov = control<QComboBox>(this, QStringLiteral("cmbMov"));
    cmbMov->addItems({QStringLiteral("(Todos)"), QStringLiteral("Debe"), QStringLiteral("Haber")});
    cmbTrans = control<QComboBox>(this, QStringLiteral("cmbTrans"));
    cmbTrans->addItems({QStringLiteral("(Ninguna)"), QStringLiteral("Transferencias de Ingresos"), QStringLiteral("Transferencias de Egresos")});
    for (QComboBox* c : {cmbMov, cmbTrans}) c->setToolTip(QStringLiteral("Seleccione la columna a considerar"));
    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdEliminar = boton_nombre(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
    g->addWidget(cmdGrupo, 0, 0);
    g->addWidget(cmbFe, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Movimiento"), this), 1, 0);
    g->addWidget(cmbMov, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Incluir"), this), 1, 2);
    g->addWidget(cmbTrans, 1, 3);
    g->addWidget(cmdGuardar, 0, 4);
    g->addWidget(cmdEliminar, 1, 4);
    capa->addLayout(g);
    capa->addLayout(listas_pares(this, ListaCd, ListaCA, chktcd, chktca, cmdAgr, cmdEli), 1);
    // The group box takes typing; typing leaves no group chosen. A group is chosen (its settings and
    // lists loaded) on a click, on each key going down and coming up and on leaving the box.
    cmbFe->setEditable(true);
    cmbFe->setInsertPolicy(QComboBox::NoInsert);
    cmbFe->setCompleter(nullptr);
    connect(cmbFe, &QComboBox::activated, this, &FrmFE::elegir_grupo);
    connect(cmbFe->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = cmbFe->lineEdit()->cursorPosition();
        {
            const QSignalBlocker b(cmbFe);
            cmbFe->setCurrentIndex(-1);
            cmbFe->setEditText(t);
        }
        cmbFe->lineEdit()->setCursorPosition(cursor);
        elegir_grupo();
    });
    cmbFe->installEventFilter(this);
    al_salir(cmbFe, [this] { elegir_grupo(); });
    connect(chktcd, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaCd, b); });
    connect(chktca, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(ListaCA, b); });
    connect(cmdAgr, &QPushButton::clicked, this, &FrmFE::asignar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmFE::quitar);
    connect(cmdGrupo, &QPushButton::clicked, this, &FrmFE::nuevo_grupo);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmFE::eliminar_grupo);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmFE::guardar);
    aplicar_estilo_formulario(this);
    cmbMov->setCurrentIndex(0);
    cmbTrans->setCurrentIndex(-1);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar_grupos_flujo();
}

bool FrmFE::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbFe && (e->type() == QEvent::KeyPress || (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat())))
        elegir_grupo();
    return QDialog::eventFilter(o, e);
}

void FrmFE::cargar_grupos_flujo() {
    cmbFe->clear();
    try {
        for (const GrupoFlujo& g : listar_grupos_flujo(conexion())) cmbFe->addItem(g.descripcion, g.id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbFe->setCurrentIndex(-1);
}

void FrmFE::elegir_grupo() {
    if (cmbFe->currentIndex() < 0) {
        ListaCd->clear();
        ListaCA->clear();
        return;
    }
    const int id = cmbFe->currentData().toInt();
    try {
        cmbMov->setCurrentIndex(monto_inverso(conexion(), id));
        cmbTrans->setCurrentIndex(transferencia(conexion(), id));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_cuentas_grupo();
}

void FrmFE::cargar_cuentas_grupo() {
    std::vector<CuentaGrupo> d, a;
    try {
        cuentas_grupo_flujo(conexion(), cmbFe->currentData().toInt(), d, a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    llenar(ListaCd, d);
    llenar(ListaCA, a);
}

void FrmFE::asignar() {
    if (falta_permiso(2)) return;
    if (cmbFe->currentIndex() < 0) return;
    try {
        asignar_cuentas_grupo_flujo(conexion(), cmbFe->currentData().toInt(), codigos_marcados(ListaCd), windowTitle(), cmbFe->currentText());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_cuentas_grupo();
}

void FrmFE::quitar() {
    if (falta_permiso(2)) return;
    if (cmbFe->currentIndex() < 0) return;
    try {
        quitar_cuentas_grupo_flujo(conexion(), codigos_marcados(ListaCA), windowTitle(), cmbFe->currentText());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_cuentas_grupo();
}

void FrmFE::nuevo_grupo() {
    if (falta_permiso(1)) return;
    const std::optional<QString> r = ui().entrada(QStringLiteral("Grupos"), QStringLiteral("Introduzca el nombre del grupo a Crear"));
    if (r && !r->isEmpty()) {
        try {
            crear_grupo_flujo(conexion(), *r);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    cargar_grupos_flujo();
}

void FrmFE::eliminar_grupo() {
    if (falta_permiso(3)) return;
    const QString nombre = cmbFe->currentText();
    const Respuesta r = ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma eliminar el Grupo ") + nombre + u'?');
    if (r == Respuesta::Si && cmbFe->currentIndex() >= 0) {
        try {
            eliminar_grupo_flujo(conexion(), cmbFe->currentData().toInt(), windowTitle(), nombre);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    cargar_grupos_flujo();
    elegir_grupo();  // no group chosen any more: both lists empty
}

void FrmFE::guardar() {
    if (falta_permiso(2)) return;
    if (cmbFe->currentIndex() < 0) return;
    try {
        guardar_ajustes_grupo_flujo(conexion(), cmbFe->currentData().toInt(), cmbMov->currentIndex(), qMax(0, cmbTrans->currentIndex()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

// ---- FrmAsmde

FrmAsmde::FrmAsmde(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmAsmde"));
    setWindowTitle(QStringLiteral("Asignar Conceptos a Cuentas Contable"));
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    cmbDpto = control<QComboBox>(this, QStringLiteral("cmbDpto"));
    cmdConcepto = boton_nombre(this, QStringLiteral("cmdConcepto"), QStringLiteral("..."));
    arriba->addWidget(new QLabel(QStringLiteral("Conceptos:"), this));
    arriba->addWidget(cmbDpto, 1);
    arriba->addWidget(cmdConcepto);
    capa->addLayout(arriba);
    capa->addLayout(listas_pares(this, ListaCd, ListaCA, chktcd, chktca, cmdAgr, cmdEli), 1);
    connect(cmbDpto, &QComboBox::activated, this, &FrmAsmde::cargar_cuentas_concepto);
    connect(cmdAgr, &QPushButton::clicked, this, &FrmAsmde::asignar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmAsmde::quitar);
    connect(cmdConcepto, &QPushButton::clicked, this, &FrmAsmde::editar_conceptos);
    // Ticking a title account carries the tick to the accounts filed under it.
    connect(ListaCd, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int col) {
        if (col != 0) return;
        const QString codigo = i->text(1);
        const Qt::CheckState s = i->checkState(0);
        const QSignalBlocker b(ListaCd);
        for (int n = ListaCd->indexOfTopLevelItem(i) + 1; n < ListaCd->topLevelItemCount(); ++n) {
            QTreeWidgetItem* sig = ListaCd->topLevelItem(n);
            if (!sig->text(0).trimmed().startsWith(codigo)) break;
            sig->setCheckState(0, s);
        }
    });
    aplicar_estilo_formulario(this);
    cargar_conceptos();
}

void FrmAsmde::cargar_conceptos() {
    cmbDpto->clear();
    cmbDpto->addItem(QStringLiteral("(Seleccione)"));
    try {
        for (const Concepto& k : listar_conceptos(conexion())) cmbDpto->addItem(item_combo_relleno(k.nombre, QString::number(k.id)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbDpto->setCurrentIndex(0);
    ListaCd->clear();
    ListaCA->clear();
}

void FrmAsmde::cargar_cuentas_concepto() {
    ListaCd->clear();
    ListaCA->clear();
    if (cmbDpto->currentIndex() <= 0) return;
    std::vector<CuentaGrupo> d, a;
    try {
        cuentas_concepto(conexion(), valor_oculto_combo(cmbDpto->currentText()).toInt(), d, a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    const QSignalBlocker b(ListaCd);
    llenar(ListaCd, d);
    llenar(ListaCA, a);
}

void FrmAsmde::asignar() {
    if (falta_permiso(2)) return;
    if (cmbDpto->currentIndex() <= 0) return;
    try {
        asignar_cuentas_concepto(conexion(), valor_oculto_combo(cmbDpto->currentText()).toInt(), codigos_marcados(ListaCd), windowTitle(),
                                 valor_visible_combo(cmbDpto->currentText()).trimmed());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_cuentas_concepto();
}

void FrmAsmde::quitar() {
    if (falta_permiso(2)) return;
    if (cmbDpto->currentIndex() <= 0) return;
    try {
        quitar_cuentas_concepto(conexion(), codigos_marcados(ListaCA), windowTitle(), valor_visible_combo(cmbDpto->currentText()).trimmed());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_cuentas_concepto();
}

void FrmAsmde::editar_conceptos() {
    const QString anterior = cmbDpto->currentText();
    editar_conceptos_cuentas();
    cargar_conceptos();
    if (!anterior.isEmpty()) {
        const int i = cmbDpto->findText(anterior);
        if (i >= 0) {
            cmbDpto->setCurrentIndex(i);
            cargar_cuentas_concepto();
        }
    }
}

}  // namespace morvel
