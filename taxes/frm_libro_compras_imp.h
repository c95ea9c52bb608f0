// "Libro de Compras Importación": the purchase book that keeps national taxed, national
// non-subject and import purchases apart, on the report grid.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QComboBox;

namespace morvel {

class FrmLibroComprasImp : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLibroComprasImp(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;
    QCheckBox* chkRetIva;
    QCheckBox* ChkVV;
    QCheckBox* ChkLinea;
    QCheckBox* chkCND;
    QCheckBox* chkVentas;
    QCheckBox* ChkPro;

    // Opens the purchase document of a row when the double click is in column 5.
    void abrir_documento(int columna, int fila);

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
