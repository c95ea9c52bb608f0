#include "taxes/frm_libro_compras_imp.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Pavlond");
const QString kSeccion = QStringLiteral("RegLV");

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

}  // namespace

FrmLibroComprasImp::FrmLibroComprasImp(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmLibroComprasImp"));
    setWindowTitle(QStringLiteral("Libro de Compras Importación"));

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
    chkRetIva = casilla(marco, "chkRetIva", QStringLiteral("Ordenado por número de comprobante IVA"));
    ChkVV = casilla(marco, "ChkVV", QStringLiteral("Incluir Van.. Vienen..."));
    ChkLinea = casilla(marco, "ChkLinea", QStringLiteral("Incluir Líneas"));
    chkCND = casilla(marco, "chkCND", QStringLiteral("Incluir el Crédito Fiscal N/D en el resumen de no sujetas"));
    chkCND->setChecked(true);
    chkVentas = casilla(marco, "chkVentas", QStringLiteral("Incluir Resumen de Ventas"));
    ChkPro = casilla(marco, "ChkPro", QStringLiteral("Resumen créditos fiscales"));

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
    g->addWidget(chkRetIva, 1, 0, 1, 3);
    g->addWidget(ChkVV, 1, 3, 1, 2);
    g->addWidget(ChkLinea, 1, 5, 1, 2);
    g->addWidget(chkCND, 2, 0, 1, 3);
    g->addWidget(chkVentas, 2, 3, 1, 2);
    g->addWidget(ChkPro, 2, 5, 1, 2);

    hoja_->set_columnas(27);
    hoja_->set_filas(9);
    hoja_->set_encabezados_visibles(false);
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
        cargar_tipos_doc_vendedor_fiscales(cmbtipodoc, 0, -1, -1);
    } catch (const ErrorBD&) {
    }
    if (cmbtipodoc->count() == 0 || !cmbtipodoc->itemText(0).isEmpty()) cmbtipodoc->insertItem(0, QString());
    cmbtipodoc->setCurrentIndex(0);
    DTPHasta->setDate(hoy());
    DTPDesde->setDate(QDate(hoy().year(), hoy().month(), 1));
    const std::pair<QCheckBox*, const char*> recordadas[] = {{ChkVV, "VV"}, {ChkLinea, "Li"}, {chkRetIva, "De"}, {chkCND, "Nd"}};
    for (const auto& [c, clave] : recordadas) {
        const QString k = QLatin1String(clave);
        c->setChecked(leer_ajuste(kApp, kSeccion, k, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0")).toString() ==
                      QLatin1String("1"));
        QCheckBox* caja = c;
        connect(c, &QCheckBox::clicked, this,
                [caja, k] { guardar_ajuste(kApp, kSeccion, k, caja->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); });
    }
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    aplicar_estilo_formulario(this);
    agregar_encabezado_empresa(this);
}

FrmLibroComprasImp::~FrmLibroComprasImp() = default;

void FrmLibroComprasImp::VerReporte() {
    Hoja& h = *hoja_;
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    try {
        h.quitar_saltos_pagina();
        preparar_encabezado_reporte(h, QStringLiteral("LIBRO DE COMPRAS Desde el ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                           QStringLiteral(" Al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                    0, false, 0, 0, 0, 0, false, 2);
        h.set_columnas(27);
        escribir_encabezado_libro_compras_imp(h);
        const QString tipo = cmbtipodoc->currentText().trimmed();
        // Either listing reports its own failure and the book goes on with the adjustments.
        AjustesLibroComprasImp ajustes;
        try {
            colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 14, 2, 3, 3);
            if (chkRetIva->isChecked())
                listar_libro_compras_imp_por_comprobante(h, desde, hasta, tipo, &ajustes);
            else
                listar_libro_compras_imp(h, desde, hasta, tipo, ChkVV->isChecked(), &ajustes);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
        listar_ajustes_libro_compras_imp(h, desde, hasta, tipo, ChkLinea->isChecked(), &ajustes);
        // The purchase block, the fiscal credits and, when asked, the sales block, in this order.
        const quint8 ventas = chkVentas->isChecked() ? 1 : 0, prorrateo = ChkPro->isChecked() ? 1 : 0;
        escribir_resumen_libro_fiscal(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), desde, ventas, 6, hasta,
                                      prorrateo, sumas_compras_nacionales(desde, hasta, chkCND->isChecked()),
                                      sumas_compras_importacion(desde, hasta));
        if (ChkPro->isChecked()) escribir_creditos_fiscales_compras(h, creditos_fiscales_compras(desde, hasta));
        if (ventas)
            escribir_resumen_libro_fiscal(h, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), desde, ventas, 6, hasta,
                                          prorrateo, sumas_ventas_libro(desde, hasta), SumasResumenLibro{});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        fpReporte->aplicar_estructura();
        return;
    }
    bloquear_hoja_reporte(h);
    fpReporte->aplicar_estructura();
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") +
                            QLocale().toString(desde, QLocale::ShortFormat) + QLatin1Char(' ') +
                            QLocale().toString(hasta, QLocale::ShortFormat),
                        this);
}

void FrmLibroComprasImp::abrir_documento(int columna, int fila) {
    if (columna != 5) return;
    const Hoja& h = *hoja_;
    Traspaso& t = traspaso();
    t.documento_numero = h.texto(5, fila).isEmpty() ? h.texto(8, fila) : h.texto(5, fila);
    try {
        t.documento_tipo = h.texto(27, fila);
        t.documento_proveedor = proveedor_fila_libro_compras_imp(h, fila, t.documento_tipo, t.documento_numero);
        t.renglones_documento.assign(1, RenglonDocumento{});
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
    } catch (const ErrorBD&) {
        return;
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

void FrmLibroComprasImp::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5)
        VerReporte();
    else if (e->key() == Qt::Key_F6)
        imprimir_reporte_formulario(this);
    else if (e->key() == Qt::Key_F7)
        exportar_reporte_formulario(this);
    QWidget::keyReleaseEvent(e);
}

}  // namespace morvel
