// The pieces the payables windows over a supplier's documents share: the frame's options and the
// document currency, relation and classification filters, and the filters read back from them.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/resumen_cxp.h"

class QComboBox;

namespace morvel {

// The frame of a report over one supplier's documents: period (empty start), supplier box,
// currency, entry audit, print margins and the sheet's first rows.
VarianteReporte variante_documentos_proveedor(const QString& nombre, const QString& titulo);

// "Moneda Doc.:": any, Bs. or dollars.
QComboBox* combo_moneda_documento(QWidget* padre);
// "Filtrar por:": any, fiscal documents only or expense relations only; the choice saved under
// the settings key `clave` comes back.
QComboBox* combo_relacion_gastos(QWidget* padre, const QString& clave);
// "Clasificación:": every supplier classification after "(Todas las Clasificaciones)".
QComboBox* combo_clasificaciones_proveedor(QWidget* padre);

// The period, the three filters, the report currency and today into `f`.
void leer_filtros_documentos(const MarcoReporte& m, const QComboBox* filtro, const QComboBox* clasificacion,
                             const QComboBox* moneda_documento, FiltrosCxp& f);

}  // namespace morvel
