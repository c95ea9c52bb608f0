// "Libro de Ventas": the legal sales book of a period on the report grid, by document or by
// IVA withholding voucher.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace morvel {

class Hoja;

class FrmLibroVentas : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLibroVentas(QWidget* padre = nullptr);

    QLabel* Label1;
    QComboBox* cmbtipodoc;
    QComboBox* cmbSucursal;
    QCheckBox* chkIGTF;
    QCheckBox* chkRetIva;
    QCheckBox* ChkVV;
    QCheckBox* ChkPro;
    QCheckBox* chkLinea;
    QCheckBox* chkCompras;

    bool multiplicar_factor = false;  // company setting dlventas, read at load

    // Opens the sales document of a row when the double click is in column 5.
    void abrir_documento(int columna, int fila);

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
