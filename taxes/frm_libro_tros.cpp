#include "taxes/frm_libro_tros.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "taxes/libro_ventas_terceros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

FrmLibroTros::FrmLibroTros(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmLibroTros"));
    setWindowTitle(QStringLiteral("Libro de Ventas (Quelvora Terceros)"));

    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    DTPDesde = new CajaFecha(marco);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DTPHasta = new CajaFecha(marco);
    DTPHasta->setObjectName(QStringLiteral("DTPHasta"));
    for (QDateEdit* f : {DTPDesde, DTPHasta}) f->setCalendarPopup(true);
    const auto boton = [&](const char* nombre, const char* texto, int modo) {
        auto* b = new QPushButton(QLatin1String(texto), marco);
        b->setObjectName(QLatin1String(nombre));
        connect(b, &QPushButton::clicked, this, [this, modo] { ajustar_rango_fechas(DTPDesde, DTPHasta, modo); });
        return b;
    };
    cmdDA = boton("cmdDA", "H", 1);
    cmdMA = boton("cmdMA", "<", 2);
    cmdMS = boton("cmdMS", ">", 3);
    cmbtipodoc = new QComboBox(marco);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    chkCompras = new QCheckBox(QStringLiteral("Incluir Resumen de Compras"), marco);
    chkCompras->setObjectName(QStringLiteral("chkCompras"));
    ChkPro = new QCheckBox(QStringLiteral("Incluir % Prorrateo"), marco);
    ChkPro->setObjectName(QStringLiteral("ChkPro"));

    auto* g = new QGridLayout(marco);
    g->addWidget(DTPDesde, 0, 0);
    g->addWidget(DTPHasta, 0, 1);
    g->addWidget(cmdDA, 0, 2);
    g->addWidget(cmdMA, 0, 3);
    g->addWidget(cmdMS, 0, 4);
    auto* serie = new QLabel(QStringLiteral("Serie"), marco);
    serie->setObjectName(QStringLiteral("Label1"));
    g->addWidget(serie, 0, 5);
    g->addWidget(cmbtipodoc, 0, 6);
    g->addWidget(chkCompras, 1, 0, 1, 3);
    g->addWidget(ChkPro, 1, 3, 1, 3);

    hoja_->set_columnas(22);
    hoja_->set_filas(8);
    hoja_->set_encabezados_visibles(false);
    escribir_encabezado_libro_ventas_terceros(*hoja_);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento(i.column() + 1, i.row() + 1); });

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(fpReporte, 1);
    resize(1000, 640);

    // Load.
    try {
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, -1, -1, -1);
    } catch (const ErrorBD&) {
    }
    if (cmbtipodoc->count() == 0 || !cmbtipodoc->itemText(0).isEmpty()) cmbtipodoc->insertItem(0, QString());
    cmbtipodoc->setCurrentIndex(0);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    const QDate h = hoy();
    DTPDesde->setDate(QDate(h.year(), h.month(), 1));
    DTPHasta->setDate(QDate(h.year(), h.month(), h.daysInMonth()));
    try {
        preparar_encabezado_reporte(*hoja_, QStringLiteral("Libro de Ventas"), 0, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
    aplicar_estilo_formulario(this);
    agregar_encabezado_empresa(this);
}

FrmLibroTros::~FrmLibroTros() = default;

void FrmLibroTros::VerReporte() {
    Hoja& h = *hoja_;
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    total_retenido_propio = total_retenido_terceros = 0;
    try {
        colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 14, 2, 3, 3);
        h.set_filas(8);
        preparar_encabezado_reporte(h, QStringLiteral("LIBRO DE VENTAS Desde el ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                           QStringLiteral(" Al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                    0, false, 0, 0, 0, 0, false, 2);
        escribir_encabezado_libro_ventas_terceros(h);
        const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, desde, hasta, cmbtipodoc->currentText().trimmed());
        total_retenido_propio = r.totales.retenido_propio;
        total_retenido_terceros = r.totales.retenido_terceros;
        resumen_libro_ventas_terceros(
            h,
            lineas_resumen_ventas_terceros(r.totales, QStringLiteral("VENTAS"), QStringLiteral("Ventas"),
                                           porcentaje_iva_vigente(QStringLiteral("A"), desde)),
            QStringLiteral("VENTAS"), 6);
        if (chkCompras->isChecked()) {
            // The purchase block always carries the excess credit of the month before; the
            // prorating line belongs to sales books only.
            SumasResumenLibro importaciones;
            const SumasResumenLibro compras = sumas_compras_libro_terceros(desde, hasta, importaciones);
            escribir_resumen_libro_fiscal(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), desde, 1, 6, hasta,
                                          ChkPro->isChecked() ? 1 : 0, compras, importaciones);
        }
    } catch (const ErrorBD& e) {
        fpReporte->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    bloquear_hoja_reporte(h);
    fpReporte->aplicar_estructura();
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") +
                            QLocale().toString(desde, QLocale::ShortFormat) + QLatin1Char(' ') +
                            QLocale().toString(hasta, QLocale::ShortFormat),
                        this);
}

void FrmLibroTros::abrir_documento(int columna, int fila) {
    // Only column 5 names a document; elsewhere the shared values could name any other one.
    if (columna != 5 || fila < 9) return;
    const Hoja& h = *hoja_;
    Traspaso& t = traspaso();
    const QString numero = h.texto(5, fila).isEmpty() ? h.texto(8, fila) : h.texto(5, fila);
    const QString tipo = h.texto(20, fila);
    if (tipo.isEmpty()) return;
    try {
        t.documento_numero = numero;
        t.documento_tipo = tipo;
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        t.documento_mov = clase_tipo_documento(tipo);
    } catch (const ErrorBD&) {
        return;
    }
    const AjustesEmpresa& e = empresa();
    mostrar_formulario_por_nombre(e.empresa_impresora_fiscal != 0 || e.empresa_distribuidor != 0 ? QStringLiteral("FrmVtasD")
                                                                                                   : QStringLiteral("FrmVentas"));
}

void FrmLibroTros::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5)
        VerReporte();
    else if (e->key() == Qt::Key_F6)
        imprimir_reporte_formulario(this);
    else if (e->key() == Qt::Key_F7)
        exportar_reporte_formulario(this);
    QWidget::keyReleaseEvent(e);
}

}  // namespace morvel
