// "Orden de Pago": a payment order for one supplier drawn on a sheet the user completes: the
// supplier block with a new order number (the expense-voucher counter), one row per document
// open at the cut-off date with its net amount, "Abonar" typed by the user, "Saldo" and the
// totals by formulas. Documents picked by hand are appended as further blocks.
#pragma once

#include "reports/cxc_cxp/resumen_cxp.h"

#include <QDate>
#include <QString>

#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// A document added by hand (the picker's answer).
struct DocumentoOrdenPago {
    QString etiqueta;  // type, a blank, number
    QDate fecha;
    double total = 0;
};

struct ResultadoOrdenPago {
    QString numero;               // the order number drawn, ten digits; empty when no supplier matched
    int documentos = 0;           // document rows listed
    int fila_primer_documento = 6;
    double saldo = 0;             // what the documents still owe, company's currency
};

// Builds the sheet for `f.codprov` (solo_fiscales: "Solo Documentos Fiscales", which also
// keeps fiscal types only). The order number is taken from the counter in one step safe against
// another workstation.
ResultadoOrdenPago generar_orden_pago(Conexion& c, Hoja& h, const FiltrosCxp& f, bool solo_fiscales = false);
// Appends a block of hand-picked documents below what the sheet holds.
void agregar_documentos_orden(Hoja& h, const std::vector<DocumentoOrdenPago>& docs, int& fila_primer_documento, const QDate& hoy);
// The supplier's documents of a type for the picker (not annulled), by issue date.
std::vector<DocumentoOrdenPago> documentos_para_orden(Conexion& c, const QString& codprov, const QString& tipo_doc);

}  // namespace morvel
