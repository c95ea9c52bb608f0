#include "reports/bancos/frm_rep_pprov.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_pprov() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepPProv");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Reporte de pagos a proveedores");
    v.modulo = QStringLiteral("Reportes");
    v.auditoria_entrada = true;
    v.fechas = true;
    v.fechas_vacias = true;
    v.nombres.etiqueta_desde = QStringLiteral("Label1");
    v.nombres.etiqueta_hasta = QStringLiteral("Label2");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.caja_proveedor = true;
    v.etiqueta_proveedor.clear();  // the supplier box and the currency list stand without labels
    v.foco_tras_codigo = QStringLiteral("DTPHasta");
    v.nombre_tras_f4 = false;  // F4 leaves the name to the box's leaving
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.moneda = true;
    v.moneda_tasa = false;  // the list alone: no rate box beside it
    v.etiqueta_moneda.clear();
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    return v;
}

}  // namespace

FrmRepPProv::FrmRepPProv(QWidget* padre) : MarcoReporte(variante_pprov(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    chkCompras = new QCheckBox(QStringLiteral("Incluir Compras"), this);
    chkCompras->setObjectName(QStringLiteral("chkCompras"));
    agregar_filtro(QString(), chkCompras);
    fraSeleccion->setTitle(QStringLiteral("Seleccione Proveedor"));
    terminar_carga();
    // the currencies are listed even when the company does not work with several
    try {
        llenar_combo_monedas(cmbMoneda, true);
    } catch (const std::exception&) {
    }
}

void FrmRepPProv::llenar(Hoja& h) {
    // the heading is on the sheet before the currency is checked
    dimensionar_hoja_reporte(h, 5, 6);
    preparar_encabezado_reporte(h, QStringLiteral("Pagos a proveedores"), 6, true, 1, 1, 2, 3, false, 2);
    EstadoMonedas& mm = estado_monedas();
    mm.mm_moneda_id = 0;
    mm.mm_moneda_simbolo = empresa().empresa_id_mon;
    const int indice = cmbMoneda->currentIndex();
    if (indice == 0) {
        rechazar(QStringLiteral("Debe seleccionar un tipo de moneda"));  // the heading rows stay open
        return;
    }
    if (indice > 0) {
        const MonedaReporte m = moneda_reporte(indice);
        mm.mm_moneda_id = m.id;
        mm.mm_operacion = m.operacion;
        mm.mm_moneda_simbolo = m.simbolo;
    }
    OpcionesPagosProveedores o;
    o.codprov = txtCodigo->text();
    o.desde = desde();
    o.hasta = hasta();
    o.compras = chkCompras->isChecked();
    o.moneda = mm.mm_moneda_id;
    o.simbolo = mm.mm_moneda_simbolo;
    proveedores_ = generar_pagos_proveedores(conexion(), h, o);
}

}  // namespace morvel
