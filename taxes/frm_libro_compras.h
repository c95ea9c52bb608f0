// "Libro de Compras Nacional": the national purchase book of a period on the report grid, by
// document or by IVA withholding voucher, with its IVA summary, the fiscal-credit block and the
// sales summary of the same period.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace morvel {

class Hoja;

class FrmLibroCompras : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLibroCompras(QWidget* padre = nullptr);

    QLabel* Label1;
    QComboBox* cmbtipodoc;
    QComboBox* cmbSucursal;
    QCheckBox* chkSeniat;
    QCheckBox* chkIGTF;
    QCheckBox* chkCND;
    QCheckBox* ChkVV;
    QCheckBox* ChkPro;
    QCheckBox* ChkLinea;
    QCheckBox* chkRetIva;
    QCheckBox* chkVentas;

    bool multiplicar_dolar_ventas = false;  // company setting dlventas, read at load

    // Opens the purchase document of a row when the double click is in column 5.
    void abrir_documento(int columna, int fila);

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
