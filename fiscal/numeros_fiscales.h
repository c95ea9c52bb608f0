// Making the numbers of sales documents printed on a fiscal machine equal to the fiscal
// invoice numbers the machine gave them.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace morvel {

struct DocumentoNumeroFiscal {
    QString tipo_doc;
    qlonglong numero = 0;
    QString nro_fiscal;   // nro_fact_z, or the number in 8 digits when it has none
    QDate fecha;
    QString status;
};

// The type's documents printed on a fiscal machine (nro_maquina not empty), in the date range
// when given, ordered by date, fiscal number and number. Database errors reach the caller.
std::vector<DocumentoNumeroFiscal> documentos_con_numero_fiscal(const QString& tipo, std::optional<QDate> desde,
                                                                std::optional<QDate> hasta);

// Why the documents cannot be renumbered in that order (a fiscal number that is not a whole
// number, or one that another document of the type holds when its turn comes); empty text
// when they can. Database errors reach the caller.
QString verificar_numeros_fiscales(const std::vector<DocumentoNumeroFiscal>& documentos, bool clasico);

// Renumbers the documents in one transaction (first to last when `clasico`, else last to first):
// number, control number, printed number and an empty fiscal number; its lines, payments,
// stock movements, IGTF rows and the documents that point at it follow. Checks first (verificar_numeros_fiscales) and throws ErrorBD with the reason;
// a failure rolls everything back.
void reescribir_numeros_fiscales(const std::vector<DocumentoNumeroFiscal>& documentos, bool clasico);

}  // namespace morvel
