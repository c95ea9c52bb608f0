#include "reports/cxc_cxp/frm_ag_pagos.h"

#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_agenda() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmAgPagos");
    v.titulo = QStringLiteral("Agenda de Pagos");
    v.modulo = QStringLiteral("Reportes");
    v.auditoria_entrada = true;
    v.fechas = true;
    v.fechas_vacias = true;
    v.nombres.etiqueta_desde = QStringLiteral("Label1");
    v.nombres.etiqueta_hasta = QStringLiteral("Label2");
    v.desde_inicial = FechaInicial::Hoy;
    v.hasta_inicial = FechaInicial::Vacia;
    v.caja_proveedor = true;
    v.etiqueta_proveedor.clear();
    v.foco_tras_codigo = QStringLiteral("DTPHasta");
    v.nombre_tras_f4 = false;  // F4 leaves the name to the box's leaving
    v.ensanchar_tras_construir = false;
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.procesar_negrita = true;
    v.filas_iniciales = 11;
    v.columnas_iniciales = 0;
    return v;
}

}  // namespace

FrmAgPagos::FrmAgPagos(QWidget* padre) : MarcoReporte(variante_agenda(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    chkVencidas = new QCheckBox(QStringLiteral("Incluir Vencidas"), this);
    chkVencidas->setObjectName(QStringLiteral("chkVencidas"));
    chkVencidas->setChecked(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Vence"), 0).toInt() == 1);
    agregar_filtro(QString(), chkVencidas);
    fraSeleccion->setTitle(QStringLiteral("Seleccione Proveedor"));
    connect(chkVencidas, &QCheckBox::clicked, this, [](bool marcado) {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Vence"), marcado ? QStringLiteral("1")
                                                                                                             : QStringLiteral("0"));
    });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_celda(i.column() + 1, i.row() + 1); });
    terminar_carga();
}

void FrmAgPagos::llenar(Hoja& h) {
    OpcionesAgendaPagos o;
    o.codprov = txtCodigo->text().trimmed();
    o.desde = desde();
    o.hasta = hasta();
    o.vencidas = chkVencidas->isChecked();
    o.hoy = hoy();
    if (!o.desde && !o.hasta) {
        rechazar(QStringLiteral("Debe seleccionar al menos una fecha"));
        return;
    }
    // a section shows the waiting label as it reads; the overdue one's failure is said without it
    // and with the pointer normal again, and the next section then shows the label alone
    total_ = generar_agenda_pagos(conexion(), h, o, [this](bool ver) {
        if (ver) lblProcesar->show();
        else terminar_progreso();
    });
}

void FrmAgPagos::abrir_celda(int, int fila) {
    if (fila < 1 || fila > hoja().filas()) return;
    Traspaso& t = traspaso();
    t.documento_proveedor = hoja().texto(11, fila);
    if (!t.documento_proveedor.trimmed().isEmpty()) mostrar_formulario_por_nombre(QStringLiteral("FrmCXP"));
}

}  // namespace morvel
