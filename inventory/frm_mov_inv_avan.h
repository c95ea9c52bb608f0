// The advanced lines of a confirmed movement (traspaso().movimiento_inventario_id of
// traspaso().almacen_actual, dated traspaso().fecha_reporte): location, cost centre, quantity,
// lot, expiry, alert days and works of each line, rewritten together by "Guardar".
#pragma once

#include <QDialog>
#include <vector>

#include "inventory/movimientos_avanzados.h"

class QPushButton;
class QTableWidget;

namespace morvel {

class FrmMovInvAvan : public QDialog {
    Q_OBJECT
public:
    explicit FrmMovInvAvan(QWidget* padre = nullptr);

    QTableWidget* GridInventario;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    std::vector<LineaAvanzada> lineas() const;

public slots:
    void buscar_datos();
    void guardar();
    // F1: the article dialog "Artículos Avanzado" edits the row's lot, expiry, alert days and works.
    void articulo_avanzado(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void detalle_grid(int fila, const LineaAvanzada& l);
    std::vector<LineaAvanzada> cargadas_;
    int mi_id_;
    int almacen_;
    QDate fecha_;
};

}  // namespace morvel
