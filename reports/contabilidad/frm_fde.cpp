#include "reports/contabilidad/frm_fde.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "reports/contabilidad/filtros_contables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {

namespace {

VarianteReporte variante_fde() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmFde");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Movimientos de Efectivo");
    v.modulo = QStringLiteral("Contabilidad");
    v.teclas = false;  // built, printed and exported from the main window's toolbar
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.etiqueta_paso = QStringLiteral("lblproceso");
    v.texto_procesando = QStringLiteral("Espere..., Procesando Información");
    v.nombres.etiqueta_desde = QStringLiteral("Label1");
    v.nombres.etiqueta_hasta = QStringLiteral("Label2");
    return v;
}

}  // namespace

FrmFde::FrmFde(QWidget* padre) : MarcoReporte(variante_fde(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbCB = new QComboBox(this);
    cmbCB->setObjectName(QStringLiteral("cmbCB"));
    cmbMoneda = new QComboBox(this);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    chkDpto = casilla_reporte(this, "chkDpto", QStringLiteral("Agrupado por Conceptos"));
    chkAdmin = casilla_reporte(this, "chkAdmin", QStringLiteral("Administrativo"), true);
    chkResumido = casilla_reporte(this, "chkResumido", QStringLiteral("Resumido"), true);
    cmdDpto = new QPushButton(QStringLiteral("Conceptos"), this);
    cmdDpto->setObjectName(QStringLiteral("cmdDpto"));
    cmdFE = new QPushButton(QStringLiteral("Configurar"), this);
    cmdFE->setObjectName(QStringLiteral("cmdFE"));
    agregar_filtro(QString(), fila_reporte(this, {cmbCB, cmbMoneda}));
    agregar_filtro(QString(), fila_reporte(this, {chkDpto, chkAdmin, chkResumido, cmdDpto, cmdFE}));
    connect(chkAdmin, &QCheckBox::clicked, this,
            [](bool b) { guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegCo"), QStringLiteral("ad"), b ? 1 : 0); });
    connect(cmdDpto, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmAsmde")); });
    connect(cmdFE, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmFE")); });
    chkAdmin->setChecked(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegCo"), QStringLiteral("ad"), 1).toInt() != 0);
    cmbCB->addItem(QStringLiteral("(Todos Bancos/Cajas)"), QString());
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias ORDER BY descripcion"));
        for (; !rs.eof(); rs.siguiente())
            cmbCB->addItem(rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo")).trimmed());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    lblProcesar->setObjectName(QStringLiteral("lblProcesando"));
    terminar_carga();
}

OpcionesEfectivo FrmFde::opciones() {
    OpcionesEfectivo o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.banco = cmbCB->currentData().toString();
    o.administrativo = chkAdmin->isChecked();
    o.resumido = chkResumido->isChecked();
    o.conceptos = chkDpto->isChecked();
    QLineEdit sin_valor;
    sin_valor.setText(QStringLiteral("0"));
    const ConversionContable cv = conversion_reporte(cmbMoneda, &sin_valor);
    o.moneda = cv.modo == ConversionContable::Modo::Tasas ? cv.moneda : 0;
    o.simbolo = cv.simbolo;
    return o;
}

void FrmFde::llenar(Hoja& h) {
    traspaso().fecha_desde_reporte = DTPDesde->date();
    traspaso().fecha_hasta_reporte = DTPHasta->date();
    generar_movimientos_efectivo(conexion(), h, opciones(), [this] { return avanzar(); }, [this](const QString& t) { return paso(t); });
}

}  // namespace morvel
