#include "reports/bancos/frm_reportes_dinero.h"

#include "core/entorno.h"
#include "core/sesion.h"

#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_dinero(const QString& nombre, const QString& titulo, const QString& modulo) {
    VarianteReporte v;
    v.nombre = nombre;
    v.titulo = titulo;
    v.modulo = modulo;
    v.fechas = true;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{500, 100, 100, 500};
    return v;
}

VarianteReporte variante_anticipos(bool clientes) {
    VarianteReporte v = variante_dinero(clientes ? QStringLiteral("FrmRepAntC") : QStringLiteral("FrmRepAntP"),
                                 clientes ? QStringLiteral("Anticipo de Clientes") : QStringLiteral("Anticipo a Proveedores"),
                                 QStringLiteral("Bancos"));
    v.una_fecha = true;
    v.etiqueta_desde = QStringLiteral("Al:");
    v.desde_inicial = FechaInicial::Hoy;
    v.botones_mes = false;
    v.caja_cliente = clientes;
    v.caja_proveedor = !clientes;
    return v;
}

VarianteReporte variante_facturas(bool ventas) {
    VarianteReporte v = variante_dinero(ventas ? QStringLiteral("FrmFacXCob") : QStringLiteral("FrmFacXPag"),
                                 ventas ? QStringLiteral("Facturas vs Cobros") : QStringLiteral("Facturas y Pagos"),
                                 ventas ? QStringLiteral("Ventas") : QStringLiteral("Compras"));
    v.caja_cliente = ventas;
    v.caja_proveedor = !ventas;
    return v;
}

VarianteReporte variante_pagos_mes() {
    VarianteReporte v = variante_dinero(QStringLiteral("FrmRepPagoMes"), QStringLiteral("Reporte de pagos en el Mes"), QStringLiteral("Bancos"));
    v.hasta_inicial = FechaInicial::UltimoDelMes;
    return v;
}

QDate fecha_o_hoy(const std::optional<QDate>& d) { return d.value_or(hoy()); }

}  // namespace

FrmRepAnticipos::FrmRepAnticipos(bool clientes, QWidget* padre)
    : MarcoReporte(variante_anticipos(clientes),
                   [this](MarcoReporte&, Hoja& h) {
                       const QDate al = fecha_o_hoy(desde());
                       QString parte = txtCodigo->text().trimmed();
                       if (clientes_ && !parte.isEmpty()) parte = txtTipo->text().trimmed() + QLatin1Char(' ') + parte;
                       filas_ = saldos_anticipos(conexion(), clientes_, al, parte);
                       escribir_saldos_anticipos(h, filas_, clientes_, al);
                   },
                   padre),
      clientes_(clientes) {
    terminar_carga();
}

FrmRelComp::FrmRelComp(QWidget* padre)
    : MarcoReporte(variante_dinero(QStringLiteral("FrmRelComp"), QStringLiteral("Relación de Comprobantes"), QStringLiteral("Bancos")),
                   [this](MarcoReporte&, Hoja& h) {
                       const QDate d = fecha_o_hoy(desde()), a = fecha_o_hoy(hasta());
                       relacion_ = relacion_comprobantes(conexion(), d, a);
                       escribir_relacion_comprobantes(h, relacion_, d, a);
                   },
                   padre) {
    terminar_carga();
}

FrmFacturasPagos::FrmFacturasPagos(bool ventas, QWidget* padre)
    : MarcoReporte(variante_facturas(ventas),
                   [this](MarcoReporte&, Hoja& h) {
                       const QDate d = fecha_o_hoy(desde()), a = fecha_o_hoy(hasta());
                       resultado_ = facturas_contra_pagos(conexion(), ventas_, d, a, ventas_ ? txtTipo->text() : QString(),
                                                          txtCodigo->text());
                       escribir_facturas_contra_pagos(h, resultado_, ventas_, d, a);
                   },
                   padre),
      ventas_(ventas) {
    terminar_carga();
}

FrmRepPagoMes::FrmRepPagoMes(QWidget* padre)
    : MarcoReporte(variante_pagos_mes(),
                   [this](MarcoReporte&, Hoja& h) {
                       const QDate d = fecha_o_hoy(desde()), a = fecha_o_hoy(hasta());
                       pagos_ = pagos_del_mes(conexion(), d, a);
                       escribir_pagos_del_mes(h, pagos_, d, a);
                   },
                   padre) {
    terminar_carga();
}

}  // namespace morvel
