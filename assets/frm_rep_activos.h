// "Activos Fijos" report form: groups, assets and their depreciation instalments in a period,
// detailed or summarised ("Resumido").
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace morvel {

class FrmRepActivos : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepActivos(QWidget* padre = nullptr);
    QComboBox* cmbGrupoAF = nullptr;
    QComboBox* cmbAct = nullptr;
    QCheckBox* chkContab = nullptr;
    QCheckBox* chkTodos = nullptr;
    QCheckBox* chkDepreciado = nullptr;
    QCheckBox* chkresumen = nullptr;
    QLineEdit* txtDecimal = nullptr;

    void cargar_grupos_reporte_activos();
    void cargar_activos_reporte(int grupo);

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
