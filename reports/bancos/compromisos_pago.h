// The payment commitments (enc_compromiso with their instalments in ren_compromiso): the status
// refresh that marks fully paid commitments, the commitment report in its summary and period
// views, and the account statement of capital, interest and payments.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace morvel {

class Conexion;
class Hoja;

// Marks "PAGADO" every commitment whose paid instalments (ren_pago set) reach its number of
// months; a commitment without a number of months is left as it is. Every mark or none: one
// transaction; a failure is thrown (ErrorBD) and leaves every status as it was.
void marcar_compromisos_pagados(Conexion& c);

// The filters of the commitment windows; 0 and the empty text filter nothing.
struct FiltrosCompromisos {
    int com_id = 0;
    int clase = 0;   // commitment type (cla_id)
    QString status;  // com_status; "" for "(Todos)"
    std::optional<QDate> desde, hasta;  // due dates of the instalments
};

// The running totals of the commitment report (sums 1 to 5 at indexes 0 to 4) and the balance
// of its last section.
struct TotalesCompromisos {
    std::array<double, 5> sumas{};
    double saldo = 0;
};

// "Compromisos de pagos " + the view: the heading, then one row per commitment ("Resumido ") with
// its totals row. A failure is thrown after the rows written so far.
void llenar_reporte_resumido_compromisos(Conexion& c, Hoja& h, const FiltrosCompromisos& f, TotalesCompromisos& t);
// The instalments due in the period ("Por Período") and, when the status is not "PAGADO" and the
// period has a start, the unpaid instalments due before it ("Cuotas Vencidas"). The caller checks
// that at least one date is given.
void llenar_reporte_periodo_compromisos(Conexion& c, Hoja& h, const FiltrosCompromisos& f, TotalesCompromisos& t);
// The heading of a commitment report build (rows 1 to 5).
void encabezado_reporte_compromisos(Hoja& h, const QString& vista);

// The date ("DD/MM/YYYY") of the payment movement id_mov (its first ren_cxp row); empty when
// there is none.
QString buscar_pago(Conexion& c, int id_mov);

// The account statement: one line per commitment (resumido) or each commitment with its
// instalments and its totals, paid and balance rows. `momento` is printed in the title.
void llenar_estado_cuenta(Conexion& c, Hoja& h, const FiltrosCompromisos& f, bool resumido, const QDateTime& momento);

}  // namespace morvel
