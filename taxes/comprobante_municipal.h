// The municipal withholding voucher handed to a supplier: the withholding agent, the withheld
// supplier, one row per withheld purchase line of the voucher and the total withheld.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Hoja;

struct LineaComprobanteMunicipal {
    QDate imp_fecha;
    QString imp_nro_comp, imp_nro_fc;
    double imp_base = 0, imp_porc = 0, imp_stndo = 0;
    QDate fecha_emision;
    double total = 0;
    QString numcontrol;
    QString nombre, tipo, codigo, direccion;
    QString concepto;
    double impuesto() const { return imp_porc / 100 * imp_base - imp_stndo; }
};

// The purchase lines of `imp_mun` that carry the voucher number for the supplier (lines whose
// concept, purchase or supplier is missing are not listed); the number is compared as stored,
// an empty one too. Database errors reach the caller.
std::vector<LineaComprobanteMunicipal> lineas_comprobante_municipal(const QString& comprobante, const QString& proveedor);

// The voucher's designed sheet: 9 columns, 32 rows, its fixed texts, spans and the legal note
// of row 31 (a setting of the installation).
void disenar_comprobante_municipal(Hoja& hoja);
// The header values of the last line, the line rows from row 21 and the total row.
// Returns the total withheld.
double escribir_comprobante_municipal(Hoja& hoja, const std::vector<LineaComprobanteMunicipal>& lineas);
// "Copiar Formato": the sheet doubled, its rows copied with their formats below the last one.
void copiar_formato_comprobante(Hoja& hoja);
// The legal note of row 31; the installation's setting, with its default.
QString nota_legal_retencion_municipal();

}  // namespace morvel
