// "Ajustar Costos de Producción": the production entry lines of a period with their production
// and indirect costs; computes the indirect costs anew, reprices the lines and re-averages them.
#pragma once

#include "production/costing/ajuste_costo.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmAjusCostoProd : public QWidget {
    Q_OBJECT
public:
    explicit FrmAjusCostoProd(QWidget* padre = nullptr);

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QComboBox* cmbAlmacen;
    QLineEdit* txtBuscar;
    QCheckBox* chkTodos;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdRa;
    QPushButton* cmdRAC;
    QPushButton* cmdReimp;
    QTableWidget* fpLista;

    const std::vector<RenglonAjusteCosto>& filas() const { return filas_; }

public slots:
    void VerReporte();
    void imprimir();
    void ver_ajuste();
    void procesar();
    void reajustar();
    void abrir_detalle(int fila);

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void mostrar_filas();
    void leer_marcas();
    // The period, search text and warehouse as the controls hold them now.
    FiltroAjusteCosto filtro_controles() const;
    FiltroAjusteCosto filtro_;  // as the last list load built it
    std::vector<RenglonAjusteCosto> filas_;
    std::optional<std::vector<AjusteCif>> ajustes_cif_;
};

}  // namespace morvel
