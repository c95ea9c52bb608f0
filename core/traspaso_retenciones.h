// Hand-over values of the workers' withholding window: the amount and percentage on its screen,
// read by the worker's withholding certificate.
#pragma once

namespace morvel {

struct TraspasoRetenciones {
    double retencion_trabajador_monto = 0;
    double retencion_trabajador_porcentaje = 0;
};

TraspasoRetenciones& traspaso_retenciones();

}  // namespace morvel
