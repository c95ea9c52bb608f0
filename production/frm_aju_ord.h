// "Ajustar Ordenes Producidas": the adjustment of a saved daily run (a further quantity of its
// product from further quantities of its materials), saved or annulled.
#pragma once

#include <QDialog>
#include <memory>

#include "production/ajuste_produccion.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmAjuOrd : public QDialog {
    Q_OBJECT
public:
    explicit FrmAjuOrd(QWidget* padre = nullptr);
    ~FrmAjuOrd() override;

    QLabel* lblProducto;
    VistaHoja* fpDetalles;
    QLineEdit* txtCant;
    QLineEdit* txtObser;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdSalir;
    Hoja& grilla() { return *grilla_; }

    // The run to adjust (its entry, order, formula, dates, operator, department and task, and
    // the rows of its grid as `materiales`) and the caption of its product; fills the grid with
    // those rows and what its adjustment consumed of each, and offers "Guardar" (no adjustment
    // yet) or "Eliminar".
    void preparar(const AjusteProduccion& corrida, const QString& producto);

public slots:
    void calcular_totales();
    void guardar();
    void anular();

private:
    std::unique_ptr<Hoja> grilla_;
    AjusteProduccion corrida_;
};

}  // namespace morvel
