#include "taxes/frm_res_consolidado.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/negocio/consultas.h"
#include "taxes/consolidado_iva.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("Pvn");

QString uno_cero(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

FrmResConsolidado::FrmResConsolidado(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmResConsolidado"));
    setWindowTitle(QStringLiteral("Resumen Consolidado"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    DTPDesde = new CajaFecha(marco);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DTPHasta = new CajaFecha(marco);
    DTPHasta->setObjectName(QStringLiteral("DTPHasta"));
    for (QDateEdit* f : {DTPDesde, DTPHasta}) f->setCalendarPopup(true);
    ChkNS = new QCheckBox(QStringLiteral("Compras no Sujetas como Ajustes en el periodo"), marco);
    ChkNS->setObjectName(QStringLiteral("ChkNS"));
    chkClasico = new QCheckBox(QStringLiteral("Método Clásico"), marco);
    chkClasico->setObjectName(QStringLiteral("chkClasico"));
    const auto boton = [&](const char* nombre, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), marco);
        b->setObjectName(QLatin1String(nombre));
        return b;
    };
    cmdGuardar = boton("cmdGuardar", "Guardar");
    cmdRecal = boton("cmdRecal", "Re-Calcular");
    cmdAsiento = boton("cmdAsiento", "Asiento");
    cmdConfigurar = boton("cmdConfigurar", "Configurar");
    cmdGuardar->setEnabled(false);
    auto* g = new QGridLayout(marco);
    g->addWidget(DTPDesde, 0, 0);
    g->addWidget(DTPHasta, 0, 1);
    g->addWidget(ChkNS, 0, 2);
    g->addWidget(chkClasico, 0, 3);
    g->addWidget(cmdGuardar, 1, 0);
    g->addWidget(cmdRecal, 1, 1);
    g->addWidget(cmdAsiento, 1, 2);
    g->addWidget(cmdConfigurar, 1, 3);

    disenar_hoja_consolidado(*hoja_);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { detalle_celda(i.column() + 1, i.row() + 1); });
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(fpReporte, 1);
    resize(900, 640);

    connect(cmdGuardar, &QPushButton::clicked, this, &FrmResConsolidado::guardar);
    connect(cmdRecal, &QPushButton::clicked, this, &FrmResConsolidado::recalcular);
    connect(cmdAsiento, &QPushButton::clicked, this, &FrmResConsolidado::asiento);
    connect(cmdConfigurar, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmCtaIva")); });
    connect(ChkNS, &QCheckBox::clicked, this, [this] { guardar_ajuste(kApp, kSeccion, QStringLiteral("ns"), uno_cero(ChkNS->isChecked())); });

    // Load.
    chkClasico->setChecked(leer_ajuste(kApp, kSeccion, QStringLiteral("mc"), uno_cero(chkClasico->isChecked())).toString() ==
                           QLatin1String("1"));
    ChkNS->setChecked(leer_ajuste(kApp, kSeccion, QStringLiteral("ns"), uno_cero(ChkNS->isChecked())).toString() ==
                      QLatin1String("1"));
    DTPHasta->setDate(hoy());
    DTPDesde->setDate(QDate(hoy().year(), hoy().month(), 1));
    // A month is saved only with the figures computed for its own dates.
    for (QDateEdit* f : {DTPDesde, DTPHasta})
        connect(f, &QDateEdit::dateChanged, this, [this] { cmdGuardar->setEnabled(false); });
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    aplicar_estilo_formulario(this);
    encabezado(QStringLiteral("RESUMEN CONSOLIDADO DEL IVA "));
    fpReporte->aplicar_estructura();
    agregar_encabezado_empresa(this);
}

FrmResConsolidado::~FrmResConsolidado() = default;

void FrmResConsolidado::encabezado(const QString& titulo) {
    try {
        preparar_encabezado_reporte(*hoja_, titulo, 1, false, 0, 0, 0, 0, false, 2);
    } catch (const ErrorBD&) {
    }
}

void FrmResConsolidado::VerReporte() {
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    encabezado(QStringLiteral("RESUMEN CONSOLIDADO DEL IVA DEL MES ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral(" / ") + hasta.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral(" Resumen Art. 72 (Reglamento IVA)"));
    Traspaso& t = traspaso();
    t.fecha_desde_reporte = desde;
    t.fecha_hasta_reporte = hasta;
    try {
        hoja_->escribir_numero(7, 45, 0);
        hoja_->escribir_numero(7, 46, 0);
        hoja_->escribir_numero(9, 31, 0);
        const CifrasConsolidado c = calcular_cifras_consolidado(desde, hasta, ChkNS->isChecked());
        factor_prorrata = c.factor;
        escribir_cifras_consolidado(*hoja_, c);
    } catch (const ErrorBD&) {
        fpReporte->aplicar_estructura();
        return;
    }
    fpReporte->aplicar_estructura();
    cmdGuardar->setEnabled(true);
}

bool FrmResConsolidado::existe(const QDate& fecha) {
    nro_asiento_mes = QVariant();
    const MesConsolidado m = leer_mes_consolidado(fecha);
    if (m.existe) nro_asiento_mes = m.nro_asi;
    return m.existe;
}

void FrmResConsolidado::guardar() {
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    if (!preguntar(QStringLiteral("¿Confirma Guardar el resumen consolidado \ndel mes ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral(" / ") + hasta.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ?")))
        return;
    traspaso().fecha_hasta_reporte = hasta;
    const double exced = hoja_->numero(9, 39), reten = hoja_->numero(7, 52);
    try {
        if (existe(hasta) &&
            !preguntar(QStringLiteral("Ya existe guardardo un resumen con este período\n¿Desea Continuar?")))
            return;
        guardar_mes_consolidado(hasta, exced, reten);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    cmdGuardar->setEnabled(false);
}

void FrmResConsolidado::recalcular() {
    recalcular_hoja_consolidado(*hoja_);
    fpReporte->aplicar_estructura();
}

void FrmResConsolidado::asiento() {
    guardar_ajuste(kApp, kSeccion, QStringLiteral("mc"), uno_cero(chkClasico->isChecked()));
    guardar_ajuste(kApp, kSeccion, QStringLiteral("ns"), uno_cero(ChkNS->isChecked()));
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    try {
        existe(hasta);
        const QString rechazo = motivo_rechazo_cierre_iva(hasta);
        if (!rechazo.isEmpty()) {
            mostrar_advertencia(rechazo);
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma generar el asiento con fecha ") + QLocale().toString(hasta, QLocale::ShortFormat) +
                       QStringLiteral("?")))
            return;
        if (chkClasico->isChecked())
            registrar_cierre_iva_clasico(*hoja_, desde, hasta);
        else
            registrar_cierre_iva(*hoja_, desde, hasta);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
}

void FrmResConsolidado::detalle_celda(int columna, int fila) {
    if (columna != 9 || fila != 28) return;
    Traspaso& t = traspaso();
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    t.fecha_desde_reporte = desde;
    t.fecha_hasta_reporte = hasta;
    t.texto_pasado.clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, b.nombre, a.tiva FROM enccompra a "
                                "INNER JOIN proveedor b ON b.codprov = a.codprov "
                                "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                "WHERE c.td_fiscal <> 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? "
                                "AND COALESCE(a.ncre, 0) = 0 AND COALESCE(a.dpro, 0) = 0 AND COALESCE(a.tiva, 0) <> 0"),
                 {desde, dia_siguiente(hasta)});
        for (; !rs.eof(); rs.siguiente())
            t.texto_pasado += a_texto(rs.campo(0)) + QLatin1Char('\n') + a_texto(rs.campo(1)) + QLatin1Char('\n') +
                              a_texto(rs.campo(2)) + QLatin1Char('\n') +
                              formatear_numero(a_doble(rs.campo(3)), empresa().formato_numero) +
                              QStringLiteral("\n----------------------\n");
    } catch (const ErrorBD&) {
        return;
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmConcAdi"));
    t.texto_pasado.clear();
}

void FrmResConsolidado::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5)
        VerReporte();
    else if (e->key() == Qt::Key_F6)
        imprimir_reporte_formulario(this);
    else if (e->key() == Qt::Key_F7)
        exportar_reporte_formulario(this);
    QWidget::keyReleaseEvent(e);
}

}  // namespace morvel
