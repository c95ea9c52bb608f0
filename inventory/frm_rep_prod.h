// "Reporte de Producción": one stock movement (traspaso().movimiento_inventario_id of
// traspaso().almacen_actual) on a printable sheet padded to whole pages with its totals at the
// foot.
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

// Builds the sheet: the designed block (rows 6 to 9 and the titles of row 11), the heading, one
// row per line from row 12 and the totals row at the foot of the last page, never above the last
// line. Returns the number of lines. Errors reach the caller.
int llenar_reporte_produccion(Hoja& h, int mi_id, int almacen);

class FrmRepProd : public QDialog {
    Q_OBJECT
public:
    explicit FrmRepProd(QWidget* padre = nullptr);
    ~FrmRepProd() override;

    VistaHoja* fpReporte;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;
    Hoja& hoja() { return *hoja_; }

public slots:
    void cargar_datos();

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
