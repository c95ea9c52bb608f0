#pragma once

namespace morvel {

// Registers the receivables and payables reports (Resumen CXC, Análisis CxC, Cobranza en Lotes;
// Resumen CXP, Agenda de Pagos, Orden de Pago; the statements of account).
void registrar_reportes_cxc_cxp();

}  // namespace morvel
