#include "reports/contabilidad/frm_mayor_general.h"

#include "accounting/mayor_contable.h"
#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/hoja/hoja_vista.h"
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

namespace morvel {

namespace {

VarianteReporte variante_mayor_general() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmMayorGeneral");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Mayor General");
    v.modulo = QStringLiteral("Contabilidad");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.auditoria_entrada = true;
    v.bloquear = false;  // the summary by level stays unlocked; the ledger by month locks itself
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.titulo_inicial = QStringLiteral("Mayor General");
    v.etiqueta_paso = QStringLiteral("lblStatus");  // progress as step texts alone
    v.puntero_espera = false;
    v.foco_en_hoja = false;  // each report gives the sheet the focus once it goes ahead
    return v;
}

}  // namespace

FrmMayorGeneral::FrmMayorGeneral(QWidget* padre)
    : MarcoReporte(variante_mayor_general(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbMoneda = new QComboBox(this);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    chkTerceros = casilla_reporte(this, "chkTerceros", QStringLiteral("Terceros"));
    chkCero = casilla_reporte(this, "chkCero", QStringLiteral("Incluir meses sin movimientos"));
    txtNivel = new QComboBox(this);
    txtNivel->setObjectName(QStringLiteral("txtNivel"));
    txtCodDesde = caja_reporte(this, "txtCodDesde");
    lblDescrip = new QLabel(this);
    lblDescrip->setObjectName(QStringLiteral("lblDescrip"));
    agregar_filtro(QString(), cmbMoneda);
    agregar_filtro(QString(), fila_reporte(this, {chkTerceros, new QLabel(QStringLiteral("Nivel:"), this), txtNivel, chkCero}));
    agregar_filtro(QStringLiteral("Cuenta:"), fila_reporte(this, {txtCodDesde, lblDescrip}));
    enlazar_caja_cuenta(txtCodDesde, lblDescrip);
    fraSeleccion->setTitle(QStringLiteral("Periodo de Consulta"));
    cmdMA->setObjectName(QStringLiteral("cmdDesde"));
    cmdMS->setObjectName(QStringLiteral("cmdHasta"));
    longitudes_ = cargar_niveles_reporte(txtNivel);
    terminar_carga();
}

void FrmMayorGeneral::llenar(Hoja& h) {
    // The currency box only: each entry converted by its own rate.
    QLineEdit sin_valor;
    sin_valor.setText(QStringLiteral("0"));
    const ConversionContable cv = conversion_reporte(cmbMoneda, &sin_valor);
    if (chkTerceros->isChecked()) {
        if (txtNivel->currentIndex() <= 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar un Nivel"));
            return;
        }
        fpReporte->setFocus();
        OpcionesLibroMayor o;
        o.desde = DTPDesde->date();
        o.hasta = DTPHasta->date();
        o.cierre = true;
        o.reajuste = false;
        o.nivel = txtNivel->currentIndex();
        o.longitudes = longitudes_;
        o.conversion = cv;
        o.titulo = QStringLiteral("MAYOR GENERAL");
        o.encabezado_general = true;
        generar_reporte_terceros(conexion(), h, o, [this] { return avanzar(); }, [this](const QString& t) { return paso(t); });
        return;
    }
    fpReporte->setFocus();
    OpcionesMayorMensual o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.cuenta = txtCodDesde->text();
    o.longitud_nivel = longitud_nivel_elegido(txtNivel);
    o.meses_sin_movimiento = chkCero->isChecked();
    o.conversion = cv;
    generar_mayor_mensual(conexion(), h, o, [this] { return avanzar(); }, [this](const QString& t) { return paso(t); });
    txtCodDesde->clear();
    lblDescrip->clear();
    try {
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") + fecha_dma(o.desde) + QLatin1Char(' ') +
                                fecha_dma(o.hasta),
                            this);
    } catch (const ErrorBD&) {
        // a request that cannot be recorded is left out, and nothing is shown
    }
}

}  // namespace morvel
