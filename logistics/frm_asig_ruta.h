// "Asignar Ruta": the route trips of a period with their total and commission; the way into the
// trip editor. "Rutas por Transportista" and "Pago a Transportista": the carrier reports.
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;

namespace morvel {

class VistaHoja;

class FrmAsigRuta : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmAsigRuta(QWidget* padre = nullptr);

    QComboBox* cmbDestino;
    QComboBox* cmbTransporte;
    QComboBox* cmbTrabajador;
    VistaHoja* fpLista;  // the list grid (the frame's sheet: printed with F6, exported with F7)

public slots:
    void abrir_fila(int fila);

private:
    // The grid as designed: headings, widths and the "(Nuevo)" row alone.
    void iniciar_lista(Hoja& h);
    void llenar(Hoja& h);
};

// The carrier reports; `pago`: the payment report (the period applies to the payment date).
class FrmReporteRutas : public MarcoReporte {
    Q_OBJECT
public:
    FrmReporteRutas(bool pago, QWidget* padre = nullptr);

    QComboBox* cmbTrabajador;
    QComboBox* cmbAgrupar;
    QComboBox* cmbFiltro;

private:
    void llenar(Hoja& h);
    bool pago_;
};

class FrmRPT : public FrmReporteRutas {
    Q_OBJECT
public:
    explicit FrmRPT(QWidget* padre = nullptr) : FrmReporteRutas(false, padre) {}
};

class FrmRPN : public FrmReporteRutas {
    Q_OBJECT
public:
    explicit FrmRPN(QWidget* padre = nullptr) : FrmReporteRutas(true, padre) {}
};

// The drivers' list query: active (not "Liquidado") workers flagged as drivers.
QString sql_choferes_transporte();

}  // namespace morvel
