// The ISLR withholdings of a period: what clients withheld on the company's sales, or what the
// company withheld on its purchases (first and second withholding, annulled voucher numbers,
// purchases declared without withholding), optionally with the ISLR base of the payroll; the
// summary sheet's rows and total row, and the liquidation that pays the withheld tax.
//
// A withholding on a credit note lowers the sums and one on an annulled document counts zero.
// Every value from the user is a bound parameter. Database errors reach the caller.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace morvel {

class Hoja;

struct FiltroResumenIslr {
    bool compras = false;     // false: sales
    QDate desde, hasta;       // withholding dates, both included
    QString tipo, codigo;     // the client (letter and code) or the supplier (code); empty code: all
    int concepto = 0;         // one ISLR withholding concept (ret_id), 0 for all
    bool trabajadores = false;  // add the payroll rows
    QDate nomina_desde, nomina_hasta;
    bool agrupado = false;    // payroll rows per payroll period
};

struct FilaResumenIslr {
    QDate fecha_documento, fecha_islr;
    QString rif, nombre, documento;
    double total = 0;
    QString concepto;
    double base = 0, retenido = 0;
    double porcentaje = 0;
    QString comprobante, proveedor;
};

struct ResumenIslr {
    std::vector<FilaResumenIslr> filas;
    double total_base = 0, total_retenido = 0;
    // called for each row as it joins the summary, source after source (a failing source leaves
    // the rows of those before it given)
    std::function<void(const FilaResumenIslr&)> al_agregar;
};

ResumenIslr leer_resumen_islr(const FiltroResumenIslr& f, std::function<void(const FilaResumenIslr&)> al_agregar = {});

// The sheet of the summary: rows 5 and 6 the headings, 11 columns, column 11 hidden.
void escribir_encabezado_resumen_islr(Hoja& hoja);
// One row at `fila`, amounts as the company's amount mask shows them; the two dates as texts
// "DD/MM/YYYY", or with `fechas_como_valor` as date values (the time of day dropped).
void escribir_fila_resumen_islr(Hoja& hoja, int fila, const FilaResumenIslr& r, bool fechas_como_valor = false);
// "TOTAL GENERAL:" and the two totals at `fila`.
void escribir_total_resumen_islr(Hoja& hoja, int fila, double total_base, double total_retenido);

// Leaves the first withholding's conditions of a build in the shared withholding filter
// (traspaso().retencion_filtro, over the header `a`, its values bound), for the reports that
// apply it.
void dejar_filtro_resumen_islr(const FiltroResumenIslr& f);

struct LineaLiquidacionIslr {
    QString cuenta, descripcion;
    double monto = 0;
};
// The ISLR withheld on the purchases that `f` selects (the summary's last build), per concept of
// the first and then of the second withholding, and the payroll ISLR of the payroll range per
// liability account; texts with the month and year of `mes` (the form's to-date), of `f.hasta`
// when `mes` is not given.
std::vector<LineaLiquidacionIslr> liquidar_retenciones_islr(const FiltroResumenIslr& f, const QDate& mes = {});

}  // namespace morvel
