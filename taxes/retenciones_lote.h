// A client's withholding voucher recorded on several sales documents at once.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

namespace morvel {

class Conexion;

struct DocumentoRetencionLote {
    QString tipo;
    QString numero;
    double subtotal = 0;
    double tiva = 0;
    double total = 0;
    double retenido = 0;  // what the voucher withholds on it (ISLR: written to total_islr)
};

// The sales documents of the handed list (type, number first in a ";"-separated text), those
// that exist, in the list's order. Throws ErrorBD.
std::vector<DocumentoRetencionLote> documentos_retencion_lote(Conexion& c,
                                                              const std::vector<std::pair<QString, QString>>& seleccion);

// Writes the concept, percentage, date and voucher number of the kind on every document (ISLR:
// each document's own amount withheld too), in one transaction. Throws ErrorBD.
void registrar_retencion_lote(Conexion& c, bool islr, int concepto, double porcentaje, const QDate& fecha,
                              const QString& comprobante, const std::vector<DocumentoRetencionLote>& documentos);

}  // namespace morvel
