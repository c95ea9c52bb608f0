// "Resumen Consolidado": the monthly consolidated IVA summary, its saved months and its
// closing entry.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QVariant>

class QCheckBox;
class QPushButton;

namespace morvel {

class FrmResConsolidado : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmResConsolidado(QWidget* padre = nullptr);

    QCheckBox* ChkNS;
    QCheckBox* chkClasico;
    QPushButton* cmdGuardar;
    QPushButton* cmdRecal;
    QPushButton* cmdAsiento;
    QPushButton* cmdConfigurar;

    double factor_prorrata = 1;
    QVariant nro_asiento_mes;

    // Whether the month of `fecha` is saved; keeps its entry number in nro_asiento_mes.
    bool existe(const QDate& fecha);
    void guardar();
    void asiento();
    void recalcular();
    // The purchases behind line 18, shown when its cell is double-clicked.
    void detalle_celda(int columna, int fila);

private:
    void calcular(Hoja& h);
    void encabezado(const QString& titulo);
};

}  // namespace morvel
