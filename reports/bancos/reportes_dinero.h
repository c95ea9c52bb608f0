// Money reports of the treasury and the receivables and payables: the advances each client or
// supplier holds, the relation of income and expense vouchers of a period, invoices against
// their collections or payments, and the payments of a month by supplier and concept. Each
// routine reads with the connection given and returns values; its writer fills a report sheet.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// ---- Advances ---------------------------------------------------------------------------
// A client's advances are the expense movements in its favour on cash-type accounts (not
// migrated); what it applied, the income lines from it there (not of an expense relation). A
// supplier's, the income movements charged to it on cash-type accounts; applied, the expense
// lines paid to it there (not of an expense relation).
struct SaldoAnticipoParte {
    QString clave;   // client: "T CODE"; supplier: codprov
    QString nombre;
    double anticipos = 0;
    double aplicado = 0;
    double saldo() const { return anticipos - aplicado; }
};
// Up to `hasta` (inclusive); only the party `parte` when not empty. Parties with neither an
// advance nor an application are left out. Ordered by name.
std::vector<SaldoAnticipoParte> saldos_anticipos(Conexion& c, bool clientes, const QDate& hasta, const QString& parte = {});
void escribir_saldos_anticipos(Hoja& h, const std::vector<SaldoAnticipoParte>& filas, bool clientes, const QDate& hasta);

// ---- Vouchers ---------------------------------------------------------------------------
struct ComprobanteDinero {
    QDate fecha;
    bool ingreso = true;  // income (enc_cxc, comp_ing) or expense (enc_cxp, comp_egr)
    QString comprobante;
    QString movimiento;   // type and number
    QString cuenta;
    QString beneficiario;
    QString concepto;
    double monto = 0;     // 0 when annulled
    bool anulado = false;
};
struct RelacionComprobantes {
    std::vector<ComprobanteDinero> filas;  // by date, income before expense, by voucher
    double ingresos = 0, egresos = 0;
};
RelacionComprobantes relacion_comprobantes(Conexion& c, const QDate& desde, const QDate& hasta);
void escribir_relacion_comprobantes(Hoja& h, const RelacionComprobantes& r, const QDate& desde, const QDate& hasta);

// ---- Invoices against collections / payments -------------------------------------------
struct PagoDocumento {
    QDate fecha;
    QString movimiento;
    double monto = 0;
};
struct DocumentoContraPagos {
    QDate fecha;
    QString documento;  // type and number
    QString parte;      // client "T CODE" or codprov
    QString nombre;
    double total = 0;        // in the payables' currency for purchases (× dolar when above 0)
    double retenciones = 0;  // IVA and ISLR withheld
    double notas = 0;        // credit notes applied to it, not annulled
    std::vector<PagoDocumento> pagos;  // oldest first, annulled movements left out
    double pagado = 0;
    double saldo() const { return total - retenciones - notas - pagado; }
};
struct FacturasContraPagos {
    std::vector<DocumentoContraPagos> documentos;  // by date and document
    double total = 0, retenciones = 0, notas = 0, pagado = 0, saldo = 0;
};
// Sales documents (`ventas`) or purchases of the period that accept payments, not annulled;
// one party when `tipo`/`codigo` are given (a supplier: `codigo` = codprov).
FacturasContraPagos facturas_contra_pagos(Conexion& c, bool ventas, const QDate& desde, const QDate& hasta,
                                          const QString& tipo = {}, const QString& codigo = {});
void escribir_facturas_contra_pagos(Hoja& h, const FacturasContraPagos& f, bool ventas, const QDate& desde, const QDate& hasta);

// ---- Payments of a month ---------------------------------------------------------------
struct ConceptoPago {
    QString concepto;
    int movimientos = 0;
    double monto = 0;
};
struct PagosProveedor {
    QString proveedor;  // the supplier's name, else the payee
    std::vector<ConceptoPago> conceptos;  // by concept
    double total = 0;
};
struct PagosDelMes {
    std::vector<PagosProveedor> proveedores;  // by name
    double total = 0;
};
// The expense movements of the period not annulled, by supplier (or payee) and concept (the
// line's description, else the movement's concept).
PagosDelMes pagos_del_mes(Conexion& c, const QDate& desde, const QDate& hasta);
void escribir_pagos_del_mes(Hoja& h, const PagosDelMes& p, const QDate& desde, const QDate& hasta);

}  // namespace morvel
