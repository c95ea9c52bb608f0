// "Pedidos Despachados": the orders of a period whose dispatch is recorded in their history,
// narrowed by clerk, dispatch status and a search text; a double click changes an order's dispatch.
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;
class QLineEdit;

namespace morvel {

// "(Todos)" then one entry per warehouse clerk (name, login 500 blanks to its right).
void cargar_almacenistas_reporte(QComboBox* combo);
// The chosen clerk's login; "" for "(Todos)".
QString almacenista_elegido(const QComboBox* combo);

class FrmLogPedDes : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLogPedDes(QWidget* padre = nullptr);

    QComboBox* cmbAlmacenista;
    QComboBox* cmbVer;
    QLineEdit* txtBuscar;

    // Double click on a grid row (1-based): the dispatch change of that order.
    void abrir_fila(int fila);

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
