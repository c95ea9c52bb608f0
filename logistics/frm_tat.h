// "Ajustar Tarifas": raises the amounts of the ticked rates and brackets by a percentage, or
// sets their percentage.
#pragma once

#include "logistics/transporte.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmTat : public QWidget {
    Q_OBJECT
public:
    explicit FrmTat(QWidget* padre = nullptr);

    QComboBox* cmbTransporte;
    QComboBox* cmbSeleccione;
    QLineEdit* txtporc;
    QPushButton* cmdProcesar;
    QLabel* lblProcesar;
    QCheckBox* chkTodos;
    QTreeWidget* Lista;

public slots:
    void VerReporte();
    void procesar();

private:
    std::vector<FilaAjusteTarifa> filas_;
    AjusteTarifa opcion_ = AjusteTarifa::Ninguno;
};

}  // namespace morvel
