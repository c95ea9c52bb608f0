// The monthly consolidated IVA summary ("Resumen Art. 72"): the declaration sheet of 61 rows,
// the figures of a month, the saved months of `consolidado` and the IVA closing entry.
//
// Every sum counts a credit note as a reduction and an annulled document as zero, whatever sign
// its stored amounts have. Periods include both dates. Database errors reach the caller.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

class Hoja;
struct CuentasIva;
struct RenglonAsiento;

// The computed cells of the sheet (columns G and I by row).
struct CifrasConsolidado {
    double g9 = 0, g11 = 0, i11 = 0, g13 = 0, i13 = 0;  // sales (line 4, G12 and I12, is typed)
    double g20 = 0, g21 = 0, i21 = 0, g23 = 0, i23 = 0;                  // not taxed, imports
    double g24 = 0, i24 = 0, g25 = 0, i25 = 0, g26 = 0, i26 = 0;         // national purchases
    double deducible = 0;   // credits of taxed purchases neither prorated nor non-deductible (line 18)
    double prorrateado = 0; // credits of the purchases marked to prorate
    double factor = 1;      // taxable sales / fiscal sales; 1 without exempt sales
    double i34 = 0;         // adjustment of the non-deductible credits
    double i31 = 0;         // excess credit of the last saved month
    double g45 = 0;         // withholdings carried from the last saved month
    double g46 = 0;         // IVA withheld on sales in the period
};

// The figures of the period. `no_sujetas_ajuste` keeps the non-deductible purchases in the
// taxed lines and takes their IVA back on line 24; otherwise they move to line 10. The
// carried amounts come from the latest saved month before `desde`.
CifrasConsolidado calcular_cifras_consolidado(const QDate& desde, const QDate& hasta, bool no_sujetas_ajuste);

// Lays the declaration sheet out anew: 9 columns, 61 rows, labels, item numbers, number cells
// at zero, formulas; rows 8 and 19 hidden.
void disenar_hoja_consolidado(Hoja& hoja);
// Writes the figures in their cells, then line 19 from the sheet's line 17 and line 20 as line 19
// plus the fully deductible credit (a value, not a formula).
void escribir_cifras_consolidado(Hoja& hoja, const CifrasConsolidado& c);
// Re-Calcular: lines 21 and 35 back to zero.
void recalcular_hoja_consolidado(Hoja& hoja);

// The saved month of the end date `fecha`.
struct MesConsolidado {
    bool existe = false;
    QVariant nro_asi;  // Null while the month is not posted
};
MesConsolidado leer_mes_consolidado(const QDate& fecha);
// Saves the carried amounts of the month (line 28 and line 41); `nro_asi` is kept.
void guardar_mes_consolidado(const QDate& fecha, double exced, double reten);

// The lines of the closing entry from the sheet as it stands.
std::vector<RenglonAsiento> renglones_cierre_iva(const Hoja& hoja, const CuentasIva& cuentas, const QDate& desde,
                                                 const QDate& hasta, bool clasico);
// Why the month cannot be posted ("" when it can): not saved, already posted, accounts missing.
QString motivo_rechazo_cierre_iva(const QDate& hasta);
// Posts the closing entry of the month (classic or direct method) in one transaction whose
// numbering, lines and mark on the saved month commit together; a month posted meanwhile is
// refused. Returns the entry's number; a refusal or failure throws ErrorBD and leaves nothing.
QString registrar_cierre_iva_clasico(const Hoja& hoja, const QDate& desde, const QDate& hasta);
QString registrar_cierre_iva(const Hoja& hoja, const QDate& desde, const QDate& hasta);

}  // namespace morvel
