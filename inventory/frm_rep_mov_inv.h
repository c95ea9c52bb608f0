// The movement printout "Reporte Movimiento de Inventarios": one saved stock movement laid out
// on a report sheet (heading, header values, its lines and their totals) to print or export.
// It shows traspaso().movimiento_inventario_id of traspaso().almacen_actual.
#pragma once

#include <QWidget>

namespace morvel {

class Hoja;
class VistaHoja;

// Builds the sheet of movement `mi_id` of warehouse `almacen`: fixed labels in rows 6 to 9 and
// 11, the heading in rows 2 to 4, one row per line from row 12 and the totals row below them.
// Returns the number of lines written. Database errors reach the caller (what was written so
// far stays).
int llenar_reporte_movimiento(Hoja& hoja, int mi_id, int almacen);

class FrmRepMovInv : public QWidget {
    Q_OBJECT
public:
    explicit FrmRepMovInv(QWidget* padre = nullptr);
    ~FrmRepMovInv() override;

    VistaHoja* fpReporte;
    Hoja& hoja() { return *hoja_; }

public slots:
    void cargar_datos();
    void imprimir();
    void VerReporte() { cargar_datos(); }

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    Hoja* hoja_;
    int mi_id_;
    int almacen_;
};

}  // namespace morvel
