// The clinic's sales reports: sales per doctor ("INGRESOS POR MEDICOS") and the sales summary
// that splits each fiscal document into the clinic's own amount and what it bills for third
// parties ("RESUMEN DE VENTAS"). In both, a credit note reduces the sums and an annulled document
// counts zero (the summary counts annulled ones only when its status filter asks for them).
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace morvel {

class Hoja;

struct FiltroReporteMedicos {
    QDate desde, hasta;
    bool todos_documentos = false;  // chkDoc: also non-fiscal types that apply to themselves
    std::optional<int> medico;      // one doctor (a numeric txtCodigo)
};
struct TotalesReporteMedicos {
    double descuento = 0, subtotal = 0, iva = 0, total = 0;
    int medicos = 0, documentos = 0;
    int fila_total = 0;
};
TotalesReporteMedicos llenar_reporte_medicos(Hoja& hoja, const FiltroReporteMedicos& f);

struct FiltroResumenClinica {
    QString tipo_doc;           // "" every type
    int vendedor = 0;           // 0 no seller condition
    QString nombre_vendedor;
    QString codcli;             // clientes.codcli; "" every client
    QString status;             // "" or "(Todos)": every status
    std::optional<QDate> desde, hasta;
};
struct ResultadoResumenClinica {
    int documentos = 0;
    int terceros = 0;  // third parties' columns
    int fila_total = 0;
};
ResultadoResumenClinica llenar_resumen_ventas_clinica(Hoja& hoja, const FiltroResumenClinica& f);

// What the document ("TT number") bills for the third party of that classification description:
// price × quantity of its lines whose article's second classification (of kind 4) has it.
double buscar_monto(const QString& documento, const QString& clasificacion);

}  // namespace morvel
