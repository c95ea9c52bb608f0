// "Reporte de Obras": what each work earned and cost, summarised by month or line by line.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;

namespace morvel {

class FrmRobras : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRobras(QWidget* padre = nullptr);

    QComboBox* cmbObras;   // "(Todas Obras)", "(Obras Activas)"
    QLineEdit* txtcodobr;  // one work's number (optional)
    QLineEdit* txtdesobr;  // that work's name (shown only)
    QCheckBox* ChkResumido;

    // Shows the name of the work whose number is in txtcodobr.
    void mostrar_obra();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace morvel
