#include "sales/frm_presupuesto.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/sedes.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/cliente_codcli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kNuevo = QStringLiteral("(Nuevo)");

// The date a picker holds; none when it was emptied.
std::optional<QDate> fecha_elegida(const QDateEdit* d)
{
    if (d->date() == d->minimumDate()) return std::nullopt;
    return d->date();
}

QString fecha_auditoria(const QDateEdit* d)
{
    const std::optional<QDate> f = fecha_elegida(d);
    return f ? f->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
}  // namespace

FrmListaPresupuestos::FrmListaPresupuestos(ClaseLista clase, QWidget* padre) : QWidget(padre), clase_(clase)
{
    const bool apartado = clase == ClaseLista::Apartados;
    Frame1 = control<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Seleccione"));
    cmbtipodoc = control<QComboBox>(Frame1, QStringLiteral("cmbtipodoc"));
    cmbStatus = control<QComboBox>(Frame1, QStringLiteral("cmbStatus"));
    txtcodcli = control<QLineEdit>(Frame1, QStringLiteral("txtcodcli"));
    txtNomcli = control<QLineEdit>(Frame1, QStringLiteral("txtNomcli"));
    DTPDesde = control<CajaFecha>(Frame1, QStringLiteral("DTPDesde"));
    DTPHasta = control<CajaFecha>(Frame1, QStringLiteral("DTPHasta"));
    // either picker may be emptied: that side of the period is then open
    for (QDateEdit* d : {DTPDesde, DTPHasta}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        preparar_fecha_opcional(d);
    }
    cmdMA = boton_nombre(Frame1, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdMS = boton_nombre(Frame1, QStringLiteral("cmdMS"), QStringLiteral(">"));
    cmdDA = boton_nombre(Frame1, QStringLiteral("cmdDA"), QStringLiteral("H"));
    auto* g = new QGridLayout(Frame1);
    g->addWidget(new QLabel(QStringLiteral("Serie"), Frame1), 0, 0);
    g->addWidget(cmbtipodoc, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Status"), Frame1), 0, 2);
    g->addWidget(cmbStatus, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), Frame1), 1, 0);
    g->addWidget(txtcodcli, 1, 1);
    g->addWidget(txtNomcli, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Desde"), Frame1), 2, 0);
    g->addWidget(DTPDesde, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Hasta"), Frame1), 2, 2);
    g->addWidget(DTPHasta, 2, 3);
    g->addWidget(cmdMA, 2, 4);
    g->addWidget(cmdMS, 2, 5);
    g->addWidget(cmdDA, 2, 6);
    if (!apartado) {
        cmbSucursal = control<QComboBox>(Frame1, QStringLiteral("cmbSucursal"));
        chkTodos = control<QCheckBox>(Frame1, QStringLiteral("chkTodos"));
        chkTodos->setText(QStringLiteral("Marcar Todos"));
        cmdAnular = boton_nombre(Frame1, QStringLiteral("cmdAnular"), QStringLiteral("Anular"));
        cmdAnular->setToolTip(QStringLiteral("Anula todos los movimientos seleccionados"));
        cmdClasico = boton_nombre(Frame1, QStringLiteral("cmdClasico"), QStringLiteral("Clásico"));
        cmdClasico->setToolTip(QStringLiteral("Abre el formulario clásico de presupuesto de ventas"));
        cmdClasico->hide();
        g->addWidget(cmbSucursal, 1, 4, 1, 3);
        g->addWidget(chkTodos, 3, 0, 1, 2);
        g->addWidget(cmdAnular, 3, 4);
        g->addWidget(cmdClasico, 3, 5);
    }
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels(apartado ? QStringList{QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cliente"),
                                                  QStringLiteral("Nombre"), QStringLiteral("Total"), QStringLiteral("Abonado"),
                                                  QStringLiteral("Solicitado"), QStringLiteral("Despachado"), QStringLiteral("Status"),
                                                  QStringLiteral("Condición"), QStringLiteral("Fecha Vence")}
                                    : QStringList{QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cliente"),
                                                  QStringLiteral("Nombre"), QStringLiteral("Paciente"), QStringLiteral("Nombre"),
                                                  QStringLiteral("Status"), QStringLiteral("Condición"), QStringLiteral("Fecha Vence"),
                                                  QStringLiteral("Total")});
    vista_ = new VistaHoja(hoja_, this);
    vista_->setObjectName(apartado ? QStringLiteral("fpRListado") : QStringLiteral("fpReporte"));
    vista_->hide();
    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addWidget(Lista, 1);
    v->addWidget(vista_);

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { abrir_documento(); });
    // Enter, F4 and F5 choose a client; leaving the box shows the name of the client it names.
    const auto nombre_cliente = [this] {
        if (const std::optional<QString> nombre = nombre_cliente_codcli(txtcodcli)) txtNomcli->setText(*nombre);
    };
    instalar_caja_cliente_codcli(txtcodcli, [this, nombre_cliente] {
        // only a client chosen or named by the text moves on
        if (traspaso().busqueda_codigo.isEmpty()) return;
        nombre_cliente();
        cmbStatus->setFocus();
    });
    al_salir(txtcodcli, nombre_cliente);
    // F5 is the window's key in the client box too: it rebuilds the list before the box opens the
    // client master (installed after the box's own keys, so it sees the key first).
    txtcodcli->installEventFilter(this);
    if (chkTodos) connect(chkTodos, &QCheckBox::clicked, this, &FrmListaPresupuestos::marcar_todos);

    // the caption is there before the house style adds the user's branch to it
    setWindowTitle(apartado ? QStringLiteral("Apartado de Mercancias") : QStringLiteral("Presupuesto"));
    aplicar_estilo_formulario(this);
    try {
        if (apartado) {
            cmbtipodoc->addItem(QString());
            cmbtipodoc->addItems(tipos_apartado());
        } else {
            cargar_tipos_doc_vendedor_no_fiscales(cmbtipodoc, -1, -1, 0);
            const AjustesEmpresa& a = empresa();
            cmdClasico->setVisible(a.empresa_impresora_fiscal == 0 && a.empresa_almacen > 0);
            cargar_sucursales(cmbSucursal);
            const int sede = sesion().usuario_sede;
            if (sede != 0) {
                const int i = cmbSucursal->findData(sede);
                if (i >= 0) cmbSucursal->setCurrentIndex(i);
                cmbSucursal->hide();
            }
        }
        cmbtipodoc->setCurrentIndex(0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_combo_estatus_produccion(cmbStatus);
    cmbStatus->setCurrentIndex(0);
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    Lista->clear();
    new QTreeWidgetItem(Lista, QStringList{kNuevo});
}

FiltroPresupuestos FrmListaPresupuestos::filtro() const
{
    FiltroPresupuestos f;
    const auto codigo = [](const QString& item) { return item.left(10).trimmed(); };
    f.serie = codigo(cmbtipodoc->currentText());
    for (int i = 1; i < cmbtipodoc->count(); ++i) f.series << codigo(cmbtipodoc->itemText(i));
    if (cmbStatus->currentIndex() >= 1) f.status = cmbStatus->currentText();
    f.codcli = txtcodcli->text();
    f.desde = fecha_elegida(DTPDesde);
    f.hasta = fecha_elegida(DTPHasta);
    if (cmbSucursal) f.sucursal = cmbSucursal->currentData().toInt();
    return f;
}

void FrmListaPresupuestos::VerReporte()
{
    try {
        Lista->setFocus();
        Lista->clear();
        new QTreeWidgetItem(Lista, QStringList{kNuevo});
        const bool apartado = clase_ == ClaseLista::Apartados;
        const FiltroPresupuestos f = filtro();
        const QString& m = empresa().formato_numero;
        const std::vector<FilaPresupuesto> filas = apartado ? listar_apartados(f) : listar_presupuestos(f);
        for (const FilaPresupuesto& p : filas) {
            QStringList c{p.tipo_doc, QString::number(p.numero), p.cliente, p.nombre};
            if (apartado)
                c << formatear_numero(p.total, m) << formatear_numero(p.abonado, m) << formatear_numero(p.solicitado, m)
                  << formatear_numero(p.despachado, m) << p.status << p.condicion << p.vence.toString(QStringLiteral("dd/MM/yyyy"));
            else
                c << p.columna5 << p.columna6 << p.status << p.condicion << p.vence.toString(QStringLiteral("dd/MM/yyyy"))
                  << formatear_numero(p.total, m);
            auto* it = new QTreeWidgetItem(Lista, c);
            it->setIcon(0, imagen_cv(p.anulado() ? 4 : (apartado ? 1 : 12)));
            if (!apartado) it->setCheckState(0, Qt::Unchecked);
        }
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") + fecha_auditoria(DTPDesde) +
                                u' ' + fecha_auditoria(DTPHasta),
                            this);
        if (!apartado) construir_resumen();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmListaPresupuestos::construir_resumen()
{
    // The period of the title is the report period shared by the reports: a picker that holds no
    // date leaves its side as the last report set it (the query has no bound on that side).
    ContextoMenu& m = contexto_menu();
    const FiltroPresupuestos f = filtro();
    if (f.desde) m.fecha_desde = QDateTime(*f.desde, QTime(0, 0));
    if (f.hasta) m.fecha_hasta = QDateTime(*f.hasta, QTime(0, 0));
    construir_resumen_presupuestos(hoja_, f, clase_, m.fecha_desde.date(), m.fecha_hasta.date());
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    vista_->aplicar_estructura();
}

void FrmListaPresupuestos::marcar_todos()
{
    const Qt::CheckState s = chkTodos && chkTodos->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 1; i < Lista->topLevelItemCount(); ++i) Lista->topLevelItem(i)->setCheckState(0, s);
}

void FrmListaPresupuestos::abrir_documento()
{
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it) return;
    Traspaso& t = traspaso();
    const bool nuevo = it->text(0) == kNuevo;
    const bool apartado = clase_ == ClaseLista::Apartados;
    t.documento_mov = QStringLiteral("PS");
    if (!nuevo) {
        t.auditoria_accion = QStringLiteral("Visualizó");
        t.documento_tipo = it->text(0);
        t.documento_numero = it->text(1);
    } else {
        t.auditoria_accion = QStringLiteral("Nuevo");
        t.documento_tipo.clear();
        t.documento_tipo_pago.clear();
        t.documento_cliente.clear();
    }
    registrar_auditoria(t.auditoria_accion + u' ' + windowTitle() + u' ' + it->text(0), this);
    t.reporte_origen = false;
    t.reporte_modo = -1;
    if (apartado) {
        const QString clase = nuevo ? QString() : clase_tipo_documento(t.documento_tipo);
        t.documento_mov = clase.isEmpty() ? QStringLiteral("PS") : clase;
        mostrar_formulario_por_nombre(QStringLiteral("FrmVentas"));
        return;
    }
    const AjustesEmpresa& a = empresa();
    mostrar_formulario_por_nombre(a.empresa_almacen <= 0 ? QStringLiteral("FrmVentas") : QStringLiteral("FrmVtasD"));
}

void FrmListaPresupuestos::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        VerReporte();
    } else if (e->key() == Qt::Key_F6) {
        if (auto* p = qobject_cast<FrmPresupuesto*>(this)) p->imprimir(true);
        if (auto* d = qobject_cast<FrmDetApdo*>(this)) d->imprimir();
    } else if (e->key() == Qt::Key_F7) {
        // the quote list exports its report sheet as the report forms do; the layaway list its
        // printout, which is not named as one
        if (qobject_cast<FrmPresupuesto*>(this))
            exportar_reporte_excel(this);
        else
            exportar_grid_excel_directorio(this, hoja_);
    }
    QWidget::keyReleaseEvent(e);
}

bool FrmListaPresupuestos::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtcodcli && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5) VerReporte();
    return QWidget::eventFilter(o, e);
}

void FrmListaPresupuestos::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    agregar_encabezado_empresa(this);  // the company's RIF and name (added once)
}

// ---------------------------------------------------------------- FrmPresupuesto

FrmPresupuesto::FrmPresupuesto(QWidget* padre) : FrmListaPresupuestos(ClaseLista::Presupuestos, padre)
{
    setObjectName(QStringLiteral("FrmPresupuesto"));
    setProperty("Tag", QStringLiteral("Movimientos"));
    fpReporte = vista_;
    Lista->setFont(QFont(QStringLiteral("Lucida Sans")));
    if (leer_opcion_empresa(QStringLiteral("abono"))) {
        Lista->headerItem()->setText(4, QStringLiteral("Status Pago"));
        Lista->headerItem()->setText(5, QStringLiteral("Fecha Pago"));
        // 2000 twips each
        for (int c : {4, 5}) Lista->setColumnWidth(c, qRound(2000 * Lista->logicalDpiX() / 1440.0));
    }
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    connect(cmdAnular, &QPushButton::clicked, this, &FrmPresupuesto::anular);
    connect(cmdClasico, &QPushButton::clicked, this, &FrmPresupuesto::abrir_clasico);
}

void FrmPresupuesto::imprimir(bool mostrar)
{
    try {
        construir_resumen();
        if (mostrar) {
            preparar_impresion_hoja(hoja_);
            mostrar_vista_previa_hoja(hoja_, this);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPresupuesto::anular()
{
    if (ui().pregunta(QString(), QStringLiteral("Este proceso es irreversible ¿Confirma anular los pedidos seleccionados?"), false, false) !=
        Respuesta::Si)
        return;
    Traspaso& t = traspaso();
    t.clave_supervisor.clear();
    const QString supervisor = pedir_clave_supervisor();
    if (supervisor.isEmpty()) return;
    t.clave_supervisor = supervisor;
    registrar_auditoria(QStringLiteral("Permitió Anular pedidos en lotes ") + supervisor + QStringLiteral(" al usuario ") +
                            sesion().usuario_nombre,
                        this);
    std::vector<std::pair<QString, qlonglong>> docs;
    for (int i = 1; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = Lista->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked) docs.emplace_back(it->text(0), it->text(1).toLongLong());
    }
    try {
        anular_presupuestos_lote(docs);
        mostrar_informacion(QStringLiteral("Proceso completado!!"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    VerReporte();
}

void FrmPresupuesto::abrir_clasico()
{
    Traspaso& t = traspaso();
    t.documento_mov = QStringLiteral("PS");
    QTreeWidgetItem* it = Lista->currentItem();
    t.auditoria_accion = it && it->text(0) != kNuevo ? QStringLiteral("Visualizó") : QStringLiteral("Nuevo");
    registrar_auditoria(t.auditoria_accion + u' ' + windowTitle() + u' ' + (it ? it->text(0) : QString()), this);
    t.reporte_origen = false;
    t.reporte_modo = -1;
    t.documento_tipo.clear();
    t.documento_tipo_pago.clear();
    t.documento_cliente.clear();
    mostrar_formulario_por_nombre(QStringLiteral("FrmVentas"));
}

// ---------------------------------------------------------------- FrmDetApdo

FrmDetApdo::FrmDetApdo(QWidget* padre) : FrmListaPresupuestos(ClaseLista::Apartados, padre)
{
    setObjectName(QStringLiteral("FrmDetApdo"));
    fpRListado = vista_;
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
}

void FrmDetApdo::imprimir()
{
    try {
        construir_resumen();
        preparar_impresion_hoja(hoja_);
        mostrar_vista_previa_hoja(hoja_, this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
