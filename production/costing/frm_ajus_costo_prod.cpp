#include "production/costing/frm_ajus_costo_prod.h"

#include <QApplication>

#include "core/db/conexion.h"
#include "core/rutinas/reportes.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "production/costing/informe_ajuste_costo.h"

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
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

enum Col { Sel, Id, Status, Fecha, Trab, Nombre, Recurso, Desc, Cant, CostoProd, CostoAjus, Total, Alm, Mov, NCol };

// the amounts as the program shows numbers: regional separators, 2 decimals
QString numero(double v) { return formatear_decimales(v, 2); }

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre, const QString& tip = {}) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

}  // namespace

FrmAjusCostoProd::FrmAjusCostoProd(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmAjusCostoProd"));
    setWindowTitle(QStringLiteral("Ajustar Costos de Producción"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    DTPDesde = new CajaFecha(QDate::currentDate(), marco);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DTPDesde->setCalendarPopup(true);
    DTPHasta = new CajaFecha(QDate::currentDate(), marco);
    DTPHasta->setObjectName(QStringLiteral("DTPHasta"));
    DTPHasta->setCalendarPopup(true);
    cmdDA = boton(QStringLiteral("cmdDA"), QStringLiteral("H"), marco);
    cmdMA = boton(QStringLiteral("cmdMA"), QStringLiteral("<"), marco);
    cmdMS = boton(QStringLiteral("cmdMS"), QStringLiteral(">"), marco);
    cmbAlmacen = new QComboBox(marco);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    txtBuscar = new QLineEdit(marco);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    chkTodos = new QCheckBox(QStringLiteral("Todos"), marco);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    cmdAdd = boton(QStringLiteral("cmdAdd"), QStringLiteral("Ver Ajuste"), marco, QStringLiteral("Visualiza el Ajuste del costo de poducción"));
    cmdEliminar = boton(QStringLiteral("cmdEliminar"), QStringLiteral("Procesar"), marco,
                        QStringLiteral("Realiza el ajuste del costo de producción"));
    const QString tip = QStringLiteral("Reajusta el costo de producción ya procesado sin tomar en cuenta el ajuste actual");
    cmdRa = boton(QStringLiteral("cmdRa"), QStringLiteral("Re-Ajuste"), marco, tip);
    cmdRAC = boton(QStringLiteral("cmdRAC"), QStringLiteral("Re-Ajuste Contable"), marco, tip);
    cmdReimp = boton(QStringLiteral("cmdReimp"), QStringLiteral("CIF"), marco, QStringLiteral("Muestra los costos indirectos de fabricación"));

    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Período:"), marco), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Desde"), marco), 0, 1);
    g->addWidget(DTPDesde, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Hasta"), marco), 0, 3);
    g->addWidget(DTPHasta, 0, 4);
    g->addWidget(cmdDA, 0, 5);
    g->addWidget(cmdMA, 0, 6);
    g->addWidget(cmdMS, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Almacén:"), marco), 1, 0);
    g->addWidget(cmbAlmacen, 1, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Buscar:"), marco), 2, 0);
    g->addWidget(txtBuscar, 2, 1, 1, 4);
    g->addWidget(chkTodos, 2, 5, 1, 3);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdRa, cmdRAC, cmdReimp}) botones->addWidget(b);
    g->addLayout(botones, 3, 0, 1, 8);

    fpLista = new QTableWidget(0, NCol, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    fpLista->setHorizontalHeaderLabels({QStringLiteral("Sel"), QStringLiteral("ID"), QStringLiteral("Status"), QStringLiteral("Fecha"),
                                        QStringLiteral("Trabajador"), QStringLiteral("Nombre"), QStringLiteral("Recurso"),
                                        QStringLiteral("Descripción"), QStringLiteral("Cantidad"), QStringLiteral("Costo Producción"),
                                        QStringLiteral("Costo Ajustado"), QStringLiteral("Total Ajustado"), QString(), QString()});
    fpLista->setColumnHidden(Alm, true);
    fpLista->setColumnHidden(Mov, true);
    fpLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fpLista->verticalHeader()->hide();

    auto* v = new QVBoxLayout(this);
    v->addWidget(marco);
    v->addWidget(fpLista, 1);

    connect(chkTodos, &QCheckBox::clicked, this, [this](bool b) {
        for (int r = 0; r < fpLista->rowCount(); ++r)
            if (QTableWidgetItem* it = fpLista->item(r, Id)) it->setCheckState(b ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmAjusCostoProd::ver_ajuste);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmAjusCostoProd::procesar);
    connect(cmdRa, &QPushButton::clicked, this, &FrmAjusCostoProd::reajustar);
    connect(cmdRAC, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmRCCont")); });
    connect(cmdReimp, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmGiF")); });
    connect(fpLista, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { abrir_detalle(fila); });
    aplicar_estilo_formulario(this);
    agregar_encabezado_empresa(this);  // the company's RIF and name, kept in place as the window is resized
}

FiltroAjusteCosto FrmAjusCostoProd::filtro_controles() const {
    FiltroAjusteCosto f;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.buscar = txtBuscar->text().trimmed().isEmpty() ? QString() : txtBuscar->text();
    f.almacen = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    return f;
}

void FrmAjusCostoProd::VerReporte() {
    filtro_ = filtro_controles();
    filas_.clear();
    try {
        filas_ = cargar_ajuste_costo(filtro_, chkTodos->isChecked());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_filas();
}

void FrmAjusCostoProd::mostrar_filas() {
    fpLista->setRowCount(0);
    fpLista->setRowCount(int(filas_.size()));
    for (int r = 0; r < int(filas_.size()); ++r) {
        const RenglonAjusteCosto& f = filas_[size_t(r)];
        auto poner = [&](int c, const QString& t, bool derecha = false) {
            auto* it = new QTableWidgetItem(t);
            if (derecha) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fpLista->setItem(r, c, it);
            return it;
        };
        poner(Sel, QString());
        QTableWidgetItem* id = poner(Id, QString::number(f.mid_id));
        id->setFlags(id->flags() | Qt::ItemIsUserCheckable);
        id->setCheckState(f.marcado ? Qt::Checked : Qt::Unchecked);
        poner(Status, QStringLiteral("PROCESADO"));
        poner(Fecha, f.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        poner(Trab, QString::number(f.trabajador));
        poner(Nombre, f.nombre);
        poner(Recurso, f.articulo);
        poner(Desc, f.descripcion);
        poner(Cant, numero(f.cantidad), true);
        poner(CostoProd, numero(f.costo_produccion), true);
        poner(CostoAjus, numero(f.costo_ajustado), true);
        poner(Total, numero(f.total()), true);
        poner(Alm, QString::number(f.almacen));
        poner(Mov, QString::number(f.mi_id));
    }
}

void FrmAjusCostoProd::leer_marcas() {
    for (int r = 0; r < int(filas_.size()) && r < fpLista->rowCount(); ++r)
        filas_[size_t(r)].marcado = fpLista->item(r, Id)->checkState() == Qt::Checked;
}

void FrmAjusCostoProd::ver_ajuste() {
    leer_marcas();
    // every evaluation starts from no entries: a failed one leaves none of an earlier one
    ajustes_cif_ = std::vector<AjusteCif>{};
    try {
        ajustes_cif_ = calcular_ajuste_cif(filas_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    for (int r = 0; r < int(filas_.size()); ++r) {
        if (!filas_[size_t(r)].marcado) continue;
        fpLista->item(r, CostoAjus)->setText(numero(filas_[size_t(r)].costo_ajustado));
        fpLista->item(r, Total)->setText(numero(filas_[size_t(r)].total()));
    }
}

void FrmAjusCostoProd::procesar() {
    if (!permiso_escritura(menu_codigo_actual(), 2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (!preguntar(QStringLiteral("Este proceso es irreversible, ¿Confirma realizar el ajuste?"))) return;
    leer_marcas();
    try {
        // the list is reloaded from the controls as they stand, and its marked rows re-averaged
        procesar_ajuste_costo(filas_, ajustes_cif_, filtro_controles(), chkTodos->isChecked());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    VerReporte();
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
}

void FrmAjusCostoProd::reajustar() {
    if (!permiso_escritura(menu_codigo_actual(), 2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma reajustar el costo?"))) return;
    leer_marcas();
    try {
        reajustar_costo_produccion(filas_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    VerReporte();
}

void FrmAjusCostoProd::abrir_detalle(int fila) {
    if (fila < 0 || fila >= int(filas_.size())) return;
    const RenglonAjusteCosto& f = filas_[size_t(fila)];
    traspaso_produccion().produccion_orden_id = f.mid_id;
    traspaso().almacen_actual = f.almacen;
    traspaso().movimiento_inventario_id = f.mi_id;
    mostrar_formulario_por_nombre(QStringLiteral("FrmDetAC"));
}

void FrmAjusCostoProd::imprimir() {
    Hoja hoja;
    // the hourglass while the sheet is built; the pointer is back before any box or the preview
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        llenar_mano_obra_ajuste(hoja, filtro_, DTPDesde->date(), DTPHasta->date(), QDate::currentDate());
    } catch (const ErrorBD& e) {
        QApplication::restoreOverrideCursor();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QApplication::restoreOverrideCursor();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    mostrar_vista_previa_hoja(hoja, this);
}

void FrmAjusCostoProd::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) VerReporte();
    else if (e->key() == Qt::Key_F6) imprimir();
    else if (e->key() == Qt::Key_F7) exportar_reporte_excel(this);
    else QWidget::keyReleaseEvent(e);
}

}  // namespace morvel
