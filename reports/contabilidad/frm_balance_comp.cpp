#include "reports/contabilidad/frm_balance_comp.h"

#include "accounting/mayor_contable.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "reports/contabilidad/filtros_contables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_balance() {
    VarianteReporte v = variante_periodo_contable(QStringLiteral("FrmBalanceComp"), QStringLiteral("Balance de Comprobación"));
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    v.auditoria_entrada = true;
    v.etiqueta_paso = QStringLiteral("lblproceso");
    v.texto_procesando = QStringLiteral("Espere..., Procesando Información");
    const QDate h = hoy();
    v.titulo_inicial = QStringLiteral("BALANCE COMPROBACIÓN Desde el ") + fecha_dma(QDate(h.year(), h.month(), 1)) +
                       QStringLiteral(" Al ") + fecha_dma(QDate(h.year(), h.month(), h.daysInMonth()));
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    // the request is recorded as the build starts: a build that fails leaves it too
    v.auditoria_al_empezar = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Consultó ") + m.windowTitle() + QStringLiteral("  de periodo ") + fecha_dma(m.DTPDesde->date()) +
               QLatin1Char(' ') + fecha_dma(m.DTPHasta->date());
    };
    return v;
}

}  // namespace

FrmBalanceComp::FrmBalanceComp(QWidget* padre)
    : MarcoReporte(variante_balance(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    // Closing entries count unless the box is cleared, as in the financial statements.
    chkCierre = casilla_reporte(this, "chkCierre", QStringLiteral("Incluir Cierre"), true);
    chkReajuste = casilla_reporte(this, "chkReajuste", QStringLiteral("Incluir ReAjuste"));
    chkResumen = casilla_reporte(this, "chkResumen", QStringLiteral("Solo Cuentas Principales"));
    chkVer = casilla_reporte(this, "chkVer", QStringLiteral("Incluir Montos en Cero"));
    txtNivel = new QComboBox(this);
    txtNivel->setObjectName(QStringLiteral("txtNivel"));
    cmbMoneda = new QComboBox(this);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    txtValor = caja_reporte(this, "txtValor");
    txtCodDesde = caja_reporte(this, "txtCodDesde");
    txtDescripD = caja_reporte(this, "txtDescripD", true);
    txtCodHasta = caja_reporte(this, "txtCodHasta");
    txtDescripH = caja_reporte(this, "txtDescripH", true);
    agregar_filtro(QString(), fila_reporte(this, {chkCierre, chkReajuste, chkResumen, chkVer}));
    agregar_filtro(QStringLiteral("Nivel"), txtNivel);
    agregar_filtro(QString(), fila_moneda_reporte(this, cmbMoneda, txtValor));
    auto* cuentas = new QGroupBox(QStringLiteral("Cuentas Contables"), this);
    auto* rango = new QGridLayout(cuentas);
    rango->addWidget(new QLabel(QStringLiteral("Desde"), cuentas), 0, 0);
    rango->addWidget(fila_reporte(cuentas, {txtCodDesde, txtDescripD}), 0, 1);
    rango->addWidget(new QLabel(QStringLiteral("Hasta"), cuentas), 1, 0);
    rango->addWidget(fila_reporte(cuentas, {txtCodHasta, txtDescripH}), 1, 1);
    agregar_filtro(QString(), cuentas);
    enlazar_caja_cuenta(txtCodDesde, txtDescripD);
    enlazar_caja_cuenta(txtCodHasta, txtDescripH);
    connect(chkReajuste, &QCheckBox::clicked, this,
            [](bool b) { guardar_casilla_contable(QStringLiteral("RA"), b); });
    lblProcesar->setObjectName(QStringLiteral("lblProcesando"));
    cargar_niveles_reporte(txtNivel);
    chkReajuste->setChecked(leer_casilla_contable(QStringLiteral("RA")));
    terminar_carga();
    txtValor->setText(QStringLiteral("0"));
}

OpcionesBalance FrmBalanceComp::opciones() {
    OpcionesBalance o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.cierre = chkCierre->isChecked();
    o.reajuste = chkReajuste->isChecked();
    o.resumen = chkResumen->isChecked();
    o.ceros = chkVer->isChecked();
    o.longitud_nivel = longitud_nivel_elegido(txtNivel);
    o.cuenta_desde = txtCodDesde->text();
    o.cuenta_hasta = txtCodHasta->text();
    o.conversion = conversion_reporte(cmbMoneda, txtValor, ReglaValor::Balance);
    return o;
}

void FrmBalanceComp::llenar(Hoja& h) {
    const OpcionesBalance o = opciones();
    generar_balance_comprobacion(conexion(), h, o, [this] { return avanzar(); }, [this](const QString& t) { return paso(t); });
}

}  // namespace morvel
