// The legal inventory book windows "SENIAT (Modelo1)" and "SENIAT (Modelo2)": one class; the
// second model shows the unit costs of the entries and exits. Built, printed and exported from
// the main window's toolbar; a double click on an article row opens its cost history.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/inventario/libro_inventario.h"

class QCheckBox;

namespace morvel {

class FrmLibroSeniat : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLibroSeniat(bool modelo2 = false, QWidget* padre = nullptr);

    QComboBox* cmbMov = nullptr;
    QLineEdit* txtAnio = nullptr;
    QComboBox* cmbGru = nullptr;
    QComboBox* cmbAlm = nullptr;
    QComboBox* cmbClas = nullptr;
    QComboBox* cmbOrdenar = nullptr;
    QCheckBox* chkTrans = nullptr;

    FiltrosLibroInventario filtros() const;
    const ResultadoLibroInventario& resultado() const { return resultado_; }
    // The double click on a cell (columns and rows from 1): article rows only.
    void abrir_celda(int columna, int fila);

private:
    bool modelo2_;
    ResultadoLibroInventario resultado_;
};

}  // namespace morvel
