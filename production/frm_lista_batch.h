// "Listado de Mezclas (Batch)": the batch production orders of a period with their tasks, opened
// in the production order form, and their printout.
#pragma once

#include "production/lista_produccion.h"
#include "production/ordenes_produccion.h"

namespace morvel {

class FrmListaBatch : public ListaProduccion {
    Q_OBJECT
public:
    explicit FrmListaBatch(QWidget* padre = nullptr);

    FiltroOrdenes filtro() const;

protected:
    void llenar_lista() override;
    void llenar_impresion(Hoja& hoja) override;
    void abrir_fila(int fila) override;
};

}  // namespace morvel
