// Re-issue of a sales document under a new number and control number (the shown document is
// annulled) and its clone (the shown document stays).
#pragma once

#include "sales/documento_mostrado.h"

namespace morvel {

// The copy's control number for the series of `tipo`: the lowest free number of its pool when
// the series has one, else its counter (or that of the type its td_aplica names) plus one. 0
// when the pool has no free number. A series type without a tipo_doc row (and no pool) fails
// (ErrorBD).
int nro_control_copia_venta(const QString& tipo);

// reemitir_documento_venta / clonar_documento_venta: after the question, in one transaction, the
// copy (next number of the type, a fresh control number, new dates) written through the sales
// header and line writers; the re-issue then annuls the shown document and moves to the copy
// the documents that refer to it and its stock movement. A control number of 0 (a pool with no
// free number) is refused before anything is written. On success "Proceso Completado" and the
// form loads the copy.
ResultadoAccion reemitir_documento_venta(const DocumentoMostrado& d);
ResultadoAccion clonar_documento_venta(const DocumentoMostrado& d);

}  // namespace morvel
