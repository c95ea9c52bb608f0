#include "reports/bancos/frm_rep_cp.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>

namespace morvel {

namespace {

// Both forms: F5 to F7 do nothing, and the period may stay open at either end (empty at load).
VarianteReporte variante_periodo_abierto(const QString& nombre, const QString& titulo)
{
    VarianteReporte v;
    v.nombre = nombre;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = titulo;
    v.teclas = false;
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.hasta_inicial = FechaInicial::Vacia;
    return v;
}

VarianteReporte variante_compromisos()
{
    VarianteReporte v = variante_periodo_abierto(QStringLiteral("FrmRepCP"), QStringLiteral("Compromisos de Pagos"));
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.etiqueta_empresa = false;
    v.bloquear = false;
    v.puntero_espera = false;  // a build leaves the mouse pointer as it is
    v.fechas_a_la_derecha = true;  // the period beside the status and view lists
    v.auditoria_reporte = [](const MarcoReporte&) { return QStringLiteral("Visualizó reporte de comprmisos de pagos"); };
    return v;
}

VarianteReporte variante_estado_cuenta()
{
    VarianteReporte v = variante_periodo_abierto(QStringLiteral("FrmRComPagos"), QStringLiteral("Estado de Cuentas"));
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.etiqueta_periodo = QStringLiteral("Período:");
    v.botones_mes = true;
    v.boton_hoy = true;
    return v;
}

QComboBox* lista(QWidget* padre, const char* nombre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

int clave(const QComboBox* c)
{
    return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()).trimmed().toInt() : 0;
}

const char* kCompromisos = "Select com_id,com_des as nombre from enc_compromiso order by com_fecha";

}  // namespace

void cargar_status_compromisos(QComboBox* combo)
{
    combo->clear();
    combo->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT com_status AS status FROM enc_compromiso"));
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(rs.texto(QStringLiteral("status")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(0);
}

FrmRepCP::FrmRepCP(QWidget* padre) : MarcoReporte(variante_compromisos(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre)
{
    cmbstatus = lista(this, "cmbstatus");
    cmbVer = lista(this, "cmbVer");
    cmbCompromiso = lista(this, "cmbCompromiso");
    CmbClas = lista(this, "CmbClas");
    // the four lists carry no caption of their own
    for (QComboBox* l : {cmbstatus, cmbVer, cmbCompromiso, CmbClas}) agregar_filtro(QString(), l);
    cargar_combo(QStringLiteral("(Seleccione Tipo de Compromiso)"), CmbClas,
                 QStringLiteral("Select cla_id,cla_des from clasificacion where cla_cod=5 order by cla_des"));
    cargar_combo(QStringLiteral("(Seleccione el Compromiso)"), cmbCompromiso, QLatin1String(kCompromisos));
    cargar_status_compromisos(cmbstatus);
    cmbVer->addItems({QStringLiteral("Resumido "), QStringLiteral("Por Período")});
    cmbVer->setCurrentIndex(0);
    try {
        marcar_compromisos_pagados(conexion());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    terminar_carga();
}

FiltrosCompromisos FrmRepCP::filtros() const
{
    FiltrosCompromisos f;
    f.com_id = clave(cmbCompromiso);
    f.clase = clave(CmbClas);
    f.status = cmbstatus->currentIndex() > 0 ? cmbstatus->currentText() : QString();
    f.desde = desde();
    f.hasta = hasta();
    return f;
}

void FrmRepCP::llenar(Hoja& h)
{
    encabezado_reporte_compromisos(h, cmbVer->currentText());
    // A failure of a view is shown here, so that the build still leaves its audit row; its box,
    // like the refusal's, comes once the waiting label is put away.
    try {
        const FiltrosCompromisos f = filtros();
        if (cmbVer->currentIndex() == 0) {
            llenar_reporte_resumido_compromisos(conexion(), h, f, totales_);
        } else if (!f.desde && !f.hasta) {
            totales_ = {};
            terminar_progreso();
            mostrar_advertencia(QStringLiteral("Debe Seleccionar al menos una fecha"));
        } else {
            llenar_reporte_periodo_compromisos(conexion(), h, f, totales_);
        }
    } catch (const ErrorBD& e) {
        terminar_progreso();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

FrmRComPagos::FrmRComPagos(QWidget* padre)
    : MarcoReporte(variante_estado_cuenta(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre)
{
    cmbCompromiso = lista(this, "cmbCompromiso");
    cmbstatus = lista(this, "cmbstatus");
    chkAportes = new QCheckBox(QStringLiteral("Resumido"), this);
    chkAportes->setObjectName(QStringLiteral("chkAportes"));
    agregar_filtro(QStringLiteral("Compromiso:"), cmbCompromiso);
    agregar_filtro(QStringLiteral("Status:"), cmbstatus);
    agregar_filtro(QString(), chkAportes);
    cargar_combo(QStringLiteral("(Todos)"), cmbCompromiso, QLatin1String(kCompromisos));
    cargar_status_compromisos(cmbstatus);
    terminar_carga();
}

FiltrosCompromisos FrmRComPagos::filtros() const
{
    FiltrosCompromisos f;
    f.com_id = clave(cmbCompromiso);
    f.status = cmbstatus->currentIndex() > 0 ? cmbstatus->currentText() : QString();
    f.desde = desde();
    f.hasta = hasta();
    return f;
}

void FrmRComPagos::llenar(Hoja& h)
{
    llenar_estado_cuenta(conexion(), h, filtros(), chkAportes->isChecked(), ahora());
}

}  // namespace morvel
