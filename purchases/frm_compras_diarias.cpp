#include "purchases/frm_compras_diarias.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/permisos.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "purchases/caja_proveedor.h"
#include "purchases/lista_compras.h"

#include <QBrush>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

FrmComprasDiarias::FrmComprasDiarias(QWidget* parent) : QWidget(parent), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmComprasDiarias"));
    setWindowTitle(QStringLiteral("Compras Diarias"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    DTPDesde = selector_fecha_lista(this, "DTPDesde");
    DTPHasta = selector_fecha_lista(this, "DTPHasta");
    cmdMA = boton_nombre(this, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdDA = boton_nombre(this, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmdMS = boton_nombre(this, QStringLiteral("cmdMS"), QStringLiteral(">"));
    cmbStatus = control<QComboBox>(this, QStringLiteral("cmbStatus"));
    cmbtipodoc = control<QComboBox>(this, QStringLiteral("cmbtipodoc"));
    txtcodprov = control<QLineEdit>(this, QStringLiteral("txtcodprov"));
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = control<QLineEdit>(this, QStringLiteral("txtNomcli"));
    txtNomcli->setReadOnly(true);
    cmdFacturar = boton_nombre(this, QStringLiteral("cmdFacturar"), QStringLiteral("Facturar"));
    cmbAlmacen = control<QComboBox>(this, QStringLiteral("cmbAlmacen"));
    cmbAlmacen->setToolTip(QStringLiteral("Almacén utilizado para los productos que no tienen uno seleccionado"));
    DTPFechaAlm = selector_fecha_almacen(this);
    cmdProcesar = boton_nombre(this, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
    cmdRecalcular = boton_nombre(this, QStringLiteral("cmdRecalcular"), QStringLiteral("Re-Calcular"));
    // the filters and "Facturar" in the frame "Seleccione", the stock actions in the frame "Almacén"
    auto* fraSeleccione = control<QGroupBox>(this, QStringLiteral("fraSeleccione"));
    fraSeleccione->setTitle(QStringLiteral("Seleccione"));
    auto* s = new QGridLayout(fraSeleccione);
    s->addWidget(new QLabel(QStringLiteral("Desde:"), this), 0, 0), s->addWidget(DTPDesde, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Hasta:"), this), 0, 2), s->addWidget(DTPHasta, 0, 3);
    s->addWidget(cmdMA, 0, 4), s->addWidget(cmdDA, 0, 5), s->addWidget(cmdMS, 0, 6);
    s->addWidget(new QLabel(QStringLiteral("Status"), this), 1, 0), s->addWidget(cmbStatus, 1, 1);
    s->addWidget(new QLabel(QStringLiteral("Serie"), this), 1, 2), s->addWidget(cmbtipodoc, 1, 3);
    s->addWidget(new QLabel(QStringLiteral("Proveedor:"), this), 2, 0), s->addWidget(txtcodprov, 2, 1);
    s->addWidget(txtNomcli, 2, 2, 1, 3), s->addWidget(cmdFacturar, 2, 5);
    auto* fraAlmacen = control<QGroupBox>(this, QStringLiteral("fraAlmacen"));
    fraAlmacen->setTitle(QStringLiteral("Almacén"));
    auto* a = new QHBoxLayout(fraAlmacen);
    a->addWidget(cmbAlmacen), a->addWidget(DTPFechaAlm), a->addWidget(cmdProcesar), a->addWidget(cmdRecalcular);
    g->addWidget(fraSeleccione, 0, 0), g->addWidget(fraAlmacen, 1, 0);
    pLogo = control<QLabel>(this, QStringLiteral("pLogo"));
    g->addWidget(pLogo, 0, 1, 2, 1);
    v->addLayout(g);
    fpLista = control<QTableWidget>(this, QStringLiteral("fpLista"));
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar una nueva compra"));
    fpLista->setColumnCount(13);
    fpLista->setHorizontalHeaderLabels({QStringLiteral("Seleccione"), QStringLiteral("Serie"), QStringLiteral("Número"),
                                        QStringLiteral("Cliente"), QStringLiteral("Nombre"), QStringLiteral("Status"),
                                        QStringLiteral("Condición"), QStringLiteral("Proveedor"), QStringLiteral("Fecha Vence"),
                                        QStringLiteral("Total"), QString(), QStringLiteral("Inventario"), QString()});
    fpLista->setColumnHidden(12, true);
    fpLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preparar_lista_compras(fpLista);
    v->addWidget(fpLista, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    v->addWidget(fpReporte);
    limpiar_lista();

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmComprasDiarias::procesar);
    connect(cmdRecalcular, &QPushButton::clicked, this, &FrmComprasDiarias::recalcular);
    connect(cmdFacturar, &QPushButton::clicked, this, &FrmComprasDiarias::facturar);
    connect(fpLista, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { abrir_fila(fila); });
    conectar_caja_proveedor(txtcodprov, cmbtipodoc, [this] {
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {txtcodprov->text().trimmed()});
            if (!rs.eof()) txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
        } catch (const ErrorBD&) {
        }
        cmbtipodoc->setFocus();
    });
}

FrmComprasDiarias::~FrmComprasDiarias() = default;

void FrmComprasDiarias::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (abierto_) return;
    abierto_ = true;
    aplicar_estilo_formulario(this);
    traspaso().documento_proveedor.clear();
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    vaciar_fecha_almacen(DTPFechaAlm);
    try {
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, 0, -1, -1);
        llenar_combo_almacenes(cmbAlmacen, QString(), 0);
        cmbAlmacen->setCurrentIndex(-1);
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        llenar_estados_compra(cmbStatus);
        mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmComprasDiarias::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) VerReporte();
    else if (e->key() == Qt::Key_F6) imprimir(true);
    else if (e->key() == Qt::Key_F7) exportar_reporte_excel(this);
    else QWidget::keyReleaseEvent(e);
}

FiltrosComprasDiarias FrmComprasDiarias::filtros() const {
    FiltrosComprasDiarias f;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    if (cmbStatus->currentIndex() > 0) f.status = cmbStatus->currentText().trimmed();
    f.tipo_doc = cmbtipodoc->currentText().left(2).trimmed();
    for (int i = 1; i < cmbtipodoc->count(); ++i) f.tipos << cmbtipodoc->itemText(i).left(10).trimmed();
    f.codprov = txtcodprov->text().trimmed();
    f.sucursal = sesion().usuario_sede;
    return f;
}

void FrmComprasDiarias::limpiar_lista() {
    limpiar_lista_compras(fpLista, 1);
    filas_.clear();
}

void FrmComprasDiarias::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    agregar_encabezado_empresa(this);  // the company's name and tax number (added once)
}

void FrmComprasDiarias::VerReporte() {
    limpiar_lista();
    fpLista->setFocus();
    try {
        filas_ = consultar_compras_diarias(filtros());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    fpLista->setRowCount(int(filas_.size()) + 1);
    for (size_t i = 0; i < filas_.size(); ++i) {
        const FilaCompraDiaria& f = filas_[i];
        const QStringList textos{f.tipo_doc, f.numero, f.cliente(), f.razonsocial, f.status, f.condicion(), f.codprov,
                                 f.vence.toString(QStringLiteral("dd/MM/yyyy")), formatear_numero(f.total, empresa().formato_numero),
                                 f.emision.toString(QStringLiteral("dd/MM/yyyy")), f.inventario(), f.oculto()};
        // the due date, the total and the issue date are the cells' values
        const QVariantList valores{{}, {}, {}, {}, {}, {}, {}, f.vence, f.total, f.emision};
        escribir_fila_lista_compras(fpLista, int(i) + 1, f, textos, true, fila_lista_compras_tenida(f), valores);
    }
    auditar_periodo_lista(this, DTPDesde->date(), DTPHasta->date());
    imprimir(false);
}

void FrmComprasDiarias::imprimir(bool vista) {
    imprimir_resumen_lista(this, *reporte_, fpReporte, filtros(), vista);
}

std::vector<FilaCompraDiaria> FrmComprasDiarias::marcadas() const {
    return filas_marcadas(fpLista, filas_);
}

void FrmComprasDiarias::procesar() {
    // each line enters as it is stored: its quantity at its price
    if (procesar_lista_compras(cmbAlmacen, DTPDesde->date(), fecha_almacen(DTPFechaAlm), filas_, true, LineasGuardadas::segun_serie)) VerReporte();
}

void FrmComprasDiarias::recalcular() {
    if (recalcular_lista_compras(filas_, LineasGuardadas::segun_serie)) VerReporte();
}

void FrmComprasDiarias::facturar() {
    facturar_lista_compras(txtcodprov->text(), marcadas());
}

void FrmComprasDiarias::abrir_fila(int fila) {
    if (fila < 0 || fila > int(filas_.size())) return;
    Traspaso& t = traspaso();
    t.renglones_documento.assign(1, RenglonDocumento{});
    contexto_menu().retenciones_documento.assign(1, QVariantMap{});
    t.documento_mov = QStringLiteral("FI");
    contexto_menu().modo_consulta = 0;
    if (fila > 0) {
        const FilaCompraDiaria& f = filas_[size_t(fila - 1)];
        t.auditoria_accion = QStringLiteral("Visualizó");
        t.documento_tipo = f.tipo_doc;
        t.documento_numero = f.numero;
        t.documento_proveedor = f.codprov;
        registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + f.tipo_doc +
                                QLatin1Char(' ') + f.numero,
                            this);
    } else {
        t.auditoria_accion = QStringLiteral("Nuevo");
        t.documento_tipo.clear();
        t.documento_proveedor.clear();
        registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle(), this);
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

}  // namespace morvel
