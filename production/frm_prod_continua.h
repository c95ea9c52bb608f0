// "Producción Detallada": the production of a period line by line, opened in the daily
// production form (after which the order's status follows its quantities), and its printout.
#pragma once

#include "production/lista_produccion.h"
#include "production/produccion_continua.h"

class QLineEdit;

namespace morvel {

class FrmProdContinua : public ListaProduccion {
    Q_OBJECT
public:
    explicit FrmProdContinua(QWidget* padre = nullptr);

    QComboBox* cmbAlmacen;
    QLineEdit* txtcodart;
    QLineEdit* txtdescArt;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;

    // The filter the panel gives now (the printout uses the one of the last refresh).
    FiltroContinua filtro() const;

public slots:
    void buscar_articulo();
    void articulo_dejado();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);

protected:
    void llenar_lista() override;
    void llenar_impresion(Hoja& hoja) override;
    void abrir_fila(int fila) override;

private:
    void ocultar_columnas();
    void actualizar_orden_y_lista();
    FiltroContinua ultimo_;
    bool refrescado_ = false;
};

}  // namespace morvel
