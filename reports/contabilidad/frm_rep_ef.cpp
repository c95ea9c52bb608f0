#include "reports/contabilidad/frm_rep_ef.h"

#include "accounting/mayor_contable.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "reports/contabilidad/filtros_contables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace morvel {

namespace {

VarianteReporte variante_estados() {
    VarianteReporte v = variante_periodo_contable(QStringLiteral("FrmRepEF"), QStringLiteral("Estados Financieros"));
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    v.auditoria_entrada = true;
    v.auditoria_antes_del_estilo = true;  // "Entró" names the caption as designed
    v.etiqueta_paso = QStringLiteral("lblproceso");
    v.texto_procesando = QStringLiteral("Espere... Procesando Información");
    v.encabezado_inicial = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.nombres.etiqueta_desde = QStringLiteral("Label1");
    v.nombres.etiqueta_hasta = QStringLiteral("Label2");
    return v;
}

}  // namespace

FrmRepEF::FrmRepEF(QWidget* padre) : MarcoReporte(variante_estados(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbEF = new QComboBox(this);
    cmbEF->setObjectName(QStringLiteral("cmbEF"));
    cmbEF->addItems({QStringLiteral("Estado de Situación Financiera"), QStringLiteral("Estado de Resultados"),
                     QStringLiteral("Flujo de Efectivo"), QStringLiteral("Movimiento del Patrimonio")});
    cmbEF->setCurrentIndex(-1);
    txtNivel = new QComboBox(this);
    txtNivel->setObjectName(QStringLiteral("txtNivel"));
    cmbMoneda = new QComboBox(this);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    txtValor = caja_reporte(this, "txtValor");
    chkAcum = casilla_reporte(this, "chkAcum", QStringLiteral("Acumulado"));
    chkTro = casilla_reporte(this, "chkTro", QStringLiteral("A Terceros"));
    chkCierre = casilla_reporte(this, "chkCierre", QStringLiteral("Incluir Cierre"), true);
    chkReajuste = casilla_reporte(this, "chkReajuste", QStringLiteral("Incluir ReAjuste"));
    chkVer = casilla_reporte(this, "chkVer", QStringLiteral("Incluir Montos en Cero"));
    chkResumen = casilla_reporte(this, "chkResumen", QStringLiteral("Solo Cuentas Principales"));
    cmdFE = new QPushButton(QStringLiteral("..."), this);
    cmdFE->setObjectName(QStringLiteral("cmdFE"));
    auto* lblNivel = new QLabel(QStringLiteral("Nivel"), this);
    lblNivel->setObjectName(QStringLiteral("lblNivel"));
    agregar_filtro(QString(), fila_reporte(this, {cmbEF, cmdFE, lblNivel, txtNivel}));
    agregar_filtro(QString(), fila_moneda_reporte(this, cmbMoneda, txtValor));
    // the label of the value as the form names it
    for (QLabel* l : fraSeleccion->findChildren<QLabel*>())
        if (l->text() == QLatin1String("Valor")) l->setObjectName(QStringLiteral("Label5"));
    lblProcesar->setObjectName(QStringLiteral("lblProcesando"));
    agregar_filtro(QString(), fila_reporte(this, {chkAcum, chkTro, chkCierre, chkReajuste}));
    agregar_filtro(QString(), fila_reporte(this, {chkVer, chkResumen}));

    connect(cmbEF, &QComboBox::activated, this, &FrmRepEF::elegir_estado);
    connect(chkReajuste, &QCheckBox::clicked, this, [](bool b) { guardar_casilla_contable(QStringLiteral("RA"), b); });
    connect(chkAcum, &QCheckBox::clicked, this, [](bool b) { guardar_casilla_contable(QStringLiteral("AJ"), b); });
    connect(cmdFE, &QPushButton::clicked, this, [this] {
        if (cmbEF->currentIndex() == int(EstadoFinanciero::Flujo)) mostrar_formulario_por_nombre(QStringLiteral("FrmFE"));
    });
    longitudes_ = cargar_niveles_reporte(txtNivel);
    chkReajuste->setChecked(leer_casilla_contable(QStringLiteral("RA")));
    chkAcum->setChecked(leer_casilla_contable(QStringLiteral("AJ")));
    terminar_carga();
    txtValor->setText(QStringLiteral("0"));
}

void FrmRepEF::elegir_estado(int indice) {
    // a date that cannot be read (said in the warning box) is the zero date
    const auto leida = [](const QDateTime& f) { return f.isValid() ? f.date() : QDate(1899, 12, 30); };
    DTPHasta->setDate(leida(fecha_ultimo_asiento()));
    switch (EstadoFinanciero(indice)) {
    case EstadoFinanciero::Situacion: {
        DTPDesde->setDate(leida(fecha_primer_asiento()));
        break;
    }
    case EstadoFinanciero::Resultados:
    case EstadoFinanciero::Patrimonio:
        DTPDesde->setDate(QDate(DTPHasta->date().year(), DTPHasta->date().month(), 1));
        break;
    default:
        break;
    }
}

OpcionesEstado FrmRepEF::opciones() {
    OpcionesEstado o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.estado = EstadoFinanciero(cmbEF->currentIndex());
    o.titulo = cmbEF->currentText();
    o.acumulado = chkAcum->isChecked();
    o.cierre = chkCierre->isChecked();
    o.reajuste = chkReajuste->isChecked();
    o.ceros = chkVer->isChecked();
    o.resumen = chkResumen->isChecked();
    o.longitud_nivel = longitud_nivel_elegido(txtNivel);
    o.conversion = conversion_reporte(cmbMoneda, txtValor, ReglaValor::Estados);
    return o;
}

void FrmRepEF::llenar(Hoja& h) {
    const OpcionesEstado o = opciones();
    // The cash flow, the standard layout and the "A Terceros" one say their own failure and end
    // normally: the sheet is locked and the request recorded all the same. The changes in
    // equity leave theirs to the frame, which says it and does neither. The box of a failure
    // or of a refusal comes with the normal pointer and the waiting label gone.
    const auto avisar = [this](const QString& texto, const QString& detalle = QString()) {
        terminar_progreso();
        mostrar_advertencia(texto, detalle);
    };
    const auto por_su_cuenta = [&avisar](const std::function<void()>& construir) {
        try {
            construir();
        } catch (const ErrorBD& e) {
            avisar(QString(), e.mensaje());
        } catch (const std::exception& e) {
            avisar(QString(), QString::fromUtf8(e.what()));
        }
    };
    if (o.estado == EstadoFinanciero::Flujo || o.estado == EstadoFinanciero::Patrimonio) {
        // These two read the currency box only: each entry converted by its own rate.
        OpcionesEstado p = o;
        QLineEdit sin_valor;
        sin_valor.setText(QStringLiteral("0"));
        p.conversion = conversion_reporte(cmbMoneda, &sin_valor);
        if (o.estado == EstadoFinanciero::Flujo) {
            traspaso().fecha_desde_reporte = o.desde;
            traspaso().fecha_hasta_reporte = o.hasta;
            por_su_cuenta([&] { generar_flujo_efectivo(conexion(), h, p, [this](const QString& t) { return paso(t); }); });
        } else {
            generar_movimiento_patrimonio(conexion(), h, p);
        }
    } else if (chkTro->isChecked()) {
        // Every account of the chart when no statement is chosen.
        if (txtNivel->currentIndex() <= 0) {
            // The title block stays and the request is still recorded below.
            encabezado_estado(h, o);
            h.set_filas(5);
            h.set_filas_fijas(5);
            h.set_ancho_columna(6, 0);
            h.set_ancho_columna(7, 0);
            h.set_ancho_columna(2, 50);
            avisar(QStringLiteral("Debe seleccionar un Nivel"));
        } else {
            por_su_cuenta([&] {
                generar_estado_terceros(conexion(), h, o, txtNivel->currentIndex(), longitudes_, cifras_, [this] { return avanzar(); });
            });
        }
    } else {
        encabezado_estado(h, o);
        if (o.estado == EstadoFinanciero::Ninguno)
            avisar(QStringLiteral("Debe seleccionar una opción "));
        else
            por_su_cuenta([&] {
                generar_estado_financiero(conexion(), h, o, cifras_, [this] { return avanzar(); },
                                          [this](const QString& t) { return paso(t); });
            });
    }
    try {
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") + fecha_dma(o.desde) +
                                QLatin1Char(' ') + fecha_dma(o.hasta) + QLatin1Char(' ') + o.titulo,
                            this);
    } catch (const ErrorBD&) {
        // a request that cannot be recorded is left out, and nothing is shown
    }
}

}  // namespace morvel
