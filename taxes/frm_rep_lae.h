// The monthly return of the municipal tax on economic activities: per class of the month's
// sales the tax at the class rate against the class minimum, its rebate, the withheld tax shared
// out over the classes, the advance to pay and the deferred tax; saved per month and year,
// shown again from the saved rows, recomputed and deleted.
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;

class FrmRepLae : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepLae(QWidget* padre = nullptr);

    QComboBox* cmbMes;
    QComboBox* cmbAnio;
    QLineEdit* txtUt;
    QLabel* lblFecha;
    QPushButton* cmdRec;

    // The period chosen: the month's position (1 to 12; 0 is "(Seleccione)") and the year.
    int mes() const;
    int anio() const;
    // True when the period has a saved return.
    bool periodo() const;
    // The withheld tax of the month, set by each build.
    double retenciones_mes() const { return retenciones_mes_; }
    // Class rows of the grid built (from row 8).
    int filas_clase() const { return filas_clase_; }

    // Appends one class row: code, description, base, rate, minimum in tax units, rebate
    // percentage, withheld amount.
    void agregar_fila_actividad(const QString& codigo, const QString& descripcion, double base, double alicuota,
                                double minimo_ut, double rebaja, double retencion);
    // Appends the totals row and shares the month's withheld tax out over the class rows.
    void agregar_fila_totales();
    // Empties the grid and shows the save date and tax unit of the period chosen.
    void cargar_periodo_guardado();
    // "Re-Calcular": deletes the saved return of the period and builds the grid from the sales.
    void recalcular();

public slots:
    void Guardar();
    void Eliminar();

private:
    void llenar(Hoja& h);
    void vaciar_grilla(Hoja& h);
    bool mes_elegido();
    QString nombre_periodo() const;

    double retenciones_mes_ = 0;
    double divisor_ = 100;
    double ut_ = 0;  // tax unit value of the grid built
    int filas_clase_ = 0;
};

}  // namespace morvel
