// "Sub Articulos Existencia": the warning of a sale whose kits take components beyond their
// stock. The user authorises the sale (then the supervisor key is asked) or goes back.
#pragma once

#include "sales/renglones_venta_fiscal.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmSubArt : public QDialog {
    Q_OBJECT
public:
    explicit FrmSubArt(QWidget* padre = nullptr);

    QLabel* Label1;
    QTreeWidget* Lista;
    QPushButton* cmdActualizar;
    QPushButton* cmdSalir;

    // One row per short component: kit line, component, resulting stock.
    void llenar_lista_subarticulos(const std::vector<FaltanteSubarticulo>& faltantes);

protected:
    void done(int resultado) override;
};

// The resulting stock as the list shows it: two decimals (halves to even), no thousands
// separator, no trailing zeros.
QString texto_existencia_faltante(double existencia);


}  // namespace morvel
