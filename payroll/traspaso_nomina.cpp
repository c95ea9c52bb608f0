#include "payroll/traspaso_nomina.h"

namespace morvel {

TraspasoNomina& traspaso_nomina()
{
    static TraspasoNomina t;
    return t;
}

}  // namespace morvel
