#include "purchases/frm_lista_notas.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/orden_encabezado.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "purchases/caja_proveedor.h"
#include "purchases/lista_compras.h"
#include "purchases/notas_recepcion.h"

#include <QBrush>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace morvel {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Leaving a supplier box with a code in it: the name of the supplier of that exact code (a code
// no supplier has leaves the name as it was); found or not, the focus moves on to `siguiente`.
void nombre_proveedor_caja(QLineEdit* caja, QLineEdit* nombre, QWidget* siguiente) {
    if (caja->text().trimmed().isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {caja->text().trimmed()});
        if (!rs.eof()) nombre->setText(rs.texto(QStringLiteral("nombre")));
    } catch (const ErrorBD&) {
    }
    siguiente->setFocus();
}

}  // namespace

FrmListaNotas::FrmListaNotas(Modo modo, QWidget* parent)
    : QWidget(parent), cmbAlmacen(nullptr), DTPFechaAlm(nullptr), cmdProcesar(nullptr), cmdRecalcular(nullptr),
      Label2(nullptr), modo_(modo), reporte_(std::make_unique<Hoja>()) {
    static const char* const nombres[] = {"FrmDetNR", "FrmNotasRecepcion", "FrmOrdenesCompras"};
    static const char* const titulos[] = {"Nota de Recepción", "Notas de Recepción", "Ordenes de Compras"};
    setObjectName(QString::fromLatin1(nombres[int(modo)]));
    setWindowTitle(QString::fromUtf8(titulos[int(modo)]));
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    DTPDesde = selector_fecha_lista(this, "DTPDesde");
    DTPHasta = selector_fecha_lista(this, "DTPHasta");
    cmdMA = boton_nombre(this, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdDA = boton_nombre(this, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmdMS = boton_nombre(this, QStringLiteral("cmdMS"), QStringLiteral(">"));
    Cmbstatus = control<QComboBox>(this, QStringLiteral("Cmbstatus"));
    cmbtipodoc = control<QComboBox>(this, QStringLiteral("cmbtipodoc"));
    txtcodprov = control<QLineEdit>(this, QStringLiteral("txtcodprov"));
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = control<QLineEdit>(this, QStringLiteral("txtNomcli"));
    cmdFacturar = boton_nombre(this, QStringLiteral("cmdFacturar"), QStringLiteral("Facturar"));
    const auto etiqueta = [this](const char* nombre, const char* texto) {
        auto* l = control<QLabel>(this, QString::fromLatin1(nombre));
        l->setText(QString::fromUtf8(texto));
        return l;
    };
    g->addWidget(etiqueta("Label1", "Serie"), 0, 0), g->addWidget(cmbtipodoc, 0, 1);
    g->addWidget(etiqueta("Label5", "Desde:"), 0, 2), g->addWidget(DTPDesde, 0, 3);
    g->addWidget(etiqueta("Label6", "Hasta:"), 0, 4), g->addWidget(DTPHasta, 0, 5);
    g->addWidget(cmdMA, 0, 6), g->addWidget(cmdMS, 0, 7), g->addWidget(cmdDA, 0, 8);
    g->addWidget(etiqueta("Label8", "Status"), 1, 0), g->addWidget(Cmbstatus, 1, 1);
    g->addWidget(etiqueta("Label9", "Proveedor:"), 1, 2), g->addWidget(txtcodprov, 1, 3);
    g->addWidget(txtNomcli, 1, 4, 1, 3), g->addWidget(cmdFacturar, 1, 7, 1, 2);
    arriba->addWidget(Frame1, 1);
    Frame3 = nullptr;
    if (modo != Modo::OrdenesCompras) {
        Frame3 = new QGroupBox(QStringLiteral("Almacén"), this);
        Frame3->setObjectName(QStringLiteral("Frame3"));
        auto* a = new QGridLayout(Frame3);
        cmbAlmacen = control<QComboBox>(this, QStringLiteral("cmbAlmacen"));
        cmbAlmacen->setToolTip(QStringLiteral("Almacén utilizado para los productos que no tienen uno seleccionado"));
        DTPFechaAlm = selector_fecha_almacen(this);
        cmdProcesar = boton_nombre(this, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
        cmdRecalcular = boton_nombre(this, QStringLiteral("cmdRecalcular"), QStringLiteral("Re-Calcular"));
        a->addWidget(cmbAlmacen, 0, 0, 1, 2);
        a->addWidget(DTPFechaAlm, 1, 0, 1, 2);
        a->addWidget(cmdProcesar, 2, 0), a->addWidget(cmdRecalcular, 2, 1);
        if (modo == Modo::NotasRecepcion) cmbAlmacen->addItems({QStringLiteral("Entrada"), QStringLiteral("Salida")});
        arriba->addWidget(Frame3);
    }
    pLogo = control<QLabel>(this, QStringLiteral("pLogo"));
    arriba->addWidget(pLogo);
    v->addLayout(arriba);
    if (modo == Modo::GenerarNota) {
        Label2 = control<QLabel>(this, QStringLiteral("Label2"));
        Label2->setText(QStringLiteral("<a href=\"#\">Generar documento desde una factura</a>"));
        v->addWidget(Label2);
        connect(Label2, &QLabel::linkActivated, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmGenNR")); });
    }
    // The receiving-note browser shows each document's associate and quantity still to be
    // received; the lists of the purchases menu its payment condition, due date and total.
    const bool notas = modo == Modo::GenerarNota;
    fpLista = control<QTableWidget>(this, QStringLiteral("fpLista"));
    fpLista->setToolTip(notas ? QStringLiteral("Doble clic para ver la información o agregar una nueva nota de recepción")
                              : QStringLiteral("Doble clic para ver la información o agregar una nueva compra"));
    fpLista->setColumnCount(13);
    fpLista->setHorizontalHeaderLabels({QStringLiteral("Seleccione"), QStringLiteral("Serie"), QStringLiteral("Número"),
                                        QStringLiteral("Cliente"), QStringLiteral("Nombre"), QStringLiteral("Status"),
                                        notas ? QStringLiteral("Asociado A") : QStringLiteral("Condición"), QStringLiteral("Proveedor"),
                                        QStringLiteral("Fecha Vence"), notas ? QStringLiteral("Por Recibir") : QStringLiteral("Total"),
                                        QString(), QStringLiteral("Inventario"), QString()});
    fijar_anchos_columnas(fpLista, {-1, 7.12, 8.25, 11, 41.75, 9.83, 10.25, -1, 9.75, 9.58, -1, 12});
    for (int c : {7, 10, 12}) fpLista->setColumnHidden(c, true);
    if (notas) fpLista->setColumnHidden(8, true);
    fpLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preparar_lista_compras(fpLista);
    fpLista->setSortingEnabled(false);
    v->addWidget(fpLista, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    v->addWidget(fpReporte);
    limpiar_lista();

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    // The receiving-note list of the purchases menu shows "Procesar" without an action.
    if (modo == Modo::GenerarNota) connect(cmdProcesar, &QPushButton::clicked, this, &FrmListaNotas::procesar);
    if (cmdRecalcular) connect(cmdRecalcular, &QPushButton::clicked, this, &FrmListaNotas::recalcular);
    connect(cmdFacturar, &QPushButton::clicked, this, &FrmListaNotas::facturar);
    connect(fpLista, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { abrir_fila(fila); });
    // Series to issue date (the hidden one included); the tick box and the stock state are not sorted.
    orden_ = new OrdenEncabezado(
        fpLista->horizontalHeader(), [this](int c) { return c >= 1 && c <= 10 && !filas_.empty(); },
        [this](int c, bool descendente) { ordenar_por_columna(c, descendente); });
    // (the supplier box's keys pass a failing step over without a message)
    conectar_caja_proveedor(txtcodprov, cmbtipodoc, [this] { nombre_proveedor_caja(txtcodprov, txtNomcli, cmbtipodoc); }, nullptr,
                            kAyudaCajaProveedor, false, false);
}

FrmListaNotas::~FrmListaNotas() = default;

void FrmListaNotas::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (abierto_) return;
    abierto_ = true;
    aplicar_estilo_formulario(this);
    traspaso().documento_proveedor.clear();
    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    if (DTPFechaAlm) vaciar_fecha_almacen(DTPFechaAlm);
    try {
        if (modo_ == Modo::GenerarNota) {
            cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, 0, -1, -1, -1, 0);
            llenar_combo_almacenes(cmbAlmacen, QString(), 0);
            cmbAlmacen->setCurrentIndex(-1);
        } else if (modo_ == Modo::NotasRecepcion) {
            cargar_tipos_doc_vendedor_entregas(cmbtipodoc, 0, -1, 0);
        } else {
            cargar_tipos_doc_vendedor_no_fiscales(cmbtipodoc, 0, -1, 0);
        }
        cmbtipodoc->setCurrentIndex(0);
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        llenar_estados_compra(Cmbstatus);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmListaNotas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    agregar_encabezado_empresa(this);  // the company's name and tax number (added once)
}

void FrmListaNotas::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) VerReporte();
    else if (e->key() == Qt::Key_F6) imprimir(true);
    else if (e->key() == Qt::Key_F7) exportar_reporte_excel(this);
    else QWidget::keyReleaseEvent(e);
}

FiltrosComprasDiarias FrmListaNotas::filtros() const {
    FiltrosComprasDiarias f;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    if (Cmbstatus->currentIndex() > 0) f.status = Cmbstatus->currentText().trimmed();
    f.tipo_doc = cmbtipodoc->currentText().left(2).trimmed();
    if (modo_ == Modo::GenerarNota) f.solo_notas = f.pendiente_sin_movimientos = true;
    else
        for (int i = 1; i < cmbtipodoc->count(); ++i) f.tipos << cmbtipodoc->itemText(i).left(10).trimmed();
    f.codprov = txtcodprov->text().trimmed();
    return f;
}

void FrmListaNotas::limpiar_lista() {
    limpiar_lista_compras(fpLista, 1);
    filas_.clear();
}

void FrmListaNotas::VerReporte() {
    limpiar_lista();
    cerrar_recordsets_formulario();
    fpLista->setFocus();
    try {
        filas_ = consultar_compras_diarias(filtros());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    // Only the orders list keeps the documents of series that take payments from being ticked.
    if (modo_ == Modo::NotasRecepcion)
        for (FilaCompraDiaria& f : filas_) f.seleccionable = f.marcable;
    if (orden_) orden_->olvidar();
    escribir_filas();
    auditar_periodo_lista(this, DTPDesde->date(), DTPHasta->date());
    imprimir(false);
}

QStringList FrmListaNotas::textos_fila(const FilaCompraDiaria& f) const {
    const bool notas = modo_ == Modo::GenerarNota;
    return {f.tipo_doc, f.numero, f.cliente(), f.razonsocial, f.status,
            notas ? f.tipo_doca + QLatin1Char(' ') + f.numeroa : f.condicion(), f.codprov, dmy(f.vence),
            formatear_decimales(notas ? f.mcant : f.total, 2),
            dmy(f.emision), f.inventario(), f.oculto()};
}

void FrmListaNotas::escribir_filas() {
    fpLista->setRowCount(int(filas_.size()) + 1);
    for (size_t i = 0; i < filas_.size(); ++i) {
        const FilaCompraDiaria& f = filas_[i];
        // the due date, the figure (pending quantity or total, two decimals) and the issue date
        // are the cells' values
        const QVariantList valores{{}, {}, {}, {}, {}, {}, {}, f.vence, modo_ == Modo::GenerarNota ? f.mcant : f.total, f.emision};
        escribir_fila_lista_compras(fpLista, int(i) + 1, f, textos_fila(f), true, fila_lista_compras_tenida(f), valores);
        fpLista->item(int(i) + 1, 9)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void FrmListaNotas::ordenar_por_columna(int columna, bool descendente) {
    const bool notas = modo_ == Modo::GenerarNota;
    // Each document keeps its tick through the new order; the "(Nuevo)" row stays first.
    std::vector<std::pair<FilaCompraDiaria, bool>> filas;
    for (size_t i = 0; i < filas_.size(); ++i) {
        const QTableWidgetItem* m = fpLista->item(int(i) + 1, 0);
        filas.emplace_back(filas_[i], m && (m->flags() & Qt::ItemIsUserCheckable) && m->checkState() == Qt::Checked);
    }
    const auto comparar = [&](const FilaCompraDiaria& a, const FilaCompraDiaria& b) -> int {
        switch (columna) {
        case 8: return a.vence < b.vence ? -1 : b.vence < a.vence ? 1 : 0;
        case 10: return a.emision < b.emision ? -1 : b.emision < a.emision ? 1 : 0;
        case 9: {
            const double x = notas ? a.mcant : a.total, y = notas ? b.mcant : b.total;
            return x < y ? -1 : y < x ? 1 : 0;
        }
        default: return textos_fila(a).at(columna - 1).compare(textos_fila(b).at(columna - 1), Qt::CaseInsensitive);
        }
    };
    std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) {
        const int r = comparar(a.first, b.first);
        return descendente ? r > 0 : r < 0;
    });
    for (size_t i = 0; i < filas.size(); ++i) filas_[i] = filas[i].first;
    escribir_filas();
    for (size_t i = 0; i < filas.size(); ++i)
        if (filas[i].second) fpLista->item(int(i) + 1, 0)->setCheckState(Qt::Checked);
}

void FrmListaNotas::imprimir(bool vista) {
    imprimir_resumen_lista(this, *reporte_, fpReporte, filtros(), vista, [this](Hoja& h) {
        const double anchos[6] = {10.25, 10, 40.6, 6.87, 8.75, 8.83};
        for (int c = 0; c < 6; ++c) {
            h.set_ancho_columna(c + 1, anchos[c]);
            // (these lists' column headings are on silver, in the sheet's plain type)
            h.modificar_estilo(c + 1, 6, [](EstiloCelda& e) { e.negrita = false; });
        }
        // (the lists of the purchases menu frame their column headings)
        if (modo_ != Modo::GenerarNota) {
            h.set_bordes(Rango{1, 6, 6, 6}, EstiloBorde::Fino);
            return;
        }
        const char* const t[] = {"Documento", "Rif", "Razón Social", "Status", "Asociado A", "Cantidad"};
        for (int c = 0; c < 6; ++c) h.escribir_texto(c + 1, 6, QString::fromUtf8(t[c]));
    });
}

std::vector<FilaCompraDiaria> FrmListaNotas::marcadas() const {
    return filas_marcadas(fpLista, filas_);
}

// These lists post their documents' lines as stored: each line's quantity at its price, as an entry.
void FrmListaNotas::procesar() {
    if (procesar_lista_compras(cmbAlmacen, DTPDesde->date(), fecha_almacen(DTPFechaAlm), filas_, true, LineasGuardadas::entradas)) VerReporte();
}

void FrmListaNotas::recalcular() {
    if (recalcular_lista_compras(filas_, LineasGuardadas::entradas)) VerReporte();
}

void FrmListaNotas::facturar() {
    facturar_lista_compras(txtcodprov->text(), marcadas(), modo_ != Modo::GenerarNota);
}

void FrmListaNotas::abrir_fila(int fila) {
    if (fila < 0 || fila > int(filas_.size())) return;
    Traspaso& t = traspaso();
    t.renglones_documento.assign(1, RenglonDocumento{});
    contexto_menu().modo_consulta = 0;
    if (modo_ != Modo::GenerarNota) t.documento_mov = modo_ == Modo::NotasRecepcion ? QStringLiteral("NE") : QStringLiteral("PS");
    if (fila > 0) {
        const FilaCompraDiaria& f = filas_[size_t(fila - 1)];
        t.auditoria_accion = QStringLiteral("Visualizó");
        t.documento_tipo = f.tipo_doc;
        t.documento_numero = f.numero;
        t.documento_proveedor = f.codprov;
    } else {
        t.auditoria_accion = QStringLiteral("Nuevo");
        t.documento_tipo.clear();
        t.documento_proveedor.clear();
    }
    const QTableWidgetItem* c1 = fpLista->item(fila, 0);
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + (c1 ? c1->text() : QString()), this);
    mostrar_formulario_por_nombre(modo_ == Modo::GenerarNota ? QStringLiteral("FrmNR") : QStringLiteral("FrmCompras"));
}

// ---- "Generar NC"

FrmGenNR::FrmGenNR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmGenNR"));
    setWindowTitle(QStringLiteral("Generar NC"));
    auto* v = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* h = new QHBoxLayout(Frame1);
    txtcodprov = control<QLineEdit>(this, QStringLiteral("txtcodprov"));
    txtcodprov->setToolTip(QStringLiteral("(F4) Buscar Proveedor (F5) Agregar nuevo proveedor."));
    txtNomcli = control<QLineEdit>(this, QStringLiteral("txtNomcli"));
    cmdVer = boton_nombre(this, QStringLiteral("cmdVer"), QStringLiteral("Ver"));
    cmdGenerar = boton_nombre(this, QStringLiteral("cmdGenerar"), QStringLiteral("Generar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* etiqueta = control<QLabel>(this, QStringLiteral("Label9"));
    etiqueta->setText(QStringLiteral("Proveedor:"));
    h->addWidget(etiqueta);
    h->addWidget(txtcodprov);
    h->addWidget(txtNomcli, 1);
    h->addWidget(cmdVer);
    v->addWidget(Frame1);
    ListaFactura = control<QTreeWidget>(this, QStringLiteral("ListaFactura"));
    ListaFactura->setRootIsDecorated(false);
    ListaFactura->setHeaderLabels({QStringLiteral("TipoDoc"), QStringLiteral("Número"), QStringLiteral("Fecha Emisión"),
                                   QStringLiteral("Cantidades")});
    v->addWidget(ListaFactura, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdGenerar);
    b->addWidget(cmdSalir);
    v->addLayout(b);
    aplicar_estilo_formulario(this);
    connect(cmdVer, &QPushButton::clicked, this, &FrmGenNR::listar_documentos_proveedor);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    conectar_caja_proveedor(txtcodprov, cmdVer, [this] { nombre_proveedor_caja(txtcodprov, txtNomcli, cmdVer); }, nullptr,
                            kAyudaCajaProveedor, false, false);
}

void FrmGenNR::listar_documentos_proveedor() {
    ListaFactura->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral(
                     "SELECT a.tipo_doc, a.numero, a.fecha_emision, "
                     "(SELECT COUNT(*) FROM enc_mov_inv m WHERE m.mi_cod_prov = a.codprov AND m.mi_tipo_doc = a.tipo_doca "
                     "AND m.mi_nro_fc = a.numeroa) AS procesado, "
                     "(SELECT SUM(r.cantidad) FROM rencompra r WHERE r.tipo_doc = a.tipo_doc AND r.numero = a.numero "
                     "AND r.codprov = a.codprov) AS cantidad "
                     "FROM enccompra a INNER JOIN tipo_doc t ON t.td_tipo = a.tipo_doc "
                     "WHERE t.td_fiscal = 0 AND t.td_inventario = 0 AND a.codprov = ? ORDER BY a.fecha_emision, a.numero"),
                 {txtcodprov->text()});
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.entero(QStringLiteral("procesado")) != 0) continue;
            ListaFactura->addTopLevelItem(new QTreeWidgetItem(
                {rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")), dmy(rs.fecha(QStringLiteral("fecha_emision"))),
                 rs.nulo(QStringLiteral("cantidad")) ? QStringLiteral("0") : numero_editable(rs.doble(QStringLiteral("cantidad")))}));
            traspaso().cantidad_marcados = ListaFactura->topLevelItemCount();
        }
    } catch (const ErrorBD& ex) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, ex.mensaje());
    }
}

}  // namespace morvel
