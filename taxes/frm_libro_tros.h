// "Libro de Ventas (Quelvora Terceros)": the sales book with the company's own sales and the
// sales on behalf of third parties in separate column groups, and its summary.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QComboBox;

namespace morvel {

class FrmLibroTros : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLibroTros(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;
    QCheckBox* chkCompras;
    QCheckBox* ChkPro;

    // IVA withheld in the period on the company's own sales and on sales for third parties,
    // as the last build added them up.
    double total_retenido_propio = 0;
    double total_retenido_terceros = 0;

    // Opens the sales document of a row when the double click is in column 5.
    void abrir_documento(int columna, int fila);

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
