// Maintenance report forms: "Insumos por Mantenimientos" (supplies per request, or grouped),
// "Reporte de Mantenimiento Activo Fijo" and "Reporte de Mantenimiento Maquinaria".
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;
class QLineEdit;

namespace morvel {

class FrmRInsMtto : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRInsMtto(QWidget* padre = nullptr);
    QComboBox* cmbGrupo = nullptr;
};

class FrmRMttoAF : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRMttoAF(QWidget* padre = nullptr);
    QLineEdit* txtCodAf = nullptr;
    QLineEdit* txtgAf = nullptr;
    QLineEdit* txtDesAf = nullptr;
};

class FrmRMttoMq : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRMttoMq(QWidget* padre = nullptr);
    QLineEdit* txtIdMaq = nullptr;
    QLineEdit* txtDesMaq = nullptr;
};

}  // namespace morvel
