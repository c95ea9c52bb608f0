// Windows of the money reports: advances of clients or suppliers, relation of vouchers,
// invoices against collections or payments, and the payments of a month.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/bancos/reportes_dinero.h"

namespace morvel {

// "Anticipo de Clientes" (FrmRepAntC) and "Anticipo a Proveedores" (FrmRepAntP): each party's
// advances, what it applied and what remains at a date; one party when its box is filled.
class FrmRepAnticipos : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepAnticipos(bool clientes, QWidget* padre = nullptr);
    const std::vector<SaldoAnticipoParte>& filas() const { return filas_; }

private:
    bool clientes_;
    std::vector<SaldoAnticipoParte> filas_;
};

// "Relación de Comprobantes" (FrmRelComp).
class FrmRelComp : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRelComp(QWidget* padre = nullptr);
    const RelacionComprobantes& relacion() const { return relacion_; }

private:
    RelacionComprobantes relacion_;
};

// "Facturas vs Cobros" (FrmFacXCob) and "Facturas y Pagos" (FrmFacXPag): one party when its
// box is filled.
class FrmFacturasPagos : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmFacturasPagos(bool ventas, QWidget* padre = nullptr);
    const FacturasContraPagos& resultado() const { return resultado_; }

private:
    bool ventas_;
    FacturasContraPagos resultado_;
};

// "Reporte de pagos en el Mes" (FrmRepPagoMes).
class FrmRepPagoMes : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepPagoMes(QWidget* padre = nullptr);
    const PagosDelMes& pagos() const { return pagos_; }

private:
    PagosDelMes pagos_;
};

}  // namespace morvel
