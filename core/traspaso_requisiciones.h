// Hand-over values between the requisition forms: the articles of the requisition view built
// last, the candidate suppliers, the requisition a supplier requisition comes from, and the
// requester and comment confirmed for a new requisition.
#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

struct TraspasoRequisiciones {
    // Article codes of the requisition view built last (a code may repeat); `construida` is
    // false until a view has been built during the run. Readers bind each code.
    QStringList articulos_requisicion;
    bool articulos_construida = false;
    // Candidate supplier codes handed from the requisition form to the purchase analysis.
    QStringList proveedores_requisicion;
    // The requisition the open supplier requisition form works on.
    int requisicion_origen = 0;
    // Requester and comment confirmed in "Requisición"; `confirmada` false when the user left.
    bool datos_confirmados = false;
    int datos_trabajador = 0;
    QString datos_comentario;
};

inline TraspasoRequisiciones& traspaso_requisiciones() {
    static TraspasoRequisiciones t;
    return t;
}

}  // namespace morvel
