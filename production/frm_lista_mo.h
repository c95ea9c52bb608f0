// "Mano de Obra Diaria": the daily labour records of a period, opened in the labour record form,
// marked, and printed with their hours.
#pragma once

#include "production/lista_produccion.h"

class QCheckBox;

namespace morvel {

class FrmListaMO : public ListaProduccion {
    Q_OBJECT
public:
    explicit FrmListaMO(QWidget* padre = nullptr);

    QCheckBox* ChkTodos;
    QPushButton* cmdProcesar;
    QComboBox* cmbAlmacen;
    QComboBox* cmbAlmacen2;

    // True when a data row is marked.
    bool validar() const;
    // True when a data row has deviated units.
    bool defectuoso() const;
    // "Marcar Todos": every data row marked or unmarked, whatever its status.
    void marcar_todos(bool marcar);
    // "Procesar": the marked pending records into stock (procesar_mano_obra), then the list
    // read again.
    void procesar();
    // A mark the user set: kept on a pending record only.
    void marca_cambiada(int fila);

protected:
    void llenar_lista() override;
    void llenar_impresion(Hoja& hoja) override;
    void abrir_fila(int fila) override;

private:
    // The list's widths and its three hidden columns, given again after every reset of the list.
    void formato_columnas();
    bool marcando_todos_ = false;
};

}  // namespace morvel
