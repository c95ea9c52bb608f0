// "Póliza": the studies that patients' insurance policies cover, entered day by day.
#pragma once

#include "lines/clinica/polizas.h"

#include <QWidget>

class QDateEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmPoliza : public QWidget {
    Q_OBJECT
public:
    explicit FrmPoliza(QWidget* padre = nullptr);

    QDateEdit* DTPHasta;
    QPushButton* cmdAnt;
    QPushButton* cmdSig;
    QPushButton* cmdAdd;
    QTableWidget* fpPoliza;

    // Grid columns (from 0): the ten columns of the list.
    enum Columna { Tipo, Cliente, Nombre, Poliza, Estudio, Descripcion, Monto, ClaveCliente, ClaveEstudio, Cargada };

    // The row's values as the save reads them; a row written back.
    FilaPoliza fila(int r) const;
    void escribir_fila(int r, const FilaPoliza& f);
    // The policy choice of a row (the cell's drop-down).
    // The policy of the row: by its id when known (>= 0), else by its description.
    void elegir_poliza(int r, const QString& descripcion, int id = -1);

    // Enter in the client (column 2) and study (column 5) cells.
    void buscar_cliente_fila(int r);
    void buscar_estudio_fila(int r);
    // The Delete key on a row (asks first).
    void eliminar_fila(int r);
    // Any key in the amount column of the last row: one more entry row.
    void crecer_lista();

public slots:
    void VerReporte();
    void imprimir();
    void guardar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparar_fila_entrada(int r);
    void llenar_lista_polizas(int r);
    void agregar_fila_entrada();
    void cargar_cliente_fila(int r, const QString& codigo, const QString& tipo);
    void cargar_articulo_fila(int r, const QString& codigo);
    void quitar_filas_vacias_poliza();
    // Enter in a cell (typed into or not): the lookup of its column, then the next cell.
    void enter_en_celda();
};

}  // namespace morvel
