// The payroll forms in the form registry: the worker master with its catalogues and additional
// fields, and the payroll payments.
#pragma once

namespace morvel {

void registrar_formularios_nomina();

}  // namespace morvel
