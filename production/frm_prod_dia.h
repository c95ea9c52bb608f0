// "Órdenes de Producción": the production orders in progress with what they have produced and
// what is left, opened in the production order form, and their printout.
#pragma once

#include "production/lista_produccion.h"
#include "production/ordenes_produccion.h"

namespace morvel {

class FrmProdDia : public ListaProduccion {
    Q_OBJECT
public:
    explicit FrmProdDia(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;  // "Serie": not used by the list
    FiltroOrdenes filtro() const;

protected:
    void llenar_lista() override;
    void llenar_impresion(Hoja& hoja) override;
    void abrir_fila(int fila) override;

private:
    // The list's widths, given again after every reset of the list.
    void formato_columnas();
};

}  // namespace morvel
