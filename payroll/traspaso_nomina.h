// Hand-over values between the payroll forms.
#pragma once

#include <QString>

namespace morvel {

struct TraspasoNomina {
    // The shift whose weekly timetable FrmHsemana shows (set by FrmTurno).
    int turno_id = 0;
    QString turno_descripcion;
};

TraspasoNomina& traspaso_nomina();

}  // namespace morvel
