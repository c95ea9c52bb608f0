// "Productos Terminados": the finished-product registrations of a period, by worker, article,
// status and warehouse, opened in the registration form; every refresh also fills the report
// sheet fpReporte that F6 prints.
#pragma once

#include "production/lista_produccion.h"

class QLineEdit;

namespace morvel {

class FrmListaPt : public ListaProduccion {
    Q_OBJECT
public:
    explicit FrmListaPt(QWidget* padre = nullptr);

    QComboBox* cmbAlmacen;
    QLineEdit* txtcodart;
    QLineEdit* txtdescArt;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;

public slots:
    void buscar_articulo();
    void articulo_dejado();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);

protected:
    void llenar_lista() override;
    bool avisar_fallo_lista() const override { return false; }
    void llenar_impresion(Hoja& hoja) override;
    void abrir_fila(int fila) override;
    // The report sheet is previewed as the last refresh left it, as the toolbar does: no audit row.
    void auditar_impresion() override {}
};

}  // namespace morvel
