// "Compras por Proveedor": the purchase documents of a period grouped by the supplier's
// identification, with their discount, subtotal, IVA, withholdings and net total, a subtotal
// per supplier and the grand total. Annulled documents count nowhere; a credit note reduces
// every figure.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosComprasProveedor {
    QDate desde, hasta;        // declaration date, both inclusive
    bool detallados = false;   // "Detallados": the supplier's name on every document row
    bool productos = false;    // "Incluir Productos": the descriptions of the document's lines
    bool todos = false;        // "Todos los Documentos"; false: fiscal document types only
    QString codprov;           // one supplier; empty: every supplier
};

// The six amount columns, in order.
struct TotalesComprasProveedor {
    double descuento = 0, subtotal = 0, iva = 0, islr = 0, ret_iva = 0, total = 0;
    int grupos = 0, documentos = 0;
};

// The ISLR withheld on a purchase: the two concepts, each net of its subtrahend.
double islr_retenido_compra(double base1, double porc1, double sustraendo1, double base2, double porc2, double sustraendo2);

// Fills the sheet; `avanzar` is called once per group written, false stops the report.
TotalesComprasProveedor generar_compras_proveedor(Conexion& c, Hoja& h, const FiltrosComprasProveedor& f,
                                                  const std::function<bool()>& avanzar = {});

}  // namespace morvel
