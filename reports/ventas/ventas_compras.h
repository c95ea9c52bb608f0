// "Reporte Ventas vs Compras": the fiscal sales of a period (by issue date) set against its
// purchases (by declaration date), each document with its exempt amount, taxable base, IVA,
// the ISLR and IVA withheld and the municipal tax, and the net that remains; summarised in
// two rows with the difference of their nets, or detailed document by document. An annulled
// document is listed with nothing and a credit note subtracts.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct DocumentoVentasCompras {
    QDate emision, segunda_fecha;  // sales: due date; purchases: declaration date
    QString documento, nombre;     // type and number; client or supplier
    double exento = 0, base = 0, iva = 0, islr = 0, ret_iva = 0, municipal = 0;  // signed
    double neto() const { return exento + base + iva - islr - ret_iva - municipal; }
};

std::vector<DocumentoVentasCompras> documentos_ventas_vc(Conexion& c, const std::optional<QDate>& desde, const std::optional<QDate>& hasta);
std::vector<DocumentoVentasCompras> documentos_compras_vc(Conexion& c, const std::optional<QDate>& desde, const std::optional<QDate>& hasta);

struct TotalesVentasCompras {
    DocumentoVentasCompras ventas, compras;  // the sums of each side
};

// Fills the sheet, summarised (8 columns) or detailed (11); gives the sums of both sides.
TotalesVentasCompras generar_reporte_ventas_compras(Conexion& c, Hoja& h, const std::optional<QDate>& desde,
                                                    const std::optional<QDate>& hasta, bool resumido);

}  // namespace morvel
