// The IGTF charged in a period on the sales or purchase documents (factura_igtf, by the date of
// the charge) and the posting line of the expense voucher that pays the sales IGTF.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

struct FilaResumenIgtf {
    QDate fecha_emision;
    QString tipo_doc, numero, numcontrol;
    QString tipo, codcli;  // ID type letter and number of the document
    QString razonsocial;   // the client's legal name or the supplier's name
    double total = 0;      // document total
    QString desc_igtf;     // the modality
    double fi_porc = 0, fi_monto = 0;
    double fi_adic = 0;    // the charge as it counts: 0 when the document is annulled
    bool anulado = false;  // the document is annulled: listed, its charge at 0
};

struct ResumenIgtf {
    std::vector<FilaResumenIgtf> filas;
    double total_adicional = 0;  // sum of the charges as listed
};

// The charges above 0 dated from `desde` to `hasta` (both included) whose document, counterpart
// and modality exist, those of annulled documents too. Database errors reach the caller.
ResumenIgtf leer_resumen_igtf(Conexion& c, bool ventas, const QDate& desde, const QDate& hasta);

// Leaves in retenciones_documento the one posting line that pays the sales IGTF: the company's
// IGTF account for sales, "Pago de IGTF de Ventas al " and the end date, the amount; then the
// spare element.
void preparar_liquidacion_igtf(double total_adicional, const QDate& hasta);

}  // namespace morvel
