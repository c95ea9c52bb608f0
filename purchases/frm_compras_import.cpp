#include "purchases/frm_compras_import.h"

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
#include "core/traspaso_importacion.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/pasos_carga.h"
#include "core/ui/interfaz.h"
#include "core/ui/orden_encabezado.h"
#include "core/ui/teclas_formulario.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "purchases/importacion.h"
#include "purchases/lista_compras.h"
#include "taxes/declaracion_islr.h"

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
#include <QVBoxLayout>

#include <algorithm>


namespace morvel {

FrmComprasImport::FrmComprasImport(QWidget* parent) : QWidget(parent), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmComprasImport"));
    setWindowTitle(QString::fromUtf8(kTituloImportacion));
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    auto* sel = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(sel);
    DTPDesde = selector_fecha_lista(sel, "DTPDesde");
    DTPHasta = selector_fecha_lista(sel, "DTPHasta");
    cmdDA = boton_nombre(sel, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmdMA = boton_nombre(sel, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdMS = boton_nombre(sel, QStringLiteral("cmdMS"), QStringLiteral(">"));
    cmbtipodoc = control<QComboBox>(sel, QStringLiteral("cmbtipodoc"));
    // the period's steps under its dates, so the three frames fit side by side on a small screen
    g->addWidget(DTPDesde, 0, 0), g->addWidget(DTPHasta, 0, 1);
    auto* pasos = new QHBoxLayout;
    pasos->addWidget(cmdMA), pasos->addWidget(cmdDA), pasos->addWidget(cmdMS);
    g->addLayout(pasos, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Serie"), sel), 2, 0), g->addWidget(cmbtipodoc, 2, 1);
    arriba->addWidget(sel);
    auto* alm = new QGroupBox(QStringLiteral("Almacén"), this);
    auto* ga = new QGridLayout(alm);
    cmbAlmacen = control<QComboBox>(alm, QStringLiteral("cmbAlmacen"));
    cmbAlmacen->setToolTip(QStringLiteral("Almacén utilizado para los productos que no tienen uno seleccionado"));
    DTPFechaAlm = selector_fecha_almacen(alm);
    cmdProcesar = boton_nombre(alm, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
    cmdRecalcular = boton_nombre(alm, QStringLiteral("cmdRecalcular"), QStringLiteral("Re-Calcular"));
    ga->addWidget(cmbAlmacen, 0, 0, 1, 2), ga->addWidget(DTPFechaAlm, 1, 0, 1, 2);
    ga->addWidget(cmdProcesar, 2, 0), ga->addWidget(cmdRecalcular, 2, 1);
    arriba->addWidget(alm);
    auto* ret = new QGroupBox(QStringLiteral("Retenciones"), this);
    auto* gr = new QGridLayout(ret);
    cmbAnio = control<QComboBox>(ret, QStringLiteral("cmbAnio"));
    cmbMes = control<QComboBox>(ret, QStringLiteral("cmbMes"));
    cmbMes->addItems({QString(), QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
                      QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
                      QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")});
    cmbMes->setCurrentIndex(-1);
    txtRuta = control<QLineEdit>(ret, QStringLiteral("txtRuta"));
    cmddir = boton_nombre(ret, QStringLiteral("cmddir"), QStringLiteral("..."));
    cmdXmlRet = boton_nombre(ret, QStringLiteral("cmdXmlRet"), QStringLiteral("Generar"));
    cmdVerISLR = boton_nombre(ret, QStringLiteral("cmdVerISLR"), QStringLiteral("Ver"));
    gr->addWidget(new QLabel(QStringLiteral("Año"), ret), 0, 0), gr->addWidget(cmbAnio, 0, 1);
    gr->addWidget(new QLabel(QStringLiteral("Mes"), ret), 0, 2), gr->addWidget(cmbMes, 0, 3);
    gr->addWidget(new QLabel(QStringLiteral("Guardar en"), ret), 1, 0), gr->addWidget(txtRuta, 1, 1, 1, 2), gr->addWidget(cmddir, 1, 3);
    gr->addWidget(cmdXmlRet, 2, 1), gr->addWidget(cmdVerISLR, 2, 2);
    arriba->addWidget(ret);
    pLogo = control<QLabel>(this, QStringLiteral("pLogo"));
    arriba->addWidget(pLogo);
    v->addLayout(arriba);
    fpLista = control<QTableWidget>(this, QStringLiteral("fpLista"));
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar una nueva compra"));
    fpLista->setColumnCount(11);
    fpLista->setHorizontalHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cliente"),
                                        QStringLiteral("Nombre"), QStringLiteral("Status"), QStringLiteral("Condición"),
                                        QStringLiteral("Proveedor"), QStringLiteral("Fecha Vence"), QStringLiteral("Total"), QString(),
                                        QStringLiteral("Inventario")});
    fpLista->setColumnHidden(6, true);
    fpLista->setColumnHidden(9, true);
    fpLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preparar_lista_compras(fpLista);
    fpLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    // a click on a title sorts the documents by that column, ascending; "(Nuevo)" stays first;
    // "Serie" sorts too but shows no indicator
    QHeaderView* titulos = fpLista->horizontalHeader();
    titulos->setSectionsClickable(true);
    new OrdenEncabezado(titulos, {}, [this](int columna, bool) { ordenar(columna); }, false);
    connect(titulos, &QHeaderView::sectionClicked, this, [titulos](int columna) { titulos->setSortIndicatorShown(columna != 0); });
    v->addWidget(fpLista, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    v->addWidget(fpReporte);
    reiniciar_lista();

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmComprasImport::procesar);
    connect(cmdRecalcular, &QPushButton::clicked, this, &FrmComprasImport::recalcular);
    connect(cmddir, &QPushButton::clicked, this, &FrmComprasImport::elegir_carpeta);
    connect(cmdXmlRet, &QPushButton::clicked, this, &FrmComprasImport::generar_xml);
    connect(cmdVerISLR, &QPushButton::clicked, this, &FrmComprasImport::ver_islr);
    connect(fpLista, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { abrir_fila(fila); });
    // F5 lists, F6 previews and F7 exports from whichever box has the focus
    teclas_antes_que_controles(this, {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7});
}

FrmComprasImport::~FrmComprasImport() = default;

void FrmComprasImport::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    agregar_encabezado_empresa(this);  // the company's name and tax number (added once)
}

void FrmComprasImport::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (abierto_) return;
    abierto_ = true;
    aplicar_estilo_formulario(this);
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    vaciar_fecha_almacen(DTPFechaAlm);
    // each list on its own: one that fails says so and the others are still filled
    paso_carga(FallaPaso::Avisar, [this] {
        cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, 0, -1, 0, 0, 0);
        cmbtipodoc->setCurrentIndex(0);
    });
    paso_carga(FallaPaso::Avisar, [this] {
        llenar_combo_almacenes(cmbAlmacen, QString(), 0);
        cmbAlmacen->setCurrentIndex(-1);
    });
    paso_carga(FallaPaso::Avisar, [this] { cargar_anios_islr(); });
    txtRuta->setText(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr"), carpeta_datos()).toString());
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
}

void FrmComprasImport::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) VerReporte();
    else if (e->key() == Qt::Key_F6) imprimir(true);
    else if (e->key() == Qt::Key_F7) exportar_reporte_excel(this);
    else QWidget::keyReleaseEvent(e);
}

FiltrosComprasDiarias FrmComprasImport::filtros() const {
    FiltrosComprasDiarias f;
    f.importacion = true;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.tipo_doc = cmbtipodoc->currentText().left(2).trimmed();
    return f;
}

void FrmComprasImport::reiniciar_lista() {
    fpLista->horizontalHeader()->setSortIndicatorShown(false);
    limpiar_lista_compras(fpLista, 0);
    filas_.clear();
}

void FrmComprasImport::cargar_anios_islr() {
    cmbAnio->clear();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DISTINCT YEAR(fecha_islr) AS anio FROM enccompra WHERE fecha_islr IS NOT NULL ORDER BY 1"));
    for (; !rs.eof(); rs.siguiente()) cmbAnio->addItem(QString::number(rs.entero(QStringLiteral("anio"))));
    cmbAnio->setCurrentIndex(-1);
}

void FrmComprasImport::VerReporte() {
    reiniciar_lista();
    try {
        filas_ = consultar_compras_diarias(filtros());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    mostrar_filas();
    auditar_periodo_lista(this, DTPDesde->date(), DTPHasta->date());
    imprimir(false);
}

void FrmComprasImport::mostrar_filas() {
    fpLista->setRowCount(int(filas_.size()) + 1);
    for (size_t i = 0; i < filas_.size(); ++i) {
        const FilaCompraDiaria& f = filas_[i];
        const QStringList textos{f.tipo_doc, f.numero, f.cliente(), f.razonsocial, f.status, f.condicion(), f.codprov,
                                 f.vence.toString(QStringLiteral("dd/MM/yyyy")), formatear_decimales(f.total, 2),
                                 f.emision.toString(QStringLiteral("dd/MM/yyyy")), f.inventario()};
        // the due date, the total and the issue date are the cells' values (date and number cells)
        const QVariantList valores{{}, {}, {}, {}, {}, {}, {}, f.vence, f.total, f.emision};
        escribir_fila_lista_compras(fpLista, int(i) + 1, f, textos, false, fila_lista_compras_tenida(f), valores);
    }
}

void FrmComprasImport::ordenar(int columna) {
    // dates and totals by their value, the other columns by their text
    const auto menor = [columna](const FilaCompraDiaria& a, const FilaCompraDiaria& b) {
        switch (columna) {
        case 7: return a.vence < b.vence;
        case 8: return a.total < b.total;
        case 9: return a.emision < b.emision;
        default: break;
        }
        const auto texto = [columna](const FilaCompraDiaria& f) {
            const QString t[] = {f.tipo_doc, f.numero, f.cliente(), f.razonsocial, f.status, f.condicion(), f.codprov,
                                 QString(), QString(), QString(), f.inventario()};
            return columna >= 0 && columna < 11 ? t[columna] : QString();
        };
        return QString::localeAwareCompare(texto(a), texto(b)) < 0;
    };
    std::stable_sort(filas_.begin(), filas_.end(), menor);
    mostrar_filas();
}

void FrmComprasImport::imprimir(bool vista) {
    imprimir_resumen_lista(this, *reporte_, fpReporte, filtros(), vista);
}

void FrmComprasImport::procesar() {
    // every line without a warehouse gets the chosen one, whatever its article
    // each line entered at its stored quantity and price
    if (procesar_lista_compras(cmbAlmacen, DTPDesde->date(), fecha_almacen(DTPFechaAlm), filas_, false, LineasGuardadas::entradas))
        VerReporte();
}

void FrmComprasImport::recalcular() {
    if (recalcular_lista_compras(filas_, LineasGuardadas::entradas)) VerReporte();
}

void FrmComprasImport::abrir_fila(int fila) {
    if (fila < 0 || fila > int(filas_.size())) return;
    Traspaso& t = traspaso();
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
    const QTableWidgetItem* serie = fpLista->item(fila, 0);
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + (serie ? serie->text() : QString()), this);
    mostrar_formulario_por_nombre(QStringLiteral("FrmImportacion"));
}

void FrmComprasImport::elegir_carpeta() {
    // The program's folder dialog: it leaves the chosen folder in ruta_archivo, or empty text.
    traspaso().ruta_archivo = txtRuta->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmDirectorio"));
    if (!traspaso().ruta_archivo.isEmpty()) txtRuta->setText(traspaso().ruta_archivo);
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("RutaIslr"), txtRuta->text());
}

void FrmComprasImport::generar_xml() {
    bool ok = false;
    const int anio = cmbAnio->currentText().trimmed().toInt(&ok);
    if (!ok) {
        // (no year chosen: the year is no number)
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    generar_xml_retenciones_islr(cmbMes->currentIndex(), anio, txtRuta->text());
}

void FrmComprasImport::ver_islr() {
    TraspasoImportacion& t = traspaso_importacion();
    t.anio_reporte_islr = hoy().year();
    t.mes_reporte_islr = 0;
    bool ok = false;
    const int anio = cmbAnio->currentText().trimmed().toInt(&ok);
    if (ok) {
        t.anio_reporte_islr = anio;
        if (cmbMes->currentIndex() > 0) t.mes_reporte_islr = cmbMes->currentIndex();
    }
    // A report opened now builds its sheet as it loads; one already open is only shown (it keeps
    // the period it was built for until the user builds it again).
    QWidget* f = formulario_registrado(QStringLiteral("FrmRetResIslr")) ? formulario(QStringLiteral("FrmRetResIslr")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Impuesto Sobre la Renta")));
        return;
    }
    abrir_formulario_hijo(f, false);
}

}  // namespace morvel
