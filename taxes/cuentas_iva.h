// The six chart-of-accounts codes of the company record with which the monthly IVA closing
// entry is posted.
#pragma once

#include <QString>

namespace morvel {

struct CuentasIva {
    QString cc_df;  // output IVA (fiscal debit)
    QString cc_cf;  // input IVA (fiscal credit); the same column as the production overhead account
    QString cc_ir;  // IVA withheld
    QString cc_ip;  // IVA payable
    QString cc_ef;  // excess fiscal credit
    QString cc_ra;  // accumulated withholdings
    // Whether all six are given.
    bool completas() const;
};

// The codes of the company record; all empty when it has no row. Errors reach the caller.
CuentasIva leer_cuentas_iva();

// Stores the six codes as they are given, in one update of the company record (none when it has
// no row); an empty code is stored empty. Database errors reach the caller.
void guardar_cuentas_iva(const CuentasIva& c);

}  // namespace morvel
