// Paying what the payroll program calculated (trab_nomina): the review list of a run per worker
// and concept or per account, the batch payment of a run from a bank or cash account with its
// surcharges and IGTF, the payment by a cheque sequence (one movement per worker), the lines
// of one worker's periods for an expense voucher and their marking, the withholding totals of
// a concept filter, and the concept filters themselves.
//
// A paid payroll line carries the paying movement (id_mov) and the payment date (fecha_pago);
// a line that is already paid is never marked again. Database errors reach the caller (ErrorBD).
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace morvel {

class Conexion;

// A payroll run and the worker filter of the batch payment form.
struct SeleccionNomina {
    int proceso = 0;    // payroll type; 0 any, -1 none chosen (nothing is listed)
    int modo = 0;       // employee type; 0 any
    QDate desde, hasta;
    QString modalidad;  // the worker's payment modality: "TR" (accounts "CA"/"CC"), "DP", "EF", "OT"; other: any
    int banco = 0;      // the bank of the worker's account; 0 any
};

// One row of the payment list, as the form shows it.
struct RenglonPago {
    QString codigo;    // detail: the worker id; summary: the account code
    QString nombre;    // detail: surname and name; summary: the concept
    QString concepto;  // detail: the concept; summary: the payroll or employee type
    double monto = 0;
    QString cuenta;    // ledger account, empty when none
    QString id_cc;     // cost centre (detail) or budget item (summary), empty when none
    int id_row = 0;    // the payroll line (detail), 0 in summary rows
    bool marcado = false;
};

// The condition on the worker (alias b) of a modality and a bank; its values are appended to
// `valores`, in the order of their marks.
QString condicion_filtro_trabajador(const QString& modalidad, int banco, QVariantList& valores);

// The unpaid total of the run: amount concepts that are not contributions, periods matching the
// dates exactly, workers passing the filter.
double total_nomina_pendiente(const SeleccionNomina& s);
// One row per unpaid amount line, with the account and cost centre of the payment line.
std::vector<RenglonPago> listar_detalle_nomina(Conexion& c, const SeleccionNomina& s);
// The run summed per account and budget item, positive and negative sums apart (concepto empty).
std::vector<RenglonPago> listar_resumen_nomina(Conexion& c, const SeleccionNomina& s);

struct PagoLote {
    QString cuenta;          // bank or cash account code
    QString forma;           // "EF", "CH", "DP", "TR"
    QDate fecha;             // payment date
    QString numero;          // movement number; empty: today as "ddMMyyyy"
    QString codigo_benef, nombre_benef;
    bool recargo = false;    // "Recargo Comisión"
    bool resumen = false;    // summary mode
    QString proceso_texto;   // payroll type as shown
    QString nomina_texto;    // employee type as shown
    double total = 0;        // the total shown, base of the surcharges and the IGTF
    bool generar_igtf = false;  // the user's yes to the IGTF question
    QDate hoy = QDate::currentDate();
};

// The refusal of a batch payment's rows; empty when it may go on.
QString validar_pago_lote(const std::vector<RenglonPago>& filas, const PagoLote& p);
// "PAGO NÓMINA/<TYPE>/<employee type> DIA dd/MM/yyyy".
QString concepto_pago_nomina(const PagoLote& p);
// Writes the payment movement with one line per checked row, marks the paid payroll lines, and
// writes the surcharge, commission and IGTF movements, in one unit of work. A surcharge,
// commission or IGTF movement that fails is left out and its description shown once the payment
// is saved; any other failure leaves nothing. Returns the movement id.
int pagar_nomina_lote(Conexion& c, const SeleccionNomina& s, const std::vector<RenglonPago>& filas, const PagoLote& p);

// The workers of the checked detail rows in list order, each once (the cheque sequence).
std::vector<int> trabajadores_secuencia(const std::vector<RenglonPago>& filas);
// One "CH" movement per worker of the sequence, numbered from `primer_cheque`, with the worker's
// listed rows as its lines, and the worker's run lines marked with it. One unit of work.
std::vector<int> pagar_secuencia_cheques(Conexion& c, const SeleccionNomina& s, const std::vector<RenglonPago>& filas,
                                         const QString& cuenta, const QDate& fecha, long primer_cheque);

// ---- one worker's periods
struct PeriodoNomina {
    int id_tipo = 0;
    QString descripcion;
    QDate desde, hasta;
};
std::vector<PeriodoNomina> listar_nominas_trabajador(Conexion& c, int id_trabajador);
struct LineaVoucher {
    QString cuenta, descripcion;
    double monto = 0;
};
// The unpaid amount lines of the periods as voucher lines (the net pay).
std::vector<LineaVoucher> lineas_pago_trabajador(Conexion& c, int id_trabajador, const std::vector<PeriodoNomina>& periodos);
// The worker's unpaid lines of the periods, every concept (what marcar_pago_trabajador marks).
int pendientes_trabajador(Conexion& c, int id_trabajador, const std::vector<PeriodoNomina>& periodos);
// Marks the worker's unpaid lines of the periods paid by the movement (inside the caller's unit);
// refused (ErrorBD) when fewer than `pendientes` are still unpaid: another workstation paid them.
void marcar_pago_trabajador(Conexion& c, int id_trabajador, const std::vector<PeriodoNomina>& periodos, int id_mov,
                            const QDate& fecha, int pendientes);

// ---- withholdings and concept filters
// The concept ids of a filter text ("12,15,40"); false when an item is not a whole number or the
// text holds none.
bool leer_filtro_conceptos(const QString& texto, std::vector<int>& ids);
struct TotalRetencion {
    QString cuenta, descripcion;
    double monto = 0;  // absolute value of the group's sum
};
// The lines of the concepts whose period starts within the dates, summed per liability account
// and concept description; zero sums left out. The description carries " Desde dd/MM/yyyy Al dd/MM/yyyy".
std::vector<TotalRetencion> listar_retenciones_nomina(Conexion& c, const std::vector<int>& ids, const QDate& desde,
                                                      const QDate& hasta);
struct FiltroNomina {
    int id = 0;
    QString descripcion, filtro;
};
std::vector<FiltroNomina> listar_filtros_nomina(Conexion& c);
// Inserts (id 0) or updates the filter with the ids joined by ","; returns the id.
int guardar_filtro_nomina(Conexion& c, int id, const QString& descripcion, const std::vector<int>& ids);
QString descripcion_concepto_nomina(Conexion& c, int id_concepto);

}  // namespace morvel
