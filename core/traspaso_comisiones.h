// Hand-over values between the commission scheme editor and the forms it opens: the scheme
// open in the editor and the article group chosen in its group list.
#pragma once

#include <QString>

namespace morvel {

struct TraspasoComisiones {
    long comision_seleccionada = 0;
    QString grupo_articulo_seleccionado;
};

inline TraspasoComisiones& traspaso_comisiones() {
    static TraspasoComisiones t;
    return t;
}

}  // namespace morvel
