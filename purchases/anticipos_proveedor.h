// Supplier advances asked for on purchase documents (enccompra.anticipo, a percentage of the
// total): the approval list, approving and reversing, changing the percentage, and the approved
// advances not paid yet, handed to the transfer form one payment line per advance.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace morvel {

struct AnticipoDocumento {
    QString tipo_doc, numero, codprov;
    QDate fecha_emision;
    QString rif;  // tipo-codcli
    QString proveedor;
    QString comentarios;
    QString status;
    QString user_apr;
    QDate fecha_apr;
    double total = 0;
    double anticipo = 0;  // percentage asked for
    double solicitado() const { return total * anticipo / 100; }
};

// Status box of the approval list: 0 "Pendiente", otherwise the approved ones.
std::vector<AnticipoDocumento> consultar_anticipos(int estado, const std::optional<QDate>& desde, const std::optional<QDate>& hasta);
// Approved advances that no payment line of a non-zero amount names, ordered by supplier.
std::vector<AnticipoDocumento> consultar_anticipos_aprobados(const std::optional<QDate>& desde, const std::optional<QDate>& hasta);

// Approves (or reverses) the documents in one unit of work; a document already in that state is
// left as it is. Returns how many changed.
int aprobar_anticipos(const std::vector<AnticipoDocumento>& documentos, bool aprobar);
// The new percentage: false (nothing written) unless 1 <= porcentaje <= 100. Writes the audit row.
bool cambiar_porcentaje_anticipo(const AnticipoDocumento& d, const QString& porcentaje_anterior, double porcentaje);

// Fills contexto_menu().retenciones_documento with one record per advance ("documento" =
// "tipo;numero;codprov", "descripcion", "monto" as the list shows it) and the empty last one;
// returns the sum of the amounts.
double preparar_pago_anticipos(const std::vector<AnticipoDocumento>& documentos);

}  // namespace morvel
