// "Resumen Retención Iva": the IVA withholdings of a period on the sales or the purchase side,
// the expense voucher that pays the IVA withheld on purchases, the annulled vouchers and the
// withholding text file.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QDate>

#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
struct FilaResumenIva;

// The period the form opens with: after the 16th the first half of the month, else the second
// half of the month before.
std::pair<QDate, QDate> periodo_inicial_resumen_iva(const QDate& hoy);

class FrmResIva : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmResIva(QWidget* padre = nullptr);

    QComboBox* cmbModulo;
    QComboBox* cmbIva;
    QComboBox* cmbVendedor;
    QLineEdit* txtRuta;
    QPushButton* cmddir;
    QPushButton* cmdXmlRet;
    QPushButton* cmdLiquidar;
    QPushButton* cmdAnuladas;

    bool compras() const;
    // Opens the withholding voucher of a purchase row (rows after the heading only).
    void abrir_fila(int fila);

private:
    void llenar(Hoja& h);
    void escribir_fila_resumen_iva(Hoja& h, int fila, const FilaResumenIva& x);
    void escribir_total_resumen_iva(Hoja& h, int fila, double total);
    void cargar_liquidacion_retenciones_iva();
    void elegir_carpeta();
};

}  // namespace morvel
