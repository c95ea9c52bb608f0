// "Asientos Diarios": the journal of a period in five listings (detailed, two account summaries,
// two folio listings), in the company's currency or converted; a double-click on a line of a
// sales or purchase entry opens its document.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/libro_diario.h"

class QCheckBox;
class QComboBox;

namespace morvel {

class FrmAsiDiarios : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmAsiDiarios(QWidget* padre = nullptr);

    QComboBox* cmbModulo;
    QCheckBox* ChkResumido;
    QCheckBox* chkCA;
    QCheckBox* chkFolio;
    QCheckBox* chkfResumen;
    QCheckBox* chkReajuste;

    // The options the window's controls ask for (the value box is normalised as it is read).
    OpcionesLibroDiario opciones();
    // Opens the document behind a row of the sheet (nothing for rows that have none).
    void abrir_fila(int fila);

private:
    void llenar(Hoja& h);
    void elegir_listado(QCheckBox* marcada);
};

}  // namespace morvel
